// Level 15's set-ups and intros: the soldier sent alone, and the two sent
// after him.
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

// A wave of soldiers: one army sheet for all, and the army's resistances.
WaveSetupData soldiers(const std::string& scenario, const SheetOptions& options) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.sheets = SheetChoice::fixed;
    w.wrath_damage = 0.05;
    w.shock_damage = 0.02;
    w.paralyzer_time = 2000;
    w.slash_chance = 10;
    return w;
}

}  // namespace

// ---------------------------------------------------------------- wave 1: the lone soldier

void Level15Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w = soldiers("wave_1", enemy_sheet_options_90);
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

// ---------------------------------------------------------------- wave 3: the two soldiers

void Level15Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w = soldiers("wave_3", enemy_sheet_options_90);
    const std::vector<std::string> sheet = {"army/army_type_a.png"};
    VisitorData first{"army_melee", "male", 2500, 170, kAllFive, sheet, 'a', "machete", W / 2};
    VisitorData second{"army_melee", "male", 2700, 140, kAllFive, sheet, 'a', "machete", W / 2.2};
    first.sprite_type = second.sprite_type = 1;
    w.visitors = {first, second};
    // They run in; both bars fade in as the second starts his climb.
    w.walk_in_speed = 0.14;
    w.walk_in_sequence = "run";
    w.dialogue = {line(1, says(l::kReady), {.ms = 2500, .slot = 1}), line(2, says(l::kReadySir), {.ms = 2500, .slot = 1}),
                  line(1, says(l::kMoveOut), {.ms = 2500, .slot = 1})};
    w.climbs = {climb(1), fade_in_bars({1, 2}), climb(2)};
    w.final_lines = {line(1, says(l::kFollowMe), {.slot = 1})};
    run_wave_setup(w);
}

void Level15Scenario::wave_4() {}

// ---------------------------------------------------------------- leaving

void Level15Scenario::memory_cleanup() {
    modules_.release();
}

}  // namespace castle
