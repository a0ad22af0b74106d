/*
 * Draws one task row of the pass list and pays out what is claimed from it. The row hands its two
 * nodes the task id and a pair of callbacks; a press on a node goes back through them to the row,
 * which checks the proxy again before it marks the claim and grants the items. The node then reads
 * its state afresh from the proxy. A reward with a collection pack is recorded as owed and waits
 * in mPending until its delay ends or the row is destroyed, while other rewards are given at once.
 */
#include "features/daily/PassNewItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/PassNewBuyView.h"
#include "features/daily/PassProxy.h"
#include "features/daily/PassWidgets.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace merrowin {
namespace {

using pass_widgets::SetActive;
using pass_widgets::SetText;

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_pass.spriteatlas";
constexpr engine::Color UNREACHED_TEXT{0.64f, 0.39f, 0.15f, 1.0f};
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

PassProxy* Pass() {
    return PassProxy::Instance();
}

// Falls back to default settings when no shared instance exists; they are static so that the
// returned reference stays valid.
const GameAnimationParam& Animations() {
    static const GameAnimationParam defaults;
    const GameAnimationParam* shared = GameAnimationParam::Instance();
    return shared ? *shared : defaults;
}

} // namespace

glm::vec2 PassScreenPointAbove(const engine::GameObject& rect, float raise) {
    glm::vec3 world = rect.GetTransform().Position();
    // The raise comes in world units and is scaled to canvas units before projection: a raise of 1
    // adds one CANVAS_UNITS_PER_WORLD_UNIT to y.
    world.y += raise * ChapRewardUI::CANVAS_UNITS_PER_WORLD_UNIT;
    if (UIManager* ui = UIManager::TryInstance())
        if (const engine::Camera* camera = ui->UICamera())
            return engine::RectTransform::WorldToScreenPoint(*camera, world);
    // With no UI manager or camera the point is returned unprojected.
    return {world.x, world.y};
}

glm::vec2 PassBubblePoint(const engine::GameObject& rect) {
    const engine::RectTransform* area = engine::RectTransform::Of(rect.GetTransform());
    // An object without a RectTransform has no top edge to measure, so its own position is used
    // with no raise.
    return area ? UIManager::Instance().ScreenPointAbove(*area) : PassScreenPointAbove(rect, 0.0f);
}

// ---- node ----

void PassNewItemNode::OnBind() {
    coinRewardObj = &Child("coinRewardObj");
    txtCoinCount = &Child<engine::FontText>("coinRewardObj/txtCoinCount");
    boxRewardObj = &Child("boxRewardObj");
    boxImage = &Child<engine::Image>("boxRewardObj/boxImage");
    itemRewardObj = &Child("itemRewardObj");
    itemImage = &Child<engine::Image>("itemRewardObj/itemImage");
    txtItemCount = &Child<engine::FontText>("itemRewardObj/txtItemCount");
    currentMask = &Child("currentMask");
    claimedMask = &Child("claimedMask");
    claimTickObj = &Child("claimedMask/claimTickObj");
    lockObj = &Child("lockObj");
    btnTips = &Child<engine::Image>("btnTips");
    btnClaim = &Child<engine::Image>("btnClaim");
    BindPress(*this, btnClaim.Get(), &PassNewItemNode::OnClickClaim);
    // The subscription may outlive the view on its object, so the handler holds the node weakly
    // and checks it on each press.
    const engine::WeakRef<PassNewItemNode> self(this);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnTips.Get())
        .Subscribe([self](const engine::Unit&) {
            PassNewItemNode* node = self.Get();
            if (node && node->OnTips && node->btnTips)
                node->OnTips(node->mTaskId, node->mFree, node->btnTips->GetGameObject());
        })
        .AddTo(GetGameObject());
}

// Rebuilds the whole look from the proxy, so it can be called again after a claim or for a reused
// row. The handlers bound in OnBind read these fields at press time and need no rebinding when the
// id changes.
void PassNewItemNode::SetTaskId(int32_t taskId, int32_t currentTaskId, bool free) {
    mTaskId = taskId;
    mCurTaskId = currentTaskId;
    mFree = free;
    // The picture depends only on the table and is set even when there is no proxy; the state
    // below needs one.
    if (const Tab_PassNew* row = TableManager::GetPassNewByID(taskId)) SetRewardShow(*row);
    PassProxy* pass = Pass();
    if (!pass) return;
    const bool claimed = free ? pass->IsClaimedFree(taskId) : pass->IsClaimedGold(taskId);
    const bool gold = pass->IsGoldPassUnlock();
    // The free node needs a completed, unclaimed task; the gold node needs the gold track as well.
    const bool claimable = pass->IsTaskCompleted(taskId) && !claimed && (free || gold);
    SetActive(claimedMask, claimed);
    SetActive(claimTickObj, claimed);
    SetActive(btnClaim, claimable);
    SetActive(currentMask, claimable);
    // The lock follows the current task and the purchase, not the claim. With current task 5 and
    // no gold track, task 4 shows its free node open and its gold node locked, and task 5 shows
    // both locked.
    SetActive(lockObj, taskId >= currentTaskId || (!free && !gold));
}

bool PassNewItemNode::IsClaimable() const {
    // The button's own active flag is the record of claimability, so the answer is as fresh as the
    // last SetTaskId. A hidden parent does not change it.
    return btnClaim && btnClaim->GetGameObject().ActiveSelf();
}

void PassNewItemNode::SetRewardShow(const Tab_PassNew& row) {
    const ItemList items = PassProxy::RewardsOf(&row, mFree);
    // The pack column of the node's track picks the look: 0 is a single reward, 1 a closed box, 2
    // a pack with a composed picture. Each case must switch off what the others show, because
    // nodes are reused.
    const int32_t kind = mFree ? row.PackFree : row.PackCharge;
    switch (kind) {
    case 0: {
        SetActive(boxRewardObj, false);
        // An entry needs an id and a count; without them there is nothing to draw beyond hiding
        // the box.
        if (items.empty() || items[0].size() < 2) return;
        const int32_t id = items[0][0], count = items[0][1];
        if (id == ConstDefine::ItemId::Coin) {
            SetActive(coinRewardObj, true);
            SetActive(itemRewardObj, false);
            SetText(txtCoinCount, std::to_string(count));
            return;
        }
        const Tab_Item* item = TableManager::GetItemByID(id);
        if (item == nullptr) {
            SetActive(coinRewardObj, false);
            SetActive(boxRewardObj, false);
            throw std::runtime_error("cannot find item " + std::to_string(id));
        }
        SetActive(coinRewardObj, false);
        SetActive(itemRewardObj, true);
        // The pack case below hides this count, so a reused node has to turn it on again.
        SetActive(txtItemCount, true);
        engine::Image* image = itemImage.Get();
        if (image) image->SetSprite(UIHelper::GetItemSprite(id));
        if (item->EffectType == 1) {
            // Items with this effect are shown as a duration: 3 of an item whose Value1 is 600
            // give 1800 seconds. Widening the count first keeps the product from overflowing 32
            // bits.
            const int64_t seconds = int64_t{count} * item->Value1;
            SetText(txtItemCount, CommonItem1::DurationText(seconds));
            if (image)
                if (engine::RectTransform* rect =
                        engine::RectTransform::Of(image->GetGameObject().GetTransform()))
                    rect->SetSizeDelta({150.0f, 150.0f});
        } else {
            // Undoes the fixed 150 by 150 size that a timed item may have left on the same image.
            if (image) image->SetNativeSize();
            SetText(txtItemCount, "x" + std::to_string(count));
        }
        return;
    }
    case 1:
        SetActive(coinRewardObj, false);
        SetActive(itemRewardObj, false);
        SetActive(boxRewardObj, true);
        if (engine::Image* image = boxImage.Get()) {
            image->SetSprite(
                AssetLoader::LoadSprite(mFree ? "tex_pass_main_box_2" : "tex_pass_main_box_3", ATLAS));
            image->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        return;
    case 2:
        SetActive(coinRewardObj, false);
        SetActive(boxRewardObj, false);
        SetActive(itemRewardObj, true);
        if (engine::Image* image = itemImage.Get())
            if (const engine::Sprite* sprite = GetPackImage(items)) {
                image->SetSprite(sprite);
                image->SetNativeSize();
            }
        // The composed picture stands for several items, so a single count would mean nothing
        // here.
        SetActive(txtItemCount, false);
        return;
    // An unknown kind leaves the node's look unchanged.
    default:
        return;
    }
}

std::string PassNewItemNode::PackImageName(const ItemList& items) {
    // A set keeps each type once and drops the order of the entries, so two coin entries count as
    // one type and the table needs each pair in one order only.
    std::set<int32_t> types;
    for (const auto& entry : items)
        if (!entry.empty())
            if (const Tab_Item* item = TableManager::GetItemByID(entry[0])) types.insert(item->ItemType);
    // Entries that are empty or unknown to the item table add no type, so a pack can fall below
    // two types and get no picture.
    if (types.size() < 2) return {};
    using T = ItemType;
    struct Pair {
        T a, b;
        const char* sprite;
    };
    static const Pair table[] = {
        {T::Exchange, T::Coin, "ui_pass_reserve_coin"},
        {T::Exchange, T::Undo, "ui_pass_reserve_undo"},
        {T::Exchange, T::Expansion, "ui_pass_reserve_expansion"},
        {T::Exchange, T::Shuffle, "ui_pass_shuffle_reserve"},
        {T::Shuffle, T::Coin, "ui_pass_shuffle_coin"},
        {T::Shuffle, T::Undo, "ui_pass_shuffle_undo"},
        {T::Shuffle, T::Expansion, "ui_pass_shuffle_expansion"},
        {T::Expansion, T::Undo, "ui_pass_expansion_undo"},
        {T::Expansion, T::Coin, "ui_pass_expansion_coin"},
        {T::Undo, T::Coin, "ui_pass_undo_coin"},
        {T::Coin, T::Power, "ui_pass_coin_heart_free"},
        {T::Expansion, T::Power, "ui_pass_expansion_heart_free"},
        {T::Exchange, T::Power, "ui_pass_reserve_heart_free"},
        {T::Shuffle, T::Power, "ui_shuffle_coin_heart_free"},
        {T::Undo, T::Power, "ui_pass_undo_heart_free"},
    };
    // The first match wins, so the table order decides for packs of more than two types: Exchange,
    // Coin and Undo together give the coin picture, because that pair is listed before the one
    // with Undo.
    for (const Pair& p : table)
        if (types.contains(static_cast<int32_t>(p.a)) && types.contains(static_cast<int32_t>(p.b)))
            return p.sprite;
    return {};
}

const engine::Sprite* PassNewItemNode::GetPackImage(const ItemList& items) {
    const std::string name = PackImageName(items);
    // Null tells the caller to leave its image alone, instead of asking the loader for an empty
    // name.
    return name.empty() ? nullptr : AssetLoader::LoadSprite(name, ATLAS);
}

void PassNewItemNode::OnClickClaim() {
    // The row decides whether the claim goes through; the node passes on what it shows and relies
    // on no result.
    if (OnClaim && btnClaim) OnClaim(mTaskId, mFree, btnClaim->GetGameObject());
    // Reads the state back from the proxy, so the tick appears and the button goes after a claim,
    // and nothing changes after a refused one.
    SetTaskId(mTaskId, mCurTaskId, mFree);
    GameFacade::Instance().SendNotification(NotiName::NEW_PASS_CLAIMED_ONCE);
}

// ---- row ----

void PassNewItem::OnBind() {
    // Both nodes are children inside the row's prefab, so a suffix on the row's path tells them
    // apart.
    freeNode = &engine::UIView::AttachTo<PassNewItemNode>(Child("freeNode"), PrefabPath() + ":freeNode");
    goldNode = &engine::UIView::AttachTo<PassNewItemNode>(Child("goldNode"), PrefabPath() + ":goldNode");
    currentLine = &Child("currentLine");
    progressImage = &Child<engine::Image>("track/progressImage");
    lockMask = &Child("lockMask");
    stageBg = &Child<engine::Image>("stageBg");
    txtTaskId = &Child<engine::FontText>("stageBg/txtTaskId");
    firstStar = &Child("stageBg/firstStar");
}

void PassNewItem::SetTaskId(int32_t taskId, int32_t currentTaskId) {
    mTaskId = taskId;
    mCurrentTaskId = currentTaskId;
    // The nodes store these callbacks, so they hold the row weakly and do nothing once it is gone.
    const engine::WeakRef<PassNewItem> self(this);
    const PassNewItemNode::NodeAction claim = [self](int32_t t, bool free, engine::GameObject& rect) {
        if (PassNewItem* row = self.Get()) row->OnClaim(t, free, rect);
    };
    const PassNewItemNode::NodeAction tips = [self](int32_t t, bool free, engine::GameObject& rect) {
        if (PassNewItem* row = self.Get()) row->OnTips(t, free, rect);
    };
    // The flag paired with each node decides its track for good: it selects the reward column, the
    // claim record and the lock rule.
    for (const auto& [node, free] : {std::pair{freeNode, true}, std::pair{goldNode, false}})
        if (PassNewItemNode* n = node.Get()) {
            n->OnClaim = claim;
            n->OnTips = tips;
            n->SetTaskId(taskId, currentTaskId, free);
        }
    SetActive(currentLine, taskId == currentTaskId);
    PassProxy* pass = Pass();
    // Without a proxy the pair is 0 of 0, which the next step draws as a full bar.
    const auto [progress, need] = pass ? pass->GetTaskIdProgress(taskId) : std::pair{0, 0};
    // A need of zero counts as done and avoids a division by zero; otherwise 30 of 40 fills the
    // bar to 0.75.
    if (engine::Image* fill = progressImage.Get())
        fill->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(need));
    SetActive(lockMask, taskId >= currentTaskId);
    const bool first = taskId == PassProxy::MinId();
    SetActive(firstStar, first);
    // The number shown is one below the task id, so id 6 reads 5. The first row shows its star and
    // no number.
    SetText(txtTaskId, first ? std::string() : std::to_string(taskId - 1));
    // Unlike the lock mask, this includes the current task: with current task 5, row 5 has the
    // reached colours but is still masked.
    const bool reached = currentTaskId >= taskId;
    if (engine::FontText* text = txtTaskId.Get()) text->SetColor(reached ? WHITE : UNREACHED_TEXT);
    if (engine::Image* bg = stageBg.Get())
        bg->SetSprite(
            AssetLoader::LoadSprite(reached ? "tex_pass_main_reach" : "tex_pass_main_unreach", ATLAS));
}

void PassNewItem::OnClaim(int32_t taskId, bool free, engine::GameObject& rect) {
    PassProxy* pass = Pass();
    // Checked again here because the node's button shows the state of its last refresh, which may
    // be older than the proxy's.
    if (!pass || !pass->IsTaskCompleted(taskId)) return;
    if (free ? pass->IsClaimedFree(taskId) : (!pass->IsGoldPassUnlock() || pass->IsClaimedGold(taskId)))
        return;
    const std::string tag = free ? FREE_POS : GOLD_POS;
    // The claim is marked before anything is given, so a second press fails the checks above and
    // cannot pay twice.
    if (free)
        pass->ClaimFree(taskId);
    else
        pass->ClaimGold(taskId);
    ItemList rewards = PassProxy::RewardsOf(TableManager::GetPassNewByID(taskId), free);
    // One collection pack among the entries is enough to hold back the whole reward, coins
    // included.
    const bool hasPack = std::any_of(rewards.begin(), rewards.end(), [](const std::vector<int32_t>& entry) {
        const Tab_Item* item = entry.empty() ? nullptr : TableManager::GetItemByID(entry[0]);
        return item && item->ItemType == static_cast<int32_t>(ItemType::Collection_Pack);
    });
    // Shared by the pending list and the delayed call, so whichever comes first pays and the other
    // sees it done. The rewards are copied in, as the floating items below still need them.
    auto grant = std::make_shared<Grant>(Grant{{rewards, tag}});
    if (hasPack) {
        // Owed from the mark on, in the same record: a save meanwhile keeps both, or neither.
        pass->Owe(grant->owed);
        grant->recorded = true;
        // Drops grants already paid, so the list does not grow with each claim while the row
        // lives.
        std::erase_if(mPending, [](const std::shared_ptr<Grant>& g) { return g->done; });
        mPending.push_back(grant);
        // The wait grows with the number of entries: a delay of 0.5 and three entries give 1.5.
        // The call holds the grant and not the row, and it is tied to the row's object; OnDestroy
        // pays when the row goes first.
        CommonUtils::DelayExec(Animations().rewardsFloatParam.delay * static_cast<float>(rewards.size()),
                               [grant] { Give(*grant); })
            .AddTo(GetGameObject());
    } else {
        Give(*grant);
    }
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP,
                                            CommonFloatItemsVo{rewards, PassScreenPointAbove(rect, 1.0f)});
    // The first value names the track, 0 for free and 1 for gold; the loop chest logs its claims
    // with 2.
    GameLogManager::Instance().SendGetPassRewardLog(free ? 0 : 1, taskId);
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(CLAIM_SOUND));
}

void PassNewItem::Give(Grant& grant) {
    if (grant.done) return;
    // Set before paying, so a second call, from the delay, from OnDestroy or from within the
    // payment itself, returns at the check above.
    grant.done = true;
    if (grant.recorded) {
        // A recorded grant has to be paid through the proxy that holds the debt; paying the user
        // directly would leave it owed and open to a second payment.
        if (PassProxy* pass = Pass()) pass->PayOwed(grant.owed, true);
        return;
    }
    if (UserProxy* user = UserProxy::Instance())
        user->ChapterRewardDataSaveAndLog(grant.owed.rewards, grant.owed.tag, true);
}

size_t PassNewItem::PendingGrants() const {
    // Paid grants stay in the list until the next pack claim clears them, so the length alone
    // would count too many.
    return static_cast<size_t>(std::count_if(mPending.begin(), mPending.end(),
                                             [](const std::shared_ptr<Grant>& g) { return !g->done; }));
}

void PassNewItem::OnDestroy() {
    // The claim is already marked: a grant still waiting is made now rather than lost.
    for (const auto& grant : mPending)
        Give(*grant);
    mPending.clear();
}

void PassNewItem::OnTips(int32_t taskId, bool free, engine::GameObject& rect) {
    PassProxy* pass = Pass();
    const Tab_PassNew* row = TableManager::GetPassNewByID(taskId);
    // A claimed reward gets no bubble, nor does a task the table lacks.
    if (!pass || !row || (free ? pass->IsClaimedFree(taskId) : pass->IsClaimedGold(taskId))) return;
    CommonBubbleItemsVo vo;
    ItemList items;
    const bool gold = pass->IsGoldPassUnlock();
    // These defaults serve the gold node: without the gold track the bubble carries a button that
    // opens the purchase window.
    std::string key = gold ? std::string() : "UI_PASS_GET_PASS";
    std::function<void()> action =
        gold ? std::function<void()>() : std::function<void()>(&PassNewItem::OpenBuyPass);
    std::string tip;
    if (free) {
        tip = I18N::T("UI_PASS_GET_TICKET1");
        // Boxes and packs hide what they hold, so the bubble lists their items in place of the
        // text; a single reward is already visible and gets the text.
        if (row->PackFree == 1 || row->PackFree == 2) {
            items = PassProxy::RewardsOf(row, true);
            tip.clear();
        }
        // Free rewards need no purchase, so the button set up above is taken away again.
        key.clear();
        action = nullptr;
    } else {
        // The text tells a finished task from one still to be done; the button depends only on the
        // gold track. A box on an unbought gold track therefore shows both its items and the
        // button.
        tip = I18N::T(pass->IsTaskCompleted(taskId) ? "UI_PASS_GET_TICKET3" : "UI_PASS_GET_TICKET2");
        if (row->PackCharge == 1 || row->PackCharge == 2) {
            items = PassProxy::RewardsOf(row, false);
            tip.clear();
        }
    }
    if (!items.empty()) vo.rewards = items;
    vo.tipContent = tip;
    vo.txtBtnKey = key;
    vo.onClickButton = action;
    vo.screenPos = PassBubblePoint(rect);
    vo.autoDismiss = true;
    vo.autoDismissTime = 2.0f;
    // Applies only to text with a button, which means a single gold reward while the track is not
    // bought.
    if (items.empty() && !tip.empty() && !key.empty()) vo.SetFontSettings(FontSettings(30, 42));
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP, vo);
}

void PassNewItem::OpenBuyPass() {
    UIManager::Instance().OpenUIWindow<PassNewBuyView>();
}

} // namespace merrowin
