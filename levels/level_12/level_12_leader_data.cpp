// Wave 4: the demon-hunter leader alone, an earth caster who speaks only
// his own tongue and names himself in full when he needs courage.
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_lines.h"

namespace castle::level_12 {

namespace {

using namespace family;
namespace lines = level_12_lines;
constexpr double kWrap = 240;

SingleHandlersSpec make_wave_4() {
    namespace l = lines::w4;
    TrapChains leader{};
    leader[kFirstOrdinary] = {door(), line(1, said(l::kTrapGhost), 3500, 0, kWrap), reveal(), pause(), trap_room(),
                              strike()};
    leader[kLaterOrdinary] = {door(), pause(), line(1, said(l::kTrapCalm)), reveal(), pause(), trap_room(), strike()};
    // The door shuts as his second line begins.
    leader[kFirstHarvest] = {line(1, said(l::kHarvestIllusion)), door(), line(1, said(l::kHarvestCheer), 3500, 0, kWrap),
                             trap_room(), strike(), harvest_seen()};
    leader[kLaterHarvest] = {door(), pause(), line(1, said(l::kHarvestCheer)), pause(), trap_room(), strike()};

    return lone_visitor({.traps = leader,
                         .first_amulet = {line(1, said(l::kAmuletWhat)), line(1, said(l::kAmuletDestroy)), attack()},
                         .alarm = said(l::kMonster),
                         .trap_first_end = {line(1, said(l::kTrapNothing)), line(1, said(l::kTrapName))},
                         .trap_later_end = {line(1, said(l::kTrapCannotHurt))},
                         .monster_end = {line(1, said(l::kMonsterWhat), 3000),
                                         line(1, said(l::kMonsterWest), 3000, 0, kWrap)},
                         .game_over = said(l::kGameOver),
                         .game_over_wrap = kWrap});
}

}  // namespace

const SingleHandlersSpec& wave_4() {
    static const SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_12
