// The last wave's helicopter: it flies in over one of the player's traps,
// drops a bomb that wrecks the trap's room, and flies off. The outcome (the
// trap gone, its room shown wrecked) has two callers: the landing bomb, and
// the intro skip when it comes before the landing.
#pragma once

#include <memory>
#include <optional>

#include "levels/common/script.h"
#include "state/game_state.h"

namespace castle::level_18 {

// The engine's loop, on the channel no other sound uses.
constexpr int kHeliChannel = 32;
constexpr double kHeliFadeInMs = 5000;
constexpr double kHeliFadeOutMs = 3000;
constexpr double kHeliSpeed = 0.1;
constexpr double kBombSpeed = 0.22;
constexpr double kHeliY = 140;
constexpr double kWreckShownAfterMs = 500;

// What the bombing leaves while the level lasts: the craft, the channel of
// its engine, the falling bomb, the blast, the wrecked room, whether the
// bomb has landed this wave and the last target the skip's replay found.
// Level 18's scenario owns it and lets it go when the level is left; the
// bombing's pending steps hold it weakly and do nothing once it has gone.
struct Bombing {
    Ref heli;
    std::optional<int> heli_sfx;
    Ref bomb;
    Ref explosion;
    Ref room_destroyed_by_bomb;
    std::optional<bool> event_triggered;
    std::optional<int> trap_to_destroy;
    // Leaving the level: nothing of it stays on the screen or sounds.
    void remove();
};
// The running level's bombing: none while no level 18 scenario holds one.
std::shared_ptr<Bombing> current_bombing();

// The slot of the trap the bomb is for: the lowest slot holding a trap
// outside the lord's rooms (22 to 24); none when no trap qualifies.
std::optional<int> bombing_target();
// The trap in `slot` is destroyed and its room shown wrecked. Animated: as
// the bomb lands (the picture shows after a moment, `event_triggered` set);
// else the skip's instant, silent replay.
void bombing_outcome(const std::shared_ptr<Bombing>& b, int slot, bool animated);
// The skip's replay: the target is searched again (the last one found is
// kept in `trap_to_destroy`) and, if there is one, its outcome follows.
void bombing_replay(const std::shared_ptr<Bombing>& b);

// The intro's step: the flight in, the bomb, the blast and the flight out;
// `next` runs once the helicopter has gone. With no target no helicopter
// comes and `next` runs at once.
script::Step helicopter_bombing(const std::weak_ptr<Bombing>& bombing);

// What the skip does behind the black screen: the helicopter's flight
// stopped, its engine silenced, the outcome replayed if the bomb has not
// landed, and the craft, the bomb and the blast removed.
void stop_bombing_at_skip();
// The squad's bomb, in the hands of the one who found their bodies: it
// goes off at him and kills every living man of the captain's group.
void bomb_goes_off(int speaker);

}  // namespace castle::level_18
