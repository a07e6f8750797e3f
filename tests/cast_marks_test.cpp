// The marks the player's spells leave over a visitor ("-120", "Paralyzed")
// are never drawn over a speech bubble: whole waves played with the player's
// wrath cast again and again, most often on one who speaks or is about to
// say his last words, each frame checked.
#include <string>

#include "levels/registry/level_table.h"
#include "support/level_controller_shared_library.h"
#include "tests/support/level_fixture.h"
#include "tests/support/shown.h"

namespace castle::testing {
namespace cast_marks_test {

constexpr int kDeathSpike = 6;

struct MarksRow {
    int level;
    int wave;
    void (*register_level)();
    int n;
    std::vector<std::pair<int, int>> traps;  // kind, room
};

void PrintTo(const MarksRow& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave; }

const MarksRow kRows[] = {
    // The hunters, whose last words come as the wrath strikes.
    {1, 2, &register_level<1>, 3, {{kDeathSpike, 4}, {1, 7}}},
    // The nobleman and his servants.
    {1, 4, &register_level<1>, 3, {{kDeathSpike, 4}, {1, 7}}},
    // Two groups apart, crazed and joined.
    {11, 2, &register_level<11>, 4, {{kDeathSpike, 4}, {kDeathSpike, 12}}},
};

class CastMarks : public LevelTest<void, void>, public ::testing::WithParamInterface<MarksRow> {
protected:
    CastMarks() : LevelTest(GetParam().level, 1, GetParam().register_level, 900000) {}
};

bool overlap(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Of two objects of one group, whether a is drawn over b.
bool drawn_over(const Ref& a, const Ref& b) {
    const auto& v = a->parent()->children();
    for (const auto& c : v) {
        if (c.get() == a.get()) return false;
        if (c.get() == b.get()) return true;
    }
    return false;
}

TEST_P(CastMarks, GoUnderEveryBubble) {
    const MarksRow& row = GetParam();
    auto& s = gs();
    enter_and_place_amulets(6, 8, 14);
    s.gold = 20000;
    for (const auto& [kind, room] : row.traps) build(kind, room);
    s.magic_blood = 999;
    s.wave_number = row.wave - 1;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    std::string first_fault;
    int beside_words = 0;  // frames in which a mark rose while a bubble showed
    const auto check = [&] {
        for (const Ref& mark : lib->cast_marks()) {
            if (!mark || mark->removed() || shown_alpha(*mark) <= 0) continue;
            for (int i = 1; i <= 6; ++i) {
                for (const Ref* part : {&s.enemy_textbox[i], &s.enemy_text[i]}) {
                    const Ref& b = *part;
                    if (!b || b->removed() || shown_alpha(*b) <= 0) continue;
                    ++beside_words;
                    if (overlap(mark->bounds(), b->bounds()) && drawn_over(mark, b) && first_fault.empty())
                        first_fault = "at " + std::to_string(plat::now_ms()) + " ms \"" + mark->text() +
                                      "\" over visitor " + std::to_string(i) + "'s bubble";
                }
            }
        }
    };
    const plat::ListenerId watch = plat::add_frame_listener(check);
    start();
    double next_cast = 0;
    int casts = 0;
    const double end = plat::now_ms() + 900000;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        plat::step_frame();
        if (!lib->magic_window_open() || plat::now_ms() < next_cast) continue;
        next_cast = plat::now_ms() + 700;
        s.magic_blood = 999;
        if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
            plat::inject_tap(W / 22, H / 1.1);  // the magic panel
            plat::step_frame();
        }
        const size_t before = lib->cast_marks().size();
        cast_wrath(row.n);
        if (lib->cast_marks().size() > before) ++casts;
    }
    plat::remove_frame_listener(watch);
    EXPECT_EQ(first_fault, "");
    EXPECT_GE(casts, 2) << "the wrath was not cast";
    EXPECT_GT(beside_words, 0) << "no mark rose while a visitor spoke";
}

INSTANTIATE_TEST_SUITE_P(Waves, CastMarks, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace castle::testing
