/*
 * Drives the windows around the temple gold race: sign-up, opponent search, start, victory,
 * failure and help. Signing up opens the search, whose end opens the start window, and that leads
 * on to the race window. Start and victory share an entry scheme: touch is locked, tweens owned by
 * one token bring the parts in, and the tap hint's tween unlocks touch when it completes. The
 * figures come from TempleGoldProxy, which may be null. The victory window also pays out the
 * reward, and both result windows can close the race window behind them.
 */
#include "features/races/UITempleGoldSideViews.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/races/TempleGoldProxy.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

TempleGoldProxy* Proxy() {
    return TempleGoldProxy::Instance();
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetTimer(const engine::WeakRef<engine::FontText>& text) {
    const TempleGoldProxy* proxy = Proxy();
    // Without a proxy the timer shows zero seconds left instead of keeping an old text.
    SetText(text, TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

// An empty curve means linear progress, so a setting without a curve still animates.
float Curve(const engine::AnimationCurve& curve, float t) {
    return curve.Empty() ? t : curve.Evaluate(t);
}

// Scales the object from 0 to `to` with the setting, owned by `owner`; `onStart` when it starts.
engine::Tween ScaleIn(const engine::LivenessToken& owner, const engine::WeakRef<engine::GameObject>& object,
                      const DelayAnimationParam& param, glm::vec3 to = glm::vec3(1.0f),
                      std::function<void()> onStart = {}) {
    // The scale is zeroed at once, not when the tween starts, so the object stays invisible during
    // its delay. Only x and y are animated; z stays usable at 1.
    if (engine::GameObject* o = object.Get()) o->GetTransform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    // The curve is copied into the tween's callback, so callers may pass a setting that lives only
    // for one loop pass, as the start window does for its avatars.
    const engine::AnimationCurve curve = param.AnimationCurve;
    return engine::Tweens::Value(owner, 0.0f, 1.0f, param.Duration,
                                 [object, curve, to](float t) {
                                     // The object is looked up again at every step, so a tween
                                     // whose target has gone does nothing. With a target of 1.25
                                     // and a curve value of 0.5, x and y are 0.625.
                                     if (engine::GameObject* o = object.Get())
                                         o->GetTransform().SetLocalScale(
                                             glm::vec3(to.x * Curve(curve, t), to.y * Curve(curve, t), to.z));
                                 })
        .SetDelay(param.Delay)
        .OnStart(std::move(onStart));
}

std::string Count(int32_t value, int32_t of) {
    return std::to_string(value) + "/" + std::to_string(of);
}

} // namespace

// ---- sign-up ----

void UITempleGoldSignupView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnSignup = &Child<engine::Image>("uiRoot/btnSignup");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    txtPrize = &Child<engine::FontText>("uiRoot/prize/txtPrize");
}

// The timer is written once here; the countdown moves on only when UpdateTimer is called again.
void UITempleGoldSignupView::OnOpen() {
    UIWindowBase::OnOpen();
    SetText(txtPrize, std::to_string(TempleGoldProxy::TotalReward()));
    UpdateTimer();
}

void UITempleGoldSignupView::UpdateTimer() {
    SetTimer(txtTimer);
}

void UITempleGoldSignupView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// The sign-up is made before the search window opens, so whatever follows finds the player already
// entered. The next window is opened before this one closes.
void UITempleGoldSignupView::OnSignupButton() {
    if (TempleGoldProxy* proxy = Proxy()) proxy->SignUp();
    UIManager::Instance().OpenUIWindow<UITempleGoldLoadingView>();
    UIManager::Instance().CloseUIWindow(this, true);
}

// The buttons are read from the view's fields, so OnBind must have filled them before this runs.
void UITempleGoldSignupViewMediator::OnRegister() {
    if (UITempleGoldSignupView* view = ViewAs<UITempleGoldSignupView>()) {
        BindPress(*view, view->btnClose.Get(), &UITempleGoldSignupView::OnCloseButton);
        BindPress(*view, view->btnSignup.Get(), &UITempleGoldSignupView::OnSignupButton);
    }
}

// ---- search ----

void UITempleGoldLoadingView::OnSearchDone() {
    UIManager::Instance().OpenUIWindow<UITempleGoldStartView>();
}

// ---- entry ----

engine::LivenessToken TempleGoldEntryView::BeginEntry() {
    StopEntry();
    UIManager::Instance().LockTouch();
    mLocked = true;
    return mAnimScope.Token();
}

// Gives back the lock taken by BeginEntry at most once. It is reached both from the tap hint's
// completion and from StopEntry, and mLocked makes the second call harmless; a surplus unlock
// could release a lock held by someone else.
void TempleGoldEntryView::EndEntry() {
    if (!mLocked) return;
    mLocked = false;
    UIManager::Instance().UnlockTouch();
}

// The cancelled tweens can't be relied on to reach their completion, so the lock is released here
// directly. Otherwise closing a window in mid-entry would leave touch locked.
void TempleGoldEntryView::StopEntry() {
    mAnimScope.Cancel();
    EndEntry();
}

// ---- start ----

void UITempleGoldStartView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    titleRectTransform = &Child("uiRoot/title");
    themeRectTransform = &Child("uiRoot/theme");
    playerRectTransform = &Child("uiRoot/players");
    txtTotalPlayer = &Child<engine::FontText>("uiRoot/players/txtTotalPlayer");
    txtTotalCoins = &Child<engine::FontText>("uiRoot/theme/pot/txtTotalCoins");
    avatarTransform = &Child("uiRoot/avatars");
    tapToContinue = &Child("uiRoot/tapToContinue");
    // The same object is both the tap hint that scales in and the button that is pressed.
    btnContinue = &Child<engine::Image>("uiRoot/tapToContinue");
    UITempleGoldPlatform::MarkPlaces(Child("uiRoot/avatars"));
}

void UITempleGoldStartView::OnOpen() {
    UIWindowBase::OnOpen();
    // Clears what an earlier opening left: its tweens, its touch lock and the avatars it took.
    // Without it, reopening would add a second set of avatars to the list.
    OnClose();
    TempleGoldProxy* proxy = Proxy();
    engine::GameObject* field = avatarTransform.Get();
    // Leaves before BeginEntry, so a window without data or avatar field never locks touch.
    if (!proxy || !field) return;
    const int32_t total = proxy->TotalPlayerCount();
    SetText(txtTotalPlayer, Count(total, total));
    SetText(txtTotalCoins, std::to_string(TempleGoldProxy::TotalReward()));
    const UserProxy* user = UserProxy::Instance();
    // The order of the places matters: the first one is the player's, the rest are the crowd's.
    const std::vector<UITempleGoldPlatform*> places = UITempleGoldPlatform::MarkPlaces(*field);
    for (size_t i = 0; i < places.size(); ++i) {
        UITempleAvatar* avatar = UITempleAvatar::Take(AVATAR_POOL_CAPACITY);
        // When no further avatar can be had, the remaining places stay empty and the entry goes on
        // with those already taken.
        if (avatar == nullptr) break;
        engine::GameObject& object = avatar->GetGameObject();
        object.SetName("ui_temple_avatar_" + std::to_string(i));
        engine::Transform& t = object.GetTransform();
        t.SetParent(&field->GetTransform(), false);
        // Avatars are reused, so scale and rotation from their last use are reset. The parent is
        // set first because the position below is meant for the avatar in its new field.
        t.SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetPosition(places[i]->GetGameObject().GetTransform().Position());
        // Each new avatar goes before the earlier ones, so the player's, taken first, ends up
        // behind all the others in sibling order.
        t.SetAsFirstSibling();
        if (i == 0) {
            if (user)
                avatar->SetAvatarId(user->AvatarId(), user->AvatarFrameId(), user->AvatarBadgeId(), false);
        } else {
            // Faces of the crowd only: drawn afresh at each opening and kept nowhere.
            const int32_t id = CommonUtils::GetRandom(1, 9);
            const int32_t frame = CommonUtils::GetRandom(1, 4);
            avatar->SetAvatarId(id, frame, 1, false);
        }
        mAvatarObjects.emplace_back(avatar);
    }

    const engine::LivenessToken owner = BeginEntry();
    ScaleIn(owner, titleRectTransform, titleParam);
    ScaleIn(owner, themeRectTransform, themeParam);
    ScaleIn(owner, playerRectTransform, playerParam);
    // Replaces the full count set above, so the number starts at zero even while its tween waits
    // for its delay.
    SetText(txtTotalPlayer, "0/" + std::to_string(total));
    const engine::WeakRef<engine::FontText> players = txtTotalPlayer;
    // Counts up to the total. Rounding down keeps the full number for the very end: with 100
    // players, 99.9 still shows 99/100.
    engine::Tweens::Value(
        owner, 0.0f, static_cast<float>(total), playerNumParam.Duration,
        [players, total](float v) { SetText(players, Count(static_cast<int32_t>(std::floor(v)), total)); })
        .SetDelay(playerNumParam.Delay);
    for (size_t i = 0; i < mAvatarObjects.size(); ++i) {
        const engine::WeakRef<UITempleAvatar> who = mAvatarObjects[i];
        const engine::WeakRef<engine::GameObject> object(&who->GetGameObject());
        DelayAnimationParam param = avatarParam;
        // The player's avatar comes in alone; the crowd starts when it has finished, one interval
        // apart. With delay 1, duration 0.5 and interval 0.1, avatar 1 starts at 1.5 and avatar 3
        // at 1.7.
        if (i > 0)
            param.Delay =
                avatarParam.Delay + avatarParam.Duration + avatarInterval * static_cast<float>(i - 1);
        // The player's own avatar ends a quarter larger than the crowd's, so it stands out.
        const glm::vec3 to = i == 0 ? glm::vec3(1.25f, 1.25f, 1.0f) : glm::vec3(1.0f);
        // The jump is tied to the start of the tween, after the delay, so an avatar doesn't jump
        // while it is still waiting at scale zero.
        ScaleIn(owner, object, param, to, [who] {
            if (UITempleAvatar* a = who.Get()) a->Jump(0.5f, true);
        });
    }
    const engine::WeakRef<UITempleGoldStartView> self(this);
    // Touch returns when the tap hint is fully shown, whatever the other tweens are doing. Avatars
    // with a longer delay go on scaling in afterwards.
    ScaleIn(owner, tapToContinue, tapContinueParam).OnComplete([self] {
        if (UITempleGoldStartView* view = self.Get()) view->EndEntry();
    });
}

// The tweens are stopped before the avatars are returned; otherwise they would keep scaling
// avatars that may already be in use elsewhere. Clearing the list makes a second call harmless,
// which OnOpen depends on.
void UITempleGoldStartView::OnClose() {
    StopEntry();
    for (const engine::WeakRef<UITempleAvatar>& avatar : mAvatarObjects)
        if (UITempleAvatar* a = avatar.Get()) a->Return();
    mAvatarObjects.clear();
}

void UITempleGoldStartView::OnContinueButton() {
    UIManager::Instance().OpenUIWindow<UITempleGoldView>();
    UIManager::Instance().CloseUIWindow(this, true);
}

void UITempleGoldStartViewMediator::OnRegister() {
    if (UITempleGoldStartView* view = ViewAs<UITempleGoldStartView>())
        BindPress(*view, view->btnContinue.Get(), &UITempleGoldStartView::OnContinueButton);
}

// ---- victory ----

void UITempleGoldWinView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/tapToContinue");
    tapToContinue = &Child("uiRoot/tapToContinue");
    titleRectTransform = &Child("uiRoot/title");
    themeRectTransform = &Child("uiRoot/theme");
    txtTotalCoins = &Child<engine::FontText>("uiRoot/theme/pot/txtTotalCoins");
    youWinRectTransform = &Child("uiRoot/youWin");
    avatar = &Child<engine::Image>("uiRoot/youWin/player/avatar");
    avatarFrame = &Child<engine::Image>("uiRoot/youWin/player/avatarFrame");
    avatarBadge = &Child<engine::Image>("uiRoot/youWin/player/avatarBadge");
    prizeRectTransform = &Child("uiRoot/prize");
    txtRewardCoins = &Child<engine::FontText>("uiRoot/prize/txtRewardCoins");
    descRectTransform = &Child("uiRoot/desc");
    txtDesc = &Child<engine::FontText>("uiRoot/desc/txtDesc");
    otherAvatarRoot = &Child("uiRoot/others/row1");
    otherAvatarRoot2 = &Child("uiRoot/others/row2");
    // Fills four parallel lists for one row: index i is the same place in each of them. They are
    // cleared first, so binding again doesn't double the entries.
    const auto bindRow = [this](const std::string& row, int count,
                                std::vector<engine::WeakRef<engine::GameObject>>& places,
                                std::vector<engine::WeakRef<engine::Image>>& avatars,
                                std::vector<engine::WeakRef<engine::Image>>& frames,
                                std::vector<engine::WeakRef<engine::Image>>& badges) {
        places.clear();
        avatars.clear();
        frames.clear();
        badges.clear();
        for (int i = 0; i < count; ++i) {
            const std::string place = row + "/place_" + std::to_string(i);
            places.emplace_back(&Child(place));
            avatars.emplace_back(&Child<engine::Image>(place + "/avatar"));
            frames.emplace_back(&Child<engine::Image>(place + "/avatarFrame"));
            badges.emplace_back(&Child<engine::Image>(place + "/avatarBadge"));
        }
    };
    bindRow("uiRoot/others/row1", ROW1_PLACES, mPlaces1, otherAvatar, otherAvatarFrame, otherAvatarBadge);
    bindRow("uiRoot/others/row2", ROW2_PLACES, mPlaces2, otherAvatar2, otherAvatarFrame2, otherAvatarBadge2);
}

// Splits the other winners over two rows, the first always the longer: by one for an odd number,
// by two for an even one. 5 gives 3 and 2; 10 gives 6 and 4; 1 gives 1 and 0. Each row is then
// capped at its number of places, and winners beyond that are not shown.
std::pair<int, int> UITempleGoldWinView::RowCounts(int32_t others) {
    if (others <= 0) return {0, 0};
    const int32_t half = others / 2;
    const int32_t first = half + 1;
    const int32_t second = others % 2 == 1 ? half : half - 1;
    return {std::min(first, ROW1_PLACES), std::min(second, ROW2_PLACES)};
}

void UITempleGoldWinView::OnOpen() {
    UIWindowBase::OnOpen();
    OnClose();
    TempleGoldProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    const int32_t share = proxy->RewardShare();
    SetText(txtTotalCoins, std::to_string(TempleGoldProxy::TotalReward()));
    SetText(txtRewardCoins, std::to_string(share));
    // The player is among the claimers and is left out here. With no claimers this is -1, which
    // the text raises to 0 and RowCounts treats as two empty rows.
    const int32_t others = proxy->ClaimRewardsPlayerCount() - 1;
    SetText(txtDesc, I18N::T("UI_EVENT_TEMPLE_WIN_DES1", {{"n", std::to_string(std::max(others, 0))}}));
    if (const UserProxy* user = UserProxy::Instance())
        RaceWindowParts::SetAvatar(avatar.Get(), avatarFrame.Get(), avatarBadge.Get(), user->AvatarId(),
                                   user->AvatarFrameId(), user->AvatarBadgeId());
    const auto [first, second] = RowCounts(others);
    // Runs on through both rows, so no winner is shown twice: if the first row shows 6, it uses 0
    // to 5 and the second starts at 6.
    int32_t k = 0;
    const auto fill = [&](int shownCount, const std::vector<engine::WeakRef<engine::GameObject>>& places,
                          const std::vector<engine::WeakRef<engine::Image>>& avatars,
                          const std::vector<engine::WeakRef<engine::Image>>& frames,
                          const std::vector<engine::WeakRef<engine::Image>>& badges) {
        for (size_t i = 0; i < places.size(); ++i) {
            const bool shown = static_cast<int>(i) < shownCount;
            if (engine::GameObject* place = places[i].Get()) place->SetActive(shown);
            // Hidden places get no avatar and use up no index.
            if (!shown) continue;
            RaceWindowParts::SetAvatar(avatars[i].Get(), frames[i].Get(), badges[i].Get(),
                                       proxy->GetAvatarId(k), proxy->GetAvatarFrameId(k),
                                       proxy->GetAvatarBadgeId(k));
            ++k;
        }
    };
    fill(first, mPlaces1, otherAvatar, otherAvatarFrame, otherAvatarBadge);
    fill(second, mPlaces2, otherAvatar2, otherAvatarFrame2, otherAvatarBadge2);
    SendNotification(NotiName::PLAY_SOUND, std::string(WIN_SOUND));

    const engine::LivenessToken owner = BeginEntry();
    ScaleIn(owner, titleRectTransform, titleParam);
    ScaleIn(owner, themeRectTransform, themeParam);
    ScaleIn(owner, youWinRectTransform, youWinParam);
    ScaleIn(owner, prizeRectTransform, prizeParam);
    ScaleIn(owner, descRectTransform, descParam);
    // The share set above is replaced by 0 and rolled up to its full value.
    if (engine::FontText* coins = txtRewardCoins.Get()) {
        coins->SetText("0");
        UIAnimationHelper::Instance().TextRollAnim(coins, share, prizeNumParam.Duration, "");
    }
    // The rows of other winners fade in as a whole instead of scaling. Alpha is set to 0 straight
    // away, so they stay hidden during the delay, and both rows use the same setting and appear
    // together.
    for (const engine::WeakRef<engine::GameObject>& row : {otherAvatarRoot, otherAvatarRoot2}) {
        engine::GameObject* r = row.Get();
        if (r == nullptr) continue;
        engine::CanvasGroup& group = VantorelAPIExtension::GetComponentExt<engine::CanvasGroup>(*r);
        group.SetAlpha(0.0f);
        const engine::WeakRef<engine::CanvasGroup> fade(&group);
        const engine::AnimationCurve curve = avatarParam.AnimationCurve;
        engine::Tweens::Value(owner, 0.0f, 1.0f, avatarParam.Duration, [fade, curve](float t) {
            if (engine::CanvasGroup* g = fade.Get()) g->SetAlpha(Curve(curve, t));
        }).SetDelay(avatarParam.Delay);
    }
    const engine::WeakRef<UITempleGoldWinView> self(this);
    // As in the start window, the end of the tap hint's tween gives touch back, so the reward
    // can't be collected before the hint has appeared.
    ScaleIn(owner, tapToContinue, tapContinueParam).OnComplete([self] {
        if (UITempleGoldWinView* view = self.Get()) view->EndEntry();
    });
}

// Closes the window in every case, but pays out only if the reward is still unclaimed, so another
// press can't show it again. The rewards are read and handed to the reward window before the claim
// is recorded, and the race window is closed last.
void UITempleGoldWinView::OnCloseButton() {
    TempleGoldProxy* proxy = Proxy();
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(this, true);
    if (proxy == nullptr || proxy->IsRewardClaimed()) return;
    RewardDataWrapper reward(proxy->GetRewards(), false);
    reward.isHaveExtra = true;
    ChapRewardUI::Show(std::move(reward), REWARD_POS);
    proxy->ClaimRewards();
    ui.CloseUIWindow<UITempleGoldView>(true);
}

void UITempleGoldWinViewMediator::OnRegister() {
    if (UITempleGoldWinView* view = ViewAs<UITempleGoldWinView>())
        BindPress(*view, view->btnClose.Get(), &UITempleGoldWinView::OnCloseButton);
}

// ---- failure ----

void UITempleGoldFailView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnConfirm = &Child<engine::Image>("uiRoot/btnConfirm");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    txtPrize = &Child<engine::FontText>("uiRoot/prize/txtPrize");
}

void UITempleGoldFailView::OnOpen() {
    UIWindowBase::OnOpen();
    SetText(txtPrize, std::to_string(TempleGoldProxy::TotalReward()));
    UpdateTimer();
}

void UITempleGoldFailView::UpdateTimer() {
    SetTimer(txtTimer);
}

// Serves both the close and the confirm button. The race window is closed only if it exists, as
// this window can also be shown without it.
void UITempleGoldFailView::OnCloseButton() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(this, true);
    if (ui.GetUI<UITempleGoldView>() != nullptr) ui.CloseUIWindow<UITempleGoldView>(true);
}

void UITempleGoldFailViewMediator::OnRegister() {
    if (UITempleGoldFailView* view = ViewAs<UITempleGoldFailView>()) {
        BindPress(*view, view->btnClose.Get(), &UITempleGoldFailView::OnCloseButton);
        BindPress(*view, view->btnConfirm.Get(), &UITempleGoldFailView::OnCloseButton);
    }
}

// ---- help ----

void UITempleGoldHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

// Closes only the help; the window it was opened from stays as it is.
void UITempleGoldHelpView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UITempleGoldHelpViewMediator::OnRegister() {
    if (UITempleGoldHelpView* view = ViewAs<UITempleGoldHelpView>())
        BindPress(*view, view->btnClose.Get(), &UITempleGoldHelpView::OnCloseButton);
}

} // namespace merrowin
