// A small scene of our own for exercising the platform and the runner
// without a level.
#pragma once

namespace castle {
void register_test_scene();
}
