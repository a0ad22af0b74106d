#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The shop window; it is opened when coins are lacking. Its content comes with the shop.
class ShopView : public UIWindowBase {};

} // namespace merrowin
