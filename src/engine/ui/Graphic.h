#pragma once

#include "engine/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <glm/vec2.hpp>

namespace merrowin::engine {

struct OrthographicView;

// A user-interface element drawn with a tint colour (images, texts). Its rectangle is its object's
// rect transform's when it has one; otherwise `Size()` canvas units centred on the object. It lies in
// the canvas plane (x–y), moved, turned and scaled by the object's transform, drawn by the
// user-interface cameras. Fades and tints change the colour; a selectable's state tint multiplies it
// (so the colour a window sets stays its own). A raycast target takes the pointer presses on it, so
// whatever lies under it gets none. A graphic draws the same while nothing of it changes: its setters
// mark the change (Component::MarkChanged), and the drawer keeps the drawing of a canvas that did
// not change.
class Graphic : public Drawable {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) {
        if (color == mColor) return;
        mColor = color;
        MarkChanged();
    }
    // The rectangle's size; setting it resizes the rect transform when there is one.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) {
        if (target == mRaycastTarget) return;
        mRaycastTarget = target;
        MarkChanged();
    }
    const Color& StateTint() const { return mStateTint; }
    void SetStateTint(const Color& tint) {
        if (tint == mStateTint) return;
        mStateTint = tint;
        MarkChanged();
    }

    // The rectangle in the object's own space (bottom-left corner relative to the object's origin).
    Rect LocalRect() const;
    // The element's rectangle on the screen as the view shows it, before its turn (ScreenRotation).
    Rect ScreenRect(const OrthographicView& view) const;
    // Its turn on the screen, degrees counter-clockwise.
    float ScreenRotation(const OrthographicView& view) const;
    // Both at once, through a world-to-screen matrix (OrthographicView::WorldToScreenMatrix).
    ScreenPlacement PlaceOnScreen(const glm::mat4& worldToScreen) const;
    // What a layout group or a content-size fitter gives it by default (an image its sprite's size, a
    // text its text's): its current size here.
    virtual glm::vec2 PreferredLayoutSize() const { return Size(); }

    ComponentRole Role() const override { return ComponentRole::Graphic; }

protected:
    Graphic() { SetSpace(DrawSpace::UI); }
    Graphic(const Graphic& other) = default;
    // The colour to draw with: the colour times the state tint, its alpha times the groups' alpha.
    Color DrawColor(const DrawContext& context) const;
    // The drawer's placement, or one worked out now.
    ScreenPlacement Placement(const DrawContext& context) const;

private:
    Color mColor;
    Color mStateTint;
    glm::vec2 mSize{100.0f, 100.0f};
    bool mRaycastTarget = true;
};

} // namespace merrowin::engine
