#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The heart refill offer, opened by the heart counters. Its content comes with the shop.
class PowerInfoView : public UIWindowBase {};

} // namespace merrowin
