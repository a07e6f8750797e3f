// The soldiers' trap reactions as timelines from the arrival that starts
// them: when the door shuts, the trap shows, its room works and they
// strike, and who speaks; for the three soldiers (alone, two, three), the
// captain's four and the split wave's pairs, at a first or later trap and a
// first or met-before blood harvest.
#include "tests/support/level17_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level17_trap_timeline_test {

using Who = std::vector<int>;
constexpr CallName kDoor = CallName::CloseDoor;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;

// What one reaction did, in ms from its arrival (-1: never).
struct Timeline {
    int speaker = 0;
    double door = -1, shown = -1, works = -1, strike = -1;
};

class Level17TrapTimelineTest : public Level17Test {
protected:
    // Wave k released, `dead` killed, `members` (of group g) standing in
    // room 8 with a trap of `kind` there (met before in this wave or not),
    // the others of a split wave away in room 11; the reaction followed to
    // its first strike and a second beyond.
    Timeline react(int wave, const Who& dead, const Who& members, int g, const std::string& kind, bool met_before) {
        Timeline t;
        release_by_skip(wave);
        kill(dead);
        plat::step_frame();
        hold_both(n_of(wave));
        auto& s = gs();
        put_in(8, members, g);
        if (wave == 3) put_in(11, g == 1 ? Who{3, 4} : Who{1, 2}, 3 - g);
        const bool harvest = kind == "blood_harvest";
        build_trap(8, 8, kind);
        if (harvest) s.trap[8].trap_name = TrapKind::BloodHarvestTransformed;
        if (met_before) (g == 2 ? s.trap_triggered_group2 : s.trap_triggered)[harvest ? 10 : 3] = true;
        record_calls();
        const bool struck = run_until([&] {
            for (int i : members)
                if (is_alive(i) && !said(i).empty() && !t.speaker) t.speaker = i;
            return call_time(CallName::Attack) >= 0;
        }, 20000);
        EXPECT_TRUE(struck) << wave_stand();
        run_ms(1000);
        const double t0 = call_time(CallName::ApproachArrived);
        EXPECT_GE(t0, 0);
        const auto from = [&](CallName name) {
            const double at = call_time(name);
            return at < 0 ? -1 : at - t0;
        };
        t.door = from(kDoor);
        t.shown = from(kTrap);
        t.works = from(kRoom);
        t.strike = from(CallName::Attack);
        return t;
    }
    static void expect(const Timeline& got, const Timeline& want) {
        EXPECT_EQ(got.speaker, want.speaker);
        EXPECT_NEAR(got.door, want.door, 40);
        EXPECT_NEAR(got.shown, want.shown, 40);
        EXPECT_NEAR(got.works, want.works, 60);
        EXPECT_NEAR(got.strike, want.strike, 60);
    }
};

struct Case {
    Who dead;
    const char* kind;
    bool met_before;
    Timeline want;
};

std::string name_of(const Case& c) {
    return std::string(c.kind) + (c.met_before ? " met before" : " first") + ", dead " + ::testing::PrintToString(c.dead);
}

// Alone: silent, the trap shown after a second and working after two; at a
// harvest he strikes at once or a second late by who he is. Two: the first
// speaks at a trap, the partner at a first harvest. Three: the second steps
// in (400 ms) before the room works, harvests too.
namespace the_threes_reaction_by_form_and_case {

const Case cases[] = {
    {{1, 2}, "gear_of_death", false, {0, 0, 1000, 2000, 2000}},
    {{2, 3}, "gear_of_death", true, {0, 0, 1000, 2000, 2000}},
    {{2, 3}, "blood_harvest", false, {0, 0, -1, -1, 0}},
    {{2, 3}, "blood_harvest", true, {0, 0, -1, -1, 1000}},
    {{1, 3}, "blood_harvest", true, {0, 0, -1, -1, 0}},
    {{1, 2}, "blood_harvest", false, {0, 0, -1, -1, 1000}},
    {{1, 2}, "blood_harvest", true, {0, 0, -1, -1, 0}},
    {{3}, "gear_of_death", false, {1, 0, 3500, 4500, 4500}},
    {{1}, "gear_of_death", true, {2, 0, 4500, 5500, 5500}},
    {{2}, "blood_harvest", false, {3, 0, -1, -1, 3500}},
    {{3}, "blood_harvest", true, {1, 0, -1, -1, 4500}},
    {{}, "gear_of_death", false, {1, 0, 3500, 4900, 4900}},
    {{}, "gear_of_death", true, {1, 0, 4500, 5900, 5900}},
    {{}, "blood_harvest", false, {2, 0, -1, 3900, 3900}},
    {{}, "blood_harvest", true, {1, 0, -1, 5900, 5900}},
};

class Level17TrapTimelineTheThreesReactionByFormAndCase : public Level17TrapTimelineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17TrapTimelineTheThreesReactionByFormAndCase, Case) {
    const Case& c = GetParam();
    expect(react(2, c.dead, {1, 2, 3}, 1, c.kind, c.met_before), c.want);
    for (int i = 1; i <= 3; ++i)
        if (is_alive(i)) {
            EXPECT_EQ(gs().enemy[i]->sequence(), "attack") << i;
        }
    if (std::string(c.kind) == "blood_harvest") {
        EXPECT_TRUE(gs().trap_triggered[10]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level17TrapTimelineTest, Level17TrapTimelineTheThreesReactionByFormAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(name_of(c)));
    });

}  // namespace the_threes_reaction_by_form_and_case

// The captain's four: the first member speaks only at the wave's first trap
// or harvest; the third and fourth step in before the room works; a soldier
// alone strikes at a harvest without setting its room working.
namespace the_fours_reaction_by_form_and_case {

const Case cases[] = {
    {{}, "gear_of_death", false, {1, 0, 3500, 4900, 4900}},
    {{}, "gear_of_death", true, {0, 0, 1000, 2400, 2400}},
    {{}, "blood_harvest", false, {1, 3500, -1, 3900, 3900}},
    {{}, "blood_harvest", true, {0, 0, -1, 400, 400}},
    // Three alive: the second steps back from the far edge to its near one.
    {{1}, "gear_of_death", false, {2, 0, 3500, 4533, 4533}},
    {{3, 4}, "gear_of_death", true, {0, 0, 1000, 2000, 2000}},
    {{1, 2, 3}, "gear_of_death", false, {0, 0, 1000, 2000, 2000}},
    {{1, 2, 3}, "blood_harvest", false, {4, 3500, -1, -1, 3500}},
    {{2, 3, 4}, "blood_harvest", true, {0, 0, -1, -1, 0}},
};

class Level17TrapTimelineTheFoursReactionByFormAndCase : public Level17TrapTimelineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level17TrapTimelineTheFoursReactionByFormAndCase, Case) {
    const Case& c = GetParam();
    expect(react(4, c.dead, {1, 2, 3, 4}, 1, c.kind, c.met_before), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Level17TrapTimelineTest, Level17TrapTimelineTheFoursReactionByFormAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(name_of(c)));
    });

}  // namespace the_fours_reaction_by_form_and_case

// The split wave's pairs: group 1's room works as its first trap shows,
// group 2's a second later; a first harvest is spoken before the door.
namespace the_pairs_reaction_by_group_form_and_case {

struct PairCase {
    int group;
    Case c;
};
const PairCase cases[] = {
    {1, {{}, "gear_of_death", false, {1, 0, 3500, 3500, 3500}}},
    {2, {{}, "gear_of_death", false, {3, 0, 3500, 4500, 4500}}},
    {1, {{}, "gear_of_death", true, {1, 0, 4500, 5500, 5500}}},
    {2, {{}, "gear_of_death", true, {3, 0, 4500, 5500, 5500}}},
    {1, {{}, "blood_harvest", false, {1, 3500, -1, -1, 3500}}},
    {2, {{3}, "blood_harvest", false, {4, 3500, -1, -1, 3500}}},
    {1, {{2}, "blood_harvest", false, {0, 0, -1, -1, 0}}},
    {2, {{}, "blood_harvest", true, {0, 0, -1, -1, 0}}},
    {1, {{1}, "gear_of_death", false, {0, 0, 1000, 2000, 2000}}},
    {2, {{4}, "gear_of_death", true, {0, 0, 1000, 2000, 2000}}},
};

class Level17TrapTimelineThePairsReactionByGroupFormAndCase : public Level17TrapTimelineTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(Level17TrapTimelineThePairsReactionByGroupFormAndCase, Case) {
    const PairCase& p = GetParam();
    const Who members = p.group == 1 ? Who{1, 2} : Who{3, 4};
    expect(react(3, p.c.dead, members, p.group, p.c.kind, p.c.met_before), p.c.want);
    if (std::string(p.c.kind) == "blood_harvest") {
        EXPECT_TRUE((p.group == 1 ? gs().trap_triggered : gs().trap_triggered_group2)[10]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level17TrapTimelineTest, Level17TrapTimelineThePairsReactionByGroupFormAndCase, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<PairCase>& info) {
        const PairCase& p = info.param;
        return row_name(info, case_name("group " + std::to_string(p.group) + " " + name_of(p.c)));
    });

}  // namespace the_pairs_reaction_by_group_form_and_case

}  // namespace
}  // namespace castle::testing
