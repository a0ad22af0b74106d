#include "services/GameLogManager.h"

#include "engine/Log.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

UserProxy* User() {
    return UserProxy::Instance();
}

nlohmann::json Holdings(const UserProxy& user) {
    return {{"res_undo", user.UndoItemNum()},
            {"res_carcolor", user.ExchangeItemNum()},
            {"res_queueshuffle", user.ShuffleItemNum()},
            {"res_vip", user.ExpansionItemNum()}};
}

} // namespace

bool GameLogManager::IsReportedTool(int32_t toolId) {
    return (toolId >= 2 && toolId <= 6) || (toolId >= 22 && toolId <= 25) ||
           (toolId >= 30001 && toolId <= 30005);
}

void GameLogManager::LogEvent(const std::string& name, const nlohmann::json& params) {
    engine::Log::Info("analytics " + name + " " + params.dump());
}

void GameLogManager::SendGuideLog(const std::string& key) {
    UserProxy* user = User();
    if (!user || user->HasGuideLog(key)) return;
    // For "NewRegister" the social network's registration event joins with that network's wrapper.
    LogEvent(key);
    user->AddGuideLog(key);
}

void GameLogManager::SendFirstGameSceneOpen() {
    LogEvent("FirstGameSceneOpen");
}

void GameLogManager::SendGetPowerLog(int32_t getCount, int32_t getType) {
    nlohmann::json params = {{"get_count", getCount}, {"type", getType}};
    if (UserProxy* user = User()) params["res_count"] = user->PowerItemNum();
    LogEvent("GetPower", params);
}

void GameLogManager::ProcessRecover(int32_t stage) {
    LogEvent("ProcessRecover", {{"stage", stage}});
}

void GameLogManager::SendGetCoinsLog(int32_t count, const std::string& pos) {
    nlohmann::json params = {{"get_count", count}, {"pos", pos}};
    if (UserProxy* user = User()) params["res_count"] = user->Coins();
    LogEvent("GetCoins", params);
}

void GameLogManager::SendUseCoinsLog(int32_t useCount, int32_t toolId, const std::string& pos) {
    nlohmann::json params = {{"use_count", useCount}, {"tool_id", toolId}, {"pos", pos}};
    if (UserProxy* user = User()) params["res_count"] = user->Coins();
    LogEvent("UseCoins", params);
}

namespace {

// The level in play as the level events describe it; empty between levels.
nlohmann::json LevelParams() {
    const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    if (!gamePlay) return nlohmann::json::object();
    const GamePlayParam& play = gamePlay->PlayParam();
    return {{"level_id", play.LevelId},
            {"level_type", play.LevelType},
            {"mode", static_cast<int32_t>(play.Mode)},
            {"difficulty", play.DifficultyLevel}};
}

} // namespace

void GameLogManager::SendStartNewGameLog() {
    nlohmann::json params = LevelParams();
    if (UserProxy* user = User()) params["power"] = user->GetItemCount(7);
    LogEvent("StartNewGame", params);
}

void GameLogManager::SendLevelWinLog() {
    nlohmann::json params = LevelParams();
    if (const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay())
        params["duration"] = gamePlay->Duration();
    LogEvent("LevelWin", params);
}

void GameLogManager::SendGetToolsLog(int32_t toolId, int32_t count, const std::string& pos) {
    if (!IsReportedTool(toolId)) return;
    nlohmann::json params = {{"tool_id", toolId}, {"get_count", count}, {"pos", pos}};
    if (UserProxy* user = User()) params.update(Holdings(*user));
    LogEvent("GetTools", params);
}

void GameLogManager::SendUseToolsLog(int32_t toolId, int32_t useCount) {
    if (!IsReportedTool(toolId)) return;
    nlohmann::json params = {{"tool_id", toolId}, {"use_count", useCount}};
    if (UserProxy* user = User()) params.update(Holdings(*user));
    LogEvent("UseTools", params);
}

void GameLogManager::SendActivityCompleted(const std::string& eventId, int32_t diffLevel, int32_t step,
                                           int32_t rankingOrTaskId) {
    nlohmann::json params = {{"pos", eventId}, {"stage", diffLevel}, {"step", step}, {"mode", rankingOrTaskId}};
    if (UserProxy* user = User()) params["level_id"] = user->CurLevel();
    LogEvent("EventFinished", params);
}

void GameLogManager::SendAttributionSessionStart() {
    UserProxy* user = User();
    if (!user) return;
    int64_t now = TimeTool::GetCurTimeStamp();
    int64_t last = user->LastAttributionLogTime();
    if (last != 0 && !TimeTool::SpanADay(last, now)) return;
    LogEvent("SessionStart");
    user->SetLastAttributionLogTime(now);
}

void GameLogManager::LogSoundState(bool isOpen) {
    LogEvent(isOpen ? "click_sound_on" : "click_sound_off");
}

void GameLogManager::LogMusicState(bool isOpen) {
    LogEvent(isOpen ? "click_music_on" : "click_music_off");
}

void GameLogManager::SendStartTimesEventWhenRegisterTimeLess7days(int32_t count) {
    UserProxy* user = User();
    if (!user || !user->HasBeenRegisteredInDays(7)) return;
    switch (count) {
    case 40:
        LogEvent("CPE_7d_StartTimes_40_20p");
        break;
    case 55:
        LogEvent("CPE_7d_StartTimes_55_15p");
        break;
    case 70:
        LogEvent("CPE_7d_StartTimes_70_12p");
        break;
    case 80:
        LogEvent("CPE_7d_StartTimes_80_10p");
        break;
    default:
        break;
    }
}

void GameLogManager::SendTotalPlayingSecondsInSeven(int64_t seconds1, int64_t seconds2) {
    UserProxy* user = User();
    if (!user || !user->HasBeenRegisteredInDays(7)) return;
    int64_t before = seconds1 - seconds1 % 1000;
    int64_t after = seconds2 - seconds2 % 1000;
    if (after <= before) return;
    const std::string name = "CPE_7d_levelspendtime_" + std::to_string(after);
    if (TableManager::GetLogParamByID(name)) LogEvent(name);
}

} // namespace merrowin
