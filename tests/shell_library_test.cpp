// The level library as the player meets it: the build phase opening, wave
// results with their rewards, the level's end, and the counters.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "shell/build_menu_creator.h"
#include "shell/level_shared_library.h"
#include "widgets/resources_number_creator.h"
#include "tests/support/shell_harness.h"

namespace castle::testing {
namespace shell_library_test {

// The helpers move the level along by setting the phase or the script and then stepping a frame,
// because the library reacts inside the frame. Taps go through the platform's input, so a button's
// own handler runs as it does for the player. Each test enters the level itself, since several
// must set skulls or upgrades before loading.
class Library : public ShellTest {
protected:
    std::shared_ptr<LevelSharedLibrary> lib() { return plat::load_module<LevelSharedLibrary>("level_shared_library"); }
    // The two phases are set a frame apart, so that the frame code sees the change from placed
    // amulets to building, which is what opens the build phase.
    void finish_amulet_phase() {
        gs().game_state = Phase::AmuletPlaced;
        plat::step_frame();
        gs().game_state = Phase::TrapAndSummonPlacement;  // the next button's release
        plat::step_frame();
    }
    // One frame starts the wave and the next ends it. The game is left with the result window
    // open; going on to the build phase takes a tap on the result button.
    void play_wave(int k) {
        press_start(k);
        plat::step_frame();
        script.end_wave = true;
        plat::step_frame();
    }
    // Taps the object's own position and steps one frame so the effect can be checked. A missing
    // object ends this helper with a failure, but the calling test runs on.
    void tap(const Ref& r) {
        ASSERT_TRUE(r);
        plat::inject_tap(r->x, r->y);
        plat::step_frame();
    }
    // Lists the build menu calls first and the start button calls after them, whatever their order
    // in the log. So the comparisons check which were made and how often, not which came first. A
    // mark of 0 covers the whole log.
    std::vector<std::string> openings(size_t mark = 0) {
        std::vector<std::string> v = calls_named(CallName::CreateBuildMenu, mark);
        for (auto& c : calls_named(CallName::CreateStartGameButton, mark)) v.push_back(c);
        return v;
    }
};

TEST_F(Library, TheBuildPhaseOpensOnceWhenTheAmuletsAreDone) {
    enter(1);
    finish_amulet_phase();
    EXPECT_EQ(openings(), (std::vector<std::string>{"build_menu_creator.create_build_menu",
                                                    "build_menu_creator.create_start_game_button"}));
    // Placements come back to the build state without a second opening.
    const size_t mark = calls.size();
    // Goes away from the build phase and back twice, by a trap and by a monster. Merely returning
    // to the phase must not open it again.
    for (const Phase st : {Phase::GasRoomPlacement, Phase::TrapAndSummonPlacement, Phase::ImpPlacement,
                           Phase::TrapAndSummonPlacement}) {
        gs().game_state = st;
        plat::step_frame();
    }
    EXPECT_TRUE(openings(mark).empty());
}

TEST_F(Library, AWaveWithoutCodeIsNotOffered) {
    // With code for two of its four waves the level as a whole is not playable, yet waves 1 and 2
    // are still offered.
    give_wave_code(2, 2);
    enter(2);
    EXPECT_FALSE(level_playable(2));
    finish_amulet_phase();
    // One build menu and one start button.
    EXPECT_EQ(openings().size(), 2u);
    play_wave(1);
    tap(lib()->result_button());
    play_wave(2);
    // Marked after wave 2 is over, so what follows is the opening for wave 3, which has no code:
    // the menu comes without a start button, and the help text tells the player why.
    const size_t mark = calls.size();
    tap(lib()->result_button());
    EXPECT_EQ(openings(mark), (std::vector<std::string>{"build_menu_creator.create_build_menu"}));
    EXPECT_EQ(lib()->help_text()->text(),
              "Build traps and summon a monster. The next visitors are not on their way yet.");
    // With no code at all only the build menu opens.
    clear_level_code(20);
    enter_level(20);
    const size_t mark20 = calls.size();
    finish_amulet_phase();
    EXPECT_EQ(openings(mark20), (std::vector<std::string>{"build_menu_creator.create_build_menu"}));
    EXPECT_FALSE(level_playable(20));
    give_wave_code(20);
    EXPECT_TRUE(level_playable(20));
}

TEST_F(Library, AWaveResultPaysTheRewardsAndLeadsBackToTheBuildPhase) {
    enter(13);  // base gold 2300: each visitor brings 230 gold and 5 blood
    finish_amulet_phase();
    // Read after the amulet phase and right before the wave, so the difference is the wave's
    // reward alone: 3 * 230 = 690 gold and 3 * 5 = 15 blood.
    const double gold = gs().gold, blood = gs().magic_blood;
    play_wave(1);
    EXPECT_EQ(gs().gold, gold + 3 * 230);
    EXPECT_EQ(gs().magic_blood, blood + 3 * 5);
    EXPECT_EQ(gs().game_state, Phase::WaveResult);
    Ref button = lib()->result_button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->button.label, "Continue");
    // The castle beneath takes no tap while the result is shown.
    gs().game_state = Phase::GasRoomPlacement;
    plat::inject_tap(lib()->room_area(4)->x, lib()->room_area(4)->y);
    plat::step_frame();
    EXPECT_FALSE(gs().trap_dummy.preview);
    // The phase was changed just to make a room tap meaningful; the button below needs the result
    // phase back.
    gs().game_state = Phase::WaveResult;

    const size_t mark = calls.size();
    tap(button);
    // The handler removed the button, so this copy reads false.
    EXPECT_FALSE(button);
    EXPECT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    EXPECT_EQ(openings(mark), (std::vector<std::string>{"build_menu_creator.create_build_menu",
                                                        "build_menu_creator.create_start_game_button"}));
}

TEST_F(Library, AVisitorIsPaidWhenItDies) {
    enter(10);
    press_start(1);
    plat::step_frame();
    // Visitor 1 is seen alive for a frame before it dies, so the payment can be pinned to the
    // change to Dead.
    gs().enemy_status[1] = Status::Calm;
    plat::step_frame();
    const double gold = gs().gold;
    gs().enemy_status[1] = Status::Dead;
    plat::step_frame();
    EXPECT_EQ(gs().gold, gold + 220);
    // The wave has two visitors, and its end pays for the one left. Paying visitor 1 again would
    // give 3 * 220 = 660 in place of 440.
    script.end_wave = true;
    plat::step_frame();
    EXPECT_EQ(gs().gold, gold + 2 * 220);  // visitor 1 is not paid twice
}

TEST_F(Library, RewardsStopAtTheCaps) {
    enter(20);
    // Leaves 99 gold and 1 blood below the caps. A single visitor's 5 blood would already make
    // 1003, which must be cut to 999.
    gs().gold = 9900;
    gs().magic_blood = 998;
    play_wave(1);
    EXPECT_EQ(gs().gold, 9999);
    EXPECT_EQ(gs().magic_blood, 999);
}

TEST_F(Library, TheFourthWaveEndsTheLevelWithItsBonus) {
    gs().skull = 40;
    enter(19);
    finish_amulet_phase();
    // The result button is tapped after the first three waves; the fourth result stays open
    // because its button is the one under test.
    for (int k = 1; k <= 3; ++k) {
        play_wave(k);
        tap(lib()->result_button());
    }
    play_wave(4);
    // The bonus is already paid when the window appears, before any tap.
    EXPECT_EQ(gs().skull, 40 + 12);
    Ref button = lib()->result_button();
    EXPECT_EQ(button->button.label, "Level Select");
    tap(button);
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_FALSE(plat::module_loaded("level_19_controller"));
}

TEST_F(Library, TheBonusStopsAtTheSkullCap) {
    // Leaves room for 4 skulls, so the bonus is paid in part: 999, neither the full sum nor
    // nothing.
    gs().skull = 995;
    enter(18);
    for (int k = 1; k <= 4; ++k) play_wave(k);
    EXPECT_EQ(gs().skull, 999);
}

// The result window tells what the wave brought, and at the level's end
// what the whole level brought; a line with nothing to tell is left out.
struct ResultCase {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int waves;  // played in a row: the fourth ends the level
    // A visitor brings a tenth of the base gold, so 2000 means 200 each. The skulls are the stock
    // before the level is entered.
    double base_gold, skull;
    // The expected lines from top to bottom, in exactly this wording.
    std::vector<std::string> lines;
};

class ResultLines : public Library, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultLines, TellOnlyWhatTheWaveBrought) {
    const ResultCase& c = GetParam();
    gs().skull = c.skull;
    enter(19);  // one visitor in the first wave, four in the last; a bonus of 12 skulls
    finish_amulet_phase();
    // Set after entering, because a level brings its own base gold when it loads.
    gs().base_gold = c.base_gold;
    for (int k = 1; k <= c.waves; ++k) {
        // Closes the window of the wave before, not that of the last one, so the last window is
        // still open to be read.
        if (k > 1) tap(lib()->result_button());
        play_wave(k);
    }
    std::vector<std::string> shown;
    // Keeps the texts of the form "label: value" and passes over headings, button labels and other
    // objects of the window.
    for (const Ref& r : lib()->result_objects())
        if (r->kind == plat::Kind::Text && r->text().find(": ") != std::string::npos) shown.push_back(r->text());
    EXPECT_EQ(shown, c.lines);
}

// The second wave reports its own 2 visitors, not the 3 so far. The level's end sums all four: 9
// visitors, 9 * 200 = 1800 gold and 9 * 5 = 45 blood. With no base gold the gold line goes while
// the blood line stays.
const ResultCase kResults[] = {
    {"AWave", 1, 2000, 40, {"Visitors defeated: 1", "Gold earned: 200", "Magic blood earned: 5"}},
    {"NoGold", 1, 0, 40, {"Visitors defeated: 1", "Magic blood earned: 5"}},
    {"TheSecondWave", 2, 2000, 40, {"Visitors defeated: 2", "Gold earned: 400", "Magic blood earned: 10"}},
    // The level's four waves: 1, 2, 2 and 4 visitors.
    {"TheLevelsEnd", 4, 2000, 40,
     {"Visitors defeated: 9", "Gold earned: 1800", "Magic blood earned: 45", "Completion bonus: 12 skulls"}},
    // The skull cap takes the whole bonus.
    {"TheLevelsEndAtTheSkullCap", 4, 2000, 999, {"Visitors defeated: 9", "Gold earned: 1800", "Magic blood earned: 45"}},
};

// GoogleTest finds this by the argument's namespace, so it must stay beside ResultCase. Failures
// then print the case's name and not its raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Library, ResultLines, ::testing::ValuesIn(kResults),
                         [](const ::testing::TestParamInfo<ResultCase>& i) { return std::string(i.param.name); });

TEST_F(Library, TheMagicPanelOpensOnlyDuringAWave) {
    enter(1);
    finish_amulet_phase();
    Ref button = lib()->magic_button();
    tap(button);
    // Before the wave the button is there and takes the tap, but the panel stays hidden.
    EXPECT_EQ(gs().ui_bar[2]->alpha, 0);
    press_start(1);
    plat::step_frame();
    tap(button);
    EXPECT_EQ(gs().ui_bar[2]->alpha, 1);
    EXPECT_EQ(gs().ui_bar[1]->alpha, 1);
    tap(lib()->ui_switch_button());
    plat::step_frame();
    EXPECT_EQ(gs().ui_bar[1]->alpha, 0);
    // The panel is still open here, so the wave's end itself has to close it and take the switch
    // away.
    script.end_wave = true;
    plat::step_frame();
    EXPECT_EQ(gs().ui_bar[2]->alpha, 0);
    EXPECT_FALSE(lib()->ui_switch_button());
}

// The counter's words say what its number counts: the waves won while the
// player builds, the wave under way while it runs.
TEST_F(Library, TheWaveCounterSaysWhatItCounts) {
    enter(1);
    // The counter's sheet starts at frame 1 for the digit 0, hence the minus one. Reading words
    // and number together catches a change of one without the other.
    auto reads = [&] {
        return lib()->wave_counter_words(1)->text() + " " + std::to_string(gs().wave_counter->sheet_frame - 1) + " " +
               lib()->wave_counter_words(2)->text();
    };
    EXPECT_EQ(reads(), "Waves won 0 of 4");
    finish_amulet_phase();
    EXPECT_EQ(reads(), "Waves won 0 of 4");
    play_wave(1);
    // While the result window is open the counter still names the wave just played. Continue turns
    // it into the waves won.
    EXPECT_EQ(reads(), "Wave 1 of 4");
    tap(lib()->result_button());
    EXPECT_EQ(reads(), "Waves won 1 of 4");
    press_start(2);
    plat::step_frame();
    EXPECT_EQ(reads(), "Wave 2 of 4");
}

// The bars' switch shows whether the bars show, and flips with them.
TEST_F(Library, TheBarSwitchShowsTheBarsState) {
    enter(1);
    finish_amulet_phase();
    press_start(1);
    plat::step_frame();
    const Ref button = lib()->ui_switch_button();
    ASSERT_TRUE(button);
    // The bars show when the wave starts, so the first tap hides them, the second brings them back
    // and the third hides them again.
    for (const bool shown : {false, true, false}) {
        tap(button);
        plat::step_frame();
        EXPECT_EQ(gs().ui_bar[1]->alpha, shown ? 1 : 0);
        // Frames 1 and 2 are the normal and pressed look while the bars show, 3 and 4 the same
        // pair while they are hidden. A tap must change both, or the press would flash the wrong
        // look.
        EXPECT_EQ(button->button.default_frame, shown ? 1 : 3) << "the look of bars " << (shown ? "shown" : "hidden");
        EXPECT_EQ(button->button.over_frame, shown ? 2 : 4);
    }
}

TEST_F(Library, MakingTwiceReplacesAndCleaningTwiceIsHarmless) {
    enter(1);
    // Counts the objects with this image in the whole tree below the group, so a copy left in a
    // nested group is found as well.
    auto count_in = [](const Ref& group, const std::string& image) {
        long n = 0;
        plat::walk_tree(group, [&](plat::Obj& o, double, double) { n += o.image == image; });
        return n;
    };
    // Entering has already made all of these once. Making them again must replace the old objects,
    // so the counts below stay those of one set.
    lib()->create_level();
    lib()->create_help_text();
    lib()->create_masks();
    lib()->create_magic_button();
    EXPECT_EQ(count_in(gs().screenGroup, "assets/graphics/gameplay/door_frame.png"), 16);
    EXPECT_EQ(count_in(plat::stage(), "assets/graphics/GUI/eyes_of_evil_window.png"), 1);
    EXPECT_EQ(count_in(plat::stage(), "assets/graphics/GUI/magic_button.png"), 1);
    auto counters = plat::load_module<ResourcesNumberCreator>("resources_number_creator");
    counters->create_gold_number();
    // Four digits of gold, three of blood and three of skulls. A second gold counter beside the
    // first would make 14.
    EXPECT_EQ(count_in(plat::stage(), "assets/graphics/GUI/number.png"), 4 + 3 + 3);
    lib()->memory_cleanup();
    // The second call finds nothing left to remove and must cope with that.
    lib()->memory_cleanup();
    counters->memory_cleanup();
    counters->memory_cleanup();
    EXPECT_EQ(count_in(plat::stage(), "assets/graphics/GUI/number.png"), 0);
    EXPECT_FALSE(gs().door[1]);
}

// Fractions are cut off, not rounded: 187.5 shows 187. A value too big for its places shows all
// nines, so 12000 in four places gives 9999, and a negative one shows 0. The function needs no
// loaded level, so there is no fixture.
TEST(Counters, ShowTheWholePartWithinTheirPlaces) {
    struct Case {
        double value;
        int places, shown;
    } cases[] = {{187.5, 3, 187}, {281.25, 3, 281}, {1000, 4, 1000}, {12000, 4, 9999}, {-3, 3, 0}, {0.5, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(ResourcesNumberCreator::shown_value(c.value, c.places), c.shown) << c.value;
}

TEST_F(Library, CountersDrawTheResourcesAsSetAtLoad) {
    // Upgrade and skulls are set before entering, because loading works out the resources and
    // draws the counters from them.
    gs().castle_blood_upgraded = true;
    gs().skull = 7;
    enter(10);
    auto counters = plat::load_module<ResourcesNumberCreator>("resources_number_creator");
    auto digits = [](const auto& images) {
        std::string s;
        // Frame 1 is the digit 0. Leading zeros are drawn, so 7 skulls in three places read 007.
        for (const Ref& r : images) s += std::to_string(r->sheet_frame - 1);
        return s;
    };
    EXPECT_EQ(digits(counters->gold_image), "2200");
    EXPECT_EQ(digits(counters->blood_image), "187");
    EXPECT_EQ(digits(counters->skull_image), "007");
}

// Which is which: each counter has its icon, in its strip, left of its
// digits; and a list window opened over them leaves them on top.
TEST_F(Library, EachCounterCarriesItsIconAndStaysOverTheListWindows) {
    enter(1);
    finish_amulet_phase();
    auto counters = plat::load_module<ResourcesNumberCreator>("resources_number_creator");
    // Each counter's first digit, and the last digit of the counter before it.
    const std::array<const Ref*, 3> first_digit = {&counters->gold_image[1], &counters->blood_image[1],
                                                   &counters->skull_image[1]};
    // The digits count from 1, so index 4 is the last of gold and index 3 the last of blood. Gold
    // has no counter before it; its null stands for the strip's left edge as the limit.
    const std::array<const Ref*, 3> last_before = {nullptr, &counters->gold_image[4], &counters->blood_image[3]};
    const plat::Bounds strip = gs().gold_background->bounds();
    for (int k = 1; k <= 3; ++k) {
        const Ref& icon = counters->icon_image[k];
        ASSERT_TRUE(icon) << "counter " << k;
        EXPECT_EQ(icon->image, "assets/graphics/GUI/resource_icons.png");
        EXPECT_EQ(icon->sheet_frame, k);
        // Icons count from 1 but the arrays above from 0, hence k - 1.
        const plat::Bounds b = icon->bounds(), digit = (*first_digit[static_cast<size_t>(k - 1)])->bounds();
        EXPECT_LE(b.xMax, digit.xMin) << "counter " << k;
        const auto* before = last_before[static_cast<size_t>(k - 1)];
        EXPECT_GE(b.xMin, before ? (*before)->bounds().xMax : strip.xMin) << "counter " << k;
        EXPECT_TRUE(b.yMin >= strip.yMin && b.yMax <= strip.yMax) << "counter " << k;
    }
    auto menu = plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
    // The same check for both lists: tapping the second button must bring up its window, again
    // below the counters.
    for (const Ref* button : {&menu->build_button_closed_look(), &menu->summon_button_closed_look()}) {
        tap(*button);
        ASSERT_TRUE(menu->list_window());
        std::map<const plat::Obj*, size_t> order;
        // Numbers the objects in the order of the walk. What comes later is drawn later, so a
        // higher number means further to the front.
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { order[&o] = order.size(); });
        const size_t window = order[menu->list_window().get()];
        std::vector<Ref> shown = {gs().gold_background};
        for (const auto* images : {&counters->icon_image, &counters->blood_image, &counters->skull_image})
            for (const Ref& r : *images) shown.push_back(r);
        // Gold has a loop of its own because its four places make it another type than the
        // three-place sets above.
        for (const Ref& r : counters->gold_image) shown.push_back(r);
        for (const Ref& r : shown) {
            ASSERT_TRUE(r);
            EXPECT_GT(order[r.get()], window) << r->image << " at " << r->x << " lies under the list window";
        }
    }
}

}  // namespace
}  // namespace castle::testing
