/*
 * Decides what a completed store purchase does to the game. OnPurchaseSucceed translates the
 * product id into a shop id and Route picks the branch for it: ShopManager records the payment and
 * grants contents, and the offer, pass, privilege or bank behind the product is brought up to
 * date. Route returns true when PURCHASE_SUCCEED should follow; buying something permanent again
 * goes through RecordRepeat and returns false. Proxies are looked up at the time of the purchase,
 * and a missing one skips only its own step.
 */
#include "shop/ShopPurchaseResult.h"

#include "engine/Facade.h"
#include "engine/Log.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/PassProxy.h"
#include "features/daily/WheelView.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OfferFreePart.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PiggyBankView.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

namespace merrowin {
namespace {

namespace Shop = ConstDefine::ShopIdInTable;
// In seconds, 7 * 24 * 3600, to match the time stamp it is added to.
constexpr int64_t SEVEN_DAYS = 604800;

// An offer ends with its purchase; one that is not running has nothing to end.
template <class T> void FinishOffer() {
    T* proxy = T::Instance();
    if (proxy != nullptr && proxy->IsRunning()) proxy->Finish();
}

void Send(const char* name, std::any body = {}) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

// Reads only the saved flag of the permanent purchase, unlike AnyNoAds, which asks the proxy's
// wider question. Swapping the two would turn a permanent removal bought during a timed no-ads
// into a repeat.
bool PermanentNoAds() {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->GetUserData().hasPurchasedRemoveAds;
}

bool AnyNoAds() {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->HasPurchasedRemoveAds();
}

using Sender = void (GameLogManager::*)();
// Indexed by the distance from Coins1, so the order must follow the shop ids and those ids must be
// consecutive: Coins3 gives index 2, the third sender.
constexpr Sender COIN_EVENTS[] = {
    &GameLogManager::SendPurchaseEventBaseCoin1, &GameLogManager::SendPurchaseEventBaseCoin2,
    &GameLogManager::SendPurchaseEventBaseCoin3, &GameLogManager::SendPurchaseEventBaseCoin4,
    &GameLogManager::SendPurchaseEventBaseCoin5, &GameLogManager::SendPurchaseEventBaseCoin6};
// Holds one sender for each id from BeginnerPack to UltimatePack. Route checks only that range
// before indexing, so widening it needs a new entry here in the same place.
constexpr Sender PACKAGE_EVENTS[] = {
    &GameLogManager::SendPurchaseEventBasePackage1, &GameLogManager::SendPurchaseEventBasePackage2,
    &GameLogManager::SendPurchaseEventBasePackage3, &GameLogManager::SendPurchaseEventBasePackage4,
    &GameLogManager::SendPurchaseEventBasePackage5, &GameLogManager::SendPurchaseEventBasePackage6};
// Indexed from DailyDeal1 in the same way; the case labels in Route are what keep the index within
// the three entries.
constexpr Sender DAILY_DEAL_EVENTS[] = {&GameLogManager::SendPurchaseEventDailyDeals1,
                                        &GameLogManager::SendPurchaseEventDailyDeals2,
                                        &GameLogManager::SendPurchaseEventDailyDeals3};

void Log(Sender sender) {
    (GameLogManager::Instance().*sender)();
}

} // namespace

void ShopPurchaseResult::OnPurchaseSucceed(const PaymentInfo& info) {
    auto found = mProductionId2ShopId.find(info.productId);
    if (found == mProductionId2ShopId.end()) {
        // The store answered for a product the shop does not sell: nothing to grant, but the store
        // must not send it again.
        engine::Log::Warning("purchase of unknown product '" + info.productId +
                             "' acknowledged, nothing granted");
        return;
    }
    int32_t shopId = found->second;
    // Sent only after Route has finished granting and updating, so listeners find the new state in
    // place.
    if (Route(info, shopId)) Send(NotiName::PURCHASE_SUCCEED, shopId);
}

void ShopPurchaseResult::RecordRepeat(const PaymentInfo& info, int32_t shopId, const char* why) {
    engine::Log::Warning("purchase of shop id " + std::to_string(shopId) + " again (" + why +
                         "): payment recorded, its other contents granted");
    // No fallback list is passed, and the false keeps no-ads items from being applied a second
    // time. Contents of a no-ads item and 500 coins thus pay out just the 500 coins.
    ShopManager::Instance().BuyItemSuccess(info, shopId, std::nullopt, false);
}

// The purchases identified by a pair or a range of ids are handled first, and each of those
// branches returns, so the switch sees only the remaining ids. A new id placed inside one of the
// ranges would be taken there and never reach its own case.
bool ShopPurchaseResult::Route(const PaymentInfo& info, int32_t shopId) {
    ShopManager& shop = ShopManager::Instance();
    GameAdsManager& ads = GameAdsManager::Instance();
    UserProxy* user = UserProxy::Instance();

    if (shopId == Shop::RemoveAds || shopId == Shop::RemoveAdsGift) {
        // The timed no-ads of the starter pack does not stop it: buying removes ads for good.
        if (PermanentNoAds()) {
            RecordRepeat(info, shopId, "ads already removed");
            return false;
        }
        if (shopId == Shop::RemoveAds) {
            // The content is chosen with ads already removed, but the news of it waits for the
            // payment's record: an open lose window rebuilds its bundle pages by what was paid.
            if (user != nullptr) user->SetHasPurchasedRemoveAds(true);
            shop.BuyItemSuccess(info, shopId);
            ads.PurchaseRemoveAds();
        } else {
            // No flag is set beforehand for the gift: here ads are removed through BuyItemSuccess,
            // by a no-ads item in the contents.
            shop.BuyItemSuccess(info, shopId);
        }
        FinishOffer<GiftRemoveAdsProxy>();
        return true;
    }
    if (shopId >= Shop::Coins1 && shopId <= Shop::Coins6) {
        Log(COIN_EVENTS[shopId - Shop::Coins1]);
        shop.BuyItemSuccess(info, shopId);
        return true;
    }
    if (shopId >= Shop::BeginnerPack && shopId <= Shop::UltimatePack) {
        Log(PACKAGE_EVENTS[shopId - Shop::BeginnerPack]);
        shop.BuyItemSuccess(info, shopId);
        return true;
    }
    switch (shopId) {
    case Shop::SuperSpin:
        shop.BuyItemSuccess(info, shopId);
        // Saved before the wheel opens: a spin paid for is spun even after a restart.
        if (LuckySpinProxy* spin = LuckySpinProxy::Instance()) spin->AddPendingSuperSpin();
        // A wheel that is already open is left alone. With no window layer nothing opens, and the
        // spin stays pending.
        if (UIManager* ui = UIManager::TryInstance(); ui && ui->GetUI<WheelView>() == nullptr)
            ui->OpenUIWindow<WheelView>();
        // Goes out after the spin is added and the wheel opened, so whoever reacts to it can
        // already find both.
        Send(NotiName::SUPER_SPIN);
        return true;
    case Shop::JourneyPass:
        shop.BuyItemSuccess(info, shopId);
        if (PassProxy* pass = PassProxy::Instance()) pass->ActivateGoldPass();
        GameLogManager::Instance().SendPurchaseEventPass();
        return true;
    case Shop::PiggyBank1:
    case Shop::PiggyBank2:
    case Shop::PiggyBank3: {
        shop.BuyItemSuccess(info, shopId);
        PiggyBankProxy* piggy = PiggyBankProxy::Instance();
        // Read ahead of the reset, so that the amount paid out is what the bank held when it was
        // bought. Without the proxy it is 0.
        int32_t coins = piggy ? piggy->GetCollectedCoinCount() : 0;
        if (piggy) piggy->Reset();
        // Follows the reset, so displays that react to it read the new bank rather than the sold
        // one.
        Send(NotiName::UPDATE_PIGGY_BANK_COIN);
        ItemList reward = {{ConstDefine::ItemId::Coin, coins}};
        PiggyBankView* view = nullptr;
        if (UIManager* ui = UIManager::TryInstance()) view = ui->GetUI<PiggyBankView>();
        // The break animation needs both the open window and its registered mediator; otherwise
        // the coins go straight to the reward window and nothing is owed. With 800 coins in the
        // bank, the first path records a debt of 800 and then starts the break, while the second
        // opens the reward window with 800 at once.
        if (view != nullptr && GameFacade::Instance().HasMediator(PiggyBankView::MEDIATOR_NAME)) {
            // The window grants them after its break animation; until then they are owed, so a kill
            // in between costs the player nothing.
            if (piggy) piggy->OweCoins(coins);
            view->BuySucceed(reward);
        } else
            ShopManager::OpenRewardWindow(RewardDataWrapper(reward, false), "prefab_piggybank_view");
        GameLogManager::Instance().SendPurchaseEventPiggyBank();
        return true;
    }
    case Shop::Privilege7:
        if (user != nullptr && user->IsPrivilegeForever()) {
            // A permanent privilege is never shortened to seven days.
            engine::Log::Warning(
                "seven-day privilege bought while the privilege is permanent; it stays permanent");
        } else if (user != nullptr) {
            // Passes an end time, not a length: a purchase at 1000000 gives 1604800.
            user->ActivePrivilege(TimeTool::GetCurTimeStamp() + SEVEN_DAYS);
            // Set before the save below, so that the flag is written with it.
            user->GetUserData().privilegeVo.buyLimit = true;
            user->SaveUserData2Local();
        }
        // Records the payment without granting contents. This is reached in the permanent case
        // too, because the payment was made even though the privilege did not change.
        shop.BuyItemSuccessLog(info, shopId);
        return true;
    case Shop::PrivilegeForever:
        // Checked before ActivePrivilege, which would otherwise make a first purchase look like a
        // repeat.
        if (user != nullptr && user->IsPrivilegeForever()) {
            RecordRepeat(info, shopId, "privilege already permanent");
            return false;
        }
        if (user != nullptr) user->ActivePrivilege(PrivilegeVo::FOREVER);
        shop.BuyItemSuccessLog(info, shopId);
        return true;
    case Shop::RVTicket1:
    case Shop::RVTicket2:
    case Shop::RVTicket3:
        shop.BuyItemSuccess(info, shopId);
        return true;
    case Shop::EndlessSale1:
    case Shop::EndlessSale2:
        shop.BuyItemSuccess(info, shopId);
        // The step's own items come from the window's callback; with no window waiting (it went, or
        // the purchase was restored at a later start) the step is paid here and the chain moves on.
        if (EndlessSaleProxy* endless = EndlessSaleProxy::Instance(); endless && !endless->IsWindowWaiting())
            endless->PayOutBoughtStep(shopId);
        return true;
    case Shop::StreakBooster:
        // What is sold here is the restored streak itself, so the line after it records the
        // payment without contents.
        if (WinningStreakProxy* streak = WinningStreakProxy::Instance()) streak->RestoreSuccess();
        shop.BuyItemSuccessLog(info, shopId);
        return true;
    case Shop::DailyDeal1:
    case Shop::DailyDeal2:
    case Shop::DailyDeal3:
        shop.BuyItemSuccess(info, shopId);
        if (DailyOfferProxy* offer = DailyOfferProxy::Instance()) offer->PurchaseShopItemSuccess(shopId);
        Log(DAILY_DEAL_EVENTS[shopId - Shop::DailyDeal1]);
        return true;
    case Shop::ZelkoGift:
        shop.BuyItemSuccess(info, shopId);
        // The paid contents come first, then the offer ends, and only then is the free part dealt
        // with, through the owed shop id kept in the player's data.
        FinishOffer<BonanzaGiftProxy>();
        if (user != nullptr)
            OfferFreePart::AfterPurchase(user->GetUserData().bonanzaGiftVo.owedFreeShopId, shopId,
                                         "Vantorel.UI.BonanazaGiftView", BonanzaGiftProxy::FREE_TAG);
        return true;
    case Shop::PickOnePackageA:
    case Shop::PickOnePackageB:
    case Shop::PickOnePackageC:
    case Shop::PickOneAll:
        shop.BuyItemSuccess(info, shopId);
        // The packages belong to one offer, so buying a single one ends it for the others as well.
        FinishOffer<PickOneActivityProxy>();
        return true;
    case Shop::OnePlusOne:
    case Shop::OnePlusOne2:
    case Shop::OnePlusOne3:
        shop.BuyItemSuccess(info, shopId);
        FinishOffer<OnePlusOneActivityProxy>();
        // The products of this offer share one owed field; the shop id passed along tells which of
        // them was bought.
        if (user != nullptr)
            OfferFreePart::AfterPurchase(user->GetUserData().onePlusOneActivityVo.owedFreeShopId, shopId,
                                         "Vantorel.UI.OnePlusOneView", OnePlusOneActivityProxy::FREE_TAG);
        return true;
    case Shop::StarterPackNoAdsGift:
        // Timed no-ads counts here as well as permanent. The check has to come before
        // BuyItemSuccess, which can apply a no-ads item itself and would then make a first
        // purchase look like a repeat.
        if (AnyNoAds()) {
            RecordRepeat(info, shopId, "ads already removed");
            return false;
        }
        shop.BuyItemSuccess(info, shopId);
        FinishOffer<GiftIceBreakNoAdsProxy>();
        if (user != nullptr) {
            // Set even if the offer had stopped running before the payment came through, a case in
            // which FinishOffer does nothing.
            user->GetUserData().giftIceBreakNoAdsVo.buyLimit = true;
            user->SaveUserData2Local();
        }
        return true;
    case Shop::LimitGift:
    case Shop::LimitGift2:
    case Shop::LimitGift3:
    case Shop::LimitGiftNew:
        shop.BuyItemSuccess(info, shopId);
        // A payment that arrives after the offer has ended still grants its contents above; this
        // call then changes nothing.
        FinishOffer<LimitGiftActivityProxy>();
        return true;
    case Shop::FestivalSale:
    case Shop::FestivalSale2:
    case Shop::FestivalSale3:
        shop.BuyItemSuccess(info, shopId);
        FinishOffer<FestivalSaleActivityProxy>();
        return true;
    case Shop::FlowerCraze1:
    case Shop::FlowerCraze2:
    case Shop::FlowerCraze3: {
        // The task bought is the one recorded when the purchase started, even if the chain has moved
        // on or ended since; it is paid either way, and completed only while it is still current.
        FlowerCrazeProxy* craze = FlowerCrazeProxy::Instance();
        const int32_t taskId = craze ? craze->PurchasedTaskId(shopId) : -1;
        // The task's rewards are a fallback, used only when the shop row yields no contents: an
        // empty row with task rewards of {{1, 100}} pays 100 of item 1.
        shop.BuyItemSuccess(info, shopId, FlowerCrazeProxy::GetTaskRewards(taskId));
        // Uses the id read before the grant, so the task that was paid and the task that is
        // settled are the same one.
        if (craze) craze->SettlePurchase(taskId);
        return true;
    }
    default:
        return true;
    }
}

} // namespace merrowin
