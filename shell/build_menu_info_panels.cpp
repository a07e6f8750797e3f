// The info panels of a selected trap or monster card.
#include "shell/build_menu_creator.h"

#include "shell/build_menu_kinds.h"
#include "shell/build_menu_parts.h"
#include "state/sound_keys.h"

namespace castle {

using namespace build_menu;

namespace {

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

}  // namespace

void BuildMenuCreator::show_info(List l) {
    const int k = selected_index(l);
    if (!k) return;
    play(sounds::kClick);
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
    play(sounds::kClick);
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

}  // namespace castle
