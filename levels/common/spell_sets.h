// How hard the player's spells take a visitor: wrath and shock as shares of
// its health, the paralyzer's hold in ms, the slash's chance. One set per
// kind of visitor, so that a wave names who it sends rather than repeating
// four numbers.
#pragma once

namespace castle {

struct SpellSet {
    double wrath_damage = 0, shock_damage = 0, paralyzer_time = 0, slash_chance = 0;
};

namespace spell_sets {

// The first level's honeymoon couple and spooky tour: the softest.
inline constexpr SpellSet kTownsfolk{0.2, 0.1, 5000, 3};
// Those who come for a thrill or a story: the lost hunters, the noble, the
// filmmaker, the death sniffer, the reporters and the artist.
inline constexpr SpellSet kThrillSeekers{0.15, 0.08, 5000, 4};
// Level 2's family on its trip.
inline constexpr SpellSet kFamily{0.14, 0.07, 4500, 4};
// Dabblers in magic: the black-magic teacher and his pupil, the lone
// caster, the acolytes.
inline constexpr SpellSet kDabblers{0.12, 0.06, 4000, 5};
// Those who face the demon by trade: wardens, the detective, priests and
// demon hunters.
inline constexpr SpellSet kProfessionals{0.1, 0.04, 3000, 6};
// The demon hunters' leader: wrath bites him hard, nothing else does.
inline constexpr SpellSet kHunterLeader{0.5, 0.02, 2000, 10};
// The army's soldiers (and level 14's high priest).
inline constexpr SpellSet kSoldiers{0.05, 0.02, 2000, 10};
// Level 15's six soldiers: shock barely stings them.
inline constexpr SpellSet kSixSoldiers{0.05, 0.01, 2000, 10};

}  // namespace spell_sets

}  // namespace castle
