// Watches, after every frame, that what the player reads over the visitors
// lies whole on the screen: every shown speech bubble (its box, pointer and
// words) and every shown world bar of a visitor. Keeps the first fault seen,
// with its time.
#pragma once

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "rules/castle_layout.h"
#include "state/game_state.h"
#include "tests/support/shown.h"

namespace castle::testing {

class OnScreenWatch {
public:
    OnScreenWatch() : id_(plat::add_frame_listener([this] { look(); })) {}
    ~OnScreenWatch() { plat::remove_frame_listener(id_); }
    OnScreenWatch(const OnScreenWatch&) = delete;
    OnScreenWatch& operator=(const OnScreenWatch&) = delete;

    // "" while nothing has left the screen.
    const std::string& first_fault() const { return fault_; }

private:
    void look() {
        if (!fault_.empty()) return;
        const auto& s = gs();
        for (int i = 1; i <= 6; ++i) {
            check(s.enemy_textbox[i], i, "bubble");
            check(s.dialogue_arrow[i], i, "bubble's pointer");
            check(s.enemy_text[i], i, "words");
            check(s.enemy_healthbar_frame[i], i, "health bar");
            check(s.enemy_healthbar[i], i, "health bar's fill");
            check(s.enemy_magicbar_frame[i], i, "magic bar");
            check(s.enemy_magicbar[i], i, "magic bar's fill");
        }
    }
    void check(const Ref& o, int i, const char* what) {
        if (!fault_.empty() || !o || o->removed() || shown_alpha(*o) <= 0) return;
        constexpr double kEps = 0.01;
        const plat::Bounds b = o->bounds();
        if (b.xMin >= -kEps && b.xMax <= layout::W + kEps && b.yMin >= -kEps && b.yMax <= layout::H + kEps) return;
        const auto n = [](double v) { return plat::format_number(std::round(v)); };
        fault_ = "at " + n(plat::now_ms()) + " ms visitor " + std::to_string(i) + "'s " + what + " leaves the screen: x " +
                 n(b.xMin) + ".." + n(b.xMax) + ", y " + n(b.yMin) + ".." + n(b.yMax) +
                 (o->kind == plat::Kind::Text ? " \"" + o->text() + "\"" : std::string());
    }

    plat::ListenerId id_;
    std::string fault_;
};

}  // namespace castle::testing
