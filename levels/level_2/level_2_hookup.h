// Makes level 2's waves known to the level scene: its scenario and
// controller. Called once at start-up.
#pragma once

namespace castle {

void register_level_2();

}  // namespace castle
