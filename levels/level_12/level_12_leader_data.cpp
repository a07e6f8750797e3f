// Wave 4: the demon-hunter leader alone, an earth caster who speaks only
// his own tongue and names himself in full when he needs courage.
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_lines.h"

namespace castle::level_12 {

namespace {

using namespace family;
namespace lines = level_12_lines;
// As a wrap it keeps the text on one line; texts that may break get kBubbleWrap instead.
constexpr double kNone = 0;
constexpr int kOwn = 0;  // the chain's own slot: his

// Fills the trap chains first, then hands them to lone_visitor along with his words for the other
// events. He is alone, so each line is given to role 1 in the chain's own slot.
SingleHandlersSpec make_wave_4() {
    namespace l = lines::w4;
    TrapChains leader{};
    leader[kFirstOrdinary] = {
        door(), line(1, said(l::kTrapGhost), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), reveal(), pause(1000, kOwn),
        trap_room(), strike()};
    // Here he waits a second before he speaks and his line stays unwrapped; the written times add
    // up to 5500 ms, against 4500 in the first trap.
    leader[kLaterOrdinary] = {door(),   pause(1000, kOwn),
                              line(1, said(l::kTrapCalm), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                              reveal(), pause(1000, kOwn), trap_room(),
                              strike()};
    // The door shuts as his second line begins.
    leader[kFirstHarvest] = {line(1, said(l::kHarvestIllusion), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                             door(),
                             line(1, said(l::kHarvestCheer), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                             trap_room(),
                             strike(),
                             harvest_seen()};
    // Reuses the cheer of the first harvest, this time unwrapped, and ends on the strike:
    // harvest_seen closes the first-harvest chain alone.
    leader[kLaterHarvest] = {
        door(),      pause(1000, kOwn), line(1, said(l::kHarvestCheer), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
        pause(1000, kOwn),
        trap_room(), strike()};

    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out falls back on its default.
    SingleHandlersSpec w =
        lone_visitor({.traps = leader,
                      .first_amulet = {line(1, said(l::kAmuletWhat), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                       line(1, said(l::kAmuletDestroy), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                       attack()},
                      .alarm = Told(l::kMonster, 1400, kNone),
                      .trap_first_end = {line(1, said(l::kTrapNothing), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                         line(1, said(l::kTrapName), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                      .trap_later_end = {line(1, said(l::kTrapCannotHurt), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                      .monster_end = {line(1, said(l::kMonsterWhat), {.ms = 3000, .slot = kOwn, .wrap = kNone}),
                                      line(1, said(l::kMonsterWest), {.ms = 3000, .slot = kOwn, .wrap = kBubbleWrap})},
                      .game_over = Told(l::kGameOver, 2000, kBubbleWrap)});
    return w;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference; concurrent first calls wait for the one build.
const SingleHandlersSpec& wave_4() {
    static const SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_12
