/*
 * Decides which pop-ups follow a change between main screens and shows them one at a time. Window
 * events record the screen last closed and the one last opened; that pair selects a table row, and
 * the ids in the row become a queue. Ids are taken from the front until a trigger reports success,
 * and the close of that window lets the queue move on. Triggers are bound to ids during Init but
 * test the game state when their turn comes, so an id that is not due is dropped from the current
 * series.
 */
#include "ui/framework/UIOrderedPopupHelper.h"

#include "engine/Log.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/DayLoginManager.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "framework/CommonUtils.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/home/DecorateProxy.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <exception>

namespace merrowin {
namespace {

constexpr const char* NS = "Vantorel.UI.";

// Window names are stored and compared in this prefixed form, which has to equal the UIClassName
// carried by window events. A short name in mId2UIName would not match the closing window, and the
// queue would stay blocked.
std::string Full(const char* shortName) {
    return std::string(NS) + shortName;
}

// Opens a pop-up window by its class name with the open animation; false when the game has no such
// window (its feature is not built) or it fails to open.
bool OpenPopup(const std::string& name) {
    // Looked up first because creating a window of an unknown class throws; a feature without a
    // window then gives a warning instead of an error.
    if (!UIWindowRegistry::Instance().Find(name)) {
        engine::Log::Warning("pop-up queue: no window " + name + "; skipped");
        return false;
    }
    // An exception here would leave FindNextPopup in the middle of its loop. Turned into false, it
    // makes the loop go on to the next id.
    try {
        return UIManager::Instance().OpenUIWindow(name, true, false) != nullptr;
    } catch (const std::exception& error) {
        engine::Log::Error("pop-up queue: " + name + " did not open: " + error.what());
        return false;
    }
}

// A proxy that does not exist counts as not running, so its pop-up is passed over.
template <class P> bool Running() {
    const P* proxy = P::Instance();
    return proxy && proxy->IsRunning();
}
template <class P> bool IconShown() {
    P* proxy = P::Instance();
    return proxy && proxy->IsShowIcon();
}

UserProxy* User() {
    return UserProxy::Instance();
}
// Without a user the level is 1, which keeps level gates such as 10 or 30 shut.
int32_t CurLevel() {
    const UserProxy* user = User();
    return user ? user->CurLevel() : 1;
}
// False without a user as well, so the offer waits until the purchase state is known.
bool NoRemoveAds() {
    const UserProxy* user = User();
    return user && !user->HasPurchasedRemoveAds();
}
// Whole days since the player registered.
int64_t DaysSinceRegistration() {
    // The division drops the remainder: 86399 elapsed gives 0 and 90000 gives 1. It counts full
    // spans from the registration stamp, not changes of date. Without a user the result is 0.
    const UserProxy* user = User();
    return user ? (TimeTool::GetCurTimeStamp() - user->RegTimeStamp()) / 86400 : 0;
}

} // namespace

// These two windows stay out of both the record of the last opened screen and the count of open
// windows. Init does not touch the set, so it is filled once here.
UIOrderedPopupHelper::UIOrderedPopupHelper() {
    excludeUINames = {Full("MainBgView"), Full("MainChromeView")};
}

// May run again: it drops the old handlers, the queue and the bindings before building them anew.
void UIOrderedPopupHelper::Init() {
    Singleton<UIOrderedPopupHelper>::Init();
    // The handlers have to leave the event hub before their ids are forgotten. Otherwise a second
    // Init would add another pair, and one close would be handled twice.
    for (const auto& [event, id] : mHandlers)
        UISystemEvent::RemoveAllUIEvent(event, id);
    mHandlers.clear();
    mNeedPopupUITypes.clear();
    mMustPopupUITypes.clear();
    mTriggerNextCallbackDict.clear();
    mId2UIName.clear();
    mHaveBeenShowCount = 0;
    mIsShowingPopupUIType.clear();
    // Stands until a table row supplies its own Controlnum.
    mMaxShowCountOnce = 3;
    mClosedUILast.clear();
    mOpenedCurrent.clear();
    mWaitingForAd = false;
    Translation = UITranslation::None;
    // Has to follow the clearing of mTriggerNextCallbackDict, since RegisterTriggerCallback keeps
    // a trigger that is already there.
    Register();

    // The opened window is recorded one frame after its enter animation ends. The name is copied
    // into the delayed call, because the window may be gone by then.
    mHandlers.emplace_back(UIEvent::OnCompleteEnterAnim,
                           UISystemEvent::RegisterAllUIEvent(
                               UIEvent::OnCompleteEnterAnim, [this](UIWindowBase* ui, const UIArgs&) {
                                   UIManager* manager = UIManager::TryInstance();
                                   if (!manager || !ui) return;
                                   CommonUtils::DelayFrame(1, [this, name = ui->UIClassName] {
                                       OnUIOpened(name);
                                   }).AddTo(*manager);
                               }));
    // Closing one of these windows is remembered as the start of a screen change; GetTranslation
    // compares against the same names.
    interestedClosedUI = {HOME_PAGE, LEVEL_SCREEN, SHOP, WIN, WIN_DECORATE, WIN_BONUS, DAILY_CHALLENGE};
    mHandlers.emplace_back(UIEvent::OnClose, UISystemEvent::RegisterAllUIEvent(
                                                 UIEvent::OnClose, [this](UIWindowBase* ui, const UIArgs&) {
                                                     if (ui) OnWindowClosing(ui->UIClassName, ui->uiType);
                                                 }));
}

// Remembers the closed screen, then either starts a new series or lets the running one continue.
// Windows of other types do not alter mClosedUILast, so a pop-up closing over the home page does
// not hide which screen the player came from.
void UIOrderedPopupHelper::OnWindowClosing(const std::string& name, UIType type) {
    if (type == UIType::GameUI || type == UIType::Normal) {
        if (std::find(interestedClosedUI.begin(), interestedClosedUI.end(), name) != interestedClosedUI.end())
            mClosedUILast = name;
        // The shop closes over a screen that is still open, so that screen need not play an enter
        // animation. The series is therefore started from here, two frames later, and the usual
        // step to the next pop-up is left out. With neither screen open, the close is handled like
        // any other.
        if (name == SHOP) {
            const UIManager& ui = UIManager::Instance();
            if (ui.GetUI(HOME_PAGE) || ui.GetUI(LEVEL_SCREEN)) {
                StartProcessPopups(2);
                return;
            }
        }
    }
    CloseUITriggerNextPopup(name);
}

// The first trigger for an id wins; an empty one or a later one for the same id is ignored.
void UIOrderedPopupHelper::RegisterTriggerCallback(int32_t popupId, Trigger callback) {
    if (!callback || mTriggerNextCallbackDict.contains(popupId)) return;
    mTriggerNextCallbackDict.emplace(popupId, std::move(callback));
}

// Ids have to be unique: a second call with the same id would replace the window name but keep the
// first trigger. Several ids may share one window.
void UIOrderedPopupHelper::Name(int32_t id, const char* window, Trigger trigger) {
    mId2UIName[id] = Full(window);
    RegisterTriggerCallback(id, std::move(trigger));
}

// With frame at 0 or below the series runs before this returns; otherwise it runs that many frames
// later, provided a manager exists. The guide is checked at the call, not again after the delay.
void UIOrderedPopupHelper::StartProcessPopups(int frame) {
    if (GuideManager::Instance().mGuiding) return;
    // The screen change has to be worked out first, because it fills the queue that FindNextPopup
    // reads.
    const auto series = [this] {
        UITranslated();
        FindNextPopup();
    };
    if (frame <= 0) {
        series();
        return;
    }
    if (UIManager* manager = UIManager::TryInstance()) CommonUtils::DelayFrame(frame, series).AddTo(*manager);
}

// Derives the change from the last closed and last opened screens. Leaving a level for the win
// window gives Game2Win; once the win window has closed and the home page has opened, the same
// test gives Win2Home.
UITranslation UIOrderedPopupHelper::GetTranslation() const {
    const UIManager* ui = UIManager::TryInstance();
    const auto open = [ui](const char* name) { return ui && ui->GetUI(name); };
    const bool winClosed =
        mClosedUILast == WIN || mClosedUILast == WIN_DECORATE || mClosedUILast == WIN_BONUS;
    const bool winOpened =
        mOpenedCurrent == WIN || mOpenedCurrent == WIN_DECORATE || mOpenedCurrent == WIN_BONUS;
    // An empty closed name means that no listed screen has closed since Init, so the home page was
    // reached from loading.
    if (mClosedUILast.empty() && mOpenedCurrent == HOME_PAGE) return UITranslation::Loading2Home;
    if (mClosedUILast == LEVEL_SCREEN && mOpenedCurrent == HOME_PAGE) return UITranslation::Game2Home;
    if (mClosedUILast == LEVEL_SCREEN && winOpened) return UITranslation::Game2Win;
    if (winClosed && mOpenedCurrent == HOME_PAGE) return UITranslation::Win2Home;
    // Shop and daily challenge changes ask which screen is open now instead of which was opened
    // last, since the screen below may have been open all along. For the shop, the home page is
    // tested before the level.
    if (mClosedUILast == SHOP && open(HOME_PAGE)) return UITranslation::Shop2Home;
    if (mClosedUILast == SHOP && open(LEVEL_SCREEN)) return UITranslation::Shop2Game;
    if (mClosedUILast == DAILY_CHALLENGE && open(HOME_PAGE)) return UITranslation::DailyChallenge2Home;
    return UITranslation::None;
}

// Replaces the queue with the pop-ups of the current change. When no change is recognised the old
// queue and its counters stay, so a series under way can continue.
void UIOrderedPopupHelper::UITranslated() {
    Translation = GetTranslation();
    if (Translation == UITranslation::None) return;
    // Cleared before the row is looked up, so a missing row leaves no ids from the previous
    // screen.
    mNeedPopupUITypes.clear();
    // The enum value is itself the row id, so the numbering of UITranslation and the table have to
    // agree.
    const int32_t rowId = static_cast<int32_t>(Translation);
    const Tab_PopupsControl* row = TableManager::GetPopupsControlByID(rowId);
    if (!row) {
        engine::Log::Error("popups_control has no row " + std::to_string(rowId) +
                           "; no pop-ups for this change");
        return;
    }
    if (row->Popupcontrol.empty() && row->PopupcontrolNeed.empty())
        engine::Log::Error("popups_control row " + std::to_string(rowId) + " lists no pop-up ids");
    // The count and its limit belong to one series and start afresh with each recognised change.
    mHaveBeenShowCount = 0;
    mMaxShowCountOnce = row->Controlnum;
    mMustPopupUITypes.clear();
    // Needed ids go in front of the limited ones. With needed {10001} and limited {10501, 10601}
    // the queue is 10001, 10501, 10601, and only the last two count towards Controlnum.
    mNeedPopupUITypes = row->PopupcontrolNeed;
    mNeedPopupUITypes.insert(mNeedPopupUITypes.end(), row->Popupcontrol.begin(), row->Popupcontrol.end());
    mMustPopupUITypes = row->PopupcontrolNeed;
}

// Takes ids from the front until one trigger succeeds, then stops; the close of that window
// resumes the work. Does nothing while the queue is held or a pop-up is still marked as showing.
void UIOrderedPopupHelper::FindNextPopup() {
    if (mHeld || !mIsShowingPopupUIType.empty()) return;
    // No offer over a playing ad: the series goes on in the frame after it has closed.
    if (!mNeedPopupUITypes.empty() && AdsManager::Instance().IsPlayingAd()) {
        // One delayed call is enough. Without this flag each further call during the ad would add
        // another one, and they would all resume together.
        if (mWaitingForAd) return;
        UIManager* manager = UIManager::TryInstance();
        if (!manager) return;
        mWaitingForAd = true;
        // The flag is lowered before the retry, so that the retry can schedule the next frame if
        // the ad is still playing.
        CommonUtils::DelayFrame(1, [this] {
            mWaitingForAd = false;
            FindNextPopup();
        }).AddTo(*manager);
        return;
    }
    while (!mNeedPopupUITypes.empty()) {
        const int32_t id = mNeedPopupUITypes.front();
        // Removed before it is tested, so an id that is not due is not tried again in this series,
        // and a nested call from the trigger does not meet it again.
        mNeedPopupUITypes.erase(mNeedPopupUITypes.begin());
        const Tab_PopupsId* row = TableManager::GetPopupsIdByID(id);
        const auto name = mId2UIName.find(id);
        if (!row || name == mId2UIName.end()) continue;
        UserProxy* user = User();
        // The cooldown belongs to the id, not to the window: two ids that open the same window
        // wait separately.
        if (user && user->GetUserData().popupInfoList.IsInCooldown(id, row->Cooldown)) continue;
        const auto trigger = mTriggerNextCallbackDict.find(id);
        if (trigger == mTriggerNextCallbackDict.end() || !trigger->second) continue;
        // The trigger may open windows whose events call back in here: it works on a copy.
        const Trigger due = trigger->second;
        if (!due()) continue;
        // Needed ids do not use up the limit. With Controlnum 3, one needed and three limited
        // pop-ups can be shown.
        if (std::find(mMustPopupUITypes.begin(), mMustPopupUITypes.end(), id) == mMustPopupUITypes.end())
            ++mHaveBeenShowCount;
        // Set only after the trigger has succeeded. It blocks further pop-ups until a window of
        // this name closes.
        mIsShowingPopupUIType = name->second;
        if ((user = User())) user->GetUserData().popupInfoList.RecordTimeStamp(id);
        // Drops other ids for the same window. After 10101 has shown GiftRemoveAdsView, a queued
        // 10102 is removed and the window does not come up twice in one series.
        RemoveFromNeedList(name->second);
        return;
    }
}

// Runs for windows that were not opened by the queue too: one the player has just closed is taken
// out of the remaining ids.
void UIOrderedPopupHelper::CloseUITriggerNextPopup(const std::string& windowName) {
    RemoveFromNeedList(windowName);
    if (windowName == mIsShowingPopupUIType) mIsShowingPopupUIType.clear();
    if (mNeedPopupUITypes.empty()) return;
    // The limit is tested at a close, not while searching. With Controlnum 3, the close after the
    // third counted pop-up empties the queue.
    if (mHaveBeenShowCount >= mMaxShowCountOnce) {
        mNeedPopupUITypes.clear();
        return;
    }
    const UIManager* ui = UIManager::TryInstance();
    if (!ui) return;
    // Goes on only if the closing window is on top and exactly one window outside the excluded
    // names is counted as open, so nothing appears over a stack of other windows. A balloon race
    // that is giving out rewards also holds the queue back.
    const BalloonRaceActivityProxy* balloon = BalloonRaceActivityProxy::Instance();
    if (ui->IsTop(windowName) && ui->GetOpenedUICountExclude(excludeUINames) == 1 &&
        !(balloon && balloon->IsRwarding))
        FindNextPopup();
}

// Ids without a known name are kept here; FindNextPopup skips them when their turn comes.
void UIOrderedPopupHelper::RemoveFromNeedList(const std::string& handleWindowName) {
    std::erase_if(mNeedPopupUITypes, [&](int32_t id) {
        const auto name = mId2UIName.find(id);
        return name != mId2UIName.end() && name->second == handleWindowName;
    });
}

// Without this filter the background or tab bar could take the place of the home page as the last
// opened window, and GetTranslation would not recognise the change.
void UIOrderedPopupHelper::OnUIOpened(const std::string& uiName) {
    if (!excludeUINames.contains(uiName)) mOpenedCurrent = uiName;
}

// Binds each table id to its window and trigger. The order of the calls has no effect on what is
// shown first; that comes from the table row. A trigger returns true only when the queue should
// stop and wait for its window.
void UIOrderedPopupHelper::Register() {
    // Opens the window once the conditions hold.
    const auto when = [](const char* window, std::function<bool()> due) {
        // The condition is tested before the open, so a false one has no effect on the screen.
        // Triggers that must also store a flag or do other work are written out in full instead.
        return [name = Full(window), due = std::move(due)] { return due() && OpenPopup(name); };
    };

    Name(10001, "DayLoginView",
         when("DayLoginView", [] { return DayLoginManager::Instance().CheckDayLogin(); }));
    // The day of registration counts as day 1. With a banner start day of 3, two full days give 3,
    // which is not above 3; the offer becomes due after three.
    Name(10101, "GiftRemoveAdsView", when("GiftRemoveAdsView", [] {
             const DailyChallengeProxy* challenge = DailyChallengeProxy::Instance();
             return CurLevel() >= 30 && NoRemoveAds() && Running<GiftRemoveAdsProxy>() &&
                    DaysSinceRegistration() + 1 > GameAdsManager::Instance().BannerStartShowDayFromReg() &&
                    !(challenge && challenge->startLevel);
         }));
    // Due when exactly one interstitial has been watched, with the same day rule as 10101 written
    // the other way round.
    Name(10102, "GiftRemoveAdsView", [] {
        GiftRemoveAdsProxy* gift = GiftRemoveAdsProxy::Instance();
        const UserProxy* user = User();
        if (!gift || !user || !NoRemoveAds() || user->InterAdWatched() != 1 || !gift->IsRunning() ||
            gift->HasPopupUp() ||
            DaysSinceRegistration() + 1 <= GameAdsManager::Instance().BannerStartShowDayFromReg())
            return false;
        // Set before the open, unlike the welcome flags below, so the attempt itself is what gets
        // recorded.
        gift->SetPopupUpFlag();
        return OpenPopup(Full("GiftRemoveAdsView"));
    });
    Name(10801, "PassNewBuyView", when("PassNewBuyView", [] {
             PassProxy* pass = PassProxy::Instance();
             return pass && pass->IsRunning() && !pass->IsGoldPassUnlock();
         }));
    Name(10802, "PassNewWelcomeView", [] {
        PassProxy* pass = PassProxy::Instance();
        // The open is the last operand, so it runs only when the other tests pass. The flag after
        // it is stored only if the window came up, and a failed open can be tried again in a later
        // series.
        if (!pass || !pass->IsRunning() || pass->IsWelcomePopup() || !OpenPopup(Full("PassNewWelcomeView")))
            return false;
        pass->UpdateWelcomeFlag();
        return true;
    });
    // The two rating ids cover level 5 exactly and levels from 21 up. Levels 6 to 20 match
    // neither, and PopRate rules out both.
    Name(10301, "RateUsView", when("RateUsView", [] {
             const UserProxy* user = User();
             return user && user->CurLevel() == 5 && !user->PopRate();
         }));
    Name(10302, "RateUsView", when("RateUsView", [] {
             const UserProxy* user = User();
             return user && user->CurLevel() > 20 && !user->PopRate();
         }));
    Name(10401, "WatchRvView", when("WatchRvView", [] {
             const UserProxy* user = User();
             // A negative limit means no limit. With a limit of 3, the controlled count may be 0
             // to 2; the separate cap of 4 on RvTodayWatched applies in either case.
             const int32_t limit = TableHelper::GetFreeRewardRvLimit();
             return user && user->RvTodayWatched() <= 4 && GameAdsManager::Instance().IsRewardedAdReady() &&
                    (limit < 0 || user->RvTodayWatchedControl() < limit);
         }));
    Name(10501, "WheelView", when("WheelView", [] {
             const LuckySpinProxy* spin = LuckySpinProxy::Instance();
             return CurLevel() >= UnlockHelper::GetUnlockLevel("lucky_spin") && spin && spin->IsSpinAble();
         }));
    Name(10601, "PiggyBankView", [] {
        PiggyBankProxy* piggy = PiggyBankProxy::Instance();
        if (!piggy || !piggy->IsUnlock() || !piggy->IsFull()) return false;
        piggy->RefreshPreFull();
        return OpenPopup(Full("PiggyBankView"));
    });
    Name(30001, "LimitGiftView", when("LimitGiftView", Running<LimitGiftActivityProxy>));
    Name(30101, "GiftPickOneView", when("GiftPickOneView", Running<PickOneActivityProxy>));
    Name(30201, "OnePlusOneView", when("OnePlusOneView", Running<OnePlusOneActivityProxy>));
    Name(30301, "FlowerCrazeView", when("FlowerCrazeView", Running<FlowerCrazeProxy>));
    Name(30401, "UIDailyOfferView", when("UIDailyOfferView", Running<DailyOfferProxy>));
    Name(40001, "UIRiseUpView", [] {
        RiseUpProxy* rise = RiseUpProxy::Instance();
        if (!UnlockHelper::IsRiseUpUnlock() || !rise || !rise->IsShowIcon() || !rise->IsNeedPopupAtFirst() ||
            !OpenPopup(Full("UIRiseUpView")))
            return false;
        rise->SetPopupOnceFlag();
        return true;
    });
    // Unlike 40001 this stores no flag: it is due whenever at least two rewards wait to be
    // claimed, and the cooldown spaces the repeats.
    Name(40002, "UIRiseUpView", when("UIRiseUpView", [] {
             RiseUpProxy* rise = RiseUpProxy::Instance();
             return UnlockHelper::IsRiseUpUnlock() && rise && rise->IsShowIcon() &&
                    rise->GetRewardsCountToClaim() >= 2;
         }));
    Name(40102, "WinStreakView", when("WinStreakView", [] {
             WinStreakProxy* streak = WinStreakProxy::Instance();
             return streak && streak->IsShowIcon() && UnlockHelper::IsWinStreakUnlock() &&
                    streak->HasRewardsToClaim();
         }));
    // Due when the current streak is below the last one, for example 0 after 4.
    Name(40103, "WinStreakView", when("WinStreakView", [] {
             WinStreakProxy* streak = WinStreakProxy::Instance();
             return streak && streak->IsShowIcon() && UnlockHelper::IsWinStreakUnlock() &&
                    streak->CurWinStreakCount() < streak->GetLastWinStreak();
         }));
    // The balloon race's four pop-ups are its own.
    for (const auto& [id, window] : {std::pair{BalloonRacePopups::SIGN_UP, "UIBalloonRaceSignupView"},
                                     {BalloonRacePopups::RUNNING, "UIBalloonRaceView"},
                                     {BalloonRacePopups::SETTLEMENT, "UIBalloonRaceView"},
                                     {BalloonRacePopups::AUTO_SIGN_UP, "UIBalloonRaceView"}}) {
        // The trigger outlives this loop, so it keeps its own copy of the id.
        const int32_t popupId = id;
        Name(popupId, window, [popupId] { return BalloonRacePopups::Show(popupId); });
    }
    // Fetches the proxy at each test. A pointer taken here would be fixed at registration, when
    // the proxy may not exist yet.
    const auto trophy = [] { return TrophyRushActivityProxy::Instance(); };
    Name(40301, "TrophyRushSignUpView",
         when("TrophyRushSignUpView", [trophy] { return trophy() && trophy()->WaitingSignUp(); }));
    Name(40302, "TrophyRushView",
         when("TrophyRushView", [trophy] { return trophy() && trophy()->IsRunning(); }));
    Name(40303, "TrophyRushRewardView",
         when("TrophyRushRewardView", [trophy] { return trophy() && trophy()->WaitingSettlement(); }));
    // Due only at the unlock level itself. With an unlock level of 20, level 20 gets this window
    // and level 21 can get 10703.
    Name(10701, "DecorateUnlockView", [] {
        const DecorateProxy* decorate = DecorateProxy::Instance();
        if (!decorate || !decorate->IsInDecorate() || !decorate->IsRunning() ||
            CurLevel() != UnlockHelper::GetDecorateUnlockLevel() || !OpenPopup(Full("DecorateUnlockView")))
            return false;
        // Whichever win window led here goes, so closing the unlock window fades no background under it.
        UIManager::Instance().CloseUIWindow(std::string_view(WIN_DECORATE), false);
        // Closing by name does nothing when no such window is open, so both win windows can be
        // closed without asking which one is there.
        UIManager::Instance().CloseUIWindow(std::string_view(WIN), false);
        return true;
    });
    Name(10702, "DecorateEndView", when("DecorateEndView", [] {
             DecorateProxy* decorate = DecorateProxy::Instance();
             return decorate && decorate->IsInDecorate() && decorate->IsClosed() &&
                    decorate->NeedShowEndPopup();
         }));
    // Opens nothing itself: the home page leaves for the decoration screen.
    Name(10703, "DecorateUIView", [] {
        const DecorateProxy* decorate = DecorateProxy::Instance();
        if (!decorate || !decorate->IsInDecorate() || !decorate->IsRunning() ||
            UnlockHelper::GetDecorateUnlockLevel() >= CurLevel() || decorate->RemainingStarCount() < 10)
            return false;
        // True is returned after this although no window was opened here. DecorateUIView is then
        // marked as showing, and the queue waits until a window of that name closes.
        GameFacade::Instance().SendNotification(NotiName::CLOSE_HOME_TO_DECORATE);
        return true;
    });
    Name(11001, "EveryDayRvView", when("EveryDayRvView", [] {
             const EveryDayRvProxy* rv = EveryDayRvProxy::Instance();
             return CurLevel() >= 10 && rv && rv->ShowToday() && !rv->Completed();
         }));
    Name(12001, "UIPrivilegeView", when("UIPrivilegeView", [] {
             const UserProxy* user = User();
             return UnlockHelper::IsPrivilegeUnlocked() && user &&
                    user->CurLevel() >= UnlockHelper::GetPrivilegeUnlockLevel() + 1 &&
                    user->IsPrivilegeExpired();
         }));
    Name(12002, "ChapRewardUI", [] {
        UserProxy* user = User();
        // One key serves both the check and the save, so a change of day in between cannot mark a
        // different day as claimed.
        const std::string today = TimeTool::GetTodayKey();
        if (!UnlockHelper::IsPrivilegeUnlocked() || !user || user->IsPrivilegeExpired() ||
            user->IsClaimedPrivilegeTodayRewards(today))
            return false;
        ItemList items;
        // The amount comes as text from configuration. Text that does not parse costs only this
        // pop-up: the error is logged and the search moves to the next id.
        try {
            items = StringTool::ParseItemList(user->GetPrivilegeDailyCoins());
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("globalconfig VipDailyCoins: ") + error.what() +
                               "; no daily VIP reward");
            return false;
        }
        RewardDataWrapper reward(items, false);
        reward.showVipFlag = true;
        reward.extraInfo = I18N::T("UI_VIP_COLLECT_DES1");
        // The day is marked as claimed only once the reward window has been shown; a failed show
        // leaves the reward open for a later try.
        if (!ChapRewardUI::Show(reward, "prefab_privilege_daily_reward")) return false;
        user->SavePrivilegeTodayRewardsFlag(today);
        return true;
    });
    Name(40401, "UIKeyChallengeWelcome", [] {
        KeyChallengeProxy* key = KeyChallengeProxy::Instance();
        if (!key || !key->IsRunning() || !key->NeedShowWelcome() || !OpenPopup(Full("UIKeyChallengeWelcome")))
            return false;
        key->UpdateWelcomeFlag();
        return true;
    });
    const auto temple = [] { return TempleGoldProxy::Instance(); };
    Name(40501, "UITempleGoldSignupView", [temple] {
        TempleGoldProxy* gold = temple();
        if (!gold || !gold->IsRunning() || !gold->IsNeedPopupWelcomeAtFirst() ||
            !OpenPopup(Full("UITempleGoldSignupView")))
            return false;
        gold->UpdateWelcomeFlag();
        return true;
    });
    Name(40502, "UITempleGoldSignupView", when("UITempleGoldSignupView", [temple] {
             return temple() && temple()->IsRunning() && !temple()->IsSignUp();
         }));
    // Covers two moments: something has been collected during the run, or the event is complete
    // and its reward is still unclaimed.
    Name(40503, "UITempleGoldView", when("UITempleGoldView", [temple] {
             TempleGoldProxy* gold = temple();
             return gold && ((gold->IsRunning() && gold->HasCollected()) ||
                             (gold->IsCompleted() && !gold->IsRewardClaimed()));
         }));
    Name(40504, "UITempleGoldView", [temple] {
        TempleGoldProxy* gold = temple();
        if (!gold || !gold->IsRunning() || !gold->IsFailed() || !gold->NeedShowFailed() ||
            !OpenPopup(Full("UITempleGoldView")))
            return false;
        gold->UpdateShowFailed();
        return true;
    });
    // True for as long as the player stays on level 5. No flag is stored, so the table cooldown is
    // what keeps it from coming up in each series.
    Name(10901, "LockKeyChallengeView", when("LockKeyChallengeView", [] { return CurLevel() == 5; }));
    const auto levelRace = [] { return LevelRaceActivityProxy::Instance(); };
    Name(40601, "UILevelRaceSignUpView", when("UILevelRaceSignUpView", [levelRace] {
             return UnlockHelper::IsLevelRaceUnlock() && levelRace() && levelRace()->WaitingSignUp();
         }));
    Name(40602, "UILevelRaceView", when("UILevelRaceView", [levelRace] {
             return UnlockHelper::IsLevelRaceUnlock() && levelRace() && levelRace()->IsRunning();
         }));
    // Also valid while the race waits for settlement, but only once some player has reached the
    // target.
    Name(40603, "UILevelRaceView", when("UILevelRaceView", [levelRace] {
             const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
             return UnlockHelper::IsLevelRaceUnlock() && levelRace() &&
                    (levelRace()->IsRunning() || levelRace()->WaitingSettlement()) && server &&
                    server->IsHavePlayerReachedTarget();
         }));
    Name(40701, "UIPassengerClubWelcome", [] {
        PassengerClubProxy* club = PassengerClubProxy::Instance();
        if (!club || !club->IsRunning() || !club->NeedShowWelcome() ||
            !OpenPopup(Full("UIPassengerClubWelcome")))
            return false;
        club->UpdateWelcomeFlag();
        return true;
    });
    Name(30601, "EndlessSaleView", when("EndlessSaleView", [] {
             return UnlockHelper::IsEndlessSaleUnlock() && Running<EndlessSaleProxy>();
         }));
    Name(30701, "GiftIceBreakNoAdsView", when("GiftIceBreakNoAdsView", [] {
             return UnlockHelper::IsIceBreakNoAdsUnlock() && Running<GiftIceBreakNoAdsProxy>() &&
                    NoRemoveAds();
         }));
    Name(40801, "HiddenTreasureView", [] {
        HiddenTreasureProxy* hidden = HiddenTreasureProxy::Instance();
        if (!hidden || !hidden->IsRunning() || !hidden->NeedShowWelcome ||
            !OpenPopup(Full("HiddenTreasureView")))
            return false;
        hidden->UpdateWelcomeFlag();
        return true;
    });
    // The same window as the welcome pop-up 40801, so if both are queued, showing one removes the
    // other. Needs at least 10 from GetHoe.
    Name(40802, "HiddenTreasureView", when("HiddenTreasureView", [] {
             const HiddenTreasureProxy* hidden = HiddenTreasureProxy::Instance();
             return UnlockHelper::IsHiddenTreasureUnlock() && hidden && hidden->IsRunning() &&
                    hidden->GetHoe() >= 10;
         }));
    const auto space = [] { return SpaceTreasureProxy::Instance(); };
    Name(40901, "SpaceTreasureView", when("SpaceTreasureView", [space] {
             return space() && space()->IsRunning() && UnlockHelper::IsSpaceTreasureUnlock();
         }));
    Name(40902, "SpaceTreasureView", when("SpaceTreasureView", [space] {
             return space() && space()->IsShowIcon() && UnlockHelper::IsSpaceTreasureUnlock() &&
                    space()->GetLevelId() < space()->GetAchieveLevel();
         }));
    Name(40903, "SpaceTreasureView", when("SpaceTreasureView", [space] {
             return space() && space()->IsShowIcon() && UnlockHelper::IsSpaceTreasureUnlock() &&
                    space()->GetDropWinStreak() > 0 && space()->GetCurrentCachedWinStreak() == -1;
         }));
    const auto mover = [] { return SuperMoverActivityProxy::Instance(); };
    Name(41001, "SuperMoverSignUpView", when("SuperMoverSignUpView", [mover] {
             return mover() && mover()->WaitingSignUp() && !mover()->IsSignedUp() &&
                    UnlockHelper::IsSuperMoverUnlock();
         }));
    Name(41002, "SuperMoverView", when("SuperMoverView", [mover] {
             return mover() && mover()->IsRunning() && mover()->IsSignedUp() &&
                    UnlockHelper::IsSuperMoverUnlock();
         }));
    Name(41003, "SuperMoverRewardView", when("SuperMoverRewardView", [mover] {
             return mover() && mover()->WaitingSettlement() && UnlockHelper::IsSuperMoverUnlock() &&
                    mover()->IsSignedUp();
         }));
    // Shared by two ids with the same window. Each keeps its own cooldown and its own place in the
    // table rows, but once one is shown the other leaves the queue.
    const auto jungleSignUp = [] {
        JungleAdventureProxy* jungle = JungleAdventureProxy::Instance();
        return jungle && jungle->IsRunning() && !jungle->IsSignUp() && jungle->IsUnlock();
    };
    const auto jungleProgress = [] {
        const JungleAdventureProxy* jungle = JungleAdventureProxy::Instance();
        return jungle && jungle->IsRunning() && jungle->NeedAnimation() &&
               UnlockHelper::IsJungleAdventureUnlock() && jungle->IsSignUp();
    };
    Name(41101, "JungleAdventureSignUpView", when("JungleAdventureSignUpView", jungleSignUp));
    Name(41102, "JungleAdventureSignUpView", when("JungleAdventureSignUpView", jungleSignUp));
    Name(41103, "JungleAdventureView", when("JungleAdventureView", jungleProgress));
    Name(41104, "JungleAdventureView", when("JungleAdventureView", jungleProgress));
    Name(30801, "FestivalSaleView", when("FestivalSaleView", [] {
             FestivalSaleActivityProxy* festival = FestivalSaleActivityProxy::Instance();
             return festival && festival->IsRunning() && festival->IsUnlock();
         }));
    // Due when a streak worth restoring has been lost: with a first step of 3, a last streak of 5
    // and a current one of 0 qualify, while a last streak of 2 does not.
    Name(12101, "WinningStreakRestore", when("WinningStreakRestore", [] {
             const WinningStreakProxy* streak = WinningStreakProxy::Instance();
             const UserProxy* user = User();
             if (!streak || !user || !streak->IsUnlock()) return false;
             const auto& vo = user->GetUserData().winningStreakVo;
             return vo.lastWinningStreakNumber >= streak->WinningStreakStep1 && vo.winningStreakNumber <= 0;
         }));
}

} // namespace merrowin
