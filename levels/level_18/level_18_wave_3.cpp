// Wave 3: the soldiers (visitors 1 to 3) and the healing priests (4 to 6)
// walk in, climb one after another and go apart; the three-and-three form
// with their words.
#include "levels/level_18/level_18_wave_3.h"

#include "levels/level_18/level_18_handler_data.h"

#include "levels/common/wave_setup.h"
#include "levels/families/handlers_split_3_3.h"
#include "levels/level_18/level_18_scenario.h"
#include "levels/level_18/level_18_wave_3_lines.h"
#include "rules/castle_layout.h"

namespace castle {

namespace {

using namespace script;
using namespace family;
constexpr double W = layout::W;
namespace l = level_18_lines::w3;

Split33Lines words() {
    Split33Lines t;
    t.watch_out = {l::kTrap, 3500, 0};
    // The harvest's words keep their own breaks, and a later harvest gives
    // the group a second before it steps in.
    t.harvest_horror = {l::kHarvest, 3500, 0};
    t.later_harvest_wait = 1000;
    t.amulet_rally = {l::kAmulet, 3500, 0};
    // The cries at the monster and the shouts in the lord's room, each on
    // one line, as long as every wave of the level has them.
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    // Group 2 says the same over its dead whether or not group 1 is still
    // out there.
    t.lone_waiting = t.lone_wiped = {l::kAlonePlea, 3500, kBubbleWrap};
    t.pair_waiting = t.pair_wiped = {l::kSteady, 3500, kBubbleWrap};
    MeetingWords& m = t.meeting;
    m.group1_locked = {l::kShutIn, 3500, 0};
    m.group2_locked = {l::kBehindDoor, 3500, 0};
    m.join_all = {{{l::kThereYouAre, 3500, 0}, {l::kYesMostly, 4500, 0}, {l::kThankGod, 3500, 0}}};
    m.join_some = {{{l::kWhatHappened, 3500, 0}, {l::kDarkPower, 4500, 0}, {l::kMournLater, 3500, kBubbleWrap}}};
    m.join_none = {{{l::kTheBodies, 3500, 0}, {l::kGoOn, 3500, 0}}};
    m.crazy_cries = {{{l::kCrazyCries[0], 1400, 0}, {l::kCrazyCries[1], 1400, 0}, {l::kCrazyCries[2], 1400, 0}}};
    return t;
}


SplitWaveData make_wave_3() { return split_3_3_wave(words()); }

}  // namespace

const family::SplitWaveData& level_18::wave_3() {
    static const family::SplitWaveData w = make_wave_3();
    return w;
}

void Level18Scenario::wave_3() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    w.spells = spell_sets::kSoldiers;
    w.sheets = SheetChoice::fixed;
    const std::array<double, 6> hp = {3200, 3000, 3500, 2500, 2300, 2000};
    const std::array<double, 6> atk = {200, 150, 130, 110, 130, 120};
    const std::array<double, 6> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40, W / 2.2 - 80, W / 2.2 - 120};
    const std::array<double, 3> magic = {180, 200, 260};
    const std::array<const char*, 3> priest_sheet = {"priest/priest_lv2_type_a.png", "priest/priest_lv2_type_b.png",
                                                     "priest/priest_lv2_type_c.png"};
    for (size_t k = 0; k < 6; ++k) {
        const bool priest = k >= 3;
        VisitorData v{
            .sprite_name = priest ? "priest_lv2" : "army_melee_lv2",
            .gender = Gender::Male,
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sheets = {priest ? priest_sheet[k - 3] : "army/army_type_a_lv2.png"},
            .sequence_table = priest ? 'c' : 'a',
            .weapon = Weapon::Machete,
            .target_x = x[k],
            .sprite_type = priest ? static_cast<int>(k) - 2 : 1,
        };
        if (priest) {
            // Healers: one spell, healing, of 0.3 of a comrade's health.
            v.sheet_options = enemy_sheet_options_100;
            v.magicpointmax = magic[k - 3];
            v.skill_draw = {4};
            v.skill_damage = 0.3;
            v.own_spells = spell_sets::kProfessionals;
        }
        w.visitors.push_back(v);
    }
    w.climbs = climbs_of(6);
    w.final_lines = {line(1, says(l::kSplitUp), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    w.split = SplitIntroEnd{.form = Form::split_3_3};
    run_wave_setup(w);
}

}  // namespace castle
