#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>

namespace merrowin {

namespace engine {
class Image;
}

// An iris transition: a circle closes over the screen, the actions handed to the open run while the
// screen is covered, the circle opens again and the window closes itself.
class ScreenTransitionCircle final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ScreenTransitionCircle";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/ScreenTransitionCircle.prefab";
    // How long the iris holds the screen covered between closing and opening.
    static constexpr float HOLD_SECONDS = 0.3f;

    ScreenTransitionCircle() { uiType = UIType::Upper; }

    // The opening of the iris: 1 shows the whole screen, 0 covers it.
    engine::WeakRef<engine::Image> transitionImage;
    engine::WeakRef<engine::Image> coverTop, coverBottom, coverLeft, coverRight;
    float mScreenTransitionTime = 0.9f;

    void SetInputRadius(float radius);
    float InputRadius() const { return mInputRadius; }

    // The whole transition; `objects` may hold up to two actions, run at the covered moment.
    void PlayScreenTransitionAnim(std::function<void()> callback, const UIArgs& objects);

    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs) override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs) override;

protected:
    void OnBind() override;

private:
    float mInputRadius = 1.0f;
    engine::Sequence mSequence;
};

class ScreenTransitionCircleMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ScreenTransitionCircleMediator";
    explicit ScreenTransitionCircleMediator(ScreenTransitionCircle& view) : engine::Mediator(NAME, &view) {}
};

// A fade from black over the screen; it closes itself when the fade ends.
class ScreenTransitionUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.ScreenTransitionUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/ScreenTransitionUI.prefab";
    static constexpr float FADE_SECONDS = 1.5f;

    ScreenTransitionUI() { uiType = UIType::Upper; }

    void OnOpen() override;
    // The fade is the whole entry; it reports at once so the default one does not fade the mask too.
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs) override {
        if (animComplete) animComplete(this, callBack, objs);
    }

protected:
    void OnBind() override;
};

class ScreenTransitionUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "ScreenTransitionUIMediator";
    explicit ScreenTransitionUIMediator(ScreenTransitionUI& view) : engine::Mediator(NAME, &view) {}
};

} // namespace merrowin
