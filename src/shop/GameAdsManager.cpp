#include "shop/GameAdsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonUtils.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "platform/AdService.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <memory>

namespace merrowin {
namespace {

const Tab_AdControl* AdControlRow() {
    return TableManager::GetAdControlByID(TableHelper::GetADControl(1));
}

GameAdsManager::RuleList ParseRules(const std::string& text, const char* column) {
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ad control: ") + column + " unreadable: " + error.what());
        return {};
    }
}

void SetLevelFromRule(const GameAdsManager::RuleList& rules, int32_t& level) {
    if (auto value = GameAdsManager::RuleValue(rules, 1)) level = *value;
}

bool AdsRemoved() {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->HasPurchasedRemoveAds();
}

int32_t CurLevel() {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr ? user->CurLevel() : 0;
}

// Rewarded ads at these positions do not count against the daily free-reward limit.
bool IsLimitExempt(const std::string& position) {
    return position == "prefab_window_lose" || position == "PlayDailyChallenge" ||
           position == "DailyChallengeLevelReplay";
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void Send(const char* name) {
    GameFacade::Instance().SendNotification(name);
}

void OpenFreeCoins(const char* tag) {
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    int32_t coins = global ? global->RewardvideoFreeCoin : 0;
    ShopManager::OpenRewardWindow(RewardDataWrapper({{ConstDefine::ItemId::Coin, coins}}, false), tag);
}

} // namespace

void GameAdsManager::Reset() {
    mOnRvAdCompletedCallback = {};
    lastNoRvLoadLogTime.reset();
    lastShowInterAdsTime.reset();
    mRvAdReady.SetValue(false);
    rvPlayPos.clear();
    interPos.clear();
    mIsRVPlayed = false;
    taichiDataSaveCount = 0;
    mInterAdsCDConfig = DEFAULT_INTER_CD;
    mInterBannerShowConfig = DEFAULT_BANNER_SHOW;
    mInterInterShowConfig = DEFAULT_INTER_SHOW;
    mSubscribed = false;
    mRvDelay = {};
    mRvDelayLock.reset();
}

int32_t GameAdsManager::DayIndexFromReg() {
    UserProxy* user = UserProxy::Instance();
    int64_t reg = user != nullptr ? user->RegTimeStamp() : 0;
    return static_cast<int32_t>((TimeTool::GetCurTimeStamp() - reg) / 86400 + 1);
}

std::optional<int32_t> GameAdsManager::RuleValue(const RuleList& list, int32_t rule) {
    for (const auto& pair : list)
        if (pair.size() >= 2 && pair[0] == rule) return pair[1];
    return std::nullopt;
}

void GameAdsManager::InitAdsConfig() {
    const Tab_AdControl* row = AdControlRow();
    if (row == nullptr) {
        engine::Log::Error("ad control row " + std::to_string(TableHelper::GetADControl(1)) +
                           " is missing; the built-in ad rules apply");
        return;
    }
    mInterBannerShowConfig = ParseRules(row->BannerAdsShow, "BannerAdsShow");
    mInterInterShowConfig = ParseRules(row->InterAdsShow, "InterAdsShow");
    SetLevelFromRule(mInterInterShowConfig, ConstDefine::AD_ENABLE_LEVEL);
    SetLevelFromRule(mInterBannerShowConfig, ConstDefine::BANNER_ENABLE_LEVEL);
    SetLevelFromRule(ParseRules(row->RvAdsLoad, "RvAdsLoad"), ConstDefine::RV_ENABLE_LEVEL);
    RuleList cd = ParseRules(row->InterAdsCD, "InterAdsCD");
    // A cool-down needs at least one entry; an empty column keeps the built-in table.
    bool usable = false;
    for (const auto& entry : cd)
        usable = usable || entry.size() >= 2;
    mInterAdsCDConfig = usable ? cd : DEFAULT_INTER_CD;
}

void GameAdsManager::InitAdsManager() {
    AdsManager::Instance().InitAdsManager();
}

void GameAdsManager::InitByAuth(bool) {
    Singleton::Init();
    AdsManager& ads = AdsManager::Instance();
    // Listening first: a service that answers a load at once is heard too.
    if (!mSubscribed) {
        mSubscribed = true;
        ads.OnRewardedAdCompleted.Add([this] { OnRvAdCompleted(); });
        ads.OnRewardedAdClicked.Add([this] { GameLogManager::Instance().SendAdClickRVLog(rvPlayPos); });
        ads.OnInterstitialAdClosed.Add([this] { lastShowInterAdsTime = TimeTool::GetCurTimeStamp(); });
        ads.OnInterstitialAdClicked.Add([] {});
        ads.OnRewardedAdLoaded.Add([this](bool ok) { mRvAdReady.SetValue(ok); });
        ads.OnRewardedAdClosed.Add([this] {
            mRvAdReady.SetValue(false);
            lastShowInterAdsTime = TimeTool::GetCurTimeStamp();
        });
        ads.OnAllAdRevenuePaidCallback.Add([this](double revenue) { OnTaichiAdRevenueCallback(revenue); });
    }
    ads.InitAdUnits({}, {}, {});
}

int32_t GameAdsManager::GetInterAdsCd() const {
    const RuleList& table = mInterAdsCDConfig.empty() ? DEFAULT_INTER_CD : mInterAdsCDConfig;
    int32_t seconds = table.back().size() >= 2 ? table.back()[1] : DEFAULT_INTER_CD.back()[1];
    int32_t level = CurLevel();
    for (const auto& entry : table)
        if (entry.size() >= 2 && entry[0] <= level) seconds = entry[1];
    return seconds;
}

bool GameAdsManager::IsOpenBannberFirstSession() const {
    return RuleValue(mInterBannerShowConfig, 2).value_or(0) != 0;
}

bool GameAdsManager::IsOpenInterFirstSession() const {
    return RuleValue(mInterInterShowConfig, 2).value_or(0) != 0;
}

int32_t GameAdsManager::BannerStartShowDayFromReg() const {
    return RuleValue(mInterBannerShowConfig, 3).value_or(-1);
}

int32_t GameAdsManager::InterStartShowDayFromReg() const {
    return RuleValue(mInterInterShowConfig, 3).value_or(-1);
}

bool GameAdsManager::VeryFirstSession() const {
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr) return false;
    const UserData& data = user->GetUserData();
    return data.firstSession && data.regTimeStamp == data.recentlyLoginTimeStamp;
}

void GameAdsManager::ShowInterAds(const std::string& position) {
    interPos = position;
    int32_t cd = GetInterAdsCd();
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr) return;
    if (user->CurLevel() >= ConstDefine::AD_ENABLE_LEVEL && !user->CanInterAdsShow())
        user->SetCanInterAdsShow(true);
    if (InterStartShowDayFromReg() >= DayIndexFromReg()) return;
    const UserData& data = user->GetUserData();
    if (IsOpenInterFirstSession() && (data.firstSession || data.regTimeStamp == data.recentlyLoginTimeStamp))
        return;
    int64_t now = TimeTool::GetCurTimeStamp();
    if (const Tab_AdControl* row = AdControlRow(); row != nullptr && row->InterBanSession.size() >= 2) {
        if (user->LoginTimesToday() <= row->InterBanSession[0] &&
            now - data.recentlyLoginTimeStamp <= row->InterBanSession[1])
            return;
    }
    if (!lastShowInterAdsTime) lastShowInterAdsTime = now;
    if (now - *lastShowInterAdsTime < cd || !user->CanInterAdsShow() || user->HasPurchasedRemoveAds()) return;
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsInterstitialAdReady()) return;
    user->SetInterAdWatched(user->InterAdWatched() + 1);
    lastShowInterAdsTime = now;
    ads.ShowInterstitialAd();
}

bool GameAdsManager::IsRewardedAdReady() {
    return AdsManager::Instance().IsRewardedAdReady();
}

bool GameAdsManager::NoRvAvailable(const std::string& position) {
    if (UIManager* ui = UIManager::TryInstance()) ui->PushMessage(I18N::T("UI_COMMON_ADFAIL"));
    int64_t now = TimeTool::GetCurTimeStamp();
    if (!lastNoRvLoadLogTime || now - *lastNoRvLoadLogTime > NO_RV_LOG_INTERVAL) {
        GameLogManager::Instance().SendNoRvAdsLog(position);
        lastNoRvLoadLogTime = now;
    }
    return false;
}

bool GameAdsManager::ShowRvAds(const std::string& position, std::function<void()> callback) {
    UserProxy* user = UserProxy::Instance();
    if (user != nullptr && user->RvTicketItemNum() > 0 &&
        ItemManager::Instance().ConsumeItem(ConstDefine::ItemId::RVTicket, 1)) {
        rvPlayPos = position;
        mOnRvAdCompletedCallback = std::move(callback);
        OnRvAdCompletedLogic();
        return true;
    }
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardedAdReady()) return NoRvAvailable(position);
    rvPlayPos = position;
    mOnRvAdCompletedCallback = std::move(callback);
    ads.ShowRewardedAd();
    mIsRVPlayed = true;
    return true;
}

bool GameAdsManager::ShowRvAdsDelay(const std::string& position, float delay,
                                    std::function<void()> callback) {
    UserProxy* user = UserProxy::Instance();
    bool ticket = false;
    if (user != nullptr && user->RvTicketItemNum() > 0) {
        // Spent now: a ticket found gone after the delay would leave the player with nothing.
        if (!ItemManager::Instance().ConsumeItem(ConstDefine::ItemId::RVTicket, 1)) return false;
        ticket = true;
    } else if (!AdsManager::Instance().IsRewardedAdReady()) {
        return NoRvAvailable(position);
    }
    if (!ticket) mIsRVPlayed = true;
    rvPlayPos = position;
    mOnRvAdCompletedCallback = std::move(callback);
    mRvDelay = {}; // an earlier delayed video is replaced, and its lock given back
    if (UIManager::TryInstance()) mRvDelayLock = std::make_shared<ScopedTouchLock>();
    mRvDelay = CommonUtils::DelayExec(delay, [this, ticket] {
        mRvDelayLock.reset();
        if (ticket)
            OnRvAdCompletedLogic();
        else
            AdsManager::Instance().ShowRewardedAd();
    });
    return true;
}

bool GameAdsManager::ShowBanner() {
    if (AdsRemoved() || CurLevel() < ConstDefine::BANNER_ENABLE_LEVEL) return false;
    if (BannerStartShowDayFromReg() >= DayIndexFromReg()) return false;
    if (IsOpenBannberFirstSession() && VeryFirstSession()) return false;
    AdsManager::Instance().ShowBannerAd();
    return true;
}

void GameAdsManager::HideBanner() {
    AdsManager::Instance().HideBannerAd();
}

void GameAdsManager::OnRvAdCompleted() {
    if (UserProxy* user = UserProxy::Instance()) {
        user->SetRvAdWatched(user->RvAdWatched() + 1);
        user->SetRvTodayWatched(user->RvTodayWatched() + 1);
        if (!IsLimitExempt(rvPlayPos)) user->SetRvTodayWatchedControl(user->RvTodayWatchedControl() + 1);
    }
    GameLogManager::Instance().SendRvWatchedLog();
    OnRvAdCompletedLogic();
}

void GameAdsManager::OnRvAdCompletedLogic() {
    lastShowInterAdsTime = TimeTool::GetCurTimeStamp();
    const std::string pos = rvPlayPos;
    if (pos == "gamelose")
        Send(NotiName::REVIVE_RV_ADS);
    else if (pos == "dailybonus")
        Send(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
    else if (pos == "DT_passDate")
        Send(NotiName::WATCH_RV_COMPLETE_TO_CALENDAR);
    else if (pos == "luckyspin")
        Send(NotiName::FREE_SPIN_RV);
    else if (pos == "free_coins")
        OpenFreeCoins("prefab_watch_rv");
    else if (pos == "shop_get_coins_rv")
        OpenFreeCoins("shop_get_coins_rv");
    else if (pos == "every_day_rv")
        Send(NotiName::RV_COMPLETED_EVERYDAY);
    else if (pos == "prefab_power_info")
        Send(NotiName::RV_COMPLETED_POWER);
    else if (pos == "prefab_win_game_rv")
        Send(NotiName::RV_COMPLETED_WIN_SPIN);
    else if (EndsWith(pos, "_rv_extra"))
        Send(NotiName::GIVE_REWARD_EXTRA_RV);
    rvPlayPos.clear();
    std::function<void()> callback = std::move(mOnRvAdCompletedCallback);
    mOnRvAdCompletedCallback = {};
    if (callback) callback();
}

void GameAdsManager::OnTaichiAdRevenueCallback(double revenue) {
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr) return;
    user->AddTaichiRevenue(revenue);
    float total = user->TaichiAdsRevenue();
    if (total >= 0.01f) {
        GameLogManager::Instance().LogEventDirect("Total_Ads_Revenue_001",
                                                  {{"value", total}, {"currency", "USD"}});
        user->ClearTaichiRevenue();
    } else if (++taichiDataSaveCount >= TAICHI_SAVE_EVERY) {
        user->SaveTaichiData();
        taichiDataSaveCount = 0;
    }
    user->GetUserData().totalRevenue += revenue;
}

engine::Rect GameAdsManager::GetBannerRectInUI() const {
    const platform::AdService& service = platform::AdService::Instance();
    float d = service.ScreenDensity();
    platform::AdRect layout = AdsManager::Instance().GetBannerLayout();
    if (layout.width <= 0 || layout.height <= 0) return {};
    const engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr || engine->GetScreen().Width() <= 0 || engine->GetScreen().Height() <= 0) return {};
    float screenW = static_cast<float>(engine->GetScreen().Width());
    float screenH = static_cast<float>(engine->GetScreen().Height());
    engine::Rect rect{-ConstDefine::REAL_UI_SCREEN_WIDTH / 2, -ConstDefine::REAL_UI_SCREEN_HEIGHT / 2,
                      d * layout.width / screenW * ConstDefine::REAL_UI_SCREEN_WIDTH,
                      d * layout.height / screenH * ConstDefine::REAL_UI_SCREEN_HEIGHT};
    auto f = [](float v) { return std::to_string(v); };
    engine::Log::Error("bannerrect:" + f(layout.x) + ", " + f(layout.y) + ", " + f(layout.width) + ", " +
                       f(layout.height));
    engine::Log::Error("posX = " + f(layout.x * d) + ", posY = " + f(layout.y * d) +
                       ", width = " + f(layout.width * d) + ", " + f(layout.height * d));
    engine::Log::Error("new banner rect : " + f(rect.x) + ", " + f(rect.y) + ", " + f(rect.width) + ", " +
                       f(rect.height));
    return rect;
}

void GameAdsManager::PurchaseRemoveAds() {
    if (UserProxy* user = UserProxy::Instance()) user->SetHasPurchasedRemoveAds(true);
    Send(NotiName::UPDATE_NOADS_ENTRY);
    HideBanner();
}

void GameAdsManager::PurchaseIceBreakNoAds() {
    ItemManager::Instance().AddItem(ConstDefine::ItemId::IceBreakNoAds, 1);
    Send(NotiName::UPDATE_NOADS_ENTRY);
    HideBanner();
}

} // namespace merrowin
