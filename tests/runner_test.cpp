// The headless runner, run as the real program with scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
    const RunResult ok = run_castle("--scene test_scene --progress " + good, "dump skull castle_size_upgraded\n");
    ASSERT_EQ(ok.status, 0) << ok.out;
    const auto j = nlohmann::json::parse(ok.out);
    EXPECT_EQ(j["state"]["skull"], 7);
    EXPECT_EQ(j["state"]["castle_size_upgraded"], true);
    const struct {
        const char* text;
        const char* message;
    } bad_files[] = {
        {R"({"skull": "many"})", "skull: expected a whole number"},
        // More skulls than the game holds, or its counter shows.
        {R"({"skull": 1234})", "skull: 1234 is outside 0..999"},
        {R"({"skull": 00})", "skull: not JSON"},
    };
    for (const auto& b : bad_files) {
        std::ofstream(bad) << b.text;
        const RunResult no = run_castle("--level 1 --progress " + bad, "frames 1\ndump skull\n");
        EXPECT_EQ(no.status, 2) << b.text;
        EXPECT_NE(no.out.find(std::string("castle: progress file \"") + bad + "\": " + b.message), std::string::npos)
            << no.out;
        EXPECT_EQ(no.out.find("{"), std::string::npos) << no.out;  // nothing ran
    }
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

namespace {

using castle::testing::run_shell;
using castle::testing::script_file;

// Output that cannot be written fails the run, however it fails and
// whichever command writes it: a caller reading a short output with a
// success status would take it for the whole. Each stdout is one the run
// cannot write to all of: a full device, a file past the file-size limit
// (its signal ignored), stdout closed, a pipe whose reader has gone (more
// than a pipe holds, so the reader is gone before it is all written).
TEST(Runner, OutputThatCannotBeWrittenStopsTheRunWithStatus2) {
    const std::string dir = ::testing::TempDir() + "/unwritten_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const struct Kind {
        const char* name;
        std::string before, stdout_to, after;
        const char* reason;
    } kinds[] = {
        {"a full device", "", ">/dev/full", "", "No space left on device"},
        // 1 block of 512 bytes in the shell's counting.
        {"a file-size limit", "ulimit -f 1;", ">" + dir + "/out.txt", "", "File too large"},
        {"stdout closed", "", ">&-", "", "Bad file descriptor"},
        {"a closed pipe", "", "", "| true", "Broken pipe"},
    };
    auto times = [](const std::string& line, int n) {
        std::string s = "frames 1\n";
        for (int i = 0; i < n; ++i) s += line;
        return s;
    };
    const struct Writer {
        const char* name;
        std::string args;  // after --headless
        bool small;        // what a pipe holds: a reader gone after it leaves no write failing
    } writers[] = {
        {"dump", "--scene test_scene --script " + script_file(times("dump\n", 100)), false},
        {"dump of fields", "--scene test_scene --script " + script_file(times("dump skull gold\n", 20000)), false},
        {"display", "--level 1 --script " + script_file(times("display\n", 20)), false},
        {"sounds", "--scene test_scene --script " + script_file(times("sounds\n", 20000)), false},
        // Written at the end, when the output is flushed.
        {"help", "--help", true},
    };
    for (const auto& k : kinds)
        for (const auto& w : writers) {
            if (w.small && !k.after.empty()) continue;
            SCOPED_TRACE(std::string(w.name) + " to " + k.name);
            // The status and stderr come back on fd 3, whatever stdout is.
            const RunResult r = run_shell("exec 3>&1; " + k.before + " { " + CASTLE_BINARY + " --headless " + w.args +
                                          " 2>&3 " + k.stdout_to + "; echo \"status $?\" >&3; } " + k.after);
            EXPECT_NE(r.out.find("status 2\n"), std::string::npos) << r.out.substr(0, 2000);
            EXPECT_NE(r.out.find(std::string("cannot write the output: ") + k.reason), std::string::npos)
                << r.out.substr(0, 2000);
            // Once: the run stops at the first write that fails.
            EXPECT_EQ(r.out.find("cannot write"), r.out.rfind("cannot write")) << r.out.substr(0, 2000);
            if (w.args != "--help") {
                EXPECT_NE(r.out.find("castle: script line "), std::string::npos) << r.out.substr(0, 2000);
            }
        }
    // The same runs with somewhere to write end well.
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(run_shell(std::string(CASTLE_BINARY) + " --headless " + w.args + " >/dev/null 2>&1; echo $?").out,
                  "0\n");
    }
    std::filesystem::remove_all(dir);
}

// The run with stdout and stderr a non-blocking pipe, as some parents
// leave it, whose reader comes late: once the run has long filled it. Its
// status and all it wrote.
RunResult run_into_a_late_pipe(const std::string& args) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, "no pipe"};
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    const std::string cmd = std::string("exec ") + CASTLE_BINARY + " --headless " + args;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;)
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

// A full pipe is waited for, not a failed write: the run goes on when the
// reader takes its output, and writes it all, its last word too, as it does
// into a pipe that blocks.
TEST(Runner, AFullNonBlockingPipeIsWaitedFor) {
    auto times = [](const std::string& line, int n) {
        std::string s = "frames 1\n";
        for (int i = 0; i < n; ++i) s += line;
        return s;
    };
    const struct {
        const char* name;
        std::string args;
        int status;
    } cases[] = {
        {"dumps", "--level 1 --script " + script_file(times("dump\n", 300)), 0},
        {"display", "--level 1 --script " + script_file(times("display\n", 20)), 0},
        {"sounds", "--scene test_scene --script " + script_file(times("sounds\n", 50000)), 0},
        // The message that stops it comes after a pipe full of its output.
        {"a stop after the output", "--level 1 --script " + script_file(times("dump\n", 300) + "tap no_such\n"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult blocking = run_shell(std::string(CASTLE_BINARY) + " --headless " + c.args + " 2>&1");
        ASSERT_EQ(blocking.status, c.status) << blocking.out.substr(0, 2000);
        ASSERT_GT(blocking.out.size(), 256u << 10);  // many times what a pipe holds
        const RunResult late = run_into_a_late_pipe(c.args);
        EXPECT_EQ(late.status, c.status) << late.out.substr(late.out.size() - std::min<std::size_t>(late.out.size(), 500));
        EXPECT_EQ(late.out.size(), blocking.out.size());
        EXPECT_TRUE(late.out == blocking.out);
    }
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizers' own checks open descriptors of their own

// The run with at most `files` descriptors: from its start (the limit set in
// the child before the program is loaded) or, `lowered`, from when its
// output begins, while the rest of it waits in a full pipe. Run in the temp
// directory, so that no name it is given is the machine's; its status, its
// stdout and, apart, its stderr.
struct FilesRun {
    int status = -1;
    std::string out, err;
};
FilesRun run_with_files(const std::string& args, int files, bool lowered) {
    const std::string err_file = ::testing::TempDir() + "/short_of_files_" + std::to_string(getpid()) + ".err";
    int fds[2];
    if (pipe(fds) != 0) return {};
    const std::string cmd = std::string(CASTLE_BINARY) + " --headless " + args;
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fds[1], STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Nothing of the test's own open: the run has 0, 1 and 2.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        if (chdir(::testing::TempDir().c_str()) != 0) _exit(126);
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (!lowered) limit.rlim_cur = static_cast<rlim_t>(files);
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(126);
        execl("/bin/sh", "sh", "-c", ("exec " + cmd).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    FilesRun r;
    char buf[65536];
    if (lowered) {
        // Its first byte out: loaded, its script read, and held by the pipe until it is read.
        ssize_t n;
        while ((n = read(fds[0], buf, 1)) < 0 && errno == EINTR) {
        }
        if (n == 1) r.out.assign(buf, 1);
        rlimit limit{};
        prlimit(pid, RLIMIT_NOFILE, nullptr, &limit);
        limit.rlim_cur = static_cast<rlim_t>(files);
        EXPECT_EQ(prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0) << std::strerror(errno);
    }
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;)
        if (n > 0) r.out.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(err_file);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(err_file);
    return r;
}

// Short of file descriptors a run draws its shot with what it has, a file
// at a time, and where it has none left it ends as every failure ends: one
// line, status 2, naming the fault and no path of the machine's (it wrote a
// line for each picture and font it could not open, each with its full
// path, and fonts held a descriptor each while they lived).
TEST(Runner, ShortOfFileDescriptorsARunShootsOrEndsWithOneLine) {
    const std::string png = "short_of_files_" + std::to_string(getpid()) + ".png";
    const std::string at = ::testing::TempDir() + "/" + png;
    std::string displays;
    for (int i = 0; i < 20; ++i) displays += "display\n";  // more than a pipe holds
    const struct {
        const char* name;
        int files;
        bool lowered;
        std::string script;
        int status;
    } cases[] = {
        // 0, 1 and 2 and one more: what loading the program takes.
        {"four from the start", 4, false, "frames 30\nshot " + png + "\nframes 1\n", 0},
        {"none left at the shot", 3, true, "frames 30\n" + displays + "shot " + png + "\nframes 1\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(at);
        const FilesRun r = run_with_files("--level 1 --script " + script_file(c.script), c.files, c.lowered);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err.find("error while loading"), std::string::npos) << r.err;
        // No word of it is an absolute path.
        EXPECT_EQ(r.err.find(" /"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("\"/"), std::string::npos) << r.err;
        if (c.status == 0) {
            EXPECT_EQ(r.err, "");
            EXPECT_TRUE(std::filesystem::is_regular_file(at));
            continue;
        }
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("castle: script line 22: cannot write screenshot \"" + png + "\": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Too many open files"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(at));
    }
    std::filesystem::remove(at);
}

#endif

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer reserves more address space than any limit here

// A script at the size bound, in every shape that holds the most of it,
// runs in the address space a small machine gives it: its memory grows
// with its size, not many times over.
TEST(Runner, TheLargestScriptRunsIn256MiB) {
    constexpr std::size_t kBound = 16 << 20;
    auto filled = [&](const std::string& line) {
        std::string s;
        while (s.size() + line.size() <= kBound) s += line;
        return s;
    };
    const struct {
        const char* shape;
        std::string script;
    } cases[] = {
        {"the most commands", filled("frames 0\n")},  // nearly two million
        {"the most short lines", filled("wait 0\n")},
        {"the most lines", std::string(kBound, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ASSERT_LE(c.script.size(), kBound);
        const RunResult r = run_shell("ulimit -v 262144; " + std::string(CASTLE_BINARY) +
                                      " --headless --scene test_scene --script " + script_file(c.script) +
                                      " 2>&1 >/dev/null; echo \"status $?\"");
        EXPECT_EQ(r.out, "status 0\n");
    }
}

// A run short of memory, wherever it runs short (in reading the script,
// entering the scene, drawing a picture), stops with status 2 and says so:
// never a success, a crash or another status. Below the limits swept the
// program cannot be loaded at all; above them it has all it needs.
TEST(Runner, ARunOutOfMemoryEndsWithStatus2AndAMessage) {
    const std::string big = script_file(std::string(16 << 20, '\n').replace(0, 9, "frames 1\n"));
    const std::string png = ::testing::TempDir() + "/short_of_memory_" + std::to_string(getpid()) + ".png";
    const std::string pictured = script_file("frames 30\ndump\nshot " + png + "\nframes 1\n");
    int short_of_memory = 0;
    for (const auto& [args, script] : {std::pair{"--scene test_scene", big}, std::pair{"--level 18", pictured}})
        for (int kib = 36 << 10; kib <= 76 << 10; kib += 4 << 10) {
            SCOPED_TRACE(std::string(args) + " in " + std::to_string(kib) + " KiB");
            const RunResult r = run_shell("ulimit -v " + std::to_string(kib) + "; " + CASTLE_BINARY + " --headless " +
                                          args + " --script " + script + " 2>&1 >/dev/null; echo \"status $?\"");
            if (r.out.find("error while loading shared libraries") != std::string::npos) continue;
            if (r.out == "status 0\n") continue;
            ++short_of_memory;
            EXPECT_NE(r.out.find("castle: "), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("emory"), std::string::npos) << r.out;  // "out of memory", "Out of memory"
            EXPECT_EQ(r.out.substr(r.out.rfind("status")), "status 2\n") << r.out;
        }
    // The sweep met the shortage it is for.
    EXPECT_GT(short_of_memory, 0);
    std::filesystem::remove(png);
}

// As many pieces as a progress file of the size bound holds, between an
// opening and a closing.
std::string filled_progress(const std::string& open, const std::function<std::string(int)>& piece,
                            const std::string& close) {
    constexpr std::size_t kBound = 4 << 20;
    std::string text = open;
    for (int i = 0;; ++i) {
        const std::string next = (i ? "," : "") + piece(i);
        if (text.size() + next.size() + close.size() > kBound) break;
        text += next;
    }
    return text + close;
}

// A progress file at the size bound, in each shape that costs the most to
// read (a million empty objects in a field took 179 MB, and short of memory
// the run crashed as the objects were freed), is refused naming its field in
// 96 MiB of address space; in less, if that is too little, the run says it
// is out of memory and ends with status 2. Never another status, nor a crash.
TEST(Runner, AProgressFileOfAnyShapeIsRefusedIn96MiBAndShortOfMemoryEndsWithStatus2) {
    auto same = [](const std::string& piece) { return [piece](int) { return piece; }; };
    auto keys = [](const std::string& value) {
        return [value](int i) { return "\"k" + std::to_string(i) + "\":" + value; };
    };
    const std::string objects = filled_progress("{\"trap_cost\":[", same("{}"), "]}");
    const struct {
        const char* shape;
        std::string text;
        std::string refusal;
    } cases[] = {
        {"empty objects in a field", objects,
         "trap_cost: expected 10 elements, got " + std::to_string(std::count(objects.begin(), objects.end(), '{') - 1)},
        {"numbers in a field", filled_progress("{\"trap_cost\":[", same("0"), "]}"), "trap_cost: expected 10 elements"},
        {"nested arrays in a field", filled_progress("{\"skull\":[", same("[[[[[{}]]]]]"), "]}"),
         "skull: expected a whole number, got [[[[[[{}]]]]],"},
        {"distinct fields", filled_progress("{", keys("1"), "}"), "k0: not a progress field"},
        {"distinct keys in a field", filled_progress("{\"sfx\":{", keys("1"), "}}"), "sfx: not a progress field"},
        {"objects in fields that are none", filled_progress("{", keys("[{}]"), "}"), "k0: not a progress field"},
        {"one string", "{\"skull\":\"" + std::string((4 << 20) - 12, 'x') + "\"}", "skull: expected a whole number"},
    };
    const std::string script = script_file("frames 1\n");
    int short_of_memory = 0;
    for (const auto& c : cases) {
        ASSERT_LE(c.text.size(), std::size_t{4} << 20) << c.shape;
        ASSERT_GT(c.text.size(), (std::size_t{4} << 20) - 100) << c.shape;
        const std::string file = ::testing::TempDir() + "/costly_progress_" + std::to_string(getpid()) + ".json";
        std::ofstream(file) << c.text;
        for (int mib = 40; mib <= 96; mib += 8) {
            SCOPED_TRACE(std::string(c.shape) + " in " + std::to_string(mib) + " MiB");
            const RunResult r = run_shell("ulimit -v " + std::to_string(mib << 10) + "; " + CASTLE_BINARY +
                                          " --headless --scene test_scene --progress " + file + " --script " + script +
                                          " 2>&1 >/dev/null; echo \"status $?\"");
            if (r.out.find("error while loading shared libraries") != std::string::npos) continue;
            EXPECT_EQ(r.out.substr(r.out.rfind("status")), "status 2\n") << r.out.substr(0, 2000);
            if (r.out.find(c.refusal) != std::string::npos) continue;
            ++short_of_memory;
            EXPECT_LT(mib, 96) << r.out.substr(0, 2000);
            EXPECT_EQ(r.out, "castle: out of memory\nstatus 2\n");
        }
        std::filesystem::remove(file);
    }
    // The sweep met the shortage it is for.
    EXPECT_GT(short_of_memory, 0);
}

#endif

}  // namespace
