// The player's moves by taps on the screen, for benchmarks that drive the
// game as it is played: no test framework, a move that cannot be made stops
// the run with a message.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "shell/build_menu_creator.h"
#include "shell/roomselector_check.h"
#include "state/game_state.h"
#include "rules/castle_layout.h"
#include "rules/castle_screen.h"

namespace castle::bench {

[[noreturn]] inline void give_up(const std::string& why) {
    std::fprintf(stderr, "bench: %s\n", why.c_str());
    std::abort();
}

// A tap at the middle of the object, then one frame.
inline void tap(const plat::Ref& obj, const char* what) {
    if (!obj) give_up(std::string("no ") + what + " to tap");
    const plat::Bounds b = obj->bounds();
    plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    plat::step_frame();
}

inline void tap_room(int room) {
    // Near the room's left wall, high on the top floor: some rooms' middles
    // lie under the menu buttons.
    const bool top = layout::floor_of(room) == 5;
    plat::inject_tap(top && room > 21 ? screen::room_centre_x(room) : layout::room_left(room) + 30,
                     screen::floor_y(room) - (top ? 88 : 40));
    plat::step_frame();
}

inline std::shared_ptr<BuildMenuCreator> menu() {
    return plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
}

// A placement the room did not take stops the run, saying what and where,
// and why in the strip's words: a set-up that no longer fits the rules
// says so, not a tap on a button that never came.
inline void placed_or_give_up(bool placed, const std::string& what, int room) {
    if (placed) return;
    const std::string why(plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule)->refusal());
    give_up(what + " not placed in room " + std::to_string(room) + " (" + to_string(gs().game_state) + ")" +
            (why.empty() ? "" : ": " + why));
}

// The three amulets placed in these rooms, then the next button.
inline void place_amulets(const std::array<int, 3>& rooms) {
    auto m = menu();
    const std::array<Arr<plat::Ref, 3>*, 3> looks = {&m->amulet_destruction, &m->amulet_prosperity,
                                                     &m->amulet_madness};
    for (size_t k = 0; k < 3; ++k) {
        tap((*looks[k])[2], "amulet button");
        tap_room(rooms[k]);
    }
    tap(m->amulet_next_button, "amulet next button");
}

// Trap kind k (1 gas room .. 10 blood harvest) built in the room.
inline void build(int kind, int room) {
    auto m = menu();
    gs().gold = 1e6;
    tap(m->build_button_closed_look(), "build button");
    if (!m->trap_card(kind, 1)) tap(m->build_button_closed_look(), "build button");  // it was open: shut, open again
    tap(m->trap_card(kind, 1), "trap card");
    tap(m->action_button(1), "place button");
    tap_room(room);
    placed_or_give_up(static_cast<bool>(m->trap_next_button), "trap kind " + std::to_string(kind), room);
    tap(m->trap_next_button, "trap next button");
}

// Monster kind k (1 imp .. 6 headless horseman) summoned in the room.
inline void summon(int kind, int room) {
    auto m = menu();
    gs().skull = kSkullCap;
    tap(m->summon_button_closed_look(), "summon button");
    tap(m->monster_card(kind, 1), "monster card");
    tap(m->action_button(1), "place button");
    tap_room(room);
    placed_or_give_up(static_cast<bool>(m->summon_next_button), "monster kind " + std::to_string(kind), room);
    tap(m->summon_next_button, "summon next button");
}

template <class F>
void run_until(F done, const char* what, double limit_ms = 120000) {
    const double end = plat::now_ms() + limit_ms;
    while (!done()) {
        if (plat::now_ms() > end) give_up(std::string("timed out waiting for ") + what);
        plat::step_frame();
    }
}

}  // namespace castle::bench
