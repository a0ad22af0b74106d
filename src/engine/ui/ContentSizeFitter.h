#pragma once

#include "engine/ui/UILayout.h"

#include <memory>

namespace merrowin::engine {

// Sizes its own rectangle to its content on the axes it fits: the minimum or the preferred size of
// what is on the object (a layout group, a text, an image; see MeasureLayout).
class ContentSizeFitter final : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return mFit[0]; }
    FitMode VerticalFit() const { return mFit[1]; }
    void SetHorizontalFit(FitMode fit) {
        mFit[0] = fit;
        MarkChanged();
    }
    void SetVerticalFit(FitMode fit) {
        mFit[1] = fit;
        MarkChanged();
    }

    void ApplyLayout() override;
    bool SizesItsObject() const override { return true; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

private:
    FitMode mFit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace merrowin::engine
