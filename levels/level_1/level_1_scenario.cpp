/*
 * Describes waves 1 and 2 as data and hands each description to run_wave_setup(). Each function
 * fills a local WaveSetupData from scratch, so one wave's set-up leaves nothing behind in the
 * next. The order of w.visitors matters: the first entry is visitor 1, the number that line(),
 * keyed() and the "{k}" names in the texts refer to. Reordering the visitors therefore changes who
 * speaks and who is named.
 */
#include "levels/level_1/level_1_scenario.h"

#include "combat/create_health_bar.h"
#include "combat/sequence_data.h"
#include "levels/common/wave_setup.h"
#include "levels/level_1/level_1_lines.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_1_lines;
constexpr double W = layout::W;

}  // namespace

Level1Scenario::Level1Scenario() = default;

// ---------------------------------------------------------------- wave 1: the honeymoon couple

void Level1Scenario::wave_1() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_90;
    // The husband and the wife each list their own three sheets, unlike the hunters of wave 2, who
    // share one list.
    w.sheets = SheetChoice::by_create_enemy;
    w.spells = spell_sets::kTownsfolk;
    // Both draw from kAllButParanoid, and the intro lines keyed by personality have no paranoid
    // entry; widening the draw means adding those lines first. The stops are fractions of the
    // width: W / 2 is 0.5 W and W / 2.2 about 0.45 W, so the wife halts a little to the left of
    // him.
    w.visitors = {
        {
            .sprite_name = "father",
            .gender = Gender::Male,
            .healthpointmax = 825,
            .ATK = 55,
            .personalities = kAllButParanoid,
            .sheets = {"family/father_type_a.png", "family/father_type_b.png", "family/father_type_c.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2,
        },
        {
            .sprite_name = "mother",
            .gender = Gender::Female,
            .healthpointmax = 625,
            .ATK = 45,
            .personalities = kAllButParanoid,
            .sheets = {"family/mother_type_a.png", "family/mother_type_b.png", "family/mother_type_c.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.2,
        },
    };
    // The number in line() is the speaker and the one in keyed() is whose personality picks the
    // words. They differ in the third line, where the husband speaks but a coward wife gets "Don't
    // worry. Let's find a room."
    w.dialogue = {
        line(1, keyed(lines::kW1Arrival, 1), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, keyed(lines::kW1Impression, 2), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, keyed(lines::kW1Answer, 2), {.ms = 3500, .slot = 1, .wrap = 0}),
    };
    w.final_lines = {line(1, says(lines::kW1Final), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the lost hunters

void Level1Scenario::wave_2() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kThrillSeekers;
    // One list for all three hunters, so a shuffled choice can give any of them any of the three
    // looks.
    const std::vector<std::string> sheets = {"hunter/hunter_type_a.png", "hunter/hunter_type_b.png",
                                             "hunter/hunter_type_c.png"};
    // Stops run from right to left in visitor order: about 0.53 W, 0.49 W and 0.45 W. Visitor 3
    // has to stay the timid one, with the least health and attack, because the dialogue blames
    // "{3}" by number.
    w.visitors = {
        {
            .sprite_name = "hunter",
            .gender = Gender::Male,
            .healthpointmax = 900,
            .ATK = 75,
            .personalities = {Personality::Curious, Personality::Brave},
            .sheets = sheets,
            .sequence_table = 'b',
            .weapon = Weapon::Bow,
            .target_x = W / 1.9,
        },
        {
            .sprite_name = "hunter",
            .gender = Gender::Male,
            .healthpointmax = 900,
            .ATK = 65,
            .personalities = {Personality::Curious, Personality::Joker},
            .sheets = sheets,
            .sequence_table = 'b',
            .weapon = Weapon::Bow,
            .target_x = W / 2.05,
        },
        {
            .sprite_name = "hunter",
            .gender = Gender::Male,
            .healthpointmax = 700,
            .ATK = 55,
            .personalities = {Personality::Coward, Personality::Paranoid},
            .sheets = sheets,
            .sequence_table = 'b',
            .weapon = Weapon::Bow,
            .target_x = W / 2.2,
        },
    };
    // Each line's slot is its speaker's number here, so the order 1, 3, 2, 1 shows in both
    // columns.
    w.dialogue = {
        line(1, says(lines::kW2Blame), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says(lines::kW2Protest), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap}),
        line(2, says(lines::kW2Rest), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
        line(1, says(lines::kW2Grumble), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // The longest line of the intro, hence a wrap width of its own in place of kBubbleWrap.
    w.final_lines = {line(1, says(lines::kW2Final), {.ms = 3500, .slot = 1, .wrap = 260})};
    run_wave_setup(w);
}

}  // namespace castle
