#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/Notification.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "shell/NotiName.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class ScrollRect;
} // namespace engine

class CommonItem1;
class KeyChallengeProxy;
class PaidTaskLadderProxy;
class PassengerClubProxy;

// The task ladders of the key challenge and the passenger club share their windows: a ladder of task
// rows with the current task on top, a welcome once per round and a help page. Each set differs only in
// the proxy it reads and in the club's species picture.

// One task of the ladder: its number, its reward (or chest), and where it stands against the current task.
class UITaskLadderItem : public engine::UIView {
public:
    static constexpr const char* KEY_ATLAS = "Assets/Game/GameRes/Atlas/atlas_key.spriteatlas";
    static constexpr const char* BOX_ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";
    static constexpr float SPIN_SECONDS = 2.5f;
    static constexpr float ITEM_CELL_Y = 18.5f;

    engine::WeakRef<engine::Image> rewardFrameBg, btnRewardBox;
    engine::WeakRef<engine::FontText> txtId;
    engine::WeakRef<CommonItem1> commonItem1;
    engine::WeakRef<engine::GameObject> claimFlag, passing, passedPoint, passPoint, coinFlag, itemFlag,
        lockObject, lineObject;

    // The row's box was pressed while its task is a chest.
    std::function<void(UITaskLadderItem&)> OnChestPressed;

    int32_t TaskId() const { return mTaskId; }
    bool IsChest() const { return mChest; }
    bool IsSpinning() const { return mSpin.IsActive(); }
    void SetData(const PaidTaskLadderProxy& proxy, int32_t taskId, int32_t currentId, int32_t maxId);
    // The current task's marker stops turning with its row.
    void OnDisable() override;

protected:
    void OnBind() override;

private:
    int32_t mTaskId = 0;
    bool mChest = false;
    bool mButtonBound = false;
    engine::Tween mSpin;
};

// The ladder window: the round's countdown, the current task's progress and reward, and one row per
// task, the first at the bottom, scrolled to the current one. Closes itself once the round stops.
class UITaskLadderView : public UIWindowBase {
public:
    // One row's height in layout units; the row layout must match it.
    static constexpr float ROW_HEIGHT = 250.0f;
    static constexpr float CURRENT_COIN_SCALE = 0.8f;

    engine::WeakRef<engine::Image> btnClose, btnHelper, btnRewardBox, progress;
    engine::WeakRef<engine::FontText> txtTimer, txtProgress;
    engine::WeakRef<engine::GameObject> content, currentTaskItemFlag, currentTaskCoinFlag;
    engine::WeakRef<CommonItem1> commonItem1;
    engine::WeakRef<engine::ScrollRect> scrollRect;

    void OnOpen() override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void Update() override;

    // The countdown while the round runs; otherwise the window closes.
    void RefreshTimer();
    void ScrollToCurrent();
    // The vertical scroll position that shows row `index` (0 at the bottom): nothing to scroll when the
    // rows fit the viewport.
    static float ScrollTarget(int32_t index, float contentHeight, float viewportHeight);
    float ScrollPosition() const;
    // Every row under the content, active or not, in order.
    std::vector<UITaskLadderItem*> Rows() const;
    void ShowChestBubble(int32_t taskId, const engine::Component& box);
    void PressRewardBox();
    void OpenHelp();
    void CloseSelf();

    virtual PaidTaskLadderProxy* Proxy() const = 0;

protected:
    void OnBind() override;
    virtual UITaskLadderItem& RowOn(engine::GameObject& row, const std::string& prefabPath) = 0;
    virtual void OpenHelpWindow() = 0;

    int32_t mMinId = 0;
    int32_t mMaxId = 0;
    int32_t mRunningId = 0;

private:
    void RefreshCurrentTask();
    engine::LifetimeScope mPendingClose;
    void RefreshRows();
};

// Shown once per round by the pop-up queue: the first task's need and reward, and the countdown.
class UITaskLadderWelcome : public UIWindowBase {
public:
    static constexpr float COIN_SCALE = 0.6f;

    engine::WeakRef<engine::Image> btnClose, btnPlay, progressImage;
    engine::WeakRef<engine::FontText> txtProgress, txtTimer;
    engine::WeakRef<CommonItem1> commonItem;

    void OnOpen() override;
    void RefreshTimer();
    void CloseSelf();

    virtual PaidTaskLadderProxy* Proxy() const = 0;

protected:
    void OnBind() override;
};

// The rules page; its content is its layout's.
class UITaskLadderHelperView : public UIWindowBase {
public:
    engine::WeakRef<engine::Image> btnClose;
    void CloseSelf();

protected:
    void OnBind() override;
};

class UIKeyChallengeItem final : public UITaskLadderItem {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIKeyChallengeItem>();
    }
};

class UIPassengerClubItem final : public UITaskLadderItem {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIPassengerClubItem>();
    }
};

class UIKeyChallengeView final : public UITaskLadderView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIKeyChallengeView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/KeyChallenge/UIKeyChallengeView.prefab";
    PaidTaskLadderProxy* Proxy() const override;

protected:
    UITaskLadderItem& RowOn(engine::GameObject& row, const std::string& prefabPath) override;
    void OpenHelpWindow() override;
};

class UIPassengerClubView final : public UITaskLadderView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIPassengerClubView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassengerClub/UIPassengerClubView.prefab";
    engine::WeakRef<engine::Image> targetSpecie;
    PaidTaskLadderProxy* Proxy() const override;
    void OnOpen() override;

protected:
    void OnBind() override;
    UITaskLadderItem& RowOn(engine::GameObject& row, const std::string& prefabPath) override;
    void OpenHelpWindow() override;
};

class UIKeyChallengeWelcome final : public UITaskLadderWelcome {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIKeyChallengeWelcome";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/KeyChallenge/UIKeyChallengeWelcome.prefab";
    UIKeyChallengeWelcome() { uiType = UIType::PopUp; }
    PaidTaskLadderProxy* Proxy() const override;
};

class UIPassengerClubWelcome final : public UITaskLadderWelcome {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIPassengerClubWelcome";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassengerClub/UIPassengerClubWelcome.prefab";
    engine::WeakRef<engine::Image> specieImage;
    UIPassengerClubWelcome() { uiType = UIType::PopUp; }
    PaidTaskLadderProxy* Proxy() const override;
    void OnOpen() override;

protected:
    void OnBind() override;
};

class UIKeyChallengeHelperView final : public UITaskLadderHelperView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIKeyChallengeHelperView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/KeyChallenge/UIKeyChallengeHelperView.prefab";
    UIKeyChallengeHelperView() { uiType = UIType::PopUp; }
};

class UIPassengerClubHelperView final : public UITaskLadderHelperView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIPassengerClubHelperView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassengerClub/UIPassengerClubHelperView.prefab";
    UIPassengerClubHelperView() { uiType = UIType::PopUp; }
};

// The species picture of a club round: "ui_pclub_<species>_<form>" of the key atlas.
std::string PassengerClubSpeciePicture(int32_t specie, int32_t form);

// The windows' mediators: buttons bound at registration for the window's life, and the countdown
// refreshed each second while the window shows (help pages have none).
template <class W> class TaskLadderMediator : public engine::Mediator {
public:
    TaskLadderMediator(const char* name, W& view) : engine::Mediator(name, &view) {}
    std::vector<std::string> ListNotificationInterests() const override {
        if constexpr (requires(W & w) { w.RefreshTimer(); })
            return {NotiName::ONE_SECOND_INTERVAL};
        else
            return {};
    }
    void HandleNotification(const engine::INotification&) override {
        if constexpr (requires(W & w) { w.RefreshTimer(); }) {
            W* view = ViewAs<W>();
            if (view && view->GetGameObject().ActiveInHierarchy()) view->RefreshTimer();
        }
    }
    void OnRegister() override;
};

#define MERROWIN_LADDER_MEDIATOR(Window)                                                                     \
    class Window##Mediator final : public TaskLadderMediator<Window> {                                       \
    public:                                                                                                  \
        static constexpr const char* NAME = #Window "Mediator";                                              \
        explicit Window##Mediator(Window& view) : TaskLadderMediator<Window>(NAME, view) {}                  \
    };

MERROWIN_LADDER_MEDIATOR(UIKeyChallengeView)
MERROWIN_LADDER_MEDIATOR(UIKeyChallengeWelcome)
MERROWIN_LADDER_MEDIATOR(UIKeyChallengeHelperView)
MERROWIN_LADDER_MEDIATOR(UIPassengerClubView)
MERROWIN_LADDER_MEDIATOR(UIPassengerClubWelcome)
MERROWIN_LADDER_MEDIATOR(UIPassengerClubHelperView)
#undef MERROWIN_LADDER_MEDIATOR

} // namespace merrowin
