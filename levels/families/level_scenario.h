// What every level's scenario holds: the shared modules it loads with it
// and lets go when the level is left, and its game-over screen (the
// destroyed room and picture), shared by every wave as the level is lost
// once, and the two layouts the visitors' sheets come in.
#pragma once

#include <memory>

#include "levels/common/scenario_modules.h"
#include "levels/families/game_over.h"
#include "support/scenario_shared_library.h"

namespace castle::family {

class LevelScenario {
public:
    void remove_gameover_screen() {
        if (game_over_screen) game_over_screen->remove();
    }
    // A level with more of its own to let go gives its own clean-up.
    void memory_cleanup() { modules_.release(); }

    std::shared_ptr<GameOverScreen> game_over_screen = std::make_shared<GameOverScreen>();

    // 90 frames (most visitors), or 100 (priests, demon hunters and the
    // like).
    const SheetOptions enemy_sheet_options_90{.width = 56, .height = 56, .numFrames = 90,
                                              .sheetContentWidth = 560, .sheetContentHeight = 504};
    const SheetOptions enemy_sheet_options_100{.width = 56, .height = 56, .numFrames = 100,
                                               .sheetContentWidth = 560, .sheetContentHeight = 560};

protected:
    ScenarioModules modules_;
};

}  // namespace castle::family
