// Small makers for tween and sequence specs, written out field by field.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace castle {

inline plat::TweenSpec fade_spec(double alpha, double ms, std::function<void()> on_complete = {}) {
    plat::TweenSpec t;
    t.alpha = alpha;
    t.time = ms;
    t.on_complete = std::move(on_complete);
    return t;
}

inline plat::TweenSpec rise_and_fade_spec(double y, double ms, std::function<void()> on_complete = {}) {
    plat::TweenSpec t = fade_spec(0, ms, std::move(on_complete));
    t.y = y;
    return t;
}

// Frames start .. start + count - 1 of the sheet.
inline plat::Sequence frame_run(std::string name, int start, int count, double ms, int loops) {
    plat::Sequence q;
    q.name = std::move(name);
    q.start = start;
    q.count = count;
    q.time = ms;
    q.loop_count = loops;
    return q;
}

inline plat::Sequence frame_list(std::string name, std::vector<int> frames, double ms, int loops) {
    plat::Sequence q;
    q.name = std::move(name);
    q.frames = std::move(frames);
    q.time = ms;
    q.loop_count = loops;
    return q;
}

}  // namespace castle
