#include "ui/level/GuideManager.h"

#include "engine/GameObject.h"
#include "framework/EventManager.h"
#include "shell/CustomParam.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"

namespace merrowin {

namespace {

engine::GameObject* SceneHand() {
    CustomParam* param = CustomParam::Instance();
    return param ? param->uiGuideHand.Get() : nullptr;
}

} // namespace

void GuideManager::Init() {
    mStepRequests =
        EventManager::Register<GameEvents::GuideStep>().Subscribe([this](const GameEvents::GuideStep& step) {
            // The balloon race's step starts on every ask, completed or not; the window decides what to show.
            if (step.Id != GUIDE_BALLOON) return;
            mGuiding = true;
            mGuidingId = step.Id;
            GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID,
                                                    static_cast<int32_t>(step.Id));
        });
}

void GuideManager::ShowGuideHandOnUIAtPosition(const glm::vec3& position) {
    mHandShown = true;
    mHandPosition = position;
    if (engine::GameObject* hand = SceneHand()) {
        hand->GetTransform().SetPosition(position);
        hand->SetActive(true);
    }
}

void GuideManager::HideGuideHandleOnUI() {
    mHandShown = false;
    if (engine::GameObject* hand = SceneHand()) hand->SetActive(false);
}

void GuideManager::CompleteGuide(int32_t guideId, bool completedFlag) {
    if (!completedFlag) return;
    if (UserProxy* user = UserProxy::Instance()) user->CompletedGuide(guideId);
    if (guideId == GUIDE_BALLOON)
        GameFacade::Instance().SendNotification(NotiName::GUIDE_CLOSED_BY_ID, static_cast<int32_t>(guideId));
}

} // namespace merrowin
