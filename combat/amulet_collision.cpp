/*
 * Works out what a visitor's attack does to one of the three placed amulets, and which group broke
 * it. The public calls differ only in the amulet number they give to collide, which finds the
 * amulet and its bounds. collide_near then judges a melee visitor by the pose and frame shown, and
 * the others by where their missile is. Damage goes through wear_down, whose result collide_near
 * hands back. One immunity flag for each amulet and visitor lasts from call to call.
 */
#include "combat/amulet_collision.h"

#include <iostream>
#include <string_view>

#include "combat/amulet_records.h"
#include "combat/caster_spells.h"
#include "combat/enemy_skill_controller.h"
#include "combat/placed_amulets.h"
#include "combat/visitor_health.h"
#include "rules/blows.h"
#include "rules/visitor_poses.h"

namespace castle {

namespace {

constexpr int kCastFrame = 1;
constexpr double kMissileReach = 50;  // a missile's box is widened by this on both sides
constexpr double kSpellAbove = 20;    // an attack spell shows this far above the amulet

}  // namespace

AmuletCollision::AmuletCollision()
    : rooms_(load_placed_amulets()),
      skills_(plat::load_module<EnemySkillController>(EnemySkillController::kModule)) {
    const std::string path = plat::resource_path(kParticleFile);
    try {
        particle_ = plat::load_json_file(path);
        // Thrown into the handler just below, so a file of the wrong shape ends like one that
        // cannot be loaded: particle_ is null, burst does nothing, and blows still wear the amulet
        // down.
        if (!particle_.is_object()) throw plat::ResourceError(path + ": emitter parameters must be a JSON object");
    } catch (const plat::ResourceError& e) {
        particle_ = nullptr;
        particle_error_ = e.what();
        std::cerr << "castle: amulet hit burst unavailable: " << particle_error_ << "\n";
    }
    // Armed at level load, so every visitor's first blow or missile counts.
    for (int k = 1; k <= 3; ++k) amulet_immunity_switch(k).fill(false);
}

int AmuletCollision::amulet_of_destruction_collision(int i, const plat::Bounds& box) { return collide(1, i, box); }
int AmuletCollision::amulet_of_prosperity_collision(int i, const plat::Bounds& box) { return collide(2, i, box); }
int AmuletCollision::amulet_of_madness_collision(int i, const plat::Bounds& box) { return collide(3, i, box); }

// Returns the visitor's group, 1 or 2, when the blow uses up the health, otherwise 0. With 100
// left, a blow of 99 leaves 1 and returns 0; a blow of 100 leaves 0 and returns the group. A
// visitor in neither group also gets 0, so 0 does not prove that the amulet still stands.
int AmuletCollision::wear_down(int k, int i, double d) {
    GameState& s = gs();
    auto& health = amulet_healthbar(k).health;
    if (!health) return 0;  // no bar yet: nothing to wear
    if (*health - d > 0) {
        *health -= d;
        return 0;
    }
    *health = 0;
    const auto& g = s.enemy_group_id[i];
    return g && *g >= 1 && *g <= 2 ? *g : 0;
}

void AmuletCollision::burst(const Ref& amulet) {
    if (particle_.is_null()) return;
    plat::new_emitter(amulet->parent(), particle_, amulet->x, amulet->y);
}

int AmuletCollision::collide(int k, int i, const plat::Bounds& box) {
    const Ref& amulet = rooms_->amulet[static_cast<size_t>(k)];
    return amulet ? collide_at(k, i, box, amulet->bounds()) : 0;
}

int AmuletCollision::collide_near(int k, int i, const plat::Bounds& a) {
    GameState& s = gs();
    const Ref& amulet = rooms_->amulet[static_cast<size_t>(k)];
    int broke = 0;
    const Ref& visitor = s.enemy[i];

    // A melee visitor's blow is in reach (collide_at told): it lands, or a
    // spell is cast, on the frames that do it.
    if (s.enemy_weapon_type[i] == WeaponKind::Melee) {
        bool& spent = amulet_immunity_switch(k)[static_cast<size_t>(i)];
        const Opt<Seq> seq = poses().shown(i);
        const int frame = poses().frame(i);
        if (seq == Seq::Skill && frame == kCastFrame && !s.enemy_skill_fx[i]) {
            const double damage = s.enemy_skill_damage[i].value_or(0);
            const CasterSpellRow* spell = caster_spell(s.enemy_skill_type_num[i]);
            // A skill number without a spell row counts as an attack.
            if (!spell || spell->does != CasterCast::Heals) {
                skills_->enemy_skill_function(i, amulet->x, amulet->y - kSpellAbove);
                broke = wear_down(k, i, damage);
            } else {
                skills_->enemy_skill_function(i, visitor->x, visitor->y);
                // For a healing spell the damage value is a share of the visitor's maximum health:
                // 0.2 of 500 heals 100. The amulet loses nothing.
                heal(i, damage * s.enemy_healthpointmax[i].value_or(0));
            }
        }
        if (seq == Seq::Attack && blow::lands(spent, frame, WeaponKind::Melee)) {
            broke = wear_down(k, i, s.enemy_ATK[i].value_or(0));
            burst(amulet);
            if (s.enemy_attack_sfx[i]) plat::play_sound(*s.enemy_attack_sfx[i]);
        }
        return broke;
    }

    const double h = a.yMax - amulet->height() / 2;
    Ref& missile = s.enemy_ammo[i];
    if (!missile) return 0;
    const plat::Bounds m = missile->bounds();
    // Only the sides are widened: an amulet from x 400 to 440 is met by a missile reaching 350 or
    // starting at 490. Vertically the missile's box must span the height h itself.
    const bool contact = a.xMin <= m.xMax + kMissileReach && a.xMax >= m.xMin - kMissileReach && m.yMin <= h &&
                         h <= m.yMax;
    if (!contact) return 0;
    bool& spent = amulet_immunity_switch(k)[static_cast<size_t>(i)];
    // A contact that does not count as a hit leaves the missile in place.
    if (blow::missile_hits(spent, poses().frame(i))) {
        broke = wear_down(k, i, s.enemy_ATK[i].value_or(0));
        burst(amulet);
        plat::remove(missile);
    }
    return broke;
}

}  // namespace castle
