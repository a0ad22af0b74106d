#pragma once

#include "engine/Disposable.h"

#include <functional>
#include <memory>
#include <utility>

namespace merrowin::engine {

// A weak flag: alive until its owner dies (or cancels). A callback that may outlive what it touches
// checks IsAlive() first. A default-constructed token is never alive.
class LivenessToken {
public:
    LivenessToken() = default;
    bool IsAlive() const { return !mFlag.expired(); }
    explicit operator bool() const { return IsAlive(); }

    // Wraps a callback so that it does nothing once the token's owner is gone.
    template <class F> auto Guard(F callback) const {
        return [token = *this, callback = std::move(callback)](auto&&... args) mutable {
            if (token.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class LivenessFlag;
    explicit LivenessToken(std::weak_ptr<const int> flag) : mFlag(std::move(flag)) {}
    std::weak_ptr<const int> mFlag;
};

// The owning side of liveness tokens: tokens handed out are alive until Kill() or destruction.
// After Kill() the flag is alive again for new tokens (old tokens stay dead).
class LivenessFlag {
public:
    LivenessFlag() : mFlag(std::make_shared<const int>(0)) {}
    LivenessFlag(const LivenessFlag&) = delete;
    LivenessFlag& operator=(const LivenessFlag&) = delete;

    LivenessToken Token() const { return LivenessToken(mFlag); }
    void Kill() { mFlag = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> mFlag;
};

// Owns the timers, delayed calls, tweens and subscriptions tied to one owner (a scene object, a
// window, a level). Cancel() disposes all of them and kills the tokens handed out so far; the scope
// can then be used again (a pooled window reopens with a fresh scope). Destruction cancels, and so
// does the engine's shutdown, before anything a cancellation may reach is gone (engine/Teardown.h).
class LifetimeScope final : public IDisposable {
public:
    LifetimeScope() = default;
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;
    ~LifetimeScope() override { Cancel(); }

    void Add(Subscription subscription) { mItems.Add(std::move(subscription)); }
    // Runs `onCancel` when the scope is next cancelled (or destroyed).
    void OnCancel(std::function<void()> onCancel) { Add(Subscription(std::move(onCancel))); }
    LivenessToken Token() const { return mFlag.Token(); }
    void Cancel();
    void Dispose() override { Cancel(); }
    std::size_t ActiveCount() const { return mItems.ActiveCount(); }
    std::size_t HeldCount() const { return mItems.HeldCount(); }

private:
    CompositeDisposable mItems;
    LivenessFlag mFlag;
};

// A pointer to a scene object or component that reads as null once its target is destroyed.
// T is anything with `LivenessToken Token() const` (GameObject, Component and its subclasses).
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : mTarget(target), mToken(target ? target->Token() : LivenessToken()) {}
    WeakRef(T& target) : WeakRef(&target) {}

    T* Get() const { return mToken.IsAlive() ? mTarget : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* mTarget = nullptr;
    LivenessToken mToken;
};

} // namespace merrowin::engine
