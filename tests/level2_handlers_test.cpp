// Level 2's one-group controllers and handlers where its data makes a case
// of its own: how far each form looks for traps and amulets and what it
// does with the magic latch; and the hunter's dog left alone after his
// death. Alone the dog is its chains' lead, and it must still bark and
// growl where a man would speak: by the hunter's body, at the next trap, at
// the monster and after it, until it falls and the wave ends.
#include <set>

#include "levels/level_2/level_2_lines.h"
#include "shell/level_hooks.h"
#include "rules/visitor_rules.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace level2_handlers_test {

namespace l = level_2_lines::w3;

class Level2DogTest : public Level2Test {
protected:
    // Every bubble the dog shows while `done` does not hold, in order.
    template <class F>
    std::vector<std::string> dog_says_until(F done, double limit_ms = 30000) {
        std::vector<std::string> heard;
        std::string up;
        EXPECT_TRUE(run_until(
            [&] {
                const std::string now = said(2);
                if (!now.empty() && now != up) heard.push_back(now);
                up = now;
                return done();
            },
            limit_ms));
        return heard;
    }
    // The monster stands beside the dog, as the dispatch finds it.
    static void monster_beside_dog() {
        auto& s = gs();
        s.monster.sprite = plat::new_image(s.screenGroup, "assets/graphics/gameplay/imp.png", 100, 100);
        s.monster.sprite->x = s.enemy[2]->x + 200;
        s.monster.sprite->y = s.enemy[2]->y;
    }
};

// The trio looks at rooms and trap slots up to 15 and keeps the magic
// latch; the pairs look up to 20 and clear it when the magic window closes.
namespace each_form_scans_its_rooms_and_keeps_or_clears_the_latch {

struct Case {
    int wave, room;
    bool met, latch_clears;
};
const Case cases[] = {
    {1, 15, true, false}, {1, 16, false, false}, {3, 15, true, true},
    {3, 20, true, true},  {4, 16, true, true},   {4, 20, true, true},
};

class Level2EachFormScansItsRoomsAndKeepsOrClearsTheLatch : public Level2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level2EachFormScansItsRoomsAndKeepsOrClearsTheLatch, Case) {
    const Case& c = GetParam();
    EXPECT_TRUE(wave_code_ready(2, c.wave));
    release_by_skip(c.wave);
    auto& s = gs();
    const int n = n_of(c.wave);
    int traps = 0, amulets = 0;
    controller()->config(c.wave).handlers.trap_triggered = [&](int, int) { ++traps; };
    controller()->config(c.wave).handlers.amulet = [&](double, double) { ++amulets; };
    put_group_in(c.room, n);
    build_trap(c.room, c.room, "gear_of_death");
    s.room_container[c.room] = Amulet::Destruction;
    plat::step_frame();
    EXPECT_EQ(traps > 0, c.met);
    EXPECT_EQ(amulets > 0, c.met);

    hold_group(n);
    poses().show(2, Seq::Attack);
    plat::step_frame();
    EXPECT_TRUE(controller()->magic_attack_latch());
    poses().show(2, Seq::Standby);
    s.ui_bar[2]->alpha = 0;
    plat::step_frame();
    EXPECT_EQ(controller()->magic_attack_latch(), !c.latch_clears);
}

INSTANTIATE_TEST_SUITE_P(
    Level2Test, Level2EachFormScansItsRoomsAndKeepsOrClearsTheLatch, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("wave " + std::to_string(c.wave) + " room " + std::to_string(c.room)));
    });

}  // namespace each_form_scans_its_rooms_and_keeps_or_clears_the_latch

TEST_F(Level2DogTest, TheDogAloneAfterTheHuntersDeathOnlyBarksAndGrowlsToTheWavesEnd) {
    const std::set<std::string> dog_words = {l::kGrowl, l::kBark, l::kBarks, l::kAngry,
                                             l::kGrowlBark, l::kAsking, l::kAskingAgain, l::kLowGrowl};
    release_by_skip(3);
    auto& s = gs();
    auto h = handlers(3);

    // A trap kills the hunter beside his dog: it walks up to the body,
    // lies there whining at him, the loss weighing on it, then goes on.
    put_group_in(8, 2);
    kill({1});
    plat::step_frame();
    ASSERT_TRUE(is_dead(1));
    EXPECT_EQ(s.enemy_alive_in_group[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[1], 2);
    s.enemy_status[2] = Status::Attrctd;
    const double stress = s.enemy_stress[2].value_or(0);
    h.trap_conclusion();
    bool lay_down = false;
    const auto mourning = dog_says_until([&] {
        if (!said(2).empty()) lay_down = lay_down || s.enemy[2]->sequence() == "dead";
        return has_status(2, Status::Calm);
    });
    EXPECT_EQ(mourning, (std::vector<std::string>{l::kAsking, l::kAskingAgain}));
    EXPECT_TRUE(lay_down);
    EXPECT_GT(s.enemy_stress[2].value_or(0), stress);
    EXPECT_FALSE(s.enemy_room_pos[1]);

    // The next trap: the dog growls at it before the door shuts, barks at
    // the shut door, and goes for the trap when it shows.
    put_in(11, {2}, 1);
    build_trap(11, 11, "killer_pendulum");
    record_calls();
    const auto at_trap = dog_says_until([&] { return call_time(CallName::Attack) >= 0; });
    EXPECT_EQ(at_trap, (std::vector<std::string>{l::kGrowl, l::kBarks}));
    EXPECT_GE(call_time(CallName::CloseDoor), 0);
    EXPECT_GE(call_time(CallName::CreateTrap), 0);
    run_ms(100);
    EXPECT_EQ(s.enemy[2]->sequence(), "attack");

    // The monster: its cry and, once the fight is over, its word alone.
    hold_group(2);
    s.trap[11] = {};
    s.room_container[11] = {};
    monster_beside_dog();
    monster_battle_of(*scenario(), 3, 0);
    EXPECT_EQ(s.enemy_status[2], Status::Panic);
    EXPECT_EQ(said(2), l::kAngry);
    run_ms(1500);
    h.monster_battle_conclusion();
    const auto after_fight = dog_says_until([] { return has_status(2, Status::Calm); });
    EXPECT_EQ(after_fight, (std::vector<std::string>{l::kAngry}));

    // Every word it said is a dog's, even its last.
    for (const auto* words : {&mourning, &at_trap, &after_fight})
        for (const std::string& w : *words) EXPECT_TRUE(dog_words.count(w)) << w;

    // The dog falls: the wave ends in that frame.
    kill({2});
    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 1000));
    EXPECT_EQ(s.game_state, Phase::WaveResult);
    EXPECT_EQ(s.enemy_number, 0);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_FALSE(s.enemy[1] || s.enemy[2]);
}

}  // namespace
}  // namespace castle::testing
