#include "combat/create_health_bar.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "combat/amulet_records.h"
#include "combat/placed_amulets.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;

struct MonsterStats {
    double health, attack, magic;
};

// Per kind: the bar's height above the monster, and health / attack (and
// magic) by current level 1..5.
struct MonsterBar {
    MonsterKind kind;
    double bar_height;
    std::array<MonsterStats, 5> by_level;
};

constexpr MonsterBar kMonsters[] = {
    {MonsterKind::Imp, 25, {{{900, 65, 0}, {1300, 80, 0}, {1700, 95, 0}, {2000, 110, 0}, {2200, 125, 0}}}},
    {MonsterKind::Poludnica, 44, {{{850, 60, 25}, {1200, 75, 50}, {1650, 90, 75}, {1900, 100, 100}, {2100, 115, 125}}}},
    {MonsterKind::Rangda, 37, {{{1200, 80, 0}, {1500, 90, 0}, {1900, 105, 0}, {2300, 125, 0}, {2550, 145, 0}}}},
    {MonsterKind::Medusa, 37, {{{900, 100, 0}, {1450, 140, 0}, {1600, 160, 0}, {1850, 180, 0}, {2150, 200, 0}}}},
    {MonsterKind::Wendigo, 60, {{{1700, 60, 0}, {2300, 70, 0}, {2800, 85, 0}, {3300, 95, 0}, {4000, 110, 0}}}},
    {MonsterKind::Headless, 45, {{{1300, 80, 0}, {1800, 100, 0}, {2400, 120, 0}, {2800, 140, 0}, {3200, 160, 0}}}},
};
constexpr int kPoludnica = 2;
constexpr double kPoludnicaMagicHeight = 35;

// trap_name, its index into trap_healthpointmax, and its bar's height.
struct TrapBar {
    TrapKind trap_name;
    int index;
    double bar_height;
};
constexpr TrapBar kTraps[] = {
    {TrapKind::GasRoom, 1, 43},      {TrapKind::KillerPendulum, 2, 52}, {TrapKind::GearOfDeath, 3, 52},
    {TrapKind::DeathByWater, 4, 52}, {TrapKind::NeedlesRain, 5, 52},   {TrapKind::DeathSpike, 6, 52},
    {TrapKind::CrazyGasRoom, 7, 52}, {TrapKind::HeatOfDemon, 8, 43},  {TrapKind::DemonicHair, 9, 52},
    {TrapKind::BloodHarvest, 10, 52}, {TrapKind::BloodHarvestTransformed, 10, 52},
};

constexpr double kAmuletBarHeight = 65;
constexpr int kAmuletHealthPerLevel = 500;

// Visitors' top-of-screen bars.
constexpr std::array<double, 6> kTopDivisor = {11, 6.1, 4.2, 3.2, 2.59, 2.17};
constexpr double kTopY = H / 35;
constexpr double kCasterTopHealthRaise = 10;

// Listed in the kinds' order: asked for every trap, every frame.
constexpr bool in_kind_order() {
    for (size_t k = 0; k < std::size(kTraps); ++k)
        if (static_cast<size_t>(kTraps[k].trap_name) != k) return false;
    return true;
}
static_assert(in_kind_order());

// The index trap_kind_index gives each kind is the table's.
constexpr bool indexed_as_the_table() {
    for (const TrapBar& t : kTraps)
        if (trap_kind_index(t.trap_name) != t.index) return false;
    return true;
}
static_assert(indexed_as_the_table());

const TrapBar* find_trap(TrapKind name) {
    const auto k = static_cast<size_t>(name);
    return k < std::size(kTraps) ? &kTraps[k] : nullptr;
}

// A bar's images go where their owner stands.
Ref layer_of(const Ref& owner) { return owner ? owner->parent() : Ref{}; }

// A field takes its new image only after the one it still holds is gone.
void store(Ref& field, Ref image) {
    plat::remove(field);
    field = std::move(image);
}

struct Bar {
    Ref frame, fill;
};

// The frame centred on the bar's x, the fill from its left end (each bar
// looked up once by the caller, as the visitors' are placed every frame).
void place_bar(plat::Obj* frame, plat::Obj* fill, double x, double y) {
    if (frame) {
        frame->x = x;
        frame->y = y;
    }
    if (fill) {
        fill->x = x - CreateHealthBar::kBarWidth / 2;
        fill->y = y;
    }
}

// Whether a world bar put at (x, y) lies wholly on the screen. Asked for
// every bar every frame, so its box is worked out from the place it was just
// given, as bounds() would find it (kBarWidth by kBarHeight, centred, in the
// visitor's layer, the level's view at the stage's origin) without climbing
// the tree.
bool wholly_on_screen(double x, double y) {
    using C = CreateHealthBar;
    const double left = x - C::kBarWidth / 2, top = y - C::kBarHeight / 2;
    return left >= 0 && left + C::kBarWidth <= W && top >= 0 && top + C::kBarHeight <= H;
}

Bar make_bar(const plat::SheetRef& sheet, const Ref& parent, double x, double y, int fill_frame, bool fade_in) {
    using C = CreateHealthBar;
    Bar b;
    b.frame = plat::new_sheet_image(parent, sheet, C::kFrame, C::kBarWidth, C::kBarHeight);
    b.fill = plat::new_sheet_image(parent, sheet, fill_frame, C::kBarWidth, C::kBarHeight);
    b.fill->anchor_x = 0;
    place_bar(b.frame.get(), b.fill.get(), x, y);
    for (const Ref& r : {b.frame, b.fill}) {
        r->alpha = 0;
        if (fade_in) plat::tween(r, {.alpha = 1.0, .time = C::kFadeInMs});
    }
    return b;
}

}  // namespace

int monster_kind_index(MonsterKind kind) {
    for (size_t k = 0; k < std::size(kMonsters); ++k)
        if (kMonsters[k].kind == kind) return static_cast<int>(k) + 1;
    return 0;
}

double top_bar_x(int i) { return W / kTopDivisor.at(static_cast<size_t>(i - 1)); }

void place_world_bars(int i) {
    GameState& s = gs();
    const Ref& e = s.enemy[i];
    if (!e) return;
    using C = CreateHealthBar;
    // A bar not wholly on the screen (its visitor climbing in from below, or
    // running off an edge) is not drawn until it is.
    const auto place = [x = e->x](plat::Obj* frame, plat::Obj* fill, double y) {
        place_bar(frame, fill, x, y);
        if (!frame) return;
        const bool whole = wholly_on_screen(x, y);
        frame->visible = whole;
        if (fill) fill->visible = whole;
    };
    place(s.enemy_healthbar_frame[i].get(), s.enemy_healthbar[i].get(), e->y + C::kWorldHealthBelow);
    place(s.enemy_magicbar_frame[i].get(), s.enemy_magicbar[i].get(), e->y + C::kWorldMagicBelow);
}

void place_monster_bars() {
    GameState& s = gs();
    const Ref& m = s.monster.sprite;
    if (!m || !s.monster.kind) return;
    const int k = monster_kind_index(*s.monster.kind);
    if (k == 0) return;
    place_bar(s.monster_healthbar.frame.get(), s.monster_healthbar.fill.get(), m->x,
              m->y - kMonsters[k - 1].bar_height);
    if (k == kPoludnica)
        place_bar(s.monster_magicbar.frame.get(), s.monster_magicbar.fill.get(), m->x, m->y - kPoludnicaMagicHeight);
}

void show_visitor_bars(int i, bool top_shown) {
    GameState& s = gs();
    if (!s.enemy[i]) return;
    auto share = [](const std::optional<double>& now, const std::optional<double>& most) {
        if (!now || !most || *most <= 0) return 1.0;
        return std::clamp(*now / *most, 0.0, 1.0);
    };
    const double health = CreateHealthBar::kBarWidth * share(s.enemy_currentHP[i], s.enemy_healthpointmax[i]);
    const double magic = CreateHealthBar::kBarWidth * share(s.enemy_currentMP[i], s.enemy_magicpointmax[i]);
    const double alpha = top_shown ? 1 : 0;
    // Every visitor, every frame: each bar looked up once.
    if (plat::Obj* fill = s.enemy_healthbar[i].get()) fill->set_width(health);
    if (plat::Obj* fill = s.enemy_magicbar[i].get()) fill->set_width(magic);
    if (plat::Obj* fill = s.enemy_healthbar_UI[i].get()) {
        fill->set_width(health);
        fill->alpha = alpha;
    }
    if (plat::Obj* fill = s.enemy_magicbar_UI[i].get()) {
        fill->set_width(magic);
        fill->alpha = alpha;
    }
    if (plat::Obj* frame = s.enemy_healthbar_frame_UI[i].get()) frame->alpha = alpha;
    if (plat::Obj* frame = s.enemy_magicbar_frame_UI[i].get()) frame->alpha = alpha;
}

CreateHealthBar::CreateHealthBar()
    : rooms_(load_placed_amulets()),
      sheet_(plat::make_sheet(kSheetFile, 40, 6, 4, 40, 24)) {}

void CreateHealthBar::create_health_bar(int n) {
    monster_bars();
    trap_bars();
    amulet_bars();
    for (int i = 1; i <= std::clamp(n, 0, 6); ++i) visitor_bars(i);
}

void CreateHealthBar::monster_bars() {
    GameState& s = gs();
    if (!s.monster.sprite || s.monster_healthbar.frame || !s.monster.kind) return;
    const int k = monster_kind_index(*s.monster.kind);
    if (k == 0) return;
    const MonsterBar& kind = kMonsters[k - 1];
    // The level paid for at the summon, where the build menu recorded it.
    const int level = std::clamp(s.monster_summoned_level.value_or(s.monster_current_level[k]), 1, 5);
    const MonsterStats& st = kind.by_level[static_cast<size_t>(level - 1)];
    s.monster_healthpointmax[k] = st.health;
    s.monster_ATK[k] = st.attack;
    if (k == kPoludnica) s.monster_magicpointmax[k] = st.magic;

    const Ref& m = s.monster.sprite;
    s.monster_healthbar.health = st.health;
    Bar hb = make_bar(sheet_, layer_of(m), m->x, m->y - kind.bar_height, kHealthFill, true);
    store(s.monster_healthbar.frame, hb.frame);
    store(s.monster_healthbar.fill, hb.fill);
    if (k == kPoludnica) {
        s.monster_magicbar.health = st.magic;
        Bar mb = make_bar(sheet_, layer_of(m), m->x, m->y - kPoludnicaMagicHeight, kMagicFill, true);
        store(s.monster_magicbar.frame, mb.frame);
        store(s.monster_magicbar.fill, mb.fill);
    }
}

void CreateHealthBar::trap_bars() {
    GameState& s = gs();
    // Every slot a trap can be built in, so the two-visitor scan's traps in
    // 16-20 have hearts that can be worn down too.
    for (size_t slot = 1; slot <= s.trap.size(); ++slot) {
        const auto& trap = s.trap[slot];
        if (!trap.image || s.trap_healthbar_frame[slot]) continue;
        const TrapBar* kind = find_trap(trap.trap_name);
        if (!kind) continue;
        const Ref& t = trap.image;
        Bar b = make_bar(sheet_, layer_of(t), t->x, t->y - kind->bar_height, kWearFill, true);
        store(s.trap_healthbar_frame[slot], b.frame);
        store(s.trap_healthbar[slot], b.fill);
        s.trap_currentHP[slot] = s.trap_healthpointmax[static_cast<size_t>(kind->index)];
    }
}

void CreateHealthBar::amulet_bars() {
    GameState& s = gs();
    for (int k = 1; k <= 3; ++k) {
        auto& rec = amulet_healthbar(k);
        const Ref& a = rooms_->amulet[static_cast<size_t>(k)];
        if (rec.frame || !a) continue;
        rec.health = s.amulet_level[static_cast<size_t>(k)] * kAmuletHealthPerLevel;
        Bar b = make_bar(sheet_, layer_of(a), a->x, a->y - kAmuletBarHeight, kWearFill, true);
        store(rec.frame, b.frame);
        store(rec.fill, b.fill);
    }
}

void CreateHealthBar::world_health_bar(int i) {
    GameState& s = gs();
    const Ref& e = s.enemy[i];
    if (!e) return;
    Bar b = make_bar(sheet_, layer_of(e), e->x, e->y + CreateHealthBar::kWorldHealthBelow, kHealthFill, false);
    store(s.enemy_healthbar_frame[i], b.frame);
    store(s.enemy_healthbar[i], b.fill);
}

void CreateHealthBar::world_magic_bar(int i) {
    GameState& s = gs();
    const Ref& e = s.enemy[i];
    if (!e) return;
    Bar b = make_bar(sheet_, layer_of(e), e->x, e->y + CreateHealthBar::kWorldMagicBelow, kMagicFill, false);
    store(s.enemy_magicbar_frame[i], b.frame);
    store(s.enemy_magicbar[i], b.fill);
}

void CreateHealthBar::ui_health_bar(int i, double y) {
    GameState& s = gs();
    // The top row stands on the stage, over the strip behind it.
    Bar b = make_bar(sheet_, {}, top_bar_x(i), y, kHealthFill, false);
    store(s.enemy_healthbar_frame_UI[i], b.frame);
    store(s.enemy_healthbar_UI[i], b.fill);
}

void CreateHealthBar::visitor_bars(int i) {
    GameState& s = gs();
    s.enemy_currentHP[i] = s.enemy_healthpointmax[i];
    world_health_bar(i);
    const bool caster = s.enemy_magicpointmax[i] && *s.enemy_magicpointmax[i] != 0;
    ui_health_bar(i, caster ? kTopY - kCasterTopHealthRaise : kTopY);
    if (!caster) return;
    s.enemy_currentMP[i] = s.enemy_magicpointmax[i];
    world_magic_bar(i);
    Bar b = make_bar(sheet_, {}, top_bar_x(i), kTopY, kMagicFill, false);
    store(s.enemy_magicbar_frame_UI[i], b.frame);
    store(s.enemy_magicbar_UI[i], b.fill);
}

void CreateHealthBar::create_enemy2_health_bar() {
    GameState& s = gs();
    s.enemy_currentHP[2] = s.enemy_healthpointmax[2];
    world_health_bar(2);
    s.enemy_currentMP[2] = s.enemy_magicpointmax[2];
    world_magic_bar(2);
}

void CreateHealthBar::create_enemy_3_4_health_bar() {
    GameState& s = gs();
    for (int i : {3, 4}) {
        s.enemy_currentHP[i] = s.enemy_healthpointmax[i];
        world_health_bar(i);
        ui_health_bar(i, kTopY);
    }
}

void remove_visitor_bars(int n) {
    auto& s = gs();
    for (int i = 1; i <= std::min(n, 6); ++i) {
        plat::remove(s.enemy_healthbar_frame_UI[i]);
        plat::remove(s.enemy_healthbar_UI[i]);
        plat::remove(s.enemy_magicbar_frame_UI[i]);
        plat::remove(s.enemy_magicbar_UI[i]);
        plat::remove(s.enemy_healthbar_frame[i]);
        plat::remove(s.enemy_healthbar[i]);
        plat::remove(s.enemy_magicbar_frame[i]);
        plat::remove(s.enemy_magicbar[i]);
        plat::remove(s.enemy_ammo[i]);
    }
}

}  // namespace castle
