#include "ui/framework/UIManager.h"

#include "engine/GameObject.h"

namespace merrowin {

void UIManager::Init() {
    if (mUICamera) return;
    engine::GameObject& holder = engine::GameObject::Create("UICamera");
    holder.DontDestroyOnLoad();
    auto& camera = holder.AddComponent<engine::Camera>();
    camera.SetSpace(engine::DrawSpace::UI);
    SetUICamera(&camera);
}

} // namespace merrowin
