#pragma once

#include "platform/StoreService.h"
#include "shop/IPayment.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace merrowin {

// The purchase provider over the platform store: registers the catalogue, starts purchases, hands every
// purchase to the result receiver before the caller's callback and turns store failures into a dialog.
class StorePayment : public IPayment, public platform::IStoreListener {
public:
    static constexpr const char* TEXT_UNAVAILABLE = "Purchasing Unavailable.";
    static constexpr const char* TEXT_PENDING = "Existing PurchasePending.";
    static constexpr const char* TEXT_DECLINED = "Payment Declined.";
    static constexpr const char* TEXT_UNKNOWN =
        "Oops\xEF\xBC\x8Clost internet connection, please try again later.";
    static constexpr const char* TEXT_CANCELED = "Purchase Canceled.";

    // The failure text of a store reason, and whether it is shown in a dialog.
    static std::pair<const char*, bool> FailureText(platform::StoreFailureReason reason);

    void Init(const std::vector<std::any>& args) override;
    void InitiatePurchase(const std::string& prodcuctId, PaymentCallback purchaseSuccessCallback,
                          PaymentCallback purchaseFailedCallback, const std::string& extraParam) override;
    void Restore() override;

    void OnInitialized(platform::StoreController& controller,
                       platform::StoreExtensionProvider& extensions) override;
    void OnInitializeFailed(platform::StoreInitFailure error,
                            const std::optional<std::string>& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          platform::StoreFailureReason reason) override;

    bool IsInited() const { return mIsInited; }
    const ProductCatalogue& CacheProductInfo() const { return mCacheProductInfo; }

private:
    struct Callbacks {
        PaymentCallback success;
        PaymentCallback failure;
    };
    // Answers the oldest open request of the product, or the newest one.
    void Fail(const std::string& productId, platform::StoreFailureReason reason, bool newest);
    PaymentCallback Take(const std::string& productId, bool newest, bool success);

    bool mIsInited = false;
    ProductCatalogue mCacheProductInfo;
    platform::StoreController* mStoreController = nullptr;
    platform::StoreExtensionProvider* mExtensionProvider = nullptr;
    // Per product, oldest request first: a result answers the request it belongs to, so neither a result
    // of another product nor a second tap on the same one takes over a request still open.
    std::map<std::string, std::deque<Callbacks>> mCallbacks;
    std::shared_ptr<IPaymentResult> mPaymentResult;
};

} // namespace merrowin
