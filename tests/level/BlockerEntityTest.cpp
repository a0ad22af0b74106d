/*
 * Checks how traffic lights count down and switch, and how a fence switch reports itself to the
 * ray tests, without a real scene. A light is built from a level cell, and each UpdateTrafficLight
 * call is one step of its countdown unless few vehicles or the force flag open it. The countdown
 * tests run a list of vehicle counts through a helper and compare the result of each call with a
 * table; where a scene object is needed, a fake logs the calls it gets.
 */
#include "level/BoardObjectFakes.h"
#include "level/FenceSwitchEntity.h"
#include "level/TrafficLightEntity.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace merrowin;
using merrowin::testing::CallLog;
using merrowin::testing::FakeTrafficLightObject;

namespace {

LevelCell LightCell(int32_t step, TrafficLightState state = TrafficLightState::Opened,
                    TrafficLightStyle style = TrafficLightStyle::Short) {
    LevelCell cell;
    cell.category = VehicleCategory::TrafficLight;
    // The order here is style, step, state, unlike that of this function's parameters.
    cell.trafficLightParam = {style, step, state};
    return cell;
}

// What one call returned, with the countdown and the state as they stand after it.
struct Step {
    bool switched;
    int32_t countDown;
    TrafficLightState state;
};

std::vector<Step> Steps(TrafficLightEntity& light, const std::vector<int32_t>& vehicleCounts) {
    std::vector<Step> steps;
    for (int32_t count : vehicleCounts) {
        // The flag is false, so in these runs only the vehicle count can force the light open.
        const bool switched = light.UpdateTrafficLight(count, false);
        steps.push_back({switched, light.countDownTime, light.trafficLightState});
    }
    return steps;
}

void ExpectSteps(const std::vector<Step>& actual, const std::vector<Step>& expected) {
    // A fatal check, since the loop indexes both lists by the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].switched, expected[i].switched) << "call " << i;
        EXPECT_EQ(actual[i].countDown, expected[i].countDown) << "call " << i;
        EXPECT_EQ(actual[i].state, expected[i].state) << "call " << i;
    }
}

constexpr auto Opened = TrafficLightState::Opened;
constexpr auto Closed = TrafficLightState::Closed;

} // namespace

TEST(TrafficLightEntity, AStepOfThreeCountsTwoOneThenSwitches) {
    LevelCell cell = LightCell(3);
    TrafficLightEntity light(cell);
    EXPECT_EQ(light.countDownTime, 3);
    // From 3 the calls show 2 and 1; the third switches and goes straight back to 3, so 0 is not
    // seen.
    ExpectSteps(Steps(light, {10, 10, 10, 10, 10, 10}), {{false, 2, Opened},
                                                         {false, 1, Opened},
                                                         {true, 3, Closed},
                                                         {false, 2, Closed},
                                                         {false, 1, Closed},
                                                         {true, 3, Opened}});
}

TEST(TrafficLightEntity, FiveVehiclesOrFewerOpenTheLightForGoodAndFreezeTheCountdown) {
    LevelCell cell = LightCell(3, Closed);
    TrafficLightEntity light(cell);
    // At 5 vehicles the closed light opens and its countdown stays at 2. The next call returns
    // true again although nothing changes. With 6 the count resumes from 2 to 1, with the light
    // still open.
    ExpectSteps(Steps(light, {10, 5, 5, 6}),
                {{false, 2, Closed}, {true, 2, Opened}, {true, 2, Opened}, {false, 1, Opened}});
}

TEST(TrafficLightEntity, AStepOfZeroSwitchesOnEveryCall) {
    LevelCell cell = LightCell(0);
    TrafficLightEntity light(cell);
    // The countdown stays at 0, so the light alternates with each call.
    ExpectSteps(Steps(light, {9, 9, 9}), {{true, 0, Closed}, {true, 0, Opened}, {true, 0, Closed}});
}

TEST(TrafficLightEntity, TheSceneObjectShowsEachStepAndHidesTheLabelWhenForcedOpen) {
    LevelCell cell = LightCell(2, Closed);
    TrafficLightEntity light(cell);
    CallLog log;
    FakeTrafficLightObject object(log, "light");
    // Attached before the first update, so that the log holds every step.
    light.FillObject(&object);
    light.UpdateTrafficLight(10, false);
    light.UpdateTrafficLight(10, false);
    light.UpdateTrafficLight(10, true);
    light.UpdateTextNumActive(4);
    // With a step of 2 the first call only changes the label to 1, and the second switches the
    // light. The third is forced despite 10 vehicles, and hides the label after the light is
    // updated.
    EXPECT_EQ(log, (CallLog{"light.UpdateCountDownTxt(1)", "light.UpdateTrafficLight(10,0)",
                            "light.UpdateTrafficLight(10,2)", "light.HideCountDown",
                            "light.UpdateTextNumActive(4)"}));
    EXPECT_EQ(light.GetTrafficLightState(), Opened);
}

TEST(TrafficLightEntity, AStepThatWouldDivideByZeroOrRunTheCountdownBelowZeroIsRefused) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    // The valid range is 0 to max - 1; -1 and max are the nearest values outside it.
    for (int32_t step : {-1, -2, std::numeric_limits<int32_t>::min(), max}) {
        EXPECT_FALSE(TrafficLightEntity::IsValidStep(step)) << step;
        LevelCell cell = LightCell(step);
        // The constructor throws for the same steps that the static check refuses, so a caller can
        // ask before building a light.
        EXPECT_THROW(TrafficLightEntity{cell}, std::invalid_argument) << step;
    }
    for (int32_t step : {0, 1, max - 1})
        EXPECT_TRUE(TrafficLightEntity::IsValidStep(step)) << step;
}

TEST(TrafficLightEntity, ThePoolPathFollowsTheStyleOfTheObjectElseOfTheCell) {
    LevelCell cell = LightCell(1, Opened, TrafficLightStyle::Long);
    TrafficLightEntity light(cell);
    EXPECT_EQ(light.GetPrefabPath(), "Assets/Game/GameRes/Prefabs/GamePlay/prefab_traffic_light_2.prefab");
    CallLog log;
    FakeTrafficLightObject object(log, "light");
    light.FillObject(&object);
    // The cell still says Long; the attached object's style wins over it.
    EXPECT_EQ(light.GetPrefabPath(), "Assets/Game/GameRes/Prefabs/GamePlay/prefab_traffic_light_1.prefab");
}

TEST(FenceSwitchEntity, AnActiveSwitchAsksTheRayTestsToLetVehiclesPass) {
    LevelCell cell;
    cell.category = VehicleCategory::FenceSwitch;
    cell.fenceSwitchParam.groupId = 4;
    FenceSwitchEntity fenceSwitch(cell);
    EXPECT_EQ(fenceSwitch.GroupId(), 4);
    // A new switch starts inactive, and the answer then follows UpdateActive both ways.
    EXPECT_FALSE(fenceSwitch.NeedFilterCollider());
    fenceSwitch.UpdateActive(true);
    EXPECT_TRUE(fenceSwitch.Active);
    EXPECT_TRUE(fenceSwitch.NeedFilterCollider());
    fenceSwitch.UpdateActive(false);
    EXPECT_FALSE(fenceSwitch.NeedFilterCollider());
    fenceSwitch.Destroy(); // no scene object: nothing to return
}
