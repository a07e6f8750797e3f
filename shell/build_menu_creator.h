// The build phase's menus: amulet menu, trap and summon lists, placement,
// recycle and repair, the start button. Loaded as module "build_menu_creator".
//
// The trap list and the summon list share one list window and most of their
// working (opening, closing, card selection, the place / info buttons, the
// placement's start, confirm and cancel, the info panel): each of those is
// written once, taking the list it acts for; the two lists differ in their
// data (10 trap kinds, 6 monster kinds) and a few hooks.
//
// Its sources, by what they build: build_menu_creator.cpp (the load, BUILD
// and SUMMON, the start and skip buttons, the removal), build_menu_amulets,
// build_menu_lists (the shared list window and its forms),
// build_menu_trap_list, build_menu_summon_list, build_menu_trap_dialog
// (recycle and repair), build_menu_info_panels; the cards' data in
// build_menu_kinds, the drawing helpers in build_menu_parts.h.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "state/game_state.h"

namespace castle {

// The build phase's record types of the game-state table, by their own names.
using Trap = castle::Trap;
using TrapDummy = castle::TrapDummy;
using MonsterRecord = castle::MonsterRecord;
using MonsterHealthBar = castle::MonsterHealthBar;
using BodySwitches = castle::BodySwitches;
using EdgePair = castle::EdgePair;
using GroupCounts = castle::GroupCounts;

class BuildMenuCreator : public std::enable_shared_from_this<BuildMenuCreator> {
public:
    static constexpr const char* kModule = "build_menu_creator";
    BuildMenuCreator();  // captures trap_cost and monster_skull_cost

    void create_amulet_menu();
    void create_build_menu();
    void create_start_game_button();
    void create_amulet_next_button();
    void create_trap_next_button();
    void create_summon_next_button();
    void remove_all_menu();

    // Exports read by the room placer and the level library.
    Arr<Ref, 3> amulet_destruction, amulet_prosperity, amulet_madness;  // [1] selected, [2] normal, [3] placed
    Arr<Ref, 3> amulet;
    Ref amulet_next_button, trap_next_button, summon_next_button, start_button;
    Arr<Ref, 3> build_button_shadow;

    // The two lists that share the list window.
    enum class List { trap, summon };
    // The selected card: a trap kind's, or monster card k's (1 imp .. 6 headless).
    using Selection = std::variant<TrapKind, int>;
    // What waits for its confirm (or for a room): nothing, a trap or a monster.
    enum class Pending { none, trap, summon };

    // Read-only views for tools and tests.
    const Ref& build_button_open_look() const { return build_button_open; }
    const Ref& build_button_closed_look() const { return build_button_closed; }
    const Ref& summon_button_open_look() const { return summon_button_open; }
    const Ref& summon_button_closed_look() const { return summon_button_closed; }
    const Ref& list_window() const { return trap_summon_frame; }
    const Ref& action_button(int i) const { return action_buttons[i]; }
    const Ref& trap_card(int k, int look) const { return trap_cards[k][look]; }
    const Ref& trap_price_text(int k) const { return trap_price_texts[k]; }
    // Beside the trap dialog's two-way question: [1] what the recycle pays,
    // [2] what the repair costs.
    const Ref& dialog_note(int i) const { return dialog_notes[i]; }
    const Ref& monster_card(int k, int look) const { return monster_cards[k][look]; }
    const Ref& level_changer_arrow(int k, int look) const { return level_changer_arrows[k][look]; }
    const Ref& summon_level_text(int i) const { return summon_level_texts[i]; }
    const Ref& info_text(int i) const { return info_texts[i]; }
    const Ref& trap_portrait_image() const { return trap_portrait; }
    const Ref& monster_portrait_image() const { return monster_portrait; }
    const Opt<Selection>& selected() const { return selected_kind; }
    double captured_trap_price(int k) const { return trap_price[k]; }
    double captured_skull_price(int k) const { return summon_skull_price[k]; }
    Pending pending() const { return pending_; }
    bool answers_taps(List l) const { return closed_answers(l); }

    // Life and Attack of the monster info panel by kind and chosen level.
    struct PanelStats {
        int life, attack;
    };
    static PanelStats monster_panel_stats(int kind, int level);
    // The gold a recycle of the trap in slot s pays now (before the 0 floor).
    double recycle_refund(int slot) const;

private:
    // Amulet menu and start button.
    bool select_amulet(int k);
    void finish_amulet_phase();
    bool start_wave();
    void show_skip_button();

    // The shared forms of the two lists.
    void toggle(List l);
    void open_list(List l);
    void close_list(List l);
    void select_card(List l, int k);
    void create_action_buttons(List l);
    void drop_selection();
    void start_placement(List l);
    void create_next_button(List l);
    void confirm_placement(List l);
    void cancel_placement(List l);
    void show_info(List l);
    void close_info(List l);
    void remove_info_panel();
    void discard_pending();
    void remove_list_window();
    void refresh(List l);
    void make_cards(List l);
    void remove_cards(List l);
    void hide_cards(List l);
    bool list_open(List l) const;
    bool kind_available(List l, int k) const;
    int selected_index(List l) const;
    static List other(List l) { return l == List::trap ? List::summon : List::trap; }
    Ref& open_look(List l) { return l == List::trap ? build_button_open : summon_button_open; }
    Ref& closed_look(List l) { return l == List::trap ? build_button_closed : summon_button_closed; }
    bool closed_answers(List l) const { return l == List::trap ? build_answers_ : summon_answers_; }
    void set_answers(List l, bool on) { (l == List::trap ? build_answers_ : summon_answers_) = on; }

    // Trap list.
    void make_trap_cards();
    void refresh_trap_cards();
    void reset_trap_cards();
    void make_trap_panel(int k);
    void show_trap_price(int k);
    bool trap_available(int k) const;
    std::optional<int> free_trap_slot() const;
    void build_pending_trap();
    bool pending_trap_payable() const;
    bool pending_monster_payable() const;
    void drop_pending_trap();

    // Built traps: recycle and repair.
    bool on_built_trap_tap(const plat::Event& e);
    void show_trap_dialog(int slot, double refund);
    void make_recycle_question(int slot, double refund);
    void note_dialog_choices(int slot);
    std::function<void()> on_trap(int slot, void (BuildMenuCreator::*fn)(int));
    void make_dialog_question(const std::string& question, const plat::SheetRef& sheet,
                              std::function<void()> first, std::function<void()> second);
    void ask_recycle(int slot);
    void recycle_trap(int slot);
    void repair_trap(int slot);
    void close_trap_dialog(bool click);
    int slot_of(const Ref& image) const;

    // Summon list.
    void make_summon_cards();
    void make_level_texts(int k, bool skull_too);
    void show_arrows_by_level(int k);
    void refresh_summon_list();
    void step_summon_level(int k, int step);
    bool monster_available(int k, double skull_price) const;
    void make_monster_panel(int k);
    void summon_pending_monster();
    void drop_pending_monster();

    // Listener that runs `fn` on this module while it is still loaded.
    plat::Listener guarded(std::function<bool(BuildMenuCreator&, const plat::Event&)> fn);
    std::function<void()> guarded_call(std::function<void(BuildMenuCreator&)> fn);

    // Module state.
    Ref build_button_open, build_button_closed, summon_button_open, summon_button_closed;
    bool build_answers_ = true, summon_answers_ = true;  // the closed looks' taps given or withdrawn
    Arr<Ref, 9> info_texts;
    Ref trap_nametag, trap_portrait, monster_nametag, monster_portrait;
    Arr<Arr<Ref, 4>, 10> trap_cards;
    Arr<Ref, 10> trap_price_texts;  // each card's gold price, over its looks
    Arr<Ref, 2> dialog_notes;
    Arr<Arr<Ref, 3>, 6> monster_cards;
    Arr<Arr<Ref, 4>, 6> level_changer_arrows;
    Arr<Ref, 18> summon_level_texts;
    Ref trap_summon_frame;
    Arr<Ref, 4> action_buttons;  // [1] place, [2] info, [3] back, [4] cancel
    Opt<Selection> selected_kind;
    Arr<double, 10> trap_price{};
    Arr<double, 6> summon_skull_price{};
    Arr<Ref, 20> trap_removal_sprites;
    bool trap_full_health = false;
    Pending pending_ = Pending::none;
    bool skip_armed_ = false;

    plat::SheetRef build_button_sheet, amulet_button_sheet, confirm_box_sheet, confirm_box_trap_sheet,
        trap_removal_sheet, skip_button_sheet;
    plat::Sequence unbreak_sequence, trap_remove_fx_sequence;
};

}  // namespace castle
