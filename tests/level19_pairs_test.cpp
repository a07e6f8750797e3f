// Level 19's waves 2 and 3, the two with pistols and the two priests: how
// they are drawn to a trap (a lone survivor on its own timer, the pair's
// facing taken as the wait ends) and its times, and their conclusions, the
// five cases of who lives and where for each of the three kinds.
#include "levels/level_19/level_19_lines.h"
#include "movement/enemy_movement.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level19_pairs_test {

namespace lines = level_19_lines;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;

class Level19PairsTest : public Level19Test {
protected:
    // A room the way goes on from both ways, where a facing is kept as set.
    static int two_way_room() {
        for (int room = 2; room <= 19; ++room)
            if (room != 10 && room != 15 && EnemyMovement::way_on(room, +1) != EnemyMovement::way_on(room, -1))
                return room;
        return 0;
    }
};

namespace the_traps_draw_the_pair_and_the_lone_survivor_alike {

struct Case {
    int wave;
    int dead;  // 0: both live
    bool harvest;
};
const Case cases[] = {{2, 0, false}, {2, 1, false}, {3, 0, true}, {3, 1, true}, {2, 2, true}, {3, 2, false}};

class Level19PairsTheTrapsDrawThePairAndTheLoneSurvivorAlike : public Level19PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19PairsTheTrapsDrawThePairAndTheLoneSurvivorAlike, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    if (c.dead) kill({c.dead});
    plat::step_frame();
    put_group_in(9, 2);
    auto& s = gs();
    // Visitor 1 turned right, visitor 2 left: the follower takes the
    // lead's way only as the wait ends.
    set_facing(1, +1);
    set_facing(2, -1);
    build_trap(9, 9, c.harvest ? "blood_harvest" : "gear_of_death");
    record_calls();
    plat::step_frame();
    const int lone = c.dead ? 3 - c.dead : 0;
    for (int i : living(2)) EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    // The wait's timer: the lone survivor's own slot, the pair's visitor 1's.
    const int slot = lone ? lone : 1;
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[slot]));
    if (!lone) {
        EXPECT_FALSE(plat::timer_pending(s.enemy_timer[2]));
    }
    run_ms(900);
    EXPECT_EQ(s.enemy[2]->xscale, -1);
    run_ms(200);
    if (!lone) {
        EXPECT_EQ(s.enemy[2]->xscale, +1) << "the follower keeps its own way";
    }
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 10000));
    const double t0 = call_time(CallName::ApproachArrived);
    EXPECT_NEAR(call_time(kDoor) - t0, 0, 40);
    EXPECT_NEAR(call_time(CallName::Attack) - t0, c.harvest ? 1000 : 2000, 40);
    if (c.harvest) {
        EXPECT_EQ(call_count(kTrap), 0);
        EXPECT_EQ(call_count(kRoom), 0);
        EXPECT_TRUE(s.trap_heart[9]);
        EXPECT_TRUE(s.trap_triggered[10]);
    } else {
        EXPECT_NEAR(call_time(kTrap) - t0, 1000, 40);
        EXPECT_NEAR(call_time(kRoom) - t0, 2000, 40);
    }
    for (int i : living(2)) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level19PairsTest, Level19PairsTheTrapsDrawThePairAndTheLoneSurvivorAlike, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " dead " + std::to_string(c.dead) +
                 (c.harvest ? " harvest" : "")));
    });

}  // namespace the_traps_draw_the_pair_and_the_lone_survivor_alike

// One who dies between the arrival and the strike is left out of it: no
// stress and no "attack" for the dead, the other strikes alone.
TEST_F(Level19PairsTest, TheDeadAreLeftOutOfTheStrike) {
    release_by_skip(2);
    plat::step_frame();
    put_group_in(9, 2);
    build_trap(9, 9, "gear_of_death");
    auto& s = gs();
    record_calls();
    ASSERT_TRUE(run_until([&] { return call_time(CallName::ApproachArrived) >= 0; }, 10000));
    kill({1});
    plat::step_frame();
    const double stress = s.enemy_stress[1].value_or(0);
    ASSERT_TRUE(run_until([&] { return call_time(CallName::Attack) >= 0; }, 5000));
    plat::step_frame();
    EXPECT_EQ(s.enemy[2]->sequence(), "attack");
    EXPECT_NE(s.enemy[1]->sequence(), "attack");
    EXPECT_EQ(s.enemy_stress[1].value_or(0), stress);
    EXPECT_EQ(s.enemy_status[1], Status::Dead);
}

// The conclusions: by kind, who lives and whether a survivor stands where
// its partner fell. Lines with their slot and wrap, the statuses meanwhile,
// the facings as they walk on, and the body's room cleared once mourned.
namespace the_conclusions_by_kind_and_who_lives {

namespace w2 = lines::w2;
namespace w3 = lines::w3;
enum Kind { trap, amulet, monster };
struct Case {
    int wave;
    Kind kind;
    int dead;        // 0: both live
    bool same_room;  // the survivor stands where the other fell
    int room;
    int speaker;     // 0: no line
    const char* words;
    int slot;
    std::optional<Status> meanwhile;  // the survivors' status while it lasts
    int facing1, facing2;   // as they walk on (0: not looked at)
};
const Case cases[] = {
    // Trap: no line; both alive stand and walk on, turned by the room, or
    // (room 0: one the way goes both ways from) visitor 1 as visitor 2.
    {2, trap, 0, true, 1, 0, nullptr, 0, std::nullopt, -1, +1},
    {3, trap, 0, true, 10, 0, nullptr, 0, std::nullopt, -1, +1},
    {2, trap, 0, true, 15, 0, nullptr, 0, std::nullopt, -1, -1},
    {3, trap, 0, true, 0, 0, nullptr, 0, std::nullopt, +1, +1},
    {2, trap, 2, false, 7, 0, nullptr, 0, std::nullopt, 0, 0},
    {3, trap, 2, true, 7, 0, nullptr, 0, Status::Attrctd, 0, 0},
    {2, trap, 1, true, 7, 0, nullptr, 0, Status::Attrctd, 0, 0},
    // Amulet: eased and handed on; a mourner kneels and speaks first.
    {2, amulet, 0, true, 7, 0, nullptr, 0, std::nullopt, 0, 0},
    {3, amulet, 2, false, 7, 0, nullptr, 0, std::nullopt, 0, 0},
    {2, amulet, 2, true, 7, 1, w2::kMourning, 1, Status::Attrctd, 0, 0},
    {3, amulet, 1, true, 7, 2, w3::kMourning, 2, Status::Attrctd, 0, 0},
    // Monster: visitor 1 walks up and visitor 2 speaks, timed in slot
    // 1; a mourner walks "Sad" to the body without a word.
    {2, monster, 0, true, 7, 2, w2::kRelief, 1, Status::Relieved, 0, 0},
    {3, monster, 0, true, 7, 2, w3::kRelief, 1, Status::Relieved, 0, 0},
    {2, monster, 1, false, 7, 0, nullptr, 0, std::nullopt, 0, 0},
    {3, monster, 1, true, 7, 0, nullptr, 0, Status::Sad, 0, 0},
    {2, monster, 2, true, 7, 0, nullptr, 0, Status::Sad, 0, 0},
};

class Level19PairsTheConclusionsByKindAndWhoLives : public Level19PairsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level19PairsTheConclusionsByKindAndWhoLives, Case) {
    const Case& c = GetParam();
    release_by_skip(c.wave);
    const int room = c.room ? c.room : two_way_room();
    put_group_in(room, 2);
    auto& s = gs();
    set_facing(1, -1);
    set_facing(2, +1);
    for (int i = 1; i <= 2; ++i) s.enemy_status[i] = c.kind == monster ? Status::Panic : Status::Attrctd;
    const int survivor = c.dead ? 3 - c.dead : 0;
    if (c.dead) {
        s.enemy_currentHP[c.dead] = 0.0;
        plat::step_frame();
        hold_group(2);
        if (!c.same_room) s.enemy_room_pos[c.dead] = room - 1;
    }
    const double x0 = survivor ? s.enemy[survivor]->x : 0;
    WaveHandlers h = handlers(c.wave);
    (c.kind == trap ? h.trap_conclusion : c.kind == amulet ? h.amulet_conclusion : h.monster_battle_conclusion)();
    std::string heard;
    int heard_from = 0, slot_pending = 0;
    bool meanwhile = true, knelt = false;
    const auto done = [&] {
        for (int i : living(2)) {
            knelt = knelt || s.enemy[i]->sequence() == "dead";
            if (s.enemy_text[i] && heard.empty()) {
                heard = said(i);
                heard_from = i;
                for (int k = 1; k <= 2; ++k)
                    if (plat::timer_pending(s.enemy_timer[k])) slot_pending = k;
                EXPECT_EQ(s.enemy_text[i]->wrap_width, 240);
            }
            if (!has_status(i, Status::Calm) && c.meanwhile && !has_status(i, *c.meanwhile)) meanwhile = false;
        }
        for (int i : living(2))
            if (!has_status(i, Status::Calm)) return false;
        return true;
    };
    if (!c.meanwhile) {
        EXPECT_TRUE(done()) << "handed back at once";
    }
    ASSERT_TRUE(run_until(done, 20000)) << stand(2);
    EXPECT_EQ(heard, c.words ? c.words : "");
    EXPECT_EQ(heard_from, c.speaker);
    EXPECT_EQ(slot_pending, c.slot);
    EXPECT_TRUE(meanwhile);
    // Only the amulet's mourner kneels; the monster's stands at the body.
    EXPECT_EQ(knelt, c.kind == amulet && c.dead && c.same_room);
    if (c.facing1) {
        EXPECT_EQ(s.enemy[1]->xscale, c.facing1);
    }
    if (c.facing2) {
        EXPECT_EQ(s.enemy[2]->xscale, c.facing2);
    }
    if (c.dead) {
        // Mourned once: the body's room is let go; one who fell elsewhere keeps his.
        EXPECT_EQ(s.enemy_room_pos[c.dead].has_value(), !c.same_room);
        if (c.same_room) {
            EXPECT_NE(s.enemy[survivor]->x, x0) << "no walk to the body";
        }
    }
    // The dead stay dead: no hand-back makes them "Calm".
    if (c.dead) {
        EXPECT_EQ(s.enemy_status[c.dead], Status::Dead);
    }
    if (c.kind == trap && !c.dead) {
        EXPECT_TRUE(s.had_first_trap_talk[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level19PairsTest, Level19PairsTheConclusionsByKindAndWhoLives, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " kind " + std::to_string(c.kind) + " dead " +
                 std::to_string(c.dead) + (c.same_room ? " beside" : " apart") + " room " +
                 std::to_string(c.room)));
    });

}  // namespace the_conclusions_by_kind_and_who_lives

}  // namespace
}  // namespace castle::testing
