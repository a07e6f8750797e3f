// What level 1's visitors say: every line of the level, by wave and role.
// "{k}" is visitor k's name; lines without a wrap width carry their own
// line breaks.
#pragma once

#include <array>

#include "levels/common/script.h"

namespace castle::level_1_lines {

using script::Keyed;

// ---------------------------------------------------------------- wave 1: the honeymoon couple

// The husband announces their arrival (his own personality).
inline constexpr Keyed kW1Arrival{
    .curious = "Here we are, dear.\nOdd place for a hotel...",
    .brave = "Look at it, darling!\nA real castle, all ours!",
    .coward = "W-we're here...\nI th-think. Are we?",
    .joker = "Hee hee! The honeymoon suite,\ncobwebs included!",
};
// The wife's first impression (her own personality).
inline constexpr Keyed kW1Impression{
    .curious = "Something is wrong here.\nWhere is everybody?",
    .brave = "It's perfect!\nSo gloomy and romantic!",
    .coward = "I don't like it...\nCan we go home?",
    .joker = "If there's a ghost,\nI'm marrying him instead.",
};
// His answer, chosen by her personality: comfort for the uneasy and the
// frightened, the plain proposal for the others.
inline constexpr Keyed kW1Answer{
    .curious = "Don't worry, I'm here.\nLet's go in and find a room.",
    .brave = "Then let's go in\nand find our room!",
    .coward = "Don't worry, I'm here.\nLet's go in and find a room.",
    .joker = "Then let's go in\nand find our room!",
};
inline constexpr const char* kW1Final = "Come on, follow me!";

inline constexpr std::array<const char*, 2> kW1LastWords = {
    "Forgive me...\nmy love...",
    "We should have...\ngone to the seaside...",
};

// ---------------------------------------------------------------- wave 2: the lost hunters

inline constexpr const char* kW2Blame = "This is your fault, {3}! You got us lost in the woods!";
inline constexpr const char* kW2Protest = "I said I was sorry, {1}! Three times!";
inline constexpr const char* kW2Rest = "Enough, both of you. We rest here tonight.";
inline constexpr const char* kW2Grumble = "Last time I go hunting with you, {3}.";
inline constexpr const char* kW2Final = "Follow me. Let's see if this dump is fit to sleep in. And {3}... touch nothing.";

inline constexpr std::array<const char*, 3> kW2LastWords = {
    "Curse this pla- AAARGH!",
    "Gkkh...!",
    "Mama...!",
};

// ---------------------------------------------------------------- waves 3 and 4 (last words)

inline constexpr std::array<const char*, 3> kW3LastWords = {
    "Ahh...\nbest tour... ever...",
    "AAAAAAH!",
    "Well...\nso long, then.",
};
inline constexpr std::array<const char*, 3> kW4LastWords = {
    "Uncle...!\nAvenge me...!",
    "Blasted nobles...!",
    "Sorry, my lord...\nI tried...",
};

}  // namespace castle::level_1_lines
