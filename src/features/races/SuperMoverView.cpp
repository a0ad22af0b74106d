/*
 * Drives the windows of a round from sign-up through the search and the running ranking to the
 * final one. The two ranking windows copy the server's player list when they open and draw their
 * rows from that copy through FillList, so a row's place is its index in the copy plus one. Timers
 * read the client proxy, once on opening and then on each one-second notification passed on by the
 * mediators. Buttons are bound in the mediators' OnRegister, which needs the image references that
 * OnBind has looked up.
 */
#include "features/races/SuperMoverView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/RaceFields.h"
#include "features/races/RaceWindowParts.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "framework/AssetLoader.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ProfileView.h"

#include <algorithm>
#include <functional>

namespace merrowin {
namespace {

// Holds the first-place picture that SetPlayer loads by name.
constexpr const char* LEADERBOARD_ATLAS = "Assets/Game/GameRes/Atlas/atlas_leaderboard.spriteatlas";

SuperMoverServerProxy* Server() {
    return SuperMoverServerProxy::Instance();
}

SuperMoverActivityProxy* Client() {
    return SuperMoverActivityProxy::Instance();
}

// Does nothing once the object is gone, so callers need no check of their own; SetText below works
// the same way.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// Shared by the three windows with a timer. Without a client proxy it shows zero seconds rather
// than leave an old time standing.
void UpdateTimerText(const engine::WeakRef<engine::FontText>& text) {
    const SuperMoverActivityProxy* client = Client();
    RaceWindowParts::SetTimerText(text.Get(), client ? client->GetRemainingSeconds() : 0);
}

// The player's row; -1 when the field has no entry for the player (a damaged file), which is no place
// at all: never the first, so never the win panel with a claim that pays nothing.
int32_t SelfIndex(const std::vector<SuperMoverPlayer>& players) {
    const UserProxy* user = UserProxy::Instance();
    const SuperMoverPlayer* me = user != nullptr ? FindByUserId(players, user->UserId()) : nullptr;
    // The subtraction gives an index only because the entry found lies inside `players` itself; a
    // pointer to a copy would make it meaningless.
    return me != nullptr ? static_cast<int32_t>(me - players.data()) : -1;
}

// Binds the list once, then shows every entry and scrolls to the row `scrollTo`.
void FillList(engine::LoopListView* list, bool& bound, int32_t count, int32_t scrollTo,
              std::function<void(SuperMoverPlayerItem&, int32_t)> fill, std::function<bool(int32_t)> isSelf) {
    if (list == nullptr) return;
    // The two callbacks are handed over at the first call only; those passed on later openings are
    // dropped. They must therefore read the window's current members through a weak reference and
    // never capture the players themselves, or a reopened window would show its first field again.
    if (!bound) {
        bound = true;
        // Starts with no rows; the true count is set below, on the first opening as on later ones.
        list->InitListView(0, [fill, isSelf](engine::LoopListView& l, int index) -> engine::GameObject* {
            if (index < 0) return nullptr;
            // The player's own row uses a different prefab, so the index of that row must be known
            // before the list asks for items.
            engine::GameObject& item = l.NewListViewItem(
                isSelf(index) ? SuperMoverPlayerItem::SELF_TEMPLATE : SuperMoverPlayerItem::OTHER_TEMPLATE);
            fill(engine::UIView::AttachTo<SuperMoverPlayerItem>(item, "SuperMover ranking item"), index);
            return &item;
        });
    }
    list->SetListItemCount(count);
    // Needed when the count is the same as at the last opening but the players behind the rows
    // have changed.
    list->RefreshAllShownItem();
    // Callers pass the player's index less a few rows, to keep rivals visible above: index 4 less
    // 3 scrolls to row 1. Index 1 gives -2 and a missing player -4, and both are raised to row 0.
    list->MovePanelToItemIndex(std::max(scrollTo, 0));
}

} // namespace

// ---- row ----

void SuperMoverPlayerItem::OnBind() {
    rankingImage = &Child<engine::Image>("rankingImage");
    txtRanking = &Child<engine::FontText>("txtRanking");
    avatar = &Child<engine::Image>("avatarRoot/avatar");
    avatarFrame = &Child<engine::Image>("avatarRoot/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarRoot/avatarBadge");
    txtName = &Child<engine::FontText>("txtName");
    txtScore = &Child<engine::FontText>("scoreBg/txtScore");
    btnRewardBox = &Child<engine::Image>("btnRewardBox");
    imageBox = &Child<engine::Image>("btnRewardBox/imageBox");
    // The click handler holds a weak reference, so a press that outlives the item finds nothing
    // and does nothing.
    const engine::WeakRef<SuperMoverPlayerItem> self(this);
    VantorelAPIExtension::BindClickWithSound(btnRewardBox.Get(), GetGameObject(), [self] {
        if (SuperMoverPlayerItem* item = self.Get()) item->OnRewardBox();
    });
}

// Fills the whole row. The score comes apart from the player because the running ranking passes
// its own stored number, while the final one passes the entry's score.
void SuperMoverPlayerItem::SetPlayer(const SuperMoverPlayer& player, int32_t ranking, int32_t score) {
    mPlayer = player;
    mRanking = ranking;
    UpdateAvatar(player.avatarId, player.avatarFrameId, player.avatarBadgeId);
    UpdateUserName(player.userName);
    SetText(txtScore, std::to_string(score));
    // Place 1 shows the picture and the reward box with an empty number text; place 2 hides both
    // and shows "2".
    const bool first = ranking == 1;
    // Visibility is set both ways each time, as an item may be filled again for another place.
    if (engine::Image* box = btnRewardBox.Get()) box->GetGameObject().SetActive(first);
    SetText(txtRanking, first ? std::string() : std::to_string(ranking));
    if (engine::Image* image = rankingImage.Get()) {
        image->GetGameObject().SetActive(first);
        if (first)
            image->SetSprite(
                AssetLoader::LoadSprite("ui_leaderboard_rank_" + std::to_string(ranking), LEADERBOARD_ATLAS));
    }
}

void SuperMoverPlayerItem::UpdateUserName(const std::string& name) {
    SetText(txtName, name);
}

// Apart from SetPlayer so that a profile change can redraw the looks without touching place or
// score.
void SuperMoverPlayerItem::UpdateAvatar(int32_t avatarId, int32_t frameId, int32_t badgeId) {
    RaceWindowParts::SetAvatar(avatar.Get(), avatarFrame.Get(), avatarBadge.Get(), avatarId, frameId,
                               badgeId);
}

// The bubble is placed by the box picture and filled from the client proxy, so without either
// there is nothing to show. The box is visible for first place alone, whoever holds it.
void SuperMoverPlayerItem::OnRewardBox() {
    const engine::Image* box = imageBox.Get();
    const SuperMoverActivityProxy* client = Client();
    if (!box || !client) return;
    RaceWindowParts::ShowRewardBubbleAbove(box->GetGameObject(), client->GetRewardsById());
}

// ---- timer mediator ----

template <class W> std::vector<std::string> SuperMoverTimerMediator<W>::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

template <class W>
void SuperMoverTimerMediator<W>::HandleNotification(const engine::INotification& notification) {
    // A window that is closed or hidden skips the tick; its OnOpen sets the timer again, so no old
    // time is left on show.
    W* view = this->template ViewAs<W>();
    if (view && view->GetGameObject().ActiveInHierarchy() &&
        notification.GetName() == NotiName::ONE_SECOND_INTERVAL)
        view->UpdateTimer();
}

// The member bodies stand in this source file, so each window type used with the template needs
// its line here, or other sources that use its mediator would fail to link.
template class SuperMoverTimerMediator<SuperMoverSignUpView>;
template class SuperMoverTimerMediator<SuperMoverView>;
template class SuperMoverTimerMediator<SuperMoverRewardView>;

// ---- sign-up ----

void SuperMoverSignUpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
}

// Sets the timer at once; waiting for the next notification would leave the prefab's text up for
// as much as a second.
void SuperMoverSignUpView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateTimer();
}

void SuperMoverSignUpView::UpdateTimer() {
    UpdateTimerText(txtTimer);
}

void SuperMoverSignUpView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// Joins through the client proxy, and IsSignedUp is asked only after GetHeart and Tick have run,
// since their outcome decides whether the search opens. This window closes in either case, also
// when there is no client.
void SuperMoverSignUpView::OnContinueButton() {
    SuperMoverActivityProxy* client = Client();
    if (client) {
        client->GetHeart();
        client->Tick();
    }
    // A sign-up refused (its gift list is bad, and logged) has no field to load.
    if (client && client->IsSignedUp()) UIManager::Instance().OpenUIWindow<SuperMoverLoadingView>();
    UIManager::Instance().CloseUIWindow(this, true);
}

// The timer interest comes from the base mediator; only the two buttons are added here.
void SuperMoverSignUpViewMediator::OnRegister() {
    if (SuperMoverSignUpView* view = ViewAs<SuperMoverSignUpView>()) {
        BindPress(*view, view->btnClose.Get(), &SuperMoverSignUpView::OnCloseButton);
        BindPress(*view, view->btnContinue.Get(), &SuperMoverSignUpView::OnContinueButton);
    }
}

// ---- search ----

void SuperMoverLoadingView::OnSearchDone() {
    // The ranking is opened before the help, which follows only while the client's Version() is 1.
    UIManager::Instance().OpenUIWindow<SuperMoverView>();
    const SuperMoverActivityProxy* client = Client();
    if (client && client->Version() == 1) UIManager::Instance().OpenUIWindow<SuperMoverHelpView>();
}

// ---- ranking ----

void SuperMoverView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topPanel = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/top/btnHelp");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    list = &Child<engine::LoopListView>("uiRoot/list");
}

// Moves the top panel alone, which carries the timer and the buttons; the list keeps its place.
void SuperMoverView::NotchScreenAdpater() {
    InsetForNotch(topPanel.Get(), NotchInset::FromAnchors);
}

// Sorts, copies and then draws, in that order. The rows follow the copy, so robots that score
// while the window is open change nothing on it until the next opening.
void SuperMoverView::OnOpen() {
    UIWindowBase::OnOpen();
    SuperMoverServerProxy* server = Server();
    if (server == nullptr) return;
    server->Sort();
    mPlayers = server->GetPlayerList();
    // Keyed by row index, not by place: row 0 holds the score of place 1. Cleared first, as a
    // reopened window may have fewer players than before.
    mRankingScore.clear();
    for (size_t i = 0; i < mPlayers.size(); ++i)
        mRankingScore[static_cast<int32_t>(i)] = mPlayers[i].score;
    UpdateTimer();
    // Must be set before FillList, whose callbacks compare each row with it to pick the template.
    mSelfIndex = SelfIndex(mPlayers);
    engine::LoopListView* listView = list.Get();
    // An earlier opening has left the list disabled, so it is switched on again for the fill and
    // the scroll.
    if (listView) listView->SetEnabled(true);
    const engine::WeakRef<SuperMoverView> self(this);
    FillList(
        listView, mListBound, static_cast<int32_t>(mPlayers.size()), mSelfIndex - 3,
        [self](SuperMoverPlayerItem& item, int32_t i) {
            // The window may be gone or its field shorter by the time the list asks for a row; the
            // item is then left unfilled.
            SuperMoverView* view = self.Get();
            if (!view || i >= static_cast<int32_t>(view->mPlayers.size())) return;
            item.SetPlayer(view->mPlayers[static_cast<size_t>(i)], i + 1, view->mRankingScore[i]);
        },
        [self](int32_t i) {
            const SuperMoverView* view = self.Get();
            // With no entry for the player mSelfIndex is -1, which matches no row, so every row
            // takes the rivals' template.
            return view && i == view->mSelfIndex;
        });
    // The five rows stay still.
    if (listView) listView->SetEnabled(false);
    // Stores the order that Sort() has just produced.
    server->Save();
    // Asked at each opening: the profile window comes up over the ranking for as long as
    // PopProfile() is false.
    const UserProxy* user = UserProxy::Instance();
    if (user && !user->PopProfile()) UIManager::Instance().OpenUIWindow<ProfileView>();
}

void SuperMoverView::UpdateTimer() {
    UpdateTimerText(txtTimer);
}

// Redraws just the player's visible row with the new name and looks. The copied field is left
// alone, and the place and score on the row stay as they are. When the row is not shown there is
// nothing to redraw.
void SuperMoverView::UpdateUserProfile() {
    const UserProxy* user = UserProxy::Instance();
    engine::LoopListView* listView = list.Get();
    engine::GameObject* shown = listView ? listView->GetShownItemByIndex(mSelfIndex) : nullptr;
    SuperMoverPlayerItem* item = shown ? shown->GetComponent<SuperMoverPlayerItem>() : nullptr;
    if (!user || !item) return;
    item->UpdateUserName(user->UserName());
    item->UpdateAvatar(user->AvatarId(), user->AvatarFrameId(), user->AvatarBadgeId());
}

void SuperMoverView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void SuperMoverView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<SuperMoverHelpView>();
}

// Replaces the base list instead of adding to it, so the one-second interest has to be named again
// or the timer would stop.
std::vector<std::string> SuperMoverViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::PROFILE_AVATARID_CHANGED,
            NotiName::PROFILE_USERNAME_CHANGED};
}

void SuperMoverViewMediator::HandleNotification(const engine::INotification& notification) {
    SuperMoverView* view = ViewAs<SuperMoverView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    // Any name other than the tick is taken as a profile change. That holds for the two listed
    // above; a further interest would need its own branch.
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL)
        view->UpdateTimer();
    else
        view->UpdateUserProfile();
}

void SuperMoverViewMediator::OnRegister() {
    if (SuperMoverView* view = ViewAs<SuperMoverView>()) {
        BindPress(*view, view->btnClose.Get(), &SuperMoverView::OnCloseButton);
        BindPress(*view, view->btnHelp.Get(), &SuperMoverView::OnHelpButton);
    }
}

// ---- end of round ----

void SuperMoverRewardView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topPanel = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/top/btnHelp");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    winShow = &Child("uiRoot/top/winShow");
    loseShow = &Child("uiRoot/top/loseShow");
    list = &Child<engine::LoopListView>("uiRoot/list");
    btnRewards = &Child<engine::Image>("uiRoot/btnRewards");
    txtButton = &Child<engine::FontText>("uiRoot/btnRewards/txtButton");
}

void SuperMoverRewardView::NotchScreenAdpater() {
    InsetForNotch(topPanel.Get(), NotchInset::FromAnchors);
}

// Unlike the running ranking this neither sorts nor saves, so the places shown are those in the
// server's list when the window opens.
void SuperMoverRewardView::OnOpen() {
    UIWindowBase::OnOpen();
    SuperMoverServerProxy* server = Server();
    if (server == nullptr) return;
    // The field as the server finished it: no new sort.
    mPlayers = server->GetPlayerList();
    UpdateTimer();
    // Set before the fill, which needs it for the template, and before the panels below, which
    // need it for the result.
    mSelfIndex = SelfIndex(mPlayers);
    const engine::WeakRef<SuperMoverRewardView> self(this);
    // Keeps two rows above the player: index 4 scrolls to row 2, and index 0 gives -2, which
    // FillList raises to 0.
    FillList(
        list.Get(), mListBound, static_cast<int32_t>(mPlayers.size()), mSelfIndex - 2,
        [self](SuperMoverPlayerItem& item, int32_t i) {
            SuperMoverRewardView* view = self.Get();
            if (!view || i >= static_cast<int32_t>(view->mPlayers.size())) return;
            const SuperMoverPlayer& entry = view->mPlayers[static_cast<size_t>(i)];
            item.SetPlayer(entry, i + 1, entry.score);
        },
        [self](int32_t i) {
            const SuperMoverRewardView* view = self.Get();
            return view && i == view->mSelfIndex;
        });
    // Only index 0 wins. A missing player has -1 and gets the lose panel and the continue label.
    const bool first = mSelfIndex == 0;
    SetActive(winShow, first);
    SetActive(loseShow, !first);
    SetText(txtButton, I18N::T(first ? "UI_COMMON_CLAIM" : "UI_COMMON_CONTINUE"));
}

void SuperMoverRewardView::UpdateTimer() {
    UpdateTimerText(txtTimer);
}

// The same action stands behind both labels, so a lost round is settled here as well as a won one.
// The sign-up is checked at the press, not at the opening, because the round may have changed in
// between.
void SuperMoverRewardView::OnRewardsButton() {
    if (SuperMoverActivityProxy* client = Client(); client && client->IsSignedUp()) client->DoSettlement();
    UIManager::Instance().CloseUIWindow(this, true);
}

// Closes without settling; only the rewards button calls DoSettlement.
void SuperMoverRewardView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void SuperMoverRewardView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<SuperMoverHelpView>();
}

// The timer runs through the base mediator, which is enough here, as this window does not follow
// profile changes.
void SuperMoverRewardViewMediator::OnRegister() {
    if (SuperMoverRewardView* view = ViewAs<SuperMoverRewardView>()) {
        BindPress(*view, view->btnRewards.Get(), &SuperMoverRewardView::OnRewardsButton);
        BindPress(*view, view->btnClose.Get(), &SuperMoverRewardView::OnCloseButton);
        BindPress(*view, view->btnHelp.Get(), &SuperMoverRewardView::OnHelpButton);
    }
}

// ---- help ----

void SuperMoverHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void SuperMoverHelpViewMediator::OnRegister() {
    // The base class is named outright because the handler is a member of UIWindowBase, so window
    // and handler must be bound as that type. The close button thus does the same as the back
    // action.
    if (SuperMoverHelpView* view = ViewAs<SuperMoverHelpView>())
        BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
}

} // namespace merrowin
