#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class Slider;
} // namespace engine

// Announces the winning streak when the first main level after its unlock starts (and again from the
// home page's streak widget): the streak on its bar with the two thresholds' free boosters marked.
// Continue hands the level back: the guide the announcement held back, or the free-booster cards.
class WinningStreakBonus final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WinningStreakBonus";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/WinningStreakBonus.prefab";

    engine::WeakRef<engine::Image> btnContinue;
    engine::WeakRef<engine::GameObject> setp1, setp2;
    engine::WeakRef<engine::GameObject> step1Off; // the first threshold's mark before it is reached
    engine::WeakRef<engine::FontText> txtUnlockProgress;
    engine::WeakRef<engine::Slider> unlockProgress;

    WinningStreakBonus() { uiType = UIType::PopUp; }

    void OnOpen() override;
    void OnContinueButton();
    // The back key leaves through Continue: the held-back guide or the free boosters must still follow.
    void OnBackPressed() override { OnContinueButton(); }

    // Both streak windows: the first threshold's marks stand at its share of a bar counting to `scale`.
    static void PlaceFirstThresholdMarks(int32_t scale, engine::GameObject* reached,
                                         engine::GameObject* unreached);

protected:
    void OnBind() override;

private:
    // Once the window has gone: the level's turn.
    static void AfterClose();
};

class WinningStreakBonusMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WinningStreakBonusMediator";
    explicit WinningStreakBonusMediator(WinningStreakBonus& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
