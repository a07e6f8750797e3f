// What things cost, shown before the player buys: each trap card's gold
// price, greyed while the gold falls short, and what a built trap's dialog
// pays for a recycle and takes for a repair.
#include "tests/support/build_menu_fixture.h"

namespace castle::testing {
namespace build_menu_prices_test {

constexpr plat::Color kPaid{1, 0.8, 0}, kGreyed{0.55, 0.55, 0.55};

bool inside(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin >= b.xMin && a.xMax <= b.xMax && a.yMin >= b.yMin && a.yMax <= b.yMax;
}

// ---------------------------------------------------------------- the trap cards

struct CardCase {
    const char* name;
    int kind;
    double gold;
    bool unlocked;
    const char* shown;  // the price on the card; "" for none
    bool greyed;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class TrapCardPrices : public BuildMenuFixture, public ::testing::WithParamInterface<CardCase> {
public:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        open_build_phase();
        // The live table changes after the menu took its prices: the cards
        // show what the player would pay.
        gs().trap_cost.fill(1);
    }
};

TEST_P(TrapCardPrices, ShowTheCapturedPriceOnTheCard) {
    const auto& c = GetParam();
    gs().gold = c.gold;
    gs().trap_deathspike_unlocked = c.unlocked;
    tap(m().build_button_closed_look());
    const Ref& price = m().trap_price_text(c.kind);
    ASSERT_TRUE(price);
    if (!*c.shown) {
        EXPECT_FALSE(visible(price)) << "a locked card shows a price";
        return;
    }
    EXPECT_TRUE(visible(price));
    EXPECT_EQ(price->text(), c.shown);
    EXPECT_EQ(price->fill, c.greyed ? kGreyed : kPaid);
    EXPECT_TRUE(inside(price->bounds(), m().trap_card(c.kind, 1)->bounds())) << "the price leaves its card";
}

// Default prices: gas room 200, needles rain 400, death spike 600, demonic hair 700.
INSTANTIATE_TEST_SUITE_P(Cards, TrapCardPrices,
                         ::testing::Values(CardCase{"PaidWithGoldToSpare", 1, 1000, true, "200", false},
                                           CardCase{"ExactlyTheGold", 5, 400, true, "400", false},
                                           CardCase{"OneGoldShort", 5, 399, true, "400", true},
                                           CardCase{"DearestShort", 9, 650, true, "700", true},
                                           CardCase{"LateKindUnlocked", 6, 600, true, "600", false},
                                           CardCase{"LateKindLocked", 6, 9999, false, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapCardPrices, GoWithTheCardsAndFollowTheGoldWhenTheyShowAgain) {
    gs().gold = 1000;
    tap(m().build_button_closed_look());
    tap(m().trap_card(5, 1));
    tap(m().action_button(1));  // the placement hides the list
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(visible(m().trap_price_text(k))) << "kind " << k;
    gs().gold = 300;
    tap(m().action_button(4));  // cancelled: the list again
    EXPECT_TRUE(visible(m().trap_price_text(5)));
    EXPECT_EQ(m().trap_price_text(5)->fill, kGreyed);
    EXPECT_EQ(m().trap_price_text(1)->fill, kPaid);
    tap(m().summon_button_closed_look());  // the summon list takes the window
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(m().trap_price_text(k)) << "kind " << k;
}

// ---------------------------------------------------------------- the trap dialog

struct DialogCase {
    const char* name;
    int kind;
    double health;  // share of the kind's maximum
    double blood;
    const char* recycle;  // the notes over the two-way question's buttons; "" for none
    const char* repair;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class TrapDialogPrices : public BuildMenuFixture, public ::testing::WithParamInterface<DialogCase> {
public:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        open_build_phase();
        gs().gold = 5000;
    }
    void worn_trap(int k, double fraction) {
        build_trap(k, 13);
        give_bar(1, fraction);
    }
    static std::string note(const Ref& r) { return visible(r) ? r->text() : ""; }
};

TEST_P(TrapDialogPrices, TellWhatEachChoicePaysOrCosts) {
    const auto& c = GetParam();
    worn_trap(c.kind, c.health);
    gs().magic_blood = c.blood;
    tap(gs().trap[1].image);
    ASSERT_TRUE(gs().confirmation_window);
    EXPECT_EQ(note(m().dialog_note(1)), c.recycle);
    EXPECT_EQ(note(m().dialog_note(2)), c.repair);
    // Each note stands inside the dialog, beside its own button, between it
    // and the question.
    const plat::Bounds q = gs().confirmation_text->bounds();
    double ink = 0;  // of its widest line
    for (const auto& line : gs().confirmation_text->lines())
        ink = std::max(ink, plat::text_width_estimate(line, gs().confirmation_text->font_size));
    const double q_left = (q.xMin + q.xMax - ink) / 2, q_right = (q.xMin + q.xMax + ink) / 2;
    for (int i : {1, 2}) {
        if (!visible(m().dialog_note(i))) continue;
        const plat::Bounds n = m().dialog_note(i)->bounds(), b = gs().confirmation_button[i]->bounds();
        EXPECT_TRUE(inside(n, gs().confirmation_window->bounds())) << "note " << i;
        EXPECT_TRUE(n.yMin >= b.yMin - 4 && n.yMax <= b.yMax + 4) << "note " << i;
        const bool beside = i == 1 ? n.xMax <= b.xMin && n.xMin >= q_right : n.xMin >= b.xMax && n.xMax <= q_left;
        EXPECT_TRUE(beside) << "note " << i << " at " << n.xMin << ".." << n.xMax;
    }
}

// Killer pendulum 250 gold, gas room 200, blood harvest 500; a repair 25 blood.
INSTANTIATE_TEST_SUITE_P(
    Dialog, TrapDialogPrices,
    ::testing::Values(DialogCase{"WornPendulum", 2, 0.5, 100, "+50 Gold", "-25 Blood"},
                      DialogCase{"WornPastItsRefund", 1, 0.2, 100, "+0 Gold", "-25 Blood"},
                      DialogCase{"JustTheBloodForARepair", 1, 0.9, 25, "+120 Gold", "-25 Blood"},
                      // Only the recycle question, which names its refund itself.
                      DialogCase{"AtFullHealth", 1, 1.0, 100, "", ""},
                      DialogCase{"BloodShortOfARepair", 1, 0.5, 24, "", ""},
                      DialogCase{"BloodHarvest", 10, 0.5, 100, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapDialogPrices, ARepairThatLeavesTheDialogOpenShowsTheNewRefund) {
    worn_trap(1, 0.2);
    gs().magic_blood = 100;
    tap(gs().trap[1].image);
    tap(gs().confirmation_button[2]);  // repair: 90 percent
    ASSERT_TRUE(gs().confirmation_window);
    EXPECT_EQ(note(m().dialog_note(1)), "+120 Gold");
    tap(gs().confirmation_button[1]);  // the recycle choice names the same
    EXPECT_EQ(gs().confirmation_text->text(), "Recycle this trap and receive 120 Gold?");
    EXPECT_FALSE(m().dialog_note(1));
    EXPECT_FALSE(m().dialog_note(2));
    tap(gs().trap[1].image);  // two-way again, then the list opens over it
    ASSERT_TRUE(m().dialog_note(2));
    tap(m().build_button_closed_look());
    EXPECT_FALSE(m().dialog_note(1));
    EXPECT_FALSE(m().dialog_note(2));
}

}  // namespace
}  // namespace castle::testing
