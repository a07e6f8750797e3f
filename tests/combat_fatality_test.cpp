// Sprite sequence tables and the trap kill animations.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/fatality_functions.h"
#include "combat/kill_sheet_table.h"
#include "combat/sequence_data.h"
#include "support/combat_fixture.h"

namespace castle {
namespace combat_fatality_test {

using Names = std::vector<std::string>;

// Keeps the table's own order, which the kill tables are compared in; the visitor tables are
// compared as sets instead.
Names names_of(const SequenceTable& t) {
    Names out;
    for (const auto& s : t) out.push_back(s.name);
    return out;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while they use its
// view and loaded sequences.
class SequenceTables : public test::CombatFixture {};

// The hit checks look at a sprite once a game frame: a frame shorter than
// that can pass unseen, and a blow or a shot with it.
TEST_F(SequenceTables, EveryFrameOfEveryTableLastsAGameFrame) {
    // Each listed item carries the table with its name, its module and the frame count of the
    // sheet it is played from.
    for (const auto& t : all_sequence_tables()) {
        for (const auto& s : *t.table) {
            SCOPED_TRACE(t.name + " " + s.name);
            // An empty sequence must stop the test here, before its length is used as a divisor.
            ASSERT_GT(s.length(), 0);
            // The time is for one whole pass, so it is shared out over the frames: a sequence of
            // ten frames needs at least 340 ms.
            EXPECT_GE(s.time / s.length(), 34.0);
        }
    }
}

// Plays every sequence on a real sprite and samples it once per game frame, as the hit checks do,
// so timing that looks long enough on paper is also proved in the player.
TEST_F(SequenceTables, EverySampledFrameIsSeenInEveryPass) {
    for (const auto& t : all_sequence_tables()) {
        for (const auto& s : *t.table) {
            SCOPED_TRACE(t.name + " " + s.name);
            // Each sequence gets a fresh fixture. The listener added below refers to this
            // iteration's sprite and counter, so it must not be run again once the iteration is
            // over.
            SetUp();
            auto sheet = plat::make_sheet("x.png", 56, 56, t.sheet_frames, 560, 560);
            Ref sp = plat::new_sprite(view, sheet, *t.table);
            sp->set_sequence(s.name);
            sp->play();
            // A loop count of 0 means the sequence repeats without end; three passes are then
            // taken as a sample.
            const int passes = s.loop_count == 0 ? 3 : s.loop_count;
            std::map<int, int> seen;  // frame -> game frames it was seen in
            plat::add_frame_listener([&] { ++seen[sp->frame()]; });
            // Stopping one game frame short of the full time keeps the sampling inside the counted
            // passes, before an endless sequence starts over.
            plat::run_for_ms(s.time * passes - plat::kFrameMs);
            // A frame that was never sampled has no entry in the map, and reading it gives 0, so
            // it fails like one seen too seldom.
            for (int f = 1; f <= s.length(); ++f) EXPECT_GE(seen[f], passes) << "frame " << f;
        }
    }
}

// Ties the tables to the code that plays them: the right names exist, every frame lies on the
// sheet, and the sequences are long enough for the frame numbers their users wait for or select.
TEST_F(SequenceTables, VisitorTablesHoldTheFramesTheirUsersTest) {
    struct Case {
        const SequenceTable& table;
        Names names;
        int attack_frames;  // melee land a blow at 9, shooters shoot at 10
        int sheet_frames;
    };
    // All three visitor types share these seven names; the caster's table, type_c, adds skill and
    // needs a sheet of 100 frames instead of 90.
    const Names seven = {"walk", "standby", "up", "down", "attack", "dead", "run"};
    Names eight = seven;
    eight.push_back("skill");
    const Case cases[] = {
        {sequences->type_a_sequenceData, seven, 9, 90},
        {sequences->type_b_sequenceData, seven, 10, 90},
        {sequences->type_c_sequenceData, eight, 9, 100},
    };
    for (const Case& c : cases) {
        const Names have = names_of(c.table);
        // Compared as sets, so the order in the table does not matter but a missing or extra name
        // fails.
        EXPECT_EQ(std::set<std::string>(c.names.begin(), c.names.end()), std::set<std::string>(have.begin(), have.end()));
        for (const auto& s : c.table) {
            SCOPED_TRACE(s.name);
            // Frames within a sequence count from 1, and sheet_frame translates such a position to
            // the frame on the sheet.
            for (int f = 1; f <= s.length(); ++f) {
                EXPECT_GE(s.sheet_frame(f), 1);
                EXPECT_LE(s.sheet_frame(f), c.sheet_frames) << "beyond the sheet";
            }
            if (s.name == "walk" || s.name == "standby" || s.name == "attack") {
                EXPECT_EQ(s.loop_count, 0) << "repeats until another name is selected";
            }
            if (s.name == "attack") {
                // A shooter's attack with nine frames would never reach frame 10 and so never
                // shoot; melee needs to reach 9.
                EXPECT_GE(s.length(), c.attack_frames);
            }
            if (s.name == "dead") {
                // Frame 7 of this sequence is selected directly as a still pose, so the sequence
                // must have at least that many.
                EXPECT_GE(s.length(), 7);
            }
            if (s.name == "skill") {
                // Poses 1 to 3 are selected by number in the same way.
                EXPECT_GE(s.length(), 3);
            }
        }
    }
}

// Choosing a sequence and a frame without calling play() must hold that frame, however much time
// passes. Visitors are shown this way when they are posed instead of animated.
TEST_F(SequenceTables, GriefAndPosesHoldStill) {
    Ref v = make_visitor(1, sequences->type_c_sequenceData, 0, 0, 100);
    v->set_sequence("dead");
    v->set_frame(7);
    plat::run_for_ms(3000);
    EXPECT_EQ(v->frame(), 7);
    for (int pose : {1, 2, 3}) {
        // The name comes first because a frame number is counted within the selected sequence.
        v->set_sequence("skill");
        v->set_frame(pose);
        plat::run_for_ms(1000);
        EXPECT_EQ(v->frame(), pose);
    }
}

// These animations must finish and report it, as a listener waiting for the ended phase would
// otherwise wait for ever.
TEST_F(SequenceTables, SingleAnimationsEnd) {
    struct Case {
        // A pointer to member names the table without tying the case to one loaded object. The
        // cases are made before SetUp runs, and each is resolved through the sequences that are
        // current afterwards.
        SequenceTable SequenceData::*table;
        int frames;
    };
    for (const Case& c : {Case{&SequenceData::orvane_room_destroyed_sequenceData, 40},
                          Case{&SequenceData::explode_fatality_sequenceData, 20},
                          Case{&SequenceData::blood_splatter_sequenceData, 20}}) {
        SetUp();
        const SequenceTable& table = (*sequences).*c.table;
        const auto& first = table.front();
        SCOPED_TRACE(first.name);
        // A count of 0 would repeat without end and never send the ended phase.
        EXPECT_GT(first.loop_count, 0);
        Ref sp = plat::new_sprite(view, plat::make_sheet("x.png", 10, 10, c.frames, 100, 100), table);
        bool ended = false;
        // Each event overwrites the flag, so it is true at the end only if ended was the last
        // phase received.
        sp->on_sprite([&](const plat::Event& e) { return ended = e.phase == "ended"; });
        sp->play();
        // The extra 100 ms leaves room for the final event to arrive after the last pass.
        plat::run_for_ms(first.time * first.loop_count + 100);
        EXPECT_TRUE(ended);
        EXPECT_LE(first.sheet_frame(first.length()), c.frames);
    }
}

// The map gives the expected names of each kill table in order. Some name the look, such as
// type_a, and others the trap, such as cannibal_heat; either way a name stands for one row of the
// sheet.
TEST_F(SequenceTables, KillTablesPlayOneRowOfTenFramesPerName) {
    const std::map<std::string, Names> names = {
        {"family_father_mother_fatality_sequenceData", {"type_a", "type_b", "type_c"}},
        {"family_fatboy_fatality_sequenceData",
         {"family_fatboy_gasroom", "family_fatboy_pendulum", "family_fatboy_water", "family_fatboy_needles",
          "family_fatboy_heat"}},
        {"hunter_fatality_sequenceData", {"type_a", "type_b", "type_c"}},
        {"traveller_fatality_sequenceData", {"type_a", "type_b", "type_c", "type_d"}},
        {"tourist_fatality_sequenceData", {"type_a", "type_b"}},
        {"treasure_hunter_male_fatality_sequenceData", {"type_a", "type_b"}},
        {"treasure_hunter_female_fatality_sequenceData", {"type_a", "type_b", "type_c", "type_d"}},
        {"dog_sequenceData", {"type_a"}},
        {"cannibal_fatality_sequenceData",
         {"cannibal_gasroom", "cannibal_pendulum", "cannibal_water", "cannibal_needles", "cannibal_heat"}},
        {"treasure_hunter_leader_fatality_sequenceData",
         {"treasure_hunter_leader_gasroom", "treasure_hunter_leader_pendulum", "treasure_hunter_leader_water",
          "treasure_hunter_leader_needles", "treasure_hunter_leader_heat"}},
        {"relic_thief_fatality_sequenceData", {"type_a", "type_b"}},
        {"blackmagic_newbie_fatality_sequenceData", {"type_a", "type_b", "type_c"}},
        {"blackmagic_newbie_leader_fatality_sequenceData", {"gasroom", "pendulum", "water", "needles", "heat"}},
        {"warden_fatality_sequenceData", {"type_a", "type_b", "type_c", "type_d", "type_e"}},
        {"noble_fatality_sequenceData", {"noble_male_type_a", "noble_male_type_b", "noble_female"}},
        {"servant_fatality_sequenceData", {"type_a", "type_b"}},
    };
    int kill_tables = 0;
    for (const auto& t : all_sequence_tables()) {
        // The tables of the general sequence module are not kill tables and follow other rules, so
        // they are left out of the count as well.
        if (t.module == SequenceData::kModule) continue;
        ++kill_tables;
        SCOPED_TRACE(t.name);
        // Stops before the at() call below, which would throw for a table missing from the map.
        ASSERT_TRUE(names.count(t.name));
        EXPECT_EQ(names_of(*t.table), names.at(t.name));
        // Ten frames for each name with none left over: a table of five names belongs to a sheet
        // of 50 frames.
        EXPECT_EQ(t.sheet_frames, 10 * static_cast<int>(t.table->size()));
        std::set<int> rows;
        for (const auto& s : *t.table) {
            EXPECT_EQ(s.length(), 10) << s.name;
            EXPECT_EQ(s.loop_count, 1) << s.name << ": the body rests on its last frame";
            // Rows begin at sheet frames 1, 11, 21 and so on, so the first frame less one divides
            // by ten.
            EXPECT_EQ((s.sheet_frame(1) - 1) % 10, 0) << s.name << " starts a row";
            EXPECT_EQ(s.sheet_frame(10), s.sheet_frame(1) + 9) << s.name;
            EXPECT_LE(s.sheet_frame(10), t.sheet_frames) << s.name;
            rows.insert(s.sheet_frame(1));
        }
        // The set keeps one copy of each starting frame, so two names that share a row would make
        // it smaller than the table.
        EXPECT_EQ(rows.size(), t.table->size()) << "a row for each name";
    }
    EXPECT_EQ(kill_tables, 16);
}

// ---------------------------------------------------------------- kill sheet table

TEST(KillSheetTable, NinetyFiveEntriesOfFortyEightKinds) {
    // Gathers totals over the whole table while checking each entry by itself. Every kind has a
    // look 1, and the counts by look, 48 + 24 + 14 + 7 + 2, add up to the 95 entries.
    std::set<std::string> kinds, per_trap_kinds;
    std::map<int, int> by_look;
    int per_trap_entries = 0;
    std::set<std::pair<std::string, int>> keys;
    for (const auto& e : kill_sheet_table()) {
        SCOPED_TRACE(std::string(e.kind) + " " + std::to_string(e.look));
        kinds.insert(e.kind);
        ++by_look[e.look];
        // The insertion reports false when the pair is already there, which exposes a duplicate
        // key.
        EXPECT_TRUE(keys.insert({e.kind, e.look}).second) << "one entry per kind and look";
        const std::string sheet = e.sheet, seq = e.sequence;
        const auto count = [](const std::string& s) {
            int n = 0;
            // Each search resumes one character after the last match, so repeated occurrences in
            // one string are all counted.
            for (size_t at = s.find("gasroom"); at != std::string::npos; at = s.find("gasroom", at + 1)) ++n;
            return n;
        };
        // Entries are written for the gas room, and the word stands where another trap's word
        // goes: father's gasroom folder becomes pendulum, and family_fatboy_gasroom becomes
        // family_fatboy_pendulum. None would leave the traps indistinguishable, and two would make
        // the place ambiguous.
        EXPECT_EQ(count(sheet) + count(seq), 1) << "the token rule needs \"gasroom\" exactly once";
        // The word in the sheet path means a separate sheet for each trap. If it is in the
        // sequence name instead, one sheet holds a row for each of the five traps, hence 5 x 10 =
        // 50 frames.
        if (count(sheet)) {
            per_trap_kinds.insert(e.kind);
            ++per_trap_entries;
        } else {
            EXPECT_EQ(e.frames, 50) << "one sheet for all five traps";
        }
        EXPECT_TRUE(e.frames == 10 || e.frames == 20 || e.frames == 30 || e.frames == 40 || e.frames == 50);
    }
    EXPECT_EQ(kill_sheet_table().size(), 95u);
    EXPECT_EQ(kinds.size(), 48u);
    EXPECT_EQ(per_trap_kinds.size(), 35u);
    // The other 17 of the 95 entries use a single sheet for all five traps.
    EXPECT_EQ(per_trap_entries, 78);
    EXPECT_EQ(by_look, (std::map<int, int>{{1, 48}, {2, 24}, {3, 14}, {4, 7}, {5, 2}}));
}

// The dispatch is keyed by trap, kind and look. Five traps have all 95 entries; the gear and the
// spike have one entry each, which serves every visitor.
TEST(KillSheetTable, DispatchCoversEveryTrapWithAKill) {
    std::map<TrapKind, int> per_trap;
    std::set<std::string> water_sheets;
    for (const auto& [key, anim] : kill_dispatch_table()) {
        ++per_trap[std::get<0>(key)];
        if (std::get<0>(key) == TrapKind::DeathByWater) water_sheets.insert(anim.sheet);
    }
    EXPECT_EQ(per_trap, (std::map<TrapKind, int>{{TrapKind::GasRoom, 95},
                                                 {TrapKind::KillerPendulum, 95},
                                                 {TrapKind::GearOfDeath, 1},
                                                 {TrapKind::DeathSpike, 1},
                                                 {TrapKind::DeathByWater, 95},
                                                 {TrapKind::NeedlesRain, 95},
                                                 {TrapKind::HeatOfDemon, 95}}));
    // Fewer sheets than entries, because looks and even kinds share them: father's three looks are
    // three rows of one water sheet.
    EXPECT_EQ(water_sheets.size(), 45u);
}

// A sheet's frame count is ten times the names played from it, across all
// traps, and every name played is in its table.
TEST_F(SequenceTables, EveryAnimationOfTheDispatchExistsOnItsSheet) {
    // The dispatch holds its tables by name only, and the loaded module is what turns such a name
    // into the table.
    auto fatality = plat::load_module<FatalityFunctions>(FatalityFunctions::kModule);
    std::map<std::string, std::set<std::string>> played;  // sheet -> sequence names
    std::map<std::string, int> frames;
    for (const auto& [key, a] : kill_dispatch_table()) {
        SCOPED_TRACE(to_string(std::get<0>(key)) + " " + std::get<1>(key) + " " + std::to_string(std::get<2>(key)));
        const SequenceTable* t = fatality->table(a.table);
        ASSERT_TRUE(t) << a.table;
        // An empty sequence name means the first one in the table; any other name must be found
        // there.
        const plat::Sequence* s = a.sequence.empty() ? &t->front() : find_sequence(*t, a.sequence);
        ASSERT_TRUE(s) << a.sequence << " is not in " << a.table;
        EXPECT_LE(s->sheet_frame(s->length()), a.frame_count);
        // The explosion has a grid of its own, ten frames of 100 across and two rows of 102 down.
        // Skipping the rest keeps it out of the row count made for the kill sheets at the end.
        if (a.table == "explode_fatality_sequenceData") {
            EXPECT_EQ(a.sheet, "assets/graphics/gameplay/enemy_spritesheets/global_fatality/explode.png");
            EXPECT_EQ(std::tie(a.frame_width, a.frame_height, a.frame_count, a.sheet_width, a.sheet_height),
                      std::make_tuple(100, 102, 20, 1000, 204));
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this checks the
        // path's prefix.
        EXPECT_EQ(a.sheet.rfind("assets/graphics/gameplay/enemy_spritesheets/", 0), 0u);
        EXPECT_EQ(std::tie(a.frame_width, a.frame_height, a.sheet_width), std::make_tuple(56, 56, 560));
        // Ten frames of 56 fill the width of 560, so the height follows from the rows: 30 frames
        // give 3 x 56 = 168.
        EXPECT_EQ(a.sheet_height, a.frame_count / 10 * 56);
        if (frames.count(a.sheet)) {
            // Several keys lead to the same sheet, and all must cut it into the same number of
            // frames.
            EXPECT_EQ(frames[a.sheet], a.frame_count) << a.sheet << " on two grids";
        }
        frames[a.sheet] = a.frame_count;
        played[a.sheet].insert(a.sequence);
    }
    // Works only after all traps have been gathered: the fatboy sheet has 50 frames, but each trap
    // plays just one of its five names. A mismatch means a row that is never played or a name
    // without a row.
    for (const auto& [sheet, names] : played)
        EXPECT_EQ(frames[sheet], 10 * static_cast<int>(names.size())) << sheet;
}

// Checks chosen entries against written-out results, so that an error in the rule that derives
// them from the gas room entries cannot hide.
TEST(KillSheetTable, KillsByTrapKindAndLook) {
    struct Case {
        TrapKind trap;
        const char* kind;
        int look;
        const char* sheet;  // below enemy_spritesheets/
        int frames;
        const char* table;
        const char* sequence;
    };
    // With a sheet per trap, the trap changes the path and the sequence stays: father look 2 plays
    // type_b on both the gasroom and pendulum sheets. With a common sheet it is the reverse. The
    // demon hunter's look picks the sheet, type_d.png for look 4, and the trap picks the row. The
    // letter need not follow the look: blackmagic3_female look 1 plays type_d, because four kinds
    // share that sheet.
    const Case cases[] = {
        {TrapKind::GasRoom, "father", 2, "family/fatality/gasroom/father.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
        {TrapKind::KillerPendulum, "father", 2, "family/fatality/pendulum/father.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
        {TrapKind::NeedlesRain, "demon_hunter", 4, "demon_hunter/fatality/type_d.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_needles"},
        {TrapKind::KillerPendulum, "priest_lv2", 1, "priest/fatality/pendulum_lv2.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
        {TrapKind::KillerPendulum, "priest", 3, "priest/fatality/pendulum.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
        {TrapKind::KillerPendulum, "fatboy", 1, "family/fatality/fatboy.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_pendulum"},
        {TrapKind::KillerPendulum, "dog", 1, "dog/fatality/pendulum.png", 10, "dog_sequenceData", "type_a"},
        {TrapKind::KillerPendulum, "army_capt_ranged", 1, "army/fatality/pendulum_army_capt.png", 20, "tourist_fatality_sequenceData", "type_b"},
        {TrapKind::KillerPendulum, "blackmagic_newbie_leader", 1, "blackmagic_newbie/fatality/leader.png", 50, "blackmagic_newbie_leader_fatality_sequenceData", "pendulum"},
        {TrapKind::DeathByWater, "father", 1, "family/fatality/water/father.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
        {TrapKind::DeathByWater, "traveller_male", 3, "traveller/fatality/water_male.png", 40, "traveller_fatality_sequenceData", "type_c"},
        {TrapKind::DeathByWater, "blackmagic_leader", 1, "blackmagic/fatality/leader.png", 50, "treasure_hunter_leader_fatality_sequenceData", "treasure_hunter_leader_water"},
        {TrapKind::DeathByWater, "blackmagic3_female", 1, "blackmagic/fatality/water.png", 40, "traveller_fatality_sequenceData", "type_d"},
        {TrapKind::DeathByWater, "noble_female", 1, "noble/fatality/water.png", 30, "noble_fatality_sequenceData", "noble_female"},
        {TrapKind::DeathByWater, "noble_male", 2, "noble/fatality/water.png", 30, "noble_fatality_sequenceData", "noble_male_type_b"},
        {TrapKind::DeathByWater, "priest_lv2", 2, "priest/fatality/water_lv2.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
        {TrapKind::DeathByWater, "demon_hunter", 3, "demon_hunter/fatality/type_c.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_water"},
        {TrapKind::DeathByWater, "treasure_hunter_female", 4, "treasure_hunter/fatality/water_female.png", 40, "treasure_hunter_female_fatality_sequenceData", "type_d"},
        {TrapKind::DeathByWater, "warden", 5, "warden/fatality/water.png", 50, "warden_fatality_sequenceData", "type_e"},
        {TrapKind::DeathByWater, "blackmagic_newbie_leader", 1, "blackmagic_newbie/fatality/leader.png", 50, "blackmagic_newbie_leader_fatality_sequenceData", "water"},
        {TrapKind::NeedlesRain, "father", 3, "family/fatality/needles/father.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
        {TrapKind::NeedlesRain, "army_ranged", 1, "army/fatality/needles_armylv1.png", 20, "tourist_fatality_sequenceData", "type_b"},
        {TrapKind::NeedlesRain, "reporter_female", 2, "reporter/fatality/needles_female.png", 20, "relic_thief_fatality_sequenceData", "type_b"},
        {TrapKind::HeatOfDemon, "demon_hunter", 2, "demon_hunter/fatality/type_b.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_heat"},
        {TrapKind::HeatOfDemon, "high_priest", 1, "priest/fatality/high_priest.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_heat"},
        {TrapKind::HeatOfDemon, "cannibal", 1, "cannibal/fatality_cannibal.png", 50, "cannibal_fatality_sequenceData", "cannibal_heat"},
        {TrapKind::HeatOfDemon, "king", 1, "king/fatality_king.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_heat"},
        {TrapKind::HeatOfDemon, "army_melee_lv2", 1, "army/fatality/heat_armylv2.png", 20, "tourist_fatality_sequenceData", "type_a"},
        {TrapKind::GasRoom, "blackmagic2_male", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_a"},
        {TrapKind::GasRoom, "blackmagic3_male", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_b"},
        {TrapKind::GasRoom, "blackmagic2_female", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_c"},
        {TrapKind::GasRoom, "traveller_female", 2, "traveller/fatality/gasroom_female.png", 20, "traveller_fatality_sequenceData", "type_b"},
        {TrapKind::GasRoom, "detective", 1, "detective/fatality_detective.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
        {TrapKind::GasRoom, "treasure_hunter_leader", 1, "treasure_hunter_leader/fatality_treasure_hunter_leader.png", 50, "treasure_hunter_leader_fatality_sequenceData", "treasure_hunter_leader_gasroom"},
        {TrapKind::GasRoom, "servant", 2, "servant/fatality/gasroom.png", 20, "servant_fatality_sequenceData", "type_b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_string(c.trap) + " " + c.kind + " " + std::to_string(c.look));
        const auto a = kill_animation(c.trap, std::string(c.kind), c.look);
        ASSERT_TRUE(a);
        // The expected paths are written without the common directory, so it is put back in front
        // here.
        EXPECT_EQ(a->sheet, std::string(kKillSheetDir) + c.sheet);
        EXPECT_EQ(a->frame_count, c.frames);
        EXPECT_EQ(a->table, c.table);
        EXPECT_EQ(a->sequence, c.sequence);
    }
}

// A lookup gives nothing in three situations: the pair of kind and look has no entry, the trap,
// kind or look is not set, or the trap has no kill animation at all. None of them may fall back to
// another look.
TEST(KillSheetTable, NoAnimationWithoutATrapKillOrAnEntry) {
    using O = Opt<std::string>;
    struct Case {
        Opt<TrapKind> trap;
        O kind;
        Opt<int> look;
    };
    const Case cases[] = {
        {TrapKind::GasRoom, "fatboy", 2},   {TrapKind::NeedlesRain, "dog", 3},  {TrapKind::HeatOfDemon, "servant", 3},
        {TrapKind::GasRoom, "father", {}},  {TrapKind::DeathByWater, {}, 1},   {TrapKind::GasRoom, "ghost", 1},
        {TrapKind::CrazyGasRoom, "father", 1}, {TrapKind::DemonicHair, "father", 1}, {TrapKind::BloodHarvest, "father", 1},
        {TrapKind::BloodHarvestTransformed, "father", 1}, {{}, "father", 1},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(kill_animation(c.trap, c.kind, c.look))
            << to_string(c.trap, "-") << " " << c.kind.value_or("-") << " " << c.look.value_or(0);
    // These two traps ignore kind and look, so the lookup succeeds with both empty and also for
    // fatboy look 2, which finds nothing under the gas room.
    for (const TrapKind trap : {TrapKind::GearOfDeath, TrapKind::DeathSpike}) {
        EXPECT_TRUE(kill_animation(trap, O{}, {})) << "every visitor explodes";
        EXPECT_TRUE(kill_animation(trap, O{"fatboy"}, 2));
    }
}

// ---------------------------------------------------------------- enemy_fatality

class Fatality : public test::CombatFixture {
protected:
    // The module is loaded after the base fixture, and again whenever a test calls SetUp for its
    // next case.
    void SetUp() override {
        CombatFixture::SetUp();
        fatality = plat::load_module<FatalityFunctions>(FatalityFunctions::kModule);
    }

    // Puts into the state what enemy_fatality works from: the visitor's sprite for position and
    // facing, and the trap, kind and look that select the animation. The last three may be empty
    // to describe a visitor without a known kill.
    Ref victim(int i, const Opt<TrapKind>& trap, const Opt<std::string>& kind, Opt<int> look, double x = 400,
               double y = 500, double xscale = 1) {
        const auto s = static_cast<size_t>(i);
        Ref v = make_visitor(i, sequences->type_a_sequenceData, x, y);
        v->xscale = xscale;
        v->visible = false;  // the death step hides it
        gs().enemy_killed_by[s] = trap;
        gs().enemy_sprite_name[s] = kind;
        gs().enemy_sprite_type[s] = look;
        return v;
    }

    std::shared_ptr<FatalityFunctions> fatality;
};

TEST_F(Fatality, LoadsTheThirteenSequenceModules) {
    // Nothing here asks for these modules by name; loading FatalityFunctions in SetUp must have
    // brought them in.
    for (const char* m : {"sequence_data", "sequence_data_family", "sequence_data_hunter", "sequence_data_traveller",
                          "sequence_data_tourist", "sequence_data_treasure_hunter", "sequence_data_dog",
                          "sequence_data_cannibal", "sequence_data_treasure_hunter_leader",
                          "sequence_data_relic_thief", "sequence_data_blackmagic_newbie", "sequence_data_warden",
                          "sequence_data_bosswave"})
        EXPECT_TRUE(plat::module_loaded(m)) << m;
}

// Every animation the dispatch names, played to its end, leaves the body
// where the visitor died (the explosion 20 higher), facing its way.
TEST_F(Fatality, EveryKillLeavesItsBodyWhereTheVisitorDied) {
    int n = 0;
    for (const auto& [key, a] : kill_dispatch_table()) {
        const auto& [trap, kind, look] = key;
        SCOPED_TRACE(to_string(trap) + " " + kind + " " + std::to_string(look));
        // Facing alternates from entry to entry, and the same counter gives the total checked at
        // the end.
        const double facing = n++ % 2 ? -1 : 1;
        // The explosion's key has "*" for the kind and 0 for the look, which no visitor has, so an
        // ordinary father of look 1 stands in for them.
        victim(1, trap, kind == "*" ? "father" : kind, look == 0 ? 1 : look, 400, 500, facing);
        fatality->enemy_fatality(1);
        Ref body = gs().enemy_fatality_body[1];
        ASSERT_TRUE(body);
        EXPECT_EQ(body->image, a.sheet);
        EXPECT_EQ(body->sheet->frame_count, a.frame_count);
        // As in the dispatch, an empty name stands for the first sequence of the table.
        EXPECT_EQ(body->sequence(), a.sequence.empty() ? body->sequences.front().name : a.sequence);
        EXPECT_TRUE(body->playing());
        EXPECT_FALSE(body->parent() == view) << "on top of the display, outside the scene's view";
        const plat::Sequence* s = body->current_sequence();
        ASSERT_TRUE(s);
        // Long enough for every loop, with 100 ms over, so what follows is checked on an animation
        // that has ended.
        plat::run_for_ms(s->time * s->loop_count + 100);
        EXPECT_TRUE(body);
        EXPECT_EQ(body->frame(), s->length()) << "resting on its last frame";
        EXPECT_DOUBLE_EQ(body->x, 400);
        // The offset raises the explosion by 20, while other bodies are expected at the visitor's
        // own y.
        EXPECT_DOUBLE_EQ(body->y, 500 + a.y_offset);
        EXPECT_DOUBLE_EQ(body->xscale, facing);
        // The fixture is not set up again between entries, so the resting body is removed by hand
        // before visitor 1 dies once more.
        plat::remove(gs().enemy_fatality_body[1]);
    }
    // Five traps of 95 entries and two of one: 5 x 95 + 2 = 477.
    EXPECT_EQ(n, 477);
}

// Only the exploding traps and the heat trap play a sound from enemy_fatality; for the other four
// it must add none.
TEST_F(Fatality, SoundsByTrap) {
    struct Case {
        TrapKind trap;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {TrapKind::GasRoom, {}},       {TrapKind::KillerPendulum, {}}, {TrapKind::GearOfDeath, {"trap_sfx6"}},
        {TrapKind::DeathSpike, {"trap_sfx6"}}, {TrapKind::DeathByWater, {}}, {TrapKind::NeedlesRain, {}},
        {TrapKind::HeatOfDemon, {"trap_sfx9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trap);
        // Starts with an empty record of sounds, so each list holds just this trap's own.
        SetUp();
        victim(1, c.trap, "hunter", 2);
        fatality->enemy_fatality(1);
        EXPECT_EQ(sounds_played(), c.sounds);
    }
}

// Neither the missing entry nor the missing kind and look may prevent the explosion or change it;
// position and facing still come from the visitor.
TEST_F(Fatality, ExplosionIsTheSameForEveryVisitor) {
    victim(1, TrapKind::GearOfDeath, "fatboy", 2, 300, 600, -1);  // a pair with no entry
    victim(2, TrapKind::DeathSpike, {}, {}, 300, 600, 1);          // no kind, no look
    fatality->enemy_fatality(1);
    fatality->enemy_fatality(2);
    for (size_t i : {1u, 2u}) {
        const Ref body = gs().enemy_fatality_body[i];
        ASSERT_TRUE(body) << i;
        EXPECT_EQ(body->image, "assets/graphics/gameplay/enemy_spritesheets/global_fatality/explode.png");
        EXPECT_EQ(body->sequence(), sequences->explode_fatality_sequenceData.front().name);
        EXPECT_DOUBLE_EQ(body->x, 300);
        // The visitor died at 600, and the explosion is drawn 20 higher.
        EXPECT_DOUBLE_EQ(body->y, 580);
    }
    EXPECT_DOUBLE_EQ(gs().enemy_fatality_body[1]->xscale, -1);
    EXPECT_EQ(sounds_played(), (std::vector<std::string>{"trap_sfx6", "trap_sfx6"}));
}

TEST_F(Fatality, PendulumSplattersBloodThatRemovesItself) {
    victim(1, TrapKind::KillerPendulum, "priest", 1, 300, 500, -1);
    victim(2, TrapKind::KillerPendulum, "dog", 1, 700, 520, 1);
    fatality->enemy_fatality(1);
    fatality->enemy_fatality(2);
    std::vector<Ref> splats;
    // Splatters are not kept in the game state, so they are found among the stage's direct
    // children by their sheet file.
    for (const auto& c : plat::stage()->children())
        if (c->image == FatalityFunctions::kBloodSheet) splats.push_back(Ref(c));
    // Both must be there before the loop below indexes them.
    ASSERT_EQ(splats.size(), 2u);
    // Later children are drawn over earlier ones, so a greater position in this list means nearer
    // the front.
    const auto& top = plat::stage()->children();
    // The splatters come in the order of the two kills, so splatter n belongs to visitor n + 1.
    for (size_t n = 0; n < 2; ++n) {
        const Ref body = gs().enemy_fatality_body[n + 1];
        EXPECT_DOUBLE_EQ(splats[n]->x, body->x);
        EXPECT_DOUBLE_EQ(splats[n]->y, body->y);
        // Visitor 1 faces left with a scale of -1; its body keeps that, but the blood does not.
        EXPECT_DOUBLE_EQ(splats[n]->xscale, 1) << "never mirrored";
        EXPECT_EQ(splats[n]->sheet->frame_width, 100);
        EXPECT_EQ(splats[n]->sheet->sheet_height, 400);
        const auto at = [&](const Ref& r) { return std::find(top.begin(), top.end(), r.shared()) - top.begin(); };
        EXPECT_GT(at(splats[n]), at(body)) << "over the body";
    }
    EXPECT_EQ(fatality->running_splatters(), 2u);
    const auto& s = sequences->blood_splatter_sequenceData.front();
    plat::run_for_ms(s.time + 100);
    // After one pass the splatters have removed themselves, while the bodies stay on the screen.
    EXPECT_FALSE(splats[0]);
    EXPECT_FALSE(splats[1]);
    EXPECT_TRUE(gs().enemy_fatality_body[1]);
    EXPECT_TRUE(gs().enemy_fatality_body[2]);
    EXPECT_DOUBLE_EQ(gs().enemy_fatality_body[1]->xscale, -1);
}

// Without an animation the call must do nothing at all: no sprite, no body and no sound. The
// servant under the heat trap shows that the sound too depends on a found entry, since that trap
// plays one for other victims.
TEST_F(Fatality, NoBodyWithoutAKill) {
    using O = Opt<std::string>;
    struct Case {
        Opt<TrapKind> trap;
        O kind;
        Opt<int> look;
    };
    const Case cases[] = {{TrapKind::GasRoom, "fatboy", 2},       {TrapKind::HeatOfDemon, "servant", 3},
                          {TrapKind::DeathByWater, "father", {}}, {TrapKind::CrazyGasRoom, "father", 1},
                          {TrapKind::DemonicHair, "father", 1},    {TrapKind::BloodHarvest, "father", 1},
                          {{}, "father", 1}};
    for (const Case& c : cases) {
        SetUp();
        victim(3, c.trap, c.kind, c.look);
        // Counted after the visitor is made, so only a sprite added by enemy_fatality could change
        // the number.
        const int sprites = count_of(plat::Kind::Sprite);
        fatality->enemy_fatality(3);
        EXPECT_FALSE(gs().enemy_fatality_body[3]) << to_string(c.trap, "-");
        EXPECT_EQ(count_of(plat::Kind::Sprite), sprites);
        EXPECT_TRUE(sounds_played().empty());
    }
}

// Two identical deaths must still give two separate sheet objects, not one shared between the
// bodies.
TEST_F(Fatality, EachKillHasASheetOfItsOwn) {
    victim(1, TrapKind::HeatOfDemon, "warden", 2);
    victim(2, TrapKind::HeatOfDemon, "warden", 2, 600);
    fatality->enemy_fatality(1);
    fatality->enemy_fatality(2);
    ASSERT_TRUE(gs().enemy_fatality_body[1] && gs().enemy_fatality_body[2]);
    EXPECT_NE(gs().enemy_fatality_body[1]->sheet, gs().enemy_fatality_body[2]->sheet);
    EXPECT_EQ(sounds_played(), (std::vector<std::string>{"trap_sfx9", "trap_sfx9"}));
}

// Leaving a level mid-wave: bodies and splatters outside the scene's view
// go with it.
TEST_F(Fatality, CleanUpRemovesBodiesAndRunningSplatters) {
    victim(1, TrapKind::KillerPendulum, "hunter", 1);
    victim(2, TrapKind::GasRoom, "mother", 3);
    fatality->enemy_fatality(1);
    fatality->enemy_fatality(2);
    // Three frames in, the blood is still playing, which is the state the clean-up has to deal
    // with.
    plat::step_frames(3);
    ASSERT_EQ(fatality->running_splatters(), 1u);
    // A copy of the Ref tells whether the sprite itself was removed, which an emptied entry in the
    // state would not prove.
    const Ref body = gs().enemy_fatality_body[2];
    fatality->memory_cleanup();
    EXPECT_FALSE(body);
    EXPECT_FALSE(gs().enemy_fatality_body[1]);
    EXPECT_FALSE(gs().enemy_fatality_body[2]);
    EXPECT_EQ(fatality->running_splatters(), 0u);
    // Two visitors, two bodies and one splatter were sprites; the clean-up takes the last three
    // and leaves the visitors to their owner.
    EXPECT_EQ(count_of(plat::Kind::Sprite), 2) << "only the hidden visitors";
    EXPECT_TRUE(plat::module_loaded(FatalityFunctions::kModule)) << "the module itself stays";
}

}  // namespace
}  // namespace castle
