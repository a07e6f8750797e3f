/*
 * Registers a scene under the key "test_scene" with a line of text and a walking sprite; a tap on
 * the sprite plays a click, tweens it to the other side in two seconds and adds one to the shared
 * wave number.
 */
#include "app/test_scene.h"

#include "state/game_state.h"
#include "platform/platform.h"
#include "state/sound_keys.h"

namespace castle {

namespace {

class TestScene : public plat::Scene {
public:
    void create() override {
        auto bg = plat::new_rect(view, plat::kContentWidth / 2.0, plat::kContentHeight / 2.0, plat::kContentWidth,
                                 plat::kContentHeight);
        bg->fill = {0.1, 0.05, 0.1};
        auto title = plat::new_text(view, "Castle test scene", plat::kContentWidth / 2.0, 60, "Calisto MT", 30);
        (void)title;
        // Ten frames of 56 fill the sheet's width of 560, which is why the sequence below counts
        // ten from frame 1.
        auto sheet = plat::make_sheet("assets/graphics/gameplay/test_walker.png", 56, 56, 10, 560, 56);
        walker_ = plat::new_sprite(view, sheet,
                                   {{.name = to_string(Seq::Walk), .start = 1, .count = 10, .time = 1000}});
        walker_->x = 100;
        walker_->y = 400;
        walker_->set_sequence(to_string(Seq::Walk));
        walker_->play();
        // A tap on the walker sends it across the screen and counts a wave.
        walker_->on_tap([this](const plat::Event&) {
            plat::play_sound(sounds::kClick);
            // The side is chosen from the position at the moment of the tap: at x = 300 it heads
            // for 1180, at 640 or beyond for 100.
            plat::tween(walker_, {.x = walker_->x < 640 ? 1180.0 : 100.0, .time = 2000});
            gs().wave_number += 1;
            return true;
        });
    }
    void exit() override {
        plat::cancel_all_tweens();
        plat::cancel_all_timers();
    }

private:
    plat::Ref walker_;
};

}  // namespace

void register_test_scene() {
    plat::register_scene("test_scene", [] { return std::make_unique<TestScene>(); });
}

}  // namespace castle
