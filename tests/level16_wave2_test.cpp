// Level 16's wave 2: a priest and a demon hunter in each of two groups, all
// four casting. The set-up and intro; the trap reactions apart and joined
// (who speaks, when the trap shows and when its room works); group 2's
// mourner waiting for a group 1 that is then wiped; the groups merged,
// silent, when they meet during a fight; the joined group's counting
// conclusion.
#include "levels/level_16/level_16_lines.h"
#include "rules/castle_layout.h"
#include "tests/support/level16_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/waves.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level16_wave2_test {

namespace l = level_16_lines::w2;
// The expected words are read from the wave's own line table, so rewording a line there needs no
// change here; what the tests pin is which row is picked and who speaks it.
const auto& kLines = l::kSplit;
constexpr CallName kTrap = CallName::CreateTrap;
constexpr CallName kRoom = CallName::CreateTrapRoom;

// Shared ground for the wave's tests: release_wave_2 gives the two groups apart and held, joined
// gives them merged and held. A test then sets deaths, rooms and statuses by hand and lets the
// scenario react.
class Level16Wave2Test : public Level16Test {
protected:
    // A visitor counts as walking while its transition tween runs, whatever its sprite shows. The
    // intro and the mourner tests rely on this to tell a group that has set off from one that
    // stands waiting.
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    void release_wave_2() {
        release_by_skip(2);
        plat::step_frame();
        // Held, so that neither group wanders off by itself before the test has put it in the room
        // it needs.
        hold_group(4);
    }
    // The groups meet in room 7 and talk; then held, one group of four.
    void joined() {
        release_wave_2();
        // Both pairs have to be in the same room before the frame is stepped: the meeting is
        // noticed in that single frame, and the check after it expects the separation to be over
        // already.
        put_in(7, {1, 2}, 1);
        put_in(7, {3, 4}, 2);
        plat::step_frame();
        ASSERT_FALSE(gs().enemy_group_separated);
        // The reunion talk runs over many frames, so the helper waits, for up to 30 seconds, until
        // visitors 3 and 4 are handed back as "Calm". Going on sooner would mix the talk's lines
        // with those a test listens for.
        ASSERT_TRUE(run_until([] { return has_status(3, Status::Calm) && has_status(4, Status::Calm); }, 30000));
        // The group walks on once its talk is over, so it is held a second time.
        hold_group(4);
    }
};

TEST_F(Level16Wave2Test, TwoPriestsTwoHuntersTheirSheetsAndTheIntro) {
    enter();
    start_wave(2);
    auto& s = gs();
    struct Row {
        const char* name;
        const char* sheet;
        int type, group;
        double hp, atk, mp;
        const char* spell;
        double damage;
    };
    // Row i - 1 belongs to visitor i. Type and group carry the same number here, the "a" sheets
    // going with group 1 and the "b" sheets with group 2. The damage column has a different scale
    // by spell: 0.15 for healing, 200 and 135 for ice and fire.
    const Row rows[] = {{"priest", "priest/priest_type_a.png", 1, 1, 2500, 110, 100, "healing", 0.15},
                        {"demon_hunter", "demon_hunter/demonhunter_type_a.png", 1, 1, 2400, 85, 240, "ice", 200},
                        {"priest", "priest/priest_type_b.png", 2, 2, 2600, 95, 220, "healing", 0.15},
                        {"demon_hunter", "demon_hunter/demonhunter_type_b.png", 2, 2, 2300, 130, 120, "fire", 135}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("visitor " + std::to_string(i));
        const Row& r = rows[i - 1];
        EXPECT_EQ(s.enemy_sprite_name[i], r.name);
        // The sheet is matched as a part of the path, so a folder in front of it does not matter.
        EXPECT_NE(s.enemy[i]->sheet->path.find(r.sheet), std::string::npos);
        EXPECT_EQ(s.enemy_sprite_type[i], r.type);
        EXPECT_EQ(s.enemy_group_id[i], r.group);
        EXPECT_EQ(s.enemy_healthpointmax[i], r.hp);
        EXPECT_EQ(s.enemy_ATK[i], r.atk);
        EXPECT_EQ(s.enemy_magicpointmax[i], r.mp);
        EXPECT_EQ(s.enemy_skill_type[i], r.spell);
        EXPECT_EQ(s.enemy_skill_damage[i], r.damage);
        EXPECT_DOUBLE_EQ(s.enemy_gold[i].value_or(0), 280);
        EXPECT_EQ(s.enemy_paralyzer_time[i], 3000);
    }
    EXPECT_EQ(s.enemy_group_door_opener[1], 1);
    EXPECT_EQ(s.enemy_group_door_opener[2], 3);
    // Up one by one, then the priest's one word with the hunter turned to
    // him; no room known until the groups set off, each its own way.
    ASSERT_TRUE(run_until([&] { return said(1) == l::kSplitUp; }, 60000));
    EXPECT_EQ(facing(2), +1);
    EXPECT_EQ(s.enemy_group_current_room[1], 0);
    EXPECT_TRUE(plat::timer_pending(s.enemy_timer[1]));
    // One walker of each group is enough to show that both have set off; the signs below then
    // cover all four.
    ASSERT_TRUE(run_until([&] { return walking(1) && walking(3); }, 4000));
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    const int way[] = {-1, -1, +1, +1};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(facing(i), way[i - 1]) << i;
    // Group 2 sets off close together: after the full intro its two members need only be within 60
    // units of each other, while after a skip they stand on exactly the same spot.
    EXPECT_NEAR(s.enemy[3]->x, s.enemy[4]->x, 60);
    // The magic bars are read two seconds into the walk; nothing is asserted about how they look
    // before that.
    run_ms(2000);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1.0) << i;
}

class Level16Wave2ASkipAtEachPhaseGivesTheSameTwoGroups : public Level16Wave2Test, public ::testing::WithParamInterface<int> {};

// Each row lets the intro run to a different moment, skips there, and expects the same end state:
// places, facings, rooms, bars and no words left over. A phase added to the intro needs its own
// entry here and a wider range in the instantiation.
TEST_P(Level16Wave2ASkipAtEachPhaseGivesTheSameTwoGroups, Case) {
    const auto& s = gs();
    // The conditions are polled from the wave's start, when sprites and the skip button may not
    // exist yet, hence the null tests ahead of each use. They read the state through a reference,
    // so every poll sees the current values.
    const std::function<bool()> phases[] = {
        [&] { return s.skip_button && s.skip_button->alpha >= 1; },
        [&] { return s.enemy[2] && s.enemy[2]->sequence() == "up"; },
        [&] { return s.enemy[4] && s.enemy[4]->sequence() == "walk" && s.enemy_healthbar[3]->alpha > 0; },
        [&] { return said(1) == l::kSplitUp; },
    };
    // Range(1, 5) leaves out its end, so the parameter runs from 1 to 4 and the index from 0 to 3.
    const auto& reached = phases[GetParam() - 1];
    enter();
    start_wave(2);
    ASSERT_TRUE(run_until(reached, 90000));
    tap_skip();
    // The skip is done behind a screen fade, and the end state is read once the fader is gone.
    ASSERT_TRUE(run_until([] { return !gs().screen_fader; }));
    EXPECT_TRUE(released());
    EXPECT_TRUE(s.enemy_group_separated);
    EXPECT_FALSE(s.enemy_movement_randomizer[1]);
    EXPECT_EQ(s.enemy_group_current_room[2], 3);
    const double x[] = {layout::W / 1.9, layout::W / 2.05, layout::W / 2.2, layout::W / 2.2};
    const int way[] = {-1, -1, +1, +1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(s.enemy[i]->x, x[i - 1]) << i;
        EXPECT_EQ(facing(i), way[i - 1]) << i;
        EXPECT_EQ(s.enemy_room_pos[i], 3) << i;
        EXPECT_EQ(s.enemy_magicbar[i]->alpha, 1.0) << i;
        EXPECT_FALSE(s.enemy_text[i]) << i;
    }
    // Held first, so that what the next check watches for could come from leftover intro steps and
    // not from the groups' own walking.
    hold_group(4);
    expect_no_intro_after(8, 4);
}

INSTANTIATE_TEST_SUITE_P(Level16Wave2Test, Level16Wave2ASkipAtEachPhaseGivesTheSameTwoGroups, ::testing::Range(1, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return row_name(info, case_name("phase", info.param)); });

// Apart, group 1's room works as its trap shows, group 2's a second later;
// a lone hunter of group 1 keeps quiet at a first harvest, group 2's does
// not. Joined, the first given member speaks and the room works after the
// close-in.
namespace the_trap_reactions_apart_and_joined {

// One meeting with a trap. The group is the number the visitors carry at that moment: in the
// joined rows it is 1 even for visitors 3 and 4, since the merge renumbers them. Speaker 0 goes
// with null words and means silence.
struct Case {
    bool join;
    std::vector<int> alive;  // of the group that meets the trap
    int group;
    bool harvest;
    int speaker;
    const char* words;
    double room_after_trap;  // -1: no trap shown
};
// The room's delay tells the cases apart: 0 for group 1, 1000 for group 2, and joined 1400 with
// all four alive but 1000 once somebody is missing. Harvest rows have -1, as no trap is shown
// there.
const Case cases[] = {
    {false, {1, 2}, 1, false, 1, kLines.pair_first[1].say.text, 0},
    {false, {3, 4}, 2, false, 3, kLines.pair_first[2].say.text, 1000},
    {false, {2}, 1, true, 0, nullptr, -1},
    {false, {4}, 2, true, 4, kLines.lone_harvest[2].say.text, -1},
    {true, {1, 2, 3, 4}, 1, false, 1, kLines.joined_trap.say.text, 1400},
    {true, {2, 3, 4}, 1, false, 2, kLines.joined_trap.say.text, 1000},
    {true, {3, 4}, 1, false, 3, kLines.joined_trap.say.text, 1000},
    {true, {1, 2, 4}, 1, true, 1, kLines.joined_harvest.say.text, -1},
    {true, {4}, 1, true, 4, kLines.joined_harvest_lone.say.text, -1},
};

class Level16Wave2TheTrapReactionsApartAndJoined : public Level16Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave2TheTrapReactionsApartAndJoined, Case) {
    const Case& c = GetParam();
    if (c.join) joined();
    else release_wave_2();
    auto& s = gs();
    // The full membership before any deaths. The fallen are whoever is in it but not in the row's
    // living: for the joined row {2, 3, 4} that leaves {1}. In an apart row the other group is
    // left alone and stays alive.
    const std::vector<int> group = c.join ? std::vector<int>{1, 2, 3, 4}
                                          : c.group == 1 ? std::vector<int>{1, 2} : std::vector<int>{3, 4};
    std::vector<int> fallen;
    for (int i : group)
        if (std::find(c.alive.begin(), c.alive.end(), i) == c.alive.end()) fallen.push_back(i);
    kill(fallen);
    run_ms(200);
    // The whole group is placed, the fallen included, so the living meet the trap in the room
    // where their dead are.
    put_in(8, group, c.group);
    build_trap(8, 8, c.harvest ? "blood_harvest" : "gear_of_death");
    // Recording has to begin before the reaction does, or the calls compared below would be
    // missing from the record.
    record_calls();
    FirstWord first;
    ASSERT_TRUE(first_word_until_attack(c.alive, first)) << wave_stand();
    EXPECT_EQ(first.speaker, c.speaker);
    EXPECT_EQ(first.words, c.words ? c.words : "");
    if (c.room_after_trap < 0) {
        // A negative time means the call was not made: a harvest reaction goes to the attack
        // without showing a trap.
        EXPECT_LT(call_time(kTrap), 0);
    } else {
        ASSERT_GE(call_time(kTrap), 0);
        EXPECT_NEAR(call_time(kRoom) - call_time(kTrap), c.room_after_trap, 60);
    }
    run_ms(500);
    for (int i : c.alive) EXPECT_EQ(s.enemy[i]->sequence(), "attack") << i;
    // Each group remembers by itself which kinds of trap it has met. Group 2 has its own record
    // while apart; joined, everybody uses group 1's. Entry 10 is the harvest's, so it must be set
    // after a harvest and still unset after the other trap.
    const auto& seen = c.group == 2 ? s.trap_triggered_group2 : s.trap_triggered;
    EXPECT_EQ(bool(seen[10]), c.harvest);
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2TheTrapReactionsApartAndJoined, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::string(c.join ? "joined" : "apart") + ", " + std::to_string(c.alive.size()) +
                 " alive, group " + std::to_string(c.group) + (c.harvest ? ", harvest" : ", trap")));
    });

}  // namespace the_trap_reactions_apart_and_joined

// Group 2's survivor kneels by its partner and waits "Calm" while group 1
// lives; group 1 wiped, it walks on. Its words, and their wrap, tell which
// it was.
namespace group_twos_mourner_waits_and_goes_when_group_one_is_wiped {

struct Case {
    int survivor, dead;
    bool group1_lives;
    const char* words;
    double wrap;
};
// The wrap width goes with the wait: 240 while group 1 lives, 0 when the mourner is alone. Visitor
// 3 speaks the lead's words and 4 the follower's.
const Case cases[] = {{3, 4, true, kLines.g2_lead_mourns_waiting.say.text, 240},
                      {4, 3, true, kLines.g2_follower_mourns_waiting.say.text, 240},
                      {3, 4, false, kLines.g2_lead_mourns_alone.say.text, 0},
                      {4, 3, false, kLines.g2_follower_mourns_alone.say.text, 0}};

class Level16Wave2GroupTwosMournerWaitsAndGoesWhenGroupOneIsWiped : public Level16Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave2GroupTwosMournerWaitsAndGoesWhenGroupOneIsWiped, Case) {
    const Case& c = GetParam();
    release_wave_2();
    auto& s = gs();
    // Group 1 is not moved here, as pairs put in one room would join and the mourner would have
    // nobody to wait for.
    put_in(12, {3, 4}, 2);
    // Group 1 has to be dead before the trap's fall is told, because the choice between the
    // waiting words and the lone ones depends on it.
    if (!c.group1_lives) kill({1, 2});
    kill({c.dead});
    run_ms(200);
    // Set by hand, since no trap reaction is played here. Left "Calm", the survivor would meet the
    // end condition of the wait below at once, before a word was heard.
    s.enemy_status[c.survivor] = Status::Attrctd;
    tell(News::trap_fallen, 2);
    // "{2}": the one it mourns.
    std::string words = c.words;
    // The marker is three characters long and gives way to the dead partner's name. A line without
    // it is compared as it stands.
    if (const size_t at = words.find("{2}"); at != std::string::npos)
        words.replace(at, 3, s.enemy_name[c.dead].value_or("?"));
    bool heard = false;
    double wrap = -1;
    ASSERT_TRUE(run_until([&] {
        // The wrap is taken at the moment the words are first seen, because the text object may be
        // gone by the time the survivor is "Calm". Starting from -1, it matches no row if the
        // words are missed.
        if (!heard && said(c.survivor) == words) {
            heard = true;
            wrap = s.enemy_text[c.survivor]->wrap_width;
        }
        return has_status(c.survivor, Status::Calm);
    }, 15000));
    EXPECT_TRUE(heard);
    EXPECT_EQ(wrap, c.wrap);
    EXPECT_FALSE(s.enemy_room_pos[c.dead]);
    if (!c.group1_lives) {
        ASSERT_TRUE(run_until([&] { return walking(c.survivor); }, 2000));
        return;
    }
    // Two seconds without a step show that being "Calm" does not by itself send the survivor on.
    // Group 1's deaths then have to, with no further news told.
    run_ms(2000);
    EXPECT_FALSE(walking(c.survivor)) << "it waits for the join";
    kill({1, 2});
    ASSERT_TRUE(run_until([&] { return walking(c.survivor); }, 2000)) << "group 1 is gone: it walks on";
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2GroupTwosMournerWaitsAndGoesWhenGroupOneIsWiped, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(std::to_string(c.survivor) + (c.group1_lives ? " waits" : " alone")));
    });

}  // namespace group_twos_mourner_waits_and_goes_when_group_one_is_wiped

// Groups that meet while the monster fights either of them join there and
// then, and only merge: nobody speaks, during the fight or after it.
namespace a_join_during_a_fight_only_merges {

class Level16Wave2AJoinDuringAFightOnlyMerges : public Level16Wave2Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level16Wave2AJoinDuringAFightOnlyMerges, Case) {
    int g = GetParam();
    release_wave_2();
    auto& s = gs();
    // The fight is only marked as begun, with no monster involved, and it has to be marked before
    // the groups share a room: the join happens in the very next frame and goes silent or talks
    // according to this.
    groups::fight_begins(g);
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    plat::step_frame();
    EXPECT_FALSE(s.enemy_group_separated);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
    for (int f = 0; f < 30; ++f) plat::step_frame();
    groups::fight_ends(g);
    // A talk merely put off until the fight's end would show up in these frames, so all four
    // visitors are checked in each of the 150.
    for (int f = 0; f < 150; ++f) {
        plat::step_frame();
        for (int i = 1; i <= 4; ++i) ASSERT_EQ(said(i), "") << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2AJoinDuringAFightOnlyMerges, ::testing::Values(1, 2),
    [](const ::testing::TestParamInfo<int>& info) {
        int g = info.param;
        return row_name(info, case_name("group " + std::to_string(g) + " fights"));
    });

}  // namespace a_join_during_a_fight_only_merges

// Joined, a trap's end counts the dead since the reaction began: the two
// lowest survivors speak the first time, the lowest later; a lone survivor
// curses; nobody lost, no word.
namespace the_joined_trap_conclusion_counts_the_dead {

// The lines are pairs of visitor and words in the order they are spoken; an empty list means the
// conclusion passes in silence.
struct Case {
    std::vector<int> dies;
    bool first;
    std::vector<std::pair<int, const char*>> lines;
};
// With 1 and 2 dead the survivors are 3 and 4, and the first time 4 speaks before 3. With only 2
// dead at a later trap, visitor 1 has the one line.
const Case cases[] = {
    {{1, 2}, true, {{4, kLines.joined_pair_first_2.say.text}, {3, kLines.joined_pair_first_1.say.text}}},
    {{2}, false, {{1, kLines.joined_pair_later_1.say.text}}},
    {{1, 2, 3}, true, {{4, kLines.joined_lone_first.say.text}}},
    {{1, 3, 4}, false, {{2, kLines.joined_lone_later.say.text}}},
    {{}, true, {}},
};

class Level16Wave2TheJoinedTrapConclusionCountsTheDead : public Level16Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave2TheJoinedTrapConclusionCountsTheDead, Case) {
    const Case& c = GetParam();
    joined();
    auto& s = gs();
    groups::mark_first_trap_talk(1, !c.first);
    // This stands for the start of the reaction and has to come before the deaths. Counted after
    // them, the group would seem to have lost nobody and the conclusion would stay silent.
    groups::remember_count(1);
    kill(c.dies);
    run_ms(200);
    // Only the living are put back into the reaction; a status written over a dead visitor would
    // bring it back into the count of survivors.
    for (int i = 1; i <= 4; ++i)
        if (!is_dead(i)) s.enemy_status[i] = Status::Attrctd;
    tell(News::trap_fallen, 1);
    const auto heard = lines_until(4, [] { return all_calm(4); });
    // A wrong number of lines stops the test here, so that the loop does not index past the
    // expected list.
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].first, c.lines[k].first) << k;
        EXPECT_EQ(heard[k].second, c.lines[k].second) << k;
    }
    // The first talk counts as had even in the row where nobody died and no word was said.
    EXPECT_TRUE(s.had_first_trap_talk[1]);
    for (int i = 1; i <= 4; ++i) {
        if (!is_dead(i)) {
            EXPECT_EQ(s.enemy_status[i], Status::Calm) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2TheJoinedTrapConclusionCountsTheDead, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(::testing::PrintToString(c.dies) + (c.first ? " first" : " later")));
    });

}  // namespace the_joined_trap_conclusion_counts_the_dead

// The reunion talks by group 2's fate: three lines while both of group 2
// live or one does (its survivor answering), one line when none does; then
// the one group walks on, "Calm".
namespace the_join_talks_by_group_twos_fate {

struct Case {
    std::vector<int> dead;
    std::vector<std::pair<int, const char*>> lines;
};
// The third row leaves only visitor 2 alive, so it speaks for group 1 in the dead opener's place,
// and the living count checked below is 4 - 3 = 1.
const Case cases[] = {
    {{}, {{1, kLines.join_all[0].say.text}, {3, kLines.join_all[1].say.text}, {1, kLines.join_all[2].say.text}}},
    {{3}, {{1, kLines.join_some[0].say.text}, {4, kLines.join_some[1].say.text}, {1, kLines.join_some[2].say.text}}},
    {{1, 3, 4}, {{2, kLines.join_none.say.text}}},
};

class Level16Wave2TheJoinTalksByGroupTwosFate : public Level16Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave2TheJoinTalksByGroupTwosFate, Case) {
    const Case& c = GetParam();
    release_wave_2();
    kill(c.dead);
    run_ms(200);
    put_in(7, {1, 2}, 1);
    put_in(7, {3, 4}, 2);
    plat::step_frame();
    ASSERT_FALSE(gs().enemy_group_separated);
    // The dead are renumbered too; it is the living count that leaves them out.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(gs().enemy_group_id[i], 1) << i;
    EXPECT_EQ(gs().enemy_alive_in_group[1], 4 - static_cast<int>(c.dead.size()));
    // "Calm" alone does not end the listening, as words may still be up. In each row the last line
    // belongs to visitor 1 or 2, so their texts being gone marks the end of the talk.
    const auto heard = lines_until(4, [] { return all_calm(4) && !gs().enemy_text[1] && !gs().enemy_text[2]; }, 30000);
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].first, c.lines[k].first) << k;
        // These lines may hold name markers, so the table's text is filled in before it is
        // compared.
        EXPECT_EQ(heard[k].second, script::with_names(c.lines[k].second)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2TheJoinTalksByGroupTwosFate, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name("dead " + ::testing::PrintToString(c.dead)));
    });

}  // namespace the_join_talks_by_group_twos_fate

// A locked door stops the group's living and its lowest speaks; the crazed
// visitor's battle sends group 1 at its door opener, visitor 1 dead or not.
namespace locked_doors_and_the_crazed_visitor {

struct Door {
    int group;
    std::vector<int> dead;
    int speaker;
    const char* words;
};

class Level16Wave2ALockedDoorIsSpokenOfOnce : public Level16Wave2Test, public ::testing::WithParamInterface<Door> {};

// The door is told as news, without a real door. One frame has to be enough both to use the news
// up and to bring up the words of the group's lowest living member: for group 2 with 3 dead, that
// is visitor 4.
TEST_P(Level16Wave2ALockedDoorIsSpokenOfOnce, Case) {
    const Door& d = GetParam();
    release_wave_2();
    kill(d.dead);
    run_ms(200);
    tell(News::shut_door, d.group);
    plat::step_frame();
    EXPECT_FALSE(waiting(News::shut_door, d.group));
    EXPECT_EQ(said(d.speaker), d.words);
}

INSTANTIATE_TEST_SUITE_P(Level16Wave2Test, Level16Wave2ALockedDoorIsSpokenOfOnce,
                         ::testing::Values(Door{1, {}, 1, kLines.g1_locked.say.text}, Door{2, {3}, 4, kLines.g2_locked.say.text}),
                         [](const ::testing::TestParamInfo<Door>& info) {
                             return row_name(info, case_name("group", info.param.group));
                         });

class Level16Wave2TheCrazedVisitorMeetsGroupOne : public Level16Wave2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Level16Wave2TheCrazedVisitorMeetsGroupOne, Case) {
    const bool first_dead = GetParam();
    release_wave_2();
    auto& s = gs();
    if (first_dead) kill({1});
    run_ms(200);
    // Visitor 1 is placed even when dead, so the opener has to be picked by who is alive and not
    // by who is in the room.
    put_in(9, {1, 2}, 1);
    put_in(9, {4}, 2);
    // The status and the crazed group's room are both written by hand; the meeting comes from that
    // room being the same as group 1's.
    s.enemy_status[4] = Status::Crazy;
    s.crazy_enemy_group_current_room = 9;
    plat::step_frame();
    // The 9 written above has been replaced within the frame, so the same meeting does not start
    // again in the next one.
    EXPECT_EQ(s.crazy_enemy_group_current_room, 99);
    const int opener = first_dead ? 2 : 1;
    EXPECT_EQ(s.enemy_group_door_opener[1], opener);
    EXPECT_EQ(s.enemy_status[opener], Status::Panic);
    // With visitor 1 dead, 2 is the opener itself, and the cry it gives beside a living opener is
    // not asked for.
    if (!first_dead) {
        EXPECT_EQ(said(2), kLines.crazy_cries[1].say.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Level16Wave2Test, Level16Wave2TheCrazedVisitorMeetsGroupOne, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return row_name(info, info.param ? "visitor_1_dead" : "both_alive");
                         });

}  // namespace locked_doors_and_the_crazed_visitor

// The joined group's fight ends by the fight's own record: a kill in an
// earlier fight does not make a clean win fatal, as each fight starts it
// afresh.
namespace the_joined_monster_conclusion_goes_by_this_fights_kills {

struct Case {
    bool killed;
    std::vector<std::pair<int, const char*>> lines;
};
const Case cases[] = {{false, {{2, kLines.joined_monster_relief.say.text}}},
                      {true, {{2, kLines.joined_monster_fallen_2.say.text}, {1, kLines.joined_monster_fallen_1.say.text}}}};

class Level16Wave2TheJoinedMonsterConclusionGoesByThisFightsKills : public Level16Wave2Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Level16Wave2TheJoinedMonsterConclusionGoesByThisFightsKills, Case) {
    const Case& c = GetParam();
    joined();
    auto& s = gs();
    // Left standing on purpose: the start of the battle has to clear it, which is checked before
    // the row's own value goes in.
    s.enemy_killed_by_monster = true;  // an earlier fight's
    monster_beside(1);
    monster_battle_of(*scenario(), 2, 0);
    EXPECT_FALSE(s.enemy_killed_by_monster);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.enemy_status[i], Status::Panic) << i;
    run_ms(1500);
    // Written after the battle has begun, since its start would wipe it. The conclusion reads this
    // flag and not the number of dead: in the "a kill" row all four are still alive, yet the two
    // lines for a loss are spoken.
    s.enemy_killed_by_monster = c.killed;
    tell(News::battle_ended, 1);
    const auto heard = lines_until(4, [] { return all_calm(4); });
    ASSERT_EQ(heard.size(), c.lines.size());
    for (size_t k = 0; k < heard.size(); ++k) {
        EXPECT_EQ(heard[k].first, c.lines[k].first) << k;
        EXPECT_EQ(heard[k].second, c.lines[k].second) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level16Wave2Test, Level16Wave2TheJoinedMonsterConclusionGoesByThisFightsKills, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return row_name(info, case_name(c.killed ? "a kill" : "a clean win"));
    });

}  // namespace the_joined_monster_conclusion_goes_by_this_fights_kills

}  // namespace
}  // namespace castle::testing
