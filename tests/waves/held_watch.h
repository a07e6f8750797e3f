// The held of a wave: from the frame a paralysis holds a visitor to its end
// he is not moved and shows "standby"; let go in a walking pose, he moves.
// Watching every visitor, each one in a walking pose moves, held before or
// not (a walk that waits out its delay, one stopped under way alike), but
// where a scene of the game gives him his walk to show as he stands: the
// game names each where it decides it (walks::Standing), and the watch
// takes its word while it holds. Looked at after every frame of the game it
// watches, which must not outlive it while it runs frames.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "movement/visitor_walks.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {

class HeldWatch : public Watch {
public:
    enum class Who { let_go, everyone };
    explicit HeldWatch(RunnerGame& g, Who who = Who::let_go) : who_(who) {
        g.after_each_frame([this] { look(); });
    }
    HeldWatch(const HeldWatch&) = delete;
    HeldWatch& operator=(const HeldWatch&) = delete;

    bool act(RunnerGame&, double) override { return false; }
    std::string fault() const override { return fault_; }
    int holds() const { return holds_; }

private:
    struct Seen {
        Ref sprite;
        bool held = false;
        double x = 0, y = 0;
        int still_walking = -1;  // in a walking pose and not moved (let go so): the frames after the first
    };
    // A walk's first frame poses him before it moves him: two running are a
    // walk that does not walk.
    static constexpr int kStillWalking = 2;
    static bool walking(const std::string& seq) { return seq == spelling(Seq::Walk) || seq == spelling(Seq::Run); }
    static bool given_a_standing_walk(int i) { return walks::standing_walk(i) != walks::Standing::none; }

    void look() {
        using Lib = LevelControllerSharedLibrary;
        const auto& s = gs();
        const auto lib = plat::loaded_module<Lib>(Lib::kModule);
        if (!fault_.empty()) return;
        if (!lib || s.game_state != Phase::LevelRunning) {
            seen_ = {};
            return;
        }
        for (int i = 1; i <= 6; ++i) {
            Seen& v = seen_[static_cast<size_t>(i)];
            const Ref& o = s.enemy[i];
            if (!o || !is_alive(i) || v.sprite != o) {
                v = {o};
                if (!o || !is_alive(i)) continue;
            }
            const bool held = lib->player_magic().held(i);
            const std::string who = "visitor " + std::to_string(i) + " at " + two_places(plat::now_ms() / 1000) + " s";
            if (held && v.held && (o->x != v.x || o->y != v.y))
                fault_ = who + ": moved while held, from (" + two_places(v.x) + ", " + two_places(v.y) + ") to (" +
                         two_places(o->x) + ", " + two_places(o->y) + ")";
            else if (held && o->sequence() != spelling(Seq::Standby))
                fault_ = who + ": held, in \"" + o->sequence() + "\"";
            if (!fault_.empty()) return;
            if (held && !v.held) ++holds_;
            const bool moved = o->x != v.x || o->y != v.y;
            const bool still_walking = !moved && walking(o->sequence()) && !given_a_standing_walk(i);
            if (who_ == Who::everyone) v.still_walking = !held && still_walking ? v.still_walking + 1 : -1;
            else if (!held && v.held) v.still_walking = walking(o->sequence()) ? 0 : -1;
            else if (v.still_walking >= 0) v.still_walking = still_walking ? v.still_walking + 1 : -1;
            if (v.still_walking >= kStillWalking) {
                fault_ = who + ": in \"" + o->sequence() + "\", standing still" +
                         (who_ == Who::let_go ? " after his hold" : "");
                return;
            }
            v.held = held;
            v.x = o->x;
            v.y = o->y;
        }
    }

    Who who_;
    std::array<Seen, 7> seen_{};
    std::string fault_;
    int holds_ = 0;
};

}  // namespace castle::testing
