// Level 20's fixed lines: each visitor's last words, wave by wave, as the
// player sees them when the visitor falls (the wave started by its button,
// its intro skipped by a tap). What the visitors say in the handlers is the
// wave script's own and has no fixed words to hold it to.
#include "levels/common/script.h"
#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace line_table_level_20_test {

struct Row {
    const char* name;
    int wave;
    uint64_t seed;  // the king's wave brings his guards in with some seeds only
    std::vector<const char*> last_words;  // visitor 1 first
};

const Row kRows[] = {
    {.name = "w1", .wave = 1, .seed = 7,
     .last_words = {"Hyaaahhh!!!", "For the love of God!!!", "Nooo!!!", "Forgive me ma Lord!!!", "Aiaaa!!!", "Shit!"}},
    {.name = "w2", .wave = 2, .seed = 7, .last_words = {"Don't!!", "Heahhh!!!", "What?!", "It can't be..."}},
    {.name = "w3", .wave = 3, .seed = 7,
     .last_words = {"Why?!", "No nooo!!", "Take me,God!", "Uaghh!!", "Blahhhh!!!", "My Lord!"}},
    {.name = "w4 king and soldier", .wave = 4, .seed = 2, .last_words = {"But...I'm the king...", "Forgive..me..."}},
    {.name = "w4 with the guards", .wave = 4, .seed = 7,
     .last_words = {"But...I'm the king...", "Forgive..me...", "So...rry...", "Ouch!"}},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class LineTableLevel20 : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    LineTableLevel20() : LevelTest(20, GetParam().seed, &register_level<20>, 120000) {}
};

// Each falls in turn, a frame apart, and shows his own words; the last
// words are ours to lay out, wrapped at the bubble's width, and stay.
TEST_P(LineTableLevel20, LastWords) {
    const Row& r = GetParam();
    release_by_skip(r.wave);
    const int n = static_cast<int>(r.last_words.size());
    ASSERT_EQ(gs().enemy_number, n);
    for (int i = 1; i <= n; ++i) {
        kill({i});
        plat::step_frame();
        const Ref& words = gs().enemy_text[i];
        ASSERT_TRUE(words) << "visitor " << i << " fell without a word";
        EXPECT_EQ(words->text(), r.last_words[i - 1]) << i;
        EXPECT_EQ(words->wrap_width, kBubbleWrap) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Level20, LineTableLevel20, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
