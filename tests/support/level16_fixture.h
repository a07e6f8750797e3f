// Level 16 under test: the real level scene with level 16's scenario and
// controller, entered as the level selection enters it, and the player's
// few moves.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_16/level_16_controller.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/registry/level_table.h"
#include "levels/level_16/level_16_scenario.h"
#include "tests/support/one_group_level_fixture.h"
#include "tests/support/waves.h"

namespace castle::testing {

class Level16Test : public OneGroupLevelTest<Level16Scenario, Level16Controller> {
protected:
    Level16Test() : OneGroupLevelTest(16, 16, &register_level<16>, 120000) {}

    static int n_of(int wave) { return wave == 1 || wave == 3 ? 3 : 4; }
    // The monster stands beside the visitor, as the dispatch finds it.
    static void monster_beside(int i, double dx = 200) {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[i]->x + dx;
        s.monster.sprite->y = s.enemy[i]->y;
    }
    // The first of `who` to speak until the reaction's first attack, and
    // what it said; false if nobody attacks within the time.
    struct FirstWord {
        int speaker = 0;
        std::string words;
    };
    bool first_word_until_attack(const std::vector<int>& who, FirstWord& out, double limit_ms = 30000) {
        return run_until([&] {
            for (int i : who)
                if (!out.speaker && !said(i).empty()) out = {i, said(i)};
            return call_time(CallName::Attack) >= 0;
        }, limit_ms);
    }
    // A call's time after the arrival that started the reaction; -1 if none.
    double since_arrival(CallName name) const {
        const double t0 = call_time(CallName::ApproachArrived), t = call_time(name);
        return t < 0 || t0 < 0 ? -1 : t - t0;
    }
    // The lines the living of 1..n say, speaker by speaker, until `done`.
    std::vector<std::pair<int, std::string>> lines_until(int n, const std::function<bool()>& done,
                                                         double limit_ms = 15000) {
        std::vector<std::pair<int, std::string>> heard;
        EXPECT_TRUE(run_until([&] {
            for (int i = 1; i <= n; ++i) {
                const std::string w = said(i);
                if (!w.empty() && !is_dead(i) && (heard.empty() || heard.back().second != w)) heard.push_back({i, w});
            }
            return done();
        }, limit_ms));
        return heard;
    }
    // Every living visitor of 1..n is "Calm".
    static bool all_calm(int n) {
        for (int i = 1; i <= n; ++i)
            if (!is_dead(i) && !has_status(i, Status::Calm)) return false;
        return true;
    }

    // The wave's handlers as its controller calls them.
    WaveHandlers handlers(int wave) { return handlers_of(*scenario(), wave); }
    SplitWaveHandlers split_handlers(int wave) { return split_handlers_of(*scenario(), wave); }
};

}  // namespace castle::testing
