// What level 18's visitors say, branch by branch: each row plays its way
// into one handler's branch (the wave started and its intro skipped, the
// group put in a room, a trap or an amulet there, the dead killed) and
// checks every line said, by whom, for how long, how it wrapped, its words
// beside what it is to say, the speakers' statuses while and after, and
// how the scene's living stand once it is over.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace line_table_level_18_test {

// Plays each row of a table as one parameterised test and compares what level 18's visitors say
// and do with what the row lists. A row names a wave, a Scene and the deaths around it. The
// fixture turns that into game state, triggers the one handler under test by changing that state,
// telling a piece of news or calling the handler, and steps frames until the scene is over. Two
// things are shared all the way through: the game state behind gs() and the listener ear. The ear
// has to be cleared after the setup and before the lines under test, or the setup's own talk would
// count as the scene's.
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

// One case of the table. The rows use designated initialisers, which C++ accepts only in
// declaration order, so moving a field here breaks the rows that set it. Deaths in dead come
// before the scene and those in fall come during it, and the handlers answer them differently: in
// wave 1 a lone 3 says "Bastard!" after a fight when the others were dead already, but "Get up,
// soldier!" when they fell in it. A silent row that plays a conclusion needs after, since without
// it nothing marks the scene's end.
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
    std::vector<Stands> stands = {};    // how the living of the scene stand once it is over
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// With it a failing case prints the row's name; without it the report would show a dump of the
// struct's bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Short names for the during and after columns. Take care with the last two, which differ by a
// single letter: kRlved is Relieved, used where both of a wave 2 pair come out of a fight alive,
// and kRlvd is Regrouped, used where the groups meet. The compiler accepts either one in either
// place, so a slip shows up only as a failing row.
constexpr Status kCalm = Status::Calm, kAttrctd = Status::Attrctd, kPanic = Status::Panic, kSad = Status::Sad,
                 kRlved = Status::Relieved, kRlvd = Status::Regrouped;
// Goes into the unreachable field of the monster rows, whose scene calls the battle handler
// directly instead of telling a piece of news. It ends up in the test report and changes no check.
// Row keeps just the pointer, which is fine for a string literal because it lives as long as the
// program.
constexpr const char* kByDispatch =
    "the meeting is the shared fight code's: the battle start is entered as its dispatch enters it";

// clang-format off
const Row kRows[] = {
    // ------------------------------------------------------------ wave 1: four riflemen as one group
    {.name = "w1 intro", .wave = 1, .scene = Scene::intro,
     .said = {spoken(1, 3500, 0, -1, "Stay tight and cover me, men.", "a short call to his comrades for protection")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 trap four first", .wave = 1, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, -1, "Figures. Nothing here is easy.", "resigned acceptance")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap four later", .wave = 1, .scene = Scene::trap, .after = kAttrctd, .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap four first harvest", .wave = 1, .scene = Scene::trap,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "What the hell? The walls are bleeding!", "a shocked exclamation")},
     .during = kAttrctd, .harvest = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap four later harvest", .wave = 1, .scene = Scene::trap, .after = kAttrctd, .harvest = true,
     .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap three first", .wave = 1, .scene = Scene::trap, .dead = {1},
     .said = {spoken(2, 3500, 0, -1, "Figures. Nothing here is easy.", "resigned acceptance")},
     .during = kAttrctd,
     .stands = {{2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap two first harvest", .wave = 1, .scene = Scene::trap, .dead = {1, 2},
     .said = {spoken(3, 3500, kBubbleWrap, -1, "What the hell? The walls are bleeding!", "a shocked exclamation")},
     .during = kAttrctd, .harvest = true,
     .stands = {{3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 trap lone first harvest", .wave = 1, .scene = Scene::trap, .dead = {1, 2, 3},
     .said = {spoken(4, 3500, 0, -1, "This... this can't be real...", "stunned disbelief")},
     .during = kAttrctd, .harvest = true,
     .stands = {{4, 0, Status::Attrctd}}},
    {.name = "w1 trap lone first", .wave = 1, .scene = Scene::trap, .dead = {1, 3, 4}, .after = kAttrctd,
     .stands = {{2, 0, Status::Attrctd}}},
    {.name = "w1 trap end none fell", .wave = 1, .scene = Scene::trap_end, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 trap end pair first", .wave = 1, .scene = Scene::trap_end, .fall = {4},
     .said = {spoken(2, 3500, 0, -1, "Damn it!", "a short oath")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w1 trap end pair later", .wave = 1, .scene = Scene::trap_end, .fall = {4},
     .said = {spoken(1, 3500, 0, -1, "God damn this place!", "an oath")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w1 trap end pair first of 3 and 4", .wave = 1, .scene = Scene::trap_end, .dead = {1}, .fall = {2},
     .said = {spoken(4, 3500, 0, -1, "Damn it!", "a short oath")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 trap end lone first", .wave = 1, .scene = Scene::trap_end, .fall = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "Curse you, you devil!", "a curse")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w1 trap end lone later", .wave = 1, .scene = Scene::trap_end, .fall = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "Whoa!", "a startled exclamation")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w1 amulet four", .wave = 1, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, -1, "There! Open fire on that thing!", "an order to the squad to open fire on it")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 amulet four one gone", .wave = 1, .scene = Scene::amulet, .after = kAttrctd, .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 amulet three", .wave = 1, .scene = Scene::amulet, .dead = {1},
     .said = {spoken(2, 3500, 0, -1, "There! Open fire on that thing!", "an order to the squad to open fire on it")},
     .during = kAttrctd,
     .stands = {{2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w1 amulet lone", .wave = 1, .scene = Scene::amulet, .dead = {1, 2, 4}, .after = kAttrctd,
     .stands = {{3, 0, Status::Attrctd}}},
    {.name = "w1 amulet end none fell", .wave = 1, .scene = Scene::amulet_end, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 amulet end first loss", .wave = 1, .scene = Scene::amulet_end, .fall = {4},
     .said = {spoken(2, 3500, 0, -1, "No... this isn't happening...", "disbelief that this is happening")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w1 amulet end repeat", .wave = 1, .scene = Scene::amulet_end, .fall = {4},
     .said = {spoken(1, 3500, 0, -1, "Shit!", "a startled one-word exclamation")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w1 amulet end lone", .wave = 1, .scene = Scene::amulet_end, .fall = {1, 2, 4},
     .said = {spoken(3, 3500, kBubbleWrap, -1, "Oh no... not me too...", "a cry of dismay")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w1 monster four", .wave = 1, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "What the hell is that, you ugly bastard?!", "swears at the monster"),
              spoken(2, 1400, 0, -1, "Contact! It's a monster!", "cries out in alarm at the monster"),
              spoken(3, 1400, 0, -1, "Monster!", "a one-word shout of alarm"),
              spoken(4, 1400, 0, -1, "Damn it all!", "a short curse")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"},
                {4, 0, Status::Panic, "standby"}}},
    {.name = "w1 monster three", .wave = 1, .scene = Scene::monster, .dead = {1},
     .said = {spoken(2, 1400, 0, -1, "Contact! It's a monster!", "cries out in alarm at the monster"),
              spoken(3, 1400, 0, -1, "Monster!", "a one-word shout of alarm"),
              spoken(4, 1400, 0, -1, "Damn it all!", "a short curse")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{2, 0, Status::Panic}, {3, 0, Status::Panic, "standby"}, {4, 0, Status::Panic, "standby"}}},
    {.name = "w1 monster end no losses", .wave = 1, .scene = Scene::monster_end,
     .said = {spoken(2, 3500, 0, -1, "What a disgusting creature.", "disgust at the creature")},
     .during = kPanic, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 monster end no losses lone", .wave = 1, .scene = Scene::monster_end, .dead = {1, 2, 4},
     .said = {spoken(3, 3500, 0, -1, "Bastard!", "a one-word curse")},
     .during = kPanic, .after = kCalm,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w1 monster end losses pair", .wave = 1, .scene = Scene::monster_end, .fall = {1, 2},
     .said = {spoken(4, 3500, 0, -1, "No, no, no!", "a short cry of denial")},
     .during = kPanic, .after = kCalm,
     .stands = {{3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w1 monster end losses lone", .wave = 1, .scene = Scene::monster_end, .fall = {1, 2, 4},
     .said = {spoken(3, 3500, 0, -1, "Get up, soldier! Damn you, get up!", "tries to rouse a fallen comrade, cursing")},
     .during = kPanic, .after = kCalm,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w1 game over", .wave = 1, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "Haah... it's over.", "a weary sigh that it is over"),
              spoken(2, 1000, 0, -1, "Thank God, it's finally done.", "thanks that it is finally done"),
              spoken(3, 1000, 0, -1, "We can go home at last.", "relief at being able to go home"),
              spoken(4, 1000, 0, -1, "Mission accomplished!", "that the mission succeeded")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"},
                {4, 0, Status::Calm, "standby"}}},
    {.name = "w1 game over 2 and 4 dead", .wave = 1, .scene = Scene::game_over, .dead = {2, 4},
     .said = {spoken(1, 1000, 0, -1, "Haah... it's over.", "a weary sigh that it is over"),
              spoken(3, 1000, 0, -1, "We can go home at last.", "relief at being able to go home")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},

    // ------------------------------------------------------------ wave 2: two pairs of blades
    {.name = "w2 intro", .wave = 2, .scene = Scene::intro,
     .said = {spoken(1, 3500, 0, -1, "We cover more ground in pairs. Split up!", "the suggestion that the group split up")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w2 joined trap first", .wave = 2, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, -1, "Damn it, another one!", "a curse")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 joined trap later", .wave = 2, .scene = Scene::trap, .after = kAttrctd, .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 joined trap first harvest", .wave = 2, .scene = Scene::trap,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "Disgusting... the whole room is soaked in blood!", "revulsion")},
     .during = kAttrctd, .harvest = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 joined trap 3 leads", .wave = 2, .scene = Scene::trap, .dead = {1, 2},
     .said = {spoken(3, 3500, 0, -1, "Damn it, another one!", "a curse")},
     .during = kAttrctd,
     .stands = {{3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 joined trap lone first harvest", .wave = 2, .scene = Scene::trap, .dead = {1, 2, 4},
     .said = {spoken(3, 3500, 0, -1, "Oh God, what is this?!", "an outcry of horror")},
     .during = kAttrctd, .harvest = true,
     .stands = {{3, 0, Status::Attrctd}}},
    {.name = "w2 joined trap end none fell", .wave = 2, .scene = Scene::trap_end, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w2 joined trap end pair first", .wave = 2, .scene = Scene::trap_end, .fall = {4},
     .said = {spoken(2, 3500, 0, -1, "Oh God, no!", "a horrified outcry")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w2 joined trap end pair later", .wave = 2, .scene = Scene::trap_end, .fall = {4},
     .said = {spoken(1, 3500, kBubbleWrap, -1, "No, no, no! Not again, not again!", "a repeated refusal")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w2 joined trap end lone first", .wave = 2, .scene = Scene::trap_end, .fall = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "Damn you to hell!", "a curse")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 joined trap end lone later", .wave = 2, .scene = Scene::trap_end, .fall = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "AAAAAH!", "a scream")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 joined amulet four", .wave = 2, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, -1, "Quick, wreck that thing!", "a hurried order to wreck the thing")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 joined amulet lone", .wave = 2, .scene = Scene::amulet, .dead = {1, 2, 3}, .after = kAttrctd,
     .stands = {{4, 0, Status::Attrctd}}},
    {.name = "w2 joined amulet end first loss", .wave = 2, .scene = Scene::amulet_end, .fall = {4},
     .said = {spoken(2, 3500, 0, -1, "Son of a...!", "a startled curse")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w2 joined amulet end repeat", .wave = 2, .scene = Scene::amulet_end, .fall = {4},
     .said = {spoken(1, 3500, 0, -1, "Damn it!", "a curse")},
     .during = kAttrctd, .after = kCalm, .later = true,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w2 joined amulet end lone", .wave = 2, .scene = Scene::amulet_end, .fall = {1, 2, 3},
     .said = {spoken(4, 3500, kBubbleWrap, -1, "Why do I have to do this all alone?", "a complaint about having to carry on alone")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w2 joined monster", .wave = 2, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "Phew, you stink, you freak!", "taunts the monster about its stench"),
              spoken(2, 1400, 0, -1, "Yikes!", "a frightened exclamation"),
              spoken(3, 1400, 0, -1, "This is bad... really bad!", "voices alarm at the situation"),
              spoken(4, 1400, 0, -1, "Damn monster!", "curses the monster")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"},
                {4, 0, Status::Panic, "standby"}}},
    {.name = "w2 joined monster end no kill", .wave = 2, .scene = Scene::monster_end,
     .said = {spoken(2, 3500, 0, -1, "Come on, let's keep moving.", "urges the others to move on")},
     .during = kPanic, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w2 joined monster end no kill lone", .wave = 2, .scene = Scene::monster_end, .dead = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "Damn!", "a one-word curse")},
     .during = kPanic, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 joined monster end kill pair", .wave = 2, .scene = Scene::monster_end, .fall = {4},
     .said = {spoken(2, 3500, 0, -1, "Th-this can't be...", "stammers in disbelief")},
     .during = kPanic, .after = kCalm, .killed_by_monster = true,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w2 joined monster end kill lone", .wave = 2, .scene = Scene::monster_end, .fall = {2, 3, 4},
     .said = {spoken(1, 3500, 0, -1, "I'm the only one left...", "despairs at being the last survivor")},
     .during = kPanic, .after = kCalm, .killed_by_monster = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 joined game over", .wave = 2, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "Whoa, look at that!", "amazement at the sight"),
              spoken(2, 1000, 0, -1, "Die, you evil bastard!", "a taunt that the evil one should die"),
              spoken(3, 1000, 0, -1, "Mission complete.", "that the mission is complete"),
              spoken(4, 1000, 0, -1, "Yahoo!", "a triumphant cheer")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"},
                {4, 0, Status::Calm, "standby"}}},
    {.name = "w2 g1 trap pair first", .wave = 2, .scene = Scene::trap, .group = 1, .after = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}}},
    {.name = "w2 g1 trap pair first harvest", .wave = 2, .scene = Scene::trap, .group = 1, .after = kAttrctd,
     .harvest = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}}},
    {.name = "w2 g1 trap lone first harvest", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {2},
     .after = kAttrctd, .harvest = true,
     .stands = {{1, 0, Status::Attrctd}}},
    {.name = "w2 g2 trap pair first harvest", .wave = 2, .scene = Scene::trap, .group = 2, .after = kAttrctd,
     .harvest = true,
     .stands = {{3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 g2 trap lone first harvest", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {3},
     .after = kAttrctd, .harvest = true,
     .stands = {{4, 0, Status::Attrctd}}},
    {.name = "w2 g1 trap end both", .wave = 2, .scene = Scene::trap_end, .group = 1, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}}},
    {.name = "w2 g1 trap end fell elsewhere", .wave = 2, .scene = Scene::trap_end, .group = 1, .fall = {2},
     .after = kCalm, .elsewhere = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 trap end 1 mourns", .wave = 2, .scene = Scene::trap_end, .group = 1, .fall = {2},
     .said = {spoken(1, 3500, 0, -1, "{2}, please, open your eyes!", "a desperate plea to the fallen partner")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 trap end 2 mourns", .wave = 2, .scene = Scene::trap_end, .group = 1, .fall = {1},
     .said = {spoken(2, 2000, 0, -1, "{1}, please, open your eyes!", "a desperate plea to the fallen partner")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{2, 0, Status::Calm}}},
    {.name = "w2 g2 trap end 3 mourns waiting", .wave = 2, .scene = Scene::trap_end, .group = 2, .fall = {4},
     .said = {spoken(3, 3500, 0, -1, "I'll wait here for the others.", "resolves to wait where it is")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w2 g2 trap end 4 mourns waiting", .wave = 2, .scene = Scene::trap_end, .group = 2, .fall = {3},
     .said = {spoken(4, 2000, 0, -1, "I'll wait here for the others.", "resolves to wait where it is")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w2 g2 trap end 3 mourns alone", .wave = 2, .scene = Scene::trap_end, .group = 2, .fall = {4},
     .said = {spoken(3, 3500, 0, -1, "No way...!", "a shocked exclamation")},
     .during = kAttrctd, .after = kCalm, .group1_gone = true,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w2 g2 trap end 4 mourns alone", .wave = 2, .scene = Scene::trap_end, .group = 2, .fall = {3},
     .said = {spoken(4, 2000, 0, -1, "No way...!", "a shocked exclamation")},
     .during = kAttrctd, .after = kCalm, .group1_gone = true,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w2 g1 amulet pair", .wave = 2, .scene = Scene::amulet, .group = 1,
     .said = {spoken(1, 3500, 0, -1, "Hey, look at that!", "a brief cry drawing the partner's eye to it")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}}},
    {.name = "w2 g2 amulet pair", .wave = 2, .scene = Scene::amulet, .group = 2,
     .said = {spoken(3, 3500, 0, -1, "Heh, let's smash it!", "a gleeful nudge to the partner to smash it")},
     .during = kAttrctd,
     .stands = {{3, 0, Status::Attrctd}, {4, 0, Status::Attrctd}}},
    {.name = "w2 g1 amulet pair one gone", .wave = 2, .scene = Scene::amulet, .group = 1, .after = kAttrctd,
     .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}}},
    {.name = "w2 g1 amulet lone", .wave = 2, .scene = Scene::amulet, .group = 1, .dead = {1}, .after = kAttrctd,
     .stands = {{2, 0, Status::Attrctd}}},
    {.name = "w2 g1 amulet end both", .wave = 2, .scene = Scene::amulet_end, .group = 1, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}}},
    {.name = "w2 g1 amulet end fell elsewhere", .wave = 2, .scene = Scene::amulet_end, .group = 1, .fall = {2},
     .after = kCalm, .elsewhere = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 amulet end 1 mourns", .wave = 2, .scene = Scene::amulet_end, .group = 1, .fall = {2},
     .said = {spoken(1, 2000, 0, -1, "{2}, please, open your eyes!", "a desperate plea to the fallen partner")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 amulet end 2 mourns", .wave = 2, .scene = Scene::amulet_end, .group = 1, .fall = {1},
     .said = {spoken(2, 2000, 0, -1, "{1}, please, open your eyes!", "a desperate plea to the fallen partner")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{2, 0, Status::Calm}}},
    {.name = "w2 g2 amulet end 3 mourns waiting", .wave = 2, .scene = Scene::amulet_end, .group = 2, .fall = {4},
     .said = {spoken(3, 2000, 0, -1, "I'll wait here for the others.", "resolves to wait where it is")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w2 g2 amulet end 4 mourns alone", .wave = 2, .scene = Scene::amulet_end, .group = 2, .fall = {3},
     .said = {spoken(4, 2000, 0, -1, "No way...!", "a shocked exclamation")},
     .during = kAttrctd, .after = kCalm, .group1_gone = true,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w2 g1 monster", .wave = 2, .scene = Scene::monster, .group = 1,
     .said = {spoken(1, 1400, 0, -1, "Phew, you stink, you freak!", "taunts the monster about its stench"),
              spoken(2, 1400, 0, -1, "That thing is terrifying!", "remarks on how frightening the creature is")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}}},
    {.name = "w2 g2 monster", .wave = 2, .scene = Scene::monster, .group = 2,
     .said = {spoken(3, 1400, 0, -1, "Yikes!", "a frightened exclamation"),
              spoken(4, 1400, 0, -1, "Damn monster!", "curses the monster")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{3, 0, Status::Panic}, {4, 0, Status::Panic, "standby"}}},
    {.name = "w2 g1 monster end both", .wave = 2, .scene = Scene::monster_end, .group = 1,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "This place gets weirder by the minute.", "remarks on the weirdness of the surroundings")},
     .during = kRlved, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}}},
    {.name = "w2 g2 monster end both", .wave = 2, .scene = Scene::monster_end, .group = 2,
     .said = {spoken(3, 3500, 0, -1, "Phew, that was close.", "relief at a narrow escape")},
     .during = kRlved, .after = kCalm,
     .stands = {{3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w2 g1 monster end fell elsewhere", .wave = 2, .scene = Scene::monster_end, .group = 1, .fall = {2},
     .after = kCalm, .elsewhere = true,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 monster end 1 mourns", .wave = 2, .scene = Scene::monster_end, .group = 1, .fall = {2},
     .said = {spoken(1, 3500, 0, -1, "{2}! Come on, wake up!", "pleads with the fallen partner")},
     .during = kSad, .after = kCalm,
     .stands = {{1, 0, Status::Calm}}},
    {.name = "w2 g1 monster end 2 mourns", .wave = 2, .scene = Scene::monster_end, .group = 1, .fall = {1},
     .said = {spoken(2, 4000, 0, -1, "{1}! Come on, wake up!", "pleads with the fallen partner")},
     .during = kSad, .after = kCalm,
     .stands = {{2, 0, Status::Calm}}},
    {.name = "w2 g2 monster end 3 mourns waiting", .wave = 2, .scene = Scene::monster_end, .group = 2, .fall = {4},
     .said = {spoken(3, 3500, 0, -1, "I'd better stay and wait here.", "resolves to wait where it is")},
     .during = kSad, .after = kSad,
     .stands = {{3, 0, Status::Sad}}},
    {.name = "w2 g2 monster end 4 mourns waiting", .wave = 2, .scene = Scene::monster_end, .group = 2, .fall = {3},
     .said = {spoken(4, 4000, 0, -1, "I'd better stay and wait here.", "resolves to wait where it is")},
     .during = kSad, .after = kSad,
     .stands = {{4, 0, Status::Sad}}},
    {.name = "w2 g2 monster end 3 mourns alone", .wave = 2, .scene = Scene::monster_end, .group = 2, .fall = {4},
     .said = {spoken(3, 3500, 0, -1, "No...!", "a short shocked exclamation")},
     .during = kSad, .after = kCalm, .group1_gone = true,
     .stands = {{3, 0, Status::Calm}}},
    {.name = "w2 g1 locked", .wave = 2, .scene = Scene::locked, .group = 1,
     .said = {spoken(1, 3500, 0, -1, "Hey! Open this door!", "a call to open the door")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}}},
    {.name = "w2 g1 locked 1 dead", .wave = 2, .scene = Scene::locked, .group = 1, .dead = {1},
     .said = {spoken(2, 3500, 0, -1, "Hey! Open this door!", "a call to open the door")},
     .during = kCalm,
     .stands = {{2, 0, Status::Calm, "standby"}}},
    {.name = "w2 g2 locked", .wave = 2, .scene = Scene::locked, .group = 2,
     .said = {spoken(3, 3500, 0, -1, "Damn, it won't open!", "an exclamation that the door is locked")},
     .during = kCalm,
     .stands = {{3, 0, Status::Calm, "standby"}, {4, 0, Status::Calm, "standby"}}},
    {.name = "w2 join all", .wave = 2, .scene = Scene::join,
     .said = {spoken(1, 3500, 0, -1, "There you are! Found anything?", "asks the other group what they have found"),
              spoken(3, 3500, kBubbleWrap, -1, "This place is full of traps. It's dangerous!", "warns that the place is full of traps and dangerous")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join 3 dead", .wave = 2, .scene = Scene::join, .dead = {3},
     .said = {spoken(1, 3500, 0, -1, "There you are! Found anything?", "asks the other group what they have found"),
              spoken(4, 3500, kBubbleWrap, -1, "This place is full of traps. It's dangerous!", "warns that the place is full of traps and dangerous")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join 2 speaks", .wave = 2, .scene = Scene::join, .dead = {1},
     .said = {spoken(2, 3500, 0, -1, "There you are! Found anything?", "asks the other group what they have found"),
              spoken(3, 3500, kBubbleWrap, -1, "This place is full of traps. It's dangerous!", "warns that the place is full of traps and dangerous")},
     .during = kRlvd, .after = kCalm,
     .stands = {{2, 0, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join none", .wave = 2, .scene = Scene::join, .dead = {3, 4},
     .said = {spoken(1, 3500, 0, -1, "They're dead... both of them...", "despair")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}}},
    {.name = "w2 crazy", .wave = 2, .scene = Scene::crazy,
     .said = {spoken(1, 1400, kBubbleWrap, -1, "Have you gone crazy? What are you doing?!", "asks whether the other has gone crazy and what he is doing"),
              spoken(2, 1400, 0, -1, "Stop it, please!", "a plea to stop")},
     .during = kPanic,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic}, {3, 0, Status::Calm}, {4, 0, Status::Crazy}}},
    {.name = "w2 g1 game over", .wave = 2, .scene = Scene::game_over, .group = 1,
     .said = {spoken(1, 1000, 0, -1, "Whoa, look at that!", "amazement at the sight"),
              spoken(2, 1000, 0, -1, "Die, you evil bastard!", "a taunt that the evil one should die")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}}},
    {.name = "w2 g2 game over", .wave = 2, .scene = Scene::game_over, .group = 2,
     .said = {spoken(3, 1000, 0, -1, "Mission complete.", "that the mission is complete"),
              spoken(4, 1000, 0, -1, "Yahoo!", "a triumphant cheer")},
     .during = kCalm,
     .stands = {{3, 0, Status::Calm, "standby"}, {4, 0, Status::Calm, "standby"}}},

    // ------------------------------------------------------------ wave 3: soldiers and healing priests
    {.name = "w3 intro", .wave = 3, .scene = Scene::intro,
     .said = {spoken(1, 5500, kBubbleWrap, -1, "Fathers, take the left wing and pray as you go. My men and I take the right.", "splits the party: the priests one way, his soldiers the other")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}, {6, 0, Status::Calm}}},
    {.name = "w3 joined trap first", .wave = 3, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, -1, "Stop! It's a trap!", "raises the alarm")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}, {6, 0, Status::Attrctd}}},
    {.name = "w3 joined trap later", .wave = 3, .scene = Scene::trap, .after = kAttrctd, .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}, {6, 0, Status::Attrctd}}},
    {.name = "w3 joined trap first harvest", .wave = 3, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, -1, "Lord have mercy... all this blood!", "recoils from the sight")},
     .during = kAttrctd, .harvest = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}, {6, 0, Status::Attrctd}}},
    {.name = "w3 joined trap lone first", .wave = 3, .scene = Scene::trap, .dead = {1, 2, 3, 4, 6}, .after = kAttrctd,
     .stands = {{5, 0, Status::Attrctd}}},
    {.name = "w3 joined trap end", .wave = 3, .scene = Scene::trap_end, .fall = {6}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}}},
    {.name = "w3 joined amulet six", .wave = 3, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, -1, "Look! That thing holds this place!", "draws the others' eyes to the amulet")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}, {6, 0, Status::Attrctd}}},
    {.name = "w3 joined amulet lone", .wave = 3, .scene = Scene::amulet, .dead = {1, 3, 4, 5, 6}, .after = kAttrctd,
     .stands = {{2, 0, Status::Attrctd}}},
    {.name = "w3 joined amulet end", .wave = 3, .scene = Scene::amulet_end, .fall = {6}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}}},
    {.name = "w3 joined monster", .wave = 3, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "Ugh, what a foul beast!", "disgust at the creature"),
              spoken(2, 1400, 0, -1, "Is that all you've got, freak?", "scorns the monster"),
              spoken(3, 1400, 0, -1, "Raaaaah!", "battle cry"),
              spoken(4, 1400, 0, -1, "Eeeeek!", "shriek of fright"),
              spoken(5, 1400, 0, -1, "God protect us!", "calls on God"),
              spoken(6, 1400, 0, -1, "Save us, Lord, save us!", "begs for protection")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"},
                {4, 0, Status::Panic, "standby"}, {5, 0, Status::Panic, "standby"}, {6, 0, Status::Panic, "standby"}}},
    {.name = "w3 joined monster end", .wave = 3, .scene = Scene::monster_end, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}, {6, 0, Status::Calm}}},
    {.name = "w3 joined game over", .wave = 3, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "Ha! We made it!", "triumph at arriving"),
              spoken(2, 1000, 0, -1, "Job's done, boys.", "the job is finished"),
              spoken(3, 1000, 0, -1, "Finally...", "relief"),
              spoken(4, 1000, 0, -1, "May the killing end here.", "hope that the killing ends"),
              spoken(5, 1000, 0, -1, "Well done, my sons.", "approval"),
              spoken(6, 1000, 0, -1, "Thank God!", "thanks God")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"},
                {4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}, {6, 0, Status::Calm, "standby"}}},
    {.name = "w3 g1 trap trio", .wave = 3, .scene = Scene::trap, .group = 1, .after = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}}},
    {.name = "w3 g2 trap trio harvest", .wave = 3, .scene = Scene::trap, .group = 2, .after = kAttrctd, .harvest = true,
     .stands = {{4, 0, Status::Attrctd}, {5, 0, Status::Attrctd}, {6, 0, Status::Attrctd}}},
    {.name = "w3 g1 trap end 3 fell", .wave = 3, .scene = Scene::trap_end, .group = 1, .fall = {3}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}}},
    {.name = "w3 g2 trap end all", .wave = 3, .scene = Scene::trap_end, .group = 2, .after = kCalm,
     .stands = {{4, 0, Status::Calm}, {5, 0, Status::Calm}, {6, 0, Status::Calm}}},
    {.name = "w3 g2 trap end lone", .wave = 3, .scene = Scene::trap_end, .group = 2, .fall = {5, 6},
     .said = {spoken(4, 3500, kBubbleWrap, -1, "Brothers... don't leave me alone in this cursed place...", "a despairing plea")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w3 g2 trap end lone fell elsewhere", .wave = 3, .scene = Scene::trap_end, .group = 2, .fall = {5, 6},
     .after = kCalm, .elsewhere = true,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w3 g2 trap end pair 4 and 5", .wave = 3, .scene = Scene::trap_end, .group = 2, .fall = {6},
     .said = {spoken(4, 3500, kBubbleWrap, -1, "Be strong, brother. The Lord walks with us still.", "tries to steady the other priest")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{4, 0, Status::Calm}, {5, 0, Status::Calm}}},
    {.name = "w3 g2 trap end pair 5 and 6", .wave = 3, .scene = Scene::trap_end, .group = 2, .fall = {4},
     .said = {spoken(5, 3500, kBubbleWrap, -1, "Be strong, brother. The Lord walks with us still.", "tries to steady the other priest")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{5, 0, Status::Calm}, {6, 0, Status::Calm}}},
    {.name = "w3 g2 trap end lone group 1 gone", .wave = 3, .scene = Scene::trap_end, .group = 2, .fall = {4, 6},
     .said = {spoken(5, 3500, kBubbleWrap, -1, "Brothers... don't leave me alone in this cursed place...", "a despairing plea")},
     .during = kAttrctd, .after = kCalm, .group1_gone = true,
     .stands = {{5, 0, Status::Calm}}},
    {.name = "w3 g1 amulet trio", .wave = 3, .scene = Scene::amulet, .group = 1, .after = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}}},
    {.name = "w3 g2 amulet end 5 fell", .wave = 3, .scene = Scene::amulet_end, .group = 2, .fall = {5}, .after = kCalm,
     .stands = {{4, 0, Status::Calm}, {6, 0, Status::Calm}}},
    {.name = "w3 g1 monster", .wave = 3, .scene = Scene::monster, .group = 1,
     .said = {spoken(1, 1400, 0, -1, "Ugh, what a foul beast!", "disgust at the creature"),
              spoken(2, 1400, 0, -1, "Is that all you've got, freak?", "scorns the monster"),
              spoken(3, 1400, 0, -1, "Raaaaah!", "battle cry")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"}}},
    {.name = "w3 g2 monster", .wave = 3, .scene = Scene::monster, .group = 2,
     .said = {spoken(4, 1400, 0, -1, "Eeeeek!", "shriek of fright"),
              spoken(5, 1400, 0, -1, "God protect us!", "calls on God"),
              spoken(6, 1400, 0, -1, "Save us, Lord, save us!", "begs for protection")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{4, 0, Status::Panic}, {5, 0, Status::Panic, "standby"}, {6, 0, Status::Panic, "standby"}}},
    {.name = "w3 g1 monster end", .wave = 3, .scene = Scene::monster_end, .group = 1, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w3 g1 game over", .wave = 3, .scene = Scene::game_over, .group = 1,
     .said = {spoken(1, 1000, 0, -1, "Ha! We made it!", "triumph at arriving"),
              spoken(2, 1000, 0, -1, "Job's done, boys.", "the job is finished"),
              spoken(3, 1000, 0, -1, "Finally...", "relief")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},
    {.name = "w3 g2 game over", .wave = 3, .scene = Scene::game_over, .group = 2,
     .said = {spoken(4, 1000, 0, -1, "May the killing end here.", "hope that the killing ends"),
              spoken(5, 1000, 0, -1, "Well done, my sons.", "approval"),
              spoken(6, 1000, 0, -1, "Thank God!", "thanks God")},
     .during = kCalm,
     .stands = {{4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}, {6, 0, Status::Calm, "standby"}}},
    {.name = "w3 g1 locked", .wave = 3, .scene = Scene::locked, .group = 1,
     .said = {spoken(1, 3500, 0, -1, "What if the fathers are shut in?", "fears the others are shut in")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},
    {.name = "w3 g1 locked 1 dead", .wave = 3, .scene = Scene::locked, .group = 1, .dead = {1},
     .said = {spoken(2, 3500, 0, -1, "What if the fathers are shut in?", "fears the others are shut in")},
     .during = kCalm,
     .stands = {{2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},
    {.name = "w3 g2 locked", .wave = 3, .scene = Scene::locked, .group = 2,
     .said = {spoken(4, 3500, 0, -1, "What waits behind this door?", "wonders what lies behind the door")},
     .during = kCalm,
     .stands = {{4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}, {6, 0, Status::Calm, "standby"}}},
    {.name = "w3 join all", .wave = 3, .scene = Scene::join,
     .said = {spoken(1, 3500, 0, -1, "Fathers! Are you all right?", "greets them and asks after them"),
              spoken(4, 4500, 0, -1, "Y-yes... by God's grace, we are...", "shaky assent"),
              spoken(1, 3500, 0, -1, "Good. Stay close to us now.", "relieved, leads on")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w3 join some", .wave = 3, .scene = Scene::join, .dead = {4},
     .said = {spoken(1, 3500, 0, -1, "What went wrong? Where are the rest?", "demands what went wrong"),
              spoken(5, 4500, 0, -1, "A dark power... it took them...", "blames the dark power"),
              spoken(1, 3500, kBubbleWrap, -1, "We'll mourn them when this is over. Keep close and move on.", "the dead must wait, leads on")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {5, -1, Status::Calm},
                {6, -1, Status::Calm}}},
    {.name = "w3 join none", .wave = 3, .scene = Scene::join, .dead = {4, 5, 6},
     .said = {spoken(1, 3500, 0, -1, "No... the fathers... all of them...", "shock at the bodies"),
              spoken(1, 3500, 0, -1, "This won't be for nothing. Move!", "steels himself to go on")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w3 crazy", .wave = 3, .scene = Scene::crazy,
     .said = {spoken(1, 1400, 0, -1, "Damn it all!", "curses"),
              spoken(2, 1400, 0, -1, "The dark power has them!", "sees that the dark power drives the crazed ones"),
              spoken(3, 1400, 0, -1, "Hngh!", "grunt")},
     .during = kPanic,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic}, {3, 0, Status::Panic}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}, {6, 0, Status::Crazy}}},

    // ------------------------------------------------------------ wave 4: the captain and the bomb squad
    {.name = "w4 intro", .wave = 4, .scene = Scene::intro,
     .said = {spoken(1, 3500, 0, -1, "That bomb should soften them up.", "remarks on what the bombing should have done to their enemy"),
              spoken(1, 3500, 0, -1, "Bomb squad, split off! You two, with me!", "sends the bomb squad off and calls the two soldiers to him")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm},
                {5, 0, Status::Calm}}},
    {.name = "w4 joined trap first", .wave = 4, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, -1, "Tch! Another stupid trap!", "a scornful outburst")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}}},
    {.name = "w4 joined trap later", .wave = 4, .scene = Scene::trap, .after = kAttrctd, .later = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}}},
    {.name = "w4 joined trap first harvest", .wave = 4, .scene = Scene::trap,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "Whoever built this thing is a sick, twisted freak!", "condemns whoever built the trap")},
     .during = kAttrctd, .harvest = true,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}}},
    {.name = "w4 joined trap lone first", .wave = 4, .scene = Scene::trap, .dead = {1, 2, 3, 5}, .after = kAttrctd,
     .stands = {{4, 0, Status::Attrctd}}},
    {.name = "w4 joined trap end", .wave = 4, .scene = Scene::trap_end, .fall = {5}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w4 joined amulet five", .wave = 4, .scene = Scene::amulet,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "That's what we came for! Smash it to pieces!", "identifies the amulet as the goal and calls for the attack")},
     .during = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}, {4, 0, Status::Attrctd},
                {5, 0, Status::Attrctd}}},
    {.name = "w4 joined amulet lone", .wave = 4, .scene = Scene::amulet, .dead = {1, 2, 4, 5}, .after = kAttrctd,
     .stands = {{3, 0, Status::Attrctd}}},
    {.name = "w4 joined amulet end", .wave = 4, .scene = Scene::amulet_end, .fall = {5}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w4 joined monster", .wave = 4, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "Ahkk?!"),
              spoken(2, 1400, 0, -1, "Man,this is unreal!"),
              spoken(3, 1400, 0, -1, "Oh my!"),
              spoken(4, 1400, 0, -1, "Damn it!"),
              spoken(5, 1400, 0, -1, "Ugly face!")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"},
                {4, 0, Status::Panic, "standby"}, {5, 0, Status::Panic, "standby"}}},
    {.name = "w4 joined monster end", .wave = 4, .scene = Scene::monster_end, .fall = {5}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, 0, Status::Calm}}},
    {.name = "w4 joined game over", .wave = 4, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "Mission success!"),
              spoken(2, 1000, 0, -1, "I'm so happy!"),
              spoken(3, 1000, 0, -1, "Finally I can go back home.."),
              spoken(4, 1000, 0, -1, "Die you evil!"),
              spoken(5, 1000, 0, -1, "What a relief...")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"},
                {4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}}},
    {.name = "w4 g1 trap trio", .wave = 4, .scene = Scene::trap, .group = 1, .after = kAttrctd,
     .stands = {{1, 0, Status::Attrctd}, {2, 0, Status::Attrctd}, {3, 0, Status::Attrctd}}},
    {.name = "w4 g2 trap pair", .wave = 4, .scene = Scene::trap, .group = 2, .after = kAttrctd,
     .stands = {{4, 0, Status::Attrctd}, {5, 0, Status::Attrctd}}},
    {.name = "w4 g2 trap end both", .wave = 4, .scene = Scene::trap_end, .group = 2, .after = kCalm,
     .stands = {{4, 0, Status::Calm}, {5, 0, Status::Calm}}},
    {.name = "w4 g2 trap end 4 mourns waiting", .wave = 4, .scene = Scene::trap_end, .group = 2, .fall = {5},
     .said = {spoken(4, 3500, 0, -1, "No...! Get up, man!", "shock at the partner's fall")},
     .during = kAttrctd, .after = kCalm,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w4 g2 trap end 5 mourns alone", .wave = 4, .scene = Scene::trap_end, .group = 2, .fall = {4},
     .said = {spoken(5, 3500, 0, -1, "No...! Get up, man!", "shock at the partner's fall")},
     .during = kAttrctd, .after = kCalm, .group1_gone = true,
     .stands = {{5, 0, Status::Calm}}},
    {.name = "w4 g2 trap end fell elsewhere", .wave = 4, .scene = Scene::trap_end, .group = 2, .fall = {5},
     .after = kCalm, .elsewhere = true,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w4 g1 trap end 2 fell", .wave = 4, .scene = Scene::trap_end, .group = 1, .fall = {2}, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w4 g2 amulet end 5 fell", .wave = 4, .scene = Scene::amulet_end, .group = 2, .fall = {5}, .after = kCalm,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w4 g1 monster", .wave = 4, .scene = Scene::monster, .group = 1,
     .said = {spoken(1, 1400, 0, -1, "Ahh!"),
              spoken(2, 1400, 0, -1, "Man,this is unreal!"),
              spoken(3, 1400, 0, -1, "Ugly face!")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic, "standby"}, {3, 0, Status::Panic, "standby"}}},
    {.name = "w4 g2 monster", .wave = 4, .scene = Scene::monster, .group = 2,
     .said = {spoken(4, 1400, 0, -1, "Damn it!"), spoken(5, 1400, 0, -1, "Holy shit!")},
     .during = kPanic, .unreachable = kByDispatch,
     .stands = {{4, 0, Status::Panic}, {5, 0, Status::Panic, "standby"}}},
    {.name = "w4 g1 monster end", .wave = 4, .scene = Scene::monster_end, .group = 1, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}}},
    {.name = "w4 g2 monster end 4 mourns waiting", .wave = 4, .scene = Scene::monster_end, .group = 2, .fall = {5},
     .said = {spoken(4, 3500, kBubbleWrap, -1, "Holy crap,is this freaking real?!")},
     .during = kPanic, .after = kPanic,
     .stands = {{4, 0, Status::Panic}}},
    {.name = "w4 g2 monster end 5 mourns waiting", .wave = 4, .scene = Scene::monster_end, .group = 2, .fall = {4},
     .said = {spoken(5, 4000, kBubbleWrap, -1, "Holy crap,is this freaking real?!")},
     .during = kPanic, .after = kPanic,
     .stands = {{5, 0, Status::Panic}}},
    {.name = "w4 g2 monster end 4 mourns alone", .wave = 4, .scene = Scene::monster_end, .group = 2, .fall = {5},
     .said = {spoken(4, 3500, 0, -1, "Holy crap,is this freaking real?!")},
     .during = kPanic, .after = kCalm, .group1_gone = true,
     .stands = {{4, 0, Status::Calm}}},
    {.name = "w4 g1 game over", .wave = 4, .scene = Scene::game_over, .group = 1,
     .said = {spoken(1, 1000, 0, -1, "Mission success!"),
              spoken(2, 1000, 0, -1, "I'm so happy!"),
              spoken(3, 1000, 0, -1, "Finally I can go back home...")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},
    {.name = "w4 g2 game over", .wave = 4, .scene = Scene::game_over, .group = 2,
     .said = {spoken(4, 1000, 0, -1, "Die you evil!"), spoken(5, 1000, 0, -1, "What a relief...")},
     .during = kCalm,
     .stands = {{4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}}},
    {.name = "w4 g1 locked", .wave = 4, .scene = Scene::locked, .group = 1,
     .said = {spoken(1, 3500, kBubbleWrap, -1, "Shit,open the door! Hey!")},
     .during = kCalm,
     .stands = {{1, 0, Status::Calm, "standby"}, {2, 0, Status::Calm, "standby"}, {3, 0, Status::Calm, "standby"}}},
    {.name = "w4 g1 locked only 3", .wave = 4, .scene = Scene::locked, .group = 1, .dead = {1, 2},
     .said = {spoken(3, 3500, kBubbleWrap, -1, "Shit,open the door! Hey!")},
     .during = kCalm,
     .stands = {{3, 0, Status::Calm, "standby"}}},
    {.name = "w4 g2 locked", .wave = 4, .scene = Scene::locked, .group = 2,
     .said = {spoken(4, 3500, 0, -1, "This is strange...")},
     .during = kCalm,
     .stands = {{4, 0, Status::Calm, "standby"}, {5, 0, Status::Calm, "standby"}}},
    {.name = "w4 join both", .wave = 4, .scene = Scene::join,
     .said = {spoken(1, 3500, 0, -1, "Good, you're both unhurt. Let's move.", "glad that both are unhurt, urging to move on")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}}},
    {.name = "w4 join one", .wave = 4, .scene = Scene::join, .dead = {5},
     .said = {spoken(1, 3500, 0, -1, "What happened? What killed him?", "asks what killed the other"),
              spoken(4, 4500, 0, -1, "I'd rather not talk about it...", "would rather not talk about it"),
              spoken(1, 3500, 0, -1, "All right. We go on, then.", "they should go on, then")},
     .during = kRlvd, .after = kCalm,
     .stands = {{1, 0, Status::Calm}, {2, 0, Status::Calm}, {3, 0, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w4 join none, the bomb", .wave = 4, .scene = Scene::join, .dead = {4, 5},
     .said = {spoken(1, 3500, 0, -1, "Damn it... the bomb squad is gone.", "dismay that the bomb squad is all gone"),
              spoken(1, 3500, kBubbleWrap, -1, "I have to find a way to use their bomb myself.", "he must use the bomb himself"),
              spoken(1, 3500, 0, -1, "First I have to unstrap it...", "he has to unstrap the bomb first"),
              spoken(1, 1500, 0, -1, "Wait, it's act-", "a startled cry that the bomb is active, broken off")},
     .during = kRlvd},
    {.name = "w4 crazy", .wave = 4, .scene = Scene::crazy,
     .said = {spoken(1, 1400, 0, -1, "Bomb squad,what the hell are you doing?!"),
              spoken(2, 1400, 0, -1, "Oh shit,I don't like this!"),
              spoken(3, 1400, kBubbleWrap, -1, "Y-your eyes..what's wrong?!")},
     .during = kPanic,
     .stands = {{1, 0, Status::Panic}, {2, 0, Status::Panic}, {3, 0, Status::Panic}, {4, 0, Status::Calm},
                {5, 0, Status::Crazy}}},
};
// clang-format on

class LineTableLevel18 : public SplitLineTable<Level18Test, Row> {
protected:
    // Room 12 holds the group under test, and slot 1 holds the trap that is built there and later
    // brought to zero health. Both uses of the slot must name the same one, or the conclusion
    // would wait for a trap nobody destroyed. Room 19 takes the bodies of the rows marked
    // elsewhere, so it must differ from room 12, and it should also stay clear of rooms 8, 9 and
    // 17, which other scenes use.
    static constexpr int kRoom = 12, kSlot = 1, kElsewhere = 19;
    LineTableLevel18() { keep_whole = true; }

    // Works out who belongs to a group from the wave alone, dead or alive, in ascending order. The
    // order matters to callers: the crazy scene takes the last member of group 2 as the crazed
    // one, which gives 4 in wave 2, 6 in wave 3 and 5 in wave 4, the same visitors the rows expect
    // to stand as Crazy.
    Who members_of(int wave, int group) const override {
        // Party sizes: six in wave 3, five in wave 4, four in waves 1 and 2. A wave with another
        // size needs its own case here, and over() waits for silence among six visitors at most,
        // so a larger party would need a change there as well.
        const int n = wave == 3 ? 6 : wave == 4 ? 5 : 4;
        // Wave 1 never splits, so its group number makes no difference. Group 0 in the later waves
        // stands for the joined party. Either way the whole party is the answer.
        if (wave == 1 || group == 0) return one_to(n);
        // The last visitor of group 1. Wave 2 parts into 1-2 and 3-4, wave 3 into 1-3 and 4-6, and
        // wave 4 into 1-3 and 4-5.
        const int split = wave == 2 ? 2 : 3;
        Who v;
        // Keeps a visitor when the side of the split it is on agrees with the side asked for. For
        // wave 3 and group 2, visitors 1 to 3 give true against false and are left out, while 4 to
        // 6 give false against false and are kept. A nonzero group other than 1 is treated as
        // group 2.
        for (int i = 1; i <= n; ++i)
            if ((i <= split) == (group == 1)) v.push_back(i);
        return v;
    }
    // Deaths settle: the fallen's last words come and go unheard.
    void fell(const Who& who) {
        // Most callers pass a row's dead or fall list, which is empty by default. Skipping the
        // call then means that a row without deaths spends no burial on them.
        if (!who.empty()) bury(who, 4000);
    }
    // Everything the row expects said, nothing up, and the speakers (or,
    // silent, the living) as they end: the scene is over.
    bool over() const {
        // Polled as the stop condition for the conclusions and for the meeting of the groups. It
        // compares with what the row expects, so a handler that says too little never satisfies
        // it, and the wait runs into its time limit and fails with the transcript.
        const Row& r = row();
        // More lines than expected do not hold the scene open, because judging the lines is left
        // to expect_said. Silence is asked of visitors 1 to 6, the largest party, whether living
        // or dead, so a fallen visitor's last words also have to be gone before the scene counts
        // as over.
        if (ear.heard().size() < r.said.size() || !quiet(one_to(6))) return false;
        // Without an after status the lines alone decide. For a silent row that would be true as
        // soon as nobody speaks, before the handler had its turn.
        if (!r.after) return true;
        Who who;
        // A visitor who speaks twice is listed twice, as 1 is when the groups of wave 3 meet. That
        // is harmless, since the list is only tested for all of them having the status.
        for (const Spoken& w : r.said) who.push_back(w.speaker);
        // A silent row has no speakers to look at, so the living are watched instead. In "w2 g1
        // trap end both" the line count is met from the start with zero of zero, and it is the
        // change of 1 and 2 to Calm that shows the conclusion has run.
        if (who.empty()) who = alive();
        // Where after equals the status the visitors already have, this adds no waiting. In "w4 g2
        // monster end 4 mourns waiting" visitor 4 starts in Panic and stays in it, so the line
        // count and the silence decide the end.
        return std::all_of(who.begin(), who.end(), [&](int i) { return has_status(i, *r.after); });
    }
    // The wave under way, the groups as the row wants them, the row's
    // group held in room 12 with its dead fallen.
    void set_the_scene() {
        // Builds the starting position shared by the scenes other than the intro. The order of the
        // steps counts: the groups are joined or parted first, then the dead are buried, then the
        // group is brought to its room and its statuses are reset. Whatever is said on the way
        // lands in the ear, which is why callers clear it before the part they want to hear.
        const Row& r = row();
        release_held(r.wave, n_of(r.wave));
        auto& s = gs();
        // Wave 1 stays one group, so it needs neither a meeting nor a second group sent away.
        const bool split = r.wave > 1;
        // Group 0 in a split wave means the joined party, and the groups have to meet before there
        // is one. The join scene is left out because the meeting is the very thing it tests, and
        // the crazy scene because it needs the two groups apart.
        if (split && r.group == 0 && r.scene != Scene::join && r.scene != Scene::crazy) join_in(9, 25000);
        // Parks the other group in room 17, away from the scene in room 12. Three minus the group
        // gives the other one: 1 becomes 2 and 2 becomes 1.
        if (split && r.group != 0) put_in(17, members_of(r.wave, 3 - r.group), 3 - r.group);
        if (r.group1_gone) fell(members_of(r.wave, 1));
        // Comes after the joining on purpose. If these visitors died first, the groups would meet
        // with losses, which is a different exchange with its own rows.
        fell(r.dead);
        // These two scenes put the groups in place themselves. Bringing the party to room 12 here
        // would undo the separation they start from.
        if (r.scene == Scene::join || r.scene == Scene::crazy) return;
        bring_to(kRoom);
        // The meeting and the burials can leave other statuses behind. Starting from Calm means
        // that a status found at the end was set by the scene under test and not carried over from
        // the preparation.
        for (int i : alive()) s.enemy_status[i] = Status::Calm;
        // Lets the game run one frame with the new rooms and statuses before the caller triggers
        // anything.
        plat::step_frame();
    }
    // True once the group is at work on the trap or amulet and none of the living has a line up.
    // The silence matters to both users: a reaction row ends only after its 3500 ms line has run
    // out, and an episode does not let anybody fall while the reaction is still being spoken.
    bool striking() const { return all_at_work(members()) && quiet(alive()); }
    // Provokes the reaction by building a trap in the group's room. It returns at once, and the
    // reaction itself unfolds in the frames the caller steps afterwards.
    void trap_reaction() {
        auto& s = gs();
        // The trap has to be marked as met before it is built, so that the group finds it already
        // known when it reacts. The trap_end rows with later set pass through here too, which
        // makes their reaction a repeat as well as their conclusion.
        if (row().later) {
            // Group 2 keeps its own record of the traps it has met. Group 1, the joined party and
            // wave 1 share the other one. Marking the wrong record would leave the trap new to the
            // group under test.
            auto& met = gid() == 2 ? s.trap_triggered_group2 : s.trap_triggered;
            // The index has to match the trap built below: 10 goes with blood_harvest and 6 with
            // needles_rain. If one changes without the other, a later row would play as a first
            // meeting.
            met[row().harvest ? 10 : 6] = true;
        }
        build_trap(kSlot, kRoom, row().harvest ? "blood_harvest" : "needles_rain");
    }
    // Puts an amulet in the group's room by writing the state directly. No frame runs between
    // these assignments, so the game sees them together on the next step and their order among
    // themselves does not matter.
    void amulet_reaction() {
        auto& s = gs();
        // Within the room, so that nobody steps out of it on the way.
        const double left = layout::room_left(kRoom);
        // Together with the next line this marks out a strip 60 wide, from 30 to 90 past the
        // room's left edge. The values are offsets from the room, so they follow it if kRoom is
        // changed.
        s.amulet_destruction_contentbounds[1] = left + 30;
        s.amulet_destruction_contentbounds[2] = left + 90;
        s.room_container[kRoom] = Amulet::Destruction;
        // Makes this amulet a later one by recording another as gone already. The rows then expect
        // silence: four riflemen call out "There! Open fire on that thing!" at the first amulet
        // and say nothing when one is gone.
        if (row().later) s.amulet_bounds_cleared[2] = true;
    }
    // The episode under way, its fallen fallen (in another room, where the
    // row says so); what is said from here on is heard.
    void episode_until_the_end(bool amulet) {
        // Chooses the trigger for the two kinds of episode. From here on they share one path, up
        // to the point where the caller brings down the trap or the amulet.
        if (amulet) amulet_reaction();
        else trap_reaction();
        // A failed ASSERT leaves only this function, and play_the_row carries on after the call.
        // The test body looks for the fatal failure afterwards and skips its own checks.
        ASSERT_TRUE(step_until([&] { return striking(); }, 20000)) << wave_stand();
        // The deaths come only once the whole group is at work, which is what makes them losses of
        // this episode. Burying them any earlier would be the same as listing them under dead.
        fallen_in_the_episode();
    }
    // Shared by the trap, amulet and fight conclusions. It is the last step before what each of
    // them wants to hear, so it must be called before the trap is destroyed, the amulet falls or
    // the battle is declared over.
    void fallen_in_the_episode() {
        fell(row().fall);
        // Moves the bodies after the burial and without stepping a frame in between. The survivors
        // then end the episode with a partner dead but not lying beside them, and the rows marked
        // elsewhere expect no mourning: in wave 2 visitor 1 pleads with a fallen 2 in the same
        // room and says nothing when 2 lies in room 19.
        for (int d : row().fall)
            if (row().elsewhere) gs().enemy_room_pos[d] = kElsewhere;
        // Needed even when nobody fell. The reaction to the trap or amulet has been spoken by now,
        // and the rows for the conclusions do not list it. "w1 trap end pair first", for example,
        // expects "Damn it!" alone, not the earlier "Figures. Nothing here is easy."
        ear.clear();
    }
    // The bomb goes off as the last line ends; the last words after it are
    // the fallen's, not the join's.
    void heard_until_the_bomb() {
        // Held by reference, so the loop sees the flag change while the frames are stepped. A copy
        // would keep the value from before the explosion and the loop would run to its time limit.
        const auto& b = bombing();
        // The four lines of the row take 3500 + 3500 + 3500 + 1500 = 12000 ms, so 25000 ms leaves
        // ample room for the groups to meet first.
        const double end = plat::now_ms() + 25000;
        // Steps frame by frame here instead of calling step_until, because the listening has to
        // stop at the exact frame of the explosion.
        while (!b.explosion && plat::now_ms() < end) {
            plat::step_frame();
            each_frame();
            // The flag is tested again after the step, since the explosion may have come in that
            // very frame. That frame is then not listened to, so the last words it brings stay out
            // of the transcript, and the line that was up stays recorded as still up, which lets
            // the test body measure how long it stood.
            if (!b.explosion) ear.listen();
        }
        // Tells the two ways out of the loop apart: the bomb went off, or the time ran out. In the
        // second case the transcript shows how far the speech got.
        ASSERT_TRUE(b.explosion) << ear.transcript();
    }

    // Runs the row's scene from its setup to its end. The three conclusions leave the switch with
    // break and share the wait at the bottom, while the other scenes do their own waiting and
    // return. A new scene has to pick one of the two, and if it breaks, its rows must give over()
    // something to wait for.
    void play_the_row() {
        const Row& r = row();
        auto& s = gs();
        switch (r.scene) {
        case Scene::intro:
            // The intro is the one scene that does not go through set_the_scene, because that
            // would skip the very lines this row is about.
            enter();
            start_wave(r.wave);
            // The intro is listened to until blood_harvest_start is set, which marks the groups as
            // handed over. The condition asks for the state anew each time it is called and so
            // holds no reference to it.
            hear_intro([] { return gs().blood_harvest_start; }, 500);
            return;
        case Scene::trap:
        case Scene::amulet:
            set_the_scene();
            // Drops what was said while the scene was set, such as the talk of the groups meeting
            // before a joined row or the last words of the dead.
            ear.clear();
            // Runs straight after the clearing with no frame between them, so the first thing the
            // ear can pick up is the reaction to the trap or amulet.
            if (r.scene == Scene::amulet) amulet_reaction();
            else trap_reaction();
            // Waiting for the strike covers rows with and without a line alike. It also explains
            // why silent rows give Attrctd as their after status: the scene is left while the
            // group is still at work, not once it has calmed down.
            ASSERT_TRUE(step_until([&] { return striking(); }, 20000)) << wave_stand() << "\n" << ear.transcript();
            return;
        case Scene::trap_end:
            set_the_scene();
            // Must come before the conclusion, which picks its line by whether the group has had
            // its first exchange. With visitor 4 lost in wave 1, the first time 2 says "Damn it!",
            // and a later time 1 says "God damn this place!".
            if (r.later) groups::mark_first_trap_talk(gid());
            episode_until_the_end(false);
            // The trap counts as destroyed once its health is gone, and the frames stepped at the
            // bottom then play the conclusion. No news has to be told for this, unlike the amulet
            // below.
            s.trap_currentHP[kSlot] = 0;
            break;
        case Scene::amulet_end:
            set_the_scene();
            // Records an earlier loss to an amulet, so the conclusion treats the coming death as a
            // repeat. In wave 1 the first loss gives "No... this isn't happening..." from 2, and a
            // repeat gives "Shit!" from 1. It has to be set before the episode ends, since the
            // conclusion reads the state as it then stands.
            if (r.later) s.killed_in_amulet = true;
            episode_until_the_end(true);
            // The amulet falls: it leaves the room, and the group's blow broke it.
            s.room_container[kRoom] = {};
            // The room is emptied first, so whoever acts on this news finds no amulet left there.
            // Clearing the room alone is not the whole of it: the news and the call after it tell
            // the game which group's work is finished.
            tell(News::amulet_broken, gid());
            groups::amulet_drew(gid());
            break;
        case Scene::monster:
            set_the_scene();
            // The monster goes next to the first living visitor, who leads the fight. In the rows
            // that is the one who stands in Panic without "standby", while the others wait. At
            // least one visitor has to be alive, because front() on an empty list is undefined.
            monster_beside(alive().front());
            // Placed after the monster is set down and before the battle starts, so that only the
            // cries at the meeting are kept.
            ear.clear();
            // Enters the handler as the fight code would, passing the row's own group number,
            // where 0 stands for the joined party or for wave 1.
            monster_battle_of(*scenario(), r.wave, r.group);
            // The cries stand for 1400 ms each, and the 2000 ms stepped here let them run out. It
            // works for large parties because the visitors cry out nearly together: six cries one
            // after another would take 8400 ms.
            step_for(2000);
            return;
        case Scene::monster_end:
            set_the_scene();
            // Taken while those in fall are still alive, so the number from before the fight is
            // there to be compared with the survivors. After the deaths it would already be the
            // lower number and the losses would not show. Those in dead are gone by this time and
            // so are not counted as lost in the fight.
            groups::remember_count(1);
            // No fight is played here, so the status it would have left is set by hand. It is also
            // what silent rows are watched for: in "w3 joined monster end" the scene is over when
            // the six have gone from Panic to Calm.
            for (int i : alive()) s.enemy_status[i] = Status::Panic;
            fallen_in_the_episode();
            // Written for every monster_end row, false as well as true, and after the burials, so
            // nothing they did to the flag remains. The joined pairs of wave 2 need it to mourn:
            // with it, 2 stammers "Th-this can't be..." over the fallen 4. The wave 1 rows mourn
            // their losses with the flag left false.
            s.enemy_killed_by_monster = r.killed_by_monster;
            // The news goes out last, when the count, the statuses, the bodies and the flag are
            // all in place. Told any earlier, the conclusion could choose its line from a
            // half-built state.
            tell(News::battle_ended, gid());
            break;
        case Scene::locked:
            set_the_scene();
            ear.clear();
            // The handler is reached by the news alone; no door is put in the way. The group stays
            // in room 12, and its first living member is the one who speaks.
            tell(News::shut_door, gid());
            // One line of 3500 ms, and a second more for it to start and to clear.
            step_for(4500);
            return;
        case Scene::game_over:
            set_the_scene();
            ear.clear();
            tell(News::lords_room, gid());
            // Enough for lines of 1000 ms that are spoken side by side. The six of wave 3 would
            // need 6000 ms if they took turns.
            step_for(2500);
            return;
        case Scene::join:
            set_the_scene();
            // Cleared before the groups are brought together, because the first line may come as
            // soon as they share a room.
            ear.clear();
            // Both groups are put in room 9, each under its own number, so that they meet as two
            // groups and the game does the joining. The dead were buried beforehand, and that is
            // how the exchange can turn on who is missing.
            put_in(9, members_of(r.wave, 1), 1);
            put_in(9, members_of(r.wave, 2), 2);
            // With 4 and 5 dead the captain takes up the bomb himself, and the scene ends in an
            // explosion, not in calm. Only the number of dead is looked at, so a wave 4 join row
            // with two dead is played as the bomb row whoever they are.
            if (r.wave == 4 && r.dead.size() == 2) {
                heard_until_the_bomb();
                return;
            }
            // The longest exchange, that of wave 3, takes 3500 + 4500 + 3500 = 11500 ms, which
            // leaves time in the 25000 ms for the groups to find each other. The scene is over
            // only when the speakers are Calm again and no longer Regrouped.
            ASSERT_TRUE(step_until([&] { return over(); }, 25000)) << ear.transcript();
            step_for(500);
            return;
        case Scene::crazy:
            set_the_scene();
            // The crazed visitor is the last member of group 2. The rest of that group are left as
            // they were, which is why the rows expect them to stand Calm while group 1 is in
            // Panic.
            crazed_beside_group_1(8, members_of(r.wave, 2).back(), 30);
            ear.clear();
            // Longer than the 1400 ms for which group 1's cries are up, so they have ended when
            // the lines are compared.
            step_for(2000);
            return;
        }
        // The conclusions: until the scene is over, and a moment more.
        EXPECT_TRUE(step_until([&] { return over(); }, 14000)) << ear.transcript() << wave_stand();
        // The wait above stops at the first frame that satisfies over(). Half a second more gives
        // a surplus line or a late change of status time to appear before the checks look.
        step_for(500);
    }
};

// Plays the row and then checks the result from several sides: the lines, how long the last one
// stood, where the living stand, and the speakers' statuses during and after. These are EXPECT
// checks in the body, so one mismatch does not hide the others.
TEST_P(LineTableLevel18, SaysWhatItsBranchSays) {
    const Row& r = GetParam();
    // Adds the reason to the test's entry in the XML or JSON report. It has no say in whether the
    // row passes.
    if (r.unreachable) RecordProperty("reached", r.unreachable);
    play_the_row();
    // An ASSERT in a helper returns only from that helper, so the body has to ask for itself.
    // Stopping here avoids a string of follow-up failures from a scene that never got to its end.
    if (HasFatalFailure()) return;
    // A crazed visitor's own words are not the battle's.
    const Who who = r.scene == Scene::crazy ? members_of(r.wave, 1) : Who{};
    // An empty list means that everybody's lines count. In the crazy scene only group 1 is
    // compared, so what the crazed visitor says neither fails the row nor has to be listed in it.
    expect_said(ear, r.said, who);
    // A last line still up when the scene ends has stood its time by then.
    if (!ear.heard().empty() && ear.heard().back().up() && !r.said.empty() && r.said.back().ms >= 0) {
        // The tolerance is one frame at 30 frames a second plus half a millisecond, about 33.8 ms,
        // because a scene can end only on a frame. The bomb row relies on this: its last line is
        // still up at the explosion, so the time since it appeared has to be close to 1500 ms. A
        // negative duration in a row would turn the check off.
        EXPECT_NEAR(plat::now_ms() - ear.heard().back().from_ms, r.said.back().ms, 1000.0 / 30 + 0.5);
    }
    // Covers the living of the scene and not just the speakers, so it also catches a silent
    // comrade left in the wrong status. The bomb row lists nobody.
    expect_stands(r.stands);
    // Looks at the status each speaker had as the line came up, which can differ from the one at
    // the end: in "w1 trap end pair first" visitor 2 speaks as Attrctd and is Calm once it is
    // over.
    expect_spoke_as(who, r.during);
    // Rows whose speakers are not followed to a later status stop here, and their end state is
    // checked through stands alone.
    if (!r.after) return;
    Who speakers;
    // Collects those who were really heard, where over() went by those the row expects. A visitor
    // who spoke out of turn is therefore checked for the closing status too.
    for (const Heard& h : ear.heard())
        if (who.empty() || from(h, who)) speakers.push_back(h.speaker);
    // The same fallback as in over(): when nobody spoke, the status is asked of the living.
    if (speakers.empty()) speakers = alive();
    // The row's status is an optional, and it surely holds a value here because rows without one
    // have returned above. An empty optional would compare unequal to every status.
    for (int i : speakers) EXPECT_EQ(gs().enemy_status[i], r.after) << "visitor " << i << " once it is over";
}

// ValuesIn makes one test of each entry, so a row added to the table runs without being registered
// anywhere else.
INSTANTIATE_TEST_SUITE_P(Level18, LineTableLevel18, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name and wants each name to be unique. Row names hold
                             // spaces and even a comma, as in "w4 join none, the bomb", so they go
                             // through case_name first. A new row needs a name that still differs
                             // from the others after that.
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
