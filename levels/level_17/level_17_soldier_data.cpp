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
// ---------------------------------------------------------------- wave 2

TrioLines gunner_lines() {
    TrioLines l;
    l.trap = {{
        {},
        // Visitor 2 alone.
        {"Locked in! Damn it!", 3500, 0},
        {"Another one? I'll shoot it to bits!", 3500, kBubbleWrap},
        {"What the...?!", 3500, 0},
        {"The walls drink blood!", 3500, 0},
        {"Not this again!", 3500, 0},
        // Visitor 3 alone.
        {"The door shut behind me!", 3500, kBubbleWrap},
        {"More tricks? I've had enough!", 3500, kBubbleWrap},
        {"Blood everywhere...", 3500, 0},
        {"Again?! Curse this place!", 3500, 0},
        // Visitor 1 alone.
        {"Contact! Where's my squad?", 3500, 0},
        {"Not again...", 3500, 0},
        {"What kind of room is this?", 3500, kBubbleWrap},
        {"The walls are alive!", 3500, 0},
        {"Still more blood...", 3500, 0},
        // Two of them.
        {"Damn! We're trapped!", 3500, 0},
        {"Damn, another one!", 3500, 0},
        {"What is this?!", 3500, 0},
        {"We're locked in!", 3500, 0},
        // A harvest met before takes the later trap's words.
        {"Damn, another one!", 3500, 0},
        // All three.
        {"Trap! Take positions!", 3500, 0},
        {"Ready! Guns up!", 3500, 0},
        {"What is this room?! Hold together!", 3500, kBubbleWrap},
        {"Blood on the walls!", 3500, 0},
        {"God in heaven, not again!", 3500, 0},
    }};
    l.lament_1 = {"They're all dead...", 3500, 0};
    l.lament_2 = {"I'll finish the mission alone. For them.", 3500, kBubbleWrap};
    l.mourn_1 = {"He's gone...", 3500, 0};
    l.mourn_2 = {"No time to grieve. Eyes open.", 3500, kBubbleWrap};
    l.relief_1 = {"This castle is full of tricks.", 3500, kBubbleWrap};
    l.relief_2 = {"Then we keep our guns ready.", 3500, kBubbleWrap};
    l.relief_later = {"Clear!", 3500, 0};
    l.keep_going = {};
    l.amulet = {"That must be the cursed thing. Shoot it to pieces!", 4500, kBubbleWrap};
    l.amulet_lament = {{lines::w2::kAmuletAlone, 3500, kBubbleWrap}};
    l.amulet_mourning = {{"Damn it... damn it all!", 3500, kBubbleWrap}};
    l.cries = {{{"What on earth is that?!", 1400, 0}, {"Oh no... no!", 1400, 0}, {"Shoot it!", 1400, 0}}};
    l.won_1 = {"Ugh, that thing stank!", 2000, 0};
    l.won_2 = {};
    l.pair_walker = {"Damn it!", 3500, 0};
    l.pair_reply = {};
    l.lone = {};
    l.shouts = {{{"We made it!", 1000, 0}, {"Die, demon lord! Die!", 1000, 0}, {"Damn!", 1000, 0}}};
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
    w.trio.amulet.by_count[2][kFirstAmulet] = {line(1, said(l::kAmuletPair), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                                               attack()};
    w.trio.amulet.by_count[3][kFirstAmulet] = {line(1, said(l::kAmuletTrio), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
                                               step_in(2), attack()};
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
    r.by_count[2][kFirstHarvest] = {door(), line(2, said(l::kHarvestPair), {.ms = 3500, .slot = 2, .wrap = 0}),
                                    strike(), harvest_seen()};
    r.by_count[3][kFirstHarvest] = {door(), line(2, said(l::kHarvestTrio), {.ms = 3500, .slot = 3, .wrap = 0}),
                                    harvest_seen(),
                                    step_in(2), trap_room(), strike()};
    // After a trap: the first loss takes the second speaker's cry and the
    // first's answer, a later one the first speaker's; each line in its
    // speaker's slot. Nobody lost: no word, on at once.
    CountingTrapSpec& t = w.trap_conclusion;
    t.n = 3;
    t.pair_first = {line(2, said(l::kThisEvil), {.ms = 3500, .slot = 2, .wrap = 0}),
                    line(1, said(l::kWeCanBeatIt), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.pair_later = {line(1, said(l::kNotScared), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    t.lone_first = {line(1, said(l::kDamnItAll), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.lone_later = {line(1, said(l::kCurseIt), {.ms = 3500, .slot = 1, .wrap = 0})};

    // After an amulet: a lone mourner's dismay in his own slot; a pair's
    // one line, in the partner's.
    TrioConclusionSpec& ac = w.trio.amulet_conclusion;
    for (size_t k = 1; k <= 3; ++k) ac.lone_mourning[k] = {line(1, said(l::kAmuletAlone), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    ac.pair_mourning = {line(1, said(l::kAmuletPairMourns), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap})};

    // After the monster: one turned line, the trio's by visitor 1 for
    // 2000 ms, the pair's by its first for 3500 ms; a lone survivor walks
    // on without a word, standing first.
    MonsterConclusionSpec& mc = w.trio.monster_conclusion;
    mc.trio_talk = {line(1, said(l::kStench), {.ms = 2000, .slot = 1, .wrap = 0})};
    mc.pair_talk = {line(1, said(l::kPairCurse), {.ms = 3500, .slot = 1, .wrap = 0})};
    for (auto& chain : mc.lone_talk) chain.clear();
    mc.lone_stands = true;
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
        chains[kFirstOrdinary] =
            concat({{door(), line(1, said(l::kTrapFirst), kPlainLine), reveal(),
                     pause()}, strike_heart});
        chains[kLaterOrdinary] = concat({{door(), pause(), reveal(), pause()}, strike_heart});
        chains[kFirstHarvest] = concat({{line(1, said(l::kTrapHarvest), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), door(),
                                         harvest_seen()},
                                        strike_heart});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone in a harvest's room he only strikes at what is there.
        lone[kFirstHarvest] = {line(1, said(l::kTrapLoneHarvest), kPlainLine), door(), strike(),
                               harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    CountingTrapSpec& t = w.trap_conclusion;
    t.n = 4;
    t.pair_first = {line(2, said(l::kManDown), {.ms = 3500, .slot = 2, .wrap = 0})};
    t.pair_later = {line(1, said(l::kNoMore), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.lone_first = {line(1, said(l::kLoneFirst), {.ms = 3500, .slot = 1, .wrap = 0})};
    t.lone_later = {line(1, said(l::kLoneLater), {.ms = 3500, .slot = 1, .wrap = 0})};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    a.approach.recount_at_lure = true;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l::kAmuletSmash), kPlainLine)},
                                       close_in(k), {attack()}});
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    // A soldier alone strikes at it without a word.
    for (int i = 1; i <= 4; ++i) a.lone[static_cast<size_t>(i)] = {Chain{attack()}, Chain{attack()}};

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.n = 4;
    // The first loss to an amulet: the second speaker's one line.
    ac.pair_first = {line(2, said(l::kAmuletKilled), {.ms = 3500, .slot = 2, .wrap = 0})};
    ac.pair_later = {line(1, said(l::kAmuletLater), {.ms = 3500, .slot = 1, .wrap = 0})};
    ac.lone = {line(1, said(l::kAmuletAlone), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    m.store_count = true;
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = {l::kShouts[static_cast<size_t>(i - 1)], 1400, 0};
    // The captain keeps whatever he was doing; his men stand.
    m.pose = {std::nullopt, std::nullopt, Seq::Standby, Seq::Standby, Seq::Standby};

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.n = 4;
    // One line either way: with two or more standing, the second speaker's.
    mc.died_pair = {line(2, said(l::kMenDown), {.ms = 3500, .slot = 2, .wrap = 0})};
    mc.died_lone = {line(1, said(l::kWhatNow), {.ms = 3500, .slot = 1, .wrap = 0})};
    mc.none_pair = {line(2, said(l::kBeastInsult), {.ms = 3500, .slot = 2, .wrap = 0})};
    mc.none_lone = {line(1, said(l::kUgh), {.ms = 3500, .slot = 1, .wrap = 0})};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = {l::kGameOver[static_cast<size_t>(i - 1)], 1000, 0};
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
