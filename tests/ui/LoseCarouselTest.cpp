// The lose screens' page carousel on a small list of its own, headless on the manual clock.
#include "ui/level/LoseCarousel.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectMask.h"
#include "render/UIFixture.h"

#include <gtest/gtest.h>

using namespace merrowin;
using merrowin::test::UIFixture;

namespace {

// A 600-unit viewport showing one 600-unit page at a time, three dot slots.
class LoseCarouselTest : public UIFixture {
protected:
    // Builds by hand the tree a layout would supply: the area holds the list view and the dots,
    // and the list's content holds the page templates. All references are assigned before
    // InitListView is called, which comes last.
    LoseCarouselTest() {
        engine::RectTransform& area = Box("bottomView", {60, 340}, {600, 300});
        engine::RectTransform& view = Box("list", {0, 0}, {600, 300}, &area);
        view.GetGameObject().AddComponent<engine::Image>();
        view.GetGameObject().AddComponent<engine::RectMask>();
        engine::RectTransform& content = Node("content", &view);
        // The templates carry the same names that Pages hands out, since a page names the item it
        // is shown with.
        for (const char* name : {"bundle_2", "level_race_warning"}) {
            engine::RectTransform& item = Node(name, &content);
            item.SetSizeDelta({600, 300});
            item.GetGameObject().AddComponent<engine::Image>();
        }
        auto& list = view.GetGameObject().AddComponent<engine::LoopListView>();
        list.SetContent(&content);
        list.SetAxes(true, false);
        // Each dot sits in a slot of its own. The slot is hidden when there is no page for it, and
        // the dot inside shows whether its page is the current one.
        engine::RectTransform& dots = Node("dots", &area);
        for (int k = 0; k < 3; ++k)
            carousel.dotElements.emplace_back(&Node("dot", &Node("slot", &dots)).GetGameObject());
        carousel.loopListView2 = &list;
        carousel.dotElementRoot = &dots.GetGameObject();
        carousel.bottomView = &area.GetGameObject();
        carousel.InitListView();
    }
    // Pages alternate between the two templates, and each one's callback records its index in
    // initialised, so a test can see that the list really filled it.
    std::vector<LoseCarousel::Page> Pages(int n) {
        std::vector<LoseCarousel::Page> pages;
        for (int i = 0; i < n; ++i)
            pages.push_back({i % 2 ? "level_race_warning" : "bundle_2",
                             [this, i](engine::GameObject&) { initialised.push_back(i); }});
        return pages;
    }
    int Nearest() { return carousel.loopListView2->CurSnapNearItemIndex(); }
    // The window's frame step drives the turns.
    void Seconds(float seconds) {
        // Time moves in steps of a tenth: the engine runs first, then the carousel is told of the
        // same span, so both clocks stay together.
        for (float t = 0; t < seconds; t += 0.1f) {
            engine.Seconds(0.1f);
            carousel.Tick(0.1f);
        }
    }
    bool DotShown(int k) { return carousel.dotElements[static_cast<size_t>(k)]->ActiveInHierarchy(); }

    LoseCarousel carousel;
    std::vector<int> initialised;
};

TEST_F(LoseCarouselTest, EachOpeningStartsOnePageFurtherAndWraps) {
    std::vector<int> starts;
    for (int opening = 0; opening < 4; ++opening) {
        carousel.Fill(Pages(3));
        engine.Frame();
        starts.push_back(Nearest());
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 1, 2, 0}));
    carousel.Fill(Pages(3));
    carousel.Fill(Pages(1)); // the next start, 2, is past the single page
    engine.Frame();
    EXPECT_EQ(Nearest(), 0);
    // The single page was opened at 0, so the start kept for the following opening is 1.
    EXPECT_EQ(carousel.SnapIndex(), 1);
}

TEST_F(LoseCarouselTest, TheAreaAndDotsShowOnlyForPagesThatNeedThem) {
    carousel.Fill({});
    EXPECT_FALSE(carousel.bottomView->ActiveSelf());
    carousel.Fill(Pages(1));
    EXPECT_TRUE(carousel.bottomView->ActiveSelf());
    EXPECT_FALSE(carousel.dotElementRoot->ActiveSelf());
    // With one page there is nowhere to scroll, so the list is clamped; from two pages on it may
    // stretch past its ends.
    EXPECT_EQ(carousel.loopListView2->Movement(), engine::ScrollRect::MovementType::Clamped);
    carousel.Fill(Pages(2));
    engine.Frame();
    EXPECT_TRUE(carousel.dotElementRoot->ActiveSelf());
    EXPECT_EQ(carousel.loopListView2->Movement(), engine::ScrollRect::MovementType::Elastic);
    EXPECT_FALSE(initialised.empty()) << "each page made is filled by its page";
}

TEST_F(LoseCarouselTest, ItTurnsEveryFiveSecondsOnlyWhileShownAndWrapsToTheFirstPage) {
    carousel.Fill(Pages(2));
    engine.Frame();
    ASSERT_EQ(Nearest(), 0);
    Seconds(4.5f);
    EXPECT_EQ(Nearest(), 0);
    // Six seconds have now passed: the turn came at five, and the rest lets the snap reach page 1.
    Seconds(1.5f);
    EXPECT_EQ(Nearest(), 1);
    EXPECT_TRUE(DotShown(1));
    EXPECT_FALSE(DotShown(0));
    EXPECT_FALSE(carousel.dotElements[2]->GetTransform().Parent()->GetGameObject().ActiveSelf())
        << "a slot past the pages is hidden";
    // The second turn falls at ten seconds, and from the last of two pages it wraps to page 0.
    Seconds(5.0f);
    EXPECT_EQ(Nearest(), 0);

    carousel.bottomView->SetActive(false);
    Seconds(12.0f);
    carousel.bottomView->SetActive(true);
    engine.Seconds(1.0f); // long enough for a turn asked while hidden to end
    EXPECT_EQ(Nearest(), 0) << "hidden, the carousel stood still";
}

TEST(LoseCarouselDragTest, ADragEndsOnThePageItsSpeedAndPositionPointTo) {
    struct Case {
        float v;
        float cornerX;
        int target;
    };
    // At a speed of 49 either way the page stays at 2, wherever the corner is. At 200 the corner
    // must agree with the direction: a positive speed with the corner at 10 goes back to 1, a
    // negative one with the corner at -10 goes on to 3, and a corner on the other side keeps 2.
    for (const Case& c : {Case{49.0f, -300.0f, 2}, Case{-49.0f, 300.0f, 2}, Case{200.0f, -10.0f, 2},
                          Case{200.0f, 10.0f, 1}, Case{-200.0f, 10.0f, 2}, Case{-200.0f, -10.0f, 3}})
        EXPECT_EQ(LoseCarousel::DragSnapTarget(c.v, 2, c.cornerX), c.target) << c.v << " " << c.cornerX;
}

} // namespace
