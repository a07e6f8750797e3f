// The last words of the visitor whose fall ends the wave: in every level
// they stay up under the result window's dim for their time, and they go when
// that time is up or when the player leaves the result, whichever comes
// first; nothing of the wave is left once the build phase is back, nor on
// the level selection.
#include <string>

#include "levels/registry/level_table.h"
#include "shell/level_shared_library.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace last_words_test {

struct LastVisitor {
    int level;
    int wave;
    void (*register_level)();
    int last;           // the visitor who falls last
    const char* words;  // what he says as he falls
    uint64_t seed = 1;
};

const LastVisitor kLastVisitors[] = {
    {1, 1, &register_level<1>, 2, "We should have... gone to the seaside..."},
    {2, 3, &register_level<2>, 2, "Arf...\narf..."},
    {10, 4, &register_level<10>, 1, "ARGHHH!!!"},
    {11, 1, &register_level<11>, 1, "Lord Orvane... why?!"},
    {12, 4, &register_level<12>, 1, "Duìbùqǐ, māma, bàba..."},
    {13, 2, &register_level<13>, 3, "Help!"},
    {14, 3, &register_level<14>, 3, "The gold... was mine..."},
    {15, 1, &register_level<15>, 1, "For my country!"},
    {16, 2, &register_level<16>, 2, "Damn youuuu...!"},
    {17, 2, &register_level<17>, 3, "D-d-daaamn youuu...!"},
    {18, 1, &register_level<18>, 1, "Nngh..."},
    {19, 1, &register_level<19>, 1, "Nahh!!!!"},
    {20, 2, &register_level<20>, 4, "It can't be..."},
    {20, 4, &register_level<20>, 3, "So...rry...", 7},
};

// How the player leaves the result: not before the words are gone, by
// its button (Continue, or Level Select at the level's end), or by the
// back key.
enum class Leave { after_the_words, by_its_button, by_the_back_key };

struct Param {
    LastVisitor row;
    Leave leave;
};

void PrintTo(const Param& p, std::ostream* os) {
    static const char* const kLeave[] = {"left after the words", "left by its button", "left by the back key"};
    *os << "level " << p.row.level << " wave " << p.row.wave << ", " << kLeave[static_cast<int>(p.leave)];
}

std::vector<Param> all_params() {
    std::vector<Param> out;
    for (const LastVisitor& row : kLastVisitors)
        for (Leave leave : {Leave::after_the_words, Leave::by_its_button, Leave::by_the_back_key})
            out.push_back({row, leave});
    return out;
}

class LastWords : public LevelTest<void, void>, public ::testing::WithParamInterface<Param> {
protected:
    LastWords() : LevelTest(GetParam().row.level, GetParam().row.seed, GetParam().row.register_level, 120000) {}

    static std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    // The place of each object in the drawing order, -1 for one not drawn.
    static int drawn_at(const Ref& obj) {
        int at = -1, k = 0;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (obj && &o == obj.get()) at = k;
            ++k;
        });
        return at;
    }
    // Texts on the stage that say these words.
    static int texts_saying(const std::string& words) {
        int n = 0;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.kind == plat::Kind::Text && o.text() == words) ++n;
        });
        return n;
    }
    static bool no_bubble() {
        const auto& s = gs();
        for (int i = 1; i <= 6; ++i)
            if (s.enemy_text[i] || s.enemy_textbox[i] || s.dialogue_arrow[i]) return false;
        return true;
    }
};

TEST_P(LastWords, StayUnderTheResultAndGoWithItsTimeOrItsEnd) {
    const LastVisitor& row = GetParam().row;
    const Leave leave = GetParam().leave;
    auto& s = gs();
    release_by_skip(row.wave);
    // The others fall first, one by one as they come into sight (the king's
    // guard comes when the king falls), and their own last words go.
    for (int round = 1; round <= 6; ++round) {
        int next = 0;
        for (int i = 1; i <= 6 && !next; ++i)
            if (i != row.last && is_alive(i) && s.enemy[i]->visible) next = i;
        if (!next) break;
        kill({next});
        run_ms(VisitorFalls::kLastWordsMs + 500);
        ASSERT_EQ(s.game_state, Phase::LevelRunning) << wave_stand();
    }
    ASSERT_TRUE(is_alive(row.last));

    kill({row.last});
    plat::step_frame();
    const double fell = plat::now_ms();
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    ASSERT_TRUE(library()->result_button()) << "the result window";
    EXPECT_EQ(said(row.last), row.words);
    const Ref text = s.enemy_text[row.last], box = s.enemy_textbox[row.last], arrow = s.dialogue_arrow[row.last];
    ASSERT_TRUE(text && box && arrow);
    // Under the whole result window, beneath its dim, the first made of it.
    const int window = drawn_at(library()->result_objects().front());
    for (const Ref& part : {box, arrow, text}) {
        EXPECT_GE(drawn_at(part), 0);
        EXPECT_LT(drawn_at(part), window);
    }
    EXPECT_TRUE(text->visible && text->alpha > 0);
    EXPECT_FALSE(s.enemy[row.last]) << "the visitor himself is gone";

    switch (leave) {
        case Leave::after_the_words:
            run_ms(VisitorFalls::kLastWordsMs - 200);
            EXPECT_EQ(s.enemy_text[row.last], text) << "still up just before their time";
            EXPECT_GE(drawn_at(text), 0);
            run_until([&] { return plat::now_ms() >= fell + VisitorFalls::kLastWordsMs + 100; });
            EXPECT_TRUE(no_bubble());
            EXPECT_EQ(texts_saying(row.words), 0);
            EXPECT_EQ(drawn_at(box), -1);
            ASSERT_TRUE(library()->result_button()) << "the result waits for the player";
            tap(library()->result_button());
            break;
        case Leave::by_its_button:
            run_ms(1000);
            tap(library()->result_button());
            break;
        case Leave::by_the_back_key:
            run_ms(1000);
            leave_by_back_key();
            break;
    }
    plat::step_frames(2);
    if (leave == Leave::by_the_back_key || row.wave == 4) EXPECT_EQ(plat::current_scene(), "level_select");
    else EXPECT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    EXPECT_TRUE(no_bubble());
    EXPECT_EQ(texts_saying(row.words), 0);
    for (const Ref& part : {box, arrow, text}) EXPECT_EQ(drawn_at(part), -1);
    // The words' own time, passing later, brings nothing back.
    run_ms(VisitorFalls::kLastWordsMs);
    EXPECT_EQ(texts_saying(row.words), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LastWords, ::testing::ValuesIn(all_params()));

}  // namespace
}  // namespace castle::testing
