// The levels whose waves walk as two groups (and those played the same way)
// played up to a handler's branch for the line tables: the wave started by
// its button and its intro skipped by a tap (or heard to its hand-over),
// both groups held, a split wave's groups joined where the row is about
// them as one, the dead killed, the group put in the room of its trap,
// amulet or monster, before a locked door, beside a crazed comrade or in
// the lord's room, and heard there. What a level sets up in its build phase
// and which room each thing stands in are its own; so is who walks in
// which group (`members_of`). A table whose rows are meetings plays them
// through `play_row`, its numbers in `pace`.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "rules/castle_layout.h"
#include "rules/visitor_rules.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/line_table.h"
#include "movement/groups.h"

namespace castle::testing {

// What the row's group meets, in the tables played meeting by meeting.
enum class Meets { intro, trap, harvest, amulet, monster, lord, locked, join, crazy, death };

template <class Base, class Row>
class SplitLineTable : public HeardPlay<Base, Row> {
protected:
    using Who = std::vector<int>;

    // Who walks in `group` (1, 2) of `wave`; 0: the wave's one group, or
    // both once joined.
    virtual Who members_of(int wave, int group) const = 0;

    // Whether the living the row does not kill are kept whole after every
    // frame it plays, so that a working trap room cannot wear them down.
    bool keep_whole = false;
    Who mortal;  // those the row kills
    void each_frame() override {
        if (!keep_whole) return;
        auto& s = gs();
        for (int i = 1; i <= 6; ++i)
            if (s.enemy[i] && !is_dead(i) && std::find(mortal.begin(), mortal.end(), i) == mortal.end())
                s.enemy_currentHP[i] = 1e9;
    }

    const Row& row() const { return this->GetParam(); }
    // The row's group (0: the wave's one group, or both joined), and the
    // group the controller knows it by.
    virtual int group_of(const Row& r) const {
        if constexpr (requires { r.group; }) return r.group;
        else return 0;
    }
    int group() const { return group_of(row()); }
    Who members() const { return members_of(row().wave, group()); }
    Who everyone() const { return members_of(row().wave, 0); }
    int gid() const { return group() == 2 ? 2 : 1; }
    static Who one_to(int n) {
        Who v;
        for (int i = 1; i <= n; ++i) v.push_back(i);
        return v;
    }
    static Who living(const Who& who) {
        Who v;
        for (int i : who)
            if (gs().enemy[i] && !is_dead(i)) v.push_back(i);
        return v;
    }
    Who alive() const { return living(members()); }

    // Every one of `who` standing at work: striking, or (come late to his
    // post) standing by while another strikes.
    static bool all_at_work(const Who& who) {
        bool strikes = false;
        for (int i : living(who)) {
            const std::string seq = gs().enemy[i]->sequence();
            if (seq != "attack" && seq != "standby") return false;
            // Shown striking as he walks, he is still on his way.
            if (plat::being_moved(gs().enemy[i])) return false;
            strikes = strikes || seq == "attack";
        }
        return strikes;
    }
    static bool any_attacks(const Who& who) {
        for (int i : living(who))
            if (gs().enemy[i]->sequence() == "attack") return true;
        return false;
    }
    static bool all_have(const Who& who, Status status) {
        for (int i : living(who))
            if (!has_status(i, status)) return false;
        return true;
    }
    // No line of theirs up.
    static bool quiet(const Who& who) {
        for (int i : who)
            if (gs().enemy_text[i]) return false;
        return true;
    }
    // The group walks again: its flag is up, or the movement has taken one
    // of the living and set off.
    static bool walks_again(const Who& who, int group) {
        if (gs().enemy_action_parallel[group]) return true;
        for (int i : living(who))
            if (plat::tween_running(gs().enemy_transition[i])) return true;
        return false;
    }

    // Frames until `done`, none of them heard.
    template <class F>
    bool deaf_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            plat::step_frame();
            this->ear.clear();
        }
        return true;
    }

    // ---------------------------------------------------------------- the play-up

    // Both groups of the row's wave held where they stand.
    void hold_all() const {
        const Who all = everyone();
        this->hold(all, 1);
        this->hold(all, 2);
    }
    // The wave started by its button (the waves before it not played).
    void start_row_wave() {
        gs().wave_number = row().wave - 1;
        this->start();
    }
    // The intro skipped by a tap once it takes taps; the groups held as the
    // hand-over leaves them, or once they have taken their first step (and
    // turned to their way), or left to walk.
    enum class Held { at_the_hand_over, after_a_step, no };
    void skip_intro(double after_ms = 1500, Held held = Held::at_the_hand_over) {
        this->run_ms(after_ms);
        this->tap_skip();
        ASSERT_TRUE(this->run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }, 60000));
        if (held == Held::no) return;
        if (held == Held::after_a_step) plat::step_frame();
        hold_all();
    }
    // The intro heard until `over`, then `more_ms` of what follows.
    template <class F>
    void hear_intro(F over, double more_ms, double limit_ms = 90000) {
        this->ear.clear();
        ASSERT_TRUE(this->step_until(over, limit_ms)) << this->ear.transcript();
        this->step_for(more_ms);
    }
    // A split wave's groups brought to `room`: they meet in the next frame,
    // talk (heard), and stand as one group, held.
    void join_in(int room, double limit_ms = 30000) {
        const Row& r = row();
        this->put_in(room, members_of(r.wave, 1), 1);
        this->put_in(room, members_of(r.wave, 2), 2);
        held_as_one(limit_ms);
    }
    // The groups, brought together, heard until they stand as one group,
    // calm and talked out; then held.
    void held_as_one(double limit_ms) {
        const Who all = everyone();
        ASSERT_TRUE(this->step_until(
            [&] {
                return gs().game_state != Phase::LevelRunning ||
                       (!gs().enemy_group_separated && all_have(all, Status::Calm) && quiet(all));
            },
            limit_ms))
            << this->wave_stand() << "\n" << this->ear.transcript();
        hold_all();
    }
    // The visitors of `who` fall; `settle_ms` for their last words, unheard.
    void bury(const Who& who, double settle_ms) {
        mortal.insert(mortal.end(), who.begin(), who.end());
        this->kill(who);
        if (keep_whole) {
            const double end = plat::now_ms() + settle_ms;
            while (plat::now_ms() < end) {
                plat::step_frame();
                each_frame();
            }
            return;
        }
        plat::step_frame();
        this->run_ms(settle_ms);
    }

    // ---------------------------------------------------------------- a meeting, played up
    // For the tables whose row is a meeting (`meets`, `meeting`, `fall`,
    // `end`): the build phase by taps, the wave started, the group brought
    // to its trap, harvest, amulet or monster and heard to its first blow;
    // then those of `fall` killed, the thing worn down and the conclusion
    // heard. The numbers are the level's `pace`; what it plays otherwise,
    // its hooks.
    struct Pace {
        int trap_room = 0, amulet_room = 0, monster_room = 0;
        int prosperity_room = 0, madness_room = 0;  // the other amulets
        int trap_kind = 0, harvest_kind = 0, monster_kind = 0;
        double blow_limit_ms = 20000;
        Held lord_held = Held::at_the_hand_over;  // at a game-over row
        double lord_limit_ms = 600000;            // their walk to the lord's room, at the latest
        bool monster_stands_the_cries = false;    // the monster kept up until its meeting is over
        bool meeting_statuses = false;            // Attrctd as they speak (Panic, at the monster)
        bool monster_kills_recorded = false;      // the fight's own record of its kills
    };
    Pace pace;

    // The intro heard to its hand-over; then it is checked.
    virtual void hear_the_intro() {}
    // The row is played before the intro is skipped (true: played and checked).
    virtual bool before_the_hand_over() { return false; }
    // The hand-over made, before the row's dead fall.
    virtual void after_the_hand_over() {}
    // The row is a scene of the level's own, the dead fallen and the ear
    // cleared (true: played and checked).
    virtual bool own_scene() { return false; }
    // The group set on its way to the lord's room, where the level sends it.
    virtual void to_the_lords_room() {}
    // Whatever the group has met before in this wave.
    virtual void met_before() {}
    // The row goes on past the first blow to a conclusion.
    virtual bool concludes() const { return true; }
    // The conclusion's check, `left` those living as the thing was worn down.
    virtual void check_conclusion(const Who& left) { (void)left; }

    void build_phase_for_the_meeting() {
        const Row& r = row();
        auto& s = gs();
        if (r.meets == Meets::intro || r.meets == Meets::lord || r.meets == Meets::death) {
            this->enter();
            return;
        }
        this->enter_and_place_amulets(pace.amulet_room, pace.prosperity_room, pace.madness_room);
        s.gold = 50000;
        s.magic_blood = 999;
        s.skull = 500;
        if (r.meets == Meets::trap) this->build(pace.trap_kind, pace.trap_room);
        if (r.meets == Meets::harvest) this->build(pace.harvest_kind, pace.trap_room);
        if (r.meets == Meets::monster) this->summon(pace.monster_kind, pace.monster_room);
    }

    // The group heard on its way until the game is over, and a moment more.
    void heard_to_the_game_over() {
        const Row& r = row();
        auto& s = gs();
        to_the_lords_room();
        ASSERT_TRUE(this->step_until([&] { return s.game_state != Phase::LevelRunning; }, pace.lord_limit_ms))
            << this->wave_stand();
        ASSERT_EQ(s.game_state, Phase::GameOver);
        this->step_for(2500);
        expect_said(this->ear, r.meeting, alive());
        expect_stands(r.stands);
    }

    void play_row() {
        const Row& r = row();
        auto& s = gs();
        auto& ear = this->ear;
        if constexpr (requires { r.unreachable; })
            if (r.unreachable) ::testing::Test::RecordProperty("unreachable", r.unreachable);
        build_phase_for_the_meeting();
        start_row_wave();
        if (r.meets == Meets::intro) {
            hear_the_intro();
            expect_said(ear, r.meeting);
            expect_stands(r.stands);
            return;
        }
        if (before_the_hand_over()) return;
        skip_intro(1500, r.meets == Meets::lord ? pace.lord_held : Held::at_the_hand_over);
        after_the_hand_over();
        bury(r.dead, 3000);
        ear.clear();
        if (own_scene()) return;
        if (r.meets == Meets::lord) {
            heard_to_the_game_over();
            return;
        }
        met_before();
        const int room = r.meets == Meets::amulet    ? pace.amulet_room
                         : r.meets == Meets::monster ? pace.monster_room
                                                     : pace.trap_room;
        bring_to(room);
        if (r.meets == Meets::monster && pace.monster_stands_the_cries) s.monster_healthbar.health = 1e7;
        ASSERT_TRUE(this->step_until([&] { return any_attacks(members()) || s.monster_battle_parallel[gid()]; },
                                     pace.blow_limit_ms))
            << this->wave_stand() << "\n" << ear.transcript();
        if (r.meets == Meets::monster) this->step_for(2000);
        expect_said(ear, r.meeting, alive());
        if (pace.meeting_statuses) expect_spoke_as(alive(), r.meets == Meets::monster ? Status::Panic : Status::Attrctd);
        if (!concludes()) {
            expect_stands(r.stands);
            return;
        }

        // The conclusion: the trap, the amulet or the monster worn down.
        this->kill(r.fall);
        if (r.meets == Meets::monster && !r.fall.empty() && pace.monster_kills_recorded) s.enemy_killed_by_monster = true;
        this->step();
        const Who left = alive();
        if (r.meets == Meets::trap) wear_trap(pace.trap_room, 300.0);
        if (r.meets == Meets::amulet) amulet_bar(Amulet::Destruction).health = 300.0;
        if (r.meets == Meets::monster) s.monster_healthbar.health = 300.0;
        ear.clear();
        check_conclusion(left);
    }

    // ---------------------------------------------------------------- the row's check

    // The status each speaker of `who` (everyone, when none are given) had
    // as its line came up.
    void expect_spoke_as(const Who& who, std::optional<Status> want) const {
        if (!want) return;
        for (const Heard& h : this->ear.heard())
            if (who.empty() || from(h, who)) {
                EXPECT_EQ(h.status, want) << "visitor " << h.speaker << " as \"" << h.text << "\" came up";
            }
    }

    // The conclusion heard until `back` (the group handed back), for at
    // most `limit_ms`: it comes where the row walks on, and within
    // `within_ms` of `t0` where that is given (0: unchecked); it does not
    // come where the row leaves the group standing.
    template <class F>
    bool expect_handed_back(F back, bool walks_on, double limit_ms, double t0 = 0, double within_ms = 0) {
        const bool got = this->step_until(back, limit_ms);
        if (walks_on) {
            EXPECT_TRUE(got) << "not handed back: " << this->wave_stand();
        } else {
            EXPECT_FALSE(got) << "handed back";
        }
        if (within_ms > 0) {
            EXPECT_LE(plat::now_ms() - t0, within_ms) << "not handed back at once";
        }
        return got;
    }

    // ---------------------------------------------------------------- the events

    // The living of the row's group in `room`, its other group (of a split
    // wave) held where it is.
    void bring_to(int room) { this->put_in(room, alive(), gid()); }
    // The row's group brought into `room` and heard until every one of it
    // strikes.
    void up_to_the_blow(int room) {
        bring_to(room);
        const Who who = members();
        ASSERT_TRUE(this->step_until([&] { return all_at_work(who); }, 20000))
            << this->wave_stand() << "\n" << this->ear.transcript();
    }
    static int trap_slot_in(int room) {
        for (int k = 1; k <= 25; ++k)
            if (gs().trap[k].image && gs().trap[k].room_number == room) return k;
        return 0;
    }
    static AmuletHealthBar& amulet_bar(Amulet kind) {
        auto& s = gs();
        return kind == Amulet::Destruction  ? s.amulet_destruction_healthbar
               : kind == Amulet::Prosperity ? s.amulet_prosperity_healthbar
                                            : s.amulet_madness_healthbar;
    }
    // The trap in `room` brought down to `hp`.
    static void wear_trap(int room, double hp = 0.0) {
        const int slot = trap_slot_in(room);
        ASSERT_GT(slot, 0) << "no trap in room " << room;
        gs().trap_currentHP[slot] = hp;
    }
    // The other group shut in `shut` by its trap's door; this one, from
    // room 3, walks toward that room's door (left to room 2, right to 4).
    void before_a_locked_door(int shut) {
        auto& s = gs();
        const Row& r = row();
        const int other = 3 - group();
        this->put_in(shut, living(members_of(r.wave, other)), other);
        plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)->close_door(other);
        const Who who = alive();
        this->put_in(3, who, group());
        const bool left = shut < 3;
        for (size_t k = 0; k < who.size(); ++k) {
            const double step = 60 + 20 * static_cast<double>(k);
            s.enemy[who[k]]->x = left ? layout::room_left(3) + step : layout::room_right(3) - step;
            set_facing(who[k], left ? -1 : +1);
        }
        this->ear.clear();
        groups::walk_on(group());
    }
    // Group 1 in `room`, group 2 in the next, and group 2's `crazed` gone
    // mad, `dx` beside group 1's first.
    void crazed_beside_group_1(int room, int crazed, double dx) {
        auto& s = gs();
        const Row& r = row();
        const Who g1 = living(members_of(r.wave, 1));
        this->put_in(room, g1, 1);
        this->put_in(room + 1, members_of(r.wave, 2), 2);
        s.enemy[crazed]->x = s.enemy[g1.front()]->x + dx;
        s.enemy_room_pos[crazed] = room;
        s.enemy_status[crazed] = Status::Crazy;
    }
    // The lord's room reached: the row's living in the castle's last room.
    void in_the_lords_room() {
        this->put_in(layout::last_room(gs().castle_size_upgraded), alive(), gid());
    }
};

}  // namespace castle::testing
