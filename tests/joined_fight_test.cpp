// Groups that join while the monster fights them: the joined group has one
// fight, or the monster, sent at a target of each fight by turns, reaches
// neither and the wave never ends. Level 15's last wave, the imp summoned by
// taps; once the groups walk apart, each is put in a room the imp guards,
// where it meets the imp, and the two fights are made to last until group 2
// steps into group 1's room, where the two join at once.
#include <algorithm>

#include "tests/support/level15_fixture.h"

namespace castle::testing {
namespace joined_fight_test {

constexpr int kImp = 1, kPost = 9, kRoom1 = 9, kRoom2 = 8;
constexpr double kWaveLimitMs = 15 * 60 * 1000;
constexpr double kShield = 1e6;

class JoinedFight : public Level15Test {};

TEST_F(JoinedFight, GroupsJoinedInTheMonstersFightsFightItAsOneAndTheWaveEnds) {
    auto& s = gs();
    enter_and_place_amulets(13, 15, 4);
    summon(kImp, kPost);
    ASSERT_TRUE(s.monster.sprite) << "no monster";
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([&] { return s.enemy_group_separated && s.enemy_group_current_room[2] >= 1; }))
        << "the groups never walked apart";
    put_in(kRoom1, {1, 2, 3}, 1);
    put_in(kRoom2, {4, 5, 6}, 2);
    *s.monster_healthbar.health += kShield;
    ASSERT_TRUE(run_until([&] { return s.monster_battle_parallel[1] && s.monster_battle_parallel[2]; }, 5000))
        << "the imp did not meet both groups: " << wave_stand();
    run_ms(1000);
    put_in(kRoom1, {4, 5, 6}, 2);

    bool joined_in_a_fight = false;
    // The frame of the join itself may end with two: the monster's next step makes them one.
    int two_fights_joined = 0, longest = 0;
    bool shielded = true;
    const bool ends = wave_ends_within(kWaveLimitMs, [&] {
        if (s.enemy_group_separated) return;
        if (!joined_in_a_fight && shielded) {
            joined_in_a_fight = s.monster_battle_parallel[1] || s.monster_battle_parallel[2];
            *s.monster_healthbar.health = std::max(1.0, *s.monster_healthbar.health - kShield);
            shielded = false;
        }
        two_fights_joined = s.monster_battle_parallel[1] && s.monster_battle_parallel[2] ? two_fights_joined + 1 : 0;
        longest = std::max(longest, two_fights_joined);
    });
    EXPECT_TRUE(joined_in_a_fight) << "the groups never joined in a fight: the case is not played";
    EXPECT_LE(longest, 1) << "the joined group was in two fights at once";
    EXPECT_TRUE(ends) << "the wave never ended: " << wave_stand();
    EXPECT_FALSE(s.monster_battle_parallel[1] || s.monster_battle_parallel[2]) << "a fight still on at the end";
}

}  // namespace
}  // namespace castle::testing
