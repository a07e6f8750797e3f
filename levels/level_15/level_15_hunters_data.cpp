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
Split32Lines hunters() {
    Split32Lines t;
    t.watch_out = {l::kCareful, 3500, 0};
    t.harvest_disgust = {l::kWhoMadeThis, 3500, kBubbleWrap};
    t.amulet_rally = {l::kCrystalHere, 3500, 0};
    // The cries at the monster stand 1400 ms, the shouts in the lord's room
    // a second, all on one line.
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.group1_monster_cries = {{{l::kMonsterCries[0], 1400, 0}, {l::kMonsterCries[1], 1400, 0}, {l::kMonsterCries[2], 1400, 0}}};
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    t.mourn = {l::kFrightening, 3500, 0};
    t.mourn_waiting = {l::kWaitForOthers, 3500, 0};
    // After the monster the second mourner takes longer over it.
    t.monster_mourn_waiting = {{{l::kWakeUpIllWait, 3500, kBubbleWrap}, {l::kWakeUpIllWait, 4000, kBubbleWrap}}};
    t.monster_mourn = {{{l::kWakeUp, 3500, 0}, {l::kWakeUp, 4000, 0}}};
    t.group1_locked = {l::kOthersTrapped, 3500, kBubbleWrap};
    t.group2_locked = {l::kWhyLocked, 3500, kBubbleWrap};
    t.join_all = {{{l::kAllRight, 3500, 0}, {l::kSoFar, 3500, 0}, {l::kStayClose, 3500, kBubbleWrap}}};
    t.join_some = {{{l::kDamn, 3500, 0}, {l::kTooStrong, 3500, kBubbleWrap}, {l::kKnowTheFeeling, 3500, kBubbleWrap}}};
    t.join_none = {{{l::kTheyAreDead, 3500, 0}, {l::kKillTheEvil, 3500, kBubbleWrap}}};
    t.crazy_cries = {{{l::kWhat, 1400, 0}, {l::kAreYouCrazy, 1400, 0}, {l::kOurComrade, 1400, 0}}};
    return t;
}

SplitWaveData make_wave_2() {
    SplitWaveData w = split_3_2_wave(hunters());
    // Risen from his partner's body after a trap, visitor 4 keeps the way
    // he knelt; only visitor 5 turns at the floor's ends.
    w.groups[2].trap_conclusion.mourning[4].facing = Resume::keep;
    return w;
}

}  // namespace

const family::SplitWaveData& wave_2() {
    static const family::SplitWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_15
