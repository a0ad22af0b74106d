#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The free-coins rewarded-video window. Its content comes with the daily rewards.
class WatchRvView : public UIWindowBase {};

} // namespace merrowin
