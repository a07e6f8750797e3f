// Makes level 20's waves known to the level scene: its scenario and
// controller. Called once at start-up.
#pragma once

namespace castle {

void register_level_20();

}  // namespace castle
