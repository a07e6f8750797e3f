// What level 20's visitors say, by wave.
#pragma once

#include <array>

namespace castle::level_20_lines {

// Wave 1: six soldiers of the king's own regiment, three and three.
namespace w1 {
// One entry for each of the wave's six visitors. A seventh string would not compile, but one too
// few would, leaving a null pointer at the end. Names such as this one come back in the other
// waves' namespaces, so code that uses them goes through one wave's namespace at a time.
inline constexpr std::array<const char*, 6> kLastWords = {"Hyaaahhh!!!", "For the love of God!!!", "Nooo!!!",
                                                          "Forgive me ma Lord!!!", "Aiaaa!!!", "Shit!"};
inline constexpr const char* kHoldNothingBack = "This is it. The king wants this castle gone, and so do I.";
// The numbers in the text follow the set-up: six visitors and the form split_3_3. A change to
// either makes this line untrue.
inline constexpr const char* kSplitUp = "Three with me, three the other way. Leave nothing alive in here!";
// The intro's final line, shown for 2000 ms after the climbs; the two lines above it are the
// dialogue, at 4000 ms each.
inline constexpr const char* kMove = "Move!";
inline constexpr const char* kTrap = "Trap! Watch your feet!";
inline constexpr const char* kHarvest = "Lord have mercy... what is this butchery?!";
inline constexpr const char* kBreakIt = "There's the cursed thing! Break it!";
inline constexpr std::array<const char*, 6> kMonsterCries = {"Contact!", "Oh, hell...", "Form up!", "Here it comes!",
                                                             "Cut it down!", "Ugly bastard!"};
inline constexpr std::array<const char*, 6> kGameOver = {"There he is!", "We found him!", "The lord!", "We got him!",
                                                         "Ha!", "It's over!"};
// Speaks of finding the others, so it fits one survivor of a squad while the two squads are still
// apart.
inline constexpr const char* kAloneGoOn = "Just me now... I'll find the others or die trying.";
inline constexpr const char* kAloneNo = "Not all of them...";
// True only with exactly two alive in the group.
inline constexpr const char* kTwoOfUs = "Two of us left. Stay on my back, we keep going.";
inline constexpr const char* kDamnIt = "Damn it all!";
inline constexpr const char* kOthersCaught = "The others! Are they caught in there?";
inline constexpr const char* kLockedIn = "Locked in? This castle is toying with us!";
// Question, answer and close make one talk, so reword them together. "All three" holds only when
// the squad met has lost nobody.
inline constexpr const char* kAllHere = "All three of you still standing?";
inline constexpr const char* kAllHereSir = "All here, sir. It'll take more than this place.";
inline constexpr const char* kTogether = "Good. We go on together from here.";
// The same talk for a squad that comes with losses: the answer needs at least one survivor to give
// it, and the close takes up the fallen he reports.
inline constexpr const char* kWhereAreTheRest = "Where are the rest of you?";
inline constexpr const char* kTheyFell = "They fell on the way... there was nothing we could do.";
inline constexpr const char* kAvengeThem = "Then we finish this for them. Keep close!";
// With nobody to answer, this and the next line are one man's words, hence "myself".
inline constexpr const char* kNobodyLeft = "Nobody left from the other squad...";
inline constexpr const char* kEndThis = "I'll end this cursed place myself!";
inline constexpr const char* kHoldIt = "Hold it, soldier!";
inline constexpr const char* kHisEyes = "Look at his eyes... he's gone mad!";
inline constexpr const char* kItsUs = "Stop! It's us, you fool!";
}  // namespace w1

// Wave 2: the big wave, four soldiers with pistols as one group.
namespace w2 {
// Four entries here, as the wave has four visitors; code written for the six of waves 1 and 3
// would read past the end.
inline constexpr std::array<const char*, 4> kLastWords = {"Don't!!", "Heahhh!!!", "What?!", "It can't be..."};
inline constexpr const char* kNoRetreat = "No retreat this time! Shoot anything that moves!";
// Opens the final lines, after which visitors 1 and 2 turn one way and 3 and 4 the other. The wave
// does not split, so it has no words for a meeting or a locked door.
inline constexpr const char* kStayTogether = "Stay together and keep firing!";
inline constexpr const char* kSick = "Sick... this place is sick!";
inline constexpr const char* kMindTheFloor = "Mind the floor!";
inline constexpr const char* kBlood = "Blood everywhere...";
inline constexpr const char* kFoundOne = "Found one of those things!";
// All four carry pistols, so the words are of shooting, where waves 1 and 3 speak of breaking and
// smashing.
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
// Holds because the set-up lists a priest third and sixth, one to each three. Moving a priest in
// that list would put both in one squad or give these words the lie.
inline constexpr const char* kSplitUp = "Each squad keeps its priest close. Go!";
// Spoken by visitor 3, the first squad's priest, and not by visitor 1, who has the dialogue.
inline constexpr const char* kGodGuide = "May God guide our steps.";
inline constexpr const char* kTrap = "Careful! A trap!";
inline constexpr const char* kHarvest = "God forgive them... what have they done here?!";
inline constexpr const char* kSmashIt = "The devil's crystal! Smash it!";
// The order matters: the third and sixth entries are a priest's words, matching the priests'
// places in the set-up. Sorting or inserting would give them to a soldier.
inline constexpr std::array<const char*, 6> kMonsterCries = {"Beast!", "Stand firm!", "Begone, demon!", "It's here!",
                                                             "Kill it!", "Lord, protect us!"};
inline constexpr std::array<const char*, 6> kGameOver = {"We found him!", "The end of you!", "Praise be!",
                                                         "Got him!", "At last!", "Your reign is over!"};
inline constexpr const char* kAloneGoOn = "I'm alone... God, give me strength to find them.";
inline constexpr const char* kAloneNo = "No... no...";
inline constexpr const char* kTwoOfUs = "Just the two of us. We keep moving, stay close.";
inline constexpr const char* kCursed = "Cursed place!";
inline constexpr const char* kOthersCaught = "Did the others walk into a trap?";
// "Father" speaks to the squad's priest.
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

// Wave 4: the king himself with one soldier, one and one, and his guard of
// two who come when the king and the soldier meet or one of them falls.
namespace w4 {
// In visitor order: the king first, then his soldier, then the two of the guard.
inline constexpr std::array<const char*, 4> kLastWords = {"But...I'm the king...", "Forgive..me...", "So...rry...",
                                                          "Ouch!"};
// The intro.
inline constexpr const char* kEnough = "Enough! If my army cannot take this castle, I will do it myself.";
// The soldier's reply between the king's two lines; the three run in this order for 4500, 3500 and
// 4000 ms.
inline constexpr const char* kMyLiege = "My liege, it is not safe. Let me go first.";
inline constexpr const char* kTakeTheEast = "Then take the other way, soldier. The demon lord is mine.";
// Used twice: it ends the intro, and it is the soldier's answer at the meeting when the wave has
// no guard. A new wording has to suit both places.
inline constexpr const char* kAsYouCommand = "As you command!";
// The king alone.
inline constexpr const char* kKingTrap = "A trap? How crude.";
inline constexpr const char* kKingHarvest = "Such filth... this ends today.";
inline constexpr const char* kKingAmulet = "A trinket of the devil. Break!";
// A cry at the monster shows for 1400 ms, against 3500 for the words at a trap, harvest or amulet,
// so keep it short.
inline constexpr const char* kKingMonster = "Kneel before your king, beast!";
inline constexpr const char* kKingTrapEnd = "Is that all this castle has?";
// Said at the end of later traps; the line above is for the first one only, and has its own 3500
// ms and wrap.
inline constexpr const char* kKingTrapLater = "Again... tiresome.";
inline constexpr const char* kKingMonsterEnd = "Hmph. Not even a scratch on the crown.";
inline constexpr const char* kKingGameOver = "Your reign is over, Orvane!";
// The soldier alone.
inline constexpr const char* kSoldierTrap = "Trap! Stay back, my king... oh, I'm alone.";
// The soldier's words fill the same eight places as the king's, through the same helper, so each
// pair shares its timing and wrap. A much longer text here has to fit what was set for both.
inline constexpr const char* kSoldierHarvest = "What kind of devil does this?!";
inline constexpr const char* kSoldierAmulet = "The cursed stone! I'll smash it for the king!";
inline constexpr const char* kSoldierMonster = "For the crown!";
inline constexpr const char* kSoldierTrapEnd = "Still alive... I have to find the king.";
inline constexpr const char* kSoldierTrapLater = "Keep moving...";
inline constexpr const char* kSoldierMonsterEnd = "I have to get back to the king!";
inline constexpr const char* kSoldierGameOver = "I found him, my king!";
// Locked doors.
inline constexpr const char* kKingLocked = "Open this door! I command it!";
// Shown with a wrap while the king's line above has none: for locked doors the wrap is set for
// each speaker.
inline constexpr const char* kSoldierLocked = "Locked... is the king trapped in there?";
// The meeting.
inline constexpr const char* kThereYouAre = "There you are, soldier. Guards! To me!";
// The soldier answers with "we" because the guard runs in with the king; this line is used only in
// the talk with the guard.
inline constexpr const char* kWeAreHere = "We are here, Your Majesty!";
// Closes the talk when the guard comes, and opens it when there are only two. It must read well
// both after "We are here" and as the king's first words.
inline constexpr const char* kTogetherNow = "Good. Now we finish this together.";
inline constexpr const char* kWhereIsHe = "Where is that soldier?";
inline constexpr const char* kHeFell = "He fell, Your Majesty. We are with you.";
inline constexpr const char* kAvengeHim = "Then he will be avenged. Forward!";
// For a meeting where nobody of the second group lives, so the king has no one to answer him.
inline constexpr const char* kTooLate = "Too late for him... I go on alone.";
// The guard comes to the one left.
inline constexpr const char* kGuardToSoldier = "The king has fallen! We're with you, soldier!";
// For the king left alive after his soldier fell; the line above is for the soldier left after the
// king fell, so swapping them would name the wrong one dead.
inline constexpr const char* kGuardToKing = "Your Majesty! We heard the fighting. We stand with you.";
// Fits the case where both fell while apart and the guard walks in with nobody to join.
inline constexpr const char* kGuardsAlone = "The king... no! We finish what he started!";
// The crazed soldier.
inline constexpr const char* kKingAtCrazed = "Have you lost your mind?! Stand down!";
// Visitor 3's cry, and the next one visitor 4's. They are heard only once the guard has come;
// before that the king faces the crazed soldier alone.
inline constexpr const char* kGuardAtCrazed = "Traitor! Protect the king!";
inline constexpr const char* kGuardAtCrazedToo = "He's gone mad!";
// Joined, by how many live.
inline constexpr const char* kLoneHarvest = "Monsters... all of them.";
// From here the choice goes by how many live, not by who, so a line may fall to the king, the
// soldier or a guard. That is why the lone and pair lines name no speaker.
inline constexpr const char* kFirstTrap = "Shields up! A trap!";
inline constexpr const char* kFirstHarvest = "Protect the king!";
inline constexpr const char* kLoneAmulet = "Another cursed stone.";
inline constexpr const char* kFirstAmulet = "Destroy that crystal!";
// The first entry is the king's and the rest are his men's: "For the king!" in the first place
// would have him cheer himself. All four share one timing of 1400 ms.
inline constexpr std::array<const char*, 4> kMonsterCries = {"Face me, creature!", "For the king!", "Protect His Majesty!",
                                                             "Get back!"};
inline constexpr const char* kTrapPairFirst = "We lost one... close ranks!";
// For later traps, as the "first" lines are used up by the first one; the lone lines below divide
// in the same way.
inline constexpr const char* kTrapPairLater = "Another gone. Keep going!";
inline constexpr const char* kTrapLoneFirst = "I am the last of us...";
inline constexpr const char* kTrapLoneLater = "Not again...";
// The wrap is chosen where a line is used, not by its length here: this one has 33 characters and
// none, while kMonsterDiedPair has 32 and takes kBubbleWrap. After rewording, look at its entry in
// the wave's table as well.
inline constexpr const char* kAmuletPairFirst = "That one's done for. Keep moving!";
inline constexpr const char* kAmuletPairLater = "On we go.";
inline constexpr const char* kAmuletLone = "This castle eats everyone who walks in...";
inline constexpr const char* kMonsterDiedPair = "It took one of us... stay close!";
inline constexpr const char* kMonsterDiedLone = "Alone...";
// For a monster that took nobody; the two lines above are for when it did.
inline constexpr const char* kMonsterNonePair = "It's gone. Forward!";
inline constexpr const char* kMonsterNoneLone = "Still standing.";
// Shown for 1000 ms each. While the guard is still out of sight the members are cut to 1 and 2, so
// the last two entries go unheard.
inline constexpr std::array<const char*, 4> kGameOver = {"The demon lord, at last!", "We found him!", "For the king!",
                                                         "It's over!"};
}  // namespace w4

}  // namespace castle::level_20_lines
