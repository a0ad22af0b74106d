/*
 * Checks the number labels of garages, tunnels and clock vehicles, and how a pointer click becomes
 * a tap on a board object. Labels are taken from the board pools by path, driven through
 * UpdateShow and read back from their text, visibility and backgrounds. The last test runs the
 * whole input route: pointer events are queued, a frame processes them, and the nearest collider
 * under the map camera gets the tap.
 */
#include "engine/input/BoxCollider.h"
#include "engine/input/PhysicsRaycaster.h"
#include "framework/PointerClickTrigger.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardPools.h"
#include "level/BoardSceneFixture.h"
#include "level/ClockNumShow.h"
#include "level/GarageNumShow.h"
#include "level/GarageObject.h"
#include "level/TunnelNumShow.h"
#include "level/TunnelObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "shell/ConstDefine.h"

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

class CounterLabelTest : public BoardSceneTest {
protected:
    // The pooled object is dereferenced at once, so the path must lead to a prefab that carries a
    // T.
    template <class T> T& Take(const char* path) { return *BoardPools::TakeComponent<T>(path, 4); }
    // The table stores channels from 0 to 255 while the engine wants 0 to 1. Alpha is always full.
    static engine::Color UiColour(int32_t index) {
        const ConstDefine::VehicleColor& c = ConstDefine::VehicleUIColor[index];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }
    // Which backgrounds show: colour, ambulance, fire truck.
    static std::string Backgrounds(const NextColorLabel& label) {
        return std::string(label.colorBG->GetGameObject().ActiveSelf() ? "C" : "-") +
               (label.ambulanceBG->GetGameObject().ActiveSelf() ? "A" : "-") +
               (label.fireTruckBG->GetGameObject().ActiveSelf() ? "F" : "-");
    }
};

} // namespace

TEST_F(CounterLabelTest, TheGarageLabelShowsTheCountAndTheNextVehiclesBackgroundAndHidesWhenEmpty) {
    struct Case {
        int32_t remaining, nextColor;
        const char* text;
        bool shown;
        const char* backgrounds; // starting from an ambulance's
    };
    // Code 99 selects the fire truck background and 199 the ambulance one. Codes 55 and -1 match
    // nothing, so the background from the previous update stays. With nothing remaining the label
    // hides, yet code 0 still switches it to the colour background.
    const Case cases[] = {
        {3, 99, "3", true, "--F"}, {2, 199, "2", true, "-A-"}, {2, 1, "2", true, "C--"},
        {0, 0, "", false, "C--"},  {4, 55, "4", true, "-A-"},  {1, -1, "1", true, "-A-"},
    };
    auto& label = Take<GarageNumShow>(GarageObject::LABEL_PATH);
    for (const Case& c : cases) {
        // Puts the same background up before each case, so that one left untouched shows as "-A-"
        // and not as whatever the last case chose.
        label.UpdateShow(1, NextColorLabel::AMBULANCE_COLOR);
        label.UpdateShow(c.remaining, c.nextColor);
        EXPECT_EQ(label.txtNum->GetText(), c.text) << c.remaining << "/" << c.nextColor;
        EXPECT_EQ(label.GetGameObject().ActiveSelf(), c.shown) << c.remaining << "/" << c.nextColor;
        EXPECT_EQ(Backgrounds(label), c.backgrounds) << c.remaining << "/" << c.nextColor;
    }
    label.UpdateShow(2, 1);
    EXPECT_EQ(label.colorBG->GetColor(), UiColour(1));
}

TEST_F(CounterLabelTest, TheTunnelLabelShowsZeroTooAndLeavesItsVisibilityToTheTunnel) {
    auto& label = Take<TunnelNumShow>(TunnelObject::LABEL_PATH);
    // Hidden beforehand, so an update that wrongly showed the label would be noticed.
    label.GetGameObject().SetActive(false);
    label.UpdateShow(0, 0);
    EXPECT_EQ(label.txtNum->GetText(), "0");
    EXPECT_EQ(Backgrounds(label), "C--");
    EXPECT_EQ(label.colorBG->GetColor(), UiColour(0));
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
}

// The label's place is found in two steps: the map camera turns the vehicle's world position into
// a screen point, and the UI camera turns that point back into a world position. If either camera
// is absent, the label keeps its last position.
TEST_F(CounterLabelTest, TheClockLabelHidesAtZeroAndFollowsItsVehicleOnlyWithBothCameras) {
    auto& label = Take<ClockNumShow>(VehicleObjectNoSeat::CLOCK_NUM_PATH);
    label.UpdateShow(0);
    EXPECT_EQ(label.txtNum->GetText(), "");
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
    label.UpdateShow(2);
    engine::GameObject& anchor = engine::GameObject::Create("anchor");
    anchor.GetTransform().SetPosition({3, 0, 8});
    label.followVehicle = &anchor;
    // A spot far from the anchor, so that a label that has not moved cannot be mistaken for one
    // that followed.
    label.GetTransform().SetPosition({-50, -50, -50});

    engine.Frame();
    EXPECT_EQ(label.GetTransform().Position(), glm::vec3(-50)) << "no level in play";
    GamePlayVehicleObj& scene = StartLevel();
    engine.Frame();
    const glm::vec3 expected =
        uiCamera->ScreenToWorldPoint(scene.mapCamera->WorldToScreenPoint(anchor.GetTransform().Position()));
    EXPECT_NEAR(glm::distance(label.GetTransform().Position(), expected), 0, 1e-3);
    UIManager::Instance().SetUICamera(nullptr);
    anchor.GetTransform().SetPosition({9, 0, 9});
    engine.Frame();
    EXPECT_NEAR(glm::distance(label.GetTransform().Position(), expected), 0, 1e-3)
        << "no UI camera: it stays";
}

TEST_F(CounterLabelTest, ADisabledListenerIgnoresTapsUntilEnabledAgain) {
    auto& listener = engine::GameObject::Create("block").AddComponent<BlockInputEventListener>();
    int taps = 0;
    // A click before a handler is set has to pass without effect.
    listener.OnPointerClick();
    listener.OnPointerClicked = [&taps] { ++taps; };
    listener.Disable();
    listener.OnPointerClick();
    EXPECT_EQ(taps, 0);
    listener.Enable();
    listener.OnPointerClick();
    // The click made while disabled is dropped, not saved up, so the count is 1 and not 2.
    EXPECT_EQ(taps, 1);
}

TEST_F(CounterLabelTest, TheMapCameraTurnsAClickOnABoardObjectIntoATapOnItsNearestCollider) {
    GamePlayVehicleObj& scene = StartLevel();
    // The blocks are cubes of side 2 with centres 3 apart in height, so they do not touch: the low
    // one spans -1 to 1 and the high one 2 to 4.
    const auto block = [](const char* name, glm::vec3 position) -> BlockInputEventListener& {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
        return object.AddComponent<BlockInputEventListener>();
    };
    BlockInputEventListener& low = block("low", {10, 0, 10});
    BlockInputEventListener& high = block("high", {10, 3, 10}); // nearer the camera, which looks down
    std::vector<std::string> taps;
    // A click stream on the same object hears the same taps.
    high.GetGameObject()
        .AddComponent<PointerClickTrigger>()
        .OnPointerClickAsObservable()
        .Subscribe([&taps](const engine::Unit&) { taps.push_back("high stream"); })
        .AddTo(subscriptions);
    low.OnPointerClicked = [&taps] { taps.push_back("low"); };
    high.OnPointerClicked = [&taps] { taps.push_back("high"); };
    // Both blocks share x and z, so this one screen point lies over both and only the distance to
    // the camera decides between them.
    const glm::vec3 over = scene.mapCamera->WorldToScreenPoint({10, 0, 10});
    const glm::vec2 point(over.x, over.y);

    engine::PointerInput& input = engine.GetInput();
    // Press and release are queued before the same frame and still count as one click.
    input.PushDown(1, point);
    input.PushUp(1, point);
    engine.Frame();
    // The listener's handler runs before the click stream, although the stream was subscribed
    // first.
    EXPECT_EQ(taps, (std::vector<std::string>{"high", "high stream"}));

    input.PushDown(1, point);
    input.PushUp(1, point + glm::vec2(400, 0)); // released off the object: a drag, not a tap
    engine.Frame();
    EXPECT_EQ(taps.size(), 2u);

    // An inactive object no longer stops the ray, so the same click now reaches the block below.
    high.GetGameObject().SetActive(false);
    input.PushDown(1, point);
    input.PushUp(1, point);
    engine.Frame();
    EXPECT_EQ(taps, (std::vector<std::string>{"high", "high stream", "low"}));
}
