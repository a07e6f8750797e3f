// Level 2's one-group set-ups and intros: what each wave's visitors are
// (statistics, rewards, kinds and looks the kill animations know), and the
// intro's end state, the same whether it runs out or is skipped at any
// moment.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "combat/kill_sheet_table.h"
#include "levels/level_2/level_2_lines.h"
#include "rules/visitor_rules.h"
#include "tests/support/level2_fixture.h"
#include "tests/support/case_name.h"

namespace castle::testing {
namespace level2_setup_test {

namespace lines = level_2_lines;
constexpr const char* kSheets = "assets/graphics/gameplay/enemy_spritesheets/";

struct VisitorRow {
    const char* kind;
    double hp, atk;
    std::vector<Personality> personalities;
    // Sheet by look.
    std::map<int, std::string> sheets;
    int group = 1;
};
struct WaveRow {
    int wave;
    std::vector<VisitorRow> visitors;
    // What the player's spells do to each of them.
    double wrath = 0.15, shock = 0.08, paralyzer = 5000;
};

const std::vector<Personality> kAllFive = {Personality::Curious, Personality::Brave, Personality::Coward, Personality::Joker, Personality::Paranoid};
const std::map<int, std::string> kTouristMale = {{1, "tourist/tourist_male_type_a.png"},
                                                 {2, "tourist/tourist_male_type_b.png"}};
const std::map<int, std::string> kTouristFemale = {{1, "tourist/tourist_female_type_a.png"},
                                                   {2, "tourist/tourist_female_type_b.png"}};
const std::vector<Personality> kParents = {Personality::Curious, Personality::Brave, Personality::Coward, Personality::Joker};
std::map<int, std::string> kFamily(const std::string& who) {
    return {{1, "family/" + who + "_type_a.png"}, {2, "family/" + who + "_type_b.png"},
            {3, "family/" + who + "_type_c.png"}};
}
const WaveRow kSetups[] = {
    {1,
     {{"tourist_male", 1100, 45, {Personality::Curious, Personality::Brave, Personality::Joker}, kTouristMale},
      {"tourist_male", 1250, 60, {Personality::Brave, Personality::Joker, Personality::Coward}, kTouristMale},
      {"tourist_female", 950, 40, {Personality::Coward, Personality::Curious, Personality::Paranoid}, kTouristFemale}}},
    {2,
     {{"father", 1600, 70, kParents, kFamily("father")},
      {"mother", 1350, 55, kParents, kFamily("mother")},
      {"fatboy", 1800, 80, {Personality::Curious, Personality::Joker}, {{1, "family/fatboy.png"}}, 2}},
     0.14,
     0.07,
     4500},
    {3,
     {{"hunter",
       1400,
       80,
       kAllFive,
       {{1, "hunter/hunter_type_a.png"}, {2, "hunter/hunter_type_b.png"}, {3, "hunter/hunter_type_c.png"}}},
      {"dog", 1000, 70, {Personality::Brave}, {{1, "dog/dog.png"}}}}},
    {4,
     {{"noble_male", 1600, 40, {Personality::Curious}, {{1, "noble/noble_male_type_a.png"}}},
      {"noble_female", 1150, 50, kAllFive, {{1, "noble/noble_female.png"}}}}},
};

// Every visitor of the four waves as the set-up makes it, over a dozen
// seeds: its statistics, rewards and spells taken, no magic of its own, a
// kind and look that every trap kill knows (so a body is left), and its
// sheet the look's. The two men of the film wear different looks.
namespace each_set_up_makes_its_visitors_with_kinds_and_looks_the_kills_know {

class Level2EachSetUpMakesItsVisitorsWithKindsAndLooksTheKillsKnow
    : public Level2Test, public ::testing::WithParamInterface<WaveRow> {};

// A wave's dozen seeds, each from a fresh level: the looks and characters
// seen over them all are checked at the end.
TEST_P(Level2EachSetUpMakesItsVisitorsWithKindsAndLooksTheKillsKnow, Case) {
    const WaveRow& row = GetParam();
    std::vector<std::set<int>> looks(row.visitors.size());
    std::vector<std::set<std::string>> characters(row.visitors.size());
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("wave " + std::to_string(row.wave) + " seed " + std::to_string(seed));
        TearDown();
        SetUp();
        plat::seed_random(seed);
        enter();
        const double magic = gs().magic_blood;
        start_wave(row.wave);
        auto& s = gs();
        const int n = static_cast<int>(row.visitors.size());
        ASSERT_EQ(s.scenario, wave_scenario(row.wave));
        EXPECT_EQ(s.enemy_number, n);
        for (int g = 1; g <= 2; ++g) {
            const auto in_g = std::count_if(row.visitors.begin(), row.visitors.end(),
                                            [g](const VisitorRow& v) { return v.group == g; });
            if (in_g) {
                EXPECT_EQ(s.enemy_alive_in_group[g], in_g) << "group " << g;
            }
        }
        EXPECT_EQ(s.magic_blood, magic);
        for (int i = 1; i <= n; ++i) {
            const VisitorRow& v = row.visitors[static_cast<size_t>(i - 1)];
            SCOPED_TRACE("visitor " + std::to_string(i));
            ASSERT_TRUE(s.enemy[i]);
            EXPECT_EQ(s.enemy_healthpointmax[i], v.hp);
            EXPECT_EQ(s.enemy_ATK[i], v.atk);
            EXPECT_EQ(s.enemy_gold[i], 110.0);
            EXPECT_EQ(s.enemy_blood[i], 30.0);
            EXPECT_FALSE(s.enemy_magicpointmax[i]);
            EXPECT_FALSE(s.enemy_magicbar[i]);
            EXPECT_FALSE(s.enemy_skill_type[i]);
            EXPECT_EQ(s.enemy_wrath_damage[i], row.wrath);
            EXPECT_EQ(s.enemy_shock_damage[i], row.shock);
            EXPECT_EQ(s.enemy_paralyzer_time[i], row.paralyzer);
            EXPECT_EQ(s.enemy_slash_chance[i], 4.0);
            EXPECT_EQ(s.enemy_group_id[i], v.group);
            EXPECT_EQ(s.enemy_status[i], Status::Calm);
            EXPECT_EQ(s.enemy_sprite_name[i], v.kind);
            const int look = s.enemy_sprite_type[i].value_or(0);
            ASSERT_TRUE(v.sheets.count(look)) << look;
            EXPECT_EQ(s.enemy[i]->image, kSheets + v.sheets.at(look));
            for (const char* trap : {"gas_room", "killer_pendulum", "death_by_water", "needles_rain", "heat_of_demon"})
                EXPECT_TRUE(kill_animation(parse_word<TrapKind>(trap), s.enemy_sprite_name[i], look)) << trap;
            looks[static_cast<size_t>(i - 1)].insert(look);
            characters[static_cast<size_t>(i - 1)].insert(to_string(s.enemy_personality[i], ""));
        }
        if (row.wave == 1) {
            EXPECT_NE(s.enemy_sprite_type[1], s.enemy_sprite_type[2]);
        }
    }
    for (size_t k = 0; k < row.visitors.size(); ++k) {
        SCOPED_TRACE("wave " + std::to_string(row.wave) + " visitor " + std::to_string(k + 1));
        EXPECT_EQ(looks[k].size(), row.visitors[k].sheets.size());
        const auto& p = row.visitors[k].personalities;
        for (const std::string& c : characters[k]) EXPECT_NE(std::find(p.begin(), p.end(), parse_word<Personality>(c)), p.end()) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Level2Test, Level2EachSetUpMakesItsVisitorsWithKindsAndLooksTheKillsKnow,
                         ::testing::ValuesIn(kSetups), [](const ::testing::TestParamInfo<WaveRow>& info) {
                             return row_name(info, case_name("wave", info.param.wave));
                         });

}  // namespace each_set_up_makes_its_visitors_with_kinds_and_looks_the_kills_know

// What the hand-over leaves, whichever way the intro ended.
struct EndState {
    std::vector<double> x, y;
    std::vector<std::string> sequence, status;
    std::vector<int> facings;
    std::vector<Opt<int>> rooms;
    std::vector<double> bar_alpha;
    int group_room = 0, door_opener = 0;
    bool harvest_start = false, skip_button = true, talking = true, timers = true, taps = false;

    static EndState now(int n) {
        const auto& s = gs();
        EndState e;
        e.talking = e.timers = false;
        for (int i = 1; i <= n; ++i) {
            e.x.push_back(s.enemy[i]->x);
            e.y.push_back(s.enemy[i]->y);
            e.sequence.push_back(s.enemy[i]->sequence());
            e.status.push_back(to_string(s.enemy_status[i], ""));
            e.facings.push_back(facing(i));
            e.rooms.push_back(s.enemy_room_pos[i]);
            e.bar_alpha.push_back(s.enemy_healthbar[i] ? s.enemy_healthbar[i]->alpha : -1);
            e.talking = e.talking || bool(s.enemy_text[i]);
            e.timers = e.timers || plat::timer_pending(s.enemy_timer[i]);
            e.taps = e.taps || bool(s.enemy_uibar[i]);
        }
        e.group_room = s.enemy_group_current_room[1];
        e.door_opener = s.enemy_group_door_opener[1].value_or(0);
        e.harvest_start = s.blood_harvest_start;
        e.skip_button = bool(s.skip_button);
        return e;
    }
    bool operator==(const EndState&) const = default;
};

class Level2IntroTest : public Level2Test {
protected:
    // Wave k's intro run to its hand-over; skipped when `skip_when` first
    // holds, if it does before the intro is over. True when it was skipped.
    bool play_intro(int wave, const std::function<bool()>& skip_when, EndState& out) {
        enter();
        start_wave(wave);
        bool skipped = false;
        EXPECT_TRUE(run_until([&] {
            const auto& s = gs();
            if (!skipped && skip_when && s.skip_button && !s.screen_fader && skip_when()) {
                const plat::Bounds b = s.skip_button->bounds();
                plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
                skipped = true;
            }
            return s.blood_harvest_start && !s.screen_fader;
        }));
        out = EndState::now(n_of(wave));
        return skipped;
    }
};

// Moments of the intro at which the skip is tapped.
bool some_line_said() {
    for (int i = 1; i <= 3; ++i)
        if (gs().enemy_text[i]) return true;
    return false;
}
bool someone_climbing() {
    for (int i = 1; i <= 3; ++i)
        if (gs().enemy[i] && gs().enemy[i]->sequence() == "up") return true;
    return false;
}
bool everyone_up(int n) {
    for (int i = 1; i <= n; ++i)
        if (gs().enemy[i]->y != kGroundY) return false;
    return true;
}

// The intro runs out where the skip puts them: the controller's places and
// facings, all standing in room 3, bars shown, taps open, nothing said and
// no timer pending. A skip on the walk-in, at the first line, at a climb
// and at the last line leaves exactly that.
namespace a_skip_at_any_moment_leaves_the_intros_own_end_state {

struct Place {
    double x;
    int facing;
};
const std::map<int, std::vector<Place>> kPlaces = {
    {1, {{layout::W / 1.9, -1}, {layout::W / 2.05, -1}, {layout::W / 2.2, +1}}},
    {3, {{layout::W / 2, -1}, {layout::W / 2.2, -1}}},
    {4, {{layout::W / 2, -1}, {layout::W / 2.2, -1}}},
};
const char* const kMoments[] = {"walk-in", "first line", "a climb", "last line"};
std::function<bool()> moment_reached(int moment, int n) {
    switch (moment) {
        case 0: return [] { return true; };
        case 1: return some_line_said;
        case 2: return someone_climbing;
        default: return [n] { return everyone_up(n) && some_line_said(); };
    }
}

class Level2IntroASkipAtAnyMomentLeavesTheIntrosOwnEndState
    : public Level2IntroTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The intro played out first, then again from a fresh level with the skip.
TEST_P(Level2IntroASkipAtAnyMomentLeavesTheIntrosOwnEndState, Case) {
    const int wave = std::get<0>(GetParam());
    const int moment = std::get<1>(GetParam());
    const std::vector<Place>& at = kPlaces.at(wave);
    const int n = n_of(wave);
    EndState ran;
    play_intro(wave, {}, ran);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        EXPECT_DOUBLE_EQ(ran.x[static_cast<size_t>(i - 1)], at[static_cast<size_t>(i - 1)].x);
        EXPECT_DOUBLE_EQ(ran.y[static_cast<size_t>(i - 1)], kGroundY);
        EXPECT_EQ(ran.facings[static_cast<size_t>(i - 1)], at[static_cast<size_t>(i - 1)].facing);
        EXPECT_EQ(ran.rooms[static_cast<size_t>(i - 1)], 3);
        EXPECT_EQ(ran.bar_alpha[static_cast<size_t>(i - 1)], 1);
        EXPECT_EQ(ran.sequence[static_cast<size_t>(i - 1)], "standby");
    }
    EXPECT_EQ(ran.group_room, 3);
    EXPECT_EQ(ran.door_opener, 1);
    EXPECT_TRUE(ran.harvest_start && ran.taps);
    EXPECT_FALSE(ran.skip_button || ran.talking || ran.timers);

    TearDown();
    SetUp();
    EndState skipped;
    ASSERT_TRUE(play_intro(wave, moment_reached(moment, n), skipped));
    EXPECT_EQ(skipped, ran);
    // Nothing of the intro plays on after the hand-over.
    hold_group(n);
    run_ms(8000);
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(said(i).empty()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Level2IntroTest, Level2IntroASkipAtAnyMomentLeavesTheIntrosOwnEndState,
    ::testing::Combine(::testing::Values(1, 3, 4), ::testing::Range(0, 4)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return row_name(info, case_name("wave " + std::to_string(std::get<0>(info.param)) + " skipped at " +
                                        kMoments[std::get<1>(info.param)]));
    });

}  // namespace a_skip_at_any_moment_leaves_the_intros_own_end_state

// The intro's words: each speaks its own, the keyed line by its speaker's
// personality, and the dog only barks and growls.
namespace the_intros_talk_in_their_speakers_voices {

namespace w1 = lines::w1;
namespace w3 = lines::w3;
namespace w4 = lines::w4;
struct Row {
    int wave;
    int speaker;               // whose keyed line
    const script::Keyed* keyed;
    std::vector<std::pair<int, const char*>> said;  // in order, by speaker
};
const Row rows[] = {
    {1, 3, &w1::kImpression, {{1, w1::kLocation}, {3, nullptr}, {3, w1::kPermit}, {1, w1::kNoPermit},
                              {2, w1::kTrailer}, {1, w1::kAction}}},
    {3, 1, &w3::kHunterMood, {{2, w3::kGrowl}, {1, w3::kEasy}, {2, w3::kBarks}, {1, w3::kBlood}, {1, nullptr},
                              {1, w3::kFindIt}, {2, w3::kBark}}},
    {4, 2, &w4::kLadyImpression, {{1, w4::kBack}, {2, nullptr}, {1, w4::kAnswers}, {1, w4::kAfterMe}}},
};

class Level2IntroTheIntrosTalkInTheirSpeakersVoices : public Level2IntroTest, public ::testing::WithParamInterface<Row> {};

TEST_P(Level2IntroTheIntrosTalkInTheirSpeakersVoices, Case) {
    const Row& row = GetParam();
    enter();
    start_wave(row.wave);
    auto& s = gs();
    const std::string keyed = row.keyed->of(s.enemy_personality[row.speaker]);
    ASSERT_FALSE(keyed.empty());
    std::vector<std::pair<int, std::string>> heard;
    std::array<std::string, 4> up{};
    ASSERT_TRUE(run_until([&] {
        for (int i = 1; i <= n_of(row.wave); ++i) {
            const std::string now = said(i);
            if (!now.empty() && now != up[static_cast<size_t>(i)]) heard.push_back({i, now});
            up[static_cast<size_t>(i)] = now;
        }
        return released();
    }));
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [who, words] : row.said)
        expected.push_back({who, words ? script::with_names(words) : keyed});
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Level2IntroTest, Level2IntroTheIntrosTalkInTheirSpeakersVoices, ::testing::ValuesIn(rows),
    [](const ::testing::TestParamInfo<Row>& info) {
        const Row& row = info.param;
        return row_name(info, case_name("wave " + std::to_string(row.wave)));
    });

}  // namespace the_intros_talk_in_their_speakers_voices

}  // namespace
}  // namespace castle::testing
