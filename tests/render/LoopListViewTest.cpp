/*
 * Drives a scrolling, snapping list that reuses its row objects through real engine frames.
 * MakeList builds the view, the content, a template row and the callback that fills items; the
 * tests then scroll by setting positions or by simulated pointer input. Between a change and its
 * check they step the engine, then read which items are shown, where they sit and which one is
 * nearest to the snap point.
 */
#include "engine/ui/LoopListView.h"

#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "render/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::engine;
using merrowin::test::UIFixture;

namespace {

// A list whose viewport shows six 100-unit items at a time, along `horizontal` or down.
class LoopListViewTest : public UIFixture {
protected:
    // The template "row" with its "label" child has to stand under the content before
    // InitListView, because the callback asks for items by that name and looks up the label in
    // what it gets.
    LoopListView& MakeList(bool horizontal, int count, glm::vec2 itemSize) {
        RectTransform& view = Box("list", {60, 340}, horizontal ? glm::vec2(600, 200) : glm::vec2(300, 600));
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask>();
        RectTransform& content = Node("content", &view);
        RectTransform& item = Node("row", &content);
        item.SetSizeDelta(itemSize);
        item.GetGameObject().AddComponent<Image>();
        Node("label", &item).GetGameObject().AddComponent<FontText>();
        auto& list = view.GetGameObject().AddComponent<LoopListView>();
        list.SetContent(&content);
        list.SetAxes(horizontal, !horizontal);
        list.InitListView(count, [this](LoopListView& owner, int index) {
            GameObject& made = owner.NewListViewItem("row");
            // The text is set on every call because a reused object still carries the number of
            // its former index.
            made.GetTransform().Find("label")->GetGameObject().GetComponent<FontText>()->SetText(
                std::to_string(index));
            ++created;
            return &made;
        });
        return list;
    }
    // The centre of the list's item `index` in the viewport's space.
    static float ItemCentreFromViewCentre(LoopListView& list, int index) {
        GameObject* item = list.GetShownItemByIndex(index);
        // A far-off value makes the caller's near-zero check fail instead of dereferencing null.
        if (!item) return 1e9f;
        const RectTransform& rect = *RectTransform::Of(item->GetTransform());
        const RectTransform& view = *RectTransform::Of(list.GetTransform());
        const glm::vec2 centre = rect.LocalPointTo(view, rect.GetRect().Center());
        // Local coordinates start at the pivot, which need not be the centre, so the view's own
        // centre is taken off. Only y is compared, which suits vertical lists.
        return centre.y - view.GetRect().Center().y;
    }
    // Gives the press, every move and the release a frame of their own, so a step of 40 units
    // reads as 40 * 60 = 2400 a second.
    void Drag(glm::vec2 from, glm::vec2 step, int frames) {
        engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, from);
        engine.Frame();
        glm::vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            engine.GetInput().PushMove(PointerInput::MOUSE_POINTER_ID, at);
            engine.Frame();
        }
        engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, at);
        engine.Frame();
    }

    int created = 0;
};

} // namespace

TEST_F(LoopListViewTest, AThousandItemsScrollEndToEndWithAtMostEightObjects) {
    LoopListView& list = MakeList(false, 1000, {300, 100});
    list.SetItemSnapEnable(false);
    engine.Frame();
    EXPECT_EQ(list.ShownItemCount(), 6u);
    std::size_t most = 0;
    // Ends at 100000 - 600 = 99400, the last full view. Steps of 137 are no multiple of the item
    // size, so the view edge falls at varying places inside an item.
    for (float offset = 0; offset <= 1000 * 100 - 600; offset += 137) {
        list.SetContentPosition({0, offset});
        engine.Frame();
        most = std::max(most, list.LiveItemCount());
        const int first = static_cast<int>(offset / 100);
        ASSERT_NE(list.GetShownItemByIndex(first), nullptr) << offset;
        EXPECT_EQ(list.GetShownItemByIndex(first)
                      ->GetTransform()
                      .Find("label")
                      ->GetGameObject()
                      .GetComponent<FontText>()
                      ->GetText(),
                  std::to_string(first));
    }
    list.SetNormalizedPosition({0, 0}); // the bottom end
    engine.Frame();
    EXPECT_NE(list.GetShownItemByIndex(999), nullptr);
    // Six items fill the view when aligned and seven when it starts inside one, which leaves room
    // for one more.
    EXPECT_LE(most, 8u);
    EXPECT_LE(list.LiveItemCount(), 8u);
    EXPECT_LE(created, 1000) << "items are handed out again";
}

TEST_F(LoopListViewTest, SnappingToAnIndexCentresIt) {
    LoopListView& list = MakeList(false, 1000, {300, 100});
    engine.Frame();
    list.SetSnapTargetItemIndex(500);
    engine.Seconds(1);
    EXPECT_NEAR(ItemCentreFromViewCentre(list, 500), 0, 0.01f);
    EXPECT_EQ(list.CurSnapNearItemIndex(), 500);

    list.SetSnapTargetItemIndex(2000, false); // clamped to the last, which cannot be centred
    engine.Frame();
    EXPECT_NE(list.GetShownItemByIndex(999), nullptr);
    // At the end the view's middle is at 99400 + 300 = 99700, the border between items 996 and
    // 997; the later one is expected.
    EXPECT_EQ(list.CurSnapNearItemIndex(), 997);
}

TEST_F(LoopListViewTest, ADragMeasuresItsVelocityAndTheListSnapsOnceItSlows) {
    LoopListView& list = MakeList(true, 5, {600, 200}); // pages as wide as the view
    list.SetItemSnapEnable(true);
    std::vector<int> nearest;
    list.SetOnSnapNearestChanged(
        [&](LoopListView& owner, GameObject*) { nearest.push_back(owner.CurSnapNearItemIndex()); });
    float velocityAtEnd = 0;
    // Read inside the callback, at the moment of release, since coasting and snapping change the
    // velocity afterwards.
    list.SetOnEndDrag([&] { velocityAtEnd = list.ScrollVelocity(); });
    engine.Frame();

    // 40 units a frame to the left at 60 frames a second: about -2400 a second.
    Drag({500, 840}, {-40, 0}, 10);
    EXPECT_LT(velocityAtEnd, -1500);
    EXPECT_GT(velocityAtEnd, -2500);
    engine.Seconds(3);
    const int page = list.CurSnapNearItemIndex();
    EXPECT_GE(page, 1) << "it coasts on past the next page";
    EXPECT_NEAR(list.ContentPosition().x, -600.0f * page, 0.01f) << "and rests on a page";
    EXPECT_THAT(nearest, ::testing::Contains(1));
    EXPECT_FLOAT_EQ(list.ScrollVelocity(), 0);

    // A slow drag goes back to the page it started from.
    Drag({500, 840}, {-5, 0}, 20);
    // The drag covers 20 * 5 = 100 units, well under half a page of 600, at only 300 units a
    // second.
    engine.Seconds(3);
    EXPECT_EQ(list.CurSnapNearItemIndex(), page);
    EXPECT_NEAR(list.ContentPosition().x, -600.0f * page, 0.01f);
}

TEST_F(LoopListViewTest, ATapOnAnItemIsATapButADragIsNot) {
    LoopListView& list = MakeList(false, 20, {300, 100});
    // Without snapping, no snap moves the content after the drag.
    list.SetItemSnapEnable(false);
    int taps = 0;
    struct Tapped final : public Component, public IPointerClickHandler {
        int* taps = nullptr;
        void OnPointerClick() override { ++*taps; }
    };
    engine.Frame();
    auto& handler = list.GetShownItemByIndex(0)->AddComponent<Tapped>();
    handler.taps = &taps;
    engine.Frame();
    // The list's top edge is at 1280 - 340 = 940 on the screen, so y = 920 lies 20 units inside
    // item 0.
    Click({200, 920}); // item 0
    EXPECT_EQ(taps, 1);
    Drag({200, 920}, {0, 20}, 5);
    EXPECT_EQ(taps, 1);
    EXPECT_GT(list.ContentPosition().y, 50);
}

TEST_F(LoopListViewTest, ChangingTheCountRefreshesTheShownItems) {
    LoopListView& list = MakeList(false, 3, {300, 100});
    engine.Frame();
    EXPECT_EQ(list.ShownItemCount(), 3u);
    list.SetListItemCount(10, false);
    engine.Frame();
    // Ten items overfill the 600-unit view, so six show, where three items had left it half empty.
    EXPECT_EQ(list.ShownItemCount(), 6u);
    list.SetListItemCount(0);
    engine.Frame();
    EXPECT_EQ(list.ShownItemCount(), 0u);
    EXPECT_EQ(list.CurSnapNearItemIndex(), -1);
    // An unknown template name throws, even while the list is empty.
    EXPECT_THROW(list.NewListViewItem("nope"), std::invalid_argument);
}
