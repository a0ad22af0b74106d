#include "services/NativeManager.h"

#include "engine/Engine.h"

#include <unistd.h>

namespace merrowin {

bool NativeManager::IsNotchScreen() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return false;
    const engine::Screen& screen = engine->GetScreen();
    const engine::Rect& safe = screen.SafeArea();
    return safe.width < static_cast<float>(screen.Width()) ||
           safe.height < static_cast<float>(screen.Height());
}

bool NativeManager::IsMemoryLowerThan4G() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return false;
    return static_cast<double>(pages) * static_cast<double>(pageSize) < 4.0 * 1024 * 1024 * 1024;
}

} // namespace merrowin
