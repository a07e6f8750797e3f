// The three-visitor wave as a family: one group of three walking as one,
// its trap, amulet, monster and game-over scenes made from a table of the
// wave's lines. In the chains the cast is the living in ascending order,
// then the dead: a lone survivor is role 1; two survivors are roles 1 (the
// door opener) and 2 with the dead as role 3. "{r}" is role r's name.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "levels/common/single_group_controller.h"
#include "levels/families/wave_data.h"

namespace castle::family {

// What one wave's visitors say.
struct TrioLines {
    // The trap reaction's 24 lines: solo 2 F, L, BF, BF second, BL; solo 3
    // F, L, BF, BL; solo 1 F, L, BF, BF second, BL; pair F, L, BF, BF second
    // (the partner), BL; trio F, L, BF, BF second (visitor 2), BL.
    std::array<Told, 25> trap;
    // After a trap: a lone survivor's lament (two lines), a pair's mourning,
    // the trio's first exchange and a later line, and a lone survivor's word
    // when nobody lies in its room (none: it walks on silent).
    Told lament_1, lament_2, mourn_1, mourn_2, relief_1, relief_2, relief_later, keep_going;
    // At an amulet, while all three stand.
    Told amulet;
    // After an amulet: a lone survivor's lament; a pair's exchange (a, b, a).
    std::vector<Told> amulet_lament, amulet_mourning;
    // The monster: the cries; after the fight, the trio's two lines (the
    // second may be left out), the pair's (the reply may be left out) and a
    // lone survivor's.
    std::array<Told, 3> cries{};
    Told won_1, won_2, pair_walker, pair_reply, lone;
    std::array<Told, 3> shouts{};
    // The pair's first blood harvest marks the harvest seen (a later pair
    // reaction there is a later one).
    bool pair_harvest_seen = true;
};

TrioWaveData trio_wave(const TrioLines& lines);
// A trio's game over: the three shout, visitor by visitor; the dead are
// brought to the front with the room or left behind it.
GameOverSpec trio_game_over(const std::array<Told, 3>& shouts, bool dead_to_front);

// A three-visitor wave's handlers for its controller, bound to its data; and
// its monster-battle start.
WaveHandlers trio_wave_handlers(const TrioWaveData& w, const std::shared_ptr<GameOverScreen>& screen);
void trio_monster_battle(const TrioWaveData& w);

}  // namespace castle::family
