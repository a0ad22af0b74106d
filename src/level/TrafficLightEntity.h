#pragma once

#include "level/BaseEntity.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <string>

namespace merrowin {

// A traffic light: its railing blocks the road beside it while it is Closed; it switches between
// Opened and Closed every `step` moves while more than GREEN_LIGHT_LAST_NUM vehicles are left.
class TrafficLightEntity : public BaseEntity {
public:
    static constexpr int32_t GREEN_LIGHT_LAST_NUM = 5;

    // A step below 0 would divide the countdown by zero (-1) or run it below zero; the board refuses
    // such cells, and the constructor throws std::invalid_argument for them.
    static bool IsValidStep(int32_t step);

    explicit TrafficLightEntity(LevelCell& cell);

    TrafficLightState trafficLightState;
    int32_t step;
    int32_t countDownTime; // moves left until the next switch

    // One move of the player: true when the state was set (or stays open for good), false while the
    // countdown runs.
    bool UpdateTrafficLight(int32_t vehicleEntityCount, bool alwaysOpen);
    void UpdateTextNumActive(int32_t vehicleEntityCount);
    void UpdateActive(bool active) override { Active = active; }

    void FillObject(ITrafficLightObject* lightObject);
    ITrafficLightObject* GetTrafficLightObject() const { return mTrafficLightObject; }
    TrafficLightState GetTrafficLightState() const { return trafficLightState; }
    // The pool of the object's template by the style it was made with (the cell's without one).
    std::string GetPrefabPath() const;
    void Destroy() override;

private:
    ITrafficLightObject* mTrafficLightObject = nullptr;
};

} // namespace merrowin
