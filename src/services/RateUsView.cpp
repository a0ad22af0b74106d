/*
 * Finds the parts of the rate-us window and wires its buttons. OnBind has to run before
 * OnRegister, which skips any button that is not bound. The click handlers close the window
 * through UIManager, and the up-vote also starts the review flow and records the vote on the
 * player.
 */
#include "services/RateUsView.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"
#include "services/RateController.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void RateUsView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    closeBtn = &Child<engine::Image>("uiRoot/closeBtn");
    downVoteBtn = &Child<engine::Image>("uiRoot/downVoteBtn");
    upVoteBtn = &Child<engine::Image>("uiRoot/upVoteBtn");
}

void RateUsViewMediator::OnRegister() {
    auto* view = ViewAs<RateUsView>();
    if (!view) return;
    // The handlers hold the window weakly: a click that comes after it is gone gets null and does
    // nothing.
    const engine::WeakRef<RateUsView> ref(view);
    const auto close = [ref](const engine::Unit&) {
        if (RateUsView* window = ref.Get()) UIManager::Instance().CloseUIWindow(window, true);
    };
    for (const engine::WeakRef<engine::Image>* button : {&view->closeBtn, &view->downVoteBtn})
        if (*button)
            VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button->Get())
                .Subscribe(close)
                .AddTo(view->GetGameObject());
    if (!view->upVoteBtn) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(view->upVoteBtn.Get())
        .Subscribe([ref](const engine::Unit&) {
            RateUsView* window = ref.Get();
            if (!window) return;
            RateController::Instance().OpenGoogleInAppReview();
            UIManager::Instance().CloseUIWindow(window, true);
            // CheckRateOpen refuses while this flag is set, so an up-vote keeps the prompt from
            // coming due again.
            if (UserProxy* user = UserProxy::Instance()) user->SetPopRate(true);
        })
        .AddTo(view->GetGameObject());
}

} // namespace merrowin
