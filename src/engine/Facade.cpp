/*
 * Keeps named proxies, mediators and commands for the current engine and delivers notifications to
 * them synchronously. Registering a mediator or command also adds observer records under
 * notification names; NotifyObservers walks a copy of one such list and either calls the mediator
 * or builds and runs the command. Handlers may register, remove and send while a delivery runs.
 * For that, removal marks the shared records, and the removed proxies and mediators are parked
 * until the delivery depth is back to zero.
 */
#include "engine/Facade.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace merrowin::engine {

namespace {

// Counts nested deliveries; when the outermost one ends, what was removed during it is freed.
class DeliveryScope {
public:
    DeliveryScope(int& depth, std::vector<std::unique_ptr<Mediator>>& mediators,
                  std::vector<std::unique_ptr<Proxy>>& proxies)
        : mDepth(depth), mMediators(mediators), mProxies(proxies) {
        ++mDepth;
    }
    ~DeliveryScope() {
        // A send from inside a handler takes the depth from 1 to 2; its end brings it back to 1
        // and frees nothing, since the outer handler may still be running in a parked object.
        // Being a destructor, this also restores the depth when a handler throws.
        if (--mDepth > 0) return;
        mMediators.clear();
        mProxies.clear();
    }

private:
    int& mDepth;
    std::vector<std::unique_ptr<Mediator>>& mMediators;
    std::vector<std::unique_ptr<Proxy>>& mProxies;
};

} // namespace

Facade& Facade::GetInstance(const Factory& factory) {
    Engine& engine = Engine::Current();
    if (!engine.mFacade) {
        engine.mFacade = factory();
        if (!engine.mFacade) throw std::logic_error("the facade factory made nothing");
        try {
            engine.mFacade->InitializeModel();
            engine.mFacade->InitializeController();
            engine.mFacade->InitializeView();
        } catch (...) {
            // A facade whose initialisation threw is not kept, so the next call starts again with
            // its factory.
            engine.mFacade.reset();
            throw;
        }
    }
    return *engine.mFacade;
}

Facade& Facade::Instance() {
    return GetInstance([] { return std::make_unique<Facade>(); });
}

Facade* Facade::TryInstance() {
    Engine* engine = Engine::TryCurrent();
    // Unlike Instance, this creates nothing, and it gives null rather than throwing when no engine
    // is running.
    return engine ? engine->mFacade.get() : nullptr;
}

Facade::~Facade() = default;

void Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
    auto& slot = mProxies[proxy->GetProxyName()];
    // A handler further up the stack may still be using the old proxy, so during a delivery it is
    // parked instead of destroyed by the assignment below.
    if (slot && mDelivering > 0) mRemovedProxies.push_back(std::move(slot));
    slot = std::move(proxy);
    slot->OnRegister();
}

Proxy* Facade::RetrieveProxy(std::string_view name) const {
    auto it = mProxies.find(name);
    return it == mProxies.end() ? nullptr : it->second.get();
}

bool Facade::HasProxy(std::string_view name) const {
    return mProxies.find(name) != mProxies.end();
}

bool Facade::RemoveProxy(std::string_view name) {
    auto it = mProxies.find(name);
    if (it == mProxies.end()) return false;
    std::unique_ptr<Proxy> proxy = std::move(it->second);
    // The entry goes before OnRemove runs, so a lookup of the name from there finds nothing; the
    // local keeps the proxy alive meanwhile.
    mProxies.erase(it);
    proxy->OnRemove();
    if (mDelivering > 0) mRemovedProxies.push_back(std::move(proxy));
    return true;
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
    // Copied because the mediator is moved into the map below while the name is still needed.
    const std::string name = mediator->GetMediatorName();
    if (mMediators.find(name) != mMediators.end()) return false;
    Mediator* registered = mediator.get();
    mMediators.emplace(name, std::move(mediator));
    // An interest listed twice adds two records, and so two calls per notification.
    for (const std::string& interest : registered->ListNotificationInterests())
        AddObserver(interest, std::make_shared<Observer>(Observer{{}, registered, false}));
    // The mediator is already stored and observing, so a notification sent from OnRegister can
    // reach the mediator itself.
    registered->OnRegister();
    return true;
}

Mediator* Facade::RetrieveMediator(std::string_view name) const {
    auto it = mMediators.find(name);
    return it == mMediators.end() ? nullptr : it->second.get();
}

bool Facade::HasMediator(std::string_view name) const {
    return mMediators.find(name) != mMediators.end();
}

bool Facade::RemoveMediator(std::string_view name) {
    auto it = mMediators.find(name);
    if (it == mMediators.end()) return false;
    std::unique_ptr<Mediator> mediator = std::move(it->second);
    mMediators.erase(it);
    // Must precede OnRemove, so that what OnRemove sends no longer comes back to this mediator.
    RemoveObserversOf(mediator.get());
    mediator->OnRemove();
    if (mDelivering > 0) mRemovedMediators.push_back(std::move(mediator));
    return true;
}

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    // Only a new name adds a record, so replacing a factory keeps the command's place in the
    // delivery order and does not run it twice. The test has to come before the assignment, which
    // creates the entry.
    if (mCommands.find(name) == mCommands.end())
        AddObserver(name, std::make_shared<Observer>(Observer{name, nullptr, false}));
    mCommands[name] = std::move(factory);
}

bool Facade::HasCommand(std::string_view name) const {
    return mCommands.find(name) != mCommands.end();
}

void Facade::RemoveCommand(std::string_view name) {
    auto command = mCommands.find(name);
    if (command == mCommands.end()) return;
    mCommands.erase(command);
    auto list = mObservers.find(name);
    if (list == mObservers.end()) return;
    std::erase_if(list->second, [](const std::shared_ptr<Observer>& o) {
        // Records with a mediator belong to mediators observing the same name and stay.
        if (o->mediator) return false;
        // A delivery in progress walks its own copy of the list, so erasing alone would not stop
        // it; the flag in the shared record does.
        o->removed = true;
        return true;
    });
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    // The notification is a temporary that ends with this call, so a handler must not keep a
    // reference to it.
    NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const INotification& notification) {
    // Comes before the lookup, so names without observers are traced too.
    if (mTrace) mTrace(notification);
    auto list = mObservers.find(notification.GetName());
    if (list == mObservers.end()) return;
    // Handlers may change the stored list, which would invalidate a loop over it. With A, B and C
    // observing, if A removes B and adds D, this delivery runs A and C; D waits for the next one.
    const ObserverList observers = list->second;
    DeliveryScope delivery(mDelivering, mRemovedMediators, mRemovedProxies);
    for (const auto& observer : observers) {
        if (observer->removed) continue;
        if (observer->mediator)
            observer->mediator->HandleNotification(notification);
        else
            ExecuteCommand(observer->command, notification);
    }
}

void Facade::AddObserver(const std::string& name, std::shared_ptr<Observer> observer) {
    mObservers[name].push_back(std::move(observer));
}

void Facade::RemoveObserversOf(Mediator* mediator) {
    // One mediator can appear under several names, so every list is swept.
    for (auto& [name, observers] : mObservers)
        std::erase_if(observers, [mediator](const std::shared_ptr<Observer>& o) {
            if (o->mediator != mediator) return false;
            o->removed = true;
            return true;
        });
}

void Facade::ExecuteCommand(const std::string& name, const INotification& notification) {
    // The factory is looked up at run time, so one replaced by an earlier observer already applies
    // in the same delivery.
    auto it = mCommands.find(name);
    if (it == mCommands.end()) return;
    std::unique_ptr<SimpleCommand> command = it->second();
    // A factory may return null, and then nothing runs.
    if (command) command->Execute(notification);
}

} // namespace merrowin::engine
