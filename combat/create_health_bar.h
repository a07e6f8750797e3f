// Health and magic bars of the wave's combatants and their starting values:
// the monster's statistics, the traps' health, the amulets' health once a
// level, and every visitor's health and magic. Loaded as module
// "create_health_bar", afresh with every level.
#pragma once

#include <memory>

#include "rules/castle_screen.h"
#include "state/game_state.h"

namespace castle {

struct PlacedAmulets;

class CreateHealthBar {
public:
    static constexpr const char* kModule = "create_health_bar";
    static constexpr const char* kSheetFile = "assets/graphics/gameplay/health_bar.png";

    // Bar sheet frames: the frame, and the fills of health, magic and of
    // traps and amulets.
    static constexpr int kFrame = 1, kHealthFill = 2, kMagicFill = 3, kWearFill = 4;
    static constexpr double kBarWidth = 40, kBarHeight = screen::kBarHeight;
    static constexpr double kFadeInMs = 2000;
    // A visitor's world bars stand this far below its sprite's y.
    static constexpr double kWorldHealthBelow = screen::kVisitorHealthBarBelow;
    static constexpr double kWorldMagicBelow = screen::kVisitorMagicBarBelow;

    CreateHealthBar();

    // At each wave start, once the wave's n visitors exist.
    void create_health_bar(int n);
    // Visitor 2 brought back to life: full health and magic, new world bars.
    void create_enemy2_health_bar();
    // Visitors 3 and 4 refilled to full health, with new health bars.
    void create_enemy_3_4_health_bar();

    plat::SheetRef sheet() const { return sheet_; }

private:
    void monster_bars();
    void trap_bars();
    void amulet_bars();
    void visitor_bars(int i);
    void world_health_bar(int i);
    void world_magic_bar(int i);
    void ui_health_bar(int i, double y);

    std::shared_ptr<PlacedAmulets> rooms_;
    plat::SheetRef sheet_;
};

// Index of a monster kind (1 imp .. 6 headless).
int monster_kind_index(MonsterKind kind);
// Index of a trap_name into trap_healthpointmax (1 gas_room .. 10
// blood_harvest, the transformed harvest counting as 10), or 0. Asked for
// every trap every frame: the kinds' order gives it (the bars' table is
// checked against it).
constexpr int trap_kind_index(TrapKind trap_name) {
    if (trap_name == TrapKind::BloodHarvestTransformed) return 10;
    const int k = static_cast<int>(trap_name);
    return k >= 0 && k < 10 ? k + 1 : 0;
}

// x of visitor i's bars in the top row.
double top_bar_x(int i);

// Visitor i's world bars (those it has) put under its sprite where it
// stands now.
void place_world_bars(int i);

// The monster's bars (those it has) put over its sprite where it stands
// now: they go with it to its fights and back to its post.
void place_monster_bars();

// Visitor i's fills, in the world and in the top row, as wide as the health
// and magic it has left; the top row's bars shown while `top_shown`.
void show_visitor_bars(int i, bool top_shown);

// Visitors 1..n's bars, in the world and in the top row, and their missiles
// still in flight, taken away at the wave's end.
void remove_visitor_bars(int n);

}  // namespace castle
