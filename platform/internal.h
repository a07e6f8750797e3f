// Between the display tree and the engine; not for game code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace plat::detail {

// An allocator over one of the platform's own stores of memory, which hands
// out and takes back bytes.
template <class T, void* (*Take)(size_t), void (*Give)(void*, size_t)>
struct StoreAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = StoreAllocator<U, Take, Give>;
    };
    StoreAllocator() = default;
    template <class U>
    StoreAllocator(const StoreAllocator<U, Take, Give>&) {}
    T* allocate(size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const StoreAllocator<U, Take, Give>&) const {
        return true;
    }
};

// Numbers for slots in tables that never move, the last one given back
// first.
class SlotNumbers {
public:
    uint32_t take() {
        if (free_.empty()) return next_++;
        const uint32_t s = free_.back();
        free_.pop_back();
        return s;
    }
    void give(uint32_t s) { free_.push_back(s); }

private:
    std::vector<uint32_t> free_;
    uint32_t next_ = 0;
};

// Slots for Chunk's rows, in chunks that never move, as objects keep
// references into them.
template <class Chunk>
class Chunks {
public:
    static constexpr uint32_t kRows = Chunk::kRows;
    // A slot, its chunk there to hold it.
    uint32_t take() {
        const uint32_t s = numbers_.take();
        while (s / kRows >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
        return s;
    }
    void give(uint32_t s) { numbers_.give(s); }
    Chunk& at(uint32_t s) { return *chunks_[s / kRows]; }

private:
    SlotNumbers numbers_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
};

// Objects' placement: x, y and alpha each in a column of its own, so that a
// frame's tweens move values side by side rather than one to an object's
// cache line; `gone` tells them the object was removed without their
// reading it, `held` that its moves stand still (hold_moves).
struct PlaceChunk {
    static constexpr uint32_t kRows = 1024;
    double x[kRows], y[kRows], alpha[kRows];
    bool gone[kRows];
    bool held[kRows];
};
// Never destroyed, like the objects' pool: objects are dropped after main
// returns.
inline Chunks<PlaceChunk>& places() {
    static auto* t = new Chunks<PlaceChunk>;
    return *t;
}

struct ClockChunk {
    static constexpr uint32_t kRows = 512;
    SpriteClock rows[kRows];
};
inline Chunks<ClockChunk>& clocks() {
    static auto* t = new Chunks<ClockChunk>;
    return *t;
}
// Moves a playing clock on by dt; true when it has just played its last
// pass, for the sprite to send "ended".
bool advance_clock(SpriteClock& c, double dt);

uint64_t next_id();
// A display object, from the pool that keeps them side by side.
std::shared_ptr<Obj> make_obj(Kind k);
void track_sprite(const std::shared_ptr<Obj>& o, SpriteClock* clock);
// The sprite at that row of the engine's list may have started to play: the
// frame's pass looks at its clock again.
void sprite_may_play(uint32_t row);
void track_emitter(const std::shared_ptr<Obj>& o);
// Buttons and objects that were given a listener: the only ones a touch or a
// tap can reach.
void track_pointer_target(const std::shared_ptr<Obj>& o);
// The visible objects under the point in root's tree, top-most first; hidden
// groups hide their children, transparent objects count, emitters do not.
void hits_at(const std::shared_ptr<Obj>& root, double x, double y, std::vector<std::shared_ptr<Obj>>& out);
// Those of hits_at that a touch or tap does something to, in the same order,
// found among the given candidates rather than by a walk of the whole tree.
void pointer_hits_at(const Obj& root, const std::vector<Obj*>& candidates, double x, double y,
                     std::vector<std::shared_ptr<Obj>>& out);
// The object and all its parents are visible.
bool visible_chain(const Obj& o);
// Counts the objects removed so far: while it stays, every object that was
// in the tree still is.
inline uint64_t g_removals = 0;
inline uint64_t removals() { return g_removals; }
// Counts the removals of objects on the engine's lists (sprites, emitters,
// what a touch may reach): while it stays, no entry of theirs is gone.
inline uint64_t g_tracked_removals = 0;
inline uint64_t tracked_removals() { return g_tracked_removals; }
// Display objects' blocks of memory taken and not yet given back.
size_t object_storage();

}  // namespace plat::detail
