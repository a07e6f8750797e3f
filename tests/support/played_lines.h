// A level played up to one branch of a handler for its line table: the
// level entered with its amulets placed, traps built and the monster
// summoned by taps, the wave started and its intro skipped, visitors killed
// where the branch needs a death, and a group put in the episode's room.
// The ear listens after every frame, and the visitors the row does not kill
// are kept at full health, so no trap or monster changes the branch.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "tests/support/line_table.h"

namespace castle::testing {

template <class Base>
class PlayedLines : public Base {
protected:
    using Who = std::vector<int>;
    static constexpr int kTrapRoom = 8, kPriorTrapRoom = 13;
    static constexpr int kAmuletRoom = 7, kPriorAmuletRoom = 12, kThirdAmuletRoom = 17;
    static constexpr int kMonsterRoom = 19;

    Ear ear;
    Who mortal;  // those the row kills: never kept alive
    std::array<bool, 4> breaking{};  // the amulets, by kind, the row lets break: the others stay whole

    PlayedLines() { ear.skip_the_dead = true; }

    // One frame, the living kept at full health, and the ear told.
    void frame() {
        auto& s = gs();
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i] && !is_dead(i) && !killed(i) && s.enemy_healthpointmax[i])
                s.enemy_currentHP[i] = *s.enemy_healthpointmax[i];
        for (int k = 1; k <= 3; ++k) {
            auto& health = amulet_bar(k).health;
            if (!breaking[static_cast<size_t>(k)] && health && *health > 0) health = s.amulet_level[k] * 500.0;
        }
        plat::step_frame();
        ear.listen();
    }
    template <class F>
    bool play_until(F done, double limit_ms = 60000) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            frame();
        }
        return true;
    }
    void play_for(double ms) {
        const double end = plat::now_ms() + ms;
        while (plat::now_ms() < end) frame();
    }
    bool killed(int i) const { return std::find(mortal.begin(), mortal.end(), i) != mortal.end(); }
    void kill_now(const Who& who) {
        for (int i : who) mortal.push_back(i);
        this->kill(who);
        ASSERT_TRUE(play_until([&] { return std::all_of(who.begin(), who.end(), [](int i) { return is_dead(i); }); },
                               5000));
    }
    static Who living(const Who& of) {
        Who v;
        for (int i : of)
            if (gs().enemy[i] && !is_dead(i)) v.push_back(i);
        return v;
    }

    // The level entered, rich enough for what the row builds, its amulets
    // placed; the row's traps built and its monster summoned by taps.
    void open_level(const std::vector<std::pair<int, int>>& traps, bool monster) {
        this->own_progress();
        auto& s = gs();
        this->enter_and_place_amulets(kAmuletRoom, kPriorAmuletRoom, kThirdAmuletRoom);
        s.gold = 99999;
        s.magic_blood = 999;
        s.skull = 99;
        for (const auto& [card, room] : traps) this->build(card, room);
        if (monster) this->summon(1, kMonsterRoom);
    }
    void start_wave_k(int k) {
        gs().wave_number = k - 1;
        this->start();
    }
    // The wave started and its intro skipped; the group sets off.
    void start_skipped(int k) {
        start_wave_k(k);
        play_for(1500);
        this->tap_skip();
        ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
        play_for(300);
    }
    // The intro played through to the group's hand-over.
    void play_intro(int k) {
        start_wave_k(k);
        ear.clear();
        ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().skip_button; }));
        play_for(500);
    }

    static int trap_slot_in(int room) {
        for (int k = 1; k <= 25; ++k)
            if (gs().trap[k] && gs().trap[k].room_number == room) return k;
        return 0;
    }
    // Played until the living of `of` attack anew: each has left the attack
    // an earlier episode ended in, and come back to it.
    bool play_until_they_attack(const Who& of) {
        std::array<bool, 7> left{};
        return play_until([&] {
            bool all = !living(of).empty();
            for (int i : living(of)) {
                const bool attacking = gs().enemy[i]->sequence() == "attack";
                if (!attacking) left[static_cast<size_t>(i)] = true;
                all = all && attacking && left[static_cast<size_t>(i)];
            }
            return all;
        });
    }
    // The living of `of` calm and walking (or free to), no line up.
    static bool handed_back(const Who& of, int group) {
        const auto& s = gs();
        const Who v = living(of);
        for (int i : v)
            if (s.enemy_status[i] != Status::Calm || s.enemy_text[i]) return false;
        return !v.empty() && (s.enemy_action_parallel[group] || plat::tween_running(s.enemy_transition[v.front()]));
    }
    static void end_trap(int room) {
        const int slot = trap_slot_in(room);
        ASSERT_GT(slot, 0) << "no trap in room " << room;
        gs().trap_currentHP[slot] = 0.0;
    }
    static AmuletHealthBar& amulet_bar(int k) {
        auto& s = gs();
        return k == 1 ? s.amulet_destruction_healthbar : k == 2 ? s.amulet_prosperity_healthbar : s.amulet_madness_healthbar;
    }
    // The amulet worn down to its last point: the group's next blow breaks it.
    void end_amulet(int room) {
        const auto& c = gs().room_container[room];
        ASSERT_TRUE(c) << "no amulet in room " << room;
        const int k = *c == Amulet::Destruction ? 1 : *c == Amulet::Prosperity ? 2 : 3;
        breaking[static_cast<size_t>(k)] = true;
        amulet_bar(k).health = 1.0;
    }
    static void end_fight() { gs().monster_healthbar.health = 0.0; }

    // What was said against the row, and the statuses of those who said it
    // (the living) while they spoke, and of the living after.
    void expect_row(const std::vector<Spoken>& said, std::optional<Status> during, std::optional<Status> after,
                    const Who& of) {
        SCOPED_TRACE(ear.transcript());
        expect_said(ear, said);
        if (during) {
            for (const Heard& h : ear.heard()) {
                if (is_dead(h.speaker)) continue;
                EXPECT_EQ(h.status, during) << "visitor " << h.speaker << " said \"" << h.text << "\"";
            }
        }
        if (after) {
            for (int i : living(of)) EXPECT_EQ(gs().enemy_status[i], after) << "visitor " << i << " after";
        }
    }
};

// A table played row by row through PlayedLines. A row (the level's own
// struct) gives at least: wave, meet (its kinds named intro, trap, amulet,
// monster, lords_room, ...), step (reaction, conclusion), dead_before,
// dead_during, said, during, after and stands; the level says who the row's
// visitors are and the group they walk as, and plays up to the episode.
template <class Base, class Row>
class PlayedLineTable : public PlayedLines<Base>, public ::testing::WithParamInterface<Row> {
protected:
    using Who = std::vector<int>;
    using Meet = decltype(Row::meet);
    using Step = decltype(Row::step);

    // The survivors were checked as the handler gave them back, before
    // they walked on.
    bool stood = false;

    virtual Who members(const Row& r) const = 0;
    virtual int group_of(const Row&) const { return 1; }
    void put_living_in(int room, const Row& r) { this->put_in(room, this->living(members(r)), group_of(r)); }
    bool handed_back(const Row& r) const { return PlayedLines<Base>::handed_back(members(r), group_of(r)); }

    void end_episode(Meet m, int room) {
        if (m == Meet::trap) this->end_trap(room);
        else this->end_amulet(room);
    }
    // A whole episode of the living in `room`, ended once they attack (those
    // of `fall` killed there first), and its conclusion played out.
    void play_episode(const Row& r, Meet m, int room, const Who& fall = {}) {
        put_living_in(room, r);
        ASSERT_TRUE(this->play_until_they_attack(members(r)))
            << "no attack in room " << room << ": " << this->wave_stand();
        this->kill_now(fall);
        end_episode(m, room);
        ASSERT_TRUE(this->play_until([&] { return handed_back(r); }))
            << "not handed back after room " << room << ": " << this->wave_stand();
    }

    // The row's own episode, its dead killed first: in the lord's room, at
    // the monster, or at the trap or the amulet; heard from its start to
    // the reaction, or, for a conclusion, from the end of the trap, the
    // amulet or the fight until the group is handed back (the survivors
    // checked then) and a moment more.
    void the_episode(const Row& r) {
        auto& s = gs();
        this->kill_now(r.dead_before);
        this->ear.clear();
        if (r.meet == Meet::lords_room) {
            put_living_in(layout::last_room(s.castle_size_upgraded), r);
            this->play_for(1800);
            return;
        }
        if (r.meet == Meet::monster) {
            put_living_in(PlayedLines<Base>::kMonsterRoom, r);
            const int g = group_of(r);
            ASSERT_TRUE(this->play_until([&] { return gs().monster_battle_parallel[g]; }, 5000)) << "no fight";
            this->play_for(1700);
            if (r.step == Step::reaction) return;
            this->kill_now(r.dead_during);
            this->ear.clear();
            this->end_fight();
        } else {
            const int room = r.meet == Meet::trap ? PlayedLines<Base>::kTrapRoom : PlayedLines<Base>::kAmuletRoom;
            put_living_in(room, r);
            ASSERT_TRUE(this->play_until_they_attack(members(r))) << this->wave_stand();
            this->play_for(100);
            if (r.step == Step::reaction) return;
            this->kill_now(r.dead_during);
            this->ear.clear();
            end_episode(r.meet, room);
        }
        ASSERT_TRUE(this->play_until([&] { return handed_back(r); })) << this->wave_stand();
        expect_stands(r.stands);
        stood = true;
        this->play_for(500);
    }

    // What was said and how the living stand, against the row.
    void check(const Row& r) {
        this->expect_row(r.said, r.during, r.after, members(r));
        if (!stood) expect_stands(r.stands);
    }
};

}  // namespace castle::testing
