/*
 * Turns the variant inside a LogValue into text by visiting it with one overload per alternative.
 */
#include "services/LogValue.h"

#include <charconv>

namespace merrowin {
namespace {

// Kept a template so a float is formatted as a float: 0.1f gives "0.1", while widened to double it
// would give "0.10000000149011612". to_chars writes no terminator, hence the end pointer.
template <class T> std::string Shortest(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::string LogValue::Text() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t value) const { return std::to_string(value); }
        std::string operator()(int64_t value) const { return std::to_string(value); }
        std::string operator()(double value) const { return Shortest(value); }
        std::string operator()(float value) const { return Shortest(value); }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
    };
    return std::visit(Visitor{}, mValue);
}

} // namespace merrowin
