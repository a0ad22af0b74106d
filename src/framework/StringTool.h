#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// Item-list text that is not a JSON array of integer arrays. Carries the JSON reader's message.
class ItemListFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text and item-list conversions. Texts are UTF-8 in std::string; "UTF-16" operations work on
// little-endian code units.
namespace StringTool {

// "[[1,100],[2,1]]" -> {{1,100},{2,1}}. Empty text and "[]" give an empty list; so does the JSON
// literal null. Anything else that is not one array of integer arrays throws ItemListFormatError.
std::vector<std::vector<int32_t>> ParseItemList(std::string_view content);
// The same, for a list something is paid from: a bad text is logged as an error naming `owner` and the
// text, and gives nullopt, so the caller can leave its record as it was.
std::optional<std::vector<std::vector<int32_t>>> TryParseItemList(std::string_view content,
                                                                  std::string_view owner);

// "[3,1,4]" -> {3,1,4}, with the same rules.
std::vector<int32_t> ParseToList(std::string_view content);

// Sums the counts of pairs with the same item id, in order of first appearance, rewriting `content`.
// Elements after the second of a pair are dropped; a pair shorter than two throws std::out_of_range.
std::vector<std::vector<int32_t>>& MergerItems(std::vector<std::vector<int32_t>>& content);

// Drops tabs, line feeds and carriage returns; spaces stay.
std::string RemoveSpace(std::string_view str);

// UTF-16 little-endian code units of the text, no byte-order mark. Invalid UTF-8 becomes U+FFFD.
std::vector<uint8_t> GetBytes(std::string_view str);
// The text of UTF-16 little-endian code units; an odd byte count throws std::invalid_argument and
// unpaired surrogates become U+FFFD.
std::string GetString(std::span<const uint8_t> bytes);

// Whether `text` contains `fragment`, ignoring the case of ASCII letters (campaign names and their
// fragments are ASCII). An empty fragment is contained in every text.
bool ContainsIgnoreCase(std::string_view text, std::string_view fragment);

// At most `maxBytes` bytes of `text` for an error message, every byte outside printable ASCII written
// as \xNN (a backslash as \\) and "..." added when the text was cut, so that hostile input can
// neither flood a terminal nor write control characters to it.
std::string PrintablePrefix(std::string_view text, size_t maxBytes = 40);

std::vector<uint8_t> Str2Bytes(std::string_view str);
// Invalid UTF-8 sequences become U+FFFD.
std::string Bytes2Str(std::span<const uint8_t> bytes);

} // namespace StringTool
} // namespace merrowin
