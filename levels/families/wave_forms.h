// Each wave form's handler family, and a level's wave bound from it: the
// form's configuration and the family's handlers over the wave's data, so
// that the data must be the family's and the configuration the same form's.
#pragma once

#include <functional>
#include <utility>

#include "levels/common/level_waves.h"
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

// One wave of a level: its set-up, its form's configuration, and its form's
// handlers bound to the wave's data and the level's game-over screen; a
// level's own answers (`own`) go over the family's.
template <class Scenario, Form F, class Config>
Wave<Scenario> wave(void (Scenario::*setup)(), Formed<F, Config> config, const typename FormFamily<F>::Data& data,
                    const Scenario& scenario, const std::function<void(decltype(Config::handlers)&)>& own = {}) {
    auto handlers = FormFamily<F>::handlers(data, scenario.game_over_screen);
    if (own) own(handlers);
    return Wave<Scenario>(setup, std::move(config), FormHandlers<F, decltype(Config::handlers)>(std::move(handlers)));
}

}  // namespace castle::family
