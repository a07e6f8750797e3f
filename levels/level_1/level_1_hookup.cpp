#include "levels/level_1/level_1_hookup.h"

#include "levels/level_1/level_1_controller.h"
#include "levels/level_1/level_1_scenario.h"
#include "shell/level_hooks.h"
#include "support/textbox_creator.h"

namespace castle {

void register_level_1() {
    register_level_1_scenario();
    shared_module_loaders().textbox_creator = [] {
        auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
        return std::function<void()>([boxes] { boxes->all_text_removal(); });
    };
    set_level_code(1, kLevel1WavesReady, [] {
        auto scenario = plat::load_module<Level1Scenario>(Level1Scenario::kModule);
        auto controller = plat::load_module<Level1Controller>(Level1Controller::kModule);
        LevelCode code;
        code.wave_setup[1] = [scenario] { scenario->wave_1(); };
        code.wave_setup[2] = [scenario] { scenario->wave_2(); };
        code.wave_setup[3] = [scenario] { scenario->wave_3(); };
        code.wave_setup[4] = [scenario] { scenario->wave_4(); };
        code.wave_controller[1] = [controller] { controller->wave_1(); };
        code.wave_controller[2] = [controller] { controller->wave_2(); };
        code.wave_controller[3] = [controller] { controller->wave_3(); };
        code.wave_controller[4] = [controller] { controller->wave_4(); };
        code.remove_gameover_screen = [scenario] { scenario->remove_gameover_screen(); };
        code.scenario_memory_cleanup = [scenario] { scenario->memory_cleanup(); };
        code.controller_memory_cleanup = [controller] { controller->memory_cleanup(); };
        return code;
    });
}

}  // namespace castle
