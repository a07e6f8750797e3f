// A visitor's blows and heals, as combat lands them: the health each leaves
// (a spell's or the monster's blow counted whole, below 0 too), and the
// killer a blow that leaves nothing writes: a trap's kind, whose body the
// fall shows, the monster for the wave's count of its kills, and nobody
// for the others. A heal goes up to the visitor's maximum.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "combat/visitor_health.h"
#include "state/game_state.h"
#include "tests/support/case_name.h"

namespace castle {
namespace {

using testing::case_name;
using testing::row_name;

constexpr double kMax = 200;

struct Blow {
    double amount;
    BlowBy by;
};
struct Case {
    const char* name;
    std::optional<double> health;  // none: no health written yet
    std::vector<Blow> blows;
    double left;
    std::optional<TrapKind> trap_killer;
    bool monster_killed;
};

const Case kCases[] = {
    {"a trap's blow short of death", 120, {{50, TrapKind::KillerPendulum}}, 70, std::nullopt, false},
    {"a trap's blow that takes the last of it", 120, {{120, TrapKind::DeathSpike}}, 0, TrapKind::DeathSpike, false},
    {"the monster's blow past the end", 40, {{60, Striker::Monster}}, -20, std::nullopt, true},
    {"the monster's blow short of death", 100, {{60, Striker::Monster}}, 40, std::nullopt, false},
    {"a spell's blow past the end", 30, {{45, Striker::Spell}}, -15, std::nullopt, false},
    {"a crazed companion's blow", 30, {{50, Striker::Crazed}}, -20, std::nullopt, false},
    {"a companion's blow at the crazed", 30, {{30, Striker::Companion}}, 0, std::nullopt, false},
    {"the level's own death", 75, {{75, Striker::Level}}, 0, std::nullopt, false},
    {"a spell's blow, then a trap's on what is left",
     100,
     {{90, Striker::Spell}, {10, TrapKind::GearOfDeath}},
     0,
     TrapKind::GearOfDeath,
     false},
    {"a trap's blow on one no health was written for", std::nullopt, {{0, TrapKind::GasRoom}}, 0, TrapKind::GasRoom,
     false},
};

class VisitorHealthBlows : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_game_state(); }
    void TearDown() override { reset_game_state(); }
};

TEST_P(VisitorHealthBlows, LeaveTheHealthAndTheKillerOfTheirCause) {
    const Case& c = GetParam();
    auto& s = gs();
    s.enemy_healthpointmax[3] = kMax;
    s.enemy_currentHP[3] = c.health;
    s.enemy_currentHP[4] = kMax;
    for (const Blow& b : c.blows) hurt(3, b.amount, b.by);
    EXPECT_EQ(s.enemy_currentHP[3], c.left);
    EXPECT_EQ(s.enemy_killed_by[3], c.trap_killer);
    EXPECT_EQ(s.enemy_killed_by_monster, c.monster_killed);
    EXPECT_EQ(s.enemy_currentHP[4], kMax) << "a blow reached another visitor";
    EXPECT_FALSE(s.enemy_killed_by[4]);
}

INSTANTIATE_TEST_SUITE_P(VisitorHealth, VisitorHealthBlows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

TEST(VisitorHealth, AHealGoesUpToTheVisitorsMaximum) {
    reset_game_state();
    auto& s = gs();
    struct Row {
        double health, amount, healed;
    };
    const Row rows[] = {{50, 30, 80}, {150, 80, kMax}, {kMax, 10, kMax}, {-10, 40, 30}};
    for (const Row& r : rows) {
        s.enemy_healthpointmax[2] = kMax;
        s.enemy_currentHP[2] = r.health;
        heal(2, r.amount);
        EXPECT_EQ(s.enemy_currentHP[2], r.healed) << r.health << " healed by " << r.amount;
        EXPECT_FALSE(s.enemy_killed_by[2]);
    }
    reset_game_state();
}

}  // namespace
}  // namespace castle
