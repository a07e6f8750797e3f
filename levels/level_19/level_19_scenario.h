// Level 19's scenario module: the set-up and intro of each wave (the lone
// soldier, the two with pistols, the two healing priests, the decoy of four)
// and the answers to each wave's events. Loaded as module "level_19_scenario".
#pragma once

#include <memory>

#include "levels/common/scenario_modules.h"
#include "levels/common/single_group_controller.h"
#include "levels/families/game_over.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"

namespace castle {

class Level19Scenario {
public:
    static constexpr const char* kModule = "level_19_scenario";
    Level19Scenario() = default;

    // The waves' set-ups.
    void wave_1();
    void wave_2();
    void wave_3();
    void wave_4();

    // The waves' handlers, as their controllers call them.
    void wave_1_trap_triggered(int slot, int room);
    void wave_2_trap_triggered(int slot, int room);
    void wave_3_trap_triggered(int slot, int room);
    void wave_4_trap_triggered(int slot, int room);
    void wave_1_trap_conclusion();
    void wave_2_trap_conclusion();
    void wave_3_trap_conclusion();
    void wave_4_trap_conclusion();
    void wave_1_amulet(double left, double right);
    void wave_2_amulet(double left, double right);
    void wave_3_amulet(double left, double right);
    void wave_4_amulet(double left, double right);
    void wave_1_amulet_conclusion();
    void wave_2_amulet_conclusion();
    void wave_3_amulet_conclusion();
    void wave_4_amulet_conclusion();
    void wave_1_monster_battle();
    void wave_2_monster_battle();
    void wave_3_monster_battle();
    void wave_4_monster_battle();
    void wave_1_monster_battle_conclusion();
    void wave_2_monster_battle_conclusion();
    void wave_3_monster_battle_conclusion();
    void wave_4_monster_battle_conclusion();
    void wave_1_game_over();
    void wave_2_game_over();
    void wave_3_game_over();
    void wave_4_game_over();

    void remove_gameover_screen();
    void memory_cleanup();

    // One wave's handlers, bound to this instance, for its controller.
    WaveHandlers handlers(int wave);

    // Every scripted walk's time is this distance over its speed.
    static double horizontal_distance(const Ref& object, double x) { return castle::horizontal_distance(object, x); }

    // The soldiers' sheets; the priests wear the 100-frame ones.
    const SheetOptions enemy_sheet_options_90{56, 56, 90, 560, 504};
    const SheetOptions enemy_sheet_options_100{56, 56, 100, 560, 560};
    // The game over's destroyed room and picture (gameover_room_sprite,
    // gameover_image), shared by the four waves.
    std::shared_ptr<family::GameOverScreen> game_over_screen = std::make_shared<family::GameOverScreen>();

private:
    ScenarioModules modules_;
};

// The scenario's monster-battle handlers, found by the module's name.
void register_level_19_scenario();

}  // namespace castle
