// Movement of visitor groups: the route rows of every group size, the stair
// climbs, the monster's gate, the drawn ways, whole routes and room tracking.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "state/game_state.h"
#include "movement/enemy_movement.h"
#include "movement/route_tables.h"
#include "platform/platform.h"
#include "rules/castle_layout.h"
#include "movement/groups.h"

// A step of a known size takes exactly that many members.
static_assert(std::is_invocable_v<decltype(&castle::EnemyMovement::two_enemy_movement), castle::EnemyMovement&,
                                  const std::array<int, 2>&, int>);
static_assert(!std::is_invocable_v<decltype(&castle::EnemyMovement::two_enemy_movement), castle::EnemyMovement&,
                                   const std::array<int, 3>&, int>);

namespace movement_test {

using castle::EnemyMovement;
using castle::gs;
namespace groups = castle::groups;
namespace route = castle::route;
namespace layout = castle::layout;
constexpr double W = layout::W;
constexpr double H = layout::H;
constexpr double kFrame = plat::kFrameMs;

// ---------------------------------------------------------------- the written tables

// Every row of the six route tables as the designers wrote them: size,
// room, how the row is picked (fixed rows, or the drawn way on a draw of 1
// or higher) with the facing it needs, the walk facing, each member's
// target and start delay, and the end facing or "climb".
struct WrittenRow {
    int n;
    int room;
    const char* pick;
    int walk;
    std::vector<const char*> targets;
    std::vector<int> delays;
    const char* end;
};

const std::vector<WrittenRow> kWritten = {
    // one walker
    {1, 24, "plain R", +1, {"W/1.2"}, {0}, "+1"},
    {1, 23, "plain R", +1, {"W/1.48"}, {0}, "+1"},
    {1, 22, "plain R", +1, {"W/2.1"}, {0}, "+1"},
    {1, 21, "plain R", +1, {"W/2.8"}, {0}, "+1"},
    {1, 20, "plain R", +1, {"W/1.16"}, {0}, "climb"},
    {1, 19, "plain R", +1, {"W/1.2"}, {0}, "+1"},
    {1, 18, "plain R", +1, {"W/1.48"}, {0}, "+1"},
    {1, 17, "plain R", +1, {"W/2.1"}, {0}, "+1"},
    {1, 16, "plain R", +1, {"W/2.8"}, {0}, "+1"},
    {1, 15, "plain R", +1, {"W/1.2"}, {0}, "-1"},
    {1, 15, "plain L", -1, {"W/1.55"}, {0}, "-1"},
    {1, 14, "plain L", -1, {"W/1.9"}, {0}, "-1"},
    {1, 14, "plain R", +1, {"W/1.2"}, {0}, "-1"},
    {1, 13, "draw1 R", +1, {"W/1.48"}, {0}, "+1"},
    {1, 13, "draw2+ R", +1, {"W/2"}, {0}, "climb"},
    {1, 13, "plain R", +1, {"W/1.48"}, {0}, "+1"},
    {1, 13, "plain L", -1, {"W/2"}, {0}, "climb"},
    {1, 12, "plain R", +1, {"W/2.1"}, {0}, "+1"},
    {1, 11, "plain R", +1, {"W/2.8"}, {0}, "+1"},
    {1, 10, "plain R", +1, {"W/3.2"}, {0}, "+1"},
    {1, 10, "plain L", -1, {"W/7"}, {0}, "+1"},
    {1, 9, "draw1 L", -1, {"W/7"}, {0}, "+1"},
    {1, 9, "draw2+ L", -1, {"W/3.05"}, {0}, "climb"},
    {1, 9, "plain R", +1, {"W/3.05"}, {0}, "climb"},
    {1, 9, "plain L", -1, {"W/7"}, {0}, "+1"},
    {1, 8, "plain L", -1, {"W/2.8"}, {0}, "-1"},
    {1, 7, "plain L", -1, {"W/2.2"}, {0}, "-1"},
    {1, 6, "plain L", -1, {"W/1.55"}, {0}, "-1"},
    {1, 5, "plain R", +1, {"W/1.16"}, {0}, "climb"},
    {1, 4, "plain R", +1, {"W/1.2"}, {0}, "+1"},
    {1, 3, "draw1 any", -1, {"W/3.2"}, {0}, "-1"},
    {1, 3, "draw2+ any", +1, {"W/1.48"}, {0}, "+1"},
    {1, 3, "plain R", +1, {"W/1.48"}, {0}, "+1"},
    {1, 3, "plain L", -1, {"W/3.2"}, {0}, "-1"},
    {1, 2, "plain L", -1, {"W/7"}, {0}, "+1"},
    {1, 2, "plain R", +1, {"W/2"}, {0}, "+1"},
    {1, 1, "plain R", +1, {"W/2.8"}, {0}, "+1"},
    {1, 1, "plain L", -1, {"W/7"}, {0}, "+1"},
    // 2 members
    {2, 24, "plain R", +1, {"W/1.2", "W/1.23"}, {0, 3000}, "+1"},
    {2, 23, "plain R", +1, {"W/1.48", "W/1.55"}, {0, 3000}, "+1"},
    {2, 22, "plain R", +1, {"W/2.1", "W/2.2"}, {0, 3000}, "+1"},
    {2, 21, "plain R", +1, {"W/2.8", "W/3.2"}, {0, 2000}, "+1"},
    {2, 20, "plain R", +1, {"W/1.16", "W/1.16"}, {0, 1000}, "climb"},
    {2, 19, "plain R", +1, {"W/1.2", "W/1.23"}, {0, 3000}, "+1"},
    {2, 18, "plain R", +1, {"W/1.48", "W/1.55"}, {0, 3000}, "+1"},
    {2, 17, "plain R", +1, {"W/2.1", "W/2.2"}, {0, 3000}, "+1"},
    {2, 16, "plain R", +1, {"W/2.8", "W/3.2"}, {0, 2000}, "+1"},
    {2, 15, "plain R", +1, {"W/1.2", "W/1.23"}, {0, 3000}, "-1"},
    {2, 15, "plain L", -1, {"W/1.55", "W/1.48"}, {0, 3000}, "-1"},
    {2, 14, "plain L", -1, {"W/1.9", "W/1.85"}, {0, 3000}, "-1"},
    {2, 14, "plain R", +1, {"W/1.2", "W/1.23"}, {0, 3000}, "-1"},
    {2, 13, "draw1 R", +1, {"W/1.48", "W/1.55"}, {0, 1000}, "+1"},
    {2, 13, "draw2+ R", +1, {"W/2", "W/2"}, {0, 1000}, "climb"},
    {2, 13, "plain R", +1, {"W/1.48", "W/1.55"}, {0, 1000}, "+1"},
    {2, 13, "plain L", -1, {"W/2", "W/2"}, {0, 1000}, "climb"},
    {2, 12, "plain R", +1, {"W/2.1", "W/2.2"}, {0, 3000}, "+1"},
    {2, 11, "plain R", +1, {"W/2.8", "W/3.2"}, {0, 2000}, "+1"},
    {2, 10, "plain R", +1, {"W/3.2", "W/3.4"}, {0, 3000}, "+1"},
    {2, 10, "plain L", -1, {"W/7", "W/6"}, {0, 3000}, "+1"},
    {2, 9, "draw1 L", -1, {"W/7", "W/6"}, {0, 1000}, "+1"},
    {2, 9, "draw2+ L", -1, {"W/3.05", "W/3.05"}, {0, 1000}, "climb"},
    {2, 9, "plain R", +1, {"W/3.05", "W/3.05"}, {0, 1000}, "climb"},
    {2, 9, "plain L", -1, {"W/7", "W/6"}, {0, 1000}, "+1"},
    {2, 8, "plain L", -1, {"W/2.8", "W/2.6"}, {0, 1000}, "-1"},
    {2, 7, "plain L", -1, {"W/2.2", "W/2"}, {0, 1000}, "-1"},
    {2, 6, "plain L", -1, {"W/1.55", "W/1.48"}, {0, 1000}, "-1"},
    {2, 5, "plain R", +1, {"W/1.16", "W/1.16"}, {0, 1000}, "climb"},
    {2, 4, "plain R", +1, {"W/1.2", "W/1.23"}, {0, 1000}, "+1"},
    {2, 3, "draw1 any", -1, {"W/3.2", "W/2.8"}, {0, 3000}, "-1"},
    {2, 3, "draw2+ any", +1, {"W/1.48", "W/1.55"}, {0, 1000}, "+1"},
    {2, 3, "plain R", +1, {"W/1.48", "W/1.55"}, {0, 1000}, "+1"},
    {2, 3, "plain L", -1, {"W/3.2", "W/2.8"}, {0, 3000}, "-1"},
    {2, 2, "plain L", -1, {"W/7", "W/6"}, {0, 1000}, "+1"},
    {2, 2, "plain R", +1, {"W/2", "W/2.2"}, {0, 1000}, "+1"},
    {2, 1, "plain R", +1, {"W/2.8", "W/3.2"}, {0, 3000}, "+1"},
    {2, 1, "plain L", -1, {"W/7", "W/6"}, {0, 3000}, "+1"},
    // 3 members
    {3, 24, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 23, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 22, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 21, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20"}, {0, 2000, 3000}, "+1"},
    {3, 20, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000}, "climb"},
    {3, 19, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 18, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 17, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 16, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20"}, {0, 2000, 3000}, "+1"},
    {3, 15, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20"}, {0, 3000, 4000}, "-1"},
    {3, 15, "plain L", -1, {"W/1.55", "W/1.48", "W/1.48 + 20"}, {0, 1000, 4000}, "-1"},
    {3, 14, "plain L", -1, {"W/1.9", "W/1.85", "W/1.85 + 20"}, {0, 3000, 4000}, "-1"},
    {3, 14, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20"}, {0, 3000, 4000}, "-1"},
    {3, 13, "draw1 R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 13, "draw2+ R", +1, {"W/2", "W/2", "W/2"}, {0, 1000, 2000}, "climb"},
    {3, 13, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 13, "plain L", -1, {"W/2", "W/2", "W/2"}, {0, 1000, 2000}, "climb"},
    {3, 12, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20"}, {0, 3000, 4000}, "+1"},
    {3, 11, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20"}, {0, 2000, 3000}, "+1"},
    {3, 10, "plain R", +1, {"W/3.2", "W/3.4", "W/3.4 - 20"}, {0, 1000, 4000}, "+1"},
    {3, 10, "plain L", -1, {"W/7", "W/6", "W/6 + 20"}, {0, 3000, 4000}, "+1"},
    {3, 9, "draw1 L", -1, {"W/7", "W/6", "W/6 + 20"}, {0, 1000, 2000}, "+1"},
    {3, 9, "draw2+ L", -1, {"W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000}, "climb"},
    {3, 9, "plain R", +1, {"W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000}, "climb"},
    {3, 9, "plain L", -1, {"W/7", "W/6", "W/6 + 20"}, {0, 1000, 2000}, "+1"},
    {3, 8, "plain L", -1, {"W/2.8", "W/2.6", "W/2.6 + 20"}, {0, 1000, 2000}, "-1"},
    {3, 7, "plain L", -1, {"W/2.2", "W/2", "W/2 + 20"}, {0, 1000, 2000}, "-1"},
    {3, 6, "plain L", -1, {"W/1.55", "W/1.48", "W/1.48 + 20"}, {0, 1000, 2000}, "-1"},
    {3, 5, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000}, "climb"},
    {3, 4, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 3, "draw1 any", -1, {"W/3.2", "W/2.8", "W/2.8 + 20"}, {0, 3000, 4000}, "-1"},
    {3, 3, "draw2+ any", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 3, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 3, "plain L", -1, {"W/3.2", "W/2.8", "W/2.8 + 20"}, {0, 3000, 4000}, "-1"},
    {3, 2, "plain L", -1, {"W/7", "W/6", "W/6 + 20"}, {0, 1000, 2000}, "+1"},
    {3, 2, "plain R", +1, {"W/2", "W/2.2", "W/2.2 - 20"}, {0, 1000, 2000}, "+1"},
    {3, 1, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20"}, {0, 1000, 4000}, "+1"},
    {3, 1, "plain L", -1, {"W/7", "W/6", "W/6 + 20"}, {0, 3000, 4000}, "+1"},
    // 4 members
    {4, 24, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40"}, {0, 3000, 4000, 5000}, "+1"},
    {4, 23, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 22, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 21, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 20, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000, 3000}, "climb"},
    {4, 19, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 18, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 17, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 16, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40"}, {0, 2000, 3000, 4000}, "+1"},
    {4, 15, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40"}, {0, 3000, 4000, 5000}, "-1"},
    {4, 15, "plain L", -1, {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40"}, {0, 1000, 4000, 5000}, "-1"},
    {4, 14, "plain L", -1, {"W/1.9", "W/1.85", "W/1.85 + 20", "W/1.85 + 40"}, {0, 3000, 4000, 5000}, "-1"},
    {4, 14, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40"}, {0, 3000, 4000, 5000}, "-1"},
    {4, 13, "draw1 R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 13, "draw2+ R", +1, {"W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 3000}, "climb"},
    {4, 13, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 13, "plain L", -1, {"W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 5000}, "climb"},
    {4, 12, "plain R", +1, {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40"}, {0, 3000, 4000, 5000}, "+1"},
    {4, 11, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40"}, {0, 2000, 3000, 4000}, "+1"},
    {4, 10, "plain R", +1, {"W/3.2", "W/3.4", "W/3.4 - 20", "W/3.4 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 10, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40"}, {0, 3000, 4000, 5000}, "+1"},
    {4, 9, "draw1 L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 9, "draw2+ L", -1, {"W/3.05", "W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000, 3000}, "climb"},
    {4, 9, "plain R", +1, {"W/3.05", "W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000, 5000}, "climb"},
    {4, 9, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 20"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 8, "plain L", -1, {"W/2.8", "W/2.6", "W/2.6 + 10", "W/2.6 + 10"}, {0, 1000, 2000, 3000}, "-1"},
    {4, 7, "plain L", -1, {"W/2.2", "W/2", "W/2 + 20", "W/2 + 40"}, {0, 1000, 2000, 3000}, "-1"},
    {4, 6, "plain L", -1, {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40"}, {0, 1000, 2000, 3000}, "-1"},
    {4, 5, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000, 3000}, "climb"},
    {4, 4, "plain R", +1, {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 3, "draw1 any", -1, {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40"}, {0, 3000, 4000, 5000}, "-1"},
    {4, 3, "draw2+ any", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 3, "plain R", +1, {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 3, "plain L", -1, {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40"}, {0, 3000, 4000, 5000}, "-1"},
    {4, 2, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 2, "plain R", +1, {"W/2", "W/2.2", "W/2.2 - 20", "W/2.2 - 40"}, {0, 1000, 2000, 3000}, "+1"},
    {4, 1, "plain R", +1, {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 20"}, {0, 1000, 3000, 4000}, "+1"},
    {4, 1, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40"}, {0, 3000, 4000, 5000}, "+1"},
    // 5 members
    {5,
     24,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000},
     "+1"},
    {5,
     23,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     22,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     21,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5, 20, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000, 3000, 4000}, "climb"},
    {5,
     19,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     18,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     17,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     16,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 2000, 3000, 4000, 5000},
     "+1"},
    {5,
     15,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000},
     "-1"},
    {5,
     15,
     "plain L",
     -1,
     {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40", "W/1.48 + 40"},
     {0, 1000, 4000, 5000, 6000},
     "-1"},
    {5,
     14,
     "plain L",
     -1,
     {"W/1.9", "W/1.85", "W/1.85 + 20", "W/1.85 + 40", "W/1.85 + 40"},
     {0, 3000, 4000, 5000, 6000},
     "-1"},
    {5,
     14,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000},
     "-1"},
    {5,
     13,
     "draw1 R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5, 13, "draw2+ R", +1, {"W/2", "W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 3000, 4000}, "climb"},
    {5,
     13,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5, 13, "plain L", -1, {"W/2", "W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 3000, 5000}, "climb"},
    {5,
     12,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 3000, 4000, 5000, 6000},
     "+1"},
    {5,
     11,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 2000, 3000, 4000, 5000},
     "+1"},
    {5,
     10,
     "plain R",
     +1,
     {"W/3.2", "W/3.4", "W/3.4 - 20", "W/3.4 - 40", "W/3.4 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5, 10, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40"}, {0, 3000, 4000, 5000, 6000}, "+1"},
    {5, 9, "draw1 L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40"}, {0, 1000, 2000, 3000, 4000}, "+1"},
    {5, 9, "draw2+ L", -1, {"W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000, 3000, 4000}, "climb"},
    {5, 9, "plain R", +1, {"W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05"}, {0, 1000, 2000, 3000, 5000}, "climb"},
    {5, 9, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 20", "W/6 + 20"}, {0, 1000, 2000, 3000, 4000}, "+1"},
    {5,
     8,
     "plain L",
     -1,
     {"W/2.8", "W/2.6", "W/2.6 + 10", "W/2.6 + 10", "W/2.6 + 10"},
     {0, 1000, 2000, 3000, 4000},
     "-1"},
    {5, 7, "plain L", -1, {"W/2.2", "W/2", "W/2 + 20", "W/2 + 40", "W/2 + 40"}, {0, 1000, 2000, 3000, 4000}, "-1"},
    {5,
     6,
     "plain L",
     -1,
     {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40", "W/1.48 + 40"},
     {0, 1000, 2000, 3000, 4000},
     "-1"},
    {5, 5, "plain R", +1, {"W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16"}, {0, 1000, 2000, 3000, 4000}, "climb"},
    {5,
     4,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     3,
     "draw1 any",
     -1,
     {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40", "W/2.8 + 40"},
     {0, 3000, 4000, 5000, 6000},
     "-1"},
    {5,
     3,
     "draw2+ any",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     3,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     3,
     "plain L",
     -1,
     {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40", "W/2.8 + 40"},
     {0, 3000, 4000, 5000, 6000},
     "-1"},
    {5, 2, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40"}, {0, 1000, 2000, 3000, 4000}, "+1"},
    {5,
     2,
     "plain R",
     +1,
     {"W/2", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000},
     "+1"},
    {5,
     1,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 20", "W/3.2 - 20"},
     {0, 1000, 3000, 4000, 5000},
     "+1"},
    {5, 1, "plain L", -1, {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40"}, {0, 3000, 4000, 5000, 6000}, "+1"},
    // 6 members
    {6,
     24,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "+1"},
    {6,
     23,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     22,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     21,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     20,
     "plain R",
     +1,
     {"W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "climb"},
    {6,
     19,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     18,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     17,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     16,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 2000, 3000, 4000, 5000, 6000},
     "+1"},
    {6,
     15,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     15,
     "plain L",
     -1,
     {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40", "W/1.48 + 40", "W/1.48 + 40"},
     {0, 1000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     14,
     "plain L",
     -1,
     {"W/1.9", "W/1.85", "W/1.85 + 20", "W/1.85 + 40", "W/1.85 + 40", "W/1.85 + 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     14,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     13,
     "draw1 R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6, 13, "draw2+ R", +1, {"W/2", "W/2", "W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 3000, 4000, 5000}, "climb"},
    {6,
     13,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6, 13, "plain L", -1, {"W/2", "W/2", "W/2", "W/2", "W/2", "W/2"}, {0, 1000, 2000, 3000, 4000, 6000}, "climb"},
    {6,
     12,
     "plain R",
     +1,
     {"W/2.1", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "+1"},
    {6,
     11,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 40", "W/3.2 - 40", "W/3.2 - 40"},
     {0, 2000, 3000, 4000, 5000, 6000},
     "+1"},
    {6,
     10,
     "plain R",
     +1,
     {"W/3.2", "W/3.4", "W/3.4 - 20", "W/3.4 - 40", "W/3.4 - 40", "W/3.4 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     10,
     "plain L",
     -1,
     {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40", "W/6 + 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "+1"},
    {6,
     9,
     "draw1 L",
     -1,
     {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40", "W/6 + 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     9,
     "draw2+ L",
     -1,
     {"W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "climb"},
    {6,
     9,
     "plain R",
     +1,
     {"W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05", "W/3.05"},
     {0, 1000, 2000, 3000, 4000, 6000},
     "climb"},
    {6,
     9,
     "plain L",
     -1,
     {"W/7", "W/6", "W/6 + 20", "W/6 + 20", "W/6 + 20", "W/6 + 20"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     8,
     "plain L",
     -1,
     {"W/2.8", "W/2.6", "W/2.6 + 10", "W/2.6 + 10", "W/2.6 + 10", "W/2.6 + 10"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "-1"},
    {6,
     7,
     "plain L",
     -1,
     {"W/2.2", "W/2", "W/2 + 20", "W/2 + 40", "W/2 + 40", "W/2 + 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "-1"},
    {6,
     6,
     "plain L",
     -1,
     {"W/1.55", "W/1.48", "W/1.48 + 20", "W/1.48 + 40", "W/1.48 + 40", "W/1.48 + 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "-1"},
    {6,
     5,
     "plain R",
     +1,
     {"W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16", "W/1.16"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "climb"},
    {6,
     4,
     "plain R",
     +1,
     {"W/1.2", "W/1.23", "W/1.23 - 20", "W/1.23 - 40", "W/1.23 - 40", "W/1.23 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     3,
     "draw1 any",
     -1,
     {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40", "W/2.8 + 40", "W/2.8 + 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     3,
     "draw2+ any",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     3,
     "plain R",
     +1,
     {"W/1.48", "W/1.55", "W/1.55 - 20", "W/1.55 - 40", "W/1.55 - 40", "W/1.55 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     3,
     "plain L",
     -1,
     {"W/3.2", "W/2.8", "W/2.8 + 20", "W/2.8 + 40", "W/2.8 + 40", "W/2.8 + 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "-1"},
    {6,
     2,
     "plain L",
     -1,
     {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40", "W/6 + 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     2,
     "plain R",
     +1,
     {"W/2", "W/2.2", "W/2.2 - 20", "W/2.2 - 40", "W/2.2 - 40", "W/2.2 - 40"},
     {0, 1000, 2000, 3000, 4000, 5000},
     "+1"},
    {6,
     1,
     "plain R",
     +1,
     {"W/2.8", "W/3.2", "W/3.2 - 20", "W/3.2 - 20", "W/3.2 - 20", "W/3.2 - 20"},
     {0, 1000, 3000, 4000, 5000, 6000},
     "+1"},
    {6,
     1,
     "plain L",
     -1,
     {"W/7", "W/6", "W/6 + 20", "W/6 + 40", "W/6 + 40", "W/6 + 40"},
     {0, 3000, 4000, 5000, 6000, 7000},
     "+1"},
};

// "W/1.23 - 20" → W / 1.23 - 20.
double parse_target(const std::string& cell) {
    const auto slash = cell.find('/');
    char* rest = nullptr;
    const double div = std::strtod(cell.c_str() + slash + 1, &rest);
    double x = W / div;
    std::string tail(rest);
    const auto sign = tail.find_first_of("+-");
    if (sign != std::string::npos) {
        const double off = std::strtod(tail.c_str() + sign + 1, nullptr);
        x += tail[sign] == '+' ? off : -off;
    }
    return x;
}

std::vector<WrittenRow> written_rows(int n) {
    std::vector<WrittenRow> out;
    for (const auto& r : kWritten)
        if (r.n == n) out.push_back(r);
    return out;
}

std::string pick_of(const route::Row& row) {
    std::string p = row.pick == route::Pick::Fixed ? "plain" : row.pick == route::Pick::Draw1 ? "draw1" : "draw2+";
    return p + (row.any_facing ? " any" : row.facing > 0 ? " R" : " L");
}

TEST(MovementRoutes, EverySizeWalksTheRowsAsWritten) {
    for (int n = 1; n <= 6; ++n) {
        const auto rows = written_rows(n);
        ASSERT_EQ(rows.size(), static_cast<size_t>(route::kRows)) << n;
        for (int r = 0; r < route::kRows; ++r) {
            const auto& w = rows[r];
            const auto& row = route::kRoute[r];
            SCOPED_TRACE("size " + std::to_string(n) + ", row " + std::to_string(r) + " (room " +
                         std::to_string(w.room) + ", " + w.pick + ")");
            EXPECT_EQ(row.room, w.room);
            EXPECT_EQ(pick_of(row), w.pick);
            EXPECT_EQ(row.facing, w.walk);
            EXPECT_EQ(row.climb_to != 0, std::string(w.end) == "climb");
            if (!row.climb_to) {
                EXPECT_EQ(row.end_facing, std::atoi(w.end));
            }
            ASSERT_EQ(w.targets.size(), static_cast<size_t>(n));
            for (int k = 1; k <= n; ++k) {
                EXPECT_NEAR(route::target_x(n, r, k), parse_target(w.targets[k - 1]), 1e-9) << "member " << k;
                EXPECT_EQ(route::start_delay(n, r, k), w.delays[k - 1]) << "member " << k;
            }
        }
    }
}

// The room a row's walk ends in: the next one in its direction along the
// floor, or the same at an outer wall or a stair door.
int walk_destination(const route::Row& row) {
    if (row.climb_to) return row.room;
    const int floor = layout::floor_of(row.room);
    const int c = layout::column_of(row.room) + row.facing;
    return c < 0 || c >= layout::kRoomsPerFloor ? row.room : layout::kFloorRooms[floor][c];
}

TEST(MovementRoutes, EveryStandPointLiesInTheRoomTheRouteGivesIt) {
    for (int n = 1; n <= 6; ++n)
        for (int r = 0; r < route::kRows; ++r) {
            const auto& row = route::kRoute[r];
            const int floor = layout::floor_of(row.room);
            for (int k = 1; k <= n; ++k)
                EXPECT_EQ(layout::room_at(floor, route::target_x(n, r, k)), walk_destination(row))
                    << "size " << n << " row " << r << " member " << k;
        }
    // Off the castle there is no room.
    EXPECT_EQ(layout::floor_of(26), 0);
    EXPECT_EQ(layout::room_at(0, 100), 0);
    EXPECT_EQ(layout::room_right(0), 0.0);
    // Where the climbs put a group.
    EXPECT_EQ(layout::room_at(2, W / 1.16), 6);
    for (int into : {11, 16, 21}) EXPECT_EQ(layout::room_at(layout::floor_of(into), W / 7.2), into);
}

// The quick look from a walker's room finds the room room_at finds, from
// every room, at every x across the floor, on the borders, just short of
// them, off the screen and at no x at all.
TEST(MovementRoutes, TheRoomFromAWalkersRoomIsTheRoomAtHisX) {
    std::vector<double> xs = {-1e9, -1, 0, 1280, 1e9, std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double x = 0; x <= 1280; x += 0.35) xs.push_back(x);
    for (const auto& borders : layout::kRoomBorders)
        for (double b : borders) xs.insert(xs.end(), {b, std::nextafter(b, 0.0), std::nextafter(b, 2000.0)});
    for (int room = -1; room <= 27; ++room)
        for (double x : xs)
            EXPECT_EQ(layout::room_at_from(room, x), layout::room_at(layout::floor_of(room), x))
                << "room " << room << " x " << x;
}

// ---------------------------------------------------------------- fixture

class Movement : public ::testing::Test {
public:
    void SetUp() override {
        plat::reset();
        castle::reset_game_state();
        mv = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    }
    void TearDown() override {
        plat::reset();
        castle::reset_game_state();
    }

    // Visitors first..first+n-1 of group g, standing in `room` facing `facing`,
    // member k at x0 + spacing * (k - 1).
    std::vector<int> group(int n, int room, int facing, double x0, double spacing = 0, int first = 1, int g = 1) {
        static const auto sheet = plat::make_sheet("visitor.png", 10, 10, 8, 80, 10);
        std::vector<int> m;
        for (int k = 0; k < n; ++k) {
            const int e = first + k;
            auto& s = gs();
            s.enemy[e] = plat::new_sprite({}, sheet,
                                          {{.name = "walk", .start = 1, .count = 2, .time = 400},
                                           {.name = "standby", .start = 3, .count = 2, .time = 400},
                                           {.name = "up", .start = 5, .count = 2, .time = 400, .loop_count = 1},
                                           {.name = "down", .start = 7, .count = 2, .time = 400, .loop_count = 1}});
            s.enemy[e]->set_sequence("standby");
            s.enemy[e]->x = x0 + spacing * k;
            s.enemy[e]->y = layout::kFloorWalkY[layout::floor_of(room)];
            s.enemy[e]->xscale = facing;
            s.enemy_healthbar_frame[e] = plat::new_rect({}, 0, 0, 40, 9);
            s.enemy_healthbar[e] = plat::new_rect({}, 0, 0, 40, 9);
            s.enemy_status[e] = castle::Status::Calm;
            s.enemy_room_pos[e] = room;
            m.push_back(e);
        }
        groups::place(g, room);
        groups::walk_on(g);
        return m;
    }

    void step(const std::vector<int>& m, int g = 1) {
        ASSERT_TRUE(m.size() >= 1 && m.size() <= 6);
        mv->step(m, g);
    }

    // Draws answer `value` and are counted.
    void draws_give(int value) {
        plat::set_random_source([this, value](int n) {
            asked.push_back(n);
            return value;
        });
    }

    plat::Ref sprite(int e) { return gs().enemy[e]; }
    bool walking(int e) { return plat::tween_running(gs().enemy_transition[e]); }

    std::shared_ptr<EnemyMovement> mv;
    std::vector<int> asked;
};

// ---------------------------------------------------------------- walking rows

// Every walking row of every size, run: each member starts after its delay,
// stops on its target with the end facing in "standby", and the flag rises
// in the frame the last member arrives, never before.
TEST_F(Movement, EveryWalkingRowStartsStopsAndReArmsAsWritten) {
    for (int n = 1; n <= 6; ++n)
        for (int r = 0; r < route::kRows; ++r) {
            const auto& row = route::kRoute[r];
            if (row.climb_to) continue;
            SetUp();
            SCOPED_TRACE("size " + std::to_string(n) + ", row " + std::to_string(r) + " (room " +
                         std::to_string(row.room) + ")");
            gs().castle_size_upgraded = true;
            groups::draw_ways(row.pick != route::Pick::Fixed);
            draws_give(row.pick == route::Pick::Draw1 ? 1 : 2);
            // Everyone 150 units short of its target; in room 3's drawn ways
            // every member but the leader faces the other way first.
            auto m = group(n, row.room, row.facing, 0);
            for (int k = 1; k <= n; ++k) {
                sprite(m[k - 1])->x = route::target_x(n, r, k) - row.facing * 150;
                if (row.any_facing && k > 1) sprite(m[k - 1])->xscale = -row.facing;
            }
            if (row.any_facing) sprite(m[0])->xscale = -1;  // not barred

            const double t0 = plat::now_ms();
            step(m);
            EXPECT_FALSE(gs().enemy_action_parallel[1]);
            std::vector<double> started(n + 1, -1), arrived(n + 1, -1);
            double raised = -1;
            for (int f = 0; f < 400 && raised < 0; ++f) {
                plat::step_frame();
                const double t = plat::now_ms() - t0;
                for (int k = 1; k <= n; ++k) {
                    const int e = m[k - 1];
                    if (started[k] < 0 && gs().enemy_transition_started[e] == true) started[k] = t;
                    if (arrived[k] < 0 && started[k] >= 0 && !walking(e)) arrived[k] = t;
                }
                if (gs().enemy_action_parallel[1]) raised = t;
            }
            ASSERT_GE(raised, 0) << "the flag never rose";
            EXPECT_EQ(raised, arrived[n]) << "the flag rises with the last member's arrival";
            for (int k = 1; k <= n; ++k) {
                const int e = m[k - 1];
                const double delay = route::start_delay(n, r, k);
                EXPECT_GE(started[k], delay - 1e-6) << "member " << k;
                EXPECT_LT(started[k], delay + kFrame + 1e-6) << "member " << k;
                EXPECT_NEAR(arrived[k], delay + 150 / EnemyMovement::walk_speed, kFrame + 1e-6) << "member " << k;
                EXPECT_NEAR(sprite(e)->x, route::target_x(n, r, k), 1e-9) << "member " << k;
                EXPECT_EQ(sprite(e)->xscale, row.end_facing) << "member " << k;
                EXPECT_EQ(sprite(e)->sequence(), "standby") << "member " << k;
                EXPECT_EQ(gs().enemy_transition_started[e], false);
            }
        }
}

TEST_F(Movement, AWalkTakesItsDistanceAtWalkingSpeedAndNothingRunsInsideTheCall) {
    // A lone walker from W/7.2 to W/2.8 in room 16: 279.4 units, 5587.3 ms.
    auto m = group(1, 16, +1, W / 7.2);
    bool started_in_call = false;
    step(m);
    started_in_call = gs().enemy_transition_started[1].has_value();
    EXPECT_FALSE(started_in_call);
    EXPECT_EQ(sprite(1)->sequence(), "standby");
    plat::run_for_ms((W / 2.8 - W / 7.2) / 0.05 - kFrame);
    EXPECT_TRUE(walking(1));
    plat::run_for_ms(2 * kFrame);
    EXPECT_FALSE(walking(1));
    EXPECT_NEAR((W / 2.8 - W / 7.2) / 0.05, 5587.3, 0.05);
}

TEST_F(Movement, AWalkerOnItsTargetStillWalksAndStops) {
    auto m = group(1, 4, +1, W / 1.2);
    step(m);
    plat::step_frame();
    EXPECT_EQ(sprite(1)->sequence(), "standby");
    EXPECT_EQ(gs().enemy_transition_started[1], false);
    EXPECT_TRUE(gs().enemy_action_parallel[1]);
}

// Rooms and facings without a row: the flag is lowered and nothing starts.
TEST_F(Movement, WhereNoRowFitsNothingStartsAndTheFlagStaysDown) {
    struct Case {
        int room;
        int facing;
        bool upgraded;
    };
    const std::vector<Case> cases = {{25, +1, true}, {20, +1, false}, {0, +1, false}, {12, -1, false},
                                     {7, +1, false}, {4, -1, false},  {18, -1, true}, {6, +1, false}};
    for (const auto& c : cases)
        for (int n : {1, 2, 6}) {
            SetUp();
            gs().castle_size_upgraded = c.upgraded;
            auto m = group(n, c.room, c.facing, W / 2);
            step(m);
            plat::run_for_ms(10000);
            EXPECT_EQ(plat::tween_count(), 0u) << "room " << c.room << " size " << n;
            EXPECT_FALSE(gs().enemy_action_parallel[1]) << "room " << c.room << " size " << n;
        }
}

TEST_F(Movement, MembersFacingApartEachTakeTheirOwnRow) {
    // Room 15, members 1-3 facing right and 4-5 facing left.
    auto m = group(5, 15, +1, W / 1.4, 0);
    sprite(4)->xscale = sprite(5)->xscale = -1;
    step(m);
    plat::run_for_ms(12000);
    EXPECT_NEAR(sprite(1)->x, W / 1.2, 1e-9);
    EXPECT_NEAR(sprite(3)->x, W / 1.23 - 20, 1e-9);
    EXPECT_NEAR(sprite(4)->x, W / 1.48 + 40, 1e-9);
    EXPECT_NEAR(sprite(5)->x, W / 1.48 + 40, 1e-9);
    for (int e = 1; e <= 5; ++e) EXPECT_EQ(sprite(e)->xscale, -1);
    EXPECT_TRUE(gs().enemy_action_parallel[1]);
}

TEST_F(Movement, TheLastMembersFacingAgainstItsRoomLeavesTheGroupStanding) {
    auto m = group(3, 24, +1, W / 1.4);
    sprite(3)->xscale = -1;
    step(m);
    plat::run_for_ms(15000);
    EXPECT_EQ(sprite(1)->sequence(), "standby");
    EXPECT_NEAR(sprite(3)->x, W / 1.4, 1e-9);
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
}

// ---------------------------------------------------------------- drawn ways

double room_middle(int room) { return (layout::room_left(room) + layout::room_right(room)) / 2; }

// Each draw value in each branch room, and the rooms' barred facings: one
// draw of the room's size for the whole group, or none, and the way taken
// (the leader's stand point, or the room climbed to).
TEST_F(Movement, TheBranchRoomsDrawOnceForTheWholeGroupUnlessTheLeaderFacesBack) {
    struct Case {
        int room;
        int facing;
        bool randomizer;
        int value;  // 0: no draw expected
        double leader_target;
        int climbs_to;
    };
    const std::vector<Case> cases = {
        {13, +1, true, 1, W / 1.48, 0},
        {13, +1, true, 2, 0, 16},
        {13, +1, true, 3, 0, 16},
        {13, +1, true, 4, 0, 16},
        {9, -1, true, 1, W / 7, 0},
        {9, -1, true, 2, 0, 11},
        {9, -1, true, 3, 0, 11},
        {3, -1, true, 1, W / 3.2, 0},
        {3, -1, true, 2, W / 1.48, 0},
        // barred facings and the randomizer off: the fixed rows
        {13, -1, true, 0, 0, 16},
        {13, +1, false, 0, W / 1.48, 0},
        {9, +1, true, 0, 0, 11},
        {9, -1, false, 0, W / 7, 0},
        {3, +1, true, 0, W / 1.48, 0},
        {3, -1, false, 0, W / 3.2, 0},
    };
    const std::map<int, int> size_of_draw = {{13, 4}, {9, 3}, {3, 2}};
    for (const auto& c : cases)
        for (int n : {1, 2, 3, 6}) {
            SetUp();
            asked.clear();
            SCOPED_TRACE("room " + std::to_string(c.room) + " facing " + std::to_string(c.facing) + " draw " +
                         std::to_string(c.value) + " size " + std::to_string(n));
            groups::draw_ways(c.randomizer);
            draws_give(c.value ? c.value : 1);
            auto m = group(n, c.room, c.facing, room_middle(c.room) - c.facing * 30, -c.facing * 10);
            step(m);
            EXPECT_EQ(asked, c.value ? std::vector<int>{size_of_draw.at(c.room)} : std::vector<int>{});
            plat::run_for_ms(16000);
            EXPECT_EQ(asked.size(), c.value ? 1u : 0u);
            if (c.climbs_to) {
                EXPECT_EQ(gs().enemy_group_current_room[1], c.climbs_to);
                EXPECT_EQ(sprite(m[0])->sequence(), n == 1 ? "standby" : "down");
            } else {
                EXPECT_NEAR(sprite(m[0])->x, c.leader_target, 1e-9);
            }
            EXPECT_TRUE(gs().enemy_action_parallel[1]);
        }
}

TEST_F(Movement, RoomThreesDrawTurnsEveryMemberAndAFollowerAgainstADrawnRowStays) {
    // Room 3, leader facing left, the others right: a draw of 1 takes all left.
    groups::draw_ways(true);
    draws_give(1);
    auto m = group(4, 3, +1, W / 2);
    sprite(1)->xscale = -1;
    step(m);
    plat::run_for_ms(12000);
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(sprite(e)->xscale, -1);
    EXPECT_NEAR(sprite(4)->x, W / 2.8 + 40, 1e-9);
    EXPECT_TRUE(gs().enemy_action_parallel[1]);

    // Room 13, leader facing right, the last member left, draw 1: it stays
    // and the flag stays down.
    SetUp();
    groups::draw_ways(true);
    draws_give(1);
    m = group(3, 13, +1, W / 2.05);
    sprite(3)->xscale = -1;
    step(m);
    plat::run_for_ms(12000);
    EXPECT_NEAR(sprite(3)->x, W / 2.05, 1e-9);
    EXPECT_NEAR(sprite(1)->x, W / 1.48, 1e-9);
    EXPECT_FALSE(gs().enemy_action_parallel[1]);
}

// ---------------------------------------------------------------- climbs

struct StairsCase {
    int row;
    int from;
    double door;
    int into;
};
const std::vector<StairsCase> kStairsRows = {
    {4, 20, W / 1.16, 21}, {14, 13, W / 2, 16},   {16, 13, W / 2, 16},
    {22, 9, W / 3.05, 11}, {23, 9, W / 3.05, 11}, {28, 5, W / 1.16, 6},
};

// Groups of two to six: the members before the last wait at the door
// faded out; the last one's arrival carries everyone up at once.
TEST_F(Movement, AGroupClimbsWhenItsLastMemberReachesTheDoor) {
    for (int n = 2; n <= 6; ++n)
        for (const auto& c : kStairsRows) {
            SetUp();
            SCOPED_TRACE("size " + std::to_string(n) + " from room " + std::to_string(c.from) + " row " +
                         std::to_string(c.row));
            const auto& row = route::kRoute[c.row];
            gs().castle_size_upgraded = true;
            groups::draw_ways(row.pick != route::Pick::Fixed);
            draws_give(2);
            auto m = group(n, c.from, row.facing, c.door - row.facing * 40, -row.facing * 15);
            const int last = m.back();
            step(m);
            bool faded_at_door = n == 1;
            int frames = 0;
            while (gs().enemy_group_current_room[1] == c.from && frames++ < 600) {
                plat::step_frame();
                if (sprite(1)->sequence() == "up" && sprite(1)->alpha == 0 && gs().enemy_healthbar[1]->alpha == 0)
                    faded_at_door = true;
            }
            ASSERT_EQ(gs().enemy_group_current_room[1], c.into);
            EXPECT_TRUE(faded_at_door);
            EXPECT_FALSE(walking(last)) << "the climb happens at the last arrival";
            const layout::Stair& st = *std::find_if(layout::kStairs.begin(), layout::kStairs.end(),
                                                    [&](const layout::Stair& s) { return s.from_room == c.from; });
            for (int e : m) {
                SCOPED_TRACE("visitor " + std::to_string(e));
                EXPECT_NEAR(sprite(e)->x, c.into == 6 ? c.door : W / 7.2, 1e-9);
                EXPECT_NEAR(sprite(e)->y, layout::kFloorWalkY[layout::floor_of(c.into)], 1e-9);
                EXPECT_EQ(sprite(e)->xscale, st.arrival_facing);
                EXPECT_EQ(sprite(e)->sequence(), "down");
                EXPECT_EQ(sprite(e)->alpha, 0.5);
                const double bars = e == last ? 1.0 : 0.2;
                EXPECT_EQ(gs().enemy_healthbar_frame[e]->alpha, bars);
                EXPECT_EQ(gs().enemy_healthbar[e]->alpha, bars);
                EXPECT_EQ(gs().enemy_room_pos[e], c.into);
            }
            EXPECT_TRUE(gs().enemy_action_parallel[1]);
            // Nothing pending turns them invisible later: out of the stairs
            // they come into full sight, bars and all.
            plat::run_for_ms(1000);
            for (int e : m) {
                EXPECT_EQ(sprite(e)->alpha, 1.0) << "visitor " << e;
                EXPECT_EQ(gs().enemy_healthbar_frame[e]->alpha, 1.0) << "visitor " << e;
                EXPECT_EQ(gs().enemy_healthbar[e]->alpha, 1.0) << "visitor " << e;
            }
        }
}

// A member that did not walk is carried up with the others.
TEST_F(Movement, AMemberThatDidNotWalkIsCarriedUp) {
    auto m = group(3, 5, +1, W / 1.3, -15);
    sprite(2)->xscale = -1;
    const double x2 = sprite(2)->x;
    step(m);
    plat::run_for_ms(8000);
    EXPECT_EQ(gs().enemy_group_current_room[1], 6);
    EXPECT_NEAR(sprite(2)->x, x2, 1e-9);
    EXPECT_NEAR(sprite(2)->y, H / 1.37, 1e-9);
    EXPECT_EQ(sprite(2)->xscale, -1);
    EXPECT_EQ(sprite(2)->alpha, 1.0);
    EXPECT_EQ(gs().enemy_healthbar[2]->alpha, 1.0);
}

// A lone walker: "up" at the door in the old room, "down" on the new floor
// with both rooms 0 for 1000 ms, then "standby" in the new room.
TEST_F(Movement, ALoneWalkerClimbsOnTwoTimersOfASecond) {
    for (const auto& c : kStairsRows) {
        SetUp();
        SCOPED_TRACE("from room " + std::to_string(c.from) + " row " + std::to_string(c.row));
        const auto& row = route::kRoute[c.row];
        gs().castle_size_upgraded = true;
        groups::draw_ways(row.pick != route::Pick::Fixed);
        draws_give(2);
        auto m = group(1, c.from, row.facing, c.door - row.facing * 50);
        step(m);
        while (walking(1)) plat::step_frame();
        EXPECT_EQ(sprite(1)->sequence(), "up");
        EXPECT_EQ(sprite(1)->xscale, +1);
        EXPECT_EQ(gs().enemy_room_pos[1], c.from);
        EXPECT_EQ(gs().enemy_group_current_room[1], c.from);
        EXPECT_TRUE(plat::timer_pending(gs().enemy_climb_timer[1]));
        plat::step_frames(29);
        EXPECT_EQ(sprite(1)->sequence(), "up");
        plat::step_frame();
        EXPECT_EQ(sprite(1)->sequence(), "down");
        EXPECT_NEAR(sprite(1)->x, c.into == 6 ? c.door : W / 7.2, 1e-9);
        EXPECT_NEAR(sprite(1)->y, layout::kFloorWalkY[layout::floor_of(c.into)], 1e-9);
        EXPECT_EQ(gs().enemy_room_pos[1], 0);
        EXPECT_EQ(gs().enemy_group_current_room[1], 0);
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        plat::step_frames(29);
        EXPECT_EQ(sprite(1)->sequence(), "down");
        plat::step_frame();
        EXPECT_EQ(sprite(1)->sequence(), "standby");
        EXPECT_EQ(sprite(1)->xscale, c.into == 6 ? -1 : +1);
        EXPECT_EQ(sprite(1)->alpha, 1.0);
        EXPECT_EQ(gs().enemy_room_pos[1], c.into);
        EXPECT_EQ(gs().enemy_group_current_room[1], c.into);
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    }
}

// ---------------------------------------------------------------- the monster's gate

// The rooms a monster must be posted in to hold a group arriving in room N.
std::set<int> holding_posts(const std::string& kind, int into, bool upgraded) {
    static const std::map<std::string, std::map<int, std::set<int>>> table = {
        {"medusa", {{6, {}}, {11, {}}, {16, {}}, {21, {}}}},
        {"wendigo", {{6, {}}, {11, {}}, {16, {}}, {21, {}}}},
        {"imp", {{6, {7}}, {11, {12}}, {16, {17}}, {21, {22}}}},
        {"poludnica", {{6, {7}}, {11, {12}}, {16, {17}}, {21, {22}}}},
        {"rangda", {{6, {15}}, {11, {10}}, {16, {}}, {21, {}}}},
        {"headless",
         {{6, {6, 7, 8, 9, 10}}, {11, {11, 12, 13, 14, 15}}, {16, {16, 17, 18, 19, 20}}, {21, {21, 22, 23, 24, 25}}}},
    };
    if (kind == "rangda" && into == 6 && !upgraded) return {};
    auto it = table.find(kind);
    if (it == table.end()) {  // a kind the gate does not know holds everywhere
        std::set<int> all;
        for (int p = 1; p <= 25; ++p) all.insert(p);
        return all;
    }
    return it->second.at(into);
}

TEST_F(Movement, TheMonstersGateHoldsAGroupByKindPostAndArrivalRoom) {
    const std::map<int, StairsCase> climb_into = {
        {6, kStairsRows[5]}, {11, kStairsRows[4]}, {16, kStairsRows[2]}, {21, kStairsRows[0]}};
    for (const std::string kind : {"", "medusa", "wendigo", "imp", "poludnica", "rangda", "headless", "ghoul"})
        for (const auto& [into, c] : climb_into)
            for (bool upgraded : {false, true}) {
                if (into == 21 && !upgraded) continue;
                for (int post = 1; post <= 25; ++post) {
                    SetUp();
                    gs().castle_size_upgraded = upgraded;
                    // No sprite: nothing holds, whatever the kind still says.
                    if (!kind.empty()) gs().monster.sprite = plat::new_rect({}, 0, 0, 10, 10);
                    // "ghoul" is no kind at all, which the gate does not know either.
                    gs().monster.kind = kind.empty() ? castle::MonsterKind::Imp : castle::find_word<castle::MonsterKind>(kind);
                    gs().monster_original_room_pos = post;
                    const auto& row = route::kRoute[c.row];
                    auto m = group(2, c.from, row.facing, c.door);
                    step(m);
                    plat::run_for_ms(1100);
                    ASSERT_EQ(gs().enemy_group_current_room[1], into);
                    const bool held = !kind.empty() && holding_posts(kind, into, upgraded).count(post);
                    EXPECT_EQ(gs().enemy_action_parallel[1], !held)
                        << "kind '" << kind << "' into " << into << " post " << post << " upgraded " << upgraded;
                }
            }
}

// ---------------------------------------------------------------- whole routes

// A controller of one group: every frame the rooms are renumbered, and while
// the flag is up the step for the group's size is taken. It records the
// room of every step that started a walk, and checks that the flag only
// ever rises with the last member at rest.
struct RouteRun {
    std::vector<int> rooms;
    bool flag_with_last_walking = false;
};

TEST_F(Movement, WithTheRandomizerOffEverySizeWalksTheWholeCastle) {
    const std::vector<int> to_20 = {3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 11, 12, 13, 14, 15, 14, 13, 16, 17, 18, 19};
    std::vector<int> to_25 = to_20;
    for (int r : {20, 21, 22, 23, 24}) to_25.push_back(r);
    ASSERT_EQ(to_20.size(), 24u);
    ASSERT_EQ(to_25.size(), 29u);
    // With and without the level library renumbering rooms every frame: the
    // steps alone keep the rooms right for the next step.
    for (int n = 1; n <= 6; ++n)
        for (bool upgraded : {false, true})
            for (bool tracker : {false, true}) {
                SetUp();
                SCOPED_TRACE("size " + std::to_string(n) + (upgraded ? " upgraded" : "") + (tracker ? " tracked" : ""));
                gs().castle_size_upgraded = upgraded;
                auto m = group(n, 3, -1, 620, 15);
                const int last = m.back();
                RouteRun run;
                bool was_up = true;
                for (int f = 0; f < 30 * 60 * 10; ++f) {
                    if (tracker) mv->room_tracker();
                    const bool up = gs().enemy_action_parallel[1];
                    if (up && !was_up && (walking(last) || gs().enemy_transition_started[last] == true))
                        run.flag_with_last_walking = true;
                    if (walking(last) && up) run.flag_with_last_walking = true;
                    was_up = up;
                    if (up) {
                        const int room = gs().enemy_group_current_room[1];
                        const auto before = gs().enemy_transition;
                        step(m);
                        was_up = false;
                        bool walked = false;
                        for (int e : m) walked |= !(gs().enemy_transition[e] == before[e]);
                        if (!walked) break;  // the end of the way
                        run.rooms.push_back(room);
                    }
                    plat::step_frame();
                }
                EXPECT_EQ(run.rooms, upgraded ? to_25 : to_20);
                EXPECT_FALSE(run.flag_with_last_walking);
                EXPECT_EQ(gs().enemy_group_current_room[1], upgraded ? 25 : 20);
                for (int e : m) EXPECT_EQ(gs().enemy_room_pos[e], upgraded ? 25 : 20);
            }
}

TEST_F(Movement, AWalkCancelledOnTheWayNeverRaisesTheFlag) {
    for (bool by_module : {false, true}) {
        SetUp();
        auto m = group(3, 24, +1, W / 1.6, -15);
        step(m);
        plat::run_for_ms(4500);  // everyone on the way
        for (int e : m) {
            if (by_module)
                mv->cancel_enemy_movement(e);
            else
                plat::cancel(gs().enemy_transition[e]);
        }
        plat::run_for_ms(20000);
        EXPECT_FALSE(gs().enemy_action_parallel[1]);
        // Stopped by the module he stands; a walk cancelled by its handle
        // alone leaves him as it found him.
        EXPECT_EQ(sprite(3)->sequence(), by_module ? "standby" : "walk");
        EXPECT_EQ(gs().enemy_transition_started[3], true);
    }
}

// ---------------------------------------------------------------- mended faults

// The member who re-arms a step (the last) dies on the way, its walk
// cancelled by the death: the last of the living to arrive re-arms the
// group in its place, or it does at the death when the others stand at
// their ends already; else the group would stand for ever.
TEST_F(Movement, ALastMemberDyingOnTheWayLeavesTheReArmToTheLiving) {
    struct Case {
        std::vector<int> dead;
        bool after_the_others;
    };
    const Case cases[] = {{{3}, false}, {{2, 3}, false}, {{3}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.dead) + (c.after_the_others ? " after the others arrived" : ""));
        SetUp();
        auto m = group(3, 24, +1, W / 1.6, -60);
        auto& s = gs();
        step(m);
        auto walks = [&s](int e) { return plat::tween_running(s.enemy_transition[e]); };
        if (c.after_the_others) {
            for (int f = 0; f < 3000 && (walks(1) || walks(2)); ++f) plat::step_frame();
            ASSERT_TRUE(walks(3));
        } else {
            plat::run_for_ms(1500);  // everyone on the way
        }
        ASSERT_FALSE(s.enemy_action_parallel[1]);
        for (int e : c.dead) {
            s.enemy_status[e] = castle::Status::Dead;
            mv->cancel_enemy_movement(e);
        }
        plat::run_for_ms(20000);
        EXPECT_TRUE(s.enemy_action_parallel[1]);
        EXPECT_EQ(sprite(1)->sequence(), "standby");
    }
}

// A walker whose walk a handler took over is no arrival: the re-arm left
// by a dead last member waits for it, and the handler gives the group back.
TEST_F(Movement, AMemberTakenOverOnTheWayKeepsTheGroupDownWhenTheLastDies) {
    auto m = group(3, 24, +1, W / 1.6, -60);
    auto& s = gs();
    step(m);
    plat::run_for_ms(1500);
    plat::cancel(s.enemy_transition[2]);
    s.enemy_status[3] = castle::Status::Dead;
    mv->cancel_enemy_movement(3);
    plat::run_for_ms(20000);
    EXPECT_FALSE(s.enemy_action_parallel[1]);
}

// A member who dies on the way used to leave the group standing for ever
// when its walk was the one whose end hands the group on: the survivors are
// handed on at once. Another member's death leaves the hand-over to the
// last walker's arrival, and a fall after the walks are over raises nothing.
TEST_F(Movement, AMemberFallingOnTheWayLeavesNobodyWaitingForIt) {
    struct Case {
        int falls;        // member number, 1 = leader
        double at_ms;     // from the step
        bool flag_at_once;
    };
    const Case cases[] = {{3, 1500, true}, {1, 1500, false}, {2, 1500, false}, {3, 30000, false}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE("member " + std::to_string(c.falls) + " at " + std::to_string(c.at_ms));
        auto m = group(3, 24, +1, W / 1.6, -15);
        step(m);
        plat::run_for_ms(c.at_ms);
        const bool walks_over = gs().enemy_action_parallel[1];
        groups::stop(1);
        gs().enemy_status[m[static_cast<size_t>(c.falls - 1)]] = castle::Status::Dead;
        mv->member_fell(m[static_cast<size_t>(c.falls - 1)]);
        EXPECT_EQ(gs().enemy_action_parallel[1], c.flag_at_once);
        if (walks_over || c.flag_at_once) continue;
        // The last walker's arrival still hands the group on.
        plat::run_for_ms(30000);
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    }
}

// The same at a stair: the member who would close the climb dies on his way
// to the door; the survivors are handed on, and their next step climbs.
TEST_F(Movement, TheClimbsCloserFallingOnTheWayLeavesNobodyAtTheDoor) {
    const auto& c = kStairsRows.front();
    const auto& row = route::kRoute[c.row];
    gs().castle_size_upgraded = true;
    groups::draw_ways(row.pick != route::Pick::Fixed);
    draws_give(2);
    auto m = group(3, c.from, row.facing, c.door - row.facing * 100, -row.facing * 15);
    step(m);
    plat::run_for_ms(500);
    ASSERT_TRUE(walking(3));
    gs().enemy_status[3] = castle::Status::Dead;
    mv->member_fell(3);
    EXPECT_TRUE(gs().enemy_action_parallel[1]);
    mv->two_enemy_movement(std::array{1, 2}, 1);
    int frames = 0;
    while (gs().enemy_group_current_room[1] == c.from && frames++ < 900) plat::step_frame();
    EXPECT_EQ(gs().enemy_group_current_room[1], c.into);
}

// The last member reaching the door less than 300 ms after another used to
// let that member's fade run on past the climb, leaving it invisible.
TEST_F(Movement, AFadeStillRunningAtTheClimbIsStopped) {
    auto m = group(2, 5, +1, W / 1.16 - 60);
    sprite(2)->x = W / 1.16 - 15;  // the leader arrives at 1200 ms, member 2 at 1300 ms
    step(m);
    plat::run_for_ms(1250);
    EXPECT_EQ(sprite(1)->sequence(), "up");
    EXPECT_LT(sprite(1)->alpha, 1.0);
    plat::run_for_ms(1000);
    ASSERT_EQ(gs().enemy_group_current_room[1], 6);
    EXPECT_EQ(sprite(1)->alpha, 1.0);
    EXPECT_EQ(gs().enemy_healthbar_frame[1]->alpha, 1.0);
    EXPECT_EQ(gs().enemy_healthbar[1]->alpha, 1.0);
}

// A member still walking to the door when the last one arrives goes up with
// the group instead of walking on and fading out on the new floor.
// The member whose arrival was to close a climb, or to end a step, used to
// leave the others waiting at the stair door (or on the way) for ever when
// it died before it got there. Its fall now ends the step; a member who was
// not to close it, or whose walk a handler had stopped, changes nothing.
TEST_F(Movement, AFallOnTheWayEndsTheStepOnlyForTheOneWhoWasToEndIt) {
    struct Case {
        const char* what;
        int room;
        int falls;
        bool stopped_first;  // a handler had halted its walk already
        bool raised;
    };
    const Case cases[] = {
        {"the climb's closer", 5, 3, false, true},
        {"a member ahead of it", 5, 1, false, false},
        {"the last walker of a floor step", 24, 3, false, true},
        {"a closer a handler had stopped", 5, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto m = c.room == 5 ? group(3, 5, +1, W / 1.16 - 200, -40) : group(3, 24, +1, W / 1.6, -15);
        step(m);
        plat::run_for_ms(c.room == 5 ? 2000 : 1500);
        ASSERT_TRUE(plat::tween_running(gs().enemy_transition[c.falls]));
        ASSERT_FALSE(gs().enemy_action_parallel[1]);
        if (c.stopped_first) mv->cancel_enemy_movement(c.falls);
        gs().enemy_status[c.falls] = castle::Status::Dead;
        mv->member_fell(c.falls);
        EXPECT_EQ(bool(gs().enemy_action_parallel[1]), c.raised);
        if (!c.raised) continue;
        // The others take the next step from where they stand, at full sight.
        for (int e : m) {
            if (e == c.falls) continue;
            EXPECT_FALSE(plat::tween_running(gs().enemy_transition[e])) << e;
            EXPECT_EQ(sprite(e)->alpha, 1.0) << e;
        }
        if (c.room != 5) continue;
        step({1, 2});
        for (int f = 0; f < 30 * 20 && gs().enemy_group_current_room[1] != 6; ++f) plat::step_frame();
        EXPECT_EQ(gs().enemy_group_current_room[1], 6);
    }
}

TEST_F(Movement, AMemberStillOnItsWayToTheDoorIsCarriedUpAndStaysVisible) {
    auto m = group(2, 9, +1, W / 3.05 - 110);
    sprite(2)->x = W / 3.05 - 5;  // arrives at 1100 ms, the leader would at 2200 ms
    step(m);
    plat::run_for_ms(6000);
    ASSERT_EQ(gs().enemy_group_current_room[1], 11);
    EXPECT_NEAR(sprite(1)->x, W / 7.2, 1e-9);
    EXPECT_EQ(sprite(1)->alpha, 1.0);
    EXPECT_EQ(sprite(1)->sequence(), "down");
    EXPECT_EQ(gs().enemy_transition_started[1], false);
}

// A last member facing away from the stairs used to leave the others faded
// out at the door for ever; the last member that does walk there now takes
// the whole group up.
TEST_F(Movement, NoGroupIsLeftInvisibleAtADoor) {
    struct Case {
        int room;
        bool randomizer;
        std::vector<int> facings;
        int into;
        std::vector<double> xs;  // where the members stand, if not mid-room
    };
    const std::vector<Case> cases = {
        {13, true, {+1, +1, -1}, 16, {}},                // the last faces against the drawn stairs
        {9, true, {-1, -1, -1, +1}, 11, {}},             // the same in room 9
        {5, false, {+1, +1, +1, +1, -1}, 6, {}},         // no row at all for the last
        {13, false, {-1, +1}, 16, {}},                   // the leader climbs, the last walks on
        {13, false, {+1, +1, -1, -1, +1}, 16, {}},       // climbers and walkers mixed
        {13, false, {-1, +1}, 16, {740, W / 1.55 - 5}},  // the walker stops before the climber reaches the door
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE("room " + std::to_string(c.room) + " size " + std::to_string(c.facings.size()));
        groups::draw_ways(c.randomizer);
        draws_give(2);
        auto m = group(static_cast<int>(c.facings.size()), c.room, +1, room_middle(c.room));
        for (size_t k = 0; k < m.size(); ++k) {
            sprite(m[k])->xscale = c.facings[k];
            if (!c.xs.empty()) sprite(m[k])->x = c.xs[k];
        }
        step(m);
        bool early = false;
        for (int f = 0; f < 450; ++f) {
            plat::step_frame();
            if (gs().enemy_action_parallel[1] && gs().enemy_group_current_room[1] != c.into) early = true;
        }
        EXPECT_FALSE(early) << "the flag rose before the climb";
        EXPECT_EQ(gs().enemy_group_current_room[1], c.into);
        for (int e : m) {
            EXPECT_EQ(sprite(e)->alpha, 1.0) << "visitor " << e;
            EXPECT_EQ(gs().enemy_room_pos[e], c.into) << "visitor " << e;
        }
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    }
}

TEST_F(Movement, HandingAGroupBackTurnsEveryMemberTheWayOn) {
    struct Case {
        int room;
        int leader;
        int facing;
    };
    const std::vector<Case> cases = {
        {1, -1, +1},  {10, -1, +1}, {15, +1, -1}, {7, +1, -1},  {4, -1, +1},  {18, -1, +1},
        {13, -1, -1}, {13, +1, +1}, {3, -1, -1},  {14, +1, +1}, {25, -1, -1}, {20, -1, +1},
    };
    for (const auto& c : cases) {
        SetUp();
        auto m = group(3, c.room, -c.leader, room_middle(c.room));
        sprite(1)->xscale = c.leader;
        groups::stop(1);
        groups::hand_back(m, 1);
        for (int e : m) EXPECT_EQ(sprite(e)->xscale, c.facing) << "room " << c.room;
        EXPECT_TRUE(gs().enemy_action_parallel[1]);
    }
}

// Named, a facing, or a visitor's (fallen or not), gives the way where the
// room goes both ways; elsewhere the room's way stands. The fallen lies as
// he fell, and one who is not there names none.
TEST_F(Movement, AHandBackGoesTheWayItNames) {
    struct Case {
        int room;
        int facing;
        int named;
        bool fallen;
        int way;
    };
    const std::vector<Case> cases = {
        {13, 0, 3, false, -1}, {13, 0, 3, true, -1}, {13, 0, 0, false, +1}, {13, 0, 5, false, +1},
        {1, 0, 3, true, +1},   {4, 0, 3, false, +1}, {15, 0, 3, true, -1},  {13, -1, 0, false, -1},
        {13, -1, 3, true, -1}, {13, +1, 3, true, +1}, {1, -1, 0, false, +1},
    };
    for (const auto& c : cases) {
        SetUp();
        group(3, c.room, +1, room_middle(c.room));
        sprite(3)->xscale = -1;
        if (c.fallen) gs().enemy_status[3] = castle::Status::Dead;
        groups::stop(1);
        groups::hand_back({1, 2, 3}, 1, {.facing = c.facing, .facing_of = c.named});
        const std::string at = "room " + std::to_string(c.room) + ", facing " + std::to_string(c.facing) +
                               ", named " + std::to_string(c.named);
        EXPECT_EQ(sprite(1)->xscale, c.way) << at;
        EXPECT_EQ(sprite(2)->xscale, c.way) << at;
        EXPECT_EQ(sprite(3)->xscale, c.fallen ? -1 : c.way) << at;
        EXPECT_TRUE(gs().enemy_action_parallel[1]) << at;
    }
}

// A stopped group takes no new step, but the step under way still hands it
// on; a held one stays where its handler has it: the arrivals of the step
// neither walk it on nor close its climb.
TEST_F(Movement, AHeldGroupsStepUnderWayNoLongerHandsItOn) {
    struct Case {
        const char* how;
        void (*take)(int g);
        bool walks_after;
    };
    for (const Case c : {Case{"stopped", groups::stop, true}, Case{"held", groups::hold, false}})
        for (int room : {24, 5}) {  // a walk along the floor, a climb to room 6
            SetUp();
            SCOPED_TRACE(std::string(c.how) + " in room " + std::to_string(room));
            gs().castle_size_upgraded = true;
            auto m = group(2, room, +1, room == 5 ? W / 1.16 - 60 : W / 1.6, -15);
            step(m);
            plat::run_for_ms(500);
            c.take(1);
            plat::run_for_ms(20000);
            EXPECT_EQ(groups::walks(1), c.walks_after);
            if (room == 5) {
                EXPECT_EQ(groups::room(1), c.walks_after ? 6 : 5) << "the climb closed or not";
            }
        }
}

// The lone climb keeps its own handle, and its timers do nothing once the
// visitor is dead or taken over.
TEST_F(Movement, ALoneClimbGivesUpWhenTheVisitorIsDeadOrTakenOver) {
    struct TakeOver {
        const char* what;
        std::function<void(Movement&)> act;
        bool flag_after;
    };
    const std::vector<TakeOver> takeovers = {
        {"dies", [](Movement&) { gs().enemy_status[1] = castle::Status::Dead; }, false},
        {"is attracted", [](Movement&) { gs().enemy_status[1] = castle::Status::Attrctd; }, false},
        {"is stopped by the module", [](Movement& t) { t.mv->cancel_enemy_movement(1); }, false},
        {"has its climb cancelled", [](Movement&) { plat::cancel(gs().enemy_climb_timer[1]); }, false},
        {"is walked elsewhere",
         [](Movement& t) { gs().enemy_transition[1] = plat::tween(t.sprite(1), {.x = 300, .time = 5000}); }, false},
        {"is handed back", [](Movement&) { groups::walk_on(1); }, true},
    };
    for (const auto& t : takeovers)
        for (double when : {500.0, 1500.0}) {
            SetUp();
            SCOPED_TRACE(std::string(t.what) + " at " + std::to_string(when));
            auto m = group(1, 5, +1, W / 1.16);
            step(m);
            plat::step_frame();  // at the door
            ASSERT_EQ(sprite(1)->sequence(), "up");
            plat::run_for_ms(when);
            const double x = sprite(1)->x, y = sprite(1)->y;
            const auto room = gs().enemy_room_pos[1];
            const int group_room = gs().enemy_group_current_room[1];
            const std::string seq = sprite(1)->sequence();
            t.act(*this);
            plat::run_for_ms(3000);
            EXPECT_EQ(sprite(1)->y, y);
            if (std::string(t.what) != "is walked elsewhere") {
                EXPECT_EQ(sprite(1)->x, x);
            }
            EXPECT_EQ(sprite(1)->sequence(), seq);
            EXPECT_EQ(gs().enemy_room_pos[1], room);
            EXPECT_EQ(gs().enemy_group_current_room[1], group_room);
            EXPECT_EQ(gs().enemy_action_parallel[1], t.flag_after);
        }
}

// A hand-back in the middle of a climb (a fight's end after its line, say):
// the lone climber at the top of the stairs in no room, or a group whose
// first members wait at the door for the closer. The climb finishes, all
// stand in the room above with its records set, and the group walks on
// from there. The lone one used to be walked on from no room, where no way
// goes on: he stood "Calm" at the top of the stairs for good.
TEST_F(Movement, AHandBackDuringAClimbWalksOnFromTheRoomAbove) {
    struct Case {
        int n;
        StairsCase stairs;
    };
    const std::vector<Case> cases = {
        {1, kStairsRows[5]}, {1, kStairsRows[4]}, {1, kStairsRows[0]}, {2, kStairsRows[5]},
        {2, kStairsRows[4]}, {3, kStairsRows[5]}, {3, kStairsRows[0]},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(std::to_string(c.n) + " from room " + std::to_string(c.stairs.from));
        const auto& row = route::kRoute[c.stairs.row];
        gs().castle_size_upgraded = true;
        groups::draw_ways(row.pick != route::Pick::Fixed);
        draws_give(2);
        auto m = group(c.n, c.stairs.from, row.facing, c.stairs.door - row.facing * 40, -row.facing * 15);
        for (int e : m) gs().enemy_status[e] = castle::Status::Relieved;
        // The level's frame: a walking group takes its next step.
        auto frame = [&] {
            if (groups::walks(1)) step(m);
            plat::step_frame();
        };
        frame();
        auto mid_climb = [&] {
            if (c.n == 1) return sprite(1)->sequence() == "down" && gs().enemy_room_pos[1] == 0;
            return sprite(1)->sequence() == "up" && walking(m.back());
        };
        for (int k = 0; k < 300 && !mid_climb(); ++k) frame();
        ASSERT_TRUE(mid_climb());
        plat::step_frames(5);
        groups::hand_back(m, 1);

        bool stood_above = false;
        for (int k = 0; k < 900 && groups::room(1) != c.stairs.into + 1; ++k) {
            frame();
            if (groups::room(1) != c.stairs.into) continue;
            stood_above = true;
            for (int e : m) EXPECT_EQ(gs().enemy_room_pos[e], c.stairs.into) << "visitor " << e;
        }
        EXPECT_TRUE(stood_above);
        EXPECT_EQ(groups::room(1), c.stairs.into + 1) << "walked on from the room above";
        for (int e : m) {
            EXPECT_EQ(gs().enemy_status[e], castle::Status::Calm) << "visitor " << e;
            EXPECT_EQ(sprite(e)->y, layout::kFloorWalkY[layout::floor_of(c.stairs.into)]) << "visitor " << e;
        }
    }
}

// A new walk of a member whose previous walk still runs: the stale walk
// used to finish later and set "standby" and its facing mid-walk.
TEST_F(Movement, ANewWalkStopsTheMembersPreviousOne) {
    auto m = group(2, 16, +1, 200);
    sprite(2)->x = W / 3.2;  // arrives at once after its 2000 ms wait
    step(m);
    while (!gs().enemy_action_parallel[1]) plat::step_frame();
    ASSERT_TRUE(walking(1));
    ASSERT_EQ(gs().enemy_group_current_room[1], 17);  // the leader has crossed into room 17
    step(m);
    bool stopped_short = false;
    while (!gs().enemy_action_parallel[1]) {
        plat::step_frame();
        if (sprite(1)->sequence() == "standby" && std::abs(sprite(1)->x - W / 2.1) > 1e-9) stopped_short = true;
    }
    plat::run_for_ms(5000);
    EXPECT_FALSE(stopped_short) << "the leader stops only on its new target";
    EXPECT_NEAR(sprite(1)->x, W / 2.1, 1e-9);
}

// Two walking right through room 3: the leader stops in "standby" unless
// member 2 has already stopped (then it keeps walking on the spot).
TEST_F(Movement, TheLeaderOfTwoInRoomThreeMindsItsFollower) {
    struct Case {
        const char* follower;
        std::optional<bool> flag;
        const char* leader_ends;
    };
    const std::vector<Case> cases = {
        {"walking", true, "standby"}, {"never walked", std::nullopt, "standby"}, {"stopped", false, "walk"}};
    for (const auto& c : cases) {
        SetUp();
        // Member 2 far away, so it is still waiting or walking when the leader arrives.
        auto m = group(2, 3, +1, W / 1.48 - 20);
        sprite(2)->x = 0;
        step(m);
        plat::run_for_ms(200);  // the leader has set off; member 2 waits 1000 ms
        gs().enemy_transition_started[2] = c.flag;
        plat::run_for_ms(300);  // the leader arrives (400 ms)
        EXPECT_EQ(sprite(1)->sequence(), c.leader_ends) << c.follower;
        EXPECT_EQ(sprite(1)->xscale, +1);
    }
    // Three or more: always "standby".
    SetUp();
    auto m = group(3, 3, +1, W / 1.48 - 20);
    step(m);
    plat::run_for_ms(500);
    gs().enemy_transition_started[2] = false;
    plat::run_for_ms(100);
    EXPECT_EQ(sprite(1)->sequence(), "standby");
}

// ---------------------------------------------------------------- room tracking

TEST_F(Movement, RoomsFollowTheVisitorsAlongTheFloor) {
    auto m = group(3, 3, +1, 690, -20);
    step(m);
    std::set<int> leader_rooms, member3_rooms;
    while (!gs().enemy_action_parallel[1]) {
        plat::step_frame();
        mv->room_tracker();
        leader_rooms.insert(gs().enemy_group_current_room[1]);
        member3_rooms.insert(*gs().enemy_room_pos[3]);
        // The group is where its leader is.
        EXPECT_EQ(gs().enemy_group_current_room[1], layout::room_at(1, sprite(1)->x));
    }
    EXPECT_EQ(leader_rooms, (std::set<int>{3, 4}));
    EXPECT_EQ(member3_rooms, (std::set<int>{3, 4}));
    EXPECT_EQ(gs().enemy_group_current_room[1], 4);

    // Rooms at 0 (an emptied group, a climber between floors) are left alone.
    groups::place(1, 0);
    gs().enemy_room_pos[2] = 0;
    mv->room_tracker();
    EXPECT_EQ(gs().enemy_group_current_room[1], 0);
    EXPECT_EQ(gs().enemy_room_pos[2], 0);
    EXPECT_EQ(gs().enemy_room_pos[1], 4);
}

TEST_F(Movement, AfterAJoinTheFormerSecondGroupIsNoLongerTracked) {
    auto g1 = group(2, 13, +1, room_middle(13), 0, 1, 1);
    auto g2 = group(2, 13, +1, room_middle(13) - 30, 0, 3, 2);
    step(g1, 1);
    step(g2, 2);
    plat::run_for_ms(200);
    // The join: group 2 is emptied and everyone walks as group 1.
    groups::place(2, 0);
    groups::walk_on(1);
    step({1, 2, 3, 4}, 1);
    plat::run_for_ms(8000);
    mv->room_tracker();
    EXPECT_EQ(gs().enemy_group_current_room[2], 0);
    EXPECT_EQ(gs().enemy_group_current_room[1], 14);
}

}  // namespace
