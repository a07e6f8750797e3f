// A lone visitor's trap chain as a level's data sets it: the door shuts as
// he arrives, the trap shows and the room works at the case's times (from
// the arrival), he strikes as the room works, and says the case's line, or
// none. The same check serves every level whose lone visitor walks on the
// lone-soldier handlers.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "tests/support/level_fixture.h"

namespace castle::testing {

struct LoneTrapCase {
    const char* kind;
    bool later;         // the wave has met this kind before
    const char* words;  // the line, or none
    double trap, room;  // from the arrival; -1: never
};

template <class Fixture>
class LoneTrapChains : public Fixture {
protected:
    // On a fresh level: visitor 1 released by the skip and put in room 8,
    // with the case's trap in slot 8.
    void check_lone_trap_chain(const LoneTrapCase& c);
};

template <class Fixture>
void LoneTrapChains<Fixture>::check_lone_trap_chain(const LoneTrapCase& c) {
    static constexpr const char* kDoor = "trap_creation_and_collision.close_door";
    static constexpr const char* kTrap = "trap_creation_and_collision.create_trap(";
    static constexpr const char* kRoom = "trap_creation_and_collision.create_trap_room";
    static constexpr const char* kKinds[] = {"gas_room",     "killer_pendulum", "gear_of_death", "death_by_water",
                                             "needles_rain", "death_spike",     "crazy_gas_room", "heat_of_demon",
                                             "demonic_hair", "blood_harvest"};
    SCOPED_TRACE(std::string(c.kind) + (c.later ? " later" : " first"));
    const auto at = std::find(std::begin(kKinds), std::end(kKinds), std::string(c.kind));
    ASSERT_NE(at, std::end(kKinds)) << c.kind;
    const size_t kind = static_cast<size_t>(at - std::begin(kKinds)) + 1;
    this->TearDown();
    this->SetUp();
    this->release_by_skip(1);
    plat::step_frame();
    this->put_group_in(8, 1);
    this->build_trap(8, 8, c.kind);
    auto& s = gs();
    const bool harvest = kind == 10;
    if (harvest) s.trap[8].trap_name = TrapKind::BloodHarvestTransformed;
    if (c.later) s.trap_triggered[kind] = true;
    this->record_calls();
    std::string line;
    ASSERT_TRUE(this->run_until([&] {
        if (line.empty()) line = this->said(1);
        return this->call_time("attack") >= 0;
    }));
    const double t0 = this->call_time("approach.arrived");
    ASSERT_GE(t0, 0);
    const auto from = [&](const char* name) {
        const double at_ms = this->call_time(name);
        return at_ms < 0 ? -1 : at_ms - t0;
    };
    EXPECT_NEAR(from(kDoor), 0, 40);
    EXPECT_EQ(this->call_count(kDoor), 1);
    EXPECT_NEAR(from(kTrap), c.trap, 40);
    EXPECT_NEAR(from(kRoom), c.room, 40);
    EXPECT_NEAR(from("attack"), c.room, 40);
    EXPECT_EQ(line, c.words ? c.words : "");
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_TRUE(s.trap_triggered[kind]);
}

}  // namespace castle::testing
