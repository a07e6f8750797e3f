// One headless frame under load: display objects, running tweens, pending
// timers and playing sprites, at 1x, 10x and 100x the base load.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/platform.h"

namespace {

void build_load(int scale) {
    plat::reset();
    auto sheet = plat::make_sheet("walker.png", 56, 56, 90, 560, 504);
    std::vector<plat::Ref> objs;
    for (int i = 0; i < 500 * scale; ++i) {
        auto g = i % 50 == 0 ? plat::new_group() : plat::Ref{};
        objs.push_back(plat::new_rect(g, i % 1280, i % 720, 10, 10));
    }
    for (int i = 0; i < 50 * scale; ++i) {
        auto s = plat::new_sprite({}, sheet, {{.name = "walk", .start = 1, .count = 10, .time = 1000}});
        s->play();
    }
    for (int i = 0; i < 200 * scale; ++i) {
        auto& o = objs[static_cast<size_t>(i)];
        // Long enough not to finish while measured; restarted if they do.
        plat::tween(o, {.x = 1000.0, .time = 1e9});
    }
    for (int i = 0; i < 100 * scale; ++i) plat::timer(1e9 + i, [] {});
}

void BM_Frame(benchmark::State& state) {
    build_load(static_cast<int>(state.range(0)));
    for (auto _ : state) plat::step_frame();
    state.SetComplexityN(state.range(0));
    plat::reset();
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The machine's own floor for BM_Frame's growth: a bare loop that moves as
// many values as the load has tweens, each a cache line of its own beside
// its record, with no engine around it. Where its 100x is more than ten
// times its 10x, the caches, not the frame, bend the line.
void BM_BareLoop(benchmark::State& state) {
    struct Moving {
        double* at;
        double from, to, elapsed, time;
    };
    const size_t n = 200 * static_cast<size_t>(state.range(0));
    std::vector<std::array<double, 8>> targets(n);  // 64 bytes apart, like objects' heads
    std::vector<Moving> moving(n);
    for (size_t i = 0; i < n; ++i) moving[i] = {&targets[i][0], 0, 1000, 0, 1e9};
    for (auto _ : state) {
        for (auto& m : moving) {
            m.elapsed += 1000.0 / 30;
            *m.at = m.from + (m.to - m.from) * (m.elapsed / m.time);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
