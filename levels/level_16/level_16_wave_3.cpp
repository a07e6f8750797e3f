// Wave 3's handlers: the two-and-one form with the brothers' words, and
// the meeting with its talks by who lives, the quarrel among them.
#include "levels/level_16/level_16_wave_3.h"

#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "combat/visitor_health.h"
#include "movement/groups.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::level_16 {

namespace {

using namespace family;
namespace l = level_16_lines::w3;
Split21Lines words() {
    Split21Lines w;
    w.pair_first_trap = {{{l::kTrappedFool, 3500, 0}, {l::kStammer, 3500, 0}, {l::kHitTheHeart, 3500, 0}}};
    w.pair_first_harvest = {{{l::kLookFool, 3500, 0}, {l::kMoan, 3500, 0}, {l::kCursedTrapped, 3500, 0}}};
    w.trap_mourning = {{{}, {l::kHisBrother, 3500, 0}, {l::kDenial, 3500, 0}}};
    // A mourner by an amulet takes 2000 ms; the second after the monster 4000.
    w.amulet_mourning = {{{}, {l::kDreadBrother, 2000, 0}, {l::kShortCry, 2000, 0}}};
    w.monster_mourning = {{{}, {l::kFearBrother, 3500, 0}, {l::kShortWail, 4000, 0}}};
    w.pair_amulet = {{{l::kGoad, 3500, kBubbleWrap}, {l::kYesSir, 3500, 0}}};
    w.pair_monster_talk = {{{l::kStillInOnePiece, 3500, kBubbleWrap}, {l::kYesSirShort, 3500, 0}}};
    w.lone_monster_end = {l::kCloseOne, 3500, 0};
    w.joined_alarm = {l::kAlarm, 3500, 0};
    w.joined_amulet = {l::kAmuletThere, 3500, kBubbleWrap};
    w.joined_taunt = {l::kTaunt, 2000, 0};
    w.trap_laments = {{{{}, {l::kGloryMine, 3500, kBubbleWrap}, {l::kWailBrother, 3500, 0}, {l::kFailedHim, 3500, kBubbleWrap}}}, {{{}, {l::kLeaderDead, 3500, 0}, {l::kMyFault, 3500, 0}, {l::kWailBrother, 3500, 0}}}};
    w.amulet_laments = {{{{}, {l::kAmuletCredit, 3500, kBubbleWrap}, {l::kAmuletCry, 3500, 0}, {l::kAmuletSorry, 3500, kBubbleWrap}}}, {{{}, {l::kAmuletLeaderDead, 3500, 0}, {l::kAmuletFailed, 3500, 0}, {l::kAmuletBrother, 3500, 0}}}};
    w.monster_by_dead = {{{}, {l::kLeaderDead, 3500, 0}, {l::kMyFault, 3500, 0}, {l::kWailBrother, 3500, 0}}};
    w.monster_cries = {{{}, {l::kCries[0], 1400, 0}, {l::kCries[1], 1400, 0}, {l::kCries[2], 1400, 0}}};
    // Visitor 3 alone takes a little longer over his cry.
    w.lone_cry = {l::kCries[2], 1500, 0};
    w.game_over = {{{}, {l::kGameOver[0], 1000, 0}, {l::kGameOver[1], 1000, 0}, {l::kGameOver[2], 1000, 0}}};
    w.locked = {{{}, {l::kNoise, 3500, kBubbleWrap}, {l::kShutDoor, 3500, 0}}};
    w.crazy_cries = {{{}, {l::kCrazyChallenge, 1400, 0}, {l::kCrazyFright, 1400, kBubbleWrap}}};
    return w;
}

// ---------------------------------------------------------------- the quarrel

// The elder brother learns the kid is dead and the leader scorns him: the
// elder strikes, the leader strikes back, and both fall. Nobody is handed
// back; the deaths and the wave's end do the rest.
Chain scripted_quarrel() {
    const std::array<int, 9> speaker = {3, 1, 3, 1, 3, 1, 3, 1, 3};
    const std::array<int, 9> slot = {3, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<double, 9> wrap = {0, 0, kBubbleWrap, 0, kBubbleWrap, kBubbleWrap, kBubbleWrap, kBubbleWrap, 0};
    Chain c;
    for (size_t k = 0; k < 9; ++k)
        c.push_back(
            line(speaker[k], said(l::kQuarrel[k]), {.ms = k == 8 ? 1000 : 3500, .slot = slot[k], .wrap = wrap[k]}));
    auto blow = [](int striker) {
        return own([striker](const std::shared_ptr<Episode>&) {
            return script::act([striker] {
                auto& s = gs();
                if (striker == 3)
                    for (int k = 1; k <= 3; ++k) s.amulet_ammo_collision[k] = false;
                poses().show(striker, Seq::Attack);
            });
        });
    };
    auto sound = [](int striker) {
        const auto& s = gs();
        if (s.enemy_attack_sfx[striker]) plat::play_sound_if_known(*s.enemy_attack_sfx[striker]);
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
            poses().show(3, Seq::Standby);
        });
    }));
    c.push_back(line(1, said(l::kStruck), {.ms = 2000, .slot = 1, .wrap = 0}));
    c.push_back(blow(1));
    c.push_back(pause(700, 1));
    c.push_back(own([blood, sound](const std::shared_ptr<Episode>&) {
        return script::act([blood, sound] {
            sound(1);
            blood(3);
            for (int i : {1, 3}) hurt(i, health_of(i), Striker::Level);
        });
    }));
    return c;
}

// ---------------------------------------------------------------- the meeting

// With the leader dead the brothers walk on the way he last faced: the
// elder takes his facing, and the kid goes along with the elder. A fight
// begun meanwhile is the fight's to hand back.
Beat walk_on_behind_the_fallen_leader() {
    return own([](const std::shared_ptr<Episode>&) {
        return script::act([] {
            if (groups::either_fights()) return;
            // With the elder fallen meanwhile, the kid goes his own way.
            groups::hand_back({3, 2}, 1, {.facing_of = is_alive(3) ? 1 : 0});
        });
    });
}

// Each line's timer in the slot its place in the talk gives it.
std::vector<JoinSpec::PatternTalk> meetings() {
    const auto& r = l::kReunion;
    const auto& n = l::kReunionNoLeader;
    return {
        {"AAA", Chain{line(2, said(r[0]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(3, said(r[1]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(2, said(r[2]), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(3, said(r[3]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(1, said(r[4]), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap})}},
        {"DAA", Chain{line(2, said(n[0]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(3, said(n[1]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(2, said(n[2]), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(3, said(n[3]), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                      line(2, said(n[4]), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                      line(3, said(n[5]), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap}),
                      walk_on_behind_the_fallen_leader()},
         false},
        // With the leader alive he has his say before they go on.
        {"AAD", Chain{line(2, said(l::kLament), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(1, said(l::kUrgeOn), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}},
        {"DAD", Chain{line(2, said(l::kLament), {.ms = 3500, .slot = 2, .wrap = 0})}},
        {"ADA", scripted_quarrel(), false},
        {"ADD", Chain{line(1, said(l::kLeaderAlone), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}},
    };
}

TwoOneWaveData make_wave_3() {
    TwoOneWaveData w = split_2_1_wave(words());
    w.join.by_pattern = meetings();
    return w;
}

}  // namespace

const TwoOneWaveData& wave_3() {
    static const TwoOneWaveData w = make_wave_3();
    return w;
}

SplitConfig<Form::split_2_1> wave_3_config() {
    std::array<std::string, 6> last_words{};
    for (size_t k = 0; k < l::kLastWords.size(); ++k) last_words[k] = l::kLastWords[k];
    return controller_split_2_1(last_words);
}

}  // namespace castle::level_16
