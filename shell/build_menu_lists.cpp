// The shared forms of the trap and summon lists: the list window, opening
// and closing, a card's selection, the place and info buttons, and a
// placement's start, confirm and cancel.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_kinds.h"
#include "shell/build_menu_parts.h"
#include "shell/build_menu_services.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

// There is no separate open flag: the state is read from which button look is visible. Showing or
// hiding these looks therefore also changes what this returns. Before the buttons exist, both
// lists count as closed.
bool BuildMenuCreator::list_open(List l) const {
    return l == List::trap ? build_button_closed && !build_button_closed->visible : shown(summon_button_open);
}

void BuildMenuCreator::toggle(List l) {
    if (list_open(l)) close_list(l);
    else open_list(l);
}

// Opening one list while the other is open switches over directly, without close_list: the other
// list's cards and selection go and its button looks are swapped back.
void BuildMenuCreator::open_list(List l) {
    auto& s = gs();
    play(sounds::kClick);
    hide(start_button);
    plat::remove(trap_nametag);
    s.build_window = true;
    show(open_look(l));
    hide(closed_look(l));
    if (s.confirmation_window) close_trap_dialog(false);

    const List o = other(l);
    // Read before the other list's looks are swapped below, since list_open judges by them. The
    // saved answer is needed once more for the choice of window.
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
        // Taps on the window's empty parts stop here and do not reach what lies beneath it.
        trap_summon_frame->on_tap(swallow);
        build_menu_counters().to_front();
    }
    // Made last, so that the cards lie over the window.
    make_cards(l);
}

// Also the way out of a placement in progress: the phase goes back to building, and the hidden
// window and cards are removed along with the pending trap or monster. Nothing is charged.
void BuildMenuCreator::close_list(List l) {
    auto& s = gs();
    play(sounds::kClick);
    s.game_state = kBuildPhase;
    s.build_window = false;
    hide(open_look(l));
    show(closed_look(l));
    show(start_button);
    remove_info_panel();
    discard_pending();
    remove_cards(l);
    remove_list_window();
    drop_selection();
}

// The counters lifted over the window go back with it.
void BuildMenuCreator::remove_list_window() {
    // Without a window the counters have not been lifted over anything, so there is nothing to put
    // back.
    if (!trap_summon_frame) return;
    plat::remove(trap_summon_frame);
    build_menu_counters().back_in_place();
}

// Puts the list's looks back once an info panel or a placement has ended
// without buying anything.
void BuildMenuCreator::refresh(List l) {
    if (l == List::trap) {
        refresh_trap_cards();
    } else {
        // hide_cards hid these texts for the placement, and refresh_summon_list deals only with
        // cards and arrows.
        for (auto& t : summon_level_texts) show(t);
        refresh_summon_list();
    }
}

void BuildMenuCreator::make_cards(List l) {
    if (l == List::trap) make_trap_cards();
    else make_summon_cards();
}

// Removes the objects for good, so the list can come back only through make_cards. Used when a
// list closes, gives way to the other one or has completed a purchase.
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

// Keeps the objects, so that a cancelled placement can bring the list back through refresh. It
// must cover the same groups as remove_cards, or leftovers would stay visible during a placement.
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

// For a monster this also fails while another monster's sprite exists, whatever the player can
// pay.
bool BuildMenuCreator::kind_available(List l, int k) const {
    return l == List::trap ? trap_available(k) : monster_available(k, gs().monster_skull_cost[k]);
}

// Gives the selected kind's number in list l, or 0. The selection holds a trap name for the trap
// list and a plain number for the summon list, so its type tells which list it belongs to: with
// Death Spike selected, the trap list gets 6 and the summon list 0.
int BuildMenuCreator::selected_index(List l) const {
    if (!selected_kind) return 0;
    if (l == List::summon) return std::holds_alternative<int>(*selected_kind) ? std::get<int>(*selected_kind) : 0;
    const auto* trap = std::get_if<TrapKind>(&*selected_kind);
    return trap ? trap_kind_of(*trap).value_or(0) : 0;
}

// Look 1 is the normal card, 2 the selected one and 3 the unavailable one. A tap on a normal card
// selects it and one on a selected card takes the selection back; with look 3 showing, neither
// branch runs.
void BuildMenuCreator::select_card(List l, int k) {
    play(sounds::kClick);
    Ref& normal = l == List::trap ? trap_cards[k][1] : monster_cards[k][1];
    Ref& selected = l == List::trap ? trap_cards[k][2] : monster_cards[k][2];
    if (shown(normal)) {
        if (l == List::trap) {
            reset_trap_cards();
        } else {
            for (int j = 1; j <= 6; ++j) {
                // Only a card that is really selected is put back to normal; otherwise unavailable
                // cards would turn into normal ones.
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
    // When the selection moves to another card the buttons stay, because they hold only the list
    // and ask selected_index for the kind when tapped. A change of list goes through
    // drop_selection, so they are made anew for the new list.
    if (action_buttons[1]) return;
    // The pressed look is the frame after the normal one: 7 and 8 for a trap, 17 and 18 for a
    // monster.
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
    // 0 means that nothing in this list is selected; leave before any state has changed.
    if (!k) return;
    play(sounds::kClick);
    // The price may no longer hold (a repair spent blood while the card was
    // selected), or no trap slot may be left: refuse, and show the list as
    // it now stands.
    const bool can = kind_available(l, k) && (l == List::summon || free_trap_slot());
    if (!can) {
        drop_selection();
        refresh(l);
        return;
    }
    // The other list's button must not answer during a placement. cancel_placement and
    // discard_pending turn it on again, and so does summon_pending_monster for a bought monster.
    set_answers(other(l), false);
    // NEXT's shadow comes with NEXT, once a room is chosen.
    plat::remove(build_button_shadow[3]);
    // Hidden and not removed, because cancel_placement shows the same window again.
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
    // Tells discard_pending which kind of placement to drop if the list is closed halfway. The
    // phase set next names the trap or monster being placed.
    pending_ = l == List::trap ? Pending::trap : Pending::summon;
    gs().game_state = l == List::trap ? placing(trap_of_number(k)) : placing_monster(k);
}

void BuildMenuCreator::create_trap_next_button() { create_next_button(List::trap); }

void BuildMenuCreator::create_summon_next_button() { create_next_button(List::summon); }

void BuildMenuCreator::create_next_button(List l) {
    // The old shadow, and below it the old button, go first, so that a second call during one
    // placement leaves a single NEXT.
    plat::remove(build_button_shadow[3]);
    build_button_shadow[3] = bottom_shadow();
    // The new shadow would otherwise lie over BACK.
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
    // k is tested first, so the price is not looked up without a kind. Gold equal to the price is
    // enough.
    return k && gs().gold >= trap_price[*k] && free_trap_slot();
}

// monster_available cannot be used here: it refuses while a monster sprite exists, and a pending
// monster must have one.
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

    // Both work on the pending trap or monster kept in the game state, so this comes before the
    // clean-up below.
    if (l == List::trap) build_pending_trap();
    else summon_pending_monster();

    plat::remove(action_buttons[4]);
    plat::remove(build_button_shadow[3]);
    plat::remove(l == List::trap ? trap_next_button : summon_next_button);
    pending_ = Pending::none;
    show(closed_look(l));
    hide(open_look(l));
    remove_cards(l);
    remove_list_window();
    // A plain reset is enough, as start_placement has already removed the place and info buttons.
    selected_kind.reset();
    s.game_state = kBuildPhase;
}

void BuildMenuCreator::cancel_placement(List l) {
    play(sounds::kClick);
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
    // Must follow the drop above: the summon list shows every card as unavailable while a monster
    // sprite exists.
    refresh(l);
}

// Drops whatever placement is under way, charging nothing: used when the
// list closes.
void BuildMenuCreator::discard_pending() {
    // A BACK button still present counts as a placement to clear, even with nothing pending.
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

}  // namespace castle
