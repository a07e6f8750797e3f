// The level scene's load: starting resources, castle upgrades, the order in
// which modules load and the screen is made.
#include <gtest/gtest.h>

#include "shell/level_shared_library.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_test {

using Resources = ShellTest;

// One level's expected figures after load: the plain values, then the same two with the castle
// upgrade. The upgraded ones are a quarter higher, so level 10's blood goes from 150 to 187.5 and
// its gold from 2200 to 2750. The bonus has no upgraded form.
struct Start {
    int level;
    // Rows are filled by position and these are all doubles, so a swapped pair compiles silently:
    // blood comes before gold here and in the line below.
    double blood, gold, bonus;
    double blood_upgraded, gold_upgraded;
};
constexpr Start kStarts[] = {
    {1, 60, 1000, 0, 75, 1250},       {2, 60, 1100, 0, 75, 1375},       {10, 150, 2200, 8, 187.5, 2750},
    {11, 150, 2000, 8, 187.5, 2500},  {12, 150, 2200, 9, 187.5, 2750},  {13, 150, 2300, 9, 187.5, 2875},
    {14, 150, 2300, 10, 187.5, 2875}, {15, 200, 2500, 10, 250, 3125},   {16, 200, 2800, 10, 250, 3500},
    {17, 225, 3000, 11, 281.25, 3750}, {18, 240, 3000, 11, 300, 3750},  {19, 240, 3000, 12, 300, 3750},
    {20, 300, 4000, 12, 375, 5000},
};

TEST_F(Resources, EveryLevelWithEachCastleUpgrade) {
    for (const Start& st : kStarts)
        for (int upgrades = 0; upgrades < 4; ++upgrades) {
            // The counter is a two-bit mask, bit 0 for gold and bit 1 for blood, so 0 to 3 covers
            // neither, gold alone, blood alone and both.
            const bool gold_up = upgrades & 1, blood_up = upgrades & 2;
            SCOPED_TRACE("level " + std::to_string(st.level) + " gold " + std::to_string(gold_up) + " blood " +
                         std::to_string(blood_up));
            // Both flags are written on each pass, before the level is entered, since the load
            // applies them and the previous pass left its own values behind.
            gs().castle_gold_upgraded = gold_up;
            gs().castle_blood_upgraded = blood_up;
            enter(st.level);
            EXPECT_EQ(gs().magic_blood, blood_up ? st.blood_upgraded : st.blood);
            EXPECT_EQ(gs().gold, gold_up ? st.gold_upgraded : st.gold);
            // The base stays at the level's plain figure even when the purse is raised: level 10
            // with the gold upgrade holds 2750 gold over a base of 2200.
            EXPECT_EQ(gs().base_gold, st.gold);
            EXPECT_EQ(gs().completion_bonus, st.bonus);
        }
}

TEST_F(Resources, UpgradesStopAtTheCounterCaps) {
    // The quarter is added first and the cap applied after: 8000 becomes 10000 and is cut to 9999,
    // while 7999 becomes 9998.75 and is kept with its fraction. Blood does the same against 999.
    struct Case {
        double gold, blood, gold_after, blood_after;
    } cases[] = {
        {8000, 800, 9999, 999},        // above the caps
        {7999.2, 799.2, 9999, 999},    // exactly at them
        {7999, 799, 9998.75, 998.75},  // just below stays as computed
    };
    for (const Case& c : cases) {
        // A copy of level 10's row, so that the changed amounts do not reach the shared table.
        LevelConfig cfg = *find_level_config(10);
        cfg.gold = c.gold;
        cfg.magic_blood = c.blood;
        gs().castle_gold_upgraded = gs().castle_blood_upgraded = true;
        // The factory captures cfg by reference, so it must not run once this iteration's cfg is
        // gone.
        plat::register_scene("level_cap", [&cfg] { return std::make_unique<LevelScene>(cfg); });
        plat::goto_scene("level_cap");
        EXPECT_EQ(gs().gold, c.gold_after);
        EXPECT_EQ(gs().magic_blood, c.blood_after);
        EXPECT_EQ(gs().base_gold, c.gold);
        // Leave before removing: the lookup needs the name still registered, and the next case
        // registers the same name again.
        plat::find_scene("level_cap")->exit();
        plat::remove_scene("level_cap");
    }
}

TEST_F(Resources, SkullsAreRecordedAsTheyStandAtLoad) {
    gs().skull = 17;
    // The load both records the count and leaves it unspent, which is why the recorded and the
    // live value are compared with the same 17.
    EXPECT_EQ(enter(12).skull_at_load(), 17);
    EXPECT_EQ(gs().skull, 17);
}

using Loading = ShellTest;

// Each loader notes which of the level's modules are already loaded.
TEST_F(Loading, ModulesLoadInTheLevelsOrder) {
    std::vector<std::string> seen;
    // Builds a line such as "level code: roomselector_check ...". The modules appear in this fixed
    // list's order, not in the order they loaded; the load order shows in which names are present
    // from one snapshot to the next.
    auto snapshot = [&seen](const std::string& who) {
        std::string s = who + ":";
        for (const char* m : {"roomselector_check", "resources_number_creator", "build_menu_creator",
                              "monster_enemy_action_collision", "level_10_scenario", "level_shared_library"})
            if (plat::module_loaded(m)) s += std::string(" ") + m;
        seen.push_back(s);
    };
    // The replaced loaders capture locals of this test by reference, so they may run only while
    // its body does. Each returns a callable that does nothing, enough for the load to go on.
    shared_module_loaders().create_health_bar = [&] {
        snapshot("create_health_bar");
        return std::function<void(int)>([](int) {});
    };
    shared_module_loaders().textbox_creator = [&] {
        snapshot("textbox_creator");
        return std::function<void()>([] {});
    };
    shared_module_loaders().amulet_collision = [&] { snapshot("amulet_collision"); };
    give_wave_code(10);
    // Taken by value before the entry is replaced, so the wrapper calls the earlier loader and not
    // itself.
    const LevelCodeLoader inner = *level_code_loader(10);
    set_level_code(10, 4, [&, inner] {
        snapshot("level code");
        return inner();
    });
    enter(10);
    // The health bar's loader runs before the collision module is in, the level's code after it,
    // and the last two once the scenario is loaded too. No snapshot names level_shared_library.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "create_health_bar: roomselector_check resources_number_creator build_menu_creator",
                        "level code: roomselector_check resources_number_creator build_menu_creator "
                        "monster_enemy_action_collision",
                        "textbox_creator: roomselector_check resources_number_creator build_menu_creator "
                        "monster_enemy_action_collision level_10_scenario",
                        "amulet_collision: roomselector_check resources_number_creator build_menu_creator "
                        "monster_enemy_action_collision level_10_scenario",
                    }));
    // Absent from the last snapshot but present now, so the library loads after the amulet
    // collision's loader has run.
    EXPECT_TRUE(plat::module_loaded("level_shared_library"));
}

TEST_F(Loading, CreateBuildsTheScreenThenOpensTheAmuletMenu) {
    enter(1);
    // The whole list is compared, so an extra, missing or reordered call fails, not just a wrong
    // one.
    EXPECT_EQ(without_frame_bookkeeping(calls),
              (std::vector<std::string>{
                  "level_shared_library.create_level", "level_shared_library.create_help_text",
                  "level_shared_library.create_masks", "level_shared_library.create_magic_button",
                  "resources_number_creator.create_gold_number", "resources_number_creator.create_blood_number",
                  "resources_number_creator.create_skull_number", "build_menu_creator.create_amulet_menu"}));
    EXPECT_EQ(gs().screenGroup, scene(1).view);
    EXPECT_EQ(gs().eyes_of_evil_texts[2], "Hunter");
    EXPECT_EQ(gs().eyes_of_evil_texts2[4], PreviewCount(3));
}

TEST_F(Loading, PreviewTextsAreTheLevelsOwn) {
    enter(2);
    // A count is held as a number or as a text, and the leading space belongs to this text.
    EXPECT_EQ(gs().eyes_of_evil_texts2[2], PreviewCount(" 2|1"));
    EXPECT_EQ(gs().eyes_of_evil_texts2[3], PreviewCount(2));
    EXPECT_EQ(gs().eyes_of_evil_texts[3], "Hunter\n  Dog");
    // Entering a second level in the same test shows that its texts replace those level 2 left:
    // the count at index 3 goes from 2 to 3.
    enter(14);
    EXPECT_EQ(gs().eyes_of_evil_texts[3], "Pries\nDemon Hunter");
    EXPECT_EQ(gs().eyes_of_evil_texts2[4], PreviewCount("1|1"));
    EXPECT_EQ(gs().eyes_of_evil_texts2[3], PreviewCount(3));
    // The window shows the first wave's visitors in the amulet phase.
    EXPECT_EQ(gs().eyes_of_evil_text1->text(), "Priest\nAcolyte");
    EXPECT_EQ(gs().eyes_of_evil_text2->text(), "2|2 visitors");
}

TEST_F(Loading, TheCastleHasItsFloorsDoorsAndRooms) {
    for (bool big : {false, true}) {
        gs().castle_size_upgraded = big;
        LevelScene& s = enter(11);
        // The size upgrade adds four doors and, further down, five rooms.
        const int doors = big ? 20 : 16;
        // Runs to 20 for both sizes, so the small castle must also leave doors 17 to 20 empty.
        for (int d = 1; d <= 20; ++d) {
            EXPECT_EQ(static_cast<bool>(gs().door[d]), d <= doors) << d;
            EXPECT_EQ(static_cast<bool>(gs().door_anim[d]), d <= doors) << d;
        }
        // Door 16 (20) opens the lord's room, at the right end of the top floor.
        EXPECT_GT(gs().door_anim[doors]->x, 900);
        // Y grows downwards, so a smaller y is a higher floor.
        EXPECT_LT(gs().door_anim[doors]->y, gs().door_anim[1]->y);
        auto lib = plat::load_module<LevelSharedLibrary>("level_shared_library");
        for (int room = 1; room <= 25; ++room) EXPECT_EQ(static_cast<bool>(lib->room_area(room)), room <= (big ? 25 : 20));
        // Visitors enter in room 3, on the ground floor.
        EXPECT_EQ(plat::hit_test(lib->room_area(3)->x, lib->room_area(3)->y), lib->room_area(3));
        EXPECT_TRUE(gs().wave_counter);
        // Frame 1 is the counter before a wave has started; starting wave 1 moves it to frame 2.
        EXPECT_EQ(gs().wave_counter->sheet_frame, 1);
        EXPECT_TRUE(gs().ui_bar[2]);
        // The bar is already made at load but fully transparent.
        EXPECT_EQ(gs().ui_bar[2]->alpha, 0);
        EXPECT_TRUE(gs().gold_background);
        (void)s;
    }
}

// A level built out of order offers exactly the waves that have code.
TEST(LevelCodeTable, WavesReadyByPrefixOrByNumber) {
    // Readiness comes from what was registered, not from what the loader returns: this one yields
    // an empty LevelCode and its waves still count as ready.
    const LevelCodeLoader none = [] { return LevelCode{}; };
    struct Case {
        int level;
        std::vector<int> waves;  // empty: by prefix
        int prefix;
        std::array<bool, 4> ready;
    };
    // A prefix of 3 readies waves 1 to 3, 0 readies none, and 9 goes past the last wave and simply
    // readies all four.
    const std::vector<Case> cases = {
        {91, {}, 0, {false, false, false, false}},
        {92, {}, 3, {true, true, true, false}},
        {93, {}, 9, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        set_level_code(c.level, c.prefix, none);
        for (int w = 1; w <= 4; ++w) EXPECT_EQ(wave_code_ready(c.level, w), c.ready[w - 1]) << c.level << " " << w;
        clear_level_code(c.level);
    }
    set_level_code(94, {2, 4, 7}, none);
    // Asks one number beyond each end as well, so 0 and 5 must answer false.
    for (int w = 0; w <= 5; ++w) EXPECT_EQ(wave_code_ready(94, w), w == 2 || w == 4) << w;
    clear_level_code(94);
    // A cleared level answers false, also for a wave that was ready before.
    EXPECT_FALSE(wave_code_ready(94, 2));
}

}  // namespace
}  // namespace castle::testing
