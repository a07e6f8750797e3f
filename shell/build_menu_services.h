// What the build menu asks of the resource counters (module
// "resources_number_creator"): draw a counter again after its value changed,
// and show a gain or a loss. Kept behind this interface so the menu does not
// depend on how the counters are drawn.
#pragma once

#include <memory>

namespace castle {

class BuildMenuCounters {
public:
    virtual ~BuildMenuCounters() = default;
    // Each removes the counter's digit objects and draws the counter anew
    // from the game-state table.
    virtual void redraw_gold() = 0;
    virtual void redraw_blood() = 0;
    virtual void redraw_skull() = 0;
    virtual void increase_gold_fx(double amount) = 0;
    virtual void reduce_gold_fx(double amount) = 0;
    virtual void reduce_blood_fx(double amount) = 0;
    virtual void reduce_skull_fx(double amount) = 0;
    // The counters drawn over the list window, which would hide them, and
    // put back where they stood once it has gone.
    virtual void to_front() {}
    virtual void back_in_place() {}
};

// The counters in use: those of "resources_number_creator" unless others
// were set. An empty pointer restores those.
BuildMenuCounters& build_menu_counters();
void set_build_menu_counters(std::shared_ptr<BuildMenuCounters> c);

}  // namespace castle
