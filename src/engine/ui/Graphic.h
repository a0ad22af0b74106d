#pragma once

#include "engine/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <glm/vec2.hpp>

namespace merrowin::engine {

struct OrthographicView;

// A user-interface element drawn with a tint colour (images, texts): a rectangle of `Size()` canvas
// units centred on its object in the canvas plane (x–y), moved, turned and scaled by the object's
// transform, drawn by the user-interface cameras. Fades and tints change the colour. A raycast target
// takes the pointer presses on it, so whatever lies under it gets none.
class Graphic : public Drawable {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    glm::vec2 Size() const { return mSize; }
    void SetSize(glm::vec2 size) { mSize = size; }
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }

    // The element's rectangle on the screen as the view shows it, before its turn (ScreenRotation).
    Rect ScreenRect(const OrthographicView& view) const;
    // Its turn on the screen, degrees counter-clockwise.
    float ScreenRotation(const OrthographicView& view) const;

protected:
    Graphic() { SetSpace(DrawSpace::UI); }
    Graphic(const Graphic& other) = default;

private:
    Color mColor;
    glm::vec2 mSize{100.0f, 100.0f};
    bool mRaycastTarget = true;
};

} // namespace merrowin::engine
