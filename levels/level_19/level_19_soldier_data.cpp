// Wave 1: the soldier sent in alone. He shuts the door behind him at every
// trap and speaks only at the wave's first trap and first harvest.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

const family::SingleHandlersSpec& wave_1() {
    using namespace family;
    namespace l = level_19_lines::w1;
    static const SingleHandlersSpec w = lone_soldier({.first_trap = {l::kImDead, 3500, 0},
                                                      .first_harvest = {l::kHarvest, 3500, 0},
                                                      .first_amulet = {l::kOh, 3500, 0},
                                                      .alarm = {l::kComeOn, 1400, 0},
                                                      .game_over = {l::kGameOver, 2000, 0},
                                                      .trap_first_end = {line(1, said(l::kAwful), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                                      .trap_later_end = {line(1, said(l::kGahh), kPlainLine)},
                                                      .monster_end = {line(1, said(l::kCalmMyself), {.ms = 2000, .slot = 0, .wrap = kBubbleWrap})}});
    return w;
}

}  // namespace castle::level_19
