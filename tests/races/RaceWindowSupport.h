#pragma once

// What the race window tests do to a window: press a button as a tap would, let frames pass.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/PointerClickTrigger.h"
#include "ui/framework/UIManager.h"

#include <initializer_list>
#include <string_view>

namespace merrowin::test {

inline void Press(engine::Image* button) {
    button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
}

inline void Frames(engine::TestEngine& engine, float seconds) {
    for (float t = 0; t < seconds; t += engine.FrameStep())
        engine.Frame();
}

// Closes the windows a test may have left open, and gives back a touch lock.
inline void CloseWindows(std::initializer_list<const char*> classNames) {
    for (const char* name : classNames)
        UIManager::Instance().CloseUIWindow(std::string_view(name), false);
    UIManager::Instance().ForceUnlockTouch();
}

} // namespace merrowin::test
