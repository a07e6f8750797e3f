// What wave 3's three soldiers say: the leader (visitor 1), the little
// brother (visitor 2) and the elder brother (visitor 3). "{k}" is visitor
// k's name where a line is said by the visitors themselves; in the
// handlers' chains it names the chain's role k (see each group below).
#pragma once

#include <array>

namespace castle::level_16_lines::w3 {

// ---------------------------------------------------------------- the intro
inline constexpr const char* kOfferWayOut =
    "{2}... you don't have to do this. Say the word and I'll get you out of here, {2}...";
inline constexpr const char* kNotAfraid = "Me? Afraid? {2} fears nothing!";
inline constexpr const char* kLeaderPromise = "Relax, soldier. I'll keep an eye on the kid myself.";
inline constexpr const char* kConscription = "He should be at home, not in this cursed army. They took him too young.";
inline constexpr const char* kReassure = "{2} can look after himself, brother!";
inline constexpr const char* kVow = "Whatever waits in there, I won't let it touch you.";
inline constexpr const char* kSplitOrder =
    "{3}, you take the right side. The kid and I take the left.";
inline constexpr const char* kObject = "Sir, I'd rather stay with my brother.";
inline constexpr const char* kPullRank = "That's an order, soldier. I'm in command here.";
inline constexpr const char* kGiveIn = "Fine. But if anything happens to him, you answer to me.";

// ---------------------------------------------------------------- last words
inline constexpr std::array<const char*, 3> kLastWords = {
    "What the hell...?!", "Nooooo!", "Forgive me, {2}..."};

// ---------------------------------------------------------------- traps
// Group 1's pair (role 1 the leader, role 2 the little brother).
inline constexpr const char* kTrappedFool = "You fool, we're trapped!";
inline constexpr const char* kStammer = "Wh-wh-what?!";
inline constexpr const char* kHitTheHeart = "Hit the heart! Now!";
inline constexpr const char* kLookFool = "Look at that, you fool!";
inline constexpr const char* kMoan = "Ohhhh nooo...";
inline constexpr const char* kCursedTrapped = "Curse it, we're trapped!";
// The three together: the leader's alarm.
inline constexpr const char* kAlarm = "Watch out!";

// Group 1's mourners at a trap (cast: the mourner, the dead).
inline constexpr const char* kHisBrother = "His brother won't take this well...";
inline constexpr const char* kDenial = "Nooo... not you toooo...";
// The three's laments (a lone survivor: cast {the survivor, the dead}).
inline constexpr const char* kGloryMine = "Ha. The glory of the kill is mine alone now.";
inline constexpr const char* kWailBrother = "Brotheeer!";
// Said by the elder brother: {3} is the little brother in his cast.
inline constexpr const char* kFailedHim = "{3}! Curse this place... forgive me, I failed you...";
inline constexpr const char* kLeaderDead = "The leader... he's dead...";
inline constexpr const char* kMyFault = "My little brother... it's my fault...";

// ---------------------------------------------------------------- amulets
inline constexpr const char* kAmuletThere = "There, a cursed charm. Smash it!";
inline constexpr const char* kGoad = "Go on, kid, show me you're good for something. Break it!";
inline constexpr const char* kYesSir = "Yes, sir!";
inline constexpr const char* kAmuletCredit = "Both brothers dead... the credit is all mine, then.";
inline constexpr const char* kAmuletCry = "Brother, where are you?!";
inline constexpr const char* kAmuletSorry = "{3}... I'm sorry. I should have looked after you.";
inline constexpr const char* kAmuletLeaderDead = "The leader is dead...";
inline constexpr const char* kAmuletFailed = "I failed to look after him...";
inline constexpr const char* kAmuletBrother = "Brother! Noooo!";
inline constexpr const char* kDreadBrother = "His brother is going to kill me...";
inline constexpr const char* kShortCry = "Sir!";

// ---------------------------------------------------------------- the monster
inline constexpr std::array<const char*, 3> kCries = {"Damn it!", "Huh? What's that?", "Hell!"};
inline constexpr const char* kTaunt = "Coward!";
inline constexpr const char* kStillInOnePiece = "Still in one piece, kid? Your brother would cry.";
inline constexpr const char* kYesSirShort = "I'm fine, sir.";
// Cast {the mourner, the dead}: {2} is the little brother.
inline constexpr const char* kFearBrother = "What do I tell your brother, {2}...";
inline constexpr const char* kShortWail = "Siiir!";
inline constexpr const char* kCloseOne = "That was close...";

// ---------------------------------------------------------------- locked doors
inline constexpr const char* kNoise = "What was that noise? Something's behind that door.";
inline constexpr const char* kShutDoor = "Damn door! Open up!";

// ---------------------------------------------------------------- the join
inline constexpr std::array<const char*, 5> kReunion = {
    "Brother! Over here!", "Thank God you're alive!", "And you? Are you hurt?", "Not a scratch. Don't worry.",
    "Enough, you two. Move, we're not done yet."};
inline constexpr std::array<const char*, 6> kReunionNoLeader = {
    "Brother! Over here!", "{2}! Thank God!", "{1} is dead... he didn't make it.",
    "Good riddance to that fool. Are you hurt?", "I'm alright. What about you, brother?",
    "I'm fine. Stay close, let's keep moving."};
inline constexpr const char* kLament = "Brother! Nooo! Not you!";
inline constexpr const char* kUrgeOn = "Get up, kid. Crying won't bring him back. Move.";
inline constexpr const char* kLeaderAlone = "All alone... all the more glory for me.";
inline constexpr std::array<const char*, 9> kQuarrel = {
    "Where's my brother?",
    "He... went ahead.",
    "Don't lie to me. Where is he? Answer me!",
    "He's dead.",
    "What...? No... that can't be true...",
    "I'm sorry, alright? But the fool got himself killed. Useless brat.",
    "You swore you'd look after him, you bastard!",
    "I said it: a useless brat.",
    "I'll kill you!"};
inline constexpr const char* kStruck = "Y-you... you...";

// ---------------------------------------------------------------- the crazed brother, the game over
inline constexpr const char* kCrazyChallenge = "Get back, you madman!";
inline constexpr const char* kCrazyFright = "Brother?! What happened to your face?!";
inline constexpr std::array<const char*, 3> kGameOver = {"Ha! We made it!", "Aaaaaah!", "What the hell?!"};

}  // namespace castle::level_16_lines::w3
