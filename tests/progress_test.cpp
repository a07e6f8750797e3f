#include "state/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "shell/level_catalog.h"

namespace castle {
namespace {

using plat::json;

const std::string kDefaultPath = std::string(CASTLE_SOURCE_DIR) + "/" + kDefaultProgressFile;

class ProgressFile : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = (std::filesystem::temp_directory_path() /
                 (std::string("progress_") + info->name() + "_" + std::to_string(count_++) + ".json"))
                    .string();
        std::ofstream(path_) << text;
        return path_;
    }
    void TearDown() override {
        if (!path_.empty()) std::filesystem::remove(path_);
    }
    std::string path_;
    int count_ = 0;
};

struct BadFile {
    const char* text;
    const char* names;  // the field (and element) the message must name
};

TEST_F(ProgressFile, BadFileIsRefusedNamingFileAndFieldAndChangesNothing) {
    const BadFile cases[] = {
        {"{\"skull\": 3", "not JSON"},
        {"[1, 2]", "JSON object"},
        {"{\"gold\": 5}", "gold"},
        {"{\"sfx\": {}}", "sfx"},
        {"{\"skull\": \"many\"}", "skull"},
        {"{\"skull\": -1}", "skull"},
        {"{\"castle_gold_upgraded\": 1}", "castle_gold_upgraded"},
        {"{\"trap_cost\": 5}", "trap_cost"},
        {"{\"trap_cost\": [1, 2, 3]}", "trap_cost"},
        {"{\"trap_damage\": [0, 0, 0, 0, 0, 0, 0, 0, 0, \"x\"]}", "trap_damage[10]"},
        {"{\"magic_blood_cost\": [10, 15, 20, 10000]}", "magic_blood_cost[4]"},
        {"{\"monster_level\": [5, 4, 4, 3, 3, 2.5]}", "monster_level[6]"},
        {"{\"monster_level\": [5, 4, 4, 3, 3, 99999999999]}", "monster_level[6]"},
        {"{\"monster_current_level\": [1, 1, 0, 1, 1, 1]}", "monster_current_level[3]"},
        // A chosen level above the unlocked one, whichever of the two the file gives.
        {"{\"monster_current_level\": [1, 1, 1, 1, 1, 3]}", "monster_current_level[6]"},
        {"{\"monster_level\": [5, 4, 1, 3, 3, 2], \"monster_current_level\": [1, 1, 2, 1, 1, 1]}",
         "monster_current_level[3]"},
        {"{\"amulet_level\": [2, 2, 0]}", "amulet_level[3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameState s;
        s.gold = 123;  // a non-progress field must survive too
        const json before = dump_state(s);
        const std::string path = write(c.text);
        try {
            load_progress_file(path, s);
            ADD_FAILURE() << "accepted";
        } catch (const ProgressError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(path), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.names), std::string::npos) << msg;
        }
        EXPECT_EQ(dump_state(s), before);
    }
}

TEST_F(ProgressFile, MissingFileIsRefusedNamingIt) {
    GameState s;
    try {
        load_progress_file("/nonexistent/progress.json", s);
        FAIL() << "accepted";
    } catch (const ProgressError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/progress.json"), std::string::npos) << e.what();
    }
}

TEST_F(ProgressFile, PartialFileSetsItsFieldsAndKeepsTheOthers) {
    GameState s;
    s.monster_level[2] = 5;  // as an earlier file or the game left it
    s.gold = 900;
    GameState expected = s;
    expected.skull = 12.5;
    expected.trap_cost = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    expected.magic_unbreak_unlocked = false;

    load_progress_file(
        write("{\"skull\": 12.5, \"trap_cost\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], \"magic_unbreak_unlocked\": false}"),
        s);
    EXPECT_EQ(dump_state(s), dump_state(expected));
}

TEST(Progress, ShippedDefaultIsTheFreshStateAndGivesEveryField) {
    GameState fresh;
    GameState s;
    load_progress_file(kDefaultPath, s);
    EXPECT_EQ(dump_state(s), dump_state(fresh));

    const json file = plat::load_json_file(kDefaultPath);
    std::set<std::string> given;
    for (const auto& [key, value] : file.items()) given.insert(key);
    const auto names = progress_field_names();
    EXPECT_EQ(given, std::set<std::string>(names.begin(), names.end()));
}

std::string level_file(int level) { return std::string(CASTLE_SOURCE_DIR) + "/" + level_progress_file(level); }

class LevelProgressFile : public ::testing::TestWithParam<int> {};

// Each level ships the progress a player has on reaching it: a file the
// loader takes, giving every field, so that entering it after another level
// keeps nothing of that level's progress.
TEST_P(LevelProgressFile, LoadsAndGivesEveryField) {
    GameState s;
    ASSERT_NO_THROW(load_progress_file(level_file(GetParam()), s));
    const json file = plat::load_json_file(level_file(GetParam()));
    std::set<std::string> given;
    for (const auto& [key, value] : file.items()) given.insert(key);
    const auto names = progress_field_names();
    EXPECT_EQ(given, std::set<std::string>(names.begin(), names.end()));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProgressFile, ::testing::ValuesIn(level_numbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

// A player keeps what they have won on the way: no level starts with fewer
// skulls, a trap or upgrade taken back, or a weaker monster, trap or amulet
// than the level before it.
TEST(Progress, NoLevelStartsWithLessThanTheLevelBefore) {
    const auto& levels = level_numbers();
    for (size_t n = 1; n < levels.size(); ++n) {
        SCOPED_TRACE("level " + std::to_string(levels[n]));
        const json before = plat::load_json_file(level_file(levels[n - 1]));
        const json now = plat::load_json_file(level_file(levels[n]));
        EXPECT_GE(now["skull"].get<double>(), before["skull"].get<double>());
        for (const auto& [key, value] : now.items())
            if (value.is_boolean() && before[key].get<bool>()) {
                EXPECT_TRUE(value.get<bool>()) << key;
            }
        for (const char* key : {"monster_level", "amulet_level", "trap_healthpointmax", "trap_damage"})
            for (size_t i = 0; i < now[key].size(); ++i)
                EXPECT_GE(now[key][i].get<double>(), before[key][i].get<double>()) << key << "[" << i + 1 << "]";
    }
}

TEST(Progress, DumpShowsALoadedFieldByName) {
    GameState s;
    load_progress(json::parse(R"({"imp_blood_cost": [5, 6, 7, 8, 9.5], "skull": 3, "trap_bloodharvest_unlocked": false})"),
                  s);
    EXPECT_EQ(dump_field(s, "imp_blood_cost"), json::parse("[5, 6, 7, 8, 9.5]"));
    EXPECT_EQ(dump_field(s, "skull"), json(3.0));
    EXPECT_EQ(dump_field(s, "trap_bloodharvest_unlocked"), json(false));
    EXPECT_EQ(dump_field(s, "monster_level"), json::parse("[5, 4, 4, 3, 3, 2]"));
}

TEST(Progress, EverySoundTheLevelsPlayIsPreloaded) {
    plat::reset();
    reset_game_state();
    preload_sounds();
    for (const char* key : {"sfx2", "sfx3", "sfx8", "sfx31", "sfx32", "sfx36", "sfx39", "sfx40", "sfx41", "sfx42",
                            "sfx49", "sfx62", "sfx63", "sfx64", "sfx65", "sfx66", "trap_sfx6", "trap_sfx9"})
        EXPECT_TRUE(plat::sound_known(key)) << key;
    plat::reset();
}

}  // namespace
}  // namespace castle
