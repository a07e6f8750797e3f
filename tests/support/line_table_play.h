// One-group levels played up to a handler's branch for the line tables: the
// level entered with its amulets placed, traps built and a monster summoned
// by taps, the wave started and its intro skipped, visitors killed where
// the branch needs a death, and the group put in the room of the episode.
// An Ear listens after every frame; visitors meant to live are kept alive,
// so that a trap or the monster cannot change the branch under way.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/visitor_rules.h"
#include "tests/support/line_table.h"

namespace castle::testing {

// What the episode is about, and what came before it in the wave.
enum class Meet { trap, amulet, monster, lords_room };

template <class Base>
class LineTablePlay : public Base {
protected:
    static constexpr int kTrapRoom = 8, kPriorTrapRoom = 13;
    static constexpr int kAmuletRoom = 7, kPriorAmuletRoom = 12, kThirdAmuletRoom = 17;
    static constexpr int kMonsterRoom = 19;

    Ear ear;
    std::vector<int> mortal;  // those the row kills: never kept alive

    // One frame, the living kept at full health, and the ear told.
    void frame() {
        auto& s = gs();
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i] && !is_dead(i) && !killed(i) && s.enemy_healthpointmax[i])
                s.enemy_currentHP[i] = *s.enemy_healthpointmax[i];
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
    bool killed(int i) const {
        for (int k : mortal)
            if (k == i) return true;
        return false;
    }

    // The level entered, rich enough for anything the row builds, its
    // amulets placed in the rooms of the amulet rows.
    void open_level() {
        this->own_progress();
        auto& s = gs();
        s.trap_bloodharvest_unlocked = true;
        this->enter_and_place_amulets(kAmuletRoom, kPriorAmuletRoom, kThirdAmuletRoom);
        s.gold = 9999;
        s.magic_blood = 999;
        s.skull = 99;
    }
    // Wave k started (the waves before it not played) with its intro.
    void start_wave_k(int k) {
        gs().wave_number = k - 1;
        this->start();
    }
    // Wave k started and its intro skipped: the group stands in room 3.
    void start_skipped(int k) {
        start_wave_k(k);
        play_for(1500);
        this->tap_skip();
        ASSERT_TRUE(play_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
    }
    void kill_now(const std::vector<int>& who) {
        for (int i : who) mortal.push_back(i);
        this->kill(who);
        ASSERT_TRUE(play_until([&] {
            for (int i : who)
                if (!is_dead(i)) return false;
            return true;
        }, 5000));
    }
    std::vector<int> living(int n) const {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i)
            if (gs().enemy[i] && !is_dead(i)) v.push_back(i);
        return v;
    }
    // The living of the group put in the room, held; the dead stay where
    // they fell.
    void put_living_in(int room, int n) { this->put_in(room, living(n), 1); }

    int trap_slot_in(int room) const {
        for (int k = 1; k <= 20; ++k)
            if (gs().trap[k] && gs().trap[k].room_number == room) return k;
        return 0;
    }
    // Every living member drawn off the walk.
    bool all_attracted(int n) const {
        const auto v = living(n);
        for (int i : v)
            if (gs().enemy_status[i] != Status::Attrctd) return false;
        return !v.empty();
    }
    // Every living member standing at work: striking, or (come late to his
    // post) standing by while another strikes. The reaction is over.
    bool all_at_work(int n) const {
        const auto v = living(n);
        bool strikes = false;
        for (int i : v) {
            const std::string seq = gs().enemy[i]->sequence();
            if (seq != "attack" && seq != "standby") return false;
            // Shown striking as he walks, he is still on his way.
            if (plat::being_moved(gs().enemy[i])) return false;
            strikes = strikes || seq == "attack";
        }
        return strikes;
    }
    // The group handed back: every living member calm, no line of theirs up.
    bool handed_back(int n) const {
        const auto& s = gs();
        for (int i : living(n))
            if (s.enemy_status[i] != Status::Calm || s.enemy_text[i]) return false;
        return true;
    }
    void end_trap(int room) {
        const int slot = trap_slot_in(room);
        ASSERT_GT(slot, 0) << "no trap in room " << room;
        gs().trap_currentHP[slot] = 0.0;
    }
    AmuletHealthBar* amulet_bar_in(int room) {
        auto& s = gs();
        const auto& c = s.room_container[room];
        if (!c) return nullptr;
        if (*c == Amulet::Destruction) return &s.amulet_destruction_healthbar;
        if (*c == Amulet::Prosperity) return &s.amulet_prosperity_healthbar;
        if (*c == Amulet::Madness) return &s.amulet_madness_healthbar;
        return nullptr;
    }
    void end_amulet(int room) {
        AmuletHealthBar* bar = amulet_bar_in(room);
        ASSERT_TRUE(bar) << "no amulet in room " << room;
        bar->health = 0.0;
    }
    void end_fight() { gs().monster_healthbar.health = 0.0; }

    // A whole episode of the living in `room`, ended as soon as they attack,
    // and its conclusion played out: what a "later" branch needs first.
    void play_episode(Meet m, int room, int n) {
        put_living_in(room, n);
        ASSERT_TRUE(play_until([&] { return all_attracted(n); }, 5000)) << "not drawn in room " << room;
        play_for(1100);  // the lure: then they walk up
        ASSERT_TRUE(play_until([&] { return all_at_work(n); })) << "no attack in room " << room;
        if (m == Meet::trap) end_trap(room);
        else end_amulet(room);
        ASSERT_TRUE(play_until([&] { return handed_back(n); })) << "not handed back after room " << room;
        play_for(3000);  // whatever the episode left under way runs out
    }
};

// Where a one-group row's episode stands: its intro, the handler's first
// reaction, or the conclusion once the episode is ended.
enum class Step { intro, reaction, conclusion };

// A one-group level's table played row by row. A row (the level's own
// struct) gives at least: name, wave, meet, step, trap (the card built for
// a trap row), later (an episode of the same sort came first), dead_before,
// dead_during, said, during, after and stands. What a level plays before
// the row's episode beyond that is its own (`before_the_episode`), as is
// how long its intro may take and how long the group stands in the lord's
// room (`Pace`).
template <class Base, class Row>
class OneGroupLineTable : public LineTablePlay<Base>, public ::testing::WithParamInterface<Row> {
protected:
    using Play = LineTablePlay<Base>;
    struct Pace {
        double intro_limit_ms = 60000;
        double lords_room_ms = 1800;
    };

    virtual Pace pace() const { return {}; }
    // What the row needs built beyond its own trap.
    virtual void build_for(const Row&) {}
    // What the wave plays before the row's episode: by default the earlier
    // episode of its sort, where the row has one.
    virtual void before_the_episode(const Row& r, int n) {
        if (r.later) this->play_episode(r.meet, earlier_room_of(r.meet), n);
    }

    static int room_of(Meet m) { return m == Meet::trap ? Play::kTrapRoom : Play::kAmuletRoom; }
    static int earlier_room_of(Meet m) { return m == Meet::trap ? Play::kPriorTrapRoom : Play::kPriorAmuletRoom; }

    // The trap or amulet episode in `room` up to the attack: drawn in,
    // lured, walked up, and every living member striking.
    void up_to_the_attack(int room, int n) {
        this->put_living_in(room, n);
        ASSERT_TRUE(this->play_until([&] { return this->all_attracted(n); }, 5000)) << this->wave_stand();
        this->play_for(1100);  // the lure: then they walk up
        ASSERT_TRUE(this->play_until([&] { return this->all_at_work(n); })) << this->wave_stand();
    }
    void end_episode(Meet m, int room) {
        if (m == Meet::trap) this->end_trap(room);
        else this->end_amulet(room);
    }

    void reach(const Row& r) {
        const int n = this->n_of(r.wave);
        this->open_level();
        if (r.meet == Meet::trap && r.step != Step::intro) {
            this->build(r.trap, Play::kTrapRoom);
            if (r.later) this->build(r.trap, Play::kPriorTrapRoom);
        }
        build_for(r);
        if (r.meet == Meet::monster) this->summon(1, Play::kMonsterRoom);
        if (r.step == Step::intro) {
            this->start_wave_k(r.wave);
            this->ear.clear();
            ASSERT_TRUE(this->play_until([] { return gs().blood_harvest_start && !gs().skip_button; },
                                         pace().intro_limit_ms));
            this->play_for(500);
            return;
        }
        this->start_skipped(r.wave);
        before_the_episode(r, n);
        if (this->HasFatalFailure()) return;
        this->kill_now(r.dead_before);
        this->ear.clear();
        switch (r.meet) {
            case Meet::lords_room:
                this->put_living_in(20, n);
                this->play_for(pace().lords_room_ms);
                return;
            case Meet::monster:
                this->put_living_in(Play::kMonsterRoom, n);
                ASSERT_TRUE(this->play_until([] { return gs().monster_battle_parallel[1]; }, 5000)) << "no fight";
                this->play_for(1600);
                if (r.step == Step::reaction) return;
                this->kill_now(r.dead_during);
                this->ear.clear();
                this->end_fight();
                break;
            case Meet::trap:
            case Meet::amulet: {
                const int room = room_of(r.meet);
                up_to_the_attack(room, n);
                if (this->HasFatalFailure()) return;
                this->play_for(100);
                if (r.step == Step::reaction) return;
                this->kill_now(r.dead_during);
                this->ear.clear();
                end_episode(r.meet, room);
                break;
            }
        }
        ASSERT_TRUE(this->play_until([&] { return this->handed_back(n); })) << this->wave_stand();
    }

    // The row reached and held against what was heard and how the living
    // stand.
    void play_row(const Row& r) {
        reach(r);
        if (this->HasFatalFailure()) return;
        const auto living = this->living(this->n_of(r.wave));
        // The dead's last words are theirs, not the branch's.
        expect_row(this->ear, r.said, living, r.during, living, r.after);
        expect_stands(r.stands);
    }
};

}  // namespace castle::testing
