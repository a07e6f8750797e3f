// The vocabulary of the waves' scripts: a handler is a chain of steps run
// one after another on the platform's timers and walk ends, each pending
// timer kept in the visitor slot (enemy_timer[k]) the script names, so an
// intro skip, a join or a crazy battle can cut a chain short by its slot.
//
// Steps that act on visitors leave "Dead" visitors alone, while the chain's
// timing goes on: a dead speaker's line shows nothing for its time, a dead
// walker's walk "arrives" after the time the walk would have taken. Only a
// resurrection takes a visitor out of "Dead".
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "movement/enemy_movement.h"
#include "movement/visitor_walks.h"
#include "state/game_state.h"

namespace castle {

// The speech bubble's width: the words of a line that does not break its
// own wrap there.
inline constexpr double kBubbleWrap = 240;

}  // namespace castle

namespace castle::script {

using Next = std::function<void()>;
// A step does its work and calls `next` once it is over: at once, or from a
// timer or a walk's end.
using Step = std::function<void(const Next& next)>;
using Steps = std::vector<Step>;
using Who = std::vector<int>;

// Runs the steps in order; `done` after the last.
void run(Steps steps, Next done = {});
// The steps as one step.
Step seq(Steps steps);
// Starts the steps and goes on at once, without waiting for them.
Step launch(Steps steps);
// A step chosen when it is reached.
Step choose(std::function<Step()> pick);

// ---------------------------------------------------------------- timing

Step act(std::function<void()> fn);
// A pause; slot 0 keeps its timer nowhere.
Step pause(double ms, int slot = 0);

// ---------------------------------------------------------------- words

// One line per personality; empty where a personality has none of its own.
struct Keyed {
    const char* curious = "";
    const char* brave = "";
    const char* coward = "";
    const char* joker = "";
    const char* paranoid = "";
    const char* of(const std::optional<Personality>& personality) const;
};

// What a line says: fixed words, or the line of visitor `whose`'s
// personality. "{k}" inserts visitor k's name.
struct Words {
    std::string text;
    const Keyed* keyed = nullptr;
    int whose = 0;
    std::string resolve() const;
};
Words says(std::string text);
Words keyed(const Keyed& table, int whose);
// "{k}" replaced by enemy_name[k].
std::string with_names(const std::string& text);

// A line's time, slot and wrap are its writer's to state: none of them has
// a value of its own, so a line that leaves one out does not compile.
struct LineMs {
    double v;
    constexpr LineMs(double ms) : v(ms) {}
    constexpr operator double() const { return v; }
};
// The speaker's own slot; 0 keeps the timer nowhere.
inline constexpr int kOwnSlot = -1;
struct LineSlot {
    int v;
    constexpr LineSlot(int slot) : v(slot) {}
    constexpr operator int() const { return v; }
};
// 0: the text carries its own line breaks.
struct LineWrap {
    double v;
    constexpr LineWrap(double wrap) : v(wrap) {}
    constexpr operator double() const { return v; }
};
struct LineOpts {
    LineMs ms;
    LineSlot slot;
    LineWrap wrap;
    std::optional<plat::Color> colour;  // the words recoloured (spell words)
};
// The speech line: the speaker's bubble with the words; when the time is
// over the bubble goes and the chain goes on.
Step line(int speaker, Words words, LineOpts opts);
// Several visitors talk at once; one timer ends every bubble.
Step chorus(std::vector<std::pair<int, Words>> lines, LineOpts opts);
// A bubble left up while the chain goes on (a shout): its own timer, kept in
// `slot`, takes it down, together with whatever `also` does then.
Step shout(int speaker, Words words, LineOpts opts, std::function<void()> also = {});

// ---------------------------------------------------------------- walks

enum class Anim { keep, walk_if_not, walk };
// What the walk's end does to its walker's pose: nothing of its own (he
// stands unless what follows walks or poses him), "standby" (turned about
// first), or nothing at all: he stays in his walk until another poses him,
// the walk a scene gives him to show as he stands (`kept` names it).
enum class Arrive { none, standby, turn_standby, in_his_walk };
struct WalkOpts {
    double speed = 0.05;
    Anim anim = Anim::walk_if_not;
    Arrive arrive = Arrive::none;
    bool wait = true;       // false: the chain goes on as the walk starts
    bool by_timer = false;  // walk_then_act: a timer of the walk's length carries the chain on
    int slot = 0;           // where that timer is kept
    double delay = 0;       // the walk (and its sequence) starts this much later
    walks::Standing kept = walks::Standing::none;  // Arrive::in_his_walk: which walk, and while what holds
    walks::Test kept_while = nullptr;
};
// Computed when the walk starts (the near edge by the walker's facing then).
using Target = std::function<double()>;
Target at(double x);
Step walk(int who, Target to, WalkOpts opts = {});
// Edges read by the walker's facing when its walk starts; `beyond` goes
// that much farther past a far edge (or stops short of a near one).
enum class Edge { near, far };
Target span_edge(int who, double left, double right, Edge edge, double beyond = 0);
Target trap_edge(int who, int slot, Edge edge, double beyond = 0);
Target body_edge(int who, int of, Edge edge, double beyond = 0);
// The walk's time from where the walker stands now.
double walk_time(int who, double x, double speed);

// ---------------------------------------------------------------- poses and statuses

Step standby(Who who);
Step sequence(Who who, Seq name, bool play = true);
Step kneel(Who who);  // "dead" frame 7, held
Step turn_about(Who who);
Step face(Who who, int facing);
Step face_like(Who who, int other);
// The room facing rule on the group's room: right in rooms 1 and 10, left in
// room 15, unchanged elsewhere.
Step face_room(Who who, int group);
Step status(Who who, Status value);
// Stops each visitor's step walk of the group movement.
Step halt(Who who);
Step to_front(Who who);

// ---------------------------------------------------------------- library calls

// The doors of the group's room, or of the room named.
Step close_door(int group, int room = 0);
Step create_trap(int slot, int room, int group);
Step create_trap_room(int slot, int room, int group);
Step stress(Who who);
// More stress, then "attack".
Step attack(Who who);
Step stress_event(Who who, StressChange change);

// ---------------------------------------------------------------- plain helpers

// Stops the visitor's step walk: under way, he stands, or keeps the pose
// he has where the one who stops him says so.
void halt_now(int who, EnemyMovement::Stopped stopped = EnemyMovement::Stopped::stands);
// Visitors that live among `who`.
Who alive_of(const Who& who);

}  // namespace castle::script
