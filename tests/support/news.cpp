/*
 * Finds the loaded level among the registered ones and hands its controller to a generic callback,
 * through which news is told, queried or dropped.
 */
#include "tests/support/news.h"

#include <gtest/gtest.h>

#include "levels/registry/level_list.h"

namespace castle::testing {

namespace {

// Calls `with` on the loaded level's controller; says whether one is loaded.
template <class F>
bool with_level(F&& with) {
    bool loaded = false;
    Levels::for_each([&]<class Controller>() {
        // The first loaded level wins and later ones are passed over; a level not loaded never
        // reaches load_module.
        if (loaded || !plat::module_loaded(Controller::kModule)) return;
        with(*plat::load_module<Controller>(Controller::kModule));
        loaded = true;
    });
    return loaded;
}

}  // namespace

void tell(News k, int g) {
    const bool told = with_level([k, g](auto& controller) { controller.tell(k, g); });
    EXPECT_TRUE(told) << "no level is loaded to hear the news";
}

bool waiting(News k, int g) {
    // Stays false when no level is loaded, with no test failure, unlike tell.
    bool is = false;
    with_level([k, g, &is](const auto& controller) { is = controller.waiting(k, g); });
    return is;
}

void forget_news() {
    // With no level loaded this quietly does nothing.
    with_level([](auto& controller) { controller.drop_news(); });
}

}  // namespace castle::testing
