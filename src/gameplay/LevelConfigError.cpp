/*
 * Parses the list columns of a level row through StringTool and turns a malformed text into an
 * error that names the column and the row.
 */
#include "gameplay/LevelConfigError.h"

#include "framework/StringTool.h"

namespace merrowin {

LevelConfigError LevelConfigError::InRow(std::string_view text, int32_t rowId) {
    return LevelConfigError(std::string(text) + ": level row " + std::to_string(rowId));
}

namespace {
template <class Parse>
auto ParseColumn(Parse parse, const std::string& text, std::string_view column, int32_t rowId) {
    try {
        return parse(text);
    } catch (const ItemListFormatError& error) {
        // Only ItemListFormatError is translated; other exceptions pass through unchanged. Column
        // "c" in row 7 gives "c <parser text>: level row 7".
        throw LevelConfigError::InRow(std::string(column) + " " + error.what(), rowId);
    }
}
} // namespace

std::vector<int32_t> ParseLevelRowList(const std::string& text, std::string_view column, int32_t rowId) {
    return ParseColumn(StringTool::ParseToList, text, column, rowId);
}

std::vector<std::vector<int32_t>> ParseLevelRowItemList(const std::string& text, std::string_view column,
                                                        int32_t rowId) {
    return ParseColumn(StringTool::ParseItemList, text, column, rowId);
}

} // namespace merrowin
