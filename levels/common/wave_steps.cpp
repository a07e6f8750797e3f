#include "levels/common/wave_steps.h"

#include "levels/common/intro_end.h"
#include "levels/common/shell_bridge.h"
#include "levels/common/wave_scope.h"
#include "state/game_state.h"
#include "rules/castle_layout.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle {

namespace {

std::shared_ptr<LevelControllerSharedLibrary> lib() {
    return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
}

}  // namespace

void intro_skip_step(const IntroSkip& skip) {
    auto& s = gs();
    if (!s.intro_skipped) return;
    s.intro_skipped = false;
    // A skip is honoured once, while the intro is under way.
    if (!intro_under_way()) return;

    Ref fader = plat::new_rect({}, layout::W / 2, layout::H / 2, layout::W, layout::H);
    fader->fill = {0, 0, 0};
    fader->alpha = 0;
    fader->on_tap([](const plat::Event&) { return true; });
    fader->on_touch([](const plat::Event&) { return true; });
    s.screen_fader = fader;
    plat::tween(fader, {.alpha = 1.0, .time = IntroSkip::kFadeMs, .on_complete = [fader, skip] {
                            auto& st = gs();
                            plat::remove(st.skip_button);
                            auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
                            for (int i = 1; i <= skip.n; ++i) {
                                const Ref& o = st.enemy[i];
                                if (!o) continue;
                                // Magic bars exist for casters only.
                                for (const Ref* bar : {&st.enemy_healthbar_frame[i], &st.enemy_healthbar[i],
                                                       &st.enemy_magicbar_frame[i], &st.enemy_magicbar[i]})
                                    if (*bar) {
                                        plat::cancel_tweens(*bar);
                                        (*bar)->alpha = 1;
                                    }
                                // Drawn by what stands in his room as the skip
                                // began: his walk, lines and place are its own.
                                if (drawn_in_room(i)) continue;
                                plat::cancel_tweens(o);
                                plat::cancel(st.enemy_timer[i]);
                                st.enemy_timer[i] = {};
                                if (st.enemy_text[i]) boxes->remove_textbox_enemy(i);
                                o->y = kGroundY;
                                poses().show(i, Seq::Standby);
                                o->x = skip.places[static_cast<size_t>(i - 1)].x;
                                set_facing(i, skip.places[static_cast<size_t>(i - 1)].facing);
                            }
                            // A cast cut short never reaches its end.
                            if (skip.skill_fx == SkipFx::removed) plat::remove(st.enemy_skill_fx[1]);
                            if (skip.at_black) skip.at_black();
                            plat::tween(fader, {.alpha = 0.0,
                                                .time = IntroSkip::kFadeMs,
                                                .on_complete = [fader, skip]() mutable {
                                                    skip.hand_over();
                                                    plat::remove(fader);
                                                    plat::remove(gs().screen_fader);
                                                }});
                        }});
}

void magic_window_step(int n, MagicLatch rule, bool& latch) {
    auto& s = gs();
    if (poses().any_shows(Seq::Attack, n)) {
        if (!latch) {
            s.enemy_tap_blocker.fill(false);
            latch = true;
        }
        lib()->magic_controller_enabler();
    } else if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
        lib()->magic_controller_disabler();
        if (rule == MagicLatch::clears_with_window) latch = false;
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
    s.game_state = Phase::WaveResult;
    plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->close_panel();
    auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    for (int i = 1; i <= n; ++i) {
        // The last words of those who fell last are seen over the result;
        // they go at their time, or when the player leaves the result.
        if (!lib()->visitor_falls().says_last_words(i)) boxes->remove_textbox_enemy(i);
        plat::remove(s.enemy[i]);
        plat::remove(s.enemy_fatality_body[i]);
        s.enemy_timer[i] = {};
    }
    // No amulet's draw of this wave reaches the result or the build phase.
    groups::forget_amulet_draws();
    groups::stop_waiting_for_join();
    return true;
}

}  // namespace castle
