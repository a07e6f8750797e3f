// Level 11's scenario module: its load and clean-up, and the set-up and
// intro of each wave.
#include "levels/common/wave_setup.h"
#include "levels/level_11/level_11_lines.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "levels/level_11/level_11_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_11_lines;
// The target_x values below are fractions of this, some with a fixed 40 or 80 taken off, so a
// change here moves the whole queue but leaves those offsets as they are.
constexpr double W = layout::W;

}  // namespace

// ---------------------------------------------------------------- wave 1: the lone caster

void Level11Scenario::wave_1() {
    namespace l = lines::w1;
    // The plan is a local that ends with this function, so each field has to be set before
    // run_wave_setup(w) at the bottom; one set after that call would come too late.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_100;
    w.spells = spell_sets::kDabblers;
    // Designated initialisers must keep the order in which VisitorData declares its members, or
    // the code does not compile. Sprite name, gender and sheet are left out because w.looks brings
    // them.
    VisitorData caster{
        .healthpointmax = 2000,
        .ATK = 55,
        .personalities = kAllFive,
        .sequence_table = 'c',
        .weapon = Weapon::Knife,
        .target_x = W / 1.9,
        .magicpointmax = 180,
        .skill_draw = {1, 2, 3},
        .skill_damage = 150,
    };
    w.visitors = {caster};
    // A man or a woman; both looks are the sheets' "b" and type 1.
    w.looks = {{.sheet = "blackmagic/blackmagic_male_type_b.png", .gender = Gender::Male, .sprite_name = "blackmagic3_male", .sprite_type = 1},
               {.sheet = "blackmagic/blackmagic_female_type_b.png", .gender = Gender::Female, .sprite_name = "blackmagic3_female", .sprite_type = 1}};
    // Set in this wave and in wave 4, the two with a lone visitor. Waves 2 and 3 leave both
    // arrival fields at their defaults and fill in climbs and split instead.
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.dialogue = {
        line(1, says(l::kGreeting), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kNoCircle), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kComingIn), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says(l::kWhichWay), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.harvest_armed_at_climb = true;
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the reporters

void Level11Scenario::wave_2() {
    namespace l = lines::w2;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_90;
    w.spells = spell_sets::kThrillSeekers;
    // The three arrays are read side by side, index k for visitor k + 1: k = 3 gives visitor 4
    // 1200 health, 85 ATK and a place at W / 2.2 - 40.
    const std::array<double, 4> hp = {1200, 1300, 1400, 1200};
    const std::array<double, 4> atk = {65, 70, 75, 85};
    // Each place has a smaller x than the one before. If W were 1100 they would be about 579, 537,
    // 500 and 460.
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40};
    // The bound 4 has to match the array sizes, the number of looks, climbs_of(4) and the
    // two-and-two form; a larger one would read past the arrays.
    for (size_t k = 0; k < 4; ++k)
        w.visitors.push_back({
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = x[k],
        });
    // Two men and two women, each sheet once.
    w.looks = {{.sheet = "reporter/reporter_male_type_a.png", .gender = Gender::Male, .sprite_name = "reporter_male", .sprite_type = 1},
               {.sheet = "reporter/reporter_male_type_b.png", .gender = Gender::Male, .sprite_name = "reporter_male", .sprite_type = 2},
               {.sheet = "reporter/reporter_female_type_a.png", .gender = Gender::Female, .sprite_name = "reporter_female", .sprite_type = 1},
               {.sheet = "reporter/reporter_female_type_b.png", .gender = Gender::Female, .sprite_name = "reporter_female", .sprite_type = 2}};
    const LineOpts short_line{.ms = 3500, .slot = 1, .wrap = kBubbleWrap};
    const LineOpts long_line{.ms = 4500, .slot = 1, .wrap = kBubbleWrap};
    // Read along each row and then down, the speakers go 1, 2, 1, 4, 1, 3, 1: visitor 1 leads and
    // the other three get one line apiece.
    w.dialogue = {
        line(1, says(l::kScary), short_line),   line(2, says(l::kIsItTrue), short_line),
        line(1, says(l::kSource), long_line),   line(4, says(l::kThreat), long_line),
        line(1, says(l::kConfirm), long_line),  line(3, says(l::kElection), long_line),
        line(1, says(l::kGoIn), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.climbs = climbs_of(4);
    w.final_lines = {line(1, says(l::kSplitUp), {.ms = 5500, .slot = 1, .wrap = 260})};
    // The form makes two pairs, visitors 1 and 2 and visitors 3 and 4, so it fits a wave of
    // exactly four.
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the wardens

void Level11Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    w.spells = spell_sets::kProfessionals;
    // Each warden has 200 less health and 5 less ATK than the one before, from 1900 and 95 for
    // visitor 1 down to 1100 and 75 for visitor 5.
    const std::array<double, 5> hp = {1900, 1700, 1500, 1300, 1100};
    const std::array<double, 5> atk = {95, 90, 85, 80, 75};
    const std::array<double, 5> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80};
    // A change of head count means changing the arrays, this bound, the number of looks,
    // climbs_of(5) and the split form together.
    for (size_t k = 0; k < 5; ++k)
        w.visitors.push_back({
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sequence_table = 'a',
            .weapon = Weapon::Stick,
            .target_x = x[k],
        });
    // Five sheets, one each, in any order.
    for (int v = 1; v <= 5; ++v)
        w.looks.push_back({.sheet = std::string("warden/warden_type_") + char('a' + v - 1) + ".png",
                           .gender = Gender::Male,
                           .sprite_name = "warden",
                           .sprite_type = v});
    const LineOpts long_line{.ms = 4500, .slot = 1, .wrap = kBubbleWrap};
    w.dialogue = {
        line(1, says(l::kSearchOver), long_line),
        line(1, says(l::kNewOrders), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kMurdered), long_line),
        line(1, says(l::kWrongBlame), long_line),
        line(1, says(l::kAnotherCulprit), long_line),
        line(1, says(l::kOperation), long_line),
    };
    w.climbs = climbs_of(5);
    w.final_lines = {line(1, says(l::kFanOut), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    w.split = SplitIntroEnd{.form = Form::split_3_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the detective

void Level11Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    // With fixed sheets the visitor names his own sheet, sprite name and gender, so this wave
    // fills in no looks.
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kProfessionals;
    // The outer braces are the list's and the inner ones its single element's.
    w.visitors = {{
                      .sprite_name = "detective",
                      .gender = Gender::Male,
                      .healthpointmax = 2500,
                      .ATK = 90,
                      .personalities = {Personality::Brave},
                      .sheets = {"detective/detective.png"},
                      .sequence_table = 'a',
                      .weapon = Weapon::Stick,
                      .target_x = W / 1.9,
                  }};
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.dialogue = {
        line(1, says(l::kGhostStories), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kHumanTrick), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says(l::kConMan), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.harvest_armed_at_climb = true;
    // Has to run before the name is written below, since creating the visitor also sets his name
    // and would replace it.
    run_wave_setup(w);
    // His own name, over the one his creation gave him.
    gs().enemy_name[1] = "Shomes";
}

}  // namespace castle
