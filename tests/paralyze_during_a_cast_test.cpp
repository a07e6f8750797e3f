// A visitor held by the player's Paralyze in the middle of a cast comes back
// to what the cast would have given back. The cast's own end passes while he
// is held; given back the cast pose, he would stand casting at the trap for
// good, striking it no more, and the wave would never end. Held, he casts
// nothing, and held again and again he stands until the last hold is over,
// then strikes again. Level 12's last wave: the leader drawn to a blood
// harvest casts at it and strikes it.
#include "levels/registry/level_table.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace paralyze_during_a_cast_test {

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
            ASSERT_TRUE(lib->player_magic().spell_button(kParalyze)) << "no Paralyze button";
            tap(lib->player_magic().spell_button(kParalyze));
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

// Held as he strikes, then again and again before each hold is over: he
// stands, casting nothing (the Paralyze stops what he does), until the last
// hold is over, and then strikes the harvest again.
TEST_F(ParalyzeDuringACast, HeldAgainAndAgainHeStandsTillTheLastHoldIsOver) {
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(11, 15, 3);
    build(kBloodHarvest, kHarvestRoom);
    ASSERT_EQ(s.room_container[kHarvestRoom], TrapKind::BloodHarvest) << "trap not built";
    s.wave_number = 3;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    constexpr double kHoldingMs = 12000, kAgainMs = 1500;
    int holds = 0;
    double first = 0, last = 0, held_until = 0;
    std::string moved;  // what he did while held
    bool struck_after = false;
    play_skipped(900000, [&] {
        const Ref& v = s.enemy[1];
        if (!v || is_dead(1)) return;
        s.magic_blood = 999;
        const double now = plat::now_ms();
        const bool striking = v->sequence() == "attack" && s.enemy_room_pos[1] == kHarvestRoom;
        if ((holds == 0 && striking) || (holds > 0 && now - first < kHoldingMs && now - last >= kAgainMs)) {
            ASSERT_TRUE(lib->player_magic().spell_button(kParalyze)) << "no Paralyze button";
            tap(lib->player_magic().spell_button(kParalyze));
            plat::inject_tap(v->x, v->y - 24);
            plat::step_frame();
            if (holds == 0) first = plat::now_ms();
            last = plat::now_ms();
            held_until = last + s.enemy_paralyzer_time[1].value_or(0);
            ++holds;
            return;
        }
        if (holds > 0 && now < held_until - 100 && v->sequence() != "standby" && moved.empty())
            moved = v->sequence() + " at " + std::to_string(int(now - first)) + " ms into the holds";
        struck_after = struck_after || (holds > 1 && now > held_until && v->sequence() == "attack");
    });
    ASSERT_GT(holds, 1) << "the leader was never held as he struck";
    EXPECT_EQ(moved, "") << "he did not stand while held";
    EXPECT_TRUE(struck_after) << "he never struck again";
    EXPECT_NE(s.game_state, Phase::LevelRunning) << "the wave never ended: " << wave_stand();
}

}  // namespace
}  // namespace castle::testing
