#pragma once

#include "ui/level/GameWinCommon.h"

#include <string>
#include <vector>

namespace merrowin {

class GameWinPorvantaUI;

// Binds the win window: Next into the next level (a bonus level's next, or the main level when a heart
// is there), Home and Continue back home, the free-coins video; the reward window's closing runs the
// collection step, the one-second tick keeps the ticket and video icons right.
class GameWinPorvantaUIMediator final : public GameWinWindowMediator {
public:
    static constexpr const char* NAME = "GameWinPorvantaUIMediator";
    static constexpr const char* RV_POS = "prefab_win_game_rv";
    static constexpr const char* INTER_POS = "gamewinhome";

    explicit GameWinPorvantaUIMediator(GameWinPorvantaUI& window);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    void OnNext() override;
    void OnHome() override;
    void OnFreeCoins();

private:
    GameWinPorvantaUI* Window() const;
};

} // namespace merrowin
