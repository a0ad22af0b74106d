/*
 * Projects between world and screen for an orthographic camera. Camera holds the settings and
 * View() gathers them, with the transform and screen size, into an OrthographicView that does the
 * arithmetic; a view is a snapshot and does not follow later changes.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"

#include <stdexcept>

namespace merrowin::engine {

glm::vec2 OrthographicView::PixelsPerUnit() const {
    // With size 5, aspect 0.5 and a 1000 x 2000 screen, the view is 5 units wide and 10 high: 200
    // pixels per unit both ways.
    return {screen.x / (2 * size * aspect), screen.y / (2 * size)};
}

glm::vec3 OrthographicView::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    const glm::vec2 scale = PixelsPerUnit();
    return {screen.x * 0.5f + local.x * scale.x, screen.y * 0.5f + local.y * scale.y, local.z};
}

glm::mat4 OrthographicView::WorldToScreenMatrix() const {
    const glm::vec2 scale = PixelsPerUnit();
    glm::mat4 toView = glm::mat4_cast(glm::inverse(rotation));
    // The inverse view turns first and then shifts, so the camera's position has to be turned
    // before it is negated.
    toView[3] = glm::vec4(-(glm::mat3(toView) * position), 1.0f);
    glm::mat4 toScreen(1.0f);
    toScreen[0][0] = scale.x;
    toScreen[1][1] = scale.y;
    toScreen[3] = glm::vec4(screen.x * 0.5f, screen.y * 0.5f, 0.0f, 1.0f);
    return toScreen * toView;
}

glm::vec3 OrthographicView::ScreenToWorld(const glm::vec3& screenPoint) const {
    const glm::vec2 scale = PixelsPerUnit();
    const glm::vec3 local((screenPoint.x - screen.x * 0.5f) / scale.x,
                          (screenPoint.y - screen.y * 0.5f) / scale.y, screenPoint.z);
    return position + rotation * local;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("a camera's orthographic size must be above 0");
    mSize = size;
}

void Camera::SetAspect(float aspect) {
    if (!(aspect >= 0)) throw std::invalid_argument("a camera's aspect must be 0 (the screen's) or above");
    mAspect = aspect;
}

float Camera::Aspect() const {
    // 0 stands for unset, and the screen's ratio is then read at each call.
    if (mAspect > 0) return mAspect;
    const glm::vec2 screen = Screen::CurrentSize();
    return screen.x / screen.y;
}

OrthographicView Camera::View() const {
    OrthographicView view;
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.size = mSize;
    view.screen = Screen::CurrentSize();
    view.aspect = Aspect();
    return view;
}

} // namespace merrowin::engine
