/*
 * Checks the text helpers of StringTool, mostly with tables of inputs and results: parsing integer
 * lists, merging items by id, stripping line breaks and tabs, converting between UTF-8 and UTF-16
 * bytes, and printing escaped previews. They work on their arguments alone, so no fixture is
 * needed. Malformed lists throw, while text that cannot be decoded is replaced by U+FFFD.
 */
#include <gtest/gtest.h>

#include "framework/StringTool.h"

using namespace merrowin;

using ItemList = std::vector<std::vector<int32_t>>;

TEST(StringTool, ParseItemListReadsPairsInOrder) {
    // Empty text, an empty array and null all mean an empty list. Inner lists may have any length,
    // and the limits of 32 bits must pass unharmed.
    const struct {
        const char* text;
        ItemList expected;
    } cases[] = {
        {"", {}},
        {"[]", {}},
        {"null", {}},
        {" [[1,100],[2,1]] ", {{1, 100}, {2, 1}}},
        {"[[7],[1,2,3]]", {{7}, {1, 2, 3}}},
        {"[[-2147483648,2147483647]]", {{INT32_MIN, INT32_MAX}}},
    };
    for (const auto& c : cases) EXPECT_EQ(StringTool::ParseItemList(c.text), c.expected) << c.text;
}

TEST(StringTool, ParseItemListRejectsTextOfAnotherShape) {
    // Numbers outside 32 bits must be refused, not cut: 18446744073709551615 has all 64 bits set
    // and would turn into -1. A lone space is an error, although empty text is not.
    for (const char* text : {"[[1,100]", "[[1,100]] x", "{}", "[1,2]", "[[1,\"2\"]]", "[[1,2147483648]]",
                             "[[1,-2147483649]]", "[[1,18446744073709551615]]", "[[1.5,2]]", " ", "[null]"}) {
        EXPECT_THROW(StringTool::ParseItemList(text), ItemListFormatError) << text;
    }
}

TEST(StringTool, ParseToListReadsFlatIntegerArrays) {
    EXPECT_EQ(StringTool::ParseToList("[3, 1, 4]"), (std::vector<int32_t>{3, 1, 4}));
    EXPECT_TRUE(StringTool::ParseToList("").empty());
    EXPECT_THROW(StringTool::ParseToList("[[1]]"), ItemListFormatError);
    EXPECT_THROW(StringTool::ParseToList("[1,"), ItemListFormatError);
}

TEST(StringTool, MergerItemsSumsByIdInFirstAppearanceOrderInPlace) {
    // Id 1 collects 5 + 3 = 8 in the place where it first appeared. Only id and count survive, so
    // the 99 is dropped.
    ItemList list{{1, 5}, {2, 1}, {1, 3}, {3, 4, 99}};
    ItemList& result = StringTool::MergerItems(list);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (ItemList{{1, 8}, {2, 1}, {3, 4}}));

    // A sum past the largest value wraps to the smallest instead of throwing.
    ItemList wraps{{1, INT32_MAX}, {1, 1}};
    EXPECT_EQ(StringTool::MergerItems(wraps), (ItemList{{1, INT32_MIN}}));

    // An item without a count is refused.
    ItemList shortPair{{1}};
    EXPECT_THROW(StringTool::MergerItems(shortPair), std::out_of_range);
}

TEST(StringTool, RemoveSpaceKeepsSpaces) {
    EXPECT_EQ(StringTool::RemoveSpace("\ta b\r\n c\n"), "a b c");
}

TEST(StringTool, Utf16AndUtf8Conversions) {
    EXPECT_EQ(StringTool::GetBytes("ab"), (std::vector<uint8_t>{'a', 0, 'b', 0}));
    // U+00E4, then U+1F600 as a surrogate pair
    const std::string text = "\xC3\xA4\xF0\x9F\x98\x80";
    // Low bytes come first. U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its
    // lower ten 0xDE00.
    EXPECT_EQ(StringTool::GetBytes(text), (std::vector<uint8_t>{0xE4, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(StringTool::GetString(StringTool::GetBytes(text)), text);
    EXPECT_THROW(StringTool::GetString(std::vector<uint8_t>{'a', 0, 'b'}), std::invalid_argument);
    // An unpaired surrogate cannot be written in UTF-8.
    EXPECT_EQ(StringTool::GetString(std::vector<uint8_t>{0x00, 0xD8, 'a', 0}), "\xEF\xBF\xBD" "a");

    EXPECT_EQ(StringTool::Bytes2Str(StringTool::Str2Bytes(text)), text);
    // 0xC3 lacks its second byte and becomes one replacement character; the cut-off pair 0xE2 0x82
    // becomes one together, and 0xFF one more.
    const std::vector<uint8_t> broken{'a', 0xC3, 'b', 0xE2, 0x82, 0xFF};
    EXPECT_EQ(StringTool::Bytes2Str(broken), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(StringTool, PrintablePrefixCutsAndEscapesWhatATerminalShouldNotSee) {
    // The limit applies to the text before escaping, and dots appear only if something was cut:
    // "abc" with limit 3 has none. Backslashes are doubled, so a real one cannot be mistaken for
    // an escape.
    const struct {
        std::string text;
        size_t max;
        const char* shown;
    } cases[] = {
        {"bus 12", 40, "bus 12"},
        {"", 40, ""},
        {"abcdef", 3, "abc..."},
        {"abc", 3, "abc"},
        {std::string("a\0b\x1b[2J\x7f\n", 9), 40, "a\\x00b\\x1B[2J\\x7F\\x0A"},
        {"Mar\xC3\xA4 C:\\x", 40, "Mar\\xC3\\xA4 C:\\\\x"},
        {std::string(1 << 20, 'x'), 40, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringTool::PrintablePrefix(c.text, c.max), c.shown);
}
