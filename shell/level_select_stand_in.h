// A plain level-selection scene, registered only while the game has no
// level-selection screen of its own: one button per level. Like the real
// one, it removes the level scene that was left, so the next entry loads
// the level afresh.
#pragma once

namespace castle {
void register_level_select_stand_in();
}
