#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIEffect.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <typeinfo>

namespace merrowin::engine {

namespace {

// `rect` shrunk to the proportions of `size`, centred.
Rect FitAspect(const Rect& rect, glm::vec2 size) {
    if (!(size.x > 0 && size.y > 0) || rect.IsEmpty()) return rect;
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    return Rect::FromCenter(rect.Center(), size * scale);
}

// The effect on the image's object. An effect's class is final, so its exact type tells it: a cast
// per component for every image drawn cost more than the rest of drawing it.
const UIEffect* EffectOn(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->Role() == ComponentRole::Other && typeid(*component) == typeid(UIEffect))
            return static_cast<const UIEffect*>(component);
    }
    return nullptr;
}

} // namespace

void Image::SetNativeSize() {
    if (mSprite) SetSize(mSprite->Size());
}

void Image::Draw(DrawContext& context) {
    // Without a sprite the image is its rectangle: a white one for the colour to tint.
    static const Sprite PLAIN("plain", {4, 4}, {1, 1, 1, 1});
    const Sprite& sprite = mSprite ? *mSprite : PLAIN;
    const ScreenPlacement placement = Placement(context);
    Rect rect = placement.rect;
    const float rotation = placement.rotation;
    const Color color = DrawColor(context);
    const UIEffect* effect = EffectOn(GetGameObject());
    const bool grey = effect && effect->IsGrayscale();

    if (mType == Type::Sliced && mSprite && mSprite->HasBorder()) {
        const glm::vec2 source = mSprite->Size();
        const Rect& local = placement.local;
        // Border pixels are canvas units: the same scale as the rectangle's on the screen.
        const glm::vec2 scale(local.width != 0 ? rect.width / local.width : 1.0f,
                              local.height != 0 ? rect.height / local.height : 1.0f);
        const glm::vec4 border = mSprite->Border();
        float left = border.x * scale.x, right = border.z * scale.x;
        float bottom = border.y * scale.y, top = border.w * scale.y;
        // Smaller than its two borders: they shrink alike and meet.
        if (left + right > rect.width && left + right > 0) {
            const float shrink = rect.width / (left + right);
            left *= shrink, right *= shrink;
        }
        if (bottom + top > rect.height && bottom + top > 0) {
            const float shrink = rect.height / (bottom + top);
            bottom *= shrink, top *= shrink;
        }
        context.list.DrawSlicedImage({&sprite,
                                      rect,
                                      {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()},
                                      {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()},
                                      {0, border.x / source.x, 1 - border.z / source.x, 1},
                                      {0, border.y / source.y, 1 - border.w / source.y, 1},
                                      rotation,
                                      color,
                                      grey});
        return;
    }
    if (mPreserveAspect && mSprite) rect = FitAspect(rect, mSprite->Size());
    context.list.DrawImage(sprite, rect, color, mType == Type::Filled ? mFill : ImageFill{}, rotation,
                           {0, 0, 1, 1}, grey);
}

} // namespace merrowin::engine
