#include "support/player_magic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "combat/visitor_health.h"
#include "rules/display_specs.h"
#include "rules/magic_panel.h"
#include "rules/stand_apart.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "state/sound_keys.h"
#include "support/visitor_spells.h"
#include "support/visitor_taps.h"
#include "widgets/resources_number_creator.h"

namespace castle {

namespace {

constexpr const char* kFont = "Calisto MT";
constexpr double kLabelSize = 16, kStatusSize = 16, kMarkSize = 26;
constexpr double kRingMargin = 1;
constexpr plat::Color kFace{0.35, 0.05, 0.08}, kChosenFace{0.62, 0.1, 0.12}, kDearFace{0.2, 0.18, 0.2};
constexpr plat::Color kRing{1, 0.8, 0}, kWords{1, 1, 1}, kDearWords{0.55, 0.55, 0.55};
constexpr plat::Color kHurt{0.96, 0.22, 0.16}, kHeld{0.6, 0.85, 1};
// What a cast did rises from the visitor's head and fades.
constexpr double kMarkMs = 1200, kMarkRise = 30, kMarkGap = 2;
// Figures set over one another at most, a shock through a whole wave.
constexpr double kMostStacked = 5;

bool panel_shown() {
    const auto& s = gs();
    const Ref& p = s.ui_bar[2];
    return p && p->visible && p->alpha > 0 && s.game_state == Phase::LevelRunning;
}

// The panel's buttons and line go where the panel stands, under the
// visitors' bars.
Ref panel_layer() {
    const Ref& p = gs().ui_bar[2];
    return p ? p->parent() : Ref{};
}

// A spell's switch in magic_enabler, one on from its number (the first is
// the magic window's), and its cost.
bool& chosen(PlayerSpell spell) { return gs().magic_enabler[1 + number_of(spell)]; }
double cost(PlayerSpell spell) { return gs().magic_blood_cost[number_of(spell)]; }

const PlayerSpellRow* chosen_spell() {
    for (const PlayerSpellRow& row : kPlayerSpells)
        if (chosen(row.spell)) return &row;
    return nullptr;
}

void choose_none() {
    for (const PlayerSpellRow& row : kPlayerSpells) chosen(row.spell) = false;
}

bool payable(PlayerSpell spell) { return gs().magic_blood >= cost(spell); }

// A spell strikes a visitor the player sees standing: not a body, nor one
// whose health is gone and who falls in this frame, nor one faded out.
bool strikable(int j) {
    const Ref& o = gs().enemy[j];
    return o && !is_dead(j) && health_of(j) > 0 && drawn(*o);
}

// The health a blow of `damage` takes from what is left.
double health_taken(double before, double damage) { return std::round(std::clamp(before, 0.0, damage)); }

}  // namespace

void PlayerMagic::magic_controller_enabler() {
    auto& s = gs();
    magic_open_ = true;
    s.magic_enabler[1] = true;
    refresh_magic_panel();
    attach_cast_taps(6);
}

void PlayerMagic::magic_controller_disabler() {
    magic_open_ = false;
    close_spells();
    for (bool& b : gs().enemy_tap_blocker) b = false;
}

void PlayerMagic::refresh_magic_panel() {
    if (!panel_shown()) {
        close_spells();
        // Put away with the panel, a chosen spell is dropped: a tap on a
        // visitor shows its panel again.
        if (chosen_spell()) drop_chosen_spell();
        return;
    }
    if (!magic_status_)
        magic_status_ = plat::new_text(panel_layer(), "", magic_panel::kStatusX, magic_panel::kY, kFont, kStatusSize);
    if (magic_open_) open_spells();
    else remove_spell_buttons();

    const PlayerSpellRow* aimed = chosen_spell();
    bool any_payable = false;
    for (const PlayerSpellRow& row : kPlayerSpells) {
        SpellButton& b = spells_[static_cast<size_t>(number_of(row.spell))];
        if (!b.face) continue;
        const bool can = payable(row.spell);
        const bool lit = aimed == &row;
        any_payable = any_payable || can;
        b.ring->visible = lit;
        b.face->fill = !can ? kDearFace : lit ? kChosenFace : kFace;
        b.label->fill = can ? kWords : kDearWords;
    }
    // Asked every frame: the lines are made once.
    static const std::string kIdle = "No visitor to target until one attacks.";
    static const std::array<std::string, kPlayerSpells.size()> kAim = [] {
        std::array<std::string, kPlayerSpells.size()> lines;
        for (size_t k = 0; k < lines.size(); ++k)
            lines[k].append("Tap a visitor to cast ").append(kPlayerSpells[k].name).append(".");
        return lines;
    }();
    static const std::string kChoose = "Choose a spell, then tap a visitor.";
    static const std::string kShort = "Not enough magic blood for a spell.";
    const std::string& line = !magic_open_ ? kIdle
                              : aimed      ? kAim[static_cast<size_t>(aimed - kPlayerSpells.data())]
                              : any_payable ? kChoose
                                            : kShort;
    if (magic_status_->text() != line) magic_status_->set_text(line);
}

void PlayerMagic::open_spells() {
    if (spells_[1].face) return;
    std::weak_ptr<PlayerMagic> weak = lifetime_.handle();
    for (const PlayerSpellRow& row : kPlayerSpells) {
        const PlayerSpell spell = row.spell;
        const int k = number_of(spell);
        SpellButton& b = spells_[static_cast<size_t>(k)];
        const double x = magic_panel::button_x(k), y = magic_panel::kY;
        b.group = plat::new_group(panel_layer());
        b.ring = plat::new_rect(b.group, x, y, magic_panel::kButtonW + 2 * kRingMargin,
                                magic_panel::kButtonH + 2 * kRingMargin);
        b.ring->fill = kRing;
        b.ring->visible = false;
        b.face = plat::new_rect(b.group, x, y, magic_panel::kButtonW, magic_panel::kButtonH);
        b.face->fill = kFace;
        b.face->name = "spell_button[" + std::to_string(k) + "]";
        b.label = plat::new_text(b.group, std::string(row.name) + "  " + plat::format_number(cost(spell)) + " Blood", x,
                                 y, kFont, kLabelSize);
        b.face->on_tap([weak, spell](const plat::Event&) {
            auto magic = weak.lock();
            if (!magic || !payable(spell)) return true;
            plat::play_sound_if_known(sounds::kClick);
            const bool was = chosen(spell);
            choose_none();
            chosen(spell) = !was;
            // While a spell is aimed, taps on visitors cast it.
            for (bool& blocked : gs().enemy_tap_blocker) blocked = !was;
            magic->refresh_magic_panel();
            return true;
        });
    }
}

void PlayerMagic::remove_spell_buttons() {
    for (SpellButton& b : spells_) {
        // Asked every frame the spells are put away: once they are gone,
        // there is nothing to drop.
        if (!b.group.shared() && !b.ring.shared() && !b.face.shared() && !b.label.shared()) continue;
        plat::remove(b.group);
        b = {};
    }
}

void PlayerMagic::close_spells() {
    remove_spell_buttons();
    plat::remove(magic_status_);
}

void PlayerMagic::drop_chosen_spell() {
    choose_none();
    for (bool& b : gs().enemy_tap_blocker) b = false;
}

void PlayerMagic::attach_cast_taps(int n) {
    auto& s = gs();
    for (int i = 1; i <= n; ++i) {
        const Ref& o = s.enemy[i];
        if (!o || cast_tap_on_[i] == o) continue;
        cast_tap_on_[i] = o;
        std::weak_ptr<PlayerMagic> weak = lifetime_.handle();
        // A tap that strikes nobody here goes on to what lies under him.
        o->on_tap([weak, i](const plat::Event& e) {
            auto magic = weak.lock();
            return magic && gs().enemy_tap_blocker[i] && tap_reaches_sprite(e) && magic->cast(i);
        });
    }
}

bool PlayerMagic::cast(int i) {
    auto& s = gs();
    const PlayerSpellRow* spell = chosen_spell();
    if (!spell || !magic_open_ || !strikable(i) || !payable(spell->spell)) return false;
    const double paid = cost(spell->spell);
    s.magic_blood -= paid;
    plat::play_sound_if_known(spell->sound);
    if (plat::module_loaded(ResourcesNumberCreator::kModule)) {
        auto counters = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
        counters->create_blood_number();
        counters->reduce_blood_fx(paid);
    }
    // Each struck, in the visitors' order, by his own measure of it.
    for (int j = 1; j <= 6; ++j) {
        if (j != i && (spell->reach == SpellReach::Tapped || !strikable(j) ||
                       s.enemy_room_pos[j] != s.enemy_room_pos[i]))
            continue;
        const double measure = (s.*spell->measure)[j].value_or(0);
        if (spell->does == SpellDoes::Hurts) strike(j, measure);
        else hold(j, measure);
    }
    drop_chosen_spell();
    refresh_magic_panel();
    return true;
}

// A share of his maximum health taken.
void PlayerMagic::strike(int j, double share) {
    const double before = health_of(j);
    const double damage = share * gs().enemy_healthpointmax[j].value_or(0);
    hurt(j, damage, Striker::Spell);
    mark_cast(j, "-" + plat::format_number(health_taken(before, damage)), kHurt);
}

// Held, he stands where he was caught: his walk, whatever it is, stands
// still with its time, his business (a cast under way with it) goes on
// unseen, and both show again once the last hold cast on him is over. A
// hold is over once its end has run, not at its time: a second cast in the
// frame the first ends holds him on.
void PlayerMagic::hold(int i, double ms) {
    const double now = plat::now_ms();
    held_[i] = true;
    held_until_ms_[i] = std::max(held_until_ms_[i], now + ms);
    casters_.hold_until(i, held_until_ms_[i]);
    poses().hold(i);
    Ref sprite = gs().enemy[i];
    const unsigned nth = ++holds_[i];
    plat::timer(ms, [self = lifetime_.handle(), i, sprite, nth] {
        const auto magic = self.lock();
        if (!magic || nth != magic->holds_[i]) return;
        magic->end_hold(i, sprite);
    });
    mark_cast(i, "Paralyzed", kHeld);
}

// His walk goes on, if it was not taken from him meanwhile, and he shows
// what his business has come to: a walk that no longer moves him gives back
// standing.
void PlayerMagic::end_hold(int i, const Ref& sprite) {
    held_[i] = false;
    if (gs().enemy[i] == sprite) poses().let_go(i);
}

void PlayerMagic::let_go_of_all() {
    for (int i = 1; i <= 6; ++i)
        if (held_[i]) poses().let_go(i);
    held_ = {};
    held_until_ms_ = {};
}

void PlayerMagic::mark_cast(int i, const std::string& what, plat::Color colour) {
    const Ref& o = gs().enemy[i];
    if (!o) return;
    const plat::Bounds b = o->bounds();
    const double y = b.yMin - kMarkSize / 2;
    Ref t = plat::new_text({}, what, (b.xMin + b.xMax) / 2, y, kFont, kMarkSize);
    t->fill = colour;
    set_apart(t);
    keep_clear_of_words(t, words_shown());
    // Under every speech bubble, those up now and those to come: the words
    // stay readable where a mark would reach them before it is moved clear.
    // The stage holds hundreds of objects and a bubble is seldom up: it is
    // searched for the lowest bubble only when there is one.
    const auto& s = gs();
    std::vector<const plat::Obj*> bubbles;
    for (int k = 1; k <= 6; ++k)
        for (const Ref* part : {&s.enemy_textbox[k], &s.dialogue_arrow[k], &s.enemy_text[k]})
            if (*part) bubbles.push_back(part->get());
    if (!bubbles.empty())
        for (const auto& o : t->parent()->children())
            if (std::ranges::find(bubbles, o.get()) != bubbles.end()) {
                t->place_below(Ref(o));
                break;
            }
    rise(t, kMarkMs, kMarkRise);
    cast_marks_.push_back(t);
    keep_marks_clear();
}

void PlayerMagic::rise(const Ref& t, double ms, double by) {
    plat::tween(t, rise_and_fade_spec(t->y - by, ms, [gone = t]() mutable { plat::remove(gone); }));
}

// A bubble's words lie within its box, so the box stands for them.
std::span<const plat::Bounds> PlayerMagic::words_shown() {
    const auto& s = gs();
    size_t n = 0;
    const auto take = [&](const Ref& part) {
        if (const plat::Obj* o = part.get(); o && o->visible && o->alpha > 0) words_[n++] = o->bounds();
    };
    for (size_t k = 0; k < 6; ++k) {
        take(s.enemy_textbox.v[k]);
        take(s.dialogue_arrow.v[k]);
    }
    return {words_.data(), n};
}

// The first of the words the figure covers or rises into, if any.
const plat::Bounds* PlayerMagic::word_met(const plat::Obj& t, std::span<const plat::Bounds> words) {
    const plat::Bounds m = t.bounds();
    const double way_top = m.yMin - kMarkRise * t.alpha;
    for (const plat::Bounds& w : words)
        if (m.xMin < w.xMax + kMarkGap && w.xMin - kMarkGap < m.xMax && way_top < w.yMax + kMarkGap &&
            w.yMin - kMarkGap < m.yMax)
            return &w;
    return nullptr;
}

// A figure is drawn under the bubbles, and one that its rise takes into a
// bubble (the last words of the visitor it killed, a line said over it)
// would be hidden there: it goes on from just over the bubble, or, where
// that is off the screen's top, beside it; then apart from the other
// figures again. What is left of its rise is its alpha's share of it. It
// stays where it was if no place is clear.
bool PlayerMagic::keep_clear_of_words(const Ref& t, std::span<const plat::Bounds> words) {
    if (words.empty()) return true;
    const double x = t->x, y = t->y;
    // Each pass clears one bubble or one figure: a few do for all there are.
    for (size_t pass = 0; pass <= 2 * (words.size() + cast_marks_.size()); ++pass) {
        const plat::Bounds* w = word_met(*t, words);
        if (!w) return true;
        const plat::Bounds m = t->bounds();
        const double lift = (w->yMin - kMarkGap) - m.yMax;
        if (m.yMin + lift - kMarkRise * t->alpha >= 0) {
            t->y += lift;
        } else {
            const double half = (m.xMax - m.xMin) / 2;
            const bool right = w->xMax + kMarkGap + 2 * half <= plat::kContentWidth;
            t->x = right ? w->xMax + kMarkGap + half : w->xMin - kMarkGap - half;
        }
        set_apart(t);
    }
    t->x = x;
    t->y = y;
    return false;
}

// Bubbles come after a figure rose (the last words of the visitor it
// killed come a frame later) and move with their walking speakers: every
// frame, a figure on its way into one is moved clear and rises on from there.
void PlayerMagic::keep_marks_clear() {
    if (marks_keeper_) return;
    // The part outlives the listener, which its removal takes along: the
    // handle is looked at, not held.
    marks_keeper_ = plat::add_frame_listener([this, weak = lifetime_.handle()] {
        if (!weak.expired()) keep_marks_clear_now();
    });
}

// One that meets no words is looked at no further: most frames, none does.
void PlayerMagic::keep_marks_clear_now() {
    std::erase_if(cast_marks_, [](const Ref& r) { return !r; });
    if (cast_marks_.empty()) return stop_keeping_marks_clear();
    const std::span<const plat::Bounds> words = words_shown();
    if (words.empty()) return;
    for (size_t k = 0; k < cast_marks_.size(); ++k) {
        const plat::Obj* mark = cast_marks_[k].get();
        if (!mark || mark->alpha <= 0 || !word_met(*mark, words)) continue;
        // Held by a copy: setting it apart tidies the list it is in.
        const Ref t = cast_marks_[k];
        const double x = t->x, y = t->y;
        if (!keep_clear_of_words(t, words) || (t->x == x && t->y == y)) continue;
        plat::cancel_tweens(t);
        rise(t, kMarkMs * t->alpha, kMarkRise * t->alpha);
    }
}

void PlayerMagic::stop_keeping_marks_clear() {
    if (marks_keeper_) plat::remove_frame_listener(marks_keeper_);
    marks_keeper_ = 0;
}

// Visitors standing together, struck in one frame (a shock through the
// room), would have their figures one over another: each later one goes
// just over those it would cover, still over its own visitor, and all rise
// alike, so they stay apart as they go. One already more than half faded
// gives way: it is gone soon, and the new one stays by its visitor. No
// higher than a shock through a whole wave stands: past that a figure goes
// beside the column, and only where those are full too (spells cast faster
// than a player taps) keeps its own place.
void PlayerMagic::set_apart(const Ref& t) {
    std::erase_if(cast_marks_, [](const Ref& r) { return !r; });
    const double own_x = t->x, own_y = t->y;
    const double reach = kMostStacked * (t->height() + kMarkGap);
    const double column = t->width() + kMarkGap;
    for (const int side : {0, 1, -1}) {
        t->x = own_x + side * column;
        t->y = own_y;
        if (stand_apart(*t, cast_marks_, Away::up, kMarkGap, reach)) return;
    }
    t->x = own_x;
    t->y = own_y;
}

void PlayerMagic::remove_cast_marks() {
    stop_keeping_marks_clear();
    for (Ref& r : cast_marks_) plat::remove(r);
    cast_marks_.clear();
}

void PlayerMagic::put_away_with_wave_bars() {
    magic_controller_disabler();
    remove_cast_marks();
}

void PlayerMagic::memory_cleanup() {
    let_go_of_all();
    close_spells();
    remove_cast_marks();
    cast_tap_on_ = {};
}

}  // namespace castle
