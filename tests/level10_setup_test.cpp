// Level 10's set-ups and intros: the spell lesson that moves on only when
// each effect has played out, the looks dealt to the visitors, the climbs
// and the hand-over, and the same end state when an intro is skipped.
#include <set>

#include "levels/level_10/level_10_lines.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level10_setup_test {

namespace lines = level_10_lines;

// Counts nothing but "play" entries, so another operation logged for the same sound does not pass.
// The log keeps growing until take_sound_log empties it, so a match may be as old as the last
// emptying.
bool sound_played(const std::string& key) {
    for (const auto& e : plat::sound_log())
        if (e.op == "play" && e.sound == key) return true;
    return false;
}

TEST_F(Level10Test, TheLessonMovesOnOnlyWhenEachEffectHasPlayedOut) {
    enter();
    press_start();
    auto& s = gs();
    ASSERT_EQ(s.scenario, ScenarioName::Wave1);
    EXPECT_EQ(s.enemy_magicpointmax[1], 160.0);
    EXPECT_EQ(s.enemy_magicpointmax[2], 120.0);
    // The spell dealt to each visitor is stored twice, as a number and as a name, and the two must
    // agree: 1 is fire, 2 ice, 3 lightning. An unset number reads as 0 and stops the test at the
    // lower bound.
    for (int i : {1, 2}) {
        const int spell = s.enemy_skill_type_num[i].value_or(0);
        ASSERT_GE(spell, 1);
        ASSERT_LE(spell, 3);
        EXPECT_EQ(s.enemy_skill_type[i], std::string(spell == 1 ? "fire" : spell == 2 ? "ice" : "lightning"));
    }

    // The casts in the order the lesson must show them, each word with its sound. The colours
    // below share the index k, and ice and lightning are both blue.
    const std::array<std::pair<const char*, const char*>, 3> casts = {
        {{lines::w1::kFire, "sfx39"}, {lines::w1::kIce, "sfx40"}, {lines::w1::kLightning, "sfx41"}}};
    const std::array<plat::Color, 3> colours = {plat::Color{1, 0, 0}, plat::Color{0, 0, 1}, plat::Color{0, 0, 1}};
    for (size_t k = 0; k < casts.size(); ++k) {
        ASSERT_TRUE(run_until([&] { return bool(s.enemy_skill_fx[1]); })) << "cast " << k;
        // Keeps its own reference to this effect, so that the check after the pause can tell the
        // same effect still standing there from a new one put in its place.
        const Ref fx = s.enemy_skill_fx[1];
        EXPECT_EQ(said(1), casts[k].first);
        EXPECT_EQ(s.enemy_text[1]->fill, colours[k]);
        EXPECT_TRUE(sound_played(casts[k].second));
        EXPECT_EQ(s.enemy[1]->sequence(), "skill");
        EXPECT_EQ(s.enemy[1]->xscale, 1);
        // The effect stands 40 to the right of the caster, on the side he faces at xscale 1, and
        // 25 above him, as y grows downwards.
        EXPECT_DOUBLE_EQ(fx->x, s.enemy[1]->x + 40);
        EXPECT_DOUBLE_EQ(fx->y, s.enemy[1]->y - 25);
        // Held back, the effect holds the lesson: the word stays, nothing follows.
        fx->pause();
        run_ms(3000);
        EXPECT_EQ(said(1), casts[k].first);
        EXPECT_TRUE(s.enemy_skill_fx[1] == fx);
        fx->play();
        ASSERT_TRUE(run_until([&] { return !s.enemy_skill_fx[1]; }));
        EXPECT_EQ(s.enemy[1]->sequence(), "standby");
        EXPECT_FALSE(s.enemy_text[1]);
        // Empties the log, so that the next round cannot pass on an earlier cast's sound and the
        // pupil's part starts from silence.
        plat::take_sound_log();
    }

    // The pupil's three tries: words, nothing else.
    ASSERT_TRUE(run_until([&] { return said(2) == lines::w1::kTry1; }));
    EXPECT_EQ(s.enemy[2]->xscale, -1);
    // The first try has been waited for above, so two are left. Each is a red word with no effect
    // on either visitor, and the pupil stays in standby instead of taking the skill pose.
    for (const char* word : {lines::w1::kTry2, lines::w1::kTry3}) {
        ASSERT_TRUE(run_until([&] { return said(2) == word; }));
        EXPECT_EQ(s.enemy_text[2]->fill, (plat::Color{1, 0, 0}));
        EXPECT_FALSE(s.enemy_skill_fx[1]);
        EXPECT_FALSE(s.enemy_skill_fx[2]);
        EXPECT_EQ(s.enemy[2]->sequence(), "standby");
    }
    // The log was last emptied after the third cast, so an empty one here means that all three
    // tries went by without a sound.
    EXPECT_TRUE(plat::take_sound_log().empty());

    ASSERT_TRUE(run_until(released));
    EXPECT_EQ(s.enemy_group_current_room[1], 3);
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_TRUE(s.enemy_movement_randomizer[1]);
    // A lesson played to its end leaves the two facing opposite ways; a skipped one leaves both at
    // -1.
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    EXPECT_EQ(s.enemy[2]->xscale, 1);
    for (int i : {1, 2}) {
        EXPECT_NEAR(s.enemy[i]->y, kGroundY, 1e-6);
        // The list holds pointers to the state's own references. Each bar is checked to exist
        // before its alpha is read.
        for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                               &s.enemy_magicbar[i]}) {
            ASSERT_TRUE(*bar);
            EXPECT_EQ((*bar)->alpha, 1);
        }
    }
}

TEST_F(Level10Test, SkippingDuringACastEndsTheLessonWithTheSkipsEndState) {
    enter();
    press_start();
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return bool(s.enemy_skill_fx[1]); }));
    tap_skip();
    // The effect and the word must be gone by now, without waiting for the fader, which is awaited
    // separately below.
    run_ms(1100);
    EXPECT_FALSE(s.enemy_skill_fx[1]);
    EXPECT_FALSE(s.enemy_text[1]);
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; }));
    EXPECT_TRUE(released());
    // The skip puts the visitors at fixed places, the second a little to the left of the first: W
    // / 2.2 is less than W / 2.
    EXPECT_DOUBLE_EQ(s.enemy[1]->x, W / 2);
    EXPECT_DOUBLE_EQ(s.enemy[2]->x, W / 2.2);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy[i]->xscale, -1);
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
        EXPECT_EQ(s.enemy_magicbar_frame[i]->alpha, 1);
    }
    // No later lesson step: no other spell word, no pupil's try.
    groups::stop(1);  // keep them where they stand
    // The skip fell in the first cast, so ice would be the next spell and the first try the
    // pupil's opening word. Either one within these 360 frames would mean that a lesson step
    // outlived the skip.
    for (int f = 0; f < 30 * 12; ++f) {
        plat::step_frame();
        ASSERT_NE(said(1), lines::w1::kIce);
        ASSERT_NE(said(2), lines::w1::kTry1);
    }
}

TEST_F(Level10Test, TheReporterWearsOneOfTwoLooksAndTheArtistClimbsFirst) {
    std::set<int> looks;
    // Every seed gets a fresh level inside one test. GoogleTest has already called SetUp before
    // this body and calls TearDown again after it, so both have to bear being run twice in a row.
    for (int seed = 1; seed <= 12; ++seed) {
        SetUp();
        plat::seed_random(static_cast<uint64_t>(seed));
        enter();
        start_wave(2);
        auto& s = gs();
        ASSERT_EQ(s.scenario, ScenarioName::Wave2);
        const int look = s.enemy_sprite_type[1].value_or(0);
        looks.insert(look);
        std::string reporter = "assets/graphics/gameplay/enemy_spritesheets/reporter/reporter_male_type_";
        // Look 1 gives the picture ending in "a.png", anything else "b.png". An unset look would
        // be collected as 0 and fail the comparison of the set at the end.
        reporter.append(look == 1 ? "a" : "b").append(".png");
        EXPECT_EQ(s.enemy[1]->image, reporter);
        EXPECT_EQ(s.enemy[2]->image, "assets/graphics/gameplay/enemy_spritesheets/reporter/artist.png");
        EXPECT_EQ(s.enemy_sprite_type[2], 1);
        EXPECT_EQ(s.enemy_sprite_name[1], "reporter_male");
        EXPECT_EQ(s.enemy_sprite_name[2], "artist");
        EXPECT_FALSE(s.enemy_magicbar[1]);
        EXPECT_FALSE(s.enemy_magicbar[2]);
        // Later seeds are needed just for the look they deal. They must tear down here, because
        // continue passes over the TearDown at the loop's end.
        if (seed > 1) {
            TearDown();
            continue;
        }
        // The first run plays the intro out.
        ASSERT_TRUE(run_until([&] { return s.enemy[2]->sequence() == "up"; }));
        // A y greater than the ground's means the reporter is still below it while the artist is
        // climbing.
        EXPECT_GT(s.enemy[1]->y, kGroundY);
        ASSERT_TRUE(run_until([&] { return said(1) == lines::w2::kBehind; }));
        EXPECT_EQ(s.enemy[1]->sequence(), "down");
        EXPECT_FALSE(s.enemy[1]->playing());
        // The artist's bar exists but is still hidden, though he climbed first. Both bars begin to
        // show once the reporter climbs too; a second later they need only be above 0, as they may
        // still be fading in.
        EXPECT_EQ(s.enemy_healthbar[2]->alpha, 0);
        ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "up"; }));
        run_ms(1000);
        EXPECT_GT(s.enemy_healthbar[2]->alpha, 0);
        EXPECT_GT(s.enemy_healthbar[1]->alpha, 0);
        ASSERT_TRUE(run_until(released));
        EXPECT_EQ(s.enemy[1]->xscale, -1);
        EXPECT_EQ(s.enemy_room_pos[1], 3);
        EXPECT_EQ(s.enemy_room_pos[2], 3);
        TearDown();
    }
    // Both looks must turn up within the twelve seeds, and no other value. With fixed seeds the
    // outcome is the same on each run.
    EXPECT_EQ(looks, (std::set<int>{1, 2}));
}

TEST_F(Level10Test, FourWardensFourLooksAndTheirEndFacings) {
    enter();
    start_wave(3);
    auto& s = gs();
    ASSERT_EQ(s.enemy_number, 4);
    std::set<int> types;
    for (int i = 1; i <= 4; ++i) {
        const int t = s.enemy_sprite_type[i].value_or(0);
        types.insert(t);
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 5);
        std::string warden = "assets/graphics/gameplay/enemy_spritesheets/warden/warden_type_";
        // Turns the look into its letter, 1 into 'a' and 5 into 'e'. The bounds asserted above
        // keep the letter within that range.
        warden.append(1, static_cast<char>('a' + t - 1)).append(".png");
        EXPECT_EQ(s.enemy[i]->image, warden);
        EXPECT_EQ(s.enemy_sprite_name[i], "warden");
        EXPECT_FALSE(s.enemy_magicbar[i]);
    }
    // Four different values out of five possible looks: no two wardens may look alike.
    EXPECT_EQ(types.size(), 4u);

    // The fourth steps into the third's place only once the third is up.
    ASSERT_TRUE(run_until([&] { return s.enemy[3]->sequence() == "up"; }));
    // The fourth waits 40 to the left of the climbing place, walks those 40 once the third is in
    // standby, and then climbs at W / 2.2 himself.
    EXPECT_NEAR(s.enemy[4]->x, W / 2.2 - 40, 1e-6);
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "walk"; }));
    EXPECT_EQ(s.enemy[3]->sequence(), "standby");
    ASSERT_TRUE(run_until([&] { return s.enemy[4]->sequence() == "up"; }));
    EXPECT_NEAR(s.enemy[4]->x, W / 2.2, 1e-6);

    ASSERT_TRUE(run_until([&] { return said(1) == lines::w3::kTogether; }));
    EXPECT_FALSE(s.blood_harvest_start);
    // Not handed over yet: no room is written while the last line runs.
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    ASSERT_TRUE(run_until(released));
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    EXPECT_EQ(s.enemy[2]->xscale, -1);
    // The wardens end in two pairs facing apart, the first two at -1 and the last two at 1.
    EXPECT_EQ(s.enemy[3]->xscale, 1);
    EXPECT_EQ(s.enemy[4]->xscale, 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(s.enemy[i]->y, kGroundY, 1e-6);
        EXPECT_EQ(s.enemy_room_pos[i], 3);
    }
}

TEST_F(Level10Test, TheHeadWardensHarvestStartsBeforeHisLastWord) {
    enter();
    start_wave(4);
    auto& s = gs();
    ASSERT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    EXPECT_EQ(s.enemy_sprite_name[1], "head_warden");
    ASSERT_TRUE(run_until([&] { return said(1) == lines::w4::kComeOut; }));
    EXPECT_EQ(s.enemy[1]->sequence(), "up");
    EXPECT_FALSE(s.enemy[1]->playing());
    EXPECT_EQ(s.enemy[1]->xscale, -1);
    ASSERT_TRUE(run_until([&] { return s.blood_harvest_start; }));
    // Taken on the frame the harvest starts. The hand-over must follow 3500 ms later; the 40 ms of
    // play allow for time moving in whole frames.
    const double up = plat::now_ms();
    EXPECT_EQ(said(1), lines::w4::kHmm);
    // The harvest's start is not yet the hand-over: his group has not been set in action while the
    // last word is up.
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    ASSERT_TRUE(run_until(released));
    EXPECT_NEAR(plat::now_ms() - up, 3500, 40);
    // From there the controller walks him on.
    const double x = s.enemy[1]->x;
    run_ms(1000);
    EXPECT_NE(s.enemy[1]->x, x);

}

// A skip at any moment of any intro leaves the same end state.
namespace a_skip_at_any_moment_gives_the_skips_end_state {

// One row: the wave, and how long its intro runs before the skip is tapped.
struct Case {
    int wave;
    double after_ms;
};

class Level10ASkipAtAnyMomentGivesTheSkipsEndState : public Level10Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level10ASkipAtAnyMomentGivesTheSkipsEndState, Case) {
    const Case c = GetParam();
    enter();
    start_wave(c.wave);
    run_ms(c.after_ms);
    // Proves that the row's moment still lies within the intro. If a shorter intro had already
    // ended, the row would stop here instead of tapping a button that is gone.
    ASSERT_TRUE(gs().skip_button) << c.wave << " at " << c.after_ms;
    tap_skip();
    auto& s = gs();
    ASSERT_TRUE(run_until([&] { return !s.screen_fader; })) << c.wave;
    // The number of visitors comes from the wave's own configuration, so a row need not carry it.
    const WaveConfig spec = controller()->config(c.wave);
    EXPECT_TRUE(released()) << c.wave << " at " << c.after_ms;
    for (int i = 1; i <= spec.n; ++i) {
        EXPECT_EQ(s.enemy_room_pos[i], 3);
        EXPECT_FALSE(s.enemy_text[i]);
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Level10Test, Level10ASkipAtAnyMomentGivesTheSkipsEndState,
                         ::testing::Values(Case{1, 1500}, Case{1, 9000}, Case{2, 16000}, Case{3, 7000},
                                           Case{3, 12500}, Case{4, 9000}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest needs a different name for each row. Waves 1 and 3 both
                             // appear twice, so the moment has to be part of the name.
                             return row_name(info, case_name("wave " + std::to_string(info.param.wave) + " at",
                                                             info.param.after_ms));
                         });

}  // namespace a_skip_at_any_moment_gives_the_skips_end_state

}  // namespace
}  // namespace castle::testing
