// The level scene shared by every level: one template, filled from the
// level's record. Loading it (the constructor) loads the level's modules
// and sets the starting resources; its frame listener starts the waves,
// hands every frame to the level's controller and each wave's end to the
// level library; the back key offers to leave.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "shell/level_data.h"
#include "shell/level_hooks.h"

namespace castle {

class BuildMenuCreator;
class LevelSharedLibrary;
class MonsterEnemyActionCollision;
class ResourcesNumberCreator;
class RoomselectorCheck;

class LevelScene : public plat::Scene {
public:
    explicit LevelScene(const LevelConfig& config);  // the load steps
    ~LevelScene() override;

    void create() override;
    void enter() override;
    void exit() override;
    void destroy() override {}

    enum class WaveState { NotStarted, Running, Finished };
    WaveState wave_state(int wave) const { return wave_started_[wave]; }
    double skull_at_load() const { return skull_at_load_; }
    const LevelConfig& config() const { return config_; }
    // The visitor count of a wave's row, as read now.
    int wave_count(int wave) const;
    bool back_alert_open() const;

private:
    void load();
    void level_frame_listener();
    bool back_key_listener(const plat::KeyEvent& event);
    void back_alert_listener(int index);
    void start_wave(int wave);
    void remove_what_the_level_put_on_the_stage();

    const LevelConfig& config_;

    // The level's modules, in load order; every call goes through these.
    std::shared_ptr<RoomselectorCheck> roomselector_;
    std::shared_ptr<ResourcesNumberCreator> resources_;
    std::shared_ptr<BuildMenuCreator> build_menu_;
    std::function<void(int)> create_health_bar_;
    std::shared_ptr<MonsterEnemyActionCollision> monster_post_;
    LevelCode code_;
    std::function<void()> all_text_removal_;
    std::shared_ptr<LevelSharedLibrary> library_;

    double skull_at_load_ = 0;
    Arr<WaveState, 4> wave_started_{};
    plat::SheetRef wave_counter_sheet_;
    plat::ListenerId key_listener_ = 0, frame_listener_ = 0;
    bool exited_ = false;
    // What stood on the stage when the level was loaded; weak, so that
    // nothing of it is kept alive by the level.
    std::vector<std::weak_ptr<plat::Obj>> stage_at_load_;

    // The back-key alert outlives nothing: the exit dismisses it, and its
    // callback does nothing once the scene is gone.
    struct AlertState {
        bool live = true;
        uint64_t id = 0;
    };
    std::shared_ptr<AlertState> alert_ = std::make_shared<AlertState>();
};

// Registers the scenes "level_1", "level_2", "level_10" .. "level_20".
void register_level_scenes();

}  // namespace castle
