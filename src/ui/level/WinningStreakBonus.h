#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The window shown once when the winning-streak bonus unlocks. Its content comes with the in-level screens.
class WinningStreakBonus : public UIWindowBase {};

} // namespace merrowin
