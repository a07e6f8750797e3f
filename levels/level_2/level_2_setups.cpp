// Level 2's set-ups and intros of its one-group waves: the filmmaker and
// his actors, the hunter and his dog, the nobleman and his lady. Each intro
// ends where and as the skip leaves its visitors (the controller's places),
// so skipping changes nothing but the time. The family trip is set up in
// its own files (level_2_wave_2*).
#include "levels/common/wave_setup.h"
#include "levels/level_2/level_2_lines.h"
#include "levels/level_2/level_2_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_2_lines;
constexpr double W = layout::W;

}  // namespace

// ---------------------------------------------------------------- wave 1: the filmmaker

void Level2Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_90;
    w.spells = spell_sets::kThrillSeekers;
    w.visitors = {
        {"tourist_male", "male", 1100, 45, {Personality::Curious, Personality::Brave, Personality::Joker}, {}, 'a',
         "stick", W / 1.9},
        {"tourist_male", "male", 1250, 60, {Personality::Brave, Personality::Joker, Personality::Coward}, {}, 'a',
         "fist", W / 2.05},
        {"tourist_female", "female", 950, 40, {Personality::Coward, Personality::Curious, Personality::Paranoid}, {},
         'a', "fist", W / 2.2},
    };
    // The two men wear the two men's looks; the actress one of hers.
    w.look_sets = {
        {.looks = {{"tourist/tourist_male_type_a.png", "male", "tourist_male", 1},
                   {"tourist/tourist_male_type_b.png", "male", "tourist_male", 2}},
         .who = {1, 2}},
        {.looks = {{"tourist/tourist_female_type_a.png", "female", "tourist_female", 1},
                   {"tourist/tourist_female_type_b.png", "female", "tourist_female", 2}},
         .who = {3}},
    };
    w.arrive_facing_left = {2};
    w.dialogue = {
        line(1, says(l::kLocation), {.ms = 3500, .slot = 1, .wrap = 240}),
        line(3, keyed(l::kImpression, 3), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(3, says(l::kPermit), {.ms = 3500, .slot = 1, .wrap = 240}),
        line(1, says(l::kNoPermit), {.ms = 3500, .slot = 1, .wrap = 240}),
        line(2, says(l::kTrailer), {.ms = 3500, .slot = 1, .wrap = 240}),
    };
    w.final_lines = {line(1, says(l::kAction), {.ms = 4500, .slot = 1, .wrap = 260})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the death sniffer

void Level2Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kThrillSeekers;
    w.visitors = {
        {"hunter",
         "male",
         1400,
         80,
         kAllFive,
         {"hunter/hunter_type_a.png", "hunter/hunter_type_b.png", "hunter/hunter_type_c.png"},
         'b',
         "bow",
         W / 2},
        {"dog", "male", 1000, 70, {Personality::Brave}, {"dog/dog.png"}, 'a', "fist", W / 2.2},
    };
    w.arrive_facing_left = {2};
    w.dialogue = {
        line(2, says(l::kGrowl), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kEasy), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(l::kBarks), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kBlood), {.ms = 3500, .slot = 1, .wrap = 240}),
        line(1, keyed(l::kHunterMood, 1), {.ms = 3500, .slot = 1, .wrap = 0}),
    };
    // The dog is up first; the hunter follows its nose.
    w.climbs = {climb(2), fade_in_bars({2}), climb(1), fade_in_bars({1})};
    w.final_lines = {line(1, says(l::kFindIt), {.ms = 3500, .slot = 1, .wrap = 0}), line(2, says(l::kBark), {.ms = 2000, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the curious noble's return

void Level2Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kThrillSeekers;
    // The same nobleman as level 1's, in the same clothes.
    w.visitors = {
        {"noble_male", "male", 1600, 40, {Personality::Curious}, {"noble/noble_male_type_a.png"}, 'a', "stick", W / 2,
         1},
        {"noble_female", "female", 1150, 50, kAllFive, {"noble/noble_female.png"}, 'a', "fist", W / 2.2, 1},
    };
    w.arrive_facing_left = {2};
    w.dialogue = {
        line(1, says(l::kBack), {.ms = 4500, .slot = 1, .wrap = 240}),
        line(2, keyed(l::kLadyImpression, 2), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kAnswers), {.ms = 4500, .slot = 1, .wrap = 240}),
    };
    w.final_lines = {line(1, says(l::kAfterMe), {.ms = 3500, .slot = 1, .wrap = 240})};
    run_wave_setup(w);
}

}  // namespace castle
