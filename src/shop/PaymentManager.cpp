/*
 * Starts store purchases through one provider and follows each until its result comes back. A shop
 * id is resolved to its store product and handed to the product-id overload, which raises the busy
 * flag, files the reward position under a request number, opens the wait window and wraps both
 * callbacks. Either wrapper drops that position and starts the timer that ends the busy state.
 * InitProducts and Restore do nothing until Init has created the provider.
 */
#include "shop/PaymentManager.h"

#include "engine/Log.h"
#include "features/events/FlowerCrazeProxy.h"
#include "framework/CommonUtils.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shop/ShopManager.h"
#include "shop/StorePayment.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <utility>

namespace merrowin {

void PaymentManager::Init() {
    Singleton::Init();
    mPaymentProvider = std::make_unique<StorePayment>();
}

void PaymentManager::Reset() {
    mPaymentProvider.reset();
    mIsProcessingPurchase = false;
    mRewardPos.clear();
    mNextRequest = 0;
    mResetTimer = {};
}

void PaymentManager::InitProducts(const std::vector<std::any>& args) {
    if (mPaymentProvider) mPaymentProvider->Init(args);
}

void PaymentManager::InitiatePurchase(int32_t shopId, PaymentCallback success, PaymentCallback failure,
                                      const std::string& extra) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (row == nullptr) {
        engine::Log::Error("purchase of shop id " + std::to_string(shopId) +
                           ", which the shop table does not have");
        // Nothing has started yet at this point, so there is no busy flag or wait window to undo.
        if (failure) failure(PaymentInfo("", StorePayment::TEXT_UNAVAILABLE, ""));
        return;
    }
    GameLogManager::Instance().SendPurchaseClickLog(row->GoogleProductId,
                                                    ShopManager::ParsePrice(row->Price));
    // A flower-craze product buys the task current now, whenever and however often its result arrives.
    namespace Shop = ConstDefine::ShopIdInTable;
    if (shopId == Shop::FlowerCraze1 || shopId == Shop::FlowerCraze2 || shopId == Shop::FlowerCraze3)
        if (FlowerCrazeProxy* craze = FlowerCrazeProxy::Instance()) craze->StartPurchase(shopId);
    // The string argument selects the product-id overload, which does the actual start.
    InitiatePurchase(row->GoogleProductId, std::move(success), std::move(failure), extra);
}

void PaymentManager::InitiatePurchase(const std::string& productId, PaymentCallback success,
                                      PaymentCallback failure, const std::string& extra) {
    std::string rewardPos = std::exchange(ShopManager::Instance().CurrentRewardPos, {});
    if (!mPaymentProvider) return;
    mIsProcessingPurchase = true;
    // Tells apart two requests for the same product. If 4 and 5 are both open and 5 is turned
    // away, its wrapper removes entry 5 and entry 4 keeps its position.
    const uint64_t request = ++mNextRequest;
    mRewardPos[productId].push_back({request, std::move(rewardPos)});
    OpenWaitWindow();
    // The routing has taken the position by the time the store reports back; what is left goes.
    PaymentCallback successWrapper = [this, productId, request,
                                      success = std::move(success)](const PaymentInfo& info) {
        DropRewardPos(productId, request);
        DelayedReset();
        if (success) success(info);
    };
    PaymentCallback failureWrapper = [this, productId, request,
                                      failure = std::move(failure)](const PaymentInfo& info) {
        DropRewardPos(productId, request);
        // A failure closes the wait window at once; a success leaves that to DelayedReset, one
        // second later.
        CloseWaitWindow();
        DelayedReset();
        if (failure) failure(info);
    };
    mPaymentProvider->InitiatePurchase(productId, std::move(successWrapper), std::move(failureWrapper),
                                       extra);
}

std::string PaymentManager::TakeRewardPos(const std::string& productId) {
    auto found = mRewardPos.find(productId);
    if (found == mRewardPos.end() || found->second.empty()) return {};
    // Results answer a product's requests oldest first.
    std::string pos = std::move(found->second.front().pos);
    // The entry stays queued with an empty position, so a second call gets nothing and
    // DropRewardPos still finds the request. The clear is needed because a moved-from string may
    // hold anything.
    found->second.front().pos.clear();
    return pos;
}

void PaymentManager::DropRewardPos(const std::string& productId, uint64_t request) {
    auto found = mRewardPos.find(productId);
    if (found == mRewardPos.end()) return;
    // Matched by number and not by place in the queue, because a later request can end before the
    // first one.
    std::erase_if(found->second, [request](const RequestPos& entry) { return entry.request == request; });
    // Without this, each product ever bought would leave an empty queue in the map.
    if (found->second.empty()) mRewardPos.erase(found);
}

// The purchase counts as busy for one more second after its result, then the flag falls and the
// wait window closes if it is still open.
void PaymentManager::DelayedReset() {
    mResetTimer = CommonUtils::DelayExec(1.0f, [this] {
        mIsProcessingPurchase = false;
        CloseWaitWindow();
    });
}

void PaymentManager::Restore() {
    if (mPaymentProvider) mPaymentProvider->Restore();
}

void PaymentManager::OpenWaitWindow() {
    UIManager* ui = UIManager::TryInstance();
    // A game without a UI manager or without this window registered still buys, just with no wait
    // window.
    if (ui == nullptr || UIWindowRegistry::Instance().Find(WAIT_WINDOW) == nullptr) return;
    ui->OpenUIWindow(WAIT_WINDOW, false, false);
}

void PaymentManager::CloseWaitWindow() {
    UIManager* ui = UIManager::TryInstance();
    // After a failure this runs twice, at once and again from the timer, so a window already gone
    // has to be accepted.
    if (ui == nullptr || ui->GetUI(WAIT_WINDOW) == nullptr) return;
    ui->CloseUIWindow(std::string_view(WAIT_WINDOW), false);
}

} // namespace merrowin
