// The headless runner, run as the real program with scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "tests/support/castle_process.h"

namespace {

using castle::testing::json_lines;
using castle::testing::run_castle;
using castle::testing::RunResult;

TEST(Runner, BadScriptsStopWithStatus2NamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 2\nfly 3\n", "script line 2: unknown command \"fly\""},
        {"# comment\n\nframes x\n", "script line 3: \"x\" is not a whole number"},
        {"frames -1\n", "script line 1:"},
        {"tap 10\n", "script line 1: tap takes 2 argument(s)"},
        {"dump gold nothing_here\n", "script line 1: unknown game-state field \"nothing_here\""},
        {"key home\n", "script line 1: unknown key"},
        {"goto nowhere\n", "script line 1: no scene named \"nowhere\""},
        {"frames 1\nalert 1\n", "script line 2: no alert is open"},
    };
    for (const auto& c : cases) {
        const RunResult r = run_castle("--scene test_scene", c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " gave: " << r.out;
    }
}

TEST(Runner, BadOptionsStopWithStatus2) {
    for (const char* args : {"--level 3", "--seed abc", "--frobnicate"}) {
        const RunResult r = run_castle(args, "");
        EXPECT_EQ(r.status, 2) << args << ": " << r.out;
    }
}

TEST(Runner, FramesTapsAndDumps) {
    const RunResult r = run_castle("--scene test_scene",
                             "dump wave_number game_state\n"
                             "tap 100 400   # the walker\n"
                             "frames 1\n"
                             "wait 1000\n"
                             "dump wave_number\n"
                             "sounds\n"
                             "display\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto lines = json_lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["frame"], 0);
    EXPECT_EQ(lines[0]["scene"], "test_scene");
    EXPECT_EQ(lines[0]["state"]["wave_number"], 0);
    EXPECT_EQ(lines[0]["state"]["game_state"], "amulet_placement");
    EXPECT_EQ(lines[1]["frame"], 31);
    EXPECT_NEAR(lines[1]["ms"].template get<double>(), 1033.33, 0.01);
    EXPECT_EQ(lines[1]["state"]["wave_number"], 1);
    ASSERT_EQ(lines[2]["sounds"].size(), 1u);
    EXPECT_EQ(lines[2]["sounds"][0]["sound"], "sfx3");
    EXPECT_EQ(lines[3]["kind"], "group");
    EXPECT_FALSE(lines[3]["children"].empty());
}

TEST(Runner, DumpWithoutFieldsShowsTheWholeTable) {
    const RunResult r = run_castle("--scene test_scene", "dump\n");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto j = json_lines(r.out).at(0);
    for (const char* f : {"gold", "magic_blood", "skull", "game_state", "wave_number", "enemy", "enemy_status"})
        EXPECT_TRUE(j["state"].contains(f)) << f;
    EXPECT_TRUE(j["state"]["enemy"][0].is_null());
}

TEST(Runner, SameSeedSameRun) {
    const char* script = "wait 3000\ndisplay\n";
    EXPECT_EQ(run_castle("--scene test_scene --seed 5", script).out,
              run_castle("--scene test_scene --seed 5", script).out);
}

}  // namespace

namespace {

TEST(Runner, ProgressFileSetsFieldsAndBadOnesStopWithStatus2) {
    const std::string good = ::testing::TempDir() + "/good" + std::to_string(getpid()) + ".json";
    const std::string bad = ::testing::TempDir() + "/bad" + std::to_string(getpid()) + ".json";
    std::ofstream(good) << R"({"skull": 7, "castle_size_upgraded": true})";
    std::ofstream(bad) << R"({"skull": "many"})";
    const RunResult ok = run_castle("--scene test_scene --progress " + good, "dump skull castle_size_upgraded\n");
    ASSERT_EQ(ok.status, 0) << ok.out;
    const auto j = nlohmann::json::parse(ok.out);
    EXPECT_EQ(j["state"]["skull"], 7);
    EXPECT_EQ(j["state"]["castle_size_upgraded"], true);
    const RunResult no = run_castle("--scene test_scene --progress " + bad, "");
    EXPECT_EQ(no.status, 2);
    EXPECT_NE(no.out.find("skull"), std::string::npos) << no.out;
}

}  // namespace

namespace {

using nlohmann::json;

std::string progress_dir() { return plat::resource_path("assets/progress/"); }

// The three amulets placed, then the imp summoned by names at a level
// chosen up: a skull spent and a chosen level changed.
const char* const kImpSummoned =
    "frames 1\ntap amulet_button[1]\nframes 1\ntap room[2]\nframes 1\ntap amulet_button[2]\nframes 1\n"
    "tap room[18]\nframes 1\ntap amulet_button[3]\nframes 1\ntap room[19]\nframes 1\ntap amulet_next_button\n"
    "frames 1\ntap summon_button\nframes 1\ntap level_changer[1][2]\nframes 1\ntap summon_card[1]\nframes 1\n"
    "tap place_button\nframes 1\ntap room[9]\nframes 1\ntap confirm_button\nframes 1\n";

struct Entry {
    const char* name;
    std::string args;
    std::string script;  // up to the level's first frame
    std::string file;    // the progress the level must start from
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class LevelProgress : public ::testing::TestWithParam<Entry> {};

// Every progress field, as the level's first frame holds it, is the chosen
// file's: the level's own unless --progress names one, whichever way the
// level is entered, and whatever an earlier level left behind.
TEST_P(LevelProgress, ALevelStartsFromTheProgressChosenForIt) {
    const Entry& e = GetParam();
    const json want = nlohmann::json::parse(std::ifstream(progress_dir() + e.file));
    std::string dump = "dump";
    for (const auto& [field, value] : want.items()) dump += " " + field;
    const RunResult r = run_castle(e.args, e.script + "frames 1\n" + dump + "\n");
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
    const auto lines = json_lines(r.out);
    ASSERT_FALSE(lines.empty());
    const json& got = lines.back();
    EXPECT_EQ(got["scene"], "level_17");
    for (const auto& [field, value] : want.items()) EXPECT_EQ(got["state"][field], value) << field;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LevelProgress,
    ::testing::Values(
        Entry{"level_option", "--level 17", "", "level_17.json"},
        Entry{"at_a_later_wave", "--level 17 --wave 3", "", "level_17.json"},
        Entry{"progress_option_overrides", "--level 17 --progress " + progress_dir() + "default.json", "",
              "default.json"},
        Entry{"level_selection", "--scene level_select", "frames 1\ntap level_button[17]\n", "level_17.json"},
        Entry{"level_selection_with_progress_option",
              "--scene level_select --progress " + progress_dir() + "level_1.json", "frames 1\ntap level_button[17]\n",
              "level_1.json"},
        Entry{"after_another_level", "--level 10",
              std::string(kImpSummoned) + "key back\nframes 1\nalert 1\nframes 2\ntap level_button[17]\n",
              "level_17.json"}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

}  // namespace
