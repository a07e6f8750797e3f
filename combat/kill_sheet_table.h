// Which kill animation a trap leaves of a visitor: the kill sheets by visitor
// kind and look, the traps that have a kill, and the dispatch table built
// from the two.
#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>

#include "state/values.h"
#include "state/vocabulary.h"

namespace castle {

// Kill sheets are grids of 56 x 56 frames, ten to a row, 560 wide.
constexpr int kKillFrameSize = 56;
constexpr int kKillSheetWidth = 560;
constexpr const char* kKillSheetDir = "assets/graphics/gameplay/enemy_spritesheets/";

// A gas-room kill: the other traps take the same entry with "gasroom"
// replaced by their token, in the file name or in the sequence name.
struct KillSheetEntry {
    const char* kind;  // enemy_sprite_name
    int look;          // enemy_sprite_type
    const char* sheet;  // below kKillSheetDir
    int frames;         // fatality_grid_10 .. fatality_grid_50
    const char* table;  // sequence table name
    const char* sequence;
};
std::span<const KillSheetEntry> kill_sheet_table();

// A trap that leaves a body. An empty token means the common explosion,
// which does not depend on the visitor.
struct TrapKill {
    TrapKind trap_name;
    const char* token;
    double y_offset;       // of the body from the visitor's y
    const char* sound;     // sound key, or empty
    bool blood_splatter;   // a splatter plays over the body
};
std::span<const TrapKill> trap_kills();

// Everything a kill body is made from.
struct KillAnimation {
    std::string sheet;  // resource path
    int frame_width = 0, frame_height = 0, frame_count = 0;
    int sheet_width = 0, sheet_height = 0;
    std::string table;     // sequence table name
    std::string sequence;  // empty: the table's first sequence
    double y_offset = 0;
    std::string sound;
    bool blood_splatter = false;
};

// (trap_name, kind, look) -> animation, for every trap with a kill. The
// explosion traps have one entry each, under kind "*" and look 0.
using KillKey = std::tuple<TrapKind, std::string, int>;
const std::map<KillKey, KillAnimation>& kill_dispatch_table();

// The animation of one kill, or nothing for a trap without a kill or a
// visitor whose kind and look have no entry.
Opt<KillAnimation> kill_animation(const Opt<TrapKind>& trap_name, const Opt<std::string>& kind,
                                  const Opt<int>& look);

}  // namespace castle
