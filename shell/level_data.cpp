/*
 * Holds the fixed settings of the levels in one constant table and finds a level's record by its
 * number. Each record pairs four preview entries with four wave rows, and position k - 1 in both
 * describes wave k. The small row builders fill in the title colour and the front count, so a
 * table line states just what differs. The table does not change after start-up, so references and
 * pointers handed out stay valid while the program runs.
 */
#include "shell/level_data.h"

namespace castle {

namespace {

// Waves 1-3 have white titles and wave 4 a red one; a row brings visitors
// 1..n to front unless it says otherwise.
constexpr WaveRow white(const char* title, int n, int front = -1) {
    // A negative front means the same as n: a count of 2 alone gives front_to 2, while 4 with
    // front 5 keeps four visitors and brings five to front.
    return {.title = title, .red = false, .n = n, .front_to = front < 0 ? n : front};
}
constexpr WaveRow red(const char* title, int n, int front = -1) {
    // With kDynamicCount, front has to be given: n is then 0, and the default would bring no
    // visitor to front.
    return {.title = title, .red = true, .n = n, .front_to = front < 0 ? n : front};
}

// The levels and their order must match level_numbers() in the level catalog. A preview count is a
// number or a text with one part for each kind, and its parts add up to the wave's n: "3|2" stands
// beside a count of 5. The last wave of level 20 is the exception, since its n is read during
// play. When a wave's count changes, change its preview as well. The table is built during static
// initialisation, so initialisers in other source files must not rely on it.
const std::vector<LevelConfig> kLevels = {
    {.level = 1, .magic_blood = 60, .gold = 1000, .completion_bonus = 0,
     .preview = {{{"Family", 2}, {"Hunter", 3}, {"Traveller", 3}, {"Nobleman", 3}}},
     .waves = {{white("The Honeymoon", 2), white("The Lost Hunter", 3), white("The Spooky Tour", 3),
                red("The Curious Noble", 3)}}},
    {.level = 2, .magic_blood = 60, .gold = 1100, .completion_bonus = 0,
     .preview = {{{"Tourist", 3}, {"Family", " 2|1"}, {"Hunter\n  Dog", 2}, {"Nobleman", 2}}},
     .waves = {{white("The Filmmaker", 3), white("The Family Trip", 3), white("The Death Sniffer", 2),
                red("The Curious Noble 2", 2)}}},
    {.level = 10, .magic_blood = 150, .gold = 2200, .completion_bonus = 8,
     .preview = {{{"Black Magic Maniac 2", 2}, {"Reporter", 2}, {"Warden", 4}, {"Head Warden", 1}}},
     .waves = {{white("Amnesia", 2), white("Pornographer", 2), white("Searching 3", 4),
                red("The Final Search", 1)}}},
    {.level = 11, .magic_blood = 150, .gold = 2000, .completion_bonus = 8,
     .preview = {{{"Black Magic Maniac 3", 1}, {"Reporter", "2|2"}, {"Warden", "3|2"}, {"Detective", 1}}},
     .waves = {{white("The Betrayal", 1), white("The Leak", 4), white("The Truth", 5),
                red("The Detective", 1)}}},
    {.level = 12, .magic_blood = 150, .gold = 2200, .completion_bonus = 9,
     .preview = {{{"Acolyte", 2}, {"Priest", 2}, {"Demon Hunter", "1|1"}, {"Demon Hunter Leader", 1}}},
     .waves = {{white("Holy Mission", 2), white("Holy Mission 2", 2), white("East v West", 2),
                red("The Exorcist", 1)}}},
    {.level = 13, .magic_blood = 150, .gold = 2300, .completion_bonus = 9,
     .preview = {{{"Acolyte", 3}, {"Priest", 3}, {"Demon Hunter", 3}, {"Acolyte Leader", 1}}},
     .waves = {{white("Holy Mission 3", 3), white("Holy Mission 4", 3), white("The Bounty", 3),
                red("The Blessed One", 1)}}},
    // Wave 1 also brings the intro-only fifth visitor to front.
    {.level = 14, .magic_blood = 150, .gold = 2300, .completion_bonus = 10,
     .preview = {{{"Priest\nAcolyte", "2|2"}, {"Demon Hunter\nPriest", "2|2"}, {"Pries\nDemon Hunter", 3},
                  {"Priest Leader\nPriest", "1|1"}}},
     .waves = {{white("The Coward", 4, 5), white("Join Venture", 4), white("The Deserter", 3),
                red("The Holy Cross", 2)}}},
    {.level = 15, .magic_blood = 200, .gold = 2500, .completion_bonus = 10,
     .preview = {{{"Melee Army", 1}, {"Demon Hunter", "3|2"}, {"Melee Army", 2}, {"Melee Army", "3|3"}}},
     .waves = {{white("Underestimating", 1), white("The Bounty 2", 5),
                white("Still Underestimating", 2), red("Overestimating...?", 6)}}},
    {.level = 16, .magic_blood = 200, .gold = 2800, .completion_bonus = 10,
     .preview = {{{"Ranged Army", 3}, {"Priest\nDemon Hunter", "2|2"}, {"Melee Army", 3},
                  {"Melee Army\nPriest Lv.2", 4}}},
     .waves = {{white("The Experiment", 3), white("The Bounty 3", 4),
                white("The Troubled Brother", 3), red("The Holy Sword", 4)}}},
    {.level = 17, .magic_blood = 225, .gold = 3000, .completion_bonus = 11,
     .preview = {{{"Priest Lv.2\nPriest", "3|3"}, {"Ranged Army", 3}, {"Melee Army", "2|2"},
                  {"Ranged Army Capt\nRanged Army", 4}}},
     .waves = {{white("Children of God", 6), white("The Attack", 3), white("The Assault", 4),
                red("The Raid", 4)}}},
    {.level = 18, .magic_blood = 240, .gold = 3000, .completion_bonus = 11,
     .preview = {{{"Ranged Army Lv.2", 4}, {"Melee Army Lv.2", "2|2"}, {"Melee Army Lv.2\nPriest Lv.2", "3|3"},
                  {"Melee Army Capt\nMelee Army Lv.2", "3|2"}}},
     .waves = {{white("Higher Rank", 4), white("Higher Rank 2", 4), white("The Holy Sword 2", 6),
                red("The Detonator", 5)}}},
    {.level = 19, .magic_blood = 240, .gold = 3000, .completion_bonus = 12,
     .preview = {{{"Melee Army Lv.2", 1}, {"Ranged Army Lv.2", 2}, {"Priest Lv.2", 2}, {"Melee Army Lv.2", 4}}},
     .waves = {{white("Giving Up..?", 1), white("Losing The Battle", 2), white("Not Even The God!", 2),
                red("The Decoy", 4)}}},
    // The king's wave has 2 or 4 visitors; only the first two come to front.
    {.level = 20, .magic_blood = 300, .gold = 4000, .completion_bonus = 12,
     .preview = {{{"Melee Army Lv.2", "3|3"}, {"Ranged Army Lv.2", 4}, {"Melee Army Lv.2\nPriest Lv.2", "3|3"},
                  {"King\nMelee Army Lv.2", "1|1"}}},
     .waves = {{white("All Out Attack", 6), white("The Big Wave", 4), white("Mix-Up Attack", 6),
                red("The King", kDynamicCount, 2)}}},
};

}  // namespace

// Returns the table itself, not a copy, in the order written above.
const std::vector<LevelConfig>& level_configs() { return kLevels; }

const LevelConfig* find_level_config(int level) {
    // Compares level numbers rather than using them as an index, because the numbers jump from 2
    // to 10: level 10 is the third record. If a number appeared twice, the first record would win.
    for (const auto& c : kLevels)
        if (c.level == level) return &c;
    // Levels 3 to 9, for example, end here, so a caller must test the result before using it.
    return nullptr;
}

}  // namespace castle
