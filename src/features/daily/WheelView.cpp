/*
 * Runs a prize wheel with two pages, a normal disc and a super disc, from the request for a spin
 * to the reward window. A request draws the winning slot first and only sets mWheelType; Update
 * sees that, turns the disc to the drawn slot and lands it, and DispatchReward then charges the
 * spin and sets the reward aside. Timers collected in mDelays carry the later steps, such as
 * opening the reward or ending a page switch. Touch locks are counted, so an overlapping spin and
 * switch each release their own, and OnClose undoes whatever is still running.
 */
#include "features/daily/WheelView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PaymentManager.h"
#include "shop/RvButtonState.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/level/GuideManager.h"

#include <cmath>
#include <string>

namespace merrowin {
namespace {

constexpr const char* COIN_ATLAS = "Assets/Game/GameRes/Atlas/atlas_tiles_1.spriteatlas";
// This delay and the next are both counted from the landing: the reward window comes up while the
// winning slot is still lit, and the highlight goes one second later.
constexpr float REWARD_WINDOW_DELAY = 2.0f;
constexpr float HIDE_EFFECT_DELAY = 3.0f;
constexpr float SUPER_SPIN_AFTER_SWITCH = 0.25f;
// One idle cycle: the yellow lamps are dark for the first 0.3 s, the gray ones for the next 0.3 s,
// and in the last 0.002 s all are lit.
constexpr float LIGHT_CYCLE = 0.602f;
constexpr float LIGHT_HALF = 0.3f;
constexpr float BLINK_CYCLE = 0.13f;
constexpr float BLINK_FADE = 0.03f;
constexpr int32_t ITEM_TYPE_TIMED_HEARTS = 9;

void Send(const char* name, std::any body = {}) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

// Node overload. The template below reaches the node through its component; in both, a reference
// that is gone is skipped without an error.
void SetShown(const engine::WeakRef<engine::GameObject>& node, bool shown) {
    if (engine::GameObject* object = node.Get()) object->SetActive(shown);
}
template <class C> void SetShown(const engine::WeakRef<C>& component, bool shown) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(shown);
}

// Null when the node is gone or has no RectTransform; the callers here then leave the position
// alone.
engine::RectTransform* RectOf(const engine::WeakRef<engine::GameObject>& node) {
    engine::GameObject* object = node.Get();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// Positions here are anchored positions, as the layout gives them.
void SetAnchored(const engine::WeakRef<engine::GameObject>& node, float x, float y) {
    if (engine::RectTransform* rect = RectOf(node)) rect->SetAnchoredPosition({x, y});
}
// Keeps x, so the titles, bottoms and close buttons of a page can be moved vertically without
// losing their place in the layout.
void SetAnchoredY(const engine::WeakRef<engine::GameObject>& node, float y) {
    if (engine::RectTransform* rect = RectOf(node))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Raises `object` onto a canvas of its own, `above` orders over the window's canvas. The window's own
// sorting layer, not a fixed one: on another layer the element would sit under or over the whole window.
// No raycaster: what is raised only shows, so it takes no taps from the buttons under it.
void RaiseAboveWindow(engine::GameObject* object, const engine::Canvas* window, int above) {
    if (object == nullptr || window == nullptr) return;
    VantorelAPIExtension::SortOnOwnCanvas(*object, window->sortingLayerName, window->sortingOrder + above);
}

// The canvas of the window a slot stands in; null for a slot outside a window.
const engine::Canvas* WindowCanvasOf(const engine::GameObject& node) {
    const UIWindowBase* window = node.GetComponentInParent<UIWindowBase>();
    return window ? window->GetGameObject().GetComponent<engine::Canvas>() : nullptr;
}

// The reference canvas's width: a page slides out by this much.
constexpr float UI_WIDTH = 1080.0f;

// The count under a slot's icon: timed hearts as minutes or hours, everything else "X{n}".
std::string CountText(int32_t itemId, int32_t count) {
    // Coins are the one case written as a bare number, without the "X".
    if (itemId == ConstDefine::ItemId::Coin) return std::to_string(count);
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    if (item && item->ItemType == ITEM_TYPE_TIMED_HEARTS) {
        // Value1 is the seconds in one item, widened to 64 bits before multiplying. 600 s times 3
        // is 1800 s and gives "30min"; 7200 s gives "2h". The division drops any remainder, so
        // 5400 s reads "1h".
        const int64_t seconds = int64_t{item->Value1} * count;
        return seconds < 3600 ? std::to_string(seconds / 60) + "min" : std::to_string(seconds / 3600) + "h";
    }
    return "X" + std::to_string(count);
}

} // namespace

// ---- WheelItem ----

WheelItem& WheelItem::On(engine::GameObject& node) {
    return engine::UIView::AttachTo<WheelItem>(node, PREFAB_PATH);
}

void WheelItem::OnBind() {
    fanBg = &Child<engine::Image>("fanBg");
    rewardBg = &Child<engine::Image>("rewardBg");
    itemImage = &Child<engine::Image>("itemImage");
    itemCountText = &Child<engine::FontText>("itemCountText");
    spRewardFlag = &Child<engine::Image>("spRewardFlag");
    itemSpCountText = &Child<engine::FontText>("spRewardFlag/itemSpCountText");
    vfxAnimator = &Child("vfx");
}

// Fills the slot from one table row and can be called again when the reward group changes. An
// unknown id leaves the slot as it was. RewardNum holds item id and count, and DispatchReward pays
// from this same field, so what the slot shows and what it grants stay in step.
void WheelItem::Init(int32_t spinId) {
    const Tab_Luckyspin* row = TableManager::GetLuckyspinByID(spinId);
    if (row == nullptr) return;
    mInfo = row;
    RewardNum = row->RewardNum;
    // Card packs are converted here, before anything is drawn, so that the icon, the count and the
    // later payout all use the converted item. Only the first converted entry is taken; if none
    // comes back, the row's own reward stays.
    if (RewardNum.size() >= 2 && RewardDataWrapper::ShouldConvertCardPacks()) {
        ItemList converted{{RewardNum[0], RewardNum[1]}};
        RewardDataWrapper::ConvertCardPacks(converted);
        if (!converted.empty() && converted[0].size() >= 2) RewardNum = converted[0];
    }
    const std::string type = std::to_string(row->SpinType);
    // The win highlight and effect over every sector of the disc, the special flag over those: the slots'
    // sectors are drawn in turn, so without their own canvases a later slot would cover an earlier
    // one's glow. The slot's icon and count go up with its highlight, which would hide them otherwise.
    const engine::Canvas* window = WindowCanvasOf(GetGameObject());
    if (engine::Image* bg = rewardBg.Get()) RaiseAboveWindow(&bg->GetGameObject(), window, 1);
    RaiseAboveWindow(vfxAnimator.Get(), window, 1);
    if (engine::Image* icon = itemImage.Get()) RaiseAboveWindow(&icon->GetGameObject(), window, 1);
    if (engine::FontText* text = itemCountText.Get()) RaiseAboveWindow(&text->GetGameObject(), window, 1);
    // The sprite name is built from the row: SpinType 1 with CheckLevel 1 loads "tex_1_blue", and
    // with another level "tex_1_white".
    if (engine::Image* bg = fanBg.Get())
        bg->SetSprite(AssetLoader::LoadSprite("tex_" + type + (row->CheckLevel == 1 ? "_blue" : "_white"),
                                              WheelView::ATLAS));
    // A special slot carries its count on the flag, and the normal count text is hidden so that
    // the number does not appear twice.
    const bool special = row->CheckLevel == 3;
    const std::string count = RewardNum.size() >= 2 ? CountText(RewardNum[0], RewardNum[1]) : "";
    if (engine::Image* flag = spRewardFlag.Get()) {
        flag->GetGameObject().SetActive(special);
        if (special) {
            flag->SetSprite(AssetLoader::LoadSprite("tex_wheel_sp_reward_flag" + type, WheelView::ATLAS));
            RaiseAboveWindow(&flag->GetGameObject(), window, 2);
        }
    }
    if (engine::FontText* text = itemSpCountText.Get()) text->SetText(special ? count : "");
    if (engine::FontText* text = itemCountText.Get()) {
        text->GetGameObject().SetActive(!special);
        text->SetText(count);
    }
    engine::Image* icon = itemImage.Get();
    // Only a reward of type 1 with exactly an id and a count gets its icon set here; otherwise the
    // slot keeps the image it already had.
    if (icon == nullptr || row->RewardType != 1 || RewardNum.size() != 2) return;
    const bool coin = RewardNum[0] == ConstDefine::ItemId::Coin;
    const engine::Sprite* sprite =
        coin ? AssetLoader::LoadSprite("ui_coin_3", COIN_ATLAS) : UIHelper::GetItemSprite(RewardNum[0]);
    icon->SetSprite(sprite);
    // The native size has to be set before the coin is shrunk. A 100 by 100 sprite becomes 80 by
    // 80 on every Init; without the reset a second Init would shrink it to 64.
    icon->SetNativeSize();
    if (coin)
        if (auto* rect = icon->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(rect->SizeDelta() * 0.8f);
}

// Starts the win effect on this slot. The sector highlight is not lit here: the end of the pulse
// sends a notification, which the mediator passes to UpdateFanBgWhenReward.
void WheelItem::PlayRewardVfx() {
    engine::GameObject* vfx = vfxAnimator.Get();
    if (vfx == nullptr) return;
    const bool wide = mInfo && mInfo->SpinType == 1;
    // Position and scale are set again on each play, because the pulse below grows from the
    // current scale. The two layouts fit the different sector shapes of SpinType 1 and the rest.
    vfx->GetTransform().SetLocalPosition(wide ? glm::vec3(6.0f, 0.0f, 0.0f) : glm::vec3(0.0f, -20.0f, 0.0f));
    vfx->GetTransform().SetLocalScale(glm::vec3(wide ? 1.0f : 0.95f));
    vfx->SetActive(true);
    // The effect's flash ends by lighting the winning sectors.
    const engine::WeakRef<engine::GameObject> ref(vfx);
    // Two yoyo loops of 0.25 s: up to the larger scale and back, 0.5 s in all at normal tween
    // speed. The link ends the tween with the effect's node.
    engine::Tweens::Scale(vfx->GetTransform(), glm::vec3(wide ? 1.08f : 1.03f), 0.25f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(vfx->Token())
        .OnComplete([] { GameFacade::Instance().SendNotification(NotiName::UPDATE_LUCKYSPIN_FAN_BG); });
}

void WheelItem::HideRewardVfx() {
    SetShown(vfxAnimator, false);
}

bool WheelItem::RewardVfxShown() const {
    const engine::GameObject* vfx = vfxAnimator.Get();
    return vfx && vfx->ActiveSelf();
}

// The highlight sprite is chosen at the moment it is shown, from the row the slot holds then;
// hiding needs no row and works on an unfilled slot too.
void WheelItem::SetRewardBgVisible(bool visible) {
    engine::Image* bg = rewardBg.Get();
    if (bg == nullptr) return;
    bg->GetGameObject().SetActive(visible);
    if (visible && mInfo)
        bg->SetSprite(
            AssetLoader::LoadSprite("tex_" + std::to_string(mInfo->SpinType) + "_yellow", WheelView::ATLAS));
}

// ---- WheelView: binding and opening ----

void WheelView::OnBind() {
    // The paths below must match the prefab's hierarchy. Init, the page switch and the lamps all
    // work on the references taken here, so this runs before any of them.
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    normalNode = &Child("uiRoot/normalNode");
    superNode = &Child("uiRoot/superNode");
    normalTitle = &Child("uiRoot/normalNode/normalTitle");
    superTitle = &Child("uiRoot/superNode/superTitle");
    normalBottom = &Child("uiRoot/normalNode/normalBottom");
    superBottom = &Child("uiRoot/superNode/superBottom");
    closeBtn = &Child("uiRoot/normalNode/closeBtn");
    closeBtnSuper = &Child("uiRoot/superNode/closeBtnSuper");
    wheel = &Child("uiRoot/normalNode/board/wheel");
    wheelSuper = &Child("uiRoot/superNode/board/wheelSuper");
    normalIndicator = &Child("uiRoot/normalNode/board/normalIndicator");
    normalCenter = &Child("uiRoot/normalNode/board/normalCenter");
    superIndicator = &Child("uiRoot/superNode/board/superIndicator");
    superCenter = &Child("uiRoot/superNode/board/superCenter");
    superCircle = &Child("uiRoot/superNode/board/superCircle");
    left = &Child("uiRoot/superNode/left");
    right = &Child("uiRoot/superNode/right");
    spinBtn = &Child<engine::Button>("uiRoot/normalNode/normalBottom/spinBtn");
    spinBtnImage = &Child<engine::Image>("uiRoot/normalNode/normalBottom/spinBtn");
    btnRv = &Child<engine::Button>("uiRoot/normalNode/normalBottom/btnRv");
    RvButtonState::On(btnRv->GetGameObject());
    switchSuperBtn = &Child<engine::Button>("uiRoot/normalNode/normalBottom/switchSuperBtn");
    txtSpinProgress = &Child<engine::FontText>("uiRoot/normalNode/normalBottom/progress/txtSpinProgress");
    spinProgressSp = &Child<engine::Image>("uiRoot/normalNode/normalBottom/progress/spinProgressSp");
    spinBtnSuper = &Child<engine::Button>("uiRoot/superNode/superBottom/spinBtnSuper");
    txtSpinPrice = &Child<engine::FontText>("uiRoot/superNode/superBottom/spinBtnSuper/txtSpinPrice");
    switchNormalBtn = &Child<engine::Button>("uiRoot/superNode/superBottom/switchNormalBtn");
    for (int i = 0; i < SLOTS; ++i) {
        const std::string slot = "/slot" + std::to_string(i);
        // Slot i of each disc is also reward index i: the random draw, the landing angle and the
        // payout all use this number.
        items[i] = &WheelItem::On(Child("uiRoot/normalNode/board/wheel" + slot));
        itemsSuper[i] = &WheelItem::On(Child("uiRoot/superNode/board/wheelSuper" + slot));
    }
    // Eight lamps round each rim, lit yellow and gray in turn; each has its unlit twin.
    const auto lamps = [this](const std::string& board, const char* kind,
                              std::vector<engine::WeakRef<engine::Image>>& lit,
                              std::vector<engine::WeakRef<engine::Image>>& unlit) {
        // The lists are emptied first, so binding again does not add the same lamps twice.
        lit.clear();
        unlit.clear();
        for (int i = 0; i < 4; ++i) {
            const std::string lamp = board + "/lights/" + kind + std::to_string(i);
            lit.emplace_back(&Child<engine::Image>(lamp));
            // The unlit twin is a child of its lamp, which is why ApplyLights keeps the lamp
            // itself active even in its dark phase: switching the parent off would hide the twin
            // as well.
            unlit.emplace_back(&Child<engine::Image>(lamp + "/off"));
        }
    };
    lamps("uiRoot/normalNode/board", "yellow", yellowLights, yellowCloseLights);
    lamps("uiRoot/normalNode/board", "gray", grayLights, grayCloseLights);
    lamps("uiRoot/superNode/board", "yellow", yellowLightsSuper, yellowLightsCloseSuper);
    lamps("uiRoot/superNode/board", "gray", grayLightsSuper, grayLightsCloseSuper);
    // A notch pushes the super page's title down by half of its shift.
    mSuperTitlePosY = TITLE_Y - ConstDefine::NOTCH_SCR_TOP_SHIFT * 0.5f;
}

void WheelView::OnOpen() {
    UIWindowBase::OnOpen();
    // The grouped rows are built once and kept for later openings; InitItem looks slots up in
    // them, so they have to exist before it runs.
    if (mRewardsGroup.empty()) LoadSpinConfig();
    InitItem();
    ChangeUIOrder();
    ResetSuperNodePos();
    if (LuckySpinProxy* spin = LuckySpinProxy::Instance(); spin && spin->NeedResetToday()) spin->ResetToday();
    // Both discs start upright, whatever angle the last spin left them at.
    SetAngle(false, 0.0f);
    SetAngle(true, 0.0f);
    UpdateWeights();
    FlashLights(false);
    UpdateButtonState();
    UpdateRvFree();
    if (engine::FontText* price = txtSpinPrice.Get())
        if (const Tab_Shopconfig* row = TableManager::GetShopconfigByID(SUPER_SHOP_ID))
            price->SetText(ShopManager::Instance().GetProductPriceString(*row));
}

// Waits for the entrance to finish before anything moves by itself. A pending super spin goes
// first and skips the guide step, so the guide hand does not point at the normal button while the
// super disc is turning.
void WheelView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    if (!spin) return;
    // A super spin bought while the wheel was shut, or before a restart, is spun now.
    if (spin->PendingSuperSpins() > 0) {
        RequestSuperSpin();
        return;
    }
    if (spin->IsSpinAble()) EventManager::Send(GameEvents::GuideStep{GuideManager::GUIDE_WHEEL, false});
}

// Groups row ids by their hundreds: id 305 goes into group 3. Rows keep their table order inside a
// group, and that order decides which slot each one fills.
void WheelView::LoadSpinConfig() {
    mRewardsGroup.clear();
    if (const auto* table = TableManager::GetLuckyspin())
        for (const Tab_Luckyspin& row : *table)
            mRewardsGroup[row.Id / 100].push_back(row.Id);
}

// Gives both discs their rows and remembers the normal group, which DispatchReward compares later
// to see whether the slots must be filled again.
void WheelView::InitItem() {
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    mShownGroup = spin ? spin->GetSpinGroupId(true) : 0;
    const auto fill = [this](std::array<WheelItem*, SLOTS>& slots, int32_t group) {
        const auto found = mRewardsGroup.find(group);
        // A group with fewer rows than slots, or no rows at all, leaves the remaining slots as
        // they were. Rows beyond the last slot are not shown.
        for (int i = 0; i < SLOTS; ++i)
            if (slots[i] && found != mRewardsGroup.end() && i < static_cast<int>(found->second.size()))
                slots[i]->Init(found->second[i]);
    };
    fill(items, mShownGroup);
    fill(itemsSuper, LuckySpinProxy::SUPER_GROUP_ID);
}

void WheelView::ChangeUIOrder() {
    // The pointers and hubs stay on top of the discs, their glow and their flags.
    const engine::Canvas* window = GetGameObject().GetComponent<engine::Canvas>();
    for (const auto* node : {&normalIndicator, &normalCenter, &superIndicator, &superCenter, &superCircle})
        RaiseAboveWindow(node->Get(), window, 2);
}

// Puts the normal page back in the middle and parks the super page out of view. It runs on opening
// and on closing, so a switch that was cut short leaves no trace.
void WheelView::ResetSuperNodePos() {
    // Running tweens are killed first, or they would go on moving the nodes after the positions
    // below are set.
    for (engine::Tween& tween : mPageTweens)
        tween.Kill();
    mPageTweens.clear();
    SetAnchored(normalNode, 0.0f, 0.0f);
    SetShown(normalNode, true);
    // One unit more than the page width, 1081, so that no edge of the parked page shows.
    SetAnchored(superNode, UI_WIDTH + 1.0f, 0.0f);
    SetShown(superNode, false);
    SetAnchored(normalTitle, 0.0f, TITLE_Y);
    SetAnchored(closeBtn, -75.0f, -75.0f);
    SetAnchored(normalBottom, 0.0f, 205.0f);
}

// The node's active flag doubles as the page state. It turns on when a switch to the super page
// begins, but turns off only when a switch back has ended.
bool WheelView::IsSuperNodeShow() const {
    const engine::GameObject* node = superNode.Get();
    return node && node->ActiveSelf();
}

// Fetches the weights for the next draw, so it is called again after each paid spin. The index
// drawn from them is used directly as a slot number, so they have to come in slot order. Without
// the proxy both lists are empty.
void WheelView::UpdateWeights() {
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    mNormalWeights = spin ? spin->GetSlotWeights(true) : std::vector<int32_t>{};
    mSuperWeights = spin ? spin->GetSlotWeights(false) : std::vector<int32_t>{};
}

void WheelView::UpdateButtonState() {
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    if (!spin || !user) return;
    const int32_t cost = spin->GetCurrentSpinInfo().cost;
    const int32_t owned = user->GetItemCount(ConstDefine::ItemId::Spin);
    // Progress stops at the price: with a cost of 5, owning 3 gives "3/5" and a fill of 0.6, while
    // owning 7 gives "5/5" and a full bar.
    const int32_t shown = std::min(owned, cost);
    if (engine::Image* image = spinBtnImage.Get())
        image->SetSprite(
            AssetLoader::LoadSprite(owned < cost ? "ui_common_btn_gray" : "ui_common_btn_green"));
    if (engine::FontText* text = txtSpinProgress.Get())
        text->SetText(std::to_string(shown) + "/" + std::to_string(cost));
    // A cost of zero fills the bar and avoids a division by zero.
    if (engine::Image* fill = spinProgressSp.Get())
        fill->SetFillAmount(cost > 0 ? static_cast<float>(shown) / static_cast<float>(cost) : 1.0f);
}

void WheelView::UpdateRvFree() {
    SetShown(btnRv, false);
}

// ---- spins ----

int32_t WheelView::RandomReward() const {
    return VantorelAPIExtension::GetRandomWithWeight(mNormalWeights);
}

int32_t WheelView::RandomRewardSuper() const {
    return VantorelAPIExtension::GetRandomWithWeight(mSuperWeights);
}

// Returns true only when a turn has really been started; the mediator completes the guide on that
// answer. The items are not taken here but in DispatchReward, after the disc has landed.
bool WheelView::SpinHandler() {
    // Both tests are needed: between the tap and the next Update the wheel type is already set
    // while mSpinning is still false.
    if (mSpinning || mWheelType != WheelType::None) return false;
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    if (!spin || !user) return false;
    const int32_t cost = spin->GetCurrentSpinInfo().cost;
    const int32_t owned = user->GetItemCount(ConstDefine::ItemId::Spin);
    if (owned >= cost) {
        mRewardItemIndex = RandomReward();
        if (mRewardItemIndex < 0) return false; // no slot has a weight: nothing to land on
        ExecSpin();
        return true;
    }
    // Too few items: a bubble above the button names what is lacking. With a cost of 5 and 3
    // owned, "%n%" becomes "2"; a text without the mark is shown unchanged.
    glm::vec2 screen(0.0f);
    if (engine::Button* button = spinBtn.Get())
        if (auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>())
            screen = UIManager::Instance().ScreenPointAbove(*rect);
    std::string tip = I18N::T("UI_LUCKYSPIN_TIPS");
    if (const auto at = tip.find("%n%"); at != std::string::npos)
        tip.replace(at, 3, std::to_string(cost - owned));
    Send(NotiName::SHOW_ITEM_BUBBLES_UP, CommonBubbleItemsVo(tip, screen, true, 2.0f, false));
    return false;
}

// The three Exec methods only choose the kind of spin and lock touch; Update begins the turn. The
// reward index must be set before this, and the lock is released after the reward window opens, or
// by OnClose.
void WheelView::ExecSpin() {
    mWheelType = WheelType::Normal;
    Lock();
}

void WheelView::ExecRvSpin() {
    mWheelType = WheelType::Rv;
    Lock();
}

void WheelView::ExecSpinSuper() {
    mWheelType = WheelType::Super;
    Lock();
}

// Brings the super page forward if needed and then spins. mSuperRequested covers the wait between
// the two, so a second request in that quarter of a second does not queue another spin.
void WheelView::RequestSuperSpin() {
    if (mSuperRequested || mWheelType != WheelType::None || mSpinning) return;
    mSuperRequested = true;
    if (IsSuperNodeShow() && !mSwitchLocked) {
        SpinSuperHandler();
        return;
    }
    // The spin starts 0.25 s into the switch, which itself lasts 1.1 s. Two locks are then held at
    // once, and the end of the switch releases only its own.
    SwitchSuperWheel();
    const engine::WeakRef<WheelView> self(this);
    mDelays.Add(CommonUtils::DelayExec(SUPER_SPIN_AFTER_SWITCH, [self] {
        if (WheelView* view = self.Get()) view->SpinSuperHandler();
    }));
}

void WheelView::SpinSuperHandler() {
    // Cleared before the checks, so that a refused spin does not block later requests.
    mSuperRequested = false;
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    // Only a bought spin turns the super disc.
    if (mSpinning || mWheelType != WheelType::None || !spin || spin->PendingSuperSpins() <= 0) return;
    // A negative index means that no slot could be drawn; the bought spin has not been consumed
    // and stays pending.
    mRewardItemIndex = RandomRewardSuper();
    if (mRewardItemIndex < 0) return;
    ExecSpinSuper();
}

void WheelView::SpinAgainHandler() {
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    // Asking for the video starts no turn by itself. The disc turns when FREE_SPIN_RV arrives and
    // calls RewardVideoFinishHandler.
    if (!spin || !spin->IsHaveFreeRv()) return;
    if (!mSpinning)
        GameAdsManager::Instance().ShowRvAds("luckyspin");
    else
        UIManager::Instance().PushMessage(I18N::T("UI_LUCKYSPIN_TIPS1"));
}

void WheelView::RewardVideoFinishHandler() {
    if (mSpinning || mWheelType != WheelType::None) return;
    mRewardItemIndex = RandomReward();
    if (mRewardItemIndex < 0) return;
    ExecRvSpin();
}

void WheelView::Update() {
    const float dt = engine::Engine::Current().GetTime().DeltaTime();
    ApplyLights(dt);
    // Picks up what an Exec method has set. mSpinning then stays true until the landing, so the
    // turn is set up once per spin.
    if (mWheelType != WheelType::None && !mSpinning) StartTurn();
    if (!mSpinning) return;
    // A duration of zero or less goes straight to FinishTurn in the same frame.
    const float duration = std::max(wheelAnimParam.Duration, 0.0f);
    if (mTurnElapsed < duration) {
        const float t = duration > 0.0f ? mTurnElapsed / duration : 1.0f;
        // With no curve set, OutQuart is used: halfway through the time it gives 1 - 0.5^4 =
        // 0.9375, so the disc has covered about 94% of its way and creeps towards the slot.
        const float eased = wheelAnimParam.AnimationCurve.Empty()
                                ? engine::EvaluateEase(engine::Ease::OutQuart, t)
                                : wheelAnimParam.AnimationCurve.Evaluate(t);
        SetAngle(mTurnSuper, mTurnFrom + mTurnBy * eased);
        // Frame time is added after drawing, so the first frame shows the starting angle. The turn
        // does not run as a tween, so the tween speeds of 1.3 and 1.4 leave its length alone.
        mTurnElapsed += dt;
        // Runs once per turn, near its end: tweens speed up and the lamps change from idle to
        // blinking.
        if (!mBlinkStarted && mTurnElapsed >= BLINK_FROM) {
            mBlinkStarted = true;
            engine::Tweens::SetTimeScale(1.4f);
            FlashAllLights(mTurnSuper);
            SetShown(left, mTurnSuper);
            SetShown(right, mTurnSuper);
        }
        return;
    }
    FinishTurn();
}

// Fixes start, distance and page for the whole turn. The page is kept in mTurnSuper because it is
// still needed after the wheel type has been cleared.
void WheelView::StartTurn() {
    mTurnSuper = mWheelType == WheelType::Super;
    FlashLights(mTurnSuper);
    Send(NotiName::PLAY_SOUND, std::string(SOUND_SPINNING));
    const float duration = wheelAnimParam.Duration;
    // The disc turns by a falling angle, one full round per second of duration, and stops at the
    // slot's own angle. With a duration of 5, slot 0 ends at -1800, which is five rounds. The
    // duration has to be a whole number: 4.5 would stop half a round away from the drawn slot.
    const float target = static_cast<float>(mRewardItemIndex) * ANGLE_PER_ITEM - 360.0f * duration;
    // The disc reads its angle back as 0..360, as a transform does.
    float from = std::fmod(DiscAngle(mTurnSuper), 360.0f);
    // The last landing leaves a large negative angle. From -1755, fmod gives -315 and the added
    // round gives 45, the same position on the screen. Started from -1755 itself, a turn to -1800
    // would move by only 45 degrees.
    if (from < 0.0f) from += 360.0f;
    mTurnFrom = from;
    mTurnBy = target - from;
    mTurnElapsed = 0.0f;
    mBlinkStarted = false;
    mSpinning = true;
    if (mTurnSuper) engine::Tweens::SetTimeScale(1.3f);
}

// Ends the turn and settles it. The order matters: DispatchReward still reads the wheel type to
// tell a video spin from an item spin, so the type is cleared after it, and the button is
// refreshed once the items have been taken.
void WheelView::FinishTurn() {
    // Sets the exact angle, because the last drawn frame falls short of the end and a custom curve
    // need not finish at 1.
    SetAngle(mTurnSuper, mTurnFrom + mTurnBy);
    mSpinning = false;
    Send(NotiName::PLAY_SOUND, std::string(SOUND_COMPLETED));
    const bool super = mTurnSuper;
    const engine::WeakRef<WheelView> self(this);
    // The blinking and the faster tweens go on for one more second after the landing, then the
    // idle lamps and normal speed return.
    mDelays.Add(CommonUtils::DelayExec(1.0f, [self, super] {
        engine::Tweens::SetTimeScale(1.0f);
        if (WheelView* view = self.Get()) view->FlashLights(super);
    }));
    DispatchReward(super);
    mWheelType = WheelType::None;
    UpdateButtonState();
    UpdateRvFree();
    Send(NotiName::UPDATE_LUCKYSPIN_ICON);
}

// Shows the win, sets the reward aside, starts the timers and charges the spin. A spin is consumed
// only here, so a turn stopped by closing the window has taken neither items nor a bought spin.
void WheelView::DispatchReward(bool super) {
    WheelItem* slot = nullptr;
    if (mRewardItemIndex >= 0 && mRewardItemIndex < SLOTS)
        slot = (super ? itemsSuper : items)[mRewardItemIndex];
    // With nothing to pay, no timer would release the lock taken by the Exec method, so it is
    // released here; the spin is not charged.
    if (slot == nullptr || slot->RewardNum.size() < 2) {
        Unlock();
        return;
    }
    const bool video = mWheelType == WheelType::Rv;
    slot->PlayRewardVfx();
    // Set aside before the slots can be filled again further down, so the player gets what the
    // disc landed on. The tag tells the reward window which kind of spin it was, and only an item
    // spin may offer the extra.
    mPendingReward = PendingReward{slot->RewardNum,
                                   super   ? TAG_SUPER
                                   : video ? TAG_FREE_RV
                                           : TAG_FREE_ITEM,
                                   !super && !video};
    const engine::WeakRef<WheelView> self(this);
    // The lock is held until the window has been opened, so no new spin can be tapped while a
    // reward is waiting.
    mDelays.Add(CommonUtils::DelayExec(REWARD_WINDOW_DELAY, [self] {
        if (WheelView* view = self.Get()) {
            view->OpenPendingReward();
            view->Unlock();
        }
    }));
    // Goes through the notification, which the mediator turns into HideItemEffect.
    mDelays.Add(
        CommonUtils::DelayExec(HIDE_EFFECT_DELAY, [] { Send(NotiName::HIDE_LUCKY_SPIN_REWARD_EFFECT); }));
    LuckySpinProxy* spin = LuckySpinProxy::Instance();
    if (!spin) return;
    if (super) {
        spin->UpdateSuperUsedInfo();
        spin->ConsumePendingSuperSpin();
        // A super spin touches neither the normal schedule nor the red tip, so new weights are all
        // it needs.
        UpdateWeights();
        return;
    }
    if (video) {
        spin->UpdateRvUsedInfo();
    } else {
        // The cost is read before the use is counted, because counting may move the schedule on to
        // a spin with another price.
        spin->ConsumeSpin(spin->GetCurrentSpinInfo().cost);
        spin->UpdateNormalUsedInfo();
    }
    UpdateWeights();
    // The schedule may have moved to another reward group: the slots show the next spin's rows.
    if (spin->GetSpinGroupId(true) != mShownGroup) InitItem();
    Send(NotiName::REFRESH_LUCKY_SPIN_RED_TIP);
}

// Reached from the timer and from OnClose, whichever comes first. The stored reward is emptied
// before the window is shown, so the second call finds nothing and the reward is not paid twice.
void WheelView::OpenPendingReward() {
    if (!mPendingReward) return;
    PendingReward pending = std::move(*mPendingReward);
    mPendingReward.reset();
    RewardDataWrapper data({pending.reward}, false);
    data.isHaveExtra = pending.extra;
    ChapRewardUI::Show(std::move(data), pending.tag);
}

// The angle is stored as well as applied, so it keeps the full value, such as -1800, that
// StartTurn later reduces to one round.
void WheelView::SetAngle(bool super, float degrees) {
    (super ? mSuperAngle : mAngle) = degrees;
    if (engine::GameObject* disc = (super ? wheelSuper : wheel).Get())
        disc->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Lights the drawn slot on both discs. Only the visible page shows it, so there is no need to know
// which disc turned, and HideItemEffect clears both in the same way.
void WheelView::UpdateFanBgWhenReward() {
    if (mRewardItemIndex < 0 || mRewardItemIndex >= SLOTS) return;
    for (WheelItem* slot : {items[mRewardItemIndex], itemsSuper[mRewardItemIndex]})
        if (slot) slot->SetRewardBgVisible(true);
}

void WheelView::HideItemEffect() {
    if (mRewardItemIndex < 0 || mRewardItemIndex >= SLOTS) return;
    for (WheelItem* slot : {items[mRewardItemIndex], itemsSuper[mRewardItemIndex]})
        if (slot) {
            slot->SetRewardBgVisible(false);
            slot->HideRewardVfx();
        }
}

// ---- lamps ----

void WheelView::FlashLights(bool super) {
    mLights = Lights::Idle;
    mLightsSuper = super;
    mLightClock = 0.0f;
    ApplyLights(0.0f);
}

void WheelView::FlashAllLights(bool super) {
    mLights = Lights::Blink;
    mLightsSuper = super;
    mLightClock = 0.0f;
    ApplyLights(0.0f);
}

// A window closed in the middle of a blink would leave its lamps half faded; this gives full color
// back to both discs, lit lamps and unlit twins alike.
void WheelView::StopFlashLights() {
    mLights = Lights::Idle;
    mLightClock = 0.0f;
    for (auto* list : {&yellowLights, &grayLights, &yellowLightsSuper, &grayLightsSuper, &yellowCloseLights,
                       &grayCloseLights, &yellowLightsCloseSuper, &grayLightsCloseSuper})
        for (const auto& lamp : *list)
            if (engine::Image* image = lamp.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

// Lamps follow the page's clock each frame rather than tweens, so the spin's time scale leaves
// their rhythm alone and closing the window leaves nothing running.
void WheelView::ApplyLights(float dt) {
    // Only one disc's lamps are driven at a time, the one named by mLightsSuper; the other disc's
    // lamps stay as they were until its page is chosen.
    mLightClock += dt;
    auto& yellow = mLightsSuper ? yellowLightsSuper : yellowLights;
    auto& yellowOff = mLightsSuper ? yellowLightsCloseSuper : yellowCloseLights;
    auto& gray = mLightsSuper ? grayLightsSuper : grayLights;
    auto& grayOff = mLightsSuper ? grayLightsCloseSuper : grayCloseLights;
    const auto show = [](const std::vector<engine::WeakRef<engine::Image>>& lamps, bool shown, float alpha) {
        for (const auto& lamp : lamps)
            if (engine::Image* image = lamp.Get()) {
                image->GetGameObject().SetActive(shown);
                engine::Color color = image->GetColor();
                color.a = alpha;
                image->SetColor(color);
            }
    };
    if (mLights == Lights::Blink) {
        // At 0.015 s the alpha is 0.5 on the way down, at 0.045 s it is 0.5 on the way up, and
        // from 0.06 s to 0.13 s it stays at 1.
        const float phase = std::fmod(mLightClock, BLINK_CYCLE);
        const float alpha = phase < BLINK_FADE       ? 1.0f - phase / BLINK_FADE
                            : phase < 2 * BLINK_FADE ? (phase - BLINK_FADE) / BLINK_FADE
                                                     : 1.0f;
        show(yellow, true, alpha);
        show(gray, true, alpha);
        // The dark twins are hidden for the blink, otherwise they would show through while the
        // lamps fade.
        show(yellowOff, false, 1.0f);
        show(grayOff, false, 1.0f);
        return;
    }
    // Darkness comes from showing the twins over lamps that stay lit: at 0.1 s the yellow twins
    // are on, at 0.4 s the gray ones.
    const float phase = std::fmod(mLightClock, LIGHT_CYCLE);
    const bool yellowDark = phase < LIGHT_HALF;
    show(yellow, true, 1.0f);
    show(gray, true, 1.0f);
    show(yellowOff, yellowDark, 1.0f);
    show(grayOff, !yellowDark && phase < 2 * LIGHT_HALF, 1.0f);
}

// ---- pages ----

void WheelView::SwitchSuperWheel() {
    if (!IsSuperNodeShow()) SwitchPage(true);
}

void WheelView::SwitchNormalWheel() {
    if (IsSuperNodeShow()) SwitchPage(false);
}

// Runs on one timeline: the old title, bottom and close button leave from 0 s, the pages slide
// from 0.15 s, the new parts come in from 0.3 s, and at 1.1 s the old page is hidden and touch is
// released.
void WheelView::SwitchPage(bool toSuper) {
    // The touch lock does not stop a notification such as MOVE_SPIN_TO_SUPER, so a second switch
    // has to be refused here.
    if (mSwitchLocked) return;
    mSwitchLocked = true;
    Lock();
    FlashLights(toSuper);
    const auto& toTitle = toSuper ? superTitle : normalTitle;
    const auto& toBottom = toSuper ? superBottom : normalBottom;
    const auto& toClose = toSuper ? closeBtnSuper : closeBtn;
    const auto& toNode = toSuper ? superNode : normalNode;
    const auto& fromTitle = toSuper ? normalTitle : superTitle;
    const auto& fromBottom = toSuper ? normalBottom : superBottom;
    const auto& fromClose = toSuper ? closeBtn : closeBtnSuper;
    // The new page's parts are parked outside before the page is shown; they would otherwise slide
    // in with it and then jump.
    SetAnchoredY(toTitle, 200.0f);
    SetAnchoredY(toBottom, -400.0f);
    SetAnchoredY(toClose, 150.0f);
    SetShown(toNode, true);
    // One axis of a node's anchored position, eased; the tween goes with the node.
    const auto move = [this](const engine::WeakRef<engine::GameObject>& node, bool xAxis, float to,
                             float duration, engine::Ease ease) {
        engine::RectTransform* rect = RectOf(node);
        if (!rect) return;
        // The start is read when the move begins, so a part moves on from wherever it stands at
        // that moment.
        const glm::vec2 at = rect->AnchoredPosition();
        const engine::WeakRef<engine::RectTransform> ref(rect);
        mPageTweens.push_back(
            engine::Tweens::Value(rect->Token(), xAxis ? at.x : at.y, to, duration, [ref, xAxis](float v) {
                engine::RectTransform* r = ref.Get();
                if (!r) return;
                // The other axis is read fresh on every step, so a tween on x and one on y can
                // share a node without undoing each other.
                glm::vec2 p = r->AnchoredPosition();
                (xAxis ? p.x : p.y) = v;
                r->SetAnchoredPosition(p);
            }).SetEase(ease));
    };
    const auto moveY = [move](const engine::WeakRef<engine::GameObject>& node, float y, float duration,
                              engine::Ease ease) { move(node, false, y, duration, ease); };
    const auto moveX = [move](const engine::WeakRef<engine::GameObject>& node, float x) {
        move(node, true, x, 0.2f, engine::Ease::OutCirc);
    };
    moveY(fromTitle, 200.0f, 0.3f, engine::Ease::OutCubic);
    moveY(fromBottom, -400.0f, 0.3f, engine::Ease::OutCubic);
    moveY(fromClose, 150.0f, 0.3f, engine::Ease::OutCubic);
    const engine::WeakRef<WheelView> self(this);
    const float width = UI_WIDTH;
    // The copied move helper works on the view's tween list, so each delayed step checks that the
    // view still exists before using it. The normal page always waits on the left and the super
    // page on the right.
    mDelays.Add(CommonUtils::DelayExec(0.15f, [self, toSuper, width, moveX] {
        WheelView* view = self.Get();
        if (!view) return;
        moveX(toSuper ? view->normalNode : view->superNode, toSuper ? -width : width + 1.0f);
        moveX(toSuper ? view->superNode : view->normalNode, 0.0f);
    }));
    mDelays.Add(CommonUtils::DelayExec(0.3f, [self, toSuper, moveY] {
        WheelView* view = self.Get();
        if (!view) return;
        moveY(toSuper ? view->superTitle : view->normalTitle, toSuper ? view->mSuperTitlePosY : TITLE_Y, 0.3f,
              engine::Ease::OutCirc);
        moveY(toSuper ? view->superBottom : view->normalBottom, 205.0f, 0.3f, engine::Ease::OutCirc);
        moveY(toSuper ? view->closeBtnSuper : view->closeBtn, -75.0f, 0.3f, engine::Ease::OutCirc);
    }));
    mDelays.Add(CommonUtils::DelayExec(1.1f, [self, toSuper] {
        WheelView* view = self.Get();
        if (!view) return;
        // The old page is hidden only now, after every slide is over; this also makes
        // IsSuperNodeShow turn false after a switch back.
        SetShown(toSuper ? view->normalNode : view->superNode, false);
        view->mSwitchLocked = false;
        view->Unlock();
    }));
}

// ---- buttons, back key, closing ----

void WheelView::OnSpinSuperButton() {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(SUPER_SHOP_ID);
    if (row == nullptr) return;
    GameLogManager::Instance().SendPurchaseClickLog(row->GoogleProductId,
                                                    ShopManager::ParsePrice(row->Price));
    // The callback does nothing with the result. The disc turns when SUPER_SPIN arrives, or at the
    // next opening if a bought spin is still pending.
    PaymentManager::Instance().InitiatePurchase(
        row->GoogleProductId, [](const PaymentInfo&) {}, {}, "");
}

void WheelView::OnCloseButton() {
    GuideManager::Instance().CompleteGuide(GuideManager::GUIDE_WHEEL, true);
    GuideManager::Instance().HideGuideHandleOnUI();
    UIManager::Instance().CloseUIWindow(this, true);
}

void WheelView::OnBackPressed() {
    // Back is ignored during a turn. After the landing it works, and OnClose then opens the
    // waiting reward early.
    if (mSpinning) return;
    UIManager::Instance().CloseUIWindow(this, true);
}

void WheelView::OnClose() {
    // A reward already paid for opens now rather than being lost with the window's timers.
    OpenPendingReward();
    // The timers go before the page is reset: a delayed step of a switch would otherwise start new
    // tweens on nodes that have just been put back.
    mDelays.Cancel();
    if (mSpinning || mTurnSuper) engine::Tweens::SetTimeScale(1.0f);
    mSpinning = false;
    mWheelType = WheelType::None;
    mSuperRequested = false;
    mSwitchLocked = false;
    // A cancelled timer cannot release its lock, so every lock this page still holds is given back
    // here; touch would stay blocked after the window has gone.
    ReleaseLocks();
    ResetSuperNodePos();
    StopFlashLights();
    const LuckySpinProxy* spin = LuckySpinProxy::Instance();
    if (spin && !spin->IsSpinAble()) Send(NotiName::SHOW_WHEEL_BUBBLE);
}

// Each lock is counted for this page as well as passed to the UI manager, so that the page can
// later release exactly as many as it took.
void WheelView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void WheelView::Unlock() {
    // With none held, the call is ignored, so a surplus unlock cannot release a lock that another
    // window has taken.
    if (mLocks == 0) return;
    --mLocks;
    UIManager::Instance().UnlockTouch();
}

void WheelView::ReleaseLocks() {
    while (mLocks > 0)
        Unlock();
}

// ---- mediator ----

void WheelViewMediator::OnRegister() {
    WheelView* view = ViewAs<WheelView>();
    if (!view) return;
    const engine::WeakRef<WheelView> ref(view);
    // The spin button is not bound through BindPress like the others, because what follows depends
    // on SpinHandler's answer: a press that only shows the bubble must leave the guide running.
    if (engine::Button* spin = view->spinBtn.Get())
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(spin)
            .Subscribe([ref](const engine::Unit&) {
                WheelView* window = ref.Get();
                if (!window || !window->SpinHandler()) return;
                GuideManager& guide = GuideManager::Instance();
                guide.CompleteGuide(GuideManager::GUIDE_WHEEL, true);
                guide.HideGuideHandleOnUI();
                if (engine::Button* button = window->spinBtn.Get())
                    window->RemoveGuideCanvasOnButton(button->GetGameObject());
            })
            .AddTo(view->GetGameObject());
    BindPress(*view, view->spinBtnSuper.Get(), &WheelView::OnSpinSuperButton);
    BindPress(*view, view->btnRv.Get(), &WheelView::SpinAgainHandler);
    BindPress(*view, view->switchSuperBtn.Get(), &WheelView::SwitchSuperWheel);
    BindPress(*view, view->switchNormalBtn.Get(), &WheelView::SwitchNormalWheel);
    for (const auto* close : {&view->closeBtn, &view->closeBtnSuper})
        if (engine::GameObject* object = close->Get())
            if (auto* button = object->GetComponent<engine::Button>())
                BindPress(*view, button, &WheelView::OnCloseButton);
}

// Each name listed here has its branch in HandleNotification; a new one has to be added in both
// places.
std::vector<std::string> WheelViewMediator::ListNotificationInterests() const {
    return {NotiName::FREE_SPIN_RV,
            NotiName::SUPER_SPIN,
            NotiName::MOVE_SPIN_TO_SUPER,
            NotiName::UPDATE_LUCKYSPIN_FAN_BG,
            NotiName::HIDE_LUCKY_SPIN_REWARD_EFFECT,
            NotiName::GUIDE_START_BY_ID};
}

void WheelViewMediator::HandleNotification(const engine::INotification& notification) {
    WheelView* view = ViewAs<WheelView>();
    // Nothing is handled while the window is inactive. A super spin bought then is not lost: it
    // stays pending and is picked up by OnCompleteEnterAnim.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::FREE_SPIN_RV) {
        view->RewardVideoFinishHandler();
    } else if (name == NotiName::SUPER_SPIN) {
        view->RequestSuperSpin();
    } else if (name == NotiName::MOVE_SPIN_TO_SUPER) {
        view->SwitchSuperWheel();
    } else if (name == NotiName::UPDATE_LUCKYSPIN_FAN_BG) {
        view->UpdateFanBgWhenReward();
    } else if (name == NotiName::HIDE_LUCKY_SPIN_REWARD_EFFECT) {
        view->HideItemEffect();
    } else if (name == NotiName::GUIDE_START_BY_ID) {
        // The pointer form of any_cast gives null for a body that is not an int, so such a
        // notification is ignored instead of throwing.
        const auto* id = std::any_cast<int>(&notification.GetBody());
        if (id && *id == GuideManager::GUIDE_WHEEL)
            if (engine::Button* button = view->spinBtn.Get())
                GuideManager::Instance().ShowGuideHandOnUIAt(button->GetGameObject().GetTransform());
    }
}

} // namespace merrowin
