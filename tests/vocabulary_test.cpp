// The vocabulary's tables: every word reads back as its enum, an unknown
// word is refused by name, and the dump shows the words.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/vocabulary.h"

namespace castle {
namespace vocabulary_test {

// Each table index is cast straight to the enum, spelled, and parsed back. This works only while
// the enumerators run from zero without gaps, in the order of the names. Two entries with the same
// word would fail here, since a word parses to one enumerator.
template <class E>
void every_word_reads_back() {
    for (std::size_t i = 0; i < Spellings<E>::names.size(); ++i) {
        const E e = static_cast<E>(i);
        EXPECT_EQ(parse_word<E>(spelling(e)), e) << spelling(e);
    }
}

TEST(Vocabulary, EveryWordReadsBackAsItsEnum) {
    // The check runs only for the enums named here, so a new vocabulary table needs its own line.
    every_word_reads_back<Status>();
    every_word_reads_back<Personality>();
    every_word_reads_back<TrapKind>();
    every_word_reads_back<Amulet>();
    every_word_reads_back<Phase>();
    every_word_reads_back<ScenarioName>();
    every_word_reads_back<Seq>();
    every_word_reads_back<MonsterKind>();
    every_word_reads_back<WeaponKind>();
    every_word_reads_back<SpritePhase>();
    every_word_reads_back<Weapon>();
    every_word_reads_back<Gender>();
    every_word_reads_back<StressChange>();
}

// Only the bow and the pistol shoot; a knife is a blade.
TEST(Vocabulary, AWeaponFightsAsItsKind) {
    const std::pair<std::string_view, WeaponKind> rows[] = {
        {"fist", WeaponKind::Melee}, {"stick", WeaponKind::Melee}, {"knife", WeaponKind::Melee},
        {"machete", WeaponKind::Melee}, {"bow", WeaponKind::Ranged}, {"pistol", WeaponKind::Ranged}};
    for (const auto& [word, kind] : rows) EXPECT_EQ(weapon_kind(parse_word<Weapon>(word)), kind) << word;
    // Ties the rows to the table: a weapon added to the vocabulary without a row here fails, so
    // its kind has to be stated.
    EXPECT_EQ(std::size(rows), Spellings<Weapon>::names.size());
    EXPECT_THROW(parse_word<Weapon>("knfe"), VocabularyError);
}

TEST(Vocabulary, AnUnknownWordIsRefusedByName) {
    // Caught by hand because the message matters too: it must name the vocabulary and quote the
    // refused word. FAIL leaves the test at once, so the checks after the block run only if the
    // word was refused.
    try {
        parse_word<Status>("Clam");
        FAIL() << "no error";
    } catch (const VocabularyError& e) {
        EXPECT_STREQ(e.what(), "unknown status \"Clam\"");
    }
    EXPECT_THROW(parse_word<TrapKind>("Gas_Room"), VocabularyError);
    EXPECT_THROW(parse_word<Phase>(""), VocabularyError);
    // find_word reports a miss by an empty result, where parse_word throws.
    EXPECT_FALSE(find_word<Personality>("brave"));
}

// The placements follow the cards: a trap's or a monster's card, and back.
TEST(Vocabulary, APlacementNamesItsCard) {
    for (int k = 1; k <= kTrapKinds; ++k) {
        EXPECT_EQ(spelling(placing(trap_of_number(k))), to_string(trap_of_number(k)) + "_placement");
        EXPECT_EQ(trap_being_placed(placing(trap_of_number(k))), trap_of_number(k));
    }
    // The transformed harvest has no placement phase of its own and shares the plain one's. It
    // therefore has to stay outside the numbers looped over above, where each kind's phase must be
    // its own word plus "_placement".
    EXPECT_EQ(placing(TrapKind::BloodHarvestTransformed), Phase::BloodHarvestPlacement);
    EXPECT_EQ(spelling(placing_monster(1)), "imp_placement");
    EXPECT_EQ(spelling(placing_monster(6)), "headless_placement");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(amulet_being_placed(placing_amulet(k)), k);
    EXPECT_EQ(spelling(placing_amulet(2)), "amulet_2_placement");
    // A phase that places nothing gives an empty result for traps but 0 for monsters, whose
    // numbers start at 1.
    EXPECT_FALSE(trap_being_placed(Phase::TrapAndSummonPlacement));
    EXPECT_EQ(monster_being_placed(Phase::GameOver), 0);
    EXPECT_TRUE(amulet_phase(Phase::AmuletPlaced));
    EXPECT_FALSE(amulet_phase(Phase::TrapAndSummonPlacement));
    EXPECT_EQ(spelling(wave_scenario(3)), "wave_3");
    EXPECT_EQ(spelling(amulet_of_number(3)), "madness");
    EXPECT_EQ(amulet_number(amulet_of_number(2)), 2);
}

TEST(Vocabulary, TheDumpShowsTheWords) {
    reset_game_state();
    auto& s = gs();
    s.enemy_status[2] = Status::Attrctd;
    s.enemy_personality[1] = Personality::Paranoid;
    s.game_state = Phase::DeathSpikePlacement;
    s.scenario = ScenarioName::Wave4;
    s.trap_dummy.trap_name = TrapKind::BloodHarvestTransformed;
    s.room_container[2] = Amulet::Prosperity;
    s.room_container[3] = TrapKind::HeatOfDemon;
    s.enemy_killed_by[4] = TrapKind::DeathSpike;
    // The state counts visitors from 1 and the dumped list from 0: visitor 2's status comes out at
    // index 1, and visitors without one as null.
    EXPECT_EQ(dump_field(s, "enemy_status"), plat::json::parse(R"([null,"Attrctd",null,null,null,null])"));
    EXPECT_EQ(dump_field(s, "enemy_personality")[0], "Paranoid");
    EXPECT_EQ(dump_field(s, "game_state"), "death_spike_placement");
    EXPECT_EQ(dump_field(s, "scenario"), "wave_4");
    EXPECT_EQ(dump_field(s, "trap_dummy")[1], "blood_harvest_transformed");
    // The same shift applies to rooms: room 2 is at index 1. Amulets and traps both dump as bare
    // words.
    EXPECT_EQ(dump_field(s, "room_container")[1], "prosperity");
    EXPECT_EQ(dump_field(s, "room_container")[2], "heat_of_demon");
    EXPECT_EQ(dump_field(s, "enemy_killed_by")[3], "death_spike");
    // A room's amulet and its trap are different contents.
    EXPECT_NE(s.room_container[2], s.room_container[3]);
    reset_game_state();
    EXPECT_EQ(dump_field(gs(), "scenario"), "");
    EXPECT_EQ(dump_field(gs(), "game_state"), "amulet_placement");
}

}  // namespace
}  // namespace castle
