// The joined five of every three-and-two wave, and level 16's four walking
// as one, at an amulet: one falling during the rally leaves the close-in
// one short by the count, and the last placed stays 20 short of the near
// edge. He strikes from there with the rest, within the amulet's reach;
// once all the others have fallen after the strike began, his blows alone
// bring the amulet down and the wave goes on to its end. Also where the
// last to step in is a body, and walking either way.
#include <string>

#include "levels/common/script.h"
#include "levels/registry/level_table.h"
#include "tests/support/joined_groups.h"
#include "tests/support/level_fixture.h"
#include "movement/groups.h"

namespace castle::testing {
namespace five_at_an_amulet_test {

struct Case {
    int level, wave, n;
    void (*register_level)();
    int room;                 // the amulet's: walked into leftwards (8) or rightwards (12)
    std::vector<int> dies;    // during the rally
    std::vector<int> strike;  // close in, strike, and fall
    int left_off;             // placed short of the near edge, not stepping in
};

std::vector<Case> cases() {
    return {
        {11, 3, 5, &register_level<11>, 8, {3}, {1, 2, 4}, 5},
        {15, 2, 5, &register_level<15>, 8, {3}, {1, 2, 4}, 5},
        {18, 4, 5, &register_level<18>, 8, {3}, {1, 2, 4}, 5},
        {16, 4, 4, &register_level<16>, 8, {3}, {1, 2}, 4},
        // The last to step in fell in the rally: the strike waits for no body.
        {11, 3, 5, &register_level<11>, 8, {4}, {1, 2, 3}, 5},
        {16, 4, 4, &register_level<16>, 8, {2}, {1, 3}, 4},
        {11, 3, 5, &register_level<11>, 12, {3}, {1, 2, 4}, 5},
        {16, 4, 4, &register_level<16>, 12, {3}, {1, 2}, 4},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level << " wave " << c.wave; }

class FiveAtAnAmulet : public LevelTest<void, void>, public ::testing::WithParamInterface<Case> {
protected:
    FiveAtAnAmulet() : LevelTest(GetParam().level, 1, GetParam().register_level, 120000) {}

    // Each of the n as he stands (the fixture's line counts only the
    // visitors still out).
    static std::string stand(int n) {
        const auto& s = gs();
        std::string out = to_string(s.game_state);
        for (int i = 1; i <= n; ++i)
            out += ", visitor " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " " +
                   s.enemy[i]->sequence() + " at " + std::to_string(s.enemy[i]->x);
        return out;
    }
    // The wave entered, its groups joined (four walk as one from the
    // start), all drawn by the amulet and the rally begun.
    void joined_at_the_amulet_and_rallied(const Case& c) {
        own_progress();
        if (c.room == 8) enter_and_place_amulets(8, 14, 13);
        else enter_and_place_amulets(12, 4, 5);
        gs().wave_number = c.wave - 1;
        press_start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 30000));
        hold_both(c.n);
        std::vector<int> all;
        for (int i = 1; i <= c.n; ++i) all.push_back(i);
        if (c.n > 4) {
            put_in(2, {1, 2, 3}, 1);
            put_in(2, {4, 5}, 2);
            groups::may_join(true);
            ASSERT_TRUE(run_until([&c] { return joined_and_calm(c.n); }, 30000)) << wave_stand();
            hold_both(c.n);
        }
        put_in(c.room, all, 1);
        for (int i : all) set_facing(i, c.room == 8 ? -1 : +1);
        ASSERT_TRUE(run_until([&] { return !said(1).empty(); }, 10000)) << "no rally: " << wave_stand();
    }
};

TEST_P(FiveAtAnAmulet, TheOneLeftOffTheEdgeStrikesItDownOnceTheOthersHaveFallen) {
    const Case& c = GetParam();
    auto& s = gs();
    ASSERT_NO_FATAL_FAILURE(joined_at_the_amulet_and_rallied(c));
    kill(c.dies);
    std::vector<int> living = c.strike;
    living.push_back(c.left_off);
    ASSERT_TRUE(run_until([&] { return striking(living); }, 8000)) << stand(c.n);
    // The amulet of destruction stands in the room: 20 short of its near
    // edge, by the way they came.
    const auto& edges = s.amulet_destruction_contentbounds;
    ASSERT_TRUE(edges[1] && edges[2]);
    const double near = c.room == 8 ? *edges[2] : *edges[1];
    EXPECT_NEAR(s.enemy[c.left_off]->x, c.room == 8 ? near + 20 : near - 20, 1) << stand(c.n);
    kill(c.strike);
    EXPECT_TRUE(run_until([&] { return !s.room_container[c.room]; }, 60000))
        << "the amulet still stands: " << stand(c.n);
    EXPECT_TRUE(wave_ends_within(15 * 60000.0)) << stand(c.n);
}

INSTANTIATE_TEST_SUITE_P(ThreeAndTwoWaves, FiveAtAnAmulet, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return "level" + std::to_string(c.level) + "_wave" + std::to_string(c.wave) +
                                    "_visitor_" + std::to_string(c.dies.front()) + "_falls_room" +
                                    std::to_string(c.room);
                         });

}  // namespace
}  // namespace castle::testing
