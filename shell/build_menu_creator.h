// The build phase's menus: amulet menu, trap and summon lists, placement,
// recycle and repair, the start button. Loaded as module "build_menu_creator".
#pragma once

#include "app/game_state.h"

namespace castle {

class BuildMenuCreator {
public:
    static constexpr const char* kModule = "build_menu_creator";
    BuildMenuCreator();  // captures trap_cost and monster_skull_cost

    void create_amulet_menu();
    void create_build_menu();
    void create_start_game_button();
    void create_amulet_next_button();
    void create_trap_next_button();
    void create_summon_next_button();
    void remove_all_menu();

    // Exports read by the room placer and the level library.
    Arr<Ref, 3> amulet_destruction, amulet_prosperity, amulet_madness;  // [1] selected, [2] normal, [3] placed
    Arr<Ref, 3> amulet;
    Ref amulet_next_button, trap_next_button, summon_next_button, start_button;
    Arr<Ref, 3> build_button_shadow;
};

}  // namespace castle
