// Wave 2: five demon hunters in a group of three (visitors 1 to 3) and one
// of two (4 and 5), apart until they meet, then one group: the three-and-two
// form with the hunters' words.
#include "levels/families/split_3_2_wave.h"
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"

namespace castle::level_15 {

namespace {

using namespace family;
namespace l = level_15_lines::w2;
constexpr double kWrap = 240;

Split32Lines hunters() {
    Split32Lines t;
    t.watch_out = l::kCareful;
    t.harvest_disgust = l::kWhoMadeThis;
    t.amulet_rally = l::kCrystalHere;
    t.amulet_rally_wrap = 0;
    t.monster_cries = l::kMonsterCries;
    t.group1_monster_cries = {l::kMonsterCries[0], l::kMonsterCries[1], l::kMonsterCries[2]};
    t.game_over = l::kGameOver;
    t.mourn = l::kFrightening;
    t.mourn_waiting = l::kWaitForOthers;
    t.monster_mourn_waiting = l::kWakeUpIllWait;
    t.monster_mourn = l::kWakeUp;
    t.group1_locked = {l::kOthersTrapped, 3500, kWrap};
    t.group2_locked = {l::kWhyLocked, 3500, kWrap};
    t.join_all = {{{l::kAllRight, 3500, 0}, {l::kSoFar, 3500, 0}, {l::kStayClose, 3500, kWrap}}};
    t.join_some = {{{l::kDamn, 3500, 0}, {l::kTooStrong, 3500, kWrap}, {l::kKnowTheFeeling, 3500, kWrap}}};
    t.join_none = {{{l::kTheyAreDead, 3500, 0}, {l::kKillTheEvil, 3500, kWrap}}};
    t.crazy_cries = {{{l::kWhat, 1400, 0}, {l::kAreYouCrazy, 1400, 0}, {l::kOurComrade, 1400, 0}}};
    return t;
}

// The cries at the monster and the crazed comrade stand 1400 ms, the
// shouts in the lord's room a second, all on one line; the locked doors'
// words 3500 ms, wrapped.
SplitWaveData make_wave_2() {
    SplitWaveData w = split_3_2_wave(hunters());
    for (MonsterAlarmSpec* alarm : {&w.joined.monster_alarm, &w.trio_group1->monster_alarm, &w.groups[2].monster_alarm}) {
        alarm->cry_ms = 1400;
        alarm->wrap = 0;
    }
    for (GameOverSpec* go : {&w.joined.game_over, &w.trio_group1->game_over, &w.groups[2].game_over}) {
        go->shout_ms = 1000;
        go->shout_wrap = 0;
    }
    for (int g : {1, 2}) {
        w.locked_door[static_cast<size_t>(g)].ms = 3500;
        w.locked_door[static_cast<size_t>(g)].wrap = kWrap;
    }
    w.crazy_battle.cry_ms = 1400;
    w.crazy_battle.cry_wrap = {};
    return w;
}

}  // namespace

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_15
