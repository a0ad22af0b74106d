#pragma once

#include "engine/Component.h"
#include "engine/Screen.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace merrowin::engine {

// Which cameras draw a drawable: the scene's (world cameras; the board lies in the x–z plane) or the
// user interface's (UI cameras; canvases lie in the x–y plane).
enum class DrawSpace { World, UI };

// An orthographic projection between the world and the screen (screen space: Geometry.h). The camera
// looks along its local +z with its local +y up the screen, so a camera turned 90 degrees about x looks
// straight down on the x–z plane with +x to the right and +z up the screen.
struct OrthographicView {
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    float size = 5;   // half the height of the view, in world units
    float aspect = 1; // width / height of the view
    glm::vec2 screen{static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};

    // x and y in pixels; z the distance in front of the camera, in world units.
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    // The inverse: the world point at that pixel and that distance in front of the camera.
    glm::vec3 ScreenToWorld(const glm::vec3& screenPoint) const;
    glm::vec2 PixelsPerUnit() const;
    // WorldToScreen as a matrix (x, y in pixels, z the distance), for projecting many points.
    glm::mat4 WorldToScreenMatrix() const;
};

// The camera component: an orthographic view from its object's world position and rotation (its
// scale plays no part) over the current engine's screen.
class Camera final : public Component {
public:
    float OrthographicSize() const { return mSize; }
    // Throws std::invalid_argument unless above 0.
    void SetOrthographicSize(float size);
    // The view's width / height: the screen's unless set.
    float Aspect() const;
    // 0 goes back to the screen's; throws std::invalid_argument below 0.
    void SetAspect(float aspect);
    void ResetAspect() { mAspect = 0; }
    // Cameras draw in order of depth, lowest first (ties: scene order).
    float Depth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }
    DrawSpace Space() const { return mSpace; }
    void SetSpace(DrawSpace space) { mSpace = space; }

    OrthographicView View() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreen(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const {
        return View().ScreenToWorld(screenPoint);
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }
    ComponentRole Role() const override { return ComponentRole::Camera; }

private:
    float mSize = 5;
    float mAspect = 0;
    float mDepth = 0;
    DrawSpace mSpace = DrawSpace::World;
};

} // namespace merrowin::engine
