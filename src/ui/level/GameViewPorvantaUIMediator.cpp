#include "ui/level/GameViewPorvantaUIMediator.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/BoardOverlay.h"
#include "shell/NotiName.h"
#include "ui/framework/UIManager.h"

#include <any>
#include <glm/gtc/quaternion.hpp>

namespace merrowin {

namespace {

engine::Transform* Root(engine::Transform& layer, const char* name) {
    return &layer.GetGameObject().CreateChild(name).GetTransform();
}

// Under the root, unscaled, at its origin, unturned.
void Adopt(engine::GameObject& label, engine::Transform& root) {
    engine::Transform& transform = label.GetTransform();
    transform.SetParent(&root, false);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void PlaceAtScreenPoint(engine::Transform& label, const glm::vec3& screenPoint) {
    if (const engine::Camera* uiCamera = UIManager::Instance().UICamera())
        label.SetPosition(uiCamera->ScreenToWorldPoint(screenPoint));
}

} // namespace

GameViewPorvantaUIMediator::GameViewPorvantaUIMediator(engine::Transform& layer)
    : engine::Mediator(NAME), garageNumRoot(Root(layer, "garageNumRoot")),
      tunnelNumRoot(Root(layer, "tunnelNumRoot")), trafficNumRoot(Root(layer, "trafficNumRoot")),
      clockNumRoot(Root(layer, "clockNumRoot")), VIPSeatRoot(Root(layer, "VIPSeatRoot")),
      vehicleVIPSeatRoot(Root(layer, "vehicleVIPSeatRoot")),
      VIPSeatPassengerRoot(Root(layer, "VIPSeatPassengerRoot")),
      PassengerColorNumRoot(Root(layer, "PassengerColorNumRoot")) {}

std::vector<std::string> GameViewPorvantaUIMediator::ListNotificationInterests() const {
    return {NotiName::CREATE_GARAGE_NUM,         NotiName::CREATE_CLOCK_NUM,
            NotiName::CREATE_TUNNEL_NUM,         NotiName::CREATE_TRAFFIC_NUM,
            NotiName::CREATE_VIP_SEAT,           NotiName::CREATE_VEHICLE_VIP_SEAT,
            NotiName::CREATE_VIP_SEAT_PASSENGER, NotiName::CREATE_PASSENGER_COLOR_NUM};
}

void GameViewPorvantaUIMediator::HandleNotification(const engine::INotification& notification) {
    const std::string& name = notification.GetName();
    const std::any& body = notification.GetBody();
    if (const auto* atPoint = std::any_cast<BoardOverlay::LabelAtPoint>(&body)) {
        engine::GameObject* label = atPoint->first;
        if (!label) return;
        engine::Transform* root = name == NotiName::CREATE_GARAGE_NUM    ? garageNumRoot
                                  : name == NotiName::CREATE_CLOCK_NUM   ? clockNumRoot
                                  : name == NotiName::CREATE_TUNNEL_NUM  ? tunnelNumRoot
                                  : name == NotiName::CREATE_TRAFFIC_NUM ? trafficNumRoot
                                                                         : nullptr;
        if (!root) return;
        if (name == NotiName::CREATE_TUNNEL_NUM || name == NotiName::CREATE_TRAFFIC_NUM)
            label->SetActive(true);
        Adopt(*label, *root);
        PlaceAtScreenPoint(label->GetTransform(), atPoint->second);
        return;
    }
    const auto* overObject = std::any_cast<BoardOverlay::LabelOverObject>(&body);
    if (!overObject || !overObject->first || !overObject->second) return;
    engine::GameObject& label = *overObject->first;
    const glm::vec3 anchor = overObject->second->GetTransform().Position();
    engine::Transform* root = name == NotiName::CREATE_VIP_SEAT              ? VIPSeatRoot
                              : name == NotiName::CREATE_VEHICLE_VIP_SEAT    ? vehicleVIPSeatRoot
                              : name == NotiName::CREATE_VIP_SEAT_PASSENGER  ? VIPSeatPassengerRoot
                              : name == NotiName::CREATE_PASSENGER_COLOR_NUM ? PassengerColorNumRoot
                                                                             : nullptr;
    if (!root) return;
    Adopt(label, *root);
    engine::Transform& transform = label.GetTransform();
    const engine::Camera* mapCamera = BoardOverlay::MapCamera();
    if (mapCamera) PlaceAtScreenPoint(transform, mapCamera->WorldToScreenPoint(anchor));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    if (name == NotiName::CREATE_PASSENGER_COLOR_NUM) {
        if (mapCamera && UIManager::Instance().UICamera())
            transform.SetPosition(transform.Position() + glm::vec3(0, 1, 0));
        engine::Tweens::Kill(&transform);
        transform.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(transform, 1.0f, 0.3f);
    }
}

} // namespace merrowin
