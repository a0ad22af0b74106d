#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The win screen of a level. Its content comes with the in-level screens.
class GameWinPorvantaUI : public UIWindowBase {};

} // namespace merrowin
