// Every line level 16's visitors say, branch by branch, played: the amulets
// placed, the trap built and the monster summoned by taps, the wave started
// by its button and its intro skipped by a tap (or played out), the groups
// apart or met, each brought to the room, the dead killed where the branch
// needs them; then what was said, by whom, for how long and how it wrapped,
// and the statuses the speakers take, against the table.
#include <algorithm>
#include <optional>

#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace line_table_level_16_test {

using Who = std::vector<int>;

// Rooms of the level, by number. The trap, the amulet and the monster each get a room of their
// own, so a row meets one kind at a time in a known place. kJoinRoom is where the two groups of
// waves 2 and 3 are brought together, both for the rows about the meeting itself and for the rows
// that need the groups already met. kTrapRoom serves twice: crazed_comes stages the crazed
// visitor's arrival there as well.
constexpr int kTrapRoom = 8, kAmuletRoom = 4, kMonsterRoom = 9, kJoinRoom = 14;
// Kinds handed to the pace settings in the constructor. kBloodHarvest is also the index met_before
// writes as a bare 10 when a harvest has been seen before, so the two must change together. The
// earlier trap of a later trap row is marked at index 1, not at kDeathSpike's 6, so changing
// kDeathSpike does not move that mark.
constexpr int kDeathSpike = 6, kBloodHarvest = 10, kImp = 1;

// One branch of the talk: the situation to set up and what must be heard and seen. The tables fill
// it with designated initialisers, which C++ accepts only in declaration order, so moving a field
// here breaks the rows that name it. Fields a row leaves out keep their defaults: one group,
// nobody dead, nothing met before, nobody falling, a first conclusion, no lines and no status to
// check.
struct Row {
    // Shown by PrintTo when a case fails, and the source of the case's name in the test list.
    // Other rows can be told from it at a glance: "w3 g1" is wave 3 with group 1 apart, "w3 met"
    // is wave 3 after the groups joined.
    const char* name;
    // 1 to 4. Waves 1 and 4 walk as one group; waves 2 and 3 are split into two. The number
    // decides who belongs to which group in members_of, whether a joining is played first, and
    // which visitor goes mad.
    int wave;
    // In waves 2 and 3 a 0 means more than "no group": after_the_hand_over first walks the two
    // groups together in kJoinRoom, unless the row is about that meeting. So "w3 met trap, 3
    // falls" starts with a joining, while "w3 g1 first trap" goes to the trap with visitors 1 and
    // 2 alone. In waves 1 and 4 the 0 is the plain case and nothing is joined.
    int group = 0;  // 1 or 2: that group while the groups are apart; 0: the one group, or the groups once met
    // Chooses the scene. Meets::join, locked and crazy are played from start to check by
    // own_scene; the others are left to the base class, which calls back into the hooks of
    // LineTableLevel16. It has no default of its own, so each row has to name it.
    Meets meets;
    Who dead;             // dead before the meeting
    // Turned into game state by met_before, which raises the mark that fits the row's meets. It
    // changes the opening line: in wave 2 group 1 says "Watch out!" at its first trap and "Damn
    // it, another!" at a later one. It is separate from first_end, which changes the conclusion,
    // so a later trap row that checks its ending sets both.
    bool before = false;  // the group has met its kind before (a trap shown, a harvest, a fallen amulet)
    // In each entry come the speaker, the time in milliseconds, the wrap, the slot whose timer is
    // used, the text and its gist. Speaker and slot can differ: when visitor 2 urges haste after
    // wave 2's first trap, the timer runs in slot 1. An empty list stands for a meeting at which
    // no line is expected, such as "w4 later harvest".
    std::vector<Spoken> meeting;  // from the meeting to the first blow (the intro: to the hand-over)
    // Who falls decides who speaks next and what is said. In wave 3 with the groups met, a trap
    // that kills 3 makes visitor 2 wail for his brother, one that kills 2 makes visitor 3 blame
    // himself, and one that kills both leaves the leader to gloat. Unlike those in dead, these
    // visitors are still alive for the meeting's lines, so they can have a line there.
    Who fall;                     // killed at the first blow, where they stand
    // False makes met_before mark the earlier talk and the earlier death before the scene begins.
    // With visitors 1 and 2 dead and 3 falling at a trap, wave 4's last priest says "Th-they're
    // all gone..." at a first conclusion and "Damn!" at a later one. It can be false while before
    // is false too, as in "w4 amulet, 3 falls after an earlier death", where the opening line is
    // still the one for a first amulet.
    bool first_end = true;        // the group's first such conclusion (no trap talked of, no death at an amulet)
    // The lines after the threat is dealt with, checked in check_conclusion against those left
    // alive. Empty means no line is expected there. Harvest rows leave it empty because a harvest
    // has no conclusion to wait for.
    std::vector<Spoken> end;
    // For trap, amulet and monster rows this is checked in check_conclusion. The joining and
    // crazed rows have no separate conclusion, so own_scene checks it against their meeting lines
    // instead: kRlvd for a joining, kPanic for a crazed visitor. Locked door rows leave it unset,
    // and their scene does not look at it.
    std::optional<Status> speaking = std::nullopt;  // the speakers', while the conclusion speaks
    // Holds one of the three reasons below, or null when the event can be reached by play. In this
    // file to_the_lords_room is the place that branches on it; the locked door and crazed scenes
    // raise their events by hand whatever it says, so there it serves as an explanation to the
    // reader.
    const char* unreachable = nullptr;              // why the row's event is raised by its flag
    // Has an entry for each visitor alive at that point, so the dead and the fallen are left out:
    // "w1 first trap, 1 dead" lists just 2 and 3. Visitors of the other group are listed too,
    // which shows that a scene in one group leaves the other as it should be. The quarrel row
    // gives none.
    std::vector<Stands> stands = {};                // each of the wave's living once the row's lines are over
};

// Mind the first two names, which differ by one letter. kRlvd is Regrouped and appears in the rows
// where two groups join; kRlved is Relieved and appears in conclusions, mostly after a monster.
// Swapping them compiles but checks the wrong status. kSad is used where one of a parted pair
// mourns the other after the monster.
constexpr Status kRlvd = Status::Regrouped, kRlved = Status::Relieved, kSad = Status::Sad;
// kAttrctd is both a speaking status, in the conclusions at traps and amulets, and a standing one:
// after a harvest meeting the group in the room is expected still to have it while the other group
// is Calm. kPanic likewise is the speaking status after some monsters and the standing one of
// those facing a crazed visitor.
constexpr Status kAttrctd = Status::Attrctd, kPanic = Status::Panic;
// Carried by the locked door rows of waves 2 and 3. Their scene tells the group the door news
// directly instead of building a trap for the other group and timing the walk to the shut way.
constexpr const char* kDoorShut = "a way shuts only on the other group's working trap; its flag raised";
// Carried by the game over rows of a single group in waves 2 and 3. It makes to_the_lords_room
// tell the news, since letting the group walk would join it with the other one and turn the row
// into the "met" case.
constexpr const char* kApart = "the two ways cross before the lord's room, so a group meets the other there first; "
                                "its flag raised";
// Carried by the crazed visitor rows of waves 2 and 3. crazed_comes does the setting: it puts the
// mad visitor in group 1's room and writes his status and room by hand.
constexpr const char* kMadness = "a visitor goes mad in group 2's crazy-gas room and finds group 1 by its own wandering; "
                                  "its status and room set";

// A cry said with the others' in one frame has slot -1: whose timer is
// whose cannot be told apart.

// ---------------------------------------------------------------- wave 1: three soldiers with new pistols
const Row kWave1[] = {
    {.name = "w1 intro", .wave = 1, .meets = Meets::intro,
     .meeting = {spoken(1, 4500, 0, 1, "This is it, men. The demon's castle.", "announces that they have arrived"),
                 spoken(3, 4500, kBubbleWrap, 1, "Sir, what matters most? Testing these new pistols, or clearing the castle?", "asks whether their main mission is to test the weapon or to clear the castle"),
                 spoken(1, 4500, 0, 1, "Both, soldier. The King wants both.", "answers that they must do both"),
                 spoken(3, 3500, 0, 1, "Understood, sir.", "agrees"),
                 spoken(1, 3500, kBubbleWrap, 1, "Mind that weapon. Nobody here has fired one in a real fight.", "warns the others to be careful with the new weapon"),
                 spoken(3, 3500, 0, 1, "Yes, sir!", "assents"),
                 spoken(1, 3500, 0, 1, "Stay close to me.", "tells the others to stay close to him")},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},

    // Traps: all three, the leader speaks (visitor 2 at a first harvest, its
    // timer in visitor 3's slot); two, the door opener (its partner at a
    // first harvest); one, nobody.
    {.name = "w1 first trap", .wave = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Ha! Did you see that? This weapon is something else!", "praises the group's new weapon"),
             spoken(2, 3500, 0, 2, "Let's keep moving.", "urges the group to move on")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 later trap", .wave = 1, .meets = Meets::trap, .before = true,
     .meeting = {spoken(1, 3500, 0, 1, "Aim for its heart!", "tells them to aim at the heart")},
     .first_end = false,
     .end = {spoken(1, 3500, 0, 1, "Fine weapon!", "a short praise of the weapon")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 first harvest", .wave = 1, .meets = Meets::harvest,
     .meeting = {spoken(2, 3500, 0, 3, "This place is disgusting...", "finds the place disgusting")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {.name = "w1 later harvest", .wave = 1, .meets = Meets::harvest, .before = true,
     .meeting = {spoken(1, 3500, 0, 1, "Damn this castle!", "a curse")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {.name = "w1 first trap, 1 dead", .wave = 1, .meets = Meets::trap, .dead = {1},
     .meeting = {spoken(2, 3500, 0, 2, "Damn it!", "a curse")},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 later trap, 3 dead", .wave = 1, .meets = Meets::trap, .dead = {3}, .before = true,
     .meeting = {spoken(1, 3500, 0, 1, "Our pistols will beat this one!", "hopes their new weapon will prove the stronger")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {.name = "w1 first harvest, 2 dead", .wave = 1, .meets = Meets::harvest, .dead = {2},
     .meeting = {spoken(3, 3500, 0, 3, "Just our luck...", "grumbles at their bad luck")},
     .stands = {{1, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {.name = "w1 later harvest, 2 dead", .wave = 1, .meets = Meets::harvest, .dead = {2}, .before = true,
     .meeting = {spoken(1, 3500, 0, 1, "Bloody hell!", "a curse")},
     .stands = {{1, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {.name = "w1 trap, 3 falls", .wave = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     .fall = {3},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w1 trap, 2 and 3 fall", .wave = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Weapons ready!", "orders the others to ready their weapons")},
     .fall = {2, 3},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 trap, 1 alone", .wave = 1, .meets = Meets::trap, .dead = {2, 3},
     .stands = {{1, -1, Status::Calm, "standby"}}},

    // Amulets: the opener orders fire while no amulet has fallen.
    {.name = "w1 amulet", .wave = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 4500, kBubbleWrap, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w1 amulet after a fall", .wave = 1, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w1 amulet, 1 dead", .wave = 1, .meets = Meets::amulet, .dead = {1},
     .meeting = {spoken(2, 4500, kBubbleWrap, 2, "Whatever that thing is, open fire on it!", "an order to open fire")},
     .stands = {{2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w1 amulet, 2 dead", .wave = 1, .meets = Meets::amulet, .dead = {2},
     .meeting = {spoken(1, 4500, kBubbleWrap, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     .stands = {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w1 amulet, 1 alone", .wave = 1, .meets = Meets::amulet, .dead = {2, 3},
     .stands = {{1, 1, Status::Calm, "attack"}}},
    {.name = "w1 amulet, 2 falls", .wave = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 4500, kBubbleWrap, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     .fall = {2},
     .end = {spoken(1, 3500, kBubbleWrap, 3, "We lost {2}... to a trinket!", "laments the fallen comrade")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w1 amulet, 2 and 3 fall", .wave = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 4500, kBubbleWrap, 1, "Whatever that thing is, open fire on it!", "an order to open fire")},
     .fall = {2, 3},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Curse this place and everything in it!", "a curse")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}}},

    // The monster.
    {.name = "w1 monster", .wave = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
                 spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
                 spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     .end = {spoken(1, 2000, 0, 1, "Nothing beats these pistols!", "praises his weapon to a comrade")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 monster, 2 falls", .wave = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
                 spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
                 spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     .fall = {2},
     .end = {spoken(1, 3500, 0, 1, "That filthy beast!", "curses the monster")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 monster, 1 falls", .wave = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Son of a...!", "a curse"),
                 spoken(2, 1400, 0, -1, "Eat lead, beast!", "his resolve to shoot the monster"),
                 spoken(3, 1400, 0, -1, "Hell!", "a curse")},
     .fall = {1},
     .end = {spoken(2, 3500, 0, 2, "That filthy beast!", "curses the monster")},
     .speaking = kRlved,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w1 monster, 1 alone", .wave = 1, .meets = Meets::monster, .dead = {2, 3},
     .meeting = {spoken(1, 1400, 0, -1, "Son of a...!", "a curse")},
     .end = {spoken(1, 2000, 0, 1, "Damn it all!", "a curse")},
     .speaking = kPanic,
     .stands = {{1, -1, Status::Calm, "standby"}}},

    {.name = "w1 game over", .wave = 1, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "Victory!", "a cheer"),
                 spoken(2, 1000, 0, -1, "The King will reward us!", "his hope of a reward from the King"),
                 spoken(3, 1000, 0, -1, "Rot, demon!", "an insult")},
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w1 game over, 2 dead", .wave = 1, .meets = Meets::lord, .dead = {2},
     .meeting = {spoken(1, 1000, 0, -1, "Victory!", "a cheer"),
                 spoken(3, 1000, 0, -1, "Rot, demon!", "an insult")},
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 3: the leader and the two brothers
const Row kWave3[] = {
    {.name = "w3 intro", .wave = 3, .meets = Meets::intro,
     .meeting = {spoken(3, 3500, kBubbleWrap, 1, "{2}... you don't have to do this. Say the word and I'll get you out of here, {2}...", "the elder brother worries about the little brother and offers him a way out"),
                 spoken(2, 3500, 0, 3, "Me? Afraid? {2} fears nothing!", "he denies being afraid"),
                 spoken(1, 4500, kBubbleWrap, 2, "Relax, soldier. I'll keep an eye on the kid myself.", "the leader promises to look after the little brother"),
                 spoken(3, 4500, kBubbleWrap, 1, "He should be at home, not in this cursed army. They took him too young.", "the elder brother's regret over the little brother's conscription"),
                 spoken(2, 3500, 0, 1, "{2} can look after himself, brother!", "he reassures his brother"),
                 spoken(3, 3500, 330, 1, "Whatever waits in there, I won't let it touch you.", "the elder brother vows to protect him"),
                 spoken(1, 3500, 260, 1, "{3}, you take the right side. The kid and I take the left.", "the leader orders the split"),
                 spoken(3, 3500, 260, 1, "Sir, I'd rather stay with my brother.", "the elder brother objects to being parted from his brother"),
                 spoken(1, 3500, 260, 1, "That's an order, soldier. I'm in command here.", "the leader insists and pulls rank"),
                 spoken(3, 3500, 260, 1, "Fine. But if anything happens to him, you answer to me.", "the elder brother gives in, with a warning to the leader")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm}}},

    // Traps, apart: only group 1's pair talks, every timer in the leader's slot.
    {.name = "w3 g1 first trap", .wave = 3, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
                 spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
                 spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 later trap", .wave = 3, .group = 1, .meets = Meets::trap, .before = true,
     .first_end = false,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 first harvest", .wave = 3, .group = 1, .meets = Meets::harvest,
     .meeting = {spoken(1, 3500, 0, 1, "Look at that, you fool!", "calls the kid a fool at the sight"),
                 spoken(2, 3500, 0, 1, "Ohhhh nooo...", "a moan"),
                 spoken(1, 3500, 0, 1, "Curse it, we're trapped!", "a curse that they are trapped")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 later harvest", .wave = 3, .group = 1, .meets = Meets::harvest, .before = true,
     .stands = {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 trap, 1 mourns 2", .wave = 3, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
                 spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
                 spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     .fall = {2},
     .end = {spoken(1, 3500, 0, 1, "His brother won't take this well...", "worries that visitor 2's brother will not take this well")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 trap, 2 mourns 1", .wave = 3, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "You fool, we're trapped!", "calling visitor 2 a fool, he tells him that they are trapped"),
                 spoken(2, 3500, 0, 1, "Wh-wh-what?!", "a stammered cry of disbelief"),
                 spoken(1, 3500, 0, 1, "Hit the heart! Now!", "an order to hit the heart")},
     .fall = {1},
     .end = {spoken(2, 3500, 0, 2, "Nooo... not you toooo...", "a drawn-out moan of denial")},
     .speaking = kAttrctd,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 trap, 2 alone", .wave = 3, .group = 1, .meets = Meets::trap, .dead = {1},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g2 trap", .wave = 3, .group = 2, .meets = Meets::trap,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 g2 first harvest", .wave = 3, .group = 2, .meets = Meets::harvest,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, kAttrctd, "attack"}}},

    // Traps, met: the leader's alarm; the laments after a loss.
    {.name = "w3 met first trap", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met later trap", .wave = 3, .meets = Meets::trap, .before = true,
     .first_end = false,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met first harvest", .wave = 3, .meets = Meets::harvest,
     .stands = {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"}}},
    {.name = "w3 met trap, 3 falls", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {3},
     .end = {spoken(2, 3500, 0, 2, "Brotheeer!", "wails for his brother")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {.name = "w3 met trap, 2 falls", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {2},
     .end = {spoken(3, 3500, 0, 3, "My little brother... it's my fault...", "grieving for his brother and blaming himself")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met trap, 1 falls", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {1},
     .end = {spoken(2, 3500, 0, 3, "The leader... he's dead...", "stunned that the leader is dead")},
     .speaking = kAttrctd,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met trap, 2 and 3 fall", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {2, 3},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Ha. The glory of the kill is mine alone now.", "gloats that the glory of the kill will now be his alone")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}}},
    {.name = "w3 met trap, 1 and 3 fall", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {1, 3},
     .end = {spoken(2, 3500, 0, 2, "Brotheeer!", "wails for his brother")},
     .speaking = kAttrctd,
     .stands = {{2, -1, Status::Calm, "standby"}}},
    {.name = "w3 met trap, 1 and 2 fall", .wave = 3, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short exclamation of alarm")},
     .fall = {1, 2},
     .end = {spoken(3, 3500, kBubbleWrap, 3, "{2}! Curse this place... forgive me, I failed you...", "cries out visitor 2's name, curses and apologises for having failed him")},
     .speaking = kAttrctd,
     .stands = {{3, -1, Status::Calm, "standby"}}},

    // Amulets.
    {.name = "w3 g1 amulet", .wave = 3, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
                 spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 amulet after a fall", .wave = 3, .group = 1, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 amulet, 1 mourns 2", .wave = 3, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
                 spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     .fall = {2},
     .end = {spoken(1, 2000, 0, 1, "His brother is going to kill me...", "dreads the elder brother's reaction")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 amulet, 2 mourns 1", .wave = 3, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "Go on, kid, show me you're good for something. Break it!", "goading the little brother to deal with the amulet"),
                 spoken(2, 3500, 0, 1, "Yes, sir!", "assenting")},
     .fall = {1},
     .end = {spoken(2, 2000, 0, 2, "Sir!", "a short cry")},
     .speaking = kAttrctd,
     .stands = {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 amulet, 1 alone", .wave = 3, .group = 1, .meets = Meets::amulet, .dead = {2},
     .stands = {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g2 amulet", .wave = 3, .group = 2, .meets = Meets::amulet,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w3 met amulet", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w3 met amulet after a fall", .wave = 3, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w3 met amulet, 3 falls", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {3},
     .end = {spoken(2, 3500, 0, 2, "Brother! Noooo!", "cries out for his brother")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}}},
    {.name = "w3 met amulet, 2 falls", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {2},
     .end = {spoken(3, 3500, 0, 3, "I failed to look after him...", "grieves that he failed to look after his brother")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 met amulet, 1 falls", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {1},
     .end = {spoken(2, 3500, 0, 3, "The leader is dead...", "murmurs that the leader is dead")},
     .speaking = kAttrctd,
     .stands = {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 met amulet, 2 and 3 fall", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {2, 3},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Both brothers dead... the credit is all mine, then.", "finds them dead and claims the credit for himself")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}}},
    {.name = "w3 met amulet, 1 and 3 fall", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {1, 3},
     .end = {spoken(2, 3500, 0, 2, "Brother, where are you?!", "a cry for his brother")},
     .speaking = kAttrctd,
     .stands = {{2, 1, Status::Calm, "standby"}}},
    {.name = "w3 met amulet, 1 and 2 fall", .wave = 3, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "There, a cursed charm. Smash it!", "pointing the amulet out")},
     .fall = {1, 2},
     .end = {spoken(3, 3500, kBubbleWrap, 3, "{2}... I'm sorry. I should have looked after you.", "naming the little brother, apologising for failing to look after him")},
     .speaking = kAttrctd,
     .stands = {{3, 1, Status::Calm, "standby"}}},

    // The monster.
    {.name = "w3 g1 monster", .wave = 3, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Still in one piece, kid? Your brother would cry.", "a mocking check on the little brother, with a jab at the elder brother"),
             spoken(2, 3500, 0, 1, "I'm fine, sir.", "a short answer")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 monster, 1 mourns 2", .wave = 3, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     .fall = {2},
     .end = {spoken(1, 3500, 0, 1, "What do I tell your brother, {2}...", "fears how the elder brother will take it")},
     .speaking = kSad,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 monster, 2 mourns 1", .wave = 3, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     .fall = {1},
     .end = {spoken(2, 4000, 0, 2, "Siiir!", "a short wail")},
     .speaking = kSad,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 monster, 2 alone", .wave = 3, .group = 1, .meets = Meets::monster, .dead = {1},
     .meeting = {spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur")},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g2 monster", .wave = 3, .group = 2, .meets = Meets::monster,
     .meeting = {spoken(3, 1500, 0, 3, "Hell!", "a short curse")},
     .end = {spoken(3, 3500, 0, 3, "That was close...", "relief after the scare")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met monster", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
                 spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     .end = {spoken(1, 2000, 0, 1, "Coward!", "a one-word taunt")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met monster, 3 falls", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
                 spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     .fall = {3},
     .end = {spoken(2, 3500, 0, 1, "Brotheeer!", "wails for his brother")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {.name = "w3 met monster, 2 falls", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
                 spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     .fall = {2},
     .end = {spoken(3, 3500, 0, 1, "My little brother... it's my fault...", "grieving for his brother and blaming himself")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met monster, 1 falls", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
                 spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     .fall = {1},
     .end = {spoken(2, 3500, 0, 2, "The leader... he's dead...", "stunned that the leader is dead")},
     .speaking = kRlved,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 met monster, 2 and 3 fall", .wave = 3, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Damn it!", "a short curse"),
                 spoken(2, 1400, 0, -1, "Huh? What's that?", "a puzzled murmur"),
                 spoken(3, 1400, 0, -1, "Hell!", "a short curse")},
     .fall = {2, 3},
     .stands = {{1, -1, Status::Calm}}},

    // Locked doors, the meeting and the quarrel, the crazed brother, the game over.
    {.name = "w3 g1 locked door", .wave = 3, .group = 1, .meets = Meets::locked,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What was that noise? Something's behind that door.", "wonders at a noise")},
     .unreachable = kDoorShut,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g1 locked door, 1 dead", .wave = 3, .group = 1, .meets = Meets::locked, .dead = {1},
     .meeting = {spoken(2, 3500, kBubbleWrap, 2, "What was that noise? Something's behind that door.", "wonders at a noise")},
     .unreachable = kDoorShut,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 g2 locked door", .wave = 3, .group = 2, .meets = Meets::locked,
     .meeting = {spoken(3, 3500, 0, 3, "Damn door! Open up!", "frustration at the shut door")},
     .unreachable = kDoorShut,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 meeting, all three", .wave = 3, .meets = Meets::join,
     .meeting = {spoken(2, 3500, 0, 2, "Brother! Over here!", "calls out to his brother"),
                 spoken(3, 3500, 0, 2, "Thank God you're alive!", "is relieved"),
                 spoken(2, 3500, 0, 3, "And you? Are you hurt?", "asks after him in turn"),
                 spoken(3, 3500, 0, 2, "Not a scratch. Don't worry.", "reassures him"),
                 spoken(1, 3500, kBubbleWrap, 2, "Enough, you two. Move, we're not done yet.", "hurries the brothers on")},
     .speaking = kRlvd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "dead"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 meeting, 1 dead", .wave = 3, .meets = Meets::join, .dead = {1},
     .meeting = {spoken(2, 3500, 0, 2, "Brother! Over here!", "calls out to his brother"),
                 spoken(3, 3500, 0, 2, "{2}! Thank God!", "is relieved"),
                 spoken(2, 3500, 0, 3, "{1} is dead... he didn't make it.", "reports the leader's end"),
                 spoken(3, 3500, kBubbleWrap, 2, "Good riddance to that fool. Are you hurt?", "dismisses the leader with an insult and asks after the little brother"),
                 spoken(2, 3500, kBubbleWrap, 2, "I'm alright. What about you, brother?", "answers and asks after him in turn"),
                 spoken(3, 3500, kBubbleWrap, 3, "I'm fine. Stay close, let's keep moving.", "reassures him and wants to move on")},
     .speaking = kRlvd,
     .stands = {{2, -1, Status::Calm, "dead"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w3 meeting, 3 dead", .wave = 3, .meets = Meets::join, .dead = {3},
     .meeting = {spoken(2, 3500, 0, 2, "Brother! Nooo! Not you!", "cries out for his dead brother"),
                 spoken(1, 3500, kBubbleWrap, 1, "Get up, kid. Crying won't bring him back. Move.", "the leader's say before they go on")},
     .speaking = kRlvd,
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "dead"}}},
    {.name = "w3 meeting, 1 and 3 dead", .wave = 3, .meets = Meets::join, .dead = {1, 3},
     .meeting = {spoken(2, 3500, 0, 2, "Brother! Nooo! Not you!", "cries out for his dead brother")},
     .speaking = kRlvd,
     .stands = {{2, 1, Status::Calm, "dead"}}},
    {.name = "w3 meeting, 2 and 3 dead", .wave = 3, .meets = Meets::join, .dead = {2, 3},
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "All alone... all the more glory for me.", "is pleased to have the glory to himself")},
     .speaking = kRlvd,
     .stands = {{1, 1, Status::Calm, "standby"}}},
    {.name = "w3 meeting, 2 dead: the quarrel", .wave = 3, .meets = Meets::join, .dead = {2},
     .meeting = {spoken(3, 3500, 0, 3, "Where's my brother?", "asks after his brother"),
                 spoken(1, 3500, 0, 1, "He... went ahead.", "evades"),
                 spoken(3, 3500, kBubbleWrap, 1, "Don't lie to me. Where is he? Answer me!", "presses for an answer"),
                 spoken(1, 3500, 0, 1, "He's dead.", "tells him the brother is dead"),
                 spoken(3, 3500, kBubbleWrap, 1, "What...? No... that can't be true...", "cannot believe it"),
                 spoken(1, 3500, kBubbleWrap, 1, "I'm sorry, alright? But the fool got himself killed. Useless brat.", "half an apology that blames the dead brother with an insult"),
                 spoken(3, 3500, kBubbleWrap, 1, "You swore you'd look after him, you bastard!", "curses him"),
                 spoken(1, 3500, kBubbleWrap, 1, "I said it: a useless brat.", "repeats the insult"),
                 spoken(3, 1000, 0, 1, "I'll kill you!", "threatens to kill him"),
                 spoken(1, 2000, 0, -1, "Y-you... you...", "stammers in shock")},
     .speaking = kRlvd},
    {.name = "w3 crazed 3", .wave = 3, .group = 1, .meets = Meets::crazy,
     .meeting = {spoken(1, 1400, 0, -1, "Get back, you madman!", "challenges the crazed visitor"),
                 spoken(2, 1400, kBubbleWrap, -1, "Brother?! What happened to your face?!", "cries out in fright at his brother's face")},
     .speaking = kPanic, .unreachable = kMadness,
     .stands = {{1, 1, kPanic, "attack"}, {2, 1, kPanic, "attack"}, {3, -1, Status::Crazy, "attack"}}},
    {.name = "w3 crazed 3, 1 dead", .wave = 3, .group = 1, .meets = Meets::crazy, .dead = {1},
     .meeting = {spoken(2, 1400, kBubbleWrap, 2, "Brother?! What happened to your face?!", "cries out in fright at his brother's face")},
     .speaking = kPanic, .unreachable = kMadness,
     .stands = {{2, 1, kPanic, "attack"}, {3, -1, Status::Crazy, "attack"}}},
    {.name = "w3 game over, met", .wave = 3, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "Ha! We made it!", "exults"),
                 spoken(2, 1000, 0, -1, "Aaaaaah!", "a drawn-out cry"),
                 spoken(3, 1000, 0, -1, "What the hell?!", "an astonished curse")},
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 game over, group 1", .wave = 3, .group = 1, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "Ha! We made it!", "exults"),
                 spoken(2, 1000, 0, -1, "Aaaaaah!", "a drawn-out cry")},
     .unreachable = kApart,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w3 game over, group 2", .wave = 3, .group = 2, .meets = Meets::lord,
     .meeting = {spoken(3, 1000, 0, -1, "What the hell?!", "an astonished curse")},
     .unreachable = kApart,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 4: two soldiers, two priests of the holy sword
const Row kWave4[] = {
    {.name = "w4 intro", .wave = 4, .meets = Meets::intro,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "Welcome, fathers. Our mission is yours now: we take the castle together.", "the leader welcomes the two priests to the soldiers' mission"),
                 spoken(1, 3500, 260, 1, "My men and I will protect you. Stay behind us and keep us alive.", "the soldiers protecting the priests")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},

    // Traps: the first living speaks; after a loss the two lowest living.
    {.name = "w4 first trap", .wave = 4, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Attack!", "a short battle cry")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 first trap, 1 falls", .wave = 4, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Attack!", "a short battle cry")},
     .fall = {1},
     .end = {spoken(3, 3500, 0, 3, "Oh no...", "a short sigh of dismay")},
     .speaking = kAttrctd,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 later trap, 2 falls", .wave = 4, .meets = Meets::trap, .before = true,
     .fall = {2}, .first_end = false,
     .end = {spoken(1, 3500, 0, 1, "Keep moving.", "a short call to move on")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 first trap, 1 dead", .wave = 4, .meets = Meets::trap, .dead = {1},
     .meeting = {spoken(2, 3500, 0, 2, "Attack!", "a short battle cry")},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 first trap, 3 falls, 4 left", .wave = 4, .meets = Meets::trap, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Attack!", "a short battle cry")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Th-they're all gone...", "a stammered lament that the others are gone")},
     .speaking = kAttrctd,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w4 later trap, 3 falls, 4 left", .wave = 4, .meets = Meets::trap, .dead = {1, 2}, .before = true,
     .fall = {3}, .first_end = false,
     .end = {spoken(4, 3500, 0, 4, "Damn!", "a one-word curse")},
     .speaking = kAttrctd,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w4 trap, 4 alone", .wave = 4, .meets = Meets::trap, .dead = {1, 2, 3},
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w4 first harvest", .wave = 4, .meets = Meets::harvest,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "My God... a slaughterhouse.", "dismay at the slaughter in the room")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"},
                {4, -1, kAttrctd, "attack"}}},
    {.name = "w4 first harvest, 4 alone", .wave = 4, .meets = Meets::harvest, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, 0, 4, "Gah!", "a short cry of shock")},
     .stands = {{4, 1, kAttrctd, "attack"}}},
    {.name = "w4 later harvest", .wave = 4, .meets = Meets::harvest, .before = true,
     .stands = {{1, -1, kAttrctd}, {2, -1, kAttrctd}, {3, -1, kAttrctd, "attack"}, {4, -1, kAttrctd, "attack"}}},

    // Amulets.
    {.name = "w4 amulet", .wave = 4, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"},
                {4, 1, Status::Calm, "attack"}}},
    {.name = "w4 amulet, 1 and 2 fall", .wave = 4, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     .fall = {1, 2},
     .end = {spoken(4, 3500, 0, 4, "Blasted thing!", "a short curse")},
     .speaking = kAttrctd,
     .stands = {{3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w4 amulet, 3 falls after an earlier death", .wave = 4, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "There, that charm!", "pointing out the amulet")},
     .fall = {3}, .first_end = false,
     .end = {spoken(1, 3500, 0, 1, "Blasted thing!", "a short curse")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w4 amulet, 4 alone", .wave = 4, .meets = Meets::amulet, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, kBubbleWrap, 4, "I'll destroy this cursed thing myself!", "resolving to destroy the amulet")},
     .stands = {{4, 1, Status::Calm, "attack"}}},
    {.name = "w4 amulet, 3 falls, 4 left", .wave = 4, .meets = Meets::amulet, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "There, that charm!", "pointing out the amulet")},
     .fall = {3},
     .end = {spoken(4, 3500, kBubbleWrap, 4, "What... what happened to everyone?", "a cry of shock")},
     .speaking = kAttrctd,
     .stands = {{4, 1, Status::Calm, "standby"}}},
    {.name = "w4 amulet after a fall", .wave = 4, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"},
                {4, 1, Status::Calm, "attack"}}},

    // The monster.
    {.name = "w4 monster", .wave = 4, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Come on, beast!", "a challenge to the monster"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short startled cry"),
                 spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
                 spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     .end = {spoken(2, 3500, 0, 2, "Thank God it's over.", "relief")},
     .speaking = kPanic,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 monster, 1 falls", .wave = 4, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "Come on, beast!", "a challenge to the monster"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short startled cry"),
                 spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
                 spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     .fall = {1},
     .end = {spoken(3, 3500, 0, 3, "May they rest in peace.", "grief for the fallen")},
     .speaking = kPanic,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w4 monster, 4 alone", .wave = 4, .meets = Meets::monster, .dead = {1, 2, 3},
     .meeting = {spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     .end = {spoken(4, 3500, 0, 4, "That's the end of that beast.", "a remark on the monster's end")},
     .speaking = kPanic,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w4 monster, 3 falls, 4 left", .wave = 4, .meets = Meets::monster, .dead = {1, 2},
     .meeting = {spoken(3, 1400, 0, -1, "Ah, there it is...", "a knowing drawl, as if he expected it"),
                 spoken(4, 1400, 0, -1, "Lord, what a creature...", "a murmur of dread at the creature")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Damn it, not another one!", "a curse at the new loss")},
     .speaking = kPanic,
     .stands = {{4, -1, Status::Calm, "standby"}}},

    {.name = "w4 game over", .wave = 4, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "We've done it!", "a cry of triumph"),
                 spoken(2, 1000, 0, -1, "Hurrah!", "a cheer"),
                 spoken(3, 1000, 0, -1, "Hallelujah!", "a one-word religious exclamation"),
                 spoken(4, 1000, 0, -1, "Amen!", "a one-word religious exclamation")},
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w4 game over, 2 dead", .wave = 4, .meets = Meets::lord, .dead = {2},
     .meeting = {spoken(1, 1000, 0, -1, "We've done it!", "a cry of triumph"),
                 spoken(3, 1000, 0, -1, "Hallelujah!", "a one-word religious exclamation"),
                 spoken(4, 1000, 0, -1, "Amen!", "a one-word religious exclamation")},
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
};

// ---------------------------------------------------------------- wave 2: two priests, two demon hunters
const Row kWave2[] = {
    {.name = "w2 intro", .wave = 2, .meets = Meets::intro,
     .meeting = {spoken(1, 3500, 0, 1, "We split up here. Two by two.", "proposes that they split up")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm},
                {4, 1, Status::Calm, "standby"}}},

    // Traps, apart.
    {.name = "w2 g1 first trap", .wave = 2, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     .end = {spoken(2, 3500, 0, 1, "Hurry, we can't waste time here.", "urges haste")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 later trap", .wave = 2, .group = 1, .meets = Meets::trap, .before = true,
     .meeting = {spoken(1, 3500, 0, 1, "Damn it, another!", "a curse")},
     .first_end = false,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 trap, 1 mourns 2", .wave = 2, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     .fall = {2},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "No... I have to find the others.", "dismay, and that it must regroup with the others")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 trap, 2 mourns 1", .wave = 2, .group = 1, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Watch out!", "a short cry")},
     .fall = {1},
     .end = {spoken(2, 3500, kBubbleWrap, 2, "Damn... I have to regroup with the others.", "dismay, and that it must regroup with the others")},
     .speaking = kAttrctd,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 trap, 2 alone", .wave = 2, .group = 1, .meets = Meets::trap, .dead = {1},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 first harvest", .wave = 2, .group = 1, .meets = Meets::harvest,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "No... this room is full of blood.", "dismay")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 later harvest", .wave = 2, .group = 1, .meets = Meets::harvest, .before = true,
     .stands = {{1, -1, kAttrctd}, {2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 first harvest, 2 alone", .wave = 2, .group = 1, .meets = Meets::harvest, .dead = {1},
     .stands = {{2, -1, kAttrctd, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 first trap", .wave = 2, .group = 2, .meets = Meets::trap,
     .meeting = {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     .end = {spoken(3, 3500, 0, 3, "There must be more traps ahead. Keep going.", "more traps must lie ahead, so keep going")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 later trap", .wave = 2, .group = 2, .meets = Meets::trap, .before = true,
     .meeting = {spoken(3, 3500, 0, 3, "Look out!", "a cry of alarm")},
     .first_end = false,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 trap, 3 mourns 4, group 1 lives", .wave = 2, .group = 2, .meets = Meets::trap,
     .meeting = {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     .fall = {4},
     .end = {spoken(3, 3500, kBubbleWrap, 3, "He's dead... I must tell the others.", "the partner is dead, and the others must be told")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 trap, 4 mourns 3, group 1 lives", .wave = 2, .group = 2, .meets = Meets::trap,
     .meeting = {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     .fall = {3},
     .end = {spoken(4, 3500, kBubbleWrap, 4, "He's gone. The others have to know.", "the partner is dead, and the others must be told")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 trap, 3 mourns 4, group 1 gone", .wave = 2, .group = 2, .meets = Meets::trap, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     .fall = {4},
     .end = {spoken(3, 3500, 0, 3, "He's dead...", "the partner is dead")},
     .speaking = kAttrctd,
     .stands = {{3, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 trap, 4 mourns 3, group 1 gone", .wave = 2, .group = 2, .meets = Meets::trap, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Cursed contraption!", "curses the trap")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "No... he's gone...", "the partner is dead")},
     .speaking = kAttrctd,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 first harvest", .wave = 2, .group = 2, .meets = Meets::harvest,
     .meeting = {spoken(3, 3500, 0, 3, "What in God's name...?", "disbelief at the sight")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, kAttrctd, "attack"},
                {4, 1, kAttrctd, "attack"}}},
    {.name = "w2 g2 first harvest, 4 alone", .wave = 2, .group = 2, .meets = Meets::harvest, .dead = {3},
     .meeting = {spoken(4, 3500, 0, 4, "What is that smell?", "the smell")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, kAttrctd, "attack"}}},
    {.name = "w2 g2 first harvest, 3 alone", .wave = 2, .group = 2, .meets = Meets::harvest, .dead = {4},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, kAttrctd, "attack"}}},

    // Traps, met.
    {.name = "w2 met first trap", .wave = 2, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Careful, everyone!", "a warning")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met first trap, 1 and 2 fall", .wave = 2, .meets = Meets::trap,
     .meeting = {spoken(1, 3500, 0, 1, "Careful, everyone!", "a warning")},
     .fall = {1, 2},
     .end = {spoken(4, 3500, 0, 4, "Its evil is so strong...", "dismay at how strong the evil is"),
             spoken(3, 3500, 0, 3, "We can still beat it!", "an answer that urges them on: they can beat it")},
     .speaking = kAttrctd,
     .stands = {{3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met later trap, 2 falls", .wave = 2, .meets = Meets::trap, .before = true,
     .fall = {2}, .first_end = false,
     .end = {spoken(1, 3500, kBubbleWrap, 1, "We can do this. We... we are not afraid.", "nervous reassurance that they can do it and are not afraid")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met first trap, 3 falls, 4 left", .wave = 2, .meets = Meets::trap, .dead = {1, 2},
     .meeting = {spoken(3, 3500, 0, 3, "Careful, everyone!", "a warning")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Damn!", "a short curse")},
     .speaking = kAttrctd,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met later trap, 3 falls, 4 left", .wave = 2, .meets = Meets::trap, .dead = {1, 2}, .before = true,
     .fall = {3}, .first_end = false,
     .end = {spoken(4, 3500, 0, 4, "Curse you!", "another short curse")},
     .speaking = kAttrctd,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met trap, 4 alone", .wave = 2, .meets = Meets::trap, .dead = {1, 2, 3},
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met first harvest", .wave = 2, .meets = Meets::harvest,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "I think I'm going to be sick...", "queasiness")},
     .stands = {{1, 1, kAttrctd, "attack"}, {2, 1, kAttrctd, "attack"}, {3, -1, kAttrctd, "attack"},
                {4, -1, kAttrctd, "attack"}}},
    {.name = "w2 met first harvest, 4 alone", .wave = 2, .meets = Meets::harvest, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, 0, 4, "This can't be real...", "disbelief")},
     .stands = {{4, -1, kAttrctd, "attack"}}},

    // Amulets, apart.
    {.name = "w2 g1 amulet", .wave = 2, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 amulet, 1 alone", .wave = 2, .group = 1, .meets = Meets::amulet, .dead = {2},
     .meeting = {spoken(1, 3500, 0, 1, "An evil charm!", "short exclamation at the amulet")},
     .stands = {{1, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 amulet, 2 alone", .wave = 2, .group = 1, .meets = Meets::amulet, .dead = {1},
     .meeting = {spoken(2, 3500, 0, 2, "I'll smash that thing!", "resolves to break it")},
     .stands = {{2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 amulet, 1 mourns 2", .wave = 2, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     .fall = {2},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "No... I must regroup with the others.", "grief, and the resolve to regroup with the others")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 amulet, 2 mourns 1", .wave = 2, .group = 1, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, 0, 1, "Over here! Help me break this charm!", "calls visitor 2 over to break it")},
     .fall = {1},
     .end = {spoken(2, 3500, kBubbleWrap, 2, "No... I must regroup with the others.", "grief, and the resolve to regroup with the others")},
     .speaking = kAttrctd,
     .stands = {{2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 amulet after a fall", .wave = 2, .group = 1, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 amulet", .wave = 2, .group = 2, .meets = Meets::amulet,
     .meeting = {spoken(3, 3500, kBubbleWrap, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"},
                {4, 1, Status::Calm, "attack"}}},
    {.name = "w2 g2 amulet, 3 alone", .wave = 2, .group = 2, .meets = Meets::amulet, .dead = {4},
     .meeting = {spoken(3, 3500, 0, 3, "Blasphemy!", "one-word exclamation")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "attack"}}},
    {.name = "w2 g2 amulet, 4 alone", .wave = 2, .group = 2, .meets = Meets::amulet, .dead = {3},
     .meeting = {spoken(4, 3500, 0, 4, "Er...", "one hesitant word")},
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, Status::Calm, "attack"}}},
    {.name = "w2 g2 amulet, 3 mourns 4, group 1 lives", .wave = 2, .group = 2, .meets = Meets::amulet,
     .meeting = {spoken(3, 3500, kBubbleWrap, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     .fall = {4},
     .end = {spoken(3, 3500, kBubbleWrap, 3, "No... I must tell the others.", "grief, and the resolve to tell the others")},
     .speaking = kAttrctd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 amulet, 4 mourns 3, group 1 gone", .wave = 2, .group = 2, .meets = Meets::amulet, .dead = {1, 2},
     .meeting = {spoken(3, 3500, kBubbleWrap, 3, "Here it is: the amulet we were warned of!", "announces that the amulet is here")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Rest in peace, brother...", "grief only")},
     .speaking = kAttrctd,
     .stands = {{4, 1, Status::Calm, "standby"}}},

    // Amulets, met.
    {.name = "w2 met amulet", .wave = 2, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm, "attack"}, {3, 1, Status::Calm, "attack"},
                {4, 1, Status::Calm, "attack"}}},
    {.name = "w2 met amulet, 1 and 2 fall", .wave = 2, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     .fall = {1, 2},
     .end = {spoken(4, 3500, 0, 4, "What happened?!", "a startled question about what happened"),
             spoken(3, 3500, 260, 3, "Evil magic! Get out of this room, now!", "blames evil magic and urges the group to leave the room")},
     .speaking = kAttrctd,
     .stands = {{3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 met amulet, 2 falls after an earlier death", .wave = 2, .meets = Meets::amulet,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     .fall = {2}, .first_end = false,
     .end = {spoken(1, 3500, 0, 1, "Hmph.", "a one-word grunt")},
     .speaking = kAttrctd,
     .stands = {{1, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 met amulet, 4 alone", .wave = 2, .meets = Meets::amulet, .dead = {1, 2, 3},
     .meeting = {spoken(4, 3500, 0, 4, "I'll break this thing myself!", "resolves to break the thing")},
     .stands = {{4, 1, Status::Calm, "attack"}}},
    {.name = "w2 met amulet, 3 falls, 4 left", .wave = 2, .meets = Meets::amulet, .dead = {1, 2},
     .meeting = {spoken(3, 3500, kBubbleWrap, 3, "What?! That's the devil's amulet!", "startled exclamation on recognising the amulet")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "I'm the only one left...", "realises that it is the only one left")},
     .speaking = kAttrctd,
     .stands = {{4, 1, Status::Calm, "standby"}}},
    {.name = "w2 met amulet after a fall", .wave = 2, .meets = Meets::amulet, .before = true,
     .stands = {{1, 1, Status::Calm, "attack"}, {2, 1, Status::Calm}, {3, 1, Status::Calm, "attack"},
                {4, 1, Status::Calm}}},

    // The monster, apart.
    {.name = "w2 g1 monster", .wave = 2, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     .end = {spoken(1, 3500, 0, 1, "What a freak of a beast...", "how freakish the beast was")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 monster, 1 mourns 2", .wave = 2, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     .fall = {2},
     .end = {spoken(1, 3500, kBubbleWrap, 1, "Damn it... I must regroup with the others.", "dismay, and that it must regroup with the others")},
     .speaking = kSad,
     .stands = {{1, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 monster, 2 mourns 1", .wave = 2, .group = 1, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     .fall = {1},
     .end = {spoken(2, 3500, kBubbleWrap, 2, "It killed him... I must find the others.", "dismay, and that it must regroup with the others")},
     .speaking = kSad,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 monster, 2 alone", .wave = 2, .group = 1, .meets = Meets::monster, .dead = {1},
     .meeting = {spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise")},
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 monster", .wave = 2, .group = 2, .meets = Meets::monster,
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .end = {spoken(3, 3500, 0, 3, "That thing was hideous. Let's move.", "disgust at the monster")},
     .speaking = kRlved,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 monster, 3 mourns 4, group 1 lives", .wave = 2, .group = 2, .meets = Meets::monster,
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {4},
     .end = {spoken(3, 3500, kBubbleWrap, 3, "He's dead... the others must be told.", "the partner is dead and the others must be told")},
     .speaking = kSad,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 monster, 4 mourns 3, group 1 lives", .wave = 2, .group = 2, .meets = Meets::monster,
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {3},
     .end = {spoken(4, 3500, kBubbleWrap, 4, "He's gone... the others must know.", "the partner is dead and the others must be told")},
     .speaking = kSad,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 monster, 3 mourns 4, group 1 gone", .wave = 2, .group = 2, .meets = Meets::monster, .dead = {1, 2},
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {4},
     .end = {spoken(3, 3500, 0, 3, "He's dead...", "the partner is dead")},
     .speaking = kSad,
     .stands = {{3, -1, Status::Calm, "standby"}}},
    {.name = "w2 g2 monster, 4 mourns 3, group 1 gone", .wave = 2, .group = 2, .meets = Meets::monster, .dead = {1, 2},
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "He's dead...", "the partner is dead")},
     .speaking = kSad,
     .stands = {{4, -1, Status::Calm, "standby"}}},

    // The monster, met.
    {.name = "w2 met monster", .wave = 2, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise"),
                 spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .end = {spoken(2, 3500, 0, 2, "Ugh, what a stench!", "a remark on the monster's stench")},
     .speaking = kPanic,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met monster, 1 and 2 fall", .wave = 2, .meets = Meets::monster,
     .meeting = {spoken(1, 1400, 0, -1, "I can't believe my eyes!", "disbelief at what he sees"),
                 spoken(2, 1400, 0, -1, "Whoa!", "a short cry of surprise"),
                 spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {1, 2},
     .end = {spoken(4, 3500, 0, 4, "Damn it!", "a curse"),
             spoken(3, 3500, kBubbleWrap, 3, "There may be more of these creatures about...", "a warning that more such creatures may be about")},
     .speaking = kPanic,
     .stands = {{3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met monster, 4 alone", .wave = 2, .meets = Meets::monster, .dead = {1, 2, 3},
     .meeting = {spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .end = {spoken(4, 3500, 0, 4, "It's dead. Thank God.", "that the monster is dead")},
     .speaking = kPanic,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 met monster, 3 falls, 4 left", .wave = 2, .meets = Meets::monster, .dead = {1, 2},
     .meeting = {spoken(3, 1400, 0, -1, "Come and get me, beast!", "a taunt daring the monster"),
                 spoken(4, 1400, 0, -1, "A monster, here?!", "astonishment that a monster is here")},
     .fall = {3},
     .end = {spoken(4, 3500, 0, 4, "Damn... no!", "a curse of dismay")},
     .speaking = kPanic,
     .stands = {{4, -1, Status::Calm, "standby"}}},

    // Locked doors, the meeting, the crazed visitor, the game over.
    {.name = "w2 g1 locked door", .wave = 2, .group = 1, .meets = Meets::locked,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "The others are trapped in there!", "on the others being trapped")},
     .unreachable = kDoorShut,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g1 locked door, 1 dead", .wave = 2, .group = 1, .meets = Meets::locked, .dead = {1},
     .meeting = {spoken(2, 3500, kBubbleWrap, 2, "The others are trapped in there!", "on the others being trapped")},
     .unreachable = kDoorShut,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 locked door", .wave = 2, .group = 2, .meets = Meets::locked,
     .meeting = {spoken(3, 3500, 0, 3, "Locked... we need another way.", "says that the door will not open")},
     .unreachable = kDoorShut,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 g2 locked door, 3 dead", .wave = 2, .group = 2, .meets = Meets::locked, .dead = {3},
     .meeting = {spoken(4, 3500, 0, 4, "Locked... we need another way.", "says that the door will not open")},
     .unreachable = kDoorShut,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 meeting, all four", .wave = 2, .meets = Meets::join,
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "Thank God, you're all right. Did you find anything?", "asks whether everybody is all right and whether they found anything"),
                 spoken(3, 3500, kBubbleWrap, 3, "Nothing yet, only traps.", "nothing found so far"),
                 spoken(1, 3500, kBubbleWrap, 1, "Then we keep going. Together now.", "then they keep going")},
     .speaking = kRlvd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"},
                {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 meeting, 4 dead", .wave = 2, .meets = Meets::join, .dead = {4},
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What happened? Where is the other one?", "asks what happened"),
                 spoken(3, 3500, kBubbleWrap, 3, "We were attacked. He didn't make it.", "they were attacked"),
                 spoken(1, 3500, 0, 1, "Then they'll pay for it. Move on!", "calls for payback and to move on")},
     .speaking = kRlvd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}}},
    {.name = "w2 meeting, 3 dead", .wave = 2, .meets = Meets::join, .dead = {3},
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "What happened? Where is the other one?", "asks what happened"),
                 spoken(4, 3500, kBubbleWrap, 4, "We were attacked. He didn't make it.", "they were attacked"),
                 spoken(1, 3500, 0, 1, "Then they'll pay for it. Move on!", "calls for payback and to move on")},
     .speaking = kRlvd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 meeting, 1 dead", .wave = 2, .meets = Meets::join, .dead = {1},
     .meeting = {spoken(2, 3500, kBubbleWrap, 2, "Thank God, you're all right. Did you find anything?", "asks whether everybody is all right and whether they found anything"),
                 spoken(3, 3500, kBubbleWrap, 3, "Nothing yet, only traps.", "nothing found so far"),
                 spoken(2, 3500, kBubbleWrap, 2, "Then we keep going. Together now.", "then they keep going")},
     .speaking = kRlvd,
     .stands = {{2, -1, Status::Calm, "standby"}, {3, -1, Status::Calm, "standby"}, {4, -1, Status::Calm, "standby"}}},
    {.name = "w2 meeting, group 2 dead", .wave = 2, .meets = Meets::join, .dead = {3, 4},
     .meeting = {spoken(1, 3500, kBubbleWrap, 1, "We came too late... they're both dead.", "dismay that they came too late and the others are dead")},
     .speaking = kRlvd,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}}},
    {.name = "w2 crazed 4", .wave = 2, .group = 1, .meets = Meets::crazy,
     .meeting = {spoken(1, 1400, kBubbleWrap, -1, "What are you doing?!", "asks what the other is doing"),
                 spoken(2, 1400, 0, -1, "Stop! Snap out of it!", "cries to stop")},
     .speaking = kPanic, .unreachable = kMadness,
     .stands = {{1, 1, kPanic, "attack"}, {2, 1, kPanic, "attack"}, {3, 1, Status::Calm, "standby"},
                {4, -1, Status::Crazy, "attack"}}},
    {.name = "w2 crazed 4, 1 dead", .wave = 2, .group = 1, .meets = Meets::crazy, .dead = {1},
     .meeting = {spoken(2, 1400, 0, -1, "Stop! Snap out of it!", "cries to stop")},
     .speaking = kPanic, .unreachable = kMadness,
     .stands = {{2, 1, kPanic, "attack"}, {3, 1, Status::Calm, "standby"}, {4, -1, Status::Crazy, "attack"}}},
    {.name = "w2 game over, met", .wave = 2, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "Hurrah! We made it!", "cheers"),
                 spoken(2, 1000, 0, -1, "The coffin... it's bursting open!", "cries that the coffin is bursting"),
                 spoken(3, 1000, 0, -1, "This is the moment!", "that this is the moment"),
                 spoken(4, 1000, 0, -1, "Curse you, demon!", "curses the evil one")},
     .stands = {{1, 1, Status::Calm, "standby"}, {2, 1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 game over, group 1", .wave = 2, .group = 1, .meets = Meets::lord,
     .meeting = {spoken(1, 1000, 0, -1, "Hurrah! We made it!", "cheers"),
                 spoken(2, 1000, 0, -1, "The coffin... it's bursting open!", "cries that the coffin is bursting")},
     .unreachable = kApart,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
    {.name = "w2 game over, group 2", .wave = 2, .group = 2, .meets = Meets::lord,
     .meeting = {spoken(3, 1000, 0, -1, "This is the moment!", "that this is the moment"),
                 spoken(4, 1000, 0, -1, "Curse you, demon!", "curses the evil one")},
     .unreachable = kApart,
     .stands = {{1, -1, Status::Calm, "standby"}, {2, -1, Status::Calm, "standby"}, {3, 1, Status::Calm, "standby"},
                {4, 1, Status::Calm, "standby"}}},
};

// GoogleTest finds this overload by the namespace of Row, so it has to stay in the same one.
// Without it a failing case would print its parameter as raw bytes instead of the row's name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Plays one Row per case on level 16. The inherited play_row runs the row and the overrides here
// supply what is particular to this level: who is in which group, what the group has met before,
// how the groups join, the scenes with no ordinary fight in them, the way to the lord's room and
// the check of the conclusion. GoogleTest builds a new object for each case, so pace and
// hear_while_alive do not carry over from one row to the next.
class LineTableLevel16 : public SplitLineTable<Level16Test, Row> {
protected:
    // The inherited pace is filled in here and not in a test body, so it is ready before any row
    // is played. Each room goes with a kind: kTrapRoom with kDeathSpike or kBloodHarvest,
    // kMonsterRoom with kImp.
    LineTableLevel16() {
        // The two limits are in milliseconds: 30000 is half a minute for the first blow, 900000 is
        // 15 minutes for reaching the lord's room, which takes a walk through the castle and not
        // one fight. Rooms 7 and 12 are given as bare numbers because nothing else in this file
        // refers to them. As in Row, the names must follow the order in which the settings are
        // declared.
        pace = {.trap_room = kTrapRoom, .amulet_room = kAmuletRoom, .monster_room = kMonsterRoom,
                .prosperity_room = 7, .madness_room = 12,
                .trap_kind = kDeathSpike, .harvest_kind = kBloodHarvest, .monster_kind = kImp,
                .blow_limit_ms = 30000, .lord_limit_ms = 900000, .monster_stands_the_cries = true, .meeting_statuses = true,
                .monster_kills_recorded = true};
    }
    // Lists who belongs to a group by birth, whether alive or not; the row's dead are not taken
    // out here. Group 0 asks for the whole wave. Examples: wave 2 group 2 gives {3, 4}, wave 3
    // group 2 gives {3}, wave 3 group 0 gives {1, 2, 3}.
    Who members_of(int wave, int group) const override {
        // Waves 1 and 4 are one group from start to end, so the group argument is not looked at
        // and these two returns must come before the split below.
        if (wave == 1) return {1, 2, 3};
        if (wave == 4) return {1, 2, 3, 4};
        // Group 1 is visitors 1 and 2 in both split waves; just the second group differs, a pair
        // in wave 2 and the elder brother alone in wave 3. Who is spelled out in both arms because
        // a bare braced list cannot be an operand of the conditional operator. A wave number other
        // than 1, 2 or 4 ends up with wave 3's people, so a new wave needs its own case.
        const Who g1 = {1, 2}, g2 = wave == 2 ? Who{3, 4} : Who{3};
        if (group == 1) return g1;
        if (group == 2) return g2;
        // Reached with group 0, for groups that have met or a question about the whole wave. Group
        // 1 is copied first and group 2 appended, so the numbers come out ascending: wave 2 gives
        // 1, 2, 3, 4.
        Who all = g1;
        all.insert(all.end(), g2.begin(), g2.end());
        return all;
    }
    // The waves that start as two groups. It has to agree with members_of, which divides the same
    // two; a wave split there but missing here would play its group 0 rows without first joining
    // the groups.
    static bool split(int wave) { return wave == 2 || wave == 3; }

    // Once one of these has died the ear is shut: its last words are not the
    // talk's.
    Who hear_while_alive;
    // Tells whether lines said now still count. With hear_while_alive empty the loop finds nobody
    // and the answer is true, so it has an effect just in the joining rows, where own_scene fills
    // the list.
    bool listening() const override {
        // One death is enough to stop the listening. In the quarrel the list is {1, 3}, visitor 2
        // being dead before the scene. As soon as 1 or 3 dies, what follows is no longer taken for
        // part of the talk.
        for (int i : hear_while_alive)
            if (is_dead(i)) return false;
        // None of those listed has died, or nobody is listed.
        return true;
    }

    // The group has met its kind before in this wave.
    void met_before() override {
        // Bound by reference because the marks below have to land in the live game state; a copy
        // would be changed and thrown away and the later rows would play as first ones.
        auto& s = gs();
        const Row& r = row();
        // Group 2 has trap marks of its own, so that a trap seen by group 1 does not count as seen
        // by group 2. Any other group number uses the first set, which covers the undivided waves
        // as well. Taken by reference so the writes below reach the chosen set.
        auto& seen = gid() == 2 ? s.trap_triggered_group2 : s.trap_triggered;
        // Makes "Aim for its heart!" come instead of "Weapons ready!" in wave 1, for instance.
        // Nothing is played to earn the mark: it is raised directly, which keeps the row down to
        // the one meeting it is about.
        if (r.before && r.meets == Meets::trap) seen[1] = true;
        // Index 10 is kBloodHarvest, the kind built for the harvest rows. Traps and harvests are
        // marked apart, so a row about a later harvest does not also count as one that has seen an
        // ordinary trap.
        if (r.before && r.meets == Meets::harvest) seen[10] = true;
        // Amulets are marked for the level as a whole, not by group, so this line does not look at
        // gid(). In wave 1 the effect is that the order to open fire is not given, and the row's
        // meeting is empty.
        if (r.before && r.meets == Meets::amulet) s.amulet_bounds_cleared[2] = true;
        // Not tied to before: a row can meet its first amulet and still conclude as a group that
        // has already lost someone to one. "w2 met amulet, 2 falls after an earlier death" does
        // this, opening with the startled cry and ending with a grunt.
        if (!r.first_end) {
            // Kept by group, so the talk is marked as held for the row's own group and the other
            // one still has its first ahead of it.
            groups::mark_first_trap_talk(gid());
            // One flag for the whole level. Both marks are set whatever the row meets, so a later
            // trap row raises this flag too and an amulet row marks the trap talk; each kind of
            // conclusion then finds the mark it needs without a switch on meets.
            s.killed_in_amulet = true;
        }
    }
    // A crazed visitor walks into group 1's room on its own: its group
    // stays where it was.
    void crazed_comes() {
        // A reference again, as the room is read from and the status written to the live state.
        auto& s = gs();
        // The one who goes mad comes from group 2: visitor 4 in wave 2, where visitor 3 stays sane
        // behind him, and visitor 3 in wave 3, who is the whole of that group. The numbers match
        // the row names "w2 crazed 4" and "w3 crazed 3".
        const int mad = row().wave == 2 ? 4 : 3;
        // The row's own group, group 1 in the crazed rows, is brought to the room first, so that
        // the mad visitor comes to people who are already there and not to an empty room.
        bring_to(kTrapRoom);
        // Group 2's room is saved before put_in, which is told to place the visitor as one of
        // group 2. const auto makes a copy of the value; a reference would follow the change and
        // there would be nothing to restore.
        const auto own = s.enemy_group_current_room[2];
        // Places the mad visitor alone, still counted to group 2 although he stands among group 1.
        put_in(kTrapRoom, {mad}, 2);
        // Puts group 2 back in the room saved above. In wave 2 visitor 3 is still there, and the
        // row expects him Calm and on standby while 1 and 2 fight his partner; without this his
        // group would be recorded in the room of the fight.
        groups::place(2, own);
        // Set by hand in place of the gas room that would cause it. The rows expect him still
        // Crazy when the scene is checked, with the sane group in kPanic.
        s.enemy_status[mad] = Status::Crazy;
        // A crazed visitor has a room record apart from his group's, which line by line above was
        // put back to its old value. Without this one the state would not say that he is in group
        // 1's room.
        s.crazy_enemy_group_current_room = kTrapRoom;
    }

    // The intro is heard until the state's blood_harvest_start flag goes up, which is this level's
    // sign that the hand-over has come. The longest intro in the tables, wave 3's, has lines
    // adding up to 37000 ms, so a limit of 120000 leaves ample room.
    void hear_the_intro() override {
        // The condition calls gs() each time it is asked instead of holding on to a value, so it
        // sees the flag as it is at that moment.
        hear_intro([] { return gs().blood_harvest_start; }, 0, 120000);
        // One step past the hand-over, so what comes next does not start in the very frame in
        // which the flag was seen.
        step();
    }
    // A row apart, whose groups walk as one, meets the other first.
    void after_the_hand_over() override {
        // By reference: the row belongs to the test's parameters and is just read here.
        const Row& r = row();
        // All three conditions are needed. Joining rows are left out because own_scene plays and
        // checks that meeting itself; waves 1 and 4 have nobody to join; rows with group 1 or 2
        // are about the groups while apart. "w2 met amulet" passes all three and is joined in room
        // 14 first, "w2 g1 amulet" stops at the last one.
        if (r.meets != Meets::join && split(r.wave) && r.group == 0) join_in(kJoinRoom, 40000);
    }
    // Plays the meetings that do not follow the usual order of threat, first blow and conclusion.
    // True means the scene has been both played and checked here and nothing is left for the base
    // class to do; false hands the row back to it untouched.
    bool own_scene() override {
        const Row& r = row();
        // The three cases share one shape: bring the event about, let enough time pass for its
        // lines, then compare the words, the speaking status where there is one, and how everybody
        // stands.
        switch (r.meets) {
            // The two groups meet. Who is missing settles the whole talk: with all of wave 3 alive
            // the brothers greet each other, with visitor 3 dead the little brother finds him, and
            // with visitor 2 dead the elder brother's questions lead to the quarrel.
            case Meets::join:
                // Taken before the joining starts, for two reasons. The row's dead are already
                // gone from alive(), so they do not shut the ear from the first moment, and the
                // list is in place before anyone can die in the scene.
                hear_while_alive = alive();
                // The talk is played out within this call, since the words are compared right
                // after it. The longest, the quarrel, has eight lines of 3500 ms, one of 1000 and
                // one of 2000, 31000 in all, which fits within the 40000 given.
                join_in(kJoinRoom, 40000);
                // No list of speakers is passed, unlike in the other two scenes, which give
                // alive(). Here somebody may have died by the time of the check, yet the lines
                // said before that still belong to the talk.
                expect_said(ear, r.meeting);
                // Asked of everyone() and not of alive() for the same reason: a speaker who died
                // at the end of the quarrel should still have had the Regrouped status while
                // speaking.
                expect_spoke_as(everyone(), r.speaking);
                // Comes last, when the talk is over. For "w3 meeting, all three" this is where
                // visitors 1 and 3 are expected on standby and visitor 2 in his own pose; the
                // quarrel row lists nobody.
                expect_stands(r.stands);
                return true;
            // A group finds a way shut. The event is told and not played, for the reason given in
            // kDoorShut.
            case Meets::locked:
                // gid() matters, as the groups say different things: in wave 3 group 1 wonders at
                // a noise, while visitor 3 of group 2 curses the door.
                tell(News::shut_door, gid());
                // Each locked door row has a single line of 3500 ms, so 5000 lets it run out and
                // leaves 1500 for the speaker to settle before the stands are read. A longer line
                // in the table would need a longer wait here.
                step_for(5000);
                // Compared for the living: with visitor 1 dead, visitor 2 says the same words in
                // his place, and the row expects his number and his slot.
                expect_said(ear, r.meeting, alive());
                // The speaking status is not compared in this scene, so the locked door rows leave
                // it out. What is checked is that both groups end up Calm and on standby.
                expect_stands(r.stands);
                return true;
            // Group 1 is found by a visitor who has gone mad. The lines are cries said together,
            // hence the slot -1 in the rows that have both speakers.
            case Meets::crazy:
                // Must come before the wait, as it both brings group 1 to the room and sends the
                // mad visitor in.
                crazed_comes();
                // The cries last 1400 ms and begin together, so 2500 covers them with 1100 to
                // spare. The wait is kept short because the fight goes on afterwards and the
                // stands below describe it while it is under way.
                step_for(2500);
                expect_said(ear, r.meeting, alive());
                // alive() takes in the mad visitor too, but he has no line in the rows; the ones
                // who cry out are of group 1 and are expected in kPanic.
                expect_spoke_as(alive(), r.speaking);
                // Unlike after a conclusion, nobody in the room is calm yet: group 1 stands in
                // kPanic and attacks, the mad one is Crazy and attacks. In wave 2 visitor 3, left
                // in his own room, is Calm, which also checks that his group was not drawn in.
                expect_stands(r.stands);
                return true;
            // Intros, traps, harvests, amulets, monsters and the lord's room keep the order the
            // base class plays. A new kind of meeting that needs its own scene has to get a case
            // above or it lands here.
            default:
                return false;
        }
    }
    // The group walks on from where it is held; apart, its news told.
    void to_the_lords_room() override {
        // An apart group gets the news by flag, for the reason in kApart; the others really walk,
        // which is what the 15 minute limit in pace is for. So "w2 game over, group 1" is told,
        // while "w2 game over, met" and the rows of waves 1 and 4 go on foot from the room where
        // they were held.
        if (row().unreachable) tell(News::lords_room, gid());
        else groups::walk_on(gid());
    }
    // A harvest ends at the blow.
    bool concludes() const override { return row().meets != Meets::harvest; }
    // Heard until the group is talked out and calm, then a moment more.
    void check_conclusion(const Who& left) override {
        // The steps below are in a fixed order: wait for calm, read the stands, wait a little
        // longer, then compare what was said. The words come last so that a line said too late is
        // caught as well.
        const Row& r = row();
        // Read after the steps have been played. As a reference it shows the state as it is at the
        // last check, not as it was on entry.
        auto& s = gs();
        // Both conditions have to hold in the same step. Silence alone is not enough, since a
        // group can be between two lines and still have the conclusion's status, as when visitor 4
        // has spoken and 3 is yet to answer. Two lines of 3500 ms are the most a conclusion has
        // here, so 120000 is a limit for a group that gets stuck. ASSERT leaves this function on
        // failure, which skips checks that would mean nothing then; the message shows the wave and
        // all that was heard.
        ASSERT_TRUE(step_until([&] { return quiet(members()) && all_have(members(), Status::Calm); }, 120000))
            << wave_stand() << "\n" << ear.transcript();
        // Read as soon as the group is calm, before the extra wait, because by the end of that
        // wait the visitors may have begun to do something else.
        expect_stands(r.stands);
        // Longer than the usual line of 3500 ms. A line too many that starts late is heard in this
        // time and makes the comparison below fail, which is what gives the rows with an empty end
        // their meaning.
        step_for(4000);
        // left holds the survivors of the first blow, and they are the ones who can speak now. In
        // "w4 amulet, 1 and 2 fall" these are 3 and 4, and the row expects the curse from 4.
        expect_said(ear, r.end, left);
        // Compared for the time of speaking, not for now: by this point the group is Calm again,
        // while the row may say kAttrctd or kRlved. Rows with no conclusion lines leave the status
        // unset.
        expect_spoke_as(left, r.speaking);
        // Covers all the living of the wave, not just members() as the wait above does, so a
        // conclusion in group 1 that upset group 2 would show here. It also makes sure that the
        // calm reached before the extra 4000 ms lasted. The visitor's number is printed because
        // the loop would otherwise not tell who failed.
        for (int i : alive()) EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
    }
};

// The single body behind all the cases: each row becomes one run of it with a fixture of its own,
// and play_row reads the row and does the rest.
TEST_P(LineTableLevel16, Branch) { play_row(); }

// Gathers the four tables into the list the suite is made from. A table that is not added here
// compiles but none of its rows is played. The tables hold vectors and are built at start-up in
// the order they are defined, so they belong above this function and its use.
std::vector<Row> all_rows() {
    std::vector<Row> out;
    // Added in the order of the waves, although wave 2's table is written last in the file; the
    // cases are therefore listed as waves 1, 2, 3, 4.
    out.insert(out.end(), std::begin(kWave1), std::end(kWave1));
    out.insert(out.end(), std::begin(kWave2), std::end(kWave2));
    out.insert(out.end(), std::begin(kWave3), std::end(kWave3));
    out.insert(out.end(), std::begin(kWave4), std::end(kWave4));
    return out;
}

// Without this the parameterised test above would have no cases to run. ValuesIn takes its own
// copy of the rows, so it does not matter that the vector from all_rows() is a temporary.
INSTANTIATE_TEST_SUITE_P(Level16, LineTableLevel16, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest accepts just letters, digits and underscores in a case
                             // name, and wants no two alike. Row names such as "w3 met trap, 2 and
                             // 3 fall" have spaces and commas, so they go through these two
                             // helpers and are not used as they are.
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
