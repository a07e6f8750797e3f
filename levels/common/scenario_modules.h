// The shared modules every level's scenario loads when it is loaded, and
// lets go in one order when the level is left.
#pragma once

#include <memory>

namespace castle {

class CreateHealthBar;
class TextboxCreator;
class SequenceData;
class TrapCreationAndCollision;
class ScenarioSharedLibrary;

class ScenarioModules {
public:
    ScenarioModules();  // create_health_bar, textbox_creator, sequence_data, trap_creation_and_collision,
                        // scenario_shared_library, in this order
    void release();     // the same order: each dropped and unloaded

private:
    std::shared_ptr<CreateHealthBar> create_health_bar_;
    std::shared_ptr<TextboxCreator> textbox_creator_;
    std::shared_ptr<SequenceData> sequence_data_;
    std::shared_ptr<TrapCreationAndCollision> trap_creation_and_collision_;
    std::shared_ptr<ScenarioSharedLibrary> scenario_shared_library_;
};

}  // namespace castle
