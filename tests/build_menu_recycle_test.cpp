// Taps on built traps: the recycle at once or through the dialog, refunds by
// wear, the repair with magic blood.
#include <cmath>

#include "tests/support/build_menu_fixture.h"

namespace castle::testing {
namespace build_menu_recycle_test {

// Drives the menu with taps on trap images and dialog buttons, then compares the shared game
// state, the dialog text, the recorded counter calls and the sounds with what the tap should have
// done. A trap without a health bar goes at the first tap, while one with a bar opens a dialog
// held in the confirmation fields of the state. That dialog asks either the two-way question or
// the recycle question directly, and the recycle choice of the first leads to the second. The
// helpers here put a worn trap in slot 1 and tell which question is showing.
class TrapDialog : public BuildMenuFixture {
public:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        open_build_phase();
        // Far enough below the 9999 cap that the refunds in the tables are paid in full, without
        // being cut.
        gs().gold = 5000;
    }
    // Gives "" when no dialog is up, so two_way() is simply false then and needs no check of its
    // own.
    std::string question() { return gs().confirmation_text ? gs().confirmation_text->text() : ""; }
    bool two_way() { return question() == "What do you want to do with this trap?"; }
    // A worn trap of kind k from an earlier build phase, in slot 1.
    void worn_trap(int k, double fraction, int room = 13) {
        build_trap(k, room);
        give_bar(1, fraction);
        // Reading the sounds also empties the list. Both records are cleared after the build,
        // because the tests compare them whole and would otherwise count what building the trap
        // added.
        sounds();
        counters->calls.clear();
    }
};

// ---------------------------------------------------------------- refunds

struct RefundCase {
    const char* name;
    int kind;
    double health;  // share of the kind's maximum
    // Share of health times price, less 30 percent of the price, and not below 0. A gas room at
    // half health gives 0.5 x 200 - 60 = 40; at 0.1 it would be 20 - 60, so 0.
    double refund;  // shown and paid
};
void PrintTo(const RefundCase& c, std::ostream* os) { *os << c.name; }

class Refunds : public TrapDialog, public ::testing::WithParamInterface<RefundCase> {};

// Reaches the recycle question by whichever way the dialog offers, then accepts it. The counter
// calls are not cleared after the dialog opens, so the exact list also shows that merely asking
// touches no counter.
TEST_P(Refunds, FollowTheTrapsHealth) {
    const auto& c = GetParam();
    worn_trap(c.kind, c.health);
    // Read after the trap is built, so that what the build cost does not enter the comparison.
    const double gold = gs().gold;
    tap(gs().trap[1].image);
    if (two_way()) tap(gs().confirmation_button[1]);  // the recycle choice
    EXPECT_EQ(question(), "Recycle this trap and receive " + plat::format_number(c.refund) + " Gold?");
    EXPECT_EQ(gs().confirmation_button[1]->image, "assets/graphics/GUI/confirm_box.jpg");
    sounds();
    tap(gs().confirmation_button[1]);
    EXPECT_DOUBLE_EQ(gs().gold, gold + c.refund);
    std::vector<std::string> calls;
    // A refund of 0 shows no gain, yet the gold is still redrawn and the trap still goes.
    if (c.refund > 0) calls.push_back("increase_gold_fx " + plat::format_number(c.refund));
    calls.push_back("redraw_gold");
    EXPECT_EQ(counters->calls, calls);
    // The recycle's sound comes first, then the one heard when a dialog closes; a declined dialog
    // plays the second alone.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx49", "sfx3"}));
    EXPECT_FALSE(gs().trap[1]);
    EXPECT_FALSE(gs().trap_healthbar_frame[1]);
    EXPECT_FALSE(gs().trap_healthbar[1]);
    EXPECT_FALSE(gs().room_container[13]);
    EXPECT_FALSE(gs().confirmation_window);
}

// gas room 200, needles rain 400, blood harvest 500 (the default prices)
INSTANTIATE_TEST_SUITE_P(Health, Refunds,
                         ::testing::Values(RefundCase{"full", 1, 1.0, 140}, RefundCase{"full_needles", 5, 1.0, 280},
                                           RefundCase{"half", 1, 0.5, 40}, RefundCase{"at_30_percent", 1, 0.3, 0},
                                           RefundCase{"below_30_percent", 1, 0.1, 0},
                                           RefundCase{"blood_harvest_worn", 10, 0.8, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 1 has a bar and its dialog is open when the trap in slot 2, which has none, is tapped. That
// one tap recycles slot 2 for its whole price and closes the dialog, and the trap the dialog was
// about stays.
TEST_F(TrapDialog, UnbarredTrapGoesAtOnceAndClosesAnOpenDialog) {
    // Starting at the cap works because the two builds are paid from it first, which leaves room
    // for the refund.
    gs().gold = 9999;
    build_trap(1, 13);
    give_bar(1, 0.5);
    build_trap(3, 14);  // slot 2, built in this phase
    tap(gs().trap[1].image);
    ASSERT_TRUE(gs().confirmation_window);
    const double gold = gs().gold;
    sounds();
    counters->calls.clear();
    room_taps.clear();
    tap(gs().trap[2].image);
    EXPECT_DOUBLE_EQ(gs().gold, gold + m().captured_trap_price(3));
    EXPECT_EQ(counters->calls,
              (std::vector<std::string>{"increase_gold_fx " + plat::format_number(m().captured_trap_price(3)),
                                        "redraw_gold"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx49", "sfx3"}));
    EXPECT_FALSE(gs().confirmation_window);
    EXPECT_FALSE(gs().trap[2]);
    EXPECT_TRUE(gs().trap[1]);
    EXPECT_TRUE(room_taps.empty()) << "the tap that recycles is the trap's";
}

// Removing only the image frees slot 1 while the old bar stays behind. The next build takes that
// slot and must drop the old frame and health, or the new trap would open a dialog and be refunded
// as a worn one.
TEST_F(TrapDialog, ANewTrapIgnoresTheBarOfTheTrapBeforeIt) {
    worn_trap(1, 0.5);
    // A wave destroys the trap but leaves its bar in the slot.
    plat::remove(gs().trap[1].image);
    build_trap(2, 14);
    ASSERT_EQ(gs().trap[1].trap_name, TrapKind::KillerPendulum);
    EXPECT_FALSE(gs().trap_healthbar_frame[1]);
    EXPECT_FALSE(gs().trap_currentHP[1]);
    const double gold = gs().gold;
    tap(gs().trap[1].image);
    EXPECT_FALSE(gs().confirmation_window);
    EXPECT_DOUBLE_EQ(gs().gold, gold + m().captured_trap_price(2));
}

TEST_F(TrapDialog, SlotsAbove15NeverWear) {
    for (int s = 1; s <= 15; ++s) {
        gs().trap[s].image = plat::new_rect({}, 5, 5, 2, 2);
        gs().trap[s].trap_name = TrapKind::GasRoom;
    }
    build_trap(4, 13);
    ASSERT_TRUE(gs().trap[16]);
    const double gold = gs().gold;
    tap(gs().trap[16].image);
    EXPECT_FALSE(gs().trap[16]);
    EXPECT_DOUBLE_EQ(gs().gold, gold + m().captured_trap_price(4));
}

TEST_F(TrapDialog, GoldStopsAtTheCapButTheGainShowsAll) {
    worn_trap(1, 0.65);  // refund round(0.65 x 200 - 60) = 70
    // Set after the build, so the sum is known: 9990 + 70 would be 10060, the gold stops at 9999,
    // and the gain effect still says 70.
    gs().gold = 9990;
    tap(gs().trap[1].image);
    tap(gs().confirmation_button[1]);
    ASSERT_EQ(question(), "Recycle this trap and receive 70 Gold?");
    tap(gs().confirmation_button[1]);
    EXPECT_DOUBLE_EQ(gs().gold, 9999);
    EXPECT_EQ(counters->calls[0], "increase_gold_fx 70");
}

TEST_F(TrapDialog, FullHealthOffersOnlyTheRecycle) {
    worn_trap(1, 1.0);
    tap(gs().trap[1].image);
    EXPECT_EQ(question(), "Recycle this trap and receive 140 Gold?");
    // In the recycle question button 2 declines, whereas in the two-way question the same button
    // repairs.
    tap(gs().confirmation_button[2]);  // decline
    EXPECT_FALSE(gs().confirmation_window);
    EXPECT_TRUE(gs().trap[1]);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx3"}));
}

// The two-way question needs a worn trap, the repair unlocked, blood for at least one repair, and
// a kind other than blood harvest. Blood equal to the cost is enough; one less is not.
TEST_F(TrapDialog, RepairIsOfferedOnlyWhereItCanBeDone) {
    struct Case {
        const char* name;
        int kind;
        bool unlocked;
        double blood;
        bool two_way;
    };
    const double cost = gs().magic_blood_cost[4];
    for (const Case& c : {Case{"worn", 1, true, cost, true}, Case{"too_little_blood", 1, true, cost - 1, false},
                          Case{"locked", 1, false, 999, false}, Case{"blood_harvest", 10, true, 999, false}}) {
        gs().magic_unbreak_unlocked = c.unlocked;
        gs().magic_blood = c.blood;
        worn_trap(c.kind, 0.5);
        tap(gs().trap[1].image);
        EXPECT_EQ(two_way(), c.two_way) << c.name;
        if (c.two_way) {
            EXPECT_EQ(gs().confirmation_button[1]->image, "assets/graphics/GUI/confirm_box_trap.jpg");
            EXPECT_EQ(gs().confirmation_button[2]->sheet_frame, 3);
        }
        // Moves from the two-way question to the recycle question first, since button 2 would
        // otherwise repair the trap instead of declining.
        if (c.two_way) tap(gs().confirmation_button[1]);
        tap(gs().confirmation_button[2]);  // decline
        EXPECT_FALSE(gs().confirmation_window) << c.name;
        // Clear the slot for the next case.
        plat::remove(gs().trap_healthbar_frame[1]);
        // With its bar frame gone the trap counts as unbarred, so one tap recycles it and the next
        // case finds slot 1 free.
        tap(gs().trap[1].image);
        ASSERT_FALSE(gs().trap[1]) << c.name;
    }
}

// ---------------------------------------------------------------- repair

struct RepairCase {
    const char* name;
    int kind;
    double health;
    int repairs;          // the blood covers this many
    double health_after;  // share of the maximum after one repair
    // A full bar is 40 wide, so 0.7 of the health gives 28 and 0.3 gives 12.
    double width_after;
    bool white;
    // The dialog closes once the trap is at its maximum or the blood left no longer covers another
    // repair.
    bool dialog_open;     // after one repair
};
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class Repairs : public TrapDialog, public ::testing::WithParamInterface<RepairCase> {};

// A gas room at 0.5 would pass its maximum and is held at 1.0, while demonic hair goes from 0.5 to
// 0.7 and can be repaired again.
TEST_P(Repairs, OneRepair) {
    const auto& c = GetParam();
    const double cost = gs().magic_blood_cost[4];
    gs().magic_blood = cost * c.repairs;
    worn_trap(c.kind, c.health);
    tap(gs().trap[1].image);
    ASSERT_TRUE(two_way());
    tap(gs().confirmation_button[2]);
    const double max = gs().trap_healthpointmax[c.kind];
    EXPECT_NEAR(*gs().trap_currentHP[1], c.health_after * max, 1e-9);
    // The comparison above would let a tiny excess through; this one holds the health to the
    // maximum exactly.
    EXPECT_LE(*gs().trap_currentHP[1], max);
    EXPECT_NEAR(gs().trap_healthbar[1]->width(), c.width_after, 1e-9);
    EXPECT_EQ(gs().trap_healthbar[1]->fill == (plat::Color{1, 1, 1}), c.white);
    EXPECT_DOUBLE_EQ(gs().magic_blood, cost * (c.repairs - 1));
    EXPECT_EQ(bool(gs().confirmation_window), c.dialog_open);
    EXPECT_EQ(counters->calls,
              (std::vector<std::string>{"redraw_blood", "reduce_blood_fx " + plat::format_number(cost)}));
    std::vector<std::string> played{"sfx36"};
    if (!c.dialog_open) played.push_back("sfx3");
    EXPECT_EQ(sounds(), played);
    ASSERT_TRUE(gs().unbreak_magic_fx[1]);
    EXPECT_EQ(gs().unbreak_magic_fx[1]->sequence(), "unbreak");
    EXPECT_DOUBLE_EQ(gs().unbreak_magic_fx[1]->x, gs().trap[1]->x);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Repairs,
    ::testing::Values(RepairCase{"demonic_hair_half", 9, 0.5, 3, 0.7, 28, true, true},
                      RepairCase{"gas_room_to_max", 1, 0.5, 3, 1.0, 40, true, false},
                      RepairCase{"last_blood", 9, 0.5, 1, 0.7, 28, true, false},
                      RepairCase{"death_spike_low", 6, 0.1, 3, 0.3, 12, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The refund must come from the health at the moment of the question, not from when the dialog
// opened: unrepaired, this trap would pay only 350 - 210 = 140.
TEST_F(TrapDialog, RecycleAfterRepairPaysForTheRepairedTrap) {
    gs().magic_blood = 100;
    worn_trap(9, 0.5);  // demonic hair, 700: 0.7 after one repair → round(490 - 210) = 280
    tap(gs().trap[1].image);
    tap(gs().confirmation_button[2]);
    ASSERT_TRUE(two_way());
    tap(gs().confirmation_button[1]);
    EXPECT_EQ(question(), "Recycle this trap and receive 280 Gold?");
    const double gold = gs().gold;
    tap(gs().confirmation_button[1]);
    EXPECT_DOUBLE_EQ(gs().gold, gold + 280);
}

TEST_F(TrapDialog, TheFirstRepairEffectToEndTakesAllWithIt) {
    gs().gold = 9999;
    gs().magic_blood = 500;
    build_trap(1, 13);
    build_trap(1, 14);
    give_bar(1, 0.2);
    give_bar(2, 0.2);
    tap(gs().trap[1].image);
    tap(gs().confirmation_button[2]);
    // Sets the second effect 500 ms behind the first. After the later 1100 ms the first has run
    // 1600 ms and the second only 1100, so the second is gone before its own time is up.
    plat::run_for_ms(500);
    tap(gs().trap[2].image);
    tap(gs().confirmation_button[2]);
    ASSERT_TRUE(gs().unbreak_magic_fx[1]);
    ASSERT_TRUE(gs().unbreak_magic_fx[2]);
    plat::run_for_ms(1100);  // the first effect's 1500 ms are over
    EXPECT_FALSE(gs().unbreak_magic_fx[1]);
    EXPECT_FALSE(gs().unbreak_magic_fx[2]);
}

TEST_F(TrapDialog, RecycleEffectRemovesItself) {
    build_trap(1, 13);
    // Taken before the tap, because the trap is gone after it and the effect must stand where the
    // trap stood.
    const double x = gs().trap[1]->x;
    tap(gs().trap[1].image);
    Ref fx;
    // The effect has no field in the state to read it from, so the last sprite still on the stage
    // is taken, and its sequence then confirms the choice.
    for (const auto& o : plat::stage()->children())
        if (o->kind == plat::Kind::Sprite && !o->removed()) fx = o->ref();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->sequence(), "trap_remove_fx");
    EXPECT_DOUBLE_EQ(fx->x, x);
    plat::run_for_ms(800);
    EXPECT_FALSE(fx);
}

TEST_F(TrapDialog, TrapsIgnoreTapsOutsideTheBuildPhase) {
    gs().gold = 9999;
    build_trap(1, 13);
    const double gold = gs().gold;
    // During a trap placement, during a wave, and while a summon waits.
    tap(m().build_button_closed_look());
    tap(m().trap_card(2, 1));
    tap(m().action_button(1));
    tap(gs().trap[1].image);
    EXPECT_TRUE(gs().trap[1]);
    tap(m().action_button(4));
    tap(m().build_button_open_look());

    gs().game_state = Phase::LevelRunning;
    tap(gs().trap[1].image);
    EXPECT_TRUE(gs().trap[1]);
    gs().game_state = Phase::TrapAndSummonPlacement;

    tap(m().summon_button_closed_look());
    tap(m().monster_card(1, 1));
    tap(m().action_button(1));
    tap_room(4);
    // With the phase set back, only the waiting summon is left to make the trap ignore the tap.
    gs().game_state = Phase::TrapAndSummonPlacement;  // even so: the summon waits
    tap(gs().trap[1].image);
    EXPECT_TRUE(gs().trap[1]);
    // One check for the three attempts: none paid a refund, and the cancelled placement cost
    // nothing.
    EXPECT_DOUBLE_EQ(gs().gold, gold);
}

// ---------------------------------------------------------------- blood spent behind the summon list

TEST_F(TrapDialog, PlaceIsRefusedWhenARepairSpentTheBlood) {
    const double imp = gs().imp_blood_cost[1], cost = gs().magic_blood_cost[4];
    // Either can be paid alone, but a repair leaves imp - 1, one short of the summon.
    gs().magic_blood = imp + cost - 1;  // the imp or a repair, not both
    worn_trap(1, 0.5, 10);              // room 10 lies left of the list window
    tap(m().summon_button_closed_look());
    tap(m().monster_card(1, 1));
    tap(gs().trap[1].image);
    ASSERT_TRUE(two_way());
    tap(gs().confirmation_button[2]);
    ASSERT_LT(gs().magic_blood, imp);
    // The card was chosen while the blood sufficed, so placing has to check the price again.
    // Refused, it starts no placement, drops the selection and leaves the list up.
    tap(m().action_button(1));
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_FALSE(m().action_button(4));
    EXPECT_FALSE(m().selected());
    EXPECT_TRUE(visible(m().monster_card(1, 3))) << "the list shows what can be paid now";
    EXPECT_GE(gs().magic_blood, 0);
}

// Here the blood still suffices when the imp is placed and runs short only before the
// confirmation, so the price must be checked at that step too. The dialog is opened before the
// placement because traps ignore taps while a summon waits.
TEST_F(TrapDialog, ConfirmIsRefusedWhenARepairSpentTheBlood) {
    const double imp = gs().imp_blood_cost[1], cost = gs().magic_blood_cost[4];
    gs().magic_blood = imp + cost - 1;
    worn_trap(1, 0.5, 10);
    tap(m().summon_button_closed_look());
    tap(gs().trap[1].image);  // the dialog stays up through the placement
    tap(m().monster_card(1, 1));
    tap(m().action_button(1));
    tap_room(4);
    tap(gs().confirmation_button[2]);  // repair
    // Read after the repair, so the checks below cover the confirmation alone: it takes neither
    // blood nor skull, clears the waiting monster and brings the list back.
    const double blood = gs().magic_blood, skull = gs().skull;
    ASSERT_LT(blood, imp);
    tap(m().summon_next_button);
    EXPECT_DOUBLE_EQ(gs().magic_blood, blood);
    EXPECT_DOUBLE_EQ(gs().skull, skull);
    EXPECT_FALSE(gs().monster.sprite);
    EXPECT_FALSE(gs().monster.kind);
    EXPECT_FALSE(gs().monster_summoned_level);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_TRUE(visible(m().list_window()));
    EXPECT_TRUE(visible(m().monster_card(1, 3)));
}

}  // namespace
}  // namespace castle::testing
