/*
 * Carries a purchase from the game's request to the listener's answer. StoreController hands the
 * request to the one SandboxStore, where Purchase picks who decides the outcome and Settle acts on
 * it: a failure goes to the listener, a deferral is only stored, and a completion is stored and
 * then delivered. Initialize has to come first, since it sets the listener, rebuilds the product
 * list and reloads stored purchases. An entry leaves mPending when the listener answers Complete
 * or the game confirms it later, and the list is saved after additions and removals alike.
 */
#include "platform/StoreService.h"

#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "platform/AdStoreCallLog.h"

#include <algorithm>

namespace merrowin::platform {
namespace {

constexpr const char* CALL_LOG = "store_calls.jsonl";
constexpr const char* PENDING_KEY = "sandbox.store.pending";
// Built on the first call, not during static initialisation. LoadPending and SavePending must use
// the same settings, or one would not find what the other wrote.
const engine::SaveSettings& PendingFile() {
    static const engine::SaveSettings settings = engine::SaveSettings::File("/SandboxStore");
    return settings;
}

// An exception from DataFolder counts as having no folder: loading and saving are then skipped,
// and purchases live in mPending for this run only.
bool HasDataFolder() {
    try {
        return !engine::SaveFile::DataFolder().empty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

const char* ToString(StoreFailureReason reason) {
    switch (reason) {
    case StoreFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StoreFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case StoreFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case StoreFailureReason::UserCancelled:
        return "UserCancelled";
    case StoreFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case StoreFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case StoreFailureReason::Unknown:
        return "Unknown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void StoreConfigurationBuilder::AddProduct(std::string id, StoreProductType type,
                                           std::vector<std::pair<std::string, std::string>> storeIds) {
    mProducts.push_back({std::move(id), type, std::move(storeIds)});
}

// The listener may be called before this returns, for example when a scripted outcome is waiting.
void StoreController::InitiatePurchase(const std::string& productId) {
    SandboxStore::Instance().Purchase(productId);
}

void StoreExtensionProvider::RestoreTransactions(const std::function<void(bool, const std::string&)>& done) {
    SandboxStore& store = SandboxStore::Instance();
    store.Record("RestoreTransactions");
    store.RestorePending();
    // Runs after the deliveries have returned, and reports success even when nothing was pending.
    if (done) done(true, {});
}

SandboxStore& SandboxStore::Instance() {
    static SandboxStore store;
    return store;
}

// Clears memory only. The saved purchases stay on disk, so the next Initialize brings them back
// together with their transaction counter.
void SandboxStore::Reset() {
    mListener = nullptr;
    mController = {};
    mInitialized = false;
    mFailInit.reset();
    mPrices.clear();
    mScript.clear();
    mSheet = {};
    mCompleteAtOnce = true;
    mWaiting.clear();
    mPending.clear();
    mTransactionCounter = 0;
}

void SandboxStore::SetLocalizedPrice(const std::string& productId, std::string price) {
    mPrices[productId] = std::move(price);
}

void SandboxStore::Initialize(IStoreListener& listener, const StoreConfigurationBuilder& builder) {
    Record("Initialize", {{"products", builder.Products().size()}});
    mListener = &listener;
    if (mFailInit) {
        // Copied and cleared before the listener hears of it, so an Initialize called from inside
        // OnInitializeFailed does not fail for the same reason again.
        StoreInitFailure error = *mFailInit;
        mFailInit.reset();
        mInitialized = false;
        listener.OnInitializeFailed(error, std::string("sandbox store refused to start"));
        return;
    }
    mController.mProducts.clear();
    for (const StoreProductDefinition& definition : builder.Products()) {
        StoreProduct product;
        product.definitionId = definition.id;
        // Prices are copied into the products here, so one set later shows up only after another
        // Initialize.
        if (auto price = mPrices.find(definition.id); price != mPrices.end())
            product.metadata.localizedPriceString = price->second;
        mController.mProducts.push_back(std::move(product));
    }
    // Set before OnInitialized, because Purchase ignores requests while this is false and the
    // listener may buy from inside that callback.
    mInitialized = true;
    // Loaded before the listener is told, so that a purchase made in OnInitialized is refused if
    // the product is still pending, and otherwise gets an id beyond the stored counter.
    LoadPending();
    listener.OnInitialized(mController, mExtensions);
    // A store hands purchases left pending by an earlier run to the listener right after it starts.
    RestorePending();
}

// The result points into the controller's list and is valid until Initialize or Reset changes that
// list.
const StoreProduct* SandboxStore::FindProduct(const std::string& productId) const {
    for (const StoreProduct& product : mController.mProducts)
        if (product.definitionId == productId) return &product;
    return nullptr;
}

// Refusals come before the script is read, so an unknown or still pending product uses up no
// scripted outcome. A request made before initialisation is recorded and counted, but the listener
// gets no callback.
void SandboxStore::Purchase(const std::string& productId) {
    Record("InitiatePurchase", {{"product", productId}});
    ++mPurchaseRequests;
    if (!mInitialized || mListener == nullptr) return;
    const StoreProduct* product = FindProduct(productId);
    if (product == nullptr) {
        mListener->OnPurchaseFailed(StoreProduct{productId, {}, {}}, StoreFailureReason::ProductUnavailable);
        return;
    }
    auto pending = std::find_if(mPending.begin(), mPending.end(),
                                [&](const Pending& p) { return p.productId == productId; });
    if (pending != mPending.end()) {
        mListener->OnPurchaseFailed(*product, StoreFailureReason::ExistingPurchasePending);
        return;
    }
    if (!mScript.empty()) {
        SandboxOutcome outcome = mScript.front();
        // Removed before settling, so a listener that starts another purchase from its callback
        // gets the next outcome, not this one again.
        mScript.pop_front();
        Settle(productId, outcome);
        return;
    }
    if (mSheet) {
        // The answer keeps a copy of the id, not the product reference, because the sheet may call
        // it long after this function has returned. Settle looks the product up again.
        mSheet(*product,
               [productId](SandboxOutcome outcome) { SandboxStore::Instance().Settle(productId, outcome); });
        return;
    }
    if (mCompleteAtOnce) {
        Settle(productId, SandboxOutcome::Completed());
        return;
    }
    mWaiting.push_back(productId);
}

bool SandboxStore::Answer(SandboxOutcome outcome) {
    if (mWaiting.empty()) return false;
    // Copied, since pop_front destroys the queued string before Settle uses it.
    std::string productId = mWaiting.front();
    mWaiting.pop_front();
    Settle(productId, outcome);
    return true;
}

void SandboxStore::Settle(const std::string& productId, SandboxOutcome outcome) {
    if (mListener == nullptr) return;
    const StoreProduct* product = FindProduct(productId);
    // Stands in when the product is no longer registered: it carries the id, with no price or
    // transaction.
    StoreProduct failed{productId, {}, {}};
    switch (outcome.kind) {
    case SandboxOutcome::Kind::Fail:
        Record("PurchaseFailed", {{"product", productId}, {"reason", ToString(outcome.reason)}});
        mListener->OnPurchaseFailed(product ? *product : failed, outcome.reason);
        return;
    // The listener hears nothing at this point. Until the entry is confirmed, another purchase of
    // the same product fails with ExistingPurchasePending.
    case SandboxOutcome::Kind::Defer: {
        Pending deferred{productId, NewTransactionId()};
        Record("PurchaseDeferred", {{"product", productId}, {"transaction", deferred.transactionId}});
        mPending.push_back(deferred);
        SavePending();
        return;
    }
    case SandboxOutcome::Kind::Complete: {
        Pending paid{productId, NewTransactionId()};
        // Written before the game hears of it: a run killed while granting gets it again at restart.
        mPending.push_back(paid);
        SavePending();
        Deliver(paid);
        return;
    }
    }
}

// Needs a listener, which both callers check for. The argument must not refer into mPending,
// because a Complete answer erases that entry while its transaction id is still in use; both
// callers pass a copy.
void SandboxStore::Deliver(const Pending& purchase) {
    const StoreProduct* known = FindProduct(purchase.productId);
    StoreProduct product = known ? *known : StoreProduct{purchase.productId, {}, {}};
    product.transactionId = purchase.transactionId;
    Record("ProcessPurchase", {{"product", purchase.productId}, {"transaction", purchase.transactionId}});
    PurchaseProcessingResult result = mListener->ProcessPurchase(product);
    if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase.transactionId);
}

void SandboxStore::RestorePending() {
    if (mListener == nullptr || !mInitialized) return;
    std::vector<Pending> pending = mPending; // the listener may complete them while we walk
    for (const Pending& purchase : pending)
        Deliver(purchase);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(mPending.begin(), mPending.end(),
                           [&](const Pending& p) { return p.transactionId == transactionId; });
    // An unknown or already confirmed id is ignored, with no log line and no save.
    if (it == mPending.end()) return;
    mPending.erase(it);
    Record("ConfirmPendingPurchase", {{"transaction", transactionId}});
    SavePending();
}

std::vector<std::string> SandboxStore::PendingProductIds() const {
    std::vector<std::string> ids;
    for (const Pending& purchase : mPending)
        ids.push_back(purchase.productId);
    return ids;
}

std::string SandboxStore::NewTransactionId() {
    // Incremented before use: the first id is "sandbox-1", and after loading a counter of 7 the
    // next is "sandbox-8".
    return "sandbox-" + std::to_string(++mTransactionCounter);
}

void SandboxStore::LoadPending() {
    mPending.clear();
    if (!HasDataFolder()) return;
    try {
        std::optional<nlohmann::json> stored = engine::SaveFile::Load(PENDING_KEY, PendingFile());
        if (!stored || !stored->is_object()) return;
        // The counter never moves backwards: 3 in memory and 7 on file give 7, while 9 in memory
        // stays 9. An id already issued is thus not repeated.
        mTransactionCounter = std::max(mTransactionCounter, stored->value("counter", int64_t{0}));
        for (const nlohmann::json& entry : stored->value("pending", nlohmann::json::array()))
            mPending.push_back(
                {entry.at("product").get<std::string>(), entry.at("transaction").get<std::string>()});
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("sandbox store: pending purchases unreadable: ") + error.what());
        // Drops the entries read before the bad one too, so the list is either loaded whole or
        // empty.
        mPending.clear();
    }
}

void SandboxStore::SavePending() {
    if (!HasDataFolder()) return;
    nlohmann::json pending = nlohmann::json::array();
    for (const Pending& purchase : mPending)
        pending.push_back({{"product", purchase.productId}, {"transaction", purchase.transactionId}});
    try {
        // The counter is saved even with an empty list, so the next run does not reuse the ids of
        // finished purchases.
        engine::SaveFile::Save(PENDING_KEY, {{"counter", mTransactionCounter}, {"pending", pending}},
                               PendingFile());
        engine::SaveFile::Commit();
    } catch (const std::exception& error) {
        // The error stops here, so the purchase goes on; its entry is then held in memory only.
        engine::Log::Error(std::string("sandbox store: pending purchases not saved: ") + error.what());
    }
}

void SandboxStore::Record(const char* call, nlohmann::json details) const {
    AppendCallLine(CALL_LOG, call, std::move(details));
}

} // namespace merrowin::platform
