/*
 * Runs two notices about timed or permanent purchases: one confirms an activation, the other
 * reports that the time has run out. Both take a shop id as their first argument, choose icon and
 * title from it in OnRefresh, and use it again when closed. Closing an activated privilege notice
 * pays the daily reward, while closing a time-out notice opens the matching offer. BindClose
 * serves both mediators.
 */
#include "shop/CommonPurchasedView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ConstDefine.h"
#include "shell/ItemType.h"
#include "shell/UserProxy.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/UIPrivilegeView.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <cstdio>

namespace merrowin {
namespace {

namespace Shop = ConstDefine::ShopIdInTable;

// any_cast matches the exact type only, so an id passed as int64_t, for example, yields 0 just
// like an empty list. No case handles 0, so no icon is shown for it.
int32_t ShopIdOf(const UIArgs& args) {
    if (args.empty()) return 0;
    if (const int32_t* id = std::any_cast<int32_t>(&args[0])) return *id;
    return 0;
}

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetShown(const engine::WeakRef<engine::FontText>& text, bool active) {
    if (engine::FontText* t = text.Get()) t->GetGameObject().SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// Works for any view with a closeBtn and OnClosePressed. The handler holds a weak reference, so a
// click that arrives after the view is gone does nothing, and the subscription is tied to the
// view's game object.
template <class View> void BindClose(View& view) {
    if (!view.closeBtn.Get()) return;
    const engine::WeakRef<View> ref(&view);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(view.closeBtn.Get())
        .Subscribe([ref](const engine::Unit&) {
            if (View* v = ref.Get()) v->OnClosePressed();
        })
        .AddTo(view.GetGameObject());
}

} // namespace

// The id is passed through Refresh after opening; null is returned when the window could not be
// opened.
CommonPurchasedView* CommonPurchasedView::Open(int32_t shopId) {
    auto* view = UIManager::Instance().OpenUIWindow<CommonPurchasedView>();
    if (view) view->Refresh({shopId});
    return view;
}

std::string CommonPurchasedView::FormatDate(int64_t stamp) {
    DateTime date = TimeTool::UnixTimeStampToDateTime(stamp);
    // A four-digit year gives ten characters plus the terminator, which fits. Month and day are
    // zero-padded, so month 4 reads "04".
    char text[16];
    std::snprintf(text, sizeof(text), "%04d/%02d/%02d", date.Year(), date.Month(), date.Day());
    return text;
}

void CommonPurchasedView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    closeBtn = &Child<engine::Image>("uiRoot/closeBtn");
    removeAdsIcon = &Child("uiRoot/icons/removeAdsIcon");
    bonanzaPassIcon = &Child("uiRoot/icons/bonanzaPassIcon");
    seasonPassIcon = &Child("uiRoot/icons/seasonPassIcon");
    vipIcon = &Child("uiRoot/icons/vipIcon");
    titleText = &Child<engine::FontText>("uiRoot/titleBg/titleText");
    noAdsLimitText = &Child<engine::FontText>("uiRoot/noAdsLimitText");
    limitText2 = &Child<engine::FontText>("uiRoot/limitText2");
    vipLimitText = &Child<engine::FontText>("uiRoot/vipLimitText");
}

void CommonPurchasedView::OnRefresh(const UIArgs& args) {
    ShopId = ShopIdOf(args);
    // Arms the payment in OnClosePressed again for the new notice.
    mPaid = false;
    // Everything optional is hidden first, so a window refreshed with another id shows nothing
    // from the previous one. The cases below only switch things on.
    for (auto* icon : {&removeAdsIcon, &bonanzaPassIcon, &seasonPassIcon, &vipIcon})
        SetShown(*icon, false);
    for (auto* text : {&noAdsLimitText, &limitText2, &vipLimitText})
        SetShown(*text, false);
    SetText(titleText, I18N::T("UI_COMMON_ACTIVATE"));
    UserProxy* user = UserProxy::Instance();
    switch (ShopId) {
    case Shop::RemoveAds:
    case Shop::RemoveAdsGift:
        SetShown(removeAdsIcon, true);
        break;
    case Shop::JourneyPass:
        SetShown(seasonPassIcon, true);
        break;
    // Only the timed privilege shows an end date; the permanent one below shares its icon and
    // title but leaves the limit texts hidden.
    case Shop::Privilege7:
        SetShown(vipIcon, true);
        SetText(titleText, I18N::T("UI_VIP_ACTIVATE_DES1"));
        SetShown(vipLimitText, true);
        SetShown(limitText2, true);
        if (user) SetText(vipLimitText, FormatDate(user->GetUserData().privilegeVo.endAtTimeStamp));
        break;
    case Shop::PrivilegeForever:
        SetShown(vipIcon, true);
        SetText(titleText, I18N::T("UI_VIP_ACTIVATE_DES1"));
        break;
    case Shop::StarterPackNoAdsGift:
        SetShown(removeAdsIcon, true);
        SetShown(noAdsLimitText, true);
        SetShown(limitText2, true);
        // The end comes from the limited item's stamp, not from privilegeVo as for the timed
        // privilege.
        if (user) SetText(noAdsLimitText, FormatDate(user->GetLimitedItemEndStamp(ItemType::RemoveAds)));
        break;
    default:
        break;
    }
}

void CommonPurchasedView::OnClosePressed() {
    // ShopId and mPaid are read after this call, so the view has to outlive its own closing.
    UIManager::Instance().CloseUIWindow(this, true);
    if (ShopId != Shop::Privilege7 && ShopId != Shop::PrivilegeForever) return;
    // One payment per notice, however often the button is pressed while it closes.
    if (mPaid) return;
    mPaid = true;
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr) return;
    // Taken once, before the reward is built, so the day flagged at the end is the day of the
    // press.
    const std::string dayKey = TimeTool::GetTodayKey();
    ItemList items;
    // An unreadable reward text is logged and leaves items empty, so the exception does not escape
    // into the click handler.
    try {
        items = StringTool::ParseItemList(user->GetPrivilegeDailyCoins());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("VIP daily reward unreadable: ") + error.what());
    }
    RewardDataWrapper reward(std::move(items), false);
    reward.SetExtraInfo(I18N::T("UI_VIP_COLLECT_DES1"));
    reward.SetVipFlag(true);
    ChapRewardUI::Show(std::move(reward), VIP_REWARD_POS);
    // Marks the day's privilege reward as given, under the key taken above.
    user->SavePrivilegeTodayRewardsFlag(dayKey);
}

void CommonPurchasedTimeOutView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    closeBtn = &Child<engine::Image>("uiRoot/closeBtn");
    removeAdsIcon = &Child("uiRoot/icons/removeAdsIcon");
    vipIcon = &Child("uiRoot/icons/vipIcon");
    titleText = &Child<engine::FontText>("uiRoot/titleBg/titleText");
}

// The title changes only for the two ids that can expire; for another id both icons stay hidden
// and the title keeps its present text.
void CommonPurchasedTimeOutView::OnRefresh(const UIArgs& args) {
    ShopId = ShopIdOf(args);
    SetShown(removeAdsIcon, false);
    SetShown(vipIcon, false);
    if (ShopId == Shop::Privilege7) {
        SetShown(vipIcon, true);
        SetText(titleText, I18N::T("UI_VIP_TIMEOUT"));
    } else if (ShopId == Shop::StarterPackNoAdsGift) {
        SetShown(removeAdsIcon, true);
        SetText(titleText, I18N::T("UI_ADS_TIMEOUT"));
    }
}

void CommonPurchasedTimeOutView::OnClosePressed() {
    UIManager& ui = UIManager::Instance();
    // The notice is closed before the offer opens, and ShopId is still read afterwards to choose
    // which offer that is.
    ui.CloseUIWindow(this, true);
    // The expired no-ads time leads to the remove-ads offer, not back to the starter pack.
    if (ShopId == Shop::StarterPackNoAdsGift)
        ui.OpenUIWindow<GiftRemoveAdsView>();
    else if (ShopId == Shop::Privilege7)
        ui.OpenUIWindow<UIPrivilegeView>();
}

// Does nothing if the mediator's view is not of the expected type.
void CommonPurchasedViewMediator::OnRegister() {
    if (auto* view = ViewAs<CommonPurchasedView>()) BindClose(*view);
}

void CommonPurchasedTimeOutViewMediator::OnRegister() {
    if (auto* view = ViewAs<CommonPurchasedTimeOutView>()) BindClose(*view);
}

} // namespace merrowin
