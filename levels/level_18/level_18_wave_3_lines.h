// What wave 3's three soldiers and three healing priests say. A line is said
// on one line unless its wrap is given.
#pragma once

#include <array>

namespace castle::level_18_lines::w3 {

// Said once all six are up: the party goes two ways.
inline constexpr const char* kSplitUp =
    "Fathers, take the left wing and pray as you go. My men and I take the right.";

inline constexpr std::array<const char*, 6> kLastWords = {
    "Gah...!", "Aaaaaaaaargh...!", "No... not now...!", "Lord, receive me...!", "Is... is this the end?",
    "Someone... help me...!"};

// The joined six.
inline constexpr const char* kTrap = "Stop! It's a trap!";
inline constexpr const char* kHarvest = "Lord have mercy... all this blood!";
inline constexpr const char* kAmulet = "Look! That thing holds this place!";
inline constexpr std::array<const char*, 6> kMonsterCries = {
    "Ugh, what a foul beast!", "Is that all you've got, freak?", "Raaaaah!", "Eeeeek!", "God protect us!",
    "Save us, Lord, save us!"};
inline constexpr std::array<const char*, 6> kGameOver = {
    "Ha! We made it!", "Job's done, boys.", "Finally...", "May the killing end here.", "Well done, my sons.",
    "Thank God!"};

// Group 2 after a trap took its own.
inline constexpr const char* kAlonePlea = "Brothers... don't leave me alone in this cursed place...";
inline constexpr const char* kSteady = "Be strong, brother. The Lord walks with us still.";

// Locked doors.
inline constexpr const char* kShutIn = "What if the fathers are shut in?";
inline constexpr const char* kBehindDoor = "What waits behind this door?";

// The meeting: group 2 all alive, some, none.
inline constexpr const char* kThereYouAre = "Fathers! Are you all right?";
inline constexpr const char* kYesMostly = "Y-yes... by God's grace, we are...";
inline constexpr const char* kThankGod = "Good. Stay close to us now.";
inline constexpr const char* kWhatHappened = "What went wrong? Where are the rest?";
inline constexpr const char* kDarkPower = "A dark power... it took them...";
inline constexpr const char* kMournLater = "We'll mourn them when this is over. Keep close and move on.";
inline constexpr const char* kTheBodies = "No... the fathers... all of them...";
inline constexpr const char* kGoOn = "This won't be for nothing. Move!";

// Group 1 at a crazed comrade.
inline constexpr std::array<const char*, 3> kCrazyCries = {"Damn it all!",
                                                           "The dark power has them!", "Hngh!"};

}  // namespace castle::level_18_lines::w3
