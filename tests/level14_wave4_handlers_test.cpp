// Level 14's wave 4 handlers: the trap and amulet reactions of the priest
// alone, the high priest alone and the pair once they have met, and of each
// group apart, timed from the arrival; each group's trap conclusion apart;
// the join's branches by who lives and whether the holy cross is spent; a
// fight at the meeting.
#include "levels/level_14/level_14_wave_4_lines.h"
#include "tests/support/level14_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level14_wave4_handlers_test {

namespace l = level_14_lines::w4;

enum Who { priest, high_priest, pair, group1, group2 };
constexpr const char* kWhoNames[] = {"the priest", "the high priest", "the pair", "group 1 apart",
                                     "group 2 apart"};
// The lines heard against a table: who, what ("{k}" visitor k's name),
// from the arrival, how long, the wrap.
struct Line {
    int who;
    const char* words;
    double from, ms, wrap;
};

class Level14Wave4HandlersTest : public Level14Test {
protected:
    // A line as it showed: who, what, when (from `t0`), how long, its wrap.
    struct Heard {
        int who;
        std::string words;
        double from, ms;
        double wrap;
    };
    void SetUp() override {
        Level14Test::SetUp();
        lines.clear();
        shown = {};
    }
    std::vector<Heard> lines;
    std::array<std::string, 3> shown{};
    void listen(double t0) {
        for (int i : {1, 2}) {
            // A fallen visitor's last words are no line of the reaction.
            const Ref t = is_dead(i) ? Ref() : gs().enemy_text[i];
            const std::string now = t ? t->text() : std::string();
            if (now == shown[static_cast<size_t>(i)]) continue;
            for (Heard& h : lines)
                if (h.who == i && h.ms < 0) h.ms = plat::now_ms() - t0 - h.from;
            if (t) lines.push_back({i, now, plat::now_ms() - t0, -1, t->wrap_width});
            shown[static_cast<size_t>(i)] = now;
        }
    }

    static int group_of(Who who) { return who == group2 ? 2 : 1; }
    // Wave 4 set up for `who`: joined with the other fallen, or apart; the
    // living stand in `room` held, to the right of `right_of`, facing left
    // (the pair's priest right: he takes the high priest's way as the walks
    // start).
    std::vector<int> stand_by(Who who, int room, double right_of, bool amulets) {
        std::vector<int> v;
        if (who == group1 || who == group2) {
            wave_4_apart(16, 18, amulets);
            v = {group_of(who)};
        } else {
            wave_4_joined(amulets);
            if (who == priest) kill({1});
            if (who == high_priest) kill({2});
            plat::step_frame();
            for (int i : {1, 2})
                if (!is_dead(i)) v.push_back(i);
        }
        put_in(room, v, group_of(who));
        for (int i : v) {
            gs().enemy[i]->x = right_of + 40 + 20 * i;
            set_facing(i, -1);
        }
        if (who == pair) set_facing(2, +1);
        return v;
    }
    // The approach from the lure until all attack: when they were lured,
    // set off and arrived, and when they attack; lines heard from the arrival.
    struct Approach {
        double lured = -1, arrived = -1, attack = -1;
        std::array<double, 3> x0{}, set_off{-1, -1, -1};
    };
    Approach watch(const std::vector<int>& who) {
        auto& s = gs();
        Approach a;
        for (int i : who) a.x0[static_cast<size_t>(i)] = s.enemy[i]->x;
        if (!run_until([&] { return has_status(who[0], Status::Attrctd); }, 500)) return a;
        a.lured = plat::now_ms();
        run_until(
            [&] {
                for (int i : who)
                    if (a.set_off[static_cast<size_t>(i)] < 0 && s.enemy[i]->x != a.x0[static_cast<size_t>(i)])
                        a.set_off[static_cast<size_t>(i)] = plat::now_ms();
                a.arrived = call_time(CallName::ApproachArrived);
                if (a.arrived >= 0) listen(a.arrived);
                for (int i : who)
                    if (s.enemy[i]->sequence() != "attack") return false;
                a.attack = plat::now_ms();
                return true;
            },
            30000);
        if (a.arrived >= 0) listen(a.arrived);
        return a;
    }
    // The wait (the high priest alone sets off sooner), the pace to the near
    // edge of the one who starts the episode, and where each ends facing
    // which way: a pair's high priest crosses to the far edge and turns.
    void expect_approach(const Approach& a, Who who, const std::vector<int>& v, double left, double right) {
        ASSERT_GE(a.attack, 0) << "never attacks";
        ASSERT_GE(a.arrived, 0);
        const double lure = who == high_priest ? 500 : 1000;
        for (int i : v) EXPECT_NEAR(a.set_off[static_cast<size_t>(i)] - a.lured, lure, 40) << "visitor " << i;
        const int last = v.back();
        EXPECT_NEAR(a.arrived - a.set_off[static_cast<size_t>(last)],
                    std::abs(a.x0[static_cast<size_t>(last)] - right) / 0.05, 40);
        auto& s = gs();
        if (who == pair) {
            EXPECT_NEAR(s.enemy[1]->x, left, 0.5) << "the high priest crosses to the far edge";
            EXPECT_EQ(facing(1), +1) << "and faces back";
            EXPECT_NEAR(s.enemy[2]->x, right, 0.5);
            EXPECT_EQ(facing(2), -1) << "the priest took the high priest's way";
        } else {
            EXPECT_NEAR(s.enemy[last]->x, right, 0.5);
            EXPECT_EQ(facing(last), -1);
        }
    }
    using Line = level14_wave4_handlers_test::Line;
    void expect_lines(const std::vector<Line>& said) {
        EXPECT_EQ(lines.size(), said.size()) << heard_lines();
        for (size_t k = 0; k < std::min(lines.size(), said.size()); ++k) {
            const Line& e = said[k];
            EXPECT_EQ(lines[k].who, e.who) << k;
            EXPECT_EQ(lines[k].words, script::with_names(e.words)) << k;
            EXPECT_NEAR(lines[k].from, e.from, 40) << e.words;
            EXPECT_NEAR(lines[k].ms, e.ms, 40) << e.words;
            EXPECT_EQ(lines[k].wrap, e.wrap) << e.words;
        }
    }

    std::string heard_lines() const {
        std::string out;
        for (const Heard& h : lines)
            out += "\n  " + std::to_string(h.who) + " \"" + h.words + "\" at " + std::to_string(h.from) + " for " +
                   std::to_string(h.ms);
        return out;
    }

};

// Tables of the trap reactions, joined by who lives and apart by group;
// by the trap's case: the wait before the walk, where each ends facing
// which way, the lines with their lengths and wraps, the door, the trap,
// its room and the fight, all from the arrival of the walker that starts
// the episode.
namespace trap_reactions_of_the_priest_the_high_priest_the_pair_and_each_group {

constexpr double w = 240;
struct Case {
    Who who;
    bool harvest, later;
    double door, trap, room, fight;  // -1: never
    std::vector<Line> said;
};
const Case cases[] = {
    {priest, false, false, 0, 3500, 4500, 4500, {{2, l::kMercy, 0, 3500, w}}},
    {priest, false, true, 0, 3500, 4500, 4500, {{2, l::kSpareMe, 0, 3500, 0}}},
    {priest, true, false, 3500, -1, -1, 7000, {{2, l::kPlease, 0, 3500, 0}, {2, l::kOpenTheDoor, 3500, 3500, 0}}},
    {priest, true, true, 0, -1, -1, 3500, {{2, l::kOpenTheDoor, 0, 3500, 0}}},
    {high_priest, false, false, 0, 3500, 4500, 4500, {{1, l::kTrinity, 0, 3500, w}}},
    {high_priest, false, true, 0, 4500, 5500, 5500, {{1, l::kGodHelps, 1000, 3500, w}}},
    {high_priest, true, false, 0, -1, -1, 3500, {{1, l::kProtest, 0, 3500, 0}}},
    {high_priest, true, true, 0, -1, -1, 4500, {{1, l::kSigh, 1000, 3500, 0}}},
    {pair, false, false, 0, 7000, 11500, 11500,
     {{2, l::kDoorShut, 0, 3500, 0}, {1, l::kTrustGod, 3500, 3500, 0}, {1, l::kPray, 8000, 3500, 0}}},
    {pair, false, true, 0, 4500, 5500, 5500, {{2, l::kHelp, 1000, 3500, 0}}},
    {pair, true, false, 3500, -1, -1, 7000, {{2, l::kBeg, 0, 3500, 0}, {1, l::kReassure, 3500, 3500, 0}}},
    {pair, true, true, 0, -1, -1, 5500, {{2, l::kScream, 1000, 3500, 0}}},
    {group1, false, false, 0, 3500, 4500, 4500, {{1, l::kTrinity, 0, 3500, w}}},
    {group1, false, true, 0, 4500, 5500, 5500, {{1, l::kGodHelps, 1000, 3500, w}}},
    {group1, true, false, 3500, -1, -1, 7000, {{1, l::kHorror, 0, 3500, 0}, {1, l::kProtest, 3500, 3500, 0}}},
    {group1, true, true, 0, -1, -1, 4500, {{1, l::kSigh, 1000, 3500, 0}}},
    // Group 2's priest calls the high priest (visitor 1) by his name.
    {group2, false, false, 0, 3500, 4500, 4500, {{2, "{1}! Help me, please!", 0, 3500, 0}}},
    {group2, false, true, 0, 4500, 5500, 5500, {{2, l::kNotAgain, 1000, 3500, 0}}},
    {group2, true, false, 3500, -1, -1, 7000, {{2, l::kPlease, 0, 3500, w}, {2, l::kOpenTheDoor, 3500, 3500, 0}}},
    {group2, true, true, 0, -1, -1, 4500, {{2, l::kOpenTheDoor, 1000, 3500, 0}}},
};

class Level14Wave4HandlersTrapReactionsOfThePriestTheHighPriestThePairAndEachGroup : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave4HandlersTrapReactionsOfThePriestTheHighPriestThePairAndEachGroup, Case) {
    const Case& c = GetParam();
    // The group whose door shuts and whose records count.
    const int g = group_of(c.who);
    const double mid = (layout::room_left(12) + layout::room_right(12)) / 2;
    const std::vector<int> who = stand_by(c.who, 12, mid + 20, false);
    auto& s = gs();
    auto& records = g == 2 ? s.trap_triggered_group2 : s.trap_triggered;
    if (c.later) (c.harvest ? records[10] : records[1]) = true;
    record_calls();
    build_trap(1, 12, c.harvest ? "blood_harvest_transformed" : "death_spike");
    const plat::Bounds trap = s.trap[1].image->bounds();
    const Approach a = watch(who);
    expect_approach(a, c.who, who, trap.xMin, trap.xMax);
    if (HasFatalFailure()) return;
    expect_lines(c.said);
    auto at = [&](const CallQuery& call) {
        const double t = call_time(call);
        return t < 0 ? -1 : t - a.arrived;
    };
    EXPECT_NEAR(at({CallName::CloseDoor, {double(g)}}), c.door, 40);
    EXPECT_EQ(call_count(CallName::CloseDoor), 1);
    EXPECT_NEAR(at(CallName::CreateTrap), c.trap, 40);
    EXPECT_NEAR(at(CallName::CreateTrapRoom), c.room, 40);
    EXPECT_NEAR(a.attack - a.arrived, c.fight, 40);
    EXPECT_EQ(records[10], c.harvest) << "the first harvest is marked seen";
    if (g == 2) {
        EXPECT_FALSE(s.trap_triggered[10]) << "in group 2's records only";
    }
    for (int i : who) EXPECT_EQ(s.enemy_status[i], Status::Attrctd);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersTrapReactionsOfThePriestTheHighPriestThePairAndEachGroup, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(kWhoNames[c.who]) + (c.later ? ", later " : ", first ") +
                 (c.harvest ? "blood harvest" : "trap")));
    });

}  // namespace trap_reactions_of_the_priest_the_high_priest_the_pair_and_each_group

// The amulet reactions, joined by who lives and apart by group, at the
// first amulet and at another: the same approach as to a trap, then the
// lines and the attack.
namespace amulet_reactions_of_the_priest_the_high_priest_the_pair_and_each_group {

constexpr double w = 240;
struct Case {
    Who who;
    bool later;
    double attack;
    std::vector<Line> said;
};
const Case cases[] = {
    {priest, false, 3500, {{2, l::kIsThisIt, 0, 3500, 0}}},
    {priest, true, 3500, {{2, l::kAnotherOne, 0, 3500, w}}},
    {high_priest, false, 3500, {{1, l::kFoundIt, 0, 3500, 0}}},
    {high_priest, true, 3500, {{1, l::kFoundAnother, 0, 3500, 0}}},
    {pair, false, 7000, {{1, l::kLookAmulet, 0, 3500, w}, {2, l::kIWill, 3500, 3500, 0}}},
    {pair, true, 3500, {{2, l::kWeaken, 0, 3500, w}}},
    {group1, false, 3500, {{1, l::kFoundIt, 0, 3500, 0}}},
    {group1, true, 3500, {{1, l::kFoundAnother, 0, 3500, 0}}},
    {group2, false, 3500, {{2, l::kIsThisIt, 0, 3500, 0}}},
    {group2, true, 3500, {{2, l::kAnotherOne, 0, 3500, w}}},
};

class Level14Wave4HandlersAmuletReactionsOfThePriestTheHighPriestThePairAndEachGroup : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave4HandlersAmuletReactionsOfThePriestTheHighPriestThePairAndEachGroup, Case) {
    const Case& c = GetParam();
    // At the amulet of destruction, in room 6.
    const std::vector<int> who = stand_by(c.who, 6, 0, true);
    auto& s = gs();
    const auto& bounds = s.amulet_destruction_contentbounds;
    ASSERT_TRUE(bounds[1] && bounds[2]);
    for (int i : who) s.enemy[i]->x = *bounds[2] + 40 + 20 * i;
    // Another amulet: one of the others has fallen.
    if (c.later) s.amulet_bounds_cleared[3] = true;
    record_calls();
    const Approach a = watch(who);
    expect_approach(a, c.who, who, *bounds[1], *bounds[2]);
    if (HasFatalFailure()) return;
    expect_lines(c.said);
    EXPECT_NEAR(a.attack - a.arrived, c.attack, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersAmuletReactionsOfThePriestTheHighPriestThePairAndEachGroup, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(kWhoNames[c.who]) + (c.later ? ", another amulet" : ", the first amulet")));
    });

}  // namespace amulet_reactions_of_the_priest_the_high_priest_the_pair_and_each_group

// Each group's trap conclusion apart, first and later: "Rlved" while it
// speaks its line (a longer, wrapped one for the priest's first), then
// "Calm" and on; the group's own record of a first conclusion.
namespace group_trap_conclusions_apart_first_and_later {

struct Case {
    int g;
    bool later;
    const char* words;
    double ms, wrap;
};
const Case cases[] = {{1, false, l::kGroupSigh, 3500, 0}, {1, true, l::kGroan, 3500, 0},
                      {2, false, l::kFearForLife, 5500, 240}, {2, true, l::kMoan, 3500, 0}};

class Level14Wave4HandlersGroupTrapConclusionsApartFirstAndLater : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave4HandlersGroupTrapConclusionsApartFirstAndLater, Case) {
    const Case& c = GetParam();
    wave_4_apart(16, 18);
    auto& s = gs();
    put_in(12, {c.g}, c.g);
    s.enemy_status[c.g] = Status::Attrctd;
    groups::mark_first_trap_talk(c.g, c.later);
    tell(News::trap_fallen, c.g);
    plat::step_frame();
    const double t0 = plat::now_ms();
    EXPECT_EQ(s.enemy_status[c.g], Status::Relieved);
    ASSERT_TRUE(run_until(
        [&] {
            listen(t0);
            return has_status(c.g, Status::Calm);
        },
        8000));
    listen(t0);
    ASSERT_EQ(lines.size(), 1u) << heard_lines();
    EXPECT_EQ(lines[0].who, c.g);
    EXPECT_EQ(lines[0].words, c.words);
    EXPECT_NEAR(lines[0].ms, c.ms, 40);
    EXPECT_EQ(lines[0].wrap, c.wrap);
    EXPECT_TRUE(s.had_first_trap_talk[c.g]);
    EXPECT_FALSE(s.had_first_trap_talk[3 - c.g]) << "the other group's record";
    EXPECT_TRUE(s.enemy_group_separated);
    const double x = s.enemy[c.g]->x;
    run_ms(3000);
    EXPECT_NE(s.enemy[c.g]->x, x) << "on its way";
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersGroupTrapConclusionsApartFirstAndLater, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("group " + std::to_string(c.g) + (c.later ? " later" : " first")));
    });

}  // namespace group_trap_conclusions_apart_first_and_later

// The monster's fight over: the joined pair, both alive, talk (the high
// priest walks up at 0.08 a ms, turned about for the talk and back after); a survivor whose partner fell elsewhere walks on at
// once, turned by the room; a group apart says its line first.
namespace monster_conclusions_of_the_pair_a_survivor_and_each_group {

constexpr double w = 240;
struct Case {
    const char* name;
    Who who;
    int room;
    int facing;  // the speaker's (or survivor's) as it walks on
    std::vector<Line> said;
};
const Case cases[] = {
    {"the pair", pair, 7, -1, {{2, l::kNearlyKilled, 0, 3500, w}, {1, l::kNonsense, 3500, 3500, w}}},
    {"the high priest in room 10", high_priest, 10, +1, {}},
    {"the priest in room 15", priest, 15, -1, {}},
    {"the high priest in room 7", high_priest, 7, -1, {}},
    {"group 1 apart", group1, 7, -1, {{1, l::kBless, 0, 3500, 0}}},
    {"group 2 apart", group2, 7, -1, {{2, l::kNearlyDead, 0, 3500, w}}},
};

class Level14Wave4HandlersMonsterConclusionsOfThePairASurvivorAndEachGroup : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Level14Wave4HandlersMonsterConclusionsOfThePairASurvivorAndEachGroup, Case) {
    const Case& c = GetParam();
    const std::vector<int> who = stand_by(c.who, c.room, (layout::room_left(c.room) + 20), false);
    auto& s = gs();
    const int g = group_of(c.who);
    // The fallen partner lies in another room.
    for (int i : {1, 2})
        if (is_dead(i)) s.enemy_room_pos[i] = c.room == 7 ? 8 : 7;
    set_facing(who[0], -1);
    if (c.who == pair) {
        set_facing(2, +1);
        s.enemy[2]->x = s.enemy[1]->x + 150;
    }
    const double x1 = s.enemy[who[0]]->x;
    const double target = s.enemy[2]->bounds().xMin;
    for (int i : who) s.enemy_status[i] = Status::Panic;
    tell(News::battle_ended, g);
    plat::step_frame();
    const double t0 = plat::now_ms();
    if (c.who == pair) {
        EXPECT_EQ(s.enemy_status[1], Status::Relieved);
        EXPECT_EQ(s.enemy_status[2], Status::Relieved);
    }
    double arrived = -1;
    ASSERT_TRUE(run_until(
        [&] {
            listen(t0);
            if (arrived < 0 && c.who == pair && s.enemy[1]->x == target) arrived = plat::now_ms() - t0;
            for (int i : who)
                if (!has_status(i, Status::Calm)) return false;
            return true;
        },
        12000))
        << heard_lines();
    listen(t0);
    std::vector<Line> said = c.said;
    if (c.who == pair) {
        // The talk begins at the arrival.
        EXPECT_NEAR(arrived, std::abs(target - x1) / 0.08, 40);
        for (Line& e : said) e.from += arrived;
    }
    expect_lines(said);
    EXPECT_EQ(facing(who[0]), c.facing);
    const double x = s.enemy[who[0]]->x;
    run_ms(3000);
    EXPECT_NE(s.enemy[who[0]]->x, x) << "on its way";
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersMonsterConclusionsOfThePairASurvivorAndEachGroup, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.name));
    });

}  // namespace monster_conclusions_of_the_pair_a_survivor_and_each_group

// The join by who lives and whether the cross is spent: the run to the
// priest (0.1 a ms), standing to his face or kneeling at his body, and
// what follows: the two lines on the priest's slot, the cross at once,
// or one mourning line on the high priest's.
namespace the_join_runs_to_the_priest_and_talks_revives_or_mourns {

enum Branch { both_alive, revival, mourning };

class Level14Wave4HandlersTheJoinRunsToThePriestAndTalksRevivesOrMourns : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<Branch> {};

TEST_P(Level14Wave4HandlersTheJoinRunsToThePriestAndTalksRevivesOrMourns, Case) {
    Branch b = GetParam();
    const char* names[] = {"both alive", "the cross unused", "the cross spent"};
    SCOPED_TRACE(names[b]);
    // Apart until the test lets them meet.
    wave_4_apart(7, 8);
    auto& s = gs();
    set_facing(1, +1);
    set_facing(2, -1);
    if (b != both_alive) {
        // His body lies facing the high priest, who runs the other way.
        kill({2});
        plat::step_frame();
        ASSERT_EQ(s.enemy_number, 1);
    }
    s.enemy_room_pos[2] = 7;
    s.enemy[1]->x = 790;
    s.enemy[2]->x = 960;
    if (b == mourning) scenario()->resurrection_latch = true;
    const double point = s.enemy[2]->bounds().xMin;
    const double run_ms_expected = std::abs(point - s.enemy[1]->x) / 0.1;
    groups::place(1, 7);
    groups::place(2, 7);
    groups::may_join(true);
    plat::step_frame();
    ASSERT_FALSE(s.enemy_group_separated);
    const double t0 = plat::now_ms();
    EXPECT_EQ(s.enemy_status[1], Status::Regrouped);
    EXPECT_EQ(s.enemy_alive_in_group[1], b == both_alive ? 2 : 1) << "a dead priest is not counted in";
    if (b == both_alive) {
        EXPECT_EQ(s.enemy_status[2], Status::Regrouped);
    }
    double arrived = -1;
    std::string pose;
    ASSERT_TRUE(run_until(
        [&] {
            listen(t0);
            if (arrived < 0 && s.enemy[1]->x == point) {
                arrived = plat::now_ms() - t0;
                plat::step_frame();
                pose = s.enemy[1]->sequence() + " " + std::to_string(s.enemy[1]->frame());
            }
            return arrived >= 0 && !lines.empty();
        },
        5000));
    EXPECT_NEAR(arrived, run_ms_expected, 40);
    if (b == both_alive) {
        EXPECT_EQ(pose.substr(0, 7), "standby");
        EXPECT_EQ(facing(1), +1) << "face to face";
        EXPECT_EQ(facing(2), -1);
        ASSERT_TRUE(run_until(
            [&] {
                listen(t0);
                EXPECT_TRUE(!s.enemy_text[2] || plat::timer_pending(s.enemy_timer[2])) << "on the priest's slot";
                return has_status(1, Status::Calm);
            },
            10000));
        listen(t0);
        ASSERT_EQ(lines.size(), 2u) << heard_lines();
        EXPECT_EQ(lines[0].words, l::kFoundYou);
        EXPECT_EQ(lines[1].words, l::kStayTogether);
        for (const Heard& h : lines) {
            EXPECT_NEAR(h.ms, 3500, 40) << h.words;
            EXPECT_EQ(h.wrap, 240) << h.words;
        }
        EXPECT_EQ(s.enemy_status[2], Status::Calm);
        EXPECT_EQ(facing(2), facing(1));
        EXPECT_EQ(s.enemy_alive_in_group[2], 0);
        const double x = s.enemy[1]->x;
        run_ms(3000);
        EXPECT_NE(s.enemy[1]->x, x) << "on as one";
        return;
    }
    // At the body he kneels, turned the way the body lies.
    EXPECT_EQ(pose, "dead 7");
    EXPECT_EQ(facing(1), -1);
    EXPECT_NEAR(lines[0].from, 0, 40) << "the first line does not wait for the run";
    if (b == revival) {
        EXPECT_EQ(lines[0].words, l::kUseCross);
        ASSERT_TRUE(run_until([&] { return s.enemy_status[2] == Status::Panic; }, 12000));
        EXPECT_EQ(s.enemy_alive_in_group[1], 2);
        EXPECT_EQ(s.enemy_number, 2);
        ASSERT_TRUE(run_until([&] { return scenario()->resurrection_latch; }, 16000));
        EXPECT_EQ(s.enemy_status[1], Status::Calm);
        return;
    }
    const std::string mourned = script::with_names(l::kApologyBury);
    EXPECT_EQ(lines[0].words, mourned);
    EXPECT_EQ(lines[0].wrap, 240);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1])) << "on the high priest's slot";
    ASSERT_TRUE(run_until(
        [&] {
            listen(t0);
            return has_status(1, Status::Calm);
        },
        5000));
    listen(t0);
    ASSERT_EQ(lines.size(), 1u) << heard_lines();
    EXPECT_NEAR(lines[0].ms, 3500, 40);
    EXPECT_FALSE(s.enemy_room_pos[2]) << "mourned once";
    EXPECT_EQ(s.enemy[1]->sequence(), "dead") << "kneeling until he walks";
    EXPECT_FALSE(scenario()->revive_effect);
    EXPECT_EQ(s.enemy_number, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersTheJoinRunsToThePriestAndTalksRevivesOrMourns, ::testing::Values(both_alive, revival, mourning),
    ([](const ::testing::TestParamInfo<Branch>& info) {
        Branch b = info.param;
        const char* names[] = {"both alive", "the cross unused", "the cross spent"};
        return row_name(info, case_name(names[b]));
    }));

}  // namespace the_join_runs_to_the_priest_and_talks_revives_or_mourns

// A fight at the meeting: the priest's fight outlasts the join and its end
// is answered by the pair's talk; the high priest's fight beside the
// priest's body holds the join, which then takes up the cross once.
namespace a_fight_at_the_meeting_ends_in_the_pairs_talk_or_the_cross {

class Level14Wave4HandlersAFightAtTheMeetingEndsInThePairsTalkOrTheCross : public Level14Wave4HandlersTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level14Wave4HandlersAFightAtTheMeetingEndsInThePairsTalkOrTheCross, Case) {
    int fighting = GetParam();
    wave_4_apart(7, 8);
    auto& s = gs();
    if (fighting == 1) {
        kill({2});
        plat::step_frame();
    }
    s.enemy[2]->x = s.enemy[1]->x + 100;
    s.enemy[2]->y = s.enemy[1]->y;
    s.enemy_room_pos[2] = 7;
    groups::fight_begins(fighting);
    s.enemy_status[fighting] = Status::Panic;
    groups::place(2, 7);
    groups::may_join(true);
    plat::step_frame();
    if (fighting == 2) {
        ASSERT_FALSE(s.enemy_group_separated) << "the bookkeeping of the join";
    } else {
        run_ms(1000);
        EXPECT_TRUE(s.enemy_group_separated) << "no join while the high priest fights";
    }
    const double t0 = plat::now_ms();
    groups::fight_ends(fighting);
    tell(News::battle_ended, fighting);
    groups::may_join(true);
    ASSERT_TRUE(run_until(
        [&] {
            listen(t0);
            return fighting == 2 ? has_status(1, Status::Calm) && has_status(2, Status::Calm)
                                 : scenario()->resurrection_latch;
        },
        30000))
        << heard_lines();
    listen(t0);
    EXPECT_FALSE(s.enemy_group_separated);
    if (fighting == 2) {
        ASSERT_EQ(lines.size(), 2u) << heard_lines();
        EXPECT_EQ(lines[0].words, l::kNearlyKilled);
        EXPECT_EQ(lines[1].words, l::kNonsense);
        const double x = s.enemy[1]->x;
        run_ms(3000);
        EXPECT_NE(s.enemy[1]->x, x) << "on as one";
    } else {
        size_t used = 0;
        for (const Heard& h : lines) used += h.words == l::kUseCross;
        EXPECT_EQ(used, 1u) << heard_lines();
        EXPECT_EQ(s.enemy_number, 2);
        EXPECT_EQ(s.enemy_alive_in_group[1], 2);
        EXPECT_EQ(s.enemy_status[2], Status::Calm);
    }
    EXPECT_EQ(s.enemy_group_id[2], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level14Wave4HandlersTest, Level14Wave4HandlersAFightAtTheMeetingEndsInThePairsTalkOrTheCross, ::testing::Values(2, 1),
    [](const ::testing::TestParamInfo<int>& info) {
        int fighting = info.param;
        return row_name(info, case_name(fighting == 2 ? "the priest fights" : "the high priest fights by the body"));
    });

}  // namespace a_fight_at_the_meeting_ends_in_the_pairs_talk_or_the_cross

}  // namespace
}  // namespace castle::testing
