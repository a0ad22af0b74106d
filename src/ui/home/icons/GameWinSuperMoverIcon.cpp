/*
 * Supplies GameRankingIcon with the super mover's values: the activity proxy gives the race's
 * state and the win score, the server proxy the ranking and the reward multiple. Both are looked
 * up on each call.
 */
#include "ui/home/icons/GameWinSuperMoverIcon.h"

#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"

namespace merrowin {

GameRankingIcon::RaceShow GameWinSuperMoverIcon::ReadRace() const {
    const SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();
    if (!mover) return {};
    return {mover->IsShowIcon(), mover->IsRunning(), mover->WaitingSettlement(), mover->IsSignedUp(),
            mover->GetRemainingSeconds()};
}

std::optional<int32_t> GameWinSuperMoverIcon::PlayerRanking() const {
    return RankingIn(SuperMoverServerProxy::Instance());
}

// The score is already multiplied: 12 at a multiple of 2 gives 24. A missing activity proxy counts
// as a score of 0, a missing server proxy as a multiple of 1.
CollectedLabel GameWinSuperMoverIcon::Label() const {
    const SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();
    const SuperMoverServerProxy* server = SuperMoverServerProxy::Instance();
    const int32_t multiple = server ? server->RewardMultiple() : 1;
    // The label shows the passengers first, then what they scored under the multiple.
    return {(mover ? mover->WinScore() : 0) * multiple, multiple, MULTIPLIED_FADE_DELAY, true};
}

void GameWinSuperMoverIcon::Init() {
    UpdateSuperMoverActivity();
    ResetCollectParts();
    UpdateRanking();
}

void GameWinSuperMoverIcon::UpdateSuperMoverActivity() {
    RefreshActivity();
    UpdateRanking();
}

} // namespace merrowin
