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
    SingleHandlersSpec w;
    w.who = 1;

    TrapReactionSpec& r = w.trap;
    r.approach.members = {1};
    r.approach.lone_anim = script::Anim::walk;
    auto& him = r.lone[1];
    him[kFirstOrdinary] = {line(1, said(l::kLayout)),       line(1, said(l::kBloodStain)), door(),
                           line(1, said(l::kDoorClosing)),  reveal(),                      pause(),
                           line(1, said(l::kDealFirst)),    trap_room(),                   strike()};
    him[kLaterOrdinary] = {door(), pause(), line(1, said(l::kDirtyTrick)), reveal(), pause(), trap_room(), strike()};
    him[kFirstHarvest] = {line(1, said(l::kMurderer)),
                          line(1, said(l::kJustice), 3500, 0, kWrap),
                          door(),
                          line(1, said(l::kFightsDirty)),
                          trap_room(),
                          strike(),
                          harvest_seen()};
    him[kLaterHarvest] = {door(), pause(), line(1, said(l::kHesitant)), pause(), trap_room(), strike()};

    AmuletReactionSpec& a = w.amulet;
    a.approach.members = {1};
    a.approach.lone_anim = script::Anim::walk;
    a.lone[1][kFirstAmulet] = {line(1, said(l::kLookAtThat)), line(1, said(l::kTrigger), 3500, 0, kWrap), attack()};
    a.lone[1][kLaterAmulet] = {attack()};

    w.alarm.members = {1};
    w.alarm.cry[1] = said(l::kNoWay);
    // He keeps whatever he was doing.
    w.alarm.pose[1] = std::nullopt;

    w.trap_first_end = {line(1, said(l::kForgotDrugs)), line(1, said(l::kControlRoom)),
                        line(1, said(l::kMaxim), 4500, 0, kWrap)};
    w.trap_later_end = {line(1, said(l::kWishDrugs))};
    w.monster_end = {line(1, said(l::kCalmNerves), 3000), line(1, said(l::kMakeUp), 4500, 0, kWrap)};

    w.game_over.members = {1};
    w.game_over.shout[1] = said(l::kGameOver);
    w.game_over.shout_ms = 2000;
    w.game_over.shout_wrap = kWrap;
    w.game_over.dead_to_front = true;
    return w;
}

}  // namespace

const family::SingleHandlersSpec& wave_4() {
    static const family::SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_11
