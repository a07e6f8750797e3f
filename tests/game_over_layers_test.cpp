// The game over's layers on every level, in each of its forms (a group of
// one, each group apart, the groups joined), with and without the build
// menu opened and closed before the wave. Played by the runner's own
// commands: the amulets placed, the menu's button tapped twice or not, the
// wave started and its intro skipped, then left to reach the lord (a group
// apart is told it has reached him while the other walks on). At the game
// over the runner's display list holds, in the castle's own group, the
// destroyed room, the gold's strip (over the room only where the form
// brings it to the front), the last door and the group's visitors in that
// order; the counters drawn over their strip, not dimmed under it; and the
// same picture as the game played without the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/news.h"
#include "tests/waves/runner_rows.h"
#include "tests/waves/split_waves.h"

namespace castle::testing {
namespace {

enum class Form { alone, group1, group2, joined };

const char* form_name(Form f) {
    switch (f) {
        case Form::alone: return "one_group";
        case Form::group1: return "group_1";
        case Form::group2: return "group_2";
        case Form::joined: return "joined";
    }
    return "";
}

struct Case {
    int level, wave;
    Form form;
    bool gold_over_room;  // the form brings the gold's strip to the front with the room
};

// Each wave's game-over forms, and whether each brings the strip over the
// room: the group forms of the waves of two and two, one and one, and two
// and one leave it where it stands; of those of three and two only group
// 2's does; in those of three and three every form brings it.
constexpr Form A = Form::alone, G1 = Form::group1, G2 = Form::group2, J = Form::joined;
const Case kCases[] = {
    {1, 1, A, true},     {1, 2, A, true},     {1, 3, A, true},     {1, 4, A, true},
    {2, 1, A, true},     {2, 2, G1, false},   {2, 2, G2, false},   {2, 2, J, true},
    {2, 3, A, true},     {2, 4, A, true},
    {10, 1, A, true},    {10, 2, A, true},    {10, 3, A, true},    {10, 4, A, true},
    {11, 1, A, true},    {11, 2, G1, false},  {11, 2, G2, false},  {11, 2, J, true},
    {11, 3, G1, true},   {11, 3, G2, false},  {11, 3, J, true},    {11, 4, A, true},
    {12, 1, A, true},    {12, 2, A, true},    {12, 3, G1, false},  {12, 3, G2, false},
    {12, 3, J, true},    {12, 4, A, true},
    {13, 1, A, true},    {13, 2, A, true},    {13, 3, A, true},    {13, 4, A, true},
    {14, 1, G1, false},  {14, 1, G2, false},  {14, 1, J, true},    {14, 2, G1, false},
    {14, 2, G2, false},  {14, 2, J, true},    {14, 3, A, true},    {14, 4, G1, false},
    {14, 4, G2, false},  {14, 4, J, true},
    {15, 1, A, true},    {15, 2, G1, true},   {15, 2, G2, false},  {15, 2, J, true},
    {15, 3, A, true},    {15, 4, G1, true},   {15, 4, G2, true},   {15, 4, J, true},
    {16, 1, A, true},    {16, 2, G1, false},  {16, 2, G2, false},  {16, 2, J, true},
    {16, 3, G1, false},  {16, 3, G2, false},  {16, 3, J, true},    {16, 4, A, true},
    {17, 1, G1, true},   {17, 1, G2, true},   {17, 1, J, true},    {17, 2, A, true},
    {17, 3, G1, false},  {17, 3, G2, false},  {17, 3, J, true},    {17, 4, A, true},
    {18, 1, A, true},    {18, 2, G1, false},  {18, 2, G2, false},  {18, 2, J, true},
    {18, 3, G1, true},   {18, 3, G2, true},   {18, 3, J, true},    {18, 4, G1, true},
    {18, 4, G2, false},  {18, 4, J, true},
    {19, 1, A, true},    {19, 2, A, true},    {19, 3, A, true},    {19, 4, A, true},
    {20, 1, G1, true},   {20, 1, G2, true},   {20, 1, J, true},    {20, 2, A, true},
    {20, 3, G1, true},   {20, 3, G2, true},   {20, 3, J, true},    {20, 4, G1, true},
    {20, 4, G2, true},   {20, 4, J, true},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << " wave " << c.wave << " " << form_name(c.form)
        << (c.gold_over_room ? ", the gold over the room" : ", the gold left under the room");
}

// One object of the display list: where it stands in the drawing order, its
// group and what it is.
struct Drawn {
    size_t order;
    std::string group;  // the path of its group in the tree
    plat::json obj;
};

std::vector<Drawn> drawn(const plat::json& tree) {
    std::vector<Drawn> out;
    auto walk = [&out](auto& self, const plat::json& o, const std::string& path) -> void {
        if (!o.contains("children")) return;
        const auto& kids = o["children"];
        for (size_t k = 0; k < kids.size(); ++k) {
            out.push_back({out.size(), path, kids[k]});
            self(self, kids[k], path + "/" + std::to_string(k));
        }
    };
    walk(walk, tree, "");
    return out;
}

bool is(const Drawn& d, const std::string& image) { return d.obj["image"].is_string() && d.obj["image"] == image; }

std::string shown(const Drawn* d) {
    if (!d) return "(none)";
    return std::to_string(d->order) + " in " + (d->group.empty() ? "the stage" : d->group);
}

struct Lost {
    std::string fault;
    plat::json display;  // at the game over
    std::vector<int> members;
    bool was_apart = false, apart_at_the_end = false;
    double door_x = 0, door_y = 0;
};

// The three amulets in rooms 6, 11 and 16, where every split wave meets when
// left alone; what went wrong, or nothing.
std::string place_the_amulets(RunnerGame& g) {
    const SetUp u{.amulets = {{Amulet::Destruction, 6}, {Amulet::Prosperity, 11}, {Amulet::Madness, 16}}};
    return place_amulets(g, u);
}

Lost lose(const Case& r, bool menu_opened) {
    auto& s = gs();
    Lost p;
    RunnerGame g({r.level, r.wave, 1, "game_over_layers"});
    g.frames(5);
    if (p.fault = place_the_amulets(g); !p.fault.empty()) return p;
    // The same frames either way: only the menu differs.
    for (int k = 0; k < 2; ++k) {
        if (menu_opened && !g.tap("build_button")) return {.fault = "no build button"};
        g.frames(10);
    }
    if (menu_opened && gs().build_window) return {.fault = "the list stayed open"};
    if (!g.tap("start_button")) return {.fault = "no start button"};
    g.frames(45);
    if (!g.tap("skip_button")) return {.fault = "no skip button"};
    const int g_told = r.form == Form::group1 ? 1 : r.form == Form::group2 ? 2 : 0;
    bool told = false;
    const double end = plat::now_ms() + kWaveLimitMs;
    while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
        g.frame();
        p.was_apart = p.was_apart || s.enemy_group_separated;
        if (g_told && !told && s.enemy_group_separated && s.enemy_group_current_room[1] > 0 &&
            s.enemy_group_current_room[2] > 0) {
            told = true;
            for (int i = 1; i <= s.enemy_number; ++i)
                if (s.enemy_group_id[i] == g_told) p.members.push_back(i);
            tell(News::lords_room, g_told);
        }
    }
    if (s.game_state != Phase::GameOver) return {.fault = "no game over but " + to_string(s.game_state)};
    if (g_told && !told) return {.fault = "the groups never walked apart"};
    p.apart_at_the_end = s.enemy_group_separated;
    if (!g_told)
        for (int i = 1; i <= s.enemy_number; ++i) p.members.push_back(i);
    const Ref& door = s.door_anim[s.castle_size_upgraded ? 20 : 16];
    p.door_x = door->x;
    p.door_y = door->y;
    g.command("display");
    p.display = plat::json::parse(g.last_dump());
    return p;
}

class GameOverLayers : public RunnerRows,
                       public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(GameOverLayers, RoomGoldDoorAndVisitorsInOrderUnderBrightCounters) {
    const auto& [r, menu_opened] = GetParam();
    const Lost p = lose(r, menu_opened);
    ASSERT_EQ(p.fault, "");
    if (r.form == Form::alone) {
        EXPECT_FALSE(p.was_apart) << "a one-group wave walked apart";
    }
    if (r.form == Form::joined) {
        EXPECT_TRUE(p.was_apart) << "the groups never walked apart";
        EXPECT_FALSE(p.apart_at_the_end) << "the groups never joined";
    }
    if (r.form == Form::group1 || r.form == Form::group2) {
        EXPECT_TRUE(p.apart_at_the_end);
    }

    const std::vector<Drawn> list = drawn(p.display);
    auto find = [&](auto pred) -> const Drawn* {
        auto it = std::find_if(list.begin(), list.end(), pred);
        return it == list.end() ? nullptr : &*it;
    };
    const Drawn* room = find([](const Drawn& d) { return is(d, "assets/graphics/backgrounds/orvane_room_destroyed.png"); });
    const Drawn* gold = find([](const Drawn& d) { return is(d, "assets/graphics/GUI/gold_background.png"); });
    const Drawn* door = find([&](const Drawn& d) {
        return d.obj["kind"] == "sprite" && is(d, "assets/graphics/gameplay/door_spritesheet.png") &&
               d.obj["x"] == p.door_x && d.obj["y"] == p.door_y;
    });
    ASSERT_TRUE(room && gold && door) << shown(room) << ", " << shown(gold) << ", " << shown(door);
    EXPECT_EQ(gold->group, room->group) << "the gold's strip at " << shown(gold) << ", the room at " << shown(room);
    EXPECT_EQ(door->group, room->group) << shown(door);
    if (r.gold_over_room) {
        EXPECT_LT(room->order, gold->order) << "the room over the gold";
        EXPECT_LT(gold->order, door->order) << "the gold over the door";
    } else {
        EXPECT_LT(gold->order, room->order) << "the gold brought over the room";
        EXPECT_LT(room->order, door->order) << "the room over the door";
    }
    ASSERT_FALSE(p.members.empty());
    for (int i : p.members) {
        const std::string name = "enemy[" + std::to_string(i) + "]";
        const Drawn* v = find([&](const Drawn& d) { return d.obj["name"] == name; });
        ASSERT_TRUE(v) << name;
        EXPECT_EQ(v->group, room->group) << name << " at " << shown(v);
        EXPECT_LT(door->order, v->order) << name << " under the door";
    }
    int counters = 0;
    for (const Drawn& d : list) {
        if (!is(d, "assets/graphics/GUI/number.png") && !is(d, "assets/graphics/GUI/resource_icons.png")) continue;
        ++counters;
        EXPECT_LT(gold->order, d.order) << "a counter at x " << d.obj["x"] << " dimmed under the gold's strip";
    }
    EXPECT_EQ(counters, 4 + 3 + 3 + 3) << "the counters' digits and icons";

    // Nothing the menu made, moved or left shows at the game over.
    if (menu_opened) {
        const Lost unopened = lose(r, false);
        ASSERT_EQ(unopened.fault, "");
        EXPECT_EQ(p.display, unopened.display) << "the menu opened and closed before the wave changed the picture";
    }
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
    const Case& r = std::get<0>(info.param);
    return "level_" + std::to_string(r.level) + "_wave_" + std::to_string(r.wave) + "_" + form_name(r.form) +
           (std::get<1>(info.param) ? "_menu_opened" : "_menu_unopened");
}

INSTANTIATE_TEST_SUITE_P(Levels, GameOverLayers, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         case_name);

// The gold's strip, lifted over the list window while it shows, stands
// again where it stood in the castle's group once the window has gone, in
// each way a player sends it away.
struct Leaving {
    const char* name;
    std::vector<std::string> taps;
};

const Leaving kLeavings[] = {
    {"trap_list_closed", {"build_button", "build_button"}},
    {"summon_list_closed", {"summon_button", "summon_button"}},
    {"trap_list_then_summon_list_closed", {"build_button", "summon_button", "summon_button"}},
    {"summon_list_then_trap_list_closed", {"summon_button", "build_button", "build_button"}},
    {"trap_bought", {"build_button", "trap_card[1]", "place_button", "room[5]", "confirm_button"}},
    {"placement_cancelled_then_closed",
     {"build_button", "trap_card[1]", "place_button", "room[5]", "cancel_button", "build_button"}},
    {"two_traps_bought",
     {"build_button", "trap_card[1]", "place_button", "room[5]", "confirm_button", "build_button", "trap_card[1]",
      "place_button", "room[8]", "confirm_button"}},
};

void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

// The strip's group, its place there and what stands just over it.
std::string strip_place(const plat::json& tree) {
    const std::vector<Drawn> list = drawn(tree);
    for (size_t k = 0; k < list.size(); ++k) {
        if (!is(list[k], "assets/graphics/GUI/gold_background.png")) continue;
        std::string over = "(nothing)";
        for (size_t j = k + 1; j < list.size(); ++j)
            if (list[j].group == list[k].group) {
                over = list[j].obj["image"].is_string() ? list[j].obj["image"].get<std::string>() : "(no image)";
                break;
            }
        return "in " + (list[k].group.empty() ? std::string("the stage") : list[k].group) + " under " + over;
    }
    return "(no strip)";
}

class GoldStripAfterTheListWindow : public RunnerRows, public ::testing::WithParamInterface<Leaving> {};

TEST_P(GoldStripAfterTheListWindow, StandsWhereItStood) {
    RunnerGame g({18, 3, 1, "list_window"});
    g.frames(5);
    ASSERT_EQ(place_the_amulets(g), "");
    g.command("display");
    const std::string before = strip_place(plat::json::parse(g.last_dump()));
    ASSERT_NE(before.find("in /"), std::string::npos) << "the strip in the castle's group: " << before;
    for (const std::string& name : GetParam().taps) {
        ASSERT_TRUE(g.tap(name)) << name;
        g.frames(3);
    }
    EXPECT_FALSE(gs().build_window);
    g.command("display");
    EXPECT_EQ(strip_place(plat::json::parse(g.last_dump())), before);
}

INSTANTIATE_TEST_SUITE_P(BuildPhase, GoldStripAfterTheListWindow, ::testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

// The table has every wave of every level that plays, in its forms: the
// split waves (and only they) with both groups and the joined one.
TEST(GameOverLayersTable, HoldsEveryWaveInItsForms) {
    const std::set<LevelWave> split = declared_split_waves();
    std::set<LevelWave> waves;
    Levels::for_each([&waves]<class Controller>() {
        for (int k = 1; k <= 4; ++k) waves.insert({Controller::kLevel, k});
    });
    for (const auto& w : waves) {
        std::set<Form> forms;
        for (const Case& r : kCases)
            if (r.level == w.first && r.wave == w.second) forms.insert(r.form);
        const std::set<Form> expected =
            split.contains(w) ? std::set<Form>{Form::group1, Form::group2, Form::joined} : std::set<Form>{Form::alone};
        EXPECT_EQ(forms, expected) << "level " << w.first << " wave " << w.second;
    }
}

}  // namespace
}  // namespace castle::testing
