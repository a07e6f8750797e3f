// What level 11's visitors say: every line of the level, by wave and event.
// Lines without a wrap width carry their own line breaks.
#pragma once

#include <array>

namespace castle::level_11_lines {

// ================================================================ wave 1: the lone caster

namespace w1 {

// The intro: "{1}" is the caster's own name.
inline constexpr const char* kGreeting = "Greetings, Lord Orvane! I am {1}. I beg you, take me as your pupil!";
// Of this wave's lines only the greeting holds the "{1}" mark. This one and those after it are
// fixed text and need no name filled in.
inline constexpr const char* kNoCircle = "My old circle is gone. I need a master with real power.";
inline constexpr const char* kComingIn = "I'm coming in to meet you now. Please... don't hurt me.";
inline constexpr const char* kWhichWay = "Hmm... which way now?";

// An array even for one visitor, as in the other waves. The controller takes element 0 and passes
// on that single string, so the array must not be empty.
inline constexpr std::array<const char*, 1> kLastWords = {"Lord Orvane... why?!"};

// Trap reaction.
inline constexpr const char* kTrapWhat = "Huh? What is this?";
inline constexpr const char* kTrapMercy = "My lord, have mercy! I came to serve you!";
inline constexpr const char* kTrapWhy = "Why are you doing this to me?!";
inline constexpr const char* kHarvestAwe = "Whoa...";
inline constexpr const char* kHarvestWonder = "What kind of room is this? It feels... alive.";
inline constexpr const char* kHarvestStartled = "Eek!";
inline constexpr const char* kHarvestPain = "Aaargh!";

// Trap conclusion.
inline constexpr const char* kSpareMe = "Please, my lord, spare me! I only want to learn from you!";
// The speaker has stopped pleading and takes the refusal as settled, so this reads right after
// kSpareMe and not before it.
inline constexpr const char* kRefused = "Why won't you take me?! I am worthy, curse you!";

// Amulet approach.
inline constexpr const char* kAmuletMarvel = "Such a magical thing... I have never seen its like.";
// The words announce the touch, so they belong before the caster reaches the amulet.
inline constexpr const char* kAmuletTempt = "Just one touch... I can't resist it!";

// Monster battle.
inline constexpr const char* kMonster = "W-what are you?! Stop, please stop!";
// Wave 3 has a kCurse too, with other words. The namespaces w1 and w3 keep them apart, so code
// that uses one must name the right wave.
inline constexpr const char* kCurse = "Damn!";

// Game over.
inline constexpr const char* kGameOver = "Lord Orvane?! Where are you?!";

}  // namespace w1

// ================================================================ wave 2: the reporters

namespace w2 {

// The intro.
inline constexpr const char* kScary = "This place looks even scarier up close...";
// The intro lines answer one another, so their order matters: kSource replies to this question,
// kThreat's "that" points back to the reply, and kElection's "And" carries on from kConfirm. Check
// the neighbours when one is reworded or moved.
inline constexpr const char* kIsItTrue = "So the leaked report... is it true, then?";
inline constexpr const char* kSource = "My source never lies. Many wardens of a prison died in this very place.";
inline constexpr const char* kThreat = "If that's true, it would shake the king's throne.";
inline constexpr const char* kConfirm = "Today we confirm it. Then the king answers for it.";
inline constexpr const char* kElection = "And with the king's election so close, this would ruin him.";
inline constexpr const char* kGoIn = "I can't wait to see him fall. Come on, let's go in.";
// This tells the player why the wave goes on as two groups, visitors 1 and 2 in one and 3 and 4 in
// the other.
inline constexpr const char* kSplitUp = "This place may be dangerous. Stay alert, all of you. We split up here.";

// One entry for each visitor in order: elements 0 and 1 are group 1's, 2 and 3 group 2's. The last
// two have the same text, yet both are needed: with fewer strings than the size of 4, the rest
// would be null pointers.
inline constexpr std::array<const char*, 4> kLastWords = {"Help me!!", "No, no, NO!", "AAAAHHH!!!", "AAAAHHH!!!"};

// Trap reactions apart: group 1 (visitors 1, 2), group 2 (visitors 3, 4).
inline constexpr const char* kG1Anybody = "Hello? Is somebody there?";
inline constexpr const char* kG1HarvestLone = "Th-this can't be real...";
inline constexpr const char* kG1Happening = "Wait... is something happening?";
inline constexpr const char* kG1HarvestWhat = "What on earth is going on here?!";
// "Again" makes sense only when the speaker has met such a thing before, so this line and
// kG2CurseAgain suit a repeated event and not a first one.
inline constexpr const char* kG1NotAgain = "No way... not again!";
inline constexpr const char* kG2Hesitant = "Um... hello?";
inline constexpr const char* kG2HarvestLone = "Oh my God!";
inline constexpr const char* kG2Curse = "Damn it!";
inline constexpr const char* kG2HarvestStunned = "What... what is...";
inline constexpr const char* kG2CurseAgain = "Shit, not this again!";

// The joined group's trap reaction.
inline constexpr const char* kJoinedTrap = "What's happening?!";
inline constexpr const char* kJoinedHarvest = "Th-this is madness!";
inline constexpr const char* kJoinedHarvestLone = "I don't believe it...";

// Trap conclusions apart.
inline constexpr const char* kG1RumourTrue = "So the rumour is true. We have to find out what is really going on here.";
// This line and kG1FollowerMourns speak to a fallen comrade, so they need a death in the group.
// kG1RumourTrue mentions no loss and can be said without one.
inline constexpr const char* kG1LeadMourns = "No! Wake up! I swear I'll find out what is going on!";
inline constexpr const char* kG1FollowerMourns = "Don't die on me! I'll go on, I promise!";
inline constexpr const char* kG2StoryTrue = "The story was true after all... We have to find out what's going on.";
inline constexpr const char* kG2LeadMourns = "Somebody help! Please!";
inline constexpr const char* kG2FollowerWaits = "No, no, no... I can't... my body won't move!";
// The opening words of kG2FollowerWaits without the rest. They are separate strings, so a change
// to one has to be made in the other by hand.
inline constexpr const char* kG2FollowerAlone = "No, no, no...";

// The joined group's trap conclusion.
inline constexpr const char* kJoinedDontDie = "No! Don't die, please!";
inline constexpr const char* kJoinedGetOverIt = "W-we have to get over it... and find out what is going on here!";
inline constexpr const char* kJoinedCurse = "Damn this place!";
inline constexpr const char* kJoinedStammer = "I-it's all right... we'll be fine...";
inline constexpr const char* kJoinedDenial = "No... this isn't happening!";
// The speaker says "I" here, where kJoinedGetOverIt and kJoinedStammer say "we". Those two need
// somebody left to hear them; this one also works for a last survivor.
inline constexpr const char* kJoinedNoQuitting = "I won't quit before I find the truth!";
inline constexpr const char* kJoinedInfoTrue = "S-so what we heard is true... but we need answers.";
inline constexpr const char* kJoinedCurseOn = "Damn! I'm not quitting now!";

// Amulet approaches.
inline constexpr const char* kG1SmellBlood = "I smell blood... this must be a trap.";
inline constexpr const char* kG1Stained = "That thing is covered in stains... it scares me.";
// "We" calls on a partner, while kG1Stained only tells of the speaker's own fear and needs nobody
// else there.
inline constexpr const char* kG1SmashIt = "Those stains... we have to smash that thing!";
inline constexpr const char* kG2NotFooled = "Whoa! I won't fall for a trap like that!";
inline constexpr const char* kG2Menacing = "What is this thing? It looks menacing.";
// A warning to somebody else, which also answers the question in kG2Menacing. kG2NotFooled is
// complete by itself.
inline constexpr const char* kG2Careful = "Careful, it could be a trap!";
inline constexpr const char* kJoinedAmulet = "That stained thing is a trap, I'm sure of it!";

// Amulet conclusions.
inline constexpr const char* kG1AmuletMourns = "Damn it... I swear I'll get to the bottom of this!";
inline constexpr const char* kG2AmuletWaits = "No, no... I'm so scared I can't even move!";
inline constexpr const char* kG2AmuletAlone = "No, no, no!";
inline constexpr const char* kJoinedStayAlive = "Hold on! Stay with me!";
inline constexpr const char* kJoinedPullTogether = "W-we have to pull ourselves together and keep digging.";
// Spoken to "everyone", so it takes listeners, as does kJoinedPullTogether. kJoinedNotAbandon is
// in the first person and works with nobody left.
inline constexpr const char* kJoinedCalmDown = "C-calm down, everyone. We can do this.";
inline constexpr const char* kJoinedNotAbandon = "No! I won't give up on this story now!";

// Monster battles: each reporter's cry.
inline constexpr std::array<const char*, 4> kMonsterCries = {
    "No way!", "Is that what killed the wardens?!", "I can't believe my eyes!", "KYAAA!"};

// Monster conclusions.
inline constexpr const char* kG1WasThatIt = "Was that the thing that killed all those wardens?";
inline constexpr const char* kG1LeadMonsterMourns = "No... I have to find out what's going on here!";
// Begs a dying comrade to live, so it fits only when the battle has cost the group a member.
// kG1WasThatIt speaks of the monster alone.
inline constexpr const char* kG1FollowerMonsterMourns = "Please don't die! I'll find out what's going on, I swear!";
inline constexpr const char* kG2AMonster = "A monster! Is that why the wardens died?";
inline constexpr const char* kG2LeadFrozen = "No... my body won't move!";
inline constexpr const char* kG2LeadCry = "No!";
inline constexpr const char* kG2FollowerHelp = "What... what do I do? Somebody help me!";
inline constexpr const char* kG2FollowerWord = "Huh?";
inline constexpr const char* kJoinedFallen = "No! Not you too!";
inline constexpr const char* kJoinedFindOut = "We have to get over it and find out what is going on!";
inline constexpr const char* kJoinedCantGiveUp = "I can't give up now. I must find the truth.";
// Almost the words of kG1WasThatIt, but a string of its own, so the joined group's line can change
// without touching group 1's.
inline constexpr const char* kJoinedWasThatIt = "Was that the thing that killed the wardens?";

// Locked doors.
inline constexpr const char* kG1Locked = "Hey, you two! Open this door right now!";
// Group 1 calls to the other pair, hence "you two"; the number is part of the text and is not
// filled in.
inline constexpr const char* kG2Locked = "Locked?";

// The join.
inline constexpr const char* kBothAllRight = "Are you both all right?";
// The answer to kBothAllRight, so it only makes sense straight after that question.
inline constexpr const char* kYeah = "Yeah.";
inline constexpr const char* kStayTogether = "From now on we stay together.";
// The join lines fit the number alive in the pair being met. "Both" in kBothAllRight supposes two,
// "the other one" here supposes one survivor, whose answer is kAttacked, and "all of them" in
// kNoneLeft supposes none.
inline constexpr const char* kWhatHappened = "What happened?! Where is the other one?";
inline constexpr const char* kAttacked = "Something attacked us out of nowhere...";
// Comforts the survivor who has just said kAttacked, so it closes that exchange, as kStayTogether
// closes the one where both are well.
inline constexpr const char* kMoveOn = "It's all right now. Come on, let's move, quickly.";
inline constexpr const char* kNoneLeft = "No... all of them... I swear I'll find out what is going on here!";

// The crazy battle.
inline constexpr const char* kCrazyV1 = "Stop it! Snap out of it!";
inline constexpr const char* kCrazyV2 = "What happened to you?!";

// Game over.
inline constexpr std::array<const char*, 4> kGameOver = {"This place is creepy...", "Is that a coffin?!",
                                                         "Wh-what... what is...", "Huh?"};

}  // namespace w2

}  // namespace castle::level_11_lines
