#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The platform store purchase service, played by a local sandbox: products are registered with their
// per-store ids, initialisation reports localized prices, purchases are answered by a confirm sheet (a
// window), at once (headless) or by a script (tests). A purchase the game answers "pending", or one the
// sandbox defers, is kept in the data folder and delivered again after a restart. Every call is appended
// as one JSON line to "store_calls.jsonl" in the data folder. Main thread only.
namespace merrowin::platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* ToString(StoreFailureReason reason);

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// How the game answers a purchase handed to it.
enum class PurchaseProcessingResult { Complete, Pending };

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    // (store-specific id, store name) pairs.
    std::vector<std::pair<std::string, std::string>> storeIds;
};

struct StoreProductMetadata {
    std::string localizedPriceString;
};

struct StoreProduct {
    std::string definitionId;
    StoreProductMetadata metadata;
    std::string transactionId;
};

// The purchasing module's configuration: the products to register.
class StoreConfigurationBuilder {
public:
    void AddProduct(std::string id, StoreProductType type,
                    std::vector<std::pair<std::string, std::string>> storeIds);
    const std::vector<StoreProductDefinition>& Products() const { return mProducts; }

private:
    std::vector<StoreProductDefinition> mProducts;
};

class StoreController;
class StoreExtensionProvider;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(StoreInitFailure error, const std::optional<std::string>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) = 0;
};

// What the sandbox does with a purchase it is asked for.
struct SandboxOutcome {
    enum class Kind { Complete, Fail, Defer } kind = Kind::Complete;
    StoreFailureReason reason = StoreFailureReason::Unknown; // for Fail

    static SandboxOutcome Completed() { return {}; }
    static SandboxOutcome Failed(StoreFailureReason why) { return {Kind::Fail, why}; }
    // The payment is not settled in this run; it is delivered at the next start.
    static SandboxOutcome Deferred() { return {Kind::Defer, StoreFailureReason::Unknown}; }
};

class StoreController {
public:
    const std::vector<StoreProduct>& Products() const { return mProducts; }
    void InitiatePurchase(const std::string& productId);

private:
    friend class SandboxStore;
    std::vector<StoreProduct> mProducts;
};

class StoreExtensionProvider {
public:
    // Google Play's restore: every purchase still pending reaches the listener again, then `done` runs
    // with (success, error text).
    void RestoreTransactions(const std::function<void(bool, const std::string&)>& done);
};

class SandboxStore {
public:
    // Shows the confirm sheet of a purchase and calls `answer` once with the player's choice.
    using Sheet =
        std::function<void(const StoreProduct& product, std::function<void(SandboxOutcome)> answer)>;

    static SandboxStore& Instance();

    // Back to a store that was never initialised, with no script, no sheet and no prices (tests, and the
    // start of a run).
    void Reset();

    // Localized price texts by product id, reported at initialisation ("" or absent: none).
    void SetLocalizedPrice(const std::string& productId, std::string price);
    // The answers to the next purchases, in order; they win over the sheet and the default.
    void Script(SandboxOutcome outcome) { mScript.push_back(outcome); }
    void SetSheet(Sheet sheet) { mSheet = std::move(sheet); }
    // Without a script and a sheet: complete every purchase at once (the headless game), or, when
    // false, keep it waiting for Answer (tests).
    void SetCompleteAtOnce(bool value) { mCompleteAtOnce = value; }
    // Makes the next Initialize fail with that error.
    void FailNextInitialize(StoreInitFailure error) { mFailInit = error; }

    void Initialize(IStoreListener& listener, const StoreConfigurationBuilder& builder);
    bool IsInitialized() const { return mInitialized; }
    // Answers the purchase that waits longest; false when none waits.
    bool Answer(SandboxOutcome outcome);
    std::size_t WaitingCount() const { return mWaiting.size(); }
    // Purchases asked for since the process started (Reset leaves the count), so that what one press
    // asked of the store can be counted.
    std::uint64_t PurchaseRequests() const { return mPurchaseRequests; }
    // Purchases delivered and not yet answered "complete", and deferred ones (both survive a restart).
    std::vector<std::string> PendingProductIds() const;
    // The game finishes a purchase it answered "pending" earlier.
    void ConfirmPendingPurchase(const std::string& transactionId);

private:
    friend class StoreController;
    friend class StoreExtensionProvider;
    SandboxStore() = default;

    struct Pending {
        std::string productId;
        std::string transactionId;
    };

    void Purchase(const std::string& productId);
    void Settle(const std::string& productId, SandboxOutcome outcome);
    void Deliver(const Pending& purchase);
    void RestorePending();
    const StoreProduct* FindProduct(const std::string& productId) const;
    std::string NewTransactionId();
    void LoadPending();
    void SavePending();
    void Record(const char* call, nlohmann::json details = nlohmann::json::object()) const;

    IStoreListener* mListener = nullptr;
    StoreController mController;
    StoreExtensionProvider mExtensions;
    bool mInitialized = false;
    std::optional<StoreInitFailure> mFailInit;
    std::map<std::string, std::string> mPrices;
    std::deque<SandboxOutcome> mScript;
    Sheet mSheet;
    bool mCompleteAtOnce = true;
    std::deque<std::string> mWaiting; // product ids asked for and not answered yet
    std::vector<Pending> mPending;
    int64_t mTransactionCounter = 0;
    std::uint64_t mPurchaseRequests = 0;
};

} // namespace merrowin::platform
