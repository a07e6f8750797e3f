// The bars in the castle (the traps', the amulets', the monster's and the
// visitors' under them) stand over the castle's decoration: drawn after the
// castle picture, its doors and masks and level 18's rubble, and hiding
// what lies behind them, so that a wall torch or a window behind a bar does
// not show through it, whatever of the bar is worn away.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/amulet_records.h"
#include "tests/support/drawn_frame.h"
#include "tests/support/level18_fixture.h"

namespace castle::testing {
namespace bars_over_the_castle_test {

// The castle's own pictures: the bars go over every one of them.
bool decoration(const plat::Obj& o) {
    const std::string& path = o.sheet ? o.sheet->path : o.image;
    for (const char* part : {"backgrounds/castle_", "door_frame.png", "door_spritesheet.png", "floor_mask.png",
                             "lord_room_mask.png", "heli/room_Destroyed.jpg"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

// Every bar in the castle that shows now, frame and fill.
std::vector<Ref> castle_bars() {
    auto& s = gs();
    std::vector<Ref> out;
    auto add = [&](const Ref& r) {
        if (r && r->visible && r->alpha > 0.99) out.push_back(r);
    };
    for (size_t slot = 1; slot <= s.trap.size(); ++slot) {
        add(s.trap_healthbar_frame[slot]);
        add(s.trap_healthbar[slot]);
    }
    for (int k = 1; k <= 3; ++k) {
        add(amulet_healthbar(k).frame);
        add(amulet_healthbar(k).fill);
    }
    for (const auto* bar : {&s.monster_healthbar, &s.monster_magicbar}) {
        add(bar->frame);
        add(bar->fill);
    }
    for (int i = 1; i <= 6; ++i) {
        add(s.enemy_healthbar_frame[i]);
        add(s.enemy_healthbar[i]);
        add(s.enemy_magicbar_frame[i]);
        add(s.enemy_magicbar[i]);
    }
    return out;
}

// The traps', amulets' and monster's bars, made at the wave's start, have
// faded in.
bool faded_in() {
    auto& s = gs();
    bool any = false;
    auto in = [&](const Ref& frame) {
        if (!frame) return true;
        any = true;
        return frame->alpha >= 1;
    };
    bool all = in(s.monster_healthbar.frame);
    for (size_t slot = 1; slot <= s.trap.size(); ++slot) all = in(s.trap_healthbar_frame[slot]) && all;
    for (int k = 1; k <= 3; ++k) all = in(amulet_healthbar(k).frame) && all;
    return any && all;
}

bool overlap(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

struct BarsCase {
    const char* name;
    int wave;
    bool bombed;  // the last wave's bomb has wrecked the gas room's room
};
void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.name; }

class BarsOverTheCastle : public Level18Test, public ::testing::WithParamInterface<BarsCase> {
protected:
    // Amulets and traps in rooms with a torch on the back wall (2, 4, 8, 12
    // and 16) or a window (6, 7), the horseman in room 14 under its torch.
    void armed_wave() {
        const BarsCase& c = GetParam();
        auto& s = gs();
        enter_and_place_amulets(6, 12, 16);
        s.gold = 20000;
        s.magic_blood = 999;
        s.skull = 999;
        build(1, 2);
        build(2, 4);
        build(3, 8);
        build(4, 7);
        summon(6, 14);
        s.wave_number = c.wave - 1;
        start();
    }
};

TEST_P(BarsOverTheCastle, HideTheDecorationBehindThem) {
    const BarsCase& c = GetParam();
    armed_wave();
    if (HasFatalFailure()) return;
    auto& s = gs();
    if (c.bombed) {
        ASSERT_TRUE(run_until([] { return bombing().room_destroyed_by_bomb && bombing().room_destroyed_by_bomb->alpha > 0; },
                              60000));
        ASSERT_FALSE(s.trap_healthbar_frame[1]) << "the bomb fell elsewhere";
    }
    // The bars have faded in.
    ASSERT_TRUE(run_until(faded_in, 10000));
    const std::vector<Ref> bars = castle_bars();
    ASSERT_GE(bars.size(), 8u);

    std::vector<const plat::Obj*> order;
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { order.push_back(&o); });
    auto drawn_at = [&](const plat::Obj* o) { return std::find(order.begin(), order.end(), o) - order.begin(); };
    for (const Ref& bar : bars)
        for (const plat::Obj* d : order)
            if (decoration(*d) && d->visible && d->alpha > 0 && overlap(d->bounds(), bar->bounds())) {
                EXPECT_GT(drawn_at(bar.get()), drawn_at(d))
                    << "the bar at " << bar->x << ", " << bar->y << " lies under " << (d->sheet ? d->sheet->path : d->image);
            }

#ifdef CASTLE_HAVE_WINDOW
    // Drawn with the castle and again with nothing behind: inside its edge,
    // a bar is the same.
    plat::Obj* castle = nullptr;
    for (const plat::Obj* o : order)
        if (o->image.find("backgrounds/castle_") != std::string::npos) castle = const_cast<plat::Obj*>(o);
    ASSERT_TRUE(castle);
    const DrawnFrame with(std::string("bars_with_") + c.name);
    castle->visible = false;
    const DrawnFrame without(std::string("bars_without_") + c.name);
    castle->visible = true;
    for (const Ref& bar : bars) {
        const plat::Bounds b = bar->bounds();
        int through = 0;
        for (int y = static_cast<int>(b.yMin) + 1; y < static_cast<int>(b.yMax) && y < with.height(); ++y)
            for (int x = static_cast<int>(b.xMin) + 1; x < static_cast<int>(b.xMax) && x < with.width(); ++x)
                if (with.rgb(x, y) != without.rgb(x, y)) ++through;
        EXPECT_EQ(through, 0) << "the castle shows through the bar at " << bar->x << ", " << bar->y;
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Level18, BarsOverTheCastle,
                         ::testing::Values(BarsCase{"a_wave", 1, false}, BarsCase{"after_the_bombing", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
