// What level 14's visitors say, branch by branch: every handler of every
// wave, reached by playing it (traps built, amulets placed and the monster
// summoned by taps, visitors killed, groups put in rooms), heard frame by
// frame: who speaks, for how long, at what wrap and on how many lines, and
// the statuses the speakers hold while they speak and after.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/line_table.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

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
enum class Kind { ordinary, harvest };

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
    bool cross_spent = false;                           // wave 4: the holy cross used already
    const char* unreachable = nullptr;                  // why play cannot reach it, where it cannot
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

constexpr int kTrapRoom = 12, kAmuletRoom = 6, kMonsterRoom = 9, kJoinRoom = 7;
constexpr int kGasRoom = 1, kBloodHarvest = 10;
constexpr double kTough = 1e6;

// clang-format off
const Row rows[] = {
    // ================================================================ wave 1: the priest and his acolytes
    // The intro: the deserter (5) and the priest argue, the deserter runs
    // off with his last word up, the priest remarks on it and, after the
    // climb, sends the others off in two groups.
    {"w1 intro", 1, Scene::Intro, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{5, 4500, 240, 3, nullptr, 1}, {1, 3500, 240, 2, nullptr, 1}, {5, 4500, 240, 4, nullptr, 1},
      {1, 4500, 240, 3, nullptr, 1}, {5, 4500, 240, 3, nullptr, 1}, {1, 4500, 240, 3, nullptr, 1},
      {5, 3691, 240, 3, nullptr, 0}, {1, 3500, 240, 3, nullptr, 1}, {1, 5500, 240, 4, nullptr, 1}},
     Status::Calm},

    // Trap reactions apart: the pair's lead speaks at a first trap, a later
    // one and a first harvest; a lone member only the follower at a first
    // harvest.
    {"w1 g1 pair first trap", 1, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 g1 pair later trap", 1, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 g1 pair first harvest", 1, Scene::TrapReaction, g1, {}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 g1 pair later harvest", 1, Scene::TrapReaction, g1, {}, {}, Kind::harvest, Before::harvest, {}},
    {"w1 g1 lone 2 first harvest", 1, Scene::TrapReaction, g1, {1}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w1 g1 lone 1 first harvest", 1, Scene::TrapReaction, g1, {2}, {}, Kind::harvest, Before::nothing, {}},
    {"w1 g1 lone 1 first trap", 1, Scene::TrapReaction, g1, {2}, {}, Kind::ordinary, Before::nothing, {}},
    {"w1 g2 pair first trap", 1, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w1 g2 pair later trap", 1, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w1 g2 pair first harvest", 1, Scene::TrapReaction, g2, {}, {}, Kind::harvest, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w1 g2 lone 4 first harvest", 1, Scene::TrapReaction, g2, {3}, {}, Kind::harvest, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd},
    {"w1 g2 lone 3 first harvest", 1, Scene::TrapReaction, g2, {4}, {}, Kind::harvest, Before::nothing, {}},
    {"w1 g2 lone 4 first trap", 1, Scene::TrapReaction, g2, {3}, {}, Kind::ordinary, Before::nothing, {}},
    // Joined: the first named speaks at a first trap, wrapped at a first
    // harvest; the lone member at a first harvest.
    {"w1 joined four first trap", 1, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 joined four later trap", 1, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w1 joined 2 dead first trap", 1, Scene::TrapReaction, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 joined pair first harvest", 1, Scene::TrapReaction, joined, {1, 3}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Attrctd},
    {"w1 joined lone 3 first harvest", 1, Scene::TrapReaction, joined, {1, 2, 4}, {}, Kind::harvest, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w1 joined lone 3 first trap", 1, Scene::TrapReaction, joined, {1, 2, 4}, {}, Kind::ordinary, Before::nothing, {}},

    // Trap conclusions apart.
    {"w1 g1 both live first", 1, Scene::TrapConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w1 g1 both live later", 1, Scene::TrapConclusion, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w1 g1 1 mourns 2", 1, Scene::TrapConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, Status::Attrctd, {{1, Status::Calm}}},
    {"w1 g1 2 mourns 1", 1, Scene::TrapConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 2000, 240, 2}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w1 g1 2 fell elsewhere", 1, Scene::TrapConclusion, g1, {2}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}}},
    {"w1 g2 both live first", 1, Scene::TrapConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 3}}, Status::Rlved, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w1 g2 3 mourns 4, group 1 lives", 1, Scene::TrapConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w1 g2 3 mourns 4, group 1 gone", 1, Scene::TrapConclusion, g2, {1, 2}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w1 g2 4 mourns 3, group 1 lives", 1, Scene::TrapConclusion, g2, {}, {3}, Kind::ordinary, Before::nothing,
     {{4, 2000, 240, 2}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w1 g2 4 mourns 3, group 1 gone", 1, Scene::TrapConclusion, g2, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 2000, 240, 1}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w1 g2 3 fell elsewhere", 1, Scene::TrapConclusion, g2, {3}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{4, Status::Calm}}},
    // Joined: by who died in the episode and whether the first-time lines
    // were had.
    {"w1 joined nobody died", 1, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined 2 died first", 1, Scene::TrapConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {1, 3500, 260, 2}}, Status::Attrctd, {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined 1 and 2 died later", 1, Scene::TrapConclusion, joined, {}, {1, 2}, Kind::ordinary, Before::ordinary,
     {{3, 3500, 0}, {4, 3500, 240, 2}}, Status::Attrctd, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined 4 alone first", 1, Scene::TrapConclusion, joined, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w1 joined 1 alone later", 1, Scene::TrapConclusion, joined, {3, 4}, {2}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd, {{1, Status::Calm}}},

    // Amulet reactions.
    {"w1 g1 amulet pair", 1, Scene::AmuletReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w1 g1 amulet 2 alone", 1, Scene::AmuletReaction, g1, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Attrctd},
    {"w1 g1 amulet 1 alone", 1, Scene::AmuletReaction, g1, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w1 g2 amulet pair", 1, Scene::AmuletReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 1}}, Status::Attrctd},
    {"w1 g2 amulet 4 alone", 1, Scene::AmuletReaction, g2, {3}, {}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd},
    {"w1 g2 amulet 3 alone", 1, Scene::AmuletReaction, g2, {4}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w1 joined amulet four", 1, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w1 joined amulet three", 1, Scene::AmuletReaction, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w1 joined amulet pair", 1, Scene::AmuletReaction, joined, {1, 3}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Attrctd},
    {"w1 joined amulet lone", 1, Scene::AmuletReaction, joined, {1, 2, 3}, {}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd},

    // Amulet conclusions.
    {"w1 g1 amulet both live", 1, Scene::AmuletConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w1 g1 amulet 1 mourns 2", 1, Scene::AmuletConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 2000, 240, 2}}, Status::Attrctd, {{1, Status::Calm}}},
    {"w1 g1 amulet 2 mourns 1", 1, Scene::AmuletConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 2000, 240, 2}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w1 g1 amulet 2 fell elsewhere", 1, Scene::AmuletConclusion, g1, {2}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}}},
    {"w1 g2 amulet 3 mourns 4, group 1 lives", 1, Scene::AmuletConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 2000, 240, 2}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w1 g2 amulet 4 mourns 3, group 1 gone", 1, Scene::AmuletConclusion, g2, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 2000, 240, 1}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w1 joined amulet nobody died", 1, Scene::AmuletConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined amulet first exchange", 1, Scene::AmuletConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {2, 3500, 260, 2}}, Status::Attrctd, {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined amulet later death", 1, Scene::AmuletConclusion, joined, {}, {2}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd, {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined amulet one survivor", 1, Scene::AmuletConclusion, joined, {1, 2}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd, {{3, Status::Calm}}},

    // The monster: every member cries out, unwrapped, for 1400 ms.
    {"w1 g1 monster alarm", 1, Scene::MonsterAlarm, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}}, Status::Panic},
    {"w1 g2 monster alarm", 1, Scene::MonsterAlarm, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 1400, 0}, {4, 1400, 0}}, Status::Panic},
    {"w1 joined monster alarm", 1, Scene::MonsterAlarm, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}, {3, 1400, 0}, {4, 1400, 0}}, Status::Panic},
    // Its conclusions.
    {"w1 g1 monster relief", 1, Scene::MonsterConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w1 g1 monster 1 mourns 2", 1, Scene::MonsterConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Sad, {{1, Status::Calm}}},
    {"w1 g1 monster 2 mourns 1", 1, Scene::MonsterConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 4000, 240, 2}}, Status::Sad, {{2, Status::Calm}}},
    {"w1 g2 monster relief", 1, Scene::MonsterConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Rlved, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w1 g2 monster 3 mourns 4, group 1 lives", 1, Scene::MonsterConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Sad, {{3, Status::Sad}}},
    {"w1 g2 monster 3 mourns 4, group 1 gone", 1, Scene::MonsterConclusion, g2, {1, 2}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Sad, {{3, Status::Calm}}},
    {"w1 g2 monster 4 mourns 3, group 1 lives", 1, Scene::MonsterConclusion, g2, {}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 240, 2}}, Status::Sad, {{4, Status::Sad}}},
    {"w1 g2 monster 4 mourns 3, group 1 gone", 1, Scene::MonsterConclusion, g2, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Sad, {{4, Status::Calm}}},
    {"w1 joined monster killed", 1, Scene::MonsterConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {2, 3500, 240, 2}}, Status::Panic, {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined monster killed, one left", 1, Scene::MonsterConclusion, joined, {2, 3, 4}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Panic, {{1, Status::Calm}}},
    {"w1 joined monster none killed", 1, Scene::MonsterConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Panic, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 joined monster none killed, one left", 1, Scene::MonsterConclusion, joined, {1, 2, 3}, {}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Panic, {{4, Status::Calm}}},

    // Locked doors: the lowest living member, 3500 ms.
    {"w1 g1 locked door", 1, Scene::LockedDoor, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Calm},
    {"w1 g1 locked door, 1 dead", 1, Scene::LockedDoor, g1, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Calm},
    {"w1 g2 locked door", 1, Scene::LockedDoor, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 1}}, Status::Calm},
    // The join: speaker, answerer, speaker; one line when group 2 is gone.
    {"w1 join all alive", 1, Scene::Join, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}, {3, 3500, 240, 1}, {1, 4500, 240, 2}}, Status::Rlvd,
     {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 join 3 dead", 1, Scene::Join, joined, {3}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}, {4, 3500, 240, 1}, {1, 4500, 240, 2}}, Status::Rlvd,
     {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}}},
    {"w1 join 1 dead", 1, Scene::Join, joined, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}, {3, 3500, 240, 1}, {2, 4500, 240, 2}}, Status::Rlvd,
     {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w1 join group 2 gone", 1, Scene::Join, joined, {3, 4}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Rlvd, {{1, Status::Calm}, {2, Status::Calm}}},
    // The crazed visitor: visitors 1 and 2 cry out at once.
    {"w1 crazy battle", 1, Scene::CrazyBattle, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 240, 1}, {2, 1400, 240, 1}}, Status::Panic},
    // The lord's room found: every living member cheers, 1000 ms.
    {"w1 game over group 1", 1, Scene::GameOver, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {2, 1000, 0}}},
    {"w1 game over group 2, 3 dead", 1, Scene::GameOver, g2, {3}, {}, Kind::ordinary, Before::nothing,
     {{4, 1000, 0}}},
    {"w1 game over joined", 1, Scene::GameOver, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {3, 1000, 0}, {4, 1000, 0}}},

    // ================================================================ wave 2: the hunters and the priests
    {"w2 intro", 2, Scene::Intro, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3, nullptr, 1}, {3, 3500, 240, 3, nullptr, 3}, {1, 3500, 240, 3, nullptr, 1},
      {4, 3500, 240, 3, nullptr, 1}, {1, 4500, 240, 3, nullptr, 1}, {3, 3500, 240, 2, nullptr, 1},
      {1, 3500, 260, 2, nullptr, 1}},
     Status::Calm},

    // Trap reactions: wave 1's beats; group 1's lead wraps its first
    // harvest.
    {"w2 g1 pair first trap", 2, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w2 g1 pair later trap", 2, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w2 g1 pair first harvest", 2, Scene::TrapReaction, g1, {}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w2 g1 lone 2 first harvest", 2, Scene::TrapReaction, g1, {1}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w2 g1 lone 2 later harvest", 2, Scene::TrapReaction, g1, {1}, {}, Kind::harvest, Before::harvest, {}},
    {"w2 g2 pair first trap", 2, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w2 g2 pair later trap", 2, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w2 g2 pair first harvest", 2, Scene::TrapReaction, g2, {}, {}, Kind::harvest, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w2 g2 lone 4 first harvest", 2, Scene::TrapReaction, g2, {3}, {}, Kind::harvest, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd},
    {"w2 g2 lone 3 first trap", 2, Scene::TrapReaction, g2, {4}, {}, Kind::ordinary, Before::nothing, {}},
    {"w2 joined four first trap", 2, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w2 joined four later trap", 2, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w2 joined pair first harvest", 2, Scene::TrapReaction, joined, {2, 4}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w2 joined lone 2 first harvest", 2, Scene::TrapReaction, joined, {1, 3, 4}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},

    // Trap conclusions: the followers mourn as long as the leads.
    {"w2 g1 both live first", 2, Scene::TrapConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w2 g1 1 mourns 2", 2, Scene::TrapConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, Status::Attrctd, {{1, Status::Calm}}},
    {"w2 g1 2 mourns 1", 2, Scene::TrapConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 3}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w2 g1 1 fell elsewhere", 2, Scene::TrapConclusion, g1, {1}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{2, Status::Calm}}},
    {"w2 g2 both live first", 2, Scene::TrapConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Rlved, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w2 g2 both live later", 2, Scene::TrapConclusion, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {}, {}, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w2 g2 3 mourns 4, group 1 lives", 2, Scene::TrapConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w2 g2 3 mourns 4, group 1 gone", 2, Scene::TrapConclusion, g2, {1, 2}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w2 g2 4 mourns 3, group 1 lives", 2, Scene::TrapConclusion, g2, {}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 240, 2}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w2 g2 4 mourns 3, group 1 gone", 2, Scene::TrapConclusion, g2, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w2 joined nobody died", 2, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined 2 died first", 2, Scene::TrapConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {1, 3500, 0}}, Status::Attrctd, {{1, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined 3 died later", 2, Scene::TrapConclusion, joined, {}, {3}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 240, 1}}, Status::Attrctd, {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined 4 alone first", 2, Scene::TrapConclusion, joined, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w2 joined 2 alone later", 2, Scene::TrapConclusion, joined, {1, 4}, {3}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd, {{2, Status::Calm}}},

    // Amulet reactions: group 1 unwrapped, group 2's pair wrapped.
    {"w2 g1 amulet pair", 2, Scene::AmuletReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w2 g1 amulet 2 alone", 2, Scene::AmuletReaction, g1, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w2 g1 amulet 1 alone", 2, Scene::AmuletReaction, g1, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w2 g2 amulet pair", 2, Scene::AmuletReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Attrctd},
    {"w2 g2 amulet 4 alone", 2, Scene::AmuletReaction, g2, {3}, {}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Attrctd},
    {"w2 g2 amulet 3 alone", 2, Scene::AmuletReaction, g2, {4}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w2 joined amulet four", 2, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w2 joined amulet pair", 2, Scene::AmuletReaction, joined, {1, 2}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Attrctd},
    {"w2 joined amulet lone", 2, Scene::AmuletReaction, joined, {2, 3, 4}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},

    // Amulet conclusions: the mourners speak 3500 ms.
    {"w2 g1 amulet 1 mourns 2", 2, Scene::AmuletConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Attrctd, {{1, Status::Calm}}},
    {"w2 g1 amulet 2 mourns 1", 2, Scene::AmuletConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w2 g2 amulet 3 mourns 4, group 1 lives", 2, Scene::AmuletConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w2 g2 amulet 4 mourns 3, group 1 lives", 2, Scene::AmuletConclusion, g2, {}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 240, 2}}, Status::Attrctd, {{4, Status::Calm}}},
    {"w2 g2 amulet 3 mourns 4, group 1 gone", 2, Scene::AmuletConclusion, g2, {1, 2}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w2 g2 amulet both live", 2, Scene::AmuletConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined amulet first exchange", 2, Scene::AmuletConclusion, joined, {}, {4}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}, {1, 3500, 260, 2}}, Status::Attrctd, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}}},
    {"w2 joined amulet later death", 2, Scene::AmuletConclusion, joined, {}, {1}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd, {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined amulet one survivor", 2, Scene::AmuletConclusion, joined, {3, 4}, {1}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd, {{2, Status::Calm}}},

    // The monster: unwrapped cries; unwrapped reliefs; group 2's mourner
    // waits "Calm".
    {"w2 g1 monster alarm", 2, Scene::MonsterAlarm, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}}, Status::Panic},
    {"w2 g2 monster alarm", 2, Scene::MonsterAlarm, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 1400, 0}, {4, 1400, 0}}, Status::Panic},
    {"w2 joined monster alarm", 2, Scene::MonsterAlarm, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}, {3, 1400, 0}, {4, 1400, 0}}, Status::Panic},
    {"w2 g1 monster relief", 2, Scene::MonsterConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w2 g1 monster 1 mourns 2", 2, Scene::MonsterConclusion, g1, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Sad, {{1, Status::Calm}}},
    {"w2 g1 monster 2 mourns 1", 2, Scene::MonsterConclusion, g1, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Sad, {{2, Status::Calm}}},
    {"w2 g2 monster relief", 2, Scene::MonsterConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Rlved, {{3, Status::Calm}, {4, Status::Calm}}},
    {"w2 g2 monster 3 mourns 4, group 1 lives", 2, Scene::MonsterConclusion, g2, {}, {4}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Sad, {{3, Status::Calm}}},
    {"w2 g2 monster 4 mourns 3, group 1 gone", 2, Scene::MonsterConclusion, g2, {1, 2}, {3}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Sad, {{4, Status::Calm}}},
    {"w2 joined monster killed", 2, Scene::MonsterConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {2, 3500, 240, 2}}, Status::Panic, {{2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined monster killed, one left", 2, Scene::MonsterConclusion, joined, {3, 4}, {1}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Panic, {{2, Status::Calm}}},
    {"w2 joined monster none killed", 2, Scene::MonsterConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Panic, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 joined monster none killed, one left", 2, Scene::MonsterConclusion, joined, {2, 3, 4}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Panic, {{1, Status::Calm}}},

    // Locked doors: group 2's line unwrapped.
    {"w2 g1 locked door", 2, Scene::LockedDoor, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Calm},
    {"w2 g2 locked door", 2, Scene::LockedDoor, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}}, Status::Calm},
    {"w2 g2 locked door, 3 dead", 2, Scene::LockedDoor, g2, {3}, {}, Kind::ordinary, Before::nothing,
     {{4, 3500, 0}}, Status::Calm},
    // The join: four lines by turns, or one.
    {"w2 join both priests", 2, Scene::Join, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}, {3, 3500, 240, 2}, {1, 3500, 240, 2}, {3, 3500, 240, 2}}, Status::Rlvd,
     {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}, {4, Status::Calm}}},
    {"w2 join one priest", 2, Scene::Join, joined, {3}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 1}, {4, 3500, 240, 3}, {1, 3500, 0}, {4, 3500, 240, 1}}, Status::Rlvd,
     {{1, Status::Calm}, {2, Status::Calm}, {4, Status::Calm}}},
    {"w2 join no priest", 2, Scene::Join, joined, {3, 4}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}}, Status::Rlvd, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w2 crazy battle", 2, Scene::CrazyBattle, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 240, 1}, {2, 1400, 240, 1}}, Status::Panic},
    {"w2 game over group 1", 2, Scene::GameOver, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {2, 1000, 0}}},
    {"w2 game over group 2", 2, Scene::GameOver, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{3, 1000, 0}, {4, 1000, 0}}},
    {"w2 game over joined", 2, Scene::GameOver, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {2, 1000, 0}, {3, 1000, 0}, {4, 1000, 0}}},
    // ================================================================ wave 3: the deserter and his hunters, one group
    {"w3 intro", 3, Scene::Intro, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 4500, 240, 3, nullptr, 1}, {3, 4500, 240, 3, nullptr, 1}, {1, 4500, 240, 4, nullptr, 1},
      {3, 3500, 240, 2, nullptr, 1}, {1, 3500, 240, 3, nullptr, 1}, {3, 3500, 240, 3, nullptr, 1},
      {1, 3500, 0, 1, nullptr, 1}},
     Status::Calm},
    // Trap reactions: alone, two or three, by what the group has met.
    {"w3 1 alone first trap", 3, Scene::TrapReaction, joined, {2, 3}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 1 alone later trap", 3, Scene::TrapReaction, joined, {2, 3}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 1 alone first harvest", 3, Scene::TrapReaction, joined, {2, 3}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 0}, {1, 3500, 0}}, Status::Attrctd},
    {"w3 1 alone later harvest", 3, Scene::TrapReaction, joined, {2, 3}, {}, Kind::harvest, Before::harvest,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 2 alone first trap", 3, Scene::TrapReaction, joined, {1, 3}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 1}}, Status::Attrctd},
    {"w3 2 alone later trap", 3, Scene::TrapReaction, joined, {1, 3}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 240, 1}}, Status::Attrctd},
    {"w3 2 alone first harvest", 3, Scene::TrapReaction, joined, {1, 3}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}, {2, 3500, 0}}, Status::Attrctd},
    {"w3 2 alone later harvest", 3, Scene::TrapReaction, joined, {1, 3}, {}, Kind::harvest, Before::harvest,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w3 3 alone first trap", 3, Scene::TrapReaction, joined, {1, 2}, {}, Kind::ordinary, Before::nothing,
     {{3, 3500, 240, 1}}, Status::Attrctd},
    {"w3 3 alone later trap", 3, Scene::TrapReaction, joined, {1, 2}, {}, Kind::ordinary, Before::ordinary,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w3 3 alone first harvest", 3, Scene::TrapReaction, joined, {1, 2}, {}, Kind::harvest, Before::nothing,
     {{3, 3500, 240, 2}}, Status::Attrctd},
    {"w3 3 alone later harvest", 3, Scene::TrapReaction, joined, {1, 2}, {}, Kind::harvest, Before::harvest,
     {{3, 3500, 0}}, Status::Attrctd},
    {"w3 pair first trap", 3, Scene::TrapReaction, joined, {3}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 pair later trap", 3, Scene::TrapReaction, joined, {1}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w3 pair first harvest", 3, Scene::TrapReaction, joined, {2}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 0}, {3, 3500, 0}}, Status::Attrctd},
    {"w3 pair later harvest", 3, Scene::TrapReaction, joined, {3}, {}, Kind::harvest, Before::harvest,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 trio first trap", 3, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 trio later trap", 3, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w3 trio first harvest", 3, Scene::TrapReaction, joined, {}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 240, 2}, {2, 3500, 0}}, Status::Attrctd},
    {"w3 trio later harvest", 3, Scene::TrapReaction, joined, {}, {}, Kind::harvest, Before::harvest,
     {{1, 3500, 0}}, Status::Attrctd},
    // Trap conclusions.
    {"w3 trio first", 3, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}, {2, 3500, 0}}, Status::Attrctd,
     {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}}},
    {"w3 trio later", 3, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}}},
    {"w3 pair, 3 fell in the room", 3, Scene::TrapConclusion, joined, {}, {3}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}, {2, 3500, 240, 2}}, Status::Attrctd,
     {{1, Status::Calm}, {2, Status::Calm}}},
    {"w3 lone, two fell in the room", 3, Scene::TrapConclusion, joined, {}, {1, 2}, Kind::ordinary, Before::nothing,
     {{3, 3500, 0}, {3, 3500, 240, 3}}, Status::Attrctd, {{3, Status::Calm}}},
    {"w3 lone, the others fell elsewhere", 3, Scene::TrapConclusion, joined, {1, 3}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{2, Status::Calm}}},
    // Amulets: the lone say nothing; two or three, 4500 ms.
    {"w3 amulet alone", 3, Scene::AmuletReaction, joined, {1, 2}, {}, Kind::ordinary, Before::nothing, {}},
    {"w3 amulet pair", 3, Scene::AmuletReaction, joined, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 4500, 240, 3, nullptr, 2}}, Status::Attrctd},
    {"w3 amulet trio", 3, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 4500, 240, 3, nullptr, 1}}, Status::Attrctd},
    {"w3 amulet trio unharmed", 3, Scene::AmuletConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {}, {}, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}}},
    {"w3 amulet pair mourns", 3, Scene::AmuletConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, Status::Attrctd, {{1, Status::Calm}, {3, Status::Calm}}},
    {"w3 amulet lone mourns", 3, Scene::AmuletConclusion, joined, {}, {1, 3}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 3}}, Status::Attrctd, {{2, Status::Calm}}},
    // The monster: cries, then one line by whoever regroups.
    {"w3 monster alarm", 3, Scene::MonsterAlarm, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}, {3, 1400, 0}}, Status::Panic},
    {"w3 monster trio", 3, Scene::MonsterConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 2000, 0, 1, nullptr, 1}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}, {3, Status::Calm}}},
    {"w3 monster pair", 3, Scene::MonsterConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0, 1, nullptr, 1}}, Status::Rlved, {{1, Status::Calm}, {3, Status::Calm}}},
    {"w3 monster lone", 3, Scene::MonsterConclusion, joined, {}, {1, 2}, Kind::ordinary, Before::nothing,
     {{3, 2000, 0}}, Status::Panic, {{3, Status::Calm}}},
    {"w3 game over", 3, Scene::GameOver, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {3, 1000, 0}}},
    // ================================================================ wave 4: the high priest and his priest, one and one
    {"w4 intro", 4, Scene::Intro, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 3, nullptr, 1}, {1, 3500, 240, 3, nullptr, 2}, {2, 3500, 240, 2, nullptr, 2},
      {1, 3500, 0, 1, nullptr, 1}, {1, 4500, 260, 3, nullptr, 1}},
     Status::Calm},
    // Trap reactions, together: each alone, and the pair.
    {"w4 priest alone first trap", 4, Scene::TrapReaction, joined, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 3}}, Status::Attrctd},
    {"w4 priest alone later trap", 4, Scene::TrapReaction, joined, {1}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 priest alone first harvest", 4, Scene::TrapReaction, joined, {1}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}, {2, 3500, 0}}, Status::Attrctd},
    {"w4 priest alone later harvest", 4, Scene::TrapReaction, joined, {1}, {}, Kind::harvest, Before::harvest,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 high priest alone first trap", 4, Scene::TrapReaction, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, Status::Attrctd},
    {"w4 high priest alone later trap", 4, Scene::TrapReaction, joined, {2}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w4 high priest alone first harvest", 4, Scene::TrapReaction, joined, {2}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 high priest alone later harvest", 4, Scene::TrapReaction, joined, {2}, {}, Kind::harvest, Before::harvest,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 pair first trap", 4, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}, {1, 3500, 0}, {1, 3500, 0}}, Status::Attrctd},
    {"w4 pair later trap", 4, Scene::TrapReaction, joined, {}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 pair first harvest", 4, Scene::TrapReaction, joined, {}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 0}, {1, 3500, 0}}, Status::Attrctd},
    {"w4 pair later harvest", 4, Scene::TrapReaction, joined, {}, {}, Kind::harvest, Before::harvest,
     {{2, 3500, 0}}, Status::Attrctd},
    // Apart.
    {"w4 g1 first trap", 4, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, Status::Attrctd},
    {"w4 g1 later trap", 4, Scene::TrapReaction, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 240, 2}}, Status::Attrctd},
    {"w4 g1 first harvest", 4, Scene::TrapReaction, g1, {}, {}, Kind::harvest, Before::nothing,
     {{1, 3500, 0}, {1, 3500, 0}}, Status::Attrctd},
    {"w4 g1 later harvest", 4, Scene::TrapReaction, g1, {}, {}, Kind::harvest, Before::harvest,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 g2 first trap", 4, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 g2 later trap", 4, Scene::TrapReaction, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 g2 first harvest", 4, Scene::TrapReaction, g2, {}, {}, Kind::harvest, Before::nothing,
     {{2, 3500, 240, 1}, {2, 3500, 0}}, Status::Attrctd},
    {"w4 g2 later harvest", 4, Scene::TrapReaction, g2, {}, {}, Kind::harvest, Before::harvest,
     {{2, 3500, 0}}, Status::Attrctd},
    // Trap conclusions; the priest fallen at the high priest's side is
    // brought back once, mourned after.
    {"w4 pair after a first trap", 4, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}, {1, 3500, 240, 2}, {2, 4000, 0}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w4 pair after a later trap", 4, Scene::TrapConclusion, joined, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 2000, 0}}, Status::Rlved, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w4 priest mourns at a trap", 4, Scene::TrapConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 2000, 0}, {2, 4000, 240, 3}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w4 the cross at a trap", 4, Scene::TrapConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}, {1, 3500, 240, 3}, {2, 3500, 240, 1}, {1, 3500, 240, 2}, {2, 3500, 240, 1},
      {1, 3500, 240, 3}},
     {}, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w4 high priest mourns at a trap", 4, Scene::TrapConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 2}, {1, 3500, 240, 3}, {1, 3500, 240, 3}}, Status::Attrctd, {{1, Status::Calm}}, true},
    {"w4 g1 after a first trap", 4, Scene::TrapConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Rlved, {{1, Status::Calm}}},
    {"w4 g1 after a later trap", 4, Scene::TrapConclusion, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Rlved, {{1, Status::Calm}}},
    {"w4 g2 after a first trap", 4, Scene::TrapConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 5500, 240, 3}}, Status::Rlved, {{2, Status::Calm}}},
    {"w4 g2 after a later trap", 4, Scene::TrapConclusion, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 0}}, Status::Rlved, {{2, Status::Calm}}},
    // Amulets.
    {"w4 pair amulet", 4, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}, {2, 3500, 0}}, Status::Attrctd},
    {"w4 priest alone amulet", 4, Scene::AmuletReaction, joined, {1}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 high priest alone amulet", 4, Scene::AmuletReaction, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 g1 amulet", 4, Scene::AmuletReaction, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 g2 amulet", 4, Scene::AmuletReaction, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Attrctd},
    {"w4 priest mourns at an amulet", 4, Scene::AmuletConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 4500, 240, 2}}, Status::Attrctd, {{2, Status::Calm}}},
    {"w4 high priest mourns at an amulet", 4, Scene::AmuletConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 4500, 240, 3}}, Status::Attrctd, {{1, Status::Calm}}, true},
    // The monster.
    {"w4 pair monster alarm", 4, Scene::MonsterAlarm, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}, {2, 1400, 0}}, Status::Panic},
    {"w4 g1 monster alarm", 4, Scene::MonsterAlarm, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1500, 0}}, Status::Panic},
    {"w4 g2 monster alarm", 4, Scene::MonsterAlarm, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 1500, 0}}, Status::Panic},
    {"w4 pair after the monster", 4, Scene::MonsterConclusion, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}, {1, 3500, 240, 2}}, {}, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w4 priest mourns after the monster", 4, Scene::MonsterConclusion, joined, {}, {1}, Kind::ordinary, Before::nothing,
     {{2, 4000, 240, 2}}, {}, {{2, Status::Calm}}},
    {"w4 high priest mourns after the monster", 4, Scene::MonsterConclusion, joined, {}, {2}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, {}, {{1, Status::Calm}}, true},
    {"w4 g1 after the monster", 4, Scene::MonsterConclusion, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Rlved, {{1, Status::Calm}}},
    {"w4 g2 after the monster", 4, Scene::MonsterConclusion, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 2}}, Status::Rlved, {{2, Status::Calm}}},
    // Doors, the join, the crazed priest, the game over.
    {"w4 g1 locked door", 4, Scene::LockedDoor, g1, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 0}}, Status::Calm},
    {"w4 g2 locked door", 4, Scene::LockedDoor, g2, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 0}}, Status::Calm},
    {"w4 join", 4, Scene::Join, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{2, 3500, 240, 3, nullptr, 2}, {1, 3500, 240, 2, nullptr, 2}}, {}, {{1, Status::Calm}, {2, Status::Calm}}},
    {"w4 join at the priest's body, the cross spent", 4, Scene::Join, joined, {2}, {}, Kind::ordinary, Before::nothing,
     {{1, 3500, 240, 3}}, {}, {{1, Status::Calm}}, true},
    {"w4 crazy battle", 4, Scene::CrazyBattle, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1400, 0}}, Status::Panic},
    {"w4 game over group 1", 4, Scene::GameOver, g1, {}, {}, Kind::ordinary, Before::nothing, {{1, 1000, 0}}},
    {"w4 game over group 2", 4, Scene::GameOver, g2, {}, {}, Kind::ordinary, Before::nothing, {{2, 1000, 0}}},
    {"w4 game over together", 4, Scene::GameOver, joined, {}, {}, Kind::ordinary, Before::nothing,
     {{1, 1000, 0}, {2, 1000, 0}}},
    // ================================================================ every wave: an amulet after another was broken
    {"w1 g1 amulet pair, another broken", 1, Scene::AmuletReaction, g1, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w1 g2 amulet 4 alone, another broken", 1, Scene::AmuletReaction, g2, {3}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w1 joined amulet four, another broken", 1, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w2 g2 amulet pair, another broken", 2, Scene::AmuletReaction, g2, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w2 joined amulet lone, another broken", 2, Scene::AmuletReaction, joined, {2, 3, 4}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w3 amulet trio, another broken", 3, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w3 amulet pair, another broken", 3, Scene::AmuletReaction, joined, {1}, {}, Kind::ordinary, Before::ordinary, {}},
    {"w4 pair amulet, another broken", 4, Scene::AmuletReaction, joined, {}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 240, 3}}, Status::Attrctd},
    {"w4 priest alone amulet, another broken", 4, Scene::AmuletReaction, joined, {1}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 240, 2}}, Status::Attrctd},
    {"w4 high priest alone amulet, another broken", 4, Scene::AmuletReaction, joined, {2}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 g1 amulet, another broken", 4, Scene::AmuletReaction, g1, {}, {}, Kind::ordinary, Before::ordinary,
     {{1, 3500, 0}}, Status::Attrctd},
    {"w4 g2 amulet, another broken", 4, Scene::AmuletReaction, g2, {}, {}, Kind::ordinary, Before::ordinary,
     {{2, 3500, 240, 2}}, Status::Attrctd},
};
// clang-format on

class LineTableLevel14 : public Level14Test, public ::testing::WithParamInterface<Row> {
protected:
    Ear ear;

    // Wave 3 walks as one group of three from the start; wave 4's two
    // search apart, one in each group.
    static Who members(int wave, Side side) {
        if (wave == 3) return {1, 2, 3};
        if (wave == 4) return side == g1 ? Who{1} : side == g2 ? Who{2} : Who{1, 2};
        return side == g1 ? Who{1, 2} : side == g2 ? Who{3, 4} : Who{1, 2, 3, 4};
    }
    static int group_of(Side side) { return side == g2 ? 2 : 1; }
    Who survivors(const Row& r) const {
        Who out;
        for (int i : members(r.wave, r.side))
            if (!is_dead(i)) out.push_back(i);
        return out;
    }
    void step() {
        plat::step_frame();
        ear.listen();
    }
    // Runs, hearing, until `done` holds or `limit_ms` has passed.
    template <class F>
    bool hear_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            step();
        }
        return true;
    }
    void hear_for(double ms) {
        const double end = plat::now_ms() + ms;
        while (plat::now_ms() < end) step();
    }
    // Runs without hearing until `done` holds: the ear keeps nothing of it.
    template <class F>
    bool deaf_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
            ear.clear();
        }
        return true;
    }
    static void toughen() {
        for (int i = 1; i <= 4; ++i)
            if (gs().enemy[i] && !is_dead(i)) gs().enemy_currentHP[i] = kTough;
    }
    // Taken over and striking (a blow left over from an earlier episode
    // does not count).
    static bool attacking(const Who& who) {
        for (int i : who)
            if (!is_dead(i) && (gs().enemy[i]->sequence() != "attack" || has_status(i, Status::Calm))) return false;
        return !who.empty();
    }
    // The visitors fall, their last words said, the groups held again.
    void fall(const Who& who) {
        if (who.empty()) return;
        kill(who);
        plat::step_frame();
        run_ms(2500);
        hold_group(4);
    }
    void set_history(const Row& r) {
        auto& s = gs();
        const int g = group_of(r.side);
        auto& met = g == 2 && r.side != joined ? s.trap_triggered_group2 : s.trap_triggered;
        if (r.scene == Scene::TrapReaction) {
            if (r.before == Before::ordinary) met[kGasRoom] = true;
            if (r.before == Before::harvest) met[kBloodHarvest] = true;
        }
        if (r.scene == Scene::TrapConclusion) s.trap_destroyed[g] = r.before != Before::nothing;
        if (r.scene == Scene::AmuletConclusion) s.killed_in_amulet = r.before != Before::nothing;
    }

    // The build phase as the scene needs it, by taps; the wave started and
    // its intro skipped, the groups held in room 3.
    void open(const Row& r) {
        auto& s = gs();
        if (r.scene == Scene::AmuletReaction || r.scene == Scene::AmuletConclusion) {
            enter_and_place_amulets(kAmuletRoom, 8, 14);
            s.wave_number = r.wave - 1;
            start();
        } else {
            enter();
            s.gold = 20000;
            s.magic_blood = 20000;
            if (r.scene == Scene::TrapReaction || r.scene == Scene::TrapConclusion || r.scene == Scene::LockedDoor)
                build(r.kind == Kind::harvest ? kBloodHarvest : kGasRoom, r.scene == Scene::LockedDoor ? 2 : kTrapRoom);
            if (r.scene == Scene::MonsterAlarm || r.scene == Scene::MonsterConclusion) summon(1, kMonsterRoom);
            start_wave(r.wave);
        }
        if (r.scene == Scene::Intro) return;
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return released(); }));
        plat::step_frame();
        hold_group(4);
        toughen();
        if (r.side == joined && r.scene != Scene::Join && r.wave != 3) meet(r.wave, true);
        fall(r.dead);
        set_history(r);
        scenario()->resurrection_latch = r.cross_spent;
        if (r.scene == Scene::AmuletReaction && r.before == Before::ordinary) break_another(r);
        ear.clear();
    }

    void play(const Row& r) {
        auto& s = gs();
        const int g = group_of(r.side);
        const Who who = members(r.wave, r.side);
        switch (r.scene) {
        case Scene::Intro:
            ear.clear();
            ASSERT_TRUE(hear_until([] { return released(); }, 90000));
            hear_for(300);
            return;
        case Scene::TrapReaction:
        case Scene::AmuletReaction:
            put_in(r.scene == Scene::TrapReaction ? kTrapRoom : kAmuletRoom, survivors(r), g);
            hear_until([&] { return attacking(survivors(r)); }, 20000);
            hear_for(300);
            return;
        case Scene::TrapConclusion:
        case Scene::AmuletConclusion: {
            const bool trap = r.scene == Scene::TrapConclusion;
            put_in(trap ? kTrapRoom : kAmuletRoom, survivors(r), g);
            ASSERT_TRUE(deaf_until([&] { return attacking(survivors(r)); }, 20000)) << "no attack";
            kill(r.dies_in);
            auto standing = [&] {
                return trap ? s.room_container[kTrapRoom].has_value()
                            : s.room_container[kAmuletRoom] == Amulet::Destruction;
            };
            ASSERT_TRUE(deaf_until([&] { return !standing(); }, 240000)) << "never destroyed";
            ear.listen();
            conclude(r, g);
            return;
        }
        case Scene::MonsterAlarm:
            put_in(kMonsterRoom, survivors(r), g);
            hear_for(1700);
            return;
        case Scene::MonsterConclusion: {
            put_in(kMonsterRoom, survivors(r), g);
            ASSERT_TRUE(deaf_until([&] { return s.monster_battle_parallel[g]; }, 5000)) << "no fight";
            // Apart, and in wave 3, who falls is all the conclusion asks.
            const bool by_monster = r.side == joined && r.wave <= 2;
            if (!by_monster) {
                run_ms(1500);
                kill(r.dies_in);
            }
            // The joined group's door opener, kept weak, is the monster's kill.
            ASSERT_TRUE(deaf_until([&] {
                for (int i : r.dies_in)
                    if (by_monster && s.enemy_currentHP[i].value_or(0) > 1) s.enemy_currentHP[i] = 1;
                return !s.monster_battle_parallel[g];
            }, 240000)) << "the fight goes on";
            ear.listen();
            conclude(r, g);
            return;
        }
        case Scene::LockedDoor: {
            // The other group is shut in room 2 by its trap; this one walks
            // left from room 3 toward that room's door.
            const Side other = r.side == g1 ? g2 : g1;
            record_calls();
            put_in(2, members(r.wave, other), group_of(other));
            ASSERT_TRUE(deaf_until([&] { return call_count(CallName::CloseDoor) > 0; }, 10000));
            put_in(3, who, g);
            for (size_t k = 0; k < who.size(); ++k) {
                s.enemy[who[k]]->x = layout::room_left(3) + 60 + 20 * static_cast<double>(k);
                set_facing(who[k], -1);
            }
            s.enemy_action_parallel[g] = true;
            hear_for(8000);
            return;
        }
        case Scene::Join:
            meet(r.wave, false);
            hear_until([&] { return handed_back(r, 1); }, 20000);
            hold_group(4);
            return;
        case Scene::CrazyBattle: {
            const int crazed = r.wave == 4 ? 2 : 4;
            put_in(8, {1, 2}, 1);
            put_in(9, {3, 4}, 2);
            // Visitor 4 (wave 4: the priest, once they walk together),
            // crazed, stands in group 1's room.
            if (r.wave == 4) put_in(8, {1, 2}, 1);
            s.enemy[crazed]->x = s.enemy[1]->x + 90;
            s.enemy_room_pos[crazed] = 8;
            s.enemy_status[crazed] = Status::Crazy;
            hear_for(1700);
            return;
        }
        case Scene::GameOver:
            put_in(layout::last_room(s.castle_size_upgraded), survivors(r), g);
            hear_for(1500);
            return;
        }
    }
    // The group walks again: its flag is up, or the movement has taken it
    // and set off.
    bool handed_back(const Row& r, int g) const {
        if (gs().enemy_action_parallel[g]) return true;
        for (int i : survivors(r))
            if (plat::tween_running(gs().enemy_transition[i])) return true;
        return false;
    }
    // The prosperity amulet in room 8 broken first by the same visitors,
    // who are then held.
    void break_another(const Row& r) {
        auto& s = gs();
        const int g = group_of(r.side);
        put_in(8, survivors(r), g);
        ASSERT_TRUE(deaf_until([&] { return s.room_container[8] != Amulet::Prosperity; }, 240000));
        ASSERT_TRUE(deaf_until([&] { return handed_back(r, g); }, 20000));
        hold_group(4);
        // Held mid-stride or mid-blow: they stand.
        for (int i : survivors(r)) s.enemy[i]->set_sequence("standby");
        run_ms(500);
    }
    // The groups brought together in one room: they join in the next
    // frame; with `handed_back`, their talk is over and they stand held.
    void meet(int wave, bool handed_back) {
        auto& s = gs();
        if (wave == 4) {
            put_in(kJoinRoom, {1}, 1);
            put_in(kJoinRoom, {2}, 2);
            if (s.enemy[2] && s.enemy[1]) s.enemy[2]->x = s.enemy[1]->x + 60;
            s.group_joinnable = true;
        } else {
            pairs_meet_in(kJoinRoom);
        }
        if (!handed_back) return;
        ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && !gs().enemy_group_separated; }, 20000));
        hold_group(4);
    }
    // The conclusion heard until it hands the group back (held at once) or,
    // for a survivor left waiting, until its lines are long over.
    void conclude(const Row& r, int g) {
        double total = 0;
        for (const Spoken& w : r.said) total += w.ms;
        const bool released = hear_until([&] { return handed_back(r, g); }, total + 8000);
        if (released) {
            hold_group(4);
            hear_for(200);
        }
    }
};

TEST_P(LineTableLevel14, Row) {
    const Row& r = GetParam();
    if (r.unreachable) GTEST_SKIP() << r.unreachable;
    open(r);
    if (HasFatalFailure()) return;
    play(r);
    if (HasFatalFailure()) return;
    // Only the scene's survivors: the fallen's last words are theirs.
    Who who = r.scene == Scene::Intro ? Who{1, 2, 3, 4, 5} : survivors(r);
    if (r.scene == Scene::LockedDoor || r.scene == Scene::CrazyBattle) who = members(r.wave, r.side);
    expect_said(ear, r.said, who);
    if (r.during) {
        for (const Heard& h : ear.heard()) {
            if (!from(h, who)) continue;
            // The deserter of wave 1's intro is no visitor of the wave: it has no status.
            const std::optional<Status> want = h.speaker == 5 ? std::nullopt : r.during;
            EXPECT_EQ(h.status, want) << "visitor " << h.speaker << " as \"" << h.text << "\" came up";
        }
    }
    for (const auto& [i, status] : r.after) EXPECT_EQ(gs().enemy_status[i], status) << "visitor " << i << " after";
}

INSTANTIATE_TEST_SUITE_P(LineTableLevel14, LineTableLevel14, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
