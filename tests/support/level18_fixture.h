// Level 18 under test: the real level scene with level 18's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include "levels/level_18/level_18_bombing.h"
#include "levels/level_18/level_18_controller.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_18/level_18_lines.h"
#include "levels/level_18/level_18_scenario.h"
#include "tests/support/split_level_fixture.h"
#include "tests/support/waves.h"

namespace castle::testing {

// The running level's bombing, as its scenario holds it.
inline level_18::Bombing& bombing() { return *level_18::current_bombing(); }

class Level18Test : public SplitLevelTest<Level18Scenario, Level18Controller> {
protected:
    Level18Test() : SplitLevelTest(18, 18, &register_level<18>, 120000) {}

    static int n_of(int wave) { return wave == 3 ? 6 : wave == 4 ? 5 : 4; }

    // The monster stands beside visitor i, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Wave 2's pairs: group 1 is visitors 1 and 2, group 2 visitors 3 and 4.
    static std::vector<int> pair_of(int g) { return g == 1 ? std::vector<int>{1, 2} : std::vector<int>{3, 4}; }
    // Wave 2 released and group g's pair in room 12 at the end of an
    // episode: `dead` (0: none) fell here or in the next room, the living
    // hold `status`. The survivor (the lead when both live).
    int pair_after_episode(int g, int dead, bool same_room, Status status) {
        release_held(2);
        auto& s = gs();
        put_in(12, pair_of(g), g);
        if (dead) kill({dead});
        plat::step_frame();
        if (dead) s.enemy_room_pos[dead] = same_room ? 12 : 11;
        for (int i : pair_of(g))
            if (!is_dead(i)) s.enemy_status[i] = status;
        return dead == pair_of(g)[0] ? pair_of(g)[1] : pair_of(g)[0];
    }
    // Whether visitor i says the line, a name standing for its "{2}".
    static bool says_line(int i, const char* line) {
        const std::string words = line;
        const size_t brace = words.find('}');
        const std::string tail = brace == std::string::npos ? words : words.substr(brace + 1);
        return !said(i).empty() && said(i).find(tail) != std::string::npos;
    }
    // The castle as the playthroughs arm it: amulets placed, crazy gas
    // and death spikes built; by a well-off player with blood for the
    // spells, or by one with the level's own progress.
    void armed(bool own = false) {
        constexpr int kDeathSpike = 6, kCrazyGas = 7;
        auto& s = gs();
        if (own) own_progress();
        enter_and_place_amulets(6, 9, 14);
        if (!own) s.gold = 20000;
        build(kCrazyGas, 2);
        build(kCrazyGas, 4);
        build(kDeathSpike, 8);
        build(kDeathSpike, 12);
        build(kDeathSpike, 16);
        build(kDeathSpike, 17);
        if (own) return;
        s.gold = 1000;
        s.magic_blood = 999;
    }
    // A wave's result stands: nothing moves, speaks or is paid after it.
    void nothing_after_the_result() {
        auto& s = gs();
        const Phase state = s.game_state;
        const double gold = s.gold, blood = s.magic_blood;
        const int number = s.enemy_number;
        record_calls();
        run_ms(10000);
        EXPECT_EQ(s.game_state, state);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        EXPECT_EQ(s.enemy_number, number);
        EXPECT_EQ(call_count(CallName::CreateTrap) + call_count(CallName::CreateTrapRoom), 0);
        EXPECT_EQ(call_count(CallName::CloseDoor), 0);
    }
    // The wave's handlers as its controller calls them.
    WaveHandlers handlers(int wave) { return handlers_of(*scenario(), wave); }
    SplitWaveHandlers split_handlers(int wave) { return split_handlers_of(*scenario(), wave); }
};

}  // namespace castle::testing
