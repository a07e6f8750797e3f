// Level 20's set-ups and intros: the six soldiers who split three and
// three, the big wave of four with pistols, and the soldiers and healing
// priests who split three and three.
#include "levels/common/wave_setup.h"
#include "levels/level_20/level_20_guards.h"
#include "levels/level_20/level_20_lines.h"
#include "levels/level_20/level_20_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;
namespace lines = level_20_lines;

constexpr const char* kMeleeSheet = "army/army_type_a_lv2.png";
constexpr const char* kRangedSheet = "army/army_type_b_lv2.png";
// The king walks in a nobleman's robes; his kills are the king's own.
constexpr const char* kKingSheet = "noble/noble_male_type_a.png";
const std::array<double, 6> kPlaces = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80, W / 2.2 - 120};

// The army's way of taking the player's spells, and each visitor's own
// sheet as listed.
WaveSetupData soldiers(ScenarioName scenario, const SheetOptions& options) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kSoldiers;
    return w;
}

// In at the place'th of the four places.
VisitorData soldier(OwnSheet v, size_t place) {
    v.x = kPlaces[place];
    return own_sheet_visitor(v);
}
VisitorData melee(double hp, double atk, size_t place) {
    return soldier(
        {.kind = "army_melee_lv2", .sheet = kMeleeSheet, .table = 'a', .weapon = Weapon::Machete, .hp = hp, .atk = atk},
        place);
}


}  // namespace

// ---------------------------------------------------------------- wave 1: all out attack

void Level20Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w = soldiers(ScenarioName::Wave1, enemy_sheet_options_90);
    const std::array<double, 6> hp = {3600, 3400, 3500, 3800, 3700, 3500};
    const std::array<double, 6> atk = {220, 190, 200, 180, 210, 230};
    for (size_t k = 0; k < 6; ++k) w.visitors.push_back(melee(hp[k], atk[k], k));
    w.dialogue = {line(1, says(l::kHoldNothingBack), {.ms = 4000, .slot = 1, .wrap = kBubbleWrap}),
                  line(1, says(l::kSplitUp), {.ms = 4000, .slot = 1, .wrap = kBubbleWrap})};
    w.climbs = climbs_of(6);
    w.final_lines = {line(1, says(l::kMove), {.ms = 2000, .slot = 1, .wrap = 0})};
    w.split = SplitIntroEnd{.form = Form::split_3_3};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the big wave

void Level20Scenario::wave_2() {
    namespace l = lines::w2;
    WaveSetupData w = soldiers(ScenarioName::Wave2, enemy_sheet_options_90);
    const std::array<double, 4> hp = {3500, 3400, 3600, 3300};
    const std::array<double, 4> atk = {330, 240, 260, 300};
    for (size_t k = 0; k < 4; ++k)
        w.visitors.push_back(soldier({.kind = "army_ranged_lv2", .sheet = kRangedSheet, .table = 'b', .weapon = Weapon::Pistol, .hp = hp[k], .atk = atk[k]}, k));
    w.dialogue = {line(1, says(l::kNoRetreat), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    w.climbs = climbs_of(4);
    w.final_lines = {line(1, says(l::kStayTogether), {.ms = 3500, .slot = 1, .wrap = 0}), face({1, 2}, -1), face({3, 4}, +1)};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the mix-up

void Level20Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w = soldiers(ScenarioName::Wave3, enemy_sheet_options_90);
    // Each squad's third is a priest who heals with 0.3 of his maximum
    // health; the priests take the player's spells as priests do.
    auto priest = [this](double hp, double atk, double mp, const char* sheet, int type, size_t place) {
        VisitorData v = soldier({.kind = "priest_lv2", .sheet = sheet, .table = 'c', .weapon = Weapon::Machete, .hp = hp, .atk = atk}, place);
        v.sprite_type = type;
        v.sheet_options = enemy_sheet_options_100;
        v.own_spells = spell_sets::kProfessionals;
        v.magicpointmax = mp;
        v.skill_draw = {4};
        v.skill_damage = 0.3;
        return v;
    };
    w.visitors = {melee(3700, 210, 0),
                  melee(3500, 200, 1),
                  priest(2800, 140, 220, "priest/priest_lv2_type_a.png", 1, 2),
                  melee(3800, 190, 3),
                  melee(3600, 220, 4),
                  priest(2700, 150, 240, "priest/priest_lv2_type_b.png", 2, 5)};
    w.dialogue = {line(1, says(l::kBlessed), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                  line(1, says(l::kSplitUp), {.ms = 3000, .slot = 1, .wrap = kBubbleWrap})};
    w.climbs = climbs_of(6);
    w.final_lines = {line(3, says(l::kGodGuide), {.ms = 2500, .slot = 3, .wrap = 0})};
    w.split = SplitIntroEnd{.form = Form::split_3_3};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the king

void Level20Scenario::wave_4() {
    namespace l = lines::w4;
    auto& s = gs();
    // Two, or four with the king's guard: the platform's draw.
    s.dynamic_enemy_amount = plat::random_int(2) == 1 ? 2 : 4;
    WaveSetupData w = soldiers(ScenarioName::Wave4, enemy_sheet_options_90);
    // The king casts the final slash at the monster (the casters' table,
    // with its "skill").
    VisitorData king{
        .sprite_name = "king",
        .gender = Gender::Male,
        .healthpointmax = 4200,
        .ATK = 260,
        .personalities = {Personality::Brave},
        .sheets = {kKingSheet},
        .sequence_table = 'c',
        .weapon = Weapon::Stick,
        .target_x = W / 2,
        .sprite_type = 1,
        .magicpointmax = 300,
        .skill_draw = {6},
        .skill_damage = 260,
    };
    w.visitors = {king, melee(3900, 240, 2)};
    if (s.dynamic_enemy_amount == 4) w.reserves = {melee(3700, 230, 3), melee(3600, 220, 4)};
    w.dialogue = {line(1, says(l::kEnough), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                  line(2, says(l::kMyLiege), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                  line(1, says(l::kTakeTheEast), {.ms = 4000, .slot = 1, .wrap = kBubbleWrap})};
    w.climbs = {climb(1), fade_in_bars({1}), climb(2), fade_in_bars({2})};
    w.final_lines = {line(2, says(l::kAsYouCommand), {.ms = 2000, .slot = 2, .wrap = 0})};
    w.split = SplitIntroEnd{.form = Form::split_1_1};
    run_wave_setup(w);
    level_20::keep_guard_back();
}

}  // namespace castle
