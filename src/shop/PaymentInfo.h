#pragma once

#include "platform/StoreService.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// The result of one purchase, handed to the result receiver and to the caller's callbacks.
struct PaymentInfo {
    PaymentInfo() = default;
    PaymentInfo(std::string productId, std::string errorMsg, std::string transactionId)
        : productId(std::move(productId)), errorMsg(std::move(errorMsg)),
          transactionId(std::move(transactionId)) {}

    std::string productId;     // the store product id (the shop row's GoogleProductId)
    std::string errorMsg;      // empty on success
    std::string transactionId; // empty on failure
};

using PaymentCallback = std::function<void(const PaymentInfo&)>;

// One catalogue entry registered with the store.
class StoreProductEntity {
public:
    StoreProductEntity(std::string productId, platform::StoreProductType type,
                       std::vector<std::string> storeNames)
        : mIapProductId(std::move(productId)), mIapProductType(type),
          mIapStoreNameList(std::move(storeNames)) {}

    const std::string& IapProductId() const { return mIapProductId; }
    platform::StoreProductType IapProductType() const { return mIapProductType; }
    const std::vector<std::string>& IapStoreNameList() const { return mIapStoreNameList; }

private:
    std::string mIapProductId;
    platform::StoreProductType mIapProductType;
    std::vector<std::string> mIapStoreNameList;
};

// Store product id -> its catalogue entry.
using ProductCatalogue = std::map<std::string, StoreProductEntity>;

} // namespace merrowin
