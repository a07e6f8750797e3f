// Wave 2: four reporters in two groups of two (visitors 1 and 2; 3 and 4),
// apart until they meet, then one group. In the chains role 1 is the lead:
// the lone survivor, the group's first living member, or the joined
// group's first living visitor.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace lines = level_11_lines;
namespace l = lines::w2;
constexpr double kWrap = 240;

// ---------------------------------------------------------------- apart

ApproachSpec pair_approach(int first, int second, int group) {
    ApproachSpec a;
    a.members = {first, second};
    a.group = group;
    // The follower takes the lead's way when the walks start.
    a.pair_rule_at_lure = true;
    a.copy_opener_facing = false;
    // The pair keeps its wait in the lead's slot, a lone one in its own.
    a.lure_slot = first;
    a.lone_lure_in_own_slot = true;
    return a;
}

struct GroupLines {
    const char* lone_first_second;    // the second member alone, first trap
    const char* lone_harvest_second;  // ... first harvest
    const char* first_trap;           // the lead, alone or with its partner
    const char* first_harvest;
    const char* later_trap;           // the lead with its partner
};

TrapReactionSpec group_trap_reaction(int f, int s, int g, const GroupLines& w) {
    TrapReactionSpec r;
    r.approach = pair_approach(f, s, g);
    for (int i : {f, s}) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        const char* first = i == f ? w.first_trap : w.lone_first_second;
        const char* harvest = i == f ? w.first_harvest : w.lone_harvest_second;
        lone[kFirstOrdinary] = {door(), line(1, said(first)), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        // Group 2's lead alone shuts itself in before it speaks.
        lone[kFirstHarvest] = g == 2 && i == f ? Chain{door(), line(1, said(harvest)), strike(), harvest_seen()}
                                               : Chain{line(1, said(harvest)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }
    auto& pair = r.by_count[2];
    // Group 1's room works as the trap shows; group 2's a second later.
    pair[kFirstOrdinary] = g == 1 ? Chain{door(), line(1, said(w.first_trap)), reveal(), trap_room(), strike()}
                                  : Chain{door(), line(1, said(w.first_trap)), reveal(), pause(), trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(), line(1, said(w.later_trap)), reveal(), pause(), trap_room(), strike()};
    pair[kFirstHarvest] = {line(1, said(w.first_harvest)), door(), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), strike()};
    return r;
}

PairWaveData group_wave(int g) {
    PairWaveData w;
    const int f = g == 1 ? 1 : 3, s = f + 1;
    const bool two = g == 2;
    w.trap_reaction = group_trap_reaction(
        f, s, g,
        g == 1 ? GroupLines{l::kG1Anybody, l::kG1HarvestLone, l::kG1Happening, l::kG1HarvestWhat, l::kG1NotAgain}
               : GroupLines{l::kG2Hesitant, l::kG2HarvestLone, l::kG2Curse, l::kG2HarvestStunned, l::kG2CurseAgain});

    PairConclusionSpec& t = w.trap_conclusion;
    t.pair = {f, s};
    t.group = g;
    t.waits_for_group1 = two;
    // The first exchange: visitor 2 speaks for group 1 (in visitor 1's
    // slot), visitor 3 for group 2.
    t.first_talk = two ? Chain{line(1, said(l::kG2StoryTrue), 3500, 0, kWrap)}
                       : Chain{line(2, said(l::kG1RumourTrue), 3500, 1, kWrap)};
    t.mourning[static_cast<size_t>(f)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {line(1, said(two ? l::kG2LeadMourns : l::kG1LeadMourns))},
                                          .facing = Resume::partner_unless_turn_room};
    t.mourning[static_cast<size_t>(s)] = {.kneel = true,
                                          .stress_increase = true,
                                          .lines = {line(1, said(two ? l::kG2FollowerAlone : l::kG1FollowerMourns), 2000)},
                                          .facing = Resume::room};
    if (two) t.mourning[static_cast<size_t>(s)].lines_waiting = {line(1, said(l::kG2FollowerWaits), 2000)};

    AmuletReactionSpec& a = w.amulet;
    a.approach = pair_approach(f, s, g);
    a.lone[static_cast<size_t>(f)][kFirstAmulet] = {line(1, said(two ? l::kG2Menacing : l::kG1Stained), 3500, 0, kWrap), attack()};
    a.lone[static_cast<size_t>(s)][kFirstAmulet] = {line(1, said(two ? l::kG2NotFooled : l::kG1SmellBlood), 3500, 0, kWrap), attack()};
    a.lone[static_cast<size_t>(f)][kLaterAmulet] = {attack()};
    a.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {line(1, said(two ? l::kG2Careful : l::kG1SmashIt), 3500, 0, kWrap), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    PairConclusionSpec& ac = w.amulet_conclusion;
    ac.pair = {f, s};
    ac.group = g;
    ac.waits_for_group1 = two;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    for (int i : {f, s}) {
        Mourning& m = ac.mourning[static_cast<size_t>(i)];
        m.kneel = true;
        m.facing = i == f ? Resume::partner_unless_turn_room : Resume::keep;
        m.lines = two ? Chain{line(1, said(l::kG2AmuletAlone), 2000)} : Chain{line(1, said(l::kG1AmuletMourns), 2000, 0, kWrap)};
        if (two) m.lines_waiting = {line(1, said(l::kG2AmuletWaits), 2000, 0, kWrap)};
    }

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {f, s};
    m.group = g;
    m.guard_group = 3 - g;
    for (int i : {f, s}) {
        m.cry[static_cast<size_t>(i)] = said(l::kMonsterCries[static_cast<size_t>(i - 1)]);
        m.pose[static_cast<size_t>(i)] = Seq::Standby;
    }

    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.members = {f, s};
    mc.group = g;
    mc.waits_for_group1 = two;
    mc.lone_stands = true;
    if (two) {
        mc.pair_talk = {line(1, said(l::kG2AMonster))};
        mc.mourning[3] = {line(1, said(l::kG2LeadCry))};
        mc.mourning_waiting[3] = {line(1, said(l::kG2LeadFrozen), 3500, 0, kWrap)};
        mc.mourning[4] = {line(1, said(l::kG2FollowerWord), 4000)};
        mc.mourning_waiting[4] = {line(1, said(l::kG2FollowerHelp), 4000, 0, kWrap)};
    } else {
        mc.pair_talk = {line(1, said(l::kG1WasThatIt), 3500, 0, kWrap)};
        mc.mourning[1] = {line(1, said(l::kG1LeadMonsterMourns), 3500, 0, kWrap)};
        mc.mourning[2] = {line(1, said(l::kG1FollowerMonsterMourns), 3500, 0, kWrap)};
    }

    GameOverSpec& go = w.game_over;
    go.members = {f, s};
    go.group = g;
    go.gold_background = false;
    go.dead_to_front = true;
    for (int i : {f, s}) go.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    return w;
}

// ---------------------------------------------------------------- joined


CountingWaveData joined_wave() {
    CountingWaveData w;
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        const Chain spring = concat({close_in(k), {trap_room(), strike()}});
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l::kJoinedTrap)), reveal(), pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] = concat({{line(1, said(l::kJoinedHarvest), 3500, 0, kWrap), door()}, spring, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, spring});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), line(1, said(l::kJoinedTrap)), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {line(1, said(l::kJoinedHarvestLone)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    // Role 1 the first speaker, role 2 the second; each in its own slot.
    CountingTrapSpec& t = w.trap_conclusion;
    t.pair_first = {line(2, said(l::kJoinedDontDie), 3500, 2), line(1, said(l::kJoinedGetOverIt), 3500, 1, 260)};
    t.pair_later = {line(1, said(l::kJoinedCurse), 3500, 1), line(2, said(l::kJoinedStammer), 3500, 2)};
    t.lone_first = {line(1, said(l::kJoinedDenial), 3500, 1)};
    t.lone_later = {line(1, said(l::kJoinedNoQuitting), 3500, 1, kWrap)};
    t.none_pair_first = {line(1, said(l::kJoinedInfoTrue), 3500, 1)};
    t.none_lone_first = {line(1, said(l::kJoinedCurseOn), 3500, 1)};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l::kJoinedAmulet), 3500, 0, kWrap)}, close_in(k), {attack()}});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = {line(1, said(l::kJoinedAmulet), 3500, 0, kWrap), attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {line(2, said(l::kJoinedStayAlive), 3500, 2), line(1, said(l::kJoinedPullTogether), 3500, 1, kWrap)};
    ac.pair_later = {line(1, said(l::kJoinedCalmDown), 3500, 1, kWrap)};
    ac.lone = {line(1, said(l::kJoinedNotAbandon), 3500, 1, kWrap)};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (int i = 1; i <= 4; ++i) {
        m.cry[static_cast<size_t>(i)] = said(l::kMonsterCries[static_cast<size_t>(i - 1)]);
        // Visitor 1 keeps whatever it was doing; the others stand.
        m.pose[static_cast<size_t>(i)] = i == 1 ? Opt<Seq>() : Seq::Standby;
    }

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.by_monster_kill = true;
    mc.died_pair = {line(2, said(l::kJoinedFallen), 3500, 2), line(1, said(l::kJoinedFindOut), 3500, 1, 260)};
    mc.died_lone = {line(1, said(l::kJoinedCantGiveUp), 3500, 1, kWrap)};
    mc.none_pair = {line(2, said(l::kJoinedWasThatIt), 3500, 2, kWrap)};
    mc.none_lone = {line(1, said(l::kJoinedWasThatIt), 3500, 1, kWrap)};

    GameOverSpec& go = w.game_over;
    go.members = {1, 2, 3, 4};
    go.dead_to_front = true;
    for (int i = 1; i <= 4; ++i) go.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    return w;
}

SplitWaveData make_wave_2() {
    SplitWaveData w;
    w.joined = joined_wave();
    w.groups[1] = group_wave(1);
    w.groups[2] = group_wave(2);
    w.locked_door[1] = {.members = {1, 2}, .line = said(l::kG1Locked), .wrap = kWrap};
    w.locked_door[2] = {.members = {3, 4}, .line = said(l::kG2Locked)};
    JoinSpec& j = w.join;
    j.group1 = {1, 2};
    j.group2 = {3, 4};
    j.all_alive = {line(1, said(l::kBothAllRight), 3500, 1), line(2, said(l::kYeah), 3500, 2),
                   line(1, said(l::kStayTogether), 4500, 1, kWrap)};
    j.some_alive = {line(1, said(l::kWhatHappened), 3500, 1, kWrap), line(2, said(l::kAttacked), 3500, 2, kWrap),
                    line(1, said(l::kMoveOn), 4500, 1, kWrap)};
    j.none_alive = {line(1, said(l::kNoneLeft), 3500, 1, kWrap)};
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = {1, 2};
    c.cry[1] = said(l::kCrazyV1);
    c.cry[2] = said(l::kCrazyV2);
    c.gather = {2};
    return w;
}

}  // namespace

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_11
