// What level 15's visitors say, by wave.
#pragma once

namespace castle::level_15_lines {

// Wave 1: the soldier the minister sent alone.
namespace w1 {
inline constexpr const char* kLastWords = "For my country!";
inline constexpr const char* kLookAround = "Let's see what this place is about.";
inline constexpr const char* kWhichWay = "Now, which way...";
inline constexpr const char* kHuh = "Huh?";
inline constexpr const char* kWait = "Wait...";
inline constexpr const char* kSentAlone = "The minister underestimated this place. Sending me in alone was a mistake.";
inline constexpr const char* kInhuman = "Something inhuman is really going on in this castle.";
inline constexpr const char* kDestroyThis = "Is this the thing I'm supposed to destroy?";
inline constexpr const char* kWhatIsThat = "What is that?!";
inline constexpr const char* kWhatWasThat = "Damn! What the hell was that?";
inline constexpr const char* kMadeIt = "Did I... make it...?";
}  // namespace w1

}  // namespace castle::level_15_lines
