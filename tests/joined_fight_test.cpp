// Groups that join while the monster fights them: the joined group has one
// fight, or the monster, sent at a target of each fight by turns, reaches
// neither and the wave never ends. Played by taps: the crazy gas room at
// the entry drives the two groups of level 15's last wave into the imp's
// fight one after the other, and they join in it.
#include <algorithm>

#include "tests/support/level15_fixture.h"

namespace castle::testing {
namespace {

constexpr int kCrazyGas = 7, kImp = 1;
constexpr double kWaveLimitMs = 15 * 60 * 1000;

class JoinedFight : public Level15Test {};

TEST_F(JoinedFight, GroupsJoinedInTheMonstersFightsFightItAsOneAndTheWaveEnds) {
    auto& s = gs();
    enter_level(15);
    plat::step_frames(3);
    place_amulets(13, 15, 4);
    build(kCrazyGas, 3);
    summon(kImp, 5);
    ASSERT_TRUE(s.trap[1]) << "trap not built";
    ASSERT_TRUE(s.monster.sprite) << "no monster";
    s.wave_number = 3;
    tap(menu()->start_button);
    ASSERT_EQ(s.game_state, Phase::LevelRunning);
    bool was_apart = false, joined_in_a_fight = false;
    // The frame of the join itself may end with two: the monster's next step makes them one.
    int two_fights_joined = 0, longest = 0;
    const bool ends = wave_ends_within(kWaveLimitMs, [&] {
        was_apart = was_apart || s.enemy_group_separated;
        if (!was_apart || s.enemy_group_separated) return;
        joined_in_a_fight = joined_in_a_fight || s.monster_battle_parallel[1] || s.monster_battle_parallel[2];
        two_fights_joined = s.monster_battle_parallel[1] && s.monster_battle_parallel[2] ? two_fights_joined + 1 : 0;
        longest = std::max(longest, two_fights_joined);
    });
    EXPECT_TRUE(joined_in_a_fight) << "the groups never joined in a fight: the case is not played";
    EXPECT_LE(longest, 1) << "the joined group was in two fights at once";
    EXPECT_TRUE(ends) << "the wave never ended: " << wave_stand();
}

}  // namespace
}  // namespace castle::testing
