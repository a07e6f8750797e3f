// What level 1's visitors say: every line of the level, by wave and role.
// "{k}" is visitor k's name; a line without a wrap width shows on one
// line, so its words stay short.
#pragma once

#include <array>

#include "levels/common/script.h"

namespace castle::level_1_lines {

using script::Keyed;

// ---------------------------------------------------------------- wave 1: the honeymoon couple

// The husband announces their arrival (his own personality).
inline constexpr Keyed kW1Arrival{
    .curious = "Here we are, dear... odd place for a hotel.",
    .brave = "We're here, darling! A real castle!",
    .coward = "W-we're here... I th-think. Are we?",
    .joker = "Hee hee! We're here! Cobwebs included!",
};
// The wife's first impression (her own personality).
inline constexpr Keyed kW1Impression{
    .curious = "Something's wrong here... where is everybody?",
    .brave = "It's perfect! So gloomy and romantic!",
    .coward = "I don't like it... Can we go home?",
    .joker = "A ghost? I'll marry him instead.",
};
// His answer, chosen by her personality: comfort for the uneasy and the
// frightened, the plain proposal for the others.
inline constexpr Keyed kW1Answer{
    .curious = "Don't worry. Let's find a room.",
    .brave = "Then let's go in and find our room!",
    .coward = "Don't worry. Let's find a room.",
    .joker = "Then let's go in and find our room!",
};
inline constexpr const char* kW1Final = "Come on, follow me!";

inline constexpr std::array<const char*, 2> kW1LastWords = {
    "Forgive me... my love...",
    "We should have... gone to the seaside...",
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
    "Ahh... best tour... ever...",
    "AAAAAAH!",
    "Well... so long, then.",
};
inline constexpr std::array<const char*, 3> kW4LastWords = {
    "Uncle...! Avenge me...!",
    "Blasted nobles...!",
    "Sorry, my lord... I tried...",
};

}  // namespace castle::level_1_lines
