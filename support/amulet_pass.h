// The placed amulets against a wave's visitors, every frame: the shooters'
// missiles fired, the amulets' hits, an amulet broken at 0 and the groups
// it lets go. Owned by the level controller's library, which calls it and
// tells it of each new wave.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "state/game_state.h"
#include "support/group_news.h"

namespace castle {

class MonsterFight;
class RoomselectorCheck;
class AmuletCollision;

// Visitors 1 to n, at most six: the wave's, as the amulets take them.
inline std::span<const int> visitors_1_to(int n) {
    static constexpr std::array<int, 6> kAll = {1, 2, 3, 4, 5, 6};
    return std::span(kAll).first(static_cast<size_t>(std::clamp(n, 0, 6)));
}

class AmuletPass {
public:
    // Shooters' missiles.
    static constexpr double kShotSpeed = 0.6;
    static constexpr double kShotRange = 420;

    // A broken amulet lets go only a group the monster does not fight.
    explicit AmuletPass(const MonsterFight& fight) : fight_(fight) {}
    AmuletPass(const AmuletPass&) = delete;
    AmuletPass& operator=(const AmuletPass&) = delete;

    // A new wave: no amulet of it broken yet.
    void new_wave() {
        amulet_destroyed_ = {};
        shot_spent_ = {};
    }
    // The amulets against the wave's visitors (indices 1..6; any other is
    // nobody): their shots fired, their hits, an amulet broken at 0; says
    // which groups a broken amulet lets go.
    GroupNews amulet_controller(std::span<const int> visitors);

private:
    // Group g let go by a broken amulet, unless the group is in a fight.
    bool conclude_amulet(int g);
    void fire_shots(std::span<const int> visitors);
    GroupNews destroy_amulet(int k, const Ref& amulet);
    // The two modules the pass reads every frame, as load_module finds them:
    // looked up again only once the loaded modules have changed (nothing in
    // the pass loads or unloads one, and the loaded list holds them).
    void find_modules();

    uint64_t modules_epoch_ = 0;
    RoomselectorCheck* rooms_ = nullptr;
    AmuletCollision* hits_ = nullptr;

    const MonsterFight& fight_;
    std::array<bool, 4> amulet_destroyed_{};  // by amulet 1..3
    std::array<bool, 7> shot_spent_{};        // by visitor 1..6: this swing's shot loosed
};

}  // namespace castle
