// Wave 4: the high priest and his fearful priest, each a group of one
// while they search apart, one pair once they meet; the high priest's
// mourning at the priest's side first tries the holy cross.
#include "levels/level_14/level_14_handler_data.h"
#include "levels/level_14/level_14_revival.h"
#include "levels/level_14/level_14_wave_4_lines.h"

namespace castle::level_14 {

namespace {

using namespace family;
namespace l = level_14_lines::w4;
// The trap chains of a visitor alone, the same apart and joined (group 2's
// first and later traps call for the high priest).
TrapChains lone_traps(int v, bool apart) {
    // Both branches set the same four cases, so neither man is left without steps. The speaker in
    // line() is a place in the group, not a visitor number: lone_traps(2, true) still gives the
    // priest's words to speaker 1.
    TrapChains c{};
    if (v == 1) {
        c[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrinity), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                    spring()});
        // A later trap puts a pause between the door and the words; at the first he speaks right
        // after door().
        c[kLaterOrdinary] = concat({{door(), pause(),
                                     line(1, said(l::kGodHelps), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})}, spring()});
        // Apart he cries out before door() and again after it; joined he starts at the door. Both
        // arms name Chain because a bare braced list cannot be an operand of ?:.
        c[kFirstHarvest] = apart ? Chain{line(1, said(l::kHorror), kPlainLine), door(),
                                         line(1, said(l::kProtest), kPlainLine), strike(),
                                         harvest_seen()}
                                 : Chain{door(), line(1, said(l::kProtest), kPlainLine),
                                         strike(), harvest_seen()};
        c[kLaterHarvest] = {door(), pause(), line(1, said(l::kSigh), kPlainLine), strike()};
    } else {
        // The apart form holds {2}, the name alone() supplies through named_after. joined()
        // supplies none, so its form uses kMercy, which needs no name.
        c[kFirstOrdinary] =
            concat({{door(),
                     line(1, said(apart ? l::kHelpMe : l::kMercy), {.ms = 3500, .slot = 0, .wrap = apart ? 0 : kBubbleWrap})},
                     spring()});
        c[kLaterOrdinary] = apart ? concat({{door(), pause(),
                                             line(1, said(l::kNotAgain), kPlainLine)},
                                             spring()})
                                  : concat({{door(), line(1, said(l::kSpareMe), kPlainLine)},
                                            spring()});
        // The plea comes before door() in both forms; they differ in its wrap, bubble width apart
        // and one line (0) joined.
        c[kFirstHarvest] = {line(1, said(l::kPlease), {.ms = 3500, .slot = 0, .wrap = apart ? kBubbleWrap : 0}), door(),
                            line(1, said(l::kOpenTheDoor), kPlainLine), strike(),
                            harvest_seen()};
        c[kLaterHarvest] = apart ? Chain{door(), pause(),
                                         line(1, said(l::kOpenTheDoor), kPlainLine), strike()}
                                 : Chain{door(), line(1, said(l::kOpenTheDoor), kPlainLine),
                                         strike()};
    }
    return c;
}

// Gives the first amulet's chain, then a later one's. alone() and joined() both take these, so a
// change here shows in both forms.
AmuletChains lone_amulets(int v) {
    if (v == 1)
        return {{{line(1, said(l::kFoundIt), kPlainLine), attack()},
                 {line(1, said(l::kFoundAnother), kPlainLine), attack()}}};
    return {{{line(1, said(l::kIsThisIt), kPlainLine), attack()},
             {line(1, said(l::kAnotherOne), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()}}};
}

// One of them alone in his group while they search apart.
SingleHandlersSpec alone(int v) {
    const bool high = v == 1;
    // Apart a cry stands 1500 ms, together 1400; cries and the last shouts
    // on one line.
    SingleHandlersSpec w = one_apart(
        v, {.traps = lone_traps(v, true),
            .amulets = lone_amulets(v),
            .cry = {high ? l::kHellBeast : l::kDeadMan, 1500, 0},
            .pose = high ? Seq::Standby : Seq::Attack,
            .trap_first_end = {high ? line(1, said(l::kGroupSigh), kPlainLine) : line(1, said(l::kFearForLife), {.ms = 5500, .slot = 0, .wrap = kBubbleWrap})},
            .trap_later_end = {line(1, said(high ? l::kGroan : l::kMoan), kPlainLine)},
            .monster_end = {high ? line(1, said(l::kBless), kPlainLine) : line(1, said(l::kNearlyDead), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
            .shout = {high ? l::kSatisfied : l::kOver, 1000, 0}});
    // The priest alone calls the high priest by his name.
    if (!high) w.trap.approach.named_after = {1};
    return w;
}

// Builds what the two do once they have met. In the cry and shout lists the empty first entry
// fills index 0, so that 1 is the high priest and 2 the priest.
PairWaveData joined() {
    PairWaveData w =
        joined_pair({{{}, {l::kHellBeast, 1400, 0}, {l::kDeadMan, 1400, 0}}},
                    {{{}, {l::kSatisfied, 1000, 0}, {l::kOver, 1000, 0}}});

    // A reference, like t, a and mc below: with a plain auto the chains would go into a copy and
    // never reach w. lone is indexed by visitor number, by_count by how many take part.
    auto& r = w.trap_reaction;
    r.lone[1] = lone_traps(1, false);
    r.lone[2] = lone_traps(2, false);
    auto& pair = r.by_count[2];
    // Spelled out step by step where the next chain appends spring(), so that kPray can fall
    // between reveal() and trap_room(). With both present, speaker 2 is the priest.
    pair[kFirstOrdinary] = concat({{door(), line(2, said(l::kDoorShut), {.ms = 3500, .slot = 2, .wrap = 0}),
                                    line(1, said(l::kTrustGod), kPlainLine), reveal(), pause(),
                                    line(1, said(l::kPray), kPlainLine), trap_room(),
                                    strike()}});
    pair[kLaterOrdinary] = concat({{door(), pause(), line(2, said(l::kHelp), kPlainLine)},
                                   spring()});
    pair[kFirstHarvest] = {line(2, said(l::kBeg), kPlainLine), door(),
                           line(1, said(l::kReassure), kPlainLine),
                           strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), line(2, said(l::kScream), kPlainLine), pause(),
                           strike()};

    auto& t = w.trap_conclusion;
    t.lone_keeps_sequence = true;  // a survivor alone walks on still striking
    t.first_talk = {line(2, said(l::kWounds), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(1, said(l::kStandBy), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(2, said(l::kYesYourGrace), {.ms = 4000, .slot = 0, .wrap = 0})};
    t.later_talk = {line(1, said(l::kOnward), {.ms = 2000, .slot = 0, .wrap = 0})};
    // The index is the one left to mourn. resurrection_hook() has to come first: the lines after
    // it call the cross spent, which makes no sense before it is tried. Those lines add up to 3 x
    // 3500 = 10500 ms.
    t.mourning[1] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {resurrection_hook(),
                               line(1, said(l::kCrossSpent), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                               line(1, said(l::kForgiveMe), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                               line(1, said(l::kBury), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                     .facing = Resume::partner_unless_turn_room};
    // The priest's mourning has no hook, here or in the amulet and monster conclusions. Though he
    // is visitor 2, he speaks as 1, being alone.
    t.mourning[2] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {line(1, said(l::kGraceNo), {.ms = 2000, .slot = 0, .wrap = 0}),
                               line(1, said(l::kProveCourage), {.ms = 4000, .slot = 0, .wrap = kBubbleWrap})},
                     .facing = Resume::room};

    auto& a = w.amulet;
    a.lone[1] = lone_amulets(1);
    a.lone[2] = lone_amulets(2);
    a.by_count[2][kFirstAmulet] = {line(1, said(l::kLookAmulet), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                   line(2, said(l::kIWill), kPlainLine),
                                   attack()};
    a.by_count[2][kLaterAmulet] = {line(2, said(l::kWeaken), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};

    // Sets the lines alone and leaves the entry's other fields as joined_pair made them.
    w.amulet_conclusion.mourning[1].lines = {resurrection_hook(),
                                             line(1, said(l::kApologyBury), {.ms = 4500, .slot = 0, .wrap = kBubbleWrap})};
    w.amulet_conclusion.mourning[2].lines = {line(1, said(l::kCallGrace), {.ms = 4500, .slot = 0, .wrap = kBubbleWrap})};

    auto& mc = w.monster_conclusion;
    mc.pair_talk = {line(2, said(l::kNearlyKilled), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                    line(1, said(l::kNonsense), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})};
    mc.mourning[1] = {resurrection_hook(), line(1, said(l::kApologyBury), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(l::kCallGrace), {.ms = 4000, .slot = 0, .wrap = kBubbleWrap})};
    return w;
}

OneOneWaveData make_wave_4() {
    OneOneWaveData w;
    w.joined = joined();
    w.groups[1] = alone(1);
    w.groups[2] = alone(2);
    // Runs once joined and both groups are in. The settings below come after it, so they have the
    // last word on locked_door, join and crazy_battle.
    groups_of_one(w);
    w.locked_door[1].line = {l::kLockedHigh, 3500, 0};
    w.locked_door[2].line = {l::kLockedPriest, 3500, 0};
    JoinSpec& j = w.join;
    j.runner_kneels_at_body = true;
    j.all_alive = {line(2, said(l::kFoundYou), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                   line(1, said(l::kStayTogether), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap})};
    // As in the high priest's mournings, the hook comes before the apology, which already speaks
    // of a burial.
    j.none_alive = {resurrection_hook(), line(1, said(l::kApologyBury), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    w.crazy_battle.cry[1] = {l::kWhatEvil, 1400, 0};
    return w;
}

}  // namespace

const OneOneWaveData& wave_4() {
    // Built on the first call and kept until the program ends, so the reference given out stays
    // valid and every caller shares the same data.
    static const OneOneWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_14
