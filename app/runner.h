// The headless runner: plays a script of commands against the game with no
// window. One command a line, "#" starts a comment:
//   frames N          run N frames
//   wait MS           run frames until MS ms of game time have passed
//                     (frames and wait: at most a day of game time)
//   tap X Y           a tap at content coordinates, delivered next frame
//   tap NAME          a tap at the centre of the top-most visible object of
//                     that name (its "name" in the display output), or of
//                     the part of it no tap target above it covers
//   key back          the back key, down then up, delivered next frame
//                     (tap and key: at most 100 wait for one frame)
//   alert K           click button K of the open alert
//   dump [FIELD ...]  one JSON line: frame, ms, scene and game-state fields
//   display           one JSON line: the whole display tree
//   sounds            one JSON line: the sounds played since the last "sounds"
//   goto SCENE        go to a scene ("level_N" enters the level afresh)
//   shot FILE.png     a 1280 x 720 picture of the current frame
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace castle {

// One command as read from its line; its words are views into the
// script's text.
struct ScriptCommand {
    int line = 0;
    std::string_view name;
    std::vector<std::string_view> args;
    double number = 0;  // frames, wait
    double x = 0, y = 0;
    std::string_view target;  // tap NAME
};

// The most a `frames` or `wait` runs: a day of game time.
inline constexpr int64_t kMaxScriptFrames = int64_t{24} * 60 * 60 * 30;  // at 30 frames a second
inline constexpr double kMaxScriptWaitMs = 24.0 * 60 * 60 * 1000;

// The most taps and keys that wait for one frame: more is a script gone
// wrong, and each would be delivered, and its objects hit-tested, in that
// one frame.
inline constexpr int kMaxPendingInput = 100;

// Thrown for a malformed script or a command that cannot be carried out;
// the message names the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one rule for the numbers of scripts and options: plain digits, with a
// fraction unless `whole`. Empty if s is not one; its range is the caller's
// to check (a huge one reads as infinity).
std::optional<double> plain_number(const std::string& s, bool whole);

// The part of the object a tap reaches: the largest rectangle of it that no
// shown tap target drawn above it covers (the whole of it when none does,
// nothing when it is covered all over).
std::optional<plat::Bounds> free_part(const plat::Ref& target);

// A script, every line of it checked when it is read. It keeps only its
// text, and each command is read again from its line when it runs: the
// largest script (nearly two million commands) takes little more memory
// than its size.
class Script {
public:
    Script() = default;
    // Throws ScriptError for the first line that is not a command.
    explicit Script(std::string text);
    // Whether it reads the sound log (a `sounds` command): only then is one
    // kept, wherever it runs, as a long run would keep every sound.
    bool takes_sounds() const { return takes_sounds_; }

    // Where the next command is looked for: the line that begins at `at`.
    struct Cursor {
        std::size_t at = 0;
        int line = 0;  // lines before it
    };
    // The next command from the cursor on, the cursor moved past its line;
    // none once the script is over.
    std::optional<ScriptCommand> next(Cursor& cursor) const;

private:
    std::string text_;
    bool takes_sounds_ = false;
};

Script parse_script(std::istream& in);
bool takes_sounds(const Script& script);
void run_script(const Script& script, std::ostream& out);

// A script carried out one frame at a time: the headless run steps its
// frames back to back, the window presents and keeps time between them.
class ScriptRun {
public:
    ScriptRun(const Script& script, std::ostream& out) : script_(script), out_(out) {}
    // Carries out commands until a frame is due: true, and the caller runs
    // it (plat::step_frame) and calls again; false once the script is over,
    // or once `stopped` says to stop. It is asked between commands, and once
    // more, with true, when the script is over: a replay asks whether its
    // window was closed meanwhile.
    bool until_next_frame(const std::function<bool(bool at_end)>& stopped = {});
    // Whether the run found its script's end, and nothing stopped it there.
    bool finished() const { return finished_; }
    // The line of the command carried out last (0 before the first).
    int line() const { return next_.line; }

private:
    // One line of output, written through: one that cannot be written
    // stops the run at the command that wrote it.
    void write_line(const ScriptCommand& c, const std::string& text);

    const Script& script_;
    std::ostream& out_;
    Script::Cursor next_;
    int64_t frames_left_ = 0;
    double wait_end_ms_ = -1;  // a `wait` running until this game time
    int pending_input_ = 0;     // taps and keys given since the last frame
    bool stopped_ = false;
    bool finished_ = false;
};

}  // namespace castle
