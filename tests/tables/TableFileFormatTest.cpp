// The byte format of the packed table file as the loader walks it: header, sections, rows, skipping
// and the bounds.
#include "support/TableFiles.h"
#include "tables/Table.h"
#include "tables/TableWriter.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace merrowin {
namespace {

using test::PutInt;
using test::PutRowWithLength;
using test::PutText;
using test::ReadTables;
using Kind = TableFormatError::Kind;

// Item columns used below: 0 Id, 2 ItemName, 3 ItemImage, 6 Price.
constexpr std::uint16_t ID = 0, ITEM_NAME = 2, PRICE = 6;

// Lays out a length word, the text and a version word without checking them, so a case can pass a
// wrong text or version. With a six-letter text the header is 4 + 6 + 4 = 14 bytes. The words are
// copied in the machine's own byte order.
std::vector<std::uint8_t> Header(std::string_view text, std::uint32_t version) {
    std::vector<std::uint8_t> bytes;
    const auto length = static_cast<std::uint32_t>(text.size());
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&length),
                 reinterpret_cast<const std::uint8_t*>(&length) + 4);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&version),
                 reinterpret_cast<const std::uint8_t*>(&version) + 4);
    return bytes;
}

// Returns the kind of the format error that loading raises. Another exception type is not caught
// here and fails the calling test by itself.
Kind FailureOf(const std::vector<std::uint8_t>& bytes) {
    try {
        ReadTables(bytes);
    } catch (const TableFormatError& error) {
        return error.GetKind();
    }
    // The failure is recorded before returning, so a case that expects InvalidFile still fails
    // when its file loads. The returned kind just satisfies the signature.
    ADD_FAILURE() << "the file loaded";
    return Kind::InvalidFile;
}

// A file with one "item" row written by `values`.
std::vector<std::uint8_t> ItemFile(const std::function<void(TableWriter&)>& values) {
    TableWriter writer;
    writer.BeginTable("item", 1);
    // The callback gets the same writer the row is being written to, so its tags and values land
    // inside that row.
    writer.WriteRow([&] { values(writer); });
    return writer.TakeBytes();
}

// Returns a copy, because the tables that own the row are destroyed on return. When no row was
// read, the size check has already recorded the failure and the default item stands in, which
// avoids dereferencing an empty container. The check also tells a row of defaults from a missing
// row.
Tab_Item ReadOneItem(const std::function<void(TableWriter&)>& values) {
    const auto tables = ReadTables(ItemFile(values));
    EXPECT_EQ(tables->GetItem().size(), 1u);
    return tables->GetItem().empty() ? Tab_Item{} : *tables->GetItem().begin();
}

TEST(TableFileFormat, HeaderTextAndVersionAreChecked) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Kind kind;
    };
    // Versions 3 and 5 sit on both sides of the accepted 4, and "TABTOX" has the right length, so
    // the letters themselves must be compared. The last three cases end too early: before the
    // length word, after the ten bytes of length and text, and three bytes into a text that claims
    // 0xFFFFFFFF. A header cut short counts as InvalidFile, not as a bound error.
    const std::vector<Case> cases = {
        {"version 3", Header("TABTOY", 3), Kind::InvalidVersion},
        {"version 5", Header("TABTOY", 5), Kind::InvalidVersion},
        {"other text", Header("TABTOX", 4), Kind::InvalidFile},
        {"lower case", Header("tabtoy", 4), Kind::InvalidFile},
        {"empty text", Header("", 4), Kind::InvalidFile},
        {"empty file", {}, Kind::InvalidFile},
        {"no version word", {6, 0, 0, 0, 'T', 'A', 'B', 'T', 'O', 'Y'}, Kind::InvalidFile},
        {"text length past the end", {0xFF, 0xFF, 0xFF, 0xFF, 'T', 'A', 'B'}, Kind::InvalidFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(c.bytes), c.kind) << c.name;
}

TEST(TableFileFormat, FileEndingAfterTheVersionHasNoTables) {
    // The file is just the 14-byte header. Ending where a section could begin is a normal end, so
    // the load succeeds with empty tables.
    const auto tables = ReadTables(Header("TABTOY", 4));
    EXPECT_TRUE(tables->GetItem().empty());
    EXPECT_TRUE(tables->GetGlobalconfigList().empty());
}

TEST(TableFileFormat, StrayWordsBetweenAndAfterSectionsAreIgnored) {
    // Stops at 3 because a tag takes four bytes: one to three left-over bytes cannot form another
    // one. The pass with 0 covers the leading stray word alone.
    for (std::size_t stray = 0; stray <= 3; ++stray) {
        TableWriter writer;
        writer.WriteScalar<std::uint32_t>(
            0x00020001); // a top-level tag that is not a section: no value follows
        writer.BeginTable("item", 1);
        writer.WriteRow([&] { PutInt(writer, ID, 5); });
        for (std::size_t i = 0; i < stray; ++i)
            writer.WriteScalar<std::uint8_t>(0x6F);
        const auto tables = ReadTables(writer.GetBytes());
        EXPECT_NE(tables->GetItemByID(5), nullptr) << stray << " stray bytes";
    }
}

TEST(TableFileFormat, UnknownTableIsPassedOverAndTheNextSectionReads) {
    TableWriter writer;
    writer.BeginTable("retired_table", 3);
    // The reader has no column list for this table, so it has to get past three rows that mix an
    // int and a text. The item read afterwards shows that it landed exactly on the next section.
    for (int row = 0; row < 3; ++row)
        writer.WriteRow([&] {
            PutInt(writer, ID, row);
            PutText(writer, 1, "x");
        });
    writer.BeginTable("item", 1);
    writer.WriteRow([&] {
        PutInt(writer, ID, 9);
        PutInt(writer, PRICE, 40);
    });
    const auto tables = ReadTables(writer.GetBytes());
    ASSERT_NE(tables->GetItemByID(9), nullptr);
    EXPECT_EQ(tables->GetItemByID(9)->Price, 40);
}

TEST(TableFileFormat, RowValuesAreReadSkippedOrReplacedByTheirTags) {
    struct Case {
        const char* name;
        std::function<void(TableWriter&)> values;
        Tab_Item expected;
    };
    // Whole items are compared, so a skipped value that leaks into another column fails the case
    // as surely as a wrong expected one.
    const std::vector<Case> cases = {
        {"no values: every default", [](TableWriter&) {}, Tab_Item{}},
        {"any column order",
         [](TableWriter& w) {
             PutInt(w, PRICE, 10);
             PutText(w, ITEM_NAME, "Coin");
             PutInt(w, ID, 1);
         },
         Tab_Item{.Id = 1, .ItemName = "Coin", .Price = 10}},
        {"an extra int at column 40 is ignored",
         [](TableWriter& w) {
             PutInt(w, ID, 1);
             // The price written after this value must still be read, which needs the reader to
             // step over exactly the four value bytes of the unknown column.
             PutInt(w, 40, 77);
             PutInt(w, PRICE, 3);
         },
         Tab_Item{.Id = 1, .Price = 3}},
        {"a known column with another type code is skipped",
         [](TableWriter& w) {
             PutInt(w, ID, 1);
             // The tag's type decides how many bytes to step over, not the type the column has in
             // the table: here a length word and two characters. The text "12" is not converted,
             // so the price stays at its default.
             PutText(w, PRICE, "12");
         },
         Tab_Item{.Id = 1}},
        {"a scalar written twice keeps the last value",
         [](TableWriter& w) {
             PutInt(w, PRICE, 1);
             PutInt(w, ID, 2);
             PutInt(w, PRICE, 3);
         },
         Tab_Item{.Id = 2, .Price = 3}},
        {"every skippable type code is skipped",
         [](TableWriter& w) {
             // All these values go to column 30 and follow one another with no padding. Skipping
             // any of them by a wrong width would make the reader take value bytes for the next
             // tag, and the Id at the end would be lost.
             w.WriteTag(MakeTableTag(TableTypeCode::INT16, 30));
             w.WriteScalar<std::int16_t>(-1);
             w.WriteTag(MakeTableTag(TableTypeCode::INT64, 30));
             w.WriteScalar<std::int64_t>(-1);
             w.WriteTag(MakeTableTag(TableTypeCode::UINT16, 30));
             w.WriteScalar<std::uint16_t>(1);
             w.WriteTag(MakeTableTag(TableTypeCode::UINT32, 30));
             w.WriteScalar<std::uint32_t>(1);
             w.WriteTag(MakeTableTag(TableTypeCode::UINT64, 30));
             w.WriteScalar<std::uint64_t>(1);
             w.WriteTag(MakeTableTag(TableTypeCode::FLOAT, 30));
             w.WriteScalar(1.5f);
             w.WriteTag(MakeTableTag(TableTypeCode::BOOL, 30));
             w.WriteScalar<std::uint8_t>(1);
             w.WriteTag(MakeTableTag(TableTypeCode::ENUM, 30));
             w.WriteScalar<std::int32_t>(3);
             w.WriteTag(MakeTableTag(TableTypeCode::DOUBLE, 30));
             w.WriteScalar(2.5);
             // A list element carries the list code plus its element's type code, and each tag is
             // followed by a single element, so it is skipped like a scalar of that type.
             w.WriteTag(MakeTableTag(TableTypeCode::LIST + TableTypeCode::BOOL, 30));
             w.WriteScalar<std::uint8_t>(0);
             w.WriteTag(MakeTableTag(TableTypeCode::LIST + TableTypeCode::TEXT, 30));
             w.WriteText("skipped");
             w.WriteTag(MakeTableTag(TableTypeCode::LIST + TableTypeCode::ENUM, 30));
             w.WriteScalar<std::int32_t>(0);
             // A record list holds a count and then, for each record, a length word and that many
             // bytes. Here that is 4 + (4 + 3) + (4 + 0) = 15 bytes after the tag. The zero-length
             // record checks that an empty entry still uses up its length word.
             w.WriteTag(MakeTableTag(TableTypeCode::RECORD_LIST, 30));
             w.WriteScalar<std::uint32_t>(2);
             w.WriteScalar<std::uint32_t>(3);
             w.WriteBytes(std::vector<std::uint8_t>{1, 2, 3});
             w.WriteScalar<std::uint32_t>(0);
             // Written last as a marker: Id 8 is read correctly if everything before it was
             // skipped by the right number of bytes.
             PutInt(w, ID, 8);
         },
         Tab_Item{.Id = 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOneItem(c.values), c.expected) << c.name;
}

TEST(TableFileFormat, ListElementsAreCollectedInTagOrder) {
    TableWriter writer;
    writer.BeginTable("campaign_control", 1);
    writer.WriteRow([&] {
        // CampaignNameGroup is column 2 (texts), RewardLimitControl column 14 (ints).
        const auto text = MakeTableTag(TableTypeCode::LIST + TableTypeCode::TEXT, 2);
        // Each element repeats its list's tag, so the elements of two lists and plain columns can
        // be interleaved in one row. The reader must append to the list that the tag names, giving
        // "Purchase", "AdROAS" for one and 3, 2 for the other.
        const auto number = MakeTableTag(TableTypeCode::LIST + TableTypeCode::INT32, 14);
        writer.WriteTag(text);
        writer.WriteText("Purchase");
        writer.WriteTag(number);
        writer.WriteScalar<std::int32_t>(3);
        PutInt(writer, 0, 1);
        writer.WriteTag(text);
        writer.WriteText("AdROAS");
        writer.WriteTag(number);
        writer.WriteScalar<std::int32_t>(2);
        PutText(writer, 1, "Android");
        writer.WriteTag(text);
        // An empty text is still an element, so the list must end with three entries and not two.
        writer.WriteText("");
    });
    const auto tables = ReadTables(writer.GetBytes());
    const Tab_CampaignControl* row = tables->GetCampaignControlByID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_THAT(row->CampaignNameGroup, testing::ElementsAre("Purchase", "AdROAS", ""));
    EXPECT_THAT(row->RewardLimitControl, testing::ElementsAre(3, 2));
    EXPECT_EQ(row->Platform, "Android");
}

TEST(TableFileFormat, MalformedRowsFailTheLoad) {
    struct Case {
        const char* name;
        std::function<void(TableWriter&)> section;
        Kind kind;
    };
    // Writes the section's start with the given row count and leaves the rows to the case, so the
    // count can disagree with the rows that follow.
    const auto itemSection = [](std::uint32_t rows) {
        return [rows](TableWriter& w) { w.BeginTable("item", rows); };
    };
    const std::vector<Case> cases = {
        {"a single embedded record in an unknown column",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 PutInt(w, ID, 1);
                 // A single record in an unknown column is an error, unlike the record list, which
                 // the reader steps over. The zero word after the tag is inside the row, so the
                 // failure comes from the type and not from a bound.
                 w.WriteTag(MakeTableTag(TableTypeCode::RECORD, 20));
                 w.WriteScalar<std::uint32_t>(0);
             });
         },
         Kind::InvalidTagType},
        {"type code 0",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 // The code is given as a plain number, as in the three cases after it. Four value
                 // bytes follow each time, so the row is long enough and the unknown code alone
                 // must stop the load. Guessing a width would misread the rest of the row.
                 w.WriteTag(MakeTableTag(0, 20));
                 w.WriteScalar<std::int32_t>(0);
             });
         },
         Kind::InvalidTagType},
        {"type code 13",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 w.WriteTag(MakeTableTag(13, 20));
                 w.WriteScalar<std::int32_t>(0);
             });
         },
         Kind::InvalidTagType},
        {"type code 100",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 w.WriteTag(MakeTableTag(100, 20));
                 w.WriteScalar<std::int32_t>(0);
             });
         },
         Kind::InvalidTagType},
        {"type code 112",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 w.WriteTag(MakeTableTag(112, 20));
                 w.WriteScalar<std::int32_t>(0);
             });
         },
         Kind::InvalidTagType},
        {"a text longer than its row",
         [&](TableWriter& w) {
             itemSection(1)(w);
             // The row declares 10 bytes, but the tag, length word and five letters take 13. All
             // five letters are present in the file, so a check against the file's end alone would
             // let the text through.
             PutRowWithLength(w, 4 + 4 + 2, [&] {
                 w.WriteTag(MakeTableTag(TableTypeCode::TEXT, ITEM_NAME));
                 w.WriteScalar<std::uint32_t>(5);
                 w.WriteBytes(std::vector<std::uint8_t>{'a', 'b', 'c', 'd', 'e'});
             });
         },
         Kind::OutOfStructBound},
        {"an int that crosses the row's end",
         [&](TableWriter& w) {
             itemSection(2)(w);
             // Six bytes hold the tag and half of the value. The second row supplies bytes behind
             // it, so a reader that ignored the row's end would finish the int without leaving the
             // file.
             PutRowWithLength(w, 6, [&] { PutInt(w, ID, 1); });
             w.WriteRow([&] { PutInt(w, ID, 2); });
         },
         Kind::OutOfStructBound},
        {"a row longer than the file",
         [&](TableWriter& w) {
             itemSection(1)(w);
             // Only 8 bytes follow a length of 1000, so the row's declared end lies past the
             // file's.
             PutRowWithLength(w, 1000, [&] { PutInt(w, ID, 1); });
         },
         Kind::OutOfStructBound},
        {"fewer rows than the row count",
         [&](TableWriter& w) {
             // Three rows are announced and one is written, so the file ends where the second
             // row's length word should be. A short section must not pass as a smaller table.
             itemSection(3)(w);
             w.WriteRow([&] { PutInt(w, ID, 1); });
         },
         Kind::OutOfStructBound},
        {"a text length word that would wrap a 32-bit position",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 w.WriteTag(MakeTableTag(TableTypeCode::TEXT, ITEM_NAME));
                 // Added to a 32-bit position p, this length wraps to p - 1, which looks like it
                 // is within the row. The bound has to be checked without that overflow.
                 w.WriteScalar<std::uint32_t>(0xFFFFFFFF);
             });
         },
         Kind::OutOfStructBound},
        {"a skipped record list whose entry passes the row's end",
         [&](TableWriter& w) {
             itemSection(1)(w);
             w.WriteRow([&] {
                 w.WriteTag(MakeTableTag(TableTypeCode::RECORD_LIST, 20));
                 w.WriteScalar<std::uint32_t>(1);
                 // The same wrap in the skipping path: adding 0xFFFFFFF0 would move a 32-bit
                 // position back by 16 bytes. Values that are stepped over need the bound check as
                 // much as values that are read.
                 w.WriteScalar<std::uint32_t>(0xFFFFFFF0);
             });
         },
         Kind::OutOfStructBound},
        {"an unknown table's row passing the end of the file",
         [&](TableWriter& w) {
             w.BeginTable("retired_table", 1);
             // The row claims 64 bytes and the file ends right after the length word. Passing over
             // a table the reader does not know must still respect the end of the file.
             w.WriteScalar<std::uint32_t>(64);
         },
         Kind::OutOfStructBound},
    };
    for (const Case& c : cases) {
        TableWriter writer;
        c.section(writer);
        EXPECT_EQ(FailureOf(writer.GetBytes()), c.kind) << c.name;
    }
}

// Before the reader checked that a row ends exactly at its declared length, it went on from where
// the row's values ended: the spare bytes shifted every later word, and the sections after it were
// silently lost while the load reported success.
TEST(TableFileFormat, RowWhoseValuesDoNotFillItsLengthFails) {
    for (std::uint32_t spare = 1; spare <= 3; ++spare) {
        TableWriter writer;
        writer.BeginTable("item", 1);
        // Tag and value take 8 bytes, so the row declares 9, 10 or 11. The one to three spare zero
        // bytes are too few to be another tag.
        PutRowWithLength(writer, 8 + spare, [&] {
            PutInt(writer, ID, 1);
            for (std::uint32_t i = 0; i < spare; ++i)
                writer.WriteScalar<std::uint8_t>(0);
        });
        writer.BeginTable("levelconfig", 1);
        writer.WriteRow([&] { PutInt(writer, 0, 101); });
        // Caught here and not through FailureOf because the message is checked too: it must name
        // the table and the row, counted from 0.
        try {
            ReadTables(writer.GetBytes());
            ADD_FAILURE() << spare << " spare bytes loaded";
        } catch (const TableFormatError& error) {
            EXPECT_EQ(error.GetKind(), Kind::OutOfStructBound);
            EXPECT_THAT(error.what(), testing::StartsWith("Out of struct bound"));
            EXPECT_THAT(error.what(), testing::HasSubstr("table \"item\", row 0"));
        }
    }
}

TEST(TableFileFormat, TextIsUtf8WithReplacementAndOtherwiseVerbatim) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Broken UTF-8 becomes U+FFFD, the bytes EF BF BD. A sequence that starts well but is cut
    // short, such as E6 97, gives one replacement for both bytes, and the letter after it is kept.
    // Overlong, surrogate and too-large forms give one per byte: two, three and four. In the first
    // case the backslash and the n are two characters and stay so. The literal "a\xFF" is split
    // before "b" because b is a hex digit and would join the escape.
    const std::vector<Case> cases = {
        {"Line\\nTwo %n%", "Line\\nTwo %n%"},
        {"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x97", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x97"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"cut \xE6\x97", "cut \xEF\xBF\xBD"},
        {"\xE6\x97x", "\xEF\xBF\xBDx"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                 // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // above U+10FFFF
    };
    for (const Case& c : cases) {
        const Tab_Item item = ReadOneItem([&](TableWriter& w) { PutText(w, ITEM_NAME, c.bytes); });
        // The raw bytes are printed in escaped form, so a failing case can be recognised even when
        // its text is not valid UTF-8.
        EXPECT_EQ(item.ItemName, c.text) << testing::PrintToString(c.bytes);
    }
}

} // namespace
} // namespace merrowin
