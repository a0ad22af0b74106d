// The reward bubbles on their shipped layouts: widths, placement, rows and dismissal.
#include "ui/framework/CommonBubbleItems.h"

#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/CommonBubbleItemsMediator.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Fixture for driving the reward bubbles the way the game does: a test sends a show notification,
// the mediator registered here receives it, and the test then reads the bubble the mediator holds.
// Each test gets a new mediator that has shown nothing yet, so the first request is also what
// brings its bubble into being.
class BubbleTest : public ShippedAssets, public PlayerFixture {
protected:
    BubbleTest() {
        StartUser();
        UIManager::Instance().Init();
        // Any mediator already registered under this name goes first, so that requests reach the
        // instance made below, the one that the fixture's pointer reads.
        GameFacade::Instance().RemoveMediator(CommonBubbleItemsMediator::NAME);
        auto made = std::make_unique<CommonBubbleItemsMediator>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. From
        // then on the facade owns the mediator.
        mediator = made.get();
        GameFacade::Instance().RegisterMediator(std::move(made));
        engine.Frame(); // the canvas takes the screen's size
    }
    // Dereferences the mediator's bubble without a check, so use it only with requests that do
    // show one. Tests keep the returned reference across a second call, which relies on the
    // mediator reusing the same bubble object.
    CommonBubbleItems& Up(const CommonBubbleItemsVo& vo) {
        GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP, vo);
        return *mediator->BubbleUp();
    }
    // Reads each widget's own active flag, not its parents', so hiding the reward root alone would
    // not turn an entry false. The result has twelve entries: six widgets of the first row, then
    // six of the second.
    static std::vector<bool> Shown(const CommonBubbleItems& bubble) {
        std::vector<bool> shown;
        for (const auto& item : bubble.itemRewards)
            shown.push_back(item->GetGameObject().ActiveSelf());
        return shown;
    }
    // The middle of the test screen in pixels; a bubble asked for here has an anchored position of
    // 0, with 540 of room on either side.
    static glm::vec2 Middle() { return {540, 960}; }

    CommonBubbleItemsMediator* mediator = nullptr;
};

TEST_F(BubbleTest, WidthsComeFromTheRowsLayout) {
    CommonBubbleItems& bubble = Up({{{2, 1}}, Middle(), true, 2.0f});
    // Widgets 160 wide, 16 apart, 30 of padding on either side.
    EXPECT_FLOAT_EQ(bubble.CalculateSizeX(3), 160 * 3 + 16 * 2 + 60);
    // 572 is exactly the width of three rewards (480 + 32 + 60). 850 lies between four (748) and
    // five (924), and the count goes up to five.
    EXPECT_EQ(bubble.GetItemCountByWidth(572), 3);
    EXPECT_EQ(bubble.GetItemCountByWidth(850), 5);
}

// PlaceAt leaves the root on the requested point and moves only the pivot. Room is 540 minus the
// distance from the middle; when half the body is wider than that, the pivot shifts by the excess
// divided by the width, then is clamped to bounds chosen by the item count.
TEST_F(BubbleTest, TheBodySlidesToStayOnScreenWithinItsBounds) {
    CommonBubbleItems& bubble = Up({{{2, 1}, {3, 1}, {4, 1}}, Middle(), true, 2.0f});
    struct Case {
        float x, sizeX;
        int items;
        float pivot;
    };
    // The last row's excess is 400 - 10 = 390, giving 0.5 + 390 / 800 = 0.9875, which the upper
    // bound cuts to 0.95.
    const std::vector<Case> cases = {
        {400, 400, 3, 0.65f}, // room 140, half 200: 0.5 + 60 / 400, inside [0.2, 0.9]
        {-530, 300, 1, 0.4f}, // 0.5 - 140 / 300 is 0.033, clamped to 0.4
        {0, 900, 6, 0.5f},    // a body that fits stays centred
        {100, 300, 2, 0.5f},  // room 440 is enough
        {530, 800, 9, 0.95f}, // counts beyond the table use the bounds of six
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Width and count are overwritten after the layout, so PlaceAt is checked with pairs that
        // no reward list produces: three items would really be 572 wide, not 400.
        bubble.sizeX = c.sizeX;
        bubble.mItemCount = c.items;
        bubble.PlaceAt({c.x, 100}, 0.0f);
        EXPECT_NEAR(bubble.PivotX(), c.pivot, 1e-5f);
        // The arrow's anchor must equal the pivot, because the pivot is the place in the body that
        // lies on the requested point. With 0.65 of a 400 wide body at x 400, 140 remain on the
        // right and the body ends at 540, the screen's edge.
        const auto* arrow = engine::RectTransform::Of(bubble.arrowRectTransform->GetTransform());
        EXPECT_NEAR(arrow->AnchorMin().x, c.pivot, 1e-5f) << "the arrow keeps pointing at the spot";
        EXPECT_EQ(engine::RectTransform::Of(bubble.root->GetTransform())->AnchoredPosition(),
                  glm::vec2(c.x, 100));
    }
}

TEST_F(BubbleTest, TheScreenPointIsTakenInTheBubblesOwnRectangle) {
    // The test screen is the reference canvas: pixel (1040, 960) is 500 right of the middle.
    CommonBubbleItems& bubble = Up({{{2, 1}}, {1040, 960}, true, 2.0f});
    const glm::vec2 p = engine::RectTransform::Of(bubble.root->GetTransform())->AnchoredPosition();
    EXPECT_NEAR(p.x, 500.0f, 1.0f);
    EXPECT_NEAR(p.y, 0.0f, 1.0f);
    // One reward makes a body 160 + 60 = 220 wide. Half of it is 110, which exceeds the room of 40
    // by 70, so the pivot becomes about 0.818 and no bound cuts it.
    EXPECT_NEAR(bubble.PivotX(), 0.5f + 70.0f / 220.0f, 1e-5f) << "one reward near the right edge: room 40";
}

TEST_F(BubbleTest, ATipOnlyBubbleIsLaidOutEightHundredFiftyWide) {
    CommonBubbleItems& bubble = Up({"A tip", Middle(), false, 2.0f, false});
    EXPECT_FLOAT_EQ(bubble.tipWidth, 850.0f);
    EXPECT_FLOAT_EQ(bubble.sizeX, 850.0f);
    // With no rewards to count, the item count is derived from the width, here five, so the choice
    // of pivot bounds still has a number to work with.
    EXPECT_EQ(bubble.mItemCount, bubble.GetItemCountByWidth(850));
    EXPECT_FALSE(bubble.rewardRoot->ActiveSelf());
}

TEST_F(BubbleTest, TwoRowsFillTheirWidgetsAndASecondRowAloneShowsNothing) {
    CommonBubbleItems& bubble = Up({{{2, 1}, {3, 2}}, {{4, 1}, {5, 1}, {6, 1}}, Middle(), true, 2.0f});
    // The second row starts at index 6 however few rewards the first one has, so the unused
    // widgets of the first row stay as a gap of hidden entries.
    const std::vector<bool> expected = {true, true, false, false, false, false,
                                        true, true, true,  false, false, false};
    EXPECT_EQ(Shown(bubble), expected);
    // The longer row decides the width; the two rewards of the first row alone would give 396
    // instead of 572.
    EXPECT_FLOAT_EQ(bubble.sizeX, bubble.CalculateSizeX(3)) << "as wide as three rewards";
    EXPECT_EQ(bubble.itemRewards[1]->txtCount->GetText(), "x2");

    CommonBubbleItemsVo secondOnly({}, CommonBubbleItemsVo::Items{{4, 1}}, Middle(), true, 2.0f);
    // An empty first row and an absent one are different requests. The reset makes it absent,
    // leaving a second row with nothing above it.
    secondOnly.rewards.reset();
    Up(secondOnly);
    // The bubble is reused, so the five widgets filled by the previous request must be switched
    // off again as well.
    EXPECT_EQ(Shown(bubble), std::vector<bool>(12, false));
    EXPECT_FALSE(bubble.rewardRoot->ActiveSelf());
}

TEST_F(BubbleTest, CardPacksShowTheirBadgeOrTheirReplacement) {
    // The album is locked here: packs are shown as what they are worth (30001 → 20 coins each).
    CommonBubbleItems& bubble = Up({{{30001, 2}, {2, 1}}, Middle(), true, 2.0f});
    // The pack came first in the request, yet the other reward takes the first widget and the
    // coins follow it: two packs at 20 coins each make 40 of item 1.
    EXPECT_EQ(bubble.itemRewards[0]->ItemId, 2);
    EXPECT_EQ(bubble.itemRewards[1]->ItemId, 1);
    EXPECT_EQ(bubble.itemRewards[1]->Count, 40);
    // Called directly because a request would swap the pack for coins while the album is locked,
    // and the badge would never be reached.
    bubble.SetPackShow(0, 30004, 1);
    EXPECT_TRUE(bubble.packShows[0]->ActiveSelf());
    EXPECT_EQ(bubble.packTexts[0]->GetText(), "6 Cards");
    // Item 2 is no pack, so the badge left by the previous item has to go; widgets are reused and
    // would otherwise keep it.
    bubble.SetPackShow(0, 2, 1);
    EXPECT_FALSE(bubble.packShows[0]->ActiveSelf());
}

TEST_F(BubbleTest, AnAutoDismissingBubbleClosesAfterItsTimeOrOnATap) {
    CommonBubbleItems& bubble = Up({{{2, 1}}, Middle(), true, 2.0f});
    // The two waits straddle the limit of 2 seconds: still open at 1.9, closed by 2.1.
    engine.Seconds(1.9f);
    EXPECT_TRUE(bubble.GetGameObject().ActiveSelf());
    engine.Seconds(0.2f);
    EXPECT_FALSE(bubble.GetGameObject().ActiveSelf());

    Up({{{2, 1}}, Middle(), true, 2.0f});
    // Just one frame passes after reopening, far short of the 2 seconds, so the tap is what closes
    // the bubble and not the timer.
    engine.GetInput().PushDown(engine::PointerInput::MOUSE_POINTER_ID, {10, 10});
    engine.Frame();
    EXPECT_FALSE(bubble.GetGameObject().ActiveSelf()) << "a tap outside the button";
}

TEST_F(BubbleTest, CheckTouchClosesOnAnyTouchAndTheButtonRunsItsActionOnce) {
    int pressed = 0;
    CommonBubbleItemsVo vo(
        {{2, 1}}, "Tip", "UI_COMMON_CLAIM", [&] { ++pressed; }, Middle(), false, 2.0f);
    CommonBubbleItems& bubble = Up(vo);
    EXPECT_TRUE(bubble.btnConfirm->GetGameObject().ActiveInHierarchy());
    auto* trigger = bubble.btnConfirm->GetGameObject().GetComponent<PointerClickTrigger>();
    // The click is delivered straight to the trigger, with no hit test. That is what allows a
    // second press below, when the bubble is already hidden and no finger could reach the button.
    trigger->OnPointerClick();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(bubble.GetGameObject().ActiveSelf());
    trigger->OnPointerClick();
    EXPECT_EQ(pressed, 1) << "the action is cleared by its press";

    // The last argument turns on the touch check while automatic dismissal is off, so no timer can
    // close this bubble.
    Up({"Tip", Middle(), false, 2.0f, true});
    // A pointer id other than the mouse's, to show that the check is not tied to one pointer.
    engine.GetInput().PushDown(7, {10, 10});
    engine.Frame();
    EXPECT_FALSE(bubble.GetGameObject().ActiveSelf());
}

// A bubble answers a tap on something in a window, so it must be drawn over the windows of every layer,
// with its edge on the point asked for: what a finger on its body presses is the bubble, not the window
// it points into.
TEST_F(BubbleTest, AShownBubbleIsDrawnOverAWindowOnEveryLayer) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    const UILayerManager& layers = UIManager::Instance().GetUILayerManager();
    std::vector<engine::GameObject*> windows;
    // The index is cast to a UIType, so this relies on the enum's values running from 0 in step
    // with the sorting layers.
    for (int type = 0; type < static_cast<int>(UILayerManager::SORTING_LAYERS.size()); ++type) {
        // A full-screen window as the layer manager sets one: its own canvas on its layer, lifted high.
        engine::GameObject& window =
            engine::GameObject::Create("window", layers.GetParentTransform(static_cast<UIType>(type)));
        auto& canvas = window.AddComponent<engine::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingLayerName = UILayerManager::SortingLayerOf(static_cast<UIType>(type));
        canvas.sortingOrder = 1000;
        auto& rect = window.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        // The image gives the window something to draw and to press, which makes it a real rival
        // for the press tested below.
        window.AddComponent<engine::Image>();
        windows.push_back(&window);
    }
    // The up bubble is closed by its button at the end of the first round, so it cannot cover the
    // down bubble in the second.
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        const CommonBubbleItemsVo vo(
            {{2, 1}, {3, 1}}, "A tip", "UI_COMMON_CLAIM", [] {}, Middle(), false, 2.0f);
        GameFacade::Instance().SendNotification(
            up ? NotiName::SHOW_ITEM_BUBBLES_UP : NotiName::SHOW_ITEM_BUBBLES_DOWN, vo);
        CommonBubbleItems* bubble = up ? mediator->BubbleUp() : mediator->BubbleDown();
        ASSERT_NE(bubble, nullptr);
        engine.Frame();
        // The window is stretched over the whole screen, so its rectangle stands for the screen's.
        const auto screen = engine::ScreenRectOf(engine, *windows.back());
        ASSERT_TRUE(screen);
        const auto body = engine::ScreenRectOf(engine, *bubble->root.Get());
        ASSERT_TRUE(body) << "the bubble's body is drawn";
        EXPECT_TRUE(screen->Contains(body->Center())) << "on screen, over the windows";
        // Screen y grows upwards: an up bubble stands with its lower edge on the point, a down
        // bubble hangs from it by its upper edge.
        EXPECT_NEAR(up ? body->y : body->YMax(), Middle().y, 1.0f) << "its edge at the point";
        EXPECT_NEAR(body->Center().x, Middle().x, 1.0f);
        const engine::GameObject* taker = engine::WhatTakesPress(engine, body->Center()).ui;
        // The press may land on any child of the bubble, so the taker is accepted when it is the
        // bubble or lies beneath it.
        EXPECT_TRUE(engine::IsSelfOrUnder(taker, bubble->GetGameObject()))
            << (taker ? engine::ObjectPath(*taker) : std::string("nothing")) << " takes the press";
        const auto button = engine::ScreenRectOf(engine, bubble->btnConfirm->GetGameObject());
        ASSERT_TRUE(button);
        EXPECT_EQ(engine::PressIfTakenBy(engine, button->Center(), bubble->btnConfirm->GetGameObject()), "");
        engine.Frames(2);
        EXPECT_FALSE(bubble->GetGameObject().ActiveSelf()) << "its button took the tap";
    }
}

// Every window anchors its reward bubble at the middle of the tapped widget's top edge, wherever the
// widget's pivot lies and however its parent scales it.
TEST_F(BubbleTest, ABubbleIsAnchoredOnTheTopEdgeOfTheWidgetAsDrawn) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    engine::GameObject& window = engine::GameObject::Create(
        "window", UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::PopUp));
    window.AddComponent<engine::Canvas>();
    auto& area = window.AddComponent<engine::RectTransform>();
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    struct Case {
        const char* name;
        glm::vec2 pivot, size, position;
        float parentScale;
    };
    // For the widget with its pivot at the foot, the top edge is the full 300 above the pivot. For
    // the corner pivot, the middle is 45 to the left and the top is at the pivot. In the shrunk
    // list, half the height is 90 * 0.6 = 54.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {200, 120}, {0, 0}, 1.0f},
        {"pivot at its foot", {0.5f, 0.0f}, {160, 300}, {-200, 400}, 1.0f},
        {"pivot in a corner", {1.0f, 1.0f}, {90, 60}, {300, -500}, 1.0f},
        {"in a shrunk list", {0.5f, 0.5f}, {240, 180}, {100, -200}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& holder = engine::GameObject::Create("holder", &window.GetTransform());
        holder.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 1800});
        holder.GetTransform().SetLocalScale(glm::vec3(c.parentScale));
        engine::GameObject& widget = engine::GameObject::Create("box", &holder.GetTransform());
        auto& rect = widget.AddComponent<engine::RectTransform>();
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.size);
        rect.SetAnchoredPosition(c.position);
        widget.AddComponent<engine::Image>();
        engine.Frame();
        // The drawn rectangle is measured after a frame and independently of ScreenPointAbove, so
        // the two can be compared without sharing the pivot and scale arithmetic.
        const auto drawn = engine::ScreenRectOf(engine, widget);
        ASSERT_TRUE(drawn);
        const glm::vec2 point = UIManager::Instance().ScreenPointAbove(rect);
        EXPECT_NEAR(point.x, drawn->Center().x, 0.5f);
        EXPECT_NEAR(point.y, drawn->YMax(), 0.5f);
        // Each case clears its holder away so that the next widget is measured in an empty window.
        holder.Destroy();
    }
}

TEST_F(BubbleTest, HidingABubbleNeverShownDoesNothingAndABadBodyIsIgnored) {
    // Hiding must not create the bubble just to hide it, hence the null check that follows.
    GameFacade::Instance().SendNotification(NotiName::HIDE_ITEM_BUBBLES_DOWN);
    EXPECT_EQ(mediator->BubbleDown(), nullptr);
    // The body is a string instead of a bubble request, and it has to be turned down before a
    // bubble is built.
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN, std::string("not a request"));
    EXPECT_EQ(mediator->BubbleDown(), nullptr);
}

} // namespace
