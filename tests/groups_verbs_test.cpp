// The groups' verbs on their own: each row lays the groups' fields (by the
// names the runner dumps them under) through the verbs, runs one verb, and
// checks every group field after it: those the row names take its values,
// the rest keep what they had.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "movement/groups.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace groups_verbs_test {

using castle::gs;
using plat::json;
namespace groups = castle::groups;

// Each group field and how a row lays one of its entries (k: the visitor or
// group, 0 for a single value) through the verbs. An entry left null is
// left as a fresh game has it.
using Lay = std::function<void(int k, const json& v)>;
// This map sets the scope of the whole check: its keys are the names a row may lay, and
// group_fields dumps exactly the same names. A group field without an entry here is neither laid
// nor compared, so a new one has to be added for the rows to watch over it.
const std::map<std::string, Lay>& layers() {
    static const std::map<std::string, Lay> kLayers = {
        {"enemy_group_id", [](int i, const json& v) { groups::assign(i, v.get<int>()); }},
        {"enemy_alive_in_group", [](int g, const json& v) { groups::count_living(g, v.get<int>()); }},
        {"pre_enemy_alive_in_group", [](int g, const json& v) { groups::remember_count(g, v.get<int>()); }},
        {"enemy_group_door_opener", [](int g, const json& v) { groups::appoint_door_opener(g, v.get<int>()); }},
        {"enemy_group_current_room", [](int g, const json& v) { groups::place(g, v.get<int>()); }},
        {"enemy_action_parallel", [](int g, const json& v) { v.get<bool>() ? groups::walk_on(g) : groups::stop(g); }},
        {"monster_battle_parallel",
         [](int g, const json& v) { v.get<bool>() ? groups::fight_begins(g) : groups::fight_ends(g); }},
        {"amulet_group_id",
         [](int g, const json& v) { v.get<bool>() ? groups::amulet_drew(g) : groups::amulet_let_go(g); }},
        // had_first_trap_talk
        {"trap_destroyed", [](int g, const json& v) { groups::mark_first_trap_talk(g, v.get<bool>()); }},
        // Only group 1's draw is ever made.
        {"enemy_movement_randomizer",
         [](int g, const json& v) {
             // draw_ways takes no group, so only entry 1 can be laid through it. A false for group
             // 2 passes without a call, and a true fails the test rather than being dropped
             // silently.
             if (g == 1) groups::draw_ways(v.get<bool>());
             else if (v.get<bool>()) ADD_FAILURE() << "group 2 draws no way";
         }},
        {"enemy_group_separated", [](int, const json& v) { v.get<bool>() ? groups::split_apart() : groups::walk_as_one(); }},
        {"group2_waits_for_join",
         [](int, const json& v) { v.get<bool>() ? groups::wait_for_join() : groups::stop_waiting_for_join(); }},
        {"group_joinnable", [](int, const json& v) { groups::may_join(v.get<bool>()); }},
    };
    return kLayers;
}

// Lays a row's fields on a game just reset. The ASSERT leaves only this function, not the test
// that called it, but an unknown name still stops the test: it stays in the expected fields,
// group_fields never dumps it, and the comparison after laying fails before the verb runs.
void lay(const json& fields) {
    for (const auto& [name, v] : fields.items()) {
        const auto it = layers().find(name);
        ASSERT_NE(it, layers().end()) << name << " is no group field";
        // A single value belongs to no visitor or group, so its layer gets 0 and ignores it.
        if (!v.is_array()) {
            it->second(0, v);
            continue;
        }
        // The JSON arrays count from 0, the visitors and groups from 1: in [1, 1, 2, 2, null,
        // null] the third entry puts visitor 3 in group 2, and visitors 5 and 6 are not touched.
        for (size_t k = 0; k < v.size(); ++k)
            if (!v[k].is_null()) it->second(static_cast<int>(k) + 1, v[k]);
    }
}

json group_fields() {
    json out = json::object();
    for (const auto& [name, _] : layers()) out[name] = castle::dump_field(gs(), name);
    return out;
}

// One verb's trial. A field that the after text omits is still compared, against its value from
// before the verb, so leaving it out says that the verb must not change it.
struct Row {
    const char* name;
    const char* verb;  // the verb with its arguments, and what it meets
    int visitors;      // visitors 1..visitors stand, calm
    // These visitors have the dead status before the verb runs, while the living count is whatever
    // the row lays. In the rows for member_died the count still includes the one dying, as the
    // verb is what takes it off.
    std::set<int> dead;
    const char* before;
    std::function<void()> run;
    // An array here replaces the whole field, so the entry that stays must be written too: after
    // regroup the openers are [4, 3], where the 3 is group 2's old one. An empty object means that
    // nothing changes.
    const char* after;  // the fields the verb changes
};

// Two rows worked through. In the merge, group 2 counts 1 living though two members are handed
// over, so group 1 goes from 2 to 3, not 4. When opener 1 dies, visitor 2 is passed over as group
// 2's and visitor 3 as dead, so the doors go to 4 and the count falls from 3 to 2.
const Row kRows[] = {
    {"MergeWithADeadMember",
     "merge({3, 4}) with member 4 dead: the dead take id 1 too, only the living pass their count",
     4,
     {4},
     R"({"enemy_group_id": [1, 1, 2, 2, null, null], "enemy_alive_in_group": [2, 1],
         "enemy_group_door_opener": [1, 3], "enemy_group_current_room": [7, 7],
         "enemy_action_parallel": [true, true], "enemy_group_separated": true, "group2_waits_for_join": true,
         "group_joinnable": true})",
     [] { groups::merge(std::array{3, 4}); },
     R"({"enemy_group_id": [1, 1, 1, 1, null, null], "enemy_alive_in_group": [3, 0],
         "enemy_group_current_room": [7, 0], "enemy_action_parallel": [true, false],
         "enemy_group_separated": false, "group2_waits_for_join": false})"},
    {"Regroup",
     "regroup(12, 4, 3): one group afresh in room 12, opened by 4, three strong; neither walks; ids as they were",
     4,
     {1},
     R"({"enemy_group_id": [1, 1, 2, 2, null, null], "enemy_alive_in_group": [1, 2],
         "enemy_group_door_opener": [2, 3], "enemy_group_current_room": [5, 12],
         "enemy_action_parallel": [true, true], "enemy_group_separated": true, "group2_waits_for_join": true})",
     [] { groups::regroup(12, 4, 3); },
     R"({"enemy_alive_in_group": [3, 0], "enemy_group_door_opener": [4, 3], "enemy_group_current_room": [12, 0],
         "enemy_action_parallel": [false, false], "enemy_group_separated": false,
         "group2_waits_for_join": false})"},
    {"TheDoorOpenerDies",
     "member_died(1, 1), the door opener: the doors pass to its lowest living comrade, past the dead and group 2's",
     5,
     {1, 3},
     R"({"enemy_group_id": [1, 2, 1, 1, 1, null], "enemy_alive_in_group": [3, 1],
         "enemy_group_door_opener": [1, 2], "enemy_group_separated": true})",
     [] { groups::member_died(1, 1); },
     R"({"enemy_alive_in_group": [2, 1], "enemy_group_door_opener": [4, 2]})"},
    {"AnotherMemberDies",
     "member_died(2, 4), not the opener: one fewer living, the doors stay",
     4,
     {4},
     R"({"enemy_group_id": [1, 1, 2, 2, null, null], "enemy_alive_in_group": [2, 2],
         "enemy_group_door_opener": [1, 3], "enemy_group_separated": true})",
     [] { groups::member_died(2, 4); },
     R"({"enemy_alive_in_group": [2, 1]})"},
    {"AMemberDiesWithTheCountAtNought",
     "member_died(1, 2) with the count at 0: it goes no lower",
     2,
     {2},
     R"({"enemy_group_id": [1, 1, null, null, null, null], "enemy_alive_in_group": [0, null],
         "enemy_group_door_opener": [1, null]})",
     [] { groups::member_died(1, 2); },
     R"({})"},
    {"SetOffWithOneGroup",
     "set_off with one group: it walks from room 2 and draws its way",
     3,
     {},
     R"({"enemy_group_id": [1, 1, 1, null, null, null], "enemy_group_separated": true})",
     [] { groups::set_off(std::array{groups::Start{.group = 1, .room = 2}}); },
     R"({"enemy_group_current_room": [2, 0], "enemy_action_parallel": [true, false],
         "enemy_movement_randomizer": [true, false], "enemy_group_separated": false})"},
    {"SetOffWithTwoGroups",
     "set_off with two groups: each walks from its room, apart, drawing no way",
     4,
     {},
     R"({"enemy_group_id": [1, 1, 2, 2, null, null], "enemy_movement_randomizer": [true, false]})",
     [] {
         // The draw is laid as true beforehand, so the false expected afterwards can only come
         // from this verb.
         groups::set_off(std::array{groups::Start{.group = 1, .room = 2}, groups::Start{.group = 2, .room = 3}});
     },
     R"({"enemy_group_current_room": [2, 3], "enemy_action_parallel": [true, true],
         "enemy_movement_randomizer": [false, false], "enemy_group_separated": true})"},
    {"ResetAtWaveStart",
     "reset_at_wave_start: its slate cleared, the walking, the split, the draw and the wait left to the wave's code",
     4,
     {2},
     R"({"enemy_group_id": [1, 1, 2, 2, null, null], "enemy_alive_in_group": [1, 2],
         "pre_enemy_alive_in_group": [2, 2], "enemy_group_door_opener": [1, 3], "enemy_group_current_room": [5, 9],
         "enemy_action_parallel": [true, true], "monster_battle_parallel": [true, true],
         "amulet_group_id": [true, true], "trap_destroyed": [true, true], "enemy_movement_randomizer": [true, false],
         "enemy_group_separated": true, "group2_waits_for_join": true, "group_joinnable": true})",
     [] { groups::reset_at_wave_start(); },
     R"({"enemy_group_id": [null, null, null, null, null, null], "enemy_alive_in_group": [null, null],
         "pre_enemy_alive_in_group": [null, null], "enemy_group_door_opener": [null, null],
         "enemy_group_current_room": [0, 0], "monster_battle_parallel": [false, false],
         "amulet_group_id": [false, false], "trap_destroyed": [false, false], "group_joinnable": false})"},
};

// GoogleTest finds this by argument lookup and prints the verb's description for a failing row
// instead of the struct's raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.verb; }

// The game state is one global shared by the tests, so it is reset on both sides of each row:
// before, because null entries stand for a fresh game's values, and after, so that nothing laid
// here reaches a later test.
class GroupsVerbs : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        plat::reset();
        castle::reset_game_state();
    }
    void TearDown() override {
        plat::reset();
        castle::reset_game_state();
    }
};

TEST_P(GroupsVerbs, ChangeTheFieldsTheRowNamesAndNoOther) {
    const Row& r = GetParam();
    auto& s = gs();
    for (int i = 1; i <= r.visitors; ++i) {
        // Where the visitors stand has no bearing on the result, as no compared field holds a
        // position.
        s.enemy[i] = plat::new_rect({}, 100.0 * i, 600, 40, 80);
        s.enemy_status[i] = r.dead.count(i) ? castle::Status::Dead : castle::Status::Calm;
    }
    // Taken before anything is laid, so the fields that the row doesn't name are expected at their
    // fresh values.
    json expected = group_fields();
    const json before = json::parse(r.before);
    lay(before);
    // A merge patch swaps arrays whole and keeps the nulls inside them, so an entry the row left
    // null is expected to be dumped as null.
    expected.merge_patch(before);
    // Checks the starting point first, so that a layer that set the wrong value or touched a
    // second field isn't blamed on the verb under test.
    ASSERT_EQ(group_fields(), expected) << "laid before " << r.verb;
    r.run();
    // Patched over the laid state, not a fresh one, which is what holds the unnamed fields to
    // their earlier values.
    expected.merge_patch(json::parse(r.after));
    const json got = group_fields();
    // Compared field by field without stopping, so one run reports every field that differs.
    for (const auto& [name, want] : expected.items()) EXPECT_EQ(got[name], want) << name << " after " << r.verb;
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Rows, GroupsVerbs, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
