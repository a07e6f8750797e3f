#include "support/monster_fight.h"

#include <algorithm>
#include <cmath>

#include "combat/create_health_bar.h"
#include "combat/visitor_health.h"
#include "movement/groups.h"
#include "rules/blows.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

constexpr double kBarWidth = CreateHealthBar::kBarWidth;

}  // namespace

bool MonsterFight::guards(Opt<MonsterKind> kind, int post, int room) {
    if (!kind || post < 1 || room < 1) return false;
    const int pf = layout::floor_of(post), rf = layout::floor_of(room);
    const int pc = layout::column_of(post), rc = layout::column_of(room);
    switch (*kind) {
        case MonsterKind::Imp:
        case MonsterKind::Poludnica: return pf == rf && std::abs(pc - rc) <= 1;  // 3 rooms left and right
        case MonsterKind::Rangda: return pc == rc && std::abs(pf - rf) <= 1;     // 3 rooms up and down
        case MonsterKind::Medusa:
        case MonsterKind::Wendigo: return post == room;
        case MonsterKind::Headless: return pf == rf;  // its whole floor
    }
    return false;
}

void MonsterFight::new_wave() {
    const auto& s = gs();
    battles_ = {};
    lords_room_raised_ = {};
    monster_blow_spent_ = {};
    post_known_ = false;
    if (const Ref& m = s.monster.sprite) {
        post_x_ = m->x;
        post_y_ = m->y;
        post_known_ = true;
    }
}

bool MonsterFight::guarded_room(int room) const {
    const auto& s = gs();
    return guards(s.monster.kind, s.monster_original_room_pos.value_or(0), room);
}

bool MonsterFight::within_guard(int i) const {
    const auto& s = gs();
    const int room = s.enemy_room_pos[i].value_or(0);
    if (guarded_room(room)) return true;
    // Just over a border of its guard, the visitor is still within its reach.
    const int f = layout::floor_of(room);
    const double x = s.enemy[i]->x;
    return f && (guarded_room(layout::room_at(f, x - kMonsterReach)) || guarded_room(layout::room_at(f, x + kMonsterReach)));
}

MonsterNews MonsterFight::monster_controller(int n) {
    MonsterNews news{.lords_room = watch_lords_room(n)};
    if (!gs().monster.sprite) return news;
    one_fight_once_joined();
    for (int g = 1; g <= 2; ++g)
        if (battles_[g].on && fight(g, n)) news.battle_ended.raise(g);
    update_monster_bar();
    return news;
}

void MonsterFight::one_fight_once_joined() {
    if (groups::apart() || !battles_[2].on) return;
    // Joined, the groups are one: a fight group 2 began apart goes on as the
    // group's one fight. Two at once would send the monster at two targets
    // by turns, and it would reach neither.
    if (!battles_[1].on) battles_[1] = battles_[2];
    battles_[2] = {};
    groups::fights_as_one();
}

void MonsterFight::update_monster_bar() {
    auto& s = gs();
    place_monster_bars();
    const Ref& fill = s.monster_healthbar.fill;
    const int k = s.monster.kind ? monster_kind_index(*s.monster.kind) : 0;
    if (!fill || k == 0) return;
    const double max = s.monster_healthpointmax[k];
    if (max > 0) fill->set_width(std::max(0.0, kBarWidth * monster_health() / max));
}

std::optional<int> MonsterFight::start_fight(int group) {
    auto& s = gs();
    const int g = std::clamp(group, 1, 2);
    if (!monster_here() || monster_falling_ || battles_[g].on || groups::fights(g)) return std::nullopt;
    if (!groups::apart() && g == 2) return std::nullopt;
    const int room = groups::room(g);
    const Opt<MonsterKind> kind = s.monster.kind;
    const int post = s.monster_original_room_pos.value_or(0);
    if (room < 1 || !guards(kind, post, room)) return std::nullopt;
    bool someone = false;
    for (int i = 1; i <= 6 && !someone; ++i)
        someone = s.enemy[i] && !is_dead(i) && s.enemy_room_pos[i] == room &&
                  (!groups::apart() || groups::group_of(i) == g);
    if (!someone) return std::nullopt;

    groups::fight_begins(g);
    battles_[g] = Battle{true, 0, plat::now_ms() + kMonsterBlowMs};
    return groups::apart() ? g : 0;
}

bool MonsterFight::fight(int g, int n) {
    auto& s = gs();
    Battle& b = battles_[g];
    const VisitorList live = groups::side(g, n);
    if (live.empty() || monster_health() <= 0) return end_battle(g, n);
    // The monster fights only within its guard: once nobody of the group
    // stands where it reaches from there, the fight is over.
    std::vector<int> guarded;
    for (int i : live)
        if (within_guard(i)) guarded.push_back(i);
    if (guarded.empty()) return end_battle(g, n);
    const Ref& m = s.monster.sprite;
    // The monster goes for the door opener, then whoever is left.
    const int opener = groups::door_opener(g);
    if (std::find(guarded.begin(), guarded.end(), b.target) == guarded.end())
        b.target = std::find(guarded.begin(), guarded.end(), opener) != guarded.end() ? opener : guarded.front();
    const Ref& t = s.enemy[b.target];
    const double gap = t->x - m->x;
    // The last step lands on the reach up to rounding: within a hair of it
    // the monster has arrived, or it would close in for ever.
    const double beyond = std::abs(gap) - kMonsterReach;
    if (beyond > kReachSlack) {
        // Closing in on the target.
        plat::cancel_tweens(m);
        const double step = std::min(kMonsterSpeed * plat::kFrameMs, beyond);
        m->x += gap > 0 ? step : -step;
        m->xscale = gap < 0 ? -1 : 1;
        play_if_has(m, Seq::Walk);
    } else {
        m->xscale = gap < 0 ? -1 : 1;
        play_if_has(m, Seq::Attack);
        if (plat::now_ms() >= b.next_blow_ms) {
            b.next_blow_ms = plat::now_ms() + kMonsterBlowMs;
            const int k = s.monster.kind ? monster_kind_index(*s.monster.kind) : 0;
            const double atk = k ? s.monster_ATK[k] : 0;
            hurt(b.target, atk > 0 ? atk : 60, Striker::Monster);
        }
    }
    // The group strikes back: blows within reach, shots from farther off.
    for (int i : live) {
        const Ref& o = s.enemy[i];
        // A walk that no longer moves the visitor (one the alarm halted, as
        // the door opener's, whom the others come to) is no gathering.
        const bool gathering = poses().shows(i, Seq::Walk) && b.last_x[i] != o->x;
        b.last_x[i] = o->x;
        if (s.enemy_status[i] != Status::Panic) continue;
        const WeaponKind weapon = s.enemy_weapon_type[i].value_or(WeaponKind::Melee);
        const bool melee = weapon == WeaponKind::Melee;
        const double d = std::abs(m->x - o->x);
        if (d > (melee ? kMeleeReach : kShotReach)) continue;
        if (gathering) continue;
        o->xscale = m->x < o->x ? -1 : 1;
        if (!poses().shows(i, Seq::Attack) && !poses().shows(i, Seq::Skill)) poses().show(i, Seq::Attack);
        if (!poses().shows(i, Seq::Attack)) continue;
        if (blow::lands(monster_blow_spent_[i], poses().frame(i), weapon))
            s.monster_healthbar.health = std::max(0.0, monster_health() - s.enemy_ATK[i].value_or(0));
    }
    return monster_health() <= 0 && end_battle(g, n);
}

void MonsterFight::end_fights_at_game_over() {
    for (int g = 1; g <= 2; ++g) {
        battles_[static_cast<size_t>(g)] = {};
        groups::fight_ends(g);
    }
}

bool MonsterFight::end_battle(int g, int n) {
    battles_[g] = {};
    groups::fight_ends(g);
    // A group that no longer has anyone left has nothing to conclude, and
    // its wave ends in this very frame.
    const VisitorList live = groups::side(g, n);
    const bool concludes = !live.empty();
    for (int i : live) {
        // A strike at the monster ends, a cast under way with it; held, he
        // stands when his hold is over.
        if (poses().business(i) == Seq::Attack) poses().show(i, Seq::Standby);
    }
    if (monster_health() <= 0) monster_falls();
    else if (!battles_[3 - g].on) walk_monster_home();
    return concludes;
}

void MonsterFight::monster_falls() {
    auto& s = gs();
    if (monster_falling_ || !s.monster.sprite) return;
    monster_falling_ = true;
    Ref m = s.monster.sprite;
    plat::cancel_tweens(m);
    play_if_has(m, Seq::Dead);
    // It fades away for good, whatever becomes of the wave, and the next
    // build phase may summon another.
    plat::ScopeGuard outside(plat::kRootScope);
    plat::tween(m, {.alpha = 0.0, .time = kMonsterFadeMs, .on_complete = [self = lifetime_.handle(), m]() mutable {
                        auto& st = gs();
                        if (st.monster.sprite == m) {
                            plat::remove(st.monster.sprite);
                            st.monster.kind.reset();
                            st.room_container_monster.reset();
                            // Her bars go with her, the poludnica's magic too.
                            for (MonsterHealthBar* bar : {&st.monster_healthbar, &st.monster_magicbar}) {
                                plat::remove(bar->frame);
                                plat::remove(bar->fill);
                                bar->health.reset();
                            }
                        }
                        plat::remove(m);
                        if (const auto lib = self.lock()) lib->monster_falling_ = false;
                    }});
}

void MonsterFight::walk_monster_home() {
    auto& s = gs();
    const Ref& m = s.monster.sprite;
    if (!m || !post_known_) return;
    plat::cancel_tweens(m);
    m->xscale = post_x_ < m->x ? -1 : 1;
    play_if_has(m, Seq::Walk);
    Ref monster = m;
    plat::tween(m, {.x = post_x_, .y = post_y_, .time = std::abs(m->x - post_x_) / kMonsterSpeed, .on_complete = [monster] {
                        play_if_has(monster, Seq::Standby);
                    }});
}

// ---------------------------------------------------------------- the lord's room

GroupNews MonsterFight::watch_lords_room(int n) {
    auto& s = gs();
    GroupNews reached;
    const int end_room = layout::last_room(s.castle_size_upgraded);
    for (int g = 1; g <= 2; ++g) {
        if (lords_room_raised_[g] || groups::room(g) != end_room) continue;
        const VisitorList live = groups::side(g, n);
        if (live.empty()) continue;
        bool arrived = true;
        for (int i : live) arrived = arrived && s.enemy_room_pos[i] == end_room && !plat::tween_running(s.enemy_transition[i]);
        if (!arrived) continue;
        lords_room_raised_[g] = true;
        reached.raise(g);
    }
    return reached;
}

}  // namespace castle
