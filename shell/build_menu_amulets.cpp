// The amulet menu along the top strip, and the amulet phase's next button.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_parts.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

// Clears any earlier set of buttons first, so calling it again leaves no doubles. Shadow slot 1 is
// shared with the BUILD and SUMMON strip, which replaces whatever lies there.
void BuildMenuCreator::create_amulet_menu() {
    remove_all(amulet_destruction);
    remove_all(amulet_prosperity);
    remove_all(amulet_madness);
    plat::remove(build_button_shadow[1]);

    // In a row along the top strip, above every room of either castle.
    using namespace screen;
    build_button_shadow[1] = strip_shadow(menu_button_x(1) - kStripButtonW / 2, menu_button_x(3) + kStripButtonW / 2,
                                          kTopButtonY);
    struct Row {
        Arr<Ref, 3>* looks;
        int normal;
    };
    // Each row names its normal frame; the selected look is the next frame and the placed look the
    // one after. Prosperity, with 4, shows 4 when normal, 5 when selected and 6 when placed.
    const Row rows[3] = {{&amulet_destruction, 1}, {&amulet_prosperity, 4}, {&amulet_madness, 7}};
    for (int k = 1; k <= 3; ++k) {
        auto& looks = *rows[k - 1].looks;
        const int f = rows[k - 1].normal;
        const double x = menu_button_x(k);
        looks[1] = frame_at(amulet_button_sheet, f + 1, kStripButtonW, kStripButtonH, x, kTopButtonY);
        looks[2] = frame_at(amulet_button_sheet, f, kStripButtonW, kStripButtonH, x, kTopButtonY);
        looks[3] = frame_at(amulet_button_sheet, f + 2, kStripButtonW, kStripButtonH, x, kTopButtonY);
        for (auto& look : looks) look->name = "amulet_button[" + std::to_string(k) + "]";
        // The three looks lie on the same spot, so just one may show; a new menu starts with the
        // normal one.
        hide(looks[1]);
        hide(looks[3]);
        for (int i : {1, 2}) looks[i]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            return m.select_amulet(k);
        }));
        // A placed amulet's button answers nothing, and the room beneath
        // must not take the tap either.
        looks[3]->on_tap(swallow);
    }
}

// Works as a toggle: whether the selected look is showing tells which way to go. Choosing an
// amulet moves the phase to its own placing state, and tapping it again returns to AmuletPlacement
// with nothing chosen.
bool BuildMenuCreator::select_amulet(int k) {
    Arr<Ref, 3>* looks[3] = {&amulet_destruction, &amulet_prosperity, &amulet_madness};
    play(sounds::kClick);
    auto& mine = *looks[k - 1];
    if (!shown(mine[1])) {
        show(mine[1]);
        hide(mine[2]);
        for (int j = 1; j <= 3; ++j) {
            // An amulet that already stands keeps its placed look. With amulet 1 placed and 2
            // chosen, only row 3 is put back to normal.
            if (j == k || amulet[j]) continue;
            hide((*looks[j - 1])[1]);
            show((*looks[j - 1])[2]);
        }
        gs().game_state = placing_amulet(k);
    } else {
        hide(mine[1]);
        show(mine[2]);
        gs().game_state = Phase::AmuletPlacement;
    }
    return true;  // never reaches the room beneath
}

void BuildMenuCreator::create_amulet_next_button() {
    plat::remove(amulet_next_button);
    plat::remove(build_button_shadow[2]);
    build_button_shadow[2] = bottom_shadow();
    amulet_next_button = push_button(build_button_sheet, 13, 14, screen::kNextButtonX, screen::kBottomButtonY,
                                     guarded_call([](BuildMenuCreator& m) { m.finish_amulet_phase(); }),
                                     screen::kStripButtonW, screen::kStripButtonH);
    amulet_next_button->name = "amulet_next_button";
}

// Moves the phase on and takes down the amulet menu with both its shadows. The placed amulets,
// held in `amulet`, are left alone, and the BUILD and SUMMON buttons are not made here.
void BuildMenuCreator::finish_amulet_phase() {
    play(sounds::kClick);
    gs().game_state = kBuildPhase;
    remove_all(amulet_destruction);
    remove_all(amulet_prosperity);
    remove_all(amulet_madness);
    plat::remove(build_button_shadow[1]);
    plat::remove(build_button_shadow[2]);
    plat::remove(amulet_next_button);
}

}  // namespace castle
