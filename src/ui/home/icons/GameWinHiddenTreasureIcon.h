#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// The hidden treasure's icon: its timer while the event runs or waits to be finished, and after a won
// level the hoes gained flying in, with the label counting them (and the double when multiplied).
class GameWinHiddenTreasureIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinHiddenTreasureIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.HiddenTreasureView";

    engine::WeakRef<engine::Button> btnAct;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> redPoint;

    void Init();
    void UpdateShow();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);

protected:
    void OnBind() override;
    void Start() override;
};

} // namespace merrowin
