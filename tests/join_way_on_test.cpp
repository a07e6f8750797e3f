// The joined group walks on one way, the way of its room, or where the
// room goes both ways the way group 1 goes: visitor 1 fallen facing back
// (in a room that goes both ways, and in one that goes one way), visitor 1
// alive, and the whole of group 1 killed during the talk, when group 2 goes
// the way visitor 1's body faces. Each join form of the split waves, in a
// wave of its own: the wave started and its intro skipped by taps, the
// groups stood where they meet, the kills made by Wrath (spells that cost
// nothing, from a progress file), tapped on the visitor where he stands.
// Once the talk is over every living one faces that way, each walks the way
// he faces, and the wave ends.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "movement/groups.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "state/progress.h"
#include "tests/support/case_name.h"
#include "tests/support/drawn_visitors.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace join_way_on_test {

using Who = std::vector<int>;

// The join forms, by the wave that walks each.
struct Form {
    const char* name;
    int level, wave;
};
const Form kForms[] = {
    {"two and two", 11, 2},        {"three and two", 11, 3},   {"three and two", 15, 2},
    {"three and three", 15, 4},    {"two and two", 16, 2},     {"three and three", 17, 1},
    {"two and two", 18, 2},        {"three and three", 18, 3}, {"three and two, the bomb squad", 18, 4},
};

enum class Case {
    // Visitor 1 fell facing back, before the groups met: in room 2, which
    // goes both ways (the way is group 1's), and in room 4, which goes one.
    first_fallen_facing_back,
    first_fallen_facing_back_one_way,
    // Visitor 1 alive.
    first_alive,
    // Group 1 killed to the last during the talk: group 2 goes the way
    // visitor 1's body faces.
    group_one_killed_in_the_talk,
};
const Case kCases[] = {Case::first_fallen_facing_back, Case::first_fallen_facing_back_one_way, Case::first_alive,
                       Case::group_one_killed_in_the_talk};

const char* name_of(Case c) {
    switch (c) {
        case Case::first_fallen_facing_back: return "visitor 1 fallen facing back";
        case Case::first_fallen_facing_back_one_way: return "visitor 1 fallen facing back, one way";
        case Case::first_alive: return "visitor 1 alive";
        case Case::group_one_killed_in_the_talk: return "group 1 killed in the talk";
    }
    return "";
}

struct Row {
    Form form;
    Case c;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.form.level << " wave " << r.form.wave << " (" << r.form.name << "): " << name_of(r.c);
}

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Form& f : kForms)
        for (Case c : kCases) out.push_back({f, c});
    return out;
}

// Where they meet, and the way on from there: room 2 goes both ways (they
// go on left, the way group 1 faces), room 4 right only.
struct Meeting {
    int room;
    int way;
};
Meeting meeting_of(Case c) { return c == Case::first_fallen_facing_back_one_way ? Meeting{4, +1} : Meeting{2, -1}; }

constexpr double kWaveLimitMs = 15 * 60 * 1000;
// Between the members of a group as they stand: apart enough that a tap
// finds each.
constexpr double kStride = 32, kByTheWall = 8;

class JoinWayOn : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    JoinWayOn() : LevelTest(GetParam().form.level, 7, level_registrar(GetParam().form.level), 60000) {}

    static std::string stand() {
        const auto& s = gs();
        std::string out = wave_stand() + "; ";
        for (int i : drawn_visitors())
            out += "visitor " + std::to_string(i) + " at " + std::to_string(int(s.enemy[i]->x)) + " facing " +
                   std::to_string(facing(i)) + "; ";
        return out;
    }

    // The level's progress with free spells, the amulets placed far up
    // the castle, the wave started and its intro skipped: both groups
    // stand in room 3, held.
    void begin() {
        const int level = GetParam().form.level;
        own_progress();
        load_progress_file(free_spells_progress(level), gs());
        enter_and_place_amulets(17, 18, 19);
        gs().wave_number = GetParam().form.wave - 1;
        press_start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; })) << "never released";
        plat::step_frame();
        hold_both(6);
        ASSERT_TRUE(gs().enemy_group_separated);
    }

    // A group standing in the room, facing `f`, a stride apart from `from`
    // on along `along` (the first member first).
    static void stand_in(int room, const Who& who, int group, double from, double along, int f) {
        auto& s = gs();
        hold(who, group);
        double x = from;
        for (int i : who) {
            s.enemy[i]->x = x;
            s.enemy[i]->y = layout::kFloorWalkY[layout::floor_of(room)];
            s.enemy_room_pos[i] = room;
            set_facing(i, f);
            x += along;
        }
        groups::place(group, room);
    }

    // A spell cast on visitor i as a player casts it (Wrath below), the magic button
    // tapped first if the panel is put away: `casts` times the spell's
    // button and a tap on a part of him no other visitor covers, all in
    // one frame (spells that cost nothing). The spells are opened as a
    // strike elsewhere opens them.
    void wrath(int i, int casts) { cast(kWrath, i, casts); }
    void cast(int spell, int i, int casts) {
        auto& s = gs();
        const auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        ASSERT_TRUE(s.ui_bar[2]);
        if (s.ui_bar[2]->alpha == 0) {
            plat::inject_tap(W / 22, H / 1.1);  // the magic button
            plat::step_frame();
        }
        ASSERT_GT(s.ui_bar[2]->alpha, 0) << "the magic panel did not open";
        if (!lib->player_magic().magic_window_open()) lib->magic_controller_enabler();
        ASSERT_TRUE(lib->player_magic().spell_button(spell)) << "no spell " << spell << " to tap: " << stand();
        const plat::Bounds button = lib->player_magic().spell_button(spell)->bounds();
        const plat::Bounds him = s.enemy[i]->bounds();
        const double y = (him.yMin + him.yMax) / 2;
        const auto covered = [&](double x) {
            for (int j : drawn_visitors()) {
                if (j == i) continue;
                const plat::Bounds b = s.enemy[j]->bounds();
                if (x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax) return true;
            }
            return false;
        };
        // From his middle out, either way.
        const double mid = (him.xMin + him.xMax) / 2;
        double x = mid;
        for (double d = 0; d < (him.xMax - him.xMin) / 2 && covered(x); ++d) x = covered(mid - d) ? mid + d : mid - d;
        ASSERT_FALSE(covered(x)) << "no part of visitor " << i << " to tap: " << stand();
        for (int k = 0; k < casts; ++k) {
            plat::inject_tap((button.xMin + button.xMax) / 2, (button.yMin + button.yMax) / 2);
            plat::inject_tap(x, y);
        }
        plat::step_frame();
    }
    // Enough casts to kill him in the frame.
    void wrath_to_death(int i) {
        const double share = gs().enemy_wrath_damage[i].value_or(0);
        ASSERT_GT(share, 0);
        ASSERT_NO_FATAL_FAILURE(wrath(i, static_cast<int>(std::ceil(1 / share)) + 1));
        ASSERT_TRUE(run_until([i] { return is_dead(i); }, 1000)) << "Wrath did not kill visitor " << i << ": " << stand();
    }
};

TEST_P(JoinWayOn, EveryLivingOneGoesTheOneWayOnAndTheWaveEnds) {
    const Row& r = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin());
    const Who g1 = drawn_of_group(1), g2 = drawn_of_group(2);
    ASSERT_FALSE(g1.empty() || g2.empty());
    ASSERT_EQ(g1.front(), 1);
    const auto [room, way] = meeting_of(r.c);
    const double left = layout::room_left(room), right = layout::room_right(room);
    // Group 1 ahead on the way, group 2 come in behind it, each by a wall.
    const double ahead = way < 0 ? left + kByTheWall : right - kByTheWall;
    const double behind = way < 0 ? right - kByTheWall : left + kByTheWall;
    stand_in(room, g1, 1, ahead, -way * kStride, way);
    plat::step_frame();
    if (r.c == Case::first_fallen_facing_back || r.c == Case::first_fallen_facing_back_one_way) {
        // Turned back, as at an object's far side, and killed there.
        set_facing(1, -way);
        ASSERT_NO_FATAL_FAILURE(wrath_to_death(1));
        run_ms(1000);
        ASSERT_EQ(facing(1), -way) << "the body turned";
        hold_both(6);
    }
    ASSERT_TRUE(s.enemy_group_separated) << "joined before group 2 came: " << stand();
    stand_in(room, g2, 2, behind, way * kStride, way);
    ASSERT_TRUE(run_until([] { return !gs().enemy_group_separated; }, 3000)) << "no join: " << stand();
    ASSERT_TRUE(std::any_of(g2.begin(), g2.end(), [](int i) { return has_status(i, Status::Regrouped); }))
        << "no talk: " << stand();
    // As they set off on their run to group 2, the first of them (ahead of
    // the others) first.
    if (r.c == Case::group_one_killed_in_the_talk) {
        for (int i : g1) {
            if (is_dead(i)) continue;
            ASSERT_NO_FATAL_FAILURE(wrath_to_death(i));
        }
    }

    const int n = static_cast<int>(drawn_visitors().size());
    ASSERT_TRUE(run_until([n] { return joined_and_calm(n); }, 20000)) << "never handed back: " << stand();
    const Who living = living_of(6);
    ASSERT_FALSE(living.empty());
    for (int i : living) EXPECT_EQ(facing(i), way) << "visitor " << i << " after the talk: " << stand();

    // Each walks the way he faces, and every one of them goes on that way.
    std::vector<double> from;
    for (int i : living) from.push_back(s.enemy[i]->x);
    std::vector<double> last = from;
    std::vector<int> faced;
    for (int i : living) faced.push_back(facing(i));
    for (int f = 0; f < 30 * 8; ++f) {
        plat::step_frame();
        for (size_t k = 0; k < living.size(); ++k) {
            const int i = living[k];
            const double x = s.enemy[i]->x;
            // A step that ends turns him as its row says, in its last frame.
            const int before = faced[k];
            faced[k] = facing(i);
            if (is_dead(i) || std::abs(x - last[k]) < 1e-9) continue;
            const int moved = x > last[k] ? +1 : -1;
            ASSERT_TRUE(moved == before || moved == facing(i)) << "visitor " << i << " walks backwards: " << stand();
            last[k] = x;
        }
    }
    for (size_t k = 0; k < living.size(); ++k)
        EXPECT_GT((last[k] - from[k]) * way, 20) << "visitor " << living[k] << " does not go on: " << stand();
    EXPECT_TRUE(wave_ends_within(kWaveLimitMs)) << "the wave never ends: " << stand();
}

// The first runner held by Paralyze on his run to group 2, again and again
// until the talk is over: let go then, his run is over with it. He stands
// where the holds kept him and goes on with the others, not on to the
// meeting, where his arrival would stand those of them at work.
class JoinWithARunnerHeld : public JoinWayOn {};

TEST_P(JoinWithARunnerHeld, HisRunIsOverWithTheTalk) {
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin());
    const Who g1 = drawn_of_group(1), g2 = drawn_of_group(2);
    const auto [room, way] = meeting_of(GetParam().c);
    const double left = layout::room_left(room), right = layout::room_right(room);
    stand_in(room, g1, 1, way < 0 ? left + kByTheWall : right - kByTheWall, -way * kStride, way);
    plat::step_frame();
    stand_in(room, g2, 2, way < 0 ? right - kByTheWall : left + kByTheWall, way * kStride, way);
    ASSERT_TRUE(run_until([] { return !gs().enemy_group_separated; }, 3000)) << "no join: " << stand();
    const auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    const int n = static_cast<int>(drawn_visitors().size());
    const double from = s.enemy[1]->x;
    // Held as he sets off, and held on through the talk.
    ASSERT_TRUE(run_until([] { return plat::being_moved(gs().enemy[1]); }, 2000)) << "no run: " << stand();
    double next_cast = 0;
    ASSERT_TRUE(run_until(
        [&] {
            if (plat::now_ms() >= next_cast && !joined_and_calm(n)) {
                cast(kParalyze, 1, 1);
                next_cast = plat::now_ms() + 1000;
            }
            return joined_and_calm(n);
        },
        30000))
        << "never handed back: " << stand();
    ASSERT_LT(std::abs(s.enemy[1]->x - from), 2 * kStride) << "his run not held: " << stand();
    // Let go, he is not carried on to the meeting, his back to it: he
    // moves only the way he faces, and goes on with the group.
    ASSERT_TRUE(run_until([&] { return !lib->player_magic().held(1); }, 20000)) << stand();
    double last = s.enemy[1]->x;
    int faced = facing(1);
    for (int f = 0; f < 30 * 8; ++f) {
        plat::step_frame();
        const double x = s.enemy[1]->x;
        const int before = std::exchange(faced, facing(1));
        if (std::abs(x - last) < 1e-9) continue;
        const int moved = x > last ? +1 : -1;
        ASSERT_TRUE(moved == before || moved == facing(1)) << "carried on to the meeting backwards: " << stand();
        last = x;
    }
    EXPECT_GT(std::abs(last - from), 20) << "never went on: " << stand();
    EXPECT_TRUE(wave_ends_within(kWaveLimitMs)) << "the wave never ends: " << stand();
}

INSTANTIATE_TEST_SUITE_P(Joins, JoinWithARunnerHeld, ::testing::ValuesIn([] {
                             std::vector<Row> out;
                             for (const Form& f : kForms) out.push_back({f, Case::first_alive});
                             return out;
                         }()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name_of("l" + std::to_string(info.param.form.level) + "_w" +
                                                                std::to_string(info.param.form.wave) + " " +
                                                                info.param.form.name));
                         });

INSTANTIATE_TEST_SUITE_P(Joins, JoinWayOn, ::testing::ValuesIn(rows()), [](const ::testing::TestParamInfo<Row>& info) {
    const Row& r = info.param;
    return row_name(info, case_name_of("l" + std::to_string(r.form.level) + "_w" + std::to_string(r.form.wave) + " " +
                                       name_of(r.c)));
});

}  // namespace join_way_on_test
}  // namespace castle::testing
