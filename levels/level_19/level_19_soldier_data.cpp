// Wave 1: the soldier sent in alone. He shuts the door behind him at every
// trap and speaks only at the wave's first trap and first harvest.
#include "levels/level_19/level_19_handler_data.h"
#include "levels/level_19/level_19_lines.h"

namespace castle::level_19 {

const family::SingleHandlersSpec& wave_1() {
    using namespace family;
    namespace l = level_19_lines::w1;
    constexpr double kWrap = 240;
    static const SingleHandlersSpec w = lone_soldier({.first_trap = said(l::kImDead),
                                                      .first_harvest = said(l::kHarvest),
                                                      .first_amulet = said(l::kOh),
                                                      .alarm = said(l::kComeOn),
                                                      .game_over = said(l::kGameOver),
                                                      .trap_first_end = {line(1, said(l::kAwful), 3500, 0, kWrap)},
                                                      .trap_later_end = {line(1, said(l::kGahh))},
                                                      .monster_end = {line(1, said(l::kCalmMyself), 2000, 0, kWrap)}});
    return w;
}

}  // namespace castle::level_19
