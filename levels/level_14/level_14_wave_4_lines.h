// What wave 4's high priest (visitor 1) and his fearful priest (visitor 2)
// say: the intro, the traps, amulets and the monster, the join, the game
// over, and the revival with the holy cross. "{2}" is the priest's name.
#pragma once

#include <array>

namespace castle::level_14_lines::w4 {

// ---------------------------------------------------------------- intro

inline constexpr const char* kAfraid = "Your Grace, I am afraid. What should I do if the demon finds me?";
// The header holds the words alone; time, slot and wrap are given where a line is used, so a
// longer text may need more milliseconds or a wrap there. inline lets every file that includes the
// header share one definition.
inline constexpr const char* kHolyCross = "Fear not. I carry the holy cross. No evil here can stand against it.";
inline constexpr const char* kHopeNotNeeded = "I pray we will never need it, Your Grace.";
inline constexpr const char* kBlessing = "The Light is with us.";
// The set-up gives this as the closing line, outside the dialogue list, because the two part once
// it is over.
inline constexpr const char* kSplitUp = "We will search faster apart. Take the right wing, I take the left.";

// Counted from 0 while visitors count from 1: entry 0 is the high priest's, entry 1 the priest's.
inline constexpr std::array<const char*, 2> kLastWords = {"The cross...!", "Your Grace, help!"};

// ---------------------------------------------------------------- traps

// The priest alone.
inline constexpr const char* kMercy = "Lord, have mercy on me! I don't want to die here!";
// For a later ordinary trap after the join; apart he says kNotAgain instead.
inline constexpr const char* kSpareMe = "Please, spare me!";
inline constexpr const char* kPlease = "Please, not this!";
// Used at first and later harvests alike, apart and joined, so a new wording shows in all of them.
inline constexpr const char* kOpenTheDoor = "Open the door! Let me out!";
// He calls the high priest, named after him.
inline constexpr const char* kHelpMe = "{2}! Help me, please!";
inline constexpr const char* kNotAgain = "Not again...";
// The high priest alone.
inline constexpr const char* kTrinity = "In the name of the Father, the Son and the Holy Spirit, I am ready.";
inline constexpr const char* kGodHelps = "God will help me through this, as He always has.";
// Spoken before the door, and only while they search apart; after the join he starts with
// kProtest.
inline constexpr const char* kHorror = "What is this abomination?!";
inline constexpr const char* kProtest = "This is an offence to God!";
inline constexpr const char* kSigh = "Sigh...";
// The pair.
inline constexpr const char* kDoorShut = "The door! It's shut!";
// Answers kDoorShut, so the two must stay together in the pair's first trap.
inline constexpr const char* kTrustGod = "Calm yourself. We trust in God.";
// Falls between reveal() and trap_room(), just before the strike it calls for.
inline constexpr const char* kPray = "Pray with me, and fight!";
inline constexpr const char* kHelp = "Help!";
inline constexpr const char* kBeg = "Your Grace, I beg you, let's leave!";
inline constexpr const char* kReassure = "Stay by me. You are safe.";
inline constexpr const char* kScream = "AAAAAH!";

// Conclusions.
inline constexpr const char* kWounds = "I'm hurt, Your Grace. I can't go on like this.";
inline constexpr const char* kStandBy = "You can. God and I stand by you, my son.";
inline constexpr const char* kYesYourGrace = "Y-yes, Your Grace.";
inline constexpr const char* kOnward = "Courage. Onward.";
// Spoken after resurrection_hook() in the trap's mourning, and fits only once the cross is used
// up; the "twice" in kForgiveMe leans on the same.
inline constexpr const char* kCrossSpent = "The holy cross has no power left to give.";
// {2} has to give the dead priest's name here, though the high priest is the one left speaking.
inline constexpr const char* kForgiveMe = "Forgive me, {2}. I could not save you twice.";
inline constexpr const char* kBury = "I will finish our mission, and then I will bury you.";
inline constexpr const char* kGraceNo = "Your Grace... no!";
inline constexpr const char* kProveCourage = "I will prove I have courage. For you, Your Grace.";
inline constexpr const char* kGroupSigh = "Sigh... that was close.";
inline constexpr const char* kGroan = "Ugh...";
inline constexpr const char* kFearForLife = "I nearly died... I don't want to die in this place!";
inline constexpr const char* kMoan = "Ohh...";

// ---------------------------------------------------------------- amulets

inline constexpr const char* kIsThisIt = "Is this what we came for?";
inline constexpr const char* kAnotherOne = "Another one? How many does this demon have?";
inline constexpr const char* kFoundIt = "Thank God, there it is!";
inline constexpr const char* kFoundAnother = "Another one.";
inline constexpr const char* kLookAmulet = "Look, {2}: the demon's amulet. Help me destroy it.";
inline constexpr const char* kIWill = "I-I'll try.";
inline constexpr const char* kWeaken = "Breaking this one will weaken the evil, won't it?";
// One line for the high priest's mournings at the amulet and after the monster, and for the join.
// Unlike kCrossSpent at the traps, it does not mention the cross.
inline constexpr const char* kApologyBury = "Forgive me, {2}. I will finish our mission and bury you.";
// Shared by the priest's mournings at the amulet, for 4500 ms, and after the monster, for 4000 ms.
inline constexpr const char* kCallGrace = "Your Grace! No... I will prove my courage.";

// ---------------------------------------------------------------- the monster

inline constexpr const char* kHellBeast = "A hell beast!";
// A cry gets at most 1500 ms and no wrap, so its text must stay short.
inline constexpr const char* kDeadMan = "I'm a dead man!";
inline constexpr const char* kNearlyKilled = "It nearly killed us, Your Grace!";
inline constexpr const char* kNonsense = "Nonsense. God was with us. Come.";
inline constexpr const char* kBless = "Bless us.";
inline constexpr const char* kNearlyDead = "I'm nearly dead... I can't take this.";

// ---------------------------------------------------------------- doors, join, crazy battle, game over

inline constexpr const char* kLockedHigh = "Hm... locked?";
inline constexpr const char* kLockedPriest = "Why is this door locked?";
inline constexpr const char* kFoundYou = "Your Grace! Please, don't leave me alone again!";
inline constexpr const char* kStayTogether = "We stay together from now on, my son.";
// The high priest's cry in the crazy battle; wave 4's data sets none for the priest there.
inline constexpr const char* kWhatEvil = "What has the evil done to you?!";
inline constexpr const char* kSatisfied = "Your end has come, demon.";
// Like kSatisfied, this has 1000 ms on one line, so it must be read at a glance.
inline constexpr const char* kOver = "It's over... thank God.";

// ---------------------------------------------------------------- the revival

inline constexpr const char* kUseCross = "It is time to use the holy cross.";
inline constexpr const char* kPrayer = "Holy cross, by the Light, give this soul back to us!";
inline constexpr const char* kWhereAmI = "Wh-where am I?";
inline constexpr const char* kCrossBrought = "The holy cross has brought you back, {2}.";
inline constexpr const char* kWasIDead = "I was... dead?!";
// Answers kWasIDead, so the two have to be spoken in that order.
inline constexpr const char* kConfirm = "You were. Now stand, and let us destroy this evil.";

}  // namespace castle::level_14_lines::w4
