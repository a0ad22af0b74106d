/*
 * Drives the trophy rush windows: the live ranking, the reward list of a finished round, the
 * sign-up notice and the help. Both list windows copy the server's participants when they open,
 * find the player among them and let the loop list ask for rows as they come into view. While the
 * list scrolls, a copy of the player's row is pinned to the edge behind which the real one has
 * gone. Mediators wire the buttons on registration, and the ranking window's mediator also passes
 * on the timer, profile and closed-window notices.
 */
#include "features/races/TrophyRushView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

template <class V> V& BindWidget(engine::GameObject& node, const std::string& prefabPath) {
    return engine::UIView::AttachTo<V>(node, prefabPath);
}

// The handler keeps a weak reference to the window and calls the member function only if the
// window still exists when the tap comes.
template <class W, class Fn> void BindButton(W* window, engine::Image* button, Fn press) {
    if (!window || !button) return;
    const engine::WeakRef<W> ref(window);
    VantorelAPIExtension::BindClickWithSound(button, window->GetGameObject(), [ref, press] {
        if (W* w = ref.Get()) (w->*press)();
    });
}

void SetActive(const engine::WeakRef<TrophyRushPlayerItem>& row, bool active) {
    if (TrophyRushPlayerItem* r = row.Get()) r->GetGameObject().SetActive(active);
}

// Returns a pointer into the given vector, valid only until that vector changes. If the player is
// not listed the index becomes -1; without a UserProxy it is left as it was.
const TrophyRushPlayer* FindMe(const std::vector<TrophyRushPlayer>& players, int32_t* index) {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return nullptr;
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].userId == user->UserId()) {
            *index = static_cast<int32_t>(i);
            return &players[i];
        }
    *index = -1;
    return nullptr;
}

} // namespace

// A missing activity proxy counts as no time left, so both cases read as finished.
std::string TrophyRushTimerText() {
    const TrophyRushActivityProxy* trophy = TrophyRushActivityProxy::Instance();
    const int64_t s = trophy ? trophy->GetRemainingSeconds() : 0;
    return s != 0 ? TimeTool::FormatDHorHMorMS(s) : I18N::T("UI_ACTIVITY_FINISHED");
}

// ---- shared list ----

void TrophyRushListWindow::BindList() {
    // Both list windows bind through here, so their prefabs must keep these nodes under the same
    // paths.
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    listView = &Child<engine::LoopListView>("uiRoot/listView");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    selfTop =
        &BindWidget<TrophyRushPlayerItem>(Child("uiRoot/selfTop"), TrophyRushPlayerItem::SELF_PREFAB_PATH);
    selfBottom =
        &BindWidget<TrophyRushPlayerItem>(Child("uiRoot/selfBottom"), TrophyRushPlayerItem::SELF_PREFAB_PATH);
}

void TrophyRushListWindow::UpdateTimer() {
    if (engine::FontText* t = txtTimer.Get()) t->SetText(TrophyRushTimerText());
}

// Expects mPlayers and mSelfIndex to be set already, and ScoreOf to answer for them. The rows, the
// pinned copies and the scroll position all follow from these.
void TrophyRushListWindow::ShowList() {
    engine::LoopListView* list = listView.Get();
    if (!list) return;
    // The row callback is installed once per window, with a count of 0; the real count is set
    // below on each call, so showing the list again needs no second setup.
    if (!listViewInit) {
        const engine::WeakRef<TrophyRushListWindow> self(this);
        list->InitListView(0, [self](engine::LoopListView& loop, int index) -> engine::GameObject* {
            TrophyRushListWindow* window = self.Get();
            return window ? window->RowAt(loop, index) : nullptr;
        });
        listViewInit = true;
    }
    // The pinned copies are filled now but stay hidden, because Update only switches them on and
    // off. Without the player in the list they are not filled at all.
    for (const auto* row : {&selfTop, &selfBottom}) {
        SetActive(*row, false);
        if (mSelfIndex < 0) continue;
        if (TrophyRushPlayerItem* item = row->Get())
            item->SetPlayer(mPlayers[static_cast<size_t>(mSelfIndex)], mSelfIndex + 1,
                            ScoreOf(static_cast<size_t>(mSelfIndex)));
    }
    list->SetListItemCount(static_cast<int>(mPlayers.size()));
    // Rows already on screen are refreshed as well, since the participants may have changed while
    // their number did not.
    list->RefreshAllShownItem();
    // Leaves three rows above the player's: index 10 scrolls to item 7. For index 2, or -1 when
    // the player is not listed, the list starts at the top.
    list->MovePanelToItemIndex(std::max(mSelfIndex - 3, 0));
}

// The list counts from 0 and places from 1, hence index + 1. The player's row comes from its own
// template, and the prefab path bound to it must match that choice. An index outside the
// participants yields no row.
engine::GameObject* TrophyRushListWindow::RowAt(engine::LoopListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(mPlayers.size())) return nullptr;
    const bool self = index == mSelfIndex;
    engine::GameObject& row = list.NewListViewItem(self ? SELF_ROW_TEMPLATE : ROW_TEMPLATE);
    TrophyRushPlayerItem& item = BindWidget<TrophyRushPlayerItem>(
        row, self ? TrophyRushPlayerItem::SELF_PREFAB_PATH : TrophyRushPlayerItem::PREFAB_PATH);
    item.SetPlayer(mPlayers[static_cast<size_t>(index)], index + 1, ScoreOf(static_cast<size_t>(index)));
    return &row;
}

// Heights run downwards from 0 at the viewport's top edge to -viewHeight at the bottom. With rows
// of 100 in a view of 800, a row top at 20 pins to the top; a row top at -750 puts its lower edge
// at -850 and pins to the bottom. A row only partly cut off is therefore pinned too.
TrophyRushListWindow::Pinned TrophyRushListWindow::PinnedFor(float rowTopY, float rowHeight,
                                                             float viewHeight) {
    return {rowTopY > 0.0f, rowTopY - rowHeight < -viewHeight};
}

void TrophyRushListWindow::Update() {
    UIWindowBase::Update();
    const engine::LoopListView* list = listView.Get();
    // Pins are worked out only while the list moves, so they stay hidden after opening until the
    // first scroll.
    if (!list || mSelfIndex < 0 || std::abs(list->ScrollVelocity()) < 0.001f) return;
    const TrophyRushPlayerItem* row = ShownRow(mSelfIndex);
    // Once the player's row is no longer among the shown items there is nothing to measure, and
    // the pins keep the state they had last.
    if (!row) return;
    const engine::RectTransform* rect = engine::RectTransform::Of(row->GetGameObject().GetTransform());
    const engine::RectTransform* view = list->Viewport();
    if (!rect || !view) return;
    const Pinned pinned =
        PinnedFor(list->ItemCornerInViewport(mSelfIndex).y, rect->GetRect().height, view->GetRect().height);
    SetActive(selfTop, pinned.top);
    SetActive(selfBottom, pinned.bottom);
}

// Gives null when the index is not among the items currently shown, so callers must check.
TrophyRushPlayerItem* TrophyRushListWindow::ShownRow(int index) const {
    const engine::LoopListView* list = listView.Get();
    engine::GameObject* row = list ? list->GetShownItemByIndex(index) : nullptr;
    return row ? row->GetComponent<TrophyRushPlayerItem>() : nullptr;
}

// Looks for the lowest index that has a row at the moment; -1 means the list is gone or shows
// nothing.
int TrophyRushListWindow::FirstShownIndex() const {
    const engine::LoopListView* list = listView.Get();
    if (!list) return -1;
    for (int i = 0; i < list->ItemCount(); ++i)
        if (list->GetShownItemByIndex(i)) return i;
    return -1;
}

void TrophyRushListWindow::NotchScreenAdpater() {
    // The list and the pinned rows are siblings of this node, not its children, so they are not
    // passed to the inset.
    InsetForNotch(&Child("uiRoot/top"), NotchInset::FromEdges);
}

// ---- ranking window ----

void TrophyRushView::OnBind() {
    BindList();
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnHelp = &Child<engine::Image>("uiRoot/top/btnHelp");
    scoreMul = &BindWidget<TrophyRushScoreMul>(Child("uiRoot/top/scoreMul"), TrophyRushScoreMul::PREFAB_PATH);
}

// Takes a snapshot of the standings. Sorting comes before the copy because a row's position in the
// copy is shown as its place. Robots that earn trophies while the window is open do not alter
// mPlayers or the scores kept beside it.
void TrophyRushView::OnOpen() {
    UIWindowBase::OnOpen();
    TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    if (!server) return;
    server->Sort();
    mPlayers = server->GetPlayerList();
    mRankingScore.clear();
    for (size_t i = 0; i < mPlayers.size(); ++i)
        mRankingScore[static_cast<int32_t>(i)] = mPlayers[i].score;
    UpdateTimer();
    const TrophyRushPlayer* me = FindMe(mPlayers, &mSelfIndex);
    // A player who is not in the round gets streak 0, which lights the first step.
    if (TrophyRushScoreMul* strip = scoreMul.Get()) strip->Init(me ? me->winStreak : 0);
    ShowList();
    server->Save();
    UserProxy* user = UserProxy::Instance();
    // The profile window goes first when PopProfile is false; the help then waits for
    // OnWindowClosed to report that window's closing. Otherwise the help is tried at once.
    if (user && !user->PopProfile())
        UIManager::Instance().OpenUIWindow<ProfileView>();
    else
        OpenHelpOnce();
}

// Reads the scores taken at opening, keyed by position in the list; a position without one shows
// 0.
int32_t TrophyRushView::ScoreOf(size_t index) const {
    const auto found = mRankingScore.find(static_cast<int32_t>(index));
    return found != mRankingScore.end() ? found->second : 0;
}

// Both the opening and the closed profile window lead here, and the flag on the activity proxy
// keeps the help from opening again.
void TrophyRushView::OpenHelpOnce() {
    TrophyRushActivityProxy* trophy = TrophyRushActivityProxy::Instance();
    if (!trophy || trophy->IsHelpPop()) return;
    OnHelpButton();
    trophy->SetHelpPop();
}

// Called for whichever window closes, so the name is compared first.
void TrophyRushView::OnWindowClosed(const std::string& typeName) {
    if (typeName == ProfileView::CLASS_NAME) OpenHelpOnce();
}

void TrophyRushView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void TrophyRushView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<TrophyRushHelpView>();
}

// The player can appear in three places at once: the list row, if it is shown, and the two pinned
// copies. Hidden copies are updated too, so they are right when a scroll brings them up.
void TrophyRushView::UpdateUserProfile() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return;
    for (TrophyRushPlayerItem* row : {ShownRow(mSelfIndex), selfTop.Get(), selfBottom.Get()}) {
        if (!row) continue;
        row->UpdateUserName(user->UserName());
        row->UpdateAvatarId(user->AvatarId());
        row->UpdateAvatarFrameId(user->AvatarFrameId());
        row->UpdateAvatarBadgeId(user->AvatarBadgeId());
    }
}

std::vector<std::string> TrophyRushViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::PROFILE_USERNAME_CHANGED,
            NotiName::PROFILE_AVATARID_CHANGED, NotiName::CLOSED_UI};
}

void TrophyRushViewMediator::HandleNotification(const engine::INotification& notification) {
    TrophyRushView* view = ViewAs<TrophyRushView>();
    // Notices that arrive while the window is inactive are ignored.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (name == NotiName::PROFILE_USERNAME_CHANGED || name == NotiName::PROFILE_AVATARID_CHANGED) {
        view->UpdateUserProfile();
    } else if (name == NotiName::CLOSED_UI) {
        // The pointer form of any_cast gives null for a body of another type, where the reference
        // form would throw.
        if (const auto* typeName = std::any_cast<std::string>(&notification.GetBody()))
            view->OnWindowClosed(*typeName);
    }
}

void TrophyRushViewMediator::OnRegister() {
    TrophyRushView* view = ViewAs<TrophyRushView>();
    if (!view) return;
    BindButton(view, view->btnClose.Get(), &TrophyRushView::OnCloseButton);
    BindButton(view, view->btnHelp.Get(), &TrophyRushView::OnHelpButton);
}

// ---- reward window ----

void TrophyRushRewardView::OnBind() {
    BindList();
    btnRewards = &Child<engine::Image>("uiRoot/btnRewards");
    txtSelfRanking = &Child<engine::FontText>("uiRoot/top/selfRanking/txtSelfRanking");
    selfRankingBox = &Child<engine::Image>("uiRoot/top/selfRanking/selfRankingBox");
}

// Unlike the ranking window, this one does not sort: the heading and the box use the ranking
// stored in the player's own entry. If the player is not listed, the heading shows "-" and the box
// is hidden.
void TrophyRushRewardView::OnOpen() {
    UIWindowBase::OnOpen();
    TrophyRushServerProxy* server = TrophyRushServerProxy::Instance();
    if (!server) return;
    // The closed round's ranks, as they stood at its end.
    mPlayers = server->GetPlayerList();
    UpdateTimer();
    const TrophyRushPlayer* me = FindMe(mPlayers, &mSelfIndex);
    if (engine::FontText* t = txtSelfRanking.Get()) t->SetText(me ? std::to_string(me->ranking) : "-");
    const Tab_TrophyRush* row = me ? TableManager::GetTrophyRushByID(me->ranking) : nullptr;
    if (engine::Image* box = selfRankingBox.Get()) {
        box->GetGameObject().SetActive(row != nullptr);
        if (row)
            box->SetSprite(AssetLoader::LoadSprite("ui_trophy_box_" + std::to_string(row->BoxType),
                                                   TrophyRushPlayerItem::ATLAS));
    }
    // Has to run before the pinned rows are set below, as it fills them itself with the list
    // position as the place.
    ShowList();
    // The pinned rows read the closed round's own ranks.
    if (me)
        for (TrophyRushPlayerItem* pinned : {selfTop.Get(), selfBottom.Get()})
            if (pinned) pinned->SetPlayer(*me, me->ranking, me->score);
}

// Reads the copied participants directly, since this window keeps no separate score map.
int32_t TrophyRushRewardView::ScoreOf(size_t index) const {
    return index < mPlayers.size() ? mPlayers[index].score : 0;
}

void TrophyRushRewardView::OnRewardsButton() {
    // Settling ends the sign-up; the player stays listed in the round, so a second press (the window
    // still closing, or opened again from the icon) must not pay the place again.
    if (TrophyRushActivityProxy* trophy = TrophyRushActivityProxy::Instance(); trophy && trophy->IsSignedUp())
        trophy->DoSettlement();
    // The window closes whether or not there was anything to settle.
    UIManager::Instance().CloseUIWindow(this, true);
}

void TrophyRushRewardViewMediator::OnRegister() {
    TrophyRushRewardView* view = ViewAs<TrophyRushRewardView>();
    if (view) BindButton(view, view->btnRewards.Get(), &TrophyRushRewardView::OnRewardsButton);
}

// ---- sign-up and help ----

namespace {
void CloseWindow(UIWindowBase* window) {
    UIManager::Instance().CloseUIWindow(window, true);
}
} // namespace

void TrophyRushSignUpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
}

// Both buttons do the same here: they close the window. Neither handler signs the player up.
void TrophyRushSignUpViewMediator::OnRegister() {
    TrophyRushSignUpView* view = ViewAs<TrophyRushSignUpView>();
    if (!view) return;
    const engine::WeakRef<TrophyRushSignUpView> ref(view);
    for (engine::Image* button : {view->btnClose.Get(), view->btnContinue.Get()})
        VantorelAPIExtension::BindClickWithSound(button, view->GetGameObject(), [ref] {
            if (TrophyRushSignUpView* v = ref.Get()) CloseWindow(v);
        });
}

void TrophyRushHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

// The close button is the only control wired; the weak reference covers a tap after the window is
// gone.
void TrophyRushHelpViewMediator::OnRegister() {
    TrophyRushHelpView* view = ViewAs<TrophyRushHelpView>();
    if (!view) return;
    const engine::WeakRef<TrophyRushHelpView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (TrophyRushHelpView* v = ref.Get()) CloseWindow(v);
    });
}

} // namespace merrowin
