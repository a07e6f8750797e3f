#include "support/amulet_pass.h"

#include <optional>
#include <vector>

#include "combat/amulet_collision.h"
#include "combat/amulet_records.h"
#include "combat/create_health_bar.h"
#include "movement/groups.h"
#include "rules/blows.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "shell/roomselector_check.h"
#include "support/monster_fight.h"

namespace castle {

namespace {

constexpr double kShotAboveFloor = 18;
constexpr double kBarWidth = CreateHealthBar::kBarWidth;

EdgePair& amulet_bounds(int k) {
    auto& s = gs();
    return k == 1 ? s.amulet_destruction_contentbounds
                  : k == 2 ? s.amulet_prosperity_contentbounds : s.amulet_madness_contentbounds;
}

}  // namespace

void AmuletPass::fire_shots(std::span<const int> visitors) {
    auto& s = gs();
    for (int i : visitors) {
        if (i < 1 || i > 6) continue;
        const Ref& o = s.enemy[i];
        if (!o) continue;
        const int frame = poses().frame(i);
        bool& spent = shot_spent_[i];
        // Every swing's start arms his shot, though his last missile still
        // flies (from afar it outlives the swing it was loosed in).
        blow::rearm(spent, frame);
        // The cheap tests first: nearly every frame, no one is at the shot.
        if (!blow::looses_shot(frame) || s.enemy_ammo[i] || is_dead(i)) continue;
        if (s.enemy_weapon_type[i].value_or(WeaponKind::Melee) == WeaponKind::Melee) continue;
        if (!poses().shows(i, Seq::Attack)) continue;
        // One shot a swing: a missile loosed at an amulet's edge hits and is
        // gone while the shot's frame still shows. One held back by a missile
        // in flight is loosed once it is gone, if the frame still shows.
        if (!blow::lands(spent, frame, WeaponKind::Ranged)) continue;
        // At the height the placed amulets stand on the floor (18 above the
        // walk line), where the amulet hit check looks for missiles.
        Ref shot = plat::new_rect(o->parent(), o->x + 14 * o->xscale, o->y - kShotAboveFloor, 18, 3);
        shot->fill = {0.35, 0.2, 0.1};
        shot->xscale = o->xscale;
        s.enemy_ammo[i] = shot;
        plat::tween(shot, {.x = shot->x + kShotRange * o->xscale,
                           .time = kShotRange / kShotSpeed,
                           .on_complete = [shot]() mutable { plat::remove(shot); }});
    }
}

void AmuletPass::find_modules() {
    if (modules_epoch_ == plat::detail::g_module_epoch) [[likely]]
        return;
    rooms_ = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule).get();
    hits_ = plat::load_module<AmuletCollision>(AmuletCollision::kModule).get();
    // Read after the loads: a module made by them has changed it.
    modules_epoch_ = plat::detail::g_module_epoch;
}

GroupNews AmuletPass::amulet_controller(std::span<const int> visitors) {
    auto& s = gs();
    fire_shots(visitors);
    // The living visitors and their bounds, taken once for the three amulets
    // when the first needs them (a hit moves no one, and fells no one). The
    // visitors are at most six, each once.
    struct Near {
        int i;
        plat::Bounds box;
    };
    std::array<Near, 6> near;
    std::optional<size_t> nearby;
    GroupNews let_go;
    for (int k = 1; k <= 3; ++k) {
        // Asked again each amulet: the one before may have been destroyed,
        // and what that sets off may have changed the loaded modules.
        find_modules();
        AmuletCollision* const hits = hits_;
        // Read in place (no hit takes an amulet away; its destruction, last,
        // empties the slot).
        const Ref& amulet = rooms_->amulet[static_cast<size_t>(k)];
        if (!amulet) continue;
        auto& bar = amulet_healthbar(k);
        if (!bar.health) continue;
        const plat::Bounds ab = amulet->bounds();
        if (!s.amulet_bounds_cleared[k]) amulet_bounds(k) = {ab.xMin, ab.xMax};
        if (!nearby) {
            nearby = 0;
            for (int i : visitors)
                if (i >= 1 && i <= 6 && s.enemy[i] && !is_dead(i) && *nearby < near.size())
                    near[(*nearby)++] = {i, s.enemy[i]->bounds()};
        }
        for (size_t v = 0; v < *nearby; ++v)
            if (const int broke = hits->collide_at(k, near[v].i, near[v].box, ab)) groups::amulet_drew(broke);
        if (bar.fill && *bar.health > 0) bar.fill->set_width(kBarWidth * *bar.health / (s.amulet_level[k] * 500));
        if (*bar.health <= 0) let_go |= destroy_amulet(k, amulet);
    }
    return let_go;
}

GroupNews AmuletPass::destroy_amulet(int k, const Ref& amulet) {
    auto& s = gs();
    GroupNews let_go;
    if (amulet_destroyed_[k]) return let_go;
    amulet_destroyed_[k] = true;
    auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    Ref gone = rooms->amulet[static_cast<size_t>(k)];
    plat::remove(gone);
    rooms->amulet[static_cast<size_t>(k)] = {};
    auto& bar = amulet_healthbar(k);
    // The frame stays in the record (hidden), so no new bar is made for it.
    if (bar.frame) bar.frame->visible = false;
    plat::remove(bar.fill);
    int room = 0;
    for (int r = 1; r <= 25; ++r)
        if (s.room_container[r] == amulet_of_number(k)) {
            s.room_container[r].reset();
            room = r;
        }
    amulet_bounds(k) = {};
    s.amulet_bounds_cleared[k] = true;
    int g = 1;
    if (groups::apart() && groups::drawn_by_amulet(2) && !groups::drawn_by_amulet(1)) g = 2;
    if (conclude_amulet(g)) let_go.raise(g);
    // Both groups drawn to it (they stand in the entry room together at the
    // hand-over): the other one is let go too, or it strikes at nothing for
    // ever.
    const int other = 3 - g;
    if (groups::apart() && room && groups::room(other) == room) {
        const VisitorList them = groups::side(other);
        const bool drawn = !them.empty() && std::none_of(them.begin(), them.end(), [](int i) {
            return has_status(i, Status::Calm);
        });
        if (drawn) {
            groups::amulet_drew(other);
            if (conclude_amulet(other)) let_go.raise(other);
        }
    }
    (void)amulet;
    return let_go;
}

bool AmuletPass::conclude_amulet(int g) {
    auto& s = gs();
    // An amulet broken by blows at the monster is no episode of its own: the
    // fight has the group, and only the fight's conclusion hands it back (the
    // amulet's would walk it off with the fight still on).
    // Walking as one, the group is in whichever fight is on.
    const bool fighting = groups::apart() ? fight_.fighting(g) : fight_.fighting(1) || fight_.fighting(2);
    if (fighting) {
        if (groups::apart()) groups::amulet_let_go(g);
        // Those it still drew turn to the monster that fights them; striking
        // at where it stood, they would never end the fight.
        for (int i : groups::side(g))
            if (has_status(i, Status::Attrctd)) {
                s.enemy_status[i] = Status::Panic;
                poses().show(i, Seq::Standby);
            }
        return false;
    }
    return true;
}

}  // namespace castle
