/*
 * Encode joins three bytes into a 24-bit number and cuts it into four 6-bit indexes into ALPHABET.
 * Decode goes the other way through TABLE, the inverse of ALPHABET built at compile time, and
 * collects sextets until four of them give three bytes.
 */
#include "framework/Base64.h"

#include <array>

namespace merrowin {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t SKIP = -2;
constexpr int8_t INVALID = -1;

constexpr std::array<int8_t, 256> MakeTable() {
    // "=" stays INVALID here, which is why Decode has to test for it before it rejects invalid
    // characters.
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = INVALID;
    for (size_t i = 0; i < ALPHABET.size(); ++i) table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    table[' '] = table['\t'] = table['\r'] = table['\n'] = SKIP;
    return table;
}

constexpr std::array<int8_t, 256> TABLE = MakeTable();

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, so "TWFu".
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(ALPHABET[v >> 18]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out.push_back(ALPHABET[(v >> 6) & 63]);
        out.push_back(ALPHABET[v & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" alone gives 19 and 16, so "TQ==".
        const uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out.push_back(ALPHABET[v >> 18]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out.push_back(rest == 2 ? ALPHABET[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t quad = 0;
    int filled = 0;  // sextets in the current quad
    int padding = 0; // "=" seen; only more padding and white space may follow
    for (const char c : text) {
        const int8_t v = TABLE[static_cast<uint8_t>(c)];
        if (v == SKIP) continue;
        if (c == '=') {
            // One sextet holds only 6 bits, less than a byte, so padding needs at least two before
            // it. After a full quad `filled` is 0 again, so padding there is refused too.
            if (filled < 2 || ++padding + filled > 4) throw Base64FormatError("misplaced Base64 padding");
            continue;
        }
        if (v == INVALID) throw Base64FormatError("character outside the Base64 alphabet");
        if (padding > 0) throw Base64FormatError("Base64 text continues after its padding");
        quad = (quad << 6) | static_cast<uint32_t>(v);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(quad >> 16));
            out.push_back(static_cast<uint8_t>(quad >> 8));
            out.push_back(static_cast<uint8_t>(quad));
            quad = 0, filled = 0;
        }
    }
    if (padding > 0) {
        // Catches padding that stops short, such as "TQ=" with 2 + 1 = 3.
        if (filled + padding != 4) throw Base64FormatError("Base64 text of a wrong length");
        // Moves the sextets to where a full quad would have them: "TQ==" holds 0x4D0, shifted by
        // 12 to 0x4D0000, whose top byte is "M".
        quad <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(quad >> 16));
        if (filled == 3) out.push_back(static_cast<uint8_t>(quad >> 8));
    } else if (filled != 0) {
        throw Base64FormatError("Base64 text of a wrong length");
    }
    return out;
}

} // namespace merrowin
