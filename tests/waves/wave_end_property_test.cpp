// Every wave ends, whatever single object stands in whatever room: for each
// wave in the table, each trap kind and each amulet alone in each room, the
// wave left alone (no monster, default progress, a fixed seed) reaches its
// result or a game over within 15 minutes of game time. One test per level,
// wave and object; the rooms run inside it.
//
// A level's waves join by rows in kWaves.
#include <string>
#include <vector>

#include "levels/level_1/level_1_hookup.h"
#include "levels/level_2/level_2_hookup.h"
#include "levels/level_10/level_10_hookup.h"
#include "levels/level_11/level_11_hookup.h"
#include "levels/level_12/level_12_hookup.h"
#include "levels/level_13/level_13_hookup.h"
#include "levels/level_14/level_14_hookup.h"
#include "levels/level_15/level_15_hookup.h"
#include "levels/level_16/level_16_hookup.h"
#include "levels/level_17/level_17_hookup.h"
#include "levels/level_18/level_18_hookup.h"
#include "levels/level_19/level_19_hookup.h"
#include "levels/level_20/level_20_hookup.h"
#include "support/castle_screen.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace {

constexpr uint64_t kSeed = 7;

struct WaveRow {
    int level;
    int wave;
    void (*register_level)();
    // A wave whose set-up draws its visitors plays once for each seed.
    uint64_t seed = kSeed;
};

const WaveRow kWaves[] = {
    {1, 1, &register_level_1},   {1, 2, &register_level_1},   {1, 3, &register_level_1},
    {1, 4, &register_level_1},   {2, 1, &register_level_2},   {2, 2, &register_level_2},   {2, 3, &register_level_2},
    {2, 4, &register_level_2},   {10, 1, &register_level_10}, {10, 2, &register_level_10},
    {10, 3, &register_level_10}, {10, 4, &register_level_10}, {11, 1, &register_level_11},
    {11, 2, &register_level_11}, {11, 3, &register_level_11}, {11, 4, &register_level_11},
    {12, 1, &register_level_12}, {12, 2, &register_level_12}, {12, 3, &register_level_12},
    {12, 4, &register_level_12}, {13, 1, &register_level_13}, {13, 2, &register_level_13},
    {13, 3, &register_level_13}, {13, 4, &register_level_13},
    {14, 1, &register_level_14}, {14, 2, &register_level_14}, {14, 3, &register_level_14},
    {14, 4, &register_level_14}, {15, 1, &register_level_15}, {15, 2, &register_level_15},
    {15, 3, &register_level_15}, {15, 4, &register_level_15},
    {16, 1, &register_level_16}, {16, 2, &register_level_16}, {16, 3, &register_level_16},
    {16, 4, &register_level_16},
    {17, 1, &register_level_17}, {17, 2, &register_level_17}, {17, 3, &register_level_17},
    {17, 4, &register_level_17},
    {18, 1, &register_level_18}, {18, 2, &register_level_18}, {18, 3, &register_level_18},
    {18, 4, &register_level_18},
    {19, 1, &register_level_19}, {19, 2, &register_level_19}, {19, 3, &register_level_19},
    {19, 4, &register_level_19}, {20, 1, &register_level_20}, {20, 2, &register_level_20},
    {20, 3, &register_level_20},
    // The king's wave draws four with the seed 7, two with the seed 2.
    {20, 4, &register_level_20}, {20, 4, &register_level_20, 2},
};

// Objects 1..10 are the trap kinds in build-menu order, 11..13 the amulets.
constexpr int kObjects = 13;
const char* const kObjectNames[kObjects + 1] = {
    "",           "gas_room",      "killer_pendulum", "gear_of_death", "death_by_water",
    "needles_rain", "death_spike", "crazy_gas_room",  "heat_of_demon", "demonic_hair",
    "blood_harvest", "destruction", "prosperity",     "madness"};

constexpr int kFirstRoom = 1, kLastRoom = 20;

// Cases left out, each with why: objects the game cannot place, and cases
// known to lock until they are mended. 0 matches any level, wave or object.
struct LeftOut {
    int level, wave, object, room;
    const char* reason;
};
const LeftOut kLeftOut[] = {
    {0, 0, 0, screen::lord_room(false),
     "the lord's room: neither the amulet phase nor the build menu places anything there"},
};

constexpr double kWaveLimitMs = 15 * 60 * 1000;

struct Param {
    WaveRow row;
    int object;
};

std::vector<Param> all_params() {
    std::vector<Param> out;
    for (const WaveRow& row : kWaves)
        for (int k = 1; k <= kObjects; ++k) out.push_back({row, k});
    return out;
}

void PrintTo(const Param& p, std::ostream* os) {
    *os << "level " << p.row.level << " wave " << p.row.wave << " seed " << p.row.seed << " " << kObjectNames[p.object];
}

const LeftOut* left_out(const Param& p, int room) {
    for (const LeftOut& k : kLeftOut)
        if ((!k.level || k.level == p.row.level) && (!k.wave || k.wave == p.row.wave) &&
            (!k.object || k.object == p.object) && k.room == room)
            return &k;
    return nullptr;
}

// LevelTest's moves; the level's own scenario and controller are not needed.
class WaveEnds : public LevelTest<void, void>, public ::testing::WithParamInterface<Param> {
protected:
    WaveEnds() : LevelTest(GetParam().row.level, GetParam().row.seed, GetParam().row.register_level, kWaveLimitMs) {}

    // A tap on a part of the room that nothing of the menu takes, as a
    // player taps beside a button lying over the room: first where the room
    // itself is on top, then where only a picture that lets taps through
    // (a shadow) lies over it, until `placed` holds.
    template <class F>
    static void tap_room_free(int room, F placed) {
        const auto on_room = [room](const Ref& hit) { return hit->kind == plat::Kind::Rect && hit->num == room; };
        const auto passes = [](const Ref& hit) { return hit->kind != plat::Kind::Button && !hit->has_listener("tap"); };
        for (const bool through : {false, true})
            for (double y = screen::room_bottom(room) - 5; y > screen::room_top(room); y -= 10)
                for (double x = layout::room_left(room) + 5; x < layout::room_right(room); x += 10) {
                    const Ref hit = plat::hit_test(x, y);
                    if (!hit || !(through ? passes(hit) : on_room(hit))) continue;
                    plat::inject_tap(x, y);
                    plat::step_frame();
                    if (placed()) return;
                }
        ADD_FAILURE() << "no tap on room " << room << " places anything";
    }

    // The amulet phase with at most one amulet: the next button, which the
    // game gives only once all three stand, made as it would be.
    void amulet_phase(int amulet, int room) {
        auto m = menu();
        if (amulet) {
            const std::array<Arr<Ref, 3>*, 3> looks = {&m->amulet_destruction, &m->amulet_prosperity,
                                                       &m->amulet_madness};
            tap((*looks[static_cast<size_t>(amulet - 1)])[2]);
            tap_room_free(room, [room] { return bool(gs().room_container[room]); });
            ASSERT_EQ(gs().room_container[room], kObjectNames[10 + amulet]) << "amulet not placed";
        }
        m->create_amulet_next_button();
        tap(m->amulet_next_button);
        ASSERT_EQ(gs().game_state, "trap_and_summon_placement");
    }

    void play(int room) {
        auto& s = gs();
        const int object = GetParam().object;
        enter_level(GetParam().row.level);
        plat::step_frames(3);
        amulet_phase(object > 10 ? object - 10 : 0, room);
        if (object <= 10) {
            auto m = menu();
            tap(m->build_button_closed_look());
            tap(m->trap_card(object, 1));
            tap(m->action_button(1));
            tap_room_free(room, [room] { return gs().trap_dummy.room == room; });
            tap(m->trap_next_button);
            ASSERT_EQ(s.room_container[room], kObjectNames[object]) << "trap not built";
        }
        s.wave_number = GetParam().row.wave - 1;
        // A level built out of order offers no start before its first wave
        // with code; the build phase of that wave would.
        if (!menu()->start_button && wave_code_ready(GetParam().row.level, GetParam().row.wave))
            menu()->create_start_game_button();
        tap(menu()->start_button);
        ASSERT_EQ(s.game_state, "level_running");
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs)) << "the wave never ended: " << wave_stand();
    }
};

TEST_P(WaveEnds, InEveryRoom) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        if (const LeftOut* k = left_out(GetParam(), room)) {
            std::printf("room %d left out: %s\n", room, k->reason);
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "room " << room);
        TearDown();
        SetUp();
        play(room);
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveEnds, ::testing::ValuesIn(all_params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             const Param& p = info.param;
                             const std::string seed = p.row.seed == kSeed ? "" : "_seed" + std::to_string(p.row.seed);
                             return "level" + std::to_string(p.row.level) + "_wave" + std::to_string(p.row.wave) +
                                    seed + "_" + kObjectNames[p.object];
                         });

}  // namespace
}  // namespace castle::testing
