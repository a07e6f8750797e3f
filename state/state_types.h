// Record types of the game-state table: tables of mixed entries get small
// structs, and each knows how the runner shows it.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "state/values.h"
#include "state/vocabulary.h"

namespace castle {

using VisitorStatuses = Arr<Opt<Status>, 6>;
using VisitorPersonalities = Arr<Opt<Personality>, 6>;
using VisitorKills = Arr<Opt<TrapKind>, 6>;  // the trap that killed each
using VisitorWeapons = Arr<Opt<WeaponKind>, 6>;
using RoomContents = Arr<Opt<RoomContent>, 25>;

using WaveTexts = Arr<std::string, 4>;  // per wave

// A wave's visitor count as its preview gives it: a number, or a text of two
// counts ("2|2", one a kind or a group).
struct PreviewCount {
    Opt<int> number;
    std::string text;

    constexpr PreviewCount() = default;
    constexpr PreviewCount(int n) : number(n) {}  // NOLINT: a count is written as its number
    PreviewCount(const char* t) : text(t) {}      // NOLINT: or as its text
    bool operator==(const PreviewCount&) const = default;
    // As the preview window writes it.
    std::string shown() const { return number ? std::to_string(*number) : text; }
    friend plat::json to_value(const PreviewCount& c) { return c.number ? plat::json(*c.number) : plat::json(c.text); }
    friend std::ostream& operator<<(std::ostream& out, const PreviewCount& c) {
        return c.number ? out << *c.number : out << '"' << c.text << '"';
    }
};
using PreviewCounts = Arr<PreviewCount, 4>;  // per wave
using UiBars = Arr<Ref, 2>;

// ---- build phase

// A built trap: its image standing in a room (the tap target), its own
// slot, its room and its kind. The slot is empty while the image is.
struct Trap {
    Ref image;
    int number = 0;  // 1..20
    int room_number = 0;
    TrapKind trap_name = TrapKind::GasRoom;
    bool operator==(const Trap&) const = default;

    explicit operator bool() const { return bool(image); }
    plat::Obj* operator->() const { return image.operator->(); }
    friend plat::json to_value(const Trap& t) {
        plat::json j = plat::describe(t.image);
        if (j.is_null()) return j;
        j["number"] = t.number;
        j["room_number"] = t.room_number;
        j["trap_name"] = spelling(t.trap_name);
        return j;
    }
};
using TrapSlots = Arr<Trap, 20>;

// The trap waiting for its confirm: [1] the preview in the room, [2] its
// trap_name, [3] the room.
struct TrapDummy {
    Ref preview;
    Opt<TrapKind> trap_name;
    Opt<int> room;
    bool operator==(const TrapDummy&) const = default;
    friend plat::json to_value(const TrapDummy& t) {
        return plat::json::array({plat::describe(t.preview), t.trap_name ? plat::json(spelling(*t.trap_name)) : plat::json(),
                                  t.room ? plat::json(*t.room) : plat::json()});
    }
};

// The monster: [1] its sprite, [4] its kind; [2], [3], [5], [6] the
// placer's markers while the summon waits for its confirm.
struct MonsterRecord {
    Ref sprite;
    Ref marker2, marker3;
    Opt<MonsterKind> kind;
    Ref marker5, marker6;
    bool operator==(const MonsterRecord&) const = default;

    // The display entries by their index (1, 2, 3, 5, 6).
    Ref& operator[](int i) {
        switch (i) {
            case 1: return sprite;
            case 2: return marker2;
            case 3: return marker3;
            case 5: return marker5;
            case 6: return marker6;
            default: throw std::out_of_range("monster[" + std::to_string(i) + "] is not a display entry");
        }
    }
    friend plat::json to_value(const MonsterRecord& m) {
        return plat::json::array({plat::describe(m.sprite), plat::describe(m.marker2), plat::describe(m.marker3),
                                  m.kind ? to_value(*m.kind) : plat::json(), plat::describe(m.marker5),
                                  plat::describe(m.marker6)});
    }
};

// The monster's bar: [1] its health, [2] the frame, [3] the fill.
struct MonsterHealthBar {
    Opt<double> health;
    Ref frame;
    Ref fill;
    bool operator==(const MonsterHealthBar&) const = default;
    friend plat::json to_value(const MonsterHealthBar& b) {
        return plat::json::array(
            {b.health ? plat::json(*b.health) : plat::json(), plat::describe(b.frame), plat::describe(b.fill)});
    }
};

using ButtonPair = Arr<Ref, 2>;
using BodySwitches = Arr<bool, 7>;      // entries 1..7
using EdgePair = Arr<Opt<double>, 2>;   // [1] left x, [2] right x
using GroupCounts = Arr<Opt<int>, 2>;   // per group; empty = not set this wave


using Monster = MonsterRecord;

// ---- combat
// An amulet's bar: [2] its health, [3] the frame, [4] the fill. Entry [1]
// is not used.
struct AmuletHealthBar {
    Opt<double> health;
    Ref frame;
    Ref fill;

    friend plat::json to_value(const AmuletHealthBar& b) {
        return {{"2", b.health ? plat::json(*b.health) : plat::json(nullptr)},
                {"3", plat::describe(b.frame)},
                {"4", plat::describe(b.fill)}};
    }
};

// ---- movement

// One handle per visitor (1..6); an empty handle is 0.
template <class Id>
struct VisitorHandles {
    Arr<Id, 6> v;
    Id& operator[](std::size_t i) { return v[i]; }
    const Id& operator[](std::size_t i) const { return v[i]; }
    friend plat::json to_value(const VisitorHandles& h) {
        plat::json out = plat::json::array();
        for (const Id& id : h.v) out.push_back(id ? plat::json(id.v) : plat::json(nullptr));
        return out;
    }
};
using VisitorTweens = VisitorHandles<plat::TweenId>;
using VisitorTimers = VisitorHandles<plat::TimerId>;
// Unset until the visitor first walks, then true while a walk runs.
using VisitorFlags = Arr<Opt<bool>, 6>;


}  // namespace castle
