// A visitor in a walking pose moves: the next walk of a step taken while
// he still walks waits out its delay with him standing, and one stopped
// under way stands unless whoever stopped him poses him or keeps his pose
// (the first of a group the monster meets). Waves played by the runner's
// own commands, no spell cast, every visitor watched after every frame as
// the storm rows watch them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/visitor_poses.h"
#include "tests/waves/held_watch.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

struct Case {
    const char* name;
    Row row;
    const char* script;  // commands, ';' between them
    int watched_s;       // played on after the script, watched
};

const Case kCases[] = {
    // Level 11 wave 3: the group's next step starts while visitor 2 still
    // walks; his new walk waits a second before it sets off.
    {"next_step_while_he_walks",
     {11, 3, 2, "next_step_while_he_walks", "assets/progress/default.json"},
     "frames 1;tap amulet_button[1];frames 1;tap room[2];frames 1;tap amulet_button[2];frames 1;tap room[6];"
     "frames 1;tap amulet_button[3];frames 1;tap room[11];frames 1;tap amulet_next_button;frames 1;"
     "tap build_button;frames 1;tap trap_card[2];frames 1;tap place_button;frames 1;tap room[8];frames 1;"
     "tap confirm_button;frames 1;tap build_button;frames 1;tap trap_card[1];frames 1;tap place_button;frames 1;"
     "tap room[13];frames 1;tap confirm_button;frames 1;tap summon_button;frames 1;tap summon_card[1];frames 1;"
     "tap place_button;frames 1;tap room[16];frames 1;tap confirm_button;frames 1;tap start_button;wait 1500;"
     "tap skip_button;wait 19000",
     10},
    // Level 1 wave 4: the rangda's start stops the three on their way,
    // and stands the two who follow; the first keeps his walk, as his form
    // has it. (The madness amulet beside the rangda's room: a room holds
    // one thing.)
    {"stopped_by_the_monsters_start",
     {1, 4, 15, "stopped_by_the_monsters_start", "tests/waves/rich_progress.json"},
     "frames 5;tap amulet_button[2];frames 2;tap room[18];frames 2;tap amulet_button[3];frames 2;tap room[7];"
     "frames 2;tap amulet_button[1];frames 2;tap room[1];frames 2;tap amulet_next_button;frames 10;"
     "tap build_button;frames 2;tap trap_card[5];frames 2;tap place_button;frames 2;tap room[13];frames 2;"
     "tap confirm_button;frames 2;tap build_button;frames 2;tap trap_card[4];frames 2;tap place_button;frames 2;"
     "tap room[2];frames 2;tap confirm_button;frames 2;tap summon_button;frames 2;tap summon_card[3];frames 2;"
     "tap place_button;frames 2;tap room[6];frames 2;tap confirm_button;frames 2;tap start_button;frames 127;"
     "tap skip_button;frames 250",
     10},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WalkingPose : public RunnerRows, public ::testing::WithParamInterface<Case> {};

TEST_P(WalkingPose, AVisitorInAWalkingPoseMoves) {
    const Case& c = GetParam();
    RunnerGame g(c.row);
    HeldWatch watch(g, HeldWatch::Who::everyone);
    std::istringstream in(c.script);
    for (std::string line; std::getline(in, line, ';');) g.command(line);
    ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    g.frames(c.watched_s * 30);
    EXPECT_EQ(watch.fault(), "") << g.script();
    EXPECT_EQ(watch.holds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Waves, WalkingPose, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Level 17 wave 2 on its own progress with spells that cost nothing: the
// leader has walked on into the lord's room, the two behind him wait in
// room 19 to set off, and Wrath kills the last of them. The step is over
// for the living, the leader's walk with it: he stands where it stopped,
// as the next one waits for the one behind him to walk in.
TEST_F(WalkingPose, ALeaderInTheLordsRoomStandsWhenAKillAtItsDoorEndsHisStep) {
    RunnerGame g({17, 2, 938511, "kill_at_the_lords_door", free_spells_progress(17)});
    HeldWatch watch(g, HeldWatch::Who::everyone);
    std::string script = "frames 5";
    for (const auto& [amulet, room] :
         {std::pair{Amulet::Destruction, 16}, {Amulet::Prosperity, 12}, {Amulet::Madness, 10}})
        script += ";tap " + card_name(amulet) + ";frames 2;tap " + room_word(room) + ";frames 2";
    script += ";tap amulet_next_button;frames 10;tap start_button;frames 45;tap skip_button;frames 1536";
    script += ";tap 58.2 654.5";  // the magic panel, at the first attack
    std::istringstream in(script);
    for (std::string line; std::getline(in, line, ';');) g.command(line);
    // The moment: the leader walks in the lord's room, the last of them
    // still waits in room 19 to set off.
    const auto& s = gs();
    for (int f = 0; f < 120 * 30 && !(s.enemy_room_pos[1] == 20 && s.enemy_room_pos[3] == 19 && is_alive(3) &&
                                      poses().shows(1, Seq::Walk) && poses().shows(3, Seq::Standby));
         ++f)
        g.frame();
    for (int k = 0; k < 50; ++k) {
        g.command("tap spell_button[1]");
        g.command("tap enemy[3]");
    }
    g.frame();
    ASSERT_TRUE(is_dead(3));
    ASSERT_EQ(gs().enemy_room_pos[1], 20) << "the leader is not in the lord's room";
    ASSERT_EQ(gs().game_state, Phase::LevelRunning);
    g.frames(10 * 30);
    EXPECT_EQ(watch.fault(), "") << g.script();
}

}  // namespace
}  // namespace castle::testing
