#pragma once

#include "tables/TableRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace merrowin {

// The index of a keyed table: rows by their column 0, enumerated in the order in which their keys
// first appeared. A later row with a key seen before replaces the earlier row at the earlier row's
// place (callers that walk a table rely on that order). Text keys compare exactly.
template <class Row> class TableIndex {
public:
    using Key = typename TableKey<Row>::Type;
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    // The row with this key, or null.
    const Row* Find(KeyArg key) const {
        const auto found = mPlaces.find(key);
        return found == mPlaces.end() ? nullptr : &mRows[found->second];
    }
    bool Contains(KeyArg key) const { return mPlaces.find(key) != mPlaces.end(); }

    std::size_t size() const { return mRows.size(); }
    bool empty() const { return mRows.empty(); }
    auto begin() const { return mRows.cbegin(); }
    auto end() const { return mRows.cend(); }

    void Put(Row row) {
        const auto [place, added] = mPlaces.try_emplace(TableKey<Row>::Of(row), static_cast<std::uint32_t>(mRows.size()));
        if (added) {
            mRows.push_back(std::move(row));
        } else {
            mRows[place->second] = std::move(row);
        }
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(KeyArg key) const { return std::hash<KeyArg>{}(key); }
    };

    std::vector<Row> mRows;
    std::unordered_map<Key, std::uint32_t, Hash, std::equal_to<>> mPlaces;
};

} // namespace merrowin
