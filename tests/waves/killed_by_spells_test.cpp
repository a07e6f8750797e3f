// A visitor killed lies where it fell, whatever was under way when it died:
// each wave of every level in the level table, set up as players set it up
// (the players' rows' draws, without their spells), and its visitors killed
// by Wrath at moments drawn from the row's own seed through the whole wave
// (intros, joins, runs, climbs, lures, fights, mournings), each as soon as
// the spells answer from then on. From its fall to the wave's end a body is
// not moved nor turned and shows none of the living's sequences; and the
// wave still reaches its result or a game over within 15 minutes of game
// time.
//
// The spells cost nothing: the row's progress is the level's own with free
// spells, written by the test and given to the game with --progress, so a
// burst of casts queued in one frame kills at the moment drawn. A failing
// row prints its progress file and its script with the command line that
// replays it. Set-ups whose bodies moved in play are rows of their own.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

constexpr int kRowsPerWave = 100;
constexpr int kMostKills = 4;
// The moments are drawn over the first minutes, where most waves are over.
constexpr int kMomentsWithinMs = 150 * 1000;

// A kill: from `at_ms` into the wave, at the first moment the spells answer,
// the visitor named, or else the one `whom` draws among those a tap reaches
// then.
struct Kill {
    double at_ms;
    uint64_t whom = 0;
    int visitor = 0;
};

class Killings : public Watch {
public:
    Killings(RunnerGame& g, std::vector<Kill> kills) : bodies_(g), kills_(std::move(kills)) {}

    bool act(RunnerGame& g, double in_wave_ms) override {
        using Lib = LevelControllerSharedLibrary;
        if (next_ >= kills_.size() || in_wave_ms < kills_[next_].at_ms) return false;
        if (!plat::module_loaded(Lib::kModule) || !plat::load_module<Lib>(Lib::kModule)->magic_window_open())
            return false;
        if (!plat::find_named("spell_button[" + std::to_string(kWrath) + "]")) {
            // The panel is put away: shown first.
            if (!g.tap("magic_button")) return false;
            g.frame();
            return true;
        }
        const Kill& k = kills_[next_];
        int i = k.visitor;
        if (!i) {
            std::vector<int> reachable;
            for (int j = 1; j <= 6; ++j)
                if (wraths_to_kill(j)) reachable.push_back(j);
            if (reachable.empty()) return false;
            i = reachable[k.whom % reachable.size()];
        } else if (!wraths_to_kill(i)) {
            return false;
        }
        ++next_;
        if (wrath_burst(g, bodies_, i)) ++killed_;
        return true;
    }

    std::string fault() const override { return bodies_.fault(); }
    int killed() const { return killed_; }
    int bodies() const { return bodies_.bodies(); }

private:
    BodyWatch bodies_;
    std::vector<Kill> kills_;
    size_t next_ = 0;
    int killed_ = 0;
};

struct Outcome {
    RowResult result;
    int killed = 0, bodies = 0;
};

Outcome play_killing(const Row& row, const std::function<SetUp()>& set_up, const std::vector<Kill>& kills) {
    std::shared_ptr<Killings> watch;
    Outcome out;
    out.result = play_row(row, set_up, kWaveLimitMs, [&](RunnerGame& g) {
        watch = std::make_shared<Killings>(g, kills);
        return watch;
    });
    out.killed = watch ? watch->killed() : 0;
    out.bodies = watch ? watch->bodies() : 0;
    return out;
}

// ---------------------------------------------------------------- the drawn rows

// The row's draws, apart from the players' table's.
uint64_t kill_seed(int level, int wave, int k) {
    return (uint64_t(level) << 40) ^ (uint64_t(wave) << 32) ^ (uint64_t(0x5be11) << 12) ^ uint64_t(k);
}

Outcome play_drawn(int level, int wave, int k) {
    const Row row{level, wave, static_cast<uint64_t>(k),
                  "level" + std::to_string(level) + "_wave" + std::to_string(wave) + "_kills" + std::to_string(k),
                  free_spells_progress(level)};
    Draws d(kill_seed(level, wave, k));
    std::vector<Kill> kills;
    const int n = 1 + d.below(kMostKills);
    for (int i = 0; i < n; ++i) kills.push_back({static_cast<double>(d.below(kMomentsWithinMs)), d.next()});
    std::sort(kills.begin(), kills.end(), [](const Kill& a, const Kill& b) { return a.at_ms < b.at_ms; });
    return play_killing(row,
                        [&d] {
                            SetUp u = draw_set_up(d);
                            u.spells.clear();
                            return u;
                        },
                        kills);
}

class KilledBySpells : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(KilledBySpells, TheBodiesLieWhereTheyFell) {
    const Block& b = GetParam();
    int killed = 0, bodies = 0, failed = 0, game_overs = 0;
    double longest = 0;
    for (int k = b.first; k <= b.last; ++k) {
        const Outcome o = play_drawn(b.level, b.wave, k);
        killed += o.killed;
        bodies += o.bodies;
        if (!o.result.played.fault.empty()) {
            ++failed;
            ADD_FAILURE() << report(o.result);
            continue;
        }
        longest = std::max(longest, o.result.played.wave_ms);
        if (o.result.played.end == "game_over") ++game_overs;
    }
    // Most rows kill: a wave may be over before its first moment, or keep
    // its spells shut (nobody attacks).
    EXPECT_GE(2 * killed, b.last - b.first + 1) << "too few kills: the spells did not answer";
    std::printf("level %d wave %d rows %d-%d: %d killed by spells, %d bodies watched, %d game overs, %d failed; "
                "the longest wave %.0f s\n",
                b.level, b.wave, b.first, b.last, killed, bodies, game_overs, failed, longest / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, KilledBySpells, ::testing::ValuesIn(wave_blocks(kRowsPerWave)), block_name);


// ---------------------------------------------------------------- set-ups found in play

// Rows of the table whose bodies moved, each killing during a move or
// before a pose of another kind, and whose waves never ended after a
// death. The kills name the visitor.
struct Found {
    const char* name;
    int level, wave;
    uint64_t seed;
    SetUp set_up;
    std::vector<Kill> kills;
};

void PrintTo(const Found& f, std::ostream* os) { *os << f.name; }

const Found kFound[] = {
    // A walk of the wave's script (to the crazy gas room) under way.
    {"on_a_walk_of_its_script", 1, 4, 1,
     {{{3, 19}, {2, 3}, {1, 14}}, {{5, 7}}, {}, {}, {}}, {{28945, 0, 3}, {89379, 0, 2}}},
    // The group gathers at the one who opens the door.
    {"gathering_at_the_door_opener", 1, 1, 11,
     {{{1, 18}, {3, 7}, {2, 14}}, {{6, 17}, {5, 10}}, {6, 6}, {}, {}}, {{19921, 0, 2}}},
    // The walk to a comrade the monster killed.
    {"on_the_walk_to_a_fallen_comrade", 11, 2, 23,
     {{{3, 12}, {1, 10}, {2, 8}}, {{7, 3}, {3, 1}, {4, 15}, {7, 16}}, {2, 11}, {}, {}}, {{51567, 0, 1}}},
    // A crazed visitor's walk at the one it strikes.
    {"on_a_crazed_walk", 11, 2, 35,
     {{{1, 19}, {2, 8}, {3, 10}}, {{7, 5}, {2, 1}, {7, 7}, {1, 6}}, {}, 1924, {}}, {{12197, 0, 3}, {40651, 0, 4}}},
    // A join's run to the other group.
    {"on_a_joins_run", 15, 4, 23,
     {{{2, 10}, {1, 7}, {3, 4}}, {{7, 3}, {2, 11}, {6, 17}, {6, 15}}, {}, {}, {}},
     {{11852, 0, 6}, {23196, 0, 5}, {59154, 0, 3}, {75920, 0, 2}}},
    // The king's guards run in.
    {"a_guard_running_in", 20, 4, 37,
     {{{2, 10}, {1, 6}, {3, 9}}, {{8, 19}, {3, 7}, {1, 15}}, {2, 15}, {}, {}}, {{3608, 0, 2}, {15419, 0, 4}}},
    // The climb into the castle at the intro.
    {"climbing_in", 20, 4, 44,
     {{{3, 14}, {1, 17}, {2, 12}}, {{8, 13}, {4, 18}}, {}, {}, {}}, {{40337, 0, 1}, {64190, 0, 2}, {73571, 0, 3}}},
    // On the way to the stairs: the others climb, and used to carry it up.
    {"on_the_way_to_the_stairs", 1, 3, 56,
     {{{3, 1}, {2, 5}, {1, 17}}, {{2, 18}, {4, 2}, {3, 9}}, {}, {}, {}}, {{77769, 0, 2}}},
    // A striker of the brothers' quarrel killed before its blow: "attack".
    {"before_its_blow_in_a_quarrel", 16, 3, 69,
     {{{3, 18}, {1, 15}, {2, 10}}, {{5, 11}, {4, 17}}, {1, 14}, 3572, {}}, {{35186, 0, 2}, {93797, 0, 3}}},
    // A runner of a join killed on the run to the one it kneels by: its
    // fall held on the kneel's frame.
    {"on_the_run_to_kneel_by_the_other_group", 2, 2, 29,
     {{{2, 8}, {1, 12}, {3, 10}}, {{4, 13}, {4, 16}, {4, 17}}, {4, 17}, {}, {}}, {{1574, 0, 3}, {92326, 0, 2}}},
    // The last of a step killed while the others' walks still wait to set
    // off, turned the way of their strike at the amulet: the group's next
    // step sent them off the other way from their leader, and the wave
    // stood.
    {"the_last_of_a_step_before_the_others_set_off", 16, 4, 29,
     {{{1, 1}, {3, 3}, {2, 15}}, {{7, 14}}, {3, 3}, 2638, {}}, {{17789, 0, 4}}},
    // A guard killed on his way in below the entry, before his climb: the
    // climb was still tweened for the body, and lifted it.
    {"a_guard_before_his_climb", 20, 4, 672,
     {{{3, 10}, {2, 19}, {1, 17}}, {{7, 3}, {9, 11}}, {6, 7}, {}, {}},
     {{1712, 7122674208492842156u, 0}, {6821, 17321289324358829020u, 0}, {23466, 3380309604848681965u, 0},
      {85138, 16643281592637172200u, 0}}},
    // The first of group 2 killed at the pendulum room's door, as the room
    // shut: the doors shut were those of the room behind, where the second
    // still was; he walked on in and fell there, and the doors left shut
    // held group 1 at them for ever.
    {"at_a_trap_rooms_door_as_it_shuts", 11, 3, 3401,
     {{{2, 17}, {3, 5}, {1, 13}}, {{2, 18}, {2, 16}}, {2, 15}, {}, {}},
     {{105865, 3602414041204231770u, 0}, {139711, 821083898915427282u, 0}}},
    // The pair handed back as their amulet broke, the one placed beyond it
    // still on his way there: his approach arriving then turned him back to
    // the amulet that was gone. The other, last of the group's next step,
    // killed on his way, that step found him facing where the way does not
    // go, and he stood there for good.
    {"an_approach_arriving_after_its_amulet_fell", 14, 3, 11857,
     {{{2, 5}, {1, 11}, {3, 6}}, {{7, 3}, {3, 9}}, {3, 16}, {}, {}},
     {{32406, 9951335270309731024u, 0}, {148585, 15405244986835841751u, 0}}},
    // Killed before the intro hands the group over: its facing.
    {"before_the_intro_hands_the_group_over", 20, 4, 94,
     {{{2, 12}, {3, 11}, {1, 9}}, {{7, 13}, {4, 19}, {3, 4}}, {6, 9}, 3890, {}}, {{6457, 0, 1}, {42689, 0, 4}}},
    // The pair of the three and two at a harvest, the second still outside
    // as the first shut its doors: stood down there as at a locked way, the
    // first stopped striking, and when the second fell striking the harvest
    // stood for ever.
    {"the_striker_of_a_pair_stood_down_at_its_own_door", 15, 2, 46,
     {{{1, 7}, {3, 10}, {2, 13}}, {{10, 18}}, {}, {}, {}}, {{116000, 0, 5}}},
    // The joined six at an amulet, two of the first four killed during the
    // rally: the two left of the four strike by the count, the fifth and
    // the sixth stand by. Then the two striking killed: the others stood by
    // for ever, and the amulet with them.
    {"standing_by_once_the_strikers_fell", 17, 1, 4,
     {{{1, 2}, {3, 6}, {2, 19}}, {{2, 18}, {3, 5}, {1, 7}, {4, 8}}, {}, {}, 3000},
     {{88900, 0, 1}, {88900, 0, 3}, {92534, 0, 2}, {92534, 0, 4}}},
    {"standing_by_once_the_strikers_fell_level_15", 15, 4, 2,
     {{{3, 17}, {1, 12}, {2, 8}}, {{4, 14}}, {}, {}, 3000},
     {{131800, 0, 1}, {131800, 0, 3}, {135434, 0, 2}, {135434, 0, 4}}},
    {"standing_by_once_the_strikers_fell_level_18", 18, 3, 3,
     {{{2, 7}, {1, 6}, {3, 9}}, {{4, 8}, {8, 14}, {10, 19}, {3, 4}}, {}, 4020, 3000},
     {{66200, 0, 1}, {66200, 0, 3}, {69834, 0, 2}, {69834, 0, 4}}},
    {"standing_by_once_the_strikers_fell_level_20", 20, 1, 29,
     {{{1, 2}, {3, 5}, {2, 9}}, {{3, 6}, {3, 3}}, {}, 3065, 3000},
     {{95000, 0, 1}, {95000, 0, 3}, {98634, 0, 2}, {98634, 0, 4}}},
    // The joined six at a trap, two beyond its far edge in the next room
    // when one of those closing in was killed: the close-in by the count
    // left one of them out there, striking at nothing behind the shut door
    // while the trap killed the rest, "Attrctd" for ever.
    {"left_beyond_the_trap_once_one_fell", 20, 1, 111,
     {{{2, 7}, {1, 13}, {3, 15}}, {{5, 8}, {5, 11}}, {}, {}, {}},
     {{75390, 0, 6}, {128950, 0, 3}, {130690, 0, 4}}},
    {"left_beyond_the_death_spike_once_one_fell", 20, 1, 1125,
     {{{2, 19}, {1, 13}, {3, 18}}, {{6, 11}, {10, 8}, {6, 17}, {7, 14}}, {}, 2300, {}},
     {{36000, 0, 3}, {92920, 0, 5}}},
    // The king killed in the imp's fight with both in its room, the crazy
    // gas room's: the king's wipe sprang the gas on the soldier still
    // fighting; come to himself he walked on, the fight still his, and its
    // end handed him back on the stairs: he stood there for good, in no
    // room, and the guard never came.
    {"the_one_left_in_a_fight_at_a_trap_the_other_never_met", 20, 4, 1512,
     {{{2, 16}, {1, 18}, {3, 9}}, {{7, 3}, {8, 13}, {4, 19}}, {1, 3}, {}, {}}, {{23300, 0, 1}}},
    // The same in the other one-and-one waves, the headless's fight in the
    // crazy gas room: group 1's one killed (level 12), group 2's (level 14).
    {"the_one_left_in_a_fight_at_a_trap_the_other_never_met_level_12", 12, 3, 1758,
     {{{2, 2}, {1, 15}, {3, 10}}, {{7, 3}, {4, 1}, {1, 9}, {1, 11}}, {6, 5}, {}, {}}, {{39700, 0, 1}}},
    {"the_one_left_in_a_fight_at_a_trap_the_other_never_met_level_14", 14, 4, 1814,
     {{{2, 14}, {1, 13}, {3, 16}}, {{7, 3}, {4, 15}, {7, 19}}, {6, 1}, {}, {}}, {{29667, 0, 2}}},
};

class KilledInPlay : public RunnerRows, public ::testing::WithParamInterface<Found> {};

TEST_P(KilledInPlay, TheBodyLiesWhereItFell) {
    const Found& f = GetParam();
    const Row row{f.level, f.wave, f.seed, f.name, free_spells_progress(f.level)};
    const Outcome o = play_killing(row, [&f] { return f.set_up; }, f.kills);
    EXPECT_EQ(o.result.played.fault, "") << report(o.result);
    EXPECT_GE(o.killed, 1);
    std::printf("%s: %d killed by spells, %d bodies watched, %s at %.0f s\n", f.name, o.killed, o.bodies,
                o.result.played.end.c_str(), o.result.played.wave_ms / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, KilledInPlay, ::testing::ValuesIn(kFound),
                         [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace castle::testing
