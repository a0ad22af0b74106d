#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// How to get more decoration stars, opened by the star counter. Its content comes with the decoration.
class DecorateGetMoreStars : public UIWindowBase {};

} // namespace merrowin
