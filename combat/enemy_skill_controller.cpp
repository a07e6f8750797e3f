/*
 * Casts a visitor's spell: finds its row by the word in the game state, plays its sound, charges
 * its magic and runs a 20-frame, one-second effect that removes itself at its end. The constructor
 * builds the sheets once, in row order, and each cast reuses them.
 */
#include "combat/enemy_skill_controller.h"

namespace castle {

namespace {
constexpr const char* kDir = "assets/graphics/gameplay/magic_spritesheets/";
constexpr int kEffectFrames = 20;
constexpr double kEffectMs = 1000;
}  // namespace

EnemySkillController::EnemySkillController()
    : effect_{{.name = to_string(Seq::EnemySkillFx), .start = 1, .count = kEffectFrames, .time = kEffectMs,
               .loop_count = 1}} {
    for (size_t k = 0; k < sheets_.size(); ++k) {
        const CasterSpellRow& sp = kCasterSpells[k];
        sheets_[k] = plat::make_sheet(std::string(kDir) + sp.sheet, sp.frame_width, sp.frame_height, kEffectFrames,
                                      sp.frame_width * kEffectFrames, sp.frame_height);
    }
}

void EnemySkillController::enemy_skill_function(int i, double x, double y) {
    GameState& s = gs();
    const auto& type = s.enemy_skill_type[i];
    const CasterSpellRow* spell = type ? caster_spell(*type) : nullptr;
    if (!spell) return;
    const int k = number_of(spell->spell);

    plat::play_sound(spell->sound);
    // The cost is indexed by the spell's number, the sheet by that number less one: ice takes cost
    // 2 and sheet 1. Unset magic counts as 0.
    s.enemy_currentMP[i] = s.enemy_currentMP[i].value_or(0) - s.enemy_skill_MP_cost[static_cast<size_t>(k)];

    const Ref& caster = s.enemy[i];
    Ref fx = plat::new_sprite(caster ? caster->parent() : Ref{}, sheets_[static_cast<size_t>(k - 1)], effect_);
    fx->x = x;
    fx->y = y;
    // The end handler captures nothing, so the sprite itself carries the visitor's number that
    // leads back to its slot.
    fx->num = i;
    fx->play();
    s.enemy_skill_fx[i] = fx;
    fx->on_sprite([](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        Ref self = e.target;
        // The slot is shared with the levels' own effects: empty it only
        // while it still holds this one.
        Ref& slot = gs().enemy_skill_fx[static_cast<size_t>(self->num)];
        if (slot == self) slot.reset();
        self->remove();
        return true;
    });
}

}  // namespace castle
