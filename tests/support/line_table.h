// What the visitors say, as the player sees it, and the rows a level's
// lines are checked against.
//
// An Ear is told after every frame (listen()) and keeps each bubble from the
// frame it came up to the frame it went: who spoke, the words, how long they
// stood, the width they wrapped at and the lines the player read, the slot
// whose timer was set in the bubble's frame, and the speaker's status then.
// A row gives what should be said on one branch of one handler, each line by
// speaker, time, wrap and line count (and its words where they are fixed),
// and the statuses the speakers take; `expect_said` compares the two.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "rules/visitor_rules.h"
#include "state/game_state.h"

namespace castle::testing {

struct Heard {
    int speaker = 0;
    std::string text;
    double from_ms = 0;
    double ms = -1;  // -1: still up
    double wrap = 0;
    std::vector<std::string> lines;
    std::vector<int> slots;  // the slots whose timers changed in the bubble's frame
    std::optional<Status> status;  // the speaker's, in the bubble's frame
    bool up() const { return ms < 0; }
};

class Ear {
public:
    // Keeps nothing said by a visitor already dead as it comes up: his last
    // words are the shared death code's, not a handler's.
    bool skip_the_dead = false;
    // Forgets what was heard; the timers as they stand are the baseline.
    void clear() {
        heard_.clear();
        open_.fill(-1);
        shown_.fill({});
        timers_ = gs().enemy_timer;
    }
    // Once after every frame.
    void listen() {
        const auto& s = gs();
        const double now = plat::now_ms();
        std::vector<int> changed;
        for (int k = 1; k <= 6; ++k)
            if (s.enemy_timer[k] != timers_[k]) changed.push_back(k);
        timers_ = s.enemy_timer;
        for (int i = 1; i <= 6; ++i) {
            const Ref& t = s.enemy_text[i];
            const size_t u = static_cast<size_t>(i);
            if (t && t == shown_[u]) continue;
            if (open_[u] >= 0) {
                Heard& h = heard_[static_cast<size_t>(open_[u])];
                h.ms = now - h.from_ms;
                open_[u] = -1;
            }
            shown_[u] = t;
            if (!t) continue;
            if (skip_the_dead && s.enemy_status[i] == Status::Dead) continue;
            Heard h;
            h.speaker = i;
            h.text = t->text();
            h.from_ms = now;
            h.wrap = t->wrap_width;
            h.lines = t->lines();
            h.slots = changed;
            h.status = s.enemy_status[i];
            open_[u] = static_cast<int>(heard_.size());
            heard_.push_back(std::move(h));
        }
    }
    const std::vector<Heard>& heard() const { return heard_; }
    // What was heard, one line each, for a failure message.
    std::string transcript() const {
        std::ostringstream out;
        for (const Heard& h : heard_) {
            out << "  " << h.speaker << " [" << h.ms << " ms, wrap " << h.wrap << ", " << h.lines.size()
                << " lines, slots";
            for (int k : h.slots) out << " " << k;
            out << ", " << (h.status ? to_string(*h.status) : std::string("-")) << "] \""
                << h.text << "\"\n";
        }
        return out.str();
    }

private:
    std::vector<Heard> heard_;
    std::array<int, 7> open_{-1, -1, -1, -1, -1, -1, -1};
    std::array<Ref, 7> shown_{};
    VisitorTimers timers_{};
};

// A table's fixture on its level's: the row as its parameter and an ear
// told after every frame the row plays.
template <class Base, class Row>
class HeardPlay : public Base, public ::testing::WithParamInterface<Row> {
protected:
    Ear ear;

    // Whether the ear is told of the frame just played.
    virtual bool listening() const { return true; }
    // What the table does after every frame it plays, before the ear hears it.
    virtual void each_frame() {}
    void step() {
        plat::step_frame();
        each_frame();
        if (listening()) ear.listen();
    }
    template <class F>
    bool step_until(F done, double limit_ms) {
        const double end = plat::now_ms() + limit_ms;
        while (!done()) {
            if (plat::now_ms() > end) return false;
            step();
        }
        return true;
    }
    void step_for(double ms) {
        const double end = plat::now_ms() + ms;
        while (plat::now_ms() < end) step();
    }
};

// One line as its handler should say it.
struct Spoken {
    int speaker;   // visitor number
    double ms;     // how long it stands (a frame either way); -1: not checked (last words stay)
    double wrap;   // 0: unwrapped
    int lines = 1; // how many lines the player reads; 0: as the wrap lays them out
    const char* words = nullptr;  // the words, where they are fixed ("{k}": visitor k's name)
    int slot = -1;                // the timer's slot, where it matters; 0: kept in none; -1: not checked
    const char* has = nullptr;    // words the line carries, where only they are fixed ("{k}" as above)
    const char* gist = nullptr;   // what the line is to say, beside its words, for the reader of the table
};

// A row's line, as every table writes it: speaker, time, wrap (0: none),
// the slot that keeps its timer (0: none; -1: not checked), its words
// ("{k}": visitor k's name; a line chosen by personality has the words the
// row's visitor says) and what it is to say ("quoted": the words are the
// game's own), and the words it must carry where only they are fixed. It
// reads as one line unwrapped, as the words lay it out wrapped.
inline Spoken spoken(int who, double ms, double wrap, int slot, const char* words, const char* gist = nullptr,
                     const char* has = nullptr) {
    return Spoken{who, ms, wrap, wrap == 0 ? 1 : 0, words, slot, has, gist};
}
// A line the text itself breaks into `n` lines.
inline Spoken broken(Spoken s, int n) {
    s.lines = n;
    return s;
}

// How a survivor stands once a row's lines are over: where it faces, its
// status and its sequence, each where the row fixes it.
struct Stands {
    int visitor;
    int facing = 0;                    // -1 left, +1 right; 0: not checked
    std::optional<Status> status = {};
    const char* sequence = nullptr;    // "walk", "standby", "attack", ...
};

// A survivor as a row writes it: facing (0: not checked, where an intro
// has already sent the group on its way), status and, where the handler
// leaves it so, the sequence.
inline Stands at(int who, int facing, Status status, const char* sequence = nullptr) {
    return Stands{who, facing, status, sequence};
}

inline void expect_stands(const std::vector<Stands>& want) {
    const auto& s = gs();
    for (const Stands& w : want) {
        SCOPED_TRACE("visitor " + std::to_string(w.visitor) + " afterwards");
        const Ref& o = s.enemy[w.visitor];
        ASSERT_TRUE(o) << "no sprite";
        if (w.facing != 0) {
            EXPECT_EQ(o->xscale < 0 ? -1 : +1, w.facing) << "facing";
        }
        if (w.status) {
            EXPECT_EQ(s.enemy_status[w.visitor], *w.status) << "status";
        }
        if (w.sequence) {
            EXPECT_EQ(o->sequence(), std::string(w.sequence)) << "sequence";
        }
    }
}

// A line a visitor of `who` said that the table does not expect.
inline bool from(const Heard& h, const std::vector<int>& who) {
    for (int i : who)
        if (h.speaker == i) return true;
    return false;
}

// The lines heard (those by visitors of `who`, when given) against the
// row's, in order: speaker, time, wrap, line count, words and slot.
inline void expect_said(const Ear& ear, const std::vector<Spoken>& want, const std::vector<int>& who = {}) {
    std::vector<const Heard*> got;
    for (const Heard& h : ear.heard())
        if (who.empty() || from(h, who)) got.push_back(&h);
    ASSERT_EQ(got.size(), want.size()) << "heard:\n" << ear.transcript();
    constexpr double kFrame = 1000.0 / 30 + 0.5;
    for (size_t k = 0; k < want.size(); ++k) {
        const Heard& h = *got[k];
        const Spoken& w = want[k];
        SCOPED_TRACE("line " + std::to_string(k + 1) + ": \"" + h.text + "\"");
        EXPECT_EQ(h.speaker, w.speaker);
        if (w.ms >= 0 && !h.up()) {
            EXPECT_NEAR(h.ms, w.ms, kFrame);
        }
        EXPECT_EQ(h.wrap, w.wrap);
        if (w.lines > 0) {
            EXPECT_EQ(static_cast<int>(h.lines.size()), w.lines);
        } else {
            EXPECT_FALSE(h.lines.empty());
        }
        if (w.wrap == 0 && w.lines == 1) {
            EXPECT_EQ(h.text.find('\n'), std::string::npos) << "a one-line text with a break";
        }
        const auto named = [](std::string words) {
            for (int i = 1; i <= 6; ++i) {
                const std::string key = "{" + std::to_string(i) + "}";
                for (size_t at; (at = words.find(key)) != std::string::npos;)
                    words.replace(at, key.size(), gs().enemy_name[i].value_or(""));
            }
            return words;
        };
        if (w.words) {
            EXPECT_EQ(h.text, named(w.words));
        }
        if (w.has) {
            EXPECT_NE(h.text.find(named(w.has)), std::string::npos) << "without \"" << named(w.has) << "\"";
        }
        if (w.slot == 0) {
            EXPECT_TRUE(h.slots.empty()) << "a timer kept in slot " << h.slots.front();
        } else if (w.slot > 0) {
            EXPECT_NE(std::find(h.slots.begin(), h.slots.end(), w.slot), h.slots.end()) << "no timer in slot " << w.slot;
        }
    }
}

// A row held against what was heard: the lines of `speakers` (everyone's,
// when none are given) against the row's; each living speaker's status as
// its line came up, where the row fixes it; and the status of each living
// visitor of `after_of` once it is over, where the row fixes it.
inline void expect_row(const Ear& ear, const std::vector<Spoken>& said, const std::vector<int>& speakers,
                       std::optional<Status> during, const std::vector<int>& after_of, std::optional<Status> after) {
    SCOPED_TRACE(ear.transcript());
    expect_said(ear, said, speakers);
    if (during) {
        for (const Heard& h : ear.heard()) {
            if (is_dead(h.speaker) || !(speakers.empty() || from(h, speakers))) continue;
            EXPECT_EQ(h.status, during) << "visitor " << h.speaker << " said \"" << h.text << "\"";
        }
    }
    if (after) {
        for (int i : after_of)
            if (!is_dead(i)) {
                EXPECT_EQ(gs().enemy_status[i], after) << "visitor " << i << " after";
            }
    }
}

}  // namespace castle::testing
