#pragma once

#include "ui/framework/UIWindowBase.h"

namespace merrowin {

// The profile window. Its name, avatar and frame lists come with the home screen; for now it opens
// empty, marks itself shown and closes like any window (its "close.ui" tells the race windows).
class ProfileView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ProfileView";

    ProfileView() { uiType = UIType::PopUp; }

    void OnOpen() override;
};

} // namespace merrowin
