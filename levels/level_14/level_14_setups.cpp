// Level 14's scenario module: its clean-up, and the set-up and intro of
// each wave.
#include "levels/common/wave_setup.h"
#include "movement/visitor_walks.h"
#include "levels/level_14/level_14_lines.h"
#include "levels/level_14/level_14_scenario.h"
#include "widgets/textbox_creator.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_14_lines;
// The screen's width; the standing places below are fractions of it, so W / 2.2 lies further left
// than W / 1.9.
constexpr double W = layout::W;
constexpr int kQuitter = Level14Scenario::kQuitter;
constexpr double kRunSpeed = 0.14;
// Slightly beyond the left edge at x = 0.
constexpr double kRunOffX = -15;

// Looks the module up by name at each call, so no pointer to it is kept between steps.
std::shared_ptr<TextboxCreator> boxes() { return plat::load_module<TextboxCreator>(TextboxCreator::kModule); }

// A kind's sheets, a = 1 on: "dir/file_type_a.png" and on.
std::vector<Look> sheets_of(const std::string& dir, const std::string& file, const std::string& sprite_name,
                            const std::string& letters) {
    // For "priest" in both dir and file with letters "abc" this yields priest/priest_type_a.png to
    // priest/priest_type_c.png with sprite types 1 to 3. The type counts the position in letters,
    // not the letter itself: "bc" would give b type 1.
    std::vector<Look> v;
    int k = 1;
    for (char c : letters)
        v.push_back({.sheet = dir + "/" + file + "_type_" + std::string(1, c) + ".png",
                     .gender = Gender::Male,
                     .sprite_name = sprite_name,
                     .sprite_type = k++});
    return v;
}

// The quitter's last word: it turns and runs off the left edge, the line
// up until the run ends; then it is gone, bubble and all.
Step run_off(Words words) {
    // The words are moved into the step because it runs long after run_off has returned and its
    // parameter is gone.
    return [words = std::move(words)](const Next& next) {
        auto& s = gs();
        const Ref o = s.enemy[kQuitter];
        // With no quitter on screen the step passes straight on, so the rest of the dialogue is
        // not held up.
        if (!o) {
            next();
            return;
        }
        auto tb = boxes();
        // The previous bubble goes before enemy_text is overwritten. The new text has to be stored
        // before textbox_enemy is called, which receives only the index.
        tb->remove_textbox_enemy(kQuitter);
        s.enemy_text[kQuitter] = speech_text(kQuitter, words.resolve(), kBubbleWrap);
        tb->textbox_enemy(kQuitter);
        // -1 is left, the direction of the run.
        set_facing(kQuitter, -1);
        walks::walk({.who = kQuitter,
                     .to = kRunOffX,
                     .speed = kRunSpeed,
                     .look = {.seq = Seq::Run},
                     .sets = walks::Sets::as_it_moves},
                    [next] {
                        // Removed before next(), so the priest's following line starts without the
                        // runner or its bubble.
                        remove_quitter();
                        next();
                    });
    };
}

}  // namespace

void keep_quitter_bubble() {
    // The line goes with the runner as far as the screen's edge, no further.
    boxes()->place(kQuitter);
}

void remove_quitter() {
    auto& s = gs();
    // Both the end of the run and an intro skip come here, so the quitter may or may not still
    // exist. Its tweens stop first, leaving none to move an object that has been removed.
    if (Ref o = s.enemy[kQuitter]) {
        plat::cancel_tweens(o);
        plat::remove(s.enemy[kQuitter]);
    }
    // Tested apart from the quitter itself: a leftover text or a leftover box is each reason
    // enough to clear the bubble.
    if (s.enemy_text[kQuitter] || s.enemy_textbox[kQuitter]) boxes()->remove_textbox_enemy(kQuitter);
}

// ---------------------------------------------------------------- wave 1: the priest, his acolytes and the one who quits

void Level14Scenario::wave_1() {
    namespace l = lines::w1;
    // Only collects data; nothing is set up until run_wave_setup receives it at the end, so every
    // field must be filled before that call.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_100;
    w.spells = spell_sets::kDabblers;
    VisitorData priest{
        .sprite_name = "priest",
        .gender = Gender::Male,
        .healthpointmax = 2500,
        .ATK = 110,
        .personalities = kAllFive,
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 1.9,
        .magicpointmax = 100,
        .skill_draw = {4},  // healing
        .skill_damage = 0.15,
        .own_spells = spell_sets::kProfessionals,
    };
    // The acolytes differ only in health, attack and standing place.
    auto acolyte = [](double hp, double atk, double x) {
        return VisitorData{
            .sprite_name = "acolyte",
            .gender = Gender::Male,
            .healthpointmax = hp,
            .ATK = atk,
            .personalities = kAllFive,
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = x,
        };
    };
    // Position decides the number: the priest is visitor 1 and the acolytes 2 to 4. The dialogue,
    // look sets and groups all refer to these numbers, so reordering the list changes who speaks
    // and who walks together.
    w.visitors = {priest, acolyte(1500, 100, W / 2.05), acolyte(1700, 90, W / 2.2), acolyte(1900, 80, W / 2.2 - 40)};
    // Follows the four visitors as number 5, matching kQuitter. Its health and attack are 0
    // because it never fights, and it stands 40 to the left of visitor 4.
    w.walkers = {acolyte(0, 0, W / 2.2 - 80)};
    // The priest's sheet and the acolytes' dealt apart: the quitter wears
    // the acolyte sheet the others left.
    w.look_sets = {{.looks = sheets_of("priest", "priest", "priest", "abc"), .who = {1}},
                   {.looks = sheets_of("acolyte", "acolyte", "acolyte", "abcd"), .who = {2, 3, 4, kQuitter}}};
    const LineOpts slot_1{.ms = 4500, .slot = 1, .wrap = kBubbleWrap};
    // run_off sits between two timed lines and holds the chain until the quitter is out of sight.
    w.dialogue = {
        line(kQuitter, says(l::kQuitterDoubts), slot_1),
        line(1, says(l::kPriestFaith), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(kQuitter, says(l::kQuitterFear), slot_1),
        line(1, says(l::kPriestDuty), slot_1),
        line(kQuitter, says(l::kQuitterVows), slot_1),
        line(1, says(l::kPriestWarning), slot_1),
        run_off(says(l::kQuitterLeaves)),
        line(1, says(l::kPriestAfter), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // Counts the four visitors only; the quitter has left by then.
    w.climbs = climbs_of(4);
    w.final_lines = {line(1, says(l::kSplitUp), {.ms = 5500, .slot = 1, .wrap = kBubbleWrap})};
    // Must agree with the two-and-two controller that the level's wave table gives this wave.
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the demon hunters and the priests

void Level14Scenario::wave_2() {
    namespace l = lines::w2;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_100;
    w.spells = spell_sets::kProfessionals;
    // Lightning and ice for the hunters, healing for the priests.
    w.visitors = {
        caster({.kind = "demon_hunter", .hp = 2400, .atk = 85, .x = W / 1.9, .mp = 240, .spell = 3, .damage = 200}),
        caster({.kind = "demon_hunter", .hp = 2600, .atk = 95, .x = W / 2.05, .mp = 220, .spell = 2, .damage = 135}),
        caster({.kind = "priest", .hp = 2500, .atk = 110, .x = W / 2.2, .mp = 100, .spell = 4, .damage = 0.15}),
        caster({.kind = "priest", .hp = 2300, .atk = 130, .x = W / 2.2 - 40, .mp = 120, .spell = 4, .damage = 0.15}),
    };
    // Five sheets for two hunters and three for two priests leave some unused in each wave; each
    // kind draws from its own set.
    w.look_sets = {{.looks = sheets_of("demon_hunter", "demonhunter", "demon_hunter", "abcde"), .who = {1, 2}},
                   {.looks = sheets_of("priest", "priest", "priest", "abc"), .who = {3, 4}}};
    // The second hunter arrives with his back to the right and stays so until the face step in
    // final_lines turns him.
    w.arrive_facing_left = {2};
    const LineOpts slot_1{.ms = 3500, .slot = 1, .wrap = kBubbleWrap};
    w.dialogue = {
        line(1, says(l::kHuntersArrive), slot_1),
        line(3, says(l::kPriestsWarn), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap}),
        line(1, says(l::kHuntersPaid), slot_1),
        line(4, says(l::kPriestsPray), slot_1),
        line(1, says(l::kHuntersSplit), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says(l::kPriestsAgree), slot_1),
    };
    w.climbs = climbs_of(4);
    // The hunter turns to his partner for the last word.
    w.final_lines = {face({2}, +1), line(1, says(l::kFollowMe), {.ms = 3500, .slot = 1, .wrap = 260})};
    // The same form as wave 1, which puts hunters 1 and 2 in one group and priests 3 and 4 in the
    // other.
    w.split = SplitIntroEnd{.form = Form::split_2_2};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: the deserter and his hunters

void Level14Scenario::wave_3() {
    namespace l = lines::w3;
    // Neither climbs nor split is set in this wave, as the three stay together under the one-group
    // controller.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_100;
    w.spells = spell_sets::kProfessionals;
    // The priest heals; the hunters cast fire and lightning.
    w.visitors = {
        caster({.kind = "priest", .personalities = {Personality::Brave}, .hp = 2500, .atk = 110, .x = W / 1.9,
                .mp = 100, .spell = 4, .damage = 0.15}),
        caster({.kind = "demon_hunter", .hp = 2400, .atk = 85, .x = W / 2.05, .mp = 240, .spell = 1, .damage = 200}),
        caster({.kind = "demon_hunter", .personalities = {Personality::Coward}, .hp = 2600, .atk = 95, .x = W / 2.2,
                .mp = 220, .spell = 3, .damage = 135}),
    };
    w.look_sets = {{.looks = sheets_of("priest", "priest", "priest", "abc"), .who = {1}},
                   {.looks = sheets_of("demon_hunter", "demonhunter", "demon_hunter", "abcde"), .who = {2, 3}}};
    // The first three lines take 4500 ms and the last three 3500.
    const LineOpts long_line{.ms = 4500, .slot = 1, .wrap = kBubbleWrap};
    const LineOpts short_line{.ms = 3500, .slot = 1, .wrap = kBubbleWrap};
    w.dialogue = {
        line(1, says(l::kShareEvenly), long_line),  line(3, says(l::kWhyFather), long_line),
        line(1, says(l::kTwentyYears), long_line),  line(3, says(l::kLeftChurch), short_line),
        line(1, says(l::kNothingStops), short_line), line(3, says(l::kPriestHunter), short_line),
    };
    // A wrap of 0 keeps the prayer on one line.
    w.final_lines = {line(1, says(l::kAmen), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- leaving

void Level14Scenario::memory_cleanup() {
    // Both are filled only by wave 4's revival, and a visit can end while it is still running.
    // They are taken off the screen before the modules are released.
    plat::remove(revive_effect);
    plat::remove(revival_flash);
    modules_.release();
}

}  // namespace castle
