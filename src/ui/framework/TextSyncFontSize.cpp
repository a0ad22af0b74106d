/*
 * Levels the font sizes of a group of texts in two delayed steps: best fit is turned on, then one
 * frame later the fitted sizes are read and the smallest is set on all.
 */
#include "ui/framework/TextSyncFontSize.h"

#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"

#include <algorithm>
#include <cmath>

namespace merrowin {

// Points the list at the clone's texts instead of the original's.
void TextSyncFontSize::OnAfterClone(const engine::CloneMap& map) {
    for (auto& text : txtSyncFontSize)
        text = map.Map(text.Get());
}

int TextSyncFontSize::SmallestFittedSize() const {
    int smallest = 999;
    // Sizes are rounded down, so fits of 30.8 and 27.4 give 27, which still fits both.
    for (const auto& ref : txtSyncFontSize)
        if (const engine::TextGraphic* text = ref.Get())
            smallest = std::min(smallest, static_cast<int>(std::floor(text->Layout().fontSize)));
    return smallest;
}

void TextSyncFontSize::OnEnable() {
    if (txtSyncFontSize.empty()) return;
    // Enabling again restarts the wait, dropping steps still pending.
    mPending.Cancel();
    CommonUtils::DelayFrame(2, [this] {
        for (const auto& ref : txtSyncFontSize)
            if (engine::TextGraphic* text = ref.Get())
                text->SetBestFit(true, text->BestFitMin(), text->BestFitMax());
    }).AddTo(mPending);
    CommonUtils::DelayFrame(3, [this] {
        // Measured before the loop, since turning best fit off changes the sizes being compared.
        const int size = SmallestFittedSize();
        for (const auto& ref : txtSyncFontSize)
            if (engine::TextGraphic* text = ref.Get()) {
                text->SetBestFit(false, text->BestFitMin(), text->BestFitMax());
                text->SetFontSize(static_cast<float>(size));
            }
    }).AddTo(mPending);
}

} // namespace merrowin
