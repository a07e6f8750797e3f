// Wave 4: the decoy, four soldiers walking as one group. Their chains are
// by how many live (role 1 the first living member, who speaks for them);
// their conclusions count the dead.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

namespace {

using namespace family;
namespace l = level_19_lines::w4;
constexpr double kWrap = 240;

DecoyWave make_wave_4() {
    DecoyWave w;

    // The close-in before the strike is by who still lives when it comes:
    // a death on the way leaves nobody waiting for the dead, and the rest
    // set the trap's room working and strike.
    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    const Chain strike_heart = {close_in_of_the_living(), trap_room(), strike()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l::kHereItComes)), reveal(), pause()}, strike_heart});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, strike_heart});
        chains[kFirstHarvest] = concat({{line(1, said(l::kUghDots)), door()}, strike_heart, {harvest_seen()}});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone at a harvest he strikes at the heart its shut doors raise.
        lone[kFirstHarvest] = {line(1, said(l::kDisgusting)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    // Role 1 the first speaker, role 2 the second; each in its own slot.
    CountingTrapSpec& t = w.trap_conclusion;
    t.pair_first = {line(2, said(l::kHolyShit), 3500, 2)};
    t.pair_later = {line(1, said(l::kCrap), 3500, 1)};
    t.lone_first = {line(1, said(l::kHesDone))};
    t.lone_later = {line(1, said(l::kUgh))};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    const Chain close_and_attack = {close_in_of_the_living(), attack()};
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l::kTheThing))}, close_and_attack});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_and_attack});
    }
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = {line(1, said(l::kHereItIs)), attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {line(2, said(l::kWhatWasThat), 3500, 2)};
    ac.pair_later = {line(1, said(l::kDamn), 3500, 1)};
    ac.lone = {line(1, said(l::kNightmare), 3500, 0, kWrap)};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = said(l::kMonsterCries[static_cast<size_t>(i - 1)]);
    // The first keeps whatever he was doing; the others stand.
    m.pose = {nullptr, nullptr, "standby", "standby", "standby"};

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.died_pair = {line(2, said(l::kNoMoreOfThatThing), 3500, 2, kWrap)};
    mc.died_lone = {line(1, said(l::kWhatTheHell))};
    mc.none_pair = {line(2, said(l::kNoMoreOfThatAnimal), 3500, 2)};
    mc.none_lone = {line(1, said(l::kUgh))};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    g.dead_to_front = true;
    return w;
}

}  // namespace

const DecoyWave& wave_4() {
    static const DecoyWave w = make_wave_4();
    return w;
}

}  // namespace castle::level_19
