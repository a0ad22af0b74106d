// The drawing check: each frame's kept drawing is compared with one drawn from scratch, and the first
// node whose commands or raycast target differ is named.
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "render/UIFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace merrowin::engine;
using merrowin::test::UIFixture;

namespace {

// Draws a colour (or nothing), and fails to draw when broken, none of which it says it changed: the
// kind of fault the check is there to catch.
class SilentGraphic final : public Graphic {
public:
    void Draw(DrawContext& context) override {
        if (broken) throw std::runtime_error("broken");
        if (!invisible) context.list.FillRect(Placement(context).rect, shade);
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SilentGraphic>(*this); }
    Color shade{1, 0, 0, 1};
    bool invisible = false;
    bool broken = false;
};

class DrawCheckTest : public UIFixture {
protected:
    DrawCheckTest() {
        window = &Node("window");
        window->SetAnchors({0, 0}, {1, 1});
        window->SetSizeDelta({0, 0});
        auto& own = window->GetGameObject().AddComponent<Canvas>();
        own.overrideSorting = true;
        own.sortingOrder = 1;
        Box("back", {0, 0}, {400, 400}, window).GetGameObject().AddComponent<Image>();
        silent = &Box("silent", {20, 20}, {100, 50}, window).GetGameObject().AddComponent<SilentGraphic>();
        Box("front", {200, 20}, {100, 50}, window).GetGameObject().AddComponent<Image>();
        drawer.SetDrawCheck(true);
        engine.Frames(3);
    }
    // Whether the last frame drew a rectangle or an image of that colour.
    bool Drew(const Color& color) const {
        for (const DrawCommand& command : backend.LastFrame().Commands()) {
            if (const auto* fill = std::get_if<draw::FillRect>(&command); fill && fill->color == color)
                return true;
            if (const auto* image = std::get_if<draw::Image>(&command); image && image->tint == color)
                return true;
        }
        return false;
    }

    RectTransform* window = nullptr;
    SilentGraphic* silent = nullptr;
};

} // namespace

TEST_F(DrawCheckTest, AStillAndAToldChangeAreNotReported) {
    engine.Frames(3);
    Image& front = *canvas->GetTransform().Find("window/front")->GetGameObject().GetComponent<Image>();
    front.SetColor({0, 1, 0, 1});
    engine.Frames(2);
    EXPECT_TRUE(drawer.StaleDrawings().empty());
    EXPECT_TRUE(Drew({0, 1, 0, 1}));
}

TEST_F(DrawCheckTest, AChangeTheDrawerWasNotToldOfNamesTheNodeAndBothDrawingsOnce) {
    ScopedLogCapture log;
    silent->shade = {0, 0, 1, 1};
    engine.Frame();
    EXPECT_FALSE(Drew({0, 0, 1, 1})) << "the kept drawing is stale";
    ASSERT_EQ(drawer.StaleDrawings().size(), 1u);
    const std::string& line = drawer.StaleDrawings().front();
    EXPECT_EQ(line.rfind("stale drawing of ui camera/canvas/window/silent (", 0), 0u) << line;
    EXPECT_NE(line.find("SilentGraphic): kept rectangle"), std::string::npos) << line;
    EXPECT_NE(line.find("colour (1, 0, 0, 1); fresh rectangle"), std::string::npos) << line;
    EXPECT_NE(line.find("colour (0, 0, 1, 1)"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains(line));

    // What was kept is dropped: the next frame is drawn afresh, and the same node is not named twice.
    engine.Frame();
    EXPECT_TRUE(Drew({0, 0, 1, 1}));
    silent->shade = {1, 1, 0, 1};
    engine.Frames(2);
    EXPECT_EQ(drawer.StaleDrawings().size(), 1u);
    EXPECT_TRUE(Drew({1, 1, 0, 1}));
}

TEST_F(DrawCheckTest, AKeptRaycastTargetThatIsNoLongerThereIsNamed) {
    // A hit area: it draws nothing and takes presses.
    SilentGraphic& hit =
        Box("hit", {20, 200}, {100, 50}, window).GetGameObject().AddComponent<SilentGraphic>();
    hit.invisible = true;
    engine.Frames(2);
    ScopedLogCapture log;
    hit.broken = true;
    engine.Frame();
    ASSERT_EQ(drawer.StaleDrawings().size(), 1u);
    const std::string& line = drawer.StaleDrawings().front();
    EXPECT_EQ(line.rfind("stale raycast target of ui camera/canvas/window/hit (", 0), 0u) << line;
    EXPECT_NE(line.find("): kept ("), std::string::npos) << line;
    EXPECT_NE(line.find("; fresh none"), std::string::npos) << line;
}

TEST(DrawCheckSetting, TheEnvironmentSettingTurnsTheCheckOnForEveryDrawerMade) {
    TestEngine engine;
    RecordingBackend backend;
    ::setenv(SceneDrawer::DRAW_CHECK_SETTING, "1", 1);
    {
        SceneDrawer checked(engine, backend);
        EXPECT_TRUE(checked.DrawCheck());
    }
    ::setenv(SceneDrawer::DRAW_CHECK_SETTING, "0", 1);
    {
        SceneDrawer plain(engine, backend);
        EXPECT_FALSE(plain.DrawCheck());
    }
    ::unsetenv(SceneDrawer::DRAW_CHECK_SETTING);
    SceneDrawer plain(engine, backend);
    EXPECT_FALSE(plain.DrawCheck());
}
