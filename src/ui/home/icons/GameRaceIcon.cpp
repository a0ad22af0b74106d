#include "ui/home/icons/GameRaceIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/I18N.h"
#include "ui/home/page/HomeWindows.h"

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
    VantorelAPIExtension::BindClickWithSound(btnRace.Get(), GetGameObject(),
                                             [this] { OpenHomeWindow(TapWindow(), true); });
}

std::string_view GameRaceIcon::TapWindow() const {
    const RaceShow race = ReadRace();
    if (!race.unlocked) return LOCK_VIEW;
    return race.signedUp ? RaceView() : SignUpView();
}

void GameRaceIcon::Init() {
    if (engine::GameObject* point = redPoint.Get()) point->SetActive(ReadRace().redPoint);
    Refresh();
    ResetCollectParts();
    if (engine::TextGraphic* text = txtUnlockLevel.Get())
        text->SetText(I18N::T("UI_UNLOCKED_LEVEL", {{"n", std::to_string(ReadRace().unlockLevel)}}));
}

void GameRaceIcon::Refresh() {
    const RaceShow race = ReadRace();
    GetGameObject().SetActive(race.shown);
    if (!race.shown) return;
    if (engine::GameObject* locked = lockObj.Get()) locked->SetActive(!race.unlocked);
    if (engine::GameObject* unlocked = unlockObj.Get()) unlocked->SetActive(race.unlocked);
    if (engine::GameObject* point = redPoint.Get()) point->SetActive(race.redPoint);
    // While locked the countdown keeps whatever it showed.
    if (!race.unlocked) return;
    if (engine::TextGraphic* timer = txtTimer.Get())
        timer->SetText(race.remainingSeconds != 0 ? TimeTool::FormatDHorHMorMS(race.remainingSeconds)
                                                  : I18N::T("UI_ACTIVITY_FINISHED"));
}

void GameRaceIcon::DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback) {
    PlayCollect({}, std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
