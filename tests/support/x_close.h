// A close asked of every window on an X display, as a window manager's
// close button asks it (WM_DELETE_WINDOW), for the tests of the real window.
#pragma once

#include <string>

namespace castle::testing {

// Empty once the request is sent; otherwise why it could not be.
std::string ask_every_window_to_close(const std::string& display);

// How many windows stand on the display's root (at most 100), or -1 when
// it cannot be asked.
int windows_on(const std::string& display);

}  // namespace castle::testing
