/*
 * Takes the win window from the logo to its final layout and pays the level box. OnOpen hides the
 * content and starts the logo; its end plus a delay, or a double tap, leads to HandleLogic, which
 * shows stars or box, buttons, the ad offer and the feature preview. Delays, tweens and locks hang
 * on mOpenScope, so closing drops what is pending. The popup queue is started by
 * OnCollectStarAnimation or, when the box is full, by PayBox, and getMoneyPop decides which.
 */
#include "ui/level/GameWinPorvantaUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameLogManager.h"
#include "services/GameVibration.h"
#include "shell/ConstDefine.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/level/GameEndSpin.h"
#include "ui/level/GameWinCommon.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace merrowin {
namespace {

constexpr const char* FEATURE_ATLAS = "Assets/Game/GameRes/Atlas/atlas_new_feature.spriteatlas";
// The item id treated as coins, both in how the box shows its reward and in how PayBox grants it.
constexpr int32_t COIN_ITEM = 1;
// Height of the middle node when no offer takes up room: used for Offer::None and again once the
// spin has completed.
constexpr float MIDDLE_Y_WITHOUT_OFFER = -120.0f;

// An unset or expired reference is skipped, so callers can switch parts without checking each one.
// For a WeakRef to a GameObject this overload wins over the template below, which goes through
// GetGameObject().
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}
template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* target = component.Get()) target->GetGameObject().SetActive(active);
}
void SetText(const engine::WeakRef<engine::TextGraphic>& text, const std::string& value) {
    if (engine::TextGraphic* target = text.Get()) target->SetText(value);
}
void SetFill(const engine::WeakRef<engine::Image>& image, float amount) {
    if (engine::Image* target = image.Get()) target->SetFillAmount(amount);
}
// Objects without a RectTransform keep their position.
void Place(engine::GameObject* object, glm::vec2 position) {
    if (!object) return;
    if (engine::RectTransform* rect = engine::RectTransform::Of(object->GetTransform()))
        rect->SetAnchoredPosition(position);
}
void Place(engine::GameObject* object, glm::vec2 position, float scale) {
    Place(object, position);
    if (object) object->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// The casts to unsigned char matter: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool ContainsNoCase(const std::string& text, std::string_view part) {
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// Can be null, so HandleLogic checks it before reading the level's config.
const GamePlayVehicle* CurrentPlay() {
    return GameManager::Instance().CurrentGamePlay();
}
using GameWinCommon::PlayedLevelType;
using GameWinCommon::WinPrefabNextLevel;

} // namespace

GameWinPorvantaUI::GameWinPorvantaUI() {
    uiType = UIType::Normal;
    fullScreen = true;
}

GameWinPorvantaUI::~GameWinPorvantaUI() = default;

void GameWinPorvantaUI::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    spineRoot = &Child("uiRoot/spineRoot");
    mLogoObj = &Child("uiRoot/spineRoot/logo");
    fireWorksRoot = &Child("uiRoot/fireWorksRoot");
    contentRoot = &Child("uiRoot/contentRoot");
    middleNode = &Child("uiRoot/contentRoot/middleNode");
    winBoxGrp = &Child("uiRoot/contentRoot/middleNode/winBoxGrp");
    boxClosed = &Child("uiRoot/contentRoot/middleNode/winBoxGrp/boxClosed");
    boxOpen = &Child("uiRoot/contentRoot/middleNode/winBoxGrp/boxOpen");
    boxProBar = &Child<engine::Image>("uiRoot/contentRoot/middleNode/winBoxGrp/progress/boxProBar");
    boxProTxt = &Child<engine::FontText>("uiRoot/contentRoot/middleNode/winBoxGrp/progress/boxProTxt");
    lightEff = &Child("uiRoot/contentRoot/middleNode/lightEff");
    moneyGrp = &Child("uiRoot/contentRoot/middleNode/moneyGrp");
    moneyImg = &Child<engine::Image>("uiRoot/contentRoot/middleNode/moneyGrp/moneyImg");
    moneyNum = &Child<engine::FontText>("uiRoot/contentRoot/middleNode/moneyGrp/moneyNum");
    starIcon = &Child("uiRoot/contentRoot/middleNode/stars/starIcon");
    starBlueIcon = &Child("uiRoot/contentRoot/middleNode/stars/starBlueIcon");
    starFX = &Child("uiRoot/contentRoot/middleNode/stars/starFX");
    nextFeatureShow = &Child("uiRoot/contentRoot/middleNode/nextFeatureShow");
    nextFeatureIcon = &Child<engine::Image>("uiRoot/contentRoot/middleNode/nextFeatureShow/nextFeatureIcon");
    nextFeatureProgressFg =
        &Child<engine::Image>("uiRoot/contentRoot/middleNode/nextFeatureShow/bar/nextFeatureProgressFg");
    nextFeatureProgressText =
        &Child<engine::FontText>("uiRoot/contentRoot/middleNode/nextFeatureShow/bar/nextFeatureProgressText");
    nextFeatureUnlock = &Child("uiRoot/contentRoot/middleNode/nextFeatureShow/nextFeatureUnlock");
    btnRv = &Child<engine::Button>("uiRoot/contentRoot/btnRv");
    // Needs btnRv bound on the line before, since it is dereferenced directly.
    RvButtonState::On(btnRv->GetGameObject());
    rvTicket = &Child("uiRoot/contentRoot/btnRv/rvTicket");
    rvIcon = &Child("uiRoot/contentRoot/btnRv/rvIcon");
    rvCoinNum = &Child<engine::FontText>("uiRoot/contentRoot/btnRv/rvCoinNum");
    // The ticket bar and the coin spin are views of their own on children of this prefab. Each is
    // bound under the prefab path, a '#' and the child's path.
    engine::GameObject& ticketBar = Child("uiRoot/contentRoot/rvTicketBar");
    RvTicketBarUI& bar = ticketBar.AddComponent<RvTicketBarUI>();
    bar.Bind(PrefabPath() + "#uiRoot/contentRoot/rvTicketBar");
    rvTicketBar = &bar;
    endSpin = &engine::UIView::AttachTo<GameEndSpin>(Child("uiRoot/contentRoot/endSpin"),
                                                     PrefabPath() + "#uiRoot/contentRoot/endSpin");
    btnParentRoot = &Child("uiRoot/contentRoot/btnParentRoot");
    nextLevelBtn = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn");
    nextLevelBtnGreenBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/greenBg");
    nextLevelBtnRedBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/redBg");
    nextLevelText = &Child<engine::FontText>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/nextLevelText");
    btnHome = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnHome");
    btnContinue = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnContinue");
}

// ---- opening and closing ----

void GameWinPorvantaUI::OnOpen() {
    UIWindowBase::OnOpen();
    // Clears timers and locks left from an earlier opening before new ones are added to the same
    // scope.
    mOpenScope.Cancel();
    mLocks.Clear();
    GameVibration::Vibrate(4);
    GameAdsManager::Instance().ShowBanner();
    const UserProxy& user = RegisteredProxy<UserProxy>();
    GameWinCommon::ReportWin(user.CurLevel());
    SetActive(contentRoot, false);
    // One below the user's current level: with CurLevel at 11 this holds 10. Update compares it
    // with DOUBLE_TAP_MIN_LEVEL to decide whether the logo can be skipped.
    mCurrentLevel = user.CurLevel() - 1;
    // These parts sit under contentRoot but are hidden one by one too, so that when HandleLogic
    // shows the root, a part appears only if a later step turns it on.
    SetActive(endSpin, false);
    SetActive(rvTicketBar, false);
    SetActive(btnParentRoot, false);
    SetActive(moneyGrp, false);
    SetActive(nextFeatureShow, false);
    SetActive(btnRv, false);
    RefreshRvIcons();
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    SetText(rvCoinNum, UIAnimationHelper::WithSeparators(config ? config->RewardvideoFreeCoin : 0));
    PlayLogoAnimation();
}

void GameWinPorvantaUI::OnClose() {
    UIWindowBase::OnClose();
    // Drops the pending content step, popup start and tweens, whose callbacks would otherwise
    // change a closed window.
    mOpenScope.Cancel();
    mLocks.Clear();
    mFeatureFill.Kill();
    mPlayingLogoAnimation = false;
    SendNotification(NotiName::REFRESH_BANNER);
    SetActive(lightEff, false);
}

void GameWinPorvantaUI::RefreshRvIcons() {
    const UserProxy* user = UserProxy::Instance();
    // One of the two icons is shown at a time: the ticket while the user holds at least one, else
    // the ad icon, also when there is no user. The spin is told to refresh as well, so both offers
    // agree.
    const bool ticket = user && user->RvTicketItemNum() > 0;
    SetActive(rvTicket, ticket);
    SetActive(rvIcon, !ticket);
    if (GameEndSpin* spin = endSpin.Get()) spin->RefreshRvIcons();
}

void GameWinPorvantaUI::ShowRvLimitTips() {
    // Shows the videos watched today together with the daily limit; without a user the count is 0.
    const UserProxy* user = UserProxy::Instance();
    UIManager::Instance().PushMessage(
        I18N::T("UI_RV_LIMIT_TIPS", {{"n", std::to_string(user ? user->RvTodayWatchedControl() : 0)},
                                     {"n", std::to_string(TableHelper::GetFreeRewardRvLimit())}}));
}

void GameWinPorvantaUI::Lock(float seconds, std::function<void()> then) {
    mLocks.Lock(mOpenScope, seconds, std::move(then));
}

// ---- the logo ----

void GameWinPorvantaUI::PlayLogoAnimation() {
    // Set before the logo starts, because OnLogoComplete ignores a call that arrives while the
    // flag is false.
    mPlayingLogoAnimation = true;
    GameWinCommon::PlayLogo(mOpenScope, mLogoObj.Get(), fireWorksRoot.Get(), [this] { OnLogoComplete(); });
}

void GameWinPorvantaUI::OnLogoComplete() {
    if (!mPlayingLogoAnimation) return;
    // Cleared before the delay starts. During delayShowContent Update therefore ignores taps, and
    // a double tap cannot run HandleLogic a second time.
    mPlayingLogoAnimation = false;
    SetActive(mLogoObj, false);
    mOpenScope.Add(CommonUtils::DelayExec(delayShowContent, [this] { HandleLogic(); }));
    SetActive(fireWorksRoot, false);
}

void GameWinPorvantaUI::Update() {
    // Taps count only while the logo plays and from DOUBLE_TAP_MIN_LEVEL upwards.
    if (!mPlayingLogoAnimation || mCurrentLevel < DOUBLE_TAP_MIN_LEVEL) return;
    engine::Engine& engine = engine::Engine::Current();
    bool pressed = false;
    // Several presses within one frame count as one, so two fingers landing together do not make a
    // double tap.
    for (const engine::PointerEvent& event : engine.GetInput().Events())
        if (event.type == engine::PointerEventType::Down) pressed = true;
    if (!pressed) return;
    const float now = engine.GetTime().ScaledTime();
    // A negative lastTapTime means no tap has been seen. With a window of 0.3 s, presses at 2.0
    // and 2.2 s skip the logo; presses at 2.0 and 2.4 s do not, but the one at 2.4 can begin the
    // next pair.
    if (lastTapTime >= 0.0f && now - lastTapTime < doubleTapTime) {
        mPlayingLogoAnimation = false;
        OnDoubleTap();
    }
    lastTapTime = now;
}

void GameWinPorvantaUI::OnDoubleTap() {
    // The logo's own end is dropped with the scope: no second content step follows.
    mOpenScope.Cancel();
    mLocks.Clear();
    SetActive(mLogoObj, false);
    SetActive(fireWorksRoot, false);
    HandleLogic();
}

// ---- the content step ----

void GameWinPorvantaUI::HandleLogic() {
    // Reached from the logo's delayed end or from a double tap, once per opening. That matters
    // because the box step below advances a saved counter.
    SetActive(contentRoot, true);
    SetActive(endSpin, false);
    SetActive(btnRv, false);
    SetActive(rvTicketBar, true);
    SetActive(btnParentRoot, true);
    // Both flags are reset before HandleWinBox, which may set getMoneyPop, and before the delayed
    // star step, which reads them.
    mDoAnimationCompleted = false;
    getMoneyPop = false;
    const UserProxy& user = RegisteredProxy<UserProxy>();
    const int32_t curLevel = user.CurLevel();
    const LevelType levelType = PlayedLevelType();
    const bool mainLevel = levelType == LevelType::Main;

    // The box belongs to main levels once level rewards are unlocked; other wins show the stars.
    // HandleWinBox can still bring the stars back when the ladder is empty.
    if (mainLevel && UnlockHelper::IsLevelRewardUnlocked()) {
        SetActive(moneyGrp, false);
        SetActive(lightEff, false);
        SetActive(starIcon, false);
        SetActive(starBlueIcon, false);
        SetActive(starFX, false);
        HandleWinBox();
    } else {
        SetActive(winBoxGrp, false);
        SetActive(moneyGrp, false);
        SetActive(lightEff, false);
        SetActive(starIcon, true);
        SetActive(starBlueIcon, true);
        SetActive(starFX, true);
    }

    // Below the limit the player gets Next and Home, from the limit on the single Continue button.
    // If WinPrefabNextLevel() returned 20, level 19 would show two buttons and level 20 one.
    const bool nextAndHome = curLevel < WinPrefabNextLevel();
    SetActive(nextLevelBtn, nextAndHome);
    SetActive(btnHome, nextAndHome);
    SetActive(btnContinue, !nextAndHome);

    const bool red = GameWinCommon::ShowNextLevel(nextLevelText.Get(), nextLevelBtnGreenBg.Get(),
                                                  nextLevelBtnRedBg.Get(), levelType, curLevel);
    // The button's target graphic has to follow the background chosen above, so that it refers to
    // the one in use.
    if (engine::Button* next = nextLevelBtn.Get())
        next->SetTargetGraphic(red ? nextLevelBtnRedBg.Get() : nextLevelBtnGreenBg.Get());

    SendNotification(NotiName::PLAY_SOUND, std::string(GameWinCommon::BOX_SOUND));
    Lock(1.4f);
    // The star step comes at 0.5 s and adds a lock of 0.8 s, which ends at 1.3 s, still inside the
    // 1.4 s lock above.
    mOpenScope.Add(CommonUtils::DelayExec(0.5f, [this] { OnCollectStarAnimation(); }));

    // The rewarded-ad offer: the coin spin after a hard or challenge level, else the plain button.
    const bool allowed = ChapRewardUI::IsVideoAllowed() && UnlockHelper::IsGoldRvUnlock();
    const GamePlayVehicle* play = CurrentPlay();
    // Without a current play the level counts as not hard, so only a challenge level leads to the
    // spin. Where ads are not allowed or not yet unlocked, a hard level gets no offer either.
    const Tab_Levelconfig* played = play ? &play->LevelConfig() : nullptr;
    const bool spin = (played && played->HighDiffLevel != 0) || levelType == LevelType::Challenge;
    ShowOffer(!allowed ? Offer::None : spin ? Offer::Spin : Offer::FreeCoins);
    // Runs after ShowOffer on purpose: without a feature to preview it overrides the box and money
    // positions set there, and with one it changes just their scale.
    ShowPreview(mainLevel);
}

void GameWinPorvantaUI::ShowOffer(Offer offer) {
    SetActive(endSpin, offer == Offer::Spin);
    SetActive(btnRv, offer == Offer::FreeCoins);
    SetActive(rvTicketBar, offer != Offer::None);
    // Lowers the middle node when there is no offer and puts it back to 0 when there is one,
    // undoing a shift left by an earlier opening or a completed spin.
    UpdateAnchoredPositionY(middleNode.Get(), offer == Offer::None ? MIDDLE_Y_WITHOUT_OFFER : 0.0f);
    switch (offer) {
    case Offer::None:
        Place(btnParentRoot.Get(), buttonPos);
        break;
    case Offer::Spin:
        Place(nextFeatureShow.Get(), newFeatureSpinPos);
        Place(winBoxGrp.Get(), boxIconSpinPos);
        Place(moneyGrp.Get(), boxCoinSpinPos);
        Place(btnParentRoot.Get(), buttonSpinPos);
        // The spin is initialised one frame after its object was switched on. The reference is
        // looked up again then, and closing the window cancels the wait along with the scope.
        mOpenScope.Add(CommonUtils::DelayFrame(1, [this] {
            if (GameEndSpin* spin = endSpin.Get()) spin->Init([this] { RvCompleted(); });
        }));
        break;
    case Offer::FreeCoins:
        Place(nextFeatureShow.Get(), newFeaturePos);
        Place(btnParentRoot.Get(), buttonPos);
        Place(winBoxGrp.Get(), boxIconFeaturePos);
        Place(moneyGrp.Get(), boxCoinFeaturePos);
        break;
    }
}

void GameWinPorvantaUI::ShowPreview(bool mainLevel) {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    std::vector<std::vector<int32_t>> pairs;
    try {
        // If parsing throws, the assignment does not happen and pairs stays empty: a bad table
        // entry is logged and the window goes on.
        pairs = StringTool::ParseItemList(config ? config->GameplayPreview : std::string());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("GameplayPreview: ") + error.what());
    }
    const FeaturePreview preview = LevelWinBox::PreviewAt(pairs, RegisteredProxy<UserProxy>().CurLevel());
    featureID = preview.featureId;
    // Stopped before the early return below as well, so a fill from a previous step cannot go on
    // moving the bar.
    mFeatureFill.Kill();
    // A level that is not a main level gets no preview even when a feature is due; box and money
    // then take their places and scales for a window without one.
    if (featureID < 1 || !mainLevel) {
        SetActive(nextFeatureShow, false);
        Place(winBoxGrp.Get(), boxIconPos, boxIconScale);
        Place(moneyGrp.Get(), boxCoinPos, boxCoinScale);
        Place(lightEff.Get(), boxCoinEffectPos);
        return;
    }
    SetActive(nextFeatureShow, true);
    SetActive(nextFeatureUnlock, false);
    if (engine::Image* icon = nextFeatureIcon.Get())
        VantorelAPIExtension::SetSprite(*icon, "ui_new_feature_icon" + std::to_string(featureID),
                                        FEATURE_ATLAS);
    // Keeps the divisions below from dividing by zero; the text still gets the unclamped span.
    const int32_t span = std::max(preview.span, 1);
    // The bar starts one level back and grows to the present one. With reached 3 and span 5 it
    // goes from 0.4 to 0.6 in one second, and the text changes from 2 of 5 to 3 of 5 when the fill
    // ends.
    SetFill(nextFeatureProgressFg, static_cast<float>(preview.reached - 1) / static_cast<float>(span));
    SetText(nextFeatureProgressText, LevelWinBox::Fraction(preview.reached - 1, preview.span));
    if (engine::GameObject* box = winBoxGrp.Get())
        box->GetTransform().SetLocalScale(glm::vec3(boxIconFeatureScale, boxIconFeatureScale, 1.0f));
    if (engine::GameObject* money = moneyGrp.Get())
        money->GetTransform().SetLocalScale(glm::vec3(boxCoinFeatureScale, boxCoinFeatureScale, 1.0f));
    Place(lightEff.Get(), boxCoinEffectFeaturePos);
    engine::Image* fill = nextFeatureProgressFg.Get();
    if (!fill) return;
    mFeatureFill = engine::Tweens::To<float>(
        mOpenScope.Token(), [fill] { return fill->GetFillAmount(); },
        [fill](const float& value) { fill->SetFillAmount(value); },
        static_cast<float>(preview.reached) / static_cast<float>(span), 1.0f);
    // The lambdas hold the image as a raw pointer, so the tween is linked to the image's token and
    // ends with it.
    mFeatureFill.SetLink(fill->Token()).OnComplete([this, preview] {
        SetText(nextFeatureProgressText, LevelWinBox::Fraction(preview.reached, preview.span));
        // Only a completed span goes on to the unlock: after featureFullDelay the unlock mark
        // appears and its text replaces the fraction.
        if (preview.reached < preview.span) return;
        mOpenScope.Add(CommonUtils::DelayExec(featureFullDelay, [this] {
            SetActive(nextFeatureUnlock, true);
            SetText(nextFeatureProgressText, I18N::T("UI_NEW_FRETURE_UNLOCK"));
        }));
    });
}

void GameWinPorvantaUI::OnCollectStarAnimation() {
    // Plays no animation itself. It runs once per content step and opens the popup queue after its
    // lock.
    if (mDoAnimationCompleted) return;
    mDoAnimationCompleted = true;
    Lock(0.8f, [this] {
        // Read when the lock ends, not when it starts. With a full box the queue is left to
        // PayBox, so it is not started twice.
        if (!getMoneyPop) UIOrderedPopupHelper::Instance().StartProcessPopups(0);
    });
}

void GameWinPorvantaUI::RvCompleted() {
    // Once the spin is done, buttons and middle node move to where they stand without an offer.
    Place(btnParentRoot.Get(), buttonPos);
    UpdateAnchoredPositionY(middleNode.Get(), MIDDLE_Y_WITHOUT_OFFER);
}

void GameWinPorvantaUI::UpdateAnchoredPositionY(engine::GameObject* object, float y) {
    if (!object) return;
    // Changes the height alone and keeps the x the layout gave the object.
    if (engine::RectTransform* rect = engine::RectTransform::Of(object->GetTransform()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// ---- the level box ----

LevelWinBoxStep GameWinPorvantaUI::GetCurLevelReward() {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    const std::vector<LevelWinEntry> ladder = LevelWinBox::ParseLadder(config ? config->LevelWinReward : "");
    UserProxy& user = RegisteredProxy<UserProxy>();
    // Returns before counting, so a win without a usable ladder does not use up a step;
    // HandleWinBox takes the empty result as the sign to show the stars.
    if (ladder.empty()) return {};
    // A reference into the user's data: the increment below changes the stored counter itself.
    // Each call counts one more win, so this must not be used merely to look up the reward.
    int32_t& steps = user.GetUserData().levelWinReward;
    ++steps;
    // Saved now: a box step must survive the app ending before the next save.
    user.SaveUserData2Local();
    return LevelWinBox::StepAt(ladder, steps);
}

void GameWinPorvantaUI::HandleWinBox() {
    const LevelWinBoxStep step = GetCurLevelReward();
    if (step.entry.need < 1) {
        // No valid ladder: the stars stand in for the box.
        SetActive(winBoxGrp, false);
        SetActive(starIcon, true);
        SetActive(starBlueIcon, true);
        SetActive(starFX, true);
        return;
    }
    SetActive(winBoxGrp, true);
    SetActive(boxClosed, true);
    SetActive(boxOpen, false);
    const bool full = step.Full();
    // The lock lasts for the bar's fill and, with a full box, also for the opening and the reward.
    float wait = progressDur;
    if (full) {
        // Set at once, well before the star step's lock ends and reads it.
        getMoneyPop = true;
        wait += openBoxDur + getRewardDur;
    }
    Lock(wait);
    const int32_t need = step.entry.need;
    // Starts from the step before this win: progress 3 of need 5 fills from 0.4 to 0.6 over
    // progressDur, and the text follows at the end.
    SetFill(boxProBar, static_cast<float>(step.progress - 1) / static_cast<float>(need));
    SetText(boxProTxt, LevelWinBox::Fraction(step.progress - 1, need));
    engine::Image* bar = boxProBar.Get();
    if (!bar) return;
    engine::Tween fill = engine::Tweens::To<float>(
        mOpenScope.Token(), [bar] { return bar->GetFillAmount(); },
        [bar](const float& value) { bar->SetFillAmount(value); },
        static_cast<float>(step.progress) / static_cast<float>(need), progressDur);
    fill.SetLink(bar->Token()).OnComplete([this, step] {
        SetText(boxProTxt, LevelWinBox::Fraction(step.progress, step.entry.need));
        if (!step.Full()) return;
        SetActive(moneyGrp, false);
        SetActive(boxClosed, false);
        SetActive(boxOpen, true);
        // The reward appears openBoxDur after the box opens and takes its place. PayBox below does
        // not wait for that: it runs as soon as the fill ends.
        mOpenScope.Add(CommonUtils::DelayExec(openBoxDur, [this, step] {
            SetActive(lightEff, true);
            SetActive(moneyGrp, true);
            // The box shows what it pays: coins by their amount, another item by its picture and "xN".
            const bool coins = step.entry.itemId == COIN_ITEM;
            SetText(moneyNum, (coins ? "" : "x") + UIAnimationHelper::WithSeparators(step.entry.count));
            if (engine::Image* coin = moneyImg.Get()) {
                // An item without a sprite leaves the image's picture as it was.
                if (const engine::Sprite* picture = UIHelper::GetItemSprite(step.entry.itemId))
                    coin->SetSprite(picture);
                // Made transparent first so the picture fades in from nothing over half a second;
                // the number beside it is visible at once.
                coin->SetColor(coin->GetColor().WithAlpha(0.0f));
                engine::Tween fade = engine::Tweens::To<float>(
                    mOpenScope.Token(), [coin] { return coin->GetColor().a; },
                    [coin](const float& a) { coin->SetColor(coin->GetColor().WithAlpha(a)); }, 1.0f, 0.5f);
                fade.SetLink(coin->Token());
            }
            SetActive(winBoxGrp, false);
        }));
        PayBox(step.entry);
    });
}

void GameWinPorvantaUI::PayBox(const LevelWinEntry& entry) {
    // Grants the box's reward in one of three ways. Each of them also starts the popup queue,
    // because OnCollectStarAnimation skips that for a full box.
    UserProxy& user = RegisteredProxy<UserProxy>();
    // For users of such a campaign below the level limit the reward is handed to its own reward
    // view instead of being granted directly, and the popups wait for that view's callback.
    if (!user.Campaign().empty() && ContainsNoCase(user.Campaign(), "AdROAS") &&
        user.CurLevel() < WinPrefabNextLevel()) {
        const RewardDataWrapper reward(entry.itemId, ItemManager::ToCount(entry.count), false);
        // Counted from the end of the fill, so the view comes up as HandleWinBox's lock runs out.
        // The reward is captured by value, since entry is a reference that need not outlive this
        // call.
        mOpenScope.Add(CommonUtils::DelayExec(openBoxDur + getRewardDur, [reward] {
            ChapRewardUI::Show(reward, BOX_POS,
                               [] { UIOrderedPopupHelper::Instance().StartProcessPopups(0); });
        }));
    } else if (entry.itemId == COIN_ITEM) {
        // Kept on the user for the home page's coin flight, in addition to the coins granted on
        // the next line.
        user.winFlyCoins = entry.AsList();
        ItemManager::Instance().ReceviveCoins(entry.count, BOX_POS);
        GameLogManager::Instance().SendGetCoinsLog(entry.count, BOX_POS);
        UIOrderedPopupHelper::Instance().StartProcessPopups(0);
    } else {
        // An entry of another item is paid as that item: the home page's coin flight is for coins only.
        // Logged as every item grant is.
        ItemManager::Instance().AddItem(entry.itemId, ItemManager::ToCount(entry.count));
        GameLogManager::Instance().SendGetToolsLog(entry.itemId, entry.count, BOX_POS);
        UIOrderedPopupHelper::Instance().StartProcessPopups(0);
    }
    // Shared by the three branches, so it marks the moment the box pays, even when the reward view
    // is still to come.
    GameVibration::Vibrate(6);
}

} // namespace merrowin
