// A visitor held by the player's Paralyze in the middle of a cast comes back
// to what the cast would have given back. The cast's own end passes while he
// is held; given back the cast pose, he would stand casting at the trap for
// good, striking it no more, and the wave would never end. Level 12's last
// wave: the leader drawn to a blood harvest casts at it and strikes it.
#include "levels/registry/level_table.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace {

constexpr int kBloodHarvest = 10, kHarvestRoom = 10, kParalyze = 3;

class ParalyzeDuringACast : public LevelTest<void, void> {
protected:
    ParalyzeDuringACast() : LevelTest(12, 258, &register_level<12>, 900000) {}
};

TEST_F(ParalyzeDuringACast, TheVisitorComesBackToWhatTheCastGaveBack) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(11, 15, 3);
    build(kBloodHarvest, kHarvestRoom);
    ASSERT_EQ(s.room_container[kHarvestRoom], TrapKind::BloodHarvest) << "trap not built";
    s.wave_number = 3;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    bool held = false, cast_again = false;
    double held_at = 0;
    play_skipped(900000, [&] {
        const Ref& v = s.enemy[1];
        if (!v || is_dead(1)) return;
        s.magic_blood = 999;
        if (!held && v->sequence() == "skill" && s.enemy_room_pos[1] == kHarvestRoom) {
            if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
                plat::inject_tap(W / 22, H / 1.1);  // the magic panel
                plat::step_frame();
            }
            ASSERT_TRUE(lib->spell_button(kParalyze)) << "no Paralyze button";
            tap(lib->spell_button(kParalyze));
            plat::inject_tap(v->x, v->y - 24);
            plat::step_frame();
            held = v->sequence() == "standby";
            held_at = plat::now_ms();
        }
        cast_again = cast_again || (held && plat::now_ms() - held_at > 500 && v->sequence() == "attack");
    });
    ASSERT_TRUE(held) << "the caster was never held in a cast";
    EXPECT_TRUE(cast_again) << "the caster never struck again";
    EXPECT_NE(s.game_state, Phase::LevelRunning) << "the wave never ended: " << wave_stand();
}

}  // namespace
}  // namespace castle::testing
