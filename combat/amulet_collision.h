// Visitors wearing the placed amulets down: blows, missiles and spells, and
// a healer's spell on itself. Loaded as module "amulet_collision" with the
// level scene; it reads the hit burst's particle file once.
#pragma once

#include <memory>
#include <string>

#include "state/game_state.h"

namespace castle {

struct PlacedAmulets;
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
    // once for all the visitors.
    int collide_at(int k, int i, const plat::Bounds& box, const plat::Bounds& amulet_box);

    // Why the hit burst could not be read, or empty. Without it hits still
    // count; they only show no burst.
    const std::string& particle_error() const { return particle_error_; }
    const plat::json& particle_params() const { return particle_; }

private:
    int collide(int k, int i, const plat::Bounds& box);
    int wear_down(int k, int i, double d);
    void burst(const Ref& amulet);

    std::shared_ptr<PlacedAmulets> rooms_;
    std::shared_ptr<EnemySkillController> skills_;
    plat::json particle_;
    std::string particle_error_;
};

}  // namespace castle
