// The fight with the crazed lets group 1 go once, when no crazed visitor is
// left. Before, it went on watching group 1 for the rest of the wave: every
// later panic of group 1 (the monster's alarm) was undone in the next frame,
// and the group walked on "Calm" with the monster's fight still on: drawn to
// an amulet in the middle of it, left standing between rooms when it ended,
// or dragged out for minutes. Played by taps, the crazy gas room at the
// entry crazing group 2 against group 1, then a monster further in.
#include <string>

#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace crazed_fight_end_test {

constexpr int kCrazyGas = 7;
constexpr int kImp = 1, kHeadless = 6;

struct Case {
    const char* name;
    int level, wave;
    void (*register_level)();
    int destruction, prosperity, madness;
    int monster, monster_room;
    // Waves without such a fight end by about five minutes.
    double ends_by_ms;
};

const Case kCases[] = {
    {"ImpFightsTheGroupAProsperityAmuletDraws", 17, 1, &register_level<17>, 19, 8, 4, kImp, 7, 300000},
    {"ImpFightsTheGroupAMadnessAmuletDraws", 17, 1, &register_level<17>, 14, 15, 4, kImp, 5, 300000},
    {"HorsemanMeetsTheLastSurvivorOnHisWay", 16, 3, &register_level<16>, 14, 15, 13, kHeadless, 6, 300000},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CrazedFightEnd : public LevelTest<void, void>, public ::testing::WithParamInterface<Case> {
protected:
    CrazedFightEnd()
        : LevelTest(GetParam().level, 1, GetParam().register_level, 15 * 60 * 1000) {}
};

TEST_P(CrazedFightEnd, LetsGroup1GoOnceAndTheMonstersFightEndsItsOwnWay) {
    const Case& c = GetParam();
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(c.destruction, c.prosperity, c.madness);
    build(kCrazyGas, 3);
    summon(c.monster, c.monster_room);
    ASSERT_TRUE(s.trap[1]) << "trap not built";
    ASSERT_TRUE(s.monster.sprite) << "no monster";
    s.wave_number = c.wave - 1;
    if (!menu()->start_button) menu()->create_start_game_button();
    tap(menu()->start_button);
    ASSERT_EQ(s.game_state, Phase::LevelRunning);

    const double began = plat::now_ms();
    bool crazed = false, fought = false;
    std::string walked_in_fight;
    const bool ends = wave_ends_within(15 * 60 * 1000, [&] {
        for (int i = 1; i <= 6; ++i) crazed = crazed || has_status(i, Status::Crazy);
        for (int g = 1; g <= 2; ++g) {
            if (!s.monster_battle_parallel[g]) continue;
            fought = true;
            if (s.enemy_action_parallel[g] && walked_in_fight.empty() && (g == 1 || s.enemy_group_separated))
                walked_in_fight = "group " + std::to_string(g) + " at " + std::to_string(int(plat::now_ms() - began)) +
                                  " ms";
        }
    });
    EXPECT_TRUE(crazed) << "nobody was crazed: the case is not played";
    EXPECT_TRUE(fought) << "the monster never fought: the case is not played";
    EXPECT_EQ(walked_in_fight, "") << "a group walked on while the monster fought it";
    ASSERT_TRUE(ends) << "the wave never ended: " << wave_stand();
    EXPECT_LE(plat::now_ms() - began, c.ends_by_ms) << "the wave dragged on";
    EXPECT_FALSE(s.monster_battle_parallel[1] || s.monster_battle_parallel[2]) << "a fight still on at the end";
}

INSTANTIATE_TEST_SUITE_P(PlayedByTaps, CrazedFightEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
