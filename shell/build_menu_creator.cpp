// Placeholder bodies until the build menus land.
#include "shell/build_menu_creator.h"

namespace castle {

BuildMenuCreator::BuildMenuCreator() = default;
void BuildMenuCreator::create_amulet_menu() {}
void BuildMenuCreator::create_build_menu() {}
void BuildMenuCreator::create_start_game_button() {}
void BuildMenuCreator::create_amulet_next_button() {}
void BuildMenuCreator::create_trap_next_button() {}
void BuildMenuCreator::create_summon_next_button() {}
void BuildMenuCreator::remove_all_menu() {}

}  // namespace castle
