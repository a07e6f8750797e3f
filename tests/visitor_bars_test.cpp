// The visitors' world bars go where their visitors go: whole waves of
// one-group and split levels, casters among them, played with traps and the
// player's wrath; in every frame each shown bar, and once the intro is over
// every living visitor's bars, stand under the visitor and on the screen.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "combat/create_health_bar.h"
#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace visitor_bars_test {

constexpr int kDeathSpike = 6, kCrazyGas = 7;

struct BarsRow {
    int level;
    int wave;
    void (*register_level)();
    int n;
    bool casters;
    std::array<int, 3> amulets;
    std::vector<std::pair<int, int>> traps;  // kind, room
};

void PrintTo(const BarsRow& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave; }

const BarsRow kRows[] = {
    // The couple of level 1: one group, no magic.
    {1, 1, &register_level<1>, 2, false, {2, 18, 19}, {{kDeathSpike, 4}, {1, 7}, {kDeathSpike, 12}}},
    // The teacher and his pupil: one group of casters.
    {10, 1, &register_level<10>, 2, true, {6, 8, 14}, {{kDeathSpike, 4}, {kDeathSpike, 7}, {kDeathSpike, 12}}},
    // Two groups of two that walk apart, crazed and joined.
    {11, 2, &register_level<11>, 4, false, {6, 8, 14},
     {{kCrazyGas, 2}, {kCrazyGas, 4}, {kDeathSpike, 12}, {kDeathSpike, 16}, {kDeathSpike, 17}}},
    // The rival demon hunters: two casters apart.
    {12, 3, &register_level<12>, 2, true, {6, 8, 14},
     {{kDeathSpike, 2}, {kDeathSpike, 4}, {kDeathSpike, 12}, {kDeathSpike, 16}, {kDeathSpike, 17}}},
};

class VisitorBars : public LevelTest<void, void>, public ::testing::WithParamInterface<BarsRow> {
protected:
    VisitorBars() : LevelTest(GetParam().level, 1, GetParam().register_level, 900000) {}

    // Where one bar of visitor i stands wrong, or "" if it stands right: the
    // frame centred `below` under the sprite, the fill from its left end,
    // both drawn only while wholly on the screen, and, once the visitor is in
    // the castle, on the screen.
    static std::string misplaced(int i, const Ref& frame, const Ref& fill, double below, bool inside) {
        const Ref& e = gs().enemy[i];
        std::ostringstream out;
        const double x = e->x, y = e->y + below;
        if (frame->x != x || frame->y != y || fill->x != x - CreateHealthBar::kBarWidth / 2 || fill->y != y)
            out << "visitor " << i << " at (" << x << ", " << e->y << "): frame (" << frame->x << ", " << frame->y
                << "), fill (" << fill->x << ", " << fill->y << ")";
        // Drawn exactly while it lies wholly on the screen.
        const plat::Bounds box = frame->bounds();
        const bool whole = box.xMin >= 0 && box.xMax <= W && box.yMin >= 0 && box.yMax <= H;
        if (frame->visible != whole || fill->visible != whole)
            out << "visitor " << i << "'s bar " << (frame->visible ? "drawn" : "hidden") << " at (" << frame->x
                << ", " << frame->y << ")";
        for (const Ref& bar : {frame, fill}) {
            if (!inside) break;
            const plat::Bounds b = bar->bounds();
            if (b.xMin < 0 || b.xMax > W || b.yMin < 0 || b.yMax > H)
                out << "visitor " << i << "'s bar off the screen at (" << bar->x << ", " << bar->y << ")";
        }
        return out.str();
    }
};

TEST_P(VisitorBars, FollowTheirVisitorsThroughTheWholeWave) {
    const BarsRow& row = GetParam();
    auto& s = gs();
    enter_and_place_amulets(row.amulets[0], row.amulets[1], row.amulets[2]);
    s.gold = 20000;
    for (const auto& [kind, room] : row.traps) build(kind, room);
    s.gold = 1000;
    s.magic_blood = 999;
    s.wave_number = row.wave - 1;
    // Checked after every frame the level runs, the helpers' own frames too.
    int health_checked = 0, magic_checked = 0;
    std::string first_fault;
    const auto check = [&] {
        if (s.game_state != Phase::LevelRunning) return;
        const bool released = s.blood_harvest_start && !s.skip_button && !s.screen_fader;
        for (int i = 1; i <= row.n; ++i) {
            if (!is_alive(i)) continue;
            for (const bool magic : {false, true}) {
                const Ref& frame = magic ? s.enemy_magicbar_frame[i] : s.enemy_healthbar_frame[i];
                const Ref& fill = magic ? s.enemy_magicbar[i] : s.enemy_healthbar[i];
                if (!frame || !fill) continue;
                // In the intro a bar counts once it shows (a visitor climbing
                // in from below may take it under the screen's edge); from
                // then on always.
                if (!released && frame->alpha == 0) continue;
                const double below = magic ? CreateHealthBar::kWorldMagicBelow : CreateHealthBar::kWorldHealthBelow;
                std::string fault = misplaced(i, frame, fill, below, released);
                // The fills, here and in the top row, are as wide as what is
                // left; the top row shows while the visitors' bar is up.
                const double now = (magic ? s.enemy_currentMP[i] : s.enemy_currentHP[i]).value_or(0);
                const double most = (magic ? s.enemy_magicpointmax[i] : s.enemy_healthpointmax[i]).value_or(1);
                const double wide = CreateHealthBar::kBarWidth * std::clamp(now / most, 0.0, 1.0);
                const Ref& top = magic ? s.enemy_magicbar_UI[i] : s.enemy_healthbar_UI[i];
                if (fault.empty() && std::abs(fill->width() - wide) > 1e-9)
                    fault = "visitor " + std::to_string(i) + "'s fill " + std::to_string(fill->width()) +
                            " wide for " + std::to_string(wide);
                if (fault.empty() && (!top || std::abs(top->width() - wide) > 1e-9 || top->alpha != 1))
                    fault = "visitor " + std::to_string(i) + "'s top-row bar not as its world bar";
                if (!fault.empty() && first_fault.empty())
                    first_fault = "at " + std::to_string(plat::now_ms()) + " ms: " + fault;
                ++(magic ? magic_checked : health_checked);
            }
        }
    };
    const plat::ListenerId watch = plat::add_frame_listener(check);
    start();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    double next_cast = 0;
    const double end = plat::now_ms() + 900000;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        plat::step_frame();
        if (!lib->player_magic().magic_window_open() || plat::now_ms() < next_cast) continue;
        next_cast = plat::now_ms() + 500;
        if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
            plat::inject_tap(W / 22, H / 1.1);  // the magic panel
            plat::step_frame();
        }
        cast_wrath(row.n);
    }
    plat::remove_frame_listener(watch);
    EXPECT_EQ(first_fault, "");
    ASSERT_EQ(s.game_state, Phase::WaveResult) << wave_stand();
    EXPECT_GT(health_checked, 300);
    for (int i = 1; i <= row.n; ++i) EXPECT_EQ(s.enemy_status[i], Status::Dead) << i;
    if (row.casters) {
        EXPECT_GT(magic_checked, 300) << "the casters' magic bars";
    }
}

INSTANTIATE_TEST_SUITE_P(OneGroupAndSplitWaves, VisitorBars, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace castle::testing
