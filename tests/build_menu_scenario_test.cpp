// One whole build phase played by taps, as a player would: the three amulets,
// two traps, a recycle, a summon, the start of wave 1; then, after the wave,
// the repair of the worn trap and the start of wave 2.
#include "tests/support/build_menu_fixture.h"

namespace castle::testing {
namespace build_menu_scenario_test {

using BuildPhase = BuildMenuFixture;

TEST_F(BuildPhase, PlayedByTaps) {
    auto& s = gs();
    // A level's start: level 1's resources and the default prices.
    s.gold = 1000;
    s.magic_blood = 60;
    s.skull = 40;
    s.monster_current_level[1] = 1;
    load_menu();
    m().create_amulet_menu();
    ASSERT_EQ(s.game_state, Phase::AmuletPlacement);

    // Amulets: destruction in room 2, prosperity in 7, madness in 12.
    const int amulet_rooms[3] = {2, 7, 12};
    Arr<Ref, 3>* looks[3] = {&m().amulet_destruction, &m().amulet_prosperity, &m().amulet_madness};
    for (int k = 1; k <= 3; ++k) {
        tap((*looks[k - 1])[2]);
        EXPECT_EQ(s.game_state, placing_amulet(k));
        tap_room(amulet_rooms[k - 1]);
        EXPECT_EQ(s.game_state, Phase::AmuletPlaced);
        EXPECT_EQ(s.room_container[amulet_rooms[k - 1]], amulet_of_number(k));
    }
    tap(m().amulet_next_button);
    EXPECT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    m().create_build_menu();
    m().create_start_game_button();

    // A gas room in room 3 and a killer pendulum in room 8.
    tap(m().build_button_closed_look());
    tap(m().trap_card(1, 1));
    tap(m().action_button(1));
    EXPECT_EQ(s.game_state, Phase::GasRoomPlacement);
    tap_room(3);
    tap(m().trap_next_button);
    EXPECT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    EXPECT_DOUBLE_EQ(s.gold, 800);
    EXPECT_EQ(s.trap[1].trap_name, TrapKind::GasRoom);
    EXPECT_EQ(s.trap[1].room_number, 3);
    EXPECT_EQ(s.room_container[3], TrapKind::GasRoom);

    tap(m().build_button_closed_look());
    tap(m().trap_card(2, 1));
    tap(m().action_button(1));
    EXPECT_EQ(s.game_state, Phase::KillerPendulumPlacement);
    tap_room(8);
    tap(m().trap_next_button);
    EXPECT_DOUBLE_EQ(s.gold, 550);
    EXPECT_EQ(s.trap[2].trap_name, TrapKind::KillerPendulum);
    EXPECT_EQ(s.room_container[8], TrapKind::KillerPendulum);

    // Second thoughts: the pendulum goes back for its full price.
    tap(s.trap[2].image);
    EXPECT_DOUBLE_EQ(s.gold, 800);
    EXPECT_FALSE(s.trap[2]);
    EXPECT_FALSE(s.room_container[8]);
    EXPECT_TRUE(s.trap[1]);

    // An imp at level 1 in room 4.
    tap(m().summon_button_closed_look());
    tap(m().monster_card(1, 1));
    tap(m().action_button(1));
    EXPECT_EQ(s.game_state, Phase::ImpPlacement);
    tap_room(4);
    tap(m().summon_next_button);
    EXPECT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    EXPECT_DOUBLE_EQ(s.magic_blood, 60 - s.imp_blood_cost[1]);
    EXPECT_DOUBLE_EQ(s.skull, 40 - s.monster_skull_cost[1]);
    EXPECT_EQ(s.monster.kind, MonsterKind::Imp);
    EXPECT_EQ(s.monster_summoned_level, 1);

    // Wave 1.
    tap(m().start_button);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    EXPECT_EQ(s.wave_number, 1);
    plat::run_for_ms(1400);
    ASSERT_TRUE(s.skip_button);

    // What the wave does to the build phase's state: the bar of the gas room
    // at its start, wear from the visitors, and the level library opening
    // the next build phase once the result is shown.
    s.trap_healthbar_frame[1] = plat::new_rect({}, s.trap[1]->x, s.trap[1]->y - 50, 42, 6);
    s.trap_healthbar[1] = plat::new_rect({}, s.trap[1]->x - 20, s.trap[1]->y - 50, 16, 4);
    s.trap_healthbar[1]->anchor_x = 0;
    s.trap_currentHP[1] = 0.4 * s.trap_healthpointmax[1];
    plat::remove(s.skip_button);
    s.game_state = Phase::WaveResult;
    frames(10);
    s.game_state = Phase::TrapAndSummonPlacement;
    m().create_build_menu();
    m().create_start_game_button();

    // Repair the worn gas room: 40 % + 70 % reaches the maximum.
    const double blood = s.magic_blood;
    tap(s.trap[1].image);
    ASSERT_TRUE(s.confirmation_window);
    EXPECT_EQ(s.confirmation_text->text(), "What do you want to do with this trap?");
    tap(s.confirmation_button[2]);
    EXPECT_DOUBLE_EQ(*s.trap_currentHP[1], s.trap_healthpointmax[1]);
    EXPECT_DOUBLE_EQ(s.trap_healthbar[1]->width(), 40);
    EXPECT_DOUBLE_EQ(s.magic_blood, blood - s.magic_blood_cost[4]);
    EXPECT_FALSE(s.confirmation_window) << "full again: the dialog closes";
    // Now only the recycle is offered, at 70 % of the price; declined.
    tap(s.trap[1].image);
    EXPECT_EQ(s.confirmation_text->text(), "Recycle this trap and receive 140 Gold?");
    tap(s.confirmation_button[2]);
    EXPECT_TRUE(s.trap[1]);
    EXPECT_DOUBLE_EQ(s.gold, 800);

    // Wave 2, the monster still standing.
    tap(m().start_button);
    EXPECT_EQ(s.game_state, Phase::LevelRunning);
    EXPECT_EQ(s.wave_number, 2);
    EXPECT_TRUE(s.monster.sprite);
    EXPECT_EQ(s.room_container[3], TrapKind::GasRoom);
    EXPECT_EQ(s.room_container[2], Amulet::Destruction);
    EXPECT_EQ(s.room_container[7], Amulet::Prosperity);
    EXPECT_EQ(s.room_container[12], Amulet::Madness);
    // Menu taps never reach a room; a trap's tap that opens its dialog is not
    // the trap's to keep.
    EXPECT_EQ(room_taps, (std::vector<std::string>{"room 2", "room 7", "room 12", "room 3", "room 8", "room 4",
                                                   "room 3", "room 3"}));
}

}  // namespace
}  // namespace castle::testing
