// The per-frame controller of a one-group wave, one engine that each
// level's controller configures per wave: the visitors' deaths, the casters'
// spells, the intro skip, the group's next step by who lives, the speech
// check, the monster, the amulets, the scan of rooms and trap slots that
// hands events to the wave's handlers, the magic window, the game over and
// the wave's end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "levels/common/wave_form.h"
#include "levels/common/wave_steps.h"
#include "support/group_news.h"
#include "state/game_state.h"

namespace castle {

class LevelControllerSharedLibrary;

// The scenario's handlers of one wave; an empty one is not called.
struct WaveHandlers {
    // The monster meets the group: the level's answer to the fight's start.
    std::function<void()> monster_battle;
    std::function<void()> monster_battle_conclusion;
    std::function<void()> amulet_conclusion;
    std::function<void(double left, double right)> amulet;
    std::function<void(int slot, int room)> trap_triggered;
    std::function<void()> trap_conclusion;
    std::function<void()> game_over;
};

// How the controller picks the walkers of the group's next step.
enum class MovementRule {
    by_status,     // the living of 1..n, as the statuses say
    by_alive_count,  // the first groups::living_count(1) of living_member_slots()
};

// Indices 1..6 that are not "Dead", lowest first, in six slots (0 = empty).
// An index with no status counts as living, so it lands behind the wave's
// own living visitors.
std::array<int, 6> living_member_slots();

// A wave's last words, visitor by visitor, in the six places of a config.
template <size_t N>
std::array<std::string, 6> last_words_of(const std::array<const char*, N>& w) {
    std::array<std::string, 6> out{};
    for (size_t i = 0; i < N && i < 6; ++i) out[i] = w[i];
    return out;
}

struct WaveConfig {
    int n = 2;
    std::array<std::string, 6> last_words{};
    std::vector<int> casters;
    std::array<SkipPlace, 6> skip{};
    MovementRule movement = MovementRule::by_status;
    SkipFx skip_fx = SkipFx::kept;
    int scan_limit = 15;         // rooms and trap slots scanned: 20 for two-visitor waves
    MagicLatch magic_latch = MagicLatch::kept;  // the two-visitor form clears it when the window closes
    WaveHandlers handlers;
};

// The one-group forms the levels share, as the split waves share theirs:
// a lone visitor, and three walking as one, keep to rooms and slots 1 to 15
// and keep the magic latch once set; a pair scans every room and slot and
// clears the latch whenever the window closes. The skip places the lone
// one at W/1.9, the pair at W/2 and W/2.2, the three at W/1.9, W/2.05 and
// W/2.2, all facing left but the third.
template <Form F>
using SingleConfig = Formed<F, WaveConfig>;
SingleConfig<Form::single_1> controller_single_1(const std::string& last_words);
SingleConfig<Form::single_2> controller_single_2(const std::array<std::string, 6>& last_words);
SingleConfig<Form::single_3> controller_single_3(const std::array<std::string, 6>& last_words);
// Four walking as many as they count alive, in rooms and slots 1 to 15, the
// latch kept; the skip places them as the three, the fourth beside the third.
SingleConfig<Form::single_4> controller_single_4(const std::array<std::string, 6>& last_words);

class SingleGroupController {
public:
    static constexpr double kFadeMs = IntroSkip::kFadeMs;

    // One frame of the wave.
    void frame(const WaveConfig& config);
    // Scene exit: a skip's black screen never outlives the level.
    void memory_cleanup();

    // Kept from wave to wave while the module is loaded.
    bool magic_attack_latch = false;
    // Set once a game over has begun: no wave of this level ends with a
    // result after it, and no second game over starts.
    bool game_over_started() const { return game_over_started_; }

    // News as a frame's call gives it, told from outside the frame: answered
    // where that call's is.
    void tell(News k, int g) { news_[k].raise(g); }
    // News not answered yet.
    bool waiting(News k, int g) const { return news_[k][g]; }
    // A new wave hears nothing of the last one's.
    void drop_news() { news_ = {}; }

private:
    void intro_skip(const WaveConfig& config);
    void movement(const WaveConfig& config);
    void scan(const WaveConfig& config, LevelControllerSharedLibrary& l);
    void magic_window(const WaveConfig& config);
    void game_over(const WaveConfig& config);
    void wave_end(const WaveConfig& config);
    bool calm_member(int n) const;

    bool game_over_started_ = false;
    FrameNews news_;
};

}  // namespace castle
