// The visitors who fall and those the madness takes: a visitor whose health
// is gone falls with its last words (and a fatality, when a trap or the
// monster killed it), and a crazed one strikes its own until the madness
// passes. Owned by the level controller's library, which calls it and tells
// it of each new wave.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace castle {

class VisitorFalls {
public:
    // How long last words stay up.
    static constexpr double kLastWordsMs = 3500;
    static constexpr double kCrazySpeed = 0.05;  // units per ms

    // A crazed visitor's blows are counted in the same swing's flags as the
    // visitors' blows at the monster.
    explicit VisitorFalls(std::array<bool, 7>& blow_spent) : monster_blow_spent_(blow_spent) {}
    VisitorFalls(const VisitorFalls&) = delete;
    VisitorFalls& operator=(const VisitorFalls&) = delete;

    // A new wave: nobody's last words up, nobody on a crazed walk.
    void new_wave() {
        last_words_ = {};
        crazy_walk_ = {};
        when_falls_ = {};
    }
    // Visitor i falls, with these last words, once its health is gone; its
    // group is the one the groups have it in. Asked for every visitor every
    // frame: the test inline, the fall out of line.
    void enemy_dead_parallel_function(int i, const std::string& last_words) {
        auto& s = gs();
        if (i < 1 || i > 6 || s.enemy_status[i] == Status::Dead) return;
        const Opt<double>& hp = s.enemy_currentHP[i];
        if (!hp || *hp > 0) return;
        fall(i, last_words);
    }
    // A crazed visitor's frame: its strikes and its own walk; one come to
    // itself walks its own way no more.
    void enemy_crazy_parallel_function(int i);
    // Visitor i has set off on a crazed walk of its own since it was last
    // asked out of its madness (asked every frame: the handle alone, no
    // look at the walk).
    bool on_crazed_walk(int i) const { return i >= 1 && i <= 6 && bool(crazy_walk_[static_cast<size_t>(i)]); }
    // Is visitor i's bubble still showing the last words its death put there?
    bool says_last_words(int i) const;

    // `then` once, as visitor i falls (a new wave forgets it): what waits
    // for his walk waits for it no more.
    void when_falls(int i, std::function<void()> then) {
        if (i >= 1 && i <= 6) when_falls_[static_cast<size_t>(i)].push_back(std::move(then));
    }

    void memory_cleanup() {
        last_words_ = {};
        when_falls_ = {};
    }

private:
    // Visitor i falls now, with these last words.
    void fall(int i, const std::string& last_words);

    std::array<bool, 7>& monster_blow_spent_;
    std::array<Ref, 7> last_words_{};
    std::array<plat::TweenId, 7> crazy_walk_{};  // a crazed visitor's own walk
    std::array<std::vector<std::function<void()>>, 7> when_falls_{};
};

}  // namespace castle
