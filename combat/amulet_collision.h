// Visitors wearing the placed amulets down: blows, missiles and spells, and
// a healer's spell on itself. Loaded as module "amulet_collision" with the
// level scene; it reads the hit burst's particle file once.
#pragma once

#include <memory>
#include <string>

#include "combat/placed_amulets.h"
#include "state/game_state.h"

namespace castle {

class EnemySkillController;

class AmuletCollision {
public:
    static constexpr const char* kModule = "amulet_collision";
    static constexpr const char* kParticleFile = "assets/particle_hit_y.json";

    AmuletCollision();

    // One frame of visitor i (its bounds in box) at that amulet. Each
    // answers the group (1, 2) whose blow wore the amulet to nothing, or 0:
    // the caller marks the group the broken amulet drew.
    int amulet_of_destruction_collision(int i, const plat::Bounds& box);
    int amulet_of_prosperity_collision(int i, const plat::Bounds& box);
    int amulet_of_madness_collision(int i, const plat::Bounds& box);
    // Amulet k (1 destruction, 2 prosperity, 3 madness) against visitor i,
    // with the amulet's bounds already taken: the per-frame pass takes them
    // once for all the visitors. Asked for every visitor and amulet every
    // frame, and nearly always a blow out of reach: that is told here,
    // inline, before anything else is looked up.
    int collide_at(int k, int i, const plat::Bounds& box, const plat::Bounds& amulet_box) {
        const Ref& amulet = rooms_->amulet[static_cast<size_t>(k)];
        if (!amulet) return 0;
        GameState& s = gs();
        if (s.enemy_weapon_type[i] == WeaponKind::Melee) {
            if (!s.enemy[i]) return 0;
            const double h = amulet_box.yMax - amulet->height() / 2;
            const bool contact = amulet_box.xMin <= box.xMax && amulet_box.xMax >= box.xMin && box.yMin <= h &&
                                 h <= box.yMax;
            if (!contact) return 0;
        } else if (!s.enemy_ammo[i]) {
            return 0;  // a shooter hits with his missile alone (his own box is not asked)
        }
        return collide_near(k, i, amulet_box);
    }

    // Why the hit burst could not be read, or empty. Without it hits still
    // count; they only show no burst.
    const std::string& particle_error() const { return particle_error_; }
    const plat::json& particle_params() const { return particle_; }

private:
    int collide(int k, int i, const plat::Bounds& box);
    // collide_at past the reach test: a blow in reach, or a missile out.
    int collide_near(int k, int i, const plat::Bounds& a);
    int wear_down(int k, int i, double d);
    void burst(const Ref& amulet);

    std::shared_ptr<PlacedAmulets> rooms_;
    std::shared_ptr<EnemySkillController> skills_;
    plat::json particle_;
    std::string particle_error_;
};

}  // namespace castle
