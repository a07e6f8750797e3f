// The gold, magic-blood and skull counters of a level and their change
// effects. Loaded as module "resources_number_creator".
#pragma once

#include <vector>

#include "state/game_state.h"

namespace castle {

class ResourcesNumberCreator {
public:
    static constexpr const char* kModule = "resources_number_creator";
    ResourcesNumberCreator();

    // Each draws its counter from the game state; digits are removed and
    // made anew, so a second call replaces the first.
    void create_gold_number();   // gold_image[1..4]
    void create_blood_number();  // blood_image[1..3]
    void create_skull_number();  // skull_image[1..3]

    void increase_gold_fx(double amount);
    void reduce_gold_fx(double amount);
    void reduce_blood_fx(double amount);
    void reduce_skull_fx(double amount);
    // Gains of blood and skulls (wave rewards, the completion bonus).
    void increase_blood_fx(double amount);
    void increase_skull_fx(double amount);

    void memory_cleanup();

    // Over a window that has just covered them (the build lists' window):
    // the counters' strip, icons and digits drawn on top again.
    void to_front();
    // That window gone: the strip back in the castle's view where it stood,
    // under what the game over stacks there (room, gold, door, visitors).
    void back_in_place();

    // The changes shown, rising under their counters, oldest first.
    const std::vector<Ref>& effects() const { return effects_; }

    // The digits shown, left to right.
    Arr<Ref, 4> gold_image;
    Arr<Ref, 3> blood_image;
    Arr<Ref, 3> skull_image;
    // Left of each counter what it counts: [1] gold, [2] magic blood, [3] skulls.
    Arr<Ref, 3> icon_image;

    // What a counter of `places` digits shows for a value: the whole part,
    // kept within 0 .. 10^places - 1.
    static int shown_value(double value, int places);

private:
    template <std::size_t N>
    void draw(Arr<Ref, N>& digits, double value, double left_x);
    void make_icon(int k, double left_x);
    void effect(double amount, bool gain, double x);

    plat::SheetRef digit_sheet_, icon_sheet_;
    std::vector<Ref> effects_;
    // Where the strip stood before to_front lifted it: its group and the
    // object just over it there.
    Ref strip_home_, strip_above_;
};

}  // namespace castle
