// A build phase without the level scene: the build menu module, a recording
// stand-in for the resource counters, and a stand-in room-tap placer over a
// grid of room areas laid out as the castle's rooms. Everything is driven by
// taps on the objects' positions and by stepping frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "shell/build_menu_creator.h"
#include "shell/build_menu_services.h"

namespace castle::testing {

// Remembers every counter call, in order, as "name amount".
class RecordingCounters : public BuildMenuCounters {
public:
    std::vector<std::string> calls;
    void redraw_gold() override { calls.push_back("redraw_gold"); }
    void redraw_blood() override { calls.push_back("redraw_blood"); }
    void redraw_skull() override { calls.push_back("redraw_skull"); }
    void increase_gold_fx(double a) override { calls.push_back("increase_gold_fx " + plat::format_number(a)); }
    void reduce_gold_fx(double a) override { calls.push_back("reduce_gold_fx " + plat::format_number(a)); }
    void reduce_blood_fx(double a) override { calls.push_back("reduce_blood_fx " + plat::format_number(a)); }
    void reduce_skull_fx(double a) override { calls.push_back("reduce_skull_fx " + plat::format_number(a)); }
};

// The room-tap placer as the build menu relies on it: amulets at once,
// trap and monster previews waiting for their confirm.
class StandInPlacer {
public:
    explicit StandInPlacer(std::shared_ptr<BuildMenuCreator> menu) : menu_(std::move(menu)) {}
    // Makes the 20 room areas; a tap on one is handed to `on_room`.
    void make_rooms(std::function<void(int)> on_room);
    static double room_x(int room);
    static double room_y(int room);
    bool room_tapped(int room);

    bool write_room_at_preview = false;  // a placer that marks the room at preview time
    int amulet_next_calls = 0;
    int trap_next_calls = 0;
    int summon_next_calls = 0;

private:
    std::shared_ptr<BuildMenuCreator> menu_;
    std::vector<Ref> rooms_;
};

class BuildMenuFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Loads the module afresh (prices are captured now).
    void load_menu();
    // Straight to the trap-and-summon phase: amulets placed, BUILD, SUMMON
    // and start made.
    void open_build_phase();

    // A tap at the centre of the object's bounds, then one frame.
    void tap(const Ref& obj);
    void tap_at(double x, double y);
    void tap_room(int room);
    void frames(int n) { plat::step_frames(n); }

    // Sounds played since the last call.
    std::vector<std::string> sounds();

    // Builds a trap of kind k (1..10) in the room through the menu.
    void build_trap(int k, int room);
    // Summons monster kind k (1..6) at its chosen level in the room.
    void summon(int k, int room);
    // Gives the trap in slot s a bar at the health fraction, as a wave start
    // does.
    void give_bar(int slot, double fraction);

    BuildMenuCreator& m() { return *menu; }
    std::shared_ptr<BuildMenuCreator> menu;
    std::shared_ptr<RecordingCounters> counters;
    std::unique_ptr<StandInPlacer> placer;
    std::vector<std::string> room_taps;  // what reached the rooms
};

bool visible(const Ref& r);

}  // namespace castle::testing
