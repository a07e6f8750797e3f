// The kit the handler families share: an episode (one trap, amulet or
// monster encounter of one group) with its cast of roles, and the beats its
// chains are written in. A level's data gives each chain as a list of beats
// naming roles, not visitors: role 1 is the episode's lead, and the cast
// maps roles to the visitors who fill them this time (the living in
// ascending order, then the dead), so one chain serves every living
// combination of its form.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "levels/common/script.h"

namespace castle::family {

// What a line says, by role: fixed words, or the line of role `whose`'s
// personality. "{r}" inserts role r's name.
struct Say {
    const char* text = "";
    const script::Keyed* keyed = nullptr;
    int whose = 1;
};
inline Say said(const char* text) { return Say{text}; }
inline Say keyed_by(const script::Keyed& table, int role) { return Say{"", &table, role}; }

// A line as a level's data writes it: its words, how long it shows and its
// wrap (0: the words carry their own breaks). A family speaks it as told;
// it has no time or wrap of its own to fall back on. An empty Told is no
// line at all (the scene goes on without it). It is not words by itself:
// its words, time and wrap go together wherever it is spoken.
struct Told {
    Say say{nullptr};
    double ms = 0;
    double wrap = 0;

    constexpr Told() = default;
    constexpr Told(Say words, double ms_, double wrap_) : say(words), ms(ms_), wrap(wrap_) {}
    constexpr Told(const char* text, double ms_, double wrap_) : say{text}, ms(ms_), wrap(wrap_) {}

    // Something is said: words, or a personality's line.
    constexpr bool given() const { return say.keyed || say.text; }
};
// Words by visitor, spoken alike: one time and one wrap for them all.
struct Shown {
    double ms;
    double wrap;
    constexpr Shown(double ms_, double wrap_) : ms(ms_), wrap(wrap_) {}
};
inline constexpr Told told(const char* text, const Shown& shown) { return Told(text, shown.ms, shown.wrap); }
template <size_t N>
constexpr std::array<Told, N> told_alike(const std::array<const char*, N>& words, const Shown& shown) {
    std::array<Told, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = told(words[i], shown);
    return out;
}

enum class Op {
    say,           // a line; the chain waits for its time
    chorus,        // several lines at once, one timer ends them all
    pause,         // a pause
    door,          // close_door(gid)
    reveal,        // create_trap, then the members to the front
    trap_room,     // create_trap_room
    strike,        // the members: more stress, then "attack"
    attack,        // the members: "attack"
    harvest_seen,  // the group has met a blood harvest in this wave
    step_in,       // a member walks up to the object's edge on its side
    own,           // a step of the level's own
};

struct Episode;
using OwnStep = std::function<script::Step(const std::shared_ptr<Episode>&)>;

// Slot roles: 0 is the chain's own slot (its lead's), -1 keeps the timer
// nowhere.
struct Beat {
    Op op = Op::pause;
    int who = 1;
    Say words{};
    double ms = 3500;
    int slot = 0;
    double wrap = 0;
    std::vector<std::pair<int, Say>> voices;
    script::Anim anim = script::Anim::walk;
    OwnStep own;
};
using Chain = std::vector<Beat>;

// ---------------------------------------------------------------- beats

// A line's time, the role whose slot keeps its timer, and its wrap, each
// stated by the line's writer: none has a value of its own, so a line that
// leaves one out does not compile.
struct RoleSlot {
    int v;
    constexpr RoleSlot(int role) : v(role) {}
    constexpr operator int() const { return v; }
};
struct SayOpts {
    script::LineMs ms;
    RoleSlot slot;
    script::LineWrap wrap;
};
static_assert(!std::is_default_constructible_v<SayOpts>);
// The plain line: the usual time, its timer in the chain's own slot, unwrapped.
inline constexpr SayOpts kPlainLine{.ms = 3500, .slot = 0, .wrap = 0};

inline Beat line(int who, Say words, SayOpts opts) {
    Beat b;
    b.op = Op::say;
    b.who = who;
    b.words = words;
    b.ms = opts.ms;
    b.slot = opts.slot;
    b.wrap = opts.wrap;
    return b;
}
inline Beat chorus(std::vector<std::pair<int, Say>> voices, SayOpts opts) {
    Beat b;
    b.op = Op::chorus;
    b.voices = std::move(voices);
    b.ms = opts.ms;
    b.slot = opts.slot;
    b.wrap = opts.wrap;
    return b;
}
// A told line said by role `who`, its timer in role `slot`'s slot.
Beat tell(int who, const Told& t, int slot);

inline Beat pause(double ms = 1000, int slot = 0) {
    Beat b;
    b.op = Op::pause;
    b.ms = ms;
    b.slot = slot;
    return b;
}
inline Beat beat(Op op) {
    Beat b;
    b.op = op;
    return b;
}
inline Beat door() { return beat(Op::door); }
inline Beat reveal() { return beat(Op::reveal); }
inline Beat trap_room() { return beat(Op::trap_room); }
inline Beat strike() { return beat(Op::strike); }
inline Beat attack() { return beat(Op::attack); }
inline Beat harvest_seen() { return beat(Op::harvest_seen); }
inline Beat step_in(int who, script::Anim anim = script::Anim::walk) {
    Beat b;
    b.op = Op::step_in;
    b.who = who;
    b.anim = anim;
    return b;
}
inline Beat own(OwnStep step) {
    Beat b;
    b.op = Op::own;
    b.own = std::move(step);
    return b;
}

// Chains one after another.
Chain concat(std::initializer_list<Chain> parts);
// The close-in of k members placed at the object: those standing off its
// edges step up to them together, and the last to arrive goes on. One of
// them fallen by the time it begins steps in no more. One still on his way
// to his post steps in once there, unless the strike has begun by then:
// late, he stands by at his post (Late::stands_by).
Chain close_in(int k);
// The same, chosen as it begins by how many of group 1 live then: whoever
// died since the placement is out of it, and the rest strike all the same.
Beat close_in_as_they_stand();
// The same by how many were placed, for those of them still alive: whoever
// died since is out of it, nobody waits for the dead, and the living strike
// all the same (the fewer placed, the fewer step in).
Beat close_in_of_the_living();

// The same as a charge: a man still on his way to his post as it begins
// is left out of it. He ends his walk at his post and stands by there while
// another strikes (the strike, if it comes before him, is shown on him as
// he walks); the last of those who step in still brings the strike.
Beat close_in_as_they_stand_leaving_the_late();

// Some stand by while others strike: once the last striker has fallen,
// they strike, one at a post off the object's edge once he has stepped
// onto it (standing by for ever, they would leave the object whole and
// the wave without an end). One watch an episode; it ends as none stands
// by, or with the episode.
void watch_while_others_strike(const std::shared_ptr<Episode>& e);
// The strike of `named`, chosen among the members, while the others stand
// by; `next` goes on at once. Where none of them lives, now or once the
// last of them has fallen, the living who stand by strike, or the object
// would stand whole and the wave never end. One of them still on his way
// is shown striking as he walks, and does as he arrives what his walk says
// (Episode::arrive).
void strike_while_others_stand_by(const std::shared_ptr<Episode>& e, std::vector<int> named,
                                  const script::Next& next);

// ---------------------------------------------------------------- episodes

// The reunion of the two groups cuts every episode begun before it short:
// from then on its steps do nothing and its chain ends there, whatever
// timer or walk it was waiting on (some are kept in no visitor's slot).
void cut_episodes_short();
// The same for group g's episodes alone (1 or 2), as a handler that takes
// the group over (the monster's alarm) begins.
void cut_episodes_short(int g);

// A man who comes to his post at the object after the strike began (he
// set off far behind, or the others' business was quick, or a Paralyze held
// him). The strike is shown on him as he walks, as on every man it names;
// his arrival then:
enum class Late {
    // turns him where his post says and stands him: he stands by and stays
    // so while another strikes, and strikes once none of them lives, from
    // the object's edge (or the object would stand whole for ever). Every
    // form's far man but one, the second who was to step in from his post
    // onto the edge with the others too.
    stands_by,
    // turns him and leaves him striking: group 2's follower of the
    // three-and-two waves, whose arrival stands him only when no strike is
    // shown on him (arriving before the strike, he stands)
    strikes_on,
};

// How a member comes to his place at the object: the walk to his post (and
// whether he turns there, and whether his arrival starts the episode's
// business), or a step in from his post onto the object's edge.
struct Arrival {
    enum class Walk { to_post, step_in };
    Walk walk = Walk::to_post;
    bool turns = false;
    bool starts = false;
};

struct Episode : std::enable_shared_from_this<Episode> {
    std::vector<int> cast;     // role r is cast[r - 1]
    std::vector<int> members;  // who the trap, the strike and the attack address
    int gid = 1;
    int slot = 0, room = 0;    // the trap's slot and room
    // The object the episode is about: its left and right x now, and
    // whether it is gone (empty: it stays).
    std::function<std::pair<double, double>()> span;
    std::function<bool()> gone;
    bool attacking = false;
    // Who strikes: those the strike began with, and who took it up since.
    // The others drawn to the object stand by while one of them lives.
    std::vector<int> striking;
    // Left out of the charge (still on his way to his post as it began):
    // the strike does not name him.
    std::vector<int> left_out;
    bool watched = false;  // by watch_while_others_strike
    Late late = Late::stands_by;  // what its approach says of a late arrival
    double strike_began_ms = 0;
    bool strikers_live() const;
    // Visitor i strikes with them: a blow begun afresh, or the one shown on
    // him as he walked, going on.
    void join_strike(int i);

    // Visitor i at the end of his walk (its hold handed back): every arrival
    // at the object, its turn, its pose and what the strike makes of it, by
    // the moment he comes. To his post: he turns where it says and stands;
    // come after the strike began (not in its own frame) he does as `late`
    // says, and a step in of his that waited for his walk sets off no more.
    // On time, a step in of his that sets off now takes his business on.
    // Stepping in: he stays in his walk, and the strike, begun before him,
    // names him: he strikes. False once the episode is cut short (nothing
    // follows).
    bool arrive(int i, const Arrival& how);
    // The strike began before this frame: one who comes to his post now is
    // late to it.
    bool late_now() const { return attacking && plat::now_ms() > strike_began_ms; }

    int visitor(int role) const;
    // Timers of role r's slot (0: the lead's, -1: nowhere) as a visitor slot.
    int slot_of(int role) const;

    // A member's scripted walk: a second walk of a member starts once the
    // first has arrived. What waits is held by the walks under way (the
    // hold walk_started hands out, kept until walk_arrived), not by the
    // episode: a walk that never arrives takes it along, and nothing that
    // holds the episode is held by it.
    using WalkHold = std::shared_ptr<std::vector<std::function<void()>>>;
    [[nodiscard]] WalkHold walk_started(int i);
    void walk_arrived(int i);
    void after_walk(int i, std::function<void()> fn);
    bool walking(int i) const { return i >= 1 && i <= 6 && walking_[static_cast<size_t>(i)] > 0; }

    // Begun before the last reunion or before its group was last taken
    // over, or its object is gone: the group is handed back by whoever has
    // it now, and a step left over would take it again.
    bool cut_short() const;

private:
    using Counts = std::array<unsigned, 3>;
    // [0] the reunions, [1] and [2] the groups' take-overs.
    Counts begun_ = counts();
    static Counts& counts();
    friend void cut_episodes_short();
    friend void cut_episodes_short(int g);
    std::array<int, 7> walking_{};
    std::array<std::weak_ptr<std::vector<std::function<void()>>>, 7> waiting_{};
};

// The line's words with the cast's names, as visitor placeholders.
std::string words_of(const Say& say, const Episode& e);
// The chain as steps on the episode.
script::Steps steps_of(const Chain& chain, const std::shared_ptr<Episode>& e);
// Runs the chain, then `done`.
void play(const Chain& chain, const std::shared_ptr<Episode>& e, script::Next done = {});

// The cast of a group's members: the living in ascending order, then the dead.
std::vector<int> cast_of(const std::vector<int>& members);
// An episode with no object, for conclusions.
std::shared_ptr<Episode> talk_episode(std::vector<int> cast, int gid = 1);

// Members 1..n.
std::vector<int> members_1_to(int n);
// Does visitor i share a room with visitor j? An emptied room matches none.
bool same_room(int i, int j);
void clear_room(int i);

}  // namespace castle::family
