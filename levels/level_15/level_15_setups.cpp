// Level 15's set-ups and intros: the soldier sent alone, the five demon
// hunters who split into three and two, the two soldiers sent after him, and
// the six who split into three and three.
#include "levels/common/wave_setup.h"
#include "levels/level_15/level_15_lines.h"
#include "levels/level_15/level_15_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
// Target places are fractions of W, so they move with the layout; W / 1.9 is about 53% of it and W
// / 2.2 about 45%.
constexpr double W = layout::W;
namespace lines = level_15_lines;

// Fills in what differs between waves at the start; each set-up then adds visitors, dialogue and
// climbs before it hands the result to run_wave_setup.
WaveSetupData wave_of(ScenarioName scenario, const SheetOptions& options, const SpellSet& spells) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.spells = spells;
    return w;
}

// A wave of soldiers: one army sheet for all.
WaveSetupData soldiers(ScenarioName scenario, const SheetOptions& options) {
    // The spell set is fixed here too, so a wave of soldiers with another set has to start from
    // wave_of, as wave 4 does.
    WaveSetupData w = wave_of(scenario, options, spell_sets::kSoldiers);
    w.sheets = SheetChoice::fixed;
    return w;
}

}  // namespace

// ---------------------------------------------------------------- wave 1: the lone soldier

void Level15Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w = soldiers(ScenarioName::Wave1, enemy_sheet_options_90);
    // The same health, attack, sheet and weapon as the first soldier of wave 3; only the target
    // place differs, W / 1.9 here against W / 2 there.
    VisitorData soldier{
        .sprite_name = "army_melee",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 170,
        .personalities = kAllFive,
        .sheets = {"army/army_type_a.png"},
        .sequence_table = 'a',
        .weapon = Weapon::Machete,
        .target_x = W / 1.9,
        .sprite_type = 1,
    };
    w.visitors = {soldier};
    // He holds the first frame of his climb while he looks about.
    w.first_arrival_sequence = Seq::Up;
    // Without this the climb sequence set above would run instead of standing at its first frame.
    w.first_arrival_plays = false;
    w.dialogue = {line(1, says(l::kLookAround), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.final_lines = {line(1, says(l::kWhichWay), {.ms = 3500, .slot = 1, .wrap = 0})};
    // Comes last in each set-up, since it works from the finished data.
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the demon hunters

void Level15Scenario::wave_2() {
    namespace l = lines::w2;
    WaveSetupData w = wave_of(ScenarioName::Wave2, enemy_sheet_options_100, spell_sets::kProfessionals);
    // Each his own spell: lightning, ice, fire, lightning, fire.
    struct Hunter {
        double hp, mp, atk;
        int spell;
        double damage;
    };
    // Entry k describes visitor k + 1. Health rises by 200 from one to the next while magic falls
    // by 20: 2400 and 240 for the first, 3200 and 160 for the last.
    const std::array<Hunter, 5> hunters = {{
        {.hp = 2400, .mp = 240, .atk = 85, .spell = 3, .damage = 200},
        {.hp = 2600, .mp = 220, .atk = 95, .spell = 2, .damage = 135},
        {.hp = 2800, .mp = 200, .atk = 100, .spell = 1, .damage = 170},
        {.hp = 3000, .mp = 180, .atk = 120, .spell = 3, .damage = 180},
        {.hp = 3200, .mp = 160, .atk = 75, .spell = 1, .damage = 250},
    }};
    // The places run from right to left in visitor order. The first three scale with W, while the
    // last two stand a fixed 40 and 80 left of the third, so their spacing stays the same whatever
    // W is.
    const std::array<double, 5> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80};
    for (size_t k = 0; k < 5; ++k) {
        // No sheet or sprite type is set here: the five looks below carry them, together with a
        // weapon of their own.
        VisitorData v{
            .sprite_name = "demon_hunter",
            .gender = Gender::Male,
            .healthpointmax = hunters[k].hp,
            .ATK = hunters[k].atk,
            .personalities = kAllFive,
            .sequence_table = 'c',
            .weapon = Weapon::Fist,
            .target_x = x[k],
            .magicpointmax = hunters[k].mp,
            .skill_draw = {hunters[k].spell},
            .skill_damage = hunters[k].damage,
        };
        w.visitors.push_back(v);
    }
    // Five sheets, one each, in any order; the last two carry a stick.
    for (int k = 1; k <= 5; ++k)
        w.looks.push_back({.sheet = std::string("demon_hunter/demonhunter_type_") + char('a' + k - 1) + ".png",
                           .gender = Gender::Male,
                           .sprite_name = "demon_hunter",
                           .sprite_type = k,
                           .weapon = k >= 4 ? Weapon::Stick : Weapon::Fist});
    w.dialogue = {
        line(1, says(l::kLastChance), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kAnyone), {.ms = 3500, .slot = 3, .wrap = 0}),
        line(1, says(l::kFollowMe), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // The count has to match the visitors pushed above.
    w.climbs = climbs_of(5);
    w.final_lines = {line(1, says(l::kCrystal), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    // The form must agree with the wave's handler data, which split_3_2_wave builds: visitors 1 to
    // 3 in one group, 4 and 5 in the other.
    w.split = SplitIntroEnd{.form = Form::split_3_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the two soldiers

void Level15Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w = soldiers(ScenarioName::Wave3, enemy_sheet_options_90);
    const std::vector<std::string> sheet = {"army/army_type_a.png"};
    VisitorData first{
        .sprite_name = "army_melee",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 170,
        .personalities = kAllFive,
        .sheets = sheet,
        .sequence_table = 'a',
        .weapon = Weapon::Machete,
        .target_x = W / 2,
    };
    // Sturdier than the first but weaker in attack: 2700 health and 140 attack against 2500 and
    // 170.
    VisitorData second{
        .sprite_name = "army_melee",
        .gender = Gender::Male,
        .healthpointmax = 2700,
        .ATK = 140,
        .personalities = kAllFive,
        .sheets = sheet,
        .sequence_table = 'a',
        .weapon = Weapon::Machete,
        .target_x = W / 2.2,
    };
    // Has to come before the next line, because the list there takes copies; a later change to
    // first or second would not reach w.visitors.
    first.sprite_type = second.sprite_type = 1;
    w.visitors = {first, second};
    // They run in; both bars fade in as the second starts his climb.
    w.walk_in_speed = 0.14;
    // Goes with the speed above: the sequence shows the run, the speed moves them.
    w.walk_in_sequence = Seq::Run;
    w.dialogue = {line(1, says(l::kReady), {.ms = 2500, .slot = 1, .wrap = 0}),
                  line(2, says(l::kReadySir), {.ms = 2500, .slot = 1, .wrap = 0}),
                  line(1, says(l::kMoveOut), {.ms = 2500, .slot = 1, .wrap = 0})};
    // Written out instead of climbs_of(2), because the fade of the bars has to stand between the
    // two climbs.
    w.climbs = {climb(1), fade_in_bars({1, 2}), climb(2)};
    w.final_lines = {line(1, says(l::kFollowMe), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the six soldiers

void Level15Scenario::wave_4() {
    namespace l = lines::w4;
    // Not built with soldiers(), which would bring the spell set of waves 1 and 3; the fixed sheet
    // choice is therefore repeated on the next line.
    WaveSetupData w = wave_of(ScenarioName::Wave4, enemy_sheet_options_90, spell_sets::kSixSoldiers);
    w.sheets = SheetChoice::fixed;
    const std::vector<std::string> sheet = {"army/army_type_a.png"};
    // The three arrays are read with one index, so they must keep the same order: k = 1 gives
    // visitor 2 with 2700 health, 140 attack and place W / 2.05. The first two have the health and
    // attack of wave 3's pair.
    const std::array<double, 6> hp = {2500, 2700, 3000, 3200, 3400, 3500};
    const std::array<double, 6> atk = {170, 140, 160, 150, 130, 120};
    // The first five places are those of the hunters in wave 2; the sixth continues the steps of
    // 40, at 120 left of the third.
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80, W / 2.2 - 120};
    for (size_t k = 0; k < 6; ++k) {
        VisitorData v{
            .sprite_name = "army_melee",
            .gender = Gender::Male,
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sheets = sheet,
            .sequence_table = 'a',
            .weapon = Weapon::Machete,
            .target_x = x[k],
            .sprite_type = 1,
        };
        w.visitors.push_back(v);
    }
    w.dialogue = {line(1, says(l::kCountingOnYou), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                  line(1, says(l::kMoveOut), {.ms = 3500, .slot = 3, .wrap = 0})};
    // One climb for each of the six visitors; a change to the loop above needs the same change
    // here.
    w.climbs = climbs_of(6);
    w.final_lines = {line(1, says(l::kWreckItAll), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    // Three and three, as in the data that split_3_3_wave builds for this wave's handlers.
    w.split = SplitIntroEnd{.form = Form::split_3_3};
    run_wave_setup(w);
}

}  // namespace castle
