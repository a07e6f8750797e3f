// Every wave that climbs the stairs, left alone with nothing built: a
// living visitor out of the stairs is fully in sight, its bars with it,
// within two seconds of reaching the new floor, and stays so until it
// takes the next stairs.
#include <array>
#include <map>
#include <string>

#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"

namespace castle::testing {
namespace out_of_the_stairs_test {

struct WaveRow {
    int level;
    int wave;
    void (*register_level)();
};

// Every wave with code, as the level table gives them.
std::vector<WaveRow> all_waves() {
    std::vector<WaveRow> out;
    for (const LevelEntry& l : level_table())
        for (int wave = 1; wave <= l.waves; ++wave) out.push_back({l.number, wave, level_registrar(l.number)});
    return out;
}

void PrintTo(const WaveRow& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave; }

constexpr double kInSightWithinMs = 2000;
constexpr double kWaveLimitMs = 15 * 60 * 1000;

class OutOfTheStairs : public LevelTest<void, void>, public ::testing::WithParamInterface<WaveRow> {
protected:
    OutOfTheStairs() : LevelTest(GetParam().level, 7, GetParam().register_level, kWaveLimitMs) {}
};

TEST_P(OutOfTheStairs, EveryLivingVisitorIsBackInFullSight) {
    auto& s = gs();
    enter_level(GetParam().level);
    plat::step_frames(3);
    menu()->create_amulet_next_button();
    tap(menu()->amulet_next_button);
    s.wave_number = GetParam().wave - 1;
    if (!wave_code_ready(GetParam().level, GetParam().wave)) GTEST_SKIP() << "no code for this wave";
    if (!menu()->start_button) menu()->create_start_game_button();
    tap(menu()->start_button);
    ASSERT_EQ(s.game_state, Phase::LevelRunning);

    // Per visitor: the floor it was last seen on, and when it came up.
    std::array<int, 7> floor{};
    std::array<double, 7> came_up{};
    int climbs = 0;
    std::map<std::string, double> faults;
    const bool ended = wave_ends_within(kWaveLimitMs, [&] {
        if (s.game_state != Phase::LevelRunning) return;
        for (int i = 1; i <= 6; ++i) {
            const Ref& o = s.enemy[i];
            if (!o || !is_alive(i) || !o->visible) continue;
            const int f = layout::floor_of(s.enemy_room_pos[i].value_or(0));
            if (f == 0) continue;  // between floors
            if (f > floor[i]) {
                if (floor[i] > 0) ++climbs;
                floor[i] = f;
                came_up[i] = plat::now_ms();
            }
            // On its way up the next stairs it may fade again.
            if (floor[i] <= 1 || o->sequence() == "up") continue;
            if (plat::now_ms() < came_up[i] + kInSightWithinMs) continue;
            const std::string who = "visitor " + std::to_string(i) + " on floor " + std::to_string(f);
            if (o->alpha < 1) faults.emplace(who + " at alpha " + plat::format_number(o->alpha), plat::now_ms());
            for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i]})
                if (*bar && (*bar)->alpha < 1)
                    faults.emplace(who + ", its bar at alpha " + plat::format_number((*bar)->alpha), plat::now_ms());
        }
    });
    EXPECT_TRUE(ended) << wave_stand();
    if (climbs == 0) GTEST_SKIP() << "no visitor climbed the stairs";
    for (const auto& [f, ms] : faults) ADD_FAILURE() << "at " << ms << " ms: " << f;
}

INSTANTIATE_TEST_SUITE_P(EveryWave, OutOfTheStairs, ::testing::ValuesIn(all_waves()),
                         [](const ::testing::TestParamInfo<WaveRow>& i) {
                             return "Level" + std::to_string(i.param.level) + "Wave" + std::to_string(i.param.wave);
                         });

}  // namespace
}  // namespace castle::testing
