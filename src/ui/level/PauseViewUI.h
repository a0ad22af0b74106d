#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The pause window of a level. Its content comes with the in-level screens.
class PauseViewUI : public UIWindowBase {};

} // namespace merrowin
