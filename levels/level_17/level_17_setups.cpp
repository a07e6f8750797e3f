// Level 17's set-ups and intros: the six healing priests who split three
// and three, the three soldiers with pistols, the four with machetes who
// split two and two, and the captain with his three.
#include "levels/common/wave_setup.h"
#include "levels/level_17/level_17_lines.h"
#include "levels/level_17/level_17_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;
namespace lines = level_17_lines;

// Target positions by place, each smaller than the one before: about 0.526 W, 0.488 W and 0.455 W,
// then 40 less than the third. The first visitor therefore ends up at the greatest x.
const std::array<double, 4> kPlaces = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40};

// Each visitor wears its own sheet.
WaveSetupData wave_of(ScenarioName scenario, const SheetOptions& options, const SpellSet& spells) {
    // Fills in only what the level's waves share. The caller still has to add visitors and lines,
    // and climbs or a split where the wave has them, before run_wave_setup.
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.spells = spells;
    w.sheets = SheetChoice::fixed;
    return w;
}
// Waves 2 to 4 start here, differing from the priests' wave in their spell set.
WaveSetupData soldiers(ScenarioName scenario, const SheetOptions& options) {
    return wave_of(scenario, options, spell_sets::kSoldiers);
}

// In at the place'th of the four places.
VisitorData soldier(OwnSheet v, size_t place) {
    // The visitor came in by value, so setting x changes only this copy. The place must be 0 to 3,
    // since the index is not checked.
    v.x = kPlaces[place];
    return own_sheet_visitor(v);
}
// The sheet, the table 'b' and the pistol belong together for this kind; only health, attack and
// place vary. x is left out here because soldier() sets it.
VisitorData gunner(double hp, double atk, size_t place) {
    return soldier(
        {.kind = "army_ranged", .sheet = "army/army_type_b.png", .table = 'b', .weapon = Weapon::Pistol, .hp = hp, .atk = atk},
        place);
}

}  // namespace

// ---------------------------------------------------------------- wave 1: the six priests

void Level17Scenario::wave_1() {
    namespace l = lines::w1;
    // The priests take the 100 sheet options and the professionals' spells, where the soldiers'
    // waves take the 90 options and kSoldiers.
    WaveSetupData w = wave_of(ScenarioName::Wave1, enemy_sheet_options_100, spell_sets::kProfessionals);
    // Three of the second rank, then three; each heals itself with a share
    // of its own health.
    struct Priest {
        const char* kind;
        const char* sheet;
        int type;
        // heal is a fraction, not a number of points: 0.3 for the second rank and 0.15 for the
        // others. It travels in the visitor's skill_damage field.
        double hp, mp, heal, atk;
    };
    // The order decides the numbers and so the groups: the first three become visitors 1 to 3 and
    // group 1, the last three visitors 4 to 6 and group 2. The type starts again at 1 with the
    // second kind.
    const std::array<Priest, 6> priests = {{
        {.kind = "priest_lv2", .sheet = "priest/priest_lv2_type_a.png", .type = 1,
         .hp = 2500, .mp = 180, .heal = 0.3, .atk = 110},
        {.kind = "priest_lv2", .sheet = "priest/priest_lv2_type_b.png", .type = 2,
         .hp = 2300, .mp = 200, .heal = 0.3, .atk = 130},
        {.kind = "priest_lv2", .sheet = "priest/priest_lv2_type_c.png", .type = 3,
         .hp = 2000, .mp = 260, .heal = 0.3, .atk = 120},
        {.kind = "priest", .sheet = "priest/priest_type_a.png", .type = 1,
         .hp = 2500, .mp = 100, .heal = 0.15, .atk = 110},
        {.kind = "priest", .sheet = "priest/priest_type_b.png", .type = 2,
         .hp = 2300, .mp = 120, .heal = 0.15, .atk = 130},
        {.kind = "priest", .sheet = "priest/priest_type_c.png", .type = 3,
         .hp = 2000, .mp = 200, .heal = 0.15, .atk = 120},
    }};
    // Six places are needed and kPlaces has four, so this table repeats those and goes on in steps
    // of 40.
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80, W / 2.2 - 120};
    for (size_t k = 0; k < 6; ++k) {
        const Priest& p = priests[k];
        // Built directly rather than through soldier(), because a priest also needs magic points,
        // a skill and its healing share.
        VisitorData v{
            .sprite_name = p.kind,
            .gender = Gender::Male,
            .healthpointmax = p.hp,
            .ATK = p.atk,
            .personalities = kAllFive,
            .sheets = {p.sheet},
            .sequence_table = 'c',
            .weapon = Weapon::Machete,
            .target_x = x[k],
            .sprite_type = p.type,
            .magicpointmax = p.mp,
            .skill_draw = {4},
            .skill_damage = p.heal,
        };
        w.visitors.push_back(v);
    }
    w.dialogue = {line(1, says(l::kEndTheEvil), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                  line(1, says(l::kBlessing), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap})};
    // The count has to match the visitors pushed above.
    w.climbs = climbs_of(6);
    w.final_lines = {line(1, says(l::kSplitUp), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    // The form must agree with the engine the controller picks for this wave, here the three and
    // three.
    w.split = SplitIntroEnd{.form = Form::split_3_3};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the three soldiers

void Level17Scenario::wave_2() {
    WaveSetupData w = soldiers(ScenarioName::Wave2, enemy_sheet_options_90);
    // Health falls from 3200 to 2800 down the line, while the second gunner has the highest
    // attack, 200.
    w.visitors = {gunner(3200, 180, 0), gunner(3000, 200, 1), gunner(2800, 190, 2)};
    w.final_lines = {line(1, says(lines::w2::kFollowMe), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the four who split

void Level17Scenario::wave_3() {
    WaveSetupData w = soldiers(ScenarioName::Wave3, enemy_sheet_options_90);
    const std::array<double, 4> hp = {2500, 2700, 3000, 3200};
    const std::array<double, 4> atk = {170, 140, 160, 150};
    // k serves as index into both tables and as the place, so visitor 1 gets 2500 health, 170
    // attack and the first place.
    for (size_t k = 0; k < 4; ++k)
        w.visitors.push_back(soldier({.kind = "army_melee",
                                      .sheet = "army/army_type_a.png",
                                      .table = 'a',
                                      .weapon = Weapon::Machete,
                                      .hp = hp[k],
                                      .atk = atk[k]},
                                     k));
    w.climbs = climbs_of(4);
    w.final_lines = {line(1, says(lines::w3::kSplitUp), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the captain and his three

void Level17Scenario::wave_4() {
    WaveSetupData w = soldiers(ScenarioName::Wave4, enemy_sheet_options_90);
    // The captain has his own kind and sheet, so he skips gunner(). The three behind him have the
    // same figures as wave 2's gunners, each one place further back.
    w.visitors = {soldier({.kind = "army_capt_ranged",
                           .sheet = "army/army_capt_type_b.png",
                           .table = 'b',
                           .weapon = Weapon::Pistol,
                           .hp = 3800,
                           .atk = 200},
                          0),
                  gunner(3200, 180, 1), gunner(3000, 200, 2), gunner(2800, 190, 3)};
    w.climbs = climbs_of(4);
    // He sends two one way and two the other as his line ends.
    w.final_lines = {line(1, says(lines::w4::kStayBehindMe), {.ms = 3500, .slot = 1, .wrap = 0}), face({1, 2}, -1),
                     face({3, 4}, +1)};
    // No split is set: the turns above only change which way they face, and the wave is run as one
    // group.
    run_wave_setup(w);
}

}  // namespace castle
