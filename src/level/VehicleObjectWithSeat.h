#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "level/BaseEntity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

class VehicleEntity;
class VIPSeatShow;

// Marks one seat anchor of a parked vehicle's model.
class VehicleSeatObj final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<VehicleSeatObj>(); }
};

// The open model of a vehicle standing in a platform slot, with its seat anchors (the VIP seats first)
// and a VIP mark over each VIP seat.
class VehicleObjectWithSeat final : public engine::Component {
public:
    engine::MeshRenderer* meshRenderer = nullptr;

    void UpdateShow(VehicleStyle style, int32_t seatCount, int32_t specie);
    // The parked texture for the seat count and colour; null when it does not load.
    static std::shared_ptr<const engine::Texture> GetTexture2D(int32_t seatCount, int32_t specie);
    static std::string TexturePath(int32_t seatCount, int32_t specie);
    // Seat anchor `index` (0 to the seat count - 1); null for another index.
    VehicleSeatObj* GetSeatByIndex(int32_t index);
    // The body colour of a colour number from the tuning asset; white outside its list.
    static engine::Color GetColor(int32_t specie);

    // A VIP mark over each VIP seat that has an anchor, handed to the heads-up display one frame later.
    void InitVIPSeat(const VehicleEntity& entity);
    void ShowVIPSeat();
    void HideVIPSeat();
    // Indexes outside the marks are ignored.
    void ShowVIPSeatByIndex(int32_t index);
    void HideVIPSeatByIndex(int32_t index);
    void DestroyVIPSeat();

    const std::vector<VehicleSeatObj*>& SeatList() const { return mSeatList; }
    std::size_t VipSeatCount() const { return mVipSeatShowList.size(); }
    VIPSeatShow* VipSeatShow(std::size_t index) const;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(meshRenderer); }

protected:
    void OnEnable() override { CollectSeats(); }

private:
    void CollectSeats();
    void SetShown(VIPSeatShow* icon, bool shown);

    std::vector<VehicleSeatObj*> mSeatList; // collected on first need, in hierarchy order
    bool mSeatsCollected = false;
    std::vector<engine::WeakRef<VIPSeatShow>> mVipSeatShowList;
};

} // namespace merrowin
