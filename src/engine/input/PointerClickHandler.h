#pragma once

namespace merrowin::engine {

class GameObject;

// A component that wants taps on its object: the raycasters call it when a pointer went down and up
// on the object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

// Calls every active and enabled click handler on the object. Handlers may destroy what they touch:
// they are gathered first, and only those still there are called. Returns whether the object had any.
bool SendPointerClick(GameObject& object);

} // namespace merrowin::engine
