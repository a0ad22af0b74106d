#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The ordered pop-up queue. It comes with the window framework.
class UIOrderedPopupHelper : public Singleton<UIOrderedPopupHelper> {
public:
    // Once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<UIOrderedPopupHelper>;
    UIOrderedPopupHelper() = default;
};

} // namespace merrowin
