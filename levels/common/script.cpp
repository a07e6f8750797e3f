/*
 * Builds the steps of a wave's script and runs them. Each factory only captures its arguments; the
 * work happens when Runner reaches the step, so visitors, names and positions are read from gs()
 * at that moment. A step then calls next, either at once or from a timer or walk end, and that
 * call moves Runner on to the following step. Cancelling the pending timer, found through
 * enemy_timer, therefore ends the chain, since nothing else would call next.
 */
#include "levels/common/script.h"

#include <algorithm>

#include "movement/enemy_movement.h"
#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::script {

namespace {

// This and the two helpers below fetch their module at each use, so no pending step holds a share
// in one.
std::shared_ptr<TextboxCreator> boxes() { return plat::load_module<TextboxCreator>(TextboxCreator::kModule); }
std::shared_ptr<TrapCreationAndCollision> traps() {
    return plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
}
std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

// A chain in progress: each step hands on exactly once.
struct Runner : std::enable_shared_from_this<Runner> {
    Steps steps;
    Next done;
    // Index of the next step to run, not of the one in progress.
    size_t at = 0;
    // Moves on before the step is called, because a step may call next at once and re-enter go. A
    // chain of three steps enters go four times; the last finds at equal to 3 and calls done.
    void go() {
        if (at >= steps.size()) {
            if (done) done();
            return;
        }
        Step& s = steps[at++];
        // Once run has returned, only the callbacks of pending steps own the Runner; when the last
        // of them is dropped, the chain is freed with it.
        auto self = shared_from_this();
        // A fresh flag for each step: a second call of the same next is ignored, where it would
        // otherwise start a further step too early.
        auto handed = std::make_shared<bool>(false);
        s([self, handed] {
            if (*handed) return;
            *handed = true;
            self->go();
        });
    }
};

// Stores a timer in visitor slot k (1..6); 0 keeps it nowhere.
void keep(int slot, plat::TimerId id) {
    // Replaces the id the slot held, so a slot finds only the timer stored in it last.
    if (slot >= 1 && slot <= 6) gs().enemy_timer[slot] = id;
}

// Filters when the step runs, not when it is built, so a visitor who died in between is passed
// over. fn can index by i without checks, and next is called once even if nobody qualifies.
template <class Fn>
Step each(Who who, Fn fn) {
    return [who = std::move(who), fn](const Next& next) {
        for (int i : who)
            if (i >= 1 && i <= 6 && gs().enemy[i] && !is_dead(i)) fn(i);
        next();
    };
}

}  // namespace

// With no steps, done is called before this returns.
void run(Steps steps, Next done) {
    auto r = std::make_shared<Runner>();
    r->steps = std::move(steps);
    r->done = std::move(done);
    r->go();
}

// run takes its steps by value, so each use of this step works on a fresh copy and the step can be
// run again.
Step seq(Steps steps) {
    return [steps = std::move(steps)](const Next& next) { run(steps, next); };
}

// The side chain gets no done, so nothing tells the main chain when it ends.
Step launch(Steps steps) {
    return [steps = std::move(steps)](const Next& next) {
        run(steps);
        next();
    };
}

// The picked step lives only for this one call, so whatever it leaves pending must hold its own
// copies. pick has to return a real step: calling an empty std::function throws.
Step choose(std::function<Step()> pick) {
    return [pick = std::move(pick)](const Next& next) { pick()(next); };
}

Step act(std::function<void()> fn) {
    return [fn = std::move(fn)](const Next& next) {
        fn();
        next();
    };
}

// If the timer is cancelled through its slot, next is never called and the chain stops here.
Step pause(double ms, int slot) {
    return [ms, slot](const Next& next) { keep(slot, plat::timer(ms, next)); };
}

// ---------------------------------------------------------------- words

const char* Keyed::of(const std::optional<Personality>& p) const {
    // An optional without a value equals none of these and falls through to the empty string.
    if (p == Personality::Curious) return curious;
    if (p == Personality::Brave) return brave;
    if (p == Personality::Coward) return coward;
    if (p == Personality::Joker) return joker;
    if (p == Personality::Paranoid) return paranoid;
    return "";
}

// With enemy_name[2] set to "Ann", "{2} runs" becomes "Ann runs"; a visitor without a name adds
// nothing, and "{7}" is copied as it stands. The two skipped characters plus the loop's own step
// pass the whole mark, and an inserted name is not searched for marks.
std::string with_names(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '6') {
            out += gs().enemy_name[static_cast<size_t>(text[i + 1] - '0')].value_or("");
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Called as the line is shown, so it uses the personality and names of that moment. whose is not
// range-checked.
std::string Words::resolve() const {
    if (keyed) return with_names(keyed->of(gs().enemy_personality[static_cast<size_t>(whose)]));
    return with_names(text);
}

Words says(std::string text) { return Words{std::move(text)}; }
// Keeps only the table's address, so the table must outlive every step built from it; a temporary
// would not do.
Words keyed(const Keyed& table, int whose) { return Words{"", &table, whose}; }

namespace {

// Shows the line and returns its text; none when the speaker cannot talk
// (dead or gone).
Ref show_line(int speaker, const Words& words, const LineOpts& o) {
    auto& s = gs();
    if (speaker < 1 || speaker > 6 || !s.enemy[speaker] || is_dead(speaker)) return {};
    auto tb = boxes();
    // The old bubble goes first, while enemy_text still refers to it; the next line overwrites
    // that entry.
    tb->remove_textbox_enemy(speaker);
    s.enemy_text[speaker] = speech_text(speaker, words.resolve(), o.wrap);
    tb->textbox_enemy(speaker);
    if (o.colour && s.enemy_text[speaker]) s.enemy_text[speaker]->fill = *o.colour;
    return s.enemy_text[speaker];
}

// Takes the line down when its time is up. A line said over it since has
// its own time, so the bubble is left to it; and a dead speaker's bubble
// holds its last words, which are not ours to take down.
void end_line(int speaker, const Ref& shown) {
    // An empty shown stands for a line that never appeared, so there is nothing to take down.
    if (!shown || gs().enemy_text[speaker] != shown || is_dead(speaker)) return;
    boxes()->remove_textbox_enemy(speaker);
}

}  // namespace

Step line(int speaker, Words words, LineOpts o) {
    return [speaker, words = std::move(words), o](const Next& next) {
        const Ref shown = show_line(speaker, words, o);
        // For speaker 3, kOwnSlot gives slot 3, while an explicit 0 leaves the timer out of every
        // slot.
        const int slot = o.slot.v < 0 ? speaker : o.slot.v;
        // One timer both ends the bubble and hands on, so whoever cancels it also has to deal with
        // the bubble left up.
        keep(slot, plat::timer(o.ms, [speaker, shown, next] {
            end_line(speaker, shown);
            next();
        }));
    };
}

Step chorus(std::vector<std::pair<int, Words>> lines, LineOpts o) {
    return [lines = std::move(lines), o](const Next& next) {
        auto shown = std::make_shared<std::vector<std::pair<int, Ref>>>();
        for (const auto& [who, words] : lines)
            if (Ref t = show_line(who, words, o)) shown->emplace_back(who, t);
        // kOwnSlot means the first speaker's slot, even if that one is dead and shows nothing; an
        // empty list keeps the timer nowhere.
        const int slot = o.slot.v < 0 ? (lines.empty() ? 0 : lines.front().first) : o.slot.v;
        keep(slot, plat::timer(o.ms, [shown, next] {
            for (const auto& [who, t] : *shown) end_line(who, t);
            next();
        }));
    };
}

Step shout(int speaker, Words words, LineOpts o, std::function<void()> also) {
    return [speaker, words = std::move(words), o, also = std::move(also)](const Next& next) {
        const Ref shown = show_line(speaker, words, o);
        const int slot = o.slot.v < 0 ? speaker : o.slot.v;
        // also runs when the time is up even if the speaker could not talk, but not if the timer
        // is cancelled. As the chain goes on meanwhile, a later step naming the same slot takes
        // this timer's place there.
        keep(slot, plat::timer(o.ms, [speaker, shown, also] {
            end_line(speaker, shown);
            if (also) also();
        }));
        next();
    };
}

// ---------------------------------------------------------------- walks

Target at(double x) {
    return [x] { return x; };
}

Target span_edge(int who, double left, double right, Edge edge, double beyond) {
    return [who, left, right, edge, beyond] {
        const int f = facing(who);
        const double x = edge == Edge::near ? near_edge(left, right, f) : far_edge(left, right, f);
        // With facing 1 and beyond 10, a near edge at 300 gives 290 and a far edge at 400 gives
        // 410; facing -1 flips both signs.
        return edge == Edge::near ? x - f * beyond : x + f * beyond;
    };
}

Target trap_edge(int who, int slot, Edge edge, double beyond) {
    return [who, slot, edge, beyond] {
        const Ref& t = gs().trap[slot].image;
        // With the trap's image gone, the target is the walker's own place, a walk of no length;
        // without a walker it is 0.
        if (!t) return gs().enemy[who] ? gs().enemy[who]->x : 0.0;
        const plat::Bounds b = t->bounds();
        return span_edge(who, b.xMin, b.xMax, edge, beyond)();
    };
}

// Reads the other visitor's bounds once, as the target is computed, so the walker does not follow
// if that visitor moves on.
Target body_edge(int who, int of, Edge edge, double beyond) {
    return [who, of, edge, beyond] {
        const Ref& o = gs().enemy[of];
        if (!o) return gs().enemy[who] ? gs().enemy[who]->x : 0.0;
        const plat::Bounds b = o->bounds();
        return span_edge(who, b.xMin, b.xMax, edge, beyond)();
    };
}

// A distance of 120 at speed 0.05 takes 2400; a missing visitor takes 0. speed must not be zero.
double walk_time(int who, double x, double speed) {
    const Ref& o = gs().enemy[who];
    return o ? horizontal_distance(o, x) / speed : 0;
}

Step walk(int who, Target to, WalkOpts o) {
    return [who, to = std::move(to), o](const Next& next) {
        // Only a missing walker is skipped here; a dead one still goes on to walks::walk.
        if (!gs().enemy[who]) {
            next();
            return;
        }
        // Fixed as the step is reached, so with a delay the target does not take in what changes
        // during the wait.
        const double x = to();
        // Anim::keep passes no sequence, and only Anim::walk sets again; Arrive::none falls
        // through to walks_on.
        walks::walk({.who = who,
                     .to = x,
                     .speed = o.speed,
                     .delay = o.delay,
                     .look = o.anim == Anim::keep ? walks::Look{.seq = std::nullopt}
                                                  : walks::Look{.again = o.anim == Anim::walk},
                     .end = o.arrive == Arrive::standby        ? walks::End::stands
                            : o.arrive == Arrive::turn_standby ? walks::End::turns_and_stands
                            : o.arrive == Arrive::in_his_walk  ? walks::End::keeps_walk
                                                               : walks::End::walks_on,
                     .kept = o.kept,
                     .kept_while = o.kept_while,
                     .follows = o.by_timer ? walks::Follows::by_clock : walks::Follows::on_arrival,
                     .slot = o.slot},
                    o.wait ? next : Next());
        // In this case walks::walk was given an empty Next, so this is the only call that carries
        // the chain on.
        if (!o.wait) next();
    };
}

// ---------------------------------------------------------------- poses

Step standby(Who who) {
    return each(std::move(who), [](int i) { poses().show(i, Seq::Standby); });
}

Step sequence(Who who, Seq name, bool play) {
    return each(std::move(who), [name, play](int i) { poses().show(i, name, play); });
}

// Only the picture comes from Dead: enemy_status is left alone here.
Step kneel(Who who) {
    return each(std::move(who), [](int i) { poses().show_still(i, Seq::Dead, 7); });
}

// A visitor listed twice is turned twice and ends up facing as before.
Step turn_about(Who who) {
    return each(std::move(who), [](int i) { set_facing(i, -facing(i)); });
}

Step face(Who who, int f) {
    return each(std::move(who), [f](int i) { set_facing(i, f); });
}

Step face_like(Who who, int other) {
    return each(std::move(who), [other](int i) { set_facing(i, facing(other)); });
}

Step face_room(Who who, int group) {
    return each(std::move(who), [group](int i) {
        // A facing of 0 means the room has no rule, so the visitor keeps his own.
        if (const int f = room_facing(groups::room(group))) set_facing(i, f);
    });
}

// Because each passes over the dead, this step cannot bring a visitor back.
Step status(Who who, Status value) {
    return each(std::move(who), [value](int i) { gs().enemy_status[i] = value; });
}

// Checks the number only, so unlike halt it also reaches a visitor who is dead.
void halt_now(int who, EnemyMovement::Stopped stopped) {
    if (who < 1 || who > 6) return;
    plat::load_module<EnemyMovement>(EnemyMovement::kModule)->cancel_enemy_movement(who, stopped);
}

Step halt(Who who) {
    return each(std::move(who), [](int i) { halt_now(i); });
}

// Raised one by one in list order, so the last one listed ends up in front.
Step to_front(Who who) {
    return each(std::move(who), [](int i) { gs().enemy[i]->to_front(); });
}

// ---------------------------------------------------------------- library calls

Step close_door(int group, int room) {
    // Like the two trap steps below, hands on as soon as the call returns.
    return act([group, room] { traps()->close_door(group, room); });
}

Step create_trap(int slot, int room, int group) {
    return act([slot, room, group] { traps()->create_trap(slot, room, group); });
}

Step create_trap_room(int slot, int room, int group) {
    return act([slot, room, group] { traps()->create_trap_room(slot, room, group); });
}

Step stress(Who who) {
    return each(std::move(who), [](int i) { visitors()->increase_stress_meter(i); });
}

Step attack(Who who) {
    return each(std::move(who), [](int i) {
        visitors()->increase_stress_meter(i);
        poses().show(i, Seq::Attack);
    });
}

Step stress_event(Who who, StressChange change) {
    return each(std::move(who), [change](int i) { visitors()->stress_meter_event_set(i, change); });
}

// Decides at the moment of the call, so a script that needs the living at a later step has to call
// it from within act or choose. Order and repeats in who are kept.
Who alive_of(const Who& who) {
    Who out;
    for (int i : who)
        if (i >= 1 && i <= 6 && gs().enemy[i] && !is_dead(i)) out.push_back(i);
    return out;
}

}  // namespace castle::script
