#pragma once

namespace merrowin::engine {

// A component that wants taps on its object: the raycasters call it when a pointer went down and up
// on the object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

} // namespace merrowin::engine
