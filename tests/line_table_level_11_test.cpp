// Level 11's lines, branch by branch: every scene of the four waves played
// as far as the branch needs (amulets and the monster placed by taps, traps
// built in a room, the dead killed, the groups put in rooms), and what the
// visitors said there (speaker, time, wrap, lines) and the statuses they
// took, against the table.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "tests/support/case_name.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/line_table.h"
#include "tests/support/line_table_split.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace line_table_level_11_test {

using Who = std::vector<int>;

// Chooses the branch play() takes. trap, amulet and monster share their set-up with the matching
// _end value: the plain one stops once the visitors have reacted, the _end one brings the trap,
// amulet or monster down and plays on through the conclusion. intro is dealt with before the
// switch in play(), and join and game_over return from inside it. A new value needs a case of its
// own there, or its rows would compare the table with a scene where nothing was staged.
enum class Scene { intro, trap, trap_end, amulet, amulet_end, monster, monster_end, locked, join, crazy, game_over };

// The rooms the scenes are played in, apart from one another.
constexpr int kTrapRoom = 9, kJoinRoom = 7, kAmuletRoom = 12, kMonsterPost = 18, kMonsterRoom = 18;
// First argument of summon() for both monster scenes, so the rows of all four waves meet the same
// monster at kMonsterPost. The post and kMonsterRoom are the same room, 18: a group brought to the
// one stands before the other.
constexpr int kImp = 1;

// Short names for the at(...) entries of the table; the .during and .after fields spell the status
// out in full. With one auto for several names, they must all deduce to the same type, so a
// constant of another type needs a declaration of its own.
constexpr auto Calm = Status::Calm, Attrctd = Status::Attrctd, Panic = Status::Panic, Sad = Status::Sad;

// One played case. wave, scene, group, dead, dies, later and harvest tell play() what to stage;
// lines, stands, during and after are what the test body compares afterwards; walks_on,
// bh_in_last, carried and within_ms are checked while the scene is being played. The table fills
// rows with designated initialisers, which must come in the order of declaration, so a field moved
// here breaks the rows that name it out of order.
struct Row {
    // Shown by PrintTo() when a case fails and turned into the test's name at the instantiation
    // below. Gtest wants the names within a suite to differ, so two rows should not share one. The
    // usual pattern is wave, group or "joined", scene, then what sets the branch apart, as in "w2
    // g2 lead mourns alone".
    const char* name;
    // From 1 to 4. Waves 2 and 3 come in as two groups and can be played apart or joined; for 1
    // and 4 the group number makes no difference to who the members are.
    int wave;
    // Has no default here, and a row that left it out would still compile: the member would be
    // zero-initialised, which is Scene::intro. Such a row would quietly play the intro, so each
    // row names its scene.
    Scene scene;
    // In waves 2 and 3, 1 or 2 plays that group on its own, while 0 has play() join the two groups
    // before anyone is killed. The intro and the join rows also have 0 but are not joined
    // beforehand: the intro returns earlier, and the join is itself the scene. The number also
    // picks which record of met traps seen_before() marks.
    int group = 0;       // 0: the wave's one (or joined) group
    // Killed by fall() before the scene is staged, with their last words over and forgotten, so
    // the survivors treat the loss as old. In "w2 joined lone trap first", {1, 2, 4} fall after
    // the groups have joined, and 3 is left to speak for the joined group.
    Who dead{};          // dead before the scene
    // Read by the three _end scenes alone. At a trap or an amulet they are killed once the group
    // is striking; at the monster a joined group's victims are left for the monster to finish,
    // while a separate group's are killed directly. The moment matters: in "w2 g1 lead mourns" 2
    // dies at the trap and 1 cries out, while with 2 dead beforehand ("w2 g1 partner fell
    // elsewhere") 1 says nothing.
    Who dies{};          // killed during the episode its conclusion ends
    // Makes play() call seen_before(), which knows what to do for trap, trap_end, amulet and
    // amulet_end. On a row of another scene it would change nothing, so a "later" branch elsewhere
    // needs a case there first.
    bool later = false;  // not the wave's first of its kind
    // Builds "blood_harvest" in place of "death_spike", and has seen_before() mark the matching
    // slot. It is read for the trap scenes only.
    bool harvest = false;
    // Expected lines in the order they are heard. Left empty for the silent branches, such as "w3
    // g1 amulet". The intro scene also leans on the number of entries, to know when the last line
    // has come up and when the talk is over, so there the list steers the play as well as the
    // comparison.
    std::vector<Spoken> lines{};
    // Compared last, in the state the scene stopped in. The fallen have no entry: "w3 joined trap
    // end loss" has 5 die and lists 1 to 4. A wait lengthened or shortened in play() moves the
    // moment these are taken at, and may change what they should say.
    std::vector<Stands> stands{};    // the survivors once the lines are over
    // Unset where the row leaves the speakers' status open, as in the intros and the game-over
    // scenes, and in the silent rows, where nobody speaks. It can differ from the closing status:
    // the speaker of "w1 monster end" is Relieved while talking and Calm at the end.
    std::optional<Status> during{};  // the speakers' status while they speak
    // Set for the intros, the joins and the conclusions. The reaction scenes leave it unset
    // because they stop with the group still at work or in panic; what holds at that moment is in
    // the stands entries instead.
    std::optional<Status> after{};   // the living members' status at the end
    // False in the rows where a lone survivor of group 2 waits for a group 1 that still lives.
    // With group 1 dead the same survivor goes on: compare "w2 g2 lead mourns waiting" with "w2 g2
    // lead mourns alone", which differ in .dead = {1, 2}. It is read for the three _end scenes,
    // and sets both what is expected and how long to look.
    bool walks_on = true;            // handed back at the end
    // The default of -1 skips the check. 1 expects blood_harvest_start to be set when the intro's
    // last line is first seen, as in waves 1 and 4; 0 expects it not to be set yet, as in waves 2
    // and 3.
    int bh_in_last = -1;             // intro: the blood harvest armed while the last line stands (0, 1)
    // Has join() lay the visitors out by hand and compare where group 1 ends up. The layout takes
    // enemy 1 and both ends of group 2 without asking whether they live, so it belongs only on
    // rows where nobody is dead, as in the two "join all" rows.
    bool carried = false;            // join: the later runners follow the first one's point
    // Two wave 3 rows set it to 200, for the monster's end with a whole group left. play() first
    // puts those members 150 apart, so a hand-over that waited for them to walk together would
    // come too late.
    double within_ms = 0;            // a conclusion handing back this soon after it begins (0: unchecked)
};

// Each row becomes a test of its own, played from a fresh entry into the level, so rows don't
// build on one another and their order is only for the reader. To read one: "w2 g2 lead mourns
// alone" kills 1 and 2 first, builds the spike trap for 3 and 4, kills 4 while both strike, then
// empties the trap; 3 must call for help while Attrctd, be Calm at the end and walk on, since
// there is no group 1 left to wait for.
const Row rows[] = {
    // ------------------------------------------------------------ wave 1, the caster
    {.name = "w1 intro", .wave = 1, .scene = Scene::intro,
     .lines = {spoken(1, 4500, kBubbleWrap, -1, "Greetings, Lord Orvane! I am {1}. I beg you, take me as your pupil!",
                      "greets the lord, gives its name, asks to be the lord's pupil"),
               spoken(1, 4500, kBubbleWrap, -1, "My old circle is gone. I need a master with real power.",
                      "its former group is gone; it wants a strong master"),
               spoken(1, 4500, kBubbleWrap, -1, "I'm coming in to meet you now. Please... don't hurt me.",
                      "it comes in to meet the lord, begs not to be hurt"),
               spoken(1, 3500, 0, -1, "Hmm... which way now?", "unsure which way to go")},
     .stands = {at(1, 0, Calm)},
     .after = Status::Calm, .bh_in_last = 1},
    {.name = "w1 trap first", .wave = 1, .scene = Scene::trap,
     .lines = {spoken(1, 3500, 0, -1, "Huh? What is this?", "a puzzled exclamation"),
               spoken(1, 3500, kBubbleWrap, -1, "My lord, have mercy! I came to serve you!",
                      "begs the lord for mercy")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w1 trap later", .wave = 1, .scene = Scene::trap, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "Why are you doing this to me?!", "asks why this is done to it")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w1 harvest first", .wave = 1, .scene = Scene::trap, .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "Whoa...", "awe"),
               spoken(1, 3500, kBubbleWrap, -1, "What kind of room is this? It feels... alive.",
                      "wonders aloud about the room"),
               spoken(1, 3500, 0, -1, "Eek!", "a startled cry")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w1 harvest later", .wave = 1, .scene = Scene::trap, .later = true, .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "Aaargh!", "a cry of pain")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w1 trap end first", .wave = 1, .scene = Scene::trap_end,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Please, my lord, spare me! I only want to learn from you!",
                      "pleads with the lord for mercy")},
     .stands = {at(1, -1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w1 trap end later", .wave = 1, .scene = Scene::trap_end, .later = true,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Why won't you take me?! I am worthy, curse you!",
                      "rages at being refused as a disciple")},
     .stands = {at(1, -1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w1 amulet first", .wave = 1, .scene = Scene::amulet,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Such a magical thing... I have never seen its like.",
                      "marvels at the magical object"),
               spoken(1, 3500, kBubbleWrap, -1, "Just one touch... I can't resist it!", "gives in to its temptation")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w1 amulet later", .wave = 1, .scene = Scene::amulet, .later = true,
     .stands = {at(1, -1, Attrctd, "attack")}},
    {.name = "w1 amulet end", .wave = 1, .scene = Scene::amulet_end,
     .stands = {at(1, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w1 monster", .wave = 1, .scene = Scene::monster,
     .lines = {spoken(1, 1400, kBubbleWrap, -1, "W-what are you?! Stop, please stop!",
                      "stammers a question at the monster, begs it to stop")},
     .stands = {at(1, -1, Panic)},
     .during = Status::Panic},
    {.name = "w1 monster end", .wave = 1, .scene = Scene::monster_end,
     .lines = {spoken(1, 2000, kBubbleWrap, -1, "Damn!", "a one-word curse")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w1 game over", .wave = 1, .scene = Scene::game_over,
     .lines = {spoken(1, 2000, kBubbleWrap, -1, "Lord Orvane?! Where are you?!", "calls out to the lord in dismay")},
     .stands = {at(1, -1, Calm, "standby")}},

    // ------------------------------------------------------------ wave 2, the reporters
    {.name = "w2 intro", .wave = 2, .scene = Scene::intro,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "This place looks even scarier up close...",
                      "how frightening the place looks"),
               spoken(2, 3500, kBubbleWrap, -1, "So the leaked report... is it true, then?",
                      "whether the leaked report is then true"),
               spoken(1, 4500, kBubbleWrap, -1, "My source never lies. Many wardens of a prison died in this very place.",
                      "the source is reliable: many wardens of a prison died here"),
               spoken(4, 4500, kBubbleWrap, -1, "If that's true, it would shake the king's throne.",
                      "if true, it would threaten the king in power"),
               spoken(1, 4500, kBubbleWrap, -1, "Today we confirm it. Then the king answers for it.",
                      "the day's job: confirm it, make the king account for it"),
               spoken(3, 4500, kBubbleWrap, -1, "And with the king's election so close, this would ruin him.",
                      "the king's election is near, this would damage him"),
               spoken(1, 5500, kBubbleWrap, -1, "I can't wait to see him fall. Come on, let's go in.",
                      "longs to see the king brought down; time to go in"),
               spoken(1, 5500, 260, -1, "This place may be dangerous. Stay alert, all of you. We split up here.",
                      "the place may be dangerous, stay alert, the group splits")},
     .stands = {at(1, -1, Calm), at(2, -1, Calm), at(3, +1, Calm), at(4, +1, Calm)},
     .after = Status::Calm, .bh_in_last = 0},
    // Trap reactions apart.
    {.name = "w2 g1 pair trap first", .wave = 2, .scene = Scene::trap, .group = 1,
     .lines = {spoken(1, 3500, 0, -1, "Wait... is something happening?", "asks whether something is happening")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 pair trap later", .wave = 2, .scene = Scene::trap, .group = 1, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "No way... not again!", "a short cry of disbelief")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 pair harvest first", .wave = 2, .scene = Scene::trap, .group = 1, .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "What on earth is going on here?!", "asks in horror what is going on here")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 pair harvest later", .wave = 2, .scene = Scene::trap, .group = 1, .later = true, .harvest = true,
     .stands = {at(1, +1, Attrctd, "standby"), at(2, -1, Attrctd, "attack")}},
    {.name = "w2 g1 lead alone trap first", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {2},
     .lines = {spoken(1, 3500, 0, -1, "Wait... is something happening?", "asks whether something is happening")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 lead alone harvest first", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {2},
     .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "What on earth is going on here?!", "asks in horror what is going on here")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 follower alone trap first", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {1},
     .lines = {spoken(2, 3500, 0, -1, "Hello? Is somebody there?", "calls out whether somebody is there")},
     .stands = {at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 follower alone harvest first", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {1},
     .harvest = true,
     .lines = {spoken(2, 3500, 0, -1, "Th-this can't be real...", "stammers in disbelief")},
     .stands = {at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 alone trap later", .wave = 2, .scene = Scene::trap, .group = 1, .dead = {1}, .later = true,
     .stands = {at(2, -1, Attrctd, "attack")}},
    {.name = "w2 g2 pair trap first", .wave = 2, .scene = Scene::trap, .group = 2,
     .lines = {spoken(3, 3500, 0, -1, "Damn it!", "a curse")},
     .stands = {at(3, -1, Attrctd, "attack"), at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 pair trap later", .wave = 2, .scene = Scene::trap, .group = 2, .later = true,
     .lines = {spoken(3, 3500, 0, -1, "Shit, not this again!", "a curse (another line)")},
     .stands = {at(3, -1, Attrctd, "attack"), at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 pair harvest first", .wave = 2, .scene = Scene::trap, .group = 2, .harvest = true,
     .lines = {spoken(3, 3500, 0, -1, "What... what is...", "a stunned exclamation trailing off")},
     .stands = {at(3, -1, Attrctd, "attack"), at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 lead alone trap first", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {4},
     .lines = {spoken(3, 3500, 0, -1, "Damn it!", "a curse")},
     .stands = {at(3, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 lead alone harvest first", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {4},
     .harvest = true,
     .lines = {spoken(3, 3500, 0, -1, "What... what is...", "a stunned exclamation trailing off")},
     .stands = {at(3, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 follower alone trap first", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {3},
     .lines = {spoken(4, 3500, 0, -1, "Um... hello?", "a hesitant call")},
     .stands = {at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 follower alone harvest first", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {3},
     .harvest = true,
     .lines = {spoken(4, 3500, 0, -1, "Oh my God!", "a shocked exclamation")},
     .stands = {at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 alone harvest later", .wave = 2, .scene = Scene::trap, .group = 2, .dead = {3}, .later = true,
     .harvest = true,
     .stands = {at(4, +1, Attrctd, "attack")}},
    // The joined group's trap reaction.
    {.name = "w2 joined trap first", .wave = 2, .scene = Scene::trap,
     .lines = {spoken(1, 3500, 0, -1, "What's happening?!", "a startled outcry at what is happening")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 joined trap later", .wave = 2, .scene = Scene::trap, .later = true,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack")}},
    {.name = "w2 joined harvest first", .wave = 2, .scene = Scene::trap, .harvest = true,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Th-this is madness!", "a stammered cry that this is madness")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 joined two trap first", .wave = 2, .scene = Scene::trap, .dead = {1, 3},
     .lines = {spoken(2, 3500, 0, -1, "What's happening?!", "a startled outcry at what is happening")},
     .stands = {at(2, +1, Attrctd, "attack"), at(4, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 joined lone trap first", .wave = 2, .scene = Scene::trap, .dead = {1, 2, 4},
     .lines = {spoken(3, 3500, 0, -1, "What's happening?!", "a startled outcry at what is happening")},
     .stands = {at(3, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 joined lone harvest first", .wave = 2, .scene = Scene::trap, .dead = {1, 2, 4}, .harvest = true,
     .lines = {spoken(3, 3500, 0, -1, "I don't believe it...", "disbelief at the sight")},
     .stands = {at(3, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    // Trap conclusions apart.
    {.name = "w2 g1 trap end both first", .wave = 2, .scene = Scene::trap_end, .group = 1,
     .lines = {spoken(2, 3500, kBubbleWrap, 1, "So the rumour is true. We have to find out what is really going on here.",
                      "the rumour is true; they must find out what is really going on")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w2 g1 trap end both later", .wave = 2, .scene = Scene::trap_end, .group = 1, .later = true,
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w2 g1 lead mourns", .wave = 2, .scene = Scene::trap_end, .group = 1, .dies = {2},
     .lines = {spoken(1, 3500, 0, -1, "No! Wake up! I swear I'll find out what is going on!",
                      "cries out to the body, vows to find out what is going on")},
     .stands = {at(1, -1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g1 follower mourns", .wave = 2, .scene = Scene::trap_end, .group = 1, .dies = {1},
     .lines = {spoken(2, 2000, 0, -1, "Don't die on me! I'll go on, I promise!",
                      "pleads with the fallen not to die, vows to go on")},
     .stands = {at(2, -1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g1 partner fell elsewhere", .wave = 2, .scene = Scene::trap_end, .group = 1, .dead = {2},
     .stands = {at(1, -1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w2 g2 trap end both first", .wave = 2, .scene = Scene::trap_end, .group = 2,
     .lines = {spoken(3, 3500, kBubbleWrap, 3, "The story was true after all... We have to find out what's going on.",
                      "shock that the story is true after all; they must find out")},
     .stands = {at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w2 g2 lead mourns waiting", .wave = 2, .scene = Scene::trap_end, .group = 2, .dies = {4},
     .lines = {spoken(3, 3500, 0, -1, "Somebody help! Please!", "calls for help")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm, .walks_on = false},
    {.name = "w2 g2 lead mourns alone", .wave = 2, .scene = Scene::trap_end, .group = 2, .dead = {1, 2}, .dies = {4},
     .lines = {spoken(3, 3500, 0, -1, "Somebody help! Please!", "calls for help")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g2 follower mourns waiting", .wave = 2, .scene = Scene::trap_end, .group = 2, .dies = {3},
     .lines = {spoken(4, 2000, 0, -1, "No, no, no... I can't... my body won't move!",
                      "panics; it cannot move its body (group 1 lives)")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm, .walks_on = false},
    {.name = "w2 g2 follower mourns alone", .wave = 2, .scene = Scene::trap_end, .group = 2, .dead = {1, 2},
     .dies = {3},
     .lines = {spoken(4, 2000, 0, -1, "No, no, no...", "panics")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    // The joined trap conclusion: somebody died, who is left, first or later.
    {.name = "w2 joined trap end loss pair first", .wave = 2, .scene = Scene::trap_end, .dies = {4},
     .lines = {spoken(2, 3500, 0, -1, "No! Don't die, please!", "pleads with the fallen not to die"),
               spoken(1, 3500, 260, -1, "W-we have to get over it... and find out what is going on here!",
                      "stammers that they must get over it and find out what is going on")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end loss pair later", .wave = 2, .scene = Scene::trap_end, .dies = {4}, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "Damn this place!", "a curse"),
               spoken(2, 3500, 0, -1, "I-it's all right... we'll be fine...", "stammering reassurance")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end loss lone first", .wave = 2, .scene = Scene::trap_end, .dead = {1, 2}, .dies = {4},
     .lines = {spoken(3, 3500, 0, -1, "No... this isn't happening!", "a shocked denial")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end loss lone later", .wave = 2, .scene = Scene::trap_end, .dead = {1, 2}, .dies = {4},
     .later = true,
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "I won't quit before I find the truth!",
                      "refuses to quit before finding the truth")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end no loss pair first", .wave = 2, .scene = Scene::trap_end,
     .lines = {spoken(1, 3500, 0, -1, "S-so what we heard is true... but we need answers.",
                      "stammers that what they heard is true, but they need answers")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"),
                at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end no loss pair later", .wave = 2, .scene = Scene::trap_end, .later = true,
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"),
                at(4, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w2 joined trap end no loss lone first", .wave = 2, .scene = Scene::trap_end, .dead = {1, 2, 4},
     .lines = {spoken(3, 3500, 0, -1, "Damn! I'm not quitting now!", "curses and refuses to quit")},
     .stands = {at(3, -1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined trap end no loss lone later", .wave = 2, .scene = Scene::trap_end, .dead = {1, 2, 4},
     .later = true,
     .stands = {at(3, -1, Calm, "standby")},
     .after = Status::Calm},
    // Amulet approaches.
    {.name = "w2 joined amulet first", .wave = 2, .scene = Scene::amulet,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "That stained thing is a trap, I'm sure of it!",
                      "the stained object is taken for a trap")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 joined amulet later", .wave = 2, .scene = Scene::amulet, .later = true,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack")}},
    {.name = "w2 joined lone amulet first", .wave = 2, .scene = Scene::amulet, .dead = {1, 2, 4},
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "That stained thing is a trap, I'm sure of it!",
                      "the stained object is taken for a trap")},
     .stands = {at(3, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 pair amulet first", .wave = 2, .scene = Scene::amulet, .group = 1,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Those stains... we have to smash that thing!",
                      "the stain convinces it the object must be smashed")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 lead alone amulet first", .wave = 2, .scene = Scene::amulet, .group = 1, .dead = {2},
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "That thing is covered in stains... it scares me.",
                      "the stained object alarms it")},
     .stands = {at(1, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 follower alone amulet first", .wave = 2, .scene = Scene::amulet, .group = 1, .dead = {1},
     .lines = {spoken(2, 3500, kBubbleWrap, -1, "I smell blood... this must be a trap.",
                      "a blood smell makes it suspect a trap")},
     .stands = {at(2, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g1 pair amulet later", .wave = 2, .scene = Scene::amulet, .group = 1, .later = true,
     .stands = {at(1, +1, Attrctd, "standby"), at(2, -1, Attrctd, "attack")}},
    {.name = "w2 g2 pair amulet first", .wave = 2, .scene = Scene::amulet, .group = 2,
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "Careful, it could be a trap!", "warns the partner of a trap")},
     .stands = {at(3, -1, Attrctd, "attack"), at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 lead alone amulet first", .wave = 2, .scene = Scene::amulet, .group = 2, .dead = {4},
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "What is this thing? It looks menacing.",
                      "puzzles over the menacing object")},
     .stands = {at(3, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w2 g2 follower alone amulet first", .wave = 2, .scene = Scene::amulet, .group = 2, .dead = {3},
     .lines = {spoken(4, 3500, kBubbleWrap, -1, "Whoa! I won't fall for a trap like that!",
                      "startled, vows not to fall for a trap")},
     .stands = {at(4, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    // Amulet conclusions.
    {.name = "w2 joined amulet end no loss", .wave = 2, .scene = Scene::amulet_end,
     .stands = {at(1, +1, Calm, "attack"), at(2, +1, Calm, "attack"), at(3, +1, Calm, "attack"),
                at(4, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w2 joined amulet end first loss", .wave = 2, .scene = Scene::amulet_end, .dies = {4},
     .lines = {spoken(2, 3500, 0, -1, "Hold on! Stay with me!", "a plea to a fallen comrade to stay alive"),
               spoken(1, 3500, kBubbleWrap, -1, "W-we have to pull ourselves together and keep digging.",
                      "a stammered urging to pull together and keep investigating")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined amulet end later loss", .wave = 2, .scene = Scene::amulet_end, .dies = {4}, .later = true,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "C-calm down, everyone. We can do this.",
                      "a stammered attempt to calm the others")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 joined amulet end lone loss", .wave = 2, .scene = Scene::amulet_end, .dead = {1, 2}, .dies = {4},
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "No! I won't give up on this story now!",
                      "a shocked refusal to abandon the investigation")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g1 amulet end both", .wave = 2, .scene = Scene::amulet_end, .group = 1,
     .stands = {at(1, +1, Calm, "attack"), at(2, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w2 g1 amulet lead mourns", .wave = 2, .scene = Scene::amulet_end, .group = 1, .dies = {2},
     .lines = {spoken(1, 2000, kBubbleWrap, -1, "Damn it... I swear I'll get to the bottom of this!",
                      "a shaken curse and an oath to get to the bottom of it")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g1 amulet follower mourns", .wave = 2, .scene = Scene::amulet_end, .group = 1, .dies = {1},
     .lines = {spoken(2, 2000, kBubbleWrap, -1, "Damn it... I swear I'll get to the bottom of this!",
                      "a shaken curse and an oath to get to the bottom of it")},
     .stands = {at(2, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w2 g1 amulet partner fell elsewhere", .wave = 2, .scene = Scene::amulet_end, .group = 1, .dead = {2},
     .stands = {at(1, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w2 g2 amulet mourns waiting", .wave = 2, .scene = Scene::amulet_end, .group = 2, .dies = {4},
     .lines = {spoken(3, 2000, kBubbleWrap, -1, "No, no... I'm so scared I can't even move!",
                      "panic, and the cry that it is frozen with fear")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm, .walks_on = false},
    {.name = "w2 g2 amulet mourns alone", .wave = 2, .scene = Scene::amulet_end, .group = 2, .dead = {1, 2},
     .dies = {3},
     .lines = {spoken(4, 2000, 0, -1, "No, no, no!", "the same panic, without the cry about being frozen")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    // Monster battles and their ends.
    {.name = "w2 joined monster", .wave = 2, .scene = Scene::monster,
     .lines = {spoken(1, 1400, 0, -1, "No way!", "a short cry of disbelief"),
               spoken(2, 1400, 0, -1, "Is that what killed the wardens?!",
                      "asks whether this creature killed the wardens"),
               spoken(3, 1400, 0, -1, "I can't believe my eyes!", "cannot believe what it sees"),
               spoken(4, 1400, 0, -1, "KYAAA!", "a scream")},
     .stands = {at(1, -1, Panic), at(2, -1, Panic), at(3, -1, Panic), at(4, -1, Panic)},
     .during = Status::Panic},
    {.name = "w2 g1 monster", .wave = 2, .scene = Scene::monster, .group = 1,
     .lines = {spoken(1, 1400, 0, -1, "No way!", "a short cry of disbelief"),
               spoken(2, 1400, 0, -1, "Is that what killed the wardens?!",
                      "asks whether this creature killed the wardens")},
     .stands = {at(1, -1, Panic), at(2, -1, Panic)},
     .during = Status::Panic},
    {.name = "w2 g2 monster", .wave = 2, .scene = Scene::monster, .group = 2,
     .lines = {spoken(3, 1400, 0, -1, "I can't believe my eyes!", "cannot believe what it sees"),
               spoken(4, 1400, 0, -1, "KYAAA!", "a scream")},
     .stands = {at(3, -1, Panic), at(4, +1, Panic)},
     .during = Status::Panic},
    {.name = "w2 joined monster end killed pair", .wave = 2, .scene = Scene::monster_end, .dies = {1},
     .lines = {spoken(3, 3500, 0, -1, "No! Not you too!", "cries out over the fallen companion"),
               spoken(2, 3500, 260, -1, "We have to get over it and find out what is going on!",
                      "urges the others to get over it and find out what is going on")},
     .stands = {at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w2 joined monster end killed lone", .wave = 2, .scene = Scene::monster_end, .dead = {2, 3}, .dies = {1},
     .lines = {spoken(4, 3500, kBubbleWrap, -1, "I can't give up now. I must find the truth.",
                      "cannot give up now, must find the truth")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w2 joined monster end none killed", .wave = 2, .scene = Scene::monster_end,
     .lines = {spoken(2, 3500, kBubbleWrap, -1, "Was that the thing that killed the wardens?",
                      "asks whether that was the thing that killed the wardens")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"),
                at(4, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w2 joined monster end none killed lone", .wave = 2, .scene = Scene::monster_end, .dead = {1, 2, 3},
     .lines = {spoken(4, 3500, kBubbleWrap, -1, "Was that the thing that killed the wardens?",
                      "asks whether that was the thing that killed the wardens")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w2 g1 monster end both", .wave = 2, .scene = Scene::monster_end, .group = 1,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Was that the thing that killed all those wardens?",
                      "asks whether that was the thing that killed all those wardens")},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w2 g1 monster lead mourns", .wave = 2, .scene = Scene::monster_end, .group = 1, .dies = {2},
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "No... I have to find out what's going on here!",
                      "shock, then resolve to find out what is going on")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Sad, .after = Status::Calm},
    {.name = "w2 g1 monster follower mourns", .wave = 2, .scene = Scene::monster_end, .group = 1, .dies = {1},
     .lines = {spoken(2, 3500, kBubbleWrap, -1, "Please don't die! I'll find out what's going on, I swear!",
                      "begs the companion not to die, then the same resolve")},
     .stands = {at(2, +1, Calm, "standby")},
     .during = Status::Sad, .after = Status::Calm},
    {.name = "w2 g1 monster partner fell elsewhere", .wave = 2, .scene = Scene::monster_end, .group = 1, .dead = {2},
     .stands = {at(1, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w2 g2 monster end both", .wave = 2, .scene = Scene::monster_end, .group = 2,
     .lines = {spoken(3, 3500, 0, -1, "A monster! Is that why the wardens died?",
                      "a monster: is this why the wardens died")},
     .stands = {at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w2 g2 monster lead mourns waiting", .wave = 2, .scene = Scene::monster_end, .group = 2, .dies = {4},
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "No... my body won't move!", "panic: its body will not move")},
     .stands = {at(3, -1, Sad, "standby")},
     .during = Status::Sad, .after = Status::Sad, .walks_on = false},
    {.name = "w2 g2 monster lead mourns alone", .wave = 2, .scene = Scene::monster_end, .group = 2, .dead = {1, 2},
     .dies = {4},
     .lines = {spoken(3, 3500, 0, -1, "No!", "the same panic, a short cry only")},
     .stands = {at(3, +1, Calm, "standby")},
     .during = Status::Sad, .after = Status::Calm},
    {.name = "w2 g2 monster follower mourns waiting", .wave = 2, .scene = Scene::monster_end, .group = 2, .dies = {3},
     .lines = {spoken(4, 4000, kBubbleWrap, -1, "What... what do I do? Somebody help me!",
                      "bewildered, calls for help, terrified")},
     .stands = {at(4, -1, Sad, "standby")},
     .during = Status::Sad, .after = Status::Sad, .walks_on = false},
    {.name = "w2 g2 monster follower mourns alone", .wave = 2, .scene = Scene::monster_end, .group = 2, .dead = {1, 2},
     .dies = {3},
     .lines = {spoken(4, 4000, 0, -1, "Huh?", "a single bewildered word")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Sad, .after = Status::Calm},
    // Locked doors, the crazed reporter, the join, the game over.
    {.name = "w2 g1 locked", .wave = 2, .scene = Scene::locked, .group = 1,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Hey, you two! Open this door right now!",
                      "protests at the other group, demands the door be opened")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w2 g1 locked follower alone", .wave = 2, .scene = Scene::locked, .group = 1, .dead = {1},
     .lines = {spoken(2, 3500, kBubbleWrap, -1, "Hey, you two! Open this door right now!",
                      "protests at the other group, demands the door be opened")},
     .stands = {at(2, -1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w2 g2 locked", .wave = 2, .scene = Scene::locked, .group = 2,
     .lines = {spoken(3, 3500, 0, -1, "Locked?", "a one-word puzzled question about the door")},
     .stands = {at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w2 g2 locked follower alone", .wave = 2, .scene = Scene::locked, .group = 2, .dead = {3},
     .lines = {spoken(4, 3500, 0, -1, "Locked?", "a one-word puzzled question about the door")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w2 crazy", .wave = 2, .scene = Scene::crazy, .group = 1,
     .lines = {spoken(1, 1400, 0, -1, "Stop it! Snap out of it!", "shouts at the crazed visitor"),
               spoken(2, 1400, 0, -1, "What happened to you?!", "cries out in dismay at the crazed visitor's state")},
     .stands = {at(1, +1, Panic, "attack"), at(2, +1, Panic, "attack")},
     .during = Status::Panic},
    {.name = "w2 join all", .wave = 2, .scene = Scene::join,
     .lines = {spoken(1, 3500, 0, -1, "Are you both all right?", "asks whether both are all right"),
               spoken(3, 3500, 0, -1, "Yeah.", "a short assent"),
               spoken(1, 4500, kBubbleWrap, -1, "From now on we stay together.",
                      "proposes that from now on they stay together")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(4, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm, .carried = true},
    {.name = "w2 join follower fell", .wave = 2, .scene = Scene::join, .dead = {4},
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "What happened?! Where is the other one?",
                      "alarmed, asks what happened"),
               spoken(3, 3500, kBubbleWrap, -1, "Something attacked us out of nowhere...",
                      "tells in fear of a sudden attack"),
               spoken(1, 4500, kBubbleWrap, -1, "It's all right now. Come on, let's move, quickly.",
                      "reassures and urges to move on quickly")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w2 join lead fell", .wave = 2, .scene = Scene::join, .dead = {3},
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "What happened?! Where is the other one?",
                      "alarmed, asks what happened"),
               spoken(4, 3500, kBubbleWrap, -1, "Something attacked us out of nowhere...",
                      "tells in fear of a sudden attack"),
               spoken(1, 4500, kBubbleWrap, -1, "It's all right now. Come on, let's move, quickly.",
                      "reassures and urges to move on quickly")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(4, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w2 join none", .wave = 2, .scene = Scene::join, .dead = {3, 4},
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "No... all of them... I swear I'll find out what is going on here!",
                      "despairs and vows to find out what is going on")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w2 join speaker 2", .wave = 2, .scene = Scene::join, .dead = {1},
     .lines = {spoken(2, 3500, 0, -1, "Are you both all right?", "asks whether both are all right"),
               spoken(3, 3500, 0, -1, "Yeah.", "a short assent"),
               spoken(2, 4500, kBubbleWrap, -1, "From now on we stay together.",
                      "proposes that from now on they stay together")},
     .stands = {at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"), at(4, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w2 joined game over", .wave = 2, .scene = Scene::game_over,
     .lines = {spoken(1, 1000, 0, -1, "This place is creepy...", "a frightened exclamation about the place"),
               spoken(2, 1000, 0, -1, "Is that a coffin?!", "a startled question on seeing the coffin"),
               spoken(3, 1000, 0, -1, "Wh-what... what is...", "stammers in confusion"),
               spoken(4, 1000, 0, -1, "Huh?", "a one-word bewildered grunt")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(4, -1, Calm, "standby")}},
    {.name = "w2 g1 game over", .wave = 2, .scene = Scene::game_over, .group = 1,
     .lines = {spoken(1, 1000, 0, -1, "This place is creepy...", "a frightened exclamation about the place"),
               spoken(2, 1000, 0, -1, "Is that a coffin?!", "a startled question on seeing the coffin")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")}},
    {.name = "w2 g2 game over", .wave = 2, .scene = Scene::game_over, .group = 2,
     .lines = {spoken(3, 1000, 0, -1, "Wh-what... what is...", "stammers in confusion"),
               spoken(4, 1000, 0, -1, "Huh?", "a one-word bewildered grunt")},
     .stands = {at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")}},

    // ------------------------------------------------------------ wave 3, the wardens
    {.name = "w3 intro", .wave = 3, .scene = Scene::intro,
     .lines = {spoken(1, 4500, kBubbleWrap, -1, "Listen up. The search for the runaway prisoners is over.",
                      "the search for runaway prisoners is over"),
               spoken(1, 3500, kBubbleWrap, -1, "New orders: we catch the culprit hiding inside.",
                      "new orders: catch the culprit who hides inside"),
               spoken(1, 4500, kBubbleWrap, -1, "Someone in there murdered our brothers, the wardens who came before us.",
                      "someone inside murdered their fellow wardens"),
               spoken(1, 4500, kBubbleWrap, -1, "We were wrong to blame the runaways for those murders.",
                      "they were wrong to blame the runaways"),
               spoken(1, 4500, kBubbleWrap, -1, "Now we know it: another culprit is hiding in this place.",
                      "another culprit is hiding here"),
               spoken(1, 4500, kBubbleWrap, -1, "The operation starts now. Move!", "the operation starts now"),
               spoken(1, 5500, kBubbleWrap, -1, "Wreck whatever you find in there. Fan out, two teams!",
                      "wreck whatever they find, and fan out")},
     .stands = {at(1, -1, Calm), at(2, -1, Calm), at(3, -1, Calm), at(4, +1, Calm), at(5, +1, Calm)},
     .after = Status::Calm, .bh_in_last = 0},
    {.name = "w3 joined trap first", .wave = 3, .scene = Scene::trap,
     .lines = {spoken(1, 3500, 0, -1, "Watch out, everyone!", "a warning shout to the others")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack"), at(5, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined trap later", .wave = 3, .scene = Scene::trap, .later = true,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack"), at(5, +1, Attrctd, "attack")}},
    {.name = "w3 joined harvest first", .wave = 3, .scene = Scene::trap, .harvest = true,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "What kind of sick bastard would make a thing like this?!",
                      "disgust at whoever made this")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack"), at(5, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined three trap first", .wave = 3, .scene = Scene::trap, .dead = {2, 4},
     .lines = {spoken(1, 3500, 0, -1, "Watch out, everyone!", "a warning shout to the others")},
     .stands = {at(1, +1, Attrctd, "attack"), at(3, +1, Attrctd, "attack"), at(5, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined lone trap first", .wave = 3, .scene = Scene::trap, .dead = {1, 2, 3, 4},
     .stands = {at(5, -1, Attrctd, "attack")}},
    {.name = "w3 joined lone harvest first", .wave = 3, .scene = Scene::trap, .dead = {1, 2, 3, 4}, .harvest = true,
     .stands = {at(5, -1, Attrctd, "attack")}},
    {.name = "w3 g1 trap first", .wave = 3, .scene = Scene::trap, .group = 1,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack")}},
    {.name = "w3 g1 harvest first", .wave = 3, .scene = Scene::trap, .group = 1, .harvest = true,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack")}},
    {.name = "w3 g2 trap first", .wave = 3, .scene = Scene::trap, .group = 2,
     .stands = {at(4, -1, Attrctd, "attack"), at(5, +1, Attrctd, "attack")}},
    {.name = "w3 joined trap end loss", .wave = 3, .scene = Scene::trap_end, .dies = {5},
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"),
                at(4, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g1 trap end", .wave = 3, .scene = Scene::trap_end, .group = 1,
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g1 trap end loss", .wave = 3, .scene = Scene::trap_end, .group = 1, .dies = {3},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g2 trap end both", .wave = 3, .scene = Scene::trap_end, .group = 2,
     .stands = {at(4, +1, Calm, "standby"), at(5, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g2 lead mourns waiting", .wave = 3, .scene = Scene::trap_end, .group = 2, .dies = {5},
     .lines = {spoken(4, 3500, 0, -1, "I'll wait for the squad...",
                      "resolves to wait for reinforcements (group 1 lives)")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm, .walks_on = false},
    {.name = "w3 g2 lead mourns alone", .wave = 3, .scene = Scene::trap_end, .group = 2, .dead = {1, 2, 3}, .dies = {5},
     .lines = {spoken(4, 3500, 0, -1, "Damn it all!", "only curses (group 1 gone)")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w3 g2 follower mourns waiting", .wave = 3, .scene = Scene::trap_end, .group = 2, .dies = {4},
     .lines = {spoken(5, 3500, 0, -1, "I'll wait for the squad...",
                      "resolves to wait for reinforcements (group 1 lives)")},
     .stands = {at(5, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm, .walks_on = false},
    {.name = "w3 g2 follower mourns alone", .wave = 3, .scene = Scene::trap_end, .group = 2, .dead = {1, 2, 3},
     .dies = {4},
     .lines = {spoken(5, 3500, 0, -1, "Damn it all!", "only curses (group 1 gone)")},
     .stands = {at(5, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w3 joined amulet", .wave = 3, .scene = Scene::amulet,
     .lines = {spoken(1, 3500, 0, -1, "Over here! Help me smash it!",
                      "calls the others over to help destroy the thing")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack"), at(5, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined amulet later", .wave = 3, .scene = Scene::amulet, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "Over here! Help me smash it!",
                      "calls the others over to help destroy the thing")},
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack"),
                at(4, -1, Attrctd, "attack"), at(5, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined two amulet", .wave = 3, .scene = Scene::amulet, .dead = {1, 3, 4},
     .lines = {spoken(2, 3500, 0, -1, "Over here! Help me smash it!",
                      "calls the others over to help destroy the thing")},
     .stands = {at(2, +1, Attrctd, "attack"), at(5, -1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w3 joined lone amulet", .wave = 3, .scene = Scene::amulet, .dead = {1, 2, 3, 4},
     .stands = {at(5, -1, Attrctd, "attack")}},
    {.name = "w3 g1 amulet", .wave = 3, .scene = Scene::amulet, .group = 1,
     .stands = {at(1, +1, Attrctd, "attack"), at(2, +1, Attrctd, "attack"), at(3, -1, Attrctd, "attack")}},
    {.name = "w3 g2 amulet", .wave = 3, .scene = Scene::amulet, .group = 2,
     .stands = {at(4, -1, Attrctd, "attack"), at(5, +1, Attrctd, "attack")}},
    {.name = "w3 joined amulet end loss", .wave = 3, .scene = Scene::amulet_end, .dies = {5},
     .stands = {at(1, +1, Calm), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"), at(4, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g1 amulet end", .wave = 3, .scene = Scene::amulet_end, .group = 1,
     .stands = {at(1, +1, Calm, "attack"), at(2, +1, Calm, "attack"), at(3, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w3 g2 amulet end mourns", .wave = 3, .scene = Scene::amulet_end, .group = 2, .dead = {1, 2, 3},
     .dies = {5},
     .stands = {at(4, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 joined monster", .wave = 3, .scene = Scene::monster,
     .lines = {spoken(1, 1400, 0, -1, "Hngh?!", "a startled gasp"),
               spoken(2, 1400, 0, -1, "What in the...", "amazement"),
               spoken(3, 1400, 0, -1, "Oh no...", "dismay"),
               spoken(4, 1400, 0, -1, "Damn you!", "a curse"),
               spoken(5, 1400, 0, -1, "What is that?!", "a shocked question")},
     .stands = {at(1, -1, Panic), at(2, -1, Panic), at(3, -1, Panic), at(4, -1, Panic), at(5, -1, Panic)},
     .during = Status::Panic},
    {.name = "w3 g1 monster", .wave = 3, .scene = Scene::monster, .group = 1,
     .lines = {spoken(1, 1400, 0, -1, "AAAAH!", "a scream"),
               spoken(2, 1400, 0, -1, "Hh-!", "a short gasp"),
               spoken(3, 1400, 0, -1, "By God!", "an oath")},
     .stands = {at(1, -1, Panic), at(2, -1, Panic), at(3, -1, Panic)},
     .during = Status::Panic},
    {.name = "w3 g2 monster", .wave = 3, .scene = Scene::monster, .group = 2,
     .lines = {spoken(4, 1400, 0, -1, "Damn you!", "a curse"),
               spoken(5, 1400, 0, -1, "What is that?!", "a shocked question")},
     .stands = {at(4, -1, Panic), at(5, +1, Panic)},
     .during = Status::Panic},
    {.name = "w3 joined monster end", .wave = 3, .scene = Scene::monster_end,
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby"),
                at(4, +1, Calm, "standby"), at(5, +1, Calm, "standby")},
     .after = Status::Calm},
    {.name = "w3 g2 monster end both", .wave = 3, .scene = Scene::monster_end, .group = 2,
     .stands = {at(4, +1, Calm, "standby"), at(5, +1, Calm, "standby")},
     .after = Status::Calm, .within_ms = 200},
    {.name = "w3 g1 monster end both", .wave = 3, .scene = Scene::monster_end, .group = 1,
     .stands = {at(1, +1, Calm, "standby"), at(2, +1, Calm, "standby"), at(3, +1, Calm, "standby")},
     .after = Status::Calm, .within_ms = 200},
    {.name = "w3 g2 monster lead mourns waiting", .wave = 3, .scene = Scene::monster_end, .group = 2, .dies = {5},
     .lines = {spoken(4, 3500, kBubbleWrap, -1, "Help! Somebody help! I'll hold here until the squad comes!",
                      "calls for help, resolves to wait for the squad (group 1 lives)")},
     .stands = {at(4, -1, Panic, "standby")},
     .during = Status::Panic, .after = Status::Panic, .walks_on = false},
    {.name = "w3 g2 monster lead mourns alone", .wave = 3, .scene = Scene::monster_end, .group = 2, .dead = {1, 2, 3},
     .dies = {5},
     .lines = {spoken(4, 3500, 0, -1, "Damn it all!", "only curses (group 1 gone)")},
     .stands = {at(4, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w3 g2 monster follower mourns waiting", .wave = 3, .scene = Scene::monster_end, .group = 2, .dies = {4},
     .lines = {spoken(5, 4000, kBubbleWrap, -1, "Help! Somebody help! I'll hold here until the squad comes!",
                      "calls for help, resolves to wait for the squad (group 1 lives)")},
     .stands = {at(5, -1, Panic, "standby")},
     .during = Status::Panic, .after = Status::Panic, .walks_on = false},
    {.name = "w3 g2 monster follower mourns alone", .wave = 3, .scene = Scene::monster_end, .group = 2,
     .dead = {1, 2, 3}, .dies = {4},
     .lines = {spoken(5, 4000, 0, -1, "Damn it all!", "only curses (group 1 gone)")},
     .stands = {at(5, +1, Calm, "standby")},
     .during = Status::Panic, .after = Status::Calm},
    {.name = "w3 g1 locked", .wave = 3, .scene = Scene::locked, .group = 1,
     .lines = {spoken(1, 3500, kBubbleWrap, -1, "Did those two lock themselves in?!",
                      "wonders whether the other two locked themselves in")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w3 g1 locked last alone", .wave = 3, .scene = Scene::locked, .group = 1, .dead = {1, 2},
     .lines = {spoken(3, 3500, kBubbleWrap, -1, "Did those two lock themselves in?!",
                      "wonders whether the other two locked themselves in")},
     .stands = {at(3, -1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w3 g2 locked", .wave = 3, .scene = Scene::locked, .group = 2,
     .lines = {spoken(4, 3500, 0, -1, "Huh?", "one puzzled word")},
     .stands = {at(4, +1, Calm, "standby"), at(5, +1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w3 g2 locked follower alone", .wave = 3, .scene = Scene::locked, .group = 2, .dead = {4},
     .lines = {spoken(5, 3500, 0, -1, "Huh?", "one puzzled word")},
     .stands = {at(5, +1, Calm, "standby")},
     .during = Status::Calm},
    {.name = "w3 crazy", .wave = 3, .scene = Scene::crazy, .group = 1,
     .lines = {spoken(1, 1400, 0, -1, "Good God!", "horror"),
               spoken(2, 1400, 0, -1, "Stop it! That's an order!", "orders the crazed comrade to stop"),
               spoken(3, 1400, kBubbleWrap, -1, "Hey, what's wrong with you? Snap out of i-",
                      "a worried call to the comrade that breaks off")},
     .stands = {at(1, +1, Panic, "attack"), at(2, +1, Panic, "attack"), at(3, +1, Panic, "attack")},
     .during = Status::Panic},
    {.name = "w3 join all", .wave = 3, .scene = Scene::join,
     .lines = {spoken(1, 3500, 0, -1, "Anything on your side?", "asks the two for news"),
               spoken(4, 4500, 0, -1, "Nothing. Not a trace.", "no news"),
               spoken(1, 3500, kBubbleWrap, -1, "From now on we keep together.", "from now on they keep together")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(4, -1, Calm, "standby"), at(5, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm, .carried = true},
    {.name = "w3 join one fell", .wave = 3, .scene = Scene::join, .dead = {5},
     .lines = {spoken(1, 3500, 0, -1, "Where is the other one?!", "shocked, asks about the fallen comrade"),
               spoken(4, 4500, kBubbleWrap, -1, "Something attacked us... I don't know what it was!",
                      "tells of an attack by a creature he cannot name"),
               spoken(1, 3500, kBubbleWrap, -1, "Keep close to us from now on.", "bids him keep close from now on")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(4, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w3 join door opener fell", .wave = 3, .scene = Scene::join, .dead = {4},
     .lines = {spoken(1, 3500, 0, -1, "Where is the other one?!", "shocked, asks about the fallen comrade"),
               spoken(5, 4500, kBubbleWrap, -1, "Something attacked us... I don't know what it was!",
                      "tells of an attack by a creature he cannot name"),
               spoken(1, 3500, kBubbleWrap, -1, "Keep close to us from now on.", "bids him keep close from now on")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(5, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w3 join none", .wave = 3, .scene = Scene::join, .dead = {4, 5},
     .lines = {spoken(1, 3500, 0, -1, "Damn it!", "curses"),
               spoken(1, 3500, kBubbleWrap, -1, "Whoever did this will pay, I swear it!", "damns whoever did it")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby")},
     .during = Status::Regrouped, .after = Status::Calm},
    {.name = "w3 joined game over", .wave = 3, .scene = Scene::game_over,
     .lines = {spoken(1, 1000, 0, -1, "What is this?!", "a shocked question"),
               spoken(2, 1000, 0, -1, "Nobody here...?", "wonders at finding nobody there"),
               spoken(3, 1000, 0, -1, "A coffin?!", "a shocked question"),
               spoken(4, 1000, 0, -1, "No way...", "disbelief"),
               spoken(5, 1000, 0, -1, "This can't be...", "disbelief")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby"),
                at(4, -1, Calm, "standby"), at(5, -1, Calm, "standby")}},
    {.name = "w3 g1 game over", .wave = 3, .scene = Scene::game_over, .group = 1,
     .lines = {spoken(1, 1000, 0, -1, "What is this?!", "a shocked question"),
               spoken(2, 1000, 0, -1, "Nobody here...?", "wonders at finding nobody there"),
               spoken(3, 1000, 0, -1, "A coffin?!", "a shocked question")},
     .stands = {at(1, -1, Calm, "standby"), at(2, -1, Calm, "standby"), at(3, -1, Calm, "standby")}},
    {.name = "w3 g2 game over", .wave = 3, .scene = Scene::game_over, .group = 2,
     .lines = {spoken(4, 1000, 0, -1, "No way...", "disbelief"),
               spoken(5, 1000, 0, -1, "This can't be...", "disbelief")},
     .stands = {at(4, +1, Calm, "standby"), at(5, +1, Calm, "standby")}},

    // ------------------------------------------------------------ wave 4, the detective
    {.name = "w4 intro", .wave = 4, .scene = Scene::intro,
     .lines = {spoken(1, 4500, kBubbleWrap, -1, "In a place like this, tales of ghosts and demons spread fast.",
                      "in such a place ghost and demon stories spread fast"),
               spoken(1, 4500, kBubbleWrap, -1, "But mark my words: a human is behind this dirty trick, nothing mystical.",
                      "a human, nothing mystical, is behind a dirty trick"),
               spoken(1, 3500, 0, -1, "I'll put an end to this con man.", "vows to put an end to this con man")},
     .stands = {at(1, 0, Calm)},
     .after = Status::Calm, .bh_in_last = 1},
    {.name = "w4 trap first", .wave = 4, .scene = Scene::trap,
     .lines = {spoken(1, 3500, 0, -1, "This room looks different.", "the room's layout looks different"),
               spoken(1, 3500, 0, -1, "A blood stain...", "notes a blood stain"),
               spoken(1, 3500, 0, -1, "The door! So the trick begins.", "the door is closing, the trick is under way"),
               spoken(1, 3500, 0, -1, "Dangerous. I'll deal with it first.",
                      "judges it dangerous, will deal with it first")},
     .stands = {at(1, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w4 trap later", .wave = 4, .scene = Scene::trap, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "Another dirty trick!", "exclaims at the dirty trick")},
     .stands = {at(1, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w4 harvest first", .wave = 4, .scene = Scene::trap, .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "A dangerous murderer is about.", "a dangerous murderer is about"),
               spoken(1, 3500, kBubbleWrap, -1, "I swear I will bring this criminal to justice!",
                      "swears to bring the criminal to justice"),
               spoken(1, 3500, 0, -1, "This criminal fights dirty!", "the criminal fights dirty")},
     .stands = {at(1, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w4 harvest later", .wave = 4, .scene = Scene::trap, .later = true, .harvest = true,
     .lines = {spoken(1, 3500, 0, -1, "Er...", "a short hesitant word")},
     .stands = {at(1, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w4 trap end first", .wave = 4, .scene = Scene::trap_end,
     .lines = {spoken(1, 3500, 0, -1, "Blast, I forgot my drugs.", "regrets having forgotten his drugs"),
               spoken(1, 3500, 0, -1, "This trap must have a control room.", "the trap must have a control room"),
               spoken(1, 4500, kBubbleWrap, -1, "There is no evil here. Rule out the impossible, and what remains is the truth!",
                      "denies any evil here; cites his maxim on the impossible ruled out")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w4 trap end later", .wave = 4, .scene = Scene::trap_end, .later = true,
     .lines = {spoken(1, 3500, 0, -1, "If only I had brought my drugs...", "wishes he had brought the drugs")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Attrctd, .after = Status::Calm},
    {.name = "w4 amulet first", .wave = 4, .scene = Scene::amulet,
     .lines = {spoken(1, 3500, 0, -1, "Now, look at that.", "calls attention to the thing"),
               spoken(1, 3500, kBubbleWrap, -1, "The trigger of a trap, no doubt. I shall destroy it.",
                      "takes it for a trap's trigger, resolves to destroy it")},
     .stands = {at(1, +1, Attrctd, "attack")},
     .during = Status::Attrctd},
    {.name = "w4 amulet later", .wave = 4, .scene = Scene::amulet, .later = true,
     .stands = {at(1, +1, Attrctd, "attack")}},
    {.name = "w4 amulet end", .wave = 4, .scene = Scene::amulet_end,
     .stands = {at(1, +1, Calm, "attack")},
     .after = Status::Calm},
    {.name = "w4 monster", .wave = 4, .scene = Scene::monster,
     .lines = {spoken(1, 1400, 0, -1, "No... that can't be!", "cries out in disbelief")},
     .stands = {at(1, -1, Panic)},
     .during = Status::Panic},
    {.name = "w4 monster end", .wave = 4, .scene = Scene::monster_end,
     .lines = {spoken(1, 3000, 0, -1, "Steady, old boy. Steady...", "tries to calm his nerves"),
               spoken(1, 4500, kBubbleWrap, -1, "That was only a man in make-up and a costume. Nothing more.",
                      "insists it was a human in make-up and costume")},
     .stands = {at(1, +1, Calm, "standby")},
     .during = Status::Relieved, .after = Status::Calm},
    {.name = "w4 game over", .wave = 4, .scene = Scene::game_over,
     .lines = {spoken(1, 2000, kBubbleWrap, -1, "There's nothing here but... wh-what?!",
                      "starts to say there is nothing there, breaks off in shock")},
     .stands = {at(1, +1, Calm, "standby")}},
};

// Gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing case would be shown as a dump of the struct's bytes instead of its name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Plays one row. play() enters the level, brings the wave to the state the row asks for and runs
// the scene; fall(), seen_before(), episode_in() and join() are its steps. What was said is left
// in ear, which is cleared whenever the part just played should not count. The ASSERT_ macros in
// these helpers leave only the helper they stand in, not its caller, so play() may go on a little
// after a failure; the test body looks for that before it compares anything.
class LineTableLevel11 : public SplitLineTable<Level11Test, Row> {
protected:
    // The waves that come in as two groups. It decides both who belongs to a group number and
    // whether play() has to join the groups first, so a further wave with two groups has to be
    // added here and in members_of().
    static bool split(int wave) { return wave == 2 || wave == 3; }
    // Members are numbered from 1 and listed whether alive or dead; callers that need the living
    // filter the result. The lists run in rising order, and front() and back() are used on them as
    // the first and last of a group.
    Who members_of(int wave, int g) const override {
        // Group 0 means the whole wave, and so does any group number in a wave that doesn't split:
        // members_of(1, 2) is simply everybody in wave 1.
        if (!split(wave) || g == 0) return one_to(n_of(wave));
        // Wave 2 is four strong, two to a group. Any number but 1 is taken as group 2.
        if (wave == 2) return g == 1 ? Who{1, 2} : Who{3, 4};
        // Reached by wave 3 alone, since unsplit waves and wave 2 have returned above. Its groups
        // are uneven, three and two, so the last of group 2 is 5 here against 4 in wave 2.
        return g == 1 ? Who{1, 2, 3} : Who{4, 5};
    }
    // Every one still standing at work (none standing: nothing to wait for).
    static bool attacking(const Who& who) { return living(who).empty() || all_at_work(who); }

    // The dead killed and their last words over.
    void fall(const Who& dead) {
        // With nobody to kill, no frame is stepped and no time passes: the scene goes on from the
        // very state it was in. play() can therefore call this for every row, with or without
        // deaths.
        if (dead.empty()) return;
        // All of them go down in the same frame, so rows with several dead don't depend on the
        // order of the list.
        kill(dead);
        // Gives the game one frame to act on the deaths. Asked straight away, quiet() could find
        // silence simply because the last words hadn't begun, and they would then run into the
        // scene.
        plat::step_frame();
        // Waits until the fallen have nothing more to say, for up to 8000 ms. Running out of time
        // is a fatal failure, but it ends this function only; the caller goes on until the test
        // body notices.
        ASSERT_TRUE(run_until([&] { return quiet(dead); }, 8000));
    }
    // Whatever the wave has met before, for a scene that is not its first.
    void seen_before(const Row& r) {
        // The state is changed directly here, for the most part, instead of playing a first
        // episode: that would cost time and leave visitors hurt or moved before the scene that
        // counts.
        auto& s = gs();
        // Group 2 has a record of met traps of its own, while group 1 and the joined group (0)
        // share the other. Marked in the wrong one, the trap would still count as the group's
        // first and the row would hear the first-time line.
        auto& seen = r.group == 2 ? s.trap_triggered_group2 : s.trap_triggered;
        // The slot has to go with the trap play() builds for the same row: 10 beside
        // "blood_harvest", 6 beside "death_spike". The two are remembered apart, so a group that
        // has met one still reacts to the other as new.
        if (r.scene == Scene::trap) seen[r.harvest ? 10 : 6] = true;
        // For a conclusion it is the talk after a trap that counts as first or later, not the kind
        // of trap. It is kept by group, hence gid(), and the trap in the scene itself can stay
        // unmet.
        if (r.scene == Scene::trap_end) groups::mark_first_trap_talk(gid());
        // At an amulet's end "later" is about losses: it stands for somebody having been killed at
        // an amulet before. "w2 joined amulet end first loss" and "later loss" both have 4 die and
        // differ only in this flag, yet the first has two speakers and the second one.
        if (r.scene == Scene::amulet_end) s.killed_in_amulet = true;
        // Unlike the other scenes, this one isn't settled by a single flag: an amulet is really
        // broken, and the traces of that are then cleared away so that only the experience
        // remains.
        if (r.scene == Scene::amulet) {
            // Another amulet broken.
            s.amulet_madness_healthbar.health = 0.0;
            // The empty bar takes effect when frames are run, so the break has to be over before
            // its traces are wiped; wiped first, they would come back with these frames.
            plat::step_frames(3);
            // Drops what the break has put in the news, so that the group is stirred by the amulet
            // it is about to meet and not by the one just gone.
            forget_news();
            // Likewise for the draws the groups have taken towards an amulet: one left over could
            // send them after the broken amulet while the row brings them to another.
            groups::forget_amulet_draws();
            // Whatever that stirred is said and over.
            run_until([] { return quiet(one_to(6)); }, 10000);
            // Up to ten seconds of play may have gone by while the talk died down, so the visitors
            // are held again here, before episode_in() brings the row's group to the amulet. The
            // lines spoken meanwhile are thrown away by the ear.clear() that follows in play().
            hold_all();
        }
    }
    // The row's group at the trap or the amulet in `room`: heard until it
    // strikes, for the reaction; else up to its blows, unheard, its fallen
    // fallen, and the thing brought down by `end`.
    template <class End>
    void episode_in(int room, bool reaction, End end) {
        // The members asked about below are those of this row's group, the dead included;
        // attacking() sets the dead aside by itself. In "w2 g1 lead alone trap first" members()
        // still names 1 and 2, but only 1 has to be at work.
        const Row& r = row();
        // The trap or amulet is already in place when the group arrives: amulets are placed before
        // the wave starts and the trap is built just before this call. The reaction thus begins
        // with the arrival.
        bring_to(room);
        // True for the trap and amulet scenes, false for their _end scenes. Both run up to the
        // same point, the group's blows, and part there.
        if (reaction) {
            // The lines come before the blows, so waiting for the blows hears the whole reaction
            // however many lines it has: four in "w4 trap first", none in "w1 amulet later". The
            // 20000 ms leave room for the longest.
            step_until([&] { return attacking(members()); }, 20000);
            // A little longer, so that the stances are taken with the group well into its work and
            // not in the frame it began.
            step_for(200);
            // Leaves before end() is called: the trap or amulet stays standing, the row's dies
            // list isn't used, and the group is still Attrctd when the stances are compared.
            return;
        }
        // Fatal, because a conclusion means nothing unless the group was at work. Waiting for all
        // the living to strike also makes sure that those about to die are taking part in the
        // episode.
        ASSERT_TRUE(run_until([&] { return attacking(members()); }, 20000));
        // Killed at the thing itself, after the blows began and before it breaks, which is what
        // makes it a loss in this episode. Those in r.dead fell before it and are not mourned. For
        // an empty list nothing happens and no time passes.
        fall(r.dies);
        // Forgets the reaction's lines and the last words of the fallen, so that the row lists the
        // conclusion alone. It has to stand before end(), or the first line of the conclusion
        // could be lost.
        ear.clear();
        // Only sets the thing's state; no frame is run here. The conclusion plays out while play()
        // waits for the group to be handed back.
        end();
    }
    // The split wave's groups brought together, the lead nearest the far
    // member and those after it nearest the near one, where the row says
    // so: heard until they are one group and the first of them calm.
    void join() {
        // The joining is the scene here, so play() has skipped join_in(), which the other joined
        // rows use to get it over with beforehand.
        auto& s = gs();
        const Row& r = row();
        // Middle of the room. The places below are offsets from it, so they hold wherever the room
        // lies and whatever its width, as long as it reaches at least 120 to the left and 60 to
        // the right.
        const double c = (layout::room_left(kJoinRoom) + layout::room_right(kJoinRoom)) / 2;
        // Both groups are put in one room so that they meet at once. Only the living are placed:
        // in "w2 join none" 3 and 4 are dead, the second list is empty, and group 1 finds nobody.
        put_in(kJoinRoom, living(members_of(r.wave, 1)), 1);
        put_in(kJoinRoom, living(members_of(r.wave, 2)), 2);
        // Filled in only for a carried row, and read only under the same condition further down.
        double far_target = 0;
        // Without this the visitors stay where put_in() left them, and the row looks at what is
        // said and not at who runs where.
        if (r.carried) {
            // Both members have to be alive, for front() and back() to stand for the near and the
            // far one: 3 and 4 in wave 2, 4 and 5 in wave 3.
            const Who g2 = members_of(r.wave, 2);
            // The lead, 10 right of the middle, is 50 from the far member at c + 60 and 130 from
            // the near one at c - 120, so the far one is the closer of the two to it.
            s.enemy[1]->x = c + 10;
            // The others of group 1 go to the left: 2 to c - 90 and, in wave 3, 3 to c - 95. They
            // are 30 and 25 from the near member but 150 and 155 from the far one. If each ran to
            // whoever is closest, they would part from the lead, which is what the check at the
            // end would show.
            for (int i : members_of(r.wave, 1))
                if (i != 1) s.enemy[i]->x = c - 80 - 5 * i;
            // The near member, placed beyond the followers of group 1 so that they are much closer
            // to it than the lead is.
            s.enemy[g2.front()]->x = c - 120;
            // The far member, on the other side of the lead. In both split waves group 2 has two
            // members, so this is never the one placed on the line before.
            s.enemy[g2.back()]->x = c + 60;
            // The left edge of the far member, the side the runners come from. Read after the
            // member has been moved and before any frame runs: sooner it would give the old place,
            // later perhaps one it had walked to.
            far_target = s.enemy[g2.back()]->bounds().xMin;
        }
        // The groups must have become one within a second. Waiting for this first keeps the next
        // wait from being met by a visitor who is still Calm from before the meeting.
        ASSERT_TRUE(step_until([&] { return !s.enemy_group_separated; }, 1000));
        // While the talk goes on the speakers are Regrouped, so the first of them being Calm marks
        // its end. It is the first one living, not always 1: in "w2 join speaker 2" it is 2.
        ASSERT_TRUE(step_until([&] { return has_status(alive().front(), Status::Calm); }, 20000));
        // Asked only once the talk is over, when the runners have long arrived.
        if (r.carried) {
            // The lead is checked with the others. It shows that the lead ran to the far member,
            // and the rest that they came to the same point, although the near member stood closer
            // to them.
            for (int i : members_of(r.wave, 1)) {
                // Within 3 of the point. EXPECT_ carries on after a miss, so one run names each
                // runner that stopped elsewhere.
                EXPECT_NEAR(s.enemy[i]->x, far_target, 3) << "runner " << i;
            }
        }
    }

    // The order of the steps is what gives a row its meaning: place amulets and monster, start the
    // wave, pass the intro, join the groups, kill the dead, mark what was seen before, forget what
    // was heard, and only then stage the scene. Moving the deaths ahead of the join, or the last
    // ear.clear() ahead of either, would mix other branches' lines into the row.
    void play(const Row& r) {
        auto& s = gs();
        // All three amulets are placed, whatever the scene, so the level is set up alike for all
        // rows. The amulet scenes are played in kAmuletRoom; rooms 13 and 14 hold the other two,
        // one of which seen_before() can break.
        enter_and_place_amulets(kAmuletRoom, 13, 14);
        // Summoned before the wave starts, and only for the rows that meet it; in the others no
        // monster can wander into the scene and set off its cries.
        if (r.scene == Scene::monster || r.scene == Scene::monster_end) summon(kImp, kMonsterPost);
        // From here the wave is under way, so whatever has to be placed by taps is placed above
        // this line.
        start_row_wave();
        // The intro is heard as it comes, so it leaves before skip_intro(). The row's dead, group
        // and later have no effect here.
        if (r.scene == Scene::intro) {
            // Starts from an empty record, so that the count of lines heard can be held against
            // the row's own count below.
            ear.clear();
            // The condition below is asked again and again while the last line stands; this keeps
            // the blood harvest check to a single look. It is captured by reference, so its value
            // lasts from one call to the next.
            bool checked = false;
            // The condition does two jobs: it tells when the intro is over, and on its way it
            // takes the one look at the blood harvest that has to fall while the last line is up.
            hear_intro(
                [&] {
                    // Taken afresh at each call, as the record grows while the intro runs.
                    const auto& h = ear.heard();
                    // Equal counts mean the last expected line has come up: in wave 1, with four
                    // lines, that is the fourth. A value of -1 in the row skips the look
                    // altogether.
                    if (!checked && h.size() == r.lines.size() && r.bh_in_last >= 0) {
                        // Set before the comparison, so a mismatch is reported once and not again
                        // at every later call.
                        checked = true;
                        // Turns the row's 0 or 1 into false or true. For wave 2 the eighth line
                        // must be up with the harvest not yet started; for wave 4 it must have
                        // started by the third.
                        EXPECT_EQ(s.blood_harvest_start, r.bh_in_last == 1) << "the blood harvest in the last line";
                    }
                    // Over once the last line is no longer up. The >= lets the wait end even if
                    // more lines come than the row lists, leaving the difference for expect_row()
                    // to report. The count is tested first and every intro row lists lines, so
                    // back() is not asked of an empty record.
                    return h.size() >= r.lines.size() && !h.back().up();
                },
                500);
            // Nothing is killed, built or handed back after an intro; the test body goes straight
            // on to comparing.
            return;
        }
        // For every other scene the intro only gets in the way. The visitors are held a step after
        // it, so they don't wander off to a room of their own choosing before they are brought to
        // the row's.
        skip_intro(1500, Held::after_a_step);
        // Rows for the joined group join at full strength, with the deaths after it. In "w3 joined
        // lone trap first" 5 is therefore the last of a joined group, not a member of group 2 that
        // never met the others, and reacts as such. The join room is none of the rooms the scenes
        // use.
        if (split(r.wave) && r.group == 0 && r.scene != Scene::join) join_in(kJoinRoom, 20000);
        // After the join, so that the losses don't change what is said at the meeting, and before
        // the scene, so that the survivors start it without mourning.
        fall(r.dead);
        // After the deaths, since in a later amulet scene this runs the game on for a while, and
        // the dead should have no part in that.
        if (r.later) seen_before(r);
        // Everything up to here was preparation: the join's talk, last words and whatever a broken
        // amulet stirred. Only what follows is held against the row.
        ear.clear();
        // The scenes that break out of this go on to the check below the switch, which picks out
        // the three _end scenes; join and game_over return on their own.
        switch (r.scene) {
            case Scene::trap:
            // Shares everything with the reaction but the flag passed on below, so that the
            // conclusion follows from the same trap in the same room.
            case Scene::trap_end:
                // Trap 1, the same number as in trap_currentHP[1] below; the two have to change
                // together. Built this late, it can't be met before the row's group is brought to
                // it.
                build_trap(1, kTrapRoom, r.harvest ? "blood_harvest" : "death_spike");
                // The last argument is called for trap_end only, when the group is striking and
                // the row's victims have fallen. With no health left the trap is finished without
                // waiting for the group to wear it down.
                episode_in(kTrapRoom, r.scene == Scene::trap, [&] { s.trap_currentHP[1] = 0.0; });
                break;
            case Scene::amulet:
            case Scene::amulet_end:
                // Left with 1.0 instead of nothing, so that the group's own blows finish it, as
                // they are already striking by then. The amulet in seen_before() is emptied
                // outright because nobody is at work on it.
                episode_in(kAmuletRoom, r.scene == Scene::amulet, [&] { amulet_bar(Amulet::Destruction).health = 1.0; });
                break;
            case Scene::monster:
            case Scene::monster_end: {
                // The monster was summoned to this room at the start, so arriving is enough to
                // begin the battle.
                bring_to(kMonsterRoom);
                // The battle is recorded by group, so a separate group is asked about under its
                // own number. This stands in play() itself, so a miss leaves the scene at once
                // with nothing more staged.
                ASSERT_TRUE(step_until([&] { return s.monster_battle_parallel[gid()]; }, 3000)) << "the monster meets them";
                // The reaction ends here, with the battle still on and the visitors in Panic.
                if (r.scene == Scene::monster) {
                    // The cries last 1400 ms, so 1600 sees them out. In "w3 joined monster" five
                    // of them have to fit in that time, so they come together rather than one
                    // after another.
                    step_for(1600);
                    break;
                }
                // Lets the start of the battle pass, so that its cries are not still coming once
                // the record is cleared on the next line.
                run_until([] { return !gs().monster_exclamation_mark; }, 2000);
                // The cries belong to the monster rows. Cleared before anyone dies, so that the
                // conclusion's lines are all kept.
                ear.clear();
                // Whether the monster itself does the killing makes the two branches: the joined
                // rows leave it to the monster, the separate groups have their victims killed
                // directly.
                if (r.group == 0) {
                    // The monster's own kill: the door opener it goes for.
                    for (int d : r.dies) s.enemy_currentHP[d] = 1.0;
                    // Waits for the monster's blows to take the last health point of each victim.
                    // With nobody in the list all_of() is true at once, so the "none killed" rows
                    // pass straight through.
                    ASSERT_TRUE(run_until([&] { return std::all_of(r.dies.begin(), r.dies.end(), is_dead); }, 5000));
                } else {
                    // No waiting for last words as in fall(): the battle is still going on. With
                    // an empty list, as in the "both" rows, nobody dies.
                    kill(r.dies);
                    // One frame for the deaths to take effect before the living are counted and
                    // the monster is brought down.
                    plat::step_frame();
                }
                // Those left standing a stride apart, so that any walk to
                // each other would take its time.
                if (r.dies.empty() && r.group != 0) {
                    // Only for separate groups that lost nobody in this battle. Someone dead from
                    // before is not in the list, so "w2 g1 monster partner fell elsewhere" has one
                    // entry and nothing to move.
                    const Who left = alive();
                    // Measured from the first one's place: the second goes 150 to the right, the
                    // third 300. The loop starts at 1, so left[0] is read only when there are at
                    // least two.
                    for (size_t k = 1; k < left.size(); ++k) s.enemy[left[k]]->x = s.enemy[left[0]]->x + 150 * double(k);
                }
                // Comes last, with deaths and places settled. No frame runs between here and the
                // plat::now_ms() handed on below, so the row's within_ms counts from the monster's
                // fall.
                s.monster_healthbar.health = 0.0;
                break;
            }
            case Scene::locked:
                // The other group's trap room shut on their way.
                before_a_locked_door(r.group == 1 ? 2 : 4);
                // How long they take to reach the door isn't fixed, so the wait is for the first
                // line, not for a time. Each locked row lists one line; a silent one would run out
                // the 10000 ms and fail here.
                ASSERT_TRUE(step_until([&] { return !ear.heard().empty(); }, 10000));
                // The line lasts 3500 ms; 200 more see it over, so the stances are taken when the
                // talk has ended.
                step_for(3700);
                break;
            case Scene::crazy:
                // The crazed one is the last of group 2, 4 in wave 2 and 5 in wave 3, so group 1,
                // whose row this is, is whole and all its members can cry out.
                crazed_beside_group_1(8, members_of(r.wave, 2).back(), 30);
                // As with the monster, the cries last 1400 ms and come together, three of them in
                // wave 3.
                step_for(1600);
                break;
            case Scene::join:
                join();
                // join() has already waited until the first of them is Calm again, so there is
                // nothing left to wait for or hand back.
                return;
            case Scene::game_over:
                // The scene starts by itself once the group stands in the level's last room;
                // nothing is built or killed for it.
                bring_to(layout::last_room(false));
                // The longest game-over lines, in waves 1 and 4, last 2000 ms, and 200 more see
                // them over; those of waves 2 and 3 last 1000.
                step_for(2200);
                // There is no walking on after this, so the check below the switch does not apply.
                return;
            // Not reached, since the intro has returned above. It is listed so that the switch
            // names every scene and a compiler can still warn when a new one is missing.
            case Scene::intro:
                break;
        }
        // Reactions are left in the middle of their episode, and locked and crazed scenes have no
        // conclusion, so only these three can be asked whether the group was set free.
        if (r.scene == Scene::trap_end || r.scene == Scene::amulet_end || r.scene == Scene::monster_end) {
            // The conclusion plays out during this wait, so the row's lines are heard here. A
            // group that should go on has up to 20000 ms to walk again; one that should stay is
            // watched for 14000, far longer than its one line of at most 4000. The last argument
            // is 0 for most rows, which leaves the delay unchecked.
            expect_handed_back([&] { return walks_again(members(), gid()); }, r.walks_on,
                               r.walks_on ? 20000 : 14000, plat::now_ms(), r.within_ms);
        }
    }
};

TEST_P(LineTableLevel11, Row) {
    // A reference is enough: gtest keeps the parameter alive as long as the test runs.
    const Row& r = GetParam();
    play(r);
    // An ASSERT_ that failed in play() or a helper has only left that function. Without this stop
    // the table would be compared with a half-played scene, and the real failure buried under
    // others that follow from it.
    if (HasFatalFailure()) return;
    // Asked after the scene, so those who died in it are no longer among the ones whose status
    // counts. In the intro nobody has fallen and both groups are still together, so the whole wave
    // is taken.
    const Who who = r.scene == Scene::intro ? everyone() : alive();
    // The same list serves twice: once for the status while speaking, once for the one at the end.
    // In "w2 g1 lead mourns" it is 1 alone, who must be Attrctd during the cry and Calm
    // afterwards.
    expect_row(ear, r.lines, who, r.during, who, r.after);
    // After the lines, since both look at where play() stopped and no frame runs in between in
    // this body. It is checked even if the lines differ, as long as nothing failed fatally.
    expect_stands(r.stands);
}

// ValuesIn() copies the table, one test for each row, so adding a row to it is all a new case
// needs.
INSTANTIATE_TEST_SUITE_P(Level11, LineTableLevel11, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Gtest accepts only letters, digits and underscores in these names,
                             // while the rows' names have spaces, so they go through
                             // case_name_of() first.
                             return row_name(info, case_name_of(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
