#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace merrowin::engine {

void Image::Draw(DrawContext& context) {
    // Without a sprite the image is its rectangle: a white one for the colour to tint.
    static const Sprite PLAIN("plain", {4, 4}, {1, 1, 1, 1});
    context.list.DrawImage(mSprite ? *mSprite : PLAIN, ScreenRect(context.view), GetColor(), mFill,
                           ScreenRotation(context.view));
}

} // namespace merrowin::engine
