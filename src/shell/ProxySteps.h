#pragma once

#include "framework/MonoSingleton.h"
#include "shell/GameProxy.h"
#include "shell/StepTrace.h"

#include <string>
#include <string_view>
#include <typeinfo>

// The steps of the fixed start-up and tick orders, each reported to StepTrace as "<class>.<operation>".
namespace merrowin::ProxySteps {

template <class T> void Report(std::string_view operation) {
    if (StepTrace::IsWatched())
        StepTrace::Report(detail::SimpleTypeName(typeid(T)) + "." + std::string(operation));
}

// Init of each registered proxy, in the order given.
template <class... Proxies> void InitProxies() {
    ((Report<Proxies>("Init"), RegisteredProxy<Proxies>().Init()), ...);
}

// Tick of each registered proxy, in the order given.
template <class... Proxies> void TickProxies() {
    ((Report<Proxies>("Tick"), RegisteredProxy<Proxies>().Tick()), ...);
}

// Init of each singleton manager, in the order given.
template <class... Managers> void InitManagers() {
    ((Report<Managers>("Init"), Managers::Instance().Init()), ...);
}

} // namespace merrowin::ProxySteps
