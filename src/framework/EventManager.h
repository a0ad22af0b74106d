#pragma once

#include "engine/Reactive.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace merrowin {

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    // Ends the stream: its subscribers get nothing more and it refuses new subscriptions.
    virtual void Dispose() = 0;
};

// The stream of one event class.
template <class T> class EventDispatcher final : public IEventDispatcher {
public:
    engine::Observable<T> EventSubject() const { return mEventSubject.AsObservable(); }
    void Send(const T& evt) { mEventSubject.OnNext(evt); }
    void Dispose() override { mEventSubject.Dispose(); }

private:
    engine::Subject<T> mEventSubject;
};

// One stream per event class, looked up by the exact class: a registration for a base class does not
// see events sent as a derived class, nor the reverse.
class EventCollector {
public:
    // Every registration for the same T returns the same stream until Clear.
    template <class T> engine::Observable<T> Register() {
        auto& slot = mDispatchers[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<EventDispatcher<T>>();
        return static_cast<EventDispatcher<T>&>(*slot).EventSubject();
    }

    // Handlers run at once, in subscription order, all with this same instance. An event of a class
    // nobody has registered yet is lost.
    template <class T> void Send(const T& evt) {
        const auto found = mDispatchers.find(std::type_index(typeid(T)));
        if (found == mDispatchers.end()) return;
        // Held for the whole send: a handler may Clear.
        const auto dispatcher = std::static_pointer_cast<EventDispatcher<T>>(found->second);
        dispatcher->Send(evt);
    }

    // Ends every stream; the next Register starts a fresh one.
    void Clear();

private:
    std::unordered_map<std::type_index, std::shared_ptr<IEventDispatcher>> mDispatchers;
};

// The game's typed events (in-level and app-wide event records), delivered synchronously on the main
// thread. Receivers keep the subscription and tie it to their own lifetime.
class EventManager {
public:
    template <class T> static engine::Observable<T> Register() { return Collector().Register<T>(); }
    template <class T> static void Send(const T& evt) { Collector().Send(evt); }
    static void Clear() { Collector().Clear(); }

private:
    static EventCollector& Collector();
};

} // namespace merrowin
