/*
 * Runs the window shown during a level: title, timer, progress, mode banners, booster slots and
 * the lose banner. OnBind resolves the prefab's objects once, and OnOpen then sets them up for the
 * mode of the level in play, which must already exist. Slot taps come back through the callbacks
 * given to each slot and leave as gameplay events; UpdateItemInfo brings the result back to the
 * slot. Banner slides, funnel tweens and breathing are tied to mOpenScope, which is cancelled on
 * closing and on the next opening, so one opening's animations do not run into another.
 */
#include "ui/level/GameViewPorvantaUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reactive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/EventManager.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "platform/AdService.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/UIManager.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewItemUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"
#include "ui/level/HudFlights.h"
#include "ui/level/PauseViewUI.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

namespace merrowin {
namespace {

// The slots' own boosters, slot 0 to 3.
constexpr ItemType SLOT_TYPES[4] = {ItemType::Undo, ItemType::Exchange, ItemType::Shuffle,
                                    ItemType::Expansion};
// Below this height / width a phone has no room for a banner ad under the slots.
constexpr float BANNER_MIN_SCREEN_RATIO = 1.77f;

// Falls back to a static default object, so the returned reference stays valid without a shared
// settings asset.
const GameAnimationParam& AnimationSettings() {
    static const GameAnimationParam defaults;
    const GameAnimationParam* shared = GameAnimationParam::Instance();
    return shared ? *shared : defaults;
}

// A curve set on the settings asset, else an ease that reads well.
template <class Handle>
void Curve(Handle&& tween, const engine::AnimationCurve& curve, engine::Ease fallback) {
    // The fallback is set first so that a curve, where there is one, has the last word.
    tween.SetEase(fallback).SetEase(curve);
}

// Passes null through, so callers can hand over an expired weak reference and test only the
// result.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// This and the setters below do nothing when the object is gone, which spares the callers a test
// for each widget.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::WeakRef<engine::TextGraphic>& text, const std::string& value) {
    if (engine::TextGraphic* target = text.Get()) target->SetText(value);
}

void SetFill(const engine::WeakRef<engine::Image>& image, float amount) {
    if (engine::Image* target = image.Get()) target->SetFillAmount(amount);
}

void SetFillOrigin(const engine::WeakRef<engine::Image>& image, int origin) {
    if (engine::Image* target = image.Get()) target->SetFillOrigin(origin);
}

// The anchored x / y of a rectangle as a tween.
engine::Tween AnchoredTo(engine::RectTransform& rect, int axis, float end, const AnimationParam& param,
                         const engine::LivenessToken& owner) {
    engine::Tween tween = RectTransformExtersion::TweenAnchoredAxis(rect, axis, end, param.Duration, owner);
    Curve(tween, param.AnimationCurve, engine::Ease::OutQuad);
    return tween;
}

// The getter and setter hold the group by reference. The tween is therefore linked to the group's
// own token besides the owner's, since the group may go first.
engine::Tween GroupAlphaTo(engine::CanvasGroup& group, float alpha, float duration,
                           const engine::LivenessToken& owner) {
    engine::Tween tween = engine::Tweens::To<float>(
        owner, [&group] { return group.Alpha(); }, [&group](const float& value) { group.SetAlpha(value); },
        alpha, duration);
    tween.SetLink(group.Token());
    return tween;
}

void SendTimerRunning(bool running) {
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{running});
}

// OnOpen cannot choose a layout without a level, so a missing one is an error here. The other
// methods fetch the level themselves and tolerate null.
GamePlayVehicle& CurrentPlay() {
    GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play) throw std::logic_error("GameViewPorvantaUI needs a level in play");
    return *play;
}

} // namespace

GameViewPorvantaUI::GameViewPorvantaUI() {
    uiType = UIType::GameUI;
    fullScreen = true;
    // The empty curves make Curve use its fallback ease. One weak breath takes 0.45 + 0.45 + 0.3 =
    // 1.2 seconds, one strong breath 0.25 + 0.25 + 0 = 0.5 seconds.
    weakBreath = {30.0f, {{}, 0.45f}, {{}, 0.45f}, 0.3f, -1};
    strongBreath = {10.0f, {{}, 0.25f}, {{}, 0.25f}, 0.0f, -1};
    funnelProgressParam = {{}, FUNNEL_PERIOD};
    funnelRotateParam = {{}, 0.45f};
    mFlights = std::make_unique<HudFlights>(*this);
}

// Defined here because destroying the unique_ptr in mFlights needs the complete HudFlights type,
// which this file includes.
GameViewPorvantaUI::~GameViewPorvantaUI() = default;

void GameViewPorvantaUI::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    midRectTrans = &Child("uiRoot/mid");
    bottom = &Child("uiRoot/bottom");

    // Adds a component of type W to the object at the path and binds it under the prefab path plus
    // that path. The pointer parameter exists just to name W, which is why the calls pass a typed
    // null.
    const auto widget = [this]<class W>(const char* path, W*) -> W& {
        engine::GameObject& object = Child(path);
        W& view = object.AddComponent<W>();
        view.Bind(PrefabPath() + "#" + path);
        return view;
    };
    barUI = &widget("uiRoot/top/barUI", static_cast<CoinAndTicketBarUI*>(nullptr));
    barPowerUI = &widget("uiRoot/top/barPowerUI", static_cast<PowerBarUI*>(nullptr));
    rvTicketUI = &widget("uiRoot/top/rvTicketUI", static_cast<RvTicketBarUI*>(nullptr));
    for (int slot = 0; slot < 4; ++slot) {
        // Gives item0Plugin to item3Plugin. UpdateItemInfo repeats the slot order of SLOT_TYPES in
        // its switch, so the two must change together.
        const std::string path = "uiRoot/bottom/node_items_parent/item" + std::to_string(slot) + "Plugin";
        GameViewItemUI& item = widget(path.c_str(), static_cast<GameViewItemUI*>(nullptr));
        // The type has to be set before OnOpen calls Init, whose first refresh already reads the
        // facts of that booster.
        item.SetItemType(SLOT_TYPES[slot]);
        itemPlugins[static_cast<std::size_t>(slot)] = &item;
    }
    node_items_parent = &Child("uiRoot/bottom/node_items_parent");
    guideNode = &Child("uiRoot/bottom/guideNode");
    closeAdsNode = &Child("uiRoot/bottom/closeAdsNode");
    btnCloseAds = &Child<engine::Button>("uiRoot/bottom/closeAdsNode/btnCloseAds");

    levelText = &Child<engine::FontText>("uiRoot/top/title/levelText");
    hardFlag = &Child("uiRoot/top/title/hardFlag");
    btnSettings = &Child<engine::Button>("uiRoot/top/btnSettings");
    passengerProgress = &Child<engine::Image>("uiRoot/top/progress/passengerProgress");
    txtPassengerProgress = &Child<engine::FontText>("uiRoot/top/progress/txtPassengerProgress");
    node_top_timer = &Child("uiRoot/top/node_top_timer");
    funnelTransform = &Child("uiRoot/top/node_top_timer/funnel");
    funnelProgressUp = &Child<engine::Image>("uiRoot/top/node_top_timer/funnel/funnelProgressUp");
    funnelProgressDown = &Child<engine::Image>("uiRoot/top/node_top_timer/funnel/funnelProgressDown");
    txtTimer = &Child<engine::FontText>("uiRoot/top/node_top_timer/txtTimer");
    sliderProgress = &Child<engine::Image>("uiRoot/top/node_top_timer/slider/sliderProgress");
    breathImage = &Child<engine::Image>("uiRoot/top/node_top_timer/breathImage");
    node_top_bonus = &Child("uiRoot/top/node_top_bonus");
    txtBonusGold = &Child<engine::FontText>("uiRoot/top/node_top_bonus/txtBonusGold");
    dailyChallenge = &Child("uiRoot/top/dailyChallenge");
    btnDailyChallengeInfo = &Child<engine::Button>("uiRoot/top/dailyChallenge/btnDailyChallengeInfo");
    dailyChallengeTimer = &Child("uiRoot/top/dailyChallenge/dailyChallengeTimer");
    dailyChallengeTimeText =
        &Child<engine::FontText>("uiRoot/top/dailyChallenge/dailyChallengeTimer/dailyChallengeTimeText");
    dailyChallengeBreathImage =
        &Child<engine::Image>("uiRoot/top/dailyChallenge/dailyChallengeTimer/dailyChallengeBreathImage");

    garageNumRoot = &Child("uiRoot/mid/garageNumRoot");
    stationNumRoot = &Child("uiRoot/mid/stationNumRoot");
    tunnelNumRoot = &Child("uiRoot/mid/tunnelNumRoot");
    clockNumRoot = &Child("uiRoot/mid/clockNumRoot");
    VIPSeatRoot = &Child("uiRoot/mid/VIPSeatRoot");
    vehicleVIPSeatRoot = &Child("uiRoot/mid/vehicleVIPSeatRoot");
    VIPSeatPassengerRoot = &Child("uiRoot/mid/VIPSeatPassengerRoot");
    PassengerColorNumRoot = &Child("uiRoot/mid/PassengerColorNumRoot");
    guideMaskTop = &Child("uiRoot/mid/guideMaskTop");
    guideMaskBottom = &Child("uiRoot/mid/guideMaskBottom");
    banner_bonus = &Child("uiRoot/mid/banner_bonus");
    banner_timer = &Child("uiRoot/mid/banner_timer");
    txtTimerInTimer = &Child<engine::FontText>("uiRoot/mid/banner_timer/txtTimerInTimer");
    loseBanner = &Child("uiRoot/mid/loseBanner");
    ambulanceLoseBanner = &Child("uiRoot/mid/ambulanceLoseBanner");
    freeOnceEffect = &Child("uiRoot/mid/freeOnceEffect");
    freeOnceEffectCard1 = &Child("uiRoot/mid/freeOnceEffect/freeOnceEffectCard1");
    freeOnceEffectCard2 = &Child("uiRoot/mid/freeOnceEffect/freeOnceEffectCard2");
    freeOnceEffectCard3 = &Child("uiRoot/mid/freeOnceEffect/freeOnceEffectCard3");
    freeOnceFlyCard1 = &Child("uiRoot/mid/freeOnceEffect/freeOnceFlyCard1");
    freeOnceFlyCard2 = &Child("uiRoot/mid/freeOnceEffect/freeOnceFlyCard2");
    freeOnceFlyCard3 = &Child("uiRoot/mid/freeOnceEffect/freeOnceFlyCard3");
    freeOnceGetEffect1 = &Child("uiRoot/mid/freeOnceEffect/freeOnceGetEffect1");
    freeOnceGetEffect2 = &Child("uiRoot/mid/freeOnceEffect/freeOnceGetEffect2");
    freeOnceEffect2 = &Child("uiRoot/mid/freeOnceEffect2");

    hardTipMask = &Child("uiRoot/hardTipMask");
    hardTipNode = &Child("uiRoot/hardTipNode");
    btnHardTipContinue = &Child<engine::Button>("uiRoot/hardTipNode/btnHardTipContinue");
}

// ---- opening and closing ----

void GameViewPorvantaUI::OnOpen() {
    UIWindowBase::OnOpen();
    // Fetched before any widget is touched: without a level this throws and the HUD is left as it
    // was.
    GamePlayVehicle& play = CurrentPlay();
    UserProxy& user = RegisteredProxy<UserProxy>();
    const GamePlayMode mode = play.Mode();
    const Tab_Levelconfig& config = play.LevelConfig();
    const int32_t level = user.CurLevel();
    // A reopening starts afresh: what the last opening left running ends now.
    mOpenScope.Cancel();
    // Cancelling the scope also drops the callback that would have released the touch lock, so the
    // lock is released by hand.
    mSlideLock.reset();

    // Each mode's objects are set both ways, on or off, because the window may be reopened for a
    // level of another mode.
    SetActive(node_top_bonus, mode == GamePlayMode::BonusLevel);
    SetActive(banner_bonus, mode == GamePlayMode::BonusLevel);
    SetActive(node_top_timer, mode == GamePlayMode::TimerLevel);
    SetActive(banner_timer, mode == GamePlayMode::TimerLevel);
    SetActive(loseBanner, false);
    SetActive(ambulanceLoseBanner, false);
    SetActive(closeAdsNode, false);
    SetActive(dailyChallenge, false);
    // Starting position of the row, without an ad below it. RefreshBanner moves it further down in
    // this method if an ad is shown.
    if (engine::RectTransform* row = RectOf(node_items_parent.Get()))
        row->SetAnchoredPosition({0.0f, ITEMS_ROW_Y_WITHOUT_BANNER});

    // Settings and coins are hidden only on level 1 of the first session. Replaying level 1 in a
    // later session shows them.
    const bool chrome = level != 1 || !user.GetUserData().firstSession;
    if (engine::Button* settings = btnSettings.Get()) settings->GetGameObject().SetActive(chrome);
    if (CoinAndTicketBarUI* coins = barUI.Get()) coins->GetGameObject().SetActive(chrome);

    const auto hideTip = [this] {
        SetActive(hardTipNode, false);
        SetActive(hardTipMask, false);
    };
    bool hardTipDue = false;
    switch (mode) {
    case GamePlayMode::MainLevel:
        SetTitle(level);
        hideTip();
        SetActive(hardFlag, config.HighDiffLevel == 1);
        // The tip is merely noted here. It is switched on at the end of the method, after the
        // hideTip calls that would turn it off again.
        hardTipDue = config.HighDiffLevel == 1;
        break;
    case GamePlayMode::TimerLevel: {
        SetTitle(level);
        hideTip();
        SetActive(hardFlag, false);
        // The clock does not start yet: EndBanner starts it once the banner has slid away. Until
        // then the texts show the full time and the fills stand at their starting values.
        if (engine::GameObject* banner = banner_timer.Get())
            StartBanner(*banner, AnimationSettings().timerBannerAppearParam, true);
        const std::string time = TimeTool::FormatDHorHMorMS(config.TimerLeveltime);
        SetText(txtTimer, time);
        SetText(txtTimerInTimer, time);
        SetFill(funnelProgressUp, 1.0f);
        SetFill(funnelProgressDown, 0.0f);
        SetFill(sliderProgress, 1.0f);
        break;
    }
    case GamePlayMode::BonusLevel:
        hideTip();
        SetActive(hardFlag, false);
        if (engine::GameObject* banner = banner_bonus.Get())
            StartBanner(*banner, AnimationSettings().bonusBannerAppearParam, false);
        SetText(txtBonusGold, "0");
        break;
    case GamePlayMode::DailyChallengeLevel:
        SetText(levelText, I18N::T("UI_EVENT_CHALLENGE_TITLE2"));
        hideTip();
        SetActive(hardFlag, false);
        SetActive(dailyChallenge, true);
        UIManager::Instance().OpenUIWindow<UIDailyChallengeLevelInfoView>({}, true);
        // A challenge without a time limit hides its timer and starts no clock.
        if (config.TimerLeveltime <= 0) {
            SetActive(dailyChallengeTimer, false);
        } else {
            SetActive(dailyChallengeTimer, true);
            DailyChallengeStopBreath();
            // This mode has no sliding banner whose end could start the clock, so the start is
            // requested here. StartLevelTimer still applies its own condition.
            StartLevelTimer();
        }
        break;
    }

    // Init counts as a first refresh, so no slot offers a free-once use yet. A later
    // UpdateItemInfo refreshes with false and can offer it.
    for (const engine::WeakRef<GameViewItemUI>& slot : itemPlugins)
        if (GameViewItemUI* item = slot.Get())
            item->Init([this](ItemType type) { OnFreeUseItem(type); },
                       [this](ItemType type) { OnUseItem(type); },
                       [this](ItemType type) { OnFreeOnceUseItem(type); });
    RefreshBanner();
    SendNotification(NotiName::UPDATE_GAME_VIEW_LEVEL, level);
    GuideManager& guide = GuideManager::Instance();
    // A daily challenge starts no guide of its own, though one that is already running still hides
    // the tip below.
    if (mode != GamePlayMode::DailyChallengeLevel) guide.StartGuideWhenEnterGame();
    if (guide.Guiding()) hideTip();
    SendNotification(NotiName::PLAY_HOME_BG_MUSIC);

    // For an AdROAS campaign the whole row is hidden on level 1 and shown from level 2. For other
    // players it appears at the unlock level of Undo, and each slot then decides on its own lock.
    const bool adRoas = StringTool::ContainsIgnoreCase(user.Campaign(), "AdROAS");
    SetActive(node_items_parent,
              adRoas ? level > 1 : level >= UnlockHelper::GetItemUnlockedLevel(ItemType::Undo));

    // Sets the breathing image back to transparent, in case the last opening left it half faded.
    StopBreath();
    UpdatePassengerProgress();
    // Hearts and tickets start hidden on each opening. The hearts bar is brought up to date first.
    if (PowerBarUI* hearts = barPowerUI.Get()) {
        hearts->UpdateShow();
        hearts->GetGameObject().SetActive(false);
    }
    if (RvTicketBarUI* tickets = rvTicketUI.Get()) tickets->GetGameObject().SetActive(false);
    // The flag is stored with the user as soon as the tip is shown, so the tip does not come up
    // again on the next hard level.
    if (hardTipDue && !user.HasHardTipPop()) {
        SetActive(hardTipNode, true);
        SetActive(hardTipMask, true);
        user.SetHasHardTipPop(true);
    }
}

// Everything that can outlive the window is stopped one by one. The funnel's interval is a
// subscription of its own, outside mOpenScope, so cancelling the scope would leave it ticking.
void GameViewPorvantaUI::OnClose() {
    UIWindowBase::OnClose();
    StopBreath();
    DailyChallengeStopBreath();
    mFunnelRotateDisposable.Dispose();
    // A banner still sliding ends here, and with it its touch lock.
    mOpenScope.Cancel();
    // EndBanner normally releases the lock, but its callback has just been cancelled. Without this
    // line touches would stay locked after closing in the middle of a slide.
    mSlideLock.reset();
    if (mFlights) mFlights->Cancel();
}

// The window appears without an animation, so completion is reported at once. The entering flag is
// cleared first, so that the callback sees the window as already entered.
void GameViewPorvantaUI::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                   const UIArgs& objs) {
    entering = false;
    if (animComplete) animComplete(this, callBack, objs);
}

void GameViewPorvantaUI::OnBackPressed() {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    // Pausing makes sense only while the level is undecided. Once there is a result, or with no
    // level in play, the back key does nothing.
    if (play && play->Result() == GamePlayResult::None)
        UIManager::Instance().OpenUIWindow<PauseViewUI>({}, true);
}

// The shifts are added to the current positions, so a second call would move everything again. On
// a notched screen with ratio 2.1 the bottom gets both NOTCH_SCR_DOWN_SHIFT and the 60 for tall
// screens; with ratio 1.9 it gets only the first.
void GameViewPorvantaUI::NotchScreenAdpater() {
    const CustomParam* param = CustomParam::Instance();
    const auto shift = [](engine::GameObject* object, float by) {
        if (engine::RectTransform* rect = RectOf(object))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0.0f, by));
    };
    if (param && param->isNotchScreen) {
        shift(topRectTrans.Get(), -static_cast<float>(ConstDefine::NOTCH_SCR_TOP_SHIFT));
        shift(bottom.Get(), static_cast<float>(ConstDefine::NOTCH_SCR_DOWN_SHIFT));
        shift(midRectTrans.Get(), 10.0f);
    }
    if (param && param->screenRatio >= 2.0f) shift(bottom.Get(), 60.0f);
}

void GameViewPorvantaUI::SetTitle(int32_t level) {
    // The last numbered level is CUR_MAX_LEVEL itself. From the next one on, all levels share the
    // endless title.
    SetText(levelText, level > ConstDefine::CUR_MAX_LEVEL
                           ? I18N::T("UI_ENDLESS_LEVEL")
                           : I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(level)}}));
}

// ---- mode banners and the timer ----

void GameViewPorvantaUI::StartBanner(engine::GameObject& banner, const GameBannerAppearParam& param,
                                     bool timer) {
    engine::RectTransform* rect = RectOf(&banner);
    if (!rect) return;
    // Half the width is added to the margin at both ends, since the position refers to the
    // banner's middle. A banner 800 wide starts at -400 - BANNER_OFF_SCREEN, rests at 0 and leaves
    // towards 400 + BANNER_OFF_SCREEN, while y stays as laid out.
    const float half = rect->Size().x / 2.0f;
    rect->SetAnchoredPosition({-half - BANNER_OFF_SCREEN, rect->AnchoredPosition().y});
    // Held for the whole slide, so the player cannot act before the level properly begins.
    // EndBanner, OnClose or the next OnOpen lets it go.
    mSlideLock = std::make_unique<ScopedTouchLock>();
    const engine::LivenessToken owner = mOpenScope.Token();
    // The sequence, its tweens and the final callback share one owner, so cancelling the scope
    // stops the slide without EndBanner running later.
    engine::Sequence slide = engine::Tweens::NewSequence(owner);
    slide.Append(AnchoredTo(*rect, 0, 0.0f, param.appearParam, owner).SetDelay(param.appearDelay))
        .AppendInterval(param.dismissDelay)
        .Append(AnchoredTo(*rect, 0, half + BANNER_OFF_SCREEN, param.disAppearParam, owner))
        .AppendCallback(owner.Guard([this, target = engine::WeakRef<engine::GameObject>(&banner), timer] {
            if (engine::GameObject* shown = target.Get()) EndBanner(*shown, timer);
        }));
}

// The shared end of both banner slides. Touches come back first, and a bonus banner is done after
// hiding. A timer banner goes on to start the clock and the funnel.
void GameViewPorvantaUI::EndBanner(engine::GameObject& banner, bool timer) {
    mSlideLock.reset();
    banner.SetActive(false);
    if (!timer) return;
    StartLevelTimer();
    FunnelRotate();
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    // The same threshold from which the Shuffle slot can offer its free-once use, so the effect
    // announces what the slot shows.
    if (streak && streak->IsUnlock() && streak->WinningStreakNumber() >= streak->WinningStreakStep1)
        SendNotification(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
}

void GameViewPorvantaUI::StartLevelTimer() {
    // A count of 1 means that this window stands alone. With a second one open the count is 2 and
    // no start is sent, so the time does not begin to run behind it.
    if (UIManager::Instance().GetOpenedUIs() == 1) SendTimerRunning(true);
}

// Works like an hourglass: the sand runs for one period, then the glass makes a half turn and the
// two images swap roles. The old interval is disposed first, because a restart would otherwise
// leave two of them turning the same glass.
void GameViewPorvantaUI::FunnelRotate() {
    mFunnelRotateDisposable.Dispose();
    SetFill(funnelProgressUp, 1.0f);
    SetFill(funnelProgressDown, 0.0f);
    SetFillOrigin(funnelProgressUp, 0);
    SetFillOrigin(funnelProgressDown, 0);
    engine::GameObject* funnel = funnelTransform.Get();
    // A restart may find the glass turned upside down or in the middle of a turn, so its rotation
    // is reset together with the fills and origins.
    if (funnel) funnel->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    mFunnelSide = true;
    // Moves both images at once to fills that add up to 1: pour(0) empties the upper image and
    // fills the lower one, pour(1) does the reverse.
    const auto pour = [this](float up, float seconds, const engine::AnimationCurve& curve) {
        for (auto [image, end] :
             {std::pair{funnelProgressUp.Get(), up}, std::pair{funnelProgressDown.Get(), 1.0f - up}})
            if (image) {
                engine::Tween fill = engine::Tweens::FillAmount(*image, end, seconds);
                fill.SetLink(mOpenScope.Token());
                Curve(fill, curve, engine::Ease::Linear);
            }
    };
    // The first pour starts right away, as the interval does not fire until a full period has
    // passed.
    pour(0.0f, FUNNEL_PERIOD, funnelProgressParam.AnimationCurve);
    mFunnelRotateDisposable = engine::Interval(FUNNEL_PERIOD).Subscribe([this, pour](const std::int64_t&) {
        engine::GameObject* turning = funnelTransform.Get();
        if (!turning) return;
        // LocalAxisAdd adds the half turn to the present rotation, so each tick turns the glass on
        // in the same direction instead of returning to a fixed angle.
        engine::Tween turn =
            engine::Tweens::LocalRotate(turning->GetTransform(), {0.0f, 0.0f, -180.0f},
                                        funnelRotateParam.Duration, engine::RotateMode::LocalAxisAdd);
        turn.SetLink(mOpenScope.Token());
        Curve(turn, funnelRotateParam.AnimationCurve, engine::Ease::InOutQuad);
        // The next pour waits until the turn is complete. The guard drops it if the window was
        // closed in the meantime.
        turn.OnComplete(mOpenScope.Token().Guard([this, pour] {
            // After the first turn was is true: the origins become 1 and pour(1) fills the image
            // named up, which now lies below. After the second turn was is false, and the origins
            // and pour are those of the start again.
            const bool was = mFunnelSide;
            mFunnelSide = !mFunnelSide;
            SetFillOrigin(funnelProgressUp, was ? 1 : 0);
            SetFillOrigin(funnelProgressDown, was ? 1 : 0);
            pour(was ? 1.0f : 0.0f, funnelProgressParam.Duration, funnelProgressParam.AnimationCurve);
        }));
    });
}

// Stops what ran on the image before, so that two sequences never fade it at once. The stop comes
// ahead of the null test, so an old sequence ends even when the image is gone. One round fades in,
// fades out and then rests for the interval.
void GameViewPorvantaUI::BreathOn(engine::Image* image, engine::Sequence& sequence,
                                  const TimerBreath& param) {
    BreathOff(image, sequence);
    if (!image) return;
    sequence = engine::Tweens::NewSequence(mOpenScope.Token());
    engine::Tween in = engine::Tweens::Fade(*image, 1.0f, param.fadeIn.Duration);
    Curve(in, param.fadeIn.AnimationCurve, engine::Ease::OutSine);
    engine::Tween out = engine::Tweens::Fade(*image, 0.0f, param.fadeOut.Duration);
    Curve(out, param.fadeOut.AnimationCurve, engine::Ease::InSine);
    sequence.Append(in).Append(out).AppendInterval(param.interval).SetLoops(param.loopCount);
}

void GameViewPorvantaUI::BreathOff(engine::Image* image, engine::Sequence& sequence) {
    // The image is hidden by its alpha and stays active, which leaves it ready for the next fade
    // in from 0.
    if (image) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    sequence.Kill(false);
    // Emptying the handle lets this be called at any time, also when nothing is running, as OnOpen
    // and OnClose do.
    sequence = {};
}

// The timer level and the daily challenge share the two functions above, but each has its own
// image and sequence. Stopping one leaves the other alone.
void GameViewPorvantaUI::Breath(const TimerBreath& param) {
    BreathOn(breathImage.Get(), mBreathSequence, param);
}
void GameViewPorvantaUI::StopBreath() {
    BreathOff(breathImage.Get(), mBreathSequence);
}
void GameViewPorvantaUI::DailyChallengeBreath(const TimerBreath& param) {
    BreathOn(dailyChallengeBreathImage.Get(), mDailyChallengeBreathSequence, param);
}
void GameViewPorvantaUI::DailyChallengeStopBreath() {
    BreathOff(dailyChallengeBreathImage.Get(), mDailyChallengeBreathSequence);
}

// ---- progress, banner ad, lose banner ----

void GameViewPorvantaUI::UpdatePassengerProgress() {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play) return;
    const VehiclePassengerQueue& queue = play->PassengerQueue();
    // The queue has two parts that count as one total. With 40 and 20 passengers and 45 remaining,
    // 15 have boarded: the text reads 15/60 and the bar fills to 0.25.
    const int32_t total = queue.MaxCount + queue.MaxCount2;
    const int32_t boarded = total - queue.RemainingCount();
    SetText(txtPassengerProgress, std::to_string(boarded) + "/" + std::to_string(total));
    // A level without passengers reads as empty, not as a division by zero.
    SetFill(passengerProgress, total > 0 ? static_cast<float>(boarded) / static_cast<float>(total) : 0.0f);
}

void GameViewPorvantaUI::RefreshBanner() {
    // While the HUD is hidden, the ad is neither shown nor taken down from here.
    if (!GetGameObject().ActiveInHierarchy()) return;
    const CustomParam* param = CustomParam::Instance();
    // Without screen data the ratio counts as 0, so a phone gets no banner.
    const float ratio = param ? param->screenRatio : 0.0f;
    GameAdsManager& ads = GameAdsManager::Instance();
    const bool tablet = platform::AdService::Instance().IsTablet();
    // The lose window rules the ad out on every device. Otherwise a tablet may show it at any
    // ratio, while a phone with ratio 1.6 may not and one with 2.0 may.
    if (UIManager::Instance().GetUI<GameLoseUI>() || (!tablet && ratio < BANNER_MIN_SCREEN_RATIO)) {
        ads.HideBanner();
        return;
    }
    // The request can be turned down, so the close button and the row follow the answer. The row
    // sits at 0 with an ad and at ITEMS_ROW_Y_WITHOUT_BANNER without one.
    const bool shown = ads.ShowBanner();
    SetActive(closeAdsNode, shown);
    if (engine::RectTransform* row = RectOf(node_items_parent.Get()))
        row->SetAnchoredPosition({0.0f, shown ? 0.0f : ITEMS_ROW_Y_WITHOUT_BANNER});
}

void GameViewPorvantaUI::ShowLoseBanner(engine::GameObject& bannerRect) {
    bannerRect.SetActive(true);
    const UserProxy* user = UserProxy::Instance();
    // Level 3 is the special case: while its guide window is active, the banner is raised above
    // that window's canvas, which would otherwise cover it. On other levels a canvas left from an
    // earlier raise is removed. On level 3 without an active guide the banner stays as it is.
    const engine::Canvas* guideCanvas = nullptr;
    if (user && user->CurLevel() == 3)
        if (auto* guidePanel = UIManager::Instance().GetUI<GuideInfoView>();
            guidePanel && guidePanel->GetGameObject().ActiveInHierarchy())
            guideCanvas = guidePanel->GetGameObject().GetComponent<engine::Canvas>();
    if (guideCanvas)
        HighRenderElement(bannerRect, *guideCanvas);
    else if (!user || user->CurLevel() != 3)
        RemoveHighCanvas(bannerRect);

    const LoseBannerParam& param = AnimationSettings().loseBannerParam;
    engine::CanvasGroup* group = bannerRect.GetComponent<engine::CanvasGroup>();
    // The fades need a group to act on, so a banner without one gets it the first time and keeps
    // it.
    if (!group) group = &bannerRect.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    const engine::LivenessToken owner = mOpenScope.Token();
    // The fade in is not part of the sequence below, so it runs while the banner is still moving.
    engine::Tween fadeIn = GroupAlphaTo(*group, 1.0f, param.fadeInParam.Duration, owner);
    Curve(fadeIn, param.fadeInParam.AnimationCurve, engine::Ease::OutQuad);

    engine::RectTransform* rect = RectOf(&bannerRect);
    // The starting height is taken from the ambulance banner, whichever banner is being shown. If
    // that one is 200 high, the banner starts at y = 1160 and moves to 0.
    const engine::RectTransform* ambulance = RectOf(ambulanceLoseBanner.Get());
    const float height = ambulance ? ambulance->Size().y : 0.0f;
    if (!rect) return;
    rect->SetAnchoredPosition({0.0f, height + 960.0f});
    // Created here but appended after the stay, so it starts when the sequence reaches it and not
    // together with the fade in.
    engine::Tween fadeOut = GroupAlphaTo(*group, 0.0f, param.fadeOutParam.Duration, owner);
    Curve(fadeOut, param.fadeOutParam.AnimationCurve, engine::Ease::InQuad);
    engine::Sequence show = engine::Tweens::NewSequence(owner);
    show.Append(AnchoredTo(*rect, 1, 0.0f, param.moveParam, owner))
        .AppendInterval(param.stayDuration)
        .Append(fadeOut)
        .AppendCallback([target = engine::WeakRef<engine::GameObject>(&bannerRect)] {
            if (engine::GameObject* shown = target.Get()) shown->SetActive(false);
        });
}

// ---- slots and guides ----

void GameViewPorvantaUI::UpdateItemInfo(int32_t itemType) {
    // A free-once item belongs to the slot of its booster: 4 and 24 both lead to slot 2, 5 and 25
    // to slot 3. Other ids have no slot and are ignored.
    int slot = -1;
    switch (static_cast<ItemType>(itemType)) {
    case ItemType::Undo:
        slot = 0;
        break;
    case ItemType::Exchange:
        slot = 1;
        break;
    case ItemType::Shuffle:
    case ItemType::Shuffle_Free_Once:
        slot = 2;
        break;
    case ItemType::Expansion:
    case ItemType::Expansion_Free_Once:
        slot = 3;
        break;
    default:
        return;
    }
    GameViewItemUI* item = itemPlugins[static_cast<std::size_t>(slot)].Get();
    if (!item) return;
    // The spending has to be reported before the refresh. It may mark the streak's free use as
    // taken, and UpdateInfo reads that mark to choose the badge.
    item->OnItemSpent(itemType);
    item->UpdateInfo(false);
}

GameViewItemUI* GameViewPorvantaUI::GetItemPlugin(ItemType itemType) const {
    // Searches by the type stored in each slot and not by position. Gives null when no living slot
    // carries the type, as for the free-once types.
    for (const engine::WeakRef<GameViewItemUI>& slot : itemPlugins)
        if (GameViewItemUI* item = slot.Get(); item && item->itemType == itemType) return item;
    return nullptr;
}

void GameViewPorvantaUI::GuidingItem(ItemType itemType) {
    if (GameViewItemUI* item = GetItemPlugin(itemType)) ShowGuideOnButton(item->GetGameObject(), 1.0f);
}

void GameViewPorvantaUI::ShowTopBottomMask() {
    SetActive(guideMaskTop, true);
    SetActive(guideMaskBottom, true);
}

void GameViewPorvantaUI::HideTopBottomMask() {
    SetActive(guideMaskTop, false);
    SetActive(guideMaskBottom, false);
}

void GameViewPorvantaUI::OnUseItem(ItemType itemType) {
    // The event goes out before the guide is closed. For Undo, closing the guide looks up the next
    // vehicle, and by then the event has been sent.
    ClickItemToUse(itemType, false, false);
    CloseItemGuide(itemType);
}

void GameViewPorvantaUI::OnFreeUseItem(ItemType itemType) {
    ClickItemToUse(itemType, true, false);
    CloseItemGuide(itemType);
}

// The slot calls this inside its free-once tap and recognises the spent item only until the call
// returns. If the event were sent later, the streak's free use would not be marked as taken.
void GameViewPorvantaUI::OnFreeOnceUseItem(ItemType itemType) {
    ClickItemToUse(itemType, false, true);
    CloseItemGuide(itemType);
}

// Turns a tap into the booster's event; at most one of the two flags is set by the callers above.
// Undo and Exchange carry no free-once flag, as FreeOnceItemId gives them no such item.
void GameViewPorvantaUI::ClickItemToUse(ItemType itemType, bool free, bool freeOnce) {
    switch (itemType) {
    case ItemType::Undo:
        EventManager::Send(GamePlayEvent::UnDo{free});
        break;
    case ItemType::Exchange:
        EventManager::Send(GamePlayEvent::Exchange{free});
        break;
    case ItemType::Shuffle:
        EventManager::Send(GamePlayEvent::Shuffle{free, 0, freeOnce});
        break;
    case ItemType::Expansion:
        EventManager::Send(GamePlayEvent::Expansion{free, freeOnce, false});
        break;
    default:
        break;
    }
}

void GameViewPorvantaUI::CloseItemGuide(ItemType itemType) {
    GuideManager& guide = GuideManager::Instance();
    // Each slot tap ends up here, so without a running guide nothing may be touched.
    if (!guide.Guiding()) return;
    // Undoes what GuidingItem put on the slot's button, then the hand, the mask and the guide
    // window go too.
    if (GameViewItemUI* item = GetItemPlugin(itemType)) RemoveGuideCanvasOnButton(item->GetGameObject());
    guide.HideGuideHandleOnUI();
    UIManager& ui = UIManager::Instance();
    ui.HideMask();
    ui.CloseUIWindow<GuideInfoView>(false);
    // For Shuffle and Expansion the tap completes the guide. Undo keeps guiding and goes on below
    // with a vehicle to tap, while Exchange leaves the guiding state unchanged here.
    if (itemType == ItemType::Shuffle || itemType == ItemType::Expansion) guide.ResetGuiding();
    if (itemType != ItemType::Undo) return;
    GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    VehicleEntity* first = play ? play->GetFirstPassengerNeedVehicle() : nullptr;
    // Without a level or a vehicle that the first passenger needs, there is nothing to point at,
    // and the guide's second step is left out.
    if (!first) return;
    play->DisableVehiclesInput({first});
    guide.ShowGuideHand();
    // The match list is replaced by the species of this one vehicle, the same one the hand points
    // at.
    guide.mMatchSpecies = {first->Specie};
    // The scene object's position is preferred. If the entity has no such object, its own world
    // position serves instead.
    auto* object = dynamic_cast<VehicleObject*>(first->VehicleObj());
    guide.SetGuideHandPositionOnBlock(object ? object->GetGameObject().GetTransform().Position()
                                             : first->WorldPos);
}

} // namespace merrowin
