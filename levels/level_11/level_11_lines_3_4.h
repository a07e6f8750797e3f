// What level 11's visitors say in waves 3 and 4: the wardens and the
// detective, by event. Lines without a wrap width carry their own line
// breaks.
#pragma once

#include <array>

namespace castle::level_11_lines {

// ================================================================ wave 3: the wardens

namespace w3 {

// The intro: the leader's briefing, then the split.
inline constexpr const char* kSearchOver = "Listen up. The search for the runaway prisoners is over.";
inline constexpr const char* kNewOrders = "New orders: we catch the culprit hiding inside.";
inline constexpr const char* kMurdered = "Someone in there murdered our brothers, the wardens who came before us.";
inline constexpr const char* kWrongBlame = "We were wrong to blame the runaways for those murders.";
inline constexpr const char* kAnotherCulprit = "Now we know it: another culprit is hiding in this place.";
inline constexpr const char* kOperation = "The operation starts now. Move!";
inline constexpr const char* kFanOut = "Wreck whatever you find in there. Fan out, two teams!";

inline constexpr std::array<const char*, 5> kLastWords = {"Wh-wha-?!", "AAAARGH!!", "Oh God, no!", "Lord, save me!",
                                                          "Nooooooo!"};

// The joined group's trap reaction and amulet rally.
inline constexpr const char* kWatchOut = "Watch out, everyone!";
inline constexpr const char* kSickBastard = "What kind of sick bastard would make a thing like this?!";
inline constexpr const char* kGiveAHand = "Over here! Help me smash it!";

// Group 2's mourner: waiting for the others while group 1 lives, else a curse.
inline constexpr const char* kWaitForSquad = "I'll wait for the squad...";
inline constexpr const char* kCurse = "Damn it all!";
inline constexpr const char* kHelpWait = "Help! Somebody help! I'll hold here until the squad comes!";

// The monster: the joined group's cries (group 2's too), then group 1's own.
inline constexpr std::array<const char*, 5> kMonsterCries = {"Hngh?!", "What in the...", "Oh no...",
                                                             "Damn you!", "What is that?!"};
inline constexpr std::array<const char*, 3> kGroup1MonsterCries = {"AAAAH!", "Hh-!", "By God!"};

// Locked doors.
inline constexpr const char* kG1Locked = "Did those two lock themselves in?!";
inline constexpr const char* kG2Locked = "Huh?";

// The join.
inline constexpr const char* kAnyNews = "Anything on your side?";
inline constexpr const char* kNoNews = "Nothing. Not a trace.";
inline constexpr const char* kKeepTogether = "From now on we keep together.";
inline constexpr const char* kWhereIsHe = "Where is the other one?!";
inline constexpr const char* kCreature = "Something attacked us... I don't know what it was!";
inline constexpr const char* kKeepClose = "Keep close to us from now on.";
inline constexpr const char* kDamn = "Damn it!";
inline constexpr const char* kWhoeverDidIt = "Whoever did this will pay, I swear it!";

// The crazed comrade.
inline constexpr const char* kCrazyHorror = "Good God!";
inline constexpr const char* kCrazyStop = "Stop it! That's an order!";
inline constexpr const char* kCrazyWorried = "Hey, what's wrong with you? Snap out of i-";

// Game over.
inline constexpr std::array<const char*, 5> kGameOver = {"What is this?!", "Nobody here...?", "A coffin?!",
                                                         "No way...", "This can't be..."};

}  // namespace w3

// ================================================================ wave 4: the detective

namespace w4 {

// The intro.
inline constexpr const char* kGhostStories = "In a place like this, tales of ghosts and demons spread fast.";
inline constexpr const char* kHumanTrick = "But mark my words: a human is behind this dirty trick, nothing mystical.";
inline constexpr const char* kConMan = "I'll put an end to this con man.";

inline constexpr std::array<const char*, 1> kLastWords = {"Forgive me, my dear assistant..."};

// Trap reaction: the wave's first trap, a later one, the blood harvest.
inline constexpr const char* kLayout = "This room looks different.";
inline constexpr const char* kBloodStain = "A blood stain...";
inline constexpr const char* kDoorClosing = "The door! So the trick begins.";
inline constexpr const char* kDealFirst = "Dangerous. I'll deal with it first.";
inline constexpr const char* kDirtyTrick = "Another dirty trick!";
inline constexpr const char* kMurderer = "A dangerous murderer is about.";
inline constexpr const char* kJustice = "I swear I will bring this criminal to justice!";
inline constexpr const char* kFightsDirty = "This criminal fights dirty!";
inline constexpr const char* kHesitant = "Er...";

// Trap conclusion.
inline constexpr const char* kForgotDrugs = "Blast, I forgot my drugs.";
inline constexpr const char* kControlRoom = "This trap must have a control room.";
inline constexpr const char* kMaxim =
    "There is no evil here. Rule out the impossible, and what remains is the truth!";
inline constexpr const char* kWishDrugs = "If only I had brought my drugs...";

// Amulet approach.
inline constexpr const char* kLookAtThat = "Now, look at that.";
inline constexpr const char* kTrigger = "The trigger of a trap, no doubt. I shall destroy it.";

// Monster battle and its end.
inline constexpr const char* kNoWay = "No... that can't be!";
inline constexpr const char* kCalmNerves = "Steady, old boy. Steady...";
inline constexpr const char* kMakeUp = "That was only a man in make-up and a costume. Nothing more.";

// Game over.
inline constexpr const char* kGameOver = "There's nothing here but... wh-what?!";

}  // namespace w4

}  // namespace castle::level_11_lines
