// Level 12's scenario module: its clean-up, and the set-up and intro of
// each wave.
#include "levels/common/wave_setup.h"
#include "levels/level_12/level_12_lines.h"
#include "levels/level_12/level_12_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_12_lines;
// Target positions in these waves are fractions of W, so a larger divisor gives a smaller x: W / 2
// is 0.5 W and W / 2.2 is about 0.455 W.
constexpr double W = layout::W;

}  // namespace

// ---------------------------------------------------------------- wave 1: the acolyte brothers

void Level12Scenario::wave_1() {
    namespace l = lines::w1;
    // The whole wave is gathered in this local struct, and run_wave_setup(w) at the end works from
    // it. Whatever the wave needs has to be set before that call, since w is gone once the method
    // returns.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_100;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kDabblers;
    const std::vector<std::string> sheets = {"acolyte/acolyte_type_a.png", "acolyte/acolyte_type_b.png",
                                             "acolyte/acolyte_type_c.png", "acolyte/acolyte_type_d.png"};
    // The first hits harder (100 against 90) and the second lasts longer (1700 health against
    // 1500). Designated initializers have to follow the order in which VisitorData declares its
    // fields, or the code does not compile.
    w.visitors = {{
                      .sprite_name = "acolyte",
                      .gender = Gender::Male,
                      .healthpointmax = 1500,
                      .ATK = 100,
                      .personalities = kAllFive,
                      .sheets = sheets,
                      .sequence_table = 'a',
                      .weapon = Weapon::Fist,
                      .target_x = W / 2,
                  },
                  {
                      .sprite_name = "acolyte",
                      .gender = Gender::Male,
                      .healthpointmax = 1700,
                      .ATK = 90,
                      .personalities = kAllFive,
                      .sheets = sheets,
                      .sequence_table = 'a',
                      .weapon = Weapon::Fist,
                      .target_x = W / 2.2,
                  }};
    w.dialogue = {
        line(1, says(l::kTease), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(l::kDoubt), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kWhoElse), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kTavern), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kScold), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kSorry), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kTrust), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // The elder goes up first; the younger's bars fade in as he starts.
    w.climbs = {climb(1), fade_in_bars({1, 2}), climb(2)};
    // Held apart from the dialogue because it is said after the climb, as the wave's closing line.
    w.final_lines = {line(1, says(l::kLookAfter), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the healing priests

void Level12Scenario::wave_2() {
    namespace l = lines::w2;
    // Built like wave 1, but both visitors cast: they use sequence table 'c' and the magic fields,
    // and the spell set is kProfessionals instead of kDabblers.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_100;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kProfessionals;
    const std::vector<std::string> sheets = {"priest/priest_type_a.png", "priest/priest_type_b.png",
                                             "priest/priest_type_c.png"};
    // skill_draw has one entry, so the draw can give nothing but spell 4, the healing one. Its
    // skill_damage is a share of the caster's maximum health, not a number of points: 0.15 of 2500
    // is 375.
    VisitorData first{
        .sprite_name = "priest",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 110,
        .personalities = kAllFive,
        .sheets = sheets,
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 2,
        .magicpointmax = 100,
        .skill_draw = {4},
        .skill_damage = 0.15,
    };
    // The same share heals less here, 0.15 of 2300 being 345, but he has 120 magic against the
    // first priest's 100.
    VisitorData second{
        .sprite_name = "priest",
        .gender = Gender::Male,
        .healthpointmax = 2300,
        .ATK = 130,
        .personalities = kAllFive,
        .sheets = sheets,
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 2.2,
        .magicpointmax = 120,
        .skill_draw = {4},
        .skill_damage = 0.15,
    };
    w.visitors = {first, second};
    w.dialogue = {
        line(1, says(l::kAskFather), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(l::kTavernDetour), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kUneasy), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kProveRight), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kYouth), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.climbs = {climb(1), fade_in_bars({1, 2}), climb(2)};
    w.final_lines = {line(1, says(l::kCaution), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the rival demon hunters

void Level12Scenario::wave_3() {
    namespace l = lines::w3;
    // Neither hunter carries a .sheets list in this wave; their looks come from w.look_sets, so
    // that has to be filled as well as w.visitors.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_100;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kProfessionals;
    // Each hunter draws his own look as he is made, after both spells: the
    // West's a, d or e, the East's b or c.
    auto hunter = [](const char* letter, int type) {
        // The letter and the type number name the same look and must be kept in step, a with 1 up
        // to e with 5: hunter("d", 4) gives demon_hunter/demonhunter_type_d.png with sprite_type
        // 4. The std::string makes the + signs join text, which bare literals can't do.
        return Look{.sheet = std::string("demon_hunter/demonhunter_type_") + letter + ".png",
                    .gender = Gender::Male,
                    .sprite_name = "demon_hunter",
                    .sprite_type = type};
    };
    // The two sets share no look, so the hunters can't come out alike. The numbers in .who are
    // visitor numbers and tie each set to one man.
    w.look_sets = {{.looks = {hunter("a", 1), hunter("d", 4), hunter("e", 5)}, .who = {1}, .drawn_as_made = true},
                   {.looks = {hunter("b", 2), hunter("c", 3)}, .who = {2}, .drawn_as_made = true}};
    // Any of spells 1, 2 and 3 may be drawn, yet skill_damage is the same 200 for each.
    VisitorData first{
        .sprite_name = "demon_hunter",
        .gender = Gender::Male,
        .healthpointmax = 2400,
        .ATK = 85,
        .personalities = {Personality::Coward, Personality::Paranoid},
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 1.9,
        .magicpointmax = 240,
        .skill_draw = {1, 2, 3},
        .skill_damage = 200,
    };
    // His personalities have none in common with the first hunter's, so the two can't share one.
    // He has more health and attack but less magic (220 against 240) and a weaker spell, 135
    // against 200.
    VisitorData second{
        .sprite_name = "demon_hunter",
        .gender = Gender::Male,
        .healthpointmax = 2600,
        .ATK = 95,
        .personalities = {Personality::Curious, Personality::Brave},
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 2.05,
        .magicpointmax = 220,
        .skill_draw = {1, 2, 3},
        .skill_damage = 135,
    };
    w.visitors = {first, second};
    w.dialogue = {
        line(1, says(l::kStopFollowing), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says(l::kWhoFollows), {.ms = 3500, .slot = 2, .wrap = 0}),
        line(1, says(l::kWhyHere), {.ms = 3500, .slot = 2, .wrap = 0}),
        line(2, says(l::kToKill), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kGoHome), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
        line(2, says(l::kBestEast), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kWeShallSee), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says(l::kRace), {.ms = 3500, .slot = 1, .wrap = 260})};
    // They stand as one until the closing line is over, then race apart.
    w.split = SplitIntroEnd{.form = Form::split_1_1, .apart_from_climb = false};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the demon-hunter leader

void Level12Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_100;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kHunterLeader;
    // A single entry in .personalities, .sheets and .skill_draw leaves nothing to chance: he is
    // Brave, wears the leader sheet and has spell 5.
    VisitorData leader{
        .sprite_name = "demon_hunter_leader",
        .gender = Gender::Male,
        .healthpointmax = 3200,
        .ATK = 200,
        .personalities = {Personality::Brave},
        .sheets = {"demon_hunter/demonhunter_leader.png"},
        .sequence_table = 'c',
        .weapon = Weapon::Stick,
        .target_x = W / 1.9,
        .sprite_type = 1,
        .magicpointmax = 280,
        .skill_draw = {5},
        .skill_damage = 250,
    };
    w.visitors = {leader};
    // He looks up the stairs from the door before he climbs.
    w.first_arrival_sequence = Seq::Up;
    // Keeps the Up sequence from running while he stands at the door; otherwise he would seem to
    // climb on the spot.
    w.first_arrival_plays = false;
    w.dialogue = {
        line(1, says(l::kFitting), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kComing), {.ms = 4500, .slot = 1, .wrap = 0}),
    };
    w.climbs = {climb(1), fade_in_bars({1})};
    w.final_lines = {line(1, says(l::kWhichWay), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    // On the ground floor he stands in room 3 at once, wondering which way
    // to go; he sets off when he has said so.
    w.in_room_at_climb = true;
    run_wave_setup(w);
    // Set after run_wave_setup so that this name stands whatever the set-up left in the slot.
    // Index 1 is his visitor number.
    gs().enemy_name[1] = "Heshu";
}

}  // namespace castle
