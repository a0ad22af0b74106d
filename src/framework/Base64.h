#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

class Base64FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base64 with the standard alphabet and "=" padding.
namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);
// Spaces, tabs, carriage returns and line feeds are skipped; any other character outside the
// alphabet, misplaced padding or a length that is not a multiple of four throws Base64FormatError.
std::vector<uint8_t> Decode(std::string_view text);

} // namespace Base64
} // namespace merrowin
