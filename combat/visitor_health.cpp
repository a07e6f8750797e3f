/*
 * Health is read through health_of and written back to enemy_currentHP, so a visitor without a
 * value starts from 0.
 */
#include "combat/visitor_health.h"

namespace castle {

void hurt(int i, double amount, BlowBy by) {
    auto& s = gs();
    const double left = health_of(i) - amount;
    s.enemy_currentHP[i] = left;
    if (left > 0) return;
    if (const TrapKind* trap = std::get_if<TrapKind>(&by)) s.enemy_killed_by[i] = *trap;
    else if (std::get<Striker>(by) == Striker::Monster) s.enemy_killed_by_monster = true;
}

void heal(int i, double amount) {
    auto& s = gs();
    // A missing maximum counts as 0, so no heal lifts that visitor above 0.
    const double max = s.enemy_healthpointmax[i].value_or(0);
    const double healed = health_of(i) + amount;
    s.enemy_currentHP[i] = healed < max ? healed : max;
}

}  // namespace castle
