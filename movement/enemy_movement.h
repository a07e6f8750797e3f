// enemy_movement: walks a group of visitors through the castle one step at
// a time. A level controller calls the step for the group's number of living
// members (leader first) while the group walks (groups::walks); the step
// stops the group and starts the walks, and the group's arrival (or, after
// a stair climb, the monster's gate) walks it on again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "state/vocabulary.h"

namespace castle {

class EnemyMovement : public std::enable_shared_from_this<EnemyMovement> {
public:
    static constexpr const char* kModule = "enemy_movement";
    static constexpr double walk_speed = 0.05;  // units per ms
    static constexpr double kFadeMs = 300;
    static constexpr double kClimbMs = 1000;
    // Out of the stairs a group comes in half seen, then into full sight.
    static constexpr double kArrivalFadeMs = 600;

    // The step of group g for its living members, leader first: up to six
    // (past them the first six), none doing nothing.
    void step(std::span<const int> members, int g);
    // The same for a group of a known size.
    void one_enemy_movement(int e, int g);
    void two_enemy_movement(std::span<const int, 2> members, int g);
    void three_enemy_movement(std::span<const int, 3> members, int g);
    void four_enemy_movement(std::span<const int, 4> members, int g);
    void five_enemy_movement(std::span<const int, 5> members, int g);
    void six_enemy_movement(std::span<const int, 6> members, int g);

    // Renumbers enemy_room_pos of the visitors this module has moved, and
    // the rooms of their groups (by the leader, groups::place), from where
    // they stand on their floor. The level library calls it every frame;
    // rooms at 0 (a lone climber between floors, an emptied group) are left.
    void room_tracker();

    // What a walk stopped under way leaves its walker showing: standing, as
    // a walking pose moves; or the pose he has, where whoever stopped him
    // says he keeps it.
    enum class Stopped { stands, keeps_pose };
    // Stops what the steps started for visitor e: its walk, its fade at a
    // stair door (its alpha comes back) and a lone climb. Whatever of an
    // earlier step is still pending for it does nothing afterwards.
    void cancel_enemy_movement(int e, Stopped stopped = Stopped::stands);
    // Visitor e's walk, paused at a shut door, goes on: under way, he shows
    // walking again; still in its delay, its start poses him.
    void resume_walk(int e);
    // Visitor e has died: its movement stops as above; and if its walk was
    // the one whose arrival hands the group on (the last walker, or the one
    // who closes a climb), the group's step is over for the others too and
    // the group takes its next step with whoever lives; unless a handler has
    // the group (a lure, a fight), which hands it on itself.
    void member_fell(int e);
    // The step of group g under way no longer hands the group on: its
    // arrivals neither re-arm the flag nor close a climb (groups::hold).
    void forget_step(int g);
    // Visitor e is handed back while his lone climb stands him at the top of
    // the stairs in no room: the climb ends now, as its end would have ended
    // it (in the room he climbed into, its records set), so the hand-back
    // walks his group on from there; whether it walks is the hand-back's.
    // Otherwise nothing.
    void end_climb_for_hand_back(int e);

    // The way on from `room` for a group whose leader faces `leader_facing`:
    // where the way turns back, the way it turns (room_facing); the way the
    // room goes where it goes one way; else the leader's.
    static int way_on(int room, int leader_facing);

private:
    struct Walk;
    // What fades with a visitor at the stairs: his sprite, then his health
    // bar's frame and fill, then his magic bar's (a caster's).
    static constexpr size_t kClimbParts = 5;
    using ClimbAlphas = std::array<double, kClimbParts>;
    struct Fade {
        std::array<plat::TweenId, kClimbParts> tweens{};
        ClimbAlphas alpha{};
        bool on = false;
    };

    void walk_into_the_lords_room(std::span<const int> members, int g, uint64_t epoch);
    void start_walk(const Walk& w);
    void arrive(const Walk& w);
    void arrive_at_door(const Walk& w);
    void close_climb_when_none_held(const Walk& w);
    void close_climb(const Walk& w);
    void single_climb(const Walk& w);
    void monster_gate(int room, int g);
    void stand_out_of_the_climb(int e, int g, int into, int facing);
    void track_group(int g);
    void fade_out(int e);
    void drop_fade(int e, bool restore);
    // From the half-seen look of a group's arrival back to the look the
    // visitor had before the stairs.
    void fade_in_from_stairs(int e, const ClimbAlphas& full);
    void finish_arrival(int e);
    bool climb_still_ours(int e, int g, uint64_t group_epoch, uint64_t visitor_epoch, plat::TweenId walk,
                          const std::optional<Status>& status) const;
    // The member who re-arms the latest step died on its way and every
    // living member of the step has arrived: the group is let go on.
    bool rearm_left_to_the_living(int g) const;
    // A living member of group g's step under way, other than e, left
    // further behind on his walk of it than the walk that re-arms (held
    // still on it): the one furthest behind; 0: none.
    int late_for_the_rearm(int g, int e) const;
    void rearm(int g);
    // Visitor e's walk of a step is under way: he stops in "standby".
    void stand_if_under_way(int e);

    // Per group (1, 2): the members of its latest step, and a count of steps
    // so that callbacks of a superseded step can tell.
    std::array<std::vector<int>, 3> members_;
    std::array<uint64_t, 3> group_epoch_{};
    // The member whose arrival re-arms the latest step (0: none), and who
    // of the step has arrived.
    std::array<int, 3> rearmer_{};
    // When the re-arming walk of the step was to end (ms).
    std::array<double, 3> rearm_due_{};
    std::array<std::array<bool, 7>, 3> arrived_{};
    // Per visitor (1..6).
    std::array<uint64_t, 7> visitor_epoch_{};
    // Per visitor: the step its walk belongs to, and whether that walk's
    // arrival hands the group on.
    struct Pending {
        int g = 0;
        uint64_t group_epoch = 0;
        bool hands_on = false;
        int facing = 0;        // the way the walk turns its walker as it starts
        bool started = false;  // it has
        double target_x = 0;
        double due_ms = 0;  // when it was to end, as it was given
    };
    std::array<Pending, 7> pending_{};
    std::array<Fade, 7> fades_{};
    std::array<Fade, 7> arrivals_{};
    // Per visitor: his lone climb between its halves, as its second half
    // will check and end it.
    struct ClimbTop {
        bool on = false;
        int g = 0;
        int into = 0;
        int facing = 0;
        uint64_t group_epoch = 0;
        uint64_t visitor_epoch = 0;
        plat::TweenId walk{};
        std::optional<Status> status;
    };
    std::array<ClimbTop, 7> tops_{};
};

}  // namespace castle
