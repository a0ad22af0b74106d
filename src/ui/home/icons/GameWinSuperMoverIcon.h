#pragma once

#include "engine/ui/UIView.h"

#include <functional>

namespace merrowin {

// The home page's host for the super mover's icon; hidden until its feature shows it.
class GameWinSuperMoverIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinSuperMoverIcon.prefab";

    void Init();
    void PlayStartAnimation();
    void UpdateSuperMoverActivity();
    void RankingDown();
    void RefreshRanking();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);

protected:
    void OnBind() override {}
};

} // namespace merrowin
