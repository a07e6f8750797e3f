// Wave 4, the acolyte leader alone: a caster who heals himself, who speaks
// at traps but not at amulets.
#include "levels/level_13/level_13_handler_data.h"

namespace castle::level_13 {

namespace {

using namespace family;

SingleHandlersSpec make_leader() {
    TrapChains t{};
    t[kFirstOrdinary] = {door(), line(1, said("What?!\nA trap?")), reveal(), pause(), trap_room(), strike()};
    t[kLaterOrdinary] = {door(),  pause(), line(1, said("Your tricks won't\nstop me, evil one!")),
                         reveal(), pause(), trap_room(), strike()};
    // The harvest starts working as soon as he has had his say.
    t[kFirstHarvest] = {line(1, said("This can't\nbe real...")), door(), line(1, said("Lord!")), trap_room(), strike(),
                        harvest_seen()};
    t[kLaterHarvest] = {door(), pause(), line(1, said("Lord, help me!")), pause(), trap_room(), strike()};

    return lone_visitor(
        {.traps = t,
         .first_amulet = {attack()},
         .alarm = said("Lord, save me!"),
         .trap_first_end = {line(1, said("I can do this."))},
         .trap_later_end = {line(1, said("Nothing will keep me from finishing my task."), 3500, 0, 240)},
         .monster_end = {line(1, said("My God stands by me. No beast can stop me now."), 3000, 0, 240)},
         .game_over = said("Victory! The demon's reign is over!"),
         .game_over_wrap = 240});
}

}  // namespace

const SingleHandlersSpec& leader() {
    static const SingleHandlersSpec d = make_leader();
    return d;
}

}  // namespace castle::level_13
