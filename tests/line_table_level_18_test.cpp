// What level 18's visitors say, branch by branch: each row plays its way
// into one handler's branch (the wave started and its intro skipped, the
// group put in a room, a trap or an amulet there, the dead killed) and
// checks every line said, by whom, for how long, how it wrapped, and the
// speakers' statuses while and after.
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/waves.h"

namespace castle::testing {
namespace {

enum class Scene {
    intro,       // the intro until the groups are handed over
    trap,        // the trap reaction
    trap_end,    // the trap's destruction and its conclusion
    amulet,      // the amulet approach
    amulet_end,  // the amulet's fall and its conclusion
    monster,     // the monster meets the group
    monster_end, // the fight over
    locked,      // a locked door
    join,        // the groups meet
    crazy,       // a crazed comrade reaches group 1
    game_over,   // the group reaches the lord's room
};

struct Row {
    const char* name;
    int wave;
    Scene scene;
    int group = 0;               // 0: the one group (wave 1) or the joined group; 1, 2: apart
    std::vector<int> dead = {};  // fallen before the scene
    std::vector<int> fall = {};  // fallen during the episode, before its conclusion
    std::vector<Spoken> said = {};
    std::optional<Status> during = {};  // each speaker's, as its line comes up
    std::optional<Status> after = {};   // the speakers' (or, silent, the living's) once it is over
    bool harvest = false;        // the trap is a blood harvest
    bool later = false;          // not the first: a trap or harvest met, an amulet gone, a first exchange had
    bool elsewhere = false;      // the fallen lie in another room
    bool group1_gone = false;    // group 1 wiped out first
    bool killed_by_monster = false;
    const char* unreachable = nullptr;  // why the handler is entered as its caller enters it
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// A line of one line; wrapped lines are laid out as the wrap lays them.
Spoken one(int who, double ms, const char* words = nullptr) { return {who, ms, 0, 1, words}; }
Spoken wrapped(int who, double ms, const char* words = nullptr) { return {who, ms, 240, 0, words}; }
// A locked door's call: one line, 3500 ms, its words and what it is to say.
Spoken door(int who, const char* words, const char* gist) { return {who, 3500, 0, 1, words, -1, nullptr, gist}; }

constexpr Status kCalm = Status::Calm, kAttrctd = Status::Attrctd, kPanic = Status::Panic, kSad = Status::Sad,
                 kRlved = Status::Rlved, kRlvd = Status::Rlvd;
constexpr const char* kByDispatch =
    "the meeting is the shared fight code's: the battle start is entered as its dispatch enters it";

// clang-format off
const Row kRows[] = {
    // ------------------------------------------------------------ wave 1: four riflemen as one group
    {"w1 intro", 1, Scene::intro, 0, {}, {}, {one(1, 3500)}, kCalm},
    {"w1 trap four first", 1, Scene::trap, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w1 trap four later", 1, Scene::trap, 0, {}, {}, {}, {}, kAttrctd, false, true},
    {"w1 trap four first harvest", 1, Scene::trap, 0, {}, {}, {wrapped(1, 3500)}, kAttrctd, {}, true},
    {"w1 trap four later harvest", 1, Scene::trap, 0, {}, {}, {}, {}, kAttrctd, true, true},
    {"w1 trap three first", 1, Scene::trap, 0, {1}, {}, {one(2, 3500)}, kAttrctd},
    {"w1 trap two first harvest", 1, Scene::trap, 0, {1, 2}, {}, {wrapped(3, 3500)}, kAttrctd, {}, true},
    {"w1 trap lone first harvest", 1, Scene::trap, 0, {1, 2, 3}, {}, {one(4, 3500)}, kAttrctd, {}, true},
    {"w1 trap lone first", 1, Scene::trap, 0, {1, 3, 4}, {}, {}, {}, kAttrctd},
    {"w1 trap end none fell", 1, Scene::trap_end, 0, {}, {}, {}, {}, kCalm},
    {"w1 trap end pair first", 1, Scene::trap_end, 0, {}, {4}, {one(2, 3500)}, kAttrctd, kCalm},
    {"w1 trap end pair later", 1, Scene::trap_end, 0, {}, {4}, {one(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w1 trap end pair first of 3 and 4", 1, Scene::trap_end, 0, {1}, {2}, {one(4, 3500)}, kAttrctd, kCalm},
    {"w1 trap end lone first", 1, Scene::trap_end, 0, {}, {2, 3, 4}, {one(1, 3500)}, kAttrctd, kCalm},
    {"w1 trap end lone later", 1, Scene::trap_end, 0, {}, {2, 3, 4}, {one(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w1 amulet four", 1, Scene::amulet, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w1 amulet four one gone", 1, Scene::amulet, 0, {}, {}, {}, {}, kAttrctd, false, true},
    {"w1 amulet three", 1, Scene::amulet, 0, {1}, {}, {one(2, 3500)}, kAttrctd},
    {"w1 amulet lone", 1, Scene::amulet, 0, {1, 2, 4}, {}, {}, {}, kAttrctd},
    {"w1 amulet end none fell", 1, Scene::amulet_end, 0, {}, {}, {}, {}, kCalm},
    {"w1 amulet end first loss", 1, Scene::amulet_end, 0, {}, {4}, {one(2, 3500)}, kAttrctd, kCalm},
    {"w1 amulet end repeat", 1, Scene::amulet_end, 0, {}, {4}, {one(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w1 amulet end lone", 1, Scene::amulet_end, 0, {}, {1, 2, 4}, {wrapped(3, 3500)}, kAttrctd, kCalm},
    {"w1 monster four", 1, Scene::monster, 0, {}, {}, {one(1, 1400), one(2, 1400), one(3, 1400), one(4, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w1 monster three", 1, Scene::monster, 0, {1}, {}, {one(2, 1400), one(3, 1400), one(4, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w1 monster end no losses", 1, Scene::monster_end, 0, {}, {}, {one(2, 3500)}, kPanic, kCalm},
    {"w1 monster end no losses lone", 1, Scene::monster_end, 0, {1, 2, 4}, {}, {one(3, 3500)}, kPanic, kCalm},
    {"w1 monster end losses pair", 1, Scene::monster_end, 0, {}, {1, 2}, {one(4, 3500)}, kPanic, kCalm},
    {"w1 monster end losses lone", 1, Scene::monster_end, 0, {}, {1, 2, 4}, {one(3, 3500)}, kPanic, kCalm},
    {"w1 game over", 1, Scene::game_over, 0, {}, {}, {one(1, 1000), one(2, 1000), one(3, 1000), one(4, 1000)}, kCalm},
    {"w1 game over 2 and 4 dead", 1, Scene::game_over, 0, {2, 4}, {}, {one(1, 1000), one(3, 1000)}, kCalm},

    // ------------------------------------------------------------ wave 2: two pairs of blades
    {"w2 intro", 2, Scene::intro, 0, {}, {}, {one(1, 3500)}, kCalm},
    {"w2 joined trap first", 2, Scene::trap, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w2 joined trap later", 2, Scene::trap, 0, {}, {}, {}, {}, kAttrctd, false, true},
    {"w2 joined trap first harvest", 2, Scene::trap, 0, {}, {}, {wrapped(1, 3500)}, kAttrctd, {}, true},
    {"w2 joined trap 3 leads", 2, Scene::trap, 0, {1, 2}, {}, {one(3, 3500)}, kAttrctd},
    {"w2 joined trap lone first harvest", 2, Scene::trap, 0, {1, 2, 4}, {}, {one(3, 3500)}, kAttrctd, {}, true},
    {"w2 joined trap end none fell", 2, Scene::trap_end, 0, {}, {}, {}, {}, kCalm},
    {"w2 joined trap end pair first", 2, Scene::trap_end, 0, {}, {4}, {one(2, 3500)}, kAttrctd, kCalm},
    {"w2 joined trap end pair later", 2, Scene::trap_end, 0, {}, {4}, {wrapped(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w2 joined trap end lone first", 2, Scene::trap_end, 0, {}, {2, 3, 4}, {one(1, 3500)}, kAttrctd, kCalm},
    {"w2 joined trap end lone later", 2, Scene::trap_end, 0, {}, {2, 3, 4}, {one(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w2 joined amulet four", 2, Scene::amulet, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w2 joined amulet lone", 2, Scene::amulet, 0, {1, 2, 3}, {}, {}, {}, kAttrctd},
    {"w2 joined amulet end first loss", 2, Scene::amulet_end, 0, {}, {4}, {one(2, 3500)}, kAttrctd, kCalm},
    {"w2 joined amulet end repeat", 2, Scene::amulet_end, 0, {}, {4}, {one(1, 3500)}, kAttrctd, kCalm, false, true},
    {"w2 joined amulet end lone", 2, Scene::amulet_end, 0, {}, {1, 2, 3}, {wrapped(4, 3500)}, kAttrctd, kCalm},
    {"w2 joined monster", 2, Scene::monster, 0, {}, {}, {one(1, 1400), one(2, 1400), one(3, 1400), one(4, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w2 joined monster end no kill", 2, Scene::monster_end, 0, {}, {}, {one(2, 3500)}, kPanic, kCalm},
    {"w2 joined monster end no kill lone", 2, Scene::monster_end, 0, {2, 3, 4}, {}, {one(1, 3500)}, kPanic, kCalm},
    {"w2 joined monster end kill pair", 2, Scene::monster_end, 0, {}, {4}, {one(2, 3500)}, kPanic, kCalm, false, false, false, false, true},
    {"w2 joined monster end kill lone", 2, Scene::monster_end, 0, {}, {2, 3, 4}, {one(1, 3500)}, kPanic, kCalm, false, false, false, false, true},
    {"w2 joined game over", 2, Scene::game_over, 0, {}, {}, {one(1, 1000), one(2, 1000), one(3, 1000), one(4, 1000)}, kCalm},
    {"w2 g1 trap pair first", 2, Scene::trap, 1, {}, {}, {}, {}, kAttrctd},
    {"w2 g1 trap pair first harvest", 2, Scene::trap, 1, {}, {}, {}, {}, kAttrctd, true},
    {"w2 g1 trap lone first harvest", 2, Scene::trap, 1, {2}, {}, {}, {}, kAttrctd, true},
    {"w2 g2 trap pair first harvest", 2, Scene::trap, 2, {}, {}, {}, {}, kAttrctd, true},
    {"w2 g2 trap lone first harvest", 2, Scene::trap, 2, {3}, {}, {}, {}, kAttrctd, true},
    {"w2 g1 trap end both", 2, Scene::trap_end, 1, {}, {}, {}, {}, kCalm},
    {"w2 g1 trap end fell elsewhere", 2, Scene::trap_end, 1, {}, {2}, {}, {}, kCalm, false, false, true},
    {"w2 g1 trap end 1 mourns", 2, Scene::trap_end, 1, {}, {2}, {one(1, 3500)}, kAttrctd, kCalm},
    {"w2 g1 trap end 2 mourns", 2, Scene::trap_end, 1, {}, {1}, {one(2, 2000)}, kAttrctd, kCalm},
    {"w2 g2 trap end 3 mourns waiting", 2, Scene::trap_end, 2, {}, {4}, {one(3, 3500)}, kAttrctd, kCalm},
    {"w2 g2 trap end 4 mourns waiting", 2, Scene::trap_end, 2, {}, {3}, {one(4, 2000)}, kAttrctd, kCalm},
    {"w2 g2 trap end 3 mourns alone", 2, Scene::trap_end, 2, {}, {4}, {one(3, 3500)}, kAttrctd, kCalm, false, false, false, true},
    {"w2 g2 trap end 4 mourns alone", 2, Scene::trap_end, 2, {}, {3}, {one(4, 2000)}, kAttrctd, kCalm, false, false, false, true},
    {"w2 g1 amulet pair", 2, Scene::amulet, 1, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w2 g2 amulet pair", 2, Scene::amulet, 2, {}, {}, {one(3, 3500)}, kAttrctd},
    {"w2 g1 amulet pair one gone", 2, Scene::amulet, 1, {}, {}, {}, {}, kAttrctd, false, true},
    {"w2 g1 amulet lone", 2, Scene::amulet, 1, {1}, {}, {}, {}, kAttrctd},
    {"w2 g1 amulet end both", 2, Scene::amulet_end, 1, {}, {}, {}, {}, kCalm},
    {"w2 g1 amulet end fell elsewhere", 2, Scene::amulet_end, 1, {}, {2}, {}, {}, kCalm, false, false, true},
    {"w2 g1 amulet end 1 mourns", 2, Scene::amulet_end, 1, {}, {2}, {one(1, 2000)}, kAttrctd, kCalm},
    {"w2 g1 amulet end 2 mourns", 2, Scene::amulet_end, 1, {}, {1}, {one(2, 2000)}, kAttrctd, kCalm},
    {"w2 g2 amulet end 3 mourns waiting", 2, Scene::amulet_end, 2, {}, {4}, {one(3, 2000)}, kAttrctd, kCalm},
    {"w2 g2 amulet end 4 mourns alone", 2, Scene::amulet_end, 2, {}, {3}, {one(4, 2000)}, kAttrctd, kCalm, false, false, false, true},
    {"w2 g1 monster", 2, Scene::monster, 1, {}, {}, {one(1, 1400), one(2, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w2 g2 monster", 2, Scene::monster, 2, {}, {}, {one(3, 1400), one(4, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w2 g1 monster end both", 2, Scene::monster_end, 1, {}, {}, {wrapped(1, 3500)}, kRlved, kCalm},
    {"w2 g2 monster end both", 2, Scene::monster_end, 2, {}, {}, {one(3, 3500)}, kRlved, kCalm},
    {"w2 g1 monster end fell elsewhere", 2, Scene::monster_end, 1, {}, {2}, {}, {}, kCalm, false, false, true},
    {"w2 g1 monster end 1 mourns", 2, Scene::monster_end, 1, {}, {2}, {one(1, 3500)}, kSad, kCalm},
    {"w2 g1 monster end 2 mourns", 2, Scene::monster_end, 1, {}, {1}, {one(2, 4000)}, kSad, kCalm},
    {"w2 g2 monster end 3 mourns waiting", 2, Scene::monster_end, 2, {}, {4}, {one(3, 3500)}, kSad, kSad},
    {"w2 g2 monster end 4 mourns waiting", 2, Scene::monster_end, 2, {}, {3}, {one(4, 4000)}, kSad, kSad},
    {"w2 g2 monster end 3 mourns alone", 2, Scene::monster_end, 2, {}, {4}, {one(3, 3500)}, kSad, kCalm, false, false, false, true},
    {"w2 g1 locked", 2, Scene::locked, 1, {}, {}, {door(1, "Hey! Open this door!", "a call to open the door")}, kCalm},
    {"w2 g1 locked 1 dead", 2, Scene::locked, 1, {1}, {}, {door(2, "Hey! Open this door!", "a call to open the door")}, kCalm},
    {"w2 g2 locked", 2, Scene::locked, 2, {}, {}, {one(3, 3500)}, kCalm},
    {"w2 join all", 2, Scene::join, 0, {}, {}, {one(1, 3500), wrapped(3, 3500)}, kRlvd, kCalm},
    {"w2 join 3 dead", 2, Scene::join, 0, {3}, {}, {one(1, 3500), wrapped(4, 3500)}, kRlvd, kCalm},
    {"w2 join 2 speaks", 2, Scene::join, 0, {1}, {}, {one(2, 3500), wrapped(3, 3500)}, kRlvd, kCalm},
    {"w2 join none", 2, Scene::join, 0, {3, 4}, {}, {one(1, 3500)}, kRlvd, kCalm},
    {"w2 crazy", 2, Scene::crazy, 0, {}, {}, {wrapped(1, 1400), one(2, 1400)}, kPanic},
    {"w2 g1 game over", 2, Scene::game_over, 1, {}, {}, {one(1, 1000), one(2, 1000)}, kCalm},
    {"w2 g2 game over", 2, Scene::game_over, 2, {}, {}, {one(3, 1000), one(4, 1000)}, kCalm},

    // ------------------------------------------------------------ wave 3: soldiers and healing priests
    {"w3 intro", 3, Scene::intro, 0, {}, {}, {wrapped(1, 5500)}, kCalm},
    {"w3 joined trap first", 3, Scene::trap, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w3 joined trap later", 3, Scene::trap, 0, {}, {}, {}, {}, kAttrctd, false, true},
    {"w3 joined trap first harvest", 3, Scene::trap, 0, {}, {}, {one(1, 3500)}, kAttrctd, {}, true},
    {"w3 joined trap lone first", 3, Scene::trap, 0, {1, 2, 3, 4, 6}, {}, {}, {}, kAttrctd},
    {"w3 joined trap end", 3, Scene::trap_end, 0, {}, {6}, {}, {}, kCalm},
    {"w3 joined amulet six", 3, Scene::amulet, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w3 joined amulet lone", 3, Scene::amulet, 0, {1, 3, 4, 5, 6}, {}, {}, {}, kAttrctd},
    {"w3 joined amulet end", 3, Scene::amulet_end, 0, {}, {6}, {}, {}, kCalm},
    {"w3 joined monster", 3, Scene::monster, 0, {}, {}, {one(1, 1400), one(2, 1400), one(3, 1400), one(4, 1400), one(5, 1400), one(6, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w3 joined monster end", 3, Scene::monster_end, 0, {}, {}, {}, {}, kCalm},
    {"w3 joined game over", 3, Scene::game_over, 0, {}, {}, {one(1, 1000), one(2, 1000), one(3, 1000), one(4, 1000), one(5, 1000), one(6, 1000)}, kCalm},
    {"w3 g1 trap trio", 3, Scene::trap, 1, {}, {}, {}, {}, kAttrctd},
    {"w3 g2 trap trio harvest", 3, Scene::trap, 2, {}, {}, {}, {}, kAttrctd, true},
    {"w3 g1 trap end 3 fell", 3, Scene::trap_end, 1, {}, {3}, {}, {}, kCalm},
    {"w3 g2 trap end all", 3, Scene::trap_end, 2, {}, {}, {}, {}, kCalm},
    {"w3 g2 trap end lone", 3, Scene::trap_end, 2, {}, {5, 6}, {wrapped(4, 3500)}, kAttrctd, kCalm},
    {"w3 g2 trap end lone fell elsewhere", 3, Scene::trap_end, 2, {}, {5, 6}, {}, {}, kCalm, false, false, true},
    {"w3 g2 trap end pair 4 and 5", 3, Scene::trap_end, 2, {}, {6}, {wrapped(4, 3500)}, kAttrctd, kCalm},
    {"w3 g2 trap end pair 5 and 6", 3, Scene::trap_end, 2, {}, {4}, {wrapped(5, 3500)}, kAttrctd, kCalm},
    {"w3 g2 trap end lone group 1 gone", 3, Scene::trap_end, 2, {}, {4, 6}, {wrapped(5, 3500)}, kAttrctd, kCalm, false, false, false, true},
    {"w3 g1 amulet trio", 3, Scene::amulet, 1, {}, {}, {}, {}, kAttrctd},
    {"w3 g2 amulet end 5 fell", 3, Scene::amulet_end, 2, {}, {5}, {}, {}, kCalm},
    {"w3 g1 monster", 3, Scene::monster, 1, {}, {}, {one(1, 1400), one(2, 1400), one(3, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w3 g2 monster", 3, Scene::monster, 2, {}, {}, {one(4, 1400), one(5, 1400), one(6, 1400)}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w3 g1 monster end", 3, Scene::monster_end, 1, {}, {}, {}, {}, kCalm},
    {"w3 g1 game over", 3, Scene::game_over, 1, {}, {}, {one(1, 1000), one(2, 1000), one(3, 1000)}, kCalm},
    {"w3 g2 game over", 3, Scene::game_over, 2, {}, {}, {one(4, 1000), one(5, 1000), one(6, 1000)}, kCalm},
    {"w3 g1 locked", 3, Scene::locked, 1, {}, {}, {one(1, 3500)}, kCalm},
    {"w3 g1 locked 1 dead", 3, Scene::locked, 1, {1}, {}, {one(2, 3500)}, kCalm},
    {"w3 g2 locked", 3, Scene::locked, 2, {}, {}, {one(4, 3500)}, kCalm},
    {"w3 join all", 3, Scene::join, 0, {}, {}, {one(1, 3500), one(4, 4500), one(1, 3500)}, kRlvd, kCalm},
    {"w3 join some", 3, Scene::join, 0, {4}, {}, {one(1, 3500), one(5, 4500), wrapped(1, 3500)}, kRlvd, kCalm},
    {"w3 join none", 3, Scene::join, 0, {4, 5, 6}, {}, {one(1, 3500), one(1, 3500)}, kRlvd, kCalm},
    {"w3 crazy", 3, Scene::crazy, 0, {}, {}, {one(1, 1400), one(2, 1400), one(3, 1400)}, kPanic},

    // ------------------------------------------------------------ wave 4: the captain and the bomb squad
    {"w4 intro", 4, Scene::intro, 0, {}, {}, {one(1, 3500), one(1, 3500)}, kCalm},
    {"w4 joined trap first", 4, Scene::trap, 0, {}, {}, {one(1, 3500)}, kAttrctd},
    {"w4 joined trap later", 4, Scene::trap, 0, {}, {}, {}, {}, kAttrctd, false, true},
    {"w4 joined trap first harvest", 4, Scene::trap, 0, {}, {}, {wrapped(1, 3500)}, kAttrctd, {}, true},
    {"w4 joined trap lone first", 4, Scene::trap, 0, {1, 2, 3, 5}, {}, {}, {}, kAttrctd},
    {"w4 joined trap end", 4, Scene::trap_end, 0, {}, {5}, {}, {}, kCalm},
    {"w4 joined amulet five", 4, Scene::amulet, 0, {}, {}, {wrapped(1, 3500)}, kAttrctd},
    {"w4 joined amulet lone", 4, Scene::amulet, 0, {1, 2, 4, 5}, {}, {}, {}, kAttrctd},
    {"w4 joined amulet end", 4, Scene::amulet_end, 0, {}, {5}, {}, {}, kCalm},
    {"w4 joined monster", 4, Scene::monster, 0, {}, {},
     {one(1, 1400, "Ahkk?!"), one(2, 1400, "Man,this is unreal!"), one(3, 1400, "Oh my!"), one(4, 1400, "Damn it!"), one(5, 1400, "Ugly face!")},
     kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w4 joined monster end", 4, Scene::monster_end, 0, {}, {5}, {}, {}, kCalm},
    {"w4 joined game over", 4, Scene::game_over, 0, {}, {},
     {one(1, 1000, "Mission success!"), one(2, 1000, "I'm so happy!"), one(3, 1000, "Finally I can go back home.."), one(4, 1000, "Die you evil!"), one(5, 1000, "What a relief...")},
     kCalm},
    {"w4 g1 trap trio", 4, Scene::trap, 1, {}, {}, {}, {}, kAttrctd},
    {"w4 g2 trap pair", 4, Scene::trap, 2, {}, {}, {}, {}, kAttrctd},
    {"w4 g2 trap end both", 4, Scene::trap_end, 2, {}, {}, {}, {}, kCalm},
    {"w4 g2 trap end 4 mourns waiting", 4, Scene::trap_end, 2, {}, {5}, {one(4, 3500)}, kAttrctd, kCalm},
    {"w4 g2 trap end 5 mourns alone", 4, Scene::trap_end, 2, {}, {4}, {one(5, 3500)}, kAttrctd, kCalm, false, false, false, true},
    {"w4 g2 trap end fell elsewhere", 4, Scene::trap_end, 2, {}, {5}, {}, {}, kCalm, false, false, true},
    {"w4 g1 trap end 2 fell", 4, Scene::trap_end, 1, {}, {2}, {}, {}, kCalm},
    {"w4 g2 amulet end 5 fell", 4, Scene::amulet_end, 2, {}, {5}, {}, {}, kCalm},
    {"w4 g1 monster", 4, Scene::monster, 1, {}, {},
     {one(1, 1400, "Ahh!"), one(2, 1400, "Man,this is unreal!"), one(3, 1400, "Ugly face!")}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w4 g2 monster", 4, Scene::monster, 2, {}, {}, {one(4, 1400, "Damn it!"), one(5, 1400, "Holy shit!")}, kPanic, {}, false, false, false, false, false, kByDispatch},
    {"w4 g1 monster end", 4, Scene::monster_end, 1, {}, {}, {}, {}, kCalm},
    {"w4 g2 monster end 4 mourns waiting", 4, Scene::monster_end, 2, {}, {5}, {wrapped(4, 3500, "Holy crap,is this freaking real?!")}, kPanic, kPanic},
    {"w4 g2 monster end 5 mourns waiting", 4, Scene::monster_end, 2, {}, {4}, {wrapped(5, 4000, "Holy crap,is this freaking real?!")}, kPanic, kPanic},
    {"w4 g2 monster end 4 mourns alone", 4, Scene::monster_end, 2, {}, {5}, {one(4, 3500, "Holy crap,is this freaking real?!")}, kPanic, kCalm, false, false, false, true},
    {"w4 g1 game over", 4, Scene::game_over, 1, {}, {},
     {one(1, 1000, "Mission success!"), one(2, 1000, "I'm so happy!"), one(3, 1000, "Finally I can go back home...")}, kCalm},
    {"w4 g2 game over", 4, Scene::game_over, 2, {}, {}, {one(4, 1000, "Die you evil!"), one(5, 1000, "What a relief...")}, kCalm},
    {"w4 g1 locked", 4, Scene::locked, 1, {}, {}, {wrapped(1, 3500, "Shit,open the door! Hey!")}, kCalm},
    {"w4 g1 locked only 3", 4, Scene::locked, 1, {1, 2}, {}, {wrapped(3, 3500, "Shit,open the door! Hey!")}, kCalm},
    {"w4 g2 locked", 4, Scene::locked, 2, {}, {}, {one(4, 3500, "This is strange...")}, kCalm},
    {"w4 join both", 4, Scene::join, 0, {}, {}, {one(1, 3500)}, kRlvd, kCalm},
    {"w4 join one", 4, Scene::join, 0, {5}, {}, {one(1, 3500), one(4, 4500), one(1, 3500)}, kRlvd, kCalm},
    {"w4 join none, the bomb", 4, Scene::join, 0, {4, 5}, {}, {one(1, 3500), wrapped(1, 3500), one(1, 3500), one(1, 1500)}, kRlvd},
    {"w4 crazy", 4, Scene::crazy, 0, {}, {},
     {one(1, 1400, "Bomb squad,what the hell are you doing?!"), one(2, 1400, "Oh shit,I don't like this!"), wrapped(3, 1400, "Y-your eyes..what's wrong?!")},
     kPanic},
};
// clang-format on

std::vector<int> members_of(int wave, int group) {
    const int n = wave == 3 ? 6 : wave == 4 ? 5 : 4;
    if (wave == 1 || group == 0) return family::members_1_to(n);
    const int split = wave == 2 ? 2 : 3;
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        if ((i <= split) == (group == 1)) v.push_back(i);
    return v;
}

class LineTableLevel18 : public Level18Test, public ::testing::WithParamInterface<Row> {
protected:
    static constexpr int kRoom = 12, kSlot = 1, kElsewhere = 19;
    Ear ear;

    const Row& row() const { return GetParam(); }
    int gid() const { return row().group == 2 ? 2 : 1; }
    std::vector<int> group() const { return members_of(row().wave, row().group); }
    std::vector<int> living() const {
        std::vector<int> v;
        for (int i : group())
            if (!is_dead(i)) v.push_back(i);
        return v;
    }
    static bool up(const std::vector<int>& who) {
        return std::any_of(who.begin(), who.end(), [](int i) { return bool(gs().enemy_text[i]); });
    }
    // Frames until `done` (checked after each), each one heard; false at
    // the limit. The living who are not to fall take no harm meanwhile
    // (a working trap room wears at them).
    template <class F>
    bool listen_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (plat::now_ms() < end) {
            plat::step_frame();
            unhurt();
            ear.listen();
            if (done()) return true;
        }
        return false;
    }
    void listen_for(double ms) {
        listen_until([] { return false; }, ms);
    }
    void unhurt() {
        auto& s = gs();
        for (int i = 1; i <= n_of(row().wave); ++i)
            if (s.enemy[i] && !is_dead(i) && !falling_[static_cast<size_t>(i)])
                s.enemy_currentHP[i] = 1e9;
    }
    // Deaths settle: the fallen's last words come and go unheard.
    void fell(const std::vector<int>& who) {
        if (who.empty()) return;
        for (int i : who) falling_[static_cast<size_t>(i)] = true;
        kill(who);
        const double end = plat::now_ms() + 4000;
        while (plat::now_ms() < end) {
            plat::step_frame();
            unhurt();
        }
    }
    // Everything the row expects said, nothing up, and the speakers (or,
    // silent, the living) as they end: the scene is over.
    bool over() const {
        const Row& r = row();
        if (ear.heard().size() < r.said.size() || up(family::members_1_to(6))) return false;
        if (!r.after) return true;
        std::vector<int> who;
        for (const Spoken& w : r.said) who.push_back(w.speaker);
        if (who.empty()) who = living();
        return std::all_of(who.begin(), who.end(), [&](int i) { return has_status(i, *r.after); });
    }
    std::array<bool, 7> falling_{};

    void joined(int wave) {
        const std::vector<int> g1 = members_of(wave, 1), g2 = members_of(wave, 2);
        put_in(9, g1, 1);
        put_in(9, g2, 2);
        ASSERT_TRUE(run_until([] { return has_status(1, Status::Calm) && !gs().enemy_group_separated; }, 25000));
        hold_group(static_cast<int>(g1.size() + g2.size()));
        run_ms(500);
    }
    // The wave under way, the groups as the row wants them, the row's
    // group held in room 12 with its dead fallen.
    void set_the_scene() {
        const Row& r = row();
        const int n = n_of(r.wave);
        release_held(r.wave, n);
        auto& s = gs();
        const bool split = r.wave > 1;
        if (split && (r.group == 0 && r.scene != Scene::join && r.scene != Scene::crazy)) joined(r.wave);
        if (split && r.group != 0) put_in(17, members_of(r.wave, 3 - r.group), 3 - r.group);
        if (r.group1_gone) fell(members_of(r.wave, 1));
        fell(r.dead);
        if (r.scene == Scene::join || r.scene == Scene::crazy) return;
        put_in(kRoom, living(), gid());
        for (int i : living()) s.enemy_status[i] = Status::Calm;
        plat::step_frame();
    }
    bool striking() const {
        for (int i : living())
            if (gs().enemy[i]->sequence() != "attack") return false;
        return !up(living());
    }
    void trap_reaction() {
        auto& s = gs();
        if (row().later) {
            auto& met = gid() == 2 ? s.trap_triggered_group2 : s.trap_triggered;
            met[row().harvest ? 10 : 6] = true;
        }
        build_trap(kSlot, kRoom, row().harvest ? "blood_harvest" : "needles_rain");
    }
    void amulet_reaction() {
        auto& s = gs();
        // Within the room, so that nobody steps out of it on the way.
        const double left = layout::room_left(kRoom);
        s.amulet_destruction_contentbounds[1] = left + 30;
        s.amulet_destruction_contentbounds[2] = left + 90;
        s.room_container[kRoom] = Amulet::Destruction;
        if (row().later) s.amulet_bounds_cleared[2] = true;
    }
    // The episode under way, its fallen fallen; what is said from here on is heard.
    void episode_until_the_end(bool amulet) {
        auto& s = gs();
        if (amulet) amulet_reaction();
        else trap_reaction();
        ASSERT_TRUE(listen_until([&] { return striking(); }, 20000)) << wave_stand();
        fell(row().fall);
        for (int d : row().fall)
            if (row().elsewhere) s.enemy_room_pos[d] = kElsewhere;
        ear.clear();
    }

    void play_the_row() {
        const Row& r = row();
        auto& s = gs();
        switch (r.scene) {
        case Scene::intro:
            enter();
            start_wave(r.wave);
            ear.clear();
            ASSERT_TRUE(listen_until([] { return gs().blood_harvest_start; }, 90000));
            listen_for(500);
            return;
        case Scene::trap:
        case Scene::amulet:
            set_the_scene();
            ear.clear();
            if (r.scene == Scene::amulet) amulet_reaction();
            else trap_reaction();
            ASSERT_TRUE(listen_until([&] { return striking(); }, 20000)) << wave_stand() << "\n" << ear.transcript();
            return;
        case Scene::trap_end:
            set_the_scene();
            if (r.later) s.trap_destroyed[gid()] = true;
            episode_until_the_end(false);
            s.trap_currentHP[kSlot] = 0;
            break;
        case Scene::amulet_end:
            set_the_scene();
            if (r.later) s.killed_in_amulet = true;
            episode_until_the_end(true);
            // The amulet falls: it leaves the room, and the group's blow broke it.
            s.room_container[kRoom] = {};
            s.amulet_conclusion[gid()] = true;
            s.amulet_group_id[gid()] = true;
            break;
        case Scene::monster:
            set_the_scene();
            monster_beside(living().front());
            ear.clear();
            monster_battle_of(*scenario(), r.wave, r.group);
            listen_for(2000);
            return;
        case Scene::monster_end:
            set_the_scene();
            s.pre_enemy_alive_in_group[1] = s.enemy_alive_in_group[1];
            for (int i : living()) s.enemy_status[i] = Status::Panic;
            fell(r.fall);
            for (int d : r.fall)
                if (r.elsewhere) s.enemy_room_pos[d] = kElsewhere;
            s.enemy_killed_by_monster = r.killed_by_monster;
            ear.clear();
            s.enemy_monster_conclusion[gid()] = true;
            break;
        case Scene::locked:
            set_the_scene();
            ear.clear();
            s.locked_door_scenario[gid()] = true;
            listen_for(4500);
            return;
        case Scene::game_over:
            set_the_scene();
            ear.clear();
            s.game_over_parallel[gid()] = true;
            listen_for(2500);
            return;
        case Scene::join: {
            set_the_scene();
            ear.clear();
            put_in(9, members_of(r.wave, 1), 1);
            put_in(9, members_of(r.wave, 2), 2);
            const bool bomb = r.wave == 4 && r.dead.size() == 2;
            if (bomb) {
                const auto& b = bombing();
                // The bomb goes off as the last line ends; the last words
                // after it are the fallen's, not the join's.
                const double end = plat::now_ms() + 25000;
                while (!b.explosion && plat::now_ms() < end) {
                    plat::step_frame();
                    if (!b.explosion) ear.listen();
                }
                ASSERT_TRUE(b.explosion) << ear.transcript();
                return;
            }
            ASSERT_TRUE(listen_until([&] { return over(); }, 25000)) << ear.transcript();
            listen_for(500);
            return;
        }
        case Scene::crazy: {
            set_the_scene();
            const std::vector<int> g1 = members_of(r.wave, 1), g2 = members_of(r.wave, 2);
            put_in(8, g1, 1);
            put_in(9, g2, 2);
            const int crazed = g2.back();
            s.enemy[crazed]->x = s.enemy[1]->x + 30;
            s.enemy_room_pos[crazed] = 8;
            s.enemy_status[crazed] = Status::Crazy;
            ear.clear();
            listen_for(2000);
            return;
        }
        }
        // The conclusions: until the scene is over, and a moment more.
        EXPECT_TRUE(listen_until([&] { return over(); }, 14000)) << ear.transcript() << wave_stand();
        listen_for(500);
    }
};

TEST_P(LineTableLevel18, SaysWhatItsBranchSays) {
    const Row& r = GetParam();
    if (r.unreachable) RecordProperty("reached", r.unreachable);
    play_the_row();
    if (HasFatalFailure()) return;
    // A crazed visitor's own words are not the battle's.
    const std::vector<int> who = r.scene == Scene::crazy ? members_of(r.wave, 1) : std::vector<int>{};
    expect_said(ear, r.said, who);
    // A last line still up when the scene ends has stood its time by then.
    if (!ear.heard().empty() && ear.heard().back().up() && !r.said.empty() && r.said.back().ms >= 0) {
        EXPECT_NEAR(plat::now_ms() - ear.heard().back().from_ms, r.said.back().ms, 1000.0 / 30 + 0.5);
    }
    std::vector<int> speakers;
    for (const Heard& h : ear.heard()) {
        if (!who.empty() && !from(h, who)) continue;
        if (r.during) {
            EXPECT_EQ(h.status, r.during) << "visitor " << h.speaker << " as \"" << h.text << "\" comes up";
        }
        speakers.push_back(h.speaker);
    }
    if (!r.after) return;
    if (speakers.empty()) speakers = living();
    for (int i : speakers) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " once it is over";
}

INSTANTIATE_TEST_SUITE_P(Level18, LineTableLevel18, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
