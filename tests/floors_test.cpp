// What a lower floor reaches through an interface a higher one fills in:
// the same module it would have loaded by name.
#include <gtest/gtest.h>

#include "combat/amulet_collision.h"
#include "combat/create_health_bar.h"
#include "combat/placed_amulets.h"
#include "shell/roomselector_check.h"

namespace castle::testing {
namespace floors_test {

class Floors : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        reset_game_state();
    }
    void TearDown() override {
        plat::reset();
        reset_game_state();
    }
};

// Combat loaded before the room placer loads the placer, as it did by name,
// and reads the amulets the placer puts in the rooms.
TEST_F(Floors, CombatLoadedFirstSharesThePlacersAmulets) {
    auto bars = plat::load_module<CreateHealthBar>(CreateHealthBar::kModule);
    auto hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
    ASSERT_TRUE(plat::module_loaded(RoomselectorCheck::kModule));
    auto placer = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    EXPECT_EQ(load_placed_amulets().get(), static_cast<PlacedAmulets*>(placer.get()));

    gs().game_state = Phase::Amulet1Placement;
    ASSERT_TRUE(placer->room_tapped(7));
    EXPECT_EQ(load_placed_amulets()->amulet[1], placer->amulet[1]);
}

}  // namespace
}  // namespace castle::testing
