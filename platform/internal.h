// Between the display tree and the engine; not for game code.
#pragma once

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

uint64_t next_id();
// A display object, from the pool that keeps them side by side.
std::shared_ptr<Obj> make_obj(Kind k);
void track_sprite(const std::shared_ptr<Obj>& o);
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

}  // namespace plat::detail
