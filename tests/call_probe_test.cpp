// The probe reports a call as its one spelling with its arguments, and a
// test's query matches a call by its name and leading arguments, not by a
// prefix of the text: create_trap is not create_trap_room, gid 1 is not 12.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/call_probe.h"
#include "tests/support/call_query.h"

namespace castle {
namespace call_probe_test {

// The whole list is compared at the end, so the order and the number of reports are checked along
// with their text.
TEST(CallProbe, ReportsTheSpellingWithItsArguments) {
    std::vector<std::string> heard;
    set_call_probe([&](const std::string& c) { heard.push_back(c); });
    probe_call(CallName::CloseDoor, {2});
    // Whole arguments are expected without a decimal point, even in a list that also holds a
    // fraction: 1, 7 and 2.5 come out as "1, 7, 2.5".
    probe_call(CallName::CreateTrap, {1, 7, 2.5});
    probe_call(CallName::GotoLevelSelect);
    // The lambda holds heard by reference, so the probe must be cleared before heard goes out of
    // scope. Clearing it here also sets up the silent call below, which would otherwise add a
    // fourth entry.
    set_call_probe({});
    probe_call(CallName::Attack);  // no probe: nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"trap_creation_and_collision.close_door(2)",
                                               "trap_creation_and_collision.create_trap(1, 7, 2.5)",
                                               "goto_scene(level_select)"}));
}

TEST(CallProbe, AQueryMatchesTheCallAndItsLeadingArguments) {
    struct Case {
        const char* reported;
        CallQuery query;
        bool matches;
    };
    // A bare name accepts any arguments, while a list must agree value by value from the left.
    // Against (1, 7, 2), {1, 7} matches, {1, 70} fails on the second value, and {1, 7, 2, 0} asks
    // for a fourth argument that was not reported.
    const Case cases[] = {
        {"trap_creation_and_collision.create_trap(1, 7, 2)", CallName::CreateTrap, true},
        {"trap_creation_and_collision.create_trap(1, 7, 2)", {CallName::CreateTrap, {1, 7}}, true},
        {"trap_creation_and_collision.create_trap(1, 7, 2)", {CallName::CreateTrap, {1, 7, 2}}, true},
        {"trap_creation_and_collision.create_trap(1, 7, 2)", {CallName::CreateTrap, {1, 70}}, false},
        {"trap_creation_and_collision.create_trap(1, 7, 2)", {CallName::CreateTrap, {1, 7, 2, 0}}, false},
        {"trap_creation_and_collision.create_trap_room(1)", CallName::CreateTrap, false},
        {"trap_creation_and_collision.close_door(12)", {CallName::CloseDoor, {1}}, false},
        {"trap_creation_and_collision.close_door(1)", {CallName::CloseDoor, {1}}, true},
        {"attack", CallName::Attack, true},
        {"attack", {CallName::Attack, {1}}, false},
        {"approach.arrived(3)", CallName::Attack, false},
        {"goto_scene(level_select)", CallName::GotoLevelSelect, true},
        {"trap_creation_and_collision.close_door(1)", CallQuery::of_module("trap_creation_and_collision"), true},
        {"trap_creation_and_collision_x.close_door(1)", CallQuery::of_module("trap_creation_and_collision"), false},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which
    // report failed.
    for (const Case& c : cases) EXPECT_EQ(c.query(c.reported), c.matches) << c.reported;
}

}  // namespace
}  // namespace castle
