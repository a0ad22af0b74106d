#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class Slider;
} // namespace engine

// Offers to buy back a lost winning streak: a free video the first time, a purchase (shop id 25) always.
// The lost streak shows on a bar against the second threshold, filling again and again.
class WinningStreakRestore final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WinningStreakRestore";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/WinningStreakRestore.prefab";
    static constexpr const char* REWARD_POS = "prefab_winning_streak_restore";
    static constexpr float FILL_SECONDS = 1.0f;
    static constexpr float HOLD_SECONDS = 1.0f;

    engine::WeakRef<engine::Image> btnClose, btnRVBuy, btnNormalBuy, btnNormalBuy2;
    engine::WeakRef<engine::GameObject> setp1, setp2, singleShow, doubleShow, rvTicket, rvIcon;
    engine::WeakRef<engine::GameObject> step1Off; // the first threshold's mark before it is reached
    engine::WeakRef<engine::FontText> txtUnlockProgress, txtPrice, txtPrice2;
    engine::WeakRef<engine::Slider> unlockProgress;

    WinningStreakRestore() { uiType = UIType::PopUp; }

    void OnOpen() override;
    // Hiding the window stops the bar's loop.
    void OnDisable() override;

    void OnCloseButton();
    // A video while the day's limit allows one, then the streak is back; otherwise the limit's toast.
    void OnVideoButton();
    void OnBuyButton();
    bool IsLooping() const { return seq.IsActive(); }

protected:
    void OnBind() override;

private:
    void OnVideoWatched();

    engine::Sequence seq;
};

class WinningStreakRestoreMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WinningStreakRestoreMediator";
    explicit WinningStreakRestoreMediator(WinningStreakRestore& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
