#include "ui/framework/UIManager.h"

#include "engine/GameObject.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/CanvasScaler.h"
#include "shell/GameFacade.h"
#include "ui/framework/TouchShield.h"
#include "ui/level/GameViewPorvantaUIMediator.h"

#include <memory>

namespace merrowin {

void UIManager::Init() {
    if (mUICamera) return;
    engine::GameObject& holder = engine::GameObject::Create("UICamera");
    holder.DontDestroyOnLoad();
    auto& camera = holder.AddComponent<engine::Camera>();
    camera.SetSpace(engine::DrawSpace::UI);
    // Over the board; the canvas keeps the design size's layout, matched on its height.
    camera.SetDepth(1);
    holder.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
    holder.AddComponent<engine::GraphicRaycaster>();
    TouchShield::Create(camera);
    SetUICamera(&camera);
    // The in-level display's layer, where the board's labels float over the board.
    engine::GameObject& display = holder.CreateChild("GameViewPorvantaUI");
    GameFacade::Instance().RegisterMediator(
        std::make_unique<GameViewPorvantaUIMediator>(display.GetTransform()));
}

} // namespace merrowin
