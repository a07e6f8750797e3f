// What level 11's visitors say: every line of the level, by wave and event.
// Lines without a wrap width carry their own line breaks.
#pragma once

#include <array>

namespace castle::level_11_lines {

// ================================================================ wave 1: the lone caster

namespace w1 {

// The intro: "{1}" is the caster's own name.
inline constexpr const char* kGreeting = "Greetings, Lord Orvane! I am {1}. I beg you, take me as your pupil!";
inline constexpr const char* kNoCircle = "My old circle is gone. I need a master with real power.";
inline constexpr const char* kComingIn = "I'm coming in to meet you now. Please... don't hurt me.";
inline constexpr const char* kWhichWay = "Hmm... which way now?";

inline constexpr std::array<const char*, 1> kLastWords = {"Lord Orvane... why?!"};

// Trap reaction.
inline constexpr const char* kTrapWhat = "Huh? What is this?";
inline constexpr const char* kTrapMercy = "My lord, have mercy! I came to serve you!";
inline constexpr const char* kTrapWhy = "Why are you doing\nthis to me?!";
inline constexpr const char* kHarvestAwe = "Whoa...";
inline constexpr const char* kHarvestWonder = "What kind of room is this? It feels... alive.";
inline constexpr const char* kHarvestStartled = "Eek!";
inline constexpr const char* kHarvestPain = "Aaargh!";

// Trap conclusion.
inline constexpr const char* kSpareMe = "Please, my lord, spare me! I only want to learn from you!";
inline constexpr const char* kRefused = "Why won't you take me?! I am worthy, curse you!";

// Amulet approach.
inline constexpr const char* kAmuletMarvel = "Such a magical thing... I have never seen its like.";
inline constexpr const char* kAmuletTempt = "Just one touch... I can't resist it!";

// Monster battle.
inline constexpr const char* kMonster = "W-what are you?! Stop, please stop!";
inline constexpr const char* kCurse = "Damn it!";

// Game over.
inline constexpr const char* kGameOver = "Lord Orvane?! Where are you?!";

}  // namespace w1

// ================================================================ wave 2: the reporters

namespace w2 {

// The intro.
inline constexpr const char* kScary = "This place looks even scarier up close...";
inline constexpr const char* kIsItTrue = "So the leaked report... is it true, then?";
inline constexpr const char* kSource = "My source never lies. Many wardens of a prison died in this very place.";
inline constexpr const char* kThreat = "If that's true, it would shake the king's throne.";
inline constexpr const char* kConfirm = "Today we confirm it. Then the king answers for it.";
inline constexpr const char* kElection = "And with the king's election so close, this would ruin him.";
inline constexpr const char* kGoIn = "I can't wait to see him fall. Come on, let's go in.";
inline constexpr const char* kSplitUp = "This place may be dangerous. Stay alert, all of you. We split up here.";

inline constexpr std::array<const char*, 4> kLastWords = {"Help me!!", "No, no, NO!", "AAAAHHH!!!", "AAAAHHH!!!"};

}  // namespace w2

}  // namespace castle::level_11_lines
