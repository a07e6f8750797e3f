// The summoned monster in a wave: it meets a group in a room it guards,
// fights it while anyone of the group stands within its guard, and falls or
// walks back to its post; it also watches for a group reaching the lord's
// room. Owned by the level controller's library, which calls it and tells
// it of each new wave; told nothing of the library, it is built and tested
// alone.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "state/game_state.h"
#include "support/group_news.h"
#include "support/part_lifetime.h"

namespace castle {

inline double monster_health() { return gs().monster_healthbar.health.value_or(0); }

inline bool monster_here() { return bool(gs().monster.sprite) && monster_health() > 0; }

class MonsterFight {
public:
    static constexpr double kMonsterReach = 60;
    static constexpr double kReachSlack = 0.01;
    static constexpr double kMonsterBlowMs = 1000;
    static constexpr double kMonsterSpeed = 0.12;  // units per ms
    // The visitors' reach: a blow, a shot.
    static constexpr double kMeleeReach = 70;
    static constexpr double kShotReach = 320;
    static constexpr double kMonsterFadeMs = 1000;

    MonsterFight() = default;
    MonsterFight(const MonsterFight&) = delete;
    MonsterFight& operator=(const MonsterFight&) = delete;

    // A new wave: no fight on, nobody in the lord's room yet, and the
    // monster's post where it stands now.
    void new_wave();
    // The monster's frame: the lord's room watched, its fights fought; says
    // whose fight ended and who reached the lord's room.
    MonsterNews monster_controller(int n);
    // Starts the monster's fight with group 1 or 2 where it meets them, and
    // says who answers it: the group apart (1, 2), or 0 for the one group;
    // nothing when no fight starts.
    std::optional<int> start_fight(int group);
    // The level is lost: a fight still on (the other group's) is over, with
    // nobody left to answer it.
    void end_fights_at_game_over();
    // The monster back to where it stood when the wave began.
    void walk_monster_home();
    // The monster's guard: does it watch over that room from its post?
    static bool guards(Opt<MonsterKind> kind, int post, int room);

    // Is group g's fight on?
    bool fighting(int g) const { return battles_[static_cast<size_t>(g)].on; }
    // Whether each visitor's blow of its swing now has landed (at the
    // monster, or a crazed one's at its own).
    std::array<bool, 7>& blow_spent() { return monster_blow_spent_; }

    void memory_cleanup() { battles_ = {}; }

private:
    struct Battle {
        bool on = false;
        int target = 0;
        double next_blow_ms = 0;
        std::array<Opt<double>, 7> last_x{};  // each visitor's x in the fight's previous frame
    };
    // Both say whether group g's fight ended with someone left to answer it.
    bool fight(int g, int n);
    bool end_battle(int g, int n);
    // Once the groups have joined, group 2's fight is group 1's.
    void one_fight_once_joined();
    void monster_falls();
    void update_monster_bar();
    GroupNews watch_lords_room(int n);
    bool guarded_room(int room) const;
    // Does visitor i stand where the monster reaches from within its guard?
    bool within_guard(int i) const;
    std::array<Battle, 3> battles_{};
    std::array<bool, 3> lords_room_raised_{};
    double post_x_ = 0, post_y_ = 0;
    bool post_known_ = false;
    bool monster_falling_ = false;
    std::array<bool, 7> monster_blow_spent_{};
    PartLifetime<MonsterFight> lifetime_{this};
};

}  // namespace castle
