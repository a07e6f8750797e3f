// The handlers of a split wave of one and one (handlers_split_1_1): while
// apart each group of one meets its traps, amulets, the monster and the
// lord alone (the one-visitor family with its group); once joined the pair
// is the two-visitor family; and the split wave's own locked doors, join
// and crazed visitor. A wave gives them as data.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "levels/common/two_group_controller.h"
#include "levels/families/handlers_single_2.h"
#include "levels/families/handlers_single_4.h"
#include "levels/families/single_handlers.h"
#include "levels/families/split_handlers.h"

namespace castle::family {

struct OneOneWaveData {
    PairWaveData joined;
    // Joined, a group that others join as well (up to four) meets what it
    // meets by how many of it live, in place of the pair's forms.
    std::optional<CountingWaveData> joined_by_count;
    std::array<SingleHandlersSpec, 3> groups;  // [1], [2]: each group's visitor alone
    std::array<LockedDoorSpec, 3> locked_door;
    JoinSpec join;
    CrazyBattleSpec crazy_battle;
};

// One of the two while they search apart: visitor v alone in group v,
// "Rlved" while a trap's end is spoken and standing at the monster's; at
// its game over the gold background stays behind. The wave gives what it
// says and does.
struct ApartWords {
    TrapChains traps;
    AmuletChains amulets;
    Told cry;
    Opt<Seq> pose;
    Chain trap_first_end, trap_later_end, monster_end;
    Told shout;
};
SingleHandlersSpec one_apart(int v, const ApartWords& words);

// The pair once joined, as the two-visitor family: visitor 1 left alone
// sets off after 500 ms; after an amulet each kneels by its service, the
// eased walking on; the monster comes while group 2's fight is not on, its
// cries by visitor, visitor 1 standing and visitor 2 attacking; after it a
// lone survivor stands; at the game over both, the dead too, shout by
// visitor. The wave adds its chains and lines.
PairWaveData joined_pair(const std::array<Told, 3>& cries, const std::array<Told, 3>& shouts);

// The split's own parts for groups of one: each locked door its one
// member's, the join of visitor 1 to visitor 2 turning to the meeting
// first, group 1 of visitor 1 at a crazed one. The wave adds the lines.
void groups_of_one(OneOneWaveData& w);

SplitWaveHandlers split_1_1_handlers(const OneOneWaveData& w, const std::shared_ptr<GameOverScreen>& screen);

}  // namespace castle::family
