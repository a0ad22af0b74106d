#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace merrowin::VantorelAPIExtension {

// Integer text with optional sign and surrounding whitespace; defaulValue for anything else,
// including values outside 32 bits.
int ToInt(std::string_view selfStr, int defaulValue = 0);

// Float text read the same way whatever the device language: dot as decimal point, comma as thousands
// separator, optional sign, exponent and surrounding whitespace; defaulValue when it does not parse.
float ToFloat(std::string_view selfStr, int defaulValue = 0);

// Truncates toward zero; values beyond the int range saturate and NaN gives 0.
int ToInt(float selfFloat);

// Walks by index up to the list's current length, so elements appended by the action are visited too.
// The action gets a copy, since appending may move the list's storage while the action runs.
template <typename T, typename Action>
void ForEach(const std::vector<T>& thisList, Action&& action) {
    for (std::size_t i = 0; i < thisList.size(); ++i) {
        const T element = thisList[i];
        action(static_cast<int>(i), element);
    }
}

} // namespace merrowin::VantorelAPIExtension
