// The blow rule that everything a visitor strikes asks: the "attack" frames
// a game frame sees, one after another, and the blows they land.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/blows.h"

namespace castle {
namespace {

using Frames = std::vector<int>;

// One pass of "attack" from frame `from` to `to`, each frame seen by `looks`
// game frames (at 30 game frames a second a 100 ms frame is seen 3 or 4 times).
Frames pass(int from, int to, int looks = 3) {
    Frames out;
    for (int f = from; f <= to; ++f) out.insert(out.end(), static_cast<size_t>(looks), f);
    return out;
}

Frames seen(std::initializer_list<Frames> parts) {
    Frames out;
    for (const Frames& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct BlowRow {
    std::string name;
    WeaponKind weapon;
    bool spent_before;  // the record as the last swing left it
    Frames frames;      // one a game frame
    int blows;
};

void PrintTo(const BlowRow& r, std::ostream* os) { *os << r.name; }

class BlowRule : public ::testing::TestWithParam<BlowRow> {};

TEST_P(BlowRule, LandsOnItsFrameOnceASwing) {
    const BlowRow& r = GetParam();
    bool spent = r.spent_before;
    int blows = 0;
    for (size_t k = 0; k < r.frames.size(); ++k) {
        if (!blow::lands(spent, r.frames[k], r.weapon)) continue;
        ++blows;
        EXPECT_EQ(r.frames[k], r.weapon == WeaponKind::Melee ? 9 : 10) << "game frame " << k;
        EXPECT_TRUE(k == 0 || r.frames[k - 1] != r.frames[k]) << "lands at the first look at its frame, " << k;
    }
    EXPECT_EQ(blows, r.blows);
}

const auto M = WeaponKind::Melee;
const auto R = WeaponKind::Ranged;

INSTANTIATE_TEST_SUITE_P(
    Frames, BlowRule,
    ::testing::Values(
        BlowRow{"melee_a_pass_lands_once_on_9", M, true, pass(1, 10), 1},
        BlowRow{"melee_seen_four_times_a_frame", M, true, pass(1, 10, 4), 1},
        BlowRow{"melee_two_passes_two_blows", M, true, seen({pass(1, 10), pass(1, 10)}), 2},
        BlowRow{"melee_held_on_9_lands_once", M, true, seen({pass(1, 8), Frames(90, 9)}), 1},
        BlowRow{"melee_9_skipped_lands_nothing", M, true, seen({pass(1, 8), pass(10, 10)}), 0},
        BlowRow{"melee_restarted_after_its_blow_strikes_again", M, true, seen({pass(1, 9), pass(1, 10)}), 2},
        BlowRow{"melee_restarted_before_its_blow_strikes_once", M, true, seen({pass(1, 5), pass(1, 10)}), 1},
        BlowRow{"melee_broken_off_before_9_lands_nothing", M, true, pass(1, 8), 0},
        BlowRow{"melee_second_pass_unseen_1_is_not_armed", M, true, seen({pass(1, 10), pass(2, 10)}), 1},
        BlowRow{"melee_first_look_mid_swing_armed", M, false, pass(9, 10), 1},
        BlowRow{"melee_first_look_mid_swing_spent", M, true, pass(9, 10), 0},
        BlowRow{"shot_a_pass_lands_once_on_10", R, true, pass(1, 10), 1},
        BlowRow{"shot_lands_nothing_on_9", R, true, pass(1, 9), 0},
        BlowRow{"shot_two_passes_two_shots", R, true, seen({pass(1, 10), pass(1, 10)}), 2},
        BlowRow{"shot_held_on_10_lands_once", R, true, seen({pass(1, 9), Frames(90, 10)}), 1},
        BlowRow{"shot_10_skipped_lands_nothing", R, true, seen({pass(1, 9), pass(1, 3)}), 0},
        BlowRow{"shot_restarted_before_10_lands_once", R, true, seen({pass(1, 9), pass(1, 10)}), 1}),
    [](const auto& info) { return info.param.name; });

// A shooter's missile against what it reaches: the frames its shooter shows
// while the missile is there, and the hits it makes.
struct MissileRow {
    std::string name;
    bool spent_before;
    Frames frames;
    int hits;
};

void PrintTo(const MissileRow& r, std::ostream* os) { *os << r.name; }

class MissileRule : public ::testing::TestWithParam<MissileRow> {};

TEST_P(MissileRule, HitsOnceAShot) {
    const MissileRow& r = GetParam();
    bool spent = r.spent_before;
    int hits = 0;
    for (int f : r.frames) hits += blow::missile_hits(spent, f);
    EXPECT_EQ(hits, r.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MissileRule,
    ::testing::Values(MissileRow{"armed_hits_once", false, pass(2, 5), 1},
                      MissileRow{"spent_waits_for_the_next_shot", true, pass(2, 9), 0},
                      MissileRow{"the_next_shot_arms_it", true, seen({pass(2, 9), pass(10, 10, 1)}), 1},
                      MissileRow{"a_shot_between_two_hits", false, seen({pass(2, 9), pass(10, 10, 1), pass(1, 2)}), 2}),
    [](const auto& info) { return info.param.name; });

TEST(BlowFrames, AShotIsLoosedOnItsFrame) {
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(blow::looses_shot(f), f == 10) << f;
    EXPECT_EQ(blow::lands_on(WeaponKind::Melee), 9);
    EXPECT_EQ(blow::lands_on(WeaponKind::Ranged), 10);
}

}  // namespace
}  // namespace castle
