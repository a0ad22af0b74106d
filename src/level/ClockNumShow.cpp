/*
 * Writes the count, hides the object at zero or below, and moves it over the followed vehicle in
 * LateUpdate.
 */
#include "level/ClockNumShow.h"

#include "level/BoardOverlay.h"
#include "level/BoardTweens.h"

#include <string>

namespace merrowin {

void ClockNumShow::UpdateShow(int32_t remainingCount) {
    if (txtNum) txtNum->SetText(remainingCount > 0 ? std::to_string(remainingCount) : std::string());
    GetGameObject().SetActive(remainingCount > 0);
}

void ClockNumShow::ScaleClockTxt() {
    if (txtNum) BoardTweens::Pulse(txtNum->GetTransform());
}

void ClockNumShow::LateUpdate() {
    // Once the weak reference is empty, the label stays where it was last placed.
    if (const engine::GameObject* follow = followVehicle.Get())
        BoardOverlay::PlaceOver(GetTransform(), follow->GetTransform().Position());
}

} // namespace merrowin
