// The groups of a split wave meet in a room whose trap one of them has set
// going: group 2 falls for the trap, and group 1 walks in while that
// episode runs (as group 2 is drawn, as the doors shut, as the room starts
// working, and well into its work), so the join cuts it short. For every
// split wave and each kind whose episode runs on (a clock, a room that
// keeps hurting, a harvest) the joined group ends the wave, in its result
// or a game over; and once the trap is gone from its slot no room stays at
// work there, no heart stands in it, and nobody goes on striking at it.
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"
#include "tests/waves/split_waves.h"
#include "movement/groups.h"

namespace castle::testing {
namespace {

struct SplitWave {
    int level;
    int wave;
    void (*register_level)();
    uint64_t seed = 7;  // the king's wave draws four with 7, two with 2
    // The wave's intro wrecks the trap in the lowest slot: one is built
    // first in another room for it.
    bool wrecks_a_trap = false;
};

const SplitWave kSplitWaves[] = {
    {2, 2, &register_level<2>},   {11, 2, &register_level<11>}, {11, 3, &register_level<11>},
    {12, 3, &register_level<12>}, {14, 1, &register_level<14>}, {14, 2, &register_level<14>},
    {14, 4, &register_level<14>}, {15, 2, &register_level<15>}, {15, 4, &register_level<15>},
    {16, 2, &register_level<16>}, {16, 3, &register_level<16>}, {17, 1, &register_level<17>},
    {17, 3, &register_level<17>}, {18, 2, &register_level<18>}, {18, 3, &register_level<18>},
    {18, 4, &register_level<18>, 7, true},
    {20, 1, &register_level<20>}, {20, 3, &register_level<20>}, {20, 4, &register_level<20>},
    {20, 4, &register_level<20>, 2},
};

// Every split wave the levels declare is played, and only those (the king's
// wave twice, by two draws).
TEST(JoinInAWorkingTrapRoomSplitWaves, AreTheWavesTheLevelsSplit) {
    EXPECT_EQ(named_waves(kSplitWaves, [](const SplitWave& w) { return LevelWave{w.level, w.wave}; }),
              declared_split_waves());
}

// The kinds whose episode outlasts the approach of whoever comes next: the
// two that end by their clock, rooms that keep hurting, the harvest.
const TrapKind kKinds[] = {TrapKind::CrazyGasRoom, TrapKind::DeathSpike, TrapKind::GasRoom,
                           TrapKind::HeatOfDemon, TrapKind::NeedlesRain, TrapKind::BloodHarvest};

constexpr int kRoom = 9, kWreckedRoom = 2;
constexpr double kWaveLimitMs = 15 * 60 * 1000;

// When group 1 walks in: as group 2 is drawn to the trap, as the doors
// shut on it, as the room starts working, and later into its work (the
// timed kinds end at 16 s).
enum class Mark { drawn, doors_shut, room_at_work };
struct Moment {
    const char* name;
    Mark mark;
    double after_ms;
};
const Moment kMoments[] = {
    {"as group 2 is drawn", Mark::drawn, 0},
    {"as the doors shut", Mark::doors_shut, 0},
    {"as the room starts working", Mark::room_at_work, 0},
    {"4 s into the room's work", Mark::room_at_work, 4000},
    {"10 s into the room's work", Mark::room_at_work, 10000},
};

struct Param {
    SplitWave wave;
    TrapKind kind;
    Moment moment;
};

// Every wave with every kind; with `moments`, once at each moment as well.
std::vector<Param> all_params(bool moments) {
    std::vector<Param> out;
    for (const SplitWave& w : kSplitWaves)
        for (const TrapKind k : kKinds)
            for (const Moment& m : kMoments) {
                out.push_back({w, k, m});
                if (!moments) break;
            }
    return out;
}

void PrintTo(const Param& p, std::ostream* os) {
    *os << "level " << p.wave.level << " wave " << p.wave.wave << " seed " << p.wave.seed << " " << p.kind;
}

class JoinInAWorkingTrapRoom : public LevelTest<void, void>, public ::testing::WithParamInterface<Param> {
protected:
    JoinInAWorkingTrapRoom()
        : LevelTest(GetParam().wave.level, GetParam().wave.seed, GetParam().wave.register_level, 30000) {}

    // The visitors in sight of group g, as the intro hands them over.
    static std::vector<int> group(int g) {
        const auto& s = gs();
        std::vector<int> v;
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i] && s.enemy[i]->visible && !is_dead(i) && s.enemy_group_id[i].value_or(0) == g)
                v.push_back(i);
        return v;
    }
    // The trap built in kRoom, the wave started and its intro skipped: both
    // groups stand in room 3. The trap's slot and the groups.
    struct Released {
        int slot = 0;
        std::vector<int> g1, g2;
    };
    Released build_and_release();
    void play(const Moment& m);

    // Somebody striking in the room, not at a crazed comrade.
    static bool strikes_in(int room) {
        const auto& s = gs();
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i] && !is_dead(i) && s.enemy_room_pos[i] == room && s.enemy[i]->sequence() == "attack" &&
                !has_status(i, Status::Panic) && !has_status(i, Status::Crazy))
                return true;
        return false;
    }
};

class JoinInAWorkingTrapRoomAtEachMoment : public JoinInAWorkingTrapRoom {};

TEST_P(JoinInAWorkingTrapRoomAtEachMoment, TheJoinedGroupEndsTheWave) {
    play(GetParam().moment);
}

JoinInAWorkingTrapRoom::Released JoinInAWorkingTrapRoom::build_and_release() {
    auto& s = gs();
    enter();
    s.gold = 9000;
    s.magic_blood = 999;
    const int card = kind_number(GetParam().kind);
    if (GetParam().wave.wrecks_a_trap) build(card, kWreckedRoom);
    build(card, kRoom);
    EXPECT_EQ(s.room_container[kRoom], GetParam().kind) << "trap not built";
    int slot = 0;
    for (int k = 1; k <= 20 && !slot; ++k)
        if (s.trap[k].image && s.trap[k].room_number == kRoom) slot = k;
    start_wave(GetParam().wave.wave);
    run_ms(1400);
    tap_skip();
    EXPECT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; })) << "never released";
    const Released r{slot, group(1), group(2)};
    EXPECT_TRUE(r.slot && !r.g1.empty() && !r.g2.empty()) << "no trap or a group missing: " << wave_stand();
    return r;
}

void JoinInAWorkingTrapRoom::play(const Moment& m) {
    auto& s = gs();
    const auto [slot, g1, g2] = build_and_release();
    ASSERT_FALSE(HasFailure());

    hold(g1, 1);
    put_in(kRoom, g2, 2);
    groups::walk_on(2);
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    ASSERT_TRUE(run_until([&] {
        switch (m.mark) {
            case Mark::drawn: return has_status(g2.front(), Status::Attrctd);
            case Mark::doors_shut: return traps->room_shut(kRoom);
            case Mark::room_at_work: return bool(s.trap_heart[kRoom]);
        }
        return false;
    })) << "group 2 never fell for the trap: " << wave_stand();
    run_ms(m.after_ms);
    if (!s.trap[slot].image) {
        // Group 2 broke it first: there is no working room to meet in.
        std::printf("%s: the trap fell to group 2 first\n", m.name);
        return;
    }
    record_calls();
    put_in(kRoom, g1, 1);
    ASSERT_TRUE(run_until([&] { return !s.enemy_group_separated; }, 3000)) << "no join: " << wave_stand();

    // Once the slot is emptied: nothing at work there, and how long
    // somebody has gone on striking in the room.
    bool gone = false;
    double striking_since = -1, longest_strike = 0;
    std::string at_work;
    const double end = plat::now_ms() + kWaveLimitMs;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        plat::step_frame();
        gone = gone || !s.trap[slot].image;
        if (!gone) continue;
        if ((traps->room_working(kRoom) || s.trap_heart[kRoom]) && at_work.empty()) at_work = wave_stand();
        if (!strikes_in(kRoom)) {
            striking_since = -1;
            continue;
        }
        if (striking_since < 0) striking_since = plat::now_ms();
        longest_strike = std::max(longest_strike, plat::now_ms() - striking_since);
    }
    EXPECT_NE(s.game_state, Phase::LevelRunning) << "the wave never ended: " << wave_stand();
    // Group 2's episode, cut short, shuts no door and sets no trap going.
    for (const Call& c : calls)
        EXPECT_FALSE(CallQuery(CallName::CloseDoor, {2})(c.name) ||
                     ((is_call(c.name, CallName::CreateTrap) || is_call(c.name, CallName::CreateTrapRoom)) &&
                      c.name.ends_with(", 2)")))
            << c.name << " at " << c.ms << " ms";
    EXPECT_EQ(at_work, "") << "a trap at work in the emptied slot";
    // A blow begun as the trap fell plays out; nobody strikes on at nothing.
    EXPECT_LT(longest_strike, 5000) << "striking at an emptied slot";
}

// Joined, and every one of group 1's own fallen: the rest of the group
// walks on into the trap, and the trap they break or outlast is still
// theirs to end (not left standing spent while they strike on at it).
TEST_P(JoinInAWorkingTrapRoom, GroupTwosOwnEndTheTrapOnceGroupOnesHaveFallen) {
    auto& s = gs();
    const auto [slot, g1, g2] = build_and_release();
    ASSERT_FALSE(HasFailure());
    // They meet in the room before the trap's.
    put_in(kRoom - 1, g2, 2);
    put_in(kRoom - 1, g1, 1);
    ASSERT_TRUE(run_until([&] { return !s.enemy_group_separated; }, 3000)) << "no join: " << wave_stand();
    ASSERT_TRUE(run_until([&] {
        for (int i : g2)
            if (!has_status(i, Status::Calm)) return false;
        return true;
    })) << "never handed back: " << wave_stand();
    kill(g1);
    bool met = false;
    double spent_since = -1;
    const double end = plat::now_ms() + kWaveLimitMs;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        plat::step_frame();
        met = met || s.enemy_group_current_room[1] == kRoom;
        const bool spent = s.trap[slot].image && s.trap_currentHP[slot] == 0.0 && !living_of(6).empty();
        if (!spent) spent_since = -1;
        else if (spent_since < 0) spent_since = plat::now_ms();
        ASSERT_TRUE(spent_since < 0 || plat::now_ms() - spent_since < 1000)
            << "a spent trap left standing: " << wave_stand();
    }
    EXPECT_TRUE(met) << "the group never came to the trap";
    EXPECT_NE(s.game_state, Phase::LevelRunning) << "the wave never ended: " << wave_stand();
}

std::string wave_and_kind(const Param& p) {
    const std::string seed = p.wave.seed == 7 ? "" : "_seed" + std::to_string(p.wave.seed);
    return "level" + std::to_string(p.wave.level) + "_wave" + std::to_string(p.wave.wave) + seed + "_" + to_string(p.kind);
}

INSTANTIATE_TEST_SUITE_P(SplitWaves, JoinInAWorkingTrapRoom, ::testing::ValuesIn(all_params(false)),
                         [](const ::testing::TestParamInfo<Param>& info) { return wave_and_kind(info.param); });

INSTANTIATE_TEST_SUITE_P(SplitWaves, JoinInAWorkingTrapRoomAtEachMoment, ::testing::ValuesIn(all_params(true)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return wave_and_kind(info.param) + "_" + case_name(info.param.moment.name);
                         });

}  // namespace
}  // namespace castle::testing
