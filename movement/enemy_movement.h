// enemy_movement: walks a group of visitors through the castle one step at
// a time. A level controller calls the step for the group's number of living
// members (leader first) while the group's enemy_action_parallel flag is
// raised; the step lowers the flag and starts the walks, and the group's
// arrival (or, after a stair climb, the monster's gate) raises it again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace castle {

class EnemyMovement : public std::enable_shared_from_this<EnemyMovement> {
public:
    static constexpr double walk_speed = 0.05;  // units per ms
    static constexpr double kFadeMs = 300;
    static constexpr double kClimbMs = 1000;

    void one_enemy_movement(int e, int g);
    void two_enemy_movement(int e1, int e2, int g);
    void three_enemy_movement(int e1, int e2, int e3, int g);
    void four_enemy_movement(int e1, int e2, int e3, int e4, int g);
    void five_enemy_movement(int e1, int e2, int e3, int e4, int e5, int g);
    void six_enemy_movement(int e1, int e2, int e3, int e4, int e5, int e6, int g);

    // Renumbers enemy_room_pos of the visitors this module has moved, and
    // enemy_group_current_room of their groups (by the leader), from where
    // they stand on their floor. The level library calls it every frame;
    // rooms at 0 (a lone climber between floors, an emptied group) are left.
    void room_tracker();

    // Stops what the steps started for visitor e: its walk, its fade at a
    // stair door (its alpha comes back) and a lone climb. Whatever of an
    // earlier step is still pending for it does nothing afterwards.
    void cancel_enemy_movement(int e);
    // Visitor e has died: its walk stops as above, and if that walk was the
    // one whose end hands its group on to the next step (or closes its
    // climb), the survivors are handed on now: nobody else's arrival would.
    void member_fell(int e);

    // Gives a group back to the steps: every member turns the way its room
    // goes on (right in rooms 1 and 10, left in room 15, the leader's way
    // where the room goes both ways), then the flag is raised.
    void hand_back(const std::vector<int>& members, int g);

    // The facing hand_back gives a group in `room` whose leader faces `leader`.
    static int way_on(int room, int leader_facing);

private:
    struct Walk;
    struct Fade {
        std::array<plat::TweenId, 3> tweens{};
        std::array<double, 3> alpha{};
        bool on = false;
    };

    void step(const int* m, int n, int g);
    void start_walk(const Walk& w);
    void arrive(const Walk& w);
    void arrive_at_door(const Walk& w);
    void close_climb(const Walk& w);
    void single_climb(const Walk& w);
    void monster_gate(int room, int g);
    void track_group(int g);
    void fade_out(int e);
    void drop_fade(int e, bool restore);
    bool climb_still_ours(int e, int g, uint64_t group_epoch, uint64_t visitor_epoch, plat::TweenId walk,
                          const std::string& status) const;

    // Per group (1, 2): the members of its latest step, and a count of steps
    // so that callbacks of a superseded step can tell.
    std::array<std::vector<int>, 3> members_;
    std::array<uint64_t, 3> group_epoch_{};
    // Per group: whose walk of the latest step hands the group on or closes
    // its climb, and that step's count.
    std::array<std::pair<int, uint64_t>, 3> rearmer_{};
    // Per visitor (1..6).
    std::array<uint64_t, 7> visitor_epoch_{};
    std::array<Fade, 7> fades_{};
};

}  // namespace castle
