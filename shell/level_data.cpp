#include "shell/level_data.h"

namespace castle {

namespace {

constexpr double W = plat::kContentWidth;

// Waves 1-3 have white titles and wave 4 a red one; a row brings visitors
// 1..n to front unless it says otherwise.
constexpr WaveRow white(const char* title, double x, int n, int front = -1) {
    return {title, false, x, n, front < 0 ? n : front};
}
constexpr WaveRow red(const char* title, double x, int n, int front = -1) {
    return {title, true, x, n, front < 0 ? n : front};
}

const std::vector<LevelConfig> kLevels = {
    {1, 60, 1000, 0,
     {{{"Family", 2}, {"Hunter", 3}, {"Traveller", 3}, {"Nobleman", 3}}},
     {{white("The Honeymoon", W / 18, 2), white("The Lost Hunter", W / 18, 3), white("The Spooky Tour", W / 18, 3),
       red("The Curious Noble", W / 18, 3)}}},
    {2, 60, 1100, 0,
     {{{"Tourist", 3}, {"Family", " 2|1"}, {"Hunter\n  Dog", 2}, {"Nobleman", 2}}},
     {{white("The Filmmaker", W / 18, 3), white("The Family Trip", W / 18, 3), white("The Death Sniffer", W / 18, 2),
       red("The Curious Noble 2", W / 18 - 25, 2)}}},
    {10, 150, 2200, 8,
     {{{"Black Magic Maniac 2", 2}, {"Reporter", 2}, {"Warden", 4}, {"Head Warden", 1}}},
     {{white("Amnesia", W / 8, 2), white("Pornographer", W / 12, 2), white("Searching 3", W / 9, 4),
       red("The Final Search", W / 17, 1)}}},
    {11, 150, 2000, 8,
     {{{"Black Magic Maniac 3", 1}, {"Reporter", "2|2"}, {"Warden", "3|2"}, {"Detective", 1}}},
     {{white("The Betrayal", W / 10, 1), white("The Leak", W / 9, 4), white("The Truth", W / 9, 5),
       red("The Detective", W / 12, 1)}}},
    {12, 150, 2200, 9,
     {{{"Acolyte", 2}, {"Priest", 2}, {"Demon Hunter", "1|1"}, {"Demon Hunter Leader", 1}}},
     {{white("Holy Mission", W / 11, 2), white("Holy Mission 2", W / 13, 2), white("East v West", W / 10, 2),
       red("The Exorcist", W / 12, 1)}}},
    {13, 150, 2300, 9,
     {{{"Acolyte", 3}, {"Priest", 3}, {"Demon Hunter", 3}, {"Acolyte Leader", 1}}},
     {{white("Holy Mission 3", W / 13, 3), white("Holy Mission 4", W / 13, 3), white("The Bounty", W / 10, 3),
       red("The Blessed One", W / 14, 1)}}},
    // Wave 1 also brings the intro-only fifth visitor to front.
    {14, 150, 2300, 10,
     {{{"Priest\nAcolyte", "2|2"}, {"Demon Hunter\nPriest", "2|2"}, {"Pries\nDemon Hunter", 3},
       {"Priest Leader\nPriest", "1|1"}}},
     {{white("The Coward", W / 11, 4, 5), white("Join Venture", W / 10, 4), white("The Deserter", W / 10, 3),
       red("The Holy Cross", W / 14, 2)}}},
    {15, 200, 2500, 10,
     {{{"Melee Army", 1}, {"Demon Hunter", "3|2"}, {"Melee Army", 2}, {"Melee Army", "3|3"}}},
     {{white("Underestimating", W / 15, 1), white("The Bounty 2", W / 11, 5),
       white("Still Underestimating", W / 30 - 13, 2), red("Overestimating...?", W / 18, 6)}}},
    {16, 200, 2800, 10,
     {{{"Ranged Army", 3}, {"Priest\nDemon Hunter", "2|2"}, {"Melee Army", 3}, {"Melee Army\nPriest Lv.2", 4}}},
     {{white("The Experiment", W / 15, 3), white("The Bounty 3", W / 11, 4),
       white("The Troubled Brother", W / 30 - 13, 3), red("The Holy Sword", W / 18, 4)}}},
    {17, 225, 3000, 11,
     {{{"Priest Lv.2\nPriest", "3|3"}, {"Ranged Army", 3}, {"Melee Army", "2|2"},
       {"Ranged Army Capt\nRanged Army", 4}}},
     {{white("Children of God", W / 15, 6), white("The Attack", W / 9, 3), white("The Assault", W / 9, 4),
       red("The Raid", W / 8, 4)}}},
    {18, 240, 3000, 11,
     {{{"Ranged Army Lv.2", 4}, {"Melee Army Lv.2", "2|2"}, {"Melee Army Lv.2\nPriest Lv.2", "3|3"},
       {"Melee Army Capt\nMelee Army Lv.2", "3|2"}}},
     {{white("Higher Rank", W / 11, 4), white("Higher Rank 2", W / 12, 4), white("The Holy Sword 2", W / 20, 6),
       red("The Detonator", W / 13, 5)}}},
    {19, 240, 3000, 12,
     {{{"Melee Army Lv.2", 1}, {"Ranged Army Lv.2", 2}, {"Priest Lv.2", 2}, {"Melee Army Lv.2", 4}}},
     {{white("Giving Up..?", W / 11, 1), white("Losing The Battle", W / 16, 2), white("Not Even The God!", W / 30, 2),
       red("The Decoy", W / 9, 4)}}},
    // The king's wave has 2 or 4 visitors; only the first two come to front.
    {20, 300, 4000, 12,
     {{{"Melee Army Lv.2", "3|3"}, {"Ranged Army Lv.2", 4}, {"Melee Army Lv.2\nPriest Lv.2", "3|3"},
       {"King\nMelee Army Lv.2", "1|1"}}},
     {{white("All Out Attack", W / 12, 6), white("The Big Wave", W / 12, 4), white("Mix-Up Attack", W / 14, 6),
       red("The King", W / 8.5, kDynamicCount, 2)}}},
};

}  // namespace

const std::vector<LevelConfig>& level_configs() { return kLevels; }

const LevelConfig* find_level_config(int level) {
    for (const auto& c : kLevels)
        if (c.level == level) return &c;
    return nullptr;
}

}  // namespace castle
