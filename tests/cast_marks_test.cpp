// The marks the player's spells leave over a visitor ("-120", "Paralyzed")
// are never drawn over a speech bubble: whole waves played with the player's
// wrath cast again and again, most often on one who speaks or is about to
// say his last words, each frame checked.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "support/level_controller_shared_library.h"
#include "widgets/resources_number_creator.h"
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
    // The acolytes, who strike a trap's heart standing at one place.
    {13, 1, &register_level<13>, 3, {{kDeathSpike, 3}}},
};

class CastMarks : public LevelTest<void, void>, public ::testing::WithParamInterface<MarksRow> {
protected:
    CastMarks() : LevelTest(GetParam().level, 1, GetParam().register_level, 900000) {}

    // The level entered, the row's traps built and its wave the next.
    void arm() {
        auto& s = gs();
        enter_and_place_amulets(6, 8, 14);
        s.gold = 20000;
        for (const auto& [kind, room] : GetParam().traps) build(kind, room);
        s.wave_number = GetParam().wave - 1;
    }

    // Plays the wave to its end, casting every gap_ms while the magic answers
    // (blood topped up, the panel opened as needed); cast(casts) casts one.
    // Returns how many casts left a mark.
    int cast_through_the_wave(LevelControllerSharedLibrary& lib, double gap_ms,
                              const std::function<void(int)>& cast) {
        auto& s = gs();
        start();
        double next_cast = 0;
        int casts = 0;
        const double end = plat::now_ms() + 900000;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            if (!lib.player_magic().magic_window_open() || plat::now_ms() < next_cast) continue;
            next_cast = plat::now_ms() + gap_ms;
            s.magic_blood = 999;
            if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
                plat::inject_tap(W / 22, H / 1.1);  // the magic panel
                plat::step_frame();
            }
            const size_t before = lib.player_magic().cast_marks().size();
            cast(casts);
            if (lib.player_magic().cast_marks().size() > before) ++casts;
        }
        return casts;
    }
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
    arm();
    s.magic_blood = 999;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    std::string first_fault;
    int beside_words = 0;  // frames in which a mark rose while a bubble showed
    const auto check = [&] {
        for (const Ref& mark : lib->player_magic().cast_marks()) {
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
    const int casts = cast_through_the_wave(*lib, 700, [&](int) { cast_wrath(row.n); });
    plat::remove_frame_listener(watch);
    EXPECT_EQ(first_fault, "");
    EXPECT_GE(casts, 2) << "the wrath was not cast";
    EXPECT_GT(beside_words, 0) << "no mark rose while a visitor spoke";
}

// Runs `check` on every frame as it is drawn, after all of the frame's work.
class AsDrawn : public plat::Presenter {
public:
    explicit AsDrawn(std::function<void()> check) : check_(std::move(check)) { plat::set_presenter(this); }
    ~AsDrawn() override { plat::set_presenter(nullptr); }
    AsDrawn(const AsDrawn&) = delete;
    AsDrawn& operator=(const AsDrawn&) = delete;
    void present() override { check_(); }

private:
    std::function<void()> check_;
};

// Wraths cast again and again, many of them kills: a figure is never drawn
// under a bubble, the last words of the visitor it killed among them; and
// what a cast costs and what its kill pays, at the counters at one moment,
// stand apart, as every figure there does.
TEST_P(CastMarks, ClearOfTheWordsAndApartAtTheCounters) {
    const MarksRow& row = GetParam();
    auto& s = gs();
    arm();
    s.magic_blood = 999;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    auto counters = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
    std::string words_fault, counters_fault;
    int beside_words = 0, together = 0;
    const auto fault = [&](std::string& first, const std::string& what) {
        if (first.empty()) first = "at " + std::to_string(plat::now_ms()) + " ms " + what;
    };
    const AsDrawn watch([&] {
        for (const Ref& mark : lib->player_magic().cast_marks()) {
            if (!mark || shown_alpha(*mark) <= 0) continue;
            for (int i = 1; i <= 6; ++i)
                for (const Ref* part : {&s.enemy_textbox[i], &s.dialogue_arrow[i], &s.enemy_text[i]}) {
                    const Ref& b = *part;
                    if (!b || shown_alpha(*b) <= 0) continue;
                    ++beside_words;
                    if (overlap(mark->bounds(), b->bounds()))
                        fault(words_fault, "\"" + mark->text() + "\" under visitor " + std::to_string(i) + "'s bubble");
                }
        }
        std::vector<Ref> lit;
        for (const Ref& r : counters->effects())
            if (r && r->alpha > 0.5) lit.push_back(r);
        for (size_t a = 0; a < lit.size(); ++a)
            for (size_t b = a + 1; b < lit.size(); ++b) {
                if (std::abs(lit[a]->x - lit[b]->x) < 1) ++together;
                if (overlap(lit[a]->bounds(), lit[b]->bounds()))
                    fault(counters_fault, "\"" + lit[a]->text() + "\" and \"" + lit[b]->text() + "\" one over another");
            }
    });
    const int casts = cast_through_the_wave(*lib, 700, [&](int) { cast_wrath(row.n); });
    EXPECT_EQ(words_fault, "");
    EXPECT_EQ(counters_fault, "");
    EXPECT_GE(casts, 2) << "the wrath was not cast";
    EXPECT_GT(beside_words, 0) << "no mark rose while a visitor spoke";
    EXPECT_GT(together, 0) << "never two figures at one counter";
}

// Spell k of the panel cast on visitor i, as the player does it.
void cast_on(int k, int i) {
    auto& s = gs();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    const Ref& button = lib->player_magic().spell_button(k);
    const Ref& v = s.enemy[i];
    if (!button || !v || is_dead(i)) return;
    const auto b = button->bounds();
    plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    plat::step_frame();
    if (!s.enemy[i] || is_dead(i)) return;
    plat::inject_tap(s.enemy[i]->x, s.enemy[i]->y - 24);
    plat::step_frame();
}

// Shocks through visitors standing together, wraths and holds on them, fast
// one after another: the figures still lit are never one over another, each
// stands over a visitor it struck, and a trap's bar is drawn over its heart
// while the heart stands.
TEST_P(CastMarks, FiguresStandApartAndBarsOverHearts) {
    const MarksRow& row = GetParam();
    auto& s = gs();
    arm();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    std::string figures_fault, bars_fault;
    const auto fault = [&](std::string& first, const std::string& what) {
        if (first.empty()) first = "at " + std::to_string(plat::now_ms()) + " ms " + what;
    };
    int together = 0, hearts = 0;
    std::vector<const plat::Obj*> seen;
    const auto check = [&] {
        std::vector<Ref> lit;
        for (const Ref& mark : lib->player_magic().cast_marks())
            if (mark && !mark->removed() && mark->alpha > 0.5) lit.push_back(mark);
        if (lit.size() >= 2) ++together;
        for (size_t a = 0; a < lit.size(); ++a)
            for (size_t b = a + 1; b < lit.size(); ++b)
                if (overlap(lit[a]->bounds(), lit[b]->bounds()))
                    fault(figures_fault, "\"" + lit[a]->text() + "\" and \"" + lit[b]->text() + "\" one over another");
        for (const Ref& mark : lit) {
            if (std::ranges::find(seen, mark.get()) != seen.end()) continue;
            seen.push_back(mark.get());
            // Over one of the visitors or a figure's width beside, at most
            // a line for each figure up above his head; or so over a bubble
            // above him, clear of its words, or beside it.
            const plat::Bounds m = mark->bounds();
            const double stack = 15 + static_cast<double>(lit.size()) * (m.yMax - m.yMin + 2);
            const auto by = [&](const plat::Bounds& v) {
                const double off = std::abs(mark->x - (v.xMin + v.xMax) / 2);
                return (off < 6 || std::abs(off - (m.xMax - m.xMin + 2)) < 6) && m.yMax <= v.yMin + 4 &&
                       m.yMax >= v.yMin - stack;
            };
            bool beside = false;
            for (int i = 1; i <= row.n; ++i) {
                if (!s.enemy[i]) continue;
                const plat::Bounds v = s.enemy[i]->bounds();
                beside = beside || by(v);
                const Ref& box = s.enemy_textbox[i];
                if (!box || shown_alpha(*box) <= 0) continue;
                const plat::Bounds w = box->bounds();
                const bool over_words = m.xMax > w.xMin && m.xMin < w.xMax && m.yMax <= w.yMin + 1 &&
                                        m.yMax >= w.yMin - stack;
                const bool beside_words = m.yMin < w.yMax && m.yMax > w.yMin - stack &&
                                          (std::abs(m.xMin - w.xMax) < 6 || std::abs(w.xMin - m.xMax) < 6);
                beside = beside || over_words || beside_words;
            }
            if (!beside) fault(figures_fault, "\"" + mark->text() + "\" stands by no visitor it struck");
        }
        for (int room = 1; room <= 25; ++room) {
            const Ref& heart = s.trap_heart[room];
            if (!heart) continue;
            for (int slot = 1; slot <= 20; ++slot) {
                if (!s.trap[slot] || s.trap[slot].room_number != room || !s.trap_healthbar_frame[slot]) continue;
                ++hearts;
                for (const Ref* bar : {&s.trap_healthbar_frame[slot], &s.trap_healthbar[slot]})
                    if (*bar && overlap((*bar)->bounds(), heart->bounds()) && !drawn_over(*bar, heart))
                        fault(bars_fault, "trap " + std::to_string(slot) + "'s bar under its heart");
            }
        }
    };
    const plat::ListenerId watch = plat::add_frame_listener(check);
    const int casts = cast_through_the_wave(*lib, 400, [&](int cast) {
        const std::vector<int> living = living_of(row.n);
        if (living.empty()) return;
        // Mostly shocks, the rest wraths and holds, on each visitor in turn.
        const int k = cast % 4 == 1 ? 1 : cast % 4 == 3 ? 3 : 2;
        cast_on(k, living[static_cast<size_t>(cast) % living.size()]);
    });
    plat::remove_frame_listener(watch);
    EXPECT_EQ(figures_fault, "");
    EXPECT_EQ(bars_fault, "");
    EXPECT_GE(casts, 4) << "the spells were not cast";
    EXPECT_GT(together, 0) << "never two figures up at once";
    EXPECT_GT(hearts, 0) << "no heart stood under its bar";
}

INSTANTIATE_TEST_SUITE_P(Waves, CastMarks, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace castle::testing
