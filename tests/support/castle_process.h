// The real castle program run headless on a script, as a player's tool runs
// it: its exit status and everything it wrote (stdout and stderr).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace castle::testing {

struct RunResult {
    int status;
    std::string out;
};

// A shell command line, its status and what it wrote to its stdout.
inline RunResult run_shell(const std::string& cmd) {
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t got = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), got);
    const int st = pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

// Headless, with the arguments as given.
inline RunResult run_castle_with(const std::string& args) {
    return run_shell(std::string(CASTLE_BINARY) + " --headless " + args + " 2>&1");
}

// A script in a file of its own, for a command line that names it.
inline std::string script_file(const std::string& script) {
    static int n = 0;
    const std::string path =
        ::testing::TempDir() + "/script" + std::to_string(getpid()) + "_" + std::to_string(++n) + ".txt";
    std::ofstream(path) << script;
    return path;
}

inline RunResult run_castle(const std::string& args, const std::string& script) {
    return run_castle_with("--script " + script_file(script) + " " + args);
}

inline std::vector<nlohmann::json> json_lines(const std::string& out) {
    std::vector<nlohmann::json> v;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t nl = out.find('\n', pos);
        if (nl == std::string::npos) nl = out.size();
        v.push_back(nlohmann::json::parse(out.substr(pos, nl - pos)));
        pos = nl + 1;
    }
    return v;
}

}  // namespace castle::testing
