#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace merrowin::engine {

LayoutSizes MeasureLayout(const GameObject& object) {
    LayoutSizes sizes;
    const RectTransform* rect = RectTransform::Of(object.GetTransform());
    sizes.preferred = rect ? rect->Size() : glm::vec2(0.0f);
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        sizes.preferred = sizes.min = group->PreferredSize();
    } else if (const TextGraphic* text = object.GetComponent<TextGraphic>(); text && text->Enabled()) {
        sizes.preferred = text->PreferredSize();
    } else if (const Image* image = object.GetComponent<Image>(); image && image->Enabled() && image->GetSprite()) {
        sizes.preferred = image->GetSprite()->Size();
    }
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled())
        for (int axis = 0; axis < 2; ++axis) {
            if (element->MinSize()[axis] >= 0) sizes.min[axis] = element->MinSize()[axis];
            if (element->PreferredSize()[axis] >= 0) sizes.preferred[axis] = element->PreferredSize()[axis];
            if (element->FlexibleSize()[axis] >= 0) sizes.flexible[axis] = element->FlexibleSize()[axis];
        }
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace merrowin::engine
