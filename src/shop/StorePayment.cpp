/*
 * Carries purchases through the platform store and answers each request with its own callbacks.
 * Init registers the catalogue, and the store replies through OnInitialized with the controller
 * that InitiatePurchase needs. Requests are queued under their product; ProcessPurchase and Fail
 * later take one out with Take, the former after it has called the result receiver. A product key
 * in mCallbacks therefore means that a request is still open.
 */
#include "shop/StorePayment.h"

#include "engine/Log.h"
#include "shop/ShopManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

std::pair<const char*, bool> StorePayment::FailureText(platform::StoreFailureReason reason) {
    using platform::StoreFailureReason;
    switch (reason) {
    case StoreFailureReason::PurchasingUnavailable:
        return {TEXT_UNAVAILABLE, true};
    case StoreFailureReason::ExistingPurchasePending:
        return {TEXT_PENDING, true};
    case StoreFailureReason::PaymentDeclined:
        return {TEXT_DECLINED, true};
    case StoreFailureReason::Unknown:
        return {TEXT_UNKNOWN, true};
    // Every other reason ends quietly: the text still reaches the failure callback, but no dialog
    // opens.
    default:
        return {TEXT_CANCELED, false};
    }
}

void StorePayment::Init(const std::vector<std::any>& args) {
    if (args.empty()) return;
    const ProductCatalogue* catalogue = std::any_cast<ProductCatalogue>(&args[0]);
    if (catalogue == nullptr) return;
    if (args.size() > 1) {
        // any_cast matches the exact type, so the caller has to store a
        // shared_ptr<IPaymentResult>; a shared_ptr to a derived class is passed over and the
        // receiver stays as it was.
        if (auto* result = std::any_cast<std::shared_ptr<IPaymentResult>>(&args[1])) mPaymentResult = *result;
    }
    // An empty catalogue keeps the products of an earlier Init, which are then registered again.
    if (!catalogue->empty()) mCacheProductInfo = *catalogue;
    platform::StoreConfigurationBuilder builder;
    for (const auto& [id, entity] : mCacheProductInfo) {
        std::vector<std::pair<std::string, std::string>> storeIds;
        for (const std::string& store : entity.IapStoreNameList())
            storeIds.emplace_back(id, store);
        builder.AddProduct(id, entity.IapProductType(), std::move(storeIds));
    }
    platform::SandboxStore::Instance().Initialize(*this, builder);
}

void StorePayment::InitiatePurchase(const std::string& prodcuctId, PaymentCallback purchaseSuccessCallback,
                                    PaymentCallback purchaseFailedCallback, const std::string&) {
    // Queued before the store is asked, so an answer given within the call finds its request.
    // Empty callbacks are queued as well, which keeps one entry for each request.
    mCallbacks[prodcuctId].push_back({std::move(purchaseSuccessCallback), std::move(purchaseFailedCallback)});
    if (mStoreController == nullptr) {
        // A store that never started cannot answer; say so now rather than leave the player waiting.
        engine::Log::Warning("purchase of " + prodcuctId + " before the store is initialised");
        // The request just queued is at the back, so asking for the newest answers this one and
        // not an older one.
        Fail(prodcuctId, platform::StoreFailureReason::PurchasingUnavailable, true);
        return;
    }
    mStoreController->InitiatePurchase(prodcuctId);
}

void StorePayment::Restore() {
    if (mExtensionProvider == nullptr) return;
    mExtensionProvider->RestoreTransactions([](bool, const std::string&) {});
}

void StorePayment::OnInitialized(platform::StoreController& controller,
                                 platform::StoreExtensionProvider& extensions) {
    mIsInited = true;
    mStoreController = &controller;
    mExtensionProvider = &extensions;
    for (const platform::StoreProduct& product : controller.Products())
        ShopManager::Instance().SetProductPrice(product);
}

void StorePayment::OnInitializeFailed(platform::StoreInitFailure, const std::optional<std::string>& message) {
    mIsInited = false;
    engine::Log::Warning("store initialisation failed" + (message ? ": " + *message : std::string()));
}

platform::PurchaseProcessingResult StorePayment::ProcessPurchase(const platform::StoreProduct& product) {
    PaymentInfo info(product.definitionId, "", product.transactionId);
    if (mPaymentResult) {
        try {
            mPaymentResult->OnPurchaseSucceed(info);
        } catch (const std::exception& error) {
            // The payment is taken; a fault in granting must not leave the store re-sending it for ever.
            engine::Log::Error("purchase " + info.productId + " not routed: " + error.what());
        }
    }
    // Without an open request no caller is waiting for this product, so the player gets the
    // restore message instead of a callback.
    if (!mCallbacks.contains(info.productId)) {
        if (UIManager* ui = UIManager::TryInstance()) ui->PushMessage(I18N::T("UI_PURCHASE_RESTORE"));
    } else if (PaymentCallback success = Take(info.productId, false, true)) {
        success(info);
    }
    return platform::PurchaseProcessingResult::Complete;
}

void StorePayment::OnPurchaseFailed(const platform::StoreProduct& product,
                                    platform::StoreFailureReason reason) {
    // "Pending" turns away the request just made; the one still open keeps its callbacks for its result.
    Fail(product.definitionId, reason, reason == platform::StoreFailureReason::ExistingPurchasePending);
}

void StorePayment::Fail(const std::string& productId, platform::StoreFailureReason reason, bool newest) {
    auto [text, dialog] = FailureText(reason);
    if (dialog) {
        if (UIManager* ui = UIManager::TryInstance())
            ui->OpenCommonDialog(I18N::T("UI_PURCHASEERROR_TITLE"), text);
    }
    // Take removes the request before its callback runs, so the callback may ask for the same
    // product again.
    if (PaymentCallback failure = Take(productId, newest, false)) failure(PaymentInfo(productId, text, ""));
}

PaymentCallback StorePayment::Take(const std::string& productId, bool newest, bool success) {
    auto found = mCallbacks.find(productId);
    if (found == mCallbacks.end() || found->second.empty()) return {};
    std::deque<Callbacks>& requests = found->second;
    // With requests A and B open, a purchase result takes A from the front and a "pending" refusal
    // takes B from the back.
    Callbacks taken = std::move(newest ? requests.back() : requests.front());
    if (newest)
        requests.pop_back();
    else
        requests.pop_front();
    // ProcessPurchase tests for the key alone, so an emptied queue must not stay behind, or a
    // later restored purchase would show no message.
    if (requests.empty()) mCallbacks.erase(found);
    return std::move(success ? taken.success : taken.failure);
}

} // namespace merrowin
