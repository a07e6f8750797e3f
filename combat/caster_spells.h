// The casters' spells, one row each: the number and the word the game knows
// it by (enemy_skill_type_num, also the place of its magic cost in
// enemy_skill_MP_cost; enemy_skill_type), its sound, what it does and so
// whom it is cast at, and its effect's sheet.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/sound_keys.h"

namespace castle {

enum class CasterSpell { Fire = 1, Ice, Lightning, Healing, Earth, FinalSlash };

enum class CasterCast {
    // Heals by a share of the caster's own maximum health: the most hurt of
    // his group below half health, or, striking an amulet, himself.
    Heals,
    // Takes the caster's skill damage from a foe: the monster that fights
    // his group, or the amulet he strikes.
    Strikes,
};

struct CasterSpellRow {
    CasterSpell spell;
    const char* word;
    const char* sound;
    CasterCast does;
    const char* sheet;  // under magic_spritesheets/, 20 frames of this size
    int frame_width, frame_height;
};

inline constexpr std::array<CasterSpellRow, 6> kCasterSpells = {{
    {CasterSpell::Fire, "fire", sounds::kFire, CasterCast::Strikes, "fire.png", 56, 102},
    {CasterSpell::Ice, "ice", sounds::kIce, CasterCast::Strikes, "ice.png", 56, 102},
    {CasterSpell::Lightning, "lightning", sounds::kLightning, CasterCast::Strikes, "lightning.png", 56, 102},
    {CasterSpell::Healing, "healing", sounds::kHealing, CasterCast::Heals, "healing_fx2.png", 56, 102},
    {CasterSpell::Earth, "earth", sounds::kEarth, CasterCast::Strikes, "earth.png", 56, 102},
    {CasterSpell::FinalSlash, "final_slash", sounds::kFinalSlash, CasterCast::Strikes, "final_slash.png", 56, 56},
}};

constexpr int number_of(CasterSpell spell) { return static_cast<int>(spell); }
constexpr const CasterSpellRow& row_of(CasterSpell spell) {
    return kCasterSpells[static_cast<size_t>(number_of(spell) - 1)];
}
// The row of the spell the game counts as `number`, or of the word; none
// for what no spell is.
constexpr const CasterSpellRow* caster_spell(std::optional<int> number) {
    if (!number || *number < 1 || *number > static_cast<int>(kCasterSpells.size())) return nullptr;
    return &kCasterSpells[static_cast<size_t>(*number - 1)];
}
constexpr const CasterSpellRow* caster_spell(std::string_view word) {
    for (const CasterSpellRow& row : kCasterSpells)
        if (word == row.word) return &row;
    return nullptr;
}

// The rows stand in the game's count.
static_assert([] {
    for (size_t k = 0; k < kCasterSpells.size(); ++k)
        if (number_of(kCasterSpells[k].spell) != static_cast<int>(k) + 1) return false;
    return true;
}());

}  // namespace castle
