// The screens that cover a wave: its result, the level's result, the game
// over and the back key's alert. Whatever the wave shows (the bubble of a
// visitor speaking as he dies, the bars, the marks of a cast, the counters'
// rising effects), made before the screen came or while it stands, is drawn
// under the screen's dim: never over the window, its words or its button.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/create_health_bar.h"
#include "levels/families/game_over.h"
#include "shell/level_shared_library.h"
#include "tests/support/level1_fixture.h"
#include "widgets/resources_number_creator.h"

#ifdef CASTLE_HAVE_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "platform/sdl/window.h"
#include "rules/visitor_poses.h"
#endif

namespace castle::testing {
namespace overlays_test {

enum class Cover { wave_result, level_result, game_over, back_alert };
enum class Thing { last_words, bars, cast_mark, floater };
enum class When { before, after };

struct Row {
    Cover cover;
    Thing thing;
    When when;
};

const char* const kCover[] = {"WaveResult", "LevelResult", "GameOver", "BackAlert"};
const char* const kThing[] = {"LastWords", "Bars", "CastMark", "Floater"};

std::string row_name(const Row& r) {
    return std::string(kCover[static_cast<int>(r.cover)]) + kThing[static_cast<int>(r.thing)] +
           (r.when == When::before ? "MadeBefore" : "MadeAfter");
}
void PrintTo(const Row& r, std::ostream* os) { *os << row_name(r); }

// A cast is the player's, and the player cannot cast under a cover; the
// game over's picture comes in seconds after its start, when what was up
// before has long gone.
std::vector<Row> all_rows() {
    std::vector<Row> out;
    for (Cover c : {Cover::wave_result, Cover::level_result, Cover::game_over, Cover::back_alert})
        for (Thing t : {Thing::last_words, Thing::bars, Thing::cast_mark, Thing::floater})
            for (When w : {When::before, When::after}) {
                if (t == Thing::cast_mark && w == When::after) continue;
                if (c == Cover::game_over && w == When::before) continue;
                out.push_back({c, t, w});
            }
    return out;
}

class Overlays : public Level1Test, public ::testing::WithParamInterface<Row> {
protected:
    static std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    static std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The place of each object in the drawing order, -1 for one not drawn.
    static int drawn_at(const plat::Obj* obj) {
        int at = -1, k = 0;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (&o == obj) at = k;
            ++k;
        });
        return at;
    }

    // The wave's couple (the level's last wave's trio) fighting in room 3,
    // the magic panel open.
    void in_a_fight(Cover c) {
        release_by_skip(c == Cover::level_result ? 4 : 1);
        put_in(3, {1, 2}, 1);
        poses().show(1, Seq::Attack);
        plat::step_frame();
        tap(library()->magic_button());
    }

    // What the row's thing puts on the screen, made by the game's own code.
    std::vector<Ref> make(Thing t) {
        auto& s = gs();
        switch (t) {
            case Thing::last_words: {
                s.enemy_currentHP[2] = 0.0;
                lib()->enemy_dead_parallel_function(2, "Not like this...");
                return {s.enemy_textbox[2], s.dialogue_arrow[2], s.enemy_text[2]};
            }
            case Thing::bars: {
                // The fallen priest's new bars, and a bar of the top row
                // raised as the bombing raises what stays above its wreck.
                plat::load_module<CreateHealthBar>(CreateHealthBar::kModule)->create_enemy2_health_bar();
                for (Ref* bar : {&s.enemy_healthbar_frame[2], &s.enemy_healthbar[2]}) (*bar)->alpha = 1;
                s.enemy_healthbar_UI[1]->to_front();
                return {s.enemy_healthbar_frame[2], s.enemy_healthbar[2], s.enemy_healthbar_UI[1]};
            }
            case Thing::cast_mark: {
                cast_wrath(2);
                return lib()->player_magic().cast_marks();
            }
            case Thing::floater: {
                auto counters = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
                std::vector<Ref> before = texts();
                counters->increase_gold_fx(230);
                std::vector<Ref> made;
                for (const Ref& r : texts())
                    if (std::find(before.begin(), before.end(), r) == before.end()) made.push_back(r);
                return made;
            }
        }
        return {};
    }
    static std::vector<Ref> texts() {
        std::vector<Ref> out;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.kind == plat::Kind::Text) out.push_back(o.ref());
        });
        return out;
    }

    // The cover up; what the cover's dim is in the drawing order (none for
    // the alert, which the window draws over the whole tree).
    const plat::Obj* cover(Cover c) {
        auto& s = gs();
        switch (c) {
            case Cover::wave_result:
            case Cover::level_result:
                s.game_state = Phase::WaveResult;
                plat::step_frame();
                EXPECT_FALSE(library()->result_objects().empty()) << "no result window";
                return library()->result_objects().empty() ? nullptr : library()->result_objects().front().get();
            case Cover::game_over: {
                const auto screen = scenario()->game_over_screen;
                family::game_over({.members = {1, 2}}, screen);
                EXPECT_TRUE(run_until([&] { return screen->gameover_image && screen->gameover_image->alpha >= 1; },
                                      20000));
                return screen->gameover_image.get();
            }
            case Cover::back_alert:
                plat::inject_key("down", "back");
                plat::inject_key("up", "back");
                plat::step_frame();
                EXPECT_TRUE(plat::open_alert());
                return nullptr;
        }
        return nullptr;
    }
};

#ifdef CASTLE_HAVE_WINDOW
// The brightest channel of any pixel the object covers in the frame as the
// window draws it.
class Frame {
public:
    explicit Frame(const std::string& png) {
        SDL_Surface* s = IMG_Load(png.c_str());
        if (!s) throw std::runtime_error("cannot read " + png);
        c_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    ~Frame() { SDL_FreeSurface(c_); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    int brightest(const plat::Bounds& b) const {
        int most = 0;
        for (int y = std::max(0, static_cast<int>(b.yMin) + 1); y < std::min(c_->h, static_cast<int>(b.yMax)); ++y)
            for (int x = std::max(0, static_cast<int>(b.xMin) + 1); x < std::min(c_->w, static_cast<int>(b.xMax)); ++x) {
                const auto* p = static_cast<const Uint8*>(c_->pixels) + y * c_->pitch + x * 4;
                most = std::max({most, static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])});
            }
        return most;
    }

private:
    SDL_Surface* c_ = nullptr;
};
#endif

TEST_P(Overlays, WhatTheWaveShowsLiesUnderTheCoversDim) {
    const Row& r = GetParam();
    in_a_fight(r.cover);
    if (HasFatalFailure()) return;
    std::vector<Ref> things;
    if (r.when == When::before) things = make(r.thing);
    const plat::Obj* dim = cover(r.cover);
    if (HasFailure()) return;
    if (r.when == When::after) things = make(r.thing);
    // A frame for what the wave does next (its bubbles laid out, its bars
    // following their visitors).
    plat::step_frame();
    std::erase_if(things, [](const Ref& t) { return !t || t->alpha <= 0 || !t->visible; });
    ASSERT_FALSE(things.empty()) << "nothing of the wave to look at";

    if (dim) {
        const int under = drawn_at(dim);
        ASSERT_GE(under, 0);
        for (const Ref& t : things)
            EXPECT_LT(drawn_at(t.get()), under) << plat::kind_name(t->kind) << " \"" << t->text() << "\" at " << t->x
                                                << ", " << t->y << " is drawn over the cover";
    }
#ifdef CASTLE_HAVE_WINDOW
    // Under a dim nothing shines brighter than the dim lets through.
    if (r.cover == Cover::game_over) return;
    const double dim_alpha = r.cover == Cover::back_alert ? 0.5 : 0.6;
    const auto png = std::filesystem::temp_directory_path() / ("overlays_" + row_name(r) + "_" + std::to_string(getpid()) + ".png");
    plat::install_offscreen_renderer();
    plat::take_screenshot(png.string());
    {
        const Frame frame(png.string());
        for (const Ref& t : things)
            EXPECT_LE(frame.brightest(t->bounds()), static_cast<int>(255 * (1 - dim_alpha)) + 2)
                << plat::kind_name(t->kind) << " \"" << t->text() << "\" shines through the dim";
    }
    std::filesystem::remove(png);
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryCover, Overlays, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& i) { return row_name(i.param); });

}  // namespace
}  // namespace castle::testing
