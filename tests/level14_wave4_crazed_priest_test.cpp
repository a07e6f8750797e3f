// Level 14's wave 4: the priest, apart, maddened by a crazy gas room in the
// very frame the high priest falls elsewhere. Nobody is left for him to turn
// on; the room that maddened him is still the one trap he met, and it makes
// one reaction, not one a second.
#include <string>
#include <vector>

#include "levels/level_14/level_14_wave_4_lines.h"
#include "tests/support/level14_fixture.h"

namespace castle::testing {
namespace level14_wave4_crazed_priest_test {

namespace l = level_14_lines::w4;
constexpr int kCrazyGas = 7;
constexpr int kGasRoom = 8, kFarRoom = 12;

class Level14Wave4CrazedPriestTest : public Level14Test {};

TEST_F(Level14Wave4CrazedPriestTest, MaddenedAsTheHighPriestFallsThePriestReactsToTheGasOnce) {
    auto& s = gs();
    enter_and_place_amulets(6, 14, 17);
    s.gold = 20000;
    build(kCrazyGas, kGasRoom);
    s.wave_number = 3;
    start();
    run_ms(1500);
    tap_skip();
    ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    plat::step_frame();
    put_in(kFarRoom, {1}, 1);
    put_in(kGasRoom, {2}, 2);

    // The reaction's lines and the turns of the priest's status, frame by frame.
    std::vector<std::string> lines;
    std::string showing;
    const auto listen = [&] {
        const std::string now = said(2);
        if (now != showing && !now.empty()) lines.push_back(now);
        showing = now;
    };
    ASSERT_TRUE(run_until([&] {
        listen();
        return has_status(2, Status::Crazy);
    }, 20000)) << wave_stand();
    // The high priest falls in the frame the gas takes the priest.
    kill({1});
    // The gas is spent sixteen seconds after it began: the encounter ends.
    const double end = plat::now_ms() + 18000;
    while (plat::now_ms() < end && s.game_state == Phase::LevelRunning) {
        plat::step_frame();
        listen();
        if (!is_dead(2)) s.enemy_currentHP[2] = s.enemy_healthpointmax[2];
    }
    ASSERT_TRUE(is_dead(1));
    int again = 0;
    for (const std::string& w : lines) again += w == l::kNotAgain;
    EXPECT_EQ(again, 0) << "the gas met once is not met again";
    // The reaction's one line, and the conclusion's once the gas is spent.
    std::string help = l::kHelpMe;  // he calls the high priest by name
    help.replace(help.find("{2}"), 3, s.enemy_name[1].value_or(""));
    const std::vector<std::string> once = {help, l::kFearForLife};
    EXPECT_EQ(lines, once) << [&] {
        std::string all;
        for (const std::string& w : lines) all += "  \"" + w + "\"\n";
        return all;
    }();
    // Handed back, he walks on alone.
    ASSERT_TRUE(run_until([] { return has_status(2, Status::Calm); }, 8000)) << wave_stand();
    EXPECT_TRUE(s.enemy_action_parallel[2] || plat::tween_running(s.enemy_transition[2]));
}

}  // namespace
}  // namespace castle::testing
