/*
 * Turns moments in the game into named analytics events, reading level, mode, balances and running
 * events at the time of the call. Most senders build a LogParams list and end in SendLog, which
 * traces it, hands it to AnalyticsManager and passes it to AttributionManager if the log table has
 * a row for the event. SendBaseOnly and SendOwnThenBase leave out the attribution step, and
 * LogEventDirect leaves out the shared base parameters as well. Analytics takes those base
 * parameters from the snapshot in mBaseParam, while the attribution path reads them afresh on each
 * call.
 */
#include "services/GameLogManager.h"

#include "engine/Log.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/ABTestManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/NativeManager.h"
#include "services/SocialEventsManager.h"
#include "shell/ConstDefine.h"
#include "shell/GlobalInfo.h"
#include "shell/ItemType.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "tables/TableManager.h"
#include "ui/home/DecorateProxy.h"

#include <nlohmann/json.hpp>
#include <type_traits>

namespace merrowin {
namespace {

UserProxy* User() {
    return UserProxy::Instance();
}

// Whether the event's proxy is registered and running; a proxy that cannot run yet never is.
template <class P> bool Running() {
    // The test is settled at compile time: a proxy type without IsRunning takes the false branch,
    // so GetActivesListTxt can name it and still build.
    if constexpr (requires(const P& p) { p.IsRunning(); }) {
        const P* proxy = P::Instance();
        return proxy && proxy->IsRunning();
    } else {
        return false;
    }
}

const GamePlayVehicle* LevelInPlay() {
    return GameManager::Instance().CurrentGamePlay();
}

int32_t ControlScore() {
    const UserProxy* user = User();
    // Without a player record the score is reported as 800 rather than 0, so the field is present
    // in the event either way.
    return user ? user->GetUserData().difficultyLevelVo.score : 800;
}

// A missing player record counts as owning nothing, so an early event still goes out, with zeros.
int32_t Owned(int32_t itemId) {
    const UserProxy* user = User();
    return user ? user->GetItemCount(itemId) : 0;
}

// Item ids 2 to 5 are tied to these key suffixes here and again in AddUses. The two lists must
// stay in step, or holdings and uses of one item would appear under different names.
void AddHoldings(LogParams& params) {
    params.emplace_back("res_undo", Owned(2));
    params.emplace_back("res_carcolor", Owned(3));
    params.emplace_back("res_queueshuffle", Owned(4));
    params.emplace_back("res_vip", Owned(5));
}

// Reads the single-use record that GameManager holds, so it needs no level in play;
// SendLevelWinLog relies on that when it has no current level.
void AddUses(LogParams& params) {
    const SingleUseData& used = GameManager::Instance().GetSingleUseData();
    params.emplace_back("use_undo", used.GetConsumeItemCount(2));
    params.emplace_back("use_carcolor", used.GetConsumeItemCount(3));
    params.emplace_back("use_queueshuffle", used.GetConsumeItemCount(4));
    params.emplace_back("use_vip", used.GetConsumeItemCount(5));
    params.emplace_back("revivetimes", used.GetConsumeItemCount(ItemType::Revival));
}

// Absent and empty text are treated alike, so a field in the attribution report is never blank.
std::string Or(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : "None";
}

} // namespace

// Text, integers and doubles keep their kind, with 32-bit integers widened to 64 bits, and the
// remaining kinds are sent as text. A float such as the price in SendPaymentLog therefore reaches
// analytics as a string, while the double ad_revenue stays a number.
AnalyticsParameterWrapper::AnalyticsParameterWrapper(std::string key, const LogValue& value) {
    mParameter.key = std::move(key);
    const LogValue::Value& held = value.Get();
    if (const auto* text = std::get_if<std::string>(&held))
        mParameter.value = *text;
    else if (const auto* small = std::get_if<int32_t>(&held))
        mParameter.value = static_cast<int64_t>(*small);
    else if (const auto* large = std::get_if<int64_t>(&held))
        mParameter.value = *large;
    else if (const auto* real = std::get_if<double>(&held))
        mParameter.value = *real;
    else
        mParameter.value = value.Text(); // null, float, bool
}

// Fills the base parameters at construction, so an event sent before Init already has all five
// keys.
GameLogManager::GameLogManager() {
    GetAnalyticsBaseParameters();
}

// Reads the base parameters again, because without a player record at construction the user id and
// campaign would have been left empty.
void GameLogManager::Init() {
    GetAnalyticsBaseParameters();
}

// The values are copies. A campaign or test group that changes afterwards shows up in analytics
// events only once this has run again.
void GameLogManager::GetAnalyticsBaseParameters() {
    const UserProxy* user = User();
    mBaseParam[0] = {"user_id", user ? user->UserId() : std::string()};
    mBaseParam[1] = {"register_time", user ? user->RegTimeStamp() : int64_t{0}};
    mBaseParam[2] = {"verion", std::string(GlobalInfo::versionName)};
    mBaseParam[3] = {"tag", ABTestManager::Instance().GetActiveABTestGroupTag()};
    mBaseParam[4] = {"campaign_register", user ? user->Campaign() : std::string()};
}

std::vector<platform::AnalyticsParameter> GameLogManager::BaseOnly() const {
    std::vector<platform::AnalyticsParameter> params;
    for (const AnalyticsParameterWrapper& base : mBaseParam)
        params.push_back(base.Parameter());
    return params;
}

std::vector<platform::AnalyticsParameter>
GameLogManager::Unwrap(const std::vector<AnalyticsParameterWrapper>& wrappers) const {
    std::vector<platform::AnalyticsParameter> params;
    params.reserve(wrappers.size());
    for (const AnalyticsParameterWrapper& wrapper : wrappers)
        params.push_back(wrapper.Parameter());
    return params;
}

// The event's own parameters come first and the base parameters last, the reverse of the order in
// ParseDict2ParamList.
std::vector<AnalyticsParameterWrapper>
GameLogManager::ParseDict2ParamArray(const LogParams& paramDict) const {
    std::vector<AnalyticsParameterWrapper> array;
    array.reserve(paramDict.size() + mBaseParam.size());
    for (const auto& [key, value] : paramDict)
        array.emplace_back(key, value);
    array.insert(array.end(), mBaseParam.begin(), mBaseParam.end());
    return array;
}

// Appends keys and values strictly in turn, the layout AttributionManager::TrackEvent reads in
// pairs. A single push without its partner would shift all the pairs after it. The player's values
// are read here and not taken from mBaseParam, so a campaign stored since the snapshot is
// included.
void GameLogManager::AddBaseAttributionParam(std::vector<std::string>& param) const {
    const UserProxy* user = User();
    param.push_back("user_id");
    param.push_back(user ? user->UserId() : std::string());
    param.push_back("register_time");
    param.push_back(std::to_string(user ? user->RegTimeStamp() : 0));
    param.push_back("version");
    param.push_back(std::string(GlobalInfo::versionName));
    param.push_back("tag");
    param.push_back(ABTestManager::Instance().GetActiveABTestGroupTag());
    param.push_back("campaign_register");
    param.push_back(user ? user->Campaign() : std::string());
}

std::vector<std::string> GameLogManager::ParseDict2ParamList(const LogParams& paramDict) const {
    std::vector<std::string> list;
    // Five base pairs plus the event's own, two strings each: three own parameters reserve (3 + 5)
    // * 2 = 16 places. The 5 has to follow the number of pairs AddBaseAttributionParam writes.
    list.reserve((paramDict.size() + 5) * 2);
    AddBaseAttributionParam(list);
    for (const auto& [key, value] : paramDict) {
        list.push_back(key);
        list.push_back(value.Text());
    }
    return list;
}

void GameLogManager::AttributionTrack(const std::string& eventName, const std::vector<std::string>& param) {
    // The log table decides which events reach attribution. An event without a row is dropped
    // here, and one whose row has an empty Google token is dropped inside TrackEvent.
    if (const Tab_LogParam* row = TableManager::GetLogParamByID(eventName))
        AttributionManager::Instance().TrackEvent(row->AttributionGoogle, row->AttributionAmazon,
                                                  row->AttributionIos, param);
}

// Guards event names that are built from a number. Without this check SendLog would still pass
// each such name to analytics, since only its attribution step looks at the table.
bool GameLogManager::Listed(const std::string& eventName) {
    return TableManager::GetLogParamByID(eventName) != nullptr;
}

namespace {

// Every event also goes to the game's log with its own parameters.
void Trace(const std::string& name, const LogParams& params = {}) {
    // The ordered object keeps the parameters in the order they were added, which makes the trace
    // comparable with the calling code. If a key occurs twice, the later value replaces the
    // earlier one in the trace.
    nlohmann::ordered_json own = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        const std::string& key = param.first;
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // An empty value is written as an explicit null, so its key still shows in the
                // trace.
                if constexpr (std::is_same_v<T, std::monostate>)
                    own[key] = nullptr;
                else
                    own[key] = held;
            },
            param.second.Get());
    }
    engine::Log::Info("analytics " + name + " " + own.dump());
}

} // namespace

// The parameters are laid out twice because the receivers differ: analytics takes typed values,
// attribution a flat list of strings. The trace comes first and shows the event's own parameters
// without the base ones.
void GameLogManager::SendLog(const std::string& key, const LogParams& dictParam) {
    Trace(key, dictParam);
    AnalyticsManager::Instance().LogAnalyticsEvent(key, Unwrap(ParseDict2ParamArray(dictParam)));
    AttributionTrack(key, ParseDict2ParamList(dictParam));
}

// Sends no attribution event. A caller that wants one adds it separately, as SendGuideLog does
// with SendGuideAttributionLog.
void GameLogManager::SendBaseOnly(const std::string& eventKey) {
    Trace(eventKey);
    AnalyticsManager::Instance().LogAnalyticsEvent(eventKey, BaseOnly());
}

void GameLogManager::SendPopupLog(const std::string& eventKey) {
    SendBaseOnly(eventKey);
}

void GameLogManager::SendUserClickLog(const std::string& eventKey) {
    SendBaseOnly(eventKey);
}

void GameLogManager::LogSoundState(bool isOpen) {
    SendUserClickLog(isOpen ? "click_sound_on" : "click_sound_off");
}

void GameLogManager::LogMusicState(bool isOpen) {
    SendUserClickLog(isOpen ? "click_music_on" : "click_music_off");
}

void GameLogManager::LogUIOpenEvents(const std::string& uiClassName) {
    // A window class that is not in the dictionary is ignored without a trace, so a new window is
    // reported only after it has been entered there.
    const auto found = mUIClassNameAndUIOpenEventKeyDict.find(uiClassName);
    if (found != mUIClassNameAndUIOpenEventKeyDict.end()) SendPopupLog(found->second);
}

void GameLogManager::LogUICloseEvents(const std::string& uiClassName) {
    // Closing has its own dictionary, so a window can report its opening, its closing, both or
    // neither.
    const auto found = mUIClassNameAndUICloseEventKeyDict.find(uiClassName);
    if (found != mUIClassNameAndUICloseEventKeyDict.end()) SendUserClickLog(found->second);
}

void GameLogManager::SendGuideLog(const std::string& eventKey) {
    UserProxy* user = User();
    // Each guide key is sent once per player. Without a player record nothing is sent at all, as
    // there would be nowhere to remember that it was.
    if (!user || user->HasGuideLog(eventKey)) return;
    SendBaseOnly(eventKey);
    // Registration is the one guide step that is also reported to the social service, under that
    // service's own event name.
    if (eventKey == "NewRegister")
        SocialEventsManager::Instance().LogAppEvent("fb_mobile_complete_registration", 0);
    SendGuideAttributionLog(eventKey);
    // Marks the key as sent; without this the guard at the top would let the same step through on
    // the next call.
    user->AddGuideLog(eventKey);
}

void GameLogManager::SendGuideAttributionLog(const std::string& eventName) {
    std::vector<std::string> param;
    AddBaseAttributionParam(param);
    AttributionTrack(eventName, param);
}

// Levels up to and including CUR_MAX_LEVEL are reported as they are, and anything beyond becomes
// LEVEL_BEYOND_LAST. Without a player record the level is taken as 1.
int32_t GameLogManager::GetLevelIdForLog() const {
    const UserProxy* user = User();
    const int32_t level = user ? user->CurLevel() : 1;
    return level <= ConstDefine::CUR_MAX_LEVEL ? level : LEVEL_BEYOND_LAST;
}

int32_t GameLogManager::GetLevelIdForLogWithChallenge() const {
    const GamePlayVehicle* level = LevelInPlay();
    // In a daily challenge the challenge's own level is reported in place of the main progress. If
    // the challenge proxy is not registered, the main level is used after all.
    if (level && level->Mode() == GamePlayMode::DailyChallengeLevel) {
        if (const DailyChallengeProxy* challenge = DailyChallengeProxy::Instance())
            return challenge->GetLevelData();
    }
    return GetLevelIdForLog();
}

int32_t GameLogManager::GetModeForLog() const {
    const GamePlayVehicle* level = LevelInPlay();
    // Outside a level the mode is reported as 0.
    return level ? static_cast<int32_t>(level->Mode()) : 0;
}

// Packs two states into one number. While hearts are free it is UNLIMITED_HEARTS plus the seconds
// left, so 90 seconds give UNLIMITED_HEARTS + 90; otherwise it is the owned count of item 7. A
// negative remainder is raised to 0, which keeps the first state from falling below
// UNLIMITED_HEARTS.
int32_t GameLogManager::GetResHeartValue() const {
    if (const PowerProxy* power = PowerProxy::Instance(); power && power->IsPowerFree())
        return UNLIMITED_HEARTS +
               static_cast<int32_t>(std::max<int64_t>(0, power->GetRemainingFreeSeconds()));
    return Owned(7);
}

// Lists the ids of the running events, separated by commas, or "-1" when none runs. The ids are
// fixed labels and not positions, and the text follows the order of the table: win streak, super
// mover and decorate running together give "3,21,7". Moving a row changes the text; changing an id
// changes what the reports mean.
std::string GameLogManager::GetActivesListTxt() const {
    const std::pair<bool, int> events[] = {
        {Running<PickOneActivityProxy>(), 1},     {Running<LimitGiftActivityProxy>(), 2},
        {Running<WinStreakProxy>(), 3},           {Running<RiseUpProxy>(), 4},
        {Running<BalloonRaceActivityProxy>(), 5}, {Running<TrophyRushActivityProxy>(), 6},
        {Running<SuperMoverActivityProxy>(), 21}, {Running<OnePlusOneActivityProxy>(), 8},
        {Running<FlowerCrazeProxy>(), 9},         {Running<PassProxy>(), 10},
        {Running<KeyChallengeProxy>(), 11},       {Running<TempleGoldProxy>(), 12},
        {Running<DailyOfferProxy>(), 13},         {Running<BonanzaGiftProxy>(), 14},
        {Running<GiftRemoveAdsProxy>(), 15},      {Running<DecorateProxy>(), 7},
        {Running<PassengerClubProxy>(), 18},      {Running<LevelRaceActivityProxy>(), 16},
        {Running<HiddenTreasureProxy>(), 19},     {Running<FestivalSaleActivityProxy>(), 24},
    };
    std::string text;
    for (const auto& [running, id] : events)
        if (running) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text.empty() ? "-1" : text;
}

// Asks for the current attribution on demand. The answer is logged as ManualGetAtt, while a change
// pushed by the service is logged as AttChanged, so the two origins stay distinct.
void GameLogManager::GetAdjustAttributionInfo() {
    platform::Platform::Attribution().GetAttribution(
        [this](const std::optional<platform::AttributionRecord>& info) { SendAttributionLogManual(info); });
}

void GameLogManager::SendAttributionLogAuto(const std::optional<platform::AttributionRecord>& attInfo) {
    SendAttributionLog(attInfo, "AttChanged");
}

void GameLogManager::SendAttributionLogManual(const std::optional<platform::AttributionRecord>& attInfo) {
    SendAttributionLog(attInfo, "ManualGetAtt");
}

void GameLogManager::SendAttributionLog(const std::optional<platform::AttributionRecord>& attInfo,
                                        const std::string& logName) {
    // An empty record stands in for an absent one, so the event is still sent, with "None" in all
    // five fields.
    const platform::AttributionRecord none;
    const platform::AttributionRecord& info = attInfo ? *attInfo : none;
    SendLog(logName, {{"network", Or(info.network)},
                      {"adgroup", Or(info.adgroup)},
                      {"campaign", Or(info.campaign)},
                      {"creative", Or(info.creative)},
                      {"cost_type", Or(info.costType)}});
}

// The session wrapper's own event has no service behind it; only the stamp remains.
void GameLogManager::SendAttributionSessionStart() {
    UserProxy* user = User();
    if (!user) return;
    const int64_t now = TimeTool::GetCurTimeStamp();
    const int64_t last = user->LastAttributionLogTime();
    // A stamp of zero counts as none, so the first call writes one at once. After that the stamp
    // moves only when SpanADay accepts the old and new times, and otherwise keeps its value.
    if (last > 0 && !TimeTool::SpanADay(last, now)) return;
    user->SetLastAttributionLogTime(now);
}

void GameLogManager::SendFirstGameSceneOpen() {
    SendLog("FirstGameSceneOpen");
}

// The res_count value is the balance at the moment of the call, so the caller decides by its order
// of steps whether the hearts just gained are included.
void GameLogManager::SendGetPowerLog(int32_t getCount, int32_t getType) {
    SendLog("GetPower", {{"get_count", getCount},
                         {"type", getType},
                         {"res_count", Owned(7)},
                         {"ongoing_event", GetActivesListTxt()}});
}

void GameLogManager::ProcessRecover(int32_t stage) {
    SendLog("ProcessRecover", {{"stage", stage}});
}

// As with hearts, res_count is read now: a caller that adds the coins first reports the new
// balance. Item 1 is the coin balance here and in SendUseCoinsLog.
void GameLogManager::SendGetCoinsLog(int32_t count, const std::string& pos) {
    SendLog("GetCoins", {{"get_count", count},
                         {"pos", pos},
                         {"res_count", Owned(1)},
                         {"mode", GetModeForLog()},
                         {"level_id", GetLevelIdForLogWithChallenge()},
                         {"ongoing_event", GetActivesListTxt()},
                         {"control_score", ControlScore()}});
}

void GameLogManager::SendUseCoinsLog(int32_t useCount, int32_t toolId, const std::string& pos) {
    SendLog("UseCoins", {{"use_count", useCount},
                         {"pos", pos},
                         {"res_count", Owned(1)},
                         {"mode", GetModeForLog()},
                         {"level_id", GetLevelIdForLogWithChallenge()},
                         {"tool_id", toolId},
                         {"ongoing_event", GetActivesListTxt()},
                         {"control_score", ControlScore()}});
}

void GameLogManager::SendStartNewGameLog() {
    // A start is reported only with a level in play, since mode and level would otherwise describe
    // no level at all.
    if (!LevelInPlay()) return;
    const UserProxy* user = User();
    SendLog("StartNewGame", {{"level_id", GetLevelIdForLogWithChallenge()},
                             {"mode", GetModeForLog()},
                             {"is_sound_on", user && user->SoundOpened() ? 1 : 0},
                             {"isMusicOn", user && user->MusicOpened() ? 1 : 0},
                             {"isPushOpen", NativeManager::AreNotificationsEnabled() ? "1" : "0"},
                             {"res_heart", GetResHeartValue()},
                             {"control_score", ControlScore()},
                             {"ongoing_event", GetActivesListTxt()}});
}

// Unlike SendLevelStageLog, this sends the event even when no level is current, with a spend_time
// of 0. It also leaves out step and endblock, the vehicle counts that AddStanding adds for
// unfinished levels.
void GameLogManager::SendLevelWinLog() {
    const GamePlayVehicle* level = LevelInPlay();
    LogParams params = {{"level_id", GetLevelIdForLogWithChallenge()},
                        {"mode", GetModeForLog()},
                        {"res_heart", GetResHeartValue()},
                        {"spend_time", level ? level->Duration() : 0.0f}};
    AddUses(params);
    params.emplace_back("control_score", ControlScore());
    params.emplace_back("ongoing_event", GetActivesListTxt());
    SendLog("WinGame", params);
}

namespace {

// Where a level in progress stands: hearts, time, vehicles gone and still in play, boosters used, the
// player's difficulty score and the running events.
void AddStanding(LogParams& params, const GamePlayVehicle& level, int32_t hearts, std::string events) {
    params.emplace_back("res_heart", hearts);
    params.emplace_back("spend_time", level.Duration());
    params.emplace_back("step", level.GetVehicleWhichDriveAway());
    params.emplace_back("endblock", level.GetRemainingVehicleCount());
    AddUses(params);
    params.emplace_back("control_score", ControlScore());
    params.emplace_back("ongoing_event", std::move(events));
}

} // namespace

// Common body of the fail, revive, retry and exit events. A null pos means the event has no such
// key, which differs from sending an empty one; only the revive event passes a position. Hearts
// and running events are worked out here and handed over because AddStanding is a free function
// without access to this object.
void GameLogManager::SendLevelStageLog(const std::string& key, const std::string* pos) {
    const GamePlayVehicle* level = LevelInPlay();
    if (!level) return;
    LogParams params = {{"level_id", GetLevelIdForLogWithChallenge()}, {"mode", GetModeForLog()}};
    if (pos) params.emplace_back("pos", *pos);
    AddStanding(params, *level, GetResHeartValue(), GetActivesListTxt());
    SendLog(key, params);
}

void GameLogManager::SendLevelFailLog() {
    SendLevelStageLog("FailGame");
}

void GameLogManager::SendLevelStageReviveLog(const std::string& pos) {
    SendLevelStageLog("ReviveGame", &pos);
}

void GameLogManager::SendLevelStageRetryLog() {
    SendLevelStageLog("RetryGame");
}

void GameLogManager::SendLevelStageExitLog() {
    SendLevelStageLog("ExitGame");
}

void GameLogManager::SendGetToolsLog(int32_t toolId, int32_t count, const std::string& pos) {
    // Items that are not boosters are left out: coins (1) and hearts (7) fail the test, and have
    // the GetCoins and GetPower events instead.
    if (!IsReportedTool(toolId)) return;
    LogParams params = {{"tool_id", toolId},
                        {"mode", GetModeForLog()},
                        {"level_id", GetLevelIdForLogWithChallenge()},
                        {"get_count", count},
                        {"pos", pos}};
    // The holdings are read at the time of the call, so they reflect the grant only if the caller
    // has already made it.
    AddHoldings(params);
    params.emplace_back("ongoing_event", GetActivesListTxt());
    params.emplace_back("control_score", ControlScore());
    SendLog("GetTools", params);
}

void GameLogManager::SendUseToolsLog(int32_t toolId, int32_t useCount) {
    if (!IsReportedTool(toolId)) return;
    LogParams params = {{"tool_id", toolId},
                        {"level_id", GetLevelIdForLogWithChallenge()},
                        {"mode", GetModeForLog()},
                        {"use_count", useCount}};
    AddHoldings(params);
    params.emplace_back("ongoing_event", GetActivesListTxt());
    params.emplace_back("control_score", ControlScore());
    SendLog("UseTools", params);
}

void GameLogManager::SendDayLoginLog(int32_t day) {
    SendLog("GetDailyBonus", {{"day", day}});
}

void GameLogManager::SendActivityTaskCompleted(const std::string& eventId, int32_t diffLevel, int32_t step,
                                               int32_t rankingOrTaskId) {
    SendLog("EventReached", ActivityParams(eventId, diffLevel, step, rankingOrTaskId));
}

// Shared by EventReached and EventFinished, so the two carry the same keys. Here "mode" holds the
// ranking or task id and not the play mode, and level_id is the main progress even during a daily
// challenge.
LogParams GameLogManager::ActivityParams(const std::string& eventId, int32_t diffLevel, int32_t step,
                                         int32_t rankingOrTaskId) const {
    return {{"pos", eventId},
            {"stage", diffLevel},
            {"level_id", GetLevelIdForLog()},
            {"control_score", ControlScore()},
            {"step", step},
            {"mode", rankingOrTaskId}};
}

void GameLogManager::SendGetPassRewardLog(int32_t rewardMode, int32_t getCount) {
    SendLog("GetPassReward", {{"reward_mode", rewardMode}, {"get_count", getCount}});
}

void GameLogManager::SendDecorateBuild(int32_t useCount, int32_t buildingId, int32_t decorateId) {
    (void)decorateId;
    const UserProxy* user = User();
    // The level is the raw current one, not limited by GetLevelIdForLog. Integer division takes
    // pos from the building id: 12034 is reported with pos 12.
    SendLog("DecorateClick", {{"use_count", useCount},
                              {"level_id", user ? user->CurLevel() : 0},
                              {"tool_id", buildingId},
                              {"pos", buildingId / 1000},
                              {"control_score", ControlScore()},
                              {"ongoing_event", GetActivesListTxt()}});
}

// Joins the two numbers as text with a 0 between them: activity 12 in round 3 gives "1203".
std::string GameLogManager::OpenCardPackType(int32_t activityId, int32_t round) {
    return std::to_string(activityId) + "0" + std::to_string(round);
}

void GameLogManager::SendOpenCardPackLog(int32_t itemID, const std::array<int32_t, 6>& newCardNum,
                                         int32_t startNum) {
    // Without the album proxy the event is still sent, with activity and round taken as 1, no
    // packs opened and all star counts zero.
    const CollectionCardProxy* album = CollectionCardProxy::Instance();
    const UserProxy* user = User();
    const std::array<int32_t, 6> stars = album ? album->GetCardStarNum() : std::array<int32_t, 6>{};
    // The level events' keys, reused: the new cards by star, then the owned cards by star.
    LogParams params = {
        {"stage", itemID},
        {"type", OpenCardPackType(album ? album->ActivityID() : 1, album ? album->GetActivityRound() : 1)},
        {"step", album ? album->GetOpenPackNum(itemID) : 0},
        {"level_id", user ? user->CurLevel() : 0},
        {"control_score", ControlScore()}};
    // The position in this list decides which star count a key carries: newCardNum[0] goes out as
    // use_undo and newCardNum[5] as endblock. Reordering the keys would silently change the
    // meaning of the reports.
    constexpr std::array<const char*, 6> NEW_KEYS = {"use_undo", "use_carcolor", "use_queueshuffle",
                                                     "use_vip",  "revivetimes",  "endblock"};
    for (std::size_t i = 0; i < NEW_KEYS.size(); ++i)
        params.emplace_back(NEW_KEYS[i], newCardNum[i]);
    // Another reused key: in this event "mode" carries startNum.
    params.emplace_back("mode", startNum);
    // The owned counts use the holdings keys in the same way, stars[0] as res_undo up to stars[5]
    // as spend_time. In this event spend_time is therefore a number of cards and not a duration.
    constexpr std::array<const char*, 6> STAR_KEYS = {"res_undo", "res_carcolor", "res_queueshuffle",
                                                      "res_vip",  "res_heart",    "spend_time"};
    for (std::size_t i = 0; i < STAR_KEYS.size(); ++i)
        params.emplace_back(STAR_KEYS[i], stars[i]);
    SendLog("OpenCardPack", params);
}

void GameLogManager::SendPaymentLog(float price) {
    SendLog("Payment", {{"price", price}});
}

void GameLogManager::SendUIButtonClickEvent(const std::string& popupName, const std::string& clickBtnName) {
    SendOwnThenBase("UIButtonClick", {{"popup_des", popupName}, {"button_des", clickBtnName}});
}

void GameLogManager::SendUIPopupEvent(const std::string& popupName) {
    SendOwnThenBase("UIPopup", {{"popup_des", popupName}});
}

// Does what SendLog does without its last step, so clicks and popups do not reach attribution even
// if the log table has a row for them.
void GameLogManager::SendOwnThenBase(const std::string& eventKey, const LogParams& own) {
    Trace(eventKey, own);
    AnalyticsManager::Instance().LogAnalyticsEvent(eventKey, Unwrap(ParseDict2ParamArray(own)));
}

bool GameLogManager::IsReportedTool(int32_t toolId) {
    // The ranges include both ends: 6 and 22 pass, 7 and 21 do not. A new booster id outside them
    // would go unreported in both GetTools and UseTools.
    return (toolId >= 2 && toolId <= 6) || (toolId >= 22 && toolId <= 25) ||
           (toolId >= 30001 && toolId <= 30005);
}

void GameLogManager::SendRvWatchedLog() {
    const UserProxy* user = User();
    // The count is part of the event name: the fifth video looks for WatchRewardedVideo5. Only
    // counts that have a row in the log table are sent, so the table sets the milestones.
    const std::string name = "WatchRewardedVideo" + std::to_string(user ? user->RvAdWatched() : 0);
    if (Listed(name)) SendLog(name);
}

void GameLogManager::SendWinGameLevel(int32_t levelId) {
    const std::string name = "ShowWinGameLevel" + std::to_string(levelId);
    if (Listed(name)) SendLog(name);
}

void GameLogManager::SendWinGameLevelInSeven(int32_t levelId) {
    const UserProxy* user = User();
    // HasBeenRegisteredInDays(7) limits the event to the player's first days; without a player
    // record it is not sent either.
    if (!user || !user->HasBeenRegisteredInDays(7)) return;
    const std::string name = "CPE_7d_maxlevel_" + std::to_string(levelId);
    if (Listed(name)) SendLog(name);
}

void GameLogManager::SendStartTimesEventWhenRegisterTimeLess7days(int32_t count) {
    const UserProxy* user = User();
    if (!user || !user->HasBeenRegisteredInDays(7)) return;
    const char* name = nullptr;
    // Only these exact counts send anything: 40 does, 41 does not. The caller therefore has to
    // call this for each start, as a count that is passed over is not made up later.
    switch (count) {
    case 40:
        name = "CPE_7d_StartTimes_40_20p";
        break;
    case 55:
        name = "CPE_7d_StartTimes_55_15p";
        break;
    case 70:
        name = "CPE_7d_StartTimes_70_12p";
        break;
    case 80:
        name = "CPE_7d_StartTimes_80_10p";
        break;
    default:
        return;
    }
    // The name is not checked against the log table first, so analytics receives it either way,
    // while the attribution call still needs a row.
    SendBaseOnly(name);
    SendGuideAttributionLog(name);
}

void GameLogManager::SendTotalPlayingSecondsInSeven(int64_t seconds1, int64_t seconds2) {
    const UserProxy* user = User();
    if (!user || !user->HasBeenRegisteredInDays(7)) return;
    // Both totals are rounded down to full thousands, and an event goes out only when a new
    // thousand is reached. From 2950 to 3100 the values are 2000 and 3000, so the name ends in
    // 3000; from 900 to 999 both are 0 and nothing is sent. A step across several thousands
    // reports the last one alone: 900 to 3100 gives 3000.
    const int64_t before = seconds1 - seconds1 % 1000;
    const int64_t after = seconds2 - seconds2 % 1000;
    if (after <= before) return;
    const std::string name = "CPE_7d_levelspendtime_" + std::to_string(after);
    if (Listed(name)) SendLog(name);
}

} // namespace merrowin

namespace merrowin {

namespace {

// A purchase reports the raw current level, also past the last main level.
LogParams PurchaseParams(const std::string& productId, float price, std::string events) {
    const UserProxy* user = User();
    // Takes the event list as an argument because this free function cannot call GetActivesListTxt
    // itself.
    return {{"product_id", productId},
            {"price", price},
            {"level_id", user ? user->CurLevel() : 0},
            {"ongoing_event", std::move(events)},
            {"control_score", ControlScore()}};
}

} // namespace

void GameLogManager::SendPurchaseClickLog(const std::string& productId, float price) {
    SendLog("PurchaseClick", PurchaseParams(productId, price, GetActivesListTxt()));
}

void GameLogManager::SendPurchaseSuccessLog(const std::string& productId, float price,
                                            const std::string& transactionId) {
    SendLog("PurchaseSuccess", PurchaseParams(productId, price, GetActivesListTxt()));
    // The revenue goes out under the tokens of a separate "Purchase" row, apart from the event
    // SendLog has just sent. Without that row no payment is tracked, though the purchase is still
    // logged. The transaction id is passed only here.
    if (const Tab_LogParam* row = TableManager::GetLogParamByID("Purchase"))
        AttributionManager::Instance().TrackPayment(row->AttributionGoogle, row->AttributionAmazon,
                                                    row->AttributionIos, price, transactionId);
}

// The total is the stored revenue plus this impression: 1.50 stored and 0.02 earned give 1.52. The
// event must therefore be logged before the impression is added to the player record, or it would
// be counted twice.
LogParams GameLogManager::AdShowParams(const std::string& pos, const std::string& unitId, double revenue,
                                       const std::string& network) const {
    const UserProxy* user = User();
    return {{"pos", pos},
            {"ongoing_event", GetActivesListTxt()},
            {"unit_id", unitId},
            {"ad_revenue", revenue},
            {"total_revenue", (user ? user->GetUserData().totalRevenue : 0.0) + revenue},
            {"source", network},
            {"mode", GetModeForLog()},
            {"level_id", GetLevelIdForLogWithChallenge()}};
}

void GameLogManager::SendAdShowInterLog(const std::string& pos, const std::string& unitId, double revenue,
                                        const std::string& network) {
    SendLog("AdShow_Inter", AdShowParams(pos, unitId, revenue, network));
}

void GameLogManager::SendAdShowRVLog(const std::string& pos, const std::string& unitId, double revenue,
                                     const std::string& network) {
    SendLog("AdShow_Rv", AdShowParams(pos, unitId, revenue, network));
}

void GameLogManager::SendNoRvAdsLog(const std::string& pos) {
    SendLog("NoAdsLoad_Rv", {{"pos", pos}, {"ongoing_event", GetActivesListTxt()}});
}

// Sends exactly the parameters given, without the player, version or campaign values the other
// senders append, and without an attribution event. A caller that needs any of those has to put
// them in itself.
void GameLogManager::LogEventDirect(const std::string& name, const LogParams& params) {
    std::vector<AnalyticsParameterWrapper> own;
    own.reserve(params.size());
    for (const auto& [key, value] : params)
        own.emplace_back(key, value);
    Trace(name, params);
    AnalyticsManager::Instance().LogAnalyticsEvent(name, Unwrap(own));
}

void GameLogManager::SendActivityCompleted(const std::string& eventId, int32_t diffLevel, int32_t step,
                                           int32_t rankingOrTaskId) {
    SendLog("EventFinished", ActivityParams(eventId, diffLevel, step, rankingOrTaskId));
}

} // namespace merrowin
