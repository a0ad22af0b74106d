#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace merrowin {

// The game's telemetry entry point. Until the analytics service and its base parameters are built,
// each event goes to the engine console as "analytics <name> <parameters>".
class GameLogManager : public Singleton<GameLogManager> {
public:
    // The base parameters of the events; run by the start-up chain and again by the main scene.
    void Init() override {}
    // Once per installation: logs the guide event `key` and records that it was sent.
    void SendGuideLog(const std::string& key);
    void SendFirstGameSceneOpen();
    // `getCount` hearts regained, `getType` how.
    void SendGetPowerLog(int32_t getCount, int32_t getType);
    // An interrupted level was given back; `stage` is the recovery's number that day.
    void ProcessRecover(int32_t stage);
    void SendGetCoinsLog(int32_t count, const std::string& pos);
    // A pop-up window was shown ("ShowChapterBonus").
    void SendPopupLog(const std::string& name) { LogEvent(name); }
    // Coins spent on a tool.
    void SendUseCoinsLog(int32_t useCount, int32_t toolId, const std::string& pos);
    // A level starts / is won: the level of the current controller, its mode and difficulty.
    void SendStartNewGameLog();
    void SendLevelWinLog();
    // Asks the attribution service for the install attribution; it comes with that service.
    void GetAdjustAttributionInfo() {}
    // Only boosters and card packs are reported.
    void SendGetToolsLog(int32_t toolId, int32_t count, const std::string& pos);
    void SendUseToolsLog(int32_t toolId, int32_t useCount);
    // At most once per local day: stamps UserProxy.LastAttributionLogTime.
    void SendAttributionSessionStart();
    void LogSoundState(bool isOpen);
    void LogMusicState(bool isOpen);
    void SendStartTimesEventWhenRegisterTimeLess7days(int32_t count);
    void SendTotalPlayingSecondsInSeven(int64_t seconds1, int64_t seconds2);

    // An activity was finished: "EventFinished" with the event, its stage, step and ranking or task.
    void SendActivityCompleted(const std::string& eventId, int32_t diffLevel, int32_t step, int32_t rankingOrTaskId);

    static bool IsReportedTool(int32_t toolId);

private:
    friend class Singleton<GameLogManager>;
    GameLogManager() = default;

    void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
};

} // namespace merrowin
