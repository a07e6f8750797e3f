// What the six-visitor split waves' tests do alike, over a level's own
// fixture: group 2 halted as a reaction leaves it, both groups brought
// together, group 2's wait after the monster and the join's talk.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "rules/visitor_rules.h"
#include "tests/support/news.h"
#include "movement/groups.h"

namespace castle::testing {

template <class LevelFixture>
class SplitWaveTest : public LevelFixture {
protected:
    using Who = std::vector<int>;

    // Where the six stand, for a failure's message.
    static std::string six() {
        auto& s = gs();
        std::string out = to_string(s.game_state) + ", apart " + std::to_string(s.enemy_group_separated) + ", rooms " +
                          std::to_string(s.enemy_group_current_room[1]) + "/" +
                          std::to_string(s.enemy_group_current_room[2]);
        for (int i = 1; i <= 6; ++i)
            out += "; " + std::to_string(i) + " " + to_string(s.enemy_status[i], "-") + " in " +
                   std::to_string(s.enemy_room_pos[i].value_or(-1)) + " " +
                   (s.enemy[i] ? s.enemy[i]->sequence() : std::string("gone")) + (walking(i) ? " walking" : "");
        return out;
    }
    static bool walking(int i) { return plat::tween_running(gs().enemy_transition[i]); }
    // Group g has a walk under way, or a member that walks.
    static bool group_walks(int g) {
        if (gs().enemy_action_parallel[static_cast<size_t>(g)]) return true;
        for (int i = g == 1 ? 1 : 4; i <= (g == 1 ? 3 : 6); ++i)
            if (walking(i)) return true;
        return false;
    }
    static bool someone_walks(const Who& who) {
        for (int i : who)
            if (!is_dead(i) && walking(i)) return true;
        return false;
    }
    static void expect_living_are(const Who& who, Status status) {
        for (int i : who) {
            if (!is_dead(i)) {
                EXPECT_TRUE(has_status(i, status)) << i;
            }
        }
    }

    // The wave released by a skip, `dead` killed, group 2 halted in `room`
    // as a reaction leaves it ("Attrctd", no step under way), its dead lying
    // there; group 1 held in `group1_room` when one is given.
    void group2_halted_in(int wave, int room, const Who& dead, int group1_room = 0) {
        this->release_by_skip(wave);
        this->kill(dead);
        plat::step_frame();
        if (group1_room) this->put_in(group1_room, {1, 2, 3}, 1);
        this->put_in(room, {4, 5, 6}, 2);
        for (int i : dead) gs().enemy_room_pos[i] = room;
        for (int i : {4, 5, 6})
            if (!is_dead(i)) gs().enemy_status[i] = Status::Attrctd;
    }
    // The wave released by a skip, `dead` killed and both groups held in
    // `room`: they meet in the next frame.
    void groups_meet_in(int wave, int room, const Who& dead) {
        this->release_by_skip(wave);
        this->kill(dead);
        plat::step_frame();
        this->put_in(room, {1, 2, 3}, 1);
        this->put_in(room, {4, 5, 6}, 2);
        groups::may_join(true);
    }

    // Group 2, panicked where the monster's fight left it, takes its
    // conclusion: it waits, still panicked, while group 1 lives when it
    // `waits`; group 1's wipe lets it go "Calm".
    void expect_let_go_after_the_monster(bool waits) {
        tell(News::battle_ended, 2);
        plat::step_frame();
        if (waits) {
            this->run_ms(3000);
            EXPECT_FALSE(group_walks(2)) << six();
            expect_living_are({4, 5, 6}, Status::Panic);
            this->kill({1, 2, 3});
        }
        ASSERT_TRUE(this->run_until([] { return someone_walks({4, 5, 6}); }, 3000)) << six();
        expect_living_are({4, 5, 6}, Status::Calm);
    }

    // The join's talk: `lines` said one after another (who, words), the
    // first at once, each next within 5000 ms; everyone counted into
    // group 1, and after `talk_ms` walking on as one, the living "Calm",
    // the dead's rooms cleared.
    struct Line {
        int who;
        const char* words;
    };
    void expect_the_joins_talk(int counted, const std::vector<Line>& lines, double talk_ms) {
        auto& s = gs();
        plat::step_frame();
        const double t0 = plat::now_ms();
        ASSERT_FALSE(s.enemy_group_separated);
        EXPECT_EQ(s.enemy_alive_in_group[1], counted);
        EXPECT_EQ(s.enemy_alive_in_group[2], 0);
        for (int i : {4, 5, 6}) EXPECT_EQ(s.enemy_group_id[i], 1) << i;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(this->said(lines[0].who), lines[0].words);
        for (size_t k = 1; k < lines.size(); ++k) {
            const Line& line = lines[k];
            ASSERT_TRUE(this->run_until([&] { return this->said(line.who) == line.words; }, 5000))
                << "line " << k + 1 << ": " << six();
        }
        ASSERT_TRUE(this->run_until([&] { return s.enemy_action_parallel[1] || walking(1); }, 15000)) << six();
        EXPECT_NEAR(plat::now_ms() - t0, talk_ms, 100);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE("visitor " + std::to_string(i));
            EXPECT_EQ(s.enemy_group_id[i], 1);
            if (is_dead(i)) {
                EXPECT_FALSE(s.enemy_room_pos[i]);
            } else {
                EXPECT_TRUE(has_status(i, Status::Calm));
            }
        }
    }
};

}  // namespace castle::testing
