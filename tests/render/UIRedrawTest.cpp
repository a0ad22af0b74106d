// What a frame redraws and lays out again: only what changed, and every change shows.
#include "engine/assets/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "render/UIFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

using namespace merrowin::engine;
using merrowin::test::UIFixture;

namespace {

// A graphic that counts how often it is drawn.
class CountedGraphic final : public Graphic {
public:
    // The count rises only when the drawer asks for a new drawing; a frame that reuses the
    // recorded commands leaves it alone, which is how the tests tell reuse from redrawing.
    void Draw(DrawContext& context) override {
        ++draws;
        context.list.FillRect(Placement(context).rect, DrawColor(context));
    }
    // A clone starts with the count copied from its source, not at zero.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CountedGraphic>(*this); }
    int draws = 0;
};

// A layout controller that counts how often it is applied.
class CountedLayout final : public LayoutController {
public:
    void ApplyLayout() override { ++applied; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CountedLayout>(*this); }
    int applied = 0;
};

// Two windows: a panel with a row of three counters, and a dimmed pop-up above it.
class UIRedrawTest : public UIFixture {
protected:
    // Sets up the scene through the base fixture's helpers and keeps pointers to the nodes that
    // tests change. Names and texts matter too: one test looks up "box" under the pop-up by name,
    // and another searches the recorded frame for the counter whose text is 1.
    UIRedrawTest() {
        panelSprite.SetBorder({8, 8, 8, 8});
        page = &Window("page", 1);
        Image& back = page->GetGameObject().AddComponent<Image>();
        back.SetSprite(&panelSprite);
        back.SetType(Image::Type::Sliced);
        row = &Box("row", {20, 20}, {600, 100}, page);
        row->GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
        for (int i = 0; i < 3; ++i) {
            RectTransform& cell = Node("counter" + std::to_string(i), row);
            cell.SetSizeDelta({150, 80});
            counters[i] = &cell.GetGameObject().AddComponent<Text>(std::to_string(i));
        }
        pageMark = &Box("mark", {20, 200}, {50, 50}, page).GetGameObject().AddComponent<CountedGraphic>();
        view = &Box("view", {20, 300}, {200, 100}, page);
        view->GetGameObject().AddComponent<RectMask>();
        Box("inside", {0, 0}, {300, 50}, view).GetGameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});
        RectTransform& badgeBox = Box("badge", {300, 200}, {100, 50}, page); // sorts on its own
        auto& badgeCanvas = badgeBox.GetGameObject().AddComponent<Canvas>();
        // Order 3 is above the pop-up's 2, so the badge is painted after the pop-up although it is
        // a child of the page.
        badgeCanvas.overrideSorting = true;
        badgeCanvas.sortingOrder = 3;
        badge = &badgeBox.GetGameObject().AddComponent<Text>("new");

        popup = &Window("popup", 2);
        group = &popup->GetGameObject().AddComponent<CanvasGroup>();
        RectTransform& box = Box("box", {100, 400}, {400, 300}, popup);
        box.GetGameObject().AddComponent<Image>().SetColor({0.2f, 0.3f, 0.4f, 1});
        title = &Box("title", {120, 420}, {300, 60}, popup).GetGameObject().AddComponent<Text>("Rewards");
        popupMark = &Box("mark", {120, 500}, {50, 50}, popup).GetGameObject().AddComponent<CountedGraphic>();
        RectTransform& gaugeBox = Box("gauge", {200, 500}, {200, 40}, popup); // a bar half filled
        gauge = &gaugeBox.GetGameObject().AddComponent<Image>();
        gauge->SetSprite(&panelSprite);
        gauge->SetFillMethod(FillMethod::Horizontal);
        gauge->SetFillAmount(0.5f);
        gaugeLook = &gaugeBox.GetGameObject().AddComponent<UIEffect>();
        // Lets layout and drawing settle, so that the counts and frames a test reads first
        // describe a still screen.
        engine.Frames(3);
    }

    // The last frame as text: each command's kind and what it shows.
    std::string Frame() const {
        // The number at the start of a line is the command's position among the variant's types,
        // and it keeps apart kinds that print the same fields. Commands without a branch below
        // leave only that number, so a difference inside them would not show in a comparison.
        std::ostringstream out;
        const auto rect = [&](const Rect& r) {
            out << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
        };
        const auto color = [&](const Color& c) {
            out << " (" << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ')';
        };
        for (const DrawCommand& command : backend.LastFrame().Commands()) {
            out << command.index() << ' ';
            std::visit(
                [&](const auto& c) {
                    using T = std::decay_t<decltype(c)>;
                    if constexpr (std::is_same_v<T, draw::FillRect>) {
                        rect(c.rect);
                        color(c.color);
                    } else if constexpr (std::is_same_v<T, draw::Image>) {
                        rect(c.rect);
                        color(c.tint);
                        out << " fill " << c.fill.amount << (c.grayscale ? " grey" : "");
                    } else if constexpr (std::is_same_v<T, draw::SlicedImage>) {
                        rect(c.rect);
                        color(c.tint);
                        out << (c.grayscale ? " grey" : "");
                    } else if constexpr (std::is_same_v<T, draw::Text>) {
                        out << c.text << ' ';
                        rect(c.area);
                        color(c.style.color);
                    } else if constexpr (std::is_same_v<T, draw::PushClip>) {
                        rect(c.rect);
                    }
                },
                command);
            out << '\n';
        }
        return out.str();
    }

    // The raycast targets the last frame left: each graphic's object, its rectangle and its raycaster.
    std::string Targets() {
        // The raycaster is printed as well, because giving a window one of its own changes which
        // raycaster its targets belong to while the picture stays the same.
        std::ostringstream out;
        for (const PointerInput::RaycastTarget& target : engine.GetInput().RaycastTargets())
            out << (target.graphic ? target.graphic->GetGameObject().Name() : "(gone)") << ' '
                << target.screen.x << ',' << target.screen.y << ',' << target.screen.width << ','
                << target.screen.height << " raycaster " << target.raycaster << '\n';
        return out.str();
    }

    Sprite panelSprite{"panel", {32, 32}, {1, 1, 1, 1}};
    RectTransform* page = nullptr;
    RectTransform* view = nullptr; // a mask on the page, an image wider than it inside
    Text* badge = nullptr;         // in a canvas of its own on the page
    RectTransform* row = nullptr;
    RectTransform* popup = nullptr;
    Text* counters[3] = {};
    Text* title = nullptr;
    CanvasGroup* group = nullptr;
    CountedGraphic* pageMark = nullptr;
    CountedGraphic* popupMark = nullptr;
    Image* gauge = nullptr; // a filled image in the pop-up
    // Stamps used up by one SetParent call, measured on a twin tree before the real move.
    std::uint64_t moveStamps = 0;
    UIEffect* gaugeLook = nullptr;
};

TEST_F(UIRedrawTest, AStillScreenIsNotDrawnAgainAndAChangeRedrawsOnlyWhatChanged) {
    const int pageDraws = pageMark->draws, popupDraws = popupMark->draws;
    const std::string still = Frame(), targets = Targets();
    engine.Frames(5);
    EXPECT_EQ(pageMark->draws, pageDraws);
    EXPECT_EQ(popupMark->draws, popupDraws);
    EXPECT_EQ(Frame(), still);

    // A counter counting up: the text changes, the page around it does not.
    std::string expected = still;
    // Text commands print as kind 7, so this finds the counter showing 1. The match starts at the
    // line break, which puts the text itself three characters further on, at line + 3.
    const std::size_t line = expected.find("\n7 1 ");
    ASSERT_NE(line, std::string::npos);
    expected.replace(line + 3, 1, "12,346");
    // Two changes in a row, because the second starts from a frame that was itself put together
    // from kept parts. At the end of the first round the expected text becomes 12,347; at the end
    // of the second the replacement changes nothing.
    for (const std::string text : {"12,346", "12,347"}) {
        counters[1]->SetText(text);
        engine.Frame();
        EXPECT_EQ(Frame(), expected) << "only the counter's text differs, and nothing is lost";
        EXPECT_EQ(Targets(), targets);
        expected.replace(line + 3, text.size(), "12,347");
    }
    EXPECT_EQ(pageMark->draws, pageDraws) << "the unchanged parts of the page are not drawn again";
    EXPECT_EQ(popupMark->draws, popupDraws);

    // The next counter changes instead: the one drawn last frame stays as it was drawn.
    const std::string before = Frame();
    // Another counter is changed here so that 12,347, now unchanged, has to come from what was
    // kept.
    counters[0]->SetColor({1, 0, 0, 1});
    engine.Frame();
    const std::string changed = Frame();
    EXPECT_NE(changed, before);
    EXPECT_NE(changed.find("12,347"), std::string::npos);
    FixedTextMetrics fresh; // other metrics, measuring alike: a drawing from scratch
    TextMetrics::Install(&fresh);
    // Installing different metrics forces a full redrawing, so an equal frame shows that the kept
    // one had lost nothing.
    engine.Frame();
    EXPECT_EQ(Frame(), changed);
    EXPECT_EQ(Targets(), targets);
    // The metrics in fresh are a local variable, so the installed pointer must go back to the
    // backend before they are destroyed.
    TextMetrics::Install(&backend);
}

// Each change shows in the next frame exactly as a frame drawn from scratch shows it.
TEST_F(UIRedrawTest, EveryKindOfChangeShowsAsAFreshDrawingShowsIt) {
    Sprite other{"other", {16, 16}, {1, 0, 0, 1}};
    // Changes pile up and their order matters: the raycaster is added before it is taken off,
    // "added" must exist before it is destroyed, and the mark is hidden before it is shown again.
    // Each entry must alter the frame or the targets as the earlier ones left them, or the check
    // in the loop fails.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text", [&] { title->SetText("Claimed"); }},
        {"a raycaster of a window's own", [&] { popup->GetGameObject().AddComponent<GraphicRaycaster>(); }},
        {"a raycaster taken off",
         [&] { popup->GetGameObject().GetComponent<GraphicRaycaster>()->DestroyImmediate(); }},
        {"a colour",
         [&] {
             title->SetColor({1, 0, 0, 1});
         }},
        {"a sprite", [&] { page->GetGameObject().GetComponent<Image>()->SetSprite(&other); }},
        {"a hidden child in a layout group", [&] { counters[0]->GetGameObject().SetActive(false); }},
        {"a resized child in a layout group",
         [&] {
             // Counter 0 is hidden by now, so this widens the first visible cell and the one after
             // it has to move.
             RectTransform::Of(counters[1]->GetTransform())->SetSizeDelta({250, 80});
         }},
        {"a moved window",
         [&] {
             popup->SetAnchoredPosition({30, -40});
         }},
        {"a turned parent", [&] { row->SetLocalRotation(15); }},
        {"a canvas group's alpha", [&] { group->SetAlpha(0.5f); }},
        {"a canvas order set directly",
         [&] { popup->GetGameObject().GetComponent<Canvas>()->sortingOrder = 0; }},
        {"a disabled image",
         [&] {
             popup->GetTransform().Find("box")->GetGameObject().GetComponent<Image>()->SetEnabled(false);
         }},
        {"a fill amount", [&] { gauge->SetFillAmount(0.25f); }},
        {"a pressed tint",
         [&] {
             gauge->SetStateTint({0.78f, 0.78f, 0.78f, 1});
         }},
        {"the grey effect", [&] { gaugeLook->SetEffectMode(UIEffect::EffectMode::Grayscale); }},
        {"a raycast flag", [&] { gauge->SetRaycastTarget(false); }},
        {"a canvas group's blocks-raycasts", [&] { group->SetBlocksRaycasts(false); }},
        {"an added child",
         [&] {
             Box("added", {300, 600}, {40, 40}, popup).GetGameObject().AddComponent<Image>();
         }},
        {"a destroyed child",
         [&] { popup->GetTransform().Find("added")->GetGameObject().DestroyImmediate(); }},
        {"a child moved to another window",
         [&] { title->GetTransform().SetParent(&page->GetTransform(), true); }},
        {"a child drawn last", [&] { row->GetTransform().SetAsLastSibling(); }},
        {"a resized mask",
         [&] {
             view->SetSizeDelta({150, 100});
         }},
        {"a text in a canvas inside a window", [&] { badge->SetText("sale"); }},
        {"a graphic beside a canvas inside a window",
         [&] {
             pageMark->SetColor({0, 0, 1, 1});
         }},
        {"a hidden node before unchanged ones", [&] { pageMark->GetGameObject().SetActive(false); }},
        {"a node shown again", [&] { pageMark->GetGameObject().SetActive(true); }},
        {"the screen", [&] { engine.GetScreen().SetResolution(1080, 1920); }},
    };
    // Switched on before the loop so that the list read at the end covers every frame run in it.
    drawer.SetDrawCheck(true);
    FixedTextMetrics fresh;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Targets are compared along with commands, since a raycast flag alters what can be hit
        // and not what is drawn.
        const std::string before = Frame() + Targets();
        change();
        engine.Frame();
        // Taken before the metrics are swapped, while the frame still rests on kept drawings.
        const std::string kept = Frame() + Targets();
        EXPECT_NE(kept, before) << "the change shows";
        // Other metrics (measuring alike) make the drawer and the layout start afresh.
        TextMetrics::Install(&fresh);
        engine.Frame();
        EXPECT_EQ(kept, Frame() + Targets());
        TextMetrics::Install(&backend);
        // A frame under the backend's metrics builds the kept drawings anew, so that the next
        // change is tested against reuse and not against a full redraw.
        engine.Frame();
    }
    EXPECT_EQ(drawer.StaleDrawings(), std::vector<std::string>{}) << "every frame drew as one from scratch";
}

// What lies above a node is known unchanged by the newest stamp on its path, not by a sum of stamps that
// another path may match: here a node moves to a parent whose stamps, with its own new one, sum to what
// its old parent's and its old one did, and its child must still be drawn where it now stands.
TEST_F(UIRedrawTest, AChildMovedUnderAParentOfTheSameStampSumIsDrawnWhereItNowStands) {
    // Parents the moved node to "from", 380 pixels left of "to", so a child left at its old place
    // is easy to tell from one drawn at the new.
    const auto tree = [&](const std::string& name, int order) {
        RectTransform& window = Window(name, order);
        RectTransform& to = Box("to", {400, 900}, {200, 100}, &window); // made first: the older stamp
        RectTransform& from = Box("from", {20, 900}, {200, 100}, &window);
        RectTransform& moved = Box("moved", {0, 0}, {100, 100}, &from);
        Box("child", {10, 10}, {50, 50}, &moved).GetGameObject().AddComponent<Image>().SetColor({1, 0, 1, 1});
        return std::tuple<RectTransform*, RectTransform*, RectTransform*>{&from, &to, &moved};
    };
    // How many stamps a move takes, on a tree of the same shape.
    {
        // Works on a throwaway copy, since the cost of a move has to be known before the real tree
        // is moved.
        auto [from, to, moved] = tree("twin", 4);
        (void)from;
        const std::uint64_t start = Transform::LatestStamp();
        moved->GetTransform().SetParent(&to->GetTransform(), false);
        // The move's own stamp must be the last one it takes, or the prediction below of its value
        // would be off.
        ASSERT_EQ(moved->GetTransform().OwnStamp(), Transform::LatestStamp());
        moveStamps = Transform::LatestStamp() - start;
        to->GetTransform().Parent()->GetGameObject().DestroyImmediate();
    }
    auto [from, to, moved] = tree("window", 5);
    // New stamps here lift the old path's sum far enough for the number wanted below to lie ahead
    // of the latest stamp.
    from->GetTransform().MarkChanged(true);
    moved->GetTransform().MarkChanged(true);
    engine.Frame();
    const std::string before = Frame();
    const std::uint64_t wasAbove = from->GetTransform().OwnStamp() + moved->GetTransform().OwnStamp();
    // Stamps taken elsewhere until the move's own stamp makes the sums meet.
    GameObject& elsewhere = GameObject::Create("elsewhere");
    // Solves to + (wanted + moveStamps) = wasAbove. With stamps of 50 for "from", 51 for "moved",
    // 30 for "to" and a move costing 3, wanted is 101 - 30 - 3 = 68; the move then ends on 71, and
    // 30 + 71 is 101 again.
    const std::uint64_t wanted = wasAbove - to->GetTransform().OwnStamp() - moveStamps;
    // Stamps only count up, so a number already passed could not be reached.
    ASSERT_GE(wanted, Transform::LatestStamp());
    // Marking an object outside the tree advances the counter and leaves the stamps of both paths
    // as they are.
    while (Transform::LatestStamp() < wanted)
        elsewhere.GetTransform().MarkChanged();
    moved->GetTransform().SetParent(&to->GetTransform(), false);
    ASSERT_EQ(to->GetTransform().OwnStamp() + moved->GetTransform().OwnStamp(), wasAbove)
        << "the two paths' sums meet";
    engine.Frame();
    const std::string kept = Frame();
    EXPECT_NE(kept, before) << "the child moved";
    FixedTextMetrics fresh;
    TextMetrics::Install(&fresh);
    engine.Frame();
    EXPECT_EQ(kept, Frame());
    TextMetrics::Install(&backend);
}

TEST_F(UIRedrawTest, TheLayoutPassAppliesOnlyWhereSomethingChanged) {
    CountedLayout& counted = row->GetGameObject().AddComponent<CountedLayout>();
    // The control: nothing in the pop-up changes during the rest of this test, so after settling
    // its count must stay put.
    CountedLayout& elsewhere = popup->GetGameObject().AddComponent<CountedLayout>();
    // Adding the controllers is itself a change, so their first passes are let through before the
    // counts are read.
    engine.Frames(2);
    const int rowApplied = counted.applied, popupApplied = elsewhere.applied;
    EXPECT_GT(rowApplied, 0);
    engine.Frames(5);
    EXPECT_EQ(counted.applied, rowApplied) << "a still tree is not laid out again";
    EXPECT_EQ(elsewhere.applied, popupApplied);

    counters[2]->SetText("99");
    engine.Frame();
    EXPECT_GT(counted.applied, rowApplied) << "a child's text changed";
    EXPECT_EQ(elsewhere.applied, popupApplied);

    const int before = counted.applied;
    counters[2]->GetGameObject().SetActive(false);
    engine.Frame();
    EXPECT_GT(counted.applied, before) << "a child was hidden";
    // Read after counter 2 is hidden, so that any shift seen next comes from hiding counter 0
    // alone.
    const glm::vec2 at = RectTransform::Of(counters[1]->GetTransform())->AnchoredPosition();
    counters[0]->GetGameObject().SetActive(false);
    engine.Frame();
    EXPECT_NE(RectTransform::Of(counters[1]->GetTransform())->AnchoredPosition(), at)
        << "the row closed the gap";
    EXPECT_EQ(elsewhere.applied, popupApplied);
}

} // namespace
