/*
 * Sets the background art, logo and mask for the window in front, and flies coins and the win star
 * to a target position. Fades, delayed calls and flights are tied to mOpenScope, which OnClose
 * cancels, so they belong to one opening of the window. A coin flight splits its pool into shares
 * and counts them in mFlyingShares; each landing settles one share through Land, and OnClose
 * settles what is left. DoMaskFade runs the way back: art and logo on, mask out, then the tab bar
 * on Home.
 */
#include "ui/home/page/MainBgView.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/daily/DailyChallengeProxy.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomeWindows.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace merrowin {
namespace {

constexpr const char* WIN = "Vantorel.UI.GameWinPorvantaUI";
constexpr const char* WIN_BONUS = "Vantorel.UI.GameWinBonusUI";
constexpr const char* WIN_DECORATE = "Vantorel.UI.GameWinDecorateUI";
constexpr const char* HOME_PAGE = "Vantorel.UI.HomePageUI";

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

BonusCoinFlyParam CoinParam() {
    // Without a settings instance the default-constructed parameters are used, so a flight can
    // still run.
    const GameAnimationParam* param = GameAnimationParam::Instance();
    return param ? param->bonusCoinFlyParam : BonusCoinFlyParam{};
}

// A move of one world axis, eased by its own curve.
engine::Tween MoveAxis(engine::Transform& transform, int axis, float end, float duration,
                       const engine::AnimationCurve& curve) {
    // X and Y are separate tweens so that each can follow its own curve, which lets the path bend
    // between start and target. Z is not animated.
    engine::Tween move = axis == 0 ? engine::Tweens::MoveX(transform, end, duration)
                                   : engine::Tweens::MoveY(transform, end, duration);
    return Eased(move, curve, engine::Ease::InOutQuad);
}

} // namespace

MainBgView::MainBgView() {
    uiType = UIType::Normal;
    fullScreen = true;
}

MainBgView::~MainBgView() = default;

void MainBgView::OnBind() {
    uiRoot = &Child("uiRoot");
    normalBgRoot = &Child("uiRoot/normalBg");
    logoTrans = &Child("uiRoot/logo");
    maskImage = &Child<engine::Image>("uiRoot/maskImage");
}

void MainBgView::OnOpen() {
    UIWindowBase::OnOpen();
    if (engine::GameObject* logo = logoTrans.Get()) logo->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void MainBgView::OnClose() {
    UIWindowBase::OnClose();
    // The scope is cancelled before the flying shares are settled, so a pending landing does not
    // take its share out a second time. If 10 coins took off and shares worth 4 have landed,
    // mFlyingShares is 6 and exactly those 6 leave the pool here.
    mOpenScope.Cancel();
    mMaskFade.Kill();
    // Coins still in the air when the background goes are the balance's now.
    if (mFlyingShares > 0) {
        if (UserProxy* user = UserProxy::Instance()) user->DelCoinsToPool(mFlyingShares);
        mFlyingShares = 0;
        GameFacade::Instance().SendNotification(NotiName::UPDATE_COIN_VIEW);
    }
}

void MainBgView::OnRefresh(const UIArgs& args) {
    // With arguments, only a std::string in first place has an effect; another type changes
    // nothing. Without arguments the mask is cleared and the logo shown, while mLinkedUI and the
    // normal background stay as they were.
    if (!args.empty()) {
        if (const auto* linked = std::any_cast<std::string>(&args.front())) {
            mLinkedUI = *linked;
            SetShowWhenOpenUI(mLinkedUI);
        }
        return;
    }
    SetAlpha(maskImage.Get(), 0.0f);
    SetActive(logoTrans, true);
}

float MainBgView::MaskAlpha() const {
    const engine::Image* mask = maskImage.Get();
    return mask ? mask->GetColor().a : 0.0f;
}

void MainBgView::FadeMask(float alpha, const AnimationParam& param) {
    // The running fade is killed first, otherwise two tweens would write the same alpha. This
    // happens even when there is no mask to fade.
    mMaskFade.Kill();
    engine::Image* mask = maskImage.Get();
    if (!mask) return;
    mMaskFade = engine::Tweens::Fade(*mask, alpha, param.Duration);
    mMaskFade.SetLink(mOpenScope.Token());
    Eased(mMaskFade, param.AnimationCurve, engine::Ease::OutQuad);
}

void MainBgView::SetShowWhenOpenUI(const std::string& linkedUI) {
    mMaskFade.Kill();
    if (linkedUI == WIN || linkedUI == WIN_BONUS) {
        // The alpha is reset to 0 so the fade to WIN_MASK_ALPHA starts from a clear mask, whatever
        // an interrupted fade left behind.
        SetAlpha(maskImage.Get(), 0.0f);
        FadeMask(WIN_MASK_ALPHA, winMaskFadeParam);
        SetActive(logoTrans, false);
        SetActive(normalBgRoot, false);
    } else if (linkedUI == WIN_DECORATE) {
        // Here the mask is at its full 0.8 at once, without a fade, and the normal background
        // stays visible beneath it.
        SetAlpha(maskImage.Get(), WIN_MASK_ALPHA);
        SetActive(logoTrans, false);
        SetActive(normalBgRoot, true);
    } else {
        SetAlpha(maskImage.Get(), 0.0f);
        // Only the home page switches the normal background on; for other windows in this branch
        // it keeps its current state.
        if (linkedUI == HOME_PAGE) SetActive(normalBgRoot, true);
        SetActive(logoTrans, true);
    }
}

void MainBgView::SetShowWhenCloseUI(const std::string& closedUI) {
    (void)closedUI;
    // The mask is left alone here. DoMaskFade fades it after this call, while a caller that uses
    // this method by itself keeps the current alpha.
    SetActive(normalBgRoot, true);
    SetActive(logoTrans, true);
}

void MainBgView::DoMaskFade(const std::string& closedUI) {
    SetShowWhenCloseUI(closedUI);
    const DailyChallengeProxy* daily = DailyChallengeProxy::Instance();
    const bool challenge = daily && daily->finishLevel;
    const AnimationParam& fade = challenge ? challengeMaskFadeParam : maskFadeParam;
    const float delay = challenge ? challengeDelayToShowHomePage : delayToShowHomePage;
    FadeMask(0.0f, fade);
    // The wait covers the fade plus a pause: with the default 0.3 and 0.5 the tab bar opens after
    // 0.8 seconds. Being in mOpenScope, the call is dropped if the background closes first.
    mOpenScope.Add(CommonUtils::DelayExec(fade.Duration + delay, [] {
        if (MainChromeView* bar = UIManager::Instance().OpenUIWindow<MainChromeView>({}, false))
            bar->Refresh({std::any(ChromeType::Home)});
    }));
}

// ---- reward flights ----

namespace {

// Flights and their effects fly above every open window.
void RaiseAboveOpenWindows(engine::GameObject& object) {
    // The highest order is read at the time of the call, so a pooled object needs this again on
    // each use. With a highest order of 40 the object is sorted at 42.
    VantorelAPIExtension::SortOnOwnCanvas(object, UILayerManager::SortingLayerOf(UIType::Normal),
                                          UIManager::Instance().GetExistMaxOrder() + 2);
}

} // namespace

void MainBgView::PlayCollectEffect(const glm::vec3& position) {
    engine::GameObject* effect = PoolManager::Instance()->Take(COLLECT_VFX_PATH, COLLECT_VFX_CAPACITY);
    if (!effect) return;
    if (engine::Transform* layer =
            UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::Normal))
        effect->GetTransform().SetParent(layer, false);
    RaiseAboveOpenWindows(*effect);
    effect->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The world position is set after SetParent, because reparenting with false keeps the local
    // values and would move an object placed earlier.
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    effect->SetActive(true);
    mOpenScope.Add(
        CommonUtils::DelayExec(COLLECT_VFX_TIME, [weak = engine::WeakRef<engine::GameObject>(effect)] {
            if (engine::GameObject* played = weak.Get()) {
                played->SetActive(false);
                PoolManager::Instance()->Return(COLLECT_VFX_PATH, *played);
            }
        }));
}

void MainBgView::Land(int32_t share) {
    // The pool is reduced before the notification goes out, so listeners that compute the balance
    // from it read the new value. With 100 coins and 10 in the pool, 90 are shown; after a share
    // of 4 lands it is 94.
    mFlyingShares -= share;
    if (UserProxy* user = UserProxy::Instance()) user->DelCoinsToPool(share);
    SendNotification(NotiName::UPDATE_COIN_VIEW);
}

void MainBgView::FlyBonusCoins(const glm::vec3& start, const glm::vec3& target, int32_t pool,
                               std::function<void()> done) {
    const BonusCoinFlyParam param = CoinParam();
    // At least one coin carries the pool, so a flight always ends.
    const int count = std::max(1, std::min(param.maxGoldCount, pool));
    const std::vector<int> shares = CommonUtils::DistributeEvenly(pool, count);
    SendNotification(NotiName::PLAY_SOUND, std::string(COIN_SOUND));
    // The counter starts at the full number of shares, before the first launch, so a share that
    // lands inside the loop cannot bring it to zero early. Whichever coin lands last runs `done`,
    // in whatever order they arrive.
    auto remaining = std::make_shared<int>(static_cast<int>(shares.size()));
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const engine::LivenessToken owner = mOpenScope.Token();
    for (size_t i = 0; i < shares.size(); ++i) {
        const int32_t share = shares[i];
        // The share is counted as flying before the coin is taken, because the path without a coin
        // lands at once and subtracts it again.
        mFlyingShares += share;
        const auto landed = [this, share, remaining, finish](engine::GameObject* coin) {
            Land(share);
            if (coin) {
                coin->SetActive(false);
                PoolManager::Instance()->Return(GOLD_PATH, *coin);
            }
            if (--*remaining == 0 && *finish) (*finish)();
        };
        engine::GameObject* coin = PoolManager::Instance()->Take(GOLD_PATH, GOLD_CAPACITY);
        if (!coin) {
            // With no coin object the share still lands, only without a picture. If this happens
            // for all shares, `done` runs before FlyBonusCoins returns.
            landed(nullptr);
            continue;
        }
        engine::Transform& transform = coin->GetTransform();
        transform.SetParent(&GetGameObject().GetTransform(), false);
        const glm::vec3 spread(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f);
        // The start point is scattered over a square: with a radius of 0.5, a draw of (-1, 0.4)
        // shifts the coin by (-0.5, 0.2) on top of offsetY.
        transform.SetPosition(start + glm::vec3(0.0f, param.offsetY, 0.0f) + spread * param.radius);
        coin->SetActive(true);
        transform.SetLocalScale({param.scale, param.scale, 1.0f});
        if (FlyGold* gold = coin->GetComponent<FlyGold>()) gold->SetSpeed(param.animationSpeed);
        engine::Sequence flight = engine::Tweens::NewSequence(owner);
        // Coins leave one after another: with a delay of 0.1 the first starts at once and the
        // third after 0.2 seconds.
        flight.Append(MoveAxis(transform, 0, target.x, param.flyAnim.Duration, param.flyAnim.AnimationCurveX))
            .Join(MoveAxis(transform, 1, target.y, param.flyAnim.Duration, param.flyAnim.AnimationCurveY))
            .SetDelay(param.delay * static_cast<float>(i));
        // The guard protects the captured `this` after the window closes, and the weak reference
        // covers a coin destroyed in flight, whose share still lands.
        flight.OnComplete(
            owner.Guard([landed, weak = engine::WeakRef<engine::GameObject>(coin)] { landed(weak.Get()); }));
    }
}

void MainBgView::FlyWinStar(const glm::vec3& start, const glm::vec3& target, std::function<void()> done) {
    const GameAnimationParam* settings = GameAnimationParam::Instance();
    const DecorateWinBigStarFlyParam param =
        settings ? settings->winBigStarFlyParam : DecorateWinBigStarFlyParam{};
    engine::GameObject* star = PoolManager::Instance()->Take(STAR_PATH, 1);
    auto lock = std::make_shared<ScopedTouchLock>();
    // A missing star must still run `done`, since the caller updates its counter there. The
    // collect effect is skipped in that case.
    if (!star) {
        if (done) done();
        return;
    }
    star->SetActive(true);
    engine::Transform& transform = star->GetTransform();
    if (engine::Transform* layer =
            UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::Normal))
        transform.SetParent(layer, false);
    RaiseAboveOpenWindows(*star);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetPosition(start);
    const engine::LivenessToken owner = mOpenScope.Token();
    engine::Sequence flight = engine::Tweens::NewSequence(owner);
    flight.Append(MoveAxis(transform, 0, target.x, param.flyParam.Duration, param.flyParam.AnimationCurveX))
        .Join(MoveAxis(transform, 1, target.y, param.flyParam.Duration, param.flyParam.AnimationCurveY));
    engine::Tween grow = engine::Tweens::Scale(transform, param.starTargetScale, param.scaleParam.Duration);
    flight.Join(Eased(grow, param.scaleParam.AnimationCurve, engine::Ease::OutQuad));
    // LocalAxisAdd adds the angle to the current rotation, so a rotateCircle of 2 makes two full
    // turns of 720 degrees instead of ending where it began without moving.
    engine::Tween spin =
        engine::Tweens::LocalRotate(transform, {0.0f, 0.0f, param.rotateCircle * 360.0f},
                                    param.rotateParam.Duration, engine::RotateMode::LocalAxisAdd);
    flight.Join(Eased(spin, param.rotateParam.AnimationCurve, engine::Ease::OutQuad));
    // The joined tweens run side by side, so this fires when the longest ends: moves of 0.6 and a
    // scale of 0.8 seconds give 0.8. The target is captured by value because the reference
    // parameter is gone by then.
    flight.OnComplete(owner.Guard([this, lock, done = std::move(done), target,
                                   weak = engine::WeakRef<engine::GameObject>(star)]() mutable {
        if (engine::GameObject* flown = weak.Get()) flown->SetActive(false);
        // The lock is released before `done`, so the caller's code does not run under it.
        lock.reset();
        if (done) done();
        PlayCollectEffect(target);
    }));
}

} // namespace merrowin
