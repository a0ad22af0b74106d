/*
 * A coroutine that yields one wait on the boot services, then resumes to run the callback.
 */
#include "framework/ResManager.h"

#include "framework/InitEntry.h"

namespace merrowin {

engine::Iterator ResManager::InitAssets(IBootServices& services, std::function<void()> initCompleted) {
    co_yield engine::Wait::Until(services.InitializeAssetManager());
    if (initCompleted) initCompleted();
}

} // namespace merrowin
