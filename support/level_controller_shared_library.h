// The per-frame wave machinery every level controller calls, by subject in
// parts of its own, each with its state: the monster's fight
// (support/monster_fight.h), the amulets' pass (support/amulet_pass.h), the
// visitors' falls, last words and the crazed (support/visitor_falls.h), the
// casters' spells (support/visitor_spells.h) and the player's magic panel
// (support/player_magic.h); the traps' bars are the trap code's and a wave's
// bars are taken away by the bars' own. The library owns the parts, calls
// them and resets them all at once when a wave is set up (`new_wave`).
// Loaded as module "level_controller_shared_library".
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    // How long last words stay up.
    static constexpr double kLastWordsMs = VisitorFalls::kLastWordsMs;
    static constexpr double kMonsterReach = MonsterFight::kMonsterReach;

    LevelControllerSharedLibrary();
    LevelControllerSharedLibrary(const LevelControllerSharedLibrary&) = delete;
    LevelControllerSharedLibrary& operator=(const LevelControllerSharedLibrary&) = delete;

    // A wave is set up: every part forgets the wave before.
    void new_wave();

    void enemy_dead_parallel_function(int i, const std::string& last_words) {
        falls_.enemy_dead_parallel_function(i, last_words);
    }
    void enemy_skill_function(int i, int spell) { casters_.enemy_skill_function(i, spell); }
    // A crazed visitor's frame: its strikes and its own walk; one come to
    // itself walks its own way no more.
    void enemy_crazy_parallel_function(int i) { falls_.enemy_crazy_parallel_function(i); }
    // Visitor i has set off on a crazed walk of its own since it was last
    // asked out of its madness.
    bool on_crazed_walk(int i) const { return falls_.on_crazed_walk(i); }
    // The monster's frame: the lord's room watched, its fights fought; says
    // whose fight ended and who reached the lord's room.
    MonsterNews monster_controller(int n) { return fight_.monster_controller(n); }

    // Starts the monster's fight with group 1 or 2 where it meets them, and
    // says who answers it: the group apart (1, 2), or 0 for the one group;
    // nothing when no fight starts.
    std::optional<int> start_monster_fight(int group) { return fight_.start_fight(group); }
    // The level is lost: a fight still on (the other group's) is over, with
    // nobody left to answer it.
    void end_fights_at_game_over() { fight_.end_fights_at_game_over(); }

    // The amulets against the wave's visitors (indices 1..6; any other is
    // nobody): their shots fired, their hits, an amulet broken at 0; says
    // which groups a broken amulet lets go.
    GroupNews amulet_controller(std::span<const int> visitors) { return amulets_.amulet_controller(visitors); }
    void update_trap_health_bar(int slot) { TrapCreationAndCollision::update_trap_health_bar(slot); }
    // Trap slot `slot` taken away, its fall group g's (1 or 2) news.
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

    // The magic panel's spells and line of help, as the panel, the magic
    // and the blood now stand; run every frame.
    void refresh_magic_panel() { magic_.refresh_magic_panel(); }
    // Is visitor i's bubble still showing the last words its death put there?
    bool says_last_words(int i) const { return falls_.says_last_words(i); }

    // What tests and tools read.
    bool magic_window_open() const { return magic_.magic_window_open(); }
    // Visitor i is held by a paralysis.
    bool held(int i) const { return magic_.held(i); }
    // Spell k's button (1 Wrath, 2 Shock, 3 Paralyze), its lit ring (shown
    // while the spell is chosen) and its words; the panel's line of help.
    const Ref& spell_button(int k) const { return magic_.spell_button(k); }
    const Ref& spell_ring(int k) const { return magic_.spell_ring(k); }
    const Ref& spell_label(int k) const { return magic_.spell_label(k); }
    const Ref& magic_status() const { return magic_.magic_status(); }
    // What the last casts did, over the visitors they hit.
    const std::vector<Ref>& cast_marks() const { return magic_.cast_marks(); }
    // The monster's guard: does it watch over that room from its post?
    static bool guards(Opt<MonsterKind> kind, int post, int room) { return MonsterFight::guards(kind, post, room); }

private:
    MonsterFight fight_;
    AmuletPass amulets_{fight_};
    VisitorSpells casters_{fight_};
    VisitorFalls falls_{fight_.blow_spent()};
    PlayerMagic magic_{casters_};
};

}  // namespace castle
