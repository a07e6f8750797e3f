// Left alone, a wave's visitors walk unhindered to the lord and the wave is
// lost: the game over, nobody dead, no reward, nothing of the wave running on
// behind the picture, whose tap leads to the level selection. One table over
// the (level, wave) rows; each row is played on its own level's fixture.
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/level15_fixture.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/level17_fixture.h"
#include "tests/support/level19_fixture.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/playthrough.h"

namespace castle::testing {
namespace {

// A level's fixture driven from inside a row: its own set-up and tear-down
// around the one walk to the lord.
template <class Fixture>
class LordWalk : public Playthrough<Fixture> {
public:
    void TestBody() override {}
    void walk(int wave) {
        this->SetUp();
        this->lost_at_the_lord(wave, Fixture::n_of(wave));
        this->TearDown();
    }
};

template <class Fixture>
void walk_to_the_lord(int wave) {
    LordWalk<Fixture>().walk(wave);
}

struct Row {
    int level;
    int wave;
    void (*walk)(int wave);  // on the level's fixture, its count of the wave's visitors
};

const Row kRows[] = {
    {2, 1, &walk_to_the_lord<Level2Test>},
    {2, 2, &walk_to_the_lord<Level2Test>},
    {2, 3, &walk_to_the_lord<Level2Test>},
    {2, 4, &walk_to_the_lord<Level2Test>},
    {15, 1, &walk_to_the_lord<Level15Test>},
    {15, 2, &walk_to_the_lord<Level15Test>},
    {15, 3, &walk_to_the_lord<Level15Test>},
    {15, 4, &walk_to_the_lord<Level15Test>},
    {16, 1, &walk_to_the_lord<Level16Test>},
    {16, 2, &walk_to_the_lord<Level16Test>},
    {16, 4, &walk_to_the_lord<Level16Test>},
    {17, 1, &walk_to_the_lord<Level17Test>},
    {17, 2, &walk_to_the_lord<Level17Test>},
    {17, 3, &walk_to_the_lord<Level17Test>},
    {17, 4, &walk_to_the_lord<Level17Test>},
    {19, 1, &walk_to_the_lord<Level19Test>},
    {19, 2, &walk_to_the_lord<Level19Test>},
    {19, 3, &walk_to_the_lord<Level19Test>},
    {19, 4, &walk_to_the_lord<Level19Test>},
};

void PrintTo(const Row& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave; }

class LeftAloneReachTheLord : public ::testing::TestWithParam<Row> {};

TEST_P(LeftAloneReachTheLord, TheWaveIsLost) {
    const Row& r = GetParam();
    r.walk(r.wave);
}

INSTANTIATE_TEST_SUITE_P(Waves, LeftAloneReachTheLord, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return case_name_of("level " + std::to_string(r.level) + " wave " +
                                                 std::to_string(r.wave));
                         });

}  // namespace
}  // namespace castle::testing
