// Wave 4: the detective, alone, who holds every horror of the castle for a
// man's trickery. His first trap and first blood harvest keep the door
// open until his third line.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines_3_4.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace l = level_11_lines::w4;
constexpr double kWrap = 240;

SingleHandlersSpec make_wave_4() {
    TrapChains him{};
    him[kFirstOrdinary] = {line(1, said(l::kLayout), 3500, 0, 0),       line(1, said(l::kBloodStain), 3500, 0, 0), door(),
                           line(1, said(l::kDoorClosing), 3500, 0, 0),  reveal(),                      pause(1000, 0),
                           line(1, said(l::kDealFirst), 3500, 0, 0),    trap_room(),                   strike()};
    him[kLaterOrdinary] = {door(), pause(1000, 0), line(1, said(l::kDirtyTrick), 3500, 0, 0), reveal(), pause(1000, 0), trap_room(), strike()};
    him[kFirstHarvest] = {line(1, said(l::kMurderer), 3500, 0, 0),
                          line(1, said(l::kJustice), 3500, 0, kWrap),
                          door(),
                          line(1, said(l::kFightsDirty), 3500, 0, 0),
                          trap_room(),
                          strike(),
                          harvest_seen()};
    him[kLaterHarvest] = {door(), pause(1000, 0), line(1, said(l::kHesitant), 3500, 0, 0), pause(1000, 0), trap_room(), strike()};

    return lone_visitor({.traps = him,
                         .first_amulet = {line(1, said(l::kLookAtThat), 3500, 0, 0), line(1, said(l::kTrigger), 3500, 0, kWrap),
                                          attack()},
                         .alarm = {l::kNoWay, 1400, 0},
                         .trap_first_end = {line(1, said(l::kForgotDrugs), 3500, 0, 0), line(1, said(l::kControlRoom), 3500, 0, 0),
                                            line(1, said(l::kMaxim), 4500, 0, kWrap)},
                         .trap_later_end = {line(1, said(l::kWishDrugs), 3500, 0, 0)},
                         .monster_end = {line(1, said(l::kCalmNerves), 3000, 0, 0),
                                         line(1, said(l::kMakeUp), 4500, 0, kWrap)},
                         .game_over = {l::kGameOver, 2000, kWrap}});
}

}  // namespace

const family::SingleHandlersSpec& wave_4() {
    static const family::SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_11
