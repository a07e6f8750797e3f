#include "widgets/textbox_creator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "rules/castle_screen.h"
#include "rules/visitor_rules.h"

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
    made_[i] = ++made_count_;
    text->to_front();
    // Clear of the others from its first frame, whoever runs next.
    text_transparent_collision();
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
    arrow->y = body.yMin - kAboveHead - kArrowHeight / 2;
    box->set_width(text->width() + 2 * kPadX);
    box->set_height(text->height() + 2 * kPadY);
    box->x = who->x;
    box->y = arrow->bounds().yMin - box->height() / 2;
    keep_on_screen(*box);
    // A box kept on the screen keeps its pointer under it, toward a speaker
    // by the edge or past it.
    const plat::Bounds b = box->bounds();
    arrow->x = std::clamp(who->x, b.xMin + kArrowWidth / 2, std::max(b.xMin, b.xMax - kArrowWidth / 2));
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

// The pointer stays under the box, over its speaker where the box reaches
// it; a box lifted over another takes its pointer along.
void TextboxCreator::follow_box(int i, bool lifted) {
    auto& s = gs();
    const Ref& who = s.enemy[i];
    plat::Obj& box = *s.enemy_textbox[i];
    plat::Obj& arrow = *s.dialogue_arrow[i];
    const plat::Bounds b = box.bounds();
    arrow.x = std::clamp(who->x, b.xMin + kArrowWidth / 2, std::max(b.xMin, b.xMax - kArrowWidth / 2));
    if (lifted) arrow.y = b.yMax + kArrowHeight / 2;
    s.enemy_text[i]->x = box.x + 2;
    s.enemy_text[i]->y = box.y - 1;
}

void TextboxCreator::settle(int i, std::span<const plat::Bounds> settled) {
    auto& s = gs();
    plat::Obj& box = *s.enemy_textbox[i];
    const double speaker = s.enemy[i]->x;
    auto clear = [&] {
        const plat::Bounds b = box.bounds();
        return std::none_of(settled.begin(), settled.end(), [&](const plat::Bounds& o) { return overlap(b, o); });
    };
    if (clear()) return;
    const double x0 = box.x, y0 = box.y;
    const double half_w = box.width() / 2, half_h = box.height() / 2;
    // Beside a box the pointer must still reach its speaker; over it the
    // pointer goes up with the box.
    auto try_at = [&](double x, double y, bool beside) {
        box.x = x;
        box.y = y;
        keep_on_screen(box);
        const plat::Bounds b = box.bounds();
        const bool reaches = speaker >= b.xMin + kArrowWidth / 2 && speaker <= b.xMax - kArrowWidth / 2;
        return clear() && (!beside || reaches);
    };
    for (const plat::Bounds& o : settled) {
        if (!overlap(box.bounds(), o)) continue;
        const bool right_of_it = speaker >= (o.xMin + o.xMax) / 2;
        const double right = o.xMax + kMargin + half_w, left = o.xMin - kMargin - half_w;
        if (try_at(right_of_it ? right : left, y0, true) || try_at(right_of_it ? left : right, y0, true)) {
            follow_box(i, false);
            return;
        }
        box.x = x0;
        box.y = y0;
    }
    // Over the boxes in its way, one after another, while the screen lasts.
    for (size_t k = 0; k <= settled.size(); ++k) {
        const plat::Bounds b = box.bounds();
        const auto in_way =
            std::find_if(settled.begin(), settled.end(), [&](const plat::Bounds& o) { return overlap(b, o); });
        if (in_way == settled.end()) {
            follow_box(i, true);
            return;
        }
        const double lifted = in_way->yMin - kMargin - half_h;
        box.y = lifted;
        keep_on_screen(box);
        if (box.y > lifted) break;
    }
    box.x = x0;
    box.y = y0;
}

void TextboxCreator::remove_textbox_enemy(int i) {
    auto& s = gs();
    plat::remove(s.enemy_textbox[i]);
    plat::remove(s.dialogue_arrow[i]);
    plat::remove(s.enemy_text[i]);
}

void TextboxCreator::text_transparent_collision() {
    auto& s = gs();
    // Asked every frame, and most frames no one speaks: the lists are kept
    // in place, and each box's bounds are taken once.
    const auto up = [](const Ref& box) { return static_cast<bool>(box); };
    if (std::none_of(s.enemy_textbox.begin(), s.enemy_textbox.end(), up)) return;
    VisitorList order;
    for (int i = 1; i <= 6; ++i)
        if (s.enemy_textbox[i] && s.dialogue_arrow[i] && s.enemy_text[i] && s.enemy[i]) order.push_back(i);
    for (int i : order) place(i);
    // The older bubbles first, those of one age by number: a stable sort of
    // at most six, in place.
    for (size_t k = 1; k < order.size(); ++k)
        for (size_t j = k; j > 0 && made_[order.who[j]] < made_[order.who[j - 1]]; --j)
            std::swap(order.who[j], order.who[j - 1]);
    std::array<plat::Bounds, 6> settled;
    size_t count = 0;
    for (int i : order) {
        settle(i, std::span(settled.data(), count));
        settled[count++] = s.enemy_textbox[i]->bounds();
    }
    std::array<std::optional<plat::Bounds>, 7> boxes;
    for (int i = 1; i <= 6; ++i)
        if (s.enemy_textbox[i]) boxes[static_cast<size_t>(i)] = s.enemy_textbox[i]->bounds();
    for (int i = 1; i <= 6; ++i) {
        const std::optional<plat::Bounds>& mine = boxes[static_cast<size_t>(i)];
        if (!mine) continue;
        bool covered = false;
        for (int j = 1; j <= 6 && !covered; ++j)
            covered = j != i && boxes[static_cast<size_t>(j)] && overlap(*mine, *boxes[static_cast<size_t>(j)]);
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
