// What level 10's visitors say: every line of the level, by wave and event.
// A line without a wrap width shows on one line.
#pragma once

#include <array>

#include "levels/common/script.h"

namespace castle::level_10_lines {

// ================================================================ wave 1: the teacher and his pupil

namespace w1 {

// The intro.
inline constexpr const char* kWhyHere = "W-why bring me here, m-m-master?";
// The teacher is visitor 1 and the pupil visitor 2, which the V1 and V2 in the names below follow:
// it is V2 who mourns his "master".
inline constexpr const char* kMustTrain = "Because you must be trained, boy. Back to your prime shape!";
inline constexpr const char* kShame = "A black magician who cannot cast is a shame. An embarrassment. A waste of a robe.";
inline constexpr const char* kHowMemory =
    "But how will you bring my memory back? The amnesia ate every spell I had.";
// Promises that the spells are shouted aloud, so the three spell names must come after it.
inline constexpr const char* kWatchMe = "Watch me first. I will shout each spell's name loud, so you can follow later.";
// The teacher's three spells, each a separate string so that each can be shown with its own cast.
inline constexpr const char* kFire = "Flagrare!";
inline constexpr const char* kIce = "Congelo!";
inline constexpr const char* kLightning = "Fulmen!";
// Hands over to the pupil; it belongs between the teacher's three spells and the three tries.
inline constexpr const char* kYourTurn = "That's how it's done. Your turn.";
// The same text as kFire but a constant of its own, so the pupil's first try can change without
// touching the teacher's cast. The three tries repeat one spell, louder each time.
inline constexpr const char* kTry1 = "Flagrare!";
inline constexpr const char* kTry2 = "FLAGRARE!";
inline constexpr const char* kTry3 = "FLAGRARE BASTARD!";
inline constexpr const char* kEnough =
    "Enough. It's not working. I know another way to bring your memory back. Follow me inside.";
// Repeats the end of kEnough, so it makes sense just after that line.
inline constexpr const char* kFollowMe = "Just follow me.";

// One entry for each of the wave's two visitors; level_10_controller.cpp hands the array to the
// wave's controller. The size is part of the type: an extra entry does not compile, while a
// missing one compiles and leaves a null pointer.
inline constexpr std::array<const char*, 2> kLastWords = {"Bahhhh!!!", "Arghhh!!"};

// Trap reaction, by who reacts and what the trap is.
inline constexpr const char* kTrapV2First = "Damn! Damn! I have to use all my power!";
// Names with V1 or V2 are for that visitor on his own, names with Pair for both alive. In this
// wave only the pair has words for a later harvest.
inline constexpr const char* kTrapV2Later = "This is dangerous!";
inline constexpr const char* kTrapV2FirstHarvest = "What's going on?! I'll smash the heart!";
// The teacher on his own; unlike kTrapPairFirstOrder, these lines give nobody an order.
inline constexpr const char* kTrapV1First = "Blast!";
inline constexpr const char* kTrapV1Later = "Ugh... how many traps are there?!";
inline constexpr const char* kTrapV1FirstHarvest = "Ugh... that smell...";
inline constexpr const char* kTrapPairFirst = "It's happening!";
// Spoken to the pupil, so it needs both alive, and it follows kTrapPairFirst.
inline constexpr const char* kTrapPairFirstOrder = "Focus, boy! Use your magic! Our lives are at stake!";
inline constexpr const char* kTrapPairLater = "Get ready!";
inline constexpr const char* kTrapPairHarvest1 = "Eww... that is disgusting...";
// Answers kTrapPairHarvest1, so the two are numbered in speaking order.
inline constexpr const char* kTrapPairHarvest2 = "Ugh, the smell! Trapped! Magic, now!";
inline constexpr const char* kTrapPairLaterHarvest = "Another?!";

// Trap conclusion.
inline constexpr std::array<const char*, 6> kTrapExchange = {
    "I... I just cast magic!",
    "You did. In danger the human mind works much harder than usual.",
    "I see! Thank you, master. But... what is this place?",
    "You don't know? This is the castle where our leader was supposed to be killed.",
    "THIS is that place?!",
    "We must train you more. Let's explore further.",
};
// One line, against the six of kTrapExchange. In that array the speakers take turns, the pupil at
// indexes 0, 2 and 4 and the teacher at 1, 3 and 5, so adding or removing a single entry would
// give the rest to the wrong speaker.
inline constexpr const char* kTrapLater = "You all right? Keep moving.";
// Says "alone", so it fits when the teacher is the only one left.
inline constexpr const char* kTrapV1Mourns = "He's dead?! Damn... Now I must find the amulet alone.";
inline constexpr const char* kTrapV2Mourns =
    "Master! Forgive me for being so weak! I'll try harder, I'll make you proud. Rest in peace.";

// Amulet approach.
inline constexpr const char* kAmuletPair1 = "At last! I found it!";
// The pupil's question between two lines of the teacher's; kAmuletPair3 then brushes it aside, so
// the three keep their order.
inline constexpr const char* kAmuletPair2 = "This glowing thing? Is that what you were looking for?";
inline constexpr const char* kAmuletPair3 =
    "Never mind. Stand near it too long and it drains our magic. We must destroy it!";
inline constexpr const char* kAmuletPairLater = "Another one?! How many are there?";
// Says nothing of the master's death, unlike the teacher's line below.
inline constexpr const char* kAmuletV2First = "What is this thing? I feel it sucking my power out!";
inline constexpr const char* kAmuletV2Later = "Ugh!";
// Takes the pupil's death for granted, so it must not be used while visitor 2 is alive.
inline constexpr const char* kAmuletV1First =
    "Found it at last! And good thing the boy is dead. I won't have to share its power.";
inline constexpr const char* kAmuletV1Later = "Yeah!";

// Amulet conclusion.
inline constexpr const char* kAmuletV1Mourns =
    "Dead? That amulet is powerful... Fine. All of it for me, then.";
// The pupil mourns at the trap, the amulet and the monster in nearly the same words, but from
// three constants: a change of wording here does not reach the other two.
inline constexpr const char* kAmuletV2Mourns =
    "Master, what's wrong?! Forgive me for being so weak. I'll make you proud. Rest in peace, my friend.";

// Monster battle.
inline constexpr const char* kShoutV1 = "Holy shit!";
inline constexpr const char* kShoutV2 = "Uwaa!!";
// The pupil speaks at indexes 0 and 2, the teacher at 1 and 3; the order of the array is the order
// of the talk.
inline constexpr std::array<const char*, 4> kRelief = {
    "Yikes! What the hell was that?!",
    "Calm down. And look: your power has just come back.",
    "You're right! Help me practise more, master!",
    "Just stay calm.",
};
// Speaks of still having to look for the amulet, so it suits the trap and the monster but not the
// amulet's own conclusion.
inline constexpr const char* kMonsterV1Mourns = "What?! He's dead... Now I must look for the amulet alone.";
inline constexpr const char* kMonsterV2Mourns =
    "Master! Forgive me for being so weak. I'll try harder to make you proud. Rest in peace, my friend.";

// Game over.
inline constexpr std::array<const char*, 2> kGameOver = {"Hey!", "Ahh!"};

}  // namespace w1

// ================================================================ wave 2: the reporter and the artist

namespace w2 {

// In this wave visitor 1 is the reporter and visitor 2 the artist: V1 mourns a "she", and V2
// complains about her skin. The names repeat those of w1, which works because each wave has its
// own namespace.
inline constexpr const char* kArrived = "Here we are! Ready for the photo shoot, darling?";
inline constexpr const char* kScary = "This place is so scary...";
inline constexpr const char* kThePoint =
    "That's the point! Our special Halloween edition of the magazine comes out next week.";
// Carries on from kThePoint; the speech is cut in two so that neither bubble gets too long.
inline constexpr const char* kPrettyGirl =
    "We need a pretty girl posing somewhere scary like this. Beautiful. Elegant. In we go.";
inline constexpr const char* kBehind = "What a behind... THAT goes on the cover.";
inline constexpr const char* kGoodSpot = "Let's find a good spot for the photo shoot.";

// Two entries for two visitors, in the same form as wave 1, so both waves can use the two-visitor
// controller.
inline constexpr std::array<const char*, 2> kLastWords = {"Noooo!!!", "Help meee!!!"};

// Trap reaction.
inline constexpr const char* kTrapV2First1 = "Oh no,no!";
// The second half of the artist's first cry; as two strings the halves can be shown one after the
// other.
inline constexpr const char* kTrapV2First2 = "What is going on?!";
inline constexpr const char* kTrapV2Later = "Aaaaa!!!";
inline constexpr const char* kTrapV2Harvest1 = "God help me!";
// Follows kTrapV2Harvest1 and speaks of the closed door, so it fits once she is shut in.
inline constexpr const char* kTrapV2Harvest2 = "Hey! Open the door!";
inline constexpr const char* kTrapV1First = "I hate this place!";
inline constexpr const char* kTrapV1Later = "Daaaaamn it!";
inline constexpr const char* kTrapV1Harvest1 = "Is this... real?";
inline constexpr const char* kTrapV1Harvest2 = "Whoa,hey!";
// The reporter has a line of his own for a later harvest; the artist has none.
inline constexpr const char* kTrapV1LaterHarvest = "Whoever is doing this, please stop!";
// The pair has no line named for a first trap in this wave; the photo shoot below ends with
// kShootBad, when something goes wrong.
inline constexpr const char* kTrapPairLater = "Uh oh,another trap!";
inline constexpr const char* kTrapPairHarvest1 = "What the hell is going on?!";
inline constexpr const char* kTrapPairHarvest2 = "Shut in! Kill the heart to get out!";
inline constexpr const char* kTrapPairLaterHarvest = "Dammit!";

// The photo shoot.
inline constexpr const char* kShootSpot = "This spot will do!";
// The artist's question, answered by the reporter with kShootDaring; the shoot's lines stand in
// speaking order, from finding the spot to kShootBad.
inline constexpr const char* kShootWhatPose = "What kind of pose should I strike?";
inline constexpr const char* kShootDaring = "Your most daring one!";
inline constexpr const char* kShootHold = "Perfect! Hold it!";
inline constexpr const char* kShootMore = "Now something more revealing!";
inline constexpr const char* kShootEmbarrassing = "This is embarrassing...";
inline constexpr const char* kShootGoOn = "You look great! Keep going!";
inline constexpr const char* kShootBad = "Uh... something bad is happening!";

// Trap conclusion.
struct Timed {
    // Points at a string literal, which lives as long as the program, so copying a Timed is cheap
    // and nothing has to be freed.
    const char* text;
    // Comes before ms, and both are doubles: entries are filled by position, so two swapped
    // numbers would still compile and give a line the wrong width and time. 0 means no wrapping,
    // so the text stays on one line.
    double wrap;
    // Milliseconds, set by hand for each line, so a longer text needs a larger number here too.
    double ms;
};
// The artist speaks at indexes 0, 2 and 4, the reporter at 1, 3 and 5. The two longest texts get
// 5000 and 5500 ms where the others have 3500, which makes 24500 ms for the whole exchange. The
// second pair of braces belongs to the array inside std::array.
inline constexpr std::array<Timed, 6> kTrapExchange = {{
    {"My skin! My SKIN!", 0, 3500},
    {"W-we should get out of here...", 0, 3500},
    {"No way! These scratches will leave scars forever. Somebody has to pay for this!", kBubbleWrap, 5000},
    {"We nearly died and you're thinking about your skin?!", kBubbleWrap, 3500},
    {"Quiet! I want double pay. And I'll sue whoever set this trap. And your company too!", kBubbleWrap, 5500},
    {"D-d-damn it...", 0, 3500},
}};
// A plain string without a time or width of its own, so whoever shows it has to supply both.
inline constexpr const char* kTrapLater = "I can't take this any more...";
inline constexpr const char* kTrapV1Mourns =
    "She's dead! People will blame me for this... I'll find who did it!";
// Speaks of her skin and not of the reporter, while the amulet and monster versions show her at a
// loss.
inline constexpr const char* kTrapV2Mourns = "My skin... ruined! I'll sue whoever set this trap!";

// Amulet approach.
inline constexpr const char* kAmuletPair1 = "So bright, so beautiful! Is that a precious gem?";
// The reporter's answer to the artist. She opens and closes this talk, while in wave 1 it is
// visitor 1 who does.
inline constexpr const char* kAmuletPair2 = "No idea. Strange thing to find in a place like this.";
// Speaks of the pay and asks for help, so it needs the reporter alive.
inline constexpr const char* kAmuletPair3 =
    "With what you pay me for this job, I'm taking it. Help me break it to pieces!";
inline constexpr const char* kAmuletPairLater = "Uh beautiful!";
inline constexpr const char* kAmuletV2First = "Oh! That gem would pay for half my next cosmetic surgery, at least!";
inline constexpr const char* kAmuletV2Later = "Waw,another?";
inline constexpr const char* kAmuletV1First = "Damn, what is this? It's hurting me!";
inline constexpr const char* kAmuletV1Later = "Aw crap!";

// Amulet conclusion.
inline constexpr const char* kAmuletV1Mourns =
    "She's dead?! What happened? They'll blame me for this... I'll find who did it!";
inline constexpr const char* kAmuletV2Mourns = "No... this isn't real! What do I do now? I'll find who did this!";

// Monster battle.
inline constexpr const char* kShoutV1 = "NO,this isn't happening!";
inline constexpr const char* kShoutV2 = "This can't be real!";
// Three lines of 3500 ms, 10500 in all; just the last, the longest, is wrapped.
inline constexpr std::array<Timed, 3> kRelief = {{
    {"What was that?!", 0, 3500},
    {"Impossible! A monster!", 0, 3500},
    {"I can't believe it... a real monster!", kBubbleWrap, 3500},
}};
// Says "she", so it is the reporter's, for when the artist is dead.
inline constexpr const char* kMonsterV1Mourns =
    "She's dead! People will blame me for it... I swear I'll find who did this!";
inline constexpr const char* kMonsterV2Mourns = "No, no, no! What do I do now?! I'll find who did this!";

// Game over.
inline constexpr std::array<const char*, 2> kGameOver = {"Shit!", "Ahh!! This is madness!!"};

}  // namespace w2

// ================================================================ wave 3: four wardens

namespace w3 {

inline constexpr const char* kDangerous =
    "Remember: whoever hides in here is really dangerous. Use your weapons whenever you need to.";
// Follows kDangerous; both are orders to the whole group.
inline constexpr const char* kTogether = "Move together, and move fast. Nobody wanders off.";

// One entry for each of the four wardens, which the four-visitor controller gets for wave 3.
inline constexpr std::array<const char*, 4> kLastWords = {"Damn it!", "God no!", "Uwaaa!!!", "Helllppp!!"};

// Trap reaction.
inline constexpr const char* kTrapFirst = "They activated the trap!";
inline constexpr const char* kTrapHarvest = "Holy shit..";
// For a warden left on his own; kTrapHarvest is the group's.
inline constexpr const char* kTrapLoneHarvest = "Oh the smell..!";

// Trap conclusion.
inline constexpr const char* kManDown = "Man down!";
// The wave 3 conclusions go by how many fell, so these short cries are separate strings that can
// be combined to suit the count.
inline constexpr const char* kDamnIt = "Damn it!";
inline constexpr const char* kShit = "Shit!";
// Speaks to "men", so it needs somebody left to hear it; kGodPlease and kUgh work without a
// listener.
inline constexpr const char* kGoOn = "Yeah. Shit. Keep moving, men.";
inline constexpr const char* kGodPlease = "God,please!";
inline constexpr const char* kUgh = "Ugh!";

// Amulet approach.
inline constexpr const char* kAmuletSmash = "It's dangerous! Smash it!";
// "Me", not "us": the words of a warden without companions.
inline constexpr const char* kAmuletLone = "Trap me with THIS? Ha!";

// Amulet conclusion.
inline constexpr const char* kOfficerKilled = "Officer killed!";
// An order to the others, so it needs more than one survivor.
inline constexpr const char* kStrengthen = "Damn them! Tighten up, men! Watch each other's backs!";
inline constexpr const char* kDammit = "Dammit!";
inline constexpr const char* kWhatHappened = "What on earth just happened?!";

// Monster battle.
inline constexpr std::array<const char*, 4> kShouts = {"What?!", "Mo-monster?!", "Ahh shit!", "This can't be real!"};
// Plural, where kManDown and kOfficerKilled speak of one dead; the words have to match the number
// lost.
inline constexpr const char* kMenDown = "We got men down!";
inline constexpr const char* kBastard = "Those bastard!";
// "I", so it suits a warden left alone.
inline constexpr const char* kWhatNow = "What do I do now?!";
inline constexpr const char* kAnimal = "Those animal!";

// Game over.
inline constexpr std::array<const char*, 4> kGameOver = {"What? Nobody here?!", "Huh?!", "What's going on?! Hey!",
                                                         "Whoa!"};

}  // namespace w3

// ================================================================ wave 4: the head warden

namespace w4 {

inline constexpr const char* kComeOut = "Come out, or I'll find you all!";
// Answers the silence after kComeOut, so it has to come second.
inline constexpr const char* kNobody = "Nobody? Fine. Let's see how well you hide from me.";
inline constexpr const char* kHmm = "Hmm...";

// An array of one, to keep the form of the other waves; the one-visitor controller takes a plain
// string, so it is given element 0.
inline constexpr std::array<const char*, 1> kLastWords = {"ARGHHH!!!"};

// Trap reaction.
inline constexpr const char* kTrapFirst = "Oh really? Hmph!";
// Follows kTrapFirst as the second half of his answer to a first trap.
inline constexpr const char* kTrapBoast = "This won't hurt me one bit.";
inline constexpr const char* kTrapLater = "Still trying? Pathetic.";
inline constexpr const char* kHarvestAsk = "You really go this far?";
// Finishes the threat begun in kHarvestAsk and makes no sense without it.
inline constexpr const char* kHarvestSins = "Then you will pay for all your sins.";
inline constexpr const char* kHarvestLaugh = "Oh?! Haha!";
inline constexpr const char* kHarvestLater = "Hmph!";

// Trap conclusion.
inline constexpr const char* kTrapNothing = "Was that all? Nothing.";
// With a single visitor there is never a survivor to mourn, so this wave has no mourning lines at
// all.
inline constexpr const char* kStupidFools = "Stupid fools!";

// Amulet approach.
inline constexpr const char* kAmuletTrick = "Trick me with this? Really?";
// Follows the question in kAmuletTrick; the same man speaks both.
inline constexpr const char* kNotStupid = "I'm not stupid!";

// Monster battle.
inline constexpr const char* kShout = "What? What is this?";
// Said after the fight, so it can be heard only if he won it.
inline constexpr const char* kWonder = "A monster... What is really going on in this place?";

// Game over.
inline constexpr const char* kGameOver = "So this is not their hiding place after all!";

}  // namespace w4

}  // namespace castle::level_10_lines
