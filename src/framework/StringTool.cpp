/*
 * Converts between text, JSON item lists and raw bytes. The list parsers run through ParseJson and
 * ToIntList, so malformed JSON and wrong shapes both surface as ItemListFormatError, which
 * TryParseItemList turns into a log entry and nullopt. The encoding functions meet at code points:
 * DecodeUtf8 reads text into them and AppendUtf8 writes them back, while GetBytes and GetString
 * add the UTF-16 step. No state is kept between calls.
 */
#include "framework/StringTool.h"

#include "engine/Log.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace merrowin {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

int32_t ToInt32(const nlohmann::json& value) {
    // True for signed and unsigned storage alike, but false for 1.0 or 1e3, which the reader
    // stores as floats and which therefore end in the last throw.
    if (value.is_number_integer()) {
        // Unsigned values above INT64_MAX are checked separately: get<int64_t> would wrap them.
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw ItemListFormatError("number out of the 32-bit range: " + value.dump());
        const int64_t n = value.get<int64_t>();
        // The parser stores non-negative integers as unsigned, so for parsed text the lower bound
        // decides here: -2147483648 passes and -2147483649 throws.
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            throw ItemListFormatError("number out of the 32-bit range: " + value.dump());
        return static_cast<int32_t>(n);
    }
    throw ItemListFormatError("expected an integer, got " + value.dump());
}

std::vector<int32_t> ToIntList(const nlohmann::json& array) {
    if (!array.is_array()) throw ItemListFormatError("expected an array of integers, got " + array.dump());
    std::vector<int32_t> list;
    list.reserve(array.size());
    // One bad element throws out of the loop, so a caller gets the whole list or none of it.
    for (const auto& element : array) list.push_back(ToInt32(element));
    return list;
}

// Parses the whole text as one JSON value. Returns null for empty text as well as for "null".
nlohmann::json ParseJson(std::string_view content) {
    // The JSON parser would reject empty input as a syntax error.
    if (content.empty()) return nullptr;
    try {
        return nlohmann::json::parse(content);
    } catch (const nlohmann::json::exception& e) {
        throw ItemListFormatError(e.what());
    }
}

// Decodes UTF-8, replacing each maximal invalid subsequence with U+FFFD.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = byte(i);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
        // 0xC0 and 0xC1 are left out because they could start only overlong two-byte forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F;
            // A smaller second byte would encode a value below 0x800, which has a shorter form.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07;
            // The same overlong rule for values below 0x10000; the limit for 0xF4 keeps the result
            // at or below 0x10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // Stray continuation bytes and leads that can't start a sequence cost one replacement
            // each.
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < static_cast<size_t>(length); ++k) {
            if (i + k >= text.size()) break;
            const uint8_t b = byte(i + k);
            const uint8_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
            if (b < lo || b > hi) break;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (k == static_cast<size_t>(length)) {
            out.push_back(cp);
        } else {
            out.push_back(REPLACEMENT);
        }
        // k counts the accepted bytes, at least the lead, so the loop always advances. A byte that
        // broke the sequence is not skipped but read again as a lead: E2 82 41 gives U+FFFD and
        // then 'A'.
        i += k;
    }
    return out;
}

// Does no checking of its own: callers must pass a code point up to 0x10FFFF that is not a
// surrogate. U+20AC is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Shifts instead of copying memory, so the low byte comes first on any machine.
void AppendUnit(std::vector<uint8_t>& out, uint16_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

std::vector<std::vector<int32_t>> StringTool::ParseItemList(std::string_view content) {
    const nlohmann::json root = ParseJson(content);
    std::vector<std::vector<int32_t>> list;
    if (root.is_null()) return list;
    if (!root.is_array()) throw ItemListFormatError("expected an array of integer arrays, got " + root.dump());
    list.reserve(root.size());
    for (const auto& inner : root) list.push_back(ToIntList(inner));
    return list;
}

std::optional<std::vector<std::vector<int32_t>>> StringTool::TryParseItemList(std::string_view content,
                                                                              std::string_view owner) {
    try {
        return ParseItemList(content);
    } catch (const ItemListFormatError& error) {
        // The content is escaped and shortened before it is logged; the owner is written as given.
        engine::Log::Error(std::string(owner) + ": bad item list \"" + PrintablePrefix(content) +
                           "\": " + error.what());
        return std::nullopt;
    }
}

std::vector<int32_t> StringTool::ParseToList(std::string_view content) {
    const nlohmann::json root = ParseJson(content);
    if (root.is_null()) return {};
    return ToIntList(root);
}

std::vector<std::vector<int32_t>>& StringTool::MergerItems(std::vector<std::vector<int32_t>>& content) {
    // Iteration over the hash map has no defined order, so first appearances are recorded here.
    std::vector<int32_t> order;
    std::unordered_map<int32_t, uint32_t> sums(content.size());
    for (const auto& pair : content) {
        const int32_t id = pair.at(0);
        const auto count = static_cast<uint32_t>(pair.at(1));
        auto [it, inserted] = sums.try_emplace(id, 0u);
        if (inserted) order.push_back(id);
        it->second += count; // 32-bit wrap-around, as the counts were added before
    }
    // Cleared only after all pairs were read, so a short pair that makes at() throw leaves the
    // caller's list unchanged. {{1,100},{2,1},{1,5}} becomes {{1,105},{2,1}}.
    content.clear();
    for (const int32_t id : order) content.push_back({id, static_cast<int32_t>(sums[id])});
    return content;
}

std::string StringTool::RemoveSpace(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    // Going byte by byte can't damage UTF-8, since the bytes of a multi-byte sequence are all 0x80
    // or above.
    for (const char c : str)
        if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
    return out;
}

std::vector<uint8_t> StringTool::GetBytes(std::string_view str) {
    std::vector<uint8_t> out;
    out.reserve(str.size() * 2);
    for (const char32_t cp : DecodeUtf8(str)) {
        if (cp < 0x10000) {
            AppendUnit(out, static_cast<uint16_t>(cp));
        } else {
            // Code points past 0xFFFF need a surrogate pair: for U+1F600, v is 0xF600, giving D83D
            // and DE00.
            const char32_t v = cp - 0x10000;
            AppendUnit(out, static_cast<uint16_t>(0xD800 | (v >> 10)));
            AppendUnit(out, static_cast<uint16_t>(0xDC00 | (v & 0x3FF)));
        }
    }
    return out;
}

std::string StringTool::GetString(std::span<const uint8_t> bytes) {
    if (bytes.size() % 2 != 0) throw std::invalid_argument("UTF-16 text of an odd number of bytes");
    std::string out;
    out.reserve(bytes.size() / 2);
    const size_t units = bytes.size() / 2;
    const auto unit = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        // The bound is tested before unit(i + 1) is read, so a high surrogate at the very end is
        // treated as unpaired.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            // The low half was consumed with the high one.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

bool StringTool::ContainsIgnoreCase(std::string_view text, std::string_view fragment) {
    // Independent of the locale; bytes of non-ASCII characters compare exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto match = std::search(text.begin(), text.end(), fragment.begin(), fragment.end(),
                                   [&](char a, char b) { return lower(a) == lower(b); });
    // With both texts empty, search returns begin(), which equals end(), so the empty fragment
    // needs its own test.
    return match != text.end() || fragment.empty();
}

std::string StringTool::PrintablePrefix(std::string_view text, size_t maxBytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The limit counts source bytes; an escaped byte takes up to four characters of output.
    for (size_t n = 0; n < text.size() && n < maxBytes; ++n) {
        const auto byte = static_cast<unsigned char>(text[n]);
        // Doubling the backslash keeps a literal "\x41" in the text distinct from an escaped byte.
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    if (text.size() > maxBytes) out += "...";
    return out;
}

std::vector<uint8_t> StringTool::Str2Bytes(std::string_view str) { return {str.begin(), str.end()}; }

std::string StringTool::Bytes2Str(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Decoding and encoding again leaves valid text byte for byte the same and replaces just the
    // broken sequences.
    for (const char32_t cp : DecodeUtf8(view)) AppendUtf8(out, cp);
    return out;
}

} // namespace merrowin
