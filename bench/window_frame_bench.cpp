// The rendered window frames of a busy wave, drawn by the off-screen
// software renderer at 1280 x 720: six visitors with their bars and a speech
// bubble each, twenty traps, the monster, the menus. The scene is made through the
// game itself: level 10 entered with the five-floor castle, the amulets,
// traps and monster placed by taps, the wardens' wave (four) started by its
// button and walked in; two more wardens are made by the game's own
// create_enemy and bars, as no wave of these levels brings six. The wave
// then runs on, frame by frame, and each frame is drawn as the window draws
// it, again only where it changed. Reported as the share of the 33.3 ms
// frame that drawing costs in CPU time (frame_budget_share, the game's own
// step not counted; at most 0.1 to keep the window within a tenth of a
// core), the share of the screen drawn again (drawn_share), and what
// drawing the whole picture costs (whole_frame_share).
// CASTLE_BENCH_SHOT=FILE.png writes the first frame measured.
#ifdef CASTLE_HAVE_WINDOW

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/boot.h"
#include "bench/player.h"
#include "combat/create_health_bar.h"
#include "platform/platform.h"
#include "platform/sdl/shot.h"
#include "platform/sdl/window.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "state/game_state.h"
#include "rules/castle_layout.h"
#include "rules/castle_screen.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"

namespace {

using castle::gs;
using plat::Ref;
using namespace castle::bench;

// Rooms holding a trap (the others hold an amulet or nothing).
int traps_built() {
    int n = 0;
    for (int room = 1; room <= 25; ++room) {
        const auto& c = gs().room_container[room];
        n += c && c->trap();
    }
    return n;
}

void build_busy_wave() {
    castle::Options o;
    o.seed = 7;
    castle::boot(o);
    plat::install_offscreen_renderer();
    auto& s = gs();
    s.castle_size_upgraded = true;  // the fifth floor, so the castle holds twenty traps
    castle::enter_level(10);
    plat::step_frames(3);

    // The amulets, then the build phase.
    place_amulets({4, 7, 12});
    plat::step_frames(3);

    summon(6, 6);  // the headless horseman
    if (!s.monster.sprite) give_up("the monster was not summoned");
    // Twenty traps: every kind, then again all but the heat of demon, of
    // which the castle holds one (a second moves it); in every room but the
    // amulets' and the horseman's, as a room holds one thing.
    constexpr std::array<int, 19> kinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    size_t next_kind = 0;
    for (int room = 1; room <= 24 && traps_built() < 20; ++room) {
        if (gs().room_container[room] || gs().room_container_monster == room) continue;
        build(kinds[next_kind++ % kinds.size()], room);
    }
    if (traps_built() < 20) give_up("only " + std::to_string(traps_built()) + " traps could be built");

    // The wardens' wave (four of them), walked in and up with their bars.
    s.wave_number = 2;
    tap(menu()->start_button, "start button");
    run_until([&] { return s.enemy_group_current_room[1] != 0; }, "the wardens' release");

    // Two more visitors of the same kind, to make the six the castle holds.
    auto visitors = plat::load_module<castle::ScenarioSharedLibrary>(castle::ScenarioSharedLibrary::kModule);
    for (int i = 5; i <= 6; ++i) {
        s.enemy_healthpointmax[i] = 1200;
        s.enemy_ATK[i] = 80;
        s.enemy_status[i] = castle::Status::Calm;
        visitors->create_enemy({.index = i,
                                .gender = castle::Gender::Male,
                                .sheet_options = castle::SheetOptions{.width = 56,
                                                                      .height = 56,
                                                                      .numFrames = 90,
                                                                      .sheetContentWidth = 560,
                                                                      .sheetContentHeight = 504},
                                .personalities = {castle::Personality::Brave},
                                .sheets = {"warden/warden_type_a.png"},
                                .sequence_table = s.enemy[1]->sequences,
                                .weapon = castle::Weapon::Stick});
        s.enemy[i]->x = castle::screen::room_centre_x(i + 8);
        s.enemy[i]->y = castle::screen::floor_y(i + 8);
    }
    s.enemy_number = 6;
    plat::load_module<castle::CreateHealthBar>(castle::CreateHealthBar::kModule)->create_health_bar(6);
    for (int i = 1; i <= 6; ++i)
        for (Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                         &s.enemy_magicbar[i]})
            if (*bar) (*bar)->alpha = 1;
    // Everyone talks at once.
    auto boxes = plat::load_module<castle::TextboxCreator>(castle::TextboxCreator::kModule);
    for (int i = 1; i <= 6; ++i) {
        if (s.enemy_text[i]) boxes->remove_textbox_enemy(i);
        s.enemy_text[i] =
            castle::speech_text(i, "Warden " + std::to_string(i) + ": stay together,\nkeep your eyes open!");
        boxes->textbox_enemy(i);
    }
    plat::step_frame();
}

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_WindowFrame(benchmark::State& state) {
    build_busy_wave();
    plat::sdl::paint_offscreen();  // images and fonts opened once, as a running window has them
    if (const char* png = std::getenv("CASTLE_BENCH_SHOT")) plat::take_screenshot(png);
    // The whole picture, as the window's first frame draws it.
    constexpr int kWhole = 30;
    double start = cpu_ms();
    for (int i = 0; i < kWhole; ++i) plat::sdl::paint_offscreen();
    const double whole_ms = (cpu_ms() - start) / kWhole;
    // The wave's frames, each drawn where it changed.
    double drawing_ms = 0, drawn = 0;
    for (auto _ : state) {
        plat::step_frame();
        start = cpu_ms();
        drawn += plat::sdl::update_offscreen();
        drawing_ms += cpu_ms() - start;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["frame_budget_share"] = drawing_ms / frames / plat::kFrameMs;
    state.counters["drawn_share"] = drawn / frames;
    state.counters["whole_frame_share"] = whole_ms / plat::kFrameMs;
    state.counters["visitors"] = gs().enemy_number;
    state.counters["traps"] = traps_built();
    plat::reset();
}
// Fifteen seconds of the wave.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(450);

}  // namespace

#endif  // CASTLE_HAVE_WINDOW
