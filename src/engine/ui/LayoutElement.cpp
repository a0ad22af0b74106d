/*
 * Works out what size an object asks for by layering sources, later ones overriding earlier: the
 * current rectangle, then its layout group or graphic, then the values set on its layout element.
 * Layout groups use it to size the children they control.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace merrowin::engine {

Component* FindByRole(const GameObject& object, ComponentRole role) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (Component* component = object.ComponentAt(i); component->Role() == role && component->Enabled())
            return component;
    return nullptr;
}

LayoutSizes MeasureLayout(const GameObject& object) {
    LayoutSizes sizes;
    const RectTransform* rect = RectTransform::Of(object.GetTransform());
    sizes.preferred = rect ? rect->Size() : glm::vec2(0.0f);
    // A group wins over a graphic, and its preferred size is its minimum too. Nested groups may
    // measure their own children through this function again. The casts rely on the role matching
    // the type.
    if (const auto* group = static_cast<const LayoutGroup*>(FindByRole(object, ComponentRole::LayoutGroup)))
        sizes.preferred = sizes.min = group->PreferredSize();
    else if (const auto* graphic = static_cast<const Graphic*>(FindByRole(object, ComponentRole::Graphic)))
        sizes.preferred = graphic->PreferredLayoutSize();
    if (const auto* element =
            static_cast<const LayoutElement*>(FindByRole(object, ComponentRole::LayoutElement)))
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is judged alone, and 0 counts as set.
            if (element->MinSize()[axis] >= 0) sizes.min[axis] = element->MinSize()[axis];
            if (element->PreferredSize()[axis] >= 0) sizes.preferred[axis] = element->PreferredSize()[axis];
            if (element->FlexibleSize()[axis] >= 0) sizes.flexible[axis] = element->FlexibleSize()[axis];
        }
    // The minimum wins: minimum 80 with preferred 50 gives 80.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace merrowin::engine
