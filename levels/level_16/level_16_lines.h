// What level 16's visitors say: every line of waves 1, 2 and 4, by wave and
// event. Lines without a wrap width carry their own line breaks. In the
// handlers' lines "{k}" names role k of the scene (a mourner's {2}: the one
// it mourns).
#pragma once

#include <array>

#include "levels/families/split_2_2.h"

namespace castle::level_16_lines {

using family::SplitLines;

// ================================================================ wave 1: the soldiers with the new pistols

namespace w1 {

// The intro: visitors 1 and 3 talk the mission over, then 1 leads them up.
inline constexpr const char* kArrived = "This is it, men. The demon's castle.";
// Visitor 3's question, the only opening line shown for 4500 ms at the kBubbleWrap width. The text
// holds no break of its own, so without that width it would be one long row.
inline constexpr const char* kWhichMission =
    "Sir, what matters most? Testing these new pistols, or clearing the castle?";
// Shown like the opener, for 4500 ms with wrap 0, so it has to stay short enough for a single row.
inline constexpr const char* kBoth = "Both, soldier. The King wants both.";
inline constexpr const char* kUnderstood = "Understood, sir.";
// Visitor 1's warning is wrapped by the bubble, unlike the short answers around it, which are set
// with wrap 0.
inline constexpr const char* kCareful = "Mind that weapon. Nobody here has fired one in a real fight.";
inline constexpr const char* kYesSir = "Yes, sir!";
// Goes into the set-up's final_lines and not its dialogue, so it belongs to the end of the intro,
// after the talk between 1 and 3.
inline constexpr const char* kStayClose = "Stay close to me.";

// One entry for each of the three soldiers. The size is fixed by the type: a fourth text would not
// compile, but a missing one would, and would leave a null pointer in its place.
inline constexpr std::array<const char*, 3> kLastWords = {"AAAAARGH!", "Oh God, no!", "I'm damned..."};

// Trap reactions: two left (the opener speaks, the partner at a first
// harvest), all three (the leader speaks, visitor 2 at a first harvest).
inline constexpr const char* kPairFirst = "Damn it!";
// Role 1, the door opener, says this after a 1000 ms pause and before the trap is revealed. At a
// first trap the line comes straight after the door instead.
inline constexpr const char* kPairLater = "Our pistols will beat this one!";
// Here role 2 speaks, with the timer in slot 2. The strike follows the line directly, as a harvest
// chain for two has no reveal and no trap_room step.
inline constexpr const char* kPairHarvest = "Just our luck...";
// Back to role 1 and slot 1: the door, a 1000 ms pause, this line, then the strike.
inline constexpr const char* kPairHarvestLater = "Bloody hell!";
inline constexpr const char* kTrioFirst = "Weapons ready!";
inline constexpr const char* kTrioLater = "Aim for its heart!";
// Spoken by role 2 although its timer sits in slot 3. The same visitor steps in right afterwards,
// and that arrival comes before trap_room and the strike.
inline constexpr const char* kTrioHarvest = "This place is disgusting...";
// Role 1 speaks between two pauses of 1000 ms, and only then does visitor 2 step in.
inline constexpr const char* kTrioHarvestLater = "Damn this castle!";

// After a trap, all three alive: the first time an exchange, then a word.
inline constexpr const char* kWeaponWorks = "Ha! Did you see that? This weapon is something else!";
// The answer to kWeaponWorks, the second half of the first exchange. It is set with wrap 0 while
// the boast before it is wrapped.
inline constexpr const char* kMoveOn = "Let's keep moving.";
// Stands alone as relief_later, so after later traps no answer follows it.
inline constexpr const char* kFineWeapon = "Fine weapon!";

// Amulets, and a loss at one.
inline constexpr const char* kOpenFire = "Whatever that thing is, open fire on it!";
inline constexpr const char* kAmuletCurse = "Curse this place and everything in it!";
// The {3} is filled with the name of whoever holds role 3 in that scene, so the text must not
// assume a fixed visitor. Such a mark belongs only in lines the handlers speak; the intro's lines
// have none.
inline constexpr const char* kAmuletLament = "We lost {3}... to a trinket!";

// The monster.
inline constexpr std::array<const char*, 3> kCries = {"Son of a...!", "Eat lead, beast!", "Hell!"};
// Forms the whole of trio_talk by itself: wave 1's data replaces the family's talk with this one
// line, spoken by role 1 for 2000 ms.
inline constexpr const char* kPistolWon = "Nothing beats these pistols!";
inline constexpr const char* kCurseBeast = "That filthy beast!";
// Shown for 2000 ms, shorter than the 3500 ms of kCurseBeast, which is for the walker of a pair.
inline constexpr const char* kLoneCurse = "Damn it all!";

// The game over.
inline constexpr std::array<const char*, 3> kShouts = {"Victory!", "The King will reward us!",
                                                       "Rot, demon!"};

}  // namespace w1

// ================================================================ wave 2: the priests and the demon hunters

namespace w2 {

// Wave 2's whole spoken intro. Visitor 2 is turned round first, so that he already faces the
// others when visitor 1 says it.
inline constexpr const char* kSplitUp = "We split up here. Two by two.";

// Each spoken entry is text, milliseconds, wrap width, with 0 for no wrapping;
// joined_amulet_pair_1 has its own width of 260. An entry left as {} carries no line. Position
// matters in the lists: pair_first, for example, leaves index 0 empty and fills 1 and 2, while
// monster_cries starts at index 0. The game_over texts stand bare and share the 1000 ms in
// game_over_shown. Designated initialisers must follow the order in which SplitLines declares its
// fields, so a new entry cannot go just anywhere.
inline constexpr SplitLines kSplit = {
    .last_words = {"Oh God, oh God!", "Damn youuuu...!", "Noooooo!", "Stop! Please!"},
    .lone_harvest = {{{}, {}, {"What is that smell?", 3500, 0}}},
    .pair_first = {{{}, {"Watch out!", 3500, 0}, {"Cursed contraption!", 3500, 0}}},
    .pair_later = {{{}, {"Damn it, another!", 3500, 0}, {"Look out!", 3500, 0}}},
    .pair_harvest = {{{}, {"No... this room is full of blood.", 3500, kBubbleWrap}, {"What in God's name...?", 3500, 0}}},
    .joined_trap = {"Careful, everyone!", 3500, 0},
    .joined_harvest = {"I think I'm going to be sick...", 3500, kBubbleWrap},
    .joined_harvest_lone = {"This can't be real...", 3500, 0},
    .g1_first_talk = {"Hurry, we can't waste time here.", 3500, 0},
    .g1_lead_mourns = {"No... I have to find the others.", 3500, kBubbleWrap},
    .g1_follower_mourns = {"Damn... I have to regroup with the others.", 3500, kBubbleWrap},
    .g2_first_talk = {"There must be more traps ahead. Keep going.", 3500, 0},
    .g2_lead_mourns_waiting = {"He's dead... I must tell the others.", 3500, kBubbleWrap},
    .g2_lead_mourns_alone = {"He's dead...", 3500, 0},
    .g2_follower_mourns_waiting = {"He's gone. The others have to know.", 3500, kBubbleWrap},
    .g2_follower_mourns_alone = {"No... he's gone...", 3500, 0},
    .joined_pair_first_2 = {"Its evil is so strong...", 3500, 0},
    .joined_pair_first_1 = {"We can still beat it!", 3500, 0},
    .joined_pair_later_1 = {"We can do this. We... we are not afraid.", 3500, kBubbleWrap},
    .joined_pair_later_2 = {},
    .joined_lone_first = {"Damn!", 3500, 0},
    .joined_lone_later = {"Curse you!", 3500, 0},
    .joined_none_pair = {},
    .joined_none_lone = {},
    .amulet_lead = {{{}, {"An evil charm!", 3500, 0}, {"Blasphemy!", 3500, 0}}},
    .amulet_follower = {{{}, {"I'll smash that thing!", 3500, 0}, {"Er...", 3500, 0}}},
    .amulet_pair = {{{}, {"Over here! Help me break this charm!", 3500, 0}, {"Here it is: the amulet we were warned of!", 3500, kBubbleWrap}}},
    .joined_amulet = {"What?! That's the devil's amulet!", 3500, kBubbleWrap},
    .joined_amulet_alone = {"I'll break this thing myself!", 3500, 0},
    .g1_amulet_mourns = {"No... I must regroup with the others.", 3500, kBubbleWrap},
    .g2_amulet_waiting = {"No... I must tell the others.", 3500, kBubbleWrap},
    .g2_amulet_alone = {"Rest in peace, brother...", 3500, 0},
    .joined_amulet_pair_2 = {"What happened?!", 3500, 0},
    .joined_amulet_pair_1 = {"Evil magic! Get out of this room, now!", 3500, 260},
    .joined_amulet_later = {"Hmph.", 3500, 0},
    .joined_amulet_lone = {"I'm the only one left...", 3500, 0},
    .monster_cries = {{{"I can't believe my eyes!", 1400, 0}, {"Whoa!", 1400, 0}, {"Come and get me, beast!", 1400, 0}, {"A monster, here?!", 1400, 0}}},
    .g1_monster_talk = {"What a freak of a beast...", 3500, 0},
    .g1_lead_monster_mourns = {"Damn it... I must regroup with the others.", 3500, kBubbleWrap},
    .g1_follower_monster_mourns = {"It killed him... I must find the others.", 3500, kBubbleWrap},
    .g2_monster_talk = {"That thing was hideous. Let's move.", 3500, 0},
    .g2_lead_monster_mourns = {"He's dead...", 3500, 0},
    .g2_lead_monster_waiting = {"He's dead... the others must be told.", 3500, kBubbleWrap},
    .g2_follower_monster_mourns = {"He's dead...", 3500, 0},
    .g2_follower_monster_waiting = {"He's gone... the others must know.", 3500, kBubbleWrap},
    .joined_monster_fallen_2 = {"Damn it!", 3500, 0},
    .joined_monster_fallen_1 = {"There may be more of these creatures about...", 3500, kBubbleWrap},
    .joined_monster_lone = {"Damn... no!", 3500, 0},
    .joined_monster_relief = {"Ugh, what a stench!", 3500, 0},
    .joined_monster_relief_lone = {"It's dead. Thank God.", 3500, 0},
    .g1_locked = {"The others are trapped in there!", 3500, kBubbleWrap},
    .g2_locked = {"Locked... we need another way.", 3500, 0},
    .join_all = {{{"Thank God, you're all right. Did you find anything?", 3500, kBubbleWrap}, {"Nothing yet, only traps.", 3500, kBubbleWrap}, {"Then we keep going. Together now.", 3500, kBubbleWrap}, {}}},
    .join_some = {{{"What happened? Where is the other one?", 3500, kBubbleWrap}, {"We were attacked. He didn't make it.", 3500, kBubbleWrap}, {"Then they'll pay for it. Move on!", 3500, 0}, {}}},
    .join_none = {"We came too late... they're both dead.", 3500, kBubbleWrap},
    .crazy_cries = {{{"What are you doing?!", 1400, kBubbleWrap}, {"Stop! Snap out of it!", 1400, 0}}},
    .game_over = {"Hurrah! We made it!", "The coffin... it's bursting open!", "This is the moment!", "Curse you, demon!"},
    .game_over_shown = {1000, 0},
    .lone_harvest_wait = {0, 0, 0, 0, 0},
    .pair_first_harvest_wait = {0, 0, 0},
};

}  // namespace w2

// ================================================================ wave 4: the soldiers and the priests of the holy sword

namespace w4 {

// Too long for one row and without breaks of its own, so the set-up shows it at kBubbleWrap, for
// 3500 ms.
inline constexpr const char* kWelcome = "Welcome, fathers. Our mission is yours now: we take the castle together.";
// Set at a width of 260 instead of kBubbleWrap. The soldiers and the priests turn only after this
// line.
inline constexpr const char* kWeProtect = "My men and I will protect you. Stay behind us and keep us alive.";

// Four entries counted from 0, while visitors are counted from 1: the prayer at index 3 suits
// visitor 4, a priest. Keep soldiers first and priests last, as the set-up numbers them.
inline constexpr std::array<const char*, 4> kLastWords = {"Damn it... this can't be...!", "N-no... no...!",
                                                          "Oh God! Oh God! Oh God!", "Forgive me, Lord..."};

inline constexpr const char* kBattleCry = "Attack!";
inline constexpr const char* kHarvestDismay = "My God... a slaughterhouse.";
inline constexpr const char* kLoneShock = "Gah!";
inline constexpr const char* kSigh = "Oh no...";
// Wave 1 has a kMoveOn too, with other words, and kAmuletCurse, kLastWords, kCries and kShouts
// also occur in both. The wave namespaces keep them apart, so a file should name or alias the one
// it means.
inline constexpr const char* kMoveOn = "Keep moving.";
inline constexpr const char* kLoneLament = "Th-they're all gone...";
inline constexpr const char* kOneWordCurse = "Damn!";

inline constexpr const char* kPointOut = "There, that charm!";
inline constexpr const char* kLoneAmulet = "I'll destroy this cursed thing myself!";
inline constexpr const char* kAmuletCurse = "Blasted thing!";
// The words speak of several losses, so they fit a scene where more than one has fallen.
inline constexpr const char* kAmuletShock = "What... what happened to everyone?";

// In the same order as kLastWords: the two soldiers' cries first, then the calmer ones of the two
// priests.
inline constexpr std::array<const char*, 4> kCries = {"Come on, beast!", "Whoa!", "Ah, there it is...",
                                                      "Lord, what a creature..."};
inline constexpr const char* kGrief = "May they rest in peace.";
// "Another one" presupposes an earlier death, so this does not fit the wave's first loss.
inline constexpr const char* kNewLoss = "Damn it, not another one!";
inline constexpr const char* kRelief = "Thank God it's over.";
inline constexpr const char* kMonsterEnd = "That's the end of that beast.";

// The last two, at index 2 and 3, are the priests' praise. Reordering the visitors in the set-up
// would call for the same change here.
inline constexpr std::array<const char*, 4> kShouts = {"We've done it!", "Hurrah!", "Hallelujah!", "Amen!"};

}  // namespace w4

}  // namespace castle::level_16_lines
