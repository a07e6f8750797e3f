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

// Wave 3: two soldiers sent after the first, who say nothing at traps.
namespace w3 {
inline constexpr const char* kLastWords[] = {"Gkh...!", "Aaaaaaaaaaaagh!"};
inline constexpr const char* kReady = "Everything ready?";
inline constexpr const char* kReadySir = "Ready, sir!";
inline constexpr const char* kMoveOut = "Then we move out.";
inline constexpr const char* kFollowMe = "Follow me, and keep your eyes open.";
inline constexpr const char* kStartled[] = {"Damn it!", "No...!"};
inline constexpr const char* kSurprise = "What the...?!";
inline constexpr const char* kDisbelief = "That can't be real!";
inline constexpr const char* kItWasReal = "Did you see that? That thing was real!";
inline constexpr const char* kMonstersExist = "I'd never have believed monsters exist if I hadn't seen one.";
inline constexpr const char* kMoveOn = "We'd better move on.";
inline constexpr const char* kSorry[] = {"I couldn't do anything... I'm sorry.", "I'm sorry... I couldn't save you."};
inline constexpr const char* kMadeIt = "We... made it?";
inline constexpr const char* kRelief = "Thank God!";
}  // namespace w3

}  // namespace castle::level_15_lines
