// The per-frame wave machinery every level controller calls, by subject in
// parts of its own, each with its state: the monster's fight
// (support/monster_fight.h), the amulets' pass (support/amulet_pass.h), the
// visitors' falls, last words and the crazed (support/visitor_falls.h), the
// casters' spells (support/visitor_spells.h) and the player's magic panel
// (support/player_magic.h); the traps' bars are the trap code's and a wave's
// bars are taken away by the bars' own. The library owns the parts, calls
// them and resets them all at once when a wave is set up (`new_wave`); what
// else a caller asks of a part, it asks the part itself.
// Loaded as module "level_controller_shared_library".
#pragma once

#include <span>
#include <string>

#include "combat/create_health_bar.h"
#include "state/game_state.h"
#include "support/amulet_pass.h"
#include "support/group_news.h"
#include "support/monster_fight.h"
#include "support/player_magic.h"
#include "support/trap_creation_and_collision.h"
#include "support/visitor_falls.h"
#include "support/visitor_spells.h"

namespace castle {

class LevelControllerSharedLibrary {
public:
    static constexpr const char* kModule = "level_controller_shared_library";

    LevelControllerSharedLibrary();
    LevelControllerSharedLibrary(const LevelControllerSharedLibrary&) = delete;
    LevelControllerSharedLibrary& operator=(const LevelControllerSharedLibrary&) = delete;

    // A wave is set up: every part forgets the wave before.
    void new_wave();

    // The controllers' calls by the library's own names; each is its part's.
    void enemy_dead_parallel_function(int i, const std::string& last_words) {
        falls_.enemy_dead_parallel_function(i, last_words);
    }
    void enemy_skill_function(int i, int spell) { casters_.enemy_skill_function(i, spell); }
    void enemy_crazy_parallel_function(int i) { falls_.enemy_crazy_parallel_function(i); }
    MonsterNews monster_controller(int n) { return fight_.monster_controller(n); }
    GroupNews amulet_controller(std::span<const int> visitors) { return amulets_.amulet_controller(visitors); }
    void update_trap_health_bar(int slot) { TrapCreationAndCollision::update_trap_health_bar(slot); }
    GroupNews trap_destroyed_function(int slot, int g) {
        return TrapCreationAndCollision::trap_destroyed_function(slot, g);
    }
    void magic_controller_enabler() { magic_.magic_controller_enabler(); }
    void magic_controller_disabler() { magic_.magic_controller_disabler(); }
    // The wave's bars taken away, and the spells with them.
    void remove_ui_bar(int n) {
        magic_.put_away_with_wave_bars();
        remove_visitor_bars(n);
    }
    void memory_cleanup();

    // The parts, for what else is asked of them.
    MonsterFight& monster_fight() { return fight_; }
    VisitorFalls& visitor_falls() { return falls_; }
    const VisitorFalls& visitor_falls() const { return falls_; }
    PlayerMagic& player_magic() { return magic_; }
    const PlayerMagic& player_magic() const { return magic_; }

private:
    MonsterFight fight_;
    AmuletPass amulets_{fight_};
    VisitorSpells casters_{fight_};
    VisitorFalls falls_{fight_.blow_spent()};
    PlayerMagic magic_{casters_};
};

}  // namespace castle
