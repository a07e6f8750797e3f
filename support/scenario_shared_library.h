// What every level's scenario does with its visitors: creating them for a
// wave, the statistics panel a tap opens, the stress meter, turning the
// survivors of an event back onto their way, the walk to a fallen partner,
// and gathering at the door opener when the monster or the crazed attack.
// Loaded as module "scenario_shared_library".
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "movement/groups.h"
#include "state/game_state.h"

namespace castle {

// The layout of a visitor's sheet: frame size, frame count, sheet size.
struct SheetOptions {
    int width = 56, height = 56, numFrames = 90, sheetContentWidth = 560, sheetContentHeight = 504;
};

// One visitor as a wave's set-up makes it: the personality and the sheet
// are each drawn among their candidates (up to five; past them an empty
// word). More than one sheet records which was drawn.
struct NewVisitor {
    int index = 1;
    Gender gender = Gender::Male;
    SheetOptions sheet_options{};
    std::vector<Personality> personalities;
    std::vector<std::string> sheets;
    const std::vector<plat::Sequence>& sequence_table;
    Weapon weapon = Weapon::Fist;
};

class ScenarioSharedLibrary : public std::enable_shared_from_this<ScenarioSharedLibrary> {
public:
    static constexpr const char* kModule = "scenario_shared_library";
    static constexpr double kStressMax = 100;
    static constexpr double kPanelMs = 5000;
    static constexpr double kGatherSpeed = 0.1;
    static constexpr double kMonsterSpeed = 0.12;
    // Where every wave's visitors come in: left of the walk-in targets,
    // below the ground floor's walking line.
    static constexpr double kEntryX = 1280 / 4.0;
    static constexpr double kEntryBelow = 50;

    ScenarioSharedLibrary();

    void create_enemy(const NewVisitor& v);

    // Visitor i's panel, the other five of 1..6 in `others`.
    void enemy_stat(int i, std::span<const int, 5> others);
    void increase_stress_meter(int i);
    void stress_meter_event_set(int i, StressChange change);

    // Walks the survivor to the body's near edge, turned toward it and
    // walking; travTime is then the walk's time. What follows runs by the
    // walk's clock, kept in his slot: travTime later, or later by a hold.
    void move_toward_death_1_enemy(int alive, int dead, std::function<void()> then = {});
    double travTime = 0;

    // The conclusions' doors to groups::hand_back: the survivors face their
    // way on (as `how` names it), "Calm", and group g walks again;
    // set_enemy_xscale() hands both groups back and lets group 1 walk on
    // (group 2 is its caller's to let go).
    void set_enemy_xscale();
    void set_enemy_xscale_1_enemy(std::span<const int, 1> members, int g, groups::HandBack how = {});
    void set_enemy_xscale_2_enemies(std::span<const int, 2> members, int g, groups::HandBack how = {});
    void set_enemy_xscale_3_enemies(std::span<const int, 3> members, int g, groups::HandBack how = {});

    void move_enemies_toward_door_opener(int i, int opener);
    void move_monster_toward_door_opener(int g);
    void move_crazy_enemies_toward_door_opener();

    // The statistics listener of visitor k on its sprite and its top-bar
    // entry; an object that already carries it gets no second one.
    void attach_stat_taps(int k);

    // The panel now showing, for tests and tools.
    const Ref& stat_panel() const { return panel_; }
    int stat_panel_visitor() const { return panel_visitor_; }

    // The panel closed, its timer with it: at the wave's end (its visitors
    // are gone, and it would stand over the build phase taking the taps
    // meant for the rooms under it) and in the level's clean-up.
    void close_panel();
    void memory_cleanup();

private:
    std::string draw_name(int index, Gender gender) const;

    Ref panel_;
    int panel_visitor_ = 0;
    // The tap that opened it: its frame, and the taps delivered by then.
    int64_t panel_frame_ = -1, panel_taps_ = -1;
    plat::TimerId panel_timer_;
    struct Attached {
        Ref sprite, bar;
    };
    Arr<Attached, 6> attached_{};
};

// Visitor k's statistics listener: k first, then the other five of 1..6.
bool enemy_stat_tap_handler(int k);

}  // namespace castle
