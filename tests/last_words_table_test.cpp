// Every visitor's last words, wave by wave in every level, each row with
// what they are to say beside the words. The wave is started and its intro
// skipped; the visitor falls (its health at 0) and the wave's own controller
// takes it through its last-words step. The words come up over the visitor
// who fell and over no one else, the fall counts against the group named,
// and the words stand their time, on one wrap, in a bubble of their own:
// they hold none of the visitor's timer slots.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "levels/common/script.h"
#include "levels/registry/level_table.h"
#include "shell/level_data.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace last_words_table_test {

// One row makes one run of the test: it names the visitor who falls, and carries what the run
// needs to bring him on and to check him. The rows below are written with designated initializers,
// which C++ accepts only in the order the fields are declared, so a field added or moved here has
// to keep the order used there: level, wave, visitor, words, gist, group, first, seed. The last
// three have defaults and are left out where these fit.
struct Row {
    // Handed to the fixture's constructor, so it decides which level the run starts in.
    int level;
    // Counted from 1, as release_by_skip takes it; the level's config keeps the same wave at index
    // wave - 1.
    int wave;
    // Counted from 1 and at most 6, the range the test's loops walk. It is the index into the
    // state's per-visitor arrays: enemy, enemy_status, enemy_text, enemy_timer and enemy_name.
    int visitor;
    // Kept with the placeholder unfilled, since the names are in the game state and are read by
    // named() only while the test runs. A line break in the words is part of what is compared.
    const char* words;  // "{k}": visitor k's name
    // Shown only when the words differ, as the message of that expectation; nothing compares it
    // with the words, so a change of wording needs the gist read again by eye.
    const char* gist;   // what they are to say ("quoted": these very words)
    // The index into enemy_alive_in_group. A wrong group fails the run, because the count read
    // before and after the fall is this group's alone: level 2's wave 2 has the son in group 2,
    // while his parents' rows keep the default 1.
    int group = 1;      // the group whose living count the fall lowers, apart
    // Fallen first: the king's guard comes in only when the soldier falls.
    std::vector<int> first = {};
    // Given to the fixture along with the level. It matters for level 20's wave 4, whose size is
    // not fixed in the config: the rows with seed 2 expect two visitors, those with seed 7 expect
    // four, and the test checks that count before anyone in the row's visitor slot falls.
    uint64_t seed = 1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's own namespace;
// without it a failure would show the row as raw bytes. The words are printed as the table has
// them, with {3} still in place of a name.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << " visitor " << r.visitor << ": \"" << r.words << "\"";
}

// clang-format off
const Row kRows[] = {
    // ---------------------------------------------------------------- level 1
    {.level = 1, .wave = 1, .visitor = 1, .words = "Forgive me... my love...", .gist = "a pained apology to the spouse"},
    {.level = 1, .wave = 1, .visitor = 2, .words = "We should have... gone to the seaside...", .gist = "a broken plea of regret"},
    {.level = 1, .wave = 2, .visitor = 1, .words = "Curse this pla- AAARGH!", .gist = "a curse and a scream"},
    {.level = 1, .wave = 2, .visitor = 2, .words = "Gkkh...!", .gist = "a choked cry"},
    {.level = 1, .wave = 2, .visitor = 3, .words = "Mama...!", .gist = "a cry for a parent"},
    {.level = 1, .wave = 3, .visitor = 1, .words = "Ahh... best tour... ever...", .gist = "a contented last breath"},
    {.level = 1, .wave = 3, .visitor = 2, .words = "AAAAAAH!", .gist = "a scream"},
    {.level = 1, .wave = 3, .visitor = 3, .words = "Well... so long, then.", .gist = "a resigned farewell"},
    {.level = 1, .wave = 4, .visitor = 1, .words = "Uncle...! Avenge me...!", .gist = "a call for a relative"},
    {.level = 1, .wave = 4, .visitor = 2, .words = "Blasted nobles...!", .gist = "a curse"},
    {.level = 1, .wave = 4, .visitor = 3, .words = "Sorry, my lord... I tried...", .gist = "an apology to the master"},
    // ---------------------------------------------------------------- level 2 (its waves are ours)
    {.level = 2, .wave = 1, .visitor = 1, .words = "Cut...\nthat's a... wrap...", .gist = "the filmmaker ends his last take"},
    {.level = 2, .wave = 1, .visitor = 2, .words = "My... close-up...", .gist = "the leading man misses his close-up"},
    {.level = 2, .wave = 1, .visitor = 3, .words = "This time...\nI'm not acting...", .gist = "the leading lady, for real at last"},
    {.level = 2, .wave = 2, .visitor = 1, .words = "Look after {3}...", .gist = "the father asks that their son be looked after"},
    {.level = 2, .wave = 2, .visitor = 2, .words = "{3}... run...", .gist = "the mother bids their son run"},
    {.level = 2, .wave = 2, .visitor = 3, .words = "Mom... Dad...", .gist = "the son calls for his parents", .group = 2},
    {.level = 2, .wave = 3, .visitor = 1, .words = "Run, boy...\nrun...", .gist = "the hunter bids his dog run"},
    {.level = 2, .wave = 3, .visitor = 2, .words = "Arf...\narf...", .gist = "the dog's last barks"},
    {.level = 2, .wave = 4, .visitor = 1, .words = "Uncle...\nI'm coming...", .gist = "the nobleman follows his uncle"},
    {.level = 2, .wave = 4, .visitor = 2, .words = "My lord...\nforgive me...", .gist = "his lady begs his forgiveness"},
    // ---------------------------------------------------------------- level 10
    {.level = 10, .wave = 1, .visitor = 1, .words = "Bahhhh!!!", .gist = "quoted"},
    {.level = 10, .wave = 1, .visitor = 2, .words = "Arghhh!!", .gist = "quoted"},
    {.level = 10, .wave = 2, .visitor = 1, .words = "Noooo!!!", .gist = "quoted"},
    {.level = 10, .wave = 2, .visitor = 2, .words = "Help meee!!!", .gist = "quoted"},
    {.level = 10, .wave = 3, .visitor = 1, .words = "Damn it!", .gist = "quoted"},
    {.level = 10, .wave = 3, .visitor = 2, .words = "God no!", .gist = "quoted"},
    {.level = 10, .wave = 3, .visitor = 3, .words = "Uwaaa!!!", .gist = "quoted"},
    {.level = 10, .wave = 3, .visitor = 4, .words = "Helllppp!!", .gist = "quoted"},
    {.level = 10, .wave = 4, .visitor = 1, .words = "ARGHHH!!!", .gist = "quoted"},
    // ---------------------------------------------------------------- level 11
    {.level = 11, .wave = 1, .visitor = 1, .words = "Lord Orvane... why?!", .gist = "the lord's name cried in despair"},
    {.level = 11, .wave = 2, .visitor = 1, .words = "Help me!!", .gist = "a cry for help"},
    {.level = 11, .wave = 2, .visitor = 2, .words = "No, no, NO!", .gist = "a refusal in horror"},
    {.level = 11, .wave = 2, .visitor = 3, .words = "AAAAHHH!!!", .gist = "a scream without words", .group = 2},
    {.level = 11, .wave = 2, .visitor = 4, .words = "AAAAHHH!!!", .gist = "a scream without words", .group = 2},
    {.level = 11, .wave = 3, .visitor = 1, .words = "Wh-wha-?!", .gist = "a stammered cry of surprise"},
    {.level = 11, .wave = 3, .visitor = 2, .words = "AAAARGH!!", .gist = "a scream"},
    {.level = 11, .wave = 3, .visitor = 3, .words = "Oh God, no!", .gist = "a cry to God"},
    {.level = 11, .wave = 3, .visitor = 4, .words = "Lord, save me!", .gist = "an appeal to the Lord", .group = 2},
    {.level = 11, .wave = 3, .visitor = 5, .words = "Nooooooo!", .gist = "a drawn-out refusal", .group = 2},
    {.level = 11, .wave = 4, .visitor = 1, .words = "Forgive me, my dear assistant...", .gist = "an apology to his assistant"},
    // ---------------------------------------------------------------- level 12
    {.level = 12, .wave = 1, .visitor = 1, .words = "Jesus, help me!", .gist = "calls on Jesus for help"},
    {.level = 12, .wave = 1, .visitor = 2, .words = "Aaaaaaaaah!", .gist = "a scream"},
    {.level = 12, .wave = 2, .visitor = 1, .words = "God, have mercy!", .gist = "begs God for mercy"},
    {.level = 12, .wave = 2, .visitor = 2, .words = "No, God, no!", .gist = "cries no to God"},
    {.level = 12, .wave = 3, .visitor = 1, .words = "No way...!", .gist = "a short cry of disbelief"},
    {.level = 12, .wave = 3, .visitor = 2, .words = "Heeeeelp meeeee!", .gist = "a long-drawn cry for help", .group = 2},
    {.level = 12, .wave = 4, .visitor = 1, .words = "Duìbùqǐ, māma, bàba...", .gist = "apologises to his mother and father, in romanised Mandarin with tone marks"},
    // ---------------------------------------------------------------- level 13
    {.level = 13, .wave = 1, .visitor = 1, .words = "Merciful Lord, pleeease...", .gist = "a drawn-out plea"},
    {.level = 13, .wave = 1, .visitor = 2, .words = "Damn you...", .gist = "a curse"},
    {.level = 13, .wave = 1, .visitor = 3, .words = "Aaaaaagh!", .gist = "a wordless cry"},
    {.level = 13, .wave = 2, .visitor = 1, .words = "Lord, receive me...", .gist = "a short prayer"},
    {.level = 13, .wave = 2, .visitor = 2, .words = "No!", .gist = "a one-word refusal"},
    {.level = 13, .wave = 2, .visitor = 3, .words = "Help!", .gist = "a one-word call for help"},
    {.level = 13, .wave = 3, .visitor = 1, .words = "Curse you, demon!", .gist = "a curse"},
    {.level = 13, .wave = 3, .visitor = 2, .words = "No, no, no!", .gist = "a repeated refusal"},
    {.level = 13, .wave = 3, .visitor = 3, .words = "Aaaaaah...", .gist = "a wordless wail"},
    {.level = 13, .wave = 4, .visitor = 1, .words = "My Lord...!", .gist = "a last word to his lord"},
    // ---------------------------------------------------------------- level 14
    {.level = 14, .wave = 1, .visitor = 1, .words = "Light... forgive me...", .gist = "a short plea"},
    {.level = 14, .wave = 1, .visitor = 2, .words = "Father, help!", .gist = "a short cry for help"},
    {.level = 14, .wave = 1, .visitor = 3, .words = "AAAARGH!", .gist = "a short cry", .group = 2},
    {.level = 14, .wave = 1, .visitor = 4, .words = "No, no, NO!", .gist = "a short cry of refusal", .group = 2},
    {.level = 14, .wave = 2, .visitor = 1, .words = "Impossible...!", .gist = "a short cry of disbelief"},
    {.level = 14, .wave = 2, .visitor = 2, .words = "Damn this place!", .gist = "a short curse"},
    {.level = 14, .wave = 2, .visitor = 3, .words = "Light... receive me...", .gist = "a short prayer", .group = 2},
    {.level = 14, .wave = 2, .visitor = 4, .words = "Forgive me, Lord!", .gist = "a short plea", .group = 2},
    {.level = 14, .wave = 3, .visitor = 1, .words = "Forgive me, Light...", .gist = "a short cry"},
    {.level = 14, .wave = 3, .visitor = 2, .words = "Not like this!", .gist = "a short cry"},
    {.level = 14, .wave = 3, .visitor = 3, .words = "The gold... was mine...", .gist = "a short cry"},
    {.level = 14, .wave = 4, .visitor = 1, .words = "The cross...!", .gist = "a short cry"},
    {.level = 14, .wave = 4, .visitor = 2, .words = "Your Grace, help!", .gist = "a short cry", .group = 2},
    // ---------------------------------------------------------------- level 15
    {.level = 15, .wave = 1, .visitor = 1, .words = "For my country!", .gist = "a short battle cry for his country"},
    {.level = 15, .wave = 2, .visitor = 1, .words = "Urk!", .gist = "a one-word exclamation"},
    {.level = 15, .wave = 2, .visitor = 2, .words = "Gah!", .gist = "a one-word exclamation"},
    {.level = 15, .wave = 2, .visitor = 3, .words = "No!", .gist = "a one-word exclamation"},
    {.level = 15, .wave = 2, .visitor = 4, .words = "Ngh!", .gist = "a one-word exclamation", .group = 2},
    {.level = 15, .wave = 2, .visitor = 5, .words = "Argh!", .gist = "a one-word exclamation", .group = 2},
    {.level = 15, .wave = 3, .visitor = 1, .words = "Gkh...!", .gist = "a short strangled cry"},
    {.level = 15, .wave = 3, .visitor = 2, .words = "Aaaaaaaaaaaagh!", .gist = "a long shrill scream"},
    {.level = 15, .wave = 4, .visitor = 1, .words = "Sarge...!", .gist = "a one- or two-word exclamation"},
    {.level = 15, .wave = 4, .visitor = 2, .words = "Argh!", .gist = "a one- or two-word exclamation"},
    {.level = 15, .wave = 4, .visitor = 3, .words = "Medic!", .gist = "a one- or two-word exclamation"},
    {.level = 15, .wave = 4, .visitor = 4, .words = "Oh, God!", .gist = "a one- or two-word exclamation", .group = 2},
    {.level = 15, .wave = 4, .visitor = 5, .words = "Ghk!", .gist = "a one- or two-word exclamation", .group = 2},
    {.level = 15, .wave = 4, .visitor = 6, .words = "Mother...!", .gist = "a one- or two-word exclamation", .group = 2},
    // ---------------------------------------------------------------- level 16
    {.level = 16, .wave = 1, .visitor = 1, .words = "AAAAARGH!", .gist = "a wordless scream"},
    {.level = 16, .wave = 1, .visitor = 2, .words = "Oh God, no!", .gist = "a cry to God"},
    {.level = 16, .wave = 1, .visitor = 3, .words = "I'm damned...", .gist = "he calls himself damned"},
    {.level = 16, .wave = 2, .visitor = 1, .words = "Oh God, oh God!", .gist = "a repeated cry to God"},
    {.level = 16, .wave = 2, .visitor = 2, .words = "Damn youuuu...!", .gist = "a drawn-out curse"},
    {.level = 16, .wave = 2, .visitor = 3, .words = "Noooooo!", .gist = "a long cry of refusal", .group = 2},
    {.level = 16, .wave = 2, .visitor = 4, .words = "Stop! Please!", .gist = "a plea to stop", .group = 2},
    {.level = 16, .wave = 3, .visitor = 1, .words = "What the hell...?!", .gist = "a curse of shock"},
    {.level = 16, .wave = 3, .visitor = 2, .words = "Nooooo!", .gist = "a wail of refusal"},
    {.level = 16, .wave = 3, .visitor = 3, .words = "Forgive me, {2}...", .gist = "begs visitor 2's forgiveness, by name", .group = 2},
    {.level = 16, .wave = 4, .visitor = 1, .words = "Damn it... this can't be...!", .gist = "a curse of disbelief"},
    {.level = 16, .wave = 4, .visitor = 2, .words = "N-no... no...!", .gist = "a stammered refusal"},
    {.level = 16, .wave = 4, .visitor = 3, .words = "Oh God! Oh God! Oh God!", .gist = "a repeated cry to God"},
    {.level = 16, .wave = 4, .visitor = 4, .words = "Forgive me, Lord...", .gist = "a plea for forgiveness"},
    // ---------------------------------------------------------------- level 17
    {.level = 17, .wave = 1, .visitor = 1, .words = "Lord, please...!", .gist = "a two-word appeal to God"},
    {.level = 17, .wave = 1, .visitor = 2, .words = "No...!", .gist = "a one-word refusal"},
    {.level = 17, .wave = 1, .visitor = 3, .words = "Aaaaah!", .gist = "a wordless scream"},
    {.level = 17, .wave = 1, .visitor = 4, .words = "Good heavens!", .gist = "a mild two-word oath", .group = 2},
    {.level = 17, .wave = 1, .visitor = 5, .words = "Wh-what...?!", .gist = "a stammered cry of surprise", .group = 2},
    {.level = 17, .wave = 1, .visitor = 6, .words = "Blast!", .gist = "a one-word mild curse", .group = 2},
    {.level = 17, .wave = 2, .visitor = 1, .words = "No... this can't be!", .gist = "a cry of disbelief"},
    {.level = 17, .wave = 2, .visitor = 2, .words = "Damn!", .gist = "a one-word curse"},
    {.level = 17, .wave = 2, .visitor = 3, .words = "D-d-daaamn youuu...!", .gist = "a stammered, drawn-out curse"},
    {.level = 17, .wave = 3, .visitor = 1, .words = "No! I'm not done yet!", .gist = "a desperate protest"},
    {.level = 17, .wave = 3, .visitor = 2, .words = "Gkh... aaagh...!", .gist = "a choked scream"},
    {.level = 17, .wave = 3, .visitor = 3, .words = "Th-this isn't... f-fair...!", .gist = "a stammered protest", .group = 2},
    {.level = 17, .wave = 3, .visitor = 4, .words = "Somebody heeeelp meeee!", .gist = "a drawn-out cry for help", .group = 2},
    {.level = 17, .wave = 4, .visitor = 1, .words = "Kyaaaaaah!", .gist = "a shriek"},
    {.level = 17, .wave = 4, .visitor = 2, .words = "No, no, no, no!", .gist = "a repeated refusal"},
    {.level = 17, .wave = 4, .visitor = 3, .words = "This can't b-", .gist = "a broken-off cry of disbelief"},
    {.level = 17, .wave = 4, .visitor = 4, .words = "Aaaaaaaaaaaaaaaaah!", .gist = "a long scream"},
    // ---------------------------------------------------------------- level 18
    {.level = 18, .wave = 1, .visitor = 1, .words = "Nngh...", .gist = "a wordless groan"},
    {.level = 18, .wave = 1, .visitor = 2, .words = "Medic! Get me out of here!", .gist = "a cry for rescue"},
    {.level = 18, .wave = 1, .visitor = 3, .words = "It h-hurts... it hurts...", .gist = "a stammered complaint of pain"},
    {.level = 18, .wave = 1, .visitor = 4, .words = "Not here! I won't die here!", .gist = "a refusal to die"},
    {.level = 18, .wave = 2, .visitor = 1, .words = "H-help... somebody...", .gist = "a stammered call for help"},
    {.level = 18, .wave = 2, .visitor = 2, .words = "This can't be...", .gist = "a cry of disbelief"},
    {.level = 18, .wave = 2, .visitor = 3, .words = "AAAAAAAH!", .gist = "a wordless scream", .group = 2},
    {.level = 18, .wave = 2, .visitor = 4, .words = "Eeeeeek!", .gist = "a shriek", .group = 2},
    {.level = 18, .wave = 3, .visitor = 1, .words = "Gah...!", .gist = "a short cry of pain"},
    {.level = 18, .wave = 3, .visitor = 2, .words = "Aaaaaaaaargh...!", .gist = "a drawn-out wail"},
    {.level = 18, .wave = 3, .visitor = 3, .words = "No... not now...!", .gist = "a dismayed exclamation"},
    {.level = 18, .wave = 3, .visitor = 4, .words = "Lord, receive me...!", .gist = "an appeal to God", .group = 2},
    {.level = 18, .wave = 3, .visitor = 5, .words = "Is... is this the end?", .gist = "a stammered question whether this is the end", .group = 2},
    {.level = 18, .wave = 3, .visitor = 6, .words = "Someone... help me...!", .gist = "a cry for somebody's help", .group = 2},
    {.level = 18, .wave = 4, .visitor = 1, .words = "Blargh!!", .gist = "quoted: a gurgling cry"},
    {.level = 18, .wave = 4, .visitor = 2, .words = "Mother!!", .gist = "quoted: a cry for his mother"},
    {.level = 18, .wave = 4, .visitor = 3, .words = "Hell!!!", .gist = "quoted: a curse"},
    {.level = 18, .wave = 4, .visitor = 4, .words = "No,no!!", .gist = "quoted: a repeated denial", .group = 2},
    {.level = 18, .wave = 4, .visitor = 5, .words = "Gahhh!!!", .gist = "quoted: a pained shout", .group = 2},
    // ---------------------------------------------------------------- level 19
    {.level = 19, .wave = 1, .visitor = 1, .words = "Nahh!!!!", .gist = "quoted"},
    {.level = 19, .wave = 2, .visitor = 1, .words = "I don't wanna die,please!", .gist = "quoted"},
    {.level = 19, .wave = 2, .visitor = 2, .words = "No,not today!!!", .gist = "quoted"},
    {.level = 19, .wave = 3, .visitor = 1, .words = "Oh,is this my time..?", .gist = "quoted"},
    {.level = 19, .wave = 3, .visitor = 2, .words = "Noo!!!", .gist = "quoted"},
    {.level = 19, .wave = 4, .visitor = 1, .words = "Impossible!", .gist = "quoted"},
    {.level = 19, .wave = 4, .visitor = 2, .words = "Argh!", .gist = "quoted"},
    {.level = 19, .wave = 4, .visitor = 3, .words = "No! Not like this!", .gist = "quoted"},
    {.level = 19, .wave = 4, .visitor = 4, .words = "Gahhh!!!!", .gist = "quoted"},
    // ---------------------------------------------------------------- level 20
    {.level = 20, .wave = 1, .visitor = 1, .words = "Hyaaahhh!!!", .gist = "quoted"},
    {.level = 20, .wave = 1, .visitor = 2, .words = "For the love of God!!!", .gist = "quoted"},
    {.level = 20, .wave = 1, .visitor = 3, .words = "Nooo!!!", .gist = "quoted"},
    {.level = 20, .wave = 1, .visitor = 4, .words = "Forgive me ma Lord!!!", .gist = "quoted", .group = 2},
    {.level = 20, .wave = 1, .visitor = 5, .words = "Aiaaa!!!", .gist = "quoted", .group = 2},
    {.level = 20, .wave = 1, .visitor = 6, .words = "Shit!", .gist = "quoted", .group = 2},
    {.level = 20, .wave = 2, .visitor = 1, .words = "Don't!!", .gist = "quoted"},
    {.level = 20, .wave = 2, .visitor = 2, .words = "Heahhh!!!", .gist = "quoted"},
    {.level = 20, .wave = 2, .visitor = 3, .words = "What?!", .gist = "quoted"},
    {.level = 20, .wave = 2, .visitor = 4, .words = "It can't be...", .gist = "quoted"},
    {.level = 20, .wave = 3, .visitor = 1, .words = "Why?!", .gist = "quoted"},
    {.level = 20, .wave = 3, .visitor = 2, .words = "No nooo!!", .gist = "quoted"},
    {.level = 20, .wave = 3, .visitor = 3, .words = "Take me,God!", .gist = "quoted"},
    {.level = 20, .wave = 3, .visitor = 4, .words = "Uaghh!!", .gist = "quoted", .group = 2},
    {.level = 20, .wave = 3, .visitor = 5, .words = "Blahhhh!!!", .gist = "quoted", .group = 2},
    {.level = 20, .wave = 3, .visitor = 6, .words = "My Lord!", .gist = "quoted", .group = 2},
    // A king's wave of two.
    {.level = 20, .wave = 4, .visitor = 1, .words = "But...I'm the king...", .gist = "quoted", .seed = 2},
    {.level = 20, .wave = 4, .visitor = 2, .words = "Forgive..me...", .gist = "quoted", .group = 2, .seed = 2},
    // The guard of a king's wave of four, come in to the king once the
    // soldier has fallen: of the king's group from then on.
    {.level = 20, .wave = 4, .visitor = 3, .words = "So...rry...", .gist = "quoted", .first = {2}, .seed = 7},
    {.level = 20, .wave = 4, .visitor = 4, .words = "Ouch!", .gist = "quoted", .first = {2}, .seed = 7},
};
// clang-format on

class LastWordsTable : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so the
    // row can be read here although the WithParamInterface base is constructed after LevelTest.
    LastWordsTable() : LevelTest(GetParam().level, GetParam().seed, &register_levels, 120000) {}

    // Fills in the names by plain text replacement, working on its own copy of the words. If
    // visitor 3 were called Ann, "{3}... run..." would become "Ann... run...". It reads the names
    // from the game state, so it has to be called once the wave's visitors have theirs; words
    // without a placeholder come back unchanged.
    static std::string named(std::string words) {
        // Six is the highest visitor number in the table; a placeholder with a higher number would
        // stay in the text and the comparison would fail.
        for (int k = 1; k <= 6; ++k) {
            // The braces are part of the key, so a bare digit in the words is left alone.
            const std::string key = "{" + std::to_string(k) + "}";
            // Every search starts again from the front, so a key used twice is replaced twice. The
            // loop ends when the key is found no more, which relies on no name containing its own
            // key. A visitor without a name gives an empty string, and the key simply disappears.
            for (size_t at; (at = words.find(key)) != std::string::npos;)
                words.replace(at, key.size(), gs().enemy_name[k].value_or(""));
        }
        return words;
    }
};

// The run has three parts. First the wave is brought to the point where the row's visitor is on
// the scene, and the counts, timers and expected words are noted. Then he is killed and a single
// frame is stepped, after which his status, the counts, the text and the timers are compared with
// what was noted. Last, the clock runs until the words are gone and their time is measured. The
// notes have to be taken after the earlier falls and before his own, or the differences of one
// would not hold.
TEST_P(LastWordsTable, SaidByTheOneWhoFalls) {
    const Row& r = GetParam();
    auto& s = gs();
    release_by_skip(r.wave);
    // Empty for nearly all rows, and then nothing happens here. Otherwise the visitors fall one
    // after another, with the time of the last words and half a second more after each, so that an
    // earlier fall is counted and its words have had their time before the notes below are taken.
    for (int i : r.first) {
        kill({i});
        run_ms(VisitorFalls::kLastWordsMs + 500);
    }
    // The pointer is tested before it is followed, because a visitor who comes in late may have no
    // sprite yet. This has to be an ASSERT: the steps after it make no sense for a visitor who is
    // not there. The wait gives up after 20 seconds of game time.
    ASSERT_TRUE(run_until([&] { return s.enemy[r.visitor] && s.enemy[r.visitor]->visible; }, 20000))
        << "visitor " << r.visitor << " never comes";
    // Being visible does not prove he is alive. One who had already fallen would have been taken
    // off the counts before they were noted, and the expected drop of one would fail with a
    // misleading message.
    ASSERT_TRUE(is_alive(r.visitor));
    // The fall is to be handled by the running wave, so a level that has already moved to another
    // phase stops the test here and not at a confusing later expectation.
    ASSERT_EQ(s.game_state, Phase::LevelRunning);
    // Checks that the seed gave the king's wave the row was written for. A row with no earlier
    // fall is for the wave of two, one that lists a fallen soldier for the wave of four. If the
    // use of random numbers changes and a seed gives another size, this fails first and says so,
    // and the row needs a new seed.
    if (r.level == 20 && r.wave == 4) {
        ASSERT_EQ(s.dynamic_enemy_amount, r.first.empty() ? 2 : 4);
    }
    // A group without a count reads as 0 both here and after the fall. The expectation would then
    // be -1 against 0, so a row that names a group the wave does not have cannot pass by accident.
    const int alive_before = s.enemy_alive_in_group[r.group].value_or(0);
    // The total over the wave, kept apart from the count of the group: a fall has to lower both,
    // and each is checked for itself.
    const int number_before = s.enemy_number;
    // Declared by value on purpose: s is a reference to the live state, and a reference here would
    // compare the slot with itself after the fall and could not fail.
    const VisitorTimers timers = s.enemy_timer;
    // Filled in before the kill, so that the expected text does not depend on what the fall does
    // to the names in the state.
    const std::string words = named(r.words);

    // From here to the checks exactly one frame passes. The status, both counts and the words are
    // therefore expected in the very frame that handles the fall; a controller that put any of
    // them off to a later frame would fail.
    kill({r.visitor});
    plat::step_frame();
    // Taken after the step, so the time measured at the end starts with the frame in which the
    // words came up and not with the one before.
    const double fell = plat::now_ms();
    // The status has to have changed along with the words, not once they have gone.
    EXPECT_EQ(s.enemy_status[r.visitor], Status::Dead);
    // Exactly one less: a fall counted twice fails here just as one not counted at all.
    EXPECT_EQ(s.enemy_number, number_before - 1);
    // For the guard in level 20's wave 4 the group is the default 1, the king's, and the count was
    // noted after the soldier's fall, so only the guard's own fall is in the difference.
    EXPECT_EQ(s.enemy_alive_in_group[r.group].value_or(0), alive_before - 1) << "counted against group " << r.group;
    // The text is held in a local for the checks that follow. It has to be tested before it is
    // used, since a visitor who says nothing may have no text, and the next line reads through it.
    const Ref text = s.enemy_text[r.visitor];
    ASSERT_TRUE(text) << "no last words";
    // Compared in full, with punctuation, case and line breaks, so a changed dot in a script has
    // to be changed in the table too. The gist then tells whoever sees the failure whether the new
    // words still say the same.
    EXPECT_EQ(text->text(), words) << r.gist;
    // The other five slots are read whether the wave fills them or not. Only these very words are
    // forbidden there, so another visitor may be saying something else. Two visitors with the same
    // last words, such as 3 and 4 of level 11's wave 2, do not disturb each other, because only
    // one of them falls in a run.
    for (int i = 1; i <= 6; ++i)
        if (i != r.visitor) {
            EXPECT_NE(said(i), words) << "over visitor " << i;
        }
    // The same width is expected for a short cry and for a long sentence: the wrap does not follow
    // the length of the words.
    EXPECT_EQ(text->wrap_width, kBubbleWrap);
    // Compares the slot with the copy noted before the fall. A timer for the words put into the
    // slot would show here, and so would a timer of his that the fall had replaced or cleared.
    EXPECT_TRUE(s.enemy_timer[r.visitor] == timers[r.visitor]) << "a timer kept in its slot";

    // Up for their time, then gone.
    ASSERT_TRUE(run_until([&] { return said(r.visitor) != words; }, VisitorFalls::kLastWordsMs + 1000));
    // The end is allowed to be off by one frame at 30 frames a second, 1000 / 30 = 33.3 ms, and
    // half a millisecond for rounding, so 33.8 ms either way. The wait above goes a full second
    // past the expected time, so words that stay a little too long reach this line and are
    // reported with the measured time; words that go too early fail here as well.
    EXPECT_NEAR(plat::now_ms() - fell, VisitorFalls::kLastWordsMs, 1000.0 / 30 + 0.5);
}

// A level or wave added later cannot leave the table behind: every visitor
// of every wave the levels have (the king's wave at its most, four) has his row.
TEST(LastWordsTableRows, EveryVisitorOfEveryWaveHasHisRow) {
    // Level, wave and visitor make the key. As these are sets, the order of the rows does not
    // matter and a visitor listed twice counts once.
    std::set<std::tuple<int, int, int>> want, have;
    for (const LevelConfig& c : level_configs())
        for (int k = 1; k <= 4; ++k) {
            // Waves are counted from 1 in the rows and from 0 in the config, so wave 1 is at index
            // 0 and wave 4 at index 3.
            const int n = c.waves[static_cast<size_t>(k - 1)].n;
            // kDynamicCount is a marker and not a number of visitors, so it is replaced by 4
            // before it can serve as the loop's bound. With a plain count of 3 in level 2's wave
            // 2, the keys are (2, 2, 1), (2, 2, 2) and (2, 2, 3).
            for (int v = 1; v <= (n == kDynamicCount ? 4 : n); ++v) want.insert({c.level, k, v});
        }
    // The seed is not in the key. The king's wave is thus covered by its rows together: visitors 1
    // and 2 come from the wave of two, 3 and 4 from the wave of four.
    for (const Row& r : kRows) have.insert({r.level, r.wave, r.visitor});
    // Equality works both ways: a visitor without a row fails, and so does a row for a visitor
    // that no level has, left over when a wave was made smaller.
    EXPECT_EQ(have, want);
}

// Each row becomes a test of its own, so a new row in the table needs nothing added here, and a
// single visitor can be run alone by the name built below.
INSTANTIATE_TEST_SUITE_P(EveryWave, LastWordsTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             // GoogleTest takes only letters, digits and underscores in the name
                             // of a parameterised test and wants each name once in the suite. The
                             // text put together here has spaces, so it goes through the name
                             // helpers; level, wave and visitor together tell the rows apart.
                             return row_name(info, case_name("level " + std::to_string(r.level) + " wave " +
                                                             std::to_string(r.wave) + " visitor " +
                                                             std::to_string(r.visitor)));
                         });

}  // namespace
}  // namespace castle::testing
