/*
 * Turns script text into commands and plays them against the platform layer, giving control back
 * to its caller for each frame. Building a Script reads the text through once, so a malformed line
 * throws ScriptError before a single command has run; playing it reads the lines again through a
 * Cursor, one at a time. Between calls ScriptRun keeps its place: the cursor, the frames left, the
 * end of a wait and the input not yet given a frame. Scene names are looked up while the script is
 * built, so the scenes must be registered first.
 */
#include "app/runner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <limits>
#include <new>
#include <ostream>
#include <sstream>

#include "state/game_state.h"
#include "state/quoted.h"
#include "platform/platform.h"
#include "shell/level_catalog.h"

namespace castle {

namespace {

// An alert has a button or two; a bigger number is a slip, and must fit an int.
constexpr int kMostAlertButtons = 9;

// Does not return, which lets number_arg end on a call to it without a value of its own.
[[noreturn]] void fail(int line, const std::string& msg) {
    throw ScriptError("script line " + std::to_string(line) + ": " + msg);
}

double number_arg(const ScriptCommand& c, std::string_view s, bool whole) {
    if (auto v = plain_number(std::string(s), whole)) return *v;
    fail(c.line, in_quotes(s) + " is not " + (whole ? "a whole number" : "a number") + " (digits only, 0 or more)");
}

// A `frames` or `wait` beyond a day of game time is a typing slip, not a
// run anyone waits for.
void check_bound(const ScriptCommand& c) {
    // `frames` is bounded as a count and `wait` in milliseconds, so the limit and the unit in the
    // message both follow the command.
    const bool frames = c.name == "frames";
    const double most = frames ? static_cast<double>(kMaxScriptFrames) : kMaxScriptWaitMs;
    if (c.number > most)
        fail(c.line, std::string(c.name) + " " + printable(c.args[0]) + " is more than a day of game time (at most " +
                         plat::format_number(most) + (frames ? ")" : " ms)"));
}

// room[3], start_button, level_changer[2][1]
bool object_name(std::string_view s) {
    // Accepts a word that starts with a letter or underscore, then zero or more [digits] groups
    // that run to the end. It checks the form only; whether such an object exists is asked when
    // the tap is played.
    size_t i = 0;
    auto word = [&](auto ok) {
        const size_t from = i;
        while (i < s.size() && ok(static_cast<unsigned char>(s[i]))) ++i;
        // False when no character matched, which is how empty brackets, as in room[], are refused.
        return i > from;
    };
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    word([](unsigned char ch) { return std::isalnum(ch) || ch == '_'; });
    while (i < s.size()) {
        // The order of these tests matters, as each moves `i` on for the next: the opening
        // bracket, at least one digit, then a check that text remains before the closing bracket
        // is read. For "room[3" the digits use up the text and the length test stops the read past
        // the end.
        if (s[i++] != '[' || !word([](unsigned char ch) { return std::isdigit(ch); }) || i >= s.size() ||
            s[i++] != ']')
            return false;
    }
    return true;
}

// Both ends of the range are allowed. read_command calls this before it indexes `args`, so a
// missing argument becomes a message rather than a read out of range.
void expect_args(const ScriptCommand& c, size_t lo, size_t hi) {
    if (c.args.size() < lo || c.args.size() > hi) {
        std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
        if (hi == SIZE_MAX) want = "at least " + std::to_string(lo);
        fail(c.line, std::string(c.name) + " takes " + want + " argument(s)");
    }
}

bool is_input(const ScriptCommand& c) { return c.name == "tap" || c.name == "key"; }

[[noreturn]] void too_much_input(const ScriptCommand& c) {
    fail(c.line, "more than " + std::to_string(kMaxPendingInput) +
                     " taps and keys wait for one frame (give the game a frame between them)");
}

// 0 stands for a scene that is no level's, and `goto` tests the result as a condition.
int level_of_scene(std::string_view name) {
    for (int l : level_numbers())
        if (level_scene_name(l) == name) return l;
    return 0;
}

}  // namespace

// Finds a rectangle of the target where a tap would reach it rather than something drawn over it.
// Empty for a null target or one that is wholly covered; the `tap` command then falls back to the
// middle of the full bounds.
std::optional<plat::Bounds> free_part(const plat::Ref& target) {
    if (!target) return std::nullopt;
    const plat::Bounds whole = target->bounds();
    auto overlap = [](const plat::Bounds& a, const plat::Bounds& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    // What would take the tap first: shown objects with a tap listener or
    // an enabled button, drawn after the target.
    std::vector<plat::Bounds> covers;
    // Set once the walk has come to the target; objects visited before it lie beneath and cannot
    // take its tap.
    bool above = false;
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
        if (&o == target.get()) {
            above = true;
            return;
        }
        if (!above || o.removed()) return;
        // The opacity as shown is the product up the parent chain, and one hidden ancestor brings
        // it to 0. An object with alpha 1 inside an invisible group therefore covers nothing.
        double alpha = o.visible ? o.alpha : 0;
        for (plat::Ref p = o.parent(); p && alpha > 0; p = p->parent()) alpha = p->visible ? alpha * p->alpha : 0;
        const bool takes = o.has_listener("tap") || (o.kind == plat::Kind::Button && o.enabled && o.button.on_release);
        if (alpha > 0 && takes && overlap(o.bounds(), whole)) covers.push_back(o.bounds());
    });
    // Rectangles left free, cut down by each cover in turn.
    std::vector<plat::Bounds> free = {whole};
    for (const plat::Bounds& c : covers) {
        std::vector<plat::Bounds> next;
        for (const plat::Bounds& r : free) {
            if (!overlap(r, c)) {
                next.push_back(r);
                continue;
            }
            // Up to four strips remain around the cover, each as long as the rectangle allows, so
            // they may overlap at the corners. With a target of 0 to 100 both ways and a cover of
            // x 60 to 120, y 40 to 60, what is left is x 0 to 60 at full height, and y 0 to 40 and
            // y 60 to 100 at full width. A cover over the whole rectangle leaves nothing.
            if (c.xMin > r.xMin) next.push_back({r.xMin, c.xMin, r.yMin, r.yMax});
            if (c.xMax < r.xMax) next.push_back({c.xMax, r.xMax, r.yMin, r.yMax});
            if (c.yMin > r.yMin) next.push_back({r.xMin, r.xMax, r.yMin, c.yMin});
            if (c.yMax < r.yMax) next.push_back({r.xMin, r.xMax, c.yMax, r.yMax});
        }
        free = std::move(next);
    }
    // The one a finger finds most easily: the widest in its narrower way.
    std::optional<plat::Bounds> best;
    // The shorter side decides, not the area: a 100 by 10 strip loses to a 30 by 30 square. In the
    // example above the left strip wins with 60 against 40, and the tap lands at (30, 50).
    auto reach = [](const plat::Bounds& b) { return std::min(b.xMax - b.xMin, b.yMax - b.yMin); };
    for (const plat::Bounds& r : free)
        if (!best || reach(r) > reach(*best)) best = r;
    return best;
}

// Gives no value unless the whole text is a number: "", ".5", "5." and "5 " are all refused, and
// "1.5" passes only when `whole` is false.
std::optional<double> plain_number(const std::string& s, bool whole) {
    // One rule for every number a script or the command line gives: plain
    // digits, a fraction only where one makes sense. Signs, exponents, hex,
    // "nan" and "inf" are refused rather than half understood.
    size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == 0) return std::nullopt;
    if (i < s.size() && !whole && s[i] == '.') {
        const size_t from = ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == from) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // The text is known to be digits by now, so strtod reads all of it. Whole numbers above 2^53
    // may be rounded, and a very long one becomes infinity, which an upper-bound check still
    // catches.
    const double v = std::strtod(s.c_str(), nullptr);
    return v;
}

namespace {

bool blank(char ch) {
    // As a stream reads words in the "C" locale.
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// The command of one line (its text without the newline); none for a line
// of nothing but blanks and comment.
std::optional<ScriptCommand> read_command(std::string_view text, int line) {
    // A # starts a comment even in the middle of a word, so a file or object name cannot contain
    // one.
    if (const size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    ScriptCommand c;
    c.line = line;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && blank(text[i])) ++i;
        const size_t from = i;
        while (i < text.size() && !blank(text[i])) ++i;
        // Only blanks were left after the last word.
        if (i == from) break;
        if (c.name.empty()) c.name = text.substr(from, i - from);
        else c.args.push_back(text.substr(from, i - from));
    }
    if (c.name.empty()) return std::nullopt;
    const std::string name(c.name);
    if (name == "frames" || name == "wait") {
        expect_args(c, 1, 1);
        // `wait 0.5` is accepted, while `frames 0.5` is refused.
        c.number = number_arg(c, c.args[0], name == "frames");
        check_bound(c);
    } else if (name == "tap") {
        // A single argument is taken as an object's name, so `tap 5`, with Y forgotten, fails the
        // name test, and the message mentions both forms.
        if (c.args.size() == 1) {
            if (!object_name(c.args[0]))
                fail(line, "tap takes 2 argument(s) X Y, or an object's name, not " + in_quotes(c.args[0]));
            c.target = c.args[0];
        } else {
            expect_args(c, 2, 2);
            c.x = number_arg(c, c.args[0], false);
            c.y = number_arg(c, c.args[1], false);
            // The far edges themselves are accepted. No lower check is needed, since number_arg
            // cannot give a negative value.
            if (c.x > plat::kContentWidth || c.y > plat::kContentHeight)
                fail(line, "tap " + printable(c.args[0]) + " " + printable(c.args[1]) + " is off the screen (" +
                               std::to_string(plat::kContentWidth) + " x " + std::to_string(plat::kContentHeight) +
                               ")");
        }
    } else if (name == "key") {
        expect_args(c, 1, 1);
        if (c.args[0] != "back") fail(line, "unknown key " + in_quotes(c.args[0]) + " (only \"back\")");
    } else if (name == "alert") {
        expect_args(c, 1, 1);
        c.number = number_arg(c, c.args[0], true);
        if (c.number < 1) fail(line, "alert buttons are numbered from 1");
        if (c.number > kMostAlertButtons)
            fail(line, "alert " + printable(c.args[0]) + " is out of range (at most " +
                           std::to_string(kMostAlertButtons) + ")");
    } else if (name == "dump") {
        for (const auto f : c.args)
            if (!is_field(std::string(f))) fail(line, "unknown game-state field " + in_quotes(f));
    } else if (name == "display" || name == "sounds") {
        expect_args(c, 0, 0);
    } else if (name == "goto" || name == "shot") {
        expect_args(c, 1, 1);
        const std::string_view f = c.args[0];
        if (name == "goto" && !plat::scene_registered(std::string(f)))
            fail(line, "no scene named " + in_quotes(f));
        // The length test comes first because `f.size() - 4` would wrap around for a shorter name;
        // it also refuses a bare ".png".
        if (name == "shot" && (f.size() <= 4 || f.substr(f.size() - 4) != ".png"))
            fail(line, "shot takes a file name ending in .png, not " + in_quotes(f));
    } else {
        fail(line, "unknown command " + in_quotes(c.name));
    }
    return c;
}

}  // namespace

// Keeps the text, not the commands read from it: this pass only validates, limits the input
// between frames and notes whether `sounds` occurs.
Script::Script(std::string text) : text_(std::move(text)) {
    int unframed = 0;  // taps and keys since the last frames or wait
    for (Cursor at; auto c = next(at);) {
        // Seen here already where no `frames` or `wait` stands between them,
        // before the rest of a long script is read.
        if (c->name == "frames" || c->name == "wait") unframed = 0;
        if (is_input(*c) && ++unframed > kMaxPendingInput) too_much_input(*c);
        if (c->name == "sounds") takes_sounds_ = true;
    }
}

// The position lives in the caller's cursor, so validation and play can each walk the same script.
// Lines without a command are skipped but still counted, which keeps the line numbers in messages
// true to the text.
std::optional<ScriptCommand> Script::next(Cursor& cursor) const {
    const std::string_view text = text_;
    while (cursor.at < text.size()) {
        size_t end = text.find('\n', cursor.at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(cursor.at, end - cursor.at);
        // Past the newline, or one beyond the text after a last line without one; the loop's test
        // ends the walk in both cases.
        cursor.at = end + 1;
        if (auto c = read_command(line, ++cursor.line)) return c;
    }
    return std::nullopt;
}

Script parse_script(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return Script(std::move(text).str());
}

bool takes_sounds(const Script& script) { return script.takes_sounds(); }

void run_script(const Script& script, std::ostream& out) {
    // Set before the first command runs, so that sounds played ahead of the first `sounds` line
    // are logged too.
    plat::keep_sound_log(script.takes_sounds());
    ScriptRun run(script, out);
    while (run.until_next_frame()) plat::step_frame();
}

void ScriptRun::write_line(const ScriptCommand& c, const std::string& text) {
    // The reason the system gives, where a write to a file failed.
    errno = 0;
    out_ << text << '\n';
    // Flushed at each line, so a failed write is reported against the command that wrote it.
    out_.flush();
    if (!out_) fail(c.line, std::string("cannot write the output: ") + (errno ? std::strerror(errno) : "write failed"));
}

namespace {

// Within the game clock's rounding, as plat::run_for_ms counts.
constexpr double kEps = 1e-6;

}  // namespace

// Plays commands until one needs a frame. True asks the caller to step one frame and call again;
// false means the script ended or was stopped, and later calls stay false.
bool ScriptRun::until_next_frame(const std::function<bool(bool)>& stopped) {
    if (stopped_ || finished_) return false;
    for (bool first = true;; first = false) {
        // `frames 2` gives true on two calls, and the third reads the next line. `frames 0` falls
        // through to the next line without a frame.
        if (frames_left_ > 0) {
            --frames_left_;
            pending_input_ = 0;
            return true;
        }
        // Negative means no wait is under way. A wait ends at the first frame that reaches its
        // time, and the tolerance lets a clock at 99.9999999 count as having reached 100.
        if (wait_end_ms_ >= 0) {
            if (plat::now_ms() < wait_end_ms_ - kEps) {
                pending_input_ = 0;
                return true;
            }
            wait_end_ms_ = -1;
        }
        // Lines that run no frame may take long (a run of shots): the
        // caller, who looked before the first of them, is asked again
        // before each of the others.
        if (!first && stopped && stopped(false)) {
            stopped_ = true;
            return false;
        }
        // Read through a copy, so at the script's end `next_` stays just behind the last command
        // rather than moving over trailing blank lines.
        Script::Cursor at = next_;
        const std::optional<ScriptCommand> next = script_.next(at);
        if (!next) {
            // Called finished only with the window still open, where one is.
            stopped_ = stopped && stopped(true);
            finished_ = !stopped_;
            return false;
        }
        next_ = at;
        const ScriptCommand& c = *next;
        // Counted again during play because the constructor resets its count at any `frames` or
        // `wait`, while `frames 0` and `wait 0` run no frame and so leave the earlier input
        // pending.
        if (is_input(c) && ++pending_input_ > kMaxPendingInput) too_much_input(c);
        if (c.name == "frames") {
            // The cast loses nothing: the number was checked to be whole and within
            // kMaxScriptFrames.
            frames_left_ = static_cast<int64_t>(c.number);
        } else if (c.name == "wait") {
            wait_end_ms_ = plat::now_ms() + c.number;
        } else if (c.name == "tap") {
            if (c.target.empty()) {
                plat::inject_tap(c.x, c.y);
            } else {
                const plat::Ref o = plat::find_named(std::string(c.target));
                if (!o) fail(c.line, "no visible object named " + in_quotes(c.target));
                // Where the object shows: a control over a room's middle
                // would take the tap meant for the room.
                const plat::Bounds b = free_part(o).value_or(o->bounds());
                plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            }
        } else if (c.name == "key") {
            // The press and its release are two injected events but count as one input towards the
            // limit.
            plat::inject_key("down", "back");
            plat::inject_key("up", "back");
        } else if (c.name == "alert") {
            if (!plat::open_alert()) fail(c.line, "no alert is open");
            try {
                plat::click_alert(static_cast<int>(c.number));
            } catch (const std::logic_error& e) {
                // Rethrown as a ScriptError, so that the message names the script line.
                fail(c.line, e.what());
            }
        } else if (c.name == "dump") {
            plat::json j;
            j["frame"] = plat::frame_count();
            j["ms"] = plat::now_ms();
            j["scene"] = plat::current_scene();
            if (c.args.empty()) {
                j["state"] = dump_state(gs());
            } else {
                plat::json st = plat::json::object();
                for (const auto f : c.args) {
                    const std::string field(f);
                    st[field] = dump_field(gs(), field);
                }
                j["state"] = st;
            }
            write_line(c, j.dump());
        } else if (c.name == "display") {
            write_line(c, plat::describe_tree(plat::stage()).dump());
        } else if (c.name == "sounds") {
            plat::json list = plat::json::array();
            for (const auto& s : plat::take_sound_log()) {
                plat::json e = {{"ms", s.ms}, {"op", s.op}, {"channel", s.channel}};
                // `sound` and `time` appear only when they say something; a reader of the output
                // must allow for their absence.
                if (!s.sound.empty()) e["sound"] = s.sound;
                if (s.time > 0) e["time"] = s.time;
                list.push_back(e);
            }
            write_line(c, plat::json{{"sounds", list}}.dump());
        } else if (c.name == "goto") {
            // Levels go through enter_level, as they do from the command line, rather than
            // straight to their scene.
            if (int l = level_of_scene(c.args[0])) enter_level(l);
            else plat::goto_scene(std::string(c.args[0]));
        } else if (c.name == "shot") {
            try {
                plat::take_screenshot(std::string(c.args[0]));
            } catch (const std::bad_alloc&) {
                // Let through ahead of the general handler, which would otherwise report running
                // out of memory as a screenshot that could not be written.
                throw;
            } catch (const std::exception& e) {
                fail(c.line, "cannot write screenshot " + in_quotes(c.args[0]) + ": " + e.what());
            }
        }
    }
}

}  // namespace castle
