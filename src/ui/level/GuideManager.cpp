#include "ui/level/GuideManager.h"

#include "engine/GameObject.h"
#include "shell/CustomParam.h"

namespace merrowin {

void GuideManager::ShowGuideHandOnUIAtPosition(const glm::vec3& position) {
    CustomParam* param = CustomParam::Instance();
    engine::GameObject* hand = param ? param->uiGuideHand.Get() : nullptr;
    if (!hand) return;
    hand->GetTransform().SetPosition(position);
    hand->SetActive(true);
}

} // namespace merrowin
