// The summon list, its level changer, the summon placement and the monster
// info panel.
#include <algorithm>
#include <set>

#include "tests/support/build_menu_fixture.h"
#include "tests/support/drawn_frame.h"

namespace castle::testing {
namespace build_menu_summon_test {

// Expected positions are written as fractions of this 1280 by 720 area, so W / 2.8 stands for
// about 457.14.
constexpr double W = 1280, H = 720;
// Kinds are numbered from 1, so index 0 is an empty filler. The names also build the expected
// phase names, such as "imp_placement", so their spelling matters beyond the test labels.
const char* const kKinds[7] = {"", "imp", "poludnica", "rangda", "medusa", "wendigo", "headless"};

// Returns the live price table of kind k by reference, so a test reads whatever the state holds at
// that moment. k must be 1 to 6: there is no bounds check, and 0 or 7 would index outside the
// array.
LevelNums& blood_table(int k) {
    auto& s = gs();
    LevelNums* t[6] = {&s.imp_blood_cost,    &s.poludnica_blood_cost, &s.rangda_blood_cost,
                       &s.medusa_blood_cost, &s.wendigo_blood_cost,   &s.headless_blood_cost};
    // The table array has no filler entry, unlike kKinds: medusa, kind 4, is t[3].
    return *t[k - 1];
}

// Shared base of the summon tests. It starts in the build phase with the list closed and plenty of
// blood, so blood does not limit a choice unless a test lowers it.
class SummonMenu : public BuildMenuFixture {
public:
    void SetUp() override {
        BuildMenuFixture::SetUp();
        open_build_phase();
        // Tests about prices overwrite this before they open the list.
        gs().magic_blood = 999;
    }
    void open_summons() { tap(m().summon_button_closed_look()); }
    void close_summons() { tap(m().summon_button_open_look()); }
    // Collects every visible look instead of the first one, because two or three stand at once.
    // Looks 1 and 2 step down and up; 3 and 4 are their disabled forms at the same two places.
    std::set<int> arrows_shown(int k) {
        std::set<int> out;
        for (int i = 1; i <= 4; ++i)
            if (visible(m().level_changer_arrow(k, i))) out.insert(i);
        return out;
    }
    // Gives the one visible look of a card: 1 can be chosen, 2 is selected, 3 is unavailable. The
    // result is 0 when no look shows and -1 when several do, so overlapping looks fail a
    // comparison instead of passing as the first one found.
    int card_look(int k) {
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            if (visible(m().monster_card(k, i))) shown = shown ? -1 : i;
        return shown;
    }
    std::string text(int i) { return m().summon_level_text(i) ? m().summon_level_text(i)->text() : "<none>"; }
};

// ---------------------------------------------------------------- looks

TEST_F(SummonMenu, CardsArrowsAndTextsStandByKind) {
    open_summons();
    // A table, not a formula, because the columns are not evenly spaced: about 437.14, 757.14 and
    // 1075.63, which makes steps of 320 and then 318.49.
    const double card_x[3] = {W / 2.8 - 20, W / 2.8 + 300, W / 1.19};
    for (int k = 1; k <= 6; ++k) {
        // Kinds fill two rows of three: kind 5 gives column 1, row 1.
        const int col = (k - 1) % 3, row = (k - 1) / 3;
        for (int i = 1; i <= 3; ++i) {
            // Each kind owns three consecutive frames, one for each look: kind 4 uses 10, 11 and
            // 12.
            EXPECT_EQ(m().monster_card(k, i)->sheet_frame, 3 * k - 3 + i);
            EXPECT_DOUBLE_EQ(m().monster_card(k, i)->x, card_x[col]);
            EXPECT_DOUBLE_EQ(m().monster_card(k, i)->y, row ? H / 1.75 + 105 : H / 3.49 + 40);
            EXPECT_EQ(m().monster_card(k, i)->width(), 294);
        }
        for (int i = 1; i <= 4; ++i) {
            const Ref& a = m().level_changer_arrow(k, i);
            EXPECT_EQ(a->sheet_frame, i);
            // Odd looks stand on the left and even ones 215 further right, so disabled look 3
            // covers the place of 1, and 4 that of 2.
            EXPECT_DOUBLE_EQ(a->x, W / 3.9 + 320 * col + (i % 2 ? 0 : 215));
            EXPECT_DOUBLE_EQ(a->y, H / 2.2 + 275 * row);
        }
        const double ys[3] = {H / 2.4, H / 2.23, H / 2.07};
        for (int j = 0; j < 3; ++j) {
            // Texts are numbered through all kinds, three for each: level, blood price, skull
            // price. Kind 4 has 10, 11 and 12, and other tests use these numbers directly.
            const Ref& t = m().summon_level_text(3 * k - 2 + j);
            EXPECT_DOUBLE_EQ(t->x, W / 2.8 + 320 * col);
            EXPECT_DOUBLE_EQ(t->y, ys[j] + 270 * row);
            EXPECT_EQ(t->font, "Calisto MT");
            EXPECT_EQ(t->font_size, 20);
        }
        EXPECT_EQ(text(3 * k - 2), std::to_string(gs().monster_current_level[k]));
        EXPECT_EQ(text(3 * k - 1), plat::format_number(blood_table(k)[gs().monster_current_level[k]]));
        EXPECT_EQ(text(3 * k), plat::format_number(gs().monster_skull_cost[k]));
    }
    // An open list raises build_window and hides the start button, so a wave cannot be started
    // from behind it.
    EXPECT_TRUE(gs().build_window);
    EXPECT_FALSE(visible(m().start_button));
}

// One pair of chosen and unlocked levels, with the arrow looks expected at two moments, since
// opening the list and returning from the info panel need not show the same set.
struct ArrowCase {
    int chosen, unlocked;
    std::set<int> at_open;       // arrow looks shown when the list opens
    std::set<int> after_refresh; // after the info panel's back button
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would print the raw bytes of the case.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.chosen << "_of_" << c.unlocked; }

// SummonMenu already carries the test fixture, so only the parameter interface is mixed in. That
// lets plain and parameterised tests share one base.
class ArrowLooks : public SummonMenu, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowLooks, FollowTheChosenAndUnlockedLevels) {
    const auto& c = GetParam();
    // Levels are set before the list opens, because opening is what picks the first arrow looks.
    gs().monster_level[2] = c.unlocked;
    gs().monster_current_level[2] = c.chosen;
    open_summons();
    EXPECT_EQ(arrows_shown(2), c.at_open);
    // Goes through the info panel and back: select the card, button 2 opens the panel, button 3
    // returns to the list and refreshes the arrows.
    tap(m().monster_card(2, 1));
    tap(m().action_button(2));
    tap(m().action_button(3));
    EXPECT_EQ(arrows_shown(2), c.after_refresh);
    // Where a disabled look is shown, it takes the tap: nothing steps.
    for (int i : {3, 4})
        if (c.after_refresh.count(i)) tap(m().level_changer_arrow(2, i));
    EXPECT_EQ(gs().monster_current_level[2], c.chosen);
    EXPECT_TRUE(room_taps.empty());
}

// Covers the bottom, middle and top of the unlocked range, and 5 as the highest level. In 1_of_1
// the two sets differ: look 2 is also visible after the refresh, yet tapping looks 3 and 4 leaves
// the level at 1.
INSTANTIATE_TEST_SUITE_P(Levels, ArrowLooks,
                         ::testing::Values(ArrowCase{1, 1, {3, 4}, {2, 3, 4}}, ArrowCase{1, 3, {2, 3}, {2, 3}},
                                           ArrowCase{2, 3, {1, 2}, {1, 2}}, ArrowCase{3, 3, {1, 4}, {1, 4}},
                                           ArrowCase{4, 5, {1, 2}, {1, 2}}, ArrowCase{5, 5, {1, 4}, {1, 4}}),
                         [](const auto& info) {
                             return std::to_string(info.param.chosen) + "_of_" + std::to_string(info.param.unlocked);
                         });

// Steps medusa 2 to 3, then down twice to 1, so both ends of the range 1 to 3 are reached and the
// arrow at each end turns to its disabled look.
TEST_F(SummonMenu, LevelStepsMoveTheTextsAndArrows) {
    gs().monster_level[4] = 3;
    gs().monster_current_level[4] = 2;
    open_summons();
    // Kept as a copy, so the later comparison is with the object from before the step. Equality
    // then proves the text was left alone, not rebuilt with the same words.
    const Ref skull_text = m().summon_level_text(12);
    tap(m().level_changer_arrow(4, 2));
    EXPECT_EQ(gs().monster_current_level[4], 3);
    EXPECT_EQ(text(10), "3");
    EXPECT_EQ(text(11), plat::format_number(gs().medusa_blood_cost[3]));
    EXPECT_EQ(arrows_shown(4), (std::set<int>{1, 4}));
    EXPECT_EQ(m().summon_level_text(12), skull_text) << "the skull text stays";
    tap(m().level_changer_arrow(4, 1));
    tap(m().level_changer_arrow(4, 1));
    EXPECT_EQ(gs().monster_current_level[4], 1);
    EXPECT_EQ(arrows_shown(4), (std::set<int>{2, 3}));
    // One sound for opening the list and one for each of the three steps.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx3", "sfx3", "sfx3", "sfx3"}));
    EXPECT_TRUE(room_taps.empty());
}

// A stored level that may lie outside the range, and the level the list must correct it to.
struct ClampCase {
    int chosen, unlocked, opened_at;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.chosen << "_of_" << c.unlocked; }

class ChosenLevelClamp : public SummonMenu, public ::testing::WithParamInterface<ClampCase> {};

// The corrected level has to be written back to the state, not just displayed: the state, the
// level text, the price and the info panel are all compared with the same number.
TEST_P(ChosenLevelClamp, IsBroughtIntoRangeWhenTheListOpens) {
    const auto& c = GetParam();
    gs().monster_level[6] = c.unlocked;
    gs().monster_current_level[6] = c.chosen;
    open_summons();
    EXPECT_EQ(gs().monster_current_level[6], c.opened_at);
    EXPECT_EQ(text(16), std::to_string(c.opened_at));
    EXPECT_EQ(text(17), plat::format_number(gs().headless_blood_cost[c.opened_at]));
    tap(m().monster_card(6, 1));
    tap(m().action_button(2));
    EXPECT_EQ(m().info_text(3)->text(), ": " + plat::format_number(gs().headless_blood_cost[c.opened_at]));
}

// The upper limit is the smaller of the unlocked level and 5, and the result is never below 1. So
// 4 of 3 opens at 3, 7 of 9 at 5, and 2 of 0 at 1.
INSTANTIATE_TEST_SUITE_P(Levels, ChosenLevelClamp,
                         ::testing::Values(ClampCase{0, 3, 1}, ClampCase{-4, 3, 1}, ClampCase{4, 3, 3},
                                           ClampCase{7, 9, 5}, ClampCase{3, 3, 3}, ClampCase{2, 0, 1}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so 10 is
                             // added to keep the number from being negative: -4 becomes "c6_of_3".
                             return "c" + std::to_string(info.param.chosen + 10) + "_of_" +
                                    std::to_string(info.param.unlocked);
                         });

// Resources are given relative to the price, so the cases stay valid when the price tables change.
// A delta of 0 means having exactly the price.
struct AvailabilityCase {
    const char* name;
    double blood_delta;  // magic_blood minus the blood price
    double skull_delta;  // skull minus the skull price
    bool monster_placed;
    bool available;
};
void PrintTo(const AvailabilityCase& c, std::ostream* os) { *os << c.name; }

class Availability : public SummonMenu, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, AtEqualityTheKindCanBeChosen) {
    const auto& c = GetParam();
    // The monster is placed first because summoning spends blood and skulls; the balances set
    // below are then exact. The placement also taps a room, which must be cleared before the later
    // check for stray taps.
    if (c.monster_placed) {
        summon(1, 4);
        room_taps.clear();
    }
    gs().monster_current_level[5] = 2;
    gs().magic_blood = gs().wendigo_blood_cost[2] + c.blood_delta;
    gs().skull = gs().monster_skull_cost[5] + c.skull_delta;
    open_summons();
    EXPECT_EQ(card_look(5), c.available ? 1 : 3);
    tap(m().monster_card(5, 1));
    EXPECT_EQ(m().selected().has_value(), c.available);
    EXPECT_TRUE(room_taps.empty()) << "an unavailable card keeps its tap";
}

// The monster_placed case has 100 blood and 10 skulls to spare, so the standing monster is the
// only reason left for the card to be unavailable.
INSTANTIATE_TEST_SUITE_P(Prices, Availability,
                         ::testing::Values(AvailabilityCase{"equal", 0, 0, false, true},
                                           AvailabilityCase{"blood_short", -1, 0, false, false},
                                           AvailabilityCase{"skull_short", 0, -1, false, false},
                                           AvailabilityCase{"monster_placed", 100, 10, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Availability is judged again on every level step, not just when the list opens. Blood equals the
// level 2 price, so level 3 is out of reach and one step down makes the card available at
// equality.
TEST_F(SummonMenu, LevelChangesMoveAvailability) {
    gs().monster_level[3] = 4;
    gs().monster_current_level[3] = 3;
    gs().magic_blood = gs().rangda_blood_cost[2];
    open_summons();
    EXPECT_EQ(card_look(3), 3);
    tap(m().level_changer_arrow(3, 1));  // down to 2: affordable now
    EXPECT_EQ(card_look(3), 1);
    tap(m().monster_card(3, 1));
    EXPECT_EQ(m().selected(), BuildMenuCreator::Selection(3));  // rangda
    tap(m().level_changer_arrow(3, 2));  // up to 3: the selection goes
    EXPECT_EQ(card_look(3), 3);
    // A selection that can no longer be paid for is dropped together with its place and info
    // buttons; otherwise the place button could start a placement the player cannot afford.
    EXPECT_FALSE(m().selected());
    EXPECT_FALSE(m().action_button(1));
    EXPECT_FALSE(m().action_button(2));
}

#ifdef CASTLE_HAVE_WINDOW
// How much of a card's picture box, as the window draws the list, the
// monster's figure covers, and how much of that is in colour.
struct Figure {
    int drawn = 0;     // pixels clearly above the box's dark
    int coloured = 0;  // of them, in colour (not grey, not the strike's red)
};
// The picture box: 20 to 274 across, 46 to 156 down a 294 x 245 card.
Figure figure(const DrawnFrame& frame, const plat::Obj& card) {
    Figure f;
    // A card's x and y are its centre, so half of 294 by 245 is taken off to reach the top left
    // corner. The loops then stay about 4 pixels inside the picture box, keeping its edge out of
    // the counts.
    const int x0 = static_cast<int>(card.x - 147), y0 = static_cast<int>(card.y - 122.5);
    for (int y = y0 + 50; y < y0 + 152; ++y)
        for (int x = x0 + 24; x < x0 + 270; ++x) {
            const auto [r, g, b] = frame.rgb(x, y);
            // The brightest channel decides, so a dark but strongly tinted pixel still counts once
            // a single channel reaches 44.
            if (std::max({r, g, b}) < 44) continue;
            ++f.drawn;
            // Red strike pixels stay in drawn but must not count as colour, or a correctly greyed
            // card would look coloured.
            const bool strike = r > 100 && g < 50 && b < 50;
            // The spread between channels separates colour from grey: (90, 80, 70) spreads 20 and
            // counts, (90, 84, 80) spreads 10 and does not.
            if (!strike && std::max({r, g, b}) - std::min({r, g, b}) > 16) ++f.coloured;
        }
    return f;
}
#endif

// With a monster standing nothing can be chosen, but every card still shows
// its kind, greyed as a card of the trap list that cannot be bought; the
// level changer goes on stepping and pricing.
TEST_F(SummonMenu, WithAMonsterStandingTheCardsShowTheirKindsDimmed) {
#ifdef CASTLE_HAVE_WINDOW
    // The bright figures are measured before any monster stands, since afterwards no card shows
    // look 1. Builds without a window skip the pixel part and check the looks and levels only.
    std::vector<Figure> available;
    open_summons();
    for (int k = 1; k <= 6; ++k) ASSERT_EQ(card_look(k), 1);
    {
        const DrawnFrame list("summon_cards_available");
        for (int k = 1; k <= 6; ++k) available.push_back(figure(list, *m().monster_card(k, 1)));
    }
    close_summons();
#endif
    summon(1, 4);
    // Summoning has spent blood, so it is refilled: a shortage of blood must not be what dims the
    // cards.
    gs().magic_blood = 999;
    gs().monster_level[2] = 3;
    gs().monster_current_level[2] = 1;
    open_summons();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(card_look(k), 3) << kKinds[k];
    tap(m().level_changer_arrow(2, 2));
    EXPECT_EQ(gs().monster_current_level[2], 2);
    EXPECT_EQ(text(4), "2");
    EXPECT_EQ(text(5), plat::format_number(gs().poludnica_blood_cost[2]));
    EXPECT_EQ(arrows_shown(2), (std::set<int>{1, 2}));
    EXPECT_EQ(card_look(2), 3);
    tap(m().monster_card(2, 3));
    EXPECT_FALSE(m().selected());
#ifdef CASTLE_HAVE_WINDOW
    const DrawnFrame list("summon_cards_unavailable");
    for (int k = 1; k <= 6; ++k) {
        const Figure f = figure(list, *m().monster_card(k, 3));
        // The dimmed figure must keep at least half the pixels of the bright one: 10000 before
        // allows no fewer than 5000 now. This catches a card that goes dark and loses its monster.
        EXPECT_GE(f.drawn, available[k - 1].drawn / 2) << kKinds[k] << "'s figure is gone from its card";
        // About one pixel in twenty may still have a tint: with 6000 drawn, fewer than 301. The
        // added 1 keeps the limit above zero when very little is drawn.
        EXPECT_LT(f.coloured, f.drawn / 20 + 1) << kKinds[k] << "'s figure is not greyed";
    }
#endif
}

// Only one card is selected at a time: choosing another returns the first to look 1, and tapping
// the selected card again clears the choice.
TEST_F(SummonMenu, SelectionMovesAndKeepsTheButtons) {
    open_summons();
    tap(m().monster_card(1, 1));
    // Kept to show that the same button survives when the selection moves to another card. After
    // the deselect this held reference itself tests false, because its object is gone.
    const Ref place = m().action_button(1);
    EXPECT_EQ(place->sheet_frame, 17);
    EXPECT_EQ(m().action_button(2)->sheet_frame, 15);
    tap(m().monster_card(4, 1));
    EXPECT_EQ(card_look(1), 1);
    EXPECT_EQ(card_look(4), 2);
    EXPECT_EQ(m().selected(), BuildMenuCreator::Selection(4));  // medusa
    EXPECT_EQ(m().action_button(1), place);
    tap(m().monster_card(4, 2));
    EXPECT_EQ(card_look(4), 1);
    EXPECT_FALSE(m().selected());
    EXPECT_FALSE(place);
}

// ---------------------------------------------------------------- placement

struct ChargeCase {
    int kind;
    int level;
};
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << kKinds[c.kind] << c.level; }

class SummonCharge : public SummonMenu, public ::testing::WithParamInterface<ChargeCase> {};

// Follows one summon from card to confirm for a kind and level, checking that the blood price
// comes from the chosen level and the skull price from the state as it stands.
TEST_P(SummonCharge, ConfirmPaysTheChosenLevelAndTheLiveSkullPrice) {
    const auto [k, level] = GetParam();
    gs().monster_level[k] = 5;
    gs().monster_current_level[k] = level;
    // The live price now differs from the one the menu captured earlier, which the info panel
    // displays. A confirm that charged the captured price would be 1 skull short.
    gs().monster_skull_cost[k] += 1;  // the confirm reads the live price
    // Prices and balances are read before the flow begins, so a charge made too early, at the room
    // tap for instance, would still show in the differences.
    const double skull_price = gs().monster_skull_cost[k], blood_price = blood_table(k)[level];
    const double blood = gs().magic_blood, skull = gs().skull;
    open_summons();
    tap(m().monster_card(k, 1));
    tap(m().action_button(1));
    EXPECT_EQ(to_string(gs().game_state), std::string(kKinds[k]) + "_placement");
    tap_room(4);
    EXPECT_EQ(placer->summon_next_calls, 1);
    // Drops the sounds and counter calls gathered while choosing and placing, so the exact lists
    // below hold only what the confirm causes.
    sounds();
    counters->calls.clear();
    tap(m().summon_next_button);

    EXPECT_DOUBLE_EQ(gs().magic_blood, blood - blood_price);
    EXPECT_DOUBLE_EQ(gs().skull, skull - skull_price);
    EXPECT_EQ(gs().monster_summoned_level, level);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx3", "sfx8"}));
    // The order is part of the check: both counters are redrawn first, then the two effects run
    // with the amounts paid.
    EXPECT_EQ(counters->calls, (std::vector<std::string>{"redraw_blood", "redraw_skull",
                                                         "reduce_blood_fx " + plat::format_number(blood_price),
                                                         "reduce_skull_fx " + plat::format_number(skull_price)}));
}

// Every kind appears once and every level from 1 to 5 at least once, so a mixed-up price table or
// an index off by one shows as a wrong amount.
INSTANTIATE_TEST_SUITE_P(KindsAndLevels, SummonCharge,
                         ::testing::Values(ChargeCase{1, 1}, ChargeCase{2, 3}, ChargeCase{3, 5}, ChargeCase{4, 4},
                                           ChargeCase{5, 2}, ChargeCase{6, 5}),
                         [](const auto& info) {
                             return std::string(kKinds[info.param.kind]) + "_" + std::to_string(info.param.level);
                         });

TEST_F(SummonMenu, ConfirmKeepsTheMonsterAndClosesTheList) {
    summon(2, 4);
    // A reference into the state, so the checks after the wait see the record as it is then.
    const auto& mon = gs().monster;
    ASSERT_TRUE(mon.sprite);
    EXPECT_EQ(mon.kind, MonsterKind::Poludnica);
    EXPECT_FALSE(mon.marker2);
    EXPECT_FALSE(mon.marker5);
    EXPECT_EQ(gs().room_container_monster, 4);
    EXPECT_DOUBLE_EQ(mon.sprite->alpha, 1);
    EXPECT_EQ(mon.sprite->sequence(), "summoned");
    EXPECT_TRUE(mon.sprite->bloom);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    // From here on the list must be fully taken down: window, cards, texts, buttons and shadow
    // gone, the start button back, and the trap list answering taps again.
    EXPECT_FALSE(gs().build_window);
    EXPECT_TRUE(visible(m().start_button));
    EXPECT_TRUE(visible(m().summon_button_closed_look()));
    EXPECT_FALSE(visible(m().summon_button_open_look()));
    EXPECT_FALSE(m().list_window());
    EXPECT_FALSE(m().monster_card(1, 1));
    EXPECT_FALSE(m().summon_level_text(1));
    EXPECT_FALSE(m().summon_next_button);
    EXPECT_FALSE(m().action_button(4));
    EXPECT_FALSE(m().build_button_shadow[3]);
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::trap));
    // "summoned" plays once; every later end returns the monster to "standby"
    // without its glow.
    plat::run_for_ms(500);
    EXPECT_EQ(mon.sprite->sequence(), "standby");
    EXPECT_FALSE(mon.sprite->bloom);
    // With the monster standing, the list offers nothing.
    open_summons();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(card_look(k), 3);
    tap(m().level_changer_arrow(1, 2));
    EXPECT_EQ(gs().monster_current_level[1], 2) << "the changer still steps";
    EXPECT_EQ(card_look(1), 3);
}

// The level is fixed at the moment of payment. Four later steps move the chosen level from 1 to 5
// while the standing monster stays at 1, so nobody gets level 5 for the level 1 price.
TEST_F(SummonMenu, TheMonsterKeepsTheLevelItWasPaidFor) {
    gs().monster_current_level[1] = 1;
    summon(1, 4);
    ASSERT_EQ(gs().monster_summoned_level, 1);
    open_summons();
    for (int i = 0; i < 4; ++i) tap(m().level_changer_arrow(1, 2));
    EXPECT_EQ(gs().monster_current_level[1], 5);
    EXPECT_EQ(gs().monster_summoned_level, 1);
}

struct CloseCase {
    const char* name;
    int taps;  // how far into the summon flow: 0 open, 1 selected, 2 info panel, 3 placing, 4 pending
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class SummonClose : public SummonMenu, public ::testing::WithParamInterface<CloseCase> {};

// Closing the list must undo the flow from any depth: balances, monster record, room and phase are
// compared with their untouched values, even when a room has already been tapped.
TEST_P(SummonClose, ChargesNothingAndGivesBuildItsTapBack) {
    const auto& c = GetParam();
    const double blood = gs().magic_blood, skull = gs().skull;
    open_summons();
    if (c.taps >= 1) tap(m().monster_card(3, 1));
    // Tested for equality, unlike its neighbours: the info panel is a side branch. Depths 3 and 4
    // go from the selected card straight to placement.
    if (c.taps == 2) tap(m().action_button(2));
    if (c.taps >= 3) tap(m().action_button(1));
    if (c.taps >= 4) tap_room(4);
    close_summons();
    EXPECT_DOUBLE_EQ(gs().magic_blood, blood);
    EXPECT_DOUBLE_EQ(gs().skull, skull);
    EXPECT_EQ(gs().monster, MonsterRecord{});
    EXPECT_FALSE(gs().room_container_monster);
    EXPECT_FALSE(gs().monster_summoned_level);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_FALSE(gs().build_window);
    EXPECT_TRUE(visible(m().start_button));
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::trap));
    EXPECT_FALSE(m().list_window());
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m().action_button(i)) << i;
    EXPECT_FALSE(m().build_button_shadow[3]);
    EXPECT_FALSE(m().summon_next_button);
    EXPECT_FALSE(m().monster_portrait_image());
    EXPECT_FALSE(m().info_text(1));
    EXPECT_FALSE(m().selected());
    tap(m().build_button_closed_look());
    EXPECT_TRUE(visible(m().build_button_open_look())) << "BUILD answers again";
}

INSTANTIATE_TEST_SUITE_P(Flow, SummonClose,
                         ::testing::Values(CloseCase{"open", 0}, CloseCase{"selected", 1}, CloseCase{"info_panel", 2},
                                           CloseCase{"placing", 3}, CloseCase{"pending", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancels once before and once after a room is tapped. Both rounds run on the same menu, so the
// second also shows that the first cancel left a list that opens and places normally.
TEST_F(SummonMenu, CancelShowsTheListAgain) {
    for (bool room_tapped : {false, true}) {
        open_summons();
        tap(m().monster_card(1, 1));
        tap(m().action_button(1));
        // BUILD does nothing while the placement runs.
        tap(m().build_button_closed_look());
        EXPECT_FALSE(visible(m().build_button_open_look()));
        if (room_tapped) tap_room(4);
        // Read after the room tap, so the check isolates the cancel itself: it must neither charge
        // nor refund.
        const double blood = gs().magic_blood;
        tap(m().action_button(4));
        EXPECT_DOUBLE_EQ(gs().magic_blood, blood);
        EXPECT_EQ(gs().monster, MonsterRecord{});
        EXPECT_FALSE(gs().room_container_monster);
        EXPECT_FALSE(m().summon_next_button);
        EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
        EXPECT_TRUE(visible(m().list_window()));
        EXPECT_TRUE(gs().build_window);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(card_look(k), 1) << k;
        // Six kinds with three texts each make 18, and all of them must be visible again.
        for (int i = 1; i <= 18; ++i) EXPECT_TRUE(visible(m().summon_level_text(i)));
        EXPECT_FALSE(m().action_button(1));
        EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::trap));
        close_summons();
        EXPECT_TRUE(room_taps.size() == (room_tapped ? 1u : 0u));
        room_taps.clear();
    }
}

// ---------------------------------------------------------------- the monster info panel

struct PanelCase {
    // Also the expected frame of the portrait sheet.
    int kind;
    int level;
    std::string life, attack;
    std::string name, guard;
    double name_x, portrait_x;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name << c.level; }

class MonsterPanel : public SummonMenu, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(MonsterPanel, ShowsTheFiguresOfTheChosenLevel) {
    const auto& c = GetParam();
    gs().monster_level[c.kind] = 5;
    gs().monster_current_level[c.kind] = c.level;
    // The captured price is read first and the live one then moved 5 away from it, so the two
    // cannot be confused in the panel.
    const double captured_skull = m().captured_skull_price(c.kind);
    gs().monster_skull_cost[c.kind] = captured_skull + 5;  // the panel shows the captured price
    open_summons();
    tap(m().monster_card(c.kind, 1));
    sounds();
    tap(m().action_button(2));
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    EXPECT_EQ(m().info_text(1)->text(), c.name);
    EXPECT_DOUBLE_EQ(m().info_text(1)->alpha, 0);
    EXPECT_DOUBLE_EQ(m().info_text(1)->x, c.name_x);
    // The labels are one text of five lines, while the values are separate texts: 8, 9, 3, 4 and
    // 5, in the order of the lines.
    EXPECT_EQ(m().info_text(2)->text(), "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area");
    EXPECT_EQ(m().info_text(8)->text(), ": " + c.life);
    EXPECT_EQ(m().info_text(9)->text(), ": " + c.attack);
    EXPECT_EQ(m().info_text(3)->text(), ": " + plat::format_number(blood_table(c.kind)[c.level]));
    EXPECT_EQ(m().info_text(4)->text(), ": " + plat::format_number(captured_skull));
    EXPECT_EQ(m().info_text(5)->text(), c.guard);
    EXPECT_EQ(m().info_text(7)->text(), "Description");
    EXPECT_EQ(m().info_text(7)->fill, (plat::Color{1, 0.8, 0}));
    EXPECT_DOUBLE_EQ(m().info_text(6)->x, W / 4.3);
    // The labels are a little smaller, so that they end before the values.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(m().info_text(i)->font_size, i == 2 ? 26 : 30) << i;
    const Ref& portrait = m().monster_portrait_image();
    EXPECT_EQ(portrait->sheet_frame, c.kind);
    EXPECT_DOUBLE_EQ(portrait->x, c.portrait_x);
    EXPECT_DOUBLE_EQ(portrait->y, H / 2.7 + 15);
    EXPECT_TRUE(m().build_button_shadow[3]);
    EXPECT_TRUE(visible(m().list_window()));
    // The window stays but all its cards are hidden, so no look is visible and the result is 0.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(card_look(k), 0);

    // BUILD is off while the panel is shown.
    tap(m().build_button_closed_look());
    EXPECT_FALSE(visible(m().build_button_open_look()));
    EXPECT_TRUE(room_taps.empty());
    // Going back removes the whole panel and also clears the selection: the card returns to look
    // 1, not to the selected look 2.
    tap(m().action_button(3));
    EXPECT_FALSE(m().monster_portrait_image());
    EXPECT_FALSE(m().build_button_shadow[3]);
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(m().info_text(i));
    EXPECT_FALSE(m().selected());
    EXPECT_EQ(card_look(c.kind), 1);
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::trap));
}

// Each name has its own x, and longer names start further left: IMP at about 1007.9, HEADLESS
// HORSEMAN at about 864.9.
INSTANTIATE_TEST_SUITE_P(Kinds, MonsterPanel,
                         ::testing::Values(PanelCase{1, 1, "900", "65", "IMP", ": 3 Rooms L/R", W / 1.27, W / 2.4 + 30},
                                           PanelCase{2, 3, "1650", "90", "POLUDNICA", ": 3 Rooms L/R", W / 1.35,
                                                     W / 2.4 + 35},
                                           PanelCase{3, 2, "1500", "90", "RANGDA", ": 3 Rooms U/D", W / 1.3,
                                                     W / 2.4 + 30},
                                           PanelCase{4, 4, "1650", "160", "MEDUSA", ": 1 Room", W / 1.3, W / 2.4 + 30},
                                           PanelCase{5, 5, "3000", "110", "WENDIGO", ": 1 Room", W / 1.32,
                                                     W / 2.4 + 30},
                                           PanelCase{6, 5, "2800", "160", "HEADLESS HORSEMAN", ": 1 Floor", W / 1.48,
                                                     W / 2.4 + 30}),
                         [](const auto& info) {
                             // Built from kKinds, not from the displayed name, because "HEADLESS
                             // HORSEMAN" contains a space and a test name may not.
                             return std::string(kKinds[info.param.kind]) + "_" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace castle::testing
