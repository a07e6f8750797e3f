// Waves 3 and 4, two visitors each: the hunter (visitor 1) and his dog
// (visitor 2), which sniffs out traps and bodies and only barks and growls;
// the nobleman (visitor 1) back with his lady (visitor 2). In the chains
// role 1 is the lead: the lone survivor, or visitor 1 while both live;
// "{r}" is role r's name. The hunter and the lady speak by personality as
// level 1's pairs do.
#include "levels/level_2/level_2_handler_data.h"
#include "levels/level_2/level_2_lines.h"

namespace castle::level_2 {

namespace {

using namespace family;
// What both pairs share: the approach, how the conclusions hand them back,
// the alarm and the game over.
PairWaveData pair_wave() {
    // Returned by value, so each wave fills a copy of its own. A change here reaches both pairs;
    // what suits only one of them belongs in its make_wave function.
    PairWaveData w;
    w.trap_reaction.approach = pair_approach();
    w.amulet.approach = pair_approach();
    // After a trap a living pair talks, after an amulet it does not. Both waves therefore fill
    // first_talk, later_talk and lone_talk for the trap conclusion, but only the mourning for the
    // amulet's.
    w.trap_conclusion.both_talk = true;
    w.amulet_conclusion.both_talk = false;
    w.amulet_conclusion.lone_by_service = true;
    w.amulet_conclusion.ease = true;
    // members and pose go by visitor number, counted from 1, not by the role numbers used in the
    // chains. The cries and shouts that belong to these members are left to each wave, which has
    // to set both index 1 and index 2.
    w.monster_alarm.members = {1, 2};
    w.monster_alarm.pose[1] = Seq::Standby;
    w.monster_alarm.pose[2] = Seq::Standby;
    w.monster_conclusion.n = 2;
    w.game_over.members = {1, 2};
    w.game_over.dead_to_front = true;
    return w;
}

// A survivor by its partner's body: it kneels and says its lines (cast
// {survivor, dead}), then takes the facing given.
Mourning kneeling(bool stress_increase, Chain lines, Resume facing) {
    // The lines come in by value, so a braced list at the call builds the chain and the move
    // passes it on without another copy. The designators have to keep the order in which Mourning
    // declares its fields.
    return {.kneel = true, .stress_increase = stress_increase, .lines = std::move(lines), .facing = facing};
}

// ---------------------------------------------------------------- wave 3: the hunter and his dog

PairWaveData make_wave_3() {
    namespace l = level_2_lines::w3;
    // Below, the wave only adds chains, cries and shouts and leaves the shared settings as they
    // are. The short names for parts of w must stay references: with a plain auto the chains would
    // go into a copy and never reach w.
    PairWaveData w = pair_wave();

    // Both alive the dog has smelt the trap before the door shuts.
    auto& r = w.trap_reaction;
    // by_count goes by how many visitors live, lone by which one is left. With the hunter dead, a
    // later harvest trap has its chain in r.lone[2][kLaterHarvest], not in by_count, where only
    // index 2 is filled.
    auto& both = r.by_count[2];
    // Ordinary traps end in spring(), which is a chain of its own and so has to be joined on with
    // concat. Harvest traps end in strike(), a single step that fits straight into the braces.
    both[kFirstOrdinary] = concat({{line(2, said(l::kGrowl), kPlainLine),
                                    line(1, said(l::kTrapSmell), kPlainLine), door(),
                                    line(1, said(l::kTrapWarned), kPlainLine)},
                                   spring()});
    both[kLaterOrdinary] = concat({{line(2, said(l::kGrowlBark), kPlainLine), door(),
                                    line(1, said(l::kTrapStayClose), kPlainLine)}, spring()});
    // The first harvest chains of both waves close with harvest_seen(), after the strike; the
    // later ones leave it out. A new first harvest chain needs it in the same place.
    both[kFirstHarvest] = {line(2, said(l::kBarks), kPlainLine),
                           line(1, said(l::kTrapBodies), kPlainLine), door(),
                           line(1, said(l::kTrapHeart), kPlainLine), strike(), harvest_seen()};
    // Nobody speaks once the door is shut here, so a pause keeps the blow from following straight
    // on the door.
    both[kLaterHarvest] = {line(2, said(l::kGrowl), kPlainLine), door(), pause(), strike()};
    auto& hunter = r.lone[1];
    // With no dog to smell an ordinary trap, the door comes first and the hunter speaks only
    // afterwards.
    hunter[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapHunterFirst), kPlainLine)},
                                     spring()});
    hunter[kLaterOrdinary] = concat({{door(), pause(),
                                      line(1, said(l::kTrapHunterLater), kPlainLine)},
                                      spring()});
    // The first harvest trap is the one case where the lone hunter speaks before the door as well
    // as after it.
    hunter[kFirstHarvest] = {line(1, said(l::kTrapHunterHarvest), kPlainLine), door(),
                             line(1, said(l::kTrapHunterHarvestDoor), kPlainLine),
                             strike(), harvest_seen()};
    hunter[kLaterHarvest] = {door(), pause(),
                             line(1, said(l::kTrapHunterLaterHarvest), kPlainLine), strike()};
    // The dog alone still smells it first, and barks at the shut door.
    auto& dog = r.lone[2];
    // Alone, the dog leads, so his lines are line(1, ...) although he is visitor 2 and sits at
    // lone[2]. Role 2 has nobody to speak it in a lone chain.
    dog[kFirstOrdinary] = concat({{line(1, said(l::kGrowl), kPlainLine), door(),
                                   line(1, said(l::kBarks), kPlainLine)}, spring()});
    // From the second trap on the door comes first for the lone dog too; only his two first-time
    // chains open with his voice.
    dog[kLaterOrdinary] = concat({{door(), line(1, said(l::kGrowlBark), kPlainLine)},
                                  spring()});
    dog[kFirstHarvest] = {line(1, said(l::kBarks), kPlainLine), door(),
                          line(1, said(l::kAngry), kPlainLine), strike(), harvest_seen()};
    dog[kLaterHarvest] = {door(), line(1, said(l::kGrowl), kPlainLine), strike()};

    auto& t = w.trap_conclusion;
    // The number given to keyed_by is the role whose personality picks the text, so it has to
    // match the speaker: 1 goes with line(1, ...). said() takes no role, and nobody's personality
    // bears on it. Where a slot is given in these talks it is the role less one: role 1 has slot
    // 0, role 2 slot 1.
    t.first_talk = {line(1, keyed_by(l::kTrapAfter, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                    line(2, said(l::kBark), {.ms = 2000, .slot = 1, .wrap = 0}),
                    line(1, said(l::kGoodBoy), kPlainLine)};
    t.later_talk = {line(1, said(l::kTrapAgain), {.ms = 2000, .slot = 0, .wrap = 0})};
    t.lone_talk[1] = {line(1, keyed_by(l::kHunterGoesOn, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    t.lone_talk[2] = {line(1, said(l::kGrowl), {.ms = 2000, .slot = 0, .wrap = 0})};
    // mourning goes by the survivor: index 1 is the hunter beside the dead dog. He is role 1 and
    // speaks both lines; "{2}" in them would be the dog's name. The first argument raises stress
    // only for this pair's trap deaths; the amulet's and all of wave 4's pass false.
    t.mourning[1] = kneeling(true, {line(1, keyed_by(l::kHunterMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                                    line(1, said(l::kHunterVow), {.ms = 4000, .slot = 0, .wrap = 0})},
                             Resume::partner_unless_turn_room);
    // The dog says the same two lines, with the same times, as after an amulet death. What differs
    // is the stress, raised only here, and the facing: room here, keep there.
    t.mourning[2] = kneeling(true, {line(1, said(l::kAsking), {.ms = 2000, .slot = 0, .wrap = 0}),
                                    line(1, said(l::kAskingAgain), {.ms = 3000, .slot = 0, .wrap = 0})},
                             Resume::room);

    auto& a = w.amulet;
    // Each amulet chain in both waves closes with attack(), whoever is alive; the lines before it
    // are all that changes.
    a.by_count[2][kFirstAmulet] = {line(2, said(l::kGrowl), kPlainLine),
                                   line(1, said(l::kAmuletEasy), kPlainLine),
                                   line(1, said(l::kAmuletBreak), kPlainLine), attack()};
    a.by_count[2][kLaterAmulet] = {line(2, said(l::kBark), kPlainLine), attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletHunterFirst), kPlainLine), attack()};
    a.lone[1][kLaterAmulet] = {line(1, said(l::kAmuletHunterLater), kPlainLine), attack()};
    a.lone[2][kFirstAmulet] = {line(1, said(l::kGrowlBark), kPlainLine), attack()};
    a.lone[2][kLaterAmulet] = {line(1, said(l::kGrowl), kPlainLine), attack()};

    auto& ac = w.amulet_conclusion;
    ac.mourning[1] = kneeling(false, {line(1, said(l::kAmuletWhat), {.ms = 2000, .slot = 0, .wrap = 0}),
                                      line(1, said(l::kAmuletHold), {.ms = 4000, .slot = 0, .wrap = 0})},
                              Resume::partner_unless_turn_room);
    ac.mourning[2] = kneeling(false, {line(1, said(l::kAsking), {.ms = 2000, .slot = 0, .wrap = 0}),
                                      line(1, said(l::kAskingAgain), {.ms = 3000, .slot = 0, .wrap = 0})},
                              Resume::keep);

    // A cry is not a line() step but a text with two numbers, stored under the visitor's own
    // number. The hunter's text depends on his personality, the dog's is the same each time.
    w.monster_alarm.cry[1] = {keyed_by(l::kHunterCry, 1), 1400, 0};
    w.monster_alarm.cry[2] = {l::kAngry, 1400, 0};

    auto& mc = w.monster_conclusion;
    // Both have survived here, so the dog is back to role 2, unlike in his lone talks.
    mc.pair_talk = {line(1, keyed_by(l::kHunterFought, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                    line(2, said(l::kBarks), {.ms = 2000, .slot = 1, .wrap = 0}),
                    line(1, said(l::kSawItFirst), kPlainLine)};
    // These are bare lines, not built by kneeling(): the kneel, the stress flag and the facing
    // cannot be set for a monster's victim from here.
    mc.mourning[1] = {line(1, keyed_by(l::kHunterMournsMonster, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                      line(1, said(l::kFarewell), {.ms = 4000, .slot = 0, .wrap = 0})};
    mc.mourning[2] = {line(1, said(l::kAskingAgain), {.ms = 2000, .slot = 0, .wrap = 0}),
                      line(1, said(l::kLowGrowl), {.ms = 3000, .slot = 0, .wrap = 0})};
    mc.lone_talk[1] = {line(1, keyed_by(l::kHunterAlone, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    mc.lone_talk[2] = {line(1, said(l::kAngry), {.ms = 2000, .slot = 0, .wrap = 0})};

    w.game_over.shout[1] = {l::kGameOverHunter, 1000, 0};
    w.game_over.shout[2] = {l::kBarks, 1000, 0};
    return w;
}

// ---------------------------------------------------------------- wave 4: the nobleman and his lady

PairWaveData make_wave_4() {
    namespace l = level_2_lines::w4;
    PairWaveData w = pair_wave();

    auto& r = w.trap_reaction;
    auto& both = r.by_count[2];
    // At a first trap of either kind the lady speaks first, as role 2, and the nobleman answers
    // before the door shuts. At later ones the door comes first and only he speaks.
    both[kFirstOrdinary] = concat({{line(2, said(l::kTrapOrnament), kPlainLine),
                                    line(1, said(l::kTrapDontTouch), kPlainLine), door(),
                                    line(1, said(l::kTrapLocked), kPlainLine)},
                                   spring()});
    both[kLaterOrdinary] = concat({{door(), pause(),
                                    line(1, said(l::kTrapStandBack), kPlainLine)}, spring()});
    both[kFirstHarvest] = {line(2, said(l::kTrapSouls), kPlainLine),
                           line(1, said(l::kTrapServants), kPlainLine), door(),
                           line(1, said(l::kTrapStrike), kPlainLine), strike(), harvest_seen()};
    // Two pauses: the first holds the silence after the door, the second sets his words apart from
    // the blow.
    both[kLaterHarvest] = {door(), pause(), line(1, said(l::kTrapButchery), kPlainLine),
                           pause(), strike()};
    auto& noble = r.lone[1];
    noble[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapNobleFirst), kPlainLine)},
                                    spring()});
    noble[kLaterOrdinary] = concat({{door(), pause(),
                                     line(1, said(l::kTrapNobleLater), kPlainLine)}, spring()});
    noble[kFirstHarvest] = {line(1, said(l::kTrapNobleHarvest), kPlainLine), door(),
                            line(1, said(l::kTrapNobleHarvestDoor), kPlainLine),
                            strike(), harvest_seen()};
    noble[kLaterHarvest] = {door(), pause(),
                            line(1, said(l::kTrapNobleLaterHarvest), kPlainLine), strike()};
    auto& lady = r.lone[2];
    // The lone lady is role 1. At a first trap she speaks on both sides of the door, at a later
    // one only after it.
    lady[kFirstOrdinary] = concat({{line(1, said(l::kTrapLadyFirst), kPlainLine), door(),
                                    line(1, said(l::kTrapLadyFirstDoor), kPlainLine)},
                                   spring()});
    lady[kLaterOrdinary] = concat({{door(), line(1, said(l::kTrapLadyLater), kPlainLine)},
                                   spring()});
    lady[kFirstHarvest] = {line(1, said(l::kTrapLadyHarvest), kPlainLine), door(),
                           line(1, said(l::kTrapLadyHarvestDoor), kPlainLine),
                           strike(), harvest_seen()};
    lady[kLaterHarvest] = {door(), line(1, said(l::kTrapLadyLaterHarvest), kPlainLine),
                           strike()};

    auto& t = w.trap_conclusion;
    // The lady is role 2 while both live, so her text is keyed by 2. In lone_talk[2] below she is
    // role 1 and keyed by 1; the key has to change with the role, or it would no longer point at
    // her.
    t.first_talk = {line(1, said(l::kHurt), {.ms = 2000, .slot = 0, .wrap = 0}),
                    line(2, keyed_by(l::kLadyAfterTrap, 2), {.ms = 2000, .slot = 1, .wrap = 0}),
                    line(1, said(l::kMaster), {.ms = 4000, .slot = 0, .wrap = 0})};
    t.later_talk = {line(1, said(l::kStayClose), {.ms = 2000, .slot = 0, .wrap = 0})};
    t.lone_talk[1] = {line(1, said(l::kNobleGoesOn), {.ms = 2000, .slot = 0, .wrap = 0})};
    t.lone_talk[2] = {line(1, keyed_by(l::kLadyGoesOn, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    t.mourning[1] = kneeling(false, {line(1, said(l::kNobleMourns), {.ms = 2000, .slot = 0, .wrap = 0}),
                                     line(1, said(l::kNobleVow), {.ms = 4000, .slot = 0, .wrap = 0})},
                             Resume::partner_unless_turn_room);
    // Role 1 is the lady here and role 2 the dead nobleman, so her first line is keyed by 1. The
    // vow after it is fixed.
    t.mourning[2] = kneeling(false, {line(1, keyed_by(l::kLadyMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                                     line(1, said(l::kLadyVow), {.ms = 4000, .slot = 0, .wrap = 0})},
                             Resume::room);

    auto& a = w.amulet;
    a.by_count[2][kFirstAmulet] = {line(2, said(l::kAmuletBeautiful), kPlainLine),
                                   line(1, said(l::kAmuletStandBack), kPlainLine), attack()};
    a.by_count[2][kLaterAmulet] = {line(1, said(l::kAmuletAnother), kPlainLine), attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletNobleFirst), kPlainLine), attack()};
    a.lone[1][kLaterAmulet] = {line(1, said(l::kAmuletNobleLater), kPlainLine), attack()};
    a.lone[2][kFirstAmulet] = {line(1, said(l::kAmuletLadyFirst), kPlainLine), attack()};
    a.lone[2][kLaterAmulet] = {line(1, said(l::kAmuletLadyLater), kPlainLine), attack()};

    auto& ac = w.amulet_conclusion;
    ac.mourning[1] = kneeling(false, {line(1, said(l::kAmuletNobleAsks), {.ms = 2000, .slot = 0, .wrap = 0}),
                                      line(1, said(l::kAmuletNobleHold), {.ms = 4000, .slot = 0, .wrap = 0})},
                              Resume::partner_unless_turn_room);
    // As with the dog, visitor 2 keeps the facing she has after an amulet death but turns to the
    // room after a trap death, while visitor 1 gets the same facing rule in both cases.
    ac.mourning[2] = kneeling(false, {line(1, said(l::kAmuletLadyAsks), {.ms = 2000, .slot = 0, .wrap = 0}),
                                      line(1, said(l::kAmuletLadyHold), {.ms = 4000, .slot = 0, .wrap = 0})},
                              Resume::keep);

    // The nobleman's set-up lists a single personality, so one fixed cry is enough for him; the
    // lady's is picked by hers.
    w.monster_alarm.cry[1] = {l::kNobleCry, 1400, 0};
    w.monster_alarm.cry[2] = {keyed_by(l::kLadyCry, 1), 1400, 0};

    auto& mc = w.monster_conclusion;
    mc.pair_talk = {line(1, said(l::kHurt), {.ms = 2000, .slot = 0, .wrap = 0}),
                    line(2, keyed_by(l::kLadyFought, 2), {.ms = 2000, .slot = 1, .wrap = 0}),
                    line(1, said(l::kSameBeast), {.ms = 4000, .slot = 0, .wrap = 0})};
    mc.mourning[1] = {line(1, said(l::kNobleMournsMonster), {.ms = 2000, .slot = 0, .wrap = 0}),
                      line(1, said(l::kNobleOath), {.ms = 4000, .slot = 0, .wrap = 0})};
    mc.mourning[2] = {line(1, keyed_by(l::kLadyMournsMonster, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                      line(1, said(l::kLadyRevenge), {.ms = 4000, .slot = 0, .wrap = 0})};
    mc.lone_talk[1] = {line(1, said(l::kNobleAlone), {.ms = 2000, .slot = 0, .wrap = 0})};
    mc.lone_talk[2] = {line(1, keyed_by(l::kLadyAlone, 1), {.ms = 2000, .slot = 0, .wrap = 0})};

    // shout counts visitors from 1, kGameOver counts from 0: visitor 1 takes entry 0 and visitor 2
    // entry 1.
    w.game_over.shout[1] = {l::kGameOver[0], 1000, 0};
    w.game_over.shout[2] = {l::kGameOver[1], 1000, 0};
    return w;
}

}  // namespace

// The table is built on the first call and kept; later calls return the same object. It is const
// and shared, so anything that changes during play has to be stored elsewhere.
const PairWaveData& wave_3_data() {
    static const PairWaveData w = make_wave_3();
    return w;
}

// A separate static from wave 3's, so asking for one wave's data does not build the other's.
const PairWaveData& wave_4_data() {
    static const PairWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_2
