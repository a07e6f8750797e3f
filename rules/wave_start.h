// What a wave starts from, whichever level plays it: nothing the last wave
// left behind is this one's.
#pragma once

namespace castle {

// Which group each broken amulet drew: none is the next wave's.
void forget_amulet_draws();

// The groups as a set-up makes them: none apart, none walking before its
// hand-over.
void reset_wave_groups();

// A wave's clean slate, laid as its start is pressed: the bodies'
// contacts, the monster's battle, the traps' and amulets' records, the
// groups' rooms and members, the visitors' statuses and magic, and the
// amulets' draws.
void reset_wave_fields();

}  // namespace castle
