/*
 * Runs the windows of the jungle adventure: sign-up, lake, reward and help. The lake opens in the
 * state before the latest level, then plays a jump or a fall to the current one and tells the
 * proxy that it was shown. A full run leads to the reward window, whose close button settles the
 * stage and brings up the coin reward; when that closes, the lake closes too. Timed steps hang on
 * mDelays and hold the window through weak references, while mLocks blocks touches during the
 * animation.
 */
#include "features/events/JungleAdventureView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Random.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/races/RaceWindowParts.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace merrowin {
namespace {

using EventWindowKit::CurveAt;
using EventWindowKit::RectOf;
using EventWindowKit::SetActive;

JungleAdventureProxy* Proxy() {
    return JungleAdventureProxy::Instance();
}

// Gives an index that fits the three stages even when the record already stands at stage 3 after
// the last settlement; without a proxy it is 0.
int32_t StageOf(const JungleAdventureProxy* proxy) {
    return proxy ? std::clamp(proxy->Stage(), 0, 2) : 0;
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void UpdateTimerText(const engine::WeakRef<engine::FontText>& text) {
    const JungleAdventureProxy* proxy = Proxy();
    RaceWindowParts::SetTimerText(text.Get(), proxy ? proxy->GetRemainingSeconds() : 0);
}

// Stages count from 0 but the sprites from 1, so stage 0 loads the one ending in treasure1.
void ShowTreasure(const engine::WeakRef<engine::Image>& icon, int32_t stage) {
    if (engine::Image* image = icon.Get())
        image->SetSprite(AssetLoader::LoadSprite("ui_jungle_adventure_treasure" + std::to_string(stage + 1),
                                                 JungleAdventureView::ATLAS));
}

} // namespace

// ---- sign-up ----

void JungleAdventureSignUpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    txtContent = &Child<engine::FontText>("uiRoot/txtContent");
    selectBG = &Child<engine::Image>("uiRoot/stages/selectBG");
    // The marker's places are taken from the stage objects themselves, so moving a stage in the
    // prefab moves its marker as well.
    for (size_t i = 0; i < selectPos.size(); ++i)
        if (engine::RectTransform* rect = RectOf(&Child("uiRoot/stages/stage" + std::to_string(i))))
            selectPos[i] = rect->AnchoredPosition();
}

void JungleAdventureSignUpView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateTimer();
    // The same index reads selectPos and showNum, so both need an entry for each of the stages 0
    // to 2.
    const size_t stage = static_cast<size_t>(StageOf(Proxy()));
    if (engine::Image* select = selectBG.Get())
        if (engine::RectTransform* rect = RectOf(&select->GetGameObject()))
            rect->SetAnchoredPosition(selectPos[stage]);
    SetText(txtContent, I18N::T("UI_JUNGLE_ADVENTURE2", {{"n", std::to_string(showNum[stage])}}));
}

void JungleAdventureSignUpView::UpdateTimer() {
    UpdateTimerText(txtTimer);
}

void JungleAdventureSignUpView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// The sign-up has to come before the lake opens, because the lake's OnOpen reads the wins, the
// target and the pending animation from the record.
void JungleAdventureSignUpView::OnContinueButton() {
    if (JungleAdventureProxy* proxy = Proxy()) proxy->SignedUp();
    UIManager::Instance().CloseUIWindow(this, true);
    UIManager::Instance().OpenUIWindow<JungleAdventureView>();
}

void JungleAdventureSignUpViewMediator::OnRegister() {
    if (JungleAdventureSignUpView* view = ViewAs<JungleAdventureSignUpView>()) {
        BindPress(*view, view->btnClose.Get(), &JungleAdventureSignUpView::OnCloseButton);
        BindPress(*view, view->btnContinue.Get(), &JungleAdventureSignUpView::OnContinueButton);
    }
}

// ---- the lake ----

void JungleAdventureView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    // The background doubles as a close button; OnRegister binds it to the same handler as
    // btnClose.
    btnBG = bgMask;
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/top/btnHelp");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    txtStage = &Child<engine::FontText>("uiRoot/top/stage/txtStage");
    txtLevel = &Child<engine::FontText>("uiRoot/top/level/txtLevel");
    winShow = &Child("uiRoot/top/winShow");
    loseShow = &Child("uiRoot/top/loseShow");
    coinNum = &Child<engine::FontText>("uiRoot/treasure/coin/coinNum");
    treasureIcon = &Child<engine::Image>("uiRoot/treasure/treasureIcon");
    avatarObj = &Child("uiRoot/avatarObj");
    avatar = &Child<engine::Image>("uiRoot/avatarObj/avatar");
    avatarFrame = &Child<engine::Image>("uiRoot/avatarObj/avatarFrame");
    avatarBadge = &Child<engine::Image>("uiRoot/avatarObj/avatarBadge");
    // A lake has one stand more than it has lotus leaves: stand0 is the start, and stand n is
    // reached with win n by way of lotus n - 1. For the first stage, with target 5, that is stand0
    // to stand5 and lotus0 to lotus4. The prefab must hold a child for each of these names, so a
    // changed target needs a changed lake.
    for (size_t stage = 0; stage < lakes.size(); ++stage) {
        Lake& lake = lakes[stage];
        const std::string root = "uiRoot/lake" + std::to_string(stage);
        lake.root = &Child(root);
        const int32_t target = JungleAdventureProxy::STAGE_TARGETS[stage];
        for (int32_t i = 0; i <= target; ++i)
            lake.stands.emplace_back(&Child(root + "/stand" + std::to_string(i)));
        for (int32_t i = 0; i < target; ++i) {
            const std::string lotus = root + "/lotus" + std::to_string(i);
            lake.lotus.emplace_back(&Child<engine::Image>(lotus));
            lake.nums.emplace_back(&Child(lotus + "/num"));
        }
    }
}

void JungleAdventureView::NotchScreenAdpater() {
    InsetForNotch(topRectTrans.Get(), NotchInset::FromAnchors);
}

const JungleAdventureView::Lake& JungleAdventureView::CurrentLake() const {
    return lakes[static_cast<size_t>(mStage)];
}

// The win count serves as the stand index and is clamped to the stands there are. An empty lake or
// a stand that is gone gives the origin.
glm::vec3 JungleAdventureView::StandPosition(int32_t stand) const {
    const Lake& lake = CurrentLake();
    if (lake.stands.empty()) return glm::vec3(0.0f);
    const size_t index =
        static_cast<size_t>(std::clamp(stand, 0, static_cast<int32_t>(lake.stands.size()) - 1));
    const engine::GameObject* at = lake.stands[index].Get();
    return at ? at->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec3 JungleAdventureView::AvatarPosition() const {
    const engine::GameObject* object = avatarObj.Get();
    return object ? object->GetTransform().Position() : glm::vec3(0.0f);
}

void JungleAdventureView::UpdateTimer() {
    UpdateTimerText(txtTimer);
}

// Shows the number labels from index `from` on and hides those already passed: with 2 wins, labels
// 0 and 1 go and label 2, the next leaf, is the first to stay.
void JungleAdventureView::ShowLabels(int32_t from) {
    const Lake& lake = CurrentLake();
    for (size_t i = 0; i < lake.nums.size(); ++i)
        SetActive(lake.nums[i].Get(), static_cast<int32_t>(i) >= from);
}

// Lays out the lake as it was before the latest level, using the last win count for avatar, labels
// and leaves, while the text already shows the new count. The animation then closes the gap
// between the two.
void JungleAdventureView::OnOpen() {
    UIWindowBase::OnOpen();
    JungleAdventureProxy* proxy = Proxy();
    UpdateTimer();
    if (!proxy) return;
    mStage = StageOf(proxy);
    const int32_t wins = proxy->WinningStreakNumber();
    const int32_t last = proxy->LastWinningStreakNumber();
    SetText(txtStage, std::to_string(mStage + 1));
    SetText(txtLevel, std::to_string(wins) + "/" + std::to_string(proxy->TotalWinningStreakNumber()));
    for (size_t i = 0; i < lakes.size(); ++i)
        SetActive(lakes[i].root.Get(), static_cast<int32_t>(i) == mStage);
    SetText(coinNum, std::to_string(JungleAdventureProxy::StageCoins(mStage)));
    if (const UserProxy* user = UserProxy::Instance())
        RaceWindowParts::SetAvatar(avatar.Get(), avatarFrame.Get(), avatarBadge.Get(), user->AvatarId(),
                                   user->AvatarFrameId(), user->AvatarBadgeId());
    ShowTreasure(treasureIcon, mStage);

    // The avatar starts from the last stand, and its alpha is set back to 1 because an earlier
    // fall faded it out.
    if (engine::GameObject* object = avatarObj.Get()) {
        object->GetTransform().SetPosition(StandPosition(last));
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
    }
    ShowLabels(last);
    // Greys the leaves behind the avatar but not the one it stands on: with last 3, lotus 0 and 1
    // are grey and lotus 2 keeps its colour until GreyLotusUnder fades it as the avatar leaves.
    const Lake& lake = CurrentLake();
    for (size_t i = 0; i < lake.lotus.size(); ++i)
        if (engine::Image* lotus = lake.lotus[i].Get())
            lotus->SetColor(static_cast<int32_t>(i) + 1 < last ? grayColor : engine::Color{});

    // The flag is stored before the help window opens, so the help comes up by itself just once.
    if (!proxy->IsHelpShown()) {
        proxy->SetHelpShown();
        UIManager::Instance().OpenUIWindow<JungleAdventureHelpView>();
    }
    const bool animate = proxy->NeedAnimation();
    // A pending change is a jump only if the wins grew: last 3 and wins 4 jump, last 3 and wins 0
    // fall. Equal numbers with a change pending mean a loss at 0 wins, which is a fall too.
    const bool fall = animate && last >= wins;
    SetActive(loseShow.Get(), fall);
    SetActive(winShow.Get(), !fall);

    // Steps left from an earlier opening are dropped before new ones are added, so two animations
    // cannot move the avatar at once.
    mDelays.Cancel();
    const engine::WeakRef<JungleAdventureView> self(this);
    if (animate) {
        // Touches stay blocked from here until the completion handler of the fall or the jump, or
        // the delayed reward step, unlocks them.
        mLocks.Lock();
        mDelays.Add(CommonUtils::DelayExec(animDelay, [self, fall, last, wins] {
            JungleAdventureView* view = self.Get();
            if (!view) return;
            fall ? view->PlayFall(last) : view->PlayJump(last, wins);
        }));
    } else if (wins == proxy->TotalWinningStreakNumber()) {
        OpenRewardLater(false);
    }
}

// The cancelled steps are the ones that would have unlocked the touches, so every lock still held
// is released here.
void JungleAdventureView::OnClose() {
    mDelays.Cancel();
    mLocks.ReleaseAll();
}

// Fades the leaf the avatar is leaving: stand 3 rests on lotus 2. At stand 0 there is no leaf, so
// nothing happens.
void JungleAdventureView::GreyLotusUnder(int32_t last) {
    if (last <= 0) return;
    const Lake& lake = CurrentLake();
    const size_t index = static_cast<size_t>(last - 1);
    if (index >= lake.lotus.size()) return;
    if (engine::Image* lotus = lake.lotus[index].Get())
        engine::Tweens::ToColor(*lotus, grayColor, selfDismissParam.Duration).SetLink(mDelays.Token());
}

// After a short wait the avatar slides off its stand and fades at the same time. Once that ends,
// the proxy is told, which ends the sign-up, and the touch lock taken in OnOpen is released.
void JungleAdventureView::PlayFall(int32_t last) {
    GreyLotusUnder(last);
    engine::GameObject* object = avatarObj.Get();
    if (!object) return;
    engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) group = &object->AddComponent<engine::CanvasGroup>();
    // Between 180 and 360 degrees the sine is zero or negative, so the target lies level with the
    // stand or below it, to either side. At 270 degrees it is straight down by FALL_DISTANCE.
    const float angle = glm::radians(engine::Random::Range(180.0f, 360.0f));
    const glm::vec3 from = object->GetTransform().Position();
    const glm::vec2 drop(FALL_DISTANCE * std::cos(angle), FALL_DISTANCE * std::sin(angle));
    const engine::LivenessToken token = mDelays.Token();
    const engine::WeakRef<JungleAdventureView> self(this);
    const engine::WeakRef<engine::GameObject> moving(object);
    const AnimationParamXY param = selfDismissParam;
    engine::Sequence fallSequence = engine::Tweens::NewSequence(token);
    fallSequence.AppendInterval(FALL_WAIT);
    // x and y follow curves of their own, so the path can bend; z is kept. The start point and
    // drop are captured by value, since the avatar's position changes with each step.
    fallSequence.Append(
        engine::Tweens::Value(token, 0.0f, 1.0f, param.Duration, [moving, from, drop, param](float t) {
            engine::GameObject* o = moving.Get();
            if (!o) return;
            o->GetTransform().SetPosition({from.x + drop.x * CurveAt(param.AnimationCurveX, t),
                                           from.y + drop.y * CurveAt(param.AnimationCurveY, t), from.z});
        }));
    // Join runs the fade beside the slide, with the same duration, instead of after it.
    fallSequence.Join(EventWindowKit::FadeGroup(*group, 0.0f, param.Duration, token));
    fallSequence.OnComplete([self, last] {
        JungleAdventureView* view = self.Get();
        if (!view) return;
        if (JungleAdventureProxy* proxy = Proxy()) proxy->FallShown();
        view->ShowLabels(last);
        view->mLocks.Unlock();
    });
}

// Gives the top of the jump's arc: the midpoint of o and t, pushed sideways from the line between
// them by `arc`. The side depends on the direction so that the arc rises whether the jump goes
// left or right: from (0,0) to (4,0) with arc 1 it is (2,1), and the way back gives the same
// point. A straight vertical jump bends to the side instead.
glm::vec3 JungleAdventureView::JumpMiddle(const glm::vec3& o, const glm::vec3& t, float arc) {
    glm::vec3 d = t - o;
    const float length = glm::length(d);
    // When both points coincide the direction becomes zero, which avoids a division by zero and
    // leaves the middle on the point itself.
    d = length > 0.00001f ? d / length : glm::vec3(0.0f);
    glm::vec3 middle = (o + t) * 0.5f;
    const glm::vec2 across = t.x < o.x ? glm::vec2(d.y, -d.x) : glm::vec2(-d.y, d.x);
    middle.x += across.x * arc;
    middle.y += across.y * arc;
    return middle;
}

// Moves the avatar along a smooth curve through its present place, the arc's middle and the stand
// of the new win count. The curve is built once and copied into the tween, so it outlives this
// call.
void JungleAdventureView::PlayJump(int32_t last, int32_t wins) {
    GreyLotusUnder(last);
    engine::GameObject* object = avatarObj.Get();
    if (!object) return;
    const glm::vec3 o = object->GetTransform().Position();
    const glm::vec3 t = StandPosition(wins);
    const engine::CatmullRomPath path({o, JumpMiddle(o, t, height), t}, PATH_RESOLUTION);
    const engine::WeakRef<JungleAdventureView> self(this);
    const engine::WeakRef<engine::GameObject> moving(object);
    const AnimationParamXY param = jumpAnim;
    EventWindowKit::Eased(engine::Tweens::Value(mDelays.Token(), 0.0f, 1.0f, param.Duration,
                                                [moving, path](float k) {
                                                    if (engine::GameObject* a = moving.Get())
                                                        a->GetTransform().SetPosition(path.At(k));
                                                }),
                          param.AnimationCurveX, engine::Ease::InOutQuad)
        .OnComplete([self, wins] {
            JungleAdventureView* view = self.Get();
            JungleAdventureProxy* proxy = Proxy();
            if (!view || !proxy) return;
            // On a full run the lock is kept until the reward window opens, so the player cannot
            // close the lake in between; otherwise the touches come back at once.
            if (wins == proxy->TotalWinningStreakNumber())
                view->OpenRewardLater(true);
            else
                view->mLocks.Unlock();
            view->ShowLabels(wins);
            // Makes the last number equal to the current one and saves it, so the next opening
            // does not repeat the jump.
            proxy->RestLast();
        });
}

// `unlockThen` tells whether the caller still holds the touch lock from OnOpen; it is released
// just before the reward window opens. As the delay belongs to mDelays, closing the lake first
// cancels it.
void JungleAdventureView::OpenRewardLater(bool unlockThen) {
    const engine::WeakRef<JungleAdventureView> self(this);
    mDelays.Add(CommonUtils::DelayExec(delayRewardTime, [self, unlockThen] {
        JungleAdventureView* view = self.Get();
        if (!view) return;
        if (unlockThen) view->mLocks.Unlock();
        UIManager::Instance().OpenUIWindow<JungleAdventureRewardView>();
    }));
}

void JungleAdventureView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void JungleAdventureView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<JungleAdventureHelpView>();
}

void JungleAdventureView::OnCoinsCollected() {
    UIManager::Instance().CloseUIWindow(this, true);
}

template <class W>
std::vector<std::string> JungleAdventureTimerMediator<W>::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

// The tick reaches every registered mediator, so a window that is gone or not active in the scene
// is skipped.
template <class W>
void JungleAdventureTimerMediator<W>::HandleNotification(const engine::INotification& notification) {
    W* view = this->template ViewAs<W>();
    if (view && view->GetGameObject().ActiveInHierarchy() &&
        notification.GetName() == NotiName::ONE_SECOND_INTERVAL)
        view->UpdateTimer();
}

// The template's members are defined in this source file, so each window using it must be
// instantiated here; a further window without such a line would fail to link.
template class JungleAdventureTimerMediator<JungleAdventureSignUpView>;
template class JungleAdventureTimerMediator<JungleAdventureView>;

// This list replaces the one of the timer mediator, so the one-second tick has to be named again
// or the countdown would stand still.
std::vector<std::string> JungleAdventureViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

// The base handles the tick first; what follows deals with closed windows alone.
void JungleAdventureViewMediator::HandleNotification(const engine::INotification& notification) {
    JungleAdventureTimerMediator::HandleNotification(notification);
    JungleAdventureView* view = ViewAs<JungleAdventureView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy() || notification.GetName() != NotiName::CLOSED_UI)
        return;
    // The pointer form of any_cast gives null instead of throwing when the body is not a
    // std::string. The name test matters because other windows, such as the help, can close while
    // the lake should stay open.
    const auto* className = std::any_cast<std::string>(&notification.GetBody());
    if (className && *className == ChapRewardUI::CLASS_NAME) view->OnCoinsCollected();
}

void JungleAdventureViewMediator::OnRegister() {
    if (JungleAdventureView* view = ViewAs<JungleAdventureView>()) {
        BindPress(*view, view->btnClose.Get(), &JungleAdventureView::OnCloseButton);
        BindPress(*view, view->btnBG.Get(), &JungleAdventureView::OnCloseButton);
        BindPress(*view, view->btnHelp.Get(), &JungleAdventureView::OnHelpButton);
    }
}

// ---- reward ----

void JungleAdventureRewardView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    coinNum = &Child<engine::FontText>("uiRoot/coin/coinNum");
    treasureIcon = &Child<engine::Image>("uiRoot/treasureIcon");
}

void JungleAdventureRewardView::NotchScreenAdpater() {
    InsetForNotch(topRectTrans.Get(), NotchInset::FromAnchors);
}

// Stage and coins are read while the stage is still unsettled; DoSettlement, run by the close
// button, moves the record on to the next one.
void JungleAdventureRewardView::OnOpen() {
    UIWindowBase::OnOpen();
    const int32_t stage = StageOf(Proxy());
    SetText(coinNum, std::to_string(JungleAdventureProxy::StageCoins(stage)));
    ShowTreasure(treasureIcon, stage);
}

// Settling is tied to this button: it pays the coins through ChapRewardUI, and the closing of that
// window in turn closes the lake. After the close call no member of this window is used, only the
// proxy.
void JungleAdventureRewardView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
    if (JungleAdventureProxy* proxy = Proxy()) proxy->DoSettlement();
}

void JungleAdventureRewardViewMediator::OnRegister() {
    if (JungleAdventureRewardView* view = ViewAs<JungleAdventureRewardView>())
        BindPress(*view, view->btnClose.Get(), &JungleAdventureRewardView::OnCloseButton);
}

// ---- help ----

void JungleAdventureHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void JungleAdventureHelpViewMediator::OnRegister() {
    if (JungleAdventureHelpView* view = ViewAs<JungleAdventureHelpView>())
        BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
}

} // namespace merrowin
