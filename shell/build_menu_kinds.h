// The build menu's kinds: the ten trap cards and the six monster cards,
// where each stands in its list and what its info panel says.
#pragma once

#include <optional>

#include "shell/build_menu_creator.h"
#include "state/game_state.h"

namespace castle::build_menu {

struct TrapCard {
    TrapKind trap_name;
    double card_x, card_y;
    bool GameState::*unlock;  // empty: always unlocked
    int object_frame;         // frame of the built trap
    double repair_ratio;      // share of the maximum health one repair gives back; 0: none
    const char* display_name;
    double name_d;         // the name's left edge is W / name_d
    const char* labels;    // the panel's gold column
    // After the life and its "/": trap_damage x factor between `before` and
    // `after`; a factor of 0 leaves `after` alone.
    double figure_factor;
    const char* figure_before;
    const char* figure_after;
    const char* description;  // the panel lays it out as one paragraph
};

struct MonsterCard {
    MonsterKind kind;
    // On the summon list: the card, its two level arrows and, down one
    // column, the chosen level, its blood price and the skull price.
    double card_x, card_y;
    double decrease_x, increase_x, arrow_y;
    double figures_x, level_y, blood_y, skull_y;
    LevelNums GameState::*blood_cost;
    // In the info panel.
    const char* name;
    double name_x;
    const char* guard_area;
    double portrait_x;
    const char* description;
    BuildMenuCreator::PanelStats stats[5];  // levels 1 to 5
};

// Kind k's card, 1 to 10 in build-menu order.
const TrapCard& trap_kind(int k);
// A card's kind; none for a harvest that has paid out, which has no card.
std::optional<int> trap_kind_of(TrapKind t);
bool trap_unlocked(int k);

// Monster card k, 1 imp to 6 headless horseman.
const MonsterCard& monster_kind(int k);
std::optional<int> monster_kind_of(MonsterKind kind);
// The level chosen on card k, its blood price at a level, and the highest
// level the player has reached.
int chosen_level(int k);
double blood_price(int k, int level);
int highest_level(int k);

}  // namespace castle::build_menu
