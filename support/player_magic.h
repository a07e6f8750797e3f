// The player's magic: the panel's three spells, opened while a visitor
// attacks; a spell is chosen with a tap on its button and cast with a tap on
// a visitor. Owned by the level controller's library, which calls it.
#pragma once

#include <array>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/sound_keys.h"
#include "support/part_lifetime.h"

namespace castle {

class VisitorSpells;

// The player's spells, numbered as the game counts them: the panel's
// buttons from the left (spell_button[k]), the places of their costs in
// magic_blood_cost and, one on, of their switches in magic_enabler.
enum class PlayerSpell { Wrath = 1, Shock, Paralyze };

// Whom a spell strikes: the visitor tapped, or with him every other the
// player sees in his room.
enum class SpellReach { Tapped, TappedsRoom };
// What it does to each it strikes: takes a share of his maximum health, or
// holds him where he stands for so many ms.
enum class SpellDoes { Hurts, Holds };

struct PlayerSpellRow {
    PlayerSpell spell;
    const char* name;  // on its button and in the panel's line
    const char* sound;
    SpellReach reach;
    SpellDoes does;
    // The share or the time, each visitor's own.
    VisitorNums GameState::*measure;
};

inline constexpr std::array<PlayerSpellRow, 3> kPlayerSpells = {{
    {PlayerSpell::Wrath, "Wrath", sounds::kWrath, SpellReach::Tapped, SpellDoes::Hurts, &GameState::enemy_wrath_damage},
    {PlayerSpell::Shock, "Shock", sounds::kShock, SpellReach::TappedsRoom, SpellDoes::Hurts,
     &GameState::enemy_shock_damage},
    {PlayerSpell::Paralyze, "Paralyze", sounds::kParalyze, SpellReach::Tapped, SpellDoes::Holds,
     &GameState::enemy_paralyzer_time},
}};

constexpr int number_of(PlayerSpell spell) { return static_cast<int>(spell); }
constexpr const PlayerSpellRow& row_of(PlayerSpell spell) {
    return kPlayerSpells[static_cast<size_t>(number_of(spell) - 1)];
}
static_assert(number_of(kPlayerSpells[0].spell) == 1 && number_of(kPlayerSpells[1].spell) == 2 &&
              number_of(kPlayerSpells[2].spell) == 3);

class PlayerMagic {
public:
    // A caster held casts nothing until his hold is over.
    explicit PlayerMagic(VisitorSpells& casters) : casters_(casters) {}
    PlayerMagic(const PlayerMagic&) = delete;
    PlayerMagic& operator=(const PlayerMagic&) = delete;

    void magic_controller_enabler();
    void magic_controller_disabler();
    // The magic panel's spells and line of help, as the panel, the magic
    // and the blood now stand; run every frame.
    void refresh_magic_panel();
    // The spells go with the wave's bars: the build phase has no magic.
    void put_away_with_wave_bars();
    void memory_cleanup();
    // A new wave: nobody is held.
    void new_wave() { let_go_of_all(); }

    bool magic_window_open() const { return magic_open_; }
    // Visitor i is held by a paralysis, its end still to run.
    bool held(int i) const { return i >= 1 && i <= 6 && held_[static_cast<size_t>(i)]; }
    // Spell k's button (k its number, PlayerSpell), its lit ring (shown
    // while the spell is chosen) and its words; the panel's line of help.
    const Ref& spell_button(int k) const { return spells_[static_cast<size_t>(k)].face; }
    const Ref& spell_ring(int k) const { return spells_[static_cast<size_t>(k)].ring; }
    const Ref& spell_label(int k) const { return spells_[static_cast<size_t>(k)].label; }
    const Ref& magic_status() const { return magic_status_; }
    // What the last casts did, over the visitors they hit.
    const std::vector<Ref>& cast_marks() const { return cast_marks_; }

private:
    // Whether the chosen spell struck: aimed at visitor i, it strikes him
    // only if he stands there to be seen.
    bool cast(int i);
    void strike(int j, double share);
    void hold(int i, double ms);
    void open_spells();
    void close_spells();
    void remove_spell_buttons();
    void drop_chosen_spell();
    void mark_cast(int i, const std::string& what, plat::Color colour);
    static void rise(const Ref& mark, double ms, double by);
    void set_apart(const Ref& mark);
    // The speech bubbles up, and their pointers (at most two a visitor), in
    // words_.
    std::span<const plat::Bounds> words_shown();
    static const plat::Bounds* word_met(const plat::Obj& mark, std::span<const plat::Bounds> words);
    bool keep_clear_of_words(const Ref& mark, std::span<const plat::Bounds> words);
    void keep_marks_clear();
    void keep_marks_clear_now();
    void stop_keeping_marks_clear();
    void remove_cast_marks();
    void attach_cast_taps(int n);
    void end_hold(int i, const Ref& sprite);
    void let_go_of_all();
    VisitorSpells& casters_;
    // The magic window.
    bool magic_open_ = false;
    struct SpellButton {
        Ref group, ring, face, label;
    };
    std::array<SpellButton, kPlayerSpells.size() + 1> spells_{};
    Ref magic_status_;
    std::vector<Ref> cast_marks_;
    std::array<Ref, 7> cast_tap_on_{};
    // Until when a paralysis holds the visitor; the paralyses cast on it
    // (the last one ends its hold); whether a hold is on, its end still to
    // run. The hold itself is his poses' (visitor_poses.h).
    std::array<double, 7> held_until_ms_{};
    std::array<unsigned, 7> holds_{};
    std::array<bool, 7> held_{};
    PartLifetime<PlayerMagic> lifetime_{this};
    // Keeps the figures clear of the speech bubbles, while any rises.
    plat::ListenerId marks_keeper_ = 0;
    std::array<plat::Bounds, 12> words_;
};

}  // namespace castle
