// The soft locks found in play: an object in the entry room, met while the
// intro still talks, locked the wave for good. Each wave is played as a
// player plays it, by taps, with its intro played out and skipped.
#include <vector>

#include "levels/common/intro_end.h"
#include "tests/support/level10_fixture.h"
#include "shell/level_hooks.h"
#include "tests/support/level13_fixture.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace intro_end_soft_lock_test {

struct Case {
    const char* name;
    int wave;
    std::array<int, 3> amulets;  // rooms of destruction, prosperity, madness
    int trap_kind;               // 0: none
    int trap_room;
};

constexpr double kWaveLimitMs = 15 * 60 * 1000;

template <class Base>
class SoftLock : public Base {
protected:
    // The level entered, the amulets placed and the trap built by taps; the
    // wave started and, when asked, its intro skipped; then left alone.
    void play(const Case& c, bool skip) {
        auto& s = gs();
        enter_level(Base::kLevel);
        plat::step_frames(3);
        this->place_amulets(c.amulets[0], c.amulets[1], c.amulets[2]);
        ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
        if (c.trap_kind) {
            this->build(c.trap_kind, c.trap_room);
            ASSERT_TRUE(s.trap[1]) << "trap not built";
        }
        s.wave_number = c.wave - 1;
        this->tap(this->menu()->start_button);
        ASSERT_EQ(s.game_state, Phase::LevelRunning);
        if (skip) {
            ASSERT_TRUE(this->run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
            plat::step_frame();
            this->tap(s.skip_button);
        }
        expect_wave_ends();
        // The group met the object in room 3: the trap destroyed or worn
        // down, the amulet broken.
        if (c.trap_kind) {
            EXPECT_TRUE(!s.trap[1].image || s.trap_currentHP[1].value_or(0) < s.trap_healthpointmax[c.trap_kind])
                << "the trap was never touched";
        } else {
            EXPECT_FALSE(this->menu()->amulet[1]) << "the amulet was never touched";
        }
    }
    void expect_wave_ends() {
        EXPECT_TRUE(this->wave_ends_within(kWaveLimitMs)) << "the wave never ended: " << this->wave_stand();
    }

    // Wave k's intro skipped a moment before its own hand-over would come:
    // the group is handed over once, by the skip, when its black screen has
    // gone; until then nobody walks and no room is written.
    void skip_just_before_the_hand_over(int wave) {
        auto& s = gs();
        this->enter();
        this->start_wave(wave);
        const double t0 = plat::now_ms();
        ASSERT_TRUE(this->run_until([] { return gs().blood_harvest_start && !gs().skip_button; }));
        const double handed_over = plat::now_ms() - t0;
        this->TearDown();
        this->SetUp();
        this->enter();
        this->start_wave(wave);
        const double t1 = plat::now_ms();
        this->run_until([&] { return plat::now_ms() - t1 >= handed_over - 300; });
        this->tap_skip();
        ASSERT_TRUE(s.screen_fader) << "the skip was refused";
        while (s.screen_fader) {
            ASSERT_EQ(s.enemy_group_current_room[1], 0) << "handed over under the black screen";
            ASSERT_FALSE(s.enemy_action_parallel[1]) << "handed over under the black screen";
            for (int i = 1; i <= s.enemy_number; ++i)
                ASSERT_FALSE(plat::tween_running(s.enemy_transition[i])) << "visitor " << i << " walks";
            plat::step_frame();
        }
        EXPECT_EQ(s.enemy_group_current_room[1], 3);
        for (int i = 1; i <= s.enemy_number; ++i) EXPECT_EQ(s.enemy_room_pos[i], 3) << "visitor " << i;
        // An intro step that outlived the skip hands over nothing more: the
        // group, on its way out of room 3, is not put back there.
        ASSERT_TRUE(this->run_until([&] { return s.enemy_group_current_room[1] != 3; }, 60000));
        const int room = s.enemy_group_current_room[1];
        const Opt<int> first = s.enemy_room_pos[1];
        intro_end_stage_2(s.enemy_number, HandOverBy::intro);
        EXPECT_EQ(s.enemy_group_current_room[1], room);
        EXPECT_EQ(s.enemy_room_pos[1], first);
        expect_wave_ends();
    }
};

struct Level1Cases : Level1Test {
    static constexpr int kLevel = 1;
    static std::vector<Case> cases() {
        return {
            {"a gas room in room 3, wave 1", 1, {17, 18, 19}, 1, 3},
            {"a gas room in room 3, wave 2", 2, {17, 18, 19}, 1, 3},
            {"an amulet in room 3, none in room 2, wave 1", 1, {3, 18, 19}, 0, 0},
            {"a death spike in room 3, wave 4", 4, {17, 18, 19}, 6, 3},
        };
    }
};
struct Level10Cases : Level10Test {
    static constexpr int kLevel = 10;
    static std::vector<Case> cases() { return {{"a blood harvest in room 3, wave 1", 1, {17, 18, 19}, 10, 3}}; }
};

// The rooms of the acolytes' intro used to be written before their last
// line, the leader's before his vow.
struct Level13Cases : Level13Test {
    static constexpr int kLevel = 13;
    static std::vector<Case> cases() {
        return {
            {"a killer pendulum in room 3, wave 1", 1, {17, 18, 19}, 2, 3},
            {"a killer pendulum in room 3, wave 2", 2, {17, 18, 19}, 2, 3},
            {"an amulet in room 3, wave 2", 2, {3, 18, 19}, 0, 0},
            {"a blood harvest in room 3, wave 3", 3, {17, 18, 19}, 10, 3},
            {"an amulet in room 3, wave 4", 4, {3, 18, 19}, 0, 0},
        };
    }
};

// The soldiers' intros wrote the rooms 3500 ms before their ends.
struct Level15Cases : Level15Test {
    static constexpr int kLevel = 15;
    static std::vector<Case> cases() {
        return {
            {"a killer pendulum in room 3, wave 1", 1, {17, 18, 19}, 2, 3},
            {"an amulet in room 3, wave 1", 1, {3, 18, 19}, 0, 0},
            {"a killer pendulum in room 3, wave 2", 2, {17, 18, 19}, 2, 3},
            {"an amulet in room 3, wave 2", 2, {3, 18, 19}, 0, 0},
            {"a blood harvest in room 3, wave 3", 3, {17, 18, 19}, 10, 3},
            {"an amulet in room 3, wave 3", 3, {3, 18, 19}, 0, 0},
            {"a killer pendulum in room 3, wave 4", 4, {17, 18, 19}, 2, 3},
            {"an amulet in room 3, wave 4", 4, {3, 18, 19}, 0, 0},
        };
    }
};

// The leader stands in room 3 from his climb's end, while he says which
// way he will take: what the room holds draws him then, and his line's end
// leaves him to it. (The skip's rows skip before he climbs.)
struct Level12Cases : Level12Test {
    static constexpr int kLevel = 12;
    static std::vector<Case> cases() {
        return {
            {"a killer pendulum in room 3, wave 4", 4, {17, 18, 19}, 2, 3},
            {"a blood harvest in room 3, wave 4", 4, {17, 18, 19}, 10, 3},
            {"an amulet in room 3, wave 4", 4, {3, 18, 19}, 0, 0},
        };
    }
};

// A level's rows: each of its cases with the intro played out and skipped,
// and each wave its code has skipped just before the hand-over.
template <class Cases>
class SoftLockCases : public SoftLock<Cases>, public ::testing::WithParamInterface<std::tuple<int, bool>> {
public:
    static std::string name(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
        const Case c = Cases::cases()[static_cast<size_t>(std::get<0>(info.param))];
        return row_name(info, case_name(std::string(c.name) +
                                        (std::get<1>(info.param) ? ", intro skipped" : ", intro played out")));
    }
};
template <class Cases>
class SoftLockWaves : public SoftLock<Cases>, public ::testing::WithParamInterface<int> {};

#define SOFT_LOCK_CASES(Cases)                                                                             \
    using Cases##Rows = SoftLockCases<Cases>;                                                              \
    TEST_P(Cases##Rows, AnObjectInTheEntryRoomEndsTheWave) {                                               \
        this->play(Cases::cases()[static_cast<size_t>(std::get<0>(GetParam()))], std::get<1>(GetParam())); \
    }                                                                                                      \
    INSTANTIATE_TEST_SUITE_P(                                                                              \
        SoftLock, Cases##Rows,                                                                             \
        ::testing::Combine(::testing::Range(0, static_cast<int>(Cases::cases().size())), ::testing::Bool()), \
        Cases##Rows::name)

// The waves first..last whose rooms wait for the hand-over.
#define SOFT_LOCK_WAVES(Cases, first, last)                                                                \
    using Cases##Waves = SoftLockWaves<Cases>;                                                             \
    TEST_P(Cases##Waves, ASkipAsTheLastLineEndsHandsOverOnce) {                                            \
        /* A level being built has some waves only. */                                                     \
        if (!wave_code_ready(Cases::kLevel, GetParam())) GTEST_SKIP() << "no code for the wave yet";       \
        this->skip_just_before_the_hand_over(GetParam());                                                  \
    }                                                                                                      \
    INSTANTIATE_TEST_SUITE_P(SoftLock, Cases##Waves, ::testing::Range(first, (last) + 1),                  \
                             [](const ::testing::TestParamInfo<int>& info) {                               \
                                 return row_name(info, case_name("wave", info.param));                     \
                             })

#define SOFT_LOCK_ROWS(Cases) \
    SOFT_LOCK_CASES(Cases);   \
    SOFT_LOCK_WAVES(Cases, 1, 4)

SOFT_LOCK_ROWS(Level1Cases);
SOFT_LOCK_ROWS(Level10Cases);
SOFT_LOCK_ROWS(Level13Cases);
SOFT_LOCK_ROWS(Level15Cases);
SOFT_LOCK_CASES(Level12Cases);
SOFT_LOCK_WAVES(Level12Cases, 1, 3);

#undef SOFT_LOCK_ROWS
#undef SOFT_LOCK_WAVES
#undef SOFT_LOCK_CASES

}  // namespace
}  // namespace castle::testing
