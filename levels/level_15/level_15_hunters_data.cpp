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
    t.harvest_disgust = l::kVile;
    t.amulet_rally = l::kCrystalHere;
    t.monster_cries = l::kMonsterCries;
    t.group1_monster_cries = l::kGroup1MonsterCries;
    t.game_over = l::kGameOver;
    t.mourn = l::kFrightening;
    t.mourn_waiting = l::kWaitForOthers;
    t.monster_mourn_waiting = l::kHoldHere;
    t.group1_locked = {l::kOthersTrapped, 3500, kWrap};
    t.group2_locked = {l::kWhyLocked, 3500, kWrap};
    t.join_all = {{{l::kAllRight}, {l::kSoFar}, {l::kStayClose, 3500, kWrap}}};
    t.join_some = {{{l::kDamn}, {l::kTooStrong, 3500, kWrap}, {l::kKnowTheFeeling, 3500, kWrap}}};
    t.join_none = {{{l::kTheyAreDead}, {l::kKillTheEvil, 3500, kWrap}}};
    t.crazy_cries = {{{l::kWhat}, {l::kAreYouCrazy}, {l::kOurComrade}}};
    return t;
}

}  // namespace

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = split_3_2_wave(hunters());
    return w;
}

}  // namespace castle::level_15
