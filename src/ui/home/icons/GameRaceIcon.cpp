/*
 * Draws a race icon from the RaceShow that the subclass reads from its proxy, and picks the window
 * a tap leads to. Nothing of the race is stored: Refresh and TapWindow each call ReadRace again,
 * so a tap follows the state of that moment and not the one last drawn. BindRace has to run before
 * the other methods have parts to work on.
 */
#include "ui/home/icons/GameRaceIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {

void GameRaceIcon::BindRace(std::string_view buttonPath) {
    btnRace = &Child<engine::Button>(buttonPath);
    txtTimer = &Child<engine::TextGraphic>("unlockObj/txtTimer");
    redPoint = &Child("redPoint");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    lockObj = &Child("lockObj");
    unlockObj = &Child("unlockObj");
    txtUnlockLevel = &Child<engine::TextGraphic>("lockObj/txtUnlockLevel");
    RememberAnchors();
}

void GameRaceIcon::Start() {
    BindTap(btnRace.Get(), [this] { OpenWindow(TapWindow()); });
}

std::string_view GameRaceIcon::TapWindow() const {
    const RaceShow race = ReadRace();
    // The lock comes first, so a locked race opens the lock window even if it reports a sign-up.
    if (!race.unlocked) return LOCK_VIEW;
    return race.signedUp ? RaceView() : SignUpView();
}

void GameRaceIcon::Init() {
    // Refresh returns before the red point when the race is hidden, so its first state is set
    // here.
    SetShown(redPoint.Get(), ReadRace().redPoint);
    Refresh();
    ResetCollectParts();
    SetLabel(txtUnlockLevel.Get(),
             I18N::T("UI_UNLOCKED_LEVEL", {{"n", std::to_string(ReadRace().unlockLevel)}}));
}

void GameRaceIcon::Refresh() {
    const RaceShow race = ReadRace();
    GetGameObject().SetActive(race.shown);
    if (!race.shown) return;
    SetShown(lockObj.Get(), !race.unlocked);
    SetShown(unlockObj.Get(), race.unlocked);
    SetShown(redPoint.Get(), race.redPoint);
    // While locked the countdown keeps whatever it showed.
    if (!race.unlocked) return;
    // Only exactly 0 seconds reads as finished; any other value goes to the formatter.
    SetLabel(txtTimer.Get(), race.remainingSeconds != 0 ? FormatTimer(race.remainingSeconds)
                                                        : I18N::T("UI_ACTIVITY_FINISHED"));
}

void GameRaceIcon::DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback) {
    PlayCollect({}, std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
