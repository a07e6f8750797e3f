// Makes level 17's waves known to the level scene: its scenario and
// controller. Called once at start-up.
#pragma once

namespace castle {

void register_level_17();

}  // namespace castle
