// What level 14's visitors say, branch by branch: every handler of every
// wave, reached by playing it (traps built, amulets placed and the monster
// summoned by taps, visitors killed, groups put in rooms), heard frame by
// frame: who speaks, for how long, at what wrap and on how many lines, and
// the statuses the speakers hold while they speak and after.
#include <optional>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace line_table_level_14_test {

using Who = std::vector<int>;

// Names the moment a row tests, and so selects both the set-up in open() and the course of play().
// An episode is split between rows: a reaction row is heard from the walk into the room until the
// blows begin, a conclusion row from the moment the trap or amulet is gone or the fight is over. A
// new scene needs a case in play(), and may need its own branch in open(), its flags in
// set_history() and its own choice of listeners in the test body.
enum class Scene {
    Intro,
    TrapReaction,
    TrapConclusion,
    AmuletReaction,
    AmuletConclusion,
    MonsterAlarm,
    MonsterConclusion,
    LockedDoor,
    Join,
    CrazyBattle,
    GameOver,
};
// Who the scene is about: a group apart, or the four (or the wave's group)
// as one.
enum Side { joined = 0, g1 = 1, g2 = 2 };
// What the group has met before in the wave.
// For an amulet: whether another was destroyed first.
enum class Before { nothing, ordinary, harvest };
// Chooses which trap open() builds: ordinary gives trap kGasRoom (1), harvest gives trap
// kBloodHarvest (10). It is read for the two trap scenes and the locked door. Rows of other scenes
// leave it at ordinary, where it has no effect. It describes the trap of the scene itself, while
// Before describes what came earlier, so a first harvest is kind harvest with before nothing, and
// a later one has both set to harvest.
enum class Kind { ordinary, harvest };

// One line of the table, filled in by designated initializers: these must follow the order of the
// fields here, and Row must stay a plain aggregate, so a constructor or a moved field breaks the
// rows. An empty said is a real expectation, that the listened-to visitors stay silent, whereas an
// empty during leaves the speakers' status unchecked and an empty after checks nobody afterwards.
// Dead and dies_in differ in what the survivors mourn: in "w1 g1 1 mourns 2" visitor 2 falls in
// the room and is mourned, in "w1 g1 2 fell elsewhere" he is already gone and nothing is said.
struct Row {
    const char* name;
    int wave;
    Scene scene;
    Side side = joined;
    Who dead = {};      // fallen before the scene, away from it
    Who dies_in = {};   // fall during the episode, in its room
    Kind kind = Kind::ordinary;
    Before before = Before::nothing;  // traps met; for conclusions: the first-time lines had
    std::vector<Spoken> said = {};
    std::optional<Status> during = {};                  // every speaker's, as its line comes up
    std::vector<std::pair<int, Status>> after = {};     // once the scene is over
    std::vector<Stands> stands = {};                    // how the survivors stand, once it is over
    bool cross_spent = false;                           // wave 4: the holy cross used already
    const char* unreachable = nullptr;                  // why play cannot reach it, where it cannot
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Row. With it a failing case is reported under the row's name; without it the
// library would fall back on dumping the bytes of the struct, which tells a reader nothing.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Rooms shared between set-up and play: open() puts the trap, the amulet or the monster there and
// play() brings the visitors to the same constant, so the two cannot drift apart. Rooms written as
// plain numbers below are in use too: 3 is where the groups are held and where the locked-door
// walk starts, 2 holds that scene's trap, and 8 the other amulet. A changed constant must not
// collide with those within one scene.
constexpr int kTrapRoom = 12, kAmuletRoom = 6, kMonsterRoom = 9, kJoinRoom = 7;
// These two are trap numbers and not rooms, in spite of the first one's name: they are the first
// argument of build(), whose second is the room, and the index into the history of traps met.
// Since build() and set_history() use the same constants, a "later trap" row marks as met the very
// trap that it builds.
constexpr int kGasRoom = 1, kBloodHarvest = 10;
// Hit points handed out by toughen(). The waits below run for as long as 240000 ms of blows, and
// with a million points a visitor is still standing at the end, so that the dead are those the row
// names. The one place that takes the points away again is the joined fight with the monster,
// which sets them down to 1 for the visitor who is meant to fall.
constexpr double kTough = 1e6;

// clang-format off
const Row rows[] = {
    // ================================================================ wave 1: the priest and his acolytes
    // The intro: the deserter (5) and the priest argue, the deserter runs
    // off with his last word up, the priest remarks on it and, after the
    // climb, sends the others off in two groups.
    {.name = "w1 intro", .wave = 1, .scene = Scene::Intro,
     .said = {{5, 4500, kBubbleWrap, 3, "Father, are we truly going in there? They say no one comes back out.", 1, nullptr,
              "the deserter doubts they should go in"},
              {1, 3500, kBubbleWrap, 2, "Have faith. The Light walks with us.", 1, nullptr,
               "the priest bids him have faith"},
              {5, 4500, kBubbleWrap, 4, "The Light didn't help the last ones. I heard the screams from the village.", 1, nullptr,
               "the deserter's fear"},
              {1, 4500, kBubbleWrap, 3, "We are sworn to cleanse this castle. Will you break your vows?", 1, nullptr,
               "the priest reminds him of his vows"},
              {5, 4500, kBubbleWrap, 3, "Vows won't keep me alive. I didn't sign up to die for a sermon!", 1, nullptr,
               "the deserter will not die for them"},
              {1, 4500, kBubbleWrap, 3, "Walk away now and you walk away from the Church for good.", 1, nullptr,
               "the priest warns him off for good"},
              {5, 3691, kBubbleWrap, 3, "Then I'm done with it! Find yourself another fool!", 0, nullptr,
               "announces that it quits and leaves"},
              {1, 3500, kBubbleWrap, 3, "Coward... Let him run. The rest of you, with me.", 1, nullptr,
               "the priest remarks on the departure"},
              {1, 5500, kBubbleWrap, 4, "{2}, you follow me. {3}, {4}, search the other wing together. Be careful.", 1, nullptr,
               "visitor 2 follows the priest, visitors 3 and 4 go together"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},

    // Trap reactions apart: the pair's lead speaks at a first trap, a later
    // one and a first harvest; a lone member only the follower at a first
    // harvest.
    {.name = "w1 g1 pair first trap", .wave = 1, .scene = Scene::TrapReaction, .side = g1,
     .said = {{1, 3500, 0, 1, "Stay close. Something stirs.", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g1 pair later trap", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Another one!", -1, nullptr, "a remark at another trap"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g1 pair first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .kind = Kind::harvest,
     .said = {{1, 3500, 0, 1, "This room reeks of sin...", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g1 pair later harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .kind = Kind::harvest,
     .before = Before::harvest,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g1 lone 2 first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .dead = {1},
     .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "What is this place?!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w1 g1 lone 1 first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .dead = {2},
     .kind = Kind::harvest,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w1 g1 lone 1 first trap", .wave = 1, .scene = Scene::TrapReaction, .side = g1, .dead = {2},
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w1 g2 pair first trap", .wave = 1, .scene = Scene::TrapReaction, .side = g2,
     .said = {{3, 3500, 0, 1, "What was that sound?", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w1 g2 pair later trap", .wave = 1, .scene = Scene::TrapReaction, .side = g2, .before = Before::ordinary,
     .said = {{3, 3500, 0, 1, "Not again!", -1, nullptr, "a remark at another trap"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w1 g2 pair first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g2, .kind = Kind::harvest,
     .said = {{3, 3500, 0, 1, "Is this... blood?!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w1 g2 lone 4 first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g2, .dead = {3},
     .kind = Kind::harvest,
     .said = {{4, 3500, 0, 1, "The walls are bleeding!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}}},
    {.name = "w1 g2 lone 3 first harvest", .wave = 1, .scene = Scene::TrapReaction, .side = g2, .dead = {4},
     .kind = Kind::harvest,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w1 g2 lone 4 first trap", .wave = 1, .scene = Scene::TrapReaction, .side = g2, .dead = {3},
     .stands = {{4, 1, Status::Attrctd}}},
    // Joined: the first named speaks at a first trap, wrapped at a first
    // harvest; the lone member at a first harvest.
    {.name = "w1 joined four first trap", .wave = 1, .scene = Scene::TrapReaction,
     .said = {{1, 3500, 0, 1, "Everyone, stand fast!", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined four later trap", .wave = 1, .scene = Scene::TrapReaction, .before = Before::ordinary,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined 2 dead first trap", .wave = 1, .scene = Scene::TrapReaction, .dead = {2},
     .said = {{1, 3500, 0, 1, "Everyone, stand fast!", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {3, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined pair first harvest", .wave = 1, .scene = Scene::TrapReaction, .dead = {1, 3},
     .kind = Kind::harvest,
     .said = {{2, 3500, kBubbleWrap, 2, "Light preserve us, this room is alive!", -1, nullptr,
               "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined lone 3 first harvest", .wave = 1, .scene = Scene::TrapReaction, .dead = {1, 2, 4},
     .kind = Kind::harvest,
     .said = {{3, 3500, 0, 1, "No... not this...", -1, nullptr, "a remark at the blood harvest, alone"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}}},
    {.name = "w1 joined lone 3 first trap", .wave = 1, .scene = Scene::TrapReaction, .dead = {1, 2, 4},
     .stands = {{3, -1, Status::Attrctd}}},

    // Trap conclusions apart.
    {.name = "w1 g1 both live first", .wave = 1, .scene = Scene::TrapConclusion, .side = g1,
     .said = {{2, 3500, 0, 1, "Father, what was that thing?", -1, nullptr, "the first-time line after a trap"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w1 g1 both live later", .wave = 1, .scene = Scene::TrapConclusion, .side = g1, .before = Before::ordinary,
     .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w1 g1 1 mourns 2", .wave = 1, .scene = Scene::TrapConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "Rest now, my child. I will finish what we came for.", -1, nullptr,
              "mourns the fallen partner"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w1 g1 2 mourns 1", .wave = 1, .scene = Scene::TrapConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 2000, kBubbleWrap, 2, "Father! No... I'll go on alone.", -1, nullptr, "mourns the fallen partner"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w1 g1 2 fell elsewhere", .wave = 1, .scene = Scene::TrapConclusion, .side = g1, .dead = {2},
     .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w1 g2 both live first", .wave = 1, .scene = Scene::TrapConclusion, .side = g2,
     .said = {{3, 3500, kBubbleWrap, 3, "The demon's traps are everywhere. We must warn the others.", -1, nullptr,
              "the first-time line after a trap"}},
     .during = Status::Relieved, .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w1 g2 3 mourns 4, group 1 lives", .wave = 1, .scene = Scene::TrapConclusion, .side = g2, .dies_in = {4},
     .said = {{3, 3500, 0, 1, "{4}! What do I do now?", -1, nullptr,
               "calls the dead by name, then a helpless question"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, 1, Status::Calm}}},
    {.name = "w1 g2 3 mourns 4, group 1 gone", .wave = 1, .scene = Scene::TrapConclusion, .side = g2, .dead = {1, 2},
     .dies_in = {4},
     .said = {{3, 3500, 0, 1, "{4}!", -1, nullptr, "calls the dead by name only"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, 1, Status::Calm}}},
    {.name = "w1 g2 4 mourns 3, group 1 lives", .wave = 1, .scene = Scene::TrapConclusion, .side = g2, .dies_in = {3},
     .said = {{4, 2000, kBubbleWrap, 2, "I have to find the Father and the others...", -1, nullptr,
              "resolves to rejoin the other group"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w1 g2 4 mourns 3, group 1 gone", .wave = 1, .scene = Scene::TrapConclusion, .side = g2, .dead = {1, 2},
     .dies_in = {3},
     .said = {{4, 2000, kBubbleWrap, 1, "No!", -1, nullptr, "a short cry"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w1 g2 3 fell elsewhere", .wave = 1, .scene = Scene::TrapConclusion, .side = g2, .dead = {3},
     .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    // Joined: by who died in the episode and whether the first-time lines
    // were had.
    {.name = "w1 joined nobody died", .wave = 1, .scene = Scene::TrapConclusion,
     .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w1 joined 2 died first", .wave = 1, .scene = Scene::TrapConclusion, .dies_in = {2},
     .said = {{3, 3500, 0, 1, "No! Stay with us!", -1, nullptr, "a cry at the loss, first time"},
              {1, 3500, 260, 2, "Pray for their soul later. Now we press on!", -1, nullptr,
               "urges the others on, first time"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w1 joined 1 and 2 died later", .wave = 1, .scene = Scene::TrapConclusion, .dies_in = {1, 2},
     .before = Before::ordinary,
     .said = {{3, 3500, 0, 1, "Curse this castle!", -1, nullptr, "a word at the loss, later"},
              {4, 3500, kBubbleWrap, 2, "W-we can still do this...", -1, nullptr, "the answer, later"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w1 joined 4 alone first", .wave = 1, .scene = Scene::TrapConclusion, .dead = {1, 2}, .dies_in = {3},
     .said = {{4, 3500, 0, 1, "Am I the only one left?", -1, nullptr, "the one survivor, first time"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w1 joined 1 alone later", .wave = 1, .scene = Scene::TrapConclusion, .dead = {3, 4}, .dies_in = {2},
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "I will not turn back now!", -1, nullptr, "the one survivor, later"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},

    // Amulet reactions.
    {.name = "w1 g1 amulet pair", .wave = 1, .scene = Scene::AmuletReaction, .side = g1,
     .said = {{1, 3500, kBubbleWrap, 2, "A demon's charm! Break it!", -1, nullptr,
              "a remark on the amulet, calling the other to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g1 amulet 2 alone", .wave = 1, .scene = Scene::AmuletReaction, .side = g1, .dead = {1},
     .said = {{2, 3500, kBubbleWrap, 2, "That thing reeks of the demon!", -1, nullptr,
               "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w1 g1 amulet 1 alone", .wave = 1, .scene = Scene::AmuletReaction, .side = g1, .dead = {2},
     .said = {{1, 3500, 0, 1, "An unholy charm. It must be destroyed.", -1, nullptr,
              "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w1 g2 amulet pair", .wave = 1, .scene = Scene::AmuletReaction, .side = g2,
     .said = {{3, 3500, kBubbleWrap, 1, "Cursed! Let's break it!", -1, nullptr,
              "a remark on the amulet, calling the other to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w1 g2 amulet 4 alone", .wave = 1, .scene = Scene::AmuletReaction, .side = g2, .dead = {3},
     .said = {{4, 3500, 0, 1, "I'll smash it!", -1, nullptr, "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}}},
    {.name = "w1 g2 amulet 3 alone", .wave = 1, .scene = Scene::AmuletReaction, .side = g2, .dead = {4},
     .said = {{3, 3500, 0, 1, "What is that cursed thing?", -1, nullptr, "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w1 joined amulet four", .wave = 1, .scene = Scene::AmuletReaction,
     .said = {{1, 3500, kBubbleWrap, 2, "An unholy relic! Destroy it, all of you!", -1, nullptr,
              "a remark on the amulet, calling the others to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined amulet three", .wave = 1, .scene = Scene::AmuletReaction, .dead = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "An unholy relic! Destroy it, all of you!", -1, nullptr,
              "a remark on the amulet, calling the others to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {3, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined amulet pair", .wave = 1, .scene = Scene::AmuletReaction, .dead = {1, 3},
     .said = {{2, 3500, kBubbleWrap, 2, "An unholy relic! Destroy it, all of you!", -1, nullptr,
              "a remark on the amulet, calling the others to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w1 joined amulet lone", .wave = 1, .scene = Scene::AmuletReaction, .dead = {1, 2, 3},
     .said = {{4, 3500, 0, 1, "An unholy relic! I'll destroy it!", -1, nullptr,
               "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}}},

    // Amulet conclusions.
    {.name = "w1 g1 amulet both live", .wave = 1, .scene = Scene::AmuletConclusion, .side = g1,
     .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w1 g1 amulet 1 mourns 2", .wave = 1, .scene = Scene::AmuletConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 2000, kBubbleWrap, 2, "Forgive me... I will avenge you.", -1, nullptr, "the mourning line"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 g1 amulet 2 mourns 1", .wave = 1, .scene = Scene::AmuletConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 2000, kBubbleWrap, 2, "Forgive me... I will avenge you.", -1, nullptr, "the mourning line"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w1 g1 amulet 2 fell elsewhere", .wave = 1, .scene = Scene::AmuletConclusion, .side = g1, .dead = {2},
     .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 g2 amulet 3 mourns 4, group 1 lives", .wave = 1, .scene = Scene::AmuletConclusion, .side = g2,
     .dies_in = {4},
     .said = {{3, 2000, kBubbleWrap, 2, "I must regroup with the Father!", -1, nullptr,
              "announces that it will regroup with the others"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w1 g2 amulet 4 mourns 3, group 1 gone", .wave = 1, .scene = Scene::AmuletConclusion, .side = g2,
     .dead = {1, 2}, .dies_in = {3},
     .said = {{4, 2000, kBubbleWrap, 1, "No, no, no!", -1, nullptr, "a short cry"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w1 joined amulet nobody died", .wave = 1, .scene = Scene::AmuletConclusion,
     .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 joined amulet first exchange", .wave = 1, .scene = Scene::AmuletConclusion, .dies_in = {1},
     .said = {{3, 3500, 0, 1, "Hold on! Don't leave us!", -1, nullptr, "a cry at the loss at the amulet"},
              {2, 3500, 260, 2, "Their sacrifice will not be in vain.", -1, nullptr, "the answer, first time"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 joined amulet later death", .wave = 1, .scene = Scene::AmuletConclusion, .dies_in = {2},
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Steady, all of you. Keep your faith.", -1, nullptr, "a word after an earlier loss"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 joined amulet one survivor", .wave = 1, .scene = Scene::AmuletConclusion, .dead = {1, 2},
     .dies_in = {4},
     .said = {{3, 3500, 0, 1, "I alone remain... so be it.", -1, nullptr, "the one survivor"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},

    // The monster: every member cries out, unwrapped, for 1400 ms.
    {.name = "w1 g1 monster alarm", .wave = 1, .scene = Scene::MonsterAlarm, .side = g1,
     .said = {{1, 1400, 0, 1, "A demon!", -1, nullptr, "a shout at the monster"},
              {2, 1400, 0, 1, "Father, look out!", -1, nullptr, "a shout at the monster"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}}},
    {.name = "w1 g2 monster alarm", .wave = 1, .scene = Scene::MonsterAlarm, .side = g2,
     .said = {{3, 1400, 0, 1, "What IS that?!", -1, nullptr, "a shout at the monster"},
              {4, 1400, 0, 1, "Light protect us!", -1, nullptr, "a shout at the monster"}},
     .during = Status::Panic,
     .stands = {{3, -1, Status::Panic}, {4, 1, Status::Panic}}},
    {.name = "w1 joined monster alarm", .wave = 1, .scene = Scene::MonsterAlarm,
     .said = {{1, 1400, 0, 1, "A demon!", -1, nullptr, "a shout at the monster"},
              {2, 1400, 0, 1, "Father, look out!", -1, nullptr, "a shout at the monster"},
              {3, 1400, 0, 1, "What IS that?!", -1, nullptr, "a shout at the monster"},
              {4, 1400, 0, 1, "Light protect us!", -1, nullptr, "a shout at the monster"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}, {4, -1, Status::Panic}}},
    // Its conclusions.
    {.name = "w1 g1 monster relief", .wave = 1, .scene = Scene::MonsterConclusion, .side = g1,
     .said = {{1, 3500, kBubbleWrap, 2, "Praise the Light, it's over. We live.", -1, nullptr, "the relief line"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w1 g1 monster 1 mourns 2", .wave = 1, .scene = Scene::MonsterConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "It took you... I swear it will pay.", -1, nullptr,
               "mourns the fallen partner"}},
     .during = Status::Sad, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 g1 monster 2 mourns 1", .wave = 1, .scene = Scene::MonsterConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 4000, kBubbleWrap, 2, "Father... I'll finish our work, I promise.", -1, nullptr,
               "mourns the fallen partner"}},
     .during = Status::Sad, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w1 g2 monster relief", .wave = 1, .scene = Scene::MonsterConclusion, .side = g2,
     .said = {{3, 3500, 0, 1, "We survived... barely.", -1, nullptr, "the relief line"}},
     .during = Status::Relieved, .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 g2 monster 3 mourns 4, group 1 lives", .wave = 1, .scene = Scene::MonsterConclusion, .side = g2,
     .dies_in = {4},
     .said = {{3, 3500, 0, 1, "{4}... Brother, what now?", -1, nullptr,
              "calls the dead brother by name, asks what to do now"}},
     .during = Status::Sad, .after = {{3, Status::Sad}},
     .stands = {{3, -1, Status::Sad}}},
    {.name = "w1 g2 monster 3 mourns 4, group 1 gone", .wave = 1, .scene = Scene::MonsterConclusion, .side = g2,
     .dead = {1, 2}, .dies_in = {4},
     .said = {{3, 3500, 0, 1, "{4}!", -1, nullptr, "calls the dead by name only"}},
     .during = Status::Sad, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w1 g2 monster 4 mourns 3, group 1 lives", .wave = 1, .scene = Scene::MonsterConclusion, .side = g2,
     .dies_in = {3},
     .said = {{4, 3500, kBubbleWrap, 2, "I must find the Father and the others.", -1, nullptr,
              "announces it must regroup with the other group"}},
     .during = Status::Sad, .after = {{4, Status::Sad}},
     .stands = {{4, -1, Status::Sad}}},
    {.name = "w1 g2 monster 4 mourns 3, group 1 gone", .wave = 1, .scene = Scene::MonsterConclusion, .side = g2,
     .dead = {1, 2}, .dies_in = {3},
     .said = {{4, 3500, 0, 1, "Damn this castle!", -1, nullptr, "a short curse"}},
     .during = Status::Sad, .after = {{4, Status::Calm}},
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w1 joined monster killed", .wave = 1, .scene = Scene::MonsterConclusion, .dies_in = {1},
     .said = {{3, 3500, 0, 1, "Not another one!", -1, nullptr, "a cry at the loss"},
              {2, 3500, kBubbleWrap, 2, "Mourn later. We end this evil now!", -1, nullptr, "urges the others on"}},
     .during = Status::Panic, .after = {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 joined monster killed, one left", .wave = 1, .scene = Scene::MonsterConclusion, .dead = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "It's gone... Praise the Light.", -1, nullptr, "the relief line"}},
     .during = Status::Panic, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 joined monster none killed", .wave = 1, .scene = Scene::MonsterConclusion,
     .said = {{2, 3500, 0, 1, "It's gone... Praise the Light.", -1, nullptr, "the relief line"}},
     .during = Status::Panic, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 joined monster none killed, one left", .wave = 1, .scene = Scene::MonsterConclusion, .dead = {1, 2, 3},
     .said = {{4, 3500, 0, 1, "It's gone... Praise the Light.", -1, nullptr, "the relief line"}},
     .during = Status::Panic, .after = {{4, Status::Calm}},
     .stands = {{4, -1, Status::Calm}}},

    // Locked doors: the lowest living member, 3500 ms.
    {.name = "w1 g1 locked door", .wave = 1, .scene = Scene::LockedDoor, .side = g1,
     .said = {{1, 3500, kBubbleWrap, 2, "Who shut this door? Open it at once!", -1, nullptr,
               "a line at the locked door"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w1 g1 locked door, 1 dead", .wave = 1, .scene = Scene::LockedDoor, .side = g1, .dead = {1},
     .said = {{2, 3500, kBubbleWrap, 2, "Who shut this door? Open it at once!", -1, nullptr,
               "a line at the locked door"}},
     .during = Status::Calm,
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w1 g2 locked door", .wave = 1, .scene = Scene::LockedDoor, .side = g2,
     .said = {{3, 3500, kBubbleWrap, 1, "It's locked! Father?", -1, nullptr, "a line at the locked door"}},
     .during = Status::Calm,
     .stands = {{3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    // The join: speaker, answerer, speaker; one line when group 2 is gone.
    {.name = "w1 join all alive", .wave = 1, .scene = Scene::Join,
     .said = {{1, 3500, 0, 1, "There you are! Are you hurt?", -1, nullptr, "the join, all alive: the question"},
              {3, 3500, kBubbleWrap, 1, "We're fine, Father.", -1, nullptr, "the answer"},
              {1, 4500, kBubbleWrap, 2, "Good. From here on, we stay together.", -1, nullptr, "they go on together"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 join 3 dead", .wave = 1, .scene = Scene::Join, .dead = {3},
     .said = {{1, 3500, 0, 1, "Where is the other one?", -1, nullptr, "the join, one of group 2 fallen: the question"},
              {4, 3500, kBubbleWrap, 1, "The castle took them...", -1, nullptr, "the answer"},
              {1, 4500, kBubbleWrap, 2, "Then we fight on for them. Come.", -1, nullptr, "they go on together"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 join 1 dead", .wave = 1, .scene = Scene::Join, .dead = {1},
     .said = {{2, 3500, 0, 1, "There you are! Are you hurt?", -1, nullptr, "the join, all alive: the question"},
              {3, 3500, kBubbleWrap, 1, "We're fine, Father.", -1, nullptr, "the answer"},
              {2, 4500, kBubbleWrap, 2, "Good. From here on, we stay together.", -1, nullptr, "they go on together"}},
     .during = Status::Regrouped, .after = {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w1 join group 2 gone", .wave = 1, .scene = Scene::Join, .dead = {3, 4},
     .said = {{1, 3500, kBubbleWrap, 2, "All lost... Light give me strength to go on.", -1, nullptr,
               "the join, group 2 fallen"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    // The crazed visitor: visitors 1 and 2 cry out at once.
    {.name = "w1 crazy battle", .wave = 1, .scene = Scene::CrazyBattle, .side = g1,
     .said = {{1, 1400, kBubbleWrap, 1, "Snap out of it, child!", -1, nullptr, "a shout at the crazed acolyte"},
              {2, 1400, kBubbleWrap, 1, "What's wrong with you?!", -1, nullptr, "a shout at the crazed acolyte"}},
     .during = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {2, 1, Status::Panic}}},
    // The lord's room found: every living member cheers, 1000 ms.
    {.name = "w1 game over group 1", .wave = 1, .scene = Scene::GameOver, .side = g1,
     .said = {{1, 1000, 0, 1, "The demon's chamber...", -1, nullptr, "a line in the lord's room"},
              {2, 1000, 0, 1, "Is that his coffin?", -1, nullptr, "a line in the lord's room"}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w1 game over group 2, 3 dead", .wave = 1, .scene = Scene::GameOver, .side = g2, .dead = {3},
     .said = {{4, 1000, 0, 1, "Huh?", -1, nullptr, "a line in the lord's room"}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w1 game over joined", .wave = 1, .scene = Scene::GameOver, .dead = {2},
     .said = {{1, 1000, 0, 1, "The demon's chamber...", -1, nullptr, "a line in the lord's room"},
              {3, 1000, 0, 1, "It's so cold here...", -1, nullptr, "a line in the lord's room"},
              {4, 1000, 0, 1, "Huh?", -1, nullptr, "a line in the lord's room"}},
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},

    // ================================================================ wave 2: the hunters and the priests
    {.name = "w2 intro", .wave = 2, .scene = Scene::Intro,
     .said = {{1, 3500, kBubbleWrap, 3, "So this is the demon lord's lair. Smaller than I pictured.", 1, nullptr,
              "the hunter sizes up the lair"},
              {3, 3500, kBubbleWrap, 3, "Do not mock it, hunter. Our brothers were lost in these halls.", 3, nullptr,
               "the priest warns him not to mock it"},
              {1, 3500, kBubbleWrap, 3, "Your Church pays us to kill demons, not to fear them.", 1, nullptr,
               "the hunter is paid to kill, not to fear"},
              {4, 3500, kBubbleWrap, 3, "Then we will pray for the demon's end, and for yours.", 1, nullptr,
               "the priest will pray for the demon's end"},
              {1, 4500, kBubbleWrap, 3, "Keep your prayers. We take the left wing, you take the right.", 1, nullptr,
               "the hunter splits them up"},
              {3, 3500, kBubbleWrap, 2, "As you wish. The Light guide you.", 1, nullptr, "the priest agrees"},
              {1, 3500, 260, 2, "Stay sharp and follow me, {2}.", 1, nullptr,
               "tells visitor 2 to follow, ending with his name"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},

    // Trap reactions: wave 1's beats; group 1's lead wraps its first
    // harvest.
    {.name = "w2 g1 pair first trap", .wave = 2, .scene = Scene::TrapReaction, .side = g1,
     .said = {{1, 3500, 0, 1, "Heads up, something's moving.", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w2 g1 pair later trap", .wave = 2, .scene = Scene::TrapReaction, .side = g1, .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Again? Bring it on!", -1, nullptr, "a remark at another trap"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w2 g1 pair first harvest", .wave = 2, .scene = Scene::TrapReaction, .side = g1, .kind = Kind::harvest,
     .said = {{1, 3500, kBubbleWrap, 2, "This room is feeding on something...", -1, nullptr,
               "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w2 g1 lone 2 first harvest", .wave = 2, .scene = Scene::TrapReaction, .side = g1, .dead = {1},
     .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "What devilry is this?!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w2 g1 lone 2 later harvest", .wave = 2, .scene = Scene::TrapReaction, .side = g1, .dead = {1},
     .kind = Kind::harvest, .before = Before::harvest,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w2 g2 pair first trap", .wave = 2, .scene = Scene::TrapReaction, .side = g2,
     .said = {{3, 3500, 0, 1, "Did you hear that?", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w2 g2 pair later trap", .wave = 2, .scene = Scene::TrapReaction, .side = g2, .before = Before::ordinary,
     .said = {{3, 3500, 0, 1, "Light, not again!", -1, nullptr, "a remark at another trap"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w2 g2 pair first harvest", .wave = 2, .scene = Scene::TrapReaction, .side = g2, .kind = Kind::harvest,
     .said = {{3, 3500, 0, 1, "This is an altar of blood!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w2 g2 lone 4 first harvest", .wave = 2, .scene = Scene::TrapReaction, .side = g2, .dead = {3},
     .kind = Kind::harvest,
     .said = {{4, 3500, 0, 1, "The walls weep blood!", -1, nullptr, "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}}},
    {.name = "w2 g2 lone 3 first trap", .wave = 2, .scene = Scene::TrapReaction, .side = g2, .dead = {4},
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w2 joined four first trap", .wave = 2, .scene = Scene::TrapReaction,
     .said = {{1, 3500, 0, 1, "Watch out, all of you!", -1, nullptr, "a remark as the trap is sprung"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 joined four later trap", .wave = 2, .scene = Scene::TrapReaction, .before = Before::ordinary,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 joined pair first harvest", .wave = 2, .scene = Scene::TrapReaction, .dead = {2, 4},
     .kind = Kind::harvest,
     .said = {{1, 3500, kBubbleWrap, 2, "Blood magic! Stay on your guard!", -1, nullptr,
               "a remark at the blood harvest"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w2 joined lone 2 first harvest", .wave = 2, .scene = Scene::TrapReaction, .dead = {1, 3, 4},
     .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "Not this again...", -1, nullptr, "a remark at the blood harvest, alone"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},

    // Trap conclusions: the followers mourn as long as the leads.
    {.name = "w2 g1 both live first", .wave = 2, .scene = Scene::TrapConclusion, .side = g1,
     .said = {{2, 3500, 0, 1, "Cheap tricks. It hides behind toys.", -1, nullptr, "the first-time line after a trap"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w2 g1 1 mourns 2", .wave = 2, .scene = Scene::TrapConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "I can't finish this alone. I need the priests' help.", -1, nullptr,
              "resolves to seek the other group's help"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w2 g1 2 mourns 1", .wave = 2, .scene = Scene::TrapConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 3500, kBubbleWrap, 3, "I can't finish this alone. I need the priests' help.", -1, nullptr,
              "resolves to seek the other group's help"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w2 g1 1 fell elsewhere", .wave = 2, .scene = Scene::TrapConclusion, .side = g1, .dead = {1},
     .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w2 g2 both live first", .wave = 2, .scene = Scene::TrapConclusion, .side = g2,
     .said = {{3, 3500, 0, 1, "Traps everywhere. The hunters must know.", -1, nullptr,
               "the first-time line after a trap"}},
     .during = Status::Relieved, .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 g2 both live later", .wave = 2, .scene = Scene::TrapConclusion, .side = g2, .before = Before::ordinary,
     .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 g2 3 mourns 4, group 1 lives", .wave = 2, .scene = Scene::TrapConclusion, .side = g2, .dies_in = {4},
     .said = {{3, 3500, kBubbleWrap, 2, "Brother... I must join the hunters now.", -1, nullptr,
               "resolves to join the other group"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, 1, Status::Calm}}},
    {.name = "w2 g2 3 mourns 4, group 1 gone", .wave = 2, .scene = Scene::TrapConclusion, .side = g2, .dead = {1, 2},
     .dies_in = {4},
     .said = {{3, 3500, 0, 1, "Brother...", -1, nullptr, "a short line"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, 1, Status::Calm}}},
    {.name = "w2 g2 4 mourns 3, group 1 lives", .wave = 2, .scene = Scene::TrapConclusion, .side = g2, .dies_in = {3},
     .said = {{4, 3500, kBubbleWrap, 2, "Brother... I must join the hunters now.", -1, nullptr,
               "resolves to join the other group"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w2 g2 4 mourns 3, group 1 gone", .wave = 2, .scene = Scene::TrapConclusion, .side = g2, .dead = {1, 2},
     .dies_in = {3},
     .said = {{4, 3500, 0, 1, "Brother...", -1, nullptr, "a short line"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w2 joined nobody died", .wave = 2, .scene = Scene::TrapConclusion,
     .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 joined 2 died first", .wave = 2, .scene = Scene::TrapConclusion, .dies_in = {2},
     .said = {{3, 3500, 0, 1, "No! Not like this!", -1, nullptr, "a cry at the loss, first time"},
              {1, 3500, 0, 1, "Grieve later. Kill the demon first!", -1, nullptr, "urges the others on, first time"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 joined 3 died later", .wave = 2, .scene = Scene::TrapConclusion, .dies_in = {3},
     .before = Before::ordinary,
     .said = {{1, 3500, kBubbleWrap, 1, "This castle is cursed!", -1, nullptr, "a word at the loss, later"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 joined 4 alone first", .wave = 2, .scene = Scene::TrapConclusion, .dead = {1, 2}, .dies_in = {3},
     .said = {{4, 3500, 0, 1, "Am I all that's left?", -1, nullptr, "the one survivor, first time"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w2 joined 2 alone later", .wave = 2, .scene = Scene::TrapConclusion, .dead = {1, 4}, .dies_in = {3},
     .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "I won't leave without its head!", -1, nullptr, "the one survivor, later"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},

    // Amulet reactions: group 1 unwrapped, group 2's pair wrapped.
    {.name = "w2 g1 amulet pair", .wave = 2, .scene = Scene::AmuletReaction, .side = g1,
     .said = {{1, 3500, 0, 1, "A demon's charm. Break it!", -1, nullptr,
              "a remark on the amulet, calling the other to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w2 g1 amulet 2 alone", .wave = 2, .scene = Scene::AmuletReaction, .side = g1, .dead = {1},
     .said = {{2, 3500, 0, 1, "Looks like demon work. Smash it!", -1, nullptr,
               "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w2 g1 amulet 1 alone", .wave = 2, .scene = Scene::AmuletReaction, .side = g1, .dead = {2},
     .said = {{1, 3500, 0, 1, "A cursed trinket. I'll break it.", -1, nullptr,
               "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w2 g2 amulet pair", .wave = 2, .scene = Scene::AmuletReaction, .side = g2,
     .said = {{3, 3500, kBubbleWrap, 2, "Brother {4}, break that cursed thing!", -1, nullptr,
              "addresses visitor 4 by name, calls for breaking the amulet"}},
     .during = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}, {4, 1, Status::Attrctd}}},
    {.name = "w2 g2 amulet 4 alone", .wave = 2, .scene = Scene::AmuletReaction, .side = g2, .dead = {3},
     .said = {{4, 3500, 0, 1, "Such a vile thing...", -1, nullptr, "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}}},
    {.name = "w2 g2 amulet 3 alone", .wave = 2, .scene = Scene::AmuletReaction, .side = g2, .dead = {4},
     .said = {{3, 3500, 0, 1, "An evil charm! It must be cleansed.", -1, nullptr,
              "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w2 joined amulet four", .wave = 2, .scene = Scene::AmuletReaction,
     .said = {{1, 3500, kBubbleWrap, 2, "That relic reeks of the demon! Destroy it!", -1, nullptr,
              "a remark on the amulet, calling the others to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet pair", .wave = 2, .scene = Scene::AmuletReaction, .dead = {1, 2},
     .said = {{3, 3500, kBubbleWrap, 2, "That relic reeks of the demon! Destroy it!", -1, nullptr,
              "a remark on the amulet, calling the others to destroy it"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet lone", .wave = 2, .scene = Scene::AmuletReaction, .dead = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "That relic reeks of the demon! I'll break it!", -1, nullptr,
              "a short remark on the amulet just found"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},

    // Amulet conclusions: the mourners speak 3500 ms.
    {.name = "w2 g1 amulet 1 mourns 2", .wave = 2, .scene = Scene::AmuletConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "I'll make it pay for this...", -1, nullptr, "the mourning line"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w2 g1 amulet 2 mourns 1", .wave = 2, .scene = Scene::AmuletConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 3500, kBubbleWrap, 2, "I'll make it pay for this...", -1, nullptr, "the mourning line"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w2 g2 amulet 3 mourns 4, group 1 lives", .wave = 2, .scene = Scene::AmuletConclusion, .side = g2,
     .dies_in = {4},
     .said = {{3, 3500, kBubbleWrap, 2, "Brother... I must ask the hunters for help.", -1, nullptr,
              "mourns and resolves to ask the demon hunters for help"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w2 g2 amulet 4 mourns 3, group 1 lives", .wave = 2, .scene = Scene::AmuletConclusion, .side = g2,
     .dies_in = {3},
     .said = {{4, 3500, kBubbleWrap, 2, "Brother... I must ask the hunters for help.", -1, nullptr,
              "mourns and resolves to ask the demon hunters for help"}},
     .during = Status::Attrctd, .after = {{4, Status::Calm}},
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w2 g2 amulet 3 mourns 4, group 1 gone", .wave = 2, .scene = Scene::AmuletConclusion, .side = g2,
     .dead = {1, 2}, .dies_in = {4},
     .said = {{3, 3500, 0, 1, "Brother... Light, no!", -1, nullptr, "the same lament without the resolve"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w2 g2 amulet both live", .wave = 2, .scene = Scene::AmuletConclusion, .side = g2,
     .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 joined amulet first exchange", .wave = 2, .scene = Scene::AmuletConclusion, .dies_in = {4},
     .said = {{2, 3500, 0, 1, "Hold on! Stay with us!", -1, nullptr, "a cry at the loss at the amulet"},
              {1, 3500, 260, 2, "Don't let it break us. Keep going!", -1, nullptr, "the answer, first time"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 joined amulet later death", .wave = 2, .scene = Scene::AmuletConclusion, .dies_in = {1},
     .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "Steady now. We're nearly there.", -1, nullptr, "a word after an earlier loss"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 joined amulet one survivor", .wave = 2, .scene = Scene::AmuletConclusion, .dead = {3, 4},
     .dies_in = {1},
     .said = {{2, 3500, 0, 1, "Alone, then. So be it.", -1, nullptr, "the one survivor"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},

    // The monster: unwrapped cries; unwrapped reliefs; group 2's mourner
    // waits "Calm".
    {.name = "w2 g1 monster alarm", .wave = 2, .scene = Scene::MonsterAlarm, .side = g1,
     .said = {{1, 1400, 0, 1, "There you are, beast!", -1, nullptr, "the hunter boasts"},
              {2, 1400, 0, 1, "Finally, a real fight!", -1, nullptr, "the hunter boasts"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}}},
    {.name = "w2 g2 monster alarm", .wave = 2, .scene = Scene::MonsterAlarm, .side = g2,
     .said = {{3, 1400, 0, 1, "Back, abomination!", -1, nullptr, "the priest challenges the evil"},
              {4, 1400, 0, 1, "Light, shield us!", -1, nullptr, "the priest calls on God"}},
     .during = Status::Panic,
     .stands = {{3, -1, Status::Panic}, {4, 1, Status::Panic}}},
    {.name = "w2 joined monster alarm", .wave = 2, .scene = Scene::MonsterAlarm,
     .said = {{1, 1400, 0, 1, "There you are, beast!", -1, nullptr, "the hunter boasts"},
              {2, 1400, 0, 1, "Finally, a real fight!", -1, nullptr, "the hunter boasts"},
              {3, 1400, 0, 1, "Back, abomination!", -1, nullptr, "the priest challenges the evil"},
              {4, 1400, 0, 1, "Light, shield us!", -1, nullptr, "the priest calls on God"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}, {4, -1, Status::Panic}}},
    {.name = "w2 g1 monster relief", .wave = 2, .scene = Scene::MonsterConclusion, .side = g1,
     .said = {{1, 3500, 0, 1, "Not bad for a pet. Its master will be worse.", -1, nullptr, "the relief line"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w2 g1 monster 1 mourns 2", .wave = 2, .scene = Scene::MonsterConclusion, .side = g1, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "It got you... Now I need the priests' help.", -1, nullptr,
              "the hunter must now ask the priests for help"}},
     .during = Status::Sad, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w2 g1 monster 2 mourns 1", .wave = 2, .scene = Scene::MonsterConclusion, .side = g1, .dies_in = {1},
     .said = {{2, 3500, kBubbleWrap, 2, "It got you... Now I need the priests' help.", -1, nullptr,
              "the hunter must now ask the priests for help"}},
     .during = Status::Sad, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w2 g2 monster relief", .wave = 2, .scene = Scene::MonsterConclusion, .side = g2,
     .said = {{3, 3500, 0, 1, "We live, by the Light's grace.", -1, nullptr, "the relief line"}},
     .during = Status::Relieved, .after = {{3, Status::Calm}, {4, Status::Calm}},
     .stands = {{3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 g2 monster 3 mourns 4, group 1 lives", .wave = 2, .scene = Scene::MonsterConclusion, .side = g2,
     .dies_in = {4},
     .said = {{3, 3500, kBubbleWrap, 2, "Rest, brother. I must go and join the hunters.", -1, nullptr,
              "the priest must now join the demon hunters"}},
     .during = Status::Sad, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w2 g2 monster 4 mourns 3, group 1 gone", .wave = 2, .scene = Scene::MonsterConclusion, .side = g2,
     .dead = {1, 2}, .dies_in = {3},
     .said = {{4, 3500, 0, 1, "Light, receive him.", -1, nullptr, "a short prayer"}},
     .during = Status::Sad, .after = {{4, Status::Calm}},
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w2 joined monster killed", .wave = 2, .scene = Scene::MonsterConclusion, .dies_in = {1},
     .said = {{3, 3500, 0, 1, "It killed them!", -1, nullptr, "a line of dismay"},
              {2, 3500, kBubbleWrap, 2, "Then we kill the evil behind it, now!", -1, nullptr,
               "vows to kill the evil now"}},
     .during = Status::Panic, .after = {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 joined monster killed, one left", .wave = 2, .scene = Scene::MonsterConclusion, .dead = {3, 4},
     .dies_in = {1},
     .said = {{2, 3500, 0, 1, "I will not fall to a beast!", -1, nullptr, "the one survivor's own line"}},
     .during = Status::Panic, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w2 joined monster none killed", .wave = 2, .scene = Scene::MonsterConclusion,
     .said = {{2, 3500, 0, 1, "It's gone. Keep moving.", -1, nullptr, "the relief line"}},
     .during = Status::Panic, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 joined monster none killed, one left", .wave = 2, .scene = Scene::MonsterConclusion, .dead = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "It's gone. Keep moving.", -1, nullptr, "the relief line"}},
     .during = Status::Panic, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},

    // Locked doors: group 2's line unwrapped.
    {.name = "w2 g1 locked door", .wave = 2, .scene = Scene::LockedDoor, .side = g1,
     .said = {{1, 3500, kBubbleWrap, 2, "Priests! Open this door, now!", -1, nullptr,
              "a demon hunter asks the priests to open the door"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w2 g2 locked door", .wave = 2, .scene = Scene::LockedDoor, .side = g2,
     .said = {{3, 3500, 0, 1, "Something waits behind this door...", -1, nullptr,
              "a priest senses something behind the door"}},
     .during = Status::Calm,
     .stands = {{3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 g2 locked door, 3 dead", .wave = 2, .scene = Scene::LockedDoor, .side = g2, .dead = {3},
     .said = {{4, 3500, 0, 1, "Something waits behind this door...", -1, nullptr,
              "a priest senses something behind the door"}},
     .during = Status::Calm,
     .stands = {{4, -1, Status::Calm}}},
    // The join: four lines by turns, or one.
    {.name = "w2 join both priests", .wave = 2, .scene = Scene::Join,
     .said = {{1, 3500, kBubbleWrap, 2, "Have you killed the evil yet?", -1, nullptr,
              "the hunter asks whether they have killed the evil"},
              {3, 3500, kBubbleWrap, 2, "Not yet. We have not found his room.", -1, nullptr,
               "the priest says they have not yet found his room"},
              {1, 3500, kBubbleWrap, 2, "Then let us join forces and hunt it together.", -1, nullptr,
               "the hunter proposes joining forces"},
              {3, 3500, kBubbleWrap, 2, "Agreed. God will understand.", -1, nullptr,
               "the priest agrees, trusting that God will understand"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join one priest", .wave = 2, .scene = Scene::Join, .dead = {3},
     .said = {{1, 3500, kBubbleWrap, 1, "Where's your friend?", -1, nullptr,
              "the hunter asks what happened to the priest's friend"},
              {4, 3500, kBubbleWrap, 3, "The evil took him. Please, stay close to us.", -1, nullptr,
               "the evil attacked them; he begs the hunter to stay close"},
              {1, 3500, 0, 1, "Won't this anger your God?", -1, nullptr,
               "the hunter asks whether this will not anger his God"},
              {4, 3500, kBubbleWrap, 1, "God will understand.", -1, nullptr, "the priest says God will understand"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join no priest", .wave = 2, .scene = Scene::Join, .dead = {3, 4},
     .said = {{1, 3500, kBubbleWrap, 2, "They're all dead... Be careful.", -1, nullptr,
              "the hunter sees they are all dead and warns to be careful"}},
     .during = Status::Regrouped, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w2 crazy battle", .wave = 2, .scene = Scene::CrazyBattle, .side = g1,
     .said = {{1, 1400, kBubbleWrap, 1, "Get a grip, priest!", -1, nullptr, "a shout at the crazed priest"},
              {2, 1400, kBubbleWrap, 1, "Priest, stop this!", -1, nullptr, "a shout at the crazed priest"}},
     .during = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {2, 1, Status::Panic}}},
    {.name = "w2 game over group 1", .wave = 2, .scene = Scene::GameOver, .side = g1,
     .said = {{1, 1000, 0, 1, "Easy money!", -1, nullptr, "a hunter's cheer about easy money"},
              {2, 1000, 0, 1, "Time to get paid!", -1, nullptr, "a hunter's cheer about easy money"}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w2 game over group 2", .wave = 2, .scene = Scene::GameOver, .side = g2,
     .said = {{3, 1000, 0, 1, "Thank God!", -1, nullptr, "a priest thanks God"},
              {4, 1000, 0, 1, "Rejoice, brothers!", -1, nullptr, "a priest rejoices"}},
     .stands = {{3, 1, Status::Calm}, {4, 1, Status::Calm}}},
    {.name = "w2 game over joined", .wave = 2, .scene = Scene::GameOver,
     .said = {{1, 1000, 0, 1, "Easy money!", -1, nullptr, "a hunter's cheer about easy money"},
              {2, 1000, 0, 1, "Time to get paid!", -1, nullptr, "a hunter's cheer about easy money"},
              {3, 1000, 0, 1, "Thank God!", -1, nullptr, "a priest thanks God"},
              {4, 1000, 0, 1, "Rejoice, brothers!", -1, nullptr, "a priest rejoices"}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    // ================================================================ wave 3: the deserter and his hunters, one group
    {.name = "w3 intro", .wave = 3, .scene = Scene::Intro,
     .said = {{1, 4500, kBubbleWrap, 3, "No quarrels among us. Whatever we find in here, we share evenly.", 1, nullptr,
              "whatever they find, they share evenly"},
              {3, 4500, kBubbleWrap, 3, "Fair enough. But tell me, Father, why are you doing this?", 1, nullptr,
               "asks the priest why he does this"},
              {1, 4500, kBubbleWrap, 4, "Twenty years I served the church, and it left me as poor as the day I came.", 1, nullptr,
               "the church left him poor"},
              {3, 3500, kBubbleWrap, 2, "So you've really turned your back on the church?", 1, nullptr,
               "asks whether he turned his back on the church"},
              {1, 3500, kBubbleWrap, 3, "I have. Together we can make a fortune, and nothing will stop us.", 1, nullptr,
               "together they will make a fortune"},
              {3, 3500, kBubbleWrap, 3, "A priest turned demon hunter for gold! Ha! Let's go, then!", 1, nullptr,
               "laughs at the priest turned hunter, and sets off"},
              {1, 3500, 0, 1, "Light, guide our hands.", 1, nullptr, "a short prayer"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    // Trap reactions: alone, two or three, by what the group has met.
    {.name = "w3 1 alone first trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {2, 3},
     .said = {{1, 3500, 0, 1, "Curse this place!", -1, nullptr, "curses"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w3 1 alone later trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {2, 3},
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Not again... curse it!", -1, nullptr, "curses"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w3 1 alone first harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {2, 3}, .kind = Kind::harvest,
     .said = {{1, 3500, 0, 1, "I won't end like this!", -1, nullptr, "vows not to end this way"},
              {1, 3500, 0, 1, "Light, protect me!", -1, nullptr, "shouts"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w3 1 alone later harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {2, 3}, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{1, 3500, 0, 1, "Ughhh...", -1, nullptr, "groans"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w3 2 alone first trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 3},
     .said = {{2, 3500, kBubbleWrap, 1, "Locked in! Damn it!", -1, nullptr, "cries out at the trap"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w3 2 alone later trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 3},
     .before = Before::ordinary,
     .said = {{2, 3500, kBubbleWrap, 1, "Ugh... another one.", -1, nullptr, "groans"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w3 2 alone first harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 3}, .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "What a bloody mess...", -1, nullptr, "remarks on the bloody mess"},
              {2, 3500, 0, 1, "Wait... it's a trap!", -1, nullptr, "realises it is a trap"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w3 2 alone later harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 3}, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{2, 3500, 0, 1, "Curse this filth!", -1, nullptr, "curses"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w3 3 alone first trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 2},
     .said = {{3, 3500, kBubbleWrap, 1, "Come on, then! Try me!", -1, nullptr, "a battle cry"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w3 3 alone later trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 2},
     .before = Before::ordinary,
     .said = {{3, 3500, 0, 1, "Another one? Not again!", -1, nullptr, "dismayed at another trap"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w3 3 alone first harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 2}, .kind = Kind::harvest,
     .said = {{3, 3500, kBubbleWrap, 2, "Is that... blood? I can't believe my eyes.", -1, nullptr, "doubts his eyes"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w3 3 alone later harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {1, 2}, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{3, 3500, 0, 1, "Again?! Curse this place!", -1, nullptr, "curses"}},
     .during = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w3 pair first trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {3},
     .said = {{1, 3500, 0, 1, "We're trapped!", -1, nullptr, "they are trapped"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w3 pair later trap", .wave = 3, .scene = Scene::TrapReaction, .dead = {1}, .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "This castle makes me sick.", -1, nullptr, "disgust"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 pair first harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {2}, .kind = Kind::harvest,
     .said = {{1, 3500, 0, 1, "What is this?!", -1, nullptr, "shock"},
              {3, 3500, 0, 1, "We're locked in!", -1, nullptr, "they are locked in"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 pair later harvest", .wave = 3, .scene = Scene::TrapReaction, .dead = {3}, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{1, 3500, 0, 1, "Careful, it's another one!", -1, nullptr, "a warning"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w3 trio first trap", .wave = 3, .scene = Scene::TrapReaction,
     .said = {{1, 3500, 0, 1, "Get ready!", -1, nullptr, "a shout"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 trio later trap", .wave = 3, .scene = Scene::TrapReaction, .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Damn this place!", -1, nullptr, "a curse"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 trio first harvest", .wave = 3, .scene = Scene::TrapReaction, .kind = Kind::harvest,
     .said = {{1, 3500, kBubbleWrap, 2, "Light above... what is this room?", -1, nullptr, "awe"},
              {2, 3500, 0, 1, "The door! It's shut!", -1, nullptr, "the door"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 trio later harvest", .wave = 3, .scene = Scene::TrapReaction, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{1, 3500, 0, 1, "I can't believe it...", -1, nullptr, "disbelief"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    // Trap conclusions.
    {.name = "w3 trio first", .wave = 3, .scene = Scene::TrapConclusion,
     .said = {{1, 3500, 0, 1, "Is everyone all right?", -1, nullptr, "asks whether everyone is all right"},
              {2, 3500, 0, 1, "I think so. Let's keep going!", -1, nullptr, "thinks so and urges them on"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w3 trio later", .wave = 3, .scene = Scene::TrapConclusion, .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "This may be harder than I thought.", -1, nullptr, "this may be harder than he thought"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w3 pair, 3 fell in the room", .wave = 3, .scene = Scene::TrapConclusion, .dies_in = {3},
     .said = {{1, 3500, 0, 1, "Damn it!", -1, nullptr, "a curse"},
              {2, 3500, kBubbleWrap, 2, "Nothing we can do. Fifty-fifty now, then.", -1, nullptr,
               "nothing they can do; the money is now split fifty-fifty"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w3 lone, two fell in the room", .wave = 3, .scene = Scene::TrapConclusion, .dies_in = {1, 2},
     .said = {{3, 3500, 0, 1, "Damn it all...", -1, nullptr, "a curse at the situation"},
              {3, 3500, kBubbleWrap, 3, "I'm not afraid. Just think of the gold, just think of the gold.", -1, nullptr,
               "not afraid, only needs to think of the reward"}},
     .during = Status::Attrctd, .after = {{3, Status::Calm}},
     .stands = {{3, 1, Status::Calm}}},
    {.name = "w3 lone, the others fell elsewhere", .wave = 3, .scene = Scene::TrapConclusion, .dead = {1, 3},
     .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    // Amulets: the lone say nothing; two or three, 4500 ms.
    {.name = "w3 amulet alone", .wave = 3, .scene = Scene::AmuletReaction, .dead = {1, 2},
     .stands = {{3, 1, Status::Attrctd}}},
    {.name = "w3 amulet pair", .wave = 3, .scene = Scene::AmuletReaction, .dead = {1},
     .said = {{2, 4500, kBubbleWrap, 3, "Do you know what we should do with this thing?", 2, nullptr,
              "asks the other whether he knows what to do with this"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 amulet trio", .wave = 3, .scene = Scene::AmuletReaction,
     .said = {{1, 4500, kBubbleWrap, 3, "Is this the amulet we must destroy to weaken the evil one?", 1, nullptr,
              "asks whether this is the amulet to destroy to weaken the evil one"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 amulet trio unharmed", .wave = 3, .scene = Scene::AmuletConclusion,
     .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w3 amulet pair mourns", .wave = 3, .scene = Scene::AmuletConclusion, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "Nothing we can do. The money is split fifty-fifty now.", -1, nullptr,
              "nothing they can do; the money is now split fifty-fifty"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w3 amulet lone mourns", .wave = 3, .scene = Scene::AmuletConclusion, .dies_in = {1, 3},
     .said = {{2, 3500, kBubbleWrap, 3, "Damn... I'm not afraid. I only need to think of the reward.", -1, nullptr,
              "a curse, a moment's hesitation; not afraid, thinks of the reward"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    // The monster: cries, then one line by whoever regroups.
    {.name = "w3 monster alarm", .wave = 3, .scene = Scene::MonsterAlarm,
     .said = {{1, 1400, 0, 1, "Over here, beast!", -1, nullptr, "calls the monster over"},
              {2, 1400, 0, 1, "Ha! A weakling!", -1, nullptr, "mocks it as a weakling"},
              {3, 1400, 0, 1, "You fool!", -1, nullptr, "calls it foolish"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}}},
    {.name = "w3 monster trio", .wave = 3, .scene = Scene::MonsterConclusion,
     .said = {{1, 2000, 0, 1, "Ha! We killed it!", 1, nullptr, "boasts that they killed the monster"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w3 monster pair", .wave = 3, .scene = Scene::MonsterConclusion, .dies_in = {2},
     .said = {{1, 3500, 0, 1, "Nothing we can do. Fifty-fifty now.", 1, nullptr,
              "nothing they can do; the money is now split fifty-fifty"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {3, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w3 monster lone", .wave = 3, .scene = Scene::MonsterConclusion, .dies_in = {1, 2},
     .said = {{3, 2000, 0, 1, "Curse this castle!", -1, nullptr, "a curse"}},
     .during = Status::Panic, .after = {{3, Status::Calm}},
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w3 game over", .wave = 3, .scene = Scene::GameOver, .dead = {2},
     .said = {{1, 1000, 0, 1, "The treasure room?", -1, nullptr, "a line in the lord's room"},
              {3, 1000, 0, 1, "Gold! Where's the gold?", -1, nullptr, "a line in the lord's room"}},
     .stands = {{1, -1, Status::Calm}, {3, 1, Status::Calm}}},
    // ================================================================ wave 4: the high priest and his priest, one and one
    {.name = "w4 intro", .wave = 4, .scene = Scene::Intro,
     .said = {{2, 3500, kBubbleWrap, 3, "Your Grace, I am afraid. What should I do if the demon finds me?", 1, nullptr,
              "confesses his fear and asks for advice"},
              {1, 3500, kBubbleWrap, 3, "Fear not. I carry the holy cross. No evil here can stand against it.", 2, nullptr,
               "reassures him: he carries the holy cross"},
              {2, 3500, kBubbleWrap, 2, "I pray we will never need it, Your Grace.", 2, nullptr,
               "hopes the holy cross will not be needed"},
              {1, 3500, 0, 1, "The Light is with us.", 1, nullptr, "a short blessing in reply"},
              {1, 4500, 260, 3, "We will search faster apart. Take the right wing, I take the left.", 1, nullptr,
               "proposes splitting up to improve their chances"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, 1, Status::Calm}}},
    // Trap reactions, together: each alone, and the pair.
    {.name = "w4 priest alone first trap", .wave = 4, .scene = Scene::TrapReaction, .dead = {1},
     .said = {{2, 3500, kBubbleWrap, 3, "Lord, have mercy on me! I don't want to die here!", -1, nullptr,
               "pleads for mercy"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 priest alone later trap", .wave = 4, .scene = Scene::TrapReaction, .dead = {1},
     .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "Please, spare me!", -1, nullptr, "a short plea"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 priest alone first harvest", .wave = 4, .scene = Scene::TrapReaction, .dead = {1},
     .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "Please, not this!", -1, nullptr, "he pleads"},
              {2, 3500, 0, 1, "Open the door! Let me out!", -1, nullptr, "shouts for the door to be opened"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 priest alone later harvest", .wave = 4, .scene = Scene::TrapReaction, .dead = {1},
     .kind = Kind::harvest, .before = Before::harvest,
     .said = {{2, 3500, 0, 1, "Open the door! Let me out!", -1, nullptr, "shouts for the door to be opened"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone first trap", .wave = 4, .scene = Scene::TrapReaction, .dead = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "In the name of the Father, the Son and the Holy Spirit, I am ready.", -1, nullptr,
              "invokes the Trinity and declares himself ready"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone later trap", .wave = 4, .scene = Scene::TrapReaction, .dead = {2},
     .before = Before::ordinary,
     .said = {{1, 3500, kBubbleWrap, 2, "God will help me through this, as He always has.", -1, nullptr,
               "trusts in God's help"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone first harvest", .wave = 4, .scene = Scene::TrapReaction, .dead = {2},
     .kind = Kind::harvest,
     .said = {{1, 3500, 0, 1, "This is an offence to God!", -1, nullptr, "he protests"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone later harvest", .wave = 4, .scene = Scene::TrapReaction, .dead = {2},
     .kind = Kind::harvest, .before = Before::harvest,
     .said = {{1, 3500, 0, 1, "Sigh...", -1, nullptr, "a sigh"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 pair first trap", .wave = 4, .scene = Scene::TrapReaction,
     .said = {{2, 3500, 0, 1, "The door! It's shut!", -1, nullptr, "panic at the shut door"},
              {1, 3500, 0, 1, "Calm yourself. We trust in God.", -1, nullptr, "calms him, trusting in God"},
              {1, 3500, 0, 1, "Pray with me, and fight!", -1, nullptr, "urges him to pray"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w4 pair later trap", .wave = 4, .scene = Scene::TrapReaction, .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "Help!", -1, nullptr, "a cry for help"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w4 pair first harvest", .wave = 4, .scene = Scene::TrapReaction, .kind = Kind::harvest,
     .said = {{2, 3500, 0, 1, "Your Grace, I beg you, let's leave!", -1, nullptr, "he begs"},
              {1, 3500, 0, 1, "Stay by me. You are safe.", -1, nullptr, "reassures him"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w4 pair later harvest", .wave = 4, .scene = Scene::TrapReaction, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{2, 3500, 0, 1, "AAAAAH!", -1, nullptr, "a scream"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    // Apart.
    {.name = "w4 g1 first trap", .wave = 4, .scene = Scene::TrapReaction, .side = g1,
     .said = {{1, 3500, kBubbleWrap, 3, "In the name of the Father, the Son and the Holy Spirit, I am ready.", -1, nullptr,
              "invokes the Trinity and declares himself ready"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g1 later trap", .wave = 4, .scene = Scene::TrapReaction, .side = g1, .before = Before::ordinary,
     .said = {{1, 3500, kBubbleWrap, 2, "God will help me through this, as He always has.", -1, nullptr,
               "trusts in God's help"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g1 first harvest", .wave = 4, .scene = Scene::TrapReaction, .side = g1, .kind = Kind::harvest,
     .said = {{1, 3500, 0, 1, "What is this abomination?!", -1, nullptr, "horror at the sight"},
              {1, 3500, 0, 1, "This is an offence to God!", -1, nullptr, "he protests"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g1 later harvest", .wave = 4, .scene = Scene::TrapReaction, .side = g1, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{1, 3500, 0, 1, "Sigh...", -1, nullptr, "a sigh"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g2 first trap", .wave = 4, .scene = Scene::TrapReaction, .side = g2,
     .said = {{2, 3500, 0, 1, "{1}! Help me, please!", -1, nullptr, "calls the high priest for help, by name"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}}},
    {.name = "w4 g2 later trap", .wave = 4, .scene = Scene::TrapReaction, .side = g2, .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "Not again...", -1, nullptr, "disbelief"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}}},
    {.name = "w4 g2 first harvest", .wave = 4, .scene = Scene::TrapReaction, .side = g2, .kind = Kind::harvest,
     .said = {{2, 3500, kBubbleWrap, 1, "Please, not this!", -1, nullptr, "he pleads"},
              {2, 3500, 0, 1, "Open the door! Let me out!", -1, nullptr, "shouts for the door to be opened"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}}},
    {.name = "w4 g2 later harvest", .wave = 4, .scene = Scene::TrapReaction, .side = g2, .kind = Kind::harvest,
     .before = Before::harvest,
     .said = {{2, 3500, 0, 1, "Open the door! Let me out!", -1, nullptr, "shouts for the door to be opened"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}}},
    // Trap conclusions; the priest fallen at the high priest's side is
    // brought back once, mourned after.
    {.name = "w4 pair after a first trap", .wave = 4, .scene = Scene::TrapConclusion,
     .said = {{2, 3500, kBubbleWrap, 2, "I'm hurt, Your Grace. I can't go on like this.", -1, nullptr,
               "despairs of his wounds"},
              {1, 3500, kBubbleWrap, 2, "You can. God and I stand by you, my son.", -1, nullptr,
               "encouragement: he and God stand by him"},
              {2, 4000, 0, 1, "Y-yes, Your Grace.", -1, nullptr, "a shaky assent"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 pair after a later trap", .wave = 4, .scene = Scene::TrapConclusion, .before = Before::ordinary,
     .said = {{1, 2000, 0, 1, "Courage. Onward.", -1, nullptr, "a brief word of encouragement"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 priest mourns at a trap", .wave = 4, .scene = Scene::TrapConclusion, .dies_in = {1},
     .said = {{2, 2000, 0, 1, "Your Grace... no!", -1, nullptr, "despair at the loss"},
              {2, 4000, kBubbleWrap, 3, "I will prove I have courage. For you, Your Grace.", -1, nullptr,
               "resolves to prove his courage"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm, "standby"}}},
    {.name = "w4 the cross at a trap", .wave = 4, .scene = Scene::TrapConclusion, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "It is time to use the holy cross.", -1, nullptr,
               "resolves to use the holy cross"},
              {1, 3500, kBubbleWrap, 3, "Holy cross, by the Light, give this soul back to us!", -1, nullptr,
               "a prayer to the cross to revive the priest"},
              {2, 3500, kBubbleWrap, 1, "Wh-where am I?", -1, nullptr, "dazed, wonders where he is"},
              {1, 3500, kBubbleWrap, 2, "The holy cross has brought you back, {2}.", -1, nullptr,
               "the holy cross has brought him back, by name"},
              {2, 3500, kBubbleWrap, 1, "I was... dead?!", -1, nullptr, "shocked disbelief at having been dead"},
              {1, 3500, kBubbleWrap, 3, "You were. Now stand, and let us destroy this evil.", -1, nullptr,
               "confirms it, urges him on against the evil"}},
     .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 high priest mourns at a trap", .wave = 4, .scene = Scene::TrapConclusion, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 2, "The holy cross has no power left to give.", -1, nullptr,
              "the holy cross cannot be used again"},
              {1, 3500, kBubbleWrap, 3, "Forgive me, {2}. I could not save you twice.", -1, nullptr,
               "an apology to the priest, by name"},
              {1, 3500, kBubbleWrap, 3, "I will finish our mission, and then I will bury you.", -1, nullptr,
               "a vow to finish the mission and bury him"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm, "standby"}},
     .cross_spent = true},
    {.name = "w4 g1 after a first trap", .wave = 4, .scene = Scene::TrapConclusion, .side = g1,
     .said = {{1, 3500, 0, 1, "Sigh... that was close.", -1, nullptr, "a sigh"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w4 g1 after a later trap", .wave = 4, .scene = Scene::TrapConclusion, .side = g1,
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Ugh...", -1, nullptr, "a groan"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}},
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w4 g2 after a first trap", .wave = 4, .scene = Scene::TrapConclusion, .side = g2,
     .said = {{2, 5500, kBubbleWrap, 3, "I nearly died... I don't want to die in this place!", -1, nullptr,
               "fears for his life"}},
     .during = Status::Relieved, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w4 g2 after a later trap", .wave = 4, .scene = Scene::TrapConclusion, .side = g2,
     .before = Before::ordinary,
     .said = {{2, 3500, 0, 1, "Ohh...", -1, nullptr, "a moan"}},
     .during = Status::Relieved, .after = {{2, Status::Calm}},
     .stands = {{2, 1, Status::Calm}}},
    // Amulets.
    {.name = "w4 pair amulet", .wave = 4, .scene = Scene::AmuletReaction,
     .said = {{1, 3500, kBubbleWrap, 3, "Look, {2}: the demon's amulet. Help me destroy it.", -1, nullptr,
              "points out the amulet to the priest"},
              {2, 3500, 0, 1, "I-I'll try.", -1, nullptr, "a short hesitant reply"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w4 priest alone amulet", .wave = 4, .scene = Scene::AmuletReaction, .dead = {1},
     .said = {{2, 3500, 0, 1, "Is this what we came for?", -1, nullptr,
               "wonders whether this is the thing they came for"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone amulet", .wave = 4, .scene = Scene::AmuletReaction, .dead = {2},
     .said = {{1, 3500, 0, 1, "Thank God, there it is!", -1, nullptr, "glad to have found it"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g1 amulet", .wave = 4, .scene = Scene::AmuletReaction, .side = g1,
     .said = {{1, 3500, 0, 1, "Thank God, there it is!", -1, nullptr, "glad to have found it"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g2 amulet", .wave = 4, .scene = Scene::AmuletReaction, .side = g2,
     .said = {{2, 3500, 0, 1, "Is this what we came for?", -1, nullptr,
               "wonders whether this is the thing they came for"}},
     .during = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}}},
    {.name = "w4 priest mourns at an amulet", .wave = 4, .scene = Scene::AmuletConclusion, .dies_in = {1},
     .said = {{2, 4500, kBubbleWrap, 2, "Your Grace! No... I will prove my courage.", -1, nullptr,
              "calls out to the high priest, despairs, resolves to prove his courage"}},
     .during = Status::Attrctd, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm, "standby"}}},
    {.name = "w4 high priest mourns at an amulet", .wave = 4, .scene = Scene::AmuletConclusion, .dies_in = {2},
     .said = {{1, 4500, kBubbleWrap, 3, "Forgive me, {2}. I will finish our mission and bury you.", -1, nullptr,
              "apologises, by name; vows to finish the task and bury him"}},
     .during = Status::Attrctd, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm, "standby"}},
     .cross_spent = true},
    // The monster.
    {.name = "w4 pair monster alarm", .wave = 4, .scene = Scene::MonsterAlarm,
     .said = {{1, 1400, 0, 1, "A hell beast!", -1, nullptr, "the high priest's shout"},
              {2, 1400, 0, 1, "I'm a dead man!", -1, nullptr, "the priest's shout"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}}},
    {.name = "w4 g1 monster alarm", .wave = 4, .scene = Scene::MonsterAlarm, .side = g1,
     .said = {{1, 1500, 0, 1, "A hell beast!", -1, nullptr, "the high priest's shout"}},
     .during = Status::Panic,
     .stands = {{1, -1, Status::Panic}}},
    {.name = "w4 g2 monster alarm", .wave = 4, .scene = Scene::MonsterAlarm, .side = g2,
     .said = {{2, 1500, 0, 1, "I'm a dead man!", -1, nullptr, "the priest's shout"}},
     .during = Status::Panic,
     .stands = {{2, -1, Status::Panic}}},
    {.name = "w4 pair after the monster", .wave = 4, .scene = Scene::MonsterConclusion,
     .said = {{2, 3500, kBubbleWrap, 2, "It nearly killed us, Your Grace!", -1, nullptr,
               "shaken that they were nearly killed"},
              {1, 3500, kBubbleWrap, 2, "Nonsense. God was with us. Come.", -1, nullptr,
               "contradicts him and urges him on"}},
     .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w4 priest mourns after the monster", .wave = 4, .scene = Scene::MonsterConclusion, .dies_in = {1},
     .said = {{2, 4000, kBubbleWrap, 2, "Your Grace! No... I will prove my courage.", -1, nullptr,
              "calls out to the high priest, despairs, resolves to prove his courage"}},
     .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm, "standby"}}},
    {.name = "w4 high priest mourns after the monster", .wave = 4, .scene = Scene::MonsterConclusion, .dies_in = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "Forgive me, {2}. I will finish our mission and bury you.", -1, nullptr,
              "apologises, by name; vows to finish the task and bury him"}},
     .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm, "standby"}},
     .cross_spent = true},
    {.name = "w4 g1 after the monster", .wave = 4, .scene = Scene::MonsterConclusion, .side = g1,
     .said = {{1, 3500, 0, 1, "Bless us.", -1, nullptr, "a short blessing"}},
     .during = Status::Relieved, .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w4 g2 after the monster", .wave = 4, .scene = Scene::MonsterConclusion, .side = g2,
     .said = {{2, 3500, kBubbleWrap, 2, "I'm nearly dead... I can't take this.", -1, nullptr, "he is nearly dead"}},
     .during = Status::Relieved, .after = {{2, Status::Calm}},
     .stands = {{2, -1, Status::Calm}}},
    // Doors, the join, the crazed priest, the game over.
    {.name = "w4 g1 locked door", .wave = 4, .scene = Scene::LockedDoor, .side = g1,
     .said = {{1, 3500, 0, 1, "Hm... locked?", -1, nullptr, "a puzzled murmur"}},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w4 g2 locked door", .wave = 4, .scene = Scene::LockedDoor, .side = g2,
     .said = {{2, 3500, 0, 1, "Why is this door locked?", -1, nullptr, "asks why the door is locked"}},
     .during = Status::Calm,
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w4 join", .wave = 4, .scene = Scene::Join,
     .said = {{2, 3500, kBubbleWrap, 3, "Your Grace! Please, don't leave me alone again!", 2, nullptr,
              "relieved to find him, begs not to be left alone"},
              {1, 3500, kBubbleWrap, 2, "We stay together from now on, my son.", 2, nullptr,
               "agrees that they stay together"}},
     .after = {{1, Status::Calm}, {2, Status::Calm}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w4 join at the priest's body, the cross spent", .wave = 4, .scene = Scene::Join, .dead = {2},
     .said = {{1, 3500, kBubbleWrap, 3, "Forgive me, {2}. I will finish our mission and bury you.", -1, nullptr,
              "apologises, by name; vows to finish the task and bury him"}},
     .after = {{1, Status::Calm}},
     .stands = {{1, -1, Status::Calm, "dead"}},
     .cross_spent = true},
    {.name = "w4 crazy battle", .wave = 4, .scene = Scene::CrazyBattle,
     .said = {{1, 1400, 0, 1, "What has the evil done to you?!", -1, nullptr,
              "dismayed at what the evil has done to the priest"}},
     .during = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {2, -1, Status::Crazy}}},
    {.name = "w4 game over group 1", .wave = 4, .scene = Scene::GameOver, .side = g1,
     .said = {{1, 1000, 0, 1, "Your end has come, demon.", -1, nullptr, "the high priest, satisfied"}},
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w4 game over group 2", .wave = 4, .scene = Scene::GameOver, .side = g2,
     .said = {{2, 1000, 0, 1, "It's over... thank God.", -1, nullptr, "relieved that it is over"}},
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w4 game over together", .wave = 4, .scene = Scene::GameOver,
     .said = {{1, 1000, 0, 1, "Your end has come, demon.", -1, nullptr, "the high priest, satisfied"},
              {2, 1000, 0, 1, "It's over... thank God.", -1, nullptr, "relieved that it is over"}},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    // ================================================================ every wave: an amulet after another was broken
    {.name = "w1 g1 amulet pair, another broken", .wave = 1, .scene = Scene::AmuletReaction, .side = g1,
     .before = Before::ordinary,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w1 g2 amulet 4 alone, another broken", .wave = 1, .scene = Scene::AmuletReaction, .side = g2, .dead = {3},
     .before = Before::ordinary,
     .stands = {{4, -1, Status::Attrctd}}},
    {.name = "w1 joined amulet four, another broken", .wave = 1, .scene = Scene::AmuletReaction,
     .before = Before::ordinary,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 g2 amulet pair, another broken", .wave = 2, .scene = Scene::AmuletReaction, .side = g2,
     .before = Before::ordinary,
     .stands = {{3, 1, Status::Attrctd}, {4, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet lone, another broken", .wave = 2, .scene = Scene::AmuletReaction, .dead = {2, 3, 4},
     .before = Before::ordinary,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w3 amulet trio, another broken", .wave = 3, .scene = Scene::AmuletReaction, .before = Before::ordinary,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w3 amulet pair, another broken", .wave = 3, .scene = Scene::AmuletReaction, .dead = {1},
     .before = Before::ordinary,
     .stands = {{2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w4 pair amulet, another broken", .wave = 4, .scene = Scene::AmuletReaction, .before = Before::ordinary,
     .said = {{2, 3500, kBubbleWrap, 3, "Breaking this one will weaken the evil, won't it?", -1, nullptr,
              "hopes its destruction will weaken the evil"}},
     .during = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w4 priest alone amulet, another broken", .wave = 4, .scene = Scene::AmuletReaction, .dead = {1},
     .before = Before::ordinary,
     .said = {{2, 3500, kBubbleWrap, 2, "Another one? How many does this demon have?", -1, nullptr,
              "dismayed that there is yet another"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w4 high priest alone amulet, another broken", .wave = 4, .scene = Scene::AmuletReaction, .dead = {2},
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Another one.", -1, nullptr, "he has found another"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g1 amulet, another broken", .wave = 4, .scene = Scene::AmuletReaction, .side = g1,
     .before = Before::ordinary,
     .said = {{1, 3500, 0, 1, "Another one.", -1, nullptr, "he has found another"}},
     .during = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w4 g2 amulet, another broken", .wave = 4, .scene = Scene::AmuletReaction, .side = g2,
     .before = Before::ordinary,
     .said = {{2, 3500, kBubbleWrap, 2, "Another one? How many does this demon have?", -1, nullptr,
              "dismayed that there is yet another"}},
     .during = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
};
// clang-format on

class LineTableLevel14 : public SplitLineTable<Level14Test, Row> {
protected:
    // Wave 3 walks as one group of three from the start; wave 4's two
    // search apart, one in each group.
    Who members_of(int wave, int side) const override {
        // The side is ignored here, as wave 3 has no second group to ask for. Its rows leave side
        // at joined, so group_of() gives 0 for them, and open() must not try to bring groups
        // together for this wave.
        if (wave == 3) return {1, 2, 3};
        // Group 1 is the high priest and group 2 his priest, so a "pair" row of this wave is the
        // joined case, {1, 2}. The braces matter: Who{1} is a list holding visitor 1, while Who(1)
        // would be a list of one element with the value 0.
        if (wave == 4) return side == g1 ? Who{1} : side == g2 ? Who{2} : Who{1, 2};
        // Waves 1 and 2 share this split: side g2 gives {3, 4}, joined gives all four. The
        // deserter, speaker 5 in the intro of wave 1, belongs to no group and is left out; the
        // test body adds him by hand for the intro. The list is the full roster and takes no
        // account of who has fallen.
        return side == g1 ? Who{1, 2} : side == g2 ? Who{3, 4} : Who{1, 2, 3, 4};
    }
    // Works because the values of Side are the group numbers themselves: g1 is 1, g2 is 2, and
    // joined is 0. Side is an unscoped enum, so it turns into an int without a cast, here and
    // where the locked-door scene passes a Side to put_in() as the group. Renumbering the
    // enumerators would change which group the rows play.
    int group_of(const Row& r) const override { return r.side; }

    // Gives the living visitors so many hit points that traps, amulets and monster do not kill
    // them by accident. It can only reach visitors that already exist, which is why open() calls
    // it after the intro, and it comes ahead of everything that could hurt them. Deaths are then
    // brought about on purpose, by fall(), by kill() or by the weakened points in the monster
    // scene.
    static void toughen() {
        // Visitor numbers start at 1. Waves 3 and 4 have fewer than four visitors, so an empty
        // slot has to be passed over before anything is asked of it, and the dead are left out so
        // that nobody who has fallen gets points back.
        for (int i = 1; i <= 4; ++i)
            if (gs().enemy[i] && !is_dead(i)) gs().enemy_currentHP[i] = kTough;
    }
    // Taken over and standing at work: striking, or (come late to his post)
    // standing by while another strikes (a blow left over from an earlier
    // episode does not count, nor one shown on him while he walks).
    static bool attacking(const Who& who) {
        // Set once somebody is seen striking, and needed apart from the vetoes in the loop: a
        // group that merely stands by passes all of those. Visitor 1 in "attack" with visitor 2 in
        // "standby" counts as attacking; both in "standby" does not.
        bool strikes = false;
        // One living visitor who is not yet at his post is enough to make the whole answer false,
        // so the scene waits for the last of the group to arrive. The order of the visitors does
        // not affect the result.
        for (int i : who) {
            // The fallen show neither of the two sequences for good, and without this skip a
            // single body in the list would hold the answer at false until the time limit ran out.
            if (is_dead(i)) continue;
            // Taken once into a string, so that the tests below all judge the same value. The
            // visitor is used without a check for an empty slot, which means that callers may pass
            // only visitors of the current wave; the calls in play() pass alive().
            const std::string seq = gs().enemy[i]->sequence();
            // The status test is what tells a new episode from an old one. A visitor who has been
            // through an earlier conclusion is Calm again, and may still show a blow from it; he
            // counts as working only after the new trap or amulet has changed his status, which
            // the reaction rows expect to be Attrctd.
            if ((seq != "attack" && seq != "standby") || has_status(i, Status::Calm)) return false;
            // Someone who is still being carried along by a movement has not reached his place,
            // whatever his sequence says. Ending the wait on him would cut the row short, and the
            // check of how the visitors stand would find him on the way.
            if (plat::being_moved(gs().enemy[i])) return false;
            // Gathers with "or", so a striker found early is not forgotten when the next visitor
            // only stands by. The loop goes on after a striker is found because a later visitor
            // can still turn the answer to false.
            strikes = strikes || seq == "attack";
        }
        // False for an empty list, or one where everybody is dead: no striker was seen. A wait on
        // this condition then runs into its limit and does not succeed on an empty room.
        return strikes;
    }
    // The visitors fall, their last words said, the groups held again.
    void fall(const Who& who) {
        // Many rows name no dead. For these nothing may happen at all: no time passes and the
        // groups stay exactly as the previous step left them.
        if (who.empty()) return;
        // These are the dead of the row's "dead" list, who fall before the scene and away from it.
        // Those of "dies_in" take another way, through kill() in the middle of play(). Whatever is
        // said over this death is heard before open() clears the ear, and so does not count
        // against the row.
        bury(who, 2500);
        // Holding everybody once more restores the state that the rest of open() and the start of
        // play() rely on: the survivors wait, and go nowhere until a scene moves them. Without it
        // a survivor set walking by the death could reach another room before the scene begins.
        hold_all();
    }
    // Writes straight into the game state what the group is supposed to have lived through, so
    // that a "later" row need not play an earlier trap or an earlier loss. Called from open()
    // after the groups have met and the dead have fallen, since the flags have to be those of the
    // group that goes into the scene. An amulet reaction gets nothing here: its history is made by
    // really breaking another amulet.
    void set_history(const Row& r) {
        auto& s = gs();
        // Group 2 keeps its own record of traps while the groups are apart; group 1 and the joined
        // group share the other one. For side g2 the flag goes into trap_triggered_group2, for
        // side g1 into trap_triggered, and for a joined row into trap_triggered whatever gid()
        // gives. It has to be a reference: with plain auto the marks below would land in a copy
        // and a "later" row would hear the first-time line.
        auto& met = gid() == 2 && r.side != joined ? s.trap_triggered_group2 : s.trap_triggered;
        // Nothing is cleared in this branch. A row with before nothing relies on the wave having
        // met no trap so far, which holds because the groups were held through the whole set-up.
        if (r.scene == Scene::TrapReaction) {
            // Marks the same trap number that open() built, so the reaction takes it for a
            // repeated one. In "w1 g1 pair later trap" the lead then says "Another one!" where the
            // first-trap row expects "Stay close. Something stirs."
            if (r.before == Before::ordinary) met[kGasRoom] = true;
            // The harvest has a mark of its own, because the visitors react to their first harvest
            // apart from their first ordinary trap. In "w1 g1 pair later harvest" this mark turns
            // the remark about the reeking room into silence.
            if (r.before == Before::harvest) met[kBloodHarvest] = true;
        }
        // Passed as true or false, so a first-time row sets the state as firmly as a later one.
        // With before nothing it is false and "w1 g1 both live first" hears visitor 2 ask about
        // the thing; with ordinary it is true and "w1 g1 both live later" expects no line. The
        // trap's reaction is still played before the conclusion, but nobody listens to it.
        if (r.scene == Scene::TrapConclusion) groups::mark_first_trap_talk(gid(), r.before != Before::nothing);
        // For an amulet conclusion "before" stands for an earlier loss at an amulet, not for an
        // amulet already broken. False gives the exchange of two lines in "w1 joined amulet first
        // exchange"; true gives the single "Steady, all of you. Keep your faith." of "w1 joined
        // amulet later death". Nobody has to die twice to reach the second case.
        if (r.scene == Scene::AmuletConclusion) s.killed_in_amulet = r.before != Before::nothing;
    }

    // The build phase as the scene needs it, by taps; the wave started and
    // its intro skipped, the groups held in room 3.
    void open(const Row& r) {
        // Bound by reference, as in the other helpers here: the gold and the blood written below
        // have to reach the running game, not a copy of its state.
        auto& s = gs();
        // Amulets are placed on the way into the level by a helper that enters it as well, while
        // traps and the monster are put up after a plain enter(). That is why the two ways of
        // opening a level are separate branches and enter() appears in only one of them.
        if (r.scene == Scene::AmuletReaction || r.scene == Scene::AmuletConclusion) {
            // The scene's own amulet goes into kAmuletRoom, where play() later expects
            // Amulet::Destruction. Room 8 gets the prosperity amulet, the one that break_another()
            // has the visitors destroy first. It is placed for every amulet row, though a row
            // without an earlier amulet never sends anybody to it.
            enter_and_place_amulets(kAmuletRoom, 8, 14);
            // Both branches start the wave as their last step, so that amulets, trap or monster
            // are in place before a visitor takes his first step.
            start_row_wave();
        } else {
            // Has to come before the stocks are written, since those belong to the level that has
            // been entered, and before the taps of build() and summon(), which need the level on
            // screen.
            enter();
            // A stock large enough that the price of one trap or one monster does not decide
            // whether the tap is obeyed. Like the blood below, it is written after the level is
            // entered and before anything is built.
            s.gold = 20000;
            s.magic_blood = 20000;
            // Two of the three scenes use the trap as the thing that is met, in kTrapRoom (12).
            // The locked door uses it as a means: standing in room 2, it shuts the other group in,
            // and the row's own group finds the door closed. So a harvest reaction calls build(10,
            // 12) and a locked-door row build(1, 2). The remaining scenes of this branch get no
            // trap, so none can interrupt them.
            if (r.scene == Scene::TrapReaction || r.scene == Scene::TrapConclusion || r.scene == Scene::LockedDoor)
                build(r.kind == Kind::harvest ? kBloodHarvest : kGasRoom, r.scene == Scene::LockedDoor ? 2 : kTrapRoom);
            // The alarm and the conclusion are two parts of the same fight and need the same
            // monster in the same room. It is summoned before the wave starts, so it already waits
            // in room 9 when play() brings the group there.
            if (r.scene == Scene::MonsterAlarm || r.scene == Scene::MonsterConclusion) summon(1, kMonsterRoom);
            // Closes the build phase. What the scene needs has to stand by now, because the lines
            // that follow deal with visitors and no longer with the castle.
            start_wave(r.wave);
        }
        // An intro row wants the wave exactly as it starts, with its first line still to come.
        // Skipping, toughening and clearing the ear would all destroy what play() is about to
        // hear. Nothing is lost by leaving early, as the intro rows name no side, no dead and no
        // history.
        if (r.scene == Scene::Intro) return;
        // From here on the visitors exist and are held, and the steps below may change their hit
        // points, move them and bury them. Lines of the intro that are still heard on the way are
        // wiped by the clearing at the end.
        skip_intro(1400, Held::after_a_step);
        // Ahead of the meeting, the deaths and the breaking of another amulet. The last of these
        // is a long bout of blows that the visitors have to outlive in order to play the scene
        // itself afterwards.
        toughen();
        // A joined row needs the two groups of waves 1, 2 and 4 to become one before the scene
        // starts. The join scene is excepted because there the meeting is the thing to be heard,
        // and play() brings it about itself. Wave 3 is excepted because it is one group from its
        // start. For "w4 crazy battle", which names no side, the two priests therefore walk
        // together before one of them is crazed.
        if (r.side == joined && r.scene != Scene::Join && r.wave != 3) {
            // Happens while everybody is still alive. In "w1 joined lone 3 first harvest" all four
            // join and only then do 1, 2 and 4 fall, so that visitor 3 is the last of a joined
            // group. With the deaths first, group 1 would be gone and there would be nobody for
            // him to join.
            meet(r.wave);
            // Waits out the lines of the join until the group is held as one. A failed assertion
            // inside a helper leaves only that helper, so the macro is needed to make open() stop
            // here as well; the test body then sees the failure and does not play the scene.
            ASSERT_NO_FATAL_FAILURE(held_as_one(20000));
        }
        // After the meeting, for the reason that the joined group must exist first, and before the
        // history, so that the flags are written for the group in its final make-up. It does
        // nothing for a row without dead.
        fall(r.dead);
        // Written as late as possible: the wave has started, the groups are as the scene wants
        // them, and what is set here is not touched again by the steps of the set-up before it.
        set_history(r);
        // Tells wave 4 whether the holy cross has been used. It is written for every row past the
        // intro, false as well as true. In "w4 the cross at a trap" it is false, and the priest
        // who falls is brought back; in "w4 high priest mourns at a trap" the same death with the
        // latch set brings the mourning lines. It follows the deaths above, so those cannot change
        // the value the scene starts with.
        scenario()->resurrection_latch = r.cross_spent;
        // Here the earlier amulet is destroyed in play and not merely noted by a flag. It comes
        // after the deaths, so the amulet is broken by the same survivors who then react to the
        // next one, and before the ear is cleared, because they talk while they do it. An amulet
        // conclusion with before ordinary does not come this way: for it set_history() has set the
        // flag.
        if (r.scene == Scene::AmuletReaction && r.before == Before::ordinary) break_another();
        // Forgets all that was said during the set-up: the rest of the intro, the lines of a join,
        // last words and the talk over another amulet. The comparison with the row's lines covers
        // the scene alone because of this, so any new step of the set-up in which somebody may
        // speak belongs above this line.
        ear.clear();
    }

    // Drives the scene that open() has prepared and stops at the moment the row's statuses and
    // poses describe. Two ways of letting time pass are mixed on purpose: the step_ calls hear
    // what is said, deaf_until() passes over it. It returns nothing, as the ASSERT macros require
    // of a function that uses them, so the caller has to ask HasFatalFailure() afterwards.
    void play(const Row& r) {
        auto& s = gs();
        // Every case ends in its own return and there is no default, so a compiler that warns
        // about unhandled enumerators can point out a Scene that was added without a course of
        // play.
        switch (r.scene) {
        case Scene::Intro:
            // The end of the intro is taken from the game, through released(), and not from the
            // sum of the row's line lengths. A wrong length in a row therefore shows up as a wrong
            // line and does not cut the listening short.
            hear_intro([] { return released(); }, 300);
            return;
        case Scene::TrapReaction:
        case Scene::AmuletReaction:
            // The walk to the room is already heard. The reaction is spoken as the trap is sprung
            // or the amulet found, before the first blow, so listening from the start of the blows
            // would miss it.
            bring_to(r.scene == Scene::TrapReaction ? kTrapRoom : kAmuletRoom);
            // Blows mark the end of a reaction: by then the lines of the scene have come up, and
            // the visitors have reached the places the row describes. The lambda asks alive()
            // afresh at each check. The result is not asserted, for the row is judged by what was
            // said and by how the visitors stand.
            step_until([&] { return attacking(alive()); }, 20000);
            // A short while longer, so that a line which comes up together with the first blow is
            // still heard and the poses are read from visitors already at work.
            step_for(300);
            return;
        case Scene::TrapConclusion:
        case Scene::AmuletConclusion: {
            // The trap and the amulet conclusion have the same course and differ in the room and
            // in how one tells that the thing is gone. This flag makes both choices, so that the
            // two cannot fall out of step.
            const bool trap = r.scene == Scene::TrapConclusion;
            // The whole episode is played, from the arrival on, because the conclusion belongs to
            // an episode in progress: it depends on who came in and who fell there.
            bring_to(trap ? kTrapRoom : kAmuletRoom);
            // The reaction has rows of its own, so its lines go by unheard. The kill below has to
            // wait for this moment: somebody who falls before the group is at work would not have
            // fallen in the episode. When no attack comes, the rest of the scene would have no
            // meaning, and hence an ASSERT.
            ASSERT_TRUE(deaf_until([&] { return attacking(alive()); }, 20000)) << "no attack";
            // The timing makes these deaths different from those in "dead": they happen while the
            // trap or the amulet is being fought, and the conclusion mourns them. In "w1 joined 2
            // died first" visitor 2 falls here, and 3 and 1 speak about it once the trap is gone.
            // The survivors go on striking, so the row must leave at least one of them.
            kill(r.dies_in);
            // Asks whether the thing under attack is still there. A trap is looked for as any
            // content of room 12, since the row's trap is all that was built there; the amulet is
            // looked for by its kind in room 6. An emptied room compares unequal to
            // Amulet::Destruction, so no separate test for emptiness is needed. Captured by
            // reference, it looks at the live state at each call.
            auto standing = [&] {
                return trap ? s.room_container[kTrapRoom].has_value()
                            : s.room_container[kAmuletRoom] == Amulet::Destruction;
            };
            // The limit is long because the survivors have to beat the thing down with their own
            // blows, possibly one of them alone. Hit points of a million keep them alive for it.
            // Lines spoken during the blows are not part of the conclusion and are passed over.
            ASSERT_TRUE(deaf_until([&] { return !standing(); }, 240000)) << "never destroyed";
            // The first line of the conclusion may follow at once on the destruction, so the ear
            // is turned to the scene before any more time is allowed to pass. Everything earlier
            // went by under deaf_until() and was not kept.
            ear.listen();
            // How long to go on listening depends on the row's own lines, which conclude() adds
            // up. It also holds the survivors as soon as they are handed back.
            conclude();
            return;
        }
        case Scene::MonsterAlarm:
            // The cry comes when the group meets the monster, so the ear is open during the whole
            // approach, unlike in the conclusion below.
            bring_to(kMonsterRoom);
            // Long enough for the whole cry: the alarms in the table last 1400 ms, or 1500 ms for
            // wave 4's priests apart. The end lies early in the fight, where the rows expect the
            // visitors still in Panic.
            step_for(1700);
            return;
        case Scene::MonsterConclusion: {
            // The same approach as for the alarm, but here the cries are left to the alarm rows
            // and not listened to.
            bring_to(kMonsterRoom);
            // The game keeps one flag for each group's fight, and the group's own is the one to
            // watch. Waiting for it to rise matters as much as waiting for it to fall later on:
            // before the fight has begun the flag is down, and the wait for its end would succeed
            // at once.
            ASSERT_TRUE(deaf_until([&] { return s.monster_battle_parallel[gid()]; }, 5000)) << "no fight";
            // Apart, and in wave 3, who falls is all the conclusion asks.
            const bool by_monster = r.side == joined && r.wave <= 2;
            // Taken by groups apart and by waves 3 and 4. For "w1 joined monster killed" the flag
            // is true and the test does not kill anybody itself: the loop below leaves that to the
            // monster. For "w3 monster pair" it is false and visitor 2 falls by kill().
            if (!by_monster) {
                // Lets the fight get under way, so that the death falls inside it and is not one
                // that came before. Nobody listens during this time.
                run_ms(1500);
                // With an empty list, as in the relief rows, the fight goes on with everybody
                // alive.
                kill(r.dies_in);
            }
            // The joined group's door opener, kept weak, is the monster's kill.
            ASSERT_TRUE(deaf_until([&] {
                // Repeated at every check of the wait, so points that rise again are pushed back
                // down. Whoever is to fall goes from 1000000 to 1 and the monster's next blow
                // finishes him. The "greater than 1" keeps the dead out of it: at 0 nothing is
                // written, where a plain assignment would put a fallen visitor back to 1. A
                // missing value counts as 0 and is left alone for the same reason.
                for (int i : r.dies_in)
                    if (by_monster && s.enemy_currentHP[i].value_or(0) > 1) s.enemy_currentHP[i] = 1;
                // Down again means that the fight of this group is over, whether somebody fell in
                // it or not. The group number is asked for at each check and not remembered from
                // the start of the fight.
                return !s.monster_battle_parallel[gid()];
            }, 240000)) << "the fight goes on";
            // Same turn as after a trap: cries and dying words of the fight are past, and the
            // relief or the mourning is about to be spoken.
            ear.listen();
            // For "w1 g2 monster 3 mourns 4, group 1 lives" the mourner is not handed back but
            // stays where he is, Sad; conclude() allows for that and does not count it as a
            // failure.
            conclude();
            return;
        }
        // Plays a door that is really shut, by a trap really sprung, instead of setting a flag.
        // Both groups are needed for it, which is why the locked-door rows are for groups apart.
        case Scene::LockedDoor: {
            // The other group is shut in room 2 by its trap; this one walks
            // left from room 3 toward that room's door.
            const Side other = r.side == g1 ? g2 : g1;
            // A copy, taken before anybody is moved: the same visitors in the same order are used
            // for the placing and for the positions below, while the other group is being shifted
            // about.
            const Who who = members();
            // Has to be switched on before the other group enters room 2, because the closing of
            // the door is recognized by its recorded call. A call made before the recording would
            // be missing from the count, and the wait below would run out.
            record_calls();
            // The full roster of the other group goes in, as a locked-door row names at most a
            // dead member of its own side. Side serves as the group number here: for a g1 row this
            // is put_in(2, {3, 4}, 2).
            put_in(2, members_of(r.wave, other), other);
            // The row's group must not set out before the door is shut, or it would walk through
            // and have nothing to remark on. What the trapped group says meanwhile is passed over.
            ASSERT_TRUE(deaf_until([&] { return call_count(CallName::CloseDoor) > 0; }, 10000));
            // Put in place only now, after the wait, so that the start of the walk is the same for
            // each row and does not depend on how long the door took.
            put_in(3, who, gid());
            // Runs over the list as it is, so a row with one dead and a full pair both get a fixed
            // starting order.
            for (size_t k = 0; k < who.size(); ++k) {
                // Counted from the left wall of room 3: the first in the list stands at 60, the
                // second at 80. They start near the door, so the walk is short, and 20 apart, so
                // that the first named arrives first.
                s.enemy[who[k]]->x = layout::room_left(3) + 60 + 20 * static_cast<double>(k);
                // Minus one is to the left, toward room 2. The facing has to be set before they
                // are sent on, because the walk goes the way they look; facing right they would
                // leave for the other side.
                set_facing(who[k], -1);
            }
            // The groups have been held since open(). Until they are released here, position and
            // facing have no effect.
            groups::walk_on(gid());
            // Covers the few steps to the door and the whole line there: the locked-door lines
            // last 3500 ms, which leaves 4500 ms for getting to it. The trapped group may speak in
            // this time too; the test body filters it out by listening to the row's members alone.
            step_for(8000);
            return;
        }
        // The one scene where the meeting is heard. open() has left the groups apart and the ear
        // clear, so the first line of the join is the first one kept.
        case Scene::Join:
            // Nothing may pass unheard after this, since the groups join in the very next frame.
            // For "w4 join at the priest's body, the cross spent" the same call brings the high
            // priest to the room where the dead priest is.
            meet(r.wave);
            // The joined group walks on as group 1, whatever group a survivor came from, and
            // walking again is the sign that the talk is over. The longest join in the table is
            // wave 2's, four lines of 3500 ms, 14000 in all, which fits the limit.
            step_until([&] { return walks_again(alive(), 1); }, 20000);
            // Stops them as they set off, so that the poses are read from visitors who stand and
            // not from ones in mid-stride.
            hold_all();
            return;
        // The state of being crazed is written directly, in place of whatever brings it about in
        // the game. What is tested is the answer of those who meet the crazed one.
        case Scene::CrazyBattle: {
            // The crazed one is the last of the wave's visitors: the acolyte or priest 4 in waves
            // 1 and 2, the priest 2 in wave 4. There he is a member of the row's own group, so "w4
            // crazy battle" expects the high priest alone to cry out and visitor 2 to stand there
            // as Crazy.
            const int crazed = r.wave == 4 ? 2 : 4;
            // Group 1 has to be in the room before the crazed one, because his place is worked out
            // from where visitor 1 stands.
            put_in(8, {1, 2}, 1);
            // In waves 1 and 2 this keeps visitor 3 out of the encounter: he stays in room 9,
            // while visitor 4 is taken from there into room 8 by the lines below.
            put_in(9, {3, 4}, 2);
            // Visitor 4 (wave 4: the priest, once they walk together),
            // crazed, stands in group 1's room.
            if (r.wave == 4) put_in(8, {1, 2}, 1);
            // A little way to the right of visitor 1, at his x plus 90, near enough to be met at
            // once. If visitor 1 stands at 500, the crazed one is put at 590.
            s.enemy[crazed]->x = s.enemy[1]->x + 90;
            // The position on screen and the room are kept separately. Without this the game would
            // still count visitor 4 in room 9 although he is drawn in room 8, and group 1 would
            // have no reason to cry out.
            s.enemy_room_pos[crazed] = 8;
            // Comes last on purpose: when the next frame looks for somebody crazed, he is already
            // in his place and in the right room.
            s.enemy_status[crazed] = Status::Crazy;
            // The cries last 1400 ms, so they are over shortly before the end, while the fight is
            // still on: the rows expect the others to be in Panic then.
            step_for(1700);
            return;
        }
        // Needs no trap, amulet or monster. The cheers are the same whichever way the room was
        // found, so the visitors are simply taken there.
        case Scene::GameOver:
            in_the_lords_room();
            // The cheers last 1000 ms each and are heard out, with 500 ms to spare. The rows give
            // no status for the speakers, only how they stand.
            step_for(1500);
            return;
        }
    }
    // The prosperity amulet in room 8 broken first by the same visitors,
    // who are then held.
    void break_another() {
        // The rooms' contents are read again at each check through this reference, so the wait
        // below sees the amulet go.
        auto& s = gs();
        // Room 8 is where open() placed the prosperity amulet, so the two numbers belong together.
        // The scene's own amulet in room 6 is left untouched for play().
        bring_to(8);
        // Any change in room 8 ends the wait, an emptied room included, since an empty value is
        // unequal to Prosperity. A failure here leaves just this helper: open() goes on to clear
        // the ear, and the test body then finds the fatal failure and does not play the scene.
        ASSERT_TRUE(deaf_until([&] { return s.room_container[8] != Amulet::Prosperity; }, 240000));
        // The amulet's own conclusion has to run its course first. Broken off in the middle, its
        // lines or its return to Calm would spill over into the scene, and the row would hear talk
        // that belongs to the other amulet.
        ASSERT_TRUE(deaf_until([&] { return walks_again(alive(), gid()); }, 20000));
        // Caught as they leave, so that play() can take them to the next amulet from a standstill,
        // like the visitors of rows that have no earlier amulet.
        hold_all();
        // Held mid-stride or mid-blow: they stand.
        for (int i : alive()) poses().show_still(i, Seq::Standby);
        // Lets the change of pose take effect and any last movement die down before the ear is
        // cleared and the scene begins.
        run_ms(500);
    }
    // The groups brought together in one room: they join in the next frame.
    void meet(int wave) {
        // Wave 4's two are placed one by one, as each of them is a group by himself; waves 1 and 2
        // have a helper for two pairs. Wave 3 does not come here: open() leaves it out and it has
        // no join row.
        auto& s = gs();
        if (wave == 4) {
            // Each priest is entered under his own group number, 1 and 2. They have to arrive as
            // two groups, or there would be nothing to join.
            put_in(kJoinRoom, {1}, 1);
            put_in(kJoinRoom, {2}, 2);
            // Sets the priest 60 to the right of the high priest, so that the two meet without a
            // walk. Either may be missing from the castle, so both are checked before one is
            // placed by the other.
            if (s.enemy[2] && s.enemy[1]) s.enemy[2]->x = s.enemy[1]->x + 60;
            // In this wave the groups have to be given leave to join. It is given after both have
            // been placed, so the join finds them already side by side.
            groups::may_join(true);
        } else {
            pairs_meet_in(kJoinRoom);
        }
    }
    // The conclusion heard until it hands the group back (held at once) or,
    // for a survivor left waiting, until its lines are long over.
    void conclude() {
        // Adds up the time the row's lines should take, to know how long silence is still worth
        // waiting for. In "w4 the cross at a trap" six lines of 3500 ms make 21000, and the limit
        // below becomes 29000; a silent row has 0 and waits at most 8000.
        double total = 0;
        for (const Spoken& w : row().said) total += w.ms;
        // Being handed back and walking is the usual end, and the wait stops there however much of
        // the limit is left. Running out of time is no failure: some survivors are meant to stay
        // waiting, as in "w1 g2 monster 4 mourns 3, group 1 lives", where the one line of 3500 ms
        // gives 11500 ms and the row then expects him to be Sad.
        if (step_until([&] { return walks_again(alive(), gid()); }, total + 8000)) {
            // At once, in the moment they set off: a few frames later they would be on their way
            // out of the room, and the row's poses describe visitors who stand.
            hold_all();
            // A last short stretch with the ear still open, in which the held visitors come to
            // rest and a line too many would be noticed.
            step_for(200);
        }
    }
};

// Runs once for each row of the table. The scene is set up and played first, and everything is
// checked afterwards against what the ear kept and the state the game was left in: the lines, the
// status of each speaker, the statuses after and the poses. The checks use EXPECT, so one run
// shows all that is wrong with a row.
TEST_P(LineTableLevel14, Row) {
    // The parameter belongs to GoogleTest and outlives the test, so a reference is enough and the
    // row's lists are not copied.
    const Row& r = GetParam();
    // Stands before open(), so a row that play cannot reach costs nothing and appears in the
    // results as skipped, with its reason.
    if (r.unreachable) GTEST_SKIP() << r.unreachable;
    open(r);
    // An ASSERT that fails inside open() or one of its helpers returns from that function alone.
    // Without this check the scene would be played on a half-prepared castle, and its failures
    // would hide the first one.
    if (HasFatalFailure()) return;
    play(r);
    // For the same cause as above: if the scene broke off, for instance because the trap was never
    // destroyed, comparing its lines would only add noise to the report.
    if (HasFatalFailure()) return;
    // Only the scene's survivors: the fallen's last words are theirs.
    Who who = r.scene == Scene::Intro ? Who{1, 2, 3, 4, 5} : alive();
    // In these two scenes somebody outside the row's group is alive and may speak as well: the
    // group shut in room 2, or the crazed visitor and his companion. Taking the survivors as
    // listeners would count their lines, so only the row's own group is listened to.
    if (r.scene == Scene::LockedDoor || r.scene == Scene::CrazyBattle) who = members();
    // Checks the lines as a whole, their speakers and order included, and so an unexpected line
    // from one of these visitors fails the row just as a missing one does. For a row without lines
    // it demands silence.
    expect_said(ear, r.said, who);
    // Rows leave this out where nobody speaks, and where no single status is claimed for all
    // speakers. "w4 the cross at a trap", for one, has the high priest and a priest just back from
    // the dead taking turns.
    if (r.during) {
        // The status compared is the one noted with the line when it came up, not the present one:
        // by now the conclusions have set most speakers back to Calm. In "w1 g1 both live first"
        // the line is expected under Relieved and the visitor ends Calm.
        for (const Heard& h : ear.heard()) {
            // The same filter as for the lines themselves, so that the last words of the fallen or
            // the calls of the other group are not held to this row's status.
            if (!from(h, who)) continue;
            // The deserter of wave 1's intro is no visitor of the wave: it has no status.
            const std::optional<Status> want = h.speaker == 5 ? std::nullopt : r.during;
            // Both sides are optional values, and two empty ones are equal. For speaker 5 the
            // check therefore demands that no status was noted at all, while the priest's lines in
            // the same intro have to be Calm.
            EXPECT_EQ(h.status, want) << "visitor " << h.speaker << " as \"" << h.text << "\" came up";
        }
    }
    // Looks at the game as the scene left it, and only at the visitors the row lists. Usually that
    // is Calm for each survivor; a mourner left waiting for the other group is listed as Sad,
    // which shows that the conclusion has not released him.
    for (const auto& [i, status] : r.after) EXPECT_EQ(gs().enemy_status[i], status) << "visitor " << i << " after";
    // Read last, when play() has brought the visitors to rest or left them at work, so that
    // facing, status and pose are those of the end of the scene.
    expect_stands(r.stands);
}

// Makes a test case out of each row. The table is handed over whole, so a new row is run without
// being registered anywhere else.
INSTANTIATE_TEST_SUITE_P(LineTableLevel14, LineTableLevel14, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name and refuses duplicates, while the rows are named in words with
                             // spaces and commas, such as "w1 g1 locked door, 1 dead". The name is
                             // therefore converted first, and two rows should not differ in
                             // punctuation alone.
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
