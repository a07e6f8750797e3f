// Wave 1, six healing priests in two groups of three (visitors 1 to 3 and 4
// to 6), apart until they meet, then one group: the three-and-three form
// with the priests' words. Group 2 speaks over its dead after a trap and
// walks on, whether or not group 1 lives; after an amulet its first two,
// by their third's body, wait for group 1.
#include "levels/families/handlers_split_3_3.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

namespace {

using namespace family;
namespace l = level_17_lines::w1;
Split33Lines priests() {
    Split33Lines t;
    t.watch_out = {l::kTrap, 3500, 0};
    t.harvest_horror = {l::kBloodRoom, 3500, kBubbleWrap};
    t.amulet_rally = {l::kUnholyCharm, 3500, 0};
    t.later_harvest_wait = 0;
    // Every cry at the monster stands 1400 ms on one line, every shout in
    // the lord's room 1000 ms.
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    // The same words whether group 1 is still out there or not.
    t.lone_waiting = t.lone_wiped = {l::kNotAlone, 3500, kBubbleWrap};
    t.pair_waiting = t.pair_wiped = {l::kHoldTogether, 3500, kBubbleWrap};
    MeetingWords& m = t.meeting;
    m.group1_locked = {l::kBrothersHearUs, 3500, 0};
    m.group2_locked = {l::kLockedTests, 3500, 0};
    m.join_all = {{{l::kAnyNews, 3500, 0}, {l::kAllWell, 4500, 0}, {l::kGoOnTogether, 3500, 0}}};
    m.join_some = {{{l::kWhereAreThey, 3500, 0}, {l::kForTheirSake, 4500, kBubbleWrap}, {l::kAmen, 3500, kBubbleWrap}}};
    m.join_none = {{{l::kNotAllOfThem, 3500, 0}, {l::kToMyLastBreath, 3500, kBubbleWrap}}};
    m.crazy_cries = {{{l::kWhatCameOverYou, 1400, 0}, {l::kLordAbove, 1400, 0}, {l::kPleaseStop, 1400, 0}}};
    return t;
}

SplitWaveData make_wave_1() {
    SplitWaveData w = split_3_3_wave(priests());
    TrioWaveData& g2 = *w.trio_group2;
    // Group 2's cries apart are its own.
    for (int i = 4; i <= 6; ++i)
        g2.monster_alarm.cry[static_cast<size_t>(i)] = {l::kGroup2MonsterCries[static_cast<size_t>(i - 4)], 1400, 0};
    // After an amulet, visitors 4 and 5 by visitor 6's body stay for group 1.
    g2.amulet_conclusion.first_two_wait_for_group1 = true;
    return w;
}

}  // namespace

const SplitWaveData& wave_1() {
    static const SplitWaveData w = make_wave_1();
    return w;
}

}  // namespace castle::level_17
