// Wave 1: the black-magic caster who came to be the lord's pupil, alone.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace lines = level_11_lines;
SingleHandlersSpec make_wave_1() {
    namespace l = lines::w1;
    // Holds four chains, one for each pairing of first or later with ordinary or harvest trap; the
    // beats of a chain are listed in order.
    TrapChains caster{};
    caster[kFirstOrdinary] = {door(),  line(1, said(l::kTrapWhat), kPlainLine), reveal(),
                              pause(1000, 0), line(1, said(l::kTrapMercy), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                              trap_room(), strike()};
    caster[kLaterOrdinary] = {door(), pause(1000, 0), line(1, said(l::kTrapWhy), kPlainLine),
                              reveal(), pause(1000, 0), trap_room(), strike()};
    // Two lines come before door() and one after it, and the chain has no reveal(). harvest_seen()
    // stands last, after the strike, and the later harvest chain leaves it out.
    caster[kFirstHarvest] = {line(1, said(l::kHarvestAwe), kPlainLine),
                             line(1, said(l::kHarvestWonder), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                             door(),
                             line(1, said(l::kHarvestStartled), kPlainLine),
                             trap_room(),
                             strike(),
                             harvest_seen()};
    caster[kLaterHarvest] = {door(), pause(1000, 0), line(1, said(l::kHarvestPain), kPlainLine),
                             pause(1000, 0), trap_room(), strike()};

    // The alarm and the game over are a bare text, time and wrap with no speaker, while the two
    // trap ends and the monster end are chains of line() beats.
    return lone_visitor({.traps = caster,
                         .first_amulet = {line(1, said(l::kAmuletMarvel), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                          line(1, said(l::kAmuletTempt), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                          attack()},
                         .alarm = {l::kMonster, 1400, kBubbleWrap},
                         .trap_first_end = {line(1, said(l::kSpareMe), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                         .trap_later_end = {line(1, said(l::kRefused), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                         .monster_end = {line(1, said(l::kCurse), {.ms = 2000, .slot = 0, .wrap = kBubbleWrap})},
                         .game_over = {l::kGameOver, 2000, kBubbleWrap}});
}

}  // namespace

const family::SingleHandlersSpec& wave_1() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ runs this initialiser once even if several threads make the first call together.
    static const family::SingleHandlersSpec w = make_wave_1();
    return w;
}

}  // namespace castle::level_11
