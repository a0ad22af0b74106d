/*
 * Runs each subscription's cleanup once, whether its source ends or its handle goes away. A handle
 * shares one core with its source; whichever side acts first sets its flag and takes the cleanup
 * out. Owners collect live handles in a list and dispose them through that same path, moving the
 * list aside first so callbacks can safely re-enter.
 */
#include "engine/Disposable.h"

#include "engine/Lifetime.h"
#include "engine/Teardown.h"

#include <algorithm>

namespace merrowin::engine {

namespace detail {

void SubscriptionCore::Finish() {
    if (!IsLive()) return;
    finished = true;
    // The flag is set and the cleanup emptied before it runs, so a cleanup that calls back into
    // Finish or Dispose finds nothing left to do.
    if (auto run = std::exchange(cleanup, nullptr)) run();
}

void SubscriptionCore::Dispose() {
    if (disposed) return;
    const bool wasFinished = finished;
    disposed = true;
    if (wasFinished) return;
    if (auto run = std::exchange(cleanup, nullptr)) run();
}

} // namespace detail

Subscription::Subscription(std::function<void()> onDispose)
    : mCore(std::make_shared<detail::SubscriptionCore>()) {
    mCore->cleanup = std::move(onDispose);
}

Subscription::Subscription(std::shared_ptr<detail::SubscriptionCore> core) : mCore(std::move(core)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        mCore = std::move(other.mCore);
    }
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    // The handle is empty before the cleanup runs, and the local pointer keeps the core alive even
    // if the cleanup destroys this handle.
    if (auto core = std::move(mCore)) core->Dispose();
}

bool Subscription::IsActive() const {
    return mCore && mCore->IsLive();
}

void Subscription::AddTo(CompositeDisposable& owner) && {
    owner.Add(std::move(*this));
}
void Subscription::AddTo(LifetimeScope& owner) && {
    owner.Add(std::move(*this));
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        mItems = std::move(other.mItems);
        mPruneAt = other.mPruneAt;
        // Dispose has just set this to true; taking the source's value lets an owner assigned from
        // a fresh one accept items again.
        mDisposed = other.mDisposed;
    }
    return *this;
}

CompositeDisposable::~CompositeDisposable() {
    Teardown::Unlist(*this);
    Dispose();
}

void CompositeDisposable::Add(Subscription subscription) {
    if (mDisposed) {
        subscription.Dispose();
        return;
    }
    if (!subscription.IsActive()) return;
    Teardown::List(*this);
    mItems.push_back(std::move(subscription));
    if (mItems.size() >= mPruneAt) Prune();
}

void CompositeDisposable::Prune() {
    std::erase_if(mItems, [](const Subscription& s) { return !s.IsActive(); });
    // Doubling spreads the cost of the scans: 10 survivors set the next prune at 20 held, 3
    // survivors at 16.
    mPruneAt = std::max<std::size_t>(16, mItems.size() * 2);
}

void CompositeDisposable::Dispose() {
    mDisposed = true;
    // Disposing may add to this owner again (and be disposed at once); take the list first.
    auto items = std::move(mItems);
    mItems.clear();
    for (auto& item : items)
        item.Dispose();
}

std::size_t CompositeDisposable::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(mItems.begin(), mItems.end(), [](const Subscription& s) { return s.IsActive(); }));
}

void LifetimeScope::Cancel() {
    mFlag.Kill();
    // The assignment leaves mItems fresh and undisposed, while the old items are disposed from the
    // local.
    CompositeDisposable items = std::exchange(mItems, CompositeDisposable());
    items.Dispose();
}

} // namespace merrowin::engine
