// Wave 3's handlers: the two-and-one form with the brothers' words, and
// the meeting with its talks by who lives, the quarrel among them.
#include "levels/level_16/level_16_wave_3.h"

#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"

namespace castle::level_16 {

namespace {

using namespace family;
namespace l = level_16_lines::w3;
constexpr double kWrap = 240;

Split21Lines words() {
    Split21Lines w;
    w.pair_first_trap = {l::kTrappedFool, l::kStammer, l::kHitTheHeart};
    w.pair_first_harvest = {l::kLookFool, l::kMoan, l::kCursedTrapped};
    w.trap_mourning = {"", l::kHisBrother, l::kDenial};
    w.amulet_mourning = {"", l::kDreadBrother, l::kShortCry};
    w.monster_mourning = {"", l::kFearBrother, l::kShortWail};
    w.pair_amulet = {l::kGoad, l::kYesSir};
    w.pair_monster_talk = {l::kStillInOnePiece, l::kYesSirShort};
    w.lone_monster_end = l::kCloseOne;
    w.joined_alarm = l::kAlarm;
    w.joined_amulet = l::kAmuletThere;
    w.joined_taunt = l::kTaunt;
    w.trap_laments = {{"", l::kGloryMine, l::kWailBrother, l::kFailedHim},
                      {"", l::kLeaderDead, l::kMyFault, l::kWailBrother}};
    w.amulet_laments = {{"", l::kAmuletCredit, l::kAmuletCry, l::kAmuletSorry},
                        {"", l::kAmuletLeaderDead, l::kAmuletFailed, l::kAmuletBrother}};
    w.monster_by_dead = {"", l::kLeaderDead, l::kMyFault, l::kWailBrother};
    w.monster_cries = {"", l::kCries[0], l::kCries[1], l::kCries[2]};
    w.game_over = {"", l::kGameOver[0], l::kGameOver[1], l::kGameOver[2]};
    w.locked = {"", l::kNoise, l::kShutDoor};
    w.crazy_cries = {"", l::kCrazyChallenge, l::kCrazyFright};
    return w;
}

// ---------------------------------------------------------------- the quarrel

// The elder brother learns the kid is dead and the leader scorns him: the
// elder strikes, the leader strikes back, and both fall. Nobody is handed
// back; the deaths and the wave's end do the rest.
Chain scripted_quarrel() {
    const std::array<int, 9> speaker = {3, 1, 3, 1, 3, 1, 3, 1, 3};
    const std::array<int, 9> slot = {3, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<double, 9> wrap = {0, 0, kWrap, 0, kWrap, kWrap, kWrap, kWrap, 0};
    Chain c;
    for (size_t k = 0; k < 9; ++k)
        c.push_back(line(speaker[k], said(l::kQuarrel[k]), k == 8 ? 1000 : 3500, slot[k], wrap[k]));
    auto blow = [](int striker) {
        return own([striker](const std::shared_ptr<Episode>&) {
            return script::act([striker] {
                auto& s = gs();
                if (striker == 3)
                    for (int k = 1; k <= 3; ++k) s.amulet_ammo_collision[k] = false;
                show_sequence(s.enemy[striker], Seq::Attack);
            });
        });
    };
    auto sound = [](int striker) {
        const auto& s = gs();
        if (s.enemy_attack_sfx[striker] && plat::sound_known(*s.enemy_attack_sfx[striker]))
            plat::play_sound(*s.enemy_attack_sfx[striker]);
    };
    auto blood = [](int i) {
        plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)->create_blood_particle(i);
    };
    c.push_back(blow(3));
    c.push_back(pause(700, 1));
    c.push_back(own([blood, sound](const std::shared_ptr<Episode>&) {
        return script::act([blood, sound] {
            blood(1);
            sound(3);
            show_sequence(gs().enemy[3], Seq::Standby);
        });
    }));
    c.push_back(line(1, said(l::kStruck), 2000, 1, 0));
    c.push_back(blow(1));
    c.push_back(pause(700, 1));
    c.push_back(own([blood, sound](const std::shared_ptr<Episode>&) {
        return script::act([blood, sound] {
            sound(1);
            blood(3);
            gs().enemy_currentHP[1] = 0.0;
            gs().enemy_currentHP[3] = 0.0;
        });
    }));
    return c;
}

// ---------------------------------------------------------------- the meeting

// Each line's timer in the slot its place in the talk gives it.
std::vector<JoinSpec::PatternTalk> meetings() {
    const auto& r = l::kReunion;
    const auto& n = l::kReunionNoLeader;
    return {
        {"AAA", talk({{2, r[0], 2, 0, 3500},
                      {3, r[1], 2, 0, 3500},
                      {2, r[2], 3, 0, 3500},
                      {3, r[3], 2, 0, 3500},
                      {1, r[4], 2, kWrap, 3500}})},
        {"DAA", talk({{2, n[0], 2, 0, 3500},
                      {3, n[1], 2, 0, 3500},
                      {2, n[2], 3, 0, 3500},
                      {3, n[3], 2, kWrap, 3500},
                      {2, n[4], 2, kWrap, 3500},
                      {3, n[5], 3, kWrap, 3500}})},
        // With the leader alive he has his say before they go on.
        {"AAD", talk({{2, l::kLament, 2, 0, 3500}, {1, l::kUrgeOn, 1, kWrap, 3500}})},
        {"DAD", talk({{2, l::kLament, 2, 0, 3500}})},
        {"ADA", scripted_quarrel(), false},
        {"ADD", talk({{1, l::kLeaderAlone, 1, kWrap, 3500}})},
    };
}

TwoOneWaveData make_wave_3() {
    TwoOneWaveData w = split_2_1_wave(words());
    w.join.by_pattern = meetings();
    // Cries and shouts stand on one line; the elder brother's cry alone
    // takes a little longer.
    for (MonsterAlarmSpec* m : {&w.joined.monster_alarm, &w.group1.monster_alarm}) {
        m->cry_ms = 1400;
        m->wrap = 0;
    }
    w.group2.alarm.cry_ms = 1500;
    w.group2.alarm.wrap = 0;
    for (GameOverSpec* g : {&w.joined.game_over, &w.group1.game_over, &w.group2.game_over}) {
        g->shout_ms = 1000;
        g->shout_wrap = 0;
    }
    // At a locked door the leader's word wraps, the elder brother's not.
    w.locked_door[1].ms = 3500;
    w.locked_door[1].wrap = kWrap;
    w.locked_door[2].ms = 3500;
    w.locked_door[2].wrap = 0;
    // At the crazed brother the leader's challenge is one line, the kid's
    // fright wraps.
    w.crazy_battle.cry_ms = 1400;
    w.crazy_battle.cry_wrap[1] = 0;
    w.crazy_battle.cry_wrap[2] = kWrap;
    return w;
}

}  // namespace

const TwoOneWaveData& wave_3() {
    static const TwoOneWaveData w = make_wave_3();
    return w;
}

SplitWaveConfig wave_3_config() {
    std::array<std::string, 6> last_words{};
    for (size_t k = 0; k < l::kLastWords.size(); ++k) last_words[k] = l::kLastWords[k];
    return controller_split_2_1(3, last_words, Level16Scenario::kModule);
}

SplitWaveHandlers wave_3_handlers(const std::shared_ptr<GameOverScreen>& screen) {
    return split_2_1_handlers(wave_3(), screen);
}

void wave_3_monster_battle(int group) { split_2_1_monster_battle(wave_3(), group); }

}  // namespace castle::level_16
