#pragma once

#include "engine/ui/UIView.h"

#include <functional>

namespace merrowin {

// The home page's host for the balloon race's icon; hidden until its feature shows it.
class GameWinBalloonRaceIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinBalloonRaceIcon.prefab";

    void Init();
    void UpdateBalloonRaceActivity();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);

protected:
    void OnBind() override {}
};

} // namespace merrowin
