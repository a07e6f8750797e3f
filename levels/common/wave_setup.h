// A one-group wave's set-up and intro as one template filled with the
// wave's data: statistics, visitors, the walk-in, the talk, the climbs one
// after another, and the two end stages that hand the group to its
// controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/common/script.h"
#include "levels/common/spell_sets.h"
#include "levels/common/split_intro_end.h"
#include "support/scenario_shared_library.h"
#include "rules/visitor_rules.h"

namespace castle {

// The lists the levels draw a visitor's personality from, in the order the
// draw reads them.
inline const std::vector<Personality> kAllFive = {Personality::Curious, Personality::Brave, Personality::Coward,
                                                  Personality::Joker, Personality::Paranoid};
inline const std::vector<Personality> kAllButParanoid = {Personality::Curious, Personality::Brave,
                                                         Personality::Coward, Personality::Joker};

struct VisitorData {
    std::string sprite_name;
    Gender gender = Gender::Male;
    double healthpointmax = 0;
    double ATK = 0;
    std::vector<Personality> personalities;
    // One sheet, or three look-alikes (under enemy_spritesheets/).
    std::vector<std::string> sheets;
    char sequence_table = 'a';  // type_a, type_b or type_c
    Weapon weapon = Weapon::Fist;
    double target_x = 0;
    // With fixed sheets: the letter the kill animations know the sheet by
    // (0: the first).
    int sprite_type = 0;
    // Casters: their magic, and the spells (numbers 1..6) one is drawn from.
    double magicpointmax = 0;
    std::vector<int> skill_draw;
    double skill_damage = 0;
    // The visitor's own sheet layout, where it differs from the wave's.
    std::optional<SheetOptions> sheet_options;
    // What the player's spells do to this visitor, where it differs from
    // the wave's.
    std::optional<SpellSet> own_spells;
};

// A look of the wave: its sheet (under enemy_spritesheets/) and what the
// kill animations know a visitor wearing it by.
struct Look {
    std::string sheet;
    Gender gender = Gender::Male;
    std::string sprite_name;
    int sprite_type = 1;
    // The weapon that goes with the sheet (none: the visitor's own).
    std::optional<Weapon> weapon;
};

// How the visitors get their sheets.
enum class SheetChoice {
    by_create_enemy,  // create_enemy draws among the visitor's three
    shuffled,         // the set-up deals the looks out, one each (one-look visitors keep theirs)
    fixed,            // each visitor's first sheet
};

// Looks dealt out shuffled among some of the visitors, one each, apart
// from the other kinds' (a priest's sheets and the acolytes').
struct LookSet {
    std::vector<Look> looks;
    std::vector<int> who;  // visitor indices, walkers included
    // Shuffled as its first visitor is made, after those made before him,
    // not with the other sets before anyone is made.
    bool drawn_as_made = false;
};

struct WaveSetupData {
    ScenarioName scenario = ScenarioName::None;
    std::vector<VisitorData> visitors;
    SpellSet spells{};
    SheetChoice sheets = SheetChoice::by_create_enemy;
    SheetOptions sheet_options{};
    // Looks dealt out shuffled, one each, in place of the visitors' own
    // sheets, genders and kinds (no two visitors share one while there are
    // enough).
    std::vector<Look> looks;
    // Or a shuffle per kind, in this order; visitors in none keep their own
    // sheets.
    std::vector<LookSet> look_sets;
    // Walkers of the intro only, after the visitors (indices n+1 on): made
    // like them and walking in after them, but not counted, with no
    // statistics, status, group, bars or taps. The last of them to arrive
    // starts the talk; the intro removes them before it ends.
    std::vector<VisitorData> walkers;
    // Visitors kept out of the intro, after the visitors (indices n+1 on,
    // before any walker): made, counted in enemy_number and "Calm" with
    // their statistics like them, but out of sight where they were made, in
    // no group (id 0) and no room, their bars and taps not yet theirs. The
    // wave's own steps bring them in.
    std::vector<VisitorData> reserves;
    // The walk-in's pace and look (soldiers run in).
    double walk_in_speed = kIntroSpeed;
    Seq walk_in_sequence = Seq::Walk;
    // Said once the last visitor has walked in; the climbs follow.
    script::Steps dialogue;
    // Visitor 1's look when it has walked in: "standby" played, or the first
    // frame of another sequence.
    Seq first_arrival_sequence = Seq::Standby;
    bool first_arrival_plays = true;
    // Every visitor takes that look on arriving, not visitor 1 alone.
    bool all_arrive_like_first = false;
    // Who turns left on arriving (visitor 1 always does).
    std::vector<int> arrive_facing_left;
    // The climbs after the talk; empty: one after another from visitor 1,
    // each fading its bars in once it is up.
    script::Steps climbs;
    // Said once the last climb is over; the group is released after it.
    script::Steps final_lines;
    // One group: the blood harvest is armed as the last climb ends, before
    // the last line, not at the hand-over (the rooms still wait for it).
    bool harvest_armed_at_climb = false;
    // One group: it stands in room 3 from the last climb's end, the harvest
    // armed, so what the room holds meets it while the last line is said;
    // the line's end only lets it walk.
    bool in_room_at_climb = false;
    // A split wave: its groups (door openers their first members), apart
    // from the last climb's end, handed over after the final lines.
    std::optional<SplitIntroEnd> split;
};

// A climb to the ground floor: "up" while it climbs, "standby" once up.
script::Step climb(int who);
// The visitors' world bars (health, and magic for casters) fade in.
script::Step fade_in_bars(script::Who who);
// Their health bars alone: a caster's magic bars stay as they were made.
script::Step fade_in_health_bars(script::Who who);

// The n visitors climb one after another, each fading its bars in once up;
// those after the third first step up to where the third climbed.
script::Steps climbs_of(int n);

// A visitor in a fixed sheet of its own, the first of its kind, all five
// personalities offered: the army's soldiers and those who march with them.
struct OwnSheet {
    const char* kind;
    const char* sheet;
    char table;  // type_a, type_b or type_c
    Weapon weapon;
    double hp, atk;
    double x;  // where it walks in to
};
VisitorData own_sheet_visitor(const OwnSheet& v);

// A caster in the casters' sequences with its fists: its magic, and the
// one spell (1..6) it casts, of that strength; where the wave fixes the
// sheets, its own sheet and the letter the kill animations know it by.
struct Caster {
    const char* kind;
    const char* sheet = nullptr;
    int sprite_type = 0;
    std::vector<Personality> personalities = kAllFive;
    double hp = 0, atk = 0;
    double x = 0;  // where it walks in to
    double mp = 0;
    int spell = 0;
    double damage = 0;
};
VisitorData caster(const Caster& c);

// For i from the end down to 1, swap element i with one drawn from 1..i.
void shuffle_in_place(std::vector<int>& list);

// The set-up of the wave, synchronous; the intro runs on in its timers and
// walks, all in the new wave's scope.
void run_wave_setup(const WaveSetupData& config);

constexpr double kClimbMs = 1800;
constexpr double kBarFadeMs = 2000;

}  // namespace castle
