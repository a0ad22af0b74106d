#pragma once

#include "engine/Notification.h"
#include "engine/Notifier.h"

namespace merrowin::engine {

// A short-lived action: the facade makes a fresh one for every delivery of its notification name,
// runs Execute and drops it.
class SimpleCommand : public Notifier {
public:
    virtual void Execute(const INotification& notification) { (void)notification; }
};

} // namespace merrowin::engine
