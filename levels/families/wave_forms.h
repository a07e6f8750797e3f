// Each wave form's handler family, and a level's wave bound from it: the
// form's configuration and the family's handlers over the wave's data, so
// that the data must be the family's and the configuration the same form's.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "levels/common/level_waves.h"
#include "levels/families/game_over.h"
#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/handlers_split_1_1.h"
#include "levels/families/single_handlers.h"
#include "levels/families/split_2_1_wave.h"
#include "levels/families/split_wave.h"
#include "levels/families/trio_wave.h"

namespace castle::family {

template <class WaveData, auto Bind>
struct Family {
    using Data = WaveData;
    static constexpr auto handlers = Bind;
};

template <Form F>
struct FormFamily;
template <>
struct FormFamily<Form::single_1> : Family<SingleHandlersSpec, &handlers_single_1> {};
template <>
struct FormFamily<Form::single_2> : Family<PairWaveData, &handlers_single_2> {};
template <>
struct FormFamily<Form::single_3> : Family<TrioWaveData, &trio_wave_handlers> {};
template <>
struct FormFamily<Form::single_4> : Family<CountingWaveData, &handlers_single_4> {};
template <>
struct FormFamily<Form::split_1_1> : Family<OneOneWaveData, &split_1_1_handlers> {};
template <>
struct FormFamily<Form::split_2_1> : Family<TwoOneWaveData, &split_2_1_handlers> {};
// Two and two, three and two, three and three: one family, its groups by
// the wave's data.
template <>
struct FormFamily<Form::split_2_2> : Family<SplitWaveData, &split_wave_handlers> {};
template <>
struct FormFamily<Form::split_3_2> : Family<SplitWaveData, &split_wave_handlers> {};
template <>
struct FormFamily<Form::split_3_3> : Family<SplitWaveData, &split_wave_handlers> {};

// A wave's own steps, where it runs code of its own: for a split wave the
// engine's steps it takes its own way, and for either engine its own
// answers over the family's handlers, bound once with the wave. A level's
// subclass (levels/level_N/level_N_steps.h) overrides only what differs; the
// wave's data and settings (its count, groups, casters, last words, gates)
// are set on its form's configuration.
class SplitWaveSteps : public SplitSteps {
public:
    virtual void answers(SplitWaveHandlers&, const std::shared_ptr<GameOverScreen>&) const {}
};
// The one-group engine takes no steps of a wave's own, only its answers.
class SingleWaveSteps {
public:
    virtual ~SingleWaveSteps() = default;
    virtual void answers(WaveHandlers&, const std::shared_ptr<GameOverScreen>&) const {}
};

template <class Config>
struct OwnSteps;
template <>
struct OwnSteps<SplitWaveConfig> {
    using type = SplitWaveSteps;
};
template <>
struct OwnSteps<WaveConfig> {
    using type = SingleWaveSteps;
};

// One wave of a level: its set-up, its form's configuration, and its form's
// handlers bound to the wave's data and the level's game-over screen.
template <class Scenario, Form F, class Config>
Wave<Scenario> wave(void (Scenario::*setup)(), Formed<F, Config> config, const typename FormFamily<F>::Data& data,
                    const Scenario& scenario) {
    auto handlers = FormFamily<F>::handlers(data, scenario.game_over_screen);
    return Wave<Scenario>(setup, std::move(config), FormHandlers<F, decltype(Config::handlers)>(std::move(handlers)));
}

// The same wave with its own steps (`steps`, which outlives the level's
// waves): its answers go over the family's.
template <class Scenario, Form F, class Config>
Wave<Scenario> wave(void (Scenario::*setup)(), Formed<F, Config> config, const typename FormFamily<F>::Data& data,
                    const Scenario& scenario, const typename OwnSteps<Config>::type& steps) {
    auto handlers = FormFamily<F>::handlers(data, scenario.game_over_screen);
    steps.answers(handlers, scenario.game_over_screen);
    if constexpr (std::is_same_v<Config, SplitWaveConfig>) config.steps = &steps;
    return Wave<Scenario>(setup, std::move(config), FormHandlers<F, decltype(Config::handlers)>(std::move(handlers)));
}

}  // namespace castle::family
