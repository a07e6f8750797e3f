/*
 * Plays the helicopter's bombing of a trap as a chain of callbacks: flight in, falling bomb,
 * explosion, flight out, and then the next script step. bombing_outcome makes the lasting change
 * to the global state, both for the live scene and for an immediate replay. The scene's objects
 * sit in a Bombing reached through the level's scenario; callbacks hold it weakly, so once it is
 * gone the chain stops without going on. A skip and the squad's own bomb work on that same object.
 */
#include "levels/level_18/level_18_bombing.h"

#include <cmath>

#include "levels/level_18/level_18_scenario.h"
#include "combat/visitor_health.h"
#include "rules/castle_screen.h"
#include "rules/visitor_rules.h"
#include "state/sound_keys.h"

namespace castle::level_18 {

void Bombing::remove() {
    if (heli_sfx || heli) plat::stop_channel(kHeliChannel);
    plat::remove(heli);
    plat::remove(bomb);
    plat::remove(explosion);
    plat::remove(room_destroyed_by_bomb);
}

std::shared_ptr<Bombing> current_bombing() {
    if (!plat::module_loaded(Level18Scenario::kModule)) return nullptr;
    return plat::load_module<Level18Scenario>(Level18Scenario::kModule)->bombing;
}

namespace {

constexpr double W = layout::W;
constexpr const char* kWreck = "assets/graphics/gameplay/enemy_spritesheets/heli/room_Destroyed.jpg";
constexpr const char* kExplosionSheet = "assets/graphics/gameplay/enemy_spritesheets/heli/explosion.png";
constexpr const char* kHeliSheet = "assets/graphics/gameplay/enemy_spritesheets/heli/heli.png";
constexpr const char* kBombImage = "assets/graphics/gameplay/enemy_spritesheets/heli/bomb.png";

// Twenty frames of 260 by 152 fill the 1300 by 608 sheet exactly: five across (1300 / 260) and
// four down (608 / 152).
plat::SheetRef explosion_sheet() { return plat::make_sheet(kExplosionSheet, 260, 152, 20, 1300, 608); }

// Plays once, in one second. The sprite does not remove itself; both callers do that when its
// sequence ends.
Ref new_explosion(double x, double y) {
    Ref e = plat::new_sprite(
        gs().screenGroup, explosion_sheet(),
        {plat::Sequence{.name = to_string(Seq::Explosion), .start = 1, .count = 20, .time = 1000, .loop_count = 1}});
    e->x = x;
    e->y = y;
    e->set_sequence(to_string(Seq::Explosion));
    e->play();
    return e;
}

// The picture goes under the doors, the monster and the visitors (and the
// helicopter while it is there).
void restack(const Bombing& b) {
    // Each to_front lifts its object over those lifted before, so the calls must run from the
    // lowest layer to the highest: doors, helicopter, monster with its bars, visitors.
    auto& s = gs();
    const int doors = s.castle_size_upgraded ? 20 : 16;
    for (int d = 1; d <= doors; ++d) {
        if (s.door[d]) s.door[d]->to_front();
        if (s.door_anim[d]) s.door_anim[d]->to_front();
    }
    if (b.heli) b.heli->to_front();
    if (s.monster[1]) {
        s.monster[1]->to_front();
        if (s.monster_healthbar.frame) s.monster_healthbar.frame->to_front();
        if (s.monster_healthbar.fill) s.monster_healthbar.fill->to_front();
        if (s.monster_magicbar.frame) {
            s.monster_magicbar.frame->to_front();
            if (s.monster_magicbar.fill) s.monster_magicbar.fill->to_front();
        }
    }
    for (int i = 1; i <= 5; ++i)
        if (s.enemy[i]) s.enemy[i]->to_front();
}

}  // namespace

std::optional<int> bombing_target() {
    const auto& s = gs();
    for (int slot = 1; slot <= 20; ++slot) {
        const Trap& t = s.trap[slot];
        // Rooms 22 to 24 are passed over. With traps in slot 1 (room 23) and slot 2 (room 7), the
        // result is 2; among the rest the lowest slot wins, whatever its room.
        if (t && (t.room_number < 22 || t.room_number > 24)) return slot;
    }
    return std::nullopt;
}

// Turns the trap's room to rubble and empties its slot. With animated false the result shows at
// once; a null Bombing or an empty slot changes nothing.
void bombing_outcome(const std::shared_ptr<Bombing>& b, int slot, bool animated) {
    auto& s = gs();
    Trap& t = s.trap[slot];
    if (!b || !t) return;
    const int room = t.room_number;
    plat::remove(b->room_destroyed_by_bomb);
    // The rubble fills the room's box, wall to wall and floor to ceiling.
    Ref wreck = plat::new_image(s.screenGroup, kWreck, screen::room_width(room), screen::kRoomHeight);
    wreck->x = screen::room_centre_x(room);
    wreck->y = screen::room_middle_y(room);
    b->room_destroyed_by_bomb = wreck;
    // A running blood harvest ends with its room. Its timer is kept by room but its picture by
    // slot, so the two indexes must not be swapped.
    if (room >= 1 && room <= 25 && s.blood_harvest_timer[room]) {
        plat::remove(s.blood_harvest[slot]);
        plat::cancel(s.blood_harvest_timer[room]);
        s.blood_harvest_timer[room] = {};
    }
    if (animated) {
        wreck->alpha = 0;
        // Only the picture waits: the trap leaves the state at once, while the rubble stays
        // transparent for kWreckShownAfterMs. The weak pointer drops the reveal if the Bombing has
        // gone by then.
        plat::timer(kWreckShownAfterMs, [weak = std::weak_ptr<Bombing>(b), wreck] {
            if (weak.lock() && wreck) wreck->alpha = 1;
        });
    }
    restack(*b);
    if (room >= 1 && room <= 25) s.room_container[room] = {};
    // The image is reached through t, so it has to go before t is reset.
    plat::remove(t.image);
    t = Trap{};
    plat::remove(s.trap_healthbar_frame[slot]);
    plat::remove(s.trap_healthbar[slot]);
    // Nothing of the trap is left to count, as when visitors break one.
    s.trap_currentHP[slot].reset();
    // Set by the live scene alone, to tell stop_bombing_at_skip that the damage is done.
    if (animated) b->event_triggered = true;
}

void bombing_replay(const std::shared_ptr<Bombing>& b) {
    if (!b) return;
    // The target is chosen afresh, so this must not follow a finished bombing: that slot would be
    // empty and the next trap in line would be destroyed as well.
    b->trap_to_destroy = bombing_target();
    if (b->trap_to_destroy) bombing_outcome(b, *b->trap_to_destroy, false);
}

namespace {

// Once its bomb has gone off, the helicopter flies off east and its sound
// fades.
void fly_off(const std::weak_ptr<Bombing>& weak, Ref heli, script::Next next) {
    const double out = W + 200;
    plat::tween(heli, {.x = out, .time = horizontal_distance(heli, out) / kHeliSpeed, .on_complete = [weak, next] {
                           const auto b = weak.lock();
                           if (!b) return;
                           plat::remove(b->heli);
                           plat::fade_out_channel(kHeliChannel, kHeliFadeOutMs);
                           next();
                       }});
}

}  // namespace

script::Step helicopter_bombing(const std::weak_ptr<Bombing>& bombing) {
    return [bombing](const script::Next& next) {
        const auto b = bombing.lock();
        if (!b) return;
        auto& s = gs();
        const std::optional<int> target = bombing_target();
        // Nothing to bomb: no helicopter comes, and the climbs begin.
        if (!target) {
            next();
            return;
        }
        const int slot = *target;
        const Ref& trap = s.trap[slot].image;
        const double tx = trap->x;
        Ref heli = plat::new_sprite(
            s.screenGroup, plat::make_sheet(kHeliSheet, 290, 91, 23, 1450, 455),
            {plat::Sequence{.name = to_string(Seq::Heli), .start = 1, .count = 23, .time = 1000, .loop_count = 0}});
        heli->x = -150;
        heli->y = kHeliY;
        b->heli = heli;
        const std::weak_ptr<Bombing> weak = b;
        // Arrival over the trap drops the bomb, and its landing sets off the rest; next is handed
        // down through the callbacks to fly_off, which calls it.
        plat::tween(heli, {.x = tx, .time = horizontal_distance(heli, tx) / kHeliSpeed, .on_start = [weak, heli] {
                               const auto bs = weak.lock();
                               if (!bs) return;
                               heli->set_sequence(to_string(Seq::Heli));
                               heli->play();
                               if (plat::sound_known(sounds::kHelicopter))
                                   bs->heli_sfx =
                                       plat::play_sound_loop(sounds::kHelicopter, kHeliChannel, kHeliFadeInMs);
                           },
                           .on_complete = [weak, heli, slot, next] {
                               const auto bs = weak.lock();
                               auto& st = gs();
                               const Trap& t = st.trap[slot];
                               if (!bs || !t) return;
                               Ref bomb = plat::new_image(st.screenGroup, kBombImage, 25, 47);
                               bomb->x = heli->x;
                               bomb->y = kHeliY;
                               bs->bomb = bomb;
                               const double ty = t->y;
                               plat::tween(bomb, {.y = ty,
                                                  .time = std::abs(ty - bomb->y) / kBombSpeed,
                                                  .on_complete = [weak, heli, slot, next] {
                                                      const auto bl = weak.lock();
                                                      if (!bl) return;
                                                      plat::play_sound_if_known(sounds::kExplosion);
                                                      plat::remove(bl->bomb);
                                                      // The blast takes its position from the trap, so it
                                                      // must be made before bombing_outcome empties this
                                                      // slot.
                                                      const Trap& tr = gs().trap[slot];
                                                      Ref blast = new_explosion(tr->x, tr->y);
                                                      bl->explosion = blast;
                                                      blast->on_sprite([weak, heli, next](const plat::Event& e) {
                                                          if (!sequence_ended(e)) return false;
                                                          const auto be = weak.lock();
                                                          if (!be) return false;
                                                          plat::remove(be->explosion);
                                                          if (!heli) return false;
                                                          fly_off(weak, heli, next);
                                                          return false;
                                                      });
                                                      // Run as the blast starts, not when it ends, so a
                                                      // skip during the explosion finds event_triggered
                                                      // already set.
                                                      bombing_outcome(bl, slot, true);
                                                  }});
                           }});
    };
}

void stop_bombing_at_skip() {
    const auto b = current_bombing();
    if (!b) return;
    if (b->heli) plat::cancel_tweens(b->heli);
    if (b->heli_sfx) plat::stop_channel(*b->heli_sfx);
    // Until the bomb has landed, the damage is applied here in its final form; afterwards it
    // already stands. Either way the rubble is kept when the helicopter, bomb and explosion go.
    if (b->event_triggered == false) bombing_replay(b);
    plat::remove(b->heli);
    plat::remove(b->bomb);
    plat::remove(b->explosion);
}

void bomb_goes_off(int speaker) {
    const auto b = current_bombing();
    auto& s = gs();
    const Ref& at = s.enemy[speaker];
    if (!b || !at) return;
    Ref blast = new_explosion(at->x, at->y);
    // An earlier blast is removed first, as the Bombing keeps only one and the end handler removes
    // whichever it holds.
    plat::remove(b->explosion);
    b->explosion = blast;
    plat::play_sound_if_known(sounds::kExplosion);
    blast->on_sprite([weak = std::weak_ptr<Bombing>(b)](const plat::Event& e) {
        if (!sequence_ended(e)) return false;
        if (const auto bl = weak.lock()) plat::remove(bl->explosion);
        return false;
    });
    // Those of visitors 1 to 3 still living take a hit equal to the health they have left: one at
    // 40 is hurt for 40. Visitors 4 and 5 are not hurt here, only stripped of their room
    // positions.
    for (int i = 1; i <= 3; ++i)
        if (s.enemy[i] && !is_dead(i)) hurt(i, health_of(i), Striker::Level);
    s.enemy_room_pos[5] = {};
    s.enemy_room_pos[4] = {};
}

}  // namespace castle::level_18
