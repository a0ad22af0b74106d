/*
 * Shows a star count handed in through SetCount and remembers the star icon's place for others to
 * read.
 */
#include "ui/home/widgets/StarBarUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateGetMoreStars.h"

#include <string>

namespace merrowin {

void StarBarUI::OnBind() {
    txtNum = &Child<engine::FontText>("txtNum");
    btnInfo = &Child<engine::Button>("btnInfo");
    star = &Child("star");
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnInfo.Get())
        .Subscribe(
            [](const engine::Unit&) { UIManager::Instance().OpenUIWindow<DecorateGetMoreStars>({}, true); })
        .AddTo(*this);
}

void StarBarUI::SetCount(int32_t count) {
    if (engine::TextGraphic* text = txtNum.Get()) text->SetText(std::to_string(count));
}

// Takes a single reading that does not follow the icon, so it must be called again after the bar
// moves. If the icon is gone, the previous position stays.
void StarBarUI::RecordWorldPos() {
    if (engine::GameObject* icon = star.Get()) mWorldPos = icon->GetTransform().Position();
}

} // namespace merrowin
