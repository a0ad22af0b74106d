/*
 * Runs the collect animation as a chain of delayed steps that share one cancellable scope.
 * PlayCollect shows the token and schedules the optional label and the flight; the flight's end
 * calls Hit and schedules the completion. With token and effect present, the hit falls at 0.9 +
 * 0.2 = 1.1 s and the completion at 1.6 s. RememberAnchors has to run first, because PlayCollect
 * and DoCollectedAnimation put the token and the badge back to the positions it stored. Parts are
 * held weakly and looked up again in the delayed steps, so one may be absent or disappear midway.
 */
#include "ui/home/icons/GameWinCollectIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "framework/Res.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/home/page/HomeWindows.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace merrowin {
namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

std::string Plus(int32_t value) {
    return "+" + std::to_string(value);
}

// The label's fade to nothing over the float's duration, after `delay`.
void FadeLabel(engine::TextGraphic& text, float delay, const engine::LivenessToken& owner) {
    const AnimationParam& floatUp = GameWinCollectIcon::CollectParam().collectedTxtFloatUp;
    engine::Tween tween = engine::Tweens::Fade(text, 0.0f, floatUp.Duration);
    tween.SetDelay(delay).SetLink(owner);
    Eased(tween, floatUp.AnimationCurve, engine::DEFAULT_EASE);
}

} // namespace

// Falls back to default-built settings, created once, so the label still animates while no shared
// asset is loaded.
const IconCollectParam& GameWinCollectIcon::CollectParam() {
    static const IconCollectParam builtIn;
    const GameAnimationParam* param = GameAnimationParam::Instance();
    return param ? param->iconCollectedParam : builtIn;
}

// Compares the object's own flag, not its visibility in the hierarchy, and skips the call when
// nothing would change.
void GameWinCollectIcon::SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void GameWinCollectIcon::SetShown(engine::Component* component, bool shown) {
    if (component) SetShown(&component->GetGameObject(), shown);
}

void GameWinCollectIcon::SetLabel(engine::TextGraphic* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

std::string GameWinCollectIcon::FormatTimer(int64_t seconds) {
    return TimeTool::FormatDHorHMorMS(seconds);
}

void GameWinCollectIcon::OpenWindow(std::string_view className) {
    OpenHomeWindow(className, true);
}

void GameWinCollectIcon::BindTap(engine::Button* button, std::function<void()> onClick) {
    VantorelAPIExtension::BindClickWithSound(button, GetGameObject(), std::move(onClick));
}

// The positions are read once, while the parts still stand where the layout put them; read after a
// flight, they would store the landing point as the start.
void GameWinCollectIcon::RememberAnchors() {
    if (engine::GameObject* token = collectedFlyItem.Get()) {
        if (const engine::RectTransform* rect = RectOf(token)) mFlyItemAnchorPos = rect->AnchoredPosition();
        if (!token->GetComponent<engine::Animator>()) token->AddComponent<engine::Animator>();
    }
    if (const engine::RectTransform* badge = rewardMultipleObj.Get())
        mRewardMultiplePos = badge->AnchoredPosition();
}

void GameWinCollectIcon::ResetCollectParts() {
    SetShown(collectedFlyItem.Get(), false);
    SetShown(collectedVfx.Get(), false);
    if (engine::TextGraphic* label = txtCollected.Get()) label->SetText("");
    InitMultiple();
}

void GameWinCollectIcon::InitMultiple() {
    if (engine::RectTransform* badge = rewardMultipleObj.Get()) badge->GetGameObject().SetActive(false);
}

// The completion timer, which normally clears the flag, is stopped along with the scope, so the
// flag is cleared here by hand.
void GameWinCollectIcon::CancelAnimation() {
    mAnimationScope.Cancel();
    mAnimating = false;
}

void GameWinCollectIcon::OnDisable() {
    // Still active itself: what holds the icon (the page) went away, and its animation with it. An
    // icon that hides itself on a refresh plays on, as the host waits for its completion.
    if (GetGameObject().ActiveSelf()) CancelAnimation();
}

void GameWinCollectIcon::OnDestroy() {
    CancelAnimation();
}

// Scales to absolute values, so the pulse ends at 1 whatever scale it began from; the three steps
// take 0.1 + 0.15 + 0.04 = 0.29 s.
void GameWinCollectIcon::DoScaleAnimation() {
    engine::Transform& target = root.Get() ? root->GetTransform() : GetTransform();
    const auto scaled = [](float s) { return glm::vec3(s, s, 1.0f); };
    engine::Sequence pulse = engine::Tweens::NewSequence(mAnimationScope.Token());
    pulse.Append(engine::Tweens::Scale(target, scaled(PULSE_UP), PULSE_UP_TIME))
        .Append(engine::Tweens::Scale(target, scaled(PULSE_DOWN), PULSE_DOWN_TIME))
        .Append(engine::Tweens::Scale(target, scaled(1.0f), PULSE_BACK_TIME));
    pulse.SetLink(target.GetGameObject().Token());
}

void GameWinCollectIcon::PlayCollect(CollectSteps steps, std::function<void()> hitCallback,
                                     std::function<void()> completedCallback) {
    mAnimating = true;
    if (engine::GameObject* token = collectedFlyItem.Get()) {
        token->SetActive(true);
        // The last flight left the token at the effect's position, so it goes back to its start
        // before it pops out.
        if (engine::RectTransform* rect = RectOf(token)) rect->SetAnchoredPosition(mFlyItemAnchorPos);
        if (engine::Animator* animator = token->GetComponent<engine::Animator>())
            animator->Play(APPEAR_STATE, 0, 0.0f);
    }
    if (steps.hideBadge) InitMultiple();
    if (steps.label) {
        // Copied out before the steps are moved into the shared holder below, which leaves `steps`
        // unusable.
        const CollectedLabel label = *steps.label;
        mAnimationScope.Add(
            CommonUtils::DelayExec(LABEL_DELAY, [this, label] { DoCollectedAnimation(label); }));
    }
    // One shared copy of the steps serves the flight, the hit and the completion, and lives until
    // the last of these callbacks is gone.
    auto shared = std::make_shared<CollectSteps>(std::move(steps));
    mAnimationScope.Add(
        CommonUtils::DelayExec(FLIGHT_DELAY, [this, shared, hitCallback = std::move(hitCallback),
                                              completedCallback = std::move(completedCallback)] {
            // Both ways to the hit end here: the flight's completion and the direct call when
            // there is nothing to fly.
            const auto land = [this, shared, hitCallback, completedCallback] {
                Hit(*shared, hitCallback);
                mAnimationScope.Add(
                    CommonUtils::DelayExec(COMPLETION_DELAY, [this, shared, completedCallback] {
                        // Cleared before the callbacks, so they see the icon as idle and an
                        // animation started from one of them keeps its own flag.
                        mAnimating = false;
                        if (shared->atCompletion) shared->atCompletion();
                        if (completedCallback) completedCallback();
                    }));
            };
            engine::RectTransform* tokenRect = RectOf(collectedFlyItem.Get());
            const engine::RectTransform* target = RectOf(collectedVfx.Get());
            // Without a token or a target the hit comes at once, at 0.9 s instead of 1.1 s, and
            // both callbacks still run.
            if (!tokenRect || !target) {
                land();
                return;
            }
            // Read through a weak reference: a token gone mid-flight still lands, so the host hears the end.
            const engine::WeakRef<engine::RectTransform> token(tokenRect);
            const glm::vec2 start = tokenRect->AnchoredPosition();
            // The effect's anchored position is used as it is, so token and effect need the same
            // parent and anchors for the flight to end on the effect.
            engine::Tween flight = engine::Tweens::To<glm::vec2>(
                mAnimationScope.Token(), [token, start] { return token ? token->AnchoredPosition() : start; },
                [token](const glm::vec2& p) {
                    if (token) token->SetAnchoredPosition(p);
                },
                target->AnchoredPosition(), FLIGHT_DURATION);
            flight.SetTarget(tokenRect).OnComplete(land);
        }));
}

void GameWinCollectIcon::Hit(const CollectSteps& steps, const std::function<void()>& hitCallback) {
    if (steps.beforeTokenHidden) steps.beforeTokenHidden();
    SetShown(collectedFlyItem.Get(), false);
    // Runs before the effect is shown: a refresh that calls ResetCollectParts hides the effect,
    // and later in the order it would undo the landing.
    if (steps.afterTokenHidden) steps.afterTokenHidden();
    DoScaleAnimation();
    SetShown(collectedVfx.Get(), true);
    FlareGlow();
    if (steps.afterEffectShown) steps.afterEffectShown();
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND,
                                            std::string(MerrowinConst::Res::SOUND_COLLECT_INCREASE));
    if (hitCallback) hitCallback();
}

void GameWinCollectIcon::FlareGlow() {
    engine::GameObject* vfx = collectedVfx.Get();
    engine::Image* glow = vfx ? vfx->GetComponent<engine::Image>() : nullptr;
    if (!glow) return;
    // The landing glow is a burst, not a lid: it flares and fades, so the icon is seen again at once
    // although the effect's object stays shown until the next refresh.
    engine::Color color = glow->GetColor();
    // The previous fade ended at alpha 0, so full strength has to be restored before each burst.
    color.a = 1.0f;
    glow->SetColor(color);
    engine::Tween fade = engine::Tweens::Fade(*glow, 0.0f, GLOW_FADE_DURATION);
    // Delay and fade last 0.15 + 0.6 = 0.75 s, so the glow is still fading 0.25 s after the
    // completion callback; CancelAnimation stops it even then.
    fade.SetDelay(GLOW_FADE_DELAY).SetEase(engine::Ease::OutQuad).SetLink(mAnimationScope.Token());
}

// Shows the unmultiplied count first and, with a multiple above 1, the full count once the badge
// arrives. For collected 12 and multiple 3 the label reads "+4", then "+12". The division drops
// the remainder, so 10 and 3 give "+3", but the second text uses `collected` itself and stays
// exact.
void GameWinCollectIcon::DoCollectedAnimation(const CollectedLabel& label) {
    engine::TextGraphic* text = txtCollected.Get();
    if (!text) return;
    const IconCollectParam& param = CollectParam();
    // A multiple below 1 would divide by zero; it counts as unmultiplied.
    const int32_t multiple = label.multiple > 1 ? label.multiple : 1;
    // An earlier run may have left the label faded out or in the multiplied colour.
    text->SetColor(engine::Color{});
    text->SetText(Plus(label.collected / multiple));
    engine::RectTransform* textRect = RectOf(&text->GetGameObject());
    // Undoes the rise of an earlier run, and gives the badge its goal below.
    if (textRect) textRect->SetAnchoredPosition({0.0f, 0.0f});
    engine::RectTransform* badge = rewardMultipleObj.Get();
    if (badge) badge->GetGameObject().SetActive(multiple > 1);

    const engine::LivenessToken owner = mAnimationScope.Token();
    if (multiple == 1) {
        FadeLabel(*text, label.plainFadeDelay, owner);
        return;
    }
    const int32_t finalValue = label.collected;
    const bool doubleHit = label.doubleHit;
    const engine::WeakRef<engine::TextGraphic> weakText(text);
    const engine::WeakRef<engine::RectTransform> weakTextRect(textRect), weakBadge(badge);
    // Second half of the label, run when the badge arrives. It holds weak references because label
    // and badge may be gone by then.
    const auto multiplied = [this, weakText, weakTextRect, weakBadge, finalValue, doubleHit, &param, owner] {
        engine::TextGraphic* text = weakText.Get();
        if (!text) return;
        // Spawned before the rise starts, so the burst takes the label's resting position.
        if (doubleHit) SpawnDoubleHit();
        if (engine::RectTransform* badge = weakBadge.Get()) badge->GetGameObject().SetActive(false);
        text->SetText(Plus(finalValue));
        text->SetColor(param.iconCollectedMultiplyColor);
        FadeLabel(*text, MULTIPLIED_FADE_DELAY, owner);
        engine::RectTransform* textRect = weakTextRect.Get();
        if (!textRect) return;
        // The rise, not the fade, ends the label: both last Duration, but the fade starts 0.5 s
        // later, so the text is emptied while it is still fading.
        engine::Tween rise = RectTransformExtersion::TweenAnchoredAxis(
            *textRect, 1, param.floatHeight, param.collectedTxtFloatUp.Duration, owner);
        Eased(rise, param.collectedTxtFloatUp.AnimationCurve, engine::DEFAULT_EASE);
        rise.OnComplete([weakText] {
            if (engine::TextGraphic* label = weakText.Get()) label->SetText("");
        });
    };
    // With no badge to wait for, the full count replaces the first text immediately.
    if (!badge) {
        multiplied();
        return;
    }
    badge->SetAnchoredPosition(mRewardMultiplePos);
    const glm::vec2 to = textRect ? textRect->AnchoredPosition() : mRewardMultiplePos;
    // Each axis has its own curve, which can bend the path. Both tweens share one duration, so the
    // completion hangs on the horizontal one alone and runs once.
    const AnimationParamXY& fly = param.multiplyFly;
    engine::Tween flyX = RectTransformExtersion::TweenAnchoredAxis(*badge, 0, to.x, fly.Duration, owner);
    Eased(flyX, fly.AnimationCurveX, engine::DEFAULT_EASE);
    flyX.OnComplete(multiplied);
    engine::Tween flyY = RectTransformExtersion::TweenAnchoredAxis(*badge, 1, to.y, fly.Duration, owner);
    Eased(flyY, fly.AnimationCurveY, engine::DEFAULT_EASE);
}

void GameWinCollectIcon::SpawnDoubleHit() {
    PoolManager* pools = PoolManager::Instance();
    const engine::TextGraphic* text = txtCollected.Get();
    engine::GameObject* vfx =
        pools ? pools->Take(MerrowinConst::Res::PREFAB_VFX_DOUBLE_HIT, DOUBLE_HIT_POOL_CAPACITY) : nullptr;
    if (!vfx || !text) return;
    vfx->SetActive(true);
    engine::Transform& transform = vfx->GetTransform();
    // Parented to the icon and not to the label, so the burst stays in place while the label
    // floats up. The transform is set after the parent, as a pooled object may still carry values
    // from its last use.
    transform.SetParent(&GetTransform());
    transform.SetPosition(text->GetTransform().Position());
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    ParticleSystemHelper::Get(*vfx).SetResPath(std::string(MerrowinConst::Res::PREFAB_VFX_DOUBLE_HIT),
                                               nullptr);
}

} // namespace merrowin
