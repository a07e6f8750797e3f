// The seam through which a test brings a frame's news to the level being
// played, as the frame's own calls would: a fight's end, an amulet broken,
// a trap fallen, the lord's room reached, a shut door met. The level's
// engine answers it at the next frame, where that call's news is answered.
#pragma once

#include "support/group_news.h"

namespace castle::testing {

// News of kind k for group g, told to the loaded level's controller (none
// loaded: a test's fault, it fails).
void tell(News k, int g);
// Is news of kind k for group g told and not answered yet?
bool waiting(News k, int g);
// The loaded level's news, answered or not, forgotten: what a test stirred
// on the way to its scene is not answered in it.
void forget_news();

}  // namespace castle::testing
