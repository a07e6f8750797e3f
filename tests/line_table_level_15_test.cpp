// What level 15's visitors say on every branch of every wave: the intros,
// the traps and their ends, the amulets and their ends, the monster and its
// end, the locked doors, the join, the crazed comrade and the lord's room.
// Each row is reached by playing: amulets placed, traps built and the
// monster summoned by taps, the wave started and its intro skipped, the
// groups walked into the rooms, visitors felled where the branch needs it.
// A row gives each line's speaker, time, wrap, line count and timer slot,
// and the status the speakers have while they speak and once it is over.
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"

namespace castle::testing {
namespace line_table_level_15_test {

using Who = std::vector<int>;

// The value steers two places: armed(), which builds traps or summons the monster according to it,
// and play(), which has one case for it. That switch has no default, so a new value without a case
// would pass straight through, and the row would be checked against a wave that was never started.
enum class Scene {
    // The plain values stop while the thing is still going on, and their `_end` partners go the
    // same way first and then bring it to its end. `join_in_fight` is apart from `join` because
    // the groups meet beside the monster, where the row expects the cries of the fight and no
    // talk.
    intro, trap, trap_end, amulet, amulet_end, monster, monster_end, locked_door, join, join_in_fight, crazy, game_over
};
// This matters just where armed() builds traps: `harvest` gives kHarvest (10) and `ordinary` gives
// kPendulum (2). In amulet, monster, door, join and lord's room rows it changes nothing, as no
// trap is built for them.
enum class Kind { ordinary, harvest };

// One played case with all that is expected of it. The rows use designated initializers, which C++
// wants in the order of declaration, so moving a field here breaks rows such as "w1 later
// harvest", which gives `.later` before `.kind`. Fields left out take the defaults below, which is
// how a row without `.said` comes to expect silence.
struct Row {
    // This is shown when a case fails and is also turned into the test's name, so keep it distinct
    // from row to row: gtest accepts no two parameters of one suite under the same name. It is a
    // bare pointer, which is fine for the string literals in the table.
    const char* name;
    // Waves 1 to 4 appear in the table. Waves 2 and 4 come as two groups, so for them `group`
    // chooses who is played; waves 1 and 3 are one group and go by their full roster whatever
    // `group` says.
    int wave;
    // Like `name` and `wave` this has no default of its own. A row that left it out would get the
    // zero value, Scene::intro, and be played as an intro without any complaint from the language.
    Scene scene;
    // For waves 2 and 4 a 0 makes armed() join the groups before the scene, and 1 or 2 keeps them
    // apart. The join rows therefore give a group although play() moves both groups itself: with 0
    // they would already be one before the meeting under test.
    int group = 0;          // 0: the wave's one group, or the two joined; 1, 2: a group while apart
    // These are felled in armed(), after any joining and before the walk to the scene's room.
    // Their bodies lie away from that room, which is what the rows call "fell elsewhere"; for
    // bodies beside the survivors use `falls_there`.
    Who dead = {};          // fallen before the scene
    // Read by Scene::join alone, which marks these visitors Status::Crazy just before the two
    // groups are put in one room. Scene::crazy does not look at it: there the crazed one is the
    // last member of group 2.
    Who crazed = {};        // gone mad before the scene
    // For a trap armed() builds a second one in kEarlierTrapRoom, and at() plays it to its end
    // first; for an amulet the earlier one is the amulet in kProsperity. The monster, door, join
    // and lord's room scenes take no notice of it.
    bool later = false;     // the wave has met one of its kind before
    // Takes effect only with `later` set and in trap_end or amulet_end. In "w4 group 2 later trap
    // ended, 6 alone after the fallen" visitors 4 and 5 fall at the trap in room 8, and 6 then
    // goes on to the one in room 7, whose end passes in silence.
    Who fell_earlier = {};  // fell beside the others at the one met before
    // The earlier trap of a `later` row is built of this kind too, so a later harvest has a
    // harvest before it and a later ordinary trap has an ordinary one.
    Kind kind = Kind::ordinary;
    // Used by trap_end, amulet_end and monster_end. They are killed after the group has set on the
    // trap or amulet, or is in the monster's fight, and before that is ended, so the survivors
    // have the bodies beside them when it is over. Other scenes ignore the field.
    Who falls_there = {};   // falls beside the others before the scene's end
    // Copied into the `xscale` of each body named in `falls_there`; 0 leaves them as they fell.
    // The row "the fallen facing away" sets +1 to show that the survivor still ends at -1, so his
    // facing is not taken from the body.
    int fallen_facing = 0;  // the way the fallen there lie, where the row turns them
    // 0 stands for kTrapRoom, so room 0 itself can't be asked for. Keep a `later` row off room 8,
    // where its earlier trap goes, and a trap row off rooms 12 and 13, which end_in() takes for
    // amulets.
    int room = 0;           // the trap's room, where not the table's own
    // Scenes that go through armed() list just what is said after the last clearing of `ear`:
    // lines from the intro, the joining talk, an earlier trap or the deaths do not belong here. An
    // end row likewise leaves out what was said on the way in.
    std::vector<Spoken> said = {};
    // Unset for rows in which nobody speaks, and also for the lord's room rows, which do have
    // lines but give no status for them.
    Opt<Status> during = {};  // each speaker's, as its line comes up
    // More than an expectation: the end scenes and join_in_fight wait until the living have this
    // status. A wrong value there makes the wait run to its limit, 15 or 20 seconds of play,
    // before the check gets to report it. Intro and lord's room rows leave it unset.
    Opt<Status> after = {};   // the group's living, once it is over
    // Each entry gives the visitor's number, the way he faces as 1 or -1, and his status. The two
    // rows of the mourner who waits for group 1 add a fourth value, "standby".
    std::vector<Stands> stands = {};  // how the survivors stand, once it is over
};

// gtest finds this by argument-dependent lookup, so it has to stay in Row's own namespace. Without
// it a failing case would print the struct as raw bytes instead of the row's name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// clang-format off
const Row kRows[] = {
    // ---------------------------------------------------------------- wave 1: the soldier alone
    {.name = "w1 intro", .wave = 1, .scene = Scene::intro,
     .said = {spoken(1, 3500, 0, 1,
                     "Let's see what this place is about.",
                     "he will have a look at what this place is about"),
              spoken(1, 3500, 0, 1, "Now, which way...", "he picks his way")},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 first trap", .wave = 1, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, 1, "Huh?", "a short puzzled sound")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}}},
    {.name = "w1 later trap", .wave = 1, .scene = Scene::trap, .later = true, .after = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w1 first harvest", .wave = 1, .scene = Scene::trap, .kind = Kind::harvest,
     .said = {spoken(1, 3500, 0, 1, "Wait...", "a short hesitant word")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}}},
    {.name = "w1 later harvest", .wave = 1, .scene = Scene::trap, .later = true, .kind = Kind::harvest,
     .after = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    {.name = "w1 first trap ended", .wave = 1, .scene = Scene::trap_end,
     .said = {broken(spoken(1, 3500, kBubbleWrap, 1,
                            "The minister underestimated this place. Sending me in alone was a mistake.",
                            "the minister underestimated this by sending him alone"), 4)},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 later trap ended", .wave = 1, .scene = Scene::trap_end, .later = true,
     .said = {broken(spoken(1, 3500, kBubbleWrap, 1,
                            "Something inhuman is really going on in this castle.",
                            "something inhuman is really going on here"), 3)},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w1 first amulet", .wave = 1, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, 1,
                     "Is this the thing I'm supposed to destroy?",
                     "asks whether this is the thing he has to destroy")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}}},
    {.name = "w1 amulet after one fell", .wave = 1, .scene = Scene::amulet, .later = true, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}}},
    {.name = "w1 amulet broken", .wave = 1, .scene = Scene::amulet_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w1 monster", .wave = 1, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, 1, "What is that?!", "asks what the creature is")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}}},
    {.name = "w1 monster beaten", .wave = 1, .scene = Scene::monster_end,
     .said = {broken(spoken(1, 2000, kBubbleWrap, 1, "Damn! What the hell was that?", "swears and asks what that was"), 2)},
     .during = Status::Relieved, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w1 game over", .wave = 1, .scene = Scene::game_over,
     .said = {spoken(1, 2000, 0, 0, "Did I... make it...?", "asks whether he made it")},
     .stands = {{1, 1, Status::Calm}}},

    // ---------------------------------------------------------------- wave 2: the demon hunters
    {.name = "w2 intro", .wave = 2, .scene = Scene::intro,
     .said = {broken(spoken(1, 4500, kBubbleWrap, 1,
                            "This is your last chance to back out. If you want no part of this, leave now.",
                            "the men's last chance to back out"), 4),
              spoken(1, 3500, 0, 3, "Anyone?", "asks whether anyone wants to leave"),
              broken(spoken(1, 3500, kBubbleWrap, 1,
                            "Nobody? Brave men. Follow me!",
                            "nobody did: praises their courage, tells them to follow"), 2),
              broken(spoken(1, 5500, kBubbleWrap, 1,
                            "Anything that looks like a crystal is the evil amulet. Destroy it and the lord's power weakens. Now split up and hunt!",
                            "a crystal is the evil amulet; destroying it weakens the lord; sends them off"), 6)},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}}},
    // Joined, at a trap: the first living warns, at the first trap only.
    {.name = "w2 joined first trap, all five", .wave = 2, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, 1, "Careful, a trap!", "a short warning to the others")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 joined first trap, visitor 1 fallen", .wave = 2, .scene = Scene::trap, .dead = {1},
     .said = {spoken(2, 3500, 0, 2, "Careful, a trap!", "a short warning to the others")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, 1, Status::Attrctd}, {4, -1, Status::Attrctd}, {5, -1, Status::Attrctd}}},
    {.name = "w2 joined first trap, two left", .wave = 2, .scene = Scene::trap, .dead = {1, 2, 4},
     .said = {spoken(3, 3500, 0, 3, "Careful, a trap!", "a short warning to the others")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}, {5, -1, Status::Attrctd}}},
    {.name = "w2 joined first trap, one left", .wave = 2, .scene = Scene::trap, .dead = {1, 2, 3, 4},
     .after = Status::Attrctd,
     .stands = {{5, -1, Status::Attrctd}}},
    {.name = "w2 joined later trap", .wave = 2, .scene = Scene::trap, .later = true, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 joined first harvest", .wave = 2, .scene = Scene::trap, .kind = Kind::harvest,
     .said = {spoken(1, 3500, kBubbleWrap, 1,
                     "What sick mind made this?!",
                     "disgust at the one who made the blood harvest")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 joined later harvest", .wave = 2, .scene = Scene::trap, .later = true, .kind = Kind::harvest,
     .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 joined first harvest, one left", .wave = 2, .scene = Scene::trap, .dead = {2, 3, 4, 5},
     .kind = Kind::harvest, .after = Status::Attrctd,
     .stands = {{1, -1, Status::Attrctd}}},
    // Apart, at a trap: silent.
    {.name = "w2 group 1 first trap", .wave = 2, .scene = Scene::trap, .group = 1, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w2 group 1 first trap, two left", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {2},
     .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w2 group 1 first trap, one left", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {1, 3},
     .after = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w2 group 1 first harvest", .wave = 2, .scene = Scene::trap, .group = 1, .kind = Kind::harvest,
     .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w2 group 2 first trap", .wave = 2, .scene = Scene::trap, .group = 2, .after = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 group 2 first trap, one left", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {4},
     .after = Status::Attrctd,
     .stands = {{5, 1, Status::Attrctd}}},
    {.name = "w2 group 2 first harvest", .wave = 2, .scene = Scene::trap, .group = 2, .kind = Kind::harvest,
     .after = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    // A trap ended: silent but for group 2's mourner.
    {.name = "w2 joined trap ended", .wave = 2, .scene = Scene::trap_end, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}}},
    {.name = "w2 joined trap ended, one fell there", .wave = 2, .scene = Scene::trap_end, .falls_there = {3},
     .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w2 group 1 trap ended", .wave = 2, .scene = Scene::trap_end, .group = 1, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 group 1 trap ended, one left", .wave = 2, .scene = Scene::trap_end, .group = 1, .dead = {2, 3},
     .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w2 group 1 trap ended, one fell there", .wave = 2, .scene = Scene::trap_end, .group = 1,
     .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w2 group 2 trap ended", .wave = 2, .scene = Scene::trap_end, .group = 2, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w2 group 2 trap ended, partner fell elsewhere", .wave = 2, .scene = Scene::trap_end, .group = 2,
     .dead = {5}, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w2 group 2 mourner waits for group 1", .wave = 2, .scene = Scene::trap_end, .group = 2,
     .falls_there = {5},
     .said = {spoken(4, 3500, 0, 4, "I must wait for the others...", "it has to wait for the others")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm, "standby"}}},
    // Risen from the body (which lies to his left, facing right), visitor 4
    // keeps the way he knelt, not the body's.
    {.name = "w2 group 2 mourner waits for group 1, the fallen facing away", .wave = 2, .scene = Scene::trap_end,
     .group = 2, .falls_there = {5}, .fallen_facing = +1, .room = 2,
     .said = {spoken(4, 3500, 0, 4, "I must wait for the others...", "it has to wait for the others")},
     .during = Status::Attrctd, .after = Status::Calm, .stands = {{4, -1, Status::Calm, "standby"}}},
    {.name = "w2 group 2 mourner with group 1 gone", .wave = 2, .scene = Scene::trap_end, .group = 2,
     .dead = {1, 2, 3}, .falls_there = {4},
     .said = {spoken(5, 3500, 0, 5, "This is frightening...", "this is frightening")},
     .during = Status::Attrctd,
     .after = Status::Calm,
     .stands = {{5, -1, Status::Calm}}},
    // Amulets: the joined group's first living calls out; apart, silent.
    {.name = "w2 joined amulet, all five", .wave = 2, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, 1, "The crystal! Break it!", "a short exclamation that they have found an amulet")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet, visitors 1 and 3 fallen", .wave = 2, .scene = Scene::amulet, .dead = {1, 3},
     .said = {spoken(2, 3500, 0, 2, "The crystal! Break it!", "a short exclamation that they have found an amulet")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {4, 1, Status::Attrctd}, {5, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet, two left", .wave = 2, .scene = Scene::amulet, .dead = {1, 2, 4},
     .said = {spoken(3, 3500, 0, 3, "The crystal! Break it!", "a short exclamation that they have found an amulet")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{3, 1, Status::Attrctd}, {5, -1, Status::Attrctd}}},
    {.name = "w2 joined amulet, one left", .wave = 2, .scene = Scene::amulet, .dead = {1, 2, 3, 4},
     .after = Status::Attrctd,
     .stands = {{5, -1, Status::Attrctd}}},
    {.name = "w2 group 1 amulet", .wave = 2, .scene = Scene::amulet, .group = 1, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w2 group 1 amulet, one left", .wave = 2, .scene = Scene::amulet, .group = 1, .dead = {1, 2},
     .after = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}}},
    {.name = "w2 group 2 amulet", .wave = 2, .scene = Scene::amulet, .group = 2, .after = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}}},
    {.name = "w2 joined amulet broken", .wave = 2, .scene = Scene::amulet_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}}},
    {.name = "w2 group 1 amulet broken", .wave = 2, .scene = Scene::amulet_end, .group = 1, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w2 group 1 amulet broken, one fell there", .wave = 2, .scene = Scene::amulet_end, .group = 1,
     .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w2 group 2 amulet broken", .wave = 2, .scene = Scene::amulet_end, .group = 2, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w2 group 2 amulet broken, partner fell there", .wave = 2, .scene = Scene::amulet_end, .group = 2,
     .falls_there = {4}, .after = Status::Calm,
     .stands = {{5, 1, Status::Calm}}},
    {.name = "w2 group 2 amulet broken, partner fell elsewhere", .wave = 2, .scene = Scene::amulet_end, .group = 2,
     .dead = {5}, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}}},
    // The monster: every living member its own cry, the same in every start.
    {.name = "w2 joined monster", .wave = 2, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "No... I don't believe it!", "refuses to believe it"),
              spoken(2, 1400, 0, -1, "You won't lay a claw on me!", "defiance: the monster will not hurt him"),
              spoken(3, 1400, 0, -1, "Damn you, beast!", "a curse at the monster"),
              spoken(4, 1400, 0, -1, "Aagh! It hurts!", "a cry of pain"),
              spoken(5, 1400, 0, -1, "A monster! Here!", "alarm that a monster is here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}, {4, -1, Status::Panic},
                {5, -1, Status::Panic}}},
    {.name = "w2 joined monster, visitor 2 fallen", .wave = 2, .scene = Scene::monster, .dead = {2},
     .said = {spoken(1, 1400, 0, -1, "No... I don't believe it!", "refuses to believe it"),
              spoken(3, 1400, 0, -1, "Damn you, beast!", "a curse at the monster"),
              spoken(4, 1400, 0, -1, "Aagh! It hurts!", "a cry of pain"),
              spoken(5, 1400, 0, -1, "A monster! Here!", "alarm that a monster is here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {3, -1, Status::Panic}, {4, -1, Status::Panic}, {5, -1, Status::Panic}}},
    {.name = "w2 group 1 monster", .wave = 2, .scene = Scene::monster, .group = 1,
     .said = {spoken(1, 1400, 0, -1, "No... I don't believe it!", "refuses to believe it"),
              spoken(2, 1400, 0, -1, "You won't lay a claw on me!", "defiance: the monster will not hurt him"),
              spoken(3, 1400, 0, -1, "Damn you, beast!", "a curse at the monster")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}}},
    {.name = "w2 group 2 monster", .wave = 2, .scene = Scene::monster, .group = 2,
     .said = {spoken(4, 1400, 0, -1, "Aagh! It hurts!", "a cry of pain"),
              spoken(5, 1400, 0, -1, "A monster! Here!", "alarm that a monster is here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{4, -1, Status::Panic}, {5, -1, Status::Panic}}},
    {.name = "w2 group 2 monster, one left", .wave = 2, .scene = Scene::monster, .group = 2, .dead = {4},
     .said = {spoken(5, 1400, 0, 5, "A monster! Here!", "alarm that a monster is here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{5, -1, Status::Panic}}},
    // The monster beaten: silent but for group 2's mourner, who keeps his panic
    // while group 1 lives.
    {.name = "w2 joined monster beaten", .wave = 2, .scene = Scene::monster_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}}},
    {.name = "w2 group 1 monster beaten", .wave = 2, .scene = Scene::monster_end, .group = 1, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w2 group 1 monster beaten, one left", .wave = 2, .scene = Scene::monster_end, .group = 1,
     .dead = {2, 3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w2 group 2 monster beaten", .wave = 2, .scene = Scene::monster_end, .group = 2, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w2 group 2 monster beaten, 4 mourns and waits", .wave = 2, .scene = Scene::monster_end, .group = 2,
     .falls_there = {5},
     .said = {spoken(4, 3500, kBubbleWrap, 4,
                     "Wake up! Damn it... I can't go on alone. I'll wait here.",
                     "wake up, a curse; cannot go on alone, will wait here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{4, -1, Status::Panic}}},
    {.name = "w2 group 2 monster beaten, 5 mourns and waits", .wave = 2, .scene = Scene::monster_end, .group = 2,
     .falls_there = {4},
     .said = {spoken(5, 4000, kBubbleWrap, 5,
                     "Wake up! Damn it... I can't go on alone. I'll wait here.",
                     "wake up, a curse; cannot go on alone, will wait here")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{5, -1, Status::Panic}}},
    {.name = "w2 group 2 monster beaten, 4 mourns, group 1 gone", .wave = 2, .scene = Scene::monster_end,
     .group = 2, .dead = {1, 2, 3}, .falls_there = {5},
     .said = {spoken(4, 3500, 0, 4, "Wake up! Damn it!", "calls on the partner to wake up and swears")},
     .during = Status::Panic,
     .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}}},
    {.name = "w2 group 2 monster beaten, 5 mourns, group 1 gone", .wave = 2, .scene = Scene::monster_end,
     .group = 2, .dead = {1, 2, 3}, .falls_there = {4},
     .said = {spoken(5, 4000, 0, 5, "Wake up! Damn it!", "calls on the partner to wake up and swears")},
     .during = Status::Panic,
     .after = Status::Calm,
     .stands = {{5, 1, Status::Calm}}},
    // Locked doors: the lowest living speaks, wrapped; nobody's status moves.
    {.name = "w2 group 1 locked door", .wave = 2, .scene = Scene::locked_door, .group = 1,
     .said = {spoken(1, 3500, kBubbleWrap, 1,
                     "No! The others are trapped in there!",
                     "dismay that the others are trapped")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 group 1 locked door, visitor 1 fallen", .wave = 2, .scene = Scene::locked_door, .group = 1,
     .dead = {1},
     .said = {spoken(2, 3500, kBubbleWrap, 2,
                     "No! The others are trapped in there!",
                     "dismay that the others are trapped")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 group 2 locked door", .wave = 2, .scene = Scene::locked_door, .group = 2,
     .said = {spoken(4, 3500, kBubbleWrap, 4,
                     "What is this? Why is the room locked?",
                     "asks what this is and why the room is locked")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w2 group 2 locked door, visitor 4 fallen", .wave = 2, .scene = Scene::locked_door, .group = 2,
     .dead = {4},
     .said = {spoken(5, 3500, kBubbleWrap, 5,
                     "What is this? Why is the room locked?",
                     "asks what this is and why the room is locked")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{5, -1, Status::Calm}}},
    // The join: the talk by how many of group 2 live, "Rlvd" while it lasts.
    {.name = "w2 join, group 2 both alive", .wave = 2, .scene = Scene::join, .group = 1,
     .said = {spoken(1, 3500, 0, 1, "Are you two all right?", "asks whether both are fine"),
              spoken(4, 3500, 0, 4, "So far so good.", "so far so good"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Glad to hear it. Let's go, and stay close from now on.",
                     "glad to hear it; let's go, stay close from now on")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}}},
    {.name = "w2 join, visitor 5 fallen", .wave = 2, .scene = Scene::join, .group = 1, .dead = {5},
     .said = {spoken(1, 3500, 0, 1, "Damn it!", "a curse of dismay"),
              spoken(4, 3500, kBubbleWrap, 4,
                     "It was too strong... I'm lucky to be alive.",
                     "it was too strong, lucky to be alive"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "I know the feeling. Stay close to us now.",
                     "knows the feeling, asks to stay close now")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}}},
    {.name = "w2 join, visitor 4 fallen", .wave = 2, .scene = Scene::join, .group = 1, .dead = {4},
     .said = {spoken(1, 3500, 0, 1, "Damn it!", "a curse of dismay"),
              spoken(5, 3500, kBubbleWrap, 5,
                     "It was too strong... I'm lucky to be alive.",
                     "it was too strong, lucky to be alive"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "I know the feeling. Stay close to us now.",
                     "knows the feeling, asks to stay close now")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w2 join, group 2 fallen", .wave = 2, .scene = Scene::join, .group = 1, .dead = {4, 5},
     .said = {spoken(1, 3500, 0, 1, "No... they're dead.", "dismay that they are dead"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "I'll do everything I can to kill that evil one!",
                     "vows to do everything to kill the evil one")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 join, visitor 1 fallen", .wave = 2, .scene = Scene::join, .group = 1, .dead = {1},
     .said = {spoken(2, 3500, 0, 2, "Are you two all right?", "asks whether both are fine"),
              spoken(4, 3500, 0, 4, "So far so good.", "so far so good"),
              spoken(2, 3500, kBubbleWrap, 2,
                     "Glad to hear it. Let's go, and stay close from now on.",
                     "glad to hear it; let's go, stay close from now on")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    // Group 1 before a crazed comrade: each its cry on one line.
    {.name = "w2 crazed comrade", .wave = 2, .scene = Scene::crazy, .group = 1,
     .said = {spoken(1, 1400, 0, -1, "What?!", "shock"),
              spoken(2, 1400, 0, -1, "Stop! Are you crazy?!", "tells him to stop, asks whether he is crazy"),
              spoken(3, 1400, 0, -1, "It's him! He's our comrade!", "insists that it is him, their comrade")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {2, 1, Status::Panic}, {3, 1, Status::Panic}}},
    {.name = "w2 crazed comrade, visitor 2 fallen", .wave = 2, .scene = Scene::crazy, .group = 1, .dead = {2},
     .said = {spoken(1, 1400, 0, -1, "What?!", "shock"),
              spoken(3, 1400, 0, -1, "It's him! He's our comrade!", "insists that it is him, their comrade")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {3, 1, Status::Panic}}},
    // The lord's room: each living member's shout for a second.
    {.name = "w2 joined game over", .wave = 2, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "This is your end, lord!", "tells the lord that this is his end"),
              spoken(2, 1000, 0, -1, "You won't rise again!", "tells the lord that he will not rise again"),
              spoken(3, 1000, 0, -1, "Damn you to hell!", "a curse"),
              spoken(4, 1000, 0, -1, "Now die, demon!", "a taunt telling the lord to die"),
              spoken(5, 1000, 0, -1, "Is it... really over?", "stunned disbelief that it is really done")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}}},
    {.name = "w2 group 1 game over", .wave = 2, .scene = Scene::game_over, .group = 1,
     .said = {spoken(1, 1000, 0, -1, "This is your end, lord!", "tells the lord that this is his end"),
              spoken(2, 1000, 0, -1, "You won't rise again!", "tells the lord that he will not rise again"),
              spoken(3, 1000, 0, -1, "Damn you to hell!", "a curse")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w2 group 2 game over", .wave = 2, .scene = Scene::game_over, .group = 2,
     .said = {spoken(4, 1000, 0, -1, "Now die, demon!", "a taunt telling the lord to die"),
              spoken(5, 1000, 0, -1, "Is it... really over?", "stunned disbelief that it is really done")},
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w2 group 2 game over, one left", .wave = 2, .scene = Scene::game_over, .group = 2, .dead = {4},
     .said = {spoken(5, 1000, 0, 0, "Is it... really over?", "stunned disbelief that it is really done")},
     .stands = {{5, 1, Status::Calm}}},

    // ---------------------------------------------------------------- wave 3: the two soldiers
    {.name = "w3 intro", .wave = 3, .scene = Scene::intro,
     .said = {spoken(1, 2500, 0, 1, "Everything ready?", "asks whether everything is ready"),
              spoken(2, 2500, 0, 1, "Ready, sir!", "confirms"),
              spoken(1, 2500, 0, 1, "Then we move out.", "they move on now"),
              spoken(1, 3500, 0, 1, "Follow me, and keep your eyes open.", "tells the other to follow")},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w3 first trap", .wave = 3, .scene = Scene::trap, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w3 first trap, visitor 2 alone", .wave = 3, .scene = Scene::trap, .dead = {1}, .after = Status::Attrctd,
     .stands = {{2, -1, Status::Attrctd}}},
    {.name = "w3 first harvest", .wave = 3, .scene = Scene::trap, .kind = Kind::harvest, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w3 trap ended", .wave = 3, .scene = Scene::trap_end, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w3 trap ended, 1 by the fallen 2", .wave = 3, .scene = Scene::trap_end, .falls_there = {2},
     .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w3 trap ended, 2 by the fallen 1", .wave = 3, .scene = Scene::trap_end, .falls_there = {1},
     .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w3 trap ended, partner fell elsewhere", .wave = 3, .scene = Scene::trap_end, .dead = {2},
     .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w3 amulet", .wave = 3, .scene = Scene::amulet, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, -1, Status::Attrctd}}},
    {.name = "w3 amulet broken", .wave = 3, .scene = Scene::amulet_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w3 amulet broken, 1 by the fallen 2", .wave = 3, .scene = Scene::amulet_end, .falls_there = {2},
     .said = {spoken(1, 2000, kBubbleWrap, 1, "Damn it!", "a short startled exclamation")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w3 amulet broken, 2 by the fallen 1", .wave = 3, .scene = Scene::amulet_end, .falls_there = {1},
     .said = {spoken(2, 2000, kBubbleWrap, 2, "No...!", "a short startled exclamation")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w3 amulet broken, partner fell elsewhere", .wave = 3, .scene = Scene::amulet_end, .dead = {2},
     .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w3 monster", .wave = 3, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, -1, "What the...?!", "a short exclamation of surprise"),
              spoken(2, 1400, 0, -1, "That can't be real!", "a shout of disbelief")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}}},
    {.name = "w3 monster beaten", .wave = 3, .scene = Scene::monster_end,
     .said = {spoken(2, 3500, kBubbleWrap, 1,
                     "Did you see that? That thing was real!",
                     "amazement: what they saw was real"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "I'd never have believed monsters exist if I hadn't seen one.",
                     "agrees: would not have believed monsters exist unseen"),
              spoken(2, 3500, 0, 1, "We'd better move on.", "they had better move on now")},
     .during = Status::Relieved, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w3 monster beaten, 1 by the fallen 2", .wave = 3, .scene = Scene::monster_end, .falls_there = {2},
     .said = {spoken(1, 3500, kBubbleWrap, 1, "I couldn't do anything... I'm sorry.", "it could do nothing and is sorry")},
     .during = Status::Sad, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w3 monster beaten, 2 by the fallen 1", .wave = 3, .scene = Scene::monster_end, .falls_there = {1},
     .said = {spoken(2, 4000, kBubbleWrap, 2, "I'm sorry... I couldn't save you.", "it could do nothing and is sorry")},
     .during = Status::Sad, .after = Status::Calm,
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w3 monster beaten, partner fell elsewhere", .wave = 3, .scene = Scene::monster_end, .dead = {1},
     .after = Status::Calm,
     .stands = {{2, 1, Status::Calm}}},
    {.name = "w3 game over", .wave = 3, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, -1, "We... made it?", "cannot believe it has made it"),
              spoken(2, 1000, 0, -1, "Thank God!", "relief")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w3 game over, visitor 2 alone", .wave = 3, .scene = Scene::game_over, .dead = {1},
     .said = {spoken(2, 1000, 0, 0, "Thank God!", "relief")},
     .stands = {{2, -1, Status::Calm}}},

    // ---------------------------------------------------------------- wave 4: the six soldiers
    {.name = "w4 intro", .wave = 4, .scene = Scene::intro,
     .said = {spoken(1, 4500, kBubbleWrap, 1,
                     "Men, the whole country is counting on you. Don't let it down.",
                     "they are trusted with their task"),
              spoken(1, 3500, 0, 3, "Move out!", "a short order to advance"),
              spoken(1, 5500, kBubbleWrap, 1,
                     "Wreck everything you find on your way, and stay with your own group whatever happens. Go!",
                     "wreck everything on the way, keep each group together")},
     .during = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 joined first trap, all six", .wave = 4, .scene = Scene::trap,
     .said = {spoken(1, 3500, 0, 1, "Trap!", "a one-word warning that there is a trap")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined first trap, visitor 1 fallen", .wave = 4, .scene = Scene::trap, .dead = {1},
     .said = {spoken(2, 3500, 0, 2, "Trap!", "a one-word warning that there is a trap")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, 1, Status::Attrctd}, {4, -1, Status::Attrctd},
                {5, -1, Status::Attrctd}, {6, 1, Status::Attrctd}}},
    {.name = "w4 joined first trap, two left", .wave = 4, .scene = Scene::trap, .dead = {1, 2, 3, 5},
     .said = {spoken(4, 3500, 0, 4, "Trap!", "a one-word warning that there is a trap")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined first trap, one left", .wave = 4, .scene = Scene::trap, .dead = {1, 2, 3, 4, 5},
     .after = Status::Attrctd,
     .stands = {{6, -1, Status::Attrctd}}},
    {.name = "w4 joined later trap", .wave = 4, .scene = Scene::trap, .later = true, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined first harvest", .wave = 4, .scene = Scene::trap, .kind = Kind::harvest,
     .said = {spoken(1, 3500, kBubbleWrap, 1,
                     "God in heaven... what kind of sick thing is this?!",
                     "horror at the sight")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined later harvest", .wave = 4, .scene = Scene::trap, .later = true, .kind = Kind::harvest,
     .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 group 1 first trap", .wave = 4, .scene = Scene::trap, .group = 1, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w4 group 1 first harvest, two left", .wave = 4, .scene = Scene::trap, .group = 1, .dead = {1},
     .kind = Kind::harvest, .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w4 group 2 first trap", .wave = 4, .scene = Scene::trap, .group = 2, .after = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}, {5, -1, Status::Attrctd}, {6, 1, Status::Attrctd}}},
    {.name = "w4 group 2 first trap, two left", .wave = 4, .scene = Scene::trap, .group = 2, .dead = {4},
     .after = Status::Attrctd,
     .stands = {{5, -1, Status::Attrctd}, {6, 1, Status::Attrctd}}},
    {.name = "w4 group 2 first harvest, one left", .wave = 4, .scene = Scene::trap, .group = 2, .dead = {4, 6},
     .kind = Kind::harvest, .after = Status::Attrctd,
     .stands = {{5, 1, Status::Attrctd}}},
    {.name = "w4 joined trap ended", .wave = 4, .scene = Scene::trap_end, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 joined trap ended, one fell there", .wave = 4, .scene = Scene::trap_end, .falls_there = {2},
     .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}, {5, -1, Status::Calm},
                {6, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended", .wave = 4, .scene = Scene::trap_end, .group = 1, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    // Group 1's amulets and the ends of the monster's fights, joined or
    // apart, silent as wave 2's.
    {.name = "w4 group 1 amulet", .wave = 4, .scene = Scene::amulet, .group = 1, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w4 group 1 amulet broken", .wave = 4, .scene = Scene::amulet_end, .group = 1, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w4 joined monster beaten", .wave = 4, .scene = Scene::monster_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 group 1 monster beaten", .wave = 4, .scene = Scene::monster_end, .group = 1, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    // A trap ended, group 1: silent, by who lives and where the dead lie.
    {.name = "w4 group 1 trap ended, 1 alone by the fallen", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .falls_there = {2, 3}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, 2 alone by the fallen", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .dead = {1}, .falls_there = {3}, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, 3 alone, the fallen elsewhere", .wave = 4, .scene = Scene::trap_end,
     .group = 1, .dead = {1, 2}, .after = Status::Calm,
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, 1 and 2 by the fallen 3", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, 1 and 3 by the fallen 2", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .falls_there = {2}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, 2 and 3 by the fallen 1", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .falls_there = {1}, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 1 trap ended, pair, the fallen elsewhere", .wave = 4, .scene = Scene::trap_end, .group = 1,
     .dead = {3}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    {.name = "w4 group 1 later trap ended, 1 and 2 after the fallen 3", .wave = 4, .scene = Scene::trap_end,
     .group = 1, .later = true, .fell_earlier = {3}, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}}},
    // A trap ended, group 2: its survivors speak over the dead beside them,
    // by whether group 1 is still out there, then walk on.
    {.name = "w4 group 2 trap ended", .wave = 4, .scene = Scene::trap_end, .group = 2, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 6 alone, the fallen elsewhere", .wave = 4, .scene = Scene::trap_end,
     .group = 2, .dead = {4, 5}, .after = Status::Calm,
     .stands = {{6, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 4 alone by the fallen", .wave = 4, .scene = Scene::trap_end, .group = 2,
     .falls_there = {5, 6},
     .said = {spoken(4, 3500, 0, 4,
                     "No! I should wait for the others... but not in here.",
                     "alarm, and it must wait (yet it walks on)")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 5 alone by the fallen, group 1 gone", .wave = 4, .scene = Scene::trap_end,
     .group = 2, .dead = {1, 2, 3}, .falls_there = {4, 6},
     .said = {spoken(5, 3500, 0, 5, "No!!", "a short cry of alarm")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{5, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 4 and 5 by the fallen 6", .wave = 4, .scene = Scene::trap_end, .group = 2,
     .falls_there = {6},
     .said = {spoken(4, 3500, kBubbleWrap, 4,
                     "Damn it! We're too few now. We'd better wait for the others... just not in this room.",
                     "a curse; too few, they had better wait (yet they walk on)")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 5 and 6 by the fallen 4", .wave = 4, .scene = Scene::trap_end, .group = 2,
     .falls_there = {4},
     .said = {spoken(5, 3500, kBubbleWrap, 5,
                     "Damn it! We're too few now. We'd better wait for the others... just not in this room.",
                     "a curse; too few, they had better wait (yet they walk on)")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, 4 and 6 by the fallen 5, group 1 gone", .wave = 4, .scene = Scene::trap_end,
     .group = 2, .dead = {1, 2, 3}, .falls_there = {5},
     .said = {spoken(4, 3500, 0, 4, "Damn!", "a short curse")},
     .during = Status::Attrctd, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 group 2 trap ended, pair, the fallen elsewhere", .wave = 4, .scene = Scene::trap_end, .group = 2,
     .dead = {6}, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    // Once the dead were spoken over, a later trap's end is silent.
    {.name = "w4 group 2 later trap ended, 4 and 5 after the fallen 6", .wave = 4, .scene = Scene::trap_end,
     .group = 2, .later = true, .fell_earlier = {6}, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}}},
    {.name = "w4 group 2 later trap ended, 6 alone after the fallen", .wave = 4, .scene = Scene::trap_end,
     .group = 2, .later = true, .fell_earlier = {4, 5}, .after = Status::Calm,
     .stands = {{6, -1, Status::Calm}}},
    // Amulets: the joined group's first living calls out unless alone; apart,
    // silent.
    {.name = "w4 joined amulet, all six", .wave = 4, .scene = Scene::amulet,
     .said = {spoken(1, 3500, 0, 1, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd},
                {4, -1, Status::Attrctd}, {5, -1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, visitor 1 fallen", .wave = 4, .scene = Scene::amulet, .dead = {1},
     .said = {spoken(2, 3500, 0, 2, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, 1, Status::Attrctd}, {4, -1, Status::Attrctd},
                {5, -1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, visitor 3 fallen", .wave = 4, .scene = Scene::amulet, .dead = {3},
     .said = {spoken(1, 3500, 0, 1, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {4, -1, Status::Attrctd},
                {5, -1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, four left", .wave = 4, .scene = Scene::amulet, .dead = {4, 5},
     .said = {spoken(1, 3500, 0, 1, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{1, 1, Status::Attrctd}, {2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, three left", .wave = 4, .scene = Scene::amulet, .dead = {1, 2, 3},
     .said = {spoken(4, 3500, 0, 4, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{4, 1, Status::Attrctd}, {5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, two left", .wave = 4, .scene = Scene::amulet, .dead = {1, 2, 3, 4},
     .said = {spoken(5, 3500, 0, 5, "Smash that thing, fast!", "an urgent call to destroy the amulet quickly")},
     .during = Status::Attrctd, .after = Status::Attrctd,
     .stands = {{5, 1, Status::Attrctd}, {6, -1, Status::Attrctd}}},
    {.name = "w4 joined amulet, one left", .wave = 4, .scene = Scene::amulet, .dead = {1, 2, 3, 4, 5},
     .after = Status::Attrctd,
     .stands = {{6, -1, Status::Attrctd}}},
    {.name = "w4 group 1 amulet, two left", .wave = 4, .scene = Scene::amulet, .group = 1, .dead = {1},
     .after = Status::Attrctd,
     .stands = {{2, 1, Status::Attrctd}, {3, -1, Status::Attrctd}}},
    {.name = "w4 group 1 amulet, one left", .wave = 4, .scene = Scene::amulet, .group = 1, .dead = {1, 2},
     .after = Status::Attrctd,
     .stands = {{3, -1, Status::Attrctd}}},
    {.name = "w4 group 2 amulet", .wave = 4, .scene = Scene::amulet, .group = 2, .after = Status::Attrctd,
     .stands = {{4, -1, Status::Attrctd}, {5, -1, Status::Attrctd}, {6, 1, Status::Attrctd}}},
    {.name = "w4 group 2 amulet, two left", .wave = 4, .scene = Scene::amulet, .group = 2, .dead = {4},
     .after = Status::Attrctd,
     .stands = {{5, -1, Status::Attrctd}, {6, 1, Status::Attrctd}}},
    {.name = "w4 group 2 amulet, one left", .wave = 4, .scene = Scene::amulet, .group = 2, .dead = {4, 5},
     .after = Status::Attrctd,
     .stands = {{6, 1, Status::Attrctd}}},
    // An amulet broken: silent, joined or apart, whoever fell.
    {.name = "w4 joined amulet broken", .wave = 4, .scene = Scene::amulet_end, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 joined amulet broken, one fell there", .wave = 4, .scene = Scene::amulet_end,
     .falls_there = {2}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm}, {5, 1, Status::Calm},
                {6, 1, Status::Calm}}},
    {.name = "w4 group 1 amulet broken, 1 alone, the fallen elsewhere", .wave = 4, .scene = Scene::amulet_end,
     .group = 1, .dead = {2, 3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w4 group 1 amulet broken, 1 alone by the fallen", .wave = 4, .scene = Scene::amulet_end,
     .group = 1, .falls_there = {2, 3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w4 group 1 amulet broken, 1 and 2 by the fallen 3", .wave = 4, .scene = Scene::amulet_end,
     .group = 1, .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 group 1 amulet broken, 1 and 3 by the fallen 2", .wave = 4, .scene = Scene::amulet_end,
     .group = 1, .falls_there = {2}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w4 group 1 amulet broken, pair, the fallen elsewhere", .wave = 4, .scene = Scene::amulet_end,
     .group = 1, .dead = {3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 group 2 amulet broken", .wave = 4, .scene = Scene::amulet_end, .group = 2, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 group 2 amulet broken, 4 and 5 by the fallen 6", .wave = 4, .scene = Scene::amulet_end,
     .group = 2, .falls_there = {6}, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w4 group 2 later amulet broken, 4 and 5 after the fallen 6", .wave = 4, .scene = Scene::amulet_end,
     .group = 2, .later = true, .fell_earlier = {6}, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w4 group 2 amulet broken, pair, the fallen elsewhere", .wave = 4, .scene = Scene::amulet_end,
     .group = 2, .dead = {5}, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 group 2 amulet broken, 5 alone by the fallen, group 1 gone", .wave = 4,
     .scene = Scene::amulet_end, .group = 2, .dead = {1, 2, 3}, .falls_there = {4, 6}, .after = Status::Calm,
     .stands = {{5, 1, Status::Calm}}},
    // The monster: every living member its own cry on one line, the same
    // joined or apart.
    {.name = "w4 joined monster", .wave = 4, .scene = Scene::monster,
     .said = {spoken(1, 1400, 0, 1, "Heads up!", "a startled call for attention"),
              spoken(2, 1400, 0, 2, "Oh, no...", "a short exclamation of dismay"),
              spoken(3, 1400, 0, 3, "Damn it!", "a curse"),
              spoken(4, 1400, 0, 4, "What an ugly thing!", "disgust at the monster"),
              spoken(5, 1400, 0, 5, "Die, monster!", "a battle cry telling the monster to die"),
              spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}, {4, -1, Status::Panic},
                {5, -1, Status::Panic}, {6, -1, Status::Panic}}},
    {.name = "w4 joined monster, visitor 1 fallen", .wave = 4, .scene = Scene::monster, .dead = {1},
     .said = {spoken(2, 1400, 0, 2, "Oh, no...", "a short exclamation of dismay"),
              spoken(3, 1400, 0, 3, "Damn it!", "a curse"),
              spoken(4, 1400, 0, 4, "What an ugly thing!", "disgust at the monster"),
              spoken(5, 1400, 0, 5, "Die, monster!", "a battle cry telling the monster to die"),
              spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{2, -1, Status::Panic}, {3, 1, Status::Panic}, {4, -1, Status::Panic}, {5, -1, Status::Panic},
                {6, -1, Status::Panic}}},
    {.name = "w4 group 1 monster", .wave = 4, .scene = Scene::monster, .group = 1,
     .said = {spoken(1, 1400, 0, 1, "Heads up!", "a startled call for attention"),
              spoken(2, 1400, 0, 2, "Oh, no...", "a short exclamation of dismay"),
              spoken(3, 1400, 0, 3, "Damn it!", "a curse")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, -1, Status::Panic}, {2, -1, Status::Panic}, {3, -1, Status::Panic}}},
    {.name = "w4 group 1 monster, visitor 1 fallen", .wave = 4, .scene = Scene::monster, .group = 1, .dead = {1},
     .said = {spoken(2, 1400, 0, 2, "Oh, no...", "a short exclamation of dismay"),
              spoken(3, 1400, 0, 3, "Damn it!", "a curse")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{2, -1, Status::Panic}, {3, 1, Status::Panic}}},
    {.name = "w4 group 2 monster", .wave = 4, .scene = Scene::monster, .group = 2,
     .said = {spoken(4, 1400, 0, 4, "What an ugly thing!", "disgust at the monster"),
              spoken(5, 1400, 0, 5, "Die, monster!", "a battle cry telling the monster to die"),
              spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{4, -1, Status::Panic}, {5, 1, Status::Panic}, {6, 1, Status::Panic}}},
    {.name = "w4 group 2 monster, visitor 4 fallen", .wave = 4, .scene = Scene::monster, .group = 2, .dead = {4},
     .said = {spoken(5, 1400, 0, 5, "Die, monster!", "a battle cry telling the monster to die"),
              spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{5, -1, Status::Panic}, {6, 1, Status::Panic}}},
    {.name = "w4 group 2 monster, one left", .wave = 4, .scene = Scene::monster, .group = 2, .dead = {4, 5},
     .said = {spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{6, -1, Status::Panic}}},
    // The monster beaten: silent; group 2, having lost a man, keeps its
    // panic and waits while group 1 lives.
    {.name = "w4 joined monster beaten, one fell there", .wave = 4, .scene = Scene::monster_end,
     .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {4, 1, Status::Calm}, {5, 1, Status::Calm},
                {6, 1, Status::Calm}}},
    {.name = "w4 group 1 monster beaten, one left", .wave = 4, .scene = Scene::monster_end, .group = 1,
     .dead = {2, 3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}}},
    {.name = "w4 group 1 monster beaten, 1 and 2 by the fallen 3", .wave = 4, .scene = Scene::monster_end,
     .group = 1, .falls_there = {3}, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}}},
    {.name = "w4 group 1 monster beaten, 2 and 3 by the fallen 1", .wave = 4, .scene = Scene::monster_end,
     .group = 1, .falls_there = {1}, .after = Status::Calm,
     .stands = {{2, 1, Status::Calm}, {3, 1, Status::Calm}}},
    {.name = "w4 group 2 monster beaten", .wave = 4, .scene = Scene::monster_end, .group = 2, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 group 2 monster beaten, 4 and 5 by the fallen 6", .wave = 4, .scene = Scene::monster_end,
     .group = 2, .falls_there = {6}, .after = Status::Panic,
     .stands = {{4, -1, Status::Panic}, {5, 1, Status::Panic}}},
    {.name = "w4 group 2 monster beaten, one left", .wave = 4, .scene = Scene::monster_end, .group = 2,
     .dead = {4, 5}, .after = Status::Panic,
     .stands = {{6, -1, Status::Panic}}},
    // With group 1 gone what is left of group 2 walks on calm: in a panic
    // no trap or amulet would hold it again.
    {.name = "w4 group 2 monster beaten, 4 and 5 by the fallen 6, group 1 gone", .wave = 4,
     .scene = Scene::monster_end, .group = 2, .dead = {1, 2, 3}, .falls_there = {6}, .after = Status::Calm,
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}}},
    {.name = "w4 group 2 monster beaten, one left, group 1 gone", .wave = 4, .scene = Scene::monster_end,
     .group = 2, .dead = {1, 2, 3, 4, 5}, .after = Status::Calm,
     .stands = {{6, 1, Status::Calm}}},
    // Locked doors: the lowest living speaks on one line; nobody's status
    // moves.
    {.name = "w4 group 1 locked door", .wave = 4, .scene = Scene::locked_door, .group = 1,
     .said = {spoken(1, 3500, 0, 1,
                     "Are the others caught in a trap?",
                     "worry that the other group is caught in a trap")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 1 locked door, visitor 1 fallen", .wave = 4, .scene = Scene::locked_door, .group = 1,
     .dead = {1},
     .said = {spoken(2, 3500, 0, 2,
                     "Are the others caught in a trap?",
                     "worry that the other group is caught in a trap")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 1 locked door, visitor 3 alone", .wave = 4, .scene = Scene::locked_door, .group = 1,
     .dead = {1, 2},
     .said = {spoken(3, 3500, 0, 3,
                     "Are the others caught in a trap?",
                     "worry that the other group is caught in a trap")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{3, -1, Status::Calm}}},
    {.name = "w4 group 2 locked door", .wave = 4, .scene = Scene::locked_door, .group = 2,
     .said = {spoken(4, 3500, 0, 4, "Locked? Who locked this room?", "surprise at a locked room")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{4, -1, Status::Calm}, {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 group 2 locked door, visitor 4 fallen", .wave = 4, .scene = Scene::locked_door, .group = 2,
     .dead = {4},
     .said = {spoken(5, 3500, 0, 5, "Locked? Who locked this room?", "surprise at a locked room")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 group 2 locked door, visitor 6 alone", .wave = 4, .scene = Scene::locked_door, .group = 2,
     .dead = {4, 5},
     .said = {spoken(6, 3500, 0, 6, "Locked? Who locked this room?", "surprise at a locked room")},
     .during = Status::Calm, .after = Status::Calm,
     .stands = {{6, -1, Status::Calm}}},
    // The join: the talk by how many of group 2 live, "Rlvd" while it lasts.
    {.name = "w4 join, group 2 all alive", .wave = 4, .scene = Scene::join, .group = 1,
     .said = {spoken(1, 3500, 0, 1, "Everyone in one piece?", "asks after the other group"),
              spoken(4, 4500, 0, 4, "All fine, sir. Not a scratch.", "reassurance"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Our way was clear too. From now on we move as one group.",
                     "the other way is clear; from now on one group")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 join, visitor 5 fallen", .wave = 4, .scene = Scene::join, .group = 1, .dead = {5},
     .said = {spoken(1, 3500, 0, 1, "Where are the rest? Don't tell me...", "fears the worst"),
              spoken(4, 4500, kBubbleWrap, 4,
                     "We lost them back there... They never stood a chance.",
                     "grief over the fallen comrade"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Then this place pays for every one of them. Move out!",
                     "a vow of revenge and a call to go on")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {6, -1, Status::Calm}}},
    {.name = "w4 join, visitor 4 fallen", .wave = 4, .scene = Scene::join, .group = 1, .dead = {4},
     .said = {spoken(1, 3500, 0, 1, "Where are the rest? Don't tell me...", "fears the worst"),
              spoken(5, 4500, kBubbleWrap, 5,
                     "We lost them back there... They never stood a chance.",
                     "grief over the fallen comrade"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Then this place pays for every one of them. Move out!",
                     "a vow of revenge and a call to go on")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {5, -1, Status::Calm},
                {6, -1, Status::Calm}}},
    {.name = "w4 join, visitor 6 alone of group 2", .wave = 4, .scene = Scene::join, .group = 1, .dead = {4, 5},
     .said = {spoken(1, 3500, 0, 1, "Where are the rest? Don't tell me...", "fears the worst"),
              spoken(6, 4500, kBubbleWrap, 6,
                     "We lost them back there... They never stood a chance.",
                     "grief over the fallen comrade"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Then this place pays for every one of them. Move out!",
                     "a vow of revenge and a call to go on")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 join, group 2 fallen", .wave = 4, .scene = Scene::join, .group = 1, .dead = {4, 5, 6},
     .said = {spoken(1, 3500, 0, 1, "No... all of them?", "disbelief"),
              spoken(1, 3500, 0, 1, "I'll wipe out whatever evil lives in here!", "a vow to destroy the evil")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 join, visitor 1 fallen", .wave = 4, .scene = Scene::join, .group = 1, .dead = {1},
     .said = {spoken(2, 3500, 0, 2, "Everyone in one piece?", "asks after the other group"),
              spoken(4, 4500, 0, 4, "All fine, sir. Not a scratch.", "reassurance"),
              spoken(2, 3500, kBubbleWrap, 2,
                     "Our way was clear too. From now on we move as one group.",
                     "the other way is clear; from now on one group")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm}, {5, -1, Status::Calm},
                {6, -1, Status::Calm}}},
    // A crazed member of group 2 counts among the living: met, and calmed.
    {.name = "w4 join, visitor 6 crazed", .wave = 4, .scene = Scene::join, .group = 1, .crazed = {6},
     .said = {spoken(1, 3500, 0, 1, "Everyone in one piece?", "asks after the other group"),
              spoken(4, 4500, 0, 4, "All fine, sir. Not a scratch.", "reassurance"),
              spoken(1, 3500, kBubbleWrap, 1,
                     "Our way was clear too. From now on we move as one group.",
                     "the other way is clear; from now on one group")},
     .during = Status::Regrouped, .after = Status::Calm,
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    // Met in the monster's fight: the groups are one with no talk, each
    // having cried at the monster; the fight's end hands them back as one.
    {.name = "w4 join in the monster's fight", .wave = 4, .scene = Scene::join_in_fight, .group = 2,
     .said = {spoken(4, 1400, 0, 4, "What an ugly thing!", "disgust at the monster"),
              spoken(5, 1400, 0, 5, "Die, monster!", "a battle cry telling the monster to die"),
              spoken(6, 1400, 0, 6, "Come on, then!", "a challenge to the monster to come on"),
              spoken(1, 1400, 0, 1, "Heads up!", "a startled call for attention"),
              spoken(2, 1400, 0, 2, "Oh, no...", "a short exclamation of dismay"),
              spoken(3, 1400, 0, 3, "Damn it!", "a curse")},
     .during = Status::Panic, .after = Status::Calm,
     .stands = {{1, 1, Status::Calm}, {2, 1, Status::Calm}, {3, 1, Status::Calm}, {4, 1, Status::Calm},
                {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    // Group 1 before a crazed comrade: each its cry on one line.
    {.name = "w4 crazed comrade", .wave = 4, .scene = Scene::crazy, .group = 1,
     .said = {spoken(1, 1400, 0, 1, "Stand down, soldier!", "challenges the crazed soldier"),
              spoken(2, 1400, 0, 2, "His face... what happened to him?!", "shocked by his changed face"),
              spoken(3, 1400, 0, 3, "Stop! It's us!", "calls on him to stop")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {2, 1, Status::Panic}, {3, 1, Status::Panic}}},
    {.name = "w4 crazed comrade, visitor 1 fallen", .wave = 4, .scene = Scene::crazy, .group = 1, .dead = {1},
     .said = {spoken(2, 1400, 0, 2, "His face... what happened to him?!", "shocked by his changed face"),
              spoken(3, 1400, 0, 3, "Stop! It's us!", "calls on him to stop")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{2, 1, Status::Panic}, {3, 1, Status::Panic}}},
    {.name = "w4 crazed comrade, visitor 2 fallen", .wave = 4, .scene = Scene::crazy, .group = 1, .dead = {2},
     .said = {spoken(1, 1400, 0, 1, "Stand down, soldier!", "challenges the crazed soldier"),
              spoken(3, 1400, 0, 3, "Stop! It's us!", "calls on him to stop")},
     .during = Status::Panic, .after = Status::Panic,
     .stands = {{1, 1, Status::Panic}, {3, 1, Status::Panic}}},
    // The lord's room: each living member's cheer for a second, its timer
    // kept nowhere.
    {.name = "w4 joined game over", .wave = 4, .scene = Scene::game_over,
     .said = {spoken(1, 1000, 0, 0, "We did it!", "a cheer of success"),
              spoken(2, 1000, 0, 0, "Mission done!", "a cheer of success"),
              spoken(3, 1000, 0, 0, "Ha! Found him!", "a cheer of success"),
              spoken(4, 1000, 0, 0, "Target found!", "a cheer of success"),
              spoken(5, 1000, 0, 0, "Easy!", "a cheer of success"),
              spoken(6, 1000, 0, 0, "Hooah!", "a cheer of success")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}, {4, -1, Status::Calm},
                {5, -1, Status::Calm}, {6, -1, Status::Calm}}},
    {.name = "w4 joined game over, visitor 6 alone", .wave = 4, .scene = Scene::game_over, .dead = {1, 2, 3, 4, 5},
     .said = {spoken(6, 1000, 0, 0, "Hooah!", "a cheer of success")},
     .stands = {{6, -1, Status::Calm}}},
    {.name = "w4 group 1 game over", .wave = 4, .scene = Scene::game_over, .group = 1,
     .said = {spoken(1, 1000, 0, 0, "We did it!", "a cheer of success"),
              spoken(2, 1000, 0, 0, "Mission done!", "a cheer of success"),
              spoken(3, 1000, 0, 0, "Ha! Found him!", "a cheer of success")},
     .stands = {{1, -1, Status::Calm}, {2, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 1 game over, visitor 2 fallen", .wave = 4, .scene = Scene::game_over, .group = 1,
     .dead = {2},
     .said = {spoken(1, 1000, 0, 0, "We did it!", "a cheer of success"),
              spoken(3, 1000, 0, 0, "Ha! Found him!", "a cheer of success")},
     .stands = {{1, -1, Status::Calm}, {3, -1, Status::Calm}}},
    {.name = "w4 group 2 game over", .wave = 4, .scene = Scene::game_over, .group = 2,
     .said = {spoken(4, 1000, 0, 0, "Target found!", "a cheer of success"),
              spoken(5, 1000, 0, 0, "Easy!", "a cheer of success"),
              spoken(6, 1000, 0, 0, "Hooah!", "a cheer of success")},
     .stands = {{4, 1, Status::Calm}, {5, 1, Status::Calm}, {6, 1, Status::Calm}}},
    {.name = "w4 group 2 game over, one left", .wave = 4, .scene = Scene::game_over, .group = 2, .dead = {4, 5},
     .said = {spoken(6, 1000, 0, 0, "Hooah!", "a cheer of success")},
     .stands = {{6, 1, Status::Calm}}},
};
// clang-format on

constexpr int kPendulum = 2, kHarvest = 10, kHeadless = 6;
// Where things stand: the row's trap and the one met before it, the room
// the groups meet in, the amulets, the monster's post, the lord's room.
constexpr int kTrapRoom = 7, kEarlierTrapRoom = 8, kMeetingRoom = 9;
// The amulets' rooms. Rows about an amulet play the one in kDestruction, and `later` rows break
// the one in kProsperity first; kMadness is given a place but no scene goes to it. end_in() tells
// an amulet from a trap by the first two numbers, so they must stay different from the trap rooms,
// 7, 8 and the 2 that one row picks.
constexpr int kDestruction = 12, kProsperity = 13, kMadness = 14;
// The monster is summoned in kMonsterRoom and the groups are brought to the same room, so both
// uses must go by this one constant. kLordsRoom is the goal of the game_over rows.
constexpr int kMonsterRoom = 17, kLordsRoom = 20;

// Turns a Row into play and leaves the game at the moment the row describes. armed() does the
// start that most scenes share, at() takes the group to a trap or an amulet, falls_there() fells
// members beside it, and end_in() ends it and waits for the hand-back. play() strings these
// together by scene, while the inherited `ear` gathers the lines that the test body compares
// afterwards.
class LineTableLevel15 : public SplitLineTable<Level15Test, Row> {
protected:
    // True for the waves that start as two groups. members_of() uses it to decide whether a group
    // number means anything, and armed() to decide whether there is a join to play before the
    // scene.
    static bool split(int wave) { return wave == 2 || wave == 4; }
    // Gives the full roster by number, fallen included, so callers that want the living filter it
    // with living(). Group 2 of wave 2 is 4 and 5, group 2 of wave 4 is 4, 5 and 6, and group 0 of
    // either wave is everybody.
    Who members_of(int wave, int group) const override {
        // The size of the wave also tells the two split waves apart further down: five visitors in
        // wave 2, six in wave 4.
        const int n = n_of(wave);
        // The test on the wave comes first, so a single-group wave gets its full roster for any
        // group number. For a split wave, group 0 means the two groups joined.
        if (!split(wave) || group == 0) return one_to(n);
        // Group 1 has the same three members in both split waves; they differ in group 2 alone.
        if (group == 1) return {1, 2, 3};
        // Everything that is not group 0 or 1 ends here as group 2. Five visitors leave 4 and 5,
        // and any other size gives 4, 5 and 6, so a split wave of a third size would need a branch
        // of its own.
        return n == 5 ? Who{4, 5} : Who{4, 5, 6};
    }
    // One place to settle the trap's room, because building, walking in and ending must all agree
    // on it. For the row with `.room = 2` all three use room 2; had one of them used kTrapRoom
    // directly, the group would walk to a room without the trap.
    static int trap_room(const Row& r) { return r.room ? r.room : kTrapRoom; }
    // Nothing said and nothing of a chain pending.
    static bool silent(const Who& who) {
        // Both halves are needed. Between two lines of a talk the text may be gone while a timer
        // is still to bring the next one, and a text still showing means the line is not over. One
        // visitor with either is enough to make the answer false.
        for (int i : who)
            if (gs().enemy_text[i] || plat::timer_pending(gs().enemy_timer[i])) return false;
        // An empty list also ends here, so a group with nobody left counts as silent and can't
        // hold up a wait.
        return true;
    }
    // The group handed back `after`, talked out; then held.
    void handed_back_as(Status after, double limit_ms = 15000) {
        // Status and silence are awaited together, as neither is enough alone: a group can be
        // quiet before its talk begins, and it can hold the wanted status before its lines are
        // done. The outcome is not asserted. If the limit passes, the scene goes on and the row's
        // own checks show what differs.
        step_until([&] { return all_have(alive(), after) && silent(alive()); }, limit_ms);
        // Holding follows at once, so that the group does not walk on and change its status or
        // facing before the checks look at it.
        hold(everyone(), gid());
    }

    // The castle armed for the row, the wave started and its intro skipped;
    // for the joined rows the groups meet first; the row's dead felled.
    void armed(const Row& r) {
        // Everything the row needs is put in place before the wave starts. The argument order is
        // Destruction, Prosperity, Madness, and the rooms must be the ones that at() and end_in()
        // go by later.
        enter_and_place_amulets(kDestruction, kProsperity, kMadness);
        auto& s = gs();
        // Set after the level is entered and before anything is built. The traps and the monster
        // are bought by taps, up to two traps in a `later` row, and the purse must not be what
        // decides whether they appear.
        s.gold = 20000;
        // Worked out for every row but used just by the trap scenes below. Both builds take this
        // one value, which keeps the earlier trap and the row's own of the same kind.
        const int kind = r.kind == Kind::harvest ? kHarvest : kPendulum;
        // Other scenes get no trap at all, so nothing on the way to an amulet, the monster or the
        // lord's room can stop the group and add lines the row does not list.
        if (r.scene == Scene::trap || r.scene == Scene::trap_end) {
            // The room comes through trap_room(), as it does when play() sends the group there and
            // ends the trap.
            build(kind, trap_room(r));
            // Both traps stand before the wave starts. The group does not meet them by chance on
            // its walk: at() takes it to room 8 first and to the row's room after.
            if (r.later) build(kind, kEarlierTrapRoom);
        }
        // Three scenes need the monster. In all others it is not summoned, so no fight and no
        // panic can cut into them.
        if (r.scene == Scene::monster || r.scene == Scene::monster_end || r.scene == Scene::join_in_fight)
            summon(kHeadless, kMonsterRoom);
        // Started only now, when amulets, traps and monster are in place; from here on the
        // visitors are in the castle.
        start_row_wave();
        // Skipped because its lines have rows of their own: Scene::intro starts the wave itself
        // and never comes through here.
        skip_intro(1500, Held::after_a_step);
        // Only for waves 2 and 4 with group 0. It comes before the burying, so the groups meet at
        // full strength whatever the row's dead are: in "w2 joined first trap, one left" all five
        // join, and then 1 to 4 are felled, leaving 5 as the last of a joined group and not of
        // group 2.
        if (split(r.wave) && r.group == 0) join_in(kMeetingRoom, 20000);
        // After the join and before the walk to the scene, so that these bodies are not in the
        // room the scene plays in. That difference from `falls_there` decides some lines: in wave
        // 3 an amulet's end draws a cry over a partner who fell beside it and none over one who
        // fell elsewhere.
        bury(r.dead, 300);
        // Has to be the last step. The intro, the joining talk and the deaths may all have been
        // heard by now, and anything left in `ear` would be counted as the scene's own.
        ear.clear();
    }

    // The row's group walks into a trap's or an amulet's room and sets on
    // it; an earlier one first, where the row has one (those of
    // `fell_earlier` falling there), ended and handed back.
    void at(int room, int earlier) {
        // The rooms are passed in, since traps and amulets differ in them; the rest, namely
        // whether there was an earlier one and who fell at it, is read from the row.
        const Row& r = row();
        // The earlier trap or amulet is played right through, from the walk in to the hand-back,
        // because what a group says can depend on having met one before. In wave 1 the first trap
        // draws "Huh?" and a later one nothing.
        if (r.later) {
            // The group is taken to the point of setting on it. Those who are to fall there must
            // be in the room by then, or they would not lie beside the others.
            up_to_the_blow(earlier);
            // Earlier deaths belong to the rows about an end, where bodies beside the survivors
            // can matter. A plain trap or amulet row that set `fell_earlier` would see it ignored.
            if (r.scene == Scene::trap_end || r.scene == Scene::amulet_end) {
                // Killed while the earlier trap or amulet still stands, so that its end finds the
                // survivors with the dead beside them. Anything they say over the bodies is then
                // said at this one and not at the row's own.
                kill(r.fell_earlier);
                // Time for the deaths to take effect before the trap or amulet is ended.
                step_for(300);
            }
            // Calm is given outright and not the row's `after`, which speaks of the second one.
            // "w1 later trap" ends in Attrctd, but once the earlier trap is broken the soldier is
            // Calm; waiting for Attrctd here would run to the limit.
            end_in(earlier, Status::Calm);
            // Drops all that the first meeting brought. For "w1 later trap ended" that takes away
            // what was said at the first trap and at its end, so that just the line about
            // something inhuman is left to compare.
            ear.clear();
        }
        // The row's own trap or amulet. It is still whole when this returns, with the group at
        // work on it: the plain scenes stop there, and the end scenes go on with falls_there() and
        // end_in().
        up_to_the_blow(room);
    }
    // The trap or the amulet in the room broken (the amulet by their next
    // blow); the group is handed back, then held.
    void end_in(int room, Status after) {
        // The amulet is left a health of 1.0, not 0, so that the group's own next blow breaks it
        // and the end comes about as it does in play. A trap needs no blow: its slot is looked up
        // by room and its health set to 0 directly. Any room other than these two amulet rooms is
        // taken for a trap's.
        if (room == kDestruction) amulet_bar(Amulet::Destruction).health = 1.0;
        else if (room == kProsperity) amulet_bar(Amulet::Prosperity).health = 1.0;
        else gs().trap_currentHP[trap_slot_in(room)] = 0.0;
        // The lines about the end are spoken during this wait, with `ear` listening, so it both
        // gathers what the row compares and lets the group settle before it is held.
        handed_back_as(after);
    }
    // Called in the three end scenes, between the moment the group is engaged and the end itself.
    // It runs for rows with nobody to fell as well, since its clearing of `ear` is what parts the
    // lines of the end from those of the way in.
    void falls_there(const Row& r) {
        ear.clear();
        // The survivors are at the trap, at the amulet or in the fight at this moment, so the
        // bodies come to lie in the same room as they are. For "w3 amulet broken, 1 by the fallen
        // 2" that is what brings "Damn it!" out of visitor 1.
        kill(r.falls_there);
        // The deaths get their time before the bodies are turned and the end is set off.
        step_for(300);
        // Done after the step, so that the fall itself can't undo it, and with no further step
        // before the caller ends the trap. The survivor thus rises beside a body that lies exactly
        // as the row says. A 0 leaves the bodies alone.
        if (r.fallen_facing)
            for (int i : r.falls_there) gs().enemy[i]->xscale = r.fallen_facing;
        // What is kept from here on is what is said once the thing is over. "w1 monster beaten"
        // for instance lists the curse after the fight and not "What is that?!", the cry from its
        // beginning.
        ear.clear();
    }

    // Plays one row up to the point where its checks hold and compares nothing itself. It must
    // return void for ASSERT_TRUE to compile, and a failed assertion leaves this function alone,
    // which is why the test body asks HasFatalFailure() afterwards. Each case ends in its own
    // return, so none runs into the next.
    void play(const Row& r) {
        auto& s = gs();
        // The fallback serves rows without an `after`, which are the intro and lord's room rows;
        // their cases don't use the value. Where it is used, the row has given it.
        const Status after = r.after.value_or(Status::Calm);
        // Every scene has a case here, and there is no default, which lets a compiler that warns
        // about unhandled enum values point out a new scene that was forgotten.
        switch (r.scene) {
        // Does not go through armed(), which would skip the very lines under test and clear `ear`
        // after them. There are no traps, no monster and no extra gold either, as an intro needs
        // none.
        case Scene::intro:
            // The amulets go to the same rooms as in armed(), so the intro plays in the same
            // castle as the other scenes, less what their rows add to it.
            enter_and_place_amulets(kDestruction, kProsperity, kMadness);
            // The wave starts with `ear` untouched, and the intro's lines are heard from the first
            // one on.
            start_row_wave();
            // The intro counts as over when three things hold at once: `blood_harvest_start` is
            // set, the skip button is gone, and group 1 has a room other than 0. Waiting for all
            // of them keeps the listening going to the last line, such as the long send-off that
            // ends wave 2's intro.
            hear_intro([&] { return s.blood_harvest_start && !s.skip_button && s.enemy_group_current_room[1] != 0; },
                       0);
            // Both groups are stopped, not just one, because an intro row states how every visitor
            // of the wave stands; in wave 4 that is all six.
            hold_all();
            // A short time for the hold to settle before facing and status are read.
            step_for(300);
            return;
        // Goes as far as the group setting on the trap and leaves the trap whole. The rows
        // therefore expect Attrctd at the end, even those in which nobody speaks.
        case Scene::trap:
            // Builds the trap, and for a `later` row the earlier one, then brings the wave to
            // where the scene can begin, with `ear` empty.
            armed(r);
            // The earlier room is handed over for every row, but at() goes there only when `later`
            // is set.
            at(trap_room(r), kEarlierTrapRoom);
            // Half a second for the first line to come up and the status to settle. The trap is
            // not ended, so there is no hand-back to wait for.
            step_for(500);
            return;
        // The same course as a trap, with nothing to build: all the amulets were placed on
        // entering the level.
        case Scene::amulet:
            armed(r);
            // The amulet of Destruction is the row's own, and that of Prosperity the one broken
            // before it in a `later` row. "w1 amulet after one fell" goes to 13 first and to 12
            // second, and only the silence at 12 is checked.
            at(kDestruction, kProsperity);
            // As for a trap: time for the call to come up while the group is still at the amulet.
            step_for(500);
            return;
        case Scene::trap_end:
        // Both ends share their steps and differ in rooms alone. The braces are needed because
        // `room` is initialised inside: without them the jump to the later case labels would cross
        // that initialisation, which C++ does not allow.
        case Scene::amulet_end: {
            // For trap_end this builds just as for trap; for amulet_end it builds nothing.
            armed(r);
            // Settled once and used for both the walk and the end, so the thing ended is sure to
            // be the one the group stands at.
            const int room = r.scene == Scene::trap_end ? trap_room(r) : kDestruction;
            // A full trace for "w4 group 2 later trap ended, 4 and 5 after the fallen 6": the
            // traps stand in 7 and 8; the group goes to 8, where 6 is killed, the trap is ended
            // and `ear` cleared; then it goes to 7, which is ended in its turn. What remains in
            // `ear` is from that second end, and the row expects nothing.
            at(room, r.scene == Scene::trap_end ? kEarlierTrapRoom : kProsperity);
            // Must come after the walk in and before the end: earlier, the bodies would not be
            // beside the trap or amulet, and later, the survivors would already have had their
            // say.
            falls_there(r);
            // Waits for the row's own `after`. In the table that is Calm for every trap and amulet
            // end, also where the line itself is spoken in Attrctd.
            end_in(room, after);
            // The group is held by now; this lets it come to rest before its stance is compared.
            step_for(300);
            return;
        }
        // Stops in the middle of the fight, with the monster unbeaten, which is why its rows
        // expect Panic both while the cries last and afterwards.
        case Scene::monster:
            armed(r);
            // The row's group is brought to the room the monster was summoned in.
            bring_to(kMonsterRoom);
            // The cries are timed at 1400 ms, so this wait outlasts one begun at its start by 200
            // ms.
            step_for(1600);
            return;
        // Goes in as Scene::monster does, then makes sure of the fight, fells whom the row names
        // and ends the monster.
        case Scene::monster_end:
            armed(r);
            // The members who are to fall come along alive; they die in the fight and not before
            // it.
            bring_to(kMonsterRoom);
            // The fight must truly be on before the monster's health is taken away, and the panic
            // of all the living is the sign of it. If it does not come within 5 seconds the row
            // stops here and prints how the wave stands, instead of failing later on lines that
            // make no sense.
            ASSERT_TRUE(step_until([&] { return all_have(alive(), Status::Panic); }, 5000)) << wave_stand();
            // Lets the 1400 ms cries run out before anyone is felled, so that no cry is still up
            // when `ear` is cleared and the listening for the end begins.
            step_for(1600);
            // Also clears `ear` of the cries, which have rows of their own under Scene::monster.
            falls_there(r);
            // Set to 0 directly, unlike an amulet's health, so no further blow is needed for the
            // monster to be beaten.
            s.monster_healthbar.health = 0.0;
            // Waits for the group's own fight flag to drop. handed_back_as() can't do this work:
            // some rows expect Panic afterwards, as in "w4 group 2 monster beaten, one left", and
            // the group is already in Panic and quiet during the fight, so that wait would be met
            // before the fight had ended.
            step_until([&] { return !s.monster_battle_parallel[gid()]; }, 5000);
            // A little time after the flag drops for the mourning or relief to begin; otherwise
            // the silence before the first line could pass for the silence after the last.
            step_for(200);
            // Given 20 seconds in place of the usual 15. Wave 3's talk over the beaten monster
            // alone has three lines of 3500 ms, 10.5 seconds in all, before the two are Calm
            // again.
            handed_back_as(after, 20000);
            // The same short rest as after the other ends, so the stance is read from a group
            // standing still.
            step_for(300);
            return;
        // Nothing is broken or beaten here, so there is no hand-back: the rows expect Calm while
        // the line lasts and Calm after it.
        case Scene::locked_door:
            armed(r);
            // Puts the row's group in front of a locked door. The speaker is its lowest living
            // number: with 4 and 5 fallen in wave 4, visitor 6 has the line.
            before_a_locked_door(2);
            // Longer than the 3500 ms line by 1500 ms, so it has both come and gone when the
            // checks run.
            step_for(5000);
            return;
        // The groups come here still apart, since these rows give group 1 and armed() joins only
        // for 0. What is heard is then the talk of this meeting, which armed() would have cleared
        // away.
        case Scene::join:
            armed(r);
            // Set by hand and after armed(), right before the meeting, so the crazed one has no
            // time to act on it. "w4 join, visitor 6 crazed" expects the talk for a group 2 that
            // is all alive, and 6 to come out Calm.
            for (int i : r.crazed) s.enemy_status[i] = Status::Crazy;
            // Both groups go into one room, which is what sets off the join. The last argument is
            // the number of the group being placed.
            put_in(kMeetingRoom, members_of(r.wave, 1), 1);
            // Group 2 follows with no step between the two, so they are in the room together from
            // the next step on. Who speaks and what is said then depends on how many of group 2
            // live.
            put_in(kMeetingRoom, members_of(r.wave, 2), 2);
            // All three conditions count. The groups are Calm and quiet before they meet, so the
            // flag must show the join has happened; and the talk is spoken in another status,
            // Regrouped, so calm and silence must show that it is over.
            step_until([&] { return !s.enemy_group_separated && all_have(alive(), Status::Calm) && silent(everyone()); },
                       20000);
            // From here on the two groups are one and are held as group 1, members of the former
            // group 2 included.
            hold(everyone(), 1);
            step_for(300);
            return;
        // Unlike monster_end this never clears `ear` after the fight begins, because the row wants
        // the cries themselves, those of 4, 5 and 6 and then those of 1, 2 and 3.
        case Scene::join_in_fight:
            // Group 2 meets the monster, and group 1 finds it fighting.
            armed(r);
            // Group 2 goes in alone, while group 1 stays where it was held. The order matters: it
            // puts group 2's cries first, as the row lists them.
            put_in(kMonsterRoom, living(members_of(r.wave, 2)), 2);
            // Makes sure that group 2's fight is on before group 1 is sent in. Were the groups to
            // meet before it, this would be an ordinary join with its talk, and the row is about
            // there being none.
            ASSERT_TRUE(step_until([&] { return s.monster_battle_parallel[2]; }, 5000)) << wave_stand();
            // Now group 1 walks in on a fight already going.
            put_in(kMonsterRoom, living(members_of(r.wave, 1)), 1);
            // The join itself, which has to come while the monster still lives. It is asserted,
            // since without it the rest of the scene would be two groups each fighting for itself.
            ASSERT_TRUE(step_until([&] { return !s.enemy_group_separated; }, 5000)) << wave_stand();
            // Long enough for group 1's cries of 1400 ms to be spoken and to end before the
            // monster is beaten.
            step_for(1600);
            // The fight is ended for the joined group as a whole, in the same way as in
            // monster_end.
            s.monster_healthbar.health = 0.0;
            // Here everyone() is asked and not the row's group alone, as the row gives group 2 but
            // both groups must come back. Calm can't be met too early: all are in Panic until the
            // fight is over.
            step_until([&] { return all_have(everyone(), after) && silent(everyone()); }, 20000);
            // Held as group 1, the number the joined group is also held under after an ordinary
            // join.
            hold(everyone(), 1);
            step_for(300);
            return;
        // Group 1 meets a comrade gone mad. The row lists the cries of group 1 alone, and its
        // members end in Panic, so there is no hand-back to wait for.
        case Scene::crazy:
            armed(r);
            // The crazed one is the last member of group 2: visitor 5 in wave 2 and visitor 6 in
            // wave 4. A row for this scene must therefore not name that visitor among its dead.
            crazed_beside_group_1(8, members_of(r.wave, 2).back(), 90);
            // The cries last 1400 ms, so they are over well before the checks.
            step_for(2500);
            return;
        // The lord's room ends the wave, so nothing is handed back. The rows give no status for
        // the speakers or for afterwards, just the lines and how the visitors stand.
        case Scene::game_over:
            armed(r);
            // The row's group alone is brought in. For "w2 group 2 game over" that is 4 and 5, and
            // the shouts of group 1 are not expected.
            bring_to(kLordsRoom);
            // Outlasts the longest of these lines, wave 1's at 2000 ms; those of the other waves
            // take 1000 ms.
            step_for(2500);
            return;
        }
    }
};

// One run per row: the scene is played first, then the lines and statuses are compared, and the
// stances last. Nothing may step the game between play() and these checks, as they describe the
// moment at which play() stopped.
TEST_P(LineTableLevel15, Row) {
    // The parameter is the row itself, so all that the scene needs and all that is expected of it
    // come from this one place.
    const Row& r = GetParam();
    // When this returns, `ear` holds the lines that count and the visitors are where the scene
    // left them.
    play(r);
    // An ASSERT_TRUE that fails inside play() returns from play() and not from here. Without this
    // the checks would go on over a scene that never took place and bury the real failure under
    // others.
    if (HasFatalFailure()) return;
    // What the living said (the fallen's last words are theirs).
    const Who speakers = living(everyone());
    // After a join both groups are one.
    const Who after_of = r.scene == Scene::join || r.scene == Scene::join_in_fight ? speakers : alive();
    // Two sets of visitors go in: `speakers` with `during`, and `after_of` with `after`. They
    // differ after scenes of one group, where the status afterwards is asked of that group's
    // living. After a join they are the same: for "w2 join, visitor 5 fallen", 1 to 4 are all to
    // be Calm although the row gives group 1.
    expect_row(ear, r.said, speakers, r.during, after_of, r.after);
    // Separate from the status check above, since this also compares facing, and names each
    // visitor on his own. It is the one check of status afterwards that intro and lord's room rows
    // have.
    expect_stands(r.stands);
}

// ValuesIn makes one test of each element of kRows, so a new row in the table is run without any
// change here.
INSTANTIATE_TEST_SUITE_P(LineTableLevel15, LineTableLevel15, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // gtest allows just letters, digits and underscores in a parameter's
                             // name, while the rows' names have spaces and commas, as in "w2
                             // joined first trap, two left". They are therefore passed through
                             // case_name_of() before they serve as test names.
                             return row_name(info, case_name_of(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
