/*
 * Builds the specs that the three-visitor waves share, leaving the words to the caller. Each
 * function returns a fresh value, so a wave can adjust its copy without touching another's, as
 * trio_amulet_approach() does with the result of trio_approach(). The trap reaction is the
 * largest: it weaves the caller's talk into fixed chains of door, reveal, room and strike steps.
 * Visitors are numbered from 1 throughout, while the plain arrays of cries and shouts start at 0.
 */
#include "levels/level_1/level_1_trio_parts.h"

#include <utility>

namespace castle::level_1 {

using namespace family;

ApproachSpec trio_approach() {
    ApproachSpec a;
    a.members = {1, 2, 3};
    a.lure_ms = 1000;
    a.lure_slot = 0;
    a.copy_opener_facing = true;
    a.lone_anim = script::Anim::walk_if_not;
    a.group_anim = script::Anim::walk;
    a.second_far_out = true;
    return a;
}

ApproachSpec trio_amulet_approach() {
    ApproachSpec a = trio_approach();
    // Only these two entries at index 3 differ from the plain walk.
    a.standby_at_lure[3] = true;
    a.trigger_delay[3] = 1000;
    return a;
}

TrapReactionSpec trio_trap_reaction(const TrioTrapTalk& talk) {
    TrapReactionSpec r;
    r.approach = trio_approach();
    for (size_t s = 1; s <= 3; ++s) {
        const TrapTalks& t = talk.lone[s];
        // Only visitor 1 pauses after the door in the later cases. At a later ordinary trap
        // survivor 1 gets door, 1000 ms, words, reveal, 1000 ms, room, strike; survivors 2 and 3
        // get the same without the first pause.
        const Chain wait = s == 1 ? Chain{pause(1000, 0)} : Chain{};
        const Chain sprung = {reveal(), pause(1000, 0), trap_room(), strike()};
        auto& lone = r.lone[s];
        lone[kFirstOrdinary] = concat({t[kFirstOrdinary].on_sight, {door()}, t[kFirstOrdinary].shut_in, sprung});
        // The later cases read no on_sight words, so text placed there for them would not be
        // heard.
        lone[kLaterOrdinary] = concat({{door()}, wait, t[kLaterOrdinary].shut_in, sprung});
        // A harvest has no reveal and no trap_room() step for a lone survivor, so the shared
        // ending is not used.
        lone[kFirstHarvest] =
            concat({t[kFirstHarvest].on_sight, {door()}, t[kFirstHarvest].shut_in, {strike(), harvest_seen()}});
        lone[kLaterHarvest] = concat({{door()}, wait, t[kLaterHarvest].shut_in, {strike()}});
    }

    const TrapTalks& p = talk.pair;
    auto& pair = r.by_count[2];
    // The call is spoken between the reveal and the room, and only the first ordinary trap of a
    // pair or trio reads it.
    pair[kFirstOrdinary] = concat({p[kFirstOrdinary].on_sight, {door()}, p[kFirstOrdinary].shut_in,
                                   {reveal(), pause(1000, 2)}, p[kFirstOrdinary].call, {trap_room(), strike()}});
    pair[kLaterOrdinary] = concat({{door(), pause(1000, 1)}, p[kLaterOrdinary].shut_in,
                                   {reveal(), pause(1000, 1), trap_room(), strike()}});
    pair[kFirstHarvest] =
        concat({p[kFirstHarvest].on_sight, {door()}, p[kFirstHarvest].shut_in, {strike(), harvest_seen()}});
    pair[kLaterHarvest] = concat({{door(), pause(1000, 1)}, p[kLaterHarvest].shut_in, {strike()}});

    // Visitor 3 stands at the near side; visitor 2 steps up from beyond the
    // far side, and its arrival starts the room, harvests too.
    const TrapTalks& t = talk.trio;
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = concat({t[kFirstOrdinary].on_sight, {door()}, t[kFirstOrdinary].shut_in,
                                   {reveal(), pause(1000, 1)}, t[kFirstOrdinary].call,
                                   {step_in(2), trap_room(), strike()}});
    trio[kLaterOrdinary] = concat({{door(), pause(1000, 1)}, t[kLaterOrdinary].shut_in,
                                   {reveal(), pause(1000, 1), step_in(2), trap_room(), strike()}});
    // Unlike the pair's, this chain marks the harvest seen before the strike and does have a
    // trap_room() step, placed after visitor 2 has stepped in.
    trio[kFirstHarvest] = concat({t[kFirstHarvest].on_sight, {door()}, t[kFirstHarvest].shut_in,
                                  {harvest_seen(), step_in(2, script::Anim::keep), trap_room(), strike()}});
    trio[kLaterHarvest] = concat({{door(), pause(1000, 1)}, t[kLaterHarvest].shut_in,
                                  {pause(1000, 1), step_in(2, script::Anim::keep), trap_room(), strike()}});
    return r;
}

MonsterAlarmSpec trio_alarm(const std::array<Say, 3>& cries) {
    MonsterAlarmSpec a;
    a.members = {1, 2, 3};
    // Shifts from the array's 0 to the visitors' 1: cries[0] becomes visitor 1's cry and cries[2]
    // visitor 3's.
    for (size_t i = 1; i <= 3; ++i) a.cry[i] = Told(cries[i - 1], 1400, 0);
    a.pose[2] = Seq::Standby;
    a.pose[3] = Seq::Standby;
    return a;
}

MonsterConclusionSpec trio_monster_conclusion(Chain trio_talk, Chain pair_talk, const script::Keyed& alone) {
    MonsterConclusionSpec c;
    c.n = 3;
    // The chains come in by value and are moved on, so they must not be read again below this
    // point.
    c.trio_talk = std::move(trio_talk);
    c.pair_talk = std::move(pair_talk);
    // Role 1 is the survivor whoever it is, so one chain fits visitors 1, 2 and 3 and the
    // personality alone varies the words.
    for_every_survivor(c.lone_talk, Chain{line(1, keyed_by(alone, 1), {.ms = 2000, .slot = 0, .wrap = 0})});
    return c;
}

GameOverSpec trio_shouts(const std::array<const char*, 3>& shouts, bool dead_to_front) {
    GameOverSpec g;
    g.members = {1, 2, 3};
    // The same shift by one as in trio_alarm(): shouts[0] belongs to visitor 1.
    for (size_t i = 1; i <= 3; ++i) g.shout[i] = Told(shouts[i - 1], 1000, 0);
    g.dead_to_front = dead_to_front;
    return g;
}

}  // namespace castle::level_1
