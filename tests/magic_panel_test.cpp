// The player's magic panel between waves: opened during a fight and left
// open when the wave ends, it must neither leave its spells on the screen
// nor, hidden, keep swallowing taps meant for what lies under it.
#include "support/level_controller_shared_library.h"
#include "support/level_shared_library.h"
#include "tests/support/level1_fixture.h"

namespace castle::testing {
namespace {

class MagicPanel : public Level1Test {
protected:
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
};

TEST_F(MagicPanel, LeftOpenAtTheWavesEndItTakesItsSpellsAndItsTapsWithIt) {
    auto& s = gs();
    enter_level(1);
    plat::step_frame();
    place_amulets(17, 18, 19);
    build(2, 4);  // a killer pendulum in room 4, under the panel's place
    ASSERT_EQ(s.room_container[4], "killer_pendulum");
    tap(menu()->start_button);
    ASSERT_TRUE(run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
    plat::step_frame();
    tap(s.skip_button);

    // The panel opened as soon as a visitor attacks, and left open.
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    ASSERT_TRUE(run_until([&] { return lib->magic_window_open(); }, 120000)) << "nobody ever attacked";
    tap(library()->magic_button());
    plat::step_frame();
    ASSERT_TRUE(plat::find_named("spell_button[1]")) << "the spells did not open";

    ASSERT_TRUE(run_until([&] { return s.game_state != "level_running"; }, 600000));
    ASSERT_EQ(s.game_state, "wave_result");
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(plat::find_named("spell_button[" + std::to_string(k) + "]")) << "spell " << k << " outlived the wave";
    EXPECT_FALSE(lib->spell_button(1));

    run_ms(500);
    tap(library()->result_button());
    ASSERT_EQ(s.game_state, "trap_and_summon_placement");
    // The built pendulum still answers its tap: its dialog opens.
    int slot = 0;
    for (int k = 1; k <= 20; ++k)
        if (s.trap[k].image && s.trap[k].trap_name == "killer_pendulum") slot = k;
    ASSERT_NE(slot, 0);
    ASSERT_TRUE(s.trap[slot].image);
    tap(s.trap[slot].image);
    EXPECT_TRUE(s.confirmation_window) << "the hidden panel swallowed the tap on the trap";
}

}  // namespace
}  // namespace castle::testing
