// Level 13's set-ups and intros: three acolytes who pray in turns before
// they climb, three healing priests, three demon hunters with a spell each,
// and the acolyte leader alone.
#include "levels/common/wave_setup.h"
#include "levels/level_13/level_13_scenario.h"
#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
constexpr double W = layout::W;

// A caster's spell, fixed by its slot.
struct Spell {
    double magic = 0;
    // 0 means no spell; trio() tests this field alone, so magic or damage without a number is
    // ignored.
    int number = 0;
    // A share of maximum health for the healing spell 4 (0.15), a larger plain figure for the
    // hunters' spells 1 to 3 (135 to 200).
    double damage = 0;
};

// Three visitors of one kind: the first always "Brave", the second any of
// the five, the third always "Coward"; each its own look of `sheets`.
std::vector<VisitorData> trio(const std::string& kind, const std::vector<std::string>& sheets, char table,
                              const std::array<double, 3>& hp, const std::array<double, 3>& atk,
                              const std::array<Spell, 3>& spells = {}) {
    // Indexed by visitor, like hp, atk, x and spells: entry 0 belongs to visitor 1. A one-entry
    // list leaves no choice, so only the middle man's personality varies.
    const std::array<std::vector<Personality>, 3> personalities = {
        {{Personality::Brave}, kAllFive, {Personality::Coward}}};
    // The first has the largest x and the third the smallest: about 0.526, 0.488 and 0.455 of W.
    const std::array<double, 3> x = {W / 1.9, W / 2.05, W / 2.2};
    std::vector<VisitorData> out;
    // The bound matches the five arrays of three, so every index is in range. For the priests, k =
    // 0 gives 2500 health, 110 attack and an x of W / 1.9.
    for (size_t k = 0; k < 3; ++k) {
        VisitorData v{
            .sprite_name = kind,
            .gender = Gender::Male,
            .healthpointmax = hp[k],
            .ATK = atk[k],
            .personalities = personalities[k],
            .sheets = sheets,
            .sequence_table = table,
            .weapon = Weapon::Fist,
            .target_x = x[k],
        };
        // With spells left at its default each number is 0, so the acolytes skip this block and
        // keep VisitorData's own magic and skill values.
        if (spells[k].number) {
            v.magicpointmax = spells[k].magic;
            // A list of one, so the visitor's spell is settled here and not left to the draw.
            v.skill_draw = {spells[k].number};
            v.skill_damage = spells[k].damage;
        }
        out.push_back(v);
    }
    return out;
}

// Fills in what the level's waves share and leaves the visitors and lines to the caller, who may
// still overwrite a field before run_wave_setup: wave 1 changes the spells and wave 4 the sheet
// choice.
WaveSetupData trio_wave(ScenarioName scenario, const SheetOptions& options) {
    WaveSetupData w;
    w.scenario = scenario;
    w.sheet_options = options;
    w.sheets = SheetChoice::shuffled;
    w.spells = spell_sets::kProfessionals;
    return w;
}

}  // namespace

// ---------------------------------------------------------------- wave 1: three acolytes

void Level13Scenario::wave_1() {
    WaveSetupData w = trio_wave(ScenarioName::Wave1, enemy_sheet_options_100);
    // Replaces the kProfessionals that trio_wave put in; none of these three is a caster.
    w.spells = spell_sets::kDabblers;
    // Health rises by 200 from one to the next as attack falls by 10: 1500 and 100, 1700 and 90,
    // 1900 and 80.
    w.visitors = trio("acolyte",
                      {"acolyte/acolyte_type_a.png", "acolyte/acolyte_type_b.png", "acolyte/acolyte_type_c.png",
                       "acolyte/acolyte_type_d.png"},
                      'a', {1500, 1700, 1900}, {100, 90, 80});
    // A prayer said in turns before the climb.
    w.dialogue = {
        line(1, says("Brothers, let us pray."), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(2, says("Lord of light, shield your servants as we enter the house of the demon."),
             {.ms = 4500, .slot = 3, .wrap = 280}),
        line(3, says("Keep our bodies from his traps and our souls from his whispers."),
             {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says("Give our hands the strength to break every cursed thing he made."),
             {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(2, says("And if we fall here, take us into your keeping."), {.ms = 4500, .slot = 2, .wrap = kBubbleWrap}),
        line(2, says("Amen."), {.ms = 3500, .slot = 1, .wrap = 0}),
        line(1, says("Good. Up the stairs now, and stay close behind me."), {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says("Move!"), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: three healing priests

void Level13Scenario::wave_2() {
    // The three heals come to 375, 345 and 300 points; the priest with the least health has the
    // most magic, 200 against 100 and 120.
    WaveSetupData w = trio_wave(ScenarioName::Wave2, enemy_sheet_options_100);
    // Each heals with 0.15 of its own maximum health.
    w.visitors = trio("priest",
                      {"priest/priest_type_a.png", "priest/priest_type_b.png", "priest/priest_type_c.png"}, 'c',
                      {2500, 2300, 2000}, {110, 130, 120},
                      {Spell{.magic = 100, .number = 4, .damage = 0.15},
                       Spell{.magic = 120, .number = 4, .damage = 0.15},
                       Spell{.magic = 200, .number = 4, .damage = 0.15}});
    w.dialogue = {line(1, says("Faith is our armour!"), {.ms = 3500, .slot = 1, .wrap = 0})};
    w.final_lines = {line(1, says("God be with us."), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 3: three demon hunters

void Level13Scenario::wave_3() {
    WaveSetupData w = trio_wave(ScenarioName::Wave3, enemy_sheet_options_100);
    // Entries match by position: the first hunter has 2400 health, 85 attack and spell 1, the last
    // has 2800, 100 and spell 3.
    w.visitors = trio("demon_hunter",
                      {"demon_hunter/demonhunter_type_a.png", "demon_hunter/demonhunter_type_b.png",
                       "demon_hunter/demonhunter_type_c.png", "demon_hunter/demonhunter_type_d.png",
                       "demon_hunter/demonhunter_type_e.png"},
                      'c', {2400, 2600, 2800}, {85, 95, 100},
                      {Spell{.magic = 240, .number = 1, .damage = 200},
                       Spell{.magic = 220, .number = 2, .damage = 135},
                       Spell{.magic = 200, .number = 3, .damage = 170}});
    // Visitor 2 has no line in this intro; the talk goes 1, 3, 1.
    w.dialogue = {
        line(1, says("Remember: not a word of this hunt to anyone. The church must never know."),
             {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(3, says("Fine by me. The bounty on this demon's head will keep us fed for years."),
             {.ms = 4500, .slot = 1, .wrap = kBubbleWrap}),
        line(1, says("Then don't get greedy, and don't get careless. Let's go."), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
    };
    w.final_lines = {line(1, says("The hunt begins!"), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 4: the acolyte leader

void Level13Scenario::wave_4() {
    // trio_wave sets no visitors, so it serves the lone leader too.
    WaveSetupData w = trio_wave(ScenarioName::Wave4, enemy_sheet_options_100);
    // He has one sheet, so there is nothing to shuffle.
    w.sheets = SheetChoice::fixed;
    // Spell 4 with 0.5 heals half his maximum health, 1500 of 3000, against at most 375 for a
    // priest of wave 2.
    VisitorData leader{
        .sprite_name = "acolyte_leader",
        .gender = Gender::Male,
        .healthpointmax = 3000,
        .ATK = 150,
        .personalities = {Personality::Brave},
        .sheets = {"acolyte/acolyte_leader.png"},
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = W / 1.9,
        .sprite_type = 1,
        .magicpointmax = 180,
        .skill_draw = {4},
        .skill_damage = 0.5,
    };
    w.visitors = {leader};
    // He holds the first frame of his climb while he prays.
    w.first_arrival_sequence = Seq::Up;
    // Left to play, the sequence would show him climbing during the prayer.
    w.first_arrival_plays = false;
    w.dialogue = {line(1, says("Lord, guide my steps."), {.ms = 4500, .slot = 1, .wrap = 0})};
    w.final_lines = {line(1, says("My faith is my shield."), {.ms = 3500, .slot = 1, .wrap = 0})};
    run_wave_setup(w);
}

}  // namespace castle
