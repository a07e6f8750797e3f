// What level 19's visitors say, by wave.
#pragma once

#include <array>

namespace castle::level_19_lines {

// Wave 1: a soldier sent in alone, and not happy about it.
namespace w1 {
// A plain string, not an array as in the other waves: the one-visitor controller takes it as it
// is, without last_words_of.
inline constexpr const char* kLastWords = "Nahh!!!!";
// Said on one row while he stands still in the first frame of his climb.
inline constexpr const char* kOnMyOwn = "They sent me in here on my own...";
inline constexpr const char* kCurseThem = "Damn whoever thought one man was enough for this place!";
inline constexpr const char* kImDead = "I'm dead!";
inline constexpr const char* kHarvest = "Aw,goddammit! What the hell is this?!";
// Ends the wave's first trap; later traps end with kGahh instead.
inline constexpr const char* kAwful = "That was awful... I don't know if I can keep going.";
inline constexpr const char* kGahh = "Gahh..!!";
inline constexpr const char* kOh = "Oh!";
// His cry at the monster's alarm, shown for 1400 ms; kCalmMyself ends the scene.
inline constexpr const char* kComeOn = "Aw come on,don't do this!";
inline constexpr const char* kCalmMyself = "I-I'm okay...gotta calm myself...";
inline constexpr const char* kGameOver = "What? I did it?!";
}  // namespace w1

// Wave 2: two soldiers with pistols, who run in.
namespace w2 {
inline constexpr std::array<const char*, 2> kLastWords = {"I don't wanna die,please!", "No,not today!!!"};
inline constexpr const char* kHereWeGo = "Here we go!";
// Entry 0 goes to slot 1 and entry 1 to slot 2 in make_pair_wave, which leaves slot 0 empty. The
// size must stay 2 to fit PairWords.
inline constexpr std::array<const char*, 2> kMonsterCries = {"You bastard!", "Are you shitting me?!"};
// Both slots get this same line, so it has to suit either survivor.
inline constexpr const char* kMourning = "Don't you do this to me,hey!";
// Visitor 2 says it after the monster, but its 3500 ms are counted in visitor 1's slot.
inline constexpr const char* kRelief = "Nice!";
inline constexpr std::array<const char*, 2> kGameOver = {"Oh yeah!", "Woohoo!"};
}  // namespace w2

// Wave 3: two priests who heal each other.
namespace w3 {
inline constexpr std::array<const char*, 2> kLastWords = {"Oh,is this my time..?", "Noo!!!"};
inline constexpr const char* kGodIsWithUs = "No need to be afraid,God is with us...";
inline constexpr std::array<const char*, 2> kMonsterCries = {"Hallelujah!", "Nah,nah!"};
inline constexpr const char* kMourning = "What the?! Oh God!";
inline constexpr const char* kRelief = "Woah,finally...";
inline constexpr std::array<const char*, 2> kGameOver = {"Hey!", "God,I did it!"};
}  // namespace w3

// Wave 4: the decoy, four soldiers as one group.
namespace w4 {
inline constexpr std::array<const char*, 4> kLastWords = {"Impossible!", "Argh!", "No! Not like this!", "Gahhh!!!!"};
inline constexpr const char* kForTheKing = "LET'S DO THIS! FOR THE KING!";
// Said by visitor 1 at the end of the intro, just before visitors 1 and 2 turn one way and 3 and 4
// the other.
inline constexpr const char* kFollowMyStep = "Follow my step!";
inline constexpr const char* kDisgusting = "What a disgusting sight!";
inline constexpr const char* kHereItComes = "Here it comes!";
inline constexpr const char* kUghDots = "Ugh...";
inline constexpr const char* kHereItIs = "Hey,here it is!";
inline constexpr const char* kTheThing = "Here's the thing!";
inline constexpr std::array<const char*, 4> kMonsterCries = {"What?!", "No way!", "Ahh shit!", "Impossible!"};
inline constexpr const char* kHolyShit = "Holy shit!";
inline constexpr const char* kCrap = "Crap!";
inline constexpr const char* kHesDone = "Damn,he's done...";
// Fills two fields, trap_lone_later and monster_none_lone, so a new wording changes both; kUghDots
// is a separate line for the first harvest.
inline constexpr const char* kUgh = "Ugh!";
inline constexpr const char* kWhatWasThat = "What the hell was that?!";
inline constexpr const char* kDamn = "Damn!";
inline constexpr const char* kNightmare = "This is the worst nightmare!";
inline constexpr const char* kNoMoreOfThatThing = "Shit,hope there's no more of that thing...";
inline constexpr const char* kWhatTheHell = "What the hell?!";
inline constexpr const char* kNoMoreOfThatAnimal = "Damn! Hope there's no more of that animal!";
inline constexpr std::array<const char*, 4> kGameOver = {"Victory!", "It's done!", "This is beautiful!", "Whoa!"};
}  // namespace w4

}  // namespace castle::level_19_lines
