/*
 * Measures the object's content once and writes it to the rect transform on the fitted axes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace merrowin::engine {

void ContentSizeFitter::ApplyLayout() {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (!rect || (mFit[0] == FitMode::Unconstrained && mFit[1] == FitMode::Unconstrained)) return;
    const LayoutSizes sizes = MeasureLayout(GetGameObject());
    // Starting from the current size keeps an unconstrained axis: 200 by 50, fitted only
    // vertically to 80, becomes 200 by 80.
    glm::vec2 size = rect->Size();
    for (int axis = 0; axis < 2; ++axis)
        if (mFit[axis] != FitMode::Unconstrained)
            size[axis] = mFit[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
    rect->SetSize(size);
}

} // namespace merrowin::engine
