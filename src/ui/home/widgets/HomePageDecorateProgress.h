#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

namespace merrowin {

namespace engine {
class Image;
class TextGraphic;
} // namespace engine

// The home page's bar towards the level that unlocks the decoration: levels passed of the levels
// needed.
class HomePageDecorateProgress final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Widgets/HomePageDecorateProgress.prefab";

    void Init();

    engine::WeakRef<engine::Image> unlockProgress;
    engine::WeakRef<engine::GameObject> unlockRoot;
    engine::WeakRef<engine::TextGraphic> txtUnlockProgress;

protected:
    void OnBind() override;
};

} // namespace merrowin
