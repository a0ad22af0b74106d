/*
 * Shows how many levels are passed of those needed before the decoration unlocks, as text and as a
 * bar, each time Init is called.
 */
#include "ui/home/widgets/HomePageDecorateProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

#include <string>

namespace merrowin {

void HomePageDecorateProgress::OnBind() {
    unlockRoot = &Child("unlockRoot");
    unlockProgress = &Child<engine::Image>("unlockRoot/unlockProgress");
    txtUnlockProgress = &Child<engine::FontText>("unlockRoot/txtUnlockProgress");
}

void HomePageDecorateProgress::Init() {
    const UserProxy* user = UserProxy::Instance();
    // The current level is not passed yet, so both numbers are one less than their level: at level
    // 5 with the unlock at 21 the text is 4/20 and the bar 0.2.
    const int32_t passed = (user ? user->CurLevel() : 1) - 1;
    const int32_t needed = UnlockHelper::GetDecorateUnlockLevel() - 1;
    if (engine::TextGraphic* text = txtUnlockProgress.Get())
        text->SetText(std::to_string(passed) + "/" + std::to_string(needed));
    // A decoration open from the first level needs no level at all: the bar is full.
    if (engine::Image* fill = unlockProgress.Get())
        fill->SetFillAmount(needed > 0 ? static_cast<float>(passed) / static_cast<float>(needed) : 1.0f);
}

} // namespace merrowin
