#include "state/progress.h"

#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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
                 (std::string("progress_") + info->name() + "_" + std::to_string(getpid()) + "_" +
                  std::to_string(count_++) + ".json"))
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
    std::optional<std::string> text;  // none: a directory stands there
    std::string names;                // the field (and element) the message must name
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
        // Counted, not measured: no fractions.
        {"{\"skull\": 2.5}", "skull: 2.5: a whole number is written without a fraction or exponent"},
        {"{\"amulet_level\": [2, 2.5, 2]}", "amulet_level[2]: 2.5: a whole number is written"},
        {std::nullopt, "is a directory, not a file"},
        // What the file holds is quoted short, its bytes that do not print escaped.
        {"{\"skull\": \"" + std::string(1 << 20, 'x') + "\"}", "skull: expected a whole number, got \"xxx"},
        {"{\"" + std::string(1 << 20, 'k') + "\": 1}", "kkk...: not a progress field"},
        {"{\"\\u0001\\u00ff\": 1}", "\"\\x01\\xc3\\xbf\": not a progress field"},
        {"{\"skull\": \"" + std::string(1 << 20, 'x') + "\x01\"}", "not JSON: parse error at line 1"},
        {"\x7f" "ELF\x02\x01\x01\xff", "not JSON: parse error at line 1, column 1"},
        // The whole file is read: nothing after a NUL, no key given twice.
        {std::string("{\"skull\": 3}\0{\"skull\": -1}", 26), "holds a NUL byte at byte 13"},
        {"{\"skull\": 3, \"skull\": -1}", "skull: given twice"},
        {"{\"sfx\": {\"sfx1\": \"a.ogg\", \"sfx1\": \"b.ogg\"}}", "sfx.sfx1: given twice"},
        // A parse error names the field it is in, up to the comma or brace that
        // ends it: none after that comma, in a key, or past the whole object.
        {"{\"skull\": 3, \"go\x01ld\": 1}", ".json\": not JSON: parse error at line 1, column 17"},
        {"{\"skull\": 3, \"a\\q\": 1}", ".json\": not JSON: parse error at line 1, column 17"},
        {"{\"skull\": 3, x}", ".json\": not JSON: parse error at line 1, column 14"},
        {"{\"skull\": 3,}", ".json\": not JSON: parse error at line 1, column 13"},
        {"{\"skull\": 3}x", ".json\": not JSON: parse error at line 1, column 13"},
        {"{\"skull\": 3 \"gold\": 1}", ".json\": skull: not JSON: parse error at line 1, column 18"},
        {"{\"skull\": [1, 2]x, \"gold\": 1}", ".json\": skull: not JSON: parse error at line 1, column 17"},
        // Junk right after a value, which the parser takes for a token of its own,
        // names the field it follows: whatever the value, and wherever the field stands.
        {"{\"skull\": 00}", ".json\": skull: not JSON: parse error at line 1, column 12"},
        {"{\"skull\": 01}", ".json\": skull: not JSON: parse error at line 1, column 12"},
        {"{\"skull\": 0x10}", ".json\": skull: not JSON: parse error at line 1, column 12"},
        {"{\"skull\": 1_000}", ".json\": skull: not JSON: parse error at line 1, column 12"},
        {"{\"skull\": 3, \"castle_gold_upgraded\": truex}",
         ".json\": castle_gold_upgraded: not JSON: parse error at line 1, column 42"},
        {"{\"magic_unbreak_unlocked\": false0, \"skull\": 3}", ".json\": magic_unbreak_unlocked: not JSON"},
        {"{\"skull\": nullx}", ".json\": skull: not JSON"},
        {"{\"skull\": \"a,b\"x}", ".json\": skull: not JSON"},
        {"{\"sfx\": {\"sfx2\": \"a.ogg\"}x}", ".json\": sfx: not JSON"},
        // Right before the comma that would end it too, as before its closing brace.
        {"{\"skull\": 40-, \"gold\": 1}", ".json\": skull: not JSON: parse error at line 1, column 14"},
        {"{\"skull\": 40t, \"gold\": 1}", ".json\": skull: not JSON: parse error at line 1, column 14"},
        {"{\"gold\": 1, \"skull\": 40-,}", ".json\": skull: not JSON: parse error at line 1, column 25"},
        {"{\"skull\": \"a\"x, \"gold\": 1}", ".json\": skull: not JSON"},
        {"{\"skull\": 3, \"trap_cost\": [1, 2]-, \"gold\": 1}", ".json\": trap_cost: not JSON"},
        {"{\"skull\": 3,\n \"trap_cost\": [1, 2]\n  ]}", ".json\": trap_cost: not JSON: parse error at line 3, column 3"},
        {"{\"sfx\": {\"a\x01\": 1}}", ".json\": sfx: not JSON: parse error at line 1, column 12"},
        {"{\"trap_cost\": [1, 2 x]}", ".json\": trap_cost: not JSON: parse error at line 1, column 21"},
        {"{\"skull\": 3, \"trap_cost\": tru}", ".json\": trap_cost: not JSON: parse error at line 1"},
        // A number too big for any field names its field and is quoted short.
        {"{\"gold\": 1, \"skull\": 1e309}", "skull: number overflow parsing '1e309'"},
        {"{\"skull\": 1" + std::string(1 << 20, '0') + "}", "skull: number overflow parsing '10000"},
        // Nesting a progress file never needs, refused before the parser recurses into it.
        {std::string(60000, '[') + std::string(60000, ']'), "nested 60000 deep; a progress file needs at most 8"},
        {"{\"skull\": [[[[[[[[[1]]]]]]]]]}", "nested 10 deep"},
        // Counted from the top, whatever closes with nothing open before it.
        {std::string(100, ']') + std::string(1000, '['), "nested 1000 deep; a progress file needs at most 8"},
        {"{}]]]]" + std::string(9, '['), "nested 9 deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("a directory").substr(0, 100));
        GameState s;
        s.gold = 123;  // a non-progress field must survive too
        const json before = dump_state(s);
        std::string path;
        if (c.text) {
            path = write(*c.text);
        } else {
            path = (std::filesystem::temp_directory_path() / ("progress_dir_" + std::to_string(getpid()))).string();
            std::filesystem::create_directories(path);
        }
        try {
            load_progress_file(path, s);
            ADD_FAILURE() << "accepted";
        } catch (const ProgressError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(path), std::string::npos) << msg.substr(0, 2000);
            EXPECT_NE(msg.find(c.names), std::string::npos) << msg.substr(0, 2000);
            // Short, and every byte of it prints.
            EXPECT_LT(msg.size(), path.size() + 300) << msg.substr(0, 2000);
            EXPECT_TRUE(std::all_of(msg.begin(), msg.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
                << msg.substr(0, 2000);
        }
        if (!c.text) std::filesystem::remove(path);
        EXPECT_EQ(dump_state(s), before);
    }
}

// A message quotes the file as it is written: a number as the file writes it,
// not as the parser would write it back (a refused "40.0" read "expected a
// whole number, got 40.0", and "1e2" "got 100.0"), and a key that is empty
// or holds what is no name's in quotes (an empty one read `": : not a
// progress field`).
TEST_F(ProgressFile, AMessageQuotesTheFileAsItIsWritten) {
    const std::string nine = "1, 2, 3, 4, 5, 6, 7, 8, 9, ";
    const struct {
        std::string text;
        std::string message;  // after the file's name
    } cases[] = {
        // Whole numbers: a fraction or an exponent, however whole its value.
        {"{\"skull\": 40.0}", "skull: 40.0: a whole number is written without a fraction or exponent"},
        {"{\"skull\": 1e2}", "skull: 1e2: a whole number is written without a fraction or exponent"},
        {"{\"skull\": 4E+1}", "skull: 4E+1: a whole number is written without a fraction or exponent"},
        {"{\"amulet_level\": [2, 2.50, 2]}", "amulet_level[2]: 2.50: a whole number is written without a fraction or exponent"},
        {"{\"monster_level\": [5, 4, 4, 3, 3, 2.0]}",
         "monster_level[6]: 2.0: a whole number is written without a fraction or exponent"},
        // Out of bounds, as written: digits alone beyond what the parser holds whole, a
        // sign, a fraction a shortened one would show inside the bounds.
        {"{\"skull\": 99999999999999999999}", "skull: 99999999999999999999 is outside 0..999"},
        {"{\"monster_level\": [5, 4, 4, 3, 3, -0]}", "monster_level[6]: -0 is outside 1..5"},
        {"{\"trap_cost\": [" + nine + "9999.00000001]}", "trap_cost[10]: 9999.00000001 is outside 0..9999"},
        {"{\"trap_cost\": [" + nine + "1.5e4]}", "trap_cost[10]: 1.5e4 is outside 0..9999"},
        // Of another kind: the value as written, without the spaces between its parts.
        {"{\"castle_gold_upgraded\": 1.0}", "castle_gold_upgraded: expected true or false, got 1.0"},
        {"{\"skull\": [1.50, 2 ,\n \"a b\"]}", "skull: expected a whole number, got [1.50,2,\"a b\"]"},
        {"{\"trap_cost\": 1.10}", "trap_cost: expected an array of 10, got 1.10"},
        {" 40.0\n", "expected a JSON object of progress fields, got 40.0"},
        // Found where the field stands, whatever stands before it: a key written
        // with an escape, strings of brackets and commas, a byte-order mark.
        {"{\"sk\\u0075ll\": 4.0}", "skull: 4.0: a whole number is written without a fraction or exponent"},
        {"{\"zz\": [\"a,]}\\\"\", {\"b\": [1]}], \"skull\": 7.5}",
         "skull: 7.5: a whole number is written without a fraction or exponent"},
        {"\xEF\xBB\xBF{\"skull\": 1.0}", "skull: 1.0: a whole number is written without a fraction or exponent"},
        // Keys: a name bare, anything else quoted.
        {"{\"\": 1}", "\"\": not a progress field"},
        {"{\"a b: c\": 1}", "\"a b: c\": not a progress field"},
        {"{\"skul\": 1}", "skul: not a progress field"},
        // A quote or a backslash within a quoted key escaped, as a byte that does not print is.
        {"{\"\\\"\": 1}", "\"\\x22\": not a progress field"},
        {"{\"a\\\"b\": 1}", "\"a\\x22b\": not a progress field"},
        {"{\"a\\\\x41\": 1}", "\"a\\x5cx41\": not a progress field"},
        {"{\"sfx\": {\"\\\"\": 1, \"\\\"\": 2}}", "sfx.\"\\x22\": given twice"},
        {"{\" \": 1, \" \": 2}", "\" \": given twice"},
        {"{\"sfx\": {\"\": 1, \"\": 2}}", "sfx.\"\": given twice"},
        {"{\"a b\": 1 2}", "\"a b\": not JSON: parse error at line 1, column 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameState s;
        const std::string path = write(c.text);
        try {
            load_progress_file(path, s);
            ADD_FAILURE() << "accepted";
        } catch (const ProgressError& e) {
            const std::string msg = e.what(), file = "progress file \"" + path + "\": ";
            if (c.message.find("not JSON") != std::string::npos)
                EXPECT_EQ(msg.rfind(file + c.message, 0), 0u) << msg;
            else
                EXPECT_EQ(msg, file + c.message);
        }
    }
    // Values given as JSON, without a text: as the parser writes them.
    GameState s;
    try {
        load_progress(json::parse("{\"skull\": 1e2}"), s);
        ADD_FAILURE() << "accepted";
    } catch (const ProgressError& e) {
        EXPECT_EQ(std::string(e.what()), "skull: 100.0: a whole number is written without a fraction or exponent");
    }
}

// Every number a progress file gives has its bound, the game's own where
// the game caps it: skulls at the counter's 999, which a level's bonus
// never passes either. At each end the value is taken; one beyond it is
// refused, naming the field and the element, and nothing changes.
TEST(Progress, EveryNumberIsTakenUpToItsBoundAndRefusedBeyond) {
    const struct Bound {
        const char* field;
        std::size_t elements;  // 0: a single value
        double lo, hi;
    } bounds[] = {
        {"skull", 0, 0, 999},
        {"trap_cost", 10, 0, 9999},
        {"trap_healthpointmax", 10, 1, 99999},
        {"trap_damage", 10, 0, 9999},
        {"monster_skull_cost", 6, 0, 9999},
        {"monster_level", 6, 1, 5},
        {"monster_current_level", 6, 1, 5},
        {"imp_blood_cost", 5, 0, 9999},
        {"poludnica_blood_cost", 5, 0, 9999},
        {"rangda_blood_cost", 5, 0, 9999},
        {"medusa_blood_cost", 5, 0, 9999},
        {"wendigo_blood_cost", 5, 0, 9999},
        {"headless_blood_cost", 5, 0, 9999},
        {"magic_blood_cost", 4, 0, 9999},
        {"amulet_level", 3, 1, 10},
        {"enemy_skill_MP_cost", 6, 0, 9999},
    };
    // The table is every field that is not true or false.
    std::set<std::string> numbers;
    for (const auto& name : progress_field_names())
        if (!dump_field(GameState{}, name).is_boolean()) numbers.insert(name);
    std::set<std::string> listed;
    for (const auto& b : bounds) listed.insert(b.field);
    EXPECT_EQ(listed, numbers);

    for (const auto& b : bounds) {
        // The last element: monster_current_level[6] may rise to 5 with the unlocked level beside it.
        const std::string where = b.elements ? std::string(b.field) + "[" + std::to_string(b.elements) + "]" : b.field;
        // Whole numbers as the file writes them, for the fields that count.
        auto file = [&](double d) {
            const json v = static_cast<long long>(d);
            json j;
            if (!b.elements) {
                j[b.field] = v;
                return j;
            }
            for (const json& x : dump_field(GameState{}, b.field)) j[b.field].push_back(x.get<long long>());
            j[b.field][b.elements - 1] = v;
            if (std::string(b.field) == "monster_current_level") j["monster_level"] = json::parse("[5, 5, 5, 5, 5, 5]");
            return j;
        };
        for (const double v : {b.lo, b.hi}) {
            SCOPED_TRACE(where + " = " + std::to_string(v));
            GameState s;
            ASSERT_NO_THROW(load_progress(file(v), s));
            const json got = dump_field(s, b.field);
            EXPECT_EQ(b.elements ? got[b.elements - 1] : got, json(v)) << got;
        }
        for (const double v : {b.lo - 1, b.hi + 1}) {
            SCOPED_TRACE(where + " = " + std::to_string(v));
            GameState s;
            const json before = dump_state(s);
            try {
                load_progress(file(v), s);
                ADD_FAILURE() << "accepted";
            } catch (const ProgressError& e) {
                auto shown = [](double d) { return std::to_string(static_cast<long long>(d)); };
                const std::string want = where + ": " + shown(v) + " is outside " + shown(b.lo) + ".." + shown(b.hi);
                EXPECT_EQ(std::string(e.what()), want);
            }
            EXPECT_EQ(dump_state(s), before);
        }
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
    expected.skull = 12;
    expected.trap_cost = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    expected.magic_unbreak_unlocked = false;

    load_progress_file(
        write("{\"skull\": 12, \"trap_cost\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], \"magic_unbreak_unlocked\": false}"),
        s);
    EXPECT_EQ(dump_state(s), dump_state(expected));
}

// The processor time the calling thread has spent, in seconds: what a read
// costs, however busy the machine.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr double kBuildSlowdown = 10;  // the sanitizer build checks every access
#else
constexpr double kBuildSlowdown = 1;
#endif

// As many pieces as fit the size bound, between an opening and a closing.
std::string filled(const std::string& open, const std::function<std::string(size_t)>& piece,
                   const std::string& close) {
    std::string text = open;
    for (size_t i = 0;; ++i) {
        const std::string next = (i ? "," : "") + piece(i);
        if (text.size() + next.size() + close.size() > kMaxProgressBytes) break;
        text += next;
    }
    return text + close;
}

// Every file the size bound lets in is read, or refused, in well under a
// second, whatever its shape: hundreds of thousands of keys among them.
TEST_F(ProgressFile, EveryShapeOfFileTheBoundLetsInIsReadQuickly) {
    auto key = [](size_t i) { return "\"k" + std::to_string(i) + "\":1"; };
    const struct {
        const char* shape;
        std::string text;
        const char* refusal;  // what the message says
    } cases[] = {
        {"distinct fields", filled("{", key, "}"), "k0: not a progress field"},
        {"distinct keys in a field", filled("{\"sfx\":{", key, "}}"), "sfx: not a progress field"},
        {"a key given twice at the end", filled("{\"sfx\":{", key, ",\"k7\":2}}"), "sfx.k7: given twice"},
        {"long distinct keys",
         filled("{\"sfx\":{", [&](size_t i) { return "\"" + std::string(200, 'x') + key(i).substr(1); }, "}}"),
         "sfx: not a progress field"},
        {"small objects", filled("{\"skull\":[", [](size_t i) { return "{\"a\":" + std::to_string(i) + ",\"b\":1}"; }, "]}"),
         "skull: expected a whole number"},
        {"numbers", filled("{\"trap_cost\":[", [](size_t) { return std::string("1.5"); }, "]}"),
         "trap_cost: expected 10 elements"},
        {"nested arrays", filled("{\"trap_cost\":[", [](size_t) { return std::string("[[[[[[1]]]]]]"); }, "]}"),
         "trap_cost: expected 10 elements"},
        {"one string", "{\"skull\":\"" + std::string(kMaxProgressBytes - 12, 'x') + "\"}",
         "skull: expected a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ASSERT_LE(c.text.size(), kMaxProgressBytes);
        ASSERT_GT(c.text.size(), kMaxProgressBytes - 300);
        const std::string path = write(c.text);
        GameState s;
        const double start = thread_seconds();
        try {
            load_progress_file(path, s);
            ADD_FAILURE() << "accepted";
        } catch (const ProgressError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        const double spent = thread_seconds() - start;
        // A third to two thirds of a second here; the bound leaves room for a busy
        // machine, while a read that grows with the square of the keys
        // takes minutes.
        EXPECT_LT(spent, 2.0 * kBuildSlowdown) << spent << " s";
        std::filesystem::remove(path);
    }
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
