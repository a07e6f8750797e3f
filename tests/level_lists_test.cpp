// The two lists of levels written by hand, the level selection's and the
// corpus script's, hold the levels of the level table, in its order: a level
// added to the table and not to them would be neither offered nor replayed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "shell/level_catalog.h"

namespace {

std::vector<int> level_table_numbers() {
    std::vector<int> out;
    for (const castle::LevelEntry& l : castle::level_table()) out.push_back(l.number);
    return out;
}

TEST(LevelLists, TheLevelSelectionsListIsTheLevelTable) {
    EXPECT_EQ(castle::level_numbers(), level_table_numbers());
}

TEST(LevelLists, TheCorpusScriptsListIsTheLevelTable) {
    const std::string path = std::string(CASTLE_SOURCE_DIR) + "/scripts/corpus.py";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const std::regex line(R"(^LEVELS = \[([0-9, ]*)\]\s*$)");
    std::vector<int> levels;
    int found = 0;
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        ++found;
        std::istringstream numbers(std::regex_replace(m[1].str(), std::regex(","), " "));
        for (int n; numbers >> n;) levels.push_back(n);
    }
    ASSERT_EQ(found, 1) << path << " has one line LEVELS = [...]";
    EXPECT_EQ(levels, level_table_numbers());
}

}  // namespace
