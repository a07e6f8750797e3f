// Waves 1 and 3: the three-and-three form with each wave's words; wave 2:
// the four's counting form.
#include "levels/families/handlers_split_3_3.h"
#include "levels/level_20/level_20_handler_data.h"
#include "levels/level_20/level_20_lines.h"

namespace castle::level_20 {

namespace {

using namespace family;
// The words of a three-and-three wave, the same roles in both.
struct SplitWords {
    // The struct holds bare pointers and owns no text. A field left out of an initializer would be
    // null and still compile.
    const char* trap;
    const char* harvest;
    const char* amulet;
    // Six entries each, handed whole to told_alike; their order is that of the wave's own arrays.
    std::array<const char*, 6> monster_cries, game_over;
    const char* alone_go_on, *alone_no, *two_of_us, *pair_wiped;
    const char* others_caught, *locked_in;
    const char* all_here, *all_here_answer, *together;
    const char* where_are_the_rest, *they_fell, *for_them;
    const char* nobody_left, *vow;
    std::array<const char*, 3> crazy_cries;
};

// Joins each text to its settings, so waves 1 and 3 differ in words alone and a number changed
// here changes both. Wave 3's vow, kPurge, for example, becomes the second line of join_none as
// {kPurge, 3500, kBubbleWrap}.
SplitWaveData split_wave(const SplitWords& w) {
    Split33Lines t;
    t.watch_out = {w.trap, 3500, 0};
    t.harvest_horror = {w.harvest, 3500, kBubbleWrap};
    t.amulet_rally = {w.amulet, 3500, 0};
    // One pair of settings is given for all six cries, and another for the six game-over lines;
    // giving one cry its own would mean spelling the array out, as crazy_cries is below.
    t.monster_cries = told_alike(w.monster_cries, {1400, 0});
    t.game_over = told_alike(w.game_over, {1000, 0});
    // The lone and the pair lines come in twos: the waiting ones take kBubbleWrap, the wiped ones
    // 0.
    t.lone_waiting = {w.alone_go_on, 3500, kBubbleWrap};
    t.lone_wiped = {w.alone_no, 3500, 0};
    t.pair_waiting = {w.two_of_us, 3500, kBubbleWrap};
    t.pair_wiped = {w.pair_wiped, 3500, 0};
    // A reference, not a copy: what is set through m has to land in t.meeting before t is handed
    // on at the end.
    MeetingWords& m = t.meeting;
    // Both texts are const char*, so exchanging others_caught and locked_in would compile and give
    // each group the other's line.
    m.group1_locked = {w.others_caught, 3500, kBubbleWrap};
    m.group2_locked = {w.locked_in, 3500, kBubbleWrap};
    // The three meetings share a shape: the opening line has 0 and the lines after it kBubbleWrap.
    m.join_all = {{{w.all_here, 3500, 0}, {w.all_here_answer, 4500, kBubbleWrap}, {w.together, 3500, kBubbleWrap}}};
    m.join_some = {{{w.where_are_the_rest, 3500, 0}, {w.they_fell, 4500, kBubbleWrap}, {w.for_them, 3500, kBubbleWrap}}};
    // Two lines where the other meetings have three; the second stays at 3500, while theirs has
    // 4500.
    m.join_none = {{{w.nobody_left, 3500, 0}, {w.vow, 3500, kBubbleWrap}}};
    m.crazy_cries = {{{w.crazy_cries[0], 1400, 0}, {w.crazy_cries[1], 1400, 0}, {w.crazy_cries[2], 1400, 0}}};
    return split_3_3_wave(t);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference returned stays valid
// and later calls build nothing.
const SplitWaveData& wave_1() {
    namespace l = level_20_lines::w1;
    // The designators must follow the order in which SplitWords declares its fields, or this does
    // not compile. Naming them keeps so many fields of one type from being mixed up unnoticed. The
    // SplitWords is a temporary, gone once the wave is built.
    static const SplitWaveData w = split_wave({.trap = l::kTrap,
                                               .harvest = l::kHarvest,
                                               .amulet = l::kBreakIt,
                                               .monster_cries = l::kMonsterCries,
                                               .game_over = l::kGameOver,
                                               .alone_go_on = l::kAloneGoOn,
                                               .alone_no = l::kAloneNo,
                                               .two_of_us = l::kTwoOfUs,
                                               .pair_wiped = l::kDamnIt,
                                               .others_caught = l::kOthersCaught,
                                               .locked_in = l::kLockedIn,
                                               .all_here = l::kAllHere,
                                               .all_here_answer = l::kAllHereSir,
                                               .together = l::kTogether,
                                               .where_are_the_rest = l::kWhereAreTheRest,
                                               .they_fell = l::kTheyFell,
                                               .for_them = l::kAvengeThem,
                                               .nobody_left = l::kNobodyLeft,
                                               .vow = l::kEndThis,
                                               .crazy_cries = {l::kHoldIt, l::kHisEyes, l::kItsUs}});
    return w;
}

// Made as wave_1 is, from the w3 words. Many constants have the same name in both namespaces,
// kTrap for one, so the alias inside each function decides whose words are used.
const SplitWaveData& wave_3() {
    namespace l = level_20_lines::w3;
    // Some roles take a constant of another name than in wave 1: amulet is kSmashIt here and
    // kBreakIt there, vow is kPurge here and kEndThis there.
    static const SplitWaveData w = split_wave({.trap = l::kTrap,
                                               .harvest = l::kHarvest,
                                               .amulet = l::kSmashIt,
                                               .monster_cries = l::kMonsterCries,
                                               .game_over = l::kGameOver,
                                               .alone_go_on = l::kAloneGoOn,
                                               .alone_no = l::kAloneNo,
                                               .two_of_us = l::kTwoOfUs,
                                               .pair_wiped = l::kCursed,
                                               .others_caught = l::kOthersCaught,
                                               .locked_in = l::kLockedIn,
                                               .all_here = l::kAllHere,
                                               .all_here_answer = l::kAllHereFather,
                                               .together = l::kTogether,
                                               .where_are_the_rest = l::kWhereAreTheRest,
                                               .they_fell = l::kTheyFell,
                                               .for_them = l::kForThem,
                                               .nobody_left = l::kNobodyLeft,
                                               .vow = l::kPurge,
                                               .crazy_cries = {l::kStop, l::kPossessed, l::kComeBack}});
    return w;
}

// Does not pass through split_wave: the settings stand beside each text, so a number changed there
// leaves this wave as it is, and the 1400 and 1000 have to be kept in step by hand if they are to
// match.
const CountingWaveData& wave_2() {
    namespace l = level_20_lines::w2;
    // Of the single lines, amulet_lone and monster_died_pair alone take kBubbleWrap; the others
    // have 0.
    static const CountingWaveData w = counting_four_wave({.lone_harvest = {l::kSick, 3500, 0},
                                                          .first_trap = {l::kMindTheFloor, 3500, 0},
                                                          .first_harvest = {l::kBlood, 3500, 0},
                                                          .lone_amulet = {l::kFoundOne, 3500, 0},
                                                          .first_amulet = {l::kShootIt, 3500, 0},
                                                          .monster_cries = told_alike(l::kMonsterCries, {1400, 0}),
                                                          .trap_pair_first = {l::kLostHim, 3500, 0},
                                                          .trap_pair_later = {l::kAnotherOne, 3500, 0},
                                                          .trap_lone_first = {l::kJustMe, 3500, 0},
                                                          .trap_lone_later = {l::kNotAgain, 3500, 0},
                                                          .amulet_pair_first = {l::kHeardThat, 3500, 0},
                                                          .amulet_pair_later = {l::kKeepGoing, 3500, 0},
                                                          .amulet_lone = {l::kCursedPlace, 3500, kBubbleWrap},
                                                          .monster_died_pair = {l::kItGotHim, 3500, kBubbleWrap},
                                                          .monster_died_lone = {l::kAllAlone, 3500, 0},
                                                          .monster_none_pair = {l::kStillStanding, 3500, 0},
                                                          .monster_none_lone = {l::kStillHere, 3500, 0},
                                                          .game_over = told_alike(l::kGameOver, {1000, 0})});
    return w;
}

}  // namespace castle::level_20
