// Waves 2 and 3: the two with pistols and the two healing priests. Both
// waves do the same, step for step; only their words differ. They say
// nothing at traps or amulets. In the chains role 1 is the lead: the lone
// survivor, or visitor 1 while both live.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

namespace {

using namespace family;

struct PairWords {
    std::array<const char*, 2> cries;
    const char* mourning;
    const char* relief;
    std::array<const char*, 2> game_over;
};

// The door shuts on arrival, the trap shows a second later and works a
// second after that. A harvest's heart stands once its doors shut: they
// strike at it a second later.
TrapChains silent_traps() {
    TrapChains t;
    t[kFirstOrdinary] = concat({{door(), pause()}, spring()});
    t[kLaterOrdinary] = t[kFirstOrdinary];
    t[kFirstHarvest] = {door(), pause(), strike(), harvest_seen()};
    t[kLaterHarvest] = t[kFirstHarvest];
    return t;
}

PairWaveData make_pair_wave(const PairWords& words) {
    PairWaveData w = silent_pair({.traps = silent_traps(),
                                  .mourning = {{{}, {words.mourning, 2000, kBubbleWrap}, {words.mourning, 2000, kBubbleWrap}}},
                                  .cries = {{{}, {words.cries[0], 1400, 0}, {words.cries[1], 1400, 0}}}});
    // Visitor 2's relief is timed in visitor 1's slot, the walker's. A
    // survivor walks "Sad" to its partner's body and, with nothing to say
    // there, stands at once, facing the way it walked.
    auto& mc = w.monster_conclusion;
    mc.n = 2;
    mc.lone_stands = true;
    mc.pair_talk = {line(2, said(words.relief), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};

    w.game_over.members = {1, 2};
    w.game_over.dead_to_front = true;
    w.game_over.shout[1] = {words.game_over[0], 1000, 0};
    w.game_over.shout[2] = {words.game_over[1], 1000, 0};
    return w;
}

}  // namespace

const PairWaveData& wave_2() {
    namespace l = level_19_lines::w2;
    static const PairWaveData w = make_pair_wave(
        {.cries = l::kMonsterCries, .mourning = l::kMourning, .relief = l::kRelief, .game_over = l::kGameOver});
    return w;
}

const PairWaveData& wave_3() {
    namespace l = level_19_lines::w3;
    static const PairWaveData w = make_pair_wave(
        {.cries = l::kMonsterCries, .mourning = l::kMourning, .relief = l::kRelief, .game_over = l::kGameOver});
    return w;
}

}  // namespace castle::level_19
