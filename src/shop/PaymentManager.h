#pragma once

#include "engine/Disposable.h"
#include "framework/Singleton.h"
#include "shop/IPayment.h"

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

// The purchase facade every window calls: starts purchases by shop id or store product id, keeps the
// busy flag and the blocking wait window while the store works, and restores earlier purchases.
class PaymentManager : public Singleton<PaymentManager> {
    friend class Singleton<PaymentManager>;

public:
    static constexpr const char* WAIT_WINDOW = "Vantorel.UI.WaitLoadingView";

    // Creates the store provider; once, when the loading page's mediator registers.
    void Init() override;
    // [catalogue, result receiver] to the provider; nothing without one.
    void InitProducts(const std::vector<std::any>& args);
    // By shop id: sends the purchase-click event, then buys the row's store product. An id the shop
    // table does not know fails at once through the failure callback.
    void InitiatePurchase(int32_t shopId, PaymentCallback success, PaymentCallback failure,
                          const std::string& extra = {});
    // By store product id; sends no analytics event. The shop's reward position set now goes with this
    // purchase alone (see TakeRewardPos) and is cleared for the next caller.
    void InitiatePurchase(const std::string& productId, PaymentCallback success, PaymentCallback failure,
                          const std::string& extra = {});
    // The reward position the purchase of `productId` in flight was started with, handed out once; empty
    // when it had none, or for a purchase nobody started here (a restored one).
    std::string TakeRewardPos(const std::string& productId);
    void Restore();
    void AutoRestore() { Restore(); }
    bool IsProcessingPurchase() const { return mIsProcessingPurchase; }
    void ResetProcessingFlag(bool value) { mIsProcessingPurchase = value; }

    IPayment* Provider() const { return mPaymentProvider.get(); }
    // Back to the state before Init (a new run; tests).
    void Reset();

    // The purchase wait window, when the game has one.
    static void OpenWaitWindow();
    static void CloseWaitWindow();

protected:
    PaymentManager() = default;

private:
    void DelayedReset();

    std::unique_ptr<IPayment> mPaymentProvider;
    bool mIsProcessingPurchase = false;
    engine::Subscription mResetTimer;
    struct RequestPos {
        uint64_t request = 0;
        std::string pos;
    };
    // By product, so a purchase that completes while another waits never shows its rewards at the other's
    // position (a revive-marked bundle's position revives the lost level); oldest request first, so a
    // second request turned away while the first is open leaves the first's position in place.
    std::map<std::string, std::deque<RequestPos>> mRewardPos;
    uint64_t mNextRequest = 0;
    void DropRewardPos(const std::string& productId, uint64_t request);
};

} // namespace merrowin
