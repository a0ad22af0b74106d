#pragma once

#include "shop/PaymentInfo.h"

#include <any>
#include <string>
#include <vector>

namespace merrowin {

// The receiver of successful purchases (the shop's routing).
class IPaymentResult {
public:
    virtual ~IPaymentResult() = default;
    virtual void OnPurchaseSucceed(const PaymentInfo& info) = 0;
    virtual void OnPurchaseFailed(const PaymentInfo& info) = 0;
};

// A purchase provider over a platform store.
class IPayment {
public:
    virtual ~IPayment() = default;
    // args: [ProductCatalogue, std::shared_ptr<IPaymentResult>] (the second optional).
    virtual void Init(const std::vector<std::any>& args) = 0;
    virtual void InitiatePurchase(const std::string& prodcuctId, PaymentCallback purchaseSuccessCallback,
                                  PaymentCallback purchaseFailedCallback, const std::string& extraParam) = 0;
    virtual void Restore() = 0;
};

} // namespace merrowin
