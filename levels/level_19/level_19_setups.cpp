// Level 19's set-ups and intros: the soldier sent in alone, the two with
// pistols who run in, the two healing priests, and the decoy of four.
#include "levels/common/wave_setup.h"
#include "levels/level_19/level_19_lines.h"
#include "levels/level_19/level_19_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;
namespace lines = level_19_lines;

constexpr const char* kMeleeSheet = "army/army_type_a_lv2.png";

// Each visitor's own sheet, as listed.
WaveSetupData wave_of(ScenarioName scenario, const SheetOptions& options, const SpellSet& spells) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.sheets = SheetChoice::fixed;
    w.spells = spells;
    return w;
}

// The pairs: visitor 1 goes up as visitor 2 arrives; visitor 2's bars fade
// in as it starts its own climb.
Steps pair_climbs(Step (*fade)(Who)) { return {climb(1), fade({1}), fade({2}), climb(2)}; }

}  // namespace

// ---------------------------------------------------------------- wave 1: the lone soldier

void Level19Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w = wave_of(ScenarioName::Wave1, enemy_sheet_options_90, spell_sets::kSoldiers);
    w.visitors = {own_sheet_visitor({.kind = "army_melee_lv2", .sheet = kMeleeSheet, .table = 'a', .weapon = Weapon::Machete, .hp = 3200, .atk = 200, .x = W / 1.9})};
    // He holds the first frame of his climb while he grumbles.
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.dialogue = {line(1, says(l::kOnMyOwn), {.ms = 3500, .slot = 1, .wrap = 0})};
    // The harvest starts as soon as he is up, before his last word.
    w.climbs = {climb(1), fade_in_bars({1}), act([] { gs().blood_harvest_start = true; })};
    w.final_lines = {line(1, says(l::kCurseThem), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the two with pistols

void Level19Scenario::wave_2() {
    WaveSetupData w = wave_of(ScenarioName::Wave2, enemy_sheet_options_90, spell_sets::kSoldiers);
    constexpr const char* sheet = "army/army_type_b_lv2.png";
    w.visitors = {own_sheet_visitor({.kind = "army_ranged_lv2", .sheet = sheet, .table = 'b', .weapon = Weapon::Pistol, .hp = 3200, .atk = 310, .x = W / 2}),
                  own_sheet_visitor({.kind = "army_ranged_lv2", .sheet = sheet, .table = 'b', .weapon = Weapon::Pistol, .hp = 3100, .atk = 200, .x = W / 2.2})};
    w.walk_in_speed = 0.14;
    w.walk_in_sequence = Seq::Run;
    w.climbs = pair_climbs(&fade_in_bars);
    w.final_lines = {line(1, says(lines::w2::kHereWeGo), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the healing priests

void Level19Scenario::wave_3() {
    WaveSetupData w = wave_of(ScenarioName::Wave3, enemy_sheet_options_100, spell_sets::kProfessionals);
    struct Priest {
        double hp, atk, mp;
        const char* sheet;
        int type;
    };
    const std::array<Priest, 2> priests = {{
        {.hp = 2500, .atk = 110, .mp = 180, .sheet = "priest/priest_lv2_type_a.png", .type = 1},
        {.hp = 2300, .atk = 130, .mp = 200, .sheet = "priest/priest_lv2_type_b.png", .type = 2},
    }};
    const std::array<double, 2> x = {W / 2, W / 2.2};
    for (size_t k = 0; k < 2; ++k) {
        const Priest& p = priests[k];
        VisitorData v = own_sheet_visitor({.kind = "priest_lv2", .sheet = p.sheet, .table = 'c', .weapon = Weapon::Machete, .hp = p.hp, .atk = p.atk, .x = x[k]});
        v.sprite_type = p.type;
        // Each heals with 0.3 of its maximum health.
        v.magicpointmax = p.mp;
        v.skill_draw = {4};
        v.skill_damage = 0.3;
        w.visitors.push_back(v);
    }
    // Their magic bars stay hidden until a skip shows them.
    w.climbs = pair_climbs(&fade_in_health_bars);
    w.final_lines = {line(1, says(lines::w3::kGodIsWithUs), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the decoy

void Level19Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w = wave_of(ScenarioName::Wave4, enemy_sheet_options_90, spell_sets::kSoldiers);
    const std::array<double, 4> hp = {3200, 3000, 3500, 3100};
    const std::array<double, 4> atk = {200, 150, 130, 170};
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40};
    for (size_t k = 0; k < 4; ++k)
        w.visitors.push_back(own_sheet_visitor({.kind = "army_melee_lv2", .sheet = kMeleeSheet, .table = 'a', .weapon = Weapon::Machete, .hp = hp[k], .atk = atk[k], .x = x[k]}));
    w.dialogue = {line(1, says(l::kForTheKing), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.climbs = climbs_of(4);
    w.final_lines = {line(1, says(l::kFollowMyStep), {.ms = 3500, .slot = 1, .wrap = 0}), face({1, 2}, -1), face({3, 4}, +1)};
    run_wave_setup(w);
}

}  // namespace castle
