#pragma once

// Item-list texts a table may carry by mistake, each refused by the item-list reader.
namespace merrowin::test {

inline constexpr const char* BAD_ITEM_LISTS[] = {
    "[[1,100]",          // cut off
    "not a list",        // not JSON
    "{\"1\":100}",       // an object
    "[1,100]",           // a flat array
    "[[1,\"100\"]]",     // a count in quotes
    "[[1,1.5]]",         // a fraction
    "[[1,99999999999]]", // past 32 bits
};

} // namespace merrowin::test
