/*
 * Opens, refreshes, closes and destroys real windows through the UIManager and checks what each
 * step leaves behind: events raised, window status, touch lock, notch offsets and guide highlight.
 * Handlers registered for all windows report through locals captured by reference, while the
 * windows' own hooks write to the fixture's journal. Time moves only when a test steps the engine,
 * so checks placed right after a call see what was done inside that call. The notch flag and
 * shifts, the guide hand and the guiding flag are shared state outside the fixture, so the tests
 * that set them put them back at their end.
 */
#include "ui/framework/UIWindowBase.h"

#include "engine/Log.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/UISystemEvent.h"
#include "ui/level/GuideManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Registers a handler for all windows for the length of a test.
class ScopedHandler {
public:
    ScopedHandler(UIEvent event, UICallBack callBack)
        : mEvent(event), mId(UISystemEvent::RegisterAllUIEvent(event, std::move(callBack))) {}
    // Removal runs on every way out of a test, a failed ASSERT included. The handlers capture
    // locals by reference, so a ScopedHandler has to be declared after the locals it writes to: it
    // is then destroyed before them.
    ~ScopedHandler() { UISystemEvent::RemoveAllUIEvent(mEvent, mId); }

private:
    UIEvent mEvent;
    // Removal needs this id together with the event it was registered for, so both are kept.
    UISystemEvent::HandlerId mId;
};

TEST_F(UIWindowTest, RefreshHandlersGetNoArgumentsAndTheWindowGetsThem) {
    // 99 is neither 0 nor the 2 arguments passed below, so a handler that never ran cannot pass
    // for one that got an empty list.
    std::size_t handed = 99;
    ScopedHandler handler(UIEvent::OnRefresh,
                          [&](UIWindowBase*, const UIArgs& args) { handed = args.size(); });
    PopA* window = Open<PopA>();
    // Opening writes hook entries of its own; without the clear the exact comparison below would
    // see them too.
    journal.clear();
    window->Refresh({1, 2});
    EXPECT_EQ(handed, 0u);
    // The trailing 2 is the argument count that OnRefresh appends, so the window got both values
    // while the handler saw none.
    EXPECT_EQ(journal, std::vector<std::string>{"Vantorel.UI.PopA:OnRefresh2"});
}

TEST_F(UIWindowTest, TheFirstThrowingHandlerStopsTheLaterOnesForThatEventOnly) {
    std::vector<std::string> heard;
    // Handlers of one event run in the order they were registered, so this one has to come first
    // for its throw to cut off the second.
    ScopedHandler first(UIEvent::OnOpen, [&](UIWindowBase*, const UIArgs&) {
        heard.push_back("first");
        throw std::runtime_error("handler failed");
    });
    ScopedHandler second(UIEvent::OnOpen, [&](UIWindowBase*, const UIArgs&) { heard.push_back("second"); });
    // OnOpened is dispatched separately and later in the same opening; hearing it shows that the
    // exception ended one dispatch and not the opening.
    ScopedHandler opened(UIEvent::OnOpened, [&](UIWindowBase*, const UIArgs&) { heard.push_back("opened"); });
    // The capture has to exist before the window opens, since the error is logged during that
    // call.
    engine::ScopedLogCapture log;
    Open<PopA>();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "opened"}));
    EXPECT_TRUE(log.Contains("UISystemEvent Dispatch error:handler failed"));
    EXPECT_NE(UIManager::Instance().GetUI<PopA>(), nullptr) << "the opening went on";
}

TEST_F(UIWindowTest, AnOpenWithoutAnimationRaisesNoStartOfTheEntry) {
    std::vector<UIEvent> raised;
    ScopedHandler start(UIEvent::OnStartEnterAnim,
                        [&](UIWindowBase*, const UIArgs&) { raised.push_back(UIEvent::OnStartEnterAnim); });
    ScopedHandler end(UIEvent::OnCompleteEnterAnim,
                      [&](UIWindowBase*, const UIArgs&) { raised.push_back(UIEvent::OnCompleteEnterAnim); });
    Open<PopA>(false);
    // Without animation the entry still reports its completion, inside the call, but no start.
    // Code that waits for the completion therefore works either way.
    EXPECT_EQ(raised, std::vector<UIEvent>{UIEvent::OnCompleteEnterAnim});
    UIManager::Instance().CloseUIWindow<PopA>(false);
    // Drops the completion of the first opening, so that the next comparison covers the animated
    // one alone.
    raised.clear();
    PopA* window = Open<PopA>(true);
    // No frame has run since the animated opening, so only the start can have been raised; the
    // completion is left to the tweens, which the second stepped below carries to their end.
    EXPECT_EQ(raised, std::vector<UIEvent>{UIEvent::OnStartEnterAnim});
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::OpenAnim);
    EXPECT_TRUE(window->entering);
    engine.Seconds(1.0f);
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Open);
    EXPECT_FALSE(window->entering);
}

TEST_F(UIWindowTest, AFullScreenCloseTakesNoLockAndNoTween) {
    UIManager& ui = UIManager::Instance();
    FullF* window = Open<FullF>();
    bool locked = false;
    // The callback samples the lock at the moment the close is reported. Animation is asked for
    // here, yet a full-screen window skips it.
    ui.CloseUIWindow(window, true, [&](UIWindowBase*, const UIArgs&) { locked = ui.IsTouchLocked(); });
    // The window object outlives its closing, which is why its fields can still be read through
    // the old pointer.
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Close) << "finished inside the call";
    EXPECT_FALSE(locked);
    EXPECT_FALSE(engine::Tweens::IsTweening(&window->uiRoot->GetTransform()));
}

// The exit zooms the content, fades it and fades the mask; it ends with the last of the three, and
// touch stays locked until then.
TEST_F(UIWindowTest, AnExitWithContentAndMaskEndsAfterItsThirdTweenWithTouchLocked) {
    UIManager& ui = UIManager::Instance();
    CustomParam& param = *CustomParam::Instance();
    // The durations differ on purpose. An exit that ended with its first tween would be reported
    // after 0.2 seconds and miss the 0.5 expected below, which allows 0.05 either way.
    param.windowZoomOutParamNew.animParam.Duration = 0.2f;
    param.windowFadeToParamNew.animParam.Duration = 0.5f;
    PopA* window = Open<PopA>();
    // A negative time means "not ended yet"; it is also what keeps the loop below running.
    float endedAt = -1.0f;
    ui.CloseUIWindow(window, true, [&](UIWindowBase*, const UIArgs&) {
        endedAt = engine.GetTime().UnscaledTime();
        EXPECT_TRUE(ui.IsTouchLocked() == false) << "unlocked just before the end is reported";
    });
    EXPECT_TRUE(ui.IsTouchLocked());
    const float start = engine.GetTime().UnscaledTime();
    // The limit of two unscaled seconds makes an exit that never reports its end fail the checks
    // below instead of looping for ever.
    while (endedAt < 0.0f && engine.GetTime().UnscaledTime() < start + 2.0f) {
        // Checked before the frame is stepped: the frame that ends the exit also releases the
        // lock, and the loop stops before checking again.
        EXPECT_TRUE(ui.IsTouchLocked());
        engine.Frame();
    }
    EXPECT_NEAR(endedAt - start, 0.5f, 0.05f) << "the slowest of the three tweens ends it";
    EXPECT_FALSE(ui.IsTouchLocked());
}

TEST_F(UIWindowTest, AnExitWithNothingToAnimateEndsAtOnceAndLeavesTheLockCount) {
    UIManager& ui = UIManager::Instance();
    PlainP* window = Open<PlainP>(true);
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Open) << "no content: the entry ends at once";
    // The test holds one lock of its own across the close. The count must come back as exactly 1:
    // 0 would mean the close released a lock it never took, 2 that it took one and kept it.
    ui.LockTouch();
    ui.CloseUIWindow(window, true);
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Close);
    EXPECT_EQ(ui.TouchLockCount(), 1);
}

TEST_F(UIWindowTest, ClosingMidExitGivesTheLockBackWhenTheWindowGoes) {
    UIManager& ui = UIManager::Instance();
    // A full second of fading keeps the exit running past the two frames stepped below, so the
    // window is destroyed while it still holds the lock.
    CustomParam::Instance()->windowFadeToParamNew.animParam.Duration = 1.0f;
    PopA* window = Open<PopA>();
    ui.CloseUIWindow(window, true);
    engine.Frames(2);
    // An ASSERT, because without a lock held at this point the final check would pass without
    // showing anything.
    ASSERT_TRUE(ui.IsTouchLocked());
    window->GetGameObject().Destroy();
    // The release is tied to the window's going and not to the end of its tweens, so a few frames
    // are enough, far less than the one-second fade.
    engine.Frames(3);
    EXPECT_FALSE(ui.IsTouchLocked());
}

TEST_F(UIWindowTest, BackDoesNothingWhileATutorialGuideShows) {
    PopA* window = Open<PopA>();
    GuideManager::Instance().mGuiding = true;
    window->Back();
    // Cleared before the second Back, which has to go through. The two calls differ in nothing but
    // this flag.
    GuideManager::Instance().mGuiding = false;
    EXPECT_NE(UIManager::Instance().GetUI<PopA>(), nullptr);
    window->Back();
    // Back closes with the exit animation, and GetUI finds the window until that is over.
    engine.Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().GetUI<PopA>(), nullptr);
}

TEST_F(UIWindowTest, ANotchMovesTheWindowsPartsOnceAtCreationAndNoNotchNothing) {
    // Reads four values in a fixed order: the anchored positions of top and mid, then the lower
    // and upper offsets of root. The expected lists below follow that order.
    const auto parts = [](const UIWindowBase& window) {
        const auto* top = engine::RectTransform::Of(window.topRectTrans->GetTransform());
        const auto* mid = engine::RectTransform::Of(window.midRectTrans->GetTransform());
        const auto* root = engine::RectTransform::Of(window.rootRectTrans->GetTransform());
        return std::vector<glm::vec2>{top->AnchoredPosition(), mid->AnchoredPosition(), root->OffsetMin(),
                                      root->OffsetMax()};
    };
    // 120 pixels of notch above, 61 of bar below, on a screen of the reference height.
    engine.GetScreen().SetSafeArea({0, 61, 1080, 1920 - 61 - 120});
    // With the flag off the shifts are still worked out from the safe area, as the next checks
    // show, but no part of the window moves from its 40.
    CustomParam::Instance()->isNotchScreen = false;
    NotchN* plain = Open<NotchN>();
    EXPECT_EQ(ConstDefine::NOTCH_SCR_TOP_SHIFT, 120);
    EXPECT_EQ(ConstDefine::NOTCH_SCR_DOWN_SHIFT, 61);
    EXPECT_EQ(parts(*plain), (std::vector<glm::vec2>{{0, 40}, {0, 40}, {0, 40}, {0, 40}}));
    // The parts are moved when a window is made, so this one has to be gone before the flag
    // changes; a window merely closed would be shown again unmoved.
    UIManager::Instance().DestroyUI(plain);
    engine.Frame();

    CustomParam::Instance()->isNotchScreen = true;
    NotchN* notched = Open<NotchN>();
    // Top goes down by the notch, 40 - 120 = -80, and mid by the bar, 40 - 61 = -21. Root's edges
    // are set rather than moved: its upper offset becomes -120, where a move from 40 would give
    // -80.
    EXPECT_EQ(parts(*notched), (std::vector<glm::vec2>{{0, -80}, {0, -21}, {0, 30}, {0, -120}}));
    UIManager::Instance().CloseUIWindow(notched, false);
    Open<NotchN>();
    // A second inset on reopening would have put the top at -80 - 120 = -200.
    EXPECT_EQ(parts(*notched)[0], glm::vec2(0, -80)) << "once, when the window is made";
    CustomParam::Instance()->isNotchScreen = false;
    // The shifts are statics that outlive this test's screen, so later tests would otherwise start
    // with them.
    ConstDefine::NOTCH_SCR_TOP_SHIFT = ConstDefine::NOTCH_SCR_DOWN_SHIFT = 0;
}

// Opens the windows' own notch inset to the test.
struct NotchInsetter : UIWindowBase {
    using UIWindowBase::InsetForNotch;
    using UIWindowBase::NotchInset;
};

TEST_F(UIWindowTest, AWindowsOwnNotchInsetPlacesItsAreaFromTheAnchorsOrMovesItsEdgesIn) {
    using Inset = NotchInsetter::NotchInset;
    // One row gives the way of insetting, the notch flag and the offsets expected afterwards.
    // FromAnchors replaces the y offsets by the shifts, 61 and -120. FromEdges adds to what is
    // there: -280 + 61 = -219 and -30 - 120 = -150. Without a notch both leave the panel as it
    // was.
    struct Case {
        Inset from;
        bool notch;
        glm::vec2 min, max;
    };
    // A panel along the top, narrower than its parent and 30 below the top: its sides always stay.
    for (const Case& c : {Case{Inset::FromAnchors, true, {-20, 61}, {20, -120}},
                          Case{Inset::FromEdges, true, {-20, -219}, {20, -150}},
                          Case{Inset::FromAnchors, false, {-20, -280}, {20, -30}},
                          Case{Inset::FromEdges, false, {-20, -280}, {20, -30}}}) {
        CustomParam::Instance()->isNotchScreen = c.notch;
        // The shifts are set in the rows without a notch as well, so it is the flag alone that
        // keeps those panels still.
        ConstDefine::NOTCH_SCR_TOP_SHIFT = 120;
        ConstDefine::NOTCH_SCR_DOWN_SHIFT = 61;
        // Each row needs a new area, because FromEdges builds on the current offsets and would add
        // up over the rows.
        engine::GameObject& area = engine::GameObject::Create("top");
        auto& rect = area.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsets({-20, -280}, {20, -30});
        NotchInsetter::InsetForNotch(&area, c.from);
        // The two streamed values name the failing row: the way of insetting, then the flag.
        EXPECT_EQ(rect.OffsetMin(), c.min) << static_cast<int>(c.from) << c.notch;
        EXPECT_EQ(rect.OffsetMax(), c.max) << static_cast<int>(c.from) << c.notch;
        area.Destroy();
    }
    NotchInsetter::InsetForNotch(nullptr, Inset::FromAnchors); // a window without a top area
    CustomParam::Instance()->isNotchScreen = false;
    ConstDefine::NOTCH_SCR_TOP_SHIFT = ConstDefine::NOTCH_SCR_DOWN_SHIFT = 0;
}

TEST_F(UIWindowTest, ATutorialHighlightLiftsTheButtonAboveTheMaskAndTakesItDownAgain) {
    PopA* window = Open<PopA>();
    engine::GameObject& button = engine::GameObject::Create("btnPlay", &window->GetTransform());
    button.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    engine::GameObject& hand = engine::GameObject::Create("hand");
    // Starts hidden, so that finding it active later proves the highlight switched it on.
    hand.SetActive(false);
    CustomParam::Instance()->uiGuideHand = &hand;
    const int order = Order(window);

    window->ShowGuideOnButton(button, 0.6f);
    engine::GameObject* mask = UIManager::Instance().MaskObject();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->ActiveSelf());
    // The mask goes two above the window and the button three. For a window at order 10 that is
    // mask 12 and button 13, so the mask covers the window but not the button.
    EXPECT_EQ(mask->GetComponent<engine::Canvas>()->sortingOrder, order + 2);
    EXPECT_EQ(mask->GetComponent<engine::Canvas>()->sortingLayerName, "PopUp");
    EXPECT_FLOAT_EQ(mask->GetComponent<engine::CanvasGroup>()->Alpha(), 0.6f);
    // The button was created without a canvas; the highlight adds one to give it a sorting order
    // of its own, apart from its window's.
    const auto* lifted = button.GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->sortingOrder, order + 3);
    EXPECT_NE(button.GetComponent<engine::GraphicRaycaster>(), nullptr) << "the lifted button takes its taps";
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_EQ(hand.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 0.0f));

    window->RemoveGuideCanvasOnButton(button);
    // No frame is stepped in between: the canvas and the raycaster must be gone as soon as the
    // call returns, so a new highlight can follow at once.
    EXPECT_EQ(button.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(mask->ActiveSelf()) << "the caller hides the mask";
    CustomParam::Instance()->uiGuideHand = nullptr;
}

// Found by the monkey: the town left while its first building's guide was up left the mask over the
// home page, and nothing on it took a press any more.
TEST_F(UIWindowTest, AWindowClosingWithItsHighlightUpTakesTheMaskAndTheHandDown) {
    engine::GameObject& hand = engine::GameObject::Create("hand");
    CustomParam::Instance()->uiGuideHand = &hand;
    // The first round closes the window while the mask is still its own; in the second another
    // caller has shown the mask again at a different order and alpha.
    for (const bool otherMaskSince : {false, true}) {
        PopA* window = Open<PopA>();
        engine::GameObject& button = engine::GameObject::Create("btnPlay", &window->GetTransform());
        window->ShowGuideOnButton(button, 0.6f);
        // Another screen's highlight took the mask over: it is not this window's to take down.
        if (otherMaskSince) UIManager::Instance().ShowMask("PopUp", Order(window) + 40, 0.5f);
        UIManager::Instance().CloseUIWindow<PopA>(false);
        engine::GameObject* mask = UIManager::Instance().MaskObject();
        ASSERT_NE(mask, nullptr);
        // Mask and hand share one fate: both go down with the window that still owns the mask, and
        // both stay when it was taken over.
        EXPECT_EQ(mask->ActiveSelf(), otherMaskSince);
        EXPECT_EQ(hand.ActiveSelf(), otherMaskSince);
        // The second round ends with the mask up, and the closing window rightly left it, so the
        // test hides it itself.
        UIManager::Instance().HideMask();
    }
    CustomParam::Instance()->uiGuideHand = nullptr;
}

// Found by the monkey: the town's guide tip, a bubble of the top layer, stayed up when the town closed
// mid-guide, over the close button of a window opened later.
TEST_F(UIWindowTest, AWindowClosingWithItsHighlightUpTakesItsTipBubblesDown) {
    struct BubbleHides : engine::Mediator {
        std::vector<std::string> hidden;
        BubbleHides() : engine::Mediator("BubbleHidesForTest") {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {NotiName::HIDE_ITEM_BUBBLES_DOWN, NotiName::HIDE_ITEM_BUBBLES_UP};
        }
        void HandleNotification(const engine::INotification& n) override { hidden.push_back(n.GetName()); }
    };
    auto made = std::make_unique<BubbleHides>();
    // Taken before the move below hands the mediator to the facade. It is good only while the
    // mediator stays registered.
    BubbleHides* hides = made.get();
    GameFacade::Instance().RegisterMediator(std::move(made));
    // The round without a highlight is the control: a plain close must send neither notification,
    // since bubbles on show then are not this window's.
    for (const bool highlighted : {false, true}) {
        hides->hidden.clear();
        PopA* window = Open<PopA>();
        engine::GameObject& button = engine::GameObject::Create("btnPlay", &window->GetTransform());
        if (highlighted) window->ShowGuideOnButton(button, 0.6f);
        UIManager::Instance().CloseUIWindow<PopA>(false);
        // Two are expected because the downward and the upward bubbles are hidden by separate
        // notifications.
        EXPECT_EQ(hides->hidden.size(), highlighted ? 2u : 0u) << highlighted;
        UIManager::Instance().HideMask();
    }
    GameFacade::Instance().RemoveMediator("BubbleHidesForTest");
}

TEST_F(UIWindowTest, RemovingAHandlerNeverRegisteredIsLogged) {
    engine::ScopedLogCapture log;
    UISystemEvent::RemoveEvent("nobody", UIEvent::OnOpen, 12345);
    EXPECT_TRUE(log.Contains("RemoveEvent 不存在的事件！ UIName nobody UIEvent OnOpen"));
    // A null window is logged and the dispatch returns; the test would not get to its last check
    // otherwise.
    UISystemEvent::Dispatch(nullptr, UIEvent::OnOpen, {});
    EXPECT_TRUE(log.Contains("Dispatch UI is null!"));
}

} // namespace
