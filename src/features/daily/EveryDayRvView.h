#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class RectTransform;
class Slider;
} // namespace engine

class CommonItem1;

// The day's video meter: three steps with their rewards over a bar, the time left, and a button that
// plays a video (or says why it cannot).
class EveryDayRvView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.EveryDayRvView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/EveryDayRvView.prefab";
    static constexpr const char* REWARD_TAG = "prefab_video_meter";
    static constexpr int STEPS = 3;

    EveryDayRvView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Button> btnClose, btnRv;
    engine::WeakRef<engine::FontText> txtRvLoading, txtTimer;
    engine::WeakRef<engine::Slider> progress;
    std::array<engine::WeakRef<engine::FontText>, STEPS> txtProgress;
    std::array<engine::WeakRef<engine::GameObject>, STEPS> ticks;
    std::array<engine::WeakRef<engine::Button>, STEPS> btnBoxList;
    std::array<CommonItem1*, STEPS> itemList{};
    std::vector<int32_t> mRvNeedList; // every step's need, ascending

    void UpdateTimer();
    void UpdateProgress();
    // The bar's value for `watched` videos: the steps sit at 0.3, 0.633 and 0.967.
    float GetPercent(int32_t watched) const;
    void UpdateRewardsShow();
    void UpdateRvState();
    // Opens a reward window for every step `watched` has just reached.
    void ClaimRewards();
    // The content bubble of step `id` (1..3) over `rect`.
    void ShowRewardBubble(int32_t id, const engine::RectTransform& rect);
    void ShowNextRewardBubble();

    // A counted video: the meter moves and pays what it reached.
    void OnVideoWatched();
    void OnWatchButton();
    void OnCloseButton();

protected:
    void OnBind() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Subscription mRvListener;
};

class EveryDayRvViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "EveryDayRvViewMediator";
    explicit EveryDayRvViewMediator(EveryDayRvView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
