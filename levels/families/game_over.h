// The game over: the group stops and shouts; 2000 ms later the level is
// lost, the lord's room is shown destroyed, and when its animation ends the
// game-over picture fades in; a tap on it, once it is in, leaves for the
// level selection. A level is lost once: whichever handler comes first.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "levels/families/episode.h"

namespace castle::family {

// The scenario module's game-over objects, shared by all its waves.
struct GameOverScreen {
    Ref gameover_room_sprite;
    Ref gameover_image;
    Ref tap_hint;  // "Tap to continue", once the picture takes the tap
    bool begun = false;
    // Its objects gone (the scene's exit).
    void remove();
};

struct GameOverSpec {
    std::vector<int> members;
    int group = 1;
    std::array<Told, 7> shout{};  // by visitor
    bool gold_background = true;   // brought to the front with the room
    bool dead_to_front = false;    // the dead visitors' sprites too
};

constexpr double kGameOverDelayMs = 2000;
constexpr double kPictureFadeMs = 3000;

void game_over(const GameOverSpec& spec, const std::shared_ptr<GameOverScreen>& screen);

}  // namespace castle::family
