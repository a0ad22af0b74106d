#pragma once

#include "engine/Component.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin::engine {

// What a child asks of the layout group it sits in: to be left out, or its minimum, preferred and
// flexible sizes (a negative value: not set, the child's own measure counts).
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool ignore) {
        mIgnoreLayout = ignore;
        MarkChanged();
    }
    glm::vec2 MinSize() const { return mMin; }
    void SetMinSize(glm::vec2 size) {
        mMin = size;
        MarkChanged();
    }
    glm::vec2 PreferredSize() const { return mPreferred; }
    void SetPreferredSize(glm::vec2 size) {
        mPreferred = size;
        MarkChanged();
    }
    glm::vec2 FlexibleSize() const { return mFlexible; }
    void SetFlexibleSize(glm::vec2 size) {
        mFlexible = size;
        MarkChanged();
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
    ComponentRole Role() const override { return ComponentRole::LayoutElement; }

private:
    bool mIgnoreLayout = false;
    glm::vec2 mMin{-1.0f};
    glm::vec2 mPreferred{-1.0f};
    glm::vec2 mFlexible{-1.0f};
};

// The minimum and preferred size of a laid-out child: its layout element's values where set, else
// what its own layout group, text or image asks for, else its current size.
struct LayoutSizes {
    glm::vec2 min{0.0f};
    glm::vec2 preferred{0.0f};
    glm::vec2 flexible{0.0f};
};
class GameObject;
LayoutSizes MeasureLayout(const GameObject& object);
// The first enabled component of that role on the object, or null.
Component* FindByRole(const GameObject& object, ComponentRole role);

} // namespace merrowin::engine
