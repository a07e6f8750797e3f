// The king's wave's own steps, where it walks otherwise than the shared
// split waves (its join at once and its walk by slots once joined are
// settings on its configuration): the count read each frame (the king's guard may join it),
// the guard's last words only while it is there, every monster step after
// the crazy battle, the soldier walking whatever the mode, an amulet drawing
// the joined group by the king or the soldier only, one game over for
// either group, and the guard brought in by a fall while apart; and the
// king's own answers: his meeting, the crazed soldier's fight by whether
// the guard is in, and one game over for the wave, whoever reaches the
// lord: both stop, and a guard still out of sight says nothing.
#pragma once

#include "levels/families/wave_forms.h"

namespace castle::level_20 {

class KingWaveSteps final : public family::SplitWaveSteps {
public:
    // dynamic_enemy_amount, for the monster, the amulets, the rooms, the
    // magic window and the wave's end; the config's `n` stays the count the
    // skip places and the groups hand over.
    int count(const SplitWaveConfig& config) const override;
    // The king's and the soldier's last words, the king's spell, then the
    // guard's while its sprite exists.
    void deaths_and_spells(const SplitFrame& f) const override;
    // Nothing before the join test: it sees no fight begin in its frame.
    void monster_before_join(const SplitFrame& f) const override;
    void monster_after_crazy_battle(const SplitFrame& f) const override;
    bool group2_walks(const SplitFrame& f) const override;
    const std::vector<int>& joined_amulet_testers(const SplitFrame& f) const override;
    // Apart or joined, the plain handler's, either group's flag raising it.
    std::optional<Side> game_over_side(int g) const override;
    void own_step() const override;
    void answers(SplitWaveHandlers& h, const std::shared_ptr<family::GameOverScreen>& screen) const override;
};

const KingWaveSteps& king_wave_steps();

}  // namespace castle::level_20
