#pragma once

#include "engine/Notifier.h"

#include <string>

namespace merrowin::engine {

// Shared state under a fixed name, owned by the facade while registered.
class Proxy : public Notifier {
public:
    explicit Proxy(std::string proxyName) : mProxyName(std::move(proxyName)) {}
    const std::string& GetProxyName() const { return mProxyName; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mProxyName;
};

} // namespace merrowin::engine
