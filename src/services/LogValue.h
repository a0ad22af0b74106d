#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace merrowin {

// One value of an analytics event's own parameters: null, a text, a 32- or 64-bit integer, a double, or
// (sent as their text) a float or a bool.
class LogValue {
public:
    using Value = std::variant<std::monostate, std::string, int32_t, int64_t, double, float, bool>;

    LogValue() = default;
    LogValue(std::nullptr_t) {}
    LogValue(const char* text) : mValue(std::string(text)) {}
    LogValue(std::string text) : mValue(std::move(text)) {}
    LogValue(int32_t value) : mValue(value) {}
    LogValue(int64_t value) : mValue(value) {}
    LogValue(double value) : mValue(value) {}
    LogValue(float value) : mValue(value) {}
    LogValue(bool value) : mValue(value) {}

    const Value& Get() const { return mValue; }
    // The value's text form: integers in decimal, floats and doubles in their shortest form with a
    // point, bools "True" / "False", null empty.
    std::string Text() const;

private:
    Value mValue;
};

// An event's own parameters in the order they are sent; a key appears once.
using LogParams = std::vector<std::pair<std::string, LogValue>>;

} // namespace merrowin
