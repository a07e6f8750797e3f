// Speech bubbles over the visitors: a box, a pointer toward the speaker and
// the line's text inside the box. Loaded as module "textbox_creator".
//
// The caller makes the text (speech_text) and stores it in enemy_text[i]
// before textbox_enemy(i); enemy_text[i] is set exactly while visitor i's
// bubble shows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace castle {

class TextboxCreator {
public:
    static constexpr const char* kModule = "textbox_creator";
    static constexpr const char* kFont = "Komika Text";
    static constexpr double kFontSize = 20;
    static constexpr double kArrowWidth = 14, kArrowHeight = 10;
    static constexpr double kPadX = 12, kPadY = 8;
    static constexpr double kOverlapAlpha = 0.55;
    static constexpr double kMargin = 4;  // kept between a bubble and the screen's edges
    static constexpr double kAboveHead = 4;  // between the speaker's top and the bubble's pointer

    // Boxes enemy_text[i] over visitor i, wherever the text was made.
    void textbox_enemy(int i);
    void remove_textbox_enemy(int i);
    // Every frame: bubbles stay on their walking speakers, each clear of
    // those shown before it: beside one, or over it. Where no place is
    // free, the bubbles that meet turn see-through so both stay readable.
    void text_transparent_collision();
    void all_text_removal();

    // Lays bubble i out on its speaker again.
    void place(int i);

private:
    static void keep_on_screen(plat::Obj& box);
    // Moves bubble i off the boxes settled before it, if some place is free.
    void settle(int i, std::span<const plat::Bounds> settled);
    static void follow_box(int i, bool lifted);

    // When each slot's bubble was made, to settle the older ones first.
    Arr<uint64_t, 6> made_{};
    uint64_t made_count_ = 0;
};

// A speech text at visitor i (its x, 5 above its top), not yet boxed; wrap
// 0 keeps the line breaks of the text.
Ref speech_text(int i, const std::string& words, double wrap = 0);

}  // namespace castle
