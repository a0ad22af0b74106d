/*
 * Holds the rules of a traffic light and passes each change on to an optional scene object. The
 * board reports each move through UpdateTrafficLight, which either holds the light open or runs
 * the countdown and flips the state. The state works the same without an object.
 */
#include "level/TrafficLightEntity.h"

#include <limits>
#include <stdexcept>

namespace merrowin {

bool TrafficLightEntity::IsValidStep(int32_t step) {
    // The largest int is refused because the countdown computes step + 1, which would overflow.
    return step >= 0 && step < std::numeric_limits<int32_t>::max();
}

TrafficLightEntity::TrafficLightEntity(LevelCell& cell)
    : BaseEntity(cell), trafficLightState(cell.trafficLightParam.state), step(cell.trafficLightParam.step),
      countDownTime(step) {
    if (!IsValidStep(step))
        throw std::invalid_argument("traffic light step " + std::to_string(step) + " is out of range");
}

bool TrafficLightEntity::UpdateTrafficLight(int32_t vehicleEntityCount, bool alwaysOpen) {
    if (vehicleEntityCount <= GREEN_LIGHT_LAST_NUM || alwaysOpen) {
        trafficLightState = TrafficLightState::Opened;
        if (mTrafficLightObject) {
            mTrafficLightObject->UpdateTrafficLight(vehicleEntityCount, countDownTime);
            // Must follow the update above, which shows or hides the label by the vehicle count
            // alone.
            if (alwaysOpen) mTrafficLightObject->HideCountDown();
        }
        return true;
    }
    // With step 3 the countdown goes 3, 2, 1, 0 and flips on the third move. With step 0 it is -1
    // % 1 = 0, a flip on every move.
    countDownTime = (countDownTime - 1) % (step + 1);
    if (countDownTime != 0) {
        if (mTrafficLightObject) mTrafficLightObject->UpdateCountDownTxt();
        return false;
    }
    trafficLightState = trafficLightState == TrafficLightState::Opened ? TrafficLightState::Closed
                                                                       : TrafficLightState::Opened;
    // The label gets 0 first; the object's delayed ChangeState later shows the restarted
    // countdown.
    if (mTrafficLightObject) mTrafficLightObject->UpdateTrafficLight(vehicleEntityCount, 0);
    countDownTime = step;
    return true;
}

void TrafficLightEntity::UpdateTextNumActive(int32_t vehicleEntityCount) {
    if (mTrafficLightObject) mTrafficLightObject->UpdateTextNumActive(vehicleEntityCount);
}

void TrafficLightEntity::FillObject(ITrafficLightObject* lightObject) {
    mTrafficLightObject = lightObject;
    if (lightObject) lightObject->SetEntity(this);
}

std::string TrafficLightEntity::GetPrefabPath() const {
    const TrafficLightStyle style =
        mTrafficLightObject ? mTrafficLightObject->GetTrafficLightStyle() : Cell.trafficLightParam.style;
    return style != TrafficLightStyle::Short
               ? "Assets/Game/GameRes/Prefabs/GamePlay/prefab_traffic_light_2.prefab"
               : "Assets/Game/GameRes/Prefabs/GamePlay/prefab_traffic_light_1.prefab";
}

void TrafficLightEntity::Destroy() {
    if (!mTrafficLightObject) return;
    // The pointer is cleared afterwards because the object asks this entity for its pool path,
    // which reads the style back from the object.
    mTrafficLightObject->Destroy();
    mTrafficLightObject = nullptr;
}

} // namespace merrowin
