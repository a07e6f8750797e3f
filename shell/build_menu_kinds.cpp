/*
 * Holds two fixed tables, one of trap cards and one of monster cards, and answers questions about
 * them by a kind number that starts at 1. The forward lookups turn that number into a table row;
 * the reverse ones turn a trap name or monster kind back into a number, or report none. Layout,
 * texts and fixed figures live in the tables, while unlock flags, blood costs and levels are read
 * from the game state at each call, through member pointers or arrays indexed by the same number.
 * The row order of both tables is therefore part of the interface.
 */
#include "shell/build_menu_kinds.h"

#include <algorithm>

#include "shell/build_menu_parts.h"

namespace castle::build_menu {

namespace {

// Kinds 1 to 5 stand on the first row and 6 to 10 on the second. Each y is a fraction of the
// content height plus a fixed offset, so a change of H moves the rows but not the offsets.
constexpr double kTrapRow1 = H / 3.49 + 40;
constexpr double kTrapRow2 = H / 1.75 + 90;
// Both labels share one string, with a blank line between them. The first label must fit the
// card's figure: the attack form goes with a figure worked out from the trap's damage, the timer
// form with a factor of 0 and a fixed "16 seconds".
constexpr const char* kAttackLabels = "Life/Attack     \n\nDescription    ";
constexpr const char* kTimerLabels = "Life/Timer     \n\nDescription    ";

// Row k - 1 is kind k. trap_kind_of takes its number from kind_number and not from this table, so
// the rows must keep that function's order, or a selected card would come back as another kind.
// The object frame is separate from the row: Gear of Death is kind 3 but frame 10, Blood Harvest
// kind 10 but frame 3. With a damage of 10, Demonic Hair's factor of 3 makes its figure "30 HP,9
// MP"; the 9 MP is plain text and does not follow the damage.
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

// Kinds 1 to 3 use the first row, 4 to 6 the second. The second row lies lower than the trap
// list's second row, 105 against 90 past the same fraction of H.
constexpr double kCardRow1 = H / 3.49 + 40, kCardRow2 = H / 1.75 + 105;
// The arrow rows are a fixed 275 apart and the figures under them a fixed 270, while the distance
// between the card rows grows with H. If H changes, the lower arrows and figures must be lined up
// with their cards again.
constexpr double kArrowRow1 = H / 2.2, kArrowRow2 = H / 2.2 + 275;

// Row k - 1 is kind k, and the same k indexes the game state's levels and skull costs, so moving a
// row would pair a monster with another one's progress and price. The stats start at level 1 in
// entry 0: the Imp at level 3 is entry 2, with 1700 life and 95 attack. The blood cost is a
// pointer to a game state member, so a price changed during play is seen at the next read.
const MonsterCard kMonsterKinds[6] = {
    {.kind = MonsterKind::Imp, .card_x = W / 2.8 - 20, .card_y = kCardRow1,
     .decrease_x = W / 3.9, .increase_x = W / 3.9 + 215, .arrow_y = kArrowRow1,
     .figures_x = W / 2.8, .level_y = H / 2.4, .blood_y = H / 2.23, .skull_y = H / 2.07,
     .blood_cost = &GameState::imp_blood_cost, .name = "IMP", .name_x = W / 1.27, .guard_area = ": 3 Rooms L/R",
     .portrait_x = W / 2.4 + 30,
     .description = "The Imp is the most loyal pet of the demonic Lord Orvane,the monster will\nprotect Orvane from "
                    "any attempt to disturb his revival process.",
     .stats = {{.life = 900, .attack = 65}, {.life = 1300, .attack = 80}, {.life = 1700, .attack = 95},
               {.life = 2000, .attack = 110}, {.life = 2200, .attack = 125}}},
    {.kind = MonsterKind::Poludnica, .card_x = W / 2.8 + 300, .card_y = kCardRow1,
     .decrease_x = W / 3.9 + 320, .increase_x = W / 3.9 + 535, .arrow_y = kArrowRow1,
     .figures_x = W / 2.8 + 320, .level_y = H / 2.4, .blood_y = H / 2.23, .skull_y = H / 2.07,
     .blood_cost = &GameState::poludnica_blood_cost, .name = "POLUDNICA", .name_x = W / 1.35,
     .guard_area = ": 3 Rooms L/R", .portrait_x = W / 2.4 + 35,
     .description = "Also known as Lady Midday,she uses a scythe to kill her enemy.\nShe can also heal herself when in "
                    "danger.",
     .stats = {{.life = 850, .attack = 60}, {.life = 1200, .attack = 75}, {.life = 1650, .attack = 90},
               {.life = 1900, .attack = 100}, {.life = 2100, .attack = 115}}},
    {.kind = MonsterKind::Rangda, .card_x = W / 1.19, .card_y = kCardRow1,
     .decrease_x = W / 3.9 + 640, .increase_x = W / 3.9 + 855, .arrow_y = kArrowRow1,
     .figures_x = W / 2.8 + 640, .level_y = H / 2.4, .blood_y = H / 2.23, .skull_y = H / 2.07,
     .blood_cost = &GameState::rangda_blood_cost, .name = "RANGDA", .name_x = W / 1.3, .guard_area = ": 3 Rooms U/D",
     .portrait_x = W / 2.4 + 30,
     .description = "The Demon Queen of Leak,loves to eat children. \nShe can teleport to three different rooms in "
                    "upper or lower floor.",
     .stats = {{.life = 1200, .attack = 80}, {.life = 1500, .attack = 90}, {.life = 1900, .attack = 105},
               {.life = 2300, .attack = 125}, {.life = 2550, .attack = 145}}},
    {.kind = MonsterKind::Medusa, .card_x = W / 2.8 - 20, .card_y = kCardRow2,
     .decrease_x = W / 3.9, .increase_x = W / 3.9 + 215, .arrow_y = kArrowRow2,
     .figures_x = W / 2.8, .level_y = H / 2.4 + 270, .blood_y = H / 2.23 + 270, .skull_y = H / 2.07 + 270,
     .blood_cost = &GameState::medusa_blood_cost, .name = "MEDUSA", .name_x = W / 1.3, .guard_area = ": 1 Room",
     .portrait_x = W / 2.4 + 30,
     .description = "Medusa has been revived by Orvane to help protect his castle.\nShe protects only one room,but "
                    "never underestimate her strength. ",
     .stats = {{.life = 900, .attack = 100}, {.life = 1250, .attack = 120}, {.life = 1400, .attack = 140},
               {.life = 1650, .attack = 160}, {.life = 1950, .attack = 180}}},
    {.kind = MonsterKind::Wendigo, .card_x = W / 2.8 + 300, .card_y = kCardRow2,
     .decrease_x = W / 3.9 + 320, .increase_x = W / 3.9 + 535, .arrow_y = kArrowRow2,
     .figures_x = W / 2.8 + 320, .level_y = H / 2.4 + 270, .blood_y = H / 2.23 + 270, .skull_y = H / 2.07 + 270,
     .blood_cost = &GameState::wendigo_blood_cost, .name = "WENDIGO", .name_x = W / 1.32, .guard_area = ": 1 Room",
     .portrait_x = W / 2.4 + 30,
     .description = "A cannibalistic demon,Wendigo is always happy to serve Lord Orvane. \nOnly protects one room,but "
                    "has a very high vitality. ",
     .stats = {{.life = 1700, .attack = 60}, {.life = 2000, .attack = 70}, {.life = 2300, .attack = 85},
               {.life = 2600, .attack = 95}, {.life = 3000, .attack = 110}}},
    {.kind = MonsterKind::Headless, .card_x = W / 1.19, .card_y = kCardRow2,
     .decrease_x = W / 3.9 + 640, .increase_x = W / 3.9 + 855, .arrow_y = kArrowRow2,
     .figures_x = W / 2.8 + 640, .level_y = H / 2.4 + 270, .blood_y = H / 2.23 + 270, .skull_y = H / 2.07 + 270,
     .blood_cost = &GameState::headless_blood_cost, .name = "HEADLESS HORSEMAN", .name_x = W / 1.48,
     .guard_area = ": 1 Floor", .portrait_x = W / 2.4 + 30,
     .description = "Using an axe as his weapon,Headless Horseman will roam one full\nfloor to protect Orvane from any "
                    "disturbance.",
     .stats = {{.life = 1300, .attack = 80}, {.life = 1600, .attack = 100}, {.life = 2000, .attack = 120},
               {.life = 2400, .attack = 140}, {.life = 2800, .attack = 160}}},
};

}  // namespace

// k must be 1 to 10 and is not checked here. selected_index uses 0 for "nothing selected", so its
// result has to be tested before it is passed on. The reference stays valid for the whole run, as
// the table is static.
const TrapCard& trap_kind(int k) { return kTrapKinds[k - 1]; }

std::optional<int> trap_kind_of(TrapKind t) {
    // This value has no row in the table, so it is answered before kind_number is asked.
    if (t == TrapKind::BloodHarvestTransformed) return std::nullopt;
    return kind_number(t);
}

bool trap_unlocked(int k) {
    // This copies the pointer to the member, not the flag. The flag itself is read below on each
    // call, so an unlock counts from the next call on. For kind 1 the pointer is null and the game
    // state is not consulted; for kind 6 trap_deathspike_unlocked decides.
    const auto flag = trap_kind(k).unlock;
    return !flag || gs().*flag;
}

// k must be 1 to 6, unchecked as for trap_kind.
const MonsterCard& monster_kind(int k) { return kMonsterKinds[k - 1]; }

// Searches the table itself, so the number found follows the row order, unlike trap_kind_of.
std::optional<int> monster_kind_of(MonsterKind kind) {
    for (int k = 1; k <= 6; ++k)
        if (kind == monster_kind(k).kind) return k;
    // A kind without a row ends here, and callers must test for it before using the number as an
    // index.
    return std::nullopt;
}

// Returns the stored value as it is. make_summon_cards and step_summon_level are what keep it
// between 1 and highest_level.
int chosen_level(int k) { return gs().monster_current_level[k]; }
// The level is used directly as the index, so level 2 reads entry 2, whereas the stats table would
// hold it in entry 1. The parentheses are needed because [] binds tighter than .* does.
double blood_price(int k, int level) { return (gs().*monster_kind(k).blood_cost)[level]; }
// A stored level of 0 counts as 1 and one of 7 as 5. The result is never below 1, which std::clamp
// needs where callers use it as the upper bound over a lower bound of 1.
int highest_level(int k) { return std::clamp(gs().monster_level[k], 1, 5); }

}  // namespace castle::build_menu
