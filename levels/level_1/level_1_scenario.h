// Level 1's scenario module: the set-up and intro of each wave, and the
// answers to the waves' events. Loaded as module "level_1_scenario".
#pragma once

#include <memory>

#include "state/game_state.h"
#include "levels/common/scenario_modules.h"
#include "levels/common/single_group_controller.h"
#include "levels/families/game_over.h"
#include "support/scenario_shared_library.h"

namespace castle {

class Level1Scenario {
public:
    static constexpr const char* kModule = "level_1_scenario";
    Level1Scenario();

    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    // Wave 1, the honeymoon couple.
    void wave_1_trap_triggered(int slot, int room);
    void wave_1_trap_conclusion();
    void wave_1_amulet(double b1, double b2);
    void wave_1_amulet_conclusion();
    void wave_1_monster_battle();
    void wave_1_monster_battle_conclusion();
    void wave_1_game_over();
    // Wave 2, the lost hunters.
    void wave_2_trap_triggered(int slot, int room);
    void wave_2_trap_conclusion();
    void wave_2_amulet(double b1, double b2);
    void wave_2_amulet_conclusion();
    void wave_2_monster_battle();
    void wave_2_monster_battle_conclusion();
    void wave_2_game_over();
    // Wave 3, the travellers' spooky tour.
    void wave_3_trap_triggered(int slot, int room);
    void wave_3_trap_conclusion();
    void wave_3_amulet(double b1, double b2);
    void wave_3_amulet_conclusion();
    void wave_3_monster_battle();
    void wave_3_monster_battle_conclusion();
    void wave_3_game_over();
    // Wave 4, the curious nobleman and his servants.
    void wave_4_trap_triggered(int slot, int room);
    void wave_4_trap_conclusion();
    void wave_4_amulet(double b1, double b2);
    void wave_4_amulet_conclusion();
    void wave_4_monster_battle();
    void wave_4_monster_battle_conclusion();
    void wave_4_game_over();

    // The wave's event handlers, as its controller calls them.
    WaveHandlers handlers(int wave);

    void remove_gameover_screen();
    void memory_cleanup();

    // The layout of every level-1 visitor's sheet.
    const SheetOptions enemy_sheet_options_90{56, 56, 90, 560, 504};
    // The game over's destroyed room and picture, shared by every wave: the
    // level is lost once.
    std::shared_ptr<family::GameOverScreen> game_over_screen = std::make_shared<family::GameOverScreen>();

private:
    ScenarioModules modules_;
};

// The scenario's monster-battle handlers, found by the module's name.
void register_level_1_scenario();

}  // namespace castle
