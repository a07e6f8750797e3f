// Level 18's last wave: the helicopter that bombs one of the player's traps
// during the intro, played out and cut short by the skip at each of its
// moments; the target's search; the wreck's stacking; leaving mid-flight.
#include "levels/level_18/level_18_bombing.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level18_bombing_test {

using level_18::kHeliChannel;
using plat::SoundEvent;

// When the wave was started.
double g_started_ms = 0;

class Level18BombingTest : public Level18Test {
protected:
    // Slot 2 stands in the lord's rooms and is never bombed; slot 4 is the
    // target; slot 5 would be the next one, were the bomb to fall twice.
    void three_traps() {
        build_trap(2, 23, "gas_room");
        build_trap(4, 8, "gas_room");
        build_trap(5, 1, "gas_room");
    }
    void start_wave_4() {
        enter();
        three_traps();
        plat::take_sound_log();
        start_wave(4);
        g_started_ms = plat::now_ms();
    }
    static std::vector<SoundEvent> sounds_on(int channel, const std::vector<SoundEvent>& log) {
        std::vector<SoundEvent> out;
        for (const auto& e : log)
            if (e.channel == channel) out.push_back(e);
        return out;
    }
    static bool played(const std::string& key, const std::vector<SoundEvent>& log) {
        for (const auto& e : log)
            if (e.op == "play" && e.sound == key) return true;
        return false;
    }
    // The bombing's outcome, once: the target's trap, bars and room gone,
    // the picture over its room; the others untouched.
    static void slot_4_bombed_once() {
        const auto& s = gs();
        const auto& b = bombing();
        EXPECT_FALSE(s.trap[4]);
        EXPECT_FALSE(s.trap_healthbar[4]);
        EXPECT_FALSE(s.trap_healthbar_frame[4]);
        EXPECT_FALSE(s.trap_currentHP[4]) << "the bombed trap's health is still counted";
        EXPECT_FALSE(s.room_container[8]);
        EXPECT_TRUE(s.trap[2]);
        EXPECT_TRUE(s.trap[5]) << "a second bombing took the next trap";
        EXPECT_EQ(s.room_container[1], TrapKind::GasRoom);
        ASSERT_TRUE(b.room_destroyed_by_bomb);
        EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->x, screen::room_centre_x(8));
        EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->y, screen::room_middle_y(8));
    }
};

TEST_F(Level18BombingTest, TheBombingPlayedOutThenTheClimbAndTheTwoLines) {
    start_wave_4();
    auto& s = gs();
    auto& b = bombing();
    EXPECT_EQ(b.event_triggered, std::optional<bool>(false));
    ASSERT_TRUE(run_until([&] { return bool(b.heli); }, 20000));
    // All five wait at the foot of the climb, holding "up".
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(s.enemy[i]->sequence(), "up") << i;
        EXPECT_FALSE(s.enemy[i]->playing()) << i;
        EXPECT_EQ(s.enemy_group_current_room[1], 0);
    }
    plat::step_frame();
    const auto in = sounds_on(kHeliChannel, plat::take_sound_log());
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].op, "loop");
    EXPECT_EQ(in[0].sound, "sfx64");
    EXPECT_DOUBLE_EQ(in[0].time, 5000);
    EXPECT_EQ(b.heli_sfx, std::optional<int>(kHeliChannel));

    // The timeline: in at 0.1 from x -150, the bomb down at 0.22 from y 140,
    // a second of blast, out at 0.1 to W + 200.
    constexpr double kFrame = 1000.0 / 30;
    const double target_x = s.trap[4]->x, target_y = s.trap[4]->y;
    const double t_in = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return bool(b.bomb); }, 20000));
    EXPECT_NEAR(plat::now_ms() - t_in, (target_x + 150) / 0.1, 2 * kFrame);
    EXPECT_DOUBLE_EQ(b.heli->x, target_x);
    EXPECT_TRUE(s.trap[4]);
    const double t_drop = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return bool(b.explosion); }, 5000));
    EXPECT_NEAR(plat::now_ms() - t_drop, (target_y - 140) / 0.22, 2 * kFrame);
    const double t_land = plat::now_ms();
    EXPECT_FALSE(b.bomb);
    EXPECT_EQ(b.event_triggered, std::optional<bool>(true));
    EXPECT_TRUE(played("sfx65", plat::take_sound_log()));
    slot_4_bombed_once();
    // The picture shows after half a second, the blast still under it.
    EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->alpha, 0);
    run_ms(400);
    EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->alpha, 0);
    run_ms(200);
    EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->alpha, 1);

    ASSERT_TRUE(run_until([&] { return !b.explosion; }, 2000));
    EXPECT_NEAR(plat::now_ms() - t_land, 1000, 2 * kFrame);
    const double t_out = plat::now_ms();
    ASSERT_TRUE(run_until([&] { return !b.heli; }, 30000));
    EXPECT_NEAR(plat::now_ms() - t_out, (W + 200 - target_x) / 0.1, 2 * kFrame);
    const auto out = sounds_on(kHeliChannel, plat::take_sound_log());
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].op, "fade_out");
    EXPECT_DOUBLE_EQ(out[0].time, 3000);
    EXPECT_EQ(s.enemy_group_current_room[1], 0) << "the climbs come after the flight out";

    ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[1]); }, 30000));
    EXPECT_TRUE(s.enemy_group_separated);
    ASSERT_TRUE(run_until([] { return released(); }, 10000));
    for (int i : {1, 2, 3}) EXPECT_EQ(facing(i), -1) << i;
    for (int i : {4, 5}) EXPECT_EQ(facing(i), +1) << i;
    slot_4_bombed_once();
    EXPECT_TRUE(b.room_destroyed_by_bomb);
}

// The skip at each moment of the intro ends in one state: the target bombed
// once, nothing of the helicopter left, its engine silent.
struct SkipMoment {
    const char* name;
    bool (*reached)();
};
void PrintTo(const SkipMoment& m, std::ostream* os) { *os << m.name; }

class Level18BombingSkip : public Level18BombingTest, public ::testing::WithParamInterface<SkipMoment> {};

TEST_P(Level18BombingSkip, EndsInOneState) {
    start_wave_4();
    auto& s = gs();
    auto& b = bombing();
    ASSERT_TRUE(run_until(GetParam().reached, 60000)) << "the moment never came";
    const bool landed = b.event_triggered == true;
    plat::take_sound_log();
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    slot_4_bombed_once();
    EXPECT_DOUBLE_EQ(b.room_destroyed_by_bomb->alpha, 1.0);
    EXPECT_EQ(b.event_triggered, std::optional<bool>(landed)) << "the skip leaves the landing's mark as it was";
    EXPECT_FALSE(b.heli);
    EXPECT_FALSE(b.bomb);
    EXPECT_FALSE(b.explosion);
    const auto log = plat::take_sound_log();
    EXPECT_FALSE(played("sfx65", log)) << "the replay is silent";
    if (b.heli_sfx) {
        bool stopped = false;
        for (const auto& e : sounds_on(kHeliChannel, log)) stopped = stopped || e.op == "stop";
        EXPECT_TRUE(stopped);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->y, H / 1.11) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
    }
    EXPECT_TRUE(s.enemy_group_separated);
    // Nothing of the intro's bombing runs after the skip.
    hold_group(5);
    run_ms(30000);
    EXPECT_FALSE(b.heli);
    EXPECT_TRUE(s.trap[5]);
    EXPECT_TRUE(sounds_on(kHeliChannel, plat::take_sound_log()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Level18BombingSkip,
    ::testing::Values(
        SkipMoment{"before_the_helicopter", [] { return plat::now_ms() > g_started_ms + 1500 && !bombing().heli; }},
        SkipMoment{"flight_in", [] { return bombing().heli && !bombing().bomb && bombing().event_triggered != true; }},
        SkipMoment{"fall", [] { return bool(bombing().bomb); }},
        SkipMoment{"explosion", [] { return bool(bombing().explosion); }},
        SkipMoment{"flight_out",
                   [] { return bombing().heli && !bombing().explosion && bombing().event_triggered == true; }},
        SkipMoment{"climbs", [] {
            const auto& s = gs();
            const auto& b = bombing();
            return !b.heli && b.event_triggered == true && !s.enemy_text[1] && s.enemy_group_current_room[1] == 0;
        }},
        SkipMoment{"lines", [] { return bool(gs().enemy_text[1]); }}),
    [](const auto& info) { return std::string(info.param.name); });


// ---------------------------------------------------------------- the target and the wreck

struct Built {
    int slot, room;
};
struct TargetCase {
    const char* name;
    std::vector<Built> traps;
    std::optional<int> bombed;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class Level18BombingTarget : public Level18BombingTest, public ::testing::WithParamInterface<TargetCase> {};

// The skip's replay hits what the bomb would: the lowest slot outside the
// lord's rooms, beyond the slots the controller scans too; else nothing.
TEST_P(Level18BombingTarget, TheReplayHitsTheLowestSlotOutsideTheLordsRooms) {
    const auto& c = GetParam();
    enter();
    for (const Built& b : c.traps) build_trap(b.slot, b.room, "gas_room");
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    const auto& s = gs();
    const auto& b = bombing();
    EXPECT_EQ(b.trap_to_destroy, c.bombed);
    for (const Built& b : c.traps) EXPECT_EQ(bool(s.trap[b.slot]), c.bombed != b.slot) << "slot " << b.slot;
    EXPECT_EQ(bool(b.room_destroyed_by_bomb), c.bombed.has_value());
    EXPECT_FALSE(b.heli);
}

INSTANTIATE_TEST_SUITE_P(Traps, Level18BombingTarget,
                         ::testing::Values(TargetCase{"no_trap", {}, std::nullopt},
                                           TargetCase{"only_the_lords_rooms", {{1, 22}, {3, 23}, {9, 24}}, std::nullopt},
                                           TargetCase{"past_a_lords_room", {{2, 23}, {5, 1}}, 5},
                                           TargetCase{"the_lowest_slot_whatever_the_room", {{2, 19}, {5, 1}}, 2},
                                           TargetCase{"beyond_the_scanned_slots", {{3, 24}, {17, 12}}, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

// Is a drawn above b (both in one group)?
bool above(const Ref& a, const Ref& b) {
    const auto& kids = b->parent()->children();
    size_t ia = kids.size(), ib = kids.size();
    for (size_t k = 0; k < kids.size(); ++k) {
        if (kids[k] == a.shared()) ia = k;
        if (kids[k] == b.shared()) ib = k;
    }
    return ia < kids.size() && ib < kids.size() && ia > ib;
}

// The picture lies under the doors (16, or 20 with the fifth floor), the
// monster with its bars and the visitors; a working harvest goes with its
// trap.
class Level18BombingTheWreckLiesUnderWhatStaysAboveAndTakesAHarvestWithIt
    : public Level18BombingTest,
      public ::testing::WithParamInterface<bool> {};

TEST_P(Level18BombingTheWreckLiesUnderWhatStaysAboveAndTakesAHarvestWithIt, Case) {
    const bool upgraded = GetParam();
    enter();
    auto& s = gs();
    auto& b = bombing();
    s.castle_size_upgraded = upgraded;
    for (int d = 1; d <= 20; ++d)
        if (!s.door[d]) s.door[d] = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 10, 10);
    build_trap(3, 7, "blood_harvest");
    start_wave(4);
    plat::step_frame();
    ASSERT_TRUE(s.blood_harvest[3]);
    ASSERT_TRUE(s.blood_harvest_timer[7]);
    for (Ref* part : {&s.monster.sprite, &s.monster_healthbar.frame, &s.monster_healthbar.fill,
                      &s.monster_magicbar.frame, &s.monster_magicbar.fill})
        *part = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 10, 10);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    const Ref wreck = b.room_destroyed_by_bomb;
    ASSERT_TRUE(wreck);
    EXPECT_FALSE(s.trap[3]);
    EXPECT_FALSE(s.blood_harvest[3]);
    EXPECT_FALSE(s.blood_harvest_timer[7]);
    for (int d = 1; d <= 20; ++d) {
        if (s.door[d]->parent() != wreck->parent()) continue;
        EXPECT_EQ(above(s.door[d], wreck), d <= 16 || upgraded) << "door " << d;
    }
    for (const Ref* part : {&s.monster.sprite, &s.monster_healthbar.frame, &s.monster_healthbar.fill,
                            &s.monster_magicbar.frame, &s.monster_magicbar.fill})
        EXPECT_TRUE(above(*part, wreck));
    for (int i = 1; i <= 5; ++i)
        if (s.enemy[i]->parent() == wreck->parent()) {
            EXPECT_TRUE(above(s.enemy[i], wreck)) << i;
        }
}

INSTANTIATE_TEST_SUITE_P(Level18BombingTest, Level18BombingTheWreckLiesUnderWhatStaysAboveAndTakesAHarvestWithIt,
                         ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return row_name(info, info.param ? "fifth_floor" : "four_floors");
                         });

// ---------------------------------------------------------------- the faults

// With nothing to bomb no helicopter comes, and the captain climbs as soon
// as the last of the five has walked in.
TEST_F(Level18BombingTest, NoTargetNoHelicopterAndTheClimbsStartAtOnce) {
    enter();
    build_trap(1, 22, "gas_room");
    start_wave(4);
    auto& s = gs();
    auto& b = bombing();
    bool heli_seen = false;
    const double ground = s.enemy[1] ? s.enemy[1]->y : 0;
    ASSERT_TRUE(run_until([&] {
        heli_seen = heli_seen || b.heli;
        return s.enemy[5] && s.enemy[5]->sequence() == "up";
    }, 20000));
    plat::step_frame();
    EXPECT_EQ(s.enemy[1]->sequence(), "up");
    EXPECT_TRUE(s.enemy[1]->playing()) << "the captain climbs";
    ASSERT_TRUE(run_until([&] {
        heli_seen = heli_seen || b.heli;
        return released();
    }, 30000));
    EXPECT_FALSE(heli_seen);
    EXPECT_NE(s.enemy[1]->y, ground);
    EXPECT_TRUE(s.trap[1]);
    EXPECT_FALSE(b.room_destroyed_by_bomb);
    EXPECT_NE(b.event_triggered, std::optional<bool>(true));
}

// Whatever an earlier play left in `event_triggered` (a first visit leaves
// it unset, a bomb that landed leaves it true), the wave's set-up clears
// it, so a skip before the landing still bombs the target.
class Level18BombingASkipBeforeTheLandingBombsWhateverAnEarlierPlayLeft
    : public Level18BombingTest,
      public ::testing::WithParamInterface<std::optional<bool>> {};

TEST_P(Level18BombingASkipBeforeTheLandingBombsWhateverAnEarlierPlayLeft, Case) {
    const std::optional<bool> before = GetParam();
    enter();
    three_traps();
    bombing().event_triggered = before;
    start_wave(4);
    run_ms(1400);
    tap_skip();
    ASSERT_TRUE(run_until([] { return released(); }, 5000));
    slot_4_bombed_once();
}

INSTANTIATE_TEST_SUITE_P(Level18BombingTest, Level18BombingASkipBeforeTheLandingBombsWhateverAnEarlierPlayLeft,
                         ::testing::Values(std::optional<bool>{}, std::optional<bool>{true}),
                         [](const ::testing::TestParamInfo<std::optional<bool>>& info) {
                             return row_name(info, info.param ? "after_a_landing" : "first_visit");
                         });

// Leaving the level at any moment of the bombing leaves nothing of it on
// the screen, and its engine stops.
struct LeaveMoment {
    const char* name;
    bool (*reached)();
};
void PrintTo(const LeaveMoment& m, std::ostream* os) { *os << m.name; }

class Level18BombingLeave : public Level18BombingTest, public ::testing::WithParamInterface<LeaveMoment> {};

TEST_P(Level18BombingLeave, LeavesNothingAndStopsTheEngine) {
    start_wave_4();
    // Held past the level, whose scenario lets it go.
    const std::shared_ptr<level_18::Bombing> kept = level_18::current_bombing();
    const auto& b = *kept;
    ASSERT_TRUE(run_until(GetParam().reached, 60000));
    plat::take_sound_log();
    leave_by_back_key();
    bool stopped = false;
    for (const auto& e : sounds_on(kHeliChannel, plat::take_sound_log())) stopped = stopped || e.op == "stop";
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(b.heli);
    EXPECT_FALSE(b.bomb);
    EXPECT_FALSE(b.explosion);
    EXPECT_FALSE(b.room_destroyed_by_bomb);
    run_ms(10000);
    EXPECT_TRUE(sounds_on(kHeliChannel, plat::take_sound_log()).empty());
    EXPECT_EQ(plat::current_scene(), "level_select");
}

// Nothing holds the left level's bombing, no picture of it stays in the
// display tree, and the next visit's starts blank: no step of the old one
// reaches it.
TEST_P(Level18BombingLeave, LetsTheBombingGoAndTheNextVisitStartsBlank) {
    start_wave_4();
    ASSERT_TRUE(run_until(GetParam().reached, 60000));
    const std::weak_ptr<level_18::Bombing> left = level_18::current_bombing();
    leave_by_back_key();
    run_ms(1000);
    EXPECT_TRUE(left.expired());
    EXPECT_FALSE(level_18::current_bombing());
    std::vector<std::string> pictures;
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
        if (o.image.find("/heli/") != std::string::npos) pictures.push_back(o.image);
    });
    EXPECT_TRUE(pictures.empty()) << ::testing::PrintToString(pictures);
    enter();
    three_traps();
    run_ms(20000);
    const auto& b = bombing();
    EXPECT_FALSE(b.heli || b.bomb || b.explosion || b.room_destroyed_by_bomb);
    EXPECT_FALSE(b.heli_sfx || b.event_triggered || b.trap_to_destroy);
    EXPECT_TRUE(gs().trap[4]) << "a bombing of the last visit reached this one";
}

INSTANTIATE_TEST_SUITE_P(Moments, Level18BombingLeave,
                         ::testing::Values(LeaveMoment{"flight_in",
                                                       [] { return bool(bombing().heli) && !bombing().bomb; }},
                                           LeaveMoment{"fall", [] { return bool(bombing().bomb); }},
                                           LeaveMoment{"explosion", [] { return bool(bombing().explosion); }},
                                           LeaveMoment{"flight_out", [] {
                                               const auto& b = bombing();
                                               return b.heli && !b.explosion && b.event_triggered == true;
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
