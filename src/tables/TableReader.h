#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace merrowin {

// Type codes of the packed table file: the high 16 bits of a tag.
namespace TableTypeCode {
inline constexpr std::uint16_t INT16 = 1;
inline constexpr std::uint16_t INT32 = 2;
inline constexpr std::uint16_t INT64 = 3;
inline constexpr std::uint16_t UINT16 = 4;
inline constexpr std::uint16_t UINT32 = 5;
inline constexpr std::uint16_t UINT64 = 6;
inline constexpr std::uint16_t FLOAT = 7;
inline constexpr std::uint16_t TEXT = 8;
inline constexpr std::uint16_t BOOL = 9;
inline constexpr std::uint16_t ENUM = 10;
inline constexpr std::uint16_t RECORD = 11;
inline constexpr std::uint16_t DOUBLE = 12;
inline constexpr std::uint16_t LIST = 100; // + element code: one element of a list
inline constexpr std::uint16_t RECORD_LIST = 111;
} // namespace TableTypeCode

constexpr std::uint32_t MakeTableTag(std::uint16_t typeCode, std::uint16_t column) {
    return (static_cast<std::uint32_t>(typeCode) << 16) | column;
}

inline constexpr std::string_view TABLE_FILE_HEADER = "TABTOY";
inline constexpr std::uint32_t TABLE_FILE_VERSION = 4;
inline constexpr std::uint32_t TABLE_SECTION_TAG = MakeTableTag(TableTypeCode::RECORD_LIST, 0);

// A table file that breaks the format. The message starts with the reader's own text ("Out of struct
// bound", "Invalid tag type") and goes on with where it happened.
class TableFormatError : public std::runtime_error {
public:
    enum class Kind { InvalidFile, InvalidVersion, OutOfStructBound, InvalidTagType };

    TableFormatError(Kind kind, std::uint64_t offset, std::string_view detail = {});

    Kind GetKind() const { return mKind; }
    // Byte offset in the file at which the offending value starts.
    std::uint64_t GetOffset() const { return mOffset; }
    // The same error with where it happened in the file's terms (table, row).
    TableFormatError WithContext(std::string_view context) const;

    static std::string_view KindText(Kind kind);

private:
    Kind mKind;
    std::uint64_t mOffset;
    std::string mDetail;
};

// Walks the packed table file forward. A reader may not read past its bound: the end of the buffer,
// or the end of the current row for a row's own reader, which shares the parent's position.
// All position arithmetic is 64-bit, so no length word can wrap a bound.
class TableReader {
public:
    explicit TableReader(std::span<const std::uint8_t> data);
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // Checks the header text and version.
    void ReadHeader();

    // Reads the next tag when at least 4 bytes remain before the bound; false (reading nothing) otherwise.
    bool ReadTag(std::uint32_t& tag);

    template <class T> T ReadScalar() {
        static_assert(std::is_arithmetic_v<T>);
        Require(sizeof(T));
        T value;
        std::memcpy(&value, mData + *mPosition, sizeof(T));
        *mPosition += sizeof(T);
        return value;
    }
    bool ReadBool() { return ReadScalar<std::uint8_t>() != 0; }
    // UTF-8; an invalid sequence becomes U+FFFD.
    std::string ReadText();

    // Skips the value that follows `tag`; fails with "Invalid tag type" for codes that cannot be skipped.
    void SkipValue(std::uint32_t tag);

    // Reads a row count, then each row through `readRow(rowReader, index)`, whose reader is bounded at
    // the row's end. A row whose values do not fill its byte length exactly fails the load.
    template <class ReadRow> void ReadRows(ReadRow&& readRow) {
        const std::uint32_t count = ReadScalar<std::uint32_t>();
        for (std::uint32_t index = 0; index < count; ++index) {
            const std::uint64_t start = *mPosition;
            const std::uint32_t length = ReadScalar<std::uint32_t>();
            Require(length);
            TableReader row(mData, mPosition, *mPosition + length);
            readRow(row, index);
            if (*mPosition != row.mBound) {
                throw TableFormatError(TableFormatError::Kind::OutOfStructBound, start,
                                       "the row's values do not fill its byte length");
            }
        }
    }

    // Skips a row count and that many length-prefixed rows.
    void SkipRows();

    std::uint64_t GetPosition() const { return *mPosition; }

private:
    TableReader(const std::uint8_t* data, std::uint64_t* position, std::uint64_t bound);
    void Require(std::uint64_t bytes) const;
    void Skip(std::uint64_t bytes);

    const std::uint8_t* mData;
    std::uint64_t mOwnPosition = 0;
    std::uint64_t* mPosition;
    std::uint64_t mBound;
};

static_assert(std::endian::native == std::endian::little, "the table file is little-endian");

} // namespace merrowin
