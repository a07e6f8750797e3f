// The game's words: every value the game-state table keeps as a word (a
// visitor's status and personality, where the level is, the wave's scenario,
// a trap's kind, a sprite's sequence) is an enum here, and each enum has one
// table of its spellings. The game compares and assigns the enums; only the
// dump, the display and the platform's sprites see the words, all through
// these tables, so a misspelt word no longer compiles.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace castle {

// A word read from outside the game (a runner script, a progress file) that
// is none of its vocabulary's.
struct VocabularyError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Spellings<E>::names holds E's words in the order of its enumerators;
// Spellings<E>::what names the vocabulary in an error.
template <class E>
struct Spellings;

template <class E>
concept Word = std::is_enum_v<E> && requires {
    Spellings<E>::names;
    Spellings<E>::what;
};

template <Word E>
constexpr std::string_view spelling(E e) {
    return Spellings<E>::names[static_cast<std::size_t>(e)];
}
template <Word E>
std::string to_string(E e) {
    return std::string(spelling(e));
}
// The enumerator spelt `text`, or nothing.
template <Word E>
constexpr std::optional<E> find_word(std::string_view text) {
    const auto& names = Spellings<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}
// The word, or `none` for an empty value (a message's).
template <Word E>
std::string to_string(const std::optional<E>& e, std::string_view none) {
    return std::string(e ? spelling(*e) : none);
}
// Throws VocabularyError naming the vocabulary and the word.
[[noreturn]] void unknown_word(std::string_view what, std::string_view text);
template <Word E>
E parse_word(std::string_view text) {
    if (const auto e = find_word<E>(text)) return *e;
    unknown_word(Spellings<E>::what, text);
}

// How the dump shows a word; how a test's message prints one.
template <Word E>
plat::json to_value(E e) {
    return plat::json(spelling(e));
}
template <Word E>
std::ostream& operator<<(std::ostream& out, E e) {
    return out << spelling(e);
}

// ---------------------------------------------------------------- statuses

// A visitor's status: what the controllers and the shared services read to
// know what it does now.
enum class Status {
    Calm,
    // "Rlved": a trap's, an amulet's or the monster's end is over and the
    // survivors stand and talk it through (the families' conclusions,
    // levels/families/{trap,monster,single}_handlers.cpp); Calm again when
    // they walk on.
    Relieved,
    // "Rlvd": the two groups meet and stand while the join's talk lasts
    // (levels/families/split_handlers.cpp; level 20's guards as they come
    // in); Calm again at the talk's end.
    Regrouped,
    Panic,
    Crazy,
    Attrctd,
    Dead,
    Sad
};
template <>
struct Spellings<Status> {
    static constexpr const char* what = "status";
    static constexpr std::array<std::string_view, 8> names = {"Calm",  "Rlved",   "Rlvd", "Panic",
                                                               "Crazy", "Attrctd", "Dead", "Sad"};
};

enum class Personality { Brave, Coward, Curious, Joker, Paranoid };
template <>
struct Spellings<Personality> {
    static constexpr const char* what = "personality";
    static constexpr std::array<std::string_view, 5> names = {"Brave", "Coward", "Curious", "Joker", "Paranoid"};
};

// ---------------------------------------------------------------- trap kinds

// In build-menu order, the order of the per-kind tables (trap_cost ...); a
// blood harvest that has paid out is "blood_harvest_transformed" until it
// grows back.
enum class TrapKind {
    GasRoom,
    KillerPendulum,
    GearOfDeath,
    DeathByWater,
    NeedlesRain,
    DeathSpike,
    CrazyGasRoom,
    HeatOfDemon,
    DemonicHair,
    BloodHarvest,
    BloodHarvestTransformed,
};
template <>
struct Spellings<TrapKind> {
    static constexpr const char* what = "trap kind";
    static constexpr std::array<std::string_view, 11> names = {
        "gas_room",     "killer_pendulum", "gear_of_death",  "death_by_water", "needles_rain",
        "death_spike",  "crazy_gas_room",  "heat_of_demon",  "demonic_hair",   "blood_harvest",
        "blood_harvest_transformed"};
};
inline constexpr int kTrapKinds = 10;  // the build menu's cards
// 1..10, the kind's entry in the per-kind tables.
constexpr int kind_number(TrapKind k) {
    return k == TrapKind::BloodHarvestTransformed ? 10 : static_cast<int>(k) + 1;
}
constexpr TrapKind trap_of_number(int number) { return static_cast<TrapKind>(number - 1); }

// ---------------------------------------------------------------- amulets

// The three amulets, 1..3 in the amulet menu's order.
enum class Amulet { Destruction, Prosperity, Madness };
template <>
struct Spellings<Amulet> {
    static constexpr const char* what = "amulet";
    static constexpr std::array<std::string_view, 3> names = {"destruction", "prosperity", "madness"};
};
constexpr Amulet amulet_of_number(int k) { return static_cast<Amulet>(k - 1); }
constexpr int amulet_number(Amulet a) { return static_cast<int>(a) + 1; }

// What a room holds: an amulet or a built trap.
class RoomContent {
public:
    constexpr RoomContent(Amulet a) : amulet_(a) {}
    constexpr RoomContent(TrapKind k) : trap_(k) {}
    constexpr std::optional<Amulet> amulet() const { return amulet_; }
    constexpr std::optional<TrapKind> trap() const { return trap_; }
    constexpr std::string_view word() const { return amulet_ ? spelling(*amulet_) : spelling(*trap_); }
    constexpr bool operator==(const RoomContent&) const = default;
    friend plat::json to_value(const RoomContent& c) { return plat::json(c.word()); }
    friend std::ostream& operator<<(std::ostream& out, const RoomContent& c) { return out << c.word(); }

private:
    std::optional<Amulet> amulet_;
    std::optional<TrapKind> trap_;
};

// ---------------------------------------------------------------- monsters

// The summon list's monsters, 1 imp .. 6 headless in its order (the order of
// the per-monster tables: monster_level, monster_ATK ...).
enum class MonsterKind { Imp, Poludnica, Rangda, Medusa, Wendigo, Headless };
template <>
struct Spellings<MonsterKind> {
    static constexpr const char* what = "monster kind";
    static constexpr std::array<std::string_view, 6> names = {"imp",    "poludnica", "rangda",
                                                               "medusa", "wendigo",   "headless"};
};
constexpr int monster_number(MonsterKind k) { return static_cast<int>(k) + 1; }
constexpr MonsterKind monster_of_number(int k) { return static_cast<MonsterKind>(k - 1); }

// How a visitor fights: a hand weapon up close, or a shot from afar.
enum class WeaponKind { Melee, Ranged };
template <>
struct Spellings<WeaponKind> {
    static constexpr const char* what = "weapon kind";
    static constexpr std::array<std::string_view, 2> names = {"melee", "ranged"};
};

// What a visitor carries: its blows sound as "attack_" and the word, and
// all but the bow and the pistol strike up close.
enum class Weapon { Fist, Stick, Knife, Machete, Bow, Pistol };
template <>
struct Spellings<Weapon> {
    static constexpr const char* what = "weapon";
    static constexpr std::array<std::string_view, 6> names = {"fist", "stick", "knife", "machete", "bow", "pistol"};
};
constexpr WeaponKind weapon_kind(Weapon w) {
    return w == Weapon::Bow || w == Weapon::Pistol ? WeaponKind::Ranged : WeaponKind::Melee;
}

// A visitor's gender: the names drawn for it.
enum class Gender { Male, Female };
template <>
struct Spellings<Gender> {
    static constexpr const char* what = "gender";
    static constexpr std::array<std::string_view, 2> names = {"male", "female"};
};

// Which way an event moves a visitor's stress.
enum class StressChange { Increase, Decrease };
template <>
struct Spellings<StressChange> {
    static constexpr const char* what = "stress change";
    static constexpr std::array<std::string_view, 2> names = {"increase", "decrease"};
};

// ---------------------------------------------------------------- game_state

// Where the level is. The placements follow the build menu's cards: the
// trap kinds in their order, then the monsters imp .. headless.
enum class Phase {
    AmuletPlacement,
    Amulet1Placement,
    Amulet2Placement,
    Amulet3Placement,
    AmuletPlaced,
    TrapAndSummonPlacement,
    LevelRunning,
    WaveResult,
    GameOver,
    GasRoomPlacement,
    KillerPendulumPlacement,
    GearOfDeathPlacement,
    DeathByWaterPlacement,
    NeedlesRainPlacement,
    DeathSpikePlacement,
    CrazyGasRoomPlacement,
    HeatOfDemonPlacement,
    DemonicHairPlacement,
    BloodHarvestPlacement,
    ImpPlacement,
    PoludnicaPlacement,
    RangdaPlacement,
    MedusaPlacement,
    WendigoPlacement,
    HeadlessPlacement,
};
template <>
struct Spellings<Phase> {
    static constexpr const char* what = "game state";
    static constexpr std::array<std::string_view, 25> names = {
        "amulet_placement",        "amulet_1_placement",      "amulet_2_placement",
        "amulet_3_placement",      "amulet_placed",           "trap_and_summon_placement",
        "level_running",           "wave_result",             "game_over",
        "gas_room_placement",      "killer_pendulum_placement", "gear_of_death_placement",
        "death_by_water_placement", "needles_rain_placement", "death_spike_placement",
        "crazy_gas_room_placement", "heat_of_demon_placement", "demonic_hair_placement",
        "blood_harvest_placement", "imp_placement",           "poludnica_placement",
        "rangda_placement",        "medusa_placement",        "wendigo_placement",
        "headless_placement"};
};

// The amulet phase: the choice, an amulet chosen, one placed.
constexpr bool amulet_phase(Phase p) { return p <= Phase::AmuletPlaced; }
// Amulet k (1..3) chosen and waiting for its room.
constexpr Phase placing_amulet(int k) { return static_cast<Phase>(static_cast<int>(Phase::AmuletPlacement) + k); }
// 1..3 while an amulet waits for its room, else 0.
constexpr int amulet_being_placed(Phase p) {
    return p >= Phase::Amulet1Placement && p <= Phase::Amulet3Placement
               ? static_cast<int>(p) - static_cast<int>(Phase::AmuletPlacement)
               : 0;
}
constexpr Phase placing(TrapKind k) {
    return static_cast<Phase>(static_cast<int>(Phase::GasRoomPlacement) + kind_number(k) - 1);
}
// Monster kind k (1 imp .. 6 headless).
constexpr Phase placing_monster(int k) { return static_cast<Phase>(static_cast<int>(Phase::ImpPlacement) + k - 1); }
// The trap kind a trap card's placement is for, or nothing.
constexpr std::optional<TrapKind> trap_being_placed(Phase p) {
    if (p < Phase::GasRoomPlacement || p > Phase::BloodHarvestPlacement) return std::nullopt;
    return trap_of_number(static_cast<int>(p) - static_cast<int>(Phase::GasRoomPlacement) + 1);
}
// 1..6 while a summon card's placement runs, else 0.
constexpr int monster_being_placed(Phase p) {
    return p >= Phase::ImpPlacement ? static_cast<int>(p) - static_cast<int>(Phase::ImpPlacement) + 1 : 0;
}
// A trap's or a monster's placement (not an amulet's).
constexpr bool placement_phase(Phase p) { return p >= Phase::GasRoomPlacement; }

// ---------------------------------------------------------------- scenario

// The running wave's scenario; none before the first wave.
enum class ScenarioName { None, Wave1, Wave2, Wave3, Wave4 };
template <>
struct Spellings<ScenarioName> {
    static constexpr const char* what = "scenario";
    static constexpr std::array<std::string_view, 5> names = {"", "wave_1", "wave_2", "wave_3", "wave_4"};
};
// Wave k's (1..4).
constexpr ScenarioName wave_scenario(int k) { return static_cast<ScenarioName>(k); }

// ---------------------------------------------------------------- sequences

// The sequences the game asks of its sprites by name: the visitors' and the
// monster's poses, the doors', and the one-off effects. The platform keeps sequences by
// their names; the game converts at the call.
enum class Seq {
    Standby,
    Walk,
    Run,
    Attack,
    Skill,
    Dead,
    Up,
    Down,
    Summoned,
    Opened,
    Unbreak,
    TrapRemoveFx,
    EnemySkillFx,
    Heli,
    Explosion,
    Opening,
    Closing,
    Closed,
};
template <>
struct Spellings<Seq> {
    static constexpr const char* what = "sequence";
    static constexpr std::array<std::string_view, 18> names = {
        "standby",  "walk",   "run",     "attack",         "skill",          "dead", "up",        "down",
        "summoned", "opened", "unbreak", "trap_remove_fx", "enemy_skill_fx", "heli", "explosion", "opening",
        "closing",  "closed"};
};

// What a sprite's listener hears: its sequence began, or played out.
enum class SpritePhase { Began, Ended };
template <>
struct Spellings<SpritePhase> {
    static constexpr const char* what = "sprite phase";
    static constexpr std::array<std::string_view, 2> names = {"began", "ended"};
};
// A sprite's sequence has played out.
inline bool sequence_ended(const plat::Event& e) { return e.phase == spelling(SpritePhase::Ended); }

// ---------------------------------------------------------------- probed calls

// The calls the call probe reports (rules/call_probe.h), each spelt once
// here as "module.call", so a test that looks for one (or for its absence)
// cannot misspell it.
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

}  // namespace castle
