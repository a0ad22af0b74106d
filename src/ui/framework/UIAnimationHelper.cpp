#include "ui/framework/UIAnimationHelper.h"

#include <cctype>
#include <limits>

namespace merrowin {

std::optional<int32_t> UIAnimationHelper::ParseNumber(std::string_view text) {
    int64_t value = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        digits = true;
    }
    if (!digits) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string UIAnimationHelper::WithSeparators(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace merrowin
