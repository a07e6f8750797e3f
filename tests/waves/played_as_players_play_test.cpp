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
// Played more widely, as some players play: rows of every wave drawn
// wider (one to six traps, the crazy gas room in any room in a quarter,
// in half of them the magic panel opened early and a spell cast
// every 10 to 30 s while the spells answer, and one row in four on a rich
// progress with the big castle), and rows of whole levels, their four waves
// one after another with the building between (the wave's result, its
// continue, the build phase's traps and monster, the next wave's start).
// And rows drawn as wide, the panel open in all and a spell every 1 to 5 s
// all through the wave, Paralyze in two of three: holds upon holds, over
// whatever the visitors are doing.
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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/castle_process.h"
#include "tests/waves/held_watch.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace {

constexpr int kRowsPerWave = 500;
// The wider rows: of each wave, and of each level played whole.
constexpr int kWideRowsPerWave = 200;
constexpr int kStormRowsPerWave = 100;
constexpr int kLevelRows = 100;

// Everything unlocked and cheap, strong amulets, the castle of five floors.
constexpr const char* kRichProgress = "tests/waves/rich_progress.json";

// Rooms that hold nothing yet, the lord's room aside.
std::vector<int> empty_rooms() {
    std::vector<int> out;
    for (int r : castle_rooms())
        if (!gs().room_container[r]) out.push_back(r);
    return out;
}

// A wider player's set-up, drawn in the build phase from what the game
// gives then: the amulets where the amulet phase is still to come, up to
// six traps standing (a wave's first build one to six, a later one up to
// three more), the crazy gas room among them in any room in a quarter,
// the monster while none stands, and in half of the games the magic panel
// opened early and a spell every 10 to 30 s.
SetUp draw_wide_set_up(Draws& d, bool amulets, bool storm = false) {
    const auto& s = gs();
    SetUp out;
    std::vector<int> free = empty_rooms();
    double gold = s.gold;
    if (amulets) draw_amulets(d, free, out);
    int standing = 0;
    for (int slot = 1; slot <= 20; ++slot) standing += s.trap[slot].image ? 1 : 0;
    const int wanted = amulets ? 1 + d.below(6) : d.below(4);
    const size_t traps = static_cast<size_t>(std::max(0, std::min(wanted, 6 - standing)));
    if (traps > 0 && trap_unlocked(TrapKind::CrazyGasRoom) && trap_price(TrapKind::CrazyGasRoom) <= gold &&
        !free.empty() && d.chance(1, 4)) {
        const int room = d.pick(free);
        take(free, room);
        // Not where the monster stands.
        if (s.room_container_monster != room) {
            gold -= trap_price(TrapKind::CrazyGasRoom);
            out.traps.push_back({TrapKind::CrazyGasRoom, room});
        }
    }
    draw_traps(d, free, gold, traps, out);
    if (!s.monster.kind && d.chance(6, 10)) draw_monster(d, out);
    if (d.chance(1, 2)) out.skip_at_ms = 1400 + d.below(3000);
    if (storm || d.chance(1, 2)) {
        out.panel_at_ms = 2000 + d.below(4000);
        out.spell_gaps = true;
        for (double at = 0; at < kWaveLimitMs;) {
            const double gap = storm ? 1000 + d.below(4001) : 10000 + d.below(20001);
            at += gap;
            const int kind = storm ? (d.chance(2, 3) ? 3 : 1 + d.below(2)) : 1 + d.below(3);
            out.spells.push_back({gap, kind, d.below(7)});
        }
    }
    return out;
}

// ---------------------------------------------------------------- the drawn rows

Row drawn_row(int level, int wave, int k) {
    return {level, wave, static_cast<uint64_t>(k),
            "level" + std::to_string(level) + "_wave" + std::to_string(wave) + "_row" + std::to_string(k)};
}

uint64_t set_up_seed(const Row& r) { return (uint64_t(r.level) << 40) ^ (uint64_t(r.wave) << 32) ^ r.seed; }

// The wider rows draw apart from the others; one in four is rich.
constexpr uint64_t kWideDraws = uint64_t(1) << 60;

Row wide_row(int level, int wave, int k) {
    Row r{level, wave, static_cast<uint64_t>(k),
          "level" + std::to_string(level) + (wave ? "_wave" + std::to_string(wave) : "_whole") + "_wide_row" +
              std::to_string(k)};
    if (k % 4 == 0) r.progress = kRichProgress;
    return r;
}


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

// The rows of a block, each played by `play_row_k(k)` and bound to end with no
// fight left on; a summary line.
void hold_rows(const Block& b, const std::function<RowResult(int)>& play_row_k) {
    int results = 0, game_overs = 0, failed = 0;
    size_t waves = 0;
    double longest = 0, longest_fight = 0;
    for (int k = b.first; k <= b.last; ++k) {
        const RowResult r = play_row_k(k);
        waves += r.set_ups.size();
        if (!r.played.fault.empty()) {
            ++failed;
            ADD_FAILURE() << report(r);
            continue;
        }
        longest = std::max(longest, r.played.wave_ms);
        longest_fight = std::max(longest_fight, r.played.longest_fight_ms);
        (r.played.end == "game_over" ? game_overs : results)++;
    }
    std::printf("level %d %s rows %d-%d: %zu waves, %d %s, %d game overs, %d failed; the longest wave %.0f s, "
                "the longest fight %.0f s\n",
                b.level, b.wave ? ("wave " + std::to_string(b.wave)).c_str() : "whole", b.first, b.last, waves,
                results, b.wave ? "results" : "levels won", game_overs, failed, longest / 1000, longest_fight / 1000);
}

class PlayedAsPlayersPlay : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(PlayedAsPlayersPlay, EveryWaveEnds) {
    const Block& b = GetParam();
    hold_rows(b, [&b](int k) { return play_drawn(drawn_row(b.level, b.wave, k)); });
}

INSTANTIATE_TEST_SUITE_P(Waves, PlayedAsPlayersPlay, ::testing::ValuesIn(wave_blocks(kRowsPerWave)), block_name);

// ---------------------------------------------------------------- played more widely

// A wider row: a wave entered as --wave gives it, or a whole level.
RowResult play_wide(const Row& row) {
    auto d = std::make_shared<Draws>(set_up_seed(row) ^ kWideDraws);
    if (row.wave) return play_row(row, [d] { return draw_wide_set_up(*d, true); }, kWaveLimitMs);
    return play_level_row(row, [d](int wave) { return draw_wide_set_up(*d, wave == 1); }, kWaveLimitMs);
}

class PlayedWidely : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(PlayedWidely, EveryWaveEnds) {
    const Block& b = GetParam();
    hold_rows(b, [&b](int k) { return play_wide(wide_row(b.level, b.wave, k)); });
}

INSTANTIATE_TEST_SUITE_P(Waves, PlayedWidely, ::testing::ValuesIn(wave_blocks(kWideRowsPerWave)), block_name);

// The storm's rows draw apart from the wider ones.
constexpr uint64_t kStormDraws = uint64_t(3) << 60;

class PlayedInASpellStorm : public RunnerRows, public ::testing::WithParamInterface<Block> {};

// Holds upon holds: each held visitor stays where it caught him, and every
// visitor in a walking pose moves.
std::shared_ptr<Watch> hold_watch(RunnerGame& g) { return std::make_shared<HeldWatch>(g, HeldWatch::Who::everyone); }

// A storm row, watched as `make_watch` watches it.
RowResult play_storm(int level, int wave, int k, const MakeWatch& make_watch) {
    Row row = wide_row(level, wave, k);
    row.name = "level" + std::to_string(level) + "_wave" + std::to_string(wave) + "_storm_row" + std::to_string(k);
    auto d = std::make_shared<Draws>(set_up_seed(row) ^ kStormDraws);
    return play_row(row, [d] { return draw_wide_set_up(*d, true, true); }, kWaveLimitMs, make_watch);
}

TEST_P(PlayedInASpellStorm, EveryWaveEnds) {
    const Block& b = GetParam();
    hold_rows(b, [&b](int k) { return play_storm(b.level, b.wave, k, hold_watch); });
}

INSTANTIATE_TEST_SUITE_P(Waves, PlayedInASpellStorm, ::testing::ValuesIn(wave_blocks(kStormRowsPerWave)), block_name);

// Storm rows where a visitor stood still in a walking pose, each watched
// whole, every visitor of it: in a walking pose, he moves.
struct FoundInTheStorm {
    const char* name;
    int level, wave, row;
};

void PrintTo(const FoundInTheStorm& f, std::ostream* os) { *os << f.name; }

const FoundInTheStorm kFoundInTheStorm[] = {
    // Held as an amulet's lure sent him to his post; the lure was over
    // when he reached it, and nothing stood him there. (Its row has drawn
    // another set-up since an amulet's room took no monster, and the scene
    // was not found again.)
    {"a_walk_to_a_post_whose_lure_is_over", 12, 3, 20},
    // A cast under way as his group's next step began: its end gave back
    // the walk to one waiting out his new walk's delay.
    {"a_cast_ending_in_a_walks_delay", 17, 1, 15},
    // Up the stairs and standing, then the shut door ahead opened: the
    // walk he had finished was shown again.
    {"a_door_opening_on_a_finished_walk", 11, 3, 31},
    // One placed to step in fell before the close-in began: the living
    // stepped in and stood in their walk while the strike waited out the
    // dead man's walk.
    {"a_close_in_waiting_out_a_dead_mans_walk", 10, 3, 588},
    {"a_close_in_of_five_waiting_out_a_dead_mans_walk", 15, 2, 356},
    // The last of the joined six to step in, held on his way, fell there:
    // those who had stepped in stood in their walk while the strike waited
    // out his walk's time.
    {"a_close_in_of_six_waiting_out_the_walk_of_one_fallen_on_it", 20, 1, 23019},
    // The groups joined as the monster met them: group 2's first kept the
    // walk he had as it met his group, as group 1's first does.
    {"group_2s_first_in_the_joined_battle_level17_wave1", 17, 1, 1133},
    // (Found again where an amulet's room takes no monster: level 18's in
    // row 4318, not row 1559; level 20's, not in rows 1 to 28000, stays in
    // the row it was found in, which draws another set-up now.)
    {"group_2s_first_in_the_joined_battle_level18_wave3", 18, 3, 4318},
    {"group_2s_first_in_the_joined_battle_level20_wave1", 20, 1, 1993},
};

class WalkingPoseInTheStorm : public RunnerRows, public ::testing::WithParamInterface<FoundInTheStorm> {};

TEST_P(WalkingPoseInTheStorm, AVisitorInAWalkingPoseMoves) {
    const FoundInTheStorm& f = GetParam();
    const RowResult r = play_storm(f.level, f.wave, f.row, [](RunnerGame& g) {
        return std::make_shared<HeldWatch>(g, HeldWatch::Who::everyone);
    });
    EXPECT_EQ(r.played.fault, "") << report(r);
}

INSTANTIATE_TEST_SUITE_P(Waves, WalkingPoseInTheStorm, ::testing::ValuesIn(kFoundInTheStorm),
                         [](const ::testing::TestParamInfo<FoundInTheStorm>& info) {
                             return std::string(info.param.name);
                         });

// Storm rows where the last of a group walked past its leader held on the
// way to the turn in room 10, and the group stood "Calm" there for good; in
// the storm as the storm rows watch it, each wave ends.
const FoundInTheStorm kPassedWhileHeldInTheStorm[] = {
    // Walked on from an amulet while held, the last of them nearer his turn.
    {"level12_pair_walked_on_while_held", 12, 2, 1439},
    {"level19_pair", 19, 2, 293},  // found again, where an amulet's room takes no monster (row 166 before)
    {"level19_pair_the_leader_falls", 19, 2, 1595},
    {"level19_four", 19, 4, 1449},
};

class PassedWhileHeldInTheStorm : public RunnerRows, public ::testing::WithParamInterface<FoundInTheStorm> {};

TEST_P(PassedWhileHeldInTheStorm, TheWaveEnds) {
    const FoundInTheStorm& f = GetParam();
    const RowResult r = play_storm(f.level, f.wave, f.row, hold_watch);
    EXPECT_EQ(r.played.fault, "") << report(r);
}

INSTANTIATE_TEST_SUITE_P(Waves, PassedWhileHeldInTheStorm, ::testing::ValuesIn(kPassedWhileHeldInTheStorm),
                         [](const ::testing::TestParamInfo<FoundInTheStorm>& info) {
                             return std::string(info.param.name);
                         });

// Storm rows whose wave never ended for another cause, each watched as the
// storm rows watch it.
const FoundInTheStorm kStoodForGoodInTheStorm[] = {
    // The first of three drawn to a blood harvest by room 16's wall fell as
    // the second set off for his post beyond it, over the room's border:
    // the doors shut on the room beyond, and the harvest broken, the two
    // left stood at them "Calm" for good.
    {"level20_doors_shut_beyond_a_harvest_by_the_wall", 20, 1, 11818},
    // Group 1's first runner held by Paralyze through the join's talk: his
    // run went on after it, under the joined group's strike at an amulet,
    // and his arrival at the meeting stood group 2's two, strikers still;
    // the one who came late to his post stood by for them for good (at the
    // destruction amulet, and at the prosperity one).
    {"level11_a_runner_held_through_the_join_destruction", 11, 2, 2712},
    {"level11_a_runner_held_through_the_join_prosperity", 11, 2, 5076},
};

class StoodForGoodInTheStorm : public RunnerRows, public ::testing::WithParamInterface<FoundInTheStorm> {};

TEST_P(StoodForGoodInTheStorm, TheWaveEnds) {
    const FoundInTheStorm& f = GetParam();
    const RowResult r = play_storm(f.level, f.wave, f.row, hold_watch);
    EXPECT_EQ(r.played.fault, "") << report(r);
}

INSTANTIATE_TEST_SUITE_P(Waves, StoodForGoodInTheStorm, ::testing::ValuesIn(kStoodForGoodInTheStorm),
                         [](const ::testing::TestParamInfo<FoundInTheStorm>& info) {
                             return std::string(info.param.name);
                         });

class WholeLevelsPlayed : public RunnerRows, public ::testing::WithParamInterface<Block> {};

TEST_P(WholeLevelsPlayed, EveryWaveEnds) {
    const Block& b = GetParam();
    hold_rows(b, [&b](int k) { return play_wide(wide_row(b.level, b.wave, k)); });
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelsPlayed, ::testing::ValuesIn(level_blocks(kLevelRows)), block_name);

// ---------------------------------------------------------------- set-ups found in play

struct Found {
    const char* name;
    int level, wave;
    uint64_t seed;
    SetUp set_up;
    double limit_ms = kWaveLimitMs;
    double fight_limit_ms = kWaveLimitMs;  // the longest a fight may stay on
    const char* progress = "";              // empty: the level's own
};

void PrintTo(const Found& f, std::ostream* os) { *os << f.name; }

// Waves of these set-ups never ended, or only after minutes.
const Found kFound[] = {
    // The imp fights the group the prosperity amulet drew into room 8, and
    // the amulet breaks while the fight goes on.
    {.name = "amulet_broken_in_the_imps_fight", .level = 17, .wave = 1, .seed = 1,
     .set_up = {.amulets = {{Amulet::Destruction, 19}, {Amulet::Prosperity, 8}, {Amulet::Madness, 4}},
                .traps = {{TrapKind::CrazyGasRoom, kEntryRoom}},
                .monster = {{MonsterKind::Imp, 7}}}},
    // Madness in room 4 broken early in the imp's fight next door: the
    // group it drew went on striking the empty place for five minutes,
    // healed all along, till the imp killed two (a game over at 522 s).
    // Turned on the imp, they end the fight as any fight with it ends, in
    // seconds, and the wave ends about as the waves without such a fight
    // do, by about 300 s.
    {.name = "fight_over_a_broken_amulet", .level = 17, .wave = 1, .seed = 1,
     .set_up = {.amulets = {{Amulet::Madness, 4}, {Amulet::Destruction, 14}, {Amulet::Prosperity, 15}},
                .traps = {{TrapKind::CrazyGasRoom, kEntryRoom}},
                .monster = {{MonsterKind::Imp, 5}}},
     .limit_ms = 400 * 1000, .fight_limit_ms = 60 * 1000},
    // The gas kills two; the horseman fights the third as he walks on, and
    // when the fight is over he stands between rooms.
    {.name = "survivor_after_the_horsemans_fight", .level = 16, .wave = 3, .seed = 1,
     .set_up = {.amulets = {{Amulet::Destruction, 14}, {Amulet::Prosperity, 15}, {Amulet::Madness, 13}},
                .traps = {{TrapKind::CrazyGasRoom, kEntryRoom}},
                .monster = {{MonsterKind::Headless, 6}}}},
    // Group 1 dies to the demonic hair in room 14; group 2, crazed in room
    // 18 till then, stops beside the madness amulet.
    {.name = "survivors_beside_the_madness_amulet", .level = 14, .wave = 2, .seed = 1,
     .set_up = {.amulets = {{Amulet::Destruction, 4}, {Amulet::Prosperity, 13}, {Amulet::Madness, 19}},
                .traps = {{TrapKind::CrazyGasRoom, 1}, {TrapKind::CrazyGasRoom, 18}, {TrapKind::DemonicHair, 14}}}},
    // The leader steps into the lord's room, and a Shock at visitor 2 in
    // room 19 kills visitor 3 there on its way in: the two left stood
    // "Calm", one in the lord's room, one at its door.
    {.name = "spell_death_at_the_lords_door", .level = 16, .wave = 3, .seed = 417996,
     .set_up = {.amulets = {{Amulet::Prosperity, 16}, {Amulet::Madness, 10}, {Amulet::Destruction, 1}},
                .traps = {{TrapKind::DeathByWater, 11}},
                .monster = {{MonsterKind::Headless, 12}},
                .panel_at_ms = 5000,
                .spells = {{.at_ms = 233100, .kind = kShock, .on = 2}}}},
    // The horseman fights the pair at the madness amulet in the entry room
    // and falls; a cast under way as the fight ended gave its caster back
    // to striking, at the amulet, all through the talk after the fight.
    // The amulet broke, both were let go twice, and stood "Calm" in room 4.
    // (Found with the prosperity amulet in the horseman's room, which holds
    // one thing now: in room 6 the pair's first minute is as it was.)
    {.name = "pair_after_the_horsemans_fight_at_the_entry", .level = 10, .wave = 1, .seed = 165839,
     .set_up = {.amulets = {{Amulet::Destruction, 7}, {Amulet::Madness, 3}, {Amulet::Prosperity, 6}},
                .monster = {{MonsterKind::Headless, 5}},
                .skip_at_ms = 1500}},
    // Group 2's crazed soldier, its gas room spent, kept its crazed walk
    // under its group's next step: it came up the stairs into room 9's trap
    // and walked on, "Attrctd", into room 10; group 1 stood "Calm" in room 8.
    {.name = "crazed_walk_after_the_gas_room", .level = 20, .wave = 4, .seed = 778741,
     .set_up = {.amulets = {{Amulet::Madness, 1}, {Amulet::Prosperity, 13}, {Amulet::Destruction, 20}},
                .traps = {{TrapKind::CrazyGasRoom, 5}, {TrapKind::NeedlesRain, 9}, {TrapKind::HeatOfDemon, 2}}},
     .progress = kRichProgress},
    // Group 2 reaches the lord's room while the medusa fights group 1: the
    // level was lost with that fight still on. (Found with the needles rain
    // in the medusa's room, which takes no trap now: in room 2 the fight is
    // as long.)
    {.name = "the_other_groups_fight_at_the_game_over", .level = 15, .wave = 2, .seed = 177285,
     .set_up = {.amulets = {{Amulet::Destruction, 1}, {Amulet::Prosperity, 5}, {Amulet::Madness, 14}},
                .traps = {{TrapKind::NeedlesRain, 2}},
                .monster = {{MonsterKind::Medusa, 15}}}},
    // The king held by Paralyze as he struck the amulet, and held again in
    // the very frame the hold ended, its end still to run: the second hold
    // took the held pose for the one to give back, and he stood at the
    // amulet for good once the soldier had fallen.
    {.name = "held_again_as_the_hold_ends", .level = 20, .wave = 4, .seed = 821,
     .set_up = {.amulets = {{Amulet::Prosperity, 16}, {Amulet::Madness, 9}, {Amulet::Destruction, 1}},
                .traps = {{TrapKind::CrazyGasRoom, 17}, {TrapKind::DeathSpike, 19}, {TrapKind::NeedlesRain, 10},
                          {TrapKind::KillerPendulum, 8}},
                .monster = {{MonsterKind::Wendigo, 12}},
                .skip_at_ms = 3862,
                .spells = {{.at_ms = 21353, .kind = kParalyze}, {.at_ms = 23390, .kind = kParalyze}}}},
    // Spells every few seconds, Paralyze most: the lone visitor held as he
    // stood by the prosperity amulet he had reached, given his strike at it
    // while held, then held again: the hold gave back the standing, and he
    // stood at the amulet for good.
    {.name = "struck_while_held_at_an_amulet", .level = 10, .wave = 4, .seed = 204,
     .set_up = {.amulets = {{Amulet::Madness, 15}, {Amulet::Prosperity, 11}, {Amulet::Destruction, 13}},
                .traps = {{TrapKind::DeathByWater, 20}},
                .monster = {{MonsterKind::Medusa, 5}},
                .skip_at_ms = 3069,
                .panel_at_ms = 4098,
                .spells = {{.at_ms = 3282, .kind = kParalyze, .on = 4}, {.at_ms = 3232, .kind = kParalyze},
                           {.at_ms = 4112, .kind = kParalyze, .on = 3}, {.at_ms = 4757, .kind = kShock},
                           {.at_ms = 1809, .kind = kParalyze, .on = 5}, {.at_ms = 3089, .kind = kParalyze, .on = 6},
                           {.at_ms = 1660, .kind = kParalyze, .on = 2}, {.at_ms = 3799, .kind = kShock, .on = 2},
                           {.at_ms = 1774, .kind = kParalyze, .on = 5}, {.at_ms = 2916, .kind = kShock},
                           {.at_ms = 4765, .kind = kParalyze, .on = 1}, {.at_ms = 2587, .kind = kParalyze, .on = 3},
                           {.at_ms = 1035, .kind = kParalyze, .on = 6}, {.at_ms = 2063, .kind = kParalyze, .on = 3},
                           {.at_ms = 4162, .kind = kParalyze, .on = 4}, {.at_ms = 2766, .kind = kParalyze},
                           {.at_ms = 3409, .kind = kParalyze, .on = 3}, {.at_ms = 1921, .kind = kParalyze, .on = 5},
                           {.at_ms = 4837, .kind = kParalyze, .on = 5}, {.at_ms = 1752, .kind = kParalyze, .on = 5},
                           {.at_ms = 1604, .kind = kWrath, .on = 2}, {.at_ms = 1585, .kind = kParalyze, .on = 5},
                           {.at_ms = 3414, .kind = kParalyze, .on = 1}, {.at_ms = 3403, .kind = kShock, .on = 1},
                           {.at_ms = 1111, .kind = kParalyze}, {.at_ms = 4240, .kind = kShock, .on = 4},
                           {.at_ms = 3994, .kind = kParalyze, .on = 4}, {.at_ms = 2105, .kind = kParalyze, .on = 6},
                           {.at_ms = 2946, .kind = kParalyze, .on = 3}, {.at_ms = 2145, .kind = kParalyze, .on = 3},
                           {.at_ms = 4251, .kind = kParalyze, .on = 5}, {.at_ms = 1917, .kind = kShock},
                           {.at_ms = 4413, .kind = kParalyze, .on = 6}, {.at_ms = 3964, .kind = kParalyze, .on = 1},
                           {.at_ms = 4298, .kind = kParalyze, .on = 5}, {.at_ms = 2422, .kind = kShock, .on = 4},
                           {.at_ms = 3667, .kind = kShock, .on = 5}, {.at_ms = 2020, .kind = kParalyze, .on = 1},
                           {.at_ms = 4693, .kind = kParalyze, .on = 6}, {.at_ms = 1303, .kind = kShock, .on = 3},
                           {.at_ms = 1439, .kind = kWrath, .on = 6}},
                .spell_gaps = true},
     .progress = kRichProgress},
};

class FoundInPlay : public RunnerRows, public ::testing::WithParamInterface<Found> {};

TEST_P(FoundInPlay, TheWaveEnds) {
    const Found& f = GetParam();
    RowResult r = play_row({f.level, f.wave, f.seed, f.name, f.progress}, [&f] { return f.set_up; }, f.limit_ms);
    if (r.played.fault.empty() && r.played.longest_fight_ms > f.fight_limit_ms)
        r.played.fault = "a fight went on for " + std::to_string(int(r.played.longest_fight_ms / 1000)) + " s";
    EXPECT_EQ(r.played.fault, "") << report(r);
    std::printf("%s: %s at %.0f s, the longest fight %.0f s\n", f.name, r.played.end.c_str(), r.played.wave_ms / 1000,
                r.played.longest_fight_ms / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, FoundInPlay, ::testing::ValuesIn(kFound),
                         [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// Rows of the wider table found frozen in a longer sweep of it (its rows
// beyond those it plays), each replayed as that table draws it: a change to
// the wider draw changes what they play, and they are then to be found
// again.
struct FoundWide {
    const char* name;
    int level, wave, row;
};

void PrintTo(const FoundWide& f, std::ostream* os) { *os << f.name; }

const FoundWide kFoundWide[] = {
    // The king falls; his guard comes to the soldier, whose gas room had
    // just been spent: the trap's last talk, ending after the guard took
    // him over, sent him off alone, the guard left "Attrctd" behind.
    {"guard_comes_to_the_soldier_in_his_traps_talk", 20, 4, 918},
    // The king falls while his soldier, crazed by the gas, walks at him:
    // the madness passes and he climbs the stairs, and the gas room's talk,
    // ending then, gave him back again on the stairs, where he stood.
    {"crazed_soldiers_traps_talk_ends_on_the_stairs", 20, 4, 471},
    // The leader, paralyzed as he strikes a gas room's heart, casts while
    // held: the cast gave back his standing pose, the hold's end found him
    // casting, and he stood "Attrctd" at the heart.
    {"cast_while_paralyzed_at_a_trap", 13, 4, 335},
};

class FoundWidelyInPlay : public RunnerRows, public ::testing::WithParamInterface<FoundWide> {};

TEST_P(FoundWidelyInPlay, TheWaveEnds) {
    const FoundWide& f = GetParam();
    const RowResult r = play_wide(wide_row(f.level, f.wave, f.row));
    EXPECT_EQ(r.played.fault, "") << report(r);
    std::printf("%s: %s at %.0f s\n", f.name, r.played.end.c_str(), r.played.wave_ms / 1000);
}

INSTANTIATE_TEST_SUITE_P(Waves, FoundWidelyInPlay, ::testing::ValuesIn(kFoundWide),
                         [](const ::testing::TestParamInfo<FoundWide>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- replayed by the program

// A row's script, given to the program on the row's command line, prints
// what the row's own dumps printed: a failing row's script replays it.
// Rows of a few waves, each wave's first and those that bring something
// not seen before, until among them the intro has been skipped, a monster
// summoned, a spell cast and the crazy gas room built in the entry room.
// The row's script, given to the program on the row's command line (a
// progress file by its path), prints what the row's own dumps printed.
void expect_replayed(const RowResult& r) {
    SCOPED_TRACE(r.row.name);
    const RunResult run = run_castle(options(r.row, plat::resource_path(r.row.progress)), r.script);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, r.printed);
    // The set-up's dump and the end's, at least.
    EXPECT_GE(std::count(r.printed.begin(), r.printed.end(), '\n'), 2);
}

TEST_F(RunnerRows, ARowsScriptReplaysItInTheProgram) {
    const std::pair<int, int> waves[] = {{1, 1}, {2, 2}, {14, 2}, {17, 1}, {20, 4}};
    enum Seen { skip, monster, spell, gas_at_entry, kinds };
    std::array<bool, kinds> seen{};
    std::vector<RowResult> replayed;
    for (const auto& [level, wave] : waves)
        for (int k = 1; k <= 20; ++k) {
            RowResult r = play_drawn(drawn_row(level, wave, k));
            const std::array<bool, kinds> has = {
                r.script.find("tap skip_button") != std::string::npos, r.set_ups.front().monster.has_value(),
                r.played.spells_cast > 0,
                std::any_of(r.set_ups.front().traps.begin(), r.set_ups.front().traps.end(),
                            [](const auto& t) { return t.kind == TrapKind::CrazyGasRoom && t.room == kEntryRoom; })};
            bool news = k == 1;
            for (size_t i = 0; i < has.size(); ++i) news = news || (has[i] && !seen[i]);
            if (!news) continue;
            for (size_t i = 0; i < has.size(); ++i) seen[i] = seen[i] || has[i];
            replayed.push_back(std::move(r));
        }
    EXPECT_EQ(seen, (std::array<bool, kinds>{true, true, true, true})) << "skip, monster, spell, gas at the entry";
    for (const RowResult& r : replayed) expect_replayed(r);
    std::printf("%zu rows replayed\n", replayed.size());
}

// The same for the wider rows, the first few that bring what the others
// do not: a wave on the rich progress (its file on the command line), the
// magic panel opened and spells cast at the visitors aimed at, and a level
// played whole, a wave's result continued and the next wave built.
TEST_F(RunnerRows, AWiderRowsScriptReplaysItInTheProgram) {
    enum Seen { rich, panel_and_spells, next_wave, kinds };
    std::array<bool, kinds> seen{};
    std::vector<RowResult> replayed;
    for (const auto& [level, wave] : {std::pair{16, 3}, std::pair{20, 4}, std::pair{1, 0}})
        for (int k = 1; k <= 12; ++k) {
            RowResult r = play_wide(wide_row(level, wave, k));
            const std::array<bool, kinds> has = {
                !r.row.progress.empty(), r.set_ups.front().panel_at_ms && r.played.spells_cast > 0,
                r.script.find("tap continue_button") != std::string::npos && r.set_ups.size() >= 2};
            bool news = false;
            for (size_t i = 0; i < has.size(); ++i) news = news || (has[i] && !seen[i]);
            if (!news) continue;
            for (size_t i = 0; i < has.size(); ++i) seen[i] = seen[i] || has[i];
            replayed.push_back(std::move(r));
        }
    EXPECT_EQ(seen, (std::array<bool, kinds>{true, true, true})) << "rich, the panel and spells, a next wave";
    for (const RowResult& r : replayed) {
        if (!r.row.progress.empty()) {
            EXPECT_NE(command_line(r.row).find(" --progress " + r.row.progress + " "), std::string::npos);
        }
        expect_replayed(r);
    }
    std::printf("%zu rows replayed\n", replayed.size());
}

}  // namespace
}  // namespace castle::testing
