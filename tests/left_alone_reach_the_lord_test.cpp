// Left alone, a wave's visitors walk unhindered to the lord and the wave is
// lost: the game over, nobody dead, no reward, the lord's room fallen,
// nothing of the wave running on behind the picture, which takes no tap while
// it fades in and then leads to the level selection. One table over the
// (level, wave) rows, with the amulets placed or passed over; each row is
// played on its own level's fixture.
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/level11_fixture.h"
#include "tests/support/level12_fixture.h"
#include "tests/support/level13_fixture.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/level17_fixture.h"
#include "tests/support/level18_fixture.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/level20_fixture.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/playthrough.h"

namespace castle::testing {
namespace left_alone_reach_the_lord_test {

// A level's fixture driven from inside a row: its own set-up and tear-down
// around the one walk to the lord.
template <class Fixture>
class LordWalk : public Playthrough<Fixture> {
public:
    void TestBody() override {}
    void walk(int wave, LeftAlone how) {
        this->SetUp();
        this->lost_at_the_lord(wave, Fixture::n_of(wave), how);
        this->TearDown();
    }
};

template <class Fixture>
void walk_to_the_lord(int wave, LeftAlone how) {
    LordWalk<Fixture>().walk(wave, how);
}

struct Row {
    int level;
    int wave;
    void (*walk)(int wave, LeftAlone how);  // on the level's fixture, its count of the wave's visitors
    LeftAlone how = {};
};

const Row kRows[] = {
    {1, 1, &walk_to_the_lord<Level1Test>},
    {1, 2, &walk_to_the_lord<Level1Test>},
    {1, 3, &walk_to_the_lord<Level1Test>},
    {1, 4, &walk_to_the_lord<Level1Test>},
    {2, 1, &walk_to_the_lord<Level2Test>},
    {2, 2, &walk_to_the_lord<Level2Test>},
    {2, 3, &walk_to_the_lord<Level2Test>},
    {2, 4, &walk_to_the_lord<Level2Test>},
    {10, 1, &walk_to_the_lord<Level10Test>},
    {10, 2, &walk_to_the_lord<Level10Test>},
    {10, 3, &walk_to_the_lord<Level10Test>},
    {10, 4, &walk_to_the_lord<Level10Test>},
    {11, 1, &walk_to_the_lord<Level11Test>},
    {11, 2, &walk_to_the_lord<Level11Test>},
    {11, 3, &walk_to_the_lord<Level11Test>},
    {11, 4, &walk_to_the_lord<Level11Test>},
    {12, 1, &walk_to_the_lord<Level12Test>},
    {12, 2, &walk_to_the_lord<Level12Test>},
    {12, 3, &walk_to_the_lord<Level12Test>},
    {12, 4, &walk_to_the_lord<Level12Test>},
    {13, 1, &walk_to_the_lord<Level13Test>},
    {13, 2, &walk_to_the_lord<Level13Test>},
    {13, 3, &walk_to_the_lord<Level13Test>},
    {13, 4, &walk_to_the_lord<Level13Test>},
    {14, 1, &walk_to_the_lord<Level14Test>},
    {14, 2, &walk_to_the_lord<Level14Test>},
    {14, 3, &walk_to_the_lord<Level14Test>},
    {14, 4, &walk_to_the_lord<Level14Test>},
    {14, 3, &walk_to_the_lord<Level14Test>, {.amulets = false}},
    {14, 4, &walk_to_the_lord<Level14Test>, {.amulets = false}},
    {15, 1, &walk_to_the_lord<Level15Test>},
    {15, 2, &walk_to_the_lord<Level15Test>},
    {15, 3, &walk_to_the_lord<Level15Test>},
    {15, 4, &walk_to_the_lord<Level15Test>},
    {16, 1, &walk_to_the_lord<Level16Test>},
    {16, 2, &walk_to_the_lord<Level16Test>},
    {16, 3, &walk_to_the_lord<Level16Test>},
    {16, 3, &walk_to_the_lord<Level16Test>, {.amulets = false, .apart = true}},
    {16, 4, &walk_to_the_lord<Level16Test>},
    {17, 1, &walk_to_the_lord<Level17Test>},
    {17, 2, &walk_to_the_lord<Level17Test>},
    {17, 3, &walk_to_the_lord<Level17Test>},
    {17, 4, &walk_to_the_lord<Level17Test>},
    {18, 1, &walk_to_the_lord<Level18Test>},
    {18, 2, &walk_to_the_lord<Level18Test>},
    {18, 3, &walk_to_the_lord<Level18Test>},
    {18, 4, &walk_to_the_lord<Level18Test>},
    {18, 1, &walk_to_the_lord<Level18Test>, {.amulets = false}},
    {19, 1, &walk_to_the_lord<Level19Test>},
    {19, 2, &walk_to_the_lord<Level19Test>},
    {19, 3, &walk_to_the_lord<Level19Test>},
    {19, 4, &walk_to_the_lord<Level19Test>},
    {20, 1, &walk_to_the_lord<Level20Test>},
    {20, 2, &walk_to_the_lord<Level20Test>},
    {20, 3, &walk_to_the_lord<Level20Test>},
};

std::string name_of(const Row& r) {
    return "level " + std::to_string(r.level) + " wave " + std::to_string(r.wave) +
           (r.how.amulets ? "" : " no amulets") + (r.how.apart ? " apart" : "");
}

void PrintTo(const Row& r, std::ostream* os) { *os << name_of(r); }

class LeftAloneReachTheLord : public ::testing::TestWithParam<Row> {};

TEST_P(LeftAloneReachTheLord, TheWaveIsLost) {
    const Row& r = GetParam();
    r.walk(r.wave, r.how);
}

INSTANTIATE_TEST_SUITE_P(Waves, LeftAloneReachTheLord, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return case_name_of(name_of(info.param));
                         });

}  // namespace
}  // namespace castle::testing
