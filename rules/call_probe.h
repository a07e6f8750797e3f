// A listener for the calls the level shell makes between modules, so tests
// and the runner can see their order and arguments. Empty by default.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "state/vocabulary.h"

namespace castle {

// The calls the probe reports, each spelt once here as "module.call", so a
// test that looks for one (or for its absence) cannot misspell it.
enum class CallName {
    ApproachArrived,
    Attack,
    GotoLevelSelect,
    ControllerWave,
    ScenarioWave,
    CreateHealthBar,
    CloseDoor,
    CreateTrap,
    CreateTrapRoom,
    TransformTrapToNormalNotWaveEnd,
    BloodHarvestDoorUnlockerSplitGroup,
    CreateBloodParticle,
    GetMonsterOriginalRoomPosition,
    ReturnMonsterToOriginalPos,
    CreateLevel,
    CreateHelpText,
    CreateMasks,
    CreateMagicButton,
    DynamicTimeSystem,
    GameStateChecker,
    UpdateEnemyUibarInfo,
    MiscParallelFunctions,
    MiscFunctions,
    CreateUiSwitchButton,
    WaveResult,
    LevelMemoryCleanup,
    CreateBuildMenu,
    CreateStartGameButton,
    CreateAmuletMenu,
    RemoveAllMenu,
    CreateAmuletNextButton,
    CreateTrapNextButton,
    CreateSummonNextButton,
    RoomselectorMemoryCleanup,
    CreateGoldNumber,
    CreateBloodNumber,
    CreateSkullNumber,
    ResourcesMemoryCleanup,
};
template <>
struct Spellings<CallName> {
    static constexpr const char* what = "call";
    static constexpr std::array<std::string_view, 38> names = {
        "approach.arrived",
        "attack",
        "goto_scene(level_select)",
        "controller.wave",
        "scenario.wave",
        "create_health_bar.create_health_bar",
        "trap_creation_and_collision.close_door",
        "trap_creation_and_collision.create_trap",
        "trap_creation_and_collision.create_trap_room",
        "trap_creation_and_collision.transform_trap_to_normal_not_wave_end",
        "trap_creation_and_collision.blood_harvest_door_unlocker_split_group",
        "trap_creation_and_collision.create_blood_particle",
        "monster_enemy_action_collision.get_monster_original_room_position",
        "monster_enemy_action_collision.return_monster_to_original_pos",
        "level_shared_library.create_level",
        "level_shared_library.create_help_text",
        "level_shared_library.create_masks",
        "level_shared_library.create_magic_button",
        "level_shared_library.dynamic_time_system",
        "level_shared_library.game_state_checker",
        "level_shared_library.update_enemy_uibar_info",
        "level_shared_library.misc_parallel_functions",
        "level_shared_library.misc_functions",
        "level_shared_library.create_ui_switch_button",
        "level_shared_library.wave_result",
        "level_shared_library.memory_cleanup",
        "build_menu_creator.create_build_menu",
        "build_menu_creator.create_start_game_button",
        "build_menu_creator.create_amulet_menu",
        "build_menu_creator.remove_all_menu",
        "build_menu_creator.create_amulet_next_button",
        "build_menu_creator.create_trap_next_button",
        "build_menu_creator.create_summon_next_button",
        "roomselector_check.memory_cleanup",
        "resources_number_creator.create_gold_number",
        "resources_number_creator.create_blood_number",
        "resources_number_creator.create_skull_number",
        "resources_number_creator.memory_cleanup"};
};

using CallProbe = std::function<void(const std::string& call)>;

void set_call_probe(CallProbe probe);

namespace detail {
// Whether a probe is set: the library's steps report their calls many times
// a frame, nearly always to no probe, so that test is made in place.
inline bool g_call_probe_set = false;
void report_call(CallName name, std::initializer_list<double> args);
}  // namespace detail

// Reports "name" or "name(a, b)".
inline void probe_call(CallName name, std::initializer_list<double> args = {}) {
    if (detail::g_call_probe_set) [[unlikely]]
        detail::report_call(name, args);
}

// Is `reported` (as probe_call wrote it) a call of `name` whose arguments
// begin with `leading`?
bool is_call(std::string_view reported, CallName name, std::span<const double> leading = {});

}  // namespace castle
