#pragma once

#include <cstddef>
#include <string_view>

namespace merrowin::engine {

// The byte at which arrays and objects in JSON text nest deeper than `limit`, or npos. Read before the
// text is parsed, so that no hostile depth reaches a recursive reader or serialiser. Strings are
// skipped, so brackets inside them do not count; whatever else is wrong is left to the parser.
inline std::size_t JsonNestingTooDeepAt(std::string_view json, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t n = 0; n < json.size(); ++n) {
        const char c = json[n];
        if (inString) {
            if (c == '\\')
                ++n;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return n;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

} // namespace merrowin::engine
