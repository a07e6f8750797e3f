// The runner for testing any wave: --wave, objects tapped by name, and one
// strict rule for every argument. All run as the real program on scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "state/progress.h"
#include "tests/support/castle_process.h"

namespace castle::testing {
namespace {

using nlohmann::json;

// Taps by name, a frame each as a player taps; with `shown`, the display
// after each.
std::string taps(std::initializer_list<const char*> names, bool shown = false) {
    std::string s;
    for (const char* n : names) s += std::string("tap ") + n + "\nframes 1\n" + (shown ? "display\n" : "");
    return s;
}

// The amulets in rooms 2, 18 and 19, then the next button: the build phase.
const std::string kAmulets = taps({"amulet_button[1]", "room[2]", "amulet_button[2]", "room[18]", "amulet_button[3]",
                                   "room[19]", "amulet_next_button"});

// The mid-game player's progress that the scripts below were written for,
// in place of the level's own.
std::string default_progress() { return " --progress " + plat::resource_path(kDefaultProgressFile); }

std::string progress_file(const std::string& tag, const std::string& body) {
    const std::string path = ::testing::TempDir() + "/" + tag + std::to_string(getpid()) + ".json";
    std::ofstream(path) << body;
    return path;
}

std::vector<json> dumps(const RunResult& r) {
    std::vector<json> v;
    for (auto& j : json_lines(r.out))
        if (j.contains("state")) v.push_back(j["state"]);
    return v;
}

// The names of every object shown in the run's display lines.
std::set<std::string> names_shown(const RunResult& r) {
    std::set<std::string> seen;
    std::function<void(const json&)> walk = [&](const json& o) {
        if (!o["visible"].get<bool>()) return;
        if (o["name"].is_string()) seen.insert(o["name"].get<std::string>());
        if (o.contains("children"))
            for (const auto& c : o["children"]) walk(c);
    };
    for (const auto& j : json_lines(r.out))
        if (j.contains("kind")) walk(j);
    return seen;
}

// ---------------------------------------------------------------- --wave

// Each wave of a level, entered as if the waves before it had been won with
// nothing built: the amulet phase as at the level's start, the level's own
// starting resources, and the start button starting that wave.
TEST(RunnerWave, EachWaveOpensTheAmuletPhaseAndTheStartButtonStartsIt) {
    const std::string script = "frames 1\ndump game_state wave_number gold magic_blood skull\n" + kAmulets +
                               "frames 1\ndump game_state\n" + taps({"start_button"}) +
                               "frames 1\ndump game_state wave_number scenario\n";
    for (int level : {1, 10}) {
        const RunResult fresh = run_castle("--level " + std::to_string(level), "frames 1\ndump gold magic_blood skull\n");
        ASSERT_EQ(fresh.status, 0) << fresh.out;
        const json start = dumps(fresh).at(0);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " wave " << k);
            const RunResult r = run_castle("--level " + std::to_string(level) + " --wave " + std::to_string(k), script);
            ASSERT_EQ(r.status, 0) << r.out;
            const auto d = dumps(r);
            ASSERT_EQ(d.size(), 3u) << r.out;
            EXPECT_EQ(d[0]["game_state"], "amulet_placement");
            EXPECT_EQ(d[0]["wave_number"], k - 1);
            for (const char* f : {"gold", "magic_blood", "skull"}) EXPECT_EQ(d[0][f], start[f]) << f;
            EXPECT_EQ(d[1]["game_state"], "trap_and_summon_placement");
            EXPECT_EQ(d[2]["game_state"], "level_running");
            EXPECT_EQ(d[2]["wave_number"], k);
            EXPECT_EQ(d[2]["scenario"], "wave_" + std::to_string(k));
        }
    }
}

// What the progress file gives comes on top of the level's own resources,
// whichever wave the level is entered at.
TEST(RunnerWave, TheProgressFileGivesTheSameResourcesAtAnyWave) {
    const std::string p = progress_file("rich", R"({"skull": 7, "castle_gold_upgraded": true})");
    const std::string script = "frames 1\ndump gold magic_blood skull\n";
    const RunResult plain = run_castle("--level 1" + default_progress(), script);
    const RunResult first = run_castle("--level 1 --progress " + p, script);
    const RunResult third = run_castle("--level 1 --wave 3 --progress " + p, script);
    ASSERT_EQ(third.status, 0) << third.out;
    const json a = dumps(plain).at(0), b = dumps(first).at(0), c = dumps(third).at(0);
    EXPECT_EQ(c, b);
    EXPECT_EQ(c["skull"], 7);
    EXPECT_DOUBLE_EQ(c["gold"].get<double>(), 1.25 * a["gold"].get<double>());
}

// ---------------------------------------------------------------- tap NAME

// A whole build phase and wave 1 of level 1 played by names only: the
// amulets (one chosen, dropped and chosen again), a trap's info panel and a
// placement cancelled, two traps, the level changer, a summon, the start
// and skip buttons, the magic panel opened once the intro has faded; the
// wave won, its result closed, a built trap's dialog answered No, then Yes,
// and wave 2 started.
// With `shown`, the display after every tap and now and then in the wave.
std::string level1_by_names(bool shown) {
    std::string wave;
    for (int i = 0; shown && i < 45; ++i) wave += "wait 2000\ndisplay\n";
    return "frames 1\n" + taps({"amulet_button[1]", "amulet_button[1]"}, shown) + "dump game_state\n" +
           taps({"amulet_button[1]", "room[2]", "amulet_button[2]", "room[18]", "amulet_button[3]", "room[19]",
                 "amulet_next_button"},
                shown) +
           "dump game_state room_container\n" +
           taps({"build_button", "trap_card[6]", "info_button", "back_button", "trap_card[6]", "place_button",
                 "cancel_button", "trap_card[6]", "place_button", "room[4]", "confirm_button",  // death spike
                 "build_button", "trap_card[1]", "place_button", "room[7]", "confirm_button",  // gas room
                 "summon_button", "level_changer[1][2]"},
                shown) +
           "dump monster_current_level\n" +
           taps({"level_changer[1][1]", "summon_card[1]", "place_button", "room[9]", "confirm_button"},  // imp
                shown) +
           "dump game_state room_container room_container_monster monster_summoned_level\n" +
           taps({"start_button"}, shown) + "dump game_state wave_number\nwait 1500\n" +
           taps({"skip_button"}, shown) + "wait 3000\n" + taps({"magic_button"}, shown) + wave +
           "wait 240000\ndump game_state enemy_status enemy_number\n" + taps({"continue_button"}, shown) +
           "dump game_state gold\n" + taps({"trap[2]"}, shown) + "dump confirmation_text\n" +
           taps({"confirmation_button[2]"}, shown) + "dump confirmation_window room_container\n" +
           taps({"trap[2]", "confirmation_button[1]"}, shown) + "dump confirmation_window room_container gold\n" +
           taps({"start_button"}, shown) +
           "dump game_state wave_number\n";
}

TEST(RunnerNames, ABuildPhaseAndWave1OfLevel1PlayedByNamesOnly) {
    const RunResult r = run_castle("--level 1" + default_progress(), level1_by_names(false));
    ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
    const auto d = dumps(r);
    ASSERT_EQ(d.size(), 11u);
    EXPECT_EQ(d[0]["game_state"], "amulet_placement");  // chosen, then dropped
    EXPECT_EQ(d[1]["game_state"], "trap_and_summon_placement");
    EXPECT_EQ(d[1]["room_container"][1], "destruction");  // index 1 first: room 2
    EXPECT_EQ(d[1]["room_container"][17], "prosperity");
    EXPECT_EQ(d[1]["room_container"][18], "madness");
    EXPECT_EQ(d[2]["monster_current_level"][0], 2);
    EXPECT_EQ(d[3]["game_state"], "trap_and_summon_placement");
    EXPECT_EQ(d[3]["room_container"][3], "death_spike");
    EXPECT_EQ(d[3]["room_container"][6], "gas_room");
    EXPECT_EQ(d[3]["room_container_monster"], 9);
    EXPECT_EQ(d[3]["monster_summoned_level"], 1);
    EXPECT_EQ(d[4]["game_state"], "level_running");
    EXPECT_EQ(d[4]["wave_number"], 1);
    EXPECT_EQ(d[5]["game_state"], "wave_result");
    EXPECT_EQ(d[5]["enemy_number"], 0);
    EXPECT_EQ(d[5]["enemy_status"][0], "Dead");
    EXPECT_EQ(d[5]["enemy_status"][1], "Dead");
    EXPECT_EQ(d[6]["game_state"], "trap_and_summon_placement");
    // The gas room's dialog: No keeps it, Yes recycles it.
    EXPECT_NE(d[7]["confirmation_text"]["text"].get<std::string>().find("Recycle"), std::string::npos);
    EXPECT_TRUE(d[8]["confirmation_window"].is_null());
    EXPECT_EQ(d[8]["room_container"][6], "gas_room");
    EXPECT_TRUE(d[9]["confirmation_window"].is_null());
    EXPECT_TRUE(d[9]["room_container"][6].is_null());  // the gas room recycled
    EXPECT_GT(d[9]["gold"].get<double>(), d[6]["gold"].get<double>());
    EXPECT_EQ(d[10]["game_state"], "level_running");
    EXPECT_EQ(d[10]["wave_number"], 2);
}

// Every object a player taps, and every visitor, is named in the display.
TEST(RunnerNames, EveryObjectAPlayerTapsCarriesItsName) {
    std::set<std::string> seen;
    // Each run's scenes, in the order its dumps saw them.
    auto add = [&](const std::string& args, const std::string& script) {
        const RunResult r = run_castle(args, script);
        EXPECT_EQ(r.status, 0) << args << ": " << r.out.substr(0, 2000);
        const auto n = names_shown(r);
        seen.insert(n.begin(), n.end());
        std::vector<std::string> scenes;
        for (const auto& j : json_lines(r.out))
            if (j.contains("scene")) scenes.push_back(j["scene"]);
        return scenes;
    };
    EXPECT_EQ(add("--scene level_select", "frames 1\ndisplay\n" + taps({"level_button[10]"}) + "dump wave_number\n"),
              std::vector<std::string>{"level_10"});
    const std::string big = progress_file("big", R"({"castle_size_upgraded": true})");
    add("--level 1 --progress " + big, "frames 1\ndisplay\n");
    add("--level 1", "frames 1\n" + kAmulets + taps({"summon_button"}) + "display\n" + taps({"build_button"}) +
                         "display\n");
    add("--level 1" + default_progress(), level1_by_names(true));
    add("--level 10 --wave 3", "frames 1\n" + kAmulets + taps({"start_button"}) + "wait 20000\ndisplay\n");
    // A wave left alone is lost: the game-over picture.
    EXPECT_EQ(add("--level 10 --wave 4", "frames 1\n" + kAmulets + taps({"start_button"}) +
                                             "wait 600000\ndump game_state\nwait 5000\ndisplay\n" +
                                             taps({"game_over_picture"}) + "frames 2\ndump game_state\n"),
              (std::vector<std::string>{"level_10", "level_select"}));

    std::vector<std::string> want = {"amulet_next_button", "build_button", "summon_button", "place_button",
                                     "info_button", "back_button", "cancel_button", "confirm_button",
                                     "start_button", "skip_button", "continue_button", "game_over_picture",
                                     "magic_button", "monster", "level_button[1]", "level_button[10]",
                                     "level_button[20]"};
    auto each = [&](const std::string& base, int from, int to) {
        for (int i = from; i <= to; ++i) want.push_back(base + "[" + std::to_string(i) + "]");
    };
    each("room", 1, 25);
    each("amulet_button", 1, 3);
    each("trap_card", 1, 10);
    each("summon_card", 1, 6);
    for (int k = 1; k <= 6; ++k) each("level_changer[" + std::to_string(k) + "]", 1, 2);
    each("confirmation_button", 1, 2);
    each("spell_button", 1, 3);
    each("enemy", 1, 4);  // level 10's third wave: four visitors
    each("trap", 1, 2);
    for (const auto& n : want) EXPECT_TRUE(seen.count(n)) << n << " was never shown";
}

// tap NAME looks the object up when the command runs: the top-most visible
// one of that name, never a hidden one.
TEST(RunnerNames, TapsTheTopMostVisibleObjectOfTheName) {
    // The three looks of an amulet button share its name: the one showing
    // answers, and the same name taps it back.
    const RunResult r = run_castle("--level 1", "frames 1\n" + taps({"amulet_button[2]"}) + "dump game_state\n" +
                                                    taps({"amulet_button[2]"}) + "dump game_state\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(dumps(r).at(0)["game_state"], "amulet_2_placement");
    EXPECT_EQ(dumps(r).at(1)["game_state"], "amulet_placement");
    struct Case {
        std::string script;
        const char* message;
    } cases[] = {
        // Nothing of the name yet.
        {"frames 1\ntap start_button\n", "script line 2: no visible object named \"start_button\""},
        // There, but hidden while the trap list is open.
        {"frames 1\n" + kAmulets + taps({"build_button"}) + "tap start_button\n",
         "script line 18: no visible object named \"start_button\""},
    };
    for (const auto& c : cases) {
        const RunResult bad = run_castle("--level 1", c.script);
        EXPECT_EQ(bad.status, 2) << c.script;
        EXPECT_NE(bad.out.find(c.message), std::string::npos) << c.script << " gave: " << bad.out;
    }
}

// ---------------------------------------------------------------- one rule for every argument

TEST(RunnerArguments, EveryMalformedArgumentIsRefusedWithStatus2AndAMessage) {
    // Files that are not regular files: a pipe nobody writes, pictures aimed
    // at a pipe and at a full device.
    const std::string dir = ::testing::TempDir() + "/odd_files_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string fifo = dir + "/fifo", fifo_png = dir + "/fifo.png", full_png = dir + "/full.png";
    for (const std::string& f : {fifo, fifo_png}) ASSERT_EQ(mkfifo(f.c_str(), 0600), 0) << f;
    std::filesystem::create_symlink("/dev/full", full_png);
    struct Case {
        std::string args;
        std::optional<std::string> script;  // none: the args name it
        std::string message;
    } cases[] = {
        // Numbers: plain digits, never negative, never nan or inf.
        {"--scene test_scene", "wait -5\n", "script line 1: \"-5\" is not a number"},
        {"--scene test_scene", "tap nan nan\n", "script line 1: \"nan\" is not a number"},
        {"--scene test_scene", "tap 10 nan\n", "script line 1: \"nan\" is not a number"},
        {"--scene test_scene", "tap 10 inf\n", "script line 1: \"inf\" is not a number"},
        {"--scene test_scene", "tap -1 10\n", "script line 1: \"-1\" is not a number"},
        {"--scene test_scene", "tap 1281 10\n", "script line 1: tap 1281 10 is off the screen"},
        {"--scene test_scene", "frames 1e3\n", "script line 1: \"1e3\" is not a whole number"},
        {"--scene test_scene", "frames 2.5\n", "script line 1: \"2.5\" is not a whole number"},
        {"--scene test_scene", "frames 99999999999\n",
         "script line 1: frames 99999999999 is more than a day of game time (at most 2592000)"},
        {"--scene test_scene", "wait 0x10\n", "script line 1: \"0x10\" is not a number"},
        {"--scene test_scene", "wait 5.\n", "script line 1: \"5.\" is not a number"},
        {"--scene test_scene", "alert 0\n", "script line 1: alert buttons are numbered from 1"},
        {"--scene test_scene", "alert -1\n", "script line 1: \"-1\" is not a whole number"},
        // Counts: at most a day of game time.
        {"--scene test_scene", "frames 1000000000\n",
         "script line 1: frames 1000000000 is more than a day of game time (at most 2592000)"},
        {"--scene test_scene", "wait 99999999999999999999\n",
         "script line 1: wait 99999999999999999999 is more than a day of game time (at most 86400000 ms)"},
        {"--scene test_scene", "wait 86400000.5\n", "script line 1: wait 86400000.5 is more than a day"},
        // What a line holds is quoted short, its bytes that do not print escaped.
        {"--scene test_scene", std::string(1 << 20, 'x') + "\n",
         "script line 1: unknown command \"" + std::string(80, 'x') + "...\""},
        {"--scene test_scene", "\x7f" "ELF\x02\x01\x01 \x80\n",
         "script line 1: unknown command \"\\x7fELF\\x02\\x01\\x01\""},
        {"--scene test_scene", "frames 1\xff\n", "script line 1: \"1\\xff\" is not a whole number"},
        {"--scene test_scene", "fly\"\\x41\n", "script line 1: unknown command \"fly\\x22\\x5cx41\""},
        {"--scene test_scene", "tap " + std::string(1 << 20, '9') + " 1\n",
         "script line 1: tap " + std::string(80, '9') + "... 1 is off the screen"},
        // Directories where files belong.
        {"--scene test_scene --script /", std::nullopt, "castle: cannot read script \"/\": is a directory, not a file"},
        {"--scene test_scene --progress /", "frames 1\n", "castle: progress file \"/\": is a directory, not a file"},
        // Taps and keys piled up for one frame: at most 100, the script refused
        // at the first beyond, before the rest of it is read.
        {"--level 1", [] {
             std::string taps;
             for (int i = 0; i < 1000000; ++i) taps += "tap room[1]\n";
             return taps;
         }(),
         "script line 101: more than 100 taps and keys wait for one frame"},
        {"--scene test_scene", "frames 1\n" + [] {
             std::string s;
             for (int i = 0; i < 101; ++i) s += i % 2 ? "key back\nframes 0\n" : "tap 10 10\nwait 0\n";
             return s;
         }(),
         "script line 202: more than 100 taps and keys wait for one frame"},
        // Names.
        {"--scene test_scene", "tap room[\n", "script line 1: tap takes 2 argument(s) X Y, or an object's name"},
        {"--scene test_scene", "tap room[x]\n", "script line 1: tap takes 2 argument(s)"},
        {"--scene test_scene", "tap a b c\n", "script line 1: tap takes 2 argument(s)"},
        // Pictures are PNG.
        {"--scene test_scene", "shot frame.jpg\n", "script line 1: shot takes a file name ending in .png"},
        {"--scene test_scene", "shot .png\n", "script line 1: shot takes a file name ending in .png"},
        {"--scene test_scene", "shot\n", "script line 1: shot takes 1 argument(s)"},
        // Options.
        {"--scene nosuch", "", "castle: no scene named \"nosuch\""},
        {"--scene test_scene --level 1", "", "castle: --scene and --level each name the first scene"},
        {"--level 1 --level 10", "", "castle: --level is given twice"},
        {"--level 1 --wave 0", "", "castle: --wave is 1 to 4, not 0"},
        {"--level 1 --wave 5", "", "castle: --wave is 1 to 4, not 5"},
        {"--level 1 --wave -2", "", "castle: --wave needs a whole number, not \"-2\""},
        {"--level 1 --wave", "", "castle: --wave needs a value"},
        {"--wave 2", "", "castle: --wave needs --level"},
        {"--scene test_scene --wave 2", "", "castle: --wave needs --level"},
        {"--level +1", "", "castle: --level needs a whole number, not \"+1\""},
        {"--seed -1", "", "castle: --seed needs a whole number, not \"-1\""},
        {"--seed 1e3", "", "castle: --seed needs a whole number"},
        // Out of range, each with its bound.
        {"--scene test_scene", "frames 2147483648\n",
         "script line 1: frames 2147483648 is more than a day of game time (at most 2592000)"},
        {"--scene test_scene", "alert 2147483648\n", "script line 1: alert 2147483648 is out of range (at most 9)"},
        {"--level 2147483648", "", "castle: --level 2147483648 is out of range (at most 2147483647)"},
        {"--seed 18446744073709551616", "", "castle: --seed 18446744073709551616 is out of range (at most 18446744073709551615)"},
        // What is not a regular file is never read or written.
        {"--scene test_scene --script /dev/zero", std::nullopt,
         "castle: cannot read script \"/dev/zero\": is not a regular file"},
        {"--scene test_scene --progress /dev/zero", "frames 1\n",
         "castle: progress file \"/dev/zero\": is not a regular file"},
        {"--scene test_scene --script " + fifo, std::nullopt, "is not a regular file"},
        {"--scene test_scene --progress " + fifo, "frames 1\n", "is not a regular file"},
        {"--scene test_scene --script /no/such/file", std::nullopt,
         "castle: cannot read script \"/no/such/file\": cannot be opened: No such file or directory"},
        {"--scene test_scene", "shot " + fifo_png + "\n", "is not a regular file"},
        {"--scene test_scene", "shot " + full_png + "\n", "is not a regular file"},
        {"--scene test_scene", "shot /no/such/dir/a.png\n", "cannot be written: No such file or directory"},
        // A picture's name is quoted short and escaped like every other value.
        {"--scene test_scene", "shot /no/such/\x1b]0;owned\x07.png\n",
         "script line 1: cannot write screenshot \"/no/such/\\x1b]0;owned\\x07.png\": cannot be written: No such file"},
        {"--scene test_scene", "shot /no/" + std::string(10000, 'y') + ".png\n",
         "script line 1: cannot write screenshot \"/no/" + std::string(76, 'y') + "...\": cannot be written: "},
        // Option values are quoted short and escaped, like a script's words.
        {"--scene \"$(head -c 20000 /dev/zero | tr '\\0' x)\"", "", "no scene named \"" + std::string(80, 'x') + "...\""},
        {"--scene \"$(printf '\\033]0;owned\\007')\"", "", "no scene named \"\\x1b]0;owned\\x07\""},
        {"\"--x$(printf '\\033[2J')\"", "", "unknown option \"--x\\x1b[2J\""},
        {"--scene test_scene --script \"/no/$(printf '\\007')$(head -c 20000 /dev/zero | tr '\\0' y)\"", std::nullopt,
         "cannot read script \"/no/\\x07yyy"},
    };
    for (const auto& c : cases) {
        const std::string script = c.script.value_or("").substr(0, 100);
        const RunResult r = c.script ? run_castle(c.args, *c.script) : run_castle_with(c.args);
        EXPECT_EQ(r.status, 2) << c.args << " / " << script << ": " << r.out.substr(0, 2000);
        EXPECT_NE(r.out.find(c.message), std::string::npos)
            << c.args << " / " << script << " gave: " << r.out.substr(0, 2000);
        // An option the program cannot follow shows how it is used.
        if (c.script && c.script->empty()) {
            EXPECT_NE(r.out.find("usage: castle"), std::string::npos) << c.args;
        }
        // Short, and every byte of it prints.
        EXPECT_LT(r.out.size(), 2000u) << c.args << " / " << script;
        const bool prints = std::all_of(r.out.begin(), r.out.end(), [](char ch) {
            return ch == '\n' || (static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x7f);
        });
        EXPECT_TRUE(prints) << c.args << " / " << script;
    }
    std::filesystem::remove_all(dir);
}

// A picture is written whole or not at all: past a file-size limit the run
// stops with status 2 and nothing is left under the name.
TEST(RunnerArguments, AShotCutShortIsAFailureAndLeavesNoFile) {
    const std::string dir = ::testing::TempDir() + "/cut_shot_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/shot.txt", png = dir + "/cut.png";
    std::ofstream(script) << "frames 1\nshot " << png << "\n";
    // 4 blocks of 512 bytes in the shell's counting: far short of a picture.
    const std::string cmd = "ulimit -f 4; " + std::string(CASTLE_BINARY) + " --headless --scene test_scene --script " +
                            script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t got = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), got);
    const int st = pclose(p);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 2) << out;
    EXPECT_NE(out.find("cannot write screenshot \"" + png + "\": cannot be written: File too large"),
              std::string::npos)
        << out;
    // Nothing left beside the script: neither the picture nor a part of it.
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"shot.txt"});
    std::filesystem::remove_all(dir);
}

// A hundred taps and a hundred keys for one frame each are taken.
TEST(RunnerArguments, AHundredTapsOrKeysWaitForAFrame) {
    std::string script = "frames 1\n";
    for (int i = 0; i < 100; ++i) script += "tap 10 10\n";
    script += "frames 1\n";
    for (int i = 0; i < 100; ++i) script += "key back\n";
    script += "frames 1\ndump\n";
    const RunResult r = run_castle("--scene test_scene", script);
    EXPECT_EQ(r.status, 0) << r.out.substr(0, 2000);
}

TEST(RunnerArguments, EverySeedOfTheWholeRangeIsTaken) {
    for (const char* seed : {"0", "4294967295", "4294967296", "18446744073709551615"}) {
        const RunResult r = run_castle(std::string("--scene test_scene --seed ") + seed, "frames 1\n");
        EXPECT_EQ(r.status, 0) << seed << ": " << r.out;
    }
}

// Help wins over whatever else is given: an unknown option, one without its
// value (which takes --help for it), one given twice.
TEST(RunnerArguments, HelpPrintsTheUsageAndExits0) {
    for (const char* args : {"--help", "-h", "--level 1 --help", "--frobnicate --help", "--help --nonsense",
                             "--seed --help", "--level 1 --level 2 --help"}) {
        const RunResult r = run_castle(args, "frames x\n");
        EXPECT_EQ(r.status, 0) << args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("usage: castle", 0), 0u) << args << ": " << r.out;
        EXPECT_NE(r.out.find("--wave K"), std::string::npos);
    }
}

}  // namespace
}  // namespace castle::testing
