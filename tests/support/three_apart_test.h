// What the waves of three visitors split two and one do alike, over a
// level's own fixture: the intro skipped from the build phase, the groups
// held apart in one room to meet, and the wave won.
#pragma once

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "rules/visitor_rules.h"

namespace castle::testing {

template <class LevelFixture>
class ThreeApartTest : public LevelFixture {
protected:
    using Who = std::vector<int>;
    template <class... Args>
    explicit ThreeApartTest(int wave, Args&&... args) : LevelFixture(std::forward<Args>(args)...), wave_(wave) {}

    // The intro skipped, both groups held apart: in one room (they meet in
    // the next frame, visitor 3 60 units to the leader's right), or group 2
    // in a room of its own.
    void apart_in(int room, int room2 = 0) {
        this->release_by_skip(wave_);
        this->put_in(room, {1, 2}, 1);
        this->put_in(room2 ? room2 : room, {3}, 2);
        if (!room2) gs().enemy[3]->x = gs().enemy[1]->x + 60;
    }
    // The wave started from the build phase, its intro skipped.
    void skip_in() {
        this->start_wave(wave_);
        this->run_ms(1400);
        this->tap_skip();
        ASSERT_TRUE(this->run_until([] { return LevelFixture::released(); }, 5000));
    }
    // The castle armed for the meeting and after: a trap in room 4 that
    // holds the one ahead a while and leaves him standing until the others
    // reach him, then death spikes in rooms 8 and 11 and the horseman in 6
    // on their way on as one.
    void armed_for_the_reunion() {
        constexpr int kHolding = 2, kDeathSpike = 6, kHeadless = 6;
        auto& s = gs();
        this->enter();
        s.gold = 5000;
        s.skull = 999;
        this->build(kHolding, 4);
        for (int room : {8, 11}) this->build(kDeathSpike, room);
        this->summon(kHeadless, 6);
    }
    static bool calm(const Who& who) {
        for (int i : who)
            if (!has_status(i, Status::Calm)) return false;
        return true;
    }
    // The wave won: nobody left, every visitor dead and gone, each one's
    // `gold_each` paid once, and nothing of the wave going on after it.
    void won(double gold_before, double gold_each, double blood_at_least) {
        auto& s = gs();
        ASSERT_EQ(s.game_state, Phase::WaveResult) << this->wave_stand();
        EXPECT_EQ(s.enemy_number, 0);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(s.enemy_status[i], Status::Dead) << "visitor " << i;
            EXPECT_FALSE(s.enemy[i]) << "visitor " << i;
        }
        EXPECT_DOUBLE_EQ(s.gold, gold_before + 3 * gold_each);
        EXPECT_GE(s.magic_blood, blood_at_least);
        const double gold = s.gold, blood = s.magic_blood;
        this->run_ms(4000);
        EXPECT_EQ(s.game_state, Phase::WaveResult);
        EXPECT_EQ(s.enemy_number, 0);
        EXPECT_EQ(s.gold, gold);
        EXPECT_EQ(s.magic_blood, blood);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(this->said(i).empty()) << "visitor " << i;
    }

private:
    int wave_;
};

}  // namespace castle::testing
