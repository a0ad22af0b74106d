#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The level screen (HUD) with its booster slots. Its content comes with the in-level screens.
class GameViewPorvantaUI : public UIWindowBase {};

} // namespace merrowin
