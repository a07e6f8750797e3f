/*
 * Passes the build menu's counter requests on to the shared resource counters, or to a substitute
 * if one was set. A redraw removes one resource's old digits before new ones are created; the
 * effects and the moves to the front and back are passed straight through. The counters module is
 * asked for at each call and not kept here.
 */
#include "shell/build_menu_services.h"

#include "widgets/resources_number_creator.h"

namespace castle {

namespace {

// The level's counters: the callers of the counters remove the old digits
// before a counter is drawn again.
class ShellCounters : public BuildMenuCounters {
public:
    void redraw_gold() override {
        auto c = counters();
        for (auto& d : c->gold_image) plat::remove(d);
        c->create_gold_number();
    }
    void redraw_blood() override {
        auto c = counters();
        for (auto& d : c->blood_image) plat::remove(d);
        c->create_blood_number();
    }
    void redraw_skull() override {
        auto c = counters();
        for (auto& d : c->skull_image) plat::remove(d);
        c->create_skull_number();
    }
    void increase_gold_fx(double a) override { counters()->increase_gold_fx(a); }
    void reduce_gold_fx(double a) override { counters()->reduce_gold_fx(a); }
    void reduce_blood_fx(double a) override { counters()->reduce_blood_fx(a); }
    void reduce_skull_fx(double a) override { counters()->reduce_skull_fx(a); }
    void to_front() override { counters()->to_front(); }
    void back_in_place() override { counters()->back_in_place(); }

private:
    static std::shared_ptr<ResourcesNumberCreator> counters() {
        return plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
    }
};

// The one slot that the getter and the setter share, created empty on first use.
std::shared_ptr<BuildMenuCounters>& installed() {
    static std::shared_ptr<BuildMenuCounters> c;
    return c;
}

}  // namespace

BuildMenuCounters& build_menu_counters() {
    static ShellCounters shell;
    // Chosen anew on each call, so callers should not keep the reference across
    // set_build_menu_counters.
    return installed() ? *installed() : shell;
}

void set_build_menu_counters(std::shared_ptr<BuildMenuCounters> c) { installed() = std::move(c); }

}  // namespace castle
