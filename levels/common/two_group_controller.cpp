#include "levels/common/two_group_controller.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "levels/common/news_answers.h"
#include "levels/common/script.h"
#include "levels/common/shell_bridge.h"
#include "levels/common/split_intro_end.h"
#include "levels/common/wave_scope.h"
#include "levels/common/wave_steps.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "support/split_groups.h"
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
std::shared_ptr<EnemyMovement> movement_steps() { return plat::load_module<EnemyMovement>(EnemyMovement::kModule); }

const EdgePair& amulet_bounds(int k) {
    const auto& s = gs();
    return k == 1 ? s.amulet_destruction_contentbounds
                  : k == 2 ? s.amulet_prosperity_contentbounds : s.amulet_madness_contentbounds;
}

bool separated() { return groups::apart(); }

AnsweringSides answering_sides(const SplitWaveConfig& config) {
    const auto& h = config.handlers.by_side;
    return {.by_side = {&h[kJoined], &h[kGroup1], &h[kGroup2]}, .apart = separated()};
}

bool calm_among(std::span<const int> who) {
    for (int i : who)
        if (has_status(i, Status::Calm)) return true;
    return false;
}

// Does one of group g, among visitors 1..n, stand "Calm"? Asked afresh,
// as a handler may have changed a status since.
bool calm_in(int g, int n) {
    for (int i = 1; i <= n; ++i)
        if (has_status(i, Status::Calm) && groups::group_of(i) == g) return true;
    return false;
}

bool living_among(std::span<const int> who) {
    return std::any_of(who.begin(), who.end(), [](int i) { return !is_dead(i); });
}

void call(const std::function<void()>& fn) {
    if (fn) fn();
}

void walk(const std::vector<int>& m, int g) {
    movement_steps()->step(m, g);
}

// Made once for each count a wave can have (none to six), as the scans ask
// every frame: made with the program, so no first use is guarded.
const std::array<std::vector<int>, 7> kFirstVisitors = [] {
    std::array<std::vector<int>, 7> made;
    for (size_t k = 1; k < made.size(); ++k)
        for (int i = 1; i <= static_cast<int>(k); ++i) made[k].push_back(i);
    return made;
}();

}  // namespace

const std::vector<int>& first_visitors(int n) { return kFirstVisitors[static_cast<size_t>(std::clamp(n, 0, 6))]; }

bool group_lives(int g, int n) {
    for (int i = 1; i <= n; ++i)
        if (groups::group_of(i) == g && !is_dead(i)) return true;
    return false;
}

void walk_living(std::span<const int> members) {
    std::vector<int> m;
    // A crazed member goes its own way (the shared library drives it).
    for (int i : members)
        if (!is_dead(i) && !has_status(i, Status::Crazy)) m.push_back(i);
    if (m.empty()) return;
    walk(m, groups::group_of(m[0]));
}

void walk_living(int g, int n) {
    std::vector<int> m;
    for (int i = 1; i <= n; ++i)
        if (groups::group_of(i) == g && !is_dead(i) && !has_status(i, Status::Crazy)) m.push_back(i);
    if (!m.empty()) walk(m, g);
}

void TwoGroupController::frame(const SplitWaveConfig& config, bool& magic_attack_latch) {
    WaveScopeGuard in_wave;
    auto& s = gs();
    const SplitSteps& steps = *config.steps;
    n_ = steps.count(config);
    const std::shared_ptr<LevelControllerSharedLibrary> l = lib();
    const SplitFrame f{config, n_, news_, *l};

    movement_steps()->room_tracker();
    news_.shut_door |= watch_split_groups(n_);

    steps.deaths_and_spells(f);
    for (int i : config.crazy_polled)
        if (has_status(i, Status::Crazy) || l->visitor_falls().on_crazed_walk(i)) l->enemy_crazy_parallel_function(i);

    steps.monster_before_join(f);
    join(config);
    intro_skip(config);
    if (s.screen_fader) s.screen_fader->to_front();
    movement(f);

    // Locked doors, in either mode.
    for (int g = 1; g <= 2; ++g) {
        if (!news_.shut_door[g]) continue;
        call(config.handlers.locked_door[static_cast<size_t>(g)]);
        news_.shut_door.lower(g);
    }
    boxes()->text_transparent_collision();
    crazy_battle(config);
    steps.monster_after_crazy_battle(f);
    amulets(f);
    scan(f);
    trap_conclusions(config);
    magic_window(config, magic_attack_latch);
    game_over(config);
    wipes(config);
    wave_end(config);
    if (s.game_state == Phase::LevelRunning) steps.own_step();
}

// ---------------------------------------------------------------- deaths and spells

namespace {

// Visitor i falls now, with its words. Apart from the test before it, which
// runs for every visitor every frame and so stays small.
[[gnu::noinline]] void fall(const SplitFrame& f, int i) {
    const std::string& words = f.config.last_words[static_cast<size_t>(i - 1)];
    f.lib.enemy_dead_parallel_function(i, f.config.last_words_form == LastWords::named ? script::with_names(words) : words);
}

}  // namespace

void SplitFrame::last_words(int i) const {
    auto& s = gs();
    // The words are made only for one who falls now, as the library looks
    // at no one else.
    if (i < 1 || i > 6 || is_dead(i) || !s.enemy_currentHP[i] || *s.enemy_currentHP[i] > 0) return;
    fall(*this, i);
}

void SplitFrame::spells() const {
    for (int c : config.casters) lib.enemy_skill_function(c, gs().enemy_skill_type_num[c].value_or(0));
}

// ---------------------------------------------------------------- the monster

void SplitFrame::meetings() const {
    // The side that meets the monster answers: a group apart, or the joined.
    const auto battle = [&](int group) {
        const std::optional<int> side = lib.monster_fight().start_fight(group);
        if (side) call(config.handlers.by_side[static_cast<size_t>(*side)].monster_battle);
    };
    if (groups::living_count(1) != 0) battle(1);
    if (separated() && groups::living_count(2) != 0) battle(2);
}

namespace {

void monster_step(const SplitFrame& f, bool with_meetings) {
    const MonsterNews news = f.lib.monster_controller(f.n);
    f.news.battle_ended |= news.battle_ended;
    f.news.lords_room |= news.lords_room;
    if (with_meetings) f.meetings();
    answer_battle_ends(f.news.battle_ended, answering_sides(f.config));
}

}  // namespace

void SplitFrame::monster() const { monster_step(*this, true); }
void SplitFrame::monster_after_meetings() const { monster_step(*this, false); }

// ---------------------------------------------------------------- the shared steps

int SplitSteps::count(const SplitWaveConfig& config) const { return config.n(); }

void SplitSteps::deaths_and_spells(const SplitFrame& f) const {
    for (int i = 1; i <= f.n; ++i) f.last_words(i);
    f.spells();
}

void SplitSteps::monster_before_join(const SplitFrame& f) const {
    if (f.config.order == SplitOrder::monster_first) f.monster();
    else f.meetings();
}

void SplitSteps::monster_after_crazy_battle(const SplitFrame& f) const {
    if (f.config.order == SplitOrder::monster_after_crazy_battle) f.monster_after_meetings();
}

bool SplitSteps::group2_walks(const SplitFrame&) const { return separated(); }

const std::vector<int>& SplitSteps::joined_amulet_testers(const SplitFrame& f) const { return first_visitors(f.n); }

std::optional<Side> SplitSteps::game_over_side(int g) const {
    if (separated()) return static_cast<Side>(g);
    if (g == 2) return std::nullopt;
    return kJoined;
}

const SplitSteps& shared_split_steps() {
    static const SplitSteps steps;
    return steps;
}

// ---------------------------------------------------------------- the join

void TwoGroupController::join(const SplitWaveConfig& config) {
    auto& s = gs();
    if (!separated() || !groups::joinable()) return;
    const int room = groups::room(1);
    if (room < 1 || room != groups::room(2)) return;
    if (config.join_gate != JoinGate::at_once && groups::fights(1)) return;
    if (config.join_gate == JoinGate::not_while_either_fights && groups::fights(2)) return;
    int speaker = 0;
    for (int i = 1; i <= 6 && !speaker; ++i)
        if (s.enemy[i] && !is_dead(i) && groups::given_group(i) == 1 &&
            !(config.join_speaker == JoinSpeaker::not_crazy && has_status(i, Status::Crazy)))
            speaker = i;
    if (!speaker) return;
    // An end is left here only where the monster is answered after the
    // join test (the one-and-one order).
    if (config.join_gate != JoinGate::at_once) news_.battle_ended.lower(1);
    if (config.handlers.join) config.handlers.join(speaker);
}

// ---------------------------------------------------------------- intro skip

void TwoGroupController::intro_skip(const SplitWaveConfig& config) {
    if (!gs().intro_skipped) return;  // the skip is made only when asked for, not every frame
    const SplitIntroEnd end{.form = config.form};
    intro_skip_step({.n = config.n(),
                     .places = config.skip,
                     .at_black = [steps = config.steps] { steps->at_skip_black(); },
                     .hand_over = [end] { split_intro_hand_over(end, HandOverBy::skip); }});
}

// ---------------------------------------------------------------- movement

void TwoGroupController::movement(const SplitFrame& f) {
    const SplitWaveConfig& config = f.config;
    if (groups::walks(1)) {
        if (!separated()) {
            if (config.joined_movement == MovementRule::by_alive_count) {
                const auto slots = living_member_slots();
                const int count = groups::living_count(1);
                if (count >= 1 && count <= 6)
                    walk(std::vector<int>(slots.begin(), slots.begin() + count), groups::group_of(1));
            } else {
                walk_living(first_visitors(f.n));
            }
        } else {
            walk_living(1, config.n());
        }
    }
    // Group 2 on its own flag: apart only, unless the wave's steps walk it
    // joined too.
    if (groups::walks(2) && config.steps->group2_walks(f)) walk_living(2, config.n());
}

// ---------------------------------------------------------------- the crazed visitor

void TwoGroupController::crazy_battle(const SplitWaveConfig& config) {
    auto& s = gs();
    const int room = groups::room(1);
    // Group 1 as its form made it, joined too: the battle is its members'
    // (its handler has them face the crazed), and with them all fallen
    // there is nobody for it to turn against him.
    const auto firsts_live = [first = split_groups(config.form).first] {
        for (int i = 1; i <= first; ++i)
            if (!is_dead(i)) return true;
        return false;
    };
    if (room < 1 || room != s.crazy_enemy_group_current_room || !firsts_live()) return;
    // A crazed visitor taken in by the join in this frame is crazed no more.
    bool crazed = false;
    for (int i : config.crazy_polled) crazed = crazed || has_status(i, Status::Crazy);
    if (!crazed) return;
    call(config.handlers.crazy_battle);
    s.crazy_enemy_group_current_room = 99;
}

// ---------------------------------------------------------------- amulets

void TwoGroupController::amulets(const SplitFrame& f) {
    news_.amulet_broken |= f.lib.amulet_controller(visitors_1_to(n_));
    answer_broken_amulets(news_.amulet_broken, answering_sides(f.config));
}

// ---------------------------------------------------------------- rooms and trap slots

void TwoGroupController::scan(const SplitFrame& f) {
    auto& s = gs();
    const SplitWaveConfig& config = f.config;
    LevelControllerSharedLibrary& l = f.lib;
    const auto& h = config.handlers.by_side;
    const std::vector<int>& all = first_visitors(f.n);
    const std::vector<int>& amulet_testers = config.steps->joined_amulet_testers(f);
    const int n = config.n();
    for (int i = 1; i <= config.scan_limit; ++i) {
        // The sides that look at room i, with their members; most rooms hold
        // neither group.
        const bool apart = separated();
        const bool held = groups::room(1) == i || (apart && groups::room(2) == i);
        for (int g = 1; held && g <= (apart ? 2 : 1); ++g) {
            const WaveHandlers& side = h[static_cast<size_t>(apart ? g : kJoined)];
            for (int k = 1; k <= 3 && groups::room(g) == i; ++k) {
                if (groups::room(g) != i || s.room_container[i] != amulet_of_number(k) ||
                    !(apart ? calm_in(g, n) : calm_among(amulet_testers)))
                    continue;
                const auto& b = amulet_bounds(k);
                if (side.amulet) side.amulet(b[1].value_or(0), b[2].value_or(0));
                s.amulet_ammo_collision[k] = true;
            }
        }
        auto& t = s.trap[i];
        if (!t.image) continue;
        const int r = t.room_number;
        if (t.trap_name == TrapKind::BloodHarvest) {
            traps()->create_blood_harvest(i, r);
            t.trap_name = TrapKind::BloodHarvestTransformed;
        }
        // A spent trap springs no more (see the one-group scan).
        const bool stands = s.trap_currentHP[i] != 0.0;
        if (stands && separated()) {
            for (int g = 1; g <= 2; ++g)
                if (groups::room(g) == r && calm_in(g, n) &&
                    h[static_cast<size_t>(g)].trap_triggered)
                    h[static_cast<size_t>(g)].trap_triggered(i, r);
        } else if (stands && !separated() && groups::room(1) == r && calm_among(all) &&
                   h[kJoined].trap_triggered) {
            h[kJoined].trap_triggered(i, r);
        }
        if (r >= 1 && r <= 25 && s.trap_heart[r])
            for (int j = 1; j <= f.n; ++j)
                if (s.enemy[j] && !is_dead(j) && s.enemy_room_pos[j] == r) traps()->trap_heart_collision(i, r, j);
        l.update_trap_health_bar(i);
        if (s.trap_currentHP[i] == 0.0) {
            // A wiped group keeps its room (for the join at its bodies), but
            // a fallen trap goes to a group that is still there to end it
            // (in its room, or shut in it: the first of it living may stand
            // at a post over the room's border); when both groups fight it,
            // each gets its conclusion. Joined, the group lives while anyone
            // of it does, group 2's own too.
            std::vector<int> there, fighting;
            for (int g = 1; g <= (separated() ? 2 : 1); ++g) {
                const bool apart = separated();
                if ((groups::room(g) != r && !traps()->room_shut_on(r, g)) ||
                    !(apart ? group_lives(g, n) : living_among(all)))
                    continue;
                there.push_back(g);
                if (!(apart ? calm_in(g, n) : calm_among(all))) fighting.push_back(g);
            }
            const std::vector<int>& to = fighting.empty() ? there : fighting;
            if (!to.empty()) {
                news_.trap_fallen |= l.trap_destroyed_function(i, to[0]);
                for (size_t k = 1; k < to.size(); ++k) news_.trap_fallen.raise(to[k]);
            }
        }
    }
}

void TwoGroupController::trap_conclusions(const SplitWaveConfig& config) {
    answer_fallen_traps(news_.trap_fallen, answering_sides(config));
}

// ---------------------------------------------------------------- magic window

void TwoGroupController::magic_window(const SplitWaveConfig& config, bool& latch) {
    magic_window_step(n_, config.magic_latch, latch);
}

// ---------------------------------------------------------------- game over, wipes and the wave's end

void TwoGroupController::game_over(const SplitWaveConfig& config) {
    answer_lords_room(
        news_.lords_room, game_over_started_, [&config](int g) { return config.steps->game_over_side(g); },
        [&config](Side side) {
            // The other group goes on until the level is lost; the game
            // over's own steps run in a scope of their own.
            plat::ScopeGuard own(plat::new_scope());
            call(config.handlers.by_side[static_cast<size_t>(side)].game_over);
        });
}

void TwoGroupController::wipes(const SplitWaveConfig& config) {
    auto& s = gs();
    if (!separated()) return;
    const int n = config.n();
    for (int g = 1; g <= 2; ++g) {
        if (group_wiped_latch_[static_cast<size_t>(g)] || group_lives(g, n)) continue;
        const VisitorList m = groups::members_with_fallen(g, n);
        const int other = 3 - g, room = groups::room(other);
        // Only a trap met there has a heart the reset can take, and a group
        // fighting the monster there attacks no trap: not calm for that,
        // the trap is not sprung on it (its fight's end leaves it calm in
        // the room, where the trap meets it as any trap does).
        const bool met = room >= 1 && room <= 25 && s.trap_heart[room] && !groups::fights(other);
        traps()->transform_trap_to_normal_not_wave_end(g, m);
        if (g == 2) traps()->blood_harvest_door_unlocker_split_group(m.empty() ? 0 : m.front());
        group_wiped_latch_[static_cast<size_t>(g)] = true;
        // Both groups met the same trap: the wiped group's reset took the
        // heart the other still attacks; it is set working again for it.
        for (int slot = 1; met && slot <= config.scan_limit; ++slot)
            if (s.trap[slot].image && s.trap[slot].room_number == room && !s.trap_heart[room] &&
                !calm_in(other, n) && group_lives(other, n))
                traps()->create_trap_room(slot, room, other);
        if (g == 1 && groups::group2_waits()) {
            // Nobody is left to join the survivor who waits: it walks on.
            groups::stop_waiting_for_join();
            auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
            for (int i : groups::members(2, n))
                if (is_alive(i)) visitors->set_enemy_xscale_1_enemy(std::array{i}, 2);
        }
    }
}

void TwoGroupController::wave_end(const SplitWaveConfig& config) {
    if (game_over_started_ || !wave_end_step(n_)) return;
    // Nothing of the wave's news outlives it.
    news_ = {};
    if (config.wipe_latch == WipeLatch::resets_each_wave) group_wiped_latch_ = {};
    config.steps->at_wave_end();
}

namespace {

// The configuration plays the groups of its form.
template <Form F>
void take_form(SplitConfig<F>& s) {
    s.form = F;
}

}  // namespace

SplitConfig<Form::split_1_1> controller_split_1_1(const std::array<std::string, 6>& last_words) {
    SplitConfig<Form::split_1_1> s;
    take_form(s);
    s.last_words = last_words;
    s.casters = {1, 2};
    s.crazy_polled = {2};
    s.skip = {SkipPlace{layout::W / 2, -1}, SkipPlace{layout::W / 2.2, +1}};
    s.joined_movement = MovementRule::by_status;
    s.magic_latch = MagicLatch::clears_with_window;
    s.wipe_latch = WipeLatch::kept_for_level;
    s.join_speaker = JoinSpeaker::not_crazy;
    s.join_gate = JoinGate::not_while_group1_fights;
    s.order = SplitOrder::monster_after_crazy_battle;
    return s;
}

SplitConfig<Form::split_2_2> controller_split_2_2(const std::array<std::string, 6>& last_words, std::vector<int> casters) {
    constexpr double W = layout::W;
    SplitConfig<Form::split_2_2> s;
    take_form(s);
    s.last_words = last_words;
    s.casters = std::move(casters);
    s.crazy_polled = {3, 4};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1}};
    s.joined_movement = MovementRule::by_alive_count;
    s.scan_limit = 15;
    s.magic_latch = MagicLatch::kept;
    s.wipe_latch = WipeLatch::resets_each_wave;
    s.join_speaker = JoinSpeaker::not_crazy;
    return s;
}

SplitConfig<Form::split_2_1> controller_split_2_1(const std::array<std::string, 6>& last_words) {
    constexpr double W = layout::W;
    SplitConfig<Form::split_2_1> s{controller_split_1_1(last_words)};
    take_form(s);
    s.casters = {};
    s.crazy_polled = {3};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, +1}};
    s.scan_limit = 15;
    s.magic_latch = MagicLatch::kept;
    s.last_words_form = LastWords::named;
    return s;
}

SplitConfig<Form::split_3_3> controller_split_3_3(const std::array<std::string, 6>& last_words, std::vector<int> casters,
                                                  WipeLatch wipe_latch) {
    constexpr double W = layout::W;
    SplitConfig<Form::split_3_3> s;
    take_form(s);
    s.last_words = last_words;
    s.casters = std::move(casters);
    s.crazy_polled = {4, 5, 6};
    s.skip = {SkipPlace{W / 1.9, -1}, SkipPlace{W / 2.05, -1}, SkipPlace{W / 2.2, -1},
              SkipPlace{W / 2.2, +1}, SkipPlace{W / 2.2, +1},  SkipPlace{W / 2.2, +1}};
    s.joined_movement = MovementRule::by_alive_count;
    s.scan_limit = 15;
    s.magic_latch = MagicLatch::kept;
    s.wipe_latch = wipe_latch;
    s.join_speaker = JoinSpeaker::anyone;
    return s;
}

SplitConfig<Form::split_3_2> controller_split_3_2(const std::array<std::string, 6>& last_words, std::vector<int> casters,
                                                  WipeLatch wipe_latch) {
    SplitConfig<Form::split_3_2> s{controller_split_3_3(last_words, std::move(casters), wipe_latch)};
    take_form(s);
    s.crazy_polled = {4, 5};
    s.skip[5] = SkipPlace{};
    return s;
}

void TwoGroupController::memory_cleanup() { plat::remove(gs().screen_fader); }

}  // namespace castle
