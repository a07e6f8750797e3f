// Wave 2's set-up and intro: father, mother and son walk in and talk,
// climb one after another, and the boy runs off after the smell of cake,
// his parents the other way. Nothing of the castle sees them until the
// groups are handed over.
#include "levels/common/wave_setup.h"
#include "levels/level_2/level_2_scenario.h"
#include "levels/level_2/level_2_wave_2_lines.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

void Level2Scenario::wave_2() {
    using namespace script;
    namespace l = level_2_lines::w2;
    constexpr double W = layout::W;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::by_create_enemy;
    w.spells = spell_sets::kFamily;
    const VisitorData son{
        .sprite_name = "fatboy",
        .gender = Gender::Male,
        .healthpointmax = 1800,
        .ATK = 80,
        .personalities = {Personality::Curious, Personality::Joker},
        .sheets = {"family/fatboy.png"},
        .sequence_table = 'a',
        .weapon = Weapon::Fist,
        .target_x = W / 2.2,
    };
    w.visitors = {
        {
            .sprite_name = "father",
            .gender = Gender::Male,
            .healthpointmax = 1600,
            .ATK = 70,
            .personalities = kAllButParanoid,
            .sheets = {"family/father_type_a.png", "family/father_type_b.png", "family/father_type_c.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 1.9,
        },
        {
            .sprite_name = "mother",
            .gender = Gender::Female,
            .healthpointmax = 1350,
            .ATK = 55,
            .personalities = kAllButParanoid,
            .sheets = {"family/mother_type_a.png", "family/mother_type_b.png", "family/mother_type_c.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2.05,
        },
        son,
    };
    // The boy's arrival starts the talk; his mother turns to answer him.
    w.dialogue = {
        line(1, says(l::kArrival), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says(l::kHungry), {.ms = 3500, .slot = 1, .wrap = 0}),
        act([] { set_facing(2, -1); }),
        line(2, says(l::kJustAte), {.ms = 3500, .slot = 2, .wrap = 0}),
        line(1, says(l::kHistory), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says(l::kSmells), {.ms = 3000, .slot = 3, .wrap = 0}),
        line(2, says(l::kNoGuide), {.ms = 4000, .slot = 2, .wrap = 260}),
    };
    w.final_lines = {
        line(3, says(l::kSnacks), {.ms = 3500, .slot = 3, .wrap = 260}),
        line(2, says(l::kComeBack), {.ms = 3500, .slot = 2, .wrap = 260}),
        line(1, says(l::kLetHimGo), {.ms = 3500, .slot = 1, .wrap = 260}),
        line(2, says(l::kFine), {.ms = 3000, .slot = 2, .wrap = 0}),
    };
    // Apart only from the hand-over: until then no room of theirs is known.
    w.split = SplitIntroEnd{.form = Form::split_2_1, .apart_from_climb = false};
    run_wave_setup(w);
}

}  // namespace castle
