// Wave 4: the detective, alone, who holds every horror of the castle for a
// man's trickery. His first trap and first blood harvest keep the door
// open until his third line.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines_3_4.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace l = level_11_lines::w4;
SingleHandlersSpec make_wave_4() {
    TrapChains him{};
    // Two lines come before door(). The third is said just after it and ahead of reveal(), and the
    // fourth follows a pause of 1000 ms, still before trap_room() and strike().
    him[kFirstOrdinary] = {line(1, said(l::kLayout), kPlainLine),       line(1, said(l::kBloodStain), kPlainLine),
                           door(),
                           line(1, said(l::kDoorClosing), kPlainLine),  reveal(),                      pause(1000, 0),
                           line(1, said(l::kDealFirst), kPlainLine),    trap_room(),                   strike()};
    // Opens with door(), unlike the first chain, and has one line, said between a pause of 1000 ms
    // and reveal(); a second pause of 1000 ms comes before trap_room().
    him[kLaterOrdinary] = {door(), pause(1000, 0), line(1, said(l::kDirtyTrick), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(), strike()};
    // Neither harvest chain has a reveal(). harvest_seen() closes this one after the strike, and
    // the later chain does without it.
    him[kFirstHarvest] = {line(1, said(l::kMurderer), kPlainLine),
                          line(1, said(l::kJustice), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                          door(),
                          line(1, said(l::kFightsDirty), kPlainLine),
                          trap_room(),
                          strike(),
                          harvest_seen()};
    him[kLaterHarvest] = {door(), pause(1000, 0), line(1, said(l::kHesitant), kPlainLine),
                          pause(1000, 0), trap_room(), strike()};

    // The first trap ends on three lines and a later one on a single line. The last line of the
    // first ending stays 4500 ms, the others there use kPlainLine.
    return lone_visitor({.traps = him,
                         .first_amulet = {line(1, said(l::kLookAtThat), kPlainLine),
                                          line(1, said(l::kTrigger), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                          attack()},
                         .alarm = {l::kNoWay, 1400, 0},
                         .trap_first_end = {line(1, said(l::kForgotDrugs), kPlainLine),
                                            line(1, said(l::kControlRoom), kPlainLine),
                                            line(1, said(l::kMaxim), {.ms = 4500, .slot = 0, .wrap = kBubbleWrap})},
                         .trap_later_end = {line(1, said(l::kWishDrugs), kPlainLine)},
                         .monster_end = {line(1, said(l::kCalmNerves), {.ms = 3000, .slot = 0, .wrap = 0}),
                                         line(1, said(l::kMakeUp), {.ms = 4500, .slot = 0, .wrap = kBubbleWrap})},
                         .game_over = {l::kGameOver, 2000, kBubbleWrap}});
}

}  // namespace

const family::SingleHandlersSpec& wave_4() {
    // Made on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const family::SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_11
