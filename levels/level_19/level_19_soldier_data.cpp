// Wave 1: the soldier sent in alone. He shuts the door behind him at every
// trap and speaks only at the wave's first trap and first harvest.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

namespace {

using namespace family;
namespace l = level_19_lines::w1;
constexpr double kWrap = 240;

SingleHandlersSpec make_wave_1() {
    SingleHandlersSpec w;
    w.who = 1;

    TrapReactionSpec& r = w.trap;
    r.approach.members = {1};
    r.approach.lone_anim = script::Anim::walk;
    auto& him = r.lone[1];
    him[kFirstOrdinary] = {door(), line(1, said(l::kImDead)), reveal(), pause(), trap_room(), strike()};
    him[kLaterOrdinary] = {door(), pause(), reveal(), pause(), trap_room(), strike()};
    him[kFirstHarvest] = {door(), line(1, said(l::kHarvest)), trap_room(), strike(), harvest_seen()};
    him[kLaterHarvest] = {door(), pause(), pause(), trap_room(), strike()};

    AmuletReactionSpec& a = w.amulet;
    a.approach.members = {1};
    a.approach.lone_anim = script::Anim::walk;
    a.lone[1][kFirstAmulet] = {line(1, said(l::kOh)), attack()};
    a.lone[1][kLaterAmulet] = {attack()};

    w.alarm.members = {1};
    w.alarm.cry[1] = said(l::kComeOn);
    // He keeps whatever he was doing.
    w.alarm.pose[1] = nullptr;

    w.trap_first_end = {line(1, said(l::kAwful), 3500, 0, kWrap)};
    w.trap_later_end = {line(1, said(l::kGahh))};
    w.monster_end = {line(1, said(l::kCalmMyself), 2000, 0, kWrap)};

    w.game_over.members = {1};
    w.game_over.shout[1] = said(l::kGameOver);
    w.game_over.shout_ms = 2000;
    w.game_over.dead_to_front = true;
    return w;
}

}  // namespace

const SingleHandlersSpec& wave_1() {
    static const SingleHandlersSpec w = make_wave_1();
    return w;
}

}  // namespace castle::level_19
