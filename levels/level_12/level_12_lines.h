// What level 12's visitors say: every line of the level, by wave and event.
// A line shown unwrapped stays on one line, short enough for its bubble;
// none carries a line break of its own. "{k}" is the name
// of the visitor in role k of the chain (in the intros, visitor k). The
// leader speaks only his own tongue.
#pragma once

#include <array>

namespace castle::level_12_lines {

// ================================================================ wave 1: the acolyte brothers

namespace w1 {

// The texts are string literals, so the pointers stay valid for the whole run, and inline lets
// several source files include this header and share one constant each.
inline constexpr const char* kTease = "Scared, little brother?";
inline constexpr const char* kDoubt = "I am not! But are we really the right ones for the church's errand?";
inline constexpr const char* kWhoElse = "And who else would they send, if not us?";
inline constexpr const char* kTavern = "I'd rather sit in a tavern in town and drink the day away.";
inline constexpr const char* kScold = "Hold your tongue! Beg forgiveness for that later.";
inline constexpr const char* kSorry = "Sorry. What if the demon is real?";
inline constexpr const char* kTrust = "God protects us. Let's get the task done.";
inline constexpr const char* kLookAfter = "We only check the rumour. Stay close, I'll look after you.";

// The size is fixed at two: a third entry would not compile, but dropping one would compile and
// leave a null pointer in its place.
inline constexpr std::array<const char*, 2> kLastWords = {"Jesus, help me!", "Aaaaaaaaah!"};

// The kTrapV2 texts belong to visitor 2 alone in a trap. He is then the lead of the chain and
// speaks as role 1, so a name placeholder for himself would have to be "{1}", not "{2}".
inline constexpr const char* kTrapV2First = "Lord, protect me in my fight against evil!";
inline constexpr const char* kTrapV2Later = "Lord, save my soul!";
inline constexpr const char* kTrapV2Harvest1 = "The devil's work!";
inline constexpr const char* kTrapV2Harvest2 = "Begone, devil!";
inline constexpr const char* kTrapV2LaterHarvest = "Back to hell, devil!";
// The kTrapV1 texts are the same set for visitor 1 left alone. Here visitor number and role happen
// to agree.
inline constexpr const char* kTrapV1First = "Oh God, what is this?!";
inline constexpr const char* kTrapV1Later = "Lord, grant me favour!";
inline constexpr const char* kTrapV1Harvest1 = "Good God...";
// Serves two chains, as the second line of the elder's first harvest and the sole line of his
// later ones, so a new wording has to suit both.
inline constexpr const char* kTrapV1Despair = "It's hopeless...";
// Role 2 opens the talk and role 1 answers. Chill, Nothing and Door are heard before the trap
// shows; Pray, Vile and Strike after it, before the room works.
inline constexpr const char* kTrapPairChill = "It's so cold in here...";
inline constexpr const char* kTrapPairNothing = "I feel nothing.";
// Spoken by role 2, so "{1}" calls the elder by name. If the speaker were swapped, he would be
// calling himself.
inline constexpr const char* kTrapPairDoor = "{1}! The door's closing!";
// The reverse case: role 1 speaks and "{2}" is the little brother. It is shown unwrapped, so the
// name filled in counts towards the length as well.
inline constexpr const char* kTrapPairPray = "Pray, {2}! Pray!";
inline constexpr const char* kTrapPairVile = "What is that vile thing?";
inline constexpr const char* kTrapPairStrike = "Strike it, with a prayer on your lips!";
inline constexpr const char* kTrapPairLater = "God, help us!";
// Shown wrapped, unlike the other harvest texts of this wave, so this one may run longer than they
// can.
inline constexpr const char* kTrapPairHarvest1 = "The d-devil is here! Look at his work!";
inline constexpr const char* kTrapPairHarvest2 = "Calm. God protects us.";
inline constexpr const char* kTrapPairLaterHarvest = "Lord, protect us!";

// From here to kTrapAgree is one conversation in playing order, with the speakers alternating 2,
// 1, 2, 1, 2. An added line shifts who answers whom.
inline constexpr const char* kTrapEvil = "The rumours were true. This place is evil.";
inline constexpr const char* kTrapDisbelief = "No... God help us.";
inline constexpr const char* kTrapGuide = "Brother, what now?";
inline constexpr const char* kTrapCertain = "First we must be certain. We go on exploring.";
inline constexpr const char* kTrapAgree = "All right... Lord, protect us.";
inline constexpr const char* kTrapLater = "Lord, guide us.";
// "{2}" is the dead partner, since the mourner's chain is cast as survivor, then dead. Used after
// a trap, an amulet and a monster alike, so the words must not mention how he died.
inline constexpr const char* kMournV1 = "{2}! My little brother! With God's help I will destroy this evil!";
// Still "{2}" although the dead man here is visitor 1: the number is a role, and the survivor has
// taken role 1. Writing "{1}" would make the mourner call out his own name.
inline constexpr const char* kMournV2 = "{2}! Brother! With God's help I will destroy this evil!";

// First amulets get a sentence that may wrap; the later texts are shown on one line and have to
// stay as short as "Hmph." or "Another one?!".
inline constexpr const char* kAmuletV2First = "I must bring this thing to the church.";
inline constexpr const char* kAmuletV2Later = "Another one?!";
inline constexpr const char* kAmuletV1First = "With God's help I'll smash this cursed thing!";
inline constexpr const char* kAmuletV1Later = "Hmph.";
// What, Cursed and Pry are played in this order by roles 2, 1, 2, and the attack follows the last
// of them.
inline constexpr const char* kAmuletPairWhat = "What is this thing?";
inline constexpr const char* kAmuletPairCursed = "A cursed object. The church should see it.";
inline constexpr const char* kAmuletPairPry = "Let's pry it loose!";
inline constexpr const char* kAmuletPairLater = "There's another one!";

// Cries of alarm, shown for 1400 ms on one line; a longer sentence would have little time to be
// read.
inline constexpr const char* kShoutV1 = "What in God's name?!";
inline constexpr const char* kShoutV2 = "Lord, save us!";
// Ask, Scratch and Proof form the talk of the two after a monster, spoken by 1, 2, 1. If one of
// them is dead, the mourning text is used instead.
inline constexpr const char* kReliefAsk = "Are you hurt, brother?";
inline constexpr const char* kReliefScratch = "Only a scratch.";
inline constexpr const char* kReliefProof = "That beast bears out the rumour. Still, we need more proof.";

// Entry 0 is visitor 1's shout and entry 1 is visitor 2's, one less than the visitor numbers used
// elsewhere.
inline constexpr std::array<const char*, 2> kGameOver = {"No...!", "What was that?!"};

}  // namespace w1

// ================================================================ wave 2: the healing priests

namespace w2 {

// An intro line, so "{2}" means visitor 2 himself and not a role in a chain.
inline constexpr const char* kAskFather = "Your view, Father {2}?";
inline constexpr const char* kTavernDetour = "I doubt those boys ever came here. A tavern on the way, more likely.";
inline constexpr const char* kUneasy = "I'm not sure. It worries me that they are still missing.";
inline constexpr const char* kProveRight = "Empty? Then I was right.";
inline constexpr const char* kYouth = "They are young, that's all. Come, let us go in.";
inline constexpr const char* kCaution = "I doubt any evil lives here, but let us be careful.";

inline constexpr std::array<const char*, 2> kLastWords = {"God, have mercy!", "No, God, no!"};

// Many names in this namespace also exist in w1 with other words. The alias l in the wave's maker
// decides which text is taken, and a wrong alias would still compile for those names.
inline constexpr const char* kTrapV2First = "We're shut in! Lord, help us!";
inline constexpr const char* kTrapV2Later = "This can't be!";
inline constexpr const char* kTrapV2Falter = "I... I...";
// Follows kTrapV2Falter in the first harvest and stands alone in the later ones, so it must make
// sense with and without the stammer before it.
inline constexpr const char* kTrapV2Protect = "Lord, protect me!";
inline constexpr const char* kTrapV1First = "What is happening?";
inline constexpr const char* kTrapV1Later = "Lord, give me strength!";
inline constexpr const char* kTrapV1Murmur = "Dear God...";
// Doubles in the same way for visitor 1: second line of his first harvest, after kTrapV1Murmur,
// and sole line of the later ones.
inline constexpr const char* kTrapV1Cry = "God, help me!";
// Role 2 says this and the next line, with the door shutting between the two; kTrapPairHeart is
// role 1's and comes once the trap has shown.
inline constexpr const char* kTrapPairNoSign = "No sign of the boys...";
inline constexpr const char* kTrapPairSpot = "Look! A trap!";
inline constexpr const char* kTrapPairHeart = "Evil! Strike its heart!";
inline constexpr const char* kTrapPairLater = "Oh no!";
inline constexpr const char* kTrapPairHorror = "Horrible!";
inline constexpr const char* kTrapPairLocking = "Evil locks us in!";
inline constexpr const char* kTrapPairGuide = "Lord, guide us.";

// Check, Unhurt, Danger and Search are one talk, spoken by 2, 1, 2, 1. Each answers the one
// before, so change them together.
inline constexpr const char* kTrapCheck = "Are you all right? Evil is here, no doubt.";
inline constexpr const char* kTrapUnhurt = "I'm unhurt. But the boys... I fear for them.";
inline constexpr const char* kTrapDanger = "You are right. They may be in danger.";
inline constexpr const char* kTrapSearch = "Let us search for them.";
inline constexpr const char* kTrapLater = "Keep praying.";
// Both mourning texts follow the rule of wave 1: "{2}" is the dead partner's role, whichever
// visitor he was. They too serve for trap, amulet and monster.
inline constexpr const char* kMournV1 = "{2}... I will pray for you. I must find the boys.";
inline constexpr const char* kMournV2 = "{2}... Rest now. I must hurry after the boys.";

// The amulet texts of this wave cover first amulets only; the chains for later ones hold nothing
// but the attack.
inline constexpr const char* kAmuletV2First = "A dark aura... I must smash this thing!";
inline constexpr const char* kAmuletV1First = "This thing reeks of evil. It must be destroyed!";
// Said by role 1 for both priests, so it speaks of "we" where the lone texts say "I" or name no
// one.
inline constexpr const char* kAmuletPair = "Do you see that aura? We must destroy it!";

inline constexpr const char* kShoutV1 = "What is that creature?!";
inline constexpr const char* kShoutV2 = "Aaaaah!";
inline constexpr const char* kReliefUnreal = "Say it wasn't real.";
// Role 2 is speaking, so "{1}" names visitor 1, who answers with kReliefWhy.
inline constexpr const char* kReliefWhere = "{1}, what is this place?";
inline constexpr const char* kReliefWhy = "This is why the church sent the boys. People vanish here.";
inline constexpr const char* kReliefHurry = "We must find them, fast!";

// Ordered by visitor, the first entry for visitor 1; swapping them would swap the shouts.
inline constexpr std::array<const char*, 2> kGameOver = {"What is this place?", "A coffin...?"};

}  // namespace w2

// ================================================================ wave 3: the rival demon hunters

namespace w3 {

// No text of this wave holds a name placeholder, so none of them changes with the cast.
inline constexpr const char* kStopFollowing = "Stop following me!";
inline constexpr const char* kWhoFollows = "Who's following you?";
inline constexpr const char* kWhyHere = "Then why are you here?";
inline constexpr const char* kToKill = "I've come to kill the demon of this castle.";
inline constexpr const char* kGoHome = "Ha! Go home, boy, before you get hurt.";
inline constexpr const char* kBestEast = "I am the famous best demon hunter of the East!";
inline constexpr const char* kWeShallSee = "We'll see who the best demon hunter really is.";
inline constexpr const char* kRace = "Let's see who finds and kills the demon first!";

// Two entries, one position per text; keep the order when rewording, because a text is known by
// its index alone.
inline constexpr std::array<const char*, 2> kLastWords = {"No way...!", "Heeeeelp meeeee!"};

inline constexpr const char* kBegun = "It has begun.";
inline constexpr const char* kShowYourself = "Show yourself, demon!";
inline constexpr const char* kDemonsWork = "The demon's work!";
inline constexpr const char* kIsThisIt = "Is this it?";
inline constexpr const char* kReady = "I'm ready.";
inline constexpr const char* kInsane = "This is insane!";
inline constexpr const char* kNoPlace = "Go home. Not your place.";
inline constexpr const char* kWatch = "Quiet! Watch: the demon has come.";
inline constexpr const char* kHide = "Go hide. I've got this.";
inline constexpr const char* kHorrific = "What a horrific scene!";
inline constexpr const char* kHereItComes = "Well, here it comes.";

inline constexpr const char* kQuiteSomething = "That was something.";
inline constexpr const char* kTough = "This demon is tough.";
inline constexpr const char* kGivingUp = "Giving up already?";
inline constexpr const char* kNever = "Never!";
inline constexpr const char* kHowFar = "Then see how far you get.";
inline constexpr const char* kGroan = "Ugh...";
inline constexpr const char* kNoStrength = "Ha! You never had the strength for this.";
inline constexpr const char* kBeastEast = "The beast of the East? What a boast.";
inline constexpr const char* kFool = "Fool. Big mouth.";
inline constexpr const char* kNextLife = "May this teach you a lesson in your next life.";
// Takes up the words of kNoStrength in a literal of its own, so an edit to one does not reach the
// other.
inline constexpr const char* kLaughOverBody = "Ha! You never had the strength, great hunter of the East.";
// Likewise joins the thoughts of kFool and kNextLife in one text; reword all three if the insult
// changes.
inline constexpr const char* kFoolNextLife = "Fool with a big mouth. Learn from it in your next life.";

inline constexpr const char* kAmuletV1 = "The demon's amulet!";
inline constexpr const char* kAmuletV2 = "Could this be the demon's source of power?";
inline constexpr const char* kStandBack = "Stand back while I destroy this demonic thing.";
inline constexpr const char* kLackPower = "You lack the power. I'll show you how.";

inline constexpr const char* kPet = "The demon's pet!";
inline constexpr const char* kAMonster = "A monster!";
inline constexpr const char* kGotIt = "I got it!";
inline constexpr const char* kFinalBlow = "Stupid! The final blow was mine.";
inline constexpr const char* kBigMouth = "You and your big mouth...";
inline constexpr const char* kScratches = "Just a few scratches.";
inline constexpr const char* kWhatAMonster = "What a monster!";

inline constexpr const char* kOpenUp = "Open up! You want the demon for yourself!";
inline constexpr const char* kSomethingInside = "Is something in there?";

// Plain literals without labels: a text inserted in the middle moves the later ones up an index,
// and the size in the type has to grow with it.
inline constexpr std::array<const char*, 5> kReunion = {
    "Still here? I thought you'd run home.",
    "I thought you were dead.",
    "Mind your big mouth, westerner.",
    "I'll come along, to see how poor your skill is.",
    "Afraid to be alone, are you?",
};
inline constexpr const char* kWhatAreYouDoing = "What are you doing?!";

inline constexpr const char* kDidIt = "I did it!";
inline constexpr const char* kBestOfEast = "The best demon hunter of the East!";

}  // namespace w3

// ================================================================ wave 4: the demon-hunter leader

namespace w4 {

// The tone marks are outside ASCII, so a count of bytes overstates the visible length: in UTF-8
// "Zhè" is three letters but four bytes. Keep the encoding when editing this wave.
inline constexpr const char* kFitting = "Zhège dìfang zhēn shìhé móguǐ jūzhù.";
inline constexpr const char* kComing = "Wǒ lái le!";
inline constexpr const char* kWhichWay = "Zǒu nǎ biān ne? Gēnzhe zhíjué zǒu ba.";

// A single pointer, where the waves of two hold an array; code that indexes the others' last words
// would here pick out one character.
inline constexpr const char* kLastWords = "Duìbùqǐ, māma, bàba...";

inline constexpr const char* kTrapGhost = "Zhè shì guǐhún bù de xiànjǐng!";
inline constexpr const char* kTrapCalm = "Bǎochí lěngjìng...";
inline constexpr const char* kHarvestIllusion = "Xié'è de huànxiàng!";
// Shown wrapped at the first harvest and unwrapped at the later ones, so it must be short enough
// to fit on one line.
inline constexpr const char* kHarvestCheer = "Heshu Dorva Pel, jiāyóu!";
// Followed directly by kTrapName after his first trap; later traps end with kTrapCannotHurt alone.
inline constexpr const char* kTrapNothing = "Bǐ dōngfāng ruò duō le!";
inline constexpr const char* kTrapName = "Wǒ hái yào chéngmíng.";
inline constexpr const char* kTrapCannotHurt = "Zhè shāng bù liǎo wǒ!";
inline constexpr const char* kAmuletWhat = "Zhè shì hùshēnfú ma?";
inline constexpr const char* kAmuletDestroy = "Wǒ yào cuīhuǐ tā!";
// Spells out the same full name as kHarvestCheer. The name is typed into both texts and not filled
// in, so a change has to be made twice.
inline constexpr const char* kMonster = "Lěngjìng, Heshu Dorva Pel!";
inline constexpr const char* kMonsterWhat = "Nà shì shénme guàiwù?";
inline constexpr const char* kMonsterWest = "Xīfāng zhè piàn tǔdì zhēn qíguài.";
// One shout held for 2000 ms and allowed to wrap, while the pairs' game-over shouts get 1000 ms on
// one line.
inline constexpr const char* kGameOver = "Bù hǎo! Wǒ gǎnjué dào móguǐ le!";

}  // namespace w4

}  // namespace castle::level_12_lines
