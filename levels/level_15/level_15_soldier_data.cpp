// Wave 1: the soldier the minister sent alone. He shuts the door behind him
// at every trap and speaks only at the first of each kind.
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"

namespace castle::level_15 {

namespace {

// His cry at the monster stands 1400 ms and his words in the lord's room
// 2000 ms, each on one line.
family::SingleHandlersSpec with_times(family::SingleHandlersSpec w) {
    w.alarm.cry_ms = 1400;
    w.alarm.wrap = 0;
    w.game_over.shout_ms = 2000;
    w.game_over.shout_wrap = 0;
    return w;
}

}  // namespace

const family::SingleHandlersSpec& wave_1() {
    using namespace family;
    namespace l = level_15_lines::w1;
    constexpr double kWrap = 240;
    static const SingleHandlersSpec w = with_times(lone_soldier({.first_trap = said(l::kHuh),
                                                      .first_harvest = said(l::kWait),
                                                      .first_amulet = said(l::kDestroyThis),
                                                      .alarm = said(l::kWhatIsThat),
                                                      .game_over = said(l::kMadeIt),
                                                      .trap_first_end = {line(1, said(l::kSentAlone), 3500, 0, kWrap)},
                                                      .trap_later_end = {line(1, said(l::kInhuman), 3500, 0, kWrap)},
                                                      .monster_end = {line(1, said(l::kWhatWasThat), 2000, 0, kWrap)}}));
    return w;
}

}  // namespace castle::level_15
