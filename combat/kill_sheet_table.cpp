/*
 * Turns a trap, a visitor's kind and a look into the description of the body animation that is
 * left behind. The visitor rows are written for the gas room alone, and a token from the trap rows
 * is swapped into them to reach the other traps, so one row serves five traps. Traps with an empty
 * token skip the visitor rows and share one explosion. The same two builders serve both ways in:
 * the map of all kills, built on first use, and the lookup of a single kill, which scans the rows
 * directly.
 */
#include "combat/kill_sheet_table.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace castle {

namespace {

// The gas-room kill of every kind and look that has one.
constexpr KillSheetEntry kKillSheets[] = {
    // A sheet for each trap: "gasroom" in the file name.
    {"father", 1, "family/fatality/gasroom/father.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
    {"father", 2, "family/fatality/gasroom/father.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
    {"father", 3, "family/fatality/gasroom/father.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
    {"mother", 1, "family/fatality/gasroom/mother.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
    {"mother", 2, "family/fatality/gasroom/mother.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
    {"mother", 3, "family/fatality/gasroom/mother.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
    {"hunter", 1, "hunter/fatality/gasroom.png", 30, "hunter_fatality_sequenceData", "type_a"},
    {"hunter", 2, "hunter/fatality/gasroom.png", 30, "hunter_fatality_sequenceData", "type_b"},
    {"hunter", 3, "hunter/fatality/gasroom.png", 30, "hunter_fatality_sequenceData", "type_c"},
    {"dog", 1, "dog/fatality/gasroom.png", 10, "dog_sequenceData", "type_a"},
    {"traveller_male", 1, "traveller/fatality/gasroom_male.png", 40, "traveller_fatality_sequenceData", "type_a"},
    {"traveller_male", 2, "traveller/fatality/gasroom_male.png", 40, "traveller_fatality_sequenceData", "type_b"},
    {"traveller_male", 3, "traveller/fatality/gasroom_male.png", 40, "traveller_fatality_sequenceData", "type_c"},
    {"traveller_male", 4, "traveller/fatality/gasroom_male.png", 40, "traveller_fatality_sequenceData", "type_d"},
    {"traveller_female", 1, "traveller/fatality/gasroom_female.png", 20, "traveller_fatality_sequenceData", "type_a"},
    {"traveller_female", 2, "traveller/fatality/gasroom_female.png", 20, "traveller_fatality_sequenceData", "type_b"},
    {"tourist_male", 1, "tourist/fatality/gasroom_male.png", 20, "tourist_fatality_sequenceData", "type_a"},
    {"tourist_male", 2, "tourist/fatality/gasroom_male.png", 20, "tourist_fatality_sequenceData", "type_b"},
    {"tourist_female", 1, "tourist/fatality/gasroom_female.png", 20, "tourist_fatality_sequenceData", "type_a"},
    {"tourist_female", 2, "tourist/fatality/gasroom_female.png", 20, "tourist_fatality_sequenceData", "type_b"},
    {"relic_thief_male", 1, "relic_thief/fatality/gasroom_male.png", 20, "relic_thief_fatality_sequenceData", "type_a"},
    {"relic_thief_male", 2, "relic_thief/fatality/gasroom_male.png", 20, "relic_thief_fatality_sequenceData", "type_b"},
    {"relic_thief_female", 1, "relic_thief/fatality/gasroom_female.png", 20, "relic_thief_fatality_sequenceData", "type_a"},
    {"relic_thief_female", 2, "relic_thief/fatality/gasroom_female.png", 20, "relic_thief_fatality_sequenceData", "type_b"},
    {"reporter_male", 1, "reporter/fatality/gasroom_male.png", 20, "relic_thief_fatality_sequenceData", "type_a"},
    {"reporter_male", 2, "reporter/fatality/gasroom_male.png", 20, "relic_thief_fatality_sequenceData", "type_b"},
    {"reporter_female", 1, "reporter/fatality/gasroom_female.png", 20, "relic_thief_fatality_sequenceData", "type_a"},
    {"reporter_female", 2, "reporter/fatality/gasroom_female.png", 20, "relic_thief_fatality_sequenceData", "type_b"},
    {"treasure_hunter_male", 1, "treasure_hunter/fatality/gasroom_male.png", 20, "treasure_hunter_male_fatality_sequenceData", "type_a"},
    {"treasure_hunter_male", 2, "treasure_hunter/fatality/gasroom_male.png", 20, "treasure_hunter_male_fatality_sequenceData", "type_b"},
    {"treasure_hunter_female", 1, "treasure_hunter/fatality/gasroom_female.png", 40, "treasure_hunter_female_fatality_sequenceData", "type_a"},
    {"treasure_hunter_female", 2, "treasure_hunter/fatality/gasroom_female.png", 40, "treasure_hunter_female_fatality_sequenceData", "type_b"},
    {"treasure_hunter_female", 3, "treasure_hunter/fatality/gasroom_female.png", 40, "treasure_hunter_female_fatality_sequenceData", "type_c"},
    {"treasure_hunter_female", 4, "treasure_hunter/fatality/gasroom_female.png", 40, "treasure_hunter_female_fatality_sequenceData", "type_d"},
    {"convict", 1, "convict/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_a"},
    {"convict", 2, "convict/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_b"},
    {"convict", 3, "convict/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_c"},
    {"convict", 4, "convict/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_d"},
    {"convict_leader", 1, "convict_leader/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
    {"convict_leader", 2, "convict_leader/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
    {"convict_leader", 3, "convict_leader/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
    {"bandit", 1, "bandit/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_a"},
    {"bandit", 2, "bandit/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_b"},
    {"bandit", 3, "bandit/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_c"},
    {"bandit", 4, "bandit/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_d"},
    {"acolyte", 1, "acolyte/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_a"},
    {"acolyte", 2, "acolyte/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_b"},
    {"acolyte", 3, "acolyte/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_c"},
    {"acolyte", 4, "acolyte/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_d"},
    {"blackmagic_male", 1, "blackmagic_newbie/fatality/gasroom.png", 30, "blackmagic_newbie_fatality_sequenceData", "type_a"},
    {"blackmagic_male", 2, "blackmagic_newbie/fatality/gasroom.png", 30, "blackmagic_newbie_fatality_sequenceData", "type_b"},
    {"blackmagic_male", 3, "blackmagic_newbie/fatality/gasroom.png", 30, "blackmagic_newbie_fatality_sequenceData", "type_c"},
    {"blackmagic2_male", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_a"},
    {"blackmagic3_male", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_b"},
    {"blackmagic2_female", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_c"},
    {"blackmagic3_female", 1, "blackmagic/fatality/gasroom.png", 40, "traveller_fatality_sequenceData", "type_d"},
    {"warden", 1, "warden/fatality/gasroom.png", 50, "warden_fatality_sequenceData", "type_a"},
    {"warden", 2, "warden/fatality/gasroom.png", 50, "warden_fatality_sequenceData", "type_b"},
    {"warden", 3, "warden/fatality/gasroom.png", 50, "warden_fatality_sequenceData", "type_c"},
    {"warden", 4, "warden/fatality/gasroom.png", 50, "warden_fatality_sequenceData", "type_d"},
    {"warden", 5, "warden/fatality/gasroom.png", 50, "warden_fatality_sequenceData", "type_e"},
    {"priest", 1, "priest/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
    {"priest", 2, "priest/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
    {"priest", 3, "priest/fatality/gasroom.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
    {"priest_lv2", 1, "priest/fatality/gasroom_lv2.png", 30, "family_father_mother_fatality_sequenceData", "type_a"},
    {"priest_lv2", 2, "priest/fatality/gasroom_lv2.png", 30, "family_father_mother_fatality_sequenceData", "type_b"},
    {"priest_lv2", 3, "priest/fatality/gasroom_lv2.png", 30, "family_father_mother_fatality_sequenceData", "type_c"},
    {"army_melee", 1, "army/fatality/gasroom_armylv1.png", 20, "tourist_fatality_sequenceData", "type_a"},
    {"army_ranged", 1, "army/fatality/gasroom_armylv1.png", 20, "tourist_fatality_sequenceData", "type_b"},
    {"army_melee_lv2", 1, "army/fatality/gasroom_armylv2.png", 20, "tourist_fatality_sequenceData", "type_a"},
    {"army_ranged_lv2", 1, "army/fatality/gasroom_armylv2.png", 20, "tourist_fatality_sequenceData", "type_b"},
    {"army_capt_melee", 1, "army/fatality/gasroom_army_capt.png", 20, "tourist_fatality_sequenceData", "type_a"},
    {"army_capt_ranged", 1, "army/fatality/gasroom_army_capt.png", 20, "tourist_fatality_sequenceData", "type_b"},
    {"noble_male", 1, "noble/fatality/gasroom.png", 30, "noble_fatality_sequenceData", "noble_male_type_a"},
    {"noble_male", 2, "noble/fatality/gasroom.png", 30, "noble_fatality_sequenceData", "noble_male_type_b"},
    {"noble_female", 1, "noble/fatality/gasroom.png", 30, "noble_fatality_sequenceData", "noble_female"},
    {"servant", 1, "servant/fatality/gasroom.png", 20, "servant_fatality_sequenceData", "type_a"},
    {"servant", 2, "servant/fatality/gasroom.png", 20, "servant_fatality_sequenceData", "type_b"},
    // One sheet for all five traps: "gasroom" in the sequence name.
    {"fatboy", 1, "family/fatality/fatboy.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"artist", 1, "reporter/fatality/artist.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"head_warden", 1, "warden/fatality/head_warden.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"detective", 1, "detective/fatality_detective.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter", 1, "demon_hunter/fatality/type_a.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter", 2, "demon_hunter/fatality/type_b.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter", 3, "demon_hunter/fatality/type_c.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter", 4, "demon_hunter/fatality/type_d.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter", 5, "demon_hunter/fatality/type_e.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"demon_hunter_leader", 1, "demon_hunter/fatality/demonhunter_leader.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"acolyte_leader", 1, "acolyte/fatality/acolyte_leader.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"high_priest", 1, "priest/fatality/high_priest.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"king", 1, "king/fatality_king.png", 50, "family_fatboy_fatality_sequenceData", "family_fatboy_gasroom"},
    {"cannibal", 1, "cannibal/fatality_cannibal.png", 50, "cannibal_fatality_sequenceData", "cannibal_gasroom"},
    {"treasure_hunter_leader", 1, "treasure_hunter_leader/fatality_treasure_hunter_leader.png", 50, "treasure_hunter_leader_fatality_sequenceData", "treasure_hunter_leader_gasroom"},
    {"blackmagic_leader", 1, "blackmagic/fatality/leader.png", 50, "treasure_hunter_leader_fatality_sequenceData", "treasure_hunter_leader_gasroom"},
    {"blackmagic_newbie_leader", 1, "blackmagic_newbie/fatality/leader.png", 50, "blackmagic_newbie_leader_fatality_sequenceData", "gasroom"},
};

// One row per trap; a trap missing here makes kill_animation() return nothing. The tokens are
// pasted in unchecked, so they must be spelled as in the sheet file names and in the sequence
// names of combat/sequence_data.cpp: "needles" makes family_fatboy_needles, which is a row there,
// while a misspelling would name a sequence that no table has. The gas room's token puts back the
// very word it replaces, so its kills come out as the rows are written. Only the two explosion
// traps shift the body, by -20.
constexpr TrapKill kTrapKills[] = {
    {TrapKind::GasRoom, "gasroom", 0, "", false},
    {TrapKind::KillerPendulum, "pendulum", 0, "", true},
    {TrapKind::GearOfDeath, "", -20, "trap_sfx6", false},
    {TrapKind::DeathSpike, "", -20, "trap_sfx6", false},
    {TrapKind::DeathByWater, "water", 0, "", false},
    {TrapKind::NeedlesRain, "needles", 0, "", false},
    {TrapKind::HeatOfDemon, "heat", 0, "trap_sfx9", false},
};

// A whole resource path, unlike KillSheetEntry::sheet, so explosion() uses it as it is. Putting
// kKillSheetDir in front would double the folder.
constexpr const char* kExplosionSheet = "assets/graphics/gameplay/enemy_spritesheets/global_fatality/explode.png";

// "gasroom" is in an entry exactly once; the trap's token takes its place.
std::string with_token(const char* text, const std::string& token) {
    std::string s = text;
    // An entry carries the word in only one of its two texts, yet from_entry() passes both through
    // here, so a text without it is normal and comes back unchanged. For the hunter under the
    // pendulum, "hunter/fatality/gasroom.png" becomes "hunter/fatality/pendulum.png" while
    // "type_a" stays "type_a".
    const auto at = s.find("gasroom");
    // 7 is the length of "gasroom". The token may be shorter or longer, as replace() resizes the
    // string: "family_fatboy_gasroom" with "heat" gives "family_fatboy_heat". A second occurrence
    // would be left standing.
    if (at != std::string::npos) s.replace(at, 7, token);
    return s;
}

// Joins a visitor row with a trap row: frames and table come from the visitor, offset, sound and
// splatter from the trap, and the token makes the sheet or the sequence the trap's own. It needs a
// trap with a token; an empty one would leave a path such as "hunter/fatality/.png", so both
// callers send those traps to explosion() first. Example: reporter_male, look 2, under heat gives
// reporter/fatality/heat_male.png with type_b, which is frames 11 to 20.
KillAnimation from_entry(const KillSheetEntry& e, const TrapKill& t) {
    KillAnimation a;
    a.sheet = std::string(kKillSheetDir) + with_token(e.sheet, t.token);
    a.frame_width = kKillFrameSize;
    a.frame_height = kKillFrameSize;
    // The frames of the whole sheet, not of the one sequence played: a warden sheet has 50, of
    // which look 2 shows 11 to 20.
    a.frame_count = e.frames;
    a.sheet_width = kKillSheetWidth;
    // Ten frames fill a row, so 30 frames make 3 rows and a height of 168, and 50 make 5 rows and
    // 280. The integer division comes first and drops a part row (25 frames would give 112), so
    // the count in an entry has to stay a multiple of ten.
    a.sheet_height = e.frames / 10 * kKillFrameSize;
    // Only a name at this point. Nothing here checks that all_sequence_tables() lists it or that
    // the table holds the sequence set below, so a new entry has to be compared with those rows by
    // hand.
    a.table = e.table;
    a.sequence = with_token(e.sequence, t.token);
    a.y_offset = t.y_offset;
    a.sound = t.sound;
    a.blood_splatter = t.blood_splatter;
    return a;
}

// Builds the kill from constants and the trap row alone, so it needs neither kind nor look. Two
// explosion traps can differ only in offset, sound and splatter.
KillAnimation explosion(const TrapKill& t) {
    KillAnimation a;
    a.sheet = kExplosionSheet;
    // Off the 56-pixel grid of the visitor sheets: ten frames of 100 make the width of 1000, and
    // 20 frames in two rows of 102 make the height of 204. The five numbers depend on each other
    // and have to change together.
    a.frame_width = 100;
    a.frame_height = 102;
    a.frame_count = 20;
    a.sheet_width = 1000;
    a.sheet_height = 204;
    // No sequence is set, so the body plays the first one of this table, "explode".
    a.table = "explode_fatality_sequenceData";
    a.y_offset = t.y_offset;
    a.sound = t.sound;
    a.blood_splatter = t.blood_splatter;
    return a;
}

// Crosses the trap rows with the visitor rows. With 95 visitor rows, five traps with a token and
// two without, that makes 5 x 95 + 2 = 477 entries.
std::map<KillKey, KillAnimation> build_dispatch() {
    std::map<KillKey, KillAnimation> table;
    for (const TrapKill& t : kTrapKills) {
        // Tested before the visitor loop, so an explosion trap gets one entry in place of 95 equal
        // ones. Looking it up in the map under a real kind therefore finds nothing; the key has to
        // be "*" with look 0.
        if (*t.token == '\0') {
            table.emplace(KillKey{t.trap_name, "*", 0}, explosion(t));
            continue;
        }
        for (const KillSheetEntry& e : kKillSheets) {
            // emplace() leaves an existing key alone and reports false, so a kind and look entered
            // twice stops the build here instead of the second row being dropped in silence.
            // kill_animation() makes no such check and would return the first of the two.
            if (!table.emplace(KillKey{t.trap_name, e.kind, e.look}, from_entry(e, t)).second)
                throw std::logic_error(std::string("two kill sheets for ") + e.kind);
        }
    }
    return table;
}

}  // namespace

// The rows as written for the gas room: no token applied, and sheet paths without kKillSheetDir.
// The span views constant static data, so it stays valid for the whole run.
std::span<const KillSheetEntry> kill_sheet_table() { return kKillSheets; }

// Includes the explosion traps, so a caller that pairs these with the visitor rows has to test for
// an empty token first, as build_dispatch() does.
std::span<const TrapKill> trap_kills() { return kTrapKills; }

const std::map<KillKey, KillAnimation>& kill_dispatch_table() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language runs this initialisation once even if several threads arrive together. If
    // build_dispatch() throws, the caller gets the exception and the next call tries again.
    static const std::map<KillKey, KillAnimation> table = build_dispatch();
    return table;
}

// Read from the two tables as the dispatch table would give it: a kill asks
// for one animation, and the whole table is some five hundred to build.
Opt<KillAnimation> kill_animation(const Opt<TrapKind>& trap_name, const Opt<std::string>& kind,
                                  const Opt<int>& look) {
    if (!trap_name) return std::nullopt;
    const auto trap = std::find_if(std::begin(kTrapKills), std::end(kTrapKills),
                                   [&](const TrapKill& t) { return t.trap_name == *trap_name; });
    if (trap == std::end(kTrapKills)) return std::nullopt;
    // Comes before the check of kind and look, so an explosion trap yields its animation even when
    // either of them is missing.
    if (*trap->token == '\0') return explosion(*trap);
    if (!kind || !look) return std::nullopt;
    // Kind and look must both match exactly, with no falling back to another look: "dog" with look
    // 2 finds nothing, since the dog has look 1 only.
    for (const KillSheetEntry& e : kKillSheets)
        if (*kind == e.kind && *look == e.look) return from_entry(e, *trap);
    return std::nullopt;
}

}  // namespace castle
