/*
 * Runs the balloon race's sign-up window, the search and help windows around it, the lose-screen
 * row and the choice of which race pop-up opens. Opening the sign-up window reads the next
 * season's race id from the server proxy and derives the three stage items and the bar from it.
 * The mediators turn presses into calls on the view, and the guide notification into the tutorial
 * hand on the join button. That button leads straight to the race window for a player who has
 * signed up, and through the search window after a fresh sign-up. Both buttons take the guide away
 * before the window is left.
 */
#include "features/races/UIBalloonRaceSignupView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/UIBalloonRaceView.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameEvents.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideManager.h"

#include <glm/gtc/quaternion.hpp>

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";

// A reference whose node is gone or was not bound is skipped, so callers need no check of their
// own.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// Reuses a widget the node already carries and adds one only when it is missing, so binding the
// same node again does not stack a second widget on it.
template <class V> V& BindWidget(engine::GameObject& node, const std::string& path) {
    V* widget = node.GetComponent<V>();
    if (widget == nullptr) widget = &node.AddComponent<V>();
    widget->Bind(path);
    return *widget;
}

// The subscription is tied to the owner object, so callers pass the window's own node; a missing
// button simply gets no handler.
void BindClick(engine::Image* button, engine::GameObject& owner, std::function<void()> press) {
    if (!button) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
        .Subscribe([press = std::move(press)](const engine::Unit&) { press(); })
        .AddTo(owner);
}

} // namespace

// ---- stage item ----

void UIBalloonRaceStageItem::OnBind() {
    txtStageName = &Child<engine::FontText>("txtStageName");
    txtLevelNums = &Child<engine::FontText>("txtLevelNums");
    runningObj = &Child<engine::Image>("runningObj");
    // The completed and lock marks are children of runningObj, so hiding that node would hide
    // both; SetStage therefore only swaps its sprite.
    completedObj = &Child("runningObj/completedObj");
    lockObj = &Child("runningObj/lockObj");
    maskObj = &Child("maskObj");
}

// Compares the item's own stage with the one the player is on: a larger id is locked, a smaller
// one completed, and an equal one carries neither mark. With currentRaceId 102, stage 101 is
// completed, 102 current and 103 locked.
void UIBalloonRaceStageItem::SetStage(int32_t raceId, int32_t currentRaceId) {
    // The last two digits of the id are the stage number on display: 203 shows 3.
    SetText(txtStageName, I18N::T("UI_ACTIVITY_BALLOON_RACE_STAGE", {{"n", std::to_string(raceId % 100)}}));
    // An id without a table row shows 0 levels.
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(raceId);
    SetText(txtLevelNums,
            I18N::T("UI_ACTIVITY_BALLOON_RACE_LEVEL", {{"n", std::to_string(row ? row->LevelNum : 0)}}));
    const bool locked = currentRaceId < raceId;
    SetActive(lockObj, locked);
    SetActive(maskObj, locked);
    if (engine::Image* image = runningObj.Get())
        image->SetSprite(
            AssetLoader::LoadSprite(locked ? "balloon_progress_icon" : "balloon_progress_icon2", ATLAS));
    SetActive(completedObj, raceId < currentRaceId);
}

// The state is read back from the node that SetStage switched, so the answer means something only
// after SetStage has run.
bool UIBalloonRaceStageItem::IsLocked() const {
    return lockObj && lockObj->ActiveSelf();
}

bool UIBalloonRaceStageItem::IsCompleted() const {
    return completedObj && completedObj->ActiveSelf();
}

// ---- sign-up window ----

void UIBalloonRaceSignupView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnSignup = &Child<engine::Image>("uiRoot/btnSignup");
    txtSignUp = &Child<engine::FontText>("uiRoot/btnSignup/txtSignUp");
    progress = &Child<engine::Slider>("uiRoot/stages/progress");
    stage1 = &BindWidget<UIBalloonRaceStageItem>(Child("uiRoot/stages/stage1"),
                                                 PREFAB_PATH + std::string(":stage1"));
    stage2 = &BindWidget<UIBalloonRaceStageItem>(Child("uiRoot/stages/stage2"),
                                                 PREFAB_PATH + std::string(":stage2"));
    stage3 = &BindWidget<UIBalloonRaceStageItem>(Child("uiRoot/stages/stage3"),
                                                 PREFAB_PATH + std::string(":stage3"));
}

void UIBalloonRaceSignupView::OnOpen() {
    UIWindowBase::OnOpen();
    BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    // With a proxy missing, the stages and texts stay as they are and the auto sign-up flag is not
    // set.
    if (!server || !client || !user) return;
    const int32_t next = server->GetNextSeasonRaceId(user->UserId());
    // Integer division drops the stage and keeps the tier: 203 gives 200, so the items get 201,
    // 202 and 203.
    const int32_t base = next / 100 * 100;
    const engine::WeakRef<UIBalloonRaceStageItem> items[] = {stage1, stage2, stage3};
    for (int i = 0; i < 3; ++i)
        if (UIBalloonRaceStageItem* item = items[i].Get()) item->SetStage(base + i + 1, next);
    // The bar's range covers the tier's three stages: half the id, as the stages are laid out.
    if (engine::Slider* bar = progress.Get()) {
        // For base 200 the range is 100.5 to 101.5, and stages 201, 202 and 203 land on 100.5, 101
        // and 101.5: the start, the middle and the end of the bar.
        bar->SetRange(static_cast<float>(base + 1) * 0.5f, static_cast<float>(base + 3) * 0.5f);
        // Set without notifying, so that placing the bar does not count as a change made by the
        // player.
        bar->SetValueWithoutNotify(static_cast<float>(next) * 0.5f);
    }
    SetText(txtSignUp, I18N::T(client->IsSignUp() ? "UI_COMMON_CONTINUE" : "UI_ACTIVITY_JOIN"));
    // BalloonRacePopups::Show and the race window ask for this flag before they open the window
    // for an automatic sign-up, so showing it once is enough.
    client->SetAutoSignUpPopFlag();
}

void UIBalloonRaceSignupView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    // Closed while it was still coming in: its guide would leave its mask over the screen it left.
    if (!UIManager::Instance().GetIsExits(this)) return;
    UserProxy* user = UserProxy::Instance();
    // Has to be set before the guide step is sent, because the guide start that may follow ends in
    // ShowGuideOnButton, which reads it.
    FirstGuide = user != nullptr && !user->IsGuideCompletedById(GuideManager::GUIDE_BALLOON);
    EventManager::Send(GameEvents::GuideStep{GuideManager::GUIDE_BALLOON, false});
}

// The hand is shown whenever the guide starts; the base class's treatment of the button is added
// only while the tutorial step is still open.
void UIBalloonRaceSignupView::ShowGuideOnButton(engine::GameObject& btnRect, float alpha) {
    GuideManager::Instance().ShowGuideHandOnUIAt(btnRect.GetTransform());
    if (FirstGuide) UIWindowBase::ShowGuideOnButton(btnRect, alpha);
}

// Both buttons call this, whether or not a guide was shown; it needs btnSignup still bound to find
// the canvas.
void UIBalloonRaceSignupView::DropGuide() {
    if (engine::Image* button = btnSignup.Get()) RemoveGuideCanvasOnButton(button->GetGameObject());
}

// Passes the player's profile as it is at this moment. The result tells OnSignupButton whether
// there is a search to show.
bool UIBalloonRaceSignupView::SignUp() {
    BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    UserProxy* user = UserProxy::Instance();
    if (!server || !client || !user || !server->IsRunning()) return false;
    client->SignUp(user->UserId(), user->UserName(), user->AvatarId(), user->CurLevel(),
                   user->AvatarFrameId(), user->AvatarBadgeId());
    return true;
}

// A player who has already signed up goes on to the race window even by closing. The guide step is
// not completed here, unlike in OnSignupButton, so closing alone does not mark it as done.
void UIBalloonRaceSignupView::OnCloseButton() {
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    if (client && client->IsSignUp()) UIManager::Instance().OpenUIWindow<UIBalloonRaceView>();
    DropGuide();
    GuideManager& guide = GuideManager::Instance();
    guide.SetGuidingFlag();
    guide.HideGuideHandleOnUI();
    UIManager::Instance().CloseUIWindow(this, true);
}

// There are three outcomes: signed up before opens the race window, signed up just now opens the
// search, and no running round opens nothing. In each of them this window closes and the guide
// step counts as completed.
void UIBalloonRaceSignupView::OnSignupButton() {
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    if (client && client->IsSignUp())
        UIManager::Instance().OpenUIWindow<UIBalloonRaceView>();
    else if (SignUp())
        UIManager::Instance().OpenUIWindow<UIBalloonRaceLoading>();
    // The canvas comes off the button while the window that holds the button is still open.
    DropGuide();
    UIManager::Instance().CloseUIWindow(this, true);
    GuideManager& guide = GuideManager::Instance();
    guide.SetGuidingFlag();
    guide.CompleteGuide(GuideManager::GUIDE_BALLOON, true);
    guide.HideGuideHandleOnUI();
    UIManager::Instance().HideMask();
}

std::vector<std::string> UIBalloonRaceSignupViewMediator::ListNotificationInterests() const {
    return {NotiName::GUIDE_START_BY_ID};
}

void UIBalloonRaceSignupViewMediator::HandleNotification(const engine::INotification& notification) {
    UIBalloonRaceSignupView* view = ViewAs<UIBalloonRaceSignupView>();
    // The guide can start while this window is hidden or its button is not bound; then there is
    // nothing to point at.
    if (!view || !view->GetGameObject().ActiveInHierarchy() || !view->btnSignup) return;
    // The pointer form of any_cast yields null for a body of another type instead of throwing, so
    // such a notification is ignored, as is the id of another guide.
    const auto* id = std::any_cast<int32_t>(&notification.GetBody());
    if (id && *id == GuideManager::GUIDE_BALLOON)
        view->ShowGuideOnButton(view->btnSignup->GetGameObject(), 0.0f);
}

void UIBalloonRaceSignupViewMediator::OnRegister() {
    UIBalloonRaceSignupView* view = ViewAs<UIBalloonRaceSignupView>();
    if (!view) return;
    // The handlers hold the view weakly, so a press that comes in after the window is gone does
    // nothing.
    const engine::WeakRef<UIBalloonRaceSignupView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->OnCloseButton();
    });
    BindClick(view->btnSignup.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->OnSignupButton();
    });
}

// ---- search ----

void UIBalloonRaceLoading::OnSearchDone() {
    // Only opens the next window; closing the search window is not done here.
    UIManager::Instance().OpenUIWindow<UIBalloonRaceView>();
}

// ---- help ----

void UIBalloonRaceHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UIBalloonRaceHelpViewMediator::OnRegister() {
    UIBalloonRaceHelpView* view = ViewAs<UIBalloonRaceHelpView>();
    if (!view) return;
    const engine::WeakRef<UIBalloonRaceHelpView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        // The help window has no guide or sign-up state to undo, so the press closes it directly.
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
}

// ---- lose-screen row ----

void UIBalloonRaceAvatar::OnBind() {
    txtName = &Child<engine::FontText>("txtName");
    txtProgress = &Child<engine::FontText>("progressImage/txtProgress");
    avatarBg = &Child<engine::Image>("avatarBg");
    avatar = &Child<engine::Image>("avatarBg/avatar");
    avatarFrame = &Child<engine::Image>("avatarBg/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarBg/avatarBadge");
    progressImage = &Child<engine::Image>("progressImage");
}

// Takes a picture of the participant as it is now; the row does not follow later changes, so new
// progress needs another call.
void UIBalloonRaceAvatar::SetData(const BalloonRacePlayer& player) {
    SetText(txtName, player.userName);
    if (engine::Image* i = avatar.Get()) i->SetSprite(AssetLoader::GetAvatarSprite(player.avatarId));
    if (engine::Image* i = avatarFrame.Get())
        i->SetSprite(AssetLoader::GetAvatarFrameSprite(player.avatarFrameId));
    if (engine::Image* i = avatarBadge.Get())
        i->SetSprite(AssetLoader::GetAvatarBadgeSprite(player.avatarBadgeId));
    // The avatar's background goes by position, while the progress plate further down goes by user
    // id: these are two separate tests.
    if (engine::Image* i = avatarBg.Get())
        i->SetSprite(AssetLoader::LoadSprite(
            player.position == 1 ? "balloon_avatar_bg_1" : "balloon_avatar_bg_2", ATLAS));
    UserProxy* user = UserProxy::Instance();
    const bool self = user != nullptr && user->UserId() == player.userId;
    if (engine::Image* i = progressImage.Get())
        i->SetSprite(
            AssetLoader::LoadSprite(self ? "balloon_progress_bg_self_2" : "balloon_progress_bg_2", ATLAS));
    BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    // Without the server proxy the goal reads 0.
    SetText(txtProgress, std::to_string(player.progress) + "/" +
                             std::to_string(server ? server->GetCurRaceMaxProgress() : 0));
}

// ---- pop-ups ----

bool BalloonRacePopups::Show(int32_t popupId) {
    // False covers an unknown id, a missing proxy and a pop-up that is not due, and in none of
    // these cases does a window open.
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    if (client == nullptr) return false;
    bool due = false;
    switch (popupId) {
    case SIGN_UP:
        due = client->WaitingSignUp();
        break;
    case AUTO_SIGN_UP:
        // Stays due only until the sign-up window has been shown, since its OnOpen sets the flag
        // asked for here.
        due = client->IsRunning() && client->IsAutoSignUp() && !client->IsAutoSignUpPop();
        break;
    case RUNNING:
        due = client->IsRunning();
        break;
    case SETTLEMENT:
        due = client->WaitingSettlement();
        break;
    default:
        return false;
    }
    if (!due) return false;
    // The two sign-up kinds share one window. A running race and a waiting settlement share the
    // race window, whose continue button does the settling.
    if (popupId == SIGN_UP || popupId == AUTO_SIGN_UP)
        UIManager::Instance().OpenUIWindow<UIBalloonRaceSignupView>();
    else
        UIManager::Instance().OpenUIWindow<UIBalloonRaceView>();
    return true;
}

} // namespace merrowin
