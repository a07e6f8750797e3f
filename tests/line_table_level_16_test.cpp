// Every line level 16's visitors say, branch by branch, played: the amulets
// placed, the trap built and the monster summoned by taps, the wave started
// by its button and its intro skipped by a tap (or played out), the groups
// apart or met, each brought to the room, the dead killed where the branch
// needs them; then what was said, by whom, for how long and how it wrapped,
// and the statuses the speakers take, against the table.
#include <algorithm>
#include <optional>

#include "tests/support/case_name.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "tests/support/news.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

enum class Meets { intro, trap, harvest, amulet, monster, lord, locked, join, crazy };

constexpr int kTrapRoom = 8, kAmuletRoom = 4, kMonsterRoom = 9, kJoinRoom = 14;
constexpr int kDeathSpike = 6, kBloodHarvest = 10, kImp = 1;

struct Row {
    const char* name;
    int wave;
    int group;  // 1 or 2: that group while the groups are apart; 0: the one group, or the groups once met
    Meets meets;
    Who dead;             // dead before the meeting
    bool before = false;  // the group has met its kind before (a trap shown, a harvest, a fallen amulet)
    std::vector<Spoken> meeting;  // from the meeting to the first blow (the intro: to the hand-over)
    Who fall;                     // killed at the first blow, where they stand
    bool first_end = true;        // the group's first such conclusion (no trap talked of, no death at an amulet)
    std::vector<Spoken> end;
    std::optional<Status> speaking = std::nullopt;  // the speakers', while the conclusion speaks
    const char* unreachable = nullptr;              // why the row's event is raised by its flag
    std::vector<Stands> stands = {};                // each of the wave's living once the row's lines are over
};

constexpr Status kRlvd = Status::Rlvd, kRlved = Status::Rlved, kSad = Status::Sad;
constexpr Status kAttrctd = Status::Attrctd, kPanic = Status::Panic;
constexpr const char* kDoorShut = "a way shuts only on the other group's working trap; its flag raised";
constexpr const char* kApart = "the two ways cross before the lord's room, so a group meets the other there first; "
                                "its flag raised";
constexpr const char* kMadness = "a visitor goes mad in group 2's crazy-gas room and finds group 1 by its own wandering; "
                                  "its status and room set";

// A cry said with the others' in one frame has slot -1: whose timer is
// whose cannot be told apart.

// ---------------------------------------------------------------- wave 1: three soldiers with new pistols
const Row kWave1[] = {
    {"w1 intro", 1, 0, Meets::intro, {}, false,
     {spoken(1, 4500, 0, 1, "This is it, men. The demon's castle.", "announces that they have arrived"),
      spoken(3, 4500, 240, 1, "Sir, what matters most? Testing these new pistols, or clearing the castle?", "asks whether their main mission is to test the weapon or to clear the castle"),
      spoken(1, 4500, 0, 1, "Both, soldier. The King wants both.", "answers that they must do both"),
      spoken(3, 3500, 0, 1, "Understood, sir.", "agrees"),
      spoken(1, 3500, 240, 1, "Mind that weapon. Nobody here has fired one in a real fight.", "warns the others to be careful with the new weapon"),
      spoken(3, 3500, 0, 1, "Yes, sir!", "assents"),
      spoken(1, 3500, 0, 1, "Stay close to me.", "tells the others to stay close to him")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},

    // Traps: all three, the leader speaks (visitor 2 at a first harvest, its
    // timer in visitor 3's slot); two, the door opener (its partner at a
    // first harvest); one, nobody.
    {"w1 first trap", 1, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     {}, true, {spoken(1, 3500, 240, 1, "Ha! Did you see that? This weapon is something else!", "praises the group's new weapon"),
      spoken(2, 3500, 0, 2, "Let's keep moving.", "urges the group to move on")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w1 later trap", 1, 0, Meets::trap, {}, true,
     {spoken(1, 3500, 0, 1, "Aim for its heart!", "tells them to aim at the heart")},
     {}, false, {spoken(1, 3500, 0, 1, "Fine weapon!", "a short praise of the weapon")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w1 first harvest", 1, 0, Meets::harvest, {}, false,
     {spoken(2, 3500, 0, 3, "This place is disgusting...", "finds the place disgusting")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {"w1 later harvest", 1, 0, Meets::harvest, {}, true,
     {spoken(1, 3500, 0, 1, "Damn this castle!", "a curse")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {"w1 first trap, 1 dead", 1, 0, Meets::trap, {1}, false,
     {spoken(2, 3500, 0, 2, "Damn it!", "a curse")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "attack"}, {3, -1, Status::Calm, "attack"}}},
    {"w1 later trap, 3 dead", 1, 0, Meets::trap, {3}, true,
     {spoken(1, 3500, 0, 1, "Our pistols will beat this one!", "hopes their new weapon will prove the stronger")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "attack"}, {2, -1, Status::Calm, "attack"}}},
    {"w1 first harvest, 2 dead", 1, 0, Meets::harvest, {2}, false,
     {spoken(3, 3500, 0, 3, "Just our luck...", "grumbles at their bad luck")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {"w1 later harvest, 2 dead", 1, 0, Meets::harvest, {2}, true,
     {spoken(1, 3500, 0, 1, "Bloody hell!", "a curse")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {"w1 trap, 3 falls", 1, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     {3}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {"w1 trap, 2 and 3 fall", 1, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     {2, 3}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}}},
    {"w1 trap, 1 alone", 1, 0, Meets::trap, {2, 3}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "attack"}}},

    // Amulets: the opener orders fire while no amulet has fallen.
    {"w1 amulet", 1, 0, Meets::amulet, {}, false,
     {spoken(1, 4500, 240, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w1 amulet after a fall", 1, 0, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w1 amulet, 1 dead", 1, 0, Meets::amulet, {1}, false,
     {spoken(2, 4500, 240, 2, "Whatever that thing is, open fire on it!", "an order to open fire")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w1 amulet, 2 dead", 1, 0, Meets::amulet, {2}, false,
     {spoken(1, 4500, 240, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w1 amulet, 1 alone", 1, 0, Meets::amulet, {2, 3}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}}},
    {"w1 amulet, 2 falls", 1, 0, Meets::amulet, {}, false,
     {spoken(1, 4500, 240, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     {2}, true, {spoken(1, 3500, 240, 3, "We lost {2}... to a trinket!", "laments the fallen comrade")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w1 amulet, 2 and 3 fall", 1, 0, Meets::amulet, {}, false,
     {spoken(1, 4500, 240, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     {2, 3}, true, {spoken(1, 3500, 240, 1, "Curse this place and everything in it!", "a curse")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}}},

    // The monster.
    {"w1 monster", 1, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
      spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
      spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     {}, true, {spoken(1, 2000, 0, 1, "Nothing beats these pistols!", "praises his weapon to a comrade")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w1 monster, 2 falls", 1, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
      spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
      spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     {2}, true, {spoken(1, 3500, 0, 1, "That filthy beast!", "curses the monster")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w1 monster, 1 falls", 1, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
      spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
      spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     {1}, true, {spoken(2, 3500, 0, 2, "That filthy beast!", "curses the monster")},
     kRlved, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w1 monster, 1 alone", 1, 0, Meets::monster, {2, 3}, false,
     {spoken(1, 1400, 0, -1, "Son of a...!", "a curse")},
     {}, true, {spoken(1, 2000, 0, 1, "Damn it all!", "a curse")},
     kPanic, nullptr,
     {{1, -1, Status::Calm, "standby"}}},

    {"w1 game over", 1, 0, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "Victory!", "a cheer"),
      spoken(2, 1000, 0, -1, "The King will reward us!", "his hope of a reward from the King"),
      spoken(3, 1000, 0, -1, "Rot, demon!", "an insult")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w1 game over, 2 dead", 1, 0, Meets::lord, {2}, false,
     {spoken(1, 1000, 0, -1, "Victory!", "a cheer"),
      spoken(3, 1000, 0, -1, "Rot, demon!", "an insult")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 3: the leader and the two brothers
const Row kWave3[] = {
    {"w3 intro", 3, 0, Meets::intro, {}, false,
     {spoken(3, 3500, 240, 1, "{2}... you don't have to do this. Say the word and I'll get you out of here, {2}...", "the elder brother worries about the little brother and offers him a way out"),
      spoken(2, 3500, 0, 3, "Me? Afraid? {2} fears nothing!", "he denies being afraid"),
      spoken(1, 4500, 240, 2, "Relax, soldier. I'll keep an eye on the kid myself.", "the leader promises to look after the little brother"),
      spoken(3, 4500, 240, 1, "He should be at home, not in this cursed army. They took him too young.", "the elder brother's regret over the little brother's conscription"),
      spoken(2, 3500, 0, 1, "{2} can look after himself, brother!", "he reassures his brother"),
      spoken(3, 3500, 330, 1, "Whatever waits in there, I won't let it touch you.", "the elder brother vows to protect him"),
      spoken(1, 3500, 260, 1, "{3}, you take the right side. The kid and I take the left.", "the leader orders the split"),
      spoken(3, 3500, 260, 1, "Sir, I'd rather stay with my brother.", "the elder brother objects to being parted from his brother"),
      spoken(1, 3500, 260, 1, "That's an order, soldier. I'm in command here.", "the leader insists and pulls rank"),
      spoken(3, 3500, 260, 1, "Fine. But if anything happens to him, you answer to me.", "the elder brother gives in, with a warning to the leader")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm}}},

    // Traps, apart: only group 1's pair talks, every timer in the leader's slot.
    {"w3 g1 first trap", 3, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
      spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
      spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 later trap", 3, 1, Meets::trap, {}, true,
     {},
     {}, false, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 first harvest", 3, 1, Meets::harvest, {}, false,
     {spoken(1, 3500, 0, 1, "Look at that, you fool!", "calls the kid a fool at the sight"),
      spoken(2, 3500, 0, 1, "Ohhhh nooo...", "a moan"),
      spoken(1, 3500, 0, 1, "Curse it, we're trapped!", "a curse that they are trapped")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 later harvest", 3, 1, Meets::harvest, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 trap, 1 mourns 2", 3, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
      spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
      spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     {2}, true, {spoken(1, 3500, 0, 1, "His brother won't take this well...", "worries that visitor 2's brother will not take this well")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 trap, 2 mourns 1", 3, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
      spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
      spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     {1}, true, {spoken(2, 3500, 0, 2, "Nooo... not you toooo...", "a drawn-out moan of denial")},
     kAttrctd, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 trap, 2 alone", 3, 1, Meets::trap, {1}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g2 trap", 3, 2, Meets::trap, {}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 g2 first harvest", 3, 2, Meets::harvest, {}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, kAttrctd, "attack"}}},

    // Traps, met: the leader's alarm; the laments after a loss.
    {"w3 met first trap", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met later trap", 3, 0, Meets::trap, {}, true,
     {},
     {}, false, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met first harvest", 3, 0, Meets::harvest, {}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {"w3 met trap, 3 falls", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {3}, true, {spoken(2, 3500, 0, 2, "Brotheeer!", "wails for his brother")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {"w3 met trap, 2 falls", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {2}, true, {spoken(3, 3500, 0, 3, "My little brother... it's my fault...", "grieving for his brother and blaming himself")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met trap, 1 falls", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {1}, true, {spoken(2, 3500, 0, 3, "The leader... he's dead...", "stunned that the leader is dead")},
     kAttrctd, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met trap, 2 and 3 fall", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {2, 3}, true, {spoken(1, 3500, 240, 1, "Ha. The glory of the kill is mine alone now.", "gloats that the glory of the kill will now be his alone")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}}},
    {"w3 met trap, 1 and 3 fall", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {1, 3}, true, {spoken(2, 3500, 0, 2, "Brotheeer!", "wails for his brother")},
     kAttrctd, nullptr,
     {{2, -1, Status::Calm, "standby"}}},
    {"w3 met trap, 1 and 2 fall", 3, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     {1, 2}, true, {spoken(3, 3500, 240, 3, "{2}! Curse this place... forgive me, I failed you...", "cries out visitor 2's name, curses and apologises for having failed him")},
     kAttrctd, nullptr,
     {{3, -1, Status::Calm, "standby"}}},

    // Amulets.
    {"w3 g1 amulet", 3, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
      spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 amulet after a fall", 3, 1, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 amulet, 1 mourns 2", 3, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
      spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     {2}, true, {spoken(1, 2000, 0, 1, "His brother is going to kill me...", "dreads the elder brother's reaction")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 amulet, 2 mourns 1", 3, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
      spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     {1}, true, {spoken(2, 2000, 0, 2, "Sir!", "a short cry")},
     kAttrctd, nullptr,
     {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 amulet, 1 alone", 3, 1, Meets::amulet, {2}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g2 amulet", 3, 2, Meets::amulet, {}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"}}},
    {"w3 met amulet", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w3 met amulet after a fall", 3, 0, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {"w3 met amulet, 3 falls", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {3}, true, {spoken(2, 3500, 0, 2, "Brother! Noooo!", "cries out for his brother")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}}},
    {"w3 met amulet, 2 falls", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {2}, true, {spoken(3, 3500, 0, 3, "I failed to look after him...", "grieves that he failed to look after his brother")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 met amulet, 1 falls", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {1}, true, {spoken(2, 3500, 0, 3, "The leader is dead...", "murmurs that the leader is dead")},
     kAttrctd, nullptr,
     {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 met amulet, 2 and 3 fall", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {2, 3}, true, {spoken(1, 3500, 240, 1, "Both brothers dead... the credit is all mine, then.", "finds them dead and claims the credit for himself")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}}},
    {"w3 met amulet, 1 and 3 fall", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {1, 3}, true, {spoken(2, 3500, 0, 2, "Brother, where are you?!", "a cry for his brother")},
     kAttrctd, nullptr,
     {{2, 1, Status::Calm, "standby"}}},
    {"w3 met amulet, 1 and 2 fall", 3, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     {1, 2}, true, {spoken(3, 3500, 240, 3, "{2}... I'm sorry. I should have looked after you.", "naming the little brother, apologising for failing to look after him")},
     kAttrctd, nullptr,
     {{3, 1, Status::Calm, "standby"}}},

    // The monster.
    {"w3 g1 monster", 3, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     {}, true, {spoken(1, 3500, 240, 1, "Still in one piece, kid? Your brother would cry.", "a mocking check on the little brother, with a jab at the elder brother"),
      spoken(2, 3500, 0, 1, "I'm fine, sir.", "a short answer")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 monster, 1 mourns 2", 3, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     {2}, true, {spoken(1, 3500, 0, 1, "What do I tell your brother, {2}...", "fears how the elder brother will take it")},
     kSad, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 monster, 2 mourns 1", 3, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     {1}, true, {spoken(2, 4000, 0, 2, "Siiir!", "a short wail")},
     kSad, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 monster, 2 alone", 3, 1, Meets::monster, {1}, false,
     {spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g2 monster", 3, 2, Meets::monster, {}, false,
     {spoken(3, 1500, 0, 3, "Hell!", "a short curse")},
     {}, true, {spoken(3, 3500, 0, 3, "That was close...", "relief after the scare")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met monster", 3, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
      spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     {}, true, {spoken(1, 2000, 0, 1, "Coward!", "a one-word taunt")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met monster, 3 falls", 3, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
      spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     {3}, true, {spoken(2, 3500, 0, 1, "Brotheeer!", "wails for his brother")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {"w3 met monster, 2 falls", 3, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
      spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     {2}, true, {spoken(3, 3500, 0, 1, "My little brother... it's my fault...", "grieving for his brother and blaming himself")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met monster, 1 falls", 3, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
      spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     {1}, true, {spoken(2, 3500, 0, 2, "The leader... he's dead...", "stunned that the leader is dead")},
     kRlved, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 met monster, 2 and 3 fall", 3, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
      spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
      spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     {2, 3}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}}},

    // Locked doors, the meeting and the quarrel, the crazed brother, the game over.
    {"w3 g1 locked door", 3, 1, Meets::locked, {}, false,
     {spoken(1, 3500, 240, 1, "What was that noise? Something's behind that door.", "wonders at a noise")},
     {}, true, {},
     {}, kDoorShut,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g1 locked door, 1 dead", 3, 1, Meets::locked, {1}, false,
     {spoken(2, 3500, 240, 2, "What was that noise? Something's behind that door.", "wonders at a noise")},
     {}, true, {},
     {}, kDoorShut,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 g2 locked door", 3, 2, Meets::locked, {}, false,
     {spoken(3, 3500, 0, 3, "Damn door! Open up!", "frustration at the shut door")},
     {}, true, {},
     {}, kDoorShut,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 meeting, all three", 3, 0, Meets::join, {}, false,
     {spoken(2, 3500, 0, 2, "Brother! Over here!", "calls out to his brother"),
      spoken(3, 3500, 0, 2, "Thank God you're alive!", "is relieved"),
      spoken(2, 3500, 0, 3, "And you? Are you hurt?", "asks after him in turn"),
      spoken(3, 3500, 0, 2, "Not a scratch. Don't worry.", "reassures him"),
      spoken(1, 3500, 240, 2, "Enough, you two. Move, we're not done yet.", "hurries the brothers on")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "dead"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 meeting, 1 dead", 3, 0, Meets::join, {1}, false,
     {spoken(2, 3500, 0, 2, "Brother! Over here!", "calls out to his brother"),
      spoken(3, 3500, 0, 2, "{2}! Thank God!", "is relieved"),
      spoken(2, 3500, 0, 3, "{1} is dead... he didn't make it.", "reports the leader's end"),
      spoken(3, 3500, 240, 2, "Good riddance to that fool. Are you hurt?", "dismisses the leader with an insult and asks after the little brother"),
      spoken(2, 3500, 240, 2, "I'm alright. What about you, brother?", "answers and asks after him in turn"),
      spoken(3, 3500, 240, 3, "I'm fine. Stay close, let's keep moving.", "reassures him and wants to move on")},
     {}, true, {},
     kRlvd, nullptr,
     {{2, -1, Status::Calm, "dead"}, {3, -1, Status::Calm, "standby"}}},
    {"w3 meeting, 3 dead", 3, 0, Meets::join, {3}, false,
     {spoken(2, 3500, 0, 2, "Brother! Nooo! Not you!", "cries out for his dead brother"),
      spoken(1, 3500, 240, 1, "Get up, kid. Crying won't bring him back. Move.", "the leader's say before they go on")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "dead"}}},
    {"w3 meeting, 1 and 3 dead", 3, 0, Meets::join, {1, 3}, false,
     {spoken(2, 3500, 0, 2, "Brother! Nooo! Not you!", "cries out for his dead brother")},
     {}, true, {},
     kRlvd, nullptr,
     {{2, 1, Status::Calm, "dead"}}},
    {"w3 meeting, 2 and 3 dead", 3, 0, Meets::join, {2, 3}, false,
     {spoken(1, 3500, 240, 1, "All alone... all the more glory for me.", "is pleased to have the glory to himself")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, 1, Status::Calm, "standby"}}},
    {"w3 meeting, 2 dead: the quarrel", 3, 0, Meets::join, {2}, false,
     {spoken(3, 3500, 0, 3, "Where's my brother?", "asks after his brother"),
      spoken(1, 3500, 0, 1, "He... went ahead.", "evades"),
      spoken(3, 3500, 240, 1, "Don't lie to me. Where is he? Answer me!", "presses for an answer"),
      spoken(1, 3500, 0, 1, "He's dead.", "tells him the brother is dead"),
      spoken(3, 3500, 240, 1, "What...? No... that can't be true...", "cannot believe it"),
      spoken(1, 3500, 240, 1, "I'm sorry, alright? But the fool got himself killed. Useless brat.", "half an apology that blames the dead brother with an insult"),
      spoken(3, 3500, 240, 1, "You swore you'd look after him, you bastard!", "curses him"),
      spoken(1, 3500, 240, 1, "I said it: a useless brat.", "repeats the insult"),
      spoken(3, 1000, 0, 1, "I'll kill you!", "threatens to kill him"),
      spoken(1, 2000, 0, -1, "Y-you... you...", "stammers in shock")},
     {}, true, {},
     kRlvd, nullptr,
     {}},
    {"w3 crazed 3", 3, 1, Meets::crazy, {}, false,
     {spoken(1, 1400, 0, -1, "Get back, you madman!", "challenges the crazed visitor"),
      spoken(2, 1400, 240, -1, "Brother?! What happened to your face?!", "cries out in fright at his brother's face")},
     {}, true, {},
     kPanic, kMadness,
     {{1, 1, kPanic, "attack"}, {2, 1, kPanic, "attack"}, {3, -1, Status::Crazy, "attack"}}},
    {"w3 crazed 3, 1 dead", 3, 1, Meets::crazy, {1}, false,
     {spoken(2, 1400, 240, 2, "Brother?! What happened to your face?!", "cries out in fright at his brother's face")},
     {}, true, {},
     kPanic, kMadness,
     {{2, 1, kPanic, "attack"}, {3, -1, Status::Crazy, "attack"}}},
    {"w3 game over, met", 3, 0, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "Ha! We made it!", "exults"),
      spoken(2, 1000, 0, -1, "Aaaaaah!", "a drawn-out cry"),
      spoken(3, 1000, 0, -1, "What the hell?!", "an astonished curse")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 game over, group 1", 3, 1, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "Ha! We made it!", "exults"),
      spoken(2, 1000, 0, -1, "Aaaaaah!", "a drawn-out cry")},
     {}, true, {},
     {}, kApart,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w3 game over, group 2", 3, 2, Meets::lord, {}, false,
     {spoken(3, 1000, 0, -1, "What the hell?!", "an astonished curse")},
     {}, true, {},
     {}, kApart,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 4: two soldiers, two priests of the holy sword
const Row kWave4[] = {
    {"w4 intro", 4, 0, Meets::intro, {}, false,
     {spoken(1, 3500, 240, 1, "Welcome, fathers. Our mission is yours now: we take the castle together.", "the leader welcomes the two priests to the soldiers' mission"),
      spoken(1, 3500, 260, 1, "My men and I will protect you. Stay behind us and keep us alive.", "the soldiers protecting the priests")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},

    // Traps: the first living speaks; after a loss the two lowest living.
    {"w4 first trap", 4, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Attack!", "a short battle cry")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 first trap, 1 falls", 4, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Attack!", "a short battle cry")},
     {1}, true, {spoken(3, 3500, 0, 3, "Oh no...", "a short sigh of dismay")},
     kAttrctd, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 later trap, 2 falls", 4, 0, Meets::trap, {}, true,
     {},
     {2}, false, {spoken(1, 3500, 0, 1, "Keep moving.", "a short call to move on")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 first trap, 1 dead", 4, 0, Meets::trap, {1}, false,
     {spoken(2, 3500, 0, 2, "Attack!", "a short battle cry")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 first trap, 3 falls, 4 left", 4, 0, Meets::trap, {1, 2}, false,
     {spoken(3, 3500, 0, 3, "Attack!", "a short battle cry")},
     {3}, true, {spoken(4, 3500, 0, 4, "Th-they're all gone...", "a stammered lament that the others are gone")},
     kAttrctd, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w4 later trap, 3 falls, 4 left", 4, 0, Meets::trap, {1, 2}, true,
     {},
     {3}, false, {spoken(4, 3500, 0, 4, "Damn!", "a one-word curse")},
     kAttrctd, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w4 trap, 4 alone", 4, 0, Meets::trap, {1, 2, 3}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w4 first harvest", 4, 0, Meets::harvest, {}, false,
     {spoken(1, 3500, 240, 1, "My God... a slaughterhouse.", "dismay at the slaughter in the room")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}, {4, -1, kAttrctd, "attack"}}},
    {"w4 first harvest, 4 alone", 4, 0, Meets::harvest, {1, 2, 3}, false,
     {spoken(4, 3500, 0, 4, "Gah!", "a short cry of shock")},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, 1, kAttrctd, "attack"}}},
    {"w4 later harvest", 4, 0, Meets::harvest, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, kAttrctd}, {2, -1, kAttrctd}, {3, -1, kAttrctd, "attack"}, {4, -1, kAttrctd, "attack"}}},

    // Amulets.
    {"w4 amulet", 4, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}, {4, 1, Status::Calm, "attack"}}},
    {"w4 amulet, 1 and 2 fall", 4, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     {1, 2}, true, {spoken(4, 3500, 0, 4, "Blasted thing!", "a short curse")},
     kAttrctd, nullptr,
     {{3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w4 amulet, 3 falls after an earlier death", 4, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     {3}, false, {spoken(1, 3500, 0, 1, "Blasted thing!", "a short curse")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w4 amulet, 4 alone", 4, 0, Meets::amulet, {1, 2, 3}, false,
     {spoken(4, 3500, 240, 4, "I'll destroy this cursed thing myself!", "resolving to destroy the amulet")},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, 1, Status::Calm, "attack"}}},
    {"w4 amulet, 3 falls, 4 left", 4, 0, Meets::amulet, {1, 2}, false,
     {spoken(3, 3500, 0, 3, "There, that charm!", "pointing out the amulet")},
     {3}, true, {spoken(4, 3500, 240, 4, "What... what happened to everyone?", "a cry of shock")},
     kAttrctd, nullptr,
     {{4, 1, Status::Calm, "standby"}}},
    {"w4 amulet after a fall", 4, 0, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}, {4, 1, Status::Calm, "attack"}}},

    // The monster.
    {"w4 monster", 4, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Come on, beast!", "a challenge to the monster"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short startled cry"),
      spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
      spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     {}, true, {spoken(2, 3500, 0, 2, "Thank God it's over.", "relief")},
     kPanic, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 monster, 1 falls", 4, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "Come on, beast!", "a challenge to the monster"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short startled cry"),
      spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
      spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     {1}, true, {spoken(3, 3500, 0, 3, "May they rest in peace.", "grief for the fallen")},
     kPanic, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w4 monster, 4 alone", 4, 0, Meets::monster, {1, 2, 3}, false,
     {spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     {}, true, {spoken(4, 3500, 0, 4, "That's the end of that beast.", "a remark on the monster's end")},
     kPanic, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w4 monster, 3 falls, 4 left", 4, 0, Meets::monster, {1, 2}, false,
     {spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
      spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     {3}, true, {spoken(4, 3500, 0, 4, "Damn it, not another one!", "a curse at the new loss")},
     kPanic, nullptr,
     {{4, -1, Status::Calm, "standby"}}},

    {"w4 game over", 4, 0, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "We've done it!", "a cry of triumph"),
      spoken(2, 1000, 0, -1, "Hurrah!", "a cheer"),
      spoken(3, 1000, 0, -1, "Hallelujah!", "a one-word religious exclamation"),
      spoken(4, 1000, 0, -1, "Amen!", "a one-word religious exclamation")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w4 game over, 2 dead", 4, 0, Meets::lord, {2}, false,
     {spoken(1, 1000, 0, -1, "We've done it!", "a cry of triumph"),
      spoken(3, 1000, 0, -1, "Hallelujah!", "a one-word religious exclamation"),
      spoken(4, 1000, 0, -1, "Amen!", "a one-word religious exclamation")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 2: two priests, two demon hunters
const Row kWave2[] = {
    {"w2 intro", 2, 0, Meets::intro, {}, false,
     {spoken(1, 3500, 0, 1, "We split up here. Two by two.", "proposes that they split up")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm}, {4, 1, Status::Calm, "standby"}}},

    // Traps, apart.
    {"w2 g1 first trap", 2, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     {}, true, {spoken(2, 3500, 0, 1, "Hurry, we can't waste time here.", "urges haste")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 later trap", 2, 1, Meets::trap, {}, true,
     {spoken(1, 3500, 0, 1, "Damn it, another!", "a curse")},
     {}, false, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 trap, 1 mourns 2", 2, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     {2}, true, {spoken(1, 3500, 240, 1, "No... I have to find the others.", "dismay, and that it must regroup with the others")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 trap, 2 mourns 1", 2, 1, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     {1}, true, {spoken(2, 3500, 240, 2, "Damn... I have to regroup with the others.", "dismay, and that it must regroup with the others")},
     kAttrctd, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 trap, 2 alone", 2, 1, Meets::trap, {1}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 first harvest", 2, 1, Meets::harvest, {}, false,
     {spoken(1, 3500, 240, 1, "No... this room is full of blood.", "dismay")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 later harvest", 2, 1, Meets::harvest, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, kAttrctd}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 first harvest, 2 alone", 2, 1, Meets::harvest, {1}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g2 first trap", 2, 2, Meets::trap, {}, false,
     {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     {}, true, {spoken(3, 3500, 0, 3, "There must be more traps ahead. Keep going.", "more traps must lie ahead, so keep going")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 g2 later trap", 2, 2, Meets::trap, {}, true,
     {spoken(3, 3500, 0, 3, "Look out!", "a cry of alarm")},
     {}, false, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 g2 trap, 3 mourns 4, group 1 lives", 2, 2, Meets::trap, {}, false,
     {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     {4}, true, {spoken(3, 3500, 240, 3, "He's dead... I must tell the others.", "the partner is dead, and the others must be told")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w2 g2 trap, 4 mourns 3, group 1 lives", 2, 2, Meets::trap, {}, false,
     {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     {3}, true, {spoken(4, 3500, 240, 4, "He's gone. The others have to know.", "the partner is dead, and the others must be told")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 g2 trap, 3 mourns 4, group 1 gone", 2, 2, Meets::trap, {1, 2}, false,
     {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     {4}, true, {spoken(3, 3500, 0, 3, "He's dead...", "the partner is dead")},
     kAttrctd, nullptr,
     {{3, -1, Status::Calm, "standby"}}},
    {"w2 g2 trap, 4 mourns 3, group 1 gone", 2, 2, Meets::trap, {1, 2}, false,
     {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     {3}, true, {spoken(4, 3500, 0, 4, "No... he's gone...", "the partner is dead")},
     kAttrctd, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w2 g2 first harvest", 2, 2, Meets::harvest, {}, false,
     {spoken(3, 3500, 0, 3, "What in God's name...?", "disbelief at the sight")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, kAttrctd, "attack"}, {4, 1, kAttrctd, "attack"}}},
    {"w2 g2 first harvest, 4 alone", 2, 2, Meets::harvest, {3}, false,
     {spoken(4, 3500, 0, 4, "What is that smell?", "the smell")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, kAttrctd, "attack"}}},
    {"w2 g2 first harvest, 3 alone", 2, 2, Meets::harvest, {4}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, kAttrctd, "attack"}}},

    // Traps, met.
    {"w2 met first trap", 2, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Careful, everyone!", "a warning")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 met first trap, 1 and 2 fall", 2, 0, Meets::trap, {}, false,
     {spoken(1, 3500, 0, 1, "Careful, everyone!", "a warning")},
     {1, 2}, true, {spoken(4, 3500, 0, 4, "Its evil is so strong...", "dismay at how strong the evil is"),
      spoken(3, 3500, 0, 3, "We can still beat it!", "an answer that urges them on: they can beat it")},
     kAttrctd, nullptr,
     {{3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 met later trap, 2 falls", 2, 0, Meets::trap, {}, true,
     {},
     {2}, false, {spoken(1, 3500, 240, 1, "We can do this. We... we are not afraid.", "nervous reassurance that they can do it and are not afraid")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 met first trap, 3 falls, 4 left", 2, 0, Meets::trap, {1, 2}, false,
     {spoken(3, 3500, 0, 3, "Careful, everyone!", "a warning")},
     {3}, true, {spoken(4, 3500, 0, 4, "Damn!", "a short curse")},
     kAttrctd, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w2 met later trap, 3 falls, 4 left", 2, 0, Meets::trap, {1, 2}, true,
     {},
     {3}, false, {spoken(4, 3500, 0, 4, "Curse you!", "another short curse")},
     kAttrctd, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w2 met trap, 4 alone", 2, 0, Meets::trap, {1, 2, 3}, false,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w2 met first harvest", 2, 0, Meets::harvest, {}, false,
     {spoken(1, 3500, 240, 1, "I think I'm going to be sick...", "queasiness")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}, {4, -1, kAttrctd, "attack"}}},
    {"w2 met first harvest, 4 alone", 2, 0, Meets::harvest, {1, 2, 3}, false,
     {spoken(4, 3500, 0, 4, "This can't be real...", "disbelief")},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, -1, kAttrctd, "attack"}}},

    // Amulets, apart.
    {"w2 g1 amulet", 2, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 amulet, 1 alone", 2, 1, Meets::amulet, {2}, false,
     {spoken(1, 3500, 0, 1, "An evil charm!", "short exclamation at the amulet")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 amulet, 2 alone", 2, 1, Meets::amulet, {1}, false,
     {spoken(2, 3500, 0, 2, "I'll smash that thing!", "resolves to break it")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 amulet, 1 mourns 2", 2, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     {2}, true, {spoken(1, 3500, 240, 1, "No... I must regroup with the others.", "grief, and the resolve to regroup with the others")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 amulet, 2 mourns 1", 2, 1, Meets::amulet, {}, false,
     {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     {1}, true, {spoken(2, 3500, 240, 2, "No... I must regroup with the others.", "grief, and the resolve to regroup with the others")},
     kAttrctd, nullptr,
     {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 amulet after a fall", 2, 1, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g2 amulet", 2, 2, Meets::amulet, {}, false,
     {spoken(3, 3500, 240, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"}, {4, 1, Status::Calm, "attack"}}},
    {"w2 g2 amulet, 3 alone", 2, 2, Meets::amulet, {4}, false,
     {spoken(3, 3500, 0, 3, "Blasphemy!", "one-word exclamation")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"}}},
    {"w2 g2 amulet, 4 alone", 2, 2, Meets::amulet, {3}, false,
     {spoken(4, 3500, 0, 4, "Er...", "one hesitant word")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, Status::Calm, "attack"}}},
    {"w2 g2 amulet, 3 mourns 4, group 1 lives", 2, 2, Meets::amulet, {}, false,
     {spoken(3, 3500, 240, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     {4}, true, {spoken(3, 3500, 240, 3, "No... I must tell the others.", "grief, and the resolve to tell the others")},
     kAttrctd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {"w2 g2 amulet, 4 mourns 3, group 1 gone", 2, 2, Meets::amulet, {1, 2}, false,
     {spoken(3, 3500, 240, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     {3}, true, {spoken(4, 3500, 0, 4, "Rest in peace, brother...", "grief only")},
     kAttrctd, nullptr,
     {{4, 1, Status::Calm, "standby"}}},

    // Amulets, met.
    {"w2 met amulet", 2, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}, {4, 1, Status::Calm, "attack"}}},
    {"w2 met amulet, 1 and 2 fall", 2, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     {1, 2}, true, {spoken(4, 3500, 0, 4, "What happened?!", "a startled question about what happened"),
      spoken(3, 3500, 260, 3, "Evil magic! Get out of this room, now!", "blames evil magic and urges the group to leave the room")},
     kAttrctd, nullptr,
     {{3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 met amulet, 2 falls after an earlier death", 2, 0, Meets::amulet, {}, false,
     {spoken(1, 3500, 240, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     {2}, false, {spoken(1, 3500, 0, 1, "Hmph.", "a one-word grunt")},
     kAttrctd, nullptr,
     {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 met amulet, 4 alone", 2, 0, Meets::amulet, {1, 2, 3}, false,
     {spoken(4, 3500, 0, 4, "I'll break this thing myself!", "resolves to break the thing")},
     {}, true, {},
     std::nullopt, nullptr,
     {{4, 1, Status::Calm, "attack"}}},
    {"w2 met amulet, 3 falls, 4 left", 2, 0, Meets::amulet, {1, 2}, false,
     {spoken(3, 3500, 240, 3, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     {3}, true, {spoken(4, 3500, 0, 4, "I'm the only one left...", "realises that it is the only one left")},
     kAttrctd, nullptr,
     {{4, 1, Status::Calm, "standby"}}},
    {"w2 met amulet after a fall", 2, 0, Meets::amulet, {}, true,
     {},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm}, {3, 1, Status::Calm, "attack"}, {4, 1, Status::Calm}}},

    // The monster, apart.
    {"w2 g1 monster", 2, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     {}, true, {spoken(1, 3500, 0, 1, "What a freak of a beast...", "how freakish the beast was")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 monster, 1 mourns 2", 2, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     {2}, true, {spoken(1, 3500, 240, 1, "Damn it... I must regroup with the others.", "dismay, and that it must regroup with the others")},
     kSad, nullptr,
     {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 monster, 2 mourns 1", 2, 1, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     {1}, true, {spoken(2, 3500, 240, 2, "It killed him... I must find the others.", "dismay, and that it must regroup with the others")},
     kSad, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 monster, 2 alone", 2, 1, Meets::monster, {1}, false,
     {spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     {}, true, {},
     std::nullopt, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g2 monster", 2, 2, Meets::monster, {}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {}, true, {spoken(3, 3500, 0, 3, "That thing was hideous. Let's move.", "disgust at the monster")},
     kRlved, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 g2 monster, 3 mourns 4, group 1 lives", 2, 2, Meets::monster, {}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {4}, true, {spoken(3, 3500, 240, 3, "He's dead... the others must be told.", "the partner is dead and the others must be told")},
     kSad, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w2 g2 monster, 4 mourns 3, group 1 lives", 2, 2, Meets::monster, {}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {3}, true, {spoken(4, 3500, 240, 4, "He's gone... the others must know.", "the partner is dead and the others must be told")},
     kSad, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 g2 monster, 3 mourns 4, group 1 gone", 2, 2, Meets::monster, {1, 2}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {4}, true, {spoken(3, 3500, 0, 3, "He's dead...", "the partner is dead")},
     kSad, nullptr,
     {{3, -1, Status::Calm, "standby"}}},
    {"w2 g2 monster, 4 mourns 3, group 1 gone", 2, 2, Meets::monster, {1, 2}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {3}, true, {spoken(4, 3500, 0, 4, "He's dead...", "the partner is dead")},
     kSad, nullptr,
     {{4, -1, Status::Calm, "standby"}}},

    // The monster, met.
    {"w2 met monster", 2, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise"),
      spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {}, true, {spoken(2, 3500, 0, 2, "Ugh, what a stench!", "a remark on the monster's stench")},
     kPanic, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 met monster, 1 and 2 fall", 2, 0, Meets::monster, {}, false,
     {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
      spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise"),
      spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {1, 2}, true, {spoken(4, 3500, 0, 4, "Damn it!", "a curse"),
      spoken(3, 3500, 240, 3, "There may be more of these creatures about...", "a warning that more such creatures may be about")},
     kPanic, nullptr,
     {{3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 met monster, 4 alone", 2, 0, Meets::monster, {1, 2, 3}, false,
     {spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {}, true, {spoken(4, 3500, 0, 4, "It's dead. Thank God.", "that the monster is dead")},
     kPanic, nullptr,
     {{4, -1, Status::Calm, "standby"}}},
    {"w2 met monster, 3 falls, 4 left", 2, 0, Meets::monster, {1, 2}, false,
     {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
      spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     {3}, true, {spoken(4, 3500, 0, 4, "Damn... no!", "a curse of dismay")},
     kPanic, nullptr,
     {{4, -1, Status::Calm, "standby"}}},

    // Locked doors, the meeting, the crazed visitor, the game over.
    {"w2 g1 locked door", 2, 1, Meets::locked, {}, false,
     {spoken(1, 3500, 240, 1, "The others are trapped in there!", "on the others being trapped")},
     {}, true, {},
     {}, kDoorShut,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g1 locked door, 1 dead", 2, 1, Meets::locked, {1}, false,
     {spoken(2, 3500, 240, 2, "The others are trapped in there!", "on the others being trapped")},
     {}, true, {},
     {}, kDoorShut,
     {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g2 locked door", 2, 2, Meets::locked, {}, false,
     {spoken(3, 3500, 0, 3, "Locked... we need another way.", "says that the door will not open")},
     {}, true, {},
     {}, kDoorShut,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 g2 locked door, 3 dead", 2, 2, Meets::locked, {3}, false,
     {spoken(4, 3500, 0, 4, "Locked... we need another way.", "says that the door will not open")},
     {}, true, {},
     {}, kDoorShut,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 meeting, all four", 2, 0, Meets::join, {}, false,
     {spoken(1, 3500, 240, 1, "Thank God, you're all right. Did you find anything?", "asks whether everybody is all right and whether they found anything"),
      spoken(3, 3500, 240, 3, "Nothing yet, only traps.", "nothing found so far"),
      spoken(1, 3500, 240, 1, "Then we keep going. Together now.", "then they keep going")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 meeting, 4 dead", 2, 0, Meets::join, {4}, false,
     {spoken(1, 3500, 240, 1, "What happened? Where is the other one?", "asks what happened"),
      spoken(3, 3500, 240, 3, "We were attacked. He didn't make it.", "they were attacked"),
      spoken(1, 3500, 0, 1, "Then they'll pay for it. Move on!", "calls for payback and to move on")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {"w2 meeting, 3 dead", 2, 0, Meets::join, {3}, false,
     {spoken(1, 3500, 240, 1, "What happened? Where is the other one?", "asks what happened"),
      spoken(4, 3500, 240, 4, "We were attacked. He didn't make it.", "they were attacked"),
      spoken(1, 3500, 0, 1, "Then they'll pay for it. Move on!", "calls for payback and to move on")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 meeting, 1 dead", 2, 0, Meets::join, {1}, false,
     {spoken(2, 3500, 240, 2, "Thank God, you're all right. Did you find anything?", "asks whether everybody is all right and whether they found anything"),
      spoken(3, 3500, 240, 3, "Nothing yet, only traps.", "nothing found so far"),
      spoken(2, 3500, 240, 2, "Then we keep going. Together now.", "then they keep going")},
     {}, true, {},
     kRlvd, nullptr,
     {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {"w2 meeting, group 2 dead", 2, 0, Meets::join, {3, 4}, false,
     {spoken(1, 3500, 240, 1, "We came too late... they're both dead.", "dismay that they came too late and the others are dead")},
     {}, true, {},
     kRlvd, nullptr,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {"w2 crazed 4", 2, 1, Meets::crazy, {}, false,
     {spoken(1, 1400, 240, -1, "What are you doing?!", "asks what the other is doing"),
      spoken(2, 1400, 0, -1, "Stop! Snap out of it!", "cries to stop")},
     {}, true, {},
     kPanic, kMadness,
     {{1, 1, kPanic, "attack"}, {2, 1, kPanic, "attack"}, {3, 1, Status::Calm, "standby"}, {4, -1, Status::Crazy, "attack"}}},
    {"w2 crazed 4, 1 dead", 2, 1, Meets::crazy, {1}, false,
     {spoken(2, 1400, 0, -1, "Stop! Snap out of it!", "cries to stop")},
     {}, true, {},
     kPanic, kMadness,
     {{2, 1, kPanic, "attack"}, {3, 1, Status::Calm, "standby"}, {4, -1, Status::Crazy, "attack"}}},
    {"w2 game over, met", 2, 0, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "Hurrah! We made it!", "cheers"),
      spoken(2, 1000, 0, -1, "The coffin... it's bursting open!", "cries that the coffin is bursting"),
      spoken(3, 1000, 0, -1, "This is the moment!", "that this is the moment"),
      spoken(4, 1000, 0, -1, "Curse you, demon!", "curses the evil one")},
     {}, true, {},
     std::nullopt, nullptr,
     {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 game over, group 1", 2, 1, Meets::lord, {}, false,
     {spoken(1, 1000, 0, -1, "Hurrah! We made it!", "cheers"),
      spoken(2, 1000, 0, -1, "The coffin... it's bursting open!", "cries that the coffin is bursting")},
     {}, true, {},
     {}, kApart,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {"w2 game over, group 2", 2, 2, Meets::lord, {}, false,
     {spoken(3, 1000, 0, -1, "This is the moment!", "that this is the moment"),
      spoken(4, 1000, 0, -1, "Curse you, demon!", "curses the evil one")},
     {}, true, {},
     {}, kApart,
     {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class LineTableLevel16 : public SplitLineTable<Level16Test, Row> {
protected:
    Who members_of(int wave, int group) const override {
        if (wave == 1) return {1, 2, 3};
        if (wave == 4) return {1, 2, 3, 4};
        const Who g1 = {1, 2}, g2 = wave == 2 ? Who{3, 4} : Who{3};
        if (group == 1) return g1;
        if (group == 2) return g2;
        Who all = g1;
        all.insert(all.end(), g2.begin(), g2.end());
        return all;
    }
    static bool split(int wave) { return wave == 2 || wave == 3; }

    // Once one of these has died the ear is shut: its last words are not the
    // talk's.
    Who hear_while_alive;
    bool listening() const override {
        for (int i : hear_while_alive)
            if (is_dead(i)) return false;
        return true;
    }

    // The build phase by taps: the amulets, and the row's trap or monster.
    void build_phase() {
        const Row& r = row();
        auto& s = gs();
        if (r.meets == Meets::intro || r.meets == Meets::lord) {
            enter();
            return;
        }
        enter_and_place_amulets(kAmuletRoom, 7, 12);
        s.gold = 50000;
        s.magic_blood = 999;
        s.skull = 500;
        if (r.meets == Meets::trap) build(kDeathSpike, kTrapRoom);
        if (r.meets == Meets::harvest) build(kBloodHarvest, kTrapRoom);
        if (r.meets == Meets::monster) summon(kImp, kMonsterRoom);
    }
    // The group has met its kind before in this wave.
    void met_before() {
        auto& s = gs();
        const Row& r = row();
        auto& seen = gid() == 2 ? s.trap_triggered_group2 : s.trap_triggered;
        if (r.before && r.meets == Meets::trap) seen[1] = true;
        if (r.before && r.meets == Meets::harvest) seen[10] = true;
        if (r.before && r.meets == Meets::amulet) s.amulet_bounds_cleared[2] = true;
        if (!r.first_end) {
            s.trap_destroyed[gid()] = true;
            s.killed_in_amulet = true;
        }
    }
    // A crazed visitor walks into group 1's room on its own: its group
    // stays where it was.
    void crazed_comes() {
        auto& s = gs();
        const int mad = row().wave == 2 ? 4 : 3;
        bring_to(kTrapRoom);
        const auto own = s.enemy_group_current_room[2];
        put_in(kTrapRoom, {mad}, 2);
        s.enemy_group_current_room[2] = own;
        s.enemy_status[mad] = Status::Crazy;
        s.crazy_enemy_group_current_room = kTrapRoom;
    }
};

TEST_P(LineTableLevel16, Branch) {
    const Row& r = GetParam();
    auto& s = gs();
    if (r.unreachable) RecordProperty("unreachable", r.unreachable);
    build_phase();
    start_row_wave();
    if (r.meets == Meets::intro) {
        hear_intro([&] { return s.blood_harvest_start; }, 0, 120000);
        step();
        expect_said(ear, r.meeting);
        expect_stands(r.stands);
        return;
    }
    skip_intro();
    if (r.meets != Meets::join && split(r.wave) && r.group == 0) join_in(kJoinRoom, 40000);
    bury(r.dead, 3000);
    ear.clear();
    switch (r.meets) {
        case Meets::join:
            hear_while_alive = alive();
            join_in(kJoinRoom, 40000);
            expect_said(ear, r.meeting);
            expect_spoke_as(everyone(), r.speaking);
            expect_stands(r.stands);
            return;
        case Meets::lord:
            if (r.unreachable) tell(News::lords_room, gid());
            else s.enemy_action_parallel[gid()] = true;
            ASSERT_TRUE(step_until([&] { return s.game_state != Phase::LevelRunning; }, 900000)) << wave_stand();
            ASSERT_EQ(s.game_state, Phase::GameOver);
            step_for(2500);
            expect_said(ear, r.meeting, alive());
            expect_stands(r.stands);
            return;
        case Meets::locked:
            tell(News::shut_door, gid());
            step_for(5000);
            expect_said(ear, r.meeting, alive());
            expect_stands(r.stands);
            return;
        case Meets::crazy:
            crazed_comes();
            step_for(2500);
            expect_said(ear, r.meeting, alive());
            expect_spoke_as(alive(), r.speaking);
            expect_stands(r.stands);
            return;
        default:
            break;
    }
    met_before();
    const int room = r.meets == Meets::amulet ? kAmuletRoom : r.meets == Meets::monster ? kMonsterRoom : kTrapRoom;
    bring_to(room);
    // The monster stands the cries out; it falls once weakened.
    if (r.meets == Meets::monster) s.monster_healthbar.health = 1e7;
    ASSERT_TRUE(step_until([&] { return any_attacks(members()) || s.monster_battle_parallel[gid()]; }, 30000))
        << wave_stand() << "\n" << ear.transcript();
    if (r.meets == Meets::monster) step_for(2000);
    expect_said(ear, r.meeting, alive());
    expect_spoke_as(alive(), r.meets == Meets::monster ? kPanic : kAttrctd);
    if (r.meets == Meets::harvest) {
        expect_stands(r.stands);
        return;
    }

    // The conclusion: the trap, the amulet or the monster worn down.
    kill(r.fall);
    if (r.meets == Meets::monster && !r.fall.empty()) s.enemy_killed_by_monster = true;
    step();
    const Who left = alive();
    if (r.meets == Meets::trap) wear_trap(kTrapRoom, 300.0);
    if (r.meets == Meets::amulet) amulet_bar(Amulet::Destruction).health = 300.0;
    if (r.meets == Meets::monster) s.monster_healthbar.health = 300.0;
    ear.clear();
    ASSERT_TRUE(step_until([&] { return quiet(members()) && all_have(members(), Status::Calm); }, 120000))
        << wave_stand() << "\n" << ear.transcript();
    expect_stands(r.stands);
    step_for(4000);
    expect_said(ear, r.end, left);
    expect_spoke_as(left, r.speaking);
    for (int i : alive()) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
}

std::vector<Row> all_rows() {
    std::vector<Row> out;
    out.insert(out.end(), std::begin(kWave1), std::end(kWave1));
    out.insert(out.end(), std::begin(kWave2), std::end(kWave2));
    out.insert(out.end(), std::begin(kWave3), std::end(kWave3));
    out.insert(out.end(), std::begin(kWave4), std::end(kWave4));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Level16, LineTableLevel16, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
