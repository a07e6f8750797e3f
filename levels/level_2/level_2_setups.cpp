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
// As a double it keeps the fractions in the target_x divisions, W / 2 included. A larger divisor
// stands further left: for a width of 1000, W / 1.9 gives about 526, W / 2.05 about 488 and W /
// 2.2 about 455.
constexpr double W = layout::W;

}  // namespace

// ---------------------------------------------------------------- wave 1: the filmmaker

void Level2Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_90;
    w.spells = spell_sets::kThrillSeekers;
    // The order of this list gives the visitor numbers, from 1, that who, arrive_facing_left and
    // the lines below refer to. Moving an entry means renumbering all of them. No sheets are given
    // here because look_sets supplies them.
    w.visitors = {
        {
            .sprite_name = "tourist_male",
            .gender = Gender::Male,
            .healthpointmax = 1100,
            .ATK = 45,
            .personalities = {Personality::Curious, Personality::Brave, Personality::Joker},
            .sequence_table = 'a',
            .weapon = Weapon::Stick,
            .target_x = W / 1.9,
        },
        {
            .sprite_name = "tourist_male",
            .gender = Gender::Male,
            .healthpointmax = 1250,
            .ATK = 60,
            .personalities = {Personality::Brave, Personality::Joker, Personality::Coward},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.05,
        },
        {
            .sprite_name = "tourist_female",
            .gender = Gender::Female,
            .healthpointmax = 950,
            .ATK = 40,
            .personalities = {Personality::Coward, Personality::Curious, Personality::Paranoid},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.2,
        },
    };
    // The two men wear the two men's looks; the actress one of hers.
    w.look_sets = {
        {.looks = {{.sheet = "tourist/tourist_male_type_a.png", .gender = Gender::Male, .sprite_name = "tourist_male", .sprite_type = 1},
                   {.sheet = "tourist/tourist_male_type_b.png", .gender = Gender::Male, .sprite_name = "tourist_male", .sprite_type = 2}},
         .who = {1, 2}},
        {.looks = {{.sheet = "tourist/tourist_female_type_a.png", .gender = Gender::Female, .sprite_name = "tourist_female", .sprite_type = 1},
                   {.sheet = "tourist/tourist_female_type_b.png", .gender = Gender::Female, .sprite_name = "tourist_female", .sprite_type = 2}},
         .who = {3}},
    };
    // Visitor 2 stands between the other two, so facing left turns him towards the actress and
    // away from the filmmaker.
    w.arrive_facing_left = {2};
    // keyed picks the text by the personality of the visitor it names, here the actress. Her list
    // holds Coward, Curious and Paranoid, so kImpression has to cover those three.
    w.dialogue = {
        line(1, says(l::kLocation), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, keyed(l::kImpression, 3), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(3, says(l::kPermit), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kNoPermit), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kTrailer), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // Kept apart from the dialogue in a list of its own, so the closing call can be changed
    // without touching the talk.
    w.final_lines = {line(1, says(l::kAction), {.ms = 4500, .slot = 1, .wrap = 260})};
    // Up to here the method only fills in data. w is local and handed on nowhere else, so it has
    // to be complete before this call.
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the death sniffer

void Level2Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    // The hunter has three sheets and the dog one, so only the hunter's look can vary. Wave 1
    // picks from look_sets instead and leaves this field alone.
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kThrillSeekers;
    // The hunter must stay first and the dog second, since the lines and climbs go by these
    // numbers. The hunter is the only visitor in these set-ups with sequence table 'b' and a bow.
    // The designators have to follow the order in which the fields are declared; those left out
    // take their defaults.
    w.visitors = {
        {
            .sprite_name = "hunter",
            .gender = Gender::Male,
            .healthpointmax = 1400,
            .ATK = 80,
            .personalities = kAllFive,
            .sheets = {"hunter/hunter_type_a.png", "hunter/hunter_type_b.png", "hunter/hunter_type_c.png"},
            .sequence_table = 'b',
            .weapon = Weapon::Bow,
            .target_x = W / 2,
        },
        {
            .sprite_name = "dog",
            .gender = Gender::Male,
            .healthpointmax = 1000,
            .ATK = 70,
            .personalities = {Personality::Brave},
            .sheets = {"dog/dog.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.2,
        },
    };
    // The dog's place, W / 2.2, is left of the hunter's W / 2, so he looks ahead and away from his
    // master.
    w.arrive_facing_left = {2};
    // Only the last line depends on the hunter's personality. He is given kAllFive, so kHunterMood
    // needs a text for each personality in that list; the dog has one and needs no keyed line.
    w.dialogue = {
        line(2, says(l::kGrowl), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kEasy), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(l::kBarks), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kBlood), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, keyed(l::kHunterMood, 1), {.ms = 3500, .slot = 1, .wrap = 0}),
    };
    // The dog is up first; the hunter follows its nose.
    w.climbs = {climb(2), fade_in_bars({2}), climb(1), fade_in_bars({1})};
    // The dog has the last word, and his bark is given 2000 ms where the other lines of this intro
    // have 3500.
    w.final_lines = {line(1, says(l::kFindIt), {.ms = 3500, .slot = 1, .wrap = 0}), line(2, says(l::kBark), {.ms = 2000, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the curious noble's return

void Level2Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    // Each of the two has exactly one sheet and a set sprite_type, so nothing about their looks is
    // left to chance, unlike the hunter's in wave 3.
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kThrillSeekers;
    // The same nobleman as level 1's, in the same clothes.
    w.visitors = {
        {
            .sprite_name = "noble_male",
            .gender = Gender::Male,
            .healthpointmax = 1600,
            .ATK = 40,
            .personalities = {Personality::Curious},
            .sheets = {"noble/noble_male_type_a.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Stick,
            .target_x = W / 2,
            .sprite_type = 1,
        },
        {
            .sprite_name = "noble_female",
            .gender = Gender::Female,
            .healthpointmax = 1150,
            .ATK = 50,
            .personalities = kAllFive,
            .sheets = {"noble/noble_female.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.2,
            .sprite_type = 1,
        },
    };
    w.arrive_facing_left = {2};
    // The lady's line is keyed by 2, her visitor number, and she draws on kAllFive. In an intro
    // the numbers are always the visitors' own; the change to role 1 for a lone survivor belongs
    // to the event chains.
    w.dialogue = {
        line(1, says(l::kBack), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, keyed(l::kLadyImpression, 2), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kAnswers), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says(l::kAfterMe), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    // climbs is not set, so this pair comes up in the default way; only wave 3 spells out an order
    // of its own.
    run_wave_setup(w);
}

}  // namespace castle
