#include "features/daily/UIDailyChallengeSideViews.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void UIDailyChallengeHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UIDailyChallengeHelpViewMediator::OnRegister() {
    auto* view = ViewAs<UIDailyChallengeHelpView>();
    if (!view) return;
    const engine::WeakRef<UIDailyChallengeHelpView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
}

void UIDailyChallengeLockView::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
}

std::vector<std::string> UIDailyChallengeLockViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

} // namespace merrowin
