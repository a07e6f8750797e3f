// Wave 3: the two soldiers sent after the first. They say nothing at traps
// or amulets; a loss at an amulet or to the monster draws a word. In the
// chains role 1 is the lead: the lone survivor, or visitor 1 while both live.
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"

namespace castle::level_15 {

namespace {

using namespace family;
namespace l = level_15_lines::w3;
// The door shuts on arrival, the trap shows a second later and works a
// second after that. A harvest sets them striking after a second; its room
// is set working too, or its heart would never stand and they would strike
// at nothing for ever.
TrapChains silent_traps() {
    TrapChains t;
    t[kFirstOrdinary] = concat({{door(), pause()}, spring()});
    t[kLaterOrdinary] = t[kFirstOrdinary];
    t[kFirstHarvest] = {door(), pause(), trap_room(), strike(), harvest_seen()};
    t[kLaterHarvest] = t[kFirstHarvest];
    return t;
}

PairWaveData make_wave_3() {
    PairWaveData w = silent_pair({.traps = silent_traps(),
                                  .mourning = {{{}, {l::kStartled[0], 2000, kBubbleWrap}, {l::kStartled[1], 2000, kBubbleWrap}}},
                                  .cries = {{{}, {l::kSurprise, 1400, 0}, {l::kDisbelief, 1400, 0}}}});

    auto& mc = w.monster_conclusion;
    mc.n = 2;
    mc.lone_stands = true;
    mc.pair_talk = {line(2, said(l::kItWasReal), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(1, said(l::kMonstersExist), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(2, said(l::kMoveOn), kPlainLine)};
    mc.mourning[1] = {line(1, said(l::kSorry[0]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(l::kSorry[1]), {.ms = 4000, .slot = 0, .wrap = kBubbleWrap})};

    w.game_over.members = {1, 2};
    w.game_over.dead_to_front = true;
    w.game_over.shout[1] = {l::kMadeIt, 1000, 0};
    w.game_over.shout[2] = {l::kRelief, 1000, 0};
    return w;
}

}  // namespace

const PairWaveData& wave_3() {
    static const PairWaveData w = make_wave_3();
    return w;
}

}  // namespace castle::level_15
