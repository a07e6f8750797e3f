// Wave 4, the acolyte leader alone: a caster who heals himself, who speaks
// at traps but not at amulets.
#include "levels/level_13/level_13_handler_data.h"

namespace castle::level_13 {

namespace {

using namespace family;
constexpr double kNone = 0;
constexpr int kOwn = 0;  // the chain's own slot: his

// Builds the four trap chains first, then passes them with his other lines to lone_visitor. The
// steps of a chain are listed in playing order, so moving one changes when he speaks.
SingleHandlersSpec make_leader() {
    TrapChains t{};
    t[kFirstOrdinary] = {
        door(), line(1, said("What?! A trap?"), {.ms = 3500, .slot = kOwn, .wrap = kNone}), reveal(), pause(1000, kOwn),
        trap_room(), strike()};
    // The same order as at the first trap, but for a pause between the door and his words.
    t[kLaterOrdinary] = {door(),   pause(1000, kOwn),
                         line(1, said("You won't stop me, evil!"), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                         reveal(), pause(1000, kOwn), trap_room(),
                         strike()};
    // The harvest starts working as soon as he has had his say.
    t[kFirstHarvest] = {line(1, said("This can't be real..."), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                        door(),
                        line(1, said("Lord!"), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                        trap_room(),
                        strike(),
                        harvest_seen()};
    // Here the door comes before his words, the reverse of the first harvest, and no
    // harvest_seen() closes the chain.
    t[kLaterHarvest] = {
        door(),      pause(1000, kOwn), line(1, said("Lord, help me!"), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
        pause(1000, kOwn),
        trap_room(), strike()};

    // The first amulet's chain is a bare attack(), which is how he stays silent there.
    SingleHandlersSpec w = lone_visitor(
        {.traps = t,
         .first_amulet = {attack()},
         .alarm = Told("Lord, save me!", 1400, kNone),
         .trap_first_end = {line(1, said("I can do this."), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
         .trap_later_end = {line(1, said("Nothing will keep me from finishing my task."), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})},
         .monster_end = {line(1, said("My God stands by me. No beast can stop me now."), {.ms = 3000, .slot = kOwn, .wrap = kBubbleWrap})},
         .game_over = Told("Victory! The demon's reign is over!", 2000, kBubbleWrap)});
    return w;
}

}  // namespace

const SingleHandlersSpec& leader() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SingleHandlersSpec d = make_leader();
    return d;
}

}  // namespace castle::level_13
