// Between the display tree and the engine; not for game code.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace plat::detail {

uint64_t next_id();
void track_sprite(const std::shared_ptr<Obj>& o);
void track_emitter(const std::shared_ptr<Obj>& o);

}  // namespace plat::detail
