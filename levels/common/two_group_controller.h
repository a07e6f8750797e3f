// The per-frame controller of a split wave: two groups that leave the intro
// apart, each with its own events, until they meet and walk on as one group
// under group id 1. One engine that each level's controller configures per
// wave: its form (which fixes its groups; who is in each the engine asks
// the groups), their last words, the casters, the crazed
// visitors polled, how the joined group walks, the skip's places, the group
// wipes and the join's gate; a wave that walks otherwise brings its own steps
// (SplitSteps). The mode (apart or joined) is read at each step that tests
// it; nothing returns a wave to apart.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/common/news_answers.h"
#include "levels/common/single_group_controller.h"
#include "levels/common/wave_form.h"
#include "state/game_state.h"

namespace castle {

class LevelControllerSharedLibrary;

// The scenario's handlers of a split wave, by who meets the event (Side).
struct SplitWaveHandlers {
    std::array<WaveHandlers, 3> by_side;  // joined, group 1 apart, group 2 apart
    std::function<void(int speaker)> join;
    std::array<std::function<void()>, 3> locked_door;  // by group: 1, 2
    std::function<void()> crazy_battle;
};

// Which order the frame takes the monster's steps in.
enum class SplitOrder {
    // The monster and its conclusions before the join test.
    monster_first,
    // The monster's meetings before the join test, so a fight that starts
    // holds the join; the monster and its conclusions after the crazy
    // battle, so a group-1 fight's end is answered after the join test has
    // seen it (one and one).
    monster_after_crazy_battle,
};

// When the two groups, met in one room, may join.
enum class JoinGate {
    at_once,
    // No join while group 1 fights; group 1's fight's end is then dropped
    // at the join.
    not_while_group1_fights,
    // No join while the monster fights either group: the joined group
    // answers only group 1's fight's end, so group 2's would be lost.
    not_while_either_fights,
};
// Who may speak the join: any living member of group 1, or one not "Crazy".
enum class JoinSpeaker { anyone, not_crazy };
// The group-wipe latch: each group wiped once in the level, or once a wave.
enum class WipeLatch { kept_for_level, resets_each_wave };
// Last words as written, or naming other visitors ("{k}"), put together
// each frame.
enum class LastWords { as_written, named };

class SplitSteps;
// The steps the split waves share.
const SplitSteps& shared_split_steps();

struct SplitWaveConfig {
    Form form = Form::split_2_2;  // its groups: the groups themselves say who is in each
    // The wave's count: the form's.
    int n() const { return split_groups(form).n(); }
    std::array<std::string, 6> last_words{};
    std::vector<int> casters;
    std::vector<int> crazy_polled;  // visitors whose "Crazy" the shared library drives
    std::array<SkipPlace, 6> skip{};
    // The joined group walks as many as it counts alive (over the living
    // slots), or as its statuses say.
    MovementRule joined_movement = MovementRule::by_alive_count;
    int scan_limit = 15;
    MagicLatch magic_latch = MagicLatch::kept;
    WipeLatch wipe_latch = WipeLatch::resets_each_wave;
    JoinSpeaker join_speaker = JoinSpeaker::anyone;
    JoinGate join_gate = JoinGate::at_once;
    LastWords last_words_form = LastWords::as_written;
    SplitOrder order = SplitOrder::monster_first;
    // The frame's steps: the shared ones, or a wave's own that takes some
    // of them its own way (a subclass in the level's folder, set where the
    // wave is bound).
    const SplitSteps* steps = &shared_split_steps();
    SplitWaveHandlers handlers;
};

template <Form F>
using SplitConfig = Formed<F, SplitWaveConfig>;

// A split wave of one and one (controller_split_1_1): both cast, only
// visitor 2 turns crazy, the joined pair walks by its statuses, no join
// while group 1 fights, the monster answered after the crazy battle, the
// skip's places W/2 (facing left) and W/2.2 (right), the magic latch
// cleared with the window and the wipe latch kept for the level.
SplitConfig<Form::split_1_1> controller_split_1_1(const std::array<std::string, 6>& last_words);

// A split wave of two and two (controller_split_2_2): groups 1-2 and 3-4,
// group 2's crazed driven by the shared library, a crazed member never its
// group's join speaker, the joined group walking as many as it counts over
// the living slots, rooms and slots 1 to 15, the magic latch kept and the
// wipe latch cleared at the wave's end; the skip's places W/1.9, W/2.05
// (facing left) and W/2.2 for group 2 (right).
SplitConfig<Form::split_2_2> controller_split_2_2(const std::array<std::string, 6>& last_words,
                                                  std::vector<int> casters = {});

// A split wave of three and three (controller_split_3_3): groups 1-3 and
// 4-6, group 2's crazed driven by the shared library, the joined group
// walking as many as it counts over the living slots, a crazed member of
// group 1 still its join's speaker, rooms and slots 1 to 15, the magic
// latch kept; the skip's places W/1.9, W/2.05, W/2.2 (facing left) and
// W/2.2 for group 2 (right). Each wave gives its casters and whether its
// end lets each group be wiped again.
SplitConfig<Form::split_3_3> controller_split_3_3(const std::array<std::string, 6>& last_words, std::vector<int> casters,
                                                  WipeLatch wipe_latch);

// A split wave of three and two (controller_split_3_2): the three and
// three with group 2 visitors 4 and 5; at the skip the third stands
// beside group 2 but faces left with its own.
SplitConfig<Form::split_3_2> controller_split_3_2(const std::array<std::string, 6>& last_words, std::vector<int> casters,
                                                  WipeLatch wipe_latch);

// A split wave of two and one (controller_split_2_1): group 1 visitors 1
// and 2, group 2 visitor 3 alone; no casters, visitor 3 the only one that
// turns crazy, the joined three walking by their statuses, the step order
// and the join's gate of the one and one (no join while group 1 fights),
// the skip's places W/1.9, W/2.05 (facing left) and W/2.2 (right),
// the magic latch and the wipe latch kept for the level. The last words
// may name the others; they are put together each frame.
SplitConfig<Form::split_2_1> controller_split_2_1(const std::array<std::string, 6>& last_words);

// One frame of a split wave as its steps see it: the wave, this frame's
// count, and the pieces the shared steps are made of.
struct SplitFrame {
    const SplitWaveConfig& config;
    int n;
    FrameNews& news;  // the engine's, not answered yet
    // The level controller's library, looked up once for the frame's many
    // calls (it stays loaded from level to level).
    LevelControllerSharedLibrary& lib;

    // Visitor i's last words, if it falls now.
    void last_words(int i) const;
    // The casters' spells.
    void spells() const;
    // The monster's meetings with each group that has someone alive.
    void meetings() const;
    // The monster's step, its meetings and the fights' ends, each answered
    // by its side.
    void monster() const;
    // The same with the meetings already made this frame.
    void monster_after_meetings() const;
};

// The steps of a split wave's frame that a wave may take its own way. These
// are the shared ones; a wave of one level's own gives a subclass from the
// level's folder where the wave is bound (family::wave), overriding only
// what differs: a wave's variation lives there and nowhere else.
class SplitSteps {
public:
    virtual ~SplitSteps() = default;

    // The wave's count this frame: the config's `n()`.
    virtual int count(const SplitWaveConfig& config) const;
    // Each visitor's last words as it falls, then the casters' spells.
    virtual void deaths_and_spells(const SplitFrame& f) const;
    // The monster's steps before the join test and after the crazy battle,
    // in the config's order.
    virtual void monster_before_join(const SplitFrame& f) const;
    virtual void monster_after_crazy_battle(const SplitFrame& f) const;
    // Group 2 walks on its own flag only while apart: joined, it walks
    // with group 1.
    virtual bool group2_walks(const SplitFrame& f) const;
    // Joined, any "Calm" visitor of the wave lets an amulet draw the group.
    virtual const std::vector<int>& joined_amulet_testers(const SplitFrame& f) const;
    // The side whose handler group g's game over calls: the group's own
    // while apart, the joined group's once joined, where group 2's flag
    // calls nobody (its loss is the joined group's).
    virtual std::optional<Side> game_over_side(int g) const;
    // The level's own clean-up when the wave ends (not by a game over).
    virtual void at_wave_end() const {}
    // A step of the level's own, each frame after the wave's end test while
    // the level runs.
    virtual void own_step() const {}
    // The level's own clean-up when a skip has made the screen black.
    virtual void at_skip_black() const {}
};

// Visitors 1..n, made once for each count.
const std::vector<int>& first_visitors(int n);

class TwoGroupController {
public:
    static constexpr double kFadeMs = IntroSkip::kFadeMs;

    // One frame of the wave; `magic_attack_latch` is the level's one latch,
    // shared with its one-group waves.
    void frame(const SplitWaveConfig& config, bool& magic_attack_latch);
    void memory_cleanup();

    bool game_over_started() const { return game_over_started_; }
    bool group_wiped(int g) const { return group_wiped_latch_[static_cast<size_t>(g)]; }

    // News as a frame's call gives it, told from outside the frame: answered
    // where that call's is.
    void tell(News k, int g) { news_[k].raise(g); }
    // News not answered yet.
    bool waiting(News k, int g) const { return news_[k][g]; }
    // A new wave hears nothing of the last one's.
    void drop_news() { news_ = {}; }

private:
    void join(const SplitWaveConfig& config);
    void intro_skip(const SplitWaveConfig& config);
    void movement(const SplitFrame& f);
    void crazy_battle(const SplitWaveConfig& config);
    void amulets(const SplitFrame& f);
    void scan(const SplitFrame& f);
    void trap_conclusions(const SplitWaveConfig& config);
    void magic_window(const SplitWaveConfig& config, bool& latch);
    void game_over(const SplitWaveConfig& config);
    void wipes(const SplitWaveConfig& config);
    void wave_end(const SplitWaveConfig& config);

    std::array<bool, 3> group_wiped_latch_{};
    bool game_over_started_ = false;
    int n_ = 0;  // this frame's count
    FrameNews news_;
};

// Does group g have a living member among visitors 1..n?
bool group_lives(int g, int n);
// The movement step of the living among `members` (ascending) but the
// crazed, the group argument the first walker's group id; nothing when
// none walks.
void walk_living(std::span<const int> members);

}  // namespace castle
