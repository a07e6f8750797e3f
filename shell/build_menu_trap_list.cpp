// The trap list: its cards and prices, and a confirmed trap's building.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_kinds.h"
#include "shell/build_menu_parts.h"
#include "shell/build_menu_services.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

namespace {


// A trap card's price sits in its price band, right of the coin.
constexpr double kPriceDx = 14, kPriceDy = 79;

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

void BuildMenuCreator::build_pending_trap() {
    auto& s = gs();
    const int k = *trap_kind_of(*s.trap_dummy.trap_name);
    const int slot = *free_trap_slot();
    play(sounds::kClick);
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

}  // namespace castle
