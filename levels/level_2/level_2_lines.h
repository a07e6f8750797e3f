// What the visitors of level 2's waves 1, 3 and 4 say, by wave and role.
// "{k}" is visitor k's name in an intro and role k's in a handler's chain;
// lines without a wrap width carry their own line breaks. The family trip
// keeps its own lines (level_2_wave_2_*).
#pragma once

#include <array>

#include "levels/common/script.h"

namespace castle::level_2_lines {

using script::Keyed;

// ---------------------------------------------------------------- wave 1: the filmmaker and his two actors

// Visitor 1 the filmmaker, 2 his leading man, 3 his leading lady.
namespace w1 {

// Entry 0 is visitor 1's, and so on in visitor order. The level's controller hands the whole array
// to its three-visitor form, so the order here decides who dies with which words.
inline constexpr std::array<const char*, 3> kLastWords = {
    "Cut...\nthat's a... wrap...",
    "My... close-up...",
    "This time...\nI'm not acting...",
};

// The intro: the location scouted, the cast unimpressed.
inline constexpr const char* kLocation = "Look at these walls! No set designer on earth could build this.";
// In the intro {1} becomes visitor 1's name, so this goes to one of the other two; spoken by the
// filmmaker it would address himself. It has no line break of its own and counts on a wrap width
// where it is said.
inline constexpr const char* kPermit = "Are we even allowed to film in here, {1}?";
inline constexpr const char* kNoPermit = "Permits are for films with a budget, darling.";
inline constexpr const char* kTrailer = "And where's my trailer? I was promised a trailer.";
// The leading lady's own impression (her personality).
inline constexpr Keyed kImpression{
    .curious = "Who lives here?\nThe candles are lit.",
    .brave = "Creepy. I love it.\nLet's make a hit.",
    .coward = "I don't like it...\nIt feels too real.",
    .joker = "Cheaper than a studio,\nI'll give you that.",
    .paranoid = "Someone's watching us.\nI can feel it.",
};
inline constexpr const char* kAction = "Places, everyone! Scene one: the guests arrive. And... action!";

// Traps, as the three-visitor chains take them: one left (the actor, the
// actress, the filmmaker), two left, all three.
inline constexpr const char* kTrapActorFirst = "Cut! CUT!\nWho locked the door?";
inline constexpr const char* kTrapActorLater = "Not again!\nGet me my agent!";
inline constexpr const char* kTrapActorHarvest = "That's not\nprop blood, is it?";
// Knows that the door is shut, so it belongs after kTrapActorHarvest, which only sees the blood.
// It has no line break, unlike its neighbours, and so needs a wrap width; the others are said as
// broken here.
inline constexpr const char* kTrapActorHarvestDoor = "Locked in with the dead! This wasn't in the script!";
inline constexpr const char* kTrapActorLaterHarvest = "More bodies...\nI quit this film!";
inline constexpr const char* kTrapActressFirst = "The door!\nSomebody, please!";
inline constexpr const char* kTrapActressLater = "No, no, no...\nnot again!";
// The actress has no second line for a shut door here, where the actor and the filmmaker each have
// one.
inline constexpr const char* kTrapActressHarvest = "Blood...\nso much blood...";
inline constexpr const char* kTrapActressLaterHarvest = "I can't even\nscream any more...";
inline constexpr const char* kTrapFilmmakerFirst = "Locked in? Fine.\nThe camera keeps rolling.";
inline constexpr const char* kTrapFilmmakerLater = "Another one.\nWhat a set piece.";
inline constexpr const char* kTrapFilmmakerHarvest = "Real bodies...\nthey're real...";
inline constexpr const char* kTrapFilmmakerHarvestDoor = "This isn't a film any more. Get me out!";
inline constexpr const char* kTrapFilmmakerLaterHarvest = "I've seen enough\ndeath for one picture.";
inline constexpr const char* kTrapPairFirst = "The door!\nStay calm, stay calm!";
inline constexpr const char* kTrapPairLater = "Again?!\nKeep your heads down!";
inline constexpr const char* kTrapPairHarvest = "Are those...\nprops?";
// {1} is role 1's name in the chain, not visitor 1's: with the filmmaker dead, role 1 is the actor
// or the actress, and the name changes with it. The speaker has to be role 2, or the line would
// address its own speaker.
inline constexpr const char* kTrapPairHarvestReply = "They smell real, {1}!";
inline constexpr const char* kTrapPairLaterHarvest = "More bodies.\nDon't look at them.";
inline constexpr const char* kTrapTrioFirst = "A locked door! Keep the camera on it!";
inline constexpr const char* kTrapTrioLater = "Another trap!\nRoll camera!";
inline constexpr const char* kTrapTrioHarvest = "What a set! Who dressed this room?";
inline constexpr const char* kTrapTrioHarvestReply = "Those aren't dummies, {1}...";
inline constexpr const char* kTrapTrioLaterHarvest = "Another butcher's room.\nKeep rolling.";

// After a trap.
inline constexpr const char* kLament = "Everyone's gone...\nI'm all alone...";
inline constexpr const char* kLamentOn = "No film is worth this. I have to get out of here.";
// {3} is the name of the one who died, with the living as roles 1 and 2. If the roles were
// numbered otherwise, the pair would mourn one of themselves. The name shows twice, once in each
// row.
inline constexpr const char* kMourn = "{3}...\n{3} is dead.";
inline constexpr const char* kMournOn = "We have to get out of here, {1}. Now!";
inline constexpr const char* kRelief = "Did we get that?\nTell me we got that!";
inline constexpr const char* kReliefReply = "You nearly got us killed, {1}!";
inline constexpr const char* kReliefLater = "Keep rolling!";
// A lone survivor walking on with nobody to mourn (its personality).
inline constexpr Keyed kGoesOn{
    .curious = "There has to be\na way out.",
    .brave = "I'm not dying\nin a cheap horror film.",
    .coward = "M-mommy...",
    .joker = "Worst. Shoot.\nEver.",
    .paranoid = "It was planned.\nAll of it.",
};

// Amulets.
inline constexpr const char* kAmulet = "What a prop! That crystal goes in the final scene. Break it loose!";
// For a survivor alone after an amulet; it names the crystal, so it cannot stand in for kLament
// after a trap.
inline constexpr const char* kAmuletLament = "Even the crystal kills in this place... I'm all alone.";
// Indexed by step, not by visitor, unlike kLastWords: question, answer, decision. {3} is the dead
// one, so the three lines fall to two living speakers, and their order must hold for the answer to
// follow its question.
inline constexpr std::array<const char*, 3> kAmuletMourning = {
    "{3}! What happened to {3}?",
    "It was that crystal! Something came out of it!",
    "Then we touch nothing else. Move.",
};

// The monster: each one's cry (its personality).
inline constexpr Keyed kCryFilmmaker{
    .curious = "What a\ncostume...!",
    .brave = "Keep rolling!\nKEEP ROLLING!",
    .coward = "That's not\nin the budget!",
    .joker = "Who hired\nthis extra?!",
    .paranoid = "That's no\nactor!",
};
inline constexpr Keyed kCryActor{
    .curious = "Is that\nmake-up?!",
    .brave = "I do my own\nstunts!",
    .coward = "Where's my\nstunt double?!",
    .joker = "My agent never\nmentioned this!",
    .paranoid = "It's real!\nIt's REAL!",
};
// The five names follow the order of Keyed's fields, as designated initialisers require. A name
// left out is no error in the language: that field just takes its default, and the personality has
// no cry from here.
inline constexpr Keyed kCryActress{
    .curious = "What IS\nthat?!",
    .brave = "Stay back,\nyou freak!",
    .coward = "AAAAAAAH!",
    .joker = "Finally,\na co-star!",
    .paranoid = "I told you\nso!",
};
inline constexpr const char* kWon = "What a monster!\nBest effects I've ever seen!";
inline constexpr const char* kWonReply = "That was no\neffect, {1}!";
// For the two left after the monster killed the third, whose name {3} gives; kPairReply then
// answers without a name and fits either survivor.
inline constexpr const char* kPairWalker = "It took {3}... that thing was real.";
inline constexpr const char* kPairReply = "Then let's finish this and get out.";
// Alone after the fight (its personality).
inline constexpr Keyed kAloneAfterFight{
    .curious = "Where did\nit go?",
    .brave = "Come back!\nI'm not done!",
    .coward = "I want to go home...\nI want to go home...",
    .joker = "And that's\na wrap.",
    .paranoid = "It's still here.\nSomewhere.",
};

inline constexpr std::array<const char*, 3> kGameOver = {"What a set!", "Is that\nthe owner?",
                                                          "We shouldn't\nbe here..."};

}  // namespace w1

// ---------------------------------------------------------------- wave 3: the hunter and his dog

// Visitor 1 the hunter, 2 his dog, which only barks and growls. In the
// handlers' chains the dog is role 2 while both live, role 1 alone.
namespace w3 {

// Entry 1 is the dog's, so it must stay second: the two-visitor controller takes the array in
// visitor order.
inline constexpr std::array<const char*, 2> kLastWords = {
    "Run, boy...\nrun...",
    "Arf...\narf...",
};

// The dog's words.
inline constexpr const char* kGrowl = "Grrrrr...";
// The dog's lines are plain strings without a personality and name no moment, so one bark can
// serve in several scenes; changing one may change more than the scene at hand.
inline constexpr const char* kBark = "WOOF!";
inline constexpr const char* kBarks = "WOOF! WOOF!";
inline constexpr const char* kAngry = "GRRRRR!\nWOOF! WOOF!";
inline constexpr const char* kGrowlBark = "Grrr...\nWOOF!";
inline constexpr const char* kAsking = "Woof...?";
inline constexpr const char* kAskingAgain = "Woof...?\nWoof...?";
inline constexpr const char* kLowGrowl = "Grrr...\narf...";

// The intro.
inline constexpr const char* kEasy = "Easy, boy.\nWhat have you got?";
inline constexpr const char* kBlood = "Blood. You smell blood in there, don't you?";
// Only the hunter has such sets in this wave. None of the wave's lines uses a {k} name, so the
// dog's change from role 2 to role 1 on the hunter's death changes no text.
inline constexpr Keyed kHunterMood{
    .curious = "Whatever's in there,\nI want a look at it.",
    .brave = "Then we go hunting,\nboy.",
    .coward = "M-maybe we go home...\nNo? Fine.",
    .joker = "Smells like my\nwife's cooking.",
    .paranoid = "You feel it too.\nSomething's watching.",
};
inline constexpr const char* kFindIt = "Find it, boy! Go!";

// Traps: the dog sniffs them out before the door shuts.
inline constexpr const char* kTrapSmell = "What is it, boy?\nYou smell something?";
// Looks back at the sniffing in kTrapSmell, so it needs that line first and the door already shut.
inline constexpr const char* kTrapWarned = "The door! You tried\nto warn me, boy.";
inline constexpr const char* kTrapStayClose = "Another one.\nStay close, boy.";
inline constexpr const char* kTrapBodies = "Bodies... you found\nbodies, boy...";
inline constexpr const char* kTrapHeart = "Locked in!\nBring that heart down!";
// Speaks of the dog as gone, so only the lone hunter may say it; with the dog alive the kTrapSmell
// exchange applies.
inline constexpr const char* kTrapHunterFirst = "No nose to\nwarn me now...";
inline constexpr const char* kTrapHunterLater = "Damn it!\nNot again!";
inline constexpr const char* kTrapHunterHarvest = "A pile of\ncorpses...";
inline constexpr const char* kTrapHunterHarvestDoor = "Locked!\nSmash that heart!";
inline constexpr const char* kTrapHunterLaterHarvest = "More dead.\nAlways more.";

// After a trap: the hunter, by personality.
inline constexpr Keyed kTrapAfter{
    .curious = "Who builds a\nthing like that?",
    .brave = "Ha! That all\nyou've got?",
    .coward = "Th-that nearly\nhad us, boy...",
    .joker = "Well, that's one\nway to groom a dog.",
    .paranoid = "Somebody set that.\nFor us.",
};
// Said to a living dog, after any of the kTrapAfter lines; two of those, the coward's and the
// joker's, speak of the dog too.
inline constexpr const char* kGoodBoy = "Good boy. Keep that\nnose working.";
inline constexpr const char* kTrapAgain = "Again...\nStay close, boy.";
inline constexpr Keyed kHunterGoesOn{
    .curious = "I'll find out what\nthis place is.",
    .brave = "Nothing scares me.\nNothing.",
    .coward = "Keep walking...\ndon't look back...",
    .joker = "Just me now.\nGreat company.",
    .paranoid = "The walls have eyes.\nI know it.",
};
// All five speak to the dead dog, so they need its body at hand; kHunterGoesOn names no dog and is
// for walking on alone.
inline constexpr Keyed kHunterMourns{
    .curious = "Boy...?\nNo... no...",
    .brave = "Get up, boy!\nGet up!",
    .coward = "D-don't leave me\nalone in here...",
    .joker = "Come on, boy...\nplay dead later...",
    .paranoid = "They got you...\nthey'll get me next.",
};
// One vow for all five moods. It blames an unknown "who", which fits a trap; after the monster
// kFarewell takes its place.
inline constexpr const char* kHunterVow = "I'll find who did\nthis, boy. I swear.";

// Amulets.
inline constexpr const char* kAmuletEasy = "Easy, boy. It's only a\nstone... isn't it?";
inline constexpr const char* kAmuletBreak = "Let's break it loose.";
inline constexpr const char* kAmuletHunterFirst = "A crystal like that...\nworth a fortune.";
// The hunter is alone here and speaks to the dead dog; with both alive kAmuletEasy and
// kAmuletBreak serve.
inline constexpr const char* kAmuletHunterLater = "Another one.\nFor you, boy.";
inline constexpr const char* kAmuletWhat = "Boy? BOY!\nWhat did that stone do?";
inline constexpr const char* kAmuletHold = "Hold on, boy...\nI'll get you out.";

// The monster.
inline constexpr Keyed kHunterCry{
    .curious = "What in God's\nname...?!",
    .brave = "Come on,\nbeast!",
    .coward = "R-run, boy!",
    .joker = "That's no\nrabbit!",
    .paranoid = "I KNEW it!",
};
inline constexpr Keyed kHunterFought{
    .curious = "You all right,\nboy?",
    .brave = "Ha! It ran off!\nGood boy!",
    .coward = "Is it gone?\nIs it really gone?",
    .joker = "Bigger than a bear,\nuglier too.",
    .paranoid = "It'll be back.\nThey always come back.",
};
inline constexpr const char* kSawItFirst = "You saw it before I did.\nGood boy.";
// A set apart from kHunterMourns because the killer is known here: the curious hunter says "that
// thing", the brave one threatens the beast.
inline constexpr Keyed kHunterMournsMonster{
    .curious = "It killed you...\nthat thing...",
    .brave = "You'll pay for this,\nbeast!",
    .coward = "Please get up, boy...\nplease...",
    .joker = "No more jokes, boy.\nNot now.",
    .paranoid = "It was after you.\nAll along.",
};
inline constexpr const char* kFarewell = "Farewell, old friend.\nI'll avenge you.";
// For a fight the hunter went into without the dog: no line speaks to it, where those of
// kHunterMournsMonster do.
inline constexpr Keyed kHunterAlone{
    .curious = "I need answers.",
    .brave = "Come back here!\nI'm not done!",
    .coward = "I'm alone...\nall alone...",
    .joker = "Just me and\nthe monsters.",
    .paranoid = "Who's there?!\nShow yourself!",
};

inline constexpr const char* kGameOverHunter = "What in God's\nname is this?";

}  // namespace w3

// ---------------------------------------------------------------- wave 4: the nobleman and his lady

// Visitor 1 the curious nobleman, back after losing his uncle and his two
// servants here; visitor 2 his lady.
namespace w4 {

// Entry 0 is the nobleman's and entry 1 the lady's, the order in which the controller's
// two-visitor form gets them.
inline constexpr std::array<const char*, 2> kLastWords = {
    "Uncle...\nI'm coming...",
    "My lord...\nforgive me...",
};

// The intro.
inline constexpr const char* kBack = "I'm back, castle. You took my uncle and my servants.";
// All the personality sets in this wave are the lady's. The nobleman is curious by his part, so
// his lines are plain strings and his story can run through them.
inline constexpr Keyed kLadyImpression{
    .curious = "So this is the\nfamous castle.",
    .brave = "If you go in,\nso do I.",
    .coward = "You said it was\nsafe now! You swore!",
    .joker = "Lovely. Does it\nhave a ballroom?",
    .paranoid = "I told you not to\ncome back. Nobody listens.",
};
inline constexpr const char* kAnswers = "I found no answers last time. This time I shall.";
inline constexpr const char* kAfterMe = "After me, my lady. And touch nothing.";

// Traps.
inline constexpr const char* kTrapOrnament = "What a hideous\nornament.";
// The nobleman's warning answers kTrapOrnament and speaks of the thing before the door shuts;
// kTrapLocked comes after.
inline constexpr const char* kTrapDontTouch = "Don't touch it.\nI've seen such things.";
inline constexpr const char* kTrapLocked = "Locked!\nJust like last time!";
inline constexpr const char* kTrapStandBack = "Stand back, my lady!\nAnother one!";
inline constexpr const char* kTrapSouls = "Those poor\nsouls...";
inline constexpr const char* kTrapServants = "My servants looked\nlike that. At the end.";
inline constexpr const char* kTrapStrike = "Locked in!\nStrike the heart!";
inline constexpr const char* kTrapButchery = "More of this\nbutchery.";
// "Her" is the dead lady: this and the other kTrapNoble lines are for him alone, the kTrapLady
// lines for her alone.
inline constexpr const char* kTrapNobleFirst = "Not again...\nnot without her.";
inline constexpr const char* kTrapNobleLater = "Curse you,\ncastle!";
inline constexpr const char* kTrapNobleHarvest = "The dead...\neverywhere...";
inline constexpr const char* kTrapNobleHarvestDoor = "Locked! That heart...\nI must break it!";
inline constexpr const char* kTrapNobleLaterHarvest = "More dead.\nWill it never end?";
inline constexpr const char* kTrapLadyFirst = "What is that\nhorrid thing?";
// The second half of her first trap: kTrapLadyFirst sees the thing, this one needs the door shut.
// His first trap alone has a single line.
inline constexpr const char* kTrapLadyFirstDoor = "Open the door!\nSomebody!";
inline constexpr const char* kTrapLadyLater = "Again?!\nI want to go home!";
inline constexpr const char* kTrapLadyHarvest = "Heavens,\nthe bodies!";
inline constexpr const char* kTrapLadyHarvestDoor = "Locked in... That heart!\nIf I strike it...";
inline constexpr const char* kTrapLadyLaterHarvest = "Another room\nof corpses...";

// After a trap.
inline constexpr const char* kHurt = "Are you hurt,\nmy lady?";
// Each of the five has to work as an answer to kHurt and to leave room for kMaster after it.
inline constexpr Keyed kLadyAfterTrap{
    .curious = "Who would build\nsuch a thing?",
    .brave = "I'm fine.\nLet's find him.",
    .coward = "Take me home.\nPlease.",
    .joker = "I've had worse\nat court.",
    .paranoid = "It knew we\nwere coming.",
};
inline constexpr const char* kMaster = "This castle has a master.\nI mean to meet him.";
inline constexpr const char* kStayClose = "Again...\nStay close.";
inline constexpr const char* kNobleGoesOn = "I must go on.\nFor all of them.";
// None of the five speaks of the dead nobleman; kLadyMourns, whose five all address him, is for
// the moment at his body.
inline constexpr Keyed kLadyGoesOn{
    .curious = "I have to know\nwhat this place is.",
    .brave = "I won't die here.\nNot today.",
    .coward = "Somebody...\nanybody...",
    .joker = "Lovely castle.\nDreadful hosts.",
    .paranoid = "Something follows me.\nI can hear it.",
};
inline constexpr const char* kNobleMourns = "No...\nnot you too...";
inline constexpr const char* kNobleVow = "First my uncle, now you.\nThis castle will pay.";
inline constexpr Keyed kLadyMourns{
    .curious = "My lord...?\nThis can't be...",
    .brave = "Get up, my lord!\nGet up!",
    .coward = "Don't leave me\nalone here...",
    .joker = "My lord, this is\nno time to nap...",
    .paranoid = "I said this place\nwould kill you...",
};
inline constexpr const char* kLadyVow = "I'll find who did this,\nmy lord. I swear it.";

// Amulets.
inline constexpr const char* kAmuletBeautiful = "Oh! What a beautiful\ncrystal!";
// Checks her delight in kAmuletBeautiful, so it comes after it; as he has broken one before, it
// must stay his.
inline constexpr const char* kAmuletStandBack = "I broke one like it last\ntime. Stand back.";
inline constexpr const char* kAmuletAnother = "Another one!\nBreak it, quickly!";
inline constexpr const char* kAmuletNobleFirst = "Another cursed crystal.\nI'll smash it, for her.";
inline constexpr const char* kAmuletNobleLater = "And another!";
// She speaks of him as dead, so the two lines kAmuletLadyFirst and kAmuletLadyLater are for her
// alone; kAmuletLadyAsks is for finding him struck down by the amulet.
inline constexpr const char* kAmuletLadyFirst = "What a jewel... he'd\nhave given it to me.";
inline constexpr const char* kAmuletLadyLater = "Another...\nfor him.";
inline constexpr const char* kAmuletNobleAsks = "My lady?!\nWhat happened?";
inline constexpr const char* kAmuletNobleHold = "Wake up... please.\nI'll get you out.";
inline constexpr const char* kAmuletLadyAsks = "My lord?\nSay something!";
inline constexpr const char* kAmuletLadyHold = "Hold on, my lord.\nI'll find help.";

// The monster.
inline constexpr const char* kNobleCry = "You again,\nbeast!";
inline constexpr Keyed kLadyCry{
    .curious = "What IS\nthat thing?!",
    .brave = "Get away from him,\nyou brute!",
    .coward = "AAAAAH!\nHelp!",
    .joker = "Is that\nyour uncle?!",
    .paranoid = "It's real!\nIt's all real!",
};
// These are said to a living nobleman: the joker calls him "my lord" and the coward asks to be
// held. Alone she takes kLadyAlone instead.
inline constexpr Keyed kLadyFought{
    .curious = "I'm fine...\nwhat was that?",
    .brave = "I could have\ntaken it.",
    .coward = "Hold me.\nDon't let go.",
    .joker = "Your family has\nodd pets, my lord.",
    .paranoid = "Don't touch me!\n...Sorry. I'm fine.",
};
inline constexpr const char* kSameBeast = "That beast...\nit was here last time too.";
inline constexpr const char* kNobleMournsMonster = "It took her... as it\ntook my uncle.";
inline constexpr const char* kNobleOath = "On my name,\nI'll end this.";
// The monster's counterpart of kLadyMourns: her brave line blames "that thing", which would make
// no sense over a trap death.
inline constexpr Keyed kLadyMournsMonster{
    .curious = "Why? Why him?",
    .brave = "I'll kill that\nthing myself!",
    .coward = "No no no no...\nplease...",
    .joker = "You always did\nhave to go first...",
    .paranoid = "It waited for him.\nAll along.",
};
inline constexpr const char* kLadyRevenge = "Whoever rules this castle...\nI'll see them burn.";
inline constexpr const char* kNobleAlone = "Show yourself,\nmaster of this castle!";
inline constexpr Keyed kLadyAlone{
    .curious = "Where did it go?",
    .brave = "Is that all\nyou've got?",
    .coward = "I want to go home...",
    .joker = "Next time, we\nstay at home.",
    .paranoid = "The walls have eyes.\nI'm sure of it.",
};

// Entry 1 speaks to the nobleman, so the two must keep visitor order.
inline constexpr std::array<const char*, 2> kGameOver = {"At last...\nthe master's room!", "My lord,\nlook!"};

}  // namespace w4

}  // namespace castle::level_2_lines
