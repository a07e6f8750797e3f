// A level left, however it is left, leaves nothing of itself in the
// game-state table: what the level selection (or the level entered next)
// finds is a fresh table's values, but for the player's progress, which
// carries as play has left it. The real program, run on a player's script.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "platform/platform.h"
#include "state/progress.h"
#include "tests/support/case_name.h"
#include "tests/support/castle_process.h"

namespace castle::testing {
namespace {

using nlohmann::json;

const std::string kAmulets =
    "frames 1\ntap amulet_button[1]\nframes 1\ntap room[2]\nframes 1\ntap amulet_button[2]\nframes 1\n"
    "tap room[6]\nframes 1\ntap amulet_button[3]\nframes 1\ntap room[11]\nframes 1\ntap amulet_next_button\n"
    "frames 1\n";
// A killer pendulum, a gas room and an imp, each paid and confirmed.
const std::string kBuild = kAmulets +
                           "tap build_button\nframes 1\ntap trap_card[2]\nframes 1\ntap place_button\nframes 1\n"
                           "tap room[8]\nframes 1\ntap confirm_button\nframes 1\n"
                           "tap build_button\nframes 1\ntap trap_card[1]\nframes 1\ntap place_button\nframes 1\n"
                           "tap room[13]\nframes 1\ntap confirm_button\nframes 1\n"
                           "tap summon_button\nframes 1\ntap summon_card[1]\nframes 1\ntap place_button\nframes 1\n"
                           "tap room[16]\nframes 1\ntap confirm_button\nframes 1\n";
const std::string kMidWave = kBuild + "tap start_button\nwait 1500\ntap skip_button\nwait 20000\n";
// The last wave won by traps that kill at a blow.
const std::string kLastWaveWon = kBuild + "tap start_button\nwait 1500\ntap skip_button\nwait 600000\n";
const std::string kBackKey = "key back\nframes 1\nalert 1\nframes 10\n";
const std::string kDefault = "--progress " + plat::resource_path("assets/progress/default.json");

// A progress file whose traps kill at a blow.
std::string strong_traps() {
    const std::string path = ::testing::TempDir() + "/strong_traps" + std::to_string(getpid()) + ".json";
    std::ofstream(path) << R"({"trap_damage": [9999, 9999, 9999, 9999, 9999, 0, 0, 9999, 9999, 50],
                              "trap_healthpointmax": [99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999,
                                                      99999, 99999]})";
    return "--progress " + path;
}

// Where the progress after leaving comes from.
enum class Progress {
    AsLeft,  // as play left it, the moment before leaving
    Fresh,   // as the fresh run has it (skulls spent come back with the back key)
};

struct Way {
    std::string name;
    std::string args;     // the played run's
    std::string play;     // up to the moment before leaving
    std::string leave;    // the way of leaving, and the frames after it
    std::string fresh;    // the run whose table is the fresh one
    Progress progress;
};

std::vector<Way> ways() {
    const std::string level_1 = "--level 1 --seed 2 " + kDefault;
    const std::string selection = "--scene level_select " + kDefault;
    const std::string strong = strong_traps();
    return {
        {"the back key's OK in a wave", level_1, kMidWave, kBackKey, selection, Progress::Fresh},
        {"the back key's OK in the build phase", level_1, kBuild, kBackKey, selection, Progress::Fresh},
        {"the game-over picture tapped", "--level 1 --seed 1 " + kDefault,
         kAmulets + "tap start_button\nwait 600000\nframes 30\n", "tap game_over_picture\nframes 30\n", selection,
         Progress::AsLeft},
        // Its bonus paid in skulls, which the next level starts from.
        {"the level's end", "--level 10 --wave 4 --seed 3 " + strong, kLastWaveWon,
         "tap continue_button\nframes 60\n", "--scene level_select " + strong, Progress::AsLeft},
        {"the next level after the level's end", "--level 10 --wave 4 --seed 3 " + strong, kLastWaveWon,
         "tap continue_button\nframes 30\ntap level_button[11]\nframes 2\n", "--level 11 " + strong,
         Progress::AsLeft},
        {"goto another level from a wave", level_1, kMidWave, "goto level_10\nframes 2\n",
         "--level 10 " + kDefault, Progress::AsLeft},
        {"goto the same level from a wave", level_1, kMidWave, "goto level_1\nframes 2\n", "--level 1 " + kDefault,
         Progress::AsLeft},
        {"the next level from the selection", level_1, kMidWave, kBackKey + "tap level_button[10]\nframes 2\n",
         "--level 10 " + kDefault, Progress::Fresh},
        {"the same level entered again", level_1, kMidWave, kBackKey + "tap level_button[1]\nframes 2\n",
         "--level 1 " + kDefault, Progress::Fresh},
        // Without a progress file the next level starts from its own.
        {"the next level from the selection, each from its own progress", "--level 1 --seed 2", kMidWave,
         kBackKey + "tap level_button[10]\nframes 2\n", "--level 10", Progress::Fresh},
    };
}

json table_of(const std::string& out) {
    const auto lines = json_lines(out);
    return lines.empty() ? json() : lines.back()["state"];
}

class LeftLevelTable : public ::testing::TestWithParam<int> {
public:
    static std::string name(const ::testing::TestParamInfo<int>& info) {
        return row_name(info, case_name(ways()[static_cast<size_t>(info.param)].name));
    }
};

TEST_P(LeftLevelTable, HoldsAFreshTableButTheProgress) {
    const Way w = ways()[static_cast<size_t>(GetParam())];
    const RunResult played = run_castle(w.args, w.play + "dump\n" + w.leave + "dump\n");
    ASSERT_EQ(played.status, 0) << played.out;
    const auto lines = json_lines(played.out);
    ASSERT_EQ(lines.size(), 2u);
    const json& before = lines[0]["state"];
    const json& after = lines[1]["state"];
    // As the fresh run stands after as many frames as the leaving gives.
    const std::string frames = w.leave.substr(w.leave.rfind("frames"));
    const RunResult fresh_run = run_castle(w.fresh, frames + "dump\n");
    ASSERT_EQ(fresh_run.status, 0) << fresh_run.out;
    const json fresh = table_of(fresh_run.out);

    const std::vector<std::string> names = progress_field_names();
    const std::set<std::string> progress(names.begin(), names.end());
    std::vector<std::string> left;
    for (const auto& [field, value] : fresh.items()) {
        const json& kept = progress.count(field) && w.progress == Progress::AsLeft ? before.at(field) : value;
        if (after.at(field) != kept) left.push_back(field);
    }
    EXPECT_TRUE(left.empty()) << "not as a fresh table: " << ::testing::PrintToString(left) << "\n"
                              << (left.empty() ? "" : left[0] + ": " + after.at(left[0]).dump().substr(0, 400));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftLevelTable, ::testing::Range(0, static_cast<int>(ways().size())),
                         LeftLevelTable::name);

}  // namespace
}  // namespace castle::testing
