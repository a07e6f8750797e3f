// Level 1's waves 3 and 4 through their handlers: the steps these waves add
// to the families (the trio stepping up to a blood harvest, who pauses
// after a door, the nobleman's household's own words), the length of each
// talk, and the faults mended (survivors with no row of their own, steps
// addressed to the dead, one game over).
#include <algorithm>
#include <map>
#include <set>

#include "levels/common/script.h"
#include "rules/call_probe.h"
#include "tests/support/call_query.h"
#include "shell/roomselector_check.h"
#include "rules/visitor_rules.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {
namespace level1_waves34_handlers_test {

using Who = std::vector<int>;

class Level1LastWavesTest : public Level1Test {
protected:
    void SetUp() override {
        Level1Test::SetUp();
        calls.clear();
        set_call_probe([this](const std::string& c) { calls.push_back({plat::now_ms(), c}); });
    }
    void TearDown() override {
        set_call_probe({});
        Level1Test::TearDown();
    }
    void again() {
        TearDown();
        SetUp();
    }

    struct Call {
        double at;
        std::string name;
    };
    std::vector<Call> calls;
    // When the first call of that name came after `since` (-1: none).
    double when(const CallQuery& q, double since = 0) const {
        for (const auto& c : calls)
            if (c.at >= since && q(c.name)) return c.at;
        return -1;
    }
    int count(const CallQuery& q) const {
        int n = 0;
        for (const auto& c : calls) n += q(c.name);
        return n;
    }

    // Holds the group where it stands: no step walk runs, none starts.
    void hold_group() {
        groups::stop(1);
        for (int i = 1; i <= 3; ++i) script::halt_now(i);
    }
    // The group standing in `room`, a little apart, facing right.
    void put_group_in(int room) {
        auto& s = gs();
        hold_group();
        const double x = (layout::room_left(room) + layout::room_right(room)) / 2 - 60;
        for (int i = 1; i <= 3; ++i) {
            s.enemy[i]->x = x + 12 * i;
            s.enemy[i]->y = layout::kFloorWalkY[layout::floor_of(room)];
            set_facing(i, +1);
            s.enemy_room_pos[i] = room;
        }
        groups::place(1, room);
    }
    void build_trap(int slot, int room, const std::string& name) {
        auto& s = gs();
        Trap& t = s.trap[slot];
        t.image = plat::new_image(s.screenGroup, "assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84);
        t.image->x = (layout::room_left(room) + layout::room_right(room)) / 2 + 40;
        t.image->y = layout::kFloorWalkY[layout::floor_of(room)];
        t.number = slot;
        t.room_number = room;
        t.trap_name = parse_word<TrapKind>(name);
        s.room_container[room] = t.trap_name;
    }
    void place_amulet(int room) {
        auto& s = gs();
        auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
        Ref amulet = plat::new_image(s.screenGroup, "assets/graphics/gameplay/amulet.png", 40, 60);
        amulet->x = (layout::room_left(room) + layout::room_right(room)) / 2 + 40;
        amulet->y = layout::kFloorWalkY[layout::floor_of(room)];
        rooms->amulet[1] = amulet;
        s.room_container[room] = Amulet::Destruction;
        s.amulet_destruction_healthbar.health = 5000.0;
    }
    // The visitors die where they stand (the death step runs in the next frame).
    void kill(const Who& who) {
        for (int i : who) gs().enemy_currentHP[i] = 0.0;
        plat::step_frame();
    }
    std::string words(int i) const { return gs().enemy_text[i] ? gs().enemy_text[i]->text() : ""; }
    bool all_calm(const Who& who) const {
        for (int i : who)
            if (!has_status(i, Status::Calm)) return false;
        return true;
    }
};

// ---------------------------------------------------------------- trap reactions

// The trio's last step is visitor 2's step up to the trap, harvests too: it
// moves without its walk and its arrival starts the room.
TEST_F(Level1LastWavesTest, TheTrioStepsUpToABloodHarvestAndItsArrivalStartsTheRoom) {
    struct Case {
        int wave;
        bool met_before;
        double door_to_room_ms;  // the talk after the door, then the 400 ms step
    };
    for (const Case& c : {Case{3, false, 3500 + 400}, Case{3, true, 1000 + 3500 + 1000 + 400},
                          Case{4, false, 3500 + 400}, Case{4, true, 1000 + 3500 + 1000 + 400}}) {
        SCOPED_TRACE(::testing::Message() << "wave " << c.wave << (c.met_before ? " met before" : " first"));
        again();
        release_by_skip(c.wave);
        auto& s = gs();
        put_group_in(7);
        s.trap_triggered[10] = c.met_before;
        build_trap(1, 7, "blood_harvest");
        double flag_at = -1, door_at = -1, posted_x = 0;
        bool walked = false, posted = false, walked_again = false;
        ASSERT_TRUE(run_until([&] {
            if (flag_at < 0 && s.trap_triggered[10]) flag_at = plat::now_ms();
            if (door_at < 0) door_at = when(CallName::CloseDoor);
            // Visitor 2's walk to its post beyond the trap, then its step up.
            const bool walking = s.enemy[2]->sequence() == "walk";
            if (walking && posted) walked_again = true;
            if (walking) walked = true;
            if (walked && !walking && !posted) {
                posted = true;
                posted_x = s.enemy[2]->x;
            }
            return has_status(1, Status::Attrctd) && s.enemy[1]->sequence() == "attack" &&
                   s.enemy[2]->sequence() == "attack" && s.enemy[3]->sequence() == "attack";
        }));
        const double room_at = when(CallName::CreateTrapRoom);
        ASSERT_GE(room_at, 0);
        EXPECT_EQ(count(CallName::CreateTrapRoom), 1);
        EXPECT_EQ(count(CallName::CreateTrap), 0);
        EXPECT_NEAR(room_at - door_at, c.door_to_room_ms, plat::kFrameMs * 2);
        EXPECT_FALSE(walked_again) << "the step up keeps its sequence";
        EXPECT_NEAR(std::abs(s.enemy[2]->x - posted_x), 20, 0.5);
        if (!c.met_before) {
            EXPECT_NEAR(room_at - flag_at, 400, plat::kFrameMs * 2) << "marked as the step begins";
        }
        EXPECT_TRUE(s.trap_triggered[10]);
    }
}

// At a trap of a kind met already, the leader waits a moment after the door
// shuts; anyone else speaks at once.
TEST_F(Level1LastWavesTest, ALoneSurvivorAtAKnownTrapSpeaksAtOnceUnlessItIsTheLeader) {
    for (int wave : {3, 4})
        for (int k : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "wave " << wave << " survivor " << k);
            again();
            release_by_skip(wave);
            auto& s = gs();
            Who others;
            for (int i = 1; i <= 3; ++i)
                if (i != k) others.push_back(i);
            kill(others);
            put_group_in(7);
            s.trap_triggered[3] = true;
            build_trap(1, 7, "gear_of_death");
            ASSERT_TRUE(run_until([&] { return when(CallName::CloseDoor) >= 0; }));
            const double door = plat::now_ms();
            ASSERT_TRUE(run_until([&] { return bool(s.enemy_text[k]); }));
            EXPECT_NEAR(plat::now_ms() - door, k == 1 ? 1000 : 0, plat::kFrameMs * 1.5);
            if (wave == 4 && k > 1) {
                EXPECT_NE(words(k).find("master"), std::string::npos) << words(k);
            }
            ASSERT_TRUE(run_until([&] { return s.enemy[k]->sequence() == "attack"; }));
            EXPECT_EQ(count(CallName::CreateTrap), 1);
            for (int d : others) EXPECT_EQ(s.enemy_status[d], Status::Dead);
        }
}

// ---------------------------------------------------------------- trap conclusions

TEST_F(Level1LastWavesTest, TheTalkOfAllThreeAfterATrapLastsAsLongAsItsWaveSays) {
    struct Case {
        int wave;
        bool first;
        double ms;
        int bubbles_at_once;
    };
    for (const Case& c : {Case{3, true, 7 * 3500, 1}, Case{3, false, 3500, 3}, Case{4, true, 4 * 3500, 1},
                          Case{4, false, 3500, 1}}) {
        SCOPED_TRACE(::testing::Message() << "wave " << c.wave << (c.first ? " first" : " later"));
        again();
        release_by_skip(c.wave);
        auto& s = gs();
        put_group_in(7);
        for (int i = 1; i <= 3; ++i) s.enemy_status[i] = Status::Attrctd;
        groups::mark_first_trap_talk(1, !c.first);
        tell(News::trap_fallen, 1);
        plat::step_frame();
        const double t0 = plat::now_ms() - plat::kFrameMs;
        int most = 0;
        Who spoke;
        ASSERT_TRUE(run_until([&] {
            int up = 0;
            for (int i = 1; i <= 3; ++i) {
                up += bool(s.enemy_text[i]);
                if (s.enemy_text[i] && std::find(spoke.begin(), spoke.end(), i) == spoke.end()) spoke.push_back(i);
            }
            most = std::max(most, up);
            return all_calm({1, 2, 3});
        }));
        EXPECT_NEAR(plat::now_ms() - t0, c.ms, plat::kFrameMs * 2);
        EXPECT_EQ(most, c.bubbles_at_once);
        EXPECT_TRUE(s.had_first_trap_talk[1]);
        // Visitor 3 says nothing in the nobleman's household's talks.
        if (c.wave == 4) {
            EXPECT_EQ(std::find(spoke.begin(), spoke.end(), 3), spoke.end());
        }
    }
}

// A lone survivor with nobody to mourn: a traveller's word is its own
// character's, the nobleman's household share one stammer; either way it
// walks on at once.
TEST_F(Level1LastWavesTest, ALoneSurvivorsExclamationAndItsWalkOn) {
    std::map<int, std::set<std::string>> said;  // by wave
    for (int wave : {3, 4})
        for (int k : {2, 3}) {
            again();
            release_by_skip(wave);
            auto& s = gs();
            Who others;
            for (int i = 1; i <= 3; ++i)
                if (i != k) others.push_back(i);
            kill(others);
            put_group_in(7);
            for (int d : others) s.enemy_room_pos[d] = 12;  // fell elsewhere
            s.enemy_status[k] = Status::Attrctd;
            if (wave == 3) s.enemy_personality[k] = k == 2 ? Personality::Paranoid : Personality::Curious;
            tell(News::trap_fallen, 1);
            plat::step_frame();
            EXPECT_EQ(s.enemy_status[k], Status::Calm) << "wave " << wave << " survivor " << k;
            said[wave].insert(words(k));
            run_ms(2000 + plat::kFrameMs);
            EXPECT_FALSE(s.enemy_text[k]);
        }
    EXPECT_EQ(said[3].size(), 2u) << "two characters, two words";
    EXPECT_EQ(said[4].size(), 1u) << "one stammer for the household";
}

// ---------------------------------------------------------------- the nobleman's household's own words

TEST_F(Level1LastWavesTest, AServantPairAtTheFirstAmuletThinksOfTheBossesLittleBrother) {
    for (int dead : {3, 1}) {
        SCOPED_TRACE(dead);
        again();
        release_by_skip(4);
        auto& s = gs();
        kill({dead});
        put_group_in(7);
        place_amulet(7);
        const int speaker = dead == 1 ? 2 : 1;
        std::vector<std::string> lines;
        ASSERT_TRUE(run_until([&] {
            const std::string w = words(speaker);
            if (!w.empty() && (lines.empty() || lines.back() != w)) lines.push_back(w);
            return s.enemy[speaker]->sequence() == "attack";
        }));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].find("little brother") != std::string::npos, dead == 1) << lines[1];
    }
}

// After the fight two survivors talk; the last word is for whoever fell in
// it: the boss, a servant by name, or, for one mourned already, a word to
// go on.
TEST_F(Level1LastWavesTest, AfterTheFightThePairsLastWordIsForWhoeverFell) {
    struct Case {
        int dead;
        bool mourned;
        const char* says;
    };
    for (const Case& c : {Case{1, false, "boss"}, Case{3, false, "{3}"}, Case{2, true, "keep"}}) {
        SCOPED_TRACE(c.dead);
        again();
        release_by_skip(4);
        auto& s = gs();
        kill({c.dead});
        put_group_in(7);
        if (c.mourned) s.enemy_room_pos[c.dead].reset();
        for (int i = 1; i <= 3; ++i)
            if (i != c.dead) s.enemy_status[i] = Status::Panic;
        tell(News::battle_ended, 1);
        const int walker = c.dead == 1 ? 2 : 1;
        std::vector<std::string> lines;
        ASSERT_TRUE(run_until([&] {
            const std::string w = words(walker);
            if (!w.empty() && (lines.empty() || lines.back() != w)) lines.push_back(w);
            return has_status(walker, Status::Calm);
        }));
        ASSERT_EQ(lines.size(), 2u);
        std::string expected = c.says;
        if (expected == "{3}") expected = *s.enemy_name[c.dead];
        EXPECT_NE(lines[1].find(expected), std::string::npos) << lines[1];
        EXPECT_FALSE(s.enemy_room_pos[c.dead]);
    }
}

// ---------------------------------------------------------------- faults mended

// Two survivors whose dead comrade is recorded in another room have no row
// of their own in any conclusion: they walk on at once instead of standing
// for ever.
TEST_F(Level1LastWavesTest, SurvivorsWithNoRowOfTheirOwnWalkOnAtOnce) {
    enum Event { trap, amulet, monster };
    for (int wave : {3, 4})
        for (Event e : {trap, amulet, monster}) {
            SCOPED_TRACE(::testing::Message() << "wave " << wave << " event " << e);
            again();
            release_by_skip(wave);
            auto& s = gs();
            kill({3});
            put_group_in(7);
            s.enemy_room_pos[3] = 12;
            for (int i : {1, 2}) s.enemy_status[i] = e == monster ? Status::Panic : Status::Attrctd;
            tell(e == trap ? News::trap_fallen : e == amulet ? News::amulet_broken : News::battle_ended, 1);
            plat::step_frame();
            EXPECT_TRUE(all_calm({1, 2}));
            EXPECT_EQ(s.enemy_status[3], Status::Dead);
            EXPECT_EQ(s.enemy_room_pos[3], 12);
        }
}

// A chain that addresses a visitor who died meanwhile neither revives it
// nor leaves it attacking: visitor 2 dies before its step up, the step still
// "arrives" in its time, the room starts and the dead stays dead.
TEST_F(Level1LastWavesTest, AStepUpByTheDeadStillStartsTheRoomAndLeavesTheDeadAlone) {
    release_by_skip(3);
    auto& s = gs();
    put_group_in(7);
    build_trap(1, 7, "gear_of_death");
    ASSERT_TRUE(run_until([&] { return when(CallName::CreateTrap) >= 0; }));
    kill({2});
    ASSERT_EQ(s.enemy_number, 2);
    ASSERT_TRUE(run_until([&] { return when(CallName::CreateTrapRoom) >= 0; }));
    run_ms(500);
    EXPECT_EQ(s.enemy_status[2], Status::Dead);
    EXPECT_NE(s.enemy[2]->sequence(), "attack");
    EXPECT_EQ(s.enemy[1]->sequence(), "attack");
    EXPECT_EQ(s.enemy[3]->sequence(), "attack");
    EXPECT_EQ(s.enemy_number, 2);
    EXPECT_EQ(s.enemy_alive_in_group[1], 2);
}

// The nobleman's household is brought to the front, the dead too; the
// travellers' dead are not. A second raised flag makes no second screen.
TEST_F(Level1LastWavesTest, TheGameOverShowsWhoItShouldAndComesOnce) {
    for (int wave : {3, 4}) {
        SCOPED_TRACE(wave);
        again();
        release_by_skip(wave);
        auto& s = gs();
        kill({2});
        put_group_in(7);
        tell(News::lords_room, 1);
        plat::step_frame();
        EXPECT_TRUE(s.enemy_text[1]);
        EXPECT_TRUE(s.enemy_text[3]);
        run_ms(1000 + plat::kFrameMs);
        EXPECT_FALSE(s.enemy_text[1]);
        s.enemy[2]->to_back();
        ASSERT_TRUE(run_until([&] { return s.game_state == Phase::GameOver; }, 3000));
        const auto& layer = s.enemy[2]->parent()->children();
        EXPECT_EQ(layer.back().get() == s.enemy[2].get() || layer[layer.size() - 2].get() == s.enemy[2].get(),
                  wave == 4)
            << "dead visitor 2 brought to front";
        auto screen = scenario()->game_over_screen;
        const plat::Obj* room = screen->gameover_room_sprite.get();
        ASSERT_TRUE(room);
        tell(News::lords_room, 1);
        run_ms(500);
        EXPECT_EQ(screen->gameover_room_sprite.get(), room);
    }
}

}  // namespace
}  // namespace castle::testing
