#include "ui/home/page/HomePageUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/ConstDefine.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEvents.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/LimitGiftActivityProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/page/HomeShowControler.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin {
namespace {

constexpr const char* LEFT = "uiRoot/left/";
constexpr const char* RIGHT = "uiRoot/right/";

// The icon hosts and their column: offers on the left, events on the right.
struct IconHost {
    const char* name;
    const char* column;
};
constexpr IconHost ICON_SLOTS[] = {
    {"pickOneIcon", LEFT},
    {"onePlusOneIcon", LEFT},
    {"bonanzaGiftIcon", LEFT},
    {"removeAdsGiftIcon", LEFT},
    {"iceBreakNoAdsGiftIcon", LEFT},
    {"dailyOfferIcon", LEFT},
    {"gameWinEndlessSaleIcon", LEFT},
    {"gameWinFestivalSaleIcon", LEFT},
    {"piggyBankIcon", LEFT},
    {"doubleRewardIcon", LEFT},
    {"flowerCrazeIcon", LEFT},
    {"everyRvIcon", LEFT},
    {"luckyWheelIcon", LEFT},
    {"winStreakIcon", RIGHT},
    {"riseUpIcon", RIGHT},
    {"balloonRaceIcon", RIGHT},
    {"levelRaceIcon", RIGHT},
    {"trophyRushIcon", RIGHT},
    {"superMoverIcon", RIGHT},
    {"passNewIcon", RIGHT},
    {"keyChallengeIcon", RIGHT},
    {"passengerClubIcon", RIGHT},
    {"templeGoldIcon", RIGHT},
    {"jungleAdventureIcon", RIGHT},
    {"decorateIcon", RIGHT},
    {"gameWinHiddenTreasureIcon", RIGHT},
    {"gameWinSpaceTreasureIcon", RIGHT},
};

template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* target = component.Get()) target->GetGameObject().SetActive(active);
}
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}
void SetText(const engine::WeakRef<engine::TextGraphic>& text, const std::string& value) {
    if (engine::TextGraphic* target = text.Get()) target->SetText(value);
}
bool ActiveInHierarchy(const engine::WeakRef<engine::GameObject>& object) {
    return object.Get() && object->ActiveInHierarchy();
}
engine::RectTransform* RectOf(const engine::WeakRef<engine::GameObject>& object) {
    return object.Get() ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

std::string LevelLabel(int32_t level) {
    return level > ConstDefine::CUR_MAX_LEVEL ? I18N::T("UI_ENDLESS_LEVEL")
                                              : I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(level)}});
}

// The configuration row of a main level at the player's difficulty for it, or null.
const Tab_Levelconfig* MainLevelRow(int32_t level) {
    DifficultyProxy* difficulty = DifficultyProxy::Instance();
    const int32_t diff = difficulty ? difficulty->GetDifficultyLevel(level) : 0;
    return GamePlayVehicle::GetLevelConfigByID(LevelType::Main, level, diff);
}

// A slide of one anchored axis of the rectangle, owned by `owner`.
engine::Tween AnchoredTo(engine::RectTransform& rect, int axis, float end,
                         const HomePageNodeAnimationParam& param, const engine::LivenessToken& owner) {
    engine::Tween tween = RectTransformExtersion::TweenAnchoredAxis(rect, axis, end, param.duration, owner);
    return Eased(tween, param.cure, engine::Ease::OutQuad);
}

void PlaceAxis(engine::RectTransform* rect, int axis, float value) {
    if (!rect) return;
    glm::vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
}

} // namespace

const std::vector<std::string>& HomePageUI::IconSlotNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const IconHost& slot : ICON_SLOTS)
            all.emplace_back(slot.name);
        return all;
    }();
    return names;
}

HomePageUI::HomePageUI() {
    uiType = UIType::Normal;
    fullScreen = true;
    // The columns wait off screen and slide in; the top bar drops in from above.
    leftParam = {{-260.0f, 0.0f}, {0.0f, 0.0f}, 0.35f, {}};
    rightParam = {{260.0f, 0.0f}, {0.0f, 0.0f}, 0.35f, {}};
    topParam = {{0.0f, 260.0f}, {0.0f, 0.0f}, 0.3f, {}};
    bottomParam = {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.3f, {}};
}

HomePageUI::~HomePageUI() = default;

void HomePageUI::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    const auto widget = [this]<class W>(const char* path, W*) -> W& {
        W& view = Child(path).AddComponent<W>();
        view.Bind(PrefabPath() + "#" + path);
        return view;
    };
    topRoot = topTrans = topRectTrans = &Child("uiRoot/top");
    middleTrans = midRectTrans = &Child("uiRoot/middle");
    bottomRoot = bottomTrans = &Child("uiRoot/bottom");
    leftRoot = &Child("uiRoot/left");
    rightRoot = &Child("uiRoot/right");
    barUI = &widget("uiRoot/top/barUI", static_cast<CoinAndTicketBarUI*>(nullptr));
    powerBarUI = &widget("uiRoot/top/powerBarUI", static_cast<PowerBarUI*>(nullptr));
    rvTicketBarUI = &widget("uiRoot/top/rvTicketBarUI", static_cast<RvTicketBarUI*>(nullptr));
    starBarUI = &widget("uiRoot/top/starBarUI", static_cast<StarBarUI*>(nullptr));
    settingButton = &Child<engine::Button>("uiRoot/top/settingButton");
    coinNumText = &Child<engine::FontText>("uiRoot/top/barUI/coinNum");
    coinFlyEndTrans = &Child("uiRoot/top/barUI/icon");

    normalButtonsRoot = &Child("uiRoot/bottom/normalButtonsRoot");
    startGameButtonEasy = &Child<engine::Button>("uiRoot/bottom/normalButtonsRoot/startGameButtonEasy");
    startGameButtonHard = &Child<engine::Button>("uiRoot/bottom/normalButtonsRoot/startGameButtonHard");
    startGameButtonTimer = &Child<engine::Button>("uiRoot/bottom/normalButtonsRoot/startGameButtonTimer");
    btnBonusLevel = &Child<engine::Button>("uiRoot/bottom/normalButtonsRoot/btnBonusLevel");
    levelText = &Child<engine::FontText>("uiRoot/bottom/normalButtonsRoot/levelText");
    levelHardFlag = &Child("uiRoot/bottom/normalButtonsRoot/levelHardFlag");
    levelTimerFlag = &Child("uiRoot/bottom/normalButtonsRoot/levelTimerFlag");
    decorateButtonsRoot = &Child("uiRoot/bottom/decorateButtonsRoot");
    startGameButtonEasyInDecorate =
        &Child<engine::Button>("uiRoot/bottom/decorateButtonsRoot/startGameButtonEasyInDecorate");
    startGameButtonHardInDecorate =
        &Child<engine::Button>("uiRoot/bottom/decorateButtonsRoot/startGameButtonHardInDecorate");
    txtDecorateLevel = &Child<engine::FontText>("uiRoot/bottom/decorateButtonsRoot/txtDecorateLevel");
    decorateButton = &Child("uiRoot/bottom/decorateButtonsRoot/decorateButton");
    decorateLockProgress = &Child("uiRoot/bottom/decorateLockProgress");
    btnDecorate = &Child<engine::Button>("uiRoot/bottom/btnDecorate");

    btnLimitGift = &Child<engine::Button>("uiRoot/left/btnLimitGift");
    txtLimitGiftTimer = &Child<engine::FontText>("uiRoot/left/btnLimitGift/txtLimitGiftTimer");
    limitGiftRedPoint = &Child("uiRoot/left/btnLimitGift/limitGiftRedPoint");
    iconSlots.clear();
    for (const IconHost& slot : ICON_SLOTS)
        iconSlots.emplace_back(&Child(std::string(slot.column) + slot.name));
    emptyLeftPos = &Child("uiRoot/left/emptyLeftPos");
    emptyRightPos = &Child("uiRoot/right/emptyRightPos");
    WinningStreakProgress = &Child("uiRoot/right/WinningStreakProgress");
    btnWinningStreak = &Child<engine::Button>("uiRoot/right/WinningStreakProgress/btnWinningStreak");

    coinFlyStartTrans = &Child("uiRoot/middle/coinFlyStartTrans");
    coinFlyNumText = &Child<engine::FontText>("uiRoot/middle/coinFlyNumText");
}

engine::GameObject* HomePageUI::IconSlot(std::string_view name) const {
    for (size_t i = 0; i < std::size(ICON_SLOTS) && i < iconSlots.size(); ++i)
        if (name == ICON_SLOTS[i].name) return iconSlots[i].Get();
    return nullptr;
}

// ---- opening and closing ----

void HomePageUI::OnOpen() {
    UIWindowBase::OnOpen();
    mOpenScope.Cancel();
    mSlideLock.reset();
    SendNotification(NotiName::PLAY_HOME_BG_MUSIC);
    Init();
    UpdateLevelText();
    if (engine::Image* mask = bgMask.Get()) {
        const glm::vec2 size = UIManager::Instance().GetRealGameSize();
        const float s = std::max(size.y / 1920.0f, size.x / 1080.0f);
        mask->GetTransform().SetLocalScale({s, s, 0.0f});
    }
    GameAdsManager::Instance().HideBanner();
    if (PowerBarUI* power = powerBarUI.Get()) power->UpdateShow();
    // The icons refresh themselves here once their features place them in the slots.
    UpdateLimitGiftActivity();
    UpdateEmptyPos();
    SetActive(coinFlyNumText, false);
    PlaceAxis(RectOf(leftRoot), 0, leftParam.start.x);
    PlaceAxis(RectOf(rightRoot), 0, rightParam.start.x);
    PlaceAxis(RectOf(topRoot), 1, topParam.start.y);

    const UserProxy* user = UserProxy::Instance();
    const UserData* data = user ? &user->GetUserData() : nullptr;
    if (firstEnter && data && data->recentlyLoginTimeStamp - data->lastLogoutTimeStamp > WELCOME_BACK_GAP) {
        firstEnter = false;
        OpenHomeWindow("Vantorel.UI.WelcomeBack", true);
        // The slide waits for "welcome_back_close" (the mediator runs it then).
    } else {
        DoOpenAnimation();
    }
    OpenNotices();
    TakeHomeShow();
}

void HomePageUI::TakeHomeShow() {
    ReturnHomeShow();
    engine::GameObject* show = PoolManager::Instance()->Take(HomeShowControler::PREFAB_PATH, 1);
    if (!show) return;
    show->SetActive(false);
    show->GetTransform().SetParent(nullptr);
    show->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    HomeShowControler* controler = show->GetComponent<HomeShowControler>();
    if (!controler) controler = &show->AddComponent<HomeShowControler>();
    controler->Init();
    homeShow = show;
}

void HomePageUI::ReturnHomeShow() {
    if (engine::GameObject* show = homeShow.Get()) {
        show->SetActive(false);
        PoolManager::Instance()->Return(HomeShowControler::PREFAB_PATH, *show);
    }
    homeShow = nullptr;
}

void HomePageUI::OpenNotices() {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    UserData& data = user->GetUserData();
    // Each flag is cleared first, so each notice shows once.
    const auto expired = [user](bool& flag, int32_t shopId) {
        flag = false;
        user->SaveUserData2Local();
        OpenHomeWindow("Vantorel.UI.CommonPurchasedTimeOutView", true, true, {shopId});
    };
    if (user->IsPrivilegeExpired() && data.privilegeVo.buyLimit)
        expired(data.privilegeVo.buyLimit, VIP_SHOP_ID);
    if (!user->IsInIceBreakNoAdsTime() && data.giftIceBreakNoAdsVo.buyLimit)
        expired(data.giftIceBreakNoAdsVo.buyLimit, ICE_BREAK_SHOP_ID);
    const CollectionCardProxy* collection = CollectionCardProxy::Instance();
    if (collection && collection->IsUnlock() && !data.collectionCardVo.unlockPop) {
        data.collectionCardVo.unlockPop = true;
        user->SaveUserData2Local();
        OpenHomeWindow("Vantorel.UI.UICollectionCardIntroduceView", true, true);
    }
}

void HomePageUI::OnClose() {
    UIWindowBase::OnClose();
    mOpenScope.Cancel();
    mSlideLock.reset();
    UIOrderedPopupHelper::Instance().Clear();
    GuideManager::Instance().HideGuideHandleOnUI();
    ReturnHomeShow();
}

void HomePageUI::OnBackPressed() {
    // The background and the tab bar stand under the page: alone means nothing else is open.
    const UIManager& ui = UIManager::Instance();
    const int others =
        ui.GetOpenedUICountExclude({std::string(UIManager::MAIN_BG_VIEW), "Vantorel.UI.MainChromeView"});
    if (others == 1 && GetGameObject().ActiveInHierarchy()) OpenHomeWindow("Vantorel.UI.ExitGameView", true);
}

void HomePageUI::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                           const UIArgs& objs) {
    if (animComplete) animComplete(this, callBack, objs);
}

void HomePageUI::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                          const UIArgs& objs) {
    if (animComplete) animComplete(this, callBack, objs);
}

void HomePageUI::Init() {
    SetActive(starBarUI, false);
    SetActive(normalButtonsRoot, true);
    SetActive(decorateButtonsRoot, false);
    SetActive(decorateLockProgress, false);
}

// ---- level text and start buttons ----

void HomePageUI::UpdateLevelText() {
    if (ActiveInHierarchy(normalButtonsRoot))
        UpdateNormalLevelText();
    else if (ActiveInHierarchy(decorateButtonsRoot))
        UpdateDecorateLevelText();
    else
        throw std::logic_error("UpdateLevelText");
}

void HomePageUI::UpdateNormalLevelText() {
    const UserProxy& user = RegisteredProxy<UserProxy>();
    if (user.GetNextLevelType() == LevelType::Bonus) {
        for (auto* button : {&startGameButtonHard, &startGameButtonEasy, &startGameButtonTimer})
            SetActive(*button, false);
        SetActive(levelHardFlag, false);
        SetActive(levelTimerFlag, false);
        SetActive(btnBonusLevel, true);
        return;
    }
    SetActive(btnBonusLevel, false);
    SetText(levelText, LevelLabel(user.CurLevel()));
    const Tab_Levelconfig* row = MainLevelRow(user.NextLevel());
    // A level without its row plays as a normal untimed level; say so rather than show nothing.
    if (!row)
        engine::Log::Error("home page: no level configuration row for level " +
                           std::to_string(user.NextLevel()) + "; its button shows a normal level");
    const bool timed = row && row->TimerLeveltime > 0;
    const bool hard = row && row->HighDiffLevel == 1;
    SetActive(startGameButtonEasy, !timed && !hard);
    SetActive(startGameButtonHard, !timed && hard);
    SetActive(levelHardFlag, !timed && hard);
    SetActive(startGameButtonTimer, timed);
    SetActive(levelTimerFlag, timed);
}

void HomePageUI::UpdateDecorateLevelText() {
    const UserProxy& user = RegisteredProxy<UserProxy>();
    SetText(txtDecorateLevel, LevelLabel(user.CurLevel()));
    if (user.CurLevel() > ConstDefine::CUR_MAX_LEVEL) {
        SetActive(startGameButtonHardInDecorate, false);
        SetActive(startGameButtonEasyInDecorate, true);
        return;
    }
    const Tab_Levelconfig* row = MainLevelRow(user.CurLevel());
    const bool hard = row && row->HighDiffLevel == 1;
    SetActive(startGameButtonEasyInDecorate, !hard);
    SetActive(startGameButtonHardInDecorate, hard);
}

void HomePageUI::UpdateLimitGiftActivity() {
    LimitGiftActivityProxy* gift = LimitGiftActivityProxy::Instance();
    const bool shown = gift && gift->IsShowIcon();
    SetActive(btnLimitGift, shown);
    if (!shown) return;
    SetText(txtLimitGiftTimer, TimeTool::FormatDHorHMorMS(gift->GetRemainingSeconds()));
    SetActive(limitGiftRedPoint, gift->ShowRedPoint());
}

void HomePageUI::UpdateEmptyPos() {
    KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    PassengerClubProxy* club = PassengerClubProxy::Instance();
    const bool shown = (keys && keys->IsShowIcon()) || (club && club->IsShowIcon());
    SetActive(emptyLeftPos, shown);
    SetActive(emptyRightPos, shown);
}

void HomePageUI::OnSecond() {
    if (PowerBarUI* power = powerBarUI.Get()) power->UpdateShow();
    UpdateLimitGiftActivity();
    UpdateEmptyPos();
}

// ---- the column slides and what follows them ----

void HomePageUI::Slide(bool in, std::function<void()> completedCallback) {
    mSlideLock = std::make_unique<ScopedTouchLock>();
    const engine::LivenessToken owner = mOpenScope.Token();
    engine::Sequence slide = engine::Tweens::NewSequence(owner);
    const auto join = [&](const engine::WeakRef<engine::GameObject>& root, int axis,
                          const HomePageNodeAnimationParam& param) {
        if (engine::RectTransform* rect = RectOf(root))
            slide.Join(AnchoredTo(*rect, axis, in ? param.end[axis] : param.start[axis], param, owner));
    };
    join(leftRoot, 0, leftParam);
    join(rightRoot, 0, rightParam);
    join(topRoot, 1, topParam);
    slide.OnComplete(owner.Guard([this, completedCallback = std::move(completedCallback)] {
        mSlideLock.reset();
        if (completedCallback) completedCallback();
    }));
}

void HomePageUI::DoUIOpenAnimation(std::function<void()> completedCallback) {
    Slide(true, std::move(completedCallback));
}

void HomePageUI::DoUICloseAnimation(std::function<void()> completedCallback) {
    GuideManager::Instance().HideGuideHandleOnUI();
    Slide(false, std::move(completedCallback));
}

void HomePageUI::DoOpenAnimation() {
    DoUIOpenAnimation([this] {
        StartDecorateGuide();
        WaitForDoActivityAnimation();
        if (StarBarUI* stars = starBarUI.Get()) stars->RecordWorldPos();
    });
}

void HomePageUI::StartDecorateGuide() {
    DecorateProxy* decorate = DecorateProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    if (!decorate || !user || !decorate->IsInDecorate() || !UnlockHelper::IsDecorateUnlock() ||
        decorate->IsClosed())
        return;
    if (user->CurLevel() != UnlockHelper::GetDecorateUnlockLevel()) return;
    EventManager::Send(GameEvents::GuideStep{DECORATE_BUILDING_HOME, false});
}

void HomePageUI::WaitForDoActivityAnimation() {
    const UserProxy* user = UserProxy::Instance();
    if (user && user->CoinInPool() > 0) {
        // A bonus coin flight is still under way: the icons wait for its last coin.
        mOpenScope.Add(CommonUtils::DelayFrame(1, [this] { WaitForDoActivityAnimation(); }));
        return;
    }
    if (UserProxy* pending = UserProxy::Instance(); pending && !pending->winFlyCoins.empty()) {
        // The box's coins were paid when it opened; their flight comes with the icon animations, so
        // the counter shows them now.
        pending->winFlyCoins.clear();
        SendNotification(NotiName::UPDATE_COIN_VIEW);
    }
    DoActivityAnimation({});
}

void HomePageUI::DoActivityAnimation(std::function<void()> completedCallback) {
    // The task-ladder icons are not placed yet: the tasks their fill would pay are paid at once.
    for (PaidTaskLadderProxy* ladder : {static_cast<PaidTaskLadderProxy*>(KeyChallengeProxy::Instance()),
                                        static_cast<PaidTaskLadderProxy*>(PassengerClubProxy::Instance())})
        if (ladder && ladder->IsShowIcon() && ladder->HasCollected()) ladder->PayReachedTasks();
    // No icon animates its progress yet: straight to the pop-up queue.
    UIOrderedPopupHelper::Instance().StartProcessPopups(0);
    if (completedCallback) completedCallback();
}

} // namespace merrowin
