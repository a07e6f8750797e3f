// What a wave leaves in the level controller's library goes when the next
// wave is set up, in every part at once, before the new wave's first frame
// asks any of them: a caster who has just cast casts again at once, the
// monster's fight still on lets a new one begin, and the falls forget a
// crazed walk under way and last words still up (the falls were reset by
// nothing before), and an amulet the wave broke breaks again.
#include <gtest/gtest.h>

#include <string>

#include "levels/common/wave_setup.h"
#include "movement/groups.h"
#include "rules/castle_layout.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "support/combat_fixture.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/case_name.h"

namespace castle {
namespace {

using testing::case_name;
using testing::row_name;

constexpr int kRoom = 18;
const double kY = layout::kFloorWalkY[layout::floor_of(kRoom)];

class PartsAtANewWave;

struct Case {
    const char* name;
    // Forms the wave's groups: at the wave's start, and again at the next.
    void (*form)(PartsAtANewWave&);
    // Leaves the part with the wave's state.
    void (*leave)(PartsAtANewWave&);
    // Does the part still answer as the wave left it?
    bool (*holds)(PartsAtANewWave&);
};

class PartsAtANewWave : public test::CombatFixture, public ::testing::WithParamInterface<Case> {
public:
    using CombatFixture::place_amulet;
    using CombatFixture::rooms;
    using CombatFixture::view;

    void SetUp() override {
        CombatFixture::SetUp();
        lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // Visitor i standing at x on room 18's floor, in `status`, in group g.
    Ref visitor(int i, double x, Status status, int g) {
        auto& s = gs();
        const Ref v = make_visitor(i, sequences->type_a_sequenceData, x, kY);
        show_sequence(v, Seq::Standby);
        s.enemy_status[i] = status;
        s.enemy_currentHP[i] = 3000;
        s.enemy_healthpointmax[i] = 3000;
        s.enemy_ATK[i] = 100;
        s.enemy_weapon_type[i] = WeaponKind::Melee;
        s.enemy_room_pos[i] = layout::room_at(layout::floor_of(kRoom), x);
        groups::assign(i, g);
        return v;
    }

    // The next wave starts, as the start button starts it, and is set up
    // (a wave of nobody: its groups are formed here); its first frame asks
    // the monster first.
    void next_wave() {
        groups::reset_at_wave_start();
        gs().wave_number += 1;
        run_wave_setup({.scenario = ScenarioName::Wave2});
        GetParam().form(*this);
        lib->monster_controller(0);
    }

    std::shared_ptr<LevelControllerSharedLibrary> lib;
};

// A caster at an amulet, which it casts at now and then.
void caster_form(PartsAtANewWave&) { groups::assign(1, 1); }
void caster_leave(PartsAtANewWave& t) {
    auto& s = gs();
    t.place_amulet(1, 500, kY);
    s.amulet_destruction_healthbar.health = 1000;
    const Ref c = t.visitor(1, 510, Status::Attrctd, 1);
    poses().show(1, Seq::Attack);
    s.enemy_skill_type_num[1] = 1;
    s.enemy_skill_damage[1] = 150;
    s.enemy_currentMP[1] = 100;
    s.enemy_magicpointmax[1] = 100;
    t.lib->enemy_skill_function(1, 1);
    ASSERT_EQ(c->sequence(), spelling(Seq::Skill)) << "the caster never cast";
    // Its cast over, it strikes again.
    plat::run_for_ms(VisitorSpells::kSpellShowMs + 100);
    poses().show(1, Seq::Attack);
}
bool caster_holds(PartsAtANewWave& t) {
    t.lib->enemy_skill_function(1, 1);
    return gs().enemy[1]->sequence() != spelling(Seq::Skill);
}

// The imp from its post in room 19 fights group 1 in room 18.
void fight_form(PartsAtANewWave&) {
    for (int i = 1; i <= 2; ++i) groups::assign(i, 1);
    groups::place(1, kRoom);
    groups::appoint_door_opener(1, 1);
}
void fight_leave(PartsAtANewWave& t) {
    auto& s = gs();
    for (int i = 1; i <= 2; ++i) t.visitor(i, 500 - 28 * (i - 1), Status::Panic, 1);
    fight_form(t);
    s.monster.sprite = plat::new_image(t.view, "assets/graphics/gameplay/imp.png", 100, 100);
    s.monster.sprite->x = 800;
    s.monster.sprite->y = kY - 10;
    s.monster.kind = MonsterKind::Imp;
    s.monster_healthbar.health = 900;
    s.monster_original_room_pos = 19;
    ASSERT_EQ(t.lib->monster_fight().start_fight(1), 0) << "no fight began";
}
bool fight_holds(PartsAtANewWave& t) { return !t.lib->monster_fight().start_fight(1); }

// Visitor 2 of group 2, crazed, walks at group 1's door opener.
void crazed_form(PartsAtANewWave&) {
    groups::assign(1, 1);
    groups::assign(2, 2);
    groups::place(1, kRoom);
    groups::appoint_door_opener(1, 1);
}
void crazed_leave(PartsAtANewWave& t) {
    t.visitor(1, 300, Status::Calm, 1);
    t.visitor(2, 600, Status::Crazy, 2);
    crazed_form(t);
    groups::place(1, gs().enemy_room_pos[1].value_or(0));
    t.lib->enemy_crazy_parallel_function(2);
    ASSERT_EQ(gs().enemy[2]->sequence(), spelling(Seq::Walk)) << "the crazed one never set off";
}
bool crazed_holds(PartsAtANewWave& t) { return t.lib->visitor_falls().on_crazed_walk(2); }

// Visitor 1 falls with its last words; they are still up.
void fall_form(PartsAtANewWave&) {
    for (int i = 1; i <= 2; ++i) groups::assign(i, 1);
    groups::place(1, kRoom);
}
void fall_leave(PartsAtANewWave& t) {
    for (int i = 1; i <= 2; ++i) t.visitor(i, 500 - 28 * (i - 1), Status::Panic, 1);
    fall_form(t);
    gs().enemy_currentHP[1] = 0.0;
    t.lib->enemy_dead_parallel_function(1, "Urk.");
    ASSERT_TRUE(is_dead(1)) << "visitor 1 never fell";
}
bool fall_holds(PartsAtANewWave& t) { return t.lib->visitor_falls().says_last_words(1); }

// The destruction amulet at no health left: the pass breaks it.
void amulet_form(PartsAtANewWave&) {}
bool amulet_stands_at_nothing(PartsAtANewWave& t) {
    t.place_amulet(1, 640, kY);
    gs().amulet_destruction_healthbar.health = 0.0;
    t.lib->amulet_controller(visitors_1_to(0));
    return bool(t.rooms->amulet[1]);
}
void amulet_leave(PartsAtANewWave& t) { ASSERT_FALSE(amulet_stands_at_nothing(t)) << "the amulet never broke"; }

const Case kCases[] = {
    {"an amulet broken", amulet_form, amulet_leave, amulet_stands_at_nothing},
    {"a caster who has just cast", caster_form, caster_leave, caster_holds},
    {"the monster's fight still on", fight_form, fight_leave, fight_holds},
    {"a crazed walk under way", crazed_form, crazed_leave, crazed_holds},
    {"last words still up", fall_form, fall_leave, fall_holds},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TEST_P(PartsAtANewWave, ForgetTheWaveBefore) {
    const Case& c = GetParam();
    c.leave(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(c.holds(*this)) << "the part kept nothing of the wave: the row shows nothing";
    next_wave();
    EXPECT_FALSE(c.holds(*this)) << "the new wave finds the part as the wave before left it";
}

INSTANTIATE_TEST_SUITE_P(Library, PartsAtANewWave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle
