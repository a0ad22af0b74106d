#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace merrowin::engine {

// The value of a stream that carries no data (a timer's tick, the quit signal).
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Subscribing to a disposed Subject.
class ObjectDisposedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T> struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;
};

// A cold stream: each Subscribe runs the source's subscribe function anew. Errors are C++
// exceptions and go to whoever pushed the value. The returned Subscription guarantees that the
// handlers never run after it is disposed, and that nothing runs after OnCompleted.
// A source written with Create must keep the observer alive while it calls it (hold it in shared
// state and call through a local copy of the pointer), since a handler may dispose itself.
template <class T> class Observable {
public:
    using SubscribeFn = std::function<Subscription(const Observer<T>&)>;

    // An empty observable never emits and never completes.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : mSubscribe(std::move(subscribe)) {}
    static Observable Create(SubscribeFn subscribe) { return Observable(std::move(subscribe)); }

    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted = {}) const;

private:
    SubscribeFn mSubscribe;
};

// A hot multicast stream. OnNext calls the subscribers present when the push starts, in the order
// they subscribed: one added during a push first receives the next value; one disposed during a
// push is skipped (its owner may be gone). A nested OnNext from a handler is delivered at once,
// depth first. A handler that throws passes the exception to the caller of OnNext; the handlers
// after it miss that value and the subject stays usable. After OnCompleted nothing more is
// delivered and new subscribers complete at once. After Dispose nothing more is delivered and
// Subscribe throws ObjectDisposedError.
template <class T> class Subject {
public:
    Subject() : mState(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value);
    void OnCompleted();
    void Dispose();
    bool HasObservers() const { return !mState->nodes.empty(); }
    bool IsDisposed() const { return mState->disposed; }

    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }
    Observable<T> AsObservable() const;

private:
    struct Node {
        Observer<T> observer;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Node>> nodes;
        bool completed = false;
        bool disposed = false;
    };
    std::shared_ptr<State> mState;
};

// A value with a change stream. Subscribers get the current value at once, then every change;
// setting an equal value (==) notifies nobody.
template <class T> class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{}) : mState(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return mState->value; }
    void SetValue(T value);

    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }
    Observable<T> AsObservable() const;

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        Subject<T> changed;
    };
    std::shared_ptr<State> mState;
};

// Stream factories. They are cold: the current engine (Engine::Current()) is taken when they are
// subscribed, and its Scheduler drives them (see Scheduler.h for exactly when a delay fires;
// a 0 delay fires in the next Scheduler pass, never inside Subscribe).

// Emits once after `seconds` of scaled or unscaled time, then completes.
Observable<Unit> Timer(float seconds, TimeKind kind = TimeKind::Scaled);
// Emits once after `frames` frames, then completes.
Observable<Unit> TimerFrame(int frames);
// Emits 0, 1, 2, ... once per frame in the Scheduler pass, from the next pass on.
Observable<std::int64_t> EveryUpdate();
// Emits 0, 1, 2, ... every `period` seconds, without drift; a frame spanning several periods
// emits once for each. A period of 0 or less emits once per frame.
Observable<std::int64_t> Interval(float period, TimeKind kind = TimeKind::Scaled);
// Emits once when every stream has completed, then completes; at once for an empty list.
template <class T> Observable<Unit> WhenAll(std::vector<Observable<T>> streams);
// The current engine's quit signal: emits once when the application quits, then completes.
// Subscribing after the quit completes at once.
Observable<Unit> OnApplicationQuitAsObservable();
// The current engine's pause changes: true when the application goes to the background, false
// when it returns. Only changes are emitted.
Observable<bool> OnApplicationPauseAsObservable();

// ---- implementation ----

template <class T>
Subscription Observable<T>::Subscribe(std::function<void(const T&)> onNext,
                                      std::function<void()> onCompleted) const {
    auto core = std::make_shared<detail::SubscriptionCore>();
    if (!mSubscribe) return Subscription(core);
    Observer<T> sink{[core, onNext = std::move(onNext)](const T& value) {
                         if (core->IsLive() && onNext) onNext(value);
                     },
                     [core, onCompleted = std::move(onCompleted)] {
                         if (!core->IsLive()) return;
                         auto done = onCompleted; // Finish may release this very callback
                         core->Finish();
                         if (done) done();
                     }};
    auto upstream = std::make_shared<Subscription>(mSubscribe(sink));
    if (core->IsLive())
        core->cleanup = [upstream] { upstream->Dispose(); };
    else
        upstream->Dispose();
    return Subscription(core);
}

template <class T> void Subject<T>::OnNext(const T& value) {
    auto state = mState; // a handler may destroy this subject
    if (state->completed || state->disposed) return;
    auto snapshot = state->nodes;
    for (auto& node : snapshot)
        if (!node->removed && !state->disposed) node->observer.OnNext(value);
}

template <class T> void Subject<T>::OnCompleted() {
    auto state = mState;
    if (state->completed || state->disposed) return;
    state->completed = true;
    auto snapshot = std::exchange(state->nodes, {});
    for (auto& node : snapshot)
        if (!node->removed) {
            node->removed = true;
            if (node->observer.OnCompleted) node->observer.OnCompleted();
        }
}

template <class T> void Subject<T>::Dispose() {
    mState->disposed = true;
    for (auto& node : mState->nodes)
        node->removed = true;
    mState->nodes.clear();
}

template <class T> Observable<T> Subject<T>::AsObservable() const {
    return Observable<T>([state = mState](const Observer<T>& observer) {
        if (state->disposed) throw ObjectDisposedError("subscribing to a disposed subject");
        if (state->completed) {
            if (observer.OnCompleted) observer.OnCompleted();
            return Subscription();
        }
        auto node = std::make_shared<Node>(Node{observer});
        state->nodes.push_back(node);
        return Subscription([weak = std::weak_ptr<State>(state), node] {
            node->removed = true;
            if (auto s = weak.lock()) std::erase(s->nodes, node);
        });
    });
}

template <class T> void ReactiveProperty<T>::SetValue(T value) {
    if (mState->value == value) return;
    mState->value = std::move(value);
    auto state = mState;
    state->changed.OnNext(state->value);
}

template <class T> Observable<T> ReactiveProperty<T>::AsObservable() const {
    return Observable<T>([state = mState](const Observer<T>& observer) {
        if (observer.OnNext) observer.OnNext(state->value);
        return state->changed.AsObservable().Subscribe(observer.OnNext, observer.OnCompleted);
    });
}

template <class T> Observable<Unit> WhenAll(std::vector<Observable<T>> streams) {
    return Observable<Unit>([streams = std::move(streams)](const Observer<Unit>& observer) {
        struct Wait {
            Observer<Unit> observer;
            std::size_t remaining;
            std::vector<Subscription> upstream;
        };
        auto wait = std::make_shared<Wait>(Wait{observer, streams.size(), {}});
        auto finishOne = [weak = std::weak_ptr<Wait>(wait)] {
            auto w = weak.lock();
            if (!w || w->remaining == 0 || --w->remaining > 0) return;
            auto done = w->observer; // completing releases the wait
            if (done.OnNext) done.OnNext(Unit{});
            if (done.OnCompleted) done.OnCompleted();
        };
        if (streams.empty()) {
            wait->remaining = 1;
            finishOne();
            return Subscription();
        }
        for (const auto& stream : streams) {
            wait->upstream.push_back(stream.Subscribe([](const T&) {}, finishOne));
            if (wait->remaining == 0) break;
        }
        return Subscription([wait] { wait->upstream.clear(); });
    });
}

} // namespace merrowin::engine
