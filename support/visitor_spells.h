// The casters among a wave's visitors: now and then a caster heals the most
// hurt of its group, casts at the monster that fights its group, or at the
// amulet it strikes. Owned by the level controller's library, which calls
// it and tells it of each new wave.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "support/part_lifetime.h"

namespace castle {

class MonsterFight;

class VisitorSpells {
public:
    static constexpr double kSpellEveryMs = 5000;
    static constexpr double kSpellShowMs = 1000;

    // A caster casts at the monster only while it fights the caster's group.
    explicit VisitorSpells(const MonsterFight& fight) : fight_(fight) {}
    VisitorSpells(const VisitorSpells&) = delete;
    VisitorSpells& operator=(const VisitorSpells&) = delete;

    // A new wave: every caster ready to cast.
    void new_wave() { spell_ready_ms_ = {}; }
    // Caster i casts his spell, the game's number of it (caster_spells.h),
    // if it is time, his magic pays and there is whom to cast it at.
    void enemy_skill_function(int i, int number);
    // Held, a caster casts nothing until then: the player's Paralyze stops
    // what he does, and a heal or a strike would come from a man seen
    // standing frozen.
    void hold_until(int i, double ms);

private:
    bool casting_at_amulet(int i) const;
    const MonsterFight& fight_;
    std::array<double, 7> spell_ready_ms_{};
    PartLifetime<VisitorSpells> lifetime_{this};
};

}  // namespace castle
