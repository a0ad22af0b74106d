#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// A level configuration row the colour or passenger generator cannot use. The message is the
// generator's developer text; where the text alone would not tell which row is at fault, it ends with
// the row's id.
class LevelConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "<text>: level row <rowId>"
    static LevelConfigError InRow(std::string_view text, int32_t rowId);
};

// The list columns of a level row, parsed; a text that is not such a list fails naming its column and row.
std::vector<int32_t> ParseLevelRowList(const std::string& text, std::string_view column, int32_t rowId);
std::vector<std::vector<int32_t>> ParseLevelRowItemList(const std::string& text, std::string_view column,
                                                        int32_t rowId);

} // namespace merrowin
