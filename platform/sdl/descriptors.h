// The file descriptors the window and its sound need, told before they are
// opened: short of them, the libraries under SDL would fail on the way, each
// in its own words on stderr (or SDL would find no display at all and say
// so), where the game says the cause once.
#pragma once

#include <string>

namespace plat::sdl {

// Beyond those open: stderr kept for the last word, the look for the
// display's server and SDL's two connections to it, the quiet spells' two
// while SDL starts, a picture read; and room for what a desktop adds (an
// input method's connection, the session bus's).
inline constexpr int kWindowDescriptors = 8;
// Beyond those the window holds: the sound server's connection and pipes,
// or the sound card's files, the music read as it plays, a quiet spell.
inline constexpr int kSoundDescriptors = 8;

// How many more descriptors this process may open (below its limit, not
// open); a great many where the limit is high.
int free_descriptors();

// Empty where `needed` more may be opened; else "too few file descriptors
// (...)", the limit and the need told.
std::string too_few_descriptors(int needed);

}  // namespace plat::sdl
