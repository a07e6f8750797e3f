// The cost of a level frame while visitors walk, against a frame in which
// the same visitors stand still. A small controller moves the groups the
// way a level controller does (rooms renumbered every frame, the step taken
// whenever a group's flag is up) and sends a group back to room 3 when it
// has reached the end of its way, so the visitors never stop walking.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "state/game_state.h"
#include "movement/enemy_movement.h"
#include "platform/platform.h"
#include "rules/castle_layout.h"
#include "movement/groups.h"

namespace {

using castle::gs;

struct Level {
    std::shared_ptr<castle::EnemyMovement> mv;
    std::vector<std::vector<int>> groups;  // members of group 1, 2
    bool walking = true;
    int steps = 0, laps = 0;

    explicit Level(std::vector<std::vector<int>> g, bool walk) : groups(std::move(g)), walking(walk) {
        plat::reset();
        castle::reset_game_state();
        plat::seed_random(7);
        mv = plat::load_module<castle::EnemyMovement>(castle::EnemyMovement::kModule);
        gs().castle_size_upgraded = true;
        castle::groups::draw_ways(true);
        const auto sheet = plat::make_sheet("visitor.png", 10, 10, 8, 80, 10);
        for (const auto& m : groups)
            for (int e : m) {
                gs().enemy[e] = plat::new_sprite({}, sheet,
                                                 {{.name = "walk", .start = 1, .count = 2, .time = 400},
                                                  {.name = "standby", .start = 3, .count = 2, .time = 400},
                                                  {.name = "up", .start = 5, .count = 2, .time = 400, .loop_count = 1},
                                                  {.name = "down", .start = 7, .count = 2, .time = 400, .loop_count = 1}});
                gs().enemy_healthbar_frame[e] = plat::new_rect({}, 0, 0, 40, 9);
                gs().enemy_healthbar[e] = plat::new_rect({}, 0, 0, 40, 9);
                gs().enemy_status[e] = castle::Status::Calm;
            }
        for (int g = 1; g <= static_cast<int>(groups.size()); ++g) back_to_room_3(g);
        plat::add_frame_listener([this] { control(); });
    }

    void back_to_room_3(int g) {
        const auto& m = groups[g - 1];
        for (size_t k = 0; k < m.size(); ++k) {
            const auto& o = gs().enemy[m[k]];
            o->x = 620 + 15.0 * k;
            o->y = castle::layout::kFloorWalkY[1];
            o->xscale = -1;
            o->alpha = 1;
            o->set_sequence(to_string(castle::Seq::Standby));
            o->play();
            gs().enemy_room_pos[m[k]] = 3;
        }
        castle::groups::place(g, 3);
        if (walking) castle::groups::walk_on(g);
        else castle::groups::stop(g);
    }

    void step(const std::vector<int>& m, int g) {
        mv->step(m, g);
    }

    // The level controller's part in every frame.
    void control() {
        mv->room_tracker();
        for (int g = 1; g <= static_cast<int>(groups.size()); ++g) {
            if (!gs().enemy_action_parallel[g]) continue;
            if (gs().enemy_group_current_room[g] == castle::layout::last_room(true)) {
                back_to_room_3(g);
                ++laps;
                continue;
            }
            step(groups[g - 1], g);
            ++steps;
        }
    }
};

void run(benchmark::State& state, std::vector<std::vector<int>> groups, bool walking) {
    Level level(std::move(groups), walking);
    plat::step_frames(300);  // under way
    level.steps = level.laps = 0;
    for (auto _ : state) plat::step_frame();
    // Per frame, so that two builds run side by side show the same work
    // whatever their iteration counts.
    state.counters["steps"] = benchmark::Counter(level.steps, benchmark::Counter::kAvgIterations);
    state.counters["laps"] = benchmark::Counter(level.laps, benchmark::Counter::kAvgIterations);
    plat::reset();
}

// Six visitors standing: sprites animate, the controller and the room
// tracker run, nothing walks.
void BM_FrameSixStanding(benchmark::State& state) { run(state, {{1, 2, 3, 4, 5, 6}}, false); }
// A joined group of six walking the castle.
void BM_FrameOneGroupOfSixWalking(benchmark::State& state) { run(state, {{1, 2, 3, 4, 5, 6}}, true); }
// The six split in two groups of three, walking apart.
void BM_FrameTwoGroupsOfThreeWalking(benchmark::State& state) { run(state, {{1, 2, 3}, {4, 5, 6}}, true); }

BENCHMARK(BM_FrameSixStanding);
BENCHMARK(BM_FrameOneGroupOfSixWalking);
BENCHMARK(BM_FrameTwoGroupsOfThreeWalking);

}  // namespace
