#pragma once

#include "level/BoardObjectLinks.h"
#include "level/VehicleContainerEntity.h"

#include <cstdint>

namespace merrowin {

// Which exit of a tunnel is open.
enum class TunnelLightState : int32_t { Head = 0, Body = 1 };

// A tunnel: two exits, the head (along the tunnel's heading) and the body (turned by 90 degrees);
// it releases through the open one, and the caller switches to the other after each release.
class TunnelEntity : public VehicleContainerEntity {
public:
    explicit TunnelEntity(LevelCell& cell);

    TunnelLightState turnOnLightState;
    glm::vec3 headForward{0.0f};
    glm::vec3 bodyForward{0.0f};
    glm::vec3 headWorldPos{0.0f};
    glm::vec3 bodyWorldPos{0.0f};

    void FillObject(ITunnelObject* tunnelObject);
    ITunnelObject* GetTunnelObject() const { return mTunnelObject; }
    TunnelLightState GetTurnOnLightState() const { return turnOnLightState; }
    glm::vec3 GetCurPassWorldPos() const;
    glm::vec3 GetCurPassForward() const;

    // Opens the other exit and refreshes the lamps; the Only form leaves the scene alone.
    void ToggleLightState();
    void ToggleLightStateOnly();
    void UpdateShow();
    void UpdateCount(int32_t count, int32_t nextColor);

    // The vector turned about the vertical axis by -degrees.
    static glm::vec3 RotateAroundYClockwise(glm::vec3 vector, float degrees);

    // Both exits and six ray origins: 0-2 at the head, 3-5 at the body.
    void SetWorldPos(glm::vec3 pos) override;
    // The head vehicle just outside the open exit, facing out of it.
    std::unique_ptr<VehicleEntity> GeneratorVehicleEntity() override;
    void Destroy() override;

private:
    // v turned about the vertical axis by the tunnel's heading.
    glm::vec3 Turn(glm::vec3 v) const;

    ITunnelObject* mTunnelObject = nullptr;
};

} // namespace merrowin
