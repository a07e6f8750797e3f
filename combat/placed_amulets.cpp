/*
 * Keeps one replaceable loader function and calls it for the amulets, or returns a fresh empty set
 * while none is registered.
 */
#include "combat/placed_amulets.h"

namespace castle {

namespace {

PlacedAmuletsLoader& loader() {
    static PlacedAmuletsLoader load;
    return load;
}

}  // namespace

void set_placed_amulets_loader(PlacedAmuletsLoader load) { loader() = std::move(load); }

std::shared_ptr<PlacedAmulets> load_placed_amulets() {
    if (loader()) return loader()();
    return std::make_shared<PlacedAmulets>();
}

}  // namespace castle
