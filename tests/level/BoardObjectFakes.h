/*
 * Implements the scene-object interfaces without any drawing, so that entity logic can be checked
 * by comparing lines of text. Each fake joins one interface with a shared base that writes to the
 * log, and it exposes the entity it was linked to as a public field. Linking an entity leaves no
 * line in the log. Animations do not run: a fence's completion callback is stored until the test
 * calls it.
 */
#pragma once

// Scene-object stand-ins for the board tests: each records what the entities ask of it, in one log
// shared by all fakes of a test, as "<name>.<call>(<args>)".

#include "level/BoardObjectLinks.h"
#include "level/FenceEntity.h"
#include "level/FenceSwitchEntity.h"
#include "level/GarageEntity.h"
#include "level/TrafficLightEntity.h"
#include "level/TunnelEntity.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"

#include <functional>
#include <string>
#include <vector>

namespace merrowin::testing {

using CallLog = std::vector<std::string>;

// The log is held by reference, so it must outlive every fake that writes to it. Sharing one log
// keeps the order of calls across different objects visible.
class FakeObject {
public:
    FakeObject(CallLog& log, std::string name) : mLog(log), mName(std::move(name)) {}

protected:
    void Record(const std::string& call) const { mLog.push_back(mName + "." + call); }

private:
    CallLog& mLog;
    std::string mName;
};

// Joins the values with commas: 3 and 5 give "(3,5)", and an empty list gives "()". Booleans
// appear as 1 or 0. Floats must be cast by the caller, because a braced list does not allow that
// narrowing.
inline std::string Args(std::initializer_list<long long> values) {
    std::string text;
    for (long long value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return "(" + text + ")";
}

class FakeVehicleObject final : public IVehicleObject, public FakeObject {
public:
    using FakeObject::FakeObject;
    VehicleEntity* entity = nullptr;
    void SetEntity(VehicleEntity* e) override { entity = e; }
    void UpdateShow(VehicleState state) override { Record("UpdateShow" + Args({static_cast<int>(state)})); }
    // Calls without arguments are logged by bare name, without parentheses, and expected lines
    // must match that.
    void UpdateLockKeyShow() override { Record("UpdateLockKeyShow"); }
    void UpdateAmbulance(bool active, bool del) override { Record("UpdateAmbulance" + Args({active, del})); }
    void UpdateClock(bool active, bool del) override { Record("UpdateClock" + Args({active, del})); }
    void PlaySwitchEffect() override { Record("PlaySwitchEffect"); }
    // The cast cuts the angle towards zero, so 90.7 is logged as 90.
    void QueueTurn(float angleY) override { Record("QueueTurn" + Args({static_cast<long long>(angleY)})); }
    // The logged id belongs to the locked vehicle passed in, not to the entity of this fake.
    void PlayUnlockAnim(VehicleEntity& lockVehicle) override {
        Record("PlayUnlockAnim" + Args({lockVehicle.Id}));
    }
    // Clears the link as well, so a test can tell from the null entity that the object was given
    // up.
    void Destroy() override {
        Record("Destroy");
        entity = nullptr;
    }
};

class FakePassengerObject final : public IPassengerObject, public FakeObject {
public:
    using FakeObject::FakeObject;
    VehiclePassengerEntity* entity = nullptr;
    void SetEntityData(VehiclePassengerEntity* e) override { entity = e; }
    // Only logs the call. The entity pointer keeps its last value, so do not follow it once the
    // entity is deleted.
    void Destroy() override { Record("Destroy"); }
};

class FakeGarageObject final : public IGarageObject, public FakeObject {
public:
    using FakeObject::FakeObject;
    GarageEntity* entity = nullptr;
    void SetEntity(GarageEntity* e) override { entity = e; }
    void UpdateShow(int32_t remainingCount, int32_t nextColor) override {
        Record("UpdateShow" + Args({remainingCount, nextColor}));
    }
    void Destroy() override { Record("Destroy"); }
};

class FakeTunnelObject final : public ITunnelObject, public FakeObject {
public:
    using FakeObject::FakeObject;
    TunnelEntity* entity = nullptr;
    void SetEntity(TunnelEntity* e) override { entity = e; }
    void UpdateShow() override { Record("UpdateShow"); }
    void UpdateCount(int32_t count, int32_t nextColor) override {
        Record("UpdateCount" + Args({count, nextColor}));
    }
    void Destroy() override { Record("Destroy"); }
};

class FakeTrafficLightObject final : public ITrafficLightObject, public FakeObject {
public:
    using FakeObject::FakeObject;
    TrafficLightEntity* entity = nullptr;
    // Set by the test to choose the answer the entity gets when it asks for the style.
    TrafficLightStyle style = TrafficLightStyle::Short;
    void SetEntity(TrafficLightEntity* e) override { entity = e; }
    TrafficLightStyle GetTrafficLightStyle() const override { return style; }
    void UpdateTrafficLight(int32_t count, int32_t countDownTime) override {
        Record("UpdateTrafficLight" + Args({count, countDownTime}));
    }
    void UpdateTextNumActive(int32_t count) override { Record("UpdateTextNumActive" + Args({count})); }
    // Logs the entity's countdown as it stands at the moment of the call, which shows whether the
    // entity changed it before asking for the update. Without an entity it logs -99.
    void UpdateCountDownTxt() override {
        Record("UpdateCountDownTxt" + Args({entity ? entity->countDownTime : -99}));
    }
    void HideCountDown() override { Record("HideCountDown"); }
    void Destroy() override { Record("Destroy"); }
};

// Fences and switches are returned to their pools by the entity, so these sit on real scene objects.
class FakeFenceObject final : public IFenceObject, public FakeObject {
public:
    FakeFenceObject(CallLog& log, std::string name, engine::GameObject& sceneObject)
        : FakeObject(log, std::move(name)), mSceneObject(sceneObject) {}
    FenceEntity* entity = nullptr;
    // Callbacks wait here in the order of the calls. Nothing completes until the test runs one, so
    // the state during a dismissal can be examined too.
    std::vector<std::function<void()>> pendingDismiss;
    void SetEntity(FenceEntity* e) override {
        // A null entity is how the owner lets go of the object, and only that case is logged.
        if (!e) Record("Released");
        entity = e;
    }
    // Both values are logged in hundredths to keep two decimals in whole numbers: -1.5 and 0.25
    // give "Dismiss(-150,25)".
    void Dismiss(float positionY, float duration, std::function<void()> completedCallback) override {
        Record("Dismiss" +
               Args({static_cast<long long>(positionY * 100), static_cast<long long>(duration * 100)}));
        pendingDismiss.push_back(std::move(completedCallback));
    }
    engine::GameObject& SceneObject() override { return mSceneObject; }

private:
    engine::GameObject& mSceneObject;
};

class FakeFenceSwitchObject final : public IFenceSwitchObject, public FakeObject {
public:
    // The scene object is only referenced, so it must stay alive as long as the fake is asked for
    // it.
    FakeFenceSwitchObject(CallLog& log, std::string name, engine::GameObject& sceneObject)
        : FakeObject(log, std::move(name)), mSceneObject(sceneObject) {}
    FenceSwitchEntity* entity = nullptr;
    void SetEntity(FenceSwitchEntity* e) override {
        if (!e) Record("Released");
        entity = e;
    }
    // Logs "UpdateShow(1)" for an active switch and "UpdateShow(0)" otherwise.
    void UpdateShow(bool active) override { Record("UpdateShow" + Args({active})); }
    engine::GameObject& SceneObject() override { return mSceneObject; }

private:
    engine::GameObject& mSceneObject;
};

} // namespace merrowin::testing
