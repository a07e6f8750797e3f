// A built trap's dialog: recycle it for gold, or repair it with blood.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_kinds.h"
#include "shell/build_menu_parts.h"
#include "shell/build_menu_services.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

namespace {

// The trap dialog fills the strip under the ground floor between its end
// buttons (a placement's BACK, START), which stay free to tap: the dialog
// may stay up through a placement. Its notes stand beside their buttons,
// on the question's side.
constexpr double kDialogLeft = screen::kBackButtonX + screen::kStripButtonW / 2 + screen::kStripGap;
// Both edges are worked out from button centres: half a button's width reaches its side, and the
// strip gap keeps the dialog off it.
constexpr double kDialogRight = screen::kNextButtonX - screen::kStripButtonW / 2 - screen::kStripGap;
constexpr double kDialogButtonY = screen::kBottomButtonY, kDialogButtonHalfW = 204 / 2.0;
constexpr double kDialogLeftButtonX = kDialogLeft + 8 + kDialogButtonHalfW;
constexpr double kDialogRightButtonX = kDialogRight - 8 - kDialogButtonHalfW;
// Below the minimum size, note_dialog_choices breaks the question into two lines instead of
// shrinking it further.
constexpr double kDialogNoteGap = 12, kDialogNoteSize = 18, kDialogQuestionSize = 24, kDialogQuestionMinSize = 20;

}  // namespace

// Slots count from 1, so 0 is free to mean that no standing trap owns the image.
int BuildMenuCreator::slot_of(const Ref& image) const {
    for (int s = 1; s <= 20; ++s)
        if (gs().trap[s] && gs().trap[s].image == image) return s;
    return 0;
}

// Pays the price in proportion to health, less 30% of the price. At a price of 100, full health
// gives 70 and half health gives 20; below 30% the result is negative, so callers clamp or test
// it. A trap with no recorded health counts as full.
double BuildMenuCreator::recycle_refund(int slot) const {
    const auto& s = gs();
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k) return 0;
    const double max = s.trap_healthpointmax[*k];
    const double hp = s.trap_currentHP[slot].value_or(max);
    return plat::round_half_up(hp / max * trap_price[*k] - 0.3 * trap_price[*k]);
}

// A trap without a health bar is recycled on the tap itself, with no question; one with a bar gets
// the dialog.
bool BuildMenuCreator::on_built_trap_tap(const plat::Event& e) {
    auto& s = gs();
    if (s.game_state != kBuildPhase || summon_next_button) return false;
    const int slot = slot_of(e.target);
    if (!slot) return false;
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k) return false;
    // Must be set before show_trap_dialog, which reads it to decide whether repair is offered.
    if (*k <= 9) trap_full_health = s.trap_currentHP[slot] == s.trap_healthpointmax[*k];
    if (s.trap_healthbar_frame[slot]) {
        show_trap_dialog(slot, recycle_refund(slot));
        return false;
    }
    recycle_trap(slot);
    return true;
}

// The first action goes to the right button and the second to the left. An open window is kept and
// its contents are replaced, so one question can follow another in place.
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
    // Notes belong to the question before; the recycle question has none of its own, so they would
    // otherwise stay beside its buttons.
    remove_all(dialog_notes);
    s.confirmation_text = text_at(question, (kDialogLeft + kDialogRight) / 2, kDialogButtonY, kDialogQuestionSize);
    s.confirmation_button[1] = push_button(sheet, 1, 2, kDialogRightButtonX, kDialogButtonY, std::move(first));
    s.confirmation_button[2] = push_button(sheet, 3, 4, kDialogLeftButtonX, kDialogButtonY, std::move(second));
    for (int i : {1, 2}) s.confirmation_button[i]->name = "confirmation_button[" + std::to_string(i) + "]";
}

// The dialog's buttons act on the trap of the tap that made them, while it
// still stands in its slot.
std::function<void()> BuildMenuCreator::on_trap(int slot, void (BuildMenuCreator::*fn)(int)) {
    // The image is captured when the button is made and compared when it is tapped. A newer trap
    // in the same slot has another image, so an old button does nothing to it.
    return guarded_call([slot, image = gs().trap[slot].image, fn](BuildMenuCreator& m) {
        if (image && gs().trap[slot].image == image) (m.*fn)(slot);
    });
}

void BuildMenuCreator::show_trap_dialog(int slot, double refund) {
    const auto& s = gs();
    // Repair is offered when it is unlocked, the blood covers its cost, the kind is not
    // BloodHarvest and the trap is damaged. Otherwise the recycle question comes up directly.
    const bool repair = s.magic_unbreak_unlocked && s.magic_blood >= s.magic_blood_cost[4] &&
                        s.trap[slot].trap_name != TrapKind::BloodHarvest && !trap_full_health;
    if (repair) {
        // Recycling leads on to a second question that names the amount; repairing acts at once.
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
    // Worked out afresh, since repair_trap calls this again after the health, and so the refund,
    // has risen.
    const double refund = recycle_refund(slot);
    remove_all(dialog_notes);
    const std::string pays = "+" + num(refund > 0 ? refund : 0) + " Gold";
    // The note is placed by its left end, so its estimated width is subtracted to make it finish
    // one gap short of the button.
    const double pays_left =
        kDialogRightButtonX - kDialogButtonHalfW - kDialogNoteGap - plat::text_width_estimate(pays, kDialogNoteSize);
    dialog_notes[1] = left_text(pays, pays_left, kDialogButtonY, kGold, 0, kDialogNoteSize);
    dialog_notes[2] = left_text("-" + num(gs().magic_blood_cost[4]) + " Blood",
                                kDialogLeftButtonX + kDialogButtonHalfW + kDialogNoteGap, kDialogButtonY, kBloodRed, 0,
                                kDialogNoteSize);
    // The question keeps clear of the notes: on two even lines where one
    // line would have to be too small to read.
    Ref& question = gs().confirmation_text;
    // The question is centred on its x, so the nearer note limits both sides: with 150 free on the
    // left and 120 on the right, the room is 240.
    const double room = 2 * std::min(pays_left - kDialogNoteGap - question->x,
                                      question->x - dialog_notes[2]->bounds().xMax - kDialogNoteGap);
    const std::string words = question->text();
    if (plat::text_width_estimate(words, question->font_size) <= room) return;
    // The width at size 1 gives the largest whole size that fits on one line: room 300 and unit
    // width 14 give 21, which is kept, while unit width 16 gives 18, which is under the minimum
    // and leads to two lines.
    double size = std::floor(room / plat::text_width_estimate(words, 1));
    double wrap = 0;
    if (size < kDialogQuestionMinSize) {
        // The largest whole size at which two lines fit the strip's height.
        size = std::floor((H - screen::kBottomStripTop) / (2 * plat::text_line_height(1)));
        // Half the full width is the least that two lines could need. Words seldom break exactly
        // there, so the width grows in half-size steps until the layout has no more than two
        // lines.
        wrap = plat::text_width_estimate(words, size) / 2;
        while (plat::layout_text(words, size, wrap).size() > 2) wrap += size / 2;
        double widest = 0;
        for (const auto& line : plat::layout_text(words, size, wrap))
            widest = std::max(widest, plat::text_width_estimate(line, size));
        // Shrinks the wrap width to the longer line, so the text's box is no wider than its words.
        wrap = widest;
    }
    question->font_size = size;
    question->wrap_width = wrap;
    question->set_text(words);
}

// The text shows a negative refund as 0. The amount is not passed on to the confirm: recycle_trap
// works it out again.
void BuildMenuCreator::make_recycle_question(int slot, double refund) {
    make_dialog_question("Recycle this trap and receive " + num(refund > 0 ? refund : 0) + " Gold?",
                         confirm_box_sheet, on_trap(slot, &BuildMenuCreator::recycle_trap),
                         guarded_call([](BuildMenuCreator& m) { m.close_trap_dialog(true); }));
}

// The refund of the trap's health at this moment: the amount a confirm pays.
void BuildMenuCreator::ask_recycle(int slot) { make_recycle_question(slot, recycle_refund(slot)); }

void BuildMenuCreator::recycle_trap(int slot) {
    auto& s = gs();
    // A reference into the slot, so the position, name and room must be read before the slot is
    // cleared at the end.
    auto& t = s.trap[slot];
    const auto k = trap_kind_of(t.trap_name);
    if (!k) return;
    play(sounds::kTrapRecycle);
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
        // Gold stops at kGoldCap, while the effect is given the whole amount: 10 below the cap, a
        // refund of 70 adds 10 and shows 70.
        s.gold = s.gold + amount <= kGoldCap ? s.gold + amount : kGoldCap;
        build_menu_counters().increase_gold_fx(amount);
    };
    // The bar frame tells whether the trap has been through a wave start. Without one, the full
    // price comes back, which undoes a purchase made in this build phase. This test must come
    // before the frame is removed below.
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
    // Frees the room for another trap. Room 0 means the trap was built without a room, so there is
    // no entry to clear.
    if (room >= 1 && room <= 25) s.room_container[room].reset();
}

// Adds a share of the maximum health for one blood payment. With a maximum of 200 and a ratio of
// 0.3 the gain is 60: health 100 becomes 160, and health 150 stops at 200 and marks the trap full.
void BuildMenuCreator::repair_trap(int slot) {
    auto& s = gs();
    const auto k = trap_kind_of(s.trap[slot].trap_name);
    if (!k || trap_kind(*k).repair_ratio <= 0) return;
    // Checked again: the blood may have gone on a summon since the dialog opened.
    if (s.magic_blood < s.magic_blood_cost[4]) {
        close_trap_dialog(true);
        return;
    }
    play(sounds::kTrapRepair);
    const double max = s.trap_healthpointmax[*k];
    const double gain = trap_kind(*k).repair_ratio * max;
    auto& hp = s.trap_currentHP[slot];
    if (hp.value_or(max) + gain >= max) {
        hp = max;
        trap_full_health = true;
    } else {
        // Health has a value here, because an empty one counts as the maximum and takes the branch
        // above.
        hp = *hp + gain;
    }
    if (s.trap_healthbar[slot]) {
        // A full bar is 40 wide, so 160 of 200 health gives 32. Above 15, which is 37.5% health,
        // the bar turns white.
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
    // The dialog stays up while another repair is both affordable and needed, with its refund note
    // brought up to date.
    if (s.magic_blood < s.magic_blood_cost[4] || trap_full_health) close_trap_dialog(true);
    else note_dialog_choices(slot);
}

// Takes down all the parts that make_dialog_question and note_dialog_choices put up; click adds
// the sound.
void BuildMenuCreator::close_trap_dialog(bool click) {
    auto& s = gs();
    if (click) play(sounds::kClick);
    plat::remove(s.confirmation_window);
    remove_all(s.confirmation_button);
    plat::remove(s.confirmation_text);
    remove_all(dialog_notes);
}

}  // namespace castle
