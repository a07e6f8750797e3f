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
    a.standby_at_lure[3] = true;
    a.trigger_delay[3] = 1000;
    return a;
}

MonsterAlarmSpec trio_alarm(const std::array<Say, 3>& cries) {
    MonsterAlarmSpec a;
    a.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) a.cry[i] = Told(cries[i - 1], 1400, 0);
    a.pose[2] = Seq::Standby;
    a.pose[3] = Seq::Standby;
    return a;
}

MonsterConclusionSpec trio_monster_conclusion(Chain trio_talk, Chain pair_talk, const script::Keyed& alone) {
    MonsterConclusionSpec c;
    c.n = 3;
    c.trio_talk = std::move(trio_talk);
    c.pair_talk = std::move(pair_talk);
    for_every_survivor(c.lone_talk, Chain{line(1, keyed_by(alone, 1), {.ms = 2000, .slot = 0, .wrap = 0})});
    return c;
}

GameOverSpec trio_shouts(const std::array<const char*, 3>& shouts, bool dead_to_front) {
    GameOverSpec g;
    g.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) g.shout[i] = Told(shouts[i - 1], 1000, 0);
    g.dead_to_front = dead_to_front;
    return g;
}

}  // namespace castle::level_1
