/*
 * Sends look the facade up through Facade::Instance() each time, so a notifier stores no facade
 * pointer of its own.
 */
#include "engine/Notifier.h"

#include "engine/Facade.h"

namespace merrowin::engine {

void Notifier::SendNotification(const std::string& name, std::any body, const std::string& type) const {
    GetFacade().SendNotification(name, std::move(body), type);
}

Facade& Notifier::GetFacade() const {
    return Facade::Instance();
}

} // namespace merrowin::engine
