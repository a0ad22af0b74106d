/*
 * Appends the packed table layout to a growing byte buffer, header first, with 32-bit lengths in
 * front of texts and rows. A row's length starts as zero and is patched once its values are in.
 */
#include "tables/TableWriter.h"

#include <limits>
#include <stdexcept>

namespace merrowin {

namespace {
std::uint32_t CheckedLength(std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a table value is longer than 4 GiB");
    }
    return static_cast<std::uint32_t>(length);
}
} // namespace

TableWriter::TableWriter() {
    WriteText(TABLE_FILE_HEADER);
    WriteScalar(TABLE_FILE_VERSION);
}

void TableWriter::BeginTable(std::string_view name, std::uint32_t rowCount) {
    WriteTag(TABLE_SECTION_TAG);
    WriteText(name);
    WriteScalar(rowCount);
}

void TableWriter::WriteText(std::string_view text) {
    WriteScalar(CheckedLength(text.size()));
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void TableWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

// The length word does not count itself: with `lengthAt` 20 and 40 bytes in the buffer, 16 is
// stored.
void TableWriter::PatchLength(std::size_t lengthAt) {
    const std::uint32_t length = CheckedLength(mBytes.size() - lengthAt - sizeof(std::uint32_t));
    std::memcpy(mBytes.data() + lengthAt, &length, sizeof(length));
}

} // namespace merrowin
