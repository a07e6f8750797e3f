// The per-frame wave machinery every level controller calls: visitors'
// deaths and last words, casters' spells, crazed visitors, the summoned
// monster and its battles, the amulets, the traps' bars and ends, the
// player's magic window and the removal of a wave's bars. Loaded as module
// "level_controller_shared_library".
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/group_news.h"

namespace castle {

// Visitors 1 to n, at most six: the wave's, as the amulets take them.
inline std::span<const int> visitors_1_to(int n) {
    static constexpr std::array<int, 6> kAll = {1, 2, 3, 4, 5, 6};
    return std::span(kAll).first(static_cast<size_t>(std::clamp(n, 0, 6)));
}

class LevelControllerSharedLibrary : public std::enable_shared_from_this<LevelControllerSharedLibrary> {
public:
    static constexpr const char* kModule = "level_controller_shared_library";
    // How long last words stay up.
    static constexpr double kLastWordsMs = 3500;
    // The monster's fight.
    static constexpr double kMonsterReach = 60;
    static constexpr double kReachSlack = 0.01;
    static constexpr double kMonsterBlowMs = 1000;
    static constexpr double kMonsterSpeed = 0.12;  // units per ms
    static constexpr double kMeleeReach = 70;
    static constexpr double kCrazySpeed = 0.05;  // units per ms
    static constexpr double kShotReach = 320;
    static constexpr double kMonsterFadeMs = 1000;
    // Casters.
    static constexpr double kSpellEveryMs = 5000;
    static constexpr double kSpellShowMs = 1000;
    // Shooters' missiles.
    static constexpr double kShotSpeed = 0.6;
    static constexpr double kShotRange = 420;

    LevelControllerSharedLibrary();

    void enemy_dead_parallel_function(int i, int g, const std::string& last_words);
    void enemy_skill_function(int i, int spell);
    // A crazed visitor's frame: its strikes and its own walk; one come to
    // itself walks its own way no more.
    void enemy_crazy_parallel_function(int i);
    // Visitor i is on a crazed walk of its own, or was when its madness
    // passed.
    bool on_crazed_walk(int i) const { return i >= 1 && i <= 6 && crazy_walk_[static_cast<size_t>(i)]; }
    // The monster's frame: the lord's room watched, its fights fought; says
    // whose fight ended and who reached the lord's room.
    MonsterNews monster_controller(int n);

    // Starts the monster's fight with group 1 or 2 where it meets them, and
    // says who answers it: the group apart (1, 2), or 0 for the one group;
    // nothing when no fight starts.
    std::optional<int> monster_battle_dispatch(int group);
    // The level is lost: a fight still on (the other group's) is over, with
    // nobody left to answer it.
    void end_fights_at_game_over();

    // The amulets against the wave's visitors (indices 1..6; any other is
    // nobody): their shots fired, their hits, an amulet broken at 0; says
    // which groups a broken amulet lets go.
    GroupNews amulet_controller(std::span<const int> visitors);
    void update_trap_health_bar(int slot);
    // Trap slot `slot` taken away, its fall group g's (1 or 2) news.
    GroupNews trap_destroyed_function(int slot, int g);
    void magic_controller_enabler();
    void magic_controller_disabler();
    void remove_ui_bar(int n);
    void memory_cleanup();

    // The magic panel's spells and line of help, as the panel, the magic
    // and the blood now stand; run every frame.
    void refresh_magic_panel();
    // Is visitor i's bubble still showing the last words its death put there?
    bool says_last_words(int i) const;

    // What tests and tools read.
    bool magic_window_open() const { return magic_open_; }
    // Spell k's button (1 Wrath, 2 Shock, 3 Paralyze), its lit ring (shown
    // while the spell is chosen) and its words; the panel's line of help.
    const Ref& spell_button(int k) const { return spells_[static_cast<size_t>(k)].face; }
    const Ref& spell_ring(int k) const { return spells_[static_cast<size_t>(k)].ring; }
    const Ref& spell_label(int k) const { return spells_[static_cast<size_t>(k)].label; }
    const Ref& magic_status() const { return magic_status_; }
    // What the last casts did, over the visitors they hit.
    const std::vector<Ref>& cast_marks() const { return cast_marks_; }
    // The monster back to where it stood when the wave began.
    void walk_monster_home();
    // The monster's guard: does it watch over that room from its post?
    static bool guards(Opt<MonsterKind> kind, int post, int room);

private:
    // Visitor i falls now, in group g, with these last words.
    void fall(int i, int g, const std::string& last_words);
    bool casting_at_amulet(int i) const;
    struct Battle {
        bool on = false;
        int target = 0;
        double next_blow_ms = 0;
        std::array<Opt<double>, 7> last_x{};  // each visitor's x in the fight's previous frame
    };
    void new_wave_check();
    // Both say whether group g's fight ended with someone left to answer it.
    bool fight(int g, int n);
    bool end_battle(int g, int n);
    // Once the groups have joined, group 2's fight is group 1's.
    void one_fight_once_joined();
    void monster_falls();
    void update_monster_bar();
    GroupNews watch_lords_room(int n);
    std::vector<int> members(int g, int n) const;
    bool guarded_room(int room) const;
    // Does visitor i stand where the monster reaches from within its guard?
    bool within_guard(int i) const;
    // Group g let go by a broken amulet, unless the group is in a fight.
    bool conclude_amulet(int g);
    void fire_shots(std::span<const int> visitors);
    GroupNews destroy_amulet(int k, const Ref& amulet);
    void cast(int i);
    void open_spells();
    void close_spells();
    void remove_spell_buttons();
    void drop_chosen_spell();
    void mark_cast(int i, const std::string& what, plat::Color colour);
    void remove_cast_marks();
    void attach_cast_taps(int n);

    int wave_seen_ = -1;
    ScenarioName scenario_seen_ = ScenarioName::None;
    std::array<Battle, 3> battles_{};
    std::array<bool, 3> lords_room_raised_{};
    std::array<bool, 4> amulet_destroyed_{};  // by amulet 1..3
    double post_x_ = 0, post_y_ = 0;
    bool post_known_ = false;
    bool monster_falling_ = false;
    std::array<double, 7> spell_ready_ms_{};
    // The pose a visitor's cast gives back when its show is over, and the
    // one a paralysis gives back when it passes.
    std::array<std::string, 7> pose_after_cast_{};
    std::array<std::string, 7> pose_after_hold_{};
    std::array<double, 7> held_until_ms_{};  // a paralysis holds the visitor until then
    std::array<unsigned, 7> holds_{};        // the paralyses cast on the visitor, the last one ends its hold
    std::array<bool, 7> monster_blow_spent_{};
    std::array<Ref, 7> last_words_{};
    std::array<plat::TweenId, 7> crazy_walk_{};  // a crazed visitor's own walk
    // The magic window.
    bool magic_open_ = false;
    struct SpellButton {
        Ref group, ring, face, label;
    };
    std::array<SpellButton, 4> spells_{};
    Ref magic_status_;
    std::vector<Ref> cast_marks_;
    std::array<Ref, 7> cast_tap_on_{};
};

}  // namespace castle
