#pragma once

#include "framework/AnimationParam.h"

#include <any>
#include <vector>

namespace merrowin {

// The default window animations, set on the scene (CustomParam): each a number and the tween
// setting of the move.
struct WindowZoomInParam {
    float initSize = 0.8f; // scale of the content root when the entry starts
    AnimationParam animParam;
};
struct WindowFadeToParam {
    float initAlpha = 0.0f; // alpha of the content root when the entry starts; animParam drives all fades
    AnimationParam animParam;
};
struct WindowZoomOutParam {
    float targetSize = 0.8f; // scale the content root shrinks to on exit
    AnimationParam animParam;
};

// Base of every window. Callers hand data to an opened window with Refresh.
class UIWindowBase {
public:
    virtual ~UIWindowBase() = default;
    void Refresh(const std::vector<std::any>& args) { OnRefresh(args); }

protected:
    // A window that takes no data ignores the arguments.
    virtual void OnRefresh(const std::vector<std::any>&) {}
};

} // namespace merrowin
