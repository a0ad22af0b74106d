#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "level/BaseEntity.h"

#include <cstdint>
#include <memory>
#include <string>

namespace merrowin {

class ClockChainShow;
class ClockNumShow;
class VehicleEntity;
class VIPSeatShow;

// The closed body of a vehicle on the parking map: colour texture, direction arrows, the mark of a
// hidden vehicle, the ambulance counter, the clock chains and counter, the VIP mark and the warning
// and siren lights.
class VehicleObjectNoSeat final : public engine::Component {
public:
    static constexpr const char* AMBULANCE_BREATH_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_bomb_breath_loop.prefab";
    static constexpr int AMBULANCE_BREATH_CAPACITY = 2;
    static constexpr const char* CLOCK_NUM_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_clock_num.prefab";
    static constexpr int CLOCK_NUM_CAPACITY = 4;
    static constexpr const char* VIP_VEHICLE_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_vip_vehicle.prefab";
    static constexpr int VIP_VEHICLE_CAPACITY = 4;

    engine::Transform* directionArrow = nullptr;
    engine::GameObject* directionNormalObj = nullptr;
    engine::GameObject* directionFastObj = nullptr;
    engine::GameObject* directionSwitchForwardObj = nullptr; // its materials scroll while it shows
    engine::GameObject* directionSwitchForwardEffectObj = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::MeshRenderer* lightRenderer = nullptr;  // fire-truck warning light, ambulance red siren
    engine::MeshRenderer* lightRenderer2 = nullptr; // ambulance blue siren
    engine::GameObject* askObject = nullptr;
    engine::GameObject* ambulanceRoot = nullptr; // none: the ambulance updates do nothing
    engine::FontText* txtAmbulanceStep = nullptr;
    engine::Color ambulanceRed{1, 0, 0, 1};
    engine::Color ambulanceBlue{0, 0, 1, 1};
    engine::GameObject* clockRoot = nullptr; // none: the clock updates do nothing
    ClockChainShow* clockChainRoot = nullptr;
    engine::GameObject* VIPSeatRoot = nullptr;

    // Pooled parts held between their creation and their release.
    ClockNumShow* ClockNum() const { return mClockNum.Get(); }
    VIPSeatShow* VipSeatShow() const { return mVipSeatShow.Get(); }
    engine::GameObject* AmbulanceBreathVfx() const { return mAmbulanceBreathVfx.Get(); }

    void UpdateShow(VehicleStyle style, const VehicleEntity& vehicleEntity);
    // The arrows back to no rotation; the heading itself is not used.
    void UpdateDirectionArrowShow(VehicleForward forward);
    void UpdateAmbulanceShow(bool active, int32_t step, bool del);
    void ScaleAmbulanceTxt();
    // The breath effect back to its pool.
    void RecycleVfx();
    void Clear() { RecycleVfx(); }

    void UpdateClockShow(bool active, int32_t step, bool del);
    // The counter label, over clockRoot, handed to the heads-up display one frame later.
    void ShowClockNum(int32_t step);
    void HideClockNum();

    void InitVIPSeat();
    void ShowVIPSeat();
    void HideVIPSeat();
    void DestroyVIPSeat();

    // The map texture for the seat count and the colour; null when it does not load.
    std::shared_ptr<const engine::Texture> GetTexture2D(int32_t specie) const;
    static std::string TexturePath(int32_t seatCount, int32_t specie);
    static std::string BlackTexturePath(int32_t seatCount);

    // The warning light of a fire truck, the sirens of an ambulance, and both off.
    void DoLightEffect();
    void DoAmbulanceEffect();
    void ResetLightEffect();

    int32_t SeatCount() const { return mSeatCount; }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetBodyTexture(std::shared_ptr<const engine::Texture> texture);

    int32_t mSeatCount = 0;
    engine::WeakRef<ClockNumShow> mClockNum;
    engine::WeakRef<VIPSeatShow> mVipSeatShow;
    engine::WeakRef<engine::GameObject> mAmbulanceBreathVfx;
};

} // namespace merrowin
