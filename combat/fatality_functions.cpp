/*
 * Shows a visitor killed by a trap as a dying body. kill_animation picks the sheet, table and
 * sequence from the trap and the visitor's sprite name and type; the body is then put where the
 * visitor stands and, for some kills, gets a blood splatter that removes itself when its run ends.
 * Bodies stay in the game state until the same visitor's next one or memory_cleanup.
 */
#include "combat/fatality_functions.h"

#include <algorithm>

namespace castle {

FatalityFunctions::FatalityFunctions() : tables_(all_sequence_tables()) {}

const SequenceTable* FatalityFunctions::table(const std::string& name) const {
    for (const auto& t : tables_)
        if (t.name == name) return t.table.get();
    return nullptr;
}

void FatalityFunctions::enemy_fatality(int i) {
    GameState& s = gs();
    const auto anim = kill_animation(s.enemy_killed_by[i], s.enemy_sprite_name[i], s.enemy_sprite_type[i]);
    // These checks come before the old body is removed, so a kill with no animation, a visitor
    // already gone or an unknown table changes nothing.
    if (!anim || !s.enemy[i]) return;
    const SequenceTable* seqs = table(anim->table);
    if (!seqs) return;

    // Every kill has a sheet of its own; nothing is shared between bodies.
    auto sheet = plat::make_sheet(anim->sheet, anim->frame_width, anim->frame_height, anim->frame_count,
                                  anim->sheet_width, anim->sheet_height);
    Ref& body = s.enemy_fatality_body[i];
    plat::remove(body);  // one body per visitor
    body = plat::new_sprite({}, sheet, *seqs);
    if (!anim->sequence.empty()) body->set_sequence(anim->sequence);
    place_fatality_body(i);
    // Must follow place_fatality_body, which sets y outright and would wipe the offset; the
    // splatter below copies the shifted position.
    body->y += anim->y_offset;
    if (anim->blood_splatter) blood_splatter(body);
    if (!anim->sound.empty()) plat::play_sound(anim->sound);
}

void FatalityFunctions::place_fatality_body(int i) {
    GameState& s = gs();
    const Ref& body = s.enemy_fatality_body[i];
    const Ref& e = s.enemy[i];
    body->x = e->x;
    body->y = e->y;
    body->xscale = e->xscale;
    body->play();
}

void FatalityFunctions::blood_splatter(const Ref& body) {
    const Grid& g = blood_fx_grid;
    auto sheet = plat::make_sheet(kBloodSheet, g.frame_width, g.frame_height, g.frame_count, g.sheet_width,
                                  g.sheet_height);
    Ref splat = plat::new_sprite({}, sheet, *table("blood_splatter_sequenceData"));
    splat->x = body->x;
    splat->y = body->y;
    splat->play();
    splat->on_sprite([](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        Ref(e.target)->remove();
        return true;
    });
    // Drops entries that have gone null, so the list does not grow with every kill.
    std::erase_if(splatters_, [](const Ref& r) { return !r; });
    splatters_.push_back(splat);
}

size_t FatalityFunctions::running_splatters() {
    std::erase_if(splatters_, [](const Ref& r) { return !r; });
    return splatters_.size();
}

void FatalityFunctions::memory_cleanup() {
    GameState& s = gs();
    for (Ref& body : s.enemy_fatality_body) plat::remove(body);
    for (Ref& splat : splatters_) plat::remove(splat);
    splatters_.clear();
}

}  // namespace castle
