// Every visitor's last words, wave by wave in every level, each row with
// what they are to say beside the words. The wave is started and its intro
// skipped; the visitor falls (its health at 0) and the wave's own controller
// takes it through its last-words step. The words come up over the visitor
// who fell and over no one else, the fall counts against the group named,
// and the words stand their time, on one wrap, in a bubble of their own:
// they hold none of the visitor's timer slots.
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "tests/support/case_name.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace {

using Lib = LevelControllerSharedLibrary;

struct Row {
    int level;
    int wave;
    int visitor;
    const char* words;  // "{k}": visitor k's name
    const char* gist;   // what they are to say ("quoted": these very words)
    int group = 1;      // the group whose living count the fall lowers, apart
    // Fallen first: the king's guard comes in only when the soldier falls.
    std::vector<int> first = {};
    uint64_t seed = 1;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << " visitor " << r.visitor << ": \"" << r.words << "\"";
}

// clang-format off
const Row kRows[] = {
    // ---------------------------------------------------------------- level 1
    {1, 1, 1, "Forgive me... my love...", "a pained apology to the spouse"},
    {1, 1, 2, "We should have... gone to the seaside...", "a broken plea of regret"},
    {1, 2, 1, "Curse this pla- AAARGH!", "a curse and a scream"},
    {1, 2, 2, "Gkkh...!", "a choked cry"},
    {1, 2, 3, "Mama...!", "a cry for a parent"},
    {1, 3, 1, "Ahh... best tour... ever...", "a contented last breath"},
    {1, 3, 2, "AAAAAAH!", "a scream"},
    {1, 3, 3, "Well... so long, then.", "a resigned farewell"},
    {1, 4, 1, "Uncle...! Avenge me...!", "a call for a relative"},
    {1, 4, 2, "Blasted nobles...!", "a curse"},
    {1, 4, 3, "Sorry, my lord... I tried...", "an apology to the master"},
    // ---------------------------------------------------------------- level 2 (its waves are ours)
    {2, 1, 1, "Cut...\nthat's a... wrap...", "the filmmaker ends his last take"},
    {2, 1, 2, "My... close-up...", "the leading man misses his close-up"},
    {2, 1, 3, "This time...\nI'm not acting...", "the leading lady, for real at last"},
    {2, 2, 1, "Look after {3}...", "the father asks that their son be looked after"},
    {2, 2, 2, "{3}... run...", "the mother bids their son run"},
    {2, 2, 3, "Mom... Dad...", "the son calls for his parents", 2},
    {2, 3, 1, "Run, boy...\nrun...", "the hunter bids his dog run"},
    {2, 3, 2, "Arf...\narf...", "the dog's last barks"},
    {2, 4, 1, "Uncle...\nI'm coming...", "the nobleman follows his uncle"},
    {2, 4, 2, "My lord...\nforgive me...", "his lady begs his forgiveness"},
    // ---------------------------------------------------------------- level 10
    {10, 1, 1, "Bahhhh!!!", "quoted"},
    {10, 1, 2, "Arghhh!!", "quoted"},
    {10, 2, 1, "Noooo!!!", "quoted"},
    {10, 2, 2, "Help meee!!!", "quoted"},
    {10, 3, 1, "Damn it!", "quoted"},
    {10, 3, 2, "God no!", "quoted"},
    {10, 3, 3, "Uwaaa!!!", "quoted"},
    {10, 3, 4, "Helllppp!!", "quoted"},
    {10, 4, 1, "ARGHHH!!!", "quoted"},
    // ---------------------------------------------------------------- level 11
    {11, 1, 1, "Lord Orvane... why?!", "the lord's name cried in despair"},
    {11, 2, 1, "Help me!!", "a cry for help"},
    {11, 2, 2, "No, no, NO!", "a refusal in horror"},
    {11, 2, 3, "AAAAHHH!!!", "a scream without words", 2},
    {11, 2, 4, "AAAAHHH!!!", "a scream without words", 2},
    {11, 3, 1, "Wh-wha-?!", "a stammered cry of surprise"},
    {11, 3, 2, "AAAARGH!!", "a scream"},
    {11, 3, 3, "Oh God, no!", "a cry to God"},
    {11, 3, 4, "Lord, save me!", "an appeal to the Lord", 2},
    {11, 3, 5, "Nooooooo!", "a drawn-out refusal", 2},
    {11, 4, 1, "Forgive me, my dear assistant...", "an apology to his assistant"},
    // ---------------------------------------------------------------- level 12
    {12, 1, 1, "Jesus, help me!", "calls on Jesus for help"},
    {12, 1, 2, "Aaaaaaaaah!", "a scream"},
    {12, 2, 1, "God, have mercy!", "begs God for mercy"},
    {12, 2, 2, "No, God, no!", "cries no to God"},
    {12, 3, 1, "No way...!", "a short cry of disbelief"},
    {12, 3, 2, "Heeeeelp meeeee!", "a long-drawn cry for help", 2},
    {12, 4, 1, "Duìbùqǐ, māma, bàba...", "apologises to his mother and father, in romanised Mandarin with tone marks"},
    // ---------------------------------------------------------------- level 13
    {13, 1, 1, "Merciful Lord, pleeease...", "a drawn-out plea"},
    {13, 1, 2, "Damn you...", "a curse"},
    {13, 1, 3, "Aaaaaagh!", "a wordless cry"},
    {13, 2, 1, "Lord, receive me...", "a short prayer"},
    {13, 2, 2, "No!", "a one-word refusal"},
    {13, 2, 3, "Help!", "a one-word call for help"},
    {13, 3, 1, "Curse you, demon!", "a curse"},
    {13, 3, 2, "No, no, no!", "a repeated refusal"},
    {13, 3, 3, "Aaaaaah...", "a wordless wail"},
    {13, 4, 1, "My Lord...!", "a last word to his lord"},
    // ---------------------------------------------------------------- level 14
    {14, 1, 1, "Light... forgive me...", "a short plea"},
    {14, 1, 2, "Father, help!", "a short cry for help"},
    {14, 1, 3, "AAAARGH!", "a short cry", 2},
    {14, 1, 4, "No, no, NO!", "a short cry of refusal", 2},
    {14, 2, 1, "Impossible...!", "a short cry of disbelief"},
    {14, 2, 2, "Damn this place!", "a short curse"},
    {14, 2, 3, "Light... receive me...", "a short prayer", 2},
    {14, 2, 4, "Forgive me, Lord!", "a short plea", 2},
    {14, 3, 1, "Forgive me, Light...", "a short cry"},
    {14, 3, 2, "Not like this!", "a short cry"},
    {14, 3, 3, "The gold... was mine...", "a short cry"},
    {14, 4, 1, "The cross...!", "a short cry"},
    {14, 4, 2, "Your Grace, help!", "a short cry", 2},
    // ---------------------------------------------------------------- level 15
    {15, 1, 1, "For my country!", "a short battle cry for his country"},
    {15, 2, 1, "Urk!", "a one-word exclamation"},
    {15, 2, 2, "Gah!", "a one-word exclamation"},
    {15, 2, 3, "No!", "a one-word exclamation"},
    {15, 2, 4, "Ngh!", "a one-word exclamation", 2},
    {15, 2, 5, "Argh!", "a one-word exclamation", 2},
    {15, 3, 1, "Gkh...!", "a short strangled cry"},
    {15, 3, 2, "Aaaaaaaaaaaagh!", "a long shrill scream"},
    {15, 4, 1, "Sarge...!", "a one- or two-word exclamation"},
    {15, 4, 2, "Argh!", "a one- or two-word exclamation"},
    {15, 4, 3, "Medic!", "a one- or two-word exclamation"},
    {15, 4, 4, "Oh, God!", "a one- or two-word exclamation", 2},
    {15, 4, 5, "Ghk!", "a one- or two-word exclamation", 2},
    {15, 4, 6, "Mother...!", "a one- or two-word exclamation", 2},
    // ---------------------------------------------------------------- level 16
    {16, 1, 1, "AAAAARGH!", "a wordless scream"},
    {16, 1, 2, "Oh God, no!", "a cry to God"},
    {16, 1, 3, "I'm damned...", "he calls himself damned"},
    {16, 2, 1, "Oh God, oh God!", "a repeated cry to God"},
    {16, 2, 2, "Damn youuuu...!", "a drawn-out curse"},
    {16, 2, 3, "Noooooo!", "a long cry of refusal", 2},
    {16, 2, 4, "Stop! Please!", "a plea to stop", 2},
    {16, 3, 1, "What the hell...?!", "a curse of shock"},
    {16, 3, 2, "Nooooo!", "a wail of refusal"},
    {16, 3, 3, "Forgive me, {2}...", "begs visitor 2's forgiveness, by name", 2},
    {16, 4, 1, "Damn it... this can't be...!", "a curse of disbelief"},
    {16, 4, 2, "N-no... no...!", "a stammered refusal"},
    {16, 4, 3, "Oh God! Oh God! Oh God!", "a repeated cry to God"},
    {16, 4, 4, "Forgive me, Lord...", "a plea for forgiveness"},
    // ---------------------------------------------------------------- level 17
    {17, 1, 1, "Lord, please...!", "a two-word appeal to God"},
    {17, 1, 2, "No...!", "a one-word refusal"},
    {17, 1, 3, "Aaaaah!", "a wordless scream"},
    {17, 1, 4, "Good heavens!", "a mild two-word oath", 2},
    {17, 1, 5, "Wh-what...?!", "a stammered cry of surprise", 2},
    {17, 1, 6, "Blast!", "a one-word mild curse", 2},
    {17, 2, 1, "No... this can't be!", "a cry of disbelief"},
    {17, 2, 2, "Damn!", "a one-word curse"},
    {17, 2, 3, "D-d-daaamn youuu...!", "a stammered, drawn-out curse"},
    {17, 3, 1, "No! I'm not done yet!", "a desperate protest"},
    {17, 3, 2, "Gkh... aaagh...!", "a choked scream"},
    {17, 3, 3, "Th-this isn't... f-fair...!", "a stammered protest", 2},
    {17, 3, 4, "Somebody heeeelp meeee!", "a drawn-out cry for help", 2},
    {17, 4, 1, "Kyaaaaaah!", "a shriek"},
    {17, 4, 2, "No, no, no, no!", "a repeated refusal"},
    {17, 4, 3, "This can't b-", "a broken-off cry of disbelief"},
    {17, 4, 4, "Aaaaaaaaaaaaaaaaah!", "a long scream"},
    // ---------------------------------------------------------------- level 18
    {18, 1, 1, "Nngh...", "a wordless groan"},
    {18, 1, 2, "Medic! Get me out of here!", "a cry for rescue"},
    {18, 1, 3, "It h-hurts... it hurts...", "a stammered complaint of pain"},
    {18, 1, 4, "Not here! I won't die here!", "a refusal to die"},
    {18, 2, 1, "H-help... somebody...", "a stammered call for help"},
    {18, 2, 2, "This can't be...", "a cry of disbelief"},
    {18, 2, 3, "AAAAAAAH!", "a wordless scream", 2},
    {18, 2, 4, "Eeeeeek!", "a shriek", 2},
    {18, 3, 1, "Gah...!", "a short cry of pain"},
    {18, 3, 2, "Aaaaaaaaargh...!", "a drawn-out wail"},
    {18, 3, 3, "No... not now...!", "a dismayed exclamation"},
    {18, 3, 4, "Lord, receive me...!", "an appeal to God", 2},
    {18, 3, 5, "Is... is this the end?", "a stammered question whether this is the end", 2},
    {18, 3, 6, "Someone... help me...!", "a cry for somebody's help", 2},
    {18, 4, 1, "Blargh!!", "quoted: a gurgling cry"},
    {18, 4, 2, "Mother!!", "quoted: a cry for his mother"},
    {18, 4, 3, "Hell!!!", "quoted: a curse"},
    {18, 4, 4, "No,no!!", "quoted: a repeated denial", 2},
    {18, 4, 5, "Gahhh!!!", "quoted: a pained shout", 2},
    // ---------------------------------------------------------------- level 19
    {19, 1, 1, "Nahh!!!!", "quoted"},
    {19, 2, 1, "I don't wanna die,please!", "quoted"},
    {19, 2, 2, "No,not today!!!", "quoted"},
    {19, 3, 1, "Oh,is this my time..?", "quoted"},
    {19, 3, 2, "Noo!!!", "quoted"},
    {19, 4, 1, "Impossible!", "quoted"},
    {19, 4, 2, "Argh!", "quoted"},
    {19, 4, 3, "No! Not like this!", "quoted"},
    {19, 4, 4, "Gahhh!!!!", "quoted"},
    // ---------------------------------------------------------------- level 20
    {20, 1, 1, "Hyaaahhh!!!", "quoted"},
    {20, 1, 2, "For the love of God!!!", "quoted"},
    {20, 1, 3, "Nooo!!!", "quoted"},
    {20, 1, 4, "Forgive me ma Lord!!!", "quoted", 2},
    {20, 1, 5, "Aiaaa!!!", "quoted", 2},
    {20, 1, 6, "Shit!", "quoted", 2},
    {20, 2, 1, "Don't!!", "quoted"},
    {20, 2, 2, "Heahhh!!!", "quoted"},
    {20, 2, 3, "What?!", "quoted"},
    {20, 2, 4, "It can't be...", "quoted"},
    {20, 3, 1, "Why?!", "quoted"},
    {20, 3, 2, "No nooo!!", "quoted"},
    {20, 3, 3, "Take me,God!", "quoted"},
    {20, 3, 4, "Uaghh!!", "quoted", 2},
    {20, 3, 5, "Blahhhh!!!", "quoted", 2},
    {20, 3, 6, "My Lord!", "quoted", 2},
    // A king's wave of two.
    {20, 4, 1, "But...I'm the king...", "quoted", 1, {}, 2},
    {20, 4, 2, "Forgive..me...", "quoted", 2, {}, 2},
    // The guard of a king's wave of four, come in to the king once the
    // soldier has fallen: of the king's group from then on.
    {20, 4, 3, "So...rry...", "quoted", 1, {2}, 7},
    {20, 4, 4, "Ouch!", "quoted", 1, {2}, 7},
};
// clang-format on

class LastWordsTable : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    LastWordsTable() : LevelTest(GetParam().level, GetParam().seed, &register_levels, 120000) {}

    static std::string named(std::string words) {
        for (int k = 1; k <= 6; ++k) {
            const std::string key = "{" + std::to_string(k) + "}";
            for (size_t at; (at = words.find(key)) != std::string::npos;)
                words.replace(at, key.size(), gs().enemy_name[k].value_or(""));
        }
        return words;
    }
};

TEST_P(LastWordsTable, SaidByTheOneWhoFalls) {
    const Row& r = GetParam();
    auto& s = gs();
    release_by_skip(r.wave);
    for (int i : r.first) {
        kill({i});
        run_ms(Lib::kLastWordsMs + 500);
    }
    ASSERT_TRUE(run_until([&] { return s.enemy[r.visitor] && s.enemy[r.visitor]->visible; }, 20000))
        << "visitor " << r.visitor << " never comes";
    ASSERT_TRUE(is_alive(r.visitor));
    ASSERT_EQ(s.game_state, Phase::LevelRunning);
    if (r.level == 20 && r.wave == 4) {
        ASSERT_EQ(s.dynamic_enemy_amount, r.first.empty() ? 2 : 4);
    }
    const int alive_before = s.enemy_alive_in_group[r.group].value_or(0);
    const int number_before = s.enemy_number;
    const VisitorTimers timers = s.enemy_timer;
    const std::string words = named(r.words);

    kill({r.visitor});
    plat::step_frame();
    const double fell = plat::now_ms();
    EXPECT_EQ(s.enemy_status[r.visitor], Status::Dead);
    EXPECT_EQ(s.enemy_number, number_before - 1);
    EXPECT_EQ(s.enemy_alive_in_group[r.group].value_or(0), alive_before - 1) << "counted against group " << r.group;
    const Ref text = s.enemy_text[r.visitor];
    ASSERT_TRUE(text) << "no last words";
    EXPECT_EQ(text->text(), words) << r.gist;
    for (int i = 1; i <= 6; ++i)
        if (i != r.visitor) {
            EXPECT_NE(said(i), words) << "over visitor " << i;
        }
    EXPECT_EQ(text->wrap_width, 240);
    EXPECT_TRUE(s.enemy_timer[r.visitor] == timers[r.visitor]) << "a timer kept in its slot";

    // Up for their time, then gone.
    ASSERT_TRUE(run_until([&] { return said(r.visitor) != words; }, Lib::kLastWordsMs + 1000));
    EXPECT_NEAR(plat::now_ms() - fell, Lib::kLastWordsMs, 1000.0 / 30 + 0.5);
}

INSTANTIATE_TEST_SUITE_P(EveryWave, LastWordsTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             const Row& r = info.param;
                             return row_name(info, case_name("level " + std::to_string(r.level) + " wave " +
                                                             std::to_string(r.wave) + " visitor " +
                                                             std::to_string(r.visitor)));
                         });

}  // namespace
}  // namespace castle::testing
