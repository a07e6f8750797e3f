/*
 * Decides, for one wave, who speaks, casts and ends the game on a frame. The class keeps no data:
 * it reads the game state or the frame it is given, so one shared instance is enough. Since
 * game_over_side gives kJoined for either group, the single game-over handler that answers puts
 * under by_side[kJoined] serves both.
 */
#include "levels/level_20/level_20_steps.h"

#include <algorithm>

#include "levels/level_20/level_20_guards.h"
#include "levels/level_20/level_20_handler_data.h"
#include "movement/groups.h"
#include "state/game_state.h"

namespace castle::level_20 {

namespace {

// The king and his soldier; the guard follows them as 3 and 4.
constexpr int kPair = 2;

}  // namespace

int KingWaveSteps::count(const SplitWaveConfig&) const { return gs().dynamic_enemy_amount; }

void KingWaveSteps::deaths_and_spells(const SplitFrame& f) const {
    for (int i = 1; i <= f.n && i <= kPair; ++i) f.last_words(i);
    f.spells();
    // With f.n at 4, members 1 and 2 speak, the spells run, then 3 and 4; at 2 this loop does
    // nothing.
    for (int i = kPair + 1; i <= f.n; ++i)
        if (gs().enemy[i]) f.last_words(i);
}

void KingWaveSteps::monster_before_join(const SplitFrame&) const {}

void KingWaveSteps::monster_after_crazy_battle(const SplitFrame& f) const { f.monster(); }

bool KingWaveSteps::group2_walks(const SplitFrame&) const { return true; }

const std::vector<int>& KingWaveSteps::joined_amulet_testers(const SplitFrame& f) const {
    return first_visitors(std::min(f.n, kPair));
}

std::optional<Side> KingWaveSteps::game_over_side(int) const { return kJoined; }

void KingWaveSteps::own_step() const { watch_guard(); }

void KingWaveSteps::answers(SplitWaveHandlers& h, const std::shared_ptr<family::GameOverScreen>& screen) const {
    h.join = [](int speaker) { king_meets_soldier(speaker); };
    h.crazy_battle = [] {
        const bool guard_here = gs().dynamic_enemy_amount == 4 && !guard_waits();
        family::crazy_battle(wave_4(guard_here).crazy_battle);
    };
    h.by_side[kJoined].game_over = [screen] {
        // Held by value, so cutting members to 1 and 2 below leaves the wave's own data as it was.
        family::GameOverSpec spec = wave_4(true).joined_by_count->game_over;
        if (guard_waits()) spec.members = {1, 2};
        groups::hold(2);
        family::game_over(spec, screen);
    };
}

const KingWaveSteps& king_wave_steps() {
    static const KingWaveSteps steps;
    return steps;
}

}  // namespace castle::level_20
