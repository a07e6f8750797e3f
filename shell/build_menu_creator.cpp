#include "shell/build_menu_creator.h"

#include <algorithm>
#include <cmath>

#include "rules/castle_screen.h"
#include "rules/wave_start.h"
#include "shell/build_menu_services.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;
constexpr const char* kFont = "Calisto MT";
constexpr double kGoldCap = 9999;
constexpr Phase kBuildPhase = Phase::TrapAndSummonPlacement;

// ---------------------------------------------------------------- kind data

struct TrapCard {
    TrapKind trap_name;
    double card_x, card_y;
    bool GameState::*unlock;  // empty: always unlocked
    int object_frame;         // frame of the built trap
    double repair_ratio;      // share of the maximum health one repair gives back; 0: none
    const char* display_name;
    double name_d;         // the name's left edge is W / name_d
    const char* labels;    // the panel's gold column
    // After the life and its "/": trap_damage x factor between `before` and
    // `after`; a factor of 0 leaves `after` alone.
    double figure_factor;
    const char* figure_before;
    const char* figure_after;
    const char* description;  // the panel lays it out as one paragraph
};

constexpr double kTrapRow1 = H / 3.49 + 40;
constexpr double kTrapRow2 = H / 1.75 + 90;
constexpr const char* kAttackLabels = "Life/Attack     \n\nDescription    ";
constexpr const char* kTimerLabels = "Life/Timer     \n\nDescription    ";

const TrapCard kTrapKinds[10] = {
    {TrapKind::GasRoom, W / 3.2 - 30, kTrapRow1, nullptr, 1, 0.7, "GAS ROOM", 1.92, kAttackLabels, 1, "", "",
     ": Gas Room will throw up poisonous gas continuously\n  and fill the room with death air."},
    {TrapKind::KillerPendulum, W / 3.2 + 165, kTrapRow1, nullptr, 2, 0.7, "KILLER PENDULUM", 2.12, kAttackLabels, 5, "",
     "", ": Killer Pendulum will rip through any enemy trapped\n  inside the room."},
    {TrapKind::GearOfDeath, W / 3.2 + 360, kTrapRow1, nullptr, 10, 0.35, "GEAR OF DEATH", 2.06, kAttackLabels, 1, "",
     "", ": Gear of Death will spin through every inches of your\n  enemy body."},
    {TrapKind::DeathByWater, W / 3.2 + 555, kTrapRow1, nullptr, 4, 0.3, "DEATH BY WATER", 2.1, kAttackLabels, 4, "", "",
     ": Death by Water is a good trap to turn any room into\n  human aquarium."},
    {TrapKind::NeedlesRain, W / 3.2 + 750, kTrapRow1, nullptr, 5, 0.25, "NEEDLE'S RAIN", 2.04, kAttackLabels, 1, "", "",
     ": Needle's Rain creates thousand of small holes on your\n  enemy skin."},
    {TrapKind::DeathSpike, W / 3.2 - 30, kTrapRow2, &GameState::trap_deathspike_unlocked, 6, 0.2, "DEATH SPIKE", 1.98,
     kTimerLabels, 0, "", "16 seconds", ": Death Spike will thrust into your enemies inner part\n  and instantly kill them."},
    {TrapKind::CrazyGasRoom, W / 3.2 + 165, kTrapRow2, &GameState::trap_crazygas_unlocked, 7, 0.2, "CRAZY GAS ROOM", 2.1,
     kTimerLabels, 0, "", "16 seconds", ": Crazy Gas Room will consume enemies sanity and\n  make them your ally."},
    {TrapKind::HeatOfDemon, W / 3.2 + 360, kTrapRow2, &GameState::trap_heatofdemon_unlocked, 8, 0.2, "HEAT OF DEMON",
     2.08, kAttackLabels, 3, "", "", ": Heat of Demon will turn any room into a microwave\n  oven,and burn the enemy to death."},
    {TrapKind::DemonicHair, W / 3.2 + 555, kTrapRow2, &GameState::trap_demonichair_unlocked, 9, 0.2, "DEMONIC HAIR", 2,
     kAttackLabels, 3, "", " HP,9 MP",
     ": Demonic Hair will convolute your enemies both\n  physically and mentally to their demise."},
    // What a harvest of the player's strength pays each time.
    {TrapKind::BloodHarvest, W / 3.2 + 750, kTrapRow2, &GameState::trap_bloodharvest_unlocked, 3, 0, "BLOOD HARVEST",
     2.05, "Life/Blood     \n\nDescription    ", 1, " ", " (per 12 seconds)",
     ": Blood Harvest will give you some amount of blood\n  periodically."},
};

const TrapCard& trap_kind(int k) { return kTrapKinds[k - 1]; }

// A card's kind; none for a harvest that has paid out, which has no card.
std::optional<int> trap_kind_of(TrapKind t) {
    if (t == TrapKind::BloodHarvestTransformed) return std::nullopt;
    return kind_number(t);
}

bool trap_unlocked(int k) {
    const auto flag = trap_kind(k).unlock;
    return !flag || gs().*flag;
}

struct MonsterCard {
    MonsterKind kind;
    double card_x, card_y;
    double decrease_x, increase_x, arrow_y;
    double text_x, level_y, blood_y, skull_y;
    LevelNums GameState::*blood_cost;
    const char* name;
    double name_x;
    const char* guard_area;
    double portrait_x;
    const char* description;
    BuildMenuCreator::PanelStats stats[5];
};

constexpr double kCardRow1 = H / 3.49 + 40, kCardRow2 = H / 1.75 + 105;
constexpr double kArrowRow1 = H / 2.2, kArrowRow2 = H / 2.2 + 275;

const MonsterCard kMonsterKinds[6] = {
    {MonsterKind::Imp, W / 2.8 - 20, kCardRow1, W / 3.9, W / 3.9 + 215, kArrowRow1, W / 2.8, H / 2.4, H / 2.23, H / 2.07,
     &GameState::imp_blood_cost, "IMP", W / 1.27, ": 3 Rooms L/R", W / 2.4 + 30,
     "The Imp is the most loyal pet of the demonic Lord Orvane,the monster will\nprotect Orvane from any attempt to disturb "
     "his revival process.",
     {{900, 65}, {1300, 80}, {1700, 95}, {2000, 110}, {2200, 125}}},
    {MonsterKind::Poludnica, W / 2.8 + 300, kCardRow1, W / 3.9 + 320, W / 3.9 + 535, kArrowRow1, W / 2.8 + 320, H / 2.4,
     H / 2.23, H / 2.07, &GameState::poludnica_blood_cost, "POLUDNICA", W / 1.35, ": 3 Rooms L/R", W / 2.4 + 35,
     "Also known as Lady Midday,she uses a scythe to kill her enemy.\nShe can also heal herself when in danger.",
     {{850, 60}, {1200, 75}, {1650, 90}, {1900, 100}, {2100, 115}}},
    {MonsterKind::Rangda, W / 1.19, kCardRow1, W / 3.9 + 640, W / 3.9 + 855, kArrowRow1, W / 2.8 + 640, H / 2.4, H / 2.23,
     H / 2.07, &GameState::rangda_blood_cost, "RANGDA", W / 1.3, ": 3 Rooms U/D", W / 2.4 + 30,
     "The Demon Queen of Leak,loves to eat children. \nShe can teleport to three different rooms in upper or lower "
     "floor.",
     {{1200, 80}, {1500, 90}, {1900, 105}, {2300, 125}, {2550, 145}}},
    {MonsterKind::Medusa, W / 2.8 - 20, kCardRow2, W / 3.9, W / 3.9 + 215, kArrowRow2, W / 2.8, H / 2.4 + 270, H / 2.23 + 270,
     H / 2.07 + 270, &GameState::medusa_blood_cost, "MEDUSA", W / 1.3, ": 1 Room", W / 2.4 + 30,
     "Medusa has been revived by Orvane to help protect his castle.\nShe protects only one room,but never underestimate "
     "her strength. ",
     {{900, 100}, {1250, 120}, {1400, 140}, {1650, 160}, {1950, 180}}},
    {MonsterKind::Wendigo, W / 2.8 + 300, kCardRow2, W / 3.9 + 320, W / 3.9 + 535, kArrowRow2, W / 2.8 + 320, H / 2.4 + 270,
     H / 2.23 + 270, H / 2.07 + 270, &GameState::wendigo_blood_cost, "WENDIGO", W / 1.32, ": 1 Room", W / 2.4 + 30,
     "A cannibalistic demon,Wendigo is always happy to serve Lord Orvane. \nOnly protects one room,but has a very high "
     "vitality. ",
     {{1700, 60}, {2000, 70}, {2300, 85}, {2600, 95}, {3000, 110}}},
    {MonsterKind::Headless, W / 1.19, kCardRow2, W / 3.9 + 640, W / 3.9 + 855, kArrowRow2, W / 2.8 + 640, H / 2.4 + 270,
     H / 2.23 + 270, H / 2.07 + 270, &GameState::headless_blood_cost, "HEADLESS HORSEMAN", W / 1.48, ": 1 Floor",
     W / 2.4 + 30,
     "Using an axe as his weapon,Headless Horseman will roam one full\nfloor to protect Orvane from any disturbance.",
     {{1300, 80}, {1600, 100}, {2000, 120}, {2400, 140}, {2800, 160}}},
};

const MonsterCard& monster_kind(int k) { return kMonsterKinds[k - 1]; }

std::optional<int> monster_kind_of(MonsterKind kind) {
    for (int k = 1; k <= 6; ++k)
        if (kind == monster_kind(k).kind) return k;
    return std::nullopt;
}

int chosen_level(int k) { return gs().monster_current_level[k]; }
double blood_price(int k, int level) { return (gs().*monster_kind(k).blood_cost)[level]; }
int highest_level(int k) { return std::clamp(gs().monster_level[k], 1, 5); }

// ---------------------------------------------------------------- drawing

void play(const char* key) { plat::play_sound(key); }

Ref image_at(const std::string& path, double w, double h, double x, double y) {
    Ref r = plat::new_image({}, path, w, h);
    r->x = x;
    r->y = y;
    return r;
}

Ref frame_at(const plat::SheetRef& sheet, int frame, double w, double h, double x, double y) {
    Ref r = plat::new_sheet_image({}, sheet, frame, w, h);
    r->x = x;
    r->y = y;
    return r;
}

// A soft shadow under the buttons of a strip, from x0 to x1.
Ref strip_shadow(double x0, double x1, double y) {
    return image_at("assets/graphics/GUI/single_shadow.png", x1 - x0 + 40, screen::kStripButtonH + 24, (x0 + x1) / 2, y);
}
// Under the button at the right end of the bottom strip.
Ref bottom_shadow() {
    using namespace screen;
    return strip_shadow(kNextButtonX - kStripButtonW / 2, kNextButtonX + kStripButtonW / 2, kBottomButtonY);
}

Ref push_button(const plat::SheetRef& sheet, int normal, int pressed, double x, double y,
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

Ref text_at(const std::string& s, double x, double y, double size, plat::Color fill = {1, 1, 1}) {
    Ref t = plat::new_text({}, s, x, y, kFont, size);
    t->fill = fill;
    return t;
}

// A text whose x is its left edge. Its lines are laid out left-aligned
// only when it wraps, so a text of several lines is given a wrap width.
Ref left_text(const std::string& s, double x, double y, plat::Color fill, double wrap = 0, double size = 30) {
    Ref t = plat::new_text({}, s, x, y, kFont, size, wrap);
    t->fill = fill;
    t->anchor_x = 0;
    return t;
}

// The panels' texts keep their words; where their lines break, and the
// blanks around them, are the panel's.
std::string without_padding(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        const size_t first = line.find_first_not_of(' ');
        if (pos > 0) out += '\n';
        if (first != std::string::npos) out += line.substr(first, line.find_last_not_of(' ') - first + 1);
        pos = end + 1;
    }
    return out;
}
std::string one_paragraph(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Descriptions of the info panels wrap short of the list window's right edge.
constexpr double kPanelRight = W / 1.68 + 1023 / 2.0 - 30;
constexpr double kInfoSize = 30;
constexpr double kTrapLabelsWrap = 250;
// The trap panel's rows under its name tag: labels at W / 4, figures and
// the description from kTrapValuesX.
constexpr double kTrapRowsTop = H / 2 + 57 + 22 + 14;
constexpr double kTrapValuesX = W / 4 + 200;
// The monster panel's labels, a little smaller than its values, end before
// the values' column at W / 1.24 (and keep their line spacing beside them).
constexpr double kMonsterLabelSize = 26;
constexpr double kMonsterLabelsWrap = 210;

constexpr plat::Color kWhite{1, 1, 1};
constexpr plat::Color kGold{1, 0.8, 0};
constexpr plat::Color kGrey{0.55, 0.55, 0.55};
constexpr plat::Color kBloodRed{0.96, 0.3, 0.3};

// A trap card's price sits in its price band, right of the coin.
constexpr double kPriceDx = 14, kPriceDy = 79;
// The trap dialog fills the strip under the ground floor between its end
// buttons (a placement's BACK, START), which stay free to tap: the dialog
// may stay up through a placement. Its notes stand beside their buttons,
// on the question's side.
constexpr double kDialogLeft = screen::kBackButtonX + screen::kStripButtonW / 2 + screen::kStripGap;
constexpr double kDialogRight = screen::kNextButtonX - screen::kStripButtonW / 2 - screen::kStripGap;
constexpr double kDialogButtonY = screen::kBottomButtonY, kDialogButtonHalfW = 204 / 2.0;
constexpr double kDialogLeftButtonX = kDialogLeft + 8 + kDialogButtonHalfW;
constexpr double kDialogRightButtonX = kDialogRight - 8 - kDialogButtonHalfW;
constexpr double kDialogNoteGap = 12, kDialogNoteSize = 18, kDialogQuestionSize = 24, kDialogQuestionMinSize = 20;

void show(const Ref& r, bool on = true) {
    if (r) r->visible = on;
}
void hide(const Ref& r) { show(r, false); }
bool shown(const Ref& r) { return r && r->visible; }

template <class A>
void remove_all(A& refs) {
    for (auto& r : refs) plat::remove(r);
}

// For looks, windows and disabled arrows: the tap stops here.
bool swallow(const plat::Event&) { return true; }

std::string num(double v) { return plat::format_number(v); }

// A room's entry that a preview may have written, with no built trap
// standing there, is a phantom: only a confirm writes room_container.
void clear_phantom_room_entry(Opt<int> room, const Opt<TrapKind>& name) {
    if (!room || !name || *room < 1 || *room > static_cast<int>(RoomContents::size())) return;
    auto& entry = gs().room_container[*room];
    if (entry != *name) return;
    for (const auto& t : gs().trap)
        if (t && t.room_number == *room && t.trap_name == *name) return;
    entry.reset();
}

}  // namespace

// ---------------------------------------------------------------- load

BuildMenuCreator::BuildMenuCreator() {
    for (int k = 1; k <= 10; ++k) trap_price[k] = gs().trap_cost[k];
    for (int k = 1; k <= 6; ++k) summon_skull_price[k] = gs().monster_skull_cost[k];

    build_button_sheet = plat::make_sheet("assets/graphics/GUI/build_button.png", 232, 59, 18, 464, 531);
    amulet_button_sheet = plat::make_sheet("assets/graphics/GUI/amulet_button.jpg", 287, 76, 9, 861, 228);
    confirm_box_sheet = plat::make_sheet("assets/graphics/GUI/confirm_box.jpg", 111, 36, 4, 222, 72);
    confirm_box_trap_sheet = plat::make_sheet("assets/graphics/GUI/confirm_box_trap.jpg", 204, 36, 4, 408, 72);
    trap_removal_sheet =
        plat::make_sheet("assets/graphics/gameplay/trap_spritesheets/trap_removal_fx.png", 100, 100, 20, 2000, 100);
    skip_button_sheet = plat::make_sheet("assets/graphics/gameplay/skip_button.jpg", 232, 59, 2, 464, 59);

    unbreak_sequence = {.name = to_string(Seq::Unbreak), .start = 1, .count = 40, .time = 1500, .loop_count = 1};
    trap_remove_fx_sequence = {
        .name = to_string(Seq::TrapRemoveFx), .start = 1, .count = 20, .time = 700, .loop_count = 1};
}

plat::Listener BuildMenuCreator::guarded(std::function<bool(BuildMenuCreator&, const plat::Event&)> fn) {
    return [w = weak_from_this(), fn = std::move(fn)](const plat::Event& e) {
        auto self = w.lock();
        return self ? fn(*self, e) : true;
    };
}

std::function<void()> BuildMenuCreator::guarded_call(std::function<void(BuildMenuCreator&)> fn) {
    return [w = weak_from_this(), fn = std::move(fn)] {
        if (auto self = w.lock()) fn(*self);
    };
}

// ---------------------------------------------------------------- amulet menu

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
    const Row rows[3] = {{&amulet_destruction, 1}, {&amulet_prosperity, 4}, {&amulet_madness, 7}};
    for (int k = 1; k <= 3; ++k) {
        auto& looks = *rows[k - 1].looks;
        const int f = rows[k - 1].normal;
        const double x = menu_button_x(k);
        looks[1] = frame_at(amulet_button_sheet, f + 1, kStripButtonW, kStripButtonH, x, kTopButtonY);
        looks[2] = frame_at(amulet_button_sheet, f, kStripButtonW, kStripButtonH, x, kTopButtonY);
        looks[3] = frame_at(amulet_button_sheet, f + 2, kStripButtonW, kStripButtonH, x, kTopButtonY);
        for (auto& look : looks) look->name = "amulet_button[" + std::to_string(k) + "]";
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

bool BuildMenuCreator::select_amulet(int k) {
    Arr<Ref, 3>* looks[3] = {&amulet_destruction, &amulet_prosperity, &amulet_madness};
    play("sfx3");
    auto& mine = *looks[k - 1];
    if (!shown(mine[1])) {
        show(mine[1]);
        hide(mine[2]);
        for (int j = 1; j <= 3; ++j) {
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

void BuildMenuCreator::finish_amulet_phase() {
    play("sfx3");
    gs().game_state = kBuildPhase;
    remove_all(amulet_destruction);
    remove_all(amulet_prosperity);
    remove_all(amulet_madness);
    plat::remove(build_button_shadow[1]);
    plat::remove(build_button_shadow[2]);
    plat::remove(amulet_next_button);
}

// ---------------------------------------------------------------- build menu, start button

void BuildMenuCreator::create_build_menu() {
    for (Ref* r : {&build_button_open, &build_button_closed, &summon_button_open, &summon_button_closed,
                   &build_button_shadow[1]})
        plat::remove(*r);
    build_answers_ = summon_answers_ = true;

    using namespace screen;
    build_button_shadow[1] = strip_shadow(menu_button_x(1) - kStripButtonW / 2, menu_button_x(2) + kStripButtonW / 2,
                                          kTopButtonY);
    auto make = [&](List l, int frame, double x) {
        Ref look = frame_at(build_button_sheet, frame, kStripButtonW, kStripButtonH, x, kTopButtonY);
        look->name = l == List::trap ? "build_button" : "summon_button";
        const bool closed = frame % 2 == 1;
        look->on_tap(guarded([l, closed](BuildMenuCreator& m, const plat::Event&) {
            // The closed look's toggle can be withdrawn; the look still
            // keeps the tap from the room beneath.
            if (!closed || m.closed_answers(l)) m.toggle(l);
            return true;
        }));
        return look;
    };
    build_button_open = make(List::trap, 4, menu_button_x(1));
    hide(build_button_open);
    build_button_closed = make(List::trap, 3, menu_button_x(1));
    summon_button_open = make(List::summon, 6, menu_button_x(2));
    hide(summon_button_open);
    summon_button_closed = make(List::summon, 5, menu_button_x(2));
}

void BuildMenuCreator::create_start_game_button() {
    plat::remove(start_button);
    start_button = push_button(build_button_sheet, 1, 2, screen::kNextButtonX, screen::kBottomButtonY,
                               guarded_call([](BuildMenuCreator& m) { m.start_wave(); }), screen::kStripButtonW,
                               screen::kStripButtonH);
    start_button->name = "start_button";
    // Once disabled, the button still keeps the tap from what lies beneath.
    start_button->on_tap([](const plat::Event& e) { return !e.target->enabled; });
}

bool BuildMenuCreator::start_wave() {
    auto& s = gs();
    play("sfx3");
    if (s.confirmation_window) close_trap_dialog(false);
    set_answers(List::trap, false);
    set_answers(List::summon, false);
    start_button->set_enabled(false);

    auto fade = [this](const Ref& obj, std::function<void(BuildMenuCreator&)> done) {
        if (obj) plat::tween(obj, {.alpha = 0.0, .time = 300, .on_complete = guarded_call(std::move(done))});
    };
    fade(start_button, [](BuildMenuCreator& m) { m.show_skip_button(); });
    fade(build_button_closed, [](BuildMenuCreator& m) {
        plat::remove(m.build_button_closed);
        plat::remove(m.build_button_open);
    });
    fade(summon_button_closed, [](BuildMenuCreator& m) {
        plat::remove(m.summon_button_closed);
        plat::remove(m.summon_button_open);
    });
    fade(build_button_shadow[1], [](BuildMenuCreator& m) { plat::remove(m.build_button_shadow[1]); });

    // The new wave starts from a clean slate, before anything reads it.
    reset_wave_fields();
    s.wave_number += 1;
    s.game_state = Phase::LevelRunning;
    return true;
}

void BuildMenuCreator::show_skip_button() {
    plat::remove(start_button);
    plat::remove(gs().skip_button);
    skip_armed_ = false;
    Ref skip = push_button(skip_button_sheet, 1, 2, screen::kNextButtonX, screen::kBottomButtonY, {},
                           screen::kStripButtonW, screen::kStripButtonH);
    skip->name = "skip_button";
    skip->alpha = 0;
    // Inert while it fades in; afterwards every tap asks for the skip. The tap
    // never reaches the visitors beneath.
    skip->on_tap(guarded([](BuildMenuCreator& m, const plat::Event&) {
        if (m.skip_armed_) {
            play("sfx3");
            gs().intro_skipped = true;
        }
        return true;
    }));
    gs().skip_button = skip;
    plat::tween(skip, {.alpha = 1.0, .time = 1000, .on_complete = guarded_call([](BuildMenuCreator& m) {
                           m.skip_armed_ = true;
                       })});
}

// ---------------------------------------------------------------- the two lists: shared forms

bool BuildMenuCreator::list_open(List l) const {
    return l == List::trap ? build_button_closed && !build_button_closed->visible : shown(summon_button_open);
}

void BuildMenuCreator::toggle(List l) {
    if (list_open(l)) close_list(l);
    else open_list(l);
}

void BuildMenuCreator::open_list(List l) {
    auto& s = gs();
    play("sfx3");
    hide(start_button);
    plat::remove(trap_nametag);
    s.build_window = true;
    show(open_look(l));
    hide(closed_look(l));
    if (s.confirmation_window) close_trap_dialog(false);

    const List o = other(l);
    const bool other_was_open = list_open(o);
    if (other_was_open) {
        remove_cards(o);
        drop_selection();
        show(closed_look(o));
        hide(open_look(o));
    }
    // The trap list takes over the summon list's window; the summon list
    // always makes its own.
    if (l == List::summon || !other_was_open) {
        plat::remove(trap_summon_frame);
        trap_summon_frame = image_at("assets/graphics/GUI/trap_summon_frame.png", screen::kListWindowWidth,
                                     screen::kListWindowHeight, screen::kListWindowX, screen::kListWindowY);
        trap_summon_frame->on_tap(swallow);
        build_menu_counters().to_front();
    }
    make_cards(l);
}

void BuildMenuCreator::close_list(List l) {
    auto& s = gs();
    play("sfx3");
    s.game_state = kBuildPhase;
    s.build_window = false;
    hide(open_look(l));
    show(closed_look(l));
    show(start_button);
    remove_info_panel();
    discard_pending();
    remove_cards(l);
    plat::remove(trap_summon_frame);
    drop_selection();
}

// Puts the list's looks back once an info panel or a placement has ended
// without buying anything.
void BuildMenuCreator::refresh(List l) {
    if (l == List::trap) {
        refresh_trap_cards();
    } else {
        for (auto& t : summon_level_texts) show(t);
        refresh_summon_list();
    }
}

void BuildMenuCreator::make_cards(List l) {
    if (l == List::trap) make_trap_cards();
    else make_summon_cards();
}

void BuildMenuCreator::remove_cards(List l) {
    if (l == List::trap) {
        for (auto& card : trap_cards) remove_all(card);
        remove_all(trap_price_texts);
    } else {
        for (auto& arrows : level_changer_arrows) remove_all(arrows);
        remove_all(summon_level_texts);
        for (auto& card : monster_cards) remove_all(card);
    }
}

void BuildMenuCreator::hide_cards(List l) {
    if (l == List::trap) {
        for (auto& card : trap_cards)
            for (auto& look : card) hide(look);
        for (auto& t : trap_price_texts) hide(t);
    } else {
        for (auto& card : monster_cards)
            for (auto& look : card) hide(look);
        for (auto& arrows : level_changer_arrows)
            for (auto& look : arrows) hide(look);
        for (auto& t : summon_level_texts) hide(t);
    }
}

bool BuildMenuCreator::kind_available(List l, int k) const {
    return l == List::trap ? trap_available(k) : monster_available(k, gs().monster_skull_cost[k]);
}

int BuildMenuCreator::selected_index(List l) const {
    if (!selected_kind) return 0;
    if (l == List::summon) return std::holds_alternative<int>(*selected_kind) ? std::get<int>(*selected_kind) : 0;
    const auto* trap = std::get_if<TrapKind>(&*selected_kind);
    return trap ? trap_kind_of(*trap).value_or(0) : 0;
}

void BuildMenuCreator::select_card(List l, int k) {
    play("sfx3");
    Ref& normal = l == List::trap ? trap_cards[k][1] : monster_cards[k][1];
    Ref& selected = l == List::trap ? trap_cards[k][2] : monster_cards[k][2];
    if (shown(normal)) {
        if (l == List::trap) {
            reset_trap_cards();
        } else {
            for (int j = 1; j <= 6; ++j) {
                if (j == k || !shown(monster_cards[j][2])) continue;
                hide(monster_cards[j][2]);
                show(monster_cards[j][1]);
            }
        }
        hide(normal);
        show(selected);
        selected_kind = l == List::trap ? Selection(trap_kind(k).trap_name) : Selection(k);
        create_action_buttons(l);
    } else if (shown(selected)) {
        hide(selected);
        show(normal);
        drop_selection();
    }
}

void BuildMenuCreator::create_action_buttons(List l) {
    if (action_buttons[1]) return;
    const int place = l == List::trap ? 7 : 17;
    action_buttons[1] = push_button(build_button_sheet, place, place + 1, W / 10, H / 1.13);
    action_buttons[1]->on_tap(guarded([l](BuildMenuCreator& m, const plat::Event&) {
        m.start_placement(l);
        return true;
    }));
    action_buttons[1]->on_touch(swallow);
    action_buttons[1]->name = "place_button";
    action_buttons[2] = push_button(build_button_sheet, 15, 16, W / 10, H / 1.27,
                                    guarded_call([l](BuildMenuCreator& m) { m.show_info(l); }));
    action_buttons[2]->name = "info_button";
}

void BuildMenuCreator::drop_selection() {
    for (int i : {1, 2}) {
        if (action_buttons[i]) action_buttons[i]->set_enabled(false);
        plat::remove(action_buttons[i]);
    }
    selected_kind.reset();
}

void BuildMenuCreator::start_placement(List l) {
    const int k = selected_index(l);
    if (!k) return;
    play("sfx3");
    // The price may no longer hold (a repair spent blood while the card was
    // selected), or no trap slot may be left: refuse, and show the list as
    // it now stands.
    const bool can = kind_available(l, k) && (l == List::summon || free_trap_slot());
    if (!can) {
        drop_selection();
        refresh(l);
        return;
    }
    set_answers(other(l), false);
    // NEXT's shadow comes with NEXT, once a room is chosen.
    plat::remove(build_button_shadow[3]);
    hide(trap_summon_frame);
    hide_cards(l);
    for (int i : {1, 2}) plat::remove(action_buttons[i]);
    // BACK at the strip's left end, NEXT to come at its right.
    action_buttons[4] = push_button(build_button_sheet, 9, 10, screen::kBackButtonX, screen::kBottomButtonY, {},
                                    screen::kStripButtonW, screen::kStripButtonH);
    action_buttons[4]->on_tap(guarded([l](BuildMenuCreator& m, const plat::Event&) {
        m.cancel_placement(l);
        return true;
    }));
    action_buttons[4]->on_touch(swallow);
    action_buttons[4]->name = "cancel_button";
    pending_ = l == List::trap ? Pending::trap : Pending::summon;
    gs().game_state = l == List::trap ? placing(trap_of_number(k)) : placing_monster(k);
}

void BuildMenuCreator::create_trap_next_button() { create_next_button(List::trap); }
void BuildMenuCreator::create_summon_next_button() { create_next_button(List::summon); }

void BuildMenuCreator::create_next_button(List l) {
    plat::remove(build_button_shadow[3]);
    build_button_shadow[3] = bottom_shadow();
    if (action_buttons[4]) action_buttons[4]->to_front();
    Ref& next = l == List::trap ? trap_next_button : summon_next_button;
    plat::remove(next);
    next = push_button(build_button_sheet, 13, 14, screen::kNextButtonX, screen::kBottomButtonY,
                       guarded_call([l](BuildMenuCreator& m) { m.confirm_placement(l); }), screen::kStripButtonW,
                       screen::kStripButtonH);
    next->name = "confirm_button";
}

bool BuildMenuCreator::pending_trap_payable() const {
    const auto& d = gs().trap_dummy;
    const auto k = d.trap_name ? trap_kind_of(*d.trap_name) : std::nullopt;
    return k && gs().gold >= trap_price[*k] && free_trap_slot();
}

bool BuildMenuCreator::pending_monster_payable() const {
    const auto& s = gs();
    const auto k = s.monster.kind ? monster_kind_of(*s.monster.kind) : std::nullopt;
    return k && s.monster.sprite && blood_price(*k, chosen_level(*k)) <= s.magic_blood &&
           s.skull >= s.monster_skull_cost[*k];
}

void BuildMenuCreator::confirm_placement(List l) {
    auto& s = gs();
    // Nothing is charged unless it can be paid and built now.
    const bool can = l == List::trap ? pending_trap_payable() : pending_monster_payable();
    if (!can) {
        cancel_placement(l);
        return;
    }

    if (l == List::trap) build_pending_trap();
    else summon_pending_monster();

    plat::remove(action_buttons[4]);
    plat::remove(build_button_shadow[3]);
    plat::remove(l == List::trap ? trap_next_button : summon_next_button);
    pending_ = Pending::none;
    show(closed_look(l));
    hide(open_look(l));
    remove_cards(l);
    plat::remove(trap_summon_frame);
    selected_kind.reset();
    s.game_state = kBuildPhase;
}

void BuildMenuCreator::cancel_placement(List l) {
    play("sfx3");
    gs().game_state = kBuildPhase;
    set_answers(other(l), true);
    plat::remove(action_buttons[4]);
    plat::remove(build_button_shadow[3]);
    show(trap_summon_frame);
    if (l == List::trap) drop_pending_trap();
    else drop_pending_monster();
    plat::remove(l == List::trap ? trap_next_button : summon_next_button);
    pending_ = Pending::none;
    selected_kind.reset();
    refresh(l);
}

// Drops whatever placement is under way, charging nothing: used when the
// list closes.
void BuildMenuCreator::discard_pending() {
    if (pending_ == Pending::none && !action_buttons[4]) return;
    const List l = pending_ == Pending::summon ? List::summon : List::trap;
    if (pending_ == Pending::trap) drop_pending_trap();
    if (pending_ == Pending::summon) drop_pending_monster();
    plat::remove(l == List::trap ? trap_next_button : summon_next_button);
    plat::remove(build_button_shadow[3]);
    plat::remove(action_buttons[4]);
    set_answers(other(l), true);
    pending_ = Pending::none;
}

void BuildMenuCreator::show_info(List l) {
    const int k = selected_index(l);
    if (!k) return;
    play("sfx3");
    set_answers(other(l), false);
    if (l == List::summon) {
        plat::remove(build_button_shadow[3]);
        build_button_shadow[3] = strip_shadow(W / 10 - 116, W / 10 + 116, H / 1.13);
    }
    hide_cards(l);
    for (int i : {1, 2}) plat::remove(action_buttons[i]);
    action_buttons[3] = push_button(build_button_sheet, 9, 10, W / 10, H / 1.13,
                                    guarded_call([l](BuildMenuCreator& m) { m.close_info(l); }));
    action_buttons[3]->name = "back_button";
    if (l == List::trap) make_trap_panel(k);
    else make_monster_panel(k);
}

void BuildMenuCreator::close_info(List l) {
    play("sfx3");
    remove_info_panel();
    selected_kind.reset();
    refresh(l);
}

// Removes an open info panel of either list and gives the other list's
// button its tap back.
void BuildMenuCreator::remove_info_panel() {
    const bool trap_panel = bool(trap_portrait), monster_panel = bool(monster_portrait);
    remove_all(info_texts);
    plat::remove(trap_nametag);
    plat::remove(trap_portrait);
    plat::remove(monster_nametag);
    plat::remove(monster_portrait);
    if (trap_panel || monster_panel) {
        plat::remove(action_buttons[3]);
        if (monster_panel) plat::remove(build_button_shadow[3]);
        set_answers(trap_panel ? List::summon : List::trap, true);
    }
}

// ---------------------------------------------------------------- trap list

bool BuildMenuCreator::trap_available(int k) const {
    return gs().gold >= trap_price[k] && trap_unlocked(k) && free_trap_slot();
}

std::optional<int> BuildMenuCreator::free_trap_slot() const {
    for (int s = 1; s <= 20; ++s)
        if (!gs().trap[s]) return s;
    return std::nullopt;
}

void BuildMenuCreator::make_trap_cards() {
    auto sheet = plat::make_sheet("assets/graphics/GUI/trap_selection_button.jpg", 189, 220, 40, 756, 2200);
    for (int k = 1; k <= 10; ++k) {
        const auto& kind = trap_kind(k);
        auto& card = trap_cards[k];
        for (int i = 1; i <= 3; ++i) card[i] = frame_at(sheet, 4 * k - 4 + i, 189, 220, kind.card_x, kind.card_y);
        for (int i : {1, 2}) card[i]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            m.select_card(List::trap, k);
            return true;
        }));
        card[3]->on_tap(swallow);
        if (k >= 6 && !trap_unlocked(k)) card[4] = frame_at(sheet, 4, 189, 220, kind.card_x, kind.card_y);
        for (auto& look : card) if (look) look->name = "trap_card[" + std::to_string(k) + "]";
        const bool ok = trap_available(k);
        show(card[1], ok);
        hide(card[2]);
        show(card[3], !ok);
        trap_price_texts[k] = text_at(num(trap_price[k]), kind.card_x + kPriceDx, kind.card_y + kPriceDy, 22);
        show_trap_price(k);
    }
}

void BuildMenuCreator::refresh_trap_cards() {
    for (int k = 1; k <= 10; ++k) {
        auto& card = trap_cards[k];
        show(card[4]);
        const bool ok = trap_available(k);
        show(card[1], ok);
        hide(card[2]);
        show(card[3], !ok);
        show_trap_price(k);
    }
}

// The price the player pays, greyed while the gold falls short of it; a
// locked card shows none.
void BuildMenuCreator::show_trap_price(int k) {
    const Ref& t = trap_price_texts[k];
    if (!t) return;
    show(t, trap_unlocked(k));
    t->fill = gs().gold >= trap_price[k] ? kGold : kGrey;
}

void BuildMenuCreator::reset_trap_cards() {
    for (int k = 1; k <= 10; ++k) {
        if (!trap_unlocked(k)) continue;
        show(trap_cards[k][1]);
        hide(trap_cards[k][2]);
    }
}

void BuildMenuCreator::make_trap_panel(int k) {
    const auto& kind = trap_kind(k);
    const auto& s = gs();
    auto portraits = k <= 5 ? plat::make_sheet("assets/graphics/GUI/trap_unlocked_portrait.jpg", 580, 226, 5, 580, 1130)
                            : plat::make_sheet("assets/graphics/GUI/trap_unlockable_portrait.jpg", 580, 226, 5, 580,
                                               1130);
    auto nametags = plat::make_sheet("assets/graphics/GUI/trap_nametag.png", 442, 44, 10, 442, 440);
    trap_portrait = frame_at(portraits, k <= 5 ? k : k - 5, 580, 226, W / 1.7, H / 3.1 + 50);

    info_texts[1] = left_text(kind.display_name, W / kind.name_d, H / 1.9 + 50, kWhite);
    info_texts[1]->alpha = 0;
    // The labels' rows, the life (with its unit) and the second figure
    // beside the first, then the description wrapped by whole words beside
    // its label.
    const double lh = plat::text_line_height(kInfoSize);
    auto rows = [&](const std::string& words, double x, plat::Color fill, double wrap) {
        Ref t = left_text(words, x, kTrapRowsTop, fill, wrap, kInfoSize);
        t->anchor_y = 0;
        return t;
    };
    info_texts[2] = rows(without_padding(kind.labels), W / 4, kGold, kTrapLabelsWrap);
    const std::string figure = kind.figure_factor > 0 ? kind.figure_before + num(s.trap_damage[k] * kind.figure_factor) +
                                                            kind.figure_after
                                                      : std::string(kind.figure_after);
    info_texts[3] = rows(": " + num(s.trap_healthpointmax[k]) + " HP/" + figure, kTrapValuesX, kWhite,
                         kPanelRight - kTrapValuesX);
    info_texts[4] = left_text(one_paragraph(kind.description), kTrapValuesX, kTrapRowsTop + 2 * lh, kWhite,
                              kPanelRight - kTrapValuesX, kInfoSize);
    info_texts[4]->anchor_y = 0;

    trap_nametag = frame_at(nametags, k, 442, 44, W / 1.7, H / 2 + 57);
}

void BuildMenuCreator::build_pending_trap() {
    auto& s = gs();
    const int k = *trap_kind_of(*s.trap_dummy.trap_name);
    const int slot = *free_trap_slot();
    play("sfx3");
    set_answers(List::summon, true);
    s.build_window = false;
    show(start_button);

    auto objects = plat::make_sheet("assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84, 10, 690, 84);
    // A new trap has no bar and no health until the next wave start, even
    // where a destroyed trap left its bar behind.
    plat::remove(s.trap_healthbar_frame[slot]);
    plat::remove(s.trap_healthbar[slot]);
    s.trap_currentHP[slot].reset();
    auto& t = s.trap[slot];
    t.image = plat::new_sheet_image({}, objects, trap_kind(k).object_frame, 69, 84);
    t.image->x = s.trap_dummy.preview ? s.trap_dummy.preview->x : 0;
    t.image->y = s.trap_dummy.preview ? s.trap_dummy.preview->y : 0;
    t.image->num = slot;
    t.image->name = "trap[" + std::to_string(slot) + "]";
    t.number = slot;
    t.room_number = s.trap_dummy.room.value_or(0);
    t.trap_name = trap_kind(k).trap_name;
    t.image->on_tap(guarded([](BuildMenuCreator& m, const plat::Event& e) { return m.on_built_trap_tap(e); }));

    s.gold -= trap_price[k];
    build_menu_counters().redraw_gold();
    build_menu_counters().reduce_gold_fx(trap_price[k]);
    if (s.trap_dummy.room && *s.trap_dummy.room >= 1 && *s.trap_dummy.room <= 25)
        s.room_container[*s.trap_dummy.room] = t.trap_name;
    plat::remove(s.trap_dummy.preview);
    s.trap_dummy = {};
    if (s.trap_placement_fx) s.trap_placement_fx->to_front();
}

void BuildMenuCreator::drop_pending_trap() {
    auto& d = gs().trap_dummy;
    plat::remove(d.preview);
    clear_phantom_room_entry(d.room, d.trap_name);
    d = {};
}

// ---------------------------------------------------------------- built traps

int BuildMenuCreator::slot_of(const Ref& image) const {
    for (int s = 1; s <= 20; ++s)
        if (gs().trap[s] && gs().trap[s].image == image) return s;
    return 0;
}

double BuildMenuCreator::recycle_refund(int slot) const {
    const auto& s = gs();
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k) return 0;
    const double max = s.trap_healthpointmax[*k];
    const double hp = s.trap_currentHP[slot].value_or(max);
    return plat::round_half_up(hp / max * trap_price[*k] - 0.3 * trap_price[*k]);
}

bool BuildMenuCreator::on_built_trap_tap(const plat::Event& e) {
    auto& s = gs();
    if (s.game_state != kBuildPhase || summon_next_button) return false;
    const int slot = slot_of(e.target);
    if (!slot) return false;
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k) return false;
    if (*k <= 9) trap_full_health = s.trap_currentHP[slot] == s.trap_healthpointmax[*k];
    if (s.trap_healthbar_frame[slot]) {
        show_trap_dialog(slot, recycle_refund(slot));
        return false;
    }
    recycle_trap(slot);
    return true;
}

void BuildMenuCreator::make_dialog_question(const std::string& question, const plat::SheetRef& sheet,
                                            std::function<void()> first, std::function<void()> second) {
    auto& s = gs();
    if (!s.confirmation_window) {
        s.confirmation_window = image_at("assets/graphics/GUI/help_box.png", kDialogRight - kDialogLeft,
                                         H - screen::kBottomStripTop, (kDialogLeft + kDialogRight) / 2,
                                         screen::kBottomButtonY);
        s.confirmation_window->on_tap(swallow);
    }
    plat::remove(s.confirmation_text);
    remove_all(s.confirmation_button);
    remove_all(dialog_notes);
    s.confirmation_text = text_at(question, (kDialogLeft + kDialogRight) / 2, kDialogButtonY, kDialogQuestionSize);
    s.confirmation_button[1] = push_button(sheet, 1, 2, kDialogRightButtonX, kDialogButtonY, std::move(first));
    s.confirmation_button[2] = push_button(sheet, 3, 4, kDialogLeftButtonX, kDialogButtonY, std::move(second));
    for (int i : {1, 2}) s.confirmation_button[i]->name = "confirmation_button[" + std::to_string(i) + "]";
}

// The dialog's buttons act on the trap of the tap that made them, while it
// still stands in its slot.
std::function<void()> BuildMenuCreator::on_trap(int slot, void (BuildMenuCreator::*fn)(int)) {
    return guarded_call([slot, image = gs().trap[slot].image, fn](BuildMenuCreator& m) {
        if (image && gs().trap[slot].image == image) (m.*fn)(slot);
    });
}

void BuildMenuCreator::show_trap_dialog(int slot, double refund) {
    const auto& s = gs();
    const bool repair = s.magic_unbreak_unlocked && s.magic_blood >= s.magic_blood_cost[4] &&
                        s.trap[slot].trap_name != TrapKind::BloodHarvest && !trap_full_health;
    if (repair) {
        make_dialog_question("What do you want to do with this trap?", confirm_box_trap_sheet,
                             on_trap(slot, &BuildMenuCreator::ask_recycle),
                             on_trap(slot, &BuildMenuCreator::repair_trap));
        note_dialog_choices(slot);
    } else {
        make_recycle_question(slot, refund);
    }
}

// Beside the two-way question's buttons, what each choice pays or costs,
// so the player knows before choosing.
void BuildMenuCreator::note_dialog_choices(int slot) {
    const double refund = recycle_refund(slot);
    remove_all(dialog_notes);
    const std::string pays = "+" + num(refund > 0 ? refund : 0) + " Gold";
    const double pays_left =
        kDialogRightButtonX - kDialogButtonHalfW - kDialogNoteGap - plat::text_width_estimate(pays, kDialogNoteSize);
    dialog_notes[1] = left_text(pays, pays_left, kDialogButtonY, kGold, 0, kDialogNoteSize);
    dialog_notes[2] = left_text("-" + num(gs().magic_blood_cost[4]) + " Blood",
                                kDialogLeftButtonX + kDialogButtonHalfW + kDialogNoteGap, kDialogButtonY, kBloodRed, 0,
                                kDialogNoteSize);
    // The question keeps clear of the notes: on two even lines where one
    // line would have to be too small to read.
    Ref& question = gs().confirmation_text;
    const double room = 2 * std::min(pays_left - kDialogNoteGap - question->x,
                                      question->x - dialog_notes[2]->bounds().xMax - kDialogNoteGap);
    const std::string words = question->text();
    if (plat::text_width_estimate(words, question->font_size) <= room) return;
    double size = std::floor(room / plat::text_width_estimate(words, 1));
    double wrap = 0;
    if (size < kDialogQuestionMinSize) {
        size = std::floor((H - screen::kBottomStripTop) / (2 * plat::text_line_height(1)));
        wrap = plat::text_width_estimate(words, size) / 2;
        while (plat::layout_text(words, size, wrap).size() > 2) wrap += size / 2;
        double widest = 0;
        for (const auto& line : plat::layout_text(words, size, wrap))
            widest = std::max(widest, plat::text_width_estimate(line, size));
        wrap = widest;
    }
    question->font_size = size;
    question->wrap_width = wrap;
    question->set_text(words);
}

void BuildMenuCreator::make_recycle_question(int slot, double refund) {
    make_dialog_question("Recycle this trap and receive " + num(refund > 0 ? refund : 0) + " Gold?",
                         confirm_box_sheet, on_trap(slot, &BuildMenuCreator::recycle_trap),
                         guarded_call([](BuildMenuCreator& m) { m.close_trap_dialog(true); }));
}

// The refund of the trap's health at this moment: the amount a confirm pays.
void BuildMenuCreator::ask_recycle(int slot) { make_recycle_question(slot, recycle_refund(slot)); }

void BuildMenuCreator::recycle_trap(int slot) {
    auto& s = gs();
    auto& t = s.trap[slot];
    const auto k = trap_kind_of(t.trap_name);
    if (!k) return;
    play("sfx49");
    plat::remove(trap_removal_sprites[slot]);
    Ref fx = plat::new_sprite({}, trap_removal_sheet, {trap_remove_fx_sequence});
    fx->x = t->x;
    fx->y = t->y;
    fx->set_sequence(to_string(Seq::TrapRemoveFx));
    fx->play();
    fx->on_sprite([](const plat::Event& e) {
        if (sequence_ended(e)) e.target->remove();
        return false;
    });
    trap_removal_sprites[slot] = fx;

    auto pay = [&](double amount) {
        s.gold = s.gold + amount <= kGoldCap ? s.gold + amount : kGoldCap;
        build_menu_counters().increase_gold_fx(amount);
    };
    if (s.trap_healthbar_frame[slot]) {
        const double r = recycle_refund(slot);
        if (r > 0) pay(r);
    } else {
        pay(trap_price[*k]);
    }
    const int room = t.room_number;
    plat::remove(t.image);
    plat::remove(s.trap_healthbar_frame[slot]);
    plat::remove(s.trap_healthbar[slot]);
    build_menu_counters().redraw_gold();
    if (s.confirmation_window) close_trap_dialog(true);
    t = {};
    if (room >= 1 && room <= 25) s.room_container[room].reset();
}

void BuildMenuCreator::repair_trap(int slot) {
    auto& s = gs();
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k || trap_kind(*k).repair_ratio <= 0) return;
    // Checked again: the blood may have gone on a summon since the dialog opened.
    if (s.magic_blood < s.magic_blood_cost[4]) {
        close_trap_dialog(true);
        return;
    }
    play("sfx36");
    const double max = s.trap_healthpointmax[*k];
    const double gain = trap_kind(*k).repair_ratio * max;
    auto& hp = s.trap_currentHP[slot];
    if (hp.value_or(max) + gain >= max) {
        hp = max;
        trap_full_health = true;
    } else {
        hp = *hp + gain;
    }
    if (s.trap_healthbar[slot]) {
        s.trap_healthbar[slot]->set_width(40 * *hp / max);
        if (s.trap_healthbar[slot]->width() > 15) s.trap_healthbar[slot]->fill = kWhite;
    }
    s.magic_blood -= s.magic_blood_cost[4];

    auto sheet = plat::make_sheet("assets/graphics/gameplay/magic_spritesheets/magic4.png", 210, 102, 40, 2100, 408);
    plat::remove(s.unbreak_magic_fx[slot]);
    Ref fx = plat::new_sprite({}, sheet, {unbreak_sequence});
    fx->x = s.trap[slot]->x;
    fx->y = s.trap[slot]->y;
    fx->set_sequence(to_string(Seq::Unbreak));
    fx->play();
    fx->on_sprite([](const plat::Event& e) {
        if (sequence_ended(e))
            for (auto& f : gs().unbreak_magic_fx) plat::remove(f);
        return false;
    });
    s.unbreak_magic_fx[slot] = fx;

    build_menu_counters().redraw_blood();
    build_menu_counters().reduce_blood_fx(s.magic_blood_cost[4]);
    if (s.magic_blood < s.magic_blood_cost[4] || trap_full_health) close_trap_dialog(true);
    else note_dialog_choices(slot);
}

void BuildMenuCreator::close_trap_dialog(bool click) {
    auto& s = gs();
    if (click) play("sfx3");
    plat::remove(s.confirmation_window);
    remove_all(s.confirmation_button);
    plat::remove(s.confirmation_text);
    remove_all(dialog_notes);
}

// ---------------------------------------------------------------- summon list

bool BuildMenuCreator::monster_available(int k, double skull_price) const {
    const auto& s = gs();
    return blood_price(k, chosen_level(k)) <= s.magic_blood && s.skull >= skull_price && !s.monster.sprite;
}

void BuildMenuCreator::make_summon_cards() {
    auto& s = gs();
    auto cards = plat::make_sheet("assets/graphics/GUI/summon_selection_button.png", 294, 245, 18, 882, 1470);
    auto arrows = plat::make_sheet("assets/graphics/GUI/summon_level_changer.png", 43, 58, 4, 86, 116);
    for (int k = 1; k <= 6; ++k) {
        const auto& kind = monster_kind(k);
        // A chosen level the list cannot reach is brought back into range.
        s.monster_current_level[k] = std::clamp(s.monster_current_level[k], 1, highest_level(k));

        auto& card = monster_cards[k];
        for (int i = 1; i <= 3; ++i) card[i] = frame_at(cards, 3 * k - 3 + i, 294, 245, kind.card_x, kind.card_y);
        for (auto& look : card) look->name = "summon_card[" + std::to_string(k) + "]";
        for (int i : {1, 2}) card[i]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            m.select_card(List::summon, k);
            return true;
        }));

        auto& arrow = level_changer_arrows[k];
        for (int i = 1; i <= 4; ++i) {
            arrow[i] = frame_at(arrows, i, 43, 58, i % 2 == 1 ? kind.decrease_x : kind.increase_x, kind.arrow_y);
            arrow[i]->num = k;
            arrow[i]->name = "level_changer[" + std::to_string(k) + "][" + std::to_string(2 - i % 2) + "]";
            arrow[i]->on_touch(swallow);
        }
        arrow[1]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            m.step_summon_level(k, -1);
            return true;
        }));
        arrow[2]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            m.step_summon_level(k, +1);
            return true;
        }));
        arrow[3]->on_tap(swallow);
        arrow[4]->on_tap(swallow);

        make_level_texts(k, true);
        show_arrows_by_level(k);
        const bool ok = monster_available(k, summon_skull_price[k]);
        show(card[1], ok);
        hide(card[2]);
        show(card[3], !ok);
    }
}

void BuildMenuCreator::make_level_texts(int k, bool skull_too) {
    const auto& kind = monster_kind(k);
    const int c = chosen_level(k);
    summon_level_texts[3 * k - 2] = text_at(num(c), kind.text_x, kind.level_y, 20);
    summon_level_texts[3 * k - 1] = text_at(num(blood_price(k, c)), kind.text_x, kind.blood_y, 20);
    if (skull_too) summon_level_texts[3 * k] = text_at(num(gs().monster_skull_cost[k]), kind.text_x, kind.skull_y, 20);
}

void BuildMenuCreator::show_arrows_by_level(int k) {
    const int c = chosen_level(k);
    auto& a = level_changer_arrows[k];
    const bool down = c > 1, up = c < highest_level(k);
    show(a[1], down);
    show(a[3], !down);
    show(a[2], up);
    show(a[4], !up);
}

void BuildMenuCreator::step_summon_level(int k, int step) {
    auto& s = gs();
    play("sfx3");
    plat::remove(summon_level_texts[3 * k - 2]);
    plat::remove(summon_level_texts[3 * k - 1]);
    s.monster_current_level[k] = std::clamp(s.monster_current_level[k] + step, 1, highest_level(k));
    make_level_texts(k, false);
    show_arrows_by_level(k);

    auto& card = monster_cards[k];
    const bool ok = monster_available(k, s.monster_skull_cost[k]);
    if (step < 0 && ok && shown(card[3])) {
        hide(card[3]);
        show(card[1]);
    }
    if (step > 0 && !ok) {
        if (shown(card[2])) drop_selection();
        hide(card[1]);
        hide(card[2]);
        show(card[3]);
    }
}

void BuildMenuCreator::refresh_summon_list() {
    const auto& s = gs();
    for (int k = 1; k <= 6; ++k) {
        auto& card = monster_cards[k];
        auto& a = level_changer_arrows[k];
        for (auto& look : card) hide(look);
        for (auto& look : a) hide(look);
        const int c = chosen_level(k), top = highest_level(k);
        const bool ok = blood_price(k, c) <= s.magic_blood && s.skull >= s.monster_skull_cost[k] && !s.monster.sprite;
        show(ok ? card[1] : card[3]);
        if (c >= top || c == 5) {
            show(a[1]);
            show(a[4]);
        } else {
            show(a[1]);
            show(a[2]);
        }
        if (c == 1) {
            hide(a[1]);
            show(a[2]);
            show(a[3]);
        }
    }
}

void BuildMenuCreator::make_monster_panel(int k) {
    const auto& kind = monster_kind(k);
    const int c = chosen_level(k);
    const PanelStats st = monster_panel_stats(k, c);
    auto portraits = plat::make_sheet("assets/graphics/GUI/summon_portrait.jpg", 527, 288, 6, 527, 1728);
    auto nametags = plat::make_sheet("assets/graphics/GUI/monster_nametag.png", 402, 38, 6, 402, 228);
    monster_portrait = frame_at(portraits, k, 527, 288, kind.portrait_x, H / 2.7 + 15);

    info_texts[1] = left_text(kind.name, kind.name_x, H / 5.1 + 15, kWhite);
    info_texts[1]->alpha = 0;
    info_texts[2] = left_text("Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", W / 1.5,
                              H / 3.1 + 40, kGold, kMonsterLabelsWrap, kMonsterLabelSize);
    info_texts[8] = left_text(": " + num(st.life), W / 1.24, H / 3.7 + 10, kWhite);
    info_texts[9] = left_text(": " + num(st.attack), W / 1.24, H / 3.7 + 43, kWhite);
    info_texts[3] = left_text(": " + num(blood_price(k, c)), W / 1.24, H / 3.7 + 77, kWhite);
    info_texts[4] = left_text(": " + num(summon_skull_price[k]), W / 1.24, H / 3.1 + 76, kWhite);
    info_texts[5] = left_text(kind.guard_area, W / 1.24, H / 2.7 + 76, kWhite);
    // The description's lines hang from under their label, however many
    // the panel's width makes of them.
    const double label_bottom = H / 1.5 + plat::text_line_height(kInfoSize) / 2;
    info_texts[6] = left_text(one_paragraph(kind.description), W / 4.3, label_bottom + 8, kWhite, kPanelRight - W / 4.3);
    info_texts[6]->anchor_y = 0;
    info_texts[7] = left_text("Description", W / 4.3, H / 1.5, kGold);

    monster_nametag = frame_at(nametags, k, 402, 38, W / 1.27 + 35, H / 5.1 + 15);
}

BuildMenuCreator::PanelStats BuildMenuCreator::monster_panel_stats(int kind, int level) {
    return monster_kind(kind).stats[std::clamp(level, 1, 5) - 1];
}

void BuildMenuCreator::summon_pending_monster() {
    auto& s = gs();
    const int k = *monster_kind_of(*s.monster.kind);
    const int level = chosen_level(k);
    const double blood = blood_price(k, level);
    const double skulls = s.monster_skull_cost[k];
    play("sfx3");
    set_answers(List::trap, true);
    Ref sprite = s.monster.sprite;
    sprite->alpha = 1;
    s.build_window = false;
    show(start_button);
    sprite->set_sequence(to_string(Seq::Summoned));
    sprite->play();
    sprite->bloom = true;
    sprite->bloom_params = {{"blur_x", 16}, {"blur_y", 4}, {"strength", 0.8}};
    sprite->on_sprite([](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        e.target->set_sequence(to_string(Seq::Standby));
        e.target->play();
        e.target->bloom = false;
        e.target->bloom_params = nullptr;
        return false;
    });
    s.magic_blood -= blood;
    s.skull -= skulls;
    // The monster keeps the level it was paid for, whatever the level
    // changer shows later.
    s.monster_summoned_level = level;
    play("sfx8");
    build_menu_counters().redraw_blood();
    build_menu_counters().redraw_skull();
    build_menu_counters().reduce_blood_fx(blood);
    build_menu_counters().reduce_skull_fx(skulls);
    for (int i : {2, 3, 5, 6}) plat::remove(s.monster[i]);
}

void BuildMenuCreator::drop_pending_monster() {
    auto& s = gs();
    if (!s.monster.sprite) return;
    for (int i : {1, 2, 3, 5, 6}) plat::remove(s.monster[i]);
    s.monster.kind.reset();
    s.room_container_monster.reset();
}

// ---------------------------------------------------------------- leaving the level

void BuildMenuCreator::remove_all_menu() {
    remove_all(amulet_destruction);
    remove_all(amulet_prosperity);
    remove_all(amulet_madness);
    for (Ref* r : {&build_button_open, &build_button_closed, &summon_button_open, &summon_button_closed})
        plat::remove(*r);
    plat::remove(build_button_shadow[1]);
    plat::remove(trap_summon_frame);
    for (auto& card : trap_cards) remove_all(card);
    remove_all(trap_price_texts);
    remove_all(dialog_notes);
    // What waits for a confirm is known, not guessed: a monster already
    // summoned is never taken for a pending one.
    if (pending_ == Pending::trap) drop_pending_trap();
    if (pending_ == Pending::summon) drop_pending_monster();
    pending_ = Pending::none;
    plat::remove(trap_next_button);
    plat::remove(build_button_shadow[3]);
    remove_all(action_buttons);
    remove_info_panel();
    for (auto& card : monster_cards) remove_all(card);
    for (auto& arrows : level_changer_arrows) remove_all(arrows);
    remove_all(summon_level_texts);
    plat::remove(summon_next_button);
    plat::remove(amulet_next_button);
    plat::remove(build_button_shadow[2]);
    plat::remove(start_button);
    selected_kind.reset();
}

}  // namespace castle
