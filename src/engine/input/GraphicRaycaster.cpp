#include "engine/input/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Graphic.h"

namespace merrowin::engine {

void GraphicRaycaster::Update() {
    const PointerInput& input = Engine::Current().GetInput();
    for (const PointerEvent& event : input.Events()) {
        if (event.type != PointerEventType::Click) continue;
        Graphic* pressed = input.RaycastUI(event.pressPosition);
        if (!pressed || pressed != input.RaycastUI(event.position)) continue;
        for (Transform* at = &pressed->GetTransform(); at; at = at->Parent())
            if (SendPointerClick(at->GetGameObject())) break;
    }
}

} // namespace merrowin::engine
