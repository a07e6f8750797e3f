// Wave 1: the soldier the minister sent alone. He shuts the door behind him
// at every trap and speaks only at the first of each kind.
#include "levels/level_15/level_15_handler_data.h"
#include "levels/level_15/level_15_lines.h"

namespace castle::level_15 {

const family::SingleHandlersSpec& wave_1() {
    using namespace family;
    namespace l = level_15_lines::w1;
    static const SingleHandlersSpec w = lone_soldier({.first_trap = {l::kHuh, 3500, 0},
                                                      .first_harvest = {l::kWait, 3500, 0},
                                                      .first_amulet = {l::kDestroyThis, 3500, 0},
                                                      .alarm = {l::kWhatIsThat, 1400, 0},
                                                      .game_over = {l::kMadeIt, 2000, 0},
                                                      .trap_first_end = {line(1, said(l::kSentAlone), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                                      .trap_later_end = {line(1, said(l::kInhuman), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                                      .monster_end = {line(1, said(l::kWhatWasThat), {.ms = 2000, .slot = 0, .wrap = kBubbleWrap})}});
    return w;
}

}  // namespace castle::level_15
