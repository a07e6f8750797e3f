#include "levels/level_20/level_20_guards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "levels/common/intro_end.h"
#include "levels/common/script.h"
#include "levels/common/wave_setup.h"
#include "levels/families/episode.h"
#include "levels/families/split_handlers.h"
#include "levels/level_20/level_20_handler_data.h"
#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "levels/level_20/level_20_lines.h"
#include "levels/level_20/level_20_scenario.h"
#include "rules/castle_layout.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::level_20 {

namespace {

namespace l = level_20_lines::w4;
using namespace script;
constexpr std::array<int, 2> kGuard = {3, 4};
constexpr double kRunSpeed = 0.2;
constexpr double kEdgeInset = 20;

// The scenario module keeps it: fresh at each entry to the level.
bool& waiting() { return plat::load_module<Level20Scenario>(Level20Scenario::kModule)->guard_waiting; }

void show_bars(bool shown) {
    auto& s = gs();
    for (int i : kGuard)
        for (const Ref* bar : {&s.enemy_healthbar_frame_UI[i], &s.enemy_healthbar_UI[i]})
            if (*bar) (*bar)->visible = shown;
}

// The guard comes into sight, group 1's, its bars and taps with it.
void bring_into_sight() {
    auto& s = gs();
    waiting() = false;
    show_bars(true);
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    const std::array tables{&s.enemy3_body_collision_parallel, &s.enemy4_body_collision_parallel};
    for (int i : kGuard) {
        const Ref& o = s.enemy[i];
        if (!o) continue;
        o->visible = true;
        groups::assign(i, 1);
        s.enemy_status[i] = Status::Regrouped;
        for (int k = 1; k <= 6; ++k) (*tables[static_cast<size_t>(i - 3)])[k] = k % 2 == 1;
        for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i]})
            if (*bar) plat::tween(*bar, {.alpha = 1.0, .time = kBarFadeMs});
        if (!s.enemy_uibar[i]) s.enemy_uibar[i] = s.enemy_healthbar_frame_UI[i];
        visitors->attach_stat_taps(i);
    }
}

// Into `room` at its edge on `side` (-1 left, +1 right), then at a run to
// stand behind x on that side, facing it.
void run_in(int room, int side, double x) {
    auto& s = gs();
    bring_into_sight();
    const double edge = side < 0 ? layout::room_left(room) + kEdgeInset : layout::room_right(room) - kEdgeInset;
    const double lo = layout::room_left(room) + kEdgeInset, hi = layout::room_right(room) - kEdgeInset;
    for (size_t k = 0; k < kGuard.size(); ++k) {
        const int i = kGuard[k];
        const Ref o = s.enemy[i];
        if (!o) continue;
        o->x = edge;
        o->y = layout::kFloorWalkY[static_cast<size_t>(layout::floor_of(room))];
        s.enemy_room_pos[i] = room;
        set_facing(i, -side);
        walks::walk({.who = i,
                     .to = std::clamp(x + side * 45.0 * static_cast<double>(k + 1), lo, hi),
                     .speed = kRunSpeed,
                     .look = {.seq = Seq::Run},
                     .sets = walks::Sets::as_it_moves,
                     .end = walks::End::stands});
    }
}

// The group walks on from where it stands, the way its first living faces
// (its leader, while he lives), unless a fight that began meanwhile hands it
// back itself.
void set_off_together(const std::vector<int>& who) {
    auto& s = gs();
    if (groups::either_fights()) return;
    const std::vector<int> living = alive_of(who);
    if (living.empty()) return;
    for (int i : living) {
        plat::cancel_tweens(s.enemy[i]);
        poses().show(i, Seq::Standby);
    }
    groups::hand_back(living, 1);
}

// Between episodes, walking a floor (not the stairs): the guard can meet
// him where he is.
bool free_to_meet(int v) {
    const auto& s = gs();
    const int room = s.enemy_room_pos[v].value_or(0);
    const int floor = layout::floor_of(room);
    return has_status(v, Status::Calm) && s.enemy[v] && floor != 0 &&
           std::abs(s.enemy[v]->y - layout::kFloorWalkY[static_cast<size_t>(floor)]) < 1;
}

// One of the two fell apart: the guard comes to the one left, whose room
// (or his group's, where his own is not known) becomes group 1's.
void come_to(int v) {
    auto& s = gs();
    const int room = s.enemy_room_pos[v].value_or(groups::room(groups::group_of(v)));
    groups::regroup(room, v, 1 + static_cast<int>(kGuard.size()));
    // The one left is taken over: what it was in the midst of (its trap's
    // last talk) lets it go no more, or it would walk off without them.
    family::cut_episodes_short();
    groups::assign(v, 1);
    halt_now(v);
    s.enemy_status[v] = Status::Regrouped;
    poses().show(v, Seq::Standby);
    run_in(room, -facing(v), s.enemy[v]->x);
    run({line(3, says(v == 1 ? l::kGuardToKing : l::kGuardToSoldier), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap})},
        [v] { set_off_together({v, 3, 4}); });
}

// Both fell apart: the guard walks in and climbs to room 3 as group 1.
void march_in() {
    groups::regroup(0, kGuard[0], static_cast<int>(kGuard.size()));
    bring_into_sight();
    run({walk(3, at(layout::W / 2),
              {.speed = kIntroSpeed, .anim = Anim::walk, .arrive = Arrive::standby, .wait = false}),
         walk(4, at(layout::W / 2.2),
              {.speed = kIntroSpeed, .anim = Anim::walk, .arrive = Arrive::standby, .delay = 1000}),
         climb(3), fade_in_bars({3}), climb(4), fade_in_bars({4}),
         line(3, says(l::kGuardsAlone), {.ms = 3500, .slot = 3, .wrap = kBubbleWrap})},
        [] {
            intro_hand_over({HandOverGroup{.group = 1, .members = {3, 4}, .room = 3, .facing = -1}}, HandOverBy::skip);
            for (int i : kGuard)
                if (is_alive(i)) gs().enemy_status[i] = Status::Calm;
        });
}

}  // namespace

void keep_guard_back() { waiting() = gs().dynamic_enemy_amount == 4; }

bool guard_waits() { return gs().dynamic_enemy_amount == 4 && waiting(); }

void king_meets_soldier(int speaker) {
    auto& s = gs();
    if (!guard_waits()) {
        family::join(wave_4(false).join, speaker);
        return;
    }
    const int room = groups::room(1);
    const int side = s.enemy[speaker] ? -facing(speaker) : -1;
    const double meet = s.enemy[2] ? s.enemy[2]->x : s.enemy[speaker]->x;
    family::join(wave_4(true).join, speaker);
    // The guard was never group 2's.
    groups::count_living(2, 0);
    run_in(room, side, meet);
}

void watch_guard() {
    if (!guard_waits()) return;
    show_bars(false);
    // A fight going on ends first: the monster is the fallen one's or the
    // survivor's, not the guard's on its way in.
    if (!groups::apart() || groups::either_fights()) return;
    const bool king = !is_dead(1), soldier = !is_dead(2);
    if (!king && !soldier) march_in();
    else if (!king && free_to_meet(2)) come_to(2);
    else if (!soldier && free_to_meet(1)) come_to(1);
}

}  // namespace castle::level_20
