#pragma once

#include <any>
#include <string>

namespace merrowin::engine {

class Facade;

// Base of proxies, mediators and commands: sends through the current engine's facade.
class Notifier {
public:
    virtual ~Notifier() = default;
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {}) const;

protected:
    Facade& GetFacade() const;
};

} // namespace merrowin::engine
