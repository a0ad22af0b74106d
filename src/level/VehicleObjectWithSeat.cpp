/*
 * Keeps a parked vehicle's open model in step with its data: its body texture, its seat anchors
 * and its pooled VIP marks. CollectSeats fills the anchor list once, from OnEnable or from the
 * first method that needs it, and InitVIPSeat then hangs marks on the leading anchors. Showing and
 * hiding only toggle those marks, while DestroyVIPSeat gives them back to their pool. The marks
 * are weak references, so a mark that has gone reads as null and is skipped.
 */
#include "level/VehicleObjectWithSeat.h"

#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/VIPSeatShow.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObjectNoSeat.h"
#include "shell/NotiName.h"

namespace merrowin {

// The copy gets the source's renderer pointer, which OnAfterClone remaps to the copy's own. Seats
// and marks are left out, so the copy collects its own anchors.
std::unique_ptr<engine::Component> VehicleObjectWithSeat::Clone() const {
    auto copy = std::make_unique<VehicleObjectWithSeat>();
    copy->SetEnabled(Enabled());
    copy->meshRenderer = meshRenderer;
    return copy;
}

std::string VehicleObjectWithSeat::TexturePath(int32_t seatCount, int32_t specie) {
    return "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_" + std::to_string(seatCount) +
           "_withseat_" + std::to_string(specie) + ".png";
}

std::shared_ptr<const engine::Texture> VehicleObjectWithSeat::GetTexture2D(int32_t seatCount,
                                                                           int32_t specie) {
    return engine::Texture::Load(TexturePath(seatCount, specie));
}

void VehicleObjectWithSeat::UpdateShow(VehicleStyle style, int32_t seatCount, int32_t specie) {
    if (style != VehicleStyle::Normal || !meshRenderer) return;
    meshRenderer->GetMaterial().SetTexture(engine::Material::BASE_MAP, GetTexture2D(seatCount, specie));
}

// A flag rather than an empty list records the search, so a model without anchors is not searched
// again. Anchors added later are not noticed.
void VehicleObjectWithSeat::CollectSeats() {
    if (mSeatsCollected) return;
    mSeatList = GetGameObject().GetComponentsInChildren<VehicleSeatObj>(true);
    mSeatsCollected = true;
}

VehicleSeatObj* VehicleObjectWithSeat::GetSeatByIndex(int32_t index) {
    CollectSeats();
    return index >= 0 && static_cast<std::size_t>(index) < mSeatList.size()
               ? mSeatList[static_cast<std::size_t>(index)]
               : nullptr;
}

engine::Color VehicleObjectWithSeat::GetColor(int32_t specie) {
    const std::vector<engine::Color>& colours = GamePlayAnimationParam::Instance().carColorList.colorList;
    // Colour numbers start at 1 and list entries at 0: number 1 reads entry 0, and with ten
    // entries number 10 reads entry 9, while 0 and 11 give the default colour.
    return specie >= 1 && static_cast<std::size_t>(specie) <= colours.size()
               ? colours[static_cast<std::size_t>(specie - 1)]
               : engine::Color{};
}

// Stops at the smaller of the VIP count and the anchor count: three VIP seats on two anchors give
// two marks. Marks are appended to those already listed.
void VehicleObjectWithSeat::InitVIPSeat(const VehicleEntity& entity) {
    CollectSeats();
    for (int32_t i = 0; i < entity.VIPSeatCount && static_cast<std::size_t>(i) < mSeatList.size(); ++i)
        if (VIPSeatShow* icon = VIPSeatShow::Take(VehicleObjectNoSeat::VIP_VEHICLE_PATH,
                                                  VehicleObjectNoSeat::VIP_VEHICLE_CAPACITY,
                                                  &mSeatList[static_cast<std::size_t>(i)]->GetGameObject(),
                                                  Lifetime(), NotiName::CREATE_VEHICLE_VIP_SEAT))
            mVipSeatShowList.emplace_back(icon);
}

VIPSeatShow* VehicleObjectWithSeat::VipSeatShow(std::size_t index) const {
    return index < mVipSeatShowList.size() ? mVipSeatShowList[index].Get() : nullptr;
}

void VehicleObjectWithSeat::SetShown(VIPSeatShow* icon, bool shown) {
    if (icon) icon->GetGameObject().SetActive(shown);
}

void VehicleObjectWithSeat::ShowVIPSeat() {
    for (const auto& icon : mVipSeatShowList)
        SetShown(icon.Get(), true);
}

void VehicleObjectWithSeat::HideVIPSeat() {
    for (const auto& icon : mVipSeatShowList)
        SetShown(icon.Get(), false);
}

void VehicleObjectWithSeat::ShowVIPSeatByIndex(int32_t index) {
    if (index >= 0) SetShown(VipSeatShow(static_cast<std::size_t>(index)), true);
}

void VehicleObjectWithSeat::HideVIPSeatByIndex(int32_t index) {
    if (index >= 0) SetShown(VipSeatShow(static_cast<std::size_t>(index)), false);
}

void VehicleObjectWithSeat::DestroyVIPSeat() {
    for (const auto& icon : mVipSeatShowList)
        if (VIPSeatShow* shown = icon.Get())
            BoardPools::Return(VehicleObjectNoSeat::VIP_VEHICLE_PATH, shown->GetGameObject());
    // Emptying the list keeps a second call from returning the same marks again.
    mVipSeatShowList.clear();
}

} // namespace merrowin
