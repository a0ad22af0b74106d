#pragma once

#include "engine/Facade.h"
#include "engine/Proxy.h"
#include "framework/MonoSingleton.h"

#include <stdexcept>
#include <typeinfo>

namespace merrowin {

// A proxy of the game's facade stored under T::NAME and found again through T::Instance(). The facade
// owns it from "init.proxies" to the end of the run.
template <class T> class GameProxy : public engine::Proxy {
public:
    // The registered proxy; null before registration or when another type holds the name.
    static T* Instance() {
        engine::Facade* facade = engine::Facade::TryInstance();
        return facade ? facade->RetrieveProxy<T>(T::NAME) : nullptr;
    }

protected:
    GameProxy() : engine::Proxy(T::NAME) {}
};

// The registered proxy of class T, for code that cannot run without it; throws std::logic_error naming
// the class when it is not registered (a fault of the start-up order).
template <class T> T& RegisteredProxy() {
    T* proxy = T::Instance();
    if (proxy == nullptr) throw std::logic_error(detail::SimpleTypeName(typeid(T)) + " is not registered");
    return *proxy;
}

} // namespace merrowin
