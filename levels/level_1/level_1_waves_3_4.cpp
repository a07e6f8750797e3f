// Level 1's last two waves: the travellers' spooky tour and the curious
// nobleman with his two servants.
#include "levels/common/wave_setup.h"
#include "levels/level_1/level_1_lines_3_4.h"
#include "levels/level_1/level_1_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_1_lines;
// A double, so the target_x divisions below are not cut to whole numbers.
constexpr double W = layout::W;

}  // namespace

// ---------------------------------------------------------------- wave 3: the spooky tour

void Level1Scenario::wave_3() {
    // Every choice for the wave is gathered in this one local, and nothing happens until
    // run_wave_setup() gets it on the last line.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    // The three visitors list the same three sheets, so who wears which is left to the shuffle.
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kTownsfolk;
    // Written once and copied into each visitor, so the three lists cannot drift apart.
    const std::vector<std::string> sheets = {"traveller/traveller_male_type_a.png",
                                             "traveller/traveller_male_type_b.png",
                                             "traveller/traveller_male_type_c.png"};
    // The order gives the visitor numbers that line() speaks by. Health and attack fall from the
    // first to the third, and so does target_x: about 0.53, 0.49 and 0.45 of W, which keeps the
    // three apart.
    w.visitors = {
        {
            .sprite_name = "traveller_male",
            .gender = Gender::Male,
            .healthpointmax = 1150,
            .ATK = 40,
            .personalities = {Personality::Curious, Personality::Brave},
            .sheets = sheets,
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 1.9,
        },
        {
            .sprite_name = "traveller_male",
            .gender = Gender::Male,
            .healthpointmax = 1075,
            .ATK = 30,
            .personalities = {Personality::Curious, Personality::Coward, Personality::Paranoid},
            .sheets = sheets,
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.05,
        },
        {
            .sprite_name = "traveller_male",
            .gender = Gender::Male,
            .healthpointmax = 875,
            .ATK = 20,
            .personalities = {Personality::Coward, Personality::Curious},
            .sheets = sheets,
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.2,
        },
    };
    // The first argument is the speaker and the slot is the timer that keeps the line: visitor 2's
    // first answer runs in slot 3, the others in slot 1.
    w.dialogue = {
        line(1, says(lines::kW3Spooky), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(lines::kW3Agree), {.ms = 3500, .slot = 3, .wrap = 0}),
        line(3, says(lines::kW3WhatPlace), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(lines::kW3Owner), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(lines::kW3Ritual), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(lines::kW3SmellToo), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(lines::kW3Explore), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // The wrap width is given here as a number of its own, so a change to kBubbleWrap does not
    // reach this line.
    w.final_lines = {line(1, says(lines::kW3Final), {.ms = 3500, .slot = 1, .wrap = 260})};
    // Comes last, because a field set after this call would have no effect on the wave.
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the curious nobleman

void Level1Scenario::wave_4() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    // Each visitor lists just one sheet, and sprite_type goes with it: 1 for the type_a sheets, 2
    // for type_b. Change the two together.
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kThrillSeekers;
    // His two servants, alike but for their sheets.
    auto servant = [](const char* sheet, double x, int type) {
        // Position and sprite type come in with the sheet; all else is shared, so the two servants
        // stay equally strong. The single personality matters to the talk: level_1_wave_4_data.cpp
        // picks a lone survivor's words after the monster by it, Brave for the servants and
        // Curious for the nobleman.
        return VisitorData{
            .sprite_name = "servant",
            .gender = Gender::Male,
            .healthpointmax = 800,
            .ATK = 75,
            .personalities = {Personality::Brave},
            .sheets = {sheet},
            .sequence_table = 'a',
            .weapon = Weapon::Knife,
            .target_x = x,
            .sprite_type = type,
        };
    };
    // The nobleman must stay first. The wave's data asks for the boss as visitor 1 and keeps his
    // lone lines under that number, so another order would give his words to a servant.
    w.visitors = {
        {
            .sprite_name = "noble_male",
            .gender = Gender::Male,
            .healthpointmax = 1500,
            .ATK = 20,
            .personalities = {Personality::Curious},
            .sheets = {"noble/noble_male_type_a.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Stick,
            .target_x = W / 1.9,
            .sprite_type = 1,
        },
        servant("servant/servant_type_a.png", W / 2.05, 1),
        servant("servant/servant_type_b.png", W / 2.2, 2),
    };
    // All three are alive here, so speakers 2 and 3 are the servants. Visitor 1's second line is
    // kept in slot 3, the rest in slot 1.
    w.dialogue = {
        line(1, says(lines::kW4Arrived), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(lines::kW4WhatNext), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(lines::kW4Missing), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap}),
        line(3, says(lines::kW4Offer), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(lines::kW4Myself), {.ms = 4500, .slot = 1, .wrap = 0}),
        line(1, says(lines::kW4Vow), {.ms = 4500, .slot = 1, .wrap = 0}),
    };
    // The nobleman's order, then a servant's promise in slot 2: the group
    // sets off only when the promise is over.
    w.final_lines = {
        line(1, says(lines::kW4Final1), {.ms = 4500, .slot = 1, .wrap = 0}),
        line(2, says(lines::kW4Final2), {.ms = 3500, .slot = 2, .wrap = 0}),
    };
    run_wave_setup(w);
}

}  // namespace castle
