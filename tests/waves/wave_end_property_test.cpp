// Every wave ends, whatever single object stands in whatever room: for each
// wave in the table, each trap kind, each amulet and each monster alone in
// each room, the wave left alone (the table's own progress, a fixed seed)
// reaches its result or a game over within 15 minutes of game time. One test
// per level, wave and object; the rooms run inside it.
//
// In a split wave one group's walk to the lord ends the wave whatever became
// of the other, so two more tables strike a group down on its way: an amulet
// in the entry room draws both groups at once, and the first handed back
// after its fall goes; and group 2 meets each trap kind in each room alone,
// group 1 gone once it has left the entry room.
//
// Two more break into an episode at the entry: a monster that falls while
// the group is drawn to a trap or an amulet there, and an amulet that breaks
// before its episode is over.
//
// In every row, at every moment, the bubbles and bars over the visitors lie
// whole on the screen.
//
// The rows are the level table's waves, each once, and those in kMoreSeeds
// again; a split wave is listed in kSplitWaves too, held to the levels' own.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/registry/level_table.h"
#include "state/progress.h"
#include "rules/castle_screen.h"
#include "tests/support/level_fixture.h"
#include "tests/support/level_registrar.h"
#include "tests/support/on_screen_watch.h"
#include "tests/waves/split_waves.h"
#include "combat/amulet_records.h"
#include "combat/create_health_bar.h"
#include "support/level_controller_shared_library.h"

namespace castle::testing {
namespace {

constexpr uint64_t kSeed = 7;

struct WaveRow {
    int level;
    int wave;
    void (*register_level)();
    // A wave whose set-up draws its visitors plays once for each seed.
    uint64_t seed = kSeed;
};

// Rows of a wave played again with a seed of its own, beside its row with
// the table's seed.
struct MoreSeeds {
    int level;
    int wave;
    uint64_t seed;
};
const MoreSeeds kMoreSeeds[] = {
    // The king's wave draws four with the seed 7, two with the seed 2.
    {20, 4, 2},
};

// Every wave with code, as the level table gives them, each followed by
// its rows of other seeds; one whose wave the table lacks still plays, last,
// and fails there for want of code rather than drop out unseen.
std::vector<WaveRow> wave_rows() {
    std::vector<WaveRow> out;
    std::vector<bool> placed(std::size(kMoreSeeds));
    for (const LevelEntry& l : level_table())
        for (int w = 1; w <= l.waves; ++w) {
            out.push_back({l.number, w, level_registrar(l.number)});
            for (size_t k = 0; k < std::size(kMoreSeeds); ++k)
                if (kMoreSeeds[k].level == l.number && kMoreSeeds[k].wave == w) {
                    out.push_back({l.number, w, level_registrar(l.number), kMoreSeeds[k].seed});
                    placed[k] = true;
                }
        }
    for (size_t k = 0; k < std::size(kMoreSeeds); ++k)
        if (!placed[k])
            out.push_back({kMoreSeeds[k].level, kMoreSeeds[k].wave, &register_levels, kMoreSeeds[k].seed});
    return out;
}

const std::vector<WaveRow>& waves() {
    static const std::vector<WaveRow> rows = wave_rows();
    return rows;
}

// The waves whose visitors walk in two groups.
const std::pair<int, int> kSplitWaves[] = {
    {2, 2},  {11, 2}, {11, 3}, {12, 3}, {14, 1}, {14, 2}, {14, 4}, {15, 2}, {15, 4}, {16, 2},
    {16, 3}, {17, 1}, {17, 3}, {18, 2}, {18, 3}, {18, 4}, {20, 1}, {20, 3}, {20, 4},
};

// The list above is the levels' own: a wave that changes form changes it.
TEST(WaveEndSplitWaves, AreTheWavesTheLevelsSplit) {
    EXPECT_EQ(named_waves(kSplitWaves, [](const std::pair<int, int>& w) { return w; }), declared_split_waves());
    EXPECT_EQ(std::size(kSplitWaves), declared_split_waves().size()) << "a wave listed twice";
}

// The prices and strengths the table plays with, whatever a level's own
// default becomes.
constexpr const char* kProgress = "tests/waves/wave_table_progress.json";

// Objects 1..10 are the trap kinds in build-menu order, 11..13 the amulets,
// 14..19 the monsters in summon-menu order.
constexpr int kObjects = 19;
constexpr int kFirstMonster = 14;
const char* const kObjectNames[kObjects + 1] = {
    "",           "gas_room",      "killer_pendulum", "gear_of_death", "death_by_water",
    "needles_rain", "death_spike", "crazy_gas_room",  "heat_of_demon", "demonic_hair",
    "blood_harvest", "destruction", "prosperity",     "madness",       "imp",
    "poludnica",  "rangda",        "medusa",          "wendigo",       "headless"};

constexpr int kFirstRoom = 1, kLastRoom = 20;

// Cases left out, each with why: objects the game cannot place, and cases
// known to lock until they are mended. 0 matches any level, wave or object.
struct LeftOut {
    int level, wave, object, room;
    const char* reason;
};
const LeftOut kLeftOut[] = {
    {0, 0, 0, screen::lord_room(false),
     "the lord's room: neither the amulet phase nor the build menu places anything there"},
};

constexpr double kWaveLimitMs = 15 * 60 * 1000;

struct Param {
    WaveRow row;
    int object;
};

std::vector<Param> all_params() {
    std::vector<Param> out;
    for (const WaveRow& row : waves())
        for (int k = 1; k <= kObjects; ++k) out.push_back({row, k});
    return out;
}

void PrintTo(const Param& p, std::ostream* os) {
    *os << "level " << p.row.level << " wave " << p.row.wave << " seed " << p.row.seed << " " << kObjectNames[p.object];
}

void PrintTo(const WaveRow& r, std::ostream* os) {
    *os << "level " << r.level << " wave " << r.wave << " seed " << r.seed;
}

const LeftOut* left_out(const Param& p, int room) {
    for (const LeftOut& k : kLeftOut)
        if ((!k.level || k.level == p.row.level) && (!k.wave || k.wave == p.row.wave) &&
            (!k.object || k.object == p.object) && k.room == room)
            return &k;
    return nullptr;
}

// LevelTest's moves; the level's own scenario and controller are not needed.
class LeftAlone : public LevelTest<void, void> {
protected:
    explicit LeftAlone(const WaveRow& row)
        : LevelTest(row.level, row.seed, row.register_level, kWaveLimitMs), row_(row) {}

    void SetUp() override {
        LevelTest::SetUp();
        load_progress_file(plat::resource_path(kProgress), gs());
        on_screen_ = std::make_unique<OnScreenWatch>();
    }
    // Whatever the wave did, what was read over the visitors stayed on the
    // screen at every moment of it.
    void TearDown() override {
        if (on_screen_) {
            EXPECT_EQ(on_screen_->first_fault(), "");
        }
        on_screen_.reset();
        LevelTest::TearDown();
    }
    std::unique_ptr<OnScreenWatch> on_screen_;

    // A tap on a part of the room that nothing of the menu takes, as a
    // player taps beside a button lying over the room: first where the room
    // itself is on top, then where only a picture that lets taps through
    // (a shadow) lies over it, until `placed` holds.
    template <class F>
    static void tap_room_free(int room, F placed) {
        const auto on_room = [room](const Ref& hit) { return hit->kind == plat::Kind::Rect && hit->num == room; };
        const auto passes = [](const Ref& hit) { return hit->kind != plat::Kind::Button && !hit->has_listener("tap"); };
        for (const bool through : {false, true})
            for (double y = screen::room_bottom(room) - 5; y > screen::room_top(room); y -= 10)
                for (double x = layout::room_left(room) + 5; x < layout::room_right(room); x += 10) {
                    const Ref hit = plat::hit_test(x, y);
                    if (!hit || !(through ? passes(hit) : on_room(hit))) continue;
                    plat::inject_tap(x, y);
                    plat::step_frame();
                    if (placed()) return;
                }
        ADD_FAILURE() << "no tap on room " << room << " places anything";
    }

    // The amulet phase with at most one amulet: the next button, which the
    // game gives only once all three stand, made as it would be.
    void amulet_phase(int amulet, int room) {
        auto m = menu();
        if (amulet) {
            const std::array<Arr<Ref, 3>*, 3> looks = {&m->amulet_destruction, &m->amulet_prosperity,
                                                       &m->amulet_madness};
            tap((*looks[static_cast<size_t>(amulet - 1)])[2]);
            tap_room_free(room, [room] { return bool(gs().room_container[room]); });
            ASSERT_EQ(gs().room_container[room], amulet_of_number(amulet)) << "amulet not placed";
        }
        m->create_amulet_next_button();
        tap(m->amulet_next_button);
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }

    // An object and the room it is put in (object 0: nothing).
    struct Placed {
        int object = 0, room = 0;
    };

    // The level entered, the objects put in their rooms by taps (at most
    // one amulet, then the traps and the monster in the order given) and
    // the row's wave started.
    void start_with(std::initializer_list<Placed> objects) {
        auto& s = gs();
        enter_level(row_.level);
        plat::step_frames(3);
        Placed amulet;
        for (const Placed& p : objects)
            if (p.object > 10 && p.object < kFirstMonster) amulet = {p.object - 10, p.room};
        amulet_phase(amulet.object, amulet.room);
        if (HasFatalFailure()) return;
        for (const auto& [object, room] : objects) {
            if (object >= 1 && object <= 10) {
                auto m = menu();
                tap(m->build_button_closed_look());
                tap(m->trap_card(object, 1));
                tap(m->action_button(1));
                tap_room_free(room, [room] { return gs().trap_dummy.room == room; });
                tap(m->trap_next_button);
                ASSERT_EQ(s.room_container[room], trap_of_number(object)) << "trap not built";
            }
            if (object >= kFirstMonster) {
                auto m = menu();
                tap(m->summon_button_closed_look());
                tap(m->monster_card(object - kFirstMonster + 1, 1));
                tap(m->action_button(1));
                tap_room_free(room, [room] { return gs().room_container_monster == room; });
                tap(m->summon_next_button);
                ASSERT_EQ(s.monster.kind, monster_of_number(object - kFirstMonster + 1)) << "monster not summoned";
            }
        }
        s.wave_number = row_.wave - 1;
        // A level built out of order offers no start before its first wave
        // with code; the build phase of that wave would.
        if (!menu()->start_button && wave_code_ready(row_.level, row_.wave)) menu()->create_start_game_button();
        tap(menu()->start_button);
        ASSERT_EQ(s.game_state, Phase::LevelRunning);
    }
    void start_with(int object, int room) { start_with({{object, room}}); }

    // Each room but those left out, the level played afresh in each.
    template <class Play>
    void in_every_room(const Param& p, Play play) {
        for (int room = kFirstRoom; room <= kLastRoom; ++room) {
            if (const LeftOut* k = left_out(p, room)) {
                std::printf("room %d left out: %s\n", room, k->reason);
                continue;
            }
            SCOPED_TRACE(::testing::Message() << "room " << room);
            TearDown();
            SetUp();
            play(room);
        }
    }

    // Group g's living members fall, as to a trap on their way.
    static void strike_down(int g) {
        for (int i = 1; i <= 6; ++i)
            if (gs().enemy[i] && !is_dead(i) && gs().enemy_group_id[i] == g) kill({i});
    }

    WaveRow row_;
};

class WaveEnds : public LeftAlone, public ::testing::WithParamInterface<Param> {
protected:
    WaveEnds() : LeftAlone(GetParam().row) {}

    void play(int room) {
        start_with(GetParam().object, room);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs)) << "the wave never ended: " << wave_stand();
    }
};

TEST_P(WaveEnds, InEveryRoom) {
    in_every_room(GetParam(), [this](int room) { play(room); });
}

std::string row_name(const WaveRow& r) {
    const std::string seed = r.seed == kSeed ? "" : "_seed" + std::to_string(r.seed);
    return "level" + std::to_string(r.level) + "_wave" + std::to_string(r.wave) + seed;
}

std::string param_name(const ::testing::TestParamInfo<Param>& info) {
    return row_name(info.param.row) + "_" + kObjectNames[info.param.object];
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveEnds, ::testing::ValuesIn(all_params()), param_name);

std::vector<WaveRow> split_rows() {
    std::vector<WaveRow> out;
    for (const WaveRow& row : waves())
        for (const auto& [level, wave] : kSplitWaves)
            if (row.level == level && row.wave == wave) out.push_back(row);
    return out;
}

// A split wave's row and the amulet (1 to 3) laid in the entry room.
class EntryRoomAmulet : public LeftAlone, public ::testing::WithParamInterface<std::tuple<WaveRow, int>> {
protected:
    EntryRoomAmulet() : LeftAlone(std::get<0>(GetParam())) {}

    // Once the amulet is down, the first group handed back ("Calm" again)
    // falls as to a trap on its way while the groups are still apart: only
    // the other group's own end can end the wave then.
    void play(int amulet) {
        const auto& s = gs();
        start_with(10 + amulet, 3);
        if (HasFatalFailure()) return;
        bool struck = false, apart = false;
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs, [&] {
            apart = apart || s.enemy_group_separated;
            if (struck || !s.amulet_bounds_cleared[amulet] || !s.enemy_group_separated) return;
            for (int g = 1; g <= 2 && !struck; ++g)
                for (int i = 1; i <= 6 && !struck; ++i)
                    if (s.enemy[i] && !is_dead(i) && s.enemy_group_id[i] == g && has_status(i, Status::Calm)) {
                        struck = true;
                        strike_down(g);
                    }
        })) << "the wave never ended: " << wave_stand();
        EXPECT_TRUE(apart) << "the groups never walked apart";
    }
};

TEST_P(EntryRoomAmulet, BothGroupsLetGo) { play(std::get<1>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(SplitWaves, EntryRoomAmulet,
                         ::testing::Combine(::testing::ValuesIn(split_rows()), ::testing::Range(1, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<WaveRow, int>>& info) {
                             return row_name(std::get<0>(info.param)) + "_" +
                                    kObjectNames[10 + std::get<1>(info.param)];
                         });

// Group 2 alone with each trap kind in each room: group 1 falls once it has
// left the entry room, so group 1's walk to the lord cannot end the wave in
// group 2's stead.
std::vector<Param> lone_group_params() {
    std::vector<Param> out;
    for (const WaveRow& row : split_rows())
        for (int k = 1; k <= 10; ++k) out.push_back({row, k});
    return out;
}

class LoneSecondGroup : public LeftAlone, public ::testing::WithParamInterface<Param> {
protected:
    LoneSecondGroup() : LeftAlone(GetParam().row) {}

    void play(int room) {
        const auto& s = gs();
        start_with(GetParam().object, room);
        if (HasFatalFailure()) return;
        bool struck = false, apart = false;
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs, [&] {
            apart = apart || s.enemy_group_separated;
            const int at = s.enemy_group_current_room[1];
            if (struck || !s.enemy_group_separated || at == 0 || at == 3) return;
            struck = true;
            strike_down(1);
        })) << "the wave never ended: " << wave_stand();
        EXPECT_TRUE(apart) << "the groups never walked apart";
    }
};

TEST_P(LoneSecondGroup, InEveryRoom) {
    in_every_room(GetParam(), [this](int room) { play(room); });
}

INSTANTIATE_TEST_SUITE_P(SplitWaves, LoneSecondGroup, ::testing::ValuesIn(lone_group_params()), param_name);

// A monster that falls at the entry while the group is drawn there: each
// trap kind and each amulet in the entry room, a wendigo next door. In play
// the group's leader walks on into the wendigo's room while the lure holds
// the group, and the fight breaks into the episode; here the wendigo's post
// moves to the entry room once the group is drawn, so the fight breaks in
// in every wave. It falls at once, after a few seconds, or when the fight
// brings it down; the wave must end all the same.
constexpr int kEntryRoom = layout::kEntryRoom, kNextDoor = kEntryRoom + 1;
constexpr int kWendigo = 18;
const double kFallsAfterMs[] = {0, 2000, 4000, 6000, -1};  // -1: left to the fight

std::vector<Param> entry_params() {
    std::vector<Param> out;
    for (const WaveRow& row : waves())
        for (int k = 1; k < kFirstMonster; ++k) {
            // The helicopter of level 18's last wave bombs the only trap
            // before anyone comes in: nothing is left to draw the group.
            if (row.level == 18 && row.wave == 4 && k <= 10) continue;
            out.push_back({row, k});
        }
    return out;
}

class MonsterAtTheEntry : public LeftAlone, public ::testing::WithParamInterface<Param> {
protected:
    MonsterAtTheEntry() : LeftAlone(GetParam().row) {}

    void play(double falls_after_ms) {
        auto& s = gs();
        start_with({{GetParam().object, kEntryRoom}, {kWendigo, kNextDoor}});
        if (HasFatalFailure()) return;
        bool drawn = false, drawn_at_fight = false, fought = false;
        double fight_began = 0;
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs, [&] {
            const bool fighting = s.monster_battle_parallel[1] || s.monster_battle_parallel[2];
            if (fighting && s.monster_healthbar.health.value_or(0) > 0) {
                if (!fought) {
                    fought = true;
                    drawn_at_fight = drawn;
                    fight_began = plat::now_ms();
                }
                if (falls_after_ms >= 0 && plat::now_ms() - fight_began >= falls_after_ms)
                    s.monster_healthbar.health = 0.0;
            }
            drawn = false;
            for (int i = 1; i <= 6; ++i)
                drawn = drawn || (s.enemy[i] && has_status(i, Status::Attrctd) && s.enemy_room_pos[i] == kEntryRoom);
            if (drawn && !fought) s.monster_original_room_pos = kEntryRoom;
        })) << "the wave never ended: " << wave_stand();
        EXPECT_TRUE(drawn_at_fight) << "the fight did not break into the group's episode";
    }
};

TEST_P(MonsterAtTheEntry, FallsWhileTheGroupIsDrawn) {
    for (const double ms : kFallsAfterMs) {
        SCOPED_TRACE(::testing::Message() << "the monster falls "
                                          << (ms < 0 ? "to the fight" : "after " + std::to_string(int(ms)) + " ms"));
        TearDown();
        SetUp();
        play(ms);
    }
}

INSTANTIATE_TEST_SUITE_P(EntryRoom, MonsterAtTheEntry, ::testing::ValuesIn(entry_params()), param_name);

// An amulet that breaks while its episode still runs, as a worn one does at
// the first blow of a fresh episode or under the other group's blows: each
// amulet in the entry room, its bar emptied as the group is drawn, while
// the lure still holds it, and as it closes in.
const double kBreaksAfterMs[] = {0, 500, 2500};

std::vector<Param> amulet_params() {
    std::vector<Param> out;
    for (const WaveRow& row : waves())
        for (int k = 11; k < kFirstMonster; ++k) out.push_back({row, k});
    return out;
}

class AmuletBreaksEarly : public LeftAlone, public ::testing::WithParamInterface<Param> {
protected:
    AmuletBreaksEarly() : LeftAlone(GetParam().row) {}

    void play(double breaks_after_ms) {
        const auto& s = gs();
        start_with(GetParam().object, kEntryRoom);
        if (HasFatalFailure()) return;
        double drawn_at = -1;
        EXPECT_TRUE(wave_ends_within(kWaveLimitMs, [&] {
            if (drawn_at < 0)
                for (int i = 1; i <= 6; ++i)
                    if (s.enemy[i] && has_status(i, Status::Attrctd)) drawn_at = plat::now_ms();
            auto& bar = amulet_healthbar(GetParam().object - 10);
            if (drawn_at >= 0 && plat::now_ms() - drawn_at >= breaks_after_ms && bar.health) bar.health = 0.0;
        })) << "the wave never ended: " << wave_stand();
        EXPECT_GE(drawn_at, 0) << "the amulet never drew the group";
    }
};

TEST_P(AmuletBreaksEarly, InTheEntryRoom) {
    for (const double ms : kBreaksAfterMs) {
        SCOPED_TRACE(::testing::Message() << "the amulet breaks " << ms << " ms after it drew the group");
        TearDown();
        SetUp();
        play(ms);
    }
}

INSTANTIATE_TEST_SUITE_P(EntryRoom, AmuletBreaksEarly, ::testing::ValuesIn(amulet_params()), param_name);

// A fight that starts in a room with an amulet its fighters can break: each
// amulet in the entry room and an imp next door, which meets the group
// there at the hand-over. As the fight begins the amulet is worn down to a
// blow's worth, and broken outright if no blow has reached it 1.5 s in;
// till then the monster cannot fall (a party of casters brings an imp down
// in a frame), and takes its fight on with the health it has left. The
// fight ends by its own conclusion: the group does not walk on while it is
// on, and none is on when the wave ends. The monster strikes from within its
// guard, at a visitor beside it on its floor.
constexpr int kImp = 14;
constexpr double kBrokenWithinMs = 1500;
constexpr double kShield = 1e6;

int floor_at(double y) {
    int best = 1;
    for (int f = 2; f <= layout::kFloors; ++f)
        if (std::abs(layout::kFloorWalkY[f] - y) < std::abs(layout::kFloorWalkY[best] - y)) best = f;
    return best;
}

class FightBesideAnAmulet : public LeftAlone, public ::testing::WithParamInterface<Param> {
protected:
    FightBesideAnAmulet() : LeftAlone(GetParam().row) {}
};

TEST_P(FightBesideAnAmulet, ConcludesInTheEntryRoom) {
    auto& s = gs();
    const int amulet = GetParam().object - 10;
    start_with({{GetParam().object, kEntryRoom}, {kImp, kNextDoor}});
    if (HasFatalFailure()) return;
    bool fought = false, was_fighting = false, broke_in_fight = false, shielded = false;
    double fight_began = 0;
    int fights = 0, blows = 0;
    std::array<Opt<double>, 7> hp{};
    std::vector<std::string> faults;
    const auto fault = [&faults](std::string what) {
        if (faults.size() < 5) faults.push_back(what + " at " + std::to_string(int(plat::now_ms())) + " ms");
    };
    const bool ended = wave_ends_within(kWaveLimitMs, [&] {
        const bool fighting = s.monster_battle_parallel[1] || s.monster_battle_parallel[2];
        if (fighting && !was_fighting) ++fights;
        auto& bar = amulet_healthbar(amulet);
        Opt<double>& monster = s.monster_healthbar.health;
        if (fighting && !fought) {
            fought = true;
            fight_began = plat::now_ms();
            if (bar.health.value_or(0) > 1) bar.health = 1.0;
            if (monster) {
                *monster += kShield;
                shielded = true;
            }
        }
        if (shielded && s.amulet_bounds_cleared[amulet]) {
            shielded = false;
            if (monster) *monster = std::max(1.0, *monster - kShield);
        }
        if (fighting && bar.health.value_or(0) > 0 && plat::now_ms() - fight_began >= kBrokenWithinMs)
            bar.health = 0.0;
        if (!broke_in_fight && s.amulet_bounds_cleared[amulet] && (fighting || was_fighting)) broke_in_fight = true;
        was_fighting = fighting;

        for (int g = 1; g <= 2; ++g)
            if (s.monster_battle_parallel[g] && s.enemy_action_parallel[g] && (g == 1 || s.enemy_group_separated))
                fault("group " + std::to_string(g) + " walks on while its fight is on");

        // The monster's blows: a visitor's health down by the monster's strength.
        const Ref& m = s.monster.sprite;
        const int k = s.monster.kind ? monster_kind_index(*s.monster.kind) : 0;
        const double atk = k && s.monster_ATK[k] > 0 ? s.monster_ATK[k] : 60;
        for (int i = 1; i <= 6; ++i) {
            const Opt<double> now = s.enemy[i] ? s.enemy_currentHP[i] : Opt<double>{};
            if (m && k && fighting && now && hp[i] && std::abs(*hp[i] - *now - atk) < 1e-9) {
                ++blows;
                const int room = s.enemy_room_pos[i].value_or(0);
                const Ref& o = s.enemy[i];
                if (layout::floor_of(room) != floor_at(m->y) || floor_at(o->y) != floor_at(m->y))
                    fault("visitor " + std::to_string(i) + " in room " + std::to_string(room) +
                          " hit from another floor");
                else if (std::abs(o->x - m->x) > MonsterFight::kMonsterReach + 1)
                    fault("visitor " + std::to_string(i) + " hit from " + std::to_string(int(std::abs(o->x - m->x))) +
                          " away");
                else if (const int from = layout::room_at(floor_at(m->y), m->x);
                         !MonsterFight::guards(s.monster.kind, s.monster_original_room_pos.value_or(0), from))
                    fault("visitor " + std::to_string(i) + " hit from room " + std::to_string(from) +
                          ", which the monster does not guard");
            }
            hp[i] = now;
        }
    });
    EXPECT_TRUE(ended) << "the wave never ended: " << wave_stand();
    ASSERT_TRUE(fought) << "no fight began";
    EXPECT_TRUE(broke_in_fight) << "the amulet did not break in the fight";
    EXPECT_FALSE(s.monster_battle_parallel[1] || s.monster_battle_parallel[2])
        << "a fight still on as the wave ended: " << wave_stand();
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    std::printf("%d fight(s), %d blow(s) of the monster, %s at %.0f ms\n", fights, blows, to_string(s.game_state).c_str(), plat::now_ms());
}

INSTANTIATE_TEST_SUITE_P(EntryRoom, FightBesideAnAmulet, ::testing::ValuesIn(amulet_params()), param_name);

}  // namespace
}  // namespace castle::testing
