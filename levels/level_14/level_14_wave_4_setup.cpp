// Wave 4's set-up and intro: the high priest and his fearful priest walk
// in, talk of the holy cross, climb, and go their separate ways.
#include "levels/common/wave_setup.h"
#include "levels/level_14/level_14_scenario.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace l = level_14_lines::w4;
constexpr double W = layout::W;

}  // namespace

// Collects the whole wave in w and hands it over in one call at the end, so a new setting has to
// go above that call.
void Level14Scenario::wave_4() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_100;
    w.spells = spell_sets::kProfessionals;
    VisitorData high{
        .sprite_name = "high_priest",
        .gender = Gender::Male,
        .healthpointmax = 3500,
        .ATK = 150,
        .personalities = kAllFive,
        .sheets = {"priest/priest_leader.png"},
        .sequence_table = 'c',
        .weapon = Weapon::Stick,
        .target_x = W / 1.9,
        .sprite_type = 1,
        .magicpointmax = 100,
        .skill_draw = {4},  // healing
        .skill_damage = 1,
        .own_spells = spell_sets::kSoldiers,
    };
    // His target W / 2.05 is about 0.488 W and the high priest's W / 1.9 about 0.526 W, so they
    // aim about 0.04 W apart, one on either side of the middle. He names no sheets here: the look
    // set below holds his.
    VisitorData priest{
        .sprite_name = "priest",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 110,
        .personalities = {Personality::Coward},
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 2.05,
        .magicpointmax = 100,
        .skill_draw = {4},
        .skill_damage = 0.15,
    };
    // The order makes high visitor 1 and priest visitor 2; the wave's lines, groups and look set
    // count on it.
    w.visitors = {high, priest};
    // The three looks differ in sheet and sprite_type but keep the name and gender of the priest's
    // own entry.
    w.look_sets = {{.looks = {{.sheet = "priest/priest_type_a.png", .gender = Gender::Male, .sprite_name = "priest", .sprite_type = 1},
                              {.sheet = "priest/priest_type_b.png", .gender = Gender::Male, .sprite_name = "priest", .sprite_type = 2},
                              {.sheet = "priest/priest_type_c.png", .gender = Gender::Male, .sprite_name = "priest", .sprite_type = 3}},
                    .who = {2}}};
    // Four lines of 3500 ms make 14000 ms of talk, with the closing line's 4500 ms on top.
    w.dialogue = {
        line(2, says(l::kAfraid), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kHolyCross), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
        line(2, says(l::kHopeNotNeeded), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
        line(1, says(l::kBlessing), {.ms = 3500, .slot = 1, .wrap = 0}),
    };
    w.final_lines = {line(1, says(l::kSplitUp), {.ms = 4500, .slot = 1, .wrap = 260})};
    // They stand as one until the closing line is over, then go apart.
    w.split = SplitIntroEnd{.form = Form::split_1_1, .apart_from_climb = false};
    run_wave_setup(w);
}

}  // namespace castle
