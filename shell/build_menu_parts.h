// What the build menu's files share: the content size, the font, the
// colours, and the small drawing helpers every menu is made with.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "rules/castle_screen.h"
#include "state/game_state.h"

namespace castle::build_menu {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;
constexpr const char* kFont = "Calisto MT";
constexpr double kGoldCap = 9999;
constexpr Phase kBuildPhase = Phase::TrapAndSummonPlacement;

constexpr plat::Color kWhite{1, 1, 1};
constexpr plat::Color kGold{1, 0.8, 0};
constexpr plat::Color kGrey{0.55, 0.55, 0.55};
constexpr plat::Color kBloodRed{0.96, 0.3, 0.3};

inline void play(const char* key) { plat::play_sound(key); }

inline Ref image_at(const std::string& path, double w, double h, double x, double y) {
    Ref r = plat::new_image({}, path, w, h);
    r->x = x;
    r->y = y;
    return r;
}

inline Ref frame_at(const plat::SheetRef& sheet, int frame, double w, double h, double x, double y) {
    Ref r = plat::new_sheet_image({}, sheet, frame, w, h);
    r->x = x;
    r->y = y;
    return r;
}

// A soft shadow under the buttons of a strip, from x0 to x1.
inline Ref strip_shadow(double x0, double x1, double y) {
    return image_at("assets/graphics/GUI/single_shadow.png", x1 - x0 + 40, screen::kStripButtonH + 24, (x0 + x1) / 2, y);
}
// Under the button at the right end of the bottom strip.
inline Ref bottom_shadow() {
    using namespace screen;
    return strip_shadow(kNextButtonX - kStripButtonW / 2, kNextButtonX + kStripButtonW / 2, kBottomButtonY);
}

inline Ref push_button(const plat::SheetRef& sheet, int normal, int pressed, double x, double y,
                std::function<void()> on_release = {}, double w = 0, double h = 0) {
    plat::ButtonSpec spec;
    spec.sheet = sheet;
    spec.width = w;
    spec.height = h;
    spec.default_frame = normal;
    spec.over_frame = pressed;
    spec.font = kFont;
    spec.on_release = std::move(on_release);
    Ref b = plat::new_button({}, std::move(spec));
    b->x = x;
    b->y = y;
    return b;
}

inline Ref text_at(const std::string& s, double x, double y, double size, plat::Color fill = {1, 1, 1}) {
    Ref t = plat::new_text({}, s, x, y, kFont, size);
    t->fill = fill;
    return t;
}

// A text whose x is its left edge. Its lines are laid out left-aligned
// only when it wraps, so a text of several lines is given a wrap width.
inline Ref left_text(const std::string& s, double x, double y, plat::Color fill, double wrap = 0, double size = 30) {
    Ref t = plat::new_text({}, s, x, y, kFont, size, wrap);
    t->fill = fill;
    t->anchor_x = 0;
    return t;
}


inline void show(const Ref& r, bool on = true) {
    if (r) r->visible = on;
}
inline void hide(const Ref& r) { show(r, false); }
inline bool shown(const Ref& r) { return r && r->visible; }

template <class A>
inline void remove_all(A& refs) {
    for (auto& r : refs) plat::remove(r);
}

// For looks, windows and disabled arrows: the tap stops here.
inline bool swallow(const plat::Event&) { return true; }

inline std::string num(double v) { return plat::format_number(v); }

}  // namespace castle::build_menu
