#include "support/visitor_spells.h"

#include <algorithm>
#include <cmath>

#include "combat/amulet_records.h"
#include "combat/caster_spells.h"
#include "combat/enemy_skill_controller.h"
#include "combat/visitor_health.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "shell/roomselector_check.h"
#include "support/monster_fight.h"

namespace castle {

// ---------------------------------------------------------------- casters

// A caster striking an amulet casts at it instead now and then: the amulet
// hit check draws the spell and wears the amulet on the cast's first frame.
bool VisitorSpells::casting_at_amulet(int i) const {
    auto& s = gs();
    const Ref& o = s.enemy[i];
    if (!poses().shows(i, Seq::Attack)) return false;
    auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    const plat::Bounds box = o->bounds();
    for (int k = 1; k <= 3; ++k) {
        const Ref& a = rooms->amulet[static_cast<size_t>(k)];
        if (!a || amulet_healthbar(k).health.value_or(0) <= 0) continue;
        const plat::Bounds b = a->bounds();
        if (b.xMin <= box.xMax && b.xMax >= box.xMin) return true;
    }
    return false;
}

void VisitorSpells::hold_until(int i, double ms) {
    double& ready = spell_ready_ms_[static_cast<size_t>(i)];
    ready = std::max(ready, ms);
}

void VisitorSpells::enemy_skill_function(int i, int number) {
    auto& s = gs();
    const CasterSpellRow* spell = caster_spell(number);
    if (i < 1 || i > 6 || !s.enemy[i] || is_dead(i) || !spell) return;
    const double now = plat::now_ms();
    if (now < spell_ready_ms_[i]) return;
    const double cost = s.enemy_skill_MP_cost[static_cast<size_t>(number)];
    if (s.enemy_currentMP[i].value_or(0) < cost) return;
    const int g = groups::group_of(i);
    const Ref& o = s.enemy[i];
    if (spell->does == CasterCast::Heals) {
        // The most hurt companion below half health.
        int best = 0;
        double worst = 0.5;
        for (int j = 1; j <= 6; ++j) {
            if (!s.enemy[j] || is_dead(j) || groups::group_of(j) != g) continue;
            const double max = s.enemy_healthpointmax[j].value_or(0);
            if (max <= 0) continue;
            const double share = s.enemy_currentHP[j].value_or(0) / max;
            if (share < worst) {
                worst = share;
                best = j;
            }
        }
        if (!best) return;
        // The caster's strength is a share of its own maximum health.
        const double restored = s.enemy_skill_damage[i].value_or(0) * s.enemy_healthpointmax[i].value_or(0);
        heal(best, restored);
        plat::load_module<EnemySkillController>(EnemySkillController::kModule)
            ->enemy_skill_function(i, s.enemy[best]->x, s.enemy[best]->y);
    } else if (fight_.fighting(std::clamp(g, 1, 2)) && monster_here() &&
               std::abs(s.monster.sprite->x - o->x) <= MonsterFight::kShotReach) {
        // A strike flies at the monster while it fights the caster's group.
        const Ref& m = s.monster.sprite;
        o->xscale = m->x < o->x ? -1 : 1;
        plat::load_module<EnemySkillController>(EnemySkillController::kModule)->enemy_skill_function(i, m->x, m->y);
        s.monster_healthbar.health = std::max(0.0, monster_health() - s.enemy_skill_damage[i].value_or(0));
    } else if (!casting_at_amulet(i)) {
        return;
    }
    spell_ready_ms_[i] = now + kSpellEveryMs;
    poses().cast(i);
    Ref sprite = o;
    // The show over, he shows what his business has come to meanwhile: a
    // fight ended gives back standing, a walk that is over or waits out its
    // delay too.
    plat::timer(kSpellShowMs, [self = lifetime_.handle(), i, sprite] {
        if (self.lock() && gs().enemy[i] == sprite) poses().end_cast(i);
    });
}

}  // namespace castle
