// A room holds one thing: a trap is not built where the monster stands, nor
// the monster summoned into a trap's room, as an amulet's room takes no
// trap. A room that refuses the pending trap or monster says why in the help
// strip until the next tap, and nothing is placed or paid. Played by taps in
// level 1's build phases: the first, one after a wave, after a recycle, and
// in the upgraded castle.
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

    std::string help() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule)->help_text()->text();
    }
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
};

struct RefusalRow {
    const char* name;
    bool trap;  // the pending thing: a trap, or the monster
    int room;
    bool moved;  // the pending thing first put in kFreeRoom, then tapped into the room
    const char* says;
};

void PrintTo(const RefusalRow& r, std::ostream* os) { *os << r.name; }

class Refusals : public OneThingARoom, public ::testing::WithParamInterface<RefusalRow> {};

// The monster of a row that summons stands nowhere yet: it is the pending one.
TEST_P(Refusals, TheRoomTakesNothingAndTheStripSaysWhy) {
    const RefusalRow& row = GetParam();
    auto& s = gs();
    enter_and_place_amulets(kDestructionRoom, 8, 14);
    build(kGasRoom, kTrapRoom);
    if (row.trap) summon(kImp, kMonsterRoom);
    start_placing(row.trap);
    if (row.moved) {
        tap_room(kFreeRoom);
        ASSERT_TRUE(row.trap ? s.trap_dummy.room == kFreeRoom : s.room_container_monster == kFreeRoom);
    }
    const Kept before = kept();
    const Ref preview = row.trap ? s.trap_dummy.preview : s.monster.sprite;
    const std::string before_tap = help();

    tap_room(row.room);
    EXPECT_EQ(help(), row.says);
    EXPECT_TRUE(kept() == before) << "the refused room took something, or the player paid";
    if (row.trap) {
        EXPECT_EQ(s.trap_dummy.preview, preview);
        EXPECT_EQ(s.trap_dummy.room, row.moved ? Opt<int>(kFreeRoom) : Opt<int>{});
        EXPECT_EQ(bool(menu()->trap_next_button), row.moved) << "a confirm for a trap in no room";
    } else {
        EXPECT_EQ(s.monster.sprite, preview);
        EXPECT_EQ(bool(menu()->summon_next_button), row.moved) << "a confirm for a monster in no room";
    }
    // The words stand through the frames until the next tap.
    plat::step_frames(60);
    EXPECT_EQ(help(), row.says);
    plat::inject_tap(W / 2, 120);  // the sky over the castle
    plat::step_frame();
    EXPECT_EQ(help(), before_tap);

    // The placement goes on: a free room takes it.
    tap_room(kFreeRoom + 1);
    EXPECT_EQ(row.trap ? s.trap_dummy.room : s.room_container_monster, Opt<int>(kFreeRoom + 1));
    EXPECT_NE(help(), row.says);
}

const RefusalRow kRefusals[] = {
    {"TrapInTheMonstersRoom", true, kMonsterRoom, false, "The monster guards that room."},
    {"TrapMovedIntoTheMonstersRoom", true, kMonsterRoom, true, "The monster guards that room."},
    {"TrapInAnAmuletsRoom", true, kDestructionRoom, false, "That room holds an amulet."},
    {"TrapInATrapsRoom", true, kTrapRoom, false, "That room holds a trap."},
    {"TrapInTheLordsRoom", true, 20, false, "The lord's room is his alone."},
    {"MonsterInATrapsRoom", false, kTrapRoom, false, "That room holds a trap."},
    {"MonsterMovedIntoATrapsRoom", false, kTrapRoom, true, "That room holds a trap."},
    {"MonsterInTheLordsRoom", false, 20, false, "The lord's room is his alone."},
};

INSTANTIATE_TEST_SUITE_P(Rooms, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The monster may stand by an amulet: the visitors it draws meet it there.
TEST_F(OneThingARoom, AnAmuletsRoomTakesTheMonster) {
    enter_and_place_amulets(kDestructionRoom, 8, 14);
    start_summon();
    tap_room(kDestructionRoom);
    EXPECT_EQ(gs().room_container_monster, kDestructionRoom);
    EXPECT_TRUE(menu()->summon_next_button);
}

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
    EXPECT_EQ(help(), "That room holds a trap.");
    EXPECT_TRUE(kept() == before);
    tap_room(kMonsterRoom);
    tap(menu()->summon_next_button);
    ASSERT_EQ(s.room_container_monster, kMonsterRoom);

    start_trap();
    tap_room(kMonsterRoom);
    EXPECT_EQ(help(), "The monster guards that room.");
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
    EXPECT_EQ(help(), "The monster guards that room.");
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
    EXPECT_EQ(help(), "The monster guards that room.");
    tap_room(25);
    EXPECT_EQ(help(), "The lord's room is his alone.");
    EXPECT_FALSE(s.trap_dummy.preview);
    tap_room(24);
    EXPECT_EQ(s.trap_dummy.room, 24);
    tap(menu()->trap_next_button);
    EXPECT_EQ(s.room_container[24], TrapKind::GasRoom);
}

}  // namespace one_thing_a_room_test
}  // namespace castle::testing
