/*
 * Draws the looks and behaviour rows of race robots and moves their cars. A car's progress selects
 * a stage of its behaviour row, the stage selects a parameter list, and Follow or TimedSteps turns
 * those numbers into new progress. RaceRobotCar works through references, so each change lands
 * directly in the race's own record. Neither movement touches the rankings, which the race has to
 * sort again afterwards.
 */
#include "features/races/RaceRobot.h"

#include "features/races/ServerProxy.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

// Tests one bit, so FollowAndDt (3) answers to both 1 and 2.
bool Has(RaceAIBehavior behavior, int32_t bit) {
    return (static_cast<int32_t>(behavior) & bit) != 0;
}

} // namespace

RobotIdentity RobotIdentity::Draw(int32_t slot, int32_t robotCount) {
    RobotIdentity identity;
    identity.name = ServerProxy::RandomName(slot, robotCount);
    // The upper end is exclusive: 9 gives avatars 1 to 8, and 4 below gives frames 1 to 3.
    identity.avatarId = CommonUtils::GetRandom(1, 9);
    identity.avatarFrameId = CommonUtils::GetRandom(1, 4);
    identity.avatarBadgeId = 1;
    return identity;
}

void RaceParticipant::SetLooks(RobotIdentity looks) {
    userName = std::move(looks.name);
    SetAvatar(looks.avatarId, looks.avatarFrameId, looks.avatarBadgeId);
}

void RaceParticipant::SetAvatar(int32_t avatar, int32_t frame, int32_t badge) {
    avatarId = avatar;
    avatarFrameId = frame;
    avatarBadgeId = badge;
}

void RaceParticipant::SetFromUser() {
    const UserProxy& user = RegisteredProxy<UserProxy>();
    userId = user.UserId();
    userName = user.UserName();
    SetAvatar(user.AvatarId(), user.AvatarFrameId(), user.AvatarBadgeId());
}

RobotPackageDraw::RobotPackageDraw(const std::vector<int32_t>& packages,
                                   const std::vector<int32_t>& weights) {
    const int32_t pick = VantorelAPIExtension::GetRandomWithWeight(weights);
    // A pick out of range or a package without a table row leaves mFull empty, and Next then
    // returns 0 each time.
    if (pick >= 0 && static_cast<size_t>(pick) < packages.size())
        if (const Tab_Aipackage* ai = TableManager::GetAipackageByID(packages[static_cast<size_t>(pick)]))
            mFull = ai->AiPackage;
    mLeft = mFull;
}

int32_t RobotPackageDraw::Next() {
    // Refilling only once the rest is used up keeps repeats as late as possible: with three rows,
    // the fourth draw is the first that can repeat one.
    if (mLeft.empty()) mLeft = mFull;
    if (mLeft.empty()) return 0;
    const auto index = static_cast<size_t>(CommonUtils::GetRandom(0, static_cast<int32_t>(mLeft.size())));
    const int32_t id = mLeft[index];
    mLeft.erase(mLeft.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

std::pair<RaceAIBehavior, int32_t> RaceRobotCar::CurrentBehavior(int32_t maxProgress) const {
    const Tab_Aiconfig* row = TableManager::GetAiconfigByID(aiId);
    if (row == nullptr) return {RaceAIBehavior::None, -1};
    // The shorter of the two lists sets the limit, so a row with uneven columns is not read past
    // its end.
    const size_t stages = std::min(row->Stage.size(), row->BehaviorType.size());
    for (size_t i = 0; i < stages; ++i) {
        // Stages are percentages of the goal, and the first one not yet passed wins, so they must
        // be listed in ascending order. For Stage 50 and a goal of 15 the threshold is 750 / 100 =
        // 7: a car at 7 is still in that stage, a car at 8 is in the next. The 64-bit product
        // cannot overflow.
        const int64_t threshold = static_cast<int64_t>(row->Stage[i]) * maxProgress / 100;
        if (threshold >= progress)
            return {static_cast<RaceAIBehavior>(row->BehaviorType[i]), static_cast<int32_t>(i)};
    }
    return {RaceAIBehavior::None, -1};
}

// The result points into the easy or hard cache, so it must not be kept once those lists are
// cleared or refilled.
const std::vector<int32_t>* RaceRobotCar::BehaviorParam(int32_t levelStart, int32_t maxProgress) {
    const int32_t stage = CurrentBehavior(maxProgress).second;
    if (stage < 0) return nullptr;
    if (easy.empty() && hard.empty()) {
        if (const Tab_Aiconfig* row = TableManager::GetAiconfigByID(aiId)) {
            easy = StringTool::ParseItemList(row->BehaviorEasy);
            hard = StringTool::ParseItemList(row->BehaviorHard);
        }
    }
    bool useHard = false;
    // The race's last level decides here, not the car's: a start at 95 with a goal of 10 compares
    // level 104.
    if (levelStart + maxProgress - 1 > ConstDefine::CUR_MAX_LEVEL) {
        // Past the authored levels nothing says which are hard: a fresh chance each time.
        useHard = CommonUtils::RandomHit(100, 20);
    } else {
        const Tab_Levelconfig* level =
            GamePlayVehicle::GetLevelConfigByID(LevelType::Main, levelStart + progress, 1);
        // A level without a configuration counts as easy.
        useHard = level != nullptr && level->HighDiffLevel == 1;
    }
    const auto& list = useHard ? hard : easy;
    if (static_cast<size_t>(stage) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(stage)];
}

void RaceRobotCar::Follow(int32_t levelStart, int32_t maxProgress, int32_t userProgress) {
    if (!Has(CurrentBehavior(maxProgress).first, 1)) return;
    const std::vector<int32_t>* params = BehaviorParam(levelStart, maxProgress);
    if (params == nullptr || params->empty()) return;
    // The offset may be negative: with the player at 4, -2 puts the car at 2, and +3 with a goal
    // of 6 stops at 6. The new stamp also restarts the interval that TimedSteps measures for a car
    // that does both.
    progress = std::clamp(userProgress + (*params)[0], 0, maxProgress);
    lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
}

void RaceRobotCar::TimedSteps(int32_t levelStart, int32_t maxProgress, int32_t budget) {
    while (budget > 0) {
        // Looked up again on each pass, because a climbed level can move the car into a stage with
        // other parameters or no timer.
        const RaceAIBehavior behavior = CurrentBehavior(maxProgress).first;
        if (!Has(behavior, 2)) return;
        const std::vector<int32_t>* params = BehaviorParam(levelStart, maxProgress);
        // FollowAndDt keeps its follow offset at index 0, so interval and chance move to 1 and 2
        // and the list needs three entries instead of two.
        const size_t first = behavior == RaceAIBehavior::FollowAndDt ? 1 : 0;
        if (params == nullptr || params->size() < first + 2) return;
        const int64_t interval = (*params)[first];
        const int32_t chance = (*params)[first + 1];
        // An interval of 0 (or less) never comes round.
        if (interval <= 0) return;
        const int64_t n = (TimeTool::GetCurTimeStamp() - lastUpdateTimeStamp) / interval;
        if (n < 1) return;
        if (CommonUtils::RandomHit(100, chance)) {
            progress = std::min(progress + 1, maxProgress);
            --budget;
        }
        // The stamp advances by one interval rather than to now, so leftover time is kept. With an
        // interval of 60 and 150 elapsed, two rolls are made and 30 carry over. A missed roll uses
        // up its interval but none of the budget.
        lastUpdateTimeStamp += interval;
        if (n < 2 || progress >= maxProgress) return;
    }
}

} // namespace merrowin
