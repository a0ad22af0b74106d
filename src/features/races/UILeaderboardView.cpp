/*
 * Draws the race leaderboard page with its weekly and all-time tabs, plus the reward, help and
 * lock windows and the gallery entry points. Selecting a tab pulls players from LeaderboardProxy
 * into a board view, which copies them and fills its rows through a recycling list callback. A
 * settled place from 1 to 3 takes a longer path: the well-done window opens, its collect step
 * shows ChapRewardUI, and the close notice of that window starts a delayed refill of the weekly
 * board. Callbacks hold weak references, so a press or timer that outlives its view does nothing.
 * The weekly bar must be updated after the weekly data, because filling the data resets the row
 * count the bar may extend.
 */
#include "features/races/UILeaderboardView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/LeaderboardServerProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace merrowin {
namespace {

// RowAt calls this on the row node the list hands out and fills the returned view at once, so the
// children have to be bound by the time it returns.
template <class V> V& Attach(engine::GameObject& node, const std::string& prefabPath) {
    return engine::UIView::AttachTo<V>(node, prefabPath);
}

// Accepts a reference to a node or to a component on it; a component is switched through the node
// that owns it. A dead reference is skipped, so callers needn't check first.
template <class C> void SetActive(const engine::WeakRef<C>& ref, bool active) {
    if (C* c = ref.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            c->SetActive(active);
        else
            c->GetGameObject().SetActive(active);
    }
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// The selected tab's label stands at full size and the other at 0.8; z stays 1 because the label
// is flat.
void SetLabelScale(const engine::WeakRef<engine::GameObject>& label, bool selected) {
    if (engine::GameObject* o = label.Get()) {
        const float s = selected ? 1.0f : 0.8f;
        o->GetTransform().SetLocalScale({s, s, 1.0f});
    }
}

// Without a UserProxy nobody counts as the player, so rows fall back to the plain look.
bool IsSelf(const LeaderboardPlayer& player) {
    const UserProxy* user = UserProxy::Instance();
    return user && player.userId == user->UserId();
}

// The baseline for the weekly "+n". With no board it is 0, which makes the whole score count as
// gain.
int32_t LastWeekly() {
    const LeaderboardProxy* board = LeaderboardProxy::Instance();
    return board ? board->LastWeeklyScore : 0;
}

int32_t LastTotal() {
    const LeaderboardProxy* board = LeaderboardProxy::Instance();
    return board ? board->LastTotalScore : 0;
}

// The place doubles as the table ID. A place without a row gives an empty list, which callers
// treat as no reward.
ItemList WeeklyRewards(int32_t place) {
    const Tab_WeeklyrushReward* row = TableManager::GetWeeklyrushRewardByID(place);
    return row ? StringTool::ParseItemList(row->Reward) : ItemList{};
}

// The raise is added in world units before projection, so its size on screen depends on the UI
// camera. With no camera the raw world x and y are sent as the screen point.
void SendBubble(engine::GameObject& anchor, float raise, ItemList items) {
    glm::vec3 world = anchor.GetTransform().Position();
    world.y += raise;
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                                            CommonBubbleItemsVo(std::move(items), screen, true, 2.0f));
}

// Ties a button to a member function of its owner. A missing owner or button is skipped silently,
// so a prefab lacking the node simply has no action there.
template <class W, class Fn>
void BindButton(W* owner, engine::Image* button, engine::GameObject& life, Fn press) {
    if (!owner || !button) return;
    // The closure keeps a weak reference instead of the raw pointer: a click that arrives after
    // the owner is gone is dropped.
    const engine::WeakRef<W> ref(owner);
    VantorelAPIExtension::BindClickWithSound(button, life, [ref, press] {
        if (W* w = ref.Get()) (w->*press)();
    });
}

} // namespace

// A macro because it has to expand inside a view's OnBind, where Child and the member looks are in
// scope. The initialisers follow the declaration order of LeaderboardLooks (avatar, avatarFrame,
// avatarBadge, txtName); reordering that struct means reordering these.
#define MERROWIN_BIND_LOOKS()                                                                                \
    looks = {&Child<engine::Image>("avatarBg/avatar"), &Child<engine::Image>("avatarBg/avatarFrame"),        \
             &Child<engine::Image>("avatarBg/avatarBadge"), &Child<engine::FontText>("txtName")}

// Restarts the effect from a known state each time, since the same text node is reused by recycled
// rows and repeated fills.
void ShowLeaderboardGain(engine::FontText* txtScoreFloat, bool isSelf, int32_t score, int32_t last) {
    if (!txtScoreFloat) return;
    engine::GameObject& node = txtScoreFloat->GetGameObject();
    // Tweens from an earlier fill are stopped first, on both targets: the move runs on the
    // transform and the fade on the text. A leftover one would fight the new values or fade a row
    // that now shows someone else.
    engine::Tweens::Kill(&node.GetTransform());
    engine::Tweens::Kill(txtScoreFloat);
    // With a score of 12 and a last score of 9 the text reads "+3"; with 12 and 12, or a lower
    // score, the node is hidden.
    const int32_t gain = score - last;
    node.SetActive(isSelf && gain > 0);
    if (!node.ActiveSelf()) return;
    txtScoreFloat->SetText("+" + std::to_string(gain));
    // An earlier fade may have left the alpha at 0 or stopped partway, so it is put back to opaque
    // before the next one.
    engine::Color color = txtScoreFloat->GetColor();
    color.a = 1.0f;
    txtScoreFloat->SetColor(color);
    engine::Transform& t = node.GetTransform();
    // Only y is reset, so the x and z set in the prefab survive. Without the reset each replay
    // would start where the last rise ended.
    glm::vec3 start = t.LocalPosition();
    start.y = 0.0f; // the height of the score text it sits on
    t.SetLocalPosition(start);
    engine::Tweens::LocalMoveY(t, start.y + 100.0f, 0.8f).SetEase(engine::Ease::Linear);
    // The rise lasts 0.8 s, while the fade waits 0.5 s and then takes 1 s, so the text stays
    // readable for most of the climb and is gone at 1.5 s. The node itself stays active until the
    // next call.
    engine::Tweens::Fade(*txtScoreFloat, 0.0f, 1.0f).SetDelay(0.5f);
}

// ---- shared looks ----

void LeaderboardLooks::Show(const LeaderboardPlayer& player, bool isSelf) {
    const UserProxy* user = UserProxy::Instance();
    const bool mine = isSelf && user;
    if (engine::Image* i = avatar.Get())
        i->SetSprite(AssetLoader::GetAvatarSprite(mine ? user->AvatarId() : player.avatarId));
    if (engine::Image* i = avatarFrame.Get())
        i->SetSprite(AssetLoader::GetAvatarFrameSprite(mine ? user->AvatarFrameId() : player.avatarFrameId));
    if (engine::Image* i = avatarBadge.Get())
        i->SetSprite(AssetLoader::GetAvatarBadgeSprite(mine ? user->AvatarBadgeId() : player.avatarBadgeId));
    SetText(txtName, mine ? user->UserName() : player.userName);
}

// ---- podium ----

void UIWeeklyRanking123::OnBind() {
    MERROWIN_BIND_LOOKS();
    txtScore = &Child<engine::FontText>("txtScore");
    txtScoreFloat = &Child<engine::FontText>("txtScore/txtScoreFloat");
    btnReward = &Child<engine::Image>("btnReward");
    selfSelected = &Child("selfSelected");
    BindButton(this, btnReward.Get(), GetGameObject(), &UIWeeklyRanking123::ShowRewardBubble);
}

// player may be null for an unfilled place and is only read during the call. The place is stored
// before that check, so the reward button can still show what an empty place would pay.
void UIWeeklyRanking123::SetData(const LeaderboardPlayer* player, int32_t rankIndex) {
    mRankIndex = rankIndex;
    // A week of fewer than three leaves the place empty.
    SetActive(looks.avatar, player != nullptr);
    SetActive(looks.txtName, player != nullptr);
    SetActive(txtScore, player != nullptr);
    const bool self = player && IsSelf(*player);
    SetActive(selfSelected, self);
    if (!player) return;
    looks.Show(*player, self);
    SetText(txtScore, I18N::T("UI_LEADERBOARD_WEEKLYRUSH_SCORE") + ": " + std::to_string(player->score));
    // The gain runs last, once the score node it hangs from is active.
    ShowLeaderboardGain(txtScoreFloat.Get(), self, player->score, LastWeekly());
}

// Rewards are looked up at the press from the stored place, so SetData must have run for the
// bubble to show the right ones.
void UIWeeklyRanking123::ShowRewardBubble() {
    if (engine::Image* button = btnReward.Get())
        SendBubble(button->GetGameObject(), 0.25f, WeeklyRewards(mRankIndex));
}

// ---- weekly row ----

void UILeaderboardRankItem::OnBind() {
    MERROWIN_BIND_LOOKS();
    for (size_t i = 0; i < rank.size(); ++i)
        rank[i] = &Child("rank" + std::to_string(i + 1));
    txtRank = &Child<engine::FontText>("txtRank");
    txtScore = &Child<engine::FontText>("scoreBg/txtScore");
    txtScoreFloat = &Child<engine::FontText>("scoreBg/txtScore/txtScoreFloat");
    selfRankBg = &Child("selfRankBg");
}

void UILeaderboardRankItem::SetData(const LeaderboardPlayer& player, bool isWeek) {
    (void)isWeek;
    // Medals are compared with the place counted from 1: place 2 lights rank[1] alone, and place 4
    // or lower down lights none and shows the number instead. Each one is set both ways because a
    // recycled row keeps its former state.
    for (size_t i = 0; i < rank.size(); ++i)
        SetActive(rank[i], player.ranking == static_cast<int32_t>(i) + 1);
    SetActive(txtRank, player.ranking >= 4);
    SetText(txtRank, std::to_string(player.ranking));
    SetText(txtScore, std::to_string(player.score));
    const bool self = IsSelf(player);
    looks.Show(player, self);
    SetActive(selfRankBg, self);
    ShowLeaderboardGain(txtScoreFloat.Get(), self, player.score, LastWeekly());
}

// ---- all-time row ----

void UILeaderboardTotalRankItem::OnBind() {
    MERROWIN_BIND_LOOKS();
    for (size_t i = 0; i < rankFlag.size(); ++i)
        rankFlag[i] = &Child("rank" + std::to_string(i + 1) + "Flag");
    for (size_t i = 0; i < rankItemBg.size(); ++i) {
        rankItemBg[i] = &Child("rankItemBg" + std::to_string(i + 1));
        scoreBg[i] = &Child("scoreBg" + std::to_string(i + 1));
    }
    selfRankBg = &Child("selfRankBg");
    selfScoreBg = &Child("selfScoreBg");
    txtRank = &Child<engine::FontText>("txtRank");
    txtScore = &Child<engine::FontText>("txtScore");
    txtScoreFloat = &Child<engine::FontText>("txtScore/txtScoreFloat");
}

// Sets each switchable part on or off instead of only turning things on, since the node may have
// shown another place, or the player, before. The pinned row of the all-time board is filled by
// this method too.
void UILeaderboardTotalRankItem::SetData(const LeaderboardPlayer& player, bool isWeek) {
    (void)isWeek;
    const int32_t place = player.ranking;
    const bool self = IsSelf(player);
    for (size_t i = 0; i < rankFlag.size(); ++i)
        SetActive(rankFlag[i], place == static_cast<int32_t>(i) + 1);
    SetActive(txtRank, place >= 4);
    // Backgrounds by place for the others; the player's own instead.
    const size_t bg = static_cast<size_t>(std::clamp(place, 1, 4) - 1);
    for (size_t i = 0; i < rankItemBg.size(); ++i) {
        SetActive(rankItemBg[i], !self && i == bg);
        SetActive(scoreBg[i], !self && i == bg);
    }
    SetActive(selfRankBg, self);
    SetActive(selfScoreBg, self);
    looks.Show(player, self);
    // Measured against the all-time baseline, not the weekly one that the other row type uses.
    ShowLeaderboardGain(txtScoreFloat.Get(), self, player.score, LastTotal());
    SetText(txtScore, std::to_string(player.score));
    SetText(txtRank, std::to_string(place));
}

// Has to follow SetData, which writes the exact place into the same text and hides it for places 1
// to 3.
void UILeaderboardTotalRankItem::ForceSelfRankShow(int32_t rank) {
    SetActive(txtRank, true);
    SetText(txtRank, std::to_string(rank) + "+");
}

// ---- loading ----

void UIWeeklyLoading::OnBind() {
    searchGrass = &Child("searchGrass");
    centerPoint = &Child("centerPoint");
}

// Moves the marker along a circle around centerPoint without turning the marker itself. Nothing is
// computed while the view is hidden, so the circling resumes where it stopped.
void UIWeeklyLoading::Update() {
    engine::GameObject* marker = searchGrass.Get();
    engine::GameObject* centre = centerPoint.Get();
    if (!marker || !centre || !GetGameObject().ActiveInHierarchy()) return;
    // Scaled by the frame time, so the pace doesn't depend on the frame rate: 45 degrees a second
    // is a full turn in 8 seconds, or 0.9 degrees in a 0.02 s frame.
    const float step = glm::radians(speed * engine::Engine::Current().GetTime().DeltaTime());
    const glm::vec3 c = centre->GetTransform().LocalPosition();
    // Both nodes are direct children of this view, so their local positions can be subtracted to
    // get the arm from centre to marker.
    const glm::vec3 p = marker->GetTransform().LocalPosition() - c;
    // The negative angle about z makes the marker run clockwise.
    const glm::vec3 turned = glm::angleAxis(-step, glm::vec3(0.0f, 0.0f, 1.0f)) * p;
    marker->GetTransform().SetLocalPosition(c + turned);
}

// ---- weekly board ----

void UILeaderboardWeekly::OnBind() {
    for (size_t i = 0; i < rank123.size(); ++i) {
        const std::string path = "podium/rank" + std::to_string(i + 1);
        // The podium places are nodes inside this prefab, so each gets a path made of the parent
        // prefab's path, a colon and its own node path.
        rank123[i] = &Attach<UIWeeklyRanking123>(Child(path), PrefabPath() + ":" + path);
    }
    btnTip = &Child<engine::Image>("btnTip");
    listView = &Child<engine::LoopListView>("listView");
    settlementObj = &Child("settlementObj");
    btnSettlement = &Child<engine::Image>("settlementObj/btnSettlement");
    txtSettlement = &Child<engine::FontText>("settlementObj/btnSettlement/txtSettlement");
    loading = &Attach<UIWeeklyLoading>(Child("loading"), PrefabPath() + ":loading");
}

// Refills the podium and the list from a fresh copy of the players, then scrolls to the player. It
// also cancels the blank row and the loading marker, so a caller that wants the settlement bar has
// to call UpdateSettlement afterwards.
void UILeaderboardWeekly::SetData(const std::vector<LeaderboardPlayer>& players) {
    // The list asks for rows later, while scrolling, so the players are kept here and RowAt never
    // depends on the caller's vector.
    mPlayers = players;
    engine::LoopListView* list = listView.Get();
    if (!list) return;
    // The first three stand on the podium and not in the list: 10 players give 7 rows, and 2
    // players give 0 rather than a negative count.
    const int count = std::max(static_cast<int>(mPlayers.size()) - 3, 0);
    // The list takes its callback once; later fills only change the count.
    if (!mInitilized) {
        const engine::WeakRef<UILeaderboardWeekly> self(this);
        list->InitListView(count, [self](engine::LoopListView& loop, int index) -> engine::GameObject* {
            UILeaderboardWeekly* weekly = self.Get();
            return weekly ? weekly->RowAt(loop, index) : nullptr;
        });
    } else {
        list->SetListItemCount(count, false);
    }
    mEmptyFill = false;
    for (size_t i = 0; i < rank123.size(); ++i)
        if (UIWeeklyRanking123* place = rank123[i].Get())
            place->SetData(i < mPlayers.size() ? &mPlayers[i] : nullptr, static_cast<int32_t>(i) + 1);
    LeaderboardProxy* board = LeaderboardProxy::Instance();
    // A place counted from 1, or -1 without a board; the version picks which week is asked for.
    const int32_t p = board ? board->GetWeeklySelfIndex(board->WeeklyVo().version) : -1;
    // Row 0 is place 4, so p - 5 puts the row just above the player at the top: place 7 scrolls to
    // row 2, which is place 6. Places 4 and 5 stay at the start, and podium places need no
    // scrolling.
    if (p > 3) list->MovePanelToItemIndex(p < 6 ? 0 : p - 5);
    // Comes after the podium was filled, because the gain there is measured against
    // LastWeeklyScore.
    if (board) board->FetchWeeklyLastScore();
    ShowLoading(false);
    // The help opens by itself on the first fill only, and just when helpPop isn't set. The flag
    // is then saved with the user data so that it holds for later sessions.
    if (!mInitilized && board && !board->WeeklyVo().helpPop) {
        UIManager::Instance().OpenUIWindow<UILeaderboardHelpView>();
        board->WeeklyVo().helpPop = true;
        if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
    }
    // Set at the end and not beside InitListView, because the help check above still needs to know
    // that this was the first fill.
    mInitilized = true;
}

// Builds the row for a list index, with null meaning no row. Index 0 is mPlayers[3], so a list of
// 7 rows covers players 3 to 9.
engine::GameObject* UILeaderboardWeekly::RowAt(engine::LoopListView& list, int index) {
    const int count = list.ItemCount();
    if (index < 0 || index > count - 1) return nullptr;
    // One past the last player's row. The normal count never reaches this index; it is asked for
    // only after UpdateSettlement has lengthened the list by one, and then yields the blank
    // template.
    if (index == static_cast<int>(mPlayers.size()) - 3)
        return mEmptyFill ? &list.NewListViewItem(EMPTY_TEMPLATE) : nullptr;
    const size_t at = static_cast<size_t>(index) + 3;
    if (at >= mPlayers.size()) return nullptr;
    engine::GameObject& row = list.NewListViewItem(ROW_TEMPLATE);
    Attach<UILeaderboardRankItem>(row, UILeaderboardRankItem::PREFAB_PATH).SetData(mPlayers[at], true);
    return &row;
}

// Moves the lower edge of the list alone; the left, right and top edges keep their offsets.
void UILeaderboardWeekly::SetListBottom(float offset) {
    engine::LoopListView* list = listView.Get();
    engine::RectTransform* rect =
        list ? engine::RectTransform::Of(list->GetGameObject().GetTransform()) : nullptr;
    if (rect) rect->SetOffsets({rect->OffsetMin().x, offset}, rect->OffsetMax());
}

// Shows or hides the settlement bar and fits the list above it. Expects SetData to have run just
// before, as it relies on the current mPlayers and on mEmptyFill being false.
void UILeaderboardWeekly::UpdateSettlement(bool need) {
    SetActive(settlementObj, need);
    if (!need) {
        SetListBottom(0.0f);
        return;
    }
    engine::LoopListView* list = listView.Get();
    const engine::RectTransform* bar =
        settlementObj ? engine::RectTransform::Of(settlementObj->GetTransform()) : nullptr;
    // The list ends where the bar begins, taking the bar's own height from the prefab.
    SetListBottom(bar ? bar->SizeDelta().y : 0.0f);
    LeaderboardProxy* board = LeaderboardProxy::Instance();
    const int32_t p = board ? board->GetWeeklySelfIndex(board->WeeklyVo().version) : -1;
    // Places 1 to 3 have a reward to claim; any other place, including -1 for none, gets the
    // continue label. This is the same split OnSettlementButton makes.
    if (p >= 1 && p < 4) {
        SetText(txtSettlement, I18N::T("UI_COMMON_CLAIM"));
        return;
    }
    SetText(txtSettlement, I18N::T("UI_COMMON_CONTINUE"));
    if (p == 10 && list) {
        // The last of ten would sit behind the bar: one blank row more, scrolled to show the player.
        mEmptyFill = true;
        // With ten players the normal count is 7; size - 2 makes it 8, and the new index 7 equals
        // size - 3, which RowAt answers with the blank row. mEmptyFill must already be true when
        // the list asks for it.
        list->SetListItemCount(static_cast<int>(mPlayers.size()) - 2, false);
        list->RefreshAllShownItem();
        list->MovePanelToItemIndex(7);
    }
}

void UILeaderboardWeekly::ShowLoading(bool shown) {
    SetActive(loading, shown);
}

// ---- all-time board ----

void UILeaderboardTotal::OnBind() {
    listView = &Child<engine::LoopListView>("listView");
    selfRankItem =
        &Attach<UILeaderboardTotalRankItem>(Child("selfRankItem"), UILeaderboardTotalRankItem::PREFAB_PATH);
}

// Shows at most MAX_TOTAL_SHOW rows. A player placed further down gets the pinned row under the
// list; otherwise the list scrolls to them.
void UILeaderboardTotal::SetData(const std::vector<LeaderboardPlayer>& players) {
    mPlayers = players;
    engine::LoopListView* list = listView.Get();
    if (!list) return;
    const int count = std::min(MAX_TOTAL_SHOW, static_cast<int32_t>(mPlayers.size()));
    if (!mInitilized) {
        const engine::WeakRef<UILeaderboardTotal> self(this);
        list->InitListView(count, [self](engine::LoopListView& loop, int index) -> engine::GameObject* {
            UILeaderboardTotal* total = self.Get();
            return total ? total->RowAt(loop, index) : nullptr;
        });
        mInitilized = true;
    } else {
        list->SetListItemCount(count, false);
        // Changing the count alone doesn't say that the rows in view have new contents, so they
        // are asked to rebuild.
        list->RefreshAllShownItem();
    }
    LeaderboardProxy* board = LeaderboardProxy::Instance();
    const LeaderboardPlayer* me = board ? board->GetTotalSelf() : nullptr;
    float bottom = 20.0f;
    if (me && me->ranking > MAX_TOTAL_SHOW) {
        if (UILeaderboardTotalRankItem* pinned = selfRankItem.Get()) {
            pinned->GetGameObject().SetActive(true);
            pinned->SetData(*me, false);
            // After SetData on purpose, to replace the exact place: a player at 250 reads "100+".
            pinned->ForceSelfRankShow(MAX_TOTAL_SHOW);
        }
        // Leaves space beneath the list for the pinned row; without that row the margin is only
        // 20.
        bottom = 185.0f;
    } else {
        SetActive(selfRankItem, false);
        // Keeps some rows above the player in view: place 20 scrolls to index 15, which is the
        // sixteenth row. The first five places, and a player with no entry, stay at the top.
        list->MovePanelToItemIndex(std::max((me ? me->ranking : 0) - 5, 0));
    }
    if (engine::RectTransform* rect = engine::RectTransform::Of(list->GetGameObject().GetTransform()))
        rect->SetOffsets({rect->OffsetMin().x, bottom}, rect->OffsetMax());
    // Called once the pinned row has been compared with LastTotalScore, so the gain is taken
    // against the earlier baseline.
    if (board) board->FetchTotalLastScore();
}

engine::GameObject* UILeaderboardTotal::RowAt(engine::LoopListView& list, int index) {
    if (index < 0 || index >= list.ItemCount() || index >= static_cast<int>(mPlayers.size())) return nullptr;
    // The first three rows have templates of their own, chosen by list position: index 0 takes the
    // name ending in _1, and index 3 onward the shared one. The same row class is attached to all
    // of them.
    const std::string name =
        index < 3 ? "prefab_leaderboard_item_" + std::to_string(index + 1) : "prefab_leaderboard_item";
    engine::GameObject& row = list.NewListViewItem(name);
    Attach<UILeaderboardTotalRankItem>(row, UILeaderboardTotalRankItem::PREFAB_PATH)
        .SetData(mPlayers[static_cast<size_t>(index)], false);
    return &row;
}

// ---- the page ----

void UILeaderboardTabsWindow::BindTabs(const std::string& prefabPath) {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    tabWeekly = &Attach<UITabNavigation>(Child("uiRoot/top/tabs/tabWeekly"), prefabPath + ":tabWeekly");
    tabTotal = &Attach<UITabNavigation>(Child("uiRoot/top/tabs/tabTotal"), prefabPath + ":tabTotal");
    weeklyTxtTransform = &Child("uiRoot/top/tabs/tabWeekly/txt");
    totalTxtTransform = &Child("uiRoot/top/tabs/tabTotal/txt");
}

// The numbers given here are what Select takes throughout: 0 is weekly, 1 is all-time. BindTabs
// must have run before, or the group receives null tabs.
void UILeaderboardTabsWindow::OnInit() {
    UIWindowBase::OnInit();
    tabNavigationGroup.Add(0, tabWeekly.Get());
    tabNavigationGroup.Add(1, tabTotal.Get());
}

void UILeaderboardView::OnBind() {
    BindTabs(PREFAB_PATH);
    timerObj = &Child("uiRoot/top/timerObj");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timerObj/txtTimer");
    leaderboardWeekly =
        &Attach<UILeaderboardWeekly>(Child("uiRoot/weekly"), std::string(PREFAB_PATH) + ":weekly");
    leaderboardTotal =
        &Attach<UILeaderboardTotal>(Child("uiRoot/total"), std::string(PREFAB_PATH) + ":total");
    weeklyLock = &Child("uiRoot/weeklyLock");
}

// Lowers the top edge of the header on notched screens and leaves its bottom edge alone. The shift
// is relative to the current offset, so each further call would lower it again.
void UILeaderboardView::NotchScreenAdpater() {
    const CustomParam* param = CustomParam::Instance();
    if (!param || !param->isNotchScreen) return;
    if (engine::RectTransform* rect = engine::RectTransform::Of(Child("uiRoot/top").GetTransform()))
        rect->SetOffsets(rect->OffsetMin(),
                         rect->OffsetMax() -
                             glm::vec2(0.0f, static_cast<float>(ConstDefine::NOTCH_SCR_TOP_SHIFT)));
}

// Requests the board data first, then hooks the tab handlers, and only then selects a tab, since
// it is the handlers that show and fill the boards.
void UILeaderboardView::OnOpen() {
    UIWindowBase::OnOpen();
    if (LeaderboardProxy* board = LeaderboardProxy::Instance()) board->RequestLeaderboardInfo();
    const engine::WeakRef<UILeaderboardView> self(this);
    if (UITabNavigation* tab = tabWeekly.Get())
        tab->OnSelected = [self](bool selected) {
            if (UILeaderboardView* v = self.Get()) v->OnWeeklySelected(selected);
        };
    if (UITabNavigation* tab = tabTotal.Get())
        tab->OnSelected = [self](bool selected) {
            if (UILeaderboardView* v = self.Get()) v->OnTotalSelected(selected);
        };
    const bool unlocked = UnlockHelper::IsLeaderboardUnlocked();
    // A player below the unlock level lands on the all-time tab, as the weekly one would show just
    // its lock. The timer belongs to the weekly race and is hidden along with it.
    tabNavigationGroup.Select(unlocked ? 0 : 1);
    // Filled at once, so the prefab's text isn't seen until the next one-second notice.
    if (unlocked) UpdateTimer();
    SetActive(timerObj, unlocked);
}

// A page closed during a refresh must give touch back; the pending timer is dropped here too.
void UILeaderboardView::OnClose() {
    EndRefresh();
    UIWindowBase::OnClose();
}

void UILeaderboardView::UpdateTimer() {
    const LeaderboardProxy* board = LeaderboardProxy::Instance();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(board ? board->GetWeeklyRemainingSeconds() : 0));
}

// Runs for both selecting and deselecting. While locked, the weekly board stays hidden and the
// lock follows the tab; once unlocked the lock is off and the board is refilled at each selection.
void UILeaderboardView::OnWeeklySelected(bool selected) {
    SetLabelScale(weeklyTxtTransform, selected);
    if (!UnlockHelper::IsLeaderboardUnlocked()) {
        SetActive(weeklyLock, selected);
        SetActive(leaderboardWeekly, false);
        return;
    }
    SetActive(weeklyLock, false);
    SetActive(leaderboardWeekly, selected);
    if (selected) FillWeekly();
}

void UILeaderboardView::OnTotalSelected(bool selected) {
    SetLabelScale(totalTxtTransform, selected);
    SetActive(leaderboardTotal, selected);
    const LeaderboardProxy* board = LeaderboardProxy::Instance();
    if (selected && board)
        if (UILeaderboardTotal* total = leaderboardTotal.Get()) total->SetData(board->GetTotalPlayers());
}

// The order matters: SetData resets the list length and the blank row, and UpdateSettlement then
// adds them back where needed.
void UILeaderboardView::FillWeekly() {
    const LeaderboardProxy* board = LeaderboardProxy::Instance();
    UILeaderboardWeekly* weekly = leaderboardWeekly.Get();
    if (!board || !weekly) return;
    weekly->SetData(board->GetWeeklyPlayers());
    weekly->UpdateSettlement(board->IsNeedSettlement());
}

void UILeaderboardView::OnTipButton() {
    UIManager::Instance().OpenUIWindow<UILeaderboardHelpView>();
}

// Settles last week's result. Places 1 to 3 go through the reward window and refresh after it
// closes; other places have nothing to collect, so the board refills straight away.
void UILeaderboardView::OnSettlementButton() {
    LeaderboardProxy* board = LeaderboardProxy::Instance();
    if (!board || !board->IsNeedSettlement()) return;
    // Read before settling, so that the place belongs to the week being settled.
    const int32_t p = board->GetWeeklySelfIndex(board->WeeklyVo().version);
    board->SettlementLastWeekRewards();
    if (p >= 1 && p < 4) {
        // Raised before the reward window opens; the mediator clears it when ChapRewardUI reports
        // its close.
        mNeedRefreshWeekly = true;
        if (auto* wellDone = UIManager::Instance().OpenUIWindow<UILeaderboardWellDoneView>())
            wellDone->Refresh({p});
    } else {
        FillWeekly();
    }
    SendNotification(NotiName::UPDATE_CHROME_RED_POINT);
}

void UILeaderboardView::RefreshWeekly() {
    // A second call during the wait is dropped, which keeps one LockTouch matched by one
    // UnlockTouch.
    if (mRefreshing) return;
    mRefreshing = true;
    UIManager::Instance().LockTouch();
    if (UILeaderboardWeekly* weekly = leaderboardWeekly.Get()) weekly->ShowLoading(true);
    const float wait = CommonUtils::GetEngineRandom(MIN_REFRESH_SECONDS, MAX_REFRESH_SECONDS);
    const engine::WeakRef<UILeaderboardView> self(this);
    mRefresh = CommonUtils::DelayExec(wait, [self] {
        UILeaderboardView* view = self.Get();
        if (!view) return;
        // Touch is released before the refill, and the refill hides the loading marker through
        // SetData.
        view->EndRefresh();
        view->FillWeekly();
    });
}

// May be called at any time, even with no refresh running: the flag makes sure touch is unlocked
// only when RefreshWeekly locked it.
void UILeaderboardView::EndRefresh() {
    mRefresh.Dispose();
    if (!mRefreshing) return;
    mRefreshing = false;
    UIManager::Instance().UnlockTouch();
}

std::vector<std::string> UILeaderboardViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::LEADERBOARD_NEW_WEEKLY_START, NotiName::CLOSED_UI};
}

// Notices are ignored while the page is hidden, so the timer text and the boards are touched only
// when on screen.
void UILeaderboardViewMediator::HandleNotification(const engine::INotification& notification) {
    UILeaderboardView* view = ViewAs<UILeaderboardView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::ONE_SECOND_INTERVAL) {
        if (UnlockHelper::IsLeaderboardUnlocked()) view->UpdateTimer();
    } else if (name == NotiName::LEADERBOARD_NEW_WEEKLY_START) {
        view->FillWeekly();
    } else if (name == NotiName::CLOSED_UI) {
        // The pointer form of any_cast gives null when the body holds no string, so other bodies
        // are passed over without an exception. The name check keeps the close of unrelated
        // windows from using up the pending refresh.
        const auto* typeName = std::any_cast<std::string>(&notification.GetBody());
        if (typeName && *typeName == ChapRewardUI::CLASS_NAME && view->mNeedRefreshWeekly) {
            view->mNeedRefreshWeekly = false;
            view->RefreshWeekly();
        }
    }
}

// The buttons lie in the weekly board but their actions are on the page, which can reach the
// proxy, the windows and the refresh state.
void UILeaderboardViewMediator::OnRegister() {
    UILeaderboardView* view = ViewAs<UILeaderboardView>();
    if (!view) return;
    if (UILeaderboardWeekly* weekly = view->leaderboardWeekly.Get()) {
        BindButton(view, weekly->btnTip.Get(), view->GetGameObject(), &UILeaderboardView::OnTipButton);
        BindButton(view, weekly->btnSettlement.Get(), view->GetGameObject(),
                   &UILeaderboardView::OnSettlementButton);
    }
}

// ---- well done ----

void UILeaderboardWellDoneView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    for (size_t i = 0; i < rankObj.size(); ++i)
        rankObj[i] = &Child("uiRoot/rank" + std::to_string(i + 1) + "Obj");
    btnCollect = &Child<engine::Image>("uiRoot/btnCollect");
    engine::GameObject& row = Child("uiRoot/items");
    // The number of reward slots comes from the prefab, so SetRank has to cope with fewer or more
    // slots than rewards.
    for (size_t i = 0; i < row.GetTransform().ChildCount(); ++i)
        if (engine::Transform* child = row.GetTransform().GetChild(i))
            items.emplace_back(&Attach<CommonItem1>(child->GetGameObject(), CommonItem1::PREFAB_PATH));
}

// Missing arguments, or a first one that isn't an int32_t, leave the window as it was.
void UILeaderboardWellDoneView::OnRefresh(const UIArgs& args) {
    if (!args.empty())
        if (const auto* place = std::any_cast<int32_t>(&args[0])) SetRank(*place);
}

// Prepares the window for a place and clears mCollected, so a reused window can be collected
// again. Expects 1 to 3; no rank picture shows for another value.
void UILeaderboardWellDoneView::SetRank(int32_t rankIndex) {
    RankIndex = rankIndex;
    mCollected = false;
    for (size_t i = 0; i < rankObj.size(); ++i)
        SetActive(rankObj[i], rankIndex == static_cast<int32_t>(i) + 1);
    const ItemList rewards = WeeklyRewards(rankIndex);
    // Fewer rewards are drawn larger to fill the row: one at 1.5, two at 1.3, three or more at
    // normal size.
    const float scale = rewards.size() == 1 ? 1.5f : rewards.size() == 2 ? 1.3f : 1.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        CommonItem1* item = items[i].Get();
        if (!item) continue;
        item->GetGameObject().SetActive(i < rewards.size());
        // Spare slots are hidden above and must not go on to index past the end of rewards.
        if (i >= rewards.size()) continue;
        item->SetData(rewards[i], "");
        item->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

// Reached from both the button and the back key, so mCollected lets only the first through and the
// reward is shown once. The full list is looked up again from RankIndex, so rewards beyond the
// visible slots are included.
void UILeaderboardWellDoneView::OnCollectButton() {
    if (mCollected) return;
    mCollected = true;
    RewardDataWrapper reward(WeeklyRewards(RankIndex), false);
    reward.isHaveExtra = true;
    ChapRewardUI::Show(std::move(reward), REWARD_POS);
    UIManager::Instance().CloseUIWindow(this, true);
}

void UILeaderboardWellDoneViewMediator::OnRegister() {
    UILeaderboardWellDoneView* view = ViewAs<UILeaderboardWellDoneView>();
    if (view)
        BindButton(view, view->btnCollect.Get(), view->GetGameObject(),
                   &UILeaderboardWellDoneView::OnCollectButton);
}

// ---- help ----

void UILeaderboardHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

namespace {
void CloseHelp(UILeaderboardHelpView* view) {
    UIManager::Instance().CloseUIWindow(view, true);
}
} // namespace

void UILeaderboardHelpViewMediator::OnRegister() {
    UILeaderboardHelpView* view = ViewAs<UILeaderboardHelpView>();
    if (!view) return;
    const engine::WeakRef<UILeaderboardHelpView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (UILeaderboardHelpView* v = ref.Get()) CloseHelp(v);
    });
}

// ---- lock ----

void UILeaderboardLockView::OnBind() {
    BindTabs(PREFAB_PATH);
}

// The tabs here only resize their labels; no board is filled. As on the page, handlers are set
// before the first selection.
void UILeaderboardLockView::OnOpen() {
    UIWindowBase::OnOpen();
    const engine::WeakRef<UILeaderboardLockView> self(this);
    // Builds one handler per tab from a pointer to the label member. The label is looked up
    // through the weak window reference at each call, so nothing dangles once the window is gone.
    const auto scaleOf = [self](engine::WeakRef<engine::GameObject> UILeaderboardLockView::*label) {
        return [self, label](bool selected) {
            if (UILeaderboardLockView* v = self.Get()) SetLabelScale(v->*label, selected);
        };
    };
    if (UITabNavigation* tab = tabWeekly.Get())
        tab->OnSelected = scaleOf(&UILeaderboardLockView::weeklyTxtTransform);
    if (UITabNavigation* tab = tabTotal.Get())
        tab->OnSelected = scaleOf(&UILeaderboardLockView::totalTxtTransform);
    tabNavigationGroup.Select(0);
}

std::vector<std::string> UILeaderboardLockViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

} // namespace merrowin

namespace merrowin {

// view must really be a UILeaderboardView, as the cast below isn't checked, and args must be a
// JSON object for value() to work. Without the user or board proxy nothing is shown.
void LeaderboardGallery::ShowPage(engine::UIView& view, const nlohmann::json& args) {
    UserProxy* user = UserProxy::Instance();
    LeaderboardProxy* board = LeaderboardProxy::Instance();
    if (!user || !board) return;
    // The gallery's fresh player is below the boards' level: lift it there, as play would.
    const int32_t unlock = UnlockHelper::GetLeaderboardUnlockLevel();
    if (!UnlockHelper::IsLeaderboardUnlocked() && unlock > 0) {
        // Level first, then the server tick, then the request, so that both of the later steps
        // already see an unlocked player.
        user->SetCurLevel(unlock);
        if (auto* server = LeaderboardServerProxy::Instance()) server->Tick();
        board->RequestLeaderboardInfo();
    }
    // Set before OnOpen, whose first weekly fill would otherwise open the help window over the
    // page.
    board->WeeklyVo().helpPop = true;
    // Submitted before the page opens, so the first fill can include the score.
    board->SubmitWeeklyScore(args.value("score", 3));
    auto& page = static_cast<UILeaderboardView&>(view);
    page.OnOpen();
    // OnOpen has already chosen a tab, so the all-time one is selected on top of it; any other
    // value keeps that choice.
    if (args.value("tab", 0) == 1) page.tabNavigationGroup.Select(1);
}

// Goes straight to SetRank with the place forced into range: 0 becomes 1 and 7 becomes 3.
void LeaderboardGallery::ShowWellDone(engine::UIView& view, const nlohmann::json& args) {
    static_cast<UILeaderboardWellDoneView&>(view).SetRank(std::clamp(args.value("place", 1), 1, 3));
}

} // namespace merrowin
