#include "shell/build_menu_kinds.h"

#include <algorithm>

#include "shell/build_menu_parts.h"

namespace castle::build_menu {

namespace {

constexpr double kTrapRow1 = H / 3.49 + 40;
constexpr double kTrapRow2 = H / 1.75 + 90;
constexpr const char* kAttackLabels = "Life/Attack     \n\nDescription    ";
constexpr const char* kTimerLabels = "Life/Timer     \n\nDescription    ";

const TrapCard kTrapKinds[10] = {
    {.trap_name = TrapKind::GasRoom, .card_x = W / 3.2 - 30, .card_y = kTrapRow1,
     .unlock = nullptr, .object_frame = 1, .repair_ratio = 0.7,
     .display_name = "GAS ROOM", .name_d = 1.92, .labels = kAttackLabels,
     .figure_factor = 1, .figure_before = "", .figure_after = "",
     .description = ": Gas Room will throw up poisonous gas continuously\n  and fill the room with death air."},
    {.trap_name = TrapKind::KillerPendulum, .card_x = W / 3.2 + 165, .card_y = kTrapRow1,
     .unlock = nullptr, .object_frame = 2, .repair_ratio = 0.7,
     .display_name = "KILLER PENDULUM", .name_d = 2.12, .labels = kAttackLabels,
     .figure_factor = 5, .figure_before = "", .figure_after = "",
     .description = ": Killer Pendulum will rip through any enemy trapped\n  inside the room."},
    {.trap_name = TrapKind::GearOfDeath, .card_x = W / 3.2 + 360, .card_y = kTrapRow1,
     .unlock = nullptr, .object_frame = 10, .repair_ratio = 0.35,
     .display_name = "GEAR OF DEATH", .name_d = 2.06, .labels = kAttackLabels,
     .figure_factor = 1, .figure_before = "", .figure_after = "",
     .description = ": Gear of Death will spin through every inches of your\n  enemy body."},
    {.trap_name = TrapKind::DeathByWater, .card_x = W / 3.2 + 555, .card_y = kTrapRow1,
     .unlock = nullptr, .object_frame = 4, .repair_ratio = 0.3,
     .display_name = "DEATH BY WATER", .name_d = 2.1, .labels = kAttackLabels,
     .figure_factor = 4, .figure_before = "", .figure_after = "",
     .description = ": Death by Water is a good trap to turn any room into\n  human aquarium."},
    {.trap_name = TrapKind::NeedlesRain, .card_x = W / 3.2 + 750, .card_y = kTrapRow1,
     .unlock = nullptr, .object_frame = 5, .repair_ratio = 0.25,
     .display_name = "NEEDLE'S RAIN", .name_d = 2.04, .labels = kAttackLabels,
     .figure_factor = 1, .figure_before = "", .figure_after = "",
     .description = ": Needle's Rain creates thousand of small holes on your\n  enemy skin."},
    {.trap_name = TrapKind::DeathSpike, .card_x = W / 3.2 - 30, .card_y = kTrapRow2,
     .unlock = &GameState::trap_deathspike_unlocked, .object_frame = 6, .repair_ratio = 0.2,
     .display_name = "DEATH SPIKE", .name_d = 1.98, .labels = kTimerLabels,
     .figure_factor = 0, .figure_before = "", .figure_after = "16 seconds",
     .description = ": Death Spike will thrust into your enemies inner part\n  and instantly kill them."},
    {.trap_name = TrapKind::CrazyGasRoom, .card_x = W / 3.2 + 165, .card_y = kTrapRow2,
     .unlock = &GameState::trap_crazygas_unlocked, .object_frame = 7, .repair_ratio = 0.2,
     .display_name = "CRAZY GAS ROOM", .name_d = 2.1, .labels = kTimerLabels,
     .figure_factor = 0, .figure_before = "", .figure_after = "16 seconds",
     .description = ": Crazy Gas Room will consume enemies sanity and\n  make them your ally."},
    {.trap_name = TrapKind::HeatOfDemon, .card_x = W / 3.2 + 360, .card_y = kTrapRow2,
     .unlock = &GameState::trap_heatofdemon_unlocked, .object_frame = 8, .repair_ratio = 0.2,
     .display_name = "HEAT OF DEMON", .name_d = 2.08, .labels = kAttackLabels,
     .figure_factor = 3, .figure_before = "", .figure_after = "",
     .description = ": Heat of Demon will turn any room into a microwave\n  oven,and burn the enemy to death."},
    {.trap_name = TrapKind::DemonicHair, .card_x = W / 3.2 + 555, .card_y = kTrapRow2,
     .unlock = &GameState::trap_demonichair_unlocked, .object_frame = 9, .repair_ratio = 0.2,
     .display_name = "DEMONIC HAIR", .name_d = 2, .labels = kAttackLabels,
     .figure_factor = 3, .figure_before = "", .figure_after = " HP,9 MP",
     .description = ": Demonic Hair will convolute your enemies both\n  physically and mentally to their demise."},
    // What a harvest of the player's strength pays each time.
    {.trap_name = TrapKind::BloodHarvest, .card_x = W / 3.2 + 750, .card_y = kTrapRow2,
     .unlock = &GameState::trap_bloodharvest_unlocked, .object_frame = 3, .repair_ratio = 0,
     .display_name = "BLOOD HARVEST", .name_d = 2.05, .labels = "Life/Blood     \n\nDescription    ",
     .figure_factor = 1, .figure_before = " ", .figure_after = " (per 12 seconds)",
     .description = ": Blood Harvest will give you some amount of blood\n  periodically."},
};

constexpr double kCardRow1 = H / 3.49 + 40, kCardRow2 = H / 1.75 + 105;
constexpr double kArrowRow1 = H / 2.2, kArrowRow2 = H / 2.2 + 275;

const MonsterCard kMonsterKinds[6] = {
    {MonsterKind::Imp, W / 2.8 - 20, kCardRow1, W / 3.9, W / 3.9 + 215, kArrowRow1, W / 2.8, H / 2.4, H / 2.23, H / 2.07,
     &GameState::imp_blood_cost, "IMP", W / 1.27, ": 3 Rooms L/R", W / 2.4 + 30,
     "The Imp is the most loyal pet of the demonic Lord Orvane,the monster will\nprotect Orvane from any attempt to disturb "
     "his revival process.",
     {{900, 65}, {1300, 80}, {1700, 95}, {2000, 110}, {2200, 125}}},
    {MonsterKind::Poludnica, W / 2.8 + 300, kCardRow1, W / 3.9 + 320, W / 3.9 + 535, kArrowRow1, W / 2.8 + 320, H / 2.4,
     H / 2.23, H / 2.07, &GameState::poludnica_blood_cost, "POLUDNICA", W / 1.35, ": 3 Rooms L/R", W / 2.4 + 35,
     "Also known as Lady Midday,she uses a scythe to kill her enemy.\nShe can also heal herself when in danger.",
     {{850, 60}, {1200, 75}, {1650, 90}, {1900, 100}, {2100, 115}}},
    {MonsterKind::Rangda, W / 1.19, kCardRow1, W / 3.9 + 640, W / 3.9 + 855, kArrowRow1, W / 2.8 + 640, H / 2.4, H / 2.23,
     H / 2.07, &GameState::rangda_blood_cost, "RANGDA", W / 1.3, ": 3 Rooms U/D", W / 2.4 + 30,
     "The Demon Queen of Leak,loves to eat children. \nShe can teleport to three different rooms in upper or lower "
     "floor.",
     {{1200, 80}, {1500, 90}, {1900, 105}, {2300, 125}, {2550, 145}}},
    {MonsterKind::Medusa, W / 2.8 - 20, kCardRow2, W / 3.9, W / 3.9 + 215, kArrowRow2, W / 2.8, H / 2.4 + 270, H / 2.23 + 270,
     H / 2.07 + 270, &GameState::medusa_blood_cost, "MEDUSA", W / 1.3, ": 1 Room", W / 2.4 + 30,
     "Medusa has been revived by Orvane to help protect his castle.\nShe protects only one room,but never underestimate "
     "her strength. ",
     {{900, 100}, {1250, 120}, {1400, 140}, {1650, 160}, {1950, 180}}},
    {MonsterKind::Wendigo, W / 2.8 + 300, kCardRow2, W / 3.9 + 320, W / 3.9 + 535, kArrowRow2, W / 2.8 + 320, H / 2.4 + 270,
     H / 2.23 + 270, H / 2.07 + 270, &GameState::wendigo_blood_cost, "WENDIGO", W / 1.32, ": 1 Room", W / 2.4 + 30,
     "A cannibalistic demon,Wendigo is always happy to serve Lord Orvane. \nOnly protects one room,but has a very high "
     "vitality. ",
     {{1700, 60}, {2000, 70}, {2300, 85}, {2600, 95}, {3000, 110}}},
    {MonsterKind::Headless, W / 1.19, kCardRow2, W / 3.9 + 640, W / 3.9 + 855, kArrowRow2, W / 2.8 + 640, H / 2.4 + 270,
     H / 2.23 + 270, H / 2.07 + 270, &GameState::headless_blood_cost, "HEADLESS HORSEMAN", W / 1.48, ": 1 Floor",
     W / 2.4 + 30,
     "Using an axe as his weapon,Headless Horseman will roam one full\nfloor to protect Orvane from any disturbance.",
     {{1300, 80}, {1600, 100}, {2000, 120}, {2400, 140}, {2800, 160}}},
};

}  // namespace

const TrapCard& trap_kind(int k) { return kTrapKinds[k - 1]; }

std::optional<int> trap_kind_of(TrapKind t) {
    if (t == TrapKind::BloodHarvestTransformed) return std::nullopt;
    return kind_number(t);
}

bool trap_unlocked(int k) {
    const auto flag = trap_kind(k).unlock;
    return !flag || gs().*flag;
}

const MonsterCard& monster_kind(int k) { return kMonsterKinds[k - 1]; }

std::optional<int> monster_kind_of(MonsterKind kind) {
    for (int k = 1; k <= 6; ++k)
        if (kind == monster_kind(k).kind) return k;
    return std::nullopt;
}

int chosen_level(int k) { return gs().monster_current_level[k]; }
double blood_price(int k, int level) { return (gs().*monster_kind(k).blood_cost)[level]; }
int highest_level(int k) { return std::clamp(gs().monster_level[k], 1, 5); }

}  // namespace castle::build_menu
