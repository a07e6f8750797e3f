// The three-and-two split wave, built from its words. Role 1 is the lead
// of a chain: the lone survivor, the group's first living member, or the
// joined group's first living.
#include "levels/families/split_3_2_wave.h"

#include "levels/families/handlers_single_2.h"
#include "rules/call_probe.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

// ---------------------------------------------------------------- joined

ApproachSpec joined_approach(const std::vector<int>& all, bool amulet) {
    ApproachSpec a = as_one_approach(all);
    // At an amulet the fifth waits short of the near edge beside the fourth.
    a.fifth_near_in = amulet;
    return a;
}

}  // namespace

CountingWaveData joined_split_wave(int n, const JoinedWords& words) {
    CountingWaveData w;
    const std::vector<int> all = members_1_to(n);
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = joined_approach(all, false);
    // Every living member placed off an edge steps in, whoever died since
    // the placement: one left 20 beyond the far edge may stand in the next
    // room, behind the shut door, where the trap never reaches him nor he
    // its heart, and the group would never be handed back.
    const Chain spring = {close_in_of_the_living(), trap_room(), strike()};
    for (int k = 2; k <= n; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] = concat({{door(), tell(1, words.watch_out, 0), reveal(), pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] = concat(
            {{tell(1, words.harvest_disgust, 0), door(), harvest_seen()}, spring});
        chains[kLaterHarvest] = words.later_harvest_wait > 0
                                    ? concat({{door(), pause(words.later_harvest_wait)}, spring})
                                    : concat({{door()}, spring});
    }
    // A lone survivor says nothing and shuts the door at once.
    for (int i = 1; i <= n; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }
    // The joined conclusions are silent: counted losses or not, the living
    // stand, turn onto the way and walk on.
    w.trap_conclusion.n = n;

    AmuletReactionSpec& a = w.amulet;
    a.approach = joined_approach(all, true);
    // One still on his way to his post as the charge begins is out of it:
    // he ends his walk there, turned, and stands.
    for (int k = 2; k <= n; ++k)
        a.by_count[static_cast<size_t>(k)][kFirstAmulet] = a.by_count[static_cast<size_t>(k)][kLaterAmulet] = {
            tell(1, words.amulet_rally, 0), close_in_as_they_stand_leaving_the_late(), attack()};
    for (int i = 1; i <= n; ++i)
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    w.amulet_conclusion.n = n;

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = all;
    m.store_count = true;
    for (int i = 1; i <= n; ++i) {
        m.cry[static_cast<size_t>(i)] = words.monster_cries[static_cast<size_t>(i - 1)];
        // Visitor 1 keeps whatever it was doing; the others stand.
        m.pose[static_cast<size_t>(i)] = i == 1 ? Opt<Seq>() : Seq::Standby;
    }
    w.monster_conclusion.n = n;

    GameOverSpec& go = w.game_over;
    go.members = all;
    go.dead_to_front = true;
    for (int i = 1; i <= n; ++i) go.shout[static_cast<size_t>(i)] = words.game_over[static_cast<size_t>(i - 1)];
    return w;
}

// ---------------------------------------------------------------- a group of three

TrioWaveData trio_split_group(std::array<int, 3> members, int group, const std::array<Told, 3>& cries,
                              const std::array<Told, 3>& shouts, PairRoomWait pair_wait) {
    TrioWaveData w;
    const std::vector<int> trio(members.begin(), members.end());
    TrapReactionSpec& r = w.trap_reaction;
    r.approach.members = trio;
    r.approach.group = group;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk;
    // Of three, the one who went 20 beyond the far edge starts it.
    r.approach.trigger_role[3] = 2;
    // A pair that loses a member in the wait is a lone survivor.
    r.approach.recount_at_lure = true;
    // Only group 1 keeps the harvest met (its flag is the joined group's
    // too); group 2 of three marks none, so its harvests all play alike.
    const bool marks_harvest = group == 1;
    for (int i : trio) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterHarvest] = {door(), pause(), strike()};
        lone[kFirstHarvest] = lone[kLaterHarvest];
        if (marks_harvest) lone[kFirstHarvest].push_back(harvest_seen());
    }
    auto& pair = r.by_count[2];
    // The second wait in the follower's slot on a first sight, and on every
    // one where the wave says so.
    pair[kFirstOrdinary] = {door(), pause(), reveal(), pause(1000, 2), trap_room(), strike()};
    pair[kLaterOrdinary] = pair_wait == PairRoomWait::second_always
                               ? pair[kFirstOrdinary]
                               : Chain{door(), pause(), reveal(), pause(), trap_room(), strike()};
    // A pair does not mark the harvest met: the next one (theirs, or the
    // joined group's) is a first again.
    pair[kFirstHarvest] = pair[kLaterHarvest] = {door(), pause(), strike()};
    // The second steps back onto the trap; the only group form that
    // works a harvest's room.
    auto& three = r.by_count[3];
    three[kFirstOrdinary] = three[kLaterOrdinary] = {door(),      pause(),   reveal(), pause(2000),
                                                     step_in(2), trap_room(), strike()};
    three[kLaterHarvest] = {door(), pause(2000), step_in(2, script::Anim::keep), trap_room(), strike()};
    three[kFirstHarvest] = three[kLaterHarvest];
    // Marked as the second steps in.
    if (marks_harvest) three[kFirstHarvest].insert(three[kFirstHarvest].begin() + 2, harvest_seen());

    // Silent: the rows by who lives and where the dead lie. The survivors
    // stand before they turn onto the way, but for two whose comrade was
    // mourned before: they go on as the fight left them.
    w.trap_conclusion.members = members;
    w.trap_conclusion.group = group;
    w.trap_conclusion.rows_follow = true;
    w.trap_conclusion.stands = true;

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
    for (int i : trio)
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    w.amulet_conclusion.members = members;
    w.amulet_conclusion.group = group;
    w.amulet_conclusion.ease = true;

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = trio;
    m.group = group;
    // The monster goes at the group whatever it is doing with the other.
    for (size_t k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(members[k]);
        m.cry[i] = cries[k];
        m.pose[i] = k == 0 ? Opt<Seq>() : Seq::Standby;
    }
    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.members = trio;
    mc.group = group;
    mc.stand_still = true;
    mc.lone_stands = true;

    GameOverSpec& go = w.game_over;
    go.members = trio;
    go.group = group;
    go.dead_to_front = true;
    for (size_t k = 0; k < 3; ++k) go.shout[static_cast<size_t>(members[k])] = shouts[k];
    return w;
}

namespace {

// ---------------------------------------------------------------- group 2: two

ApproachSpec group2_approach() { return pair_approach(4, 5, 2); }

// The follower stands as the leader starts the pair's step, even while he
// is still sliding to his edge.
Beat follower_stands() {
    return own([](const std::shared_ptr<Episode>& e) {
        return script::act([e] {
            if (const int v = e->visitor(2); is_alive(v)) poses().show(v, Seq::Standby);
        });
    });
}

// The pair's strike, begun by the leader at the far side: both strike, the
// follower too while still on his way (he strikes on as he arrives); at a
// trap each is frightened first.
Beat both_strike(bool frightened) {
    return own([frightened](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e, frightened](const script::Next& next) {
            e->attacking = true;
            probe_call(CallName::Attack);
            script::run({frightened ? script::attack(e->members) : script::sequence(e->members, Seq::Attack)}, next);
        };
    });
}

PairWaveData group2_wave(const Split32Lines& words) {
    PairWaveData w;
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = group2_approach();
    // The leader's arrival at the far edge starts the pair.
    r.approach.trigger_role[2] = 1;
    r.approach.late = Late::strikes_on;
    for (int i : {4, 5}) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = lone[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kFirstHarvest] = {door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = pair[kLaterOrdinary] = {follower_stands(), door(),      pause(),          reveal(),
                                                   pause(),           trap_room(), both_strike(true)};
    pair[kFirstHarvest] = {follower_stands(), door(), both_strike(true), harvest_seen()};
    pair[kLaterHarvest] = {follower_stands(), door(), both_strike(true)};

    PairConclusionSpec& t = w.trap_conclusion;
    t.pair = {4, 5};
    t.group = 2;
    t.waits_for_group1 = true;
    t.marks_first_talk = false;
    for (int i : {4, 5}) {
        Mourning& mo = t.mourning[static_cast<size_t>(i)];
        mo.kneel = true;
        mo.stress_increase = true;
        mo.lines = {tell(1, words.mourn, 0)};
        mo.lines_waiting = {tell(1, words.mourn_waiting, 0)};
        mo.facing = i == 4 ? Resume::partner_unless_turn_room : Resume::room;
    }

    AmuletReactionSpec& a = w.amulet;
    a.approach = group2_approach();
    a.approach.trigger_role[2] = 1;
    a.approach.late = Late::strikes_on;
    a.by_count[2][kFirstAmulet] = a.by_count[2][kLaterAmulet] = {both_strike(false)};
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
        m.cry[static_cast<size_t>(i)] = words.monster_cries[static_cast<size_t>(i - 1)];
        m.pose[static_cast<size_t>(i)] = Seq::Standby;
    }
    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.members = {4, 5};
    mc.group = 2;
    mc.waits_for_group1 = true;
    mc.lone_stands = true;
    // Both alive, they set off at once as the fight left them, with no walk
    // to each other first.
    mc.pair_stands = true;
    // He kneels where he stands, still panicked, and so waits for the squad.
    mc.mourning_status = Status::Panic;
    mc.mourns_in_place = true;
    for (size_t k = 0; k < 2; ++k) {
        mc.mourning[4 + k] = {tell(1, words.monster_mourn[k], 0)};
        mc.mourning_waiting[4 + k] = {tell(1, words.monster_mourn_waiting[k], 0)};
    }

    GameOverSpec& go = w.game_over;
    go.members = {4, 5};
    go.group = 2;
    go.gold_background = false;
    go.dead_to_front = true;
    for (int i : {4, 5}) go.shout[static_cast<size_t>(i)] = words.game_over[static_cast<size_t>(i - 1)];
    return w;
}

}  // namespace

void meeting_forms(SplitWaveData& w, const std::vector<int>& group2, const MeetingWords& words) {
    w.locked_door[1] = {.members = {1, 2, 3}, .line = words.group1_locked};
    w.locked_door[2] = {.members = group2, .line = words.group2_locked};
    JoinSpec& j = w.join;
    j.group1 = {1, 2, 3};
    j.group2 = group2;
    j.target_carries = true;
    // Role 1 the speaker, 2 group 2's first living; each in its own slot.
    const auto talk = [](const std::vector<std::pair<int, Told>>& lines) {
        Chain c;
        for (const auto& [who, s] : lines) c.push_back(tell(who, s, who));
        return c;
    };
    j.all_alive = talk({{1, words.join_all[0]}, {2, words.join_all[1]}, {1, words.join_all[2]}});
    j.some_alive = talk({{1, words.join_some[0]}, {2, words.join_some[1]}, {1, words.join_some[2]}});
    j.none_alive = talk({{1, words.join_none[0]}, {1, words.join_none[1]}});
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = {1, 2, 3};
    for (int i = 1; i <= 3; ++i) c.cry[static_cast<size_t>(i)] = words.crazy_cries[static_cast<size_t>(i - 1)];
    c.gather = {3, 2};
}

SplitWaveData split_3_2_wave(const Split32Lines& words) {
    SplitWaveData w;
    JoinedWords joined{.watch_out = words.watch_out,
                       .harvest_disgust = words.harvest_disgust,
                       .amulet_rally = words.amulet_rally};
    for (size_t k = 0; k < 5; ++k) {
        joined.monster_cries[k] = words.monster_cries[k];
        joined.game_over[k] = words.game_over[k];
    }
    w.joined = joined_split_wave(5, joined);
    w.trio_group1 = trio_split_group({1, 2, 3}, 1, words.group1_monster_cries,
                                     {words.game_over[0], words.game_over[1], words.game_over[2]});
    w.groups[2] = group2_wave(words);
    meeting_forms(w, {4, 5},
                  {.group1_locked = words.group1_locked,
                   .group2_locked = words.group2_locked,
                   .join_all = words.join_all,
                   .join_some = words.join_some,
                   .join_none = words.join_none,
                   .crazy_cries = words.crazy_cries});
    return w;
}

}  // namespace castle::family
