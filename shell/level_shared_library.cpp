#include "shell/level_shared_library.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "combat/create_health_bar.h"
#include "shell/build_menu_creator.h"
#include "shell/level_hooks.h"
#include "rules/call_probe.h"
#include "rules/display_specs.h"
#include "rules/castle_screen.h"
#include "rules/magic_panel.h"
#include "state/sound_keys.h"
#include "widgets/resources_number_creator.h"
#include "shell/roomselector_check.h"
#include "widgets/textbox_creator.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;
constexpr double kGoldCap = 9999;
constexpr double kBloodCap = 999;

// ---- what a level leaves in the game state

template <class T>
void drop(T&) {}  // plain values hold no display object
void drop(Ref& r) { plat::remove(r); }
// Records of mixed entries: their display objects.
void drop(Trap& t) { plat::remove(t.image); }
void drop(TrapDummy& t) { plat::remove(t.preview); }
void drop(MonsterRecord& m) {
    for (int i : {1, 2, 3, 5, 6}) plat::remove(m[i]);
}
void drop(MonsterHealthBar& b) {
    plat::remove(b.frame);
    plat::remove(b.fill);
}
void drop(AmuletHealthBar& b) {
    plat::remove(b.frame);
    plat::remove(b.fill);
}
template <class T>
void drop(Opt<T>& o);
template <class T, std::size_t N>
void drop(Arr<T, N>& a);
template <class K, class V>
void drop(std::map<K, V>& m);
template <class T>
void drop(std::vector<T>& v);

template <class T>
void drop(Opt<T>& o) {
    if (o) drop(*o);
}
template <class T, std::size_t N>
void drop(Arr<T, N>& a) {
    for (auto& x : a) drop(x);
}
template <class K, class V>
void drop(std::map<K, V>& m) {
    for (auto& kv : m) drop(kv.second);
}
template <class T>
void drop(std::vector<T>& v) {
    for (auto& x : v) drop(x);
}
void remove_level_objects() {
    auto& s = gs();
#define GS_FIELD(type, name, ...) \
    if (std::string_view(#name) != "screenGroup") drop(s.name);
#define GS_PROGRESS(type, name, lo, hi, ...)
#include "state/fields/all.def"
#undef GS_PROGRESS
#undef GS_FIELD
}

// ---- game states

Ref make_text(const std::string& text, double x, double y, double size) {
    return plat::new_text({}, text, x, y, "Calisto MT", size);
}

// The eyes-of-evil panel's kinds, a name to a line: a name is never
// broken, the lines are made smaller instead until the longest fits.
constexpr double kEyesKindsSize = 15;
constexpr double kEyesTextRoom = screen::kEyesPanelWidth - 20;
double eyes_kinds_size(const std::string& kinds) {
    double size = kEyesKindsSize;
    for (const std::string& name : plat::layout_text(kinds, kEyesKindsSize, 0))
        size = std::min(size, kEyesTextRoom / std::max(1.0, plat::text_width_estimate(name, 1)));
    return std::floor(size * 2) / 2;
}

// Without the padding of the level's table.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The kinds, one to a line. A kind the level's table cuts short ("Pries")
// is drawn whole: the panel is read as words.
std::string eyes_kinds_shown(const std::string& kinds) {
    std::string out;
    size_t pos = 0;
    while (pos <= kinds.size()) {
        const size_t end = std::min(kinds.find('\n', pos), kinds.size());
        std::string line = trimmed(kinds.substr(pos, end - pos));
        if (line == "Pries") line = "Priest";
        out += (pos == 0 ? "" : "\n") + line;
        pos = end + 1;
    }
    return out;
}

// The count as the level gives it, then what it counts: "3 visitors", and
// "3|2 visitors" for a wave that comes in two groups.
constexpr double kEyesCountSize = 18;
std::string eyes_count_shown(const PreviewCount& count) {
    return trimmed(count.shown()) + (count.number == 1 ? " visitor" : " visitors");
}

std::function<void()>& magic_panel_refresh() {
    static std::function<void()> refresh;
    return refresh;
}

// A square button on the stage from a sheet of two frames, up and pressed.
Ref square_button(const char* sheet, double size, const char* name, double x, double y,
                  std::function<void()> on_release) {
    plat::ButtonSpec spec;
    const int side = static_cast<int>(size);
    spec.sheet = plat::make_sheet(sheet, side, side, 2, 2 * side, side);
    spec.default_frame = 1;
    spec.over_frame = 2;
    spec.width = size;
    spec.height = size;
    spec.on_release = std::move(on_release);
    Ref b = plat::new_button({}, spec);
    b->name = name;
    b->x = x;
    b->y = y;
    return b;
}

}  // namespace

void set_magic_panel_refresh(std::function<void()> refresh) { magic_panel_refresh() = std::move(refresh); }

void clear_level_fields() {
    remove_level_objects();
    auto& s = gs();
    s.trap_dummy = {};
    s.monster = {};
    s.room_container.fill({});
    s.room_container_monster.reset();
    s.monster_original_room_pos.reset();
    s.enemy_gold.fill({});
    s.enemy_blood.fill({});
}

LevelSharedLibrary::LevelSharedLibrary()
    : rooms_(plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule)),
      counters_(plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule)),
      menu_(plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule)),
      counter_sheet_(plat::make_sheet("assets/graphics/gameplay/wave_enemy_counter.png", 22, 22, 10, 220, 22)) {}

// ---------------------------------------------------------------- creation

void LevelSharedLibrary::create_level() {
    probe_call(CallName::CreateLevel);
    start_level_fields();
    make_castle_picture();
    make_room_areas();
    make_doors();
    make_panels();
    start_level_totals();
}

// A level starts in the amulet phase, before any wave, with nothing of an
// earlier level in its fields.
void LevelSharedLibrary::start_level_fields() {
    auto& s = gs();
    s.game_state = Phase::AmuletPlacement;
    s.wave_number = 0;
    clear_level_fields();
}

// The castle of its size, and the magic panel's layer right above it.
void LevelSharedLibrary::make_castle_picture() {
    const bool big = gs().castle_size_upgraded;
    Ref view = gs().screenGroup;
    plat::remove(background_);
    background_ = plat::new_image(view,
                                  big ? "assets/graphics/backgrounds/castle_5_floors.png"
                                      : "assets/graphics/backgrounds/castle_4_floors.png",
                                  W, H);
    background_->x = W / 2;
    background_->y = H / 2;
    plat::remove(magic_layer_);
    magic_layer_ = plat::new_group(view);
}

// Rooms take the placement taps.
void LevelSharedLibrary::make_room_areas() {
    const bool big = gs().castle_size_upgraded;
    Ref view = gs().screenGroup;
    for (auto& r : room_areas_) plat::remove(r);
    for (int room = 1; room <= screen::room_count(big); ++room) {
        Ref a = plat::new_rect(view, screen::room_centre_x(room), screen::room_middle_y(room), screen::room_width(room),
                               screen::kRoomHeight);
        a->fill = {0, 0, 0};
        a->alpha = 0;
        a->num = room;
        a->name = "room[" + std::to_string(room) + "]";
        a->on_tap([self = weak_from_this(), room](const plat::Event&) {
            const auto lib = self.lock();
            return lib && lib->rooms_->room_tapped(room);
        });
        room_areas_[room] = a;
    }
}

// Doors: a frame and its animation, open at the start.
void LevelSharedLibrary::make_doors() {
    auto& s = gs();
    const bool big = s.castle_size_upgraded;
    Ref view = s.screenGroup;
    const plat::SheetRef door_sheet =
        plat::make_sheet("assets/graphics/gameplay/door_spritesheet.png", 24, 96, 8, 192, 96);
    for (int d = 1; d <= 20; ++d) {
        plat::remove(s.door[d]);
        plat::remove(s.door_anim[d]);
    }
    for (int d = 1; d <= screen::door_count(big); ++d) {
        Ref frame = plat::new_image(view, "assets/graphics/gameplay/door_frame.png", 30, 100);
        frame->x = screen::door_x(d);
        frame->y = screen::door_y(d);
        frame->num = d;
        Ref anim = plat::new_sprite(
            view, door_sheet,
            {frame_run("opened", 1, 1, 100, 1), frame_run("closing", 1, 8, 400, 1), frame_run("closed", 8, 1, 100, 1),
             frame_list("opening", {8, 7, 6, 5, 4, 3, 2, 1}, 400, 1)});
        anim->set_sequence(to_string(Seq::Opened));
        anim->x = frame->x;
        anim->y = frame->y;
        anim->num = d;
        s.door[d] = frame;
        s.door_anim[d] = anim;
    }
}

// The gold's background, the wave counter, the visitors' strip, the magic
// panel and the eyes of evil.
void LevelSharedLibrary::make_panels() {
    auto& s = gs();
    plat::remove(s.gold_background);
    s.gold_background = plat::new_image(s.screenGroup, "assets/graphics/GUI/gold_background.png", 470, 46);
    s.gold_background->x = W / 1.22;
    s.gold_background->y = H / 30;

    // The counter of wave 0 until the first wave starts, with the words
    // that say what it counts.
    plat::remove(s.wave_counter);
    s.wave_counter = plat::new_sheet_image({}, counter_sheet_, 1, 22, 22);
    s.wave_counter->x = screen::kWaveCounterX;
    s.wave_counter->y = screen::kWaveCounterY;
    for (int i : {1, 2}) {
        plat::remove(wave_counter_words_[i]);
        wave_counter_words_[i] = make_text("", 0, screen::kWaveCounterY, 18);
        wave_counter_words_[i]->anchor_x = i == 1 ? 1 : 0;
        wave_counter_words_[i]->x = screen::kWaveCounterX + (i == 1 ? -16 : 16);
        wave_counter_words_[i]->fill = {0.93, 0.88, 0.78};
    }
    refresh_wave_counter_words();

    // [1] the strip behind the visitors' bars, [2] the player's magic panel;
    // both hidden until a wave runs.
    plat::remove(s.ui_bar[1]);
    plat::remove(s.ui_bar[2]);
    s.ui_bar[1] = plat::new_image({}, "assets/graphics/GUI/enemy_ui_bar.png", screen::kVisitorStripWidth, 50);
    s.ui_bar[1]->x = screen::kVisitorStripX;
    s.ui_bar[1]->y = H / 30;
    s.ui_bar[1]->alpha = 0;
    // The panel lies under the rooms, where nothing takes taps: a tap
    // between its buttons has nothing to reach.
    s.ui_bar[2] =
        plat::new_image(magic_layer_, "assets/graphics/GUI/magic_panel.png", magic_panel::kWidth, magic_panel::kHeight);
    s.ui_bar[2]->x = magic_panel::kX;
    s.ui_bar[2]->y = magic_panel::kY;
    s.ui_bar[2]->alpha = 0;
    visitor_bar_shown_ = true;

    // The eyes of evil: the next wave's visitors and their count.
    plat::remove(s.eyes_of_evil_window);
    plat::remove(s.eyes_of_evil_text1);
    plat::remove(s.eyes_of_evil_text2);
    s.eyes_of_evil_window = plat::new_image({}, "assets/graphics/GUI/eyes_of_evil_window.png", screen::kEyesPanelWidth,
                                            screen::kEyesPanelHeight);
    s.eyes_of_evil_text1 = make_text("", 0, 0, kEyesKindsSize);
    s.eyes_of_evil_text2 = make_text("", 0, 0, kEyesCountSize);
    place_eyes_of_evil(true);
    s.eyes_of_evil_text2->fill = {0.96, 0.22, 0.16};
    refresh_eyes_of_evil();
}

// The level's totals start from nothing.
void LevelSharedLibrary::start_level_totals() {
    last_state_.reset();
    last_clock_ms_ = plat::now_ms();
    wave_time_ms_ = 0;
    skulls_paid_ = 0;
    level_visitors_ = 0;
    level_gold_ = level_blood_ = 0;
}

void LevelSharedLibrary::create_help_text() {
    probe_call(CallName::CreateHelpText);
    plat::remove(help_text_);
    help_text_ = make_text("", screen::kHelpLineX, screen::kBottomButtonY, 22);
    refresh_help_text();
}

void LevelSharedLibrary::create_masks() {
    probe_call(CallName::CreateMasks);
    for (auto& m : masks_) plat::remove(m);
    masks_.clear();
    Ref view = gs().screenGroup;
    // The four-floor castle has no fifth floor: its place stays dark.
    if (!gs().castle_size_upgraded) {
        Ref roof = plat::new_image(view, "assets/graphics/gameplay/floor_mask.png", W, 150);
        roof->x = W / 2;
        roof->y = layout::kFloorWalkY[5] - 40;
        masks_.push_back(roof);
    }
    // The lord's coffin room is curtained off from the visitors' view.
    const int lord = screen::lord_room(gs().castle_size_upgraded);
    Ref curtain = plat::new_image(view, "assets/graphics/gameplay/lord_room_mask.png",
                                  layout::room_right(lord) - layout::room_left(lord), screen::kRoomAbove);
    curtain->x = screen::room_centre_x(lord);
    curtain->y = screen::room_top(lord) + screen::kRoomAbove / 2;
    curtain->alpha = 0.35;
    masks_.push_back(curtain);
}

void LevelSharedLibrary::create_magic_button() {
    probe_call(CallName::CreateMagicButton);
    plat::remove(magic_button_);
    magic_button_ = square_button("assets/graphics/GUI/magic_button.png", 80, "magic_button", W / 22, H / 1.1,
                                  [self = weak_from_this()] {
                                      if (const auto lib = self.lock()) lib->toggle_magic_panel();
                                  });
    // Shown only while it works: outside a wave the build menu's buttons
    // and the trap dialog use its corner.
    magic_button_->set_enabled(false);
    magic_button_->visible = false;
}

// ---------------------------------------------------------------- every frame

void LevelSharedLibrary::dynamic_time_system() {
    probe_call(CallName::DynamicTimeSystem);
    const double now = plat::now_ms();
    if (gs().game_state == Phase::LevelRunning) wave_time_ms_ += now - last_clock_ms_;
    last_clock_ms_ = now;
}

void LevelSharedLibrary::game_state_checker() {
    probe_call(CallName::GameStateChecker);
    // The help line also follows what the state does not show: a preview
    // put into a room, the trap dialog.
    refresh_help_text();
    refresh_wave_counter_words();
    // The magic panel follows the blood, and is emptied as it is put away.
    if (const auto& refresh = magic_panel_refresh()) refresh();
    if (gs().game_state == last_state_) return;
    const Phase now = gs().game_state;
    const std::optional<Phase> before = last_state_;
    last_state_ = now;
    // The amulet phase's next button only changes the state; the build
    // phase opens here.
    if (before && amulet_phase(*before) && now == Phase::TrapAndSummonPlacement) open_build_phase();
    if (before == Phase::LevelRunning && gs().ui_bar[2]) gs().ui_bar[2]->alpha = 0;
    // The result window is the result's: kept over everything, it would
    // take every tap of the state that follows.
    if (before == Phase::WaveResult) close_result();
    if (magic_button_) {
        magic_button_->set_enabled(now == Phase::LevelRunning);
        magic_button_->visible = now == Phase::LevelRunning;
    }
    if (amulet_phase(now) != eyes_in_amulet_place_) place_eyes_of_evil(amulet_phase(now));
    show_eyes_of_evil(now != Phase::WaveResult && now != Phase::GameOver);
    refresh_eyes_of_evil();
}

void LevelSharedLibrary::update_enemy_uibar_info(int n) {
    probe_call(CallName::UpdateEnemyUibarInfo, {static_cast<double>(n)});
    if (Ref& strip = gs().ui_bar[1]) strip->alpha = visitor_bar_shown_ ? 1 : 0;
    // The world bars are made where the visitors come in; from then on they
    // go where their visitors go, through every walk, climb and fight.
    for (int i = 1; i <= std::clamp(n, 0, 6); ++i) {
        place_world_bars(i);
        show_visitor_bars(i, visitor_bar_shown_);
    }
}

void LevelSharedLibrary::misc_parallel_functions() {
    probe_call(CallName::MiscParallelFunctions);
    // A visitor's reward is paid when it dies (a status left from an
    // earlier wave pays nothing until the result).
    auto& s = gs();
    for (int i = 1; i <= std::min(wave_count_, 6); ++i) {
        const bool dead = s.enemy_status[i] == Status::Dead;
        if (!dead && s.enemy_status[i]) seen_alive_[i] = true;
        if (dead && seen_alive_[i] && !reward_paid_[i]) pay_reward(i);
    }
}

// ---------------------------------------------------------------- wave start and end

void LevelSharedLibrary::misc_functions(int n) {
    probe_call(CallName::MiscFunctions, {static_cast<double>(n)});
    wave_count_ = n;
    reward_paid_.fill(false);
    seen_alive_.fill(false);
    wave_gold_ = wave_blood_ = 0;
    wave_time_ms_ = 0;
    refresh_eyes_of_evil();
}

void LevelSharedLibrary::create_ui_switch_button(int n) {
    probe_call(CallName::CreateUiSwitchButton, {static_cast<double>(n)});
    plat::remove(ui_switch_button_);
    plat::ButtonSpec spec;
    const auto w = static_cast<int>(screen::kBarSwitchWidth), h = static_cast<int>(screen::kBarSwitchHeight);
    spec.sheet = plat::make_sheet("assets/graphics/GUI/ui_switch_button.png", w, h, 4, 4 * w, h);
    spec.width = screen::kBarSwitchWidth;
    spec.height = screen::kBarSwitchHeight;
    spec.on_release = [self = weak_from_this()] {
        if (const auto lib = self.lock()) lib->toggle_visitor_bar();
    };
    ui_switch_button_ = plat::new_button({}, spec);
    ui_switch_button_->name = "ui_switch_button";
    ui_switch_button_->x = screen::kBarSwitchX;
    ui_switch_button_->y = screen::kWaveCounterY;
    show_bar_switch_state();
}

// The switch's look says whether the bars show: lit with "ON", or greyed,
// struck through, with "OFF".
void LevelSharedLibrary::show_bar_switch_state() {
    if (!ui_switch_button_) return;
    ui_switch_button_->button.default_frame = visitor_bar_shown_ ? 1 : 3;
    ui_switch_button_->button.over_frame = visitor_bar_shown_ ? 2 : 4;
    ui_switch_button_->sheet_frame = ui_switch_button_->button.default_frame;
}

// Waves won while the player builds, the wave under way while it runs.
void LevelSharedLibrary::refresh_wave_counter_words() {
    const Phase st = gs().game_state;
    const bool in_wave = st == Phase::LevelRunning || st == Phase::WaveResult || st == Phase::GameOver;
    // Asked every frame: compared in place, a string made only for a change.
    const std::array<std::string_view, 2> words = {in_wave ? "Wave" : "Waves won", "of 4"};
    for (int i : {1, 2})
        if (Ref& t = wave_counter_words_[i]; t && t->text() != words[static_cast<size_t>(i - 1)])
            t->set_text(std::string(words[static_cast<size_t>(i - 1)]));
}

void LevelSharedLibrary::wave_result(int n) {
    probe_call(CallName::WaveResult, {static_cast<double>(n)});
    finish_wave(n);
    show_result(n, false);
}

void LevelSharedLibrary::wave_result(int n, int level) {
    probe_call(CallName::WaveResult, {static_cast<double>(n), static_cast<double>(level)});
    finish_wave(n);
    // The level is won: its bonus is paid in skulls.
    auto& s = gs();
    const double bonus = std::max(0.0, std::min(s.completion_bonus, kSkullCap - s.skull));
    if (bonus > 0) {
        s.skull += bonus;
        skulls_paid_ += bonus;
        counters_->create_skull_number();
        counters_->increase_skull_fx(bonus);
    }
    show_result(n, true);
}

void LevelSharedLibrary::finish_wave(int n) {
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (!reward_paid_[i]) pay_reward(i);
    level_visitors_ += n;
    level_gold_ += wave_gold_;
    level_blood_ += wave_blood_;
    plat::remove(ui_switch_button_);
    if (Ref& strip = gs().ui_bar[1]) strip->alpha = 0;
    if (Ref& magic = gs().ui_bar[2]) magic->alpha = 0;
}

void LevelSharedLibrary::pay_reward(int visitor) {
    reward_paid_[visitor] = true;
    auto& s = gs();
    const double gold = s.enemy_gold[visitor].value_or(0);
    const double blood = s.enemy_blood[visitor].value_or(0);
    if (gold > 0) {
        wave_gold_ += gold;
        counters_->increase_gold_fx(gold);
        s.gold = std::min(s.gold + gold, kGoldCap);
        counters_->create_gold_number();
    }
    if (blood > 0) {
        wave_blood_ += blood;
        s.magic_blood = std::min(s.magic_blood + blood, kBloodCap);
        counters_->create_blood_number();
        counters_->increase_blood_fx(blood);
    }
}

void LevelSharedLibrary::show_result(int n, bool level_end) {
    close_result();
    show_eyes_of_evil(false);
    auto& s = gs();
    // A dim layer keeps taps and touches off the castle beneath.
    Ref dim = plat::new_rect({}, W / 2, H / 2, W, H);
    dim->fill = {0, 0, 0};
    dim->alpha = 0.6;
    dim->on_tap([](const plat::Event&) { return true; });
    dim->on_touch([](const plat::Event&) { return true; });
    result_objects_.push_back(dim);

    Ref panel = plat::new_image({}, "assets/graphics/GUI/result_window.png", 520, 380);
    panel->x = W / 2;
    panel->y = H / 2;
    result_objects_.push_back(panel);

    // From the top: the window's title over a rule, the heading, the lines;
    // each clear of the next.
    const double top = panel->bounds().yMin;
    const plat::Color gold = {0.85, 0.65, 0.25};
    Ref title = make_text("RESULT", W / 2, top + 32, 28);
    title->fill = gold;
    result_objects_.push_back(title);
    Ref rule = plat::new_rect({}, W / 2, top + 56, 440, 2);
    rule->fill = gold;
    result_objects_.push_back(rule);

    const std::string heading = level_end ? "Level Complete" : "Wave " + std::to_string(s.wave_number) + " Cleared";
    Ref head = make_text(heading, W / 2, top + 92, 40);
    if (level_end) head->fill = {0.96, 0.22, 0.16};
    result_objects_.push_back(head);

    // The wave's figures after a wave, the level's at its end. A line with
    // nothing to tell is left out.
    const int visitors = level_end ? level_visitors_ : n;
    const double gold_earned = level_end ? level_gold_ : wave_gold_;
    const double blood_earned = level_end ? level_blood_ : wave_blood_;
    std::vector<std::string> lines = {"Visitors defeated: " + std::to_string(visitors)};
    if (gold_earned > 0) lines.push_back("Gold earned: " + plat::format_number(gold_earned));
    if (blood_earned > 0) lines.push_back("Magic blood earned: " + plat::format_number(blood_earned));
    if (level_end && skulls_paid_ > 0)
        lines.push_back("Completion bonus: " + plat::format_number(skulls_paid_) + " skulls");
    double y = top + 150;
    for (const auto& line : lines) {
        result_objects_.push_back(make_text(line, W / 2, y, 26));
        y += 40;
    }

    plat::ButtonSpec spec;
    spec.sheet = plat::make_sheet("assets/graphics/GUI/result_button.png", 232, 59, 2, 464, 59);
    spec.default_frame = 1;
    spec.over_frame = 2;
    spec.width = 232;
    spec.height = 59;
    spec.label = level_end ? "Level Select" : "Continue";
    spec.font_size = 26;
    if (level_end) {
        spec.on_release = [] {
            plat::play_sound_if_known(sounds::kClick);
            probe_call(CallName::GotoLevelSelect);
            plat::goto_scene("level_select");
        };
    } else {
        spec.on_release = [self = weak_from_this()] {
            const auto lib = self.lock();
            if (!lib) return;
            plat::play_sound_if_known(sounds::kClick);
            lib->close_result();
            // Nothing of the wave stays into the build phase: last words
            // still up go with the result.
            plat::load_module<TextboxCreator>(TextboxCreator::kModule)->all_text_removal();
            gs().game_state = Phase::TrapAndSummonPlacement;
            lib->open_build_phase();
        };
    }
    result_button_ = plat::new_button({}, spec);
    result_button_->name = "continue_button";
    result_button_->x = W / 2;
    result_button_->y = H / 2 + 140;
    result_objects_.push_back(result_button_);
    // The window covers the wave: the last words still up, and whatever the
    // wave shows from now on, stay under its dim.
    for (const Ref& r : result_objects_) r->keep_on_top();
}

void LevelSharedLibrary::close_result() {
    for (auto& r : result_objects_) plat::remove(r);
    result_objects_.clear();
    plat::remove(result_button_);
}

void LevelSharedLibrary::open_build_phase() {
    probe_call(CallName::CreateBuildMenu);
    menu_->create_build_menu();
    // A wave whose visitors have no code yet is not offered.
    if (wave_code_ready(level_number, gs().wave_number + 1)) {
        probe_call(CallName::CreateStartGameButton);
        menu_->create_start_game_button();
    }
    refresh_help_text();
}

// ---------------------------------------------------------------- the player's controls

void LevelSharedLibrary::toggle_magic_panel() {
    Ref& panel = gs().ui_bar[2];
    if (!panel || gs().game_state != Phase::LevelRunning) return;
    plat::play_sound_if_known(sounds::kClick);
    panel->alpha = panel->alpha > 0 ? 0 : 1;
    if (panel->alpha > 0) panel->to_front();
}

void LevelSharedLibrary::toggle_visitor_bar() {
    plat::play_sound_if_known(sounds::kClick);
    visitor_bar_shown_ = !visitor_bar_shown_;
    if (Ref& strip = gs().ui_bar[1]) strip->alpha = visitor_bar_shown_ ? 1 : 0;
    show_bar_switch_state();
}

// The window never hides a control. In the amulet phase it stands over the
// lord's room, which takes no amulet; from then on (the frame loop keeps its
// heights) against the left wall, under the SUMMON button and left of the
// list window, clear of every card, panel and button, and of the walks and
// the things placed in the rooms beside it (screen::stand_x).
void LevelSharedLibrary::place_eyes_of_evil(bool amulet_phase) {
    auto& s = gs();
    eyes_in_amulet_place_ = amulet_phase;
    if (!s.eyes_of_evil_window) return;
    const int lord = screen::lord_room(s.castle_size_upgraded);
    const double x = amulet_phase ? screen::room_centre_x(lord) : screen::kEyesPanelX;
    s.eyes_of_evil_window->x = x;
    if (s.eyes_of_evil_text1) s.eyes_of_evil_text1->x = x;
    if (s.eyes_of_evil_text2) s.eyes_of_evil_text2->x = x;
    if (!amulet_phase) return;
    const double y = screen::room_top(lord) + screen::kRoomAbove / 2;
    s.eyes_of_evil_window->y = y;
    if (s.eyes_of_evil_text1) s.eyes_of_evil_text1->y = y + screen::kEyesKindsDy;
    if (s.eyes_of_evil_text2) s.eyes_of_evil_text2->y = y + screen::kEyesCountDy;
}

// The frame loop brings the panel to the front in every state; under the
// result window and the game over it is hidden instead.
void LevelSharedLibrary::show_eyes_of_evil(bool shown) {
    auto& s = gs();
    for (Ref* r : {&s.eyes_of_evil_window, &s.eyes_of_evil_text1, &s.eyes_of_evil_text2})
        if (*r) (*r)->visible = shown;
}

int LevelSharedLibrary::preview_wave() const {
    const auto& s = gs();
    const Phase st = s.game_state;
    const bool in_wave = st == Phase::LevelRunning || st == Phase::WaveResult || st == Phase::GameOver;
    return std::clamp(in_wave ? s.wave_number : s.wave_number + 1, 1, 4);
}

void LevelSharedLibrary::refresh_eyes_of_evil() {
    auto& s = gs();
    const int k = preview_wave();
    if (Ref& kinds = s.eyes_of_evil_text1) {
        const std::string names = eyes_kinds_shown(s.eyes_of_evil_texts[k]);
        const double size = eyes_kinds_size(names);
        if (kinds->text() != names || kinds->font_size != size) {
            kinds->font_size = size;
            kinds->set_text(names);
        }
    }
    if (s.eyes_of_evil_text2) s.eyes_of_evil_text2->set_text(eyes_count_shown(s.eyes_of_evil_texts2[k]));
}

void LevelSharedLibrary::refresh_help_text() {
    if (!help_text_) return;
    const auto& s = gs();
    const Phase st = s.game_state;
    // A room that cannot take what is placed says why, until the next tap,
    // and the way on stays beside it, shortened to fit the strip.
    const std::string_view why = rooms_->refusal();
    const bool refused = !why.empty();
    std::string line;
    if (st == Phase::AmuletPlacement) line = "Choose an amulet, then tap a room to place it.";
    else if (st == Phase::AmuletPlaced)
        line = rooms_->amulet[1] && rooms_->amulet[2] && rooms_->amulet[3] ? "All amulets stand. Press NEXT."
                                                                           : "Choose the next amulet.";
    else if (amulet_phase(st))
        line = refused ? "Tap another room to place the amulet." : "Tap a room to place the amulet.";
    else if (st == Phase::TrapAndSummonPlacement)
        line = wave_code_ready(level_number, gs().wave_number + 1)
                   ? "Build traps and summon a monster, then start the wave."
                   : "Build traps and summon a monster. The next visitors are not on their way yet.";
    // In the words of the placement's buttons.
    else if (placement_phase(st)) {
        const bool monster = monster_being_placed(st) != 0;
        const bool pending = monster ? bool(s.monster.sprite) : bool(s.trap_dummy.preview);
        if (refused)
            line = pending ? "Press NEXT, BACK to cancel, or tap another room."
                           : "Tap another room, or press BACK to cancel.";
        else if (monster)
            line = pending ? "Press NEXT to summon the monster, BACK to cancel, or tap another room to move it."
                           : "Tap a room to summon the monster there, or press BACK to cancel.";
        else
            line = pending ? "Press NEXT to build the trap, BACK to cancel, or tap another room to move it."
                           : "Tap a room to set the trap there, or press BACK to cancel.";
    }
    if (refused) line = std::string(why) + " " + line;
    // The trap dialog's question takes the line's place at the foot of the
    // screen; an open list covers it.
    if (s.confirmation_window || (menu_->list_window() && menu_->list_window()->visible)) line.clear();
    if (help_text_->text() != line) help_text_->set_text(line);
    help_text_->visible = !line.empty();
}

// ---------------------------------------------------------------- clean-up

void LevelSharedLibrary::memory_cleanup() {
    probe_call(CallName::LevelMemoryCleanup);
    close_result();
    plat::remove(background_);
    plat::remove(magic_layer_);
    for (auto& r : room_areas_) plat::remove(r);
    for (auto& m : masks_) plat::remove(m);
    masks_.clear();
    plat::remove(help_text_);
    plat::remove(magic_button_);
    plat::remove(ui_switch_button_);
    for (auto& t : wave_counter_words_) plat::remove(t);
    clear_level_fields();
}

}  // namespace castle
