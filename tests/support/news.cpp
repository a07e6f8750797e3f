#include "tests/support/news.h"

#include <gtest/gtest.h>

#include "levels/level_1/level_1_controller.h"
#include "levels/level_10/level_10_controller.h"
#include "levels/level_11/level_11_controller.h"
#include "levels/level_12/level_12_controller.h"
#include "levels/level_13/level_13_controller.h"
#include "levels/level_14/level_14_controller.h"
#include "levels/level_15/level_15_controller.h"
#include "levels/level_16/level_16_controller.h"
#include "levels/level_17/level_17_controller.h"
#include "levels/level_18/level_18_controller.h"
#include "levels/level_19/level_19_controller.h"
#include "levels/level_2/level_2_controller.h"
#include "levels/level_20/level_20_controller.h"

namespace castle::testing {

namespace {

// Calls `with` on the loaded level's controller; says whether one is loaded.
template <class F, class Controller, class... More>
bool with_loaded(F&& with) {
    if (plat::module_loaded(Controller::kModule)) {
        with(*plat::load_module<Controller>(Controller::kModule));
        return true;
    }
    if constexpr (sizeof...(More) > 0) return with_loaded<F, More...>(std::forward<F>(with));
    else return false;
}

template <class F>
bool with_level(F&& with) {
    return with_loaded<F, Level1Controller, Level2Controller, Level10Controller, Level11Controller, Level12Controller,
                       Level13Controller, Level14Controller, Level15Controller, Level16Controller, Level17Controller,
                       Level18Controller, Level19Controller, Level20Controller>(std::forward<F>(with));
}

}  // namespace

void tell(News k, int g) {
    const bool told = with_level([k, g](auto& controller) { controller.tell(k, g); });
    EXPECT_TRUE(told) << "no level is loaded to hear the news";
}

bool waiting(News k, int g) {
    bool is = false;
    with_level([k, g, &is](const auto& controller) { is = controller.waiting(k, g); });
    return is;
}

void forget_news() {
    with_level([](auto& controller) { controller.drop_news(); });
}

}  // namespace castle::testing
