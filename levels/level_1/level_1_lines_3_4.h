// What level 1's last two waves say in their intros: the travellers on
// their spooky tour (wave 3) and the curious nobleman with his two servants
// (wave 4). A line without a wrap width shows on one line; the
// waves' handlers keep their words with their data.
#pragma once

namespace castle::level_1_lines {

// ---------------------------------------------------------------- wave 3: the spooky tour

inline constexpr const char* kW3Spooky = "Ooh, feel that chill! Spookier than the brochure promised!";
inline constexpr const char* kW3Agree = "Y-yeah... super spooky. Great.";
inline constexpr const char* kW3WhatPlace = "So... what do we actually know about this place?";
inline constexpr const char* kW3Owner = "It belonged to Lord Orvene... no, Orvane! A demon lord, they say.";
inline constexpr const char* kW3Ritual = "Sniff that. Old blood! Orvane bathed in it for his dark ritual.";
inline constexpr const char* kW3SmellToo = "I'm scared stiff... but yes, I smell it too.";
inline constexpr const char* kW3Explore = "Splendid! Come on, let's go in and explore!";
inline constexpr const char* kW3Final = "Careful in there. And keep it down... we wouldn't want to wake Lord Orvane!";

// ---------------------------------------------------------------- wave 4: the curious nobleman

inline constexpr const char* kW4Arrived = "So, this is the place.";
inline constexpr const char* kW4WhatNext = "What now, boss?";
inline constexpr const char* kW4Missing =
    "I read of people going missing around this forest. I wager this place has to do with it.";
inline constexpr const char* kW4Offer = "Shall we servants go in and look, boss?";
inline constexpr const char* kW4Myself = "No, I'll go. It intrigues me.";
inline constexpr const char* kW4Vow = "Careful. I'll find out what became of them.";
inline constexpr const char* kW4Final1 = "Follow me. If I fall, go on and tell my brother.";
inline constexpr const char* kW4Final2 = "Don't worry, boss. We'll protect you!";

}  // namespace castle::level_1_lines
