#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace merrowin::engine {

// One pointer's press as the user-interface handlers see it, in screen space (Geometry.h).
struct PointerEventData {
    std::int64_t pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f}; // since the previous drag event
};

// Components that want more of a press than the tap (IPointerClickHandler): the graphic raycaster
// sends each to the nearest object, from the pressed element up, that has a handler of that kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
// Sent to the object that took the down, wherever the pointer goes up.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// A drag starts once the pointer has moved DRAG_THRESHOLD pixels from where it went down; a dragged
// press is no tap.
class IDragHandler {
public:
    static constexpr float DRAG_THRESHOLD = 10;
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace merrowin::engine
