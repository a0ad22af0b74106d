// One press acts once, however many raycasters the raised elements of the windows add.
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/UIDepthSetting.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Adds one to a count owned by the fixture for each click it receives. It keeps only a pointer, so
// the count must stay at its address for as long as the component can be clicked.
class Counted final : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit Counted(int& count) : mCount(&count) {}
    void OnPointerClick() override { ++*mCount; }

private:
    int* mCount;
};

// Public: the table's cases raise elements through the fixture.
class OnePressTest : public UIWindowTest {
public:
    // The resolution is set before the windows open, and the popup opens after the hud so that it
    // lies above it.
    void SetUp() override {
        UIWindowTest::SetUp();
        engine.GetScreen().SetResolution(540, 960);
        hud = Open<NormalN>();
        popup = Open<PopA>();
        // Laid out as a shipped window is: filling the screen, its widgets placed in it.
        for (UIWindowBase* window : {static_cast<UIWindowBase*>(hud), static_cast<UIWindowBase*>(popup)}) {
            auto& rect = window->GetGameObject().AddComponent<engine::RectTransform>();
            // Anchors at opposite corners with a zero size delta make the rectangle exactly as
            // large as its parent.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
        }
        // Each Widget call adds an entry to clicks, so its size serves as the column number: 0, 1
        // and 2 give x = -180, 0 and 180.
        for (const char* name : {"coins", "hearts", "tickets"})
            Widget(*hud, name, {-180.0f + 180.0f * static_cast<float>(clicks.size()), 400});
        Widget(*popup, "btnPurchase", {0, -100});
        Widget(*popup, "btnClose", {200, 300});
    }

    // Makes a 120 by 60 target. The image gives a raycaster something to hit, and clicks[name]
    // creates the count at zero. Names must be unique across both windows, because a repeated one
    // would share the count and replace the entry in widgets.
    engine::GameObject& Widget(UIWindowBase& window, const std::string& name, glm::vec2 at) {
        engine::GameObject& object = window.GetGameObject().CreateChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({120, 60});
        rect.SetAnchoredPosition(at);
        object.AddComponent<engine::Image>();
        object.AddComponent<Counted>(clicks[name]);
        widgets[name] = &object;
        return object;
    }
    const engine::Canvas& PopupCanvas() const { return *popup->GetGameObject().GetComponent<engine::Canvas>(); }

    // Presses the widget's centre once and lets the press play out.
    void PressOnce(const std::string& name) {
        // A frame runs first so that layout and whatever the case raised have settled before the
        // rectangle is measured.
        engine.Frame();
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, *widgets.at(name));
        // The assertion leaves only this helper, not the test that called it; the click counts
        // checked afterwards then fail as well.
        ASSERT_TRUE(rect) << name << " is not shown";
        engine::PushTap(engine, rect->Center());
        engine.Frames(2);
    }
    int Total() const {
        int total = 0;
        for (const auto& [name, count] : clicks)
            total += count;
        return total;
    }

    engine::RecordingBackend backend;
    // Built from the backend, so it must be declared after it: members are constructed in order of
    // declaration.
    engine::SceneDrawer drawer{engine, backend};
    NormalN* hud = nullptr;
    PopA* popup = nullptr;
    // A std::map keeps its elements in place as others are added, which the pointers held by
    // Counted depend on. A container that moves its elements would leave them dangling.
    std::map<std::string, int> clicks;
    std::map<std::string, engine::GameObject*> widgets;
};

// One row of the table: what becomes part of the test name, raise changes the opened windows, and
// pressed is the key of the widget to tap.
struct RaiseCase {
    const char* what;
    std::function<void(OnePressTest&)> raise;
    const char* pressed;
};

class EveryRaise : public OnePressTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(EveryRaise, OnePressClicksOnlyTheTopmostTargetOnce) {
    // The raise comes before the press, since PressOnce measures the widget where the raise has
    // left it. Checking the total as well as the single count catches a press that also clicks
    // something else.
    GetParam().raise(*this);
    PressOnce(GetParam().pressed);
    EXPECT_EQ(clicks[GetParam().pressed], 1);
    EXPECT_EQ(Total(), 1) << "one press, one click";
}

// The last argument turns what into the test's name, so each must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    RaisedElements, EveryRaise,
    ::testing::Values(
        RaiseCase{"RootOnly", [](OnePressTest&) {}, "btnPurchase"},
        RaiseCase{"ThreeCountersRaisedOverThePopup",
                  [](OnePressTest& t) {
                      // The raised counters bring raycasters of their own, while the tapped button
                      // stays in the popup's canvas. The press must still arrive once.
                      for (const char* name : {"coins", "hearts", "tickets"})
                          UIWindowBase::HighRenderElement(*t.widgets.at(name), t.PopupCanvas());
                  },
                  "btnPurchase"},
        RaiseCase{"ARaisedCounterPressedItself",
                  [](OnePressTest& t) { UIWindowBase::HighRenderElement(*t.widgets.at("coins"), t.PopupCanvas()); },
                  "coins"},
        // The event system asks the raycasters its scene lists as they are enabled.
        RaiseCase{"ARaisedCounterHiddenAndShownAgain",
                  [](OnePressTest& t) {
                      engine::GameObject& coins = *t.widgets.at("coins");
                      UIWindowBase::HighRenderElement(coins, t.PopupCanvas());
                      // Switching the object off and on disables and enables its raycaster, which
                      // must end up listed once, neither lost nor doubled.
                      coins.SetActive(false);
                      coins.SetActive(true);
                  },
                  "coins"},
        RaiseCase{"ARaisedCountersRaycasterReplaced",
                  [](OnePressTest& t) {
                      engine::GameObject& coins = *t.widgets.at("coins");
                      UIWindowBase::HighRenderElement(coins, t.PopupCanvas());
                      // Destroyed at once, not at the end of the frame, so the old raycaster is
                      // gone before the new one is added.
                      coins.GetComponent<engine::GraphicRaycaster>()->DestroyImmediate();
                      coins.AddComponent<engine::GraphicRaycaster>();
                  },
                  "coins"},
        RaiseCase{"ATutorialHighlightOverItsMask",
                  [](OnePressTest& t) { t.popup->ShowGuideOnButton(*t.widgets.at("btnClose"), 0.5f); },
                  "btnClose"},
        RaiseCase{"DepthSettingCanvases",
                  [](OnePressTest& t) {
                      auto& depth = t.widgets.at("btnPurchase")->AddComponent<UIDepthSetting>();
                      // The order is set before Apply, which puts it into effect; the other button
                      // applies its setting with the default order.
                      depth.order = 900;
                      depth.Apply();
                      t.widgets.at("btnClose")->AddComponent<UIDepthSetting>().Apply();
                  },
                  "btnPurchase"}),
    [](const ::testing::TestParamInfo<RaiseCase>& info) { return std::string(info.param.what); });

TEST_F(OnePressTest, TheMaskOfATutorialHighlightTakesPressesBesideTheRaisedButton) {
    // The guide raises btnClose above a mask covering the rest, so btnPurchase, clickable before,
    // gets nothing.
    popup->ShowGuideOnButton(*widgets.at("btnClose"), 0.5f);
    PressOnce("btnPurchase");
    EXPECT_EQ(Total(), 0);
    PressOnce("btnClose");
    EXPECT_EQ(clicks["btnClose"], 1);
    EXPECT_EQ(Total(), 1);
}

TEST_F(OnePressTest, AnElementWhoseOwnRaycasterIsOffTakesNoPress) {
    engine::GameObject& coins = *widgets.at("coins");
    UIWindowBase::HighRenderElement(coins, PopupCanvas());
    // The raised element belongs to its own canvas, so the raycasters of the windows do not pick
    // it up in place of the disabled one.
    coins.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    PressOnce("coins");
    EXPECT_EQ(Total(), 0) << "its canvas has no raycaster to find it";
}

// Locks touch once, in its frame's late update, as a window opened by a late step of a frame does.
class LocksLate final : public engine::Component {
public:
    bool armed = false;

protected:
    void LateUpdate() override {
        if (!armed) return;
        // Disarmed before locking, so one arming gives one lock and a later unlock is not undone
        // by the next frame.
        armed = false;
        UIManager::Instance().LockTouch();
    }
};

TEST_F(OnePressTest, ALockTakenAfterAFramesLateUpdateSwallowsTheVeryNextPress) {
    // The home page opens late in a frame and locks touch for its slide: a finger on the next frame
    // must not reach what the slide is still bringing in.
    LocksLate& locker = engine::GameObject::Create("locker").AddComponent<LocksLate>();
    // Lets the layout settle before the button is measured. The rectangle is then used for both
    // taps, as the button does not move.
    engine.Frame();
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, *widgets.at("btnPurchase"));
    ASSERT_TRUE(rect);
    locker.armed = true;
    // The lock falls in this frame's late update, so the tap that follows is the first input to
    // meet it.
    engine.Frame();
    ASSERT_TRUE(UIManager::Instance().IsTouchLocked());
    engine::PushTap(engine, rect->Center());
    engine.Frames(2);
    EXPECT_EQ(Total(), 0) << "the first press after the lock is swallowed";
    UIManager::Instance().UnlockTouch();
    // A frame passes between the unlock and the second tap, so the tap meets input that is already
    // open.
    engine.Frame();
    engine::PushTap(engine, rect->Center());
    engine.Frames(2);
    EXPECT_EQ(clicks["btnPurchase"], 1) << "and a press after the unlock goes through";
    EXPECT_EQ(Total(), 1);
}

} // namespace
