#include "framework/CommonUtils.h"

#include <stdexcept>

namespace merrowin::CommonUtils {

std::vector<int> DistributeEvenly(int number, int parts) {
    if (parts < 0) throw std::invalid_argument("DistributeEvenly: parts must not be negative");
    if (parts == 0) return {};
    const int share = number / parts;
    std::vector<int> result(static_cast<std::size_t>(parts), share);
    const int remainder = number - share * parts;
    for (int i = parts - remainder; i < parts; ++i) ++result[static_cast<std::size_t>(i)];
    return result;
}

} // namespace merrowin::CommonUtils
