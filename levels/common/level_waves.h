// A level's waves, each declared once: its set-up (the scenario's wave_k),
// its form's configuration and the handlers bound from the same form. The
// one-group engine plays a one-group wave, the two-group engine a split one.
#pragma once

#include <array>
#include <concepts>
#include <string_view>
#include <utility>
#include <variant>

#include "levels/common/single_group_controller.h"
#include "levels/common/two_group_controller.h"
#include "levels/common/wave_form.h"
#include "platform/platform.h"
#include "shell/level_hooks.h"

namespace castle {

// What the engines and the level scene need of a level's scenario module:
// its module name, to be loaded with the level; the game-over screen's
// removal when the level is left (every family's scenario has it from
// family::LevelScenario, one floor up); and its clean-up. Its four wave
// set-ups are members `void wave_k()` that level_waves names.
template <class S>
concept LevelScenarioModule = std::default_initializable<S> && requires(S& s) {
    { S::kModule } -> std::convertible_to<const char*>;
    s.remove_gameover_screen();
    s.memory_cleanup();
};

template <class Scenario>
class Wave {
public:
    using Setup = void (Scenario::*)();

    // The configuration and the handlers must name the same form.
    template <Form F, class Config>
    Wave(Setup setup, Formed<F, Config> config, FormHandlers<F, decltype(Config::handlers)> handlers)
        : setup_(setup) {
        config.handlers = std::move(handlers.handlers);
        form_ = static_cast<Config&&>(config);
    }

    Setup setup() const { return setup_; }
    // The wave's configuration for its engine; null for the other engine.
    WaveConfig* one_group() { return std::get_if<WaveConfig>(&form_); }
    SplitWaveConfig* split() { return std::get_if<SplitWaveConfig>(&form_); }
    const WaveConfig* one_group() const { return std::get_if<WaveConfig>(&form_); }
    const SplitWaveConfig* split() const { return std::get_if<SplitWaveConfig>(&form_); }

private:
    Setup setup_;
    std::variant<WaveConfig, SplitWaveConfig> form_;
};

template <class Scenario>
using WaveTable = std::array<Wave<Scenario>, 4>;

// Waves 1 to 4 of the scenario's level, bound to that scenario; each level
// defines it for its scenario in its controller source.
template <class Scenario>
WaveTable<Scenario> level_waves(Scenario& scenario);

// The level's wiring for the level scene: its scenario and controller
// modules, each wave's set-up as the controller's table declares it, the
// controller's frames and the clean-ups.
template <LevelScenarioModule Scenario, class Controller>
LevelCodeLoader level_code_loader() {
    return [] {
        auto scenario = plat::load_module<Scenario>(Scenario::kModule);
        auto controller = plat::load_module<Controller>(Controller::kModule);
        LevelCode code;
        for (int k = 1; k <= 4; ++k) {
            code.wave_setup[k] = [scenario, setup = controller->wave(k).setup()] { ((*scenario).*setup)(); };
            code.wave_controller[k] = [controller, k] { controller->frame(k); };
        }
        code.remove_gameover_screen = [scenario] { scenario->remove_gameover_screen(); };
        code.scenario_memory_cleanup = [scenario] { scenario->memory_cleanup(); };
        code.controller_memory_cleanup = [controller] { controller->memory_cleanup(); };
        return code;
    };
}

// "level_N_controller", spelled at compile time.
template <int Level>
struct LevelControllerModule {
    static_assert(Level >= 1 && Level <= 99);
    static constexpr std::array<char, 20> make() {
        constexpr std::string_view head = "level_", tail = "_controller";
        std::array<char, 20> s{};
        size_t k = 0;
        for (char c : head) s[k++] = c;
        if (Level >= 10) s[k++] = static_cast<char>('0' + Level / 10);
        s[k++] = static_cast<char>('0' + Level % 10);
        for (char c : tail) s[k++] = c;
        return s;
    }
    static constexpr std::array<char, 20> name = make();
};

}  // namespace castle
