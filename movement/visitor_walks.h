// A visitor's walk along his floor, made in one place: his move to an x at
// a speed, after a delay, the look it shows as it sets off, how it ends and
// what follows. Every walk of a visitor is made here; no other code makes a
// tween on a visitor's x (`ctest -R walks.owner`). A climb of the stairs
// (the intro's, the group's) moves him up or down, not along his floor, and
// is not a walk.
//
// What holds for every walk:
// - He shows a walking pose only while the walk moves him. Given a look,
//   he waits out its delay standing; at its end he stands, unless what
//   follows walks or poses him, or a scene gives him his walk to show as he
//   stands (a Standing, named where it is decided).
// - Nothing moves, turns or poses a body. One fallen before his walk sets
//   off stays where he lies; one who falls on his way lies where he fell
//   (his fall stops his moves). Either way the walk's time still passes for
//   what follows it.
// - A hold (Paralyze) stands a walk and its clock still together: the clock
//   is one of his moves (plat::move_timer), as the walk is.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "state/game_state.h"

namespace castle::walks {

// The look a walk shows as it sets off.
struct Look {
    Opt<Seq> seq = Seq::Walk;  // none: he goes on showing what he shows
    bool again = true;         // false: a look he shows already goes on as it is
    int facing = 0;            // turned so first (+1, -1); 0: as he faces
};
// When he shows it: at once (or at the end of its delay, where it has one);
// or as the walk sets off, its delay over, at the earliest the next frame.
enum class Sets { now, as_it_moves };

// How the walk ends for him.
enum class End {
    walks_on,          // nothing of its own: what follows poses him, or he stands
    stands,            // he stands by (turned to `end_facing`, where it is given)
    turns_and_stands,  // he turns about and stands by
    keeps_walk,        // he keeps his walk, as a scene gives it (`kept` names it)
};

// The walks a scene gives a visitor to show as he stands, each said where
// it is decided.
enum class Standing : uint8_t {
    none,
    // The leader of two at the end of room 3's plain walk right, his
    // follower stopped first: he stands in his walk till his next one.
    room_3_row,
    // His battle's form keeps the pose he had as the monster met his group
    // (a battle's first member; group 2's first where the groups join as
    // it begins), till the fight poses him.
    as_the_monster_came,
    // Stepped in onto the edge of what drew him before the last of those
    // stepping in: his walk goes on showing till their strike.
    at_the_edge,
};

// When what follows a walk runs: at his arrival, or by a clock of the
// walk's length started with it, kept in a visitor's slot (enemy_timer[k])
// so that whoever cuts the chain by its slot cuts it.
enum class Follows { on_arrival, by_clock };

// A test of a visitor, asked by his number.
using Test = bool (*)(int);

struct Walk {
    int who = 0;
    double to = 0;        // the x he walks to
    double speed = 0.05;  // units per ms: the walking pace
    double delay = 0;
    Look look{};
    Sets sets = Sets::now;
    End end = End::walks_on;
    int end_facing = 0;
    Standing kept = Standing::none;  // End::keeps_walk, or where `keeps_walk_if` holds
    Test kept_while = nullptr;       // how long the kept walk holds (keep_walk's `lasts`)
    // End::stands, unless this holds of visitor `keeps_walk_of` as he
    // arrives: then he keeps his walk.
    Test keeps_walk_if = nullptr;
    int keeps_walk_of = 0;
    Follows follows = Follows::on_arrival;
    int slot = 0;  // Follows::by_clock: where its clock is kept (0: nowhere)
    // It takes over a walk of his under way that nothing waits for the end
    // of (a gathering, his own crazed walk, one timed by its clock): the
    // group's step, the walk of the way.
    bool takes_over = false;
};

// Nothing to call.
struct Nothing {
    void operator()() const {}
};

// Visitor w.who walks; `then` is what follows, `on_start` runs as the walk
// sets off, before its look. Without a sprite he has no walk, and what
// follows runs at once. The walk's tween, none for a body. (A template, so
// that the calls given are held in the walk's own: a walk costs about what
// a tween made by hand costs.)
template <class Then = Nothing, class OnStart = Nothing>
plat::TweenId walk(Walk w, Then then = {}, OnStart on_start = {});

// A scene gives visitor i his walk to show as he stands, from now, as long
// as he is not moved, posed or walked again (and `lasts` holds of him,
// where it is given). Nothing unless he shows a walking pose.
void keep_walk(int i, Standing why, Test lasts = nullptr);
// The walk a scene has given visitor i to show as he stands, where it
// still holds; none else.
Standing standing_walk(int i);

// A level left: nothing of its visitors is kept.
void forget();

// ---------------------------------------------------------------- the maker's own

namespace detail {

template <class F>
bool given(const F& f) {
    if constexpr (std::is_same_v<F, Nothing>) return false;
    else if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(f);
    else return true;
}

// What a walk's start needs, and its end: small and plain, held in place
// by the calls that carry them.
struct Start {
    int8_t who = 0;
    int8_t facing = 0;
    bool again = true;
    Opt<Seq> seq;
};
struct Finish {
    int8_t who = 0;
    End end = End::walks_on;
    int8_t facing = 0;
    Standing kept = Standing::none;
};
// Its tests, where it has them.
struct Tests {
    Test keeps_walk_if = nullptr;
    Test kept_while = nullptr;
    int keeps_walk_of = 0;
};

// His sprite, the walk's time, and whether he walks (a body does not);
// for one who walks, his delay waited out standing and his kept walk over.
struct Made {
    const Ref* sprite = nullptr;
    double ms = 0;
    bool walks = false;
};
Made prepare(const Walk& w);
void set_off(const Start& s);
// His end as the walk gives it; whether he keeps his walk.
bool end(const Finish& f, const Tests* t);
// Arrived, and what follows done, he stands if nothing walks or poses him.
void stand_if_not_moved(int who);
// His walk made: the one a walk of his made later may take over, unless
// what follows waits for its end.
void made(int who, plat::TweenId id, bool waited_for);
// What follows a body's walk, or a walk's clock.
void after(const Made& m, const Walk& w, std::function<void()> then);

}  // namespace detail

template <class Then, class OnStart>
plat::TweenId walk(Walk w, Then then, OnStart on_start) {
    const detail::Made m = detail::prepare(w);
    if (!m.sprite) {
        if (detail::given(then)) then();
        return {};
    }
    const bool follows = detail::given(then);
    if (!m.walks) {
        if (follows) detail::after(m, w, std::function<void()>(std::move(then)));
        return {};
    }
    const detail::Start s{static_cast<int8_t>(w.who), static_cast<int8_t>(w.look.facing), w.look.again, w.look.seq};
    plat::TweenSpec spec{.x = w.to, .time = m.ms, .delay = w.delay};
    if (w.sets == Sets::now && w.delay <= 0) {
        if (detail::given(on_start)) on_start();
        detail::set_off(s);
    } else if (detail::given(on_start)) {
        spec.on_start = [s, on_start = std::move(on_start)]() mutable {
            on_start();
            detail::set_off(s);
        };
    } else {
        spec.on_start = [s] { detail::set_off(s); };
    }
    const detail::Finish f{static_cast<int8_t>(w.who), w.end, static_cast<int8_t>(w.end_facing), w.kept};
    const bool on_arrival = follows && w.follows == Follows::on_arrival;
    if (w.keeps_walk_if || w.kept_while) {
        const detail::Tests t{w.keeps_walk_if, w.kept_while, w.keeps_walk_of};
        if (on_arrival)
            spec.on_complete = [f, t, then = std::move(then)]() mutable {
                const bool kept = detail::end(f, &t);
                then();
                if (!kept) detail::stand_if_not_moved(f.who);
            };
        else
            spec.on_complete = [f, t] {
                if (!detail::end(f, &t)) detail::stand_if_not_moved(f.who);
            };
    } else if (on_arrival) {
        spec.on_complete = [f, then = std::move(then)]() mutable {
            const bool kept = detail::end(f, nullptr);
            then();
            if (!kept) detail::stand_if_not_moved(f.who);
        };
    } else {
        spec.on_complete = [f] {
            if (!detail::end(f, nullptr)) detail::stand_if_not_moved(f.who);
        };
    }
    const plat::TweenId id = plat::tween(*m.sprite, std::move(spec));
    detail::made(w.who, id, on_arrival);
    if (follows && !on_arrival) detail::after(m, w, std::function<void()>(std::move(then)));
    return id;
}

}  // namespace castle::walks
