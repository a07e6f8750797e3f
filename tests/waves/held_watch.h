// The held of a wave: from the frame a paralysis holds a visitor to its end
// he is not moved and shows "standby"; let go in a walking pose, he moves.
// Watching every visitor, each one in a walking pose moves, held before or
// not (a walk that waits out its delay, one stopped under way alike), but
// where a scene of the game gives him his walk to show as he stands: those
// are the table kStandingWalks, one entry each. Looked at after every frame
// of the game it watches, which must not outlive it while it runs frames.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "movement/groups.h"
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
        // His status, and how he stood in the frame it became so; and whether
        // he was the first of his group as the frame before left it (groups
        // joined in the frame the monster met them were apart as it came).
        Opt<Status> status;
        std::string pose_then;
        double x_then = 0, y_then = 0;
        bool first_then = false;
    };
    // A walk's first frame poses him before it moves him: two running are a
    // walk that does not walk.
    static constexpr int kStillWalking = 2;
    static bool walking(const std::string& seq) { return seq == spelling(Seq::Walk) || seq == spelling(Seq::Run); }

    // A walk a scene gives visitor i to show as he stands, as he is now and
    // as the watch has seen him.
    struct StandingWalk {
        const char* what;
        bool (*given)(int i, const Ref& o, const Seen& v);
    };
    // The leader of two at the end of room 3's walk right, his follower
    // stopped first: the route has him stand there in his walk until his
    // next one.
    static bool walking_on_the_spot(int, const Ref& o, const Seen&) {
        return o->sequence() == spelling(Seq::Walk) && std::abs(o->x - layout::W / 1.48) < 1e-6 &&
               o->y == layout::kFloorWalkY[1];
    }
    // The first of a group the monster meets keeps the pose he had, his
    // walk cancelled all the same, till the fight poses him or moves him:
    // the first of his group as it was when the monster met it, so group
    // 2's first too where the groups join as the fight begins.
    static bool kept_as_the_monster_came(int i, const Ref& o, const Seen& v) {
        return v.first_then && v.status == Status::Panic && groups::fights(groups::group_of(i)) &&
               walking(v.pose_then) && o->sequence() == v.pose_then && o->x == v.x_then && o->y == v.y_then;
    }
    // Each visitor's group as the last frame left it (0: no visitor there).
    using Groups = std::array<int, 7>;
    static Groups groups_now() {
        Groups g{};
        for (int j = 1; j <= 6; ++j) g[static_cast<size_t>(j)] = gs().enemy[j] ? groups::group_of(j) : 0;
        return g;
    }
    static bool first_of_his_group(int i, const Groups& g) {
        for (int j = 1; j < i; ++j)
            if (g[static_cast<size_t>(j)] && g[static_cast<size_t>(j)] == g[static_cast<size_t>(i)]) return false;
        return true;
    }
    // Stepped in onto the edge of the trap or amulet that drew him before
    // the last of those stepping in, while another drawn of his group is
    // still on his way (walking, or held on it; maybe still in the room
    // beyond): his walk goes on showing until their strike.
    static bool in_his_walk_at_the_edge(int i, const Ref& o, const Seen&) {
        const auto& s = gs();
        if (o->sequence() != spelling(Seq::Walk) || !has_status(i, Status::Attrctd) || !s.enemy_room_pos[i])
            return false;
        const int room = *s.enemy_room_pos[i];
        const auto on = [&](double edge) { return std::abs(o->x - edge) < 1e-6; };
        bool at_edge = false;
        for (const EdgePair* a : {&s.amulet_destruction_contentbounds, &s.amulet_prosperity_contentbounds,
                                  &s.amulet_madness_contentbounds})
            if ((*a)[1] && (*a)[2] && (on(*(*a)[1]) || on(*(*a)[2]))) at_edge = true;
        for (int k = 1; k <= 20 && !at_edge; ++k)
            if (s.trap[k].image && s.trap[k].room_number == room) {
                const plat::Bounds b = s.trap[k].image->bounds();
                at_edge = on(b.xMin) || on(b.xMax);
            }
        if (!at_edge) return false;
        for (int j = 1; j <= 6; ++j)
            if (j != i && s.enemy[j] && is_alive(j) && has_status(j, Status::Attrctd) &&
                s.enemy_group_id[j] == s.enemy_group_id[i] && plat::being_moved(s.enemy[j]))
                return true;
        return false;
    }

    static constexpr StandingWalk kStandingWalks[] = {
        {"room 3's leader at his walk's end", walking_on_the_spot},
        {"the first of a group as the monster came", kept_as_the_monster_came},
        {"one stepped in onto the edge before the last of them", in_his_walk_at_the_edge},
    };
    static bool given_a_standing_walk(int i, const Ref& o, const Seen& v) {
        for (const StandingWalk& w : kStandingWalks)
            if (w.given(i, o, v)) return true;
        return false;
    }

    void look() {
        using Lib = LevelControllerSharedLibrary;
        const auto& s = gs();
        const auto lib = plat::loaded_module<Lib>(Lib::kModule);
        if (!fault_.empty()) return;
        if (!lib || s.game_state != Phase::LevelRunning) {
            seen_ = {};
            groups_seen_ = {};
            return;
        }
        const Groups now = groups_now();
        const Groups before = std::exchange(groups_seen_, now);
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
            if (v.status != s.enemy_status[i]) {
                v.status = s.enemy_status[i];
                v.pose_then = o->sequence();
                v.x_then = o->x;
                v.y_then = o->y;
                v.first_then = first_of_his_group(i, before[static_cast<size_t>(i)] ? before : now);
            }
            const bool moved = o->x != v.x || o->y != v.y;
            const bool still_walking = !moved && walking(o->sequence()) && !given_a_standing_walk(i, o, v);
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
    Groups groups_seen_{};
    std::string fault_;
    int holds_ = 0;
};

}  // namespace castle::testing
