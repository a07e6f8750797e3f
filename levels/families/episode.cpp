#include "levels/families/episode.h"

#include <algorithm>
#include <stdexcept>

#include "rules/call_probe.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::family {

namespace {

std::optional<Personality> personality(int i) {
    if (i < 1 || i > 6) return std::nullopt;
    return gs().enemy_personality[i];
}

}  // namespace

int Episode::visitor(int role) const {
    if (role < 1 || role > static_cast<int>(cast.size())) return 0;
    return cast[static_cast<size_t>(role - 1)];
}

int Episode::slot_of(int role) const {
    if (role < 0) return 0;
    return visitor(role == 0 ? 1 : role);
}

Episode::WalkHold Episode::walk_started(int i) {
    if (i < 1 || i > 6) return nullptr;
    ++walking_[static_cast<size_t>(i)];
    auto& weak = waiting_[static_cast<size_t>(i)];
    WalkHold hold = weak.lock();
    if (!hold) {
        hold = std::make_shared<std::vector<std::function<void()>>>();
        weak = hold;
    }
    return hold;
}

void Episode::walk_arrived(int i) {
    if (i < 1 || i > 6) return;
    auto& n = walking_[static_cast<size_t>(i)];
    if (n > 0) --n;
    if (n > 0) return;
    const WalkHold hold = waiting_[static_cast<size_t>(i)].lock();
    if (!hold) return;
    auto waiting = std::move(*hold);
    hold->clear();
    for (auto& fn : waiting) fn();
}

void Episode::after_walk(int i, std::function<void()> fn) {
    if (!walking(i)) {
        fn();
        return;
    }
    // The walk it waits for is gone without arriving: so is the wait.
    if (const WalkHold hold = waiting_[static_cast<size_t>(i)].lock()) hold->push_back(std::move(fn));
}

bool Episode::strikers_live() const {
    return std::any_of(striking.begin(), striking.end(), [](int i) { return is_alive(i); });
}

void Episode::join_strike(int i) {
    if (!is_alive(i)) return;
    if (std::find(striking.begin(), striking.end(), i) == striking.end()) striking.push_back(i);
    poses().play_on(i, Seq::Attack);
}

bool Episode::arrive(int i, const Arrival& how) {
    const bool to_post = how.walk == Arrival::Walk::to_post;
    // Set striking on his way, group 2's follower strikes on as he arrives.
    const bool strikes_on = to_post && !how.starts && late == Late::strikes_on;
    // The arrival's turn and stand are the episode's, not the walk's: one
    // that ended under the walk (the amulet fell, the group was handed back
    // and walks on) leaves the walker as its end left him.
    if (to_post && !strikes_on && is_alive(i) && has_status(i, Status::Attrctd)) {
        if (how.turns) turn_around(i);
        poses().show(i, Seq::Standby);
    }
    // A step in that is no longer the episode's is a walk over: he stands.
    const auto stands_after_his_walk = [i] {
        if (is_alive(i) && poses().shows(i, Seq::Walk) && !plat::being_moved(gs().enemy[i]))
            poses().show(i, Seq::Standby);
    };
    if (cut_short()) {
        if (!to_post) stands_after_his_walk();
        return false;
    }
    walk_arrived(i);
    if (!to_post && !has_status(i, Status::Attrctd)) {
        stands_after_his_walk();
        return true;
    }
    if (how.starts || !is_alive(i)) return true;
    if (strikes_on) {
        if (how.turns) turn_around(i);
        if (!poses().shows(i, Seq::Attack)) poses().show(i, attacking ? Seq::Attack : Seq::Standby);
        return true;
    }
    // Before the strike he waits for it where he is; a step in of his that
    // sets off now ends his business here.
    if (!attacking || walking(i)) return true;
    // Stepping in, or at his post in the strike's own frame: it names him.
    const bool late_to_his_post = to_post && late_now();
    if (late_to_his_post && strikers_live()) watch_while_others_strike(shared_from_this());
    else join_strike(i);
    return true;
}

Episode::Counts& Episode::counts() {
    static Counts n{};
    return n;
}

bool Episode::cut_short() const {
    const Counts& now = counts();
    const size_t g = gid == 2 ? 2 : 1;
    return begun_[0] != now[0] || begun_[g] != now[g] || (gone && gone());
}

void cut_episodes_short() { ++Episode::counts()[0]; }

void cut_episodes_short(int g) {
    if (g >= 1 && g <= 2) ++Episode::counts()[static_cast<size_t>(g)];
}

std::string words_of(const Say& say, const Episode& e) {
    if (!say.keyed && !say.text) throw std::logic_error("a line with no words");
    const std::string text = say.keyed ? say.keyed->of(personality(e.visitor(say.whose))) : say.text;
    // "{r}" names role r: handed on as the name of the visitor in that role.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '6') {
            const int v = e.visitor(text[i + 1] - '0');
            out += "{" + std::to_string(v) + "}";
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

namespace {

// Those who stand by while others strike: living, still drawn to the
// object, and on no walk of the episode's (a walker stands by, or takes
// the strike up, as he arrives).
std::vector<int> standing_by(const Episode& e, const std::vector<int>& strikers) {
    std::vector<int> out;
    for (int v : e.members)
        if (is_alive(v) && has_status(v, Status::Attrctd) && !e.walking(v) &&
            std::find(strikers.begin(), strikers.end(), v) == strikers.end())
            out.push_back(v);
    return out;
}

// One who stood by takes the strike up: where his post is off the object's
// edge (beyond its far edge or short of its near one) he steps onto the
// edge first. Struck from there, his blows would not reach it, and from
// a post over a room's border not even its room.
void take_the_strike_up(const std::shared_ptr<Episode>& e, int v) {
    const auto [left, right] = e->span();
    const double x = gs().enemy[v]->x;
    if (x >= left && x <= right) {
        e->join_strike(v);
        return;
    }
    const script::Target to = [e, v] {
        const auto [l, r] = e->span();
        return near_edge(l, r, facing(v));
    };
    Episode::WalkHold hold = e->walk_started(v);
    script::run({script::walk(v, to, {.anim = script::Anim::walk, .arrive = script::Arrive::in_his_walk}),
                 script::act([e, v, hold] { e->arrive(v, {.walk = Arrival::Walk::step_in}); })});
}

// Looked at each frame while some stand by: once the last striker has
// fallen, they strike. The object's fall or a take-over ends the watch.
void watch_the_strikers(const std::shared_ptr<Episode>& e) {
    plat::timer(0, [e] {
        const std::vector<int> by = e->cut_short() ? std::vector<int>{} : standing_by(*e, e->striking);
        if (by.empty()) {
            e->watched = false;
            return;
        }
        if (e->strikers_live()) {
            watch_the_strikers(e);
            return;
        }
        // A blow already begun goes on.
        for (int v : by)
            if (!poses().shows(v, Seq::Attack)) take_the_strike_up(e, v);
        e->watched = false;
    });
}

// The strike of the members it names: those at their places strike, those
// still on their way are shown striking as they walk (their arrivals
// decide the rest), and those left out of it stand by. Returns who strikes.
std::vector<int> begin_strike(const std::shared_ptr<Episode>& e, const std::vector<int>& named) {
    e->attacking = true;
    e->strike_began_ms = plat::now_ms();
    probe_call(CallName::Attack);
    e->striking.clear();
    for (int i : named) {
        if (e->walking(i)) {
            if (is_alive(i) && has_status(i, Status::Attrctd)) poses().show(i, Seq::Attack);
        } else if (std::find(e->left_out.begin(), e->left_out.end(), i) == e->left_out.end()) {
            e->striking.push_back(i);
        }
    }
    if (!standing_by(*e, e->striking).empty()) watch_while_others_strike(e);
    return e->striking;
}

// A trap's steps for a group gone: nothing. A group wiped on its way in
// has had its rooms set normal already; a door shut after that would
// stay shut for good, and the other group would stand at it for ever.
script::Step for_the_living(const std::shared_ptr<Episode>& e, script::Step step) {
    return [e, step](const script::Next& next) {
        if (std::any_of(e->members.begin(), e->members.end(), [](int i) { return is_alive(i); })) step(next);
        else if (next) next();
    };
}

// Stepped in onto the edge before the last of them, he waits there in his
// walk while another of his group drawn to it is still on his way (walking,
// or held on it).
bool another_drawn_on_his_way(int v) {
    const auto& s = gs();
    if (!has_status(v, Status::Attrctd)) return false;
    for (int j = 1; j <= 6; ++j)
        if (j != v && is_alive(j) && has_status(j, Status::Attrctd) && groups::group_of(j) == groups::group_of(v) &&
            plat::being_moved(s.enemy[j]))
            return true;
    return false;
}

script::Step step_of(const Beat& b, const std::shared_ptr<Episode>& e) {
    using namespace script;
    switch (b.op) {
        case Op::say:
            return script::line(e->visitor(b.who), says(words_of(b.words, *e)),
                                {.ms = b.ms, .slot = e->slot_of(b.slot), .wrap = b.wrap});
        case Op::chorus: {
            std::vector<std::pair<int, Words>> voices;
            for (const auto& [role, words] : b.voices) voices.emplace_back(e->visitor(role), says(words_of(words, *e)));
            return script::chorus(std::move(voices), {.ms = b.ms, .slot = e->slot_of(b.slot), .wrap = b.wrap});
        }
        case Op::pause:
            return script::pause(b.ms, e->slot_of(b.slot));
        case Op::door:
            return for_the_living(
                e, seq({act([e] { probe_call(CallName::CloseDoor, {double(e->gid)}); }),
                        close_door(e->gid, e->room)}));
        case Op::reveal:
            return for_the_living(e, seq({act([e] {
                            probe_call(CallName::CreateTrap,
                                       {double(e->slot), double(e->room), double(e->gid)});
                        }),
                        create_trap(e->slot, e->room, e->gid), to_front(e->members)}));
        case Op::trap_room:
            return for_the_living(e, seq({act([e] {
                            probe_call(CallName::CreateTrapRoom,
                                       {double(e->slot), double(e->room), double(e->gid)});
                        }),
                        create_trap_room(e->slot, e->room, e->gid)}));
        case Op::strike:
            return [e](const Next& next) {
                const std::vector<int> strikers = begin_strike(e, e->members);
                for (int i : e->members)
                    if (e->walking(i)) run({stress({i})});
                run({script::attack(strikers)}, next);
            };
        case Op::attack:
            return [e](const Next& next) { run({sequence(begin_strike(e, e->members), Seq::Attack)}, next); };
        case Op::harvest_seen:
            return act([e] {
                auto& s = gs();
                (e->gid == 2 ? s.trap_triggered_group2 : s.trap_triggered)[10] = true;
            });
        case Op::step_in: {
            const int v = e->visitor(b.who);
            const Anim anim = b.anim;
            return [e, v, anim](const Next& next) {
                const bool on_his_way = e->walking(v);
                e->after_walk(v, [e, v, anim, next, on_his_way] {
                    // Come to his post after the strike began, he steps in
                    // no more: his arrival stands him by there, as it does
                    // every man late to his post.
                    if (on_his_way && e->late_now()) {
                        if (next) next();
                        return;
                    }
                    // The edge on the walker's side, by its facing now.
                    Target to = [e, v] {
                        const auto [left, right] = e->span();
                        return near_edge(left, right, facing(v));
                    };
                    Episode::WalkHold hold = e->walk_started(v);
                    run({walk(v, to,
                              {.anim = anim,
                               .arrive = Arrive::in_his_walk,
                               .kept = walks::Standing::at_the_edge,
                               .kept_while = another_drawn_on_his_way}),
                         act([e, v, hold] {
                             e->arrive(v, {.walk = Arrival::Walk::step_in});
                         })},
                        next);
                });
            };
        }
        case Op::own:
            return b.own ? b.own(e) : act([] {});
    }
    return act([] {});
}

}  // namespace

Beat tell(int who, const Told& t, int slot) { return line(who, t.say, {.ms = t.ms, .slot = slot, .wrap = t.wrap}); }

script::Steps steps_of(const Chain& chain, const std::shared_ptr<Episode>& e) {
    script::Steps out;
    out.reserve(chain.size());
    for (const Beat& b : chain)
        out.push_back([e, step = step_of(b, e)](const script::Next& next) {
            if (!e->cut_short()) step(next);
        });
    return out;
}

void play(const Chain& chain, const std::shared_ptr<Episode>& e, script::Next done) {
    // Cut short, the chain ends there, also in its last line: what comes
    // after it (a hand-back) is no longer the episode's to do.
    if (done) done = [e, after = std::move(done)] {
        if (!e->cut_short()) after();
    };
    script::run(steps_of(chain, e), std::move(done));
}

std::vector<int> cast_of(const std::vector<int>& members) {
    std::vector<int> out;
    for (int i : members)
        if (is_alive(i)) out.push_back(i);
    for (int i : members)
        if (!is_alive(i)) out.push_back(i);
    return out;
}

std::shared_ptr<Episode> talk_episode(std::vector<int> cast, int gid) {
    auto e = std::make_shared<Episode>();
    e->members = cast;
    e->cast = std::move(cast);
    e->gid = gid;
    e->span = [] { return std::pair<double, double>{0, 0}; };
    return e;
}

std::vector<int> members_1_to(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(i);
    return out;
}

bool same_room(int i, int j) {
    const auto& s = gs();
    return s.enemy_room_pos[i] && s.enemy_room_pos[j] && *s.enemy_room_pos[i] == *s.enemy_room_pos[j];
}

void clear_room(int i) {
    if (i >= 1 && i <= 6) gs().enemy_room_pos[i].reset();
}


Chain concat(std::initializer_list<Chain> parts) {
    Chain c;
    for (const Chain& p : parts) c.insert(c.end(), p.begin(), p.end());
    return c;
}

namespace {

// The roles placed off the object's edges among k members.
std::vector<int> closing_roles(int k) {
    if (k >= 6) return {2, 4, 5, 6};
    if (k == 5) return {2, 4, 5};
    if (k == 4) return {2, 4};
    if (k == 3) return {2};
    return {};
}

// The last of several stepping in, whom the chain waits for while the
// others stand at the edge in their walk: fallen on his way, his walk's
// time is not waited out, as that of one fallen before the close-in began
// is not.
Beat last_stepping_in(int role) {
    return own([role](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e, role](const script::Next& next) {
            auto in = std::make_shared<bool>(false);
            const script::Next once = [in, next] {
                if (std::exchange(*in, true)) return;
                if (next) next();
            };
            const int v = e->visitor(role);
            plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)
                ->visitor_falls()
                .when_falls(v, once);
            script::run(steps_of({step_in(role)}, e), once);
        };
    });
}

// Those who step in together: each step but the last goes on without
// waiting.
Chain stepping_in(const std::vector<int>& roles) {
    auto at_once = [](int role) {
        return own([role](const std::shared_ptr<Episode>& e) { return script::launch(steps_of({step_in(role)}, e)); });
    };
    Chain c;
    for (size_t i = 0; i < roles.size(); ++i)
        c.push_back(i + 1 < roles.size() ? at_once(roles[i])
                    : roles.size() > 1   ? last_stepping_in(roles[i])
                                         : step_in(roles[i]));
    return c;
}

// The roles whose visitors live now: one fallen since his placement steps
// in no more, and nobody waits out a dead man's walk.
std::vector<int> living_roles(const Episode& e, const std::vector<int>& roles) {
    std::vector<int> out;
    for (int r : roles) {
        const int v = e.visitor(r);
        if (v >= 1 && v <= 6 && is_alive(v)) out.push_back(r);
    }
    return out;
}

// The close-in of k members placed, by those of its steppers alive as it
// begins.
Beat closing_in_of(std::function<int(const Episode&)> placed) {
    return own([placed](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e, placed](const script::Next& next) {
            play(stepping_in(living_roles(*e, closing_roles(placed(*e)))), e, next);
        };
    });
}

}  // namespace

Chain close_in(int k) {
    return {closing_in_of([k](const Episode&) { return k; })};
}

Beat close_in_of_the_living() {
    return closing_in_of([](const Episode& e) { return static_cast<int>(e.members.size()); });
}

void watch_while_others_strike(const std::shared_ptr<Episode>& e) {
    if (e->watched) return;
    e->watched = true;
    watch_the_strikers(e);
}

void strike_while_others_stand_by(const std::shared_ptr<Episode>& e, std::vector<int> named,
                                  const script::Next& next) {
    if (script::alive_of(named).empty()) named = standing_by(*e, named);
    script::run({script::sequence(begin_strike(e, named), Seq::Attack)}, next);
}

Beat close_in_as_they_stand() {
    return own([](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e](const script::Next& next) { play(close_in(groups::living_count(1)), e, next); };
    });
}

Beat close_in_as_they_stand_leaving_the_late() {
    return own([](const std::shared_ptr<Episode>& e) -> script::Step {
        return [e](const script::Next& next) {
            const std::vector<int> roles = living_roles(*e, closing_roles(groups::living_count(1)));
            const int last = roles.empty() ? 0 : e->visitor(roles.back());
            for (int v : e->members)
                if (v != last && e->walking(v)) e->left_out.push_back(v);
            std::vector<int> in;
            for (int r : roles)
                if (std::find(e->left_out.begin(), e->left_out.end(), e->visitor(r)) == e->left_out.end())
                    in.push_back(r);
            play(stepping_in(in), e, next);
        };
    });
}

}  // namespace castle::family
