// Level 17's last wave from its own progress, with the imp next to the
// entry room and the destruction amulet standing in it: the imp meets the
// four soldiers there, and their shots at it break the amulet (at its first
// level: a shot a swing each wears it down before the imp falls). The fight
// keeps the group until its own conclusion hands it back, and the wave ends.
#include "combat/amulet_records.h"
#include "tests/support/level17_fixture.h"

namespace castle::testing {
namespace level17_fight_at_an_amulet_test {

constexpr int kImp = 1, kEntry = 3, kNextDoor = 4;

class Level17FightAtAnAmulet : public Level17Test {
protected:
    // The soldiers in the imp's fight beside the amulet, the intro skipped;
    // the destruction amulet at `destruction_level`, or the progress's.
    void fight_beside_the_amulet(int destruction_level = 0) {
        own_progress();
        enter_and_place_amulets(kEntry, 8, 13);
        summon(kImp, kNextDoor);
        if (destruction_level) gs().amulet_level[1] = destruction_level;
        start_wave(4);
        run_ms(1500);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().monster_battle_parallel[1]; }, 20000)) << "no fight: " << wave_stand();
    }
};

TEST_F(Level17FightAtAnAmulet, TheFightEndsByItsOwnConclusion) {
    auto& s = gs();
    fight_beside_the_amulet(1);
    ASSERT_EQ(amulet_healthbar(1).health, 500.0);
    if (HasFatalFailure()) return;

    // The fight's blows break the amulet, and the group stays the fight's.
    bool calm_in_fight = false;
    const auto watch = [&] {
        for (int i = 1; i <= 4; ++i) calm_in_fight = calm_in_fight || has_status(i, Status::Calm);
    };
    ASSERT_TRUE(run_until([&] {
        watch();
        return s.amulet_bounds_cleared[1] || !s.monster_battle_parallel[1];
    })) << wave_stand();
    ASSERT_TRUE(s.amulet_bounds_cleared[1]) << "the fight ended with the amulet standing";
    ASSERT_TRUE(s.monster_battle_parallel[1]) << "the amulet's fall ended the fight";
    ASSERT_TRUE(run_until([&] {
        watch();
        return !s.monster_battle_parallel[1];
    })) << "the fight never ended: " << wave_stand();
    EXPECT_FALSE(calm_in_fight) << "a soldier was let go while the fight was on";

    // Its conclusion hands the survivors back; they walk on and the wave ends.
    ASSERT_TRUE(run_until([] { return handed_back({1, 2, 3, 4}, 1); }, 10000)) << wave_stand();
    EXPECT_TRUE(wave_ends_within(15 * 60 * 1000)) << "the wave never ended: " << wave_stand();
    EXPECT_FALSE(s.monster_battle_parallel[1]);
}

// An amulet that breaks while it still draws some of the fighters: they turn
// to the monster and strike it, and the fight ends its own way. Striking at
// where it stood, they would never end it, and their healers would keep
// the one the monster strikes alive for good.
TEST_F(Level17FightAtAnAmulet, ThoseItDrewTurnToTheMonsterWhenItBreaks) {
    auto& s = gs();
    fight_beside_the_amulet();
    if (HasFatalFailure()) return;
    // Drawn again, as a lure that reached them in the fight leaves them.
    for (int i = 1; i <= 4; ++i)
        if (is_alive(i)) s.enemy_status[i] = Status::Attrctd;
    amulet_healthbar(1).health = 0.0;
    plat::step_frame();
    ASSERT_TRUE(s.amulet_bounds_cleared[1]) << "the amulet did not break";
    ASSERT_TRUE(s.monster_battle_parallel[1]) << "the amulet's fall ended the fight";
    for (int i = 1; i <= 4; ++i)
        if (is_alive(i)) {
            EXPECT_TRUE(has_status(i, Status::Panic)) << "visitor " << i << " still drawn";
        }
    const double monster_was = s.monster_healthbar.health.value_or(0);
    ASSERT_TRUE(run_until([&] { return !s.monster_battle_parallel[1]; }, 120000))
        << "the fight never ended: " << wave_stand();
    EXPECT_LT(s.monster_healthbar.health.value_or(0), monster_was) << "nobody struck the monster";
    EXPECT_TRUE(wave_ends_within(15 * 60 * 1000)) << "the wave never ended: " << wave_stand();
}

}  // namespace
}  // namespace castle::testing
