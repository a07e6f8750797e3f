// Health and magic bars at wave start: the monster's statistics, traps,
// amulets and visitors.
#include <gtest/gtest.h>

#include "combat/create_health_bar.h"
#include "support/combat_fixture.h"

namespace castle {
namespace combat_bars_test {

// The visitors' top row is expected at fractions of this width and height, such as W / 11 across
// and H / 35 down, so those expectations follow the platform's content size.
constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;

// Each test fills the shared game state through the helpers, runs create_health_bar with the
// number of visitors in the wave, and reads the bars and health back from that same state. Passing
// 0 leaves just the monster, traps and amulets to be handled.
class Bars : public test::CombatFixture {
protected:
    // The statistics test calls this again for every kind and level, so it has to work repeatedly
    // within one test, loading the module anew after the base fixture is set up.
    void SetUp() override {
        CombatFixture::SetUp();
        bars = plat::load_module<CreateHealthBar>(CreateHealthBar::kModule);
    }

    // Levels are stored per kind, at the kind's own index, while sprite and kind describe the one
    // monster present. The default position of 700, 300 is the one the bar positions in the
    // monster tests are worked out from.
    Ref summon(MonsterKind kind, int level, double x = 700, double y = 300) {
        Ref m = plat::new_image(view, "monster.png", 80, 80);
        m->x = x;
        m->y = y;
        gs().monster.sprite = m;
        gs().monster.kind = kind;
        gs().monster_current_level[static_cast<size_t>(monster_kind_index(kind))] = level;
        return m;
    }

    // The slot is both the array index and the trap's number. Current health is deliberately left
    // alone here, because a trap without health is how the tests recognise one that has not yet
    // stood at a wave start.
    Ref build_trap(size_t slot, const std::string& name, double x = 300, double y = 500) {
        Ref t = plat::new_image(view, "trap.png", 69, 84);
        t->x = x;
        t->y = y;
        auto& trap = gs().trap[slot];
        trap.image = t;
        trap.number = static_cast<int>(slot);
        trap.trap_name = parse_word<TrapKind>(name);
        return trap.image;
    }

    // A bar as the game draws it: the frame centred on x, the fill anchored
    // at its left end 20 left of it, both 40 x 9 on the same y.
    static void expect_bar(const Ref& frame, const Ref& fill, double x, double y, int fill_frame, double alpha,
                           const std::string& what) {
        SCOPED_TRACE(what);
        // A failed ASSERT leaves just this helper, not the calling test, but it does prevent the
        // reads below from going through an empty Ref.
        ASSERT_TRUE(frame);
        ASSERT_TRUE(fill);
        EXPECT_EQ(frame->sheet_frame, CreateHealthBar::kFrame);
        EXPECT_EQ(fill->sheet_frame, fill_frame);
        EXPECT_EQ(frame->image, CreateHealthBar::kSheetFile);
        for (const Ref& r : {frame, fill}) {
            // The sheet's frames are 40 x 6, so a drawn height of 9 means the image is stretched,
            // not shown at its native size.
            EXPECT_DOUBLE_EQ(r->width(), 40);
            EXPECT_DOUBLE_EQ(r->height(), 9);
            EXPECT_DOUBLE_EQ(r->y, y);
            EXPECT_DOUBLE_EQ(r->alpha, alpha);
        }
        EXPECT_DOUBLE_EQ(frame->x, x);
        // With the anchor at the left end, a change of width moves only the right end. For a bar
        // at x 700 the full fill runs from 680 to 720, the same right edge as the centred frame.
        EXPECT_DOUBLE_EQ(fill->anchor_x, 0);
        EXPECT_DOUBLE_EQ(fill->bounds().xMin, x - 20);
        EXPECT_DOUBLE_EQ(fill->bounds().xMax, frame->bounds().xMax) << "a full fill covers the frame";
    }

    std::shared_ptr<CreateHealthBar> bars;
};

// The four frames are stacked in a single column: one frame of 40 across, and 4 x 6 = 24 down.
TEST_F(Bars, SheetIsFourFramesOfFortyBySix) {
    const auto& s = *bars->sheet();
    EXPECT_EQ(s.path, "assets/graphics/gameplay/health_bar.png");
    EXPECT_EQ(std::tie(s.frame_width, s.frame_height, s.frame_count, s.sheet_width, s.sheet_height),
              std::make_tuple(40, 6, 4, 40, 24));
}

// Covers all thirty pairs of kind and level. The case's k is the kind's index in the maximum
// health and attack arrays, and height is how far above the monster's y the health bar stands: an
// Imp at y 300 has its bar at 275.
TEST_F(Bars, MonsterStatisticsAndBarByKindAndLevel) {
    struct Case {
        MonsterKind kind;
        int k;
        double height;
        std::array<std::array<double, 2>, 5> stats;  // health, attack by level
    };
    const Case cases[] = {
        {MonsterKind::Imp, 1, 25, {{{900, 65}, {1300, 80}, {1700, 95}, {2000, 110}, {2200, 125}}}},
        {MonsterKind::Poludnica, 2, 44, {{{850, 60}, {1200, 75}, {1650, 90}, {1900, 100}, {2100, 115}}}},
        {MonsterKind::Rangda, 3, 37, {{{1200, 80}, {1500, 90}, {1900, 105}, {2300, 125}, {2550, 145}}}},
        {MonsterKind::Medusa, 4, 37, {{{900, 100}, {1450, 140}, {1600, 160}, {1850, 180}, {2150, 200}}}},
        {MonsterKind::Wendigo, 5, 60, {{{1700, 60}, {2300, 70}, {2800, 85}, {3300, 95}, {4000, 110}}}},
        {MonsterKind::Headless, 6, 45, {{{1300, 80}, {1800, 100}, {2400, 120}, {2800, 140}, {3200, 160}}}},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(to_string(c.kind) + " level " + std::to_string(level));
            // A monster that already has a bar keeps its old statistics, so each pair needs a
            // fresh state or the first level's numbers would stay.
            SetUp();
            Ref m = summon(c.kind, level);
            bars->create_health_bar(0);
            // Levels count from 1 and the array from 0: Medusa at level 3 reads stats[2], health
            // 1600 and attack 160.
            const auto& st = c.stats[static_cast<size_t>(level - 1)];
            const auto k = static_cast<size_t>(c.k);
            EXPECT_EQ(gs().monster_healthpointmax[k], st[0]);
            EXPECT_EQ(gs().monster_ATK[k], st[1]);
            EXPECT_EQ(gs().monster_healthbar.health, st[0]);
            expect_bar(gs().monster_healthbar.frame, gs().monster_healthbar.fill, 700, 300 - c.height,
                       CreateHealthBar::kHealthFill, 0, "health bar");
            // Poludnica is the one kind with a magic bar; for the other five the frame must stay
            // empty.
            EXPECT_EQ(bool(gs().monster_magicbar.frame), c.kind == MonsterKind::Poludnica);
        }
    }
}

// The magic bar stands 35 above the monster and the health bar 44, so they are 9 apart, exactly
// one bar height, and stack without overlapping.
TEST_F(Bars, PoludnicaLevelThreeHasMagicAndBothBarsFadeIn) {
    summon(MonsterKind::Poludnica, 3);
    bars->create_health_bar(0);
    EXPECT_EQ(gs().monster_healthpointmax[2], 1650);
    EXPECT_EQ(gs().monster_ATK[2], 90);
    EXPECT_EQ(gs().monster_magicpointmax[2], 75);
    EXPECT_EQ(gs().monster_magicbar.health, 75);
    expect_bar(gs().monster_magicbar.frame, gs().monster_magicbar.fill, 700, 300 - 35, CreateHealthBar::kMagicFill, 0,
               "magic bar");
    plat::run_for_ms(1000);
    // Halfway through the fade the alpha is held to a broad range, which leaves the exact easing
    // open; after 2000 ms in total it must be exactly 1.
    EXPECT_GT(gs().monster_healthbar.fill->alpha, 0.3);
    EXPECT_LT(gs().monster_healthbar.fill->alpha, 0.7);
    plat::run_for_ms(1000);
    for (const Ref& r : {gs().monster_healthbar.frame, gs().monster_healthbar.fill, gs().monster_magicbar.frame,
                         gs().monster_magicbar.fill})
        EXPECT_DOUBLE_EQ(r->alpha, 1);
}

// The second call must recognise the monster by its existing bar and change nothing. Raising the
// level to 5 in between would give a maximum of 2200 if the statistics were read again, but 1300
// from level 2 has to remain.
TEST_F(Bars, StandingMonsterKeepsItsHealthAndBars) {
    summon(MonsterKind::Imp, 2);
    bars->create_health_bar(0);
    const Ref frame = gs().monster_healthbar.frame;
    gs().monster_healthbar.health = 300;
    gs().monster_current_level[1] = 5;
    bars->create_health_bar(0);
    EXPECT_EQ(gs().monster_healthbar.health, 300);
    EXPECT_EQ(gs().monster_healthpointmax[1], 1300);
    // Comparing the Refs shows that the frame is the same object, not a new one drawn in the same
    // place.
    EXPECT_EQ(gs().monster_healthbar.frame, frame);
    EXPECT_EQ(count_of(plat::Kind::Image), 1 + 2) << "the monster and its one bar";
}

TEST_F(Bars, NewSummonAfterTheBarWasRemovedGetsFreshStatisticsAndNoOrphans) {
    summon(MonsterKind::Imp, 1);
    bars->create_health_bar(0);
    // The monster died: its sprite and frame went, the fill was forgotten.
    plat::remove(gs().monster.sprite);
    // Only the frame is removed, so the old fill is still on the screen when the next monster
    // arrives. The missing frame is what makes the next call build new bars, and that call must
    // also clear the leftover fill.
    plat::remove(gs().monster_healthbar.frame);
    summon(MonsterKind::Rangda, 4);
    bars->create_health_bar(0);
    EXPECT_EQ(gs().monster_healthpointmax[3], 2300);
    // Rangda's sprite, frame and fill make three images; a forgotten Imp fill would make four.
    EXPECT_EQ(count_of(plat::Kind::Image), 1 + 2) << "the old fill was removed when replaced";
}

// Maximum health is kept by trap kind and current health by slot, so the two arrays are read with
// different indexes. Slot 17, for example, takes kinds[6], crazy_gas_room, whose maximum is at
// index 7.
TEST_F(Bars, EveryBuiltTrapSlotGetsItsBarAndFullHealthOnce) {
    struct Case {
        std::string name;
        size_t k;
        double height;
    };
    const Case kinds[] = {{"gas_room", 1, 43},       {"killer_pendulum", 2, 52}, {"gear_of_death", 3, 52},
                          {"death_by_water", 4, 52}, {"needles_rain", 5, 52},    {"death_spike", 6, 52},
                          {"crazy_gas_room", 7, 52}, {"heat_of_demon", 8, 43},   {"demonic_hair", 9, 52},
                          {"blood_harvest", 10, 52}};
    // Twenty slots go through the ten kinds twice, so two slots of one kind must each get their
    // own bar. They stand 50 apart, wider than the 40 of a bar.
    for (size_t slot = 1; slot <= 20; ++slot) build_trap(slot, kinds[(slot - 1) % 10].name, 50.0 * slot, 400);
    bars->create_health_bar(0);
    for (size_t slot = 1; slot <= 20; ++slot) {
        const Case& c = kinds[(slot - 1) % 10];
        SCOPED_TRACE("slot " + std::to_string(slot) + " " + c.name);
        EXPECT_EQ(gs().trap_currentHP[slot], gs().trap_healthpointmax[c.k]);
        expect_bar(gs().trap_healthbar_frame[slot], gs().trap_healthbar[slot], 50.0 * slot, 400 - c.height,
                   CreateHealthBar::kWearFill, 0, "trap bar");
    }
    plat::run_for_ms(2000);
    EXPECT_DOUBLE_EQ(gs().trap_healthbar[20]->alpha, 1);

    // Worn traps keep their wear at the next wave start.
    gs().trap_currentHP[17] = 10;
    // Slot 17 already has its bar and health, so this call must not refill the 10 it has left.
    bars->create_health_bar(0);
    EXPECT_EQ(gs().trap_currentHP[17], 10);
}

// One call has to treat the slots separately: slot 1 keeps its worn 700, slot 2 is new and gets
// full health, and slot 3, where nothing was built, stays empty.
TEST_F(Bars, TrapBuiltBetweenWavesGetsOnlyItsOwnBar) {
    build_trap(1, "gas_room");
    bars->create_health_bar(0);
    gs().trap_currentHP[1] = 700;
    build_trap(2, "killer_pendulum", 500, 400);
    EXPECT_FALSE(gs().trap_currentHP[2]) << "built this build phase: no health until its wave starts";
    bars->create_health_bar(0);
    EXPECT_EQ(gs().trap_currentHP[1], 700);
    EXPECT_EQ(gs().trap_currentHP[2], gs().trap_healthpointmax[2]);
    EXPECT_DOUBLE_EQ(gs().trap_healthbar_frame[2]->y, 400 - 52);
    EXPECT_FALSE(gs().trap_currentHP[3]);
    EXPECT_FALSE(gs().trap_healthbar_frame[3]);
}

// Amulet k is put at level k and health is 500 per level, giving 500, 1000 and 1500. The bars
// stand 65 above each amulet, so the first is at y 335.
TEST_F(Bars, AmuletsGetHealthByLevelOncePerLevel) {
    gs().amulet_level = {1, 2, 3};
    place_amulet(1, 200, 400);
    place_amulet(2, 600, 300);
    place_amulet(3, 900, 200);
    bars->create_health_bar(0);
    const double xs[] = {200, 600, 900}, ys[] = {400, 300, 200};
    for (int k = 1; k <= 3; ++k) {
        // The three amulets have separately named records instead of an array, so the loop picks
        // the record by number.
        auto& rec = k == 1 ? gs().amulet_destruction_healthbar
                           : k == 2 ? gs().amulet_prosperity_healthbar : gs().amulet_madness_healthbar;
        EXPECT_EQ(rec.health, 500.0 * k);
        expect_bar(rec.frame, rec.fill, xs[k - 1], ys[k - 1] - 65, CreateHealthBar::kWearFill, 0,
                   "amulet " + std::to_string(k));
    }
    gs().amulet_destruction_healthbar.health = 20;
    // A second wave start at the same level must leave the 20 as it is.
    bars->create_health_bar(0);
    EXPECT_EQ(gs().amulet_destruction_healthbar.health, 20);
}

// The first amulet has no place on the field, so it must get neither health nor images, while the
// second is served as usual.
TEST_F(Bars, UnplacedAmuletGetsNothing) {
    place_amulet(2, 600, 300);
    bars->create_health_bar(0);
    EXPECT_FALSE(gs().amulet_destruction_healthbar.health);
    EXPECT_FALSE(gs().amulet_destruction_healthbar.frame);
    EXPECT_TRUE(gs().amulet_prosperity_healthbar.frame);
}

TEST_F(Bars, VisitorsBarsByHealthAndMagic) {
    // A wave of three with a caster as visitor 2, and a magic maximum of 0
    // for visitor 3.
    for (int i = 1; i <= 3; ++i) {
        make_visitor(i, sequences->type_a_sequenceData, 100.0 * i, 600);
        // The maxima 101, 102 and 103 differ so that a value copied from the wrong visitor would
        // show.
        gs().enemy_healthpointmax[static_cast<size_t>(i)] = 100.0 + i;
    }
    gs().enemy_magicpointmax[2] = 80;
    gs().enemy_magicpointmax[3] = 0;
    // The argument limits the work to visitors 1 to 3; visitor 4 must have no bar afterwards.
    bars->create_health_bar(3);

    struct Case {
        const char* what;
        Ref frame, fill;
        double x, y;
        int fill_frame;
    };
    auto& s = gs();
    // World bars stand below the visitor: health at 600 + 35 = 635 and magic 8 lower at 643. In
    // the top row health stands at H / 35, but a caster's health moves up 10 to leave that line to
    // the magic bar. Fill frame 2 is health, 3 is magic.
    const Case cases[] = {
        {"1 world health", s.enemy_healthbar_frame[1], s.enemy_healthbar[1], 100, 635, 2},
        {"1 top health", s.enemy_healthbar_frame_UI[1], s.enemy_healthbar_UI[1], W / 11, H / 35, 2},
        {"2 world health", s.enemy_healthbar_frame[2], s.enemy_healthbar[2], 200, 635, 2},
        {"2 world magic", s.enemy_magicbar_frame[2], s.enemy_magicbar[2], 200, 643, 3},
        {"2 top health", s.enemy_healthbar_frame_UI[2], s.enemy_healthbar_UI[2], W / 6.1, H / 35 - 10, 2},
        {"2 top magic", s.enemy_magicbar_frame_UI[2], s.enemy_magicbar_UI[2], W / 6.1, H / 35, 3},
        {"3 world health", s.enemy_healthbar_frame[3], s.enemy_healthbar[3], 300, 635, 2},
        {"3 top health", s.enemy_healthbar_frame_UI[3], s.enemy_healthbar_UI[3], W / 4.2, H / 35, 2},
    };
    for (const Case& c : cases) expect_bar(c.frame, c.fill, c.x, c.y, c.fill_frame, 0, c.what);
    // A magic maximum of 0 counts the same as none: no frame, no fill and no current magic.
    for (size_t i : {1u, 3u}) {
        EXPECT_FALSE(s.enemy_magicbar_frame[i]) << i;
        EXPECT_FALSE(s.enemy_magicbar_UI[i]) << i;
        EXPECT_FALSE(s.enemy_currentMP[i]) << i;
    }
    EXPECT_EQ(s.enemy_currentHP[1], 101);
    EXPECT_EQ(s.enemy_currentHP[3], 103);
    EXPECT_EQ(s.enemy_currentMP[2], 80);
    EXPECT_FALSE(s.enemy_healthbar[4]);

    // Visitor bars are not faded in here; the intros show them.
    plat::run_for_ms(2500);
    EXPECT_DOUBLE_EQ(s.enemy_healthbar[1]->alpha, 0);
    EXPECT_DOUBLE_EQ(s.enemy_magicbar_UI[2]->alpha, 0);
}

// The x in the top row depends on the visitor's number alone. All six stand at the same world
// position, yet the shrinking divisors, from 11 to 2.17, spread their bars from left to right.
TEST_F(Bars, TopRowStandsAtTheSixDivisors) {
    const double d[] = {11, 6.1, 4.2, 3.2, 2.59, 2.17};
    for (int i = 1; i <= 6; ++i) {
        make_visitor(i, sequences->type_a_sequenceData, 100, 600);
        gs().enemy_healthpointmax[static_cast<size_t>(i)] = 100;
    }
    bars->create_health_bar(6);
    for (size_t i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(gs().enemy_healthbar_frame_UI[i]->x, W / d[i - 1]) << i;
}

TEST_F(Bars, RemakingVisitorBarsRemovesTheOldImages) {
    make_visitor(1, sequences->type_c_sequenceData, 100, 600, 100);
    gs().enemy_healthpointmax[1] = 100;
    gs().enemy_magicpointmax[1] = 50;
    bars->create_health_bar(1);
    const int images = count_of(plat::Kind::Image);
    EXPECT_EQ(images, 8) << "a caster's four bars of two images";
    // A Ref tests false once its display object has been removed, so this copy can show that the
    // old fill is gone even after the state points to the new one.
    const Ref old_world = gs().enemy_healthbar[1];
    bars->create_health_bar(1);
    EXPECT_EQ(count_of(plat::Kind::Image), images);
    EXPECT_FALSE(old_world) << "the replaced fill is gone from the screen";
}

TEST_F(Bars, VisitorTwoBroughtBackToLife) {
    make_visitor(2, sequences->type_c_sequenceData, 400, 600, 100);
    gs().enemy_healthpointmax[2] = 500;
    gs().enemy_magicpointmax[2] = 60;
    bars->create_health_bar(2);
    const Ref top = gs().enemy_healthbar_UI[2];
    gs().enemy_currentHP[2] = 0;
    gs().enemy_currentMP[2] = 5;
    // The visitor is moved before the call, so the new world bars must be placed from its present
    // x of 450, not from where the old bars stood.
    gs().enemy[2]->x = 450;
    const int images = count_of(plat::Kind::Image);

    bars->create_enemy2_health_bar();
    EXPECT_EQ(gs().enemy_currentHP[2], 500);
    EXPECT_EQ(gs().enemy_currentMP[2], 60);
    expect_bar(gs().enemy_healthbar_frame[2], gs().enemy_healthbar[2], 450, 635, 2, 0, "world health");
    expect_bar(gs().enemy_magicbar_frame[2], gs().enemy_magicbar[2], 450, 643, 3, 0, "world magic");
    EXPECT_EQ(gs().enemy_healthbar_UI[2], top) << "the top row is left as it was";
    // Two world bars of two images each are removed and four new images made, so the total stays
    // equal.
    EXPECT_EQ(count_of(plat::Kind::Image), images) << "the replaced world bars were removed";
}

// Unlike the revival of visitor 2, this call fills health only. Magic stays at 7 and no magic bar
// is made, so the top health bar stands at H / 35 itself, without the shift of 10 a caster
// otherwise gets.
TEST_F(Bars, VisitorsThreeAndFourRefilled) {
    for (int i : {3, 4}) {
        make_visitor(i, sequences->type_c_sequenceData, 100.0 * i, 600, 100);
        gs().enemy_healthpointmax[static_cast<size_t>(i)] = 300;
        gs().enemy_magicpointmax[static_cast<size_t>(i)] = 40;
        gs().enemy_currentHP[static_cast<size_t>(i)] = 12;
        gs().enemy_currentMP[static_cast<size_t>(i)] = 7;
    }
    bars->create_enemy_3_4_health_bar();
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ(gs().enemy_currentHP[i], 300);
        EXPECT_EQ(gs().enemy_currentMP[i], 7) << "magic untouched";
        EXPECT_FALSE(gs().enemy_magicbar[i]);
        expect_bar(gs().enemy_healthbar_frame_UI[i], gs().enemy_healthbar_UI[i], W / (i == 3 ? 4.2 : 3.2), H / 35,
                   2, 0, "top health");
    }
}

}  // namespace
}  // namespace castle
