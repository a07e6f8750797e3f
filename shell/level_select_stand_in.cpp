/*
 * Puts up a bare "level_select" scene with one button per level, each of which enters its level
 * without asking whether it is playable. On entry the scene also clears away the level scenes
 * still in existence. It gives way to a "level_select" that is already registered.
 */
#include "shell/level_select_stand_in.h"

#include "platform/platform.h"
#include "shell/level_catalog.h"

namespace castle {

namespace {

class LevelSelectStandIn : public plat::Scene {
public:
    void create() override {
        Ref bg = plat::new_rect(view, plat::kContentWidth / 2.0, plat::kContentHeight / 2.0, plat::kContentWidth,
                                plat::kContentHeight);
        bg->fill = {0.08, 0.03, 0.06};
        plat::new_text(view, "Level Select", plat::kContentWidth / 2.0, 90, "Calisto MT", 50);
        const auto& levels = level_numbers();
        for (size_t i = 0; i < levels.size(); ++i) {
            const int level = levels[i];
            // Seven buttons to a row, filled from the left: index 8 is column 1, row 1, so x = 340
            // and y = 460.
            const double x = 190 + static_cast<double>(i % 7) * 150;
            const double y = 300 + static_cast<double>(i / 7) * 160;
            Ref b = plat::new_rect(view, x, y, 110, 110);
            b->fill = {0.35, 0.05, 0.08};
            b->num = level;
            b->on_tap([level](const plat::Event&) {
                if (plat::sound_known("sfx3")) plat::play_sound("sfx3");
                enter_level(level);
                return true;
            });
            plat::new_text(view, std::to_string(level), x, y, "Calisto MT", 40);
        }
    }
    void enter() override {
        for (int level : level_numbers()) {
            const std::string name = level_scene_name(level);
            // The scene current at this moment is spared, and a level with no existing scene is
            // skipped.
            if (name != plat::current_scene() && plat::find_scene(name)) plat::remove_scene(name);
        }
    }

private:
    using Ref = plat::Ref;
};

}  // namespace

void register_level_select_stand_in() {
    // This check sees only earlier registrations, so the full screen has to be registered before
    // this call.
    if (plat::scene_registered("level_select")) return;
    plat::register_scene("level_select", [] { return std::make_unique<LevelSelectStandIn>(); });
}

}  // namespace castle
