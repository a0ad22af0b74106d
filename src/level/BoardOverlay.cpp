/*
 * Finds the running level's map camera through the game manager so that interface labels can sit
 * over board objects, and holds label notifications back by a frame.
 */
#include "level/BoardOverlay.h"

#include "engine/render/Camera.h"
#include "framework/CommonUtils.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/GamePlayVehicleObj.h"
#include "shell/GameFacade.h"
#include "ui/framework/UIManager.h"

namespace merrowin::BoardOverlay {

GamePlayVehicle* RunningLevel() {
    return GameManager::Instance().CurrentGamePlay();
}

engine::Camera* MapCamera() {
    const GamePlayVehicle* level = RunningLevel();
    return level && level->GamePlayObj() ? level->GamePlayObj()->mapCamera : nullptr;
}

void PlaceOver(engine::Transform& label, const glm::vec3& worldPosition) {
    const engine::Camera* mapCamera = MapCamera();
    const engine::Camera* uiCamera = UIManager::Instance().UICamera();
    if (!mapCamera || !uiCamera) return;
    label.SetPosition(uiCamera->ScreenToWorldPoint(mapCamera->WorldToScreenPoint(worldPosition)));
}

void AnnounceNextFrame(engine::LifetimeScope& owner, Announce when, std::string name,
                       std::function<std::any()> makeBody) {
    CommonUtils::DelayFrame(1, [when, name = std::move(name), makeBody = std::move(makeBody)] {
        // Tested when the wait ends, so a level left during that frame drops the label before
        // makeBody runs and reaches for its objects.
        if (when == Announce::WhileInLevel && !RunningLevel()) return;
        std::any body = makeBody();
        // An empty body is the sender's way to call the label off late, for instance when its
        // object has gone meanwhile.
        if (body.has_value()) GameFacade::Instance().SendNotification(name, std::move(body));
    }).AddTo(owner);
}

} // namespace merrowin::BoardOverlay
