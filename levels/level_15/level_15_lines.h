// What level 15's visitors say, by wave.
#pragma once

#include <array>

namespace castle::level_15_lines {

// Wave 1: the soldier the minister sent alone.
namespace w1 {
// One plain string, because this wave has a single visitor; the larger waves keep an array with
// one entry per visitor.
inline constexpr const char* kLastWords = "For my country!";
// Spoken in the intro for 3500 ms while he holds the first frame of his climb; kWhichWay is the
// intro's final line, held as long.
inline constexpr const char* kLookAround = "Let's see what this place is about.";
inline constexpr const char* kWhichWay = "Now, which way...";
inline constexpr const char* kHuh = "Huh?";
inline constexpr const char* kWait = "Wait...";
// The end of the first trap takes this line and the end of a later one takes kInhuman.
inline constexpr const char* kSentAlone = "The minister underestimated this place. Sending me in alone was a mistake.";
inline constexpr const char* kInhuman = "Something inhuman is really going on in this castle.";
inline constexpr const char* kDestroyThis = "Is this the thing I'm supposed to destroy?";
// The cry at the alarm is held 1400 ms; kWhatWasThat belongs to the end of the fight and is held
// 2000 ms.
inline constexpr const char* kWhatIsThat = "What is that?!";
inline constexpr const char* kWhatWasThat = "Damn! What the hell was that?";
// Held 2000 ms at the game over, twice the 1000 ms that the shouts of the other three waves get.
inline constexpr const char* kMadeIt = "Did I... make it...?";
}  // namespace w1

// Wave 2: five demon hunters, three and two, after the lord's crystal.
namespace w2 {
// The size is written out, so dropping a text would still compile and leave a null pointer as the
// last entry.
inline constexpr std::array<const char*, 5> kLastWords = {"Urk!", "Gah!", "No!", "Ngh!", "Argh!"};
inline constexpr const char* kLastChance =
    "This is your last chance to back out. If you want no part of this, leave now.";
inline constexpr const char* kAnyone = "Anyone?";
inline constexpr const char* kFollowMe = "Nobody? Brave men. Follow me!";
// The two literals join with nothing between them, so the space after "split" has to stay or the
// text would read "splitup".
inline constexpr const char* kCrystal =
    "Anything that looks like a crystal is the evil amulet. Destroy it and the lord's power weakens. Now split "
    "up and hunt!";
inline constexpr const char* kCareful = "Careful, a trap!";
inline constexpr const char* kWhoMadeThis = "What sick mind made this?!";
inline constexpr const char* kCrystalHere = "The crystal! Break it!";
// Each hunter cries the same at the monster whichever group he walks with.
inline constexpr std::array<const char*, 5> kMonsterCries = {"No... I don't believe it!", "You won't lay a claw on me!",
                                                             "Damn you, beast!", "Aagh! It hurts!",
                                                             "A monster! Here!"};
// Passed whole to told_alike with one time of 1000 ms, so an entry carries no time of its own.
inline constexpr std::array<const char*, 5> kGameOver = {"This is your end, lord!", "You won't rise again!",
                                                         "Damn you to hell!", "Now die, demon!",
                                                         "Is it... really over?"};
inline constexpr const char* kFrightening = "This is frightening...";
inline constexpr const char* kWaitForOthers = "I must wait for the others...";
// Group 2's mourner after the monster: while group 1 lives, and once it is gone.
inline constexpr const char* kWakeUpIllWait = "Wake up! Damn it... I can't go on alone. I'll wait here.";
// One text serves both of group 2's mourners; the data holds it 3500 ms for the first and 4000 ms
// for the second.
inline constexpr const char* kWakeUp = "Wake up! Damn it!";
// Group 1's words at a locked room; group 2 has kWhyLocked for the same case.
inline constexpr const char* kOthersTrapped = "No! The others are trapped in there!";
inline constexpr const char* kWhyLocked = "What is this? Why is the room locked?";
// Eight lines for the meeting of the groups: three for join_all, three for join_some from kDamn,
// two for join_none from kTheyAreDead. The speaking order comes from the hunters' data, so moving
// a constant here changes nothing.
inline constexpr const char* kAllRight = "Are you two all right?";
inline constexpr const char* kSoFar = "So far so good.";
inline constexpr const char* kStayClose = "Glad to hear it. Let's go, and stay close from now on.";
inline constexpr const char* kDamn = "Damn it!";
inline constexpr const char* kTooStrong = "It was too strong... I'm lucky to be alive.";
inline constexpr const char* kKnowTheFeeling = "I know the feeling. Stay close to us now.";
inline constexpr const char* kTheyAreDead = "No... they're dead.";
inline constexpr const char* kKillTheEvil = "I'll do everything I can to kill that evil one!";
inline constexpr const char* kWhat = "What?!";
inline constexpr const char* kAreYouCrazy = "Stop! Are you crazy?!";
inline constexpr const char* kOurComrade = "It's him! He's our comrade!";
}  // namespace w2

// Wave 3: two soldiers sent after the first, who say nothing at traps.
namespace w3 {
// A plain array takes its size from its texts, so adding or dropping one changes the count without
// an error here.
inline constexpr const char* kLastWords[] = {"Gkh...!", "Aaaaaaaaaaaagh!"};
inline constexpr const char* kReady = "Everything ready?";
inline constexpr const char* kReadySir = "Ready, sir!";
inline constexpr const char* kMoveOut = "Then we move out.";
inline constexpr const char* kFollowMe = "Follow me, and keep your eyes open.";
// Texts count from 0, while the pair's tables count from 1 with an empty entry 0: kStartled[0]
// lands in mourning[1] and kStartled[1] in mourning[2].
inline constexpr const char* kStartled[] = {"Damn it!", "No...!"};
inline constexpr const char* kSurprise = "What the...?!";
inline constexpr const char* kDisbelief = "That can't be real!";
// The talk after the monster runs 2, 1, 2: role 2 opens with this, role 1 answers with
// kMonstersExist, and role 2 closes with kMoveOn.
inline constexpr const char* kItWasReal = "Did you see that? That thing was real!";
inline constexpr const char* kMonstersExist = "I'd never have believed monsters exist if I hadn't seen one.";
inline constexpr const char* kMoveOn = "We'd better move on.";
// Both texts are spoken by role 1, the lone survivor. The first goes to mourning[1] for 3500 ms,
// the second to mourning[2] for 4000 ms.
inline constexpr const char* kSorry[] = {"I couldn't do anything... I'm sorry.", "I'm sorry... I couldn't save you."};
inline constexpr const char* kMadeIt = "We... made it?";
inline constexpr const char* kRelief = "Thank God!";
}  // namespace w3

// Wave 4: six soldiers who split into three and three.
namespace w4 {
// Six entries match the six visitors this wave sets up; a seventh would not compile.
inline constexpr std::array<const char*, 6> kLastWords = {"Sarge...!", "Argh!", "Medic!", "Oh, God!", "Ghk!",
                                                          "Mother...!"};
inline constexpr const char* kCountingOnYou = "Men, the whole country is counting on you. Don't let it down.";
inline constexpr const char* kMoveOut = "Move out!";
// The intro's final line, held 5500 ms against 4500 ms for kCountingOnYou and 3500 ms for
// kMoveOut.
inline constexpr const char* kWreckItAll =
    "Wreck everything you find on your way, and stay with your own group whatever happens. Go!";
inline constexpr const char* kTrap = "Trap!";
inline constexpr const char* kSickening = "God in heaven... what kind of sick thing is this?!";
inline constexpr const char* kSmashIt = "Smash that thing, fast!";
inline constexpr std::array<const char*, 6> kMonsterCries = {"Heads up!", "Oh, no...", "Damn it!",
                                                             "What an ugly thing!", "Die, monster!", "Come on, then!"};
inline constexpr std::array<const char*, 6> kGameOver = {"We did it!", "Mission done!", "Ha! Found him!",
                                                         "Target found!", "Easy!", "Hooah!"};
// Group 2 after a trap took its men, while group 1 lives: they mean to wait
// for the others, yet they go on, so not where the dead lie.
inline constexpr const char* kAloneWait = "No! I should wait for the others... but not in here.";
// Takes the place of kAloneWait once group 1 is gone too, so it must not speak of waiting for
// anyone.
inline constexpr const char* kAloneNo = "No!!";
// For two left in group 2 while group 1 lives; kDamn replaces it once there is nobody to wait for.
inline constexpr const char* kTooFewWait = "Damn it! We're too few now. We'd better wait for the others... just not in this room.";
inline constexpr const char* kDamn = "Damn!";
inline constexpr const char* kOthersCaught = "Are the others caught in a trap?";
inline constexpr const char* kWhyLocked = "Locked? Who locked this room?";
// In join_all and join_some alike the middle line, the other side's answer, is held 4500 ms
// between two of 3500 ms.
inline constexpr const char* kInOnePiece = "Everyone in one piece?";
inline constexpr const char* kNotAScratch = "All fine, sir. Not a scratch.";
inline constexpr const char* kAsOne = "Our way was clear too. From now on we move as one group.";
inline constexpr const char* kFearTheWorst = "Where are the rest? Don't tell me...";
inline constexpr const char* kWeLostThem = "We lost them back there... They never stood a chance.";
inline constexpr const char* kMakeItPay = "Then this place pays for every one of them. Move out!";
inline constexpr const char* kAllOfThem = "No... all of them?";
inline constexpr const char* kDestroyTheEvil = "I'll wipe out whatever evil lives in here!";
inline constexpr const char* kStandDown = "Stand down, soldier!";
inline constexpr const char* kHisFace = "His face... what happened to him?!";
inline constexpr const char* kStopItsUs = "Stop! It's us!";
}  // namespace w4

}  // namespace castle::level_15_lines
