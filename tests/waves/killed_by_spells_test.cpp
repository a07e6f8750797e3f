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
        if (!plat::module_loaded(Lib::kModule) ||
            !plat::load_module<Lib>(Lib::kModule)->player_magic().magic_window_open())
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
    {.name = "on_a_walk_of_its_script", .level = 1, .wave = 4, .seed = 1,
     .set_up = {.amulets = {{Amulet::Madness, 19}, {Amulet::Prosperity, 3}, {Amulet::Destruction, 14}},
                .traps = {{TrapKind::NeedlesRain, 7}}},
     .kills = {{.at_ms = 28945, .visitor = 3}, {.at_ms = 89379, .visitor = 2}}},
    // The group gathers at the one who opens the door.
    {.name = "gathering_at_the_door_opener", .level = 1, .wave = 1, .seed = 11,
     .set_up = {.amulets = {{Amulet::Destruction, 18}, {Amulet::Madness, 7}, {Amulet::Prosperity, 14}},
                .traps = {{TrapKind::DeathSpike, 17}, {TrapKind::NeedlesRain, 10}},
                .monster = {{MonsterKind::Headless, 6}}},
     .kills = {{.at_ms = 19921, .visitor = 2}}},
    // The walk to a comrade the monster killed.
    {.name = "on_the_walk_to_a_fallen_comrade", .level = 11, .wave = 2, .seed = 23,
     .set_up = {.amulets = {{Amulet::Madness, 12}, {Amulet::Destruction, 10}, {Amulet::Prosperity, 8}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::GearOfDeath, 1}, {TrapKind::DeathByWater, 15},
                          {TrapKind::CrazyGasRoom, 16}},
                .monster = {{MonsterKind::Poludnica, 11}}},
     .kills = {{.at_ms = 51567, .visitor = 1}}},
    // A crazed visitor's walk at the one it strikes.
    {.name = "on_a_crazed_walk", .level = 11, .wave = 2, .seed = 35,
     .set_up = {.amulets = {{Amulet::Destruction, 19}, {Amulet::Prosperity, 8}, {Amulet::Madness, 10}},
                .traps = {{TrapKind::CrazyGasRoom, 5}, {TrapKind::KillerPendulum, 1}, {TrapKind::CrazyGasRoom, 7},
                          {TrapKind::GasRoom, 6}},
                .skip_at_ms = 1924},
     .kills = {{.at_ms = 12197, .visitor = 3}, {.at_ms = 40651, .visitor = 4}}},
    // A join's run to the other group.
    {.name = "on_a_joins_run", .level = 15, .wave = 4, .seed = 23,
     .set_up = {.amulets = {{Amulet::Prosperity, 10}, {Amulet::Destruction, 7}, {Amulet::Madness, 4}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::KillerPendulum, 11}, {TrapKind::DeathSpike, 17},
                          {TrapKind::DeathSpike, 15}}},
     .kills = {{.at_ms = 11852, .visitor = 6}, {.at_ms = 23196, .visitor = 5}, {.at_ms = 59154, .visitor = 3},
               {.at_ms = 75920, .visitor = 2}}},
    // The king's guards run in. (Found with the gas room in the
    // poludnica's room, which takes no trap now: the kills come as they did.)
    {.name = "a_guard_running_in", .level = 20, .wave = 4, .seed = 37,
     .set_up = {.amulets = {{Amulet::Prosperity, 10}, {Amulet::Destruction, 6}, {Amulet::Madness, 9}},
                .traps = {{TrapKind::HeatOfDemon, 19}, {TrapKind::GearOfDeath, 7}, {TrapKind::GasRoom, 14}},
                .monster = {{MonsterKind::Poludnica, 15}}},
     .kills = {{.at_ms = 3608, .visitor = 2}, {.at_ms = 15419, .visitor = 4}}},
    // The climb into the castle at the intro.
    {.name = "climbing_in", .level = 20, .wave = 4, .seed = 44,
     .set_up = {.amulets = {{Amulet::Madness, 14}, {Amulet::Destruction, 17}, {Amulet::Prosperity, 12}},
                .traps = {{TrapKind::HeatOfDemon, 13}, {TrapKind::DeathByWater, 18}}},
     .kills = {{.at_ms = 40337, .visitor = 1}, {.at_ms = 64190, .visitor = 2}, {.at_ms = 73571, .visitor = 3}}},
    // On the way to the stairs: the others climb, and used to carry it up.
    {.name = "on_the_way_to_the_stairs", .level = 1, .wave = 3, .seed = 56,
     .set_up = {.amulets = {{Amulet::Madness, 1}, {Amulet::Prosperity, 5}, {Amulet::Destruction, 17}},
                .traps = {{TrapKind::KillerPendulum, 18}, {TrapKind::DeathByWater, 2}, {TrapKind::GearOfDeath, 9}}},
     .kills = {{.at_ms = 77769, .visitor = 2}}},
    // A striker of the brothers' quarrel killed before its blow: "attack".
    {.name = "before_its_blow_in_a_quarrel", .level = 16, .wave = 3, .seed = 69,
     .set_up = {.amulets = {{Amulet::Madness, 18}, {Amulet::Destruction, 15}, {Amulet::Prosperity, 10}},
                .traps = {{TrapKind::NeedlesRain, 11}, {TrapKind::DeathByWater, 17}},
                .monster = {{MonsterKind::Imp, 14}},
                .skip_at_ms = 3572},
     .kills = {{.at_ms = 35186, .visitor = 2}, {.at_ms = 93797, .visitor = 3}}},
    // A runner of a join killed on the run to the one it kneels by: its
    // fall held on the kneel's frame. (Found with the medusa in a trap's
    // room, which takes no monster now: the kills come as they did.)
    {.name = "on_the_run_to_kneel_by_the_other_group", .level = 2, .wave = 2, .seed = 29,
     .set_up = {.amulets = {{Amulet::Prosperity, 8}, {Amulet::Destruction, 12}, {Amulet::Madness, 10}},
                .traps = {{TrapKind::DeathByWater, 13}, {TrapKind::DeathByWater, 16}, {TrapKind::DeathByWater, 17}},
                .monster = {{MonsterKind::Medusa, 18}}},
     .kills = {{.at_ms = 1574, .visitor = 3}, {.at_ms = 92326, .visitor = 2}}},
    // The last of a step killed while the others' walks still wait to set
    // off, turned the way of their strike at the amulet: the group's next
    // step sent them off the other way from their leader, and the wave
    // stood. (Found with the rangda in the amulet's room, which takes no
    // monster now: from room 8 above it comes down to the same fight.)
    {.name = "the_last_of_a_step_before_the_others_set_off", .level = 16, .wave = 4, .seed = 29,
     .set_up = {.amulets = {{Amulet::Destruction, 1}, {Amulet::Madness, 3}, {Amulet::Prosperity, 15}},
                .traps = {{TrapKind::CrazyGasRoom, 14}},
                .monster = {{MonsterKind::Rangda, 8}},
                .skip_at_ms = 2638},
     .kills = {{.at_ms = 17789, .visitor = 4}}},
    // A guard killed on his way in below the entry, before his climb: the
    // climb was still tweened for the body, and lifted it.
    {.name = "a_guard_before_his_climb", .level = 20, .wave = 4, .seed = 672,
     .set_up = {.amulets = {{Amulet::Madness, 10}, {Amulet::Prosperity, 19}, {Amulet::Destruction, 17}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::DemonicHair, 11}},
                .monster = {{MonsterKind::Headless, 7}}},
     .kills = {{.at_ms = 1712, .whom = 7122674208492842156u}, {.at_ms = 6821, .whom = 17321289324358829020u},
               {.at_ms = 23466, .whom = 3380309604848681965u}, {.at_ms = 85138, .whom = 16643281592637172200u}}},
    // The first of group 2 killed at the pendulum room's door, as the room
    // shut: the doors shut were those of the room behind, where the second
    // still was; he walked on in and fell there, and the doors left shut
    // held group 1 at them for ever.
    {.name = "at_a_trap_rooms_door_as_it_shuts", .level = 11, .wave = 3, .seed = 3401,
     .set_up = {.amulets = {{Amulet::Prosperity, 17}, {Amulet::Madness, 5}, {Amulet::Destruction, 13}},
                .traps = {{TrapKind::KillerPendulum, 18}, {TrapKind::KillerPendulum, 16}},
                .monster = {{MonsterKind::Poludnica, 15}}},
     .kills = {{.at_ms = 105865, .whom = 3602414041204231770u}, {.at_ms = 139711, .whom = 821083898915427282u}}},
    // The pair handed back as their amulet broke, the one placed beyond it
    // still on his way there: his approach arriving then turned him back to
    // the amulet that was gone. The other, last of the group's next step,
    // killed on his way, that step found him facing where the way does not
    // go, and he stood there for good.
    {.name = "an_approach_arriving_after_its_amulet_fell", .level = 14, .wave = 3, .seed = 11857,
     .set_up = {.amulets = {{Amulet::Prosperity, 5}, {Amulet::Destruction, 11}, {Amulet::Madness, 6}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::GearOfDeath, 9}},
                .monster = {{MonsterKind::Rangda, 16}}},
     .kills = {{.at_ms = 32406, .whom = 9951335270309731024u}, {.at_ms = 148585, .whom = 15405244986835841751u}}},
    // Killed before the intro hands the group over: its facing. (Found
    // with the horseman in an amulet's room, which takes no monster now: in
    // room 10 beside it both kills come as they did.)
    {.name = "before_the_intro_hands_the_group_over", .level = 20, .wave = 4, .seed = 94,
     .set_up = {.amulets = {{Amulet::Prosperity, 12}, {Amulet::Madness, 11}, {Amulet::Destruction, 9}},
                .traps = {{TrapKind::CrazyGasRoom, 13}, {TrapKind::DeathByWater, 19}, {TrapKind::GearOfDeath, 4}},
                .monster = {{MonsterKind::Headless, 10}},
                .skip_at_ms = 3890},
     .kills = {{.at_ms = 6457, .visitor = 1}, {.at_ms = 42689, .visitor = 4}}},
    // The pair of the three and two at a harvest, the second still outside
    // as the first shut its doors: stood down there as at a locked way, the
    // first stopped striking, and when the second fell striking the harvest
    // stood for ever.
    {.name = "the_striker_of_a_pair_stood_down_at_its_own_door", .level = 15, .wave = 2, .seed = 46,
     .set_up = {.amulets = {{Amulet::Destruction, 7}, {Amulet::Madness, 10}, {Amulet::Prosperity, 13}},
                .traps = {{TrapKind::BloodHarvest, 18}}},
     .kills = {{.at_ms = 116000, .visitor = 5}}},
    // The joined six at an amulet, two of the first four killed during the
    // rally: the two left of the four strike by the count, the fifth and
    // the sixth stand by. Then the two striking killed: the others stood by
    // for ever, and the amulet with them.
    {.name = "standing_by_once_the_strikers_fell", .level = 17, .wave = 1, .seed = 4,
     .set_up = {.amulets = {{Amulet::Destruction, 2}, {Amulet::Madness, 6}, {Amulet::Prosperity, 19}},
                .traps = {{TrapKind::KillerPendulum, 18}, {TrapKind::GearOfDeath, 5}, {TrapKind::GasRoom, 7},
                          {TrapKind::DeathByWater, 8}},
                .panel_at_ms = 3000},
     .kills = {{.at_ms = 88900, .visitor = 1}, {.at_ms = 88900, .visitor = 3}, {.at_ms = 92534, .visitor = 2},
               {.at_ms = 92534, .visitor = 4}}},
    {.name = "standing_by_once_the_strikers_fell_level_15", .level = 15, .wave = 4, .seed = 2,
     .set_up = {.amulets = {{Amulet::Madness, 17}, {Amulet::Destruction, 12}, {Amulet::Prosperity, 8}},
                .traps = {{TrapKind::DeathByWater, 14}},
                .panel_at_ms = 3000},
     .kills = {{.at_ms = 131800, .visitor = 1}, {.at_ms = 131800, .visitor = 3}, {.at_ms = 135434, .visitor = 2},
               {.at_ms = 135434, .visitor = 4}}},
    {.name = "standing_by_once_the_strikers_fell_level_18", .level = 18, .wave = 3, .seed = 3,
     .set_up = {.amulets = {{Amulet::Prosperity, 7}, {Amulet::Destruction, 6}, {Amulet::Madness, 9}},
                .traps = {{TrapKind::DeathByWater, 8}, {TrapKind::HeatOfDemon, 14}, {TrapKind::BloodHarvest, 19},
                          {TrapKind::GearOfDeath, 4}},
                .skip_at_ms = 4020,
                .panel_at_ms = 3000},
     .kills = {{.at_ms = 66200, .visitor = 1}, {.at_ms = 66200, .visitor = 3}, {.at_ms = 69834, .visitor = 2},
               {.at_ms = 69834, .visitor = 4}}},
    {.name = "standing_by_once_the_strikers_fell_level_20", .level = 20, .wave = 1, .seed = 29,
     .set_up = {.amulets = {{Amulet::Destruction, 2}, {Amulet::Madness, 5}, {Amulet::Prosperity, 9}},
                .traps = {{TrapKind::GearOfDeath, 6}, {TrapKind::GearOfDeath, 3}},
                .skip_at_ms = 3065,
                .panel_at_ms = 3000},
     .kills = {{.at_ms = 95000, .visitor = 1}, {.at_ms = 95000, .visitor = 3}, {.at_ms = 98634, .visitor = 2},
               {.at_ms = 98634, .visitor = 4}}},
    // The joined six at a trap, two beyond its far edge in the next room
    // when one of those closing in was killed: the close-in by the count
    // left one of them out there, striking at nothing behind the shut door
    // while the trap killed the rest, "Attrctd" for ever.
    {.name = "left_beyond_the_trap_once_one_fell", .level = 20, .wave = 1, .seed = 111,
     .set_up = {.amulets = {{Amulet::Prosperity, 7}, {Amulet::Destruction, 13}, {Amulet::Madness, 15}},
                .traps = {{TrapKind::NeedlesRain, 8}, {TrapKind::NeedlesRain, 11}}},
     .kills = {{.at_ms = 75390, .visitor = 6}, {.at_ms = 128950, .visitor = 3}, {.at_ms = 130690, .visitor = 4}}},
    {.name = "left_beyond_the_death_spike_once_one_fell", .level = 20, .wave = 1, .seed = 1125,
     .set_up = {.amulets = {{Amulet::Prosperity, 19}, {Amulet::Destruction, 13}, {Amulet::Madness, 18}},
                .traps = {{TrapKind::DeathSpike, 11}, {TrapKind::BloodHarvest, 8}, {TrapKind::DeathSpike, 17},
                          {TrapKind::CrazyGasRoom, 14}},
                .skip_at_ms = 2300},
     .kills = {{.at_ms = 36000, .visitor = 3}, {.at_ms = 92920, .visitor = 5}}},
    // The king killed in the imp's fight with both in the crazy gas room
    // (the imp come from its room beside): the king's wipe sprang the gas
    // on the soldier still fighting; come to himself he walked on, the
    // fight still his, and its end handed him back on the stairs: he stood
    // there for good, in no room, and the guard never came.
    {.name = "the_one_left_in_a_fight_at_a_trap_the_other_never_met", .level = 20, .wave = 4, .seed = 1512,
     .set_up = {.amulets = {{Amulet::Prosperity, 16}, {Amulet::Destruction, 18}, {Amulet::Madness, 9}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::HeatOfDemon, 13}, {TrapKind::DeathByWater, 19}},
                .monster = {{MonsterKind::Imp, 4}}},
     .kills = {{.at_ms = 23300, .visitor = 1}}},
    // The same in the other one-and-one waves, the headless's fight in the
    // crazy gas room: group 1's one killed (level 12), group 2's (level 14).
    {.name = "the_one_left_in_a_fight_at_a_trap_the_other_never_met_level_12", .level = 12, .wave = 3, .seed = 1758,
     .set_up = {.amulets = {{Amulet::Prosperity, 2}, {Amulet::Destruction, 15}, {Amulet::Madness, 10}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::DeathByWater, 1}, {TrapKind::GasRoom, 9},
                          {TrapKind::GasRoom, 11}},
                .monster = {{MonsterKind::Headless, 5}}},
     .kills = {{.at_ms = 39700, .visitor = 1}}},
    {.name = "the_one_left_in_a_fight_at_a_trap_the_other_never_met_level_14", .level = 14, .wave = 4, .seed = 1814,
     .set_up = {.amulets = {{Amulet::Prosperity, 14}, {Amulet::Destruction, 13}, {Amulet::Madness, 16}},
                .traps = {{TrapKind::CrazyGasRoom, 3}, {TrapKind::DeathByWater, 15}, {TrapKind::CrazyGasRoom, 19}},
                .monster = {{MonsterKind::Headless, 1}}},
     .kills = {{.at_ms = 29667, .visitor = 2}}},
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
