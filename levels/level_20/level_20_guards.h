// The king's guard: visitors 3 and 4 of a king's wave of four. They stand
// out of sight, in no group and no count, until the king and his soldier
// meet (they run in with the king's group) or one of the two falls while
// apart (they run in to the one left, whose room is group 1's from then
// on); when both fall apart they walk in and climb to room 3 as group 1.
// Their bars and taps come with them. So every king's wave can end.
#pragma once

namespace castle::level_20 {

// The set-up's last step: the guard kept back (nothing with two visitors).
void keep_guard_back();
// Still to come (a wave of four whose guard has not come yet).
bool guard_waits();
// The meeting, in the join's call: the king's group and the soldier become
// one, the guard running in with the king's group where it waits.
void king_meets_soldier(int speaker);
// Each frame: a fall while apart brings the guard in.
void watch_guard();

}  // namespace castle::level_20
