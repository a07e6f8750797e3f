// Level 14 under test: the real level scene with level 14's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "levels/common/script.h"
#include "levels/level_14/level_14_controller.h"
#include "levels/registry/level_table.h"
#include "levels/level_14/level_14_scenario.h"
#include "platform/platform.h"
#include "tests/support/split_level_fixture.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "shell/level_scene.h"
#include "shell/level_select.h"
#include "rules/call_probe.h"
#include "rules/castle_layout.h"
#include "rules/castle_screen.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::testing {

class Level14Test : public SplitLevelTest<Level14Scenario, Level14Controller> {
protected:
    Level14Test() : SplitLevelTest(14, 14, &register_level<14>, 90000) {}

    static int n_of(int wave) { return wave == 3 ? 3 : wave == 4 ? 2 : 4; }

    // The living visitors' lines as they come and go, heard once a frame:
    // who, what, from and to (-1 while it shows).
    struct Line {
        int who;
        std::string words;
        double from, to = -1;
    };
    std::vector<Line> heard;
    std::array<std::string, 7> showing{};
    void listen() {
        for (int i = 1; i <= 4; ++i) {
            const std::string now = is_dead(i) ? std::string() : said(i);
            if (now == showing[static_cast<size_t>(i)]) continue;
            for (Line& l : heard)
                if (l.who == i && l.to < 0) l.to = plat::now_ms();
            if (!now.empty()) heard.push_back({i, now, plat::now_ms()});
            showing[static_cast<size_t>(i)] = now;
        }
    }
    void forget_lines() {
        heard.clear();
        showing = {};
    }

    // A caster as the wave's set-up makes it, visitor by visitor.
    struct Caster {
        const char* name;
        double hp, atk, mp;
        const char* spell;
        double damage;
    };
    static void expect_casters(const std::vector<Caster>& casters) {
        const auto& s = gs();
        for (size_t k = 0; k < casters.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            const Caster& c = casters[k];
            SCOPED_TRACE("visitor " + std::to_string(i));
            EXPECT_EQ(s.enemy_sprite_name[i], c.name);
            EXPECT_EQ(s.enemy_healthpointmax[i], c.hp);
            EXPECT_EQ(s.enemy_ATK[i], c.atk);
            EXPECT_EQ(s.enemy_magicpointmax[i], c.mp);
            EXPECT_EQ(s.enemy_skill_type[i], c.spell);
            EXPECT_EQ(s.enemy_skill_damage[i], c.damage);
        }
    }

    // Wave `wave` started with an imp summoned, its intro skipped.
    void released_with_monster(int wave) {
        auto& s = gs();
        enter();
        s.gold = 20000;
        s.magic_blood = 20000;
        summon(1, 9);
        start_wave(wave);
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return released(); }));
        ASSERT_TRUE(s.monster.sprite);
    }
    // Wave 4 handed over (the amulets in rooms 6, 8 and 14 if asked), the
    // two apart and held: the high priest in `room1`, the priest in `room2`.
    void wave_4_apart(int room1, int room2, bool amulets = false) {
        if (amulets) {
            enter_and_place_amulets(6, 8, 14);
            gs().wave_number = 3;
            start();
            run_ms(1400);
            tap_skip();
            ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
        } else {
            release_by_skip(4);
        }
        plat::step_frame();
        put_in(room1, {1}, 1);
        put_in(room2, {2}, 2);
    }
    // Wave 4's two met in room 7 and handed back "Calm" as one group, held.
    void wave_4_joined(bool amulets = false) {
        wave_4_apart(7, 7, amulets);
        auto& s = gs();
        s.enemy[2]->x = s.enemy[1]->x + 60;
        groups::may_join(true);
        plat::step_frame();
        ASSERT_FALSE(s.enemy_group_separated);
        ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && has_status(2, Status::Calm); }, 10000));
        hold({1, 2}, 1);
    }
};

}  // namespace castle::testing
