// The two groups of a split wave meet while the monster fights one of them:
// the join keeps its books (one group under id 1, the other counted into it)
// and nothing more; no talk, nobody's status changed, group 2 sent nowhere.
// One table over the waves that share it; each level's own join lines stay
// in its own tests.
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "movement/groups.h"

namespace castle::testing {
namespace join_during_a_fight_test {

struct SplitWave {
    int level;
    int wave;
    void (*register_level)();
    uint64_t seed;
    std::vector<int> dead, group1, group2;
    std::vector<int> fights = {1, 2};  // the groups whose fight lets the join through
};

// Level 16's two and one wait for group 1's fight to end (another test
// holds that), not for group 2's.
const SplitWave kWaves[] = {
    {15, 4, &register_level<15>, 15, {6}, {1, 2, 3}, {4, 5}},
    {18, 3, &register_level<18>, 18, {6}, {1, 2, 3}, {4, 5}},
    {16, 2, &register_level<16>, 16, {}, {1, 2}, {3, 4}},
    {16, 3, &register_level<16>, 16, {}, {1, 2}, {3}, {2}},
};

struct Row {
    SplitWave wave;
    int fighting;  // the group the monster fights
};

std::vector<Row> all_rows() {
    std::vector<Row> out;
    for (const SplitWave& w : kWaves)
        for (int fighting : w.fights) out.push_back({w, fighting});
    return out;
}

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.wave.level << " wave " << r.wave.wave << " fighting group " << r.fighting;
}

class JoinDuringAFight : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    JoinDuringAFight()
        : LevelTest(GetParam().wave.level, GetParam().wave.seed, GetParam().wave.register_level, 120000) {}
};

TEST_P(JoinDuringAFight, KeepsItsBooksOnly) {
    const SplitWave& w = GetParam().wave;
    const int fighting = GetParam().fighting;
    release_by_skip(w.wave);
    auto& s = gs();
    kill(w.dead);
    plat::step_frame();
    put_in(9, w.group1, 1);
    put_in(9, w.group2, 2);
    const int n = static_cast<int>(w.group1.size() + w.group2.size());
    for (int i = 1; i <= n; ++i) s.enemy_status[i] = Status::Panic;
    groups::fight_begins(fighting);
    groups::may_join(true);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    EXPECT_EQ(s.enemy_alive_in_group[1], n);
    EXPECT_EQ(s.enemy_alive_in_group[2], 0);
    EXPECT_FALSE(s.enemy_action_parallel[2]);
    run_ms(2000);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(said(i), "") << i;
        EXPECT_TRUE(has_status(i, Status::Panic)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SplitWaves, JoinDuringAFight, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return "level" + std::to_string(r.wave.level) + "_wave" + std::to_string(r.wave.wave) +
                                    "_fighting_group" + std::to_string(r.fighting);
                         });

}  // namespace
}  // namespace castle::testing
