// The level library: the castle screen, the frame bookkeeping of a level,
// the visitors' top bar and the player's magic panel, wave results with
// their rewards, the level's end, and the clean-up of everything a level
// leaves in the game state. Loaded as module "level_shared_library".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace castle {

class BuildMenuCreator;
class ResourcesNumberCreator;
class RoomselectorCheck;

// Removes every display object the game-state table holds (the scene's view
// group aside) and empties the level's own fields, so the next level finds
// nothing of this one. Run when a level is entered and when it is left.
void clear_level_fields();

// The player's magic panel belongs to the level controller's library above;
// that library gives its refresh here, which each frame's state check runs.
void set_magic_panel_refresh(std::function<void()> refresh);

class LevelSharedLibrary : public std::enable_shared_from_this<LevelSharedLibrary> {
public:
    static constexpr const char* kModule = "level_shared_library";
    LevelSharedLibrary();

    // The level being played; set by the level scene that loads the module.
    int level_number = 0;

    // Scene creation, in this order.
    void create_level();
    void create_help_text();
    void create_masks();
    void create_magic_button();

    // Every frame.
    void dynamic_time_system();
    void game_state_checker();
    // Every "level_running" frame.
    void update_enemy_uibar_info(int n);
    void misc_parallel_functions();
    // At a wave's start.
    void misc_functions(int n);
    void create_ui_switch_button(int n);
    // Once per wave; the fourth wave passes the level number and ends the level.
    void wave_result(int n);
    void wave_result(int n, int level);

    void memory_cleanup();

    // Skulls paid into `skull` by this level (the completion bonus); a
    // player who leaves by the back key keeps them.
    double skulls_paid() const { return skulls_paid_; }
    // Play time of the running wave.
    double wave_time_ms() const { return wave_time_ms_; }
    // The wave the eyes-of-evil window shows.
    int preview_wave() const;

    // What the player sees of the result screen and the help line.
    const Ref& result_button() const { return result_button_; }
    // Everything the result window shows, its dim layer first.
    const std::vector<Ref>& result_objects() const { return result_objects_; }
    const Ref& help_text() const { return help_text_; }
    const Ref& magic_button() const { return magic_button_; }
    const Ref& ui_switch_button() const { return ui_switch_button_; }
    // The words around the wave counter: [1] before it, [2] after it.
    const Ref& wave_counter_words(int i) const { return wave_counter_words_[i]; }
    const Ref& room_area(int room) const { return room_areas_[room]; }

private:
    // create_level's steps, in their order.
    void start_level_fields();
    void make_castle_picture();
    void make_room_areas();
    void make_doors();
    void make_panels();
    void start_level_totals();

    void open_build_phase();
    void finish_wave(int n);
    void pay_reward(int visitor);
    void show_result(int n, bool level_end);
    void close_result();
    void refresh_help_text();
    void refresh_eyes_of_evil();
    void refresh_wave_counter_words();
    void show_bar_switch_state();
    void place_eyes_of_evil(bool amulet_phase);
    void show_eyes_of_evil(bool shown);
    void toggle_magic_panel();
    void toggle_visitor_bar();

    std::shared_ptr<RoomselectorCheck> rooms_;
    std::shared_ptr<ResourcesNumberCreator> counters_;
    std::shared_ptr<BuildMenuCreator> menu_;
    plat::SheetRef counter_sheet_;

    Ref background_;
    // Right above the castle's picture: the magic panel's pieces, so that the
    // visitors' bars on the ground floor are drawn over it.
    Ref magic_layer_;
    Arr<Ref, 25> room_areas_;
    std::vector<Ref> masks_;
    Ref help_text_, magic_button_, ui_switch_button_;
    Arr<Ref, 2> wave_counter_words_;
    std::vector<Ref> result_objects_;
    Ref result_button_;

    std::optional<Phase> last_state_;  // none: every change is yet to be made
    double last_clock_ms_ = 0;
    double wave_time_ms_ = 0;
    bool visitor_bar_shown_ = true;
    bool eyes_in_amulet_place_ = true;

    // The running wave's rewards, and the level's so far.
    int wave_count_ = 0;
    Arr<bool, 6> reward_paid_{};
    Arr<bool, 6> seen_alive_{};
    double wave_gold_ = 0, wave_blood_ = 0;
    int level_visitors_ = 0;
    double level_gold_ = 0, level_blood_ = 0;
    double skulls_paid_ = 0;
};

}  // namespace castle
