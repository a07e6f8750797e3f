// A caster's magic bar goes up the stairs as his health bar does: hidden
// with it while he climbs, back with it once he is up. Level 17's six
// priests, every one a caster, played frame by frame: the intro's climbs
// from below, group 2's climb from room 5, and one of them climbing alone.
#include <array>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"
#include "tests/support/shown.h"

namespace castle::testing {
namespace climbers_bars_test {

struct ClimbRow {
    const char* name;
    std::vector<int> killed;  // at the intro's end
    double from_ms, to_ms;    // of the wave, the frames that hold the climb
};

void PrintTo(const ClimbRow& r, std::ostream* os) { *os << r.name; }

class ClimbersBars : public LevelTest<void, void>, public ::testing::WithParamInterface<ClimbRow> {
protected:
    ClimbersBars() : LevelTest(17, 1, &register_level<17>, 120000) {}
};

TEST_P(ClimbersBars, TheMagicBarGoesAndComesWithTheHealthBar) {
    const ClimbRow& row = GetParam();
    auto& s = gs();
    enter_and_place_amulets(2, 17, 18);
    start();
    const double start_ms = plat::now_ms();
    std::string fault;
    int climbing = 0;  // frames of the row's span with a caster on the stairs
    bool released = false;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() - start_ms < row.to_ms) {
        plat::step_frame();
        if (!released && s.blood_harvest_start && !s.skip_button) {
            released = true;
            kill(row.killed);
        }
        if (plat::now_ms() - start_ms < row.from_ms) continue;
        for (int i = 1; i <= 6; ++i) {
            const Ref& v = s.enemy[i];
            if (!v || is_dead(i) || !s.enemy_magicbar_frame[i]) continue;
            if (v->sequence() == "up") ++climbing;
            const std::array<std::pair<const Ref*, const Ref*>, 2> pairs = {
                {{&s.enemy_healthbar_frame[i], &s.enemy_magicbar_frame[i]},
                 {&s.enemy_healthbar[i], &s.enemy_magicbar[i]}}};
            for (const auto& [health, magic] : pairs) {
                const double h = (*health)->alpha, m = (*magic)->alpha;
                const bool drawn_alone = shown_alpha(**magic) > 0 && shown_alpha(**health) <= 0;
                if ((std::abs(h - m) > 1e-9 || drawn_alone) && fault.empty())
                    fault = "at " + std::to_string(plat::now_ms() - start_ms) + " ms visitor " + std::to_string(i) +
                            " (" + v->sequence() + ", alpha " + std::to_string(v->alpha) + "): health bar " +
                            std::to_string(h) + ", magic bar " + std::to_string(m) +
                            (drawn_alone ? ", the magic bar drawn alone" : "");
            }
        }
    }
    EXPECT_EQ(fault, "");
    EXPECT_GT(climbing, 0) << "no caster climbed";
}

const ClimbRow kRows[] = {
    {"TheIntrosClimbs", {}, 0, 30000},
    {"TheGroupsClimb", {}, 40000, 60000},
    {"ALoneClimber", {5, 6}, 40000, 60000},
};

INSTANTIATE_TEST_SUITE_P(Climbs, ClimbersBars, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace climbers_bars_test
}  // namespace castle::testing
