#include "shell/level_scene.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "combat/amulet_collision.h"
#include "combat/create_health_bar.h"
#include "combat/fatality_functions.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "rules/call_probe.h"
#include "rules/castle_screen.h"
#include "rules/display_specs.h"
#include "rules/wave_banner.h"
#include "shell/level_shared_library.h"
#include "combat/monster_enemy_action_collision.h"
#include "state/sound_keys.h"
#include "widgets/resources_number_creator.h"
#include "widgets/textbox_creator.h"
#include "shell/roomselector_check.h"
#include "rules/visitor_poses.h"
#include "movement/visitor_walks.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;
constexpr double H = plat::kContentHeight;
constexpr double kTitleFadeMs = 2000;
constexpr double kTitleHoldMs = 7000;

// Fades one title object out and removes it. Each timer acts on the object
// its own wave made; the global is cleared only while it still names it.
void fade_out_title(Ref obj, Ref GameState::*global) {
    if (!obj) return;
    plat::tween(obj, fade_spec(0, kTitleFadeMs, [obj, global]() mutable {
                    if (gs().*global == obj) (gs().*global).reset();
                    plat::remove(obj);
                }));
}

std::string module_name(int level, const char* what) { return "level_" + std::to_string(level) + "_" + what; }

// Raises each object over its siblings, in this order. Asked every frame of
// a wave for objects that are nearly always on top already: then nothing
// is moved.
void raise_in_order(std::initializer_list<const Ref*> refs) {
    std::array<plat::Obj*, 3> objs{};
    size_t n = 0;
    for (const Ref* r : refs)
        if (*r && n < objs.size()) objs[n++] = r->get();
    if (n == 0) return;
    bool on_top = false;
    if (const Ref parent = objs[0]->parent(); parent && n == refs.size()) {
        const auto& kids = parent->children();
        on_top = kids.size() >= n;
        for (size_t k = 0; on_top && k < n; ++k) on_top = kids[kids.size() - n + k].get() == objs[k];
    }
    if (on_top) return;
    for (size_t k = 0; k < n; ++k) objs[k]->to_front();
}

}  // namespace

LevelScene::LevelScene(const LevelConfig& config) : config_(config) { load(); }

void LevelScene::load() {
    auto& s = gs();
    // The level's modules, in this order.
    roomselector_ = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    resources_ = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
    build_menu_ = plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
    if (auto& load = shared_module_loaders().create_health_bar) create_health_bar_ = load();
    monster_post_ = plat::load_module<MonsterEnemyActionCollision>(MonsterEnemyActionCollision::kModule);
    if (const LevelCodeLoader* load = level_code_loader(config_.level)) code_ = (*load)();
    if (auto& load = shared_module_loaders().textbox_creator) all_text_removal_ = load();
    if (auto& load = shared_module_loaders().amulet_collision) load();
    library_ = plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    library_->level_number = config_.level;

    // Skulls as they stand; the level's starting resources, raised
    // a quarter by each castle upgrade up to the counters' caps.
    skull_at_load_ = s.skull;
    s.magic_blood = config_.magic_blood;
    s.gold = config_.gold;
    s.base_gold = config_.gold;
    s.completion_bonus = config_.completion_bonus;
    if (s.castle_gold_upgraded) {
        const double r = s.gold + 0.25 * s.gold;
        s.gold = r < 9999 ? r : 9999;
    }
    if (s.castle_blood_upgraded) {
        const double r = s.magic_blood + 0.25 * s.magic_blood;
        s.magic_blood = r < 999 ? r : 999;
    }

    stage_at_load_.clear();
    for (const auto& child : plat::stage()->children()) stage_at_load_.push_back(child);

    // No wave started yet; an empty group until the scene's view replaces it.
    wave_started_.fill(WaveState::NotStarted);
    s.screenGroup = plat::new_group();
    wave_counter_sheet_ = plat::make_sheet("assets/graphics/gameplay/wave_enemy_counter.png", 22, 22, 10, 220, 22);

    // The back key first, then the frame listener.
    key_listener_ = plat::add_key_listener([this](const plat::KeyEvent& e) { return back_key_listener(e); });
    frame_listener_ = plat::add_frame_listener([this] { level_frame_listener(); });
}

LevelScene::~LevelScene() {
    alert_->live = false;
    if (!exited_) {
        plat::remove_key_listener(key_listener_);
        plat::remove_frame_listener(frame_listener_);
        if (alert_->id) plat::dismiss_alert(alert_->id);
    }
}

int LevelScene::wave_count(int wave) const {
    const int n = config_.waves[wave - 1].n;
    return n == kDynamicCount ? gs().dynamic_enemy_amount : n;
}

// ---------------------------------------------------------------- scene events

void LevelScene::create() {
    auto& s = gs();
    if (s.screenGroup != view) plat::remove(s.screenGroup);  // the empty group of the load
    s.screenGroup = view;
    for (int k = 1; k <= 4; ++k) {
        s.eyes_of_evil_texts[k] = config_.preview[k - 1].kinds;
        s.eyes_of_evil_texts2[k] = config_.preview[k - 1].count;
    }
    library_->create_level();
    library_->create_help_text();
    library_->create_masks();
    library_->create_magic_button();
    resources_->create_gold_number();
    resources_->create_blood_number();
    resources_->create_skull_number();
    probe_call(CallName::CreateAmuletMenu);
    build_menu_->create_amulet_menu();
}

void LevelScene::enter() {
    // Entered again without having been removed: a left level has lost its
    // listeners and modules, so it loads and builds itself afresh.
    if (exited_) {
        exited_ = false;
        alert_ = std::make_shared<AlertState>();
        create_health_bar_ = {};
        all_text_removal_ = {};
        code_ = {};
        load();
        view = plat::new_group(plat::stage());
        create();
    }
    // The castle lies beneath everything the level puts on the stage.
    if (view) view->to_back();
    if (plat::find_scene("level_select")) plat::remove_scene("level_select");
}

void LevelScene::exit() {
    if (exited_) return;
    exited_ = true;
    auto& s = gs();
    // Listeners, and the back-key alert with them.
    plat::remove_key_listener(key_listener_);
    plat::remove_frame_listener(frame_listener_);
    alert_->live = false;
    if (alert_->id) plat::dismiss_alert(alert_->id);
    alert_->id = 0;
    // Everything pending, whoever started it.
    plat::cancel_all_tweens();
    plat::cancel_all_timers();
    // The view group, then each title object that is still there.
    plat::remove(s.screenGroup);
    plat::remove(s.wave_title);
    plat::remove(s.wave_title_text);
    // The modules' clean-ups.
    library_->memory_cleanup();
    probe_call(CallName::RemoveAllMenu);
    build_menu_->remove_all_menu();
    if (code_.remove_gameover_screen) code_.remove_gameover_screen();
    if (all_text_removal_) all_text_removal_();
    // Kill bodies stand outside the view group; the module itself stays.
    if (plat::module_loaded(FatalityFunctions::kModule))
        plat::load_module<FatalityFunctions>(FatalityFunctions::kModule)->memory_cleanup();
    if (code_.controller_memory_cleanup) code_.controller_memory_cleanup();
    if (code_.scenario_memory_cleanup) code_.scenario_memory_cleanup();
    roomselector_->memory_cleanup();
    resources_->memory_cleanup();
    remove_what_the_level_put_on_the_stage();
    // The visitors' poses and the walks kept as they stood go with them.
    poses().forget();
    walks::forget();
    // Unload, so the next level starts with fresh modules.
    const int L = config_.level;
    for (const std::string& name :
         {module_name(L, "controller"), std::string(LevelSharedLibrary::kModule),
          std::string(ResourcesNumberCreator::kModule), std::string(BuildMenuCreator::kModule),
          std::string(CreateHealthBar::kModule), std::string(TextboxCreator::kModule),
          std::string(MonsterEnemyActionCollision::kModule), module_name(L, "scenario"),
          std::string(RoomselectorCheck::kModule), std::string(AmuletCollision::kModule)})
        plat::discard_module(name);
    // The scene goes too, with the modules it holds, as the next frame
    // starts (not under the call that left it); a level entered again
    // before then keeps it and builds itself afresh.
    plat::remove_scene_when_left(name);
    // Nothing of the level stays in the table: what the next one finds is
    // the player's progress, as this one has left it.
    reset_level_state();
}

// Whatever a module put straight on the stage and its clean-up missed (a
// panel, a dialog, a line) goes with the level, its tap listeners with it:
// none may outlive the modules they call. The scenes' views stay.
void LevelScene::remove_what_the_level_put_on_the_stage() {
    auto kept = [this](const plat::Obj* o) {
        for (const auto& w : stage_at_load_)
            if (w.lock().get() == o) return true;
        for (const std::string& name : plat::registered_scenes())
            if (const plat::Scene* scene = plat::find_scene(name); scene && scene != this && scene->view.get() == o)
                return true;
        return false;
    };
    std::vector<Ref> left;
    for (const auto& child : plat::stage()->children())
        if (!kept(child.get())) left.emplace_back(child);
    for (Ref& r : left) plat::remove(r);
    stage_at_load_.clear();
}

// ---------------------------------------------------------------- frame loop

void LevelScene::level_frame_listener() {
    auto& s = gs();
    library_->dynamic_time_system();
    library_->game_state_checker();

    if (s.game_state == Phase::LevelRunning) {
        for (int k = 1; k <= 4; ++k)
            if (s.wave_number == k && wave_started_[k] == WaveState::NotStarted) {
                start_wave(k);
                break;
            }
        if (exited_) return;
        if (s.wave_number >= 1 && s.wave_number <= 4) library_->update_enemy_uibar_info(wave_count(s.wave_number));
        library_->misc_parallel_functions();
        for (int k = 1; k <= 4; ++k)
            if (s.scenario == wave_scenario(k)) {
                probe_call(CallName::ControllerWave, {static_cast<double>(k)});
                if (code_.wave_controller[k]) code_.wave_controller[k]();
                break;
            }
        if (exited_) return;
    }

    for (int k = 1; k <= 4; ++k)
        if (s.game_state == Phase::WaveResult && wave_started_[k] == WaveState::Running) {
            wave_started_[k] = WaveState::Finished;
            if (k < 4) library_->wave_result(wave_count(k));
            else library_->wave_result(wave_count(k), config_.level);
            if (exited_) return;
        }

    if (s.eyes_of_evil_window && !amulet_phase(s.game_state)) {
        s.eyes_of_evil_window->y = screen::kEyesPanelY;
        if (s.eyes_of_evil_text1) s.eyes_of_evil_text1->y = screen::kEyesPanelY + screen::kEyesKindsDy;
        if (s.eyes_of_evil_text2) s.eyes_of_evil_text2->y = screen::kEyesPanelY + screen::kEyesCountDy;
        raise_in_order({&s.eyes_of_evil_window, &s.eyes_of_evil_text1, &s.eyes_of_evil_text2});
    }
}

void LevelScene::start_wave(int k) {
    auto& s = gs();
    const WaveRow& row = config_.waves[k - 1];

    plat::play_sound_if_known(sounds::kWaveStart);

    plat::remove(s.wave_counter);
    s.wave_counter = plat::new_sheet_image({}, wave_counter_sheet_, s.wave_number + 1, 22, 22);
    s.wave_counter->x = screen::kWaveCounterX;
    s.wave_counter->y = screen::kWaveCounterY;

    Ref banner = plat::new_image({}, "assets/graphics/GUI/wave_title.png", banner::kWidth, banner::kHeight);
    banner->x = banner::kX;
    banner->y = banner::kY;
    banner->to_front();
    banner->alpha = 0;
    // Centred on the banner's body, between its gold rules.
    Ref title = plat::new_text({}, row.title, banner::kX, banner::kY, "Calisto MT", banner::kTitleSize);
    if (row.red) title->fill = kRedTitle;
    title->alpha = 0;
    s.wave_title = banner;
    s.wave_title_text = title;

    plat::tween(banner, fade_spec(1, kTitleFadeMs));
    plat::tween(title, fade_spec(1, kTitleFadeMs));
    plat::timer(kTitleHoldMs, [banner] { fade_out_title(banner, &GameState::wave_title); });
    plat::timer(kTitleHoldMs, [title] { fade_out_title(title, &GameState::wave_title_text); });

    probe_call(CallName::ScenarioWave, {static_cast<double>(k)});
    if (code_.wave_setup[k]) code_.wave_setup[k]();
    library_->misc_functions(wave_count(k));
    monster_post_->get_monster_original_room_position();
    probe_call(CallName::CreateHealthBar, {static_cast<double>(wave_count(k))});
    if (create_health_bar_) create_health_bar_(wave_count(k));

    if (s.monster.sprite) {
        s.monster.sprite->to_front();
        for (int i = 1; i <= row.front_to && i <= 6; ++i)
            if (s.enemy[i]) s.enemy[i]->to_front();
        if (s.wave_title) s.wave_title->to_front();
        if (s.wave_title_text) s.wave_title_text->to_front();
    }

    library_->create_ui_switch_button(wave_count(k));
    wave_started_[k] = WaveState::Running;
}

// ---------------------------------------------------------------- back key

bool LevelScene::back_key_listener(const plat::KeyEvent& event) {
    if (event.phase != "up" || event.key != "back") return false;
    // One alert at a time.
    if (back_alert_open()) return true;
    auto state = alert_;
    state->id = plat::show_alert("Orvane - Dreadholm", "Back to Level Select Menu?", {"OK", "Cancel"},
                                 [this, state](int index) {
                                     if (!state->live) return;
                                     state->id = 0;
                                     back_alert_listener(index);
                                 });
    return true;
}

bool LevelScene::back_alert_open() const {
    const plat::Alert* a = plat::open_alert();
    return alert_->id && a && a->id == alert_->id;
}

void LevelScene::back_alert_listener(int index) {
    if (index != 1) return;
    // Skulls spent in the level come back; skulls the level paid out stay.
    gs().skull = skull_at_load_ + library_->skulls_paid();
    probe_call(CallName::GotoLevelSelect);
    plat::goto_scene("level_select");
}

void register_level_scenes() {
    for (const LevelConfig& config : level_configs()) {
        const std::string name = level_scene_name(config.level);
        if (plat::scene_registered(name)) continue;
        plat::register_scene(name, [&config] { return std::make_unique<LevelScene>(config); });
    }
}

}  // namespace castle
