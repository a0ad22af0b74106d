#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The VIP privilege offer (seven days or permanent). Its content comes with the shop; a tap on the
// locked VIP slot opens it without arguments.
class UIPrivilegeView : public UIWindowBase {};

} // namespace merrowin
