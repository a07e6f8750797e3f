#include "levels/common/wave_steps.h"

#include "levels/common/shell_bridge.h"
#include "levels/common/wave_scope.h"
#include "state/game_state.h"
#include "support/level_controller_shared_library.h"
#include "support/textbox_creator.h"
#include "support/trap_creation_and_collision.h"

namespace castle {

namespace {

std::shared_ptr<LevelControllerSharedLibrary> lib() {
    return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
}

}  // namespace

void magic_window_step(int n, bool latch_clears, bool& latch) {
    auto& s = gs();
    bool attacking = false;
    for (int i = 1; i <= n; ++i)
        if (s.enemy[i] && s.enemy[i]->sequence() == "attack") attacking = true;
    if (attacking) {
        if (!latch) {
            s.enemy_tap_blocker.fill(false);
            latch = true;
        }
        lib()->magic_controller_enabler();
    } else if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
        lib()->magic_controller_disabler();
        if (latch_clears) latch = false;
        s.magic_enabler.fill(false);
    }
}

bool wave_end_step(int n) {
    auto& s = gs();
    if (s.enemy_number != 0) return false;
    // The wave's pending steps end with it; what follows belongs to the
    // build phase.
    end_wave_scope();
    plat::ScopeGuard outside(plat::kRootScope);
    if (s.monster.sprite && s.monster_healthbar.health.value_or(0) > 0) {
        plat::cancel_tweens(s.monster.sprite);
        return_monster_to_post();
    }
    lib()->remove_ui_bar(n);
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    traps->close_door_end_wave();
    traps->transform_trap_to_normal();
    s.game_state = "wave_result";
    auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    for (int i = 1; i <= n; ++i) {
        boxes->remove_textbox_enemy(i);
        plat::remove(s.enemy[i]);
        plat::remove(s.enemy_fatality_body[i]);
        s.enemy_timer[i] = {};
    }
    // No event of this wave reaches the next one.
    for (auto* flags : {&s.enemy_monster_conclusion, &s.amulet_conclusion, &s.trap_conclusion, &s.game_over_parallel,
                        &s.amulet_group_id, &s.locked_door_scenario})
        flags->fill(false);
    s.group2_waits_for_join = false;
    return true;
}

}  // namespace castle
