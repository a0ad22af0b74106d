#pragma once

#include "framework/Singleton.h"
#include "platform/PlatformServices.h"
#include "services/LogValue.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

// One analytics parameter: the value kind follows the value given (null: empty text; 32-bit integers
// widen to 64 bits; floats and bools go as their text).
class AnalyticsParameterWrapper {
public:
    AnalyticsParameterWrapper() = default;
    AnalyticsParameterWrapper(std::string key, const LogValue& value);
    const platform::AnalyticsParameter& Parameter() const { return mParameter; }

private:
    platform::AnalyticsParameter mParameter;
};

// The game's telemetry entry point. Every event goes to the analytics service with its own parameters
// followed by five base parameters describing the player, and is mirrored to the attribution service
// when the attribution table has a row for its name.
class GameLogManager : public Singleton<GameLogManager> {
public:
    static constexpr int32_t LEVEL_BEYOND_LAST = 999999;
    static constexpr int32_t UNLIMITED_HEARTS = 900000;

    // Refreshes the base parameters; run by the start-up chain and again by the main scene. They change
    // only here.
    void Init() override;
    void GetAnalyticsBaseParameters();
    const std::array<AnalyticsParameterWrapper, 5>& BaseParameters() const { return mBaseParam; }

    // The general sender: analytics with the base parameters, and the attribution mirror.
    void SendLog(const std::string& key, const LogParams& dictParam = {});
    // Analytics with the base parameters only; no mirror.
    void SendPopupLog(const std::string& eventKey);
    void SendUserClickLog(const std::string& eventKey);
    void LogSoundState(bool isOpen);
    void LogMusicState(bool isOpen);
    // Every window opening and closing; only class names mapped to an event send one (none are).
    void LogUIOpenEvents(const std::string& uiClassName);
    void LogUICloseEvents(const std::string& uiClassName);

    // Once per installation: logs the guide event `eventKey` and records that it was sent.
    void SendGuideLog(const std::string& eventKey);
    void SendGuideAttributionLog(const std::string& eventName);
    void AddBaseAttributionParam(std::vector<std::string>& param) const;
    std::vector<AnalyticsParameterWrapper> ParseDict2ParamArray(const LogParams& paramDict) const;
    std::vector<std::string> ParseDict2ParamList(const LogParams& paramDict) const;
    void AttributionTrack(const std::string& eventName, const std::vector<std::string>& param);

    // The level written into events: the current main level, 999999 beyond the last.
    int32_t GetLevelIdForLog() const;
    // As above, but the challenge day (yyyymmdd) while a daily-challenge level is played.
    int32_t GetLevelIdForLogWithChallenge() const;
    // The mode of the level in progress, 0 between levels.
    int32_t GetModeForLog() const;
    // Hearts owned, or 900000 + the seconds left of unlimited hearts.
    int32_t GetResHeartValue() const;
    // The running events' ids joined with ",", or "-1".
    std::string GetActivesListTxt() const;

    // Asks the attribution service for the install attribution; its answer is logged as "ManualGetAtt".
    void GetAdjustAttributionInfo();
    void SendAttributionLogAuto(const std::optional<platform::AttributionRecord>& attInfo);
    void SendAttributionLogManual(const std::optional<platform::AttributionRecord>& attInfo);
    void SendAttributionLog(const std::optional<platform::AttributionRecord>& attInfo,
                            const std::string& logName);
    // At most once per local day: stamps UserProxy.LastAttributionLogTime.
    void SendAttributionSessionStart();

    void SendFirstGameSceneOpen();
    // `getCount` hearts regained, `getType` how.
    void SendGetPowerLog(int32_t getCount, int32_t getType);
    // An interrupted level was given back; `stage` is the recovery's number that day.
    void ProcessRecover(int32_t stage);
    void SendGetCoinsLog(int32_t count, const std::string& pos);
    // Coins spent on a tool.
    void SendUseCoinsLog(int32_t useCount, int32_t toolId, const std::string& pos);
    // A level starts / is won.
    void SendStartNewGameLog();
    void SendLevelWinLog();
    // A lost level, a revive (`pos` names how it was paid), a replayed and an abandoned level.
    void SendLevelFailLog();
    void SendLevelStageReviveLog(const std::string& pos);
    void SendLevelStageRetryLog();
    void SendLevelStageExitLog();
    // Only boosters and card packs are reported.
    void SendGetToolsLog(int32_t toolId, int32_t count, const std::string& pos);
    void SendUseToolsLog(int32_t toolId, int32_t useCount);
    // A day of the login calendar claimed.
    void SendDayLoginLog(int32_t day);

    // Milestones the attribution table chooses: sent only when it lists the formed name.
    void SendRvWatchedLog();
    void SendWinGameLevel(int32_t levelId);
    void SendWinGameLevelInSeven(int32_t levelId);
    void SendStartTimesEventWhenRegisterTimeLess7days(int32_t count);
    void SendTotalPlayingSecondsInSeven(int64_t seconds1, int64_t seconds2);

    // An activity was finished: "EventFinished" with the event, its stage, step and ranking or task.
    void SendActivityCompleted(const std::string& eventId, int32_t diffLevel, int32_t step,
                               int32_t rankingOrTaskId);

    static bool IsReportedTool(int32_t toolId);

    // ---- purchases and ads ----
    void SendPurchaseClickLog(const std::string& productId, float price);
    void SendPurchaseSuccessLog(const std::string& productId, float price, const std::string& transactionId);
    void SendPurchaseEventBaseCoin1() { SendLog("PurchaseEventBaseCoin1"); }
    void SendPurchaseEventBaseCoin2() { SendLog("PurchaseEventBaseCoin2"); }
    void SendPurchaseEventBaseCoin3() { SendLog("PurchaseEventBaseCoin3"); }
    void SendPurchaseEventBaseCoin4() { SendLog("PurchaseEventBaseCoin4"); }
    void SendPurchaseEventBaseCoin5() { SendLog("PurchaseEventBaseCoin5"); }
    void SendPurchaseEventBaseCoin6() { SendLog("PurchaseEventBaseCoin6"); }
    void SendPurchaseEventBasePackage1() { SendLog("PurchaseEventBasePackage1"); }
    void SendPurchaseEventBasePackage2() { SendLog("PurchaseEventBasePackage2"); }
    void SendPurchaseEventBasePackage3() { SendLog("PurchaseEventBasePackage3"); }
    void SendPurchaseEventBasePackage4() { SendLog("PurchaseEventBasePackage4"); }
    void SendPurchaseEventBasePackage5() { SendLog("PurchaseEventBasePackage5"); }
    void SendPurchaseEventBasePackage6() { SendLog("PurchaseEventBasePackage6"); }
    void SendPurchaseEventPass() { SendLog("PurchaseEventPass"); }
    void SendPurchaseEventPiggyBank() { SendLog("PurchaseEventPiggyBank"); }
    void SendPurchaseEventDailyDeals1() { SendLog("PurchaseEventDailyDeals1"); }
    void SendPurchaseEventDailyDeals2() { SendLog("PurchaseEventDailyDeals2"); }
    void SendPurchaseEventDailyDeals3() { SendLog("PurchaseEventDailyDeals3"); }
    void SendAdShowInterLog(const std::string& pos, const std::string& unitId, double revenue,
                            const std::string& network);
    void SendAdShowRVLog(const std::string& pos, const std::string& unitId, double revenue,
                         const std::string& network);
    void SendAdClickRVLog(const std::string& pos) { SendLog("AdClick_Rv", {{"pos", pos}}); }
    void SendNoRvAdsLog(const std::string& pos);
    // An event with its own parameters only, sent straight to the analytics service.
    void LogEventDirect(const std::string& name, const LogParams& params);

    // A task or stage of a live event reached: "EventReached" with the event, its stage, step and
    // ranking or task id.
    void SendActivityTaskCompleted(const std::string& eventId, int32_t diffLevel, int32_t step,
                                   int32_t rankingOrTaskId);
    // A season-pass claim: 0 free, 1 gold, 2 the repeating reward after the last level.
    void SendGetPassRewardLog(int32_t rewardMode, int32_t getCount);
    // A decoration building restored for `useCount` stars.
    void SendDecorateBuild(int32_t useCount, int32_t buildingId, int32_t decorateId);
    // A card pack opened: its new cards by star (`newCardNum`) and the stars its duplicates gave.
    void SendOpenCardPackLog(int32_t itemID, const std::array<int32_t, 6>& newCardNum, int32_t startNum);
    // The "type" of "OpenCardPack": the activity id, "0", then the round.
    static std::string OpenCardPackType(int32_t activityId, int32_t round);
    void SendPaymentLog(float price);
    // Analytics with their own texts before the base parameters; no mirror.
    void SendUIButtonClickEvent(const std::string& popupName, const std::string& clickBtnName);
    void SendUIPopupEvent(const std::string& popupName);
    // Kept for their callers; they report nothing.
    void SendLoginLog() {}
    void SendAdClickInterLog(const std::string&) {}
    void SendNoAdsLoadLog(const std::string&) {}

private:
    friend class Singleton<GameLogManager>;
    GameLogManager();

    std::vector<platform::AnalyticsParameter> BaseOnly() const;
    std::vector<platform::AnalyticsParameter>
    Unwrap(const std::vector<AnalyticsParameterWrapper>& wrappers) const;
    void SendBaseOnly(const std::string& eventKey);
    void SendOwnThenBase(const std::string& eventKey, const LogParams& own);
    // The level events of a level in progress ("FailGame" and the like); nothing between levels.
    void SendLevelStageLog(const std::string& key, const std::string* pos = nullptr);
    LogParams AdShowParams(const std::string& pos, const std::string& unitId, double revenue,
                           const std::string& network) const;
    LogParams ActivityParams(const std::string& eventId, int32_t diffLevel, int32_t step,
                             int32_t rankingOrTaskId) const;
    static bool Listed(const std::string& eventName);

    std::array<AnalyticsParameterWrapper, 5> mBaseParam;
    std::map<std::string, std::string> mUIClassNameAndUIOpenEventKeyDict;
    std::map<std::string, std::string> mUIClassNameAndUICloseEventKeyDict;
};

} // namespace merrowin
