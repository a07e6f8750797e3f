// A caster striking an amulet casts its spell at it now and then.
#include <gtest/gtest.h>

#include "movement/groups.h"
#include "state/game_state.h"
#include "combat/amulet_collision.h"
#include "support/level_controller_shared_library.h"
#include "shell/roomselector_check.h"

namespace caster_amulet_test {

using castle::gs;

// Sets one caster in his attack sequence beside an amulet, with full magic and blows that do no
// damage, so that a loss of amulet health can be put down to the spell. Tests change single values
// after SetUp and then run frames.
class CasterAtAmulet : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        castle::reset_game_state();
        auto& s = gs();
        auto rooms = plat::load_module<castle::RoomselectorCheck>(castle::RoomselectorCheck::kModule);
        amulet = plat::new_image({}, "assets/graphics/gameplay/amulet_destruction.png", 40, 40);
        amulet->x = 500;
        amulet->y = 600;
        rooms->amulet[1] = amulet;
        s.amulet_destruction_healthbar.health = 1000;
        // The 560 by 504 sheet holds 10 columns and 9 rows of 56-pixel frames, which gives the 90.
        // The skill sequence plays once, so it can end and give way to the attack again.
        caster = plat::new_sprite({}, plat::make_sheet("caster.png", 56, 56, 90, 560, 504),
                                  {{.name = "attack", .start = 1, .count = 10, .time = 1000},
                                   {.name = "skill", .start = 11, .count = 3, .time = 600, .loop_count = 1},
                                   {.name = "standby", .start = 20, .count = 1}});
        caster->x = 510;
        caster->y = 600;
        caster->set_sequence("attack");
        caster->play();
        s.enemy[1] = caster;
        s.enemy_status[1] = castle::Status::Attrctd;
        s.enemy_weapon_type[1] = castle::WeaponKind::Melee;
        castle::groups::assign(1, 1);
        s.enemy_skill_type[1] = "fire";
        s.enemy_skill_type_num[1] = 1;
        s.enemy_skill_damage[1] = 150;
        s.enemy_ATK[1] = 0;  // only the spell wears the amulet here
        s.enemy_magicpointmax[1] = 100;
        s.enemy_currentMP[1] = 100;
        s.enemy_currentHP[1] = 500;
        s.enemy_healthpointmax[1] = 500;
        lib = plat::load_module<castle::LevelControllerSharedLibrary>("level_controller_shared_library");
        hits = plat::load_module<castle::AmuletCollision>(castle::AmuletCollision::kModule);
    }
    void TearDown() override { plat::reset(); }

    // What the controller does every frame for this caster.
    void frames(int n) {
        // The skill step runs before the collision step, and the frame advances last. The bounds
        // are read anew on each pass, so a caster moved by a test is tried at his new place.
        for (int f = 0; f < n; ++f) {
            lib->enemy_skill_function(1, 1);
            hits->amulet_of_destruction_collision(1, caster->bounds());
            plat::step_frame();
        }
    }

    plat::Ref amulet, caster;
    std::shared_ptr<castle::LevelControllerSharedLibrary> lib;
    std::shared_ptr<castle::AmuletCollision> hits;
};

TEST_F(CasterAtAmulet, CastsAtTheAmuletAndWearsItByTheSpell) {
    frames(2);
    EXPECT_EQ(caster->sequence(), "skill");
    frames(40);
    // 1000 less one spell of 150 leaves 850; a second cast within these 42 frames would leave 700.
    EXPECT_EQ(*gs().amulet_destruction_healthbar.health, 850) << "one cast, one spell's damage";
    EXPECT_LT(*gs().enemy_currentMP[1], 100) << "the cast costs magic";
    EXPECT_EQ(caster->sequence(), "attack") << "back to its blows after the cast";
}

TEST_F(CasterAtAmulet, NoCastWithoutMagicOrAwayFromTheAmulet) {
    // Each row takes away one condition and keeps the other: no magic at x 510 beside the amulet,
    // then full magic at x 900, 400 from the amulet's centre.
    struct Case {
        const char* what;
        double mp;
        double x;
    } cases[] = {{"no magic left", 0, 510}, {"not at the amulet", 100, 900}};
    for (const auto& c : cases) {
        // The fixture is rebuilt for each row, since the first row's zero magic would otherwise
        // carry over.
        SetUp();
        gs().enemy_currentMP[1] = c.mp;
        caster->x = c.x;
        frames(40);
        EXPECT_EQ(*gs().amulet_destruction_healthbar.health, 1000) << c.what;
        EXPECT_EQ(caster->sequence(), "attack") << c.what;
    }
}

}  // namespace
