#pragma once

#include <nlohmann/json_fwd.hpp>

namespace merrowin {

namespace engine {
class UIView;
}

// Sample calendars (the challenge's and the login's) for the window gallery: records written into the
// player's calendar, then the page drawn again.
namespace DailyChallengeGallery {
void ShowCalendar(engine::UIView& view, const nlohmann::json& args);
void ShowDayLogin(engine::UIView& view, const nlohmann::json& args);
void ShowLevelInfo(engine::UIView& view, const nlohmann::json& args);
void ShowCollection(engine::UIView& view, const nlohmann::json& args);
}

} // namespace merrowin
