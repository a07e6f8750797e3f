#include "shell/build_menu_services.h"

namespace castle {

namespace {

// The level shell's counters module is not in this build yet; until it is,
// the counters are left as they are drawn.
class ShellCounters : public BuildMenuCounters {
public:
    void redraw_gold() override {}
    void redraw_blood() override {}
    void redraw_skull() override {}
    void increase_gold_fx(double) override {}
    void reduce_gold_fx(double) override {}
    void reduce_blood_fx(double) override {}
    void reduce_skull_fx(double) override {}
};

std::shared_ptr<BuildMenuCounters>& installed() {
    static std::shared_ptr<BuildMenuCounters> c;
    return c;
}

}  // namespace

BuildMenuCounters& build_menu_counters() {
    static ShellCounters shell;
    return installed() ? *installed() : shell;
}

void set_build_menu_counters(std::shared_ptr<BuildMenuCounters> c) { installed() = std::move(c); }

}  // namespace castle
