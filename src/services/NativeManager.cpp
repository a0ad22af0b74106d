#include "services/NativeManager.h"

#include "engine/Engine.h"

namespace merrowin {

bool NativeManager::IsNotchScreen() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return false;
    const engine::Screen& screen = engine->GetScreen();
    const engine::Rect& safe = screen.SafeArea();
    return safe.width < static_cast<float>(screen.Width()) ||
           safe.height < static_cast<float>(screen.Height());
}

} // namespace merrowin
