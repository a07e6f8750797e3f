// What a wave starts from, whichever level plays it: nothing the last wave
// left behind is this one's.
#pragma once

namespace castle {

// A wave's clean slate, laid as its start is pressed: the bodies'
// contacts, the traps' and amulets' records, the visitors' rooms,
// statuses and magic. The groups' own slate, who is in which among it, is
// theirs to lay (groups::reset_at_wave_start).
void reset_wave_fields();

}  // namespace castle
