// Level 1 played through as a player plays it, by taps on the real screen:
// the amulets placed, traps built between waves, a monster summoned, every
// wave won and the level left from its result; a level lost in wave 3 and
// left by the game-over picture; the back key in the middle of a wave.
#include <array>

#include "shell/build_menu_creator.h"
#include "shell/level_data.h"
#include "rules/castle_screen.h"
#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"

namespace castle::testing {
namespace level1_playthrough_test {

class Level1Playthrough : public Level1Test {
protected:
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }

    void place_amulets(int destruction, int prosperity, int madness) {
        Level1Test::place_amulets(destruction, prosperity, madness);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
    void build_trap(int kind, int room) {
        SCOPED_TRACE(::testing::Message() << "trap " << kind << " in room " << room);
        build(kind, room);
        ASSERT_EQ(gs().room_container[room], trap_of_number(kind));
    }
    void summon(int kind, int room) {
        Level1Test::summon(kind, room);
        ASSERT_TRUE(gs().monster.sprite);
    }
    // The start button, then the skip button as soon as it takes taps.
    void start_wave(int k) {
        tap(menu()->start_button);
        ASSERT_EQ(gs().wave_number, k);
        ASSERT_TRUE(run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
        plat::step_frame();
        tap(gs().skip_button);
    }
    // The result window's words, from the top.
    std::vector<std::string> result_words() {
        std::vector<std::string> out;
        for (const Ref& r : library()->result_objects())
            if (r && r->kind == plat::Kind::Text && r->visible && r->alpha > 0) out.push_back(r->text());
        return out;
    }
    // The level left: once the level selection has faded in, nothing of the
    // level is on the stage, and no timer or walk is left to run.
    void expect_nothing_left() {
        run_ms(2000);
        EXPECT_EQ(plat::timer_count(), 0u);
        EXPECT_EQ(plat::tween_count(), 0u);
        EXPECT_EQ(plat::stage()->children().size(), 1u) << plat::describe_tree(plat::stage()).dump();
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(gs().enemy[i] || gs().enemy_text[i] || gs().enemy_textbox[i]);
        EXPECT_FALSE(plat::module_loaded("level_1_scenario"));
        EXPECT_FALSE(plat::module_loaded("level_1_controller"));
    }
    // While the magic window is open, a wrath on the weakest visitor at a
    // trap or an amulet, keeping `reserve` blood for a summon.
    bool cast_wrath(double reserve) {
        auto& s = gs();
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        if (!lib->player_magic().magic_window_open() || s.magic_blood < s.magic_blood_cost[1] + reserve) return false;
        int target = 0;
        for (int i = 1; i <= 3; ++i)
            if (is_alive(i) && s.enemy[i]->sequence() == "attack" &&
                (!target || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[target].value_or(0)))
                target = i;
        if (!target) return false;
        if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) tap(library()->magic_button());
        plat::step_frame();
        if (!lib->player_magic().spell_button(1)) return false;
        if (!s.magic_enabler[2]) tap(lib->player_magic().spell_button(1));
        const Ref o = s.enemy[target];
        plat::inject_tap(o->x, o->y - 24);
        plat::step_frame();
        // A body lying over the target takes the tap and nothing is cast:
        // the aimed spell is still chosen.
        return !s.magic_enabler[2];
    }
};

// The whole level: the couple lured by an amulet and caught by the death
// spike, the hunters, the travellers and the nobleman's household worn down
// by the traps built after each wave, the imp and the player's wrath; the
// level's end pays its bonus and leads back to the level selection.
TEST_F(Level1Playthrough, EveryWaveIsWonAndTheLevelsEndLeadsToTheLevelSelection) {
    auto& s = gs();
    own_progress();
    enter_level(1);
    plat::step_frame();
    place_amulets(2, 18, 19);
    build_trap(6, 4);  // death spike
    build_trap(1, 7);  // gas room
    summon(1, 9);      // imp
    const double skulls = s.skull;
    // After each wave, one more trap: killer pendulum, gear of death, needles rain.
    const std::array<std::pair<int, int>, 5> next_trap = {{{0, 0}, {0, 0}, {2, 6}, {3, 8}, {5, 10}}};
    int visitors = 0;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "wave " << k);
        if (next_trap[static_cast<size_t>(k)].first) build_trap(next_trap[k].first, next_trap[k].second);
        const double gold = s.gold, blood = s.magic_blood;
        start_wave(k);
        const int n = s.enemy_number;
        int wraths = 0;
        ASSERT_TRUE(run_until(
            [&] {
                // From wave 3 on the player helps with wrath, keeping blood for a summon.
                if (k >= 3 && plat::frame_count() % 30 == 0 && cast_wrath(40)) ++wraths;
                return s.game_state != Phase::LevelRunning;
            },
            300000))
            << "the wave never ended";
        ASSERT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << "visitor " << i;
            EXPECT_FALSE(s.enemy[i]) << "visitor " << i << " still on screen";
        }
        // Every visitor's reward, and the player's spells, and nothing else.
        EXPECT_DOUBLE_EQ(s.gold, gold + n * 0.1 * s.base_gold);
        EXPECT_DOUBLE_EQ(s.magic_blood, blood + n * 30 - wraths * s.magic_blood_cost[1]);
        run_ms(500);
        visitors += n;
        // A wave's result tells the wave's figures; the level's end, the level's.
        const std::vector<std::string> words = result_words();
        if (k < 4) {
            EXPECT_EQ(words, (std::vector<std::string>{"RESULT", "Wave " + std::to_string(k) + " Cleared",
                                                       "Visitors defeated: " + std::to_string(n),
                                                       "Gold earned: " + plat::format_number(n * 100),
                                                       "Magic blood earned: " + plat::format_number(n * 30)}));
            tap(library()->result_button());
            EXPECT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
        } else {
            EXPECT_EQ(visitors, 11);
            EXPECT_EQ(words, (std::vector<std::string>{"RESULT", "Level Complete", "Visitors defeated: 11",
                                                       "Gold earned: 1100", "Magic blood earned: 330"}));
        }
    }
    EXPECT_FALSE(menu()->amulet[1]) << "the couple broke the amulet in their way";
    EXPECT_EQ(s.skull, skulls + find_level_config(1)->completion_bonus);
    EXPECT_EQ(library()->skulls_paid(), find_level_config(1)->completion_bonus);
    const Ref button = library()->result_button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->button.label, "Level Select");
    tap(button);
    EXPECT_EQ(plat::current_scene(), "level_select");
    expect_nothing_left();
}

// Nothing stops the travellers: they find the lord's coffin, the level is
// lost, and a tap on the game-over picture, once it is in, leaves.
TEST_F(Level1Playthrough, ALevelLostInWaveThreeIsLeftByTheGameOverPicture) {
    auto& s = gs();
    enter_level(1);
    plat::step_frame();
    place_amulets(17, 18, 19);
    build_trap(6, 4);
    build_trap(1, 7);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(::testing::Message() << "wave " << k);
        if (k == 2) build_trap(2, 6);
        start_wave(k);
        ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 300000));
        if (k < 3) {
            ASSERT_EQ(s.game_state, Phase::WaveResult);
            run_ms(500);
            tap(library()->result_button());
        }
    }
    ASSERT_EQ(s.game_state, Phase::GameOver);
    EXPECT_EQ(s.wave_number, 3);
    EXPECT_GT(s.enemy_number, 0);
    auto screen = scenario()->game_over_screen;
    ASSERT_TRUE(run_until([&] { return bool(screen->gameover_image); }, 10000));
    // During the fade a tap does nothing.
    run_ms(1000);
    tap(screen->gameover_image);
    EXPECT_EQ(plat::current_scene(), "level_1");
    ASSERT_TRUE(run_until([&] { return screen->gameover_image->alpha >= 1; }, 3000));
    plat::step_frame();
    tap(screen->gameover_image);
    EXPECT_EQ(plat::current_scene(), "level_select");
    EXPECT_FALSE(screen->gameover_image);
    EXPECT_FALSE(screen->gameover_room_sprite);
    EXPECT_NE(s.game_state, Phase::WaveResult);
    expect_nothing_left();
}

// The back key in the middle of a trap scene: the level goes, and with it
// every object, timer and walk of the wave.
TEST_F(Level1Playthrough, TheBackKeyInTheMiddleOfAWaveLeavesNothingBehind) {
    auto& s = gs();
    enter_level(1);
    plat::step_frame();
    place_amulets(17, 18, 19);
    build_trap(2, 4);
    summon(1, 9);
    start_wave(1);
    ASSERT_TRUE(run_until([&] { return has_status(1, Status::Attrctd) && (s.enemy_text[1] || s.enemy_text[2]); }));
    leave_by_back_key();
    expect_nothing_left();
    EXPECT_FALSE(s.monster.sprite);
    EXPECT_FALSE(s.screen_fader);
    // Time goes by and nothing of the level wakes up.
    const std::string before = plat::describe_tree(plat::stage()).dump();
    run_ms(30000);
    EXPECT_EQ(plat::describe_tree(plat::stage()).dump(), before);
}

}  // namespace
}  // namespace castle::testing
