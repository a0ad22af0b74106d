/*
 * Gathers the balloon race's state from its proxy and the unlock rules into one RaceShow, or
 * returns a default one while there is no proxy instance.
 */
#include "ui/home/icons/GameWinBalloonRaceIcon.h"

#include "features/races/BalloonRaceActivityProxy.h"
#include "shell/UnlockHelper.h"

namespace merrowin {

GameRaceIcon::RaceShow GameWinBalloonRaceIcon::ReadRace() const {
    const BalloonRaceActivityProxy* race = BalloonRaceActivityProxy::Instance();
    if (!race) return {};
    return {race->IsShowIcon(),          UnlockHelper::IsBalloonRaceUnlock(),
            race->ShowRedPoint(),        race->IsSignUp(),
            race->GetRemainingSeconds(), UnlockHelper::GetBalloonRaceUnlockLevel()};
}

} // namespace merrowin
