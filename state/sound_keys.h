// The keys of the preloaded sounds (the `sfx` table, state/fields/progress.def),
// by what each is heard for. A sound is played by its key.
#pragma once

namespace castle::sounds {

inline constexpr const char* kWaveStart = "sfx2";  // the gong as a wave begins
inline constexpr const char* kClick = "sfx3";      // a button or a card tapped
inline constexpr const char* kSummon = "sfx8";     // a monster paid for
inline constexpr const char* kGameOver = "sfx31";
inline constexpr const char* kTrapRepair = "sfx36";
inline constexpr const char* kTrapRecycle = "sfx49";
// The visitors' spells, cast or shown.
inline constexpr const char* kFire = "sfx39";
inline constexpr const char* kIce = "sfx40";
inline constexpr const char* kLightning = "sfx41";
inline constexpr const char* kHealing = "sfx32";
inline constexpr const char* kEarth = "sfx42";
inline constexpr const char* kFinalSlash = "sfx66";
// The player's spells, one each as it is cast.
inline constexpr const char* kWrath = "spell_wrath";
inline constexpr const char* kShock = "spell_shock";
inline constexpr const char* kParalyze = "spell_paralyze";
// Level 14's revival: its light, then the risen visitor's effect.
inline constexpr const char* kRevivalFlash = "sfx63";
inline constexpr const char* kRevival = "sfx62";
// Level 18's helicopter and its bomb.
inline constexpr const char* kHelicopter = "sfx64";
inline constexpr const char* kExplosion = "sfx65";

}  // namespace castle::sounds
