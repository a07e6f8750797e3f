// A whole level played headless as a player plays it, from its amulet phase
// to the level selection: amulets placed, spikes built, the headless
// horseman summoned, each wave started, its intro skipped, wrath cast on the
// weakest visitor twice a second while the magic window is open. Gold and
// skulls are topped up for the building, blood before each wave and when
// it runs short, so every wave is won whatever the level brings. Reported
// as game time over wall time (times_real_time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/boot.h"
#include "bench/player.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"
#include "state/game_state.h"
#include "support/level_controller_shared_library.h"
#include "rules/visitor_rules.h"

namespace {

using castle::gs;
using namespace castle::bench;

constexpr double W = castle::layout::W, H = castle::layout::H;
constexpr int kDeathSpike = 6, kHeadless = 6;
constexpr int kSpikeRooms[] = {8, 11, 13, 16, 17};

std::shared_ptr<castle::LevelControllerSharedLibrary> lib() {
    return plat::load_module<castle::LevelControllerSharedLibrary>(castle::LevelControllerSharedLibrary::kModule);
}

// Spikes in the rooms the last wave left empty, the horseman back if he
// fell; blood for him and the wave's spells.
void arm() {
    gs().magic_blood = 999;
    for (int room : kSpikeRooms)
        if (!gs().room_container[room]) build(kDeathSpike, room);
    if (!gs().monster.sprite) summon(kHeadless, 6);
}

void cast_wrath() {
    auto& s = gs();
    int weakest = 0;
    for (int i = 1; i <= 6; ++i)
        if (castle::is_alive(i) &&
            (!weakest || s.enemy_currentHP[i].value_or(0) < s.enemy_currentHP[weakest].value_or(0)))
            weakest = i;
    if (!weakest || !lib()->player_magic().spell_button(1)) return;
    if (s.magic_blood < s.magic_blood_cost[1]) s.magic_blood = 999;  // never short of a spell
    tap(lib()->player_magic().spell_button(1), "wrath button");
    if (const plat::Ref& v = s.enemy[weakest]) {
        plat::inject_tap(v->x, v->y - 24);
        plat::step_frame();
    }
}

void play_wave() {
    auto& s = gs();
    tap(menu()->start_button, "start button");
    plat::run_for_ms(1500);
    tap(s.skip_button, "skip button");
    run_until([&] { return !s.screen_fader; }, "the intro's end");
    plat::inject_tap(W / 22, H / 1.1);  // the magic panel
    plat::step_frame();
    double next_cast = 0;
    const double end = plat::now_ms() + 900000;
    while (s.game_state == castle::Phase::LevelRunning) {
        if (plat::now_ms() > end) give_up("wave " + std::to_string(s.wave_number + 1) + " never ends");
        plat::step_frame();
        if (lib()->player_magic().magic_window_open() && plat::now_ms() >= next_cast) {
            next_cast = plat::now_ms() + 500;
            cast_wrath();
        }
    }
    if (s.game_state != castle::Phase::WaveResult) give_up("wave " + std::to_string(s.wave_number + 1) + ": " + to_string(s.game_state));
}

// Out of line so that callgrind can count the level alone
// (--toggle-collect='*play_level*'), without the boot before it.
[[gnu::noinline]] void play_level(int level) {
    castle::enter_level(level);
    plat::step_frames(3);
    place_amulets({4, 7, 12});
    plat::step_frames(3);
    for (int wave = 1; wave <= 4; ++wave) {
        arm();
        play_wave();
        plat::run_for_ms(500);
        plat::inject_tap(W / 2, H / 2 + 140);  // Continue, or Level Select
        plat::step_frames(3);
    }
    if (plat::current_scene() != "level_select")
        give_up("level " + std::to_string(level) + " ends in " + plat::current_scene());
}

void BM_WholeLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double game_ms = 0, wall_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        castle::boot(castle::Options{});
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double from = plat::now_ms();
        play_level(level);
        game_ms += plat::now_ms() - from;
        wall_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["times_real_time"] = game_ms / wall_ms;
    state.counters["game_minutes"] = game_ms / state.iterations() / 60000;
    plat::reset();
}
BENCHMARK(BM_WholeLevel)->DenseRange(1, 2)->DenseRange(10, 20)->Unit(benchmark::kMillisecond);

}  // namespace
