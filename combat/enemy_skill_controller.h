// A caster's spell at an amulet: its sound, its magic cost and its effect
// animation, shown once. Loaded as module "enemy_skill_controller" with the
// amulet hits; it holds no level state and stays loaded.
#pragma once

#include <array>

#include "combat/caster_spells.h"
#include "state/game_state.h"

namespace castle {

class EnemySkillController {
public:
    static constexpr const char* kModule = "enemy_skill_controller";

    EnemySkillController();

    // Visitor i casts: the effect centres on (x, y) and lives in
    // enemy_skill_fx[i] until its one run is over. An unknown spell does
    // nothing.
    void enemy_skill_function(int i, double x, double y);

private:
    std::array<plat::SheetRef, kCasterSpells.size()> sheets_;
    std::vector<plat::Sequence> effect_;
};

}  // namespace castle
