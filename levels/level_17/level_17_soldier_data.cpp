// Waves 2 and 4: the soldiers with pistols, three of them and then the
// captain with three. Roles as the families cast them; "{r}" is role r's
// name.
#include "levels/families/trio_wave.h"
#include "levels/level_17/level_17_handler_data.h"
#include "levels/level_17/level_17_lines.h"

namespace castle::level_17 {

namespace {

using namespace family;
namespace lines = level_17_lines;
constexpr double kW = 240;

// ---------------------------------------------------------------- wave 2

TrioLines gunner_lines() {
    TrioLines l;
    l.trap = {{
        {},
        // Visitor 2 alone.
        {"Locked in! Damn it!"},
        {"Another one? I'll shoot it to bits!", kW},
        {"What the...?!"},
        {"The walls are\ndrinking blood!"},
        {"Not this again!"},
        // Visitor 3 alone.
        {"The door shut behind me!", kW},
        {"More tricks? I've had enough!", kW},
        {"Blood everywhere..."},
        {"Again?! Curse this place!"},
        // Visitor 1 alone.
        {"Contact! Where's my squad?"},
        {"Not again..."},
        {"What kind of room is this?", kW},
        {"The walls are alive!"},
        {"Still more blood..."},
        // Two of them.
        {"We're trapped!"},
        {"Another trap. Stay sharp."},
        {"What is this?!"},
        {"We're locked in!"},
        {"Careful, it's another one!"},
        // All three.
        {"Trap! Take positions!"},
        {"Here we go again. Fire!"},
        {"What is this room?! Hold together!", kW},
        {"Blood on the walls!"},
        {"Not this room again..."},
    }};
    l.lament_1 = {"They're all dead..."};
    l.lament_2 = {"I'll finish the mission alone. For them.", kW};
    l.mourn_1 = {"He's gone..."};
    l.mourn_2 = {"No time to grieve. Eyes open.", kW};
    l.relief_1 = {"This castle is full of tricks.", kW};
    l.relief_2 = {"Then we keep our guns ready.", kW};
    l.relief_later = {"Clear!"};
    l.keep_going = {};
    l.amulet = {"That must be the cursed thing. Shoot it to pieces!", kW};
    l.amulet_ms = 4500;
    l.amulet_lament = {{"It killed them all... I'll finish this alone.", kW}};
    l.amulet_mourning = {{"We lost one! Was that thing worth it?", kW}, {"It's done. Move on.", kW}};
    l.cries = {"Contact! Open fire!", "What is that thing?!", "Shoot it!"};
    l.won_1 = {"Target down!"};
    l.won_2 = {"Nothing to it."};
    l.pair_walker = {"Damn! We have to\nbe more careful."};
    l.pair_reply = {"We'll avenge him."};
    l.lone = {"Still breathing..."};
    l.shouts = {"Is this the lord's room?", "A coffin?", "We found it!"};
    return l;
}

TrioCountingWave make_wave_2() {
    namespace l = lines::w2;
    TrioCountingWave w{trio_wave(gunner_lines()), {}};
    // Whoever falls during a lure is out of the episode.
    TrapReactionSpec& r = w.trio.trap_reaction;
    r.approach.recount_at_lure = true;
    w.trio.amulet.approach.recount_at_lure = true;
    // Two of them name the thing before they break it.
    w.trio.amulet.by_count[2][kFirstAmulet] = {line(1, said(l::kAmuletPair), 4500, 1, kW), attack()};
    // A soldier left alone says nothing at a trap: the door, the trap shown a
    // second later, working a second after that. At a blood harvest he
    // strikes at once or a second after the door, by who he is.
    const Chain silent_trap = {door(), pause(), reveal(), pause(), trap_room(), strike()};
    const Chain at_once = {door(), strike()}, after_a_second = {door(), pause(), strike()};
    for (size_t k = 1; k <= 3; ++k) {
        r.lone[k][kFirstOrdinary] = silent_trap;
        r.lone[k][kLaterOrdinary] = silent_trap;
    }
    r.lone[1][kFirstHarvest] = concat({at_once, {harvest_seen()}});
    r.lone[1][kLaterHarvest] = after_a_second;
    r.lone[2][kFirstHarvest] = concat({at_once, {harvest_seen()}});
    r.lone[2][kLaterHarvest] = at_once;
    r.lone[3][kFirstHarvest] = concat({after_a_second, {harvest_seen()}});
    r.lone[3][kLaterHarvest] = at_once;
    // A first harvest draws one line: the partner's, or the second soldier's
    // before he steps in.
    r.by_count[2][kFirstHarvest] = {door(), line(2, said(l::kHarvestPair), 3500, 2), strike(), harvest_seen()};
    r.by_count[3][kFirstHarvest] = {door(), line(2, said(l::kHarvestTrio), 3500, 3), harvest_seen(),
                                    step_in(2), trap_room(), strike()};
    // After a trap: the first loss takes the second speaker's cry and the
    // first's answer; each line in its speaker's slot.
    CountingTrapSpec& t = w.trap_conclusion;
    t.n = 3;
    t.pair_first = {line(2, said(l::kManDown), 3500, 2), line(1, said(l::kKeepFiring), 3500, 1, kW)};
    t.pair_later = {line(2, said(l::kAgain), 3500, 2, kW)};
    t.lone_first = {line(1, said(l::kLoneFirst), 3500, 1, kW)};
    t.lone_later = {line(1, said(l::kLoneLater), 3500, 1)};
    t.none_pair_first = {line(1, said(l::kStillGoing), 3500, 1)};
    return w;
}

// ---------------------------------------------------------------- wave 4

CountingWaveData make_wave_4() {
    namespace l = lines::w4;
    CountingWaveData w;

    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    // Whoever falls during a lure is out of the episode.
    r.approach.recount_at_lure = true;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        const Chain strike_heart = concat({close_in(k), {trap_room(), strike()}});
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapFirst)), reveal(), pause()}, strike_heart});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, strike_heart});
        chains[kFirstHarvest] = concat({{line(1, said(l::kTrapHarvest), 3500, 0, kW), door(), harvest_seen()},
                                        strike_heart});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone in a harvest's room he only strikes at what is there.
        lone[kFirstHarvest] = {line(1, said(l::kTrapLoneHarvest)), door(), strike(), harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    CountingTrapSpec& t = w.trap_conclusion;
    t.n = 4;
    t.pair_first = {line(2, said(l::kManDown), 3500, 2)};
    t.pair_later = {line(1, said(l::kNoMore), 3500, 1)};
    t.lone_first = {line(1, said(l::kLoneFirst))};
    t.lone_later = {line(1, said(l::kLoneLater))};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    a.approach.recount_at_lure = true;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l::kAmuletSmash))}, close_in(k), {attack()}});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    // A soldier alone strikes at it without a word.
    for (int i = 1; i <= 4; ++i) a.lone[static_cast<size_t>(i)] = {Chain{attack()}, Chain{attack()}};

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.n = 4;
    ac.pair_first = {line(2, said(l::kAmuletKilled), 3500, 2), line(1, said(l::kAmuletHoldOn), 3500, 1)};
    ac.pair_later = {line(1, said(l::kAmuletLater))};
    ac.lone = {line(1, said(l::kAmuletAlone))};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = said(l::kShouts[static_cast<size_t>(i - 1)]);
    // The captain keeps whatever he was doing; his men stand.
    m.pose = {std::nullopt, std::nullopt, Seq::Standby, Seq::Standby, Seq::Standby};

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.n = 4;
    mc.died_pair = {line(2, said(l::kMenDown), 3500, 2), line(1, said(l::kAvenge), 3500, 1)};
    mc.died_lone = {line(1, said(l::kWhatNow))};
    mc.none_pair = {line(1, said(l::kBeastGone), 3500, 1)};
    mc.none_lone = {line(1, said(l::kUgh))};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    g.dead_to_front = true;
    return w;
}

}  // namespace

const TrioCountingWave& wave_2() {
    static const TrioCountingWave w = make_wave_2();
    return w;
}

const CountingWaveData& wave_4() {
    static const CountingWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_17
