#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Notification.h"
#include "engine/Notifier.h"

#include <string>
#include <vector>

namespace merrowin::engine {

// A listener under a fixed name, usually bound to a window (its view component). The facade asks
// for its interests once, when it is registered, and then delivers each notification of those
// names to HandleNotification. The view component is held weakly: it reads as null once destroyed.
class Mediator : public Notifier {
public:
    explicit Mediator(std::string mediatorName, Component* viewComponent = nullptr)
        : mMediatorName(std::move(mediatorName)), mViewComponent(viewComponent) {}
    const std::string& GetMediatorName() const { return mMediatorName; }

    Component* GetViewComponent() const { return mViewComponent.Get(); }
    void SetViewComponent(Component* viewComponent) { mViewComponent = viewComponent; }
    // The view component as a T, or null when absent or of another type.
    template <class T> T* ViewAs() const { return dynamic_cast<T*>(GetViewComponent()); }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const INotification& notification) { (void)notification; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mMediatorName;
    WeakRef<Component> mViewComponent;
};

} // namespace merrowin::engine
