// A wave binds its configuration and its handlers from one form: pairing a
// form's configuration with another form's data or handlers does not
// compile (these checks are the compiler's). A wave bound with its own
// steps plays its form's configuration as those steps shape it, and a
// choice a wave makes otherwise than its form is on its configuration.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "levels/families/wave_forms.h"
#include "levels/level_10/level_10_controller.h"
#include "levels/level_11/level_11_controller.h"
#include "levels/level_12/level_12_controller.h"
#include "levels/level_17/level_17_controller.h"
#include "levels/level_2/level_2_controller.h"
#include "levels/level_20/level_20_controller.h"
#include "levels/level_20/level_20_steps.h"

namespace castle::testing {

namespace wave_forms_test {

template <class Config, class Data>
concept binds = requires(Config config, const Data& data, const Level10Scenario& scenario) {
    family::wave(&Level10Scenario::wave_1, std::move(config), data, scenario);
};

template <Form F>
using Single = SingleConfig<F>;

// Each one-group form with its own family's data, and not another's.
static_assert(binds<Single<Form::single_1>, family::SingleHandlersSpec>);
static_assert(binds<Single<Form::single_2>, family::PairWaveData>);
static_assert(binds<Single<Form::single_3>, family::TrioWaveData>);
static_assert(binds<Single<Form::single_4>, family::CountingWaveData>);
static_assert(!binds<Single<Form::single_2>, family::CountingWaveData>);
static_assert(!binds<Single<Form::single_4>, family::PairWaveData>);
static_assert(!binds<Single<Form::single_3>, family::PairWaveData>);
static_assert(!binds<Single<Form::single_1>, family::TrioWaveData>);

// The split forms: one and one, two and one, and the one family of the
// others.
static_assert(binds<SplitConfig<Form::split_1_1>, family::OneOneWaveData>);
static_assert(binds<SplitConfig<Form::split_2_1>, family::TwoOneWaveData>);
static_assert(binds<SplitConfig<Form::split_3_3>, family::SplitWaveData>);
static_assert(!binds<SplitConfig<Form::split_1_1>, family::SplitWaveData>);
static_assert(!binds<SplitConfig<Form::split_2_1>, family::OneOneWaveData>);
static_assert(!binds<SplitConfig<Form::split_2_2>, family::TwoOneWaveData>);
// A one-group form never takes a split family's data, nor the other way.
static_assert(!binds<Single<Form::single_2>, family::OneOneWaveData>);
static_assert(!binds<SplitConfig<Form::split_1_1>, family::PairWaveData>);
// A plain configuration has no form: it binds nothing.
static_assert(!binds<WaveConfig, family::PairWaveData>);
static_assert(!binds<SplitWaveConfig, family::SplitWaveData>);

// A wave's own steps are its engine's: a split wave's take the frame's
// steps and the answers by side, a one-group wave's its answers alone.
template <class Config, class Data, class Steps>
concept binds_with = requires(Config config, const Data& data, const Level10Scenario& scenario, const Steps& steps) {
    family::wave(&Level10Scenario::wave_1, std::move(config), data, scenario, steps);
};
static_assert(binds_with<Single<Form::single_4>, family::CountingWaveData, family::SingleWaveSteps>);
static_assert(binds_with<SplitConfig<Form::split_1_1>, family::OneOneWaveData, family::SplitWaveSteps>);
static_assert(!binds_with<Single<Form::single_4>, family::CountingWaveData, family::SplitWaveSteps>);
static_assert(!binds_with<SplitConfig<Form::split_1_1>, family::OneOneWaveData, family::SingleWaveSteps>);
// The engine's steps alone bring no answers: they are not a wave's own.
static_assert(!binds_with<SplitConfig<Form::split_1_1>, family::OneOneWaveData, SplitSteps>);

// Nor do handlers bound for one form go with another form's configuration.
using Setup = void (Level10Scenario::*)();
static_assert(std::is_constructible_v<Wave<Level10Scenario>, Setup, Single<Form::single_2>,
                                      FormHandlers<Form::single_2, WaveHandlers>>);
static_assert(!std::is_constructible_v<Wave<Level10Scenario>, Setup, Single<Form::single_2>,
                                       FormHandlers<Form::single_4, WaveHandlers>>);
static_assert(!std::is_constructible_v<Wave<Level10Scenario>, Setup, Single<Form::single_2>, WaveHandlers>);

// Steps of a wave's own: the wave keeps its form's configuration as the
// level set it, and its frame takes those steps.
struct OwnSingle final : family::SingleWaveSteps {};
struct OwnSplit final : family::SplitWaveSteps {};

TEST(WaveForms, AWaveBoundWithStepsKeepsItsConfigurationAndFramesWithThem) {
    const Level10Scenario scenario;
    const OwnSingle single;
    const OwnSplit split;

    auto pair = controller_single_2({});
    pair.casters = {1, 2};
    pair.skip_fx = SkipFx::removed;
    const auto plain = family::wave(&Level10Scenario::wave_1, pair, family::PairWaveData{}, scenario);
    const auto own = family::wave(&Level10Scenario::wave_1, pair, family::PairWaveData{}, scenario, single);
    EXPECT_EQ(own.one_group()->skip_fx, SkipFx::removed);
    EXPECT_EQ(own.one_group()->casters, (std::vector<int>{1, 2}));
    EXPECT_EQ(own.one_group()->scan_limit, plain.one_group()->scan_limit);

    auto one_one = controller_split_1_1({});
    one_one.join_gate = JoinGate::not_while_either_fights;
    const auto wave = family::wave(&Level10Scenario::wave_1, one_one, family::OneOneWaveData{}, scenario, split);
    const SplitWaveConfig* joined = wave.split();
    EXPECT_EQ(joined->join_gate, JoinGate::not_while_either_fights);
    EXPECT_EQ(joined->joined_movement, one_one.joined_movement);
    EXPECT_EQ(joined->wipe_latch, one_one.wipe_latch);
    EXPECT_EQ(joined->order, one_one.order);
    EXPECT_EQ(joined->steps, &split);
}

// A wave's own choices are set on its form's configuration where the level
// declares the wave: each differs from what its form chooses, and a split
// wave among them frames with the shared steps.
template <class Scenario>
auto waves_of() {
    Scenario scenario;
    return level_waves(scenario);
}

TEST(WaveForms, AWaveConfigurationHoldsTheChoicesItMakesOtherwiseThanItsForm) {
    {
        SCOPED_TRACE("level 10 wave 1: a skip ends the lesson");
        const auto w = waves_of<Level10Scenario>();
        EXPECT_EQ(w[0].one_group()->skip_fx, SkipFx::removed);
        EXPECT_EQ(controller_single_2({}).skip_fx, SkipFx::kept);
    }
    {
        SCOPED_TRACE("level 12 wave 2: a skip takes the casting pair's effect");
        const auto w = waves_of<Level12Scenario>();
        EXPECT_EQ(w[1].one_group()->skip_fx, SkipFx::removed);
        EXPECT_EQ(w[0].one_group()->skip_fx, SkipFx::kept);
    }
    {
        SCOPED_TRACE("level 2 wave 2: the reunion waits for both fights");
        const auto w = waves_of<Level2Scenario>();
        EXPECT_EQ(w[1].split()->join_gate, JoinGate::not_while_either_fights);
        EXPECT_EQ(controller_split_2_1({}).join_gate, JoinGate::not_while_group1_fights);
        EXPECT_EQ(w[1].split()->steps, &shared_split_steps());
    }
    {
        SCOPED_TRACE("level 11 wave 2: a crazed member still speaks the join");
        const auto w = waves_of<Level11Scenario>();
        EXPECT_EQ(w[1].split()->join_speaker, JoinSpeaker::anyone);
        EXPECT_EQ(controller_split_2_2({}).join_speaker, JoinSpeaker::not_crazy);
        EXPECT_EQ(w[1].split()->steps, &shared_split_steps());
    }
    {
        SCOPED_TRACE("level 20 wave 4: the king's join at once, joined by slots");
        const auto w = waves_of<Level20Scenario>();
        EXPECT_EQ(w[3].split()->join_gate, JoinGate::at_once);
        EXPECT_EQ(controller_split_1_1({}).join_gate, JoinGate::not_while_group1_fights);
        EXPECT_EQ(w[3].split()->joined_movement, MovementRule::by_alive_count);
        EXPECT_EQ(controller_split_1_1({}).joined_movement, MovementRule::by_status);
        EXPECT_EQ(w[3].split()->steps, &level_20::king_wave_steps());
    }
    {
        SCOPED_TRACE("level 17 wave 3: the wave's end keeps the wipe latch");
        const auto w = waves_of<Level17Scenario>();
        EXPECT_EQ(w[2].split()->wipe_latch, WipeLatch::kept_for_level);
        EXPECT_EQ(controller_split_2_2({}).wipe_latch, WipeLatch::resets_each_wave);
        EXPECT_EQ(w[2].split()->steps, &shared_split_steps());
    }
}

}  // namespace

}  // namespace castle::testing
