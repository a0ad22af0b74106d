/*
 * Drives the window manager through opens, closes, destroys, toasts and dialogs, and checks the
 * outcome through its look-ups, a journal of events and the captured log. Most tests share a
 * fixture that supplies the engine, the Open and Order helpers and the journal; the first two make
 * a bare engine themselves. The manager is a singleton, so handlers or changes left on it can
 * outlive the code that made them. Tests step the engine by hand: an immediate close is checked
 * right after the call, while an animated one is checked after Seconds has run it to its end.
 */
#include "ui/framework/UIManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/PoolManager.h"
#include "shell/GameFacade.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UISystemEvent.h"

#include <climits>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

TEST(UIManagerRoot, TheWindowCameraIsMadeOnceAndOutlivesSceneLoads) {
    engine::TestEngine engine;
    UIManager& manager = UIManager::Instance();
    manager.Init();
    engine::Camera* camera = manager.UICamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Space(), engine::DrawSpace::UI);
    EXPECT_TRUE(manager.GetGameObject().IsPersistent());
    manager.Init();
    EXPECT_EQ(manager.UICamera(), camera) << "a second set-up keeps the camera";
    // Values 0 to 5 each have a layer parent; 6 is the first value past them and has to give null.
    // A new layer type means moving both bounds.
    for (int type = 0; type < 6; ++type)
        EXPECT_NE(manager.GetUILayerManager().GetParentTransform(static_cast<UIType>(type)), nullptr);
    EXPECT_EQ(manager.GetUILayerManager().GetParentTransform(static_cast<UIType>(6)), nullptr);
}

TEST(UILayerManagerCameras, EachMissingPartIsLoggedWithItsKeyAndIndexAndLookupsNameTheKey) {
    engine::TestEngine engine;
    engine::GameObject& object = engine::GameObject::Create("layers");
    auto& layers = object.AddComponent<UILayerManager>();
    // With no camera entries set, a look-up throws instead of returning a reference to nothing.
    // The inner catch checks the text and throws again, because EXPECT_THROW can check the type
    // only if the exception reaches it.
    EXPECT_THROW(
        {
            try {
                (void)layers.GetUICameraDataByKey("");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "UICameraList is null ! ");
                throw;
            }
        },
        std::runtime_error);
    engine::GameObject& root = engine::GameObject::Create("root");
    UICameraData whole;
    whole.key = "DefaultUI";
    whole.root = &root;
    whole.camera = &root.AddComponent<engine::Camera>();
    for (auto* parent : {&whole.gameUILayerParent, &whole.fixedLayerParent, &whole.normalLayerParent,
                         &whole.topbarLayerParent, &whole.upperLayerParent, &whole.popUpLayerParent})
        *parent = &root.CreateChild("layer");
    // The copy shares the root and the layer parents with the whole entry, so it differs only in
    // its key and in the three pointers cleared below. Those three give the three errors counted
    // later.
    UICameraData partial = whole;
    partial.key = "Second";
    partial.camera = nullptr;
    partial.upperLayerParent = nullptr;
    partial.popUpLayerParent = nullptr;
    // The position in this list is the index the log messages name: the partial entry comes second
    // and is reported as index 1.
    layers.uiCameraList = {whole, partial};

    engine::ScopedLogCapture log;
    layers.CheckCameraData();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << "the whole entry logs nothing";
    EXPECT_TRUE(log.Contains("UILayerManager :Camera is null!  key : Second index : 1"));
    EXPECT_TRUE(log.Contains("UILayerManager :m_UpperParent is null! key : Second index : 1"));
    EXPECT_TRUE(log.Contains("UILayerManager :popUpLayerParent is null! key : Second index : 1"));

    EXPECT_EQ(layers.GetUICameraDataByKey("").key, "DefaultUI");
    EXPECT_EQ(layers.GetUICameraDataByKey("Second").key, "Second");
    try {
        (void)layers.GetUICameraDataByKey("Third");
        // Reached only if the look-up returned. Without it an unknown key that quietly gave some
        // entry would let the test pass.
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dont Find UILayerData by Third");
    }
}

TEST_F(UIWindowTest, AHiddenWindowIsReusedWithItsMediator) {
    PopA* first = Open<PopA>();
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(PopAMediator::made, 1);
    EXPECT_NE(GameFacade::Instance().RetrieveMediator("PopAMediator"), nullptr);
    // Closing without animation finishes inside the call, so the window has moved from the open
    // look-up to the hidden one by the next line, with no frame run.
    UIManager::Instance().CloseUIWindow<PopA>(false);
    EXPECT_EQ(UIManager::Instance().GetUI<PopA>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetHideUI("Vantorel.UI.PopA"), first);
    // The open takes the hidden object back instead of building one. Both counters therefore stay
    // at 1, and the window has to leave the hidden look-up or it would be found in both places.
    PopA* again = Open<PopA>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->inits, 1) << "no second OnInit";
    EXPECT_EQ(PopAMediator::made, 1) << "no second mediator";
    EXPECT_EQ(UIManager::Instance().GetHideUI("Vantorel.UI.PopA"), nullptr) << "an open window is not hidden";
}

TEST_F(UIWindowTest, AnOpenWithoutAnimationCallsBackBeforeOpenUi) {
    Open<PopA>(false, [&](UIWindowBase* ui, const UIArgs&) {
        journal.push_back("callback");
        EXPECT_EQ(ui->windowStatus, UIWindowBase::WindowStatus::Open);
    });
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round on a journal
    // shorter than two entries. Only the last two entries are compared, as the open may write
    // others before them.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "callback");
    EXPECT_EQ(journal.back(), "open.ui");
}

TEST_F(UIWindowTest, AnAnimatedCloseCallsBackWhileStillStackedAndBeforeOnClose) {
    UIManager& ui = UIManager::Instance();
    PopA* window = Open<PopA>();
    // Drops what the open wrote, so the comparison at the end sees the entries of the close alone.
    journal.clear();
    ui.CloseUIWindow(window, true, [&](UIWindowBase* closed, const UIArgs&) {
        journal.push_back("callback");
        EXPECT_TRUE(ui.GetUIStackManager().GetLastUI(UIType::PopUp) == closed) << "still on its stack";
        EXPECT_TRUE(closed->GetGameObject().ActiveSelf()) << "still shown";
    });
    // An animated close happens in two stages. The call itself takes the window out of the open
    // map and sets CloseAnim; the callback, OnClose, the close event and the Close status come
    // when the animation ends.
    EXPECT_EQ(ui.GetUI<PopA>(), nullptr) << "out of the open map at once";
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::CloseAnim);
    // Runs the animation to its end; the callback has not been called before this step.
    engine.Seconds(1.0f);
    const std::vector<std::string> expected = {"callback", "Vantorel.UI.PopA:OnClose",
                                               "close.ui Vantorel.UI.PopA"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Close);
}

// The daily login closes with its animation and destroys itself in the closer's callback, which runs
// first: the close still raises its events for every window's handlers (the pop-up queue clears its
// showing mark on them), and the destroyed window is not kept for reuse.
TEST_F(UIWindowTest, AnAnimatedCloseWhoseCallbackDestroysTheWindowStillRaisesItsCloseEvents) {
    UIManager& ui = UIManager::Instance();
    PopA* window = Open<PopA>();
    std::vector<std::string> events;
    // Both registrations hear every window, not just this one. The handles are kept because
    // removal needs them.
    const auto closing =
        UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [&](UIWindowBase* closed, const UIArgs&) {
            events.push_back(closed->UIClassName);
        });
    const auto closed = UISystemEvent::RegisterAllUIEvent(
        UIEvent::OnClosed, [&](UIWindowBase* gone, const UIArgs&) { events.push_back(gone->UIClassName); });
    engine::ScopedLogCapture log;
    // The window is destroyed from inside its own close, before the close events are raised, so
    // the manager still has to hand the handlers a window whose class name can be read.
    ui.CloseUIWindow(window, true, [&](UIWindowBase* done, const UIArgs&) { ui.DestroyUI(done); });
    engine.Seconds(1.0f);
    // The handlers hold a reference to the local events vector and the registrations are not tied
    // to this test's scope, so both must go before it ends.
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnClose, closing);
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnClosed, closed);
    // One entry comes from OnClose and one from OnClosed, each with the same class name; a missing
    // or doubled event changes the count.
    EXPECT_EQ(events, std::vector<std::string>(2, "Vantorel.UI.PopA"));
    EXPECT_FALSE(log.Contains("Dispatch UI is null!"));
    EXPECT_EQ(ui.GetHideUI("Vantorel.UI.PopA"), nullptr);
    // Nothing was kept for reuse, so this open has to build a new window. The old pointer is not
    // compared with it, since its object was destroyed.
    PopA* again = Open<PopA>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ui.GetUI<PopA>(), again);
}

TEST_F(UIWindowTest, ACloseWithoutAnimationCallsBackAfterCloseUi) {
    PopA* window = Open<PopA>();
    journal.clear();
    UIManager::Instance().CloseUIWindow(window, false,
                                        [&](UIWindowBase*, const UIArgs&) { journal.push_back("callback"); });
    // The reverse of the animated close: there the callback comes first, here it comes after
    // OnClose and the close event. Callers that read the window's state in the callback depend on
    // which one they asked for.
    const std::vector<std::string> expected = {"Vantorel.UI.PopA:OnClose", "close.ui Vantorel.UI.PopA",
                                               "callback"};
    EXPECT_EQ(journal, expected);
}

// The close completes even when the closer's callback throws, so the window never stays on screen
// outside the open map.
TEST_F(UIWindowTest, ACloseCallbackThatThrowsStillClosesTheWindow) {
    UIManager& ui = UIManager::Instance();
    PopA* window = Open<PopA>();
    engine::ScopedLogCapture log;
    // The exception is thrown while the engine steps, not inside this call, so it has to be caught
    // and logged there for the rest of the close to run.
    ui.CloseUIWindow(window, true, [](UIWindowBase*, const UIArgs&) { throw std::runtime_error("boom"); });
    engine.Seconds(1.0f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Close);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // The later stages of the close are checked one by one: status, visibility, hidden look-up,
    // stack. The reopen then proves the window is still usable, with its first mediator.
    EXPECT_EQ(ui.GetHideUI("Vantorel.UI.PopA"), window);
    EXPECT_EQ(ui.GetUIStackManager().GetLastUI(UIType::PopUp), nullptr);
    EXPECT_EQ(Open<PopA>(), window);
    EXPECT_EQ(PopAMediator::made, 1);
}

TEST_F(UIWindowTest, AWindowWhoseOnOpenThrowsIsOpenedAndLogged) {
    UIManager& ui = UIManager::Instance();
    engine::ScopedLogCapture log;
    // Creating the window without opening it gives a chance to plant the throwing hook; the open
    // below then uses this same instance, as the pointer comparison shows.
    PopB* window = dynamic_cast<PopB*>(ui.CreateUIWindow("Vantorel.UI.PopB"));
    window->onOpenThrows = [] { throw std::runtime_error("bad open"); };
    ui.OpenUIWindow<PopB>({}, false);
    EXPECT_TRUE(log.Contains("[异常]: Vantorel.UI.PopB 打开(OnOpen)出错: bad open"));
    EXPECT_EQ(ui.GetUI<PopB>(), window);
    EXPECT_EQ(window->windowStatus, UIWindowBase::WindowStatus::Open);
}

TEST_F(UIWindowTest, SortingOrdersRiseWithEachOpenWindow) {
    UIManager& ui = UIManager::Instance();
    // With no window open the highest order is INT_MIN, and each later value is counted up from
    // there.
    EXPECT_EQ(ui.GetExistMaxOrder(), INT_MIN);
    UIWindowBase* created = ui.CreateUIWindow("Vantorel.UI.NormalN");
    EXPECT_EQ(Order(created), INT_MIN + 10) << "no open window has a canvas";
    // The window was created at INT_MIN + 10. Opening makes its own order the highest, and 10 more
    // gives INT_MIN + 20.
    Open<NormalN>();
    EXPECT_EQ(Order(created), INT_MIN + 20) << "its own order counts once it is open";
    // The highest is now INT_MIN + 20, so the new window is created at INT_MIN + 30 and its open
    // lifts it to INT_MIN + 40.
    PopA* pop = Open<PopA>();
    EXPECT_EQ(Order(pop), INT_MIN + 40) << "20 above: created at highest + 10, opened at its own + 10";
    ui.CloseUIWindow(pop, false);
    EXPECT_EQ(Order(pop), 0) << "restored on close";
    // The reused window comes back with order 0, which is far above the INT_MIN + 20 of the other
    // open window, so the highest is 0 and the result 10.
    Open<PopA>();
    EXPECT_EQ(Order(pop), 10) << "its own order, 0 since the close, counts: 10 above it";

    // An ordinary first open would create this window at 20, above the 10 of the open pop-up, and
    // lift it to 30. The chrome open leaves it at 10.
    UIWindowBase* chrome = ui.OpenChromeUIWindow<PopB>();
    EXPECT_EQ(Order(chrome), 10);
    EXPECT_TRUE(chrome->isChromePage);
}

TEST_F(UIWindowTest, IsTopAnswersForTheLastOpenedOnly) {
    UIManager& ui = UIManager::Instance();
    Open<PopA>();
    // This window is not on the pop-up stack, yet it becomes the top one: the order of opening
    // decides, not the layer.
    Open<NormalN>();
    EXPECT_FALSE(ui.IsTop("Vantorel.UI.PopA"));
    EXPECT_TRUE(ui.IsTop("Vantorel.UI.NormalN"));
    EXPECT_EQ(ui.GetOpenedUIs(), 2);
    EXPECT_EQ(ui.GetOpenedUICount(UIType::PopUp), 1);
    EXPECT_EQ(ui.GetOpenedUICountExclude({"Vantorel.UI.PopA"}), 1);
}

TEST_F(UIWindowTest, TheBackKeyWalksTopBarThenPopUpsLastFirstAndNeverUpper) {
    UIManager& ui = UIManager::Instance();
    // The Upper window is opened first and the top bar before the last pop-up, so a walk by plain
    // opening order would close the wrong window on the first press.
    Open<UpperU>();
    Open<NormalN>();
    Open<PopA>();
    Open<BarT>();
    Open<PopB>();
    // A second passes after each press so that one close is finished before the next key arrives.
    const auto back = [&] {
        engine.GetKeyboard().PushKey(engine::Key::Escape);
        engine.Seconds(1.0f);
    };
    back();
    EXPECT_EQ(ui.GetUI<BarT>(), nullptr);
    EXPECT_NE(ui.GetUI<PopB>(), nullptr);
    back();
    EXPECT_EQ(ui.GetUI<PopB>(), nullptr);
    EXPECT_NE(ui.GetUI<PopA>(), nullptr);
    back();
    EXPECT_EQ(ui.GetUI<PopA>(), nullptr);
    back();
    EXPECT_EQ(ui.GetUI<NormalN>(), nullptr);
    // Two more presses with only the Upper window left open: neither may fall through to it.
    back();
    back();
    EXPECT_NE(ui.GetUI<UpperU>(), nullptr) << "Upper windows are never reached";
}

TEST_F(UIWindowTest, ReopeningAnOpenWindowMovesItsStackEntryToTheTop) {
    UIManager& ui = UIManager::Instance();
    Open<PopA>();
    Open<PopB>();
    Open<PopA>();
    // A reference to the manager's own stack, not a copy. After the three opens it holds PopB and
    // then PopA, and the overall stack also has two entries rather than three.
    const auto& stack = *ui.GetUIStackManager().StackOf(UIType::PopUp);
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.back().Get(), ui.GetUI<PopA>());
    EXPECT_EQ(ui.GetUIStackManager().AllStack().size(), 2u);
    // A second entry for PopA would show here: after a single close it would still lie on the
    // stack instead of leaving PopB last.
    ui.CloseUIWindow<PopA>(false);
    EXPECT_EQ(ui.GetUIStackManager().GetLastUI(UIType::PopUp), ui.GetUI<PopB>())
        << "one close, no entry left";
}

TEST_F(UIWindowTest, ADestroyedWindowOnAStackIsSkippedByTheBackKey) {
    UIManager& ui = UIManager::Instance();
    Open<NormalN>();
    PopA* pop = Open<PopA>();
    // Destroyed without a close, over an open Normal window. A single press must then reach that
    // window; an entry left for the destroyed one must not use the press up.
    ui.DestroyUI(pop);
    EXPECT_EQ(GameFacade::Instance().RetrieveMediator("PopAMediator"), nullptr) << "its mediator goes";
    engine.GetKeyboard().PushKey(engine::Key::Escape);
    engine.Seconds(1.0f);
    EXPECT_EQ(ui.GetUI<NormalN>(), nullptr);
}

TEST_F(UIWindowTest, UnlockingWithoutALockLogsAndLeavesZero) {
    UIManager& ui = UIManager::Instance();
    ui.Init();
    // The capture starts after Init, so the one error counted below comes from the unlock and not
    // from the set-up.
    engine::ScopedLogCapture log;
    ui.UnlockTouch();
    EXPECT_EQ(ui.TouchLockCount(), 0);
    EXPECT_FALSE(ui.IsTouchLocked());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ui.LockTouch();
    EXPECT_TRUE(ui.IsTouchLocked());
    ui.ForceUnlockTouch();
    EXPECT_FALSE(ui.IsTouchLocked());
}

TEST_F(UIWindowTest, ThreeToastsInOneFrameShowInOrderAThirdOfASecondApart) {
    UIManager& ui = UIManager::Instance();
    ui.PushMessage("one");
    ui.PushMessage("two");
    ui.PushMessage("three");
    // The texts of the toasts on the pop-up layer, in the order they came.
    std::vector<std::string> shown;
    // Called once per frame. A text is noted the first time it is seen, so a toast that stays up
    // for many frames counts once; this works only because the three messages differ.
    const auto look = [&] {
        engine::Transform* layer = ui.GetUILayerManager().GetParentTransform(UIType::PopUp);
        for (std::size_t i = 0; i < layer->ChildCount(); ++i)
            if (const auto* tips = layer->GetChild(i)->GetGameObject().GetComponent<CommonFloatTipsUI>())
                if (std::find(shown.begin(), shown.end(), tips->msgText->GetText()) == shown.end())
                    shown.push_back(tips->msgText->GetText());
    };
    // The message being shown stays at the head of the queue, so all three are still there and the
    // size can serve as the signal that one has finished.
    EXPECT_EQ(ui.FloatMessageQueue().size(), 3u);
    // The head leaves the queue 0.15 + 0.2 s after it was shown; each next one then shows.
    std::vector<float> starts;
    std::size_t queued = 3;
    // The frame limit ends the loop if the queue stops shrinking; the size check after it then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 120 && queued > 0; ++frame) {
        engine.Frame();
        look();
        if (ui.FloatMessageQueue().size() < queued) {
            queued = ui.FloatMessageQueue().size();
            starts.push_back(engine.GetTime().UnscaledTime());
        }
    }
    // The three departures fall at about 0.35, 0.70 and 1.05 s. The tolerance of 0.02 s is there
    // because a departure is noticed only at the end of a frame.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 0.35f, 0.02f);
    EXPECT_NEAR(starts[1] - starts[0], 0.35f, 0.02f);
    EXPECT_NEAR(starts[2] - starts[1], 0.35f, 0.02f);
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(ui.GetOpenedUIs(), 0) << "toasts are not windows";
}

TEST_F(UIWindowTest, TheTipsDialogRunsItsActionThenCloses) {
    UIManager& ui = UIManager::Instance();
    int ran = 0;
    ui.OpenCommonDialog("Title", "Text", [&] {
        ++ran;
        EXPECT_NE(UIManager::Instance().GetUI<CommonTipsDialog>(), nullptr) << "before the close starts";
    });
    CommonTipsDialog* dialog = ui.GetUI<CommonTipsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->GetText(), "Title");
    EXPECT_EQ(dialog->content->GetText(), "Text");
    engine.Seconds(0.5f);
    // The click runs the action and starts the close in the same call: with no frame in between,
    // the action has run once and the dialog is out of the open map.
    engine::SendPointerClick(dialog->okBtn->GetGameObject());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ui.GetUI<CommonTipsDialog>(), nullptr);

    // No action is passed this time, and the counter from the first dialog has to stay at 1 after
    // the back key.
    ui.OpenCommonDialog("Again", "No action");
    engine.GetKeyboard().PushKey(engine::Key::Escape);
    engine.Seconds(0.5f);
    EXPECT_EQ(ui.GetUI<CommonTipsDialog>(), nullptr) << "the back key closes it";
    EXPECT_EQ(ran, 1) << "without the action";
}

} // namespace
