#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

// The level-path show that the home page keeps while it is open. Its path and its steps come with
// that show; until then it stays inactive and does nothing.
class HomeShowControler final : public engine::Component {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/Scene/Beach/prefab_home_beach.prefab";

    void Init() { ++inits; }
    int inits = 0;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HomeShowControler>(*this);
    }
};

} // namespace merrowin
