#pragma once

#include <string_view>

namespace merrowin {

// The build's identity.
namespace GlobalInfo {
inline constexpr std::string_view versionName = "1.19.2";
inline constexpr int versionNum = 56;
inline constexpr bool production = true;
} // namespace GlobalInfo

} // namespace merrowin
