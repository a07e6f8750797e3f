// Level 19's wave 4, the decoy of four: where each stands at a trap by how
// many live, the closing step at each count and when a member dies before
// it (nobody waits for the dead, the rest still set the trap working and
// strike), the first lines by case, and the counting conclusions' cases.
#include <algorithm>

#include "levels/level_19/level_19_lines.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level19_decoy_test {

namespace l = level_19_lines::w4;
using Who = std::vector<int>;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;

class Level19DecoyTest : public Level19Test {
protected:
    // The four stand held in `room` facing left, with a trap of `kind` in
    // slot `room` there; the controller's scan meets it in the next frame.
    void meet_trap(int room, const std::string& kind, const Who& dead = {}) {
        release_by_skip(4);
        kill(dead);
        plat::step_frame();
        put_group_in(room, 4);
        for (int i = 1; i <= 4; ++i) set_facing(i, -1);
        build_trap(room, room, kind);
        if (kind == spelling(TrapKind::BloodHarvest)) gs().trap[room].trap_name = TrapKind::BloodHarvestTransformed;
        gs().trap_currentHP[room] = 600.0;
        record_calls();
    }
    // Handed back: the flag up, or taken already by the group's next step.
    static bool walking_on() {
        const auto& s = gs();
        bool walking = s.enemy_action_parallel[1];
        for (int i : living(4)) walking = walking || plat::tween_running(s.enemy_transition[i]);
        return walking;
    }
    static bool in(const Who& who, int i) { return std::find(who.begin(), who.end(), i) != who.end(); }
};

// Where each stands as the episode starts, by how many live: the first
// (and with four the second, 20 further) beyond the trap facing back, the
// last on the near side (with four the fourth 20 short of it); the lone
// survivor in front of it. The first trap of kinds 1 to 9 has the speaker's
// line between the door and the trap, the lone survivor's none.
namespace the_posts_at_a_trap_by_how_many_live {

struct Post {
    int who;
    bool far;       // beyond the trap, facing back
    double beyond;  // further out than the edge
};
struct Case {
    Who dead;
    std::vector<Post> posts;
    const char* line;  // the speaker's, between the door and the trap
    int speaker;
};
const Case cases[] = {
    {{}, {{1, true, 0}, {2, true, 20}, {3, false, 0}, {4, false, 20}}, l::kHereItComes, 1},
    {{1}, {{2, true, 0}, {3, true, 0}, {4, false, 0}}, l::kHereItComes, 2},
    {{1, 3}, {{2, true, 0}, {4, false, 0}}, l::kHereItComes, 2},
    {{1, 2, 3}, {{4, false, 0}}, nullptr, 4},
};

class Level19DecoyThePostsAtATrapByHowManyLive : public Level19DecoyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19DecoyThePostsAtATrapByHowManyLive, Case) {
    const Case& c = GetParam();
    meet_trap(8, "gear_of_death", c.dead);
    auto& s = gs();
    const plat::Bounds b = s.trap[8].image->bounds();
    plat::step_frame();
    EXPECT_EQ(s.pre_enemy_alive_in_group[1], 4 - static_cast<int>(c.dead.size()));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], in(c.dead, i) ? Status::Dead : Status::Attrctd) << i;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::ApproachArrived) >= 0; }, 10000));
    const double t0 = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(kDoor) - t0, 0, 40);
    EXPECT_EQ(said(c.speaker), c.line ? c.line : "");
    ASSERT_TRUE(run_until([&] { return call_time(kTrap) >= 0; }, 6000));
    EXPECT_NEAR(call_time(kTrap) - t0, c.line ? 3500 : 1000, 40);
    for (const Post& p : c.posts) {
        SCOPED_TRACE("visitor " + std::to_string(p.who));
        EXPECT_EQ(s.enemy[p.who]->xscale, p.far ? +1 : -1);
        EXPECT_NEAR(s.enemy[p.who]->x, p.far ? b.xMin - p.beyond : b.xMax + p.beyond, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level19DecoyTest, Level19DecoyThePostsAtATrapByHowManyLive, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_posts_at_a_trap_by_how_many_live

// The closing step by who lives when it comes: those placed off the edges
// step in, the trap's room is set working and every survivor strikes. A
// death before it used to leave the step to a count that no longer matched
// the placing: a branch short of its third member, or with one left no
// branch at all, and the group "Attrctd" for ever.
namespace the_closing_step_works_on_the_living_of_those_taken {

struct Case {
    Who dead_before, dead_during;
    Who step_in;       // who walks the 20 units in
    double room_after;  // create_trap_room after create_trap
};
const Case cases[] = {
    {{}, {}, {2, 4}, 1400},     {{}, {4}, {2}, 1400},       {{}, {2, 4}, {}, 1000},
    {{}, {2, 3, 4}, {}, 1000},  {{}, {1, 2, 3}, {4}, 1400}, {{1}, {}, {}, 1000},
    {{1}, {2, 3}, {}, 1000},    {{1, 2}, {}, {}, 1000},     {{1, 2}, {3}, {}, 1000},
};

class Level19DecoyTheClosingStepWorksOnTheLivingOfThoseTaken : public Level19DecoyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19DecoyTheClosingStepWorksOnTheLivingOfThoseTaken, Case) {
    const Case& c = GetParam();
    meet_trap(8, "gear_of_death", c.dead_before);
    auto& s = gs();
    const plat::Bounds b = s.trap[8].image->bounds();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::ApproachArrived) >= 0; }, 10000));
    // During the speaker's line, before the trap shows.
    run_ms(500);
    kill(c.dead_during);
    plat::step_frame();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 8000)) << stand(4);
    EXPECT_NEAR(call_time(kRoom) - call_time(kTrap), c.room_after, 60);
    EXPECT_EQ(call_count(kRoom), 1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        const bool dead = in(c.dead_before, i) || in(c.dead_during, i);
        if (dead) {
            EXPECT_NE(s.enemy[i]->sequence(), "attack");
            continue;
        }
        EXPECT_EQ(s.enemy[i]->sequence(), "attack");
        if (in(c.step_in, i)) {
            EXPECT_NEAR(s.enemy[i]->x, s.enemy[i]->xscale < 0 ? b.xMax : b.xMin, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level19DecoyTest, Level19DecoyTheClosingStepWorksOnTheLivingOfThoseTaken, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead_before) + " then " +
                 ::testing::PrintToString(c.dead_during)));
    });

}  // namespace the_closing_step_works_on_the_living_of_those_taken

// The first harvest: the speaker's "Ugh..." (a lone survivor's "What a
// disgusting sight!") before the door; the heart its shut doors raise is
// struck, and the fight ends in the conclusion when the heart falls.
namespace a_harvest_is_struck_and_its_fight_concluded {

class Level19DecoyAHarvestIsStruckAndItsFightConcluded : public Level19DecoyTest, public ::testing::WithParamInterface<Who> {};

TEST_P(Level19DecoyAHarvestIsStruckAndItsFightConcluded, Case) {
    const Who& dead = GetParam();
    meet_trap(8, "blood_harvest", dead);
    auto& s = gs();
    const int speaker = dead.empty() ? 1 : 4;
    ASSERT_TRUE(run_until([&] { return call_time(CallName::ApproachArrived) >= 0; }, 10000));
    EXPECT_EQ(said(speaker), dead.empty() ? l::kUghDots : l::kDisgusting);
    EXPECT_EQ(call_count(kDoor), 0);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 8000));
    EXPECT_NEAR(call_time(CallName::Attack) - call_time(kDoor), dead.empty() ? 400 : 0, 60);
    EXPECT_EQ(call_count(kTrap), 0);
    EXPECT_TRUE(s.trap_heart[8]);
    EXPECT_TRUE(s.trap_triggered[10]);
    // Struck down, it ends in the conclusion: nobody died, so no line, and
    // they walk on.
    ASSERT_TRUE(run_until([&] { return s.had_first_trap_talk[1]; }, 120000)) << stand(4);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    EXPECT_TRUE(has_status(speaker, Status::Calm));
    EXPECT_TRUE(walking_on());
}

INSTANTIATE_TEST_SUITE_P(
    Level19DecoyTest, Level19DecoyAHarvestIsStruckAndItsFightConcluded, ::testing::Values(Who{}, Who{1, 2, 3}),
    [](const ::testing::TestParamInfo<Who>& info) {
        const Who& dead = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(dead)));
    });

}  // namespace a_harvest_is_struck_and_its_fight_concluded

// The counting conclusions: who speaks, what, and what is marked, by the
// losses since the episode began and by what the wave has had before.
namespace the_counting_conclusions_cases {

enum Kind { trap, amulet, monster };
struct Case {
    Kind kind;
    Who dead;
    int before;  // the living count kept when the episode began
    bool trap_had, amulet_had;
    int speaker;  // 0: nobody speaks
    const char* words;
    bool trap_marked, amulet_marked;
};
const Case cases[] = {
    {monster, {}, 4, false, false, 2, l::kNoMoreOfThatAnimal, false, false},
    {monster, {3, 4}, 2, false, false, 2, l::kNoMoreOfThatAnimal, false, false},
    {monster, {1}, 4, false, false, 3, l::kNoMoreOfThatThing, false, false},
    {monster, {1, 2, 3}, 4, false, false, 4, l::kWhatTheHell, false, false},
    {monster, {1, 2, 3}, 1, false, false, 4, l::kUgh, false, false},
    {trap, {1}, 4, false, false, 3, l::kHolyShit, true, false},
    {trap, {1, 4}, 3, true, false, 2, l::kCrap, true, false},
    {trap, {1, 2, 3}, 2, false, false, 4, l::kHesDone, true, false},
    {trap, {1, 2, 3}, 2, true, false, 4, l::kUgh, true, false},
    {trap, {2}, 3, false, false, 0, nullptr, true, false},
    {amulet, {1, 2}, 3, false, false, 4, l::kWhatWasThat, true, true},
    {amulet, {1, 2}, 3, false, true, 3, l::kDamn, false, true},
    {amulet, {1, 2, 3}, 4, false, false, 4, l::kNightmare, false, false},
    {amulet, {}, 4, false, false, 0, nullptr, false, false},
    // Nobody left to speak: the wave is ending, nothing is said or set.
    {trap, {1, 2, 3, 4}, 1, false, false, 0, nullptr, false, false},
    {monster, {1, 2, 3, 4}, 2, false, false, 0, nullptr, false, false},
};

class Level19DecoyTheCountingConclusionsCases : public Level19DecoyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19DecoyTheCountingConclusionsCases, Case) {
    const Case& c = GetParam();
    release_by_skip(4);
    hold_group(4);
    auto& s = gs();
    for (int i : c.dead) s.enemy_status[i] = Status::Dead;
    groups::count_living(1, 4 - static_cast<int>(c.dead.size()));
    for (int i : living(4)) {
        s.enemy_status[i] = c.kind == monster ? Status::Panic : Status::Attrctd;
        poses().show(i, Seq::Attack);
    }
    groups::remember_count(1, c.before);
    groups::mark_first_trap_talk(1, c.trap_had);
    s.killed_in_amulet = c.amulet_had;
    WaveHandlers h = handlers(4);
    (c.kind == trap ? h.trap_conclusion : c.kind == amulet ? h.amulet_conclusion : h.monster_battle_conclusion)();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(said(i), i == c.speaker ? c.words : "") << i;
    if (c.speaker) {
        EXPECT_TRUE(plat::timer_pending(s.enemy_timer[c.speaker]));
        EXPECT_FALSE(c.words == l::kNightmare || c.words == l::kNoMoreOfThatThing
                         ? s.enemy_text[c.speaker]->wrap_width != 240
                         : s.enemy_text[c.speaker]->wrap_width != 0);
        // Nobody walks on while the line is said.
        run_ms(3450);
        for (int i : living(4)) EXPECT_NE(s.enemy_status[i], Status::Calm) << i;
        run_ms(100);
    }
    // The unchanged amulet keeps their sequences; every other case stands them.
    for (int i : living(4))
        EXPECT_EQ(s.enemy[i]->sequence() == "attack", c.kind == amulet && !c.speaker) << i;
    for (int i : living(4)) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    EXPECT_EQ(s.had_first_trap_talk[1], c.trap_had || c.trap_marked);
    EXPECT_EQ(s.killed_in_amulet, c.amulet_had || c.amulet_marked);
    if (!living(4).empty()) {
        EXPECT_TRUE(walking_on()) << stand(4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level19DecoyTest, Level19DecoyTheCountingConclusionsCases, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(::testing::PrintToString(static_cast<int>(c.kind)) + " dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_counting_conclusions_cases

}  // namespace
}  // namespace castle::testing
