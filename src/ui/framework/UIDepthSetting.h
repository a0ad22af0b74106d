#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace merrowin {

// Pins a piece of a layout to a sorting order: a user-interface element on a canvas of its own (which
// then takes pointers itself), or every renderer under a group of scene objects.
class UIDepthSetting final : public engine::Component {
public:
    int order = 0;
    bool isUI = true;
    std::string sortingLayerName = "Default";

    // What it does when it starts.
    void Apply();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIDepthSetting>(*this); }

protected:
    void Start() override { Apply(); }
};

} // namespace merrowin
