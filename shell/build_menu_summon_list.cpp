// The summon list: its cards and level changers, and a confirmed
// monster's summoning.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_kinds.h"
#include "shell/build_menu_parts.h"
#include "shell/build_menu_services.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

// Blood or skulls equal to the price are enough. Only one monster can stand at a time, so an
// existing sprite rules out all six cards.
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
        // The sheet holds three frames per kind, in the order normal, selected, unavailable: kind
        // 2 uses frames 4 to 6.
        for (int i = 1; i <= 3; ++i) card[i] = frame_at(cards, 3 * k - 3 + i, 294, 245, kind.card_x, kind.card_y);
        for (auto& look : card) look->name = "summon_card[" + std::to_string(k) + "]";
        for (int i : {1, 2}) card[i]->on_tap(guarded([k](BuildMenuCreator& m, const plat::Event&) {
            m.select_card(List::summon, k);
            return true;
        }));

        auto& arrow = level_changer_arrows[k];
        for (int i = 1; i <= 4; ++i) {
            // Odd looks belong to the decrease side and even ones to the increase side; 1 and 2
            // are the working arrows, 3 and 4 their disabled forms in the same places.
            arrow[i] = frame_at(arrows, i, 43, 58, i % 2 == 1 ? kind.decrease_x : kind.increase_x, kind.arrow_y);
            arrow[i]->num = k;
            // Both forms of an arrow share a name: looks 1 and 3 end in [1], looks 2 and 4 in [2].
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

// Each kind owns three text slots, for level, blood price and skull price: kind 2 uses 4, 5 and 6.
// The skull price does not depend on the level, so a level step leaves its text alone.
void BuildMenuCreator::make_level_texts(int k, bool skull_too) {
    const auto& kind = monster_kind(k);
    const int c = chosen_level(k);
    summon_level_texts[3 * k - 2] = text_at(num(c), kind.figures_x, kind.level_y, 20);
    summon_level_texts[3 * k - 1] = text_at(num(blood_price(k, c)), kind.figures_x, kind.blood_y, 20);
    if (skull_too) summon_level_texts[3 * k] = text_at(num(gs().monster_skull_cost[k]), kind.figures_x, kind.skull_y, 20);
}

void BuildMenuCreator::show_arrows_by_level(int k) {
    const int c = chosen_level(k);
    auto& a = level_changer_arrows[k];
    // At level 1 with level 3 reached, the decrease arrow is disabled and the increase arrow
    // works.
    const bool down = c > 1, up = c < highest_level(k);
    show(a[1], down);
    show(a[3], !down);
    show(a[2], up);
    show(a[4], !up);
}

void BuildMenuCreator::step_summon_level(int k, int step) {
    auto& s = gs();
    play(sounds::kClick);
    // The old texts go before make_level_texts puts new ones into the same slots.
    plat::remove(summon_level_texts[3 * k - 2]);
    plat::remove(summon_level_texts[3 * k - 1]);
    s.monster_current_level[k] = std::clamp(s.monster_current_level[k] + step, 1, highest_level(k));
    make_level_texts(k, false);
    show_arrows_by_level(k);

    auto& card = monster_cards[k];
    const bool ok = monster_available(k, s.monster_skull_cost[k]);
    // Only a card shown as unavailable is turned back to normal; a selected one keeps its look and
    // its selection.
    if (step < 0 && ok && shown(card[3])) {
        hide(card[3]);
        show(card[1]);
    }
    if (step > 0 && !ok) {
        // Tested before the looks are hidden. The selection is dropped only if it was on this
        // card, so one on another card survives.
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
        // The selected look is hidden too, so after a refresh a card is either normal or
        // unavailable.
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

// The pending monster must have a kind and a sprite, as both are used unchecked here;
// confirm_placement makes sure of that through pending_monster_payable.
void BuildMenuCreator::summon_pending_monster() {
    auto& s = gs();
    const int k = *monster_kind_of(*s.monster.kind);
    const int level = chosen_level(k);
    // Both prices are kept, because the loss effects below need the same amounts that are
    // deducted.
    const double blood = blood_price(k, level);
    const double skulls = s.monster_skull_cost[k];
    play(sounds::kClick);
    set_answers(List::trap, true);
    Ref sprite = s.monster.sprite;
    sprite->alpha = 1;
    s.build_window = false;
    show(start_button);
    sprite->set_sequence(to_string(Seq::Summoned));
    sprite->play();
    sprite->bloom = true;
    sprite->bloom_params = {{"blur_x", 16}, {"blur_y", 4}, {"strength", 0.8}};
    // Once the summoning sequence has ended, the sprite goes over to standby and loses its glow.
    sprite->on_sprite([](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        e.target->set_sequence(to_string(Seq::Standby));
        e.target->play();
        e.target->bloom = false;
        e.target->bloom_params = nullptr;
        return false;
    });
    // Deducted before the redraws, since the counters are drawn from the game state.
    s.magic_blood -= blood;
    s.skull -= skulls;
    // The monster keeps the level it was paid for, whatever the level
    // changer shows later.
    s.monster_summoned_level = level;
    play(sounds::kSummon);
    build_menu_counters().redraw_blood();
    build_menu_counters().redraw_skull();
    build_menu_counters().reduce_blood_fx(blood);
    build_menu_counters().reduce_skull_fx(skulls);
    // Entry 1 stays with the summoned monster, whereas drop_pending_monster removes it as well.
    for (int i : {2, 3, 5, 6}) plat::remove(s.monster[i]);
}

void BuildMenuCreator::drop_pending_monster() {
    auto& s = gs();
    // Before a room is chosen there may be no sprite yet, and then nothing needs dropping.
    if (!s.monster.sprite) return;
    for (int i : {1, 2, 3, 5, 6}) plat::remove(s.monster[i]);
    s.monster.kind.reset();
    s.room_container_monster.reset();
}

}  // namespace castle
