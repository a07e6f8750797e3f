// A level entered and left again and again, left in the amulet phase with
// nothing placed, in the build phase or in a running wave, by the back key
// or straight to the level selection (as the runner's goto does): after
// many visits the game holds exactly what it held after a few, and what
// the level selection held before the first. Counted, not measured: the
// display objects and the memory of removed ones still referenced, the
// objects a touch is looked for among, listeners, tweens, timers, sprites,
// emitters, alerts, scenes, modules and sounds logged. A headless run keeps
// the sounds played only for a script that takes them.
#include <sstream>
#include <string>

#include "app/boot.h"
#include "app/runner.h"
#include "levels/registry/level_table.h"
#include "tests/support/level_fixture.h"

namespace castle::testing {
namespace visits_hold_nothing_test {

enum class LeftIn { amulet_phase, build_phase, wave };
enum class Way { back_key, level_selection };

struct Row {
    int level;
    void (*register_level)();
    LeftIn left_in;
    Way way;
};

constexpr int kFewVisits = 3, kManyVisits = 30;
constexpr double kWaveMs = 5000;

struct Held {
    size_t tree = 0, live = 0;
    plat::EngineCounts engine;
    bool operator==(const Held&) const = default;
};

Held held() { return {plat::tree_size(plat::stage()), plat::live_objects(), plat::engine_counts()}; }

std::string describe(const Held& h) {
    const plat::EngineCounts& e = h.engine;
    std::ostringstream out;
    out << "tree " << h.tree << ", live objects " << h.live << ", object storage " << e.object_storage
        << ", pointer targets " << e.pointer_targets << ", tweens " << e.tweens << ", timers " << e.timers
        << ", frame listeners " << e.frame_listeners << ", key listeners " << e.key_listeners << ", sprites "
        << e.sprites << ", emitters " << e.emitters << ", alerts " << e.alerts << ", scenes " << e.scenes
        << ", modules " << e.modules << ", sounds " << e.sounds_logged;
    return out.str();
}

const char* left_in_name(LeftIn in) {
    return in == LeftIn::amulet_phase ? "amulet_phase" : in == LeftIn::build_phase ? "build_phase" : "wave";
}
const char* way_name(Way way) { return way == Way::back_key ? "back_key" : "level_selection"; }

void PrintTo(const Row& r, std::ostream* os) {
    *os << "level " << r.level << " left in the " << left_in_name(r.left_in) << " by " << way_name(r.way);
}

class Visits : public LevelTest<void, void>, public ::testing::WithParamInterface<Row> {
protected:
    Visits() : LevelTest(GetParam().level, 1, GetParam().register_level, 60000) {}

    // The level's button on the level selection, tapped.
    void tap_level() {
        Ref face;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.kind == plat::Kind::Rect && o.num == GetParam().level) face = o.ref();
        });
        tap(face);
        ASSERT_EQ(plat::current_scene(), level_scene_name(GetParam().level));
    }

    void visit() {
        const Row& row = GetParam();
        tap_level();
        if (HasFatalFailure()) return;
        plat::step_frames(10);
        if (row.left_in != LeftIn::amulet_phase) {
            place_amulets(17, 18, 19);
            ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
        }
        if (row.left_in == LeftIn::wave) {
            tap(menu()->start_button);
            ASSERT_EQ(gs().game_state, Phase::LevelRunning);
            run_ms(kWaveMs);
        }
        if (row.way == Way::back_key) leave_by_back_key();
        else plat::goto_scene("level_select");
        plat::step_frames(15);
        plat::take_sound_log();  // as the runner's `sounds` does
    }
};

TEST_P(Visits, HoldNothingOfTheLevel) {
    plat::goto_scene("level_select");
    plat::step_frames(15);
    const Held before = held();
    Held few;
    for (int k = 1; k <= kManyVisits; ++k) {
        SCOPED_TRACE(::testing::Message() << "visit " << k);
        visit();
        if (HasFatalFailure()) return;
        if (k == kFewVisits) few = held();
    }
    const Held many = held();
    EXPECT_EQ(many, few) << "after " << kFewVisits << " visits: " << describe(few) << "\nafter " << kManyVisits
                         << ": " << describe(many);
    // The caster's spell effects, loaded with the first level's amulet hits,
    // hold nothing of a level and stay loaded: once, not each visit.
    Held without_modules = many;
    without_modules.engine.modules = before.engine.modules;
    EXPECT_EQ(without_modules, before) << "before the first visit: " << describe(before) << "\nafter " << kManyVisits
                                       << ": " << describe(many);
}

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const auto& [level, reg] : {std::pair{1, &register_level<1>}, {11, &register_level<11>},
                                     {20, &register_level<20>}})
        for (LeftIn in : {LeftIn::amulet_phase, LeftIn::build_phase, LeftIn::wave})
            for (Way way : {Way::back_key, Way::level_selection}) out.push_back({level, reg, in, way});
    return out;
}

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    const Row& r = info.param;
    return "level" + std::to_string(r.level) + "_" + left_in_name(r.left_in) + "_" + way_name(r.way);
}

INSTANTIATE_TEST_SUITE_P(LeftAgainAndAgain, Visits, ::testing::ValuesIn(rows()), row_name);

// The test scene's walker plays a sound at each tap.
TEST(HeadlessRun, KeepsTheSoundsOnlyForAScriptThatTakesThem) {
    Options o;
    o.headless = true;
    o.scene = "test_scene";
    const std::string play = "tap 100 400\nframes 1\ntap 100 400\nframes 1\n";
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes ? "with sounds" : "without");
        boot(o);
        enter_first_scene(o);
        std::istringstream in(play + (takes ? "sounds\ntap 100 400\nframes 1\n" : ""));
        std::ostringstream out;
        run_script(parse_script(in), out);
        EXPECT_EQ(plat::engine_counts().sounds_logged, takes ? 1u : 0u);
        if (takes) {
            EXPECT_NE(out.str().find("sfx3"), std::string::npos) << out.str();
        }
    }
    plat::keep_sound_log(true);
    plat::reset();
    reset_game_state();
}

}  // namespace
}  // namespace castle::testing
