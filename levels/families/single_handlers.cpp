/*
 * Plays the trap, amulet, monster and game-over scenes for a group of one. The two builders turn a
 * visitor's words into a spec, the soldier's by filling in the door and strike beats and passing
 * the result to the general one. Reactions go to the handlers shared with larger groups, while the
 * conclusions are written out here, as there is no partner to mourn. A conclusion does nothing for
 * a dead visitor; otherwise it ends by handing the group back, after the talk where there is one.
 */
#include "levels/families/single_handlers.h"

#include "movement/groups.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

// Every per-visitor table here is filled at index 1 to match who = 1, so changing who on the
// result means moving those entries too.
SingleHandlersSpec lone_visitor(const LoneVisitorWords& words) {
    SingleHandlersSpec w;
    w.who = 1;

    w.trap.approach.members = {1};
    w.trap.approach.lone_anim = script::Anim::walk;
    w.trap.lone[1] = words.traps;

    // A copy, so the trap's approach must be complete by now; later changes to it don't reach the
    // amulet's.
    w.amulet.approach = w.trap.approach;
    w.amulet.lone[1][kFirstAmulet] = words.first_amulet;
    w.amulet.lone[1][kLaterAmulet] = {attack()};

    w.alarm.members = {1};
    w.alarm.cry[1] = words.alarm;
    // With no pose, monster_alarm takes its keep_walk branch instead of showing one.
    w.alarm.pose[1] = std::nullopt;

    w.trap_first_end = words.trap_first_end;
    w.trap_later_end = words.trap_later_end;
    w.monster_end = words.monster_end;

    w.game_over.members = {1};
    w.game_over.shout[1] = words.game_over;
    w.game_over.dead_to_front = true;
    return w;
}

SingleHandlersSpec lone_soldier(const LoneSoldierWords& words) {
    // The order is the index: first ordinary trap, later ordinary, first harvest, later harvest.
    return lone_visitor({.traps = {Chain{door(), tell(1, words.first_trap, 0), reveal(), pause(), trap_room(), strike()},
                                   Chain{door(), pause(), reveal(), pause(), trap_room(), strike()},
                                   Chain{door(), tell(1, words.first_harvest, 0), trap_room(), strike(), harvest_seen()},
                                   Chain{door(), pause(), pause(), trap_room(), strike()}},
                         .first_amulet = {tell(1, words.first_amulet, 0), attack()},
                         .alarm = words.alarm,
                         .trap_first_end = words.trap_first_end,
                         .trap_later_end = words.trap_later_end,
                         .monster_end = words.monster_end,
                         .game_over = words.game_over});
}

void single_trap_reaction(const SingleHandlersSpec& spec, int slot, int room) { trap_reaction(spec.trap, slot, room); }

void single_amulet_reaction(const SingleHandlersSpec& spec, double b1, double b2) {
    if (!is_alive(spec.who)) return;
    amulet_reaction(spec.amulet, b1, b2);
}

void single_monster_alarm(const SingleHandlersSpec& spec) { monster_alarm(spec.alarm); }

void single_trap_conclusion(const SingleHandlersSpec& spec) {
    const int who = spec.who, g = spec.group;
    if (!is_alive(who)) return;
    // Crazed by the gas, it has gone its own way: the end of its madness
    // gives it back, and a talk's end after that would give it back again,
    // on the stairs or wherever it has got to.
    if (has_status(who, Status::Crazy)) return;
    poses().show(who, Seq::Standby);
    if (spec.trap_end_relieved) gs().enemy_status[who] = Status::Relieved;
    // Asked once and captured, so the words played and the mark set at their end agree; the mark
    // is kept by group.
    const bool first = !groups::had_first_trap_talk(g);
    play(first ? spec.trap_first_end : spec.trap_later_end, talk_episode({who}, g), [who, g, first] {
        if (first) groups::mark_first_trap_talk(g);
        groups::hand_back({who}, g);
    });
}

void single_amulet_conclusion(const SingleHandlersSpec& spec) {
    const int who = spec.who;
    if (!is_alive(who)) return;
    plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)->stress_meter_event_set(who, StressChange::Decrease);
    groups::hand_back({who}, spec.group);
}

void single_monster_conclusion(const SingleHandlersSpec& spec) {
    const int who = spec.who;
    if (!is_alive(who)) return;
    const int g = spec.group;
    // Standing is optional here, unlike after a trap, but the status always becomes Relieved.
    if (spec.monster_end_stands) poses().show(who, Seq::Standby);
    gs().enemy_status[who] = Status::Relieved;
    play(spec.monster_end, talk_episode({who}, g), [who, g] { groups::hand_back({who}, g); });
}

// The handlers keep a bare pointer to the spec, so it must outlive them and stay at its address; a
// temporary would leave them dangling. The screen is shared, and the game-over handler keeps it
// alive.
WaveHandlers handlers_single_1(const SingleHandlersSpec& spec, const std::shared_ptr<GameOverScreen>& screen) {
    const SingleHandlersSpec* d = &spec;
    WaveHandlers h;
    h.trap_triggered = [d](int slot, int room) { single_trap_reaction(*d, slot, room); };
    h.trap_conclusion = [d] { single_trap_conclusion(*d); };
    h.amulet = [d](double left, double right) { single_amulet_reaction(*d, left, right); };
    h.amulet_conclusion = [d] { single_amulet_conclusion(*d); };
    h.monster_battle = [d] { single_monster_alarm(*d); };
    h.monster_battle_conclusion = [d] { single_monster_conclusion(*d); };
    h.game_over = [d, screen] { game_over(d->game_over, screen); };
    return h;
}

}  // namespace castle::family
