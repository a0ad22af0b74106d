#pragma once

#include "engine/Mediator.h"

#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The in-level heads-up display's placement of the board's on-screen labels and icons: each label a
// board object announces is parented under the display's root for its kind and put over the board
// object, where it then floats (the labels that follow a moving object move themselves).
class GameViewPorvantaUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameViewPorvantaUIMediator";

    // The label roots are made under `layer` (the display's layer on the user-interface canvas).
    explicit GameViewPorvantaUIMediator(engine::Transform& layer);

    engine::Transform* garageNumRoot = nullptr;
    engine::Transform* tunnelNumRoot = nullptr;
    engine::Transform* trafficNumRoot = nullptr;
    engine::Transform* clockNumRoot = nullptr;
    engine::Transform* VIPSeatRoot = nullptr;
    engine::Transform* vehicleVIPSeatRoot = nullptr;
    engine::Transform* VIPSeatPassengerRoot = nullptr;
    engine::Transform* PassengerColorNumRoot = nullptr;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
