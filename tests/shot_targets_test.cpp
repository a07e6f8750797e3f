// What a `shot` does to the name it is given and to the names beside it: a
// regular file or a new name gets the picture, anything else is refused and
// left as it was, and no other name is ever written, moved or removed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/castle_process.h"

namespace castle {
namespace {

namespace fs = std::filesystem;
using testing::run_castle;
using testing::RunResult;

// Each name of a directory with what it is: a link with where it points, a
// file with its bytes.
std::map<std::string, std::string> listing(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const fs::path p = e.path();
        const fs::file_status st = fs::symlink_status(p);
        std::string what;
        if (fs::is_symlink(st)) {
            what = "link to " + fs::read_symlink(p).string();
        } else if (fs::is_directory(st)) {
            what = "directory";
        } else if (fs::is_regular_file(st)) {
            std::ostringstream bytes;
            bytes << std::ifstream(p, std::ios::binary).rdbuf();
            what = "file " + bytes.str();
        } else {
            what = "other";
        }
        out[p.filename().string()] = what;
    }
    return out;
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct ShotTarget {
    const char* what;
    std::string name;                            // the shot's file name in a fresh directory
    std::function<void(const fs::path&)> setup;  // what stands there first
    const char* refusal;                         // the message; none: the picture is written
};

TEST(ShotTargets, OnlyTheNameGivenIsWrittenAndWhatIsNotARegularFileIsLeftAsItWas) {
    const std::string longest(251, 'n');  // with ".png", the longest name a directory takes
    const ShotTarget cases[] = {
        {"a new name", "a.png", [](const fs::path&) {}, nullptr},
        {"a regular file", "a.png", [](const fs::path& d) { write(d / "a.png", "old"); }, nullptr},
        {"beside the user's .tmp and .part files", "a.png",
         [](const fs::path& d) {
             write(d / "a.png.tmp", "mine");
             write(d / "a.png.part", "mine too");
         },
         nullptr},
        {"a name of 255 bytes", longest + ".png", [](const fs::path&) {}, nullptr},
        {"a name of 252 bytes", std::string(248, 'n') + ".png", [](const fs::path&) {}, nullptr},
        {"a name of 256 bytes", longest + "n.png", [](const fs::path&) {}, "cannot be written: File name too long"},
        {"a dangling link", "a.png", [](const fs::path& d) { fs::create_symlink(d / "gone.png", d / "a.png"); },
         "is not a regular file (a symbolic link)"},
        {"a link to itself", "a.png", [](const fs::path& d) { fs::create_symlink(d / "a.png", d / "a.png"); },
         "is not a regular file (a symbolic link)"},
        {"a link to a file", "a.png",
         [](const fs::path& d) {
             write(d / "target.png", "the user's");
             fs::create_symlink(d / "target.png", d / "a.png");
         },
         "is not a regular file (a symbolic link)"},
        {"a link to a directory", "a.png",
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             fs::create_symlink(d / "sub", d / "a.png");
         },
         "is not a regular file (a symbolic link)"},
        {"a directory", "a.png", [](const fs::path& d) { fs::create_directory(d / "a.png"); }, "is a directory"},
        {"a pipe", "a.png", [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "a.png").c_str(), 0600), 0); },
         "is not a regular file (a device, a pipe or a socket)"},
    };
    const fs::path root = fs::path(::testing::TempDir()) / ("shot_targets_" + std::to_string(getpid()));
    int n = 0;
    for (const ShotTarget& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = root / std::to_string(++n);
        fs::create_directories(dir);
        c.setup(dir);
        const auto before = listing(dir);
        const std::string png = (dir / c.name).string();
        const RunResult r = run_castle("--scene test_scene", "frames 1\nshot " + png + "\n");
        auto after = listing(dir);
        if (c.refusal) {
            EXPECT_EQ(r.status, 2) << r.out;
            EXPECT_NE(r.out.find("script line 2: cannot write screenshot"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(c.refusal), std::string::npos) << r.out;
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(r.status, 0) << r.out;
            ASSERT_TRUE(after.count(c.name)) << "no picture";
            EXPECT_EQ(after[c.name].substr(0, 9), "file \x89PNG");
            after.erase(c.name);
            auto others = before;
            others.erase(c.name);
            EXPECT_EQ(after, others);
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace castle
