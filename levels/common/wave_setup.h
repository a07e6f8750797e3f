// A one-group wave's set-up and intro as one template filled with the
// wave's data: statistics, visitors, the walk-in, the talk, the climbs one
// after another, and the two end stages that hand the group to its
// controller.
#pragma once

#include <string>
#include <vector>

#include "levels/common/script.h"
#include "support/scenario_shared_library.h"

namespace castle {

struct VisitorData {
    std::string sprite_name;
    std::string gender;
    double healthpointmax = 0;
    double ATK = 0;
    std::vector<std::string> personalities;
    // One sheet, or three look-alikes (under enemy_spritesheets/).
    std::vector<std::string> sheets;
    char sequence_table = 'a';  // type_a, type_b or type_c
    std::string weapon;
    double target_x = 0;
    // With fixed sheets: the letter the kill animations know the sheet by
    // (0: the first).
    int sprite_type = 0;
};

// How the visitors get their sheets.
enum class SheetChoice {
    by_create_enemy,  // create_enemy draws among the visitor's three
    shuffled,         // the set-up deals the three letters out, one each
    fixed,            // each visitor's first sheet
};

struct WaveSetupData {
    std::string scenario;
    std::vector<VisitorData> visitors;
    double wrath_damage = 0, shock_damage = 0, paralyzer_time = 0, slash_chance = 0;
    SheetChoice sheets = SheetChoice::by_create_enemy;
    SheetOptions sheet_options{};
    // Said once the last visitor has walked in; the climbs follow.
    script::Steps dialogue;
    // Said once the last climb is over; the group is released after it.
    script::Steps final_lines;
};

// For i from the end down to 1, swap element i with one drawn from 1..i.
void shuffle_in_place(std::vector<int>& list);

// The set-up of the wave, synchronous; the intro runs on in its timers and
// walks, all in the new wave's scope.
void run_wave_setup(const WaveSetupData& config);

constexpr double kClimbMs = 1800;
constexpr double kBarFadeMs = 2000;

}  // namespace castle
