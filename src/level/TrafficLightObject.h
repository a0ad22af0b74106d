#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/AnimationParam.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class Camera;
}
class BlockInputEventListener;
class TrafficNumShow;

// The pooled scene object of a traffic light: the lamp, the barrier arm and the countdown label. A
// state change shows after the object's delay.
class TrafficLightObject final : public engine::Component, public ITrafficLightObject {
public:
    static constexpr const char* LABEL_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_traffic_num.prefab";
    static constexpr int LABEL_CAPACITY = 4;
    static constexpr int POOL_CAPACITY = 5;
    static constexpr float openAngle = -75; // the arm of an open light, degrees about its z

    engine::Transform* root = nullptr;
    engine::GameObject* joint = nullptr; // the arm
    engine::GameObject* rectBox = nullptr;
    engine::MeshRenderer* lightMesh = nullptr;
    AnimationParam openAnimParam{{}, 1.0f};
    AnimationParam closeAnimParam{{}, 1.0f};
    TrafficLightStyle trafficLightStyle = TrafficLightStyle::Short;
    float delayOpenPlayAni = 1;
    float delayClosePlayAni = 1;

    // Names the object, takes the label (handed over one frame later) and shows the state at once.
    void Generated(const TrafficLightParam& param, engine::Camera* cam);
    TrafficLightStyle GetTrafficLightStyle() const override { return trafficLightStyle; }
    void UpdateTrafficLight(int32_t vehicleEntityCount, int32_t countDownTime) override;
    void UpdateTextNumActive(int32_t vehicleEntityCount) override;
    void UpdateCountDownTxt() override;
    void HideCountDown() override;
    // Shows the entity's state now: the countdown, the lamp and the arm.
    void ChangeState();
    void PlayOpenAnimation();
    void PlayCloseAnimation();
    // The lamp texture of a style (1 short, 2 long) and a state.
    static std::shared_ptr<const engine::Texture> GetTexture2D(int32_t style, TrafficLightState state);
    static std::string TexturePath(int32_t style, TrafficLightState state);
    void ResetQuaternion();
    engine::Transform* GetAttachPoint() const;
    glm::vec3 GetBoxCenter() const;
    void EnableInput();
    void DisableInput();
    void SetEntity(TrafficLightEntity* entity) override { mEntity = entity; }
    TrafficLightEntity* Entity() const { return mEntity; }
    TrafficNumShow* Label() const { return mTxtShow.Get(); }
    void Destroy() override;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(root, joint, rectBox, lightMesh); }

private:
    void ShowLamp(TrafficLightState state);
    void ShowLabel(bool shown);

    engine::WeakRef<TrafficNumShow> mTxtShow;
    TrafficLightEntity* mEntity = nullptr;
    BlockInputEventListener* mInputEventListener = nullptr;
};

} // namespace merrowin
