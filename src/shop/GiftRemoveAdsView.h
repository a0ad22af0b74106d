#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The remove-ads gift offer. Its content comes with the shop.
class GiftRemoveAdsView : public UIWindowBase {};

} // namespace merrowin
