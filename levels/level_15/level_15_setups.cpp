// Level 15's set-ups and intros: the soldier sent alone.
#include "levels/common/wave_setup.h"
#include "levels/level_15/level_15_lines.h"
#include "levels/level_15/level_15_scenario.h"
#include "support/castle_layout.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;
namespace lines = level_15_lines;

const std::vector<std::string> kAllFive = {"Curious", "Brave", "Coward", "Joker", "Paranoid"};

}  // namespace

// ---------------------------------------------------------------- wave 1: the lone soldier

void Level15Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w;
    w.scenario = "wave_1";
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::fixed;
    w.wrath_damage = 0.05;
    w.shock_damage = 0.02;
    w.paralyzer_time = 2000;
    w.slash_chance = 10;
    VisitorData soldier{"army_melee", "male", 2500, 170, kAllFive, {"army/army_type_a.png"}, 'a', "machete", W / 1.9};
    soldier.sprite_type = 1;
    w.visitors = {soldier};
    // He holds the first frame of his climb while he looks about.
    w.first_arrival_sequence = "up";
    w.first_arrival_plays = false;
    w.dialogue = {line(1, says(l::kLookAround), {.slot = 1})};
    w.final_lines = {line(1, says(l::kWhichWay), {.slot = 1})};
    run_wave_setup(w);
}

void Level15Scenario::wave_2() {}
void Level15Scenario::wave_3() {}
void Level15Scenario::wave_4() {}

// ---------------------------------------------------------------- leaving

void Level15Scenario::memory_cleanup() {
    modules_.release();
}

}  // namespace castle
