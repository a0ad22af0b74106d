/*
 * Runs the home page: it binds the layout, fills the icon slots from pooled prefabs and keeps
 * icons, level buttons and timers up to date. Opening parks the side columns and the top bar off
 * screen, slides them in and then starts the post-win sequence: home scene, coin flight, the
 * icons' collect animations, pop-up queue and guide hands. The steps hang on mOpenScope, and
 * EndPostWin drops the sequence's record, locks and coins, so closing or reopening can stop it at
 * any point. Operations on icons go through Call, which skips an icon the page does not have.
 */
#include "ui/home/page/HomePageUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabRegistry.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameVibration.h"
#include "shell/ConstDefine.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEvents.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/PaymentManager.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/icons/GameBonanzaGiftIcon.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/icons/GameDoubleRewardsIcon.h"
#include "ui/home/icons/GameEveryRvIcon.h"
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"
#include "ui/home/icons/GameLevelRaceIcon.h"
#include "ui/home/icons/GamePassengerClubIcon.h"
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"
#include "ui/home/icons/GameWinBalloonRaceIcon.h"
#include "ui/home/icons/GameWinDailyOfferIcon.h"
#include "ui/home/icons/GameWinEndlessSaleIcon.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"
#include "ui/home/icons/GameWinHiddenTreasureIcon.h"
#include "ui/home/icons/GameWinJungleAdventureIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"
#include "ui/home/icons/GameWinOnePlusOneIcon.h"
#include "ui/home/icons/GameWinPassNewIcon.h"
#include "ui/home/icons/GameWinPickOneIcon.h"
#include "ui/home/icons/GameWinRiseUpIcon.h"
#include "ui/home/icons/GameWinSpaceTreasureIcon.h"
#include "ui/home/icons/GameWinStreakIcon.h"
#include "ui/home/icons/GameWinSuperMoverIcon.h"
#include "ui/home/icons/GameWinTempleGoldIcon.h"
#include "ui/home/icons/GameWinTrophyRushIcon.h"
#include "ui/home/icons/GameWinWheelIcon.h"
#include "ui/home/icons/HomePageWinningStreakProgress.h"
#include "ui/home/page/HomeShowControler.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/HomeIconColumns.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GameWinCommon.h"
#include "ui/level/GameWinPiggyBankIcon.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <concepts>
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
// OnBind fills iconSlots in this order and IconSlot pairs the two by index, so both must keep the
// same sequence. Each name is also the last part of the slot's path in the layout: "uiRoot/left/"
// and "pickOneIcon" give "uiRoot/left/pickOneIcon".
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

// Switches the object that carries the component, not the component. For a reference to a
// GameObject the plain overload below is preferred to this template, since a GameObject is itself
// the thing to switch. An empty reference is ignored in both.
template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* target = component.Get()) target->GetGameObject().SetActive(active);
}
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}
void SetText(const engine::WeakRef<engine::TextGraphic>& text, const std::string& value) {
    if (engine::TextGraphic* target = text.Get()) target->SetText(value);
}
// A missing object counts as inactive, which UpdateLevelText relies on when it looks for the
// button group in use.
bool ActiveInHierarchy(const engine::WeakRef<engine::GameObject>& object) {
    return object.Get() && object->ActiveInHierarchy();
}
engine::RectTransform* RectOf(const engine::WeakRef<engine::GameObject>& object) {
    return object.Get() ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// The highest configured level still shows its number; the endless label starts one above it.
std::string LevelLabel(int32_t level) {
    return level > ConstDefine::CUR_MAX_LEVEL ? I18N::T("UI_ENDLESS_LEVEL")
                                              : I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(level)}});
}

// The configuration row of a main level at the player's difficulty for it, or null.
const Tab_Levelconfig* MainLevelRow(int32_t level) {
    DifficultyProxy* difficulty = DifficultyProxy::Instance();
    // Without the difficulty proxy the lookup falls back to difficulty 0, so a row can still be
    // found.
    const int32_t diff = difficulty ? difficulty->GetDifficultyLevel(level) : 0;
    return GamePlayVehicle::GetLevelConfigByID(LevelType::Main, level, diff);
}

// A slide of one anchored axis of the rectangle, owned by `owner`.
engine::Tween AnchoredTo(engine::RectTransform& rect, int axis, float end,
                         const HomePageNodeAnimationParam& param, const engine::LivenessToken& owner) {
    engine::Tween tween = RectTransformExtersion::TweenAnchoredAxis(rect, axis, end, param.duration, owner);
    return Eased(tween, param.cure, engine::Ease::OutQuad);
}

// An instance of the icon's layout in `slot`, with the icon's class on it; null (logged) when the
// layout is missing or does not fit the class.
template <class Icon> Icon* PlaceIcon(engine::GameObject* slot) {
    if (!slot) return nullptr;
    engine::GameObject* instance = PoolManager::Instance()->TakeUIWindow(Icon::PREFAB_PATH);
    if (!instance) return nullptr;
    // The false keeps the layout's local position and scale, so the icon sits in the slot as it
    // was designed.
    instance->GetTransform().SetParent(&slot->GetTransform(), false);
    try {
        return &engine::UIView::AttachTo<Icon>(*instance, Icon::PREFAB_PATH);
    } catch (const engine::ViewBindError& failure) {
        engine::Log::Error(std::string("home page: ") + failure.what());
        // An instance that failed to bind is destroyed, not returned to the pool, so the next
        // taker does not get it. The slot stays empty, the page's reference stays null and the
        // rest of the page goes on without this icon.
        instance->Destroy();
    }
    return nullptr;
}

// Calls `operation` on the icon when the page has it.
// `Owner` is the icon's class or a base of it (icons of a family share their operations).
template <class Icon, class Owner, class... Args>
requires std::derived_from<Icon, Owner>
void Call(const engine::WeakRef<Icon>& icon, void (Owner::*operation)(Args...),
          std::type_identity_t<Args>... args) {
    // Args comes from the member pointer alone, because type_identity_t keeps the values out of
    // deduction; they convert to the operation's own parameter types. Owner is deduced separately
    // from Icon, so a method inherited from a base can be passed for a derived icon.
    if (Icon* target = icon.Get()) (target->*operation)(args...);
}

// Axis 0 is x and 1 is y, as in glm::vec2. The other coordinate is read back and kept, so the
// sides can be parked horizontally and the top bar vertically without disturbing the rest of their
// layout.
void PlaceAxis(engine::RectTransform* rect, int axis, float value) {
    if (!rect) return;
    glm::vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
}

} // namespace

const std::vector<std::string>& HomePageUI::IconSlotNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The names come in the order of ICON_SLOTS.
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
    // The columns wait off screen (all three a side may hold) and slide in; the top bar drops in from
    // above.
    leftParam = {{-560.0f, 0.0f}, {0.0f, 0.0f}, 0.35f, {}};
    rightParam = {{560.0f, 0.0f}, {0.0f, 0.0f}, 0.35f, {}};
    topParam = {{0.0f, 260.0f}, {0.0f, 0.0f}, 0.3f, {}};
    // Start and end are equal, and Slide does not move the bottom root, so the start buttons stay
    // in place through both slides.
    bottomParam = {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.3f, {}};
}

// Defaulted here, where the types held by the page's owning pointers are complete, as their
// deletion requires.
HomePageUI::~HomePageUI() = default;

void HomePageUI::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    // The unused pointer parameter carries the widget's type: callers pass a null pointer cast to
    // it and the lambda deduces W. The component is added by code and then bound under a label
    // made of the page's path and the child's, which tells the widgets apart.
    const auto widget = [this]<class W>(const char* path, W*) -> W& {
        W& view = Child(path).AddComponent<W>();
        view.Bind(PrefabPath() + "#" + path);
        return view;
    };
    // The names assigned together refer to one object; moving or hiding it through one of them
    // affects the others.
    topRoot = topTrans = topRectTrans = &Child("uiRoot/top");
    middleTrans = midRectTrans = &Child("uiRoot/middle");
    bottomRoot = bottomTrans = &Child("uiRoot/bottom");
    leftRoot = &Child("uiRoot/left");
    rightRoot = &Child("uiRoot/right");
    for (auto [column, side] : {std::pair{leftRoot.Get(), HomeIconColumns::Side::Left},
                                std::pair{rightRoot.Get(), HomeIconColumns::Side::Right}}) {
        HomeIconColumns* columns = column->GetComponent<HomeIconColumns>();
        // A component already on the column is reused, so binding the same layout again does not
        // stack a second one. The side is set in both cases.
        if (!columns) columns = &column->AddComponent<HomeIconColumns>();
        columns->SetSide(side);
    }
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
    // Cleared first, because IconSlot matches by index: entries left from an earlier binding would
    // shift the pairing with ICON_SLOTS or leave it pointing at old objects.
    iconSlots.clear();
    for (const IconHost& slot : ICON_SLOTS)
        iconSlots.emplace_back(&Child(std::string(slot.column) + slot.name));
    emptyLeftPos = &Child("uiRoot/left/emptyLeftPos");
    emptyRightPos = &Child("uiRoot/right/emptyRightPos");
    btnWinningStreak = &Child<engine::Button>("uiRoot/right/WinningStreakProgress/btnWinningStreak");

    coinFlyStartTrans = &Child("uiRoot/middle/coinFlyStartTrans");
    coinFlyNumText = &Child<engine::FontText>("uiRoot/middle/coinFlyNumText");
    // Has to come after the slots and btnWinningStreak are bound, since placing looks the slots up
    // and reorders the button.
    PlaceIcons();
}

void HomePageUI::PlaceIcons() {
    // Icons are placed once for the life of the page object; a second pass would put another
    // instance into each slot.
    if (mIconsPlaced) return;
    mIconsPlaced = true;
    // The icon's class is deduced from the field. A slot name that is not in ICON_SLOTS gives a
    // null slot, then a null icon that later calls skip silently, so a mistyped name shows up as
    // an icon that never appears.
    const auto place = [this]<class Icon>(engine::WeakRef<Icon>& field, std::string_view slot) {
        field = PlaceIcon<Icon>(IconSlot(slot));
    };
    place(pickOneIcon, "pickOneIcon");
    place(winStreakIcon, "winStreakIcon");
    place(riseUpIcon, "riseUpIcon");
    place(piggyBankIcon, "piggyBankIcon");
    place(balloonRaceIcon, "balloonRaceIcon");
    place(levelRaceIcon, "levelRaceIcon");
    place(trophyRushIcon, "trophyRushIcon");
    place(onePlusOneIcon, "onePlusOneIcon");
    place(flowerCrazeIcon, "flowerCrazeIcon");
    place(passNewIcon, "passNewIcon");
    place(everyRvIcon, "everyRvIcon");
    place(luckyWheelIcon, "luckyWheelIcon");
    place(keyChallengeIcon, "keyChallengeIcon");
    place(passengerClubIcon, "passengerClubIcon");
    place(templeGoldIcon, "templeGoldIcon");
    place(dailyOfferIcon, "dailyOfferIcon");
    place(bonanzaGiftIcon, "bonanzaGiftIcon");
    place(removeAdsGiftIcon, "removeAdsGiftIcon");
    place(decorateIcon, "decorateIcon");
    place(doubleRewardIcon, "doubleRewardIcon");
    place(gameWinEndlessSaleIcon, "gameWinEndlessSaleIcon");
    place(gameWinHiddenTreasureIcon, "gameWinHiddenTreasureIcon");
    place(gameWinSpaceTreasureIcon, "gameWinSpaceTreasureIcon");
    place(iceBreakNoAdsGiftIcon, "iceBreakNoAdsGiftIcon");
    place(superMoverIcon, "superMoverIcon");
    place(jungleAdventureIcon, "jungleAdventureIcon");
    place(gameWinFestivalSaleIcon, "gameWinFestivalSaleIcon");
    // The widget sits under its button, which keeps the taps (the widget's art takes none).
    engine::GameObject& streakSlot = Child("uiRoot/right/WinningStreakProgress");
    WinningStreakProgress = PlaceIcon<HomePageWinningStreakProgress>(&streakSlot);
    // Parenting put the widget after the button among the siblings, and later siblings are drawn
    // on top; the button is moved back to the end to stay above it.
    if (engine::Button* button = btnWinningStreak.Get()) button->GetTransform().SetAsLastSibling();
}

// Makes each slot active exactly while one of its children is, so a hidden icon does not hold a
// place in its column. The children are asked with ActiveSelf: inside a switched-off slot nothing
// is active in the hierarchy, and a test for that would keep the slot off for good.
void HomePageUI::SyncIconSlots() {
    for (const auto& slot : iconSlots) {
        engine::GameObject* host = slot.Get();
        if (!host) continue;
        bool shown = false;
        const engine::Transform& transform = host->GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount() && !shown; ++i)
            shown = transform.GetChild(i)->GetGameObject().ActiveSelf();
        // Writes on a change alone, since this runs every frame and switching an object can set
        // off its enable and disable handlers.
        if (host->ActiveSelf() != shown) host->SetActive(shown);
    }
    // This slot also holds btnWinningStreak, and the loop above would count the button as a shown
    // child. It therefore follows the widget alone and is not part of ICON_SLOTS.
    if (HomePageWinningStreakProgress* widget = WinningStreakProgress.Get())
        if (engine::Transform* slot = widget->GetTransform().Parent()) {
            const bool shown = widget->GetGameObject().ActiveSelf();
            if (slot->GetGameObject().ActiveSelf() != shown) slot->GetGameObject().SetActive(shown);
        }
}

// Runs after the frame's ordinary updates, so an icon that hid or showed itself in this frame has
// its slot adjusted in the same frame.
void HomePageUI::LateUpdate() {
    SyncIconSlots();
}

engine::GameObject* HomePageUI::IconSlot(std::string_view name) const {
    // Bounded by both lengths: before OnBind has filled iconSlots the result is null instead of a
    // read past the end.
    for (size_t i = 0; i < std::size(ICON_SLOTS) && i < iconSlots.size(); ++i)
        if (name == ICON_SLOTS[i].name) return iconSlots[i].Get();
    return nullptr;
}

// ---- opening and closing ----

void HomePageUI::OnOpen() {
    UIWindowBase::OnOpen();
    // Clears what an earlier opening may have left. The scope goes first, so no delayed step or
    // tween of that opening runs on while its lock, record and coins are being dropped.
    mOpenScope.Cancel();
    mSlideLock.reset();
    EndPostWin();
    SendNotification(NotiName::PLAY_HOME_BG_MUSIC);
    // Must precede UpdateLevelText: it switches the normal button group on, and that method throws
    // when neither group is active.
    Init();
    UpdateLevelText();
    if (engine::Image* mask = bgMask.Get()) {
        const glm::vec2 size = UIManager::Instance().GetRealGameSize();
        // The larger of the two ratios to 1080 by 1920 makes the mask cover the screen in both
        // directions. A size of 1080 by 2400 gives max(1.25, 1.0) = 1.25, one of 1440 by 1920
        // gives max(1.0, 1.33) = 1.33.
        const float s = std::max(size.y / 1920.0f, size.x / 1080.0f);
        mask->GetTransform().SetLocalScale({s, s, 0.0f});
    }
    GameAdsManager::Instance().HideBanner();
    if (PowerBarUI* power = powerBarUI.Get()) power->UpdateShow();
    OpenIcons();
    SetActive(coinFlyNumText, false);
    // The columns and the top bar jump to their starting positions here, after the icons are set
    // up, so the slide begins off screen even when the page was left with them in view.
    PlaceAxis(RectOf(leftRoot), 0, leftParam.start.x);
    PlaceAxis(RectOf(rightRoot), 0, rightParam.start.x);
    PlaceAxis(RectOf(topRoot), 1, topParam.start.y);
    // Progress still to be shown: the ranking icons stand in their starting pose until they play it.
    if (const TrophyRushActivityProxy* rush = TrophyRushActivityProxy::Instance();
        rush && rush->HasCollected())
        Call(trophyRushIcon, &GameWinTrophyRushIcon::PlayStartAnimation);
    if (const SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();
        mover && mover->HasCollected())
        Call(superMoverIcon, &GameWinSuperMoverIcon::PlayStartAnimation);
    // The icons have just been shown or hidden; matching the slots now settles the columns before
    // the slide starts instead of at the end of the frame.
    SyncIconSlots();

    const UserProxy* user = UserProxy::Instance();
    const UserData* data = user ? &user->GetUserData() : nullptr;
    if (firstEnter && data && data->recentlyLoginTimeStamp - data->lastLogoutTimeStamp > WELCOME_BACK_GAP) {
        // Cleared before the window opens, so this page object greets the player at most once. The
        // gap is the time between the last logout and the latest login.
        firstEnter = false;
        OpenHomeWindow("Vantorel.UI.WelcomeBack", true);
        // The slide waits for "welcome_back_close" (the mediator runs it then).
    } else {
        DoOpenAnimation();
    }
    OpenNotices();
    TakeHomeShow();
}

// Brings every icon to its opening state. Some get a visibility update before their Init, and for
// the streak widget the Init matters most: it decides between the plain state and the pose before
// an animation that is due. A missing piggy bank proxy counts as neither nearly full nor full.
void HomePageUI::OpenIcons() {
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    UpdatePickOneActivity();
    UpdateLimitGiftActivity();
    Call(onePlusOneIcon, &GameWinOnePlusOneIcon::UpdateShow);
    Call(flowerCrazeIcon, &GameWinFlowerCrazeIcon::UpdateShow);
    Call(passNewIcon, &GameWinPassNewIcon::UpdateShow);
    Call(bonanzaGiftIcon, &GameBonanzaGiftIcon::UpdateShow);
    Call(removeAdsGiftIcon, &GameRemoveAdsGiftIcon::UpdateShow);
    UpdateWinningStreak();
    Call(iceBreakNoAdsGiftIcon, &GameIceBreakNoGiftIcon::UpdateShow);
    Call(winStreakIcon, &GameWinStreakIcon::Init);
    Call(WinningStreakProgress, &HomePageWinningStreakProgress::Init);
    Call(riseUpIcon, &GameWinRiseUpIcon::Init);
    Call(piggyBankIcon, &GameWinPiggyBankIcon::Init, bank && bank->PreFull(), bank && bank->IsFull());
    Call(balloonRaceIcon, &GameWinBalloonRaceIcon::Init);
    Call(levelRaceIcon, &GameLevelRaceIcon::Init);
    Call(trophyRushIcon, &GameWinTrophyRushIcon::Init);
    Call(passNewIcon, &GameWinPassNewIcon::Init);
    Call(everyRvIcon, &GameEveryRvIcon::Init);
    Call(luckyWheelIcon, &GameWinWheelIcon::Init);
    Call(keyChallengeIcon, &GameWinKeyChallengeIcon::Init);
    Call(passengerClubIcon, &GamePassengerClubIcon::Init);
    UpdateEmptyPos();
    Call(templeGoldIcon, &GameWinTempleGoldIcon::Init);
    Call(dailyOfferIcon, &GameWinDailyOfferIcon::Init);
    Call(decorateIcon, &GameDecorateIcon::Init);
    Call(doubleRewardIcon, &GameDoubleRewardsIcon::Init);
    Call(gameWinEndlessSaleIcon, &GameWinEndlessSaleIcon::Init);
    Call(gameWinHiddenTreasureIcon, &GameWinHiddenTreasureIcon::Init);
    Call(gameWinSpaceTreasureIcon, &GameWinSpaceTreasureIcon::Init);
    Call(superMoverIcon, &GameWinSuperMoverIcon::Init);
    Call(jungleAdventureIcon, &GameWinJungleAdventureIcon::Init);
    Call(gameWinFestivalSaleIcon, &GameWinFestivalSaleIcon::Init);
}

void HomePageUI::TakeHomeShow() {
    // The instance of an earlier opening goes back first, so the page holds at most one.
    ReturnHomeShow();
    engine::GameObject* show = PoolManager::Instance()->Take(HomeShowControler::PREFAB_PATH, 1);
    if (!show) return;
    // Switched off before it is moved to the scene's root and set up, so it is not seen half
    // prepared. It stands outside the page's own tree, which is why closing the page has to return
    // it explicitly.
    show->SetActive(false);
    show->GetTransform().SetParent(nullptr);
    show->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    HomeShowControler* controler = show->GetComponent<HomeShowControler>();
    // Pooled instances may already carry the component from an earlier use; adding it again would
    // leave two on one object. Init runs either way to start afresh.
    if (!controler) controler = &show->AddComponent<HomeShowControler>();
    controler->Init();
    homeShow = show;
}

// Can be called at any time: with nothing held, or with the object already destroyed, it just
// clears the reference.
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
    // buyLimit still being set after the time has run out is what marks a notice as owed. The
    // checks are independent, so one opening can bring up several notices.
    if (user->IsPrivilegeExpired() && data.privilegeVo.buyLimit)
        expired(data.privilegeVo.buyLimit, VIP_SHOP_ID);
    if (!user->IsInIceBreakNoAdsTime() && data.giftIceBreakNoAdsVo.buyLimit)
        expired(data.giftIceBreakNoAdsVo.buyLimit, ICE_BREAK_SHOP_ID);
    const CollectionCardProxy* collection = CollectionCardProxy::Instance();
    // This flag works the other way round: false means not shown yet, and it is set instead of
    // cleared.
    if (collection && collection->IsUnlock() && !data.collectionCardVo.unlockPop) {
        data.collectionCardVo.unlockPop = true;
        user->SaveUserData2Local();
        OpenHomeWindow("Vantorel.UI.UICollectionCardIntroduceView", true, true);
    }
}

// The scope is cancelled before the locks and coins are released, so no tween or delayed step can
// take a new lock or move a coin afterwards. The pop-up queue is emptied too, as its windows were
// meant for this stay on the page.
void HomePageUI::OnClose() {
    UIWindowBase::OnClose();
    mOpenScope.Cancel();
    mSlideLock.reset();
    EndPostWin();
    UIOrderedPopupHelper::Instance().Clear();
    GuideManager::Instance().HideGuideHandleOnUI();
    ReturnHomeShow();
}

void HomePageUI::OnBackPressed() {
    // The background and the tab bar stand under the page: alone means nothing else is open.
    const UIManager& ui = UIManager::Instance();
    const int others =
        ui.GetOpenedUICountExclude({std::string(UIManager::MAIN_BG_VIEW), "Vantorel.UI.MainChromeView"});
    // The page itself is still in the count, so 1 means it stands alone and 2 means another window
    // is open. The activity test covers a page that is open but hidden.
    if (others == 1 && GetGameObject().ActiveInHierarchy()) OpenHomeWindow("Vantorel.UI.ExitGameView", true);
}

// Reports completion at once, as ExitAnim does: the page's visible movement is the column slide,
// which OnOpen starts itself and which follows its own callback.
void HomePageUI::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                           const UIArgs& objs) {
    if (animComplete) animComplete(this, callBack, objs);
}

void HomePageUI::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                          const UIArgs& objs) {
    if (animComplete) animComplete(this, callBack, objs);
}

// Puts the page into its normal mode. The decorating buttons and the star bar stay hidden until
// something else switches them on.
void HomePageUI::Init() {
    SetActive(starBarUI, false);
    SetActive(normalButtonsRoot, true);
    SetActive(decorateButtonsRoot, false);
    SetActive(decorateLockProgress, false);
}

// ---- level text and start buttons ----

void HomePageUI::UpdateLevelText() {
    // Needs one of the button groups to be visible in the hierarchy, so a call while the whole
    // page is hidden throws as well. With both visible the normal group wins.
    if (ActiveInHierarchy(normalButtonsRoot))
        UpdateNormalLevelText();
    else if (ActiveInHierarchy(decorateButtonsRoot))
        UpdateDecorateLevelText();
    else
        throw std::logic_error("UpdateLevelText");
}

void HomePageUI::UpdateNormalLevelText() {
    const UserProxy& user = RegisteredProxy<UserProxy>();
    // A bonus level needs no configuration row: every other start button and both flags go, the
    // bonus button comes, and the lookup below is skipped.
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
    // A timed level outranks a hard one, so exactly one of the three buttons shows. With
    // TimerLeveltime at 90 and HighDiffLevel at 1, the timer button and its flag appear and the
    // hard pair stays hidden; with TimerLeveltime at 0 the hard pair appears.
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
    // Past the last configured level there is no row to look up, so the easy button is used
    // directly.
    if (user.CurLevel() > ConstDefine::CUR_MAX_LEVEL) {
        SetActive(startGameButtonHardInDecorate, false);
        SetActive(startGameButtonEasyInDecorate, true);
        return;
    }
    const Tab_Levelconfig* row = MainLevelRow(user.CurLevel());
    // A missing row counts as easy. This group has no timer button, so a time limit makes no
    // difference here.
    const bool hard = row && row->HighDiffLevel == 1;
    SetActive(startGameButtonEasyInDecorate, !hard);
    SetActive(startGameButtonHardInDecorate, hard);
}

void HomePageUI::UpdateLimitGiftActivity() {
    LimitGiftActivityProxy* gift = LimitGiftActivityProxy::Instance();
    const bool shown = gift && gift->IsShowIcon();
    SetActive(btnLimitGift, shown);
    // A hidden button's timer and red point are left as they are; this also keeps the null proxy
    // away from the lines below.
    if (!shown) return;
    SetText(txtLimitGiftTimer, TimeTool::FormatDHorHMorMS(gift->GetRemainingSeconds()));
    SetActive(limitGiftRedPoint, gift->ShowRedPoint());
}

void HomePageUI::UpdateEmptyPos() {
    KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    PassengerClubProxy* club = PassengerClubProxy::Instance();
    // Either of the two activities brings up both spacers, so the left and right columns change
    // together.
    const bool shown = (keys && keys->IsShowIcon()) || (club && club->IsShowIcon());
    SetActive(emptyLeftPos, shown);
    SetActive(emptyRightPos, shown);
}

void HomePageUI::UpdateWinningStreak() {
    Call(WinningStreakProgress, &HomePageWinningStreakProgress::UpdateWinningStreak);
}

// A periodic refresh of everything that can change with time alone: countdowns, expiring offers,
// power. It updates visibility and texts and does not repeat the icons' Init. The slots are
// matched last, because any call above may have shown or hidden an icon.
void HomePageUI::OnSecond() {
    if (PowerBarUI* power = powerBarUI.Get()) power->UpdateShow();
    UpdatePickOneActivity();
    UpdateLimitGiftActivity();
    UpdateWinStreakActivity();
    UpdateWinningStreak();
    UpdateRiseUpActivity();
    UpdateBalloonRaceActivity();
    UpdateTrophyRushActivity();
    UpdateOnePlusOneActivity();
    UpdateFlowerCrazeActivity();
    UpdatePassNewActivity();
    Call(everyRvIcon, &GameEveryRvIcon::UpdateShow);
    UpdateEmptyPos();
    UpdateKeyChallengeActivity();
    UpdatePassengerClubActivity();
    UpdateTempleGoldActivity();
    UpdateDailyOffer();
    UpdateBonanzaGiftActivity();
    UpdateRemoveAdsGiftActivity();
    UpdateDecorate();
    UpdateDoubleRewards();
    UpdateLevelRaceActivity();
    UpdateGameWinEndlessSaleIconActivity();
    UpdateGameWinHiddenTreasureIconActivity();
    UpdateGameWinSpaceTreasureIconActivity();
    UpdateIceBreakNoAdsGiftActivity();
    UpdateSuperMoverActivity();
    UpdateJungleAdventureActivity();
    UpdateGameWinFestivalSaleIconActivity();
    SyncIconSlots();
}

// This method and the similar ones after it forward to one icon each through Call, so they can be
// used at any time, also when the icon's layout failed to load.
void HomePageUI::UpdatePickOneActivity() {
    Call(pickOneIcon, &GameWinPickOneIcon::UpdatePickOneActivity);
}
void HomePageUI::UpdateOnePlusOneActivity() {
    Call(onePlusOneIcon, &GameWinOnePlusOneIcon::UpdateShow);
}
void HomePageUI::UpdateBonanzaGiftActivity() {
    Call(bonanzaGiftIcon, &GameBonanzaGiftIcon::UpdateShow);
}
void HomePageUI::UpdateRemoveAdsGiftActivity() {
    Call(removeAdsGiftIcon, &GameRemoveAdsGiftIcon::UpdateShow);
}
void HomePageUI::UpdateIceBreakNoAdsGiftActivity() {
    Call(iceBreakNoAdsGiftIcon, &GameIceBreakNoGiftIcon::UpdateShow);
}
void HomePageUI::UpdateFlowerCrazeActivity() {
    Call(flowerCrazeIcon, &GameWinFlowerCrazeIcon::UpdateShow);
}
void HomePageUI::UpdatePassNewActivity() {
    Call(passNewIcon, &GameWinPassNewIcon::UpdateShow);
}
void HomePageUI::UpdateKeyChallengeActivity() {
    Call(keyChallengeIcon, &GameWinKeyChallengeIcon::UpdateShow);
}
void HomePageUI::UpdatePassengerClubActivity() {
    Call(passengerClubIcon, &GamePassengerClubIcon::UpdateShow);
}
void HomePageUI::UpdateTempleGoldActivity() {
    Call(templeGoldIcon, &GameWinTempleGoldIcon::UpdateShow);
}
void HomePageUI::UpdateDailyOffer() {
    Call(dailyOfferIcon, &GameWinDailyOfferIcon::UpdateShow);
}
void HomePageUI::UpdateDecorate() {
    Call(decorateIcon, &GameDecorateIcon::UpdateShow);
}
void HomePageUI::UpdateDoubleRewards() {
    Call(doubleRewardIcon, &GameDoubleRewardsIcon::Tick);
}
void HomePageUI::UpdateGameWinEndlessSaleIconActivity() {
    Call(gameWinEndlessSaleIcon, &GameWinEndlessSaleIcon::UpdateShow);
}
void HomePageUI::UpdateGameWinFestivalSaleIconActivity() {
    Call(gameWinFestivalSaleIcon, &GameWinFestivalSaleIcon::UpdateShow);
}
void HomePageUI::UpdateGameWinHiddenTreasureIconActivity() {
    Call(gameWinHiddenTreasureIcon, &GameWinHiddenTreasureIcon::UpdateShow);
}
void HomePageUI::UpdateGameWinSpaceTreasureIconActivity() {
    Call(gameWinSpaceTreasureIcon, &GameWinSpaceTreasureIcon::UpdateShow);
}
void HomePageUI::UpdateWinStreakActivity() {
    Call(winStreakIcon, &GameWinStreakIcon::UpdateWinStreakActivity);
}
void HomePageUI::UpdateRiseUpActivity() {
    Call(riseUpIcon, &GameWinRiseUpIcon::UpdateRiseUpActivity);
}
void HomePageUI::UpdateBalloonRaceActivity() {
    Call(balloonRaceIcon, &GameWinBalloonRaceIcon::UpdateBalloonRaceActivity);
}
void HomePageUI::UpdateLevelRaceActivity() {
    Call(levelRaceIcon, &GameLevelRaceIcon::UpdateLevelRaceActivity);
}
void HomePageUI::UpdateTrophyRushActivity() {
    Call(trophyRushIcon, &GameWinTrophyRushIcon::UpdateTrophyRushActivity);
}
void HomePageUI::UpdateSuperMoverActivity() {
    Call(superMoverIcon, &GameWinSuperMoverIcon::UpdateSuperMoverActivity);
}
void HomePageUI::UpdateJungleAdventureActivity() {
    Call(jungleAdventureIcon, &GameWinJungleAdventureIcon::UpdateShow);
}

// ---- the column slides and what follows them ----

void HomePageUI::Slide(bool in, std::function<void()> completedCallback) {
    // The new lock exists before the assignment drops an old one, so touches stay blocked without
    // a gap when a slide follows another.
    mSlideLock = std::make_unique<ScopedTouchLock>();
    const engine::LivenessToken owner = mOpenScope.Token();
    engine::Sequence slide = engine::Tweens::NewSequence(owner);
    const auto join = [&](const engine::WeakRef<engine::GameObject>& root, int axis,
                          const HomePageNodeAnimationParam& param) {
        // Opening heads for the end pose and closing for the start pose, each from wherever the
        // root stands now. The left column thus goes to x = 0 or to x = -560. A root without a
        // rectangle is left out and the others still move.
        if (engine::RectTransform* rect = RectOf(root))
            slide.Join(AnchoredTo(*rect, axis, in ? param.end[axis] : param.start[axis], param, owner));
    };
    join(leftRoot, 0, leftParam);
    join(rightRoot, 0, rightParam);
    join(topRoot, 1, topParam);
    // Joined tweens run side by side, so this fires after the longest. The lock is dropped before
    // the callback: a callback that starts another slide sets a new lock, which a later reset
    // would remove. When the scope is cancelled the guard keeps this from running, and whoever
    // cancels resets the lock, as OnOpen and OnClose do.
    slide.OnComplete(owner.Guard([this, completedCallback = std::move(completedCallback)] {
        mSlideLock.reset();
        if (completedCallback) completedCallback();
    }));
}

void HomePageUI::DoUIOpenAnimation(std::function<void()> completedCallback) {
    Slide(true, std::move(completedCallback));
}

void HomePageUI::DoUICloseAnimation(std::function<void()> completedCallback) {
    // The hand points at something on the page and is not part of the sliding roots, so it is
    // hidden before they move away.
    GuideManager::Instance().HideGuideHandleOnUI();
    Slide(false, std::move(completedCallback));
}

// What follows the slide starts here. The guide goes first, and the post-win sequence is entered
// even when nothing was won, since it also starts the pop-up queue.
void HomePageUI::DoOpenAnimation() {
    DoUIOpenAnimation([this] {
        StartDecorateGuide();
        WaitForDoActivityAnimation();
        // The star bar is a child of the sliding top root, so its world position is right only
        // once the slide has ended.
        if (StarBarUI* stars = starBarUI.Get()) stars->RecordWorldPos();
    });
}

void HomePageUI::StartDecorateGuide(bool afterUnlockWindow) {
    DecorateProxy* decorate = DecorateProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    // The guide needs decorating to be the current mode, unlocked and not closed.
    if (!decorate || !user || !decorate->IsInDecorate() || !UnlockHelper::IsDecorateUnlock() ||
        decorate->IsClosed())
        return;
    // The step belongs to the unlock level alone; a player already past it does not get it.
    if (user->CurLevel() != UnlockHelper::GetDecorateUnlockLevel()) return;
    // The unlock window tells the news first (the pop-up queue opens it after this point), and the hand
    // would point behind it; its close starts this step (the page's mediator).
    constexpr int32_t DECORATE_UNLOCK = 1;
    if (UIManager::Instance().GetUI(UNLOCK_VIEW)) return;
    // Normally the unlock step must have been completed. The caller that comes from the closing
    // unlock window passes true, as the window has then done its part.
    if (!afterUnlockWindow && !decorate->IsGuideStepCompleted(DECORATE_UNLOCK)) return;
    EventManager::Send(GameEvents::GuideStep{DECORATE_BUILDING_HOME, false});
}

// ---- the post-win sequence ----

// The icons' collect animations of one sequence: the finish waits for the last completion.
struct HomePageUI::AnimationRecord {
    std::function<void()> callback;
    // The number of animations still running; the step from 1 to 0 triggers the finish.
    int callBackCount = 0;
    // Set by the first hit, so several icons hit in one sequence give a single vibration.
    bool vibrated = false;
};

// Is 0 before a sequence has started, after all of its animations have completed and after
// EndPostWin.
int HomePageUI::PendingIconAnimations() const {
    return mAnimations ? mAnimations->callBackCount : 0;
}

// Repeats `step` once a frame until it returns true. The first try comes a frame later, so callers
// test once themselves and come here on false. Each wait is added to mOpenScope, which ends the
// polling when the page closes. The lambda is mutable because the step is moved on into the next
// wait.
void HomePageUI::EveryFrameUntil(std::function<bool()> step) {
    mOpenScope.Add(CommonUtils::DelayFrame(1, [this, step = std::move(step)]() mutable {
        if (!step()) EveryFrameUntil(std::move(step));
    }));
}

void HomePageUI::EndPostWin() {
    // Completions still to come belong to a sequence that is over: they find no record.
    mAnimations.reset();
    // Clearing drops the holds of animations and delays that were cancelled and can no longer
    // release their own; otherwise the page would stay locked.
    if (mLocks) mLocks->Clear();
    ReturnFlyingCoins();
}

// Takes back coins whose flight was cut off, since a cancelled tween does not reach the completion
// that returns its coin. Landed coins have already left the list, so none goes to the pool twice.
void HomePageUI::ReturnFlyingCoins() {
    for (const auto& flying : mFlyingCoins)
        if (engine::GameObject* coin = flying.Get()) {
            coin->SetActive(false);
            PoolManager::Instance()->Return(FLY_COIN_PATH, *coin);
        }
    mFlyingCoins.clear();
}

void HomePageUI::WaitForDoActivityAnimation() {
    UserProxy* user = UserProxy::Instance();
    // Decides what to play first. Coins left in the pool are either on their way, and the method
    // calls itself each frame until they have landed, or they have no flight and are removed. Then
    // come the home scene, the coin flight or the icons directly, in that order of preference.
    if (user && user->CoinInPool() > 0) {
        const MainBgView* background = UIManager::Instance().GetUI<MainBgView>();
        if (background && background->FlyingCoins() > 0) {
            // A bonus coin flight is under way: the icons wait for its last coin.
            mOpenScope.Add(CommonUtils::DelayFrame(1, [this] { WaitForDoActivityAnimation(); }));
            return;
        }
        // Coins no flight will carry would hold the sequence for ever: they are the balance's now.
        user->DelCoinsToPool(user->CoinInPool());
        SendNotification(NotiName::UPDATE_COIN_VIEW);
    }
    if (user && user->homeSceneLevelWin) {
        PlayHomeAnim();
        return;
    }
    if (!user || user->winFlyCoins.empty())
        PlayActivityAnimation();
    else
        PlayCoinFly();
}

void HomePageUI::PlayHomeAnim() {
    // Cleared before the wait, so a page closed and reopened during it does not play the scene
    // again.
    if (UserProxy* user = UserProxy::Instance()) user->homeSceneLevelWin = false;
    if (!mLocks) mLocks = std::make_unique<GameWinCommon::TouchLocks>();
    // One hold spans both delays. If the scope is cancelled in between, `release` is not called
    // and EndPostWin clears the hold instead.
    const std::function<void()> release = mLocks->Hold();
    mOpenScope.Add(CommonUtils::DelayExec(homeShowDelayTime, [this, release] {
        if (engine::GameObject* show = homeShow.Get())
            if (HomeShowControler* controler = show->GetComponent<HomeShowControler>())
                controler->OnLevelWin();
        mOpenScope.Add(CommonUtils::DelayExec(homeShowCallBackTime, [this, release] {
            release();
            // The user data is read again after the delays, so the choice rests on the coin list
            // as it is now. Either branch leads on to the icons' animations.
            const UserProxy* user = UserProxy::Instance();
            if (user && !user->winFlyCoins.empty())
                PlayCoinFly();
            else
                PlayActivityAnimation();
        }));
    }));
}

void HomePageUI::PlayCoinFly() {
    // The callback runs at coinTextCallBackTime on the flight's timeline, not at its end, so the
    // icons can start while coins are still in the air.
    CoinFly([this] {
        PlayActivityAnimation();
        // The box's coins were granted when it opened; the counter shows them once the list is empty.
        if (UserProxy* user = UserProxy::Instance()) user->winFlyCoins.clear();
    });
}

void HomePageUI::CoinFly(std::function<void()> callback) {
    UserProxy* user = UserProxy::Instance();
    // The third entry is the amount shown and rolled: with two entries or fewer it is 0, and the
    // flight still plays.
    const int32_t amount = user && user->winFlyCoins.size() >= 3 ? user->winFlyCoins[2] : 0;
    if (!mLocks) mLocks = std::make_unique<GameWinCommon::TouchLocks>();
    // Held until the whole flight is over, separately from the locks of the icon animations that
    // the callback may start earlier.
    const std::function<void()> release = mLocks->Hold();
    SendNotification(NotiName::PLAY_SOUND, std::string(COIN_SOUND));

    engine::Transform& page = GetGameObject().GetTransform();
    // The points are taken in the page's own space because the coins become its children. A
    // missing anchor gives the page's origin.
    const auto local = [&page](const engine::WeakRef<engine::GameObject>& object) {
        return object.Get() ? page.InverseTransformPoint(object->GetTransform().Position()) : glm::vec3(0.0f);
    };
    const glm::vec3 p0 = local(coinFlyStartTrans);
    // The middle point is the start plus a bend given in world units, so it is scaled to canvas
    // units first. The curve runs from the start through this point to the counter's icon.
    const glm::vec3 p1(p0.x + FLY_COIN_BEND.x * ChapRewardUI::CANVAS_UNITS_PER_WORLD_UNIT,
                       p0.y + FLY_COIN_BEND.y * ChapRewardUI::CANVAS_UNITS_PER_WORLD_UNIT, 0.0f);
    const glm::vec3 p2 = local(coinFlyEndTrans);
    // Shared between the coins: each tween's lambda keeps the path alive after this method has
    // returned.
    const auto path = std::make_shared<engine::CatmullRomPath>(std::vector<glm::vec3>{p0, p1, p2}, 10);

    const engine::LivenessToken owner = mOpenScope.Token();
    engine::Sequence flight = engine::Tweens::NewSequence(owner);
    for (int i = 0; i < FLY_COIN_COUNT; ++i) {
        engine::GameObject* coin = PoolManager::Instance()->Take(FLY_COIN_PATH, FLY_COIN_CAPACITY);
        // An empty pool ends the loop with fewer coins. Roll, callback and release hang on
        // `flight`, not on the coins, so they happen even with none.
        if (!coin) break;
        FlyGold* gold = coin->GetComponent<FlyGold>();
        // A coin fresh from its prefab has no FlyGold yet; a reused one keeps it. If binding fails
        // the coin still flies, just without the sorting and the fade.
        if (!gold) {
            try {
                gold = &engine::UIView::AttachTo<FlyGold>(*coin, FLY_COIN_PATH);
            } catch (const engine::ViewBindError&) {
                gold = nullptr;
            }
        }
        if (gold) gold->SetDefaultSorting();
        // Off and on again, so its own animations start over.
        coin->SetActive(false);
        coin->SetActive(true);
        engine::Transform& transform = coin->GetTransform();
        // Parented before the position is set, since p0 and the path are local to the page.
        transform.SetParent(&page, false);
        transform.SetLocalScale(coinScale);
        transform.SetLocalPosition(p0);
        mFlyingCoins.emplace_back(coin);
        if (engine::Image* image = gold ? gold->icon.Get() : nullptr) {
            // Starts transparent, as a reused coin may still be opaque from its last flight, and
            // fades in while it waits to leave.
            image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            engine::Tweens::Fade(*image, 1.0f, FLY_COIN_FADE_TIME).SetLink(owner);
        }
        engine::Transform* moving = &transform;
        const engine::WeakRef<engine::GameObject> coinRef(coin);
        // The tween belongs to the coin's own token, which is why it can hold the raw transform
        // pointer; the link to `owner` below also ties it to the page's opening.
        engine::Tween move =
            engine::Tweens::Value(coin->Token(), 0.0f, 1.0f, FLY_COIN_TIME,
                                  [moving, path](float t) { moving->SetLocalPosition(path->At(t)); });
        move.SetEase(engine::Ease::InOutQuad)
            .SetDelay(FLY_COIN_DELAY)
            .SetLink(owner)
            .OnComplete([this, coinRef] {
                if (engine::GameObject* landed = coinRef.Get()) {
                    landed->SetActive(false);
                    // Removed from the list before it goes back to the pool, so ReturnFlyingCoins
                    // cannot return a coin that may already be in use elsewhere.
                    std::erase_if(mFlyingCoins, [landed](const auto& c) { return c.Get() == landed; });
                    PoolManager::Instance()->Return(FLY_COIN_PATH, *landed);
                }
                GameVibration::Vibrate(COIN_VIBRATION);
            });
        // Delay, duration and easing match the move, so the coin reaches its final size exactly
        // when it lands.
        engine::Tween shrink = engine::Tweens::Scale(transform, glm::vec3(FLY_COIN_END_SCALE), FLY_COIN_TIME);
        shrink.SetEase(engine::Ease::InOutQuad).SetDelay(FLY_COIN_DELAY).SetLink(owner);
    }
    flight.InsertCallback(COIN_ROLL_AT, [this, amount] {
        engine::TextGraphic* text = coinNumText.Get();
        const UserProxy* player = UserProxy::Instance();
        if (!text || !player) return;
        // The balance already contains the coins, so the counter first steps back by the amount
        // and then rolls forward: with 1540 coins and an amount of 40 it starts at 1500. The
        // subtraction is done in 64 bits so that it cannot overflow.
        text->SetText(UIAnimationHelper::WithSeparators(static_cast<int64_t>(player->Coins()) - amount));
        UIAnimationHelper::Instance().TextRollAnim(text, amount, COIN_ROLL_TIME).SetLink(mOpenScope.Token());
    });
    flight.InsertCallback(coinTextCallBackTime, [callback = std::move(callback)] {
        if (callback) callback();
    });
    // The flight's timeline lasts as long as its coins and the counter's roll.
    flight.Insert(0.0f,
                  engine::Tweens::Value(owner, 0.0f, 1.0f, FLY_COIN_DELAY + FLY_COIN_TIME, [](float) {}));
    // These two tweens do nothing but take up time. Without them the sequence would complete at
    // its last callback, and OnComplete would free the touches too early. If the coins need 1.2 s
    // and the roll ends at 1.5 s, the lock goes at 1.5 s.
    flight.Insert(COIN_ROLL_AT, engine::Tweens::Value(owner, 0.0f, 1.0f, COIN_ROLL_TIME, [](float) {}));
    // The view update replaces the rolled number with the real balance. Guarded by the scope, so a
    // closed page does not run it.
    flight.OnComplete(owner.Guard([this, release] {
        SendNotification(NotiName::UPDATE_COIN_VIEW);
        release();
    }));

    // The amount rises over the start and fades.
    engine::TextGraphic* label = coinFlyNumText.Get();
    engine::RectTransform* labelRect = label ? engine::RectTransform::Of(label->GetTransform()) : nullptr;
    const engine::RectTransform* startRect = RectOf(coinFlyStartTrans);
    // The label is decoration: without it or the start anchor the method ends here, with the
    // flight and its callbacks already set up.
    if (!label || !labelRect || !startRect) return;
    // Drawn on the page's own layer, above its content (its canvas's order).
    if (engine::Canvas* canvas = label->GetGameObject().GetComponent<engine::Canvas>())
        if (const engine::Canvas* pageCanvas = GetGameObject().GetComponent<engine::Canvas>())
            canvas->SetSortingLayerName(pageCanvas->sortingLayerName);
    label->GetGameObject().SetActive(true);
    label->SetText(std::to_string(amount));
    label->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    const glm::vec2 start = startRect->AnchoredPosition();
    labelRect->SetAnchoredPosition(start + coinTextStartOffset);
    engine::Sequence text = engine::Tweens::NewSequence(owner);
    text.Join(engine::Tweens::Fade(*label, 1.0f, coinTextStartTime));
    // The rise lasts through all three phases, while the fades cover the first and the last. With
    // phases of 0.2, 0.5 and 0.3 s the label is opaque from 0.2 s to 0.7 s and stops moving at 1.0
    // s, when it is gone.
    text.Join(RectTransformExtersion::TweenAnchoredAxis(
        *labelRect, 1, start.y + coinTextMoveY, coinTextStartTime + coinTextMiddleTime + coinTextEndTime,
        owner));
    text.Insert(coinTextStartTime + coinTextMiddleTime, engine::Tweens::Fade(*label, 0.0f, coinTextEndTime));
}

// The closing routines run after the finish step has started the pop-up queue; that is why each of
// them checks for an open pop-up and waits until there is none.
void HomePageUI::PlayActivityAnimation() {
    DoActivityAnimation([this] {
        CheckShowHandleTipForGuide();
        CheckShowDecorateHandleTip();
        CheckAutoRestore();
    });
}

void HomePageUI::DoActivityAnimation(std::function<void()> completedCallback) {
    if (!mLocks) mLocks = std::make_unique<GameWinCommon::TouchLocks>();
    auto record = std::make_shared<AnimationRecord>();
    record->callback = std::move(completedCallback);
    // Replaces the record of an earlier sequence, whose weak references then fail to lock.
    // mAnimations is the one lasting owner: the lambdas below hold the record weakly, so dropping
    // it in EndPostWin turns them all off.
    mAnimations = record;
    const std::weak_ptr<AnimationRecord> current = record;
    // The finish step: the pop-up queue, then the caller's continuation.
    const auto finish = [current] {
        const auto shared = current.lock();
        if (!shared) return;
        // The queue starts before the continuation, so that the continuation already sees a pop-up
        // the queue has opened.
        UIOrderedPopupHelper::Instance().StartProcessPopups(0);
        if (shared->callback) shared->callback();
    };
    // One animation over; false when its sequence is over already (the page closed or reopened).
    const auto release = [current, finish]() -> bool {
        const auto shared = current.lock();
        if (!shared || shared->callBackCount <= 0) return false;
        // Reaches 0 once per sequence, so the finish runs once. The local shared pointer keeps the
        // record alive through it, even if the continuation ends the sequence.
        if (--shared->callBackCount == 0) finish();
        return true;
    };
    // Passed to every icon that reports hits; the first report vibrates and the rest are ignored.
    const std::function<void()> hit = [current] {
        const auto shared = current.lock();
        if (!shared || shared->vibrated) return;
        shared->vibrated = true;
        GameVibration::Vibrate(HIT_VIBRATION);
    };

    // What each feature collected, in the counting order.
    WinStreakProxy* winStreak = WinStreakProxy::Instance();
    RiseUpProxy* riseUp = RiseUpProxy::Instance();
    const PiggyBankProxy* piggy = PiggyBankProxy::Instance();
    BalloonRaceActivityProxy* balloon = BalloonRaceActivityProxy::Instance();
    TrophyRushActivityProxy* trophy = TrophyRushActivityProxy::Instance();
    PassProxy* pass = PassProxy::Instance();
    LuckySpinProxy* wheel = LuckySpinProxy::Instance();
    KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    PassengerClubProxy* club = PassengerClubProxy::Instance();
    DecorateProxy* decorate = DecorateProxy::Instance();
    HiddenTreasureProxy* hidden = HiddenTreasureProxy::Instance();
    SpaceTreasureProxy* space = SpaceTreasureProxy::Instance();
    WinningStreakProxy* winning = WinningStreakProxy::Instance();
    LevelRaceActivityProxy* levelRace = LevelRaceActivityProxy::Instance();
    SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();

    // Whether something is due is decided for all features here, before any animation runs,
    // because starting or completing one can move the baselines these tests compare with.
    const bool winStreakDue = winStreak && winStreak->IsShowIcon() &&
                              winStreak->CurWinStreakCount() > winStreak->CurrentCachedWinStreak();
    // A streak that did not grow has no animation, so its icon is simply refreshed to the current
    // value, for example after a loss.
    if (!winStreakDue) Call(winStreakIcon, &GameWinStreakIcon::RefreshWinStreakShow);
    const bool riseUpDue =
        riseUp && riseUp->IsShowIcon() && riseUp->GetCollectedCount() != riseUp->CollectedLast();
    // The piggy bank is counted whenever its icon is shown; its animation is given the present
    // state and not a collected amount.
    const bool piggyDue = piggy && piggy->IsShowIcon();
    const bool balloonDue = balloon && balloon->HasCollected();
    const bool trophyDue = trophy && trophy->HasCollected();
    const bool passDue = pass && pass->HasCollected();
    const bool wheelDue = wheel && wheel->HasCollected();
    const bool keysDue = keys && keys->IsShowIcon() && keys->HasCollected();
    const bool clubDue = club && club->IsShowIcon() && club->HasCollected();
    const bool decorateDue = decorate && decorate->HasCollected();
    const bool hiddenDue = hidden && hidden->IsShowIcon() && hidden->GetCollectedCount() >= 1;
    // Three separate reasons make this due, but only bCollected gives the icon something to play.
    // The other two are counted and released further down without an animation.
    const bool spaceDue = space && space->IsShowIcon() &&
                          (space->bCollected || space->GetAchieveLevel() > space->GetLevelId() ||
                           space->GetCurrentCachedWinStreak() == -1);
    const bool winningDue = winning && winning->NeedAnimation();
    if (!winningDue) Call(WinningStreakProgress, &HomePageWinningStreakProgress::RefreshWinningStreakShow);
    const bool levelRaceDue = levelRace && levelRace->HasCollected();
    const bool moverDue = mover && mover->HasCollected();
    // The full count has to stand before the first animation starts. An icon the page lacks
    // completes at once, and with a count still growing it could reach 0 and run the finish early.
    // With three due and the first icon missing, the count goes from 3 to 2 and the sequence goes
    // on.
    for (bool due : {winStreakDue, riseUpDue, piggyDue, balloonDue, trophyDue, passDue, wheelDue, keysDue,
                     clubDue, decorateDue, hiddenDue, spaceDue, winningDue, levelRaceDue, moverDue})
        record->callBackCount += due ? 1 : 0;
    // With nothing to wait for, no completion would ever come, so the finish is run directly.
    if (record->callBackCount == 0) {
        finish();
        return;
    }
    record->vibrated = false;

    // Starts one counted animation under its own touch lock. `before` moves the feature's baseline
    // ahead of the count, `after` behind it (and behind the finish when that ran). An icon the page
    // does not have has nothing to show: its count is released at once.
    GameWinCommon::TouchLocks* locks = mLocks.get();
    const engine::LivenessToken alive = mOpenScope.Token();
    const auto animate = [&](bool due, auto* icon, std::function<void()> before, std::function<void()> after,
                             auto start) {
        if (!due) return;
        const std::function<void()> unlock = locks->Hold();
        // Must be called once per counted animation: a second call would take away the count of
        // another one. After the page has closed or reopened it does nothing, not even unlock,
        // since EndPostWin has already cleared the holds. When the record is gone `release`
        // returns false and `after` is skipped.
        auto done = [alive, unlock, release, before = std::move(before), after = std::move(after)] {
            if (!alive.IsAlive()) return;
            unlock();
            if (before) before();
            if (!release()) return;
            if (after) after();
        };
        // An absent icon takes the same path as one that has finished, so its baseline still moves
        // and the progress is not due again next time.
        if (icon)
            start(*icon, std::function<void()>(std::move(done)));
        else
            done();
    };
    // The common way to start an icon. The widgets with a different DoAnimation signature, or
    // without a hit, bring their own lambda.
    const auto withHit = [hit](auto& icon, std::function<void()> done) {
        icon.DoAnimation(hit, std::move(done));
    };

    animate(piggyDue, piggyBankIcon.Get(), {}, {},
            [piggy](GameWinPiggyBankIcon& icon, std::function<void()> done) {
                icon.DoAnimation(piggy->PreFull(), piggy->IsFull(), done);
            });
    // The captured proxies may be null when the lambda is made, but it runs for due features
    // alone, and each due flag includes the null check.
    animate(
        riseUpDue, riseUpIcon.Get(), [riseUp] { riseUp->FetchLastCollected(); }, {}, withHit);
    animate(
        winStreakDue, winStreakIcon.Get(), [winStreak] { winStreak->FetchCurrentCachedWinStreak(); }, {},
        withHit);
    animate(
        balloonDue, balloonRaceIcon.Get(), [balloon] { balloon->ResetLastProgress(); }, {}, withHit);
    animate(
        levelRaceDue, levelRaceIcon.Get(), [levelRace] { levelRace->ResetLastProgress(); }, {}, withHit);
    animate(
        trophyDue, trophyRushIcon.Get(), [trophy] { trophy->ResetLastProgress(); }, {}, withHit);
    animate(
        passDue, passNewIcon.Get(), [pass] { pass->FetchLastCollected(); }, {}, withHit);
    animate(
        wheelDue, luckyWheelIcon.Get(), [wheel] { wheel->FetchLastCollected(); }, {}, withHit);
    // A ladder icon pays the tasks its fill reaches; one that did not (it shows no fill) leaves them
    // to be paid here, so a reached task is never left waiting. Paid tasks are not paid again.
    animate(
        keysDue, keyChallengeIcon.Get(),
        [keys] {
            if (keys->HasCollected()) keys->PayReachedTasks();
        },
        {}, withHit);
    animate(
        clubDue, passengerClubIcon.Get(),
        [club] {
            if (club->HasCollected()) club->PayReachedTasks();
        },
        {}, withHit);
    animate(decorateDue, decorateIcon.Get(), {}, {}, withHit);
    // The baseline moves in `after`, so the icon's collected count can still be read while the
    // finish runs, in case this is the last animation.
    animate(
        hiddenDue, gameWinHiddenTreasureIcon.Get(), {}, [hidden] { hidden->FetchLastCollected(); }, withHit);
    if (spaceDue && !space->bCollected) {
        // Counted but with nothing to fly: its count is released at once.
        release();
    } else {
        animate(
            spaceDue, gameWinSpaceTreasureIcon.Get(), {}, [space] { space->FetchLastCollected(); }, withHit);
    }
    // The widget also calls its completion when it is hidden or shown anew in the middle of the
    // animation, so a cut animation still gives up its count and lock and the sequence cannot hang
    // on it.
    animate(
        winningDue, WinningStreakProgress.Get(), [winning] { winning->RestLast(); }, {},
        [](HomePageWinningStreakProgress& icon, std::function<void()> done) {
            icon.DoAnimation({}, std::move(done));
        });
    animate(
        moverDue, superMoverIcon.Get(), [mover] { mover->ResetLastProgress(); }, {}, withHit);
}

// ---- the closing routines ----

void HomePageUI::CheckShowHandleTipForGuide() {
    const DecorateProxy* decorate = DecorateProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    if ((decorate && decorate->IsInDecorate()) || !user) return;
    // The hand is for a player who has just come home from a win, outside decorating mode, and at
    // exactly one level.
    if (UIOrderedPopupHelper::Instance().GetTranslation() != UITranslation::Win2Home) return;
    if (user->CurLevel() != HAND_TIP_LEVEL) return;
    // The result says whether the waiting is over, not whether the hand was shown: a hidden page
    // or a missing button ends it without a hand.
    const auto show = [this] {
        if (UIOrderedPopupHelper::Instance().IsHavePopupUI()) return false;
        if (GetGameObject().ActiveInHierarchy())
            if (engine::Button* start = startGameButtonEasy.Get())
                GuideManager::Instance().ShowGuideHandOnUIAt(start->GetTransform());
        return true;
    };
    // Tried at once, then frame by frame while a pop-up covers the page.
    if (!show()) EveryFrameUntil(show);
}

void HomePageUI::CheckShowDecorateHandleTip() {
    DecorateProxy* decorate = DecorateProxy::Instance();
    if (!decorate || !decorate->IsNeedShowHandleTips()) return;
    const UITranslation translation = UIOrderedPopupHelper::Instance().GetTranslation();
    if (translation != UITranslation::Game2Home && translation != UITranslation::Win2Home) return;
    // A negative value means the hand has not appeared yet; from 0 on it is the time it has been
    // visible. The value is shared because the step is copied into a std::function after its first
    // call here, and both copies must see the same clock.
    auto shownFor = std::make_shared<float>(-1.0f);
    const auto step = [this, shownFor] {
        DecorateProxy* tips = DecorateProxy::Instance();
        if (*shownFor < 0.0f) {
            if (UIOrderedPopupHelper::Instance().IsHavePopupUI()) return false;
            GameDecorateIcon* icon = decorateIcon.Get();
            // The conditions are checked again once the pop-ups are gone, since the player may
            // have left or used the icon in the meantime; returning true gives up.
            if (!GetGameObject().ActiveInHierarchy() || !tips || !tips->IsNeedShowHandleTips() || !icon)
                return true;
            GuideManager::Instance().ShowGuideHandOnUIAt(icon->GetTransform());
            // Recorded as soon as the hand appears, so leaving the page early still counts as
            // having seen it.
            tips->RecordShowHandleTips();
            *shownFor = 0.0f;
            // Returning false keeps the polling alive for the second phase, in which the time is
            // added up.
            return false;
        }
        *shownFor += engine::Engine::Current().GetTime().DeltaTime();
        // The hand goes when its time is up or as soon as the page is no longer visible, whichever
        // comes first.
        if (*shownFor < DECORATE_TIP_TIME && GetGameObject().ActiveInHierarchy()) return false;
        GuideManager::Instance().HideGuideHandleOnUI();
        return true;
    };
    if (!step()) EveryFrameUntil(step);
}

void HomePageUI::CheckAutoRestore() {
    UserProxy* user = UserProxy::Instance();
    if (!user || user->FirstEnterHome) return;
    // Despite its name the flag means that the first entry has already been handled. It is set
    // before the wait, so a second sequence that ends meanwhile does not queue another restore.
    user->FirstEnterHome = true;
    const auto restore = [] {
        // The restore is held back while a pop-up is open and starts in the first frame without
        // one.
        if (UIOrderedPopupHelper::Instance().IsHavePopupUI()) return false;
        PaymentManager::Instance().AutoRestore();
        return true;
    };
    if (!restore()) EveryFrameUntil(restore);
}

} // namespace merrowin
