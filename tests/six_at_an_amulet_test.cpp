// The joined six of every three-and-three wave at an amulet: who strikes
// once the rally is said goes by how many live then, over those ranked when
// they were drawn. One of six falling during the line leaves the sixth
// ranked standing by, in each level that walks that form; where every one
// ranked to strike has fallen, before the strike or after it began, the
// living strike.
#include <string>

#include "levels/common/script.h"
#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "movement/groups.h"

namespace castle::testing {
namespace six_at_an_amulet_test {

struct Case {
    int level;
    int wave;
    void (*register_level)();
    std::vector<int> dies;      // during the line
    std::vector<int> strike;    // play "attack"
    std::vector<int> stand_by;  // stay in "standby"
};

std::vector<Case> cases() {
    std::vector<Case> out;
    const std::pair<int, int> waves[] = {{15, 4}, {17, 1}, {18, 3}};
    void (*const registers[])() = {&register_level<15>, &register_level<17>, &register_level<18>};
    for (size_t k = 0; k < std::size(waves); ++k) {
        const auto [level, wave] = waves[k];
        out.push_back({level, wave, registers[k], {}, {1, 2, 3, 4, 5, 6}, {}});
        out.push_back({level, wave, registers[k], {3}, {1, 2, 4, 5}, {6}});
        out.push_back({level, wave, registers[k], {6}, {1, 2, 3, 4, 5}, {}});
    }
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level << " wave " << c.wave; }

class SixAtAnAmulet : public LevelTest<void, void>, public ::testing::WithParamInterface<Case> {
protected:
    SixAtAnAmulet() : LevelTest(GetParam().level, 1, GetParam().register_level, 120000) {}

    // The wave entered, its groups joined, all six drawn by the amulet in
    // room 8 and the rally begun.
    void joined_at_the_amulet_and_rallied(const Case& c) {
        own_progress();
        enter_and_place_amulets(8, 14, 13);
        gs().wave_number = c.wave - 1;
        press_start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 30000));
        hold_both(6);
        put_in(2, {1, 2, 3}, 1);
        put_in(2, {4, 5, 6}, 2);
        groups::may_join(true);
        ASSERT_TRUE(run_until([] { return joined_and_calm(6); }, 30000)) << wave_stand();
        hold_both(6);
        put_in(8, {1, 2, 3, 4, 5, 6}, 1);
        ASSERT_TRUE(run_until([&] { return !said(1).empty(); }, 10000)) << "no rally: " << wave_stand();
    }
};

TEST_P(SixAtAnAmulet, StrikeAsManyAsLiveAtTheLinesEnd) {
    const Case& c = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(joined_at_the_amulet_and_rallied(c));
    kill(c.dies);
    ASSERT_TRUE(run_until([&] { return said(1).empty(); }, 5000));
    const auto all_strike = [&c] { return striking(c.strike); };
    EXPECT_TRUE(run_until(all_strike, 3000)) << wave_stand();
    run_ms(200);
    for (int i : c.stand_by) {
        EXPECT_EQ(s.enemy[i]->sequence(), "standby") << i;
        EXPECT_EQ(s.enemy_status[i], Status::Attrctd) << i;
    }
}

// Four falling during the line, the first four ranked among them: of the
// two ranked to strike by the count nobody lives, and the two who do strike
// (standing by, they would leave the amulet whole and the wave without an
// end).
class SixAtAnAmuletFourFall : public SixAtAnAmulet {};

TEST_P(SixAtAnAmuletFourFall, TheLivingStrikeWhereAllRankedToStrikeHaveFallen) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(joined_at_the_amulet_and_rallied(c));
    kill(c.dies);
    const auto all_strike = [&c] { return striking(c.strike); };
    EXPECT_TRUE(run_until(all_strike, 8000)) << wave_stand();
}

// One falling during the line leaves the sixth ranked standing by; once
// the four striking have all fallen after the strike began, he takes it
// up, and the amulet falls (standing by, he would leave it whole and the
// wave without an end). While one of them still strikes, he stands by.
class SixAtAnAmuletStrikersFall : public SixAtAnAmulet {};

TEST_P(SixAtAnAmuletStrikersFall, TheOneStandingByStrikesOnceTheStrikersHaveFallen) {
    const Case& c = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(joined_at_the_amulet_and_rallied(c));
    kill(c.dies);
    const auto all_strike = [](const std::vector<int>& who) { return [who] { return striking(who); }; };
    ASSERT_TRUE(run_until(all_strike(c.strike), 8000)) << wave_stand();
    for (int i : c.stand_by) ASSERT_EQ(s.enemy[i]->sequence(), "standby") << i;
    const std::vector<int> but_the_last(c.strike.begin(), c.strike.end() - 1);
    kill(but_the_last);
    run_ms(2000);
    for (int i : c.stand_by) EXPECT_EQ(s.enemy[i]->sequence(), "standby") << "one still strikes: " << wave_stand();
    kill({c.strike.back()});
    EXPECT_TRUE(run_until(all_strike(c.stand_by), 1000)) << wave_stand();
    EXPECT_TRUE(run_until([&] { return !s.room_container[8]; }, 120000))
        << "the amulet still stands: " << wave_stand();
}

INSTANTIATE_TEST_SUITE_P(ThreeAndThreeWaves, SixAtAnAmulet, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             std::string dies = "nobody_falls";
                             if (!c.dies.empty()) dies = "visitor_" + std::to_string(c.dies.front()) + "_falls";
                             return "level" + std::to_string(c.level) + "_wave" + std::to_string(c.wave) + "_" + dies;
                         });

std::vector<Case> four_fall() {
    std::vector<Case> out;
    for (const Case& c : cases())
        if (c.dies.empty()) out.push_back({c.level, c.wave, c.register_level, {1, 2, 3, 4}, {5, 6}, {}});
    return out;
}

INSTANTIATE_TEST_SUITE_P(ThreeAndThreeWaves, SixAtAnAmuletFourFall, ::testing::ValuesIn(four_fall()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "level" + std::to_string(info.param.level) + "_wave" +
                                    std::to_string(info.param.wave);
                         });

std::vector<Case> strikers_fall() {
    std::vector<Case> out;
    for (const Case& c : cases())
        if (c.dies.empty()) out.push_back({c.level, c.wave, c.register_level, {3}, {1, 2, 4, 5}, {6}});
    out.push_back({20, 1, &register_level<20>, {3}, {1, 2, 4, 5}, {6}});
    out.push_back({20, 3, &register_level<20>, {3}, {1, 2, 4, 5}, {6}});
    return out;
}

INSTANTIATE_TEST_SUITE_P(ThreeAndThreeWaves, SixAtAnAmuletStrikersFall, ::testing::ValuesIn(strikers_fall()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "level" + std::to_string(info.param.level) + "_wave" +
                                    std::to_string(info.param.wave);
                         });

}  // namespace
}  // namespace castle::testing
