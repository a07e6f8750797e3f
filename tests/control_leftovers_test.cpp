// Nothing of a control stays on the screen without it: through the build
// phase of level 1, played by taps, every shadow in sight lies under a
// control in sight.
#include <functional>
#include <string>
#include <vector>

#include "shell/build_menu_creator.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/shown.h"

namespace castle::testing {
namespace control_leftovers_test {

using plat::Bounds;
using plat::Obj;

// The image name alone decides, so a shadow that also listens for taps is still a shadow and never
// counts as a control.
bool shadow(const Obj& o) { return o.image.find("shadow") != std::string::npos; }

bool control(const Obj& o) {
    return !shadow(o) && (o.kind == plat::Kind::Button || o.has_listener("tap"));
}

// The test is one-sided: the centre of a must lie in b, edges included. With a at x 100..200 the
// centre is 150, so b at 140..260 holds it, while b at 160..260 does not, though the two overlap.
bool centre_inside(const Bounds& a, const Bounds& b) {
    const double x = (a.xMin + a.xMax) / 2, y = (a.yMin + a.yMax) / 2;
    return x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax;
}

// Where a shadow shows with no control on it.
std::vector<std::string> lone_shadows() {
    std::vector<const Obj*> shadows, controls;
    plat::walk_tree(plat::stage(), [&](Obj& o, double, double) {
        // An object at alpha 0 is skipped on both sides: a faded-out shadow is no leftover, and a
        // faded-out control cannot excuse a shadow still showing.
        if (o.removed() || shown_alpha(o) <= 0) return;
        if (shadow(o)) shadows.push_back(&o);
        else if (control(o)) controls.push_back(&o);
    });
    std::vector<std::string> lone;
    for (const Obj* s : shadows) {
        const Bounds b = s->bounds();
        bool covered = false;
        // The control's centre is sought in the shadow's bounds, not the reverse. One control may
        // cover several shadows, and drawing order plays no part.
        for (const Obj* c : controls) covered = covered || centre_inside(c->bounds(), b);
        if (!covered)
            lone.push_back(s->image + " at x " + plat::format_number(b.xMin) + ".." + plat::format_number(b.xMax) +
                           ", y " + plat::format_number(b.yMin) + ".." + plat::format_number(b.yMax));
    }
    return lone;
}

class ControlLeftovers : public Level1Test {};

TEST_F(ControlLeftovers, EveryShadowInSightLiesUnderAControl) {
    auto& s = gs();
    s.gold = 5000;
    s.magic_blood = 500;
    s.skull = 50;
    enter_level(1);
    plat::step_frames(3);
    auto m = menu();
    struct Step {
        const char* screen;
        std::function<void()> move;
    };
    // The steps build on each other, so their order matters. Each move reads the menu's fields
    // only when it runs, and so finds buttons that earlier steps brought up.
    const std::vector<Step> tour = {
        {"the amulet menu", [] {}},
        {"an amulet chosen", [&] { tap(m->amulet_destruction[2]); }},
        {"the amulets placed, NEXT up",
         [&] {
             // The amulet chosen in the step before goes into room 2; the other two are each
             // chosen first, then placed.
             tap_room(2);
             tap(m->amulet_prosperity[2]);
             tap_room(6);
             tap(m->amulet_madness[2]);
             tap_room(11);
         }},
        {"the build phase", [&] { tap(m->amulet_next_button); }},
        {"the trap list", [&] { tap(m->build_button_closed_look()); }},
        {"a trap card chosen", [&] { tap(m->trap_card(2, 1)); }},
        {"the trap's info panel", [&] { tap(m->action_button(2)); }},
        {"back from the panel", [&] { tap(m->action_button(3)); }},
        {"a trap placement, no room chosen yet",
         [&] {
             tap(m->trap_card(2, 1));
             tap(m->action_button(1));
         }},
        {"a trap placement in a room", [&] { tap_room(8); }},
        {"the trap built", [&] { tap(m->trap_next_button); }},
        {"the summon list", [&] { tap(m->summon_button_closed_look()); }},
        {"a monster card chosen", [&] { tap(m->monster_card(1, 1)); }},
        {"the monster's info panel", [&] { tap(m->action_button(2)); }},
        {"back from the monster's panel", [&] { tap(m->action_button(3)); }},
        {"a summon placement, no room chosen yet",
         [&] {
             tap(m->monster_card(1, 1));
             tap(m->action_button(1));
         }},
        {"a summon placement in a room", [&] { tap_room(9); }},
        {"the summon cancelled", [&] { tap(m->action_button(4)); }},
        {"the list closed", [&] { tap(m->summon_button_open_look()); }},
        {"the wave started",
         [&] {
             tap(m->start_button);
             run_ms(1000);
         }},
    };
    for (const Step& step : tour) {
        step.move();
        // A shadow gone within these two frames is not reported; one that lingers longer is.
        plat::step_frames(2);
        // A failure names the screen and lists each lone shadow with its place, and the tour goes
        // on.
        EXPECT_EQ(lone_shadows(), std::vector<std::string>{}) << step.screen;
    }
    // A tap that did nothing would leave the tour on an earlier screen, where the shadow check
    // could still pass; the running level and the built trap show that it moved on.
    EXPECT_EQ(s.game_state, Phase::LevelRunning) << "the tour went as the player's taps go";
    EXPECT_TRUE(s.trap[1]);
}

}  // namespace
}  // namespace castle::testing
