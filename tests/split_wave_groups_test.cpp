// Every split wave of the level table forms at its set-up the groups its
// engine plays: each visitor given the group the wave's configuration puts
// him in, each group counted and opened by its first, and the skip hands
// over the same visitors the set-up grouped.
#include <string>
#include <vector>

#include "levels/registry/level_list.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"
#include "tests/waves/split_waves.h"

namespace castle::testing {
namespace {

struct Row {
    int level = 0;
    int wave = 0;
    uint64_t seed = 1;
    int n = 0;                                 // the wave's count
    std::array<std::vector<int>, 3> members;  // the configuration's form's [1], [2]
};

// The configurations' groups, read from the level table.
std::vector<Row> rows() {
    std::vector<Row> out;
    Levels::for_each([&out]<class Controller>() {
        typename Controller::Scenario scenario;
        const auto waves = level_waves(scenario);
        for (int k = 1; k <= 4; ++k)
            if (const SplitWaveConfig* c = waves[static_cast<size_t>(k - 1)].split())
                // The king's wave is drawn with and without his guards.
                for (uint64_t seed : Controller::kLevel == 20 && k == 4 ? std::vector<uint64_t>{7, 2}
                                                                         : std::vector<uint64_t>{1})
                    out.push_back({Controller::kLevel, k, seed, c->n(), split_groups(c->form).members()});
    });
    return out;
}

void PrintTo(const Row& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave << " seed " << r.seed; }

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    return case_name_of("level " + std::to_string(info.param.level) + " wave " + std::to_string(info.param.wave) +
                        " seed " + std::to_string(info.param.seed));
}

class SplitWaveGroups : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    SplitWaveGroups() : LevelTest(GetParam().level, GetParam().seed, level_registrar(GetParam().level), 30000) {}

    static int group_in(const Row& r, int i) {
        for (int g = 1; g <= 2; ++g)
            for (int m : r.members[static_cast<size_t>(g)])
                if (m == i) return g;
        return 0;
    }
};

TEST(SplitWaveGroupsRows, AreTheWavesTheLevelsSplit) {
    EXPECT_EQ(named_waves(rows(), [](const Row& r) { return LevelWave{r.level, r.wave}; }), declared_split_waves());
}

TEST_P(SplitWaveGroups, TheSetUpGroupsAsTheConfigurationAndTheSkipHandsThemOver) {
    const Row& r = GetParam();
    auto& s = gs();
    enter();
    start_wave(r.wave);
    plat::step_frame();
    // Every one of the count is in one of the two groups, and in one only.
    for (int i = 1; i <= r.n; ++i) EXPECT_NE(group_in(r, i), 0) << "visitor " << i << " in no group";
    EXPECT_EQ(static_cast<int>(r.members[1].size() + r.members[2].size()), r.n);
    for (int i = 1; i <= r.n; ++i) EXPECT_EQ(groups::given_group(i), group_in(r, i)) << "visitor " << i;
    for (int g = 1; g <= 2; ++g) {
        const auto& m = r.members[static_cast<size_t>(g)];
        EXPECT_EQ(groups::living_count(g), static_cast<int>(m.size())) << "group " << g;
        EXPECT_EQ(groups::door_opener(g), m.front()) << "group " << g;
    }
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; })) << wave_stand();
    for (int i = 1; i <= r.n; ++i) {
        EXPECT_EQ(groups::given_group(i), group_in(r, i)) << "visitor " << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << "visitor " << i << " not handed over";
    }
    EXPECT_TRUE(groups::apart());
}

INSTANTIATE_TEST_SUITE_P(EverySplitWave, SplitWaveGroups, ::testing::ValuesIn(rows()), row_name);

}  // namespace
}  // namespace castle::testing
