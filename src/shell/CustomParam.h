#pragma once

#include "framework/MonoSingleton.h"

namespace merrowin {

// The scene parameters of the first scene, kept across scene loads. The parameters of the windows,
// the board and the tutorial join with them.
class CustomParam : public MonoSingleton<CustomParam> {
public:
    // The app was launched from one of its local notifications; set by the main scene.
    bool fromNotificationClickLaunch = false;
};

} // namespace merrowin
