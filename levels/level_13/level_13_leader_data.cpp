// Wave 4, the acolyte leader alone: a caster who heals himself, who speaks
// at traps but not at amulets.
#include "levels/level_13/level_13_handler_data.h"

namespace castle::level_13 {

namespace {

using namespace family;
using script::Anim;

SingleHandlersSpec make_leader() {
    SingleHandlersSpec h;
    h.who = 1;

    ApproachSpec a;
    a.members = {1};
    a.lone_anim = Anim::walk;

    h.trap.approach = a;
    auto& t = h.trap.lone[1];
    t[kFirstOrdinary] = {door(), line(1, said("What?!\nA trap?")), reveal(), pause(), trap_room(), strike()};
    t[kLaterOrdinary] = {door(),  pause(), line(1, said("Your tricks won't\nstop me, evil one!")),
                         reveal(), pause(), trap_room(), strike()};
    // The harvest starts working as soon as he has had his say.
    t[kFirstHarvest] = {line(1, said("This can't\nbe real...")), door(), line(1, said("Lord!")), trap_room(), strike(),
                        harvest_seen()};
    t[kLaterHarvest] = {door(), pause(), line(1, said("Lord, help me!")), pause(), trap_room(), strike()};

    h.amulet.approach = a;
    h.amulet.lone[1] = {Chain{attack()}, Chain{attack()}};

    h.alarm.members = {1};
    h.alarm.cry[1] = said("Lord, save me!");

    h.game_over.members = {1};
    h.game_over.shout[1] = said("Victory! The demon's reign is over!");
    h.game_over.shout_ms = 2000;
    h.game_over.shout_wrap = 240;
    h.game_over.dead_to_front = true;

    h.trap_first_end = {line(1, said("I can do this."))};
    h.trap_later_end = {line(1, said("Nothing will keep me from finishing my task."), 3500, 0, 240)};
    h.monster_end = {line(1, said("My God stands by me. No beast can stop me now."), 3000, 0, 240)};
    return h;
}

}  // namespace

const SingleHandlersSpec& leader() {
    static const SingleHandlersSpec d = make_leader();
    return d;
}

}  // namespace castle::level_13
