/*
 * Runs the idle timer that asks for emoji and, separately, picks the passenger who shows one. The
 * timer ends in an event and carries no passenger data; the static choice works on the queues and
 * record list passed in, so the two halves share no state.
 */
#include "gameplay/EmojiSystem.h"

#include "framework/CommonUtilsRandom.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/ParkingQueue.h"
#include "gameplay/VehiclePassengerQueue.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "services/ABTestManager.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

namespace merrowin {

EmojiSystem::EmojiSystem() : mUnlocked(UnlockHelper::IsEmojiUnlock()) {}

void EmojiSystem::Update(float deltaTime) {
    if (!mUnlocked) return;
    mDt += deltaTime;
    // mStarted is never cleared, so a tap after the first emoji restarts the current 2 to 5 second
    // interval, not the ten-second wait.
    if (mDt < (mStarted ? mNextEmojiInterval : FirstDelay)) return;
    mStarted = true;
    mDt = 0;
    mNextEmojiInterval = CommonUtils::GetEngineRandom(2.0f, 5.0f);
    CreateOneEmoji();
}

void EmojiSystem::CreateOneEmoji() {
    const UserProxy* user = UserProxy::Instance();
    if (ABTestManager::Instance().IsInAbTest20260330Group2() && user && user->CurLevel() == 1) return;
    EventManager::Send(GamePlayEvent::CreateOneEmoji{});
}

VehiclePassengerEntity* EmojiSystem::ShowOneEmoji(const VehiclePassengerQueue& passengerQueue,
                                                  const ParkingQueue& parkingQueue,
                                                  std::vector<EmojiRecord>& records) {
    const auto count = records.size();
    // The last two records give the ids to leave out; -1 stands in for a record that does not
    // exist yet.
    const int32_t ex1 = count >= 1 ? records[count - 1].PassengerId : -1;
    const int32_t ex2 = count >= 2 ? records[count - 2].PassengerId : -1;

    std::vector<VehiclePassengerEntity*> candidates = passengerQueue.GetPassengersByLength(10, ex1, ex2);
    for (VehicleEntity* vehicle : parkingQueue.VehicleEntities()) {
        if (!vehicle || vehicle->IsPassengerOnById(ex1) || vehicle->IsPassengerOnById(ex2)) continue;
        for (VehiclePassengerEntity* seated : vehicle->PassengerEntities()) {
            const int32_t at = CommonUtils::GetRandom(0, static_cast<int32_t>(candidates.size()));
            candidates.insert(candidates.begin() + at, seated);
        }
    }
    if (candidates.empty()) return nullptr;

    // Queued and seated passengers form one pool: 10 from the line and 6 seated give 16 to draw
    // from.
    VehiclePassengerEntity* chosen =
        candidates[static_cast<size_t>(CommonUtils::GetRandom(0, static_cast<int32_t>(candidates.size())))];
    // Recorded even when the passenger has no VehiclePassengerObject to animate, so the next two
    // choices still leave it out.
    records.emplace_back(chosen->Id);
    if (auto* object = dynamic_cast<VehiclePassengerObject*>(chosen->PassengerObject))
        object->AttackEmoji(chosen->VehicleId);
    return chosen;
}

} // namespace merrowin
