/*
 * Converts between whole numbers and their text with thousands separators, for rolls that read a
 * start value off a text and write new ones back.
 */
#include "ui/framework/UIAnimationHelper.h"

#include <cctype>
#include <limits>

namespace merrowin {

std::optional<int32_t> UIAnimationHelper::ParseNumber(std::string_view text) {
    int64_t value = 0;
    bool digits = false;
    for (char c : text) {
        // Commas are skipped wherever they stand, so "1,2,50" also reads as 1250.
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value from overflowing on long input.
        if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        digits = true;
    }
    if (!digits) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string UIAnimationHelper::WithSeparators(int64_t value) {
    // The magnitude unsigned, so that the smallest value has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three: in "1350", before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace merrowin
