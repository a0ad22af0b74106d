#pragma once

#include "engine/Facade.h"
#include "engine/Proxy.h"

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

} // namespace merrowin
