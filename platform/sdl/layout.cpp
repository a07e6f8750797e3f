// Geometry shared by drawing and input: the letterbox, the alert box, the
// placeholder look and the font files.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/sdl/window.h"

namespace plat {

// The smaller of the two ratios becomes the scale, so the whole content fits, and the space left
// over is halved into bars. A window as high as the content but twice as wide gets scale 1 and a
// bar of half a content width at each side.
Letterbox letterbox_for(int window_w, int window_h) {
    Letterbox l;
    // A window without area gets scale 0, which window_to_content tests before it divides.
    if (window_w <= 0 || window_h <= 0) {
        l.scale = 0;
        l.w = l.h = 0;
        return l;
    }
    l.scale = std::min(static_cast<double>(window_w) / kContentWidth, static_cast<double>(window_h) / kContentHeight);
    l.w = kContentWidth * l.scale;
    l.h = kContentHeight * l.scale;
    l.x = (window_w - l.w) / 2;
    l.y = (window_h - l.h) / 2;
    return l;
}

std::optional<Point> window_to_content(int window_w, int window_h, double wx, double wy) {
    const Letterbox l = letterbox_for(window_w, window_h);
    if (l.scale <= 0) return std::nullopt;
    const Point p{(wx - l.x) / l.scale, (wy - l.y) / l.scale};
    // The far edges are excluded, so a point on a bar, or exactly at kContentWidth, gives no
    // position.
    if (p.x < 0 || p.y < 0 || p.x >= kContentWidth || p.y >= kContentHeight) return std::nullopt;
    return p;
}

// Drawing and hit testing both call this, so a button is pressed exactly where it is seen. The
// height is added up from the parts, and the box is centred only once it is known.
AlertLayout layout_alert(const Alert& alert) {
    AlertLayout l;
    constexpr double kWidth = 620, kPad = 28, kButtonH = 54, kButtonGap = 20;
    l.title_size = 30;
    l.message_size = 22;
    l.button_font_size = 22;
    l.message_lines = layout_text(alert.message, l.message_size, kWidth - 2 * kPad);
    const double title_h = text_line_height(l.title_size);
    const double message_h = text_line_height(l.message_size) * static_cast<double>(l.message_lines.size());
    const double h = kPad + title_h + 16 + message_h + 26 + kButtonH + kPad;
    l.box = Box{(kContentWidth - kWidth) / 2, (kContentHeight - h) / 2, kWidth, h};
    l.title_y = l.box.y + kPad;
    l.message_y = l.title_y + title_h + 16;
    const size_t n = alert.buttons.size();
    // Without this test n - 1 would wrap round to a huge number for an alert without buttons.
    if (n > 0) {
        const double avail = kWidth - 2 * kPad;
        // Buttons share the 564 units between the pads but grow no wider than 200. Two get 200
        // each, a row of 420 that starts 100 in from the box; three get about 174.7 each.
        const double bw = std::min(200.0, (avail - kButtonGap * static_cast<double>(n - 1)) / static_cast<double>(n));
        const double row = bw * static_cast<double>(n) + kButtonGap * static_cast<double>(n - 1);
        double x = l.box.x + (kWidth - row) / 2;
        const double y = l.box.y + h - kPad - kButtonH;
        for (size_t i = 0; i < n; ++i, x += bw + kButtonGap) l.buttons.push_back(Box{x, y, bw, kButtonH});
    }
    return l;
}

// Buttons count from 1, as draw_alert's `held` does, which leaves 0 for a point on none of them.
int alert_button_at(const Alert& alert, double cx, double cy) {
    const AlertLayout l = layout_alert(alert);
    for (size_t i = 0; i < l.buttons.size(); ++i)
        if (l.buttons[i].contains(cx, cy)) return static_cast<int>(i) + 1;
    return 0;
}

namespace {

// The unsigned product wraps by design. The hash depends on the bytes alone, so a path keeps its
// colour from run to run.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Takes the hue in degrees, the others from 0 to 1. A hue of 120 gives hp = 2 and x = 0, so only
// green gets the chroma c, and m then lifts all three channels alike.
Color hsv(double h, double s, double v) {
    const double c = v * s;
    const double hp = std::fmod(h / 60.0, 6.0);
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const double m = v - c;
    return Color{r + m, g + m, b + m};
}

}  // namespace

// Separate bits of the hash choose the hue in whole degrees, one of four saturations from 0.35 to
// 0.55 and one of three values from 0.38 to 0.58.
Color placeholder_color(const std::string& path) {
    const uint32_t h = fnv1a(path);
    // Quantised so the colour survives 8-bit drawing exactly.
    auto q = [](double v) { return std::round(v * 255.0) / 255.0; };
    // Muted and mid-dark, so the game's light text stays readable on top.
    Color c = hsv(static_cast<double>(h % 360), 0.35 + 0.2 * ((h >> 9) % 4) / 3.0, 0.38 + 0.2 * ((h >> 13) % 3) / 2.0);
    return Color{q(c.r), q(c.g), q(c.b)};
}

Color placeholder_outline(const std::string& path) {
    const Color c = placeholder_color(path);
    auto q = [](double v) { return std::round(v * 0.5 * 255.0) / 255.0; };
    return Color{q(c.r), q(c.g), q(c.b)};
}

// "art/hero.png" with frame 3 gives "hero.png #3"; frame 0 or less adds no number.
std::string placeholder_label(const std::string& path, int sheet_frame) {
    std::string base = std::filesystem::path(path).filename().string();
    if (base.empty()) base = "?";
    if (sheet_frame > 0) base += " #" + std::to_string(sheet_frame);
    return base;
}

// Looks for the game's own font first, then a system serif or sans face, then the sans one. The
// error_code form makes a failed lookup count as a missing file instead of throwing, and an empty
// result means that no font was found.
std::string font_file_for(const std::string& font_name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!font_name.empty()) {
        const std::string own = resource_path("assets/fonts/" + font_name + ".ttf");
        if (fs::is_regular_file(own, ec)) return own;
    }
    const std::string dir = "/usr/share/fonts/truetype/dejavu/";
    const bool serif = font_name.find("Calisto") != std::string::npos;
    const std::string file = dir + (serif ? "DejaVuSerif.ttf" : "DejaVuSans.ttf");
    if (fs::is_regular_file(file, ec)) return file;
    const std::string fallback = dir + "DejaVuSans.ttf";
    if (fs::is_regular_file(fallback, ec)) return fallback;
    return {};
}

}  // namespace plat
