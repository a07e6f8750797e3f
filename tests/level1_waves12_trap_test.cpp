// Level 1 waves 1 and 2, the trap families: the approach by who lives, the
// reaction chains by form, speaker and case, and the conclusions' rows.
#include "levels/families/approach.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/level1_handler_bench.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level1_waves12_trap_test {

using Who = std::vector<int>;

// Room 7 is where meet() and most conclusion rows play. The expectations lean on its number, since
// the conclusions choose facings by room.
constexpr int kRoom = 7;
constexpr double kTrapX = 850;  // its span: 815.5 .. 884.5
// The living stop at the edges of the trap's span, 34.5 either side of its centre: 850 - 34.5 =
// 815.5 and 850 + 34.5 = 884.5. Expected places are written from these two, so moving kTrapX moves
// them too, while the start positions in meet() are plain numbers and would have to be moved by
// hand.
constexpr double kLeft = kTrapX - 34.5, kRight = kTrapX + 34.5;

// Base of every fixture here. A test sets up a group and a trap, calls the wave's handler
// directly, then advances time with run_ms or run_until. Results are read in two ways: from the
// game state in gs(), and from the calls that when() and count() look up by name, where a time of
// -1 means the call has not been made.
class TrapFamilyTest : public HandlerBench {
protected:
    // The wave's group in room 7 walking left toward a trap of that name,
    // the dead already dead, the kinds in `met` already met in this wave.
    void meet(int wave, const Who& dead, const std::string& name, const std::vector<int>& met, int f = -1) {
        // Wave 1 is a couple and wave 2 three hunters. The position lists below hold three values
        // for both, and the count says how many visitors there are.
        const int n = wave == 1 ? 2 : 3;
        // The start side follows the facing, so that the group always has the trap ahead of it:
        // walking left it starts at 950 and beyond, walking right at 740 and below, with the trap
        // at 850.
        visitors(n, kRoom, f < 0 ? std::vector<double>{950, 970, 990} : std::vector<double>{700, 720, 740}, f);
        trap(1, kRoom, kTrapX, name);
        // The deaths come before the trigger, so the handler finds only the survivors when it
        // gives out places and speakers.
        for (int i : dead) kill(i);
        // These flags are indexed by trap kind and must be set before the trigger, because they
        // decide between the long first-sight chain and the short one.
        for (int k : met) gs().trap_triggered[static_cast<size_t>(k)] = true;
        if (wave == 1) handlers_of(*scenario(), 1).trap_triggered(1, kRoom);
        else handlers_of(*scenario(), 2).trap_triggered(1, kRoom);
    }
    void trigger(int wave) {
        if (wave == 1) handlers_of(*scenario(), 1).trap_triggered(1, kRoom);
        else handlers_of(*scenario(), 2).trap_triggered(1, kRoom);
    }
};

// ---------------------------------------------------------------- the approach

namespace the_living_take_their_posts_at_the_trap_and_the_last_walker_starts_the_talk {

// Where a visitor must end up: its x, and its facing with -1 for left and +1 for right.
struct Place {
    double x;
    int facing;
};
// One group and its expected posts. The last field is the number of the visitor whose arrival must
// be reported; in these rows it is the highest-numbered one alive, so 2 for hunters 1 and 2, and 3
// for hunters 2 and 3.
struct Case {
    const char* name;
    int wave;
    Who dead;
    int f;  // the group's facing as it walks in
    std::vector<Place> places;  // by visitor; dead ones untouched
    int trigger;
};
// The first of the living takes the edge on the side the group comes to last, the last of them the
// near edge, and both face the trap. Three hunters walking left end at 815.5, 795.5 and 884.5: the
// second stands 20 behind the first. The dead keep their start, as visitor 1 does at 950 in the
// row of the wife alone.
const Case cases[] = {
    {"the couple walking left", 1, {}, -1, {{kLeft, +1}, {kRight, -1}}, 2},
    {"the couple walking right", 1, {}, +1, {{kRight, -1}, {kLeft, +1}}, 2},
    {"the wife alone", 1, {1}, -1, {{950, -1}, {kRight, -1}}, 2},
    {"the husband alone walking right", 1, {2}, +1, {{kLeft, +1}, {720, +1}}, 1},
    {"three hunters walking left", 2, {}, -1, {{kLeft, +1}, {kLeft - 20, +1}, {kRight, -1}}, 3},
    {"three hunters walking right", 2, {}, +1, {{kRight, -1}, {kRight + 20, -1}, {kLeft, +1}}, 3},
    {"hunters 1 and 3", 2, {2}, -1, {{kLeft, +1}, {970, -1}, {kRight, -1}}, 3},
    {"hunters 2 and 3", 2, {1}, -1, {{950, -1}, {kLeft, +1}, {kRight, -1}}, 3},
    {"hunters 1 and 2", 2, {3}, -1, {{kLeft, +1}, {kRight, -1}, {990, -1}}, 2},
    {"hunter 3 alone", 2, {1, 2}, -1, {{950, -1}, {970, -1}, {kRight, -1}}, 3},
};

class TrapFamilyTheLivingTakeTheirPostsAtTheTrapAndTheLastWalkerStartsTheTalk : public TrapFamilyTest, public ::testing::WithParamInterface<Case> {};

// Checks the approach in three stages: the status right after the trigger, the stillness during
// the lure, and the posts once the talk has been started.
TEST_P(TrapFamilyTheLivingTakeTheirPostsAtTheTrapAndTheLastWalkerStartsTheTalk, Case) {
    const Case& c = GetParam();
    // A door that can never close keeps the trap from starting.
    meet(c.wave, c.dead, "gas_room", {}, c.f);
    // No frame has been stepped yet, so the status must be set by the trigger call itself and not
    // by a later callback.
    for (int i = 1; i <= (c.wave == 1 ? 2 : 3); ++i)
        if (is_alive(i)) {
            EXPECT_EQ(gs().enemy_status[i], Status::Attrctd) << "visitor " << i;
        }
    // Nothing moves for the lure's 1000 ms.
    run_ms(900);
    // At 900 ms the lure still has 100 ms to go, so an arrival reported by now would mean that
    // someone set out early.
    EXPECT_EQ(when(CallName::ApproachArrived), -1);
    ASSERT_TRUE(run_until([&] { return when(CallName::ApproachArrived) >= 0; }));
    // The argument is the visitor who starts the talk. Exactly one such call is wanted, since a
    // second would start a second reaction chain.
    EXPECT_EQ(count({CallName::ApproachArrived, {double(c.trigger)}}), 1);
    // The extra time lets every walker finish and shows that nobody drifts from the post
    // afterwards.
    run_ms(3000);
    for (size_t i = 0; i < c.places.size(); ++i) {
        // Visitors are numbered from 1 and the places from 0, hence the shift by one.
        const Ref& o = gs().enemy[i + 1];
        EXPECT_NEAR(o->x, c.places[i].x, 0.01) << "visitor " << i + 1;
        EXPECT_EQ(facing(static_cast<int>(i + 1)), c.places[i].facing) << "visitor " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrapFamilyTest, TrapFamilyTheLivingTakeTheirPostsAtTheTrapAndTheLastWalkerStartsTheTalk, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        // GoogleTest needs unique parameter names made of letters, digits and underscores, so the
        // row's free text goes through case_name first.
        return row_name(info, case_name(c.name));
    });

}  // namespace the_living_take_their_posts_at_the_trap_and_the_last_walker_starts_the_talk

// The death falls at 500 ms, inside the 1000 ms lure, before anyone has moved. With both alive and
// walking right, visitor 2 would stop at 815.5 facing right; here it must go on to the lead's post
// at 884.5 and face left.
TEST_F(TrapFamilyTest, ThePairsFollowerFacesLeftWhenTheLeadDiesDuringTheLure) {
    visitors(2, kRoom, {700, 720}, +1);
    trap(1, kRoom, kTrapX, "gas_room");
    handlers_of(*scenario(), 1).trap_triggered(1, kRoom);
    run_ms(500);
    kill(1);
    ASSERT_TRUE(run_until([&] { return when(CallName::ApproachArrived) >= 0; }));
    EXPECT_EQ(facing(2), -1);
    EXPECT_NEAR(gs().enemy[2]->x, kRight, 0.01);
}

// ---------------------------------------------------------------- the chains

namespace each_form_speaker_and_case_runs_its_chain {

// Three names stand for the three forms of the chain: the gas room, which wave 1 remembers
// separately, an ordinary trap, and the harvest, which has neither a reveal nor a room.
const char* gas = "gas_room";
const char* other = "needles_rain";
const char* harvest = "blood_harvest_transformed";
// Door after the arrival; the trap after the door; the room after the
// trap; the attack after the room (or after the door when neither).
struct Case {
    const char* name;
    int wave;
    Who dead;
    const char* trap;
    std::vector<int> met;
    // Each time is counted from the step before it, not from the arrival. The trio at first sight
    // has 10500, 3500, 4900 and 0, so its door closes 10500 ms after the arrival, the trap comes
    // at 14000, and the room and the attack both at 18900.
    double door, reveal, room, attack;  // -1: none
    // Whether flag 10 is up at the end. The first-sight harvest rows prove that the chain sets it;
    // the other traps must leave it down.
    bool harvest_met_after;
};
// The numbers in `met` choose the case. Kind 1 is the gas room's and 10 the harvest's. In wave 1 a
// gas room after kinds 2 and 9 still gets the full 7000 ms talk, while in wave 2 a gas room after
// kind 4 counts as met and its door closes at once.
const Case cases[] = {
    // Wave 1: the wife alone speaks at once after the door at a trap met before.
    {"w1 wife, gas room, first", 1, {1}, gas, {}, 3500, 3500, 1000, 0, false},
    {"w1 wife, gas room, again", 1, {1}, gas, {1}, 0, 3500, 1000, 0, false},
    {"w1 wife, other, first", 1, {1}, other, {}, 3500, 3500, 1000, 0, false},
    {"w1 wife, other, again", 1, {1}, other, {4}, 0, 3500, 1000, 0, false},
    {"w1 wife, harvest, first", 1, {1}, harvest, {}, 3500, -1, -1, 3500, true},
    {"w1 wife, harvest, again", 1, {1}, harvest, {10}, 0, -1, -1, 3500, true},
    // The husband alone waits 1000 ms after the door at a trap met before.
    {"w1 husband, gas room, first", 1, {2}, gas, {}, 3500, 3500, 1000, 0, false},
    {"w1 husband, gas room, again", 1, {2}, gas, {1}, 0, 4500, 1000, 0, false},
    {"w1 husband, other, first", 1, {2}, other, {}, 3500, 3500, 1000, 0, false},
    {"w1 husband, other, again", 1, {2}, other, {6}, 0, 4500, 1000, 0, false},
    {"w1 husband, harvest, first", 1, {2}, harvest, {}, 3500, -1, -1, 3500, true},
    {"w1 husband, harvest, again", 1, {2}, harvest, {10}, 0, -1, -1, 4500, true},
    // The pair: the room 4500 ms after the trap at first sight.
    {"w1 pair, gas room, first", 1, {}, gas, {}, 7000, 3500, 4500, 0, false},
    {"w1 pair, gas room, again", 1, {}, gas, {1}, 0, 4500, 1000, 0, false},
    {"w1 pair, other, first", 1, {}, other, {}, 7000, 3500, 4500, 0, false},
    {"w1 pair, other, again", 1, {}, other, {2}, 0, 4500, 1000, 0, false},
    {"w1 pair, harvest, first", 1, {}, harvest, {}, 7000, -1, -1, 7000, true},
    {"w1 pair, harvest, again", 1, {}, harvest, {10}, 0, -1, -1, 5500, true},
    // Wave 1 keeps the gas room apart from the other kinds.
    {"w1 pair, gas room after another kind", 1, {}, gas, {2, 9}, 7000, 3500, 4500, 0, false},
    {"w1 pair, another kind after the gas room", 1, {}, other, {1}, 7000, 3500, 4500, 0, false},
    {"w1 pair, a harvest after traps", 1, {}, harvest, {1, 5}, 7000, -1, -1, 7000, true},
    // Wave 2: the trio's room waits for visitor 2's 400 ms step.
    {"w2 trio, first", 2, {}, other, {}, 10500, 3500, 4900, 0, false},
    {"w2 trio, again", 2, {}, other, {5}, 0, 4500, 1400, 0, false},
    {"w2 trio, gas room after another kind", 2, {}, gas, {4}, 0, 4500, 1400, 0, false},
    {"w2 trio, harvest, first", 2, {}, harvest, {}, 10500, -1, -1, 7000, true},
    {"w2 trio, harvest, again", 2, {}, harvest, {10}, 0, -1, -1, 5500, true},
    {"w2 pair 1+2, first", 2, {3}, other, {}, 7000, 7000, 4500, 0, false},
    {"w2 pair 2+3, again", 2, {1}, other, {7}, 0, 4500, 1000, 0, false},
    {"w2 pair 1+3, harvest, first", 2, {2}, harvest, {}, 7000, -1, -1, 7000, true},
    {"w2 pair 1+3, harvest, again", 2, {2}, harvest, {10}, 0, -1, -1, 4500, true},
    {"w2 hunter 3, first", 2, {1, 2}, other, {}, 3500, 3500, 1000, 0, false},
    {"w2 hunter 3, harvest, first", 2, {1, 2}, harvest, {}, 3500, -1, -1, 1000, true},
    {"w2 hunter 1, again", 2, {2, 3}, other, {3}, 0, 4500, 1000, 0, false},
    {"w2 hunter 2, again", 2, {1, 3}, other, {3}, 0, 3500, 1000, 0, false},
    {"w2 hunter 1, harvest, first", 2, {2, 3}, harvest, {}, 3500, -1, -1, 3500, true},
};

class TrapFamilyEachFormSpeakerAndCaseRunsItsChain : public TrapFamilyTest, public ::testing::WithParamInterface<Case> {};

// Runs the whole chain up to the attack and then compares the recorded call times, so one run
// covers each gap of the row.
TEST_P(TrapFamilyEachFormSpeakerAndCaseRunsItsChain, Case) {
    const Case& c = GetParam();
    meet(c.wave, c.dead, c.trap, c.met);
    // The limit has to cover the approach and the longest chain, 18900 ms after the arrival for
    // the trio.
    ASSERT_TRUE(run_until([&] { return when(CallName::Attack) >= 0; }, 40000));
    const double arrived = when(CallName::ApproachArrived);
    const double d = when({CallName::CloseDoor, {1}});
    const double t = when(CallName::CreateTrap);
    const double r = when(CallName::CreateTrapRoom);
    const double a = when(CallName::Attack);
    EXPECT_MS(d - arrived, c.door);
    // A row without a reveal wants the call never made, and subtracting a time of -1 would give a
    // meaningless gap.
    if (c.reveal < 0) {
        EXPECT_EQ(t, -1);
    } else {
        EXPECT_MS(t - d, c.reveal);
    }
    if (c.room < 0) {
        EXPECT_EQ(r, -1);
    } else {
        EXPECT_MS(r - t, c.room);
    }
    // With no room made the attack is timed from the door. For the wife at a first harvest that is
    // 3500 ms after the door, or 7000 after the arrival.
    EXPECT_MS(a - (r >= 0 ? r : d), c.attack);
    EXPECT_EQ(count(CallName::CloseDoor), 1);
    EXPECT_EQ(gs().trap_triggered[10], c.harvest_met_after);
    // The attack is set for the whole group, so this also catches a dead member being given the
    // living one's animation.
    for (int i = 1; i <= (c.wave == 1 ? 2 : 3); ++i)
        EXPECT_EQ(gs().enemy[i]->sequence(), is_dead(i) ? "dead" : "attack") << "visitor " << i;
    if (r >= 0) {
        EXPECT_TRUE(gs().trap_heart[kRoom]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrapFamilyTest, TrapFamilyEachFormSpeakerAndCaseRunsItsChain, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace each_form_speaker_and_case_runs_its_chain

// Visitor 2 dies 1000 ms after the arrival, while the chain still has steps waiting that were
// planned for two. Those steps must check who is alive when they run, not when they were set up.
TEST_F(TrapFamilyTest, AMemberWhoDiesDuringTheChainIsNeitherRevivedNorSetToAttack) {
    visitors(2, kRoom, {950, 970});
    trap(1, kRoom, kTrapX, "killer_pendulum");
    handlers_of(*scenario(), 1).trap_triggered(1, kRoom);
    ASSERT_TRUE(run_until([&] { return when(CallName::ApproachArrived) >= 0; }));
    run_ms(1000);
    kill(2);
    // The death function is called again on each of thirty frames, and the repeats must have no
    // further effect on the counts.
    for (int k = 0; k < 30; ++k) {
        lib()->enemy_dead_parallel_function(2, "Urk.");
        plat::step_frame();
    }
    ASSERT_TRUE(run_until([&] { return when(CallName::Attack) >= 0; }, 30000));
    EXPECT_EQ(gs().enemy_status[2], Status::Dead);
    EXPECT_EQ(gs().enemy[2]->sequence(), "dead");
    EXPECT_EQ(gs().enemy[1]->sequence(), "attack");
    // Two visitors less one death. A lower number would mean that the repeated calls had counted
    // the same death again.
    EXPECT_EQ(gs().enemy_number, 1);
    EXPECT_EQ(gs().enemy_alive_in_group[1], 1);
}

// ---------------------------------------------------------------- wave 1's conclusion

class PairTrapConclusionTest : public TrapFamilyTest {
protected:
    // The couple after a trap in `room`, the dead already dead and lying in
    // the room given (0: mourned).
    void after_trap(int room, const Who& dead, int dead_room) {
        visitors(2, room, {950, 990});
        // The room is written after the kill, so the row's value stands whatever the kill
        // recorded. An empty value means that there is no body left to mourn.
        for (int i : dead) {
            kill(i);
            if (dead_room) gs().enemy_room_pos[i] = dead_room;
            else gs().enemy_room_pos[i].reset();
        }
        // The living enter the conclusion as the trigger left them, so the later change to Calm is
        // a real one.
        for (int i = 1; i <= 2; ++i)
            if (!is_dead(i)) gs().enemy_status[i] = Status::Attrctd;
    }
};

namespace rows_by_who_lives_and_where_the_dead_lie {

// One state of the couple and what the conclusion makes of it. The `destroyed_before` field
// presets the group's had_first_trap_talk flag.
struct Case {
    const char* name;
    Who dead;
    int dead_room;
    bool destroyed_before;
    double resume;  // after the call; the walk to a body added where there is one
    int walker;     // who walks to a body (0: nobody)
    bool body_cleared;
};
// Only a body in the same room makes the survivor walk over and stay for 6000 ms more. A partner
// who fell in room 4, or was mourned before, leaves the short 2000 ms.
const Case cases[] = {
    {"both alive, the first talk", {}, 0, false, 8000, 0, false},
    {"both alive, a later talk", {}, 0, true, 2000, 0, false},
    {"the husband alone, the wife fell elsewhere", {2}, 4, false, 2000, 0, false},
    {"the husband alone, the wife mourned before", {2}, 0, false, 2000, 0, false},
    {"the husband beside the wife's body", {2}, kRoom, false, 6000, 1, true},
    {"the wife beside the husband's body", {1}, kRoom, false, 6000, 2, true},
};

class PairTrapConclusionRowsByWhoLivesAndWhereTheDeadLie : public PairTrapConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PairTrapConclusionRowsByWhoLivesAndWhereTheDeadLie, Case) {
    const Case& c = GetParam();
    after_trap(kRoom, c.dead, c.dead_room);
    groups::mark_first_trap_talk(1, c.destroyed_before);
    double walk = 0;
    // The walk must be worked out before the conclusion is called, because the walker moves
    // afterwards. The target is the body's edge nearest the walker: with the husband at 950 and
    // the wife's body at 990 that is the body's left edge, xMin.
    if (c.walker) {
        const int d = c.walker == 1 ? 2 : 1;
        const plat::Bounds b = gs().enemy[d]->bounds();
        const double x = gs().enemy[d]->x < gs().enemy[c.walker]->x ? b.xMax : b.xMin;
        walk = horizontal_distance(gs().enemy[c.walker], x) / kPartnerSpeed;
    }
    handlers_of(*scenario(), 1).trap_conclusion();
    // The relief must show at once, before any frame is stepped.
    if (c.dead.empty()) {
        EXPECT_EQ(gs().enemy_status[1], Status::Relieved);
        EXPECT_EQ(gs().enemy_status[2], Status::Relieved);
    }
    double elapsed = 0;
    if (c.walker) {
        // Looks 100 ms after the walk should end, when the survivor has taken the pose at the
        // body.
        run_ms(walk + 100);
        elapsed = walk + 100;
        // The living survivor borrows frame 7 of the "dead" sequence for the pose, so the sequence
        // alone does not tell who is dead; the status does.
        EXPECT_EQ(gs().enemy[c.walker]->sequence(), "dead");
        EXPECT_EQ(gs().enemy[c.walker]->frame(), 7);
        EXPECT_EQ(gs().enemy_status[c.walker], Status::Attrctd);
    }
    // Takes off the time already spent, so that the clock stops two frames short of the release in
    // rows with and without a walk.
    run_ms(c.resume + walk - elapsed - 2 * kFrame);
    // The group's action flag is still down here and must come up within the next two frames,
    // which pins the release from both sides.
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
    EXPECT_EQ(gs().had_first_trap_talk[1], c.destroyed_before) << "set only when the first talk is over";
    EXPECT_MS(ms_until_released(), 2 * kFrame);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(gs().enemy_status[i], is_dead(i) ? Status::Dead : Status::Calm) << "visitor " << i;
    // A survivor's mourning does not count as the first talk: the flag ends up set only if both
    // live or it was set before.
    EXPECT_EQ(gs().had_first_trap_talk[1], c.dead.empty() || c.destroyed_before);
    // A body mourned in this room loses its record, and one lying in room 4 keeps it. With a
    // dead_room of 0 there was no record to begin with.
    for (int i : c.dead) EXPECT_EQ(gs().enemy_room_pos[i].has_value(), !c.body_cleared && c.dead_room != 0);
}

INSTANTIATE_TEST_SUITE_P(
    PairTrapConclusionTest, PairTrapConclusionRowsByWhoLivesAndWhereTheDeadLie, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace rows_by_who_lives_and_where_the_dead_lie

namespace both_alive_face_the_way_on_by_their_room {

// Facings before and after, visitor 1 first. In room 14 the pair goes from -1 and +1 to +1 and +1,
// so the husband takes the wife's facing; in room 10 they go from -1 and -1 to -1 and +1, so only
// the wife turns.
struct Case {
    int room;
    int f1, f2;          // before
    int want1, want2;    // after
};
// Room 7 is walked left only, room 14 both ways.
const Case cases[] = {
    {1, -1, -1, -1, +1}, {10, -1, -1, -1, +1}, {15, +1, +1, +1, -1}, {7, +1, -1, -1, -1}, {14, -1, +1, +1, +1},
};

class PairTrapConclusionBothAliveFaceTheWayOnByTheirRoom : public PairTrapConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PairTrapConclusionBothAliveFaceTheWayOnByTheirRoom, Case) {
    const Case& c = GetParam();
    after_trap(c.room, {}, 0);
    groups::mark_first_trap_talk(1);
    set_facing(1, c.f1);
    set_facing(2, c.f2);
    handlers_of(*scenario(), 1).trap_conclusion();
    // The wait runs until the group is released, and a negative result means it never was. The
    // facings are final only then.
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(facing(1), c.want1);
    EXPECT_EQ(facing(2), c.want2);
}

INSTANTIATE_TEST_SUITE_P(
    PairTrapConclusionTest, PairTrapConclusionBothAliveFaceTheWayOnByTheirRoom, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("room " + std::to_string(c.room)));
    });

}  // namespace both_alive_face_the_way_on_by_their_room

namespace a_mourning_survivor_turns_by_its_own_rule {

// The survivor first turns to the body, so the facing it "keeps" is that one. The husband in room
// 15 turns right to a body on his right and stays so, while in room 7 he turns right too but
// leaves facing left, as the body does.
struct Case {
    int survivor;
    int room;
    bool body_left;
    int want;
};
// The husband takes the wife's facing away from the rooms where the way
// turns and keeps his own there; the wife takes the room's facing there
// and keeps hers elsewhere, unless it leads nowhere (room 7 is walked
// left only). The body faces left.
const Case cases[] = {{1, 7, false, -1}, {1, 10, true, -1}, {1, 15, false, +1}, {2, 14, false, +1},
                      {2, 7, false, -1}, {2, 10, true, +1}, {2, 15, false, -1}};

class PairTrapConclusionAMourningSurvivorTurnsByItsOwnRule : public PairTrapConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PairTrapConclusionAMourningSurvivorTurnsByItsOwnRule, Case) {
    const Case& c = GetParam();
    const int d = c.survivor == 1 ? 2 : 1;
    // The body lies in the survivor's own room, which is what brings on the mourning.
    after_trap(c.room, {d}, c.room);
    // Overrides the starting places, so that the body lies 50 to the side the row asks for.
    gs().enemy[c.survivor]->x = 950;
    gs().enemy[d]->x = c.body_left ? 900 : 1000;
    set_facing(d, -1);
    handlers_of(*scenario(), 1).trap_conclusion();
    // Halfway look: the turn to the body must be seen before the final turn, or a wrong first turn
    // could be hidden by the last one.
    run_ms(500);
    EXPECT_EQ(facing(c.survivor), c.body_left ? -1 : +1) << "turned toward the body";
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(facing(c.survivor), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    PairTrapConclusionTest, PairTrapConclusionAMourningSurvivorTurnsByItsOwnRule, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("survivor " + std::to_string(c.survivor) + " in room " + std::to_string(c.room)));
    });

}  // namespace a_mourning_survivor_turns_by_its_own_rule

// The death falls 1000 ms into a first talk of 8000. The release at its end sets the living to
// Calm and must pass over visitor 2.
TEST_F(PairTrapConclusionTest, ASurvivorWhoDiesDuringTheTalkStaysDead) {
    after_trap(kRoom, {}, 0);
    handlers_of(*scenario(), 1).trap_conclusion();
    run_ms(1000);
    kill(2);
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(gs().enemy_status[2], Status::Dead);
    EXPECT_EQ(gs().enemy_status[1], Status::Calm);
    for (int k = 0; k < 10; ++k) lib()->enemy_dead_parallel_function(2, "Urk.");
    EXPECT_EQ(gs().enemy_number, 1);
}

// ---------------------------------------------------------------- wave 2's conclusion

class TrioTrapConclusionTest : public TrapFamilyTest {
protected:
    // The hunters after a trap in room 7; rooms of the dead as given (0:
    // mourned).
    void after_trap(const std::vector<std::pair<int, int>>& dead_rooms) {
        visitors(3, kRoom, {900, 940, 980});
        for (const auto& [i, room] : dead_rooms) {
            kill(i);
            if (room) gs().enemy_room_pos[i] = room;
            else gs().enemy_room_pos[i].reset();
        }
        // Only survivors are set; giving the dead this status would overwrite the Dead one that
        // is_dead and the rows rely on.
        for (int i = 1; i <= 3; ++i)
            if (!is_dead(i)) gs().enemy_status[i] = Status::Attrctd;
    }
};

namespace thirteen_rows_and_the_two_apart_still_walk_on {

// A row of the trio's conclusion. A resume of 0 means that the group is released within the call
// itself, so nothing is waited for.
struct Case {
    const char* name;
    std::vector<std::pair<int, int>> dead;  // visitor, room where it lies
    bool destroyed_before;
    double resume;
    Who cleared;       // rooms emptied by the end
    Who kept;          // rooms still recorded
    int talking_at_once;  // who shows a bubble right after the call (0: nobody)
};
// A lone hunter beside one body clears both records: in row 6 hunter 1's room 3 goes along with
// the body in room 7. With no body here, a record of another room stays, as hunter 2's room 4 does
// in row 1. The waits are multiples of 3500 ms: 7000 for one mourner, 10500 for two, 17500 for the
// first talk of all three.
const Case cases[] = {
    {"1: hunter 1 alone, nobody to mourn", {{2, 4}, {3, 0}}, false, 0, {3}, {2}, 1},
    {"2: hunter 2 alone, nobody to mourn", {{1, 0}, {3, 0}}, false, 0, {1, 3}, {}, 2},
    {"3: hunter 3 alone, nobody to mourn", {{1, 4}, {2, 5}}, false, 0, {}, {1, 2}, 3},
    {"4: hunter 1 beside a body", {{2, kRoom}, {3, 0}}, false, 7000, {2, 3}, {}, 1},
    {"5: hunter 2 beside a body", {{1, kRoom}, {3, 4}}, false, 7000, {1, 3}, {}, 2},
    {"6: hunter 3 beside a body", {{1, 3}, {2, kRoom}}, false, 7000, {1, 2}, {}, 3},
    {"7: hunters 1 and 2 beside 3", {{3, kRoom}}, false, 10500, {3}, {}, 1},
    {"8: hunters 1 and 2, 3 mourned", {{3, 0}}, false, 0, {3}, {}, 0},
    {"9: hunters 1 and 3 beside 2", {{2, kRoom}}, false, 10500, {2}, {}, 1},
    {"10: hunters 1 and 3, 2 mourned", {{2, 0}}, false, 0, {2}, {}, 0},
    {"11: hunters 2 and 3 beside 1", {{1, kRoom}}, false, 10500, {1}, {}, 2},
    {"12: hunters 2 and 3, 1 mourned", {{1, 0}}, false, 0, {1}, {}, 0},
    {"13: all three, the first talk", {}, false, 17500, {}, {}, 1},
    {"13: all three, a later talk", {}, true, 3500, {}, {}, 1},
    {"no row: hunter 2 fell in another room", {{2, 6}}, false, 0, {}, {2}, 0},
};

class TrioTrapConclusionThirteenRowsAndTheTwoApartStillWalkOn : public TrioTrapConclusionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TrioTrapConclusionThirteenRowsAndTheTwoApartStillWalkOn, Case) {
    const Case& c = GetParam();
    after_trap(c.dead);
    groups::mark_first_trap_talk(1, c.destroyed_before);
    handlers_of(*scenario(), 2).trap_conclusion();
    if (c.talking_at_once) {
        EXPECT_TRUE(gs().enemy_text[c.talking_at_once]);
    }
    // For a resume of 0 the flag is read with no frame stepped; otherwise the release is bracketed
    // to within two frames.
    if (c.resume == 0) {
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    } else {
        run_ms(c.resume - 2 * kFrame);
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        EXPECT_EQ(gs().had_first_trap_talk[1], c.destroyed_before) << "set when the first talk is over";
        EXPECT_MS(ms_until_released(), 2 * kFrame);
    }
    // Also holds for the rows with no wait, where the survivors must be calm as soon as the call
    // returns.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(gs().enemy_status[i], is_dead(i) ? Status::Dead : Status::Calm) << "visitor " << i;
    for (int i : c.cleared) EXPECT_FALSE(gs().enemy_room_pos[i]) << "visitor " << i;
    for (int i : c.kept) EXPECT_TRUE(gs().enemy_room_pos[i]) << "visitor " << i;
    // Only a talk of all three marks the first talk as over; the rows with a death leave the flag
    // as it was.
    EXPECT_EQ(gs().had_first_trap_talk[1], c.destroyed_before || c.dead.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TrioTrapConclusionTest, TrioTrapConclusionThirteenRowsAndTheTwoApartStillWalkOn, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace thirteen_rows_and_the_two_apart_still_walk_on

// The release and the bubble have separate lives: the group is free at once, yet the text stays
// for 2000 ms. It is looked at two frames before that time and again one frame after it.
TEST_F(TrioTrapConclusionTest, AnExclamationStaysUpWhileTheSurvivorWalksOn) {
    after_trap({{1, 0}, {2, 0}});
    // The personality is fixed because the exact words are compared below.
    gs().enemy_personality[3] = Personality::Paranoid;
    handlers_of(*scenario(), 2).trap_conclusion();
    EXPECT_TRUE(gs().enemy_action_parallel[1]);
    ASSERT_TRUE(gs().enemy_text[3]);
    EXPECT_EQ(gs().enemy_text[3]->text(), "Lord, get me out of here!");
    run_ms(2000 - 2 * kFrame);
    EXPECT_TRUE(gs().enemy_text[3]);
    run_ms(3 * kFrame);
    EXPECT_FALSE(gs().enemy_text[3]);
}

namespace hunters_one_and_two_mourning_three_face_by_the_room_or_as_three_faces {

// The room, hunter 3's facing as he lies there, and the facing that both survivors must end with.
struct Facing {
    int room, three, want;
};

class TrioTrapConclusionHuntersOneAndTwoMourningThreeFaceByTheRoomOrAsThreeFaces : public TrioTrapConclusionTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(TrioTrapConclusionHuntersOneAndTwoMourningThreeFaceByTheRoomOrAsThreeFaces, Case) {
    const Facing& c = GetParam();
    after_trap({{3, c.room}});
    // The set-up puts the hunters in room 7, so the group and each living member's own record are
    // both moved to the row's room, or the body would lie elsewhere and not be mourned.
    groups::place(1, c.room);
    for (int i = 1; i <= 2; ++i) gs().enemy_room_pos[i] = c.room;
    // The survivors start opposite to hunter 3. In room 14 they must end facing as he does, so a
    // conclusion that left them alone would fail.
    set_facing(1, -c.three);
    set_facing(2, -c.three);
    // The body is turned as a set-up: nothing in the game turns one.
    gs().enemy[3]->xscale = c.three;
    handlers_of(*scenario(), 2).trap_conclusion();
    ASSERT_GE(ms_until_released(), 0);
    EXPECT_EQ(facing(1), c.want);
    EXPECT_EQ(facing(2), c.want);
}

// Room 14 appears with both facings, and the result follows hunter 3 each time. In rooms 1, 10, 15
// and 7 the result is the opposite of his, so there the room decides.
INSTANTIATE_TEST_SUITE_P(
    TrioTrapConclusionTest, TrioTrapConclusionHuntersOneAndTwoMourningThreeFaceByTheRoomOrAsThreeFaces, ::testing::Values(Facing{1, -1, +1}, Facing{10, -1, +1}, Facing{15, +1, -1}, Facing{14, +1, +1},
                            Facing{14, -1, -1}, Facing{7, +1, -1}),
    [](const ::testing::TestParamInfo<Facing>& info) {
        const Facing& c = info.param;
        // Room 14 has two rows, so the label alone would repeat; row_name is also given info,
        // which carries the row's index.
        return row_name(info, case_name("room " + std::to_string(c.room)));
    });

}  // namespace hunters_one_and_two_mourning_three_face_by_the_room_or_as_three_faces

}  // namespace
}  // namespace castle::testing
