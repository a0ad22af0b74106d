#pragma once

#include "shop/IPayment.h"

#include <cstdint>
#include <map>
#include <string>

namespace merrowin {

// The receiver of every successful purchase: finds the shop id of the product, runs that id's action
// and announces the purchase with "purchase_succeed".
class ShopPurchaseResult : public IPaymentResult {
public:
    explicit ShopPurchaseResult(std::map<std::string, int32_t> productionId2ShopId)
        : mProductionId2ShopId(std::move(productionId2ShopId)) {}

    void OnPurchaseSucceed(const PaymentInfo& info) override;
    void OnPurchaseFailed(const PaymentInfo&) override {}

private:
    // Runs the action of a shop id; false when the purchase stopped without being announced.
    bool Route(const PaymentInfo& info, int32_t shopId);
    // A product that cannot be applied twice was bought again: the payment is recorded and whatever
    // else it holds is granted, so nothing paid for is lost.
    void RecordRepeat(const PaymentInfo& info, int32_t shopId, const char* why);

    std::map<std::string, int32_t> mProductionId2ShopId;
};

} // namespace merrowin
