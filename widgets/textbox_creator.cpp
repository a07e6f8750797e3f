#include "widgets/textbox_creator.h"

#include <algorithm>

#include "rules/castle_screen.h"

namespace castle {

namespace {

bool overlap(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

}  // namespace

Ref speech_text(int i, const std::string& words, double wrap) {
    const Ref& who = gs().enemy[i];
    const double x = who ? who->x : 0;
    const double y = who ? who->bounds().yMin - 5 : 0;
    Ref t = plat::new_text({}, words, x, y, TextboxCreator::kFont, TextboxCreator::kFontSize, wrap);
    t->fill = {0, 0, 0};
    return t;
}

void TextboxCreator::textbox_enemy(int i) {
    auto& s = gs();
    Ref text = s.enemy_text[i];
    if (!text) return;
    // A bubble still showing gives way to the new one.
    plat::remove(s.enemy_textbox[i]);
    plat::remove(s.dialogue_arrow[i]);

    Ref box = plat::new_rect({}, 0, 0, text->width() + 2 * kPadX, text->height() + 2 * kPadY);
    box->fill = {1, 1, 1};
    Ref arrow = plat::new_rect({}, 0, 0, kArrowWidth, kArrowHeight);
    arrow->fill = {1, 1, 1};
    s.enemy_textbox[i] = box;
    s.dialogue_arrow[i] = arrow;
    text->to_front();
    place(i);
}

void TextboxCreator::place(int i) {
    auto& s = gs();
    const Ref& who = s.enemy[i];
    Ref& text = s.enemy_text[i];
    Ref& box = s.enemy_textbox[i];
    Ref& arrow = s.dialogue_arrow[i];
    if (!who || !text || !box || !arrow) return;
    const plat::Bounds body = who->bounds();
    arrow->x = who->x;
    arrow->y = body.yMin - 4 - kArrowHeight / 2;
    box->set_width(text->width() + 2 * kPadX);
    box->set_height(text->height() + 2 * kPadY);
    box->x = who->x;
    box->y = arrow->bounds().yMin - box->height() / 2;
    keep_on_screen(*box);
    text->x = box->x + 2;
    text->y = box->y - 1;
}

// A bubble that would leave the screen, slip under the bar across its top
// or behind the eyes-of-evil panel moves inward, its pointer left on the
// speaker.
void TextboxCreator::keep_on_screen(plat::Obj& box) {
    const double half_w = box.width() / 2, half_h = box.height() / 2;
    double left = kMargin;
    const Ref& panel = gs().eyes_of_evil_window;
    if (panel && panel->visible && panel->alpha > 0) {
        const plat::Bounds p = panel->bounds();
        const bool beside = box.y - half_h < p.yMax && box.y + half_h > p.yMin;
        if (beside && box.x - half_w < p.xMax) left = p.xMax + kMargin;
    }
    box.x = std::clamp(box.x, left + half_w, std::max(left + half_w, layout::W - kMargin - half_w));
    box.y = std::max(box.y, screen::kTopBarBottom + kMargin + half_h);
}

void TextboxCreator::remove_textbox_enemy(int i) {
    auto& s = gs();
    plat::remove(s.enemy_textbox[i]);
    plat::remove(s.dialogue_arrow[i]);
    plat::remove(s.enemy_text[i]);
}

void TextboxCreator::text_transparent_collision() {
    auto& s = gs();
    for (int i = 1; i <= 6; ++i) place(i);
    for (int i = 1; i <= 6; ++i) {
        if (!s.enemy_textbox[i]) continue;
        bool covered = false;
        const plat::Bounds mine = s.enemy_textbox[i]->bounds();
        for (int j = 1; j <= 6 && !covered; ++j)
            covered = j != i && s.enemy_textbox[j] && overlap(mine, s.enemy_textbox[j]->bounds());
        const double a = covered ? kOverlapAlpha : 1.0;
        s.enemy_textbox[i]->alpha = a;
        if (s.dialogue_arrow[i]) s.dialogue_arrow[i]->alpha = a;
        if (s.enemy_text[i]) s.enemy_text[i]->alpha = covered ? std::max(a, 0.8) : 1.0;
    }
}

void TextboxCreator::all_text_removal() {
    for (int i = 1; i <= 6; ++i) remove_textbox_enemy(i);
}

}  // namespace castle
