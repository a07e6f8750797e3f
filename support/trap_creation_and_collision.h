// The trap machinery of every level: shutting a room's doors on the group
// that fell for its trap, revealing the trap, the trap room working on the
// visitors inside it, the heart they must break, the blood harvest that pays
// the player magic blood, the traps' bars and a fallen trap taken away, and
// putting all of it back at a wave's end.
// Loaded as module "trap_creation_and_collision".
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "combat/create_health_bar.h"  // trap_kind_index
#include "support/group_news.h"

namespace castle {


class TrapCreationAndCollision : public std::enable_shared_from_this<TrapCreationAndCollision> {
public:
    static constexpr const char* kModule = "trap_creation_and_collision";
    // The two kinds that work by their clock.
    static constexpr double kTimedTrapMs = 16000;
    static constexpr double kSpikeEveryMs = 4000;
    static constexpr double kBloodHarvestEveryMs = 12000;
    static constexpr double kMagicBloodCap = 999;
    // How often a working room hurts the visitors inside it.
    static constexpr double kRoomTickMs = 1000;
    static constexpr double kDemonicHairMagic = 9;

    TrapCreationAndCollision();

    // The doors of the room group gid stands in shut on it. A trap's
    // reaction names its trap's room: the group stands at its trap, though
    // the first of it living may stand at a post over the room's border.
    void close_door(int gid, int room = 0);
    void create_trap(int slot, int room, int gid);
    void create_trap_room(int slot, int room, int gid);
    void trap_heart_collision(int slot, int room, int j);
    void create_blood_harvest(int slot, int room);
    void close_door_end_wave();
    void transform_trap_to_normal();
    // Group g's trap rooms, and those where its `members` stand (a wiped
    // group's fallen), are put back as they were before it met them.
    void transform_trap_to_normal_not_wave_end(int g, std::span<const int> members = {});
    void blood_harvest_door_unlocker_split_group(int i);
    void flash_room(int room);
    void create_blood_particle(int i);
    void memory_cleanup();

    // The destroyed trap's room stops working and its doors open; the
    // controller services call it when the trap's health is 0.
    void end_trap_room(int room);
    // Trap slot `slot`'s bar as wide as the health it has left. Every trap,
    // every frame: inline.
    static void update_trap_health_bar(int slot) {
        auto& s = gs();
        if (slot < 1 || slot > 20) return;
        const Ref& fill = s.trap_healthbar[slot];
        const auto& t = s.trap[slot];
        if (!fill || !t.image || !s.trap_currentHP[slot]) return;
        const int k = trap_kind_index(t.trap_name);
        if (k < 1) return;
        const double max = s.trap_healthpointmax[k];
        if (max > 0) fill->set_width(std::max(0.0, CreateHealthBar::kBarWidth * *s.trap_currentHP[slot] / max));
    }
    // Trap slot `slot` taken away, its fall group g's (1 or 2) news.
    static GroupNews trap_destroyed_function(int slot, int g);

    // What the level's tests and the controller services read.
    bool door_shut(int door) const { return door >= 1 && door <= 20 && door_shut_by_[door] != 0; }
    bool room_shut(int room) const;
    // The room whose trap shut door `door`; 0 while it is open.
    int door_shut_by(int door) const { return door >= 1 && door <= 20 ? door_shut_by_[door] : 0; }
    // The group it was shut on; 0 while it is open.
    int door_shut_on(int door) const { return door >= 1 && door <= 20 ? door_shut_on_[door] : 0; }
    // The room's doors shut on group gid by its own trap: the group's
    // episode there, whichever room the first of it living stands in.
    bool room_shut_on(int room, int gid) const;
    bool room_working(int room) const { return rooms_[room].working; }
    // Working on group gid's episode there.
    bool room_working_for(int room, int gid) const { return rooms_[room].working && rooms_[room].gid == gid; }
    // The doors of a room: the one on each side it has.
    struct Doors {
        std::array<int, 2> door{};
        size_t count = 0;
        const int* begin() const { return door.data(); }
        const int* end() const { return door.data() + count; }
    };
    static Doors doors_of(int room, bool upgraded);

private:
    struct RoomWork {
        bool working = false;
        int slot = 0;
        int kind = 0;
        int gid = 1;
        Ref revealed;        // the working trap's look, over the normal one
        Ref effect;          // the gas, the water, the heat
        plat::TimerId tick;  // the room's harm, and the timed kinds' clock
        plat::TimerId clock;
    };
    void start_room_work(int room);
    void room_tick(int room);
    void stop_room(int room);
    void shut(int room, int gid);
    void open(int room);
    void open_shut_on(int gid);
    void pay_blood_harvest(int room);
    std::vector<int> visitors_in(int room) const;
    void kill(int i, TrapKind by);
    void hurt(int i, double damage, TrapKind by);

    std::array<RoomWork, 26> rooms_{};
    std::array<int, 21> door_shut_by_{};  // room that shut door d; 0 open
    std::array<int, 21> door_shut_on_{};  // the group it was shut on
    std::array<std::array<bool, 21>, 7> heart_blow_spent_{};  // [visitor][slot]
};

}  // namespace castle
