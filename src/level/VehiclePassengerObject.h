#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "gameplay/DrivePath.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace merrowin {

class BlockAnimationController;
class BlockInputEventListener;
class PassengerColorNumShow;
class VehicleRunFlowPath;
class VIPSeatShow;

// The pooled scene object of a passenger: its figure's animations, its walks along paths, emoji, a
// walking-smoke trail, a bobbing VIP mark and, on a tap, the count of waiting passengers of its colour.
class VehiclePassengerObject final : public engine::Component, public IPassengerObject {
public:
    static constexpr const char* WALK_SMOKE_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_walk_smoke_passenger.prefab";
    static constexpr int WALK_SMOKE_CAPACITY = 12;
    static constexpr const char* VIP_SEAT_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_vip_seat.prefab";
    static constexpr int VIP_SEAT_CAPACITY = 4;
    static constexpr const char* COLOR_NUM_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_color_num.prefab";
    static constexpr int COLOR_NUM_CAPACITY = 4;
    static constexpr int EMOJI_CAPACITY = 2;
    // The pool capacity of every passenger template.
    static constexpr int POOL_CAPACITY = 68;

    engine::MeshRenderer* meshRenderer = nullptr;
    engine::GameObject* VIPSeatRoot = nullptr;
    // The line-step move the passenger queue runs on this passenger; the next animation change stops it.
    engine::Tween moveHandle;

    // Set-up after the queue has taken and linked the object.
    void Generated();
    void SetEntityData(VehiclePassengerEntity* passengerEntity) override;
    // Null once the passenger is gone: the object can outlive its level's passengers (seated in a
    // vehicle still drawn when the level is torn down).
    VehiclePassengerEntity* Entity() const { return mEntityAlive.IsAlive() ? mPassengerEntity : nullptr; }
    int32_t Specie() const { return mSpecie; }
    bool IsVIPSeat() const { return VIPSeat; }

    // Colours 1-10 get their texture; fire-truck and ambulance passengers keep their template's.
    void UpdateTexture(int32_t specie);
    static std::shared_ptr<const engine::Texture> GetTexture2D(int32_t specie);
    static std::string TexturePath(int32_t specie);

    void ChangeToIdle(bool immediately);
    void ChangeToWalk();
    void ChangeToDown();
    void UpdateStateDownImmediately();

    void ShowSpecularHighlights();
    void HideSpecularHighlights();
    void ShowOutline();
    void HideOutline();

    void RunPath(DrivePath path, float speed, float delay, std::function<void()> completedCallback,
                 std::function<void()> startCallback);
    void ReserveRunPath(DrivePath path, float speed, float delay, std::function<void()> completedCallback,
                        std::function<void()> startCallback);
    void SetCancelCallback(std::function<void()> cancelCallback);
    // Stops the walk; the cancel callback runs.
    void StopRunPath();

    // A one-shot emoji: 1-4 over a waiting passenger (a negative vehicle id), 5-8 over a seated one.
    void AttackEmoji(int32_t vehicleGetOnId);
    void ShowLoopEmoji(int32_t emojiIndex);
    void RecycleEmojiVfx();
    static std::string EmojiPath(int32_t index);
    static std::string LoopEmojiPath(int32_t index);

    void AttachWalkSmokeVfx();
    void RecycleWalkSmokeVfx();

    void InitVIPSeat();
    void ShowVIPSeat();
    void HideVIPSeat();
    void DestroyVIPSeat();
    void UpdateShow();

    // Raises GamePlayEvent::ClickPassenger for a passenger neither walking to a vehicle nor seated.
    void OnClickPassenger();
    // The same-colour count label for 1 s, unless one shows already.
    void ShowPassengerColorNum(int32_t num);
    void DestroyColorNum();

    // Back to the passenger's pool with its smoke, mark, emoji and label; the walk stops, with its
    // cancel callback.
    void Destroy() override;

    engine::GameObject* EmojiVfx() const { return mEmojiVfx.Get(); }
    engine::GameObject* WalkSmokeVfx() const { return mWalkSmokeVfx.Get(); }
    VIPSeatShow* VipSeatShow() const { return mVipSeatShow.Get(); }
    PassengerColorNumShow* ColorNumShow() const { return mColorNumShow.Get(); }
    BlockAnimationController* AnimationController() const { return mAnimationCtr; }
    VehicleRunFlowPath* FlowPath() const { return mflowPath; }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(meshRenderer, VIPSeatRoot); }

protected:
    void Awake() override;

private:
    // The A/B group of level 1 adds a looping emoji to the idle and sit-down animations.
    static bool HasLoopingEmoji();
    // The looping emoji of that animation (0: none) for that A/B group; the line-step move stops.
    void AfterAnimationChange(int32_t loopEmoji);
    // The emoji from its pool, placed on the passenger and returning itself when its particles end.
    engine::GameObject* TakeEmoji(const std::string& path, float scale, float height);
    engine::Material* FirstMaterial() const;

    VehiclePassengerEntity* mPassengerEntity = nullptr;
    engine::LivenessToken mEntityAlive;
    BlockAnimationController* mAnimationCtr = nullptr;
    VehicleRunFlowPath* mflowPath = nullptr;
    BlockInputEventListener* mInputEventListener = nullptr;
    engine::WeakRef<engine::GameObject> mWalkSmokeVfx;
    engine::WeakRef<VIPSeatShow> mVipSeatShow;
    engine::WeakRef<engine::GameObject> mEmojiVfx;
    engine::WeakRef<PassengerColorNumShow> mColorNumShow;
    int32_t mSpecie = 0;
    bool VIPSeat = false;
};

} // namespace merrowin
