// The summoned monster's fight from its start, the fight alone with no
// library around it: the monster closes in on the door opener wherever the
// opener stands, and both sides strike, the opener too when the alarm halted
// it mid-walk; and it fights only within its guard, the fight over once
// nobody of the group stands there, and those who struck stand.
#include <gtest/gtest.h>

#include <vector>

#include "rules/castle_layout.h"
#include "support/combat_fixture.h"
#include "support/monster_fight.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "tests/support/case_name.h"
#include "movement/groups.h"

namespace castle {
namespace monster_fight_test {

using testing::case_name;
using testing::row_name;

constexpr int kPost = 19, kRoom = 18;
constexpr double kMonsterX = 800, kHealth = 3000, kMonsterHealth = 900;

class FightFixture : public test::CombatFixture {
protected:
    void TearDown() override {
        // The fight goes before the platform it left timers and tweens on.
        fight.reset();
        CombatFixture::TearDown();
    }

    // The door opener (visitor 1) at x in `pose`, a companion gathered
    // beside it, both "Panic"; the imp from its post meets them.
    void meet(double x, const char* pose) {
        auto& s = gs();
        const double y = layout::kFloorWalkY[layout::floor_of(kRoom)];
        for (int i = 1; i <= 2; ++i) {
            const Ref v = make_visitor(i, sequences->type_a_sequenceData, x - 28 * (i - 1), y);
            show_sequence(v, i == 1 ? pose : "standby");
            s.enemy_status[i] = Status::Panic;
            s.enemy_currentHP[i] = kHealth;
            s.enemy_ATK[i] = 100;
            s.enemy_weapon_type[i] = WeaponKind::Melee;
            groups::assign(i, 1);
            s.enemy_room_pos[i] = kRoom;
        }
        groups::place(1, kRoom);
        groups::appoint_door_opener(1, 1);
        s.monster.sprite = plat::new_image(view, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = kMonsterX;
        s.monster.sprite->y = y - 10;
        s.monster.kind = MonsterKind::Imp;
        s.monster_healthbar.health = kMonsterHealth;
        s.monster_original_room_pos = kPost;
        fight = std::make_unique<castle::MonsterFight>();
        fight->new_wave();
        ASSERT_EQ(fight->start_fight(1), 0) << "no fight started, or not as the one group's";
        ASSERT_TRUE(s.monster_battle_parallel[1]);
        ASSERT_TRUE(fight->fighting(1));
        plat::add_frame_listener([this] { ended |= fight->monster_controller(2).battle_ended; });
    }

    std::unique_ptr<castle::MonsterFight> fight;
    GroupNews ended;  // whose fight the monster's frames said had ended
};

namespace both_sides_strike_once_the_monster_is_there {

struct Case {
    const char* name;
    double x;
    const char* pose;
};
// From x 800 the monster's last step lands on its reach up to rounding
// at 500.2 and 500.7.
const Case cases[] = {
    {"a round distance", 500, "standby"},
    {"the last step a hair short of the reach", 500.2, "standby"},
    {"another such place", 500.7, "standby"},
    {"the opener halted mid-walk", 500, "walk"},
};

class MonsterFightBothSidesStrikeOnceTheMonsterIsThere : public FightFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(MonsterFightBothSidesStrikeOnceTheMonsterIsThere, Case) {
    const Case& c = GetParam();
    meet(c.x, c.pose);
    plat::run_for_ms(8000);
    EXPECT_LT(gs().enemy_currentHP[1].value_or(0), kHealth) << "the monster never struck";
    EXPECT_LT(gs().monster_healthbar.health.value_or(0), kMonsterHealth) << "the opener never struck back";
}

INSTANTIATE_TEST_SUITE_P(
    MonsterFight, MonsterFightBothSidesStrikeOnceTheMonsterIsThere, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace both_sides_strike_once_the_monster_is_there

namespace it_fights_only_within_its_guard {

// The imp posted in room 19 guards rooms 18 to 20. Where the group's two
// go as the fight begins, before the monster is on them.
struct Place {
    int room;
    double x;
};
struct Case {
    const char* name;
    Place opener, companion;
};
constexpr double kFloor4 = layout::kFloorWalkY[4], kFloor3 = layout::kFloorWalkY[3];
const Case cases[] = {
    {"the opener on to the next room", {17, 380}, {18, 600}},
    {"both on to the next room", {17, 400}, {17, 372}},
    {"both on the floor below", {13, 600}, {13, 572}},
};

class MonsterFightItFightsOnlyWithinItsGuard : public FightFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(MonsterFightItFightsOnlyWithinItsGuard, Case) {
    const Case& c = GetParam();
    auto& s = gs();
    meet(500, "standby");
    const Place places[] = {c.opener, c.companion};
    bool someone_stays = false;
    for (int i = 1; i <= 2; ++i) {
        // Struck at the monster as it came, they go.
        poses().show(i, Seq::Attack);
        const Place& p = places[i - 1];
        s.enemy[i]->x = p.x;
        s.enemy[i]->y = layout::floor_of(p.room) == 4 ? kFloor4 : kFloor3;
        s.enemy_room_pos[i] = p.room;
        someone_stays = someone_stays || p.room == kRoom;
    }
    plat::run_for_ms(8000);
    for (int i = 1; i <= 2; ++i) {
        if (places[i - 1].room == kRoom)
            EXPECT_LT(s.enemy_currentHP[i].value_or(0), kHealth) << "visitor " << i << " in the guard, never struck";
        else
            EXPECT_EQ(s.enemy_currentHP[i].value_or(0), kHealth) << "visitor " << i << " struck outside the guard";
    }
    if (someone_stays) {
        EXPECT_TRUE(s.monster_battle_parallel[1]) << "the fight ended with a visitor still in the guard";
        EXPECT_FALSE(ended.any()) << "a fight still on was told as ended";
        for (int i = 1; i <= 2; ++i) {
            if (places[i - 1].room != kRoom) continue;
            EXPECT_EQ(poses().shown(i), Seq::Attack) << "visitor " << i << " in the guard, not striking";
        }
        return;
    }
    EXPECT_FALSE(s.monster_battle_parallel[1]) << "the fight goes on with nobody in the guard";
    EXPECT_FALSE(fight->fighting(1));
    EXPECT_TRUE(ended[1] && !ended[2]) << "the fight's end was not told as group 1's";
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(poses().shown(i), Seq::Standby) << "visitor " << i << " striking on after the fight";
    EXPECT_DOUBLE_EQ(s.monster.sprite->x, kMonsterX) << "the monster is not back at its post";
}

INSTANTIATE_TEST_SUITE_P(MonsterFight, MonsterFightItFightsOnlyWithinItsGuard, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace it_fights_only_within_its_guard

}  // namespace
}  // namespace castle
