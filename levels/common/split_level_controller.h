// A level controller whose waves are one group or two: the one-group engine
// for the one, the two-group engine for the split waves, one magic latch for
// the whole level, and the one clean-up order of every level controller.
// Level N's is `SplitLevelController<N, LevelNScenario>`.
#pragma once

#include <array>
#include <optional>

#include "levels/common/one_group_level_controller.h"
#include "levels/common/two_group_controller.h"

namespace castle {

template <int Level, class Scenario>
class SplitLevelController : public OneGroupLevelController<Level, Scenario> {
    using Base = OneGroupLevelController<Level, Scenario>;

public:
    SplitLevelController() {
        auto scenario = plat::load_module<Scenario>(Scenario::kModule);
        for (int k = 1; k <= 4; ++k) {
            auto& c = split_configs_[static_cast<size_t>(k)];
            c = split_config(k);
            if (c) c->handlers = scenario->split_handlers(k);
        }
    }

    static std::optional<SplitWaveConfig> split_config(int wave) { return LevelWaves<Level>::split_config(wave); }

    void wave_1() { frame(1); }
    void wave_2() { frame(2); }
    void wave_3() { frame(3); }
    void wave_4() { frame(4); }

    void memory_cleanup() {
        split_.memory_cleanup();
        Base::memory_cleanup();
    }

    bool is_split(int wave) const { return split_configs_[static_cast<size_t>(wave)].has_value(); }
    // The split configuration of a wave (its handlers can be replaced).
    SplitWaveConfig& split_wave(int wave) { return *split_configs_[static_cast<size_t>(wave)]; }
    const TwoGroupController& split_engine() const { return split_; }
    bool magic_attack_latch() const { return Base::engine().magic_attack_latch; }

private:
    void frame(int wave) {
        if (auto& c = split_configs_[static_cast<size_t>(wave)]) split_.frame(*c, Base::engine().magic_attack_latch);
        else Base::engine().frame(Base::config(wave));
    }

    TwoGroupController split_;
    std::array<std::optional<SplitWaveConfig>, 5> split_configs_;
};

}  // namespace castle
