#include "widgets/resources_number_creator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rules/call_probe.h"
#include "rules/display_specs.h"
#include "rules/stand_apart.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;
constexpr double kDigitW = 18, kDigitH = 26;
constexpr double kCounterY = H / 30;
constexpr double kGoldX = W / 1.49, kBloodX = W / 1.25, kSkullX = W / 1.092;
constexpr double kIconSize = 26, kIconGap = 4;
// A change rises from under its counter and fades; changes shown together
// stand in a column under it, at most this many.
constexpr double kEffectRise = 25, kEffectMs = 1000, kEffectGap = 2, kMostStacked = 5;

}  // namespace

ResourcesNumberCreator::ResourcesNumberCreator()
    : digit_sheet_(plat::make_sheet("assets/graphics/GUI/number.png", 18, 26, 10, 180, 26)),
      icon_sheet_(plat::make_sheet("assets/graphics/GUI/resource_icons.png", 26, 26, 3, 78, 26)) {}

int ResourcesNumberCreator::shown_value(double value, int places) {
    const double top = std::pow(10.0, places) - 1;
    if (!(value > 0)) return 0;
    return static_cast<int>(std::floor(std::min(value, top)));
}

template <std::size_t N>
void ResourcesNumberCreator::draw(Arr<Ref, N>& digits, double value, double left_x) {
    int v = shown_value(value, static_cast<int>(N));
    for (std::size_t i = N; i >= 1; --i) {
        plat::remove(digits[i]);
        const int d = v % 10;
        v /= 10;
        digits[i] = plat::new_sheet_image({}, digit_sheet_, d + 1, kDigitW, kDigitH);
        digits[i]->x = left_x + (static_cast<double>(i) - 1) * kDigitW;
        digits[i]->y = kCounterY;
    }
}

// Made once, with the counter's first drawing; the digits change, the icon stays.
void ResourcesNumberCreator::make_icon(int k, double left_x) {
    if (icon_image[k]) return;
    icon_image[k] = plat::new_sheet_image({}, icon_sheet_, k, kIconSize, kIconSize);
    icon_image[k]->x = left_x - kDigitW / 2 - kIconGap - kIconSize / 2;
    icon_image[k]->y = kCounterY;
}

void ResourcesNumberCreator::create_gold_number() {
    probe_call(CallName::CreateGoldNumber);
    make_icon(1, kGoldX);
    draw(gold_image, gs().gold, kGoldX);
}

void ResourcesNumberCreator::create_blood_number() {
    probe_call(CallName::CreateBloodNumber);
    make_icon(2, kBloodX);
    draw(blood_image, gs().magic_blood, kBloodX);
}

void ResourcesNumberCreator::create_skull_number() {
    probe_call(CallName::CreateSkullNumber);
    make_icon(3, kSkullX);
    draw(skull_image, gs().skull, kSkullX);
}

void ResourcesNumberCreator::to_front() {
    // The strip is made in the castle's view, under everything on the stage:
    // lifted onto the stage for as long as the window stays.
    if (const Ref& strip = gs().gold_background) {
        const Ref home = strip->parent();
        if (home && home != plat::stage()) {
            strip_home_ = home;
            strip_above_ = {};
            const auto& kids = home->children();
            auto it = std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == strip.get(); });
            if (it != kids.end() && std::next(it) != kids.end()) strip_above_ = Ref(*std::next(it));
        }
        plat::stage()->insert(strip);
    }
    // Raised in the order they stand, so that they keep it among themselves.
    std::vector<Ref> shown;
    auto add = [&shown](const auto& refs) {
        for (const auto& r : refs)
            if (r) shown.push_back(r);
    };
    add(icon_image);
    add(gold_image);
    add(blood_image);
    add(skull_image);
    const auto& top = plat::stage()->children();
    auto place = [&top](const Ref& r) {
        return std::find_if(top.begin(), top.end(), [&r](const auto& c) { return c.get() == r.get(); }) - top.begin();
    };
    std::stable_sort(shown.begin(), shown.end(), [&](const Ref& a, const Ref& b) { return place(a) < place(b); });
    for (const Ref& r : shown) r->to_front();
}

void ResourcesNumberCreator::back_in_place() {
    const Ref home = std::exchange(strip_home_, {});
    const Ref above = std::exchange(strip_above_, {});
    const Ref& strip = gs().gold_background;
    if (!strip || !home.alive() || strip->parent() == home) return;
    home->insert(strip);
    if (above.alive() && above->parent() == home) strip->place_below(above);
}

// A spell's cost and the reward of the kill it made, at one counter: the
// later goes just under the earlier, and both rise alike, apart.
void ResourcesNumberCreator::effect(double amount, bool gain, double x) {
    // A change of nothing (a spell, trap or summon a progress makes free)
    // tells the player nothing: no "-0".
    if (!(amount > 0)) return;
    const double from = kCounterY + 30;
    Ref t = plat::new_text({}, (gain ? "+" : "-") + plat::format_number(amount), x, from, "Calisto MT", 22);
    t->fill = gain ? plat::Color{0.45, 0.95, 0.35} : plat::Color{0.96, 0.22, 0.16};
    std::erase_if(effects_, [](const Ref& r) { return !r; });
    if (!stand_apart(*t, effects_, Away::down, kEffectGap, kMostStacked * (t->height() + kEffectGap))) t->y = from;
    plat::tween(t, rise_and_fade_spec(t->y - kEffectRise, kEffectMs, [t]() mutable { plat::remove(t); }));
    effects_.push_back(t);
}

void ResourcesNumberCreator::increase_gold_fx(double amount) { effect(amount, true, kGoldX + kDigitW * 1.5); }
void ResourcesNumberCreator::reduce_gold_fx(double amount) { effect(amount, false, kGoldX + kDigitW * 1.5); }
void ResourcesNumberCreator::increase_blood_fx(double amount) { effect(amount, true, kBloodX + kDigitW); }
void ResourcesNumberCreator::reduce_blood_fx(double amount) { effect(amount, false, kBloodX + kDigitW); }
void ResourcesNumberCreator::increase_skull_fx(double amount) { effect(amount, true, kSkullX + kDigitW); }
void ResourcesNumberCreator::reduce_skull_fx(double amount) { effect(amount, false, kSkullX + kDigitW); }

void ResourcesNumberCreator::memory_cleanup() {
    probe_call(CallName::ResourcesMemoryCleanup);
    for (auto& r : gold_image) plat::remove(r);
    for (auto& r : blood_image) plat::remove(r);
    for (auto& r : skull_image) plat::remove(r);
    for (auto& r : icon_image) plat::remove(r);
    for (auto& r : effects_) plat::remove(r);
    effects_.clear();
    strip_home_ = {};
    strip_above_ = {};
}

}  // namespace castle
