#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The window that unlocks one more platform slot with the expansion item, coins or a rewarded video.
// Its content comes with the in-level screens; a tap on a locked slot opens it without arguments.
class GameItemExpansionUseView : public UIWindowBase {};

} // namespace merrowin
