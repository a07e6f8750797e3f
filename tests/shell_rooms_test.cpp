// The room-tap placer: amulets placed at once, trap and monster previews
// waiting for the confirm, and the monster's post.
#include <gtest/gtest.h>

#include "shell/build_menu_creator.h"
#include "rules/castle_screen.h"
#include "combat/monster_enemy_action_collision.h"
#include "shell/roomselector_check.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_rooms_test {

// Works on level 12 through real taps. The placer and the menu are the same module objects the
// level uses, so what a tap changes can be read from them directly.
class Rooms : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        enter(12);
        placer = plat::load_module<RoomselectorCheck>("roomselector_check");
        menu = plat::load_module<BuildMenuCreator>("build_menu_creator");
    }
    // Aims at the middle of the room, 40 above its floor, so the point lies inside the room.
    void tap_room(int room) {
        plat::inject_tap(screen::room_centre_x(room), screen::floor_y(room) - 40);
        plat::step_frame();
    }
    // Counts over the whole log, so the numbers expected below are totals and not those since the
    // last step.
    size_t made(CallName what) { return calls_named(what).size(); }
    std::shared_ptr<RoomselectorCheck> placer;
    std::shared_ptr<BuildMenuCreator> menu;
};

TEST_F(Rooms, AmuletsArePlacedAtOnceAndTheNextButtonComesWithTheThird) {
    // The first entry is a filler, so that amulet k goes to rooms[k].
    const int rooms[] = {0, 7, 12, 2};
    for (int k = 1; k <= 3; ++k) {
        gs().game_state = placing_amulet(k);
        tap_room(rooms[k]);
        ASSERT_TRUE(placer->amulet[k]) << k;
        // The menu must hold the same object as the placer, not a second one.
        EXPECT_EQ(menu->amulet[k], placer->amulet[k]);
        EXPECT_EQ(gs().room_container[rooms[k]], amulet_of_number(k));
        EXPECT_EQ(gs().game_state, Phase::AmuletPlaced);
        // It stands in its room, on the room's floor.
        EXPECT_EQ(screen::room_at_point(placer->amulet[k]->x, placer->amulet[k]->y, false), rooms[k]);
        // Stays at 0 for the first two amulets and turns 1 with the third.
        EXPECT_EQ(made(CallName::CreateAmuletNextButton), k == 3 ? 1u : 0u);
    }
}

TEST_F(Rooms, ARoomHoldingSomethingOrTheLordsRoomTakesNoAmulet) {
    gs().room_container[7] = TrapKind::GasRoom;
    gs().game_state = Phase::Amulet2Placement;
    tap_room(7);
    // Room 20 is the lord's. It is refused although nothing is stored in it, and the phase stays
    // open for another try.
    tap_room(20);
    EXPECT_FALSE(placer->amulet[2]);
    EXPECT_EQ(gs().game_state, Phase::Amulet2Placement);
    EXPECT_EQ(gs().room_container[7], TrapKind::GasRoom);
}

TEST_F(Rooms, OutsideAPlacementATapOnARoomDoesNothing) {
    // AmuletPlacement is among them: a tap places an amulet just in the three numbered phases.
    for (const Phase st : {Phase::AmuletPlacement, Phase::AmuletPlaced, Phase::TrapAndSummonPlacement, Phase::LevelRunning}) {
        gs().game_state = st;
        tap_room(8);
    }
    EXPECT_FALSE(placer->amulet[1] || gs().trap_dummy.preview || gs().monster.sprite);
}

TEST_F(Rooms, ATrapPreviewWaitsForTheConfirmAndMovesWithFurtherTaps) {
    gs().game_state = Phase::GearOfDeathPlacement;
    tap_room(4);
    // A reference to the live record, so the later taps show through it without reading it again.
    const auto& pending = gs().trap_dummy;
    ASSERT_TRUE(pending.preview);
    EXPECT_EQ(pending.trap_name, TrapKind::GearOfDeath);
    EXPECT_EQ(pending.room, 4);
    EXPECT_EQ(pending.preview->sheet_frame, 10);  // gear of death has frame 10
    EXPECT_EQ(made(CallName::CreateTrapNextButton), 1u);
    tap_room(17);
    EXPECT_EQ(pending.room, 17);
    EXPECT_DOUBLE_EQ(pending.preview->x, screen::room_centre_x(17));
    // The second tap moves the preview that is already there; a new one would have brought another
    // confirm button.
    EXPECT_EQ(made(CallName::CreateTrapNextButton), 1u);
    // Only the confirm writes the room.
    EXPECT_FALSE(gs().room_container[4] || gs().room_container[17]);
    // After a cancel (the build menu empties the pending trap) the next
    // placement gets its own confirm button.
    plat::remove(gs().trap_dummy.preview);
    gs().trap_dummy = {};
    gs().game_state = Phase::BloodHarvestPlacement;
    tap_room(9);
    EXPECT_EQ(gs().trap_dummy.preview->sheet_frame, 3);
    // The total rises from 1 to 2: the new placement has its own button, though the one before was
    // cancelled.
    EXPECT_EQ(made(CallName::CreateTrapNextButton), 2u);
}

TEST_F(Rooms, ATrapNeedsAnEmptyRoom) {
    gs().room_container[5] = Amulet::Prosperity;
    gs().game_state = Phase::NeedlesRainPlacement;
    tap_room(5);
    // The refused tap leaves neither a preview nor a button behind.
    EXPECT_FALSE(gs().trap_dummy.preview);
    EXPECT_EQ(made(CallName::CreateTrapNextButton), 0u);
}

TEST_F(Rooms, AMonsterPreviewIsTranslucentAndWaitsForTheConfirm) {
    gs().game_state = Phase::MedusaPlacement;
    tap_room(8);
    const auto& m = gs().monster;
    ASSERT_TRUE(m.sprite);
    EXPECT_LT(m.sprite->alpha, 1);
    EXPECT_EQ(m.kind, MonsterKind::Medusa);
    // Unlike a trap's, the monster's room is written with the preview, and it follows the next tap
    // to 14.
    EXPECT_EQ(gs().room_container_monster, 8);
    // The preview must already carry both animations, whatever others it has.
    std::vector<std::string> names;
    for (const auto& q : m.sprite->sequences) names.push_back(q.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "summoned"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "standby"), names.end());
    EXPECT_EQ(made(CallName::CreateSummonNextButton), 1u);
    tap_room(14);
    EXPECT_EQ(gs().room_container_monster, 14);
    EXPECT_DOUBLE_EQ(m.sprite->x, screen::room_centre_x(14));
    EXPECT_EQ(made(CallName::CreateSummonNextButton), 1u);
}

TEST_F(Rooms, TheMonsterReturnsToThePostOfTheWaveStart) {
    auto post = plat::load_module<MonsterEnemyActionCollision>("monster_enemy_action_collision");
    // With no monster placed there is no post to note, and the call must leave the field empty.
    post->get_monster_original_room_position();
    EXPECT_FALSE(gs().monster_original_room_pos);
    place_monster();  // in room 7
    Ref m = gs().monster.sprite;
    // Deliberately not a room's standard spot, so the return is seen to use the noted coordinates.
    m->x = 700;
    m->y = 500;
    post->get_monster_original_room_position();
    EXPECT_EQ(gs().monster_original_room_pos, 7);
    m->x = 200;
    m->y = 300;
    // Turned the other way, as after walking. The return has to restore the direction along with
    // the place.
    m->xscale = -1;
    post->return_monster_to_original_pos();
    EXPECT_EQ(m->x, 700);
    EXPECT_EQ(m->y, 500);
    EXPECT_EQ(m->xscale, 1);
}

TEST_F(Rooms, TheFieldsAreDumpedByTheirNames) {
    // Each name must be known to the dump; one that is missing there throws and is reported by
    // name.
    for (const char* name :
         {"screenGroup", "wave_title", "wave_title_text", "eyes_of_evil_window", "eyes_of_evil_text1",
          "eyes_of_evil_text2", "eyes_of_evil_texts", "eyes_of_evil_texts2", "dynamic_enemy_amount", "wave_counter",
          "door", "door_anim", "ui_bar", "gold_background", "monster_original_room_pos", "magic_blood", "gold",
          "base_gold", "completion_bonus", "game_state", "wave_number", "skull", "trap_dummy", "monster",
          "room_container", "room_container_monster"})
        EXPECT_NO_THROW(dump_field(gs(), name)) << name;
    EXPECT_EQ(dump_field(gs(), "eyes_of_evil_texts2"), plat::json::array({2, 2, "1|1", 1}));
    gs().game_state = Phase::DeathSpikePlacement;
    tap_room(6);
    // The dump gives the pending trap as a list, with its kind as text at index 1 and its room at
    // index 2.
    EXPECT_EQ(dump_field(gs(), "trap_dummy")[1], "death_spike");
    EXPECT_EQ(dump_field(gs(), "trap_dummy")[2], 6);
}

}  // namespace
}  // namespace castle::testing
