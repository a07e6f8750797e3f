// The trap list, the trap info panel and trap placement.
#include "support/trap_creation_and_collision.h"
#include "rules/castle_screen.h"
#include "tests/support/build_menu_fixture.h"

namespace castle::testing {
namespace build_menu_trap_test {

// The stage size from which the tests work out expected positions, for example W / 10 = 128.
constexpr double W = 1280, H = 720;

// Entry 0 is empty so that the kind numbers 1 to 10 serve as indexes directly.
const char* const kTrapNames[11] = {"",           "gas_room",       "killer_pendulum", "gear_of_death",
                                    "death_by_water", "needles_rain", "death_spike",     "crazy_gas_room",
                                    "heat_of_demon",  "demonic_hair", "blood_harvest"};

class TrapMenu : public BuildMenuFixture {
public:
    void SetUp() override {
        // The base set-up has to run first, since opening the build phase already uses what it
        // prepares.
        BuildMenuFixture::SetUp();
        open_build_phase();
    }
    // Works as a toggle: called while the list is open, it closes it again. Several tests depend
    // on this to refresh or leave the list.
    void open_traps() { tap(m().build_button_closed_look()); }
    // The one look of card k on top: 1 normal, 2 selected, 3 unaffordable, 4 locked.
    int card_look(int k) {
        // Searches from the highest look down, so if two looks were visible at once the higher
        // number is reported. The result is 0 when none is visible, as while the info panel or a
        // placement hides the cards.
        for (int i = 4; i >= 1; --i)
            if (visible(m().trap_card(k, i))) return i;
        return 0;
    }
    // Fills slot s with a trap that is not the menu's doing.
    void occupy_slot(int s, int room) {
        // Writes only the slot itself. No gold is taken and no room entry is made, so a test can
        // fill slots without side effects on the rooms or counters.
        auto& t = gs().trap[s];
        t.image = plat::new_rect({}, 10, 10, 5, 5);
        t.number = s;
        t.room_number = room;
        t.trap_name = TrapKind::GasRoom;
    }
};

// ---------------------------------------------------------------- looks of the list

TEST_F(TrapMenu, AvailableAtThePriceNotOneBelow) {
    for (int k : {1, 4, 5, 9, 10}) {
        const double price = m().captured_trap_price(k);
        // The two amounts lie on either side of the limit: gold equal to the price is enough, one
        // less is not.
        for (double gold : {price, price - 1}) {
            gs().gold = gold;
            open_traps();
            const bool available = gold >= price;
            EXPECT_EQ(card_look(k), available ? 1 : 3) << "kind " << k << " gold " << gold;
            // Look 1 is tapped even when look 3 is the one shown, so the second amount proves that
            // a tap at an unaffordable card selects nothing and brings up no buttons.
            tap(m().trap_card(k, 1));
            EXPECT_EQ(m().selected().has_value(), available) << "kind " << k;
            EXPECT_EQ(bool(m().action_button(1)), available);
            EXPECT_TRUE(room_taps.empty()) << "an unaffordable card keeps its tap";
            open_traps();  // closes
        }
    }
}

TEST_F(TrapMenu, LockedKindsShowTheLockedLook) {
    // Pointers to the unlock flags of kinds 6 to 10, in that order, so kind k is found at index k
    // - 6.
    bool GameState::*flags[5] = {&GameState::trap_deathspike_unlocked, &GameState::trap_crazygas_unlocked,
                                 &GameState::trap_heatofdemon_unlocked, &GameState::trap_demonichair_unlocked,
                                 &GameState::trap_bloodharvest_unlocked};
    for (int locked = 6; locked <= 10; ++locked) {
        for (int k = 6; k <= 10; ++k) gs().*flags[k - 6] = k != locked;
        // Plenty of gold, so that no card takes the unaffordable look and lock state alone decides
        // what is shown.
        gs().gold = 9999;
        open_traps();
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(card_look(k), k == locked ? 4 : 1) << "locked " << locked << " kind " << k;
            // The fourth look exists for the locked kind only. For the others the handle itself is
            // empty, not just hidden.
            EXPECT_EQ(bool(m().trap_card(k, 4)), k == locked);
        }
        // All locked kinds share frame 4. It does not follow the 4 * k - 4 + i rule of the other
        // looks, which would give 24 for kind 6.
        EXPECT_EQ(m().trap_card(locked, 4)->sheet_frame, 4);
        tap(m().trap_card(locked, 4));
        EXPECT_FALSE(m().selected());
        EXPECT_TRUE(room_taps.empty());
        open_traps();
        EXPECT_FALSE(m().trap_card(locked, 4)) << "removed with the list";
    }
}

TEST_F(TrapMenu, CardsArePlacedAndFramedByKind) {
    open_traps();
    ASSERT_TRUE(m().list_window());
    EXPECT_DOUBLE_EQ(m().list_window()->x, W / 1.68);
    EXPECT_DOUBLE_EQ(m().list_window()->y, screen::kListWindowY);
    EXPECT_EQ(m().list_window()->width(), 1023);
    for (int k = 1; k <= 10; ++k) {
        // Two rows of five cards, 195 apart. Kinds 1 and 6 both start at 400 - 30 = 370, and kinds
        // 5 and 10 end the rows at 1150.
        const double x = W / 3.2 + (k <= 5 ? -30 + 195 * (k - 1) : -30 + 195 * (k - 6));
        const double y = k <= 5 ? H / 3.49 + 40 : H / 1.75 + 90;
        for (int i = 1; i <= 3; ++i) {
            const Ref& look = m().trap_card(k, i);
            EXPECT_NEAR(look->x, x, 1e-9) << k;
            EXPECT_DOUBLE_EQ(look->y, y);
            // Each kind takes up four frames of the sheet, of which the first three are its looks:
            // kind 3 uses 9, 10 and 11.
            EXPECT_EQ(look->sheet_frame, 4 * k - 4 + i);
            EXPECT_EQ(look->width(), 189);
            EXPECT_EQ(look->height(), 220);
        }
    }
    EXPECT_FALSE(visible(m().start_button));
    EXPECT_TRUE(gs().build_window);
}

TEST_F(TrapMenu, LooksFollowGoldOnlyWhenRefreshed) {
    gs().gold = m().captured_trap_price(3);
    open_traps();
    // The gold changes while the list is open. The card keeps its look until the list is closed
    // and opened again, which the two calls below do.
    gs().gold = 0;
    EXPECT_EQ(card_look(3), 1);
    open_traps();
    open_traps();
    EXPECT_EQ(card_look(3), 3);
}

TEST_F(TrapMenu, SelectionMovesAndKeepsTheButtons) {
    open_traps();
    tap(m().trap_card(1, 1));
    // Copies of the handles, so the test can tell later that the same buttons were kept when the
    // selection moved, and that these very objects are gone once it ends.
    const Ref place = m().action_button(1), info = m().action_button(2);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->sheet_frame, 7);
    EXPECT_DOUBLE_EQ(place->x, W / 10);
    EXPECT_DOUBLE_EQ(place->y, H / 1.13);
    EXPECT_EQ(info->sheet_frame, 15);
    EXPECT_DOUBLE_EQ(info->y, H / 1.27);
    tap(m().trap_card(2, 1));
    EXPECT_EQ(card_look(1), 1);
    EXPECT_EQ(card_look(2), 2);
    EXPECT_EQ(m().selected(), BuildMenuCreator::Selection(TrapKind::KillerPendulum));
    EXPECT_EQ(m().action_button(1), place);
    // Tapping the selected look takes the selection back. The card returns to normal and both
    // buttons are removed.
    tap(m().trap_card(2, 2));
    EXPECT_EQ(card_look(2), 1);
    EXPECT_FALSE(m().selected());
    EXPECT_FALSE(place);
    EXPECT_FALSE(info);
}

// ---------------------------------------------------------------- the info panel

struct InfoCase {
    int kind;
    std::string name;
    // The stage width divided by this gives the left edge of the name. Each name has its own
    // divisor because the text starts at its x: 1.92 gives about 666.7 for GAS ROOM.
    double name_d;
    std::string labels;
    std::string figures;  // with the default progress, each with its unit
};
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class TrapInfo : public TrapMenu, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(TrapInfo, PanelShowsTheKind) {
    const auto& c = GetParam();
    gs().gold = 9999;
    open_traps();
    tap(m().trap_card(c.kind, 1));
    tap(m().action_button(2));
    EXPECT_EQ(m().info_text(1)->text(), c.name);
    // The texts are already in place with their final content right after the tap but still
    // transparent.
    EXPECT_DOUBLE_EQ(m().info_text(1)->alpha, 0);
    EXPECT_DOUBLE_EQ(m().info_text(1)->x, W / c.name_d);
    EXPECT_EQ(m().info_text(2)->text(), c.labels);
    EXPECT_EQ(m().info_text(2)->fill, (plat::Color{1, 0.8, 0}));
    EXPECT_EQ(m().info_text(3)->text(), c.figures);
    // The description is one paragraph, broken only where the panel wraps
    // it, beside its label's row and inside the window.
    const Ref& description = m().info_text(4);
    EXPECT_EQ(description->text().find('\n'), std::string::npos) << description->text();
    const double lh = plat::text_line_height(30);
    // The labels hold an empty line between their two entries, so "Description" is the third line
    // and starts two line heights below the top of the label text.
    EXPECT_NEAR(description->bounds().yMin, m().info_text(2)->bounds().yMin + 2 * lh, 0.01);
    EXPECT_DOUBLE_EQ(description->bounds().xMin, m().info_text(3)->bounds().xMin);
    const plat::Bounds window = m().list_window()->bounds();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m().info_text(i)->font, "Calisto MT");
        EXPECT_EQ(m().info_text(i)->font_size, 30);
        EXPECT_EQ(m().info_text(i)->anchor_x, 0);
        const plat::Bounds b = m().info_text(i)->bounds();
        // The bounds are those of the text as laid out, so a longer description that wraps into
        // too many lines fails here.
        EXPECT_TRUE(b.xMin >= window.xMin && b.xMax <= window.xMax && b.yMin >= window.yMin && b.yMax <= window.yMax)
            << m().info_text(i)->text();
    }
    const Ref& portrait = m().trap_portrait_image();
    EXPECT_EQ(portrait->image, c.kind <= 5 ? "assets/graphics/GUI/trap_unlocked_portrait.jpg"
                                           : "assets/graphics/GUI/trap_unlockable_portrait.jpg");
    // Each portrait sheet holds five kinds and counts from 1, so kind 9 is frame 4 of the second
    // sheet.
    EXPECT_EQ(portrait->sheet_frame, c.kind <= 5 ? c.kind : c.kind - 5);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(card_look(k), 0) << "cards hidden";
    EXPECT_TRUE(visible(m().list_window()));
    EXPECT_FALSE(m().action_button(1));
    EXPECT_TRUE(m().action_button(3));

    // SUMMON is off while the panel is shown, and on again after it.
    EXPECT_FALSE(m().answers_taps(BuildMenuCreator::List::summon));
    // With SUMMON off, the tap must neither open its list nor pass through to a room beneath the
    // button.
    tap(m().summon_button_closed_look());
    EXPECT_FALSE(visible(m().summon_button_open_look()));
    EXPECT_TRUE(room_taps.empty());
    tap(m().action_button(3));
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::summon));
    EXPECT_FALSE(m().info_text(1));
    EXPECT_FALSE(m().trap_portrait_image());
    EXPECT_FALSE(m().selected());
    EXPECT_EQ(card_look(c.kind), 1) << "no card selected after the panel";
}

// The second label and the unit vary with the kind: most of these show an attack figure, kind 6 a
// time in seconds, and kind 10 the blood paid per 12 seconds.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TrapInfo,
    ::testing::Values(InfoCase{1, "GAS ROOM", 1.92, "Life/Attack\n\nDescription", ": 1200 HP/10"},
                      InfoCase{2, "KILLER PENDULUM", 2.12, "Life/Attack\n\nDescription", ": 1400 HP/60"},
                      InfoCase{5, "NEEDLE'S RAIN", 2.04, "Life/Attack\n\nDescription", ": 1800 HP/40"},
                      InfoCase{6, "DEATH SPIKE", 1.98, "Life/Timer\n\nDescription", ": 2000 HP/16 seconds"},
                      InfoCase{9, "DEMONIC HAIR", 2, "Life/Attack\n\nDescription", ": 2400 HP/45 HP,9 MP"},
                      InfoCase{10, "BLOOD HARVEST", 2.05, "Life/Blood\n\nDescription", ": 1500 HP/ 7 (per 12 seconds)"}),
    [](const auto& info) { return "kind_" + std::to_string(info.param.kind); });

// The harvest's panel states what a harvest of the player's strength pays
// every 12 seconds, and a harvest built then pays just that.
class HarvestPanel : public TrapMenu, public ::testing::WithParamInterface<double> {};

TEST_P(HarvestPanel, ShowsWhatTheHarvestPays) {
    const double pays = GetParam();
    auto& s = gs();
    // Set before the list is opened, so the panel and the harvest built afterwards both work from
    // the same strength.
    s.trap_damage[10] = pays;
    s.gold = 9999;
    open_traps();
    tap(m().trap_card(10, 1));
    tap(m().action_button(2));
    EXPECT_EQ(m().info_text(3)->text(), ": 1500 HP/ " + plat::format_number(pays) + " (per 12 seconds)");
    tap(m().action_button(3));
    open_traps();  // closes

    build_trap(10, 8);
    // The trap was the first one built, so it must be in slot 1. The assertion stops the test if
    // room 8 has no harvest, because the lines below write to that slot by number.
    const int slot = s.room_container[8] == TrapKind::BloodHarvest ? 1 : 0;
    ASSERT_EQ(slot, 1) << "the harvest stands in slot 1, room 8";
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    // The slot is given its transformed kind by hand before the harvest is created, since no wave
    // runs in this test.
    s.trap[1].trap_name = TrapKind::BloodHarvestTransformed;
    traps->create_blood_harvest(1, 8);
    s.blood_harvest_start = true;
    s.magic_blood = 100;
    // One full period plus a small margin, so exactly one payment falls due. With a strength of 7
    // the blood goes from 100 to 107; a second payment would make it 114.
    plat::run_for_ms(TrapCreationAndCollision::kBloodHarvestEveryMs + 40);
    EXPECT_EQ(s.magic_blood, 100 + pays);
    traps->transform_trap_to_normal();
}

INSTANTIATE_TEST_SUITE_P(Strengths, HarvestPanel, ::testing::Values(7.0, 9.0, 32.0),
                         [](const auto& info) { return "pays_" + plat::format_number(info.param); });

// ---------------------------------------------------------------- placement

TEST_F(TrapMenu, PlacementStartsAndNamesTheKind) {
    open_traps();
    tap(m().trap_card(7, 1));
    tap(m().action_button(1));
    EXPECT_EQ(gs().game_state, Phase::CrazyGasRoomPlacement);
    // The list is hidden for the placement and not removed, since cancelling brings it back.
    EXPECT_FALSE(visible(m().list_window()));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(card_look(k), 0);
    EXPECT_FALSE(m().action_button(1));
    const Ref cancel = m().action_button(4);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->sheet_frame, 9);
    EXPECT_DOUBLE_EQ(cancel->x, screen::kBackButtonX);
    EXPECT_DOUBLE_EQ(cancel->y, screen::kBottomButtonY);
    EXPECT_FALSE(m().build_button_shadow[3]) << "NEXT's shadow waits for NEXT";
    // SUMMON does nothing until the placement ends.
    tap(m().summon_button_closed_look());
    EXPECT_FALSE(visible(m().summon_button_open_look()));
    EXPECT_TRUE(room_taps.empty());

    // The room tap puts in the preview and makes the placer ask for NEXT, so the button and its
    // shadow appear only from here on.
    tap_room(13);
    EXPECT_EQ(placer->trap_next_calls, 1);
    // The cancel button keeps its place when NEXT arrives beside it.
    EXPECT_DOUBLE_EQ(cancel->x, screen::kBackButtonX);
    ASSERT_TRUE(m().trap_next_button);
    EXPECT_EQ(m().trap_next_button->sheet_frame, 13);
    EXPECT_DOUBLE_EQ(m().trap_next_button->x, screen::kNextButtonX);
    EXPECT_DOUBLE_EQ(m().trap_next_button->y, screen::kBottomButtonY);
    ASSERT_TRUE(m().build_button_shadow[3]);
    EXPECT_DOUBLE_EQ(m().build_button_shadow[3]->x, screen::kNextButtonX);
    EXPECT_DOUBLE_EQ(m().build_button_shadow[3]->y, screen::kBottomButtonY);
}

struct FrameCase {
    int kind;
    // The frame in the sheet of built traps. It equals the kind except for kinds 3 and 10, which
    // are swapped: gear_of_death uses frame 10 and blood_harvest frame 3.
    int frame;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << kTrapNames[c.kind]; }

class TrapBuilt : public TrapMenu, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TrapBuilt, StandsWhereThePreviewStood) {
    const auto [k, frame] = GetParam();
    gs().gold = 9999;
    const double gold = gs().gold;
    open_traps();
    tap(m().trap_card(k, 1));
    tap(m().action_button(1));
    tap_room(14);
    // Read before the confirm, because the confirm resets trap_dummy and the preview can no longer
    // be asked for its position.
    const double px = gs().trap_dummy.preview->x, py = gs().trap_dummy.preview->y;
    sounds();
    tap(m().trap_next_button);

    const auto& t = gs().trap[1];
    // The slot tests true while it holds an image. The arrow reaches that image, the dot the
    // slot's own fields such as number and room.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->sheet_frame, frame);
    EXPECT_EQ(t->image, "assets/graphics/gameplay/trap_object_spritesheet.png");
    EXPECT_EQ(t->width(), 69);
    EXPECT_EQ(t->height(), 84);
    EXPECT_DOUBLE_EQ(t->x, px);
    EXPECT_DOUBLE_EQ(t->y, py);
    EXPECT_EQ(t.number, 1);
    EXPECT_EQ(t.room_number, 14);
    EXPECT_EQ(to_string(t.trap_name), kTrapNames[k]);
    EXPECT_EQ(gs().room_container[14], trap_of_number(k));
    EXPECT_DOUBLE_EQ(gs().gold, gold - m().captured_trap_price(k));
    // The order matters in this comparison: the gold display is redrawn first, then the effect
    // runs once with the price paid.
    EXPECT_EQ(counters->calls,
              (std::vector<std::string>{"redraw_gold", "reduce_gold_fx " + plat::format_number(m().captured_trap_price(k))}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx3"});
    // The whole record is compared with a fresh one, so nothing of the finished placement may
    // carry over to the next.
    EXPECT_EQ(gs().trap_dummy, TrapDummy{});
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_FALSE(gs().build_window);
    EXPECT_TRUE(visible(m().build_button_closed_look()));
    EXPECT_FALSE(visible(m().build_button_open_look()));
    EXPECT_TRUE(visible(m().start_button));
    EXPECT_FALSE(m().list_window());
    EXPECT_FALSE(m().trap_card(k, 1));
    EXPECT_FALSE(m().action_button(4));
    EXPECT_FALSE(m().build_button_shadow[3]);
    EXPECT_FALSE(m().trap_next_button);
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::summon));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrapBuilt,
                         ::testing::Values(FrameCase{1, 1}, FrameCase{2, 2}, FrameCase{3, 10}, FrameCase{4, 4},
                                           FrameCase{5, 5}, FrameCase{6, 6}, FrameCase{7, 7}, FrameCase{8, 8},
                                           FrameCase{9, 9}, FrameCase{10, 3}),
                         [](const auto& info) { return std::string(kTrapNames[info.param.kind]); });

TEST_F(TrapMenu, ConfirmTakesTheFirstFreeSlot) {
    gs().gold = 9999;
    const int rooms[4] = {3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) build_trap(1, rooms[i]);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(gs().trap[s].number, s);
    tap(gs().trap[2].image);  // built in this phase: taken back at once
    EXPECT_FALSE(gs().trap[2]);
    // Slots 1, 3 and 4 are still taken, so the new trap must go into the gap at 2. Slot 5 stays
    // empty, which it would not if new traps went after the last one used.
    build_trap(5, 8);
    EXPECT_EQ(gs().trap[2].number, 2);
    EXPECT_EQ(gs().trap[2].trap_name, TrapKind::NeedlesRain);
    EXPECT_FALSE(gs().trap[5]);
}

TEST_F(TrapMenu, PaysThePriceCapturedAtLoad) {
    const double captured = m().captured_trap_price(4);
    // The price in the state is tripled after the menu has captured its own. Both the look of the
    // card and the payment must use the captured price, so the purchase succeeds and leaves
    // exactly 0 gold.
    gs().trap_cost[4] = captured * 3;
    gs().gold = captured;  // enough at the captured price only
    open_traps();
    EXPECT_EQ(card_look(4), 1);
    tap(m().trap_card(4, 1));
    tap(m().action_button(1));
    tap_room(13);
    tap(m().trap_next_button);
    EXPECT_TRUE(gs().trap[1]);
    EXPECT_DOUBLE_EQ(gs().gold, 0);
}

// ---------------------------------------------------------------- cancel and discard

struct CancelCase {
    const char* name;
    int room;                    // 0: cancelled before any room tap
    bool placer_writes_room;     // the placer marks the room when the preview goes in
    bool close_with_build;       // discarded by closing the list instead
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class TrapCancel : public TrapMenu, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TrapCancel, LeavesNoTrapAndNoRoomEntry) {
    const auto& c = GetParam();
    placer->write_room_at_preview = c.placer_writes_room;
    // Gives the cancel something to mix up: undoing the pending trap by its kind alone could clear
    // room 9 as well.
    build_trap(1, 9);  // a confirmed trap of the same kind elsewhere
    // Taken after the confirmed trap and before the pending one, so it includes room 9 and must
    // match again once the placement is dropped.
    const auto rooms_before = gs().room_container;
    open_traps();
    tap(m().trap_card(1, 1));
    tap(m().action_button(1));
    if (c.room) tap_room(c.room);
    gs().gold = 0;  // the list comes back with looks by the gold of now
    tap(c.close_with_build ? m().build_button_open_look() : m().action_button(4));

    EXPECT_EQ(gs().room_container, rooms_before);
    EXPECT_EQ(gs().trap_dummy, TrapDummy{});
    EXPECT_FALSE(gs().trap[2]);
    EXPECT_TRUE(gs().trap[1]);
    // Nothing was paid before the confirm, so dropping the placement must not pay anything back
    // either.
    EXPECT_DOUBLE_EQ(gs().gold, 0);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_FALSE(m().action_button(4));
    EXPECT_FALSE(m().build_button_shadow[3]);
    EXPECT_FALSE(m().trap_next_button);
    EXPECT_TRUE(m().answers_taps(BuildMenuCreator::List::summon));
    EXPECT_FALSE(m().selected());
    if (c.close_with_build) {
        EXPECT_FALSE(m().list_window());
        EXPECT_TRUE(visible(m().build_button_closed_look()));
    } else {
        EXPECT_TRUE(visible(m().list_window()));
        EXPECT_TRUE(gs().build_window);
        // With the gold at 0 both cards come back unaffordable. Card 1 had been selected at the
        // old gold, so its earlier look must not be restored.
        EXPECT_EQ(card_look(1), 3);
        EXPECT_EQ(card_look(2), 3);
    }
}

// The cases cross three things: no room tapped or one tapped, the room marked by the placer or
// not, and the way out by the cancel button or by closing the list.
INSTANTIATE_TEST_SUITE_P(Ways, TrapCancel,
                         ::testing::Values(CancelCase{"before_room_tap", 0, false, false},
                                           CancelCase{"room_13", 13, false, false},
                                           CancelCase{"room_13_marked", 13, true, false},
                                           CancelCase{"room_18_marked", 18, true, false},
                                           CancelCase{"build_before_room_tap", 0, false, true},
                                           CancelCase{"build_room_18_marked", 18, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- twenty slots

TEST_F(TrapMenu, NoPlacementStartsWithAllSlotsTaken) {
    for (int s = 1; s <= 20; ++s) occupy_slot(s, 0);
    open_traps();
    // A full set of slots gives the same look as too little gold, whatever the price of the kind.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(card_look(k), 3) << "kind " << k;
}

TEST_F(TrapMenu, PlaceIsRefusedWhenTheLastSlotWentMeanwhile) {
    for (int s = 1; s <= 19; ++s) occupy_slot(s, 0);
    open_traps();
    tap(m().trap_card(1, 1));
    // The last slot goes after the card was selected, when the list still shows it as available.
    // The place button therefore has to check for a free slot itself.
    occupy_slot(20, 0);
    tap(m().action_button(1));
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_FALSE(m().action_button(4));
    EXPECT_FALSE(m().action_button(1));
    EXPECT_FALSE(m().selected());
    // The refusal also refreshes the looks, so the card no longer appears available.
    EXPECT_EQ(card_look(1), 3);
}

TEST_F(TrapMenu, ConfirmChargesNothingWithoutASlot) {
    for (int s = 1; s <= 19; ++s) occupy_slot(s, 0);
    open_traps();
    tap(m().trap_card(1, 1));
    tap(m().action_button(1));
    tap_room(13);
    // Here the slot goes even later, with the preview already in room 13. The confirm has to find
    // a slot before it takes gold or writes the room entry.
    occupy_slot(20, 0);
    tap(m().trap_next_button);
    // The amount the test started with, as nothing here changes it before the confirm.
    EXPECT_DOUBLE_EQ(gs().gold, 5000);
    EXPECT_FALSE(gs().room_container[13]);
    EXPECT_EQ(gs().trap_dummy, TrapDummy{});
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_TRUE(counters->calls.empty());
    EXPECT_TRUE(visible(m().list_window())) << "refused: the list is shown again";
}

// ---------------------------------------------------------------- the two lists

TEST_F(TrapMenu, SummonListReplacesTheTrapList) {
    open_traps();
    tap(m().trap_card(1, 1));
    // Kept to tell the two directions apart: going to the summon list replaces the window object,
    // while going back to the trap list reuses it.
    const Ref window = m().list_window();
    tap(m().summon_button_closed_look());
    EXPECT_FALSE(m().trap_card(1, 1));
    EXPECT_FALSE(m().action_button(1));
    EXPECT_FALSE(m().action_button(2));
    EXPECT_TRUE(visible(m().build_button_closed_look()));
    EXPECT_FALSE(visible(m().build_button_open_look()));
    EXPECT_TRUE(visible(m().summon_button_open_look()));
    EXPECT_FALSE(window) << "the summon list makes its own window";
    EXPECT_TRUE(m().list_window());
    EXPECT_TRUE(m().monster_card(1, 1));
}

TEST_F(TrapMenu, TrapListReplacesTheSummonList) {
    tap(m().summon_button_closed_look());
    // A monster is selected first, so its two action buttons are on screen and must disappear
    // together with the cards.
    tap(m().monster_card(1, 1));
    const Ref window = m().list_window();
    open_traps();
    EXPECT_EQ(m().list_window(), window) << "the trap list keeps the window";
    for (int k = 1; k <= 6; ++k) {
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(m().monster_card(k, i));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m().level_changer_arrow(k, i));
    }
    for (int i = 1; i <= 18; ++i) EXPECT_FALSE(m().summon_level_text(i));
    EXPECT_FALSE(m().action_button(1));
    EXPECT_FALSE(m().action_button(2));
    EXPECT_TRUE(visible(m().summon_button_closed_look()));
    EXPECT_FALSE(visible(m().summon_button_open_look()));
    // The last card is there, so the list was built to its end.
    EXPECT_TRUE(m().trap_card(10, 1));
}

TEST_F(TrapMenu, OpeningEitherListClosesTheTrapDialog) {
    build_trap(1, 13);
    give_bar(1, 0.5);
    for (bool summon_list : {false, true}) {
        // The trap outlives the closing of its dialog, so the same tap opens the dialog again in
        // the second round.
        tap(gs().trap[1].image);
        ASSERT_TRUE(gs().confirmation_window);
        tap(summon_list ? m().summon_button_closed_look() : m().build_button_closed_look());
        EXPECT_FALSE(gs().confirmation_window);
        EXPECT_FALSE(gs().confirmation_text);
        EXPECT_FALSE(gs().confirmation_button[1]);
        EXPECT_FALSE(gs().confirmation_button[2]);
        // Closes the list just opened, so the second round starts from the plain menu as the first
        // did.
        tap(summon_list ? m().summon_button_open_look() : m().build_button_open_look());
    }
}

}  // namespace
}  // namespace castle::testing
