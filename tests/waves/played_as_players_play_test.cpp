// Every wave ends, however the player plays: each wave of every level in
// the level table, played many times over as players play it, from the
// progress the level starts from (what `--level N` loads). A row draws its
// set-up from its own seed: all three amulets in rooms drawn, one to four
// traps the gold pays for (kinds and rooms drawn among those unlocked and
// affordable), the crazy gas room in the entry room in a quarter of the
// games, a monster the blood pays for in six of ten, the intro skipped in
// half, and now and then a spell while the blood allows. It is played by
// the headless runner's own commands (taps on named objects, frames,
// dumps), the wave then left alone but for those spells; it must reach its
// result or a game over within 15 minutes of game time, with no fight left
// flagged at the end.
//
// The commands are kept as they are carried out: a failing row prints them
// as a runner script with its command line, which replays it exactly, and
// a few rows are replayed by the program itself here to hold that true.
// The set-ups of waves found frozen in play, and of one that dragged on,
// are rows of their own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "levels/registry/level_table.h"
#include "tests/support/castle_process.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

constexpr int kRowsPerWave = 500;
constexpr int kRowsPerTest = 50;

// ---------------------------------------------------------------- the drawn rows

struct Block {
    int level, wave, first, last;  // rows first..last of the wave
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << "level " << b.level << " wave " << b.wave << " rows " << b.first << "-" << b.last;
}

// The waves with code, as the level table gives them.
std::vector<Block> blocks() {
    std::vector<Block> out;
    for (const LevelEntry& l : level_table())
        for (int w = 1; w <= l.waves; ++w)
            for (int first = 1; first <= kRowsPerWave; first += kRowsPerTest)
                out.push_back({l.number, w, first, std::min(kRowsPerWave, first + kRowsPerTest - 1)});
    return out;
}

Row drawn_row(int level, int wave, int k) {
    return {level, wave, static_cast<uint64_t>(k),
            "level" + std::to_string(level) + "_wave" + std::to_string(wave) + "_row" + std::to_string(k)};
}

uint64_t set_up_seed(const Row& r) { return (uint64_t(r.level) << 40) ^ (uint64_t(r.wave) << 32) ^ r.seed; }


// A drawn row: its set-up drawn from what the level gives at its start.
RowResult play_drawn(const Row& row) {
    return play_row(
        row,
        [&row] {
            Draws d(set_up_seed(row));
            return draw_set_up(d);
        },
        kWaveLimitMs);
}

class PlayedAsPlayersPlay : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(PlayedAsPlayersPlay, EveryWaveEnds) {
    const Block& b = GetParam();
    int results = 0, game_overs = 0, failed = 0;
    double longest = 0, longest_fight = 0;
    for (int k = b.first; k <= b.last; ++k) {
        const RowResult r = play_drawn(drawn_row(b.level, b.wave, k));
        if (!r.played.fault.empty()) {
            ++failed;
            ADD_FAILURE() << report(r);
            continue;
        }
        longest = std::max(longest, r.played.wave_ms);
        longest_fight = std::max(longest_fight, r.played.longest_fight_ms);
        (r.played.end == "game_over" ? game_overs : results)++;
    }
    std::printf("level %d wave %d rows %d-%d: %d results, %d game overs, %d failed; the longest wave %.0f s, "
                "the longest fight %.0f s\n",
                b.level, b.wave, b.first, b.last, results, game_overs, failed, longest / 1000, longest_fight / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, PlayedAsPlayersPlay, ::testing::ValuesIn(blocks()),
                         [](const ::testing::TestParamInfo<Block>& info) {
                             const Block& b = info.param;
                             return "level" + std::to_string(b.level) + "_wave" + std::to_string(b.wave) + "_rows" +
                                    std::to_string(b.first) + "to" + std::to_string(b.last);
                         });

// ---------------------------------------------------------------- set-ups found in play

struct Found {
    const char* name;
    int level, wave;
    uint64_t seed;
    SetUp set_up;
    double limit_ms = kWaveLimitMs;
    double fight_limit_ms = kWaveLimitMs;  // the longest a fight may stay on
};

void PrintTo(const Found& f, std::ostream* os) { *os << f.name; }

constexpr int kDestruction = 1, kProsperity = 2, kMadness = 3;
constexpr int kDemonicHair = 9, kImp = 1, kHeadless = 6;

// Waves of these set-ups never ended, or only after minutes.
const Found kFound[] = {
    // The imp fights the group the prosperity amulet drew into room 8, and
    // the amulet breaks while the fight goes on.
    {"amulet_broken_in_the_imps_fight", 17, 1, 1,
     {{{kDestruction, 19}, {kProsperity, 8}, {kMadness, 4}}, {{kCrazyGasRoom, kEntryRoom}}, {kImp, 7}, {}, {}}},
    // Madness in room 4 broken early in the imp's fight next door: the
    // group it drew went on striking the empty place for five minutes,
    // healed all along, till the imp killed two (a game over at 522 s).
    // Turned on the imp, they end the fight as any fight with it ends, in
    // seconds, and the wave ends about as the waves without such a fight
    // do, by about 300 s.
    {"fight_over_a_broken_amulet", 17, 1, 1,
     {{{kMadness, 4}, {kDestruction, 14}, {kProsperity, 15}}, {{kCrazyGasRoom, kEntryRoom}}, {kImp, 5}, {}, {}},
     400 * 1000, 60 * 1000},
    // The gas kills two; the horseman fights the third as he walks on, and
    // when the fight is over he stands between rooms.
    {"survivor_after_the_horsemans_fight", 16, 3, 1,
     {{{kDestruction, 14}, {kProsperity, 15}, {kMadness, 13}}, {{kCrazyGasRoom, kEntryRoom}}, {kHeadless, 6}, {}, {}}},
    // Group 1 dies to the demonic hair in room 14; group 2, crazed in room
    // 18 till then, stops beside the madness amulet.
    {"survivors_beside_the_madness_amulet", 14, 2, 1,
     {{{kDestruction, 4}, {kProsperity, 13}, {kMadness, 19}},
      {{kCrazyGasRoom, 1}, {kCrazyGasRoom, 18}, {kDemonicHair, 14}},
      {},
      {},
      {}}},
};

class FoundInPlay : public RunnerRows, public ::testing::WithParamInterface<Found> {};

TEST_P(FoundInPlay, TheWaveEnds) {
    const Found& f = GetParam();
    RowResult r = play_row({f.level, f.wave, f.seed, f.name}, [&f] { return f.set_up; }, f.limit_ms);
    if (r.played.fault.empty() && r.played.longest_fight_ms > f.fight_limit_ms)
        r.played.fault = "a fight went on for " + std::to_string(int(r.played.longest_fight_ms / 1000)) + " s";
    EXPECT_EQ(r.played.fault, "") << report(r);
    std::printf("%s: %s at %.0f s, the longest fight %.0f s\n", f.name, r.played.end.c_str(), r.played.wave_ms / 1000,
                r.played.longest_fight_ms / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, FoundInPlay, ::testing::ValuesIn(kFound),
                         [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- replayed by the program

// A row's script, given to the program on the row's command line, prints
// what the row's own dumps printed: a failing row's script replays it.
// Rows of a few waves, each wave's first and those that bring something
// not seen before, until among them the intro has been skipped, a monster
// summoned, a spell cast and the crazy gas room built in the entry room.
TEST_F(RunnerRows, ARowsScriptReplaysItInTheProgram) {
    const std::pair<int, int> waves[] = {{1, 1}, {2, 2}, {14, 2}, {17, 1}, {20, 4}};
    enum Seen { skip, monster, spell, gas_at_entry, kinds };
    std::array<bool, kinds> seen{};
    std::vector<RowResult> replayed;
    for (const auto& [level, wave] : waves)
        for (int k = 1; k <= 20; ++k) {
            RowResult r = play_drawn(drawn_row(level, wave, k));
            const std::array<bool, kinds> has = {
                r.script.find("tap skip_button") != std::string::npos, r.set_up.monster.kind != 0,
                r.played.spells_cast > 0,
                std::any_of(r.set_up.traps.begin(), r.set_up.traps.end(),
                            [](const Placed& t) { return t.kind == kCrazyGasRoom && t.room == kEntryRoom; })};
            bool news = k == 1;
            for (size_t i = 0; i < has.size(); ++i) news = news || (has[i] && !seen[i]);
            if (!news) continue;
            for (size_t i = 0; i < has.size(); ++i) seen[i] = seen[i] || has[i];
            replayed.push_back(std::move(r));
        }
    EXPECT_EQ(seen, (std::array<bool, kinds>{true, true, true, true})) << "skip, monster, spell, gas at the entry";
    for (const RowResult& r : replayed) {
        SCOPED_TRACE(r.row.name);
        const RunResult run = run_castle(
            "--level " + std::to_string(r.row.level) + " --wave " + std::to_string(r.row.wave) + " --seed " +
                std::to_string(r.row.seed),
            r.script);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, r.printed);
        // The set-up's dump and the end's, at least.
        EXPECT_GE(std::count(r.printed.begin(), r.printed.end(), '\n'), 2);
    }
    std::printf("%zu rows replayed\n", replayed.size());
}

}  // namespace
}  // namespace castle::testing
