#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The lucky wheel window. Its content comes with the wheel; a bought super spin opens it.
class WheelView : public UIWindowBase {};

} // namespace merrowin
