/*
 * Walks a packed binary table from front to back and checks every read against a bound before
 * touching memory. ReadHeader has to come first because it consumes the text and version at the
 * front; after it a caller alternates ReadTag with a typed read or SkipValue. The position is
 * reached through a pointer, so a row's own reader moves its parent forward as it reads. Broken
 * structure surfaces as a TableFormatError with a kind and a byte offset, while bad UTF-8 in a
 * text is repaired instead of refused.
 */
#include "tables/TableReader.h"

namespace merrowin {

namespace {

std::string ComposeMessage(TableFormatError::Kind kind, std::uint64_t offset, std::string_view detail) {
    std::string message(TableFormatError::KindText(kind));
    message += " at byte ";
    message += std::to_string(offset);
    if (!detail.empty()) {
        message += ": ";
        message += detail;
    }
    return message;
}

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed sequence that starts at bytes[at] (not ASCII), or 0 with `skip` set to
// the length of its maximal ill-formed subpart.
std::size_t SequenceLength(const std::uint8_t* bytes, std::size_t size, std::size_t at, std::size_t& skip) {
    const std::uint8_t lead = bytes[at];
    std::size_t continuations = 0;
    std::uint8_t low = 0x80, high = 0xBF; // allowed range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    }
    // For E2 82 41 the lead asks for two continuations, 82 fits and 41 does not, so `end - at`
    // stops at 2 and skip becomes 2; the 41 is then read as a character of its own. A byte that
    // cannot lead, such as 0x80 or 0xC0, leaves `continuations` at 0 and gives a skip of 1.
    std::size_t end = at + 1;
    while (end - at <= continuations && end < size && bytes[end] >= low && bytes[end] <= high) {
        low = 0x80;
        high = 0xBF;
        ++end;
    }
    if (continuations > 0 && end - at == continuations + 1) return end - at;
    skip = end - at;
    return 0;
}

// Each maximal ill-formed subpart becomes one U+FFFD, as the Unicode standard recommends.
std::string DecodeUtf8(const std::uint8_t* bytes, std::size_t size) {
    const auto* chars = reinterpret_cast<const char*>(bytes);
    std::string text;
    std::size_t copied = 0; // bytes[copied, i) are well-formed and not yet in `text`
    std::size_t i = 0;
    while (i < size) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t skip = 0;
        const std::size_t length = SequenceLength(bytes, size, i, skip);
        if (length > 0) {
            i += length;
            continue;
        }
        text.append(chars + copied, i - copied);
        text.append(REPLACEMENT);
        i += skip;
        copied = i;
    }
    // A replacement moves `copied` to at least 1, so 0 means the whole input was well-formed (or
    // empty) and one copy is enough.
    if (copied == 0) return std::string(chars, size);
    text.append(chars + copied, size - copied);
    return text;
}

} // namespace

TableFormatError::TableFormatError(Kind kind, std::uint64_t offset, std::string_view detail)
    : std::runtime_error(ComposeMessage(kind, offset, detail)), mKind(kind), mOffset(offset),
      mDetail(detail) {}

// Builds a new error instead of editing the message, so kind and offset survive. Context "row 3"
// on detail "x" gives "row 3: x".
TableFormatError TableFormatError::WithContext(std::string_view context) const {
    std::string detail(context);
    if (!mDetail.empty()) detail += ": " + mDetail;
    return TableFormatError(mKind, mOffset, detail);
}

std::string_view TableFormatError::KindText(Kind kind) {
    switch (kind) {
    case Kind::InvalidFile:
        return "Invalid table file";
    case Kind::InvalidVersion:
        return "Invalid table file version";
    case Kind::OutOfStructBound:
        return "Out of struct bound";
    case Kind::InvalidTagType:
        return "Invalid tag type";
    }
    return "Invalid table file";
}

// mPosition points into this very object; a copied reader would go on moving the original's
// position.
TableReader::TableReader(std::span<const std::uint8_t> data)
    : mData(data.data()), mPosition(&mOwnPosition), mBound(data.size()) {}

TableReader::TableReader(const std::uint8_t* data, std::uint64_t* position, std::uint64_t bound)
    : mData(data), mPosition(position), mBound(bound) {}

void TableReader::Require(std::uint64_t bytes) const {
    // mBound >= *mPosition always holds, so the subtraction cannot wrap.
    if (bytes > mBound - *mPosition) {
        throw TableFormatError(TableFormatError::Kind::OutOfStructBound, *mPosition);
    }
}

void TableReader::Skip(std::uint64_t bytes) {
    // Checking before moving keeps the position at or below the bound, which the subtraction in
    // Require relies on.
    Require(bytes);
    *mPosition += bytes;
}

void TableReader::ReadHeader() {
    const std::uint64_t start = *mPosition;
    std::string header;
    std::uint32_t version = 0;
    try {
        header = ReadText();
        version = ReadScalar<std::uint32_t>();
    } catch (const TableFormatError&) {
        throw TableFormatError(TableFormatError::Kind::InvalidFile, start,
                               "the file is too short for a header");
    }
    if (header != TABLE_FILE_HEADER) {
        throw TableFormatError(TableFormatError::Kind::InvalidFile, start, "the header is not TABTOY");
    }
    if (version != TABLE_FILE_VERSION) {
        // The version follows the 4-byte length word and the header text: 0 + 4 + 6 puts it at
        // byte 10 of a file.
        throw TableFormatError(TableFormatError::Kind::InvalidVersion, start + 4 + header.size(),
                               "version " + std::to_string(version) + ", expected 4");
    }
}

bool TableReader::ReadTag(std::uint32_t& tag) {
    // One to three leftover bytes count as the end and stay unread; inside a row, ReadRows then
    // rejects them because the row is not filled.
    if (mBound - *mPosition < sizeof(std::uint32_t)) return false;
    tag = ReadScalar<std::uint32_t>();
    return true;
}

std::string TableReader::ReadText() {
    const std::uint32_t length = ReadScalar<std::uint32_t>();
    // The length counts bytes in the file. The decoded text can be longer, since one bad byte
    // becomes three, so the position moves by `length` and not by the text's size.
    Require(length);
    std::string text = DecodeUtf8(mData + *mPosition, length);
    *mPosition += length;
    return text;
}

void TableReader::SkipValue(std::uint32_t tag) {
    const std::uint64_t start = *mPosition;
    std::uint16_t code = static_cast<std::uint16_t>(tag >> 16);
    // Folds a list element onto its plain code, so 108 is skipped like 8, a text. RECORD_LIST
    // keeps its own case because rows follow it.
    if (code > TableTypeCode::LIST && code < TableTypeCode::RECORD_LIST) code -= TableTypeCode::LIST;
    switch (code) {
    case TableTypeCode::INT16:
    case TableTypeCode::UINT16:
        Skip(2);
        return;
    case TableTypeCode::INT32:
    case TableTypeCode::UINT32:
    case TableTypeCode::FLOAT:
    case TableTypeCode::ENUM:
        Skip(4);
        return;
    case TableTypeCode::INT64:
    case TableTypeCode::UINT64:
    case TableTypeCode::DOUBLE:
        Skip(8);
        return;
    case TableTypeCode::BOOL:
        Skip(1);
        return;
    case TableTypeCode::TEXT:
        Skip(ReadScalar<std::uint32_t>());
        return;
    case TableTypeCode::RECORD_LIST:
        SkipRows();
        return;
    default:
        // `start` lies just after the tag, so 4 bytes back is the tag itself. This holds only when
        // SkipValue is called straight after ReadTag.
        throw TableFormatError(TableFormatError::Kind::InvalidTagType, start - 4,
                               "type code " + std::to_string(tag >> 16) + " cannot be skipped");
    }
}

void TableReader::SkipRows() {
    const std::uint32_t count = ReadScalar<std::uint32_t>();
    for (std::uint32_t index = 0; index < count; ++index)
        Skip(ReadScalar<std::uint32_t>());
}

} // namespace merrowin
