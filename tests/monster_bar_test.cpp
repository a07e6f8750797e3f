// The monster's bar goes with the monster: over it while it closes in on a
// group and fights, and back over its post once the wave is over. Before,
// it stayed where the monster was summoned, floating over an empty room
// while the monster fought next door. Played by taps: an imp that leaves
// its post for the group's door opener.
#include <cmath>
#include <string>

#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace monster_bar_test {

constexpr int kImp = 1, kPoludnica = 2, kPost = 7;

class MonsterBar : public LevelTest<void, void> {
protected:
    MonsterBar() : LevelTest(17, 1, &register_level<17>, 15 * 60 * 1000) {}

    // Where the bar stands off the monster, if it does not stand over it.
    static std::string off_the_monster() {
        const auto& s = gs();
        const Ref& m = s.monster.sprite;
        const Ref& bar = s.monster_healthbar.frame;
        if (!m || !bar || bar->removed()) return "";
        if (std::abs(bar->x - m->x) > 1e-9 || bar->y >= m->y)
            return "the bar at " + std::to_string(bar->x) + ", " + std::to_string(bar->y) + ", the monster at " +
                   std::to_string(m->x) + ", " + std::to_string(m->y);
        return "";
    }
};

TEST_F(MonsterBar, GoesWithTheMonsterToItsFightAndBack) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(19, 8, 4);
    summon(kImp, kPost);
    ASSERT_TRUE(s.monster.sprite) << "no monster";
    const double post_x = s.monster.sprite->x;
    start_wave(1);
    bool left_its_post = false;
    std::string fault;
    const bool ends = wave_ends_within(15 * 60 * 1000, [&] {
        if (s.monster.sprite && std::abs(s.monster.sprite->x - post_x) > 50) left_its_post = true;
        if (fault.empty()) fault = off_the_monster();
    });
    ASSERT_TRUE(ends) << "the wave never ended: " << wave_stand();
    EXPECT_TRUE(left_its_post) << "the imp never left its post: the case is not played";
    EXPECT_EQ(fault, "");
    if (s.monster.sprite && s.monster_healthbar.health.value_or(0) > 0) {
        EXPECT_EQ(s.monster.sprite->x, post_x) << "the imp is not back at its post";
        EXPECT_EQ(off_the_monster(), "");
    }
}

// A monster that falls takes all its bars with it: the poludnica's magic bar
// too, which stayed over the room where she fell, and its field with them.
TEST_F(MonsterBar, AFallenPoludnicaLeavesNoBarBehind) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(19, 8, 4);
    summon(kPoludnica, kPost);
    ASSERT_TRUE(s.monster.sprite) << "no monster";
    const double post_x = s.monster.sprite->x;
    start_wave(1);
    bool felled = false;
    bool had_magic = false;
    Ref magic_frame, magic_fill;
    const bool ends = wave_ends_within(15 * 60 * 1000, [&] {
        // Weakened once she has left her post for a fight, she falls to it.
        if (!felled && s.monster.sprite && std::abs(s.monster.sprite->x - post_x) > 50) {
            felled = true;
            had_magic = s.monster_magicbar.frame && s.monster_magicbar.fill;
            magic_frame = s.monster_magicbar.frame;
            magic_fill = s.monster_magicbar.fill;
            s.monster_healthbar.health = 1;
        }
    });
    ASSERT_TRUE(ends) << "the wave never ended: " << wave_stand();
    ASSERT_TRUE(felled) << "the poludnica never left her post: the case is not played";
    ASSERT_FALSE(s.monster.sprite) << "the poludnica did not fall";
    EXPECT_FALSE(s.monster_magicbar.frame);
    EXPECT_FALSE(s.monster_magicbar.fill);
    EXPECT_FALSE(s.monster_magicbar.health);
    ASSERT_TRUE(had_magic) << "the poludnica had no magic bar";
    EXPECT_FALSE(magic_frame || magic_fill) << "the magic bar is still drawn";
}

}  // namespace
}  // namespace castle::testing
