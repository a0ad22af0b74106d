#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

enum class PanelType { TITLE = 0, MAIN = 1, BOTTOM = 2 };

// Shifts a panel clear of a notch: a title panel moves down, a bottom panel up above the navigation
// bar, when it starts. On a screen without a notch nothing moves.
class PanelAdapterBase : public engine::Component {
public:
    static constexpr int TITLE_MOVE_DOWN = 70;

    PanelType panelType = PanelType::MAIN;
    int titleMoveDownHeight = 0;
    int bottomMoveUpHeight = 0; // the navigation bar's height in world units of the scene camera

    virtual void RunScreenAdaptation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PanelAdapterBase>(*this);
    }

protected:
    void Start() override;
};

} // namespace merrowin
