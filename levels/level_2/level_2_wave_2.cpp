// Wave 2's handlers: the two-and-one form with the family's words, and
// the reunion, its talk by who lives and above all by the son's fate.
#include "levels/level_2/level_2_wave_2.h"

#include "levels/level_2/level_2_scenario.h"
#include "levels/level_2/level_2_wave_2_lines.h"

namespace castle::level_2 {

namespace {

using namespace family;
namespace l = level_2_lines::w2;
// Each entry is text, milliseconds, wrap width. Long text without line breaks gets kBubbleWrap;
// text that is short or has its own breaks gets 0, so a change to a line's breaks may need a new
// width here.
Split21Lines words() {
    Split21Lines w;
    w.pair_first_trap = {{{l::kPairFirstTrap[0], 3500, 0}, {l::kPairFirstTrap[1], 3500, 0}, {l::kPairFirstTrap[2], 3500, 0}}};
    w.pair_first_harvest = {{{l::kPairFirstHarvest[0], 3500, 0}, {l::kPairFirstHarvest[1], 3500, 0}, {l::kPairFirstHarvest[2], 3500, 0}}};
    // The empty entry 0 lets the mourner's number index directly: 1 is the father, 2 the mother.
    // In these words {2} is the one mourned, not visitor 2, so at index 2 it stands for the
    // father.
    w.trap_mourning = {{{}, {l::kTrapMournsWife, 3500, 0}, {l::kTrapMournsHusband, 3500, 0}}};
    // A mourner by an amulet takes 2000 ms; the second after the monster 4000.
    w.amulet_mourning = {{{}, {l::kAmuletMournsWife, 2000, 0}, {l::kAmuletMournsHusband, 2000, 0}}};
    w.monster_mourning = {{{}, {l::kMonsterMournsWife, 3500, 0}, {l::kMonsterMournsHusband, 4000, 0}}};
    w.pair_amulet = {{{l::kPairAmulet, 3500, kBubbleWrap}, {l::kPairAmuletAnswer, 3500, 0}}};
    w.pair_monster_talk = {{{l::kPairMonsterTalk, 3500, kBubbleWrap}, {l::kRefund, 3500, 0}}};
    w.lone_monster_end = {l::kSonAfterMonster, 3500, 0};
    w.joined_alarm = {l::kAlarm, 3500, 0};
    w.joined_amulet = {l::kFamilyAmulet, 3500, kBubbleWrap};
    w.joined_taunt = {l::kTaunt, 2000, 0};
    // The halves are keyed differently: the first by the lone survivor, who speaks, the second by
    // the one lost. Index 1 is thus the father speaking in the first half and the mother speaking
    // of him in the second.
    w.trap_laments = {{{{}, {l::kFatherAlone, 3500, kBubbleWrap}, {l::kMotherAlone, 3500, 0}, {l::kSonAlone, 3500, kBubbleWrap}}}, {{{}, {l::kFatherLost, 3500, 0}, {l::kMotherLost, 3500, 0}, {l::kSonLost, 3500, 0}}}};
    w.amulet_laments = {{{{}, {l::kFatherAloneAmulet, 3500, kBubbleWrap}, {l::kMotherAloneAmulet, 3500, 0}, {l::kSonAloneAmulet, 3500, kBubbleWrap}}}, {{{}, {l::kFatherLostAmulet, 3500, 0}, {l::kMotherLostAmulet, 3500, 0}, {l::kSonLostAmulet, 3500, 0}}}};
    w.monster_by_dead = {{{}, {l::kFatherLostMonster, 3500, 0}, {l::kMotherLostMonster, 3500, 0}, {l::kSonLostMonster, 3500, 0}}};
    w.monster_cries = {{{}, {l::kCries[0], 1400, 0}, {l::kCries[1], 1400, 0}, {l::kCries[2], 1400, 0}}};
    // Visitor 3 alone takes a little longer over his cry.
    w.lone_cry = {l::kCries[2], 1500, 0};
    w.game_over = {{{}, {l::kGameOver[0], 1000, 0}, {l::kGameOver[1], 1000, 0}, {l::kGameOver[2], 1000, 0}}};
    // Keyed by group, not by visitor: 1 is the parents, 2 the son, who is visitor 3.
    w.locked = {{{}, {l::kParentsLocked, 3500, kBubbleWrap}, {l::kSonLocked, 3500, 0}}};
    w.crazy_cries = {{{}, {l::kCrazyFather, 1400, 0}, {l::kCrazyMother, 1400, kBubbleWrap}}};
    return w;
}

// The reunion: the son alive, the parents who live take him back; the son
// dead, they find his body. Every talk hands the family back to walk on.
std::vector<JoinSpec::PatternTalk> reunions() {
    // These arrays are in speaking order, so reordering their words means changing the speaker
    // numbers below too.
    const auto& all = l::kReunion;
    const auto& no_father = l::kReunionNoFather;
    const auto& no_mother = l::kReunionNoMother;
    // Letter k of a pattern is visitor k, A alive and D dead: in "DAA" the father is dead, so 2
    // and 3 talk. A speaker must be alive in its pattern, and its slot is its own number. The dead
    // keep theirs, so {3} still names the son in "DAD". Patterns with both parents dead have no
    // entry.
    return {
        {"AAA", Chain{line(2, said(all[0]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(3, said(all[1]), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(2, said(all[2]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(1, said(all[3]), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}},
        {"DAA", Chain{line(2, said(no_father[0]), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(3, said(no_father[1]), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(2, said(no_father[2]), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                      line(3, said(no_father[3]), {.ms = 3500, .slot = 3, .wrap = 0})}},
        {"ADA", Chain{line(1, said(no_mother[0]), {.ms = 3500, .slot = 1, .wrap = 0}),
                      line(3, said(no_mother[1]), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(1, said(no_mother[2]), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                      line(3, said(no_mother[3]), {.ms = 3500, .slot = 3, .wrap = 0})}},
        {"AAD", Chain{line(2, said(l::kSonFound), {.ms = 3500, .slot = 2, .wrap = 0}),
                      line(1, said(l::kShouldNotHave), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}},
        {"DAD", Chain{line(2, said(l::kSonFound), {.ms = 3500, .slot = 2, .wrap = 0})}},
        {"ADD", Chain{line(1, said(l::kFatherBereft), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap})}},
    };
}

TwoOneWaveData make_wave_2() {
    TwoOneWaveData w = split_2_1_wave(words());
    // Replaces whatever list the form left here, so it must come after the form has filled w.
    w.join.by_pattern = reunions();
    return w;
}

}  // namespace

const TwoOneWaveData& wave_2() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TwoOneWaveData w = make_wave_2();
    return w;
}

}  // namespace castle::level_2
