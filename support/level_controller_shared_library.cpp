#include "support/level_controller_shared_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "combat/amulet_collision.h"
#include "combat/amulet_records.h"
#include "combat/create_health_bar.h"
#include "combat/enemy_skill_controller.h"
#include "combat/fatality_functions.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "widgets/resources_number_creator.h"
#include "shell/level_shared_library.h"
#include "shell/roomselector_check.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

constexpr int kMeleeBlowStart = 1, kMeleeBlowLands = 9, kShotFrame = 10;
constexpr double kShotAboveFloor = 18;
constexpr double kBarWidth = 40;



EdgePair& amulet_bounds(int k) {
    auto& s = gs();
    return k == 1 ? s.amulet_destruction_contentbounds
                  : k == 2 ? s.amulet_prosperity_contentbounds : s.amulet_madness_contentbounds;
}

double monster_health() { return gs().monster_healthbar.health.value_or(0); }

bool monster_here() { return bool(gs().monster.sprite) && monster_health() > 0; }

std::shared_ptr<TextboxCreator> boxes() { return plat::load_module<TextboxCreator>(TextboxCreator::kModule); }

void play_if_has(const Ref& o, Seq seq) {
    if (o && has_sequence(o, seq) && o->sequence() != spelling(seq)) show_sequence(o, seq);
}

// The level library's state check keeps the magic panel with the blood
// while this module is loaded.
[[maybe_unused]] const bool magic_panel_refresh_given = [] {
    set_magic_panel_refresh([] {
        if (const auto lib = plat::loaded_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule))
            lib->refresh_magic_panel();
    });
    return true;
}();

}  // namespace

LevelControllerSharedLibrary::LevelControllerSharedLibrary() = default;

// ---------------------------------------------------------------- deaths

// Asked for every visitor every frame, and nearly always no one falls: the
// test stays small, the fall is made apart.
void LevelControllerSharedLibrary::enemy_dead_parallel_function(int i, int g, const std::string& last_words) {
    if (i < 1 || i > 6 || is_dead(i)) return;
    const Opt<double>& hp = gs().enemy_currentHP[i];
    if (!hp || *hp > 0) return;
    fall(i, g, last_words);
}

[[gnu::noinline]] void LevelControllerSharedLibrary::fall(int i, int g, const std::string& last_words) {
    auto& s = gs();
    s.enemy_status[i] = Status::Dead;
    s.enemy_number = std::max(0, s.enemy_number - 1);
    const int group = std::clamp(g, 1, 2);
    groups::member_died(group, i);
    plat::load_module<EnemyMovement>(EnemyMovement::kModule)->member_fell(i);
    // It lies where it falls: the moves under way for it go on to their ends
    // without it, so that what waits for them still goes on for the living.
    plat::stop_moving(s.enemy[i]);
    // Its bars go with it: emptied, they would stand on where it fell, over
    // the magic panel's spells below the ground floor.
    for (Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                     &s.enemy_magicbar[i]})
        plat::remove(*bar);

    // The last words take the visitor's bubble over.
    auto tb = boxes();
    tb->remove_textbox_enemy(i);
    if (s.enemy[i]) {
        s.enemy_text[i] = speech_text(i, last_words, 240);
        tb->textbox_enemy(i);
        Ref words = s.enemy_text[i];
        last_words_[i] = words;
        {
            // Last words that end the wave stay up under its result for their
            // time, so their timer is not the wave's to cancel.
            plat::ScopeGuard outside(plat::kRootScope);
            plat::timer(kLastWordsMs, [i, words] {
                if (gs().enemy_text[i] == words) boxes()->remove_textbox_enemy(i);
            });
        }
        // Posed here alone: a body refuses every later pose.
        s.enemy[i]->set_sequence(to_string(Seq::Dead));
        s.enemy[i]->play();
    }
    if (s.enemy_killed_by[i] && s.enemy[i]) {
        plat::load_module<FatalityFunctions>(FatalityFunctions::kModule)->enemy_fatality(i);
        // The kill's body stands in for the visitor from now on.
        if (s.enemy_fatality_body[i]) s.enemy[i]->visible = false;
    }
}

bool LevelControllerSharedLibrary::says_last_words(int i) const {
    if (i < 1 || i > 6) return false;
    const Ref& words = last_words_[static_cast<size_t>(i)];
    return words && gs().enemy_text[i] == words;
}

// ---------------------------------------------------------------- casters

// A caster striking an amulet casts at it instead now and then: the amulet
// hit check draws the spell and wears the amulet on the cast's first frame.
bool LevelControllerSharedLibrary::casting_at_amulet(int i) const {
    auto& s = gs();
    const Ref& o = s.enemy[i];
    if (o->sequence() != spelling(Seq::Attack)) return false;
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

void LevelControllerSharedLibrary::enemy_skill_function(int i, int spell) {
    auto& s = gs();
    if (i < 1 || i > 6 || !s.enemy[i] || is_dead(i) || spell < 1 || spell > 6) return;
    const double now = plat::now_ms();
    if (now < spell_ready_ms_[i]) return;
    const double cost = s.enemy_skill_MP_cost[spell];
    if (s.enemy_currentMP[i].value_or(0) < cost) return;
    const int g = s.enemy_group_id[i].value_or(1);
    const Ref& o = s.enemy[i];
    if (spell == 4) {
        // Healing: the most hurt companion below half health.
        int best = 0;
        double worst = 0.5;
        for (int j = 1; j <= 6; ++j) {
            if (!s.enemy[j] || is_dead(j) || s.enemy_group_id[j].value_or(1) != g) continue;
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
        const double max = s.enemy_healthpointmax[best].value_or(0);
        s.enemy_currentHP[best] = std::min(max, s.enemy_currentHP[best].value_or(0) + restored);
        plat::load_module<EnemySkillController>(EnemySkillController::kModule)
            ->enemy_skill_function(i, s.enemy[best]->x, s.enemy[best]->y);
    } else if (battles_[std::clamp(g, 1, 2)].on && monster_here() &&
               std::abs(s.monster.sprite->x - o->x) <= kShotReach) {
        // Other spells fly at the monster while it fights the caster's group.
        const Ref& m = s.monster.sprite;
        o->xscale = m->x < o->x ? -1 : 1;
        plat::load_module<EnemySkillController>(EnemySkillController::kModule)->enemy_skill_function(i, m->x, m->y);
        s.monster_healthbar.health = std::max(0.0, monster_health() - s.enemy_skill_damage[i].value_or(0));
    } else if (!casting_at_amulet(i)) {
        return;
    }
    spell_ready_ms_[i] = now + kSpellEveryMs;
    const std::string before = o->sequence();
    const std::string after = before == spelling(Seq::Skill) ? to_string(Seq::Standby) : before;
    pose_after_cast_[i] = after;
    show_sequence(o, Seq::Skill);
    Ref sprite = o;
    plat::timer(kSpellShowMs, [i, sprite, after] {
        if (is_dead(i) || sprite->sequence() != spelling(Seq::Skill)) return;
        show_sequence(sprite, after);
    });
}

// ---------------------------------------------------------------- crazed visitors

void LevelControllerSharedLibrary::enemy_crazy_parallel_function(int i) {
    auto& s = gs();
    if (i < 1 || i > 6 || !s.enemy[i] || s.enemy_status[i] != Status::Crazy) return;
    Opt<int>& room = s.enemy_room_pos[i];
    const Ref& o = s.enemy[i];
    // It walks on its own now: its room is where it stands.
    if (room && layout::floor_of(*room)) room = layout::room_at(layout::floor_of(*room), o->x);
    // The controller closes an encounter with 99; it is not opened again.
    if (room && s.crazy_enemy_group_current_room != 99) s.crazy_enemy_group_current_room = *room;
    // A crazed visitor strikes group 1's members within reach.
    for (int j = 1; j <= 6; ++j) {
        if (j == i || !s.enemy[j] || is_dead(j) || s.enemy_group_id[j].value_or(1) != 1) continue;
        if (std::abs(s.enemy[j]->x - o->x) > kMeleeReach || s.enemy_room_pos[j] != room) continue;
        plat::cancel(crazy_walk_[i]);
        o->xscale = s.enemy[j]->x < o->x ? -1 : 1;
        play_if_has(o, Seq::Attack);
        if (o->frame() == kMeleeBlowLands && !monster_blow_spent_[i]) {
            monster_blow_spent_[i] = true;
            s.enemy_currentHP[j] = s.enemy_currentHP[j].value_or(0) - s.enemy_ATK[i].value_or(0);
        }
        if (o->frame() == kMeleeBlowStart) monster_blow_spent_[i] = false;
        return;
    }
    // Nobody of group 1 left to go for: the madness passes, and it walks on
    // with its own (alone, it takes the group's next step itself), or the
    // wave would never end.
    bool prey = false;
    for (int j = 1; j <= 6; ++j)
        prey = prey || (j != i && s.enemy[j] && !is_dead(j) && s.enemy_group_id[j].value_or(1) == 1 &&
                        s.enemy_status[j] != Status::Crazy);
    if (!prey) {
        plat::cancel(crazy_walk_[i]);
        // Still in the room of its own group's working trap: the madness
        // gives it back to the trap it was fighting. Calm there, it would
        // meet the same trap anew at every breath of the gas.
        const int own = std::clamp(s.enemy_group_id[i].value_or(1), 1, 2);
        if (room && plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)
                        ->room_working_for(*room, own)) {
            s.enemy_status[i] = Status::Attrctd;
            play_if_has(o, Seq::Attack);
            return;
        }
        s.enemy_status[i] = Status::Calm;
        show_sequence(o, Seq::Standby);
        // The last of its group to come to itself gives the group back to
        // its way, all facing it: the crazed walked their own ways, and a
        // step taken facing apart leaves one standing for good.
        const int g = std::clamp(s.enemy_group_id[i].value_or(1), 1, 2);
        std::vector<int> group;
        bool settled = true;
        for (int j = 1; j <= 6; ++j) {
            if (!s.enemy[j] || is_dead(j) || s.enemy_group_id[j].value_or(1) != g) continue;
            group.push_back(j);
            settled = settled && s.enemy_status[j] == Status::Calm && !plat::tween_running(s.enemy_transition[j]);
        }
        if (settled) groups::hand_back(group, g);
        return;
    }
    // Nobody in reach: it goes for group 1 when group 1 is on its floor and
    // no door holds it in, else it stands. Its group walks on without it.
    if (plat::tween_running(crazy_walk_[i]) || plat::tween_running(s.enemy_transition[i])) return;
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    const int opener = groups::door_opener(1);
    const int target_room = groups::room(1);
    if (!room || traps->room_shut(*room) || opener < 1 || opener > 6 || !s.enemy[opener] || is_dead(opener) ||
        layout::floor_of(target_room) != layout::floor_of(*room)) {
        if (o->sequence() != spelling(Seq::Standby)) show_sequence(o, Seq::Standby);
        return;
    }
    const double x = s.enemy[opener]->x;
    if (std::abs(x - o->x) <= kMeleeReach) return;
    o->xscale = x < o->x ? -1 : 1;
    show_sequence(o, Seq::Walk);
    Ref walker = o;
    crazy_walk_[i] = plat::tween(o, {.x = x, .time = horizontal_distance(o, x) / kCrazySpeed, .on_complete = [walker] {
                                         show_sequence(walker, Seq::Standby);
                                     }});
}

// ---------------------------------------------------------------- the monster

bool LevelControllerSharedLibrary::guards(Opt<MonsterKind> kind, int post, int room) {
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

void LevelControllerSharedLibrary::new_wave_check() {
    const auto& s = gs();
    if (s.wave_number == wave_seen_ && s.scenario == scenario_seen_) return;
    wave_seen_ = s.wave_number;
    scenario_seen_ = s.scenario;
    battles_ = {};
    lords_room_raised_ = {};
    amulet_destroyed_ = {};
    monster_blow_spent_ = {};
    spell_ready_ms_ = {};
    post_known_ = false;
    if (const Ref& m = s.monster.sprite) {
        post_x_ = m->x;
        post_y_ = m->y;
        post_known_ = true;
    }
}

bool LevelControllerSharedLibrary::guarded_room(int room) const {
    const auto& s = gs();
    return guards(s.monster.kind, s.monster_original_room_pos.value_or(0), room);
}

bool LevelControllerSharedLibrary::within_guard(int i) const {
    const auto& s = gs();
    const int room = s.enemy_room_pos[i].value_or(0);
    if (guarded_room(room)) return true;
    // Just over a border of its guard, the visitor is still within its reach.
    const int f = layout::floor_of(room);
    const double x = s.enemy[i]->x;
    return f && (guarded_room(layout::room_at(f, x - kMonsterReach)) || guarded_room(layout::room_at(f, x + kMonsterReach)));
}

std::vector<int> LevelControllerSharedLibrary::members(int g, int n) const {
    std::vector<int> out;
    const auto& s = gs();
    for (int i = 1; i <= std::min(n, 6); ++i)
        if (s.enemy[i] && !is_dead(i) && (!groups::apart() || s.enemy_group_id[i].value_or(1) == g))
            out.push_back(i);
    return out;
}

MonsterNews LevelControllerSharedLibrary::monster_controller(int n) {
    new_wave_check();
    MonsterNews news{.lords_room = watch_lords_room(n)};
    if (!gs().monster.sprite) return news;
    one_fight_once_joined();
    for (int g = 1; g <= 2; ++g)
        if (battles_[g].on && fight(g, n)) news.battle_ended.raise(g);
    update_monster_bar();
    return news;
}

void LevelControllerSharedLibrary::one_fight_once_joined() {
    if (groups::apart() || !battles_[2].on) return;
    // Joined, the groups are one: a fight group 2 began apart goes on as the
    // group's one fight. Two at once would send the monster at two targets
    // by turns, and it would reach neither.
    if (!battles_[1].on) battles_[1] = battles_[2];
    battles_[2] = {};
    groups::fights_as_one();
}

void LevelControllerSharedLibrary::update_monster_bar() {
    auto& s = gs();
    place_monster_bars();
    const Ref& fill = s.monster_healthbar.fill;
    const int k = s.monster.kind ? monster_kind_index(*s.monster.kind) : 0;
    if (!fill || k == 0) return;
    const double max = s.monster_healthpointmax[k];
    if (max > 0) fill->set_width(std::max(0.0, kBarWidth * monster_health() / max));
}

std::optional<int> LevelControllerSharedLibrary::monster_battle_dispatch(int group) {
    new_wave_check();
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
                  (!groups::apart() || s.enemy_group_id[i].value_or(1) == g);
    if (!someone) return std::nullopt;

    groups::fight_begins(g);
    battles_[g] = Battle{true, 0, plat::now_ms() + kMonsterBlowMs};
    return groups::apart() ? g : 0;
}

bool LevelControllerSharedLibrary::fight(int g, int n) {
    auto& s = gs();
    Battle& b = battles_[g];
    const std::vector<int> live = members(g, n);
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
            const double hp = s.enemy_currentHP[b.target].value_or(0) - (atk > 0 ? atk : 60);
            s.enemy_currentHP[b.target] = hp;
            if (hp <= 0) s.enemy_killed_by_monster = true;
        }
    }
    // The group strikes back: blows within reach, shots from farther off.
    for (int i : live) {
        const Ref& o = s.enemy[i];
        // A walk that no longer moves the visitor (one the alarm halted, as
        // the door opener's, whom the others come to) is no gathering.
        const bool gathering = o->sequence() == spelling(Seq::Walk) && b.last_x[i] != o->x;
        b.last_x[i] = o->x;
        if (s.enemy_status[i] != Status::Panic) continue;
        const bool melee = s.enemy_weapon_type[i].value_or(WeaponKind::Melee) == WeaponKind::Melee;
        const double d = std::abs(m->x - o->x);
        if (d > (melee ? kMeleeReach : kShotReach)) continue;
        if (gathering) continue;
        o->xscale = m->x < o->x ? -1 : 1;
        if (o->sequence() != spelling(Seq::Attack) && o->sequence() != spelling(Seq::Skill)) show_sequence(o, Seq::Attack);
        if (o->sequence() != spelling(Seq::Attack)) continue;
        const int lands = melee ? kMeleeBlowLands : kShotFrame;
        if (o->frame() == kMeleeBlowStart) monster_blow_spent_[i] = false;
        if (o->frame() == lands && !monster_blow_spent_[i]) {
            monster_blow_spent_[i] = true;
            s.monster_healthbar.health = std::max(0.0, monster_health() - s.enemy_ATK[i].value_or(0));
        }
    }
    return monster_health() <= 0 && end_battle(g, n);
}

bool LevelControllerSharedLibrary::end_battle(int g, int n) {
    auto& s = gs();
    battles_[g] = {};
    groups::fight_ends(g);
    // A group that no longer has anyone left has nothing to conclude, and
    // its wave ends in this very frame.
    const bool concludes = !members(g, n).empty();
    for (int i : members(g, n))
        if (s.enemy[i]->sequence() == spelling(Seq::Attack)) show_sequence(s.enemy[i], Seq::Standby);
    if (monster_health() <= 0) monster_falls();
    else if (!battles_[3 - g].on) walk_monster_home();
    return concludes;
}

void LevelControllerSharedLibrary::monster_falls() {
    auto& s = gs();
    if (monster_falling_ || !s.monster.sprite) return;
    monster_falling_ = true;
    Ref m = s.monster.sprite;
    plat::cancel_tweens(m);
    play_if_has(m, Seq::Dead);
    // It fades away for good, whatever becomes of the wave, and the next
    // build phase may summon another.
    plat::ScopeGuard outside(plat::kRootScope);
    plat::tween(m, {.alpha = 0.0, .time = kMonsterFadeMs, .on_complete = [self = weak_from_this(), m]() mutable {
                        auto& st = gs();
                        if (st.monster.sprite == m) {
                            plat::remove(st.monster.sprite);
                            st.monster.kind.reset();
                            st.room_container_monster.reset();
                            plat::remove(st.monster_healthbar.frame);
                            plat::remove(st.monster_healthbar.fill);
                            st.monster_healthbar.health.reset();
                        }
                        plat::remove(m);
                        if (const auto lib = self.lock()) lib->monster_falling_ = false;
                    }});
}

void LevelControllerSharedLibrary::walk_monster_home() {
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

GroupNews LevelControllerSharedLibrary::watch_lords_room(int n) {
    auto& s = gs();
    GroupNews reached;
    const int end_room = layout::last_room(s.castle_size_upgraded);
    for (int g = 1; g <= 2; ++g) {
        if (lords_room_raised_[g] || groups::room(g) != end_room) continue;
        const std::vector<int> live = members(g, n);
        if (live.empty()) continue;
        bool arrived = true;
        for (int i : live) arrived = arrived && s.enemy_room_pos[i] == end_room && !plat::tween_running(s.enemy_transition[i]);
        if (!arrived) continue;
        lords_room_raised_[g] = true;
        reached.raise(g);
    }
    return reached;
}

// ---------------------------------------------------------------- amulets

void LevelControllerSharedLibrary::fire_shots(std::span<const int> visitors) {
    auto& s = gs();
    for (int i : visitors) {
        if (i < 1 || i > 6) continue;
        const Ref& o = s.enemy[i];
        // The cheap tests first: nearly every frame, no one is at the shot.
        if (!o || s.enemy_ammo[i] || o->frame() != kShotFrame || is_dead(i)) continue;
        if (s.enemy_weapon_type[i].value_or(WeaponKind::Melee) == WeaponKind::Melee) continue;
        if (o->sequence() != spelling(Seq::Attack)) continue;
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

GroupNews LevelControllerSharedLibrary::amulet_controller(std::span<const int> visitors) {
    new_wave_check();
    auto& s = gs();
    fire_shots(visitors);
    auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    auto hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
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
        // Read in place (no hit takes an amulet away; its destruction, last,
        // empties the slot).
        const Ref& amulet = rooms->amulet[static_cast<size_t>(k)];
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

GroupNews LevelControllerSharedLibrary::destroy_amulet(int k, const Ref& amulet) {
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
        const std::vector<int> them = members(other, 6);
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

bool LevelControllerSharedLibrary::conclude_amulet(int g) {
    auto& s = gs();
    // An amulet broken by blows at the monster is no episode of its own: the
    // fight has the group, and only the fight's conclusion hands it back (the
    // amulet's would walk it off with the fight still on).
    // Walking as one, the group is in whichever fight is on.
    const bool fighting = groups::apart() ? battles_[g].on : battles_[1].on || battles_[2].on;
    if (fighting) {
        if (groups::apart()) groups::amulet_let_go(g);
        // Those it still drew turn to the monster that fights them; striking
        // at where it stood, they would never end the fight.
        for (int i : members(g, 6))
            if (has_status(i, Status::Attrctd)) {
                s.enemy_status[i] = Status::Panic;
                show_sequence(s.enemy[i], Seq::Standby);
            }
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- traps

void LevelControllerSharedLibrary::update_trap_health_bar(int slot) {
    auto& s = gs();
    if (slot < 1 || slot > 20) return;
    const Ref& fill = s.trap_healthbar[slot];
    const auto& t = s.trap[slot];
    if (!fill || !t.image || !s.trap_currentHP[slot]) return;
    const int k = trap_kind_index(t.trap_name);
    if (k < 1) return;
    const double max = s.trap_healthpointmax[k];
    if (max > 0) fill->set_width(std::max(0.0, kBarWidth * *s.trap_currentHP[slot] / max));
}

GroupNews LevelControllerSharedLibrary::trap_destroyed_function(int slot, int g) {
    auto& s = gs();
    GroupNews fallen;
    if (slot < 1 || slot > 20) return fallen;
    auto& t = s.trap[slot];
    if (!t.image) return fallen;
    const int room = t.room_number;
    plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)->end_trap_room(room);
    plat::remove(s.trap_healthbar[slot]);
    plat::remove(s.trap_healthbar_frame[slot]);
    s.trap_currentHP[slot].reset();
    if (room >= 1 && room <= 25) s.room_container[room].reset();
    plat::remove(t.image);
    t = {};
    const int to = std::clamp(g, 1, 2);
    fallen.raise(to);
    return fallen;
}

// ---------------------------------------------------------------- wave end

void LevelControllerSharedLibrary::remove_ui_bar(int n) {
    auto& s = gs();
    // The spells go with the wave's bars: the build phase has no magic.
    magic_controller_disabler();
    remove_cast_marks();
    for (int i = 1; i <= std::min(n, 6); ++i) {
        plat::remove(s.enemy_healthbar_frame_UI[i]);
        plat::remove(s.enemy_healthbar_UI[i]);
        plat::remove(s.enemy_magicbar_frame_UI[i]);
        plat::remove(s.enemy_magicbar_UI[i]);
        plat::remove(s.enemy_healthbar_frame[i]);
        plat::remove(s.enemy_healthbar[i]);
        plat::remove(s.enemy_magicbar_frame[i]);
        plat::remove(s.enemy_magicbar[i]);
        plat::remove(s.enemy_ammo[i]);
    }
}

void LevelControllerSharedLibrary::memory_cleanup() {
    close_spells();
    remove_cast_marks();
    battles_ = {};
    cast_tap_on_ = {};
    last_words_ = {};
}

}  // namespace castle
