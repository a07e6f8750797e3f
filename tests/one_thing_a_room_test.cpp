// A room holds one thing: an amulet, a trap or the monster. An amulet is
// not hung where another hangs, a trap is not built where an amulet or the
// monster stands, nor the monster summoned into an amulet's or a trap's
// room, and the lord's room takes nothing. A room that refuses says why in
// the help strip until the next tap, the way on beside it, and nothing is
// placed or paid. Played by taps in level 1's amulet phase and build phases:
// the first, one after a wave, after a recycle, and in the upgraded castle.
#include <string>

#include "levels/registry/level_table.h"
#include "shell/level_shared_library.h"
#include "shell/roomselector_check.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace one_thing_a_room_test {

constexpr int kGasRoom = 1, kImp = 1;
constexpr int kDestructionRoom = 6, kTrapRoom = 7, kMonsterRoom = 9, kFreeRoom = 12;

class OneThingARoom : public LevelTest<void, void> {
protected:
    OneThingARoom() : LevelTest(1, 1, &register_level<1>, 120000) {}

    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    std::string help() { return library()->help_text()->text(); }
    // The gas room (or the imp) chosen from its list and made the pending
    // trap (or monster), no room tapped yet.
    void start_placing(bool trap) {
        auto m = menu();
        tap(trap ? m->build_button_closed_look() : m->summon_button_closed_look());
        tap(trap ? m->trap_card(kGasRoom, 1) : m->monster_card(kImp, 1));
        tap(m->action_button(1));
        ASSERT_EQ(gs().game_state, trap ? Phase::GasRoomPlacement : Phase::ImpPlacement);
    }
    void start_trap() { start_placing(true); }
    void start_summon() { start_placing(false); }
    struct Kept {
        double gold, blood, skull;
        RoomContents rooms;
        Opt<int> monster_room;
        bool operator==(const Kept&) const = default;
    };
    static Kept kept() {
        const auto& s = gs();
        return {s.gold, s.magic_blood, s.skull, s.room_container, s.room_container_monster};
    }
    // The strip's line lies on the screen, clear of the buttons at its ends.
    void expect_strip_fits() {
        const plat::Bounds line = library()->help_text()->bounds();
        EXPECT_GE(line.xMin, 0);
        EXPECT_LE(line.xMax, W);
        auto m = menu();
        for (const Ref* b : {&m->action_button(4), static_cast<const Ref*>(&m->trap_next_button),
                             static_cast<const Ref*>(&m->summon_next_button)})
            if (*b && (*b)->visible) {
                const plat::Bounds button = (*b)->bounds();
                EXPECT_TRUE(line.xMax <= button.xMin || line.xMin >= button.xMax)
                    << "\"" << help() << "\" runs into " << (*b)->name;
            }
    }
};

enum class Placing { amulet, trap, monster };

struct RefusalRow {
    const char* name;
    Placing what;
    int room;
    bool moved;  // the pending trap or monster first put in kFreeRoom, then tapped into the room
    const char* why;
};

void PrintTo(const RefusalRow& r, std::ostream* os) { *os << r.name; }

// The way on the strip keeps beside the reason.
std::string refused_line(const RefusalRow& r) {
    const char* way = r.what == Placing::amulet ? "Tap another room to place the amulet."
                      : r.moved                 ? "Press NEXT, BACK to cancel, or tap another room."
                                                : "Tap another room, or press BACK to cancel.";
    return std::string(r.why) + " " + way;
}

class Refusals : public OneThingARoom, public ::testing::WithParamInterface<RefusalRow> {};

// An amulet row places the destruction amulet and chooses the prosperity
// one. The monster of a trap or monster row that summons stands nowhere
// yet: it is the pending one.
TEST_P(Refusals, TheRoomTakesNothingAndTheStripSaysWhy) {
    const RefusalRow& row = GetParam();
    auto& s = gs();
    const auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    if (row.what == Placing::amulet) {
        enter_level(1);
        plat::step_frames(3);
        tap(menu()->amulet_destruction[2]);
        tap_room(kDestructionRoom);
        tap(menu()->amulet_prosperity[2]);
        ASSERT_EQ(s.game_state, Phase::Amulet2Placement);
    } else {
        enter_and_place_amulets(kDestructionRoom, 8, 14);
        build(kGasRoom, kTrapRoom);
        if (row.what == Placing::trap) summon(kImp, kMonsterRoom);
        start_placing(row.what == Placing::trap);
        if (HasFatalFailure()) return;
    }
    if (row.moved) {
        tap_room(kFreeRoom);
        ASSERT_TRUE(row.what == Placing::trap ? s.trap_dummy.room == kFreeRoom : s.room_container_monster == kFreeRoom);
    }
    const Kept before = kept();
    const Ref preview = row.what == Placing::trap ? s.trap_dummy.preview : s.monster.sprite;
    const std::string before_tap = help();

    tap_room(row.room);
    EXPECT_EQ(help(), refused_line(row));
    expect_strip_fits();
    EXPECT_TRUE(kept() == before) << "the refused room took something, or the player paid";
    switch (row.what) {
        case Placing::amulet:
            EXPECT_FALSE(rooms->amulet[2]);
            EXPECT_EQ(s.game_state, Phase::Amulet2Placement) << "the chosen amulet was let go";
            break;
        case Placing::trap:
            EXPECT_EQ(s.trap_dummy.preview, preview);
            EXPECT_EQ(s.trap_dummy.room, row.moved ? Opt<int>(kFreeRoom) : Opt<int>{});
            EXPECT_EQ(bool(menu()->trap_next_button), row.moved) << "a confirm for a trap in no room";
            break;
        case Placing::monster:
            EXPECT_EQ(s.monster.sprite, preview);
            EXPECT_EQ(bool(menu()->summon_next_button), row.moved) << "a confirm for a monster in no room";
            break;
    }
    // The words stand through the frames until the next tap.
    plat::step_frames(60);
    EXPECT_EQ(help(), refused_line(row));
    plat::inject_tap(W / 2, 120);  // the sky over the castle
    plat::step_frame();
    EXPECT_EQ(help(), before_tap);

    // The placement goes on: a free room takes it.
    tap_room(kFreeRoom + 1);
    switch (row.what) {
        case Placing::amulet: EXPECT_EQ(s.room_container[kFreeRoom + 1], Amulet::Prosperity); break;
        case Placing::trap: EXPECT_EQ(s.trap_dummy.room, Opt<int>(kFreeRoom + 1)); break;
        case Placing::monster: EXPECT_EQ(s.room_container_monster, Opt<int>(kFreeRoom + 1)); break;
    }
    EXPECT_EQ(help().find(row.why), std::string::npos);
}

constexpr const char* kHoldsAnAmulet = "That room holds an amulet.";
constexpr const char* kHoldsATrap = "That room holds a trap.";
constexpr const char* kTheMonsters = "The monster guards that room.";
constexpr const char* kTheLords = "The lord's room is his alone.";

const RefusalRow kRefusals[] = {
    {"AmuletInAnAmuletsRoom", Placing::amulet, kDestructionRoom, false, kHoldsAnAmulet},
    {"AmuletInTheLordsRoom", Placing::amulet, 20, false, kTheLords},
    {"TrapInTheMonstersRoom", Placing::trap, kMonsterRoom, false, kTheMonsters},
    {"TrapMovedIntoTheMonstersRoom", Placing::trap, kMonsterRoom, true, kTheMonsters},
    {"TrapInAnAmuletsRoom", Placing::trap, kDestructionRoom, false, kHoldsAnAmulet},
    {"TrapMovedIntoAnAmuletsRoom", Placing::trap, kDestructionRoom, true, kHoldsAnAmulet},
    {"TrapInATrapsRoom", Placing::trap, kTrapRoom, false, kHoldsATrap},
    {"TrapInTheLordsRoom", Placing::trap, 20, false, kTheLords},
    {"MonsterInAnAmuletsRoom", Placing::monster, kDestructionRoom, false, kHoldsAnAmulet},
    {"MonsterMovedIntoAnAmuletsRoom", Placing::monster, kDestructionRoom, true, kHoldsAnAmulet},
    {"MonsterInATrapsRoom", Placing::monster, kTrapRoom, false, kHoldsATrap},
    {"MonsterMovedIntoATrapsRoom", Placing::monster, kTrapRoom, true, kHoldsATrap},
    {"MonsterInTheLordsRoom", Placing::monster, 20, false, kTheLords},
};

INSTANTIATE_TEST_SUITE_P(Rooms, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// After a wave the trap and the monster still keep their rooms from each
// other.
TEST_F(OneThingARoom, LaterBuildPhasesKeepToIt) {
    auto& s = gs();
    enter_and_place_amulets(kDestructionRoom, 8, 14);
    build(kGasRoom, kTrapRoom);
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([] { return !gs().screen_fader && gs().blood_harvest_start; }));
    kill({1, 2});
    ASSERT_TRUE(run_until([] { return gs().game_state == Phase::WaveResult; }));
    const auto lib = plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    ASSERT_TRUE(run_until([&] { return bool(lib->result_button()); }));
    tap(lib->result_button());
    plat::step_frames(3);
    ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    ASSERT_EQ(s.room_container[kTrapRoom], TrapKind::GasRoom);

    start_summon();
    const Kept before = kept();
    tap_room(kTrapRoom);
    EXPECT_EQ(help(), "That room holds a trap. Tap another room, or press BACK to cancel.");
    tap_room(kDestructionRoom);
    EXPECT_EQ(help(), "That room holds an amulet. Tap another room, or press BACK to cancel.");
    EXPECT_TRUE(kept() == before);
    tap_room(kMonsterRoom);
    tap(menu()->summon_next_button);
    ASSERT_EQ(s.room_container_monster, kMonsterRoom);

    start_trap();
    tap_room(kMonsterRoom);
    EXPECT_EQ(help(), "The monster guards that room. Tap another room, or press BACK to cancel.");
    EXPECT_FALSE(s.trap_dummy.preview);
    tap(menu()->action_button(4));  // cancel

    EXPECT_EQ(s.room_container[kMonsterRoom], std::nullopt);
}

// A recycled trap leaves its room free: the monster may be summoned there.
TEST_F(OneThingARoom, ARecycledTrapsRoomTakesTheMonster) {
    auto& s = gs();
    enter_and_place_amulets(kDestructionRoom, 8, 14);
    build(kGasRoom, kTrapRoom);
    tap(s.trap[1].image);  // built in this phase: recycled at once
    ASSERT_FALSE(s.trap[1].image);
    start_summon();
    tap_room(kTrapRoom);
    EXPECT_EQ(s.room_container_monster, kTrapRoom);
    tap(menu()->summon_next_button);
    start_trap();
    tap_room(kTrapRoom);
    EXPECT_EQ(help(), "The monster guards that room. Tap another room, or press BACK to cancel.");
    EXPECT_FALSE(s.trap_dummy.preview);
}

// In the upgraded castle room 20 is a room like the others; the lord's is 25.
TEST_F(OneThingARoom, TheUpgradedCastlesRooms) {
    auto& s = gs();
    s.castle_size_upgraded = true;
    enter_and_place_amulets(kDestructionRoom, 8, 14);
    summon(kImp, 20);
    ASSERT_EQ(s.room_container_monster, 20);
    start_trap();
    tap_room(20);
    EXPECT_EQ(help(), "The monster guards that room. Tap another room, or press BACK to cancel.");
    tap_room(25);
    EXPECT_EQ(help(), "The lord's room is his alone. Tap another room, or press BACK to cancel.");
    EXPECT_FALSE(s.trap_dummy.preview);
    tap_room(24);
    EXPECT_EQ(s.trap_dummy.room, 24);
    tap(menu()->trap_next_button);
    EXPECT_EQ(s.room_container[24], TrapKind::GasRoom);
}

}  // namespace one_thing_a_room_test
}  // namespace castle::testing
