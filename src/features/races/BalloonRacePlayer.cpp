/*
 * Sets up race entries and hands robot behaviour to the car that Car() builds from the entry's
 * fields. A step returns nothing; callers compare progress before and after it.
 */
#include "features/races/BalloonRacePlayer.h"

#include "framework/TimeTool.h"

namespace merrowin {

void BalloonRacePlayer::Init(std::string id, std::string name, int32_t avatar, int32_t pos, int32_t frame,
                             int32_t badge) {
    userId = std::move(id);
    userName = std::move(name);
    avatarId = avatar;
    position = pos;
    avatarFrameId = frame;
    avatarBadgeId = badge;
    progress = 0;
    progressInUI = 0;
    // Stays -1 until a sort assigns places.
    ranking = -1;
}

// Follows Init, which leaves aiId alone, and an entry with aiId 0 counts as the player. Starting
// the clock now keeps timed steps from counting time before the sign-up.
void BalloonRacePlayer::SetAiId(int32_t id) {
    aiId = id;
    lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
}

std::pair<BalloonRaceAIBehavior, int32_t> BalloonRacePlayer::GetCurrentAIBehavior(int32_t,
                                                                                  int32_t maxProgress) {
    return Car().CurrentBehavior(maxProgress);
}

std::vector<int32_t> BalloonRacePlayer::GetBehaviorParam(int32_t levelStart, int32_t maxProgress) {
    const std::vector<int32_t>* params = Car().BehaviorParam(levelStart, maxProgress);
    // A missing parameter list becomes an empty vector, so callers need no null check.
    return params != nullptr ? *params : std::vector<int32_t>();
}

void BalloonRacePlayer::TickAIBehaviorFollow(int32_t levelStart, int32_t maxProgress, int32_t userProgress) {
    Car().Follow(levelStart, maxProgress, userProgress);
}

void BalloonRacePlayer::TickAIBehaviorDt(int32_t levelStart, int32_t maxProgress, int32_t tickCount) {
    Car().TimedSteps(levelStart, maxProgress, tickCount);
}

} // namespace merrowin
