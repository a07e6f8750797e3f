// Level 11's wave 4, the detective alone: his set-up, the first trap and
// the first blood harvest that keep the door open until his third line, his
// conclusions' lengths, and the wave played headless and won.
#include "levels/level_11/level_11_lines_3_4.h"
#include "tests/support/level11_play.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level11_wave4_test {

namespace l = level_11_lines::w4;

TEST_F(Level11Test, TheDetectiveIsNamedAfterHisCreationAndHasNoMagic) {
    enter();
    start_wave(4);
    auto& s = gs();
    EXPECT_EQ(s.scenario, ScenarioName::Wave4);
    EXPECT_EQ(s.enemy_number, 1);
    EXPECT_EQ(s.enemy_name[1], "Shomes");
    EXPECT_EQ(s.enemy_sprite_name[1], "detective");
    EXPECT_EQ(s.enemy_sprite_type[1], 1);
    EXPECT_EQ(s.enemy_personality[1], Personality::Brave);
    EXPECT_EQ(s.enemy_healthpointmax[1], 2500.0);
    EXPECT_EQ(s.enemy_ATK[1], 90.0);
    EXPECT_FALSE(s.enemy_magicpointmax[1]);
    EXPECT_FALSE(s.enemy_skill_type[1]);
    // Up on the ground floor he shows his health and nothing else.
    ASSERT_TRUE(run_until([&] { return said(1) == l::kConMan; }, 40000));
    run_ms(2100);
    EXPECT_EQ(s.enemy_healthbar[1]->alpha, 1);
    EXPECT_FALSE(s.enemy_magicbar[1] && s.enemy_magicbar[1]->alpha > 0);
    ASSERT_TRUE(run_until([&] { return s.enemy_action_parallel[1] || s.enemy_transition_started[1]; }, 4000));
    EXPECT_FALSE(s.skip_button);
}

// The first trap and the first harvest: the door shuts with the third line,
// 7000 ms after he reaches the trap.
struct FirstSight {
    const char* trap;
    double reveal_after_door;     // create_trap, -1: none
    double room_after_door;       // create_trap_room
};

void PrintTo(const FirstSight& c, std::ostream* os) { *os << c.trap; }

class Level11Wave4FirstSight : public Level11Test, public ::testing::WithParamInterface<FirstSight> {};

TEST_P(Level11Wave4FirstSight, TheDoorWaitsForTheThirdLine) {
    const FirstSight c = GetParam();
    release_by_skip(4);
    auto& s = gs();
    record_calls();
    put_group_in(4, 1);
    set_facing(1, -1);
    build_trap(1, 4, c.trap);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd); }, 500));
    ASSERT_TRUE(run_until([&] { return s.enemy[1]->sequence() == "attack"; }, 20000));
    const double arrived = call_time(CallName::ApproachArrived);
    const double door = call_time(CallName::CloseDoor);
    ASSERT_GE(arrived, 0);
    EXPECT_NEAR(door - arrived, 7000, 70);
    if (c.reveal_after_door >= 0)
        EXPECT_NEAR(call_time(CallName::CreateTrap) - door, c.reveal_after_door, 70);
    else
        EXPECT_EQ(call_time(CallName::CreateTrap), -1);
    EXPECT_NEAR(call_time(CallName::CreateTrapRoom) - door, c.room_after_door, 100);
    EXPECT_EQ(has_status(1, Status::Attrctd), true);
}

INSTANTIATE_TEST_SUITE_P(Traps, Level11Wave4FirstSight,
                         ::testing::Values(FirstSight{"death_spike", 3500, 3500 + 1000 + 3500},
                                           FirstSight{"blood_harvest_transformed", -1, 3500}));

TEST_F(Level11Test, TheDetectivesFourthLineComesASecondAfterTheTrapShows) {
    release_by_skip(4);
    record_calls();
    put_group_in(4, 1);
    build_trap(1, 4, "death_spike");
    ASSERT_TRUE(run_until([&] { return said(1) == l::kDealFirst; }, 20000));
    EXPECT_NEAR(plat::now_ms() - call_time(CallName::CreateTrap), 1000, 70);
}

// The conclusions hold him for their lines, then he walks on, "Calm".
struct Conclusion {
    const char* name;
    bool first;              // the wave's first trap conclusion
    double hold_ms;
};

void PrintTo(const Conclusion& c, std::ostream* os) { *os << c.name << (c.first ? ", first" : ", later"); }

class Level11Wave4Conclusion : public Level11Test, public ::testing::WithParamInterface<Conclusion> {};

TEST_P(Level11Wave4Conclusion, HoldsHimForItsLines) {
    const Conclusion c = GetParam();
    release_by_skip(4);
    auto& s = gs();
    hold({1}, 1);
    s.enemy_status[1] = Status::Attrctd;
    groups::mark_first_trap_talk(1, !c.first);
    const double t0 = plat::now_ms();
    if (std::string(c.name) == "trap") tell(News::trap_fallen, 1);
    else tell(News::battle_ended, 1);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Calm); }, 15000)) << wave_stand();
    EXPECT_NEAR(plat::now_ms() - t0, c.hold_ms, 100);
    // Handed back: on his way, or about to be.
    EXPECT_TRUE(s.enemy_action_parallel[1] || plat::tween_running(s.enemy_transition[1]));
    EXPECT_TRUE(s.had_first_trap_talk[1] || std::string(c.name) != "trap");
}

INSTANTIATE_TEST_SUITE_P(Ends, Level11Wave4Conclusion,
                         ::testing::Values(Conclusion{"trap", true, 3500 + 3500 + 4500},
                                           Conclusion{"trap", false, 3500},
                                           Conclusion{"monster", true, 3000 + 4500}));

// Wave 4 entered as if waves 1 to 3 had been won.
class Level11Wave4Play : public Level11Play {
protected:
    bool play(bool with_magic) {
        gs().wave_number = 3;
        return play_wave(1, with_magic).won;
    }
};

TEST_F(Level11Wave4Play, WonWithTrapsAndAnImp) {
    expect_won_alone(4);
}

}  // namespace
}  // namespace castle::testing
