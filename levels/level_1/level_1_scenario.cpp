#include "levels/level_1/level_1_scenario.h"

#include "combat/create_health_bar.h"
#include "combat/sequence_data.h"
#include "levels/common/wave_setup.h"
#include "levels/level_1/level_1_lines.h"
#include "support/scenario_registry.h"
#include "support/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "support/visitor_rules.h"

namespace castle {

namespace {

using namespace script;
namespace lines = level_1_lines;
constexpr double W = layout::W;

const std::vector<Personality> kEveryoneButParanoid = {Personality::Curious, Personality::Brave, Personality::Coward, Personality::Joker};

}  // namespace

Level1Scenario::Level1Scenario() = default;

// ---------------------------------------------------------------- wave 1: the honeymoon couple

void Level1Scenario::wave_1() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave1;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::by_create_enemy;
    w.wrath_damage = 0.2;
    w.shock_damage = 0.1;
    w.paralyzer_time = 5000;
    w.slash_chance = 3;
    w.visitors = {
        {"father", "male", 825, 55, kEveryoneButParanoid,
         {"family/father_type_a.png", "family/father_type_b.png", "family/father_type_c.png"}, 'a', "fist", W / 2},
        {"mother", "female", 625, 45, kEveryoneButParanoid,
         {"family/mother_type_a.png", "family/mother_type_b.png", "family/mother_type_c.png"}, 'a', "fist", W / 2.2},
    };
    w.dialogue = {
        line(1, keyed(lines::kW1Arrival, 1), {.slot = 1}),
        line(2, keyed(lines::kW1Impression, 2), {.slot = 1}),
        line(1, keyed(lines::kW1Answer, 2), {.slot = 1}),
    };
    w.final_lines = {line(1, says(lines::kW1Final), {.slot = 1})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- wave 2: the lost hunters

void Level1Scenario::wave_2() {
    WaveSetupData w;
    w.scenario = ScenarioName::Wave2;
    w.sheet_options = enemy_sheet_options_90;
    w.sheets = SheetChoice::shuffled;
    w.wrath_damage = 0.15;
    w.shock_damage = 0.08;
    w.paralyzer_time = 5000;
    w.slash_chance = 4;
    const std::vector<std::string> sheets = {"hunter/hunter_type_a.png", "hunter/hunter_type_b.png",
                                             "hunter/hunter_type_c.png"};
    w.visitors = {
        {"hunter", "male", 900, 75, {Personality::Curious, Personality::Brave}, sheets, 'b', "bow", W / 1.9},
        {"hunter", "male", 900, 65, {Personality::Curious, Personality::Joker}, sheets, 'b', "bow", W / 2.05},
        {"hunter", "male", 700, 55, {Personality::Coward, Personality::Paranoid}, sheets, 'b', "bow", W / 2.2},
    };
    w.dialogue = {
        line(1, says(lines::kW2Blame), {.slot = 1, .wrap = 240}),
        line(3, says(lines::kW2Protest), {.slot = 3, .wrap = 240}),
        line(2, says(lines::kW2Rest), {.slot = 2, .wrap = 240}),
        line(1, says(lines::kW2Grumble), {.slot = 1, .wrap = 240}),
    };
    w.final_lines = {line(1, says(lines::kW2Final), {.slot = 1, .wrap = 260})};
    run_wave_setup(w);
}

// ---------------------------------------------------------------- handlers

WaveHandlers Level1Scenario::handlers(int wave) {
    WaveHandlers h;
    if (wave == 1) {
        h.monster_battle_conclusion = [this] { wave_1_monster_battle_conclusion(); };
        h.amulet_conclusion = [this] { wave_1_amulet_conclusion(); };
        h.amulet = [this](double b1, double b2) { wave_1_amulet(b1, b2); };
        h.trap_triggered = [this](int slot, int room) { wave_1_trap_triggered(slot, room); };
        h.trap_conclusion = [this] { wave_1_trap_conclusion(); };
        h.game_over = [this] { wave_1_game_over(); };
    } else if (wave == 2) {
        h.monster_battle_conclusion = [this] { wave_2_monster_battle_conclusion(); };
        h.amulet_conclusion = [this] { wave_2_amulet_conclusion(); };
        h.amulet = [this](double b1, double b2) { wave_2_amulet(b1, b2); };
        h.trap_triggered = [this](int slot, int room) { wave_2_trap_triggered(slot, room); };
        h.trap_conclusion = [this] { wave_2_trap_conclusion(); };
        h.game_over = [this] { wave_2_game_over(); };
    } else if (wave == 3) {
        h.monster_battle_conclusion = [this] { wave_3_monster_battle_conclusion(); };
        h.amulet_conclusion = [this] { wave_3_amulet_conclusion(); };
        h.amulet = [this](double b1, double b2) { wave_3_amulet(b1, b2); };
        h.trap_triggered = [this](int slot, int room) { wave_3_trap_triggered(slot, room); };
        h.trap_conclusion = [this] { wave_3_trap_conclusion(); };
        h.game_over = [this] { wave_3_game_over(); };
    } else if (wave == 4) {
        h.monster_battle_conclusion = [this] { wave_4_monster_battle_conclusion(); };
        h.amulet_conclusion = [this] { wave_4_amulet_conclusion(); };
        h.amulet = [this](double b1, double b2) { wave_4_amulet(b1, b2); };
        h.trap_triggered = [this](int slot, int room) { wave_4_trap_triggered(slot, room); };
        h.trap_conclusion = [this] { wave_4_trap_conclusion(); };
        h.game_over = [this] { wave_4_game_over(); };
    }
    return h;
}

// ---------------------------------------------------------------- leaving

void Level1Scenario::remove_gameover_screen() {
    if (game_over_screen) game_over_screen->remove();
}

void Level1Scenario::memory_cleanup() {
    modules_.release();
}

void register_level_1_scenario() {
    register_monster_battle(Level1Scenario::kModule, [](int wave, int) {
        if (!plat::module_loaded(Level1Scenario::kModule)) return;
        auto scenario = plat::load_module<Level1Scenario>(Level1Scenario::kModule);
        if (wave == 1) scenario->wave_1_monster_battle();
        else if (wave == 2) scenario->wave_2_monster_battle();
        else if (wave == 3) scenario->wave_3_monster_battle();
        else if (wave == 4) scenario->wave_4_monster_battle();
    });
}

}  // namespace castle
