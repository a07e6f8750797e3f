// Level 16's set-ups and intros: the soldiers sent to try their new pistols,
// the priests and demon hunters who split two and two, and the soldiers who
// escort two priests to the lord.
#include "levels/common/wave_setup.h"
#include "levels/level_16/level_16_lines.h"
#include "levels/level_16/level_16_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
// Standing places are fractions of this width, and a larger divisor means a smaller x. With W at
// 1000, W / 1.9 is about 526, W / 2.05 about 488 and W / 2.2 about 455, so visitor 1 has the
// largest x.
constexpr double W = layout::W;
namespace lines = level_16_lines;

// Fills the three settings that every wave here needs and leaves the rest at their defaults. Each
// call builds a new object, so what one wave adds does not reach another.
WaveSetupData wave_of(ScenarioName scenario, const SheetOptions& options, const SpellSet& spells) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.spells = spells;
    return w;
}

}  // namespace

// ---------------------------------------------------------------- wave 1: the new pistols

void Level16Scenario::wave_1() {
    namespace l = lines::w1;
    WaveSetupData w = wave_of(ScenarioName::Wave1, enemy_sheet_options_90, spell_sets::kSoldiers);
    // Each visitor's sheet is named outright in his own data. Wave 4 leaves this unset and gives
    // its priests a set of looks instead.
    w.sheets = SheetChoice::fixed;
    // The three arrays run in step, index k for visitor k + 1: visitor 2 gets 3000 health, 200
    // attack and W / 2.05. The leader has the most health and the weakest attack.
    const std::array<double, 3> hp = {3200, 3000, 2800};
    const std::array<double, 3> atk = {180, 200, 190};
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    for (size_t k = 0; k < 3; ++k) {
        VisitorData v{
            .sprite_name = "army_ranged",
            .gender = Gender::Male,
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sheets = {"army/army_type_b.png"},
            .sequence_table = 'b',
            .weapon = Weapon::Pistol,
            .target_x = x[k],
            .sprite_type = 1,
        };
        // The place in this list is the visitor's number, which the 1 and 3 in the dialogue below
        // rely on.
        w.visitors.push_back(v);
    }
    const LineOpts long_line{.ms = 4500, .slot = 1, .wrap = 0};
    // Visitors 1 and 3 take turns, and visitor 2 stays silent. Three lines of 4500 ms and three of
    // 3500 ms make 24 seconds of talk.
    w.dialogue = {
        line(1, says(l::kArrived), long_line),
        line(3, says(l::kWhichMission), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kBoth), long_line),
        line(3, says(l::kUnderstood), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kCareful), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says(l::kYesSir), {.ms = 3500, .slot = 1, .wrap = 0}),
    };
    w.final_lines = {line(1, says(l::kStayClose), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the priests and the demon hunters

void Level16Scenario::wave_2() {
    WaveSetupData w = wave_of(ScenarioName::Wave2, enemy_sheet_options_100, spell_sets::kProfessionals);
    w.sheets = SheetChoice::fixed;
    // Healing for the priests; ice and fire for the hunters.
    w.visitors = {
        caster({.kind = "priest", .sheet = "priest/priest_type_a.png", .sprite_type = 1, .hp = 2500, .atk = 110,
                .x = W / 1.9, .mp = 100, .spell = 4, .damage = 0.15}),
        caster({.kind = "demon_hunter", .sheet = "demon_hunter/demonhunter_type_a.png", .sprite_type = 1, .hp = 2400,
                .atk = 85, .x = W / 2.05, .mp = 240, .spell = 2, .damage = 200}),
        caster({.kind = "priest", .sheet = "priest/priest_type_b.png", .sprite_type = 2, .hp = 2600, .atk = 95,
                .x = W / 2.2, .mp = 220, .spell = 4, .damage = 0.15}),
        caster({.kind = "demon_hunter", .sheet = "demon_hunter/demonhunter_type_b.png", .sprite_type = 2, .hp = 2300,
                .atk = 130, .x = W / 2.2 - 40, .mp = 120, .spell = 1, .damage = 135}),
    };
    // The count has to match the four visitors listed above.
    w.climbs = climbs_of(4);
    // The hunter turns to the others for the priest's one word.
    w.final_lines = {face({2}, +1), line(1, says(lines::w2::kSplitUp), {.ms = 3500, .slot = 1, .wrap = 0})};
    // Only this wave ends its intro in a split. The form must agree with the handlers' data, which
    // is built by split_2_2_wave.
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the holy sword

void Level16Scenario::wave_4() {
    namespace l = lines::w4;
    // These options and spells are the soldiers'; the priests carry their own in their visitor
    // data.
    WaveSetupData w = wave_of(ScenarioName::Wave4, enemy_sheet_options_90, spell_sets::kSoldiers);
    const std::vector<std::string> army = {"army/army_type_a.png"};
    VisitorData leader{
        .sprite_name = "army_melee",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 170,
        .personalities = kAllFive,
        .sheets = army,
        .sequence_table = 'a',
        .weapon = Weapon::Machete,
        .target_x = W / 1.9,
    };
    VisitorData soldier{
        .sprite_name = "army_melee",
        .gender = Gender::Male,
        .healthpointmax = 2700,
        .ATK = 140,
        .personalities = kAllFive,
        .sheets = army,
        .sequence_table = 'a',
        .weapon = Weapon::Machete,
        .target_x = W / 2.05,
    };
    // Neither initialiser above sets the sprite type, so both soldiers get it here, to go with the
    // one sheet they share.
    leader.sprite_type = soldier.sprite_type = 1;
    // The priests: cowards both, healers, in two of the three priest sheets.
    auto priest = [this](double hp, double atk, double x, double mp) {
        // No sheet or sprite type is set, since look_sets supplies both. The skill is number 4, as
        // for wave 2's priests, but at 0.3 against their 0.15.
        VisitorData v{
            .sprite_name = "priest_lv2",
            .gender = Gender::Male,
            .healthpointmax = hp,
            .ATK = atk,
            .personalities = {Personality::Coward},
            .sequence_table = 'c',
            .weapon = Weapon::Fist,
            .target_x = x,
            .magicpointmax = mp,
            .skill_draw = {4},
            .skill_damage = 0.3,
            .sheet_options = enemy_sheet_options_100,
            .own_spells = spell_sets::kProfessionals,
        };
        return v;
    };
    // This order numbers the soldiers 1 and 2 and the priests 3 and 4. The look set and the
    // closing turns name them by these numbers, so a change here must be carried there.
    w.visitors = {leader, soldier, priest(2500, 110, W / 2.2, 180), priest(2300, 130, W / 2.2 - 40, 200)};
    // The letter and the sprite type go together: k = 1 gives "priest/priest_lv2_type_a.png" with
    // type 1, k = 3 gives type_c with 3. The cast to char is needed, because 'a' + k - 1 is an int
    // and cannot be appended to a string.
    std::vector<Look> sheets;
    for (int k = 1; k <= 3; ++k)
        sheets.push_back({.sheet = std::string("priest/priest_lv2_type_") + char('a' + k - 1) + ".png",
                          .gender = Gender::Male,
                          .sprite_name = "priest_lv2",
                          .sprite_type = k});
    w.look_sets = {{.looks = sheets, .who = {3, 4}}};
    w.dialogue = {line(1, says(l::kWelcome), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    w.climbs = climbs_of(4);
    // The line comes first, then the turns: soldiers one way, priests the other.
    w.final_lines = {line(1, says(l::kWeProtect), {.ms = 3500, .slot = 1, .wrap = 260}), face({1, 2}, -1),
                     face({3, 4}, +1)};
    // Comes last, since the set-up has to be complete when it is handed over.
    run_wave_setup(w);
}

}  // namespace castle
