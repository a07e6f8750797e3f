#include "app/runner.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <istream>
#include <limits>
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

[[noreturn]] void fail(int line, const std::string& msg) {
    throw ScriptError("script line " + std::to_string(line) + ": " + msg);
}

double number_arg(const ScriptCommand& c, const std::string& s, bool whole) {
    if (auto v = plain_number(s, whole)) return *v;
    fail(c.line, in_quotes(s) + " is not " + (whole ? "a whole number" : "a number") + " (digits only, 0 or more)");
}

// A `frames` or `wait` beyond a day of game time is a typing slip, not a
// run anyone waits for.
void check_bound(const ScriptCommand& c) {
    const bool frames = c.name == "frames";
    const double most = frames ? static_cast<double>(kMaxScriptFrames) : kMaxScriptWaitMs;
    if (c.number > most)
        fail(c.line, c.name + " " + printable(c.args[0]) + " is more than a day of game time (at most " +
                         plat::format_number(most) + (frames ? ")" : " ms)"));
}

// room[3], start_button, level_changer[2][1]
bool object_name(const std::string& s) {
    size_t i = 0;
    auto word = [&](auto ok) {
        const size_t from = i;
        while (i < s.size() && ok(static_cast<unsigned char>(s[i]))) ++i;
        return i > from;
    };
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    word([](unsigned char ch) { return std::isalnum(ch) || ch == '_'; });
    while (i < s.size()) {
        if (s[i++] != '[' || !word([](unsigned char ch) { return std::isdigit(ch); }) || i >= s.size() ||
            s[i++] != ']')
            return false;
    }
    return true;
}

void expect_args(const ScriptCommand& c, size_t lo, size_t hi) {
    if (c.args.size() < lo || c.args.size() > hi) {
        std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
        if (hi == SIZE_MAX) want = "at least " + std::to_string(lo);
        fail(c.line, c.name + " takes " + want + " argument(s)");
    }
}

bool is_input(const ScriptCommand& c) { return c.name == "tap" || c.name == "key"; }

[[noreturn]] void too_much_input(const ScriptCommand& c) {
    fail(c.line, "more than " + std::to_string(kMaxPendingInput) +
                     " taps and keys wait for one frame (give the game a frame between them)");
}

int level_of_scene(const std::string& name) {
    for (int l : level_numbers())
        if (level_scene_name(l) == name) return l;
    return 0;
}

}  // namespace

std::optional<plat::Bounds> free_part(const plat::Ref& target) {
    if (!target) return std::nullopt;
    const plat::Bounds whole = target->bounds();
    auto overlap = [](const plat::Bounds& a, const plat::Bounds& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    // What would take the tap first: shown objects with a tap listener or
    // an enabled button, drawn after the target.
    std::vector<plat::Bounds> covers;
    bool above = false;
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
        if (&o == target.get()) {
            above = true;
            return;
        }
        if (!above || o.removed()) return;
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
            if (c.xMin > r.xMin) next.push_back({r.xMin, c.xMin, r.yMin, r.yMax});
            if (c.xMax < r.xMax) next.push_back({c.xMax, r.xMax, r.yMin, r.yMax});
            if (c.yMin > r.yMin) next.push_back({r.xMin, r.xMax, r.yMin, c.yMin});
            if (c.yMax < r.yMax) next.push_back({r.xMin, r.xMax, c.yMax, r.yMax});
        }
        free = std::move(next);
    }
    // The one a finger finds most easily: the widest in its narrower way.
    std::optional<plat::Bounds> best;
    auto reach = [](const plat::Bounds& b) { return std::min(b.xMax - b.xMin, b.yMax - b.yMin); };
    for (const plat::Bounds& r : free)
        if (!best || reach(r) > reach(*best)) best = r;
    return best;
}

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
    const double v = std::strtod(s.c_str(), nullptr);
    return v;
}

std::vector<ScriptCommand> parse_script(std::istream& in) {
    std::vector<ScriptCommand> out;
    std::string text;
    int line = 0;
    int unframed = 0;  // taps and keys since the last frames or wait
    while (std::getline(in, text)) {
        ++line;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        ScriptCommand c;
        c.line = line;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        if (c.name == "frames" || c.name == "wait") {
            expect_args(c, 1, 1);
            c.number = number_arg(c, c.args[0], c.name == "frames");
            check_bound(c);
        } else if (c.name == "tap") {
            if (c.args.size() == 1) {
                if (!object_name(c.args[0]))
                    fail(line, "tap takes 2 argument(s) X Y, or an object's name, not " + in_quotes(c.args[0]));
                c.target = c.args[0];
            } else {
                expect_args(c, 2, 2);
                c.x = number_arg(c, c.args[0], false);
                c.y = number_arg(c, c.args[1], false);
                if (c.x > plat::kContentWidth || c.y > plat::kContentHeight)
                    fail(line, "tap " + printable(c.args[0]) + " " + printable(c.args[1]) + " is off the screen (" +
                                   std::to_string(plat::kContentWidth) + " x " +
                                   std::to_string(plat::kContentHeight) + ")");
            }
        } else if (c.name == "key") {
            expect_args(c, 1, 1);
            if (c.args[0] != "back") fail(line, "unknown key " + in_quotes(c.args[0]) + " (only \"back\")");
        } else if (c.name == "alert") {
            expect_args(c, 1, 1);
            c.number = number_arg(c, c.args[0], true);
            if (c.number < 1) fail(line, "alert buttons are numbered from 1");
            if (c.number > kMostAlertButtons)
                fail(line, "alert " + printable(c.args[0]) + " is out of range (at most " +
                               std::to_string(kMostAlertButtons) + ")");
        } else if (c.name == "dump") {
            for (const auto& f : c.args)
                if (!is_field(f)) fail(line, "unknown game-state field " + in_quotes(f));
        } else if (c.name == "display" || c.name == "sounds") {
            expect_args(c, 0, 0);
        } else if (c.name == "goto" || c.name == "shot") {
            expect_args(c, 1, 1);
            if (c.name == "goto" && !plat::scene_registered(c.args[0]))
                fail(line, "no scene named " + in_quotes(c.args[0]));
            const std::string& f = c.args[0];
            if (c.name == "shot" && (f.size() <= 4 || f.compare(f.size() - 4, 4, ".png") != 0))
                fail(line, "shot takes a file name ending in .png, not " + in_quotes(f));
        } else {
            fail(line, "unknown command " + in_quotes(c.name));
        }
        // Seen here already where no `frames` or `wait` stands between them,
        // before the rest of a long script is read.
        if (c.name == "frames" || c.name == "wait") unframed = 0;
        if (is_input(c) && ++unframed > kMaxPendingInput) too_much_input(c);
        out.push_back(std::move(c));
    }
    return out;
}

bool takes_sounds(const std::vector<ScriptCommand>& script) {
    return std::any_of(script.begin(), script.end(), [](const ScriptCommand& c) { return c.name == "sounds"; });
}

void run_script(const std::vector<ScriptCommand>& script, std::ostream& out) {
    plat::keep_sound_log(takes_sounds(script));
    ScriptRun run(script, out);
    while (run.until_next_frame()) plat::step_frame();
}

bool ScriptRun::until_next_frame() {
    // Within the game clock's rounding, as plat::run_for_ms counts.
    constexpr double kEps = 1e-6;
    std::ostream& out = out_;
    for (;;) {
        if (frames_left_ > 0) {
            --frames_left_;
            pending_input_ = 0;
            return true;
        }
        if (wait_end_ms_ >= 0) {
            if (plat::now_ms() < wait_end_ms_ - kEps) {
                pending_input_ = 0;
                return true;
            }
            wait_end_ms_ = -1;
        }
        if (next_ >= script_.size()) return false;
        const ScriptCommand& c = script_[next_++];
        if (is_input(c) && ++pending_input_ > kMaxPendingInput) too_much_input(c);
        if (c.name == "frames") {
            frames_left_ = static_cast<int64_t>(c.number);
        } else if (c.name == "wait") {
            wait_end_ms_ = plat::now_ms() + c.number;
        } else if (c.name == "tap") {
            if (c.target.empty()) {
                plat::inject_tap(c.x, c.y);
            } else {
                const plat::Ref o = plat::find_named(c.target);
                if (!o) fail(c.line, "no visible object named " + in_quotes(c.target));
                // Where the object shows: a control over a room's middle
                // would take the tap meant for the room.
                const plat::Bounds b = free_part(o).value_or(o->bounds());
                plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            }
        } else if (c.name == "key") {
            plat::inject_key("down", "back");
            plat::inject_key("up", "back");
        } else if (c.name == "alert") {
            if (!plat::open_alert()) fail(c.line, "no alert is open");
            try {
                plat::click_alert(static_cast<int>(c.number));
            } catch (const std::logic_error& e) {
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
                for (const auto& f : c.args) st[f] = dump_field(gs(), f);
                j["state"] = st;
            }
            out << j.dump() << "\n";
        } else if (c.name == "display") {
            out << plat::describe_tree(plat::stage()).dump() << "\n";
        } else if (c.name == "sounds") {
            plat::json list = plat::json::array();
            for (const auto& s : plat::take_sound_log()) {
                plat::json e = {{"ms", s.ms}, {"op", s.op}, {"channel", s.channel}};
                if (!s.sound.empty()) e["sound"] = s.sound;
                if (s.time > 0) e["time"] = s.time;
                list.push_back(e);
            }
            out << plat::json{{"sounds", list}}.dump() << "\n";
        } else if (c.name == "goto") {
            if (int l = level_of_scene(c.args[0])) enter_level(l);
            else plat::goto_scene(c.args[0]);
        } else if (c.name == "shot") {
            try {
                plat::take_screenshot(c.args[0]);
            } catch (const std::exception& e) {
                fail(c.line, "cannot write screenshot " + in_quotes(c.args[0]) + ": " + e.what());
            }
        }
        out.flush();
    }
}

}  // namespace castle
