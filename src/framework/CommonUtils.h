#pragma once

#include <vector>

// Small operations shared by windows and scene objects. Other headers add to the same namespace.
namespace merrowin::CommonUtils {

// `parts` shares of `number`, each number / parts; the last (number mod parts) shares get one more.
// Zero parts give no shares; a negative count is an argument error.
std::vector<int> DistributeEvenly(int number, int parts);

} // namespace merrowin::CommonUtils
