#include "levels/common/single_group_controller.h"

#include "levels/common/intro_end.h"
#include "levels/common/news_answers.h"
#include "levels/common/wave_scope.h"
#include "levels/common/wave_steps.h"
#include "rules/castle_layout.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "support/level_controller_shared_library.h"
#include "levels/common/shell_bridge.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

std::shared_ptr<LevelControllerSharedLibrary> lib() {
    return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
}
std::shared_ptr<TrapCreationAndCollision> traps() {
    return plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
}
std::shared_ptr<TextboxCreator> boxes() { return plat::load_module<TextboxCreator>(TextboxCreator::kModule); }

const EdgePair& amulet_bounds(int k) {
    const auto& s = gs();
    return k == 1 ? s.amulet_destruction_contentbounds
                  : k == 2 ? s.amulet_prosperity_contentbounds : s.amulet_madness_contentbounds;
}

}  // namespace

bool SingleGroupController::calm_member(int n) const {
    for (int i = 1; i <= n; ++i)
        if (has_status(i, Status::Calm)) return true;
    return false;
}

void SingleGroupController::frame(const WaveConfig& config) {
    WaveScopeGuard in_wave;
    auto& s = gs();
    const int n = config.n;
    auto l = lib();

    // The rooms as the visitors stand now, before anything tests them.
    plat::load_module<EnemyMovement>(EnemyMovement::kModule)->room_tracker();

    // Deaths, then the casters' spells.
    for (int i = 1; i <= n; ++i) l->enemy_dead_parallel_function(i, config.last_words[static_cast<size_t>(i - 1)]);
    for (int c : config.casters) l->enemy_skill_function(c, s.enemy_skill_type_num[c].value_or(0));

    // The intro skip, and its black screen in front.
    intro_skip(config);
    if (s.screen_fader) s.screen_fader->to_front();

    // The group's next step; a group with nobody left stands nowhere.
    movement(config);
    if (living(n).empty()) groups::place(1, 0);

    // Speech bubbles.
    boxes()->text_transparent_collision();

    // The monster and its battles, the amulets, then rooms and trap slots:
    // each answers its news where it comes.
    const AnsweringSides sides{.by_side = {&config.handlers}};
    const MonsterNews monster = l->monster_controller(n);
    news_.battle_ended |= monster.battle_ended;
    news_.lords_room |= monster.lords_room;
    // One group meets the monster as one: only the plain handler answers.
    if (l->monster_fight().start_fight(1) == 0 && config.handlers.monster_battle) config.handlers.monster_battle();
    answer_battle_ends(news_.battle_ended, sides);

    news_.amulet_broken |= l->amulet_controller(visitors_1_to(n));
    answer_broken_amulets(news_.amulet_broken, sides);

    scan(config, *l);
    answer_fallen_traps(news_.trap_fallen, sides);

    // Last, what may end the wave: the magic window, the game over, the wave's end.
    magic_window(config);
    game_over(config);
    wave_end(config);
}

// ---------------------------------------------------------------- intro skip

void SingleGroupController::intro_skip(const WaveConfig& config) {
    if (!gs().intro_skipped) return;  // the skip is made only when asked for, not every frame
    const int n = config.n;
    intro_skip_step({.n = n,
                     .places = config.skip,
                     .skill_fx = config.skip_fx,
                     .hand_over = [n] {
                         intro_end_stage_1(n);
                         intro_end_stage_2(n, HandOverBy::skip);
                     }});
}

// ---------------------------------------------------------------- the shared forms

namespace {

template <Form F>
SingleConfig<F> single_form(int n, const std::array<std::string, 6>& last_words) {
    SingleConfig<F> s;
    s.n = n;
    s.last_words = last_words;
    return s;
}

}  // namespace

SingleConfig<Form::single_1> controller_single_1(const std::string& last_words) {
    auto s = single_form<Form::single_1>(1, {last_words});
    s.skip = {SkipPlace{layout::W / 1.9, -1}};
    s.scan_limit = 15;
    s.magic_latch = MagicLatch::kept;
    return s;
}

SingleConfig<Form::single_2> controller_single_2(const std::array<std::string, 6>& last_words) {
    auto s = single_form<Form::single_2>(2, last_words);
    s.skip = {SkipPlace{layout::W / 2, -1}, SkipPlace{layout::W / 2.2, -1}};
    s.scan_limit = 20;
    s.magic_latch = MagicLatch::clears_with_window;
    return s;
}

SingleConfig<Form::single_3> controller_single_3(const std::array<std::string, 6>& last_words) {
    auto s = single_form<Form::single_3>(3, last_words);
    constexpr double W = layout::W;
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
    s.scan_limit = 15;
    s.magic_latch = MagicLatch::kept;
    return s;
}

SingleConfig<Form::single_4> controller_single_4(const std::array<std::string, 6>& last_words) {
    SingleConfig<Form::single_4> s{controller_single_3(last_words)};
    s.n = 4;
    s.skip[3] = SkipPlace{layout::W / 2.2, +1};
    s.movement = MovementRule::by_alive_count;
    return s;
}

// ---------------------------------------------------------------- movement

std::array<int, 6> living_member_slots() {
    std::array<int, 6> slots{};
    size_t k = 0;
    for (int i = 1; i <= 6; ++i)
        if (!is_dead(i)) slots[k++] = i;
    return slots;
}

void SingleGroupController::movement(const WaveConfig& config) {
    if (!groups::walks(1)) return;
    VisitorList m;
    int g = 1;
    if (config.movement == MovementRule::by_alive_count) {
        // As many walkers as the group counts alive, lowest first; the
        // group stays visitor 1's even after visitor 1 has died.
        const auto slots = living_member_slots();
        const int count = groups::living_count(1);
        if (count < 1 || count > 6) return;
        for (int k = 0; k < count; ++k) m.push_back(slots[static_cast<size_t>(k)]);
        g = groups::group_of(1);
    } else {
        m = living(config.n);
        if (m.empty()) return;
        // The living in ascending order, with the group of the first.
        g = groups::group_of(m.front());
    }
    auto mv = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    mv->step(m, g);
}

// ---------------------------------------------------------------- rooms and trap slots

void SingleGroupController::scan(const WaveConfig& config, LevelControllerSharedLibrary& l) {
    auto& s = gs();
    const int n = config.n;
    for (int i = 1; i <= config.scan_limit; ++i) {
        for (int k = 1; k <= 3 && groups::room(1) == i; ++k) {
            if (groups::room(1) != i || s.room_container[i] != amulet_of_number(k) ||
                !calm_member(n))
                continue;
            const auto& b = amulet_bounds(k);
            if (config.handlers.amulet) config.handlers.amulet(b[1].value_or(0), b[2].value_or(0));
            s.amulet_ammo_collision[k] = true;
        }
        auto& t = s.trap[i];
        if (!t.image) continue;
        const int r = t.room_number;
        if (t.trap_name == TrapKind::BloodHarvest) {
            traps()->create_blood_harvest(i, r);
            t.trap_name = TrapKind::BloodHarvestTransformed;
        }
        // A trap beaten down to nothing (its last blow may land as a wave
        // ends) springs no more: it only waits to be taken away.
        if (groups::room(1) == r && s.trap_currentHP[i] != 0.0 && calm_member(n) &&
            config.handlers.trap_triggered)
            config.handlers.trap_triggered(i, r);
        if (r >= 1 && r <= 25 && s.trap_heart[r])
            for (int j = 1; j <= n; ++j)
                if (s.enemy[j] && !is_dead(j) && s.enemy_room_pos[j] == r) traps()->trap_heart_collision(i, r, j);
        l.update_trap_health_bar(i);
        if (s.trap_currentHP[i] == 0.0) {
            // Its fall is the group's whose episode it was: in its room, or
            // shut in it (the first of it living may stand at a post over
            // the room's border).
            const auto there = [&](int g) { return groups::room(g) == r || traps()->room_shut_on(r, g); };
            if (there(1)) news_.trap_fallen |= l.trap_destroyed_function(i, 1);
            else if (there(2)) news_.trap_fallen |= l.trap_destroyed_function(i, 2);
        }
    }
}

// ---------------------------------------------------------------- magic window

void SingleGroupController::magic_window(const WaveConfig& config) {
    magic_window_step(config.n, config.magic_latch, magic_attack_latch);
}

// ---------------------------------------------------------------- game over and wave end

void SingleGroupController::game_over(const WaveConfig& config) {
    answer_lords_room(
        news_.lords_room, game_over_started_,
        [](int g) { return g == 1 ? std::optional<Side>(kJoined) : std::nullopt; },
        [&config](Side) {
            // Nothing else of the lost wave goes on: its pending steps stop
            // here, and the game over's own steps run in a scope of their own.
            end_wave_scope();
            plat::ScopeGuard own(plat::new_scope());
            if (config.handlers.game_over) config.handlers.game_over();
        });
}

void SingleGroupController::wave_end(const WaveConfig& config) {
    if (game_over_started_) return;
    // Nothing of the wave's news outlives it.
    if (wave_end_step(config.n)) news_ = {};
}

void SingleGroupController::memory_cleanup() {
    plat::remove(gs().screen_fader);
}

}  // namespace castle
