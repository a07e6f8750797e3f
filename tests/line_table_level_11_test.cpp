// Level 11's lines, branch by branch: every scene of the four waves played
// as far as the branch needs (amulets and the monster placed by taps, traps
// built in a room, the dead killed, the groups put in rooms), and what the
// visitors said there (speaker, time, wrap, lines) and the statuses they
// took, against the table.
#include <cmath>
#include <string>
#include <vector>

#include "support/trap_creation_and_collision.h"
#include "tests/support/case_name.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/line_table.h"

namespace castle::testing {
namespace {

using Who = std::vector<int>;

enum class Scene { intro, trap, trap_end, amulet, amulet_end, monster, monster_end, locked, join, crazy, game_over };

// The rooms the scenes are played in, apart from one another.
constexpr int kTrapRoom = 9, kJoinRoom = 7, kAmuletRoom = 12, kMonsterPost = 18, kMonsterRoom = 18;
constexpr int kImp = 1;

// A line of the table: unwrapped lines show on one line; a wrapped one as
// our words fill it.
Spoken say(int who, double ms, double wrap = 0, int slot = -1) {
    return Spoken{who, ms, wrap, wrap > 0 ? 0 : 1, nullptr, slot};
}

struct Row {
    const char* name;
    int wave;
    Scene scene;
    int group = 0;       // 0: the wave's one (or joined) group
    Who dead{};          // dead before the scene
    Who dies{};          // killed during the episode its conclusion ends
    bool later = false;  // not the wave's first of its kind
    bool harvest = false;
    std::vector<Spoken> lines{};
    std::optional<Status> during{};  // the speakers' status while they speak
    std::optional<Status> after{};   // the living members' status at the end
    bool walks_on = true;            // handed back at the end
    int bh_in_last = -1;             // intro: the blood harvest armed while the last line stands (0, 1)
    bool carried = false;            // join: the later runners follow the first one's point
    double within_ms = 0;            // a conclusion handing back this soon after it begins (0: unchecked)
};

const Row rows[] = {
    // ------------------------------------------------------------ wave 1, the caster
    {"w1 intro", 1, Scene::intro, 0, {}, {}, false, false,
     {say(1, 4500, 240), say(1, 4500, 240), say(1, 4500, 240), say(1, 3500)}, {}, Status::Calm, true, 1},
    {"w1 trap first", 1, Scene::trap, 0, {}, {}, false, false, {say(1, 3500), say(1, 3500, 240)}, Status::Attrctd},
    {"w1 trap later", 1, Scene::trap, 0, {}, {}, true, false, {say(1, 3500)}, Status::Attrctd},
    {"w1 harvest first", 1, Scene::trap, 0, {}, {}, false, true, {say(1, 3500), say(1, 3500, 240), say(1, 3500)},
     Status::Attrctd},
    {"w1 harvest later", 1, Scene::trap, 0, {}, {}, true, true, {say(1, 3500)}, Status::Attrctd},
    {"w1 trap end first", 1, Scene::trap_end, 0, {}, {}, false, false, {say(1, 3500, 240)}, Status::Attrctd,
     Status::Calm},
    {"w1 trap end later", 1, Scene::trap_end, 0, {}, {}, true, false, {say(1, 3500, 240)}, Status::Attrctd,
     Status::Calm},
    {"w1 amulet first", 1, Scene::amulet, 0, {}, {}, false, false, {say(1, 3500, 240), say(1, 3500, 240)},
     Status::Attrctd},
    {"w1 amulet later", 1, Scene::amulet, 0, {}, {}, true, false, {}},
    {"w1 amulet end", 1, Scene::amulet_end, 0, {}, {}, false, false, {}, {}, Status::Calm},
    {"w1 monster", 1, Scene::monster, 0, {}, {}, false, false, {say(1, 1400, 240)}, Status::Panic},
    {"w1 monster end", 1, Scene::monster_end, 0, {}, {}, false, false, {say(1, 2000, 240)}, Status::Rlved,
     Status::Calm},
    {"w1 game over", 1, Scene::game_over, 0, {}, {}, false, false, {say(1, 2000, 240)}},

    // ------------------------------------------------------------ wave 2, the reporters
    {"w2 intro", 2, Scene::intro, 0, {}, {}, false, false,
     {say(1, 3500, 240), say(2, 3500, 240), say(1, 4500, 240), say(4, 4500, 240), say(1, 4500, 240),
      say(3, 4500, 240), say(1, 5500, 240), say(1, 5500, 260)},
     {}, Status::Calm, true, 0},
    // Trap reactions apart.
    {"w2 g1 pair trap first", 2, Scene::trap, 1, {}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w2 g1 pair trap later", 2, Scene::trap, 1, {}, {}, true, false, {say(1, 3500)}, Status::Attrctd},
    {"w2 g1 pair harvest first", 2, Scene::trap, 1, {}, {}, false, true, {say(1, 3500)}, Status::Attrctd},
    {"w2 g1 pair harvest later", 2, Scene::trap, 1, {}, {}, true, true, {}},
    {"w2 g1 lead alone trap first", 2, Scene::trap, 1, {2}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w2 g1 lead alone harvest first", 2, Scene::trap, 1, {2}, {}, false, true, {say(1, 3500)}, Status::Attrctd},
    {"w2 g1 follower alone trap first", 2, Scene::trap, 1, {1}, {}, false, false, {say(2, 3500)}, Status::Attrctd},
    {"w2 g1 follower alone harvest first", 2, Scene::trap, 1, {1}, {}, false, true, {say(2, 3500)},
     Status::Attrctd},
    {"w2 g1 alone trap later", 2, Scene::trap, 1, {1}, {}, true, false, {}},
    {"w2 g2 pair trap first", 2, Scene::trap, 2, {}, {}, false, false, {say(3, 3500)}, Status::Attrctd},
    {"w2 g2 pair trap later", 2, Scene::trap, 2, {}, {}, true, false, {say(3, 3500)}, Status::Attrctd},
    {"w2 g2 pair harvest first", 2, Scene::trap, 2, {}, {}, false, true, {say(3, 3500)}, Status::Attrctd},
    {"w2 g2 lead alone trap first", 2, Scene::trap, 2, {4}, {}, false, false, {say(3, 3500)}, Status::Attrctd},
    {"w2 g2 lead alone harvest first", 2, Scene::trap, 2, {4}, {}, false, true, {say(3, 3500)}, Status::Attrctd},
    {"w2 g2 follower alone trap first", 2, Scene::trap, 2, {3}, {}, false, false, {say(4, 3500)}, Status::Attrctd},
    {"w2 g2 follower alone harvest first", 2, Scene::trap, 2, {3}, {}, false, true, {say(4, 3500)},
     Status::Attrctd},
    {"w2 g2 alone harvest later", 2, Scene::trap, 2, {3}, {}, true, true, {}},
    // The joined group's trap reaction.
    {"w2 joined trap first", 2, Scene::trap, 0, {}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w2 joined trap later", 2, Scene::trap, 0, {}, {}, true, false, {}},
    {"w2 joined harvest first", 2, Scene::trap, 0, {}, {}, false, true, {say(1, 3500, 240)}, Status::Attrctd},
    {"w2 joined two trap first", 2, Scene::trap, 0, {1, 3}, {}, false, false, {say(2, 3500)}, Status::Attrctd},
    {"w2 joined lone trap first", 2, Scene::trap, 0, {1, 2, 4}, {}, false, false, {say(3, 3500)}, Status::Attrctd},
    {"w2 joined lone harvest first", 2, Scene::trap, 0, {1, 2, 4}, {}, false, true, {say(3, 3500)},
     Status::Attrctd},
    // Trap conclusions apart.
    {"w2 g1 trap end both first", 2, Scene::trap_end, 1, {}, {}, false, false, {say(2, 3500, 240, 1)},
     Status::Rlved, Status::Calm},
    {"w2 g1 trap end both later", 2, Scene::trap_end, 1, {}, {}, true, false, {}, {}, Status::Calm},
    {"w2 g1 lead mourns", 2, Scene::trap_end, 1, {}, {2}, false, false, {say(1, 3500)}, Status::Attrctd,
     Status::Calm},
    {"w2 g1 follower mourns", 2, Scene::trap_end, 1, {}, {1}, false, false, {say(2, 2000)}, Status::Attrctd,
     Status::Calm},
    {"w2 g1 partner fell elsewhere", 2, Scene::trap_end, 1, {2}, {}, false, false, {}, {}, Status::Calm},
    {"w2 g2 trap end both first", 2, Scene::trap_end, 2, {}, {}, false, false, {say(3, 3500, 240, 3)},
     Status::Rlved, Status::Calm},
    {"w2 g2 lead mourns waiting", 2, Scene::trap_end, 2, {}, {4}, false, false, {say(3, 3500)}, Status::Attrctd,
     Status::Calm, false},
    {"w2 g2 lead mourns alone", 2, Scene::trap_end, 2, {1, 2}, {4}, false, false, {say(3, 3500)}, Status::Attrctd,
     Status::Calm},
    {"w2 g2 follower mourns waiting", 2, Scene::trap_end, 2, {}, {3}, false, false, {say(4, 2000)},
     Status::Attrctd, Status::Calm, false},
    {"w2 g2 follower mourns alone", 2, Scene::trap_end, 2, {1, 2}, {3}, false, false, {say(4, 2000)},
     Status::Attrctd, Status::Calm},
    // The joined trap conclusion: somebody died, who is left, first or later.
    {"w2 joined trap end loss pair first", 2, Scene::trap_end, 0, {}, {4}, false, false,
     {say(2, 3500), say(1, 3500, 260)}, Status::Attrctd, Status::Calm},
    {"w2 joined trap end loss pair later", 2, Scene::trap_end, 0, {}, {4}, true, false,
     {say(1, 3500), say(2, 3500)}, Status::Attrctd, Status::Calm},
    {"w2 joined trap end loss lone first", 2, Scene::trap_end, 0, {1, 2}, {4}, false, false, {say(3, 3500)},
     Status::Attrctd, Status::Calm},
    {"w2 joined trap end loss lone later", 2, Scene::trap_end, 0, {1, 2}, {4}, true, false, {say(3, 3500, 240)},
     Status::Attrctd, Status::Calm},
    {"w2 joined trap end no loss pair first", 2, Scene::trap_end, 0, {}, {}, false, false, {say(1, 3500)},
     Status::Attrctd, Status::Calm},
    {"w2 joined trap end no loss pair later", 2, Scene::trap_end, 0, {}, {}, true, false, {}, {}, Status::Calm},
    {"w2 joined trap end no loss lone first", 2, Scene::trap_end, 0, {1, 2, 4}, {}, false, false, {say(3, 3500)},
     Status::Attrctd, Status::Calm},
    {"w2 joined trap end no loss lone later", 2, Scene::trap_end, 0, {1, 2, 4}, {}, true, false, {}, {},
     Status::Calm},
    // Amulet approaches.
    {"w2 joined amulet first", 2, Scene::amulet, 0, {}, {}, false, false, {say(1, 3500, 240)}, Status::Attrctd},
    {"w2 joined amulet later", 2, Scene::amulet, 0, {}, {}, true, false, {}},
    {"w2 joined lone amulet first", 2, Scene::amulet, 0, {1, 2, 4}, {}, false, false, {say(3, 3500, 240)},
     Status::Attrctd},
    {"w2 g1 pair amulet first", 2, Scene::amulet, 1, {}, {}, false, false, {say(1, 3500, 240)}, Status::Attrctd},
    {"w2 g1 lead alone amulet first", 2, Scene::amulet, 1, {2}, {}, false, false, {say(1, 3500, 240)},
     Status::Attrctd},
    {"w2 g1 follower alone amulet first", 2, Scene::amulet, 1, {1}, {}, false, false, {say(2, 3500, 240)},
     Status::Attrctd},
    {"w2 g1 pair amulet later", 2, Scene::amulet, 1, {}, {}, true, false, {}},
    {"w2 g2 pair amulet first", 2, Scene::amulet, 2, {}, {}, false, false, {say(3, 3500, 240)}, Status::Attrctd},
    {"w2 g2 lead alone amulet first", 2, Scene::amulet, 2, {4}, {}, false, false, {say(3, 3500, 240)},
     Status::Attrctd},
    {"w2 g2 follower alone amulet first", 2, Scene::amulet, 2, {3}, {}, false, false, {say(4, 3500, 240)},
     Status::Attrctd},
    // Amulet conclusions.
    {"w2 joined amulet end no loss", 2, Scene::amulet_end, 0, {}, {}, false, false, {}, {}, Status::Calm},
    {"w2 joined amulet end first loss", 2, Scene::amulet_end, 0, {}, {4}, false, false,
     {say(2, 3500), say(1, 3500, 240)}, Status::Attrctd, Status::Calm},
    {"w2 joined amulet end later loss", 2, Scene::amulet_end, 0, {}, {4}, true, false, {say(1, 3500, 240)},
     Status::Attrctd, Status::Calm},
    {"w2 joined amulet end lone loss", 2, Scene::amulet_end, 0, {1, 2}, {4}, false, false, {say(3, 3500, 240)},
     Status::Attrctd, Status::Calm},
    {"w2 g1 amulet end both", 2, Scene::amulet_end, 1, {}, {}, false, false, {}, {}, Status::Calm},
    {"w2 g1 amulet lead mourns", 2, Scene::amulet_end, 1, {}, {2}, false, false, {say(1, 2000, 240)},
     Status::Attrctd, Status::Calm},
    {"w2 g1 amulet follower mourns", 2, Scene::amulet_end, 1, {}, {1}, false, false, {say(2, 2000, 240)},
     Status::Attrctd, Status::Calm},
    {"w2 g1 amulet partner fell elsewhere", 2, Scene::amulet_end, 1, {2}, {}, false, false, {}, {}, Status::Calm},
    {"w2 g2 amulet mourns waiting", 2, Scene::amulet_end, 2, {}, {4}, false, false, {say(3, 2000, 240)},
     Status::Attrctd, Status::Calm, false},
    {"w2 g2 amulet mourns alone", 2, Scene::amulet_end, 2, {1, 2}, {3}, false, false, {say(4, 2000)},
     Status::Attrctd, Status::Calm},
    // Monster battles and their ends.
    {"w2 joined monster", 2, Scene::monster, 0, {}, {}, false, false,
     {say(1, 1400), say(2, 1400), say(3, 1400), say(4, 1400)}, Status::Panic},
    {"w2 g1 monster", 2, Scene::monster, 1, {}, {}, false, false, {say(1, 1400), say(2, 1400)}, Status::Panic},
    {"w2 g2 monster", 2, Scene::monster, 2, {}, {}, false, false, {say(3, 1400), say(4, 1400)}, Status::Panic},
    {"w2 joined monster end killed pair", 2, Scene::monster_end, 0, {}, {1}, false, false,
     {say(3, 3500), say(2, 3500, 260)}, Status::Panic, Status::Calm},
    {"w2 joined monster end killed lone", 2, Scene::monster_end, 0, {2, 3}, {1}, false, false, {say(4, 3500, 240)},
     Status::Panic, Status::Calm},
    {"w2 joined monster end none killed", 2, Scene::monster_end, 0, {}, {}, false, false, {say(2, 3500, 240)},
     Status::Panic, Status::Calm},
    {"w2 joined monster end none killed lone", 2, Scene::monster_end, 0, {1, 2, 3}, {}, false, false,
     {say(4, 3500, 240)}, Status::Panic, Status::Calm},
    {"w2 g1 monster end both", 2, Scene::monster_end, 1, {}, {}, false, false, {say(1, 3500, 240)}, Status::Rlved,
     Status::Calm},
    {"w2 g1 monster lead mourns", 2, Scene::monster_end, 1, {}, {2}, false, false, {say(1, 3500, 240)},
     Status::Sad, Status::Calm},
    {"w2 g1 monster follower mourns", 2, Scene::monster_end, 1, {}, {1}, false, false, {say(2, 3500, 240)},
     Status::Sad, Status::Calm},
    {"w2 g1 monster partner fell elsewhere", 2, Scene::monster_end, 1, {2}, {}, false, false, {}, {},
     Status::Calm},
    {"w2 g2 monster end both", 2, Scene::monster_end, 2, {}, {}, false, false, {say(3, 3500)}, Status::Rlved,
     Status::Calm},
    {"w2 g2 monster lead mourns waiting", 2, Scene::monster_end, 2, {}, {4}, false, false, {say(3, 3500, 240)},
     Status::Sad, Status::Sad, false},
    {"w2 g2 monster lead mourns alone", 2, Scene::monster_end, 2, {1, 2}, {4}, false, false, {say(3, 3500)},
     Status::Sad, Status::Calm},
    {"w2 g2 monster follower mourns waiting", 2, Scene::monster_end, 2, {}, {3}, false, false, {say(4, 4000, 240)},
     Status::Sad, Status::Sad, false},
    {"w2 g2 monster follower mourns alone", 2, Scene::monster_end, 2, {1, 2}, {3}, false, false, {say(4, 4000)},
     Status::Sad, Status::Calm},
    // Locked doors, the crazed reporter, the join, the game over.
    {"w2 g1 locked", 2, Scene::locked, 1, {}, {}, false, false, {say(1, 3500, 240)}, Status::Calm},
    {"w2 g1 locked follower alone", 2, Scene::locked, 1, {1}, {}, false, false, {say(2, 3500, 240)}, Status::Calm},
    {"w2 g2 locked", 2, Scene::locked, 2, {}, {}, false, false, {say(3, 3500)}, Status::Calm},
    {"w2 g2 locked follower alone", 2, Scene::locked, 2, {3}, {}, false, false, {say(4, 3500)}, Status::Calm},
    {"w2 crazy", 2, Scene::crazy, 1, {}, {}, false, false, {say(1, 1400), say(2, 1400)}, Status::Panic},
    {"w2 join all", 2, Scene::join, 0, {}, {}, false, false, {say(1, 3500), say(3, 3500), say(1, 4500, 240)},
     Status::Rlvd, Status::Calm, true, -1, true},
    {"w2 join follower fell", 2, Scene::join, 0, {4}, {}, false, false,
     {say(1, 3500, 240), say(3, 3500, 240), say(1, 4500, 240)}, Status::Rlvd, Status::Calm},
    {"w2 join lead fell", 2, Scene::join, 0, {3}, {}, false, false,
     {say(1, 3500, 240), say(4, 3500, 240), say(1, 4500, 240)}, Status::Rlvd, Status::Calm},
    {"w2 join none", 2, Scene::join, 0, {3, 4}, {}, false, false, {say(1, 3500, 240)}, Status::Rlvd, Status::Calm},
    {"w2 join speaker 2", 2, Scene::join, 0, {1}, {}, false, false, {say(2, 3500), say(3, 3500), say(2, 4500, 240)},
     Status::Rlvd, Status::Calm},
    {"w2 joined game over", 2, Scene::game_over, 0, {}, {}, false, false,
     {say(1, 1000), say(2, 1000), say(3, 1000), say(4, 1000)}},
    {"w2 g1 game over", 2, Scene::game_over, 1, {}, {}, false, false, {say(1, 1000), say(2, 1000)}},
    {"w2 g2 game over", 2, Scene::game_over, 2, {}, {}, false, false, {say(3, 1000), say(4, 1000)}},

    // ------------------------------------------------------------ wave 3, the wardens
    {"w3 intro", 3, Scene::intro, 0, {}, {}, false, false,
     {say(1, 4500, 240), say(1, 3500, 240), say(1, 4500, 240), say(1, 4500, 240), say(1, 4500, 240),
      say(1, 4500, 240), say(1, 5500, 240)},
     {}, Status::Calm, true, 0},
    {"w3 joined trap first", 3, Scene::trap, 0, {}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w3 joined trap later", 3, Scene::trap, 0, {}, {}, true, false, {}},
    {"w3 joined harvest first", 3, Scene::trap, 0, {}, {}, false, true, {say(1, 3500, 240)}, Status::Attrctd},
    {"w3 joined three trap first", 3, Scene::trap, 0, {2, 4}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w3 joined lone trap first", 3, Scene::trap, 0, {1, 2, 3, 4}, {}, false, false, {}},
    {"w3 joined lone harvest first", 3, Scene::trap, 0, {1, 2, 3, 4}, {}, false, true, {}},
    {"w3 g1 trap first", 3, Scene::trap, 1, {}, {}, false, false, {}},
    {"w3 g1 harvest first", 3, Scene::trap, 1, {}, {}, false, true, {}},
    {"w3 g2 trap first", 3, Scene::trap, 2, {}, {}, false, false, {}},
    {"w3 joined trap end loss", 3, Scene::trap_end, 0, {}, {5}, false, false, {}, {}, Status::Calm},
    {"w3 g1 trap end", 3, Scene::trap_end, 1, {}, {}, false, false, {}, {}, Status::Calm},
    {"w3 g1 trap end loss", 3, Scene::trap_end, 1, {}, {3}, false, false, {}, {}, Status::Calm},
    {"w3 g2 trap end both", 3, Scene::trap_end, 2, {}, {}, false, false, {}, {}, Status::Calm},
    {"w3 g2 lead mourns waiting", 3, Scene::trap_end, 2, {}, {5}, false, false, {say(4, 3500)}, Status::Attrctd,
     Status::Calm, false},
    {"w3 g2 lead mourns alone", 3, Scene::trap_end, 2, {1, 2, 3}, {5}, false, false, {say(4, 3500)},
     Status::Attrctd, Status::Calm},
    {"w3 g2 follower mourns waiting", 3, Scene::trap_end, 2, {}, {4}, false, false, {say(5, 3500)},
     Status::Attrctd, Status::Calm, false},
    {"w3 g2 follower mourns alone", 3, Scene::trap_end, 2, {1, 2, 3}, {4}, false, false, {say(5, 3500)},
     Status::Attrctd, Status::Calm},
    {"w3 joined amulet", 3, Scene::amulet, 0, {}, {}, false, false, {say(1, 3500)}, Status::Attrctd},
    {"w3 joined amulet later", 3, Scene::amulet, 0, {}, {}, true, false, {say(1, 3500)}, Status::Attrctd},
    {"w3 joined two amulet", 3, Scene::amulet, 0, {1, 3, 4}, {}, false, false, {say(2, 3500)}, Status::Attrctd},
    {"w3 joined lone amulet", 3, Scene::amulet, 0, {1, 2, 3, 4}, {}, false, false, {}},
    {"w3 g1 amulet", 3, Scene::amulet, 1, {}, {}, false, false, {}},
    {"w3 g2 amulet", 3, Scene::amulet, 2, {}, {}, false, false, {}},
    {"w3 joined amulet end loss", 3, Scene::amulet_end, 0, {}, {5}, false, false, {}, {}, Status::Calm},
    {"w3 g1 amulet end", 3, Scene::amulet_end, 1, {}, {}, false, false, {}, {}, Status::Calm},
    {"w3 g2 amulet end mourns", 3, Scene::amulet_end, 2, {1, 2, 3}, {5}, false, false, {}, {}, Status::Calm},
    {"w3 joined monster", 3, Scene::monster, 0, {}, {}, false, false,
     {say(1, 1400), say(2, 1400), say(3, 1400), say(4, 1400), say(5, 1400)}, Status::Panic},
    {"w3 g1 monster", 3, Scene::monster, 1, {}, {}, false, false, {say(1, 1400), say(2, 1400), say(3, 1400)},
     Status::Panic},
    {"w3 g2 monster", 3, Scene::monster, 2, {}, {}, false, false, {say(4, 1400), say(5, 1400)}, Status::Panic},
    {"w3 joined monster end", 3, Scene::monster_end, 0, {}, {}, false, false, {}, {}, Status::Calm},
    {"w3 g2 monster end both", 3, Scene::monster_end, 2, {}, {}, false, false, {}, {}, Status::Calm, true, -1, false,
     200},
    {"w3 g1 monster end both", 3, Scene::monster_end, 1, {}, {}, false, false, {}, {}, Status::Calm, true, -1, false,
     200},
    {"w3 g2 monster lead mourns waiting", 3, Scene::monster_end, 2, {}, {5}, false, false, {say(4, 3500, 240)},
     Status::Panic, Status::Panic, false},
    {"w3 g2 monster lead mourns alone", 3, Scene::monster_end, 2, {1, 2, 3}, {5}, false, false, {say(4, 3500)},
     Status::Panic, Status::Calm},
    {"w3 g2 monster follower mourns waiting", 3, Scene::monster_end, 2, {}, {4}, false, false,
     {say(5, 4000, 240)}, Status::Panic, Status::Panic, false},
    {"w3 g2 monster follower mourns alone", 3, Scene::monster_end, 2, {1, 2, 3}, {4}, false, false,
     {say(5, 4000)}, Status::Panic, Status::Calm},
    {"w3 g1 locked", 3, Scene::locked, 1, {}, {}, false, false, {say(1, 3500, 240)}, Status::Calm},
    {"w3 g1 locked last alone", 3, Scene::locked, 1, {1, 2}, {}, false, false, {say(3, 3500, 240)}, Status::Calm},
    {"w3 g2 locked", 3, Scene::locked, 2, {}, {}, false, false, {say(4, 3500)}, Status::Calm},
    {"w3 g2 locked follower alone", 3, Scene::locked, 2, {4}, {}, false, false, {say(5, 3500)}, Status::Calm},
    {"w3 crazy", 3, Scene::crazy, 1, {}, {}, false, false, {say(1, 1400), say(2, 1400), say(3, 1400, 240)},
     Status::Panic},
    {"w3 join all", 3, Scene::join, 0, {}, {}, false, false, {say(1, 3500), say(4, 4500), say(1, 3500, 240)},
     Status::Rlvd, Status::Calm, true, -1, true},
    {"w3 join one fell", 3, Scene::join, 0, {5}, {}, false, false,
     {say(1, 3500), say(4, 4500, 240), say(1, 3500, 240)}, Status::Rlvd, Status::Calm},
    {"w3 join door opener fell", 3, Scene::join, 0, {4}, {}, false, false,
     {say(1, 3500), say(5, 4500, 240), say(1, 3500, 240)}, Status::Rlvd, Status::Calm},
    {"w3 join none", 3, Scene::join, 0, {4, 5}, {}, false, false, {say(1, 3500), say(1, 3500, 240)}, Status::Rlvd,
     Status::Calm},
    {"w3 joined game over", 3, Scene::game_over, 0, {}, {}, false, false,
     {say(1, 1000), say(2, 1000), say(3, 1000), say(4, 1000), say(5, 1000)}},
    {"w3 g1 game over", 3, Scene::game_over, 1, {}, {}, false, false, {say(1, 1000), say(2, 1000), say(3, 1000)}},
    {"w3 g2 game over", 3, Scene::game_over, 2, {}, {}, false, false, {say(4, 1000), say(5, 1000)}},

    // ------------------------------------------------------------ wave 4, the detective
    {"w4 intro", 4, Scene::intro, 0, {}, {}, false, false, {say(1, 4500, 240), say(1, 4500, 240), say(1, 3500)}, {},
     Status::Calm, true, 1},
    {"w4 trap first", 4, Scene::trap, 0, {}, {}, false, false,
     {say(1, 3500), say(1, 3500), say(1, 3500), say(1, 3500)}, Status::Attrctd},
    {"w4 trap later", 4, Scene::trap, 0, {}, {}, true, false, {say(1, 3500)}, Status::Attrctd},
    {"w4 harvest first", 4, Scene::trap, 0, {}, {}, false, true, {say(1, 3500), say(1, 3500, 240), say(1, 3500)},
     Status::Attrctd},
    {"w4 harvest later", 4, Scene::trap, 0, {}, {}, true, true, {say(1, 3500)}, Status::Attrctd},
    {"w4 trap end first", 4, Scene::trap_end, 0, {}, {}, false, false,
     {say(1, 3500), say(1, 3500), say(1, 4500, 240)}, Status::Attrctd, Status::Calm},
    {"w4 trap end later", 4, Scene::trap_end, 0, {}, {}, true, false, {say(1, 3500)}, Status::Attrctd,
     Status::Calm},
    {"w4 amulet first", 4, Scene::amulet, 0, {}, {}, false, false, {say(1, 3500), say(1, 3500, 240)},
     Status::Attrctd},
    {"w4 amulet later", 4, Scene::amulet, 0, {}, {}, true, false, {}},
    {"w4 amulet end", 4, Scene::amulet_end, 0, {}, {}, false, false, {}, {}, Status::Calm},
    {"w4 monster", 4, Scene::monster, 0, {}, {}, false, false, {say(1, 1400)}, Status::Panic},
    {"w4 monster end", 4, Scene::monster_end, 0, {}, {}, false, false, {say(1, 3000), say(1, 4500, 240)},
     Status::Rlved, Status::Calm},
    {"w4 game over", 4, Scene::game_over, 0, {}, {}, false, false, {say(1, 2000, 240)}},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class LineTableLevel11 : public Level11Test, public ::testing::WithParamInterface<Row> {
protected:
    Ear ear;

    static int n_in(int wave) { return n_of(wave); }
    static bool split(int wave) { return wave == 2 || wave == 3; }
    static Who group_of(int wave, int g) {
        if (!split(wave) || g == 0) {
            Who all;
            for (int i = 1; i <= n_of(wave); ++i) all.push_back(i);
            return all;
        }
        if (wave == 2) return g == 1 ? Who{1, 2} : Who{3, 4};
        return g == 1 ? Who{1, 2, 3} : Who{4, 5};
    }
    static Who living(const Who& who) {
        Who out;
        for (int i : who)
            if (!is_dead(i)) out.push_back(i);
        return out;
    }
    // The group the controller knows them by.
    static int gid(const Row& r) { return r.group == 0 ? 1 : r.group; }

    void step() {
        plat::step_frame();
        ear.listen();
    }
    void run(double ms) {
        const double end = plat::now_ms() + ms;
        while (plat::now_ms() < end) step();
    }
    template <class F>
    bool run_till(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            step();
        }
        return true;
    }
    bool attacking(const Who& who) {
        for (int i : living(who))
            if (gs().enemy[i]->sequence() != "attack") return false;
        return true;
    }
    bool handed_back(const Row& r, const Who& who) {
        if (gs().enemy_action_parallel[gid(r)]) return true;
        for (int i : living(who))
            if (plat::tween_running(gs().enemy_transition[i])) return true;
        return false;
    }

    // The level entered, amulets and the monster placed by taps, the wave
    // started and its intro skipped; every group held where it stands.
    void released(const Row& r) {
        enter_and_place_amulets(kAmuletRoom, 13, 14);
        if (r.scene == Scene::monster || r.scene == Scene::monster_end) summon(kImp, kMonsterPost);
        gs().wave_number = r.wave - 1;
        start();
        if (r.scene == Scene::intro) return;
        run_ms(1500);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 5000));
        plat::step_frame();
        hold_group(n_of(r.wave));
    }
    // The dead killed and their last words over.
    void bury(const Who& dead) {
        if (dead.empty()) return;
        kill(dead);
        plat::step_frame();
        ASSERT_TRUE(run_until(
            [&] {
                for (int i : dead)
                    if (gs().enemy_text[i]) return false;
                return true;
            },
            8000));
    }
    // The split wave's groups met and handed back as one, held.
    void joined(int wave) {
        auto& s = gs();
        put_in(kJoinRoom, group_of(wave, 1), 1);
        put_in(kJoinRoom, group_of(wave, 2), 2);
        ASSERT_TRUE(run_until([&] { return !s.enemy_group_separated; }, 500));
        ASSERT_TRUE(run_until(
            [&] {
                for (int i = 1; i <= n_of(wave); ++i)
                    if (!is_dead(i) && !has_status(i, Status::Calm)) return false;
                return true;
            },
            20000));
        hold_group(n_of(wave));
        plat::step_frame();
    }
    // Whatever the wave has met before, for a scene that is not its first.
    void seen_before(const Row& r) {
        auto& s = gs();
        const bool g2 = r.group == 2;
        auto& seen = g2 ? s.trap_triggered_group2 : s.trap_triggered;
        if (r.scene == Scene::trap) seen[r.harvest ? 10 : 6] = true;
        if (r.scene == Scene::trap_end) s.trap_destroyed[gid(r)] = true;
        if (r.scene == Scene::amulet_end) s.killed_in_amulet = true;
        if (r.scene == Scene::amulet) {
            // Another amulet broken.
            s.amulet_madness_healthbar.health = 0.0;
            plat::step_frames(3);
            s.amulet_conclusion = {};
            s.amulet_group_id = {};
            // Whatever that stirred is said and over.
            run_until(
                [] {
                    for (int i = 1; i <= 6; ++i)
                        if (gs().enemy_text[i]) return false;
                    return true;
                },
                10000);
            hold_group(n_of(r.wave));
        }
    }

    void play(const Row& r) {
        auto& s = gs();
        released(r);
        if (r.scene == Scene::intro) {
            ear.clear();
            bool checked = false;
            ASSERT_TRUE(run_till(
                [&] {
                    const auto& h = ear.heard();
                    if (!checked && h.size() == r.lines.size() && r.bh_in_last >= 0) {
                        checked = true;
                        EXPECT_EQ(s.blood_harvest_start, r.bh_in_last == 1) << "the blood harvest in the last line";
                    }
                    return h.size() >= r.lines.size() && !h.back().up();
                },
                90000));
            run(500);
            return;
        }
        const Who who = group_of(r.wave, r.group);
        if (split(r.wave) && r.group == 0 && r.scene != Scene::join) {
            joined(r.wave);
            bury(r.dead);
        } else {
            bury(r.dead);
        }
        if (r.later) seen_before(r);
        const Who alive = living(who);
        ear.clear();
        switch (r.scene) {
            case Scene::trap:
            case Scene::trap_end: {
                build_trap(1, kTrapRoom, r.harvest ? "blood_harvest" : "death_spike");
                put_in(kTrapRoom, alive, gid(r));
                if (r.scene == Scene::trap) {
                    run_till([&] { return attacking(who); }, 20000);
                    run(200);
                    break;
                }
                ASSERT_TRUE(run_until([&] { return attacking(who); }, 20000));
                if (!r.dies.empty()) bury(r.dies);
                ear.clear();
                s.trap_currentHP[1] = 0.0;
                break;
            }
            case Scene::amulet:
            case Scene::amulet_end: {
                put_in(kAmuletRoom, alive, gid(r));
                if (r.scene == Scene::amulet) {
                    run_till([&] { return attacking(who); }, 20000);
                    run(200);
                    break;
                }
                ASSERT_TRUE(run_until([&] { return attacking(who); }, 20000));
                if (!r.dies.empty()) bury(r.dies);
                ear.clear();
                s.amulet_destruction_healthbar.health = 1.0;
                break;
            }
            case Scene::monster:
            case Scene::monster_end: {
                put_in(kMonsterRoom, alive, gid(r));
                ASSERT_TRUE(run_till([&] { return s.monster_battle_parallel[gid(r)]; }, 3000)) << "the monster meets them";
                if (r.scene == Scene::monster) {
                    run(1600);
                    break;
                }
                run_until([] { return !gs().monster_exclamation_mark; }, 2000);
                ear.clear();
                if (r.group == 0) {
                    // The monster's own kill: the door opener it goes for.
                    for (int d : r.dies) s.enemy_currentHP[d] = 1.0;
                    ASSERT_TRUE(run_until(
                        [&] {
                            for (int d : r.dies)
                                if (!is_dead(d)) return false;
                            return true;
                        },
                        5000));
                } else {
                    kill(r.dies);
                    plat::step_frame();
                }
                // Those left standing a stride apart, so that any walk to
                // each other would take its time.
                if (r.dies.empty() && r.group != 0) {
                    const Who left = living(who);
                    for (size_t k = 1; k < left.size(); ++k) s.enemy[left[k]]->x = s.enemy[left[0]]->x + 150 * double(k);
                }
                s.monster_healthbar.health = 0.0;
                break;
            }
            case Scene::locked: {
                // The other group's trap room shut on their way.
                auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
                const int other = r.group == 1 ? 2 : 1;
                const int shut = r.group == 1 ? 2 : 4;
                put_in(shut, group_of(r.wave, other), other);
                traps->close_door(other);
                put_in(3, alive, r.group);
                const int f = r.group == 1 ? -1 : 1;
                for (size_t k = 0; k < alive.size(); ++k) {
                    const int i = alive[k];
                    s.enemy[i]->x = r.group == 1 ? layout::room_left(3) + 60 + 20 * double(k)
                                                 : layout::room_right(3) - 60 - 20 * double(k);
                    set_facing(i, f);
                }
                ear.clear();
                s.enemy_action_parallel[r.group] = true;
                ASSERT_TRUE(run_till([&] { return s.locked_door_scenario[r.group] || !ear.heard().empty(); }, 10000));
                run(3700);
                break;
            }
            case Scene::crazy: {
                const Who g2 = group_of(r.wave, 2);
                const int mad = g2.back();
                put_in(8, alive, 1);
                put_in(9, g2, 2);
                s.enemy[mad]->x = s.enemy[alive.front()]->x + 30;
                s.enemy_room_pos[mad] = 8;
                s.enemy_status[mad] = Status::Crazy;
                run(1600);
                break;
            }
            case Scene::join: {
                const double c = (layout::room_left(kJoinRoom) + layout::room_right(kJoinRoom)) / 2;
                put_in(kJoinRoom, living(group_of(r.wave, 1)), 1);
                put_in(kJoinRoom, living(group_of(r.wave, 2)), 2);
                double far_target = 0;
                if (r.carried) {
                    // The lead stands nearest the far member; those after it
                    // nearest the near one.
                    const Who g2 = group_of(r.wave, 2);
                    s.enemy[1]->x = c + 10;
                    for (int i : group_of(r.wave, 1))
                        if (i != 1) s.enemy[i]->x = c - 80 - 5 * i;
                    s.enemy[g2.front()]->x = c - 120;
                    s.enemy[g2.back()]->x = c + 60;
                    far_target = s.enemy[g2.back()]->bounds().xMin;
                }
                ASSERT_TRUE(run_till([&] { return !s.enemy_group_separated; }, 1000));
                ASSERT_TRUE(run_till([&] { return has_status(living(who).front(), Status::Calm); }, 20000));
                if (r.carried) {
                    for (int i : group_of(r.wave, 1)) {
                        EXPECT_NEAR(s.enemy[i]->x, far_target, 3) << "runner " << i;
                    }
                }
                return;
            }
            case Scene::game_over: {
                put_in(layout::last_room(false), alive, gid(r));
                run(2200);
                return;
            }
            case Scene::intro:
                break;
        }
        if (r.scene == Scene::trap_end || r.scene == Scene::amulet_end || r.scene == Scene::monster_end) {
            const double limit = r.walks_on ? 20000 : 14000;
            const double t0 = plat::now_ms();
            run_till([&] { return handed_back(r, who); }, limit);
            if (r.within_ms > 0) {
                EXPECT_LE(plat::now_ms() - t0, r.within_ms) << "handed back at once";
            }
            EXPECT_EQ(handed_back(r, who), r.walks_on);
        }
    }
};

TEST_P(LineTableLevel11, Row) {
    const Row& r = GetParam();
    play(r);
    if (HasFatalFailure()) return;
    const Who who = r.scene == Scene::intro ? group_of(r.wave, 0) : living(group_of(r.wave, r.group == 0 ? 0 : r.group));
    expect_said(ear, r.lines, who);
    if (r.during) {
        for (const Heard& h : ear.heard()) {
            if (from(h, who)) {
                EXPECT_EQ(h.status, r.during) << "while " << h.speaker << " says \"" << h.text << "\"";
            }
        }
    }
    if (r.after) {
        for (int i : who) {
            if (!is_dead(i)) {
                EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " at the end";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level11, LineTableLevel11, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name_of(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
