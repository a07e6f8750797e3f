// Wave 3: five wardens in a group of three (visitors 1 to 3) and one of two
// (4 and 5), apart until they meet, then one group. The wardens say little:
// only the joined group speaks at a trap or an amulet, and group 2's mourner
// over a fallen partner. Role 1 is the lead of a chain: the lone survivor,
// the group's first living member, or the joined group's first living.
#include "levels/families/handlers_single_2.h"
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines_3_4.h"
#include "support/visitor_rules.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace l = level_11_lines::w3;
constexpr double kWrap = 240;

// ---------------------------------------------------------------- joined

ApproachSpec joined_approach(bool amulet) {
    ApproachSpec a = as_one_approach({1, 2, 3, 4, 5});
    // At an amulet the fifth waits short of the near edge beside the fourth.
    a.fifth_near_in = amulet;
    return a;
}

CountingWaveData joined_wave() {
    CountingWaveData w;
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = joined_approach(false);
    const Chain spring = {close_in_as_they_stand(), trap_room(), strike()};
    for (int k = 2; k <= 5; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l::kWatchOut)), reveal(), pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] =
            concat({{line(1, said(l::kSickBastard), 3500, 0, kWrap), door(), harvest_seen()}, spring});
        chains[kLaterHarvest] = concat({{door()}, spring});
    }
    // A lone survivor says nothing and shuts the door at once.
    for (int i = 1; i <= 5; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }
    // The joined conclusions are silent: counted losses or not, the living
    // stand, turn onto the way and walk on.
    w.trap_conclusion.n = 5;

    AmuletReactionSpec& a = w.amulet;
    a.approach = joined_approach(true);
    for (int k = 2; k <= 5; ++k)
        a.by_count[static_cast<size_t>(k)][kFirstAmulet] = a.by_count[static_cast<size_t>(k)][kLaterAmulet] = {
            line(1, said(l::kGiveAHand), 3500, 0), close_in_as_they_stand(), attack()};
    for (int i = 1; i <= 5; ++i)
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    w.amulet_conclusion.n = 5;

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4, 5};
    m.store_count = true;
    for (int i = 1; i <= 5; ++i) {
        m.cry[static_cast<size_t>(i)] = said(l::kMonsterCries[static_cast<size_t>(i - 1)]);
        // Visitor 1 keeps whatever it was doing; the others stand.
        m.pose[static_cast<size_t>(i)] = i == 1 ? nullptr : "standby";
    }
    w.monster_conclusion.n = 5;

    GameOverSpec& go = w.game_over;
    go.members = {1, 2, 3, 4, 5};
    go.dead_to_front = true;
    for (int i = 1; i <= 5; ++i) go.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    return w;
}

// ---------------------------------------------------------------- group 1: three

TrioWaveData group1_wave() {
    TrioWaveData w;
    TrapReactionSpec& r = w.trap_reaction;
    r.approach.members = {1, 2, 3};
    r.approach.group = 1;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk;
    // Of three, the one who went 20 beyond the far edge starts it.
    r.approach.trigger_role[3] = 2;
    // A pair that loses a member in the wait is a lone survivor.
    r.approach.recount_at_lure = true;
    for (int i = 1; i <= 3; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {door(), pause(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), pause(), strike()};
    }
    auto& pair = r.by_count[2];
    // The second wait in the follower's slot on a first sight.
    pair[kFirstOrdinary] = {door(), pause(), reveal(), pause(1000, 2), trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
    pair[kFirstHarvest] = {door(), pause(), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), strike()};
    // The second steps back onto the trap; the only group form that
    // works a harvest's room.
    auto& three = r.by_count[3];
    three[kFirstOrdinary] = three[kLaterOrdinary] = {door(),      pause(),   reveal(), pause(2000),
                                                     step_in(2), trap_room(), strike()};
    three[kFirstHarvest] = {door(), pause(2000), harvest_seen(), step_in(2, script::Anim::keep), trap_room(), strike()};
    three[kLaterHarvest] = {door(), pause(2000), step_in(2, script::Anim::keep), trap_room(), strike()};

    // Silent: the rows by who lives and where the dead lie.
    w.trap_conclusion.rows_follow = true;

    AmuletReactionSpec& a = w.amulet;
    a.approach = r.approach;
    a.approach.trigger_role = {};
    a.approach.recount_at_lure = false;
    // Of three, all stand when the lure ends; the third sets off a second
    // late, and its arrival brings the second in a second later.
    a.approach.standby_at_lure[3] = true;
    a.approach.trigger_delay[3] = 1000;
    a.by_count[3][kFirstAmulet] = a.by_count[3][kLaterAmulet] = {pause(1000, 2), step_in(2), attack()};
    a.by_count[2][kFirstAmulet] = a.by_count[2][kLaterAmulet] = {attack()};
    for (int i = 1; i <= 3; ++i)
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    w.amulet_conclusion.ease = true;

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3};
    m.group = 1;
    // The monster goes at group 1 whatever it is doing with group 2.
    for (int i = 1; i <= 3; ++i) {
        m.cry[static_cast<size_t>(i)] = said(l::kGroup1MonsterCries[static_cast<size_t>(i - 1)]);
        m.pose[static_cast<size_t>(i)] = i == 1 ? nullptr : "standby";
    }
    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.members = {1, 2, 3};
    mc.group = 1;
    mc.stand_still = true;
    mc.lone_stands = true;

    GameOverSpec& go = w.game_over;
    go.members = {1, 2, 3};
    go.group = 1;
    go.dead_to_front = true;
    for (int i = 1; i <= 3; ++i) go.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    return w;
}

// ---------------------------------------------------------------- group 2: two

ApproachSpec group2_approach() { return pair_approach(4, 5, 2); }

// The follower stands as the leader starts the pair's step, even while he
// is still sliding to his edge.
Beat follower_stands() {
    return own([](const std::shared_ptr<Episode>& e) {
        return script::act([e] {
            if (const int v = e->visitor(2); is_alive(v)) show_sequence(gs().enemy[v], "standby");
        });
    });
}

PairWaveData group2_wave() {
    PairWaveData w;
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = group2_approach();
    // The leader's arrival at the far edge starts the pair.
    r.approach.trigger_role[2] = 1;
    for (int i : {4, 5}) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = pair[kLaterOrdinary] = {follower_stands(), door(),      pause(), reveal(),
                                                   pause(),           trap_room(), strike()};
    pair[kFirstHarvest] = {follower_stands(), door(), strike(), harvest_seen()};
    pair[kLaterHarvest] = {follower_stands(), door(), strike()};

    PairConclusionSpec& t = w.trap_conclusion;
    t.pair = {4, 5};
    t.group = 2;
    t.waits_for_group1 = true;
    t.marks_first_talk = false;
    for (int i : {4, 5}) {
        Mourning& mo = t.mourning[static_cast<size_t>(i)];
        mo.kneel = true;
        mo.stress_increase = true;
        mo.lines = {line(1, said(l::kCurse))};
        mo.lines_waiting = {line(1, said(l::kWaitForSquad))};
        mo.facing = i == 4 ? Resume::partner_unless_turn_room : Resume::room;
    }

    AmuletReactionSpec& a = w.amulet;
    a.approach = group2_approach();
    a.approach.trigger_role[2] = 1;
    a.by_count[2][kFirstAmulet] = a.by_count[2][kLaterAmulet] = {attack()};
    for (int i : {4, 5})
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};

    // After an amulet the mourner only walks to the body and stands there.
    PairConclusionSpec& ac = w.amulet_conclusion;
    ac.pair = {4, 5};
    ac.group = 2;
    ac.waits_for_group1 = true;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    for (int i : {4, 5}) {
        Mourning& mo = ac.mourning[static_cast<size_t>(i)];
        mo.kneel = false;
        mo.facing = i == 4 ? Resume::partner_unless_turn_room : Resume::keep;
    }

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {4, 5};
    m.group = 2;
    m.guard_group = 1;
    for (int i : {4, 5}) {
        m.cry[static_cast<size_t>(i)] = said(l::kMonsterCries[static_cast<size_t>(i - 1)]);
        m.pose[static_cast<size_t>(i)] = "standby";
    }
    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.members = {4, 5};
    mc.group = 2;
    mc.waits_for_group1 = true;
    mc.lone_stands = true;
    // He kneels where he stands, still panicked, and so waits for the squad.
    mc.mourning_status = "Panic";
    mc.mourns_in_place = true;
    mc.mourning[4] = {line(1, said(l::kCurse), 3500)};
    mc.mourning[5] = {line(1, said(l::kCurse), 4000)};
    mc.mourning_waiting[4] = {line(1, said(l::kHelpWait), 3500, 0, kWrap)};
    mc.mourning_waiting[5] = {line(1, said(l::kHelpWait), 4000, 0, kWrap)};

    GameOverSpec& go = w.game_over;
    go.members = {4, 5};
    go.group = 2;
    go.gold_background = false;
    go.dead_to_front = true;
    for (int i : {4, 5}) go.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    return w;
}

SplitWaveData make_wave_3() {
    SplitWaveData w;
    w.joined = joined_wave();
    w.trio_group1 = group1_wave();
    w.groups[2] = group2_wave();
    w.locked_door[1] = {.members = {1, 2, 3}, .line = said(l::kG1Locked), .wrap = kWrap};
    w.locked_door[2] = {.members = {4, 5}, .line = said(l::kG2Locked)};
    JoinSpec& j = w.join;
    j.group1 = {1, 2, 3};
    j.group2 = {4, 5};
    j.target_carries = true;
    j.all_alive = {line(1, said(l::kAnyNews), 3500, 1), line(2, said(l::kNoNews), 4500, 2),
                   line(1, said(l::kKeepTogether), 3500, 1, kWrap)};
    j.some_alive = {line(1, said(l::kWhereIsHe), 3500, 1), line(2, said(l::kCreature), 4500, 2, kWrap),
                    line(1, said(l::kKeepClose), 3500, 1, kWrap)};
    j.none_alive = {line(1, said(l::kDamn), 3500, 1), line(1, said(l::kWhoeverDidIt), 3500, 1, kWrap)};
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = {1, 2, 3};
    c.cry[1] = said(l::kCrazyHorror);
    c.cry[2] = said(l::kCrazyStop);
    c.cry[3] = said(l::kCrazyWorried);
    c.cry_wrap[3] = kWrap;
    c.gather = {3, 2};
    return w;
}

}  // namespace

const family::SplitWaveData& wave_3() {
    static const family::SplitWaveData w = make_wave_3();
    return w;
}

}  // namespace castle::level_11
