/*
 * Keeps the timing of the sprite animations as constant rows and turns them into sequence tables.
 * Each module class copies its rows into tables of its own when constructed; all_sequence_tables()
 * loads those modules and lists their tables by name, and the two find functions lead from a table
 * name to a table and from a sequence name to a sequence. Names are the only link to the kill rows
 * of combat/kill_sheet_table.cpp, so a rename has to be made on both sides.
 */
#include "combat/sequence_data.h"

#include <span>

namespace castle {

namespace {

// One sequence: sheet frames start .. start+count-1, one pass in time_ms,
// loop 0 endless, 1 once (then it rests on its last frame and ends).
struct SeqRow {
    const char* name;
    // Frames count from 1, so start 11 with count 10 covers 11 to 20, the second row of a sheet
    // ten frames wide.
    int start;
    int count;
    // For the whole pass, not for a frame: 800 over ten frames is 80 ms each, 500 is 50 ms.
    // Changing count alone therefore changes the speed as well.
    double time_ms;
    int loop;
};

// Keeps the order of the rows, which matters where a kill names no sequence and so plays the first
// one of its table.
SequenceTable make_table(std::span<const SeqRow> rows) {
    SequenceTable t;
    t.reserve(rows.size());
    for (const SeqRow& r : rows)
        t.push_back({.name = r.name, .start = r.start, .count = r.count, .time = r.time_ms, .loop_count = r.loop});
    return t;
}

// ---- visitors (sheets of 56 x 56, ten to a row)
// "attack" holds the frames its blow lands on (rules/blows.h). "dead" frame
// 7 is the grieving pose; "skill" frame 1 is the cast, frames 1-3 the
// artist's poses. Every frame of these lasts 100 ms, so the hit checks,
// which look once a game frame, never miss one.

constexpr SeqRow kTypeA[] = {
    {"walk", 1, 10, 800, 0},    {"standby", 11, 10, 1000, 0}, {"up", 21, 10, 600, 1},
    {"down", 31, 10, 600, 1},   {"attack", 41, 10, 1000, 0},  {"dead", 51, 10, 700, 1},
    {"run", 61, 10, 500, 0},
};

// The same numbers as kTypeA, but a separate table: a change of timing in one does not reach the
// other.
constexpr SeqRow kTypeB[] = {
    {"walk", 1, 10, 800, 0},    {"standby", 11, 10, 1000, 0}, {"up", 21, 10, 600, 1},
    {"down", 31, 10, 600, 1},   {"attack", 41, 10, 1000, 0},  {"dead", 51, 10, 700, 1},
    {"run", 61, 10, 500, 0},
};

// The first seven rows equal those of the other two types. Only this table has "skill", so
// find_sequence() returns null when asked for it in type a or b.
constexpr SeqRow kTypeC[] = {
    {"walk", 1, 10, 800, 0},    {"standby", 11, 10, 1000, 0}, {"up", 21, 10, 600, 1},
    {"down", 31, 10, 600, 1},   {"attack", 41, 10, 1000, 0},  {"dead", 51, 10, 700, 1},
    {"run", 61, 10, 500, 0},    {"skill", 71, 10, 1000, 0},
};

// ---- single animations; each must end, the game over and the splatter
// wait for it.
constexpr SeqRow kOrvaneRoomDestroyed[] = {{"orvane_room_destroyed", 1, 40, 2400, 1}};
// Has to stay the first row of its table, because explosion() names the table but no sequence.
constexpr SeqRow kExplodeFatality[] = {{"explode", 1, 20, 1000, 1}};
constexpr SeqRow kBloodSplatter[] = {{"blood_splatter", 1, 20, 800, 1}};

// ---- kill animations: one kill per row of ten frames, played once, the
// body resting on its last frame. Trap sheets of the fatboy-like families
// hold the traps in this row order: gas room, pendulum, water, needles, heat.

constexpr SeqRow kFamilyFatherMother[] = {
    {"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}, {"type_c", 21, 10, 1000, 1},
};
// Each name ends in a token of kTrapKills, which with_token() puts in place of "gasroom". Row n
// starts at frame 10 x (n - 1) + 1, so water, the third, starts at 21, and heat, the fifth, at 41.
// The artist, the king, the demon hunters and others use this table too, so a change here reaches
// them all.
constexpr SeqRow kFamilyFatboy[] = {
    {"family_fatboy_gasroom", 1, 10, 1000, 1},  {"family_fatboy_pendulum", 11, 10, 1000, 1},
    {"family_fatboy_water", 21, 10, 1000, 1},   {"family_fatboy_needles", 31, 10, 1000, 1},
    {"family_fatboy_heat", 41, 10, 1000, 1},
};
// Here the rows stand for looks, not traps: the trap is already in the file name of the sheet, and
// looks 1 to 3 take type_a to type_c.
constexpr SeqRow kHunter[] = {
    {"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}, {"type_c", 21, 10, 1000, 1},
};
// Also used by convict, bandit, acolyte and the blackmagic2 and blackmagic3 kinds. The
// traveller_female sheet has only 20 frames, so its entries stop at type_b; type_c would start at
// 21, past the end.
constexpr SeqRow kTraveller[] = {
    {"type_a", 1, 10, 1000, 1},  {"type_b", 11, 10, 1000, 1},
    {"type_c", 21, 10, 1000, 1}, {"type_d", 31, 10, 1000, 1},
};
// Serves the army sheets as well, where the melee kinds take type_a and the ranged kinds type_b.
constexpr SeqRow kTourist[] = {{"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}};
constexpr SeqRow kTreasureHunterMale[] = {{"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}};
constexpr SeqRow kTreasureHunterFemale[] = {
    {"type_a", 1, 10, 1000, 1},  {"type_b", 11, 10, 1000, 1},
    {"type_c", 21, 10, 1000, 1}, {"type_d", 31, 10, 1000, 1},
};
constexpr SeqRow kDog[] = {{"type_a", 1, 10, 1000, 1}};
// Laid out like kFamilyFatboy but with names of its own, so a kill row that uses this table must
// give "cannibal_gasroom" as its sequence.
constexpr SeqRow kCannibal[] = {
    {"cannibal_gasroom", 1, 10, 1000, 1}, {"cannibal_pendulum", 11, 10, 1000, 1},
    {"cannibal_water", 21, 10, 1000, 1},  {"cannibal_needles", 31, 10, 1000, 1},
    {"cannibal_heat", 41, 10, 1000, 1},
};
// The blackmagic_leader plays from this table too, which is why its kill row asks for a
// treasure_hunter_leader name.
constexpr SeqRow kTreasureHunterLeader[] = {
    {"treasure_hunter_leader_gasroom", 1, 10, 1000, 1},  {"treasure_hunter_leader_pendulum", 11, 10, 1000, 1},
    {"treasure_hunter_leader_water", 21, 10, 1000, 1},   {"treasure_hunter_leader_needles", 31, 10, 1000, 1},
    {"treasure_hunter_leader_heat", 41, 10, 1000, 1},
};
// Shared with the reporter kinds, whose sheets have the same two rows.
constexpr SeqRow kRelicThief[] = {{"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}};
constexpr SeqRow kBlackmagicNewbie[] = {
    {"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}, {"type_c", 21, 10, 1000, 1},
};
// The names are the bare tokens, so with_token() replaces the entire sequence name, "gasroom"
// becoming "pendulum".
constexpr SeqRow kBlackmagicNewbieLeader[] = {
    {"gasroom", 1, 10, 1000, 1}, {"pendulum", 11, 10, 1000, 1}, {"water", 21, 10, 1000, 1},
    {"needles", 31, 10, 1000, 1}, {"heat", 41, 10, 1000, 1},
};
// Five rows as in the fatboy table, but these are the warden's five looks, and each trap has its
// own sheet.
constexpr SeqRow kWarden[] = {
    {"type_a", 1, 10, 1000, 1},  {"type_b", 11, 10, 1000, 1}, {"type_c", 21, 10, 1000, 1},
    {"type_d", 31, 10, 1000, 1}, {"type_e", 41, 10, 1000, 1},
};
// Men and women share one sheet: noble_male takes the first two rows by look, noble_female the
// third.
constexpr SeqRow kNoble[] = {
    {"noble_male_type_a", 1, 10, 1000, 1},
    {"noble_male_type_b", 11, 10, 1000, 1},
    {"noble_female", 21, 10, 1000, 1},
};
constexpr SeqRow kServant[] = {{"type_a", 1, 10, 1000, 1}, {"type_b", 11, 10, 1000, 1}};

template <class M>
std::shared_ptr<const SequenceTable> share(const std::shared_ptr<M>& module, const SequenceTable* table) {
    // The aliasing constructor of shared_ptr: the result points at the table but shares ownership
    // of the module, so nothing is copied and the module lives until its last table pointer is
    // gone. The table must be a member of that same module, or its lifetime would not be covered.
    return std::shared_ptr<const SequenceTable>(module, table);
}

}  // namespace

// Every instance fills tables of its own, so a module constructed again holds equal rows at other
// addresses. A plain pointer into the tables of an earlier instance does not carry over.
SequenceData::SequenceData()
    : type_a_sequenceData(make_table(kTypeA)),
      type_b_sequenceData(make_table(kTypeB)),
      type_c_sequenceData(make_table(kTypeC)),
      orvane_room_destroyed_sequenceData(make_table(kOrvaneRoomDestroyed)),
      explode_fatality_sequenceData(make_table(kExplodeFatality)),
      blood_splatter_sequenceData(make_table(kBloodSplatter)) {}

SequenceDataFamily::SequenceDataFamily()
    : family_father_mother_fatality_sequenceData(make_table(kFamilyFatherMother)),
      family_fatboy_fatality_sequenceData(make_table(kFamilyFatboy)) {}

SequenceDataHunter::SequenceDataHunter() : hunter_fatality_sequenceData(make_table(kHunter)) {}

SequenceDataTraveller::SequenceDataTraveller() : traveller_fatality_sequenceData(make_table(kTraveller)) {}

SequenceDataTourist::SequenceDataTourist() : tourist_fatality_sequenceData(make_table(kTourist)) {}

SequenceDataTreasureHunter::SequenceDataTreasureHunter()
    : treasure_hunter_male_fatality_sequenceData(make_table(kTreasureHunterMale)),
      treasure_hunter_female_fatality_sequenceData(make_table(kTreasureHunterFemale)) {}

SequenceDataDog::SequenceDataDog() : dog_sequenceData(make_table(kDog)) {}

SequenceDataCannibal::SequenceDataCannibal() : cannibal_fatality_sequenceData(make_table(kCannibal)) {}

SequenceDataTreasureHunterLeader::SequenceDataTreasureHunterLeader()
    : treasure_hunter_leader_fatality_sequenceData(make_table(kTreasureHunterLeader)) {}

SequenceDataRelicThief::SequenceDataRelicThief() : relic_thief_fatality_sequenceData(make_table(kRelicThief)) {}

SequenceDataBlackmagicNewbie::SequenceDataBlackmagicNewbie()
    : blackmagic_newbie_fatality_sequenceData(make_table(kBlackmagicNewbie)),
      blackmagic_newbie_leader_fatality_sequenceData(make_table(kBlackmagicNewbieLeader)) {}

SequenceDataWarden::SequenceDataWarden() : warden_fatality_sequenceData(make_table(kWarden)) {}

SequenceDataBosswave::SequenceDataBosswave()
    : noble_fatality_sequenceData(make_table(kNoble)), servant_fatality_sequenceData(make_table(kServant)) {}

// Loads all thirteen modules and lists their 22 tables. A new table can be found by name only once
// it has a row here, and the text must equal the table name used in the kill rows. The closing
// number is never below the last frame that the rows reach: 50 for the fatboy table, whose heat
// row ends at 50, and 90 for type a, whose rows end at 70.
std::vector<NamedSequenceTable> all_sequence_tables() {
    using plat::load_module;
    auto sd = load_module<SequenceData>(SequenceData::kModule);
    auto family = load_module<SequenceDataFamily>(SequenceDataFamily::kModule);
    auto hunter = load_module<SequenceDataHunter>(SequenceDataHunter::kModule);
    auto traveller = load_module<SequenceDataTraveller>(SequenceDataTraveller::kModule);
    auto tourist = load_module<SequenceDataTourist>(SequenceDataTourist::kModule);
    auto treasure = load_module<SequenceDataTreasureHunter>(SequenceDataTreasureHunter::kModule);
    auto dog = load_module<SequenceDataDog>(SequenceDataDog::kModule);
    auto cannibal = load_module<SequenceDataCannibal>(SequenceDataCannibal::kModule);
    auto leader = load_module<SequenceDataTreasureHunterLeader>(SequenceDataTreasureHunterLeader::kModule);
    auto relic = load_module<SequenceDataRelicThief>(SequenceDataRelicThief::kModule);
    auto newbie = load_module<SequenceDataBlackmagicNewbie>(SequenceDataBlackmagicNewbie::kModule);
    auto warden = load_module<SequenceDataWarden>(SequenceDataWarden::kModule);
    auto boss = load_module<SequenceDataBosswave>(SequenceDataBosswave::kModule);
    // Each table keeps its module alive, even once the module is discarded.
    return {
        {SequenceData::kModule, "type_a_sequenceData", share(sd, &sd->type_a_sequenceData), 90},
        {SequenceData::kModule, "type_b_sequenceData", share(sd, &sd->type_b_sequenceData), 90},
        {SequenceData::kModule, "type_c_sequenceData", share(sd, &sd->type_c_sequenceData), 100},
        {SequenceData::kModule, "orvane_room_destroyed_sequenceData", share(sd, &sd->orvane_room_destroyed_sequenceData), 40},
        {SequenceData::kModule, "explode_fatality_sequenceData", share(sd, &sd->explode_fatality_sequenceData), 20},
        {SequenceData::kModule, "blood_splatter_sequenceData", share(sd, &sd->blood_splatter_sequenceData), 20},
        {SequenceDataFamily::kModule, "family_father_mother_fatality_sequenceData",
         share(family, &family->family_father_mother_fatality_sequenceData), 30},
        {SequenceDataFamily::kModule, "family_fatboy_fatality_sequenceData",
         share(family, &family->family_fatboy_fatality_sequenceData), 50},
        {SequenceDataHunter::kModule, "hunter_fatality_sequenceData", share(hunter, &hunter->hunter_fatality_sequenceData), 30},
        {SequenceDataTraveller::kModule, "traveller_fatality_sequenceData",
         share(traveller, &traveller->traveller_fatality_sequenceData), 40},
        {SequenceDataTourist::kModule, "tourist_fatality_sequenceData", share(tourist, &tourist->tourist_fatality_sequenceData), 20},
        {SequenceDataTreasureHunter::kModule, "treasure_hunter_male_fatality_sequenceData",
         share(treasure, &treasure->treasure_hunter_male_fatality_sequenceData), 20},
        {SequenceDataTreasureHunter::kModule, "treasure_hunter_female_fatality_sequenceData",
         share(treasure, &treasure->treasure_hunter_female_fatality_sequenceData), 40},
        {SequenceDataDog::kModule, "dog_sequenceData", share(dog, &dog->dog_sequenceData), 10},
        {SequenceDataCannibal::kModule, "cannibal_fatality_sequenceData", share(cannibal, &cannibal->cannibal_fatality_sequenceData),
         50},
        {SequenceDataTreasureHunterLeader::kModule, "treasure_hunter_leader_fatality_sequenceData",
         share(leader, &leader->treasure_hunter_leader_fatality_sequenceData), 50},
        {SequenceDataRelicThief::kModule, "relic_thief_fatality_sequenceData", share(relic, &relic->relic_thief_fatality_sequenceData),
         20},
        {SequenceDataBlackmagicNewbie::kModule, "blackmagic_newbie_fatality_sequenceData",
         share(newbie, &newbie->blackmagic_newbie_fatality_sequenceData), 30},
        {SequenceDataBlackmagicNewbie::kModule, "blackmagic_newbie_leader_fatality_sequenceData",
         share(newbie, &newbie->blackmagic_newbie_leader_fatality_sequenceData), 50},
        {SequenceDataWarden::kModule, "warden_fatality_sequenceData", share(warden, &warden->warden_fatality_sequenceData), 50},
        {SequenceDataBosswave::kModule, "noble_fatality_sequenceData", share(boss, &boss->noble_fatality_sequenceData), 30},
        {SequenceDataBosswave::kModule, "servant_fatality_sequenceData", share(boss, &boss->servant_fatality_sequenceData), 20},
    };
}

std::shared_ptr<const SequenceTable> find_sequence_table(const std::string& name) {
    // Builds the whole list on each call, loading every module even for one name, so a caller with
    // repeated need does better to keep the result. The list dies with the loop, but the returned
    // pointer is a copy that still owns its module.
    for (const auto& t : all_sequence_tables())
        if (t.name == name) return t.table;
    // An unknown name gives null, not an error, so the caller has to test the result.
    return nullptr;
}

// The result points into the table, so it is good only while the table lives; keep the shared
// pointer from find_sequence_table() as long as it is in use. An empty name is not taken as the
// first sequence here: it is compared like any other and finds nothing in these tables.
const plat::Sequence* find_sequence(const SequenceTable& table, const std::string& name) {
    for (const auto& s : table)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace castle
