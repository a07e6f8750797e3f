// Text from outside the game (a script line, a progress file) as an error
// message shows it: cut to its first 80 characters and with every byte that
// does not print escaped, so a huge line or a binary file cannot flood or
// garble the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace castle {

inline constexpr std::size_t kQuotedChars = 80;

// At most kQuotedChars of the text ("..." after a cut), each byte outside
// printable ASCII as \xNN.
std::string printable(std::string_view text);
// The same in double quotes, and the quote and the backslash escaped too
// (\x22, \x5c): a quote within cannot end it early, nor a backslash make
// an escape of what follows.
std::string in_quotes(std::string_view text);

}  // namespace castle
