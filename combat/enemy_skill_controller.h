// A caster's spell at an amulet: its sound, its magic cost and its effect
// animation, shown once. Loaded as module "enemy_skill_controller" with the
// amulet hits; it holds no level state and stays loaded.
#pragma once

#include <array>

#include "state/game_state.h"

namespace castle {

class EnemySkillController {
public:
    static constexpr const char* kModule = "enemy_skill_controller";

    struct Spell {
        const char* word;    // enemy_skill_type
        int number;          // enemy_skill_type_num, index of enemy_skill_MP_cost
        const char* sound;   // sound key
        const char* sheet;
        int frame_width, frame_height;
    };
    static const std::array<Spell, 6>& spells();

    EnemySkillController();

    // Visitor i casts: the effect centres on (x, y) and lives in
    // enemy_skill_fx[i] until its one run is over. An unknown spell does
    // nothing.
    void enemy_skill_function(int i, double x, double y);

private:
    std::array<plat::SheetRef, 6> sheets_;
    std::vector<plat::Sequence> effect_;
};

}  // namespace castle
