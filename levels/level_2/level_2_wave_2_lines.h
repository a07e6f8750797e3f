// What wave 2's family says: the father (visitor 1), the mother (visitor 2)
// and their son (visitor 3). "{k}" is visitor k's name where the visitors
// say a line themselves; in the handlers' chains it names the chain's role
// k (a mourner's {2} is the one mourned; two survivors' {3} the one lost).
// Lines without a wrap width carry their own line breaks.
#pragma once

#include <array>

namespace castle::level_2_lines::w2 {

// ---------------------------------------------------------------- the intro
inline constexpr const char* kArrival = "Here we are! The finest castle in the whole brochure!";
inline constexpr const char* kHungry = "Dad, I'm hungry.\nWhen do we eat?";
inline constexpr const char* kJustAte = "You just ate, sweetie.\nThree times.";
inline constexpr const char* kHistory = "Breathe it in, son! Six hundred years of history!";
inline constexpr const char* kSmells = "Smells like\ndead rats.";
inline constexpr const char* kNoGuide = "Strange... there's no guide, no ticket office, nobody at all.";
inline constexpr const char* kSnacks = "I smell cake! The kitchen's this way, I'm going!";
inline constexpr const char* kComeBack = "{3}! Come back here this instant!";
inline constexpr const char* kLetHimGo = "Let the boy go, dear. We'll catch up with him.";
inline constexpr const char* kFine = "Fine. But we take\nthe other way, quick.";

// ---------------------------------------------------------------- last words
inline constexpr std::array<const char*, 3> kLastWords = {"Look after {3}...", "{3}... run...",
                                                          "Mom... Dad..."};

// ---------------------------------------------------------------- traps
// The parents (role 1 the first living, role 2 the other).
inline constexpr std::array<const char*, 3> kPairFirstTrap = {"Ha! The door shut\nby itself. Quaint!",
                                                              "Honey, I don't\nlike this at all...",
                                                              "Smash its heart,\ndear! Smash it!"};
inline constexpr std::array<const char*, 3> kPairFirstHarvest = {"Good lord, what\nis that smell?",
                                                                 "Those are...\nreal bodies!",
                                                                 "Locked in! Don't\nlook, dear!"};
// A parent mourning the other (cast: the mourner, the dead).
inline constexpr const char* kTrapMournsWife = "{2}... who will I\ngrow old with now?";
inline constexpr const char* kTrapMournsHusband = "{2}, you silly man...\nwake up, please...";
// The three: the first living's warning.
inline constexpr const char* kAlarm = "Careful, everyone!";
// The three's laments at a trap: a lone survivor, then two survivors by the
// one lost (the father: the mother speaks; the mother: the son; the son:
// the mother).
inline constexpr const char* kFatherAlone = "My wife, my boy... all gone. What have I brought them to?";
inline constexpr const char* kMotherAlone = "My family...\nmy whole family...";
inline constexpr const char* kSonAlone = "Mom? Dad? I'll never complain about dinner again...";
inline constexpr const char* kFatherLost = "Your father...\nhe's gone, sweetie...";
inline constexpr const char* kMotherLost = "Mommy! Wake up!\nMommyyy!";
inline constexpr const char* kSonLost = "My baby!\nNot my baby!";

// ---------------------------------------------------------------- amulets
inline constexpr const char* kPairAmulet = "A cursed trinket! Stand back, dear, your husband will handle it.";
inline constexpr const char* kPairAmuletAnswer = "Be careful, honey!";
inline constexpr const char* kAmuletMournsWife = "{2}... no!";
inline constexpr const char* kAmuletMournsHusband = "Honey?! No!";
inline constexpr const char* kFamilyAmulet = "Another cursed trinket! Everyone, smash it together!";
inline constexpr const char* kFatherAloneAmulet = "Both gone... over a piece of cursed junk.";
inline constexpr const char* kMotherAloneAmulet = "Why did we\never come here...";
inline constexpr const char* kSonAloneAmulet = "Mom? Dad? Who's going to make dinner now?";
inline constexpr const char* kFatherLostAmulet = "Your father...\nhe's not moving...";
inline constexpr const char* kMotherLostAmulet = "Mom?! Mom,\nget up!";
inline constexpr const char* kSonLostAmulet = "{3}! No!\nMy boy!";

// ---------------------------------------------------------------- the monster
inline constexpr std::array<const char*, 3> kCries = {"What in heaven's\nname is that?!", "Eeeek!\nA monster!",
                                                      "Mommyyyy!"};
inline constexpr const char* kTaunt = "Ha! Not my family!";
inline constexpr const char* kPairMonsterTalk = "Everyone in one piece? Nobody tell the travel agent.";
inline constexpr const char* kRefund = "I want a refund.";
inline constexpr const char* kMonsterMournsWife = "{2}... we should\nhave stayed home...";
inline constexpr const char* kMonsterMournsHusband = "Noooo!\n{2}!";
inline constexpr const char* kFatherLostMonster = "It killed your\nfather... it killed him...";
inline constexpr const char* kMotherLostMonster = "It got Mom...\nit got Mom!";
inline constexpr const char* kSonLostMonster = "My boy! That thing\ntook my boy!";
inline constexpr const char* kSonAfterMonster = "I wanna\ngo home...";

// ---------------------------------------------------------------- locked doors
inline constexpr const char* kParentsLocked = "Locked? What kind of castle locks its doors on paying guests?";
inline constexpr const char* kSonLocked = "Open up!\nI smell cookies!";

// ---------------------------------------------------------------- the reunion, by the son's fate
// All three alive: the mother scolds, the father leads them on.
inline constexpr std::array<const char*, 4> kReunion = {
    "{3}! There you are!", "Mom! Dad! The kitchen\nhad nothing but bones.",
    "Don't you ever wander\noff again, young man!", "Together from now on, family. Let's see the rest of it."};
// The father dead: the mother finds the boy.
inline constexpr std::array<const char*, 4> kReunionNoFather = {
    "{3}! Thank God!", "Mom! Where's Dad?", "Your father isn't coming, sweetie. Hold my hand.",
    "I'll look after\nyou, Mom."};
// The mother dead: the father finds the boy.
inline constexpr std::array<const char*, 4> kReunionNoMother = {
    "{3}! Son!", "Dad! Where's Mom?", "Your mother... she didn't make it, son.", "Noooo!\nMommy!"};
// The son dead: his parents find his body.
inline constexpr const char* kSonFound = "My baby! No, no,\nno! {3}!";
inline constexpr const char* kShouldNotHave = "We should never have let him go off alone...";
inline constexpr const char* kFatherBereft = "First {2}, now {3}... whoever did this will pay.";

// ---------------------------------------------------------------- the crazed son, the game over
inline constexpr const char* kCrazyFather = "Son?! What's gotten\ninto you?!";
inline constexpr const char* kCrazyMother = "My baby! What have they done to your face?!";
inline constexpr std::array<const char*, 3> kGameOver = {"Ha! The owner's\noffice, at last!",
                                                         "Sir, we'd like\na refund!", "Is there cake\nin here?"};

}  // namespace castle::level_2_lines::w2
