/*
 * Shows a reward pop-up that credits a record of items, lays them out, offers a video for more,
 * and flies the items to their counters on collect. OnRefresh stores the record in mData, picks
 * the offer, fills the widgets and credits the record unless it was granted already. An offer is
 * tracked by mOfferShown and mPendingVideo, and a video result from the mediator counts only while
 * both match it. SetRewardShow fills mFlyCoins and mFlyItems, which CoinFly and ItemFly use later.
 * Their end leads to CloseStep, and ExitAnim then runs the close callback.
 */
#include "ui/framework/ChapRewardUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/events/UICollectionCardPackView.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/PoolManager.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "services/GameLogManager.h"
#include "services/GameVibration.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/FlyingCoin.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace merrowin {
namespace {

using Positions = std::array<glm::vec2, ChapRewardUI::WIDGET_COUNT>;

// Rows of two, three and four across.
constexpr float TWO_LEFT = -153, TWO_RIGHT = 146;
constexpr float THREE_LEFT = -290, THREE_MID = 0, THREE_RIGHT = 285;

// Row n holds the positions for n + 1 items. Slots past the last item stay at (0, 0);
// SetRewardShow hides their widgets.
const std::array<Positions, ChapRewardUI::WIDGET_COUNT>& Layouts() {
    static const std::array<Positions, ChapRewardUI::WIDGET_COUNT> layouts = [] {
        std::array<Positions, ChapRewardUI::WIDGET_COUNT> l{};
        l[0] = {{{0, 218}}};
        l[1] = {{{TWO_LEFT, 210}, {TWO_RIGHT, 210}}};
        l[2] = {{{0, 517}, {TWO_LEFT, 126}, {TWO_RIGHT, 126}}};
        l[3] = {{{0, 517}, {THREE_LEFT, 126}, {THREE_MID, 126}, {THREE_RIGHT, 126}}};
        l[4] = {{{0, 605}, {TWO_LEFT, 328}, {TWO_RIGHT, 328}, {TWO_LEFT, 43}, {TWO_RIGHT, 43}}};
        l[5] = {{{0, 605},
                 {THREE_LEFT, 328},
                 {THREE_MID, 328},
                 {THREE_RIGHT, 328},
                 {TWO_LEFT, 43},
                 {TWO_RIGHT, 43}}};
        l[6] = {{{0, 605},
                 {THREE_LEFT, 328},
                 {THREE_MID, 328},
                 {THREE_RIGHT, 328},
                 {THREE_LEFT, 43},
                 {THREE_MID, 43},
                 {THREE_RIGHT, 43}}};
        // Eight to eleven items share the first seven positions. Only the bottom row at y -132
        // changes, from one centred widget to two, three and four.
        const Positions eight = {{{0, 710},
                                  {THREE_LEFT, 433},
                                  {THREE_MID, 433},
                                  {THREE_RIGHT, 433},
                                  {THREE_LEFT, 148},
                                  {THREE_MID, 148},
                                  {THREE_RIGHT, 148},
                                  {0, -132}}};
        l[7] = eight;
        l[8] = eight;
        l[8][7] = {TWO_LEFT, -132};
        l[8][8] = {TWO_RIGHT, -132};
        l[9] = eight;
        l[9][7] = {THREE_LEFT, -132};
        l[9][8] = {THREE_MID, -132};
        l[9][9] = {THREE_RIGHT, -132};
        l[10] = eight;
        l[10][7] = {-360, -132};
        l[10][8] = {-120, -132};
        l[10][9] = {120, -132};
        l[10][10] = {360, -132};
        // Twelve items stand as 1 + 3 + 4 + 4, so the third row also goes to four across and the
        // shared layout no longer fits.
        l[11] = {{{0, 710},
                  {THREE_LEFT, 433},
                  {THREE_MID, 433},
                  {THREE_RIGHT, 433},
                  {-360, 148},
                  {-120, 148},
                  {120, 148},
                  {360, 148},
                  {-360, -132},
                  {-120, -132},
                  {120, -132},
                  {360, -132}}};
        return l;
    }();
    return layouts;
}

// Returns a reference, so the fallback has to be static: without a CustomParam instance the caller
// still gets an object that outlives the call.
const AnimationParam& FadeParam() {
    static const AnimationParam none{};
    const CustomParam* param = CustomParam::Instance();
    return param ? param->windowFadeToParam : none;
}
const AnimationParam& ComeoutParam() {
    static const AnimationParam none{};
    const CustomParam* param = CustomParam::Instance();
    return param ? param->rewardComeoutAnimParam : none;
}

// Gives -1 for an id without a row, which is also the answer for every id before the tables are
// loaded.
int32_t KindOf(int32_t itemId) {
    const Tab_Item* row = TableManager::GetItemByID(itemId);
    return row ? row->ItemType : -1;
}
bool IsKind(int32_t kind, ItemType type) {
    return kind == static_cast<int32_t>(type);
}
bool IsMedalOrFrame(int32_t kind) {
    return IsKind(kind, ItemType::Daily_Challenge_Medal) || IsKind(kind, ItemType::Avatar_Frame);
}
bool IsHeart(int32_t kind) {
    return IsKind(kind, ItemType::Power) || IsKind(kind, ItemType::PowerLimit);
}

void Send(const char* name, std::any body = {}) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class T> void SetActive(const engine::WeakRef<T>& ref, bool active) {
    if (T* target = ref.Get()) target->GetGameObject().SetActive(active);
}
void SetActive(const engine::WeakRef<engine::GameObject>& ref, bool active) {
    SetActive(ref.Get(), active);
}

std::string WithSeparators(int64_t value) {
    return UIAnimationHelper::WithSeparators(value);
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// Adds the group on first use, so a widget root without one can still be faded and have its alpha
// reset.
engine::CanvasGroup& GroupOf(engine::GameObject& object) {
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : object.AddComponent<engine::CanvasGroup>();
}

// The lambdas hold the group by reference, so the tween is given the group's token. The target set
// here is the pointer OnClose passes to Tweens::Kill for the frames.
engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration) {
    return engine::Tweens::To<float>(
               group.Token(), [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
               alpha, duration)
        .SetTarget(&group);
}

} // namespace

// ---- FlyCoinItem ----

void FlyCoinItem::SetDefaultSorting() {
    FlyingCoin::SetDefaultSorting(canvas.Get(), tr.Get(), par1.Get(), icon.Get());
}

// ---- layout table ----

const std::array<glm::vec2, ChapRewardUI::WIDGET_COUNT>& ChapRewardUI::ItemPositions(int itemCount) {
    // A count of 5 picks row 4. A count below 2 or above WIDGET_COUNT falls back to row 0, so the
    // index stays inside the table.
    const int row = itemCount >= 2 && itemCount <= WIDGET_COUNT ? itemCount - 1 : 0;
    return Layouts()[static_cast<std::size_t>(row)];
}

glm::vec3 ChapRewardUI::ItemScale(int itemCount, int index) {
    // `row` is the item count here, not an index. The first widget is enlarged to 1.5 because it
    // stands alone on top; with two items both share one row and stay at 1.
    const int row = itemCount >= 2 && itemCount <= WIDGET_COUNT ? itemCount : 1;
    return glm::vec3(index == 0 && row != 2 ? 1.5f : 1.0f);
}

// Hands out a reference to the stored function, so assigning to it replaces the way videos are
// played for every later press.
ChapRewardUI::RvPlayer& ChapRewardUI::RvAdsPlayer() {
    static RvPlayer player = [](const std::string& pos) { return GameAdsManager::Instance().ShowRvAds(pos); };
    return player;
}

ChapRewardUI* ChapRewardUI::Show(RewardDataWrapper data, std::string pos, std::function<void()> closeAction) {
    ChapRewardUI* window = UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true);
    if (!window) return nullptr;
    // The order is a contract with OnRefresh: record, position, then the close action. The action
    // is appended only when set, and OnRefresh looks for it only when there are exactly three
    // arguments.
    UIArgs args{std::move(data), std::move(pos)};
    if (closeAction) args.emplace_back(std::move(closeAction));
    window->Refresh(args);
    return window;
}

// ---- binding ----

void ChapRewardUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    txtExtra = &Child<engine::FontText>("uiRoot/txtExtra");
    coinTopRoot = &Child("topBar/coinTopRoot");
    coinNumText = &Child<engine::FontText>("topBar/coinTopRoot/coinNumText");
    coinFlyEndTrans = &Child("topBar/coinTopRoot/icon");
    powerTopRoot = &Child("topBar/powerTopRoot");
    powerImage = &Child<engine::Image>("topBar/powerTopRoot/powerImage");
    txtPowerCount = &Child<engine::FontText>("topBar/powerTopRoot/powerImage/txtPowerCount");
    txtPowerCd = &Child<engine::FontText>("topBar/powerTopRoot/txtPowerCd");
    rvTicketTopRoot = &Child("topBar/rvTicketTopRoot");
    rvTicketFlyEndTrans = &Child("topBar/rvTicketTopRoot/icon");
    txtRvTicketCount = &Child<engine::FontText>("topBar/rvTicketTopRoot/txtCount");
    doubleGetButton = &Child<engine::Image>("uiRoot/buttons/doubleGetButton");
    RvButtonState::On(doubleGetButton->GetGameObject());
    twiceRewardTips = &Child("uiRoot/buttons/doubleGetButton/twiceRewardTips");
    rvTicket = &Child("uiRoot/buttons/doubleGetButton/rvTicket");
    rvIcon = &Child("uiRoot/buttons/doubleGetButton/rvIcon");
    normalGetButton = &Child<engine::Image>("uiRoot/buttons/normalGetButton");
    normalMidGetButton = &Child<engine::Image>("uiRoot/buttons/normalMidGetButton");
    rvExtraButton = &Child<engine::Image>("uiRoot/buttons/rvExtraButton");
    RvButtonState::On(rvExtraButton->GetGameObject());
    rvTicket2 = &Child("uiRoot/buttons/rvExtraButton/rvTicket2");
    rvIcon2 = &Child("uiRoot/buttons/rvExtraButton/rvIcon2");
    itemFlyEndTrans = &Child("itemFlyEndTrans");
    collectionFlyEndTrans = &Child("collectionFlyEndTrans");
    dailyChallengeShow = &Child("uiRoot/dailyChallengeShow");
    vipFlag = &Child("uiRoot/vipFlag");
    // Emptied first, so binding again does not list the widgets twice.
    ChapReardItems.clear();
    for (int i = 1; i <= WIDGET_COUNT; ++i) {
        // The children are numbered from 1 and the list from 0: "item1" becomes ChapReardItems[0],
        // the widget that gets the first position of a layout.
        const std::string path = "uiRoot/items/item" + std::to_string(i);
        engine::GameObject& widget = Child(path);
        ChapRewardUIItem* item = widget.GetComponent<ChapRewardUIItem>();
        if (!item) item = &widget.AddComponent<ChapRewardUIItem>();
        // The widget's root is what moves and scales, while its "frame" child carries the fade.
        // The tail lies outside the frame and so is not faded with it.
        item->ItemRectTransform = &widget;
        item->ItemCanvasGroup = &Child<engine::CanvasGroup>(path + "/frame");
        item->itemImage = &Child<engine::Image>(path + "/frame/itemShow/icon");
        item->itemText = &Child<engine::FontText>(path + "/frame/itemShow/txtCount");
        item->itemShow = &Child(path + "/frame/itemShow");
        item->coinShow = &Child(path + "/frame/coinShow");
        item->itemExtraImageBG = &Child(path + "/frame/extraBg");
        item->itemExtraImage = &Child(path + "/frame/extraBadge");
        item->itemExtraText = &Child(path + "/frame/extraText");
        item->itemTailEffectObj = &Child(path + "/tail");
        ChapReardItems.emplace_back(item);
    }
}

// ---- life cycle ----

namespace {
// Twice the inset of the coin bar's backing in the layout (22 at either end, 2 at top and bottom).
constexpr glm::vec2 COIN_BAR_BACKING_INSET{44.0f, 4.0f};
} // namespace

// Shared by all windows of this type and weak, so a counter that is destroyed without being
// cleared reads as null in PlaceCoinBar.
engine::WeakRef<engine::RectTransform>& ChapRewardUI::CoinCounterBelow() {
    static engine::WeakRef<engine::RectTransform> counter;
    return counter;
}

void ChapRewardUI::SetCoinCounterBelow(engine::RectTransform* counter) {
    CoinCounterBelow() = counter;
}

void ChapRewardUI::ClearCoinCounterBelow(const engine::RectTransform* counter) {
    // Clears only the caller's own registration. If another screen has registered its counter
    // since, that one stays.
    if (CoinCounterBelow().Get() == counter) CoinCounterBelow() = nullptr;
}

void ChapRewardUI::PlaceCoinBar() {
    engine::GameObject* object = coinTopRoot.Get();
    engine::RectTransform* bar = object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
    if (!bar) return;
    // The layout's own place and size are saved once, on the first call, before anything is
    // changed. Every call goes back to them first, so the enlargement below never builds on an
    // earlier one.
    if (!mCoinBarHome) mCoinBarHome.emplace(bar->AnchoredPosition(), bar->SizeDelta());
    bar->SetAnchoredPosition(mCoinBarHome->first);
    bar->SetSizeDelta(mCoinBarHome->second);
    const engine::RectTransform* counter = CoinCounterBelow().Get();
    if (!counter || !counter->GetGameObject().ActiveInHierarchy()) return;
    // The bar's backing is inset from its rectangle: the bar is made that much larger, so that its
    // backing covers the counter whole.
    bar->SetSize(counter->Size() + COIN_BAR_BACKING_INSET);
    // Corners 0 and 2 are opposite, so half their sum is a centre. With x corners 100 and 300 for
    // the counter and 0 and 240 for the bar, the shift is (400 - 240) * 0.5 = 80, which takes the
    // centre from 120 to 200. The corners are read after SetSize because resizing moves them.
    const auto target = counter->WorldCorners();
    const auto now = bar->WorldCorners();
    engine::Transform& transform = bar->GetTransform();
    transform.SetPosition(transform.Position() + ((target[0] + target[2]) - (now[0] + now[2])) * 0.5f);
}

// Puts a reused window back to a neutral state. The reward itself arrives through OnRefresh, so
// nothing here may depend on mData.
void ChapRewardUI::OnOpen() {
    UIWindowBase::OnOpen();
    PlaceCoinBar();
    // A roll still running from the last showing would write over the balance set just below, so
    // it ends first.
    mCoinRoll.Kill();
    RecycleVFX();
    if (UserProxy* user = UserProxy::Instance())
        if (engine::FontText* text = coinNumText.Get()) text->SetText(WithSeparators(user->Coins()));
    SetActive(normalGetButton, false);
    for (const auto& ref : ChapReardItems) {
        ChapRewardUIItem* item = ref.Get();
        if (!item) continue;
        engine::GameObject* rect = item->ItemRectTransform.Get();
        if (rect) {
            // Collecting leaves a widget away from its place, scaled to zero or faded out.
            // Position, scale and both alphas are restored here; SetRewardShow then sets the final
            // position and scale for the item count.
            rect->SetActive(true);
            rect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            rect->GetTransform().SetLocalScale(glm::vec3(1.0f));
            GroupOf(*rect).SetAlpha(1.0f);
        }
        if (engine::CanvasGroup* frame = item->ItemCanvasGroup.Get()) frame->SetAlpha(1.0f);
        SetActive(item->itemShow, true);
        SetActive(item->coinShow, false);
        SetActive(item->itemTailEffectObj, false);
    }
    SetActive(collectionFlyEndTrans, false);
    SetActive(dailyChallengeShow, false);
    GotItButtonClicked = false;
    // -1 matches no widget index, so no widget wears the extra badge until an extra item has been
    // drawn.
    mShowExtra = -1;
    mOfferShown = Offer::None;
    mPendingVideo = Offer::None;
    // Lets the delayed refresh in EnterAnim see whether a reward has been delivered since this
    // opening.
    mRefreshedSinceOpen = false;
    const PowerProxy* power = PowerProxy::Instance();
    // Sampled once and then counted down locally by SetPowerShow, whose call below already takes
    // the first second off.
    mCurrentPowerFreeSeconds = power ? power->GetRemainingFreeSeconds() : 0;
    SetPowerShow(true);
}

void ChapRewardUI::OnRefresh(const UIArgs& args) {
    // Without a RewardDataWrapper in first place nothing is touched, and whatever the window shows
    // stays.
    if (args.empty()) return;
    const auto* data = std::any_cast<RewardDataWrapper>(&args[0]);
    if (!data) return;
    mRefreshedSinceOpen = true;
    const auto* pos = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
    rewardPos = pos ? *pos : std::string();
    showDoubleButton = data->canDouble;
    mShowExtraButton = data->isHaveExtra;
    mData = *data;
    // A video requested for the previous record must not pay out on this one.
    mPendingVideo = Offer::None;
    // Reads the two offer flags copied above, so it has to come after them.
    SetTwiceRewardsInfo();
    // Dropped before the new one is looked for, so a refresh without an action does not inherit
    // the last caller's.
    mCloseCallback = nullptr;
    if (args.size() == 3)
        if (const auto* action = std::any_cast<std::function<void()>>(&args[2])) mCloseCallback = *action;
    if (mData->isChapReward) GameLogManager::Instance().SendPopupLog("ShowChapterBonus");
    SetRewardShow();
    // The ticket bar keeps the count from before the grant until the ticket lands.
    if (const UserProxy* user = UserProxy::Instance())
        if (engine::FontText* text = txtRvTicketCount.Get())
            text->SetText(WithSeparators(user->RvTicketItemNum()));
    // The credit happens on showing and not on collecting, so the items are the player's even if
    // the collect button is never pressed. A record marked as granted is only displayed.
    if (!mData->granted) ChapterRewardDataSaveAndLog();
    if (engine::FontText* text = txtExtra.Get()) text->SetText(mData->extraInfo);
    SetActive(vipFlag, mData->showVipFlag);
    for (const auto& [id, count] : mData->GetRewardTupples())
        if (IsMedalOrFrame(KindOf(id))) SetActive(dailyChallengeShow, true);
}

void ChapRewardUI::OnClose() {
    UIWindowBase::OnClose();
    // The breathing loops never end by themselves, and flights may still be under way. They are
    // stopped on the root and on the frame separately because each has tweens of its own.
    for (const auto& ref : ChapReardItems) {
        ChapRewardUIItem* item = ref.Get();
        if (!item) continue;
        if (engine::GameObject* rect = item->ItemRectTransform.Get())
            engine::Tweens::Kill(&rect->GetTransform());
        if (engine::CanvasGroup* frame = item->ItemCanvasGroup.Get()) {
            engine::Tweens::Kill(frame);
            engine::Tweens::Kill(&frame->GetGameObject().GetTransform());
            frame->GetGameObject().GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }
    mTipsShake.Kill();
    // The record goes with the window: a video result or a reopening cannot credit it again.
    const std::string pos = rewardPos;
    // Cleared before the notifications of CloseRouting go out, so a video result that arrives from
    // one of their listeners is refused by AcceptVideo.
    mOfferShown = Offer::None;
    mPendingVideo = Offer::None;
    CloseRouting();
    mData.reset();
    (void)pos;
}

// Chooses the follow-up from the position string the reward was shown with. A position that is not
// listed sends nothing.
void ChapRewardUI::CloseRouting() {
    if (rewardPos == "wheel_reward_free_item") {
        Send(NotiName::MOVE_SPIN_TO_SUPER);
    } else if (rewardPos == "wheel_reward_free_rv") {
        const LuckySpinProxy* spin = LuckySpinProxy::Instance();
        // A missing proxy counts as having no free video left, so the wheel still moves on; the
        // super branch below does the opposite and stays silent without one.
        if (!spin || !spin->IsHaveFreeRv()) Send(NotiName::MOVE_SPIN_TO_SUPER);
    } else if (rewardPos == "wheel_reward_super") {
        // Another bought super spin waits: the wheel spins it next.
        const LuckySpinProxy* spin = LuckySpinProxy::Instance();
        if (spin && spin->PendingSuperSpins() > 0) Send(NotiName::SUPER_SPIN);
    } else if (rewardPos == "prefab_hidden_treasure_view") {
        Send(NotiName::HIDDEN_TREASURE_GET_REWARD);
    } else if (rewardPos == "prefab_hidden_treasure_buy") {
        Send(NotiName::HIDDEN_TREASURE_BUY_COMPLETED, 1);
    } else if (rewardPos == "prefab_hidden_treasure_buyRv") {
        Send(NotiName::HIDDEN_TREASURE_BUY_COMPLETED, 0);
    }
}

// ---- the grant and the layout ----

void ChapRewardUI::ChapterRewardDataSaveAndLog() {
    // Credits the record as it stands at the moment of the call. It runs on refresh and again when
    // a doubling video is accepted, so it must not be called at other times.
    if (!mData) return;
    for (const auto& [id, count] : mData->GetRewardTupples()) {
        if (id == 1) {
            ItemManager::Instance().ReceviveCoins(count, rewardPos);
            if (mData->sendLog) GameLogManager::Instance().SendGetCoinsLog(count, rewardPos);
        } else {
            // An item that AddItem refuses is not logged either, so the log holds only what was
            // really added. Coins, id 1, go through their own call instead.
            if (!ItemManager::Instance().AddItem(id, ItemManager::ToCount(count))) continue;
            if (mData->sendLog) GameLogManager::Instance().SendGetToolsLog(id, count, rewardPos);
        }
    }
}

// A negative limit means no limit. Otherwise a user is required and the count must be strictly
// below it: with a limit of 5, the fifth video is allowed at 4 watched and a sixth is refused at
// 5.
bool ChapRewardUI::IsVideoAllowed() {
    const int32_t limit = TableHelper::GetFreeRewardRvLimit();
    const UserProxy* user = UserProxy::Instance();
    return limit < 0 || (user && user->RvTodayWatchedControl() < limit);
}

// The plain collect button has two places: beside the double button, or in the middle when there
// is no doubling. mOfferShown is set in the same step, so presses and video results are judged by
// what is on screen. Doubling wins if both flags are set.
void ChapRewardUI::ShowOfferButtons(bool doubleShown, bool extraShown) {
    SetActive(doubleGetButton, doubleShown);
    SetActive(normalGetButton, doubleShown);
    SetActive(normalMidGetButton, !doubleShown);
    SetActive(rvExtraButton, extraShown);
    mOfferShown = doubleShown ? Offer::Double : extraShown ? Offer::Extra : Offer::None;
}

// Doubling takes precedence over the extra item, and neither is offered once the daily limit is
// reached. A ticket in hand swaps the video icon for the ticket icon.
void ChapRewardUI::SetTwiceRewardsInfo() {
    const bool allowed = IsVideoAllowed();
    const UserProxy* user = UserProxy::Instance();
    const bool hasTicket = user && user->RvTicketItemNum() > 0;
    mTipsShake.Kill();
    if (showDoubleButton && allowed) {
        ShowOfferButtons(true, false);
        if (engine::GameObject* tips = twiceRewardTips.Get()) {
            // A shake that was killed midway may leave the tips at an odd scale, and the new
            // endless shake should start from 1.
            tips->GetTransform().SetLocalScale(glm::vec3(1.0f));
            mTipsShake =
                engine::Tweens::ShakeScale(tips->GetTransform(), 4.0f, glm::vec3(0.1f), 5, 90.0f, true)
                    .SetLoops(-1);
        }
        SetActive(rvTicket, hasTicket);
        SetActive(rvIcon, !hasTicket);
        return;
    }
    const bool extra = mShowExtraButton && allowed;
    ShowOfferButtons(false, extra);
    if (extra) {
        SetActive(rvTicket2, hasTicket);
        SetActive(rvIcon2, !hasTicket);
    }
    mTwiceAnim = false;
}

// Keeps the record's order, because ItemFly pairs this list with mFlyItems by index.
std::vector<std::pair<int32_t, int32_t>> ChapRewardUI::GetItemList() {
    std::vector<std::pair<int32_t, int32_t>> list;
    if (!mData) return list;
    for (const auto& entry : mData->GetRewardTupples())
        if (!IsKind(KindOf(entry.first), ItemType::Coin)) list.push_back(entry);
    return list;
}

void ChapRewardUI::HideAllExtraFlag() {
    for (const auto& ref : ChapReardItems)
        if (ChapRewardUIItem* item = ref.Get()) {
            SetActive(item->itemExtraImage, false);
            SetActive(item->itemExtraImageBG, false);
            SetActive(item->itemExtraText, false);
        }
}

void ChapRewardUI::SetRewardShow() {
    // Both lists are rebuilt by SetImageAndNum below. Without the clearing, a second layout after
    // a video would fly the items of the first one again.
    mFlyCoins.clear();
    mFlyItems.clear();
    const std::vector<std::pair<int32_t, int32_t>> list =
        mData ? mData->GetRewardTupples() : std::vector<std::pair<int32_t, int32_t>>{};
    // Each counter bar in the top row is shown only if the record holds something that flies to
    // it.
    bool coins = false, hearts = false, tickets = false;
    for (const auto& entry : list) {
        const int32_t kind = KindOf(entry.first);
        coins |= IsKind(kind, ItemType::Coin);
        hearts |= IsHeart(kind);
        tickets |= IsKind(kind, ItemType::RVTicket);
    }
    SetActive(coinTopRoot, coins);
    SetActive(powerTopRoot, hearts);
    SetActive(rvTicketTopRoot, tickets);
    HideAllExtraFlag();
    const int count = static_cast<int>(list.size());
    const Positions& positions = ItemPositions(count);
    for (int i = 0; i < static_cast<int>(ChapReardItems.size()); ++i) {
        ChapRewardUIItem* item = ChapReardItems[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        engine::GameObject* rect = item->ItemRectTransform.Get();
        if (!rect) continue;
        // The breathing loop keeps writing the position, so it has to stop before the new place is
        // set. BreathFloatAnim at the end starts it afresh from there.
        engine::Tweens::Kill(&rect->GetTransform());
        if (engine::RectTransform* r = RectOf(rect))
            r->SetAnchoredPosition(positions[static_cast<std::size_t>(i)]);
        if (i >= count) {
            rect->SetActive(false);
            continue;
        }
        rect->SetActive(true);
        rect->GetTransform().SetLocalScale(ItemScale(count, i));
        if (i == mShowExtra) {
            SetActive(item->itemExtraImage, true);
            SetActive(item->itemExtraImageBG, true);
            SetActive(item->itemExtraText, true);
        }
        SetImageAndNum(*item, list[static_cast<std::size_t>(i)]);
    }
    BreathFloatAnim();
}

void ChapRewardUI::SetImageAndNum(ChapRewardUIItem& widget, std::pair<int32_t, int32_t> entry) {
    const auto [id, count] = entry;
    engine::FontText* text = widget.itemText.Get();
    engine::Image* image = widget.itemImage.Get();
    // Undoes the gold tint from a showing in which this widget held coins.
    if (text) text->SetColor({1, 1, 1, 1});
    const Tab_Item* row = TableManager::GetItemByID(id);
    if (!row) {
        engine::Log::Error("ChapRewardUI: item " + std::to_string(id) + " is not in the item table");
        return;
    }
    std::string prefix;
    const auto setIcon = [&] {
        if (!image) return;
        image->SetSprite(AssetLoader::LoadSprite(row->ItemImage));
        image->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    };
    // Three cases follow. Anything but a coin type gets its icon, an "x" before the count and a
    // place in mFlyItems. Item 1 gets its icon, a gold number without "x" and a place in
    // mFlyCoins. Another item of coin type gets the "x" alone, with no icon set and no flight.
    if (!IsKind(row->ItemType, ItemType::Coin)) {
        setIcon();
        mFlyItems.push_back(
            {widget.ItemRectTransform,
             widget.ItemCanvasGroup.Get() ? &widget.ItemCanvasGroup.Get()->GetGameObject() : nullptr,
             widget.itemTailEffectObj});
        prefix = "x";
    } else if (id == 1) {
        setIcon();
        if (text) text->SetColor({242.0f / 255.0f, 215.0f / 255.0f, 91.0f / 255.0f, 1.0f});
        mFlyCoins.emplace_back(widget.ItemRectTransform, count);
    } else {
        prefix = "x";
    }
    if (text) text->GetGameObject().SetActive(true);
    if (image) image->GetGameObject().SetActive(true);
    if (!text) return;
    // For this kind of heart the widget shows a duration instead of a count. Value1 is widened to
    // 64 bits before the multiplication, so a large count cannot overflow.
    if (IsKind(row->ItemType, ItemType::PowerLimit) && row->EffectType == 1) {
        text->SetText(CommonItem1::DurationText(int64_t{row->Value1} * count));
    } else if (mTwiceAnim) {
        // Used for the layout right after a doubling. A count of 10 first reads 5, what the player
        // saw before, and the roll is given the other 5 to run over half a second.
        text->SetText(prefix + std::to_string(count / 2));
        UIAnimationHelper::Instance().TextRollAnim(text, count / 2, 0.5f, prefix);
    } else {
        text->SetText(prefix + std::to_string(count));
    }
}

// Started by every layout and once more when the entry animation has grown the content, so an
// older loop is killed first to keep two from fighting over one transform.
void ChapRewardUI::BreathFloatAnim() {
    for (const auto& ref : ChapReardItems) {
        ChapRewardUIItem* item = ref.Get();
        engine::GameObject* rect = item ? item->ItemRectTransform.Get() : nullptr;
        if (!rect) continue;
        engine::Transform& transform = rect->GetTransform();
        engine::Tweens::Kill(&transform);
        // A random delay between 0.3 and 1.3 seconds keeps the widgets from bobbing in step.
        const float delay = 0.3f + static_cast<float>(CommonUtils::GetRandom(0.0, 1.0));
        engine::Tweens::LocalMoveY(transform, transform.LocalPosition().y + 20.0f, 2.0f)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// ---- hearts ----

void ChapRewardUI::SetPowerShow(bool updateSprite) {
    // While hearts are free, every call takes one second off the local countdown: with 61 left it
    // shows 60. The method therefore has to run about once a second, which TickPowerShow does; any
    // further call shortens the displayed time.
    const PowerProxy* power = PowerProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    engine::FontText* cd = txtPowerCd.Get();
    engine::FontText* countText = txtPowerCount.Get();
    if (power && power->IsPowerFree() && mCurrentPowerFreeSeconds > 0) {
        --mCurrentPowerFreeSeconds;
        if (updateSprite)
            if (engine::Image* image = powerImage.Get())
                image->SetSprite(AssetLoader::LoadSprite("ui_common_live_free"));
        if (cd) cd->SetText(TimeTool::FormatDHorHMorMS(mCurrentPowerFreeSeconds));
        if (countText) countText->SetText("");
        return;
    }
    if (updateSprite)
        if (engine::Image* image = powerImage.Get())
            image->SetSprite(AssetLoader::LoadSprite("ui_bar_power"));
    if (countText) countText->SetText(WithSeparators(user ? user->PowerItemNum() : 0));
    if (cd) {
        // Without a proxy the bar reads as full. Otherwise the remaining seconds are turned into
        // milliseconds in 64 bits for the formatter.
        if (!power || power->IsFull())
            cd->SetText(I18N::T("UI_HEARTS_FULL"));
        else
            cd->SetText(TimeTool::FormatMS2MS(int64_t{power->GetRemainingSeconds()} * 1000));
    }
}

void ChapRewardUI::TickPowerShow() {
    engine::GameObject* bar = powerTopRoot.Get();
    // The countdown stands still while the bar is hidden. The sprite is left alone because it was
    // set on opening and need not be loaded every second.
    if (bar && bar->ActiveInHierarchy()) SetPowerShow(false);
}

// ---- the video offers ----

void ChapRewardUI::PressOffer(Offer offer) {
    // Ignores a press once collecting has begun, and a press on a button whose offer is not the
    // one on screen, for instance while it is fading out.
    if (GotItButtonClicked || offer != mOfferShown) return;
    // A second press before the video's screen covers the offer (a double click) is the same request:
    // asked again, it would find no video ready and drop the one that plays.
    if (mPendingVideo == offer && AdsManager::Instance().IsPlayingAd()) return;
    // Asked again at the press, because the limit may have been reached after the buttons were
    // laid out.
    if (!IsVideoAllowed()) {
        const UserProxy* user = UserProxy::Instance();
        const int32_t watched = user ? user->RvTodayWatchedControl() : 0;
        UIManager::Instance().PushMessage(
            I18N::T("UI_RV_LIMIT_TIPS", {{"n", std::to_string(watched)},
                                         {"n", std::to_string(TableHelper::GetFreeRewardRvLimit())}}));
        return;
    }
    // Doubling always reports the same position. The extra item builds its own from the reward:
    // "wheel_reward_super" becomes "wheel_reward_super_rv_extra".
    const std::string pos = offer == Offer::Double ? std::string("dailybonus") : rewardPos + "_rv_extra";
    // A ticket completes the video inside the call: the request is known before it starts.
    mPendingVideo = offer;
    // The player may run the whole reward inside the call and even take the window down, so the
    // token is copied before it and tested before any member is read.
    const engine::LivenessToken alive = Token();
    const bool started = RvAdsPlayer()(pos);
    // Withdraws the request only if the video did not start and the request is still this one.
    // After a result inside the call, AcceptVideo has already cleared it.
    if (alive.IsAlive() && !started && mPendingVideo == offer) mPendingVideo = Offer::None;
}

// The single gate for video results. It succeeds once per request, because both marks are cleared
// on success and a repeated notification then fails the comparison. Results after collecting,
// after closing or for the other offer are refused without a change.
bool ChapRewardUI::AcceptVideo(Offer offer) {
    if (!mData || GotItButtonClicked) return false;
    if (!UIManager::Instance().GetIsExits(this)) return false;
    if (mOfferShown != offer || mPendingVideo != offer) return false;
    mOfferShown = Offer::None;
    mPendingVideo = Offer::None;
    return true;
}

void ChapRewardUI::ReceiveTwiceRewardHandler() {
    if (!AcceptVideo(Offer::Double)) return;
    // Has to run before the record is doubled. For 10 coins the first grant gave 10, this gives 10
    // more, and the doubled record then shows 20; crediting after the doubling would add 20
    // instead.
    ChapterRewardDataSaveAndLog();
    mData->TwiceRewards();
    mTipsShake.Kill();
    ShowOfferButtons(false, false);
    // Set only around this one layout, so the numbers roll up from half here and appear at once in
    // every other layout.
    mTwiceAnim = true;
    SetRewardShow();
    mTwiceAnim = false;
}

// Draws one weighted entry from the configured list, credits it alone and adds it to the record
// shown. The record's other items are not credited again.
void ChapRewardUI::ReceiveExtraRewardHandler() {
    if (!AcceptVideo(Offer::Extra)) return;
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    ItemList table;
    // A list that cannot be parsed leaves `table` empty. The draw below then finds nothing and
    // ends the offer instead of letting the exception reach the notification's sender.
    try {
        table = config ? StringTool::ParseItemList(config->RvEventReward) : ItemList{};
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("globalconfig RvEventReward: ") + error.what());
    }
    // One weight per entry, in the same order, so the drawn index fits both lists. An entry of {5,
    // 2, 30} weighs 30, and one without a third value weighs 0.
    std::vector<int32_t> weights;
    for (const auto& entry : table)
        weights.push_back(entry.size() >= 3 ? entry[2] : 0);
    const int index = VantorelAPIExtension::GetRandomWithWeight(weights);
    if (index < 0 || table[static_cast<std::size_t>(index)].size() < 2) {
        // Nothing to draw from: the offer is used up and nothing is credited.
        engine::Log::Error("globalconfig RvEventReward: no entry with a positive weight; no extra item");
        ShowOfferButtons(false, false);
        return;
    }
    const auto& drawn = table[static_cast<std::size_t>(index)];
    // Keeps id and count and drops the weight, which is of no use after the draw.
    ItemList extra{{drawn[0], drawn[1]}};
    // Conversion works on the list in place and may change the entry, so credit and display both
    // read `extra` from here on and not `drawn`.
    if (RewardDataWrapper::ShouldConvertCardPacks()) RewardDataWrapper::ConvertCardPacks(extra);
    if (extra.empty()) return;
    if (UserProxy* user = UserProxy::Instance())
        user->ChapterRewardDataSaveAndLog(extra, rewardPos + "_rv", false);
    mData->AddExtraReward(extra[0]);
    // Puts the extra badge on the first widget; it has to be set before the layout that shows it.
    mShowExtra = 0;
    ShowOfferButtons(false, false);
    SetRewardShow();
}

// ---- collect and the flies ----

void ChapRewardUI::OnCollectPressed() {
    if (GotItButtonClicked) return;
    // Raised before anything else. It blocks a second press, further offer presses and a video
    // result that arrives while the items are flying.
    GotItButtonClicked = true;
    Send(NotiName::PLAY_SOUND, std::string(COLLECT_SOUND));
    // The flights outlast this call, so the callback holds the window weakly and does nothing if
    // it has gone by then.
    const engine::WeakRef<ChapRewardUI> self(this);
    PlayCollectAnim([self] {
        if (ChapRewardUI* window = self.Get()) window->CloseStep();
    });
}

void ChapRewardUI::PlayCollectAnim(std::function<void()> callback) {
    for (const auto& button : {doubleGetButton, normalGetButton, normalMidGetButton, rvExtraButton})
        if (engine::Image* image = button.Get())
            VantorelAPIExtension::FadeToChildren(image->GetGameObject(), 0.0f, 0.1f, engine::Ease::Linear,
                                                 nullptr);
    if (engine::FontText* text = txtExtra.Get())
        engine::Tweens::Fade(*text, 0.0f, 0.1f).SetEase(engine::Ease::Linear);
    // Only one of the two flights is given the callback, so the window closes once. With coins
    // present their flight decides the moment of closing; otherwise the first item to finish does.
    if (mFlyCoins.empty()) {
        ItemFly(std::move(callback));
        CoinFly(nullptr);
    } else {
        ItemFly(nullptr);
        CoinFly(std::move(callback));
    }
}

void ChapRewardUI::CoinFly(std::function<void()> callback) {
    if (mFlyCoins.empty()) return;
    HideAllExtraFlag();
    engine::Sequence sequence = engine::Tweens::NewSequence(Token());
    int64_t total = 0;
    // The number of rewards decides where the widgets stand, and with it how far the coins' arc
    // has to swing out.
    const std::size_t entries = mData ? mData->GetRewardTupples().size() : 0;
    engine::Transform& windowTransform = GetGameObject().GetTransform();
    engine::GameObject* end = coinFlyEndTrans.Get();
    const engine::LivenessToken alive = Token();
    for (const auto& [rectRef, count] : mFlyCoins) {
        engine::GameObject* rect = rectRef.Get();
        if (!rect) continue;
        total += count;
        // The coins become children of the window, so start and end are converted from world to
        // window coordinates.
        const glm::vec3 p0 = windowTransform.InverseTransformPoint(rect->GetTransform().Position());
        glm::vec2 bend{-1.0f, 3.5f};
        if (entries == 1) bend = {-1.5f, 1.7f};
        if (entries == 5) bend = {-3.0f, 3.5f};
        // The middle point of the curve. A bend of (-1, 3.5) lies one world unit left of the start
        // and three and a half above it, scaled to canvas units.
        const glm::vec3 p1{p0.x + bend.x * CANVAS_UNITS_PER_WORLD_UNIT,
                           p0.y + bend.y * CANVAS_UNITS_PER_WORLD_UNIT, 0.0f};
        const glm::vec3 p2 =
            end ? windowTransform.InverseTransformPoint(end->GetTransform().Position()) : glm::vec3(0.0f);
        // One path serves all coins of a widget. Each tween's lambda holds a share of it, so it
        // lives as long as the last of them.
        const auto path = std::make_shared<engine::CatmullRomPath>(std::vector<glm::vec3>{p0, p1, p2}, 10);
        for (int i = 0; i < FLY_COINS_PER_WIDGET; ++i) {
            engine::GameObject* coin = PoolManager::Instance()->Take(COIN_PATH, POOL_CAPACITY);
            if (!coin) break;
            // A pooled coin keeps its component, so the lookup of its parts is done only the first
            // time that coin is used.
            FlyCoinItem* fly = coin->GetComponent<FlyCoinItem>();
            if (!fly) {
                fly = &coin->AddComponent<FlyCoinItem>();
                if (engine::Transform* c = coin->GetTransform().Find("canvas"))
                    fly->canvas = &c->GetGameObject();
                if (engine::Transform* t = coin->GetTransform().Find("canvas/trail"))
                    fly->tr = &t->GetGameObject();
                if (engine::Transform* p = coin->GetTransform().Find("canvas/par1"))
                    fly->par1 = &p->GetGameObject();
                if (engine::Transform* i = coin->GetTransform().Find("canvas/icon"))
                    fly->icon = i->GetGameObject().GetComponent<engine::Image>();
            }
            fly->SetDefaultSorting();
            coin->GetTransform().SetParent(&windowTransform, false);
            // Matches the widget it leaves, so a coin from the enlarged first widget starts at 1.5
            // as well.
            coin->GetTransform().SetLocalScale(rect->GetTransform().LocalScale());
            coin->GetTransform().SetLocalPosition(p0);
            coin->SetActive(true);
            engine::Transform* coinTransform = &coin->GetTransform();
            const engine::WeakRef<engine::GameObject> coinRef(coin);
            engine::Tween move =
                engine::Tweens::Value(coin->Token(), 0.0f, 1.0f, 0.9f, [coinTransform, path](float t) {
                    coinTransform->SetLocalPosition(path->At(t));
                });
            move.SetEase(engine::Ease::InOutQuad).SetDelay(0.11f).SetLink(alive).OnComplete([coinRef] {
                // The coin goes back to the pool on landing, switched off first so that it is not
                // seen while it waits there. The weak reference covers a coin destroyed on the
                // way.
                if (engine::GameObject* c = coinRef.Get()) {
                    c->SetActive(false);
                    PoolManager::Instance()->Return(COIN_PATH, *c);
                }
                GameVibration::Vibrate(5);
            });
            engine::Tween scale = engine::Tweens::Scale(coin->GetTransform(), glm::vec3(0.95f), 0.9f);
            scale.SetEase(engine::Ease::InOutQuad).SetDelay(0.11f);
            // The moves belong to the sequence, so its completion means that every coin has
            // landed. The scaling runs beside it and does not count.
            sequence.Insert(0.0f, move);
        }
        ChapRewardUIItem* widget = nullptr;
        // mFlyCoins holds only the root object, so the widget with the matching number is searched
        // for by it.
        for (const auto& ref : ChapReardItems)
            if (ref.Get() && ref.Get()->ItemRectTransform.Get() == rect) widget = ref.Get();
        if (widget)
            if (engine::FontText* text = widget->itemText.Get()) {
                // The widget's number runs down to 0 while its coins travel, and the widget fades
                // only after that. The fade parameters are fetched at that moment because the
                // callback runs long after this loop.
                engine::Tween roll = UIAnimationHelper::Instance().TextRollAnimDirectly(text, 0, 0.9f);
                const engine::WeakRef<engine::GameObject> rectRefCopy = rectRef;
                roll.OnComplete([rectRefCopy] {
                    engine::GameObject* r = rectRefCopy.Get();
                    if (!r) return;
                    const AnimationParam& fade = FadeParam();
                    FadeGroup(GroupOf(*r), 0.0f, fade.Duration).SetEase(fade.AnimationCurve);
                });
            }
    }
    // Summed in 64 bits and capped, since the counter's roll takes a 32-bit amount.
    const int32_t rolled = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    const engine::WeakRef<ChapRewardUI> self(this);
    // The counter starts to climb at 0.8 seconds, shortly before the coins land at 0.11 + 0.9 =
    // 1.01.
    sequence.InsertCallback(0.8f, [self, rolled] {
        ChapRewardUI* window = self.Get();
        if (engine::FontText* text = window ? window->coinNumText.Get() : nullptr)
            window->mCoinRoll = UIAnimationHelper::Instance().TextRollAnim(text, rolled, 0.9f);
    });
    sequence.OnComplete([self, callback = std::move(callback)] {
        // The window goes when its coins have landed: its counter shows the new balance by then, not
        // a number still on its way up from the old one.
        if (ChapRewardUI* window = self.Get()) window->mCoinRoll.Complete();
        // The callback leads to CloseStep and may end the window, so nothing after it touches a
        // member.
        if (callback) callback();
        Send(NotiName::UPDATE_COIN_VIEW);
    });
}

void ChapRewardUI::ItemFly(std::function<void()> callback) {
    const std::vector<std::pair<int32_t, int32_t>> list = GetItemList();
    if (list.empty()) return;
    engine::Sequence sequence = engine::Tweens::NewSequence(Token());
    const engine::WeakRef<ChapRewardUI> self(this);
    // Shared by the landing callbacks of all items, so that whichever runs first can take it and
    // the others find it empty.
    auto first = std::make_shared<std::function<void()>>(std::move(callback));
    for (std::size_t i = 0; i < list.size() && i < mFlyItems.size(); ++i) {
        const FlyItem fly = mFlyItems[i];
        engine::GameObject* rect = fly.rect.Get();
        if (!rect) continue;
        // Ends the breathing loop, which would otherwise pull against the flight.
        engine::Tweens::Kill(&rect->GetTransform());
        const int32_t kind = KindOf(list[i].first);
        engine::GameObject* target = itemFlyEndTrans.Get();
        // Extra time before the item's closing step, which is added to the 1.1 seconds of flight:
        // 1.2 seconds for a plain item, 1.7 for a ticket and 2.2 for a medal or frame. It is
        // measured from the start of the whole sequence, not from the item's own start.
        float offset = 0.1f;
        if (IsHeart(kind)) {
            target = powerImage.Get() ? &powerImage.Get()->GetGameObject() : target;
        } else if (IsMedalOrFrame(kind)) {
            target = collectionFlyEndTrans.Get();
            SetActive(fly.tail, true);
            SetActive(collectionFlyEndTrans, true);
            SetActive(dailyChallengeShow, false);
            offset = 1.1f;
        } else if (IsKind(kind, ItemType::RVTicket)) {
            target = rvTicketFlyEndTrans.Get();
            offset += 0.5f;
        }
        const engine::WeakRef<engine::GameObject> targetRef(target);
        // Without a target the item flies to where it already is; the landing steps still run.
        const glm::vec3 to = target ? target->GetTransform().Position() : rect->GetTransform().Position();
        engine::Tween move = engine::Tweens::Move(rect->GetTransform(), to, 1.1f);
        move.SetEase(engine::Ease::InBack).OnComplete([self, fly, targetRef, kind] {
            SetActive(fly.tail, false);
            if (engine::GameObject* r = fly.rect.Get()) r->GetTransform().SetLocalScale(glm::vec3(0.0f));
            ChapRewardUI* window = self.Get();
            engine::GameObject* t = targetRef.Get();
            if (window && t) {
                if (engine::GameObject* spark = PoolManager::Instance()->Take(SPARK_PATH, POOL_CAPACITY)) {
                    // Remembered so that RecycleVFX can give the spark back to the pool; nothing
                    // returns it when its effect ends.
                    window->mCoinVFXList.emplace_back(spark);
                    spark->GetTransform().SetParent(&t->GetTransform(), false);
                    spark->GetTransform().SetLocalScale(glm::vec3(2.0f));
                    spark->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                    spark->SetActive(true);
                }
            }
            // The bar has shown the count from before the grant until now, and the landing ticket
            // brings in the current one.
            if (window && IsKind(kind, ItemType::RVTicket))
                if (engine::FontText* text = window->txtRvTicketCount.Get())
                    if (const UserProxy* user = UserProxy::Instance())
                        text->SetText(WithSeparators(user->RvTicketItemNum()));
        });
        engine::Sequence part = engine::Tweens::NewSequence(Token());
        part.Append(move);
        if (engine::GameObject* frame = fly.frame.Get())
            if (engine::CanvasGroup* group = frame->GetComponent<engine::CanvasGroup>())
                part.Join(FadeGroup(*group, 0.0f, 0.3f).SetEase(engine::Ease::OutCirc));
        const engine::WeakRef<engine::GameObject> rectRef = fly.rect;
        // The count vanishes as the item sets off. The text named "extraText" is spared because it
        // belongs to the badge.
        part.InsertCallback(0.0f, [rectRef] {
            engine::GameObject* r = rectRef.Get();
            if (!r) return;
            if (engine::FontText* text = r->GetComponentInChildren<engine::FontText>(true))
                if (text->GetGameObject().Name() != "extraText") text->GetGameObject().SetActive(false);
        });
        // Items leave 0.2 seconds apart: the third one starts at 0.4.
        sequence.Insert(static_cast<float>(i) * 0.2f, part);
        sequence.InsertCallback(offset + 1.1f, [self, first, kind] {
            ChapRewardUI* window = self.Get();
            if (!window) return;
            SetActive(window->collectionFlyEndTrans, false);
            if (*first) {
                // Moved out and emptied before the call, so neither a later item nor anything
                // triggered from inside can run it again.
                auto call = std::move(*first);
                *first = nullptr;
                call();
            }
            // The callback may have destroyed the window, and the pointer fetched above would then
            // dangle.
            if (!self.Get()) return;
            const PowerProxy* power = PowerProxy::Instance();
            // Sampled afresh, since the items just collected may have changed the free time that
            // was counted down locally.
            window->mCurrentPowerFreeSeconds = power ? power->GetRemainingFreeSeconds() : 0;
            window->SetPowerShow(true);
            Send(NotiName::UPDATE_COIN_VIEW);
            if (IsHeart(kind) || IsMedalOrFrame(kind) || IsKind(kind, ItemType::RVTicket))
                GameVibration::Vibrate(5);
        });
    }
}

void ChapRewardUI::CloseStep() {
    ItemList packs;
    // Card packs are opened in a view of their own after collecting, so they are gathered from the
    // record while it still exists.
    for (const auto& [id, count] : GetItemList())
        if (IsKind(KindOf(id), ItemType::Collection_Pack)) packs.push_back({id, count});
    if (!packs.empty()) {
        if (auto* view = UIManager::Instance().OpenUIWindow<UICollectionCardPackView>())
            view->Refresh({packs, mCloseCallback});
        // The pack view was handed the callback. Emptied here so that ExitAnim does not run it a
        // second time when this window closes.
        mCloseCallback = nullptr;
    }
    // Copied because closing may destroy the window, and the string is still needed afterwards.
    const std::string pos = rewardPos;
    UIManager::Instance().CloseUIWindow(this, true);
    if (pos == "prefab_lose_bundle_revive") Send(NotiName::BOUNDLE_PURCHASE_REVIVE);
}

// Called on opening and at the end of the exit. The list is emptied afterwards, so no spark is
// returned twice, and sparks destroyed meanwhile are skipped.
void ChapRewardUI::RecycleVFX() {
    for (const auto& ref : mCoinVFXList)
        if (engine::GameObject* spark = ref.Get()) {
            spark->SetActive(false);
            PoolManager::Instance()->Return(SPARK_PATH, *spark);
        }
    mCoinVFXList.clear();
}

// ---- animations ----

void ChapRewardUI::EnterAnim(const UIAnimCallBack&, const UICallBack&, const UIArgs& objs) {
    // The entry never reports its end: the window stays entering until it closes, so the pop-up queue
    // never takes it for the window opened last.
    // A reward handed with the open instead of a refresh is shown a frame later, unless a refresh came.
    if (!objs.empty() && std::any_cast<RewardDataWrapper>(&objs[0]))
        CommonUtils::DelayFrame(1, [self = engine::WeakRef<ChapRewardUI>(this), objs] {
            // A refresh during that frame has already shown and credited the reward. Running this
            // one as well would credit a record that is not marked as granted a second time.
            ChapRewardUI* window = self.Get();
            if (window && !window->mRefreshedSinceOpen && UIManager::Instance().GetIsExits(window))
                window->Refresh(objs);
        }).AddTo(*this);
    engine::Image* mask = bgMask.Get();
    engine::GameObject* root = uiRoot.Get();
    // The last exit faded everything out. The content is made opaque again and hidden by scale
    // instead, while the mask starts transparent and fades in.
    if (mask) VantorelAPIExtension::TransparentChildren(mask->GetGameObject());
    if (root) VantorelAPIExtension::OpaqueChildren(*root);
    std::vector<engine::GameObject*> buttons;
    for (const auto& button : {doubleGetButton, normalGetButton, normalMidGetButton, rvExtraButton})
        if (engine::Image* image = button.Get()) {
            VantorelAPIExtension::OpaqueChildren(image->GetGameObject());
            // The buttons stay at zero until the content has grown, so they cannot be pressed
            // before the reward is visible.
            image->GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.0f));
            buttons.push_back(&image->GetGameObject());
        }
    if (root) root->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (engine::FontText* text = txtExtra.Get()) text->SetColor(text->GetColor().WithAlpha(1.0f));
    const AnimationParam& fade = FadeParam();
    const AnimationParam& comeout = ComeoutParam();
    const engine::WeakRef<ChapRewardUI> self(this);
    // The entry is a chain: mask fade, growth of the content, then the buttons 0.4 seconds later.
    // The parameters are captured by value because each link runs after this method has returned.
    const auto grow = [self, comeout] {
        ChapRewardUI* window = self.Get();
        if (!window) return;
        Send(NotiName::PLAY_SOUND, std::string(OPEN_SOUND));
        engine::GameObject* content = window->uiRoot.Get();
        if (!content) return;
        engine::Tweens::Scale(content->GetTransform(), glm::vec3(1.0f), comeout.Duration)
            .SetEase(comeout.AnimationCurve)
            .OnComplete([self, comeout] {
                ChapRewardUI* w = self.Get();
                if (!w) return;
                // Restarted here because the widgets have reached their full size only now.
                w->BreathFloatAnim();
                for (const auto& button :
                     {w->doubleGetButton, w->normalGetButton, w->normalMidGetButton, w->rvExtraButton})
                    if (engine::Image* image = button.Get())
                        engine::Tweens::Scale(image->GetGameObject().GetTransform(), glm::vec3(1.0f),
                                              comeout.Duration)
                            .SetEase(comeout.AnimationCurve)
                            .SetDelay(0.4f);
            });
    };
    if (mask)
        engine::Tweens::Fade(*mask, 0.84f, fade.Duration).SetEase(fade.AnimationCurve).OnComplete(grow);
    else
        grow();
}

void ChapRewardUI::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                            const UIArgs& objs) {
    const AnimationParam& fade = FadeParam();
    const engine::WeakRef<ChapRewardUI> self(this);
    // The order matters: sparks go back to the pool while the window is still there, then the
    // manager's completion runs, and the caller's action comes last, when the closing is done.
    auto finish = [self, animComplete, callBack, objs] {
        ChapRewardUI* window = self.Get();
        if (!window) return;
        window->RecycleVFX();
        if (animComplete) animComplete(window, callBack, objs);
        if (!self.Get()) return;
        if (window->mCloseCallback) {
            // Taken out before it runs. The action may show this window again with a new callback,
            // and clearing afterwards would throw that one away.
            auto action = std::move(window->mCloseCallback);
            window->mCloseCallback = nullptr;
            action();
        }
    };
    for (const auto& button : {doubleGetButton, normalGetButton, normalMidGetButton, rvExtraButton})
        if (engine::Image* image = button.Get())
            VantorelAPIExtension::FadeToChildren(image->GetGameObject(), 0.0f, fade, nullptr);
    if (engine::Image* mask = bgMask.Get())
        engine::Tweens::Fade(*mask, 0.0f, fade.Duration).SetEase(fade.AnimationCurve);
    engine::GameObject* root = uiRoot.Get();
    // With no content there is no fade to wait for, so the closing is finished at once instead of
    // hanging.
    if (!root) {
        finish();
        return;
    }
    engine::Tweens::Scale(root->GetTransform(), glm::vec3(0.0f), fade.Duration).SetEase(fade.AnimationCurve);
    // Of the exit tweens only this fade carries `finish`, so the closing steps run once.
    VantorelAPIExtension::FadeToChildren(*root, 0.0f, fade, finish);
}

// ---- mediator ----

std::vector<std::string> ChapRewardUIMediator::ListNotificationInterests() const {
    return {NotiName::JUST_RECEIVE_BY_CHAP_REWARD, NotiName::GIVE_REWARD_EXTRA_RV,
            NotiName::ONE_SECOND_INTERVAL};
}

// Both video results pass through without a check here, because AcceptVideo decides whether they
// are meant for this window. The second tick is dropped while the window is inactive.
void ChapRewardUIMediator::HandleNotification(const engine::INotification& notification) {
    ChapRewardUI* window = ViewAs<ChapRewardUI>();
    if (!window) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::JUST_RECEIVE_BY_CHAP_REWARD)
        window->ReceiveTwiceRewardHandler();
    else if (name == NotiName::GIVE_REWARD_EXTRA_RV)
        window->ReceiveExtraRewardHandler();
    else if (name == NotiName::ONE_SECOND_INTERVAL && window->GetGameObject().ActiveInHierarchy())
        window->TickPowerShow();
}

void ChapRewardUIMediator::OnRegister() {
    ChapRewardUI* window = ViewAs<ChapRewardUI>();
    if (!window) return;
    BindPress(*window, window->doubleGetButton.Get(), &ChapRewardUI::OnDoublePressed);
    BindPress(*window, window->rvExtraButton.Get(), &ChapRewardUI::OnExtraPressed);
    // Both collect buttons share one handler; ShowOfferButtons shows just one of them at a time.
    BindPress(*window, window->normalGetButton.Get(), &ChapRewardUI::OnCollectPressed);
    BindPress(*window, window->normalMidGetButton.Get(), &ChapRewardUI::OnCollectPressed);
}

} // namespace merrowin
