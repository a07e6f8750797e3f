// Between the display tree and the engine; not for game code.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace plat::detail {

uint64_t next_id();
// A display object, from the pool that keeps them side by side.
std::shared_ptr<Obj> make_obj(Kind k);
void track_sprite(const std::shared_ptr<Obj>& o);
void track_emitter(const std::shared_ptr<Obj>& o);
// The visible objects under the point in root's tree, top-most first; hidden
// groups hide their children, transparent objects count, emitters do not.
void hits_at(const std::shared_ptr<Obj>& root, double x, double y, std::vector<std::shared_ptr<Obj>>& out);
// The object and all its parents are visible.
bool visible_chain(const Obj& o);
// Counts the objects removed so far: while it stays, every object that was
// in the tree still is.
inline uint64_t g_removals = 0;
inline uint64_t removals() { return g_removals; }

}  // namespace plat::detail
