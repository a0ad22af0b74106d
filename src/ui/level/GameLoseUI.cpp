/*
 * Runs the window that offers a revive after a lost level and, opened from pause, asks whether to
 * leave or replay. OnRefresh reads the record it is given, sets target, fills mWarningQueue with
 * pages and shows the first. Close, leave and replay go through DoContinueClose, which slides in
 * one queued page per press and runs the button's own action once the queue is empty; the revive
 * buttons end in GrantRevive instead. IsMode depends on mPlayParam, so that has to be set or
 * cleared before the mode is asked for. The mediator connects the buttons and passes purchase,
 * offer and one-second notifications to the window.
 */
#include "ui/level/GameLoseUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushPlayerItem.h"
#include "framework/AssetLoader.h"
#include "framework/EventManager.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/FreeParkLimit.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameLogManager.h"
#include "services/GameVibration.h"
#include "shell/Commands.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/OfferRules.h"
#include "shop/PowerInfoView.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameEndBundle.h"
#include "ui/level/GameLose2View.h"
#include "ui/level/GameLoseBoardPeek.h"
#include "ui/level/GameLoseCarouselPages.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"
#include "ui/level/LoseBundleContent.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin {
namespace {

// Serves both as the position the revive video is asked for under and as the place logged when
// coins pay for a revive that is not a timer one.
constexpr const char* RV_POS = "prefab_window_lose";
constexpr int32_t REVIVE_ITEM = 15;
constexpr int32_t RV_TICKET_ITEM = 6;
// Inclusive: the free revive can still be offered at level 10, not at 11.
constexpr int32_t FREE_REVIVE_MAX_LEVEL = 10;
constexpr const char* BUNDLE_4 = "bundle_4";

// Page objects by page, in the order the template lists them.
constexpr std::pair<GameLosePage, const char*> PAGE_PATHS[] = {
    {GameLosePage::LoseNormal, "uiRoot/pages/loseNormalUI"},
    {GameLosePage::LoseBombExplode, "uiRoot/pages/loseBombExplodeUI"},
    {GameLosePage::LoseTimeOut, "uiRoot/pages/loseTimeOut"},
    {GameLosePage::AskLeaveGamePlay, "uiRoot/pages/askLeaveGamePlayView"},
    {GameLosePage::AskReplay, "uiRoot/pages/askReplayView"},
    {GameLosePage::PowerFreeWarning, "uiRoot/pages/powerFreeWarning"},
    {GameLosePage::AskLeaveDailyChallenge, "uiRoot/pages/askLeaveDailyChallengeGamePlayView"},
    {GameLosePage::ActivityTips, "uiRoot/pages/activityTips"},
    {GameLosePage::TrophyRushTips, "uiRoot/pages/trophyRushTips"},
    {GameLosePage::TempleGoldLoseTips, "uiRoot/pages/templeGoldLoseTips"},
    {GameLosePage::JungleAdventureLoseTips, "uiRoot/pages/jungleAdventureLoseTips"},
    {GameLosePage::WinningStreakTips, "uiRoot/pages/winningStreakTips"},
};

// Null is allowed, so results of PageObject can be passed straight in.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T> void SetShown(const engine::WeakRef<T>& ref, bool shown) {
    if (T* component = ref.Get()) component->GetGameObject().SetActive(shown);
}
// For a reference to a game object this overload and the template match equally well, and the
// language then prefers the one that is not a template. The template handles components, whose
// object has to be fetched first.
void SetShown(const engine::WeakRef<engine::GameObject>& ref, bool shown) {
    SetShown(ref.Get(), shown);
}
void SetText(const engine::WeakRef<engine::FontText>& ref, const std::string& text) {
    if (engine::FontText* component = ref.Get()) component->SetText(text);
}

// Guards OnRefresh. A loss type added here also needs its case in PositionOf, PriceLadder and the
// switch of OnRefresh, which throw for a type they don't list.
bool IsKnownLoseType(LevelLoseType loseType) {
    return loseType == LevelLoseType::Normal || loseType == LevelLoseType::AmbulanceDead ||
           loseType == LevelLoseType::OutOfTimer;
}

// Being noreturn, it lets PositionOf and PriceLadder end on this call without a return value.
[[noreturn]] void UnknownLoseType(LevelLoseType loseType) {
    throw std::invalid_argument("lose type " + std::to_string(static_cast<int32_t>(loseType)) + " need todo");
}

// How a revive was paid, by the loss it ends: the analytics position names.
struct RevivePositions {
    const char* normal;
    const char* ambulance;
    const char* timer;
};
constexpr RevivePositions COIN_POS{"coin", "am_coin", "racing_coin"};
constexpr RevivePositions VIDEO_POS{"rv", "am_rv", "racing_rv"};
constexpr RevivePositions BUNDLE_POS{"lose_bundle_purchase", "am_lose_bundle_purchase",
                                     "racing_lose_bundle_purchase"};

// The loss picks the name and the caller's table picks the means of payment: a video after
// AmbulanceDead gives "am_rv", coins after OutOfTimer give "racing_coin".
const char* PositionOf(const RevivePositions& positions, LevelLoseType loseType) {
    switch (loseType) {
    case LevelLoseType::Normal:
        return positions.normal;
    case LevelLoseType::AmbulanceDead:
        return positions.ambulance;
    case LevelLoseType::OutOfTimer:
        return positions.timer;
    }
    UnknownLoseType(loseType);
}

// The price belongs to the item table, not to the global config the other losses use. A missing
// row counts as price 0.
int32_t TimerRevivePrice() {
    const Tab_Item* item = TableManager::GetItemByID(GameLoseUI::TIMER_REVIVE_ITEM);
    return item ? TableHelper::GetItemPrice(*item) : 0;
}

} // namespace

// Returns a reference to one static function that all windows share, so assigning to it replaces
// the video player for OnVideoRevive and for the daily replay alike. The default passes the call
// on to GameAdsManager, and `done` is what grants the reward.
GameLoseUI::RvPlayer& GameLoseUI::RvAdsPlayer() {
    static RvPlayer player = [](const std::string& pos, std::function<void()> done) {
        return GameAdsManager::Instance().ShowRvAds(pos, std::move(done));
    };
    return player;
}

// Runs before any refresh can show a page, as the other methods reach the window's parts through
// the references stored here. The paths must match the prefab's hierarchy.
void GameLoseUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    txtTitle = &Child<engine::FontText>("uiRoot/titleBg/txtTitle");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnContinueNormal = &Child<engine::Image>("uiRoot/buttons/btnContinueNormal");
    txtRevivalPrice = &Child<engine::FontText>("uiRoot/buttons/btnContinueNormal/txtRevivalPrice");
    pairGroup = &Child("uiRoot/buttons/pair");
    btnContinueNormal2 = &Child<engine::Image>("uiRoot/buttons/pair/btnContinueNormal2");
    txtRevivalPrice2 = &Child<engine::FontText>("uiRoot/buttons/pair/btnContinueNormal2/txtRevivalPrice2");
    btnRvContinue = &Child<engine::Image>("uiRoot/buttons/pair/btnRvContinue");
    RvButtonState::On(btnRvContinue->GetGameObject());
    rvTicket = &Child("uiRoot/buttons/pair/btnRvContinue/rvTicket");
    rvIcon = &Child("uiRoot/buttons/pair/btnRvContinue/rvIcon");
    btnContinueFree = &Child<engine::Image>("uiRoot/buttons/btnContinueFree");
    btnReplay = &Child<engine::Image>("uiRoot/buttons/btnReplay");
    rvTicket2 = &Child("uiRoot/buttons/btnReplay/rvTicket");
    rvIcon2 = &Child("uiRoot/buttons/btnReplay/rvIcon");
    btnLeave = &Child<engine::Image>("uiRoot/buttons/btnLeave");
    holdToSeeText = &Child("uiRoot/holdToSeeText");
    btnGiveUp = &Child<engine::Image>("uiRoot/pages/loseNormalUI/btnGiveUp");
    powerDel = &Child("uiRoot/pages/loseNormalUI/powerDel");
    powerFreeLimit = &Child("uiRoot/pages/loseNormalUI/powerFreeLimit");
    normalShow = &Child("uiRoot/pages/loseNormalUI/normalShow");
    parkingShow = &Child("uiRoot/pages/loseNormalUI/parkingShow");
    txtSeconds = &Child<engine::FontText>("uiRoot/pages/loseTimeOut/frame/txtSeconds");
    contentText = &Child<engine::FontText>("uiRoot/pages/askLeaveDailyChallengeGamePlayView/contentText");
    const std::string rows = "uiRoot/pages/activityTips/frame/rows/";
    imageWinStreakIcon = &Child(rows + "winStreak");
    txtWinStreak = &Child<engine::FontText>(rows + "winStreak/txtWinStreak");
    imageKeyChallenge = &Child(rows + "keyChallenge");
    txtKeyCollected = &Child<engine::FontText>(rows + "keyChallenge/txtKeyCollected");
    imagePassengerClub = &Child(rows + "passengerClubRow");
    passengerClub = &Child<engine::Image>(rows + "passengerClubRow/passengerClub");
    txtPassengerCollected = &Child<engine::FontText>(rows + "passengerClubRow/txtPassengerCollected");
    spaceTreasure = &Child(rows + "spaceTreasure");
    txtSpaceTreasure = &Child<engine::FontText>(rows + "spaceTreasure/txtSpaceTreasure");
    superMover = &Child(rows + "superMover");
    txtSuperMover = &Child<engine::FontText>(rows + "superMover/txtSuperMover");
    const std::string streak = "uiRoot/pages/winningStreakTips/frame/";
    unlockProgress = &Child<engine::Slider>(streak + "progress");
    txtUnlockProgress = &Child<engine::FontText>(streak + "progress/txtUnlockProgress");
    reward1 = &Child(streak + "reward1");
    reward2 = &Child(streak + "reward2");
    trophyRushScoreMul = &engine::UIView::AttachTo<TrophyRushScoreMul>(
        Child("uiRoot/pages/trophyRushTips/frame/scoreMul"), TrophyRushScoreMul::PREFAB_PATH);
    // The lookup results are dropped. PageObject searches by the same paths each time it is asked,
    // so no page reference is kept.
    for (const auto& [page, path] : PAGE_PATHS)
        (void)Child(path);
    mCarousel.Bind(Child("uiRoot/bottomView"), PrefabPath());
    auto& peek = Child("bgMask").AddComponent<GameLoseBoardPeek>();
    // The mask is a child of this window, which is why the callbacks hold a plain `this`.
    peek.onPress = [this] { PeekBoard(true); };
    peek.onRelease = [this] { PeekBoard(false); };
}

// The guide hand goes away on a press whatever the window was opened for, but the board is
// uncovered just for a loss. Pressing hides uiRoot and clears the mask; releasing restores the
// mask to 180/255, about 0.71, and raises the coin bar over this window's canvas again, as
// OnRefresh does.
void GameLoseUI::PeekBoard(bool peek) {
    if (peek) GuideManager::Instance().HideGuideHandleOnUI();
    if (target != GameLoseUITarget::Fail) return;
    SetShown(uiRoot, !peek);
    if (engine::Image* mask = bgMask.Get())
        VantorelAPIExtension::Alpha(*mask, peek ? 0.0f : GameLoseBoardPeek::MASK_ALPHA);
    GameFacade& facade = GameFacade::Instance();
    if (peek)
        facade.SendNotification(NotiName::NORMAL_RENDER_COIN_BAR);
    else
        facade.SendNotification(NotiName::HIGH_RENDER_COIN_BAR,
                                GetGameObject().GetComponent<engine::Canvas>());
}

// Null when the page has no entry in PAGE_PATHS or the prefab has no object at its path; callers
// must allow for both.
engine::GameObject* GameLoseUI::PageObject(GameLosePage page) const {
    for (const auto& [candidate, path] : PAGE_PATHS)
        if (candidate == page)
            if (engine::Transform* found = GetTransform().Find(path)) return &found->GetGameObject();
    return nullptr;
}

void GameLoseUI::OnOpen() {
    UIWindowBase::OnOpen();
    GameVibration::Vibrate(4);
}

void GameLoseUI::OnClose() {
    UIWindowBase::OnClose();
    // Closed mid-slide: the slide ends here and gives the touch back.
    StopSlide();
    GameFacade& facade = GameFacade::Instance();
    // Undoes the raising of the coin bar in OnRefresh, which likewise happens for a loss alone.
    if (target == GameLoseUITarget::Fail) facade.SendNotification(NotiName::NORMAL_RENDER_COIN_BAR);
    facade.SendNotification(NotiName::REFRESH_BANNER);
}

bool GameLoseUI::IsMode(GamePlayMode mode) const {
    // The lost level's record; opened from the pause window, the level in play.
    if (mPlayParam) return mPlayParam->Mode == mode;
    // Null when no level is in play; every mode question is then answered with false.
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    return level && level->PlayParam().Mode == mode;
}

bool GameLoseUI::IsDailyChallenge() const {
    return IsMode(GamePlayMode::DailyChallengeLevel);
}

bool GameLoseUI::IsBonusLevel() const {
    return IsMode(GamePlayMode::BonusLevel);
}

// True once one revive has been counted on a day that has a limit. It doesn't look at the mode, so
// OnRefresh combines it with IsDailyChallenge.
bool GameLoseUI::DailyReviveSpent() const {
    const DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    return daily && daily->HaveReviveLimit() && daily->GetLevelReviveNum() >= 1;
}

// Puts the window in a known state before OnRefresh picks what to show. The slide is stopped
// first, since a running one would go on writing to the positions reset here; pages that slid out
// earlier return to x 0, y -50. The close button is the one control left on.
void GameLoseUI::HideAll() {
    StopSlide();
    for (const auto& [page, path] : PAGE_PATHS) {
        engine::GameObject* object = PageObject(page);
        SetShown(object, false);
        if (object)
            if (auto* rect = engine::RectTransform::Of(object->GetTransform()))
                rect->SetAnchoredPosition({0.0f, -50.0f});
    }
    SetShown(btnLeave, false);
    SetShown(btnContinueNormal, false);
    SetShown(pairGroup, false);
    SetShown(btnContinueFree, false);
    SetShown(btnReplay, false);
    SetShown(holdToSeeText, false);
    SetShown(btnClose, true);
}

// Also called by the mediator every second, so winning or spending a ticket changes the icons
// without a refresh. Ticket and video icon exclude each other.
void GameLoseUI::UpdateRvIcons() {
    const UserProxy* user = UserProxy::Instance();
    const bool ticket = user && user->GetItemCount(RV_TICKET_ITEM) > 0;
    SetShown(rvTicket, ticket);
    SetShown(rvIcon, !ticket);
    // Replay costs a video only in a daily challenge.
    const bool videoReplay = IsDailyChallenge();
    // Outside a daily challenge both icons of the replay button are off, because replay shows no
    // video there.
    SetShown(rvTicket2, videoReplay && ticket);
    SetShown(rvIcon2, videoReplay && !ticket);
    if (engine::Image* replay = btnReplay.Get()) RvButtonState::Follow(replay->GetGameObject(), videoReplay);
}

// Gives the prices and the step to use, without clamping the step; OnRefresh does that. The step
// is the number of revives already used in this level for this kind of loss, counted apart for
// Normal and AmbulanceDead. A timer loss has one price and stays at step 0. Without the config the
// list is empty.
std::pair<std::vector<int32_t>, int32_t> GameLoseUI::PriceLadder(LevelLoseType loseType) {
    const SingleUseData& used = GameManager::Instance().GetSingleUseData();
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    switch (loseType) {
    case LevelLoseType::OutOfTimer:
        return {{TimerRevivePrice()}, 0};
    case LevelLoseType::Normal:
        return {config ? config->ReviveIncreasePrice : std::vector<int32_t>{}, used.ReviveUsedCount()};
    case LevelLoseType::AmbulanceDead:
        return {config ? config->ReviveAmbulancePrice : std::vector<int32_t>{}, used.ReviveAmbulanceCount()};
    }
    UnknownLoseType(loseType);
}

void GameLoseUI::OnRefresh(const UIArgs& args) {
    // Nothing to show: the window keeps its present page and queue.
    if (args.empty()) return;
    // The pointer form of any_cast returns null for another type instead of throwing, so the two
    // kinds of record can be tried in turn.
    const auto* lose = std::any_cast<LevelLoseParam>(&args[0]);
    const auto* pause = std::any_cast<LevelPauseParam>(&args[0]);
    if (!lose && !pause) {
        engine::Log::Error("GameLoseUI: refreshed without a lose or a pause record; nothing shown");
        return;
    }
    // Checked before any page is hidden, so a loss of a type this window does not know leaves it as it
    // was instead of half torn down.
    if (lose && !IsKnownLoseType(lose->LoseType)) {
        engine::Log::Error("GameLoseUI: lose type " + std::to_string(static_cast<int32_t>(lose->LoseType)) +
                           " need todo; the window stays as it was");
        return;
    }
    // Pages left from an earlier opening must not follow the new ones, and without a current page
    // nothing is slid out or hidden on its account.
    mWarningQueue.clear();
    mCurrent.reset();
    HideAll();
    const PowerProxy* power = PowerProxy::Instance();
    const bool powerFree = power && power->IsPowerFree();

    if (pause) {
        mShown = *pause;
        // Cleared before IsDailyChallenge is asked below. Otherwise IsMode would answer for the
        // last lost level and not for the one that is paused.
        mPlayParam.reset();
        if (pause->Target == LevelPauseParam::LEAVE) {
            target = GameLoseUITarget::AskLeave;
            // The daily challenge outranks free power, which outranks the plain question. Leaving
            // a daily challenge with free power thus shows AskLeaveDailyChallenge.
            mWarningQueue.push_back(IsDailyChallenge() ? GameLosePage::AskLeaveDailyChallenge
                                    : powerFree        ? GameLosePage::PowerFreeWarning
                                                       : GameLosePage::AskLeaveGamePlay);
        } else {
            target = GameLoseUITarget::AskReplay;
            mWarningQueue.push_back(powerFree ? GameLosePage::PowerFreeWarning : GameLosePage::AskReplay);
        }
    } else {
        mShown = *lose;
        target = GameLoseUITarget::Fail;
        // Set ahead of IsDailyChallenge, which reads the mode from this record.
        mPlayParam = lose->PlayParam;
        mLoseType = lose->LoseType;
        SetShown(holdToSeeText, true);
        const bool daily = IsDailyChallenge();
        // A challenge day whose revive is spent offers no revive after any kind of loss.
        if (!(daily && DailyReviveSpent())) switch (mLoseType) {
            case LevelLoseType::OutOfTimer:
                mWarningQueue.push_back(GameLosePage::LoseTimeOut);
                break;
            case LevelLoseType::AmbulanceDead:
                mWarningQueue.push_back(GameLosePage::LoseBombExplode);
                break;
            case LevelLoseType::Normal:
                mWarningQueue.push_back(GameLosePage::LoseNormal);
                break;
            default:
                UnknownLoseType(mLoseType);
            }
        // Comes after the revive page. A timer loss in a daily challenge queues LoseTimeOut and
        // then this page; with the day's revive spent, this page stands alone.
        if (daily) mWarningQueue.push_back(GameLosePage::AskLeaveDailyChallenge);
        // The index is held within the list, so the last price repeats. With prices 100, 200 and
        // 300, one used revive costs 200 and five used cost 300, as min(5, 2) is 2. An empty list
        // gives price 0.
        auto [list, index] = PriceLadder(mLoseType);
        mRevivePriceList = std::move(list);
        mRevivePrice =
            mRevivePriceList.empty()
                ? 0
                : mRevivePriceList[std::min<size_t>(std::max(index, 0), mRevivePriceList.size() - 1)];
        // The price stands on both coin buttons because SetContinueButtons decides which of the
        // two is seen.
        SetText(txtRevivalPrice, UIAnimationHelper::WithSeparators(mRevivePrice));
        SetText(txtRevivalPrice2, UIAnimationHelper::WithSeparators(mRevivePrice));
    }

    // A daily challenge warns of nothing but itself.
    if (!IsDailyChallenge())
        for (const GameLosePage page :
             {GameLosePage::ActivityTips, GameLosePage::TrophyRushTips, GameLosePage::TempleGoldLoseTips,
              GameLosePage::JungleAdventureLoseTips, GameLosePage::WinningStreakTips})
            if (WarningStillApplies(page)) mWarningQueue.push_back(page);

    // Builds its pages from target and from the mode, so it has to follow the branch above.
    InitBottomView();
    UpdateRvIcons();
    if (!mWarningQueue.empty()) {
        // Taken off the queue before it is shown: the queue holds pages still to come, and
        // mCurrent the one on screen.
        const GameLosePage first = mWarningQueue.front();
        mWarningQueue.pop_front();
        ShowWarning(first);
    }
    if (target == GameLoseUITarget::Fail)
        GameFacade::Instance().SendNotification(NotiName::HIGH_RENDER_COIN_BAR,
                                                GetGameObject().GetComponent<engine::Canvas>());
    // OnClose sends REFRESH_BANNER as the counterpart.
    GameAdsManager::Instance().HideBanner();
}

void GameLoseUI::SetTitle(const char* key) {
    SetText(txtTitle, I18N::T(key));
}

// After a loss nothing changes here, so the revive buttons and the title set by the revive page
// stay while the event warnings pass. From pause the page gets the one button that matches the
// question.
void GameLoseUI::ShowByTarget() {
    if (target == GameLoseUITarget::Fail) return;
    SetShown(target == GameLoseUITarget::AskReplay ? btnReplay : btnLeave, true);
    SetTitle("UI_LOSE_TITLE2");
}

// Two separate choices: the heart lost or free power, and the parking picture or the normal one.
void GameLoseUI::OpenNormalPage() {
    const PowerProxy* power = PowerProxy::Instance();
    const bool powerFree = power && power->IsPowerFree();
    SetShown(powerDel, !powerFree);
    SetShown(powerFreeLimit, powerFree);
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    bool parking = false;
    if (level) {
        const UserProxy* user = UserProxy::Instance();
        // An unexpired privilege is passed on to MaxFreeParkCount, so the limit can depend on it.
        // If the limit were 4, three opened spaces would show the parking picture and four the
        // normal one. Without a level in play the normal one is used.
        const bool privilege = user && !user->IsPrivilegeExpired();
        parking = level->FreeParkCount() < MaxFreeParkCount(privilege);
    }
    SetShown(normalShow, !parking);
    SetShown(parkingShow, parking);
}

// Swaps pages without a slide and without touching the queue. Buttons already shown stay on, as
// ShowWarning turns on what a page needs but clears hardly anything.
void GameLoseUI::ShowPageInPlace(GameLosePage page) {
    if (mCurrent) SetShown(PageObject(*mCurrent), false);
    ShowWarning(page);
}

// One reason is enough. Win streak and space treasure count by their own answer; keys, passengers
// and lights count just when this level collected some, so a running key challenge with 0 keys
// doesn't bring up the page.
bool GameLoseUI::NeedShowActivityTips() {
    const SingleUseData& level = GameManager::Instance().GetSingleUseData();
    return NeedsExitWarning<WinStreakProxy>() ||
           (NeedsExitWarning<KeyChallengeProxy>() && level.CollectedKey() > 0) ||
           (NeedsExitWarning<PassengerClubProxy>() && level.CollectedPassengerClub() > 0) ||
           NeedsExitWarning<SpaceTreasureProxy>() ||
           (NeedsExitWarning<SuperMoverActivityProxy>() && level.CollectedLight() > 0);
}

// Asked twice for an event page: when OnRefresh builds the queue and again when its turn comes in
// DoContinueClose. Pages tied to no event fall to the default and stay in the queue.
bool GameLoseUI::WarningStillApplies(GameLosePage page) {
    switch (page) {
    case GameLosePage::ActivityTips:
        return NeedShowActivityTips();
    case GameLosePage::TrophyRushTips:
        return NeedsExitWarning<TrophyRushActivityProxy>();
    case GameLosePage::TempleGoldLoseTips:
        return NeedsExitWarning<TempleGoldProxy>();
    case GameLosePage::JungleAdventureLoseTips:
        return NeedsExitWarning<JungleAdventureProxy>();
    case GameLosePage::WinningStreakTips:
        return NeedsExitWarning<WinningStreakProxy>();
    default:
        return true;
    }
}

// Fills every row and hides those with nothing to lose. The row tests are not those of
// NeedShowActivityTips: keys, passengers, space treasure and lights look at IsRunning here. A
// change to one event's rule may have to be made in both methods.
void GameLoseUI::InitActivityTips() {
    const SingleUseData& level = GameManager::Instance().GetSingleUseData();
    const WinStreakProxy* winStreak = WinStreakProxy::Instance();
    SetText(txtWinStreak, std::to_string(winStreak ? winStreak->mCurrentCachedWinStreak : 0));
    SetShown(imageWinStreakIcon, NeedsExitWarning<WinStreakProxy>());

    const KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    SetShown(imageKeyChallenge, keys && keys->IsRunning() && level.CollectedKey() > 0);
    SetText(txtKeyCollected, std::to_string(level.CollectedKey()));

    // A club with no target colour leaves its row as it is.
    const PassengerClubProxy* club = PassengerClubProxy::Instance();
    if (!club || club->TargetSpecie() <= 0) {
        SetShown(imagePassengerClub, false);
    } else {
        SetShown(imagePassengerClub, club->IsRunning() && level.CollectedPassengerClub() > 0);
        // The target is part of the sprite's name: 3 loads "ui_pclub_3_1" from the key atlas.
        if (engine::Image* image = passengerClub.Get())
            image->SetSprite(
                AssetLoader::LoadSprite("ui_pclub_" + std::to_string(club->TargetSpecie()) + "_1",
                                        "Assets/Game/GameRes/Atlas/atlas_key.spriteatlas"));
        SetText(txtPassengerCollected, std::to_string(level.CollectedPassengerClub()));
    }

    const SpaceTreasureProxy* space = SpaceTreasureProxy::Instance();
    const int32_t spaceStreak = space ? space->GetRealWinStreak() : 0;
    SetShown(spaceTreasure, space && spaceStreak > 0 && space->IsRunning());
    SetText(txtSpaceTreasure, std::to_string(spaceStreak));

    const SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();
    SetShown(superMover, mover && level.CollectedLight() > 0 && mover->IsRunning());
    SetText(txtSuperMover, std::to_string(level.CollectedLight()));
}

// A streak of 4 with a limit of 10 reads "4/10" and sets the slider to 0.4. A limit of 0 leaves
// the bar empty instead of dividing by it.
void GameLoseUI::InitWinningStreakTips() {
    const WinningStreakProxy* proxy = WinningStreakProxy::Instance();
    const int32_t n = proxy ? proxy->WinningStreakNumber() : 0;
    const int32_t cap = proxy ? proxy->WinningStreakUpLimit() : 0;
    SetText(txtUnlockProgress, std::to_string(n) + "/" + std::to_string(cap));
    if (engine::Slider* slider = unlockProgress.Get())
        slider->SetValueWithoutNotify(cap > 0 ? static_cast<float>(n) / static_cast<float>(cap) : 0.0f);
    // The second reward takes over as soon as the streak equals WinningStreakStep2; without a
    // proxy the first one is shown.
    const bool firstReward = !proxy || n < proxy->WinningStreakStep2;
    SetShown(reward1, firstReward);
    SetShown(reward2, !firstReward);
}

void GameLoseUI::InitTrophyRushTips() {
    const TrophyRushActivityProxy* proxy = TrophyRushActivityProxy::Instance();
    if (TrophyRushScoreMul* mul = trophyRushScoreMul.Get()) mul->Init(proxy ? proxy->mWinStreakRecord : 0);
}

// Turns the page on, makes it current, fills its content and sets buttons and title. It doesn't
// hide the page before it: DoContinueClose slides that one out and ShowPageInPlace switches it
// off.
void GameLoseUI::ShowWarning(GameLosePage page) {
    SetShown(PageObject(page), true);
    mCurrent = page;
    switch (page) {
    case GameLosePage::LoseNormal:
        OpenNormalPage();
        SetContinueButtons();
        SetTitle("UI_PLAY_ON2");
        break;
    case GameLosePage::LoseBombExplode:
        SetContinueButtons();
        SetTitle("UI_LOSE_DES2");
        break;
    case GameLosePage::LoseTimeOut: {
        SetContinueButtons();
        // The same item row that TimerRevivePrice reads supplies the seconds, so price and gain
        // come from one place. A Value1 of 30 reads "+30s", a missing row "+0s".
        const Tab_Item* item = TableManager::GetItemByID(TIMER_REVIVE_ITEM);
        SetText(txtSeconds, "+" + std::to_string(item ? item->Value1 : 0) + "s");
        SetTitle("UI_TIMERLEVEL_LOSETITLE");
        break;
    }
    case GameLosePage::ActivityTips:
        InitActivityTips();
        ShowByTarget();
        break;
    case GameLosePage::TrophyRushTips:
        InitTrophyRushTips();
        ShowByTarget();
        break;
    case GameLosePage::WinningStreakTips:
        InitWinningStreakTips();
        ShowByTarget();
        break;
    case GameLosePage::PowerFreeWarning:
    case GameLosePage::TempleGoldLoseTips:
    case GameLosePage::JungleAdventureLoseTips:
        ShowByTarget();
        break;
    case GameLosePage::AskLeaveGamePlay:
        SetShown(btnLeave, true);
        SetTitle("UI_LOSE_TITLE2");
        break;
    case GameLosePage::AskReplay:
        SetShown(btnReplay, true);
        SetTitle("UI_LOSE_TITLE2");
        break;
    case GameLosePage::AskLeaveDailyChallenge:
        // With the revive spent the page offers replay in place of leaving, whether it came from a
        // loss or from pause.
        if (DailyReviveSpent()) {
            SetShown(btnLeave, false);
            SetText(contentText, I18N::T("UI_LOSE_DES2"));
            SetShown(btnReplay, true);
            SetTitle("UI_EVENT_CHALLENGE_LEVEL1");
        } else {
            SetText(contentText, I18N::T("UI_EVENT_CHALLENGE_LOSE1"));
            // After a loss no button is turned on here: the revive page came first and its buttons
            // are still showing.
            if (target == GameLoseUITarget::AskLeave) SetShown(btnLeave, true);
            SetTitle("UI_LOSE_TITLE2");
        }
        break;
    }
}

// Each pair is a highest level and a number of revives, and the first pair that covers the level
// decides, so pairs must be listed by rising level. A negative level covers every level and a
// negative number means no limit. With (20, 1), (50, 2), (-1, -1), level 30 skips the first pair
// and allows the video after one revive but not after two; level 80 reaches the last pair and is
// allowed.
bool GameLoseUI::IsVideoReviveAllowed(const Tab_RewardvideoLimitControl* row, int32_t levelId,
                                      int32_t totalRevives) {
    // A missing row, an unreadable list and a level no pair covers all have the same result: the
    // video is offered.
    if (!row) return true;
    std::vector<std::vector<int32_t>> pairs;
    try {
        pairs = StringTool::ParseItemList(row->LevelReviveRvLimit);
    } catch (const std::exception& error) {
        engine::Log::Error("rewardvideolimitcontrol " + std::to_string(row->Id) +
                           " LevelReviveRvLimit: " + error.what() + "; the video revive is offered");
        return true;
    }
    for (const auto& pair : pairs) {
        // An entry without both numbers is passed over, which keeps the indexing below within
        // bounds.
        if (pair.size() < 2) continue;
        if (pair[0] >= 0 && pair[0] < levelId) continue;
        return pair[1] < 0 || totalRevives < pair[1];
    }
    return true;
}

// Chooses among coins alone, coins beside a video, and the free revive. Without a user it turns
// none of them on, and they stay as HideAll left them.
void GameLoseUI::SetContinueButtons() {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    UserData& data = user->GetUserData();
    const int32_t levelId = mPlayParam ? mPlayParam->LevelId : 0;
    // The id saved with the user brings back the row in use, so a restart doesn't change the video
    // rules in the middle of their span.
    if (data.rvControlTableID >= 0 && !rvControlTable)
        rvControlTable = TableManager::GetRewardvideoLimitControlByID(data.rvControlTableID);
    // A new row is chosen when there is none yet or when the level reached is the one noted for
    // the next refresh. Row id and next level are saved together, so that a later start continues
    // from the same choice.
    if (!rvControlTable || levelId == data.rvControlNextRefreshLevel) {
        rvControlTable = TableHelper::GetRvControl();
        if (rvControlTable) data.rvControlTableID = rvControlTable->Id;
        data.rvControlNextRefreshLevel = NextRvControlRefreshLevel(levelId);
        user->SaveUserData2Local();
    }
    const bool video = IsVideoReviveAllowed(rvControlTable, levelId,
                                            GameManager::Instance().GetSingleUseData().TotalReviveCount());
    // Exactly one of the two is on: the pair has its own coin button, so a refused video still
    // leaves a way to pay.
    SetShown(pairGroup, video);
    SetShown(btnContinueNormal, !video);

    // Overrides the choice above: both coin buttons and the video are switched off again, leaving
    // the free button as the single way to revive.
    if (user->CurLevel() <= FREE_REVIVE_MAX_LEVEL && data.firstFreeRevival) {
        SetShown(btnContinueFree, true);
        SetShown(btnContinueNormal, false);
        SetShown(pairGroup, false);
        // Spent when shown, taken or not.
        data.firstFreeRevival = false;
        user->SaveUserData2Local();
        if (engine::Image* button = btnContinueFree.Get()) {
            // The hand hangs below and to the right of its fingertip: pressed on the button's right end
            // it leaves the label readable.
            if (const engine::RectTransform* rect = engine::RectTransform::Of(button->GetTransform())) {
                const auto corners = rect->WorldCorners();
                // The point lies 82% of the way from corner 0 to corner 2 in x and 40% in y. With
                // corner 0 at the origin, a button of 200 by 100 gets the hand at (164, 40).
                GuideManager::Instance().ShowGuideHandOnUIAtPosition(
                    corners[0] + (corners[2] - corners[0]) * glm::vec3(0.82f, 0.4f, 0.0f));
            } else {
                GuideManager::Instance().ShowGuideHandOnUIAt(button->GetTransform());
            }
        }
    }
}

// Raises the number that DailyReviveSpent tests at the next loss. The coin, video and bundle paths
// call it just before GrantRevive; outside a daily challenge it does nothing.
void GameLoseUI::CountDailyRevive() {
    if (!IsDailyChallenge()) return;
    if (DailyChallengeProxy* daily = DailyChallengeProxy::Instance())
        daily->SetLevelReviveNum(daily->GetLevelReviveNum() + 1);
}

// The common end of all revives. The event goes out first, carrying the loss it undoes, then the
// window closes and the means of payment is logged. The event's second value is true for videos
// and also for bundles.
void GameLoseUI::GrantRevive(bool useAds, const std::string& pos) {
    EventManager::Send(GamePlayEvent::Revival{mLoseType, useAds});
    UIManager::Instance().CloseUIWindow(this, false);
    GameLogManager::Instance().SendLevelStageReviveLog(pos);
}

namespace {

// Coins for a revive; false when the shop had to open instead.
bool PayRevive(int32_t price) {
    UserProxy* user = UserProxy::Instance();
    // Having exactly the price is enough. With less, or without a user, the item manager handles
    // the shortage and nothing is taken.
    if (!user || user->Coins() < price) {
        ItemManager::Instance().NotEnoughItemHandler(static_cast<int32_t>(ItemType::Revival));
        return false;
    }
    return ItemManager::Instance().ConsumeCoins(price);
}

} // namespace

// Both coin buttons lead here. Payment comes first and a failure leaves the window as it is, so no
// revive is counted, granted or logged without the coins.
void GameLoseUI::OnPaidRevive() {
    if (target != GameLoseUITarget::Fail) return;
    // Looked up before paying: an unlisted loss type throws here, while the coins are still
    // untouched.
    const char* pos = PositionOf(COIN_POS, mLoseType);
    const bool timer = mLoseType == LevelLoseType::OutOfTimer;
    // The timer price is read from the item table again, the others come from the ladder step
    // fixed in OnRefresh.
    const int32_t price = timer ? TimerRevivePrice() : mRevivePrice;
    if (!PayRevive(price)) return;
    CountDailyRevive();
    GrantRevive(false, pos);
    GameLogManager::Instance().SendUseCoinsLog(price, timer ? TIMER_REVIVE_ITEM : REVIVE_ITEM,
                                               timer ? "racing_mode_revive" : RV_POS);
}

// Puts away the hand that SetContinueButtons set on the button. The log uses the coin names, so a
// free revive after a Normal loss is logged as "coin".
void GameLoseUI::OnFreeRevive() {
    if (target != GameLoseUITarget::Fail) return;
    GuideManager::Instance().HideGuideHandleOnUI();
    GrantRevive(false, PositionOf(COIN_POS, mLoseType));
}

void GameLoseUI::OnVideoRevive() {
    if (target != GameLoseUITarget::Fail) return;
    const char* pos = PositionOf(VIDEO_POS, mLoseType);
    // The video may outlast the window, so the callback holds a weak reference and not `this`. The
    // log name is copied as well and stays that of the loss for which the button was pressed.
    const engine::WeakRef<GameLoseUI> self(this);
    const std::string logPos = pos;
    RvAdsPlayer()(RV_POS, [self, logPos] {
        GameLoseUI* window = self.Get();
        // The video ended after the window went away or the level moved on: nothing to revive.
        if (!window || !window->GetGameObject().ActiveInHierarchy() ||
            window->target != GameLoseUITarget::Fail)
            return;
        // Counted and granted here and not at the press, so a video that doesn't reach its
        // callback gives no revive.
        window->CountDailyRevive();
        window->GrantRevive(true, logPos);
    });
}

// Reached through the purchase notification and not through a button, hence the check that the
// window is still showing a loss.
void GameLoseUI::OnBundleRevive() {
    if (target != GameLoseUITarget::Fail || !GetGameObject().ActiveInHierarchy()) return;
    const char* pos = PositionOf(BUNDLE_POS, mLoseType);
    CountDailyRevive();
    GrantRevive(true, pos);
}

// Takes one step per press. With ActivityTips and TrophyRushTips queued, the first press shows
// ActivityTips, the second TrophyRushTips, and the third runs finalAction. The action isn't
// stored: the button that finds the queue empty supplies it, so pressing leave after replay
// leaves.
void GameLoseUI::DoContinueClose(const std::function<void()>& finalAction) {
    // A warning whose event no longer needs it (it ended while the window was open) is passed over.
    while (!mWarningQueue.empty() && !WarningStillApplies(mWarningQueue.front()))
        mWarningQueue.pop_front();
    if (mWarningQueue.empty()) {
        finalAction();
        return;
    }
    const GameLosePage next = mWarningQueue.front();
    mWarningQueue.pop_front();
    // Ends a slide still under way before a new one starts, so that two never move the same page.
    StopSlide();
    engine::GameObject* outgoing = mCurrent ? PageObject(*mCurrent) : nullptr;
    engine::GameObject* incoming = PageObject(next);
    // Blocks touches while the pages move; a press in mid-slide would otherwise skip a warning
    // before it could be read.
    mSlideLock = std::make_shared<ScopedTouchLock>();
    // Moves just x and reads y afresh at each step. The tween is linked to the page, whose end
    // also ends it, since the functions keep a bare pointer to the page's rect. A missing page or
    // rect gives an empty tween.
    const auto slide = [this](engine::GameObject* page, float to) -> engine::Tween {
        engine::RectTransform* rect = page ? engine::RectTransform::Of(page->GetTransform()) : nullptr;
        if (!rect) return {};
        engine::Tween tween = engine::Tweens::To<float>(
            mSlideScope.Token(), [rect] { return rect->AnchoredPosition().x; },
            [rect](const float& x) {
                rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            },
            to, fade.Duration);
        tween.SetEase(fade.AnimationCurve).SetLink(page->Token());
        return tween;
    };
    // The page that slides out stays where it ends until the next refresh places the pages again.
    slide(outgoing, -SLIDE_X);
    if (incoming)
        if (auto* rect = engine::RectTransform::Of(incoming->GetTransform()))
            rect->SetAnchoredPosition({SLIDE_X, -50.0f});
    ShowWarning(next);
    engine::Tween in = slide(incoming, 0.0f);
    // An empty tween has no completion to wait for, so the lock is released at once; otherwise
    // touches would stay blocked.
    if (in.IsNone())
        mSlideLock.reset();
    else
        in.OnComplete([this] { mSlideLock.reset(); });
}

// The lock is released here as well because a cancelled slide can't be relied on to reach its
// completion. Calling this with no slide running does no harm to the state: both steps leave it
// idle.
void GameLoseUI::StopSlide() {
    mSlideScope.Cancel();
    mSlideLock.reset();
}

// Closes the level's view first, then brings up the main chrome on its Home page.
void GameLoseUI::GoHome() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow<GameViewPorvantaUI>(false);
    if (MainChromeView* chrome = ui.OpenUIWindow<MainChromeView>({}, false))
        chrome->Refresh({ChromeType::Home});
}

void GameLoseUI::EndLoseFlow() {
    UIManager& ui = UIManager::Instance();
    const bool daily = IsDailyChallenge();
    // Copied into a local because the callback below runs when the window has closed, and so
    // doesn't touch its members.
    const std::shared_ptr<GamePlayParam> param = mPlayParam;
    if (!daily) {
        // The level-failed screen comes once this window, its carousel strip with it, has gone.
        ui.CloseUIWindow(this, true, [param](UIWindowBase*, const UIArgs&) {
            if (GameLose2View* failed = UIManager::Instance().OpenUIWindow<GameLose2View>({}, true))
                failed->Refresh({param});
        });
        return;
    }
    // A daily challenge has no level-failed screen: it exits the level and goes straight home.
    ui.CloseUIWindow(this, true);
    EventManager::Send(GamePlayEvent::Exit{});
    GoHome();
}

void GameLoseUI::OnClickCloseBtn() {
    // From pause, closing is a return to the level: the warnings are not walked through and no
    // exit is sent.
    if (target != GameLoseUITarget::Fail) {
        UIManager::Instance().CloseUIWindow(this, true);
        return;
    }
    UserProxy* user = UserProxy::Instance();
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    // A player who can't pay for the revive may see an offer before going on, at most once per
    // interval. With an interval of 600 and the last one at 1000, closing at 1500 offers nothing
    // and closing at 1600 does.
    if (user && config && user->Coins() < mRevivePrice) {
        const int64_t now = TimeTool::GetCurLocalTimeStamp();
        UserData& data = user->GetUserData();
        if (now - data.lastLosePopViewTime >= config->ResurrectiongiftPackagepopTime) {
            // Stamped and saved before the offer is tried, so the interval starts even if none
            // opens. It also lets the return through LOSE_UI_NEXT pass this test and go on to the
            // warnings, as long as the interval has not run out meanwhile.
            data.lastLosePopViewTime = now;
            user->SaveUserData2Local();
            // The offer's window sends "lose_ui_next" when it closes, which brings the player back here.
            if (OfferRules::OpenLoseScreenOffer()) return;
        }
    }
    DoContinueClose([this] { EndLoseFlow(); });
}

// The close button's entry. It removes the guide hand and then does what btnGiveUp and
// LOSE_UI_NEXT do by calling OnClickCloseBtn directly.
void GameLoseUI::OnCloseButton() {
    GuideManager::Instance().HideGuideHandleOnUI();
    OnClickCloseBtn();
}

// After the warnings there are three ways to start again: a video for a daily challenge, no charge
// for a bonus level, and a heart check for a main level. Each closes the window, logs the retry,
// exits the old level and then sends the start command, so the old level is told to end before the
// new one is asked for.
void GameLoseUI::OnReplay() {
    DoContinueClose([this] {
        UIManager& ui = UIManager::Instance();
        GameFacade& facade = GameFacade::Instance();
        GameLogManager& log = GameLogManager::Instance();
        if (IsDailyChallenge()) {
            const engine::WeakRef<GameLoseUI> self(this);
            // The window stays open during the video and all steps wait for its end. If the window
            // has gone or is hidden by then, nothing is restarted.
            RvAdsPlayer()("DailyChallengeLevelReplay", [self] {
                GameLoseUI* window = self.Get();
                if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
                UIManager::Instance().CloseUIWindow(window, true);
                GameLogManager::Instance().SendLevelStageRetryLog();
                EventManager::Send(GamePlayEvent::Exit{});
                GameFacade::Instance().SendNotification(Commands::START_DAILY_CHALLENGE_LEVEL);
            });
            return;
        }
        if (IsBonusLevel()) {
            ui.CloseUIWindow(this, true);
            log.SendLevelStageRetryLog();
            EventManager::Send(GamePlayEvent::Exit{});
            facade.SendNotification(Commands::START_BONUS_LEVEL);
            return;
        }
        const PowerProxy* power = PowerProxy::Instance();
        // One heart or free power is needed. Without either the power window opens on top and this
        // one stays; as the queue is already empty, the next press on replay comes straight back
        // to this check.
        if (!power || !(power->IsPowerEnough(1) || power->IsPowerFree())) {
            ui.OpenUIWindow<PowerInfoView>({}, true);
            return;
        }
        ui.CloseUIWindow(this, true);
        log.SendLevelStageRetryLog();
        EventManager::Send(GamePlayEvent::Exit{});
        facade.SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::Replay);
    });
}

// Leaves for home in every mode, once the remaining warnings have been shown. Unlike EndLoseFlow
// it doesn't open the level-failed screen.
void GameLoseUI::OnLeave() {
    DoContinueClose([this] {
        UIManager& ui = UIManager::Instance();
        ui.CloseUIWindow(this, true);
        GoHome();
        GameLogManager::Instance().SendLevelStageExitLog();
        EventManager::Send(GamePlayEvent::Exit{});
        ui.CloseUIWindow<GuideInfoView>(false);
    });
}

// ---- carousel ----

void GameLoseUI::InitBottomView() {
    // Pages appear in the order they are added: streak race tips, bundles, then the win-streak and
    // race warnings. A daily challenge drops the event pages but keeps the bundles, and a window
    // opened from pause gets no bundles.
    SetShown(mCarousel.bottomView, true);
    const bool daily = IsDailyChallenge();
    std::vector<LoseCarousel::Page> pages;
    const auto event = [&pages](const char* name) { pages.push_back(EventPage(name)); };
    if (!daily && NeedsExitWarning<TempleGoldProxy>()) event(GameTempleGoldTips::TEMPLATE);
    if (!daily && NeedsExitWarning<JungleAdventureProxy>()) event(GameJungleAdventureTips::TEMPLATE);
    if (target == GameLoseUITarget::Fail && UnlockHelper::IsReviveShopUnlock()) {
        const UserProxy* user = UserProxy::Instance();
        const float paid = user ? user->PayTotal() : 0.0f;
        // The revive mark needs both a player who has paid nothing and the unlock. It goes to
        // "bundle_2" and "bundle_3"; the starter pack is passed false.
        const bool revive = paid <= 0 && UnlockHelper::IsPayFreePlayOnUnlock();
        const auto bundle = [&pages](const char* name, int32_t shopId, bool reviveMarked) {
            pages.push_back(BundlePage(name, shopId, reviveMarked));
        };
        GiftIceBreakNoAdsProxy* iceBreak = GiftIceBreakNoAdsProxy::Instance();
        // Owning the removal of ads rules the starter pack out, which is what UpdateBundle4State
        // relies on when it rebuilds the list.
        if (iceBreak && iceBreak->IsUnlock() && iceBreak->IsRunning() &&
            !(user && user->HasPurchasedRemoveAds()))
            bundle(BUNDLE_4, LoseBundleContent::STARTER_PACK, false);
        bundle("bundle_2", LoseBundleContent::ShopIdOfPage(false, paid), revive);
        bundle("bundle_3", LoseBundleContent::ShopIdOfPage(true, paid), revive);
    }
    const bool winStreak = !daily && NeedsExitWarning<WinStreakProxy>();
    if (winStreak) event(GameLoseWinStreakWarning::TEMPLATE);
    // The balloon race gives way to the win streak: if both would warn, just the win-streak page
    // is added. The level race below is independent of either.
    if (!daily && !winStreak && NeedsExitWarning<BalloonRaceActivityProxy>())
        event(GameLoseBalloonRaceWarning::TEMPLATE);
    if (!daily && NeedsExitWarning<LevelRaceActivityProxy>()) event(GameLoseLevelRaceWarning::TEMPLATE);
    mCarousel.Fill(std::move(pages));
}

// Removes the starter pack once the player owns the removal of ads. The list is rebuilt just when
// that page is in it, so other updates don't throw the player back to the first page.
void GameLoseUI::UpdateBundle4State() {
    const UserProxy* user = UserProxy::Instance();
    if (!user || !user->HasPurchasedRemoveAds()) return;
    const auto& pages = mCarousel.Pages();
    if (std::none_of(pages.begin(), pages.end(),
                     [](const LoseCarousel::Page& page) { return page.templateName == BUNDLE_4; }))
        return;
    InitBottomView();
    mCarousel.StartOver();
}

void GameLoseUI::ShowCarousel(std::vector<LoseCarousel::Page> pages, int page) {
    // Filled before turning, because `page` counts within the new list.
    mCarousel.Fill(std::move(pages));
    mCarousel.MoveTo(page);
}

void GameLoseUI::Update() {
    // A hidden window's carousel stands still and doesn't advance unseen.
    if (!GetGameObject().ActiveInHierarchy()) return;
    mCarousel.Tick(engine::Engine::Current().GetTime().DeltaTime());
}

// ---- mediator ----

std::vector<std::string> GameLoseUIMediator::ListNotificationInterests() const {
    // HandleNotification needs a branch for each name listed here; one without a branch would be
    // received and ignored.
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::UPDATE_NOADS_ENTRY, NotiName::LOSE_UI_NEXT,
            NotiName::BOUNDLE_PURCHASE_REVIVE};
}

void GameLoseUIMediator::HandleNotification(const engine::INotification& notification) {
    GameLoseUI* window = ViewAs<GameLoseUI>();
    // A window that is closed or hidden must not react, above all to a purchase or an offer's
    // closing meant for another screen.
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::ONE_SECOND_INTERVAL)
        window->UpdateRvIcons();
    else if (name == NotiName::UPDATE_NOADS_ENTRY)
        window->UpdateBundle4State();
    else if (name == NotiName::LOSE_UI_NEXT)
        window->OnClickCloseBtn();
    else if (name == NotiName::BOUNDLE_PURCHASE_REVIVE)
        window->OnBundleRevive();
}

// Uses the references OnBind stored, so the window has to be bound by now. Both coin buttons share
// OnPaidRevive, as one stands alone and the other beside the video.
void GameLoseUIMediator::OnRegister() {
    GameLoseUI* window = ViewAs<GameLoseUI>();
    if (!window) return;
    BindPress(*window, window->btnClose.Get(), &GameLoseUI::OnCloseButton);
    BindPress(*window, window->btnGiveUp.Get(), &GameLoseUI::OnClickCloseBtn);
    BindPress(*window, window->btnContinueNormal.Get(), &GameLoseUI::OnPaidRevive);
    BindPress(*window, window->btnContinueNormal2.Get(), &GameLoseUI::OnPaidRevive);
    BindPress(*window, window->btnContinueFree.Get(), &GameLoseUI::OnFreeRevive);
    BindPress(*window, window->btnRvContinue.Get(), &GameLoseUI::OnVideoRevive);
    BindPress(*window, window->btnReplay.Get(), &GameLoseUI::OnReplay);
    BindPress(*window, window->btnLeave.Get(), &GameLoseUI::OnLeave);
}

} // namespace merrowin
