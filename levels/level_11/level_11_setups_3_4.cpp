// Level 11's set-ups of its last two waves: the five wardens who split
// into three and two, and the detective alone.
#include "levels/common/wave_setup.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "levels/level_11/level_11_scenario.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_11_lines;
constexpr double W = layout::W;

const std::vector<Personality> kAllFive = {Personality::Curious, Personality::Brave, Personality::Coward, Personality::Joker, Personality::Paranoid};

}  // namespace

// ---------------------------------------------------------------- wave 3: the wardens

void Level11Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    // Waves 3 and 4 in this file carry the same four values, 0.1, 0.04, 3000 and 6; a change meant
    // for both has to be made twice.
    w.wrath_damage = 0.1;
    w.shock_damage = 0.04;
    w.paralyzer_time = 3000;
    w.slash_chance = 6;
    const std::array<double, 5> hp = {1900, 1700, 1500, 1300, 1100};
    const std::array<double, 5> atk = {95, 90, 85, 80, 75};
    const std::array<double, 5> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80};
    // The values go by position, health third, ATK fourth and target x last, so a member added to
    // or moved within VisitorData shifts them. With k = 4, visitor 5 gets 1100, 75 and W / 2.2 -
    // 80. Sheet, gender and sprite name come from the looks below.
    for (size_t k = 0; k < 5; ++k) w.visitors.push_back({"", "", hp[k], atk[k], kAllFive, {}, 'a', "stick", x[k]});
    // Five sheets, one each, in any order.
    for (int v = 1; v <= 5; ++v)
        w.looks.push_back({std::string("warden/warden_type_") + char('a' + v - 1) + ".png", "male", "warden", v});
    const LineOpts brief{.ms = 4500, .slot = 1, .wrap = 240};
    w.dialogue = {
        line(1, says(l::kSearchOver), brief),
        line(1, says(l::kNewOrders), {.ms = 3500, .slot = 1, .wrap = 240}),
        line(1, says(l::kMurdered), brief),
        line(1, says(l::kWrongBlame), brief),
        line(1, says(l::kAnotherCulprit), brief),
        line(1, says(l::kOperation), brief),
    };
    // One after another; the last two step up to where the third climbed.
    w.climbs = {
        climb(1), fade_in_bars({1}), climb(2), fade_in_bars({2}), climb(3), fade_in_bars({3}),
        walk(4, at(W / 2.2), {.speed = kIntroSpeed, .anim = Anim::walk}), climb(4), fade_in_bars({4}),
        walk(5, at(W / 2.2), {.speed = kIntroSpeed, .anim = Anim::walk}), climb(5), fade_in_bars({5}),
    };
    w.final_lines = {line(1, says(l::kFanOut), {.ms = 5500, .slot = 1, .wrap = 240})};
    // Groups are numbered from 1, so entry 0 is an empty filler: entry 1 holds visitors 1 to 3 and
    // entry 2 holds 4 and 5. The count n covers both lists and has to agree with them.
    w.split = SplitIntroEnd{.n = 5, .members = {{{}, {1, 2, 3}, {4, 5}}}};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the detective

void Level11Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::fixed;
    w.wrath_damage = 0.1;
    w.shock_damage = 0.04;
    w.paralyzer_time = 3000;
    w.slash_chance = 6;
    // One visitor, again given by position. Unlike the wardens he has a single personality and
    // brings his own sheet, which goes with SheetChoice::fixed above.
    w.visitors = {{"detective", "male", 2500, 90, {Personality::Brave}, {"detective/detective.png"}, 'a', "stick", W / 1.9}};
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.dialogue = {
        line(1, says(l::kGhostStories), {.ms = 4500, .slot = 1, .wrap = 240}),
        line(1, says(l::kHumanTrick), {.ms = 4500, .slot = 1, .wrap = 240}),
    };
    // Just the slot is given, so ms and wrap take the defaults that LineOpts declares.
    w.final_lines = {line(1, says(l::kConMan), {.slot = 1})};
    run_wave_setup(w);
    // His own name, over the one his creation gave him.
    gs().enemy_name[1] = "Shomes";
}

}  // namespace castle
