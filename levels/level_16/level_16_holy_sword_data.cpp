// Wave 4: two soldiers and two priests walking as one group of four. The
// chains are by how many live (role 1 the first living member, role 2 the
// second); the conclusions count the dead, the first two survivors speaking.
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"

namespace castle::level_16 {

namespace {

using namespace family;
namespace l = level_16_lines::w4;
CountingWaveData make_wave_4() {
    CountingWaveData w;

    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    // Whoever died on the way is out of it; whoever dies after the
    // placement is out of the step-in, which takes every living member off
    // an edge onto the trap (one left 20 short of it may stand outside the
    // room, out of the trap's reach and of its heart's).
    r.approach.recount_at_lure = true;
    const Chain spring = {close_in_of_the_living(), trap_room(), strike()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] =
            concat({{door(), line(1, said(l::kBattleCry), kPlainLine), reveal(),
                     pause()}, spring});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, spring});
        chains[kFirstHarvest] =
            concat({{line(1, said(l::kHarvestDismay), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), door()}, spring,
                    {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, spring});
    }
    for (size_t i = 1; i <= 4; ++i) {
        auto& lone = r.lone[i];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        lone[kFirstHarvest] = {line(1, said(l::kLoneShock), kPlainLine), door(), strike(),
                               harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    CountingTrapSpec& t = w.trap_conclusion;
    t.pair_first = {line(2, said(l::kSigh), {.ms = 3500, .slot = 2, .wrap = 0})};
    t.pair_later = {line(1, said(l::kMoveOn), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.lone_first = {line(1, said(l::kLoneLament), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.lone_later = {line(1, said(l::kOneWordCurse), {.ms = 3500, .slot = 1, .wrap = 0})};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    a.approach.recount_at_lure = true;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = {line(1, said(l::kPointOut), kPlainLine),
                                close_in_as_they_stand(), attack()};
        chains[kLaterAmulet] = {pause(1000, -1), close_in_as_they_stand(), attack()};
    }
    for (size_t i = 1; i <= 4; ++i) {
        a.lone[i][kFirstAmulet] = {line(1, said(l::kLoneAmulet), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};
        a.lone[i][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {line(2, said(l::kAmuletCurse), {.ms = 3500, .slot = 2, .wrap = 0})};
    ac.pair_later = {line(1, said(l::kAmuletCurse), {.ms = 3500, .slot = 1, .wrap = 0})};
    ac.lone = {line(1, said(l::kAmuletShock), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (size_t i = 1; i <= 4; ++i) {
        m.cry[i] = {l::kCries[i - 1], 1400, 0};
        // The leader keeps whatever he was doing; the others stand.
        m.pose[i] = i == 1 ? Opt<Seq>() : Seq::Standby;
    }

    // Told by the counts kept at the fight's start.
    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.by_monster_kill = false;
    mc.died_pair = {line(2, said(l::kGrief), {.ms = 3500, .slot = 2, .wrap = 0})};
    mc.died_lone = {line(1, said(l::kNewLoss), {.ms = 3500, .slot = 1, .wrap = 0})};
    mc.none_pair = {line(2, said(l::kRelief), {.ms = 3500, .slot = 2, .wrap = 0})};
    mc.none_lone = {line(1, said(l::kMonsterEnd), {.ms = 3500, .slot = 1, .wrap = 0})};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    g.dead_to_front = true;
    for (size_t i = 1; i <= 4; ++i) g.shout[i] = {l::kShouts[i - 1], 1000, 0};
    return w;
}

}  // namespace

const CountingWaveData& wave_4() {
    static const CountingWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_16
