// What costs nothing shows no figure at its counter: a progress may make
// spells, traps and summons free, and a "-0" rising under the blood, gold
// or skulls tells the player nothing. Each of the player's paying moves,
// made free and played in level 1.
#include <functional>
#include <string>
#include <vector>

#include "support/level_controller_shared_library.h"
#include "tests/support/case_name.h"
#include "tests/support/level1_fixture.h"
#include "widgets/resources_number_creator.h"

namespace castle::testing {
namespace {

constexpr int kGasRoom = 1, kImp = 1, kTrapRoom = 4;

class FreeCosts;

struct FreeMove {
    std::string name;
    std::function<void()> free;                // the progress that makes it free
    std::function<bool(FreeCosts&)> make;      // the move; true once made
};

void PrintTo(const FreeMove& m, std::ostream* os) { *os << m.name; }

class FreeCosts : public Level1Test, public ::testing::WithParamInterface<FreeMove> {
public:
    static std::vector<FreeMove> moves();

    // The figures rising at the counters now.
    static std::vector<std::string> figures() {
        std::vector<std::string> out;
        auto counters = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
        for (const Ref& r : counters->effects())
            if (r) out.push_back(r->text());
        return out;
    }

    bool build_a_trap() {
        build(kGasRoom, kTrapRoom);
        return gs().trap[1].image != nullptr;
    }
    bool summon_the_imp() {
        summon(kImp, kTrapRoom);
        return gs().monster.sprite != nullptr;
    }
    // Built this phase, so taken back for its price: nothing.
    bool recycle_a_trap() {
        if (!build_a_trap()) return false;
        plat::run_for_ms(2000);  // the figures of the build gone
        tap(gs().trap[1].image);
        return !gs().trap[1].image;
    }
    // Wrath on a visitor once the magic answers: as they strike a trap.
    bool cast_a_spell() {
        if (!build_a_trap()) return false;
        auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        bool cast = false;
        play_skipped(60000, [&] {
            if (cast || !lib->player_magic().magic_window_open()) return;
            const size_t marks = lib->player_magic().cast_marks().size();
            cast_wrath(n_of(1));
            cast = lib->player_magic().cast_marks().size() > marks;
            if (cast) gs().game_state = Phase::WaveResult;  // stop here: the figures are rising
        });
        return cast;
    }
};

std::vector<FreeMove> FreeCosts::moves() {
    return {
        {"a spell", [] { for (int k = 1; k <= 4; ++k) gs().magic_blood_cost[k] = 0; }, &FreeCosts::cast_a_spell},
        {"a trap", [] { gs().trap_cost[kGasRoom] = 0; }, &FreeCosts::build_a_trap},
        {"a summon", [] {
             gs().imp_blood_cost[1] = 0;
             gs().monster_skull_cost[kImp] = 0;
         },
         &FreeCosts::summon_the_imp},
        {"a free trap taken back", [] { gs().trap_cost[kGasRoom] = 0; }, &FreeCosts::recycle_a_trap},
    };
}

TEST_P(FreeCosts, ShowNoFigureAtTheCounters) {
    own_progress();
    GetParam().free();
    enter_and_place_amulets(17, 18, 19);
    ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    ASSERT_TRUE(GetParam().make(*this)) << "the move was not made";
    for (const std::string& f : figures()) EXPECT_TRUE(f != "-0" && f != "+0") << "a figure of nothing: " << f;
}

INSTANTIATE_TEST_SUITE_P(Moves, FreeCosts, ::testing::ValuesIn(FreeCosts::moves()),
                         [](const ::testing::TestParamInfo<FreeMove>& info) {
                             return row_name(info, case_name(info.param.name));
                         });

}  // namespace
}  // namespace castle::testing
