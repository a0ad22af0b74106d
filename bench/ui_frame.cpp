// One frame of the user interface with a full-screen page and three pop-ups open, about 300 nodes: the
// layout pass, one pointer's press and release (raycast and handed to the button it hits), the
// per-frame steps of the widgets and the draw list built. The backend draws nothing, so the figure is
// the engine's own. The still screen shows the same each frame; in the changing one a counter of the
// page's top row shows a new number each frame, as a coin counter counting up does. Instructions per
// frame: run BM_UIFrame_callgrind or BM_UIFrameCounting_callgrind (200 frames each) under callgrind
// counting only Engine::Step (--toggle-collect='merrowin::engine::Engine::Step(float)') and divide the
// total by 200; bench/README.md has the command and the figures. BM_UIFrameTenRaycasters_callgrind is
// the still frame with ten raycasters sharing the targets.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <benchmark/benchmark.h>
#include <iterator>
#include <string>

using namespace merrowin::engine;

namespace {

// Keeps only the number of commands of the last frame handed over, which Run reports afterwards.
// Text is measured with FixedTextMetrics, so the layout does not depend on a font installed on the
// machine.
class NullBackend final : public RenderBackend {
public:
    void Render(const DrawList& frame) override { commands = frame.Commands().size(); }
    glm::vec2 MeasureText(std::string_view text, float size) const override {
        return FixedTextMetrics().MeasureText(text, size);
    }
    std::size_t commands = 0;
};

// The members are built in the order written: drawer takes references to engine and backend, so
// both must stay declared above it. The images are handed the addresses of panel and icon, and two
// callbacks capture this, so a scene has to stay where it was constructed and must not be copied
// or moved.
struct UIScene {
    TestEngine engine;
    NullBackend backend;
    SceneDrawer drawer{engine, backend};
    Sprite panel{"panel", {64, 64}, {1, 1, 1, 1}, SpriteShape::RoundedRectangle, 12};
    Sprite icon{"icon", {48, 48}, {1, 0.8f, 0.2f, 1}, SpriteShape::Ellipse};
    GameObject* eye = nullptr;
    FontText* counter = nullptr; // the first counter of the top row
    // Node and Window add one for each rect they create. The rows that the list makes for itself
    // do not pass through them, which is why BuildPage adds those separately.
    int nodes = 0;
    // Raised by the claim button of each of the three pop-ups. Run presses the one of Popup2, so a
    // press that lands there counts once.
    int clicks = 0;

    // `raycasters`: the camera's, and up to nine more on the windows and their parts (as raised
    // elements and windows of their own bring them), which share the same targets between them.
    explicit UIScene(int raycasters = 1) {
        panel.SetBorder({16, 16, 16, 16});
        // The screen has the same size as the scaler's reference resolution below, so the ratio is
        // 1 in both directions and the match value has nothing to blend. The camera's 960 is half
        // of the 1920 height. Change these figures together, or the sizes used in the Build
        // methods no longer stand for screen pixels.
        engine.GetScreen().SetResolution(1080, 1920);
        eye = &GameObject::Create("UICamera");
        eye->GetTransform().SetPosition({0, 0, -100});
        auto& camera = eye->AddComponent<Camera>();
        camera.SetSpace(DrawSpace::UI);
        camera.SetOrthographicSize(960);
        auto& scaler = eye->AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(1);
        eye->AddComponent<GraphicRaycaster>();
        // The page and the pop-ups must exist before the extra raycasters are placed, since these
        // are found by path below the camera object. Renaming a node in BuildPage or BuildPopup
        // means changing its path in MORE too.
        BuildPage();
        for (int i = 0; i < 3; ++i)
            BuildPopup(i);
        static constexpr const char* MORE[] = {"HomePageUI",
                                               "Popup0",
                                               "Popup1",
                                               "Popup2",
                                               "HomePageUI/safe/top",
                                               "HomePageUI/safe/list",
                                               "HomePageUI/safe/bottom",
                                               "Popup0/panel",
                                               "Popup1/panel"};
        // Counting starts at 1 because the camera's own raycaster is the first. With 10, i runs
        // from 1 to 9 and uses all nine paths; a larger number adds no more, and 1 adds none.
        for (int i = 1; i < raycasters && i <= static_cast<int>(std::size(MORE)); ++i)
            eye->GetTransform().Find(MORE[i - 1])->GetGameObject().AddComponent<GraphicRaycaster>();
        engine.Frames(3); // settled
    }

    // Every rect below a window is made here, so the tally in nodes stays in step with what was
    // built.
    RectTransform& Node(const std::string& name, RectTransform& parent) {
        ++nodes;
        return parent.GetGameObject().CreateChild(name).AddComponent<RectTransform>();
    }
    // With the anchors in the parent's opposite corners the size delta is relative to the parent's
    // size: an inset of 10 gives -20 in width and height, 10 on each side. The same rect is
    // returned so that calls can be nested.
    RectTransform& Stretch(RectTransform& rect, float inset = 0) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({-2 * inset, -2 * inset});
        return rect;
    }
    // The sprite may be null: the page's bg and the pop-ups' dim pass none and set just a colour.
    Image& AddImage(RectTransform& rect, const Sprite* sprite, bool sliced = false) {
        auto& image = rect.GetGameObject().AddComponent<Image>();
        image.SetSprite(sprite);
        if (sliced) image.SetType(Image::Type::Sliced);
        return image;
    }
    // The child is always called "txt", and the list's callback looks its label up by that name.
    // Labels are taken out of raycasting, so a press on a button's caption is left to the image
    // behind it.
    FontText& AddText(RectTransform& parent, const std::string& text, float size) {
        RectTransform& rect = Stretch(Node("txt", parent));
        auto& label = rect.GetGameObject().AddComponent<FontText>(text);
        label.SetFontSize(size);
        label.SetRaycastTarget(false);
        return label;
    }
    // The image is added before the button because it becomes the button's target graphic. The
    // caption is a child of the same rect, stretched over it.
    Button& AddButton(RectTransform& parent, const std::string& name, glm::vec2 size,
                      const std::string& label) {
        RectTransform& rect = Node(name, parent);
        rect.SetSizeDelta(size);
        Image& image = AddImage(rect, &panel, true);
        auto& button = rect.GetGameObject().AddComponent<Button>();
        button.SetTargetGraphic(&image);
        button.SetPressScale(0.95f);
        AddText(rect, label, 36);
        return button;
    }
    // Windows are direct children of the camera object and sort by their own order instead of an
    // inherited one: 0 for the page, then 10, 20 and 30 for the pop-ups, which puts Popup2 on top.
    RectTransform& Window(const std::string& name, int order) {
        ++nodes;
        GameObject& root = eye->CreateChild(name);
        auto& rect = root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
        root.AddComponent<CanvasGroup>();
        return rect;
    }

    void BuildPage() {
        RectTransform& page = Window("HomePageUI", 0);
        RectTransform& safe = Stretch(Node("safe", page));
        safe.GetGameObject().AddComponent<SafeArea>();
        AddImage(Stretch(Node("bg", safe)), nullptr).SetColor({0.2f, 0.5f, 0.8f, 1});

        RectTransform& top = Node("top", safe);
        // Both anchors lie on the parent's top edge and the pivot is at the top, so a size delta
        // of 0 by 120 is a strip as wide as the parent, 120 high, hanging from that edge. The
        // bottom row does the same at the other end.
        top.SetAnchors({0, 1}, {1, 1});
        top.SetPivot({0.5f, 1});
        top.SetSizeDelta({0, 120});
        auto& row = top.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(20);
        row.SetPadding({20, 20, 10, 10});
        // Four counters of 230 with three gaps of 20 take 980, and with 20 of padding at each side
        // 1020, which fits the 1080 of the screen.
        for (int i = 0; i < 4; ++i) {
            RectTransform& counter = Node("counter" + std::to_string(i), top);
            counter.SetSizeDelta({230, 100});
            AddImage(counter, &panel, true);
            RectTransform& mark = Node("icon", counter);
            mark.SetSizeDelta({80, 80});
            AddImage(mark, &icon);
            FontText& amount = AddText(counter, "12,345", 40);
            // Run changes this one label in the counting case and leaves everything else on the
            // screen as it was.
            if (i == 0) this->counter = &amount;
            AddButton(counter, "btnPlus", {60, 60}, "+");
        }

        RectTransform& view = Node("list", safe);
        view.SetSizeDelta({1000, 1300});
        AddImage(view, &panel, true);
        view.GetGameObject().AddComponent<RectMask>();
        RectTransform& content = Node("content", view);
        // This row is the template: InitListView's callback asks for new items by its name, "row",
        // so the two names must match.
        RectTransform& item = Node("row", content);
        item.SetSizeDelta({1000, 110});
        AddImage(item, &panel, true);
        RectTransform& itemIcon = Node("icon", item);
        itemIcon.SetSizeDelta({90, 90});
        AddImage(itemIcon, &icon);
        AddText(item, "Task title", 40);
        AddText(item, "Reward x 3", 28);
        AddButton(item, "btnGo", {180, 80}, "Go");
        auto& list = view.GetGameObject().AddComponent<LoopListView>();
        list.SetContent(&content);
        list.SetAxes(false, true);
        // Forty rows of 110 are 4400 high against a view of 1300, so the mask cuts the list and
        // about a dozen rows are in sight. The callback replaces the template's "Task title" by a
        // text with the row's index.
        list.InitListView(40, [this](LoopListView& owner, int index) {
            GameObject& made = owner.NewListViewItem("row");
            made.GetTransform().Find("txt")->GetGameObject().GetComponent<FontText>()->SetText(
                "Task " + std::to_string(index));
            return &made;
        });
        nodes += 7 * static_cast<int>(list.ShownItemCount());

        RectTransform& bottom = Node("bottom", safe);
        bottom.SetAnchors({0, 0}, {1, 0});
        bottom.SetPivot({0.5f, 0});
        bottom.SetSizeDelta({0, 160});
        auto& tabs = bottom.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        // The tabs get no size of their own; the row sets and stretches them so that the five
        // share its width.
        tabs.SetChildControlSize(true, true);
        tabs.SetChildForceExpand(true, true);
        auto& group = bottom.GetGameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 5; ++i) {
            RectTransform& tab = Node("tab" + std::to_string(i), bottom);
            Image& back = AddImage(tab, &panel, true);
            RectTransform& mark = Node("icon", tab);
            mark.SetSizeDelta({70, 70});
            AddImage(mark, &icon);
            AddText(tab, "Tab", 30);
            auto& toggle = tab.GetGameObject().AddComponent<Toggle>();
            toggle.SetTargetGraphic(&back);
            // Only the middle tab of the five is switched on, so the group starts with a single
            // choice.
            toggle.SetIsOn(i == 2);
            toggle.SetGroup(&group);
        }
    }

    // Each pop-up is 60 smaller than the one before in both directions: 800 by 1000, 740 by 940,
    // 680 by 880. The dim image covers the whole window, so every pop-up adds a full-screen layer
    // to the draw list.
    void BuildPopup(int index) {
        RectTransform& window = Window("Popup" + std::to_string(index), 10 * (index + 1));
        AddImage(Stretch(Node("dim", window)), nullptr).SetColor({0, 0, 0, 0.5f});
        RectTransform& box = Node("panel", window);
        box.SetSizeDelta({800 - 60.0f * index, 1000 - 60.0f * index});
        AddImage(box, &panel, true);
        RectTransform& title = Node("title", box);
        // Here the size delta of -40 makes the strip 20 narrower than the panel at each side.
        title.SetAnchors({0, 1}, {1, 1});
        title.SetPivot({0.5f, 1});
        title.SetSizeDelta({-40, 100});
        AddText(title, "Rewards", 56).SetOutline(true);
        RectTransform& close = *RectTransform::Of(AddButton(box, "btnClose", {90, 90}, "X").GetTransform());
        close.SetAnchors({1, 1}, {1, 1});
        RectTransform& grid = Node("rewards", box);
        // Four cells of 150 with three gaps of 10 need 630 of the 640, and a fifth would not fit,
        // so the twelve rewards make three rows, 470 high within the 520.
        grid.SetSizeDelta({640, 520});
        auto& cells = grid.GetGameObject().AddComponent<GridLayoutGroup>();
        cells.SetCellSize({150, 150});
        cells.SetSpacing({10, 10});
        for (int i = 0; i < 12; ++i) {
            RectTransform& cell = Node("item" + std::to_string(i), grid);
            AddImage(cell, &panel, true);
            RectTransform& mark = Node("icon", cell);
            mark.SetSizeDelta({100, 100});
            AddImage(mark, &icon);
            AddText(cell, "x" + std::to_string(i + 1), 32);
        }
        RectTransform& buttons = Node("bottom", box);
        buttons.SetAnchors({0, 0}, {1, 0});
        buttons.SetPivot({0.5f, 0});
        buttons.SetSizeDelta({-40, 140});
        auto& row = buttons.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        row.SetChildAlignment(TextAnchor::MiddleCenter);
        row.SetSpacing(40);
        // The two buttons and the gap take 260 + 40 + 260 = 560, which fits even the narrowest
        // pop-up, where the row is 680 - 40 = 640 wide.
        AddButton(buttons, "btnLater", {260, 110}, "Later");
        Button& claim = AddButton(buttons, "btnClaim", {260, 110}, "Claim");
        // The subscription is tied to the button itself, so it does not outlast it while the
        // callback still refers to this scene.
        claim.OnClick().Subscribe([this](const Unit&) { ++clicks; }).AddTo(claim);
    }
};

// The scene is built and settled before the loop, so its cost stays out of the measured time. Each
// iteration queues one press and release, changes the counter if asked to, and steps one frame.
void Run(benchmark::State& state, bool counting, int raycasters = 1) {
    UIScene scene(raycasters);
    int coins = 12345;
    // The top pop-up's claim button, in screen pixels.
    const Camera& camera = *scene.eye->GetComponent<Camera>();
    const RectTransform& claim = *RectTransform::Of(
        scene.eye->GetTransform().Find("Popup2/panel/bottom/btnClaim")->GetGameObject().GetTransform());
    // Computed once, after the scene has settled: the button's place is known only when the layout
    // has run, and nothing in the loop moves it.
    const glm::vec2 at = RectTransform::WorldToScreenPoint(camera, claim.GetTransform().Position());
    for (auto _ : state) {
        scene.engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, at);
        scene.engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, at);
        if (counting) scene.counter->SetText(std::to_string(++coins));
        scene.engine.Frame();
    }
    // Guards the figure: if the taps did not reach the button, the frame would do less work than
    // it claims. One click may be outstanding, so 200 iterations need at least 199.
    if (scene.clicks < static_cast<int>(state.iterations()) - 1)
        state.SkipWithError("the claim button missed taps");
    state.counters["nodes"] = scene.nodes;
    state.counters["draw_commands"] = static_cast<double>(scene.backend.commands);
}

void BM_UIFrameFullPageAndThreePopups(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_UIFrameFullPageAndThreePopups)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fixed count of frames for instruction counts.
void BM_UIFrame_callgrind(benchmark::State& state) {
    Run(state, false);
}
// The fixed count keeps the library from choosing its own number of iterations, which the division
// by 200 relies on.
BENCHMARK(BM_UIFrame_callgrind)->Iterations(200);

// The still frame with ten raycasters over the same targets: a press should cost about what it
// does with one.
void BM_UIFrameTenRaycasters_callgrind(benchmark::State& state) {
    // Ten means the camera's raycaster and the nine that MORE lists.
    Run(state, false, 10);
}
BENCHMARK(BM_UIFrameTenRaycasters_callgrind)->Iterations(200);

void BM_UIFrameCounting(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_UIFrameCounting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UIFrameCounting_callgrind(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_UIFrameCounting_callgrind)->Iterations(200);

} // namespace
