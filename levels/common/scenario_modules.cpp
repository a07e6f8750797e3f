/*
 * Takes a share in each of five modules on construction and gives them all up in release, which
 * the owner must call itself, as no destructor here discards the modules.
 */
#include "levels/common/scenario_modules.h"

#include "combat/create_health_bar.h"
#include "combat/sequence_data.h"
#include "platform/platform.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"

namespace castle {

ScenarioModules::ScenarioModules()
    : create_health_bar_(plat::load_module<CreateHealthBar>(CreateHealthBar::kModule)),
      textbox_creator_(plat::load_module<TextboxCreator>(TextboxCreator::kModule)),
      sequence_data_(plat::load_module<SequenceData>(SequenceData::kModule)),
      trap_creation_and_collision_(plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)),
      scenario_shared_library_(plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule)) {}

void ScenarioModules::release() {
    // Dropping the share before the discard leaves this object with no hold on the module being
    // unloaded; the pairs below keep the same order.
    create_health_bar_.reset();
    plat::discard_module(CreateHealthBar::kModule);
    textbox_creator_.reset();
    plat::discard_module(TextboxCreator::kModule);
    sequence_data_.reset();
    plat::discard_module(SequenceData::kModule);
    trap_creation_and_collision_.reset();
    plat::discard_module(TrapCreationAndCollision::kModule);
    // Must come before the reset; on a second release the pointer is empty and the clean-up is
    // skipped.
    if (scenario_shared_library_) scenario_shared_library_->memory_cleanup();
    scenario_shared_library_.reset();
    plat::discard_module(ScenarioSharedLibrary::kModule);
}

}  // namespace castle
