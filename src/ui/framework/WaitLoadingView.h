#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// The blocking wait of a store purchase: a spinning icon and a minute's countdown, after which it closes
// itself. The back key does nothing while it shows.
class WaitLoadingView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WaitLoadingView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Common/WaitLoadingView.prefab";
    static constexpr int32_t TIMEOUT_SECS = 60;

    WaitLoadingView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> loadingIcon;
    engine::WeakRef<engine::FontText> timerText;
    int32_t mTimeoutSecs = TIMEOUT_SECS;
    bool IsCounting() const { return mTimerDisposal.IsActive(); }

    void OnBackPressed() override {}
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnBind() override;

private:
    void Tick();
    void StopTimer();

    engine::Subscription mTimerDisposal;
};

class WaitLoadingViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WaitLoadingViewMediator";
    explicit WaitLoadingViewMediator(WaitLoadingView& view) : engine::Mediator(NAME, &view) {}
};

} // namespace merrowin
