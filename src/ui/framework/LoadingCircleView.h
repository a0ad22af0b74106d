/*
 * Declares the loading window and its mediator; OnBind finds the image, and OnOpen and OnClose
 * start and stop its flip.
 */
#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIWindowBase.h"

namespace merrowin {

namespace engine {
class Image;
}

// A loading circle that flips about its horizontal axis while the window is open.
class LoadingCircleView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.LoadingCircleView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/LoadingCircleView.prefab";

    LoadingCircleView() { uiType = UIType::PopUp; }

    // Set by OnBind and held weakly, so OnOpen checks it before animating.
    engine::WeakRef<engine::Image> circleLoading;
    // Kept as a member because OnClose has to kill what OnOpen started.
    engine::Sequence mSequence;

    void OnOpen() override;
    void OnClose() override;

protected:
    void OnBind() override;
};

class LoadingCircleViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "LoadingCircleViewMediator";
    explicit LoadingCircleViewMediator(LoadingCircleView& view) : engine::Mediator(NAME, &view) {}
};

} // namespace merrowin
