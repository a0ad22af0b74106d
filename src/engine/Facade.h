#pragma once

#include "engine/Mediator.h"
#include "engine/Notification.h"
#include "engine/Proxy.h"
#include "engine/SimpleCommand.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// The MVC facade: registries of proxies, mediators and commands keyed by name, and synchronous
// delivery of notifications. One facade belongs to the current engine and lives until it shuts
// down.
//
// Delivery: SendNotification runs, before it returns, every observer of the name in the order
// they registered their interest: the command (if one is registered; a fresh object per delivery,
// holding no state between deliveries) and each mediator listing the name. The observers are
// those present when the delivery starts; one removed during it is skipped. A name nobody observes
// is delivered to nobody. Exceptions from handlers reach the sender.
class Facade {
public:
    using Factory = std::function<std::unique_ptr<Facade>()>;
    using CommandFactory = std::function<std::unique_ptr<SimpleCommand>()>;

    // The current engine's facade, made with `factory` on first use. It is stored before its
    // initialisation runs (model, controller, then view), so the initialisation may use Instance.
    static Facade& GetInstance(const Factory& factory);
    // As GetInstance, making a plain Facade when there is none.
    static Facade& Instance();
    static Facade* TryInstance(); // null when none was made

    Facade() = default;
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Proxies. Registering a name already taken replaces (and destroys) the old proxy.
    void RegisterProxy(std::unique_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(std::string_view name) const;
    template <class T> T* RetrieveProxy(std::string_view name) const {
        return dynamic_cast<T*>(RetrieveProxy(name));
    }
    bool HasProxy(std::string_view name) const;
    // OnRemove runs, then the proxy is destroyed; false when there was none.
    bool RemoveProxy(std::string_view name);

    // Mediators. Registering a name already taken keeps the registered one and drops the new one
    // (returns false).
    bool RegisterMediator(std::unique_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(std::string_view name) const;
    template <class T> T* RetrieveMediator(std::string_view name) const {
        return dynamic_cast<T*>(RetrieveMediator(name));
    }
    bool HasMediator(std::string_view name) const;
    // Stops its deliveries, runs OnRemove, then destroys it (after the delivery in progress, if
    // any, has returned); false when there was none.
    bool RemoveMediator(std::string_view name);

    // Commands: a later registration of the same name replaces the factory.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    template <class T> void RegisterCommand(const std::string& name) {
        RegisterCommand(name, [] { return std::make_unique<T>(); });
    }
    bool HasCommand(std::string_view name) const;
    void RemoveCommand(std::string_view name);

    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
    void NotifyObservers(const INotification& notification);

    // Sees every notification as its delivery starts (the game's trace option prints the names).
    void SetTrace(std::function<void(const INotification&)> trace) { mTrace = std::move(trace); }

protected:
    // Run once, in this order, when the facade is made.
    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

private:
    struct Observer {
        std::string command;          // a command name, or
        Mediator* mediator = nullptr; // a mediator
        bool removed = false;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    void AddObserver(const std::string& name, std::shared_ptr<Observer> observer);
    void RemoveObserversOf(Mediator* mediator);
    void ExecuteCommand(const std::string& name, const INotification& notification);

    std::map<std::string, std::unique_ptr<Proxy>, std::less<>> mProxies;
    std::map<std::string, std::unique_ptr<Mediator>, std::less<>> mMediators;
    std::map<std::string, CommandFactory, std::less<>> mCommands;
    std::map<std::string, ObserverList, std::less<>> mObservers;
    std::vector<std::unique_ptr<Mediator>> mRemovedMediators; // freed once no delivery runs
    std::vector<std::unique_ptr<Proxy>> mRemovedProxies;
    std::function<void(const INotification&)> mTrace;
    int mDelivering = 0;
};

} // namespace merrowin::engine
