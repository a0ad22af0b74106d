#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIWindowBase.h"

#include <string_view>

namespace merrowin {

// Opens a window the home screen leads to by its class name ("Vantorel.UI.SettingViewUI"), refreshed
// with `refreshArgs` when `refresh` is set. Several of them come with later features: a class this
// build does not have is logged once and null is returned, so a tap on its button does nothing.
UIWindowBase* OpenHomeWindow(std::string_view className, bool isPlayAnim, bool refresh = false,
                             const UIArgs& refreshArgs = {});
// The same as a page of the tab bar.
UIWindowBase* OpenHomeChromePage(std::string_view className);

// Eases the tween by the curve set on the settings, else (a curve without keys) by `fallback`.
engine::Tween Eased(engine::Tween tween, const engine::AnimationCurve& curve, engine::Ease fallback);

} // namespace merrowin
