// Every screen of a level, reached by taps as a player reaches it, read off
// the display tree: no two things that take taps lie on each other, a room
// that can take the selected thing keeps a part free to tap, nothing placed
// in a room is hidden under a control, and every text stands inside the
// screen, clear of the other texts, its lines starting where it is anchored.
// Then the same through whole waves, the eyes-of-evil panel, speech at the
// screen's edges and the rooms that controls partly cover.
//
// Texts are measured as both back ends lay them out: half the font size a
// character, a wrapped text as wide as its wrap width, lines of an unwrapped
// text centred in its box, lines of a wrapped one from its left edge. Blanks
// at either end of a line take room but show no ink.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/runner.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_data.h"
#include "shell/level_hooks.h"
#include "rules/castle_screen.h"
#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "shell/roomselector_check.h"
#include "widgets/textbox_creator.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/shown.h"

namespace castle::testing {
namespace screen_layout_test {

using plat::Bounds;
using plat::Obj;

constexpr double kFreeSquare = 40;  // the least part of a room left to tap, each way
constexpr double kEps = 0.01;

bool overlap(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax - kEps && b.xMin < a.xMax - kEps && a.yMin < b.yMax - kEps && b.yMin < a.yMax - kEps;
}
bool inside(const Bounds& a, const Bounds& b) {
    return a.xMin >= b.xMin - kEps && a.xMax <= b.xMax + kEps && a.yMin >= b.yMin - kEps && a.yMax <= b.yMax + kEps;
}

// What the object shows: its image or sheet, else its text or kind.
std::string what(const Obj& o) {
    if (o.kind == plat::Kind::Button && o.button.sheet) return o.button.sheet->path;
    if (!o.image.empty()) return o.image;
    if (o.kind == plat::Kind::Text) return "text \"" + o.text() + "\"";
    return std::string(plat::kind_name(o.kind)) + " " + plat::format_number(o.width()) + "x" +
           plat::format_number(o.height()) + " at " + plat::format_number(o.x) + ", " + plat::format_number(o.y);
}

bool takes_taps(const Obj& o) {
    return o.has_listener("tap") || (o.kind == plat::Kind::Button && o.enabled && o.button.on_release);
}

// Layers that only keep taps from what lies beneath the controls set on
// them: a full-screen blocker (the result's dim layer, the game-over
// picture), the list window under the cards, the trap dialog's window
// under its buttons. Controls on them may overlap them; a tap target
// beneath one lies wholly under it or wholly clear of it, never half
// hidden with its hidden half dead.
bool swallowing_layer(const Obj& o) {
    const Bounds b = o.bounds();
    const bool full_screen = b.xMin <= 0 && b.yMin <= 0 && b.xMax >= layout::W && b.yMax >= layout::H;
    return full_screen || o.image == "assets/graphics/GUI/trap_summon_frame.png" ||
           o.image == "assets/graphics/GUI/help_box.png";
}

struct Seen {
    const Obj* obj;
    Bounds b;
    size_t order;  // drawing order
};

// The ink of a text: one box per line that shows something.
std::vector<Bounds> ink(const Obj& t) {
    std::vector<Bounds> out;
    const Bounds b = t.bounds();
    const double size = t.font_size, lh = plat::text_line_height(size);
    const auto lines = t.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(' ');
        const double w = plat::text_width_estimate(line, size);
        const double left = t.wrap_width > 0 ? b.xMin : (b.xMin + b.xMax) / 2 - w / 2;
        const double top = b.yMin + static_cast<double>(i) * lh + (lh - size) / 2;
        out.push_back({left + plat::text_width_estimate(line.substr(0, first), size),
                       left + plat::text_width_estimate(line.substr(0, last + 1), size), top, top + size});
    }
    return out;
}

// Where a line's box starts, blanks included.
double line_left(const Obj& t, size_t i) {
    const Bounds b = t.bounds();
    if (t.wrap_width > 0) return b.xMin;
    return (b.xMin + b.xMax) / 2 - plat::text_width_estimate(t.lines()[i], t.font_size) / 2;
}

// Shadows and masks are see-through cut-outs: they cover nothing.
bool see_through(const Obj& o) {
    return o.image.find("shadow") != std::string::npos || o.image.find("_mask") != std::string::npos;
}

bool same_place(const Bounds& a, const Bounds& b) {
    return std::abs(a.xMin - b.xMin) < kEps && std::abs(a.xMax - b.xMax) < kEps && std::abs(a.yMin - b.yMin) < kEps &&
           std::abs(a.yMax - b.yMax) < kEps;
}

struct Shown {
    std::vector<Seen> tappables, layers, texts;
    std::vector<Seen> pictures;  // what shows and takes no tap: images, sprites, rectangles
};

Shown read_screen() {
    Shown s;
    size_t order = 0;
    plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
        ++order;
        if (o.removed() || shown_alpha(o) <= 0) return;
        const Seen seen{&o, o.bounds(), order};
        if (o.kind == plat::Kind::Text && !o.text().empty()) s.texts.push_back(seen);
        if (seen.b.xMax - seen.b.xMin <= 0 || seen.b.yMax - seen.b.yMin <= 0) return;
        if (takes_taps(o)) (swallowing_layer(o) ? s.layers : s.tappables).push_back(seen);
        else if (o.kind != plat::Kind::Text && o.kind != plat::Kind::Group && o.kind != plat::Kind::Emitter &&
                 !see_through(o))
            s.pictures.push_back(seen);
    });
    return s;
}

// ---------------------------------------------------------------- the screens

struct PairExemption {
    const char* a;  // what the two objects show
    const char* b;
    const char* why;
};
struct RoomExemption {
    int room;
    const char* why;
};

// On every screen: a trap's bar is drawn on its trap, a part of its look.
const std::vector<PairExemption> kEverywhere = {
    {"trap_object_spritesheet.png", "health_bar.png", "a trap's bar is drawn on the trap"},
};

class Screens;
struct ScreenCase {
    const char* name;
    std::function<void(Screens&)> reach;
    const char* rooms_take = "";  // "amulet", "trap" or "monster": every room that takes it keeps a part to tap
    std::vector<PairExemption> pairs = {};
    std::vector<RoomExemption> rooms = {};
};

// The moves that reach each screen, and the checks made on it.
class ScreenMoves : public Level1Test {
public:
    using Level1Test::build;
    using Level1Test::menu;
    using Level1Test::SetUp;
    using Level1Test::TearDown;
    using Level1Test::place_amulets;
    using Level1Test::run_until;
    using Level1Test::scenario;
    using Level1Test::start_wave;
    using Level1Test::tap;
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    std::shared_ptr<RoomselectorCheck> placer() {
        return plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    }

    void level_entered() {
        enter_level(1);
        plat::step_frame();
    }
    void build_phase() {
        level_entered();
        place_amulets(17, 18, 19);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }
    // The list open with kind k selected.
    void trap_list(int k = 1) {
        build_phase();
        tap(menu()->build_button_closed_look());
        tap(menu()->trap_card(k, 1));
        ASSERT_TRUE(menu()->action_button(1));
    }
    void summon_list(int k = 1) {
        build_phase();
        tap(menu()->summon_button_closed_look());
        tap(menu()->monster_card(k, 1));
        ASSERT_TRUE(menu()->action_button(1));
    }
    void trap_info(int k) {
        trap_list(k);
        tap(menu()->action_button(2));
        ASSERT_TRUE(menu()->trap_portrait_image());
    }
    void monster_info(int k) {
        summon_list(k);
        tap(menu()->action_button(2));
        ASSERT_TRUE(menu()->monster_portrait_image());
    }
    // A tap where the room shows free of the controls: its stand point.
    static void tap_room_free(int room) {
        plat::inject_tap(screen::stand_x(room), screen::floor_y(room) - 40);
        plat::step_frame();
    }
    // Wave 1 started and its intro skipped, with two traps built.
    void wave_started() {
        build_phase();
        build(6, 4);
        build(1, 7);
        tap(menu()->start_button);
        ASSERT_TRUE(run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
        plat::step_frame();
        tap(gs().skip_button);
    }
    void wave_won() {
        wave_started();
        ASSERT_TRUE(run_until([] { return gs().game_state != Phase::LevelRunning; }, 300000));
        ASSERT_EQ(gs().game_state, Phase::WaveResult);
        run_ms(500);
    }

    // ---------------------------------------------------------------- the checks

    static bool matches(const Seen& s, const char* part) { return what(*s.obj).find(part) != std::string::npos; }
    static bool exempt(const ScreenCase& c, const Seen& x, const Seen& y) {
        for (const auto* list : {&c.pairs, &kEverywhere})
            for (const auto& e : *list)
                if ((matches(x, e.a) && matches(y, e.b)) || (matches(x, e.b) && matches(y, e.a))) return true;
        return false;
    }

    void check_taps(const ScreenCase& c, const Shown& s) {
        for (size_t i = 0; i < s.tappables.size(); ++i)
            for (size_t j = i + 1; j < s.tappables.size(); ++j) {
                const Seen &x = s.tappables[i], &y = s.tappables[j];
                if (overlap(x.b, y.b) && !exempt(c, x, y))
                    ADD_FAILURE() << what(*x.obj) << " and " << what(*y.obj) << " overlap";
            }
        // Nothing drawn over a tap target hides it (a look stacked on a
        // look at the same place replaces it).
        for (const auto& t : s.tappables)
            for (const auto& p : s.pictures)
                if (!blocked(s, t) && p.order > t.order && overlap(p.b, t.b) && !same_place(p.b, t.b) &&
                    !exempt(c, t, p))
                    ADD_FAILURE() << what(*p.obj) << " covers " << what(*t.obj);
        for (const auto& layer : s.layers)
            for (const auto& t : s.tappables)
                if (t.order < layer.order && overlap(layer.b, t.b) && !inside(t.b, layer.b) && !exempt(c, layer, t))
                    ADD_FAILURE() << what(*layer.obj) << " covers part of " << what(*t.obj);
    }

    // Wholly under a blocker drawn over it: out of play by design.
    static bool blocked(const Shown& s, const Seen& t) {
        for (const auto& l : s.layers)
            if (l.order > t.order && inside(t.b, l.b)) return true;
        return false;
    }

    void check_texts(const Shown& s) {
        for (const auto& t : s.texts) {
            const std::string name = what(*t.obj);
            EXPECT_TRUE(t.b.xMin >= -0.5 && t.b.xMax <= layout::W + 0.5 && t.b.yMin >= -0.5 &&
                        t.b.yMax <= layout::H + 0.5)
                << name << " leaves the screen: x " << t.b.xMin << ".." << t.b.xMax << ", y " << t.b.yMin << ".."
                << t.b.yMax;
            // A text anchored at its left edge starts every line there.
            if (t.obj->anchor_x == 0) {
                const auto lines = t.obj->lines();
                for (size_t i = 0; i < lines.size(); ++i)
                    EXPECT_NEAR(line_left(*t.obj, i), t.b.xMin, kEps) << name << ", line " << i + 1;
            }
        }
        for (size_t i = 0; i < s.texts.size(); ++i)
            for (size_t j = i + 1; j < s.texts.size(); ++j)
                for (const auto& a : ink(*s.texts[i].obj))
                    for (const auto& b : ink(*s.texts[j].obj))
                        if (overlap(a, b))
                            ADD_FAILURE() << what(*s.texts[i].obj) << " runs into " << what(*s.texts[j].obj);
    }

    // A square of kFreeSquare inside the room that no tap target above the
    // room's own tap area touches.
    static bool free_square(int room, const Shown& s, size_t room_order) {
        const double left = layout::room_left(room), right = layout::room_right(room);
        const double top = screen::room_top(room), bottom = screen::room_bottom(room);
        for (double y = top; y + kFreeSquare <= bottom + kEps; y += 2)
            for (double x = left; x + kFreeSquare <= right + kEps; x += 2) {
                const Bounds sq{x, x + kFreeSquare, y, y + kFreeSquare};
                bool clear = true;
                for (const auto& t : s.tappables)
                    clear = clear && !(t.order > room_order && overlap(t.b, sq));
                if (clear) return true;
            }
        return false;
    }

    bool room_takes(const std::string& thing, int room) {
        auto p = placer();
        return thing == "amulet" ? p->room_takes_amulet(room)
               : thing == "trap" ? p->room_takes_trap(room)
                                 : p->room_takes_monster(room);
    }

    static std::map<const Obj*, size_t> drawing_order() {
        std::map<const Obj*, size_t> orders;
        size_t order = 0;
        plat::walk_tree(plat::stage(), [&](Obj& o, double, double) { orders[&o] = ++order; });
        return orders;
    }

    void check_rooms(const ScreenCase& c, const Shown& s) {
        if (!*c.rooms_take) return;
        auto orders = drawing_order();
        int checked = 0;
        for (int room = 1; room <= screen::room_count(false); ++room) {
            if (!room_takes(c.rooms_take, room)) continue;
            const Ref& area = library()->room_area(room);
            ASSERT_TRUE(area) << "room " << room << " has no tap area";
            bool exempted = false;
            for (const auto& e : c.rooms) exempted = exempted || e.room == room;
            const bool ok = free_square(room, s, orders[area.get()]);
            if (exempted) EXPECT_FALSE(ok) << "room " << room << " is free now: drop its exemption";
            else EXPECT_TRUE(ok) << "room " << room << " has no free part of " << kFreeSquare << " to tap";
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }

    // Amulets, traps, a pending preview, the monster: in sight, not under a control.
    void check_placed(const Shown& s) {
        std::vector<Ref> placed;
        for (int k = 1; k <= 3; ++k) placed.push_back(placer()->amulet[k]);
        for (const auto& t : gs().trap) placed.push_back(t.image);
        placed.push_back(gs().trap_dummy.preview);
        placed.push_back(gs().monster.sprite);
        auto orders = drawing_order();
        for (const Ref& p : placed) {
            if (!p || shown_alpha(*p) <= 0) continue;
            // Under an open list or a blocker the whole castle is out of play.
            bool behind_layer = false;
            for (const auto& l : s.layers)
                behind_layer = behind_layer || (l.order > orders[p.get()] && inside(p->bounds(), l.b));
            if (behind_layer) continue;
            for (const auto& t : s.tappables)
                if (t.obj != p.get() && t.order > orders[p.get()] && overlap(t.b, p->bounds()))
                    ADD_FAILURE() << what(*p) << " at " << p->x << ", " << p->y << " lies under " << what(*t.obj);
            // The frame loop brings the eyes-of-evil panel over everything.
            const Ref& panel = gs().eyes_of_evil_window;
            if (panel && shown_alpha(*panel) > 0 && overlap(panel->bounds(), p->bounds()))
                ADD_FAILURE() << what(*p) << " at " << p->x << ", " << p->y << " lies under the eyes-of-evil panel";
        }
    }
};

class Screens : public ScreenMoves, public ::testing::WithParamInterface<ScreenCase> {};

const PairExemption kArrowsOnTheirCard = {
    "summon_selection_button.png", "summon_level_changer.png",
    "each kind's level changer is set on its card (both places fixed); the arrows lie above the card and take "
    "the taps on them"};

// Visitors walk through the rooms, their traps and each other; a trap
// answers taps only in the build phase, so during a wave a tap on it goes
// on to the visitor.
const std::vector<PairExemption> kWalkers = {
    {"enemy_spritesheets", "enemy_spritesheets", "visitors of a group walk together"},
    {"enemy_spritesheets", "trap_object_spritesheet.png", "visitors walk through the rooms' traps"},
    {"enemy_spritesheets", "monster_spritesheets", "visitors meet the monster"},
    {"trap_object_spritesheet.png", "rect ", "a speaking visitor's bubble goes over the traps it passes"},
};
const std::vector<ScreenCase> kScreens = {
    {"AmuletPhase",
     [](Screens& t) {
         t.level_entered();
         Screens::tap(t.menu()->amulet_destruction[2]);
         ASSERT_EQ(gs().game_state, Phase::Amulet1Placement);
     },
     "amulet"},
    {"AmuletsPlaced",
     [](Screens& t) {
         t.level_entered();
         const Ref* looks[] = {&t.menu()->amulet_destruction[2], &t.menu()->amulet_prosperity[2],
                               &t.menu()->amulet_madness[2]};
         const int rooms[] = {5, 18, 19};
         for (int k = 0; k < 3; ++k) {
             Screens::tap(*looks[k]);
             Screens::tap_room_free(rooms[k]);
         }
         // The next button is up, and the amulet of room 5 beside it.
         ASSERT_TRUE(t.menu()->amulet_next_button);
         ASSERT_EQ(gs().game_state, Phase::AmuletPlaced);
     }},
    {"BuildMenuOpen", [](Screens& t) { t.build_phase(); }},
    {"TrapList", [](Screens& t) { t.trap_list(); }},
    {"SummonList", [](Screens& t) { t.summon_list(); }, "", {kArrowsOnTheirCard}},
    // The needle's rain's and the imp's descriptions have the longest lines.
    {"TrapInfo", [](Screens& t) { t.trap_info(1); }},
    {"TrapInfoNeedlesRain", [](Screens& t) { t.trap_info(5); }},
    {"MonsterInfo", [](Screens& t) { t.monster_info(1); }},
    {"MonsterInfoPoludnica", [](Screens& t) { t.monster_info(2); }},
    {"TrapPlacement",
     [](Screens& t) {
         t.trap_list();
         Screens::tap(t.menu()->action_button(1));
         ASSERT_EQ(gs().game_state, Phase::GasRoomPlacement);
     },
     "trap"},
    {"TrapPreviewInRoom5",
     [](Screens& t) {
         t.trap_list();
         Screens::tap(t.menu()->action_button(1));
         Screens::tap_room_free(5);
         ASSERT_EQ(gs().trap_dummy.room, 5);
         ASSERT_TRUE(t.menu()->trap_next_button);
         // The help line tells what comes next.
         EXPECT_EQ(t.library()->help_text()->text(),
                   "Press NEXT to build the trap, BACK to cancel, or tap another room to move it.");
     },
     "trap"},
    // Rooms 11 and 16 lie beside the eyes-of-evil panel.
    {"BesideTheEyesPanel",
     [](Screens& t) {
         t.level_entered();
         const Ref* looks[] = {&t.menu()->amulet_destruction[2], &t.menu()->amulet_prosperity[2],
                               &t.menu()->amulet_madness[2]};
         const int rooms[] = {11, 18, 19};
         for (int k = 0; k < 3; ++k) {
             Screens::tap(*looks[k]);
             Screens::tap_room_free(rooms[k]);
         }
         Screens::tap(t.menu()->amulet_next_button);
         t.build(1, 16);
         ASSERT_EQ(gs().room_container[11], Amulet::Destruction);
         ASSERT_EQ(gs().room_container[16], TrapKind::GasRoom);
     }},
    // An amulet's room takes no monster: the monster beside the panel has a
    // room of its own.
    {"MonsterBesideTheEyesPanel",
     [](Screens& t) {
         t.build_phase();
         t.build(1, 16);
         Screens::tap(t.menu()->summon_button_closed_look());
         Screens::tap(t.menu()->monster_card(1, 1));
         Screens::tap(t.menu()->action_button(1));
         Screens::tap_room_free(11);
         ASSERT_EQ(gs().room_container[16], TrapKind::GasRoom);
         ASSERT_EQ(gs().room_container_monster, 11);
     }},
    {"MonsterPreview",
     [](Screens& t) {
         t.summon_list();
         Screens::tap(t.menu()->action_button(1));
         Screens::tap_room_free(5);
         ASSERT_EQ(gs().room_container_monster, 5);
         EXPECT_EQ(t.library()->help_text()->text(),
                   "Press NEXT to summon the monster, BACK to cancel, or tap another room to move it.");
     },
     "monster"},
    {"WaveWithSpeech",
     [](Screens& t) {
         t.wave_started();
         ASSERT_TRUE(t.run_until([] {
             for (int i = 1; i <= 6; ++i)
                 if (gs().enemy_text[i] && shown_alpha(*gs().enemy_text[i]) > 0) return true;
             return false;
         }));
     },
     "",
     kWalkers},
    {"WaveResult", [](Screens& t) { t.wave_won(); }},
    {"TrapDialog",
     [](Screens& t) {
         t.wave_won();
         Screens::tap(t.library()->result_button());
         Screens::tap(gs().trap[1].image);
         ASSERT_TRUE(gs().confirmation_window);
     }},
    {"GameOver",
     [](Screens& t) {
         t.build_phase();
         t.start_wave(3);
         ASSERT_TRUE(t.run_until([] { return gs().game_state == Phase::GameOver; }, 300000));
         auto screen = t.scenario()->game_over_screen;
         ASSERT_TRUE(t.run_until([&] { return screen->gameover_image && screen->gameover_image->alpha >= 1; }));
         plat::step_frame();
     },
     "",
     kWalkers},
    {"LevelSelection",
     [](Screens&) {
         plat::goto_scene("level_select");
         plat::run_for_ms(500);
     }},
};

TEST_P(Screens, ReadAndTakeTapsWhereTheyShow) {
    const ScreenCase& c = GetParam();
    c.reach(*this);
    if (HasFatalFailure()) return;
    const Shown s = read_screen();
    EXPECT_FALSE(s.tappables.empty());
    check_taps(c, s);
    check_texts(s);
    check_placed(s);
    check_rooms(c, s);
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Layout, Screens, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace castle::testing

// ---------------------------------------------------------------- the eyes-of-evil panel

namespace castle::testing {
namespace screen_layout_test {

// The game as the program boots it, every level's code hooked up, and all
// of it let go again.
void boot_the_game(uint64_t seed) {
    Options o;
    o.seed = seed;
    boot(o);
}
void leave_the_game() {
    for (int l : level_numbers()) clear_level_code(l);
    shared_module_loaders() = default_shared_module_loaders();
    plat::reset();
    reset_game_state();
}

// Each wave's visitors and count, as every level previews them, stand
// inside the panel, over the lord's room and against the left wall.
TEST(EyesPanel, HoldsEveryWavesPreview) {
    boot_the_game(1);
    for (int level : level_numbers())
        for (int k = 1; k <= 4; ++k) {
            enter_level(level);
            gs().wave_number = k - 1;
            for (const Phase state : {Phase::AmuletPlacement, Phase::TrapAndSummonPlacement}) {
                gs().game_state = state;
                plat::step_frame();
                const Bounds panel = gs().eyes_of_evil_window->bounds();
                for (const Ref* t : {&gs().eyes_of_evil_text1, &gs().eyes_of_evil_text2})
                    for (const Bounds& line : ink(**t))
                        EXPECT_TRUE(inside(line, panel)) << "level " << level << " wave " << k << " " << state << ": "
                                                         << what(**t) << " at x " << line.xMin << ".." << line.xMax
                                                         << ", y " << line.yMin << ".." << line.yMax;
            }
        }
    leave_the_game();
}

// The panel reads as the wave it previews: a line for each kind of
// visitor, its name whole (without the table's padding, and a name the
// table cuts short drawn whole), and how many visitors come, as the level
// counts them, in their groups where the wave splits them.
TEST(EyesPanel, NamesEachKindWholeAndCountsTheVisitors) {
    boot_the_game(1);
    const auto trimmed = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    for (int level : level_numbers())
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("level " + std::to_string(level) + " wave " + std::to_string(k));
            enter_level(level);
            gs().wave_number = k - 1;
            gs().game_state = Phase::TrapAndSummonPlacement;
            plat::step_frame();
            std::vector<std::string> names;
            std::istringstream kinds(gs().eyes_of_evil_texts[k]);
            for (std::string name; std::getline(kinds, name);) names.push_back(trimmed(name) == "Pries" ? "Priest" : trimmed(name));
            EXPECT_EQ(gs().eyes_of_evil_text1->lines(), names);

            const auto count = gs().eyes_of_evil_text2->lines();
            ASSERT_EQ(count.size(), 1u);
            const PreviewCount& c = gs().eyes_of_evil_texts2[k];
            EXPECT_EQ(count[0], trimmed(c.shown()) + (c.number == 1 ? " visitor" : " visitors"));
            // The king's wave counts those who walk in first.
            const int n = find_level_config(level)->waves[static_cast<size_t>(k - 1)].n;
            if (n == kDynamicCount) continue;
            int sum = 0, groups = 0;
            std::istringstream in(c.shown());
            for (std::string part; std::getline(in, part, '|'); ++groups) sum += std::stoi(part);
            EXPECT_EQ(sum, n);
            EXPECT_EQ(groups >= 2, !c.number) << "a count in two groups is a text";
        }
    leave_the_game();
}

}  // namespace
}  // namespace castle::testing

// ---------------------------------------------------------------- speech at the screen's edges

namespace castle::testing {
namespace screen_layout_test {

// A visitor speaking at an edge of the screen, beside the eyes-of-evil
// panel or under the bar across the top: its bubble moves inward, its
// words and wrap as they were, its pointer left on the speaker.
struct EdgeSpeech {
    const char* name;
    double x, y;  // the speaker
    const char* words;
    double wrap;
};

class SpeechAtTheEdges : public Level1Test, public ::testing::WithParamInterface<EdgeSpeech> {};

TEST_P(SpeechAtTheEdges, StaysOnTheScreenClearOfThePanel) {
    const EdgeSpeech& c = GetParam();
    gs().castle_size_upgraded = true;  // a top floor under the bar
    enter_level(1);
    plat::step_frame();
    place_amulets(2, 18, 19);
    plat::step_frame();
    const Ref& panel = gs().eyes_of_evil_window;
    ASSERT_TRUE(panel && panel->visible);

    auto& s = gs();
    s.enemy[1] = plat::new_image(s.screenGroup, "assets/graphics/gameplay/enemy.png", 56, 56);
    s.enemy[1]->x = c.x;
    s.enemy[1]->y = c.y;
    s.enemy_text[1] = speech_text(1, c.words, c.wrap);
    auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    boxes->textbox_enemy(1);
    plat::step_frame();
    boxes->text_transparent_collision();

    const Bounds box = s.enemy_textbox[1]->bounds(), text = s.enemy_text[1]->bounds();
    EXPECT_TRUE(inside(box, {0, layout::W, screen::kTopBarBottom, layout::H}))
        << "x " << box.xMin << ".." << box.xMax << ", y " << box.yMin << ".." << box.yMax;
    EXPECT_FALSE(overlap(box, panel->bounds())) << "x " << box.xMin << ".." << box.xMax;
    EXPECT_TRUE(inside(text, box));
    EXPECT_EQ(s.enemy_text[1]->text(), c.words);
    EXPECT_EQ(s.enemy_text[1]->wrap_width, c.wrap);
    EXPECT_DOUBLE_EQ(s.dialogue_arrow[1]->x, c.x);
}

const EdgeSpeech kEdgeSpeech[] = {
    {"RightEdge", 1260, layout::kFloorWalkY[2], "The cursed stone! I'll smash it for the king!", 0},
    {"LeftEdge", 30, layout::kFloorWalkY[1], "Breaking this one will weaken the evil, won't it?", 240},
    // Up the stairs into room 16, beside the panel.
    {"BesideThePanel", layout::W / 7.2, layout::kFloorWalkY[4], "Your Grace! Please, don't leave me alone again!",
     240},
    {"UnderTheBar", layout::W / 2, layout::kFloorWalkY[5],
     "In the name of the Father, the Son and the Holy Spirit, I am ready.", 160},
};

void PrintTo(const EdgeSpeech& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Layout, SpeechAtTheEdges, ::testing::ValuesIn(kEdgeSpeech),
                         [](const ::testing::TestParamInfo<EdgeSpeech>& i) { return std::string(i.param.name); });

// Visitors side by side in one room speaking at once, or one after the
// other: no bubble covers another, each stays whole on the screen over its
// own pointer, and the first said keeps its place over its speaker.
struct SpeechTogether {
    const char* name;
    int room;
    double apart;  // between neighbouring speakers
    std::vector<const char*> words;
    double wrap;
    bool one_by_one;  // a frame between the lines
};

class SpeechInOneRoom : public Level1Test, public ::testing::WithParamInterface<SpeechTogether> {};

TEST_P(SpeechInOneRoom, NoBubbleCoversAnother) {
    const SpeechTogether& c = GetParam();
    enter_level(1);
    plat::step_frame();
    place_amulets(2, 18, 19);
    plat::step_frame();
    auto& s = gs();
    auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    const int n = static_cast<int>(c.words.size());
    for (int i = 1; i <= n; ++i) {
        s.enemy[i] = plat::new_image(s.screenGroup, "assets/graphics/gameplay/enemy.png", 56, 56);
        s.enemy[i]->x = screen::room_centre_x(c.room) + (i - (n + 1) / 2.0) * c.apart;
        s.enemy[i]->y = screen::floor_y(c.room);
    }
    plat::Bounds first{};
    for (int i = 1; i <= n; ++i) {
        s.enemy_text[i] = speech_text(i, c.words[static_cast<size_t>(i - 1)], c.wrap);
        boxes->textbox_enemy(i);
        if (i == 1) first = s.enemy_textbox[1]->bounds();
        if (c.one_by_one) plat::step_frame();
    }
    plat::step_frame();
    boxes->text_transparent_collision();

    const Bounds screen_below_bar{0, layout::W, screen::kTopBarBottom, layout::H};
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(c.words[static_cast<size_t>(i - 1)]);
        const Bounds box = s.enemy_textbox[i]->bounds();
        EXPECT_TRUE(inside(box, screen_below_bar)) << box.xMin << ".." << box.xMax << ", " << box.yMin << ".." << box.yMax;
        EXPECT_TRUE(inside(s.enemy_text[i]->bounds(), box));
        const double pointer = s.dialogue_arrow[i]->x;
        EXPECT_TRUE(pointer > box.xMin && pointer < box.xMax) << "pointer at " << pointer << " under " << box.xMin << ".." << box.xMax;
        EXPECT_DOUBLE_EQ(s.enemy_textbox[i]->alpha, 1.0) << "see-through";
        for (int j = i + 1; j <= n; ++j)
            EXPECT_FALSE(overlap(box, s.enemy_textbox[j]->bounds()))
                << "covers \"" << c.words[static_cast<size_t>(j - 1)] << "\"";
    }
    const Bounds now = s.enemy_textbox[1]->bounds();
    EXPECT_DOUBLE_EQ(now.xMin, first.xMin);
    EXPECT_DOUBLE_EQ(now.yMin, first.yMin);
}

const SpeechTogether kSpeechTogether[] = {
    {"TwoCheersAtTheLordsDoor", 19, 20, {"Oh yeah!", "Woohoo!"}, 0, false},
    {"TwoLongLinesOnTheGroundFloor", 3, 30,
     {"Breaking this one will weaken the evil, won't it?", "The cursed stone! I'll smash it for the king!"}, 240,
     false},
    {"FourShoutsOnTheTopFloor", 19, 20, {"The demon lord, at last!", "We found him!", "For the king!", "It's over!"}, 0,
     false},
    {"ALaterLineLeavesTheFirstWhereItIs", 8, 40, {"Over here!", "Wait for me!", "Hurry!"}, 0, true},
};

void PrintTo(const SpeechTogether& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Layout, SpeechInOneRoom, ::testing::ValuesIn(kSpeechTogether),
                         [](const ::testing::TestParamInfo<SpeechTogether>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace castle::testing

// ---------------------------------------------------------------- rooms and the controls

namespace castle::testing {
namespace screen_layout_test {

class RoomsUnderControls : public ScreenMoves {
public:
    // The screen of the row: the amulet phase with an amulet chosen, a trap
    // or monster waiting for its room, or one put into room 2 and waiting
    // for its confirm; "_refused", then tapped into the lord's room.
    void reach(std::string screen) {
        // The upgraded castle's fifth floor reaches up to the top strip.
        if (screen.starts_with("upgraded_")) {
            gs().castle_size_upgraded = true;
            screen = screen.substr(9);
        }
        const std::string refusal = "_refused";
        const bool refused = screen.ends_with(refusal);
        if (refused) screen.resize(screen.size() - refusal.size());
        if (screen == "amulet") {
            level_entered();
            tap(menu()->amulet_destruction[2]);
        } else if (screen == "trap" || screen == "trap_in_room_2") {
            trap_list();
            tap(menu()->action_button(1));
        } else {
            summon_list();
            tap(menu()->action_button(1));
        }
        if (screen.ends_with("in_room_2")) tap_room_free(2);
        if (refused) {
            tap_room_free(screen::lord_room(gs().castle_size_upgraded));
            ASSERT_EQ(placer()->refusal(), "The lord's room is his alone.");
        }
    }
    // Rooms with a tap target drawn over part of their tap area.
    std::set<int> covered_rooms() {
        std::set<int> out;
        const Shown s = read_screen();
        auto orders = drawing_order();
        for (int room = 1; room <= screen::room_count(gs().castle_size_upgraded); ++room) {
            const Ref& area = library()->room_area(room);
            for (const auto& t : s.tappables)
                if (t.order > orders[area.get()] && overlap(t.b, area->bounds())) out.insert(room);
        }
        return out;
    }
};

// While a room is to be chosen, no control lies over any room: the
// controls keep to the strips above and below the castle.
namespace no_control_lies_over_a_room {

class NoControlLiesOverARoom : public RoomsUnderControls, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoControlLiesOverARoom, Case) {
    reach(GetParam());
    if (HasFatalFailure()) return;
    EXPECT_EQ(covered_rooms(), std::set<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    RoomsUnderControls, NoControlLiesOverARoom,
    ::testing::Values("amulet", "trap", "trap_in_room_2", "monster_in_room_2", "upgraded_amulet",
                      "upgraded_trap_in_room_2", "upgraded_monster_in_room_2"),
    [](const ::testing::TestParamInfo<const char*>& info) { return row_name(info, case_name(info.param)); });

}  // namespace no_control_lies_over_a_room

// A player taps a room at the middle of what shows of it. On every screen
// where the castle is in play, in either castle, that tap reaches the room
// or what stands in it, and does what a tap on the room does there: places
// the amulet, trap or monster being placed, where it shows under no
// control, or changes nothing at all.
namespace a_room_middle_acts_on_its_room {

struct MiddleCase {
    const char* name;
    bool upgraded;
    std::function<void(ScreenMoves&)> reach;
    const char* places = "";  // "amulet", "trap", "monster", or "": the tap changes nothing
};

class RoomMiddles : public ScreenMoves, public ::testing::WithParamInterface<MiddleCase> {
protected:
    void reach() {
        gs().castle_size_upgraded = GetParam().upgraded;
        GetParam().reach(*this);
    }

    // What stands in the castle, as opposed to what the screen lays over it.
    static bool in_the_castle(const Obj& o) {
        const auto& s = gs();
        if (&o == s.screenGroup.get()) return true;
        for (Ref p = o.parent(); p; p = p->parent())
            if (p == s.screenGroup) return true;
        if (&o == s.trap_dummy.preview.get()) return true;
        for (int k = 1; k <= 20; ++k)
            for (const Ref* r : {&s.trap[k].image, &s.trap_healthbar_frame[k], &s.trap_healthbar[k]})
                if (&o == r->get()) return true;
        for (int i = 1; i <= 6; ++i)
            for (const Ref* r : {&s.enemy[i], &s.enemy_textbox[i], &s.dialogue_arrow[i], &s.enemy_healthbar_frame[i],
                                 &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i], &s.enemy_magicbar[i]})
                if (&o == r->get()) return true;
        return false;
    }
    // Everything the screen shows over the castle: controls, panels,
    // windows. The wave's banner, which takes no tap, passes in a few
    // seconds.
    static std::vector<Bounds> covers() {
        std::vector<Bounds> out;
        plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
            if (o.removed() || shown_alpha(o) <= 0 || in_the_castle(o) || &o == gs().wave_title.get()) return;
            if (o.kind == plat::Kind::Group || o.kind == plat::Kind::Text || o.kind == plat::Kind::Emitter || see_through(o))
                return;
            const Bounds b = o.bounds();
            if (b.xMax - b.xMin > 0 && b.yMax - b.yMin > 0) out.push_back(b);
        });
        return out;
    }
    static bool point_in(const Bounds& b, double x, double y) {
        return x >= b.xMin && x < b.xMax && y >= b.yMin && y < b.yMax;
    }
    // The middle of the box around what shows of the room.
    std::optional<std::pair<double, double>> visible_middle(int room) {
        const Bounds area = library()->room_area(room)->bounds();
        const auto over = covers();
        std::optional<Bounds> seen;
        for (double y = area.yMin + 1; y < area.yMax; y += 2)
            for (double x = area.xMin + 1; x < area.xMax; x += 2) {
                bool hidden = false;
                for (const Bounds& c : over) hidden = hidden || point_in(c, x, y);
                if (hidden) continue;
                if (!seen) seen = Bounds{x, x, y, y};
                seen = Bounds{std::min(seen->xMin, x), std::max(seen->xMax, x), std::min(seen->yMin, y),
                              std::max(seen->yMax, y)};
            }
        if (!seen) return std::nullopt;
        return std::pair{(seen->xMin + seen->xMax) / 2, (seen->yMin + seen->yMax) / 2};
    }
    // The top-most thing at the point that takes a tap; a transparent one
    // takes it as a finger finds it.
    static const Obj* taker_at(double x, double y) {
        const Obj* top = nullptr;
        plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
            bool shown = o.visible && !o.removed();
            for (Ref p = o.parent(); p && shown; p = p->parent()) shown = p->visible;
            if (shown && takes_taps(o) && point_in(o.bounds(), x, y)) top = &o;
        });
        return top;
    }
    static int room_of(const Obj& o) {
        const Bounds b = o.bounds();
        return screen::room_at_point((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, gs().castle_size_upgraded);
    }
    std::string under_a_cover(const Ref& placed) {
        if (!placed || shown_alpha(*placed) <= 0) return "not shown";
        for (const Bounds& c : covers())
            if (overlap(c, placed->bounds()))
                return "under x " + plat::format_number(c.xMin) + ".." + plat::format_number(c.xMax) + ", y " +
                       plat::format_number(c.yMin) + ".." + plat::format_number(c.yMax);
        return "";
    }

    // What a tap that places nothing may not change.
    struct Still {
        Phase state;
        double gold;
        int traps;
        bool list_open, skipped;
        double magic_panel, visitor_strip;
        RoomContents rooms;
        Opt<int> pending_trap, monster;
        bool operator==(const Still&) const = default;
    };
    Still still() {
        const auto& s = gs();
        Still now{s.game_state, s.game_state == Phase::LevelRunning ? 0 : s.gold, 0, s.build_window, s.intro_skipped,
                  s.ui_bar[2] ? s.ui_bar[2]->alpha : 0, s.ui_bar[1] ? s.ui_bar[1]->alpha : 0, s.room_container,
                  s.trap_dummy.room, s.room_container_monster};
        for (const auto& t : s.trap) now.traps += t ? 1 : 0;
        return now;
    }
};

TEST_P(RoomMiddles, ActOnTheirRoom) {
    const MiddleCase& c = GetParam();
    const std::string places = c.places;
    bool fresh = false;
    for (int room = 1; room <= screen::room_count(c.upgraded); ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        if (!fresh) {
            reach();
            if (HasFatalFailure()) return;
            fresh = true;
        }
        const auto middle = visible_middle(room);
        ASSERT_TRUE(middle) << "nothing of room " << room << " shows";
        const auto [x, y] = *middle;
        const Obj* taker = taker_at(x, y);
        ASSERT_TRUE(taker) << "nothing takes a tap at " << x << ", " << y;
        const bool the_room = taker == library()->room_area(room).get();
        EXPECT_TRUE(the_room || (in_the_castle(*taker) && room_of(*taker) == room))
            << "a tap at " << x << ", " << y << " reaches " << what(*taker);

        const Still before = still();
        const bool takes = !places.empty() && room_takes(places, room);
        plat::inject_tap(x, y);
        plat::step_frame();
        if (places == "amulet" && takes) {
            EXPECT_EQ(gs().room_container[room], Amulet::Destruction);
            EXPECT_EQ(under_a_cover(placer()->amulet[1]), "");
            fresh = false;
        } else if (places == "trap" && takes) {
            EXPECT_EQ(gs().trap_dummy.room, room);
            EXPECT_EQ(under_a_cover(gs().trap_dummy.preview), "");
            EXPECT_EQ(gs().gold, before.gold) << "the tap built the trap";
            fresh = false;
        } else if (places == "monster" && takes) {
            EXPECT_EQ(gs().room_container_monster, room);
            EXPECT_EQ(under_a_cover(gs().monster.sprite), "");
            EXPECT_EQ(under_a_cover(gs().monster.marker2), "");
            fresh = false;
        } else {
            const Still after = still();
            EXPECT_TRUE(after == before) << "the tap changed the game";
            // A tap on a built trap asks about it; the next room starts afresh.
            fresh = after == before && !gs().confirmation_window;
        }
    }
}

void PrintTo(const MiddleCase& c, std::ostream* os) { *os << c.name << (c.upgraded ? " upgraded" : ""); }

// Amulets and traps where either castle has the rooms.
void amulets_placed(ScreenMoves& t) {
    t.level_entered();
    const Ref* looks[] = {&t.menu()->amulet_destruction[2], &t.menu()->amulet_prosperity[2],
                          &t.menu()->amulet_madness[2]};
    const int rooms[] = {5, 16, 12};
    for (int k = 0; k < 3; ++k) {
        ScreenMoves::tap(*looks[k]);
        ScreenMoves::tap_room_free(rooms[k]);
    }
    ASSERT_TRUE(t.menu()->amulet_next_button);
}
void built(ScreenMoves& t) {
    t.build_phase();
    t.build(1, 5);
    t.build(6, 16);
    ASSERT_EQ(gs().room_container[5], TrapKind::GasRoom);
}
void placing(ScreenMoves& t, bool trap, int preview_room) {
    if (trap) t.trap_list();
    else t.summon_list();
    ScreenMoves::tap(t.menu()->action_button(1));
    if (preview_room) ScreenMoves::tap_room_free(preview_room);
}

std::vector<MiddleCase> middle_cases() {
    std::vector<MiddleCase> out;
    for (bool upgraded : {false, true}) {
        out.push_back({"AmuletPhase", upgraded, [](ScreenMoves& t) { t.level_entered(); }});
        out.push_back({"AmuletChosen", upgraded,
                       [](ScreenMoves& t) {
                           t.level_entered();
                           ScreenMoves::tap(t.menu()->amulet_destruction[2]);
                       },
                       "amulet"});
        out.push_back({"AmuletsPlaced", upgraded, amulets_placed});
        out.push_back({"BuildPhase", upgraded, built});
        out.push_back({"TrapToPlace", upgraded, [](ScreenMoves& t) { placing(t, true, 0); }, "trap"});
        out.push_back({"TrapInRoom2", upgraded, [](ScreenMoves& t) { placing(t, true, 2); }, "trap"});
        out.push_back({"MonsterToPlace", upgraded, [](ScreenMoves& t) { placing(t, false, 0); }, "monster"});
        out.push_back({"MonsterInRoom2", upgraded, [](ScreenMoves& t) { placing(t, false, 2); }, "monster"});
        out.push_back({"WaveIntro", upgraded, [](ScreenMoves& t) {
                           built(t);
                           ScreenMoves::tap(t.menu()->start_button);
                           ASSERT_TRUE(t.run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
                       }});
        out.push_back({"WaveUnderWay", upgraded, [](ScreenMoves& t) {
                           t.wave_started();
                           t.run_until([] { return false; }, 8000);
                       }});
        out.push_back({"TrapDialog", upgraded, [](ScreenMoves& t) {
                           t.wave_won();
                           ScreenMoves::tap(t.library()->result_button());
                           ScreenMoves::tap(gs().trap[1].image);
                           ASSERT_TRUE(gs().confirmation_window);
                       }});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Layout, RoomMiddles, ::testing::ValuesIn(middle_cases()),
                         [](const ::testing::TestParamInfo<MiddleCase>& i) {
                             return std::string(i.param.name) + (i.param.upgraded ? "Upgraded" : "");
                         });

}  // namespace a_room_middle_acts_on_its_room

// The placement's help line names its buttons in their own words.
namespace the_help_line_names_the_placement_buttons {

class TheHelpLineNamesThePlacementButtons : public RoomsUnderControls, public ::testing::WithParamInterface<const char*> {};

TEST_P(TheHelpLineNamesThePlacementButtons, Case) {
    // The words the art draws on the build buttons' frames.
    const std::map<int, std::string> words = {{9, "BACK"}, {13, "NEXT"}};
    const char* screen = GetParam();
    reach(screen);
    if (HasFatalFailure()) return;
    const std::string help = library()->help_text()->text();
    int named = 0;
    auto m = menu();
    for (const Ref* b : {&m->action_button(4), static_cast<const Ref*>(&m->trap_next_button),
                         static_cast<const Ref*>(&m->summon_next_button)})
        if (*b && (*b)->visible) {
            ASSERT_TRUE(words.contains((*b)->button.default_frame));
            EXPECT_NE(help.find(words.at((*b)->button.default_frame)), std::string::npos)
                << "\"" << help << "\" beside " << words.at((*b)->button.default_frame);
            ++named;
        }
    EXPECT_GT(named, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RoomsUnderControls, TheHelpLineNamesThePlacementButtons,
    ::testing::Values("trap", "trap_in_room_2", "monster_in_room_2", "trap_refused", "trap_in_room_2_refused",
                      "monster_refused", "monster_in_room_2_refused"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        const char* screen = info.param;
        return row_name(info, case_name(screen));
    });

}  // namespace the_help_line_names_the_placement_buttons

}  // namespace
}  // namespace castle::testing

// ---------------------------------------------------------------- waves

namespace castle::testing {
namespace screen_layout_test {

// A wave played by taps from its build phase, its intro and all, to its
// result or its game over.
struct WaveCase {
    const char* name;
    int level, wave;
    uint64_t seed;
    std::array<int, 3> amulets;              // destruction, prosperity, madness
    std::vector<std::pair<int, int>> traps;  // kind, room
    Phase ends;                              // "wave_result" or "game_over"
};

class WaveScreens : public ::testing::TestWithParam<WaveCase> {
protected:
    void SetUp() override { boot_the_game(GetParam().seed); }
    void TearDown() override { leave_the_game(); }

    static void tap(const Ref& r) {
        ASSERT_TRUE(r);
        const Bounds b = r->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        plat::step_frame();
    }
    static void tap_room(int room) {
        plat::inject_tap(screen::stand_x(room), screen::floor_y(room) - 40);
        plat::step_frame();
    }

    // Entered as the runner's --wave enters it, with money enough for the
    // traps; `each` runs in every third frame from the start button on,
    // through the result or the game over.
    void play(const std::function<void()>& each) {
        const WaveCase& c = GetParam();
        enter_level(c.level);
        gs().wave_number = c.wave - 1;
        plat::step_frame();
        gs().gold = 9000;
        auto m = plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
        const std::array<Arr<Ref, 3>*, 3> looks = {&m->amulet_destruction, &m->amulet_prosperity,
                                                   &m->amulet_madness};
        for (size_t k = 0; k < 3; ++k) {
            tap((*looks[k])[2]);
            tap_room(c.amulets[k]);
        }
        tap(m->amulet_next_button);
        for (auto [kind, room] : c.traps) {
            tap(m->build_button_closed_look());
            tap(m->trap_card(kind, 1));
            tap(m->action_button(1));
            tap_room(room);
            tap(m->trap_next_button);
            plat::run_for_ms(1000);  // the price's effect gone before the next
        }
        tap(m->start_button);
        ASSERT_EQ(gs().game_state, Phase::LevelRunning);
        int frame = 0;
        auto step = [&] {
            plat::step_frame();
            if (++frame % 3 == 0) each();
        };
        const double end = plat::now_ms() + 400000;
        while (gs().game_state == Phase::LevelRunning && plat::now_ms() < end) step();
        ASSERT_EQ(gs().game_state, c.ends);
        const double after = plat::now_ms() + (c.ends == Phase::GameOver ? 9000 : 4000);
        while (plat::now_ms() < after) step();
    }

    // Each fault once, with the time it was first seen.
    std::map<std::string, double> faults;
    void fault(const std::string& f) { faults.emplace(f, plat::now_ms()); }
    void report() {
        for (const auto& [f, ms] : faults) ADD_FAILURE() << "at " << ms << " ms: " << f;
    }

    static std::string where(const Bounds& b) {
        return "x " + plat::format_number(std::round(b.xMin)) + ".." + plat::format_number(std::round(b.xMax)) +
               ", y " + plat::format_number(std::round(b.yMin)) + ".." + plat::format_number(std::round(b.yMax));
    }
    // The counters' own effects ("+230", "-600") rise within the top bar,
    // where the wave counter's words stand.
    static bool in_the_top_bar(const Obj& t) {
        const std::string& w = t.text();
        const auto lib = plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
        if (&t == lib->wave_counter_words(1).get() || &t == lib->wave_counter_words(2).get()) return true;
        return w.size() > 1 && (w[0] == '+' || w[0] == '-') &&
               w.find_first_not_of("0123456789", 1) == std::string::npos;
    }
    static bool last_words(const Obj& t) {
        const auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        for (int i = 1; i <= 6; ++i)
            if (gs().enemy_text[i].get() == &t && lib->visitor_falls().says_last_words(i)) return true;
        return false;
    }

    // Texts and speech bubbles on the screen, below the top bar, clear of
    // one another.
    void check_texts(const Shown& s) {
        const Bounds screen{0, layout::W, screen::kTopBarBottom, layout::H};
        for (const auto& t : s.texts)
            if (!inside(t.b, in_the_top_bar(*t.obj) ? Bounds{0, layout::W, 0, layout::H} : screen))
                fault(what(*t.obj) + " leaves the screen: " + where(t.b));
        for (int i = 1; i <= 6; ++i)
            if (const Ref& box = gs().enemy_textbox[i]; box && shown_alpha(*box) > 0 && !inside(box->bounds(), screen))
                fault("visitor " + std::to_string(i) + "'s bubble leaves the screen: " + where(box->bounds()));
        for (size_t i = 0; i < s.texts.size(); ++i)
            for (size_t j = i + 1; j < s.texts.size(); ++j) {
                const Obj &a = *s.texts[i].obj, &b = *s.texts[j].obj;
                // The last words that ended the wave stay up under its result
                // for their few seconds, its window hiding what they meet.
                if (last_words(a) || last_words(b)) continue;
                for (const auto& x : ink(a))
                    for (const auto& y : ink(b))
                        if (overlap(x, y)) fault(what(a) + " runs into " + what(b));
            }
    }

    // The eyes-of-evil panel, brought to the front every frame, hides no
    // visitor, bubble, bar or placed thing.
    void check_panel() {
        const Ref& panel = gs().eyes_of_evil_window;
        if (!panel || shown_alpha(*panel) <= 0) return;
        auto& s = gs();
        std::vector<std::pair<std::string, Ref>> things;
        for (int i = 1; i <= 6; ++i) {
            const std::string v = "visitor " + std::to_string(i);
            things.insert(things.end(), {{v, s.enemy[i]},
                                         {v + "'s bubble", s.enemy_textbox[i]},
                                         {v + "'s bar", s.enemy_healthbar_frame[i]},
                                         {v + "'s magic bar", s.enemy_magicbar_frame[i]}});
        }
        for (int slot = 1; slot <= 20; ++slot) things.push_back({"trap " + std::to_string(slot), s.trap[slot].image});
        for (int room = 1; room <= 25; ++room) things.push_back({"a trap heart", s.trap_heart[room]});
        auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
        for (int k = 1; k <= 3; ++k) things.push_back({"amulet " + std::to_string(k), rooms->amulet[k]});
        things.push_back({"the monster", s.monster.sprite});
        for (const auto& [name, r] : things)
            if (r && shown_alpha(*r) > 0 && overlap(r->bounds(), panel->bounds()))
                fault("the eyes-of-evil panel hides " + name + " (" + where(r->bounds()) + ") in " + to_string(s.game_state));
    }

    // Over the result's dim layer only the result window, over the game-over
    // picture only its hint.
    void check_on_top() {
        auto lib = plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
        const auto& result = lib->result_objects();
        const Ref picture = plat::find_named("game_over_picture");
        std::set<const Obj*> own;
        const Obj* cover = nullptr;
        if (!result.empty()) {
            cover = result.front().get();
            for (const Ref& r : result) own.insert(r.get());
        } else if (picture && shown_alpha(*picture) > 0) {
            cover = picture.get();
            own.insert(cover);
            if (const Ref hint = hint_shown()) own.insert(hint.get());
        }
        if (!cover) return;
        const auto& s = gs();
        bool above = false;
        plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
            if (&o == cover) above = true;
            if (!above || o.kind == plat::Kind::Group || o.removed() || shown_alpha(o) <= 0) return;
            if (!own.contains(&o)) fault(what(o) + " is drawn over the " + to_string(s.game_state) + " screen");
        });
        // The window's title stays clear of its rule.
        for (const Ref& r : result)
            if (r->kind == plat::Kind::Rect && r != result.front())
                for (const Ref& t : result)
                    if (t->kind == plat::Kind::Text)
                        for (const auto& x : ink(*t))
                            if (overlap(x, r->bounds())) fault(what(*t) + " touches the result window's rule");
    }

    static Ref hint_shown() {
        Ref found;
        plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
            if (o.kind == plat::Kind::Text && o.text() == "Tap to continue" && shown_alpha(o) > 0) found = o.ref();
        });
        return found;
    }
};

TEST_P(WaveScreens, EveryFrameReadsAndHidesNothing) {
    bool hinted = false;
    play([&] {
        const Shown s = read_screen();
        check_texts(s);
        check_panel();
        check_on_top();
        // "Tap to continue" once the picture takes the tap, and not before.
        if (hint_shown()) {
            hinted = true;
            const Ref picture = plat::find_named("game_over_picture");
            if (!picture || picture->alpha < 1) fault("\"Tap to continue\" before the picture takes a tap");
        }
    });
    if (HasFatalFailure()) return;
    report();
    EXPECT_EQ(hinted, GetParam().ends == Phase::GameOver);
}

TEST_P(WaveScreens, EveryLivingVisitorsBarsAreOnTheScreen) {
    play([&] {
        const auto& s = gs();
        for (int i = 1; i <= 6; ++i) {
            if (!s.enemy[i] || is_dead(i)) continue;
            for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_magicbar_frame[i]})
                // A bar counts once it shows: in the intro a visitor climbing
                // in from below takes its unseen bars under the screen's edge.
                if (*bar && shown_alpha(**bar) > 0 && !inside((*bar)->bounds(), {0, layout::W, 0, layout::H}))
                    fault("visitor " + std::to_string(i) + "'s bar leaves the screen: " + where((*bar)->bounds()));
        }
    });
    report();
}

const std::vector<WaveCase> kWaves = {
    // The travellers' tour, amulets and traps at the castle's edges and
    // beside the eyes-of-evil panel.
    {"OneGroupLevel1Wave3", 1, 3, 3, {15, 10, 11}, {{6, 4}, {1, 16}}, Phase::WaveResult},
    // The two priests apart, the revival, the meeting.
    {"SplitLevel14Wave4", 14, 4, 5, {6, 15, 10}, {{6, 4}, {2, 2}, {3, 8}, {4, 7}, {6, 9}}, Phase::WaveResult},
    // The soldier's long line at the amulet by the right edge; the king's
    // party shouts together at the lord.
    {"KingLevel20Wave4",
     20,
     4,
     3,
     {6, 15, 10},
     {},
     Phase::GameOver},
};

void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Layout, WaveScreens, ::testing::ValuesIn(kWaves),
                         [](const ::testing::TestParamInfo<WaveCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace castle::testing
