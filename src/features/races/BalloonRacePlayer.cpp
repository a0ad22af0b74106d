#include "features/races/BalloonRacePlayer.h"

#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/ConstDefine.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

bool Has(BalloonRaceAIBehavior behavior, int32_t bit) {
    return (static_cast<int32_t>(behavior) & bit) != 0;
}

} // namespace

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
    ranking = -1;
}

void BalloonRacePlayer::SetAiId(int32_t id) {
    aiId = id;
    lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
}

std::pair<BalloonRaceAIBehavior, int32_t> BalloonRacePlayer::GetCurrentAIBehavior(int32_t,
                                                                                  int32_t maxProgress) {
    const Tab_Aiconfig* row = TableManager::GetAiconfigByID(aiId);
    if (row == nullptr) return {BalloonRaceAIBehavior::None, -1};
    const size_t stages = std::min(row->Stage.size(), row->BehaviorType.size());
    for (size_t i = 0; i < stages; ++i) {
        const int64_t threshold = static_cast<int64_t>(row->Stage[i]) * maxProgress / 100;
        if (threshold >= progress)
            return {static_cast<BalloonRaceAIBehavior>(row->BehaviorType[i]), static_cast<int32_t>(i)};
    }
    return {BalloonRaceAIBehavior::None, -1};
}

void BalloonRacePlayer::ParseParams() {
    if (!behaviorValueEasyParam.empty() || !behaviorValueHardParam.empty()) return;
    const Tab_Aiconfig* row = TableManager::GetAiconfigByID(aiId);
    if (row == nullptr) return;
    behaviorValueEasyParam = StringTool::ParseItemList(row->BehaviorEasy);
    behaviorValueHardParam = StringTool::ParseItemList(row->BehaviorHard);
}

std::vector<int32_t> BalloonRacePlayer::GetBehaviorParam(int32_t levelStart, int32_t maxProgress) {
    const int32_t stage = GetCurrentAIBehavior(levelStart, maxProgress).second;
    if (stage < 0) return {};
    ParseParams();
    bool hard = false;
    if (levelStart + maxProgress - 1 > ConstDefine::CUR_MAX_LEVEL) {
        // Past the authored levels nothing says which are hard: a fresh chance each time.
        hard = CommonUtils::RandomHit(100, 20);
    } else {
        const Tab_Levelconfig* level =
            GamePlayVehicle::GetLevelConfigByID(LevelType::Main, levelStart + progress, 1);
        hard = level != nullptr && level->HighDiffLevel == 1;
    }
    const auto& list = hard ? behaviorValueHardParam : behaviorValueEasyParam;
    if (static_cast<size_t>(stage) >= list.size()) return {};
    return list[static_cast<size_t>(stage)];
}

void BalloonRacePlayer::TickAIBehaviorFollow(int32_t levelStart, int32_t maxProgress, int32_t userProgress) {
    if (!Has(GetCurrentAIBehavior(levelStart, maxProgress).first, 1)) return;
    const std::vector<int32_t> params = GetBehaviorParam(levelStart, maxProgress);
    if (params.empty()) return;
    progress = std::clamp(userProgress + params[0], 0, maxProgress);
    lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
}

void BalloonRacePlayer::TickAIBehaviorDt(int32_t levelStart, int32_t maxProgress, int32_t tickCount) {
    while (tickCount > 0) {
        const BalloonRaceAIBehavior behavior = GetCurrentAIBehavior(levelStart, maxProgress).first;
        if (!Has(behavior, 2)) return;
        const std::vector<int32_t> params = GetBehaviorParam(levelStart, maxProgress);
        const size_t first = behavior == BalloonRaceAIBehavior::FollowAndDt ? 1 : 0;
        if (params.size() < first + 2) return;
        const int64_t interval = params[first];
        const int32_t chance = params[first + 1];
        // An interval of 0 (or less) never comes round.
        if (interval <= 0) return;
        const int64_t n = (TimeTool::GetCurTimeStamp() - lastUpdateTimeStamp) / interval;
        if (n < 1) return;
        if (CommonUtils::RandomHit(100, chance)) {
            progress = std::min(progress + 1, maxProgress);
            --tickCount;
        }
        lastUpdateTimeStamp += interval;
        if (n < 2 || progress >= maxProgress) return;
    }
}

} // namespace merrowin
