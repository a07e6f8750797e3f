// Level 17's line table: on every branch of every handler of its four waves,
// who speaks, for how long, how the bubble wraps, and the statuses the
// speakers take while they speak and once the scene is over. Each row is
// played through the level's controller: the wave started and its intro
// skipped, the group brought to the room of its trap, amulet or monster,
// visitors killed where the branch needs a death, the trap or amulet or
// monster brought down to end the episode.
#include <optional>

#include "combat/amulet_records.h"
#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level17_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace line_table_level_17_test {

using Who = std::vector<int>;

// The value steers begin() as well as the switch in the test body. trap_end, amulet_end and
// monster_end share their approach with trap, amulet and monster and then go on past an inner
// break to the deaths and the end of the episode, so a change to one approach touches both kinds
// of row. A new value needs a case in that switch, and a place in the concludes test if the
// hand-back of the group is to be awaited.
enum class Scene {
    // begin() returns before it skips anything for this value, so the body can listen to the whole
    // speech. No deaths, earlier episodes or joining are applied on this path.
    intro,        // the intro, played to its hand-over
    // Played against a death_spike built in kRoom, up to the group's first blow and 500 ms beyond.
    // The trap is still standing when the row is compared.
    trap,         // a trap reaction at an ordinary trap
    // Same path as trap, with the room's trap set to its transformed kind before the group comes
    // in. The two are kept apart because an earlier trap and an earlier harvest are remembered by
    // separate flags.
    harvest,      // ... at a blood harvest
    // Runs at a death_spike, since only harvest picks the other kind. The reaction to the trap is
    // played first and thrown away, so the row lists just what is said after the trap is down.
    trap_end,     // the trap beaten down: its conclusion
    // The amulet has stood in kRoom since the build phase, as begin() places it there for this
    // value and for amulet_end. In other scenes the group must not come upon it, so it goes to
    // room 4.
    amulet,       // an amulet lure
    amulet_end,   // the amulet broken: its conclusion
    // Ends on a clock and not on a blow: the body waits for the group's fight flag and then lets
    // 1600 ms pass for the shouts.
    monster,      // the monster meets the group
    monster_end,  // the monster falls: the fight's conclusion
    // No door is locked for this: the group is brought in and then told the news of a shut door.
    // That is why these rows fill in the unreachable text.
    locked,       // a locked door stops the group
    // Takes place in kAway and not in kRoom, with both groups put there by hand. It is the one
    // scene in which a split wave with group 0 does not come out of begin() already joined.
    join,         // the groups meet and join
    // The crazed comrade is the first entry of the row's dies, and comes from group 2 in both
    // rows. He is given the status Crazy and is not killed.
    crazy,        // a crazed comrade comes upon group 1
    game_over,    // the group reaches the lord's room
};

// What an earlier episode of the wave left behind.
enum Before : unsigned {
    // The values are single bits so that a row may combine several with a bitwise or, and begin()
    // tests each on its own. A new one has to be the next power of two, 64, and needs its own line
    // in begin().
    nothing = 0,
    // Turns a first reaction into a later one. The trio of wave 2 calls "Trap! Take positions!"
    // without it and "Ready! Guns up!" with it, while the joined group of wave 1 falls silent.
    trap_met = 1,       // the group set off a trap of kinds 1 to 9
    harvest_met = 2,    // it met a blood harvest
    // Marked for the row's own group. In wave 3 the groups walking apart have their exchange even
    // with nobody fallen: without this bit visitor 2 urges visitor 1 on, and with it the same trap
    // end is silent and over at once.
    exchanged = 4,      // the first exchange after a loss is behind it
    // Separates the first loss at an amulet from a later one. In wave 3's joined group the first
    // loss has visitor 2 ask what that was, and with this bit visitor 1 curses instead.
    amulet_killed = 8,  // an amulet killed one of them
    // Unlike the other bits this one is played out: begin() brings down amulet 2 and steps frames
    // so that the level itself takes note. Each row that carries it expects silence at the next
    // amulet.
    amulet_fallen = 16, // an amulet fell (not this one)
    // Meant for rows of group 2, whose choice depends on whether anyone is left to wait for. In
    // wave 3 a lone survivor of group 2 stays where he is while group 1 lives, and walks on when
    // this bit is set.
    group1_wiped = 32,  // group 1 of a split wave is all dead
};

// The rows are written with designated initializers, which C++20 accepts only in declaration
// order, so moving a field here breaks the table, and a new field has to be slotted in where the
// rows will name it. A field a row leaves out takes the default given here.
struct Row {
    // Serves as the test's name after case_name() has worked on it, and as the text printed for a
    // failing row, so it has to differ from row to row.
    const char* name;
    // From 1 to 4. begin() stores one less in wave_number before it presses start, and
    // members_of() treats a value other than 1, 2 or 3 as wave 4.
    int wave;
    Scene scene;
    // Stays 0 throughout waves 2 and 4, which do not split. In waves 1 and 3 a 0 makes begin()
    // join the two groups before the episode, except for the intro and the join itself, while 1 or
    // 2 makes bring() put the other group in kAway.
    int group = 0;   // 0: the one group, or the joined one; 1, 2: apart
    // Buried in begin() and laid in kElsewhere, so the survivors do not find them in the room of
    // the episode. That can decide the branch: in wave 2 an amulet end with 2 and 3 here is silent
    // and over at once, while the same two in dies make visitor 1 say "No... it killed them
    // all...".
    Who dead = {};   // fallen before the episode, in another room
    // Killed by fall(), which runs only in trap_end, amulet_end and monster_end, after the
    // approach. In a monster_end row a list that is not empty also sets the fight's record of a
    // kill. A crazy row must name one visitor here, because the body takes the front of the list
    // without looking whether there is one.
    Who dies = {};   // fall during the episode, in its room (the crazed, at a crazy battle)
    // Holds a combination of the Before bits. It is a plain unsigned because a bitwise or of two
    // Before values yields an integer, which would not convert back to the enum by itself.
    unsigned before = nothing;
    // Covers only what is heard after the last ear.clear() of the scene's case, in order. For the
    // scenes that end an episode this leaves out the cries of the approach, which have rows of
    // their own under trap, amulet and monster.
    std::vector<Spoken> said = {};
    // Left empty where the row states no such status, which happens in silent rows but also in
    // some with lines, such as those of the intro, the locked door and the game over.
    std::optional<Status> speaking = {};  // the speakers' status as they speak
    // Usually Calm where it is given, but not by rule: a survivor of wave 3's group 2 who waits
    // after a monster stays Sad, and the pair left of wave 1's group 2 stays in Panic.
    std::optional<Status> after = {};     // the living's status once it is over
    // In the scenes that conclude it chooses what is waited for. True allows up to 25000 ms for
    // the hand-back, false watches for 12000 ms and then also checks that none of the survivors is
    // walking.
    bool walks_on = true;  // the group is handed back at the end
    // Narrower than an empty said. When wave 1's joined group loses one at a trap nothing is
    // spoken either, yet the row leaves this false, so only the general time limit applies to its
    // hand-back.
    bool at_once = false;  // ... in the frame the handler runs, without a word
    // Set on rows whose situation the test brings about by hand, and says how. It does not skip
    // the row, which is played and compared like the others; the text only goes into the test
    // report.
    const char* unreachable = nullptr;
    // Looked at last, after the lines and statuses have been compared. The visitor's number comes
    // first in each entry. Some entries stop after the status, as for visitor 2 in "w1 joined
    // harvest met before", and leave the last member at its default.
    std::vector<Stands> stands = {};  // each survivor once it is over
};

// GoogleTest prints a parameter through this operator when a test fails, and would fall back to
// dumping the bytes of the Row without it. It has to stay in Row's namespace to be found by
// argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name; }

// The amulet, the trap and the monster are all put here, and bring() moves the group here unless
// told otherwise. It must differ from kAway and kElsewhere, or the other group or the earlier dead
// would share the room with the episode.
constexpr int kRoom = 8;      // where the episodes happen (second floor)
// Also the room where groups are joined, both in the set-up of a joined row and in the join scene.
// Joining here keeps the groups clear of whatever begin() has already placed in kRoom.
constexpr int kAway = 2;      // where the other group waits (ground floor)
// Being neither kRoom nor kAway, it keeps these dead out of sight of both groups, so that a
// survivor's mourning can only come from those who fell in the episode itself.
constexpr int kElsewhere = 7; // where the dead of an earlier episode lie
// The monster summoned for every monster and monster_end row, so all the waves meet the same one.
constexpr int kHeadless = 6;

// Short names that keep the table's columns narrow. Two of them differ by a single letter: Rlved
// is Relieved, used after a trap or monster is beaten, and Rlvd is Regrouped, used in the join
// rows. Swapping them still compiles and makes the row expect the wrong status.
constexpr Status Calm = Status::Calm, Attrctd = Status::Attrctd, Panic = Status::Panic, Rlved = Status::Relieved,
                 Rlvd = Status::Regrouped, Sad = Status::Sad;

// clang-format off
const Row kRows[] = {
    // ------------------------------------------------ wave 1: six priests, three and three
    {.name = "w1 intro", .wave = 1, .scene = Scene::intro,
     .said = {{1, 4500, kBubbleWrap, 3, "This evil has cost too many lives. Tonight we end it, for good.", 1, nullptr, "a call to end the evil for good, for the lives it has cost"},
              {1, 3500, kBubbleWrap, 2, "May the Lord watch over us.", 3, nullptr, "a short blessing"},
              {1, 5500, kBubbleWrap, 4, "His coffin lies at the top of the castle. Three with me, three the other way.", 1, nullptr, "points to the top of the castle and splits the priests"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, 1, Calm, "standby"}, {5, 1, Calm, "standby"}, {6, 1, Calm, "standby"}}},
    {.name = "w1 joined first trap", .wave = 1, .scene = Scene::trap,
     .said = {{1, 3500, 0, 1, "A trap! Careful!", -1, nullptr, "a short cry of alarm at the trap"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, 1, Attrctd, "attack"}, {6, -1, Attrctd, "attack"}}},
    {.name = "w1 joined later trap", .wave = 1, .scene = Scene::trap, .before = trap_met, .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, 1, Attrctd, "attack"}, {6, -1, Attrctd, "attack"}}},
    {.name = "w1 joined first harvest", .wave = 1, .scene = Scene::harvest,
     .said = {{1, 3500, kBubbleWrap, 3, "Merciful God... the whole room is soaked in blood!", -1, nullptr, "horror at what the room holds"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, 1, Attrctd, "attack"}, {6, -1, Attrctd, "attack"}}},
    {.name = "w1 joined harvest met before", .wave = 1, .scene = Scene::harvest, .before = harvest_met, .said = {},
     .stands = {{1, 1, Attrctd, "standby"}, {2, -1, Attrctd}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, -1, Attrctd}, {6, -1, Attrctd, "attack"}}},
    {.name = "w1 joined lone at first trap", .wave = 1, .scene = Scene::trap, .dead = {1, 2, 3, 4, 5}, .said = {},
     .stands = {{6, -1, Attrctd, "attack"}}},
    {.name = "w1 joined five at first trap", .wave = 1, .scene = Scene::trap, .dead = {1},
     .said = {{2, 3500, 0, 1, "A trap! Careful!", -1, nullptr, "a short cry of alarm at the trap"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, 1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, -1, Attrctd, "attack"}, {6, 1, Attrctd, "attack"}}},
    {.name = "w1 group 1 at first trap", .wave = 1, .scene = Scene::trap, .group = 1, .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w1 group 2 at first trap", .wave = 1, .scene = Scene::trap, .group = 2, .said = {},
     .stands = {{4, -1, Attrctd, "attack"}, {5, -1, Attrctd, "attack"}, {6, 1, Attrctd, "attack"}}},
    {.name = "w1 group 2 at first harvest", .wave = 1, .scene = Scene::harvest, .group = 2, .said = {},
     .stands = {{4, -1, Attrctd, "attack"}, {5, -1, Attrctd, "attack"}, {6, 1, Attrctd, "attack"}}},
    {.name = "w1 joined amulet", .wave = 1, .scene = Scene::amulet, .said = {{1, 3500, 0, 1, "An unholy charm! Break it!", -1, nullptr, "an exclamation on spotting the amulet"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}, {5, -1, Attrctd, "attack"}, {6, -1, Attrctd, "attack"}}},
    {.name = "w1 group 1 amulet", .wave = 1, .scene = Scene::amulet, .group = 1, .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w1 group 2 amulet", .wave = 1, .scene = Scene::amulet, .group = 2, .said = {},
     .stands = {{4, -1, Attrctd, "attack"}, {5, -1, Attrctd, "attack"}, {6, 1, Attrctd, "attack"}}},
    {.name = "w1 joined trap end, one fell", .wave = 1, .scene = Scene::trap_end, .dies = {6}, .said = {},
     .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 group 1 trap end, one fell", .wave = 1, .scene = Scene::trap_end, .group = 1, .dies = {3},
     .said = {}, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w1 group 2 trap end, two fell beside one", .wave = 1, .scene = Scene::trap_end, .group = 2,
     .dies = {5, 6}, .said = {{4, 3500, kBubbleWrap, 3, "I can't go on by myself... Lord, give me strength.", 4, nullptr, "the lone survivor's frightened refusal to go on by himself"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{4, -1, Calm, "standby"}}},
    {.name = "w1 group 2 trap end, one fell beside two", .wave = 1, .scene = Scene::trap_end, .group = 2,
     .dies = {6}, .said = {{4, 3500, kBubbleWrap, 3, "Stand fast, brother. We stay together, whatever comes.", 4, nullptr, "a call to hold position"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 group 2 trap end, group 1 gone", .wave = 1, .scene = Scene::trap_end, .group = 2, .dies = {6},
     .before = group1_wiped, .said = {{4, 3500, kBubbleWrap, 3, "Stand fast, brother. We stay together, whatever comes.", 4, nullptr, "a call to hold position"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 group 2 trap end, all three stand", .wave = 1, .scene = Scene::trap_end, .group = 2, .said = {},
     .after = Calm, .at_once = true,
     .stands = {{4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}, {6, -1, Calm, "standby"}}},
    {.name = "w1 joined amulet end, one fell", .wave = 1, .scene = Scene::amulet_end, .dies = {6}, .said = {},
     .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 group 2 amulet end, two by their dead", .wave = 1, .scene = Scene::amulet_end, .group = 2,
     .dies = {6}, .said = {}, .after = Calm, .walks_on = false,
     .stands = {{4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 joined monster", .wave = 1, .scene = Scene::monster,
     .said = {{1, 1400, 0, 1, "What is that?!", -1, nullptr, "a startled question"},
              {2, 1400, 0, 1, "God's wounds!", -1, nullptr, "an oath"},
              {3, 1400, 0, 1, "Aah!", -1, nullptr, "a short cry"},
              {4, 1400, 0, 1, "Oh!", -1, nullptr, "a cry of surprise"},
              {5, 1400, 0, 1, "By the saints!", -1, nullptr, "an oath"},
              {6, 1400, 0, 1, "A demon?!", -1, nullptr, "a startled question"}}, .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}, {4, -1, Panic, "attack"}, {5, -1, Panic, "attack"}, {6, -1, Panic, "attack"}}},
    {.name = "w1 group 1 monster", .wave = 1, .scene = Scene::monster, .group = 1,
     .said = {{1, 1400, 0, 1, "What is that?!", -1, nullptr, "a startled question"},
              {2, 1400, 0, 1, "God's wounds!", -1, nullptr, "an oath"},
              {3, 1400, 0, 1, "Aah!", -1, nullptr, "a short cry"}}, .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}}},
    {.name = "w1 group 2 monster", .wave = 1, .scene = Scene::monster, .group = 2,
     .said = {{4, 1400, 0, 1, "Oh!", -1, nullptr, "a cry of surprise"},
              {5, 1400, 0, 1, "Is that a demon?!", -1, nullptr, "a startled question"},
              {6, 1400, 0, 1, "Heaven help us!", -1, nullptr, "an oath"}}, .speaking = Panic,
     .stands = {{4, -1, Panic, "attack"}, {5, 1, Panic, "standby"}, {6, 1, Panic, "standby"}}},
    {.name = "w1 joined monster end", .wave = 1, .scene = Scene::monster_end, .dies = {6}, .said = {}, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 group 1 monster end", .wave = 1, .scene = Scene::monster_end, .group = 1, .dies = {3}, .said = {},
     .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w1 group 2 monster end, all stand", .wave = 1, .scene = Scene::monster_end, .group = 2, .said = {},
     .after = Calm,
     .stands = {{4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}, {6, -1, Calm, "standby"}}},
    {.name = "w1 group 2 monster end, one fell", .wave = 1, .scene = Scene::monster_end, .group = 2, .dies = {6},
     .said = {}, .after = Panic, .walks_on = false,
     .stands = {{4, -1, Panic, "standby"}, {5, 1, Panic, "standby"}}},
    {.name = "w1 group 1 locked door", .wave = 1, .scene = Scene::locked, .group = 1, .said = {{1, 3500, 0, 1, "Brothers! Can you hear us?!", -1, nullptr, "an anxious call to the other group"}},
     .after = Calm, .walks_on = false, .unreachable = "the shared door code raises the flag",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w1 group 1 locked door, first dead", .wave = 1, .scene = Scene::locked, .group = 1, .dead = {1},
     .said = {{2, 3500, 0, 1, "Brothers! Can you hear us?!", -1, nullptr, "an anxious call to the other group"}}, .after = Calm, .walks_on = false, .unreachable = "the shared door code raises the flag",
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w1 group 2 locked door", .wave = 1, .scene = Scene::locked, .group = 2, .said = {{4, 3500, 0, 1, "Locked... the Lord is testing us.", -1, nullptr, "a dismayed remark on the locked door"}},
     .after = Calm, .walks_on = false, .unreachable = "the shared door code raises the flag",
     .stands = {{4, 1, Calm, "standby"}, {5, 1, Calm, "standby"}, {6, 1, Calm, "standby"}}},
    {.name = "w1 join, all living", .wave = 1, .scene = Scene::join,
     .said = {{1, 3500, 0, 1, "Brothers, thank God! What did you find?", 1, nullptr, "greets group 2 and asks for news"},
              {4, 4500, 0, 1, "Nothing that could stop us. We are all well.", 4, nullptr, "a reassuring answer"},
              {1, 3500, 0, 1, "Then we go on together.", 1, nullptr, "a call to move on"}},
     .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}, {6, -1, Calm, "standby"}}},
    {.name = "w1 join, some of group 2 fell", .wave = 1, .scene = Scene::join, .dead = {6},
     .said = {{1, 3500, 0, 1, "Where are the others?! No...", 1, nullptr, "dismay at the loss"},
              {4, 4500, kBubbleWrap, 3, "They gave their lives for this. We carry on for their sake.", 4, nullptr, "urges them to carry on"},
              {1, 3500, kBubbleWrap, 1, "So be it. Amen.", 1, nullptr, "a short assent"}},
     .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}}},
    {.name = "w1 join, group 2 all fell", .wave = 1, .scene = Scene::join, .dead = {4, 5, 6},
     .said = {{1, 3500, 0, 1, "No... not all of them!", 1, nullptr, "a cry of horror"},
              {1, 3500, kBubbleWrap, 2, "I will fight this evil to my last breath.", 1, nullptr, "a vow to fight on"}}, .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w1 crazy battle", .wave = 1, .scene = Scene::crazy, .group = 1, .dies = {5},
     .said = {{1, 1400, 0, 1, "Brother, what has come over you?!", -1, nullptr, "a cry of dismay at the crazed comrade"},
              {2, 1400, 0, 1, "Lord above!", -1, nullptr, "a short oath"},
              {3, 1400, 0, 1, "Please, stop!", -1, nullptr, "a short plea"}}, .speaking = Panic,
     .unreachable = "the comrade crazed by hand (crazy gas in play), his room given as the shared code gives it",
     .stands = {{1, 1, Panic, "attack"}, {2, 1, Panic, "attack"}, {3, 1, Panic, "attack"}}},
    {.name = "w1 joined game over", .wave = 1, .scene = Scene::game_over,
     .said = {{1, 1000, 0, 1, "We found him!", -1, nullptr, "a short cry of success"},
              {2, 1000, 0, 1, "It is done!", -1, nullptr, "another short cry of success"},
              {3, 1000, 0, 1, "Thank God...", -1, nullptr, "relief"},
              {4, 1000, 0, 1, "No more killing.", -1, nullptr, "that the killing is at an end"},
              {5, 1000, 0, 1, "At last.", -1, nullptr, "satisfaction"},
              {6, 1000, 0, 1, "Praise the Lord!", -1, nullptr, "a prayer of thanks"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}, {5, -1, Calm, "standby"}, {6, -1, Calm, "standby"}}},
    {.name = "w1 group 1 game over", .wave = 1, .scene = Scene::game_over, .group = 1,
     .said = {{1, 1000, 0, 1, "We found him!", -1, nullptr, "a short cry of success"},
              {2, 1000, 0, 1, "It is done!", -1, nullptr, "another short cry of success"},
              {3, 1000, 0, 1, "Thank God...", -1, nullptr, "relief"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w1 group 2 game over", .wave = 1, .scene = Scene::game_over, .group = 2, .dead = {5},
     .said = {{4, 1000, 0, 1, "No more killing.", -1, nullptr, "that the killing is at an end"},
              {6, 1000, 0, 1, "Praise the Lord!", -1, nullptr, "a prayer of thanks"}},
     .stands = {{4, 1, Calm, "standby"}, {6, 1, Calm, "standby"}}},

    // ------------------------------------------------ wave 2: three soldiers
    {.name = "w2 intro", .wave = 2, .scene = Scene::intro, .said = {{1, 3500, 0, 1, "Follow me. Shoot anything that isn't human.", 1, nullptr, "the leader tells the others to follow him"}},
     .stands = {{1, -1, Calm, "standby"}, {2, 1, Calm, "standby"}, {3, 1, Calm, "standby"}}},
    {.name = "w2 trio first trap", .wave = 2, .scene = Scene::trap, .said = {{1, 3500, 0, 1, "Trap! Take positions!", 1, nullptr, "orders the others into position"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 trio later trap", .wave = 2, .scene = Scene::trap, .before = trap_met,
     .said = {{1, 3500, 0, 1, "Ready! Guns up!", 1, nullptr, "calls out that they are ready"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 trio first harvest", .wave = 2, .scene = Scene::harvest, .said = {{2, 3500, 0, 1, "What a mess... is that all blood?", 3, nullptr, "remarks on the mess in the room"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 trio harvest met before", .wave = 2, .scene = Scene::harvest, .before = harvest_met,
     .said = {{1, 3500, 0, 1, "God in heaven, not again!", 1, nullptr, "an alarmed oath"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 pair first trap", .wave = 2, .scene = Scene::trap, .dead = {3},
     .said = {{1, 3500, 0, 1, "Damn! We're trapped!", 1, nullptr, "a shocked curse"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w2 pair later trap", .wave = 2, .scene = Scene::trap, .dead = {3}, .before = trap_met,
     .said = {{1, 3500, 0, 1, "Damn, another one!", 1, nullptr, "a short curse"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w2 pair first harvest", .wave = 2, .scene = Scene::harvest, .dead = {3},
     .said = {{2, 3500, 0, 1, "Damn it, what is this room?!", 2, nullptr, "a curse"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w2 pair harvest met before", .wave = 2, .scene = Scene::harvest, .dead = {3}, .before = harvest_met,
     .said = {{1, 3500, 0, 1, "Damn, another one!", 1, nullptr, "a short curse"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w2 pair of 2 and 3 first trap", .wave = 2, .scene = Scene::trap, .dead = {1},
     .said = {{2, 3500, 0, 1, "Damn! We're trapped!", 2, nullptr, "a shocked curse"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 pair of 2 and 3 first harvest", .wave = 2, .scene = Scene::harvest, .dead = {1},
     .said = {{3, 3500, 0, 1, "Damn it, what is this room?!", 3, nullptr, "a curse"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 lone first trap", .wave = 2, .scene = Scene::trap, .dead = {2, 3}, .said = {},
     .stands = {{1, -1, Attrctd, "attack"}}},
    {.name = "w2 lone first harvest", .wave = 2, .scene = Scene::harvest, .dead = {1, 2}, .said = {},
     .stands = {{3, 1, Attrctd, "attack"}}},
    {.name = "w2 lone harvest met before", .wave = 2, .scene = Scene::harvest, .dead = {1, 3},
     .before = harvest_met, .said = {},
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w2 trap end, nobody fell", .wave = 2, .scene = Scene::trap_end, .said = {}, .after = Calm,
     .at_once = true,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w2 trap end, first loss", .wave = 2, .scene = Scene::trap_end, .dies = {3},
     .said = {{2, 3500, 0, 1, "Damn! This evil is too strong!", 2, nullptr, "a curse and alarm at how powerful this evil is"},
              {1, 3500, 0, 1, "We can beat it. Keep going!", 1, nullptr, "urges the others on: they can beat it"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w2 trap end, first loss of the first", .wave = 2, .scene = Scene::trap_end, .dies = {1},
     .said = {{3, 3500, 0, 1, "Damn! This evil is too strong!", 3, nullptr, "a curse and alarm at how powerful this evil is"},
              {2, 3500, 0, 1, "We can beat it. Keep going!", 2, nullptr, "urges the others on: they can beat it"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w2 trap end, later loss", .wave = 2, .scene = Scene::trap_end, .dies = {3}, .before = exchanged,
     .said = {{1, 3500, kBubbleWrap, 2, "We can do this. I'm not scared of this place.", 1, nullptr, "assures himself they can do it and that he is not scared"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w2 trap end, lone first", .wave = 2, .scene = Scene::trap_end, .dies = {1, 3},
     .said = {{2, 3500, 0, 1, "Damn it! Damn it all!", 2, nullptr, "a doubled curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w2 trap end, lone later", .wave = 2, .scene = Scene::trap_end, .dies = {2, 3}, .before = exchanged,
     .said = {{1, 3500, 0, 1, "Curse it!", 1, nullptr, "a short curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w2 trio amulet", .wave = 2, .scene = Scene::amulet, .said = {{1, 4500, kBubbleWrap, 3, "That must be the cursed thing. Shoot it to pieces!", 1, nullptr, "urges the others to shoot the thing, taken for the amulet"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 trio amulet, one fallen before", .wave = 2, .scene = Scene::amulet, .before = amulet_fallen,
     .said = {},
     .stands = {{1, -1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}, {3, 1, Attrctd, "attack"}}},
    {.name = "w2 pair amulet", .wave = 2, .scene = Scene::amulet, .dead = {3},
     .said = {{1, 4500, kBubbleWrap, 3, "That thing must be the amulet they told us about. Destroy it!", 1, nullptr, "identifies the thing as the amulet and calls for its destruction"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w2 pair of 2 and 3 amulet", .wave = 2, .scene = Scene::amulet, .dead = {1},
     .said = {{2, 4500, kBubbleWrap, 3, "That thing must be the amulet they told us about. Destroy it!", 2, nullptr, "identifies the thing as the amulet and calls for its destruction"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}}},
    {.name = "w2 lone amulet", .wave = 2, .scene = Scene::amulet, .dead = {1, 3}, .said = {},
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w2 amulet end, all stand", .wave = 2, .scene = Scene::amulet_end, .said = {}, .after = Calm,
     .at_once = true,
     .stands = {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}, {3, -1, Calm, "attack"}}},
    {.name = "w2 amulet end, pair by the dead", .wave = 2, .scene = Scene::amulet_end, .dies = {3},
     .said = {{1, 3500, kBubbleWrap, 1, "Damn it... damn it all!", 2, nullptr, "a repeated curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w2 amulet end, pair of 2 and 3 by the dead", .wave = 2, .scene = Scene::amulet_end, .dies = {1},
     .said = {{2, 3500, kBubbleWrap, 1, "Damn it... damn it all!", 3, nullptr, "a repeated curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w2 amulet end, lone by the dead", .wave = 2, .scene = Scene::amulet_end, .dies = {2, 3},
     .said = {{1, 3500, kBubbleWrap, 2, "No... it killed them all...", 1, nullptr, "dismay"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w2 amulet end, lone, the dead elsewhere", .wave = 2, .scene = Scene::amulet_end, .dead = {2, 3},
     .said = {}, .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "attack"}}},
    {.name = "w2 monster", .wave = 2, .scene = Scene::monster, .said = {{1, 1400, 0, 1, "What on earth is that?!", -1, nullptr, "asks what on earth the thing is"},
              {2, 1400, 0, 1, "Oh no... no!", -1, nullptr, "a cry of dismay"},
              {3, 1400, 0, 1, "Shoot it!", -1, nullptr, "a battle cry at the monster"}},
     .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}}},
    {.name = "w2 monster end, all stand", .wave = 2, .scene = Scene::monster_end,
     .said = {{1, 2000, 0, 1, "Ugh, that thing stank!", 1, nullptr, "remarks on the monster's stench"}}, .speaking = Rlved, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w2 monster end, pair", .wave = 2, .scene = Scene::monster_end, .dies = {3},
     .said = {{1, 3500, 0, 1, "Damn it!", 1, nullptr, "a short curse"}}, .speaking = Rlved, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w2 monster end, pair of 2 and 3", .wave = 2, .scene = Scene::monster_end, .dies = {1},
     .said = {{2, 3500, 0, 1, "Damn it!", 2, nullptr, "a short curse"}}, .speaking = Rlved, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w2 monster end, lone", .wave = 2, .scene = Scene::monster_end, .dies = {1, 3}, .said = {},
     .after = Calm, .at_once = true,
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w2 game over", .wave = 2, .scene = Scene::game_over,
     .said = {{1, 1000, 0, 1, "We made it!", -1, nullptr, "cries that they have made it"},
              {2, 1000, 0, 1, "Die, demon lord! Die!", -1, nullptr, "chants for the lord to die"},
              {3, 1000, 0, 1, "Damn!", -1, nullptr, "a one-word curse"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, 1, Calm, "standby"}}},

    // ------------------------------------------------ wave 3: four soldiers, two and two
    {.name = "w3 intro", .wave = 3, .scene = Scene::intro, .said = {{1, 3500, 0, 1, "Two with me, two the other way. We meet at the top.", 1, nullptr, "splits the four two and two"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, 1, Calm, "standby"}, {4, 1, Calm, "standby"}}},
    {.name = "w3 group 1 first trap", .wave = 3, .scene = Scene::trap, .group = 1,
     .said = {{1, 3500, 0, 1, "Trap! Stay sharp!", 1, nullptr, "a short alarmed call"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 later trap", .wave = 3, .scene = Scene::trap, .group = 1, .before = trap_met,
     .said = {{1, 3500, 0, 1, "Another one!", 1, nullptr, "a cry of alarm"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 first harvest", .wave = 3, .scene = Scene::harvest, .group = 1,
     .said = {{1, 3500, kBubbleWrap, 2, "So that's where the stench comes from!", 1, nullptr, "so the smell comes from this room"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 harvest met before", .wave = 3, .scene = Scene::harvest, .group = 1,
     .before = harvest_met, .said = {},
     .stands = {{1, -1, Attrctd}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 lone first trap", .wave = 3, .scene = Scene::trap, .group = 1, .dead = {2}, .said = {},
     .stands = {{1, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 lone lead first harvest", .wave = 3, .scene = Scene::harvest, .group = 1, .dead = {2},
     .said = {},
     .stands = {{1, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 lone follower first harvest", .wave = 3, .scene = Scene::harvest, .group = 1,
     .dead = {1}, .said = {{2, 3500, 0, 1, "Damn, the walls bleed!", 2, nullptr, "visitor 2 curses"}}, .speaking = Attrctd,
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 2 first trap", .wave = 3, .scene = Scene::trap, .group = 2,
     .said = {{3, 3500, 0, 1, "It's a trap, damn it!", 3, nullptr, "a curse"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}, {4, 1, Attrctd, "attack"}}},
    {.name = "w3 group 2 later trap", .wave = 3, .scene = Scene::trap, .group = 2, .before = trap_met,
     .said = {{3, 3500, 0, 1, "Not again, damn it!", 3, nullptr, "a curse"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}, {4, 1, Attrctd, "attack"}}},
    {.name = "w3 group 2 first harvest", .wave = 3, .scene = Scene::harvest, .group = 2,
     .said = {{3, 3500, 0, 1, "What the hell is this room?!", 3, nullptr, "a shocked exclamation"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}, {4, 1, Attrctd, "attack"}}},
    {.name = "w3 group 2 lone follower first harvest", .wave = 3, .scene = Scene::harvest, .group = 2,
     .dead = {3}, .said = {{4, 3500, 0, 1, "Blood... everywhere!", 4, nullptr, "visitor 4 voices dismay"}}, .speaking = Attrctd,
     .stands = {{4, 1, Attrctd, "attack"}}},
    {.name = "w3 joined first trap", .wave = 3, .scene = Scene::trap, .said = {{1, 3500, 0, 1, "Squad, on guard!", 1, nullptr, "cries a warning about the trap"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined later trap", .wave = 3, .scene = Scene::trap, .before = trap_met, .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined first harvest", .wave = 3, .scene = Scene::harvest,
     .said = {{1, 3500, kBubbleWrap, 2, "God, the stink! Hold together!", 1, nullptr, "swears at the stench"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined harvest met before", .wave = 3, .scene = Scene::harvest, .before = harvest_met,
     .said = {},
     .stands = {{1, 1, Attrctd, "standby"}, {2, -1, Attrctd}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined lone first harvest", .wave = 3, .scene = Scene::harvest, .dead = {1, 2, 4},
     .said = {{3, 3500, 0, 1, "What a stench...", 3, nullptr, "complains of the stench"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}}},
    {.name = "w3 joined lone first trap", .wave = 3, .scene = Scene::trap, .dead = {1, 2, 4}, .said = {},
     .stands = {{3, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 trap end, first exchange", .wave = 3, .scene = Scene::trap_end, .group = 1,
     .said = {{2, 3500, 0, 1, "Keep going, sir. We can't stop here.", 1, nullptr, "urges the other to keep going"}}, .speaking = Rlved, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 trap end, later", .wave = 3, .scene = Scene::trap_end, .group = 1, .before = exchanged,
     .said = {}, .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 trap end, lead mourns", .wave = 3, .scene = Scene::trap_end, .group = 1, .dies = {2},
     .said = {{1, 3500, 0, 1, "Ngh...", 1, nullptr, "a grunt"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 1 trap end, follower mourns", .wave = 3, .scene = Scene::trap_end, .group = 1,
     .dies = {1}, .said = {{2, 2000, 0, 1, "Sir?!", 2, nullptr, "a startled exclamation"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 trap end, the dead elsewhere", .wave = 3, .scene = Scene::trap_end, .group = 1,
     .dead = {2}, .said = {}, .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 2 trap end, first exchange", .wave = 3, .scene = Scene::trap_end, .group = 2,
     .said = {{3, 3500, 0, 1, "Move on. The others need us.", 3, nullptr, "urges the other to move on"}}, .speaking = Rlved, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 group 2 trap end, lead mourns, group 1 out there", .wave = 3, .scene = Scene::trap_end,
     .group = 2, .dies = {4}, .said = {{3, 3500, 0, 1, "He's gone... I'd better wait here.", 3, nullptr, "his comrade is gone; he had better wait there"}}, .speaking = Attrctd, .after = Calm,
     .walks_on = false,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 2 trap end, lead mourns, group 1 gone", .wave = 3, .scene = Scene::trap_end, .group = 2,
     .dies = {4}, .before = group1_wiped, .said = {{3, 3500, 0, 1, "No... he's gone!", 3, nullptr, "dismay that his comrade is gone"}}, .speaking = Attrctd,
     .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 2 trap end, follower mourns, group 1 out there", .wave = 3, .scene = Scene::trap_end,
     .group = 2, .dies = {3}, .said = {{4, 2000, 0, 1, "He's gone... I'd better wait here.", 4, nullptr, "his comrade is gone; he had better wait there"}}, .speaking = Attrctd, .after = Calm,
     .walks_on = false,
     .stands = {{4, -1, Calm, "standby"}}},
    {.name = "w3 joined trap end, nobody fell", .wave = 3, .scene = Scene::trap_end, .said = {}, .after = Calm,
     .at_once = true,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 joined trap end, first loss", .wave = 3, .scene = Scene::trap_end, .dies = {4},
     .said = {{2, 3500, 0, 1, "What the...?!", 2, nullptr, "a startled exclamation"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w3 joined trap end, later loss", .wave = 3, .scene = Scene::trap_end, .dies = {4},
     .before = exchanged, .said = {{1, 3500, kBubbleWrap, 2, "No time for him now. Keep moving!", 1, nullptr, "no time to see to the body, keep moving"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w3 joined trap end, lone first", .wave = 3, .scene = Scene::trap_end, .dies = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "Damn!", 1, nullptr, "a one-word curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 joined trap end, lone later", .wave = 3, .scene = Scene::trap_end, .dies = {1, 2, 4},
     .before = exchanged, .said = {{3, 3500, 0, 1, "Hngh.", 3, nullptr, "a grunt"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 1 amulet", .wave = 3, .scene = Scene::amulet, .group = 1,
     .said = {{1, 3500, kBubbleWrap, 2, "That's what we're here for! Hit it!", 1, nullptr, "urges hitting it"}}, .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 amulet, one fallen before", .wave = 3, .scene = Scene::amulet, .group = 1,
     .before = amulet_fallen, .said = {},
     .stands = {{1, -1, Attrctd}, {2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 lone amulet", .wave = 3, .scene = Scene::amulet, .group = 1, .dead = {2}, .said = {},
     .stands = {{1, -1, Attrctd, "attack"}}},
    {.name = "w3 group 2 amulet", .wave = 3, .scene = Scene::amulet, .group = 2,
     .said = {{3, 3500, 0, 1, "Break that thing!", 3, nullptr, "urges breaking the thing"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}, {4, 1, Attrctd, "attack"}}},
    {.name = "w3 group 2 lone amulet", .wave = 3, .scene = Scene::amulet, .group = 2, .dead = {3}, .said = {},
     .stands = {{4, 1, Attrctd, "attack"}}},
    {.name = "w3 joined amulet", .wave = 3, .scene = Scene::amulet, .said = {{1, 3500, 0, 1, "Squad, destroy that thing!", 1, nullptr, "a short order to break the amulet"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined amulet, one fallen before", .wave = 3, .scene = Scene::amulet, .before = amulet_fallen,
     .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w3 joined lone amulet", .wave = 3, .scene = Scene::amulet, .dead = {1, 3, 4}, .said = {},
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w3 group 1 amulet end, both stand", .wave = 3, .scene = Scene::amulet_end, .group = 1, .said = {},
     .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}}},
    {.name = "w3 group 1 amulet end, lead mourns", .wave = 3, .scene = Scene::amulet_end, .group = 1,
     .dies = {2}, .said = {{1, 2000, 0, 1, "Wh-what's going on?!", 1, nullptr, "stammers, asking what is going on"}}, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 1 amulet end, follower mourns", .wave = 3, .scene = Scene::amulet_end, .group = 1,
     .dies = {1}, .said = {{2, 2000, 0, 1, "Wh-what's going on?!", 2, nullptr, "stammers, asking what is going on"}}, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w3 group 2 amulet end, lead mourns, group 1 out there", .wave = 3, .scene = Scene::amulet_end,
     .group = 2, .dies = {4}, .said = {{3, 2000, kBubbleWrap, 2, "He's gone... I'd better wait here.", 3, nullptr, "his comrade is gone; he had better wait there"}}, .after = Calm, .walks_on = false,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 2 amulet end, lead mourns, group 1 gone", .wave = 3, .scene = Scene::amulet_end,
     .group = 2, .dies = {4}, .before = group1_wiped, .said = {{3, 2000, 0, 1, "He's gone...", 3, nullptr, "his comrade is gone"}}, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 joined amulet end, nobody fell", .wave = 3, .scene = Scene::amulet_end, .said = {},
     .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}, {3, -1, Calm, "attack"}, {4, -1, Calm, "attack"}}},
    {.name = "w3 joined amulet end, first loss", .wave = 3, .scene = Scene::amulet_end, .dies = {4},
     .said = {{2, 3500, 0, 1, "What was that?!", 2, nullptr, "asks in shock what that was"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w3 joined amulet end, later loss", .wave = 3, .scene = Scene::amulet_end, .dies = {4},
     .before = amulet_killed, .said = {{1, 3500, 0, 1, "Damn!", 1, nullptr, "a one-word curse"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w3 joined amulet end, lone", .wave = 3, .scene = Scene::amulet_end, .dies = {1, 2, 4},
     .said = {{3, 3500, 0, 1, "I'm the only one left...", 3, nullptr, "finds he is the only one left"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 1 monster", .wave = 3, .scene = Scene::monster, .group = 1,
     .said = {{1, 1400, 0, 1, "Ugh, disgusting!", -1, nullptr, "cries out in disgust"},
              {2, 1400, 0, 1, "Aaaah!", -1, nullptr, "a wordless scream"}}, .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}}},
    {.name = "w3 group 2 monster", .wave = 3, .scene = Scene::monster, .group = 2,
     .said = {{3, 1400, 0, 1, "This looks bad!", -1, nullptr, "says things look bad"},
              {4, 1400, 0, 1, "No, no, no!", -1, nullptr, "a cry of denial"}}, .speaking = Panic,
     .stands = {{3, -1, Panic, "attack"}, {4, 1, Panic, "standby"}}},
    {.name = "w3 joined monster", .wave = 3, .scene = Scene::monster,
     .said = {{1, 1400, 0, 1, "Ugh, disgusting!", -1, nullptr, "cries out in disgust"},
              {2, 1400, 0, 1, "Aaaah!", -1, nullptr, "a wordless scream"},
              {3, 1400, 0, 1, "This looks bad!", -1, nullptr, "says things look bad"},
              {4, 1400, 0, 1, "No, no, no!", -1, nullptr, "a cry of denial"}}, .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}, {4, -1, Panic, "attack"}}},
    {.name = "w3 group 1 monster end, both stand", .wave = 3, .scene = Scene::monster_end, .group = 1,
     .said = {{1, 3500, 0, 1, "It's dead! We got it!", 1, nullptr, "exclaims that the monster is dead"}}, .speaking = Rlved, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 monster end, lead mourns", .wave = 3, .scene = Scene::monster_end, .group = 1,
     .dies = {2}, .said = {{1, 3500, 0, 1, "No... he's gone.", 1, nullptr, "dismay that his comrade is gone"}}, .speaking = Sad, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 1 monster end, follower mourns", .wave = 3, .scene = Scene::monster_end, .group = 1,
     .dies = {1}, .said = {{2, 4000, 0, 1, "Sir... he's gone!", 2, nullptr, "dismay that his comrade is gone"}}, .speaking = Sad, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 monster end, the dead elsewhere", .wave = 3, .scene = Scene::monster_end, .group = 1,
     .dead = {2}, .said = {}, .after = Calm, .at_once = true,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 2 monster end, both stand", .wave = 3, .scene = Scene::monster_end, .group = 2,
     .said = {{3, 3500, 0, 1, "Ha! We killed it!", 3, nullptr, "boasts that they killed the monster"}}, .speaking = Rlved, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 group 2 monster end, lead mourns, group 1 out there", .wave = 3, .scene = Scene::monster_end,
     .group = 2, .dies = {4}, .said = {{3, 3500, kBubbleWrap, 2, "He's gone... I'd better wait here.", 3, nullptr, "his comrade is gone; he had better wait there"}}, .speaking = Sad, .after = Sad,
     .walks_on = false,
     .stands = {{3, -1, Sad, "standby"}}},
    {.name = "w3 group 2 monster end, lead mourns, group 1 gone", .wave = 3, .scene = Scene::monster_end,
     .group = 2, .dies = {4}, .before = group1_wiped, .said = {{3, 3500, 0, 1, "He's gone...", 3, nullptr, "his comrade is gone"}}, .speaking = Sad,
     .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 group 2 monster end, follower mourns, group 1 out there", .wave = 3,
     .scene = Scene::monster_end, .group = 2, .dies = {3}, .said = {{4, 4000, 0, 1, "He's gone... I'll wait here.", 4, nullptr, "his comrade is gone and he had better wait where he is"}}, .speaking = Sad,
     .after = Sad, .walks_on = false,
     .stands = {{4, -1, Sad, "standby"}}},
    {.name = "w3 group 2 monster end, follower mourns, group 1 gone", .wave = 3, .scene = Scene::monster_end,
     .group = 2, .dies = {3}, .before = group1_wiped, .said = {{4, 4000, 0, 1, "He's gone...", 4, nullptr, "his comrade is gone"}}, .speaking = Sad,
     .after = Calm,
     .stands = {{4, -1, Calm, "standby"}}},
    {.name = "w3 joined monster end, it killed, two stand", .wave = 3, .scene = Scene::monster_end, .dies = {4},
     .said = {{2, 3500, 0, 1, "God damn it!", 2, nullptr, "a single oath"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w3 joined monster end, it killed, one stands", .wave = 3, .scene = Scene::monster_end,
     .dies = {1, 2, 4}, .said = {{3, 3500, 0, 1, "Only me left...", 3, nullptr, "notes that only he is left"}}, .speaking = Panic, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w3 joined monster end, no kill, two stand", .wave = 3, .scene = Scene::monster_end,
     .said = {{2, 3500, 0, 1, "It's gone. Regroup and move on.", 2, nullptr, "urges the others to move on"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 joined monster end, no kill, one stands", .wave = 3, .scene = Scene::monster_end,
     .dead = {2, 3, 4}, .said = {{1, 3500, 0, 1, "Damn!", 1, nullptr, "a one-word curse"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w3 group 1 locked door", .wave = 3, .scene = Scene::locked, .group = 1,
     .said = {{1, 3500, kBubbleWrap, 2, "Damn! The others are shut in!", 1, nullptr, "a curse and the realisation that the others are trapped"}}, .after = Calm, .walks_on = false,
     .unreachable = "the shared door code raises the flag",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 group 1 locked door, lead dead", .wave = 3, .scene = Scene::locked, .group = 1, .dead = {1},
     .said = {{2, 3500, kBubbleWrap, 2, "Damn! The others are shut in!", 2, nullptr, "a curse and the realisation that the others are trapped"}}, .after = Calm, .walks_on = false,
     .unreachable = "the shared door code raises the flag",
     .stands = {{2, -1, Calm, "standby"}}},
    {.name = "w3 group 2 locked door", .wave = 3, .scene = Scene::locked, .group = 2,
     .said = {{3, 3500, 0, 1, "Why is this door locked?", 3, nullptr, "wonders why this door is locked"}}, .after = Calm, .walks_on = false,
     .unreachable = "the shared door code raises the flag",
     .stands = {{3, 1, Calm, "standby"}, {4, 1, Calm, "standby"}}},
    {.name = "w3 join, both living", .wave = 3, .scene = Scene::join,
     .said = {{1, 3500, 0, 1, "You two all right?", 1, nullptr, "calls out, asking whether they are all right"},
              {3, 3500, kBubbleWrap, 2, "Y-yes, sir... still alive, thank God.", 3, nullptr, "stammers yes, thankful to be still alive"}}, .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 join, one of group 2 fell", .wave = 3, .scene = Scene::join, .dead = {3},
     .said = {{1, 3500, 0, 1, "You two all right?", 1, nullptr, "calls out, asking whether they are all right"},
              {4, 3500, kBubbleWrap, 2, "Y-yes, sir... still alive, thank God.", 4, nullptr, "stammers yes, thankful to be still alive"}}, .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 join, group 2 all fell", .wave = 3, .scene = Scene::join, .dead = {3, 4},
     .said = {{1, 3500, 0, 1, "They're... they're gone...", 1, nullptr, "stammers that they are gone"}}, .speaking = Rlvd, .after = Calm,
     .unreachable = "the groups brought to one room, group_joinnable raised as the shared code raises it",
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 crazy battle", .wave = 3, .scene = Scene::crazy, .group = 1, .dies = {4},
     .said = {{1, 1400, 0, 1, "Stop! Have you gone mad?!", -1, nullptr, "tells the crazed comrade to stop and asks whether he has gone mad"},
              {2, 1400, 0, 1, "What are you doing?!", -1, nullptr, "asks the crazed comrade what he is doing"}}, .speaking = Panic,
     .unreachable = "the comrade crazed by hand (crazy gas in play), his room given as the shared code gives it",
     .stands = {{1, 1, Panic, "attack"}, {2, 1, Panic, "attack"}}},
    {.name = "w3 joined game over", .wave = 3, .scene = Scene::game_over,
     .said = {{1, 1000, 0, 1, "Would you look at that...", -1, nullptr, "marvels at the sight"},
              {2, 1000, 0, 1, "The evil dies at last!", -1, nullptr, "triumphs that the evil dies at last"},
              {3, 1000, 0, 1, "Mission accomplished!", -1, nullptr, "declares the mission accomplished"},
              {4, 1000, 0, 1, "Hurrah!", -1, nullptr, "an exultant cheer"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w3 group 1 game over", .wave = 3, .scene = Scene::game_over, .group = 1,
     .said = {{1, 1000, 0, 1, "Would you look at that...", -1, nullptr, "marvels at the sight"},
              {2, 1000, 0, 1, "The evil dies at last!", -1, nullptr, "triumphs that the evil dies at last"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}}},
    {.name = "w3 group 2 game over", .wave = 3, .scene = Scene::game_over, .group = 2,
     .said = {{3, 1000, 0, 1, "Mission accomplished!", -1, nullptr, "declares the mission accomplished"},
              {4, 1000, 0, 1, "Hurrah!", -1, nullptr, "an exultant cheer"}},
     .stands = {{3, 1, Calm, "standby"}, {4, 1, Calm, "standby"}}},

    // ------------------------------------------------ wave 4: the captain and his three
    {.name = "w4 intro", .wave = 4, .scene = Scene::intro, .said = {{1, 3500, 0, 1, "Stay behind me and keep your fingers on the trigger.", 1, nullptr, "the captain tells them to stay behind him"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, 1, Calm, "standby"}, {4, 1, Calm, "standby"}}},
    {.name = "w4 four first trap", .wave = 4, .scene = Scene::trap, .said = {{1, 3500, 0, 1, "This is it, men! Our moment has come!", 1, nullptr, "declares that the moment has come"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 four later trap", .wave = 4, .scene = Scene::trap, .before = trap_met, .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 four first harvest", .wave = 4, .scene = Scene::harvest, .said = {{1, 3500, kBubbleWrap, 2, "God, how I loathe this cursed place!", 1, nullptr, "voices his loathing of the place"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 four harvest met before", .wave = 4, .scene = Scene::harvest, .before = harvest_met, .said = {},
     .stands = {{1, 1, Attrctd, "standby"}, {2, -1, Attrctd}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 three first trap", .wave = 4, .scene = Scene::trap, .dead = {1},
     .said = {{2, 3500, 0, 1, "This is it, men! Our moment has come!", 2, nullptr, "declares that the moment has come"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, 1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 pair first trap", .wave = 4, .scene = Scene::trap, .dead = {1, 2},
     .said = {{3, 3500, 0, 1, "This is it, men! Our moment has come!", 3, nullptr, "declares that the moment has come"}}, .speaking = Attrctd,
     .stands = {{3, -1, Attrctd, "attack"}, {4, 1, Attrctd, "attack"}}},
    {.name = "w4 lone first trap", .wave = 4, .scene = Scene::trap, .dead = {1, 3, 4}, .said = {},
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w4 lone first harvest", .wave = 4, .scene = Scene::harvest, .dead = {1, 3, 4},
     .said = {{2, 3500, 0, 1, "Ugh... filthy, stinking place...", 2, nullptr, "grumbles in disgust"}}, .speaking = Attrctd,
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w4 lone harvest met before", .wave = 4, .scene = Scene::harvest, .dead = {1, 3, 4},
     .before = harvest_met, .said = {},
     .stands = {{2, -1, Attrctd, "attack"}}},
    {.name = "w4 trap end, nobody fell", .wave = 4, .scene = Scene::trap_end, .said = {}, .after = Calm,
     .at_once = true,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w4 trap end, first loss", .wave = 4, .scene = Scene::trap_end, .dies = {1},
     .said = {{3, 3500, 0, 1, "Man down!", 3, nullptr, "a dismayed cry"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w4 trap end, later loss", .wave = 4, .scene = Scene::trap_end, .dies = {1}, .before = exchanged,
     .said = {{2, 3500, 0, 1, "Please... no more...", 2, nullptr, "begs for no more"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w4 trap end, lone first", .wave = 4, .scene = Scene::trap_end, .dies = {1, 2, 4},
     .said = {{3, 3500, 0, 1, "Dear God, help me...", 3, nullptr, "a plea to God"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}}},
    {.name = "w4 trap end, lone later", .wave = 4, .scene = Scene::trap_end, .dies = {1, 2, 3},
     .before = exchanged, .said = {{4, 3500, 0, 1, "Hngh...", 4, nullptr, "a grunt"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{4, -1, Calm, "standby"}}},
    {.name = "w4 four amulet", .wave = 4, .scene = Scene::amulet, .said = {{1, 3500, 0, 1, "Soldier, that's the amulet! Destroy it!", 1, nullptr, "tells a soldier that this is the amulet and orders its destruction"}},
     .speaking = Attrctd,
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 four amulet, one fallen before", .wave = 4, .scene = Scene::amulet, .before = amulet_fallen,
     .said = {},
     .stands = {{1, 1, Attrctd, "attack"}, {2, 1, Attrctd, "attack"}, {3, -1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 three amulet", .wave = 4, .scene = Scene::amulet, .dead = {1},
     .said = {{2, 3500, 0, 1, "Soldier, that's the amulet! Destroy it!", 2, nullptr, "tells a soldier that this is the amulet and orders its destruction"}}, .speaking = Attrctd,
     .stands = {{2, 1, Attrctd, "attack"}, {3, 1, Attrctd, "attack"}, {4, -1, Attrctd, "attack"}}},
    {.name = "w4 lone amulet", .wave = 4, .scene = Scene::amulet, .dead = {1, 2, 3}, .said = {},
     .stands = {{4, 1, Attrctd, "attack"}}},
    {.name = "w4 amulet end, nobody fell", .wave = 4, .scene = Scene::amulet_end, .said = {}, .after = Calm,
     .at_once = true,
     .stands = {{1, -1, Calm, "attack"}, {2, -1, Calm, "attack"}, {3, -1, Calm, "attack"}, {4, -1, Calm, "attack"}}},
    {.name = "w4 amulet end, first loss", .wave = 4, .scene = Scene::amulet_end, .dies = {4},
     .said = {{2, 3500, 0, 1, "What was that?!", 2, nullptr, "asks in shock what that was"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w4 amulet end, later loss", .wave = 4, .scene = Scene::amulet_end, .dies = {4},
     .before = amulet_killed, .said = {{1, 3500, 0, 1, "No... no...", 1, nullptr, "dismay, said twice"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}}},
    {.name = "w4 amulet end, lone", .wave = 4, .scene = Scene::amulet_end, .dies = {2, 3, 4},
     .said = {{1, 3500, kBubbleWrap, 1, "God help me...", 1, nullptr, "a short oath"}}, .speaking = Attrctd, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w4 monster", .wave = 4, .scene = Scene::monster,
     .said = {{1, 1400, 0, 1, "Damn you!", -1, nullptr, "a curse"},
              {2, 1400, 0, 1, "Whoa!", -1, nullptr, "a startled sound"},
              {3, 1400, 0, 1, "Hmph. Ugly thing.", -1, nullptr, "a scoff"},
              {4, 1400, 0, 1, "Hell!", -1, nullptr, "a curse"}}, .speaking = Panic,
     .stands = {{1, -1, Panic, "attack"}, {2, -1, Panic, "attack"}, {3, -1, Panic, "attack"}, {4, -1, Panic, "attack"}}},
    {.name = "w4 monster end, losses, two stand", .wave = 4, .scene = Scene::monster_end, .dies = {1, 2},
     .said = {{4, 3500, 0, 1, "It... it killed him!", 4, nullptr, "stammers that the monster killed their comrade"}}, .speaking = Panic, .after = Calm,
     .stands = {{3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w4 monster end, losses, one stands", .wave = 4, .scene = Scene::monster_end, .dies = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "Must I go on alone...?", 1, nullptr, "asks in dismay whether he must go on alone"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w4 monster end, no loss, all stand", .wave = 4, .scene = Scene::monster_end,
     .said = {{2, 3500, 0, 1, "Rot in hell, you freak!", 2, nullptr, "insults the monster"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {3, -1, Calm, "standby"}, {4, -1, Calm, "standby"}}},
    {.name = "w4 monster end, no loss, one stands", .wave = 4, .scene = Scene::monster_end, .dead = {2, 3, 4},
     .said = {{1, 3500, 0, 1, "Hmph.", 1, nullptr, "a grunt"}}, .speaking = Panic, .after = Calm,
     .stands = {{1, -1, Calm, "standby"}}},
    {.name = "w4 game over", .wave = 4, .scene = Scene::game_over, .dead = {3},
     .said = {{1, 1000, 0, 1, "Mission complete!", -1, nullptr, "declares the mission done"},
              {2, 1000, 0, 1, "The coffin... it's exploding!", -1, nullptr, "cries that the coffin is exploding"},
              {4, 1000, 0, 1, "Hurrah!", -1, nullptr, "a one-word cheer"}},
     .stands = {{1, -1, Calm, "standby"}, {2, -1, Calm, "standby"}, {4, 1, Calm, "standby"}}},
};
// clang-format on

class LineTableLevel17 : public SplitLineTable<Level17Test, Row> {
protected:
    // Tells begin() whether there are groups to join and bring() whether there is another group to
    // put away. It must agree with members_of(), which gives separate lists for groups 1 and 2 in
    // just these two waves.
    static bool split(int wave) { return wave == 1 || wave == 3; }
    // Gives the full roll, dead included, so callers that need survivors pass the result through
    // living(). Any group other than 1 or 2 means the whole wave, and waves 2 and 4 ignore the
    // group altogether. For example, wave 3 with group 2 gives 3 and 4, and with group 0 gives 1
    // to 4.
    Who members_of(int wave, int group) const override {
        // The numbers rise within each list, and the order matters in the crazy scene, where the
        // front of the group is the visitor beside whom the crazed comrade is set.
        if (wave == 1) return group == 1 ? Who{1, 2, 3} : group == 2 ? Who{4, 5, 6} : Who{1, 2, 3, 4, 5, 6};
        if (wave == 3) return group == 1 ? Who{1, 2} : group == 2 ? Who{3, 4} : Who{1, 2, 3, 4};
        // The last branch takes whatever is not wave 1, 2 or 3, so a fifth wave would silently get
        // wave 4's four visitors until it has a line of its own.
        return wave == 2 ? Who{1, 2, 3} : Who{1, 2, 3, 4};
    }

    // The wave started from the build phase (its amulets placed, the
    // monster summoned where the row needs it) and its intro skipped, every
    // visitor held where the hand-over left it; a joined row's groups met
    // and joined first, away from the episode's room.
    void begin(const Row& r) {
        auto& s = gs();
        // Both amulet scenes need the amulet in the room to which the group will be brought. It
        // has to be known this early because amulets are placed in the build phase, before the
        // wave is started.
        const bool at_amulet = r.scene == Scene::amulet || r.scene == Scene::amulet_end;
        const bool monster = r.scene == Scene::monster || r.scene == Scene::monster_end;
        // For scenes without an amulet the first argument is room 4 in place of kRoom. With an
        // amulet standing in kRoom, a trap or monster row could be drawn into the amulet's lure
        // and hear the wrong lines.
        enter_and_place_amulets(at_amulet ? kRoom : 4, 14, 13);
        if (monster) {
            // The gold and skulls are raised before summon() is called, and only for rows that
            // need a monster. The other rows keep the stocks the fixture starts with.
            s.gold = 20000;
            s.skull = 999;
            // The monster is already waiting in kRoom when the wave starts, so the fight begins
            // once bring() moves the group in and not before. The set-up of a joined row stays
            // clear of it by joining in kAway.
            summon(kHeadless, kRoom);
        }
        // Pressing start goes on to the wave after wave_number, so a row for wave 3 stores 2 here.
        // The assignment has to come before press_start() to have any effect on which wave begins.
        s.wave_number = r.wave - 1;
        press_start();
        // An intro row leaves with the speech still to come, for hear_intro() in the body.
        // Everything below is skipped for it, so values in dead or before would be ignored in such
        // a row.
        if (r.scene == Scene::intro) return;
        skip_intro(1400);
        // All three conditions are needed. "w1 joined amulet" passes, being a split wave with
        // group 0. "w2 trio amulet" fails the first, since wave 2 has one group from the start,
        // and "w1 group 1 amulet" fails the second. A join row fails the third, because there the
        // meeting is the episode and its lines must be heard.
        if (split(r.wave) && r.group == 0 && r.scene != Scene::join) {
            groups::may_join(true);
            // The groups join while everyone is still alive; the row's dead are buried further
            // down. The other order would join reduced groups, and the set-up would then pass
            // through the joining branches for losses.
            join_in(kAway);
        }
        // Comes before any of the row's deaths, so that the fall of this amulet is not taken
        // together with a loss. It also comes after the joining, so a joined row sees it as one
        // group.
        if (r.before & amulet_fallen) {
            // Another amulet falls first, with nobody at it and nobody lost.
            groups::remember_count(1);
            // Amulet 2 is brought down so that amulet 1, the one the row is about, is still whole
            // when the group reaches it. Setting the health does nothing by itself; the level
            // reacts in the frames stepped next.
            amulet_healthbar(2).health = 0.0;
            plat::step_frames(3);
            // Frames have just run, in which visitors may have set off, so they are held again
            // before the rest of the state is laid out.
            hold_all();
        }
        // Uses the row's wave for the roll, so it removes 1 to 3 in wave 1 and 1 and 2 in wave 3.
        // bring() later passes the other group through living(), which leaves nobody to put in
        // kAway.
        if (r.before & group1_wiped) kill(members_of(r.wave, 1));
        bury(r.dead, 0);
        // Their room is written as well as their death, because the conclusions depend on whether
        // a body lies where the survivors are. bring() repeats this for the fallen of the row's
        // own group after it has moved the group.
        for (int i : r.dead) s.enemy_room_pos[i] = kElsewhere;
        const int g = gid();
        // Each group has its own memory of traps, and the row's group must find the flag in its
        // own array: g equal to 2 selects the second array, any other value the first. Index 3 is
        // simply one of the kinds 1 to 9, and one flag among them is enough to make the next trap
        // a later one.
        if (r.before & trap_met) (g == 2 ? s.trap_triggered_group2 : s.trap_triggered)[3] = true;
        // Index 10 lies outside the range 1 to 9 that trap_met covers, so a harvest met before
        // does not make an ordinary trap count as a later one, nor the other way round. The choice
        // of array follows the same rule as for traps.
        if (r.before & harvest_met) (g == 2 ? s.trap_triggered_group2 : s.trap_triggered)[10] = true;
        // Recorded for group g through the groups module, and therefore after the joining above,
        // when the group the row is about has taken its final form.
        if (r.before & exchanged) groups::mark_first_trap_talk(g);
        // One flag for the whole level and not one per group, unlike the trap flags. It says that
        // an amulet has killed, without killing anyone here, so the row's group keeps its full
        // number for the loss to come.
        if (r.before & amulet_killed) s.killed_in_amulet = true;
    }

    // The group brought into the episode's room, the other group of a
    // split wave away in its own.
    void bring(int room = kRoom) {
        // Works from the current row, so callers pass only a room. It relies on begin() having
        // settled who is dead and whether the groups are joined, and must therefore run after it.
        const Row& r = row();
        bring_to(room);
        // Goes over the full roll of the group after bring_to(), and puts its fallen back in
        // kElsewhere. If a body were left in the room of the episode, a row such as "w3 group 1
        // trap end, the dead elsewhere" would turn into one where the survivor mourns.
        for (int i : members())
            if (!is_alive(i)) gs().enemy_room_pos[i] = kElsewhere;
        // The expression 3 - gid() turns 1 into 2 and 2 into 1. In "w3 group 2 first trap" gid()
        // is 2, so group 1, visitors 1 and 2, goes to room 2 under its own number. Leaving the
        // other group where the hand-over left it could let it walk into the same trap or meet the
        // row's group.
        if (split(r.wave) && r.group != 0) put_in(kAway, living(members_of(r.wave, 3 - gid())), 3 - gid());
    }
    // The row's group brought in and heard up to its first blow, then a
    // moment more.
    void up_to_a_blow() {
        // The trap or amulet has to stand in kRoom before this call, because the group reacts to
        // it as soon as frames are stepped.
        bring();
        // Waiting for a blow and not for a fixed time lets rows with and without a spoken line
        // share this helper. One attacker is enough, and the limit is 20000 ms. The fatal
        // assertion leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop the test too.
        ASSERT_TRUE(step_until([&] { return any_attacks(members()); }, 20000)) << wave_stand();
        step_for(500);
    }
    // Those of the row's group who fall in the episode fall now, and the
    // frame's death handling has seen them.
    void fall() {
        // Has to run before the trap, amulet or monster is brought down, or the conclusion would
        // still count these visitors among the living. With an empty list nobody dies and just the
        // two frames go by, so rows without a loss take the same path.
        kill(row().dies);
        step();
        step();
    }
};

// Runs once for each row of the table. begin() lays out the past, the case for the scene plays the
// episode, and the comparison below the switch is common to all scenes. Each case must leave two
// things behind: ear holding only the lines the row lists, and, for a scene that concludes, t0 set
// to the moment its end was brought about.
TEST_P(LineTableLevel17, Row) {
    const Row& r = GetParam();
    // Adds the explanation to the test's entry in the report and then plays the row as usual. A
    // null pointer here means the scene is reached by the game's own course after the set-up.
    if (r.unreachable) RecordProperty("reached", r.unreachable);
    auto& s = gs();
    // The wrapper is needed because a fatal assertion inside begin() returns from begin() alone.
    // Without it the body would go on with a wave that was not properly set up.
    ASSERT_NO_FATAL_FAILURE(begin(r));
    const int g = gid();
    // Remains 0 in the scenes that do not conclude, for which it is not read. Those that do
    // conclude overwrite it in their case.
    double t0 = 0;
    switch (r.scene) {
        case Scene::intro:
            // Listening ends when blood_harvest_start is raised, which is the hand-over from the
            // intro to the wave proper. The speech is heard from its start because begin() has not
            // skipped anything for this scene.
            hear_intro([&] { return s.blood_harvest_start; }, 0);
            break;
        case Scene::trap:
        case Scene::harvest:
        case Scene::trap_end:
            // The trap is built once the wave is running and the group is still held elsewhere, so
            // the group meets it complete. Only harvest builds the other kind, which gives all
            // trap_end rows the same ordinary trap.
            build_trap(kRoom, kRoom, r.scene == Scene::harvest ? "blood_harvest" : "death_spike");
            // The trap is turned straight into its transformed kind before anyone enters. The
            // group therefore reacts to a harvest from its first frame in the room.
            if (r.scene == Scene::harvest) s.trap[kRoom].trap_name = TrapKind::BloodHarvestTransformed;
            // Drops whatever was said while begin() skipped the intro, joined the groups or
            // brought down an earlier amulet. The row lists only what follows from here.
            ear.clear();
            // For trap_end this plays the whole reaction first. In "w2 trap end, first loss"
            // visitor 1 therefore calls "Trap! Take positions!" here, a line that belongs to "w2
            // trio first trap" and not to this row.
            ASSERT_NO_FATAL_FAILURE(up_to_a_blow());
            // Leaves the switch for trap and harvest with the fight still going on, which is why
            // their rows expect Attrctd and mostly the attack pose in stands.
            if (r.scene != Scene::trap_end) break;
            fall();
            // The second clearing removes the reaction heard on the way in. It follows fall(), so
            // anything uttered in the two frames of the deaths is dropped as well, and the
            // conclusion alone is compared.
            ear.clear();
            // The trap is emptied directly, since waiting for the blows would make the time of its
            // end depend on how many visitors are left. The level notices in the next frame, by
            // which time the deaths from fall() are already known.
            s.trap_currentHP[kRoom] = 0.0;
            // Taken with no frame stepped since the trap was emptied. The limit for rows marked
            // at_once counts from here, so a step put in between would eat into it.
            t0 = plat::now_ms();
            break;
        case Scene::amulet:
        case Scene::amulet_end:
            ear.clear();
            // The same helper as for traps: the amulet placed by begin() lures the group, and the
            // first blow against it ends the wait.
            ASSERT_NO_FATAL_FAILURE(up_to_a_blow());
            if (r.scene != Scene::amulet_end) break;
            fall();
            // Removes the call to destroy the amulet, such as "That must be the cursed thing.
            // Shoot it to pieces!" in wave 2, so that an amulet_end row lists only the words
            // spoken over its remains.
            ear.clear();
            // Done only for a group walking apart, that is with group 1 or 2 in the row, to record
            // which of the two the amulet drew. It has to precede the amulet's fall, when the
            // conclusion is chosen.
            if (r.group) groups::amulet_drew(g);
            // This is the amulet the group is standing at. Amulet 2 is the one begin() uses up for
            // amulet_fallen, so the two numbers must not be mixed.
            amulet_healthbar(1).health = 0.0;
            t0 = plat::now_ms();
            break;
        case Scene::monster:
        case Scene::monster_end:
            ear.clear();
            bring();
            // The flag is kept for each group, and g picks the one the row is about. Waiting for
            // it makes the next delay count from the fight and not from the arrival, and the
            // message tells a fight that did not start from one with wrong lines.
            ASSERT_TRUE(step_until([&] { return s.monster_battle_parallel[g]; }, 3000)) << "no fight";
            // Every shout in the monster rows lasts 1400 ms, so 1600 ms lets them finish with a
            // little to spare. Lengthening those lines in the table means lengthening this as
            // well.
            step_for(1600);
            if (r.scene != Scene::monster_end) break;
            // The deaths follow the opening shouts, so all of the group have had their say before
            // any of them falls. The survivors' conclusion then starts from a quiet room.
            fall();
            // Deaths caused by the test do not pass through the monster, so the record is set by
            // hand. It chooses between branches in waves 3 and 4: with 1, 2 and 4 in dies, visitor
            // 3 of the joined group says "Only me left...", while with 2, 3 and 4 already in dead
            // the record stays unset and visitor 1 just curses.
            if (!r.dies.empty()) s.enemy_killed_by_monster = true;  // the fight's own record of its kills
            ear.clear();
            // There is a single health bar for the monster, with no index by group. As with the
            // trap, the level reacts only when the next frame runs.
            s.monster_healthbar.health = 0.0;
            t0 = plat::now_ms();
            break;
        case Scene::locked:
            bring();
            // Cleared after the group has been brought in, unlike in the monster case, because
            // here the scene starts with the news and not with the arrival.
            ear.clear();
            // Takes the place of the shared door code, and goes to group g alone. In the rows only
            // the first living member of that group answers: with visitor 1 dead in wave 1,
            // visitor 2 speaks the same words.
            tell(News::shut_door, g);
            // The remark at the door lasts 3500 ms in every such row, so 4000 ms covers it.
            // Nothing is awaited afterwards, as the scene is not among those that conclude.
            step_for(4000);
            break;
        case Scene::join:
            ear.clear();
            // Each group enters with its own number, so the level still sees two groups when the
            // permission to join is given. Only the living are moved; if group 2 is wiped out its
            // list is empty and group 1 speaks alone.
            put_in(kAway, living(members_of(r.wave, 1)), 1);
            put_in(kAway, living(members_of(r.wave, 2)), 2);
            // bring() is not used in this scene, so its care for the dead has to be taken here. A
            // body in the room would not belong to a loss suffered elsewhere, which is what the
            // joining lines speak of.
            for (int i : r.dead) s.enemy_room_pos[i] = kElsewhere;
            // Given last, when both groups are in place. Were it raised before they stood in one
            // room, the meeting could begin with only part of the visitors there.
            groups::may_join(true);
            t0 = plat::now_ms();
            break;
        case Scene::crazy: {
            // Must come first: for a row of group 1 it sends the whole of group 2 to kAway, the
            // comrade who is to be crazed included. Moving him before this call would be undone by
            // it.
            bring();
            // Only the first name in dies is used, and the list must not be empty. In wave 1 it is
            // visitor 5 and in wave 3 visitor 4, each from the group that the row's speakers do
            // not belong to.
            const int crazed = r.dies.front();
            const Who group = members();
            // Places him 30 further along x than the group's first member and, on the next line,
            // at the same y, so that he is close enough for the encounter. In both rows that
            // member is visitor 1.
            s.enemy[crazed]->x = s.enemy[group.front()]->x + 30;
            s.enemy[crazed]->y = s.enemy[group.front()]->y;
            // The room is stored apart from the coordinates, and both must change together. With
            // the coordinates alone he would still count as being in kAway.
            s.enemy_room_pos[crazed] = kRoom;
            s.enemy_status[crazed] = Status::Crazy;
            ear.clear();
            // This tells the level where the crazed one is, and is set once his place, room and
            // status are in order, so that the first frame already finds a complete situation.
            s.crazy_enemy_group_current_room = kRoom;
            // As with the monster, the shouts in these rows last 1400 ms and the 1600 ms see them
            // out. The comrade is still crazed when the row is compared, which is why the speakers
            // are expected in Panic.
            step_for(1600);
            break;
        }
        case Scene::game_over:
            // Cleared before the move, because it is the arrival in the last room that sets off
            // the cheers; clearing after bring() might lose the first of them.
            ear.clear();
            // Overrides the default kRoom with the room the layout names as the last. The other
            // group of a split wave still goes to kAway, so a row for one group hears that group
            // alone.
            bring(layout::last_room(false));
            // The cheers last 1000 ms each, so 1900 ms leaves room for all of them. The scene is
            // not one that hands the group back, and the row is compared as it stands after this
            // time.
            step_for(1900);
            break;
    }
    // Worked out after the episode, so those who fell in it are left out: in "w3 group 1 trap end,
    // lead mourns" the group is 1 and 2, visitor 2 dies, and only 1 remains. A join takes both
    // groups through group 0. For an intro it is visitor 1 alone, who speaks every intro line in
    // the table.
    const Who speakers = r.scene == Scene::intro ? Who{1} : living(members_of(r.wave, r.scene == Scene::join ? 0 : r.group));
    // These four are the scenes after which the level decides whether the group goes on. Their
    // cases stop at the moment the end is brought about, so the conclusion itself has yet to be
    // played, while the other cases have stepped through their whole scene already.
    const bool concludes = r.scene == Scene::trap_end || r.scene == Scene::amulet_end ||
                           r.scene == Scene::monster_end || r.scene == Scene::join;
    // This wait is also what plays the conclusion, so it has to come before the lines are
    // compared. After a join the hand-back is asked of group 1, as which the joined visitors go
    // on. A row marked at_once gets a limit of three frames and one millisecond from t0, and other
    // rows pass 0 for it.
    if (concludes) {
        // At once: in the handler's frame.
        expect_handed_back([&] { return handed_back(speakers, r.scene == Scene::join ? 1 : g); }, r.walks_on,
                           r.walks_on ? 25000 : 12000, t0, r.at_once ? 3 * plat::kFrameMs + 1 : 0);
        // A group that stays behind must also be seen to stand still, since not being handed back
        // does not by itself show that. Each survivor is checked and named, and the check does not
        // stop at the first one who walks.
        if (!r.walks_on) {
            for (int i : speakers) EXPECT_FALSE(walking(i)) << "visitor " << i << " walks on";
        }
    }
    // The survivors are given twice, once as those whose status is compared while they speak and
    // once as those whose status is compared afterwards. An empty optional in the row passes no
    // status for that half of the comparison.
    expect_row(ear, r.said, speakers, r.speaking, speakers, r.after);
    // Taken with no further frame stepped after the comparison above, so it shows the same moment.
    // For trap and amulet rows that is 500 ms after the first blow, and a change to that delay
    // would alter the expected poses.
    expect_stands(r.stands);
}

// Makes one test of every entry in kRows, so a new row needs no registration of its own, and a
// failing row does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Level17, LineTableLevel17, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest wants test names that are unique and made of letters,
                             // digits and underscores. Row names such as "w2 trap end, first loss"
                             // hold spaces and a comma, so they are passed through case_name()
                             // before they are used.
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
