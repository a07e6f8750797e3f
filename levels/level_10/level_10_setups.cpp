// Level 10's scenario module: its load and clean-up, and the set-up and
// intro of each wave. Wave 1's intro is the teacher's spell lesson, which
// moves on only when each demonstration's effect has played to its end.
#include "combat/create_health_bar.h"
#include "combat/sequence_data.h"
#include "levels/common/wave_setup.h"
#include "levels/level_10/level_10_lines.h"
#include "levels/level_10/level_10_scenario.h"
#include "state/sound_keys.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_10_lines;
// Shorthand for the layout width; the stopping places below are fractions of it.
constexpr double W = layout::W;

constexpr plat::Color kRed{1, 0, 0};
constexpr plat::Color kBlue{0, 0, 1};

constexpr const char* kEffectDir = "assets/graphics/gameplay/magic_spritesheets/";
constexpr int kEffectFrames = 20;
constexpr double kEffectMs = 1000;
// The demonstrations, in the order the teacher shows them.
struct Demo {
    // Only the file name; the constructor puts kEffectDir in front of it.
    const char* sheet;
    const char* word;
    plat::Color colour;
    const char* sound;
};
// The index k ties three things together: this table, lesson_sheets and the calls to
// demonstration(). A fourth spell needs a larger lesson_sheets array as well, since the
// constructor writes one sheet for each entry here, and another call in wave 1's dialogue.
constexpr std::array<Demo, 3> kDemos = {{
    {.sheet = "fire.png", .word = lines::w1::kFire, .colour = kRed, .sound = sounds::kFire},
    {.sheet = "ice.png", .word = lines::w1::kIce, .colour = kBlue, .sound = sounds::kIce},
    {.sheet = "lightning.png", .word = lines::w1::kLightning, .colour = kBlue, .sound = sounds::kLightning},
}};

// The teacher casts demonstration k: the spell's word stays up until its
// effect has played once; the lesson then goes on. An effect taken away
// before its end (the intro skip) ends the lesson there.
Step demonstration(const Level10Scenario& scenario, int k) {
    // The sheet and the sequence are copied when the step is built, so the step does not reach
    // back into the scenario object when it runs later.
    plat::SheetRef sheet = scenario.lesson_sheets[static_cast<size_t>(k)];
    std::vector<plat::Sequence> sequence = scenario.skill_effect_sequence;
    return [k, sheet, sequence](const Next& next) {
        auto& s = gs();
        const Ref teacher = s.enemy[1];
        // Without a teacher the step returns and never calls next, so the rest of the chain does
        // not run.
        if (!teacher) return;
        const Demo& d = kDemos[static_cast<size_t>(k)];
        // He is turned once, for the first spell, and no later demonstration touches his facing.
        // The dialogue turns him again after the lesson.
        if (k == 0) set_facing(1, +1);
        poses().show(1, Seq::Skill);
        auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
        // The text is stored in the state first, then the box is made for visitor 1, and the
        // colour is set last, on the text found in the state at that point.
        s.enemy_text[1] = speech_text(1, d.word);
        boxes->textbox_enemy(1);
        if (s.enemy_text[1]) s.enemy_text[1]->fill = d.colour;
        plat::play_sound(d.sound);
        // The effect joins the teacher's own parent, so his coordinates can be used directly. With
        // the teacher at 300, 200 it is placed at 340, 175.
        Ref fx = plat::new_sprite(teacher->parent(), sheet, sequence);
        fx->x = teacher->x + 40;
        fx->y = teacher->y - 25;
        fx->num = 1;
        fx->play();
        // Keeping the effect in the state lets other code take it away early. The handler below
        // finds it there too and captures nothing but next.
        s.enemy_skill_fx[1] = fx;
        fx->on_sprite([next](const plat::Event& e) {
            // Other sprite events are passed over until the sequence ends. That end depends on
            // loop_count being 1; an endless loop would hold the lesson here.
            if (!sequence_ended(e)) return false;
            auto& st = gs();
            poses().show(1, Seq::Standby);
            plat::load_module<TextboxCreator>(TextboxCreator::kModule)->remove_textbox_enemy(1);
            plat::remove(st.enemy_skill_fx[1]);
            // Called last, after the pose, the box and the effect are cleared. A following step
            // may fill the same slots for visitor 1, and clearing after it would remove the new
            // content.
            next();
            return true;
        });
    };
}

}  // namespace

// One sequence serves all three effects because their sheets share one layout. The sheets are made
// here, before any wave method can run, and demonstration() depends on that.
Level10Scenario::Level10Scenario()
    : skill_effect_sequence{{.name = to_string(Seq::EnemySkillFx), .start = 1, .count = kEffectFrames,
                             .time = kEffectMs, .loop_count = 1}} {
    for (size_t k = 0; k < kDemos.size(); ++k)
        lesson_sheets[k] = plat::make_sheet(std::string(kEffectDir) + kDemos[k].sheet, 56, 102, kEffectFrames,
                                            56 * kEffectFrames, 102);
}

// ---------------------------------------------------------------- wave 1: the teacher and his pupil

void Level10Scenario::wave_1() {
    namespace l = lines::w1;
    // All four set-ups work alike: fill a local WaveSetupData, then hand it to run_wave_setup() as
    // the last act. A field set after that call would have no effect on the wave.
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_100;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kDabblers;
    const std::vector<std::string> sheet = {"blackmagic/blackmagic_male_type_a.png"};
    VisitorData teacher{
        .sprite_name = "blackmagic2_male",
        .gender = Gender::Male,
        .healthpointmax = 1600,
        .ATK = 40,
        .personalities = kAllFive,
        .sheets = sheet,
        .sequence_table = 'c',
        .weapon = Weapon::Knife,
        .target_x = W / 2,
        .magicpointmax = 160,
        .skill_draw = {1, 2, 3},
        .skill_damage = 120,
    };
    // The pupil wears the same sheet as the teacher but has more health, 1800 against 1600, and
    // less magic, 120 against 160. His stopping place is a little left of the teacher's.
    VisitorData pupil{
        .sprite_name = "blackmagic2_male",
        .gender = Gender::Male,
        .healthpointmax = 1800,
        .ATK = 40,
        .personalities = kAllFive,
        .sheets = sheet,
        .sequence_table = 'c',
        .weapon = Weapon::Knife,
        .target_x = W / 2.2,
        .magicpointmax = 120,
        .skill_draw = {1, 2, 3},
        .skill_damage = 120,
    };
    // The order gives the visitor numbers: the teacher is 1 and the pupil 2, as the lines, turns
    // and climbs below expect.
    w.visitors = {teacher, pupil};
    // The demonstration() calls only build steps while this list is made; the spells are cast when
    // the chain reaches them. The pupil's three tries are plain red lines with no effect behind
    // them.
    w.dialogue = {
        line(2, says(l::kWhyHere), {.ms = 3500, .slot = 2, .wrap = 0}),
        line(1, says(l::kMustTrain), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kShame), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kHowMemory), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kWatchMe), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        demonstration(*this, 0),
        pause(1000, 2),
        demonstration(*this, 1),
        pause(1000, 2),
        demonstration(*this, 2),
        pause(1000, 2),
        face({1}, -1),
        line(1, says(l::kYourTurn), {.ms = 3500, .slot = 2, .wrap = 0}),
        face({2}, -1),
        line(2, says(l::kTry1), {.ms = 3500, .slot = 2, .wrap = 0, .colour = kRed}),
        line(2, says(l::kTry2), {.ms = 3500, .slot = 2, .wrap = 0, .colour = kRed}),
        line(2, says(l::kTry3), {.ms = 3500, .slot = 2, .wrap = 0, .colour = kRed}),
        face({2}, +1),
        line(1, says(l::kEnough), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
    };
    // The teacher goes up first; the pupil's bars fade in as he starts.
    w.climbs = {climb(1), fade_in_bars({1, 2}), climb(2)};
    w.final_lines = {line(1, says(l::kFollowMe), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the reporter and the artist

void Level10Scenario::wave_2() {
    namespace l = lines::w2;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kThrillSeekers;
    // She brings her own sheet options, 100, where the wave as a whole uses 90.
    VisitorData artist{
        .sprite_name = "artist",
        .gender = Gender::Female,
        .healthpointmax = 1300,
        .ATK = 70,
        .personalities = kAllFive,
        .sheets = {"reporter/artist.png"},
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 2.2,
        .sheet_options = enemy_sheet_options_100,
    };
    // The reporter must come first: the lines, the climbs and this wave's pair chains all take him
    // as visitor 1 and the artist as visitor 2.
    w.visitors = {
        {
            .sprite_name = "reporter_male",
            .gender = Gender::Male,
            .healthpointmax = 1200,
            .ATK = 65,
            .personalities = kAllFive,
            .sheets = {"reporter/reporter_male_type_a.png", "reporter/reporter_male_type_b.png"},
            .sequence_table = 'a',
            .weapon = Weapon::Fist,
            .target_x = W / 2,
        },
        artist,
    };
    w.dialogue = {
        line(1, says(l::kArrived), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says(l::kScary), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says(l::kThePoint), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says(l::kPrettyGirl), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // Ladies first; the reporter enjoys the view from below.
    w.climbs = {
        climb(2),
        sequence({1}, Seq::Down, false),
        line(1, says(l::kBehind), {.ms = 3500, .slot = 1, .wrap = 0}),
        fade_in_bars({1, 2}),
        climb(1),
    };
    w.final_lines = {line(1, says(l::kGoodSpot), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: four wardens

void Level10Scenario::wave_3() {
    namespace l = lines::w3;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave3;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kProfessionals;
    // Five sheets for four wardens, so with the shuffled choice at least one goes unused if no two
    // share a look.
    const std::vector<std::string> sheets = {"warden/warden_type_a.png", "warden/warden_type_b.png",
                                             "warden/warden_type_c.png", "warden/warden_type_d.png",
                                             "warden/warden_type_e.png"};
    // The three arrays run in parallel, one entry per warden, and their length must match the
    // loop's bound of 4. Health and attack fall together, from 1900 and 95 for warden 1 to 1300
    // and 80 for warden 4.
    const std::array<double, 4> hp = {1900, 1700, 1500, 1300};
    const std::array<double, 4> atk = {95, 90, 85, 80};
    // The places run from right to left. With a width of 800 they would be about 421, 390, 364 and
    // 324.
    const std::array<double, 4> x = {W / 1.9, W / 2.05, W / 2.2, W / 2.2 - 40};
    for (size_t k = 0; k < 4; ++k)
        w.visitors.push_back({
            .sprite_name = "warden",
            .gender = Gender::Male,
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = kAllFive,
            .sheets = sheets,
            .sequence_table = 'a',
            .weapon = Weapon::Stick,
            .target_x = x[k],
        });
    w.dialogue = {line(1, says(l::kDangerous), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    // The count must equal the number of visitors pushed above.
    w.climbs = climbs_of(4);
    w.final_lines = {
        line(1, says(l::kTogether), {.ms = 3500, .slot = 1, .wrap = 260}),
        face({1, 2}, -1),
        face({3, 4}, +1),
    };
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the head warden

void Level10Scenario::wave_4() {
    namespace l = lines::w4;
    WaveSetupData w;
    w.scenario = ScenarioName::Wave4;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::fixed;
    w.spells = spell_sets::kProfessionals;
    // A single visitor, so number 1 is the only one the lines, the climb and the bars may name.
    // Unlike the other waves' visitors he has one fixed personality.
    w.visitors = {{
                      .sprite_name = "head_warden",
                      .gender = Gender::Male,
                      .healthpointmax = 2800,
                      .ATK = 150,
                      .personalities = {Personality::Brave},
                      .sheets = {"warden/head_warden.png"},
                      .sequence_table = 'a',
                      .weapon = Weapon::Machete,
                      .target_x = W / 1.9,
                  }};
    // Only this wave sets the two arrival fields; the others keep the defaults of WaveSetupData.
    w.first_arrival_sequence = Seq::Up;
    w.first_arrival_plays = false;
    w.dialogue = {
        line(1, says(l::kComeOut), {.ms = 4500, .slot = 1, .wrap = 0}),
        line(1, says(l::kNobody), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    // The harvest starts as soon as he is up, before his last word.
    w.climbs = {climb(1), fade_in_bars({1}), act([] { gs().blood_harvest_start = true; })};
    w.final_lines = {line(1, says(l::kHmm), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

}  // namespace castle
