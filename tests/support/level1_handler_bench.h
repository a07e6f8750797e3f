// Level 1's wave handlers on a bench: no level scene and no controller, only
// the scenario module and the shared libraries it calls, visitors standing
// where a test puts them, and the calls the handlers make recorded with
// their times.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "combat/sequence_data.h"
#include "levels/level_1/level_1_scenario.h"
#include "platform/platform.h"
#include "shell/level_select.h"
#include "rules/call_probe.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/call_query.h"
#include "rules/castle_layout.h"
#include "support/level_controller_shared_library.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::testing {

class HandlerBench : public ::testing::Test {
protected:
    static constexpr double W = layout::W;
    static constexpr double H = layout::H;
    static constexpr double kFrame = plat::kFrameMs;

    struct Call {
        double ms;
        std::string name;
    };

    void SetUp() override {
        plat::reset();
        reset_game_state();
        plat::seed_random(5);
        for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, file);
        register_level_select_scene();
        gs().screenGroup = plat::new_group();
        calls.clear();
        set_call_probe([this](const std::string& c) { calls.push_back({plat::now_ms(), c}); });
    }
    void TearDown() override {
        set_call_probe({});
        plat::reset();
        reset_game_state();
    }

    std::shared_ptr<Level1Scenario> scenario() { return plat::load_module<Level1Scenario>(Level1Scenario::kModule); }
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }

    // n visitors of one group in `room`, at the xs given, all facing `f`,
    // calm and walking nowhere.
    void visitors(int n, int room, std::vector<double> xs, int f = -1,
                  std::vector<Personality> personalities = {Personality::Brave, Personality::Curious, Personality::Coward}) {
        auto& s = gs();
        scenario();
        const auto data = plat::load_module<SequenceData>(SequenceData::kModule);
        const auto sheet = plat::make_sheet("assets/graphics/gameplay/enemy_spritesheets/family/father_type_a.png", 56,
                                            56, 90, 560, 504);
        const char* names[] = {"", "Bram", "Ilse", "Otto", "Vera", "Karl", "Mina"};
        s.enemy_number = n;
        groups::count_living(1, n);
        groups::appoint_door_opener(1, 1);
        groups::place(1, room);
        for (int i = 1; i <= n; ++i) {
            Ref o = plat::new_sprite(s.screenGroup, sheet, data->type_a_sequenceData);
            o->x = xs[static_cast<size_t>(i - 1)];
            o->y = layout::kFloorWalkY[layout::floor_of(room)];
            o->xscale = f;
            show_sequence(o, "standby");
            s.enemy[i] = o;
            s.enemy_status[i] = Status::Calm;
            groups::assign(i, 1);
            s.enemy_room_pos[i] = room;
            s.enemy_healthpointmax[i] = 800.0;
            s.enemy_currentHP[i] = 800.0;
            s.enemy_stress[i] = 0.0;
            s.enemy_name[i] = names[i];
            s.enemy_personality[i] = personalities[static_cast<size_t>(i - 1) % personalities.size()];
        }
    }
    // The trap in `slot`, standing at x in `room`.
    void trap(int slot, int room, double x, const std::string& name) {
        auto& s = gs();
        Trap& t = s.trap[slot];
        t.image = plat::new_image(s.screenGroup, "assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84);
        t.image->x = x;
        t.image->y = layout::kFloorWalkY[layout::floor_of(room)] - 20;
        t.number = slot;
        t.room_number = room;
        t.trap_name = parse_word<TrapKind>(name);
        s.room_container[room] = t.trap_name;
    }
    // Visitor i dies now, as the controller's death step has it die.
    void kill(int i) {
        gs().enemy_currentHP[i] = 0.0;
        lib()->enemy_dead_parallel_function(i, "Urk.");
    }

    void run_ms(double ms) { plat::run_for_ms(ms); }
    template <class F>
    bool run_until(F done, double limit_ms = 60000) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
        }
        return true;
    }
    // Runs until the group may walk again; the time that took, or -1.
    double ms_until_released(double limit_ms = 40000) {
        const double t0 = plat::now_ms();
        if (!run_until([] { return gs().enemy_action_parallel[1]; }, limit_ms)) return -1;
        return plat::now_ms() - t0;
    }

    // The time of the first recorded call the query matches, or -1.
    double when(const CallQuery& q) const {
        for (const Call& c : calls)
            if (q(c.name)) return c.ms;
        return -1;
    }
    int count(const CallQuery& q) const {
        int k = 0;
        for (const Call& c : calls)
            if (q(c.name)) ++k;
        return k;
    }

    std::vector<Call> calls;
};

// Times are counted in frames: two times agree within a frame.
#define EXPECT_MS(actual, expected) EXPECT_NEAR((actual), (expected), plat::kFrameMs + 0.5)

}  // namespace castle::testing
