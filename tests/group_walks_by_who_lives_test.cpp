// A one-group wave skipped with some of its visitors dead: the living walk,
// as many as the group counts alive, the lowest living leads (and opens the
// doors), the dead stand still; with nobody left nothing walks and the wave
// ends in that frame. One table over the waves that share it.
#include <algorithm>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace group_walks_by_who_lives_test {

using Who = std::vector<int>;

struct Row {
    int level;
    int wave;
    void (*register_level)();
    uint64_t seed;
    int n;  // the group
    Who dead;
};

std::vector<Row> all_rows() {
    std::vector<Row> out;
    // Level 13's first wave: every living combination of three.
    for (const Who& dead : {Who{}, Who{3}, Who{2}, Who{1}, Who{2, 3}, Who{1, 3}, Who{1, 2}})
        out.push_back({13, 1, &register_level<13>, 13, 3, dead});
    // Level 19's decoy of four, down to nobody.
    for (const Who& dead : {Who{}, Who{1}, Who{2, 3}, Who{1, 2, 3}, Who{1, 2, 3, 4}})
        out.push_back({19, 4, &register_level<19>, 19, 4, dead});
    return out;
}

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << " dead " << ::testing::PrintToString(r.dead);
}

class GroupWalksByWhoLives : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    GroupWalksByWhoLives() : LevelTest(GetParam().level, GetParam().seed, GetParam().register_level, 120000) {}
};

TEST_P(GroupWalksByWhoLives, TheLowestLivingLeads) {
    const Row& r = GetParam();
    const Who& dead = r.dead;
    enter();
    start_wave(r.wave);
    run_ms(1400);
    kill(dead);
    tap_skip();
    auto& s = gs();
    if (static_cast<int>(dead.size()) == r.n) {
        plat::step_frame();
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_EQ(s.enemy_group_current_room[1], 0);
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        return;
    }
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    EXPECT_EQ(s.enemy_alive_in_group[1], r.n - static_cast<int>(dead.size()));
    for (int i = 1; i <= r.n; ++i) {
        const bool d = std::find(dead.begin(), dead.end(), i) != dead.end();
        EXPECT_EQ(is_dead(i), d) << i;
        EXPECT_EQ(plat::tween_running(s.enemy_transition[i]), !d) << i;
    }
    EXPECT_FALSE(s.enemy_action_parallel[1]);
    int lowest = 1;
    while (is_dead(lowest)) ++lowest;
    EXPECT_EQ(s.enemy_group_door_opener[1], lowest);
}

INSTANTIATE_TEST_SUITE_P(OneGroupWaves, GroupWalksByWhoLives, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return "level" + std::to_string(r.level) + "_wave" + std::to_string(r.wave) + "_" +
                                    case_name("dead: " + ::testing::PrintToString(r.dead));
                         });

}  // namespace
}  // namespace castle::testing
