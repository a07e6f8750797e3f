/*
 * Plays out a lost level in delayed steps. game_over stops the members and lets the living shout;
 * its timer then marks the phase, ends the fights and puts the destroyed room on screen. The end
 * of the room's sequence calls show_picture, and the end of the picture's fade calls
 * arm_leaving_tap. The later steps hold the one GameOverScreen weakly, so a step that comes after
 * it is gone adds nothing to the scene.
 */
#include "levels/families/game_over.h"

#include "combat/sequence_data.h"
#include "movement/groups.h"
#include "rules/call_probe.h"
#include "rules/castle_screen.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "state/sound_keys.h"
#include "support/level_controller_shared_library.h"

namespace castle::family {

// begun stays set, so a later game_over call on the same screen still returns at once.
void GameOverScreen::remove() {
    plat::remove(gameover_room_sprite);
    plat::remove(gameover_image);
    plat::remove(tap_hint);
}

namespace {

constexpr double W = layout::W;
constexpr double H = layout::H;

// The picture is in: a tap on it leaves the level.
void arm_leaving_tap(const std::weak_ptr<GameOverScreen>& weak) {
    auto screen = weak.lock();
    if (!screen || !screen->gameover_image) return;
    Ref image = screen->gameover_image;
    // The swallowing tap listener from show_picture has to go before the leaving one is added; the
    // touch listener stays on.
    image->remove_listeners("tap");
    image->on_tap([weak](const plat::Event&) {
        if (auto sc = weak.lock()) sc->remove();
        probe_call(CallName::GotoLevelSelect);
        plat::goto_scene("level_select");
        return true;
    });
    plat::remove(screen->tap_hint);
    screen->tap_hint = plat::new_text({}, "Tap to continue", W / 2, H - 36, "Calisto MT", 26);
    screen->tap_hint->fill = {0.9, 0.85, 0.75};
    screen->tap_hint->keep_on_top();
}

void show_picture(const std::weak_ptr<GameOverScreen>& weak) {
    auto screen = weak.lock();
    // A sequence end reported again finds the picture already set and starts no second fade.
    if (!screen || screen->gameover_image) return;
    Ref image = plat::new_image({}, "assets/graphics/gameplay/game_over.jpg", W, H);
    image->x = W / 2;
    image->y = H / 2;
    image->alpha = 0;
    image->name = "game_over_picture";
    // Nothing the lost wave still shows comes over it.
    image->keep_on_top();
    // Until it is in, the picture only swallows what reaches it.
    image->on_tap([](const plat::Event&) { return true; });
    image->on_touch([](const plat::Event&) { return true; });
    screen->gameover_image = image;
    plat::tween(image, {.alpha = 1.0, .time = kPictureFadeMs, .on_complete = [weak] { arm_leaving_tap(weak); }});
}

}  // namespace

void game_over(const GameOverSpec& spec, const std::shared_ptr<GameOverScreen>& screen) {
    if (!screen || screen->begun) return;
    screen->begun = true;
    // Its steps are the lost level's last: no wave's end cancels them.
    plat::ScopeGuard own(plat::new_scope());

    auto& s = gs();
    groups::hold(spec.group);
    // Every member is halted before the first shout starts, so this pass cannot cut off a shout
    // just begun. The dead are halted too, and skipped below.
    for (int i : spec.members) script::halt_now(i);
    for (int i : spec.members) {
        if (!is_alive(i)) continue;
        poses().show(i, Seq::Standby);
        // The visitor's number is the index into shout, whose seven entries allow 0 to 6.
        const size_t k = static_cast<size_t>(i);
        const Told& shout = spec.shout[k];
        const Say& say = shout.say;
        // Words keyed by personality win over plain text; with neither, the shout runs with an
        // empty string.
        const std::string words = say.keyed ? say.keyed->of(s.enemy_personality[i]) : say.text ? say.text : "";
        script::run({script::shout(i, script::says(words), {.ms = shout.ms, .slot = 0, .wrap = shout.wrap})});
    }
    // Cells of 210 by 102 go 5 across 1050 and 8 down 816, which gives the 40.
    const plat::SheetRef sheet =
        plat::make_sheet("assets/graphics/backgrounds/orvane_room_destroyed.png", 210, 102, 40, 1050, 816);

    const std::weak_ptr<GameOverScreen> weak = screen;
    // The timer fires after this call has returned, so it keeps its own copy of the spec instead
    // of the caller's reference.
    const GameOverSpec o = spec;
    plat::timer(kGameOverDelayMs, [weak, sheet, o] {
        auto sc = weak.lock();
        if (!sc) return;
        auto& st = gs();
        st.game_state = Phase::GameOver;
        // Nobody fights on in a level lost.
        plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
            ->monster_fight()
            .end_fights_at_game_over();
        const auto data = plat::load_module<SequenceData>(SequenceData::kModule);
        // In the level's own group, under its doors and visitors.
        Ref room = plat::new_sprite(st.screenGroup, sheet, data->orvane_room_destroyed_sequenceData);
        plat::remove(sc->gameover_room_sprite);
        sc->gameover_room_sprite = room;
        if (o.gold_background && st.gold_background) st.gold_background->to_front();
        // The falling room fills the lord's room's box.
        const bool upgraded = st.castle_size_upgraded;
        const int lord = screen::lord_room(upgraded);
        room->set_width(screen::room_width(lord));
        room->set_height(screen::kRoomHeight);
        room->x = screen::room_centre_x(lord);
        room->y = screen::room_middle_y(lord);
        if (const Ref& door = st.door_anim[upgraded ? 20 : 16]) door->to_front();
        // front() on an empty list is undefined, hence the check.
        if (!room->sequences.empty()) room->set_sequence(room->sequences.front().name);
        room->play();
        plat::play_sound_if_known(sounds::kGameOver);
        // Death is asked about now, not when the shouts began. Of members 1 and 2 with 2 dead by
        // this time, only 1 is raised unless dead_to_front is set.
        for (int i : o.members)
            if (st.enemy[i] && (o.dead_to_front || !is_dead(i))) st.enemy[i]->to_front();
        room->on_sprite([weak](const plat::Event& e) {
            if (sequence_ended(e)) show_picture(weak);
            return false;
        });
    });
}

}  // namespace castle::family
