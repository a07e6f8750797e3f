// Waves 1 and 2, two visitors each: the elder acolyte (visitor 1) and his
// little brother (visitor 2); two priests looking for them. In the chains
// role 1 is the lead: the lone survivor, or visitor 1 while both live.
#include "levels/level_12/level_12_handler_data.h"
#include "levels/level_12/level_12_lines.h"

namespace castle::level_12 {

namespace {

using namespace family;
namespace lines = level_12_lines;
// Wrap for text that must not break. When a line using it gets new words, check that they still
// fit the bubble in one piece, or switch it to kBubbleWrap.
constexpr double kNone = 0;
constexpr int kOwn = 0;  // the chain's own slot: its lead's

// The trap shows, the members come to the front; a second later, with
// `between` said, its room is at work and they strike.
Chain spring_with(Chain between = {}) {
    // With nothing between, the result has four steps: reveal, pause, trap_room, strike. With
    // three lines it has seven, the lines standing after the pause and before trap_room. The
    // ordinary trap chains of both waves end with this sequence; the harvest chains do not use it.
    Chain c = {reveal(), pause(1000, kOwn)};
    c.insert(c.end(), between.begin(), between.end());
    c.push_back(trap_room());
    c.push_back(strike());
    return c;
}

// A survivor's words at its partner's body (cast {survivor, dead}).
Chain mourner_says(const char* words, double ms) {
    // The survivor is role 1 whichever visitor he is, which is why one helper serves both. Only
    // words and time vary; slot and wrap are fixed, so a mourning text may be long.
    return {line(1, said(words), {.ms = ms, .slot = kOwn, .wrap = kBubbleWrap})};
}

// What both waves share: the approach, the mourners' facings, the alarm.
PairWaveData pair_wave() {
    // Both makers start from this value and fill in their own words. A change here reaches both
    // waves, while a setting made later in a maker changes that wave alone.
    PairWaveData w;
    w.trap_reaction.approach = pair_approach();
    w.amulet.approach = pair_approach();
    // A trap's survivor whose partner fell elsewhere walks on still striking.
    w.trap_conclusion.lone_keeps_sequence = true;
    // No shared talk after an amulet: for this conclusion the two waves supply mourning entries
    // and nothing for a pair still alive.
    w.amulet_conclusion.both_talk = false;
    w.amulet_conclusion.lone_by_service = true;
    w.amulet_conclusion.ease = true;
    // Visitor numbers, counted from 1. The pose and cry entries are indexed by the same numbers,
    // so a member added here needs both.
    w.monster_alarm.members = {1, 2};
    w.monster_alarm.pose[1] = Seq::Standby;
    w.monster_alarm.pose[2] = Seq::Standby;
    w.monster_alarm.guard_group = 2;
    w.monster_conclusion.n = 2;
    w.monster_conclusion.lone_stands = true;
    w.game_over.members = {1, 2};
    w.game_over.dead_to_front = true;
    return w;
}

// ---------------------------------------------------------------- wave 1: the acolyte brothers

PairWaveData make_wave_1() {
    namespace l = lines::w1;
    // Must come first: the settings below are written into this copy, and assigning the shared
    // value later would wipe them out.
    PairWaveData w = pair_wave();

    // The ampersand matters in these short names. Without it each would be a copy, and the chains
    // written through it would never reach w.
    auto& r = w.trap_reaction;
    // lone is indexed by the visitor who is left, not by role. The chains inside still say line(1,
    // ...), because the one left is the lead.
    auto& younger = r.lone[2];
    // concat takes a list of chains: the inner braces make the opening steps one chain and
    // spring_with supplies the next. Together they run door, words, reveal, a second's pause,
    // trap_room, strike.
    younger[kFirstOrdinary] = concat({{door(),
                                       line(1, said(l::kTrapV2First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})},
                                       spring_with()});
    younger[kLaterOrdinary] = concat({{door(),
                                       line(1, said(l::kTrapV2Later), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                       spring_with()});
    // Written out in full, as a harvest has no reveal, pause or trap_room here: he speaks, the
    // door shuts, he speaks again and strikes. harvest_seen ends the first-harvest chains and is
    // left out of the later ones.
    younger[kFirstHarvest] = {line(1, said(l::kTrapV2Harvest1), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                              line(1, said(l::kTrapV2Harvest2), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                              harvest_seen()};
    younger[kLaterHarvest] = {door(), line(1, said(l::kTrapV2LaterHarvest), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                              strike()};
    auto& elder = r.lone[1];
    // Same shape as his brother's first trap, but with an unwrapped line, so the elder's words
    // have less room.
    elder[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV1First), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                    spring_with()});
    // The elder takes a second after the door before he speaks, which the younger does not: 1000 +
    // 3500 + 1000 = 5500 ms written here, against 4500 for the younger.
    elder[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn), line(1, said(l::kTrapV1Later), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                spring_with()});
    elder[kFirstHarvest] = {line(1, said(l::kTrapV1Harvest1), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                            line(1, said(l::kTrapV1Despair), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                            harvest_seen()};
    elder[kLaterHarvest] = {door(), pause(1000, kOwn),
                            line(1, said(l::kTrapV1Despair), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike()};
    // by_count is indexed by how many are present, so this 2 means both brothers, whereas the 2 in
    // lone means the younger one. Roles 1 and 2 are now visitors 1 and 2.
    auto& pair = r.by_count[2];
    // The door shuts after the second line, the trap shows after the third
    // and works after the sixth.
    pair[kFirstOrdinary] = concat(
        {{line(2, said(l::kTrapPairChill), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
          line(1, said(l::kTrapPairNothing), {.ms = 3500, .slot = 2, .wrap = kNone}),
          door(), line(2, said(l::kTrapPairDoor), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
         spring_with({line(1, said(l::kTrapPairPray), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                      line(2, said(l::kTrapPairVile), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                      line(1, said(l::kTrapPairStrike), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})})});
    // The pause before the line comes from this chain and the one after the reveal from
    // spring_with, so the two waits are changed in different places.
    pair[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn),
                 line(2, said(l::kTrapPairLater), {.ms = 3500, .slot = kOwn, .wrap = kNone})}, spring_with()});
    pair[kFirstHarvest] = {line(2, said(l::kTrapPairHarvest1), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), door(),
                           line(1, said(l::kTrapPairHarvest2), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                           harvest_seen()};
    // Unlike the lone elder's later harvest, there is a further second between the words and the
    // strike: 5500 ms written in all, against his 4500.
    pair[kLaterHarvest] = {door(), pause(1000, kOwn),
                           line(2, said(l::kTrapPairLaterHarvest), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                           pause(1000, kOwn), strike()};

    auto& t = w.trap_conclusion;
    // Five lines with a written total of 21000 ms. The times are set line by line and do not
    // follow the length of the text: the short question kTrapGuide is held for 5000.
    t.first_talk = {line(2, said(l::kTrapEvil), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(1, said(l::kTrapDisbelief), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                    line(2, said(l::kTrapGuide), {.ms = 5000, .slot = kOwn, .wrap = kNone}),
                    line(1, said(l::kTrapCertain), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(2, said(l::kTrapAgree), {.ms = 5500, .slot = kOwn, .wrap = kBubbleWrap})};
    // Speaker and slot are separate settings: role 1 says this, yet it takes slot 2 and not the
    // chain's own. Changing the speaker does not move the slot.
    t.later_talk = {line(1, said(l::kTrapLater), {.ms = 2000, .slot = 2, .wrap = kNone})};
    // Indexed by the survivor. The elder stays on his feet after a trap, while his brother kneels,
    // and both entries raise the stress. The fields must keep this order, as designated
    // initialisers follow the declaration.
    t.mourning[1] = {.kneel = false, .stress_increase = true, .lines = mourner_says(l::kMournV1, 3500),
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true, .stress_increase = true, .lines = mourner_says(l::kMournV2, 2000),
                     .facing = Resume::room};

    auto& a = w.amulet;
    // attack() closes each amulet chain, after any words, so a line added behind it would come too
    // late to announce the blow.
    a.lone[2][kFirstAmulet] = {line(1, said(l::kAmuletV2First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    a.lone[2][kLaterAmulet] = {line(1, said(l::kAmuletV2Later), {.ms = 3500, .slot = kOwn, .wrap = kNone}), attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletV1First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    a.lone[1][kLaterAmulet] = {line(1, said(l::kAmuletV1Later), {.ms = 3500, .slot = kOwn, .wrap = kNone}), attack()};
    // Both are present, so role 2 can speak here. In the lone chains above there is just role 1 to
    // give lines to.
    a.by_count[2][kFirstAmulet] = {line(2, said(l::kAmuletPairWhat), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                   line(1, said(l::kAmuletPairCursed), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                                   line(2, said(l::kAmuletPairPry), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                   attack()};
    a.by_count[2][kLaterAmulet] = {line(2, said(l::kAmuletPairLater), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                   attack()};

    auto& ac = w.amulet_conclusion;
    // Differs from the mourning after a trap: here the elder kneels too, and neither entry raises
    // the stress. His facing rule is the same in both places.
    ac.mourning[1] = {.kneel = true, .stress_increase = false, .lines = mourner_says(l::kMournV1, 2000),
                      .facing = Resume::partner_unless_turn_room};
    // The younger keeps his facing here, where after a trap he is given Resume::room.
    ac.mourning[2] = {.kneel = true, .stress_increase = false, .lines = mourner_says(l::kMournV2, 2000),
                      .facing = Resume::keep};

    // One cry for each member named in pair_wave, both 1400 ms and unwrapped.
    w.monster_alarm.cry[1] = Told(l::kShoutV1, 1400, kNone);
    w.monster_alarm.cry[2] = Told(l::kShoutV2, 1400, kNone);

    auto& mc = w.monster_conclusion;
    // The second line takes slot 2 and the others the chain's own, so here, unlike in later_talk,
    // the slot matches the speaker.
    mc.pair_talk = {line(1, said(l::kReliefAsk), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                    line(2, said(l::kReliefScratch), {.ms = 3500, .slot = 2, .wrap = kNone}),
                    line(1, said(l::kReliefProof), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})};
    // These entries are bare chains, with no kneel, stress or facing to set. The line is built
    // like the one in mourner_says, so a change to that helper does not reach it.
    mc.mourning[1] = {line(1, said(l::kMournV1), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(l::kMournV2), {.ms = 4000, .slot = kOwn, .wrap = kBubbleWrap})};

    // The text array counts from 0 and the shouts from 1: kGameOver[0] goes to visitor 1,
    // kGameOver[1] to visitor 2.
    w.game_over.shout[1] = Told(l::kGameOver[0], 1000, kNone);
    w.game_over.shout[2] = Told(l::kGameOver[1], 1000, kNone);
    return w;
}

// ---------------------------------------------------------------- wave 2: the healing priests

PairWaveData make_wave_2() {
    namespace l = lines::w2;
    // Gets a fresh copy of the shared settings, so nothing that make_wave_1 wrote can show up
    // here.
    PairWaveData w = pair_wave();

    auto& r = w.trap_reaction;
    auto& second = r.lone[2];
    // The lone chains of this wave have the same steps and times as wave 1's and differ in their
    // words. A change of rhythm meant for both has to be made in both makers.
    second[kFirstOrdinary] = concat({{door(),
                                      line(1, said(l::kTrapV2First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap})},
                                      spring_with()});
    second[kLaterOrdinary] = concat({{door(),
                                      line(1, said(l::kTrapV2Later), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                      spring_with()});
    second[kFirstHarvest] = {line(1, said(l::kTrapV2Falter), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                             line(1, said(l::kTrapV2Protect), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                             harvest_seen()};
    // Repeats the second line of the first harvest, so what the later ones lose is the stammer
    // before the door and the closing harvest_seen.
    second[kLaterHarvest] = {door(), line(1, said(l::kTrapV2Protect), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                             strike()};
    auto& first = r.lone[1];
    first[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV1First), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                    spring_with()});
    // As with the elder acolyte, visitor 1 waits a second behind the shut door and visitor 2
    // speaks at once.
    first[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn), line(1, said(l::kTrapV1Later), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                spring_with()});
    first[kFirstHarvest] = {line(1, said(l::kTrapV1Murmur), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                            line(1, said(l::kTrapV1Cry), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                            harvest_seen()};
    first[kLaterHarvest] = {door(), pause(1000, kOwn),
                            line(1, said(l::kTrapV1Cry), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike()};
    auto& pair = r.by_count[2];
    // Three lines: the door shuts after the first, the trap works after the third.
    pair[kFirstOrdinary] = concat({{line(2, said(l::kTrapPairNoSign), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                                    door(),
                                    line(2, said(l::kTrapPairSpot), {.ms = 3500, .slot = kOwn, .wrap = kNone})},
                                   spring_with({line(1, said(l::kTrapPairHeart), {.ms = 3500, .slot = kOwn, .wrap = kNone})})});
    // Only role 2 speaks, though both are present; a pair chain need not give each of them a line.
    pair[kLaterOrdinary] =
        concat({{door(), pause(1000, kOwn),
                 line(2, said(l::kTrapPairLater), {.ms = 3500, .slot = kOwn, .wrap = kNone})}, spring_with()});
    pair[kFirstHarvest] = {line(2, said(l::kTrapPairHorror), {.ms = 3500, .slot = kOwn, .wrap = kNone}), door(),
                           line(1, said(l::kTrapPairLocking), {.ms = 3500, .slot = kOwn, .wrap = kNone}), strike(),
                           harvest_seen()};
    // The second pause holds back the strike after the prayer. Without it the blow would follow
    // the line directly, as in the lone chains.
    pair[kLaterHarvest] = {door(), pause(1000, kOwn),
                           line(2, said(l::kTrapPairGuide), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                           pause(1000, kOwn), strike()};

    auto& t = w.trap_conclusion;
    // Four lines, 3500 + 3500 + 5000 + 3500 = 15500 ms as written. Only the last is unwrapped, so
    // it is the one that has to stay short.
    t.first_talk = {line(2, said(l::kTrapCheck), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(1, said(l::kTrapUnhurt), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(2, said(l::kTrapDanger), {.ms = 5000, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(1, said(l::kTrapSearch), {.ms = 3500, .slot = kOwn, .wrap = kNone})};
    // Role 1 in slot 2 again, held for 2000 ms, as in wave 1.
    t.later_talk = {line(1, said(l::kTrapLater), {.ms = 2000, .slot = 2, .wrap = kNone})};
    // Same postures and facings as wave 1, but both texts are held for 4500 ms, where the
    // brothers' get 3500 and 2000.
    t.mourning[1] = {.kneel = false, .stress_increase = true, .lines = mourner_says(l::kMournV1, 4500),
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true, .stress_increase = true, .lines = mourner_says(l::kMournV2, 4500),
                     .facing = Resume::room};

    // Once an amulet has fallen they attack the next one without a word.
    auto& a = w.amulet;
    a.lone[2][kFirstAmulet] = {line(1, said(l::kAmuletV2First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    // Still a chain, with one step. Left empty, it would hold no attack at all.
    a.lone[2][kLaterAmulet] = {attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(l::kAmuletV1First), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    a.lone[1][kLaterAmulet] = {attack()};
    // One line for both: role 1 speaks, and a single attack() step follows, as in the lone chains.
    a.by_count[2][kFirstAmulet] = {line(1, said(l::kAmuletPair), {.ms = 3500, .slot = kOwn, .wrap = kBubbleWrap}), attack()};
    a.by_count[2][kLaterAmulet] = {attack()};

    auto& ac = w.amulet_conclusion;
    // Kneeling without added stress, as after wave 1's amulets; the words are the ones used after
    // a trap, for the same 4500 ms.
    ac.mourning[1] = {.kneel = true, .stress_increase = false, .lines = mourner_says(l::kMournV1, 4500),
                      .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true, .stress_increase = false, .lines = mourner_says(l::kMournV2, 4500),
                      .facing = Resume::keep};

    w.monster_alarm.cry[1] = Told(l::kShoutV1, 1400, kNone);
    w.monster_alarm.cry[2] = Told(l::kShoutV2, 1400, kNone);

    auto& mc = w.monster_conclusion;
    // Here role 2 has two lines, both in slot 2, and role 1 keeps the chain's own slot. The
    // explanation kReliefWhy is held a second longer than the rest.
    mc.pair_talk = {line(1, said(l::kReliefUnreal), {.ms = 3500, .slot = kOwn, .wrap = kNone}),
                    line(2, said(l::kReliefWhere), {.ms = 3500, .slot = 2, .wrap = kNone}),
                    line(1, said(l::kReliefWhy), {.ms = 4500, .slot = kOwn, .wrap = kBubbleWrap}),
                    line(2, said(l::kReliefHurry), {.ms = 3500, .slot = 2, .wrap = kNone})};
    // Visitor 1's time matches his other mourning entries, but visitor 2's is 4000 ms here against
    // 4500 after a trap or an amulet.
    mc.mourning[1] = {line(1, said(l::kMournV1), {.ms = 4500, .slot = kOwn, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(l::kMournV2), {.ms = 4000, .slot = kOwn, .wrap = kBubbleWrap})};

    // Same shift of index as in wave 1, this time into the array of w2.
    w.game_over.shout[1] = Told(l::kGameOver[0], 1000, kNone);
    w.game_over.shout[2] = Told(l::kGameOver[1], 1000, kNone);
    return w;
}

}  // namespace

// The table is built when first asked for and never changed afterwards, so each call returns the
// same object. Being const, it cannot carry the state of a running game.
const PairWaveData& wave_1() {
    static const PairWaveData w = make_wave_1();
    return w;
}

// Built separately from wave_1, on its own first call; asking for one wave does not build the
// other.
const PairWaveData& wave_2() {
    static const PairWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_12
