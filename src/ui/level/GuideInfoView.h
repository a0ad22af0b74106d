#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The tutorial's text panel over the board. Its content comes with the tutorial.
class GuideInfoView : public UIWindowBase {};

} // namespace merrowin
