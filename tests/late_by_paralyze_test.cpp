// A Paralyze makes a man late to the strike where play alone never does:
// waves played by the runner's own taps, spells that cost nothing. Held on
// his walk to his post, he is shown striking for the rest of it once the
// others have begun, and his arrival turns him and stands him by there.
// Played alike without the spell, he is at his post before the strike and
// strikes with them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/waves/held_watch.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

class LateByParalyze : public RunnerRows {
protected:
    using Lib = LevelControllerSharedLibrary;

    // The three amulets placed, the wave started, its intro skipped and the
    // magic panel shown.
    static void amulets_then_start(RunnerGame& g, int destruction, int prosperity, int madness) {
        std::string script = "frames 5\n";
        for (const auto& [amulet, room] : {std::pair{1, destruction}, {2, prosperity}, {3, madness}})
            script += "tap amulet_button[" + std::to_string(amulet) + "]\nframes 1\ntap room[" +
                      std::to_string(room) + "]\nframes 1\n";
        script += "tap amulet_next_button\nframes 5\ntap start_button\nframes 60\ntap skip_button\nframes 90\n"
                  "tap magic_button\nframes 1\n";
        play(g, script);
    }
    // Frames until `done`, at most `limit`.
    template <class F>
    static bool frames_until(RunnerGame& g, F done, int limit) {
        for (int k = 0; k < limit; ++k) {
            if (done()) return true;
            g.frame();
        }
        return done();
    }
    static void paralyze(RunnerGame& g, int i) {
        g.command("tap spell_button[3]");
        g.command("tap enemy[" + std::to_string(i) + "]");
        g.frame();
    }
    static std::string stand() {
        const auto& s = gs();
        std::string out = "at " + std::to_string(plat::now_ms() / 1000) + " s, room " +
                          std::to_string(s.enemy_group_current_room[1]) + ": ";
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i])
                out += "visitor " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                       s.enemy[i]->sequence() + " at " + std::to_string(s.enemy[i]->x) +
                       (plat::being_moved(s.enemy[i]) ? " walking" : "") + "; ";
        return out;
    }
    static bool walking_to_his_post(int i) {
        const auto& s = gs();
        return has_status(i, Status::Attrctd) && plat::being_moved(s.enemy[i]) && s.enemy[i]->sequence() == "walk";
    }
};

struct Case {
    bool held;
};

class TheFarManOfTwoSoldiers : public LateByParalyze, public ::testing::WithParamInterface<Case> {};

// Level 15 wave 3: the two soldiers break one amulet (the magic opens), then
// walk on to the next, where visitor 1 crosses to its far edge.
TEST_P(TheFarManOfTwoSoldiers, HeldOnHisWayHeIsShownStrikingAsHeWalksOnAndStandsBy) {
    const bool held = GetParam().held;
    RunnerGame g({15, 3, 1, held ? "two_soldiers_held" : "two_soldiers", free_spells_progress(15)});
    HeldWatch watch(g, HeldWatch::Who::everyone);
    auto& s = gs();
    amulets_then_start(g, 7, 12, 14);
    ASSERT_TRUE(frames_until(g, [&] { return s.enemy_group_current_room[1] == 12 && walking_to_his_post(1); }, 60 * 30))
        << stand();
    const auto lib = plat::load_module<Lib>(Lib::kModule);
    if (held) {
        paralyze(g, 1);
        ASSERT_TRUE(lib->player_magic().held(1)) << stand();
    }
    // Visitor 2 at the near edge begins the strike.
    ASSERT_TRUE(frames_until(g, [&] { return s.enemy[2]->sequence() == "attack"; }, 20 * 30)) << stand();
    if (!held) {
        EXPECT_FALSE(plat::being_moved(s.enemy[1])) << "at his post before the strike: " << stand();
        EXPECT_EQ(s.enemy[1]->sequence(), "attack") << stand();
        EXPECT_EQ(watch.fault(), "");
        return;
    }
    ASSERT_TRUE(frames_until(g, [&] { return !lib->player_magic().held(1); }, 10 * 30));
    const int walking_facing = facing(1);
    // The rest of his walk, shown striking.
    int walked = 0;
    for (; plat::being_moved(s.enemy[1]) && walked < 20 * 30; ++walked) {
        ASSERT_EQ(s.enemy[1]->sequence(), "attack") << "frame " << walked << " after his hold: " << stand();
        g.frame();
    }
    EXPECT_GT(walked, 0) << "held, he still reached his post before the strike";
    EXPECT_EQ(s.enemy[1]->sequence(), "standby") << "at his post he stands by: " << stand();
    EXPECT_EQ(facing(1), -walking_facing) << "turned to the amulet";
    EXPECT_EQ(s.enemy[2]->sequence(), "attack");
    EXPECT_EQ(watch.fault(), "");
}

INSTANTIATE_TEST_SUITE_P(Level15Wave3, TheFarManOfTwoSoldiers, ::testing::Values(Case{false}, Case{true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.held ? "paralyzed" : "left_alone";
                         });

}  // namespace
}  // namespace castle::testing
