// The end of a wave's intro, shared by the intro that runs out and the
// controller's skip, so both leave the same positions, rooms and flags.
//
// Nothing of the castle knows the visitors are in until the hand-over
// writes their rooms: a room handler started while the intro still talks
// would be cut short by the group's first step. The hand-over comes once:
// by the intro's last line, or by the skip, whichever is first; once a skip
// is under way, the intro's own hand-over does nothing.
#pragma once

#include <vector>

namespace castle {

// A group as the intro hands it over: its members, the room they stand in,
// and the way they turn to set off (0: as they stand).
struct HandOverGroup {
    int group = 1;
    std::vector<int> members;
    int room = 3;
    int facing = 0;
};

enum class HandOverBy { intro, skip };

// When the last climb ends: the visitors' taps open their statistics.
void intro_end_stage_1(int n);

// A skip may start: the intro's skip button stands and no skip is under way.
bool intro_under_way();

// The hand-over: the skip button goes, each group's members stand in its
// room, the group's room is written, and the groups may take their first
// step; two groups walk apart, by their facings alone. By the intro, nothing
// once a skip is under way or has handed over. True when it handed over.
bool intro_hand_over(const std::vector<HandOverGroup>& groups, HandOverBy by);
// One group, visitors 1..n, in room 3.
void intro_end_stage_2(int n, HandOverBy by);

// A wave whose group stands in room 3 from the last climb's end, before its
// last line: visitors 1..n and the group are in room 3 as one and the blood
// harvest is armed, but nobody walks, and what room 3 holds may draw them
// meanwhile. Nothing once a skip is under way: its hand-over writes them.
void intro_in_room(int n);
// That wave's last line over: the skip button goes, the bodies collide, the
// group draws its way at the forks and takes its first step, unless a room's
// object has drawn one of them: then that object's end lets it walk. Nothing
// unless the intro is under way (a skip has begun or handed over).
void intro_let_go(int n);

// Visitor i stands in a room and something there has drawn him off "Calm"
// (a trap, an amulet, the monster): his steps are that object's now, and no
// step of the intro, nor its skip, moves or holds him.
bool drawn_in_room(int i);

}  // namespace castle
