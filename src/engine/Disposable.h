#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace merrowin::engine {

class CompositeDisposable;
class Component;
class GameObject;
class LifetimeScope;

// Something that can be cancelled or released once; disposing twice is harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

namespace detail {

// The state a subscription handle shares with its source. Sources check IsLive() before every
// call, so nothing runs after Dispose, whoever still holds the callback. The cleanup runs once,
// when the handle is disposed or the source ends on its own.
struct SubscriptionCore {
    bool disposed = false;
    bool finished = false;
    std::function<void()> cleanup;

    bool IsLive() const { return !disposed && !finished; }
    void Finish();
    void Dispose();
};

} // namespace detail

// A move-only handle on a running timer, frame delay, stream subscription, iterator or system.
// Destroying the handle disposes it, so a handle that is not kept cancels at once: keep it as a
// member, or hand it to the owner's lifetime with AddTo (a scene object, a component, a scope).
class [[nodiscard]] Subscription final : public IDisposable {
public:
    Subscription() = default;
    // A subscription whose disposal runs `onDispose` (once).
    explicit Subscription(std::function<void()> onDispose);
    explicit Subscription(std::shared_ptr<detail::SubscriptionCore> core);
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override;

    void Dispose() override;
    // True while the source may still call back: not disposed and not ended on its own.
    bool IsActive() const;

    // Moves the handle into an owner, which disposes it when it is cancelled or destroyed.
    void AddTo(CompositeDisposable& owner) &&;
    void AddTo(LifetimeScope& owner) &&;
    void AddTo(GameObject& owner) &&;
    void AddTo(Component& owner) &&;

private:
    std::shared_ptr<detail::SubscriptionCore> mCore;
};

// Disposes everything added to it, in the order added. Once disposed, anything added later is
// disposed at once. Ended subscriptions are dropped as it grows, so a long-lived owner of many
// one-shot timers stays small.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    ~CompositeDisposable() override;

    void Add(Subscription subscription);
    void Dispose() override;
    bool IsDisposed() const { return mDisposed; }
    // Subscriptions held that are still active / held at all (ended ones are dropped as it grows).
    std::size_t ActiveCount() const;
    std::size_t HeldCount() const { return mItems.size(); }

private:
    void Prune();

    std::vector<Subscription> mItems;
    std::size_t mPruneAt = 16;
    bool mDisposed = false;
};

} // namespace merrowin::engine
