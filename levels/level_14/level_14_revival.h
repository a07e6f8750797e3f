// Wave 4's one revival: the high priest kneels at the fallen priest, prays
// with the holy cross, a white flash, and the priest stands again. Once a
// visit to the level; the four conclusions that find the priest dead at the
// high priest's side start it through the hook beat.
#pragma once

#include "levels/families/episode.h"

namespace castle::level_14 {

// The hook: with the cross unused the revival starts and the chain it sits
// in ends here (the revival hands the pair back itself); a revival already
// under way keeps the pair and the chain ends too; with the cross spent
// the chain goes on to its mourning.
family::Beat resurrection_hook();

// The revival begins now (its first line on enemy_timer[1]).
void start_revival();
// Stops a revival whose high priest has fallen before the priest stands,
// or whose wave has ended: effect and flash gone, nobody revived.
void abort_revival();
// Each frame of the wave: a revival whose high priest has fallen stops.
void watch_revival();

constexpr double kReviveEffectMs = 1000, kFlashMs = 1000, kRevivalLineMs = 3500;

}  // namespace castle::level_14
