#pragma once

#include "framework/MonoSingleton.h"
#include "shell/StepTrace.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

// The steps of the fixed start-up and tick orders, each reported to StepTrace as "<class>.<operation>".
namespace merrowin::ProxySteps {

// The registered proxy of class T; a missing one is a fault of the start-up order.
template <class T> T& Registered() {
    T* proxy = T::Instance();
    if (proxy == nullptr) throw std::logic_error(detail::SimpleTypeName(typeid(T)) + " is not registered");
    return *proxy;
}

template <class T> void Report(std::string_view operation) {
    if (StepTrace::IsWatched())
        StepTrace::Report(detail::SimpleTypeName(typeid(T)) + "." + std::string(operation));
}

// Init of each registered proxy, in the order given.
template <class... Proxies> void InitProxies() {
    ((Report<Proxies>("Init"), Registered<Proxies>().Init()), ...);
}

// Tick of each registered proxy, in the order given.
template <class... Proxies> void TickProxies() {
    ((Report<Proxies>("Tick"), Registered<Proxies>().Tick()), ...);
}

// Init of each singleton manager, in the order given.
template <class... Managers> void InitManagers() {
    ((Report<Managers>("Init"), Managers::Instance().Init()), ...);
}

} // namespace merrowin::ProxySteps
