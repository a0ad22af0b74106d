/*
 * Works out how far a title or bottom panel has to move and applies that shift on notch screens.
 * Start computes both distances before it calls RunScreenAdaptation, which reads them.
 */
#include "framework/PanelAdapterBase.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/VantorelAPIExtension.h"
#include "services/BasePlatform.h"

namespace merrowin {
namespace {

// The half height of the scene camera's view: the first world camera of the scene; 0 without one.
float SceneCameraSize(engine::Engine& engine) {
    for (std::size_t i = 0; const engine::GameObject* root = engine.GetScene().GetRoot(i); ++i)
        for (const engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>())
            if (camera->Space() == engine::DrawSpace::World) return camera->OrthographicSize();
    return 0.0f;
}

} // namespace

// The bar's share of the screen height is scaled to the camera's full view, twice its half height:
// a bar of 96 on a screen of 1920 with a camera size of 640 gives 0.05 * 640 * 2 = 64. A screen
// height of 0 gives 0 instead of a division by zero.
void PanelAdapterBase::Start() {
    engine::Engine& engine = engine::Engine::Current();
    titleMoveDownHeight = TITLE_MOVE_DOWN;
    const float screenHeight = static_cast<float>(engine.GetScreen().Height());
    const float bar = BasePlatform::Instance().GetBottomNaviHeight();
    bottomMoveUpHeight =
        screenHeight > 0 ? VantorelAPIExtension::ToInt(bar / screenHeight * SceneCameraSize(engine) * 2.0f)
                         : 0;
    RunScreenAdaptation();
}

// The shift is added to the current local position, so a further call moves the panel again.
void PanelAdapterBase::RunScreenAdaptation() {
    if (!BasePlatform::Instance().IsNotchScreen()) return;
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.LocalPosition();
    if (panelType == PanelType::TITLE)
        position.y -= static_cast<float>(titleMoveDownHeight);
    else if (panelType == PanelType::BOTTOM)
        position.y += static_cast<float>(bottomMoveUpHeight);
    else
        return;
    transform.SetLocalPosition(position);
}

} // namespace merrowin
