/*
 * Packs the level race's state into one RaceShow for the base class to draw; without the proxy the
 * defaults come back, and their false shown hides the icon.
 */
#include "ui/home/icons/GameLevelRaceIcon.h"

#include "features/races/LevelRaceActivityProxy.h"
#include "shell/UnlockHelper.h"

namespace merrowin {

GameRaceIcon::RaceShow GameLevelRaceIcon::ReadRace() const {
    const LevelRaceActivityProxy* race = LevelRaceActivityProxy::Instance();
    if (!race) return {};
    return {race->IsShowIcon(), UnlockHelper::IsLevelRaceUnlock(), race->ShowRedPoint(),
            race->IsSignUp(),   race->GetRemainingSeconds(),       UnlockHelper::GetLevelRaceUnlockLevel()};
}

} // namespace merrowin
