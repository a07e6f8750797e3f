// Wave 3's set-up and intro: the leader, the little brother and the elder
// brother walk in and talk, climb one after another, and the leader splits
// them, the brothers apart. Nothing of the castle sees them until the
// groups are handed over.
#include "levels/common/wave_setup.h"
#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

void Level16Scenario::wave_3() {
    using namespace script;
    namespace l = level_16_lines::w3;
    constexpr double W = layout::W;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kSoldiers;
    const std::vector<std::string> sheet = {"army/army_type_a.png"};
    struct Soldier {
        double hp, atk, x;
    };
    for (const Soldier& k : {Soldier{.hp = 2500, .atk = 170, .x = W / 1.9},
                             Soldier{.hp = 2700, .atk = 140, .x = W / 2.05},
                             Soldier{.hp = 3000, .atk = 160, .x = W / 2.2}}) {
        VisitorData v{
            .sprite_name = "army_melee",
            .gender = Gender::Male,
            .healthpointmax = k.hp,
            .ATK = k.atk,
            .personalities = kAllFive,
            .sheets = sheet,
            .sequence_table = 'a',
            .weapon = Weapon::Machete,
            .target_x = k.x,
            .sprite_type = 1,
        };
        w.visitors.push_back(v);
    }
    // The elder brother's arrival starts the talk; the kid turns to answer.
    w.dialogue = {
        line(3, says(l::kOfferWayOut), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        act([] { set_facing(2, -1); }),
        line(2, says(l::kNotAfraid), {.ms = 3500, .slot = 3, .wrap = 0}),
        line(1, says(l::kLeaderPromise), {.ms = 4500, .slot = 2, .wrap = kBubbleWrap}),
        line(3, says(l::kConscription), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kReassure), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(3, says(l::kVow), {.ms = 3500, .slot = 1, .wrap = 330}),
    };
    for (const char* words : {l::kSplitOrder, l::kObject, l::kPullRank, l::kGiveIn}) {
        const int speaker = words == l::kObject || words == l::kGiveIn ? 3 : 1;
        w.final_lines.push_back(line(speaker, says(words), {.ms = 3500, .slot = 1, .wrap = 260}));
    }
    // Apart only from the hand-over: until then no room of theirs is known.
    w.split = SplitIntroEnd{.form = Form::split_2_1, .apart_from_climb = false};
    run_wave_setup(w);
}

}  // namespace castle
