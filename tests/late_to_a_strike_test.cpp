// A man who comes to his place at an amulet or a trap before, in the very
// frame of, or after the strike (or, at the joined five's amulet, the
// charge) of the others, form by form. Before it or with it, he strikes
// with them. After it, the strike is shown on him as he still walks, and
// his arrival does what his form has it do: at his post he turns and stands
// by while another strikes, and strikes once none of them lives (or the
// object would stand whole and the wave never end); group 2's follower of
// the three-and-two waves strikes on; one who was to step in from his post
// onto the object's edge with the others stands by at his post all the
// same; and one of the joined five who was still on his way as the charge
// began ends at his post, turned, and stands by. Each row a form, in a level that walks it: the group set off
// at an object whose business ends quickly (an amulet after one has
// fallen, a blood harvest met before).
//
// A Paralyze on his way makes a man late where play alone never does, and
// he does as his form has a late man do. And those who step in onto the
// edge before the last of them stay there in their walk until the strike.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "movement/groups.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/drawn_visitors.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

// Where a man stands as the group is drawn, all facing right: just short
// of the object, 25 short of it, 25 or 40 beyond it, 1 or 10 short of its
// far edge, over its middle, or in the room before.
enum class At { close, short_of, beyond, well_beyond, by_far_edge, off_far_edge, mid, far_back };
// His post: the object's far edge, 20 beyond it, its near edge, 20 short of it.
enum class Post { far, far_out, near, near_in };
// What the late man does as he arrives after the strike.
enum class Then { stands_by, strikes_on };
// When he comes: before the mark, in its frame, or after it.
enum class Moment { before, at, after };
// The mark he is late to: the strike, or the charge of the joined five.
enum class Mark { strike, charge };

struct Form {
    const char* form;
    int level = 0, wave = 0;
    int group = 1;  // 1 or 2 apart; 1 also for a one-group wave
    bool split = false;
    bool joined = false;  // both groups of a split wave walk as one
    bool amulet = true;   // else a blood harvest met before
    Who dead = {};
    std::vector<std::pair<int, At>> at;
    int late = 0;
    Who strikers;
    Then then = Then::stands_by;
    Post post = Post::far;
    bool steps_in = false;  // on time, he steps in from his post onto the edge
    Mark mark = Mark::strike;
    // Held by a Paralyze on his way: this many times at least, and again
    // until the mark has come.
    int holds = 1;
    // The trap stands by its room's right-hand border, its far edge 5 short
    // of it: a post 20 beyond that edge lies in the next room.
    bool by_a_border = false;
};

struct Row {
    Form f;
    Moment moment;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.f.level << " wave " << r.f.wave << ": " << r.f.form << ", "
        << (r.moment == Moment::before ? "before" : r.moment == Moment::at ? "at" : "after") << " the "
        << (r.f.mark == Mark::strike ? "strike" : "charge");
}

constexpr int kRoom = 12, kOtherRoom = 7, kThirdRoom = 17;
using enum At;

// clang-format off
const Form kForms[] = {
    // Part by Part the far man of a pair or a trio: his arrival turns and stands him.
    {.form = "a couple", .level = 1, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 1, .wave = 2, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 1, .wave = 3, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "level 10 pair", .level = 10, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "a pair", .level = 12, .wave = 1, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 3 fallen", .level = 13, .wave = 1, .dead = {3}, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two soldiers", .level = 15, .wave = 3, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three, 1 fallen", .level = 16, .wave = 1, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "a pair", .level = 19, .wave = 2, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 1", .level = 11, .wave = 2, .group = 1, .split = true, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 1", .level = 11, .wave = 2, .group = 1, .split = true, .amulet = false, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 2", .level = 14, .wave = 1, .group = 2, .split = true, .at = {{3, far_back}, {4, close}}, .late = 3, .strikers = {4}},
    {.form = "two and two, group 1", .level = 14, .wave = 2, .group = 1, .split = true, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "two and two, group 1", .level = 18, .wave = 2, .group = 1, .split = true, .amulet = false, .at = {{1, far_back}, {2, close}}, .late = 1, .strikers = {2}},
    {.form = "three and two, group 1, 1 fallen", .level = 11, .wave = 3, .group = 1, .split = true, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and two, group 1, 1 fallen", .level = 11, .wave = 3, .group = 1, .split = true, .amulet = false, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and three, group 1, 1 fallen", .level = 15, .wave = 4, .group = 1, .split = true, .dead = {1}, .at = {{2, far_back}, {3, close}}, .late = 2, .strikers = {3}},
    {.form = "three and three, group 2, 4 fallen", .level = 15, .wave = 4, .group = 2, .split = true, .dead = {4}, .at = {{5, far_back}, {6, close}}, .late = 5, .strikers = {6}},
    {.form = "three and three, group 1, 2 fallen", .level = 18, .wave = 3, .group = 1, .split = true, .dead = {2}, .at = {{1, far_back}, {3, close}}, .late = 1, .strikers = {3}},
    // Group 2's follower, set striking with his leader while on his way, strikes on.
    {.form = "three and two, group 2", .level = 11, .wave = 3, .group = 2, .split = true, .at = {{4, close}, {5, far_back}}, .late = 5, .strikers = {4}, .then = Then::strikes_on, .post = Post::near},
    // The far man of four: at a trap too, whose strike names all four, he turns and stands by.
    {.form = "four as one", .level = 10, .wave = 3, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    {.form = "four as one", .level = 17, .wave = 4, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    {.form = "four as one", .level = 18, .wave = 1, .amulet = false, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    // The second of four, five or six, who steps in from 20 beyond the far
    // edge with the others: on time he steps in and strikes; late to his
    // post (the step in set off as he walked) he stands by there, turned.
    {.form = "four as one, the second", .level = 10, .wave = 3, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 10, .wave = 3, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 16, .wave = 4, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 16, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 17, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 18, .wave = 1, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 18, .wave = 1, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 19, .wave = 4, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second", .level = 19, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "four as one, the second, his post over a border", .level = 16, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true, .by_a_border = true},
    {.form = "joined four, the second", .level = 14, .wave = 1, .joined = true, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    {.form = "joined five, the second", .level = 15, .wave = 2, .joined = true, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, beyond}}, .late = 2, .strikers = {1, 3, 4, 5}, .post = Post::far_out, .steps_in = true},
    {.form = "joined six, the second", .level = 15, .wave = 4, .joined = true, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, short_of}, {6, short_of}}, .late = 2, .strikers = {1, 3, 4, 5, 6}, .post = Post::far_out, .steps_in = true},
    {.form = "joined six, the second", .level = 15, .wave = 4, .joined = true, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, beyond}, {6, short_of}}, .late = 2, .strikers = {1, 3, 4, 5, 6}, .post = Post::far_out, .steps_in = true},
    {.form = "joined six, the second", .level = 18, .wave = 3, .joined = true, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, short_of}, {6, short_of}}, .late = 2, .strikers = {1, 3, 4, 5, 6}, .post = Post::far_out, .steps_in = true},
    // The joined five at an amulet: one still on his way as the charge
    // begins is out of it, and stands by at his post.
    {.form = "joined five, the second", .level = 15, .wave = 2, .joined = true, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, short_of}}, .late = 2, .strikers = {1, 3, 4, 5}, .post = Post::far_out, .steps_in = true, .mark = Mark::charge},
    {.form = "joined five, the second", .level = 11, .wave = 3, .joined = true, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, short_of}}, .late = 2, .strikers = {1, 3, 4, 5}, .post = Post::far_out, .steps_in = true, .mark = Mark::charge},
    {.form = "joined five, the first", .level = 18, .wave = 4, .joined = true, .at = {{1, far_back}, {2, beyond}, {3, close}, {4, short_of}, {5, short_of}}, .late = 1, .strikers = {2, 3, 4, 5}, .mark = Mark::charge},
};
// clang-format on

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Form& f : kForms)
        for (Moment m : {Moment::before, Moment::at, Moment::after}) out.push_back({f, m});
    return out;
}

constexpr double kUnitsPerFrame = 0.05 * 1000.0 / 30;

// A wave of the form's level at its object.
class AtTheObject : public LevelTest<void, void> {
protected:
    explicit AtTheObject(int level) : LevelTest(level, 7, level_registrar(level), 90000) {}

    static Who of_group(int g) { return drawn_of_group(g); }
    static std::string stand() {
        const auto& s = gs();
        std::string out;
        for (int i : drawn_visitors())
            out += "visitor " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                   s.enemy[i]->sequence() + " at " + std::to_string(s.enemy[i]->x) +
                   (plat::being_moved(s.enemy[i]) ? " walking" : "") + "; ";
        return out;
    }
    // The wave begun, its intro skipped, the row's dead fallen, everyone
    // held (the groups joined where the row has them so).
    void begin(const Form& f) {
        if (f.amulet) {
            own_progress();
            enter_and_place_amulets(kRoom, 4, 5);
            gs().wave_number = f.wave - 1;
            press_start();
            run_ms(1400);
            tap_skip();
            ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 30000));
        } else {
            release_by_skip(f.wave);
            if (HasFatalFailure()) return;
        }
        plat::step_frame();
        hold_both(6);
        if (f.joined && gs().enemy_group_separated) {
            put_in(2, of_group(1), 1);
            put_in(2, of_group(2), 2);
            groups::may_join(true);
            const int n = static_cast<int>(drawn_visitors().size());
            ASSERT_TRUE(run_until([n] { return joined_and_calm(n); }, 30000)) << stand();
            hold_both(6);
        }
        // Far from the object while the dead fall.
        put_in(kOtherRoom, of_group(1), 1);
        if (f.split && !f.joined) put_in(kThirdRoom, of_group(2), 2);
        kill(f.dead);
        ASSERT_TRUE(run_until([&] { return std::all_of(f.dead.begin(), f.dead.end(), is_dead); }, 2000));
        hold_both(6);
    }
    // The group put in the object's room as the row places it, and the
    // object's left and right edges.
    std::pair<double, double> drawn(const Form& f) {
        auto& s = gs();
        const Who side = f.split && !f.joined ? of_group(f.group) : f.joined ? of_group(1) : drawn_visitors();
        if (f.split && !f.joined) put_in(f.group == 1 ? kThirdRoom : kOtherRoom, of_group(3 - f.group), 3 - f.group);
        put_in(kRoom, side, f.group);
        double left = 0, right = 0;
        if (f.amulet) {
            // An amulet has fallen before in the wave: no line where the
            // form has one for a first amulet.
            s.amulet_bounds_cleared[3] = true;
            // Sturdy enough to outlast the row.
            s.amulet_destruction_healthbar.health = 1e7;
            EXPECT_TRUE(s.amulet_destruction_contentbounds[1] && s.amulet_destruction_contentbounds[2]);
            left = s.amulet_destruction_contentbounds[1].value_or(0);
            right = s.amulet_destruction_contentbounds[2].value_or(0);
        } else {
            build_trap(1, kRoom, "blood_harvest_transformed");
            (f.group == 2 ? s.trap_triggered_group2 : s.trap_triggered)[10] = true;
            s.trap_currentHP[1] = 1e7;
            if (f.by_a_border) {
                const plat::Bounds at = s.trap[1].image->bounds();
                s.trap[1].image->x = layout::room_right(kRoom) - (at.xMax - at.xMin) / 2 - 5;
            }
            const plat::Bounds b = s.trap[1].image->bounds();
            left = b.xMin;
            right = b.xMax;
        }
        for (const auto& [i, at] : f.at) {
            set_facing(i, +1);
            s.enemy[i]->x = at == close         ? left - 5
                            : at == short_of    ? left - 25
                            : at == beyond      ? right + 25
                            : at == well_beyond ? right + 40
                            : at == by_far_edge ? right - 1
                            : at == off_far_edge ? right - 10
                            : at == mid         ? (left + right) / 2
                                                : left - 10;
        }
        return {left, right};
    }
    static double post_x(Post p, double left, double right) {
        return p == Post::far ? right : p == Post::far_out ? right + 20 : p == Post::near ? left : left - 20;
    }
    static double edge_x(Post p, double left, double right) {
        return p == Post::far || p == Post::far_out ? right : left;
    }
    // Striking: a blow, or a caster's spell at the amulet in its stead.
    static bool at_work(int i) {
        const std::string& seq = gs().enemy[i]->sequence();
        return seq == "attack" || seq == "skill";
    }
    // One frame, counted.
    void frame() {
        plat::step_frame();
        ++frames_;
    }
    // Frames on until `done`, at most `limit`.
    template <class F>
    bool frames_until(F done, int limit) {
        for (int k = 0; k < limit; ++k) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void reset_marks() {
        strike_ = charge_ = -1;
        said_once_ = false;
        frames_ = 0;
        record_calls();
    }
    // The frame the row's mark comes, and the strike's.
    void watch_marks(const Form& f) {
        const bool charge_seen = f.mark == Mark::charge && charge_ < 0 && said_once_ && said(1).empty();
        if (charge_seen) charge_ = frames_;
        if (!said(1).empty()) said_once_ = true;
        if (strike_ < 0 && call_count({CallName::Attack}) > 0) strike_ = frames_;
    }
    int mark(const Form& f) const { return f.mark == Mark::charge ? charge_ : strike_; }

    // Drawn, the late man placed for the moment: `from_post` short of it
    // (0: in the room before) as the walks set off; the frames played until
    // the walks set off (his own the first to move him).
    void set_off(const Form& f, double left, double right, double from_post) {
        auto& s = gs();
        reset_marks();
        ASSERT_TRUE(run_until([&] { return s.enemy_status[f.late] == Status::Attrctd; }, 2000)) << stand();
        const double post = post_x(f.post, left, right);
        s.enemy[f.late]->x = from_post > 0 ? post - from_post : layout::room_left(kRoom) - 150;
        const double x = s.enemy[f.late]->x;
        frames_ = 0;
        ASSERT_TRUE(frames_until([&] { return s.enemy[f.late]->x != x; }, 90)) << "he never sets off: " << stand();
        walks_from_ = frames_ - 1;
    }
    // The frames from the walks' setting off to the row's mark, found with
    // the late man far behind.
    int frames_to_the_mark(const Form& f) {
        const auto [left, right] = drawn(f);
        set_off(f, left, right, 0);
        if (HasFatalFailure()) return -1;
        EXPECT_TRUE(frames_until(
            [&] {
                watch_marks(f);
                return mark(f) >= 0;
            },
            30 * 30))
            << "no mark: " << stand();
        return mark(f) - walks_from_;
    }

    // The player's Paralyze on visitor i, the magic panel shown and its
    // spells open (as a strike elsewhere opens them): the spell's button,
    // then a tap on him, a frame each.
    void paralyze(int i) {
        auto& s = gs();
        const auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        ASSERT_TRUE(s.ui_bar[2]);
        s.ui_bar[2]->visible = true;
        s.ui_bar[2]->alpha = 1;
        s.magic_blood = 999;
        if (!lib->player_magic().magic_window_open()) lib->magic_controller_enabler();
        ASSERT_TRUE(lib->player_magic().spell_button(3));
        const plat::Bounds button = lib->player_magic().spell_button(3)->bounds();
        plat::inject_tap((button.xMin + button.xMax) / 2, (button.yMin + button.yMax) / 2);
        frame();
        // On a part of him no other visitor covers.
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
        double x = him.xMin + 1;
        while (x < him.xMax && covered(x)) ++x;
        ASSERT_LT(x, him.xMax) << "no part of him to tap: " << stand();
        plat::inject_tap(x, y);
        frame();
        watch_marks(current_);
        ASSERT_TRUE(lib->player_magic().held(i)) << "not held: " << stand();
    }
    static bool held(int i) {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
            ->player_magic()
            .held(i);
    }

    int frames_ = 0, walks_from_ = 0, strike_ = -1, charge_ = -1;
    bool said_once_ = false;
    Form current_{};
};

class LateToAStrike : public AtTheObject, public ::testing::WithParamInterface<Row> {
protected:
    LateToAStrike() : AtTheObject(GetParam().f.level) {}
};

TEST_P(LateToAStrike, HeDoesWhatHisFormSaysOfTheMomentHeComes) {
    const Row& r = GetParam();
    const Form& f = r.f;
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin(f));
    double from_post = 0;
    if (r.moment == Moment::before) from_post = 1;
    if (r.moment == Moment::at) {
        // The same wave played once with him far behind: the frames to the
        // mark, then again from the start with his walk as long.
        const int n = frames_to_the_mark(f);
        ASSERT_GT(n, 1);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(begin(f));
        from_post = (n - 0.5) * kUnitsPerFrame;
    }
    const auto [left, right] = drawn(f);
    ASSERT_NO_FATAL_FAILURE(set_off(f, left, right, from_post));
    const double post = post_x(f.post, left, right), edge = edge_x(f.post, left, right);
    const Ref& late = s.enemy[f.late];
    const auto at_post = [&] { return std::abs(late->x - post) < 1e-6; };
    int arrived = -1;
    bool shown_striking_on_his_way = false;
    ASSERT_TRUE(frames_until(
        [&] {
            watch_marks(f);
            if (arrived < 0 && at_post()) arrived = frames_;
            if (strike_ == frames_ && plat::being_moved(late) && !at_post())
                shown_striking_on_his_way = at_work(f.late);
            return strike_ >= 0 && mark(f) >= 0 && arrived >= 0 && !plat::being_moved(late) &&
                   std::none_of(f.strikers.begin(), f.strikers.end(),
                                [](int i) { return plat::being_moved(gs().enemy[i]); });
        },
        40 * 30))
        << "never at his place with the strike begun: " << stand();
    const int m = mark(f);
    switch (r.moment) {
        case Moment::before: ASSERT_LT(arrived, m) << "at his post before the " << stand(); break;
        case Moment::at: ASSERT_EQ(arrived, m) << "at his post in the frame of the mark: " << stand(); break;
        case Moment::after:
            ASSERT_GT(arrived, m) << "at his post after the mark: " << stand();
            EXPECT_TRUE(shown_striking_on_his_way) << "the strike shown on him as he walks";
            break;
    }
    frames_until([] { return false; }, 45);
    EXPECT_TRUE(std::all_of(f.strikers.begin(), f.strikers.end(), at_work)) << stand();
    EXPECT_EQ(s.enemy_status[f.late], Status::Attrctd);
    const bool on_time = r.moment != Moment::after;
    if (on_time || f.then != Then::stands_by) {
        EXPECT_TRUE(at_work(f.late)) << stand();
        const bool stepped_in = f.steps_in && on_time;
        EXPECT_NEAR(late->x, stepped_in ? edge : post, 1e-6) << (stepped_in ? "stepped in" : "at his post");
        return;
    }
    EXPECT_EQ(late->sequence(), "standby") << "late, he stands by: " << stand();
    EXPECT_NEAR(late->x, post, 1e-6) << "at his post: " << stand();
    if (f.post == Post::far || f.post == Post::far_out) {
        EXPECT_EQ(facing(f.late), -1) << "turned to the object";
    }
    // Once every striker has fallen he strikes, stepped onto the edge from
    // a post off it, and his blows tell (on a trap, where its room works
    // with a heart to strike).
    kill(f.strikers);
    EXPECT_TRUE(run_until([&] { return at_work(f.late); }, 2000))
        << "every striker fallen, he still stands by: " << stand();
    EXPECT_TRUE(late->x >= left - 1e-6 && late->x <= right + 1e-6) << "he strikes off the object: " << stand();
    if (!f.amulet && !s.trap_heart[kRoom]) return;
    const auto health = [&] {
        return f.amulet ? s.amulet_destruction_healthbar.health.value_or(0) : s.trap_currentHP[1].value_or(0);
    };
    const double before = health();
    run_ms(3000);
    EXPECT_LT(health(), before) << "his blows do not land: " << stand();
}

INSTANTIATE_TEST_SUITE_P(Forms, LateToAStrike, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             const char* moment = r.moment == Moment::before ? "before"
                                                  : r.moment == Moment::at   ? "at"
                                                                             : "after";
                             return row_name(info, case_name_of("l" + std::to_string(r.f.level) + "_w" +
                                                                std::to_string(r.f.wave) + " " + r.f.form + " " +
                                                                (r.f.amulet ? "amulet" : "trap") + " " + moment));
                         });


// The trap by its room's border: the first of them falls as the late man
// walks in to his post 20 beyond it, in the next room, where he stands by
// while the others strike. The trap beaten down, its fall is still theirs:
// they are handed back and walk on, where they struck at nothing and stood
// by for good.
const Form kFallenFirst[] = {
    {.form = "four as one", .level = 16, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}}, .late = 2, .strikers = {3, 4}, .post = Post::far_out, .steps_in = true, .by_a_border = true},
    {.form = "joined six", .level = 15, .wave = 4, .joined = true, .amulet = false, .at = {{1, by_far_edge}, {2, far_back}, {3, close}, {4, short_of}, {5, beyond}, {6, short_of}}, .late = 2, .strikers = {3, 4, 5, 6}, .post = Post::far_out, .steps_in = true, .by_a_border = true},
};

void PrintTo(const Form& f, std::ostream* os) { *os << "level " << f.level << " wave " << f.wave << ": " << f.form; }

class TheFirstFallen : public AtTheObject, public ::testing::WithParamInterface<Form> {
protected:
    TheFirstFallen() : AtTheObject(GetParam().level) {}
};

TEST_P(TheFirstFallen, TheTrapsFallIsTheirsWithTheLateManBeyondItsBorder) {
    const Form& f = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin(f));
    const auto [left, right] = drawn(f);
    ASSERT_NO_FATAL_FAILURE(set_off(f, left, right, 0));
    kill({1});
    const Ref& late = s.enemy[f.late];
    const double post = post_x(f.post, left, right);
    ASSERT_GT(post, layout::room_right(kRoom)) << "his post not over the border";
    ASSERT_TRUE(frames_until([&] { return std::abs(late->x - post) < 1e-6 && !plat::being_moved(late); }, 30 * 30))
        << "never at his post: " << stand();
    ASSERT_TRUE(std::all_of(f.strikers.begin(), f.strikers.end(), at_work)) << stand();
    EXPECT_EQ(late->sequence(), "standby") << "late, he stands by: " << stand();
    // Beaten down in seconds now.
    s.trap_currentHP[1] = 3000;
    const auto handed_back = [&] {
        for (int i : drawn_visitors())
            if (is_alive(i) && !has_status(i, Status::Calm)) return false;
        return true;
    };
    EXPECT_TRUE(frames_until(handed_back, 30 * 30)) << "never handed back: " << stand();
    EXPECT_FALSE(s.trap[1].image) << "the trap not taken away";
}

INSTANTIATE_TEST_SUITE_P(ByABorder, TheFirstFallen, ::testing::ValuesIn(kFallenFirst),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return row_name(info, case_name_of("l" + std::to_string(info.param.level) + "_w" +
                                                                std::to_string(info.param.wave) + " " +
                                                                info.param.form));
                         });

// The close-in of four, five or six: the last of them to step in (the one
// whose arrival placed them) held on his way, those who step in before him
// stay at the edge in their walk; his arrival brings the strike of all, and
// so does his fall there.
struct SteppingIn {
    Form f;
    Who early;  // step in before the last
};

void PrintTo(const SteppingIn& r, std::ostream* os) {
    *os << "level " << r.f.level << " wave " << r.f.wave << ": " << r.f.form << (r.f.amulet ? " amulet" : " trap");
}

std::vector<SteppingIn> stepping_in() {
    const std::vector<std::pair<int, At>> four = {{1, by_far_edge}, {2, beyond}, {3, close}, {4, short_of}};
    const std::vector<std::pair<int, At>> five_amulet = {
        {1, by_far_edge}, {2, beyond}, {3, close}, {4, short_of}, {5, short_of}};
    const std::vector<std::pair<int, At>> five_trap = {
        {1, by_far_edge}, {2, beyond}, {3, close}, {4, short_of}, {5, beyond}};
    const std::vector<std::pair<int, At>> six_amulet = {{1, by_far_edge}, {2, beyond},   {3, close},
                                                        {4, short_of},    {5, short_of}, {6, short_of}};
    const std::vector<std::pair<int, At>> six_trap = {{1, by_far_edge}, {2, beyond}, {3, close},
                                                      {4, short_of},    {5, beyond}, {6, short_of}};
    std::vector<SteppingIn> out;
    const auto add = [&out](const char* form, int level, int wave, bool joined, int n,
                            const std::vector<std::pair<int, At>>& amulet_at,
                            const std::vector<std::pair<int, At>>& trap_at) {
        const Who all = n == 4 ? Who{1, 2, 3, 4} : n == 5 ? Who{1, 2, 3, 4, 5} : Who{1, 2, 3, 4, 5, 6};
        const Who early = n == 4 ? Who{2} : n == 5 ? Who{2, 4} : Who{2, 4, 5};
        for (bool amulet : {true, false})
            out.push_back({{.form = form, .level = level, .wave = wave, .joined = joined, .amulet = amulet,
                            .at = amulet ? amulet_at : trap_at, .late = n, .strikers = all},
                           early});
    };
    add("four as one", 10, 3, false, 4, four, four);
    add("four as one", 16, 4, false, 4, four, four);
    add("four as one", 17, 4, false, 4, four, four);
    add("four as one", 18, 1, false, 4, four, four);
    add("four as one", 19, 4, false, 4, four, four);
    add("joined four", 14, 1, true, 4, four, four);
    add("joined five", 11, 3, true, 5, five_amulet, five_trap);
    add("joined five", 15, 2, true, 5, five_amulet, five_trap);
    add("joined five", 18, 4, true, 5, five_amulet, five_trap);
    add("joined six", 15, 4, true, 6, six_amulet, six_trap);
    add("joined six", 17, 1, true, 6, six_amulet, six_trap);
    add("joined six", 18, 3, true, 6, six_amulet, six_trap);
    return out;
}

class SteppedInBeforeTheLast : public AtTheObject, public ::testing::WithParamInterface<SteppingIn> {
protected:
    SteppedInBeforeTheLast() : AtTheObject(GetParam().f.level) {}
};

TEST_P(SteppedInBeforeTheLast, TheyStayInTheirWalkAtTheEdgeUntilHeArrives) {
    const SteppingIn& r = GetParam();
    const Form& f = r.f;
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin(f));
    const auto [left, right] = drawn(f);
    record_calls();
    const Ref& last = s.enemy[f.late];
    // At his post (the business begins with his arrival), he is held on
    // his way in.
    ASSERT_TRUE(run_until([&] { return call_count({CallName::ApproachArrived, {double(f.late)}}) > 0; }, 10000))
        << stand();
    plat::hold_moves(last);
    const auto edge_of = [&](int i) { return facing(i) < 0 ? right : left; };
    const auto at_edge = [&](int i) { return std::abs(s.enemy[i]->x - edge_of(i)) < 1e-6; };
    ASSERT_TRUE(run_until([&] { return std::all_of(r.early.begin(), r.early.end(), at_edge); }, 10000))
        << "never stepped in: " << stand();
    for (int k = 0; k < 20; ++k) {
        plat::step_frame();
        for (int i : r.early) {
            ASSERT_TRUE(at_edge(i)) << "visitor " << i << " moved: " << stand();
            ASSERT_EQ(s.enemy[i]->sequence(), "walk") << "visitor " << i << ", frame " << k << ": " << stand();
        }
    }
    EXPECT_EQ(call_count({CallName::Attack}), 0) << "the strike came before him";
    plat::release_moves(last);
    ASSERT_TRUE(run_until([&] { return call_count({CallName::Attack}) > 0; }, 5000)) << "no strike: " << stand();
    plat::step_frame();
    for (int i : f.strikers) EXPECT_TRUE(at_work(i)) << "visitor " << i << ": " << stand();
    for (int i : r.early) EXPECT_TRUE(at_edge(i)) << "visitor " << i << ": " << stand();
}

// He falls where he is held: those who stepped in before him strike as he
// falls, and stand at the edge in their walk no more while his walk's time
// runs out.
TEST_P(SteppedInBeforeTheLast, TheyStrikeAsHeFallsOnHisWayIn) {
    const SteppingIn& r = GetParam();
    const Form& f = r.f;
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(begin(f));
    const auto [left, right] = drawn(f);
    record_calls();
    const Ref& last = s.enemy[f.late];
    ASSERT_TRUE(run_until([&] { return call_count({CallName::ApproachArrived, {double(f.late)}}) > 0; }, 10000))
        << stand();
    plat::hold_moves(last);
    const auto edge_of = [&](int i) { return facing(i) < 0 ? right : left; };
    const auto at_edge = [&](int i) { return std::abs(s.enemy[i]->x - edge_of(i)) < 1e-6; };
    ASSERT_TRUE(run_until([&] { return std::all_of(r.early.begin(), r.early.end(), at_edge); }, 10000))
        << "never stepped in: " << stand();
    plat::step_frames(10);
    ASSERT_EQ(call_count({CallName::Attack}), 0) << "the strike came before him";
    kill({f.late});
    ASSERT_TRUE(run_until([&] { return is_dead(f.late); }, 1000)) << stand();
    EXPECT_GT(call_count({CallName::Attack}), 0) << "no strike as he fell: " << stand();
    plat::step_frame();
    for (int i : f.strikers) {
        if (i == f.late) continue;
        EXPECT_TRUE(at_work(i)) << "visitor " << i << ": " << stand();
    }
    for (int i : r.early) EXPECT_TRUE(at_edge(i)) << "visitor " << i << ": " << stand();
}

INSTANTIATE_TEST_SUITE_P(CloseIns, SteppedInBeforeTheLast, ::testing::ValuesIn(stepping_in()),
                         [](const ::testing::TestParamInfo<SteppingIn>& info) {
                             const SteppingIn& r = info.param;
                             return row_name(info, case_name_of("l" + std::to_string(r.f.level) + "_w" +
                                                                std::to_string(r.f.wave) + " " + r.f.form + " " +
                                                                (r.f.amulet ? "amulet" : "trap")));
                         });

}  // namespace
}  // namespace castle::testing

namespace castle::testing {
namespace {

// Held by the player's Paralyze on his way to his post, a man who would be
// there before the strike (or the charge) comes after it; let go, he walks
// the rest shown striking, and does as his form says of one who comes late.
class MadeLateByAParalyze : public AtTheObject, public ::testing::WithParamInterface<Form> {
protected:
    MadeLateByAParalyze() : AtTheObject(GetParam().level) {}
};

// clang-format off
const Form kHeld[] = {
    {.form = "two soldiers", .level = 15, .wave = 3, .at = {{1, mid}, {2, short_of}}, .late = 1, .strikers = {2}},
    {.form = "three and three, group 1, 2 fallen", .level = 18, .wave = 3, .group = 1, .split = true, .dead = {2}, .at = {{1, mid}, {3, short_of}}, .late = 1, .strikers = {3}},
    {.form = "four as one", .level = 18, .wave = 1, .amulet = false, .at = {{1, off_far_edge}, {2, beyond}, {3, close}, {4, short_of}}, .late = 1, .strikers = {2, 3, 4}},
    {.form = "four as one, the second", .level = 18, .wave = 1, .at = {{1, by_far_edge}, {2, well_beyond}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true},
    // Held twice, he comes to his post after the strike began: he turns
    // and stands by there, and steps in no more.
    {.form = "four as one, the second, held twice", .level = 16, .wave = 4, .amulet = false, .at = {{1, by_far_edge}, {2, well_beyond}, {3, close}, {4, short_of}}, .late = 2, .strikers = {1, 3, 4}, .post = Post::far_out, .steps_in = true, .holds = 2},
    {.form = "joined six, the second", .level = 15, .wave = 4, .joined = true, .amulet = false, .at = {{1, by_far_edge}, {2, well_beyond}, {3, close}, {4, short_of}, {5, beyond}, {6, short_of}}, .late = 2, .strikers = {1, 3, 4, 5, 6}, .post = Post::far_out, .steps_in = true},
    {.form = "joined five, the second", .level = 15, .wave = 2, .joined = true, .at = {{1, by_far_edge}, {2, well_beyond}, {3, close}, {4, short_of}, {5, short_of}}, .late = 2, .strikers = {1, 3, 4, 5}, .post = Post::far_out, .steps_in = true, .mark = Mark::charge},
};
// clang-format on

TEST_P(MadeLateByAParalyze, HeWalksOnShownStrikingAndDoesWhatHisFormSays) {
    const Form& f = GetParam();
    auto& s = gs();
    current_ = f;
    {
        // Left alone, he is at his post before the mark.
        ASSERT_NO_FATAL_FAILURE(begin(f));
        const auto [left, right] = drawn(f);
        reset_marks();
        const double post = post_x(f.post, left, right);
        int arrived = -1;
        ASSERT_TRUE(frames_until(
            [&] {
                watch_marks(f);
                if (arrived < 0 && std::abs(s.enemy[f.late]->x - post) < 1e-6) arrived = frames_;
                return mark(f) >= 0;
            },
            30 * 30));
        ASSERT_GE(arrived, 0) << "left alone, he is late all the same: " << stand();
        ASSERT_LT(arrived, mark(f));
        TearDown();
        SetUp();
    }
    ASSERT_NO_FATAL_FAILURE(begin(f));
    const auto [left, right] = drawn(f);
    reset_marks();
    const Ref& late = s.enemy[f.late];
    ASSERT_TRUE(run_until([&] { return plat::being_moved(late) && late->sequence() == "walk"; }, 3000)) << stand();
    frames_ = 0;
    ASSERT_NO_FATAL_FAILURE(paralyze(f.late));
    int holds = 1;
    // Held on until the mark has come, and as often as the row has him held.
    ASSERT_TRUE(frames_until(
        [&] {
            watch_marks(f);
            if (!held(f.late) && (mark(f) < 0 || holds < f.holds)) {
                paralyze(f.late);
                ++holds;
            }
            return mark(f) >= 0 && strike_ >= 0 && holds >= f.holds;
        },
        30 * 30))
        << "no strike: " << stand();
    const double post = post_x(f.post, left, right);
    ASSERT_GT(std::abs(late->x - post), 1) << "at his post already: " << stand();
    ASSERT_TRUE(frames_until([&] { return !held(f.late); }, 10 * 30));
    int shown = 0;
    ASSERT_TRUE(frames_until(
        [&] {
            if (std::abs(late->x - post) < 1e-6) return true;
            EXPECT_TRUE(at_work(f.late)) << "walking on after his hold: " << stand();
            ++shown;
            return false;
        },
        20 * 30))
        << "never at his post: " << stand();
    EXPECT_GT(shown, 1);
    frames_until([&] { return !plat::being_moved(late); }, 10 * 30);
    frames_until([] { return false; }, 45);
    EXPECT_TRUE(std::all_of(f.strikers.begin(), f.strikers.end(), at_work)) << stand();
    EXPECT_EQ(late->sequence(), "standby") << "late, he stands by: " << stand();
    EXPECT_NEAR(late->x, post, 1e-6) << "at his post: " << stand();
    EXPECT_EQ(facing(f.late), -1) << "turned to the object";
    // Once every striker has fallen he strikes.
    kill(f.strikers);
    EXPECT_TRUE(run_until([&] { return at_work(f.late); }, 2000))
        << "every striker fallen, he still stands by: " << stand();
}

INSTANTIATE_TEST_SUITE_P(Forms, MadeLateByAParalyze, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             const Form& f = info.param;
                             return row_name(info, case_name_of("l" + std::to_string(f.level) + "_w" +
                                                                std::to_string(f.wave) + " " + f.form + " " +
                                                                (f.amulet ? "amulet" : "trap")));
                         });

}  // namespace
}  // namespace castle::testing
