// A lone visitor's trap chain as a level's data sets it: the door shuts as
// he arrives, the trap shows and the room works at the row's times (from the
// arrival), he strikes as the room works, and says the row's line, or none.
// One table over the waves whose lone visitor walks on the lone-soldier
// handlers; each level's own lines come from its own header.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "levels/level_15/level_15_lines.h"
#include "levels/level_19/level_19_lines.h"
#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace lone_trap_chain_test {

struct Row {
    int level;
    int wave;
    void (*register_level)();
    uint64_t seed;
    const char* kind;
    bool later;         // the wave has met this kind before
    const char* words;  // the line, or none
    double trap, room;  // from the arrival; -1: never
};

// Level 15's first wave: his gear trap and the first harvest of the wave;
// level 19's: the pendulum and the harvest, never shown, only set working.
const Row kRows[] = {
    {15, 1, &register_level<15>, 15, "gear_of_death", false, level_15_lines::w1::kHuh, 3500, 4500},
    {15, 1, &register_level<15>, 15, "gear_of_death", true, nullptr, 1000, 2000},
    {15, 1, &register_level<15>, 15, "blood_harvest", false, level_15_lines::w1::kWait, -1, 3500},
    {15, 1, &register_level<15>, 15, "blood_harvest", true, nullptr, -1, 2000},
    {19, 1, &register_level<19>, 19, "killer_pendulum", false, level_19_lines::w1::kImDead, 3500, 4500},
    {19, 1, &register_level<19>, 19, "killer_pendulum", true, nullptr, 1000, 2000},
    {19, 1, &register_level<19>, 19, "blood_harvest", false, level_19_lines::w1::kHarvest, -1, 3500},
    {19, 1, &register_level<19>, 19, "blood_harvest", true, nullptr, -1, 2000},
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << " " << r.kind << (r.later ? " later" : " first");
}

class LoneTrapChain : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    LoneTrapChain() : LevelTest(GetParam().level, GetParam().seed, GetParam().register_level, 120000) {}
};

// On a fresh level: visitor 1 released by the skip and put in room 8, with
// the row's trap in slot 8.
TEST_P(LoneTrapChain, ShutsTheDoorAndWorksTheRoomOnTime) {
    static constexpr CallName kDoor = CallName::CloseDoor;
    static constexpr CallName kTrap = CallName::CreateTrap;
    static constexpr CallName kRoom = CallName::CreateTrapRoom;
    static constexpr const char* kKinds[] = {"gas_room",     "killer_pendulum", "gear_of_death", "death_by_water",
                                             "needles_rain", "death_spike",     "crazy_gas_room", "heat_of_demon",
                                             "demonic_hair", "blood_harvest"};
    const Row& c = GetParam();
    const auto at = std::find(std::begin(kKinds), std::end(kKinds), std::string(c.kind));
    ASSERT_NE(at, std::end(kKinds)) << c.kind;
    const size_t kind = static_cast<size_t>(at - std::begin(kKinds)) + 1;
    release_by_skip(c.wave);
    plat::step_frame();
    put_group_in(8, 1);
    build_trap(8, 8, c.kind);
    auto& s = gs();
    const bool harvest = kind == 10;
    if (harvest) s.trap[8].trap_name = TrapKind::BloodHarvestTransformed;
    if (c.later) s.trap_triggered[kind] = true;
    record_calls();
    std::string line;
    ASSERT_TRUE(run_until([&] {
        if (line.empty()) line = said(1);
        return call_time(CallName::Attack) >= 0;
    }));
    const double t0 = call_time(CallName::ApproachArrived);
    ASSERT_GE(t0, 0);
    const auto from = [&](CallName name) {
        const double at_ms = call_time(name);
        return at_ms < 0 ? -1 : at_ms - t0;
    };
    EXPECT_NEAR(from(kDoor), 0, 40);
    EXPECT_EQ(call_count(kDoor), 1);
    EXPECT_NEAR(from(kTrap), c.trap, 40);
    EXPECT_NEAR(from(kRoom), c.room, 40);
    EXPECT_NEAR(from(CallName::Attack), c.room, 40);
    EXPECT_EQ(line, c.words ? c.words : "");
    EXPECT_EQ(s.enemy_status[1], Status::Attrctd);
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_TRUE(s.trap_triggered[kind]);
}

INSTANTIATE_TEST_SUITE_P(LoneSoldierWaves, LoneTrapChain, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return "level" + std::to_string(r.level) + "_wave" + std::to_string(r.wave) + "_" +
                                    case_name_of(r.kind) + (r.later ? "_later" : "_first");
                         });

}  // namespace
}  // namespace castle::testing
