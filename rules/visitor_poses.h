// What each visitor is shown doing, kept in one place and in layers: his
// business (his walks and strikes, the poses his scenes give him), a cast
// over it, a hold over that. His sprite shows the top layer; a layer
// lifted shows the one below as his business has left it meanwhile. A
// visitor who has fallen lies as he fell: no pose reaches his body.
//
// A new pose for his business ends a cast under way: the cast is a show
// that gives way to what he is given to do. Under a hold the business
// changes unseen until the hold is lifted.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "state/game_state.h"

namespace castle {

// A sequence played from its first frame, or with one frame held still.
struct Pose {
    Seq seq = Seq::Standby;
    int frame = 0;  // 0: played; k: frame k held, not played
    bool operator==(const Pose&) const = default;
};

constexpr bool walking_pose(Seq seq) { return seq == Seq::Walk || seq == Seq::Run; }

class VisitorPoses {
public:
    // ---------------------------------------------------------------- business
    // Visitor i's business shows `seq`, played from its start.
    void show(int i, Seq seq) { pose(i, {seq}); }
    // ... or not played: its first frame held.
    void show(int i, Seq seq, bool played) { pose(i, {seq, played ? 0 : 1}); }
    // ... with its frame k held: a kneel, a photograph's pose, a first look.
    void show_still(int i, Seq seq, int k = 1) { pose(i, {seq, k}); }
    void pose(int i, Pose p);
    // Plays `seq`, if his sprite has it, unless his business shows it
    // already: a strike under way goes on.
    void play_on(int i, Seq seq);
    // What his business shows, once the layers over it are lifted.
    Opt<Seq> business(int i) const {
        const Record* r = record(i);
        return r ? Opt<Seq>(r->business.seq) : std::nullopt;
    }
    // What his sprite shows: the top layer. Nothing without a sprite.
    Opt<Seq> shown(int i) const {
        const Record* r = record(i);
        return r ? Opt<Seq>(r->top) : std::nullopt;
    }
    bool shows(int i, Seq seq) const {
        const Record* r = record(i);
        return r && r->top == seq;
    }
    // The frame of it his sprite is at (from 1): a blow lands, a shot flies,
    // a spell is cast at its frame. 0 without a sprite.
    int frame(int i) const {
        if (static_cast<unsigned>(i - 1) >= 6u) return 0;
        const plat::Obj* o = gs().enemy[static_cast<size_t>(i)].get();
        return o ? o->frame() : 0;
    }
    // Does any of visitors 1..n show `seq`? Asked every frame: only those
    // last seen showing it are looked at.
    bool any_shows(Seq seq, int n) const {
        for (unsigned seen = showing_[static_cast<size_t>(seq)] & ((2u << std::clamp(n, 0, 6)) - 2u); seen;
             seen &= seen - 1)
            if (shows(std::countr_zero(seen), seq)) return true;
        return false;
    }

    // ---------------------------------------------------------------- a cast
    // A cast shows "skill" over his business; its end shows his business.
    void cast(int i);
    void end_cast(int i);
    bool casting(int i) const {
        const Record* r = record(i);
        return r && r->cast;
    }

    // ---------------------------------------------------------------- a hold
    // A hold shows "standby" over everything and keeps him where it caught
    // him: his moves stand still with their time (plat::hold_moves); lifted,
    // they go on, and he shows what lies below.
    void hold(int i);
    void let_go(int i);
    bool held(int i) const {
        const Record* r = record(i);
        return r && r->hold;
    }

    // ---------------------------------------------------------------- a body
    // He falls: "dead", played; the layers over his business go with him,
    // the hold's standing still too.
    void fall(int i);

    // A level left: nothing of its visitors is kept.
    void forget();

private:
    struct Record {
        // Whose record it is: the sprite, told from one made since in its
        // memory by its serial.
        const plat::Obj* sprite = nullptr;
        uint64_t serial = 0;
        Pose business;
        bool cast = false;
        bool hold = false;
        Seq top = Seq::Standby;  // what the sprite shows
    };
    // Visitor i's record, begun afresh for a sprite it has not seen; none
    // without a sprite. Asked many times a frame: the record it knows is
    // found here, a sprite new to it apart.
    Record* record(int i) const {
        if (static_cast<unsigned>(i - 1) >= 6u) return nullptr;
        const plat::Obj* o = gs().enemy[static_cast<size_t>(i)].get();
        if (!o) return nullptr;
        Record& r = records_[static_cast<size_t>(i)];
        if (r.sprite == o && r.serial == o->serial) [[likely]]
            return &r;
        return adopt(i);
    }
    Record* adopt(int i) const;
    // The top layer, shown by the sprite.
    void paint(int i, const Ref& o, Record& r);
    // Visitor i's record shows `seq` now.
    void tops(int i, Record& r, Seq seq) const;
    // Lifted to a walking pose that no longer moves him, he stands.
    static void stand_if_not_moved(const Ref& o, Record& r);

    mutable std::array<Record, 7> records_{};
    // By sequence, a bit for each visitor whose record shows it (bit i for
    // visitor i).
    mutable std::array<uint8_t, Spellings<Seq>::names.size()> showing_{};
};

namespace detail {
// Made at compile time, as the game-state table: the frame's many reads
// find it at a fixed address.
inline constinit VisitorPoses g_poses{};
}  // namespace detail

inline VisitorPoses& poses() { return detail::g_poses; }

}  // namespace castle
