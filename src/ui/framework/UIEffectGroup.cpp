#include "ui/framework/UIEffectGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"

namespace merrowin {

void UIEffectGroup::Awake() {
    mEffects.clear();
    // Hidden ones too: a button shows its ticket or its video icon as it goes, and both take its look.
    for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>(true))
        mEffects.emplace_back(
            &VantorelAPIExtension::GetComponentExt<engine::UIEffect>(image->GetGameObject()));
}

void UIEffectGroup::SetEffect(engine::UIEffect::EffectMode mode) {
    for (const auto& effect : mEffects)
        if (engine::UIEffect* live = effect.Get()) live->SetEffectMode(mode);
}

} // namespace merrowin
