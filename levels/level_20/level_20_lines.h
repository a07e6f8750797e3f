// What level 20's visitors say, by wave.
#pragma once

#include <array>

namespace castle::level_20_lines {

// Wave 1: six soldiers of the king's own regiment, three and three.
namespace w1 {
inline constexpr std::array<const char*, 6> kLastWords = {"Hyaaahhh!!!", "For the love of God!!!", "Nooo!!!",
                                                          "Forgive me ma Lord!!!", "Aiaaa!!!", "Shit!"};
inline constexpr const char* kHoldNothingBack = "This is it. The king wants this castle gone, and so do I.";
inline constexpr const char* kSplitUp = "Three with me, three the other way. Leave nothing alive in here!";
inline constexpr const char* kMove = "Move!";
inline constexpr const char* kTrap = "Trap! Watch your feet!";
inline constexpr const char* kHarvest = "Lord have mercy... what is this butchery?!";
inline constexpr const char* kBreakIt = "There's the cursed thing! Break it!";
inline constexpr std::array<const char*, 6> kMonsterCries = {"Contact!", "Oh, hell...", "Form up!", "Here it comes!",
                                                             "Cut it down!", "Ugly bastard!"};
inline constexpr std::array<const char*, 6> kGameOver = {"There he is!", "We found him!", "The lord!", "We got him!",
                                                         "Ha!", "It's over!"};
inline constexpr const char* kAloneGoOn = "Just me now... I'll find the others or die trying.";
inline constexpr const char* kAloneNo = "Not all of them...";
inline constexpr const char* kTwoOfUs = "Two of us left. Stay on my back, we keep going.";
inline constexpr const char* kDamnIt = "Damn it all!";
inline constexpr const char* kOthersCaught = "The others! Are they caught in there?";
inline constexpr const char* kLockedIn = "Locked in? This castle is toying with us!";
inline constexpr const char* kAllHere = "All three of you still standing?";
inline constexpr const char* kAllHereSir = "All here, sir. It'll take more than this place.";
inline constexpr const char* kTogether = "Good. We go on together from here.";
inline constexpr const char* kWhereAreTheRest = "Where are the rest of you?";
inline constexpr const char* kTheyFell = "They fell on the way... there was nothing we could do.";
inline constexpr const char* kAvengeThem = "Then we finish this for them. Keep close!";
inline constexpr const char* kNobodyLeft = "Nobody left from the other squad...";
inline constexpr const char* kEndThis = "I'll end this cursed place myself!";
inline constexpr const char* kHoldIt = "Hold it, soldier!";
inline constexpr const char* kHisEyes = "Look at his eyes... he's gone mad!";
inline constexpr const char* kItsUs = "Stop! It's us, you fool!";
}  // namespace w1

// Wave 2: the big wave, four soldiers with pistols as one group.
namespace w2 {
inline constexpr std::array<const char*, 4> kLastWords = {"Don't!!", "Heahhh!!!", "What?!", "It can't be..."};
inline constexpr const char* kNoRetreat = "No retreat this time! Shoot anything that moves!";
inline constexpr const char* kStayTogether = "Stay together and keep firing!";
inline constexpr const char* kSick = "Sick... this place is sick!";
inline constexpr const char* kMindTheFloor = "Mind the floor!";
inline constexpr const char* kBlood = "Blood everywhere...";
inline constexpr const char* kFoundOne = "Found one of those things!";
inline constexpr const char* kShootIt = "Shoot the crystal!";
inline constexpr std::array<const char*, 4> kMonsterCries = {"Open fire!", "Reload, reload!", "What is that?!",
                                                             "Keep shooting!"};
inline constexpr const char* kLostHim = "We lost him!";
inline constexpr const char* kAnotherOne = "Another one down!";
inline constexpr const char* kJustMe = "Just me now...";
inline constexpr const char* kNotAgain = "Not again!";
inline constexpr const char* kHeardThat = "Did you hear that scream?!";
inline constexpr const char* kKeepGoing = "Keep going!";
inline constexpr const char* kCursedPlace = "This place is cursed, every corner of it!";
inline constexpr const char* kItGotHim = "It got him... watch the dark!";
inline constexpr const char* kAllAlone = "All alone...";
inline constexpr const char* kStillStanding = "Still standing! Let's move!";
inline constexpr const char* kStillHere = "I'm still here...";
inline constexpr std::array<const char*, 4> kGameOver = {"Target found!", "We're in!", "Got you now!", "Finally!"};
}  // namespace w2

// Wave 3: the mix-up, soldiers and healing priests, three and three.
namespace w3 {
inline constexpr std::array<const char*, 6> kLastWords = {"Why?!", "No nooo!!", "Take me,God!", "Uaghh!!",
                                                          "Blahhhh!!!", "My Lord!"};
inline constexpr const char* kBlessed = "The priests have blessed our blades. Nothing in here can stand against us.";
inline constexpr const char* kSplitUp = "Each squad keeps its priest close. Go!";
inline constexpr const char* kGodGuide = "May God guide our steps.";
inline constexpr const char* kTrap = "Careful! A trap!";
inline constexpr const char* kHarvest = "God forgive them... what have they done here?!";
inline constexpr const char* kSmashIt = "The devil's crystal! Smash it!";
inline constexpr std::array<const char*, 6> kMonsterCries = {"Beast!", "Stand firm!", "Begone, demon!", "It's here!",
                                                             "Kill it!", "Lord, protect us!"};
inline constexpr std::array<const char*, 6> kGameOver = {"We found him!", "The end of you!", "Praise be!",
                                                         "Got him!", "At last!", "Your reign is over!"};
inline constexpr const char* kAloneGoOn = "I'm alone... God, give me strength to find them.";
inline constexpr const char* kAloneNo = "No... no...";
inline constexpr const char* kTwoOfUs = "Just the two of us. We keep moving, stay close.";
inline constexpr const char* kCursed = "Cursed place!";
inline constexpr const char* kOthersCaught = "Did the others walk into a trap?";
inline constexpr const char* kLockedIn = "A locked door? Father, pray for us.";
inline constexpr const char* kAllHere = "Is everyone unharmed?";
inline constexpr const char* kAllHereFather = "By God's grace, all of us.";
inline constexpr const char* kTogether = "Then we walk on together, as one flock.";
inline constexpr const char* kWhereAreTheRest = "Where are your brothers?";
inline constexpr const char* kTheyFell = "They fell... may they rest in peace.";
inline constexpr const char* kForThem = "We go on for them. Stay close to me.";
inline constexpr const char* kNobodyLeft = "They're all gone...";
inline constexpr const char* kPurge = "I'll purge this place of its evil!";
inline constexpr const char* kStop = "Brother, stop!";
inline constexpr const char* kPossessed = "He's possessed!";
inline constexpr const char* kComeBack = "Come back to us, brother!";
}  // namespace w3

}  // namespace castle::level_20_lines
