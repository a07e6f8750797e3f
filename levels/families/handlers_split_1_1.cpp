/*
 * Assembles a split wave of two single visitors from three sets of handlers: one for the joined
 * pair and one for each group while apart. one_apart, joined_pair and groups_of_one prepare the
 * data, and split_1_1_handlers binds it along with the doors, the join and the crazed visitor. All
 * three sets share one screen, so its begun flag lets only one game over run. The data is held by
 * pointer and must outlive the handlers.
 */
#include "levels/families/handlers_split_1_1.h"

namespace castle::family {

SingleHandlersSpec one_apart(int v, const ApartWords& words) {
    // v serves as visitor, group and array index at once: for v = 2, visitor 2 is alone in group 2
    // and its words go to entry 2.
    const auto k = static_cast<size_t>(v);
    SingleHandlersSpec w;
    w.who = v;
    w.group = v;
    w.trap_end_relieved = true;
    w.monster_end_stands = true;
    w.trap.approach.members = {v};
    w.trap.approach.group = v;
    w.trap.approach.lone_lure_in_own_slot = true;
    w.trap.lone[k] = words.traps;
    w.amulet.approach.members = {v};
    w.amulet.approach.group = v;
    w.amulet.lone[k] = words.amulets;
    w.alarm.members = {v};
    w.alarm.group = v;
    w.alarm.cry[k] = words.cry;
    w.alarm.pose[k] = words.pose;
    w.trap_first_end = words.trap_first_end;
    w.trap_later_end = words.trap_later_end;
    w.monster_end = words.monster_end;
    w.game_over.members = {v};
    w.game_over.group = v;
    w.game_over.shout[k] = words.shout;
    w.game_over.gold_background = false;
    return w;
}

PairWaveData joined_pair(const std::array<Told, 3>& cries, const std::array<Told, 3>& shouts) {
    PairWaveData w;
    w.trap_reaction.approach = pair_approach();
    w.trap_reaction.approach.lone_lure_ms[1] = 500;
    // Copied after the 500 ms is set, so the amulet's approach has it too; a later change to the
    // trap's approach would not reach it.
    w.amulet.approach = w.trap_reaction.approach;

    auto& ac = w.amulet_conclusion;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    ac.mourning[1] = {.kneel = true, .lines = {}, .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true, .lines = {}, .facing = Resume::keep};

    auto& m = w.monster_alarm;
    m.members = {1, 2};
    m.cry[1] = cries[1];
    m.cry[2] = cries[2];
    m.pose[1] = Seq::Standby;
    m.pose[2] = Seq::Attack;
    m.guard_group = 2;

    w.monster_conclusion.n = 2;
    w.monster_conclusion.lone_stands = true;

    w.game_over.members = {1, 2};
    w.game_over.shout[1] = shouts[1];
    w.game_over.shout[2] = shouts[2];
    w.game_over.dead_to_front = true;
    return w;
}

// Fills only these fields in place. Assigning a whole join or door spec afterwards would lose
// them, so the wave should add its lines field by field.
void groups_of_one(OneOneWaveData& w) {
    w.locked_door[1].members = {1};
    w.locked_door[2].members = {2};
    w.join.group1 = {1};
    w.join.group2 = {2};
    w.join.runner_faces_meeting = true;
    w.crazy_battle.group1 = {1};
}

SplitWaveHandlers split_1_1_handlers(const OneOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen) {
    SplitWaveHandlers h;
    const OneOneWaveData* d = &w;
    // The count-based form wins whenever it is present, and joined is then not bound.
    h.by_side[kJoined] = w.joined_by_count ? handlers_single_4(*w.joined_by_count, screen)
                                           : handlers_single_2(w.joined, screen);
    for (int g = 1; g <= 2; ++g) {
        h.by_side[static_cast<size_t>(g)] = handlers_single_1(w.groups[static_cast<size_t>(g)], screen);
        // g is captured by value, because the loop variable is gone when the door handler runs.
        h.locked_door[static_cast<size_t>(g)] = [d, g] { locked_door(d->locked_door[static_cast<size_t>(g)]); };
    }
    h.join = [d](int speaker) { join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

}  // namespace castle::family
