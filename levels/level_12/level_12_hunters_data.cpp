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
constexpr double kWrap = 240;


// A hunter alone in his group: his trap lines, his amulet line, his cry at
// the monster and his shrug after it.
SingleHandlersSpec hunter(int v) {
    const bool west = v == 1;
    TrapChains c{};
    if (west) {
        c[kFirstOrdinary] = concat({{door(), line(1, said(l::kBegun))}, spring()});
        c[kLaterOrdinary] = concat({{door(), line(1, said(l::kShowYourself))}, spring()});
        c[kFirstHarvest] = {door(), line(1, said(l::kDemonsWork)), strike(), harvest_seen()};
    } else {
        c[kFirstOrdinary] = concat({{door(), line(1, said(l::kIsThisIt))}, spring()});
        c[kLaterOrdinary] = concat({{door(), pause(), line(1, said(l::kReady))}, spring()});
        c[kFirstHarvest] = {door(), line(1, said(l::kInsane)), strike(), harvest_seen()};
    }
    c[kLaterHarvest] = {door(), strike()};
    const Beat amulet = west ? line(1, said(l::kAmuletV1)) : line(1, said(l::kAmuletV2), 3500, 0, kWrap);
    return one_apart(v, {.traps = c,
                         .amulets = {Chain{amulet, attack()}, Chain{attack()}},
                         .cry = said(west ? l::kPet : l::kAMonster),
                         .pose = west ? Seq::Standby : Seq::Attack,
                         .trap_first_end = {west ? line(1, said(l::kQuiteSomething)) : line(1, said(l::kTough), 5500)},
                         .monster_end = {line(1, said(west ? l::kScratches : l::kWhatAMonster))},
                         .shout = said(west ? l::kDidIt : l::kBestOfEast),
                         .shout_wrap = west ? 0 : kWrap});
}

PairWaveData joined() {
    PairWaveData w =
        joined_pair({Say{}, said(l::kPet), said(l::kAMonster)}, {Say{}, said(l::kDidIt), said(l::kBestOfEast)});

    auto& r = w.trap_reaction;
    auto& east = r.lone[2];
    east[kFirstOrdinary] = concat({{door(), line(1, said(l::kIsThisIt))}, spring()});
    east[kLaterOrdinary] = concat({{door(), line(1, said(l::kReady))}, spring()});
    east[kFirstHarvest] = {door(), line(1, said(l::kInsane)), strike(), harvest_seen()};
    east[kLaterHarvest] = {door(), pause(), strike()};
    auto& west = r.lone[1];
    west[kFirstOrdinary] = concat({{door(), line(1, said(l::kBegun))}, spring()});
    west[kLaterOrdinary] = concat({{door(), pause(), line(1, said(l::kShowYourself))}, spring()});
    west[kFirstHarvest] = {door(), line(1, said(l::kDemonsWork), 3500, 0, kWrap), strike(), harvest_seen()};
    west[kLaterHarvest] = {door(), pause(), strike()};
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] =
        concat({{line(1, said(l::kNoPlace), 3500, 2), door(), line(2, said(l::kWatch), 3500, 1, kWrap)}, spring()});
    pair[kLaterOrdinary] = concat({{door(), pause(), line(1, said(l::kHide))}, spring()});
    pair[kFirstHarvest] = {line(2, said(l::kHorrific)), door(), line(1, said(l::kHereItComes)), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), strike()};

    auto& t = w.trap_conclusion;
    t.first_talk = {line(1, said(l::kGivingUp)), line(2, said(l::kNever)), line(1, said(l::kHowFar), 4000)};
    t.later_talk = {line(1, said(l::kGroan), 2000)};
    t.mourning[1] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {line(1, said(l::kNoStrength), 3500, 0, kWrap), line(1, said(l::kBeastEast), 3500, 0, kWrap)},
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {line(1, said(l::kFool), 2000), line(1, said(l::kNextLife), 4000, 0, kWrap)},
                     .facing = Resume::room};

    auto& a = w.amulet;
    a.lone[2][kFirstAmulet] = {line(1, said(l::kAmuletV2), 3500, 0, kWrap), attack()};
    a.lone[2][kLaterAmulet] = {attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletV1)), attack()};
    a.lone[1][kLaterAmulet] = {attack()};
    a.by_count[2][kFirstAmulet] = {line(1, said(l::kStandBack), 3500, 0, kWrap),
                                   line(2, said(l::kLackPower), 3500, 1, kWrap), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    w.amulet_conclusion.mourning[1].lines = {line(1, said(l::kLaughOverBody), 4500, 0, kWrap)};
    w.amulet_conclusion.mourning[2].lines = {line(1, said(l::kFoolNextLife), 4500, 0, kWrap)};

    auto& mc = w.monster_conclusion;
    mc.pair_talk = {line(2, said(l::kGotIt), 3500, 1), line(1, said(l::kFinalBlow), 3500, 1, kWrap),
                    line(2, said(l::kBigMouth), 3500, 1)};
    mc.mourning[1] = {line(1, said(l::kLaughOverBody), 3500, 0, kWrap)};
    mc.mourning[2] = {line(1, said(l::kFoolNextLife), 4000, 0, kWrap)};
    return w;
}

OneOneWaveData make_wave_3() {
    OneOneWaveData w;
    w.joined = joined();
    w.groups[1] = hunter(1);
    w.groups[2] = hunter(2);
    groups_of_one(w);
    w.locked_door[1].line = said(l::kOpenUp);
    w.locked_door[1].wrap = kWrap;
    w.locked_door[2].line = said(l::kSomethingInside);
    JoinSpec& j = w.join;
    for (size_t k = 0; k < l::kReunion.size(); ++k)
        j.all_alive.push_back(line(k % 2 == 0 ? 2 : 1, said(l::kReunion[k]), 3500, 2, k == 1 ? 0 : kWrap));
    j.none_alive = {line(1, said(l::kLaughOverBody), 3500, 0, kWrap)};
    w.crazy_battle.cry[1] = said(l::kWhatAreYouDoing);
    return w;
}

}  // namespace

const OneOneWaveData& wave_3() {
    static const OneOneWaveData w = make_wave_3();
    return w;
}

}  // namespace castle::level_12
