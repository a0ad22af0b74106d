/*
 * Fills the windows that tell at which level a feature unlocks. The base class binds the shared
 * parts and asks the derived class for its level, and the mediator wires the close button. The win
 * streak window also borrows an airplane from a pool while it is open.
 */
#include "ui/framework/LockViews.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

void LockViewBase::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    txtUnlock = &Child<engine::FontText>("uiRoot/txtUnlock");
    txtButton = &Child<engine::FontText>("uiRoot/btnOk/txtButton");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void LockViewBase::OnOpen() {
    UIWindowBase::OnOpen();
    // Both texts share this pair: at level 20, each "%n%" in them becomes "20".
    const I18N::Param level{{"n", std::to_string(UnlockLevel())}};
    if (engine::FontText* text = txtButton.Get()) text->SetText(I18N::T("UI_UNLOCKED_BUTTON", level));
    if (engine::FontText* text = txtUnlock.Get()) text->SetText(I18N::T("UI_UNLOCKED_DESC", level));
}

int32_t LockBalloonRiseView::UnlockLevel() const {
    return UnlockHelper::GetBalloonRaceUnlockLevel();
}
int32_t LockKeyChallengeView::UnlockLevel() const {
    return UnlockHelper::GetKeyChallengeUnlockLevel();
}
int32_t LockRiseUpView::UnlockLevel() const {
    return UnlockHelper::GetRiseUpUnlockLevel();
}
int32_t LockWinStreakView::UnlockLevel() const {
    return UnlockHelper::GetWinStreakUnlockLevel();
}

void LockWinStreakView::OnBind() {
    LockViewBase::OnBind();
    airPlanePoint = &Child("uiRoot/airPlanePoint");
}

void LockWinStreakView::OnOpen() {
    LockViewBase::OnOpen();
    // Opening again without a close keeps the plane already shown, so no second one is taken.
    if (mAirPlane) return;
    engine::GameObject* point = airPlanePoint.Get();
    // Without a point to hang it on, nothing is taken from the pool.
    engine::GameObject* plane = point ? PoolManager::Instance()->Take(AIRPLANE_PATH, AIRPLANE_POOL_CAPACITY) : nullptr;
    if (!plane) return;
    plane->GetTransform().SetParent(&point->GetTransform(), false);
    // A pooled object can carry the pose of its last use. The reset follows SetParent because
    // local values are relative to the parent.
    plane->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    plane->GetTransform().SetLocalScale(glm::vec3(1.0f));
    plane->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    plane->SetActive(true);
    mAirPlane = plane;
}

void LockWinStreakView::OnClose() {
    LockViewBase::OnClose();
    // The path has to be the one given to Take. Clearing the reference below lets the next OnOpen
    // take a plane again.
    if (engine::GameObject* plane = mAirPlane.Get()) PoolManager::Instance()->Return(AIRPLANE_PATH, *plane);
    mAirPlane = nullptr;
}

void LockViewMediator::OnRegister() {
    auto* view = ViewAs<LockViewBase>();
    // The button must be bound before this runs, or no click handler is attached.
    if (!view || !view->btnClose) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(view->btnClose.Get())
        .Subscribe([ref = engine::WeakRef<LockViewBase>(view)](const engine::Unit&) {
            if (LockViewBase* window = ref.Get()) UIManager::Instance().CloseUIWindow(window, true);
        })
        .AddTo(view->GetGameObject());
}

// The template only declares NameOf, so a new lock window needs its own specialization here to
// link.
template <> std::string LockViewMediatorOf<LockBalloonRiseView>::NameOf() {
    return "LockBalloonRiseViewMediator";
}
template <> std::string LockViewMediatorOf<LockKeyChallengeView>::NameOf() {
    return "LockKeyChallengeViewMediator";
}
template <> std::string LockViewMediatorOf<LockRiseUpView>::NameOf() {
    return "LockRiseUpViewMediator";
}
template <> std::string LockViewMediatorOf<LockWinStreakView>::NameOf() {
    return "LockWinStreakViewMediator";
}

} // namespace merrowin
