// Level 10's answers to its waves' events: traps, amulets, the monster and
// the game over, each wave's handlers given as its lines and its form's
// family.
#include "levels/common/counting_conclusion.h"
#include "levels/level_10/level_10_lines.h"
#include "levels/level_10/level_10_scenario.h"
#include "support/scenario_registry.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

namespace lines = level_10_lines;
using S = Speaker;

// ---------------------------------------------------------------- wave 3: the wardens count their dead

const CountingTrapLines kW3TrapConclusion{
    .pair_first = {{S::second, lines::w3::kManDown}, {S::first, lines::w3::kDamnIt, 260}},
    .pair_later = {{S::first, lines::w3::kShit}, {S::second, lines::w3::kGoOn}},
    .lone_first = {{S::first, lines::w3::kGodPlease}},
    .lone_later = {{S::first, lines::w3::kUgh}},
};

const CountingAmuletLines kW3AmuletConclusion{
    .pair_first = {{S::second, lines::w3::kOfficerKilled}, {S::first, lines::w3::kStrengthen, 260}},
    .pair_later = {{S::first, lines::w3::kDammit}},
    .lone = {{S::first, lines::w3::kWhatHappened, 240}},
};

const CountingMonsterLines kW3MonsterConclusion{
    .died_pair = {{S::second, lines::w3::kMenDown}, {S::first, lines::w3::kBastard, 260}},
    .died_lone = {{S::first, lines::w3::kWhatNow}},
    .none_pair = {{S::second, lines::w3::kAnimal}},
    .none_lone = {{S::first, lines::w3::kUgh}},
};

}  // namespace

// ---------------------------------------------------------------- traps

void Level10Scenario::wave_1_trap_triggered(int, int) {}
void Level10Scenario::wave_2_trap_triggered(int, int) {}
void Level10Scenario::wave_3_trap_triggered(int, int) {}
void Level10Scenario::wave_4_trap_triggered(int, int) {}

void Level10Scenario::wave_1_trap_conclusion() {}
void Level10Scenario::wave_2_trap_conclusion() {}
void Level10Scenario::wave_3_trap_conclusion() { counting_trap_conclusion(kW3TrapConclusion); }
void Level10Scenario::wave_4_trap_conclusion() {}

// ---------------------------------------------------------------- amulets

void Level10Scenario::wave_1_amulet(double, double) {}
void Level10Scenario::wave_2_amulet(double, double) {}
void Level10Scenario::wave_3_amulet(double, double) {}
void Level10Scenario::wave_4_amulet(double, double) {}

void Level10Scenario::wave_1_amulet_conclusion() {}
void Level10Scenario::wave_2_amulet_conclusion() {}
void Level10Scenario::wave_3_amulet_conclusion() { counting_amulet_conclusion(kW3AmuletConclusion); }
void Level10Scenario::wave_4_amulet_conclusion() {}

// ---------------------------------------------------------------- the monster

void Level10Scenario::wave_1_monster_battle() {}
void Level10Scenario::wave_2_monster_battle() {}
void Level10Scenario::wave_3_monster_battle() {}
void Level10Scenario::wave_4_monster_battle() {}

void Level10Scenario::wave_1_monster_battle_conclusion() {}
void Level10Scenario::wave_2_monster_battle_conclusion() {}
void Level10Scenario::wave_3_monster_battle_conclusion() { counting_monster_conclusion(kW3MonsterConclusion); }
void Level10Scenario::wave_4_monster_battle_conclusion() {}

// ---------------------------------------------------------------- the game over

void Level10Scenario::wave_1_game_over() {}
void Level10Scenario::wave_2_game_over() {}
void Level10Scenario::wave_3_game_over() {}
void Level10Scenario::wave_4_game_over() {}

void Level10Scenario::remove_gameover_screen() {
    plat::remove(gameover_room_sprite);
    plat::remove(gameover_image);
}

// ---------------------------------------------------------------- the controllers' table

WaveHandlers Level10Scenario::handlers(int wave) {
    using Self = Level10Scenario;
    struct Row {
        void (Self::*monster_battle_conclusion)();
        void (Self::*amulet_conclusion)();
        void (Self::*amulet)(double, double);
        void (Self::*trap_triggered)(int, int);
        void (Self::*trap_conclusion)();
        void (Self::*game_over)();
    };
    static constexpr std::array<Row, 4> kRows = {{
        {&Self::wave_1_monster_battle_conclusion, &Self::wave_1_amulet_conclusion, &Self::wave_1_amulet,
         &Self::wave_1_trap_triggered, &Self::wave_1_trap_conclusion, &Self::wave_1_game_over},
        {&Self::wave_2_monster_battle_conclusion, &Self::wave_2_amulet_conclusion, &Self::wave_2_amulet,
         &Self::wave_2_trap_triggered, &Self::wave_2_trap_conclusion, &Self::wave_2_game_over},
        {&Self::wave_3_monster_battle_conclusion, &Self::wave_3_amulet_conclusion, &Self::wave_3_amulet,
         &Self::wave_3_trap_triggered, &Self::wave_3_trap_conclusion, &Self::wave_3_game_over},
        {&Self::wave_4_monster_battle_conclusion, &Self::wave_4_amulet_conclusion, &Self::wave_4_amulet,
         &Self::wave_4_trap_triggered, &Self::wave_4_trap_conclusion, &Self::wave_4_game_over},
    }};
    if (wave < 1 || wave > 4) return {};
    const Row& r = kRows[static_cast<size_t>(wave - 1)];
    WaveHandlers h;
    h.monster_battle_conclusion = [this, r] { (this->*r.monster_battle_conclusion)(); };
    h.amulet_conclusion = [this, r] { (this->*r.amulet_conclusion)(); };
    h.amulet = [this, r](double a, double b) { (this->*r.amulet)(a, b); };
    h.trap_triggered = [this, r](int slot, int room) { (this->*r.trap_triggered)(slot, room); };
    h.trap_conclusion = [this, r] { (this->*r.trap_conclusion)(); };
    h.game_over = [this, r] { (this->*r.game_over)(); };
    return h;
}

void register_level_10_scenario() {
    register_monster_battle(Level10Scenario::kModule, [](int wave, int group) {
        if (group != 0 || !plat::module_loaded(Level10Scenario::kModule)) return;
        auto scenario = plat::load_module<Level10Scenario>(Level10Scenario::kModule);
        switch (wave) {
            case 1: scenario->wave_1_monster_battle(); break;
            case 2: scenario->wave_2_monster_battle(); break;
            case 3: scenario->wave_3_monster_battle(); break;
            case 4: scenario->wave_4_monster_battle(); break;
            default: break;
        }
    });
}

}  // namespace castle
