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
inline constexpr SpellSet kTownsfolk{.wrath_damage = 0.2, .shock_damage = 0.1,
                                     .paralyzer_time = 5000, .slash_chance = 3};
// Those who come for a thrill or a story: the lost hunters, the noble, the
// filmmaker, the death sniffer, the reporters and the artist.
inline constexpr SpellSet kThrillSeekers{.wrath_damage = 0.15, .shock_damage = 0.08,
                                         .paralyzer_time = 5000, .slash_chance = 4};
// Level 2's family on its trip.
inline constexpr SpellSet kFamily{.wrath_damage = 0.14, .shock_damage = 0.07,
                                  .paralyzer_time = 4500, .slash_chance = 4};
// Dabblers in magic: the black-magic teacher and his pupil, the lone
// caster, the acolytes.
inline constexpr SpellSet kDabblers{.wrath_damage = 0.12, .shock_damage = 0.06,
                                    .paralyzer_time = 4000, .slash_chance = 5};
// Those who face the demon by trade: wardens, the detective, priests and
// demon hunters.
inline constexpr SpellSet kProfessionals{.wrath_damage = 0.1, .shock_damage = 0.04,
                                         .paralyzer_time = 3000, .slash_chance = 6};
// The demon hunters' leader: wrath bites him hard, nothing else does.
inline constexpr SpellSet kHunterLeader{.wrath_damage = 0.5, .shock_damage = 0.02,
                                        .paralyzer_time = 2000, .slash_chance = 10};
// The army's soldiers (and level 14's high priest).
inline constexpr SpellSet kSoldiers{.wrath_damage = 0.05, .shock_damage = 0.02,
                                    .paralyzer_time = 2000, .slash_chance = 10};
// Level 15's six soldiers: shock barely stings them.
inline constexpr SpellSet kSixSoldiers{.wrath_damage = 0.05, .shock_damage = 0.01,
                                       .paralyzer_time = 2000, .slash_chance = 10};

}  // namespace spell_sets

}  // namespace castle
