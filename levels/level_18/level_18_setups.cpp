// Level 18's set-ups and intros: four riflemen who walk in, climb one after
// another and set off as one group, and four blades who do the same and then
// go apart in two pairs.
#include "levels/common/wave_setup.h"
#include "levels/level_18/level_18_bombing.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;
namespace lines = level_18_lines;

struct Soldier {
    double hp, atk;
};

// A wave of soldiers, each in his own fixed sheet, all taking the
// player's spells alike.
WaveSetupData soldiers(ScenarioName scenario, const SheetOptions& options) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.spells = spell_sets::kSoldiers;
    w.sheets = SheetChoice::fixed;
    return w;
}

// Four soldiers of one sheet, and the first one's line once all are up.
struct FourSoldiers {
    ScenarioName scenario;
    SheetOptions options;
    const char* kind;
    const char* sheet;
    char table;  // type_a, type_b or type_c
    Weapon weapon;
    std::array<Soldier, 4> stats;
    const char* last_line;
};

// They walk in to W/1.9, W/2.05, W/2.2 and W/2.2 - 40 and climb one after
// another, the last stepping up to where the third climbed; the first
// speaks once all are up.
WaveSetupData four_soldiers(const FourSoldiers& f) {
    WaveSetupData w = soldiers(f.scenario, f.options);
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40};
    for (size_t k = 0; k < 4; ++k) {
        VisitorData v{
            .sprite_name = f.kind,
            .gender = Gender::Male,
            .healthpointmax = f.stats[k].hp,
            .ATK = f.stats[k].atk,
            .personalities = kAllFive,
            .sheets = {f.sheet},
            .sequence_table = f.table,
            .weapon = f.weapon,
            .target_x = x[k],
            .sprite_type = 1,
        };
        w.visitors.push_back(v);
    }
    w.climbs = climbs_of(4);
    // Once the line is over the first two face left, the others right: the
    // way each pair leaves room 3 when they go apart.
    w.final_lines = {line(1, says(f.last_line), {.ms = 3500, .slot = 1, .wrap = 0}), face({1, 2}, -1),
                     face({3, 4}, +1)};
    return w;
}

}  // namespace

// ---------------------------------------------------------------- wave 1: four riflemen

void Level18Scenario::wave_1() {
    run_wave_setup(four_soldiers({.scenario = ScenarioName::Wave1,
                                  .options = enemy_sheet_options_90,
                                  .kind = "army_ranged_lv2",
                                  .sheet = "army/army_type_b_lv2.png",
                                  .table = 'b',
                                  .weapon = Weapon::Pistol,
                                  .stats = {{{.hp = 3200, .atk = 210},
                                             {.hp = 3100, .atk = 200},
                                             {.hp = 3500, .atk = 220},
                                             {.hp = 3300, .atk = 240}}},
                                  .last_line = lines::w1::kCoverMe}));
}

// ---------------------------------------------------------------- wave 2: two pairs of blades

void Level18Scenario::wave_2() {
    WaveSetupData w = four_soldiers({.scenario = ScenarioName::Wave2,
                                     .options = enemy_sheet_options_90,
                                     .kind = "army_melee_lv2",
                                     .sheet = "army/army_type_a_lv2.png",
                                     .table = 'a',
                                     .weapon = Weapon::Machete,
                                     .stats = {{{.hp = 3200, .atk = 200},
                                                {.hp = 3000, .atk = 180},
                                                {.hp = 3500, .atk = 180},
                                                {.hp = 3100, .atk = 220}}},
                                     .last_line = lines::w2::kSplitUp});
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the captain and the bomb squad

void Level18Scenario::wave_4() {
    namespace l = lines::w4;
    // The bomb has not landed yet this wave: a skip replays its outcome.
    bombing->event_triggered = false;
    WaveSetupData w = soldiers(ScenarioName::Wave4, enemy_sheet_options_90);
    const std::array<Soldier, 5> stats = {{{.hp = 3500, .atk = 230},
                                            {.hp = 3200, .atk = 200},
                                            {.hp = 3000, .atk = 150},
                                            {.hp = 3500, .atk = 130},
                                            {.hp = 3100, .atk = 170}}};
    const std::array<double, 5> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80};
    for (size_t k = 0; k < 5; ++k) {
        const bool captain = k == 0;
        VisitorData v{
            .sprite_name = captain ? "army_capt_melee" : "army_melee_lv2",
            .gender = Gender::Male,
            .healthpointmax = stats[k].hp,
            .ATK = stats[k].atk,
            .personalities = kAllFive,
            .sheets = {captain ? "army/army_capt_type_a.png" : "army/army_type_a_lv2.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Machete,
            .target_x = x[k],
            .sprite_type = 1,
        };
        w.visitors.push_back(v);
    }
    // They wait at the foot of the climb while the helicopter does its work.
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.all_arrive_like_first = true;
    w.dialogue = {level_18::helicopter_bombing(bombing)};
    w.climbs = climbs_of(5);
    w.final_lines = {line(1, says(l::kAfterBombing), {.ms = 3500, .slot = 1, .wrap = 0}),
                     line(1, says(l::kSplitUp), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.split = SplitIntroEnd{.form = Form::split_3_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- leaving

void Level18Scenario::memory_cleanup() {
    // Nothing of the bombing outlives the level, nor its engine's sound.
    if (bombing) bombing->remove();
    bombing.reset();
    modules_.release();
}

}  // namespace castle
