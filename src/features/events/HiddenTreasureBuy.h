#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The hidden-treasure purchase window. Its content comes with the event.
class HiddenTreasureBuy : public UIWindowBase {};

} // namespace merrowin
