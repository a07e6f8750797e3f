#include "support/level_controller_shared_library.h"

#include "shell/level_shared_library.h"

namespace castle {

namespace {

// The level library's state check keeps the magic panel with the blood
// while this module is loaded. Run every frame, the lookup is flattened in,
// whatever else this file holds.
[[maybe_unused]] const bool magic_panel_refresh_given = [] {
    set_magic_panel_refresh([] [[gnu::flatten]] () {
        if (const auto lib = plat::loaded_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule))
            lib->player_magic().refresh_magic_panel();
    });
    return true;
}();

}  // namespace

LevelControllerSharedLibrary::LevelControllerSharedLibrary() = default;

void LevelControllerSharedLibrary::new_wave() {
    fight_.new_wave();
    amulets_.new_wave();
    casters_.new_wave();
    falls_.new_wave();
    magic_.new_wave();
}

void LevelControllerSharedLibrary::memory_cleanup() {
    magic_.memory_cleanup();
    fight_.memory_cleanup();
    falls_.memory_cleanup();
}

}  // namespace castle
