// Wave 2's handlers: the two-and-one form with the family's words, and
// the reunion, its talk by who lives and above all by the son's fate.
#include "levels/level_2/level_2_wave_2.h"

#include "levels/level_2/level_2_scenario.h"
#include "levels/level_2/level_2_wave_2_lines.h"

namespace castle::level_2 {

namespace {

using namespace family;
namespace l = level_2_lines::w2;
constexpr double kWrap = 240;

Split21Lines words() {
    Split21Lines w;
    w.pair_first_trap = l::kPairFirstTrap;
    w.pair_first_harvest = l::kPairFirstHarvest;
    w.trap_mourning = {"", l::kTrapMournsWife, l::kTrapMournsHusband};
    w.amulet_mourning = {"", l::kAmuletMournsWife, l::kAmuletMournsHusband};
    w.monster_mourning = {"", l::kMonsterMournsWife, l::kMonsterMournsHusband};
    w.pair_amulet = {l::kPairAmulet, l::kPairAmuletAnswer};
    w.pair_monster_talk = {l::kPairMonsterTalk, l::kRefund};
    w.lone_monster_end = l::kSonAfterMonster;
    w.joined_alarm = l::kAlarm;
    w.joined_amulet = l::kFamilyAmulet;
    w.joined_taunt = l::kTaunt;
    w.trap_laments = {{"", l::kFatherAlone, l::kMotherAlone, l::kSonAlone},
                      {"", l::kFatherLost, l::kMotherLost, l::kSonLost}};
    w.amulet_laments = {{"", l::kFatherAloneAmulet, l::kMotherAloneAmulet, l::kSonAloneAmulet},
                        {"", l::kFatherLostAmulet, l::kMotherLostAmulet, l::kSonLostAmulet}};
    w.monster_by_dead = {"", l::kFatherLostMonster, l::kMotherLostMonster, l::kSonLostMonster};
    w.monster_cries = {"", l::kCries[0], l::kCries[1], l::kCries[2]};
    w.game_over = {"", l::kGameOver[0], l::kGameOver[1], l::kGameOver[2]};
    w.locked = {"", l::kParentsLocked, l::kSonLocked};
    w.crazy_cries = {"", l::kCrazyFather, l::kCrazyMother};
    return w;
}

// The reunion: the son alive, the parents who live take him back; the son
// dead, they find his body. Every talk hands the family back to walk on.
std::vector<JoinSpec::PatternTalk> reunions() {
    const auto& all = l::kReunion;
    const auto& no_father = l::kReunionNoFather;
    const auto& no_mother = l::kReunionNoMother;
    return {
        {"AAA", talk({{2, all[0], 2}, {3, all[1], 3}, {2, all[2], 2}, {1, all[3], 1, kWrap}})},
        {"DAA", talk({{2, no_father[0], 2}, {3, no_father[1], 3}, {2, no_father[2], 2, kWrap}, {3, no_father[3], 3}})},
        {"ADA", talk({{1, no_mother[0], 1}, {3, no_mother[1], 3}, {1, no_mother[2], 1, kWrap}, {3, no_mother[3], 3}})},
        {"AAD", talk({{2, l::kSonFound, 2}, {1, l::kShouldNotHave, 1, kWrap}})},
        {"DAD", talk({{2, l::kSonFound, 2}})},
        {"ADD", talk({{1, l::kFatherBereft, 1, kWrap}})},
    };
}

TwoOneWaveData make_wave_2() {
    TwoOneWaveData w = split_2_1_wave(words());
    w.join.by_pattern = reunions();
    return w;
}

}  // namespace

const TwoOneWaveData& wave_2() {
    static const TwoOneWaveData w = make_wave_2();
    return w;
}

SplitWaveConfig wave_2_config() {
    std::array<std::string, 6> last_words{};
    for (size_t k = 0; k < l::kLastWords.size(); ++k) last_words[k] = l::kLastWords[k];
    return controller_split_2_1(2, last_words, Level2Scenario::kModule);
}

SplitWaveHandlers wave_2_handlers(const std::shared_ptr<GameOverScreen>& screen) {
    return split_2_1_handlers(wave_2(), screen);
}

void wave_2_monster_battle(int group) { split_2_1_monster_battle(wave_2(), group); }

}  // namespace castle::level_2
