// Level 12's wave 3, the rival demon hunters, one and one on the two-group
// engine: the set-up apart only after its closing line, the skip's places,
// the group forms against the joined ones, the join (both living, the
// eastern hunter dead, during his fight) and the wave lost by one hunter
// while the other walks on.
#include "levels/level_12/level_12_lines.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level12_hunters_test {

namespace lines = level_12_lines;

class Level12HuntersTest : public Level12Test {
protected:
    // Both hunters in `room`, apart, held.
    void apart_in(int room) {
        release_by_skip(3);
        put_in(room, {1}, 1);
        put_in(room, {2}, 2);
    }
    std::shared_ptr<Level12Controller> ctl() { return controller(); }
};

// Each seed's draw of their looks and spells; then, the climbs done, they
// are still one group with no room until the closing line is over; then
// apart, facing their own ways.
namespace the_set_up_draws_their_looks_and_stays_one_until_the_closing_line {

class Level12HuntersTheSetUpDrawsTheirLooksAndStaysOneUntilTheClosingLine
    : public Level12HuntersTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Level12HuntersTheSetUpDrawsTheirLooksAndStaysOneUntilTheClosingLine, Case) {
    plat::seed_random(GetParam());
    enter();
    start_wave(3);
    auto& s = gs();
    const int a = s.enemy_sprite_type[1].value_or(0), b = s.enemy_sprite_type[2].value_or(0);
    EXPECT_TRUE(a == 1 || a == 4 || a == 5) << a;
    EXPECT_TRUE(b == 2 || b == 3) << b;
    EXPECT_EQ(s.enemy_group_id[2], 2);
    EXPECT_GE(s.enemy_skill_type_num[1].value_or(0), 1);
    EXPECT_LE(s.enemy_skill_type_num[2].value_or(0), 3);
    ASSERT_TRUE(run_until([] { return gs().enemy_text[1] && gs().enemy_text[1]->text() == lines::w3::kRace; }, 60000));
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    ASSERT_TRUE(run_until([] { return gs().enemy_group_current_room[1] == 3; }, 5000));
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
}

INSTANTIATE_TEST_SUITE_P(Level12HuntersTest, Level12HuntersTheSetUpDrawsTheirLooksAndStaysOneUntilTheClosingLine,
                         ::testing::Range<uint64_t>(1, 9),
                         [](const ::testing::TestParamInfo<uint64_t>& info) {
                             return row_name(info, case_name("seed", info.param));
                         });

}  // namespace the_set_up_draws_their_looks_and_stays_one_until_the_closing_line

// The set-up's draws in their order: visitor 1's spell, visitor 2's, then
// visitor 1's look and, as he is made, his personality and name, then
// visitor 2's look, personality and name. Each draw is answered in turn
// from a list, so each lands where it is drawn.
namespace the_set_up_draws_in_their_order {

// The answers, one a draw: ice for visitor 1, lightning for visitor 2; his
// look list 1, 2, 3 becomes 2, 1, 3 (type d); "Coward" and the second
// name; visitor 2's list 1, 2 stays (type b); "Curious", the fourth name
// left. Drawn in another order, the same answers give other spells, looks
// and personalities.
constexpr std::array<int, 11> kAnswers = {2, 3, 3, 1, 1, 1, 2, 2, 1, 1, 4};

struct Row {
    const char* what;
    std::string (*got)();
    const char* drawn;
};

std::string spell(int i) { return gs().enemy_skill_type[static_cast<size_t>(i)].value_or(""); }
std::string look(int i) {
    const auto& s = gs();
    return s.enemy[static_cast<size_t>(i)]->image + " " +
           std::to_string(s.enemy_sprite_type[static_cast<size_t>(i)].value_or(0));
}
std::string personality(int i) { return to_string(gs().enemy_personality[static_cast<size_t>(i)], "-"); }

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"visitor 1's spell", [] { return spell(1); }, "ice"},
        {"visitor 2's spell", [] { return spell(2); }, "lightning"},
        {"visitor 1's look",
         [] { return look(1); },
         "assets/graphics/gameplay/enemy_spritesheets/demon_hunter/demonhunter_type_d.png 4"},
        {"visitor 1's personality", [] { return personality(1); }, "Coward"},
        {"visitor 2's look",
         [] { return look(2); },
         "assets/graphics/gameplay/enemy_spritesheets/demon_hunter/demonhunter_type_b.png 2"},
        {"visitor 2's personality", [] { return personality(2); }, "Curious"},
    };
    return r;
}

class Level12HuntersTheSetUpDrawsInTheirOrder : public Level12HuntersTest, public ::testing::WithParamInterface<Row> {};

TEST_P(Level12HuntersTheSetUpDrawsInTheirOrder, Case) {
    enter();
    size_t k = 0;
    plat::set_random_source([&k](int n) { return k < kAnswers.size() ? std::min(kAnswers[k++], n) : 1; });
    start_wave(3);
    plat::set_random_source({});
    EXPECT_EQ(k, kAnswers.size()) << "draws made";
    EXPECT_EQ(GetParam().got(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Level12HuntersTest, Level12HuntersTheSetUpDrawsInTheirOrder, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.what));
                         });

// What each draw is asked to choose among, in turn: three spells, twice;
// visitor 1's three looks (a shuffle of three draws among 3, 2, then 1),
// his two personalities and the names; visitor 2's two looks, his two
// personalities and the names visitor 1 has left.
TEST_F(Level12HuntersTest, TheSetUpAsksEachListInTurn) {
    enter();
    std::vector<int> asked;
    size_t k = 0;
    plat::set_random_source([&](int n) {
        asked.push_back(n);
        return k < kAnswers.size() ? std::min(kAnswers[k++], n) : 1;
    });
    start_wave(3);
    plat::set_random_source({});
    ASSERT_EQ(asked.size(), kAnswers.size());
    const std::vector<int> lists = {asked[0], asked[1], asked[2], asked[3], asked[4], asked[5],
                                    asked[7], asked[8], asked[9]};
    EXPECT_EQ(lists, (std::vector<int>{3, 3, 3, 2, 1, 2, 2, 1, 2}));
    EXPECT_EQ(asked[10], asked[6] - 1) << "visitor 2 draws among the names visitor 1 left";
}

}  // namespace the_set_up_draws_in_their_order

TEST_F(Level12HuntersTest, TheSkipPlacesThemFacingApartWithAllFourBars) {
    enter();
    start_wave(3);
    run_ms(1400);
    tap_skip();
    run_ms(1000);
    auto& s = gs();
    EXPECT_NEAR(s.enemy[1]->x, W / 2, 1);
    EXPECT_NEAR(s.enemy[2]->x, W / 2.2, 1);
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(facing(2), +1);
    for (int i : {1, 2}) {
        EXPECT_EQ(s.enemy_healthbar[i]->alpha, 1);
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1);
    }
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }, 3000));
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(ctl()->split_wave(3).wipe_latch, WipeLatch::kept_for_level);
}

// Each group's own first trap: group 1 says its later line as the door
// shuts, group 2 a second after; each group conclusion is one line the
// first time, "Rlved" while it is said, then "Calm" with its own flag.
namespace each_group_of_one_at_its_trap {

class Level12HuntersEachGroupOfOneAtItsTrap : public Level12HuntersTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level12HuntersEachGroupOfOneAtItsTrap, Case) {
    int g = GetParam();
    apart_in(7);
    put_in(9, {3 - g}, 3 - g);
    build_trap(7, 7, "gear_of_death");
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 20000));
    const double t = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(CallName::CreateTrap) - t, 3500, 40);
    gs().trap_currentHP[7] = 0.0;
    ASSERT_TRUE(run_until([&] { return has_status(g, Status::Relieved); }, 5000));
    const double said_at = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return has_status(g, Status::Calm); }, 10000));
    EXPECT_NEAR(plat::now_ms() - said_at, g == 1 ? 3500 : 5500, 70);
    EXPECT_TRUE(gs().had_first_trap_talk[g]);
    EXPECT_FALSE(gs().had_first_trap_talk[3 - g]);
}

INSTANTIATE_TEST_SUITE_P(
    Level12HuntersTest, Level12HuntersEachGroupOfOneAtItsTrap, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int g = info.param;
        return row_name(info, case_name(g));
    });

}  // namespace each_group_of_one_at_its_trap

// A lone hunter by form: apart (his group's own handlers) against joined
// with his partner dead (the pair's handlers): the wait before the walk to
// an amulet and where its timer is kept, the cry at the monster, and how a
// fight ends.
namespace the_group_forms_against_the_joined_ones {

struct Case {
    int who;
    int side;          // kGroup1 / kGroup2 or kJoined
    double wait;       // before the walk to the amulet
    bool wait_kept;    // its timer in the hunter's slot
    double cry;        // the cry at the monster
    bool relieved;     // "Rlved" with a line after the fight
};
const Case cases[] = {
    {1, kGroup1, 1000, false, 1500, true},
    {2, kGroup2, 1000, false, 1500, true},
    {1, kJoined, 500, true, 1400, false},
    {2, kJoined, 1000, true, 1400, false},
};

class Level12HuntersTheGroupFormsAgainstTheJoinedOnes : public Level12HuntersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12HuntersTheGroupFormsAgainstTheJoinedOnes, Case) {
    const Case& c = GetParam();
    apart_in(7);
    auto& s = gs();
    const int other = 3 - c.who;
    put_in(12, {other}, other);
    kill({other});
    plat::step_frame();
    if (c.side == kJoined) {
        groups::walk_as_one();
        groups::assign(2, 1);
    }
    const auto& h = ctl()->split_wave(3).handlers.by_side[static_cast<size_t>(c.side)];
    const double x0 = s.enemy[c.who]->x, t0 = plat::now_ms();
    h.amulet(x0 - 120, x0 - 90);
    EXPECT_EQ(bool(s.enemy_timer[c.who]), c.wait_kept);
    ASSERT_TRUE(run_until([&] { return s.enemy[c.who]->x != x0; }, 3000));
    EXPECT_NEAR(plat::now_ms() - t0, c.wait, 40);

    hold({c.who}, c.side == kJoined ? 1 : c.who);
    monster_battle_of(*scenario(), 3, c.side == kJoined ? 0 : c.who);
    const double t1 = plat::now_ms();
    ASSERT_FALSE(said(c.who).empty());
    ASSERT_TRUE(run_until([&] { return said(c.who).empty(); }, 3000));
    EXPECT_NEAR(plat::now_ms() - t1, c.cry, 40);

    h.monster_battle_conclusion();
    EXPECT_EQ(has_status(c.who, Status::Relieved), c.relieved);
    if (c.relieved) {
        EXPECT_FALSE(said(c.who).empty());
        ASSERT_TRUE(run_until([&] { return has_status(c.who, Status::Calm); }, 5000));
    } else {
        EXPECT_TRUE(has_status(c.who, Status::Calm));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level12HuntersTest, Level12HuntersTheGroupFormsAgainstTheJoinedOnes, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.who) + " " + std::to_string(c.side)));
    });

}  // namespace the_group_forms_against_the_joined_ones

// The join with both living: the runner goes to the other, five lines on
// the second slot, and the pair walks on as one 17500 ms later. With the
// eastern hunter dead: one line over the body, his room cleared, 3500 ms.
namespace the_join_both_living_and_over_the_body {

struct Case {
    bool east_dead;
    double ms;
};

class Level12HuntersTheJoinBothLivingAndOverTheBody : public Level12HuntersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level12HuntersTheJoinBothLivingAndOverTheBody, Case) {
    const Case& c = GetParam();
    apart_in(7);
    auto& s = gs();
    if (c.east_dead) {
        kill({2});
        plat::step_frame();
    }
    s.enemy[2]->x = s.enemy[1]->x - 60;
    groups::may_join(true);
    plat::step_frame();
    const double t = plat::now_ms();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_group_id[2], 1);
    EXPECT_EQ(s.enemy_group_current_room[2], 0);
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm); }, 30000));
    EXPECT_NEAR(plat::now_ms() - t, c.ms, 70);
    if (c.east_dead) {
        EXPECT_FALSE(s.enemy_room_pos[2]);
        EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    } else {
        EXPECT_TRUE(has_status(2, Status::Calm));
        EXPECT_EQ(facing(1), facing(2));
        EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level12HuntersTest, Level12HuntersTheJoinBothLivingAndOverTheBody, ::testing::Values(Case{false, 17500}, Case{true, 3500}),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.east_dead));
    });

}  // namespace the_join_both_living_and_over_the_body

// Facing left with the eastern hunter to his left, the western one runs to
// his right edge and they stand face to face; after the talk both face
// the way the western one faced.
TEST_F(Level12HuntersTest, TheRunnerEndsFaceToFace) {
    apart_in(7);
    auto& s = gs();
    set_facing(1, -1);
    s.enemy[2]->x = s.enemy[1]->x - 80;
    const double edge = s.enemy[2]->bounds().xMax;
    groups::may_join(true);
    plat::step_frame();
    EXPECT_EQ(facing(2), +1);
    ASSERT_TRUE(run_until([&] { return std::abs(s.enemy[1]->x - edge) < 0.5; }, 5000));
    plat::step_frame();
    EXPECT_EQ(facing(1), -1);
    EXPECT_EQ(s.enemy[1]->sequence(), "standby");
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm); }, 30000));
    EXPECT_EQ(facing(2), facing(1));
}

// A crazed eastern hunter at the join is counted into the joined group and
// talked round like a living one; a crazed or dead western hunter cannot
// speak for a join.
TEST_F(Level12HuntersTest, AJoinWithACrazedHunter) {
    apart_in(7);
    auto& s = gs();
    s.enemy_status[2] = Status::Crazy;
    groups::may_join(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    EXPECT_EQ(s.enemy_status[2], Status::Regrouped);
}

namespace a_join_with_a_crazed_hunter {

class Level12HuntersAJoinWithACrazedHunter : public Level12HuntersTest, public ::testing::WithParamInterface<Status> {};

TEST_P(Level12HuntersAJoinWithACrazedHunter, Case) {
    const Status west = GetParam();
    apart_in(7);
    if (west == Status::Dead) {
        kill({1});
        plat::step_frame();
    } else {
        gs().enemy_status[1] = west;
    }
    groups::may_join(true);
    run_ms(500);
    EXPECT_TRUE(gs().enemy_group_separated);
}

INSTANTIATE_TEST_SUITE_P(
    Level12HuntersTest, Level12HuntersAJoinWithACrazedHunter, ::testing::Values(Status::Crazy, Status::Dead),
    [](const ::testing::TestParamInfo<Status>& info) {
        return row_name(info, case_name(to_string(info.param)));
    });

}  // namespace a_join_with_a_crazed_hunter

// The monster meets the western hunter in the frame the two meet each
// other: its fight starts first and holds the join.
TEST_F(Level12HuntersTest, AFightStartingAsTheyMeetHoldsTheJoin) {
    enter();
    summon(1, 7);
    start_wave(3);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    auto& s = gs();
    put_in(7, {1}, 1);
    put_in(7, {2}, 2);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_TRUE(s.monster_battle_parallel[1]);
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_EQ(said(1), lines::w3::kPet);
}

// A join while the eastern hunter fights the monster is bookkeeping only;
// the fight's end, raised for group 2 after the join, is answered by the
// joined conclusion, so he does not stay in "Panic".
TEST_F(Level12HuntersTest, AJoinDuringTheEasternHuntersFightIsAnsweredWhenItEnds) {
    apart_in(7);
    auto& s = gs();
    s.enemy_status[2] = Status::Panic;
    groups::fight_begins(2);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_TRUE(has_status(2, Status::Panic));
    groups::fight_ends(2);
    tell(News::battle_ended, 2);
    ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 30000));
}

// The joined cry over a shown line: the line and its timer go first.
TEST_F(Level12HuntersTest, TheJoinedCryReplacesAShownLineAndItsTimer) {
    apart_in(7);
    auto& s = gs();
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([] { return !said(2).empty(); }, 2000));
    const Ref old = s.enemy_text[2];
    monster_battle_of(*scenario(), 3, 0);
    EXPECT_EQ(said(2), lines::w3::kAMonster);
    EXPECT_TRUE(old->removed());
    // The talk's next line never comes: its timer went with the line.
    run_ms(4000);
    EXPECT_NE(said(1), lines::w3::kReunion[1]);
}

// The crazy battle: the western hunter's pending line is cut, he panics
// and cries for 1400 ms, and the crazed one is sent at him.
TEST_F(Level12HuntersTest, TheCrazyBattleCutsThePendingLine) {
    apart_in(7);
    put_in(9, {2}, 2);
    auto& s = gs();
    script::run({script::line(1, script::says("..."), {.ms = 9000, .slot = 1, .wrap = 0})});
    s.enemy_status[2] = Status::Crazy;
    ctl()->split_wave(3).handlers.crazy_battle();
    EXPECT_EQ(s.enemy_status[1], Status::Panic);
    EXPECT_EQ(said(1), lines::w3::kWhatAreYouDoing);
    const double t = plat::now_ms();
    ASSERT_TRUE(run_until([] { return said(1).empty(); }, 3000));
    EXPECT_NEAR(plat::now_ms() - t, 1400, 40);
    run_ms(8000);
    EXPECT_TRUE(said(1).empty()) << "the cut line's timer is gone";
}

// Flags of a group of one come only while its visitor lives: a trap at 0
// with its visitor dead in the room, or a fight whose visitor fell,
// concludes nothing for that group.
TEST_F(Level12HuntersTest, AGroupsTrapConclusionComesOnlyWhileItsVisitorLives) {
    apart_in(7);
    put_in(9, {2}, 2);
    build_trap(7, 7, "gear_of_death");
    kill({1});
    plat::step_frame();
    gs().trap_currentHP[7] = 0.0;
    plat::step_frame();
    EXPECT_FALSE(waiting(News::trap_fallen, 1));
}

TEST_F(Level12HuntersTest, AGroupsMonsterConclusionComesOnlyWhileItsVisitorLives) {
    enter();
    summon(1, 9);
    start_wave(3);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    auto& s = gs();
    put_in(5, {1}, 1);
    put_in(9, {2}, 2);
    ASSERT_TRUE(run_until([&] { return s.monster_battle_parallel[2]; }, 20000));
    kill({2});
    ASSERT_TRUE(run_until([&] { return !s.monster_battle_parallel[2]; }, 20000));
    run_ms(200);
    EXPECT_FALSE(waiting(News::battle_ended, 2));
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
}

// Lost: the western hunter reaches the lord while the eastern one walks on.
TEST_F(Level12HuntersTest, OneHunterAtTheLordTheOtherWalksOn) {
    apart_in(7);
    put_in(9, {2}, 2);
    groups::walk_on(2);
    tell(News::lords_room, 1);
    plat::step_frame();
    EXPECT_EQ(said(1), lines::w3::kDidIt);
    EXPECT_TRUE(said(2).empty());
    // The other hunter is not stopped: his walk goes on.
    plat::step_frame();
    EXPECT_TRUE(gs().enemy_transition[2] || gs().enemy_action_parallel[2]);
    EXPECT_EQ(gs().enemy_status[2], Status::Calm);
    ASSERT_TRUE(run_until([] { return gs().game_state == Phase::GameOver; }, 3000));
    EXPECT_EQ(gs().enemy_number, 2);
}

}  // namespace
}  // namespace castle::testing

