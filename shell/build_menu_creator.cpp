// The module: its load, the BUILD and SUMMON buttons, the start and skip
// buttons, and what leaving the level removes.
#include "shell/build_menu_creator.h"

#include "movement/groups.h"
#include "rules/wave_start.h"
#include "shell/build_menu_parts.h"
#include "shell/build_menu_services.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

// Copies the prices once at load, so a later change to the costs in the game state does not reach
// these copies. No listener may be made here through guarded: weak_from_this is still empty during
// construction.
BuildMenuCreator::BuildMenuCreator() {
    for (int k = 1; k <= 10; ++k) trap_price[k] = gs().trap_cost[k];
    for (int k = 1; k <= 6; ++k) summon_skull_price[k] = gs().monster_skull_cost[k];

    // The sheet figures must agree with each other: frames of 232 by 59 in an image of 464 by 531
    // give 2 columns and 9 rows, the 18 frames named.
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

// Holds the module weakly, so a sprite's listener neither keeps it alive nor calls into it after
// it is gone; a tap that comes later is simply reported as handled. The module must be owned by a
// shared_ptr, or the lock fails every time.
plat::Listener BuildMenuCreator::guarded(std::function<bool(BuildMenuCreator&, const plat::Event&)> fn) {
    return [w = weak_from_this(), fn = std::move(fn)](const plat::Event& e) {
        auto self = w.lock();
        return self ? fn(*self, e) : true;
    };
}

// The same guard for callbacks without an event, such as a tween's completion: once the module is
// gone, nothing runs.
std::function<void()> BuildMenuCreator::guarded_call(std::function<void(BuildMenuCreator&)> fn) {
    return [w = weak_from_this(), fn = std::move(fn)] {
        if (auto self = w.lock()) fn(*self);
    };
}

void BuildMenuCreator::create_build_menu() {
    for (Ref* r : {&build_button_open, &build_button_closed, &summon_button_open, &summon_button_closed,
                   &build_button_shadow[1]})
        plat::remove(*r);
    // Both lists answer again for the new build phase; start_wave withdrew them at the last wave's
    // start, and an info panel may have withdrawn one.
    build_answers_ = summon_answers_ = true;

    using namespace screen;
    build_button_shadow[1] = strip_shadow(menu_button_x(1) - kStripButtonW / 2, menu_button_x(2) + kStripButtonW / 2,
                                          kTopButtonY);
    auto make = [&](List l, int frame, double x) {
        Ref look = frame_at(build_button_sheet, frame, kStripButtonW, kStripButtonH, x, kTopButtonY);
        look->name = l == List::trap ? "build_button" : "summon_button";
        // Odd frames are the closed looks (3 and 5), even ones the open looks (4 and 6). A new
        // pair must keep this parity, or its taps are judged by the wrong rule.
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

// Everything that decides the wave happens at once within the tap, while the buttons only fade and
// are removed 300 ms later by the tweens' completions.
bool BuildMenuCreator::start_wave() {
    auto& s = gs();
    play(sounds::kClick);
    if (s.confirmation_window) close_trap_dialog(false);
    // The closed looks stay on screen during their fade, so their toggles are withdrawn now;
    // otherwise a tap in those 300 ms could still open a list.
    set_answers(List::trap, false);
    set_answers(List::summon, false);
    start_button->set_enabled(false);

    // With no object, neither the fade nor its `done` step runs, so `done` should hold only what
    // depends on that object having been there.
    auto fade = [this](const Ref& obj, std::function<void(BuildMenuCreator&)> done) {
        if (obj) plat::tween(obj, {.alpha = 0.0, .time = 300, .on_complete = guarded_call(std::move(done))});
    };
    // The skip button takes the start button's very place, so it is made only when this fade has
    // ended.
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
    groups::reset_at_wave_start();
    s.wave_number += 1;
    // Set last, after both resets and the new wave number, so that code acting on LevelRunning
    // finds the new wave's state.
    s.game_state = Phase::LevelRunning;
    return true;
}

// The button is kept in the game state and not in this module, so remove_all_menu does not take it
// away; an earlier one is removed here before the new one is made.
void BuildMenuCreator::show_skip_button() {
    plat::remove(start_button);
    plat::remove(gs().skip_button);
    // Disarmed again for each wave, since the flag stays true from the last one until the new
    // button's 1000 ms fade has ended.
    skip_armed_ = false;
    Ref skip = push_button(skip_button_sheet, 1, 2, screen::kNextButtonX, screen::kBottomButtonY, {},
                           screen::kStripButtonW, screen::kStripButtonH);
    skip->name = "skip_button";
    skip->alpha = 0;
    // Inert while it fades in; afterwards every tap asks for the skip. The tap
    // never reaches the visitors beneath.
    skip->on_tap(guarded([](BuildMenuCreator& m, const plat::Event&) {
        if (m.skip_armed_) {
            play(sounds::kClick);
            // Only raises a flag. reset_wave_fields lowered it as the wave began, before this
            // button existed, so a skip asked for here is not wiped by that reset.
            gs().intro_skipped = true;
        }
        return true;
    }));
    gs().skip_button = skip;
    plat::tween(skip, {.alpha = 1.0, .time = 1000, .on_complete = guarded_call([](BuildMenuCreator& m) {
                           m.skip_armed_ = true;
                       })});
}

// Can be called at any stage of the build phase, so it goes through every menu's parts, whichever
// of them are up. Placed amulets in `amulet` stay.
void BuildMenuCreator::remove_all_menu() {
    remove_all(amulet_destruction);
    remove_all(amulet_prosperity);
    remove_all(amulet_madness);
    for (Ref* r : {&build_button_open, &build_button_closed, &summon_button_open, &summon_button_closed})
        plat::remove(*r);
    plat::remove(build_button_shadow[1]);
    remove_list_window();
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
    // Comes after the outright removal of shadow 3 and the action buttons, because by itself it
    // takes those only when a portrait shows that a panel is open.
    remove_info_panel();
    for (auto& card : monster_cards) remove_all(card);
    for (auto& arrows : level_changer_arrows) remove_all(arrows);
    remove_all(summon_level_texts);
    plat::remove(summon_next_button);
    plat::remove(amulet_next_button);
    plat::remove(build_button_shadow[2]);
    plat::remove(start_button);
    // Forgets the chosen card too, so no selection outlives the cards it pointed to.
    selected_kind.reset();
}

}  // namespace castle
