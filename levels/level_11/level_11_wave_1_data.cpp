// Wave 1: the black-magic caster who came to be the lord's pupil, alone.
#include "levels/level_11/level_11_handler_data.h"
#include "levels/level_11/level_11_lines.h"

namespace castle::level_11 {

namespace {

using namespace family;
namespace lines = level_11_lines;
constexpr double kWrap = 240;

SingleHandlersSpec make_wave_1() {
    namespace l = lines::w1;
    SingleHandlersSpec w;
    w.who = 1;

    TrapReactionSpec& r = w.trap;
    r.approach.members = {1};
    r.approach.lone_anim = script::Anim::walk;
    auto& caster = r.lone[1];
    caster[kFirstOrdinary] = {door(),  line(1, said(l::kTrapWhat)), reveal(), pause(), line(1, said(l::kTrapMercy), 3500, 0, kWrap),
                              trap_room(), strike()};
    caster[kLaterOrdinary] = {door(), pause(), line(1, said(l::kTrapWhy)), reveal(), pause(), trap_room(), strike()};
    caster[kFirstHarvest] = {line(1, said(l::kHarvestAwe)),
                             line(1, said(l::kHarvestWonder), 3500, 0, kWrap),
                             door(),
                             line(1, said(l::kHarvestStartled)),
                             trap_room(),
                             strike(),
                             harvest_seen()};
    caster[kLaterHarvest] = {door(), pause(), line(1, said(l::kHarvestPain)), pause(), trap_room(), strike()};

    AmuletReactionSpec& a = w.amulet;
    a.approach.members = {1};
    a.approach.lone_anim = script::Anim::walk;
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletMarvel), 3500, 0, kWrap),
                               line(1, said(l::kAmuletTempt), 3500, 0, kWrap), attack()};
    a.lone[1][kLaterAmulet] = {attack()};

    w.alarm.members = {1};
    w.alarm.cry[1] = said(l::kMonster);
    w.alarm.wrap = kWrap;
    // The caster keeps whatever it was doing.
    w.alarm.pose[1] = std::nullopt;

    w.trap_first_end = {line(1, said(l::kSpareMe), 3500, 0, kWrap)};
    w.trap_later_end = {line(1, said(l::kRefused), 3500, 0, kWrap)};
    w.monster_end = {line(1, said(l::kCurse), 2000, 0, kWrap)};

    w.game_over.members = {1};
    w.game_over.shout[1] = said(l::kGameOver);
    w.game_over.shout_ms = 2000;
    w.game_over.shout_wrap = kWrap;
    w.game_over.dead_to_front = true;
    return w;
}

}  // namespace

const family::SingleHandlersSpec& wave_1() {
    static const family::SingleHandlersSpec w = make_wave_1();
    return w;
}

}  // namespace castle::level_11
