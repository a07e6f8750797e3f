// Wave 3: two rival demon hunters, each a group of one while they race
// apart (visitor 1 from the West, visitor 2 from the East), one pair once
// they meet.
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_lines.h"

namespace castle::level_12 {

namespace {

using namespace family;
namespace lines = level_12_lines;
namespace l = lines::w3;
// The wrap of 0 for lines and Told entries here; kBubbleWrap is the other value used.
constexpr double kNone = 0;
constexpr int kOwn = 0;  // the chain's own slot: its lead's

// The trap shows, the members come to the front; a second later its room
// is at work and they strike.
Chain spring_now() { return {reveal(), pause(1000, kOwn), trap_room(), strike()}; }

// A hunter alone in his group: his trap lines, his amulet line, his cry at
// the monster and his shrug after it; every line in his own slot.
SingleHandlersSpec hunter(int v) {
    // A v other than 1 is treated as the eastern hunter; make_wave_3 passes 1 and 2.
    const bool west = v == 1;
    TrapChains c{};
    if (west) {
        // concat joins the spoken opening to the shared ending, which gives door, line, reveal, a
        // pause of 1000 ms, trap room and strike, in that order.
        c[kFirstOrdinary] = concat({{door(), line(1, said(l::kBegun), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                    spring_now()});
        c[kLaterOrdinary] = concat({{door(),
                                     line(1, said(l::kShowYourself), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                     spring_now()});
        // The harvest chains do not use spring_now(), so they have no reveal or trap room: the
        // strike follows the line directly and harvest_seen() comes last.
        c[kFirstHarvest] = {door(), line(1, said(l::kDemonsWork), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                            harvest_seen()};
    } else {
        c[kFirstOrdinary] = concat({{door(), line(1, said(l::kIsThisIt), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                    spring_now()});
        // The East waits 1000 ms after the door before this line; the West's later trap above has
        // no such pause.
        c[kLaterOrdinary] =
            concat({{door(), pause(1000, kOwn), line(1, said(l::kReady), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                    spring_now()});
        c[kFirstHarvest] = {door(), line(1, said(l::kInsane), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                            harvest_seen()};
    }
    // Shared by both hunters: a later harvest has neither a line nor harvest_seen().
    c[kLaterHarvest] = {door(), strike()};
    // Used for the first amulet; the second chain passed below is a bare attack().
    const Beat amulet =
        west ? line(1, said(l::kAmuletV1), {.ms = 3500, .slot = kOwn, .wrap = kNone}) : line(1, said(l::kAmuletV2), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap});
    SingleHandlersSpec w =
        one_apart(v, {.traps = c,
                      .amulets = {Chain{amulet, attack()}, Chain{attack()}},
                      .cry = Told(west ? l::kPet : l::kAMonster, 1500, kNone),
                      .pose = west ? Seq::Standby : Seq::Attack,
                      .trap_first_end = {west ? line(1, said(l::kQuiteSomething), {.ms = 3500, .slot = kOwn, .wrap = kNone})
                                              : line(1, said(l::kTough), {.ms = 5500, .slot = kOwn, .wrap = kNone})},
                      .monster_end = {line(1, said(west ? l::kScratches : l::kWhatAMonster), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                      .shout = Told(west ? l::kDidIt : l::kBestOfEast, 1000, west ? kNone : kBubbleWrap)});
    return w;
}

// Starts from what joined_pair makes of the two cries and two shouts, then overwrites the parts
// set below. Entry 0 of each list is a blank, so that entries 1 and 2 match the hunters' numbers.
PairWaveData joined() {
    // The East's boast is the longer.
    PairWaveData w = joined_pair({Told{}, Told(l::kPet, 1400, kNone), Told(l::kAMonster, 1400, kNone)},
                                 {Told{}, Told(l::kDidIt, 1000, kNone), Told(l::kBestOfEast, 1000, kBubbleWrap)});

    // This and the names like it below must stay references: a plain auto would copy the table,
    // and the chains set through it would not reach w.
    auto& r = w.trap_reaction;
    // The chains for when visitor 2 is the one left. line(1, ...) in them still means him, as the
    // number is a speaker's place among those taking part and not his visitor number.
    auto& east = r.lone[2];
    east[kFirstOrdinary] = concat({{door(), line(1, said(l::kIsThisIt), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                   spring_now()});
    // No pause stands before this line, though hunter(2) has one. lone[1] below is the reverse,
    // with a pause where hunter(1) has none.
    east[kLaterOrdinary] = concat({{door(), line(1, said(l::kReady), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                   spring_now()});
    east[kFirstHarvest] = {door(), line(1, said(l::kInsane), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                           harvest_seen()};
    // Waits 1000 ms between door and strike, as the other later harvests of the joined pair do; a
    // hunter still apart strikes straight after the door.
    east[kLaterHarvest] = {door(), pause(1000, kOwn), strike()};
    auto& west = r.lone[1];
    west[kFirstOrdinary] = concat({{door(), line(1, said(l::kBegun), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                   spring_now()});
    west[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn), line(1, said(l::kShowYourself), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                spring_now()});
    west[kFirstHarvest] = {door(), line(1, said(l::kDemonsWork), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), strike(),
                           harvest_seen()};
    west[kLaterHarvest] = {door(), pause(1000, kOwn), strike()};
    auto& pair = r.by_count[2];
    // The first speaker comes before door() and uses slot 2, the second comes after it in slot 1,
    // and then the shared ending runs.
    pair[kFirstOrdinary] = concat(
        {{line(1, said(l::kNoPlace), {.ms = 3500, .slot = 2, .wrap = kNone}), door(),
          line(2, said(l::kWatch), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}, spring_now()});
    pair[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn), line(1, said(l::kHide), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                spring_now()});
    // The order of speakers is turned round here: the second speaks before door() and the first
    // after it.
    pair[kFirstHarvest] = {line(2, said(l::kHorrific), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                           line(1, said(l::kHereItComes), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, kOwn), strike()};

    auto& t = w.trap_conclusion;
    t.lone_keeps_sequence = true;  // as the two-visitor waves: a survivor alone walks on still striking
    t.first_talk = {line(1, said(l::kGivingUp), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                    line(2, said(l::kNever), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                    line(1, said(l::kHowFar), {.ms = 4000, .slot = kOwn, .wrap = kNone})};
    t.later_talk = {line(1, said(l::kGroan), {.ms = 2000, .slot = kOwn, .wrap = kNone})};
    // Both mourning entries kneel and raise stress. They differ in their lines and in facing,
    // which is partner_unless_turn_room here and room for entry 2.
    t.mourning[1] = {
        .kneel = true,
        .stress_increase = true,
        .lines = {line(1, said(l::kNoStrength), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                  line(1, said(l::kBeastEast), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})},
        .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {
        .kneel = true,
        .stress_increase = true,
        .lines = {line(1, said(l::kFool), {.ms = 2000, .slot = kOwn, .wrap = kNone}),
                  line(1, said(l::kNextLife), {.ms = 4000, .slot = kOwn, .wrap = kBubbleWrap})},
        .facing = Resume::room};

    // The chains are filed by who is left, or by a count of two, and then by first or later
    // amulet; each later one is a bare attack().
    auto& a = w.amulet;
    a.lone[2][kFirstAmulet] = {line(1, said(l::kAmuletV2), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    a.lone[2][kLaterAmulet] = {attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletV1), {.ms = 3500, .slot = kOwn, .wrap = kNone}), attack()};
    a.lone[1][kLaterAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {line(1, said(l::kStandBack), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                                   line(2, said(l::kLackPower), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    // Just the lines are replaced, so the other mourning settings keep what joined_pair gave them;
    // the trap mourning above replaces each entry whole.
    w.amulet_conclusion.mourning[1].lines = {line(1, said(l::kLaughOverBody), {.ms = 4500, .slot = kOwn, .wrap = kBubbleWrap})};
    w.amulet_conclusion.mourning[2].lines = {line(1, said(l::kFoolNextLife), {.ms = 4500, .slot = kOwn, .wrap = kBubbleWrap})};

    auto& mc = w.monster_conclusion;
    mc.pair_talk = {line(2, said(l::kGotIt), {.ms = 3500, .slot = 1, .wrap = kNone}),
                    line(1, said(l::kFinalBlow), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                    line(2, said(l::kBigMouth), {.ms = 3500, .slot = 1, .wrap = kNone})};
    // The same two texts as after an amulet, but for 3500 and 4000 ms instead of 4500.
    mc.mourning[1] = {line(1, said(l::kLaughOverBody), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(l::kFoolNextLife), {.ms = 4000, .slot = kOwn, .wrap = kBubbleWrap})};
    return w;
}

OneOneWaveData make_wave_3() {
    OneOneWaveData w;
    w.joined = joined();
    w.groups[1] = hunter(1);
    w.groups[2] = hunter(2);
    // Called once the joined pair and both groups are filled in. The locked-door lines, the join
    // talk and the crazy cry are set after it, so they stand whatever it writes.
    groups_of_one(w);
    w.locked_door[1].line = Told(l::kOpenUp, 3500, kBubbleWrap);
    w.locked_door[2].line = Told(l::kSomethingInside, 3500, kNone);
    JoinSpec& j = w.join;
    // Speakers alternate, starting with visitor 2: k = 0 gives 2, k = 1 gives 1, k = 2 gives 2
    // again. The line at k = 1 is the one that takes kNone as its wrap.
    for (size_t k = 0; k < l::kReunion.size(); ++k)
        j.all_alive.push_back(line(k % 2 == 0 ? 2 : 1, said(l::kReunion[k]), {.ms = 3500, .slot = 2, .wrap = k == 1 ? kNone : kBubbleWrap}));
    j.none_alive = {line(1, said(l::kLaughOverBody), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})};
    // Entry 1 alone is given a cry here; the rest of crazy_battle is left as it was.
    w.crazy_battle.cry[1] = Told(l::kWhatAreYouDoing, 1400, kNone);
    return w;
}

}  // namespace

const OneOneWaveData& wave_3() {
    // Built on the first call, when make_wave_3 runs once; later calls return the same object.
    static const OneOneWaveData w = make_wave_3();
    return w;
}

}  // namespace castle::level_12
