/*
 * Shows the decoration event on the home page as an icon with a timer and a progress bar, and
 * opens the decoration window on a tap. Init paints progress, visibility and the collect parts,
 * while DoAnimation plays the collecting effect with its callbacks. Event state comes from
 * DecorateProxy on each refresh, and without that proxy the icon stays hidden.
 */
#include "ui/home/icons/GameDecorateIcon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/level/GuideManager.h"

#include <stdexcept>
#include <string>

namespace merrowin {

void GameDecorateIcon::OnBind() {
    btnDecorate = &Child<engine::Button>("btnDecorate");
    txtTimer = &Child<engine::TextGraphic>("timer/txtTimer");
    imgProgress = &Child<engine::Image>("progress/imgProgress");
    txtProgress = &Child<engine::TextGraphic>("progress/txtProgress");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    RememberAnchors();
}

void GameDecorateIcon::Start() {
    BindTap(btnDecorate.Get(), [this] { OnTap(); });
}

void GameDecorateIcon::Init() {
    RefreshProgress();
    UpdateShow();
    ResetCollectParts();
}

void GameDecorateIcon::UpdateShow() {
    DecorateProxy* proxy = DecorateProxy::Instance();
    const bool shown = proxy && proxy->IsShowIcon();
    SetShown(&GetGameObject(), shown);
    // The timer is written only while the icon shows, which also guarantees that `proxy` is
    // non-null here.
    if (shown) SetLabel(txtTimer.Get(), FormatTimer(proxy->GetRemainingSeconds()));
}

void GameDecorateIcon::RefreshProgress() {
    const DecorateProxy* proxy = DecorateProxy::Instance();
    if (!proxy) return;
    // Both stay zero if the lookup throws, because they are assigned only after it returns; the
    // label then reads "0/0".
    int32_t done = 0, needed = 0;
    try {
        const std::pair<int32_t, int32_t> progress =
            proxy->GetCurrentRewardProgress(proxy->GetCurrentRewardIdBySceneId(proxy->GetCurrentSceneId()));
        done = progress.first;
        needed = progress.second;
    } catch (const std::out_of_range& missing) {
        // A scene without a reward row shows an empty bar rather than taking the page down.
        engine::Log::Warning(std::string("decoration icon: ") + missing.what());
    }
    SetLabel(txtProgress.Get(), std::to_string(done) + "/" + std::to_string(needed));
    // The check on `needed` avoids dividing by zero. With 3 of 5 done the fill is 0.6; the casts
    // keep integer division from turning that into 0.
    if (engine::Image* bar = imgProgress.Get())
        bar->SetFillAmount(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0.0f);
}

void GameDecorateIcon::DoAnimation(std::function<void()> hitCallback,
                                   std::function<void()> completedCallback) {
    CollectSteps steps;
    // The last collected amount is fetched in this step, before the token is hidden, rather than
    // when the animation is requested. The proxy is looked up when the step runs, as it may be
    // gone by then.
    steps.beforeTokenHidden = [] {
        if (DecorateProxy* proxy = DecorateProxy::Instance()) proxy->FetchLastCollected();
    };
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

void GameDecorateIcon::OnTap() {
    const UserProxy* user = UserProxy::Instance();
    // Equality, not "at least": the tutorial cleanup runs only while the player is exactly at the
    // unlock level. At other levels a tap goes straight to changing windows.
    if (user && UnlockHelper::GetDecorateUnlockLevel() == user->CurLevel()) {
        // The tutorial's step that points at the icon ends here: the icon goes back under the page.
        engine::GameObject& self = GetGameObject();
        // The raycaster works on the canvas of the same object, so it is removed first. Either may
        // be absent, for instance on a second tap at this level.
        if (auto* receiver = self.GetComponent<engine::GraphicRaycaster>()) receiver->Destroy();
        if (auto* canvas = self.GetComponent<engine::Canvas>()) canvas->Destroy();
        GameFacade::Instance().SendNotification(NotiName::HIDE_ITEM_BUBBLES_UP);
        GuideManager::Instance().HideGuideHandleOnUI();
        GuideManager::Instance().SetGuidingFlag();
        UIManager::Instance().HideMask();
    }
    UIManager& ui = UIManager::Instance();
    // The home page and its chrome are both closed before the decoration window opens in their
    // place.
    ui.CloseUIWindow(std::string_view(HomePageUI::CLASS_NAME), false);
    ui.CloseUIWindow(std::string_view(MainChromeView::CLASS_NAME), false);
    OpenHomeWindow(DecorateUIView::CLASS_NAME, false);
}

} // namespace merrowin
