// Wave 4: the king and his soldier, each a group of one while apart; once
// joined (and the guard with them) the group meets what it meets by how
// many of it live.
#include "levels/level_20/level_20_handler_data.h"
#include "levels/level_20/level_20_lines.h"

namespace castle::level_20 {

namespace {

using namespace family;
namespace l = level_20_lines::w4;
// The words that differ between the king and the soldier; alone() adds the timings and wraps that
// both share. The pointers are to string literals, so copying a pointer is enough. A field left
// out of the list at the call would be a null pointer and still compile, so both calls name all
// eight, in this order.
struct AloneWords {
    const char *trap, *harvest, *amulet, *alarm, *trap_end, *trap_later, *monster_end, *game_over;
};

// One of the two alone in his group: the lone soldier's form, with his own
// index and group.
SingleHandlersSpec alone(int v, const AloneWords& w) {
    // The form comes back filled in for visitor 1: its tables by visitor have their words at index
    // 1, whichever v is asked for. The steps below hand it over to v.
    SingleHandlersSpec s = lone_soldier({.first_trap = {w.trap, 3500, 0},
                                         .first_harvest = {w.harvest, 3500, 0},
                                         .first_amulet = {w.amulet, 3500, 0},
                                         .alarm = {w.alarm, 1400, 0},
                                         .game_over = {w.game_over, 2000, 0},
                                         .trap_first_end = {line(1, said(w.trap_end), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                         .trap_later_end = {line(1, said(w.trap_later), kPlainLine)},
                                         .monster_end = {line(1, said(w.monster_end), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})}});
    // Members and group become v, and each table by visitor gets entry 1 copied to entry k, so
    // that the member listed finds his words. For v = 2, lone[2], cry[2] and shout[2] take the
    // soldier's text; entry 1 stays filled, but 1 is no longer a member. For v = 1 each copy lands
    // on itself and changes nothing. Another table kept by visitor would need the same copy.
    const auto k = static_cast<size_t>(v);
    s.who = v;
    s.group = v;
    s.trap.approach.members = {v};
    s.trap.approach.group = v;
    s.trap.approach.lone_lure_in_own_slot = true;
    s.trap.lone[k] = s.trap.lone[1];
    s.amulet.approach.members = {v};
    s.amulet.approach.group = v;
    s.amulet.lone[k] = s.amulet.lone[1];
    s.alarm.members = {v};
    s.alarm.group = v;
    s.alarm.cry[k] = s.alarm.cry[1];
    s.game_over.members = {v};
    s.game_over.group = v;
    s.game_over.shout[k] = s.game_over.shout[1];
    return s;
}

// The flag changes three things: who is in the join's second group, the talk when all of them
// live, and who stands against the crazed soldier. The groups of one, the joined group and the
// locked doors come out alike both ways, so the handlers can take those from wave_4(false) even
// when a guard is due.
OneOneWaveData make_wave_4(bool guarded) {
    OneOneWaveData w;
    w.groups[1] = alone(1, {.trap = l::kKingTrap,
                            .harvest = l::kKingHarvest,
                            .amulet = l::kKingAmulet,
                            .alarm = l::kKingMonster,
                            .trap_end = l::kKingTrapEnd,
                            .trap_later = l::kKingTrapLater,
                            .monster_end = l::kKingMonsterEnd,
                            .game_over = l::kKingGameOver});
    w.groups[2] = alone(2, {.trap = l::kSoldierTrap,
                            .harvest = l::kSoldierHarvest,
                            .amulet = l::kSoldierAmulet,
                            .alarm = l::kSoldierMonster,
                            .trap_end = l::kSoldierTrapEnd,
                            .trap_later = l::kSoldierTrapLater,
                            .monster_end = l::kSoldierMonsterEnd,
                            .game_over = l::kSoldierGameOver});
    // told_alike() gives one timing to a whole array of cries. The game over built here is the one
    // the scenario copies and cuts down to members 1 and 2 while the guard still waits.
    w.joined_by_count = counting_four_wave({.lone_harvest = {l::kLoneHarvest, 3500, 0},
                                            .first_trap = {l::kFirstTrap, 3500, 0},
                                            .first_harvest = {l::kFirstHarvest, 3500, 0},
                                            .lone_amulet = {l::kLoneAmulet, 3500, 0},
                                            .first_amulet = {l::kFirstAmulet, 3500, 0},
                                            .monster_cries = told_alike(l::kMonsterCries, {1400, 0}),
                                            .trap_pair_first = {l::kTrapPairFirst, 3500, 0},
                                            .trap_pair_later = {l::kTrapPairLater, 3500, 0},
                                            .trap_lone_first = {l::kTrapLoneFirst, 3500, 0},
                                            .trap_lone_later = {l::kTrapLoneLater, 3500, 0},
                                            .amulet_pair_first = {l::kAmuletPairFirst, 3500, 0},
                                            .amulet_pair_later = {l::kAmuletPairLater, 3500, 0},
                                            .amulet_lone = {l::kAmuletLone, 3500, kBubbleWrap},
                                            .monster_died_pair = {l::kMonsterDiedPair, 3500, kBubbleWrap},
                                            .monster_died_lone = {l::kMonsterDiedLone, 3500, 0},
                                            .monster_none_pair = {l::kMonsterNonePair, 3500, 0},
                                            .monster_none_lone = {l::kMonsterNoneLone, 3500, 0},
                                            .game_over = told_alike(l::kGameOver, {1000, 0})});
    w.locked_door[1] = {.members = {1}, .line = {l::kKingLocked, 3500, 0}};
    w.locked_door[2] = {.members = {2}, .line = {l::kSoldierLocked, 3500, kBubbleWrap}};
    JoinSpec& j = w.join;
    j.group1 = {1};
    // The guard runs in as the king meets his soldier: it is met as group
    // 2 is, the soldier's sprite the place they meet at.
    j.group2 = guarded ? std::vector<int>{2, 3, 4} : std::vector<int>{2};
    j.meeting = {2};
    j.runner_faces_meeting = true;
    // Made in both cases but used only with the guard, since its first line calls for guards. Its
    // lines add up to 10000 ms, against 6000 ms for the talk of the two.
    const Chain talk = {line(1, said(l::kThereYouAre), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                        line(2, said(l::kWeAreHere), {.ms = 3000, .slot = 2, .wrap = 0}),
                        line(1, said(l::kTogetherNow), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    j.all_alive = guarded ? talk
                          : Chain{line(1, said(l::kTogetherNow), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                  line(2, said(l::kAsYouCommand), {.ms = 2500, .slot = 2, .wrap = 0})};
    // The answer says that the soldier fell and that "we" are with the king, so it needs a living
    // guard to make sense. Without one, group2 is just {2}, who lives or does not, with nothing in
    // between.
    j.some_alive = {line(1, said(l::kWhereIsHe), {.ms = 3000, .slot = 1, .wrap = 0}),
                    line(2, said(l::kHeFell), {.ms = 4000, .slot = 2, .wrap = kBubbleWrap}),
                    line(1, said(l::kAvengeHim), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    j.none_alive = {line(1, said(l::kTooLate), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    // The guard, once come, stands by the king against a crazed soldier.
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = guarded ? std::vector<int>{1, 3, 4} : std::vector<int>{1};
    // The cries are kept by visitor, and 2 has none because he is the crazed one. Entries 3 and 4
    // are set even without the guard, when group1 is {1}. The scenario picks the guarded table
    // only if the wave has four visitors and the guard has come.
    c.cry[1] = {l::kKingAtCrazed, 1400, kBubbleWrap};
    c.cry[3] = {l::kGuardAtCrazed, 1400, 0};
    c.cry[4] = {l::kGuardAtCrazedToo, 1400, 0};
    return w;
}

}  // namespace

const OneOneWaveData& wave_4(bool guarded) {
    // Both tables are built on the first call, whichever one is asked for, and the language makes
    // that happen once even with several threads. They are handed out as const, so a caller that
    // wants a variation copies the part first, as the scenario does with the game over.
    static const OneOneWaveData pair = make_wave_4(false), four = make_wave_4(true);
    return guarded ? four : pair;
}

}  // namespace castle::level_20
