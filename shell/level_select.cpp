/*
 * Registers and runs the "level_select" scene, a centred grid with one button for each entry of
 * level_numbers(). Which levels open and what a tap does arrive as two functions, and the
 * registered factory copies both into each scene it makes. While the grid is built, the first is
 * asked once per button and the answer is fixed in that button's colours and tap handler; a tap on
 * an open button then calls the second. The finished view fades in on entry, and leaving ends that
 * fade.
 */
#include "shell/level_select.h"

#include <algorithm>
#include <memory>

#include "platform/platform.h"
#include "shell/level_catalog.h"

namespace castle {

namespace {

constexpr double kButtonW = 210, kButtonH = 120;
// The steps leave 30 units between neighbouring buttons: 240 - 210 across and 150 - 120 down.
constexpr double kColumnStep = 240, kRowStep = 150, kFirstRowY = 270;
constexpr int kColumns = 5;

class LevelSelectScene : public plat::Scene {
public:
    LevelSelectScene(std::function<bool(int)> playable, std::function<void(int)> enter)
        : playable_(std::move(playable)), enter_(std::move(enter)) {}

    void create() override {
        if (!view) view = plat::new_group();
        plat::Ref bg = plat::new_rect(view, plat::kContentWidth / 2.0, plat::kContentHeight / 2.0,
                                      plat::kContentWidth, plat::kContentHeight);
        bg->fill = {0.07, 0.05, 0.08};
        plat::Ref title = plat::new_text(view, "Orvane - Dreadholm", plat::kContentWidth / 2.0, 90, "Calisto MT", 50);
        title->fill = {0.9, 0.78, 0.55};
        plat::Ref sub = plat::new_text(view, "Choose a level", plat::kContentWidth / 2.0, 150, "Calisto MT", 30);
        sub->fill = {0.8, 0.8, 0.8};

        const auto& levels = level_numbers();
        const int total = static_cast<int>(levels.size());
        for (int i = 0; i < total; ++i) {
            const int row = i / kColumns, col = i % kColumns;
            const int in_row = std::min(kColumns, total - row * kColumns);
            // Each row is centred on its own length: five buttons run from -480 to 480 around the
            // middle, while a last row of three starts at (0 - 1) * 240 = -240.
            const double x = plat::kContentWidth / 2.0 + (col - (in_row - 1) / 2.0) * kColumnStep;
            const double y = kFirstRowY + row * kRowStep;
            add_button(levels[static_cast<size_t>(i)], x, y);
        }
    }

    // Animations start here, not in create: the scene being left exits
    // after this one is created, and a level's exit cancels every transition.
    void enter() override {
        view->alpha = 0;
        plat::TweenSpec fade;
        fade.alpha = 1.0;
        fade.time = 300;
        fade_ = plat::tween(view, std::move(fade));
    }

    void exit() override {
        // A fade cancelled midway would leave the view partly transparent, so full opacity is put
        // back.
        plat::cancel(fade_);
        if (view) view->alpha = 1;
    }

private:
    std::function<bool(int)> playable_;
    std::function<void(int)> enter_;
    plat::TweenId fade_;

    // An empty playable_ counts as no. A playable level also needs its scene registered before the
    // buttons are built, as the answer is not asked again on a tap.
    bool can_enter(int level) const {
        return playable_ && playable_(level) && plat::scene_registered(level_scene_name(level));
    }

    void add_button(int level, double x, double y) {
        const bool open = can_enter(level);
        plat::Ref button = plat::new_group(view);
        button->x = x;
        button->y = y;
        button->num = level;
        plat::Ref face = plat::new_rect(button, 0, 0, kButtonW, kButtonH);
        face->fill = open ? plat::Color{0.45, 0.09, 0.08} : plat::Color{0.2, 0.2, 0.22};
        face->num = level;
        face->name = "level_button[" + std::to_string(level) + "]";
        plat::Ref label = plat::new_text(button, "Level " + std::to_string(level), 0, open ? 0 : -16,
                                         "Calisto MT", 30);
        label->fill = open ? plat::Color{1, 0.92, 0.8} : plat::Color{0.6, 0.6, 0.6};
        if (!open) {
            plat::Ref note = plat::new_text(button, "waves not built yet", 0, 28, "Calisto MT", 18);
            note->fill = {0.6, 0.6, 0.6};
        }
        // The handler holds its own copies of level, open and enter, so it reads nothing from the
        // scene that entering a level takes away.
        face->on_tap([level, open, enter = enter_](const plat::Event&) {
            if (open) enter(level);  // removes this scene: nothing may follow
            return true;
        });
    }
};

}  // namespace

void register_level_select_scene() { register_level_select_scene(level_playable); }

void register_level_select_scene(std::function<bool(int)> playable) {
    register_level_select_scene(std::move(playable), enter_level);
}

void register_level_select_scene(std::function<bool(int)> playable, std::function<void(int)> enter) {
    plat::register_scene("level_select",
                         [playable, enter] { return std::make_unique<LevelSelectScene>(playable, enter); });
}

}  // namespace castle
