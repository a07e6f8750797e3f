#include "levels/level_14/level_14_revival.h"

#include "combat/create_health_bar.h"
#include "levels/common/script.h"
#include "levels/level_14/level_14_scenario.h"
#include "levels/level_14/level_14_wave_4_lines.h"
#include "movement/groups.h"
#include "state/sound_keys.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::level_14 {

namespace {

using namespace script;
namespace l = level_14_lines::w4;
constexpr double W = layout::W;
constexpr double H = layout::H;

std::shared_ptr<Level14Scenario> scenario() {
    if (!plat::module_loaded(Level14Scenario::kModule)) return nullptr;
    return plat::load_module<Level14Scenario>(Level14Scenario::kModule);
}

// Is the revival `id` still the one under way, with its high priest alive
// in a running wave?
bool current(int id) {
    auto sc = scenario();
    return sc && sc->revival_running && sc->revival_id == id && is_alive(1) && gs().enemy[2] &&
           gs().game_state == Phase::LevelRunning;
}

void remove_flash() {
    auto& s = gs();
    if (auto sc = scenario(); sc && sc->revival_flash && s.screen_fader == sc->revival_flash) {
        plat::cancel_tweens(s.screen_fader);
        plat::remove(s.screen_fader);
    }
    if (auto sc = scenario()) plat::remove(sc->revival_flash);
}

// The revived pair talks, then walks on as one.
void after_flash(int id) {
    const LineOpts o{.ms = kRevivalLineMs, .slot = 1, .wrap = kBubbleWrap};
    run({line(2, says(l::kWhereAmI), o), line(1, says(l::kCrossBrought), o), line(2, says(l::kWasIDead), o),
         line(1, says(l::kConfirm), o)},
        [id] {
            auto sc = scenario();
            if (!sc || sc->revival_id != id || !sc->revival_running) return;
            sc->revival_running = false;
            sc->resurrection_latch = true;
            // Whoever has fallen since stays fallen.
            if (is_alive(1)) poses().show(1, Seq::Standby);
            // Kneeling turned them to the body; they set off the way the room
            // goes, or the way the high priest faces, fallen since or not.
            groups::hand_back({1, 2}, 1, {.facing_of = 1});
        });
}

// At white: the priest stands again, whole, where he fell.
void revive(int id) {
    auto& s = gs();
    // Raised first: a body takes no pose.
    s.enemy_status[2] = Status::Panic;
    plat::load_module<CreateHealthBar>(CreateHealthBar::kModule)->create_enemy2_health_bar();
    for (Ref* bar :
         {&s.enemy_healthbar_frame[2], &s.enemy_healthbar[2], &s.enemy_magicbar_frame[2], &s.enemy_magicbar[2]})
        if (*bar) (*bar)->alpha = 1;
    Ref o = s.enemy[2];
    o->visible = true;
    o->alpha = 1;
    poses().show(2, Seq::Standby);
    set_facing(2, facing(1) == 1 ? -1 : 1);
    plat::remove(s.enemy_fatality_body[2]);
    // His next death is his own, not a replay of the first one's kill.
    s.enemy_killed_by[2] = std::nullopt;
    s.enemy_number += 1;
    groups::member_revived(1);
    // He stands beside the high priest, in his room (the join cleared the
    // body's), and walks with him from there.
    s.enemy_room_pos[2] = s.enemy_room_pos[1];
    plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->attach_stat_taps(2);
    (void)id;
}

void flash(int id) {
    auto sc = scenario();
    auto& s = gs();
    plat::remove(sc->revive_effect);
    plat::remove(s.enemy_skill_fx[1]);
    // No listeners: taps pass through the light.
    Ref fader = plat::new_rect({}, W / 2, H / 2, W, H);
    fader->fill = {1, 1, 1};
    fader->alpha = 0;
    plat::remove(s.screen_fader);
    s.screen_fader = fader;
    sc->revival_flash = fader;
    plat::play_sound_if_known(sounds::kRevivalFlash);
    plat::tween(fader, {.alpha = 1.0, .time = kFlashMs, .on_complete = [id, fader] {
                            if (!current(id)) {
                                abort_revival();
                                return;
                            }
                            revive(id);
                            plat::tween(fader, {.alpha = 0.0,
                                                .time = kFlashMs,
                                                .on_complete = [id] {
                                                    remove_flash();
                                                    if (auto s2 = scenario(); s2 && s2->revival_id == id) after_flash(id);
                                                }});
                        }});
}

void effect(int id) {
    auto sc = scenario();
    auto& s = gs();
    plat::play_sound_if_known(sounds::kRevival);
    const plat::SheetRef sheet = plat::make_sheet("assets/graphics/gameplay/magic_spritesheets/revive.png", 56, 102,
                                                  20, 1120, 102);
    Ref fx = plat::new_sprite(s.screenGroup, sheet,
                              {plat::Sequence{.name = to_string(Seq::EnemySkillFx),
                                              .start = 1,
                                              .count = 20,
                                              .time = kReviveEffectMs,
                                              .loop_count = 1}});
    fx->x = s.enemy[2]->x;
    fx->y = s.enemy[2]->y - 20;
    fx->set_sequence(to_string(Seq::EnemySkillFx));
    fx->play();
    sc->revive_effect = fx;
    fx->on_sprite([id](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        if (!current(id)) abort_revival();
        else flash(id);
        return false;
    });
}

}  // namespace

void start_revival() {
    auto sc = scenario();
    if (!sc) return;
    sc->revival_running = true;
    const int id = ++sc->revival_id;
    const LineOpts o{.ms = kRevivalLineMs, .slot = 1, .wrap = kBubbleWrap};
    run({line(1, says(l::kUseCross), o), standby({1}), line(1, says(l::kPrayer), o)}, [id] {
        if (!current(id)) abort_revival();
        else effect(id);
    });
}

void abort_revival() {
    auto sc = scenario();
    if (!sc || !sc->revival_running) return;
    sc->revival_running = false;
    ++sc->revival_id;
    plat::remove(sc->revive_effect);
    remove_flash();
}

void watch_revival() {
    auto sc = scenario();
    if (sc && sc->revival_running && !is_alive(1) && is_dead(2)) abort_revival();
}

family::Beat resurrection_hook() {
    return family::own([](const std::shared_ptr<family::Episode>&) -> script::Step {
        return [](const script::Next& next) {
            auto sc = scenario();
            if (!sc || sc->resurrection_latch) {
                next();
                return;
            }
            // A second hook while the cross is at work leaves the pair to it.
            if (!sc->revival_running) start_revival();
        };
    });
}

}  // namespace castle::level_14
