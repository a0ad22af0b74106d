#pragma once

#include "tables/TableReader.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace merrowin {

// Writes the packed table file: the header at construction, then table sections of rows.
class TableWriter {
public:
    TableWriter();

    // Starts a section; exactly `rowCount` rows must follow.
    void BeginTable(std::string_view name, std::uint32_t rowCount);

    // Writes one row: `writeValues()` writes its tag-value pairs, and the row's byte length is filled in.
    template <class WriteValues> void WriteRow(WriteValues&& writeValues) {
        const std::size_t lengthAt = mBytes.size();
        WriteScalar<std::uint32_t>(0);
        writeValues();
        PatchLength(lengthAt);
    }

    void WriteTag(std::uint32_t tag) { WriteScalar(tag); }
    template <class T> void WriteScalar(T value) {
        static_assert(std::is_arithmetic_v<T>);
        const std::size_t at = mBytes.size();
        mBytes.resize(at + sizeof(T));
        std::memcpy(mBytes.data() + at, &value, sizeof(T));
    }
    void WriteText(std::string_view text);
    // Raw bytes, for writing deliberately broken files in tests and fuzz seeds.
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(mBytes); }

private:
    void PatchLength(std::size_t lengthAt);

    std::vector<std::uint8_t> mBytes;
};

} // namespace merrowin
