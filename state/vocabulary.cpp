/*
 * Ends a failed parse_word by throwing, with the outside word escaped.
 */
#include "state/vocabulary.h"

#include "state/quoted.h"

namespace castle {

void unknown_word(std::string_view what, std::string_view text) {
    throw VocabularyError("unknown " + std::string(what) + " " + in_quotes(text));
}

}  // namespace castle
