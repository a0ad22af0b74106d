#pragma once

#include "engine/Iterator.h"
#include "framework/Singleton.h"

#include <functional>

namespace merrowin {

class IBootServices;

class ResManager : public Singleton<ResManager> {
    friend class Singleton<ResManager>;

public:
    // Initialises the asset-bundle manager, waits until it reports done, then runs initCompleted (when
    // given). Whether the initialisation succeeded is not examined: a failure shows later as assets
    // that load as missing. `services` must outlive the iterator.
    engine::Iterator InitAssets(IBootServices& services, std::function<void()> initCompleted);

protected:
    ResManager() = default;
};

} // namespace merrowin
